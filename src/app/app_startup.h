#pragma once

#include "platform/platform_services.h"
#include "settings/preference_store.h"

#include <QCoroTask>

#include <memory>
#include <vector>

namespace korvane {

class KorvaneApp;
class ServiceRegistry;

struct AppContext {
    std::shared_ptr<const PlatformServices> platform;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<KorvaneApp> root;
    ~AppContext();
};

struct StartupOptions {
    std::vector<PlatformRegistration> registrations;
    PreferenceStore::SettingsFactory settings;
};

// The start-up sequence up to the root: platform services one by one, then
// the preference store, loaded completely, then the registry and the root.
QCoro::Task<std::unique_ptr<AppContext>> startApplication(StartupOptions options);

// What a desktop start uses.
StartupOptions desktopStartupOptions();

} // namespace korvane
