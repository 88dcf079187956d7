/*
 * Keeps the full order of a message list in memory while the text of its lines is read on demand.
 * When data() meets a row whose line isn't cached, it answers with placeholders and queues the
 * row; a zero-delay timer then gathers the queued rows into one database read, and received()
 * stores the result and announces the rows. setKeys() merges a newer order into the current one as
 * row removals and insertions. Cached lines and the selection are held by id rather than by row,
 * so they survive rows moving. Both setKeys() and received() rely on the keys being sorted by
 * before().
 */
#include "email_list_model.h"

#include "async/start_task.h"
#include "database/app_database.h"
#include "platform/logging.h"

#include <QPointer>

#include <algorithm>

namespace korvane {

namespace {
// Lines are read in pages around the one asked for; a fast scroll asks for
// few pages, since the view only creates the delegates it shows.
constexpr int kPage = 64;
// Lines kept beyond those near the last one asked for.
constexpr int kKeep = 2048;
// Above this many separate changes, one span is replaced instead: each
// change moves the whole order in memory.
constexpr int kMaxRanges = 16;

bool lessThan(const EmailListKey &a, const EmailListKey &b)
{
    return a.before(b);
}
} // namespace

EmailListModel::EmailListModel(std::shared_ptr<AppDatabase> database, QObject *parent)
    : QAbstractListModel(parent), m_database(std::move(database)), m_today(QDate::currentDate())
{
    // With a zero interval the timer fires once control is back in the event loop, so all rows
    // asked for during one layout pass share a single read.
    m_fetch.setSingleShot(true);
    m_fetch.setInterval(0);
    connect(&m_fetch, &QTimer::timeout, this, &EmailListModel::fetchWanted);
}

EmailListModel::~EmailListModel() = default;

int EmailListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_keys.size());
}

QHash<int, QByteArray> EmailListModel::roleNames() const
{
    return {{IdRole, "emailId"},         {SubjectRole, "subject"},   {SenderRole, "sender"},
            {DateRole, "dateText"},      {HasAttachmentsRole, "hasAttachments"},
            {SelectedRole, "selected"},  {LoadedRole, "loaded"}};
}

QString EmailListModel::formatDate(const QDateTime &date, const QDate &today)
{
    // Converted before the day is compared: in a zone two hours ahead, 23:30 UTC belongs to the
    // next day and shows as 1:30.
    const QDateTime local = date.toLocalTime();
    if (local.date() == today)
        return local.toString(QStringLiteral("H:mm"));
    return local.toString(QStringLiteral("d.M.yyyy"));
}

QVariant EmailListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size())
        return {};
    const EmailListKey &key = m_keys[index.row()];
    // These roles come from the key and the selection alone, so asking for them never starts a
    // read.
    switch (role) {
    case IdRole: return key.id;
    case DateRole: return formatDate(QDateTime::fromSecsSinceEpoch(key.date, Qt::UTC), m_today);
    case SelectedRole: return m_selected.contains(key.id);
    default: break;
    }
    const auto line = m_lines.constFind(key.id);
    if (line == m_lines.cend()) {
        want(index.row());
        switch (role) {
        case SubjectRole:
        case SenderRole: return QString();
        case HasAttachmentsRole:
        case LoadedRole: return false;
        default: return {};
        }
    }
    switch (role) {
    case SubjectRole: return line->subject.isEmpty() ? qtTrId("commonNoSubject") : line->subject;
    case SenderRole: return line->senderName.isEmpty() ? line->sender : line->senderName;
    case HasAttachmentsRole: return line->hasAttachments;
    case LoadedRole: return true;
    default: return {};
    }
}

qint64 EmailListModel::idAt(int row) const
{
    // Returns 0 for a row outside the list.
    return row >= 0 && row < m_keys.size() ? m_keys[row].id : 0;
}

int EmailListModel::rowOf(qint64 id) const
{
    // A linear search, because the order depends on the date too and only the id is known here.
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        if (m_keys[i].id == id)
            return int(i);
    return -1;
}

std::optional<EmailSummary> EmailListModel::summary(qint64 id) const
{
    const auto line = m_lines.constFind(id);
    if (line == m_lines.cend())
        return std::nullopt;
    return *line;
}

void EmailListModel::want(int row) const
{
    // Only queues the row, since data() is const and must return at once; the members changed here
    // are mutable for that reason.
    m_wanted.append(row);
    m_lastWanted = row;
    if (!m_fetch.isActive())
        m_fetch.start();
}

void EmailListModel::fetchWanted()
{
    QList<qint64> ids;
    QSet<int> pages;
    // Row 70 lies in page 1, so pages 1 and 2 are wanted, rows 64 to 191. The set merges rows that
    // share a page.
    for (const int row : std::as_const(m_wanted)) {
        // The page asked for and the next one, read ahead of a downward scroll.
        for (int page = row / kPage; page <= row / kPage + 1; ++page)
            pages.insert(page);
    }
    m_wanted.clear();
    if (!m_database)
        return;
    for (const int page : std::as_const(pages)) {
        // Bounded by the current size, as the list may have become shorter since the row was
        // queued.
        for (int row = page * kPage; row < std::min<qsizetype>(m_keys.size(), (page + 1) * kPage); ++row) {
            const qint64 id = m_keys[row].id;
            // Lines already cached or on their way are skipped, so overlapping pages don't read an
            // id twice.
            if (!m_lines.contains(id) && !m_pending.contains(id)) {
                ids.append(id);
                m_pending.insert(id);
            }
        }
    }
    if (ids.isEmpty())
        return;
    QPointer<EmailListModel> self(this);
    // Everything is passed as a parameter, not captured: parameters are kept in the coroutine's
    // frame, while captures would vanish with the lambda object at the first suspension.
    auto read = [](QPointer<EmailListModel> self, std::shared_ptr<AppDatabase> database,
                   QList<qint64> ids) -> QCoro::Task<void> {
        QList<EmailSummary> lines;
        try {
            lines = co_await database->getEmailSummaries(ids);
        } catch (const Error &e) {
            qCWarning(lcApp).noquote() << "Reading list lines failed:" << e.message();
        }
        // The model may have been destroyed while the read was suspended.
        if (!self)
            co_return;
        // Cleared after a failed read as well, so that a later data() call can ask for these ids
        // again.
        for (const qint64 id : std::as_const(ids))
            self->m_pending.remove(id);
        self->received(lines);
    };
    startTask(read(self, m_database, ids), this, [](const Error &) {});
}

void EmailListModel::received(const QList<EmailSummary> &lines)
{
    int first = int(m_keys.size());
    int last = -1;
    for (const EmailSummary &line : lines) {
        const EmailListKey key{line.id, line.date.toSecsSinceEpoch()};
        // The search needs the same id and date as in the key; a line whose message has left the
        // list finds no match and is dropped.
        const auto at = std::lower_bound(m_keys.cbegin(), m_keys.cend(), key, lessThan);
        if (at == m_keys.cend() || at->id != line.id)
            continue; // gone meanwhile
        m_lines.insert(line.id, line);
        const int row = int(at - m_keys.cbegin());
        first = std::min(first, row);
        last = std::max(last, row);
    }
    // One signal covers the span from the lowest to the highest row received, including rows
    // between them that did not change.
    if (last >= first)
        Q_EMIT dataChanged(index(first), index(last), {SubjectRole, SenderRole, HasAttachmentsRole, LoadedRole});
    trimCache();
}

void EmailListModel::trimCache()
{
    // Trimming starts above 6144 lines and keeps at most 4096, so the cache isn't rebuilt after
    // every page. With row 10000 asked for last, rows 8048 to 12047 stay.
    if (m_lines.size() <= 3 * kKeep)
        return;
    const qsizetype from = std::max(0, m_lastWanted - kKeep);
    const qsizetype to = std::min<qsizetype>(m_keys.size(), m_lastWanted + kKeep);
    QHash<qint64, EmailSummary> kept;
    kept.reserve(to - from);
    for (qsizetype row = from; row < to; ++row) {
        const auto line = m_lines.constFind(m_keys[row].id);
        if (line != m_lines.cend())
            kept.insert(line.key(), line.value());
    }
    m_lines = std::move(kept);
}

void EmailListModel::forget(const QList<qint64> &ids)
{
    bool selectionChanged = false;
    for (const qint64 id : ids) {
        m_lines.remove(id);
        // The selection signal goes out at most once, however many ids are dropped.
        selectionChanged |= m_selected.remove(id);
    }
    if (selectionChanged)
        Q_EMIT this->selectionChanged();
}

void EmailListModel::setKeys(const QList<EmailListKey> &keys)
{
    m_today = QDate::currentDate();
    // One pass over both orders: each line of the old one stays or goes,
    // each of the new one stays or comes.
    struct Run {
        qsizetype first;
        qsizetype count;
    };
    QList<Run> removed; // old positions
    QList<Run> inserted; // new positions
    QList<qint64> gone;
    qsizetype i = 0, j = 0;
    const qsizetype n = m_keys.size(), m = keys.size();
    while (i < n || j < m) {
        if (i < n && j < m && m_keys[i] == keys[j]) {
            ++i;
            ++j;
        } else if (j >= m || (i < n && m_keys[i].before(keys[j]))) {
            // Neighbouring rows join into one run: with rows 5 and 6 gone, the run grows from {5,
            // 1} to {5, 2}.
            if (!removed.isEmpty() && removed.last().first + removed.last().count == i)
                ++removed.last().count;
            else
                removed.append({i, 1});
            gone.append(m_keys[i].id);
            ++i;
        } else {
            if (!inserted.isEmpty() && inserted.last().first + inserted.last().count == j)
                ++inserted.last().count;
            else
                inserted.append({j, 1});
            ++j;
        }
    }
    if (removed.isEmpty() && inserted.isEmpty()) {
        m_keys = keys; // shares the newer copy
        return;
    }
    // Runs are counted, not rows: a thousand adjacent new lines are a single change.
    if (removed.size() + inserted.size() <= kMaxRanges) {
        // Removed from the back, so the old positions of earlier runs stay valid.
        for (auto run = removed.crbegin(); run != removed.crend(); ++run) {
            beginRemoveRows({}, int(run->first), int(run->first + run->count - 1));
            m_keys.remove(run->first, run->count);
            endRemoveRows();
        }
        // Inserted from the front, so each new position is already right when its turn comes. From
        // A B C to A X C Y, B is removed, then X goes in at 1 and Y at 3.
        for (const Run &run : std::as_const(inserted)) {
            beginInsertRows({}, int(run.first), int(run.first + run.count - 1));
            // The blank keys are overwritten before endInsertRows(), after which the view may read
            // them.
            m_keys.insert(run.first, run.count, EmailListKey{});
            std::copy(keys.cbegin() + run.first, keys.cbegin() + run.first + run.count, m_keys.begin() + run.first);
            endInsertRows();
        }
    } else {
        // The span from the first change to the last is replaced.
        const qsizetype head = std::min(removed.isEmpty() ? n : removed.first().first,
                                        inserted.isEmpty() ? m : inserted.first().first);
        // Counts equal lines at the end, stopping short of the head so the two never overlap. With
        // 100 old and 103 new lines, head 10 and tail 80, rows 10 to 19 are removed and 10 to 22
        // inserted.
        qsizetype tail = 0;
        while (tail < n - head && tail < m - head && m_keys[n - 1 - tail] == keys[m - 1 - tail])
            ++tail;
        if (n - tail > head) {
            beginRemoveRows({}, int(head), int(n - tail - 1));
            m_keys.remove(head, n - tail - head);
            endRemoveRows();
        }
        if (m - tail > head) {
            beginInsertRows({}, int(head), int(m - tail - 1));
            m_keys = keys;
            endInsertRows();
        }
    }
    m_keys = keys;
    // Runs after the rows are updated, so a selectionChanged listener already sees the new order.
    forget(gone);
}

void EmailListModel::removeLine(qint64 id)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_keys.remove(row);
    endRemoveRows();
    forget({id});
}

void EmailListModel::toggle(int row)
{
    if (row < 0 || row >= m_keys.size())
        return;
    const qint64 id = m_keys[row].id;
    // remove() returns false when the id wasn't selected, and only then is it added.
    if (!m_selected.remove(id))
        m_selected.insert(id);
    Q_EMIT dataChanged(index(row), index(row), {SelectedRole});
    Q_EMIT selectionChanged();
}

void EmailListModel::selectAll()
{
    m_selected.clear();
    m_selected.reserve(m_keys.size());
    // Takes ids from the keys, so lines not yet read are selected too.
    for (const EmailListKey &key : std::as_const(m_keys))
        m_selected.insert(key.id);
    emitSelectedChanged();
}

void EmailListModel::clearSelection()
{
    if (m_selected.isEmpty())
        return;
    m_selected.clear();
    emitSelectedChanged();
}

void EmailListModel::emitSelectedChanged()
{
    // An empty list has no first or last index to report.
    if (!m_keys.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_keys.size()) - 1), {SelectedRole});
    Q_EMIT selectionChanged();
}

QList<qint64> EmailListModel::selectedInOrder() const
{
    QList<qint64> out;
    out.reserve(m_selected.size());
    // Walks the keys because the set itself has no order.
    for (const EmailListKey &key : m_keys)
        if (m_selected.contains(key.id))
            out.append(key.id);
    return out;
}

} // namespace korvane
