/*
 * Lists the accounts with their archived e-mail counts and keeps those counts current. A reload
 * empties the model and starts a coroutine that reads the accounts, then registers a watch for
 * each row and one for the attachment index. The watch callbacks write into the rows and emit the
 * change signals. A generation number ties each load to the reload that started it, so a load that
 * has been overtaken gives up.
 */
#include "storage_stats_model.h"

#include "app_environment.h"
#include "async/start_task.h"
#include "database/app_database.h"
#include "platform/logging.h"
#include "settings/service_registry.h"

#include <QPointer>

namespace korvane {

StorageStatsModel::StorageStatsModel(QObject *parent) : StorageStatsModel(AppEnvironment::current(), parent) {}

StorageStatsModel::StorageStatsModel(AppEnvironment *environment, QObject *parent)
    : QAbstractListModel(parent), m_env(environment)
{
    // A new archive (storage change, or the old one reopened after a failed move) is read afresh.
    connect(m_env->registry(), &ServiceRegistry::storageScopeReset, this, &StorageStatsModel::reload);
    // The paused state is read straight from the setting, with no copy here, so the setting's own
    // change has to be passed on.
    connect(m_env->registry()->attachmentIndexingSetting(), &AttachmentIndexingSetting::changed, this,
            &StorageStatsModel::indexingChanged);
    reload();
}

StorageStatsModel::~StorageStatsModel() = default;

void StorageStatsModel::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void StorageStatsModel::reload()
{
    // Raised first, so that an older load still waiting for its accounts drops them: load 1
    // resumes, finds the generation at 2 and returns.
    const quint64 generation = ++m_generation;
    beginResetModel();
    // The callbacks address rows by position, so they go together with the rows they were made
    // for.
    m_watches.clear();
    m_rows.clear();
    endResetModel();
    m_indexWatch = {};
    m_indexCounts = {};
    Q_EMIT indexingChanged();
    // Also when it was loading already: the account count went back to 0.
    m_state = State::Loading;
    Q_EMIT stateChanged();
    startTask(load(generation), this, [this, generation](const Error &error) {
        qCWarning(lcApp) << "Reading the storage statistics failed:" << error.message();
        // The failure of an overtaken load must not mark the newer one as unavailable.
        if (generation == m_generation)
            setState(State::Unavailable);
    });
}

QCoro::Task<void> StorageStatsModel::load(quint64 generation)
{
    QPointer<StorageStatsModel> self(this);
    std::shared_ptr<AppDatabase> database;
    try {
        // Throws when there is no archive to open; the view then shows the statistics as
        // unavailable.
        database = m_env->registry()->appDatabase();
    } catch (const Error &) {
        setState(State::Unavailable);
        co_return;
    }
    const auto accounts = co_await database->getAllAccounts();
    // The model may be gone after the wait, so the pointer is tested before the member is read.
    if (!self || generation != m_generation)
        co_return;
    beginResetModel();
    for (const auto &account : accounts)
        m_rows.push_back({account.id, account.displayName, 0});
    endResetModel();
    // Watches are added only once all rows are in place, because each callback keeps the position
    // of its row.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        m_watches.push_back(database->watchEmailCountForAccount(m_rows[i].accountId, [this, i](qint64 count) {
            // An unchanged count is not announced, which spares the view a needless redraw.
            if (i >= m_rows.size() || m_rows[i].count == count)
                return;
            m_rows[i].count = count;
            const auto at = index(int(i));
            Q_EMIT dataChanged(at, at, {CountRole});
        }));
    }
    m_indexWatch = database->watchAttachmentIndexCounts([this](const AttachmentIndexCounts &counts) {
        if (counts == m_indexCounts)
            return;
        m_indexCounts = counts;
        Q_EMIT indexingChanged();
    });
    // stateChanged also notifies accountCount, so bindings learn the number of accounts here.
    setState(State::Ready);
}

bool StorageStatsModel::indexingPaused() const
{
    return m_env->registry()->attachmentIndexingSetting()->paused();
}

void StorageStatsModel::setIndexingPaused(bool paused)
{
    // Nothing is emitted here: the property follows when the setting reports its change.
    startTask(m_env->registry()->attachmentIndexingSetting()->setPaused(paused), this, [](const Error &e) {
        qCWarning(lcApp) << "Keeping the pause of the attachment text failed:" << e.message();
    });
}

int StorageStatsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant StorageStatsModel::data(const QModelIndex &index, int role) const
{
    // Turns away foreign, invalid and nested indexes, so the row access below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &row = m_rows[size_t(index.row())];
    switch (role) {
    case NameRole:
    case Qt::DisplayRole: return row.name;
    case CountRole: return row.count;
    }
    return {};
}

QHash<int, QByteArray> StorageStatsModel::roleNames() const
{
    return {{NameRole, "name"}, {CountRole, "count"}};
}

} // namespace korvane
