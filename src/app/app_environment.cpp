/*
 * Holds one window's shared services and publishes them through a file-local pointer, which C++
 * view models read with current() and the QML engine reads through create(). The constructor sets
 * that pointer and the destructor clears it, so an environment has to exist before a view model or
 * QML asks for one.
 */
#include "app_environment.h"

#include "features/accounts/import_workflow.h"

#include "korvane_app.h"
#include "l10n/message_catalogue.h"
#include "platform/platform_services.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "shared/notice_center.h"
#include "update/windows_update_service.h"

namespace korvane {

namespace {
AppEnvironment *g_current = nullptr;
}

AppLinks AppLinks::fromBuild()
{
    return {QStringLiteral(KORVANE_PRIVACY_URL), QStringLiteral(KORVANE_TERMS_URL), QStringLiteral(KORVANE_CONTACT_URL)};
}

AppEnvironment::AppEnvironment(ServiceRegistry *registry, KorvaneApp *root, MessageCatalogue *catalogue, QObject *parent)
    : QObject(parent), m_registry(registry), m_root(root), m_catalogue(catalogue), m_notices(new NoticeCenter(this)),
      m_dialogs(new DialogService(this)), m_navigation(new Navigator(this)), m_imports(new ImportWorkflow(this)), m_links(AppLinks::fromBuild()), m_updateService(&WindowsUpdateService::instance())
{
    g_current = this;
}

AppEnvironment::~AppEnvironment()
{
    // A later environment may already have taken the slot, and clearing it then would cut off the
    // live one.
    if (g_current == this)
        g_current = nullptr;
}

AppEnvironment *AppEnvironment::current()
{
    return g_current;
}

AppEnvironment *AppEnvironment::create(QQmlEngine *, QJSEngine *)
{
    // Without this the engine would take ownership of the object that its singleton factory
    // returns.
    QJSEngine::setObjectOwnership(g_current, QJSEngine::CppOwnership);
    return g_current;
}

QString AppEnvironment::version() const
{
    return QStringLiteral(KORVANE_DISPLAY_VERSION);
}

bool AppEnvironment::openUrl(const QString &url) const
{
    const auto platform = m_registry->platform();
    return platform && platform->urlOpener && !url.isEmpty() && platform->urlOpener->openUrl(url);
}

} // namespace korvane
