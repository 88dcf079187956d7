#pragma once

#include "wake_lock.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace korvane {

class WakeLockThread;
class WakeLockWorker;

// Counts holds and keeps the system awake while there is one. The system is
// asked on a thread of the keeper's own: logind may take long to answer, and
// Windows ties the execution state to the thread that set it, so every call
// comes from that one thread. WakeLock::acquire uses the process's keeper,
// which stops with the application.
class WakeLockKeeper : public std::enable_shared_from_this<WakeLockKeeper> {
public:
    // logindBus: the D-Bus address logind is asked at; empty for the system bus.
    static std::shared_ptr<WakeLockKeeper> create(const QString &logindBus = {});
    ~WakeLockKeeper();

    // Holds keep the keeper alive; each gives its hold back when destroyed.
    std::unique_ptr<WakeLock> acquire(const QString &why);
    bool isHeld() const { return m_held; }
    // Gives the system's lock back and ends the thread; holds taken or given
    // back later only count.
    void stop();

private:
    friend class WakeLockHold;
    friend class WakeLockThread;
    friend class WakeLockWorker;

    explicit WakeLockKeeper(const QString &logindBus);
    void release();
    void wakeWorker();
    // Whether the system's lock is wanted, for whom, and since which first hold.
    bool wanted(QString *why, quint64 *firstHold) const;

    const QString m_logindBus;
    mutable std::mutex m_mutex;
    int m_holds = 0;
    quint64 m_firstHolds = 0;
    QString m_why;
    bool m_stopped = false;
    WakeLockWorker *m_worker = nullptr;
    std::atomic<bool> m_held{false};
    std::unique_ptr<WakeLockThread> m_thread;
};

} // namespace korvane
