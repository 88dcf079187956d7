#pragma once

#include "async/error.h"
#include "tables.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace korvane {

class SqliteConnection;

// What a watched query needs from the database that runs it.
class WatchedQueryHost {
public:
    virtual ~WatchedQueryHost() = default;
    // Runs job on the reading connection once the archive is open; result
    // arrives on the GUI thread. openError is set when the archive could not be opened.
    virtual void runWatchedRead(std::function<void(SqliteConnection *, std::exception_ptr openError)> job) = 0;
    // Calls fn on the GUI thread after delayMs, unless the host is gone by then.
    virtual void postToGui(int delayMs, std::function<void()> fn) = 0;
};

class WatchedQueryBase {
public:
    explicit WatchedQueryBase(Tables reads) : m_reads(reads) {}
    virtual ~WatchedQueryBase() = default;
    Tables reads() const { return m_reads; }
    virtual void invalidate() = 0;
    virtual void detach() = 0;

private:
    Tables m_reads;
};

// A query that re-runs after every change of a table it reads and hands its
// latest result to all listeners. At most one run is in flight; notices that
// arrive meanwhile are folded into one further run. A re-run waits a frame's
// time, or as long as the last run took if that was longer, so a stream of
// single inserts gives a few runs instead of one each and never starves them.
template<typename T>
class WatchedQuery final : public WatchedQueryBase, public std::enable_shared_from_this<WatchedQuery<T>> {
public:
    using Listener = std::function<void(const T &)>;
    using ErrorListener = std::function<void(const Error &)>;
    using Query = std::function<T(SqliteConnection &)>;

    WatchedQuery(WatchedQueryHost *host, Tables reads, Query query)
        : WatchedQueryBase(reads), m_host(host), m_query(std::move(query))
    {
    }

    int addListener(Listener onResult, ErrorListener onError)
    {
        const int id = ++m_nextId;
        m_listeners.emplace(id, std::make_shared<Entry>(Entry{std::move(onResult), std::move(onError)}));
        if (!m_running && !m_scheduled && !m_latest) {
            schedule(0);
        } else if (m_latest && m_host) {
            // A late listener gets the current result at once, asynchronously.
            std::weak_ptr<WatchedQuery> weak = this->shared_from_this();
            m_host->postToGui(0, [weak, id] {
                if (auto self = weak.lock())
                    self->deliverTo(id);
            });
        }
        return id;
    }

    void removeListener(int id) { m_listeners.erase(id); }

    void invalidate() override
    {
        if (m_running)
            m_dirty = true;
        else if (!m_scheduled)
            schedule(kCoalesceMs);
    }

    void detach() override { m_host = nullptr; }

private:
    struct Entry {
        Listener onResult;
        ErrorListener onError;
    };
    using Outcome = std::variant<T, Error>;
    static constexpr int kCoalesceMs = 16;

    void schedule(int delayMs)
    {
        if (!m_host)
            return;
        m_scheduled = true;
        std::weak_ptr<WatchedQuery> weak = this->shared_from_this();
        m_host->postToGui(delayMs, [weak] {
            if (auto self = weak.lock())
                self->run();
        });
    }

    void run()
    {
        m_scheduled = false;
        if (!m_host)
            return;
        m_running = true;
        m_dirty = false;
        m_clock.start();
        std::weak_ptr<WatchedQuery> weak = this->shared_from_this();
        WatchedQueryHost *host = m_host;
        m_host->runWatchedRead([weak, host, query = m_query](SqliteConnection *connection, std::exception_ptr openError) {
            std::optional<Outcome> outcome;
            try {
                if (openError)
                    std::rethrow_exception(openError);
                outcome.emplace(std::in_place_index<0>, query(*connection));
            } catch (const Error &e) {
                outcome.emplace(std::in_place_index<1>, e);
            } catch (const std::exception &e) {
                outcome.emplace(std::in_place_index<1>, DatabaseError(QString::fromUtf8(e.what())));
            }
            host->postToGui(0, [weak, outcome = std::move(*outcome)]() mutable {
                if (auto self = weak.lock())
                    self->finished(std::move(outcome));
            });
        });
    }

    void finished(Outcome outcome)
    {
        m_running = false;
        const qint64 took = m_clock.elapsed();
        m_latest = std::move(outcome);
        std::vector<int> ids;
        for (const auto &[id, entry] : m_listeners)
            ids.push_back(id);
        // Keep this alive: a listener may drop the last handle while we deliver.
        auto self = this->shared_from_this();
        for (int id : ids)
            deliverTo(id);
        if (m_dirty)
            schedule(int(std::clamp<qint64>(took, kCoalesceMs, 1000)));
    }

    void deliverTo(int id)
    {
        auto it = m_listeners.find(id);
        if (it == m_listeners.end() || !m_latest)
            return;
        std::shared_ptr<Entry> entry = it->second;
        if (const T *value = std::get_if<0>(&*m_latest)) {
            if (entry->onResult)
                entry->onResult(*value);
        } else if (entry->onError) {
            entry->onError(std::get<1>(*m_latest));
        }
    }

    WatchedQueryHost *m_host;
    Query m_query;
    std::map<int, std::shared_ptr<Entry>> m_listeners;
    int m_nextId = 0;
    bool m_running = false;
    bool m_dirty = false;
    bool m_scheduled = false;
    std::optional<Outcome> m_latest;
    QElapsedTimer m_clock;
};

// A listener's hold on a watched query: results arrive while it lives; the
// query stops when the last Watch of it is gone.
template<typename T>
class Watch {
public:
    Watch() = default;
    Watch(std::shared_ptr<WatchedQuery<T>> query, int id) : m_query(std::move(query)), m_id(id) {}
    Watch(Watch &&other) noexcept : m_query(std::move(other.m_query)), m_id(other.m_id) { other.m_id = 0; }
    Watch &operator=(Watch &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_query = std::move(other.m_query);
            m_id = other.m_id;
            other.m_id = 0;
        }
        return *this;
    }
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;
    ~Watch() { reset(); }

    void reset()
    {
        if (m_query)
            m_query->removeListener(m_id);
        m_query.reset();
        m_id = 0;
    }
    bool isActive() const { return bool(m_query); }

private:
    std::shared_ptr<WatchedQuery<T>> m_query;
    int m_id = 0;
};

} // namespace korvane
