/*
 * Moves through the pages of the introduction and, in its first-start form, sets up the storage
 * folder. Both ways to a folder create it first and store its path last, so a failure on the way
 * leaves the stored path alone. Busy spans this work; the flows clear it on success, and the
 * handler in runQuietly after an error.
 */
#include "setup_view_model.h"

#include "app_environment.h"
#include "platform/logging.h"
#include "platform/platform_services.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "storage/bookmark_service.h"
#include "storage/storage_readiness.h"

#include <QPointer>

namespace korvane {

SetupViewModel::SetupViewModel(QObject *parent) : ViewModel(parent) {}

SetupViewModel::SetupViewModel(AppEnvironment *environment, bool dialogForm, QObject *parent)
    : ViewModel(environment, parent), m_dialogForm(dialogForm)
{
}

void SetupViewModel::setDialogForm(bool dialogForm)
{
    if (dialogForm == m_dialogForm)
        return;
    m_dialogForm = dialogForm;
    Q_EMIT dialogFormChanged();
}

void SetupViewModel::setCurrentPage(int page)
{
    // Pages run from 0 to 2, so 5 becomes 2 and -1 becomes 0.
    page = std::clamp(page, 0, pageCount() - 1);
    // No signal for the same page, so a view that writes back the page it was given does not go
    // round in circles.
    if (page == m_page)
        return;
    m_page = page;
    Q_EMIT currentPageChanged();
}

void SetupViewModel::next()
{
    if (m_page < pageCount() - 1)
        setCurrentPage(m_page + 1);
}

void SetupViewModel::prev()
{
    if (m_page > 0)
        setCurrentPage(m_page - 1);
}

void SetupViewModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

// A folder that cannot be created ends the step before anything is stored,
// and the introduction stays where it is without a notice.
void SetupViewModel::runQuietly(QCoro::Task<void> task)
{
    run(std::move(task), [this](const Error &error) {
        qCWarning(lcApp) << "Choosing the storage folder failed:" << error.message();
        setBusy(false);
    });
}

void SetupViewModel::pickStoragePath()
{
    // The dialog form offers no storage choice, and a second flow must not start while one is
    // storing.
    if (m_dialogForm || m_busy)
        return;
    runQuietly(pickStoragePathFlow());
}

void SetupViewModel::useDefaultPath()
{
    if (m_dialogForm || m_busy)
        return;
    runQuietly(useDefaultPathFlow());
}

QCoro::Task<void> SetupViewModel::pickStoragePathFlow()
{
    QPointer<SetupViewModel> self(this);
    // Fetched before the wait: the rest of the flow finishes even if this object is gone by then.
    auto *registry = environment()->registry();
    const auto folder = co_await environment()->dialogs()->pickFolder(qtTrId("settingsPickStorageDialog"));
    // A closed dialog changes nothing; busy has not been set yet.
    if (!self || !folder)
        co_return;
    setBusy(true);
    co_await createFolder(*folder);
    co_await registry->bookmarkService()->saveBookmark();
    co_await registry->storagePathSetting()->setPath(*folder);
    if (self)
        setBusy(false);
}

QCoro::Task<void> SetupViewModel::useDefaultPathFlow()
{
    QPointer<SetupViewModel> self(this);
    auto *registry = environment()->registry();
    setBusy(true);
    const auto platform = registry->platform();
    // The error goes to the handler in runQuietly, which clears the busy flag set above.
    if (!platform || !platform->standardFolders)
        throw Error(QStringLiteral("The standard folders are not available"));
    const QString path = co_await getDefaultStoragePath(platform->standardFolders);
    co_await createFolder(path);
    co_await registry->storagePathSetting()->setPath(path);
    if (self)
        setBusy(false);
}

} // namespace korvane
