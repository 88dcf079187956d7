/*
 * Presents an account's folders as a flat list in tree order and lets the user choose which to
 * sync and from which date. load() reads folders, listings and the stored choices from the
 * database; refresh() asks the server first and then goes through load() again. Ticks live in
 * m_selection, apart from the folder records, and together with m_date reach the database only
 * through save(). The asynchronous work runs through start(), which turns a failure into a notice
 * unless the caller handles it.
 */
#include "folder_selection_model.h"

#include "app_environment.h"
#include "async/start_task.h"
#include "database/app_database.h"
#include "l10n/message_catalogue.h"
#include "mail/oauth_tokens.h"
#include "mail/sync_service.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "storage/secure_storage.h"

#include <QCollator>
#include <QPointer>

namespace korvane {

FolderSelectionModel::FolderSelectionModel(QObject *parent) : FolderSelectionModel(AppEnvironment::current(), parent)
{
}

// Until an account is loaded the date is 365 days back: 365 * 86400 = 31536000 seconds.
FolderSelectionModel::FolderSelectionModel(AppEnvironment *environment, QObject *parent)
    : QAbstractListModel(parent), m_env(environment), m_date(QDateTime::currentDateTime().addSecs(-31536000))
{
}

FolderSelectionModel::~FolderSelectionModel() = default;

// A caller that has set a busy flag must pass onError to clear it, because the default only shows
// the message.
void FolderSelectionModel::start(QCoro::Task<void> task, std::function<void(const Error &)> onError)
{
    startTask(std::move(task), this, [this, onError = std::move(onError)](const Error &e) {
        if (onError)
            onError(e);
        else
            notify(MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {e.message()}), true);
    });
}

void FolderSelectionModel::notify(const QString &text, bool error)
{
    m_env->notices()->show(text, error ? NoticeCenter::Kind::Error : NoticeCenter::Kind::Normal);
}

void FolderSelectionModel::setAccountId(qint64 id)
{
    // Only the first non-zero id is taken, so the model stays with one account for its lifetime.
    if (m_accountId != 0 || id == 0)
        return;
    m_accountId = id;
    start(load());
}

QCoro::Task<void> FolderSelectionModel::load()
{
    QPointer<FolderSelectionModel> self(this);
    const auto database = m_env->registry()->appDatabase();
    QList<Folder> folders = co_await database->getFoldersForAccount(m_accountId);
    const QHash<qint64, FolderListing> listings = co_await database->getFolderListings(m_accountId);
    const Account account = co_await database->getAccount(m_accountId);
    if (!self)
        co_return;
    // Sorted while still a local list, so the rows the view knows change only between
    // beginResetModel() and endResetModel().
    sortAsHierarchy(folders, listings);
    beginResetModel();
    m_folders = folders;
    m_listings = listings;
    // The stored choices replace unsaved ticks.
    for (const Folder &folder : folders) {
        // Updates the entry in place, so each folder id keeps a single entry however often the
        // list is reloaded.
        auto entry = std::find_if(m_selection.begin(), m_selection.end(),
                                  [&](const auto &e) { return e.first == folder.id; });
        if (entry != m_selection.end())
            entry->second = folder.shouldSync;
        else
            m_selection.append({folder.id, folder.shouldSync});
    }
    endResetModel();
    // The date returns to the stored one too, so a refresh drops a date that was picked but not
    // saved. Without a stored date it is 365 days back again.
    m_date = account.archiveFromDate.value_or(QDateTime::currentDateTime().addSecs(-31536000));
    m_loaded = true;
    Q_EMIT loadedChanged();
    Q_EMIT dateChanged();
}

QStringList FolderSelectionModel::pathParts(const Folder &folder, const QHash<qint64, FolderListing> &listings)
{
    const QString delimiter = listings.value(folder.id).delimiter;
    // An empty delimiter has to be caught, since splitting on an empty string would cut the path
    // into single characters. With "/" as delimiter, "Work/2024" gives "Work" and "2024".
    return delimiter.isEmpty() ? QStringList{folder.path} : folder.path.split(delimiter);
}

void FolderSelectionModel::sortAsHierarchy(QList<Folder> &folders, const QHash<qint64, FolderListing> &listings)
{
    // The inbox first, then every folder after its parent, siblings by name.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers, so "Part 2" comes before "Part 10".
    collator.setNumericMode(true);
    auto isInbox = [](const QString &part) { return part.compare(u"INBOX", Qt::CaseInsensitive) == 0; };
    // Paths are compared part by part and the first differing part decides. Comparing whole
    // strings would put "Work-old" between "Work" and "Work/2024", because "-" sorts before "/",
    // and so tear a parent from its children.
    std::stable_sort(folders.begin(), folders.end(), [&](const Folder &a, const Folder &b) {
        const QStringList pa = pathParts(a, listings);
        const QStringList pb = pathParts(b, listings);
        for (qsizetype i = 0; i < std::min(pa.size(), pb.size()); ++i) {
            if (pa[i] == pb[i])
                continue;
            // Only the top level counts: a folder named "Inbox" deeper down is sorted like its
            // siblings.
            if (i == 0 && isInbox(pa[i]) != isInbox(pb[i]))
                return isInbox(pa[i]);
            const int order = collator.compare(pa[i], pb[i]);
            if (order != 0)
                return order < 0;
            // The collator treats "Work" and "work" as equal. Deciding by the exact characters
            // keeps their subfolders from mixing.
            return pa[i] < pb[i];
        }
        // All shared parts are equal, so the shorter path is the parent and goes first.
        return pa.size() < pb.size();
    });
}

bool FolderSelectionModel::selectable(const Folder &folder) const
{
    return m_listings.value(folder.id).selectable();
}

// A folder without an entry in m_selection counts as not chosen.
bool FolderSelectionModel::checked(qint64 folderId) const
{
    for (const auto &[id, chosen] : m_selection)
        if (id == folderId)
            return chosen;
    return false;
}

int FolderSelectionModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a row has no children; the tree shows only through DepthRole.
    return parent.isValid() ? 0 : int(m_folders.size());
}

QVariant FolderSelectionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_folders.size())
        return {};
    const Folder &f = m_folders.at(index.row());
    switch (role) {
    case IdRole: return f.id;
    case NameRole: return f.displayName;
    case DetailRole:
        return f.messageCount >= 1 ? MessageCatalogue::compose(qtTrId("folderSelectionFolderStats"),
                                                                {QString::number(f.messageCount), f.path})
                                   : f.path;
    // A folder that cannot be selected shows as unticked even if a tick is stored for it; store()
    // applies the same rule when writing.
    case CheckedRole: return selectable(f) && checked(f.id);
    // One less than the number of path parts: "Work/2024/Q1" has three and gets depth 2, a
    // top-level folder gets 0.
    case DepthRole: return std::max<qsizetype>(0, pathParts(f, m_listings).size() - 1);
    case SelectableRole: return selectable(f);
    }
    return {};
}

QHash<int, QByteArray> FolderSelectionModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one means changing the delegates as well.
    return {{IdRole, "folderId"}, {NameRole, "name"},     {DetailRole, "detail"},
            {CheckedRole, "chosen"}, {DepthRole, "depth"}, {SelectableRole, "selectable"}};
}

void FolderSelectionModel::setChecked(qint64 folderId, bool chosen)
{
    // The selection changes before dataChanged is emitted, because views answer the signal by
    // reading CheckedRole again.
    auto entry = std::find_if(m_selection.begin(), m_selection.end(), [&](const auto &e) { return e.first == folderId; });
    if (entry != m_selection.end())
        entry->second = chosen;
    else
        m_selection.append({folderId, chosen});
    for (int row = 0; row < m_folders.size(); ++row) {
        if (m_folders[row].id == folderId) {
            const auto at = index(row);
            Q_EMIT dataChanged(at, at, {CheckedRole});
        }
    }
}

void FolderSelectionModel::selectAll()
{
    for (const Folder &f : m_folders)
        setChecked(f.id, selectable(f));
}

void FolderSelectionModel::selectNone()
{
    for (const Folder &f : m_folders)
        setChecked(f.id, false);
}

void FolderSelectionModel::pickDate()
{
    start(choose());
}

QCoro::Task<void> FolderSelectionModel::choose()
{
    QPointer<FolderSelectionModel> self(this);
    const QDate today = QDateTime::currentDateTime().date();
    const auto day = co_await m_env->dialogs()->pickDate(QDate(2000, 1, 1), today, m_date.toLocalTime().date());
    if (!self || !day)
        co_return;
    // Local midnight at the start of the chosen day, kept in memory until save().
    m_date = QDateTime(*day, QTime(0, 0));
    Q_EMIT dateChanged();
}

void FolderSelectionModel::refresh()
{
    if (m_refreshing || m_accountId == 0)
        return;
    // Set before the task is created: a QCoro task starts running at once, and the flag keeps a
    // second refresh out meanwhile.
    m_refreshing = true;
    Q_EMIT busyChanged();
    start(fetchFromServer(), [this](const Error &e) {
        m_refreshing = false;
        Q_EMIT busyChanged();
        notify(MessageCatalogue::compose(qtTrId("folderSelectionRefreshError"), {e.message()}), true);
    });
}

QCoro::Task<void> FolderSelectionModel::fetchFromServer()
{
    QPointer<FolderSelectionModel> self(this);
    const auto database = m_env->registry()->appDatabase();
    const auto secrets = m_env->registry()->secureStorageService();
    const auto tokens = m_env->registry()->oauthTokens();
    const auto sync = m_env->registry()->syncService();
    const Account account = co_await database->getAccount(m_accountId);
    const std::optional<QString> secret = co_await accountSecret(secrets, tokens, account);
    // Thrown rather than returned, so that the handler in refresh() clears the busy flag and shows
    // the text.
    if (!secret) {
        // The reason stays untranslated, as the archive's other service texts.
        throw Error(QStringLiteral("No credentials"));
    }
    // Declared outside the block because the count is still needed for the notice after the run
    // has ended.
    QList<ServerFolder> folders;
    {
        // The one mail connection is this listing's until it ends; an archiving run keeps it meanwhile.
        const auto run = sync->beginRun(account.email);
        folders = co_await sync->connectAndDiscoverFolders(account, *secret);
    }
    if (!self)
        co_return;
    // Reads the list back from the database before the busy flag is cleared, so success is
    // reported only once the new rows are in place.
    co_await load();
    if (!self)
        co_return;
    m_refreshing = false;
    Q_EMIT busyChanged();
    notify(MessageCatalogue::compose(qtTrId("folderSelectionRefreshSuccess"), {QString::number(folders.size())}));
}

void FolderSelectionModel::save()
{
    if (m_saving || m_accountId == 0)
        return;
    m_saving = true;
    Q_EMIT busyChanged();
    start(store(), [this](const Error &e) {
        m_saving = false;
        Q_EMIT busyChanged();
        notify(MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {e.message()}), true);
    });
}

QCoro::Task<void> FolderSelectionModel::store()
{
    QPointer<FolderSelectionModel> self(this);
    const auto database = m_env->registry()->appDatabase();
    // A copy, so forcing entries to false leaves the ticks in the model alone and changes made
    // during the writes do not disturb the loop.
    auto selection = m_selection;
    // A folder that only holds others is never chosen, whatever was stored before.
    for (auto &entry : selection) {
        const qint64 id = entry.first;
        const auto folder = std::find_if(m_folders.cbegin(), m_folders.cend(), [id](const Folder &f) { return f.id == id; });
        if (folder != m_folders.cend() && !selectable(*folder))
            entry.second = false;
    }
    // Date and account id are copied as well, because the model may be destroyed while the writes
    // are awaited.
    const QDateTime date = m_date;
    const qint64 accountId = m_accountId;
    for (const auto &[folderId, chosen] : selection)
        co_await database->toggleFolderSync(folderId, chosen);
    co_await database->updateArchiveFromDate(accountId, date);
    if (!self)
        co_return;
    notify(qtTrId("folderSelectionSaved"));
    // m_saving stays set on this path, which blocks another save while the view is closing.
    close();
}

void FolderSelectionModel::close()
{
    m_env->navigation()->pop();
}

} // namespace korvane
