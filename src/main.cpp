#include "app_startup.h"
#include "async/await_task.h"
#include "korvane_app.h"
#include "platform/logging.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickStyle>
#include <QStandardPaths>

Q_IMPORT_QML_PLUGIN(KorvanePlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Korvane"));
    QGuiApplication::setApplicationName(QStringLiteral("Korvane"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    korvane::installLogFile(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                            + QStringLiteral("/korvane.log"));

    // Nothing is shown before the preferences are loaded.
    auto context = korvane::awaitTask(korvane::startApplication(korvane::desktopStartupOptions()));

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("root"), QVariant::fromValue(context->root.get())}});
    engine.load(QUrl(QStringLiteral("qrc:/Korvane/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    const int code = app.exec();
    return code;
}
