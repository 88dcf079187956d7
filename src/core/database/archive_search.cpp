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

// Indexes that hold every mail's sort key beside its id, so a scan of one
// never touches the rows (with their bodies in overflow pages).
const char *scanSql(Order order)
{
    switch (order) {
    case Order::Subject:
        return "SELECT id, subject FROM emails INDEXED BY idx_emails_folder_list";
    case Order::Sender:
        return "SELECT id, sender FROM emails INDEXED BY idx_emails_folder_list";
    case Order::Rank:
    case Order::DateDesc:
    case Order::DateAsc: // merged from the folders' date index instead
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

// SQLite's NOCASE: UTF-8 bytes compared with ASCII letters folded, a
// shorter text first when one begins the other.
int compareNoCase(std::string_view a, std::string_view b)
{
    const int r = sqlite3_strnicmp(a.data(), b.data(), int(std::min(a.size(), b.size())));
    if (r != 0)
        return r;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

struct Ranked {
    qint64 id;
    std::string text;
};

// Scans the covering folder-list index once and keeps the first
// kSearchLimit hits by subject or sender (equal keys by id): one cheap step
// per mail, whatever the hits, so it wins when the hits are many.
std::vector<qint64> firstHitsByScan(SqliteConnection &c, Order order, const std::vector<qint64> &hits,
                                    const Interruptible &interruptible)
{
    const auto before = [](const Ranked &a, const Ranked &b) {
        const int r = compareNoCase(a.text, b.text);
        return r != 0 ? r < 0 : a.id < b.id;
    };
    // The kept hits as a heap whose top is the last of them in the order.
    std::vector<Ranked> kept;
    kept.reserve(kSearchLimit + 1);
    auto &s = c.statement(scanSql(order));
    Ranked candidate;
    qint64 steps = 0;
    while (s.executeStep()) {
        if ((++steps & 0xfff) == 0)
            interruptible.check();
        candidate.id = s.getColumn(0).getInt64();
        if (!std::binary_search(hits.cbegin(), hits.cend(), candidate.id))
            continue;
        const SQLite::Column text = s.getColumn(1);
        if (const int bytes = text.getBytes(); bytes > 0)
            candidate.text.assign(static_cast<const char *>(text.getBlob()), std::size_t(bytes));
        else
            candidate.text.clear();
        if (kept.size() < std::size_t(kSearchLimit)) {
            kept.push_back(candidate);
            std::push_heap(kept.begin(), kept.end(), before);
        } else if (before(candidate, kept.front())) {
            std::pop_heap(kept.begin(), kept.end(), before);
            kept.back() = candidate;
            std::push_heap(kept.begin(), kept.end(), before);
        }
    }
    std::sort_heap(kept.begin(), kept.end(), before);
    std::vector<qint64> ids;
    ids.reserve(kept.size());
    for (const Ranked &r : kept)
        ids.push_back(r.id);
    return ids;
}

// Walks every folder's part of the folder/date index at once, newest (or
// oldest) first, and keeps the hits: about kSearchLimit * mails / hits steps,
// so a common word costs a few thousand steps.
std::vector<qint64> firstHitsByDateWalk(SqliteConnection &c, Order order, const std::vector<qint64> &hits,
                                        const Interruptible &interruptible)
{
    const bool newest = order == Order::DateDesc;
    // The folders that hold mail, one index seek each (mails of a deleted
    // account's folders included).
    std::vector<qint64> folders;
    {
        auto &s = c.statement("WITH RECURSIVE f(id) AS (SELECT (SELECT min(folder_id) FROM emails) UNION ALL "
                              "SELECT (SELECT min(folder_id) FROM emails WHERE folder_id > f.id) FROM f "
                              "WHERE f.id IS NOT NULL) SELECT id FROM f WHERE id IS NOT NULL");
        while (s.executeStep())
            folders.push_back(s.getColumn(0).getInt64());
    }
    struct Cursor {
        std::unique_ptr<SQLite::Statement> statement;
        qint64 id = 0;
        qint64 date = 0;
    };
    std::vector<Cursor> cursors;
    const char *sql = newest
        ? "SELECT id, date FROM emails INDEXED BY idx_emails_folder_date WHERE folder_id = ? ORDER BY date DESC"
        : "SELECT id, date FROM emails INDEXED BY idx_emails_folder_date WHERE folder_id = ? ORDER BY date ASC";
    const auto advance = [](Cursor &cursor) {
        if (!cursor.statement->executeStep())
            return false;
        cursor.id = cursor.statement->getColumn(0).getInt64();
        cursor.date = cursor.statement->getColumn(1).getInt64();
        return true;
    };
    for (const qint64 folder : folders) {
        Cursor cursor;
        cursor.statement = std::make_unique<SQLite::Statement>(c.database(), sql);
        cursor.statement->bind(1, static_cast<int64_t>(folder));
        if (advance(cursor))
            cursors.push_back(std::move(cursor));
    }
    // A heap of the cursors whose top holds the next date in the order.
    const auto later = [newest](const Cursor *a, const Cursor *b) { return newest ? a->date < b->date : a->date > b->date; };
    std::vector<Cursor *> heads;
    for (Cursor &cursor : cursors)
        heads.push_back(&cursor);
    std::make_heap(heads.begin(), heads.end(), later);
    std::vector<std::pair<qint64, qint64>> found; // (date, id)
    qint64 steps = 0;
    while (!heads.empty()) {
        if ((++steps & 0xfff) == 0)
            interruptible.check();
        std::pop_heap(heads.begin(), heads.end(), later);
        Cursor *next = heads.back();
        // Past the date of the last hit kept, nothing can join: equal dates
        // are all read so that they can be put in rising ids.
        if (found.size() >= std::size_t(kSearchLimit) && next->date != found[kSearchLimit - 1].first)
            break;
        if (std::binary_search(hits.cbegin(), hits.cend(), next->id))
            found.emplace_back(next->date, next->id);
        if (advance(*next))
            std::push_heap(heads.begin(), heads.end(), later);
        else
            heads.pop_back();
    }
    std::sort(found.begin(), found.end(), [newest](const auto &a, const auto &b) {
        if (a.first != b.first)
            return newest ? a.first > b.first : a.first < b.first;
        return a.second < b.second;
    });
    if (found.size() > std::size_t(kSearchLimit))
        found.resize(kSearchLimit);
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

// The preview looks at most this far into a body: a huge one is not
// worth a long wait for a line of preview.
constexpr int kPreviewScan = 20000;

QList<SearchHit> readHits(SqliteConnection &c, const QString &match, const std::vector<qint64> &ids,
                          const Interruptible &interruptible)
{
    const std::string list = jsonList(ids);
    QHash<qint64, SearchHit> byId;
    {
        auto &s = c.statement("SELECT id, subject, sender, sender_name, date, has_attachments, "
                              "substr(body_text, 1, " + std::to_string(kPreviewScan) + ") FROM emails "
                              "WHERE id IN (SELECT value FROM json_each(?))");
        s.bind(1, list);
        const QStringList terms = searchTerms(match);
        const bool prefix = match.trimmed().endsWith(u'*');
        while (s.executeStep()) {
            SearchHit hit;
            hit.id = s.getColumn(0).getInt64();
            hit.subject = columnText(s.getColumn(1));
            hit.sender = columnText(s.getColumn(2));
            hit.senderName = columnText(s.getColumn(3));
            hit.date = fromUnixSeconds(s.getColumn(4).getInt64());
            hit.hasAttachments = s.getColumn(5).getInt64() != 0;
            makePreview(terms, prefix, columnText(s.getColumn(6)), &hit.preview, &hit.marks);
            byId.insert(hit.id, std::move(hit));
        }
    }
    interruptible.check();
    QList<SearchHit> out;
    out.reserve(qsizetype(ids.size()));
    for (const qint64 id : ids) {
        auto hit = byId.find(id);
        if (hit != byId.end())
            out.append(std::move(*hit));
    }
    return out;
}

struct Token {
    int begin;
    int end;
};

bool isTokenChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch.category() == QChar::Other_PrivateUse
        || ch.category() == QChar::Mark_NonSpacing;
}

// As the index's tokenizer compares words: case and accents do not count.
QString foldWord(QStringView word)
{
    bool ascii = true;
    for (const QChar ch : word)
        ascii = ascii && ch.unicode() < 0x80;
    if (ascii)
        return word.toString().toLower();
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed)
        if (ch.category() != QChar::Mark_NonSpacing)
            out.append(ch);
    return out.toCaseFolded();
}

// The words of a text from position *at on, one per call; false at the end.
bool nextToken(QStringView text, int *at, Token *token)
{
    int i = *at;
    const int n = int(text.size());
    while (i < n && !isTokenChar(text[i]))
        ++i;
    const int begin = i;
    while (i < n && isTokenChar(text[i]))
        ++i;
    *at = i;
    if (i == begin)
        return false;
    *token = {begin, i};
    return true;
}

// Whether a word of the text is the term (folded), or begins with it.
bool sameWord(QStringView word, const QString &term, bool prefix)
{
    bool ascii = true;
    for (const QChar ch : word)
        ascii = ascii && ch.unicode() < 0x80;
    if (!ascii)
        return prefix ? foldWord(word).startsWith(term) : foldWord(word) == term;
    return prefix ? word.startsWith(term, Qt::CaseInsensitive) : word.compare(term, Qt::CaseInsensitive) == 0;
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

QStringList searchTerms(const QString &match)
{
    QStringList terms;
    Token token;
    for (int at = 0; nextToken(match, &at, &token);)
        terms << foldWord(QStringView(match).mid(token.begin, token.end - token.begin));
    return terms;
}

void makePreview(const QStringList &terms, bool lastIsPrefix, const QString &body, QString *preview,
                 QList<std::pair<int, int>> *marks)
{
    preview->clear();
    marks->clear();
    // Words are read only until the match and a line after it.
    const qsizetype n = terms.size();
    QList<Token> tokens;
    qsizetype found = -1;
    Token token;
    for (int at = 0; n > 0 && nextToken(body, &at, &token);) {
        tokens.append(token);
        if (found >= 0) {
            if (tokens.size() > found + n + 12)
                break;
            continue;
        }
        const qsizetype i = tokens.size() - n;
        if (i < 0)
            continue;
        bool all = true;
        for (qsizetype k = 0; all && k < n; ++k) {
            const Token &word = tokens[i + k];
            all = sameWord(QStringView(body).mid(word.begin, word.end - word.begin), terms[k],
                           k == n - 1 && lastIsPrefix);
        }
        if (all)
            found = i;
    }
    if (found >= 0) {
        // A few words before the match and about a line after it.
        const qsizetype first = std::max<qsizetype>(0, found - 5);
        const qsizetype last = std::min<qsizetype>(tokens.size(), found + n + 12) - 1;
        if (first > 0)
            preview->append(QStringLiteral("..."));
        int at = tokens[first].begin;
        for (qsizetype k = found; k < found + n; ++k) {
            appendFolded(preview, QStringView(body).mid(at, tokens[k].begin - at));
            const int start = int(preview->size());
            preview->append(QStringView(body).mid(tokens[k].begin, tokens[k].end - tokens[k].begin));
            marks->append({start, int(preview->size()) - start});
            at = tokens[k].end;
        }
        appendFolded(preview, QStringView(body).mid(at, tokens[last].end - at));
        if (last < tokens.size() - 1)
            preview->append(QStringLiteral("..."));
    } else {
        int cut = std::min<int>(100, int(body.size()));
        // Never half a character: a cut between a surrogate pair would show a broken glyph.
        if (cut > 0 && cut < body.size() && body.at(cut - 1).isHighSurrogate())
            --cut;
        appendFolded(preview, QStringView(body).left(cut));
        if (body.size() > 100)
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
        // An estimate of the mails: ids are handed out in rising order.
        auto &rows = c.statement("SELECT max(id) FROM emails");
        const double n = rows.executeStep() ? double(rows.getColumn(0).getInt64()) : 0.0;
        // A lookup reads a row per hit, some fifty index steps' worth; a date
        // walk takes about limit * n / hits steps, a scan n.
        const double h = double(hits.size());
        if (order == Order::DateDesc || order == Order::DateAsc)
            first = double(kSearchLimit) * n / h < 50.0 * h ? firstHitsByDateWalk(c, order, hits, interruptible)
                                                            : firstHitsByLookup(c, order, hits);
        else
            first = 50.0 * h > n ? firstHitsByScan(c, order, hits, interruptible)
                                 : firstHitsByLookup(c, order, hits);
    }
    interruptible.check();
    page.hits = readHits(c, match, first, interruptible);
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
