// The search view's queries on a generated archive (bench_database generate):
//   open     the first open, which builds the search's order indexes once
//   queries  searchArchive beside today's plain query (SELECT e.* ... ORDER BY
//            ... LIMIT 100, and COUNT(*)), warm cache, for rare words,
//            phrases, a word in 36 % of the mails and one in every mail
//   cold     page cache dropped, then the first date-sorted common-word search
//   typing   "annual report" and "invoice reminder" typed letter by letter
//            into the search view's model: last key to results shown
// Usage: bench_search [count] [mode...]   (default 1000000, all modes)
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
#include <fstream>
#include <unistd.h>

using namespace korvane;

namespace {

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(double(v.size()) * p))];
}

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

bool dropCaches()
{
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.flush();
    return bool(drop);
}

struct Query {
    QString label;
    QString match;
    bool heavy;
};

const QStringList kSortKeys{"rank", "date_desc", "date_asc", "subject", "sender"};

// Today's query of the search view: every hit's row joined and sorted.
qint64 plainQuery(SqliteConnection &c, const QString &match, const QString &sortKey)
{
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
    while (s.executeStep())
        ++rows;
    SQLite::Statement n(c.database(), "SELECT COUNT(*) AS c FROM email_fts WHERE email_fts MATCH ?");
    n.bind(1, match.toStdString());
    n.executeStep();
    return rows + n.getColumn(0).getInt64();
}

void benchOpen(const QString &path)
{
    bool built = false;
    {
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
    auto raw = openReaderConnection(path);
    std::printf("search over %d mails (%.1f GB)\n", count, double(QFileInfo(path).size()) / 1e9);
    std::vector<double> light;
    for (const Query &q : queries) {
        for (const QString &key : kSortKeys) {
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
        if (!dropCaches()) {
            std::printf("cold: cannot drop the page cache here (needs root)\n");
            return;
        }
        AppDatabase db(path);
        QElapsedTimer t;
        t.start();
        awaitTask(db.getAllAccounts());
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
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(kStoragePathKey, QFileInfo(path).absolutePath());
        settings.setValue(kAppLocaleKey, QStringLiteral("en"));
    }
    StartupOptions options;
    options.settings = [ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    auto context = awaitTask(startApplication(std::move(options)));
    context->environment->setUpdateService(nullptr);
    for (const QString &text : {QStringLiteral("annual report"), QStringLiteral("invoice reminder")}) {
        std::vector<double> lags;
        std::vector<int> started;
        for (int round = 0; round < 5; ++round) {
            SearchViewModel vm(context->environment.get());
            int searches = 0;
            bool wasLoading = false;
            QObject::connect(&vm, &SearchViewModel::resultsChanged, &vm, [&] {
                if (vm.loading() && !wasLoading)
                    ++searches;
                wasLoading = vm.loading();
            });
            // About five keys a second, a longer pause between the words.
            for (qsizetype i = 1; i < text.size(); ++i) {
                vm.setQueryText(text.left(i));
                bench::pumpFor(text.at(i - 1) == u' ' ? 450 : 180 + int(i % 3) * 20);
            }
            vm.setQueryText(text);
            QElapsedTimer t;
            t.start();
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

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1000000;
    QStringList modes;
    for (int i = 2; i < argc; ++i)
        modes << QString::fromLocal8Bit(argv[i]);
    if (modes.isEmpty())
        modes = {"open", "queries", "cold", "typing"};
    const QString path = bench::benchDir() + QStringLiteral("/archive-%1/korvane.sqlite").arg(count);
    if (!QFileInfo::exists(path + QStringLiteral(".done"))) {
        std::fprintf(stderr, "no generated archive at %s: run bench_database generate %d first\n", qPrintable(path),
                     count);
        return 1;
    }
    if (modes.contains("open"))
        benchOpen(path);
    if (modes.contains("queries"))
        benchQueries(path, count);
    if (modes.contains("cold"))
        benchCold(path);
    if (modes.contains("typing"))
        benchTyping(path);
    return 0;
}
