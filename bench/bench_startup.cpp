// Cold start to the main shell: a fresh process with an archive of N mails,
// from its launch to the first frame the main shell draws. The archive file's
// pages are dropped from the OS cache before every round.
//
//   bench_startup [mails=1000000] [rounds=7]      (needs a display: run under xvfb-run)

#include "app_environment.h"
#include "app_startup.h"
#include "async/await_task.h"
#include "bench_support.h"
#include "database/schema.h"
#include "database/sqlite_connection.h"
#include "korvane_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// The program plays two roles. The parent builds or reuses an archive, writes a preferences file
// that points to it, then starts its own executable with --child once per round and stops the
// clock at the first bytes on the child's stdout. The child starts the application with those
// preferences and prints a line once the main shell is on screen. Any other output on the child's
// stdout before that line would end the measurement early.
Q_IMPORT_QML_PLUGIN(KorvanePlugin)

using namespace korvane;

namespace {


// Small mails (~700 bytes of bodies) so that a million of them build in minutes;
// the start-up reads none of them.
QString generatedArchive(int count)
{
    const QString folder = bench::benchDir() + QStringLiteral("/startup-%1").arg(count);
    const QString path = folder + QStringLiteral("/korvane.sqlite");
    // The marker is written last, so an interrupted build is started again. It depends on the
    // count alone: after a change to the rows below, an existing archive is still reused until its
    // marker is deleted.
    if (QFileInfo::exists(path + QStringLiteral(".done")))
        return folder;
    QDir().mkpath(folder);
    QFile::remove(path);
    auto [account, mailFolder] = bench::prepareArchive(path);
    auto c = openArchiveConnection(path);
    {
    // The statement has its own block so that it is finalized before the checkpoint and the
    // closing of the connection.
    SQLite::Statement insert(c->database(),
                             "INSERT INTO emails (account_id, folder_id, uid, message_id, subject, sender, sender_name, "
                             "recipients, cc, date, body_text, body_html, has_attachments, size, flags) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, 0, ?, '\\Seen')");
    static const char *words[] = {"invoice", "meeting", "quarterly", "report", "project", "archive", "budget",
                                  "holiday", "contract", "review", "schedule", "delivery", "customer", "update"};
    QElapsedTimer clock;
    clock.start();
    c->exec("BEGIN");
    for (int i = 0; i < count; ++i) {
        std::string text;
        for (int k = 0; k < 90; ++k) {
            // 13 is -1 modulo 14, so the words run backwards through the list: mail 1 starts at 7
            // (holiday), then 20 % 14 = 6 (budget). Since i * 7 % 14 is 0 or 7, there are just two
            // different bodies.
            text += words[(i * 7 + k * 13) % 14];
            text += ' ';
        }
        insert.reset();
        insert.bind(1, static_cast<int64_t>(account));
        insert.bind(2, static_cast<int64_t>(mailFolder));
        insert.bind(3, static_cast<int64_t>(i + 1));
        insert.bind(4, "<" + std::to_string(i) + "@bench>");
        insert.bind(5, std::string("Subject ") + words[i % 14] + " " + std::to_string(i));
        insert.bind(6, "sender" + std::to_string(i % 500) + "@example.org");
        insert.bind(7, "Sender " + std::to_string(i % 500));
        insert.bind(8, std::string("bench@example.org"));
        // Dates rise by 300 per mail; the LL keeps the product in 64 bits, as an int would
        // overflow past about 7.1 million mails.
        insert.bind(9, static_cast<int64_t>(1262304000 + i * 300LL));
        insert.bind(10, text);
        insert.bind(11, std::string());
        insert.bind(12, static_cast<int64_t>(text.size()));
        insert.exec();
        // Batches spare a commit per row. With 50000 mails this commits at 20000 and 40000, and
        // the COMMIT after the loop stores the last 10000.
        if ((i + 1) % 20000 == 0) {
            c->exec("COMMIT");
            c->exec("BEGIN");
            std::fprintf(stderr, "\rgenerating %d/%d (%.0f/s)", i + 1, count, (i + 1) / (clock.elapsed() / 1000.0));
        }
    }
    c->exec("COMMIT");
    }
    // Moves all rows from the write-ahead log into the main file, the only one that
    // dropFromCache() evicts.
    c->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    c.reset();
    std::fprintf(stderr, "\n");
    QFile done(path + QStringLiteral(".done"));
    done.open(QIODevice::WriteOnly);
    return folder;
}

// The sync comes first because the kernel drops only clean pages; length 0 means up to the end of
// the file. A file that can't be opened is skipped silently.
void dropFromCache(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// The application's own start, as main() does it, ending at the main shell's first frame.
int child(const QString &ini)
{
    // QGuiApplication keeps a reference to argc and uses argv, so both must outlive it.
    int argc = 1;
    char name[] = "bench_startup";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    initialiseToolkit();
    StartupOptions options = desktopStartupOptions();
    options.settings = [ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    auto context = awaitTask(startApplication(std::move(options)));
    context->environment->setUpdateService(nullptr);
    QQmlApplicationEngine engine;
    auto *window = loadMainWindow(engine, *context);
    if (!window)
        return 2;
    // The signal can come from the render thread; with app as context, the lambda runs in the main
    // thread. Frames of other root views are passed over.
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (context->root->rootView() != KorvaneApp::RootView::MainShell)
            return;
        // A piped stdout is buffered and _Exit() flushes nothing, so the line needs the explicit
        // flush to reach the parent.
        std::printf("ready\n");
        std::fflush(stdout);
        std::_Exit(0);
    });
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Tested before any application object exists, because the child creates its own and a process
    // may have only one.
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const int mails = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    const QString folder = generatedArchive(mails);
    QTemporaryDir prefs;
    const QString ini = prefs.filePath(QStringLiteral("prefs.ini"));
    {
        // Leaving the block destroys the QSettings, which writes the file before the first child
        // reads it.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("archive_storage_path"), folder);
        settings.setValue(QStringLiteral("app_locale"), QStringLiteral("en"));
    }
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        dropFromCache(folder + QStringLiteral("/korvane.sqlite"));
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), ini});
        // This also fails when the child exits without output, as it does with code 2 if no window
        // loads.
        if (!process.waitForStarted() || !process.waitForReadyRead(60000)) {
            std::fprintf(stderr, "round %d: no main shell (%s)\n", round, process.readAllStandardError().constData());
            return 1;
        }
        // Read before waiting for the exit, so the child's end isn't counted.
        const double ms = clock.nsecsElapsed() / 1e6;
        process.waitForFinished();
        times.push_back(ms);
        std::printf("round %d: %.0f ms\n", round + 1, ms);
    }
    std::printf("cold start to the main shell, %d mails: median %.0f ms (min %.0f, max %.0f)\n", mails,
                bench::median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
    return 0;
}
