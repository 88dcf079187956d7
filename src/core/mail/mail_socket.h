#pragma once

#include "async/error.h"

#include <QCoroTask>
#include <QObject>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <deque>
#include <memory>

namespace korvane {

// The server refused, the connection failed or timed out, or the server
// spoke something that is not the protocol.
class MailProtocolError : public Error {
public:
    // Why a connection or sign-in failed, in the terms the user is told.
    enum class Cause { Other, Credentials, Unreachable, NoTls, Certificate, CertificateChanged, TimedOut };

    explicit MailProtocolError(QString message, Cause cause = Cause::Other, QSslCertificate certificate = QSslCertificate())
        : Error(std::move(message)), m_cause(cause), m_certificate(std::move(certificate))
    {
    }
    Cause cause() const { return m_cause; }
    // The server's certificate was refused: one the user may choose to trust.
    static bool refusesCertificate(Cause cause) { return cause == Cause::Certificate || cause == Cause::CertificateChanged; }
    // The certificate the server showed, when it was not trusted (or not the trusted one).
    const QSslCertificate &certificate() const { return m_certificate; }

private:
    Cause m_cause;
    QSslCertificate m_certificate;
};

// The server answered a command with NO, BAD or -ERR: the connection itself is fine.
class ServerRefusal : public MailProtocolError {
public:
    using MailProtocolError::MailProtocolError;
};

// One certificate the user trusted for one server after seeing its
// fingerprint; kept in the account as "host:port sha256-hex".
struct CertificatePin {
    QString host;
    quint16 port = 0;
    QByteArray sha256; // the raw digest of the DER certificate

    bool isNull() const { return sha256.isEmpty(); }
    bool appliesTo(const QString &otherHost, int otherPort) const;
    QString toString() const;
    // A null pin for text that is not one.
    static CertificatePin parse(const QString &text);
    static CertificatePin of(const QString &host, int port, const QSslCertificate &certificate);
};

// The socket under one IMAP or POP3 connection: TLS verified by Qt against
// the system's trust plus the given authorities (or one certificate the user
// pinned), awaitable activity with deadlines, and turns so that one command
// runs at a time.
class MailSocket : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    explicit MailSocket(QList<QSslCertificate> extraAuthorities, QByteArray pinnedSha256 = {},
                        QObject *parent = nullptr);
    ~MailSocket() override;

    // Connects (TLS from the start when tls) within the deadline.
    QCoro::Task<void> open(QString host, quint16 port, bool tls, Clock::time_point deadline);
    QCoro::Task<void> startTls(Clock::time_point deadline);
    QCoro::Task<void> write(QByteArray bytes, Clock::time_point deadline);
    // Returns when bytes may be available, or throws on timeout or a closed connection.
    QCoro::Task<void> waitForData(Clock::time_point deadline, const char *waitingFor);
    QByteArray readAvailable();
    // Appends what has arrived to buffer: one copy, no buffer in between.
    void readAvailableInto(QByteArray &buffer);

    void abort();
    // Bytes that arrived and were not read yet.
    qint64 bytesAvailable() const;
    bool isConnected() const;
    bool isEncrypted() const;
    QString host() const { return m_host; }
    // Why the connection or its TLS handshake failed.
    MailProtocolError::Cause tlsFailureCause() const;
    [[noreturn]] void fail(const QString &why, MailProtocolError::Cause cause = MailProtocolError::Cause::Other);
    // Fails the connection because bytes came after the answer to STARTTLS
    // or STLS and before the handshake.
    [[noreturn]] void failInjected();

    // One command at a time: the guard passes the turn on when it goes.
    class Turn {
    public:
        explicit Turn(MailSocket *socket) : m_socket(socket) {}
        Turn(Turn &&other) noexcept : m_socket(std::exchange(other.m_socket, nullptr)) {}
        Turn(const Turn &) = delete;
        // The socket is gone: there is no turn left to pass on.
        void forget() { m_socket = nullptr; }
        ~Turn()
        {
            if (m_socket)
                m_socket->releaseTurn();
        }

    private:
        MailSocket *m_socket;
    };
    QCoro::Task<Turn> takeTurn();

private:
    struct ActivityAwaiter {
        MailSocket *socket;
        std::chrono::milliseconds timeout;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };
    struct TurnAwaiter {
        MailSocket *socket;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> handle) { socket->m_turns.push_back(handle); }
        void await_resume() const noexcept {}
    };
    QCoro::Task<void> waitForActivity(Clock::time_point deadline, const char *waitingFor);
    void onActivity();
    void releaseTurn();
    void resumeLater(std::coroutine_handle<> handle);
    QString tlsFailure() const;

    QList<QSslCertificate> m_authorities;
    QByteArray m_pinnedSha256;
    bool m_pinMismatch = false;
    std::unique_ptr<QSslSocket> m_socket;
    QString m_host;
    QStringList m_sslErrors;
    QSslCertificate m_peerCertificate;
    bool m_busy = false;
    std::deque<std::coroutine_handle<>> m_turns;
    std::coroutine_handle<> m_activityWaiter;
    QTimer m_activityTimer;
};

} // namespace korvane
