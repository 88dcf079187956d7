#include "korvane_app.h"

#include "database/app_database.h"
#include "platform/logging.h"
#include "settings/service_registry.h"
#include "storage/storage_readiness.h"

namespace korvane {

KorvaneApp::KorvaneApp(ServiceRegistry *registry, QObject *parent) : QObject(parent), m_registry(registry)
{
    connect(registry->storagePathSetting(), &StoragePathSetting::changed, this, &KorvaneApp::evaluate);
    connect(registry->storageReady(), &StorageReadiness::stateChanged, this, &KorvaneApp::evaluate);
    evaluate();
}

QString KorvaneApp::storagePath() const
{
    return m_registry->storagePathSetting()->pathText();
}

void KorvaneApp::evaluate()
{
    RootView view = RootView::Progress;
    QString error;
    if (!m_registry->storagePathSetting()->isSet()) {
        view = RootView::Setup;
    } else {
        auto *ready = m_registry->storageReady();
        switch (ready->state()) {
        case StorageReadiness::State::Computing: view = RootView::Progress; break;
        case StorageReadiness::State::Ready: view = RootView::MainShell; break;
        case StorageReadiness::State::NotReady: view = RootView::Recovery; break;
        case StorageReadiness::State::Failed:
            view = RootView::Recovery;
            error = ready->errorText();
            break;
        }
    }
    if (view == m_rootView && error == m_recoveryError)
        return;
    m_rootView = view;
    m_recoveryError = error;
    Q_EMIT rootViewChanged();
}

void KorvaneApp::closeDatabaseForExit()
{
    try {
        if (m_registry->storagePathSetting()->isSet())
            m_registry->appDatabase()->closeNow();
    } catch (const std::exception &e) {
        qCWarning(lcApp) << "Closing the archive at exit failed:" << e.what();
    }
}

} // namespace korvane
