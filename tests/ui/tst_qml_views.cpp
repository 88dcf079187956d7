// What only the QML shows: the introduction's buttons and page marks, the
// recovery view's error box, and the main shell's rail, in a real window.

#include "app_environment.h"
#include "app_startup.h"
#include "async/await_task.h"
#include "common/test_support.h"
#include "features/onboarding/setup_view_model.h"
#include "settings/service_registry.h"

#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(KorvanePlugin)

using namespace korvane;
using namespace korvane::test;

namespace {
// Warnings from our own QML files (binding errors, missing properties) fail the test.
QStringList qmlWarnings;
QtMessageHandler previousHandler = nullptr;
void recordQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && text.contains(QLatin1String("qrc:/Korvane/")))
        qmlWarnings << text;
    previousHandler(type, context, text);
}
} // namespace

class TestQmlViews : public QObject {
    Q_OBJECT

    struct Window {
        QTemporaryDir prefs;
        std::unique_ptr<AppContext> context;
        std::unique_ptr<QQmlApplicationEngine> engine;
        QQuickWindow *window = nullptr;

        explicit Window(const QString &storage = {})
        {
            const QString ini = prefs.filePath(QStringLiteral("prefs.ini"));
            {
                QSettings settings(ini, QSettings::IniFormat);
                settings.setValue(kAppLocaleKey, QStringLiteral("en"));
                if (!storage.isEmpty())
                    settings.setValue(kStoragePathKey, storage);
            }
            StartupOptions options;
            options.settings = [ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
            context = awaitTask(startApplication(std::move(options)));
            context->environment->setUpdateService(nullptr);
            engine = std::make_unique<QQmlApplicationEngine>();
            engine->load(QUrl(QStringLiteral("qrc:/Korvane/Main.qml")));
            if (!engine->rootObjects().isEmpty())
                window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        }
        ~Window()
        {
            engine.reset();
            context.reset();
            settle(20);
        }
        // Repeater and Loader items hang in the visual tree, not always in the object tree.
        static QQuickItem *find(QQuickItem *from, const QString &name)
        {
            if (from->objectName() == name)
                return from;
            for (auto *child : from->childItems())
                if (auto *found = find(child, name))
                    return found;
            return nullptr;
        }
        QQuickItem *item(const char *name) const
        {
            if (auto *found = find(window->contentItem(), QLatin1String(name)))
                return found;
            return window->findChild<QQuickItem *>(QLatin1String(name));
        }
        bool shows(const char *name) const
        {
            auto *found = item(name);
            return found && found->isVisible();
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        previousHandler = qInstallMessageHandler(recordQmlWarnings);
    }
    void init() { qmlWarnings.clear(); }
    void cleanup() { QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n')))); }

    void introductionButtonsAndMarks()
    {
        Window w;
        QVERIFY(w.window);
        QCOMPARE(w.window->title(), QStringLiteral("Korvane"));
        QVERIFY(waitUntil([&] { return w.item("setupScreen"); }));
        auto *vm = qobject_cast<SetupViewModel *>(w.item("setupScreen")->property("model").value<QObject *>());
        QVERIFY(vm);
        QVERIFY(!w.shows("backButton"));
        QVERIFY(w.shows("nextButton"));
        QVERIFY(waitUntil([&] { return w.item("pageMark0")->width() == 24 && w.item("pageMark1")->width() == 8; }));

        QMetaObject::invokeMethod(w.item("nextButton"), "clicked");
        QVERIFY(waitUntil([&] { return w.item("pageMark1")->width() == 24 && w.item("pageMark0")->width() == 8; }));
        QVERIFY(w.shows("backButton"));
        QMetaObject::invokeMethod(w.item("nextButton"), "clicked");
        QVERIFY(waitUntil([&] { return vm->currentPage() == 2; }));
        QVERIFY(!w.shows("nextButton"));
        QVERIFY(w.shows("chooseStorageButton"));
        QVERIFY(w.shows("defaultStorageButton"));
        QVERIFY(!w.shows("closeButton"));

        // A swipe settles the page area on a page; the model and the marks follow.
        auto *pages = w.item("pages");
        QVERIFY(pages->setProperty("currentIndex", 0));
        QVERIFY(waitUntil([&] { return vm->currentPage() == 0 && w.item("pageMark0")->width() == 24; }));
        QVERIFY(!w.shows("backButton"));
    }

    void recoveryShowsTheErrorBoxOnlyForAnError_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("missing folder") << false;
        QTest::newRow("no database") << true;
    }
    void recoveryShowsTheErrorBoxOnlyForAnError()
    {
        QFETCH(bool, broken);
        QTemporaryDir storage;
        QString path = storage.filePath(QStringLiteral("gone"));
        if (broken) {
            path = storage.path();
            QFile file(storage.filePath(QStringLiteral("korvane.sqlite")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("garbage ").repeated(300));
        }
        Window w(path);
        QVERIFY(waitUntil([&] { return w.item("recoveryScreen"); }));
        QCOMPARE(w.item("recoveryPath")->property("text").toString(), path);
        QCOMPARE(w.shows("recoveryErrorBox"), broken);
    }

    void mainShellShowsTheMailboxFirst()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("mainShell"); }));
        QVERIFY(waitUntil([&] { return w.item("mailboxScreen"); }));
        QMetaObject::invokeMethod(w.item("destination3"), "clicked");
        QVERIFY(waitUntil([&] { return w.item("settingsScreen"); }));
        QVERIFY(waitUntil([&] { return !w.item("mailboxScreen"); }));
        QCOMPARE(w.item("storagePathLabel")->property("text").toString(), storage.path());
    }
};

QTEST_MAIN(TestQmlViews)
#include "tst_qml_views.moc"
