// A message's HTML in the real web view (under a virtual display): hostile
// mail runs no script, reaches no server and no local file, makes the engine
// look up no host, navigates nowhere; its own images show and wide content
// fits the width. Real third-party messages open in the application's window
// and show their body.
// Also the window's pointer gestures: after a mouse-driven swipe Qt 6.4 keeps
// some QML binding records until exit, which the leak check of the offscreen
// window tests would report; this program runs without it.

#include "app_startup.h"
#include "common/http_test_server.h"
#include "common/test_support.h"
#include "database/app_database.h"
#include "features/mailbox/email_detail_model.h"
#include "features/mailbox/mail_web_guard.h"
#include "import/eml_import_service.h"
#include "main_window.h"
#include "shared/navigator.h"
#include "storage/attachment_storage.h"

#include <QBuffer>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KorvanePlugin)

using namespace korvane;
using namespace korvane::test;

class TestMailHtml : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    QTemporaryDir m_dir;
    QList<QByteArray> m_requests;
    std::unique_ptr<HttpTestServer> m_server;
    // Counts connections, not requests: a connection opened ahead of a
    // request (a preconnect) shows here though it carries none.
    QTcpServer m_listener;
    int m_accepted = 0;
    int m_senders = 0;
    // The web engine's own log of its network stack (--log-net-log), which
    // records every host lookup it is asked for, and a plain web view whose
    // page load marks how far the log has been written.
    QString m_netLog;
    std::unique_ptr<QQuickWindow> m_marker;
    std::unique_ptr<HttpTestServer> m_markerServer;
    int m_markers = 0;

    struct Shown {
        std::unique_ptr<QQuickWindow> window;
        QQuickItem *view = nullptr;
        qreal height() const { return view->height(); }
        QString title() const { return view->property("title").toString(); }
        QStringList refused() const { return view->property("refused").toStringList(); }
        QQuickItem *web() const { return view->findChild<QQuickItem *>(QStringLiteral("mailWebView")); }
    };

    enum class Document { Prepared, AsWritten };

    // The message's body as the message view prepares it (or, to see the
    // view's own refusals without the document's policy, as written), in a
    // 600 px wide view.
    Shown show(const QString &html, const QVariantMap &inlineFiles = {}, Document document = Document::Prepared)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Korvane\n"
                          "Window { width: 640; height: 700; visible: true; color: 'white'\n"
                          "  MailHtmlView { objectName: 'view'; x: 20; width: 600; maximumHeight: 8192 } }",
                          QUrl(QStringLiteral("qrc:/Korvane/test.qml")));
        Shown shown;
        shown.window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!shown.window) {
            qWarning() << component.errors();
            return shown;
        }
        shown.view = shown.window->findChild<QQuickItem *>(QStringLiteral("view"));
        shown.view->setProperty("inlineFiles", inlineFiles);
        shown.view->setProperty("document", document == Document::Prepared
                                                ? EmailDetailModel::prepareBody(html, {}).document
                                                : html);
        waitUntil([&] { return shown.view->property("loaded").toBool(); }, 20000);
        // Layout and any (refused) request settle.
        settle(700);
        return shown;
    }

    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server->port()).arg(QLatin1String(path));
    }

    // A sender's host, which the engine's resolver maps to the counting
    // listener on loopback (--host-resolver-rules in main): a lookup of it
    // never leaves the machine and a connection to it is an accept there.
    // Each call names another host, so the engine cannot skip a lookup it
    // made before.
    QString senderUrl(const char *path)
    {
        return QStringLiteral("http://sender-%1.korvane.test:%2/%3")
            .arg(++m_senders)
            .arg(m_listener.serverPort())
            .arg(QLatin1String(path));
    }

    // How many speculative host lookups (what DNS prefetching and
    // preconnecting ask for; a page's own loads are not speculative) the
    // engine's log holds once everything so far is written: the log is
    // written in batches, so a page is loaded in the marker view and the log
    // read when it names that page's host.
    int speculativeLookups()
    {
        const QString host = QStringLiteral("marker-%1.korvane.test").arg(++m_markers);
        m_marker->findChild<QObject *>(QStringLiteral("markerView"))
            ->setProperty("url", QUrl(QStringLiteral("http://%1:%2/").arg(host).arg(m_markerServer->port())));
        QByteArray log;
        if (!waitUntil([&] { return (log = readAll(m_netLog)).contains(host.toLatin1()); }, 30000)) {
            qWarning() << "the engine's network log never named" << host;
            return -1;
        }
        return int(log.count("\"is_speculative\":true"));
    }

public:
    explicit TestMailHtml(QString netLog) : m_netLog(std::move(netLog)) {}

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<HttpTestServer>([this](const QByteArray &request) {
            m_requests << request.left(request.indexOf('\r'));
            return std::pair<int, QByteArray>(200, "x");
        });
        QVERIFY(m_listener.listen(QHostAddress::LocalHost));
        connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
                ++m_accepted;
                socket->abort();
                socket->deleteLater();
            }
        });
        m_markerServer = std::make_unique<HttpTestServer>([](const QByteArray &) {
            return std::pair<int, QByteArray>(200, "marker");
        });
        QQmlComponent marker(&m_engine);
        marker.setData("import QtQuick\nimport QtWebEngine\n"
                       "Window { width: 200; height: 100; visible: true\n"
                       "  WebEngineView { objectName: 'markerView'; anchors.fill: parent } }",
                       QUrl(QStringLiteral("qrc:/Korvane/marker.qml")));
        m_marker.reset(qobject_cast<QQuickWindow *>(marker.create()));
        QVERIFY2(m_marker, qPrintable(marker.errorString()));
        QVERIFY(speculativeLookups() >= 0);
    }
    void init()
    {
        m_requests.clear();
        m_accepted = 0;
    }

    void scriptsDoNotRun()
    {
        const Shown shown = show(QStringLiteral(
            "<html><head><title>Original</title><script>document.title='Script ran'</script></head>"
            "<body onload=\"document.title='Onload ran'\"><p>Hello</p>"
            "<img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\" onerror=\"document.title='Handler ran'\">"
            "<svg onload=\"document.title='SVG ran'\"></svg></body></html>"));
        QVERIFY(shown.view);
        QCOMPARE(shown.title(), QStringLiteral("Original"));
    }

    // Tracking pixels, style sheets, fonts, frames, backgrounds, media: the
    // server never hears of the message being opened.
    void nothingIsFetched()
    {
        const Shown shown = show(QStringLiteral(
            "<html><head><link rel=\"stylesheet\" href=\"%1\"><link rel=\"prefetch\" href=\"%2\">"
            "<style>@font-face{font-family:T;src:url(%3)} body{font-family:T;background:url(%4)}</style></head>"
            "<body><img src=\"%5\" width=\"1\" height=\"1\"><iframe src=\"%6\"></iframe>"
            "<video poster=\"%7\" src=\"%8\"></video><object data=\"%9\"></object>"
            "<img srcset=\"%10 2x\"><a href=\"%11\" ping=\"%12\">link</a></body></html>")
                                     .arg(url("style.css"), url("prefetch"), url("font.woff"), url("background.png"),
                                          url("pixel.gif"), url("frame.html"), url("poster.png"), url("video.mp4"),
                                          url("object"))
                                     .arg(url("srcset.png"), url("link"), url("ping")));
        QVERIFY(shown.view);
        settle(1000);
        QCOMPARE(m_requests, QList<QByteArray>{});
    }

    // What a message can ask of the engine besides requests: a host looked
    // up or a connection opened ahead (hints), a page loaded in its place
    // (refresh), a form sent, a window opened. The sender's server never
    // sees a connection, no lookup is made, the view stays on the message
    // and hands nothing out. Rows with a click press the top of the message.
    // (This engine turns a preconnect into a lookup; a connection opened
    // ahead would show as an accept.)
    void nothingReachesTheSender_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("click");
        const QString big = QStringLiteral("style=\"display:block;width:400px;height:200px;font-size:40px\"");
        QTest::addRow("preconnect") << QStringLiteral("<head><link rel=\"preconnect\" href=\"%1\"></head>") << false;
        QTest::addRow("dns-prefetch") << QStringLiteral("<head><link rel=\"dns-prefetch\" href=\"%1\"></head>") << false;
        QTest::addRow("prefetch") << QStringLiteral("<link rel=\"prefetch\" href=\"%1prefetch\">") << false;
        QTest::addRow("prerender") << QStringLiteral("<link rel=\"prerender\" href=\"%1prerender\">") << false;
        QTest::addRow("modulepreload") << QStringLiteral("<link rel=\"modulepreload\" href=\"%1module.js\">") << false;
        QTest::addRow("capitals") << QStringLiteral("<LINK REL=\"Dns-Prefetch\" HREF=\"%1\"><Link Rel=PreConnect Href=%1>")
                                  << false;
        QTest::addRow("rel list") << QStringLiteral("<link rel=\"icon preconnect\" href=\"%1\">") << false;
        QTest::addRow("unquoted, in the body") << QStringLiteral("<p>Text</p><link rel=preconnect href=%1><p>More</p>")
                                               << false;
        QTest::addRow("single quotes, line breaks")
            << QStringLiteral("<link\nhref='%1'\n rel = '\tdns-prefetch\n' />") << false;
        QTest::addRow("character reference") << QStringLiteral("<link rel=\"pre&#99;onnect\" href=\"%1\">") << false;
        QTest::addRow("spelled across a hint") << QStringLiteral("<li<link rel=preconnect href=%1>nk rel=dns-prefetch href=%1>")
                                               << false;
        QTest::addRow("refresh") << QStringLiteral("<meta http-equiv=\"refresh\" content=\"0;url=%1refresh\"><p>Text</p>")
                                 << false;
        QTest::addRow("form") << QStringLiteral("<form action=\"%1form\" method=\"post\"><input type=\"hidden\" name=\"q\" "
                                                "value=\"1\"><button type=\"submit\" %2>Send</button></form>")
                                     .arg(QStringLiteral("%1"), big)
                              << true;
        QTest::addRow("form by GET") << QStringLiteral("<form action=\"%1form\"><input type=\"submit\" value=\"Send\" %2></form>")
                                            .arg(QStringLiteral("%1"), big)
                                     << true;
        QTest::addRow("window.open") << QStringLiteral("<script>window.open('%1script')</script>"
                                                       "<button onclick=\"window.open('%1click')\" %2>Open</button>")
                                            .arg(QStringLiteral("%1"), big)
                                     << true;
    }
    void nothingReachesTheSender()
    {
        QFETCH(QString, html);
        QFETCH(bool, click);
        const int lookupsBefore = speculativeLookups();
        QVERIFY(lookupsBefore >= 0);
        Shown shown = show(QStringLiteral("<title>Message</title>%1<p>The message's text</p>").arg(html.arg(senderUrl(""))));
        QVERIFY(shown.view);
        const qsizetype windows = QGuiApplication::topLevelWindows().size();
        QSignalSpy links(shown.view, SIGNAL(linkActivated(QUrl)));
        if (click) {
            QTest::mouseClick(shown.window.get(), Qt::LeftButton, {}, shown.view->mapToScene(QPointF(60, 40)).toPoint());
            settle(1500);
        }
        QCOMPARE(speculativeLookups(), lookupsBefore);
        QCOMPARE(m_accepted, 0);
        QCOMPARE(links.size(), 0);
        QCOMPARE(shown.title(), QStringLiteral("Message"));
        QVERIFY(shown.web()->property("url").toString().startsWith(QStringLiteral("korvane-mail:")));
        QCOMPARE(QGuiApplication::topLevelWindows().size(), windows);
    }

    // A frame or an image naming a local file loads nothing: the file's own
    // request for a pixel never happens.
    void localFilesStayClosed()
    {
        const QString local = m_dir.filePath(QStringLiteral("local.html"));
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<img src=\"%1\">").arg(url("from-local-file")).toUtf8());
        file.close();
        const QString fileUrl = QUrl::fromLocalFile(local).toString();
        const Shown shown = show(QStringLiteral("<p>See</p><iframe src=\"%1\"></iframe><img src=\"%1\">"
                                                "<a href=\"%1\">local</a>")
                                     .arg(fileUrl));
        QVERIFY(shown.view);
        settle(500);
        QCOMPARE(m_requests, QList<QByteArray>{});
        for (const QString &r : shown.refused())
            QVERIFY2(!r.contains(QStringLiteral("from-local-file")), qPrintable(r));
    }

    // The message's own image (cid:) is shown from its stored file; without
    // the file nothing takes its place.
    void ownImagesShow()
    {
        QImage image(200, 300, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = m_dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(image.save(path));
        const QString html = QStringLiteral("<p>Logo:</p><img src=\"cid:logo@example.org\"><p>End</p>");
        const Shown with = show(html, {{QStringLiteral("logo@example.org"), path}});
        QVERIFY(with.view);
        QVERIFY2(with.height() >= 300, qPrintable(QString::number(with.height())));
        const Shown without = show(html);
        QVERIFY(without.view);
        QVERIFY2(without.height() < 300, qPrintable(QString::number(without.height())));
    }

    // A wide table and a large image are scaled to the width.
    void wideContentFits()
    {
        QImage image(3000, 100, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const Shown shown = show(QStringLiteral(
            "<table width=\"2400\" style=\"width:2400px\"><tr><td>%1</td><td>Second column</td></tr></table>"
            "<img width=\"3000\" src=\"data:image/png;base64,%2\">")
                                     .arg(QString(300, u'W'), QString::fromLatin1(png.toBase64())));
        QVERIFY(shown.view);
        QQuickItem *web = shown.web();
        QVERIFY(web);
        const QSizeF contents = web->property("contentsSize").toSizeF();
        QVERIFY2(contents.width() <= 600 + 1, qPrintable(QString::number(contents.width())));
        // The image keeps its proportions: 100 px high at 3000 wide is 20 at 600.
        QVERIFY2(shown.height() < 400, qPrintable(QString::number(shown.height())));
    }

    // A click on a web link hands it out and the view stays where it is,
    // also for a link meant for a new window (no window opens); a
    // javascript: link does nothing. The link's server hears nothing.
    void linksLeaveTheView_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("handedOut");
        QTest::newRow("https") << "https://example.org/offer?id=7" << "" << "https://example.org/offer?id=7";
        const QString offer = senderUrl("offer?id=8");
        QTest::newRow("new window") << offer << "_blank" << offer;
        QTest::newRow("javascript") << "javascript:document.title='Clicked'" << "" << "";
    }
    void linksLeaveTheView()
    {
        QFETCH(QString, href);
        QFETCH(QString, target);
        QFETCH(QString, handedOut);
        Shown shown = show(QStringLiteral("<title>Page</title><a href=\"%1\" target=\"%2\" style=\"display:block;"
                                          "height:200px;font-size:40px\">Press here</a><p>Below</p>")
                               .arg(href, target));
        QVERIFY(shown.view);
        const qsizetype windows = QGuiApplication::topLevelWindows().size();
        QSignalSpy links(shown.view, SIGNAL(linkActivated(QUrl)));
        const QPointF at = shown.view->mapToScene(QPointF(60, 40));
        QTest::mouseClick(shown.window.get(), Qt::LeftButton, {}, at.toPoint());
        settle(1500);
        if (handedOut.isEmpty()) {
            QCOMPARE(links.size(), 0);
        } else {
            QCOMPARE(links.size(), 1);
            QCOMPARE(links.first().first().toUrl(), QUrl(handedOut));
        }
        QCOMPARE(shown.title(), QStringLiteral("Page"));
        QVERIFY(shown.web()->property("url").toString().startsWith(QStringLiteral("korvane-mail:")));
        QCOMPARE(QGuiApplication::topLevelWindows().size(), windows);
        QCOMPARE(m_accepted, 0);
    }

    // A message asking for thousands of remote images: each is refused and
    // counted, the view keeps the first few addresses only.
    void refusalsAreCounted()
    {
        constexpr int kImages = 3000;
        QString html = QStringLiteral("<p>Pictures</p>");
        for (int i = 0; i < kImages; ++i)
            html += QStringLiteral("<img src=\"%1\" width=\"1\" height=\"1\">").arg(url("pixel") + QString::number(i));
        const Shown shown = show(html, {}, Document::AsWritten);
        QVERIFY(shown.view);
        const auto count = [&] { return std::max(shown.view->property("refusedCount").toInt(), int(shown.refused().size())); };
        QVERIFY2(waitUntil([&] { return count() >= kImages; }, 60000), qPrintable(QString::number(count())));
        settle(300);
        const QStringList refused = shown.refused();
        QVERIFY2(!refused.isEmpty() && refused.size() <= 100, qPrintable(QString::number(refused.size())));
        QCOMPARE(shown.view->property("refusedCount").toInt(), kImages);
        QVERIFY2(refused.constFirst().startsWith(url("pixel")), qPrintable(refused.constFirst()));
        QCOMPARE(m_requests, QList<QByteArray>{});
    }

    // QML may destroy a message view's guard before its web view: until
    // the profile goes too (at the next turn of the event loop) the page
    // goes on refusing what it asks for and nothing touches the guard. The
    // page asks for a background while pressed, which no policy in the
    // document stops here, over https (http is mixed content for the page):
    // the listener would see a connection.
    void viewOutlivesItsGuard()
    {
        const QString server = QStringLiteral("https://127.0.0.1:%1/").arg(m_listener.serverPort());
        const QString html = QStringLiteral("<style>div{height:150px} #before:active{background:url(%1before.png)} "
                                            "#after:active{background:url(%1after.png)}</style>"
                                            "<div id=\"before\">Press here</div><div id=\"after\">Then here</div>")
                                 .arg(server);
        Shown shown = show(html, {}, Document::AsWritten);
        QVERIFY(shown.view);
        const auto press = [&](qreal y) {
            const QPoint at = shown.view->mapToScene(QPointF(100, y)).toPoint();
            QTest::mousePress(shown.window.get(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(shown.window.get(), Qt::LeftButton, {}, at, 100);
        };
        press(75);
        QVERIFY(waitUntil([&] { return !shown.refused().isEmpty(); }));
        QPointer<MailWebGuard> guard = shown.view->findChild<MailWebGuard *>();
        QVERIFY(guard);
        QPointer<QObject> profile = guard->profile();
        delete guard;
        press(225);
        // Events only: the deferred deletion of the profile waits meanwhile.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000 && m_accepted == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QVERIFY(profile);
        shown.window.reset();
        settle(500);
        QCOMPARE(m_accepted, 0);
    }

    // Real messages from public test data, imported as a user imports them
    // and opened in the message view of the application's window: each shows
    // its subject as plain text and its body (HTML in the guarded view, with
    // a height, or text), and nothing leaves for a remote resource
    // (the document's policy stops them before the guard sees them).
    // KORVANE_MAIL_CORPUS=<folder> opens every file below that folder instead
    // (tests/data/body-fidelity/README.md tells how to gather one).
    void realMessagesOpen()
    {
        QStringList files;
        const QString corpus = qEnvironmentVariable("KORVANE_MAIL_CORPUS");
        const QStringList roots = corpus.isEmpty()
                                      ? QStringList{QStringLiteral(KORVANE_TEST_DATA_DIR "/mail-view"),
                                                    QStringLiteral(KORVANE_TEST_DATA_DIR "/body-fidelity")}
                                      : QStringList{corpus};
        for (const QString &root : roots) {
            QDirIterator it(root, {QStringLiteral("*.eml")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        }
        files.sort();
        QVERIFY(!files.isEmpty());

        QTemporaryDir storage;
        MainWindow w(storage.path());
        QVERIFY(w.window);
        auto database = w.context->registry->appDatabase();
        const Account account = awaitTask(database->getAccount(addAccount(*database, QStringLiteral("local@import"))));
        auto importer = std::make_shared<EmlImportService>(database, w.context->registry->attachmentStorageService());
        const EmlImportResult imported = awaitTask(importer->importFiles(account, nullptr, files, {}), 600000);
        QCOMPARE(imported.imported + imported.skipped + imported.failed, int(files.size()));
        // A wider corpus holds files that are no mail at all.
        if (corpus.isEmpty())
            QCOMPARE(imported.failed, 0);
        QList<Email> emails;
        for (const Folder &folder : awaitTask(database->getFoldersForAccount(account.id)))
            emails << awaitTask(database->getAllEmailsInFolder(folder.id));
        QCOMPARE(emails.size(), imported.imported);

        int html = 0;
        int text = 0;
        int empty = 0;
        QStringList refused;
        QStringList faults;
        Navigator *navigation = w.context->environment->navigation();
        for (const Email &email : std::as_const(emails)) {
            navigation->push(QStringLiteral("emailDetail"), {{QStringLiteral("emailId"), email.id}});
            QQuickItem *screen = nullptr;
            QObject *vm = nullptr;
            QVERIFY(waitUntil([&] {
                screen = w.item("emailDetailScreen");
                vm = screen ? screen->property("model").value<QObject *>() : nullptr;
                return vm && vm->property("bodyReady").toBool();
            }));
            const QString name = QStringLiteral("%1 (\"%2\")").arg(email.id).arg(vm->property("subject").toString());
            QQuickItem *subject = w.item("subject");
            if (!subject || subject->property("text") != vm->property("subject")
                || subject->property("textFormat").toInt() != Qt::PlainText)
                faults << name + QStringLiteral(": subject not shown as plain text");
            if (vm->property("showHtml").toBool()) {
                ++html;
                QQuickItem *view = nullptr;
                const bool loaded = waitUntil([&] {
                    view = w.item("mailHtmlView");
                    return view && view->property("loaded").toBool();
                }, 20000);
                settle(300);
                if (!loaded)
                    faults << name + QStringLiteral(": HTML body not loaded");
                else if (!view->isVisible() || view->height() < 1)
                    faults << name + QStringLiteral(": HTML body has no height");
                if (view) {
                    for (const QString &url : view->property("refused").toStringList())
                        refused << url;
                }
            } else if (!vm->property("plainChunks").toStringList().isEmpty()) {
                ++text;
                if (!waitUntil([&] { return w.shows("plainBody0"); }))
                    faults << name + QStringLiteral(": text body not shown");
            } else {
                ++empty;
                if (!waitUntil([&] { return w.shows("noContent"); }))
                    faults << name + QStringLiteral(": empty body not said");
            }
            navigation->pop();
            QVERIFY(waitUntil([&] { return !w.item("emailDetailScreen"); }));
        }
        qInfo().noquote() << QStringLiteral("%1 files (%7 not mail): %2 messages opened, %3 HTML, %4 text, %5 empty; %6 remote "
                                            "requests refused")
                                 .arg(files.size())
                                 .arg(emails.size())
                                 .arg(html)
                                 .arg(text)
                                 .arg(empty)
                                 .arg(refused.size())
                                 .arg(imported.failed);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        for (const QString &url : std::as_const(refused))
            QVERIFY2(!url.startsWith(QLatin1String("cid:")) && !url.startsWith(QLatin1String("korvane-mail:")),
                     qPrintable(url));
        QCOMPARE(m_requests, QList<QByteArray>{});
        if (corpus.isEmpty())
            QVERIFY(html >= 3);
    }

    // A line of the mailbox swiped right to left with the mouse asks before
    // deleting; Cancel brings the line back and keeps the mail.
    void swipeByPointer()
    {
        QTemporaryDir storage;
        MainWindow w(storage.path());
        QVERIFY(w.window);
        auto database = w.context->registry->appDatabase();
        const qint64 account = addAccount(*database);
        const qint64 folder = addFolder(*database, account);
        for (int i = 0; i < 3; ++i)
            awaitTask(database->insertEmailReturningId(emailValues(account, folder, i + 1, QStringLiteral("Line %1").arg(i))));
        QVERIFY(waitUntil([&] { return w.shows("emailList") && w.item("emailLine2"); }));
        w.activate();
        QQuickItem *line = w.item("emailLine0");
        const QPoint from = line->mapToScene(QPointF(line->width() - 20, line->height() / 2)).toPoint();
        QTest::mousePress(w.window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 20; ++step)
            QTest::mouseMove(w.window, from - QPoint(step * int(line->width()) / 20, 0), 10);
        QTest::mouseRelease(w.window, Qt::LeftButton, {}, from - QPoint(int(line->width()), 0), 10);
        auto *question = w.window->findChild<QObject *>(QStringLiteral("questionDialog"));
        QVERIFY(question);
        QVERIFY(waitUntil([&] { return question->property("opened").toBool(); }));
        QCOMPARE(question->property("title").toString(), QStringLiteral("Delete email?"));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !question->property("visible").toBool(); }));
        QVERIFY(waitUntil([&] {
            return qFuzzyIsNull(line->property("swipe").value<QObject *>()->property("position").toReal());
        }));
        settle(200);
        QCOMPARE(w.item("emailList")->property("count").toInt(), 3);
        QCOMPARE(awaitTask(database->countSearch(QStringLiteral("line"))), 3);
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir logs;
    const QString netLog = logs.filePath(QStringLiteral("net-log.json"));
    // Test hosts resolve to loopback without asking any DNS server.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")
                                              + " --host-resolver-rules=\"MAP *.korvane.test 127.0.0.1\" --log-net-log="
                                              + QFile::encodeName(netLog));
    prepareToolkit();
    QGuiApplication app(argc, argv);
    initialiseToolkit();
    TestMailHtml test(netLog);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mail_html.moc"
