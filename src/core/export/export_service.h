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

    // The building blocks, public for tests.
    static QString _buildEmlContent(const Email &email);
    static QString _buildMboxEntry(const Email &email);
    // The same texts as UTF-8, which is what the files hold, with the given
    // attachment files read from disk; a file that cannot be read is left out
    // with a warning.
    static QByteArray emlBytes(const Email &email, const QList<Attachment> &attachments = {});
    static QByteArray mboxEntryBytes(const Email &email, const QList<Attachment> &attachments = {});

    // Unchanged when printable ASCII that reads back as it is, else RFC 2047
    // encoded words over the whole text, so no control character stays raw.
    static QString _encodeHeader(const QString &text);
    // "Name <address>, ..." with only the display names encoded or quoted;
    // line breaks in names become spaces.
    static QString _encodeAddressList(const QString &text);
    static QString _encodeMailbox(const QString &name, const QString &address);
    // Unchanged when visible ASCII, else encoded words.
    static QString _encodeMessageId(const QString &messageId);
    // The Content-Disposition value of an attachment part: a quoted file name
    // when plain ASCII, else RFC 2231 (split into numbered pieces only when
    // a single one would not fit a header line).
    static QString _attachmentDisposition(const QString &filename);
    static QString _base64Encode(const QString &text);
    static QString _formatRfc2822Date(const QDateTime &date);
    static QString _formatAsctimeDate(const QDateTime &date);
    static QString _sanitizeFilename(const QString &name);
    static QString _formatDateForFilename(const QDateTime &date);

private:
    static QCoro::Task<ExportResult> _exportAsEml(std::shared_ptr<AppDatabase> database, qint64 folderId,
                                                  QList<Email> first, int total, QString folderName,
                                                  std::function<void(int, int)> onProgress, QString destination);
    static QCoro::Task<ExportResult> _exportAsMbox(std::shared_ptr<AppDatabase> database, qint64 folderId,
                                                   QList<Email> first, int total, QString folderName,
                                                   std::function<void(int, int)> onProgress, QString destination);

    std::shared_ptr<AppDatabase> m_database;
};

} // namespace korvane
