#pragma once

#include "database/records.h"
#include "auto_discovery.h"
#include "mail_types.h"

#include <QCoroTask>
#include <QObject>

#include <memory>

namespace korvane {

namespace imap {
class ImapClient;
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
    QCoro::Task<SearchBeforeResult> fetchMessagesBefore(ServerFolder folder, QDateTime before);
    QCoro::Task<QList<ParsedMessage>> fetchNextSearchPage(SearchBeforeResult result);
    QCoro::Task<ParsedMessage> fetchMessageContents(ParsedMessage message);
    QCoro::Task<void> moveMessagesToTrash(QList<ParsedMessage> messages);
    // One message of the selected folder; a failure reaches the caller.
    QCoro::Task<void> moveMessageToTrash(ParsedMessage message);

    // Server settings for an address, or none (a failure is logged).
    QCoro::Task<std::optional<ServerSettings>> discover(QString address);

    // A trial login on a connection of its own; false (and a logged warning) on any failure.
    QCoro::Task<bool> testConnection(QString host, int port, QString user, QString password, bool imap, bool useSsl);

    // "d-Mon-yyyy" of the local calendar day, as SEARCH BEFORE takes it.
    static QByteArray imapDate(const QDateTime &dateTime);
    // A compact id set: ascending ids with runs joined, "1:5,7,9:12".
    static QByteArray idSet(const QList<quint64> &ascendingIds);
    static bool isLoopbackHost(const QString &host);
    // Throws unless the password may travel on this unencrypted connection.
    void requirePlainLoginAllowed(const QString &host) const;

private:
    QCoro::Task<QList<ParsedMessage>> fetchPage(std::shared_ptr<SearchPaging> paging);
    imap::ImapClient &imapConnection();
    void requireConnection() const;
    QCoro::Task<void> trialLogin(QString host, int port, QString user, QString password, bool imap, bool useSsl);

    MailServiceOptions m_options;
    std::unique_ptr<imap::ImapClient> m_imap;
    std::unique_ptr<pop3::Pop3Client> m_pop3;
    QList<ServerFolder> m_folders;
    QByteArray m_selected; // encoded path of the selected folder
};

} // namespace korvane
