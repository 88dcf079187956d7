// EML import benchmark: 10,000 .eml files of mixed size (the same mix as the
// archiving benchmark) in a Maildir, imported into a fresh archive, beside
// `notmuch new` and `mu index` indexing the same files; then the same files
// imported again (all duplicates). Usage:
//   bench_import [rounds]
//   bench_import big         one ~200 MB file: time and peak memory
//   bench_import mbox [copies] [rounds]   the files copies times over in one mbox
//   bench_import indexing [rounds] [pdf] [backlog]   the import with and without the
//                            attachment indexer reading a backlog of PDFs
#include "attachment_backlog.h"
#include "bench_support.h"
#include "synthetic_mail.h"

#include "async/await_task.h"
#include "database/app_database.h"
#include "database/schema.h"
#include "database/sqlite_connection.h"
#include "extract/attachment_indexer.h"
#include "import/eml_import_service.h"
#include "storage/attachment_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace korvane;

namespace {

// Times the mail import under several loads. The default run and the indexing and mbox modes draw
// their mails from one generated Maildir, made by ensureMaildir and reused between runs, while
// each measured import gets its own temporary directory with an empty or prepared archive. A run
// opens the database, adds a local account, builds an import service, notes the idle memory where
// memory is reported, and only then starts the clock around the awaited import. The database is
// closed before its directory goes away. Modes are picked in main, and the default one also times
// two external indexers.
constexpr int kFiles = 10000;


// The Maildir of 10,000 files, made once and kept for later runs.
QString ensureMaildir(qint64 *bytes)
{
    const QString root = bench::benchDir() + QStringLiteral("/eml-10k");
    const QString cur = root + QStringLiteral("/mail/cur");
    *bytes = 0;
    // QDir::count also counts "." and "..", so a complete folder holds 10,002 entries. With fewer,
    // an earlier run stopped midway and everything is made again.
    if (QDir(cur).count() >= kFiles + 2) {
        for (const QFileInfo &f : QDir(cur).entryInfoList(QDir::Files))
            *bytes += f.size();
        return root;
    }
    // Clearing the whole root keeps leftovers of a partial run from mixing with the new files.
    QDir(root).removeRecursively();
    for (const char *sub : {"cur", "new", "tmp"})
        QDir().mkpath(root + QStringLiteral("/mail/") + QLatin1String(sub));
    bench::MailGenerator words;
    for (int i = 1; i <= kFiles; ++i) {
        // The changed prefix gives these mails Message-IDs different from the ones mixedMessage
        // writes. importMbox later extends the same header once more for every copy.
        const QByteArray m = bench::mixedMessage(words, i).replace("Message-ID: <bench", "Message-ID: <import");
        // Five digits with leading zeros, 00001.eml to 10000.eml, make the order by name equal to
        // the order by number, which importMbox relies on when it lists by name.
        QFile f(QStringLiteral("%1/%2.eml").arg(cur).arg(i, 5, 10, QLatin1Char('0')));
        f.open(QIODevice::WriteOnly);
        f.write(m);
        *bytes += m.size();
    }
    return root;
}

// Returns the wall time in seconds from launching the program until it ends, process start
// included, with an hour as the limit. A non-zero exit code is reported on stderr, but the time is
// returned all the same.
double runTool(const QString &program, const QStringList &args, const QStringList &env = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Splits at the first equals sign only, so "A=b=c" sets A to "b=c". The entries are added to
    // the inherited environment and replace variables of the same name.
    for (const QString &kv : env)
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(e);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    p.waitForFinished(3600 * 1000);
    const double s = double(clock.nsecsElapsed()) / 1e9;
    if (p.exitCode() != 0)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
    return s;
}

// Measures one index run from nothing. A configuration file of its own, passed through
// NOTMUCH_CONFIG, points at the shared Maildir and keeps the user's settings out of the run.
double notmuchNew(const QString &root, const QString &work)
{
    const QString config = work + QStringLiteral("/notmuch-config");
    QFile f(config);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("[database]\npath=%1/mail\n[user]\nname=Bench\nprimary_email=bench@example.org\n"
                           "[new]\ntags=inbox;\n[maildir]\nsynchronize_flags=false\n")
                .arg(root)
                .toUtf8());
    // Closing flushes the buffered text; the tool started below would otherwise read an empty or
    // partial configuration.
    f.close();
    // The index lives inside the shared mail folder. Removed beforehand, it makes the run start
    // from zero; removed again afterwards, it is not in the folder when the next import or mu
    // reads it. Neither removal is timed.
    QDir(root + QStringLiteral("/mail/.notmuch")).removeRecursively();
    const double s = runTool(QStringLiteral("notmuch"), {QStringLiteral("new"), QStringLiteral("--quiet")},
                             {QStringLiteral("NOTMUCH_CONFIG=") + config});
    QDir(root + QStringLiteral("/mail/.notmuch")).removeRecursively();
    return s;
}

// Creates the index in the round's own work directory, so each round starts without one. The time
// of "init" is dropped and only that of "index" is returned.
double muIndex(const QString &root, const QString &work)
{
    const QString home = work + QStringLiteral("/mu");
    runTool(QStringLiteral("mu"), {QStringLiteral("init"), QStringLiteral("--maildir=") + root + QStringLiteral("/mail"),
                                   QStringLiteral("--muhome=") + home});
    return runTool(QStringLiteral("mu"), {QStringLiteral("index"), QStringLiteral("--quiet"), QStringLiteral("--muhome=") + home});
}

// The local account imports go to.
Account localAccount(AppDatabase &db)
{
    AccountValues v;
    v.email = QStringLiteral("local@import");
    v.displayName = QStringLiteral("Import");
    v.imapServer = QString();
    v.imapPort = 0;
    v.protocol = MailProtocol::local;
    v.authType = AuthType::password;
    v.useSsl = false;
    // The inner await finishes the insert and yields the new id, with which the stored row is read
    // back; importFiles takes that Account and not the values.
    return awaitTask(db.getAccount(awaitTask(db.insertAccount(v))));
}

} // namespace

// One message of ~200 MB (a large Base64 attachment): time and peak memory.
int importBig()
{
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("big.eml"));
    {
        // The inner scope closes the file before the import opens it, so all buffered data is on
        // the file by then.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("From: Big <big@example.org>\r\nSubject: big\r\nMessage-ID: <big@example.org>\r\n"
                "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nContent-Type: text/plain\r\n\r\nsee attachment\r\n"
                "--b\r\nContent-Type: application/octet-stream; name=big.bin\r\nContent-Disposition: attachment; filename=big.bin\r\n"
                "Content-Transfer-Encoding: base64\r\n\r\n");
        // 57 is a multiple of three, so each line encodes to 76 characters without padding and the
        // lines can follow one another as a single Base64 body. With the line break that is 78
        // bytes.
        const QByteArray line = QByteArray(57, 'x').toBase64() + "\r\n";
        // Each write adds 78,000 bytes, so the loop ends less than one block above 200,000,000:
        // 2,565 blocks, about 200.07 MB, which decode to an attachment of about 146 MB.
        while (f.size() < 200LL * 1000 * 1000)
            f.write(line.repeated(1000));
        f.write("--b--\r\n");
    }
    auto db = std::make_shared<AppDatabase>(work.filePath(QStringLiteral("korvane.sqlite")));
    const Account account = localAccount(*db);
    const auto service = std::make_shared<EmlImportService>(db, std::make_shared<AttachmentStorageService>(work.path()));
    // Resident memory before the import is the base for the peak. VmHWM, read after it, is the
    // highest value the process has reached since it started.
    const long idle = bench::statusKb("VmRSS");
    QElapsedTimer clock;
    clock.start();
    const EmlImportResult r = awaitTask(service->importFiles(account, nullptr, {path}, {}), 600 * 1000);
    std::printf("200 MB file: imported %d, failed %d in %.2f s, peak +%ld MB\n", r.imported, r.failed,
                double(clock.nsecsElapsed()) / 1e9, (bench::statusKb("VmHWM") - idle) / 1024);
    awaitTask(db->close());
    return 0;
}

// The 10,000 generated files written `copies` times into one mbox (mboxrd
// quoting), then imported as one file: rate and peak memory against idle.
int importMbox(int copies, int rounds)
{
    qint64 bytes = 0;
    const QString root = ensureMaildir(&bytes);
    const QString path = bench::benchDir() + QStringLiteral("/mbox-%1x.mbox").arg(copies);
    // The mbox is kept per number of copies and reused if present, so a change to how it is
    // written takes effect only after the old file is deleted.
    if (!QFileInfo::exists(path)) {
        // Written under a temporary name and renamed once complete, so an interrupted run leaves
        // no file that the check above would take for a finished one.
        QFile out(path + QStringLiteral(".part"));
        out.open(QIODevice::WriteOnly);
        const QStringList files = QDir(root + QStringLiteral("/mail/cur")).entryList(QDir::Files, QDir::Name);
        for (int copy = 0; copy < copies; ++copy) {
            for (const QString &name : files) {
                QFile f(root + QStringLiteral("/mail/cur/") + name);
                f.open(QIODevice::ReadOnly);
                QByteArray mail = f.readAll();
                // A distinct Message-ID per copy keeps every copy a message of its own.
                mail.replace("Message-ID: <", "Message-ID: <c" + QByteArray::number(copy) + ".");
                // An mbox reader recognises the start of a message by a line beginning with "From
                // ", so each mail gets one in front.
                QByteArray quoted = "From bench@example.org Tue Mar  5 10:00:00 2024\n";
                // Splitting at the line feed leaves the carriage returns on the lines, so the
                // mail's own line ends survive the rewriting.
                for (const QByteArray &line : mail.split('\n')) {
                    QByteArray l = line;
                    qsizetype gt = 0;
                    while (gt < l.size() && l[gt] == '>')
                        ++gt;
                    // A body line that would look like a separator gets one more ">", also when it
                    // already has some: "From x" becomes ">From x" and ">>From x" becomes ">>>From
                    // x". A reader undoes this by taking one off, while ">Hello" stays as it is.
                    if (l.mid(gt).startsWith("From "))
                        l.prepend('>');
                    quoted += l + '\n';
                }
                quoted += '\n';
                out.write(quoted);
            }
        }
        out.close();
        QFile::rename(out.fileName(), path);
    }
    std::printf("mbox of %d messages, %.0f MB\n", copies * kFiles, double(QFileInfo(path).size()) / 1e6);
    std::vector<double> rates;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir work(bench::benchDir() + QStringLiteral("/mbox-work-XXXXXX"));
        auto db = std::make_shared<AppDatabase>(work.filePath(QStringLiteral("korvane.sqlite")));
        const Account account = localAccount(*db);
        const auto service = std::make_shared<EmlImportService>(db, std::make_shared<AttachmentStorageService>(work.path()));
        // Idle values are taken per round, after the archive is open, so memory kept from earlier
        // rounds is not counted as growth of this one.
        const long idle = bench::statusKb("VmRSS");
        const long idleAnon = bench::statusKb("RssAnon");
        long peak = idle, peakAnon = idleAnon, peakFile = 0;
        QList<long> anonEvery10k;
        // Finding the messages reads the whole file first; and a growing
        // archive slows every later insert. Both are told apart from the rate.
        double listed = 0, at10k = 0, lastStart = 0;
        // The count at which the last 10,000 messages begin: 20,000 for three copies, and 0 for
        // one copy, where the whole import is the last 10,000.
        const int lastStartAt = copies * kFiles - kFiles;
        QElapsedTimer clock;
        clock.start();
        // The callback writes to locals of this round by reference, which holds because awaitTask
        // returns only after the import. The equality tests need a report with exactly that count;
        // without one the value stays 0 and the rate is printed as 0.
        const EmlImportResult r = awaitTask(service->importFiles(account, nullptr, {path}, [&](const EmlImportProgress &p) {
            const double now = double(clock.nsecsElapsed()) / 1e9;
            if (p.total > 0 && p.processed == 0)
                listed = now;
            if (p.processed == kFiles)
                at10k = now;
            if (p.processed == lastStartAt)
                lastStart = now;
            // The time stamps above are cheap and taken at each report. Reading the process status
            // is not, so memory is sampled at multiples of 1,000 only, and a report at 0 passes as
            // well.
            if (p.processed % 1000 != 0)
                return;
            peak = std::max(peak, bench::statusKb("VmRSS"));
            peakAnon = std::max(peakAnon, bench::statusKb("RssAnon"));
            // File-backed pages (SQLite's map of the archive) count as resident but the system takes them back at will.
            peakFile = std::max(peakFile, bench::statusKb("RssFile"));
            if (p.processed % 10000 == 0)
                anonEvery10k << (bench::statusKb("RssAnon") - idleAnon) / 1024;
        }), 7200 * 1000);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        // This rate covers the whole call with the listing. The one for the first 10,000 leaves
        // the listing out: listed at 2 s and reached at 7 s gives 10,000 / 5 = 2,000 messages per
        // second.
        rates.push_back(r.imported / seconds);
        QStringList series;
        for (long mb : anonEvery10k)
            series << QString::number(mb);
        std::printf("round %d: imported %d, failed %d, skipped %d in %.1f s = %.0f messages/s (listing %.1f s; first "
                    "10,000 at %.0f/s, last 10,000 at %.0f/s); resident +%ld MB at most "
                    "(anonymous +%ld MB, file-backed %ld MB; sampled every 1,000), anonymous every 10,000: %s MB\n",
                    round + 1, r.imported, r.failed, r.skipped, seconds, rates.back(), listed,
                    at10k > listed ? kFiles / (at10k - listed) : 0.0,
                    lastStart > 0 && seconds > lastStart ? kFiles / (seconds - lastStart) : 0.0, (peak - idle) / 1024,
                    (peakAnon - idleAnon) / 1024, peakFile / 1024, qPrintable(series.join(u' ')));
        std::fflush(stdout);
        awaitTask(db->close());
    }
    std::sort(rates.begin(), rates.end());
    // With an even number of rounds this takes the upper of the two middle values, for example the
    // third of four.
    std::printf("median messages/s: %.0f\n", rates[rates.size() / 2]);
    return 0;
}

// The import into an archive with a backlog of waiting PDFs, alone and while
// an AttachmentIndexer reads them through korvane-extract (the helper beside
// the benchmark's build folder); the two alternate which goes first.
int importWhileIndexing(int rounds, const QString &pdf, int backlog)
{
    qint64 bytes = 0;
    const QString root = ensureMaildir(&bytes);
    const QString helper = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/korvane-extract"));
    std::printf("%d files, %.0f MB; backlog of %d × %s (%.0f KB)\n", kFiles, double(bytes) / 1e6, backlog,
                qPrintable(QFileInfo(pdf).fileName()), double(QFileInfo(pdf).size()) / 1e3);
    std::fflush(stdout);
    std::vector<double> alone, indexing;
    for (int round = 0; round < rounds; ++round) {
        // Even rounds run alone first and odd rounds with the indexer first, so whatever the first
        // run leaves in the caches favours neither side.
        for (const bool withIndexer : round % 2 == 0 ? std::vector<bool>{false, true} : std::vector<bool>{true, false}) {
            QTemporaryDir work(bench::benchDir() + QStringLiteral("/indexing-XXXXXX"));
            const QString path = bench::archiveWithBacklog(work.path(), pdf, backlog);
            ::sync();
            auto db = std::make_shared<AppDatabase>(path);
            const Account account = localAccount(*db);
            const auto service =
                std::make_shared<EmlImportService>(db, std::make_shared<AttachmentStorageService>(work.path()));
            // The indexer is created in both cases and only started in one, so the set-up before
            // the clock is the same.
            auto indexer = std::make_unique<AttachmentIndexer>(db, std::make_shared<AttachmentTextExtractor>(helper));
            // As the application sets it up (KORVANE_BENCH_NO_WAIT=1: without, to see what waiting saves).
            if (qEnvironmentVariableIntValue("KORVANE_BENCH_NO_WAIT") == 0)
                indexer->setBusyCheck([&service] { return service->isRunning(); });
            if (withIndexer) {
                indexer->start();
                // Under way before the clock starts, as in an archive the indexer is busy with.
                bench::pumpUntil([&] { return bench::backlogRead(path, backlog) > 0; }, 60000);
            }
            // Read after the indexer got going, so the difference taken below counts only the PDFs
            // finished while the import ran.
            const qint64 readBefore = bench::backlogRead(path, backlog);
            QElapsedTimer clock;
            clock.start();
            const EmlImportResult r =
                awaitTask(service->importFiles(account, nullptr, {root + QStringLiteral("/mail")}, {}), 3600 * 1000);
            const double seconds = double(clock.nsecsElapsed()) / 1e9;
            const qint64 readDuring = bench::backlogRead(path, backlog) - readBefore;
            // The time is already taken, so stopping is not measured. The order matters: the
            // indexer shares the database and its busy check refers to the service, so it is
            // stopped and destroyed before the database closes.
            awaitTask(indexer->stop(), 120000);
            indexer.reset();
            awaitTask(db->close());
            (withIndexer ? indexing : alone).push_back(seconds);
            std::printf("round %d %-16s import %d (failed %d) in %6.2f s = %4.0f files/s", round + 1,
                        withIndexer ? "with indexer:" : "alone:", r.imported, r.failed, seconds, r.imported / seconds);
            if (withIndexer)
                std::printf(", %lld backlog PDFs read meanwhile (%.1f/s)", readDuring, double(readDuring) / seconds);
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    // The percentage is relative to the import alone: 20 s alone and 22 s with the indexer print
    // as +10.0 %.
    const double a = bench::median(alone), b = bench::median(indexing);
    std::printf("median import: alone %.2f s, with the indexer %.2f s (%+.1f %%)\n", a, b, 100.0 * (b - a) / a);
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // value(1) yields an empty string when there is no argument, so a plain call matches no mode
    // and falls through to the default comparison.
    if (app.arguments().value(1) == u"indexing")
        return importWhileIndexing(app.arguments().value(2, QStringLiteral("3")).toInt(),
                                   app.arguments().value(3, QStringLiteral("/usr/share/doc/libtasn1-doc/libtasn1.pdf")),
                                   app.arguments().value(4, QStringLiteral("2000")).toInt());
    if (app.arguments().value(1) == u"big")
        return importBig();
    if (app.arguments().value(1) == u"mbox")
        return importMbox(app.arguments().value(2, QStringLiteral("1")).toInt(),
                          app.arguments().value(3, QStringLiteral("3")).toInt());
    const int rounds = app.arguments().value(1, QStringLiteral("3")).toInt();
    qint64 bytes = 0;
    const QString root = ensureMaildir(&bytes);
    std::printf("%d files, %.0f MB\n", kFiles, double(bytes) / 1e6);
    std::fflush(stdout);

    std::vector<double> ours, again, notmuch, mu;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir work;
        double importSeconds = 0, reimportSeconds = 0;
        EmlImportResult first, second;
        {
            // The block ends the service and the database before the external tools run, so they
            // do not compete with an open archive.
            auto db = std::make_shared<AppDatabase>(work.filePath(QStringLiteral("korvane.sqlite")));
            const Account account = localAccount(*db);
            const auto service = std::make_shared<EmlImportService>(db, std::make_shared<AttachmentStorageService>(work.path()));
            const long idle = bench::statusKb("VmRSS");
            QElapsedTimer clock;
            clock.start();
            first = awaitTask(service->importFiles(account, nullptr, {root + QStringLiteral("/mail")}, {}), 3600 * 1000);
            importSeconds = double(clock.nsecsElapsed()) / 1e9;
            // Read before the second import, so the memory that one takes is left out of this
            // round's figure. The value covers the process since its start, not this round alone.
            const long peak = bench::statusKb("VmHWM");
            clock.restart();
            // The same files go into the same archive, so this measures how fast known mails are
            // recognised; the count printed for it is the skipped one.
            second = awaitTask(service->importFiles(account, nullptr, {root + QStringLiteral("/mail")}, {}), 3600 * 1000);
            reimportSeconds = double(clock.nsecsElapsed()) / 1e9;
            awaitTask(db->close());
            std::printf("round %d: import %d (failed %d) in %.2f s = %.0f files/s, peak +%ld MB | again: %d skipped in %.2f s = %.0f files/s\n",
                        round + 1, first.imported, first.failed, importSeconds, kFiles / importSeconds, (peak - idle) / 1024,
                        second.skipped, reimportSeconds, kFiles / reimportSeconds);
            std::fflush(stdout);
        }
        ours.push_back(importSeconds);
        again.push_back(reimportSeconds);
        // Being set is enough, whatever the value: the external tools are then left out of every
        // round.
        if (qEnvironmentVariableIsSet("KORVANE_BENCH_ONLY_OURS"))
            continue;
        const double n = notmuchNew(root, work.path());
        const double m = muIndex(root, work.path());
        notmuch.push_back(n);
        mu.push_back(m);
        std::printf("round %d: notmuch new %.2f s = %.0f files/s | mu index %.2f s = %.0f files/s\n", round + 1, n,
                    kFiles / n, m, kFiles / m);
        std::fflush(stdout);
    }
    // The median is taken over the times and then turned into a rate: a median of 5 s prints as
    // 2,000 files/s.
    std::printf("median files/s: import %.0f, re-import %.0f, notmuch %.0f, mu %.0f\n", kFiles / bench::median(ours),
                kFiles / bench::median(again), kFiles / bench::median(notmuch), kFiles / bench::median(mu));
    return 0;
}
