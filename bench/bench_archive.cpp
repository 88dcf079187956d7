// Archiving benchmark: a seeded Dovecot folder of 10,000 messages over
// loopback TLS, archived into a fresh archive by SyncService, beside mbsync
// pulling the same folder into a Maildir. With rtt_ms both go through a relay
// that delays each direction by half of it. Usage:
//   bench_archive run [rounds] [rtt_ms]     wall time, messages/s, MB/s, memory (one fresh archive per round)
//   bench_archive rerun [rounds] [rtt_ms]   a second run over a folder archived (and synced) completely
//   bench_archive kill [rtt_ms]             SIGKILL the archiving halfway, run it again, check the archive
//   bench_archive trash [rounds] [rtt_ms]   10,000 messages to the trash, with and without MOVE, beside the
//                                           fewest commands imaplib can send (the floor)
//   bench_archive indexing [rounds] [pdf] [backlog]   into an archive with a backlog of waiting PDFs, alone
//                                           and while the attachment indexer reads them (it waits while a
//                                           run holds the connection, as the application sets it up)
//   bench_archive child <dir> <port> <ca>   (internal: one archiving run, progress on stdout)
#include "attachment_backlog.h"
#include "bench_support.h"
#include "common/dovecot_server.h"
#include "delay_proxy.h"
#include "synthetic_mail.h"

#include "async/await_task.h"
#include "database/app_database.h"
#include "extract/attachment_indexer.h"
#include "mail/imap/imap_client.h"
#include "mail/mail_service.h"
#include "mail/sync_service.h"
#include "storage/attachment_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

using namespace korvane;
using namespace korvane::test;

namespace {

// archiveInto samples memory at 1,000 and 9,000 processed messages and benchKill strikes at half
// of this number, so a much smaller folder would leave those samples at zero.
constexpr int kMessages = 10000;
// Later than every seeded message: the last one is dated 1514764800 + 10000 * 60, in January 2018,
// so a search before this date finds the whole folder.
const QDateTime kBefore(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);


// The running server together with the total size of what was put into it, from which MB and MB/s
// are worked out. It has to outlive every client and relay, which use its ports and its
// certificate files.
struct Seeded {
    DovecotServer server;
    qint64 bytes = 0;
};

// Fills the folder first and starts the server afterwards. On failure the reason is already
// printed, so callers just return 1.
bool seed(Seeded &s)
{
    s.server.addUser(QStringLiteral("bench"), QStringLiteral("pw"));
    bench::MailGenerator words;
    for (int i = 1; i <= kMessages; ++i) {
        const QByteArray m = bench::mixedMessage(words, i);
        s.bytes += m.size();
        // Messages are one minute apart, so message 1 is at 1514764860 and the order of dates
        // follows the order of insertion.
        s.server.addMessage(QStringLiteral("bench"), QStringLiteral("INBOX"), m, 1514764800 + i * 60);
    }
    QString error;
    if (!s.server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

// The figures of one run. In a child process they cross to the parent as one line of text written
// by child(), while archiveWhileIndexing uses them directly. All memory values are in kB.
struct ArchiveRun {
    double seconds = 0;    // archiveMessages only
    double searchMs = 0;   // connect, folders, search
    // From before connecting until after the logout, which makes it the figure to set against the
    // wall time of mbsync.
    double wholeSeconds = 0;
    int archived = 0;
    long idleKb = 0;
    // The high-water mark of the whole process, so it describes a single run only when that run
    // has a process to itself.
    long peakKb = 0;
    long rssAt1000 = 0;
    long rssAt9000 = 0;
    // Anonymous memory apart: the archive's mapped pages count in RSS but
    // are the system's to take back.
    long idleAnonKb = 0;
    // The highest of the samples taken at every 50th message, beginning with the idle value; a
    // short spike between two samples does not show.
    long peakAnonKb = 0;
};

// What runs beside an archiving run: started before its clock, stopped after it.
struct Alongside {
    // Receives the run's own database and service, so that the work beside it shares them. Either
    // function may be left empty, and archiveInto then skips it.
    std::function<void(const std::shared_ptr<AppDatabase> &, const std::shared_ptr<SyncService> &)> start;
    std::function<void()> stop;
};

// One archiving run into dir through the real services; progress lines on stdout when asked.
ArchiveRun archiveInto(const QString &dir, quint16 port, const QList<QSslCertificate> &ca, bool printProgress,
                       const Alongside &alongside = {})
{
    ArchiveRun run;
    QDir().mkpath(dir);
    // A directory used before is taken up again under the same file name, which is how a rerun,
    // the second half of the kill test and a prepared backlog reach their existing archive.
    auto db = std::make_shared<AppDatabase>(dir + QStringLiteral("/korvane.sqlite"));
    MailServiceOptions options;
    options.caCertificates = ca;
    auto mail = std::make_shared<MailService>(options);
    const auto sync = std::make_shared<SyncService>(db, mail, std::make_shared<AttachmentStorageService>(dir));

    Account account = bench::benchAccount(port);
    account.id = bench::ensureAccount(*db, account);
    // Called before the idle figures and the clocks, so neither the time nor the memory of setting
    // up the companion work is charged to the run.
    if (alongside.start)
        alongside.start(db, sync);
    run.idleKb = bench::statusKb("VmRSS");
    run.idleAnonKb = run.peakAnonKb = bench::statusKb("RssAnon");

    // `whole` runs through to the logout, while `clock` is restarted later to time the archiving
    // by itself.
    QElapsedTimer whole;
    whole.start();
    QElapsedTimer clock;
    clock.start();
    const auto [inbox, folderId] = bench::connectToInbox(*sync, *db, account);
    const double connectedMs = double(clock.nsecsElapsed()) / 1e6;
    // As the archiving dialog asks: envelopes only for what is not archived whole.
    const SearchBeforeResult found = awaitTask(sync->fetchMessagesBeforeDate(inbox, kBefore, folderId));
    if (qEnvironmentVariableIsSet("KORVANE_BENCH_MEMORY"))
        std::fprintf(stderr, "connected and folders listed at %.0f ms, searched and envelopes fetched at %.0f ms\n",
                     connectedMs, double(clock.nsecsElapsed()) / 1e6);
    run.searchMs = double(clock.nsecsElapsed()) / 1e6;

    // Connected before archiving begins, so that no early count is missed. The lambda writes into
    // the local `run` by reference and therefore depends on this function still being active.
    QObject::connect(sync.get(), &SyncService::progressUpdates, sync.get(), [&](const SyncProgress &p) {
        if (printProgress) {
            // benchKill reads these counts through a pipe, where stdout is buffered in blocks;
            // without the flush it would learn of the progress far too late to kill at the halfway
            // point.
            std::printf("%d\n", p.processed);
            std::fflush(stdout);
        }
        // Reading /proc costs the run's own thread; every 50 messages is close enough for the peak.
        if (p.processed % 50 != 0)
            return;
        const long rss = bench::statusKb("VmRSS");
        run.peakAnonKb = std::max(run.peakAnonKb, bench::statusKb("RssAnon"));
        // An exact comparison: the sample is taken only if a progress update carries this very
        // number, which also has to be a multiple of 50 to get past the check above.
        if (p.processed == 1000)
            run.rssAt1000 = rss;
        if (p.processed == 9000)
            run.rssAt9000 = rss;
        if (qEnvironmentVariableIsSet("KORVANE_BENCH_MEMORY") && p.processed % 1000 == 0)
            std::fprintf(stderr, "at %d: RSS %ld kB, anonymous %ld kB, SQLite %lld kB\n", p.processed, rss,
                         bench::statusKb("RssAnon"), qlonglong(sqlite3_memory_used() / 1024));
    });
    // Connecting, listing and searching are already recorded in searchMs, so the clock starts
    // again from zero here.
    clock.restart();
    const ArchiveResult result =
        awaitTask(sync->archiveMessages(found.messages, account, inbox, folderId, 1000), 3600 * 1000);
    // Still inside the timed part, so `seconds` covers archiveMessages and the step that makes its
    // result durable.
    awaitTask(sync->makeDurable());
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    // mbsync's run ends with its LOGOUT too.
    awaitTask(mail->logout());
    run.wholeSeconds = double(whole.nsecsElapsed()) / 1e9;
    // The clock has been read by now, so stopping the companion costs the run nothing. It must
    // still come before the database is closed, because the companion works on the same one.
    if (alongside.stop)
        alongside.stop();
    run.archived = result.archived;
    // The kernel keeps this maximum itself, so unlike the anonymous peak it does not depend on the
    // sampling above.
    run.peakKb = bench::statusKb("VmHWM");
    awaitTask(db->close());
    return run;
}

// CPU time (user + system) of the child processes waited for so far.
double childrenCpuSeconds()
{
    // Only children that have ended and been waited for are included, so a caller takes one
    // reading before starting a process and another after waitForFinished, and subtracts.
    struct rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Seconds and microseconds are summed separately: 3 s + 250000 µs of user time and 1 s +
    // 500000 µs of system time give 4 + 0.75 = 4.75.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The port the clients are given: Dovecot's own, or a delaying relay's in front of it.
struct Route {
    // Null when the clients connect directly; downMb then gives 0 and report prints nothing.
    std::unique_ptr<bench::DelayProxy> proxy;
    quint16 port = 0;

    bool open(const Seeded &s, int rttMs)
    {
        port = s.server.ports().imaps;
        // Negative means no relay at all. Zero still puts a relay in between, only without added
        // delay, which shows what the relay itself costs.
        if (rttMs < 0) {
            std::printf("clients connect to Dovecot directly\n");
            return true;
        }
        // The relay is given Dovecot's port to forward to, and from here on `port` is the relay's
        // own listening port. A port of 0 means that it could not listen.
        proxy = std::make_unique<bench::DelayProxy>(port, std::chrono::milliseconds(rttMs));
        port = proxy->port();
        if (port == 0) {
            std::fprintf(stderr, "cannot start the relay\n");
            return false;
        }
        std::printf("clients connect through a relay with a round trip of %d ms\n", rttMs);
        return true;
    }
    // A running total since the relay was opened; the share of one client is the difference
    // between two readings.
    double downMb() const { return proxy ? double(proxy->bytesDown()) / 1e6 : 0; }
    void report() const
    {
        if (proxy)
            std::printf("relay: %.0f MB down, %.1f MB up, CPU %.1f s\n", downMb(), double(proxy->bytesUp()) / 1e6,
                        proxy->cpuSeconds());
    }
};

// One archiving run in a process of its own, so that memory figures start clean; the fields of its result line.
QList<QByteArray> runChild(const Seeded &s, const QString &archive, quint16 port)
{
    QProcess child;
    // Errors and the CPU line of the child go straight to the terminal, which leaves stdout to the
    // result line.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The order has to match the positions child() reads: directory at 2, port at 3, CA file at 4
    // and "quiet" at 5, counted with the program at 0.
    QStringList command{QCoreApplication::applicationFilePath(),
                        QStringLiteral("child"),
                        archive,
                        QString::number(port),
                        s.server.root() + QStringLiteral("/tls/ca.pem"),
                        QStringLiteral("quiet")};
    // KORVANE_BENCH_WRAP="perf record -g -o /tmp/perf.data" profiles the archiving process.
    command = qEnvironmentVariable("KORVANE_BENCH_WRAP").split(QLatin1Char(' '), Qt::SkipEmptyParts) + command;
    // start takes the list by reference and reads it only after both arguments are evaluated, so
    // the program name has been removed from it by then. With a wrapper set, the wrapper's first
    // word is the program and the benchmark's path becomes one of its arguments.
    child.start(command.takeFirst(), command);
    child.waitForFinished(3600 * 1000);
    // The result is the last line of output. Without any output this is a list with one empty
    // field, and callers read fields with value(), which turns a missing one into 0.
    return child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
}

// Takes kB as text and gives whole MB of 1024 kB as text, so "51200" becomes "50". Message sizes
// elsewhere are divided by 1e6 instead.
QByteArray mb(const QByteArray &kb)
{
    return QByteArray::number(kb.toDouble() / 1024, 'f', 0);
}

// Writes a configuration into `dir`, runs mbsync on it and returns the wall time. "SyncState *"
// keeps the synchronization state inside the Maildir, so calling this again with the same `dir` is
// an incremental run, while a new `dir` gives a complete one. A failure is reported on stderr and
// the time is returned all the same.
double runMbsync(const Seeded &s, const QString &dir, quint16 port)
{
    const QString ca = s.server.root() + QStringLiteral("/tls/ca.pem");
    QDir().mkpath(dir + QStringLiteral("/mail"));
    QFile config(dir + QStringLiteral("/mbsyncrc"));
    config.open(QIODevice::WriteOnly);
    // "localhost": mbsync matches the certificate's DNS names, not its addresses; it resolves to 127.0.0.1 alone here.
    config.write(QStringLiteral("IMAPAccount bench\nHost localhost\nPort %1\nUser bench\nPass pw\nSSLType IMAPS\n"
                                "CertificateFile %2\nAuthMechs LOGIN\n\n"
                                "IMAPStore remote\nAccount bench\n\n"
                                "MaildirStore local\nPath %3/mail/\nInbox %3/mail/INBOX\n\n"
                                "Channel bench\nFar :remote:\nNear :local:\nPatterns INBOX\nCreate Near\nSync Pull\n"
                                "SyncState *\n")
                     .arg(port)
                     .arg(ca, dir)
                     .toUtf8());
    // Closing writes out what QFile has buffered; mbsync is about to read the file from another
    // process.
    config.close();
    QElapsedTimer clock;
    // This clock includes starting the process, whereas the time of an archiving run is taken
    // inside its already running child.
    clock.start();
    QProcess mbsync;
    mbsync.start(QStringLiteral("mbsync"), {QStringLiteral("-q"), QStringLiteral("-c"), config.fileName(), QStringLiteral("bench")});
    mbsync.waitForFinished(3600 * 1000);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (mbsync.exitStatus() != QProcess::NormalExit || mbsync.exitCode() != 0)
        std::fprintf(stderr, "mbsync failed: %s\n", mbsync.readAllStandardError().constData());
    return seconds;
}

// Each round gives both clients an empty target and the same server folder, one after the other,
// and compares their whole runs. The child's fields are used by position: 0 archived, 1 archiving
// seconds, 2 search ms, 3 idle, 4 peak, 5 and 6 the two samples, 7 whole run, 8 and 9 idle and
// peak anonymous memory.
int benchRun(int rounds, int rttMs)
{
    Seeded s;
    Route route;
    // The order matters: open() asks the server for its port, which is known only once seed has
    // started it.
    if (!seed(s) || !route.open(s, rttMs))
        return 1;
    // This local hides the function of the same name, which is why the output below calls ::mb for
    // the memory fields.
    const double mb = double(s.bytes) / 1e6;
    std::printf("folder: %d messages, %.0f MB\n", kMessages, mb);
    std::vector<double> ours, theirs, ourCpu, theirCpu;
    for (int round = 0; round < rounds; ++round) {
        // Created inside the loop, so the data of a round is deleted before the next one begins.
        QTemporaryDir dir;
        // Neither client may pay for the other's (or the last round's) dirty pages.
        ::sync();
        const double cpuBefore = childrenCpuSeconds();
        const QList<QByteArray> fields = runChild(s, dir.filePath(QStringLiteral("archive")), route.port);
        const double cpuBetween = childrenCpuSeconds();
        const double seconds = fields.value(1).toDouble();
        const double whole = fields.value(7).toDouble();
        ours.push_back(whole);
        ::sync();
        // A new baseline rather than cpuBetween, so that only the mbsync process falls between the
        // two readings.
        const double cpuBeforeMbsync = childrenCpuSeconds();
        const double mbsync = runMbsync(s, dir.filePath(QStringLiteral("maildir")), route.port);
        theirs.push_back(mbsync);
        ourCpu.push_back(cpuBetween - cpuBefore);
        theirCpu.push_back(childrenCpuSeconds() - cpuBeforeMbsync);
        // Rates are relative to the archiving time alone: 10,000 messages in 20 s print as 500
        // msg/s, even if the whole run took 22 s. The ratio at the end uses whole runs, and below
        // 1 means that the archive was faster than mbsync.
        std::printf("round %d: archived %s in %.2f s (%.0f msg/s, %.1f MB/s; search %s ms; whole run %.2f s, CPU %.1f s) | "
                    "mbsync %.2f s, CPU %.1f s | whole run against whole run %.2f | memory: idle %s MB, peak +%.0f MB, "
                    "at 1,000 %s MB, at 9,000 %s MB, anonymous peak +%.0f MB\n",
                    round + 1, fields.value(0).constData(), seconds, kMessages / seconds, mb / seconds,
                    fields.value(2).constData(), whole, ourCpu.back(), mbsync, theirCpu.back(), whole / mbsync,
                    ::mb(fields.value(3)).constData(),
                    (fields.value(4).toDouble() - fields.value(3).toDouble()) / 1024, ::mb(fields.value(5)).constData(),
                    ::mb(fields.value(6)).constData(), (fields.value(9).toDouble() - fields.value(8).toDouble()) / 1024);
        std::fflush(stdout);
    }
    // These ratios divide one median by the other, so they need not equal the ratio of any single
    // round.
    std::printf("median whole run: ours %.2f s, mbsync %.2f s, ratio %.2f; CPU ours %.1f s, mbsync %.1f s, ratio %.2f\n",
                bench::median(ours), bench::median(theirs), bench::median(ours) / bench::median(theirs),
                bench::median(ourCpu), bench::median(theirCpu), bench::median(ourCpu) / bench::median(theirCpu));
    route.report();
    return 0;
}

// Keeps one archive and one Maildir for all rounds, so after the first filling each round measures
// what a client spends on finding out that there is nothing new.
int benchRerun(int rounds, int rttMs)
{
    Seeded s;
    if (!seed(s))
        return 1;
    std::printf("folder: %d messages, %.0f MB\n", kMessages, double(s.bytes) / 1e6);
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("archive"));
    const QString maildir = dir.filePath(QStringLiteral("maildir"));
    // The first runs only fill the archive and the Maildir, so they go to the server directly.
    const QList<QByteArray> first = runChild(s, archive, s.server.ports().imaps);
    const double firstMbsync = runMbsync(s, maildir, s.server.ports().imaps);
    std::printf("first runs (direct, untimed here): ours archived %s in %s s, mbsync %.2f s\n",
                first.value(0).constData(), first.value(7).constData(), firstMbsync);
    // Opened only after the filling runs, so the relay's final report covers the repeated runs
    // alone.
    Route route;
    if (!route.open(s, rttMs))
        return 1;
    std::vector<double> ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        // Three readings of one counter separate the clients: with 10, 12 and 12.5 MB before,
        // between and after, ours received 2 MB and mbsync 0.5 MB.
        const double before = route.downMb();
        const QList<QByteArray> fields = runChild(s, archive, route.port);
        const double between = route.downMb();
        const double mbsync = runMbsync(s, maildir, route.port);
        const double whole = fields.value(7).toDouble();
        ours.push_back(whole);
        theirs.push_back(mbsync);
        const QByteArray down =
            route.proxy ? QByteArray::number(between - before, 'f', 0) + " MB down; " : QByteArray();
        const QByteArray mbsyncDown =
            route.proxy ? " (" + QByteArray::number(route.downMb() - between, 'f', 1) + " MB down)" : QByteArray();
        std::printf("round %d: ours %.2f s (%sconnect, folders and search %s ms, archiveMessages %s s for %s messages; "
                    "peak +%.0f MB) | mbsync %.2f s%s | ratio %.2f\n",
                    round + 1, whole, down.constData(), fields.value(2).constData(), fields.value(1).constData(),
                    fields.value(0).constData(), (fields.value(4).toDouble() - fields.value(3).toDouble()) / 1024,
                    mbsync, mbsyncDown.constData(), whole / mbsync);
        std::fflush(stdout);
    }
    std::printf("median: ours %.2f s, mbsync %.2f s, ratio %.2f\n", bench::median(ours), bench::median(theirs),
                bench::median(ours) / bench::median(theirs));
    route.report();
    return 0;
}

// Whole-message fetches in the sessions recorded since `before` was listed.
int bodyFetches(const QString &rawlog, const QStringList &before)
{
    int count = 0;
    // Dovecot's rawlog writes what the client sent into the .in file of each session, so the
    // commands can be counted there without help from the client.
    for (const QString &name : QDir(rawlog).entryList({QStringLiteral("*.in")}, QDir::Files)) {
        QFile f(rawlog + QLatin1Char('/') + name);
        // Sessions that were there before belong to the earlier run and would inflate the count.
        if (before.contains(name) || !f.open(QIODevice::ReadOnly))
            continue;
        // One command asks for many messages: "UID FETCH 3:7,9 (... BODY.PEEK[])".
        for (const QByteArray &line : f.readAll().split('\n')) {
            // Commands that fetch only envelopes or flags lack BODY.PEEK[] and are passed over.
            const qsizetype fetch = line.indexOf("FETCH ");
            if (fetch < 0 || !line.contains("BODY.PEEK[]"))
                continue;
            // Skips the six characters of "FETCH ", takes the set up to the next space and splits
            // it at the commas.
            for (const QByteArray &range : line.mid(fetch + 6).split(' ').value(0).split(',')) {
                const QList<QByteArray> ends = range.split(':');
                // In "3:7,9" the range 3:7 adds 7 - 3 + 1 = 5, and 9, being its own first and last
                // element, adds 1, so the command counts as 6. This is the number of UIDs asked
                // for, not of messages that arrived.
                count += int(ends.value(ends.size() - 1).toLongLong() - ends.value(0).toLongLong()) + 1;
            }
        }
    }
    return count;
}

// For queries with a single number as their result; -1 stands for no row at all, which a COUNT
// never produces.
qint64 scalar(SQLite::Database &db, const char *sql)
{
    SQLite::Statement s(db, sql);
    return s.executeStep() ? s.getColumn(0).getInt64() : -1;
}

// Starts a child, kills it at half the folder and lets a second child continue in the same
// directory. The server's session logs then tell how many bodies were fetched again, and the
// database is opened directly to look for damage, duplicates and gaps.
int benchKill(int rttMs)
{
    Seeded s;
    Route route;
    if (!seed(s) || !route.open(s, rttMs))
        return 1;
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("archive"));
    // Without "quiet" at the end the child prints its progress, which the loop below needs; the
    // second run adds the word.
    const QStringList args{QStringLiteral("child"), archive, QString::number(route.port),
                           s.server.root() + QStringLiteral("/tls/ca.pem")};
    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(QCoreApplication::applicationFilePath(), args);
    int processed = 0;
    // Also ends when the child exits early or stays silent for ten minutes, so the count printed
    // afterwards can be lower than half.
    while (processed < kMessages / 2 && first.waitForReadyRead(600000)) {
        // Only complete lines are read, so a number cut in two by the pipe is not misread. The
        // final result line is not an integer, converts to 0 and is ignored by the maximum.
        while (first.canReadLine())
            processed = std::max(processed, first.readLine().trimmed().toInt());
    }
    ::kill(pid_t(first.processId()), SIGKILL);
    // SIGKILL leaves the process no chance to close its database. Waiting here ensures that it is
    // gone before the second run opens the same archive.
    first.waitForFinished();
    std::printf("killed at %d processed\n", processed);

    const QString rawlog = s.server.root() + QStringLiteral("/rawlog/bench");
    // Listed between the two runs, so that exactly the sessions opened from now on count as the
    // second run's.
    const QStringList sessionsBefore = QDir(rawlog).entryList({QStringLiteral("*.in")}, QDir::Files);
    const double downBefore = route.downMb();
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QCoreApplication::applicationFilePath(), args + QStringList{QStringLiteral("quiet")});
    second.waitForFinished(3600 * 1000);
    std::printf("second run: %s\n", second.readAllStandardOutput().trimmed().split('\n').last().constData());
    // Dovecot may still be writing the session's log when the client is gone.
    int fetched = -1;
    // Counts again every 100 ms until two counts in a row agree, for about five seconds at most.
    // Starting from -1 forces at least two counts.
    for (int i = 0; i < 50; ++i) {
        const int now = bodyFetches(rawlog, sessionsBefore);
        if (now == fetched)
            break;
        fetched = now;
        QThread::msleep(100);
    }
    const QByteArray relayed = route.proxy
        ? " (" + QByteArray::number(route.downMb() - downBefore, 'f', 0) + " MB through the relay)"
        : QByteArray();
    std::printf("second run downloaded %d messages%s\n", fetched, relayed.constData());

    // Opened for writing because the FTS check below is issued as an INSERT, although it adds no
    // row.
    SQLite::Database db((archive + QStringLiteral("/korvane.sqlite")).toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement integrity(db, "PRAGMA integrity_check");
    integrity.executeStep();
    std::printf("integrity_check: %s\n", integrity.getColumn(0).getText());
    try {
        // SQLite's full-text index takes this as a command to compare itself with its content, and
        // an inconsistency comes back as an error, hence the exception handler.
        db.exec("INSERT INTO email_fts(email_fts) VALUES('integrity-check')");
        std::printf("FTS integrity-check: ok\n");
    } catch (const std::exception &e) {
        std::printf("FTS integrity-check: %s\n", e.what());
    }
    // The duplicate figures count keys that occur more than once, not surplus rows: a UID stored
    // three times adds 1.
    std::printf("rows: %lld, duplicate keys: %lld, duplicate attachment rows: %lld, attachment rows: %lld, "
                "mails with attachments but no rows: %lld\n",
                qlonglong(scalar(db, "SELECT COUNT(*) FROM emails")),
                qlonglong(scalar(db, "SELECT COUNT(*) FROM (SELECT 1 FROM emails GROUP BY account_id, folder_id, uid "
                                     "HAVING COUNT(*) > 1)")),
                qlonglong(scalar(db, "SELECT COUNT(*) FROM (SELECT 1 FROM attachments GROUP BY email_id, filename, size "
                                     "HAVING COUNT(*) > 1)")),
                qlonglong(scalar(db, "SELECT COUNT(*) FROM attachments")),
                qlonglong(scalar(db, "SELECT COUNT(*) FROM emails e WHERE has_attachments = 1 AND NOT EXISTS "
                                     "(SELECT 1 FROM attachments a WHERE a.email_id = e.id)")));
    qlonglong files = 0;
    // The database checks say nothing about files, so those are counted on disk, to be read beside
    // the number of attachment rows.
    QDirIterator it(archive + QStringLiteral("/attachments"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++files;
    }
    std::printf("attachment files on disk: %lld\n", files);
    return 0;
}

// The trash benchmark's folder: small messages, moved back to INBOX after each timed move.
constexpr int kTrashMessages = 10000;

// Connects past the relay, so that preparing a round is neither delayed nor part of what the relay
// carries. The client comes back logged in with no mailbox selected; the caller selects one and
// logs out.
std::unique_ptr<imap::ImapClient> directClient(const Seeded &s, const QByteArray &user)
{
    imap::ClientOptions options;
    options.caCertificates = s.server.caCertificates();
    auto client = std::make_unique<imap::ImapClient>(options);
    awaitTask(client->connectToServer(QStringLiteral("127.0.0.1"), s.server.ports().imaps, true));
    awaitTask(client->login(QString::fromLatin1(user), QStringLiteral("pw")));
    return client;
}

// Everything in Trash goes back to INBOX (outside the clock), so each round moves the same messages.
int restoreInbox(const Seeded &s, const QByteArray &user)
{
    const auto client = directClient(s, user);
    awaitTask(client->select("Trash"));
    // 1:* covers everything in the selected mailbox, so Trash has to be selected first, and the
    // command is sent only if the search found something there.
    if (!awaitTask(client->search("ALL", true)).isEmpty())
        awaitTask(client->execute({{"UID MOVE 1:* INBOX"}}, {std::chrono::minutes(5), std::chrono::seconds(10)}));
    awaitTask(client->select("INBOX"));
    // Removes messages that are still in INBOX but marked as deleted, as a move made of COPY and
    // STORE can leave them; the search below would otherwise count them as well.
    awaitTask(client->execute({{"EXPUNGE"}}, {std::chrono::minutes(5), std::chrono::seconds(10)}));
    const int count = int(awaitTask(client->search("ALL", true)).size());
    awaitTask(client->logout());
    return count;
}

// The time goes with the number of messages moved, because the one-by-one sample is scaled by that
// number and a full round should show the whole folder.
struct TrashTimes {
    double seconds = 0;
    qsizetype moved = 0;
};

// Ours: MailService::moveToTrash of every UID in INBOX (the search outside
// the clock), or, with oneByOne, the first `limit` moved one awaited command
// after the other as the dialog did before.
TrashTimes ourTrash(const Seeded &s, quint16 port, bool oneByOne, int limit)
{
    MailServiceOptions options;
    options.caCertificates = s.server.caCertificates();
    MailService mail(options);
    Account account = bench::benchAccount(port);
    // The trash benchmark uses a mailbox user of its own, so the login name of the shared bench
    // account is replaced.
    account.email = QStringLiteral("trash");
    awaitTask(mail.connect(account, QStringLiteral("pw")));
    ServerFolder inbox;
    // Keeps the entry whose path is INBOX and lets every other folder leave the choice unchanged.
    for (const ServerFolder &f : awaitTask(mail.listMailboxes()))
        inbox = f.path == u"INBOX" ? f : inbox;
    const SearchBeforeResult found = awaitTask(mail.fetchMessagesBefore(inbox, kBefore));
    QList<quint64> uids = found.pagingState->ids;
    // A limit of 0 means the whole folder; 300 keeps the first 300 UIDs.
    if (limit > 0)
        uids = uids.mid(0, limit);
    TrashTimes t;
    QElapsedTimer clock;
    clock.start();
    // One by one, each move waits for the answer to the previous one, so its time grows with
    // messages times round trip. The other branch hands over the whole set in a single call and
    // takes the count from the service's answer.
    if (oneByOne) {
        for (const quint64 uid : std::as_const(uids)) {
            ParsedMessage m;
            m.uid = uid;
            awaitTask(mail.moveMessageToTrash(m));
            ++t.moved;
        }
    } else {
        // UIDs mean something only together with the mailbox's UIDVALIDITY, so the value seen by
        // the search goes along with them.
        const TrashMove moved = awaitTask(mail.moveToTrash(found.pagingState->folder.uidValidity, uids), 3600 * 1000);
        t.moved = moved.moved.size();
    }
    t.seconds = double(clock.nsecsElapsed()) / 1e9;
    awaitTask(mail.logout());
    return t;
}

TrashTimes imaplibTrash(const Seeded &s, quint16 port, bool move)
{
    QProcess python;
    // KORVANE_BENCH_DIR must be a string literal set by the build, since it is joined to the
    // script's name at compile time.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(KORVANE_BENCH_DIR "/imaplib_trash.py"), QStringLiteral("127.0.0.1"), QString::number(port),
                  s.server.root() + QStringLiteral("/tls/ca.pem"), QStringLiteral("trash"), QStringLiteral("pw"),
                  move ? QStringLiteral("move") : QStringLiteral("copy")});
    python.waitForFinished(3600 * 1000);
    const QList<QByteArray> fields = python.readAllStandardOutput().trimmed().split(' ');
    // The script answers with seconds, number moved and "ok". Without the third word its error
    // output is shown, and fields that are missing count as 0.
    if (fields.value(2) != "ok")
        std::fprintf(stderr, "imaplib: %s\n", python.readAllStandardError().constData());
    return {fields.value(0).toDouble(), fields.value(1).toLongLong()};
}

// Sets up its own folder instead of using seed, and runs everything twice, against the server with
// MOVE and the one without. Each variant first times a small one-by-one sample and then, round by
// round, the service and the imaplib script on the same full INBOX.
int benchTrash(int rounds, int rttMs)
{
    Seeded s;
    s.server.addUser(QStringLiteral("trash"), QStringLiteral("pw"));
    for (int i = 1; i <= kTrashMessages; ++i)
        s.server.addMessage(QStringLiteral("trash"), QStringLiteral("INBOX"),
                            "From: a@example.org\r\nTo: b@example.org\r\nSubject: trash " + QByteArray::number(i)
                                + "\r\nDate: Mon, 1 Jan 2018 10:00:00 +0000\r\nMessage-ID: <t" + QByteArray::number(i)
                                + "@example.org>\r\n\r\n" + QByteArray(1000, 'x') + "\r\n",
                            1514764800 + i);
    QString error;
    if (!s.server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Here a missing round trip becomes 0 instead of a direct connection, because the relay is
    // also what leads to the right server address.
    const int delay = std::max(0, rttMs);
    std::printf("%d messages to the trash through a relay with a round trip of %d ms\n", kTrashMessages, delay);
    // 127.0.0.3 is the server without MOVE (COPY, STORE, UID EXPUNGE with UIDPLUS).
    for (const auto &[name, address, move] :
         {std::tuple("MOVE", 0x7f000001u, true), std::tuple("no MOVE", 0x7f000003u, false)}) {
        bench::DelayProxy relay(s.server.ports().imaps, std::chrono::milliseconds(delay), address);
        // Moved one at a time, as before: a sample, scaled to the whole folder.
        const int sample = 300;
        restoreInbox(s, "trash");
        const TrashTimes before = ourTrash(s, relay.port(), true, sample);
        // Assumes that the time grows evenly with the number of messages: 300 moved in 15 s make
        // 15 / 300 * 10000 = 500 s for the folder.
        const double beforeWhole = before.seconds / double(before.moved) * kTrashMessages;
        std::vector<double> ours, floor;
        for (int round = 0; round < rounds; ++round) {
            restoreInbox(s, "trash");
            const TrashTimes o = ourTrash(s, relay.port(), false, 0);
            // The service has just emptied INBOX, so the messages must be put back before imaplib
            // can be timed on the same set.
            restoreInbox(s, "trash");
            const TrashTimes f = imaplibTrash(s, relay.port(), move);
            ours.push_back(o.seconds);
            floor.push_back(f.seconds);
            std::printf("%s round %d: ours %.2f s (%lld moved) | imaplib, whole set at once %.2f s (%lld) | ratio %.2f\n",
                        name, round + 1, o.seconds, qlonglong(o.moved), f.seconds, qlonglong(f.moved),
                        o.seconds / f.seconds);
            std::fflush(stdout);
        }
        std::printf("%s median: ours %.2f s, floor %.2f s, ratio %.2f; one at a time (before) %.1f s "
                    "(%lld moved in %.2f s, scaled to %d)\n",
                    name, bench::median(ours), bench::median(floor), bench::median(ours) / bench::median(floor),
                    beforeWhole, qlonglong(before.moved), before.seconds, kTrashMessages);
        std::fflush(stdout);
    }
    restoreInbox(s, "trash");
    return 0;
}

// Archiving into an archive with a backlog of waiting PDFs, alone and while
// an AttachmentIndexer reads them through korvane-extract (the helper beside
// the benchmark's build folder); the two alternate which goes first. The run
// holds the mail connection as the archiving dialog does, which is what the
// indexer waits for.
int archiveWhileIndexing(int rounds, const QString &pdf, int backlog)
{
    Seeded s;
    if (!seed(s))
        return 1;
    const QString helper = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/korvane-extract"));
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(s.server.root() + QStringLiteral("/tls/ca.pem"));
    std::printf("folder: %d messages, %.0f MB; backlog of %d × %s (%.0f KB)\n", kMessages, double(s.bytes) / 1e6,
                backlog, qPrintable(QFileInfo(pdf).fileName()), double(QFileInfo(pdf).size()) / 1e3);
    std::fflush(stdout);
    std::vector<double> alone, indexing;
    for (int round = 0; round < rounds; ++round) {
        // Even rounds start with the plain run and odd ones with the indexer, so that a drift over
        // time, such as warming caches, does not always favour the same side.
        for (const bool withIndexer : round % 2 == 0 ? std::vector<bool>{false, true} : std::vector<bool>{true, false}) {
            QTemporaryDir work(bench::benchDir() + QStringLiteral("/indexing-XXXXXX"));
            // Built anew for every run, because attachments the indexer has read once are no
            // longer waiting.
            const QString path = bench::archiveWithBacklog(work.path(), pdf, backlog);
            ::sync();
            // Created by `start` and released by `stop`, both of which archiveInto calls, so they
            // are kept out here where the two lambdas can reach them by reference.
            std::unique_ptr<AttachmentIndexer> indexer;
            std::unique_ptr<SyncService::Run> holding;
            qint64 readBefore = 0;
            qint64 readDuring = 0;
            Alongside alongside;
            alongside.start = [&](const std::shared_ptr<AppDatabase> &db, const std::shared_ptr<SyncService> &sync) {
                // Held in the runs without an indexer too, so that the indexer's work is the only
                // difference between the two cases.
                holding = sync->beginRun(QStringLiteral("bench"));
                indexer = std::make_unique<AttachmentIndexer>(db, std::make_shared<AttachmentTextExtractor>(helper));
                // Setting KORVANE_BENCH_NO_WAIT to a nonzero number leaves the busy check out, and
                // the indexer then competes with the archiving instead of waiting for it.
                if (qEnvironmentVariableIntValue("KORVANE_BENCH_NO_WAIT") == 0)
                    indexer->setBusyCheck([weak = std::weak_ptr<SyncService>(sync)] {
                        // The weak pointer keeps the indexer from prolonging the service's life;
                        // once the service is gone, the answer is "not busy".
                        const auto service = weak.lock();
                        return service && service->isRunning();
                    });
                if (withIndexer) {
                    indexer->start();
                    // Under way before the clock starts, as in an archive the indexer is busy with.
                    bench::pumpUntil([&] { return bench::backlogRead(path, backlog) > 0; }, 60000);
                }
                // What was read while warming up is subtracted later: 12 before and 40 at the end
                // are reported as 28.
                readBefore = bench::backlogRead(path, backlog);
            };
            alongside.stop = [&] {
                // Counted before the run is released, since the indexer is free to go on from that
                // moment and would raise the number. Only then is it stopped, and it is destroyed
                // after the stop has finished.
                readDuring = bench::backlogRead(path, backlog) - readBefore;
                holding.reset();
                awaitTask(indexer->stop(), 120000);
                indexer.reset();
            };
            // Runs inside this process, unlike the other modes, because the indexer has to share
            // its database and service. The memory figures would mix several runs and are
            // therefore not printed.
            const ArchiveRun run = archiveInto(work.path(), s.server.ports().imaps, ca, false, alongside);
            (withIndexer ? indexing : alone).push_back(run.wholeSeconds);
            std::printf("round %d %-16s archived %d in %6.2f s = %4.0f msg/s", round + 1,
                        withIndexer ? "with indexer:" : "alone:", run.archived, run.wholeSeconds,
                        run.archived / run.wholeSeconds);
            if (withIndexer)
                std::printf(", %lld backlog PDFs read meanwhile", readDuring);
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    // The change is relative to the plain run: 20 s alone and 21 s with the indexer print as +5.0
    // %.
    const double a = bench::median(alone), b = bench::median(indexing);
    std::printf("median whole run: alone %.2f s, with the indexer %.2f s (%+.1f %%)\n", a, b, 100.0 * (b - a) / a);
    return 0;
}

// Performs one run and prints its ten figures as the last line on stdout. benchRun and benchRerun
// pick them by position, so a new field belongs at the end or all indexes have to change with it.
int child(const QStringList &args)
{
    QList<QSslCertificate> ca = QSslCertificate::fromPath(args.value(4));
    const ArchiveRun run = archiveInto(args.value(2), quint16(args.value(3).toUInt()), ca, args.value(5) != u"quiet");
    std::printf("%d %.3f %.0f %ld %ld %ld %ld %.3f %ld %ld\n", run.archived, run.seconds, run.searchMs, run.idleKb,
                run.peakKb, run.rssAt1000, run.rssAt9000, run.wholeSeconds, run.idleAnonKb, run.peakAnonKb);
    // Goes to stderr, which the parent passes on to the terminal, so that the result stays the
    // last line on stdout.
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "archiving process CPU: user %.1f s, system %.1f s\n",
                 double(usage.ru_utime.tv_sec) + usage.ru_utime.tv_usec / 1e6,
                 double(usage.ru_stime.tv_sec) + usage.ru_stime.tv_usec / 1e6);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before the arguments or the application's path are asked for.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1, QStringLiteral("run"));
    // Handled first because its arguments are a directory, a port and a file, not rounds and a
    // round trip.
    if (mode == u"child")
        return child(args);
    // Without a round trip the clients connect to Dovecot directly.
    const auto rtt = [&](int index) {
        // A missing or non-numeric argument and a negative number all give -1; "0" gives 0 and
        // "40" gives 40.
        bool ok = false;
        const int ms = args.value(index).toInt(&ok);
        return ok && ms >= 0 ? ms : -1;
    };
    if (mode == u"kill")
        return benchKill(rtt(2));
    if (mode == u"indexing")
        return archiveWhileIndexing(args.value(2, QStringLiteral("3")).toInt(),
                                    args.value(3, QStringLiteral("/usr/share/doc/libtasn1-doc/libtasn1.pdf")),
                                    args.value(4, QStringLiteral("2000")).toInt());
    // Read only after kill and indexing are dealt with, since kill has its round trip in this
    // position.
    const int rounds = args.value(2, QStringLiteral("3")).toInt();
    if (mode == u"rerun")
        return benchRerun(rounds, rtt(3));
    if (mode == u"run")
        return benchRun(rounds, rtt(3));
    if (mode == u"trash")
        return benchTrash(rounds, rtt(3));
    std::fprintf(stderr, "usage: bench_archive run|rerun|trash [rounds] [rtt_ms] | kill [rtt_ms] | indexing [rounds] "
                         "[pdf] [backlog]\n");
    // Tells a wrong command line apart from a benchmark that could not be set up, which returns 1.
    return 2;
}
