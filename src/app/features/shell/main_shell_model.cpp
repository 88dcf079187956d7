#include "main_shell_model.h"

#include "app_environment.h"
#include "korvane_app.h"
#include "extract/attachment_indexer.h"
#include "platform/logging.h"
#include "settings/service_registry.h"
#include "update/windows_update_service.h"

#include <QPointer>

namespace korvane {

MainShellModel::MainShellModel(QObject *parent) : MainShellModel(AppEnvironment::current(), parent) {}

MainShellModel::MainShellModel(AppEnvironment *environment, QObject *parent) : ViewModel(environment, parent)
{
    // Only a shown shell closes the archive at the exit request; the connection ends with it.
    connect(environment->root(), &KorvaneApp::exitRequested, this,
            [root = environment->root()] { root->closeDatabaseForExit(); });
    // The attachments' text is read while the archive is in use, for this
    // archive and for the one a change of folder brings.
    startAttachmentIndexer();
    connect(environment->registry(), &ServiceRegistry::storageScopeReset, this,
            &MainShellModel::startAttachmentIndexer, Qt::QueuedConnection);
}

void MainShellModel::startAttachmentIndexer()
{
    try {
        environment()->registry()->attachmentIndexer()->start();
    } catch (const Error &e) {
        qCInfo(lcApp).noquote() << "No attachment text without an archive:" << e.message();
    }
}

void MainShellModel::select(int index)
{
    if (index < 0 || index > 3 || index == m_selected)
        return;
    m_selected = index;
    ++m_generation;
    Q_EMIT selectedIndexChanged();
}

void MainShellModel::openPrivacyPolicy()
{
    environment()->openUrl(environment()->links().privacyPolicy);
}

void MainShellModel::startUpdateCheck()
{
    if (m_updateChecks++ > 0 || !environment()->updateService())
        return;
    run(checkForUpdate(), [](const Error &) {});
}

QCoro::Task<void> MainShellModel::checkForUpdate()
{
    QPointer<MainShellModel> self(this);
    const auto info = co_await environment()->updateService()->checkForUpdate();
    if (!self || !info)
        co_return;
    m_updateVersion = info->version;
    m_updateNotes = info->releaseNotes;
    m_downloadUrl = info->downloadUrl;
    m_updateAvailable = true;
    Q_EMIT updateChanged();
}

void MainShellModel::dismissUpdate()
{
    if (!m_updateAvailable)
        return;
    m_updateAvailable = false;
    Q_EMIT updateChanged();
}

void MainShellModel::downloadUpdate()
{
    dismissUpdate();
    // The address comes from the network: only an https page is opened.
    if (WindowsUpdateService::isOpenableDownloadUrl(m_downloadUrl))
        environment()->openUrl(m_downloadUrl);
}

} // namespace korvane
