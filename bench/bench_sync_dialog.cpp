// The archiving dialog against the bare service: a seeded Dovecot folder of
// 10,000 messages archived once by SyncService::archiveMessages (batches of
// 1,000) and once through the dialog's model in a real window (Keep & continue
// after every batch, so the server stays as it is). Both clocks cover the
// batches only (the dialog counts before its Download button). Reports both
// times and the longest stall of the window's thread (a 5 ms timer's largest
// lateness); then a third run in which the window draws as often as it can
// (as under an animation or a moving mouse) gives the longest gap between two
// frames. "memory" instead archives 25,000 messages (three search pages)
// through the dialog and reports resident memory every 5,000.
// Run under a display and a Secret Service:
//   xvfb-run -a tests/with-secret-service build-bench/bench/bench_sync_dialog [rounds [dialog|service|memory]]
#include "bench_support.h"
#include "common/dovecot_server.h"
#include "synthetic_mail.h"

#include "app_environment.h"
#include "app_startup.h"
#include "async/await_task.h"
#include "database/app_database.h"
#include "features/sync/sync_dialog_model.h"
#include "mail/mail_service.h"
#include "mail/sync_service.h"
#include "settings/service_registry.h"
#include "settings/setting_holders.h"
#include "storage/attachment_storage.h"
#include "storage/secure_storage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

// The static QML plugin is referenced only through this macro; without it the linker may drop the
// plugin and the engine cannot find the module when the window loads.
Q_IMPORT_QML_PLUGIN(KorvanePlugin)

using namespace korvane;

namespace {

constexpr int kMessages = 10000;
// Lies after every seeded message, so the whole folder matches: the times main passes to
// addMessage start at 1514764800 (2018-01-01 UTC) and rise by one minute each, which puts even the
// 25,000th on 18 January 2018.
const QDateTime kBefore(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);

// Runs the event loop in the calling thread until done() holds, testing it again after each round
// of events. There is no time limit, so done() must become true at some point.
void pumpUntil(const std::function<bool()> &done)
{
    // Sleeps until something happens: a spinning loop would take a core from
    // the run it measures.
    QTimer wake;
    // Guarantees a wake-up at least about every 10 ms. WaitForMoreEvents could otherwise block for
    // good when done() depends on the clock alone, as in the settling wait of dialogRun.
    wake.start(10);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Gives the baseline: the services are put together by hand, without settings, registry or window,
// and the batches are awaited one after the other. Returns seconds. The directory must be new for
// each call, because the account is inserted into the database found there.
double bareRun(const test::DovecotServer &server, const QString &dir)
{
    QDir().mkpath(dir);
    auto db = std::make_shared<AppDatabase>(dir + QStringLiteral("/korvane.sqlite"));
    MailServiceOptions options;
    options.caCertificates = server.caCertificates();
    auto mail = std::make_shared<MailService>(options);
    const auto sync = std::make_shared<SyncService>(db, mail, std::make_shared<AttachmentStorageService>(dir));
    Account account = bench::benchAccount(server.ports().imaps);
    account.id = awaitTask(db->insertAccount(bench::benchAccountValues(account)));
    const auto [inbox, folderId] = bench::connectToInbox(*sync, *db, account);
    // Searched before the clock starts, to match the dialog, which has finished counting before
    // its own clock runs.
    const SearchBeforeResult found = awaitTask(sync->fetchMessagesBeforeDate(inbox, kBefore, folderId));
    QElapsedTimer clock;
    clock.start();
    // mid() clips at the end of the list, so a last batch may be shorter; 10,000 messages give ten
    // calls, starting at 0, 1000 and so on up to 9000. An empty result makes no call.
    for (qsizetype start = 0; start < found.messages.size(); start += 1000)
        awaitTask(sync->archiveMessages(found.messages.mid(start, 1000), account, inbox, folderId, 1000), 3600 * 1000);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    sync->disconnectMail();
    awaitTask(db->close());
    return seconds;
}

// Results of one run through the dialog. frameGapMs is filled in either drawing mode, but main
// reads it only from the continuous run, since a window that draws as needed may have long gaps
// without being stuck.
struct DialogRun {
    double seconds = 0;
    double stallMs = 0;
    double frameGapMs = 0;
};

// Decides only whether dialogRun starts its 16 ms redraw timer; everything else in the run is the
// same.
enum class Drawing { AsNeeded, Continuous };

// Prepares a database and a preferences file, starts the application on them, then plays the user:
// it shows the dialog, downloads, and answers after each batch until the model reaches Done. The
// directory must be new, since the account is later looked up by a fixed id.
DialogRun dialogRun(const test::DovecotServer &server, const QString &dir, const QString &user, int expected,
                    Drawing drawing, bool reportMemory = false)
{
    DialogRun out;
    QDir().mkpath(dir);
    {
        // Seeds the account and its inbox before the application starts. The close is awaited and
        // the block ends here, so this handle is gone by the time the application works in the
        // same directory.
        AppDatabase db(dir + QStringLiteral("/korvane.sqlite"));
        Account account = bench::benchAccount(server.ports().imaps);
        account.email = user;
        AccountValues v = bench::benchAccountValues(account);
        v.archiveFromDate.emplace(kBefore);
        const qint64 id = awaitTask(db.insertAccount(v));
        FolderValues inbox;
        inbox.accountId = id;
        inbox.path = QStringLiteral("INBOX");
        inbox.displayName = QStringLiteral("INBOX");
        inbox.shouldSync = true;
        awaitTask(db.insertFolder(inbox));
        awaitTask(db.close());
    }
    QTemporaryDir prefs;
    const QString ini = prefs.filePath(QStringLiteral("prefs.ini"));
    {
        // The block matters: QSettings writes its values out when destroyed, so the file is
        // complete before startApplication reads it.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(kStoragePathKey, dir);
        settings.setValue(kAppLocaleKey, QStringLiteral("en"));
        settings.setValue(kBatchSizeKey, 1000);
        // Nothing leaves the server: every round finds the same folder.
        settings.setValue(kAutoTrashTimerKey, false);
    }
    StartupOptions options;
    // Each call opens the temporary file anew, which keeps the run away from the preferences of
    // whoever starts the benchmark. The path is captured by value because options is moved away.
    options.settings = [ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    auto context = awaitTask(startApplication(std::move(options)));
    context->environment->setUpdateService(nullptr);
    MailServiceOptions mailOptions;
    mailOptions.caCertificates = server.caCertificates();
    // Put in place before the dialog exists, so that its connections use a mail service holding
    // the test server's CA certificates.
    context->registry->useMailService(std::make_shared<MailService>(mailOptions));
    // The fixed id, here and in getAccount below, counts on the account inserted above being the
    // first in a new database.
    awaitTask(context->registry->secureStorageService()->savePassword(1, QStringLiteral("pw")));

    QQmlApplicationEngine engine;
    QQuickWindow *window = loadMainWindow(engine, *context);
    window->resize(1200, 800);
    // One second of idling lets start-up work and the first frames pass before anything is timed.
    QElapsedTimer settle;
    settle.start();
    pumpUntil([&] { return settle.elapsed() > 1000; });

    auto *env = context->environment.get();
    const Account account = awaitTask(env->registry()->appDatabase()->getAccount(1));
    auto *model = new SyncDialogModel(env, account, window);
    env->dialogs()->show(QStringLiteral("sync"), model);
    pumpUntil([&] { return model->step() == SyncDialogModel::Step::Counted; });

    // The handlers below capture these locals by reference and run in the event loop, so they can
    // fire only while pumpUntil is pumping.
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QElapsedTimer sinceFrame;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // A tick that comes 47 ms after the previous one counts as a 42 ms stall. The maximum
        // starts at 0, so early ticks, which give a negative value, leave it alone.
        out.stallMs = std::max(out.stallMs, double(sinceTick.nsecsElapsed()) / 1e6 - 5);
        sinceTick.restart();
    });
    // Asked for a frame every 16 ms while a batch downloads, a gap between
    // two frames means the window stood still.
    QTimer redraw;
    redraw.setInterval(16);
    QObject::connect(&redraw, &QTimer::timeout, window, &QQuickWindow::update);
    // With the window as context object the handler runs in the window's thread, even when the
    // scene graph swaps frames in a render thread; the clock and the maximum therefore need no
    // lock.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const bool downloading = model->step() == SyncDialogModel::Step::Downloading;
        // The first frame of a download only starts the clock, and a frame swapped in any other
        // step invalidates it, so such pauses between batches are not counted as gaps.
        if (downloading && sinceFrame.isValid())
            out.frameGapMs = std::max(out.frameGapMs, double(sinceFrame.nsecsElapsed()) / 1e6);
        if (downloading)
            sinceFrame.restart();
        else
            sinceFrame.invalidate();
    });
    // The threshold moves up by 5,000 after each report, so one changed signal prints at most one
    // line: progress of 5,020 prints "at 5020", and the next line waits for 10,000.
    int nextReport = 5000;
    if (reportMemory) {
        std::printf("before the download: RSS %ld kB, anonymous %ld kB\n", bench::statusKb("VmRSS"),
                    bench::statusKb("RssAnon"));
        QObject::connect(model, &SyncDialogModel::changed, model, [&] {
            if (model->progressDone() < nextReport)
                return;
            std::printf("at %d: RSS %ld kB, anonymous %ld kB\n", model->progressDone(), bench::statusKb("VmRSS"),
                        bench::statusKb("RssAnon"));
            std::fflush(stdout);
            nextReport += 5000;
        });
    }
    QObject::connect(model, &SyncDialogModel::changed, model, [&] {
        if (model->step() != SyncDialogModel::Step::BatchDone)
            return;
        // Answers from the event loop rather than inside the model's own signal. Several changed
        // signals may each queue an answer in the same step, so the step is tested again;
        // otherwise a late one could answer a batch that has already moved on.
        QTimer::singleShot(0, model, [model] {
            if (model->step() != SyncDialogModel::Step::BatchDone)
                return;
            if (model->isLastBatch())
                model->finishNow();
            else
                model->keepAndContinue();
        });
    });
    clock.start();
    // Has to run before the ticker starts, because the first tick already reads it.
    sinceTick.start();
    ticker.start();
    if (drawing == Drawing::Continuous)
        redraw.start();
    model->download();
    pumpUntil([&] { return model->step() == SyncDialogModel::Step::Done; });
    out.seconds = double(clock.nsecsElapsed()) / 1e9;
    ticker.stop();
    redraw.stop();
    // A wrong count is reported but does not stop the benchmark; the times of such a run still
    // enter the result.
    if (model->archivedTotal() != expected)
        std::fprintf(stderr, "the dialog archived %d messages\n", model->archivedTotal());
    model->close();
    window->close();
    return out;
}

} // namespace

// Fills the mailbox once, then runs the rounds against the same server, each in directories of its
// own. The memory mode does a single dialog run and ignores the number of rounds.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    initialiseToolkit();
    // Three rounds by default; text that is not a number gives 0 from atoi and is raised to 1.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    // "dialog" or "service" runs one side only (for a profiler).
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();

    test::DovecotServer server;
    bench::MailGenerator words;
    const bool memory = only == "memory";
    // bareRun keeps the user that benchAccount supplies, while dialogRun puts this name in the
    // account's email.
    const QString user = memory ? QStringLiteral("bench25") : QStringLiteral("bench");
    const int messages = memory ? 25000 : kMessages;
    server.addUser(user, QStringLiteral("pw"));
    for (int i = 1; i <= messages; ++i)
        server.addMessage(user, QStringLiteral("INBOX"), bench::mixedMessage(words, i), 1514764800 + i * 60);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir work(bench::benchDir() + QStringLiteral("/korvane_sync_dialog-XXXXXX"));
    if (memory) {
        const DialogRun d = dialogRun(server, work.filePath(QStringLiteral("memory")), user, messages, Drawing::AsNeeded, true);
        std::printf("%d messages in %.2f s\n", messages, d.seconds);
        return 0;
    }
    std::vector<double> bare, dialog, ratios, stalls, gaps;
    for (int round = 1; round <= rounds; ++round) {
        // A side that is left out counts as 1 second, which avoids a division by zero. Its time
        // and the ratio then mean nothing: with "dialog" the ratio equals the dialog's seconds.
        const double b = only == "dialog" ? 1 : bareRun(server, work.filePath(QStringLiteral("bare-%1").arg(round)));
        const DialogRun d = only == "service"
                                ? DialogRun{1, 0, 0}
                                : dialogRun(server, work.filePath(QStringLiteral("dialog-%1").arg(round)), user, messages,
                                            Drawing::AsNeeded);
        const DialogRun drawn = only == "service"
                                    ? DialogRun{1, 0, 0}
                                    : dialogRun(server, work.filePath(QStringLiteral("drawn-%1").arg(round)), user,
                                                messages, Drawing::Continuous);
        bare.push_back(b);
        dialog.push_back(d.seconds);
        ratios.push_back(d.seconds / b);
        // Stalls take the worse of the two dialog runs, while the time and the ratio come from the
        // run that draws as needed.
        stalls.push_back(std::max(d.stallMs, drawn.stallMs));
        gaps.push_back(drawn.frameGapMs);
        std::printf("round %d: service %.2f s, dialog %.2f s (ratio %.3f), longest stall of the window's thread %.1f ms; "
                    "drawing all the time: %.2f s, longest frame gap %.1f ms, stall %.1f ms\n",
                    round, b, d.seconds, d.seconds / b, d.stallMs, drawn.seconds, drawn.frameGapMs, drawn.stallMs);
        std::fflush(stdout);
    }
    // The ratio is the median of the rounds' ratios, not the ratio of the medians: services of 10,
    // 20 and 30 s with dialogs of 11, 30 and 31 s give 1.1, where the medians would give 1.5.
    std::printf("median: service %.2f s, dialog %.2f s, ratio %.3f, stall %.1f ms, frame gap %.1f ms\n",
                bench::median(bare), bench::median(dialog), bench::median(ratios), bench::median(stalls),
                bench::median(gaps));
    return 0;
}
