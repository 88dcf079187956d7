/*
 * Builds the application in dependency order and hands back one context that owns the parts. The
 * platform services and the loaded preferences go into the registry, the registry feeds the
 * catalogue and the root, and the environment is made last from all three. The main window is
 * loaded separately, from a context that is already complete and has to outlive it.
 */
#include "app_startup.h"

#include "app_environment.h"
#include "features/mailbox/mail_web_guard.h"
#include "korvane_app.h"
#include "l10n/message_catalogue.h"
#include "settings/service_registry.h"
#include "shared/window_support.h"

#include <QDesktopServices>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUrl>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace korvane {

// Runs in reverse order of construction, because the environment holds raw pointers to the other
// three. The platform is released last, as an ordinary member after this body.
AppContext::~AppContext()
{
    environment.reset();
    root.reset();
    catalogue.reset();
    registry.reset();
}

namespace {
class DesktopUrlOpener : public UrlOpener {
public:
    bool openUrl(const QString &url) override { return QDesktopServices::openUrl(QUrl(url)); }
};
} // namespace

// The options are taken by value so that they stay in the coroutine frame while the load is
// suspended.
QCoro::Task<std::unique_ptr<AppContext>> startApplication(StartupOptions options)
{
    auto context = std::make_unique<AppContext>();
    context->platform = std::make_shared<const PlatformServices>(registerPlatformServices(options.registrations));
    auto load = PreferenceStore::load(options.settings);
    std::shared_ptr<PreferenceStore> store = co_await std::move(load);
    context->registry = std::make_unique<ServiceRegistry>(store, context->platform);
    context->catalogue = std::make_unique<MessageCatalogue>(context->registry->appLocaleSetting());
    context->root = std::make_unique<KorvaneApp>(context->registry.get());
    context->environment =
        std::make_unique<AppEnvironment>(context->registry.get(), context->root.get(), context->catalogue.get());
    co_return context;
}

void prepareToolkit()
{
    registerMailUrlSchemes();
#ifdef Q_OS_LINUX
    // Without it the web engine hides an HTML mail from screen readers on
    // Linux; its tree is still built only while assistive technology listens.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
#endif
    QtWebEngineQuick::initialize();
}

void initialiseToolkit()
{
    // Qt Quick Controls takes its style only before the first QML that uses it is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
}

QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine, const AppContext &context)
{
    // Bindings that call qsTrId are evaluated again in the new language; views keep their state.
    QObject::connect(context.catalogue.get(), &MessageCatalogue::languageChanged, &engine, &QQmlEngine::retranslate);
    engine.load(QUrl(QStringLiteral("qrc:/Korvane/Main.qml")));
    // There is no root object when the QML failed to load, and the cast gives null when the root
    // is not a window; both end as a null result.
    auto *window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (window) {
        new ReturnPressesButtons(window);
        new FocusFollowsScrolling(window);
        (new WindowPlacement(window, context.registry->preferenceStore()))->restoreAndShow();
    }
    return window;
}

StartupOptions desktopStartupOptions()
{
    StartupOptions options;
    options.registrations =
        defaultPlatformRegistrations([] { return std::make_shared<DesktopUrlOpener>(); });
    // A default QSettings takes the organisation and application names at construction, so these
    // have to be set before the factory runs.
    options.settings = [] { return std::make_unique<QSettings>(); };
    return options;
}

} // namespace korvane
