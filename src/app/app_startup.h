#pragma once

#include "platform/platform_services.h"
#include "settings/preference_store.h"

#include <QCoroTask>

#include <memory>
#include <vector>

class QQmlApplicationEngine;
class QQuickWindow;

namespace korvane {

class AppEnvironment;
class KorvaneApp;
class MessageCatalogue;
class ServiceRegistry;

struct AppContext {
    std::shared_ptr<const PlatformServices> platform;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<MessageCatalogue> catalogue;
    std::unique_ptr<KorvaneApp> root;
    std::unique_ptr<AppEnvironment> environment;
    ~AppContext();
};

struct StartupOptions {
    std::vector<PlatformRegistration> registrations;
    PreferenceStore::SettingsFactory settings;
};

// The start-up sequence up to the root: platform services one by one, then
// the preference store, loaded completely, then the registry and the root.
QCoro::Task<std::unique_ptr<AppContext>> startApplication(StartupOptions options);

// The window's style and the bundled icon font; after the application
// object, before the first engine.
// Before the application object: the web engine's schemes and shared GL contexts.
void prepareToolkit();
void initialiseToolkit();

// Loads the main window into the engine; every view follows a change of
// language at once. Null when the window could not be loaded.
QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine, const AppContext &context);

// What a desktop start uses.
StartupOptions desktopStartupOptions();

} // namespace korvane
