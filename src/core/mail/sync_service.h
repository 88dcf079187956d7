#pragma once

#include "database/records.h"
#include "mail_types.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>

#include <atomic>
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

struct ArchiveResult {
    int archived = 0;
    // The given messages whose row and every attachment file are in the
    // archive now (stored by this call or found stored already): the only
    // ones that may go to the server's trash.
    QList<ParsedMessage> stored;
    // Their UIDs name these messages only under this UID validity of the
    // folder; the trash step refuses a folder that reports another.
    qint64 uidValidity = 0;
    bool cancelled = false;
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
class SyncService : public QObject, public std::enable_shared_from_this<SyncService> {
    Q_OBJECT

public:
    SyncService(std::shared_ptr<AppDatabase> database, std::shared_ptr<MailService> mail,
                std::shared_ptr<AttachmentStorageService> attachments, QObject *parent = nullptr);
    ~SyncService() override;

    // With it, a run of an OAuth2 account renews its access token between
    // batches before it runs out, and reconnects with the new one.
    void setOAuthTokens(std::shared_ptr<OAuthTokenService> tokens) { m_tokens = std::move(tokens); }

    QCoro::Task<QList<ServerFolder>> connectAndDiscoverFolders(Account account, QString secret);
    void disconnectMail();
    QCoro::Task<void> selectMailbox(ServerFolder folder);
    // Selects the folder for moving archived messages to the trash, and
    // throws unless it still has the UID validity they were archived under.
    QCoro::Task<void> selectForTrash(ServerFolder folder, qint64 uidValidity);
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

    // One message of the selected folder to the server's trash; fails when the move failed.
    QCoro::Task<void> moveToTrashSingle(ParsedMessage message);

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
};

} // namespace korvane

Q_DECLARE_METATYPE(korvane::SyncProgress)
