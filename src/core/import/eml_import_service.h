#pragma once

#include "async/error.h"
#include "database/records.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace korvane {

class AppDatabase;
class AttachmentStorageService;
class ZipCursor;

namespace mime {
class MimeMessage;
}

// Before the count is known, {0, 0, name} tells that the messages of the mbox
// file of that name are being looked for (a huge one takes a while).
struct EmlImportProgress {
    int total = 0;
    int processed = 0;
    QString currentFile;

    bool operator==(const EmlImportProgress &) const = default;
};

struct EmlImportResult {
    int imported = 0;
    int skipped = 0;
    int failed = 0;
    QString folderName;
};

class ImportCancelledException : public Error {
public:
    ImportCancelledException() : Error(QStringLiteral("The import was cancelled")) {}
};

// Shared by the view that runs an import and the service: pause, resume and
// cancel take effect before the next file.
class ImportController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool isPaused() const { return m_paused; }
    // Also asked from the thread that lists the files.
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    void pause();
    void resume();
    void cancel();
    // Waits while paused; throws ImportCancelledException once cancelled.
    QCoro::Task<void> checkpoint();

Q_SIGNALS:
    void resumed();

private:
    bool m_paused = false;
    std::atomic<bool> m_cancelled = false;
};

// One message to import: a file on disk, an entry of a ZIP archive, or one
// message of an mbox file (held as a byte range: a large mbox is never read whole).
struct ImportSource {
    QString path;      // the file, the ZIP archive or the mbox file
    QString entryName; // inside the archive; empty for a plain file
    int entryIndex = -1;
    int mboxNumber = 0; // from 1 for a message of an mbox file
    qint64 offset = 0;  // where that message's "From " line starts
    qint64 length = 0;

    bool isInZip() const { return entryIndex >= 0; }
    bool isZipEntry() const { return isInZip() && mboxNumber == 0; }
    bool isMboxMessage() const { return mboxNumber > 0; }
    QString displayName() const;
    // The path as a warning names it.
    QString shownPath() const;
};

// What listing the sources asks and tells while it runs (on a worker thread).
struct ListingHooks {
    std::function<bool()> cancelled;
    std::function<void(const QString &mboxFile)> scanning; // before the messages of an mbox file are looked for
};

struct EmlImportOptions {
    // Files, ZIP entries and mbox messages above this size count as failed without being read whole.
    qint64 maxMessageBytes = 256LL * 1024 * 1024;
};

// Imports .eml files (also from ZIP archives) and the messages of mbox files into the import folder of one
// account, with a stable number per file so that importing again adds nothing.
// Always owned by a shared_ptr: a running import keeps the service alive after
// the registry let it go.
class EmlImportService : public QObject, public std::enable_shared_from_this<EmlImportService> {
    Q_OBJECT

public:
    EmlImportService(std::shared_ptr<AppDatabase> database, std::shared_ptr<AttachmentStorageService> attachments,
                     EmlImportOptions options = {}, QObject *parent = nullptr);
    ~EmlImportService() override;

    static constexpr const char *kImportFolderPath = "__local_eml_import__";
    static constexpr const char *kImportFolderName = "EML-Import";

    // A file whose attachments cannot all be written counts as failed and
    // leaves nothing in the archive, so that importing it again stores it whole.
    // Throws when the archive is closed during the run (storage path changed).
    QCoro::Task<EmlImportResult> importFiles(Account account, std::shared_ptr<ImportController> controller,
                                             QStringList paths,
                                             std::function<void(const EmlImportProgress &)> onProgress);
    // Whether a run lasts (the attachment reader waits for its end).
    bool isRunning() const { return m_runs > 0; }

private:
    QCoro::Task<Folder> ensureImportFolder(qint64 accountId);
    struct PendingAttachment;
    struct Prepared;
    class ReadAhead;
    struct Run;
    // The steps of one run: list the sources, store each prepared file, wait
    // for the attachment files, record the folder's new state.
    static QCoro::Task<QList<ImportSource>> listSources(QStringList paths, std::shared_ptr<ImportController> controller,
                                                        std::function<void(const EmlImportProgress &)> onProgress);
    QCoro::Task<void> store(Run &run, std::shared_ptr<Prepared> prepared);
    QCoro::Task<void> finishOldestSave(Run &run);
    QCoro::Task<void> finishSaves(Run &run);
    QCoro::Task<void> recordRun(const Run &run);
    static std::shared_ptr<Prepared> prepare(ImportSource source, QByteArray bytes, QString readError,
                                             std::optional<QDateTime> envelopeDate = std::nullopt);
    static std::shared_ptr<Prepared> readSource(ImportSource source, std::shared_ptr<ZipCursor> zip, qint64 maxBytes);
    static void map(Prepared &prepared, qint64 accountId, qint64 folderId);
    QCoro::Task<std::shared_ptr<Prepared>> prepareAhead(ImportSource source, std::shared_ptr<ZipCursor> zip,
                                                        QThreadPool *readers, QThreadPool *mappers, qint64 accountId,
                                                        qint64 folderId);
    // True when every attachment is stored (file and row).
    QCoro::Task<bool> saveAttachments(QList<PendingAttachment> attachments, qint64 accountId, qint64 emailId);

    std::shared_ptr<AppDatabase> m_database;
    std::shared_ptr<AttachmentStorageService> m_attachments;
    EmlImportOptions m_options;
    int m_runs = 0;
};

} // namespace korvane
