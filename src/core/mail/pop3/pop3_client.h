#pragma once

#include "mail/mail_socket.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>

#include <chrono>

namespace korvane::pop3 {

using namespace std::chrono_literals;

struct ClientOptions {
    QList<QSslCertificate> caCertificates;
    // SHA-256 of the one certificate the user trusted for this server, if any.
    QByteArray pinnedCertificate;
    std::chrono::milliseconds connectTimeout = 20s;
};

struct Stat {
    quint64 count = 0;
    quint64 size = 0;
};

// One message of a pipelined RETR: its text, or the server's refusal.
struct Retrieved {
    QByteArray bytes;
    QString failure; // null when retrieved
};

// A POP3 client (RFC 1939, RFC 2449 CAPA, RFC 2595 STLS) on one socket.
class Pop3Client : public QObject {
    Q_OBJECT

public:
    explicit Pop3Client(ClientOptions options = {}, QObject *parent = nullptr);

    QCoro::Task<void> connectToServer(QString host, quint16 port, bool tls);
    // The server's capabilities; empty when it does not know CAPA.
    QCoro::Task<QSet<QByteArray>> capa();
    QCoro::Task<void> stls();
    QCoro::Task<void> login(QString user, QString password);
    QCoro::Task<Stat> stat();
    // The message with dot-stuffing undone.
    QCoro::Task<QByteArray> retr(quint64 number);
    // Every RETR sent at once (for a server that announces PIPELINING), the
    // answers read in order. A refusal fails only its message.
    QCoro::Task<QList<Retrieved>> retrMany(QList<quint64> numbers);
    QCoro::Task<void> dele(quint64 number);
    QCoro::Task<void> quit();

    void abort() { m_socket.abort(); }
    bool isConnected() const { return m_socket.isConnected(); }
    bool isEncrypted() const { return m_socket.isEncrypted(); }
    QString host() const { return m_socket.host(); }

private:
    using Clock = MailSocket::Clock;
    // Sends one command and returns the text after "+OK"; "-ERR" fails.
    QCoro::Task<QByteArray> command(QByteArray line, std::chrono::milliseconds timeout, bool sensitive = false);
    QCoro::Task<QByteArray> readLine(Clock::time_point deadline);
    // The lines of a multi-line answer up to the terminating ".", unstuffed.
    QCoro::Task<QByteArray> readMultiLine(Clock::time_point deadline);

    ClientOptions m_options;
    MailSocket m_socket;
    QByteArray m_buffer;
    qsizetype m_offset = 0; // where the unread part of m_buffer starts
};

} // namespace korvane::pop3
