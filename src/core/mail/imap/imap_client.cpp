#include "imap_client.h"

#include <QSslConfiguration>

namespace korvane::imap {

using Clock = std::chrono::steady_clock;

namespace {

QList<Address> parseAddresses(const Value &v)
{
    QList<Address> out;
    if (!v.isList())
        return out;
    for (const Value &a : v.items) {
        if (!a.isList() || a.items.size() < 4)
            continue;
        // A group start (mailbox set, host NIL) or end (both NIL) is no address.
        if (a.items[3].isNil())
            continue;
        out.append({a.items[0].asText(), a.items[2].asText(), a.items[3].asText()});
    }
    return out;
}

Envelope parseEnvelope(const Value &v)
{
    if (!v.isList() || v.items.size() < 10)
        throw ParseError("malformed ENVELOPE");
    const auto &i = v.items;
    Envelope e;
    e.date = i[0].asText();
    e.subject = i[1].asText();
    e.from = parseAddresses(i[2]);
    e.sender = parseAddresses(i[3]);
    e.replyTo = parseAddresses(i[4]);
    e.to = parseAddresses(i[5]);
    e.cc = parseAddresses(i[6]);
    e.bcc = parseAddresses(i[7]);
    e.inReplyTo = i[8].asText();
    e.messageId = i[9].asText();
    return e;
}

FetchedMessage parseFetch(const Response &r)
{
    FetchedMessage m;
    m.sequenceNumber = r.number.value_or(0);
    if (r.values.isEmpty() || !r.values[0].isList())
        throw ParseError("malformed FETCH");
    const auto &items = r.values[0].items;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QByteArray key = items[i].asText().toUpper();
        const Value &value = items[i + 1];
        if (key == "UID") {
            m.uid = value.asNumber();
        } else if (key == "FLAGS") {
            for (const Value &f : value.items)
                m.flags.append(f.asText());
        } else if (key == "RFC822.SIZE") {
            if (auto n = value.asNumber())
                m.size = qint64(*n);
        } else if (key == "ENVELOPE") {
            m.envelope = parseEnvelope(value);
        } else if (key == "BODY[]" || key.startsWith("BODY[]<")) {
            if (!value.isNil())
                m.body = value.text;
        }
    }
    return m;
}

QString describe(const Response &r)
{
    QString text = QString::fromUtf8(r.text).trimmed();
    if (!r.code.isEmpty())
        text = QStringLiteral("[%1] %2").arg(QString::fromLatin1(r.code), text);
    return text;
}

std::chrono::milliseconds remaining(Clock::time_point deadline)
{
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
}

} // namespace

ImapClient::ImapClient(ClientOptions options, QObject *parent) : QObject(parent), m_options(std::move(options))
{
    m_activityTimer.setSingleShot(true);
    connect(&m_activityTimer, &QTimer::timeout, this, &ImapClient::onActivity);
}

void ImapClient::ActivityAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    client->m_activityWaiter = handle;
    client->m_activityTimer.start(timeout);
}

bool ImapClient::TurnAwaiter::await_ready() const noexcept
{
    if (client->m_busy)
        return false;
    client->m_busy = true;
    return true;
}

// Resumed from the event loop, never from inside a socket's signal, so the
// coroutine may freely read, write or close the socket.
void ImapClient::resumeLater(std::coroutine_handle<> handle)
{
    QMetaObject::invokeMethod(this, [handle] { handle.resume(); }, Qt::QueuedConnection);
}

void ImapClient::onActivity()
{
    if (!m_activityWaiter)
        return;
    m_activityTimer.stop();
    resumeLater(std::exchange(m_activityWaiter, {}));
}

void ImapClient::releaseTurn()
{
    if (m_turns.empty()) {
        m_busy = false;
        return;
    }
    // The turn passes straight to the next waiting command.
    const auto next = m_turns.front();
    m_turns.pop_front();
    resumeLater(next);
}

ImapClient::~ImapClient()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

Part ImapClient::argument(const QByteArray &value)
{
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || u == '\r' || u == '\n' || u == 0)
            return {value, true};
    }
    return {quoted(value), false};
}

QByteArray ImapClient::quoted(const QByteArray &value)
{
    QByteArray out;
    out.reserve(value.size() + 2);
    out.append('"');
    for (char c : value) {
        if (c == '"' || c == '\\')
            out.append('\\');
        out.append(c);
    }
    out.append('"');
    return out;
}

bool ImapClient::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool ImapClient::isEncrypted() const
{
    return m_socket && m_socket->isEncrypted();
}

void ImapClient::abort()
{
    if (m_socket)
        m_socket->abort();
    onActivity();
}

void ImapClient::trace(const QByteArray &line, bool outgoing) const
{
    if (m_options.trace)
        m_options.trace(line, outgoing);
}

void ImapClient::failConnection(const QString &why)
{
    if (m_socket)
        m_socket->abort();
    throw ImapError(why);
}

QCoro::Task<void> ImapClient::waitForActivity(Clock::time_point deadline, const char *waitingFor)
{
    const auto left = remaining(deadline);
    if (left.count() == 0)
        failConnection(QStringLiteral("Timed out waiting for %1 from %2").arg(QLatin1String(waitingFor), m_host));
    co_await ActivityAwaiter{this, left};
}

QCoro::Task<void> ImapClient::connectToServer(QString host, quint16 port, bool tls)
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    m_host = host;
    m_framer = ResponseFramer();
    m_capabilities.clear();
    m_sslErrors.clear();
    m_socket = std::make_unique<QSslSocket>();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    if (!m_options.caCertificates.isEmpty())
        config.addCaCertificates(m_options.caCertificates);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket->setSslConfiguration(config);
    QSslSocket *socket = m_socket.get();
    connect(socket, &QIODevice::readyRead, this, &ImapClient::onActivity);
    connect(socket, &QIODevice::bytesWritten, this, &ImapClient::onActivity);
    connect(socket, &QSslSocket::encryptedBytesWritten, this, &ImapClient::onActivity);
    connect(socket, &QAbstractSocket::stateChanged, this, &ImapClient::onActivity);
    connect(socket, &QAbstractSocket::errorOccurred, this, &ImapClient::onActivity);
    connect(socket, &QSslSocket::encrypted, this, &ImapClient::onActivity);
    connect(socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            m_sslErrors << e.errorString();
    });

    const Clock::time_point deadline = Clock::now() + m_options.connectTimeout;
    if (tls)
        socket->connectToHostEncrypted(host, port);
    else
        socket->connectToHost(host, port);
    while (!(socket->state() == QAbstractSocket::ConnectedState && (!tls || socket->isEncrypted()))) {
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            const QString reason = !m_sslErrors.isEmpty() ? QStringLiteral("certificate not accepted: %1")
                                                                .arg(m_sslErrors.join(QStringLiteral("; ")))
                                                          : socket->errorString();
            failConnection(QStringLiteral("Cannot connect to %1:%2: %3").arg(host).arg(port).arg(reason));
        }
        co_await waitForActivity(deadline, "the connection");
    }
    const Response greeting = co_await nextResponse(deadline);
    if (greeting.kind != Response::Kind::Untagged || (greeting.status != "OK" && greeting.status != "PREAUTH"))
        failConnection(QStringLiteral("%1 refused the connection: %2").arg(host, describe(greeting)));
    takeCapabilities(greeting);
}

QCoro::Task<Response> ImapClient::nextResponse(Clock::time_point deadline)
{
    for (;;) {
        std::optional<QByteArray> raw;
        try {
            raw = m_framer.next();
        } catch (const ParseError &e) {
            failConnection(QStringLiteral("Malformed response from %1: %2").arg(m_host, QString::fromUtf8(e.what())));
        }
        if (raw) {
            trace(raw->left(raw->indexOf('\n') + 1), false);
            try {
                co_return parseResponse(*raw);
            } catch (const ParseError &e) {
                failConnection(QStringLiteral("Malformed response from %1: %2").arg(m_host, QString::fromUtf8(e.what())));
            }
        }
        if (!m_socket)
            throw ImapError(QStringLiteral("Not connected"));
        if (m_socket->bytesAvailable() > 0) {
            m_framer.append(m_socket->readAll());
            continue;
        }
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            throw ImapError(QStringLiteral("The connection to %1 was closed").arg(m_host));
        co_await waitForActivity(deadline, "an answer");
    }
}

QCoro::Task<void> ImapClient::waitWritten(Clock::time_point deadline)
{
    while (m_socket->bytesToWrite() > 0 || (m_socket->isEncrypted() && m_socket->encryptedBytesToWrite() > 0)) {
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            throw ImapError(QStringLiteral("The connection to %1 was closed").arg(m_host));
        co_await waitForActivity(deadline, "the command to be sent to");
    }
}

QCoro::Task<CommandResult> ImapClient::run(QList<Part> command, Timeouts timeouts, bool sensitive,
                                           std::function<QByteArray(const Response &)> continuation)
{
    co_await TurnAwaiter{this};
    struct Release {
        ImapClient *self;
        ~Release() { self->releaseTurn(); }
    } release{this};
    if (!isConnected())
        throw ImapError(QStringLiteral("Not connected"));

    const QByteArray tag = "K" + QByteArray::number(++m_nextTag);
    const bool literalPlus = hasCapability("LITERAL+");
    QByteArray pending = tag + ' ';
    CommandResult result;
    const auto send = [&](const QByteArray &bytes) {
        trace(sensitive ? tag + " <command with credentials>\r\n" : bytes, true);
        m_socket->write(bytes);
    };
    for (const Part &part : command) {
        if (!part.literal) {
            pending += part.bytes;
            continue;
        }
        if (literalPlus) {
            pending += '{' + QByteArray::number(part.bytes.size()) + "+}\r\n" + part.bytes;
            continue;
        }
        // A synchronising literal: the server must ask for the bytes first.
        send(pending + '{' + QByteArray::number(part.bytes.size()) + "}\r\n");
        pending.clear();
        co_await waitWritten(Clock::now() + timeouts.write);
        for (;;) {
            Response r = co_await nextResponse(Clock::now() + timeouts.answer);
            if (r.kind == Response::Kind::Continuation)
                break;
            if (r.kind == Response::Kind::Tagged && r.tag == tag)
                throw ImapError(QStringLiteral("%1 refused the command: %2").arg(m_host, describe(r)));
            takeCapabilities(r);
            result.untagged.append(std::move(r));
        }
        pending = part.bytes;
    }
    send(pending + "\r\n");
    co_await waitWritten(Clock::now() + timeouts.write);

    const Clock::time_point deadline = Clock::now() + timeouts.answer;
    for (;;) {
        Response r = co_await nextResponse(deadline);
        if (r.kind == Response::Kind::Continuation) {
            if (!continuation)
                failConnection(QStringLiteral("%1 asked for data the command does not have").arg(m_host));
            const QByteArray reply = continuation(r);
            trace(sensitive ? "<response with credentials>\r\n" : reply + "\r\n", true);
            m_socket->write(reply + "\r\n");
            co_await waitWritten(Clock::now() + timeouts.write);
            continue;
        }
        if (r.kind == Response::Kind::Tagged) {
            if (r.tag != tag)
                failConnection(QStringLiteral("%1 answered a command that was not sent").arg(m_host));
            takeCapabilities(r);
            if (r.status != "OK")
                throw ImapError(QStringLiteral("%1 refused the command: %2").arg(m_host, describe(r)));
            result.tagged = std::move(r);
            co_return result;
        }
        if (r.status == "BYE")
            failConnection(QStringLiteral("%1 closed the connection: %2").arg(m_host, describe(r)));
        takeCapabilities(r);
        result.untagged.append(std::move(r));
    }
}

QCoro::Task<CommandResult> ImapClient::execute(QList<Part> command, Timeouts timeouts)
{
    co_return co_await run(std::move(command), timeouts, false);
}

void ImapClient::takeCapabilities(const Response &r)
{
    QByteArray list;
    if (r.code == "CAPABILITY")
        list = r.codeArguments;
    else if (r.name == "CAPABILITY") {
        for (const Value &v : r.values)
            list += v.asText() + ' ';
    } else
        return;
    m_capabilities.clear();
    for (const QByteArray &c : list.split(' ')) {
        if (!c.isEmpty())
            m_capabilities.insert(c.toUpper());
    }
}

QCoro::Task<void> ImapClient::refreshCapabilities()
{
    co_await run({{"CAPABILITY"}}, {}, false);
}

QCoro::Task<void> ImapClient::startTls()
{
    co_await run({{"STARTTLS"}}, {}, false);
    // Anything the server said before the handshake is not to be trusted.
    m_capabilities.clear();
    m_framer = ResponseFramer();
    const Clock::time_point deadline = Clock::now() + m_options.connectTimeout;
    m_socket->startClientEncryption();
    while (!m_socket->isEncrypted()) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) {
            const QString reason = !m_sslErrors.isEmpty() ? QStringLiteral("certificate not accepted: %1")
                                                                .arg(m_sslErrors.join(QStringLiteral("; ")))
                                                          : m_socket->errorString();
            failConnection(QStringLiteral("TLS with %1 failed: %2").arg(m_host, reason));
        }
        co_await waitForActivity(deadline, "the TLS handshake");
    }
    co_await refreshCapabilities();
}

QCoro::Task<void> ImapClient::login(QString user, QString password)
{
    QList<Part> command{{"LOGIN "}, argument(user.toUtf8()), {" "}, argument(password.toUtf8())};
    const CommandResult result = co_await run(std::move(command), {}, true);
    if (result.tagged.code != "CAPABILITY")
        co_await refreshCapabilities();
}

QCoro::Task<void> ImapClient::authenticateXOAuth2(QString user, QString accessToken)
{
    const QByteArray message = "user=" + user.toUtf8() + "\x01" "auth=Bearer " + accessToken.toUtf8() + "\x01\x01";
    const QList<Part> command{{"AUTHENTICATE XOAUTH2 " + message.toBase64()}};
    // On failure the server sends an error challenge first; an empty line ends the exchange.
    const CommandResult result = co_await run(command, {}, true, [](const Response &) { return QByteArray(); });
    if (result.tagged.code != "CAPABILITY")
        co_await refreshCapabilities();
}

QCoro::Task<void> ImapClient::logout()
{
    try {
        co_await run({{"LOGOUT"}}, {}, false);
    } catch (const ImapError &) {
        // BYE and a closed socket are the expected end of LOGOUT.
    }
    if (m_socket)
        m_socket->abort();
}

QCoro::Task<QList<ListEntry>> ImapClient::list()
{
    const CommandResult result = co_await run({{"LIST \"\" \"*\""}}, {}, false);
    QList<ListEntry> out;
    for (const Response &r : result.untagged) {
        if (r.name != "LIST" || r.values.size() < 3)
            continue;
        ListEntry e;
        for (const Value &a : r.values[0].items)
            e.attributes.append(a.asText());
        e.delimiter = r.values[1].asText();
        e.encodedName = r.values[2].asText();
        out.append(std::move(e));
    }
    co_return out;
}

QCoro::Task<SelectInfo> ImapClient::select(QByteArray encodedMailbox)
{
    const CommandResult result = co_await run({{"SELECT "}, argument(encodedMailbox)}, {}, false);
    SelectInfo info;
    for (const Response &r : result.untagged) {
        if (r.name == "EXISTS" && r.number)
            info.exists = *r.number;
        else if (r.code == "UIDVALIDITY")
            info.uidValidity = r.codeArguments.trimmed().toULongLong();
        else if (r.code == "UIDNEXT")
            info.uidNext = r.codeArguments.trimmed().toULongLong();
        else if (r.code == "HIGHESTMODSEQ")
            info.highestModSeq = r.codeArguments.trimmed().toULongLong();
    }
    co_return info;
}

QCoro::Task<QList<quint64>> ImapClient::search(QByteArray criteria, bool byUid, std::chrono::milliseconds timeout)
{
    const QByteArray command = (byUid ? "UID SEARCH " : "SEARCH ") + criteria;
    const CommandResult result = co_await run({{command}}, {timeout, 2s}, false);
    QList<quint64> ids;
    for (const Response &r : result.untagged) {
        if (r.name != "SEARCH")
            continue;
        for (const Value &v : r.values) {
            if (auto n = v.asNumber())
                ids.append(*n);
        }
    }
    co_return ids;
}

QCoro::Task<QList<FetchedMessage>> ImapClient::fetch(QByteArray idSet, bool byUid, QByteArray items,
                                                     std::chrono::milliseconds timeout)
{
    const QByteArray command = (byUid ? "UID FETCH " : "FETCH ") + idSet + ' ' + items;
    const CommandResult result = co_await run({{command}}, {timeout, 2s}, false);
    QList<FetchedMessage> out;
    for (const Response &r : result.untagged) {
        if (r.name != "FETCH")
            continue;
        try {
            out.append(parseFetch(r));
        } catch (const ParseError &e) {
            throw ImapError(QStringLiteral("Malformed response from %1: %2").arg(m_host, QString::fromUtf8(e.what())));
        }
    }
    co_return out;
}

} // namespace korvane::imap
