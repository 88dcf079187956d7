#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>
#include <optional>

class QQuickItem;
class QQuickWindow;

namespace korvane {

class PreferenceStore;

inline const QString kWindowGeometryKey = QStringLiteral("window_geometry");
inline const QString kWindowMaximizedKey = QStringLiteral("window_maximized");

// Enter and Return press the focused push button as Space does. Switches,
// check boxes and other checkable controls keep Space only, so Enter never
// flips a setting by accident.
class ReturnPressesButtons : public QObject {
public:
    explicit ReturnPressesButtons(QQuickWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> m_pressed;
};

// Scrolls the focused control into view when the keyboard moves the focus
// into a part of a scrolling page that is not shown.
class FocusFollowsScrolling : public QObject {
public:
    explicit FocusFollowsScrolling(QQuickWindow *window);

private:
    void follow();

    QQuickWindow *m_window;
};

// Brings the window back where the user left it (on a screen that still
// exists) and remembers its place and size when it closes.
class WindowPlacement : public QObject {
public:
    WindowPlacement(QQuickWindow *window, std::shared_ptr<PreferenceStore> store);

    // Applies the stored place, then shows the window.
    void restoreAndShow();

    // A stored rectangle that a user could still reach: at least a corner
    // of 120×80 on one of the given screens. Sizes are clamped to the screen.
    static std::optional<QRect> reachable(const QRect &stored, const QList<QRect> &screens, const QSize &minimum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void remember();
    void save();

    QQuickWindow *m_window;
    std::shared_ptr<PreferenceStore> m_store;
    QRect m_normal;
};

} // namespace korvane
