/*
 * Brings the desktop application up in a fixed order: toolkit preparation, application object,
 * names, log file, startup task, main window, event loop. A main window that fails to load ends
 * the process with status 1.
 */
#include "app_startup.h"
#include "async/await_task.h"
#include "platform/logging.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QStandardPaths>

Q_IMPORT_QML_PLUGIN(KorvanePlugin)

int main(int argc, char *argv[])
{
    korvane::prepareToolkit();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Korvane"));
    QGuiApplication::setApplicationName(QStringLiteral("Korvane"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    korvane::initialiseToolkit();
    // AppLocalDataLocation is derived from the organisation and application names, so both are set
    // before this path is asked for.
    korvane::installLogFile(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                            + QStringLiteral("/korvane.log"));

    // Nothing is shown before the preferences are loaded.
    auto context = korvane::awaitTask(korvane::startApplication(korvane::desktopStartupOptions()));

    QQmlApplicationEngine engine;
    if (!korvane::loadMainWindow(engine, *context))
        return 1;
    return app.exec();
}
