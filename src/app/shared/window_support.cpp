/*
 * Holds three helpers that attach to a window as its children and react to its events and signals.
 * One turns Return into Space for push buttons, one scrolls the focused item into view, and one
 * stores and restores the window's geometry. The placement helper needs restoreAndShow to show the
 * window, and it writes to the store when the close event arrives.
 */
#include "window_support.h"

#include "platform/logging.h"
#include "settings/preference_store.h"
#include "async/error.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

namespace korvane {

ReturnPressesButtons::ReturnPressesButtons(QQuickWindow *window) : QObject(window)
{
    window->installEventFilter(this);
}

bool ReturnPressesButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the keypad carries KeypadModifier, so that one is masked out; with Ctrl, Shift or
    // Alt the key passes through untouched.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *window = qobject_cast<QQuickWindow *>(watched);
    QQuickItem *focus = window ? window->activeFocusItem() : nullptr;
    if (event->type() == QEvent::KeyRelease) {
        // A release is turned into Space only if its press was, and only while the same item has
        // the focus. If the focus moved in between, the new item does not get a release without a
        // press.
        if (!m_pressed || m_pressed != focus)
            return false;
        m_pressed = nullptr;
    } else {
        if (!focus || !focus->inherits("QQuickAbstractButton") || !focus->isEnabled()
            || focus->property("checkable").toBool())
            return false;
        m_pressed = focus;
    }
    // The Space event passes through this same filter again and is let through by the key test
    // above, so there is no recursion.
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    QCoreApplication::sendEvent(window, &space);
    return true;
}

FocusFollowsScrolling::FocusFollowsScrolling(QQuickWindow *window) : QObject(window), m_window(window)
{
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusFollowsScrolling::follow);
}

void FocusFollowsScrolling::follow()
{
    QQuickItem *focus = m_window->activeFocusItem();
    if (!focus || focus == m_window->contentItem())
        return;
    constexpr qreal margin = 16;
    for (QQuickItem *ancestor = focus->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        const qreal height = ancestor->height();
        const qreal contentHeight = ancestor->property("contentHeight").toReal();
        const qreal originY = ancestor->property("originY").toReal();
        if (contentHeight <= height)
            continue;
        const QRectF shown = focus->mapRectToItem(ancestor, QRectF(0, 0, focus->width(), focus->height()));
        // With a height of 400, an item from 450 to 500 scrolls by min(116, 434) = 116 and ends 16
        // above the lower edge. An item from 100 to 600 scrolls by min(216, 84) = 84, so its top
        // stays in view.
        qreal contentY = ancestor->property("contentY").toReal();
        if (shown.top() < margin)
            contentY += shown.top() - margin;
        else if (shown.bottom() > height - margin)
            contentY += std::min(shown.bottom() - height + margin, shown.top() - margin);
        else
            continue;
        contentY = std::clamp(contentY, originY, originY + contentHeight - height);
        ancestor->setProperty("contentY", contentY);
    }
}

WindowPlacement::WindowPlacement(QQuickWindow *window, std::shared_ptr<PreferenceStore> store)
    : QObject(window), m_window(window), m_store(std::move(store))
{
    connect(window, &QWindow::xChanged, this, &WindowPlacement::remember);
    connect(window, &QWindow::yChanged, this, &WindowPlacement::remember);
    connect(window, &QWindow::widthChanged, this, &WindowPlacement::remember);
    connect(window, &QWindow::heightChanged, this, &WindowPlacement::remember);
    window->installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        save();
    return false;
}

std::optional<QRect> WindowPlacement::reachable(const QRect &stored, const QList<QRect> &screens, const QSize &minimum)
{
    if (!stored.isValid())
        return std::nullopt;
    for (const QRect &screen : screens) {
        // At least 120 by 80 must overlap. The first screen that passes wins; the size is raised
        // to the minimum and then cut to the screen, so a small screen overrules the minimum.
        const QRect seen = screen.intersected(stored);
        if (seen.width() < 120 || seen.height() < 80)
            continue;
        QRect placed = stored;
        placed.setSize(stored.size().expandedTo(minimum).boundedTo(screen.size()));
        // Keep the title bar on the screen.
        placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() - 80));
        return placed;
    }
    return std::nullopt;
}

void WindowPlacement::restoreAndShow()
{
    if (m_store) {
        QList<QRect> screens;
        for (QScreen *screen : QGuiApplication::screens())
            screens.append(screen->availableGeometry());
        const auto stored = m_store->value(kWindowGeometryKey);
        if (stored) {
            if (auto placed = reachable(stored->toRect(), screens, m_window->minimumSize()))
                m_window->setGeometry(*placed);
        }
        if (m_store->value(kWindowMaximizedKey).value_or(false).toBool()) {
            // remember() ignores a maximized window, so the normal geometry is noted here, before
            // maximizing; otherwise save() might have none to write.
            m_normal = m_window->geometry();
            m_window->showMaximized();
            return;
        }
    }
    m_window->show();
}

void WindowPlacement::remember()
{
    // Maximized, minimized and full-screen geometries are left out, so m_normal keeps the last
    // ordinary place.
    if (m_window->windowStates() == Qt::WindowNoState && m_window->isVisible())
        m_normal = m_window->geometry();
}

void WindowPlacement::save()
{
    if (!m_store)
        return;
    remember();
    try {
        if (m_normal.isValid())
            m_store->setValue(kWindowGeometryKey, m_normal);
        m_store->setValue(kWindowMaximizedKey, bool(m_window->windowStates() & Qt::WindowMaximized));
    } catch (const Error &e) {
        qCWarning(lcApp).noquote() << "The window's place could not be saved:" << e.message();
    }
}

} // namespace korvane
