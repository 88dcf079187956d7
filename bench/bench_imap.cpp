// IMAP benchmarks against a private Dovecot over loopback TLS. Usage:
//   bench_imap [rounds]      envelope page of 10,000; whole messages one by one
//                            (1,000 x 2 KB and 1,000 x 100 KB) beside Python's imaplib
//   bench_imap big           peak memory while fetching one 50 MB message
#include "bench_support.h"
#include "common/dovecot_server.h"

#include "async/await_task.h"
#include "mail/imap/imap_client.h"
#include "mail/mail_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

using namespace korvane;
using namespace korvane::test;

namespace {


// The generator is seeded with n, so the same n and size give the same message in each run. Whole
// lines of 72 letters plus CRLF, 74 bytes, are added until the body reaches the size asked for, so
// it can overshoot by up to 73 bytes: 2,000 gives 28 lines, 2,072 bytes.
QByteArray message(int n, int bodyBytes)
{
    QByteArray body;
    // Room for the line ends too: for 100,000 it reserves 102,856 bytes, and the 1,352 lines take
    // 100,048, so the body grows without being copied.
    body.reserve(bodyBytes + bodyBytes / 70 * 2);
    QRandomGenerator gen{quint32(n)};
    while (body.size() < bodyBytes) {
        QByteArray line(72, 'a');
        for (auto &c : line)
            c = char('a' + gen.bounded(26));
        body += line + "\r\n";
    }
    return "From: Sender <sender@example.org>\r\nTo: bench@example.org\r\nSubject: Benchmark message "
        + QByteArray::number(n) + "\r\nDate: Mon, 1 Jan 2018 10:00:00 +0000\r\nMessage-ID: <b" + QByteArray::number(n)
        + "@example.org>\r\n\r\n" + body;
}


// The name serves as the encoded path unchanged, which holds for plain ASCII names such as those
// used here.
ServerFolder folder(const QString &name)
{
    ServerFolder f;
    f.path = f.name = name;
    f.encodedPath = name.toUtf8();
    return f;
}

// Seconds to fetch UIDs first..last one by one through MailService.
double fetchOneByOne(MailService &service, const QString &name, int first, int last)
{
    // Selected before the clock starts, so the result holds the fetches alone.
    awaitTask(service.selectMailbox(folder(name)));
    QElapsedTimer clock;
    clock.start();
    for (int uid = first; uid <= last; ++uid) {
        ParsedMessage m;
        m.uid = quint64(uid);
        // Each fetch is awaited before the next one starts, so the round trip of each message
        // counts in full.
        awaitTask(service.fetchMessageContents(m));
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

// Runs the script in a process of its own on the same server, folder and UIDs. The first word it
// prints is taken as the result, which the caller reports as milliseconds per message.
double pythonFetch(const DovecotServer &server, const QString &caFile, const QString &name, int first, int last)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(KORVANE_BENCH_DIR "/imaplib_fetch.py"), QStringLiteral("127.0.0.1"),
                  QString::number(server.ports().imaps), caFile, QStringLiteral("bench"), QStringLiteral("pw"), name,
                  QString::number(first), QString::number(last)});
    python.waitForFinished(600000);
    const QByteArray out = python.readAllStandardOutput();
    if (python.exitCode() != 0)
        std::fprintf(stderr, "python failed: %s\n", python.readAllStandardError().constData());
    // Output that does not start with a number gives 0.
    return out.split(' ').value(0).toDouble();
}

// Seeds all folders before the server starts, then times the envelope page, MailService and
// imaplib in turn in each round, so that both clients meet the same mail under similar conditions.
int benchThroughput(int rounds)
{
    DovecotServer server;
    server.addUser(QStringLiteral("bench"), QStringLiteral("pw"));
    for (int i = 1; i <= 10000; ++i)
        server.addMessage(QStringLiteral("bench"), QStringLiteral("INBOX"), message(i, 1500), 1514764800 + i);
    // Fresh folders filled in order: the fetches below count on the UIDs being 1 to 1000.
    for (int i = 1; i <= 1000; ++i) {
        server.addMessage(QStringLiteral("bench"), QStringLiteral("Small"), message(i, 2000), 1514764800 + i);
        server.addMessage(QStringLiteral("bench"), QStringLiteral("Large"), message(i, 100000), 1514764800 + i);
    }
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QString caFile = server.root() + QStringLiteral("/tls/ca.pem");
    MailServiceOptions options;
    options.caCertificates = server.caCertificates();
    MailService service(options);
    awaitTask(service.connect(bench::benchAccount(server.ports().imaps), QStringLiteral("pw")));

    std::vector<double> page, small, large, pySmall, pyLarge;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        // The cutoff lies after the 2018 dates of the seeded mail, so the search has to match all
        // 10,000.
        const auto result = awaitTask(service.fetchMessagesBefore(folder(QStringLiteral("INBOX")),
                                                                  QDateTime(QDate(2030, 1, 1), QTime(0, 0))));
        page.push_back(double(clock.nsecsElapsed()) / 1e6);
        // A short page is only reported; its time still counts in the median.
        if (result.messages.size() != 10000)
            std::fprintf(stderr, "page had %lld messages\n", qlonglong(result.messages.size()));
        // Seconds times 1000 for milliseconds, divided by 1000 messages: 0.5 s in all is 0.5 ms
        // each.
        small.push_back(fetchOneByOne(service, QStringLiteral("Small"), 1, 1000) * 1000 / 1000);
        pySmall.push_back(pythonFetch(server, caFile, QStringLiteral("Small"), 1, 1000));
        // With 1,000 messages the total in seconds is already the milliseconds per message.
        large.push_back(fetchOneByOne(service, QStringLiteral("Large"), 1, 1000));
        pyLarge.push_back(pythonFetch(server, caFile, QStringLiteral("Large"), 1, 1000));
        std::printf("round %d: search + envelope page of 10,000: %.0f ms | 2 KB: %.2f ms/msg (imaplib %.2f) | "
                    "100 KB: %.2f ms/msg (imaplib %.2f)\n",
                    round + 1, page.back(), small.back(), pySmall.back(), large.back(), pyLarge.back());
        std::fflush(stdout);
    }
    // The ratios divide MailService by imaplib, so below 1.00x MailService is the faster.
    std::printf("median of %d: envelope page %.0f ms; 2 KB %.2f ms/msg vs imaplib %.2f (%.2fx); 100 KB %.2f ms/msg vs "
                "imaplib %.2f (%.2fx)\n",
                rounds, bench::median(page), bench::median(small), bench::median(pySmall), bench::median(small) / bench::median(pySmall), bench::median(large),
                bench::median(pyLarge), bench::median(large) / bench::median(pyLarge));
    return 0;
}

// The seeded message stays in this process until the end, so it is part of both the starting and
// the peak memory and cancels out in the difference.
int benchBig()
{
    DovecotServer server;
    server.addUser(QStringLiteral("bench"), QStringLiteral("pw"));
    const QByteArray big = message(1, 50 * 1024 * 1024);
    server.addMessage(QStringLiteral("bench"), QStringLiteral("INBOX"), big, 1514764800);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const long sizeKb = long(big.size() / 1024);
    MailServiceOptions options;
    options.caCertificates = server.caCertificates();
    MailService service(options);
    awaitTask(service.connect(bench::benchAccount(server.ports().imaps), QStringLiteral("pw")));
    // Connecting and selecting come before the memory baseline and the clock, so neither counts
    // towards the download.
    awaitTask(service.selectMailbox(folder(QStringLiteral("INBOX"))));
    {
        // Resets the peak to the current size, so seeding does not count.
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        // The write is buffered and reaches the kernel when the file closes at the end of this
        // block, before the memory is read below.
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
    }
    const long rssBefore = bench::statusKb("VmRSS");
    QElapsedTimer clock;
    clock.start();
    ParsedMessage m;
    m.uid = 1;
    m.size = big.size();
    // The way archiving asks for it: larger than the window, so alone.
    auto download = awaitTask(service.downloadMessages({m}));
    const ParsedMessage whole = awaitTask(download->next(), 120000);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const long peak = bench::statusKb("VmHWM");
    // Growth is set against the message size: 102,400 KB more for a message of 51,200 KB prints
    // 2.00x. The body check compares the length only, not the bytes.
    std::printf("50 MB message (%ld KB) in %.2f s: peak RSS grew by %.1f MB (%.2fx the message; RSS before %.1f MB, "
                "peak %.1f MB), body %s\n",
                sizeKb, seconds, (peak - rssBefore) / 1024.0, double(peak - rssBefore) / sizeKb, rssBefore / 1024.0,
                peak / 1024.0,
                whole.raw && whole.raw->size() == big.size() ? "complete" : "WRONG");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before the sockets and processes of the benchmarks, which rely on Qt's event
    // handling.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QStringLiteral("big"))
        return benchBig();
    return benchThroughput(args.value(1, QStringLiteral("3")).toInt());
}
