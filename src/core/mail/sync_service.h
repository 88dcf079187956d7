#pragma once

#include "database/records.h"
#include "mail_types.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

namespace korvane {

class AppDatabase;
class AttachmentStorageService;
class MailService;
class OAuthTokenService;

struct SyncProgress {
    // What the event says, for a view that words it in the user's language.
    enum class Kind { Loading, Batch, Count, Cancelled };
    int processed = 0;
    QString message; // the service's own (German) wording
    Kind kind = Kind::Count;
    int done = 0;  // batch or message number
    int total = 0; // batches or messages

    bool operator==(const SyncProgress &) const = default;
};

// What one archiveMessages call did with its messages.
struct ArchiveResult {
    int archived = 0;
    // The given messages whose row and every attachment file are in the
    // archive now (stored by this call or found stored already), each with
    // its UID and the UID validity of the folder it was archived under.
    QList<ParsedMessage> stored;
    ServerFolder folder;
    qint64 folderId = 0;
    bool cancelled = false;
};

// What moveToTrash did with a batch's stored messages.
struct TrashOutcome {
    int moved = 0;
    // Found not whole in the archive any more (a file gone): kept on the
    // server and marked to be downloaded again by the next run.
    int keptToArchiveAgain = 0;
    // Refused by the server, or unanswered when the connection failed.
    int failed = 0;
};

// Another archiving run holds the service's one mail connection.
class SyncBusyError : public Error {
public:
    explicit SyncBusyError(QString holder);
    const QString &holder() const { return m_holder; }

private:
    QString m_holder;
};

// An attachment part as it will be written: the name found in its headers,
// the decoded bytes and what its row records.
struct AttachmentPart {
    QString partNumber;
    QString headerName; // as found in the headers; empty when there is none
    QString mimeType;
    std::optional<QString> contentId;
    bool isInline = false;
    QByteArray bytes;

    // The file name to store: the header's name or attachment_<part number>.
    QString name() const;
};

// A downloaded message turned into its archive row and attachments.
struct PreparedMessage {
    EmailValues values;
    QList<AttachmentPart> attachments;
};

// Turns server messages into archive rows: connects an account and records
// its folders, and archives found messages batch by batch with progress,
// cancel, and attachments written as files. Always owned by a shared_ptr: a
// running operation keeps the service alive after the registry let it go.
//
// The one rule of the trash: a message leaves the server's folder only when
// it is in an ArchiveResult::stored of archiveMessages, after makeDurable has
// put the archive and its attachment folders on disk, and while the folder
// still has the UID validity the message was archived under (so its UID still
// names it), and its row and files are found whole right before the move.
// moveToTrash is the only way to the trash and checks all of it itself.
//
// One run at a time: a run (beginRun) holds the one mail connection from
// connecting to its end; a second is refused while it lasts.
class SyncService : public QObject, public std::enable_shared_from_this<SyncService> {
    Q_OBJECT

public:
    SyncService(std::shared_ptr<AppDatabase> database, std::shared_ptr<MailService> mail,
                std::shared_ptr<AttachmentStorageService> attachments, QObject *parent = nullptr);
    ~SyncService() override;

    // With it, a run of an OAuth2 account renews its access token between
    // batches before it runs out, and reconnects with the new one.
    void setOAuthTokens(std::shared_ptr<OAuthTokenService> tokens) { m_tokens = std::move(tokens); }

    // The claim of a run on the mail connection; destroying it ends the run
    // (the server is told goodbye) and lets the next one begin.
    class Run {
    public:
        ~Run();
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;

    private:
        friend class SyncService;
        explicit Run(std::weak_ptr<SyncService> service) : m_service(std::move(service)) {}
        std::weak_ptr<SyncService> m_service;
    };
    // Throws SyncBusyError while another run lasts; who names the run (its account).
    std::unique_ptr<Run> beginRun(const QString &who);
    bool isRunning() const { return !m_runHolder.isNull(); }

    QCoro::Task<QList<ServerFolder>> connectAndDiscoverFolders(Account account, QString secret);
    void disconnectMail();
    QCoro::Task<void> selectMailbox(ServerFolder folder);
    // With the folder's archive id, the pages skip the envelopes of messages
    // archived whole before (a resumed run).
    QCoro::Task<SearchBeforeResult> fetchMessagesBeforeDate(ServerFolder folder, QDateTime before,
                                                            std::optional<qint64> folderId = std::nullopt);
    QCoro::Task<QList<ParsedMessage>> fetchNextSearchPage(SearchBeforeResult result);

    QCoro::Task<ArchiveResult> archiveMessages(QList<ParsedMessage> messages, Account account, ServerFolder folder,
                                               qint64 folderId, int batchSize);

    // Makes everything archived so far survive a crash or power cut: the
    // database log is written into the file and attachment folders are synced.
    // Fails when the archive file or a written attachment folder is no longer
    // where it was stored. Run it before messages leave the server.
    QCoro::Task<void> makeDurable();

    // Moves a batch's stored messages to the server's trash, keeping the rule
    // above; throws before anything moved when the archive cannot be made
    // durable or the folder was rebuilt since. progress hears how many of
    // the messages have been answered for.
    QCoro::Task<TrashOutcome> moveToTrash(ArchiveResult batch, std::function<void(int done, int total)> progress = {});

    void requestCancel();

    // Closes the progress channel; no event is sent afterwards.
    void dispose();
    bool isDisposed() const { return m_disposed; }

    // The archive row of a whole message, and its attachment parts.
    static PreparedMessage prepareMessage(const ParsedMessage &message, qint64 accountId, qint64 folderId);
    static EmailValues _messageToEmailValues(const ParsedMessage &message, qint64 accountId, qint64 folderId);
    static QDateTime _parseDateFromReceived(const ParsedMessage &message);

Q_SIGNALS:
    // The progress channel. Events are delivered after the step that sent them.
    void progressUpdates(korvane::SyncProgress progress);
    void progressClosed();

private:
    struct InHand;
    struct Counter;
    // Selects the folder (once per connection) and adopts its UID validity;
    // throws when the messages were searched under another.
    QCoro::Task<ServerFolder> _openFolder(const QList<ParsedMessage> &messages, ServerFolder folder, qint64 folderId);
    // Between batches: a new access token and session when the token would
    // run out during the next one.
    QCoro::Task<void> _renewSessionIfDue(const Account &account, const ServerFolder &folder, qint64 batchSeconds);
    // Stores the rows of a group of downloaded messages in one transaction,
    // then each one's attachment files; adds what may leave the server to
    // result. Returns false when the archive was closed meanwhile; sets
    // storing to false when it ends.
    QCoro::Task<bool> _storeGroup(QList<InHand> group, const QList<ParsedMessage> &batch, qint64 accountId,
                                  qint64 uidValidity, ArchiveResult &result, Counter &counter, bool &storing);
    // True when every attachment of the message is stored (file and row).
    QCoro::Task<bool> _saveAttachments(QList<AttachmentPart> attachments, qint64 accountId, qint64 emailId,
                                       bool alreadyStored);
    // Throws when the archive this service writes to was closed meanwhile.
    void _requireOpenArchive(int processed, int total) const;
    void _emitProgress(int processed, const QString &text, SyncProgress::Kind kind, int done, int total);

    std::shared_ptr<AppDatabase> m_database;
    std::shared_ptr<MailService> m_mail;
    std::shared_ptr<AttachmentStorageService> m_attachments;
    std::shared_ptr<OAuthTokenService> m_tokens;
    bool m_cancel = false;
    bool m_disposed = false;
    // Attachment folders written since the last makeDurable.
    QSet<QString> m_unsyncedFolders;
    QString m_runHolder; // null while no run lasts
};

} // namespace korvane

Q_DECLARE_METATYPE(korvane::SyncProgress)
