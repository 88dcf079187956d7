/*
 * Checks that a wake lock is requested from logind without blocking, shared between holds and
 * given back when the last hold goes. A private D-Bus daemon carries the calls to a fake logind
 * living in this process, so the fake answers only while the test's event loop turns; that is why
 * the tests retry their checks instead of looking once. The fake records reasons, open calls and
 * pipe ends, and the tests read these to see what the keeper did. The last scenario starts this
 * same binary again with a special argument, because it needs an application that really ends.
 */
#include "common/test_support.h"
#include "platform/wake_lock.h"
#include "platform/wake_lock_keeper.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

using namespace korvane;
using namespace korvane::test;

namespace {

// logind's Inhibit as the test wants it answered. An inhibitor is the write
// end of a pipe; the read end sees EOF once the last copy of it is closed.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    enum class Answer { Inhibitor, Never, Refusal };

    explicit FakeLogind(const QDBusConnection &bus) : m_bus(bus) {}
    ~FakeLogind() override { reset(); }

    // Drops open calls without replying to them and closes the read ends, which the fake owns.
    // Descriptor numbers that a test copied from readEnds are invalid afterwards.
    void reset()
    {
        for (int fd : readEnds)
            ::close(fd);
        readEnds.clear();
        unanswered.clear();
        whys.clear();
        answer = Answer::Inhibitor;
    }

    void answerWithInhibitors()
    {
        // The list is emptied before the first reply goes out, so a call is answered once even if
        // this is run again. Each call gets a pipe of its own.
        for (const QDBusMessage &call : std::exchange(unanswered, {}))
            m_bus.send(call.createReply(QVariant::fromValue(inhibitor())));
    }

    // Read when a call arrives: changing it later does not affect calls already waiting in
    // unanswered.
    Answer answer = Answer::Inhibitor;
    // One entry per Inhibit call, whatever the answer, so its size is the number of requests made.
    QStringList whys;
    QList<QDBusMessage> unanswered;
    // In the order the inhibitors were made; first() and last() in the tests rely on that.
    QList<int> readEnds;

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode,
                                    const QDBusMessage &message)
    {
        Q_UNUSED(who)
        if (what != QLatin1String("sleep") || mode != QLatin1String("block"))
            qWarning() << "unexpected inhibitor" << what << mode;
        whys << why;
        switch (answer) {
        case Answer::Inhibitor: return inhibitor();
        case Answer::Never:
            // Keeps Qt from replying with the return value. Without it the caller would at once
            // get an answer carrying an invalid descriptor.
            message.setDelayedReply(true);
            unanswered << message;
            return {};
        case Answer::Refusal:
            message.setDelayedReply(true);
            m_bus.send(message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("not allowed")));
            return {};
        }
        return {};
    }

private:
    QDBusUnixFileDescriptor inhibitor()
    {
        // Close-on-exec matters for both ends: a child process that inherited the write end would
        // hold the pipe open and hide the release from ended().
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return {};
        readEnds << ends[0];
        // The original has to be closed as well, or the pipe would never report EOF.
        const QDBusUnixFileDescriptor writeEnd(ends[1]); // a copy
        ::close(ends[1]);
        return writeEnd;
    }

    QDBusConnection m_bus;
};

// Tells without blocking whether all write ends are closed. With a writer left and nothing
// written, poll returns 0 and the read is skipped. After the last close poll returns 1, since a
// hang-up is reported even though only POLLIN was asked for, and the read gives 0 for EOF.
bool ended(int readEnd)
{
    pollfd p{readEnd, POLLIN, 0};
    char c;
    return ::poll(&p, 1, 0) == 1 && ::read(readEnd, &c, 1) == 0;
}

qint64 millisecondsFor(const std::function<void()> &f)
{
    QElapsedTimer clock;
    clock.start();
    f();
    return clock.elapsed();
}

// A blocking call to logind would take the D-Bus time-out (25 s) when it does
// not answer; anything near this is someone waiting for it.
constexpr qint64 promptMs = 1000;

} // namespace

// One daemon and one fake serve all tests; init clears the fake before each test and each data
// row. The tests inside this process create their own keeper, so no hold carries over from one to
// the next.
class TestWakeLock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        // Without forking the daemon stays the direct child that cleanupTestCase can terminate. It
        // prints the address to stdout, where it is read below.
        m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                               QStringLiteral("--print-address")});
        // Keeps warnings on stderr from being taken for the address line.
        m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
        m_daemon.start();
        QVERIFY2(m_daemon.waitForStarted(), qPrintable(m_daemon.errorString()));
        QVERIFY(waitUntil([this] { return m_daemon.canReadLine(); }, 5000));
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());

        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("fake-logind"));
        QVERIFY2(bus.isConnected(), qPrintable(bus.lastError().message()));
        m_logind = std::make_unique<FakeLogind>(bus);
        // The object is exported before the service name is claimed, so nobody can find the name
        // while Inhibit is still absent.
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/login1"), m_logind.get(),
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.login1")));
    }

    void cleanupTestCase()
    {
        // Deletes the fake while its connection and the daemon still exist; the daemon goes last.
        m_logind.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    // The arrow matters: m_logind.reset() would delete the fake instead of clearing it.
    void init() { m_logind->reset(); }

    void acquireDoesNotWaitForLogind()
    {
        m_logind->answer = FakeLogind::Answer::Never;
        auto keeper = WakeLockKeeper::create(m_address);
        std::unique_ptr<WakeLock> hold;
        QVERIFY(millisecondsFor([&] { hold = keeper->acquire(QStringLiteral("Archiving e-mail")); }) < promptMs);
        QTRY_COMPARE(m_logind->whys, QStringList{QStringLiteral("Archiving e-mail")});
        // Having a hold is not the same as having the inhibitor: acquire returns a hold straight
        // away, and isHeld turns true only after logind has answered.
        QVERIFY(!hold->isHeld());

        QVERIFY(millisecondsFor([&] { hold.reset(); }) < promptMs);
        // The call is still open: the keeper's end must not wait for it either.
        QVERIFY(millisecondsFor([&] { keeper.reset(); }) < promptMs);
    }

    void lateInhibitor_data()
    {
        QTest::addColumn<bool>("releasedBeforeAnswer");
        QTest::newRow("still held when logind answers") << false;
        QTest::newRow("released before logind answers") << true;
    }

    // Both rows must end with the inhibitor closed. If the hold went first, the inhibitor arrives
    // with nobody wanting it and must be dropped on arrival; otherwise it must last until the hold
    // goes.
    void lateInhibitor()
    {
        QFETCH(bool, releasedBeforeAnswer);
        m_logind->answer = FakeLogind::Answer::Never;
        auto keeper = WakeLockKeeper::create(m_address);
        auto hold = keeper->acquire(QStringLiteral("Archiving e-mail"));
        // The call must have reached the fake first, as answerWithInhibitors can only answer what
        // is already in the list.
        QTRY_COMPARE(m_logind->unanswered.size(), 1);
        if (releasedBeforeAnswer)
            hold.reset();
        m_logind->answerWithInhibitors();
        QCOMPARE(m_logind->readEnds.size(), 1);
        const int inhibitor = m_logind->readEnds.first();

        if (!releasedBeforeAnswer) {
            QTRY_VERIFY(hold->isHeld());
            // Nothing signals that a release did not happen, so a fixed wait gives a wrong one
            // time to show.
            QTest::qWait(200);
            QVERIFY(!ended(inhibitor));
            hold.reset();
        }
        QTRY_VERIFY(ended(inhibitor));
        QVERIFY(!keeper->isHeld());
        QCOMPARE(m_logind->whys.size(), 1);
    }

    void holdsAreCounted_data()
    {
        QTest::addColumn<bool>("firstGoesFirst");
        QTest::newRow("first hold given back first") << true;
        QTest::newRow("second hold given back first") << false;
    }

    void holdsAreCounted()
    {
        QFETCH(bool, firstGoesFirst);
        auto keeper = WakeLockKeeper::create(m_address);
        auto first = keeper->acquire(QStringLiteral("Archiving e-mail"));
        auto second = keeper->acquire(QStringLiteral("Importing e-mail"));
        QTRY_VERIFY(keeper->isHeld());
        // The second hold joins the first one's inhibitor: no call with "Importing e-mail" is
        // made.
        QCOMPARE(m_logind->whys, QStringList{QStringLiteral("Archiving e-mail")});
        const int inhibitor = m_logind->readEnds.first();

        (firstGoesFirst ? first : second).reset();
        QTest::qWait(300);
        QVERIFY(!ended(inhibitor));
        QVERIFY((firstGoesFirst ? second : first)->isHeld());

        (firstGoesFirst ? second : first).reset();
        QTRY_VERIFY(ended(inhibitor));
        QTRY_VERIFY(!keeper->isHeld());

        // After the last hold the next one asks again.
        auto third = keeper->acquire(QStringLiteral("Archiving e-mail"));
        QTRY_VERIFY(third->isHeld());
        // Two pipes: the first was closed with the earlier holds, and the third hold has a new
        // one.
        QCOMPARE(m_logind->readEnds.size(), 2);
        keeper.reset(); // a hold keeps its keeper
        QTest::qWait(100);
        QVERIFY(!ended(m_logind->readEnds.last()));
        third.reset();
        QTRY_VERIFY(ended(m_logind->readEnds.last()));
    }

    void refusalIsNotRetriedUntilTheNextFirstHold()
    {
        m_logind->answer = FakeLogind::Answer::Refusal;
        auto keeper = WakeLockKeeper::create(m_address);
        auto hold = keeper->acquire(QStringLiteral("Archiving e-mail"));
        QTRY_COMPARE(m_logind->whys.size(), 1);
        // The refused first hold still counts, so this one is not a first hold and must not send a
        // request.
        auto second = keeper->acquire(QStringLiteral("Archiving e-mail"));
        QTest::qWait(300);
        QCOMPARE(m_logind->whys.size(), 1);
        QVERIFY(!hold->isHeld());

        // Both holds have to go before the next acquire counts as a first hold again. It then
        // makes the second request, after the refused one.
        hold.reset();
        second.reset();
        m_logind->answer = FakeLogind::Answer::Inhibitor;
        hold = keeper->acquire(QStringLiteral("Archiving e-mail"));
        QTRY_VERIFY(hold->isHeld());
        QCOMPARE(m_logind->whys.size(), 2);
    }

    // The process's keeper, in a program of its own whose application ends
    // while a hold lives on: the keeper's thread ends with the application and
    // gives the inhibitor back, and the program ends without hanging, crashing
    // or leaking, also when the hold is destroyed among the statics.
    void applicationEndsWhileHolding_data()
    {
        QTest::addColumn<QString>("hold");
        QTest::addColumn<bool>("logindAnswers");
        QTest::newRow("logind has not answered") << QStringLiteral("local") << false;
        QTest::newRow("inhibitor held") << QStringLiteral("local") << true;
        QTest::newRow("inhibitor held, hold in static storage") << QStringLiteral("static") << true;
    }

    void applicationEndsWhileHolding()
    {
        QFETCH(QString, hold);
        QFETCH(bool, logindAnswers);
        m_logind->answer = logindAnswers ? FakeLogind::Answer::Inhibitor : FakeLogind::Answer::Never;

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child uses the process's own keeper, which takes no address, so the system bus
        // variable leads it to the private daemon.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--end-while-holding"), hold});
        QVERIFY(program.waitForStarted());
        // Retrying keeps the event loop turning, which the fake needs to answer the child. A
        // blocking wait on the process would stall that request.
        QTRY_COMPARE(m_logind->whys.size(), 1);
        program.write(logindAnswers ? "held\n" : "go\n");

        // The child's early exits, 3 and 5, print nothing; waiting for its end too makes them fail
        // at the next check rather than after the full time-out.
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine() || program.state() == QProcess::NotRunning, 10000);
        QVERIFY2(program.readLine() == "application ended\n", program.readAllStandardError().constData());
        // Checked while the child still waits for its second line. Once the process had ended, the
        // kernel would have closed the descriptor anyway and the check would prove nothing.
        if (logindAnswers)
            QTRY_VERIFY(ended(m_logind->readEnds.first()));
        program.write("exit\n");
        program.closeWriteChannel();

        QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 10000);
        // Searched in addition to the exit code, since a sanitizer can report an error and let the
        // program go on to exit with 0.
        const QByteArray errors = program.readAllStandardError();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, errors.constData());
        QVERIFY2(!errors.contains("Sanitizer"), errors.constData());
    }

private:
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<FakeLogind> m_logind;
};

namespace {

// Destroyed after main has returned, long after the application object; stays empty unless the
// child is started with "static".
std::unique_ptr<WakeLock> staticHold;

// Linux lists each thread of the process as a directory under /proc/self/task, with its name in
// comm. The name ends in a newline, hence the trimming.
bool threadNamed(const QByteArray &name)
{
    const auto tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        if (readAll(QStringLiteral("/proc/self/task/%1/comm").arg(task)).trimmed() == name)
            return true;
    }
    return false;
}

// Takes a hold of the process's keeper and ends the application while it
// lives, as the parent test tells it over stdin: "held" once the parent's fake
// logind has handed out the inhibitor, "exit" to return from main. Exits with
// 3 when the inhibitor never arrived, with 4 when the keeper's thread outlived
// the application, with 5 when there was no such thread.
int endWhileHolding(int argc, char **argv)
{
    const bool inStaticStorage = qstrcmp(argv[2], "static") == 0;
    // Declared outside the block below so that it outlives the application; it is destroyed when
    // this function returns.
    std::unique_ptr<WakeLock> localHold;
    int status = 0;
    {
        QCoreApplication app(argc, argv);
        std::unique_ptr<WakeLock> &hold = inStaticStorage ? staticHold : localHold;
        hold = WakeLock::acquire(QStringLiteral("Archiving e-mail"));
        // Proves that the name is really in use. Otherwise the search for a leftover thread
        // further down would succeed without having tested anything.
        if (!waitUntil([] { return threadNamed("wake lock"); }, 5000))
            return 5;
        std::string line;
        std::getline(std::cin, line);
        if (line == "held" && !waitUntil([&] { return hold->isHeld(); }, 5000))
            return 3;
    }
    // The system may take a moment to remove a thread that has just ended.
    for (int i = 0; threadNamed("wake lock"); ++i) {
        // 200 sleeps of 10 ms make about two seconds. A thread still there is then reported
        // through the exit code, and the exchange with the parent goes on as usual.
        if (i == 200) {
            status = 4;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The flush is needed: stdout is a pipe here, and a buffered line would leave the parent
    // waiting.
    std::cout << "application ended" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return status;
}

} // namespace

// The child branch comes before any application object is made, because endWhileHolding creates
// its own and a process may have only one at a time.
int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--end-while-holding") == 0)
        return endWhileHolding(argc, argv);
    QCoreApplication app(argc, argv);
    TestWakeLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wake_lock.moc"
