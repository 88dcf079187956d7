#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <memory>
#include <vector>

class QTcpSocket;

namespace korvane::test {

// A relay on 127.0.0.1 in front of the private Dovecot's plain IMAP port that
// refuses chosen commands itself instead of passing them on: a real server
// that fails exactly where a test wants, and nowhere else. It hides STARTTLS,
// so clients stay in the clear (allowed on loopback) and the relay can read
// their commands. Refusals are put between whole responses, never into a
// literal.
class ImapFaultRelay : public QObject {
    Q_OBJECT

public:
    explicit ImapFaultRelay(quint16 serverPort);
    ~ImapFaultRelay() override;

    quint16 port() const { return m_listener.serverPort(); }
    // A command line containing fragment is answered "<tag> NO <text>".
    void refuse(QByteArray fragment, QByteArray text = "[SERVERBUG] Refused by the test relay");
    // From now on the server's answers give the folder this UID validity, as
    // if it had been rebuilt (its UIDs then name other messages).
    void reportValidity(quint32 validity) { m_validity = validity; }
    // The command lines refused so far.
    QList<QByteArray> refused() const { return m_refused; }

private:
    struct Session;
    void accept();
    void fromClient(Session &s);
    void fromServer(Session &s);
    void flushRefusals(Session &s);

    quint16 m_serverPort;
    QTcpServer m_listener;
    QList<std::pair<QByteArray, QByteArray>> m_rules;
    QList<QByteArray> m_refused;
    quint32 m_validity = 0;
    std::vector<std::unique_ptr<Session>> m_sessions;
};

} // namespace korvane::test
