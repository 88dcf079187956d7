#pragma once

#include "archive_search.h"
#include "database_worker.h"
#include "records.h"
#include "tables.h"
#include "watched_query.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>

#include <atomic>
#include <memory>

namespace korvane {

// The archive in one SQLite file. Every operation is a request to the
// database's worker thread, run in request order on its one connection;
// watched queries read through a second, read-only connection so that their
// re-runs never hold up archiving.
class AppDatabase : public QObject, private WatchedQueryHost {
    Q_OBJECT

public:
    template<typename T>
    using Listener = typename WatchedQuery<T>::Listener;
    using ErrorListener = std::function<void(const Error &)>;

    explicit AppDatabase(QString filePath, QObject *parent = nullptr);
    ~AppDatabase() override;

    QString filePath() const { return m_filePath; }

    // Runs the queued requests to the end, then closes the connections.
    // Later requests fail with "The database is closed".
    QCoro::Task<void> close();
    // Writes everything committed so far from the log into the database file
    // and syncs it, so that it survives a power cut.
    // Fails when the open file is no longer the one at filePath (moved or deleted).
    QCoro::Task<void> checkpoint();
    void closeNow();
    // True once close() or closeNow() was called.
    bool isClosed() const { return m_closed; }

    // How many times watched queries have run so far (diagnostics).
    int watchedQueryRuns() const { return m_watchedQueryRuns; }

    // Accounts
    QCoro::Task<QList<Account>> getAllAccounts();
    Watch<QList<Account>> watchAllAccounts(Listener<QList<Account>> onResult, ErrorListener onError = {});
    QCoro::Task<Account> getAccount(qint64 id);
    QCoro::Task<std::optional<Account>> getAccountByEmail(QString email);
    QCoro::Task<qint64> insertAccount(AccountValues values);
    QCoro::Task<int> updateAccount(qint64 id, AccountValues values);
    QCoro::Task<int> updateLastSync(qint64 id);
    QCoro::Task<int> updateArchiveFromDate(qint64 id, std::optional<QDateTime> date);
    QCoro::Task<void> deleteAccountKeepEmails(qint64 accountId);
    QCoro::Task<void> deleteAccountWithData(qint64 accountId);

    // Folders
    QCoro::Task<qint64> insertFolder(FolderValues values);
    QCoro::Task<void> upsertFolder(FolderValues values);
    QCoro::Task<QList<Folder>> getFoldersForAccount(qint64 accountId);
    Watch<QList<Folder>> watchFoldersForAccount(qint64 accountId, Listener<QList<Folder>> onResult,
                                                ErrorListener onError = {});
    QCoro::Task<QList<Folder>> getSyncEnabledFolders(qint64 accountId);
    // Records how the server listed the account's folder at path (which must be recorded).
    // A folder that cannot be opened is never chosen for archiving.
    QCoro::Task<void> recordFolderListing(qint64 accountId, QString path, FolderListing listing);
    // By folder id; folders never listed since this was kept have no entry.
    QCoro::Task<QHash<qint64, FolderListing>> getFolderListings(qint64 accountId);
    QCoro::Task<int> toggleFolderSync(qint64 folderId, bool shouldSync);
    QCoro::Task<int> updateFolderSync(qint64 folderId, qint64 uidValidity, qint64 highestModSeq, qint64 highestUid);
    // Records the UID validity the server reports for the folder. When it
    // differs from the stored one, or none was stored, the server's UIDs may
    // name other messages: the folder's rows keep everything but move to
    // numbers no UID can have (below zero), so none of them counts for a new
    // message. A message downloaded again that is one of them (same
    // Message-ID, size, date, sender and subject) takes that row back under
    // its new UID instead of making a second one. Returns whether rows were
    // moved.
    QCoro::Task<bool> adoptUidValidity(qint64 folderId, qint64 uidValidity);

    // E-mails
    QCoro::Task<qint64> insertEmailReturningId(EmailValues values);
    // As insertEmailReturningId, and whether this call stored the row (false:
    // the same account, folder and UID were there already).
    QCoro::Task<StoredEmail> storeEmail(EmailValues values);
    // As storeEmail; a row this call inserts is marked incomplete in the same
    // transaction when its attachment files are still to be written, until
    // markEmailComplete.
    QCoro::Task<StoredEmail> storeEmail(EmailValues values, bool attachmentsToWrite);
    // Several rows in one transaction, in order: far cheaper than one each
    // (a commit, and a full-text segment, per transaction). A failure stores none.
    QCoro::Task<QList<StoredEmail>> storeEmails(QList<EmailValues> values, QList<bool> attachmentsToWrite);
    QCoro::Task<void> markEmailComplete(qint64 emailId);
    // Which of the UIDs are stored in the folder with every attachment file.
    QCoro::Task<QSet<qint64>> getCompleteUids(qint64 accountId, qint64 folderId, QList<qint64> uids);
    // The same for a folder as the server numbers it now: none when the
    // folder's stored UID validity is unknown or differs from uidValidity.
    QCoro::Task<QSet<qint64>> getCompleteUidsUnderValidity(qint64 folderId, qint64 uidValidity, QList<qint64> uids);
    // What may leave the server: of the UIDs, those whose row is in the folder
    // under this UID validity, not marked incomplete, with every attachment
    // file there at its size. A row whose file is missing or cut short is
    // marked incomplete, so that the next run downloads its message again.
    QCoro::Task<QSet<qint64>> confirmArchivedWhole(qint64 folderId, qint64 uidValidity, QList<qint64> uids);
    QCoro::Task<std::optional<qint64>> getEmailIdByUniqueKey(qint64 accountId, qint64 folderId, qint64 uid);
    QCoro::Task<std::optional<EmailIdentity>> getEmailIdentityByUniqueKey(qint64 accountId, qint64 folderId, qint64 uid);
    // Whether any folder of the account holds a mail of this identity (the
    // same mail archived from a server, or imported before under another
    // number). Without a Message-ID the text has to match too.
    QCoro::Task<bool> holdsEmailWithIdentity(qint64 accountId, EmailIdentity identity, QString bodyText = {});
    QCoro::Task<Email> getEmail(qint64 id);
    QCoro::Task<int> deleteEmail(qint64 id);
    QCoro::Task<int> deleteEmailsByIds(QList<qint64> ids);
    // As deleteEmailsByIds and deleteEmailsOlderThan, returning (account id, e-mail id)
    // of every deleted row: what names their attachment folders.
    QCoro::Task<QList<std::pair<qint64, qint64>>> deleteEmailsReturningOwners(QList<qint64> ids);
    QCoro::Task<QList<std::pair<qint64, qint64>>> deleteEmailsOlderThanReturningOwners(QDateTime date);
    Watch<QList<EmailSummary>> watchEmailsInFolder(qint64 folderId, Listener<QList<EmailSummary>> onResult,
                                                   ErrorListener onError = {});
    // The same list as places only (16 bytes a line), for a view that reads
    // the lines it shows with getEmailSummaries: a folder of a million mails
    // is listed in a fraction of the time and memory.
    Watch<QList<EmailListKey>> watchEmailListKeys(qint64 folderId, Listener<QList<EmailListKey>> onResult,
                                                  ErrorListener onError = {});
    // The lines of the given e-mails, in no particular order; ids that are
    // gone are left out. Read beside the writer, so an archiving run does not
    // hold it up.
    QCoro::Task<QList<EmailSummary>> getEmailSummaries(QList<qint64> ids);
    Watch<qint64> watchEmailCountForFolder(qint64 folderId, Listener<qint64> onResult, ErrorListener onError = {});
    Watch<qint64> watchEmailCountForAccount(qint64 accountId, Listener<qint64> onResult, ErrorListener onError = {});
    QCoro::Task<QHash<qint64, qint64>> getEmailCountsPerFolder(qint64 accountId);
    QCoro::Task<QList<Email>> getAllEmailsInFolder(qint64 folderId);
    // At most limit e-mails of a folder, oldest first (ties by id), starting
    // after the (date, id) of the last one of the previous page.
    QCoro::Task<QList<Email>> getEmailsInFolderPage(qint64 folderId, std::optional<std::pair<QDateTime, qint64>> after,
                                                    int limit);
    QCoro::Task<qint64> countEmailsOlderThan(QDateTime date);
    QCoro::Task<int> deleteEmailsOlderThan(QDateTime date);

    // Search
    QCoro::Task<qint64> countSearch(QString match);
    QCoro::Task<QList<Email>> searchEmailsFts(QString match, QString sortKey);
    // The search view's page (archive_search.h), read beside the writer so an
    // archiving run neither waits for it nor holds it up. Setting *cancelled
    // ends it early with SearchCancelledError.
    QCoro::Task<SearchPage> searchArchive(QString match, QString sortKey,
                                          std::shared_ptr<std::atomic<bool>> cancelled = {},
                                          SearchFilter filter = {});
    // Senders for the search's sender filter (archive_search.h), read beside the writer.
    QCoro::Task<QList<SenderSuggestion>> suggestSenders(QString text, int limit = 8);

    // Attachments
    QCoro::Task<qint64> insertAttachment(AttachmentValues values);
    QCoro::Task<void> deleteAttachments(QList<qint64> ids);
    QCoro::Task<QList<Attachment>> getAttachmentsForEmail(qint64 emailId);
    // The attachments of several e-mails in one query, by e-mail id, then id.
    QCoro::Task<QList<Attachment>> getAttachmentsForEmails(QList<qint64> emailIds);
    Watch<QList<Attachment>> watchAttachmentsForEmail(qint64 emailId, Listener<QList<Attachment>> onResult,
                                                      ErrorListener onError = {});

    // Attachment text
    // At most limit attachments whose file is still to be read, newest
    // first, below belowId when given.
    QCoro::Task<QList<WaitingAttachment>> getWaitingAttachments(int limit, std::optional<qint64> belowId = {});
    // Stores what was found, in one transaction, for attachments still
    // waiting (one deleted meanwhile is skipped); a mail's attachment text
    // together stops at kMailAttachmentTextCap.
    QCoro::Task<void> storeAttachmentTexts(QList<AttachmentTextValues> values);
    Watch<AttachmentIndexCounts> watchAttachmentIndexCounts(Listener<AttachmentIndexCounts> onResult,
                                                            ErrorListener onError = {});
    // Of the mail's attachments, those whose name or text matches the
    // full-text expression, by id.
    QCoro::Task<QList<qint64>> getMatchingAttachments(qint64 emailId, QString match);

Q_SIGNALS:
    // One notice per change, naming every table it reaches (cascades included).
    void tablesChanged(korvane::Tables tables);

private:
    // Work on the writing connection; tables named in *notice are announced
    // on the GUI thread before the result arrives.
    template<typename R, typename F>
    QFuture<R> write(F fn);
    template<typename R, typename F>
    QFuture<R> read(F fn);
    // On the reading connection: sees the last committed state, without
    // waiting for writes queued before it.
    template<typename R, typename F>
    QFuture<R> readBesideWriter(F fn);
    template<typename T>
    Watch<T> watch(const QString &key, Tables reads, std::function<T(SqliteConnection &)> query,
                   Listener<T> onResult, ErrorListener onError);

    void announce(Tables tables);
    void runWatchedRead(std::function<void(SqliteConnection *, std::exception_ptr)> job) override;
    void postToGui(int delayMs, std::function<void()> fn) override;
    void detachWatchedQueries();

    QString m_filePath;
    std::shared_ptr<DatabaseWorker> m_writer;
    std::shared_ptr<DatabaseWorker> m_reader;
    std::atomic<bool> m_writerOpen{false};
    std::atomic<bool> m_closed{false};
    int m_watchedQueryRuns = 0;
    QHash<QString, std::weak_ptr<WatchedQueryBase>> m_watched;
};

} // namespace korvane
