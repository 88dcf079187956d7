/*
 * Runs database jobs one at a time on a thread that the first accepted job starts. post() queues a
 * job under m_mutex and wakes run(), which takes jobs from the front, opens the connection when
 * there is none and hands the job that connection or the opening error. shutdown() refuses new
 * jobs, then waits until run() has drained the queue and closed the connection.
 */
#include "database_worker.h"

#include "async/error.h"
#include "platform/thread_priority.h"

#include <SQLiteCpp/Exception.h>

namespace korvane {

class DatabaseWorker::Thread : public QThread {
public:
    explicit Thread(DatabaseWorker *worker) : m_worker(worker) {}

protected:
    void run() override
    {
        lowerCurrentThreadPriority();
        m_worker->run();
    }

private:
    DatabaseWorker *m_worker;
};

DatabaseWorker::DatabaseWorker(QString threadName, Opener opener)
    : m_threadName(std::move(threadName)), m_opener(std::move(opener))
{
}

DatabaseWorker::~DatabaseWorker()
{
    shutdown();
}

bool DatabaseWorker::post(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        // Tested under the lock that shutdown() sets it under, so a job is either refused or
        // queued before the worker can see an empty queue and leave.
        if (m_stopping)
            return false;
        m_jobs.push_back(std::move(job));
        if (!m_thread) {
            m_thread = std::make_unique<Thread>(this);
            m_thread->setObjectName(m_threadName);
            m_thread->start();
        }
    }
    m_wake.notify_one();
    return true;
}

void DatabaseWorker::shutdown()
{
    // Keeps two callers from both waiting for and resetting the thread. m_mutex must be free
    // during the wait, because run() needs it to drain the queue.
    std::lock_guard shutdownLock(m_shutdownMutex);
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
}

void DatabaseWorker::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty())
                break; // stopping and drained
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        std::exception_ptr openError;
        if (!m_connection) {
            try {
                m_connection = m_opener();
            } catch (...) {
                openError = std::current_exception();
            }
        }
        // Runs without m_mutex, so other threads can post meanwhile. Nothing here catches what a
        // job throws; submit() therefore catches inside the job.
        job(m_connection.get(), openError);
        if (m_connection)
            m_connection->resetAll();
    }
    if (m_connection) {
        m_connection->clearStatementCache();
        m_connection.reset();
    }
}

std::exception_ptr translateException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Error &) {
        return error;
    } catch (const SQLite::Exception &e) {
        // Must stand before std::exception, its base class, or SQLite failures would lose the
        // DatabaseError type.
        return std::make_exception_ptr(DatabaseError(QString::fromUtf8(e.what())));
    } catch (const std::exception &e) {
        return std::make_exception_ptr(Error(QString::fromUtf8(e.what())));
    } catch (...) {
        return std::make_exception_ptr(Error(QStringLiteral("Unknown database error")));
    }
}

} // namespace korvane
