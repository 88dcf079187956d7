/*
 * Tests how mail settings are found for an address, without touching a real network. A route
 * function sends each host and port that discovery asks for to a local port: the HTTP page server,
 * a bare listener, or a closed port when no route is set. The resolver is a table as well. A test
 * therefore describes its world by filling routes, pages and records, runs discover(), and checks
 * which source supplied the settings.
 */
#include "common/dovecot_server.h"
#include "common/http_test_server.h"
#include "common/test_support.h"
#include "mail/auto_discovery.h"
#include "mail/mail_service.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace korvane;
using namespace korvane::test;

namespace {

// Only the incoming server varies. The outgoing one is fixed, so every document made here names
// both.
QByteArray autoconfig(const QByteArray &host, int port, const QByteArray &type = "imap",
                      const QByteArray &socketType = "SSL")
{
    return "<?xml version=\"1.0\"?>\n<clientConfig version=\"1.1\"><emailProvider id=\"x\"><domain>example.org</domain>"
           "<incomingServer type=\"" + type + "\"><hostname>" + host + "</hostname><port>" + QByteArray::number(port)
        + "</port><socketType>" + socketType + "</socketType><username>%EMAILADDRESS%</username></incomingServer>"
          "<outgoingServer type=\"smtp\"><hostname>smtp.x</hostname><port>465</port></outgoingServer>"
          "</emailProvider></clientConfig>\n";
}

// Answers GET requests from a table of paths; everything else is 404.
struct Pages {
    QHash<QByteArray, QByteArray> pages; // path with query -> body
    QList<QByteArray> requested;
    // Declared after the two members its handler uses, so it is destroyed before them. For "GET
    // /a?b=c HTTP/1.1" the target is "/a?b=c", which must equal a key exactly, query and escapes
    // included.
    HttpTestServer server{[this](const QByteArray &request) {
        const QByteArray target = request.split(' ').value(1);
        requested << target;
        if (!pages.contains(target))
            return std::pair<int, QByteArray>{404, "not found"};
        return std::pair<int, QByteArray>{200, pages.value(target)};
    }};
    quint16 port() const { return server.port(); }
};

class FakeResolver : public MxResolver {
public:
    QHash<QString, QStringList> records;
    QCoro::Task<QStringList> lookupMx(QString domain) override
    {
        // The function is a coroutine because of co_return, so the exception is stored in the task
        // and comes out when the caller awaits it. A test that sets no records thus has no mail
        // exchanger.
        if (!records.contains(domain))
            throw Error("NXDOMAIN");
        co_return records.value(domain);
    }
};

// Holds a port open but neither reads nor writes. A TCP connection to it succeeds, while a TLS
// handshake gets no answer.
class Listener {
public:
    Listener() { m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

} // namespace

class TestAutoDiscovery : public QObject {
    Q_OBJECT

    std::unique_ptr<Pages> m_http;
    std::shared_ptr<FakeResolver> m_resolver;
    // Maps the host and port that discovery wants to the loopback port that is really contacted.
    QHash<QPair<QString, quint16>, quint16> m_routes;
    quint16 m_closed = 0;

    DiscoveryOptions options()
    {
        DiscoveryOptions o;
        o.providerDatabase = QStringLiteral("https://providers.test/v1.1/{domain}");
        o.resolver = m_resolver;
        o.probeTimeout = std::chrono::seconds(2);
        // Looks in m_routes at the time of the call, so routes added after options() still count.
        // Unknown pairs go to m_closed, which keeps a missing route from reaching a real host.
        o.route = [this](const QString &host, quint16 port) {
            return std::pair{QStringLiteral("127.0.0.1"), m_routes.value({host, port}, m_closed)};
        };
        return o;
    }
    void serve(const QString &host, quint16 port, const QByteArray &path, const QByteArray &body)
    {
        // Both entries are needed: without the route the request goes to the closed port, and
        // without the page the server answers 404.
        m_routes.insert({host, port}, m_http->port());
        m_http->pages.insert(path, body);
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each test. The new page server gets its own port, so routes left from the
        // previous test would point to one that is gone and are cleared.
        m_http = std::make_unique<Pages>();
        m_resolver = std::make_shared<FakeResolver>();
        m_routes.clear();
        m_closed = freePort();
    }

    void parsesTheFirstIncomingServer()
    {
        // The exchange entry is passed over, and pop.a wins over the later imap.a because document
        // order decides, not the protocol. The second provider is not reached. A page of another
        // kind and a document cut off in the middle both give no settings.
        const QByteArray two = "<clientConfig><emailProvider id=\"a\">"
                               "<incomingServer type=\"exchange\"><hostname>ews</hostname><port>443</port></incomingServer>"
                               "<incomingServer type=\"pop3\"><hostname>pop.a</hostname><port>110</port><socketType>STARTTLS</socketType></incomingServer>"
                               "<incomingServer type=\"imap\"><hostname>imap.a</hostname><port>993</port><socketType>SSL</socketType></incomingServer>"
                               "</emailProvider><emailProvider id=\"b\"><incomingServer type=\"imap\"><hostname>imap.b</hostname>"
                               "<port>993</port></incomingServer></emailProvider></clientConfig>";
        const auto settings = AutoDiscovery::parseAutoconfig(two);
        QVERIFY(settings);
        QCOMPARE(settings->incoming.host, QStringLiteral("pop.a"));
        QCOMPARE(settings->incoming.port, 110);
        QVERIFY(!settings->incoming.imap);
        QCOMPARE(settings->incoming.security, SocketSecurity::StartTls);
        QVERIFY(!AutoDiscovery::parseAutoconfig("<html>nothing</html>"));
        QVERIFY(!AutoDiscovery::parseAutoconfig("<clientConfig><emailProvider><incomingServer"));
    }

    void mailExchangerDomain()
    {
        // The host label and the trailing dot are dropped: "a.b.c.d." becomes "b.c.d".
        QCOMPARE(AutoDiscovery::mxDomain("a.b.c.d."), QStringLiteral("b.c.d"));
        QCOMPARE(AutoDiscovery::mxDomain("mx01.mail.example.net"), QStringLiteral("mail.example.net"));
    }

    void domainDocumentOverHttpAfterHttps()
    {
        // Only port 80 is routed, so the HTTPS attempt meets the closed port and discovery has to
        // go on to HTTP. The plus sign must travel as %2B, since a bare one in a query can be read
        // as a space; an address escaped otherwise would miss the page and get 404.
        serve("autoconfig.example.org", 80, "/mail/config-v1.1.xml?emailaddress=ann%2Bx%40example.org",
              autoconfig("imap.example.org", 993));
        const auto settings = awaitTask(AutoDiscovery(options()).discover("ann+x@example.org"));
        QVERIFY2(settings, m_http->requested.join(" | "));
        QCOMPARE(settings->incoming.host, QStringLiteral("imap.example.org"));
        QCOMPARE(settings->incoming.security, SocketSecurity::Tls);
    }

    void mailExchangerDocument()
    {
        m_resolver->records.insert("example.org", {"mx1.hoster.example.net."});
        serve("autoconfig.example.org", 80, "/mail/config-v1.1.xml?emailaddress=ann%40example.org", "not xml");
        serve("autoconfig.hoster.example.net", 80, "/mail/config-v1.1.xml?emailaddress=ann%40example.org",
              autoconfig("imap.hoster.example.net", 143, "imap", "STARTTLS"));
        const auto settings = awaitTask(AutoDiscovery(options()).discover("ann@example.org"));
        QVERIFY(settings);
        QCOMPARE(settings->incoming.host, QStringLiteral("imap.hoster.example.net"));
        QCOMPARE(settings->incoming.security, SocketSecurity::StartTls);
    }

    void providerDatabase()
    {
        // The database is HTTPS; routed to plain HTTP it fails, so it is checked over a loopback route of its own.
        m_routes.insert({"providers.test", 443}, m_http->port());
        m_http->pages.insert("/v1.1/example.org", autoconfig("pop.example.org", 995, "pop3"));
        DiscoveryOptions o = options();
        o.providerDatabase = QStringLiteral("http://providers.test/v1.1/{domain}");
        // Added after options() was called, which works because the route function reads the table
        // on each call. The {domain} part of the address becomes example.org and so matches the
        // page above.
        m_routes.insert({"providers.test", 80}, m_http->port());
        const auto settings = awaitTask(AutoDiscovery(o).discover("ann@example.org"));
        QVERIFY(settings);
        QCOMPARE(settings->incoming.host, QStringLiteral("pop.example.org"));
        QVERIFY(!settings->incoming.imap);
    }

    void probesPreferImapThenTls()
    {
        // No page and no route for port 993 exist, so the open port 143 is the IMAP server that
        // can be found, and it is reported with STARTTLS. The listener on 587 is needed too, as
        // the next test shows by leaving it out.
        Listener imapPlain, popTls, submission;
        m_routes.insert({"imap.example.org", 143}, imapPlain.port());
        m_routes.insert({"pop.example.org", 995}, popTls.port()); // plain listener: the TLS handshake fails
        m_routes.insert({"smtp.example.org", 587}, submission.port());
        const auto settings = awaitTask(AutoDiscovery(options()).discover("ann@example.org"));
        QVERIFY2(settings, m_http->requested.join(" | "));
        QCOMPARE(settings->incoming.host, QStringLiteral("imap.example.org"));
        QCOMPARE(settings->incoming.port, 143);
        QCOMPARE(settings->incoming.security, SocketSecurity::StartTls);
    }

    void probesNeedAnOutgoingServer()
    {
        Listener imapPlain;
        m_routes.insert({"imap.example.org", 143}, imapPlain.port());
        QVERIFY(!awaitTask(AutoDiscovery(options()).discover("ann@example.org")));
    }

    void serviceLogsAndGivesNone()
    {
        MailServiceOptions o;
        o.discovery = options();
        MailService service(o);
        // Has to be set up before the call that logs. It also makes the test fail if the warning
        // does not come, so it checks that the service turns the error into a log line and an
        // empty result.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Auto-discovery failed for no-address: "));
        QVERIFY(!awaitTask(service.discover("no-address")));
        QVERIFY(!awaitTask(service.discover("ann@example.org")));
    }
};

QTEST_GUILESS_MAIN(TestAutoDiscovery)
#include "tst_auto_discovery.moc"
