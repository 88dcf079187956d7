#pragma once

#include <QObject>

#include <functional>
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
    Q_PROPERTY(bool darkTheme READ darkTheme NOTIFY darkThemeChanged)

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
    // The window's close request: handled by the main shell while it is shown.
    Q_INVOKABLE void requestExit() { Q_EMIT exitRequested(); }

    // The theme mode setting, with "system" following the platform's colours.
    bool darkTheme() const { return m_dark; }
    void setSystemDarkSource(std::function<bool()> source);

    // The recovery view's actions: drop the database object and check the folder again.
    Q_INVOKABLE void recheckStorage();

Q_SIGNALS:
    void rootViewChanged();
    void darkThemeChanged();
    void exitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void evaluate();
    void evaluateTheme();

    ServiceRegistry *m_registry;
    RootView m_rootView = RootView::Progress;
    QString m_recoveryError;
    std::function<bool()> m_systemDark;
    bool m_dark = false;
};

} // namespace korvane
