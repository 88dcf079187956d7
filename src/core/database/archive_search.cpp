#include "archive_search.h"

#include "records.h"
#include "sqlite_connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace korvane {

namespace {

enum class Order { Rank, DateDesc, DateAsc, Subject, Sender };

Order orderFor(const QString &sortKey)
{
    if (sortKey == u"date_desc")
        return Order::DateDesc;
    if (sortKey == u"date_asc")
        return Order::DateAsc;
    if (sortKey == u"subject")
        return Order::Subject;
    if (sortKey == u"sender")
        return Order::Sender;
    return Order::Rank;
}

// The hits' order read from an index alone; the rows (with their bodies in
// overflow pages) are never touched.
const char *walkSql(Order order)
{
    switch (order) {
    case Order::DateDesc:
        return "SELECT id, date FROM emails INDEXED BY idx_emails_date ORDER BY date DESC";
    case Order::DateAsc:
        return "SELECT id FROM emails INDEXED BY idx_emails_date ORDER BY date ASC";
    case Order::Subject:
        return "SELECT id FROM emails INDEXED BY idx_emails_subject ORDER BY subject COLLATE NOCASE ASC";
    case Order::Sender:
        return "SELECT id FROM emails INDEXED BY idx_emails_sender ORDER BY sender COLLATE NOCASE ASC";
    case Order::Rank:
        break;
    }
    return nullptr;
}

const char *orderingSql(Order order)
{
    switch (order) {
    case Order::DateDesc:
        return "e.date DESC, e.id ASC";
    case Order::DateAsc:
        return "e.date ASC, e.id ASC";
    case Order::Subject:
        return "e.subject COLLATE NOCASE ASC, e.id ASC";
    case Order::Sender:
        return "e.sender COLLATE NOCASE ASC, e.id ASC";
    case Order::Rank:
        break;
    }
    return nullptr;
}

// Lets a superseded search stop inside a long statement (SQLITE_INTERRUPT),
// without touching other work on the same connection.
class Interruptible {
public:
    Interruptible(sqlite3 *db, const std::atomic<bool> *cancelled) : m_db(db), m_cancelled(cancelled)
    {
        if (m_cancelled)
            sqlite3_progress_handler(m_db, 2000, &Interruptible::stop, const_cast<std::atomic<bool> *>(m_cancelled));
    }
    ~Interruptible()
    {
        if (m_cancelled)
            sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    }
    Interruptible(const Interruptible &) = delete;
    Interruptible &operator=(const Interruptible &) = delete;

    void check() const
    {
        if (m_cancelled && m_cancelled->load(std::memory_order_relaxed))
            throw SearchCancelledError();
    }

private:
    static int stop(void *flag) { return static_cast<std::atomic<bool> *>(flag)->load(std::memory_order_relaxed); }

    sqlite3 *m_db;
    const std::atomic<bool> *m_cancelled;
};

std::string jsonList(const std::vector<qint64> &ids)
{
    std::string list = "[";
    for (const qint64 id : ids) {
        if (list.size() > 1)
            list += ',';
        list += std::to_string(id);
    }
    list += ']';
    return list;
}

std::vector<qint64> allHits(SqliteConnection &c, const std::string &match)
{
    auto &s = c.statement("SELECT rowid FROM email_fts WHERE email_fts MATCH ?");
    s.bind(1, match);
    std::vector<qint64> ids;
    while (s.executeStep())
        ids.push_back(s.getColumn(0).getInt64());
    if (!std::is_sorted(ids.cbegin(), ids.cend()))
        std::sort(ids.begin(), ids.end());
    return ids;
}

// Walks the order's index from its start and keeps the ids that are hits:
// about kSearchLimit * rows / hits steps, cheap when hits are many.
std::vector<qint64> firstHitsByWalk(SqliteConnection &c, Order order, const std::vector<qint64> &hits,
                                    const Interruptible &interruptible)
{
    auto &s = c.statement(walkSql(order));
    std::vector<std::pair<qint64, qint64>> found; // (date, id)
    qint64 steps = 0;
    while (s.executeStep()) {
        if ((++steps & 0xfff) == 0)
            interruptible.check();
        const qint64 id = s.getColumn(0).getInt64();
        if (order == Order::DateDesc) {
            // The index walked backwards gives equal dates in falling ids:
            // all of the last date taken are read, then put in rising ids.
            const qint64 date = s.getColumn(1).getInt64();
            if (found.size() >= std::size_t(kSearchLimit) && date != found[kSearchLimit - 1].first)
                break;
            if (std::binary_search(hits.cbegin(), hits.cend(), id))
                found.emplace_back(date, id);
        } else if (std::binary_search(hits.cbegin(), hits.cend(), id)) {
            found.emplace_back(0, id);
            if (found.size() == std::size_t(kSearchLimit))
                break;
        }
    }
    if (order == Order::DateDesc) {
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        if (found.size() > std::size_t(kSearchLimit))
            found.resize(kSearchLimit);
    }
    std::vector<qint64> ids;
    ids.reserve(found.size());
    for (const auto &entry : found)
        ids.push_back(entry.second);
    return ids;
}

// Reads each hit's sort key from its row: cheap when hits are few.
std::vector<qint64> firstHitsByLookup(SqliteConnection &c, Order order, const std::vector<qint64> &hits)
{
    auto &s = c.statement(std::string("SELECT e.id FROM emails e WHERE e.id IN (SELECT value FROM json_each(?)) "
                                      "ORDER BY ")
                          + orderingSql(order) + " LIMIT " + std::to_string(kSearchLimit));
    s.bind(1, jsonList(hits));
    std::vector<qint64> ids;
    while (s.executeStep())
        ids.push_back(s.getColumn(0).getInt64());
    return ids;
}

QList<SearchHit> readHits(SqliteConnection &c, const std::string &match, const std::vector<qint64> &ids,
                          const Interruptible &interruptible)
{
    const std::string list = jsonList(ids);
    QHash<qint64, SearchHit> byId;
    {
        auto &s = c.statement("SELECT id, subject, sender, sender_name, date, has_attachments FROM emails "
                              "WHERE id IN (SELECT value FROM json_each(?))");
        s.bind(1, list);
        while (s.executeStep()) {
            SearchHit hit;
            hit.id = s.getColumn(0).getInt64();
            hit.subject = columnText(s.getColumn(1));
            hit.sender = columnText(s.getColumn(2));
            hit.senderName = columnText(s.getColumn(3));
            hit.date = fromUnixSeconds(s.getColumn(4).getInt64());
            hit.hasAttachments = s.getColumn(5).getInt64() != 0;
            byId.insert(hit.id, std::move(hit));
        }
    }
    interruptible.check();
    QHash<qint64, QString> snippets;
    {
        auto &s = c.statement("SELECT rowid, snippet(email_fts, 1, char(2), char(3), '...', 16) FROM email_fts "
                              "WHERE email_fts MATCH ? AND rowid IN (SELECT value FROM json_each(?))");
        s.bind(1, match);
        s.bind(2, list);
        while (s.executeStep())
            snippets.insert(s.getColumn(0).getInt64(), columnText(s.getColumn(1)));
    }
    auto &start = c.statement("SELECT substr(body_text, 1, 101) FROM emails WHERE id = ?");
    QList<SearchHit> out;
    out.reserve(qsizetype(ids.size()));
    for (const qint64 id : ids) {
        auto hit = byId.find(id);
        if (hit == byId.end())
            continue;
        const QString snippet = snippets.value(id);
        QString bodyStart;
        if (!snippet.contains(QChar(2))) {
            start.reset();
            start.bind(1, static_cast<int64_t>(id));
            if (start.executeStep())
                bodyStart = columnText(start.getColumn(0));
        }
        makePreview(snippet, bodyStart, &hit->preview, &hit->marks);
        out.append(std::move(*hit));
    }
    return out;
}

// Appends text with every run of white space as one space.
void appendFolded(QString *out, QStringView text)
{
    for (const QChar ch : text) {
        if (ch.isSpace()) {
            if (!out->isEmpty() && !out->endsWith(u' '))
                out->append(u' ');
        } else {
            out->append(ch);
        }
    }
}

} // namespace

void makePreview(const QString &snippet, const QString &bodyStart, QString *preview,
                 QList<std::pair<int, int>> *marks)
{
    preview->clear();
    marks->clear();
    if (snippet.contains(QChar(2))) {
        int open = -1;
        for (const QChar ch : snippet) {
            if (ch == QChar(2)) {
                open = int(preview->size());
            } else if (ch == QChar(3)) {
                if (open >= 0) {
                    int end = int(preview->size());
                    if (end > open && preview->at(end - 1) == u' ')
                        --end;
                    if (end > open)
                        marks->append({open, end - open});
                }
                open = -1;
            } else {
                appendFolded(preview, QStringView(&ch, 1));
            }
        }
    } else {
        int cut = std::min<int>(100, int(bodyStart.size()));
        // Never half a character: a cut between a surrogate pair would show a broken glyph.
        if (cut > 0 && cut < bodyStart.size() && bodyStart.at(cut - 1).isHighSurrogate())
            --cut;
        appendFolded(preview, QStringView(bodyStart).left(cut));
        if (bodyStart.size() > 100)
            preview->append(QStringLiteral("..."));
    }
    while (preview->endsWith(u' '))
        preview->chop(1);
}

namespace {
SearchPage search(SqliteConnection &c, const QString &match, const QString &sortKey,
                  const std::atomic<bool> *cancelled)
{
    const Interruptible interruptible(c.database().getHandle(), cancelled);
    interruptible.check();
    const std::string expression = match.toStdString();
    const Order order = orderFor(sortKey);
    SearchPage page;
    std::vector<qint64> first;
    if (order == Order::Rank) {
        auto &count = c.statement("SELECT COUNT(*) FROM email_fts WHERE email_fts MATCH ?");
        count.bind(1, expression);
        if (count.executeStep())
            page.total = count.getColumn(0).getInt64();
        if (page.total == 0)
            return page;
        auto &s = c.statement("SELECT rowid FROM email_fts WHERE email_fts MATCH ? ORDER BY rank LIMIT "
                              + std::to_string(kSearchLimit));
        s.bind(1, expression);
        while (s.executeStep())
            first.push_back(s.getColumn(0).getInt64());
    } else {
        const std::vector<qint64> hits = allHits(c, expression);
        page.total = qint64(hits.size());
        if (hits.empty())
            return page;
        interruptible.check();
        auto &rows = c.statement("SELECT max(id) FROM emails");
        const double n = rows.executeStep() ? double(rows.getColumn(0).getInt64()) : 0.0;
        // A walk takes ~limit * n / hits cheap index steps; a lookup per hit
        // costs a row read, some thirty steps' worth.
        const double h = double(hits.size());
        const bool walk = double(kSearchLimit) * n / h < 30.0 * h;
        first = walk ? firstHitsByWalk(c, order, hits, interruptible) : firstHitsByLookup(c, order, hits);
    }
    interruptible.check();
    page.hits = readHits(c, expression, first, interruptible);
    return page;
}
} // namespace

SearchPage searchArchive(SqliteConnection &c, const QString &match, const QString &sortKey,
                         const std::atomic<bool> *cancelled)
{
    try {
        return search(c, match, sortKey, cancelled);
    } catch (const SQLite::Exception &e) {
        if (e.getErrorCode() == SQLITE_INTERRUPT && cancelled && cancelled->load())
            throw SearchCancelledError();
        throw;
    }
}

} // namespace korvane
