/*
 * Lets the user move to another storage folder, or has the present one checked again. Both choices
 * go through switchTo, which asks for the folder, saves the bookmark and then stores the path, the
 * step that makes the application look at the folder anew.
 */
#include "storage_recovery_model.h"

#include "app_environment.h"
#include "korvane_app.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "storage/bookmark_service.h"

#include <QPointer>

namespace korvane {

StorageRecoveryModel::StorageRecoveryModel(QObject *parent) : ViewModel(parent) {}

StorageRecoveryModel::StorageRecoveryModel(AppEnvironment *environment, QObject *parent)
    : ViewModel(environment, parent)
{
}

void StorageRecoveryModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void StorageRecoveryModel::pickExistingDatabase()
{
    if (!m_busy)
        run(switchTo(QStringLiteral("recoverySelectExistingDatabaseDialog"), false));
}

void StorageRecoveryModel::createNewArchive()
{
    if (!m_busy)
        run(switchTo(QStringLiteral("recoveryChooseNewStorageDialog"), true));
}

void StorageRecoveryModel::retry()
{
    environment()->root()->recheckStorage();
}

// The title is a translation key, looked up here; create tells whether the folder is made before
// it is used.
QCoro::Task<void> StorageRecoveryModel::switchTo(QString dialogTitleKey, bool create)
{
    QPointer<StorageRecoveryModel> self(this);
    auto *env = environment();
    auto *registry = env->registry();
    const auto folder = co_await env->dialogs()->pickFolder(qtTrId(dialogTitleKey.toUtf8().constData()));
    if (!self || !folder)
        co_return;
    setBusy(true);
    try {
        if (create)
            co_await createFolder(*folder);
        co_await registry->bookmarkService()->saveBookmark();
        // Storing the path, the same one too, discards the database object and checks the folder again.
        co_await registry->storagePathSetting()->setPath(*folder);
    } catch (...) {
        // The error is passed on to run, but busy must be cleared first or the view's choices
        // would stay blocked.
        if (self)
            setBusy(false);
        throw;
    }
    if (self)
        setBusy(false);
}

} // namespace korvane
