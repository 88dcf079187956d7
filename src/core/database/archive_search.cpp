#include "archive_search.h"

#include "records.h"
#include "sqlite_connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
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

// The mails that match, ascending, each with its FTS5 rank when ranked: one
// pass, since ranking visits every match anyway.
struct MailHits {
    std::vector<qint64> ids;
    std::vector<double> ranks;
};

MailHits mailHits(SqliteConnection &c, const std::string &match, bool ranked)
{
    auto &s = c.statement(ranked ? "SELECT rowid, rank FROM email_fts WHERE email_fts MATCH ?"
                                 : "SELECT rowid FROM email_fts WHERE email_fts MATCH ?");
    s.bind(1, match);
    MailHits out;
    while (s.executeStep()) {
        out.ids.push_back(s.getColumn(0).getInt64());
        if (ranked)
            out.ranks.push_back(s.getColumn(1).getDouble());
    }
    // FTS5 gives ascending ids; should it not, both lists take that order.
    if (!std::is_sorted(out.ids.cbegin(), out.ids.cend())) {
        std::vector<std::size_t> order(out.ids.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return out.ids[a] < out.ids[b]; });
        MailHits sorted;
        sorted.ids.reserve(order.size());
        for (const std::size_t i : order)
            sorted.ids.push_back(out.ids[i]);
        if (ranked) {
            sorted.ranks.reserve(order.size());
            for (const std::size_t i : order)
                sorted.ranks.push_back(out.ranks[i]);
        }
        out = std::move(sorted);
    }
    return out;
}

// The mails with a matching attachment (by name or text), and for each the
// attachment that matched: the best ranked when ranked, else the first.
struct AttachmentHits {
    std::vector<qint64> emails; // ascending, unique
    std::vector<qint64> attachments;
    std::vector<double> ranks; // only when ranked

    std::optional<qint64> attachmentOf(qint64 email) const
    {
        const auto at = std::lower_bound(emails.cbegin(), emails.cend(), email);
        if (at == emails.cend() || *at != email)
            return std::nullopt;
        return attachments[std::size_t(at - emails.cbegin())];
    }
};

AttachmentHits attachmentHits(SqliteConnection &c, const std::string &match, bool ranked)
{
    struct Row {
        qint64 attachment;
        double rank;
        qint64 email;
    };
    std::vector<Row> rows;
    {
        auto &s = c.statement(ranked ? "SELECT rowid, rank FROM attachment_fts WHERE attachment_fts MATCH ?"
                                     : "SELECT rowid FROM attachment_fts WHERE attachment_fts MATCH ?");
        s.bind(1, match);
        while (s.executeStep())
            rows.push_back({s.getColumn(0).getInt64(), ranked ? s.getColumn(1).getDouble() : 0.0, 0});
    }
    if (rows.empty())
        return {};
    const auto byAttachment = [](const Row &a, const Row &b) { return a.attachment < b.attachment; };
    if (!std::is_sorted(rows.cbegin(), rows.cend(), byAttachment))
        std::sort(rows.begin(), rows.end(), byAttachment);
    // Their mails: when they are many, one pass over the small index of
    // every attachment's mail beats a lookup per match.
    auto &last = c.statement("SELECT max(attachment_id) FROM attachment_texts");
    const double stored = last.executeStep() ? double(last.getColumn(0).getInt64()) : 0.0;
    last.reset();
    // The scan comes by mail; its attachment ids mostly rise with them, so
    // each is first looked for just after the last one found.
    auto setMail = [&rows, at = std::size_t(0)](qint64 attachment, qint64 email) mutable {
        if (at >= rows.size() || rows[at].attachment > attachment)
            at = 0;
        if (rows.size() - at > 8 && rows[at + 8].attachment < attachment)
            at = std::size_t(std::lower_bound(rows.cbegin() + std::ptrdiff_t(at), rows.cend(), attachment,
                                              [](const Row &row, qint64 id) { return row.attachment < id; })
                             - rows.cbegin());
        while (at < rows.size() && rows[at].attachment < attachment)
            ++at;
        if (at < rows.size() && rows[at].attachment == attachment)
            rows[at].email = email;
    };
    if (16.0 * double(rows.size()) > stored) {
        auto &s = c.statement("SELECT attachment_id, email_id FROM attachment_texts INDEXED BY "
                              "idx_attachment_texts_email");
        while (s.executeStep())
            setMail(s.getColumn(0).getInt64(), s.getColumn(1).getInt64());
    } else {
        std::vector<qint64> ids;
        ids.reserve(rows.size());
        for (const Row &row : rows)
            ids.push_back(row.attachment);
        auto &s = c.statement("SELECT attachment_id, email_id FROM attachment_texts "
                              "WHERE attachment_id IN (SELECT value FROM json_each(?))");
        s.bind(1, jsonList(ids));
        while (s.executeStep())
            setMail(s.getColumn(0).getInt64(), s.getColumn(1).getInt64());
    }
    std::erase_if(rows, [](const Row &row) { return row.email == 0; });
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return std::tie(a.email, a.rank, a.attachment) < std::tie(b.email, b.rank, b.attachment);
    });
    AttachmentHits out;
    for (const Row &row : rows) {
        if (!out.emails.empty() && out.emails.back() == row.email)
            continue;
        out.emails.push_back(row.email);
        out.attachments.push_back(row.attachment);
        if (ranked)
            out.ranks.push_back(row.rank);
    }
    return out;
}

// The filter as conditions on emails: fixed text with a placeholder per
// value. Checked on rows already found by id (byId), the columns carry a
// unary plus so that no index of theirs is walked instead.
std::string filterConditions(const SearchFilter &f, bool byId = false)
{
    std::string where;
    const auto add = [&where, byId](const char *condition) {
        where += where.empty() ? " WHERE " : " AND ";
        if (byId)
            where += '+';
        where += condition;
    };
    if (f.sender.contains(u'@'))
        add("sender = ? COLLATE NOCASE");
    else if (!f.sender.isEmpty())
        add("(sender LIKE ? ESCAPE '\\' OR sender_name LIKE ? ESCAPE '\\')");
    if (f.hasAttachment)
        add("has_attachments = 1");
    if (f.from)
        add("date >= ?");
    if (f.until)
        add("date < ?");
    if (f.accountId)
        add("account_id = ?");
    if (f.folderId)
        add("folder_id = ?");
    return where;
}

// The text for a LIKE pattern with ESCAPE '\\': its wildcards taken literally.
QString likeEscaped(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return escaped;
}

std::string containing(const QString &text)
{
    return (u'%' + likeEscaped(text) + u'%').toStdString();
}

int bindFilter(SQLite::Statement &s, int index, const SearchFilter &f)
{
    if (f.sender.contains(u'@')) {
        s.bind(index++, f.sender.toStdString());
    } else if (!f.sender.isEmpty()) {
        s.bind(index++, containing(f.sender));
        s.bind(index++, containing(f.sender));
    }
    if (f.from)
        s.bind(index++, static_cast<int64_t>(*f.from));
    if (f.until)
        s.bind(index++, static_cast<int64_t>(*f.until));
    if (f.accountId)
        s.bind(index++, static_cast<int64_t>(*f.accountId));
    if (f.folderId)
        s.bind(index++, static_cast<int64_t>(*f.folderId));
    return index;
}

// Every mail the filter lets through, sorted: read from an index that holds
// the filter's columns (the sender's, or the folder list's), never the rows.
std::vector<qint64> mailsPassing(SqliteConnection &c, const SearchFilter &filter)
{
    const char *index = filter.sender.isEmpty() ? " INDEXED BY idx_emails_folder_list" : " INDEXED BY idx_emails_sender";
    auto &s = c.statement(std::string("SELECT id FROM emails") + index + filterConditions(filter));
    bindFilter(s, 1, filter);
    std::vector<qint64> ids;
    while (s.executeStep())
        ids.push_back(s.getColumn(0).getInt64());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The hits the filter lets through: few are looked up one by one, many are
// met with the filter's own list.
std::vector<qint64> filtered(SqliteConnection &c, const std::vector<qint64> &hits, const SearchFilter &filter,
                             double mails)
{
    if (hits.empty())
        return {};
    if (50.0 * double(hits.size()) > mails) {
        const std::vector<qint64> passing = mailsPassing(c, filter);
        std::vector<qint64> out;
        std::set_intersection(hits.cbegin(), hits.cend(), passing.cbegin(), passing.cend(), std::back_inserter(out));
        return out;
    }
    std::string where = filterConditions(filter, true);
    where.replace(0, 7, " AND ");
    auto &s = c.statement("SELECT id FROM emails WHERE id IN (SELECT value FROM json_each(?))" + where);
    s.bind(1, jsonList(hits));
    bindFilter(s, 2, filter);
    std::vector<qint64> out;
    while (s.executeStep())
        out.push_back(s.getColumn(0).getInt64());
    std::sort(out.begin(), out.end());
    return out;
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
                                        const SearchFilter &filter, const Interruptible &interruptible)
{
    const bool newest = order == Order::DateDesc;
    // The folders that hold mail, one index seek each (mails of a deleted
    // account's folders included).
    std::vector<qint64> folders;
    if (filter.folderId) {
        folders.push_back(*filter.folderId);
    } else {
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
    // A date range of the filter bounds each walk.
    const std::string sql = std::string("SELECT id, date FROM emails INDEXED BY idx_emails_folder_date WHERE folder_id = ?")
        + (filter.from ? " AND date >= ?" : "") + (filter.until ? " AND date < ?" : "")
        + (newest ? " ORDER BY date DESC" : " ORDER BY date ASC");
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
        int next = 2;
        if (filter.from)
            cursor.statement->bind(next++, static_cast<int64_t>(*filter.from));
        if (filter.until)
            cursor.statement->bind(next++, static_cast<int64_t>(*filter.until));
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

// Where the terms stand in an attachment's text, which may be long: its
// beginning first, then around each place where the first term's letters
// appear, and else the beginning without marks.
void attachmentPreview(const QStringList &terms, bool prefix, const QString &text, QString *preview,
                       QList<std::pair<int, int>> *marks)
{
    makePreview(terms, prefix, text.left(kPreviewScan), preview, marks);
    if (!marks->isEmpty() || terms.isEmpty() || text.size() <= kPreviewScan)
        return;
    int tries = 0;
    for (qsizetype at = text.indexOf(terms.first(), kPreviewScan - 200, Qt::CaseInsensitive); at >= 0 && tries < 50;
         at = text.indexOf(terms.first(), at + 1, Qt::CaseInsensitive), ++tries) {
        // From the start of a word, not in the middle of one.
        qsizetype begin = std::max<qsizetype>(0, at - 400);
        while (begin > 0 && begin < at && (text.at(begin - 1).isLetterOrNumber() || text.at(begin).isLowSurrogate()))
            ++begin;
        const QString window = text.mid(begin, 2000);
        QString candidate;
        QList<std::pair<int, int>> found;
        makePreview(terms, prefix, window, &candidate, &found);
        if (found.isEmpty())
            continue;
        if (!candidate.startsWith(QStringLiteral("..."))) {
            candidate.prepend(QStringLiteral("..."));
            for (auto &mark : found)
                mark.first += 3;
        }
        *preview = std::move(candidate);
        *marks = std::move(found);
        return;
    }
}

QList<SearchHit> readHits(SqliteConnection &c, const QString &match, const std::vector<qint64> &ids,
                          const std::vector<qint64> &mailHits, const AttachmentHits &attachments,
                          const Interruptible &interruptible)
{
    const std::string list = jsonList(ids);
    QHash<qint64, SearchHit> byId;
    const QStringList terms = searchTerms(match);
    const bool prefix = match.trimmed().endsWith(u'*');
    {
        auto &s = c.statement("SELECT id, subject, sender, sender_name, date, has_attachments, "
                              "substr(body_text, 1, " + std::to_string(kPreviewScan) + ") FROM emails "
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
            makePreview(terms, prefix, columnText(s.getColumn(6)), &hit.preview, &hit.marks);
            byId.insert(hit.id, std::move(hit));
        }
    }
    interruptible.check();
    // A mail found only through an attachment names it, and shows its text
    // around the match (or, matched by its name only, the mail's own).
    for (auto &hit : byId) {
        if (std::binary_search(mailHits.cbegin(), mailHits.cend(), hit.id))
            continue;
        const std::optional<qint64> attachment = attachments.attachmentOf(hit.id);
        if (!attachment)
            continue;
        auto &s = c.statement("SELECT a.filename, t.text FROM attachments a "
                              "LEFT JOIN attachment_texts t ON t.attachment_id = a.id WHERE a.id = ?");
        s.bind(1, static_cast<int64_t>(*attachment));
        if (!s.executeStep())
            continue;
        hit.attachmentId = *attachment;
        hit.attachmentName = columnText(s.getColumn(0));
        QString preview;
        QList<std::pair<int, int>> marks;
        attachmentPreview(terms, prefix, columnText(s.getColumn(1)), &preview, &marks);
        if (!marks.isEmpty()) {
            hit.preview = std::move(preview);
            hit.marks = std::move(marks);
        }
    }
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
// The first hits by rank: each hit (after the filter) by the better of its
// own rank and its attachments', equal ranks by id.
std::vector<qint64> firstHitsByRank(const std::vector<qint64> &hits, const MailHits &mails,
                                    const AttachmentHits &attachments)
{
    // The kept hits as a heap whose top is the last of them.
    std::vector<std::pair<double, qint64>> kept;
    kept.reserve(kSearchLimit + 1);
    std::size_t m = 0;
    std::size_t a = 0;
    for (const qint64 id : hits) {
        double score = std::numeric_limits<double>::infinity();
        while (m < mails.ids.size() && mails.ids[m] < id)
            ++m;
        if (m < mails.ids.size() && mails.ids[m] == id)
            score = mails.ranks[m];
        while (a < attachments.emails.size() && attachments.emails[a] < id)
            ++a;
        if (a < attachments.emails.size() && attachments.emails[a] == id)
            score = std::min(score, attachments.ranks[a]);
        const std::pair<double, qint64> candidate(score, id);
        if (kept.size() < std::size_t(kSearchLimit)) {
            kept.push_back(candidate);
            std::push_heap(kept.begin(), kept.end());
        } else if (candidate < kept.front()) {
            std::pop_heap(kept.begin(), kept.end());
            kept.back() = candidate;
            std::push_heap(kept.begin(), kept.end());
        }
    }
    std::sort_heap(kept.begin(), kept.end());
    std::vector<qint64> first;
    first.reserve(kept.size());
    for (const auto &entry : kept)
        first.push_back(entry.second);
    return first;
}

SearchPage search(SqliteConnection &c, const QString &match, const QString &sortKey,
                  const std::atomic<bool> *cancelled, const SearchFilter &filter)
{
    const Interruptible interruptible(c.database().getHandle(), cancelled);
    interruptible.check();
    const bool byText = !match.trimmed().isEmpty();
    SearchPage page;
    if (!byText && filter.isEmpty())
        return page;
    const std::string expression = match.toStdString();
    Order order = orderFor(sortKey);
    // Without words there is nothing to rank: the newest first.
    if (!byText && order == Order::Rank)
        order = Order::DateDesc;
    MailHits mails;
    AttachmentHits attachments;
    // The hits are the mails' own list unless attachments or a filter add
    // or take some: lists of this size are not copied for nothing.
    std::vector<qint64> ownHits;
    const std::vector<qint64> *hitList = &ownHits;
    // An estimate of the mails: ids are handed out in rising order.
    auto &rows = c.statement("SELECT max(id) FROM emails");
    const double n = rows.executeStep() ? double(rows.getColumn(0).getInt64()) : 0.0;
    rows.reset();
    if (byText) {
        mails = mailHits(c, expression, order == Order::Rank);
        interruptible.check();
        attachments = attachmentHits(c, expression, order == Order::Rank);
        interruptible.check();
        if (attachments.emails.empty()) {
            hitList = &mails.ids;
        } else {
            ownHits.reserve(mails.ids.size() + attachments.emails.size());
            std::set_union(mails.ids.cbegin(), mails.ids.cend(), attachments.emails.cbegin(),
                           attachments.emails.cend(), std::back_inserter(ownHits));
        }
        if (!filter.isEmpty()) {
            ownHits = filtered(c, *hitList, filter, n);
            hitList = &ownHits;
        }
    } else {
        ownHits = mailsPassing(c, filter);
    }
    const std::vector<qint64> &hits = *hitList;
    page.total = qint64(hits.size());
    if (hits.empty())
        return page;
    interruptible.check();
    std::vector<qint64> first;
    // A lookup reads a row per hit, some fifty index steps' worth; a date
    // walk takes about limit * n / hits steps, a scan n.
    const double h = double(hits.size());
    if (order == Order::Rank)
        first = firstHitsByRank(hits, mails, attachments);
    else if (order == Order::DateDesc || order == Order::DateAsc)
        first = double(kSearchLimit) * n / h < 50.0 * h ? firstHitsByDateWalk(c, order, hits, filter, interruptible)
                                                        : firstHitsByLookup(c, order, hits);
    else
        first = 50.0 * h > n ? firstHitsByScan(c, order, hits, interruptible) : firstHitsByLookup(c, order, hits);
    interruptible.check();
    page.hits = readHits(c, match, first, byText ? mails.ids : hits, attachments, interruptible);
    return page;
}
} // namespace

SearchPage searchArchive(SqliteConnection &c, const QString &match, const QString &sortKey,
                         const std::atomic<bool> *cancelled, const SearchFilter &filter)
{
    try {
        return search(c, match, sortKey, cancelled, filter);
    } catch (const SQLite::Exception &e) {
        if (e.getErrorCode() == SQLITE_INTERRUPT && cancelled && cancelled->load())
            throw SearchCancelledError();
        throw;
    }
}

QList<SenderSuggestion> suggestSenders(SqliteConnection &c, const QString &text, int limit)
{
    QList<SenderSuggestion> out;
    const QString typed = text.trimmed();
    if (typed.isEmpty() || limit <= 0)
        return out;
    const QString escaped = likeEscaped(typed);
    // Addresses that begin with the text: a range of the sender index.
    // Names: any word of the name, read from the same index.
    auto &s = c.statement("SELECT sender, max(sender_name), count(*) AS mails FROM emails INDEXED BY idx_emails_sender "
                          "WHERE sender LIKE ?1 ESCAPE '\\' OR sender_name LIKE ?1 ESCAPE '\\' "
                          "OR sender_name LIKE ?2 ESCAPE '\\' "
                          "GROUP BY sender COLLATE NOCASE ORDER BY mails DESC, sender COLLATE NOCASE LIMIT ?3");
    s.bind(1, (escaped + u'%').toStdString());
    s.bind(2, (u'%' + QStringLiteral(" ") + escaped + u'%').toStdString());
    s.bind(3, limit);
    while (s.executeStep()) {
        SenderSuggestion suggestion;
        suggestion.address = columnText(s.getColumn(0));
        suggestion.name = columnText(s.getColumn(1));
        suggestion.mails = s.getColumn(2).getInt64();
        if (!suggestion.address.isEmpty())
            out.append(std::move(suggestion));
    }
    return out;
}

} // namespace korvane
