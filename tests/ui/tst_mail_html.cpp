// A message's HTML in the real web view (under a virtual display): hostile
// mail runs no script, reaches no server and no local file, navigates
// nowhere; its own images show and wide content fits the width.

#include "app_startup.h"
#include "common/http_test_server.h"
#include "common/test_support.h"
#include "features/mailbox/email_detail_model.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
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

    struct Shown {
        std::unique_ptr<QQuickWindow> window;
        QQuickItem *view = nullptr;
        qreal height() const { return view->height(); }
        QString title() const { return view->property("title").toString(); }
        QStringList refused() const { return view->property("refused").toStringList(); }
        QQuickItem *web() const { return view->findChild<QQuickItem *>(QStringLiteral("mailWebView")); }
    };

    // The message's body as the message view prepares it, in a 600 px wide view.
    Shown show(const QString &html, const QVariantMap &inlineFiles = {})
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
        const EmailDetailModel::Body body = EmailDetailModel::prepareBody(html, {});
        shown.view->setProperty("document", body.document);
        waitUntil([&] { return shown.view->property("loaded").toBool(); }, 20000);
        // Layout and any (refused) request settle.
        settle(700);
        return shown;
    }

    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server->port()).arg(QLatin1String(path));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<HttpTestServer>([this](const QByteArray &request) {
            m_requests << request.left(request.indexOf('\r'));
            return std::pair<int, QByteArray>(200, "x");
        });
    }
    void init() { m_requests.clear(); }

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

    // A click on a web link hands it out and the view stays where it is; a
    // javascript: link does nothing.
    void linksLeaveTheView_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("handedOut");
        QTest::newRow("https") << "https://example.org/offer?id=7" << "https://example.org/offer?id=7";
        QTest::newRow("javascript") << "javascript:document.title='Clicked'" << "";
    }
    void linksLeaveTheView()
    {
        QFETCH(QString, href);
        QFETCH(QString, handedOut);
        Shown shown = show(QStringLiteral("<title>Page</title><a href=\"%1\" style=\"display:block;height:200px;"
                                          "font-size:40px\">Press here</a><p>Below</p>")
                               .arg(href));
        QVERIFY(shown.view);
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
    }
};

int main(int argc, char **argv)
{
    prepareToolkit();
    QGuiApplication app(argc, argv);
    initialiseToolkit();
    TestMailHtml test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mail_html.moc"
