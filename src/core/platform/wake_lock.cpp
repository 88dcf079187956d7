/*
 * Turns any number of overlapping holds into one lock of the system. Taking and destroying holds
 * changes a count under the keeper's mutex; when the count leaves or reaches zero, reconcile() is
 * queued to a worker on the keeper's thread, which reads the count through wanted() and takes or
 * gives back the lock. The count, the stop flag and the worker pointer are shared under that
 * mutex, while the held flag is atomic so that isHeld() needs no lock. The process's keeper is
 * made at the first acquire and stopped by a post routine of the application.
 */
#include "wake_lock.h"

#include "logging.h"
#include "wake_lock_keeper.h"

#include <QCoreApplication>
#include <QThread>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#endif

namespace korvane {

namespace {

// Returned when there is no keeper, so that WakeLock::acquire() gives its caller an object rather
// than null.
class NoWakeLock : public WakeLock {
public:
    bool isHeld() const override { return false; }
};

void reportNoWakeLock(const QString &reason)
{
    qCInfo(lcApp).noquote() << "The system cannot be kept awake here; a long run may be interrupted by sleep:"
                            << reason;
}

} // namespace

class WakeLockHold : public WakeLock {
public:
    explicit WakeLockHold(std::shared_ptr<WakeLockKeeper> keeper) : m_keeper(std::move(keeper)) {}
    // The body runs before m_keeper is let go, so the release reaches a living keeper even if this
    // is its last reference.
    ~WakeLockHold() override { m_keeper->release(); }
    bool isHeld() const override { return m_keeper->isHeld(); }

private:
    std::shared_ptr<WakeLockKeeper> m_keeper;
};

// Lives on the keeper's thread and brings the system's lock in line with the
// holds whenever they change.
class WakeLockWorker : public QObject {
public:
    explicit WakeLockWorker(WakeLockKeeper &keeper) : m_keeper(keeper) {}

    ~WakeLockWorker() override
    {
        giveBack();
#ifdef Q_OS_LINUX
        // An unanswered call goes with its watcher; a late inhibitor is closed on arrival.
        qDeleteAll(findChildren<QDBusPendingCallWatcher *>());
        // Only the connection opened for a given address is closed; the system bus connection is
        // shared with the rest of the process.
        if (!m_keeper.m_logindBus.isEmpty())
            QDBusConnection::disconnectFromBus(connectionName());
#endif
    }

    // Acts on the count as it is now, not on the change that queued the call, so late or repeated
    // calls do no harm. If the last hold goes and a new one comes before the worker runs, both
    // calls find the lock wanted and held, and it stays in place.
    void reconcile()
    {
        QString why;
        quint64 firstHold = 0;
        const bool wanted = m_keeper.wanted(&why, &firstHold);
        switch (m_state) {
        case State::Free:
            if (wanted)
                take(why, firstHold);
            break;
        case State::Held:
            if (!wanted)
                giveBack();
            break;
        case State::Refused:
            // A refusal stands for the holds it was asked for; the next first
            // hold asks again, also when the last one went just before it.
            if (!wanted)
                m_state = State::Free;
            else if (firstHold != m_askedFor)
                take(why, firstHold);
            break;
        // Nothing to do until the answer arrives; its handler calls reconcile() again.
        case State::Asking:
            break;
        }
    }

private:
    enum class State { Free, Asking, Held, Refused };

    void held()
    {
        m_state = State::Held;
        m_keeper.m_held = true;
    }

    void refused(const QString &reason)
    {
        // The held flag needs no change, since a refusal is reached only from states in which
        // nothing is held.
        m_state = State::Refused;
        reportNoWakeLock(reason);
    }

#if defined(Q_OS_WIN)
    void take(const QString &why, quint64 firstHold)
    {
        Q_UNUSED(why)
        m_askedFor = firstHold;
        // The call returns the previous execution state, and zero only on failure.
        if (SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) != 0)
            held();
        else
            refused(qt_error_string(int(GetLastError())));
    }

    void giveBack()
    {
        if (m_state != State::Held)
            return;
        // Without ES_SYSTEM_REQUIRED this clears the earlier request of this thread.
        SetThreadExecutionState(ES_CONTINUOUS);
        m_state = State::Free;
        m_keeper.m_held = false;
    }
#elif defined(Q_OS_LINUX)
    QString connectionName() const
    {
        // The object's address in hexadecimal keeps the names of two living workers apart.
        return QStringLiteral("korvane-wake-lock-%1").arg(quintptr(this), 0, 16);
    }

    QDBusConnection bus() const
    {
        if (m_keeper.m_logindBus.isEmpty())
            return QDBusConnection::systemBus();
        return QDBusConnection::connectToBus(m_keeper.m_logindBus, connectionName());
    }

    void take(const QString &why, quint64 firstHold)
    {
        m_askedFor = firstHold;
        const QDBusConnection connection = bus();
        if (!connection.isConnected()) {
            refused(connection.lastError().message());
            return;
        }
        // Called without introspection: a QDBusInterface would first wait for logind's description.
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
        // What to inhibit, who asks, why, and the mode: "block" holds sleep off while the
        // inhibitor is open, where "delay" would only postpone it.
        call << QStringLiteral("sleep") << QStringLiteral("Korvane") << why << QStringLiteral("block");
        // Set before control returns to the event loop, so a reconcile() that runs while logind is
        // answering does not send a second request.
        m_state = State::Asking;
        auto *watcher = new QDBusPendingCallWatcher(connection.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            // Not deleted directly, because this runs inside the watcher's own signal.
            watcher->deleteLater();
            const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
            if (reply.isError())
                refused(reply.error().message());
            else if (!reply.value().isValid())
                refused(QStringLiteral("logind gave no inhibitor"));
            else {
                // This copy keeps the inhibitor open once the reply and the watcher are gone.
                m_inhibitor = reply.value();
                held();
            }
            // The holds may have ended while logind was answering.
            reconcile();
        });
    }

    void giveBack()
    {
        if (m_state != State::Held)
            return;
        // Closing the last copy of the descriptor ends the inhibitor.
        m_inhibitor = QDBusUnixFileDescriptor();
        m_state = State::Free;
        m_keeper.m_held = false;
    }

    QDBusUnixFileDescriptor m_inhibitor;
#else
    void take(const QString &why, quint64 firstHold)
    {
        Q_UNUSED(why)
        m_askedFor = firstHold;
        refused(QStringLiteral("no sleep inhibitor on this system"));
    }

    // The held state is not reached on these systems, so there is nothing to give back.
    void giveBack() {}
#endif

    WakeLockKeeper &m_keeper;
    State m_state = State::Free;
    // Number of the first hold the last request was made for. After a refusal for number 1, a
    // second overlapping hold still reads 1 and nothing is asked; once both are gone, a new hold
    // reads 2 and the worker asks again.
    quint64 m_askedFor = 0;
};

class WakeLockThread : public QThread {
public:
    explicit WakeLockThread(WakeLockKeeper &keeper) : m_keeper(keeper)
    {
        setObjectName(QStringLiteral("wake lock"));
    }

protected:
    void run() override
    {
        // Created here so that it belongs to this thread and queued calls run on it.
        WakeLockWorker worker(m_keeper);
        {
            // Checking for a stop and publishing the worker are one step: either stop() came first
            // and the thread leaves, or stop() finds the worker and can queue the quit.
            std::lock_guard lock(m_keeper.m_mutex);
            if (m_keeper.m_stopped)
                return;
            m_keeper.m_worker = &worker;
        }
        // Holds taken before the worker was published woke nobody, so the count is looked at once
        // here.
        worker.reconcile();
        exec();
        // Declared after the worker, so the mutex is free again when the worker's destructor gives
        // the lock back; by then no other thread can reach it.
        std::lock_guard lock(m_keeper.m_mutex);
        m_keeper.m_worker = nullptr;
    }

private:
    WakeLockKeeper &m_keeper;
};

WakeLockKeeper::WakeLockKeeper(const QString &logindBus)
    : m_logindBus(logindBus), m_thread(std::make_unique<WakeLockThread>(*this))
{
    // m_thread is the last member, so everything the thread reads is in place by now.
    m_thread->start();
}

std::shared_ptr<WakeLockKeeper> WakeLockKeeper::create(const QString &logindBus)
{
    // std::make_shared cannot reach the private constructor.
    return std::shared_ptr<WakeLockKeeper>(new WakeLockKeeper(logindBus));
}

WakeLockKeeper::~WakeLockKeeper()
{
    stop();
}

std::unique_ptr<WakeLock> WakeLockKeeper::acquire(const QString &why)
{
    std::lock_guard lock(m_mutex);
    // Only the first of overlapping holds sets the reason, which stays in use even if that hold
    // ends before the others.
    if (m_holds++ == 0) {
        m_why = why;
        ++m_firstHolds;
        wakeWorker();
    }
    return std::make_unique<WakeLockHold>(shared_from_this());
}

void WakeLockKeeper::release()
{
    std::lock_guard lock(m_mutex);
    if (--m_holds == 0)
        wakeWorker();
}

// The caller must hold m_mutex. The call is queued because reconcile() locks the same mutex and
// belongs on the keeper's thread.
void WakeLockKeeper::wakeWorker()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, &WakeLockWorker::reconcile, Qt::QueuedConnection);
}

bool WakeLockKeeper::wanted(QString *why, quint64 *firstHold) const
{
    std::lock_guard lock(m_mutex);
    *why = m_why;
    *firstHold = m_firstHolds;
    return m_holds > 0;
}

void WakeLockKeeper::stop()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
        // Queued rather than QThread::quit(), which is lost if the thread has
        // not reached its event loop yet.
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    }
    // Waited for outside the mutex, which run() takes again on its way out.
    m_thread->wait();
    m_thread.reset();
    m_held = false;
}

namespace {

std::mutex processKeeperMutex;

// Never destroyed: it must not outlive the application, so the application's
// end stops it, and after a plain exit() Qt's own statics may be gone first.
std::shared_ptr<WakeLockKeeper> &processKeeper()
{
    static auto *keeper = new std::shared_ptr<WakeLockKeeper>;
    return *keeper;
}

void stopProcessKeeper()
{
    std::shared_ptr<WakeLockKeeper> keeper;
    {
        std::lock_guard lock(processKeeperMutex);
        // Taken out under the mutex but stopped outside it, so that waiting for the thread does
        // not block acquire().
        keeper = std::move(processKeeper());
    }
    if (keeper)
        keeper->stop();
}

} // namespace

std::unique_ptr<WakeLock> WakeLock::acquire(const QString &why)
{
    std::shared_ptr<WakeLockKeeper> keeper;
    {
        std::lock_guard lock(processKeeperMutex);
        // An application is required because its post routine is what ends the keeper's thread.
        if (!processKeeper() && QCoreApplication::instance() && !QCoreApplication::closingDown()) {
            processKeeper() = WakeLockKeeper::create();
            qAddPostRoutine(stopProcessKeeper);
        }
        keeper = processKeeper();
    }
    if (!keeper) {
        reportNoWakeLock(QStringLiteral("the application is not running"));
        return std::make_unique<NoWakeLock>();
    }
    return keeper->acquire(why);
}

} // namespace korvane
