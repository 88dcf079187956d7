/*
 * Talks IMAP over one MailSocket and turns the answers into plain structs. Commands built from
 * parts go through run(), which takes the socket's turn, writes under a new tag and reads until
 * the response with that tag arrives. Incoming bytes pass through m_framer, which cuts out
 * complete responses, and then parseResponse(). CommandPipeline uses the same framer, tag counter
 * and capability set, but keeps the turn for its whole life and matches answers to several
 * commands through m_tags. A session runs from connectToServer(), with startTls() if wanted,
 * through sign-in to the mailbox commands.
 */
#include "imap_client.h"

#include <QSslConfiguration>

namespace korvane::imap {

namespace {

// Each entry is a list of name, route, mailbox and host; the route in field 1 is left out. NIL in
// place of the whole list gives an empty result, and an entry with fewer than four fields is
// skipped, so one odd address does not lose the message.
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

// The protocol fixes the order of the ten fields, so they are read by position and further ones
// are ignored. Too few throw ParseError, which fetch() and CommandPipeline::handle() each catch.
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

// Walks a flat list of keys and values: in (UID 7 FLAGS (...)) the keys sit at 0 and 2, their
// values at 1 and 3. Unknown keys are passed over together with their value, and a last key
// without a value is ignored.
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
            // The partial form BODY[]<0> lands here too, BODY[HEADER] does not. A NIL body stays
            // unset rather than empty, and CommandPipeline::handle() tests for exactly that.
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

} // namespace

ImapClient::ImapClient(ClientOptions options, QObject *parent)
    : QObject(parent), m_options(options), m_socket(options.caCertificates, options.pinnedCertificate)
{
}

ImapClient::~ImapClient() = default;

// One byte that a quoted string may not carry makes the whole value a literal, sent unescaped.
// Only CR, LF, NUL and bytes from 0x80 up count, so a tab still goes in quotes.
Part ImapClient::argument(const QByteArray &value)
{
    for (char c : value) {
        // Where char is signed, a byte such as 0xC3 is negative and would never compare as >=
        // 0x80.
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
    return m_socket.isConnected();
}

bool ImapClient::isEncrypted() const
{
    return m_socket.isEncrypted();
}

void ImapClient::abort()
{
    m_socket.abort();
}

void ImapClient::trace(const QByteArray &line, bool outgoing) const
{
    if (m_options.trace)
        m_options.trace(line, outgoing);
}

// One deadline covers both opening the socket and reading the greeting, so a slow connect leaves
// less time for the greeting.
QCoro::Task<void> ImapClient::connectToServer(QString host, quint16 port, bool tls)
{
    // Bytes left from an earlier connection would otherwise be read as the greeting. m_nextTag is
    // not reset, so tags keep rising across connections.
    m_framer = ResponseFramer();
    m_capabilities.clear();
    const Clock::time_point deadline = Clock::now() + m_options.connectTimeout;
    co_await m_socket.open(host, port, tls, deadline);
    const Response greeting = co_await nextResponse(deadline);
    if (greeting.kind != Response::Kind::Untagged || (greeting.status != "OK" && greeting.status != "PREAUTH"))
        m_socket.fail(QStringLiteral("%1 refused the connection: %2").arg(host, describe(greeting)));
    takeCapabilities(greeting);
    // The greeting need not list them; whether the server offers STARTTLS is
    // decided from what it answers when asked.
    if (m_capabilities.isEmpty())
        co_await refreshCapabilities();
}

// Moves what the socket holds into the framer and parses at most one response. An empty result
// means none is complete yet; the partial bytes stay in the framer. The framer is shared with
// nextResponse(), so the caller must hold the turn.
std::optional<Response> ImapClient::bufferedResponse()
{
    m_socket.readAvailableInto(m_framer.input());
    try {
        if (std::optional<QByteArray> raw = m_framer.next()) {
            // Only the first line is traced, which keeps literals such as message bodies out of
            // the trace.
            trace(raw->left(raw->indexOf('\n') + 1), false);
            return parseResponse(std::move(*raw));
        }
    } catch (const ParseError &e) {
        m_socket.fail(QStringLiteral("Malformed response from %1: %2").arg(host(), QString::fromUtf8(e.what())));
    }
    return std::nullopt;
}

// Asks the framer before waiting, since one read can bring several responses and a wait for new
// bytes could time out with an answer already at hand. The deadline is a fixed point in time, so
// bytes that trickle in do not extend it.
QCoro::Task<Response> ImapClient::nextResponse(Clock::time_point deadline)
{
    for (;;) {
        std::optional<QByteArray> raw;
        try {
            raw = m_framer.next();
            if (raw) {
                trace(raw->left(raw->indexOf('\n') + 1), false);
                co_return parseResponse(std::move(*raw));
            }
        } catch (const ParseError &e) {
            m_socket.fail(QStringLiteral("Malformed response from %1: %2").arg(host(), QString::fromUtf8(e.what())));
        }
        co_await m_socket.waitForData(deadline, "an answer");
        m_socket.readAvailableInto(m_framer.input());
    }
}

// Returns on a tagged OK. Any other tagged status throws ImapRefusal without closing the socket
// here, while a BYE, a foreign tag or an unexpected request for data in the final answer goes to
// m_socket.fail().
QCoro::Task<CommandResult> ImapClient::run(QList<Part> command, Timeouts timeouts, bool sensitive,
                                           std::function<QByteArray(const Response &)> continuation,
                                           std::function<bool(Response &)> onUntagged)
{
    // This local holds the turn until the coroutine ends, by return or by exception. The
    // connection is checked after the wait because it may have dropped meanwhile.
    const MailSocket::Turn turn = co_await m_socket.takeTurn();
    if (!isConnected())
        throw ImapError(QStringLiteral("Not connected"));

    const QByteArray tag = "K" + QByteArray::number(++m_nextTag);
    // With LITERAL+ a literal needs no go-ahead, so the command gathers in pending and leaves in
    // one write: a 5-byte argument becomes {5+}, a line end and the 5 bytes.
    const bool literalPlus = hasCapability("LITERAL+");
    QByteArray pending = tag + ' ';
    CommandResult result;
    const auto traceSent = [&](const QByteArray &bytes) {
        trace(sensitive ? tag + " <command with credentials>\r\n" : bytes, true);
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
        const QByteArray announce = pending + '{' + QByteArray::number(part.bytes.size()) + "}\r\n";
        traceSent(announce);
        co_await m_socket.write(announce, Clock::now() + timeouts.write);
        pending.clear();
        // Untagged responses that come before the go-ahead are kept in the result. A tagged one
        // means the server declined, and the literal's bytes are then never sent.
        for (;;) {
            Response r = co_await nextResponse(Clock::now() + timeouts.answer);
            if (r.kind == Response::Kind::Continuation)
                break;
            if (r.kind == Response::Kind::Tagged && r.tag == tag)
                throw ImapRefusal(QStringLiteral("%1 refused the command: %2").arg(host(), describe(r)));
            takeCapabilities(r);
            result.untagged.append(std::move(r));
        }
        pending = part.bytes;
    }
    traceSent(pending + "\r\n");
    co_await m_socket.write(pending + "\r\n", Clock::now() + timeouts.write);

    // One deadline for the whole answer: neither untagged responses nor continuation replies
    // restart it, so long commands need a larger timeouts.answer.
    const Clock::time_point deadline = Clock::now() + timeouts.answer;
    for (;;) {
        Response r = co_await nextResponse(deadline);
        if (r.kind == Response::Kind::Continuation) {
            if (!continuation)
                m_socket.fail(QStringLiteral("%1 asked for data the command does not have").arg(host()));
            const QByteArray reply = continuation(r);
            trace(sensitive ? "<response with credentials>\r\n" : reply + "\r\n", true);
            co_await m_socket.write(reply + "\r\n", Clock::now() + timeouts.write);
            continue;
        }
        if (r.kind == Response::Kind::Tagged) {
            if (r.tag != tag)
                m_socket.fail(QStringLiteral("%1 answered a command that was not sent").arg(host()));
            takeCapabilities(r);
            if (r.status != "OK")
                throw ImapRefusal(QStringLiteral("%1 refused the command: %2").arg(host(), describe(r)));
            result.tagged = std::move(r);
            co_return result;
        }
        if (r.status == "BYE")
            m_socket.fail(QStringLiteral("%1 closed the connection: %2").arg(host(), describe(r)));
        takeCapabilities(r);
        // A response the callback takes is not stored. Its capabilities were read just before, so
        // the callback cannot hide them.
        if (onUntagged && onUntagged(r))
            continue;
        result.untagged.append(std::move(r));
    }
}

QCoro::Task<CommandResult> ImapClient::execute(QList<Part> command, Timeouts timeouts)
{
    co_return co_await run(std::move(command), timeouts, false);
}

// The list comes either as the code of a status response or as an untagged CAPABILITY response. It
// replaces the old set; other responses leave the set alone. Names are stored in upper case
// because hasCapability() looks them up that way, so IMAP4rev1 is kept as IMAP4REV1.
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

// The result is not needed, since run() passes the untagged list to takeCapabilities() as it reads
// it.
QCoro::Task<void> ImapClient::refreshCapabilities()
{
    co_await run({{"CAPABILITY"}}, {}, false);
}

QCoro::Task<void> ImapClient::startTls()
{
    co_await run({{"STARTTLS"}}, {}, false);
    if (m_framer.buffered() > 0)
        m_socket.failInjected();
    // Anything the server said before the handshake is not to be trusted.
    m_capabilities.clear();
    m_framer = ResponseFramer();
    co_await m_socket.startTls(Clock::now() + m_options.connectTimeout);
    co_await refreshCapabilities();
}

QCoro::Task<void> ImapClient::login(QString user, QString password)
{
    QList<Part> command{{"LOGIN "}, argument(user.toUtf8()), {" "}, argument(password.toUtf8())};
    CommandResult result;
    std::optional<QString> refused;
    try {
        result = co_await run(std::move(command), {}, true);
    } catch (const ImapRefusal &e) {
        refused = e.message();
    }
    if (refused)
        throw MailProtocolError(*refused, MailProtocolError::Cause::Credentials);
    // If the OK carried a CAPABILITY code, run() has already stored the new list. Otherwise it is
    // asked for, since a server may offer other capabilities after sign-in.
    if (result.tagged.code != "CAPABILITY")
        co_await refreshCapabilities();
}

QCoro::Task<void> ImapClient::authenticateXOAuth2(QString user, QString accessToken)
{
    // The string is split after \x01 because a hex escape takes every hex digit that follows, and
    // the a of auth is one.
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
    m_socket.abort();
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

// EXISTS brings its count as the leading number; the rest arrive as response codes, so [UIDNEXT
// 42] sets uidNext to 42. A value that is not sent, or is not a number, ends up as 0.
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

// criteria goes out unchanged, so it must already be in IMAP syntax. Ids from several SEARCH
// responses are joined, and values that are not plain numbers are skipped.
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
    QList<FetchedMessage> out;
    QString malformed;
    // Parses each FETCH as it arrives. A malformed one is noted instead of thrown, so that run()
    // reads on to the tagged answer and the connection stays in step for the next command. The
    // first such error is thrown afterwards, and the messages are dropped.
    co_await run({{command}}, {timeout, 2s}, false, {}, [&](Response &r) {
        if (r.name != "FETCH")
            return false;
        try {
            out.append(parseFetch(r));
        } catch (const ParseError &e) {
            if (malformed.isNull())
                malformed = QString::fromUtf8(e.what());
        }
        return true;
    });
    if (!malformed.isNull())
        throw ImapError(QStringLiteral("Malformed response from %1: %2").arg(host(), malformed));
    co_return out;
}

QCoro::Task<std::unique_ptr<CommandPipeline>> ImapClient::openPipeline()
{
    MailSocket::Turn turn = co_await m_socket.takeTurn();
    if (!isConnected())
        throw ImapError(QStringLiteral("Not connected"));
    // The turn moves into the pipeline, so run() calls wait until it is destroyed. The constructor
    // is private, which rules out std::make_unique.
    co_return std::unique_ptr<CommandPipeline>(new CommandPipeline(this, std::move(turn)));
}

CommandPipeline::CommandPipeline(ImapClient *client, MailSocket::Turn turn) : m_client(client), m_turn(std::move(turn)) {}

CommandPipeline::~CommandPipeline()
{
    if (!m_client) {
        // The connection went with its client; so did the turn.
        if (m_turn)
            m_turn->forget();
        return;
    }
    // handle() removes a tag once its answer is read, so tags left here mean answers still due.
    if (!m_tags.isEmpty())
        m_client->abort();
}

QCoro::Task<int> CommandPipeline::send(QByteArray idSet, bool byUid, QByteArray items)
{
    co_return co_await sendCommand((byUid ? "UID FETCH " : "FETCH ") + idSet + ' ' + items);
}

QCoro::Task<int> CommandPipeline::sendCommand(QByteArray command)
{
    if (!m_client || !m_client->isConnected())
        throw ImapError(QStringLiteral("Not connected"));
    // The server would take a second line as a command of its own, whose answer matches no tag in
    // m_tags.
    if (command.contains('\r') || command.contains('\n'))
        throw ImapError(QStringLiteral("A pipelined command must be one line"));
    ImapClient *client = m_client;
    const QByteArray tag = "K" + QByteArray::number(++client->m_nextTag);
    const QByteArray line = tag + ' ' + command + "\r\n";
    const int number = ++m_sent;
    // Recorded before the write is awaited, so a command whose write fails still counts as in
    // flight and the destructor drops the connection.
    m_tags.insert(tag, number);
    client->trace(line, true);
    co_await client->m_socket.write(line, ImapClient::Clock::now() + 2s);
    co_return number;
}

// An empty result means the response was used up with nothing to report, and next() and poll() go
// on to the following one. Both check m_client first, since it is used here without a test.
std::optional<PipelineEvent> CommandPipeline::handle(Response r)
{
    ImapClient *client = m_client;
    switch (r.kind) {
    case Response::Kind::Continuation:
        client->m_socket.fail(QStringLiteral("%1 asked for data the command does not have").arg(client->host()));
    case Response::Kind::Tagged: {
        const auto found = m_tags.constFind(r.tag);
        if (found == m_tags.cend())
            client->m_socket.fail(QStringLiteral("%1 answered a command that was not sent").arg(client->host()));
        PipelineEvent done;
        done.kind = PipelineEvent::Kind::CommandDone;
        done.command = *found;
        done.code = r.code;
        done.codeArguments = r.codeArguments;
        m_tags.erase(found);
        client->takeCapabilities(r);
        // A refusal is reported in the event, not thrown: other commands may still be in flight,
        // and their answers have to be read.
        if (r.status != "OK")
            done.failure = QStringLiteral("%1 refused the command: %2").arg(client->host(), describe(r));
        return done;
    }
    case Response::Kind::Untagged:
        if (r.status == "BYE")
            client->m_socket.fail(QStringLiteral("%1 closed the connection: %2").arg(client->host(), describe(r)));
        if (r.name == "FETCH") {
            FetchedMessage m;
            try {
                m = parseFetch(r);
            } catch (const ParseError &e) {
                // Unlike fetch(), which reads on to the tagged answer, a malformed message here
                // fails the connection at once.
                client->m_socket.fail(
                    QStringLiteral("Malformed response from %1: %2").arg(client->host(), QString::fromUtf8(e.what())));
            }
            // Flag changes the server reports on its own carry no body.
            if (!m.body)
                return std::nullopt;
            PipelineEvent event;
            event.message = std::move(m);
            return event;
        }
        client->takeCapabilities(r);
        if (r.isStatus() && !r.code.isEmpty()) {
            PipelineEvent status;
            status.kind = PipelineEvent::Kind::Status;
            status.code = r.code;
            status.codeArguments = r.codeArguments;
            return status;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

QCoro::Task<PipelineEvent> CommandPipeline::next(std::chrono::milliseconds idle)
{
    for (;;) {
        // Answers that arrived before the connection closed are still read.
        if (!m_client)
            throw ImapError(QStringLiteral("Not connected"));
        // With nothing in flight no answer is due, and waiting would only use up the idle time.
        if (m_tags.isEmpty())
            throw ImapError(QStringLiteral("No command in flight"));
        ImapClient *client = m_client;
        if (std::optional<PipelineEvent> event = handle(co_await client->nextResponse(ImapClient::Clock::now() + idle)))
            co_return std::move(*event);
    }
}

// Works through the received responses until one makes an event. The result is empty both when the
// next response is incomplete and when no command is in flight; inFlight() tells the two apart.
std::optional<PipelineEvent> CommandPipeline::poll()
{
    while (m_client && !m_tags.isEmpty()) {
        std::optional<Response> r = m_client->bufferedResponse();
        if (!r)
            return std::nullopt;
        if (std::optional<PipelineEvent> event = handle(std::move(*r)))
            return event;
    }
    return std::nullopt;
}

QCoro::Task<void> CommandPipeline::drain(std::chrono::milliseconds idle)
{
    // Refusals come out of next() as events and are dropped as well; a failed connection still
    // throws.
    while (!m_tags.isEmpty())
        co_await next(idle);
}

} // namespace korvane::imap
