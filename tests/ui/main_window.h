/*
 * Starts the whole application with its QML window on a prepared settings file and offers helpers
 * that look at the window through its items. The constructor writes the settings, waits for
 * startup to deliver the context, then loads the window into a fresh engine; the destructor takes
 * them down in the opposite order. The helpers read the live item tree and the window's focus item
 * at each call, so nothing they return is cached.
 */
#pragma once

// The application's main window as a user starts it, on a storage folder of
// the test's choosing, with ways to find, focus and tab through its items.

#include "app_environment.h"
#include "app_startup.h"
#include "async/await_task.h"
#include "common/test_support.h"
#include "settings/service_registry.h"
#include "shared/window_support.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace korvane::test {

struct MainWindow {
    QTemporaryDir prefs;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    explicit MainWindow(const QString &storage = {}, const QString &sharedPrefs = {})
    {
        // A shared settings path lies outside this object's own temporary folder, so a second
        // window can start on the same file after the first is gone.
        const QString ini = sharedPrefs.isEmpty() ? prefs.filePath(QStringLiteral("prefs.ini")) : sharedPrefs;
        {
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(kAppLocaleKey, QStringLiteral("en"));
            // An empty storage argument writes nothing, so a path already present in a shared file
            // stays in force.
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
    ~MainWindow()
    {
        // The window was loaded into this engine on top of the context, so the engine goes first,
        // while the objects its items use still exist.
        engine.reset();
        context.reset();
        settle(20);
    }
    // Repeater and Loader items hang in the visual tree, not always in the object tree.
    static QQuickItem *find(QQuickItem *from, const QString &name)
    {
        // Depth first, starting with the item itself: if two items carry the same name, the first
        // one met in child order wins.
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
        // Fallback for items that do not hang under the content item; gives nullptr if the object
        // tree has no match either.
        return window->findChild<QQuickItem *>(QLatin1String(name));
    }
    bool shows(const char *name) const
    {
        auto *found = item(name);
        // An item's visibility in Qt Quick includes its ancestors', so an item in a hidden parent
        // counts as not shown.
        return found && found->isVisible();
    }
    QQuickItem *focused() const { return window->activeFocusItem(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }
    void activate()
    {
        window->requestActivate();
        // On failure QVERIFY returns from this helper only; the test function is marked as failed
        // but keeps running.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // Presses Tab until the named control has the focus.
    bool tabTo(const QString &name, int limit = 60)
    {
        // The name is checked before each press, so a control that already has the focus costs no
        // key. The check after the loop covers the last press: with a limit of 60, the 60th Tab
        // may still reach the target.
        for (int i = 0; i < limit; ++i) {
            if (focusedName() == name)
                return true;
            QTest::keyClick(window, Qt::Key_Tab);
        }
        return focusedName() == name;
    }
    QStringList tabOrder(int presses)
    {
        QStringList names;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            // An unnamed item, or no focus at all, is recorded as an empty string, so the list has
            // one entry per press.
            names << focusedName();
        }
        return names;
    }
    // The focused control shows its ring and lies inside the window.
    bool focusIsVisible() const
    {
        QQuickItem *focus = focused();
        if (!focus)
            return false;
        const QRectF shown = focus->mapRectToScene(QRectF(0, 0, focus->width(), focus->height()));
        // Both rectangles are in scene coordinates. The control must fit completely; one scrolled
        // partly out of the window fails.
        if (!QRectF(0, 0, window->width(), window->height()).contains(shown))
            return false;
        QList<QQuickItem *> pending{focus};
        while (!pending.isEmpty()) {
            QQuickItem *next = pending.takeFirst();
            // The ring is searched among the focused item's descendants, and its "control" must be
            // that very item. A ring of another control nested inside does not count.
            if (next->objectName() == QLatin1String("focusRing") && next->isVisible()
                && next->property("control").value<QQuickItem *>() == focus)
                return true;
            pending << next->childItems();
        }
        return false;
    }
    static bool inside(QQuickItem *item, QQuickItem *ancestor)
    {
        // The walk starts at the item itself, so an item is inside itself; a null item gives
        // false.
        for (; item; item = item->parentItem())
            if (item == ancestor)
                return true;
        return false;
    }
};

} // namespace korvane::test
