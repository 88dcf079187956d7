// What only the QML shows: the introduction's buttons and page marks, the
// recovery view's error box, and the main shell's rail, in a real window.

#include "app_environment.h"
#include "app_startup.h"
#include "async/await_task.h"
#include "common/test_support.h"
#include "features/onboarding/setup_view_model.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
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
            window = loadMainWindow(*engine, *context);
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
        initialiseToolkit();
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

    void keyboardShortcuts()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("mailboxScreen"); }));
        w.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        QTest::keyClick(w.window, Qt::Key_4, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return w.item("settingsScreen"); }));
        QTest::keyClick(w.window, Qt::Key_3, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return w.item("accountsScreen"); }));
        QTest::keyClick(w.window, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return w.item("searchScreen"); }));
        QTest::keyClick(w.window, Qt::Key_1, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return w.item("mailboxScreen"); }));
        // Ctrl+Q closes the window, and with it the archive, as the close button does.
        bool exitRequested = false;
        QObject::connect(w.context->environment->root(), &KorvaneApp::exitRequested, w.window,
                         [&] { exitRequested = true; });
        QTest::keyClick(w.window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return exitRequested && !w.window->isVisible(); }));
    }

    void languageChangeRedrawsTheShownView()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("destination3"); }));
        QMetaObject::invokeMethod(w.item("destination3"), "clicked");
        QVERIFY(waitUntil([&] { return w.item("statsAccounts") && w.item("statsAccounts")->isVisible(); }));
        auto *screen = w.item("settingsScreen");
        QCOMPARE(w.item("settingsTitle")->property("text").toString(), QStringLiteral("Settings"));
        QCOMPARE(w.item("statsAccounts")->property("text").toString(), QStringLiteral("Accounts: 0"));

        awaitTask(w.context->registry->appLocaleSetting()->setLocale(QStringLiteral("de")));
        QVERIFY(waitUntil([&] { return w.item("settingsTitle")->property("text").toString() == QLatin1String("Einstellungen"); }));
        QCOMPARE(w.item("statsAccounts")->property("text").toString(), QStringLiteral("Konten: 0"));
        QCOMPARE(w.window->title(), QStringLiteral("Korvane"));
        // The same view, not a new one.
        QCOMPARE(w.item("settingsScreen"), screen);
    }

    void questionDialogAnswersWithTheButton()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("mainShell"); }));
        auto *dialogs = w.context->environment->dialogs();
        auto ask = [dialogs](std::optional<int> *answer) -> QCoro::Task<void> {
            Question question;
            question.title = QStringLiteral("Delete?");
            question.body = QStringLiteral("Really?");
            question.buttons = {{QStringLiteral("Cancel"), Question::Style::Text},
                                {QStringLiteral("Delete"), Question::Style::Danger}};
            *answer = co_await dialogs->ask(question);
        };
        auto dialog = [&] { return w.window->findChild<QObject *>(QStringLiteral("questionDialog")); };

        std::optional<int> answer = -1;
        auto pressed = ask(&answer);
        QVERIFY(waitUntil([&] { return dialog()->property("opened").toBool(); }));
        QVERIFY(waitUntil([&] { return w.item("questionButton1"); }));
        QMetaObject::invokeMethod(w.item("questionButton1"), "clicked");
        awaitTask(std::move(pressed));
        QCOMPARE(answer, std::optional<int>(1));

        // Closed without a button: no answer.
        answer = -1;
        auto dismissed = ask(&answer);
        QVERIFY(waitUntil([&] { return dialog()->property("opened").toBool(); }));
        QMetaObject::invokeMethod(dialog(), "close");
        awaitTask(std::move(dismissed));
        QCOMPARE(answer, std::nullopt);
    }

    // The real folder picker, not a scripted answer: it needs QML modules of
    // its own (Qt.labs.folderlistmodel) that a fresh machine may lack.
    void folderPickerOpensAndCancels()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("mainShell"); }));
        auto *dialogs = w.context->environment->dialogs();
        std::optional<QString> picked = QStringLiteral("unanswered");
        auto pick = [dialogs](std::optional<QString> *answer) -> QCoro::Task<void> {
            *answer = co_await dialogs->pickFolder(QStringLiteral("Choose a folder"));
        };
        auto picker = pick(&picked);
        auto *dialog = w.window->findChild<QObject *>(QStringLiteral("folderDialog"));
        QVERIFY(dialog);
        QVERIFY2(waitUntil([&] { return dialog->property("visible").toBool(); }),
                 "the folder picker did not open (a QML module it needs is missing?)");
        QMetaObject::invokeMethod(dialog, "reject");
        awaitTask(std::move(picker));
        QCOMPARE(picked, std::nullopt);

        // A dialog that cannot be shown fails its request: the view that asked
        // is not left waiting.
        int requestId = 0;
        QObject::connect(dialogs, &DialogService::requested, dialog, [&](int id) { requestId = id; });
        auto failing = dialogs->pickFolder(QStringLiteral("Choose a folder"));
        QVERIFY(waitUntil([&] { return requestId > 0; }));
        dialogs->fail(requestId, QStringLiteral("The folder picker cannot be opened"));
        try {
            awaitTask(std::move(failing));
            QFAIL("the request should fail");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("The folder picker cannot be opened"));
        }
        QCOMPARE(dialogs->pendingCount(), 0);
    }

    void datePickerStaysWithinItsBounds()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QQmlComponent component(w.engine.get(), QUrl(QStringLiteral("qrc:/Korvane/DatePickerDialog.qml")));
        std::unique_ptr<QObject> picker(component.createWithInitialProperties(
            {{QStringLiteral("from"), QDateTime(QDate(2020, 1, 10), QTime(0, 0))},
             {QStringLiteral("to"), QDateTime(QDate(2020, 2, 20), QTime(0, 0))},
             {QStringLiteral("selectedDate"), QDateTime(QDate(2020, 1, 15), QTime(0, 0))}}));
        QVERIFY2(picker, qPrintable(component.errorString()));
        auto inBounds = [&](QDate day) {
            QVariant result;
            QMetaObject::invokeMethod(picker.get(), "inBounds", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, QVariant(QDateTime(day, QTime(12, 0)))));
            return result.toBool();
        };
        QVERIFY(!inBounds(QDate(2020, 1, 9)));
        QVERIFY(inBounds(QDate(2020, 1, 10)));
        QVERIFY(inBounds(QDate(2020, 2, 20)));
        QVERIFY(!inBounds(QDate(2020, 2, 21)));
    }
};

QTEST_MAIN(TestQmlViews)
#include "tst_qml_views.moc"
