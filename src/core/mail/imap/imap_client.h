#pragma once

#include "imap_response.h"
#include "mail/mail_socket.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslCertificate>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace korvane::imap {

using namespace std::chrono_literals;

using ImapError = MailProtocolError;
using ImapRefusal = ServerRefusal;

struct Timeouts {
    std::chrono::milliseconds answer = 5s;
    std::chrono::milliseconds write = 2s;
};

struct ClientOptions {
    // Certificate authorities trusted in addition to the system's (tests use their own CA).
    QList<QSslCertificate> caCertificates;
    // SHA-256 of the one certificate the user trusted for this server, if any.
    QByteArray pinnedCertificate;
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

class ImapClient;

// What a pipeline hands out: a message with its body, an untagged status
// that carries a response code (COPYUID of a MOVE), or the end of one of the
// commands sent.
struct PipelineEvent {
    enum class Kind { Message, Status, CommandDone };
    Kind kind = Kind::Message;
    FetchedMessage message;
    int command = 0;  // CommandDone: the number send() gave the command
    QString failure;  // CommandDone: null when the server answered OK
    // Status, CommandDone: the response code in brackets and its arguments.
    QByteArray code;
    QByteArray codeArguments;
};

// Several commands in flight on one connection, so that a distant server
// answers without waiting a round trip between them. Answers are handed out
// as they arrive and matched to their command by tag. Holds the connection's
// turn while it lives: no other command interleaves. Answers left unread
// would confuse the next command, so a pipeline destroyed with commands in
// flight drops the connection; drain() reads them away instead. Only commands
// whose meaning cannot depend on message sequence numbers shifting under them
// belong here (FETCH of a fixed set, UID commands).
class CommandPipeline {
public:
    ~CommandPipeline();
    CommandPipeline(const CommandPipeline &) = delete;
    CommandPipeline &operator=(const CommandPipeline &) = delete;

    int inFlight() const { return int(m_tags.size()); }
    // Sends one FETCH (or UID FETCH) without waiting for earlier ones; returns its number.
    QCoro::Task<int> send(QByteArray idSet, bool byUid, QByteArray items);
    // Any other command of one line, no literal.
    QCoro::Task<int> sendCommand(QByteArray command);
    // The next message, coded status or command end; waits at most idle for
    // each answer. Throws (and drops the connection) when the connection fails.
    QCoro::Task<PipelineEvent> next(std::chrono::milliseconds idle);
    // The next event among the answers already received, without waiting.
    std::optional<PipelineEvent> poll();
    // Reads every answer still due and drops it.
    QCoro::Task<void> drain(std::chrono::milliseconds idle);

private:
    friend class ImapClient;
    CommandPipeline(ImapClient *client, MailSocket::Turn turn);
    // The event a response makes, if any.
    std::optional<PipelineEvent> handle(Response r);

    QPointer<ImapClient> m_client;
    std::optional<MailSocket::Turn> m_turn;
    QHash<QByteArray, int> m_tags; // in flight
    int m_sent = 0;
};

// An IMAP4rev1 client on one socket: one command at a time (later requests
// wait their turn) unless a CommandPipeline holds it, per-command time limits,
// TLS verified by Qt with the system's trust plus the configured authorities.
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
    // Waits for the connection's turn and keeps it until the pipeline goes.
    QCoro::Task<std::unique_ptr<CommandPipeline>> openPipeline();

    void abort();
    bool isConnected() const;
    bool isEncrypted() const;
    bool hasCapability(const QByteArray &name) const { return m_capabilities.contains(name.toUpper()); }
    QSet<QByteArray> capabilities() const { return m_capabilities; }
    QString host() const { return m_socket.host(); }

    // Argument helpers: a quoted string, or a literal part for 8-bit or control characters.
    static Part argument(const QByteArray &value);
    static QByteArray quoted(const QByteArray &value);

private:
    friend class CommandPipeline;
    using Clock = MailSocket::Clock;
    QCoro::Task<Response> nextResponse(Clock::time_point deadline);
    // A complete response among the bytes received so far, without waiting.
    std::optional<Response> bufferedResponse();
    // onUntagged may take an untagged response (returning true), so that a
    // large answer is never held as a whole list of parsed responses.
    QCoro::Task<CommandResult> run(QList<Part> command, Timeouts timeouts, bool sensitive,
                                   std::function<QByteArray(const Response &)> continuation = {},
                                   std::function<bool(Response &)> onUntagged = {});
    void takeCapabilities(const Response &r);
    void trace(const QByteArray &line, bool outgoing) const;

    ClientOptions m_options;
    MailSocket m_socket;
    ResponseFramer m_framer;
    QSet<QByteArray> m_capabilities;
    int m_nextTag = 0;
};

} // namespace korvane::imap
