/*
 * Plays a fixed list of steps to one client over a loopback socket. A new connection and each
 * arrival of data both lead into advance(), which runs steps until one has to wait, so the script
 * moves only while the event loop runs. Expect steps take lines from the buffer and remember their
 * tags, which later Send steps put into their replies.
 */
#include "scripted_server.h"

#include <QRegularExpression>

namespace korvane::test {

ScriptedServer::ScriptedServer(QList<Step> steps) : m_steps(std::move(steps))
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One client per script: later connections are left pending.
        if (m_socket)
            return;
        m_socket.reset(m_server.nextPendingConnection());
        connect(m_socket.get(), &QIODevice::readyRead, this, [this] {
            m_buffer += m_socket->readAll();
            advance();
        });
        advance();
    });
}

void ScriptedServer::advance()
{
    // An Expect without a whole line in the buffer returns with m_step unchanged, so the next
    // readyRead tries it again.
    while (m_step < m_steps.size()) {
        const Step &step = m_steps[m_step];
        switch (step.kind) {
        case Step::Send: {
            QByteArray data = step.data;
            data.replace("$prevtag", m_previousTag);
            data.replace("$tag", m_tag);
            m_socket->write(data);
            m_socket->flush();
            break;
        }
        case Step::Expect: {
            const qsizetype lf = m_buffer.indexOf('\n');
            if (lf < 0)
                return;
            const QByteArray line = m_buffer.left(lf + 1);
            m_buffer.remove(0, lf + 1);
            m_received.append(line);
            // Literal data and continuation replies carry no tag of their own.
            static const QRegularExpression tagged(QStringLiteral("^(K\\d+) "));
            if (const auto match = tagged.match(QString::fromLatin1(line)); match.hasMatch()) {
                m_previousTag = m_tag;
                m_tag = match.captured(1).toLatin1();
            }
            // The first mismatch is kept and the script plays on, so a test must check failure()
            // itself.
            if (!line.contains(step.data) && m_failure.isEmpty())
                m_failure = "expected \"" + step.data + "\" but got \"" + line.trimmed() + '"';
            break;
        }
        case Step::Close:
            m_socket->flush();
            m_socket->disconnectFromHost();
            break;
        case Step::Hang:
            // Reads on, never answers.
            m_received.append(m_buffer);
            m_buffer.clear();
            return;
        }
        ++m_step;
    }
}

} // namespace korvane::test
