#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace korvane {

class StandardFolders;

// Opens a web address in the default browser (and, later, files in their
// default application). The app layer provides the desktop implementation.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QString &url) = 0;
};

// The platform's services, each present only if its registration succeeded;
// a feature that needs a missing one fails when it is used.
struct PlatformServices {
    QString applicationVersion;
    std::shared_ptr<StandardFolders> standardFolders;
    std::shared_ptr<UrlOpener> urlOpener;
    bool filePickers = false;
    bool preferenceStore = false;
    bool wakeLock = false;
};

struct PlatformRegistration {
    QString service;
    std::function<void(PlatformServices &)> registerService;
};

// Runs the registrations one after another. A failing one writes a console
// line naming the service and the error; the rest still run.
PlatformServices registerPlatformServices(const std::vector<PlatformRegistration> &registrations);

// The registrations of a desktop start, in start-up order; the URL opener is
// supplied by the caller because it needs the GUI toolkit.
std::vector<PlatformRegistration> defaultPlatformRegistrations(std::function<std::shared_ptr<UrlOpener>()> urlOpener);

} // namespace korvane
