#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace korvane::test {

// A loopback server that plays a script, for what a real server will not do:
// refusals, dropped connections, silence, garbage. "$tag" in a reply stands
// for the tag of the last line the client sent, "$prevtag" for the one before.
class ScriptedServer : public QObject {
    Q_OBJECT

public:
    struct Step {
        enum Kind { Send, Expect, Close, Hang } kind;
        QByteArray data;
    };
    static Step send(QByteArray data) { return {Step::Send, std::move(data)}; }
    // Waits for one line from the client that contains text (anything when empty).
    static Step expect(QByteArray text = {}) { return {Step::Expect, std::move(text)}; }
    static Step close() { return {Step::Close, {}}; }
    static Step hang() { return {Step::Hang, {}}; }

    explicit ScriptedServer(QList<Step> steps);
    quint16 port() const { return m_server.serverPort(); }
    // Everything the client sent, and whether each expectation was met.
    QList<QByteArray> received() const { return m_received; }
    QByteArray failure() const { return m_failure; }
    bool finished() const { return m_step >= m_steps.size(); }

private:
    void advance();

    QTcpServer m_server;
    std::unique_ptr<QTcpSocket> m_socket;
    QList<Step> m_steps;
    qsizetype m_step = 0;
    QByteArray m_buffer;
    QByteArray m_tag;
    QByteArray m_previousTag;
    QList<QByteArray> m_received;
    QByteArray m_failure;
};

} // namespace korvane::test
