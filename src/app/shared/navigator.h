#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace korvane {

// The views shown on top of the main shell (add account, edit account,
// folder selection): view models ask for them by name, the shell's stack
// shows them, and the back action closes the top one.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(int depth READ depth NOTIFY changed)

public:
    using QObject::QObject;

    void push(const QString &view, const QVariantMap &args = {});
    // The top view gives way to another, so that closing that one returns to
    // what was below.
    void replace(const QString &view, const QVariantMap &args = {});
    Q_INVOKABLE void pop();
    // Back to the main shell.
    Q_INVOKABLE void popAll();

    int depth() const { return int(m_views.size()); }
    // The names of the views shown, bottom first.
    QStringList views() const { return m_views; }

Q_SIGNALS:
    void pushRequested(const QString &view, const QVariantMap &args, bool replace);
    void popRequested(int count);
    void changed();

private:
    QStringList m_views;
};

} // namespace korvane
