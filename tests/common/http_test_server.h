#pragma once

#include <QObject>
#include <QTcpServer>

#include <functional>
#include <utility>

namespace korvane::test {

// A loopback HTTP/1.1 server for one-shot requests: the handler gets the raw
// request and returns a status and a body; every connection is closed after
// its answer.
class HttpTestServer : public QObject {
public:
    using Handler = std::function<std::pair<int, QByteArray>(const QByteArray &request)>;

    explicit HttpTestServer(Handler handler);
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    Handler m_handler;
};

} // namespace korvane::test
