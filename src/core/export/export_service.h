#pragma once

#include "database/records.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace korvane {

class AppDatabase;

enum class ExportFormat { eml, mbox };

struct ExportResult {
    QString path;
    int count = 0;
    // E-mails whose file could not be made (a name the file system refuses);
    // each is logged, and the export goes on with the next.
    int failed = 0;

    bool operator==(const ExportResult &) const = default;
};

// Writes archived e-mails as files: one .eml per message, or one .mbox per
// folder. A mail with stored attachment files becomes multipart/mixed with
// those files after its body. Line ends are LF.
class ExportService {
public:
    explicit ExportService(std::shared_ptr<AppDatabase> database);

    // EML: a subfolder of destination named after the folder, one file per
    // e-mail (path = that subfolder). MBOX: destination/<folder>.mbox. An empty
    // folder writes nothing and returns {destination, 0}. onProgress(done, total)
    // follows each e-mail written or skipped. File-system failures throw Error
    // with the system's reason; whatever was written before stays. An EML file
    // that cannot be created is skipped and counted, unless no file could be.
    QCoro::Task<ExportResult> exportFolder(qint64 folderId, QString folderName, ExportFormat format,
                                           std::function<void(int done, int total)> onProgress, QString destination);
    // One .eml directly in destination; returns {that file, 1}.
    QCoro::Task<ExportResult> exportSingleEmail(Email email, QString destination);

    // The mail as the files hold it (UTF-8), with the given attachment files
    // read from disk; a file that cannot be read is left out with a warning.
    static QByteArray emlBytes(const Email &email, const QList<Attachment> &attachments = {});
    static QByteArray mboxEntryBytes(const Email &email, const QList<Attachment> &attachments = {});

private:
    static QCoro::Task<ExportResult> exportAsEml(std::shared_ptr<AppDatabase> database, qint64 folderId,
                                                 QList<Email> first, int total, QString folderName,
                                                 std::function<void(int, int)> onProgress, QString destination);
    static QCoro::Task<ExportResult> exportAsMbox(std::shared_ptr<AppDatabase> database, qint64 folderId,
                                                  QList<Email> first, int total, QString folderName,
                                                  std::function<void(int, int)> onProgress, QString destination);

    std::shared_ptr<AppDatabase> m_database;
};

} // namespace korvane
