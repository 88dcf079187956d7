// What only the QML shows: the introduction's buttons and page marks, the
// recovery view's error box, and the main shell's rail, in a real window.

#include "app_environment.h"
#include "app_startup.h"
#include "async/await_task.h"
#include "async/start_task.h"
#include "common/test_support.h"
#include "features/onboarding/setup_view_model.h"
#include "main_window.h"
#include "database/app_database.h"
#include "mail/oauth_tokens.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "shared/window_support.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

// Drives the QML interface in real windows and checks what a user would find there: which items
// show, where the keyboard focus goes, and what reaches the settings and the archive. A test that
// needs a window builds its own, usually on a temporary storage folder, finds items by object name
// and acts on them by emitting their signals or sending keys. Views, dialogs and query results
// arrive through the event loop, so the tests poll with waitUntil before they compare. A message
// handler installed once gathers warnings that mention the application's QML resources, and the
// cleanup after a test fails it if there were some.
Q_IMPORT_QML_PLUGIN(KorvanePlugin)

using namespace korvane;
using namespace korvane::test;

namespace {
// Warnings from our own QML files (binding errors, missing properties) fail the test.
QStringList qmlWarnings;
// Set by initTestCase to the handler that was in place before. recordQmlWarnings calls it without
// a check, so it has to be set while that function is installed.
QtMessageHandler previousHandler = nullptr;
// Debug and info messages are never collected, and other types only when their text names a file
// below qrc:/Korvane/. A line such as "qrc:/Korvane/Some.qml:12: TypeError" is kept, while a
// warning from Qt's own modules is not.
void recordQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && text.contains(QLatin1String("qrc:/Korvane/")))
        qmlWarnings << text;
    // Passes the message on whether or not it was collected, so the normal test log stays
    // complete.
    previousHandler(type, context, text);
}
} // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot ending in _data
// fills the table for the test of the same name, which then runs once for each row. initTestCase
// runs once at the start, init and cleanup around each run. Tests share nothing here but the list
// of warnings.
class TestQmlViews : public QObject {
    Q_OBJECT

    using Window = MainWindow;

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before the first Qt Quick window is made, because the graphics API cannot be
        // changed after that. Software rendering lets the tests run on machines without a usable
        // GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        initialiseToolkit();
        // Installed after the toolkit is set up, so messages from that step are not collected. The
        // returned handler is kept so that messages can be passed on.
        previousHandler = qInstallMessageHandler(recordQmlWarnings);
    }
    // Empties the list before each run, data rows included, so that a warning counts only against
    // the run that caused it.
    void init() { qmlWarnings.clear(); }
    // Runs after the test function has returned and its local window is destroyed, so warnings
    // raised while the window was torn down count as well. The collected lines become the failure
    // message.
    void cleanup() { QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n')))); }

    // A window built without a storage path comes up on the introduction. The test goes forward
    // through pages 0, 1 and 2 with the Next button, then back to page 0 by moving the page area,
    // and checks at the stops which buttons show.
    void introductionButtonsAndMarks()
    {
        Window w;
        QVERIFY(w.window);
        QCOMPARE(w.window->title(), QStringLiteral("Korvane"));
        QVERIFY(waitUntil([&] { return w.item("setupScreen"); }));
        // The QML property holds the view model as a plain QObject pointer inside a QVariant. The
        // cast gives null if it is some other object, which the next check catches before the
        // pointer is used.
        auto *vm = qobject_cast<SetupViewModel *>(w.item("setupScreen")->property("model").value<QObject *>());
        QVERIFY(vm);
        QVERIFY(!w.shows("backButton"));
        QVERIFY(w.shows("nextButton"));
        // The mark of the current page is 24 wide and the other one 8. Both are polled together,
        // so a width that takes a moment to reach its value is accepted.
        QVERIFY(waitUntil([&] { return w.item("pageMark0")->width() == 24 && w.item("pageMark1")->width() == 8; }));

        // Invoking a signal by name emits it, so the QML click handler runs without a mouse
        // position or a hit test. It would run for a disabled button too, which is why visibility
        // is checked separately.
        QMetaObject::invokeMethod(w.item("nextButton"), "clicked");
        QVERIFY(waitUntil([&] { return w.item("pageMark1")->width() == 24 && w.item("pageMark0")->width() == 8; }));
        QVERIFY(w.shows("backButton"));
        QMetaObject::invokeMethod(w.item("nextButton"), "clicked");
        QVERIFY(waitUntil([&] { return vm->currentPage() == 2; }));
        // Page 2 is the last page: Next is gone, and the two storage buttons take its place as the
        // way forward.
        QVERIFY(!w.shows("nextButton"));
        QVERIFY(w.shows("chooseStorageButton"));
        QVERIFY(w.shows("defaultStorageButton"));
        QVERIFY(!w.shows("closeButton"));

        // A swipe settles the page area on a page; the model and the marks follow.
        auto *pages = w.item("pages");
        // Writes to the view and not to the model, so the wait below only succeeds if the page
        // area reports its index back to the view model. The steps above covered the other
        // direction, from the model to the marks.
        QVERIFY(pages->setProperty("currentIndex", 0));
        QVERIFY(waitUntil([&] { return vm->currentPage() == 0 && w.item("pageMark0")->width() == 24; }));
        QVERIFY(!w.shows("backButton"));
    }

    // The two rows are the two ways an archive can fail to open: the folder does not exist, or its
    // database file is not a database. The flag also tells whether the error box is expected.
    void recoveryShowsTheErrorBoxOnlyForAnError_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("germanTitle");
        QTest::newRow("missing folder") << false << "Database not found" << "Datenbank nicht gefunden";
        QTest::newRow("not an archive") << true << "Archive cannot be opened" << "Archiv lässt sich nicht öffnen";
    }
    // Both rows end on the recovery screen and show the path that was tried, but with different
    // titles, hints and error boxes. Afterwards the language is changed while the screen is up,
    // and the title has to follow.
    void recoveryShowsTheErrorBoxOnlyForAnError()
    {
        QFETCH(bool, broken);
        // Declared before the window and therefore destroyed after it, so the folder is removed
        // only once the window that uses it is gone. The other tests keep the same order.
        QTemporaryDir storage;
        // Nothing creates this folder, so the path does not exist. The broken row replaces it with
        // the temporary folder itself, which does.
        QString path = storage.filePath(QStringLiteral("gone"));
        if (broken) {
            path = storage.path();
            // The file object lives only in this block. It is flushed and closed at the closing
            // brace, before the window tries to open the archive.
            QFile file(storage.filePath(QStringLiteral("korvane.sqlite")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Eight characters 300 times make 2400 bytes of text. An empty file would not do,
            // because SQLite accepts one as a new database; this one is longer than SQLite's
            // 100-byte header and does not start like one.
            file.write(QByteArray("garbage ").repeated(300));
        }
        Window w(path);
        QVERIFY(waitUntil([&] { return w.item("recoveryScreen"); }));
        QCOMPARE(w.item("recoveryPath")->property("text").toString(), path);
        QCOMPARE(w.shows("recoveryErrorBox"), broken);
        // A file that is there but is no archive is not called missing.
        QFETCH(QString, title);
        QFETCH(QString, germanTitle);
        QCOMPARE(w.item("recoveryTitle")->property("text").toString(), title);
        // Advice about an external drive only makes sense when the folder is missing, so the hint
        // is expected to carry it in exactly the row that has no error box.
        QCOMPARE(w.item("recoveryHint")->property("text").toString().contains(QLatin1String("external drive")), !broken);
        // Returns when the setting's task has finished. The text on the screen may change a little
        // later, so the German title is polled, and the item is looked up afresh at each try.
        awaitTask(w.context->registry->appLocaleSetting()->setLocale(QStringLiteral("de")));
        QVERIFY(waitUntil([&] { return w.item("recoveryTitle")->property("text").toString() == germanTitle; }));
    }

    // An existing but empty storage folder leads to the main shell and not to recovery, with the
    // mailbox as its first view. Choosing another destination removes the mailbox view.
    void mainShellShowsTheMailboxFirst()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("mainShell"); }));
        QVERIFY(waitUntil([&] { return w.item("mailboxScreen"); }));
        QMetaObject::invokeMethod(w.item("destination3"), "clicked");
        QVERIFY(waitUntil([&] { return w.item("settingsScreen"); }));
        // Waits until the mailbox can no longer be found at all, which is stronger than waiting
        // for it to be hidden.
        QVERIFY(waitUntil([&] { return !w.item("mailboxScreen"); }));
        QCOMPARE(w.item("storagePathLabel")->property("text").toString(), storage.path());
    }

    // Goes through the shortcuts for the shell's views and then the one that quits. Each target
    // view is awaited before the next key, so a shortcut that does nothing is noticed at once and
    // not covered up by a later one.
    void keyboardShortcuts()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("mailboxScreen"); }));
        w.window->requestActivate();
        // Shortcuts only fire in the active window, and activation is granted by the window system
        // some time after it was requested. Keys sent earlier could be lost.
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
        // Connected before the key is sent, so the signal cannot be missed. The window is the
        // context object, so the connection ends with it.
        QObject::connect(w.context->environment->root(), &KorvaneApp::exitRequested, w.window,
                         [&] { exitRequested = true; });
        QTest::keyClick(w.window, Qt::Key_Q, Qt::ControlModifier);
        // Both are needed: the request to exit shows that the application was told, the hidden
        // window that it really closed.
        QVERIFY(waitUntil([&] { return exitRequested && !w.window->isVisible(); }));
    }

    // A first start without a mouse: Enter goes through the pages, the pages
    // not shown take no focus, and the real folder picker opens and closes
    // with keys alone.
    void keyboardOnlyIntroduction()
    {
        Window w;
        QVERIFY(waitUntil([&] { return w.item("setupScreen"); }));
        auto *vm = qobject_cast<SetupViewModel *>(w.item("setupScreen")->property("model").value<QObject *>());
        // Keyboard focus is only meaningful in an active window, so this comes before the focus is
        // looked at.
        w.activate();
        QVERIFY(waitUntil([&] { return w.focusedName() == QLatin1String("nextButton"); }));

        // Presses Tab eight times and collects the names of the items reached. That is enough to
        // come round to the Next button again, so a storage button from the hidden last page would
        // turn up in the list if it took focus.
        const QStringList round = w.tabOrder(8);
        QVERIFY2(!round.contains(QLatin1String("chooseStorageButton")) && !round.contains(QLatin1String("defaultStorageButton")),
                 qPrintable(round.join(u',')));
        QVERIFY(round.contains(QLatin1String("nextButton")));

        // Collecting the tab order moved the focus along, so it is brought back to the Next button
        // before keys are pressed on it.
        QVERIFY(w.tabTo(QStringLiteral("nextButton")));
        QVERIFY(w.focusIsVisible());
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return vm->currentPage() == 1; }));
        QCOMPARE(w.focusedName(), QStringLiteral("nextButton"));
        // The Enter key of the number pad has a key code of its own, different from Return. Using
        // one for the first page and the other for the second shows that both press the button.
        QTest::keyClick(w.window, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(waitUntil([&] { return vm->currentPage() == 2; }));
        // The Next button went away with its page; the focus went on, not into nothing.
        QVERIFY(waitUntil([&] { return w.focusedName() == QLatin1String("chooseStorageButton"); }));
        QVERIFY(waitUntil([&] { return w.focusIsVisible(); }));
        // One Tab from the first storage button reaches the second. The focus stays there
        // afterwards, which is why Shift+Tab on the next line has to lead back to the first.
        QCOMPARE(w.tabOrder(1), QStringList{QStringLiteral("defaultStorageButton")});
        QTest::keyClick(w.window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(w.focusedName(), QStringLiteral("chooseStorageButton"));

        // The dialog is not an item in the window's visual tree, so it is found among the window's
        // child objects and not with the lookup for items.
        auto *picker = w.window->findChild<QObject *>(QStringLiteral("folderDialog"));
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return picker->property("visible").toBool(); }));
        QTest::keyClick(w.window, Qt::Key_Escape);
        // Besides the picker being gone, the view model must no longer be busy: cancelling has to
        // end the request it was waiting for, or the page would stay blocked.
        QVERIFY(waitUntil([&] { return !picker->property("visible").toBool() && !vm->busy(); }));
        // Cancelling chooses nothing, so the application is still at the setup and has not gone on
        // to open an archive.
        QCOMPARE(w.context->environment->root()->rootView(), KorvaneApp::RootView::Setup);
    }

    // The rail and its foot are reached by Tab, in order, each with its ring;
    // the introduction dialog holds the focus until Escape closes it.
    void keyboardOnlyShellAndIntroductionDialog()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("mailboxScreen"); }));
        w.activate();
        // Eight stops for six expected names, because other items may take focus before the rail.
        const QStringList order = w.tabOrder(8);
        QStringList expected;
        for (const char *name : {"destination0", "destination1", "destination2", "destination3",
                                 "privacyPolicyButton", "introductionButton"})
            expected << QLatin1String(name);
        const qsizetype start = order.indexOf(expected.first());
        // Compares six neighbours beginning at destination0, so a missing, extra or swapped stop
        // between them fails. With eight stops the run may begin at index 0, 1 or 2; from a later
        // index the slice is too short to be equal.
        QVERIFY2(start >= 0 && order.mid(start, expected.size()) == expected, qPrintable(order.join(u',')));

        QVERIFY(w.tabTo(QStringLiteral("destination2")));
        QVERIFY(w.focusIsVisible());
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return w.item("accountsScreen"); }));
        // Tab moves from destination2 to destination3, and Space presses that one, so the settings
        // open. The step before used Return, so both keys are covered on the rail.
        QTest::keyClick(w.window, Qt::Key_Tab);
        QTest::keyClick(w.window, Qt::Key_Space);
        QVERIFY(waitUntil([&] { return w.item("settingsScreen"); }));

        QVERIFY(w.tabTo(QStringLiteral("introductionButton")));
        QVERIFY(w.focusIsVisible());
        QTest::keyClick(w.window, Qt::Key_Return);
        auto *dialog = w.window->findChild<QObject *>(QStringLiteral("onboardingDialog"));
        QVERIFY(waitUntil([&] { return dialog->property("opened").toBool(); }));
        // The dialog's content item is the root of what is drawn inside it. Whether the focus is
        // within the dialog is decided by whether the focused item lies below this one.
        auto *dialogItem = dialog->property("contentItem").value<QQuickItem *>();
        QVERIFY(waitUntil([&] { return w.focused() && Window::inside(w.focused(), dialogItem); }));
        // Ten Tabs are meant to go round inside the dialog. The focus is checked after each step,
        // so leaving the dialog for even one stop fails, and the message names the item that got
        // the focus.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(w.window, Qt::Key_Tab);
            QVERIFY2(Window::inside(w.focused(), dialogItem), qPrintable(w.focusedName()));
        }
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !dialog->property("visible").toBool(); }));
        // Closing with Escape has to finish the dialog's request as well. One that stayed pending
        // would mean that the service still counts the dialog as open.
        QCOMPARE(w.context->environment->dialogs()->pendingCount(), 0);
    }

    // The settings at the smallest window: every kind of control is reached,
    // scrolled into view and shows its ring; Enter presses buttons, segments
    // and chips, but never flips a switch (Space does).
    void keyboardOnlySettings()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        // A small window makes the settings page taller than its view, so controls further down
        // come into sight only if moving the focus scrolls to them.
        w.window->resize(800, 600);
        QVERIFY(waitUntil([&] { return w.item("mailboxScreen"); }));
        w.activate();
        QTest::keyClick(w.window, Qt::Key_4, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return w.item("settingsScreen"); }));
        // The checks read the settings objects and not the controls, so they prove that a key
        // press reached the stored setting and did not just redraw the control.
        auto *registry = w.context->registry.get();

        QVERIFY(w.tabTo(QStringLiteral("segment2")));
        QVERIFY(w.focusIsVisible());
        QTest::keyClick(w.window, Qt::Key_Return);
        // The third segment, segment2, stands for the dark theme.
        QVERIFY(waitUntil([&] { return registry->themeModeSetting()->mode() == ThemeModeSetting::Mode::dark; }));

        QVERIFY(w.tabTo(QStringLiteral("languagePicker")));
        QVERIFY(w.focusIsVisible());

        QVERIFY(w.tabTo(QStringLiteral("batchChip2000")));
        QVERIFY(w.focusIsVisible());
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return registry->batchSizeSetting()->size() == 2000; }));

        QVERIFY(w.tabTo(QStringLiteral("autoTrashSwitch")));
        // Remembers the value and does not assume a default. If it starts as true, Return has to
        // leave it true and Space has to make it false.
        const bool autoTrash = registry->autoTrashTimerSetting()->enabled();
        QTest::keyClick(w.window, Qt::Key_Return);
        // There is no event to wait for when nothing should happen. The pause gives a wrong change
        // 50 ms to arrive before the value is compared.
        QTest::qWait(50);
        QCOMPARE(registry->autoTrashTimerSetting()->enabled(), autoTrash);
        QTest::keyClick(w.window, Qt::Key_Space);
        QVERIFY(waitUntil([&] { return registry->autoTrashTimerSetting()->enabled() != autoTrash; }));

        for (const char *name : {"cleanupButton6", "exportEmlButton", "changeStorageButton", "privacyTile",
                                 "termsTile", "contactTile"}) {
            // The names follow the page from top to bottom, and tabTo starts from wherever the
            // focus was left, so this also walks down the page. The name is the failure message,
            // which tells at which control the walk stopped.
            QVERIFY2(w.tabTo(QLatin1String(name)), name);
            QVERIFY2(waitUntil([&] { return w.focusIsVisible(); }), name);
        }
        // Back up to the top with Shift+Tab, and the top comes back into view.
        for (int i = 0; i < 60 && w.focusedName() != QLatin1String("settingsIntroductionButton"); ++i)
            QTest::keyClick(w.window, Qt::Key_Tab, Qt::ShiftModifier);
        // The loop above gives up after 60 steps, so a focus that never comes back up ends here as
        // a failed comparison and not as an endless loop.
        QCOMPARE(w.focusedName(), QStringLiteral("settingsIntroductionButton"));
        QVERIFY(w.focusIsVisible());
    }

    // The introduction's storage page at the smallest window in German: what
    // does not fit scrolls, with a bar that shows it, and the tip is whole.
    void introductionDialogScrollsWhatDoesNotFit()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        // The language is set before the dialog opens, so the page is laid out with the German
        // texts from the start.
        awaitTask(w.context->registry->appLocaleSetting()->setLocale(QStringLiteral("de")));
        w.window->resize(800, 600);
        QVERIFY(waitUntil([&] { return w.item("mainShell"); }));
        // Opens the introduction as a dialog over the main shell. It holds the same setupScreen
        // that fills the window on a first start, so its model is reached in the same way.
        w.context->environment->dialogs()->showOnboarding();
        auto *dialog = w.window->findChild<QObject *>(QStringLiteral("onboardingDialog"));
        QVERIFY(waitUntil([&] { return dialog->property("opened").toBool(); }));
        auto *screen = w.item("setupScreen");
        auto *vm = qobject_cast<SetupViewModel *>(screen->property("model").value<QObject *>());
        // Page 1 is chosen through the view model, and the view has to follow. The other direction
        // is covered by introductionButtonsAndMarks.
        vm->setCurrentPage(1);
        QQuickItem *tip = nullptr;
        // The lookup is assigned inside the condition, so once the wait succeeds tip points to the
        // item that was found visible.
        QVERIFY(waitUntil([&] { return (tip = w.item("onboardingTip")) && tip->isVisible(); }));
        QQuickItem *page = tip;
        // Climbs from the tip to the nearest scrolling ancestor. The class is compared by name
        // because QQuickFlickable has no public header; the loop ends with null if there is no
        // such parent.
        while (page && !page->inherits("QQuickFlickable"))
            page = page->parentItem();
        QVERIFY(page);
        // The pages move sideways when the current one changes. A page still left of the window
        // would have a negative x in scene coordinates, so this waits for it to come in.
        QVERIFY(waitUntil([&] { return page->mapToScene(QPointF(0, 0)).x() >= 0; }));
        // Guards the premise of the test. If a change of layout or text let the page fit, the
        // checks below would pass without any scrolling, so that case fails with its own message.
        QVERIFY2(page->property("contentHeight").toReal() > page->height(), "the page fits; the test proves nothing");
        QQuickItem *scrollBar = nullptr;
        // An attached scroll bar is a child of the scrolling item itself and not of its moving
        // content, so only the direct children are looked through.
        for (auto *child : page->childItems())
            if (child->objectName() == QLatin1String("pageScrollBar"))
                scrollBar = child;
        QVERIFY(scrollBar && scrollBar->isVisible());
        // The tip must be as high as its text needs, or lines would be cut off. Half a pixel is
        // allowed for rounding.
        QVERIFY(tip->height() >= tip->implicitHeight() - 0.5);

        // Scrolls to the very end: the largest offset is the height of the content less the height
        // of the view. Content of 700 in a view of 450, for example, gives an offset of 250.
        page->setProperty("contentY", page->property("contentHeight").toReal() - page->height());
        QVERIFY(waitUntil([&] {
            // Gives the tip's rectangle in the coordinates of the visible area, with the scroll
            // offset already taken into account. The tip is fully in sight when its top is not
            // above 0 and its bottom not below the height of the view.
            const QRectF shown = tip->mapRectToItem(page, QRectF(0, 0, tip->width(), tip->height()));
            return shown.top() >= 0 && shown.bottom() <= page->height();
        }));
    }

    // The rows hold a stored window rectangle and what should be made of it on one or two screens.
    // The first screen covers 1920 by 1080 from the origin; the second, 1280 by 1024, begins to
    // its right at x = 1920.
    void windowPlaceIsKeptOnlyWhereReachable_data()
    {
        QTest::addColumn<int>("screens"); // 1: the first screen only, 2: both
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected"); // null: the default place
        QTest::newRow("on the screen") << 1 << QRect(100, 80, 900, 700) << QRect(100, 80, 900, 700);
        // With x = 2000 the window lies wholly beyond the first screen, which ends at 1920, so the
        // place is dropped. The row for the second screen has the same rectangle and keeps it.
        QTest::newRow("screen gone") << 1 << QRect(2000, 100, 800, 600) << QRect();
        // Only 1920 - 1850 = 70 pixels of the width would be left on the screen, too little to
        // count as reachable.
        QTest::newRow("a sliver left") << 1 << QRect(1850, 80, 900, 700) << QRect();
        QTest::newRow("second screen") << 2 << QRect(2000, 100, 800, 600) << QRect(2000, 100, 800, 600);
        // The title bar at y = -300 could not be grabbed, so the window is moved down to y = 0.
        // Its x and its size stay.
        QTest::newRow("title bar above the screen") << 1 << QRect(100, -300, 900, 700) << QRect(100, 0, 900, 700);
        // A stored size of 2500 by 1400 is cut down to the 1920 by 1080 of the screen.
        QTest::newRow("larger than the screen") << 1 << QRect(0, 0, 2500, 1400) << QRect(0, 0, 1920, 1080);
        // The size is raised to the minimum that the test passes in, 720 by 520, and the position
        // is kept.
        QTest::newRow("smaller than allowed") << 1 << QRect(10, 10, 300, 200) << QRect(10, 10, 720, 520);
        QTest::newRow("nothing stored") << 2 << QRect() << QRect();
    }
    // Checks the placement rule on its own, without a window, so the result does not depend on the
    // screens of the machine that runs the test.
    void windowPlaceIsKeptOnlyWhereReachable()
    {
        QFETCH(int, screens);
        QFETCH(QRect, stored);
        QFETCH(QRect, expected);
        const QList<QRect> all{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        // mid(0, screens) hands over the first screen or both, so the same stored rectangle can be
        // tried with the second screen present and gone.
        const auto placed = WindowPlacement::reachable(stored, all.mid(0, screens), QSize(720, 520));
        // No usable place comes back as an empty optional. It is turned into a null rectangle
        // here, which is how the rows write that case.
        QCOMPARE(placed.value_or(QRect()), expected);
    }

    // Closing remembers the window's place and size; the next start uses them.
    void windowComesBackWhereItWasLeft()
    {
        QTemporaryDir storage;
        QTemporaryDir prefsDir;
        // Both windows get this same file. It is the only link by which the second one can learn
        // the place of the first.
        const QString ini = prefsDir.filePath(QStringLiteral("prefs.ini"));
        {
            // The block destroys the first window completely before the second is built on the
            // same storage folder and the same preferences file.
            Window w(storage.path(), ini);
            QVERIFY(waitUntil([&] { return w.item("mainShell"); }));
            w.window->setGeometry(QRect(40, 30, 760, 540));
            // A window system applies a new geometry in its own time. Closing has to wait for it,
            // or the old place could be the one remembered.
            QVERIFY(waitUntil([&] { return w.window->geometry() == QRect(40, 30, 760, 540); }));
            w.window->close();
        }
        Window again(storage.path(), ini);
        QVERIFY(again.window->isVisible());
        // Compared without waiting, so the stored place has to be in use as soon as the window is
        // up.
        QCOMPARE(again.window->geometry(), QRect(40, 30, 760, 540));
    }

    // With the Microsoft sign-in configured, an Outlook address offers it on
    // the card; by keys it starts, shows that it waits, and is cancelled.
    void signInByKeys()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        // Takes a copy of the first provider in the build's list and gives it a client ID, so the
        // sign-in counts as configured whatever the build itself was set up with. The list must
        // not be empty.
        OAuthProvider microsoft = OAuthProviders::fromBuildSettings().all().constFirst();
        microsoft.clientId = QStringLiteral("window-test-client");
        w.context->registry->useOAuthProviders(OAuthProviders({microsoft}));
        QVERIFY(waitUntil([&] { return w.item("mailboxScreen"); }));
        w.activate();
        // Goes straight to the form by its route name; the way there through the accounts view is
        // covered by accountsViewsInTheWindow.
        w.context->environment->navigation()->push(QStringLiteral("addAccount"));
        QVERIFY(waitUntil([&] { return w.focusedName() == QLatin1String("emailFieldInput"); }));
        // The address is sent as single key presses, so the field reacts as it does to typing.
        // Setting its text property would skip that path.
        for (char c : QByteArrayLiteral("anna@outlook.com"))
            QTest::keyClick(w.window, c);
        QVERIFY(waitUntil([&] { return w.shows("signInButton"); }));
        QVERIFY(!w.shows("presetButton"));
        QCOMPARE(w.item("passwordField")->property("label").toString(), QStringLiteral("Password"));
        QVERIFY(w.tabTo(QStringLiteral("signInButton")));
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return w.shows("signInWaiting") && w.shows("cancelSignInButton"); }));
        // The button stays on the card but is disabled while the sign-in waits, so a second one
        // cannot be started beside it. After the cancel it has to be usable again.
        QVERIFY(!w.item("signInButton")->isEnabled());
        QVERIFY(w.tabTo(QStringLiteral("cancelSignInButton")));
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return !w.shows("signInWaiting") && !w.shows("cancelSignInButton"); }));
        QVERIFY(w.item("signInButton")->isEnabled());
        // A cancelled sign-in must not leave a half-made account in the archive.
        QCOMPARE(awaitTask(w.context->registry->appDatabase()->getAllAccounts()).size(), 0);
    }

    // The accounts side in the window: the empty state, the add sheet, the
    // views pushed on top of the shell and the way back from each by key.
    void accountsViewsInTheWindow()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("mailboxScreen"); }));
        w.activate();
        QTest::keyClick(w.window, Qt::Key_3, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return w.shows("accountsEmpty"); }));

        QMetaObject::invokeMethod(w.item("emptyAddButton"), "clicked");
        auto *sheet = w.window->findChild<QObject *>(QStringLiteral("addAccountChooser"));
        QVERIFY(waitUntil([&] { return sheet->property("opened").toBool(); }));
        QVERIFY(waitUntil([&] { return w.focusedName() == QLatin1String("chooseRemote"); }));
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return w.shows("addAccountScreen"); }));
        QVERIFY(waitUntil([&] { return w.focusedName() == QLatin1String("emailFieldInput"); }));
        for (char c : QByteArrayLiteral("anna@gmail.com"))
            QTest::keyClick(w.window, c);
        QVERIFY(waitUntil([&] { return w.shows("presetCard"); }));
        QCOMPARE(w.item("displayNameFieldInput")->property("text").toString(), QStringLiteral("anna"));
        QCOMPARE(w.item("serverFieldInput")->property("text").toString(), QStringLiteral("imap.gmail.com"));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !w.item("addAccountScreen") && w.shows("accountsEmpty"); }));
        // A depth of 0 means that nothing is pushed over the shell, so Escape took the form off
        // the stack and did not merely hide it.
        QCOMPARE(w.context->environment->navigation()->depth(), 0);

        // A card, its edit and folder views, and the delete question.
        AccountValues values;
        values.email = QStringLiteral("bert@example.org");
        // The markup is part of the name on purpose. The edit field and the dialog title further
        // down must carry these characters unchanged.
        values.displayName = QStringLiteral("<b>Bert</b>");
        values.imapServer = QStringLiteral("imap.example.org");
        values.imapPort = 993;
        values.protocol = MailProtocol::imap;
        values.authType = AuthType::password;
        values.useSsl = true;
        // The account is written straight to the database, past the interface, so the card appears
        // only if the view notices changes in the archive by itself.
        const qint64 id = awaitTask(w.context->registry->appDatabase()->insertAccount(values));
        // The card's object name ends in the row's ID: an account with ID 1 is found as
        // accountCard1.
        const QByteArray card = "accountCard" + QByteArray::number(id);
        QVERIFY(waitUntil([&] { return w.shows(card.constData()); }));
        // "Start archiving again" only once there was a first run.
        QVERIFY(!w.shows("syncHint"));
        awaitTask(w.context->registry->appDatabase()->updateLastSync(id));
        QVERIFY(waitUntil([&] { return w.shows("syncHint"); }));
        // Looked up once and used for the rest of the test, which relies on the card staying in
        // place beneath the views and dialogs that open over it.
        auto *cardItem = w.item(card.constData());
        // Searches below this card only, so a button name that also occurs elsewhere in the window
        // cannot be mistaken for the one on the card.
        auto child = [&](const char *name) { return Window::find(cardItem, QLatin1String(name)); };
        QCOMPARE(child("cardSubtitle")->property("text").toString(), QStringLiteral("bert@example.org"));

        QMetaObject::invokeMethod(child("editButton"), "clicked");
        QVERIFY(waitUntil([&] { return w.shows("editAccountScreen"); }));
        QVERIFY(waitUntil([&] {
            // The field may not be there yet, and its text arrives after the account has been read
            // from the archive. The pointer is therefore tested and the text polled.
            auto *name = w.item("displayNameFieldInput");
            return name && name->property("text").toString() == QLatin1String("<b>Bert</b>");
        }));
        QCOMPARE(w.item("archiveDateText")->property("text").toString(), QStringLiteral("No date set (all emails)"));
        QMetaObject::invokeMethod(w.item("backButton"), "clicked");
        QVERIFY(waitUntil([&] { return !w.item("editAccountScreen"); }));

        QMetaObject::invokeMethod(child("foldersButton"), "clicked");
        QVERIFY(waitUntil([&] { return w.shows("folderSelectionScreen") && w.shows("folderList"); }));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !w.item("folderSelectionScreen"); }));

        // The import's source dialog: four sources, German in every language; Escape starts nothing.
        QMetaObject::invokeMethod(child("importButton"), "clicked");
        auto *sources = w.window->findChild<QObject *>(QStringLiteral("importSourceDialog"));
        QVERIFY(waitUntil([&] { return sources->property("opened").toBool(); }));
        QCOMPARE(sources->property("title").toString(), QStringLiteral("Import emails"));
        QVERIFY(w.shows("sourceMbox"));
        QCOMPARE(w.item("sourceMbox")->property("title").toString(), QStringLiteral("MBOX file"));
        QCOMPARE(w.focusedName(), QStringLiteral("sourceFiles"));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !sources->property("visible").toBool(); }));
        // The dialog disappears first and its request ends a little later, so the count is polled
        // too. A request still open here would show that Escape left the import waiting.
        QVERIFY(waitUntil([&] { return w.context->environment->dialogs()->pendingCount() == 0; }));

        // The archiving dialog of an account without a usable password ends in
        // its done view with the reason; Close closes it.
        QMetaObject::invokeMethod(child("syncButton"), "clicked");
        auto *sync = w.window->findChild<QObject *>(QStringLiteral("syncDialog"));
        QVERIFY(waitUntil([&] { return sync->property("opened").toBool(); }));
        QCOMPARE(sync->property("title").toString(), QStringLiteral("Archiving - <b>Bert</b>"));
        // The default limit may be too short for an archiving run to give up, so this wait gets 20
        // seconds.
        QVERIFY(waitUntil([&] { return w.shows("doneView") && w.shows("syncClose"); }, 20000));
        // The wording of the reason depends on what failed first, so it is only required that
        // there is one.
        QVERIFY(!w.item("doneText")->property("text").toString().isEmpty());
        QVERIFY(waitUntil([&] { return w.focusedName() == QLatin1String("syncClose"); }));
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return !sync->property("visible").toBool(); }));

        QMetaObject::invokeMethod(child("deleteButton"), "clicked");
        auto *question = w.window->findChild<QObject *>(QStringLiteral("questionDialog"));
        QVERIFY(waitUntil([&] { return question->property("opened").toBool(); }));
        QVERIFY(w.shows("questionNote"));
        // The focus starts on the first button, so a hasty Enter does not land on a later one.
        QCOMPARE(w.focusedName(), QStringLiteral("questionButton0"));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !question->property("visible").toBool(); }));
        // Escape answered the question without deleting: the account is still in the database.
        QCOMPARE(awaitTask(w.context->registry->appDatabase()->getAllAccounts()).size(), 1);

        // Questions one after the other with other buttons and other lengths
        // (the dialog's buttons are made anew each time): each shows and answers.
        for (int round = 0; round < 4; ++round) {
            Question next;
            next.title = QStringLiteral("Question %1").arg(round);
            // Each x of the filler string becomes the five characters of "word ". Even rounds get
            // 600 words, 3000 characters, and odd rounds 40 words, 200 characters, so a long text
            // and a short one take turns in the same dialog.
            next.body = QString(round % 2 ? 40 : 600, u'x').replace(u'x', QStringLiteral("word "));
            next.buttons = {{QStringLiteral("Cancel"), Question::Style::Text}};
            // The number of extra buttons is 0, 1, 2 and 0 for rounds 0 to 3, so with Cancel the
            // dialog shows 1, 2, 3 and again 1.
            for (int extra = 0; extra < round % 3; ++extra)
                next.buttons.append({QStringLiteral("Choice %1").arg(extra), Question::Style::Filled});
            std::optional<int> answer;
            bool answered = false;
            // The coroutine gets what it needs as parameters, which are copied into its frame.
            // Captures would live in the temporary lambda, which is gone while the coroutine still
            // waits. The two result pointers stay valid because the round does not end before
            // answered is true.
            startTask(
                [](DialogService *dialogs, Question q, std::optional<int> *out, bool *done) -> QCoro::Task<void> {
                    *out = co_await dialogs->ask(q);
                    *done = true;
                }(w.context->environment->dialogs(), next, &answer, &answered),
                w.window, {});
            QVERIFY(waitUntil([&] { return question->property("opened").toBool(); }));
            QCOMPARE(question->property("title").toString(), next.title);
            QTest::keyClick(w.window, Qt::Key_Return);
            QVERIFY(waitUntil([&] { return answered; }));
            // Return presses the last button, which is the default here, so the expected index is
            // 0, 1, 2 and 0 over the four rounds. A last button in the Danger style behaves
            // differently; see questionDialogAnswersWithTheButton.
            QCOMPARE(answer, std::optional<int>(int(next.buttons.size()) - 1));
            // Waits for the dialog to close, so the next round's wait for opened cannot be met by
            // this round's dialog.
            QVERIFY(waitUntil([&] { return !question->property("visible").toBool(); }));
        }
    }

    // The mailbox of an account with mail, by keyboard: the list takes the
    // focus, Return opens the message (its subject as plain text), Escape
    // comes back, Delete asks and Escape keeps the line.
    void mailboxInTheWindow()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        // The empty state comes first. The account, folder and mails are then added under the open
        // view, which has to pick them up.
        QVERIFY(waitUntil([&] { return w.shows("noAccounts"); }));
        auto database = w.context->registry->appDatabase();
        AccountValues account;
        account.email = QStringLiteral("ann@example.org");
        account.displayName = QStringLiteral("Ann");
        account.imapServer = QStringLiteral("imap.example.org");
        account.imapPort = 993;
        account.protocol = MailProtocol::imap;
        account.authType = AuthType::password;
        account.useSsl = true;
        const qint64 accountId = awaitTask(database->insertAccount(account));
        FolderValues folder;
        folder.accountId = accountId;
        folder.path = QStringLiteral("INBOX");
        folder.displayName = QStringLiteral("Inbox");
        const qint64 folderId = awaitTask(database->insertFolder(folder));
        for (int i = 0; i < 3; ++i) {
            EmailValues e;
            e.accountId = accountId;
            e.folderId = folderId;
            e.uid = i + 1;
            // The last mail gets a subject with markup. It is also the newest, so it stands at the
            // top of the list and is the one opened further down.
            e.subject = i == 2 ? QStringLiteral("<b>Not bold</b>") : QStringLiteral("Message %1").arg(i);
            e.sender = QStringLiteral("bob@example.org");
            // Without a sender name the message view has to fall back to the bare address, which
            // is compared below.
            e.senderName = QString();
            e.recipients = QStringLiteral("ann@example.org");
            // The mails are dated 1, 2 and 3 January, so their order in a list sorted by date is
            // certain.
            e.date = QDateTime(QDate(2024, 1, 1 + i), QTime(10, 0));
            e.bodyText = QStringLiteral("Plain body %1").arg(i);
            e.hasAttachments = i == 1;
            e.size = 10;
            awaitTask(database->insertEmailReturningId(e));
        }
        // emailLine2 is the third line, so finding it means that all three mails have arrived.
        QVERIFY(waitUntil([&] { return w.shows("emailList") && w.item("emailLine2"); }));
        // The count arrives by a query of its own, after the lines under load.
        QTRY_COMPARE_WITH_TIMEOUT(w.item("counter")->property("text").toString(), QStringLiteral("3 emails"), 5000);
        // Back and forth between folders: the list shows the lines each time.
        folder.path = QStringLiteral("Sent");
        folder.displayName = QStringLiteral("Sent");
        awaitTask(database->insertFolder(folder));
        auto *mailbox = w.item("mailboxScreen")->property("model").value<QObject *>();
        QVERIFY(waitUntil([&] { return mailbox->property("folders").toList().size() == 2; }));
        // Index 1 is the empty Sent folder, which shows a message in place of lines, and index 0
        // is the inbox with three. Six rounds give a list that loses its lines on the way back
        // several chances to show it.
        for (int i = 0; i < 6; ++i) {
            QMetaObject::invokeMethod(mailbox, "chooseFolder", Q_ARG(int, 1));
            QVERIFY(waitUntil([&] { return w.shows("listMessage"); }));
            QMetaObject::invokeMethod(mailbox, "chooseFolder", Q_ARG(int, 0));
            QVERIFY(waitUntil([&] { return w.item("emailList")->property("count").toInt() == 3; }));
        }
        w.activate();
        // The list, or its current line inside it, takes the keys.
        const auto tabToList = [&] {
            // Tabs on until the focus is in the list, 40 steps at the most, and then reports
            // whether it got there. It does nothing if the focus is in the list already, so it can
            // be called again after coming back from a message.
            for (int i = 0; i < 40 && !Window::inside(w.focused(), w.item("emailList")); ++i)
                QTest::keyClick(w.window, Qt::Key_Tab);
            return Window::inside(w.focused(), w.item("emailList"));
        };
        QVERIFY(tabToList());
        // Down and then Up end on the first line again. This shows that the arrow keys move the
        // current line before Return opens it.
        QTest::keyClick(w.window, Qt::Key_Down);
        QTest::keyClick(w.window, Qt::Key_Up);
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return w.shows("emailDetailScreen") && w.shows("plainBody0"); }));
        QCOMPARE(w.item("subject")->property("text").toString(), QStringLiteral("<b>Not bold</b>"));
        // Compares the format as well as the text: the text property would read the same even if
        // the subject were drawn in bold.
        QCOMPARE(w.item("subject")->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(w.item("fromValue")->property("text").toString(), QStringLiteral("bob@example.org"));
        // "Plain body 2" belongs to the mail of 3 January, which confirms that the newest mail was
        // the one on top.
        QCOMPARE(w.item("plainBody0")->property("text").toString(), QStringLiteral("Plain body 2"));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !w.item("emailDetailScreen") && w.shows("emailList"); }));

        QVERIFY(tabToList());
        QTest::keyClick(w.window, Qt::Key_Delete);
        auto *question = w.window->findChild<QObject *>(QStringLiteral("questionDialog"));
        QVERIFY(waitUntil([&] { return question->property("opened").toBool(); }));
        QCOMPARE(question->property("title").toString(), QStringLiteral("Delete email?"));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !question->property("visible").toBool(); }));
        // A deletion would reach the list only after a trip through the database, so it gets time
        // to show before the lines are counted.
        settle(100);
        QCOMPARE(w.item("emailList")->property("count").toInt(), 3);

        QMetaObject::invokeMethod(w.item("selectButton"), "clicked");
        QVERIFY(waitUntil([&] { return w.shows("doneButton") && w.shows("lineCheck"); }));
        // In selection mode with nothing chosen there is nothing to delete, so the button shows
        // but cannot be pressed.
        QVERIFY(!w.item("deleteSelectedButton")->property("enabled").toBool());
        QCOMPARE(w.item("counter")->property("text").toString(), QStringLiteral("0 of 3 emails selected"));
    }

    // The search destination by keyboard: typing searches after the pause,
    // the hits show with their count and the matched word in bold (the
    // mail's own characters escaped), Down and Return open one, Escape comes
    // back to the list, Up returns to the field and Escape clears it.
    void searchInTheWindow()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.shows("noAccounts"); }));
        auto database = w.context->registry->appDatabase();
        const qint64 account = addAccount(*database);
        const qint64 folder = addFolder(*database, account);
        for (int i = 0; i < 3; ++i) {
            // Only the first subject contains markup. The hit's line has to hand it on as it was
            // written.
            auto v = emailValues(account, folder, i + 1, i == 0 ? QStringLiteral("<i>Offer</i>") : QStringLiteral("Note %1").arg(i),
                                 QDateTime(QDate(2024, 2, 1 + i), QTime(10, 0)));
            // The body has an ampersand and a less-than sign around the searched word, the
            // characters that must be escaped before the preview can add markup of its own.
            v.bodyText = QStringLiteral("Greetings friend & co, the walnut harvest is in: 3 < 4.");
            awaitTask(database->insertEmailReturningId(v));
        }
        QMetaObject::invokeMethod(w.item("destination1"), "clicked");
        QVERIFY(waitUntil([&] { return w.shows("searchScreen") && w.shows("searchHintBlock"); }));
        w.activate();
        // Compared at once, since opening the search has to put the focus in its field without a
        // click or a Tab.
        QCOMPARE(w.focusedName(), QStringLiteral("searchField"));
        QVERIFY(!w.shows("clearSearchButton"));
        // Only the beginning of the word is typed. The preview further down has to mark the whole
        // word walnut, not just these four letters.
        for (const char key : {'w', 'a', 'l', 'n'})
            QTest::keyClick(w.window, key);
        // Not polled: this button depends on the field having text and not on the search, which
        // starts only after a pause.
        QVERIFY(w.shows("clearSearchButton"));
        QVERIFY(waitUntil([&] { return w.shows("resultList") && w.item("resultLine2"); }));
        QCOMPARE(w.item("countLine")->property("text").toString(), QStringLiteral("3 results"));
        QVERIFY(w.shows("sortRow"));
        QQuickItem *preview = w.item("resultPreview");
        QCOMPARE(preview->property("textFormat").toInt(), 4); // Text.StyledText
        // The preview is drawn as styled text, so the bold tag is real markup here. The two checks
        // below make sure that the mail's own characters cannot act as markup.
        QVERIFY2(preview->property("text").toString().contains(QStringLiteral("<b>walnut</b>")),
                 qPrintable(preview->property("text").toString()));
        QVERIFY(preview->property("text").toString().contains(QStringLiteral("friend &amp; co")));
        QVERIFY(preview->property("text").toString().contains(QStringLiteral("3 &lt; 4")));
        QStringList shownSubjects;
        for (const char *name : {"resultLine0", "resultLine1", "resultLine2"})
            shownSubjects << w.item(name)->property("subject").toString();
        // The subjects are gathered first and searched as a list, so the test does not depend on
        // the order of the hits.
        QVERIFY(shownSubjects.contains(QStringLiteral("<i>Offer</i>")));

        QTest::keyClick(w.window, Qt::Key_Down);
        // Not polled, because the key is handled at once: Down in the field has to move the focus
        // into the results.
        QVERIFY(Window::inside(w.focused(), w.item("resultList")));
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return w.shows("emailDetailScreen") && w.shows("plainBody0"); }));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !w.item("emailDetailScreen") && w.shows("resultList"); }));

        // The keys are back where the message was opened from.
        QVERIFY(waitUntil([&] { return Window::inside(w.focused(), w.item("resultList")); }));
        QTest::keyClick(w.window, Qt::Key_Up);
        QCOMPARE(w.focusedName(), QStringLiteral("searchField"));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return w.shows("searchHintBlock"); }));
        // Escape empties the field itself as well as the results; the hint alone would not prove
        // that.
        QCOMPARE(w.item("searchField")->property("text").toString(), QString());
        QVERIFY(!w.shows("countLine"));
    }

    // The filters by keyboard in the window: a number only in a PDF finds
    // its mail, whose line names the file and whose page marks it; "Has
    // attachment" alone lists such mails; the sender completes in its popup;
    // a date from the real picker narrows and its cross removes it; "Clear
    // filters" brings the hint back. Every chip is named for screen readers.
    void searchFiltersInTheWindow()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.shows("noAccounts"); }));
        auto database = w.context->registry->appDatabase();
        // The texts are the test's own: the reader of files stays out.
        awaitTask(w.context->registry->attachmentIndexingSetting()->setPaused(true));
        const qint64 account = addAccount(*database);
        const qint64 folder = addFolder(*database, account);
        // Stores a mail with the given sender and day. If a file name is given, it also stores an
        // attachment and the text read from it, as if the file had been indexed already. The file
        // itself is never written.
        const auto mail = [&](qint64 uid, const QString &subject, const QString &sender, QDate day,
                              const QString &file = {}, const QString &text = {}) {
            auto v = emailValues(account, folder, uid, subject, QDateTime(day, QTime(10, 0)));
            v.sender = sender;
            v.bodyText = QStringLiteral("Guten Tag");
            v.hasAttachments = !file.isEmpty();
            const qint64 id = awaitTask(database->insertEmailReturningId(v));
            if (!file.isEmpty()) {
                AttachmentValues a;
                a.emailId = id;
                a.filename = file;
                a.filePath = storage.filePath(file);
                AttachmentTextValues t;
                // The order is fixed by the IDs: the attachment needs the mail's, and the text
                // needs the attachment's.
                t.attachmentId = awaitTask(database->insertAttachment(a));
                t.state = AttachmentTextState::Text;
                t.text = text;
                awaitTask(database->storeAttachmentTexts({t}));
            }
        };
        // This mail is three days old and the other two are from 2020, so a lower date limit of a
        // year ago tells them apart. It is also the only one with searchable text in its
        // attachment.
        mail(1, QStringLiteral("Ihre Rechnung"), QStringLiteral("buchhaltung@example.com"), QDate::currentDate().addDays(-3),
             QStringLiteral("Rechnung-2024-117.pdf"), QStringLiteral("Steuernummer 143/592/40178"));
        mail(2, QStringLiteral("Hallo"), QStringLiteral("ann@example.org"), QDate(2020, 5, 1));
        // An attachment with no text: it counts for the attachment filter but cannot be found by
        // its content.
        mail(3, QStringLiteral("Fotos"), QStringLiteral("ann@example.org"), QDate(2020, 6, 1), QStringLiteral("Foto.jpg"), {});
        // Popups are no items of the window's tree.
        const auto opened = [&](const char *name) {
            // Searches the objects below the engine's root object. A popup that has not been made
            // yet gives null, which counts as not opened.
            QObject *popup = w.engine->rootObjects().constFirst()->findChild<QObject *>(QLatin1String(name));
            return popup && popup->property("opened").toBool();
        };
        QMetaObject::invokeMethod(w.item("destination1"), "clicked");
        QVERIFY(waitUntil([&] { return w.shows("searchScreen") && w.shows("searchHintBlock"); }));
        w.activate();
        // The last group of the number in the attachment's text. Neither the subjects nor the
        // bodies contain it, so a hit can only come from the attachment.
        for (const char key : {'4', '0', '1', '7', '8'})
            QTest::keyClick(w.window, key);
        QVERIFY(waitUntil([&] { return w.shows("resultLine0"); }));
        QCOMPARE(w.item("countLine")->property("text").toString(), QStringLiteral("1 result"));
        QCOMPARE(w.item("resultFoundIn")->property("text").toString(), QStringLiteral("in Rechnung-2024-117.pdf"));
        QTest::keyClick(w.window, Qt::Key_Down);
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return w.shows("emailDetailScreen") && w.shows("matchMark"); }));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !w.item("emailDetailScreen") && w.shows("resultList"); }));
        QTest::keyClick(w.window, Qt::Key_Up);
        QCOMPARE(w.focusedName(), QStringLiteral("searchField"));
        QTest::keyClick(w.window, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return w.shows("searchHintBlock"); }));

        // "Has attachment" alone.
        QVERIFY(w.tabTo(QStringLiteral("hasAttachmentChip")));
        QTest::keyClick(w.window, Qt::Key_Space);
        // A second line but no third means exactly two hits: the mails with the invoice and the
        // photo.
        QVERIFY(waitUntil([&] { return w.shows("resultLine1") && !w.item("resultLine2"); }));
        QCOMPARE(w.item("countLine")->property("text").toString(), QStringLiteral("2 results"));
        QVERIFY(w.shows("clearFilters"));

        // The sender, completed.
        QVERIFY(w.tabTo(QStringLiteral("senderChip")));
        QTest::keyClick(w.window, Qt::Key_Space);
        QVERIFY(waitUntil([&] { return opened("senderPopup") && w.focusedName() == u"senderField"; }));
        for (const char key : {'a', 'n'})
            QTest::keyClick(w.window, key);
        QVERIFY(waitUntil([&] { return w.item("senderSuggestion0"); }));
        QTest::keyClick(w.window, Qt::Key_Down);
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return !opened("senderPopup") && w.item("senderChip")->property("text").toString() == u"ann@example.org"; }));
        // The filters add up: two mails have an attachment, two are from this sender, and only
        // "Fotos" is both.
        QVERIFY(waitUntil([&] { return w.shows("resultLine0") && !w.item("resultLine1"); }));
        QCOMPARE(w.item("resultLine0")->property("subject").toString(), QStringLiteral("Fotos"));

        // A folder from the account menu, by keys.
        QVERIFY(w.tabTo(QStringLiteral("allAccountsChip")));
        QTest::keyClick(w.window, Qt::Key_Space);
        QVERIFY(waitUntil([&] { return opened("placeMenu") && w.item("place2"); }));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w.window, Qt::Key_Down);
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] {
            return !opened("placeMenu") && w.item("allAccountsChip")->property("text").toString() == u"User \u203a INBOX";
        }));
        // The mails are all in this folder, so adding it leaves the one hit as it was.
        QVERIFY(waitUntil([&] { return w.shows("resultLine0") && !w.item("resultLine1"); }));

        // A date from the picker: a year ago by default, so nothing of 2020 is left.
        QVERIFY(w.tabTo(QStringLiteral("fromDateChip")));
        QTest::keyClick(w.window, Qt::Key_Space);
        QVERIFY(waitUntil([&] { return opened("datePicker"); }));
        // Return accepts the day the picker proposes. The remaining hit is from June 2020 and
        // falls before it, so the list becomes empty.
        QTest::keyClick(w.window, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return w.shows("noResults") && w.shows("clearFromDate"); }));
        QVERIFY(w.item("fromDateChip")->property("text").toString().startsWith(u"From "));
        QVERIFY(w.tabTo(QStringLiteral("clearFromDate")));
        QTest::keyClick(w.window, Qt::Key_Space);
        // Removing the date brings the hit back, which shows that the other filters were still in
        // force.
        QVERIFY(waitUntil([&] { return w.shows("resultLine0") && !w.shows("clearFromDate"); }));

        QVERIFY(w.tabTo(QStringLiteral("clearFilters")));
        QTest::keyClick(w.window, Qt::Key_Space);
        // The remaining filters, for attachment, sender and folder, are dropped together. With no
        // search text either there is nothing to list, so the hint returns.
        QVERIFY(waitUntil([&] { return w.shows("searchHintBlock") && !w.shows("clearFilters"); }));
    }

    // The statistics card counts the attachments read of all; its switch
    // pauses the reading (kept in the settings) and resumes it.
    void attachmentIndexingCard()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("destination3"); }));
        auto *setting = w.context->registry->attachmentIndexingSetting();
        // Paused before the attachments are added, so none is read early and the card can be seen
        // at 0 of 2.
        awaitTask(setting->setPaused(true));
        auto database = w.context->registry->appDatabase();
        const qint64 account = addAccount(*database);
        const qint64 email = awaitTask(database->insertEmailReturningId(emailValues(account, addFolder(*database, account), 1, "s")));
        addAttachment(*database, email, QStringLiteral("a.pdf"));
        addAttachment(*database, email, QStringLiteral("b.txt"));
        QMetaObject::invokeMethod(w.item("destination3"), "clicked");
        QVERIFY(waitUntil([&] { return w.shows("statsAttachmentsIndexed"); }));
        QVERIFY(waitUntil([&] {
            return w.item("statsAttachmentsIndexed")->property("text").toString() == u"Attachments indexed: 0 of 2";
        }));
        QQuickItem *toggle = w.item("attachmentIndexingSwitch");
        QVERIFY(!toggle->property("checked").toBool());
        // toggle flips the switch without telling the handlers that a user did it; that is what
        // the toggled signal is for. The test therefore calls the method and emits the signal, in
        // the order a click would cause them.
        QMetaObject::invokeMethod(toggle, "toggle");
        QMetaObject::invokeMethod(toggle, "toggled");
        QVERIFY(waitUntil([&] { return !setting->paused(); }));
        // The files are not there: each is looked at and counted all the same.
        QVERIFY(waitUntil([&] {
            return w.item("statsAttachmentsIndexed")->property("text").toString() == u"Attachments indexed: 2 of 2";
        }));
        QVERIFY(toggle->property("checked").toBool());
        // Opens the preferences file with a settings object of its own, so the value comes from
        // the file and not from the object the application works with.
        QCOMPARE(QSettings(w.prefs.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat)
                     .value(kAttachmentIndexingPausedKey).toBool(),
                 false);
    }

    void languageChangeRedrawsTheShownView()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("destination3"); }));
        QMetaObject::invokeMethod(w.item("destination3"), "clicked");
        QVERIFY(waitUntil([&] { return w.item("statsAccounts") && w.item("statsAccounts")->isVisible(); }));
        // Remembered so that the end of the test can compare it: the screen after the change of
        // language must be the same object.
        auto *screen = w.item("settingsScreen");
        QCOMPARE(w.item("settingsTitle")->property("text").toString(), QStringLiteral("Settings"));
        QCOMPARE(w.item("statsAccounts")->property("text").toString(), QStringLiteral("Accounts: 0"));

        awaitTask(w.context->registry->appLocaleSetting()->setLocale(QStringLiteral("de")));
        QVERIFY(waitUntil([&] { return w.item("settingsTitle")->property("text").toString() == QLatin1String("Einstellungen"); }));
        // Not polled: once the title has changed, the other texts of the view must have changed
        // with it.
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
        // The lambda is a coroutine that uses its captured pointer after waiting. It is kept in a
        // named variable for that reason, so the capture lives as long as the calls made with it.
        auto ask = [dialogs](std::optional<int> *answer) -> QCoro::Task<void> {
            Question question;
            question.title = QStringLiteral("Delete?");
            question.body = QStringLiteral("Really?");
            question.buttons = {{QStringLiteral("Cancel"), Question::Style::Text},
                                {QStringLiteral("Delete"), Question::Style::Danger}};
            *answer = co_await dialogs->ask(question);
        };
        auto dialog = [&] { return w.window->findChild<QObject *>(QStringLiteral("questionDialog")); };

        // -1 is an index no button has. If the coroutine never wrote its result, the comparison
        // would fail, also in the cases below that expect no answer at all.
        std::optional<int> answer = -1;
        // Calling the coroutine runs it up to its first wait, so the question is on its way while
        // the test goes on to press a button. The task is awaited only after the press; awaiting
        // it here would block.
        auto pressed = ask(&answer);
        QVERIFY(waitUntil([&] { return dialog()->property("opened").toBool(); }));
        QVERIFY(waitUntil([&] { return w.item("questionButton1"); }));
        QMetaObject::invokeMethod(w.item("questionButton1"), "clicked");
        awaitTask(std::move(pressed));
        // The answer is the button's index in the order given: 0 for Cancel and 1 for Delete.
        QCOMPARE(answer, std::optional<int>(1));

        // Closed without a button: no answer.
        answer = -1;
        auto dismissed = ask(&answer);
        QVERIFY(waitUntil([&] { return dialog()->property("opened").toBool(); }));
        QMetaObject::invokeMethod(dialog(), "close");
        awaitTask(std::move(dismissed));
        QCOMPARE(answer, std::nullopt);

        // With keys: the destructive last button is not the default, so Enter
        // answers with the safe one; Escape answers nothing.
        w.activate();
        answer = -1;
        auto entered = ask(&answer);
        QVERIFY(waitUntil([&] { return dialog()->property("opened").toBool(); }));
        // Because the last button has the Danger style, the focus goes to the first one. With a
        // Filled last button, as in accountsViewsInTheWindow, Return gives the last index.
        QVERIFY(waitUntil([&] { return w.focusedName() == QLatin1String("questionButton0"); }));
        QTest::keyClick(w.window, Qt::Key_Return);
        awaitTask(std::move(entered));
        QCOMPARE(answer, std::optional<int>(0));

        // The answer can arrive before the dialog has closed. Waiting for it to go keeps the next
        // wait for opened from being met by the old dialog.
        QVERIFY(waitUntil([&] { return !dialog()->property("visible").toBool(); }));
        answer = -1;
        auto escaped = ask(&answer);
        QVERIFY(waitUntil([&] { return dialog()->property("opened").toBool(); }));
        // Moves the focus to the destructive button first, so that Escape is shown to answer
        // nothing even from there.
        QTest::keyClick(w.window, Qt::Key_Tab);
        QCOMPARE(w.focusedName(), QStringLiteral("questionButton1"));
        QTest::keyClick(w.window, Qt::Key_Escape);
        awaitTask(std::move(escaped));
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
        // Starts with a text no picker returns, so an empty result after cancelling was really
        // written by the coroutine.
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
        // The service announces a request by a signal that carries its ID. The connection is made
        // before the second request so that the ID is caught; 0 stands for none seen yet.
        QObject::connect(dialogs, &DialogService::requested, dialog, [&](int id) { requestId = id; });
        auto failing = dialogs->pickFolder(QStringLiteral("Choose a folder"));
        QVERIFY(waitUntil([&] { return requestId > 0; }));
        // Plays the part of a view that could not show the dialog. The failure must come out of
        // the waiting task as an Error with this text.
        dialogs->fail(requestId, QStringLiteral("The folder picker cannot be opened"));
        try {
            awaitTask(std::move(failing));
            // Reached only if awaiting the task did not throw, and then it ends the test as
            // failed.
            QFAIL("the request should fail");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("The folder picker cannot be opened"));
        }
        QCOMPARE(dialogs->pendingCount(), 0);
    }

    // The folder picker chooses the folder it shows, so an empty one can be
    // chosen, makes a new folder only right inside the shown one, and goes to
    // a typed path; every step with the keyboard.
    void folderPickerChoosesAndMakesFolders_data()
    {
        QTest::addColumn<QString>("step");   // "empty", "new", "bad name", "typed", "typed missing"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen"); // relative to the temporary folder
        QTest::addColumn<QString>("problem");
        QTest::addRow("an empty folder") << "empty" << "" << "Leer" << "";
        QTest::addRow("a new folder") << "new" << "Mail archive" << "Mail archive" << "";
        QTest::addRow("a name that leaves the folder")
            << "new" << "../outside" << "" << "A folder name cannot be empty, \".\" or \"..\", nor contain / or \\.";
        QTest::addRow("a folder that is there") << "new" << "Leer" << "" << "Leer already exists here.";
        QTest::addRow("a typed path") << "typed" << "Leer" << "Leer" << "";
        QTest::addRow("a typed path that is not there") << "typed" << "Fehlt" << "" << "There is no folder ";
    }
    // Each row opens the picker, takes one step in it, checks the reported problem and then
    // presses Choose. After a failed step the picker must still show the starting folder, so that
    // is what Choose returns.
    void folderPickerChoosesAndMakesFolders()
    {
        QFETCH(QString, step);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, problem);
        QTemporaryDir storage;
        // Apart from the storage folder, so that the picker shows only what this test has put
        // there.
        QTemporaryDir places;
        QVERIFY(QDir(places.path()).mkdir(QStringLiteral("Leer")));
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("mainShell"); }));
        w.activate();
        auto *dialogs = w.context->environment->dialogs();
        std::optional<QString> picked;
        bool done = false;
        auto pick = [dialogs](std::optional<QString> *answer, bool *finished) -> QCoro::Task<void> {
            *answer = co_await dialogs->pickFolder(QStringLiteral("Choose a folder"));
            *finished = true;
        };
        auto picker = pick(&picked, &done);
        auto *dialog = w.window->findChild<QObject *>(QStringLiteral("folderDialog"));
        QVERIFY(waitUntil([&] { return dialog->property("opened").toBool(); }));
        // Resolves symbolic links. On macOS, for example, the temporary folder is reached through
        // one, and the paths compared below would differ without this.
        const QString root = QDir(places.path()).canonicalPath();
        // Functions written in QML take their arguments as QVariant, so the URL has to be passed
        // as one. The row for the empty folder goes right into "Leer", the other rows start one
        // level above it.
        QMetaObject::invokeMethod(dialog, "go", Q_ARG(QVariant, QUrl::fromLocalFile(step == "empty" ? root + "/Leer" : root)));
        if (step == "new") {
            QVERIFY(w.tabTo(QStringLiteral("folderPickerNew")));
            QTest::keyClick(w.window, Qt::Key_Space);
            QVERIFY(waitUntil([&] { return w.focusedName() == QLatin1String("folderPickerNewName"); }));
            for (const QChar c : typed)
                QTest::keyClick(w.window, c.toLatin1());
            QTest::keyClick(w.window, Qt::Key_Return);
        } else if (step == "typed") {
            QVERIFY(w.tabTo(QStringLiteral("folderPickerPath")));
            // Selects the path that is already in the field, so the typed one replaces it and is
            // not added to it.
            QTest::keyClick(w.window, Qt::Key_A, Qt::ControlModifier);
            for (const QChar c : root + "/" + typed)
                QTest::keyClick(w.window, c.toLatin1());
            QTest::keyClick(w.window, Qt::Key_Return);
        }
        const QString shown = dialog->property("problem").toString();
        // Compared by its beginning, because the message for a missing folder goes on with the
        // path, which changes from run to run.
        QVERIFY2(problem.isEmpty() ? shown.isEmpty() : shown.startsWith(problem), qPrintable(shown));
        if (!problem.isEmpty()) {
            // "../outside" would have landed next to the temporary folder. The check makes sure
            // that the name was refused before something was created there.
            QVERIFY(!QFileInfo::exists(root + "/../outside"));
            QCOMPARE(dialog->property("folder").toUrl(), QUrl::fromLocalFile(root));
        }
        QVERIFY(w.tabTo(QStringLiteral("folderPickerChoose")));
        QTest::keyClick(w.window, Qt::Key_Return);
        awaitTask(std::move(picker));
        QVERIFY(done);
        // A row without a chosen folder expects the starting folder itself; a new "Mail archive"
        // expects root/Mail archive. This shows that making a folder or typing a path also moves
        // the picker into it.
        QCOMPARE(picked, std::optional<QString>(chosen.isEmpty() ? root : root + "/" + chosen));
        QVERIFY(QFileInfo(*picked).isDir());
    }

    // The file picker's choice reaches the view model as paths, in both modes:
    // QML hands its answer over as a JavaScript array, not as a list.
    void filePickerAnswersWithTheChosenFile_data()
    {
        QTest::addColumn<bool>("multiple");
        QTest::addRow("one file") << false;
        QTest::addRow("several files") << true;
    }
    // Both modes choose one and the same file and expect a list with that one path, so the caller
    // need not care which mode was used.
    void filePickerAnswersWithTheChosenFile()
    {
        QFETCH(bool, multiple);
        QTemporaryDir storage;
        Window w(storage.path());
        QVERIFY(waitUntil([&] { return w.item("mainShell"); }));
        // The umlaut and the space are percent-encoded in a file URL, so the picker's answer
        // equals this path only if it is decoded properly.
        const QString file = storage.filePath(QStringLiteral("März 2024.mbox"));
        {
            QFile mbox(file);
            QVERIFY(mbox.open(QIODevice::WriteOnly));
            mbox.write("From a@b Mon Jan  1 00:00:00 2024\n\nx\n");
        }
        auto *dialogs = w.context->environment->dialogs();
        std::optional<QStringList> picked;
        bool done = false;
        auto pick = [dialogs, multiple](std::optional<QStringList> *answer, bool *finished) -> QCoro::Task<void> {
            *answer = co_await dialogs->pickFiles(QStringLiteral("Choose MBOX file"), {QStringLiteral("MBOX (*.mbox)")},
                                                  multiple);
            *finished = true;
        };
        auto picker = pick(&picked, &done);
        auto *dialog = w.window->findChild<QObject *>(QStringLiteral("fileDialog"));
        QVERIFY(dialog);
        QVERIFY2(waitUntil([&] { return dialog->property("visible").toBool(); }), "the file picker did not open");
        // The picker's own window, as a user sees it: open the folder, take the file, Open.
        QObject *impl = nullptr;
        // The class that implements the dialog is private to Qt, so the object is found by its
        // class name among the window's descendants.
        for (QObject *o : w.window->findChildren<QObject *>())
            if (o->inherits("QQuickFileDialogImpl"))
                impl = o;
        QVERIFY(impl);
        impl->setProperty("currentFolder", QUrl::fromLocalFile(storage.path()));
        // The selection is written again at every try until it reads back as the file, because the
        // folder set just before may still be loading and a selection made too early need not
        // stay.
        QVERIFY(waitUntil([&] {
            impl->setProperty("selectedFile", QUrl::fromLocalFile(file));
            return impl->property("selectedFile").toUrl() == QUrl::fromLocalFile(file);
        }));
        QMetaObject::invokeMethod(impl, "accept");
        awaitTask(std::move(picker));
        QVERIFY(done);
        // The path has to come back as a plain local path, with the umlaut intact and without the
        // file scheme.
        QCOMPARE(picked, std::optional<QStringList>(QStringList{file}));
    }

    void datePickerStaysWithinItsBounds()
    {
        QTemporaryDir storage;
        Window w(storage.path());
        // The dialog is loaded on its own with the window's engine, so its imports are found as
        // they are in the application. It is never opened; only its functions and properties are
        // used.
        QQmlComponent component(w.engine.get(), QUrl(QStringLiteral("qrc:/Korvane/DatePickerDialog.qml")));
        // The bounds and the chosen day are given at creation, so the bindings see them from the
        // start. The pointer owns the dialog and, being declared after the window, frees it before
        // the engine goes.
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
        // Both bounds belong to the range: 10 January and 20 February are allowed, the day before
        // and the day after are not.
        QVERIFY(!inBounds(QDate(2020, 1, 9)));
        QVERIFY(inBounds(QDate(2020, 1, 10)));
        QVERIFY(inBounds(QDate(2020, 2, 20)));
        QVERIFY(!inBounds(QDate(2020, 2, 21)));

        // The keys move the chosen day by days and months, never out of bounds;
        // a month without the day takes its last one.
        picker->setProperty("to", QDateTime(QDate(2020, 3, 20), QTime(0, 0)));
        // The upper bound was moved to 20 March first, so that there is room to move a month
        // forward from 31 January.
        picker->setProperty("selectedDate", QDateTime(QDate(2020, 1, 31), QTime(0, 0)));
        auto move = [&](int days, int months) {
            QMetaObject::invokeMethod(picker.get(), "moveSelection", Q_ARG(QVariant, days), Q_ARG(QVariant, months));
            return picker->property("selectedDate").toDateTime().date();
        };
        // 31 January plus one month would be 31 February, so the last day of that month is taken:
        // the 29th, as 2020 is a leap year.
        QCOMPARE(move(0, 1), QDate(2020, 2, 29));
        // Months count from 0, as in JavaScript, so 1 is February. The shown month has followed
        // the chosen day.
        QCOMPARE(picker->property("shownMonth").toInt(), 1);
        QCOMPARE(move(-7, 0), QDate(2020, 2, 22));
        // 22 February plus one month is 22 March, two days past the upper bound, so the result is
        // 20 March. One more day from there changes nothing.
        QCOMPARE(move(0, 1), QDate(2020, 3, 20));
        QCOMPARE(move(1, 0), QDate(2020, 3, 20));
        // 70 days back from 20 March 2020 is exactly 10 January, the lower bound, which is still
        // allowed. A month further back would be 10 December, so the selection stays where it is.
        QCOMPARE(move(-70, 0), QDate(2020, 1, 10));
        QCOMPARE(move(0, -1), QDate(2020, 1, 10));
    }
};

// Provides the main function, which creates the Qt application and runs the tests. The generated
// moc code has to be included below it because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(TestQmlViews)
#include "tst_qml_views.moc"
