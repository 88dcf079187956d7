#include "wake_lock.h"

#include "logging.h"

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#endif

namespace korvane {

namespace {

class NoWakeLock : public WakeLock {
public:
    bool isHeld() const override { return false; }
};

#ifdef Q_OS_WIN
class ExecutionStateLock : public WakeLock {
public:
    ExecutionStateLock() { m_held = SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) != 0; }
    ~ExecutionStateLock() override { SetThreadExecutionState(ES_CONTINUOUS); }
    bool isHeld() const override { return m_held; }

private:
    bool m_held = false;
};
#elif defined(Q_OS_LINUX)
class LogindInhibitor : public WakeLock {
public:
    explicit LogindInhibitor(QDBusUnixFileDescriptor fd) : m_fd(std::move(fd)) {}
    // Closing the last copy of the descriptor ends the inhibitor.
    bool isHeld() const override { return m_fd.isValid(); }

private:
    QDBusUnixFileDescriptor m_fd;
};
#endif

} // namespace

std::unique_ptr<WakeLock> WakeLock::acquire(const QString &why)
{
#ifdef Q_OS_WIN
    auto lock = std::make_unique<ExecutionStateLock>();
    if (lock->isHeld())
        return lock;
#elif defined(Q_OS_LINUX)
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"), QDBusConnection::systemBus());
    if (manager.isValid()) {
        const QDBusReply<QDBusUnixFileDescriptor> reply =
            manager.call(QStringLiteral("Inhibit"), QStringLiteral("sleep"), QStringLiteral("Korvane"), why,
                         QStringLiteral("block"));
        if (reply.isValid() && reply.value().isValid())
            return std::make_unique<LogindInhibitor>(reply.value());
    }
#else
    Q_UNUSED(why);
#endif
    qCInfo(lcApp) << "The system cannot be kept awake here; a long run may be interrupted by sleep";
    return std::make_unique<NoWakeLock>();
}

} // namespace korvane
