/*
 * Runs the update service against small loopback HTTP servers and checks what it announces, what
 * it logs and how long it waits. A typical case starts a server, builds a service from that
 * server's address and a running build number, and waits for checkForUpdate() through awaitTask.
 * The outcome is read from two places: the optional UpdateInfo and the warnings that a LogCapture
 * gathers, so the capture has to exist before the check begins. Table slots ending in _data supply
 * rows to the slot of the same name, and the helper servers stand in for links that stall, drip or
 * refuse.
 */
#include "common/http_test_server.h"
#include "common/test_support.h"
#include "update/windows_update_service.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

using namespace korvane;
using namespace korvane::test;
using namespace std::chrono_literals;

namespace {

// Build 13 is one above the "12" that the tests usually run as. The doubled backslash leaves a
// JSON escape in the bytes, which the parser turns into the real line break that announced()
// expects in the notes.
const QByteArray kNewer = "{\"version\": \"1.4.0\", \"build\": 13, "
                           "\"download_url\": \"https://downloads.example.org/korvane-setup-1.4.0.exe\", "
                           "\"release_notes\": \"Faster search.\\nFixes for IMAP folders.\"}";

// Accepts connections and never answers.
class SilentServer {
public:
    SilentServer()
    {
        // Port 0 lets the system pick a free port, so port() is meaningful only after this call.
        m_server.listen(QHostAddress::LocalHost, 0);
        // Taking the socket off the queue and leaving it open gives the client a connection with
        // neither an answer nor a close, so only its own time limit can end the wait.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                socket->setParent(&m_server);
        });
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

// Answers 200 at once, then sends the body one byte every 50 ms: the link is
// never silent for long, but the whole answer takes seconds.
class DrippingServer {
public:
    explicit DrippingServer(QByteArray body) : m_body(std::move(body))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(&m_server);
                // The request is drained but not parsed; its arrival alone sets off the answer.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    // Content-Length promises the full body, so the client cannot take the answer
                    // as complete before the last byte has come.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_body.size())
                                  + "\r\n\r\n");
                    auto *timer = new QTimer(socket);
                    // The count has to outlive this handler and change between ticks. The timer's
                    // lambda holds its captures as const, so the count sits behind a shared
                    // pointer.
                    auto sent = std::make_shared<qsizetype>(0);
                    QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent] {
                        if (*sent < m_body.size())
                            socket->write(m_body.mid((*sent)++, 1));
                        else
                            timer->stop();
                    });
                    // At 50 ms a byte, the more than 160 bytes of kNewer need over eight seconds.
                    timer->start(50);
                });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    QByteArray m_body;
};

// JSON written with single quotes, for readable tables.
QByteArray json(const char *text)
{
    // Every single quote is replaced, so a text value must not contain an apostrophe: it would end
    // the JSON string early.
    return QByteArray(text).replace('\'', '"');
}

QUrl documentAt(quint16 port)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/version.json").arg(port));
}

// The number is read while the probe still listens; its destructor then closes the port on return,
// so a connection to it is refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestUpdateService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void announced_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("downloadUrl");
        QTest::addColumn<QString>("notes");
        QTest::addRow("newer build") << kNewer << "12" << "1.4.0" << "https://downloads.example.org/korvane-setup-1.4.0.exe"
                                     << "Faster search.\nFixes for IMAP folders.";
        // Null and absent texts both come out as empty strings, and announced() also requires that
        // neither causes a warning.
        QTest::addRow("null texts") << json("{'version': null, 'build': 13, 'download_url': null, 'release_notes': null}")
                                    << "12" << "" << "" << "";
        QTest::addRow("absent texts") << json("{'build': 13}") << "12" << "" << "" << "";
        QTest::addRow("empty notes") << json("{'version': '1.4', 'build': 13, 'release_notes': ''}") << "12" << "1.4"
                                     << "" << "";
        QTest::addRow("other keys ignored") << json("{'version': '1.4', 'build': 13, 'sha': 5, 'channels': ['beta']}")
                                            << "12" << "1.4" << "" << "";
        // A number written with a zero fraction still counts as whole; 12.5 in notAnnounced_data()
        // is the opposite case.
        QTest::addRow("build written as 13.0") << json("{'version': '1.4', 'build': 13.0}") << "12" << "1.4" << ""
                                               << "";
        // A running build that is no number behaves like 0: build 1 is announced here, while build
        // 0 against the same "abc" is not in notAnnounced_data().
        QTest::addRow("running build not a number") << json("{'version': '0.1', 'build': 1}") << "abc" << "0.1" << ""
                                                     << "";
        QTest::addRow("running build empty") << json("{'build': 1}") << "" << "" << "" << "";
        // 9007199254740993 is 2^53 + 1, which a double cannot hold; it would round to
        // 9007199254740992, equal to the running build, and the update would be missed. The builds
        // must be compared as integers.
        QTest::addRow("builds beyond 2^53") << json("{'build': 9007199254740993}") << "9007199254740992" << "" << ""
                                           << "";
    }

    void announced()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, running);
        QFETCH(QString, version);
        QFETCH(QString, downloadUrl);
        QFETCH(QString, notes);

        // Declared before the server because the handler appends to it by reference, so it is
        // destroyed after the server.
        QList<QByteArray> requests;
        HttpTestServer server([&](const QByteArray &request) {
            requests << request;
            return std::pair{200, document};
        });
        LogCapture log("korvane.update");
        // The temporary service lives until the end of the full expression, so it is still there
        // while awaitTask waits. serviceMayGoAwayWhileChecking() covers the other case.
        const std::optional<UpdateInfo> info
            = awaitTask(WindowsUpdateService(documentAt(server.port()), running).checkForUpdate());
        QCOMPARE(requests.size(), 1);
        QVERIFY2(requests.constFirst().startsWith("GET /version.json HTTP/1.1\r\n"), requests.constFirst().constData());
        // QVERIFY leaves the slot on failure, which keeps the lines below from dereferencing an
        // empty optional.
        QVERIFY(info);
        QCOMPARE(info->version, version);
        QCOMPARE(info->downloadUrl, downloadUrl);
        QCOMPARE(info->releaseNotes, notes);
        QCOMPARE(log.lines(QtWarningMsg), QStringList());
    }

    // The logged column separates two kinds of silence. A readable document without a newer build,
    // or an error status, passes without a warning; a document that cannot be used causes one.
    void notAnnounced_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("logged");
        QTest::addRow("same build") << 200 << json("{'version': '1.3.0', 'build': 12}") << "12" << false;
        QTest::addRow("older build") << 200 << json("{'version': '1.2.0', 'build': 11}") << "12" << false;
        // Only the build number decides: 9.0.0 is not announced while the build stays at 12.
        QTest::addRow("higher version, same build") << 200 << json("{'version': '9.0.0', 'build': 12}") << "12" << false;
        // With 0 as the running build, any positive number assumed for the missing build would
        // show up as an update.
        QTest::addRow("no build") << 200 << json("{'version': '9.0.0', 'download_url': 'https://example.org/x'}") << "0"
                                  << false;
        QTest::addRow("null build") << 200 << json("{'version': '9.0.0', 'build': null}") << "0" << false;
        QTest::addRow("running build not a number, document build 0") << 200 << json("{'build': 0}") << "abc" << false;
        // The body would be announced with status 200, so this row proves that the status alone
        // stops it.
        QTest::addRow("status 404") << 404 << kNewer << "12" << false;
        QTest::addRow("status 500") << 500 << QByteArray("oops") << "12" << false;
        QTest::addRow("build as string") << 200 << json("{'version': '1.4', 'build': '13'}") << "12" << true;
        QTest::addRow("build with a fraction") << 200 << json("{'version': '1.4', 'build': 12.5}") << "12" << true;
        // Reading true as 1 would beat the running build 0 and announce an update.
        QTest::addRow("build as boolean") << 200 << json("{'build': true}") << "0" << true;
        // Build 13 is newer here and in the next two rows, yet one text of the wrong type rejects
        // the whole document.
        QTest::addRow("version as number") << 200 << json("{'version': 1.4, 'build': 13}") << "12" << true;
        QTest::addRow("download address as object")
            << 200 << json("{'build': 13, 'download_url': {'href': 'https://example.org'}}") << "12" << true;
        QTest::addRow("notes as array") << 200 << json("{'build': 13, 'release_notes': ['a']}") << "12" << true;
        QTest::addRow("not JSON") << 200 << QByteArray("<html>maintenance</html>") << "12" << true;
        QTest::addRow("empty body") << 200 << QByteArray() << "12" << true;
        QTest::addRow("JSON array") << 200 << json("[{'version': '1.4', 'build': 13}]") << "12" << true;
        QTest::addRow("JSON string") << 200 << json("'1.4'") << "12" << true;
    }

    void notAnnounced()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, document);
        QFETCH(QString, running);
        QFETCH(bool, logged);

        HttpTestServer server([&](const QByteArray &) { return std::pair{status, document}; });
        LogCapture log("korvane.update");
        QVERIFY(!awaitTask(WindowsUpdateService(documentAt(server.port()), running).checkForUpdate()));
        const QStringList warnings = log.lines(QtWarningMsg);
        if (logged) {
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.constFirst().startsWith("Update check failed: "), qPrintable(warnings.constFirst()));
            // The warning must be longer than its prefix, so a failure without a reason does not
            // pass.
            QVERIFY(warnings.constFirst().size() > QStringLiteral("Update check failed: ").size());
        } else {
            QCOMPARE(warnings, QStringList());
        }
    }

    void wrongTypeNamesTheKey()
    {
        HttpTestServer server([](const QByteArray &) { return std::pair{200, json("{'build': '13'}")}; });
        LogCapture log("korvane.update");
        QVERIFY(!awaitTask(WindowsUpdateService(documentAt(server.port()), "12").checkForUpdate()));
        QVERIFY2(log.contains(QtWarningMsg, "\"build\""), qPrintable(log.lines(QtWarningMsg).join('\n')));
    }

    void noAnswerWithinTheLimit()
    {
        SilentServer server;
        LogCapture log("korvane.update");
        QElapsedTimer clock;
        clock.start();
        const WindowsUpdateService service(documentAt(server.port()), "12", 300ms);
        QVERIFY(!awaitTask(service.checkForUpdate()));
        // The lower bound shows that the service really waited instead of failing at once, with 50
        // ms of slack for timer precision. The upper bound is wide so that a slow machine still
        // passes.
        QVERIFY2(clock.elapsed() >= 250 && clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        const QStringList warnings = log.lines(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.constFirst().startsWith("Update check failed: "), qPrintable(warnings.constFirst()));
    }

    void limitCoversTheWholeAnswer()
    {
        // Each byte comes well within the limit; the whole body does not.
        DrippingServer server(kNewer);
        LogCapture log("korvane.update");
        QElapsedTimer clock;
        clock.start();
        const WindowsUpdateService service(documentAt(server.port()), "12", 400ms);
        QVERIFY(!awaitTask(service.checkForUpdate()));
        // 3000 ms lies between the 400 ms limit and the eight seconds the body needs. A limit that
        // started afresh with each byte would not trip at 50 ms intervals and would fail here.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(log.lines(QtWarningMsg).size(), 1);
        QVERIFY(log.contains(QtWarningMsg, "Update check failed: "));
    }

    void connectionRefused()
    {
        LogCapture log("korvane.update");
        const WindowsUpdateService service(documentAt(closedPort()), "12");
        QVERIFY(!awaitTask(service.checkForUpdate()));
        const QStringList warnings = log.lines(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.constFirst().startsWith("Update check failed: "), qPrintable(warnings.constFirst()));
        // The reason must come from the connection attempt itself; a time limit running out would
        // not mention a refusal.
        QVERIFY2(warnings.constFirst().contains("refused", Qt::CaseInsensitive), qPrintable(warnings.constFirst()));
    }

    void serviceMayGoAwayWhileChecking()
    {
        HttpTestServer server([](const QByteArray &) { return std::pair{200, kNewer}; });
        auto service = std::make_unique<WindowsUpdateService>(documentAt(server.port()), "12");
        QCoro::Task<std::optional<UpdateInfo>> check = service->checkForUpdate();
        // The task is already under way when its service is destroyed, so the coroutine must not
        // touch the service's members after it has been suspended.
        service.reset();
        const std::optional<UpdateInfo> info = awaitTask(std::move(check));
        QVERIFY(info);
        QCOMPARE(info->version, QStringLiteral("1.4.0"));
    }

    void instanceUsesTheBuildsSettings()
    {
        WindowsUpdateService &service = WindowsUpdateService::instance();
        QCOMPARE(&service, &WindowsUpdateService::instance());
        // Both expected values are macros set by the build, so the checks on scheme and path below
        // also test the configured address itself.
        QCOMPARE(service.documentUrl(), QUrl(QStringLiteral(KORVANE_UPDATE_URL)));
        QCOMPARE(service.runningBuild(), QStringLiteral(KORVANE_BUILD_NUMBER));
        QCOMPARE(service.documentUrl().scheme(), QStringLiteral("https"));
        QVERIFY(service.documentUrl().path().endsWith(QStringLiteral("/version.json")));
    }

    // The shipped placeholder names no real host: a build without its maker's
    // address asks nothing of the network and says so once.
    void placeholderAddressChecksNothing()
    {
        WindowsUpdateService service(QUrl(QStringLiteral("https://updates.korvane.invalid/version.json")),
                                     QStringLiteral("1"));
        // Must come before the check: Qt Test fails the case if the announced message does not
        // arrive.
        QTest::ignoreMessage(QtInfoMsg, "No update address is set in this build; no update check is made");
        QCOMPARE(awaitTask(service.checkForUpdate()), std::nullopt);
    }

    // Openable means an https address, in either letter case, with a host and no malformed part.
    // Stray spaces and line breaks are refused, not trimmed away.
    void openableDownloadUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("openable");
        QTest::addRow("https") << "https://downloads.example.org/korvane-setup.exe" << true;
        QTest::addRow("https, host only") << "https://example.org" << true;
        QTest::addRow("https with port, query and fragment") << "https://example.org:8443/get?v=1.4#top" << true;
        QTest::addRow("upper-case scheme") << "HTTPS://example.org/setup.exe" << true;
        QTest::addRow("http") << "http://example.org/setup.exe" << false;
        QTest::addRow("file") << "file:///C:/Windows/System32/calc.exe" << false;
        QTest::addRow("unc path") << "\\\\server\\share\\setup.exe" << false;
        QTest::addRow("javascript") << "javascript:alert(1)" << false;
        QTest::addRow("mailto") << "mailto:support@example.org" << false;
        QTest::addRow("ftp") << "ftp://example.org/setup.exe" << false;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("blank") << "   " << false;
        QTest::addRow("relative path") << "/downloads/setup.exe" << false;
        QTest::addRow("no scheme") << "example.org/setup.exe" << false;
        QTest::addRow("https without host") << "https:///setup.exe" << false;
        // Without the slashes, setup.exe is a path and the address has no host.
        QTest::addRow("https without slashes") << "https:setup.exe" << false;
        QTest::addRow("space in host") << "https://exa mple.org/" << false;
        QTest::addRow("leading space") << " https://example.org/" << false;
        QTest::addRow("line break") << "https://example.org/\nsetup.exe" << false;
        // Ports end at 65535, so this address is invalid although its scheme and host are fine.
        QTest::addRow("bad port") << "https://example.org:99999/" << false;
    }

    void openableDownloadUrls()
    {
        QFETCH(QString, url);
        QFETCH(bool, openable);
        QCOMPARE(WindowsUpdateService::isOpenableDownloadUrl(url), openable);
    }
};

// The guiless main supplies the event loop that sockets and timers need without requiring a
// display.
QTEST_GUILESS_MAIN(TestUpdateService)
#include "tst_update_service.moc"
