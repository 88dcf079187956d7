// Archive database benchmarks. Usage:
//   bench_database insert [count]      insertEmailReturningId vs a raw SQLite loop
//   bench_database search [count]      searchEmailsFts + countSearch vs raw SQLite
//   bench_database watch [rounds]      watched folder list on 100,000 mails (memory figures
//                                      are meaningful for the first round of a process only)
//   bench_database ready [count]       storageReady on a big archive
// Archives are generated once into $KORVANE_BENCH_DIR (default /tmp/korvane-bench).
#include "bench_support.h"
#include "synthetic_mail.h"

#include "async/await_task.h"
#include "database/app_database.h"
#include "database/schema.h"
#include "settings/service_registry.h"
#include "platform/platform_services.h"
#include "storage/storage_readiness.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cstdio>

using namespace korvane;

namespace {



// Nearest-rank percentile. The samples come in by value, so sorting leaves the caller's vector in
// run order. The index is p times the last index, rounded: 20 samples at p 0.95 give 18.05 + 0.5,
// cut to 18, the second largest; at p 0.5 they give index 10, the upper of the two middle values.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    // An empty vector has to leave here, because size() - 1 below would wrap around to a huge
    // index.
    if (v.empty())
        return 0;
    const std::size_t i = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// One mail in both string forms. The raw loop binds the UTF-8 copies and valuesFor hands out the
// QStrings in mail, so neither side pays for a conversion the other is spared.
struct PoolMail {
    bench::SyntheticMail mail;
    std::string subject, sender, senderName, recipients, bodyText, bodyHtml;
};

// Generates the mails and converts them before any clock runs. The size must be above zero, since
// the insert loops pick a mail with i % pool.size().
std::vector<PoolMail> makePool(int size)
{
    bench::MailGenerator gen(7);
    std::vector<PoolMail> pool;
    pool.reserve(std::size_t(size));
    for (int i = 0; i < size; ++i) {
        PoolMail p;
        p.mail = gen.next(i);
        p.subject = p.mail.subject.toStdString();
        p.sender = p.mail.sender.toStdString();
        p.senderName = p.mail.senderName.toStdString();
        p.recipients = p.mail.recipients.toStdString();
        p.bodyText = p.mail.bodyText.toStdString();
        p.bodyHtml = p.mail.bodyHtml.toStdString();
        pool.push_back(std::move(p));
    }
    return pool;
}

// The order of the columns is the order of bind indexes 1 to 15 in both rawInsertLoop and
// generatedArchive, so a change here has to be made in both. OR IGNORE skips a row that breaks a
// uniqueness rule instead of throwing.
const char *kInsertSql = "INSERT OR IGNORE INTO emails (\"account_id\", \"folder_id\", \"uid\", \"message_id\", "
                         "\"subject\", \"sender\", \"sender_name\", \"recipients\", \"cc\", \"date\", \"body_text\", "
                         "\"body_html\", \"has_attachments\", \"size\", \"flags\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                         "?, ?, ?, ?, ?, ?)";


// The floor: one thread, one connection, the same two statements per mail, autocommit.
double rawInsertLoop(const QString &path, const std::vector<PoolMail> &pool, int count, qint64 account, qint64 folder)
{
    // The connection and both statements are made ahead of the clock, so opening and preparing are
    // not part of the rate.
    auto c = openArchiveConnection(path);
    SQLite::Statement insert(c->database(), kInsertSql);
    // Looks the id up by key rather than taking the last inserted rowid, which would be wrong
    // after an insert that OR IGNORE skipped.
    SQLite::Statement select(c->database(), "SELECT id FROM emails WHERE uid = ? AND account_id = ? AND folder_id = ?");
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        // Reuses the pool in a circle: with 2048 mails, i = 2048 takes mail 0 again. The uid and
        // message id come from i, so the rows still differ.
        const PoolMail &p = pool[std::size_t(i) % pool.size()];
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        insert.reset();
        insert.bind(1, static_cast<int64_t>(account));
        insert.bind(2, static_cast<int64_t>(folder));
        insert.bind(3, static_cast<int64_t>(i + 1));
        insert.bind(4, "<" + std::to_string(i) + "@bench>");
        insert.bind(5, p.subject);
        insert.bind(6, p.sender);
        insert.bind(7, p.senderName);
        insert.bind(8, p.recipients);
        insert.bind(9, std::string());
        insert.bind(10, static_cast<int64_t>(p.mail.date + i));
        // Adding i shifts each reuse of a pool mail to another second; valuesFor does the same, so
        // both archives get the same dates.
        insert.bind(11, p.bodyText);
        insert.bind(12, p.bodyHtml);
        insert.bind(13, 0);
        insert.bind(14, static_cast<int64_t>(p.bodyText.size() + p.bodyHtml.size()));
        insert.bind(15, std::string("\\Seen"));
        insert.exec();
        select.reset();
        select.bind(1, static_cast<int64_t>(i + 1));
        select.bind(2, static_cast<int64_t>(account));
        select.bind(3, static_cast<int64_t>(folder));
        // The id is read and dropped, so that the cost of fetching it counts as it does for a
        // caller who needs it.
        if (select.executeStep())
            (void)select.getColumn(0).getInt64();
    }
    // Mails per second from nanoseconds: 100,000 mails in 4e9 ns give 25,000.
    return double(count) / (double(clock.nsecsElapsed()) / 1e9);
}

// Builds the same row for AppDatabase that rawInsertLoop binds by hand: i = 0 gives uid 1 and
// message id <0@bench>. The two must stay in step, or the comparison measures different data.
EmailValues valuesFor(const PoolMail &p, int i, qint64 account, qint64 folder)
{
    EmailValues v;
    v.accountId = account;
    v.folderId = folder;
    v.uid = i + 1;
    v.messageId = std::optional<QString>(QStringLiteral("<%1@bench>").arg(i));
    v.subject = p.mail.subject;
    v.sender = p.mail.sender;
    v.senderName = p.mail.senderName;
    v.recipients = p.mail.recipients;
    v.cc = QString();
    v.date = QDateTime::fromSecsSinceEpoch(p.mail.date + i, Qt::UTC);
    v.bodyText = p.mail.bodyText;
    v.bodyHtml = p.mail.bodyHtml;
    v.hasAttachments = false;
    // Taken from the UTF-8 copies, as the raw loop does; the size of a QString would count UTF-16
    // units instead of bytes.
    v.size = qint64(p.bodyText.size() + p.bodyHtml.size());
    v.flags = QStringLiteral("\\Seen");
    return v;
}

// Awaits each insert before starting the next, so the rate is that of a single caller, like the
// raw loop. The clock also covers building the EmailValues. The first argument moves the uid
// range, which lets several calls fill one archive: first 200000 and count 10000 write uids 200001
// to 210000.
double appInsertLoop(AppDatabase &db, const std::vector<PoolMail> &pool, int first, int count, qint64 account,
                     qint64 folder)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = first; i < first + count; ++i)
        awaitTask(db.insertEmailReturningId(valuesFor(pool[std::size_t(i) % pool.size()], i, account, folder)));
    return double(count) / (double(clock.nsecsElapsed()) / 1e9);
}

// Runs both loops on fresh archives in each round, so neither meets rows or file growth from an
// earlier one. The raw loop has finished, and its connection is gone, before AppDatabase opens its
// own file.
int benchInsert(int count, int rounds)
{
    const auto pool = makePool(2048);
    std::vector<double> raw, app;
    for (int round = 0; round < rounds; ++round) {
        // Declared before db, so it is destroyed after it: the directory is deleted only when the
        // database object no longer exists.
        QTemporaryDir dir(bench::benchDir() + QStringLiteral("/insert-XXXXXX"));
        const QString rawPath = dir.filePath("raw/korvane.sqlite");
        const QString appPath = dir.filePath("app/korvane.sqlite");
        auto [ra, rf] = bench::prepareArchive(rawPath);
        auto [aa, af] = bench::prepareArchive(appPath);
        raw.push_back(rawInsertLoop(rawPath, pool, count, ra, rf));
        AppDatabase db(appPath);
        app.push_back(appInsertLoop(db, pool, 0, count, aa, af));
        // Closed before the file size is read for the KB/mail figure, which covers the main
        // database file alone.
        awaitTask(db.close());
        std::printf("round %d: raw %.0f mails/s, AppDatabase %.0f mails/s (%.2fx slower), file %.1f KB/mail\n", round + 1,
                    raw.back(), app.back(), raw.back() / app.back(),
                    double(QFileInfo(appPath).size()) / 1024.0 / count);
        std::fflush(stdout);
    }
    // The final ratio divides the two medians; it is not the median of the ratios printed per
    // round. Above 1 means AppDatabase is slower.
    const double r = percentile(raw, 0.5), a = percentile(app, 0.5);
    std::printf("insert %d mails, median of %d rounds: raw %.0f/s, AppDatabase %.0f/s, ratio %.3f\n", count, rounds, r, a,
                r / a);
    return 0;
}

// A big archive made quickly: bulk transactions on a raw connection, generated mail per row.
QString generatedArchive(int count)
{
    // The count is part of the path, so archives of different sizes live side by side and a
    // repeated run finds its own.
    const QString path = bench::benchDir() + QStringLiteral("/archive-%1/korvane.sqlite").arg(count);
    // The marker is written as the very last step. A database file without it comes from a run
    // that was cut short and is built again from nothing.
    if (QFileInfo::exists(path + QStringLiteral(".done"))) {
        // Archives generated while the rows were stored without their search
        // index (no trigger makes it any more) get it now.
        auto c = openArchiveConnection(path);
        // One hit is proof enough that the index is filled, and LIMIT 1 keeps this check cheap
        // even on a big archive.
        SQLite::Statement indexed(c->database(), "SELECT 1 FROM email_fts WHERE email_fts MATCH 'korvanebench' LIMIT 1");
        if (!indexed.executeStep()) {
            QElapsedTimer clock;
            clock.start();
            c->exec("INSERT INTO email_fts(email_fts) VALUES ('rebuild')");
            // Moves the write-ahead log into the main file and empties it. benchWatch copies only
            // the main file, so rows or index pages left in the log would be lost to it.
            c->exec("PRAGMA wal_checkpoint(TRUNCATE)");
            std::fprintf(stderr, "built the missing search index in %.0f s\n", clock.elapsed() / 1000.0);
        }
        return path;
    }
    QFile::remove(path);
    auto [account, folder] = bench::prepareArchive(path);
    auto c = openArchiveConnection(path);
    SQLite::Statement insert(c->database(), kInsertSql);
    bench::MailGenerator gen(11);
    QElapsedTimer clock;
    clock.start();
    // Without an explicit transaction each insert would commit on its own, which is the slow case
    // that rawInsertLoop measures on purpose.
    c->exec("BEGIN");
    for (int i = 0; i < count; ++i) {
        // Generated one at a time instead of from a pool, so even a million mails need the memory
        // of only one here.
        const bench::SyntheticMail m = gen.next(i);
        insert.reset();
        insert.bind(1, static_cast<int64_t>(account));
        insert.bind(2, static_cast<int64_t>(folder));
        insert.bind(3, static_cast<int64_t>(i + 1));
        insert.bind(4, QStringLiteral("<%1@bench>").arg(i).toStdString());
        insert.bind(5, m.subject.toStdString());
        insert.bind(6, m.sender.toStdString());
        insert.bind(7, m.senderName.toStdString());
        insert.bind(8, m.recipients.toStdString());
        insert.bind(9, std::string());
        insert.bind(10, static_cast<int64_t>(m.date));
        insert.bind(11, m.bodyText.toStdString());
        insert.bind(12, m.bodyHtml.toStdString());
        // Mails 0, 7, 14 and so on are flagged, about one in seven.
        insert.bind(13, i % 7 == 0 ? 1 : 0);
        insert.bind(14, static_cast<int64_t>(m.bodyText.size() + m.bodyHtml.size()));
        insert.bind(15, std::string("\\Seen"));
        insert.exec();
        // A new transaction has to follow each commit at once, because the COMMIT after the loop
        // expects one to be open. With count 100000 the last batch ends exactly at the end of the
        // loop, and that final COMMIT closes an empty transaction.
        if ((i + 1) % 20000 == 0) {
            c->exec("COMMIT");
            c->exec("BEGIN");
            std::fprintf(stderr, "\rgenerating %d/%d (%.0f/s)", i + 1, count, (i + 1) / (clock.elapsed() / 1000.0));
        }
    }
    c->exec("COMMIT");
    // One pass over the rows, as the application's own index holds them.
    c->exec("INSERT INTO email_fts(email_fts) VALUES ('rebuild')");
    // Has to come after the COMMIT, since a checkpoint cannot run inside an open write
    // transaction.
    c->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    std::fprintf(stderr, "\n");
    // Only the existence of this file is tested, so it stays empty.
    QFile done(path + QStringLiteral(".done"));
    done.open(QIODevice::WriteOnly);
    return path;
}

// One search to time. The label is only printed, match is the full-text expression given to both
// sides, and sortKey is passed to AppDatabase as it is but turned into an ORDER BY clause by
// rawRun.
struct Query {
    QString label;
    QString match;
    QString sortKey;
};

// Times each query three ways: through AppDatabase, on a raw connection with memory mapping, and
// on one without. The light set has 5 sort keys times 4 expressions, 20 queries; the heavy set has
// 2 times 2.
int benchSearch(int count)
{
    const QString path = generatedArchive(count);
    const QStringList sortKeys{"rank", "date_desc", "date_asc", "subject", "sender"};
    std::vector<Query> queries;
    for (const QString &key : sortKeys) {
        queries.push_back({"rare word", bench::kRarePrefix + "1", key});
        queries.push_back({"rare word 2", bench::kRarePrefix + "3", key});
        // In full-text syntax a star after a quoted phrase makes its last word a prefix, so this
        // also finds "invoice reminder".
        queries.push_back({"two-word prefix phrase", "\"invoice remind\"*", key});
        queries.push_back({"two-word prefix phrase 2", "\"invoice rem\"*", key});
    }
    std::vector<Query> heavy;
    for (const QString &key : {QStringLiteral("rank"), QStringLiteral("date_desc")}) {
        heavy.push_back({"common word (36%)", bench::kCommonWord, key});
        heavy.push_back({"word in every mail", bench::kEveryMailWord, key});
    }

    AppDatabase db(path);
    // Awaited ahead of all timing, so whatever the first call on a new AppDatabase costs stays out
    // of the samples.
    awaitTask(db.getAllAccounts());
    auto raw = openReaderConnection(path);
    // 268435456 bytes are 256 MB of mapped file.
    raw->exec("PRAGMA mmap_size = 268435456");
    // As the archive is read from a network or cloud folder: no memory mapping.
    auto unmapped = openReaderConnection(path);
    unmapped->exec("PRAGMA mmap_size = 0");
    // The raw counterpart of searchEmailsFts followed by countSearch: one page of at most 100
    // rows, then the total. The returned sum has no meaning beyond using what was read.
    const auto rawRun = [&](const Query &q, SqliteConnection &connection) {
        // An ORDER BY term cannot be a bound parameter, so it is picked from fixed strings and
        // joined into the SQL. A key that is not listed falls back to rank.
        const QString order = q.sortKey == "date_desc" ? "e.date DESC"
            : q.sortKey == "date_asc"                  ? "e.date ASC"
            : q.sortKey == "subject"                   ? "e.subject COLLATE NOCASE ASC"
            : q.sortKey == "sender"                    ? "e.sender COLLATE NOCASE ASC"
                                                       : "rank";
        SQLite::Statement s(connection.database(), ("SELECT e.* FROM emails e INNER JOIN email_fts fts ON e.id = fts.rowid "
                                              "WHERE email_fts MATCH ? ORDER BY "
                                              + order + " LIMIT 100 OFFSET 0")
                                                 .toStdString());
        s.bind(1, q.match.toStdString());
        qint64 bytes = 0;
        while (s.executeStep()) {
            // Asks for every column, bodies included, so the raw side handles full rows and not
            // just ids.
            for (int c = 0; c < s.getColumnCount(); ++c)
                bytes += s.getColumn(c).getBytes();
        }
        SQLite::Statement n(connection.database(), "SELECT COUNT(*) AS c FROM email_fts WHERE email_fts MATCH ?");
        n.bind(1, q.match.toStdString());
        n.executeStep();
        return bytes + n.getColumn(0).getInt64();
    };
    enum class Via { app, raw, unmapped };
    const auto measure = [&](const Query &q, int reps, Via via) {
        std::vector<double> ms;
        // One run more than asked for: 20 reps make 21 runs and 20 samples.
        for (int r = 0; r < reps + 1; ++r) {
            QElapsedTimer t;
            t.start();
            if (via == Via::app) {
                // The list lives until the end of this block and the sample is taken after it, so
                // freeing the results is part of the measured time.
                auto hits = awaitTask(db.searchEmailsFts(q.match, q.sortKey));
                awaitTask(db.countSearch(q.match));
            } else {
                rawRun(q, via == Via::raw ? *raw : *unmapped);
            }
            if (r > 0) // the first run warms the cache
                ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        return ms;
    };
    std::printf("search over %d mails (%.1f GB)\n", count, double(QFileInfo(path).size()) / 1e9);
    std::vector<double> light;
    for (const Query &q : queries) {
        const auto app = measure(q, 20, Via::app);
        const auto rw = measure(q, 20, Via::raw);
        const auto un = measure(q, 20, Via::unmapped);
        // Counted once more outside measure, only to print it.
        const qint64 hits = awaitTask(db.countSearch(q.match));
        // Only the AppDatabase samples are pooled. 20 queries with 20 samples make 400, and the
        // p95 printed after the loop is the 380th smallest of them.
        light.insert(light.end(), app.begin(), app.end());
        std::printf("  %-26s %-9s hits %6lld  app p50 %7.2f p95 %7.2f ms | raw p50 %7.2f p95 %7.2f ms | "
                    "raw without mmap p50 %7.2f p95 %7.2f ms\n",
                    qPrintable(q.label), qPrintable(q.sortKey), hits, percentile(app, 0.5), percentile(app, 0.95),
                    percentile(rw, 0.5), percentile(rw, 0.95), percentile(un, 0.5), percentile(un, 0.95));
    }
    std::printf("  rare words and phrases, all sort keys: p95 %.2f ms\n", percentile(light, 0.95));
    // Five samples are enough for a median, the third smallest, but too few for a p95, so none is
    // printed. A ratio above 1 means AppDatabase took longer than raw SQLite.
    for (const Query &q : heavy) {
        const auto app = measure(q, 5, Via::app);
        const auto rw = measure(q, 5, Via::raw);
        const auto un = measure(q, 5, Via::unmapped);
        const qint64 hits = awaitTask(db.countSearch(q.match));
        std::printf("  %-26s %-9s hits %7lld  app median %8.1f ms | raw median %8.1f ms | ratio %.2f | "
                    "raw without mmap median %8.1f ms (%.2fx)\n",
                    qPrintable(q.label), qPrintable(q.sortKey), hits, percentile(app, 0.5), percentile(rw, 0.5),
                    percentile(app, 0.5) / percentile(rw, 0.5), percentile(un, 0.5),
                    percentile(un, 0.5) / percentile(rw, 0.5));
    }
    return 0;
}

int benchWatch(int rounds)
{
    const QString source = generatedArchive(100000);
    const auto pool = makePool(2048);
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir dir(bench::benchDir() + QStringLiteral("/watch-XXXXXX"));
        const QString path = dir.filePath("korvane.sqlite");
        // Each round inserts 20,000 mails, so it works on a copy; the shared archive keeps its
        // 100,000 rows for later rounds and runs.
        QFile::copy(source, path);
        AppDatabase db(path);
        awaitTask(db.getAllAccounts());
        // generatedArchive returns only the path, so this relies on the first account and folder
        // of a new archive having id 1.
        const qint64 account = 1, folder = 1;

        // Read once the database has answered a call, so that its opening is not charged to the
        // watched list.
        const long anonBefore = bench::statusKb("RssAnon"), rssBefore = bench::statusKb("VmRSS");
        QElapsedTimer clock;
        clock.start();
        // -1 stands for no delivery yet; a real first delivery may well take 0 ms.
        qint64 firstMs = -1;
        qsizetype rows = 0;
        int deliveries = 0;
        // The callback writes to plain locals without a lock and the loops below poll them, so it
        // has to run on this thread, out of the event loop. The handle must be reset before those
        // locals go out of scope.
        auto watch = db.watchEmailsInFolder(folder, [&](const QList<EmailSummary> &list) {
            if (firstMs < 0)
                firstMs = clock.elapsed();
            rows = list.size();
            ++deliveries;
        });
        // WaitForMoreEvents sleeps until something arrives, so waiting does not burn processor
        // time that the database could use.
        while (firstMs < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Read while the watch still exists, so the memory it holds is included.
        const long anonAfter = bench::statusKb("RssAnon"), rssAfter = bench::statusKb("VmRSS");
        std::printf("round %d: first delivery of %lld rows in %lld ms, +%.1f MB anonymous (+%.1f MB RSS incl. mapped file)\n",
                    round + 1, qlonglong(rows), firstMs, (anonAfter - anonBefore) / 1024.0, (rssAfter - rssBefore) / 1024.0);

        // 10,000 inserts into the watched folder against 10,000 without a watcher.
        watch.reset();
        // Starts at uid 200001, above the 100,000 uids of the archive, so no row is a duplicate.
        const double without = appInsertLoop(db, pool, 200000, 10000, account, folder);
        // Starts the count afresh, so the printed figure belongs to the second watcher alone, its
        // first list included.
        deliveries = 0;
        auto again = db.watchEmailsInFolder(folder, [&](const QList<EmailSummary> &list) {
            rows = list.size();
            ++deliveries;
        });
        const double with = appInsertLoop(db, pool, 300000, 10000, account, folder);
        // 100,000 rows plus 10,000 from each insert loop. The wait ends only when a delivered list
        // has exactly this length, so the figure has to follow any change to the archive size or
        // the insert counts.
        while (rows != 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::printf("         inserts: %.0f/s without watcher, %.0f/s while watched (%.0f%%), %d deliveries, last has %lld rows\n",
                    without, with, 100.0 * with / without, deliveries, qlonglong(rows));
        std::fflush(stdout);
        // The watcher goes before the database is closed and before the locals its callback refers
        // to.
        again.reset();
        awaitTask(db.close());
    }
    return 0;
}

// Times how long a newly built ServiceRegistry needs to decide whether the archive can be used,
// with the archive folder given through a preferences file as a setting.
int benchReady(int count, int rounds)
{
    const QString path = generatedArchive(count);
    const QString folder = QFileInfo(path).absolutePath();
    std::vector<double> ms;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir prefs;
        const QString ini = prefs.filePath("prefs.ini");
        // A temporary QSettings writes its values to disk when it is destroyed at the end of this
        // statement, so the file is complete before PreferenceStore reads it.
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("archive_storage_path"), folder);
        auto store = awaitTask(PreferenceStore::load([ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); }));
        // Built anew in each round so that no answer is kept from the last one. The clock starts
        // after this, leaving the construction out.
        ServiceRegistry registry(store, std::make_shared<PlatformServices>());
        QElapsedTimer clock;
        clock.start();
        StorageReadiness *ready = registry.storageReady();
        // Any state other than Computing ends the wait. A result that is not Ready is printed as
        // NO, but its time still enters the median.
        while (ready->state() == StorageReadiness::State::Computing)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        std::printf("round %d: storageReady %s in %.1f ms\n", round + 1,
                    ready->state() == StorageReadiness::State::Ready ? "yes" : "NO", ms.back());
        // Closes this round's database before the next registry opens the same archive.
        registry.appDatabase()->closeNow();
    }
    std::printf("storageReady on %d mails: median %.1f ms\n", count, percentile(ms, 0.5));
    return 0;
}

} // namespace

// Missing arguments take the defaults given to value(), while text that is not a number becomes 0.
// A missing or unknown mode prints the usage and returns 2.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == "insert")
        return benchInsert(args.value(2, "100000").toInt(), args.value(3, "3").toInt());
    if (mode == "search")
        return benchSearch(args.value(2, "100000").toInt());
    if (mode == "watch") // one round per process gives clean memory figures
        return benchWatch(args.value(2, "1").toInt());
    if (mode == "ready")
        return benchReady(args.value(2, "1000000").toInt(), args.value(3, "5").toInt());
    // Only the path goes to standard output; progress goes to standard error, so a script can
    // capture the path directly.
    if (mode == "generate") {
        std::printf("%s\n", qPrintable(generatedArchive(args.value(2, "100000").toInt())));
        return 0;
    }
    std::fprintf(stderr, "usage: bench_database insert|search|watch|ready|generate [count] [rounds]\n");
    return 2;
}
