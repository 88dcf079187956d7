// Export benchmark. Usage:
//   bench_export run [count] [rounds]       MBOX export of one folder of `count` mails beside Python's
//                                           mailbox.mbox writing the same mails (mbox_write.py)
//   bench_export generate [count]           only builds the archive
//   bench_export once ARCHIVE FOLDER OUT    (internal: one export in a process of its own)
// Archives are generated once into $KORVANE_BENCH_DIR (default /tmp/korvane-bench); the mbox files go to
// $KORVANE_BENCH_OUT (default $KORVANE_BENCH_DIR/export-out) and are deleted after each run. Python's
// EmailMessage side writes the first $KORVANE_BENCH_MESSAGES mails (default 10,000) of the folder.
// KORVANE_BENCH_DISCARD=1 links both output files to /dev/null, leaving the file system out.
#include "bench_support.h"
#include "synthetic_mail.h"

#include "async/await_task.h"
#include "database/app_database.h"
#include "database/schema.h"
#include "export/export_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string_view>
#include <thread>

#include <unistd.h>

using namespace korvane;

namespace {


// The fallback applies only when the variable is not set at all. mkpath also creates missing
// parents and accepts a directory that already exists.
QString outDir()
{
    const QString dir = qEnvironmentVariable("KORVANE_BENCH_OUT", bench::benchDir() + QStringLiteral("/export-out"));
    QDir().mkpath(dir);
    return dir;
}

// Column order and bind indexes 1 to 15 in generatedArchive belong together. There is no OR IGNORE
// here, so a duplicate key throws instead of leaving the folder a mail short.
const char *kInsertSql = "INSERT INTO emails (\"account_id\", \"folder_id\", \"uid\", \"message_id\", \"subject\", "
                         "\"sender\", \"sender_name\", \"recipients\", \"cc\", \"date\", \"body_text\", \"body_html\", "
                         "\"has_attachments\", \"size\", \"flags\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";


// ~66 KB a mail: the text bodies of five synthetic mails (~19 KB) and the HTML of four (~47 KB).
// Two mails share each date, so ties are ordered by id.
QString generatedArchive(int count)
{
    const QString path = bench::benchDir() + QStringLiteral("/export-%1/korvane.sqlite").arg(count);
    // The marker is created after the last write, so its presence means a complete archive.
    // Without it the database file is removed and built again.
    if (QFileInfo::exists(path + QStringLiteral(".done")))
        return path;
    QFile::remove(path);
    auto [account, folder] = bench::prepareArchive(path);
    // Bodies are drawn from this many generated mails, converted to UTF-8 once, since each of them
    // is used again and again.
    constexpr int kPool = 1009;
    bench::MailGenerator gen(23);
    std::vector<bench::SyntheticMail> pool;
    std::vector<std::string> texts, htmls;
    for (int i = 0; i < kPool; ++i) {
        pool.push_back(gen.next(i));
        texts.push_back(pool.back().bodyText.toStdString());
        htmls.push_back(pool.back().bodyHtml.toStdString());
    }
    auto c = openArchiveConnection(path);
    SQLite::Statement insert(c->database(), kInsertSql);
    QElapsedTimer clock;
    clock.start();
    c->exec("BEGIN");
    for (int i = 0; i < count; ++i) {
        const bench::SyntheticMail &m = pool[std::size_t(i % kPool)];
        std::string text, html;
        for (int k = 0; k < 5; ++k) {
            // Steps of 211 around the pool pick five different mails. For i = 500 they are 500,
            // 711, 922, 124 and 335, the last two after wrapping past 1009.
            const std::size_t p = std::size_t((i + k * 211) % kPool);
            text += texts[p] + "\n\n";
            // The fifth mail adds its text but not its HTML.
            if (k < 4)
                html += htmls[p] + "\n";
        }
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
        // Whole-number division gives mails 0 and 1 the same date, mails 2 and 3 one that is 600
        // seconds later, and so on.
        insert.bind(10, static_cast<int64_t>(1262304000 + (i / 2) * 600));
        insert.bind(11, text);
        insert.bind(12, html);
        insert.bind(13, 0);
        insert.bind(14, static_cast<int64_t>(text.size() + html.size()));
        insert.bind(15, std::string("\\Seen"));
        insert.exec();
        // At about 66 KB a mail, 5000 rows are some 330 MB per transaction. BEGIN follows at once
        // because the COMMIT after the loop needs an open transaction, even an empty one.
        if ((i + 1) % 5000 == 0) {
            c->exec("COMMIT");
            c->exec("BEGIN");
            std::fprintf(stderr, "\rgenerating %d/%d (%.0f/s)", i + 1, count, (i + 1) / (clock.elapsed() / 1000.0));
        }
    }
    c->exec("COMMIT");
    // Folds the write-ahead log into the main file, the only one that warm() reads and whose size
    // is reported.
    c->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    std::fprintf(stderr, "\n");
    QFile done(path + QStringLiteral(".done"));
    done.open(QIODevice::WriteOnly);
    return path;
}

// Range as a percentage of the median: 90, 100 and 110 give 20. For an empty vector both iterators
// are end(), and the test keeps them from being dereferenced.
double spread(const std::vector<double> &v)
{
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return v.empty() ? 0 : (*hi - *lo) / bench::median(v) * 100;
}

// One export with memory readings: VmHWM from the kernel, anonymous and
// file-backed resident memory sampled every 2 ms.
int once(const QStringList &args)
{
    // Indexes 0 and 1 hold the program name and the word once, so the real arguments start at 2.
    const QString archive = args.value(2);
    const qint64 folder = args.value(3).toLongLong();
    const QString out = args.value(4);
    auto db = std::make_shared<AppDatabase>(archive);
    ExportService service(db);
    // Baseline with the database and service already constructed; benchRun subtracts it to get
    // what the export itself adds.
    const long idleRss = bench::statusKb("VmRSS"), idleAnon = bench::statusKb("RssAnon");
    std::atomic<bool> stop{false};
    // VmHWM gives one peak for everything, so the split into anonymous and file-backed memory has
    // to be sampled, and a spike shorter than the interval can be missed. Only the sampler thread
    // writes these two, so a separate load and store lose no update.
    std::atomic<long> peakAnon{0}, peakFile{0};
    std::thread sampler([&] {
        while (!stop) {
            peakAnon = std::max(peakAnon.load(), bench::statusKb("RssAnon"));
            peakFile = std::max(peakFile.load(), bench::statusKb("RssFile"));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    int calls = 0;
    QElapsedTimer clock;
    clock.start();
    // The progress callback does nothing but count, which keeps its own cost out of the export
    // time.
    const ExportResult result = awaitTask(
        service.exportFolder(folder, QStringLiteral("bench"), ExportFormat::mbox, [&](int, int) { ++calls; }, out),
        3600 * 1000);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    // The time is already taken, so waiting for the sampler does not lengthen it. The join must
    // come before the peaks are read, and a std::thread destroyed while still joinable would end
    // the program.
    stop = true;
    sampler.join();
    // Python's mbox.flush() fsyncs; timed apart so both sides can be compared with and without it.
    clock.restart();
    // fsync works on the file, not on the descriptor that wrote it, so reopening it for reading is
    // enough. It stays open because its size is printed below.
    QFile file(result.path);
    if (file.open(QIODevice::ReadOnly))
        ::fsync(file.handle());
    const double fsyncSeconds = double(clock.nsecsElapsed()) / 1e9;
    // Ten fields that benchRun reads by position: count, export seconds, fsync seconds, idle RSS,
    // VmHWM, idle anonymous, peak anonymous, peak file-backed, output bytes, progress calls.
    // Memory is in KB. A new field belongs at the end, or the indexes there shift.
    std::printf("%d %.3f %.3f %ld %ld %ld %ld %ld %lld %d\n", result.count, seconds, fsyncSeconds, idleRss,
                bench::statusKb("VmHWM"), idleAnon, peakAnon.load(), peakFile.load(), qlonglong(file.size()), calls);
    return 0;
}

// First column of the first row, or -1 when there is none. The read-only connection closes on
// return, so it is not open during an export.
qint64 scalar(const QString &archive, const char *sql)
{
    SQLite::Database db(archive.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement s(db, sql);
    return s.executeStep() ? s.getColumn(0).getInt64() : -1;
}

// Reads the archive once so that every round finds it in the page cache.
void warm(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // Eight MiB, left uninitialized because each read overwrites it. The loop ends on 0 at the end
    // of the file and on -1 after an error.
    QByteArray chunk(8 << 20, Qt::Uninitialized);
    while (f.read(chunk.data(), chunk.size()) > 0) {
    }
}

// Runs a program and splits the last line of its output at the spaces, so earlier lines do no
// harm. Its error output passes straight through to the terminal. A program that prints nothing
// yields one empty field, and numbers missing from the list read as 0.
QList<QByteArray> runFields(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, arguments);
    // One hour in milliseconds; the default of 30 seconds would be too short for a big folder.
    p.waitForFinished(3600 * 1000);
    return p.readAllStandardOutput().trimmed().split('\n').last().split(' ');
}

// Alternates one export with two Python runs in each round, so that slow drifts of the machine
// touch all sides alike, and compares the medians at the end.
int benchRun(int count, int rounds)
{
    const QString archive = generatedArchive(count);
    const qint64 folder = scalar(archive, "SELECT id FROM folders LIMIT 1");
    // length() counts characters, not bytes, so this only picks the mail. Its real size is
    // measured below from the mbox entry built for it.
    const qint64 largestId =
        scalar(archive, "SELECT id FROM emails ORDER BY length(body_text) + length(body_html) DESC LIMIT 1");
    qint64 largest = 0;
    {
        AppDatabase db(archive);
        // The block closes this database before the exporting process opens the same archive.
        largest = ExportService::mboxEntryBytes(awaitTask(db.getEmail(largestId))).size();
        awaitTask(db.close());
    }
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // KORVANE_BENCH_DIR is a macro here, joined to the file name at compile time, and not the
    // environment variable of the same name that the other settings come from.
    const QString script = QStringLiteral(KORVANE_BENCH_DIR "/mbox_write.py");
    const QString out = outDir();
    // Python's generator needs minutes per 10,000 mails of this size; its rate
    // does not depend on the count, so it writes the first mails only.
    const int requested = qEnvironmentVariableIntValue("KORVANE_BENCH_MESSAGES");
    // An unset, zero or unreadable variable reads as 0 and gives 10,000. The folder size caps it:
    // a count of 5000 writes 5000.
    const int messageLimit = std::min(count, requested > 0 ? requested : 10000);
    const bool discard = qEnvironmentVariableIntValue("KORVANE_BENCH_DISCARD") == 1;
    // Each side starts with no dirty pages of the one before, and with its file linked to /dev/null
    // when the file system is left out.
    const auto prepare = [discard](const QString &file) {
        // The old file has to go first, since QFile::link does not replace an existing one.
        QFile::remove(file);
        ::sync();
        if (discard)
            QFile::link(QStringLiteral("/dev/null"), file);
    };
    std::printf("folder of %d mails, archive %.2f GB, largest entry %.1f KB, output %s\n", count,
                double(QFileInfo(archive).size()) / 1e9, double(largest) / 1024,
                discard ? "discarded (/dev/null)" : qPrintable(out));
    warm(archive);

    // One entry per round in each. Those ending in Synced hold rates with the time for fsync
    // added.
    std::vector<double> ours, oursSynced, pyBytes, pyBytesSynced, pyMessage, pyMessageSynced, memory, anon;
    for (int round = 1; round <= rounds; ++round) {
        prepare(out + QStringLiteral("/bench.mbox"));
        // The export runs in a process of its own because VmHWM never falls during the life of a
        // process; here, earlier work and rounds would hide the peak of this one.
        const auto f = runFields(QCoreApplication::applicationFilePath(),
                                 {QStringLiteral("once"), archive, QString::number(folder), out});
        QFile::remove(out + QStringLiteral("/bench.mbox"));
        const double secs = f.value(1).toDouble(), sync = f.value(2).toDouble();
        const double mb = f.value(8).toDouble() / 1e6;
        // 100,000 mails in 40 s with 10 s of fsync give 2500 mails/s here and 2000 in the next
        // line.
        ours.push_back(count / secs);
        oursSynced.push_back(count / (secs + sync));
        // Peak minus idle, from KB to MB.
        memory.push_back((f.value(4).toDouble() - f.value(3).toDouble()) / 1024);
        anon.push_back((f.value(6).toDouble() - f.value(5).toDouble()) / 1024);
        std::printf("round %d: export %.2f s (%.0f mails/s, %.0f MB), +fsync %.2f s; VmHWM %.1f MB above idle "
                    "(anonymous peak +%.1f MB, file-backed peak %.1f MB); %s progress calls\n",
                    round, secs, count / secs, mb, sync, memory.back(), anon.back(),
                    f.value(7).toDouble() / 1024, f.value(9).constData());
        std::fflush(stdout);

        const QString pyOut = out + QStringLiteral("/python.mbox");
        for (const char *mode : {"bytes", "message"}) {
            // Comparing through string_view looks at the text; two plain char pointers would be
            // compared by address.
            const bool bytes = mode == std::string_view("bytes");
            prepare(pyOut);
            // Only the message mode is cut to messageLimit; the bytes mode writes the whole
            // folder, as the export does.
            const auto p = runFields(python, {script, archive, QString::number(folder), pyOut, QLatin1String(mode),
                                              QString::number(bytes ? count : messageLimit)});
            QFile::remove(pyOut);
            // The script's fields are mails written, seconds for adding, seconds for flush and
            // fsync, then output bytes and the total seconds with reading and building. Rates use
            // the script's own mail count, so the shorter message run stays comparable.
            const double n = p.value(0).toDouble(), add = p.value(1).toDouble(), flush = p.value(2).toDouble();
            (bytes ? pyBytes : pyMessage).push_back(n / add);
            (bytes ? pyBytesSynced : pyMessageSynced).push_back(n / (add + flush));
            std::printf("round %d: python %-7s %.0f mails: add %.2f s (%.0f mails/s), flush+fsync %.2f s, %.0f MB; "
                        "%.2f s with reading and building (%.0f mails/s)\n",
                        round, mode, n, add, n / add, flush, p.value(3).toDouble() / 1e6, p.value(4).toDouble(),
                        n / p.value(4).toDouble());
            std::fflush(stdout);
        }
    }
    std::printf("medians of %d rounds (spread max-min in %% of the median):\n", rounds);
    std::printf("  export            %6.0f mails/s (%.0f%%), with fsync %6.0f mails/s (%.0f%%)\n", bench::median(ours),
                spread(ours), bench::median(oursSynced), spread(oursSynced));
    // The two factors after the arrow divide the export's median by Python's, first without and
    // then with fsync; above 1 the export is faster.
    std::printf("  python bytes      %6.0f mails/s (%.0f%%), with fsync %6.0f mails/s (%.0f%%)  -> export %.2fx / %.2fx\n",
                bench::median(pyBytes), spread(pyBytes), bench::median(pyBytesSynced), spread(pyBytesSynced),
                bench::median(ours) / bench::median(pyBytes), bench::median(oursSynced) / bench::median(pyBytesSynced));
    std::printf("  python message    %6.0f mails/s (%.0f%%), with fsync %6.0f mails/s (%.0f%%)  -> export %.2fx / %.2fx"
                "  (first %d mails)\n",
                bench::median(pyMessage), spread(pyMessage), bench::median(pyMessageSynced), spread(pyMessageSynced),
                bench::median(ours) / bench::median(pyMessage), bench::median(oursSynced) / bench::median(pyMessageSynced), messageLimit);
    // The budget is only printed beside the figures. Nothing compares them, and the exit code is 0
    // either way.
    std::printf("  memory: VmHWM %.1f MB above idle, anonymous +%.1f MB; budget 100 MB + 2 x %.1f KB\n", bench::median(memory),
                bench::median(anon), double(largest) / 1024);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1, QStringLiteral("run"));
    // Handled before the count is parsed, because in this mode argument 2 is the archive path.
    if (mode == u"once")
        return once(args);
    // A count that is not a number becomes 0.
    const int count = args.value(2, QStringLiteral("100000")).toInt();
    if (mode == u"generate") {
        std::printf("%s\n", qPrintable(generatedArchive(count)));
        return 0;
    }
    if (mode == u"run")
        return benchRun(count, args.value(3, QStringLiteral("3")).toInt());
    std::fprintf(stderr, "usage: bench_export run [count] [rounds] | generate [count]\n");
    return 2;
}
