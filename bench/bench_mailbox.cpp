// The mailbox and message views on a big archive, in the real window:
//  - choosing a folder of N mails until its first lines are painted (read),
//  - the memory the shown list takes over the idle window,
//  - frame gaps while the list is flicked and while it jumps (scroll bar),
//  - frame gaps and the counter while 10,000 mails are written into the shown folder,
//  - frame gaps while a message with a 5 MB HTML body opens.
// The window is asked for a frame every 16 ms, so a gap means it stood still.
// Uses the generated archive of bench_database (made on first use):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bench/bench_mailbox [count] [rounds]
#include "bench_support.h"
#include "synthetic_mail.h"

#include "app_environment.h"
#include "app_startup.h"
#include "async/await_task.h"
#include "database/app_database.h"
#include "features/mailbox/mailbox_view_model.h"
#include "settings/service_registry.h"
#include "settings/setting_holders.h"
#include "shared/navigator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(KorvanePlugin)

using namespace korvane;

namespace {

QQuickItem *find(QQuickItem *from, const QString &name)
{
    if (from->objectName() == name)
        return from;
    for (auto *child : from->childItems())
        if (auto *found = find(child, name))
            return found;
    return nullptr;
}

// Frames of the window: every gap between two, while it is asked to draw all the time.
struct Frames {
    QQuickWindow *window;
    QTimer ask;
    QElapsedTimer since;
    std::vector<double> gaps;

    explicit Frames(QQuickWindow *w) : window(w)
    {
        ask.setInterval(16);
        QObject::connect(&ask, &QTimer::timeout, window, &QQuickWindow::update);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            if (!ask.isActive())
                return;
            if (since.isValid())
                gaps.push_back(double(since.nsecsElapsed()) / 1e6);
            since.restart();
        });
    }
    void start()
    {
        gaps.clear();
        since.invalidate();
        ask.start();
    }
    void stop() { ask.stop(); }
    double worst() const { return gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end()); }
    double p95() const
    {
        if (gaps.empty())
            return 0;
        std::vector<double> v = gaps;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, std::size_t(double(v.size()) * 0.95))];
    }
    QString summary() const
    {
        return QStringLiteral("%1 frames, p95 %2 ms, worst %3 ms")
            .arg(gaps.size())
            .arg(p95(), 0, 'f', 1)
            .arg(worst(), 0, 'f', 1);
    }
};

// The list's first line on screen, read (pooled lines of an earlier list are hidden).
bool firstLinePainted(QQuickItem *from)
{
    if (from->objectName() == u"emailLine0" && from->isVisible() && !from->property("subject").toString().isEmpty())
        return true;
    for (auto *child : from->childItems())
        if (firstLinePainted(child))
            return true;
    return false;
}

// Rows this benchmark writes carry UIDs from 50,000,000 on; an interrupted run may have left some.
void removeWrittenRows(AppDatabase &db)
{
    QList<qint64> ids;
    for (qint64 uid : {qint64(60000000)})
        if (const auto id = awaitTask(db.getEmailIdByUniqueKey(1, 1, uid)))
            ids.append(*id);
    for (qint64 uid = 50000000; uid < 50010000; ++uid)
        if (const auto id = awaitTask(db.getEmailIdByUniqueKey(1, 1, uid)))
            ids.append(*id);
    if (!ids.isEmpty())
        awaitTask(db.deleteEmailsByIds(ids));
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    prepareToolkit();
    QGuiApplication app(argc, argv);
    initialiseToolkit();
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1000000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    // The generated archive with a second, empty folder to switch from.
    const QString archive = bench::benchDir() + QStringLiteral("/archive-%1").arg(count);
    if (!QFileInfo::exists(archive + QStringLiteral("/korvane.sqlite.done"))) {
        const QString generator = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_database");
        if (QProcess::execute(generator, {QStringLiteral("generate"), QString::number(count)}) != 0)
            return 1;
    }
    {
        AppDatabase db(archive + QStringLiteral("/korvane.sqlite"));
        const QList<Folder> folders = awaitTask(db.getFoldersForAccount(1));
        if (folders.size() < 2) {
            FolderValues empty;
            empty.accountId = 1;
            empty.path = QStringLiteral("Archive");
            empty.displayName = QStringLiteral("Archive");
            awaitTask(db.insertFolder(empty));
        }
        removeWrittenRows(db);
        awaitTask(db.close());
    }

    QTemporaryDir prefs;
    const QString ini = prefs.filePath(QStringLiteral("prefs.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(kStoragePathKey, archive);
        settings.setValue(kAppLocaleKey, QStringLiteral("en"));
    }
    StartupOptions options;
    options.settings = [ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    auto context = awaitTask(startApplication(std::move(options)));
    context->environment->setUpdateService(nullptr);
    QQmlApplicationEngine engine;
    QQuickWindow *window = loadMainWindow(engine, *context);
    window->resize(1100, 900);
    QQuickItem *root = window->contentItem();
    bench::pumpUntil([&] { return find(root, QStringLiteral("mailboxScreen")) != nullptr; });
    auto *screen = find(root, QStringLiteral("mailboxScreen"));
    auto *vm = screen->property("model").value<MailboxViewModel *>();
    auto database = context->registry->appDatabase();
    Frames frames(window);

    // The inbox opens by itself at first; then the empty folder and back, each time.
    bench::pumpUntil([&] { return vm->folderIndex() >= 0 && firstLinePainted(root); });
    const int inbox = vm->folderIndex();
    const int other = inbox == 0 ? 1 : 0;
    std::vector<double> opens;
    long idleAnon = 0;
    for (int round = 0; round < rounds; ++round) {
        vm->chooseFolder(other);
        bench::pumpUntil([&] { return vm->listState() == MailboxViewModel::ListState::ListEmpty; });
        bench::pumpFor(300);
        idleAnon = bench::statusKb("RssAnon");
        QElapsedTimer clock;
        clock.start();
        bool painted = false;
        const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            painted = painted || firstLinePainted(root);
        });
        vm->chooseFolder(inbox);
        bench::pumpUntil([&] { return painted; });
        QObject::disconnect(connection);
        opens.push_back(double(clock.nsecsElapsed()) / 1e6);
        std::printf("open %d: first lines painted after %.0f ms\n", round + 1, opens.back());
        std::fflush(stdout);
    }
    bench::pumpFor(500);
    auto *list = qobject_cast<QQuickItem *>(find(root, QStringLiteral("emailList")));
    const long shownAnon = bench::statusKb("RssAnon");
    std::printf("%d mails: open median %.0f ms (first %.0f ms); list memory %.1f MB anonymous over the idle window\n",
                int(vm->count()), bench::median(opens), opens.front(), (shownAnon - idleAnon) / 1024.0);

    // Flicking downwards for a while, then jumps as by the scroll bar.
    list->setProperty("maximumFlickVelocity", 20000);
    frames.start();
    QElapsedTimer flicking;
    flicking.start();
    while (flicking.elapsed() < 6000) {
        QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -20000));
        bench::pumpFor(250);
    }
    frames.stop();
    std::printf("flicking 6 s (to line %d): %s\n", list->property("currentIndex").toInt(),
                qPrintable(frames.summary()));
    frames.start();
    std::vector<double> jumps;
    for (int step = 1; step <= 10; ++step) {
        const double contentHeight = list->property("contentHeight").toDouble();
        const double height = list->height();
        QElapsedTimer clock;
        clock.start();
        list->setProperty("contentY", (contentHeight - height) * step / 10.0);
        bench::pumpUntil([&] {
            QQuickItem *at = nullptr;
            QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem *, at), Q_ARG(qreal, 10),
                                      Q_ARG(qreal, list->property("contentY").toDouble() + 10));
            return at && !at->property("subject").toString().isEmpty();
        });
        jumps.push_back(double(clock.nsecsElapsed()) / 1e6);
        bench::pumpFor(100);
    }
    frames.stop();
    std::printf("10 jumps across the list: lines shown after median %.0f ms, worst %.0f ms; %s\n",
                bench::median(jumps), *std::max_element(jumps.begin(), jumps.end()), qPrintable(frames.summary()));
    std::printf("after scrolling: list memory %.1f MB anonymous over the idle window\n",
                (bench::statusKb("RssAnon") - idleAnon) / 1024.0);
    std::fflush(stdout);

    // 10,000 mails written into the shown folder in groups of 100, as an
    // import does, while the list is flicked.
    list->setProperty("contentY", 0);
    bench::MailGenerator words(5);
    const qint64 before = vm->count();
    bool wrote = false;
    // The mails are made before the clock starts: an import reads and parses
    // on pool threads, not on the window's.
    QList<QList<EmailValues>> groups;
    for (int group = 0; group < 100; ++group) {
        QList<EmailValues> rows;
        for (int i = 0; i < 100; ++i) {
            const bench::SyntheticMail m = words.next(group * 100 + i);
            EmailValues v;
            v.accountId = 1;
            v.folderId = 1;
            v.uid = 50000000 + group * 100 + i;
            v.subject = m.subject;
            v.sender = m.sender;
            v.senderName = m.senderName;
            v.recipients = m.recipients;
            v.date = QDateTime::fromSecsSinceEpoch(m.date, Qt::UTC);
            v.bodyText = m.bodyText;
            v.bodyHtml = m.bodyHtml;
            v.hasAttachments = false;
            v.size = m.bodyText.size();
            rows.append(v);
        }
        groups.append(rows);
    }
    auto writer = [&]() -> QCoro::Task<void> {
        for (const QList<EmailValues> &rows : std::as_const(groups))
            co_await database->storeEmails(rows, QList<bool>(rows.size(), false));
        wrote = true;
    };
    frames.start();
    QElapsedTimer writing;
    writing.start();
    QElapsedTimer flickClock;
    flickClock.start();
    {
        auto task = writer();
        QTimer flicker;
        QObject::connect(&flicker, &QTimer::timeout, list, [list, &flickClock] {
            const qreal direction = (flickClock.elapsed() / 1000) % 2 ? 1 : -1;
            QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, direction * 6000));
        });
        flicker.start(250);
        bench::pumpUntil([&] { return wrote; });
        const double writeMs = double(writing.nsecsElapsed()) / 1e6;
        QElapsedTimer follow;
        follow.start();
        // The list holds at most 999,999 lines; the counter counts all.
        bench::pumpUntil([&] {
            return vm->count() == before + 10000 && vm->emails()->rowCount() == std::min<qint64>(999999, before + 10000);
        });
        flicker.stop();
        frames.stop();
        std::printf("10,000 written into the shown folder in %.1f s while flicking: %s; counter and list complete "
                    "%.0f ms after the last write\n",
                    writeMs / 1000, qPrintable(frames.summary()), double(follow.nsecsElapsed()) / 1e6);
        awaitTask(std::move(task));
    }
    std::fflush(stdout);

    // A message with a 5 MB HTML body, opened from the list.
    QString html = QStringLiteral("<html><body><table>");
    for (int i = 0; html.size() < 5 * 1024 * 1024; ++i)
        html += QStringLiteral("<tr><td style=\"padding:4px\">Row %1</td><td><b>Quarterly figures</b> for region "
                               "%2 are in the attached report; see <a href=\"https://example.org/%1\">details</a>."
                               "</td></tr>")
                    .arg(i)
                    .arg(i % 17);
    html += QStringLiteral("</table></body></html>");
    EmailValues big;
    big.accountId = 1;
    big.folderId = 1;
    big.uid = 60000000;
    big.subject = QStringLiteral("Five megabytes of HTML");
    big.sender = QStringLiteral("news@example.org");
    big.date = QDateTime::currentDateTimeUtc();
    big.bodyHtml = html;
    big.bodyText = QString();
    big.size = html.size();
    const qint64 bigId = awaitTask(database->insertEmailReturningId(big));
    bench::pumpFor(500);
    frames.start();
    QElapsedTimer opening;
    opening.start();
    context->environment->navigation()->push(QStringLiteral("emailDetail"), {{QStringLiteral("emailId"), bigId}});
    bench::pumpUntil([&] {
        QQuickItem *detail = find(root, QStringLiteral("emailDetailScreen"));
        return detail && detail->property("model").value<QObject *>()
            && detail->property("model").value<QObject *>()->property("bodyReady").toBool();
    });
    const double readyMs = double(opening.nsecsElapsed()) / 1e6;
    bench::pumpFor(2000);
    frames.stop();
    std::printf("5 MB HTML message: body ready after %.0f ms; %s\n", readyMs, qPrintable(frames.summary()));
    context->environment->navigation()->pop();
    bench::pumpFor(300);

    // The archive as it was.
    removeWrittenRows(*database);
    window->close();
    return 0;
}
