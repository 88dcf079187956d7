/*
 * Speaks the client side of POP3 over a mail socket. Received bytes gather in one buffer, from
 * which readLine() cuts lines and readMultiLine() assembles answers that end with a lone dot.
 * Commands with a one-line answer go through command(); the others write and read for themselves,
 * as a body follows their status line. Each command holds a turn on the socket until its answer is
 * read, so answers cannot get mixed up between callers. A session runs from connectToServer() over
 * stls(), where wanted, and login() to the mailbox commands and quit().
 */
#include "pop3_client.h"

namespace korvane::pop3 {

namespace {
// A line break inside a value would end the command early, and the server would take the rest as a
// command of its own.
void requireSafeArgument(const QString &value)
{
    for (QChar c : value) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            throw MailProtocolError(QStringLiteral("A POP3 argument cannot contain line breaks"));
    }
}
} // namespace

Pop3Client::Pop3Client(ClientOptions options, QObject *parent)
    : QObject(parent), m_options(options), m_socket(options.caCertificates, options.pinnedCertificate)
{
}

QCoro::Task<QByteArray> Pop3Client::readLine(Clock::time_point deadline)
{
    for (;;) {
        const qsizetype lf = m_buffer.indexOf('\n', m_offset);
        if (lf >= 0) {
            // The line keeps its line end. With "+OK\r\n+OK\r\n" buffered, the first call returns
            // five bytes and leaves the offset at 5 for the next.
            QByteArray line = m_buffer.sliced(m_offset, lf + 1 - m_offset);
            m_offset = lf + 1;
            co_return line;
        }
        // Bounds the memory taken by a line whose end never comes; only bytes not yet handed out
        // count.
        if (m_buffer.size() - m_offset > 64 * 1024 * 1024)
            m_socket.fail(QStringLiteral("Malformed response from %1: line too long").arg(host()));
        // Lines are taken by moving an offset; what was taken goes only when
        // more is read, so pipelined answers never cost a move per line.
        m_buffer.remove(0, m_offset);
        m_offset = 0;
        // The deadline is a fixed point in time, so data that trickles in does not extend the
        // wait.
        co_await m_socket.waitForData(deadline, "an answer");
        m_buffer += m_socket.readAvailable();
    }
}

QCoro::Task<QByteArray> Pop3Client::readMultiLine(Clock::time_point deadline)
{
    QByteArray out;
    for (;;) {
        QByteArray line = co_await readLine(deadline);
        // Tested before the dot is stripped: a content line "..\r\n" becomes ".\r\n" below and
        // must not pass for the end.
        if (line == ".\r\n" || line == ".\n")
            co_return out;
        // The sender doubles a leading dot, so "..hello" on the wire is ".hello" in the message.
        if (line.startsWith('.'))
            line.remove(0, 1);
        out += line;
    }
}

QCoro::Task<QByteArray> Pop3Client::command(QByteArray line, std::chrono::milliseconds timeout, bool sensitive)
{
    const MailSocket::Turn turn = co_await m_socket.takeTurn();
    // Checked after the turn is granted, as the connection may have gone while this command
    // waited.
    if (!isConnected())
        throw MailProtocolError(QStringLiteral("Not connected"));
    co_await m_socket.write(line + "\r\n", Clock::now() + 2s);
    const QByteArray answer = co_await readLine(Clock::now() + timeout);
    if (answer.startsWith("+OK"))
        co_return answer.mid(3).trimmed();
    // Only the verb goes into the error text, "DELE" for "DELE 7"; a line without a space, such as
    // "STAT", is taken whole.
    const QString verb = QString::fromLatin1(line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' ')));
    if (answer.startsWith("-ERR"))
        throw ServerRefusal(QStringLiteral("%1 refused %2: %3")
                                    .arg(host(), sensitive ? QStringLiteral("the login") : verb,
                                         QString::fromUtf8(answer.mid(4).trimmed())));
    m_socket.fail(QStringLiteral("Malformed response from %1: %2").arg(host(), QString::fromUtf8(answer.trimmed().left(200))));
}

QCoro::Task<void> Pop3Client::connectToServer(QString host, quint16 port, bool tls)
{
    // Bytes left from an earlier connection would otherwise be read as the new server's greeting.
    m_buffer.clear();
    m_offset = 0;
    // One deadline covers both opening the connection and the greeting.
    const Clock::time_point deadline = Clock::now() + m_options.connectTimeout;
    co_await m_socket.open(host, port, tls, deadline);
    const QByteArray greeting = co_await readLine(deadline);
    if (!greeting.startsWith("+OK"))
        m_socket.fail(QStringLiteral("%1 refused the connection: %2").arg(host, QString::fromUtf8(greeting.trimmed())));
}

QCoro::Task<QSet<QByteArray>> Pop3Client::capa()
{
    QSet<QByteArray> out;
    {
        const MailSocket::Turn turn = co_await m_socket.takeTurn();
        co_await m_socket.write("CAPA\r\n", Clock::now() + 2s);
        const QByteArray answer = co_await readLine(Clock::now() + 5s);
        // A server that does not know CAPA gives an empty set, not an error.
        if (!answer.startsWith("+OK"))
            co_return out;
        const QByteArray lines = co_await readMultiLine(Clock::now() + 5s);
        for (const QByteArray &l : lines.split('\n')) {
            // Only the keyword is kept, in upper case: "SASL PLAIN" becomes "SASL".
            const QByteArray word = l.trimmed().split(' ').value(0).toUpper();
            if (!word.isEmpty())
                out.insert(word);
        }
    }
    co_return out;
}

QCoro::Task<void> Pop3Client::stls()
{
    co_await command("STLS", 5s);
    // Bytes behind the answer to STLS arrived unencrypted; kept, they would later be read as if
    // they had come through TLS.
    if (m_offset < m_buffer.size())
        m_socket.failInjected();
    m_buffer.clear();
    m_offset = 0;
    co_await m_socket.startTls(Clock::now() + m_options.connectTimeout);
}

QCoro::Task<void> Pop3Client::login(QString user, QString password)
{
    // Both values are checked before anything is sent, so a bad password does not leave a login
    // half done.
    requireSafeArgument(user);
    requireSafeArgument(password);
    co_await command("USER " + user.toUtf8(), 5s);
    std::optional<QString> refused;
    try {
        // Only a refused PASS is turned into a credentials error; a lost connection or a refused
        // USER passes through unchanged.
        co_await command("PASS " + password.toUtf8(), 5s, true);
    } catch (const ServerRefusal &e) {
        refused = e.message();
    }
    // The server answered -ERR: it does not take this user name and password.
    if (refused)
        throw MailProtocolError(*refused, MailProtocolError::Cause::Credentials);
}

QCoro::Task<Stat> Pop3Client::stat()
{
    const QList<QByteArray> parts = (co_await command("STAT", 5s)).split(' ');
    Stat s;
    // "2 320" gives a count of 2 and a size of 320; a missing or unreadable number becomes 0.
    s.count = parts.value(0).toULongLong();
    s.size = parts.value(1).toULongLong();
    co_return s;
}

QCoro::Task<QByteArray> Pop3Client::retr(quint64 number)
{
    const MailSocket::Turn turn = co_await m_socket.takeTurn();
    // The status line and the whole message share these 60 seconds.
    const Clock::time_point deadline = Clock::now() + 60s;
    co_await m_socket.write("RETR " + QByteArray::number(number) + "\r\n", Clock::now() + 2s);
    const QByteArray answer = co_await readLine(deadline);
    if (!answer.startsWith("+OK"))
        throw MailProtocolError(QStringLiteral("%1 refused RETR: %2").arg(host(), QString::fromUtf8(answer.mid(4).trimmed())));
    co_return co_await readMultiLine(deadline);
}

QCoro::Task<QList<Retrieved>> Pop3Client::retrMany(QList<quint64> numbers)
{
    const MailSocket::Turn turn = co_await m_socket.takeTurn();
    if (!isConnected())
        throw MailProtocolError(QStringLiteral("Not connected"));
    // All requests go out in one write, saving a round trip per message; the server answers in the
    // same order, so entry i of the result belongs to numbers[i].
    QByteArray commands;
    for (const quint64 n : numbers)
        commands += "RETR " + QByteArray::number(n) + "\r\n";
    co_await m_socket.write(commands, Clock::now() + 5s);
    QList<Retrieved> out;
    out.reserve(numbers.size());
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        // Counted anew for each message, so a long batch is not cut off by its total time.
        const Clock::time_point deadline = Clock::now() + 60s;
        const QByteArray answer = co_await readLine(deadline);
        Retrieved r;
        // A body follows only +OK. Reading one after -ERR would swallow the next message's answer;
        // a refusal is noted in its entry and the batch goes on.
        if (answer.startsWith("+OK"))
            r.bytes = co_await readMultiLine(deadline);
        else if (answer.startsWith("-ERR"))
            r.failure = QStringLiteral("%1 refused RETR: %2").arg(host(), QString::fromUtf8(answer.mid(4).trimmed()));
        else
            m_socket.fail(QStringLiteral("Malformed response from %1: %2")
                              .arg(host(), QString::fromUtf8(answer.trimmed().left(200))));
        out.append(std::move(r));
    }
    co_return out;
}

QCoro::Task<void> Pop3Client::dele(quint64 number)
{
    co_await command("DELE " + QByteArray::number(number), 5s);
}

QCoro::Task<void> Pop3Client::quit()
{
    try {
        // The server removes messages marked by dele() only on QUIT, so it is sent before the
        // socket is dropped. A protocol error is ignored, as the connection ends either way.
        co_await command("QUIT", 5s);
    } catch (const MailProtocolError &) {
    }
    m_socket.abort();
}

} // namespace korvane::pop3
