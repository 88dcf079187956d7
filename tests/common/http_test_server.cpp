/*
 * Hands the bytes a connection has ready to the handler, frames the returned status and body as an
 * HTTP response, and closes the socket after writing it.
 */
#include "http_test_server.h"

#include <QTcpSocket>

namespace korvane::test {

HttpTestServer::HttpTestServer(Handler handler) : m_handler(std::move(handler))
{
    // Port 0 makes the system pick a free port, which port() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const auto [status, body] = m_handler(socket->readAll());
                socket->write("HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error")
                              + "\r\nContent-Length: " + QByteArray::number(body.size())
                              + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

} // namespace korvane::test
