#pragma once

#include "async/error.h"
#include "imap_response.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QSslCertificate>
#include <QSslSocket>

#include <QTimer>

#include <chrono>
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace korvane::imap {

using namespace std::chrono_literals;

// The server answered NO or BAD, or the connection failed, timed out or
// sent something that is not IMAP.
class ImapError : public Error {
public:
    using Error::Error;
};

struct Timeouts {
    std::chrono::milliseconds answer = 5s;
    std::chrono::milliseconds write = 2s;
};

struct ClientOptions {
    // Certificate authorities trusted in addition to the system's (tests use their own CA).
    QList<QSslCertificate> caCertificates;
    // Receives every line sent and received, with secrets blanked out.
    std::function<void(const QByteArray &line, bool outgoing)> trace;
    std::chrono::milliseconds connectTimeout = 20s;
};

struct Address {
    QByteArray name;    // raw, possibly RFC 2047 encoded
    QByteArray mailbox;
    QByteArray host;
};

struct Envelope {
    QByteArray date;
    QByteArray subject;
    QList<Address> from, sender, replyTo, to, cc, bcc;
    QByteArray inReplyTo;
    QByteArray messageId;
};

struct FetchedMessage {
    quint64 sequenceNumber = 0;
    std::optional<quint64> uid;
    QList<QByteArray> flags;
    std::optional<qint64> size;
    std::optional<Envelope> envelope;
    std::optional<QByteArray> body; // BODY[] when fetched
};

struct ListEntry {
    QList<QByteArray> attributes;
    QByteArray delimiter; // empty when NIL
    QByteArray encodedName;
};

struct SelectInfo {
    quint64 exists = 0;
    quint64 uidValidity = 0;
    quint64 uidNext = 0;
    quint64 highestModSeq = 0;
};

struct CommandResult {
    Response tagged;
    QList<Response> untagged;
};

// One piece of a command: plain text, or a string argument that goes as a
// literal because it cannot be quoted.
struct Part {
    QByteArray bytes;
    bool literal = false;
};

// An IMAP4rev1 client on one socket: one command at a time (later requests
// wait their turn), per-command time limits, TLS verified by Qt with the
// system's trust plus the configured authorities.
class ImapClient : public QObject {
    Q_OBJECT

public:
    explicit ImapClient(ClientOptions options = {}, QObject *parent = nullptr);
    ~ImapClient() override;

    // Connects (TLS from the start when tls) and reads the greeting.
    QCoro::Task<void> connectToServer(QString host, quint16 port, bool tls);
    QCoro::Task<void> startTls();
    QCoro::Task<void> login(QString user, QString password);
    QCoro::Task<void> authenticateXOAuth2(QString user, QString accessToken);
    QCoro::Task<void> refreshCapabilities();
    QCoro::Task<void> logout();

    QCoro::Task<QList<ListEntry>> list();
    QCoro::Task<SelectInfo> select(QByteArray encodedMailbox);
    // SEARCH or UID SEARCH with the given criteria; ids in the server's order.
    QCoro::Task<QList<quint64>> search(QByteArray criteria, bool byUid, std::chrono::milliseconds timeout = 60s);
    QCoro::Task<QList<FetchedMessage>> fetch(QByteArray idSet, bool byUid, QByteArray items,
                                             std::chrono::milliseconds timeout);
    // Runs one command and fails unless the server answers OK.
    QCoro::Task<CommandResult> execute(QList<Part> command, Timeouts timeouts = {});

    void abort();
    bool isConnected() const;
    bool isEncrypted() const;
    bool hasCapability(const QByteArray &name) const { return m_capabilities.contains(name.toUpper()); }
    QSet<QByteArray> capabilities() const { return m_capabilities; }
    QString host() const { return m_host; }

    // Argument helpers: a quoted string, or a literal part for 8-bit or control characters.
    static Part argument(const QByteArray &value);
    static QByteArray quoted(const QByteArray &value);

private:
    // Suspends until something happens on the socket (data, written bytes,
    // state, error) or the time is up; the caller re-checks its condition.
    struct ActivityAwaiter {
        ImapClient *client;
        std::chrono::milliseconds timeout;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };
    // Commands take turns in the order they were requested.
    struct TurnAwaiter {
        ImapClient *client;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> handle) { client->m_turns.push_back(handle); }
        void await_resume() const noexcept {}
    };
    void onActivity();
    void releaseTurn();
    void resumeLater(std::coroutine_handle<> handle);

    QCoro::Task<Response> nextResponse(std::chrono::steady_clock::time_point deadline);
    QCoro::Task<void> waitWritten(std::chrono::steady_clock::time_point deadline);
    QCoro::Task<void> waitForActivity(std::chrono::steady_clock::time_point deadline, const char *waitingFor);
    QCoro::Task<CommandResult> run(QList<Part> command, Timeouts timeouts, bool sensitive,
                                   std::function<QByteArray(const Response &)> continuation = {});
    void takeCapabilities(const Response &r);
    void trace(const QByteArray &line, bool outgoing) const;
    [[noreturn]] void failConnection(const QString &why);

    ClientOptions m_options;
    std::unique_ptr<QSslSocket> m_socket;
    ResponseFramer m_framer;
    QSet<QByteArray> m_capabilities;
    QString m_host;
    QStringList m_sslErrors;
    int m_nextTag = 0;
    bool m_busy = false;
    std::deque<std::coroutine_handle<>> m_turns;
    std::coroutine_handle<> m_activityWaiter;
    QTimer m_activityTimer;
};

} // namespace korvane::imap
