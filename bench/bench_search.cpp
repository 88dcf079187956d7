// The search view's queries on a generated archive (bench_database generate):
//   open     the first open, which builds the search's order indexes once
//   queries  searchArchive beside today's plain query (SELECT e.* ... ORDER BY
//            ... LIMIT 100, and COUNT(*)), warm cache, for rare words,
//            phrases, a word in 36 % of the mails and one in every mail
//   cold     page cache dropped, then the first date-sorted common-word search
//   typing   "annual report" and "invoice reminder" typed letter by letter
//            into the search view's model: last key to results shown
//   attachments  on two copies of the archive, rare and common words with
//            and without filters before and after a fifth of the mails gain
//            an attachment with stored text (the copies in turn); the growth
// Usage: bench_search [count] [mode...]   (default 1000000, all modes but attachments)
#include "bench_support.h"
#include "synthetic_mail.h"

#include "app_environment.h"
#include "app_startup.h"
#include "database/schema.h"
#include "database/sqlite_connection.h"
#include "features/search/search_view_model.h"
#include "settings/service_registry.h"
#include "settings/setting_holders.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

using namespace korvane;

namespace {

// Measures searching on an archive that must already exist, from the bare database call up to the
// search view's model. Each mode opens the archive afresh, awaits a simple query so that opening
// is out of the way or timed by itself, and then times awaited calls. Repeated queries run once
// unmeasured, and the remaining times go through percentile. The attachment mode alone works on
// copies, which it prepares with direct SQL and the application's own storing calls before
// comparing them. The modes run in a fixed order, because opening first builds indexes the later
// ones use.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    // The vector came in by value, so sorting leaves the caller's order of runs alone.
    std::sort(v.begin(), v.end());
    // The index is the count times p, rounded down and capped at the last element. Twenty values
    // give index 10 for the median and 19, the largest, for p95; five values give 2 and 4.
    return v[std::min(v.size() - 1, std::size_t(double(v.size()) * p))];
}

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Asks the Linux kernel to forget its cached file pages and tells whether that worked; without the
// rights it returns false and callers report a warm cache or give up. The sync comes first because
// only pages already written to disk can be dropped.
bool dropCaches()
{
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    // The write reaches the kernel only here, so a refusal must show before the stream state is
    // read. A failed open has already set that state, so one check covers both.
    drop.flush();
    return bool(drop);
}

// The match text is an FTS5 expression, and empty means a search by filters alone. A heavy query
// hits a large share of the mails, which lowers the number of repetitions in one mode and the
// number of sort orders in the other.
struct Query {
    QString label;
    QString match;
    bool heavy;
};

// The names are passed to searchArchive as they are and are mapped to SQL by plainQuery, which
// treats a name it does not know as rank.
const QStringList kSortKeys{"rank", "date_desc", "date_asc", "subject", "sender"};

// Today's query of the search view: every hit's row joined and sorted.
qint64 plainQuery(SqliteConnection &c, const QString &match, const QString &sortKey)
{
    // A sort expression cannot be bound as a parameter, so it is put into the SQL text. It comes
    // from these fixed literals only, while the search text is bound.
    const QString order = sortKey == u"date_desc" ? "e.date DESC"
        : sortKey == u"date_asc"                  ? "e.date ASC"
        : sortKey == u"subject"                   ? "e.subject COLLATE NOCASE ASC"
        : sortKey == u"sender"                    ? "e.sender COLLATE NOCASE ASC"
                                                  : "rank";
    SQLite::Statement s(c.database(), ("SELECT e.* FROM emails e INNER JOIN email_fts fts ON e.id = fts.rowid "
                                       "WHERE email_fts MATCH ? ORDER BY "
                                       + order + " LIMIT 100 OFFSET 0")
                                          .toStdString());
    s.bind(1, match.toStdString());
    qint64 rows = 0;
    // SQLite computes rows as they are stepped, so the query has to be read to its end for its
    // cost to be measured.
    while (s.executeStep())
        ++rows;
    // The view needs the total as well as the page, so the count is part of the timed work. The
    // returned sum of both only shows that rows were read; the caller ignores it.
    SQLite::Statement n(c.database(), "SELECT COUNT(*) AS c FROM email_fts WHERE email_fts MATCH ?");
    n.bind(1, match.toStdString());
    n.executeStep();
    return rows + n.getColumn(0).getInt64();
}

void benchOpen(const QString &path)
{
    bool built = false;
    {
        // Looks for the indexes through a read-only connection before the timed open, since that
        // open creates what is missing and the answer would then be yes in any case. The block
        // closes the connection before the cache is dropped.
        SQLite::Database check(path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement s(check, "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('idx_emails_date', "
                                   "'idx_emails_subject', 'idx_emails_sender')");
        s.executeStep();
        built = s.getColumn(0).getInt() == 3;
    }
    const bool cold = dropCaches();
    QElapsedTimer t;
    t.start();
    {
        AppDatabase db(path);
        // Awaiting a first query makes the timed span include the work of opening. The limit of an
        // hour leaves room for building three indexes over a big archive.
        awaitTask(db.getAllAccounts(), 3600 * 1000);
        awaitTask(db.close());
    }
    std::printf("open (%s page cache): %.1f s%s\n", cold ? "dropped" : "warm", msSince(t) / 1000,
                built ? " (indexes existed)" : " including building the three order indexes");
}

void benchQueries(const QString &path, int count)
{
    std::vector<Query> queries{
        {"rare word", bench::kRarePrefix + "1", false},
        {"rare word 2", bench::kRarePrefix + "3", false},
        {"phrase prefix (1%)", "\"invoice remind\"*", false},
        {"phrase prefix 2", "\"invoice rem\"*", false},
        {"word in 36%", '"' + bench::kCommonWord + "\"*", true},
        {"word in every mail", '"' + bench::kEveryMailWord + "\"*", true},
    };
    AppDatabase db(path);
    awaitTask(db.getAllAccounts());
    // A separate reader connection runs the plain query, so both sides search the same file while
    // the AppDatabase stays open.
    auto raw = openReaderConnection(path);
    std::printf("search over %d mails (%.1f GB)\n", count, double(QFileInfo(path).size()) / 1e9);
    std::vector<double> light;
    for (const Query &q : queries) {
        for (const QString &key : kSortKeys) {
            // Loops run from 0 to the count inclusive and drop run 0, so 20 repetitions mean 21
            // searches and 20 measured times.
            const int reps = q.heavy ? 5 : 20;
            std::vector<double> ours;
            qint64 hits = 0;
            for (int r = 0; r <= reps; ++r) {
                QElapsedTimer t;
                t.start();
                hits = awaitTask(db.searchArchive(q.match, key)).total;
                if (r > 0) // the first run warms the cache
                    ours.push_back(msSince(t));
            }
            // Today's query takes half a minute for a common word by date at a
            // million mails: one warm-up and one or three measured runs.
            const int plainReps = q.heavy ? (count >= 1000000 ? 1 : 3) : 20;
            std::vector<double> plain;
            for (int r = 0; r <= plainReps; ++r) {
                QElapsedTimer t;
                t.start();
                plainQuery(*raw, q.match, key);
                if (r > 0)
                    plain.push_back(msSince(t));
            }
            // Collects the quick queries of all sort orders for the closing line: four queries,
            // five orders and 20 runs make 400 times. The heavy ones would dominate the p95 and
            // stay out.
            if (!q.heavy)
                light.insert(light.end(), ours.begin(), ours.end());
            std::printf("  %-20s %-9s hits %7lld  ours median %8.2f p95 %8.2f ms | today's query median %9.2f ms\n",
                        qPrintable(q.label), qPrintable(key), hits, percentile(ours, 0.5), percentile(ours, 0.95),
                        percentile(plain, 0.5));
        }
    }
    std::printf("  rare words and phrases, all sort keys: ours p95 %.2f ms\n", percentile(light, 0.95));
    awaitTask(db.close());
}

void benchCold(const QString &path)
{
    for (const QString &word : {bench::kCommonWord, bench::kEveryMailWord}) {
        // Dropped again for each word, since the search before it has filled the cache, and before
        // the database is opened, so that its own cache starts empty too.
        if (!dropCaches()) {
            std::printf("cold: cannot drop the page cache here (needs root)\n");
            return;
        }
        AppDatabase db(path);
        QElapsedTimer t;
        t.start();
        awaitTask(db.getAllAccounts());
        // Opening reads pages as well. It is timed by itself and the clock restarted, so the
        // search figure holds the search alone.
        const double opened = msSince(t);
        t.restart();
        const SearchPage page = awaitTask(db.searchArchive('"' + word + "\"*", QStringLiteral("date_desc")));
        std::printf("cold: \"%s\" by date, %lld hits: %.0f ms (after an open of %.0f ms)\n", qPrintable(word),
                    page.total, msSince(t), opened);
        awaitTask(db.close());
    }
}

void benchTyping(const QString &path)
{
    QTemporaryDir prefs;
    const QString ini = prefs.filePath(QStringLiteral("prefs.ini"));
    {
        // QSettings writes its file at the latest when destroyed, so the scope makes sure the
        // values are there before the application reads them.
        QSettings settings(ini, QSettings::IniFormat);
        // The setting takes the folder that holds the archive, not the database file.
        settings.setValue(kStoragePathKey, QFileInfo(path).absolutePath());
        settings.setValue(kAppLocaleKey, QStringLiteral("en"));
    }
    StartupOptions options;
    // The path is captured by value, so the factory stays valid whenever the start-up calls it.
    options.settings = [ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    auto context = awaitTask(startApplication(std::move(options)));
    context->environment->setUpdateService(nullptr);
    for (const QString &text : {QStringLiteral("annual report"), QStringLiteral("invoice reminder")}) {
        std::vector<double> lags;
        std::vector<int> started;
        for (int round = 0; round < 5; ++round) {
            // A fresh model for each round starts without the text and results of the round
            // before.
            SearchViewModel vm(context->environment.get());
            int searches = 0;
            bool wasLoading = false;
            QObject::connect(&vm, &SearchViewModel::resultsChanged, &vm, [&] {
                // Counts only the change from idle to loading. The signal can come several times
                // during one search, and each of those would otherwise count as a new one.
                if (vm.loading() && !wasLoading)
                    ++searches;
                wasLoading = vm.loading();
            });
            // About five keys a second, a longer pause between the words.
            for (qsizetype i = 1; i < text.size(); ++i) {
                // Types all but the last letter. The pause depends on the letter just entered: 450
                // ms after a space, otherwise 180, 200 or 220 ms in turn, which averages to about
                // 200 ms.
                vm.setQueryText(text.left(i));
                bench::pumpFor(text.at(i - 1) == u' ' ? 450 : 180 + int(i % 3) * 20);
            }
            // The last letter is set outside the loop, so the clock starts right after it and no
            // typing pause is counted.
            vm.setQueryText(text);
            QElapsedTimer t;
            t.start();
            // Both conditions are needed. While the debounce timer still runs no search has begun
            // and loading may be false, so testing loading alone could end the wait at once.
            bench::pumpUntil([&] { return !vm.debounceTimer()->isActive() && !vm.loading(); });
            lags.push_back(msSince(t));
            started.push_back(searches);
            bench::pumpFor(500);
        }
        std::printf("typing \"%s\": results %.0f ms median, %.0f ms worst after the last key (%d searches started "
                    "per round)\n",
                    qPrintable(text), bench::median(lags), *std::max_element(lags.begin(), lags.end()),
                    started.front());
    }
}

// The label is printed and is also the middle part of the text that KORVANE_BENCH_ONLY is matched
// against, so renaming one changes which cases a given value selects.
struct FilterCase {
    QString label;
    SearchFilter filter;
};

// A copy of the generated archive with a second folder (every tenth mail) and
// a fifth of the mails marked as having attachments, so that every filter has
// something to narrow; the rows change in place (same record sizes) with the
// emails' update trigger set aside, which would index the bodies again.
QString prepareAttachmentCopy(const QString &source, const QString &dir, int count)
{
    // Starts from an empty directory, because copy_file fails when its target exists. This also
    // removes the marker of an earlier copy.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/korvane.sqlite");
    QElapsedTimer t;
    t.start();
    std::filesystem::copy_file(source.toStdString(), path.toStdString());
    // Committed changes may still sit in the write-ahead log and not in the main file, so the log
    // is copied beside it under the matching name.
    if (QFileInfo::exists(source + QStringLiteral("-wal")))
        std::filesystem::copy_file((source + QStringLiteral("-wal")).toStdString(), (path + QStringLiteral("-wal")).toStdString());
    std::printf("copied the archive (%.1f GB) in %.0f s\n", double(QFileInfo(path).size()) / 1e9, msSince(t) / 1000);
    {
        AppDatabase db(path); // the first open builds missing indexes
        awaitTask(db.getAllAccounts(), 3600 * 1000);
        FolderValues f;
        f.accountId = 1;
        f.path = QStringLiteral("Projects");
        f.displayName = QStringLiteral("Projects");
        awaitTask(db.insertFolder(f));
        // Closed before the direct connection below starts changing the schema and the rows.
        awaitTask(db.close());
    }
    t.restart();
    auto c = openArchiveConnection(path);
    SQLite::Statement trigger(c->database(), "SELECT sql FROM sqlite_master WHERE name = 'emails_au'");
    // The trigger's own SQL is kept so that it can be put back word for word after the updates. It
    // is copied into a string, so it outlives the reset that ends the read.
    const std::string triggerSql = trigger.executeStep() ? trigger.getColumn(0).getString() : std::string();
    trigger.reset();
    // Dropping the trigger, changing the rows and creating the trigger again form one transaction.
    // If it is interrupted, SQLite rolls all of it back and the copy still has its trigger.
    c->exec("BEGIN");
    c->exec("DROP TRIGGER IF EXISTS emails_au");
    // Ids 3, 13, 23 and so on make a tenth of the mails. The number 2 is also what the "folder
    // 10%" filter asks for, so the two must change together.
    c->exec("UPDATE emails SET folder_id = 2 WHERE id % 10 = 3");
    // Generated mails with id % 7 = 1 have attachments; more up to a fifth.
    SQLite::Statement more(c->database(), "UPDATE emails SET has_attachments = 1 WHERE id IN (SELECT id FROM emails "
                                          "WHERE id % 7 = 4 ORDER BY id LIMIT ?)");
    // (count + 6) / 7 is the number of ids from 1 to count with remainder 1, that is, the mails
    // already marked. For 1,000,000 mails it is 142,858, so 57,142 more bring the total to
    // 200,000.
    more.bind(1, static_cast<int64_t>(count / 5 - (count + 6) / 7));
    more.exec();
    if (!triggerSql.empty())
        c->exec(triggerSql.c_str());
    c->exec("COMMIT");
    c->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    std::printf("second folder and attachment marks in %.0f s\n", msSince(t) / 1000);
    return path;
}

// Moves the write-ahead log into the main file before reading its size, as the size would
// otherwise miss recent writes. The second copy is made from the main file alone and depends on
// this having run on the first.
qint64 fileBytes(const QString &path)
{
    auto c = openArchiveConnection(path);
    c->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    return QFileInfo(path).size();
}

// Every mail with has_attachments gets one attachment whose text is stored
// as the indexer stores it (batches of 64 through AppDatabase); returns the
// UTF-8 bytes of text.
qint64 addAttachmentTexts(const QString &path, qint64 *waitingBytes)
{
    std::vector<qint64> emails;
    QElapsedTimer t;
    t.start();
    {
        // The rows are inserted directly, in a block that ends the connection and its statements
        // before the AppDatabase opens the same file.
        auto c = openArchiveConnection(path);
        SQLite::Statement s(c->database(), "SELECT id FROM emails WHERE has_attachments = 1 ORDER BY id");
        // The ids are collected completely before inserting, so no read is left open while the
        // table of attachments grows.
        while (s.executeStep())
            emails.push_back(s.getColumn(0).getInt64());
        SQLite::Statement insert(c->database(), "INSERT INTO attachments (email_id, filename, mime_type, size, "
                                                "file_path) VALUES (?, ?, 'application/pdf', 4096, ?)");
        // One transaction for all rows spares a commit per row, which would dominate the time with
        // 200,000 of them.
        c->exec("BEGIN");
        for (const qint64 email : emails) {
            // A statement that has been run must be reset before SQLite accepts new values for it;
            // resetting it also before the first use does no harm.
            insert.reset();
            insert.bind(1, static_cast<int64_t>(email));
            insert.bind(2, QStringLiteral("document-%1.pdf").arg(email).toStdString());
            // Only the row names this path; no file is written here, since the text is handed over
            // directly further down.
            insert.bind(3, QStringLiteral("attachments/%1/0.pdf").arg(email).toStdString());
            insert.exec();
        }
        c->exec("COMMIT");
    }
    *waitingBytes = fileBytes(path);
    std::printf("%zu attachment rows (waiting, names indexed) in %.1f s\n", emails.size(), msSince(t) / 1000);
    t.restart();
    AppDatabase db(path);
    awaitTask(db.getAllAccounts());
    auto raw = openReaderConnection(path);
    std::vector<qint64> attachments;
    {
        // Nothing here inserts into attachment_texts. The code relies on a row in state 0 being
        // there for each new attachment and gives text to exactly those.
        SQLite::Statement s(raw->database(), "SELECT attachment_id FROM attachment_texts WHERE state = 0 ORDER BY "
                                             "attachment_id");
        while (s.executeStep())
            attachments.push_back(s.getColumn(0).getInt64());
    }
    // The reader is released before the writing starts. Its statement lived in the block above and
    // is gone by now.
    raw.reset();
    // A fixed seed, so that a repeated build can produce the same texts.
    bench::MailGenerator gen(23);
    qint64 bytes = 0;
    // Making up the text takes time that storing does not cause, so it is summed here and taken
    // off the total at the end.
    double generating = 0;
    QList<AttachmentTextValues> batch;
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        QElapsedTimer g;
        g.start();
        AttachmentTextValues v;
        v.attachmentId = attachments[i];
        v.state = AttachmentTextState::Text;
        v.text = gen.attachmentText(qint64(i), qint64(attachments.size()));
        bytes += v.text.toUtf8().size();
        batch.append(std::move(v));
        generating += msSince(g);
        // Stores at 64 entries and once more at the last one, so 130 attachments go in as 64, 64
        // and 2. std::exchange hands the full list over and leaves an empty one for the next
        // batch.
        if (batch.size() == 64 || i + 1 == attachments.size())
            awaitTask(db.storeAttachmentTexts(std::exchange(batch, {})), 600 * 1000);
    }
    // Closing belongs to the storing time, so work finished only at that point is counted.
    awaitTask(db.close());
    const double storing = (msSince(t) - generating) / 1000;
    std::printf("%.0f MB of attachment text stored in %.0f s (%.1f MB/s, text generation of %.0f s not counted)\n",
                double(bytes) / 1e6, storing, double(bytes) / 1e6 / storing, generating / 1000);
    return bytes;
}

// The attachment queries on both copies, each run on the one then the other,
// so that load on the machine falls on both alike. KORVANE_BENCH_ONLY picks
// the cases whose "query|filter|order" holds it.
void measureAttachmentQueries(const QString &beforePath, const QString &afterPath, int count)
{
    // A variable that is missing, not a number or not above zero leaves the 20 runs.
    const int runs = qEnvironmentVariableIntValue("KORVANE_BENCH_RUNS") > 0
        ? qEnvironmentVariableIntValue("KORVANE_BENCH_RUNS")
        : 20;
    const QString only = qEnvironmentVariable("KORVANE_BENCH_ONLY");
    AppDatabase before(beforePath);
    awaitTask(before.getAllAccounts());
    AppDatabase after(afterPath);
    awaitTask(after.getAllAccounts());
    // Taken from the first mail of the archive, so the sender filter is sure to match at least
    // one.
    QString sender;
    {
        auto raw = openReaderConnection(afterPath);
        SQLite::Statement s(raw->database(), "SELECT sender FROM emails WHERE id = 1");
        if (s.executeStep())
            sender = QString::fromStdString(s.getColumn(0).getString());
    }
    // The generated dates rise by ~3,000 s a mail: the middle tenth.
    const qint64 first = 1262304000;
    std::vector<FilterCase> filters(5);
    filters[0].label = "none";
    filters[1].label = "attachment";
    filters[1].filter.hasAttachment = true;
    filters[2].label = "dates 10%";
    // The cast comes first because 1,000,000 mails times 3,000 s no longer fits an int. For that
    // count the range runs from 1.35 to 1.65 thousand million seconds after the first date, a
    // tenth of the whole span.
    filters[2].filter.from = first + qint64(count) * 3000 * 45 / 100;
    filters[2].filter.until = first + qint64(count) * 3000 * 55 / 100;
    filters[3].label = "sender";
    filters[3].filter.sender = sender;
    filters[4].label = "folder 10%";
    filters[4].filter.folderId = 2;
    const std::vector<Query> queries{
        {"rare word in a mail", bench::kRarePrefix + "1", false},
        {"rare number in attachm.", bench::kRareNumber, false},
        {"word in 36% (+attachm.)", '"' + bench::kCommonWord + "\"*", true},
        {"word in 40% of attachm.", '"' + bench::kAttachmentWord + "\"*", true},
        {"no words", QString(), false},
    };
    std::vector<double> rare;
    std::printf("%d mails, %.1f GB before and %.1f GB after attachments, p50/p95 of %d runs after a warm-up, "
                "the two archives in turn\n",
                count, double(QFileInfo(beforePath).size()) / 1e9, double(QFileInfo(afterPath).size()) / 1e9, runs);
    std::printf("  %-24s %-10s %-9s %9s %9s %9s  | %9s %9s %9s %6s\n", "query", "filter", "order", "hits", "p50 ms",
                "p95 ms", "hits bef.", "p50 bef.", "p95 bef.", "ratio");
    for (const Query &q : queries) {
        // Frequent words are tried in two orders only and rare ones in all five. Without words
        // there is no relevance to rank by, so filters alone are sorted by date.
        const QStringList keys = q.heavy ? QStringList{"rank", "date_desc"}
            : q.match.isEmpty()          ? QStringList{"date_desc"}
                                         : kSortKeys;
        for (const FilterCase &f : filters) {
            // Neither words nor a filter leaves nothing to search for, so this pair is left out.
            if (q.match.isEmpty() && f.filter.isEmpty())
                continue;
            for (const QString &key : keys) {
                // A plain substring test on the joined labels: "sender|date" selects the sender
                // filter in both date orders for each query that uses them.
                if (!only.isEmpty() && !(q.label + '|' + f.label + '|' + key).contains(only))
                    continue;
                std::vector<double> was, now;
                qint64 hitsBefore = 0, hitsAfter = 0;
                for (int r = 0; r <= runs; ++r) {
                    QElapsedTimer t;
                    t.start();
                    hitsBefore = awaitTask(before.searchArchive(q.match, key, nullptr, f.filter)).total;
                    const double a = msSince(t);
                    t.restart();
                    hitsAfter = awaitTask(after.searchArchive(q.match, key, nullptr, f.filter)).total;
                    const double b = msSince(t);
                    if (r > 0) {
                        was.push_back(a);
                        now.push_back(b);
                    }
                }
                // Keeps only the times on the archive with attachment text, for the two rare
                // queries. Five filters, five orders and 20 runs make 1,000 values.
                if (!q.heavy && !q.match.isEmpty())
                    rare.insert(rare.end(), now.begin(), now.end());
                const double p50 = percentile(now, 0.5);
                const double p50Before = percentile(was, 0.5);
                // The last column divides the two medians: 6 ms with the attachments against 4 ms
                // without prints 1.50, so values above 1 mean slower.
                std::printf("  %-24s %-10s %-9s %9lld %9.2f %9.2f  | %9lld %9.2f %9.2f %6.2f\n", qPrintable(q.label),
                            qPrintable(f.label), qPrintable(key), hitsAfter, p50, percentile(now, 0.95), hitsBefore,
                            p50Before, percentile(was, 0.95), p50 / p50Before);
            }
        }
    }
    // KORVANE_BENCH_ONLY may have skipped all rare cases, and a summary over no runs would say
    // nothing.
    if (!rare.empty())
        std::printf("  rare word and number, every filter and order: p50 %.2f ms, p95 %.2f ms of %zu runs\n",
                    percentile(rare, 0.5), percentile(rare, 0.95), rare.size());
    awaitTask(before.close());
    awaitTask(after.close());
}

// Two copies: the archive as it was (before), and the same with the
// attachments' text (after). KORVANE_BENCH_KEEP=1 keeps them for the next
// run, which then only measures.
void benchAttachments(const QString &source, int count)
{
    const bool keep = qEnvironmentVariableIntValue("KORVANE_BENCH_KEEP") == 1;
    const QString beforeDir = bench::benchDir() + QStringLiteral("/archive-%1-attachments-before").arg(count);
    const QString afterDir = bench::benchDir() + QStringLiteral("/archive-%1-attachments").arg(count);
    const QString beforePath = beforeDir + QStringLiteral("/korvane.sqlite");
    const QString afterPath = afterDir + QStringLiteral("/korvane.sqlite");
    const QString done = QStringLiteral(".done");
    // Reuse needs the variable and the markers of both copies. Without the variable the copies are
    // built anew even if complete ones are lying there.
    if (!keep || !QFileInfo::exists(beforePath + done) || !QFileInfo::exists(afterPath + done)) {
        // Cleared here because copy_file needs a free target; the directory of the first copy is
        // cleared by prepareAttachmentCopy.
        QDir(afterDir).removeRecursively();
        prepareAttachmentCopy(source, beforeDir, count);
        const qint64 plain = fileBytes(beforePath);
        QDir().mkpath(afterDir);
        std::filesystem::copy_file(beforePath.toStdString(), afterPath.toStdString());
        qint64 waiting = 0;
        const qint64 text = addAttachmentTexts(afterPath, &waiting);
        const qint64 full = fileBytes(afterPath);
        // The first ratio is the growth from the waiting rows on, the second counts those rows
        // too. With 1 GB of text and sizes of 9.9, 10.0 and 11.5 GB they are 1.50 and 1.60.
        std::printf("archive: %.3f GB without attachments, %.3f GB with waiting rows, %.3f GB with %.3f GB of text "
                    "(UTF-8): +%.2f GB per GB of text indexed (+%.2f GB with the rows)\n",
                    double(plain) / 1e9, double(waiting) / 1e9, double(full) / 1e9, double(text) / 1e9,
                    double(full - waiting) / double(text), double(full - plain) / double(text));
        // Creates empty marker files. They come last, after both copies are finished, so an
        // interrupted build is never taken for a usable one.
        std::ofstream(QString(beforePath + done).toStdString());
        std::ofstream(QString(afterPath + done).toStdString());
    } else {
        std::printf("reusing the copies in %s and %s\n", qPrintable(beforeDir), qPrintable(afterDir));
    }
    measureAttachmentQueries(beforePath, afterPath, count);
    if (!keep) {
        QDir(beforeDir).removeRecursively();
        QDir(afterDir).removeRecursively();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Flushes at each line end even when the output goes to a pipe or file, so progress shows
    // during long modes. It has to be set before anything is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Qt picks its platform when the application object is created, so this must come before it. A
    // value given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and the lower limit turns that into 1.
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1000000;
    QStringList modes;
    for (int i = 2; i < argc; ++i)
        modes << QString::fromLocal8Bit(argv[i]);
    if (modes.isEmpty())
        modes = {"open", "queries", "cold", "typing"};
    const QString path = bench::benchDir() + QStringLiteral("/archive-%1/korvane.sqlite").arg(count);
    // The marker stands for a finished archive. Nothing is generated here, and without it the
    // program ends with exit code 1.
    if (!QFileInfo::exists(path + QStringLiteral(".done"))) {
        std::fprintf(stderr, "no generated archive at %s: run bench_database generate %d first\n", qPrintable(path),
                     count);
        return 1;
    }
    // The order is fixed, however the modes are given. Opening goes first, because once it has
    // built the missing indexes the later modes do not pay for them; a name that matches no mode
    // is ignored.
    if (modes.contains("open"))
        benchOpen(path);
    if (modes.contains("queries"))
        benchQueries(path, count);
    if (modes.contains("cold"))
        benchCold(path);
    if (modes.contains("typing"))
        benchTyping(path);
    if (modes.contains("attachments"))
        benchAttachments(path, count);
    return 0;
}
