/*
 * Joins each client connection to its own server connection in a Session and passes IMAP traffic
 * both ways. Client bytes are cut into CRLF lines and checked against m_rules: a match is recorded
 * and queued as a NO, the rest is forwarded. Server bytes go out line by line while literals are
 * counted, which tells flushRefusals when a queued NO can go in between two responses.
 */
#include "imap_fault_relay.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace korvane::test {

struct ImapFaultRelay::Session {
    std::unique_ptr<QTcpSocket> client;
    std::unique_ptr<QTcpSocket> server;
    QByteArray fromClient;
    // The server's current line, passed on once whole (literals stream through).
    QByteArray line;
    qint64 literalLeft = 0;
    // Inside a response that announced a literal and has not ended yet.
    bool inResponse = false;
    QByteArray pendingRefusals;
};

ImapFaultRelay::ImapFaultRelay(quint16 serverPort) : m_serverPort(serverPort)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &ImapFaultRelay::accept);
    m_listener.listen(QHostAddress::LocalHost);
}

// The socket handlers hold references into the sessions, and a socket being destroyed can still
// emit disconnected. Cutting the connections first keeps them from running on a half-destroyed
// Session.
ImapFaultRelay::~ImapFaultRelay()
{
    for (auto &s : m_sessions) {
        s->client->disconnect(this);
        s->server->disconnect(this);
    }
}

void ImapFaultRelay::refuse(QByteArray fragment, QByteArray text)
{
    m_rules.append({std::move(fragment), std::move(text)});
}

void ImapFaultRelay::accept()
{
    while (QTcpSocket *incoming = m_listener.nextPendingConnection()) {
        auto session = std::make_unique<Session>();
        // The Session is on the heap, so this reference stays valid in the lambdas when m_sessions
        // grows.
        Session &s = *session;
        s.client.reset(incoming);
        // The listener is the parent of its pending sockets; the unique_ptr must be the only
        // owner.
        s.client->setParent(nullptr);
        s.server = std::make_unique<QTcpSocket>();
        connect(s.client.get(), &QTcpSocket::readyRead, this, [this, &s] { fromClient(s); });
        connect(s.server.get(), &QTcpSocket::readyRead, this, [this, &s] { fromServer(s); });
        connect(s.client.get(), &QTcpSocket::disconnected, this, [&s] { s.server->disconnectFromHost(); });
        connect(s.server.get(), &QTcpSocket::disconnected, this, [&s] { s.client->disconnectFromHost(); });
        // What the client sends before the server is reached waits in the socket.
        connect(s.server.get(), &QTcpSocket::connected, this, [this, &s] { fromClient(s); });
        s.server->connectToHost(QHostAddress::LocalHost, m_serverPort);
        m_sessions.push_back(std::move(session));
    }
}

void ImapFaultRelay::fromClient(Session &s)
{
    if (s.server->state() != QAbstractSocket::ConnectedState)
        return;
    s.fromClient += s.client->readAll();
    qsizetype end;
    while ((end = s.fromClient.indexOf("\r\n")) >= 0) {
        const QByteArray line = s.fromClient.left(end + 2);
        s.fromClient.remove(0, end + 2);
        const auto rule = std::find_if(m_rules.cbegin(), m_rules.cend(),
                                       [&](const auto &r) { return line.contains(r.first); });
        if (rule == m_rules.cend()) {
            s.server->write(line);
            continue;
        }
        m_refused.append(line.trimmed());
        // The tag is the text before the first space: "a7 SELECT Work" is answered "a7 NO <text>".
        s.pendingRefusals += line.left(line.indexOf(' ')) + " NO " + rule->second + "\r\n";
    }
    flushRefusals(s);
}

void ImapFaultRelay::fromServer(Session &s)
{
    static const QRegularExpression literal(QStringLiteral("\\{(\\d+)\\}\\r\\n$"));
    QByteArray data = s.server->readAll();
    while (!data.isEmpty()) {
        if (s.literalLeft > 0) {
            const qint64 n = std::min<qint64>(s.literalLeft, data.size());
            s.client->write(data.left(n));
            data.remove(0, n);
            s.literalLeft -= n;
            continue;
        }
        const qsizetype end = data.indexOf('\n');
        if (end < 0) {
            // An incomplete line waits here for the next read, and holds refusals back meanwhile.
            s.line += data;
            break;
        }
        s.line += data.left(end + 1);
        data.remove(0, end + 1);
        QByteArray line = std::move(s.line);
        s.line.clear();
        if (line.contains("CAPABILITY"))
            line.replace(" STARTTLS", "");
        static const QRegularExpression validity(QStringLiteral("\\[UIDVALIDITY \\d+\\]"));
        // Zero leaves the server's value alone. Latin-1 maps each byte to one character and back,
        // so other bytes in the line survive.
        if (m_validity && line.contains("[UIDVALIDITY "))
            line = QString::fromLatin1(line).replace(validity, QStringLiteral("[UIDVALIDITY %1]").arg(m_validity)).toLatin1();
        const auto match = literal.match(QString::fromLatin1(line));
        // A line ending in "{310}" makes the next 310 bytes pass through unparsed.
        s.literalLeft = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        // The line after a literal continues the same response; only one that announces no further
        // literal ends it.
        s.inResponse = match.hasMatch();
        s.client->write(line);
    }
    flushRefusals(s);
}

void ImapFaultRelay::flushRefusals(Session &s)
{
    if (s.pendingRefusals.isEmpty() || s.inResponse || s.literalLeft > 0 || !s.line.isEmpty())
        return;
    s.client->write(s.pendingRefusals);
    s.pendingRefusals.clear();
}

} // namespace korvane::test
