#pragma once

#include "database/records.h"
#include "mail/mail_types.h"
#include "mail/sync_service.h"
#include "shared/view_model.h"

#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvane {

class SyncService;
class WakeLock;

// One archiving run of one account: sign in, count what is older than the
// archive date in every chosen folder, archive batch by batch, and after each
// batch move what is safely archived to the server's trash (on request or
// after a countdown). The dialog shows this model's state; tests drive it
// without a window, with a short tick.
class SyncDialogModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the accounts view")
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString resultMessage READ resultMessage NOTIFY changed)
    // What the end screen says when the run did not fail.
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(bool endedEarly READ endedEarly NOTIFY changed)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY changed)
    Q_PROPERTY(QVariantList folderCounts READ folderCounts NOTIFY changed)
    Q_PROPERTY(int foundTotal READ foundTotal NOTIFY changed)
    Q_PROPERTY(bool pagesCapped READ pagesCapped NOTIFY changed)
    Q_PROPERTY(int batchSize READ batchSize CONSTANT)
    Q_PROPERTY(int batchNumber READ batchNumber NOTIFY changed)
    Q_PROPERTY(int batchCount READ batchCount NOTIFY changed)
    Q_PROPERTY(bool lastBatch READ isLastBatch NOTIFY changed)
    Q_PROPERTY(QString batchFolder READ batchFolder NOTIFY changed)
    Q_PROPERTY(int lastBatchArchived READ lastBatchArchived NOTIFY changed)
    Q_PROPERTY(int lastBatchStored READ lastBatchStored NOTIFY changed)
    Q_PROPERTY(int archivedTotal READ archivedTotal NOTIFY changed)
    Q_PROPERTY(int trashedTotal READ trashedTotal NOTIFY changed)
    Q_PROPERTY(int trashDone READ trashDone NOTIFY changed)
    Q_PROPERTY(int trashTotal READ trashTotal NOTIFY changed)
    Q_PROPERTY(int progressDone READ progressDone NOTIFY changed)
    Q_PROPERTY(int progressTotal READ progressTotal NOTIFY changed)
    Q_PROPERTY(int autoTrashSeconds READ autoTrashSeconds NOTIFY changed)
    Q_PROPERTY(int nextBatchSeconds READ nextBatchSeconds NOTIFY changed)
    // The connection was refused a certificate the user may choose to trust.
    Q_PROPERTY(bool canTrustCertificate READ canTrustCertificate NOTIFY changed)

public:
    enum class Step { Connecting, Counted, Downloading, BatchDone, Flagging, TrashDone, Done };
    Q_ENUM(Step)

    SyncDialogModel(AppEnvironment *environment, Account account, QObject *parent = nullptr);
    ~SyncDialogModel() override;

    // One second in the window; tests shorten it.
    void setTickInterval(int ms) { m_tickMs = ms; }

    Step step() const { return m_step; }
    QString title() const;
    QString summary() const;
    // The archiving service's progress in the interface language.
    static QString progressText(const SyncProgress &progress);
    // Cancelled, or finished before the last batch: the next run goes on from here.
    bool endedEarly() const { return m_endedEarly; }
    bool cancelling() const { return m_cancelling; }
    QString statusText() const { return m_statusText; }
    QString resultMessage() const { return m_resultMessage; }
    QVariantList folderCounts() const;
    int foundTotal() const { return m_foundTotal; }
    bool pagesCapped() const { return m_pagesCapped; }
    int batchSize() const { return m_batchSize; }
    int batchNumber() const { return m_batchIndex + 1; }
    // The batches known so far plus those the pages still to fetch will give,
    // so the batch number never exceeds it.
    int batchCount() const;
    bool isLastBatch() const;
    QString batchFolder() const;
    int lastBatchArchived() const { return m_lastBatchArchived; }
    // Of the last batch, how many are safely stored (only these go to the trash).
    int lastBatchStored() const { return int(m_lastBatch.stored.size()); }
    int archivedTotal() const { return m_archivedTotal; }
    int trashedTotal() const { return m_trashedTotal; }
    int trashDone() const { return m_trashDone; }
    int trashTotal() const { return m_trashTotal; }
    int progressDone() const { return m_progressDone; }
    int progressTotal() const { return m_progressTotal; }
    int autoTrashSeconds() const { return m_autoTrashSeconds; }
    int nextBatchSeconds() const { return m_nextBatchSeconds; }
    bool holdsWakeLock() const { return m_wakeLock != nullptr; }
    bool canTrustCertificate() const { return m_step == Step::Done && !m_refusedCertificate.isNull(); }

    // Right after the dialog was first drawn.
    Q_INVOKABLE void start();
    Q_INVOKABLE void download();
    // "Cancel" while a batch downloads.
    Q_INVOKABLE void cancelDownload();
    // "Done".
    Q_INVOKABLE void finishNow();
    Q_INVOKABLE void keepAndContinue();
    Q_INVOKABLE void trashAndContinue();
    Q_INVOKABLE void cancelFromCountdown();
    // "Close", and "Cancel" before the download: the dialog goes.
    Q_INVOKABLE void close();
    // After the connection refused the server's certificate: shows it and,
    // once the user confirms, trusts exactly it for the account and connects again.
    Q_INVOKABLE void trustCertificate();

Q_SIGNALS:
    void changed();
    void closed();

private:
    QString failureText(const char *key, const Error &e) const;
    QCoro::Task<void> confirmCertificate();
    struct FolderInfo {
        ServerFolder folder;
        QString name;
        qint64 folderId = 0;
        qint64 totalCount = 0;
        qint64 delivered = 0;
        QList<ParsedMessage> firstPage;
        SearchBeforeResult result;
    };
    struct Batch {
        QList<ParsedMessage> messages;
        ServerFolder folder;
        qint64 folderId = 0;
        QString name;
    };

    void setStep(Step step);
    void finishWith(const QString &message);
    void release();
    void nextBatch();
    void appendBatches(const QList<ParsedMessage> &messages, const FolderInfo &info);
    bool morePages() const;
    QCoro::Task<void> connectAndCount();
    void processCurrentBatch();
    QCoro::Task<void> runBatch();
    QCoro::Task<bool> fetchMorePages();
    QCoro::Task<void> moveBatch();
    void startAutoTrashCountdown();
    void startNextBatchCountdown();
    void stopTimers();

    Account m_account;
    std::shared_ptr<SyncService> m_sync;
    // This dialog's claim on the mail connection, from connecting to closing.
    std::unique_ptr<SyncService::Run> m_run;
    std::unique_ptr<WakeLock> m_wakeLock;
    Step m_step = Step::Connecting;
    QString m_statusText = QStringLiteral("...");
    // Chosen folders the server would not open: name and the server's answer.
    QList<std::pair<QString, QString>> m_skippedFolders;
    QString m_resultMessage;
    QSslCertificate m_refusedCertificate;
    bool m_endedEarly = false;
    // Cancel pressed while a batch is stored: the summary waits for its count.
    bool m_cancelling = false;
    QList<FolderInfo> m_folders;
    qint64 m_foundTotal = 0;
    bool m_pagesCapped = false;
    int m_batchSize = 1000;
    bool m_autoTrash = true;
    QList<Batch> m_batches;
    int m_batchIndex = 0;
    int m_lastBatchArchived = 0;
    ArchiveResult m_lastBatch;
    int m_archivedTotal = 0;
    int m_trashedTotal = 0;
    int m_trashDone = 0;
    int m_trashTotal = 0;
    int m_progressDone = 0;
    int m_progressTotal = 0;
    int m_autoTrashSeconds = 0;
    int m_nextBatchSeconds = 0;
    int m_tickMs = 1000;
    QTimer m_autoTrashTimer;
    QTimer m_nextBatchTimer;
    // Progress events come every few messages; the window is told at most
    // ten times a second, so drawing never competes with archiving.
    QTimer m_progressRedraw;
    bool m_closed = false;
};

} // namespace korvane
