#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class ServiceRegistry;
class StorageReadiness;

// The application root: decides which view fills the window and decides
// again whenever the storage path or its readiness changes.
class KorvaneApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created at start-up")
    Q_PROPERTY(RootView rootView READ rootView NOTIFY rootViewChanged)
    Q_PROPERTY(QString storagePath READ storagePath NOTIFY rootViewChanged)
    Q_PROPERTY(QString recoveryError READ recoveryError NOTIFY rootViewChanged)

public:
    enum class RootView { Setup, Progress, MainShell, Recovery };
    Q_ENUM(RootView)

    explicit KorvaneApp(ServiceRegistry *registry, QObject *parent = nullptr);

    RootView rootView() const { return m_rootView; }
    QString storagePath() const;
    QString recoveryError() const { return m_recoveryError; }
    ServiceRegistry *registry() const { return m_registry; }

    // Closes the archive at the window's exit request; never refuses the exit.
    Q_INVOKABLE void closeDatabaseForExit();

Q_SIGNALS:
    void rootViewChanged();

private:
    void evaluate();

    ServiceRegistry *m_registry;
    RootView m_rootView = RootView::Progress;
    QString m_recoveryError;
};

} // namespace korvane
