#pragma once

#include "database/records.h"
#include "auto_discovery.h"
#include "mail_types.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

namespace korvane {

namespace imap {
class ImapClient;
class CommandPipeline;
struct PipelineEvent;
}
namespace pop3 {
class Pop3Client;
}

struct MailServiceOptions {
    // Authorities trusted besides the system's, for every connection the service makes.
    QList<QSslCertificate> caCertificates;
    DiscoveryOptions discovery;
    // Local mail bridges listen on loopback without TLS; a password may go
    // there unencrypted, and nowhere else.
    bool plainLoginOnLoopback = true;
    // Envelopes per search page; smaller only in tests of paging.
    int searchPageSize = 10000;
};

// How much a download asks for ahead of the message handed out: messages
// asked for and not yet taken stay within both bounds, except that a message
// larger than maxBytes is asked for alone. The bytes bound memory; the count
// must not be what bounds a distant server: at 100 ms, 64 small messages in
// flight are 640 a second, however fast the link.
struct DownloadLimits {
    qint64 maxBytes = 16 * 1024 * 1024;
    int maxMessages = 1024;
    int messagesPerCommand = 16;
};

// Whole messages of the selected folder, several asked for at once so that a
// distant server never waits a round trip between two of them, handed out in
// the order given. Memory stays within the limits whatever the link.
class MessageDownload {
public:
    ~MessageDownload();
    MessageDownload(const MessageDownload &) = delete;
    MessageDownload &operator=(const MessageDownload &) = delete;

    bool atEnd() const { return m_next >= m_messages.size(); }
    // Whether next() would answer from what was received already; reads the
    // answers that are complete, never waits.
    bool nextArrived();
    // The next message, whole. Throws for that message alone when it could
    // not be downloaded; the next call goes on with the one after it.
    QCoro::Task<ParsedMessage> next();
    // Asks for nothing more and reads away what was asked for, so the
    // connection serves the next command. A download destroyed without it
    // while answers are due drops the connection.
    QCoro::Task<void> finish();

private:
    friend class MailService;
    MessageDownload(QList<ParsedMessage> messages, DownloadLimits limits);
    qint64 cost(qsizetype index) const;
    QCoro::Task<void> request();
    QCoro::Task<void> requestPop3();
    void take(imap::PipelineEvent event);

    QList<ParsedMessage> m_messages;
    DownloadLimits m_limits;
    qsizetype m_next = 0;      // handed out next
    qsizetype m_requested = 0; // asked for so far
    qint64 m_outstandingBytes = 0;
    bool m_finished = false;
    bool m_requestFailed = false;
    QHash<qsizetype, ParsedMessage> m_arrived;
    QHash<qsizetype, QString> m_failed;
    // IMAP: answers are matched by UID (or sequence number) and command.
    QPointer<imap::ImapClient> m_imap;
    std::unique_ptr<imap::CommandPipeline> m_pipeline;
    QHash<quint64, qsizetype> m_dueByUid;
    QHash<quint64, qsizetype> m_dueBySequence;
    QHash<int, QList<qsizetype>> m_commands;
    // POP3: one window of RETR at a time, pipelined when the server can.
    QPointer<pop3::Pop3Client> m_pop3;
    bool m_pop3Pipelining = false;
};

struct TrashMove {
    QSet<quint64> moved;
    QString failure; // null unless the connection failed before every UID was answered for
};

// The only gateway to a mail server: one authenticated connection at a time
// and the few operations archiving needs.
class MailService : public QObject {
    Q_OBJECT

public:
    explicit MailService(MailServiceOptions options = {}, QObject *parent = nullptr);
    ~MailService() override;

    QCoro::Task<void> connect(Account account, QString secret, bool isOAuth = false);
    void disconnect();
    bool isConnected() const;

    QCoro::Task<QList<ServerFolder>> listMailboxes();
    // Returns the folder with the count and UID validity the server reported.
    QCoro::Task<ServerFolder> selectMailbox(ServerFolder folder);
    // With archived set, the envelopes of messages the archive holds whole are
    // not asked for (their UID, flags and size are): a resumed run's page
    // costs the server little. Such messages come without envelope fields.
    QCoro::Task<SearchBeforeResult> fetchMessagesBefore(ServerFolder folder, QDateTime before,
                                                        ArchivedUidLookup archived = {});
    QCoro::Task<QList<ParsedMessage>> fetchNextSearchPage(SearchBeforeResult result);
    QCoro::Task<ParsedMessage> fetchMessageContents(ParsedMessage message);
    // The given messages of the selected folder (envelopes of a search page),
    // downloaded ahead within the limits. Holds the connection until it is
    // finished or destroyed.
    QCoro::Task<std::unique_ptr<MessageDownload>> downloadMessages(QList<ParsedMessage> messages,
                                                                   DownloadLimits limits = {});
    QCoro::Task<void> moveMessagesToTrash(QList<ParsedMessage> messages);
    // One message of the selected folder; a failure reaches the caller.
    QCoro::Task<void> moveMessageToTrash(ParsedMessage message);
    // Messages of the selected IMAP folder to the server's trash with many
    // commands in flight: MOVE where the server has it, else COPY, STORE
    // \Deleted and UID EXPUNGE of exactly those (UIDPLUS), else COPY and STORE
    // \Deleted; without a trash folder STORE \Deleted alone. Sets of UIDs go
    // in one command only where COPYUID tells which of them moved; otherwise
    // each message has its own command and answer. One refused message stops
    // no other. Returns the UIDs that left the folder (or were marked deleted),
    // and why it stopped early (a lost connection) if it did; progress hears
    // how many UIDs were answered for so far.
    // The UIDs are taken only under the UID validity they were read with, and
    // only while the selected folder still has it.
    QCoro::Task<TrashMove> moveToTrash(qint64 uidValidity, QList<quint64> uids,
                                       std::function<void(qsizetype)> progress = {});
    // The selected folder as its SELECT reported it, when folder is the one
    // selected on this connection; otherwise it is selected now.
    QCoro::Task<ServerFolder> ensureSelected(ServerFolder folder);
    // Says goodbye to the server (LOGOUT, a few seconds at most) and drops the connection.
    QCoro::Task<void> logout();

    // Server settings for an address, or none (a failure is logged).
    QCoro::Task<std::optional<ServerSettings>> discover(QString address);

    // A trial login on a connection of its own; false (and a logged warning) on any failure.
    QCoro::Task<bool> testConnection(QString host, int port, QString user, QString password, bool imap, bool useSsl);
    // The same trial login, with the reason of a failure; trustedCertificate
    // is a pin as CertificatePin writes it, used when it names host and port.
    struct ConnectionCheck {
        bool ok = false;
        MailProtocolError::Cause cause = MailProtocolError::Cause::Other;
        QSslCertificate certificate; // the refused one, for the certificate causes
    };
    QCoro::Task<ConnectionCheck> checkConnection(QString host, int port, QString user, QString password, bool imap,
                                                 bool useSsl, QString trustedCertificate = {});

    // Whether the account can log in over IMAP with this OAuth2 access token
    // (XOAUTH2), on a connection of its own; false on any failure.
    QCoro::Task<bool> checkOAuthLogin(Account account, QString accessToken);

    // "d-Mon-yyyy" of the local calendar day, as SEARCH BEFORE takes it.
    static QByteArray imapDate(const QDateTime &dateTime);
    // A compact id set: ascending ids with runs joined, "1:5,7,9:12".
    static QByteArray idSet(const QList<quint64> &ascendingIds);
    // The ids of a set as idSet writes it or a server sends it ("3:1" too);
    // empty for anything else.
    static QList<quint64> parseIdSet(const QByteArray &set);
    static bool isLoopbackHost(const QString &host);
    // Throws unless the password may travel on this unencrypted connection.
    void requirePlainLoginAllowed(const QString &host) const;

private:
    QCoro::Task<QList<ParsedMessage>> fetchPage(std::shared_ptr<SearchPaging> paging);
    imap::ImapClient &imapConnection();
    void requireConnection() const;
    QCoro::Task<void> trialLogin(QString host, int port, QString user, QString password, bool imap, bool useSsl,
                                 QString trustedCertificate, bool isOAuth = false);

    MailServiceOptions m_options;
    std::unique_ptr<imap::ImapClient> m_imap;
    std::unique_ptr<pop3::Pop3Client> m_pop3;
    bool m_pop3Pipelining = false;
    QList<ServerFolder> m_folders;
    QByteArray m_selected; // encoded path of the selected folder
    ServerFolder m_selectedFolder; // as its SELECT reported it
    quint64 m_generation = 0;      // counts disconnects
};

} // namespace korvane
