/*
 * Runs one connection to a mail server over a QSslSocket, with coroutines in place of blocking
 * calls, and reads, writes and compares the certificate pins that go with it. The waits for the
 * network end in waitForActivity, which parks the coroutine in a single slot; socket signals, the
 * timer and abort all lead to onActivity, which empties the slot and queues the resumption. Being
 * woken says only that something happened, so open, startTls and write check their condition again
 * in a loop. Since there is one slot, commands queue through takeTurn and releaseTurn. open comes
 * first: it creates the socket and installs the certificate handler that startTls relies on too.
 */
#include "mail_socket.h"

#include <QSslConfiguration>

namespace korvane {

namespace {
// Never negative. The cast drops fractions, so 0.7 ms left counts as 0, which waitForActivity
// treats as timed out.
std::chrono::milliseconds remaining(MailSocket::Clock::time_point deadline)
{
    return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(
                                                      deadline - MailSocket::Clock::now()));
}
} // namespace

// A null pin applies to nothing. Only the other host is trimmed here, since of() trims the host it
// stores.
bool CertificatePin::appliesTo(const QString &otherHost, int otherPort) const
{
    return !isNull() && port == otherPort && host.compare(otherHost.trimmed(), Qt::CaseInsensitive) == 0;
}

QString CertificatePin::toString() const
{
    if (isNull())
        return {};
    return QStringLiteral("%1:%2 %3").arg(host).arg(port).arg(QString::fromLatin1(sha256.toHex()));
}

CertificatePin CertificatePin::parse(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return {};
    // The last colon separates the port, so an IPv6 host keeps its own: "::1:993" gives host "::1"
    // and port 993. A colon at position 0 would mean an empty host and is refused through portOk.
    const qsizetype colon = parts[0].lastIndexOf(QLatin1Char(':'));
    bool portOk = false;
    const uint port = colon > 0 ? parts[0].mid(colon + 1).toUInt(&portOk) : 0;
    const QByteArray digest = QByteArray::fromHex(parts[1].toLatin1());
    // fromHex skips characters that are not hex digits, so the digest is written out again and
    // compared: stray characters in the text make the pin null instead of being dropped silently.
    // Upper-case digits are accepted.
    if (!portOk || port == 0 || port > 65535 || digest.size() != 32 || digest.toHex() != parts[1].toLower().toLatin1())
        return {};
    return {parts[0].left(colon), quint16(port), digest};
}

CertificatePin CertificatePin::of(const QString &host, int port, const QSslCertificate &certificate)
{
    if (certificate.isNull() || port <= 0 || port > 65535 || host.trimmed().isEmpty())
        return {};
    return {host.trimmed(), quint16(port), certificate.digest(QCryptographicHash::Sha256)};
}

MailSocket::MailSocket(QList<QSslCertificate> extraAuthorities, QByteArray pinnedSha256, QObject *parent)
    : QObject(parent), m_authorities(std::move(extraAuthorities)), m_pinnedSha256(std::move(pinnedSha256))
{
    m_activityTimer.setSingleShot(true);
    connect(&m_activityTimer, &QTimer::timeout, this, &MailSocket::onActivity);
}

MailSocket::~MailSocket()
{
    if (m_socket) {
        // Aborting changes the socket's state; disconnecting first keeps that signal from reaching
        // onActivity during destruction.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

// The timer wakes the coroutine through the same path as a socket signal, so a timeout is not
// reported here: the caller's next waitForActivity finds no time left and throws.
void MailSocket::ActivityAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    socket->m_activityWaiter = handle;
    socket->m_activityTimer.start(timeout);
}

// A free turn is taken at once, without suspending.
bool MailSocket::TurnAwaiter::await_ready() const noexcept
{
    if (socket->m_busy)
        return false;
    socket->m_busy = true;
    return true;
}

// Resumed from the event loop, never from inside the socket's own signal, so
// the coroutine may freely read, write or close the socket.
void MailSocket::resumeLater(std::coroutine_handle<> handle)
{
    // With this object as the context, Qt drops the queued call if the object is destroyed first,
    // and the handle is then not resumed.
    QMetaObject::invokeMethod(this, [handle] { handle.resume(); }, Qt::QueuedConnection);
}

void MailSocket::onActivity()
{
    if (!m_activityWaiter)
        return;
    m_activityTimer.stop();
    // The slot is emptied before the resumption runs, so a burst of signals queues the handle
    // once; resuming it twice would be undefined behaviour.
    resumeLater(std::exchange(m_activityWaiter, {}));
}

void MailSocket::releaseTurn()
{
    if (m_turns.empty()) {
        m_busy = false;
        return;
    }
    // The turn passes straight to the next waiting command.
    const auto next = m_turns.front();
    // m_busy stays true during the handover, so a command arriving before the queued resumption
    // runs cannot slip in ahead.
    m_turns.pop_front();
    resumeLater(next);
}

QCoro::Task<MailSocket::Turn> MailSocket::takeTurn()
{
    co_await TurnAwaiter{this};
    co_return Turn(this);
}

void MailSocket::abort()
{
    if (m_socket)
        m_socket->abort();
    // Wakes the waiter even when the abort emitted no signal. If one did, the slot is already
    // empty and this does nothing.
    onActivity();
}

bool MailSocket::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

qint64 MailSocket::bytesAvailable() const
{
    return m_socket ? m_socket->bytesAvailable() : 0;
}

bool MailSocket::isEncrypted() const
{
    return m_socket && m_socket->isEncrypted();
}

void MailSocket::failInjected()
{
    fail(QStringLiteral("%1 sent data before the TLS handshake began; the connection was closed, as an attacker on "
                        "the network may have inserted it")
             .arg(m_host));
}

// Always throws, after dropping the connection. The peer certificate goes along only for causes
// that concern a refused certificate.
void MailSocket::fail(const QString &why, MailProtocolError::Cause cause)
{
    const QSslCertificate certificate =
        MailProtocolError::refusesCertificate(cause) ? m_peerCertificate : QSslCertificate();
    if (m_socket)
        m_socket->abort();
    throw MailProtocolError(why, cause, certificate);
}

// The order matters: a pin mismatch also fills m_sslErrors, and a refused certificate can also
// surface as a failed handshake, which the switch would report as NoTls.
MailProtocolError::Cause MailSocket::tlsFailureCause() const
{
    using Cause = MailProtocolError::Cause;
    if (m_pinMismatch)
        return Cause::CertificateChanged;
    if (!m_sslErrors.isEmpty())
        return Cause::Certificate;
    if (!m_socket)
        return Cause::Other;
    switch (m_socket->error()) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::TemporaryError:
        return Cause::Unreachable;
    case QAbstractSocket::SocketTimeoutError:
        return Cause::TimedOut;
    // A server that does not speak TLS on the port answers the handshake with
    // plain text or hangs up.
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::RemoteHostClosedError:
        return Cause::NoTls;
    default:
        return Cause::Other;
    }
}

QString MailSocket::tlsFailure() const
{
    if (m_pinMismatch)
        return QStringLiteral("the certificate is not the one trusted for this server (%1)")
            .arg(m_sslErrors.join(QStringLiteral("; ")));
    if (!m_sslErrors.isEmpty())
        return QStringLiteral("certificate not accepted: %1").arg(m_sslErrors.join(QStringLiteral("; ")));
    return m_socket ? m_socket->errorString() : QString();
}

// The deadline is a fixed point in time, so a server that trickles data cannot extend it: with 30
// s allowed and activity after 10 s, the next wait lasts at most 20 s.
QCoro::Task<void> MailSocket::waitForActivity(Clock::time_point deadline, const char *waitingFor)
{
    const auto left = remaining(deadline);
    if (left.count() == 0)
        fail(QStringLiteral("Timed out waiting for %1 from %2").arg(QLatin1String(waitingFor), m_host),
             MailProtocolError::Cause::TimedOut);
    co_await ActivityAwaiter{this, left};
}

QCoro::Task<void> MailSocket::open(QString host, quint16 port, bool tls, Clock::time_point deadline)
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    m_host = host;
    m_sslErrors.clear();
    m_pinMismatch = false;
    m_peerCertificate.clear();
    m_socket = std::make_unique<QSslSocket>();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    if (!m_authorities.isEmpty())
        config.addCaCertificates(m_authorities);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket->setSslConfiguration(config);
    QSslSocket *socket = m_socket.get();
    connect(socket, &QIODevice::readyRead, this, &MailSocket::onActivity);
    connect(socket, &QIODevice::bytesWritten, this, &MailSocket::onActivity);
    connect(socket, &QSslSocket::encryptedBytesWritten, this, &MailSocket::onActivity);
    connect(socket, &QAbstractSocket::stateChanged, this, &MailSocket::onActivity);
    connect(socket, &QAbstractSocket::errorOccurred, this, &MailSocket::onActivity);
    connect(socket, &QSslSocket::encrypted, this, &MailSocket::onActivity);
    connect(socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
        if (!m_socket)
            return;
        m_peerCertificate = m_socket->peerCertificate();
        // Only the very certificate the user confirmed passes, for whatever
        // reason the system's trust refused it; anything else stays refused.
        if (!m_pinnedSha256.isEmpty()) {
            if (!m_peerCertificate.isNull() && m_peerCertificate.digest(QCryptographicHash::Sha256) == m_pinnedSha256) {
                m_socket->ignoreSslErrors(errors);
                return;
            }
            // Falls through to record the errors as well, because tlsFailure quotes them in the
            // mismatch message.
            m_pinMismatch = true;
        }
        for (const QSslError &e : errors)
            m_sslErrors << e.errorString();
    });
    if (tls)
        socket->connectToHostEncrypted(host, port);
    else
        socket->connectToHost(host, port);
    // With TLS the socket reaches ConnectedState before the handshake is done, so being connected
    // is not enough.
    while (!(socket->state() == QAbstractSocket::ConnectedState && (!tls || socket->isEncrypted()))) {
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            // A plain connection that closes says nothing about TLS.
            const auto cause = tlsFailureCause();
            fail(QStringLiteral("Cannot connect to %1:%2: %3").arg(host).arg(port).arg(tlsFailure()),
                 !tls && cause == MailProtocolError::Cause::NoTls ? MailProtocolError::Cause::Other : cause);
        }
        co_await waitForActivity(deadline, "the connection");
    }
}

QCoro::Task<void> MailSocket::startTls(Clock::time_point deadline)
{
    // Whatever arrived before the handshake was sent by someone on the path
    // as easily as by the server: it would be read later as if encrypted.
    if (bytesAvailable() > 0)
        failInjected();
    m_socket->startClientEncryption();
    while (!m_socket->isEncrypted()) {
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            fail(QStringLiteral("TLS with %1 failed: %2").arg(m_host, tlsFailure()), tlsFailureCause());
        co_await waitForActivity(deadline, "the TLS handshake");
    }
}

QCoro::Task<void> MailSocket::write(QByteArray bytes, Clock::time_point deadline)
{
    if (!isConnected())
        throw MailProtocolError(QStringLiteral("The connection to %1 was closed").arg(m_host));
    m_socket->write(bytes);
    // Under TLS, bytes leave the plain buffer for the encrypted one before they reach the network;
    // both must drain before the write counts as sent.
    while (m_socket->bytesToWrite() > 0 || (m_socket->isEncrypted() && m_socket->encryptedBytesToWrite() > 0)) {
        if (!isConnected())
            throw MailProtocolError(QStringLiteral("The connection to %1 was closed").arg(m_host));
        co_await waitForActivity(deadline, "the command to be sent to");
    }
}

QCoro::Task<void> MailSocket::waitForData(Clock::time_point deadline, const char *waitingFor)
{
    if (!m_socket)
        throw MailProtocolError(QStringLiteral("Not connected"));
    // Checked before the connection state, so that a last answer can still be read after the
    // server has hung up.
    if (m_socket->bytesAvailable() > 0)
        co_return;
    if (!isConnected())
        throw MailProtocolError(QStringLiteral("The connection to %1 was closed").arg(m_host));
    // Waits once, without a loop: it may return with nothing to read, and the caller has to check.
    co_await waitForActivity(deadline, waitingFor);
}

QByteArray MailSocket::readAvailable()
{
    return m_socket ? m_socket->readAll() : QByteArray();
}

void MailSocket::readAvailableInto(QByteArray &buffer)
{
    const qint64 available = m_socket ? m_socket->bytesAvailable() : 0;
    if (available <= 0)
        return;
    const qsizetype before = buffer.size();
    buffer.resize(before + qsizetype(available));
    const qint64 got = m_socket->read(buffer.data() + before, available);
    // read may deliver less than announced, or -1 on error. With 10 bytes in the buffer, 6
    // announced and 4 read, the size goes to 16 and back to 14; on error it returns to 10.
    buffer.truncate(before + qsizetype(std::max<qint64>(got, 0)));
}

} // namespace korvane
