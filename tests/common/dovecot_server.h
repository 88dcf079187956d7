#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace korvane::test {

// A private Dovecot on loopback, started and stopped by the test itself. Its
// certificate comes from a test CA that only the clients under test trust.
//
// Addresses: 127.0.0.1 is the full server; 127.0.0.3 advertises no MOVE;
// 127.0.0.4 neither MOVE nor UIDPLUS; 127.0.0.5 (IMAPS only) is not named by the
// certificate. A plain login is accepted only from
// 127.0.0.1 to 127.0.0.1 (Dovecot counts that as secure); 127.0.0.2 requires TLS.
class DovecotServer {
public:
    struct Ports {
        quint16 imap = 0, imaps = 0, pop3 = 0, pop3s = 0;
    };

    DovecotServer();
    ~DovecotServer();

    // Writes configuration, certificates and users, then starts the server.
    // Message files added with addMessage before start() are in place when it runs.
    bool start(QString *error = nullptr);
    void stop();

    // Adds a user (password stored as {PLAIN}).
    void addUser(const QString &user, const QString &password);
    // Seeds a message into a folder ("INBOX" or a folder name) while stopped.
    // The file's time becomes the message's internal date.
    void addMessage(const QString &user, const QString &folder, const QByteArray &message, qint64 internalDate);
    // An OAuth2 introspection endpoint: tokens in this list are accepted for their user.
    void enableOAuth(quint16 introspectionPort);

    Ports ports() const { return m_ports; }
    QList<QSslCertificate> caCertificates() const { return m_ca; }
    // The client side of every IMAP session of a user, as Dovecot's rawlog recorded it.
    QByteArray rawClientLog(const QString &user) const;
    QString logText() const;
    QString root() const { return m_dir.path(); }

private:
    bool makeCertificates(QString *error);
    void writeConfig();
    QString maildir(const QString &user, const QString &folder) const;

    QTemporaryDir m_dir;
    QString m_baseDir;
    Ports m_ports;
    QList<QSslCertificate> m_ca;
    QList<QPair<QString, QString>> m_users;
    qint64 m_pid = 0;
    int m_seq = 0;
    quint16 m_oauthPort = 0;
};

// A free TCP port on 127.0.0.1.
quint16 freePort();

} // namespace korvane::test
