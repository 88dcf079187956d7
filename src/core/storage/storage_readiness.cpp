/*
 * Works out in the background whether a storage folder can be used, and publishes the outcome as a
 * state and a signal. recompute() draws a new generation number and starts compute(), which lists
 * the folder on a pool thread and then queries the database. Outcomes go through finish(), which
 * drops those of an outdated run.
 */
#include "storage_readiness.h"

#include "async/error.h"
#include "async/start_task.h"
#include "database/app_database.h"
#include "platform/standard_folders.h"

#include <QCoroFuture>
#include <QPointer>
#include <QtConcurrent>

#include <filesystem>

namespace korvane {

QCoro::Task<QString> getDefaultStoragePath(std::shared_ptr<StandardFolders> folders)
{
    if (!folders)
        throw Error(QStringLiteral("The standard folders are not available"));
    // Joined as plain text: on Windows the documents path keeps its own separators.
    co_return folders->documentsPath() + QStringLiteral("/Korvane");
}

bool isListableFolder(const QString &path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder(path.toStdU16String());
    if (!fs::is_directory(folder, ec) || ec)
        return false;
    // Only the first entry is needed: opening the listing is what fails on a
    // folder without rights or on a disconnected drive.
    fs::directory_iterator it(folder, ec);
    return !ec;
}

StorageReadiness::StorageReadiness(PathSource path, DatabaseSource database, QObject *parent)
    : QObject(parent), m_path(std::move(path)), m_database(std::move(database))
{
}

void StorageReadiness::recompute()
{
    const quint64 generation = ++m_generation;
    // A fresh object already stands at Computing without an error, so its first call emits
    // nothing.
    if (m_state != State::Computing || !m_errorText.isEmpty()) {
        m_state = State::Computing;
        m_errorText.clear();
        Q_EMIT stateChanged();
    }
    startTask(compute(generation), this, [this, generation](const Error &e) { finish(generation, State::Failed, e.message()); });
}

QCoro::Task<void> StorageReadiness::compute(quint64 generation)
{
    // The object may be destroyed during either wait, so this is tested before members are touched
    // again.
    QPointer<StorageReadiness> self(this);
    const std::optional<QString> path = m_path();
    if (!path) {
        finish(generation, State::NotReady);
        co_return;
    }
    auto listing = QtConcurrent::run([folder = *path] { return isListableFolder(folder); });
    const bool listable = co_await listing;
    if (!self)
        co_return;
    if (!listable) {
        finish(generation, State::NotReady);
        co_return;
    }
    std::shared_ptr<AppDatabase> database = m_database();
    // The accounts are not used; the query has to succeed before Ready is reported.
    co_await database->getAllAccounts();
    if (self)
        finish(generation, State::Ready);
}

void StorageReadiness::finish(quint64 generation, State state, QString errorText)
{
    // After two quick calls m_generation is 2, so a late result of run 1 stops here.
    if (generation != m_generation)
        return;
    m_state = state;
    m_errorText = std::move(errorText);
    Q_EMIT stateChanged();
}

} // namespace korvane
