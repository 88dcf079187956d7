#pragma once

#include "async/error.h"
#include "sqlite_connection.h"

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace korvane {

// A thread that owns one SQLite connection and runs the jobs given to it one
// after another, in the order they were posted. The connection is opened by
// the first job; if opening fails, that job fails and the next job tries again.
class DatabaseWorker {
public:
    using Opener = std::function<std::unique_ptr<SqliteConnection>()>;
    using Job = std::function<void(SqliteConnection *connection, std::exception_ptr openError)>;

    DatabaseWorker(QString threadName, Opener opener);
    ~DatabaseWorker();

    // False once shutdown() began; later jobs are refused.
    bool post(Job job);

    // Runs fn on the worker; the future carries its result or its exception.
    template<typename R, typename F>
    QFuture<R> submit(F fn);

    // Finishes the queued jobs, closes the connection and ends the thread.
    void shutdown();

private:
    void run();

    class Thread;
    QString m_threadName;
    Opener m_opener;
    std::unique_ptr<QThread> m_thread;
    std::mutex m_shutdownMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::unique_ptr<SqliteConnection> m_connection; // worker thread only
};

// Turns whatever a job threw into the project's error types.
std::exception_ptr translateException(std::exception_ptr error);

template<typename R, typename F>
QFuture<R> DatabaseWorker::submit(F fn)
{
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> future = promise->future();
    promise->start();
    const bool posted = post([promise, fn = std::move(fn)](SqliteConnection *connection, std::exception_ptr openError) mutable {
        if (openError) {
            promise->setException(translateException(openError));
        } else {
            try {
                if constexpr (std::is_void_v<R>) {
                    fn(*connection);
                } else {
                    promise->addResult(fn(*connection));
                }
            } catch (...) {
                promise->setException(translateException(std::current_exception()));
            }
        }
        promise->finish();
    });
    if (!posted) {
        promise->setException(std::make_exception_ptr(DatabaseClosedError()));
        promise->finish();
    }
    return future;
}

} // namespace korvane
