/*
 * Delays TCP traffic with one thread around an epoll loop. Each accepted client gets a socket to
 * the server and two ring buffers; a read stamps its bytes with the time they may leave, and after
 * every batch of events pump() sends what is due, updates the watched events and arms a timer for
 * the next due time. Only that thread touches the connections while it runs. Callers share just
 * the byte counters and the cut mark with it, as atomics, and the destructor joins the thread
 * before it frees anything.
 */
#include "delay_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <deque>
#include <thread>
#include <unordered_map>
#include <vector>

namespace bench {

namespace {

// Bounds the bytes held per direction, and so the rate: with half a trip of 50 ms, 16 MiB allow
// about 335 MB/s.
constexpr std::uint64_t kRing = 16u << 20;
// Limits one read to 1 MiB, so a fast sender cannot hold up the other connections. epoll is
// level-triggered here and reports the rest again.
constexpr std::uint64_t kMaxRead = 1u << 20;
// Connections use the keys id * 2 (client) and id * 2 + 1 (server). The first id is 2, giving keys
// 4 and 5; id 1 would give 2 and 3 and collide with the listener.
constexpr std::uint64_t kStopKey = 0, kTimerKey = 1, kListenKey = 2, kFirstConnection = 2;
// Marks a socket taken out of epoll, so that setMask leaves it alone from then on.
constexpr std::uint32_t kUnwatched = ~0u;

// The timer descriptor uses the same clock, which allows due times to be handed to it as absolute
// values.
std::int64_t nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void noDelay(int fd)
{
    // Without it the relay's small writes would wait for acknowledgements and add their own latency.
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

sockaddr_in loopback(std::uint16_t port, std::uint32_t address = INADDR_LOOPBACK)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(address);
    a.sin_port = htons(port);
    return a;
}

// One direction of a connection: a ring of bytes read but not yet sent, with
// the time each read's bytes may leave. Positions count bytes since the start.
struct Direction {
    // Bytes before end may leave at due. With a 10 ms delay, 100 bytes read at 0 ms and 50 at 3 ms
    // give the marks (100, 10 ms) and (150, 13 ms). The delay is constant, so marks are in order
    // of due time and the front one is the earliest.
    struct Mark {
        std::uint64_t end;
        std::int64_t due;
        bool eof;
    };
    std::unique_ptr<char[]> ring;
    // sentPos <= duePos <= readPos holds, and readPos - sentPos never exceeds kRing.
    std::uint64_t readPos = 0, duePos = 0, sentPos = 0;
    std::deque<Mark> marks;
    // End of stream goes through three stages: read, due, and passed on by shutdown. blocked means
    // that the socket did not take all due bytes and EPOLLOUT is awaited.
    bool readEof = false, eofDue = false, shutDown = false, blocked = false;

    std::uint64_t freeSpace() const { return kRing - (readPos - sentPos); }
    // With a full ring EPOLLIN is switched off, so the sender is slowed by TCP's own flow control.
    bool wantsRead() const { return !readEof && freeSpace() > 0; }
    // Maps a stretch of the stream onto the ring, in two pieces when it wraps: 300 bytes starting
    // 100 before the end become 100 at the end and 200 at the beginning. Serves both reading and
    // sending.
    int segments(std::uint64_t from, std::uint64_t length, iovec *iov)
    {
        const std::uint64_t start = from % kRing;
        const std::uint64_t first = std::min(length, kRing - start);
        iov[0] = {ring.get() + start, first};
        iov[1] = {ring.get(), length - first};
        return length > first ? 2 : 1;
    }
};

struct Connection {
    int client = -1, server = -1;
    // Until the server side is connected nothing is sent to it, but client bytes are already read
    // and their delay runs.
    bool connecting = true;
    Direction up, down; // up: client to server
    std::uint32_t clientMask = 0, serverMask = 0;
};

} // namespace

struct DelayProxy::State {
    std::int64_t halfNs = 0;
    std::uint16_t serverPort = 0, port = 0;
    std::uint32_t serverAddress = INADDR_LOOPBACK;
    int epoll = -1, listener = -1, timer = -1, stop = -1;
    // Due time the timer is set to, 0 when it is disarmed.
    std::int64_t armedDue = 0;
    std::unordered_map<std::uint64_t, Connection> connections;
    std::uint64_t nextId = kFirstConnection;
    std::atomic<std::uint64_t> down{0}, up{0};
    // Every connection is reset once down + up reaches it (0: never).
    std::atomic<std::uint64_t> cutAt{0};
    std::thread thread;

    void watch(int fd, std::uint64_t key, std::uint32_t events)
    {
        epoll_event e{};
        e.events = events;
        e.data.u64 = key;
        epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &e);
    }

    // Unknown ids are ignored, which pump() relies on because it may list a connection twice. A
    // closed descriptor leaves epoll by itself, since it has no duplicates.
    void close(std::uint64_t id, bool reset)
    {
        const auto it = connections.find(id);
        if (it == connections.end())
            return;
        for (const int fd : {it->second.client, it->second.server}) {
            if (fd < 0)
                continue;
            if (reset) {
                // A linger time of zero makes close() send a reset instead of an orderly end.
                const linger abort{1, 0};
                setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            }
            ::close(fd);
        }
        connections.erase(it);
    }

    void accept()
    {
        // Takes every waiting client until accept4 fails, normally because none is left.
        for (;;) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0)
                return;
            noDelay(client);
            const int server = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            const sockaddr_in to = loopback(serverPort, serverAddress);
            if (server < 0
                || (connect(server, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
                if (server >= 0)
                    ::close(server);
                ::close(client);
                continue;
            }
            noDelay(server);
            const std::uint64_t id = nextId++;
            Connection &c = connections[id];
            c.client = client;
            c.server = server;
            // Both start without requested events; the pump() at the end of the same pass sets the
            // real masks.
            watch(client, id << 1, 0);
            watch(server, id << 1 | 1, 0);
        }
    }

    // False when the connection failed and has to go.
    bool read(Direction &d, int fd)
    {
        // Allocated at the first read, so a direction that never carries anything costs no 16 MB.
        if (!d.ring)
            d.ring.reset(new char[kRing]);
        iovec iov[2];
        const int n = d.segments(d.readPos, std::min(d.freeSpace(), kMaxRead), iov);
        const ssize_t r = readv(fd, iov, n);
        if (r < 0)
            return errno == EAGAIN || errno == EINTR;
        const std::int64_t due = nowNs() + halfNs;
        d.readPos += std::uint64_t(r);
        if (r == 0)
            d.readEof = true;
        // Reads with the same due time share a mark. An end-of-stream mark is never extended.
        if (!d.marks.empty() && d.marks.back().due == due && !d.marks.back().eof)
            d.marks.back() = {d.readPos, due, r == 0};
        else
            d.marks.push_back({d.readPos, due, r == 0});
        return true;
    }

    // Moves the marks that are due into duePos, sends up to there, then passes on the end of
    // stream. Returns false when the socket has failed.
    bool send(Direction &d, int fd, std::atomic<std::uint64_t> &counter, std::int64_t now)
    {
        while (!d.marks.empty() && d.marks.front().due <= now) {
            d.duePos = d.marks.front().end;
            d.eofDue = d.eofDue || d.marks.front().eof;
            d.marks.pop_front();
        }
        if (!d.blocked && d.sentPos < d.duePos) {
            msghdr m{};
            iovec iov[2];
            m.msg_iov = iov;
            m.msg_iovlen = std::size_t(d.segments(d.sentPos, d.duePos - d.sentPos, iov));
            const ssize_t r = sendmsg(fd, &m, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (r < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (r > 0) {
                d.sentPos += std::uint64_t(r);
                counter.fetch_add(std::uint64_t(r), std::memory_order_relaxed);
            }
            // If 1,000 bytes are due and the socket takes 600, the direction stays blocked until
            // EPOLLOUT clears it in event().
            d.blocked = d.sentPos < d.duePos;
        }
        // Waits for the last byte, since nothing can be sent after SHUT_WR.
        if (d.eofDue && !d.shutDown && d.sentPos == d.duePos) {
            shutdown(fd, SHUT_WR);
            d.shutDown = true;
        }
        return true;
    }

    void setMask(int fd, std::uint64_t key, std::uint32_t &current, std::uint32_t wanted)
    {
        if (wanted == current || current == kUnwatched)
            return;
        epoll_event e{};
        e.events = wanted;
        e.data.u64 = key;
        epoll_ctl(epoll, EPOLL_CTL_MOD, fd, &e);
        current = wanted;
    }

    // Handles one socket's readiness, without sending. The connection may already be gone, closed
    // by an earlier event of the same batch.
    void event(std::uint64_t key, std::uint32_t events)
    {
        const std::uint64_t id = key >> 1;
        const auto it = connections.find(id);
        if (it == connections.end())
            return;
        Connection &c = it->second;
        const bool serverSide = key & 1;
        const int fd = serverSide ? c.server : c.client;
        // Each socket is the source of one direction and the target of the other.
        Direction &from = serverSide ? c.down : c.up;
        Direction &into = serverSide ? c.up : c.down;
        if (serverSide && c.connecting && (events & (EPOLLOUT | EPOLLERR | EPOLLHUP))) {
            int error = 0;
            socklen_t size = sizeof error;
            // A non-blocking connect reports its result here; a refused one is passed to the
            // client as a reset.
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0)
                return close(id, true);
            c.connecting = false;
        }
        if (events & EPOLLOUT)
            into.blocked = false;
        if (!(events & (EPOLLIN | EPOLLHUP | EPOLLERR)))
            return;
        if (!from.readEof) {
            if (from.freeSpace() > 0 && !read(from, fd))
                return close(id, true);
        } else if (events & (EPOLLHUP | EPOLLERR)) {
            // Hung up after its end of stream: fine once it was sent ours, a reset otherwise.
            if (!into.shutDown)
                return close(id, true);
            // Hang-ups are reported whatever the mask, so a socket left in epoll would keep waking
            // the loop.
            epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
            (serverSide ? c.serverMask : c.clientMask) = kUnwatched;
        }
    }

    // Runs after every batch of events, not only when the timer fires, because new bytes, freed
    // space and finished connects all change what can be sent or watched.
    void pump()
    {
        const std::int64_t now = nowNs();
        std::int64_t next = 0;
        // Collected first and closed later, since erasing inside the loop would invalidate its
        // iterator.
        std::vector<std::pair<std::uint64_t, bool>> gone;
        for (auto &[id, c] : connections) {
            if ((!c.connecting && !send(c.up, c.server, up, now)) || !send(c.down, c.client, down, now)) {
                gone.emplace_back(id, true);
                continue;
            }
            if (c.up.shutDown && c.down.shutDown) {
                gone.emplace_back(id, false);
                continue;
            }
            for (const Direction *d : {&c.up, &c.down}) {
                if (!d->marks.empty() && (next == 0 || d->marks.front().due < next))
                    next = d->marks.front().due;
            }
            setMask(c.client, id << 1, c.clientMask,
                    (c.up.wantsRead() ? EPOLLIN : 0) | (c.down.blocked ? EPOLLOUT : 0));
            setMask(c.server, id << 1 | 1, c.serverMask,
                    (c.down.wantsRead() ? EPOLLIN : 0) | (c.up.blocked || c.connecting ? EPOLLOUT : 0));
        }
        const std::uint64_t cut = cutAt.load();
        if (cut != 0 && down.load() + up.load() >= cut) {
            // Cleared before the resets, so one request cuts once and later connections are
            // spared.
            cutAt = 0;
            for (const auto &[id, c] : connections)
                gone.emplace_back(id, true);
        }
        for (const auto &[id, reset] : gone)
            close(id, reset);
        // Skips the system call when the earliest due time has not changed. With nothing under way
        // next is 0, and a zero time disarms the timer.
        if (next != armedDue) {
            itimerspec t{};
            t.it_value = {time_t(next / 1000000000), long(next % 1000000000)};
            timerfd_settime(timer, TFD_TIMER_ABSTIME, &t, nullptr);
            armedDue = next;
        }
    }

    void run()
    {
        epoll_event events[64];
        for (;;) {
            const int n = epoll_wait(epoll, events, 64, -1);
            for (int i = 0; i < n; ++i) {
                const std::uint64_t key = events[i].data.u64;
                if (key == kStopKey)
                    return;
                if (key == kTimerKey) {
                    std::uint64_t expirations;
                    // Reading the count makes the timer unreadable again; otherwise epoll_wait
                    // would return at once every time.
                    [[maybe_unused]] const ssize_t r = ::read(timer, &expirations, sizeof expirations);
                } else if (key == kListenKey) {
                    accept();
                } else {
                    event(key, events[i].events);
                }
            }
            pump();
        }
    }
};

// Takes a port chosen by the kernel and starts the thread last, when every field it reads is set.
// A round trip of 20 ms becomes 10,000,000 ns each way. If a socket call fails, port() stays 0 and
// no thread is started.
DelayProxy::DelayProxy(std::uint16_t serverPort, std::chrono::microseconds roundTrip, std::uint32_t serverAddress)
    : d(std::make_unique<State>())
{
    d->halfNs = std::chrono::nanoseconds(roundTrip).count() / 2;
    d->serverPort = serverPort;
    d->serverAddress = serverAddress;
    d->epoll = epoll_create1(EPOLL_CLOEXEC);
    d->timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    d->stop = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    d->listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in at = loopback(0);
    socklen_t size = sizeof at;
    if (d->epoll < 0 || d->timer < 0 || d->stop < 0 || d->listener < 0
        || bind(d->listener, reinterpret_cast<const sockaddr *>(&at), sizeof at) != 0 || listen(d->listener, 64) != 0
        || getsockname(d->listener, reinterpret_cast<sockaddr *>(&at), &size) != 0)
        return;
    d->port = ntohs(at.sin_port);
    d->watch(d->stop, kStopKey, EPOLLIN);
    d->watch(d->timer, kTimerKey, EPOLLIN);
    d->watch(d->listener, kListenKey, EPOLLIN);
    d->thread = std::thread([state = d.get()] { state->run(); });
    pthread_setname_np(d->thread.native_handle(), "delay-relay");
}

void DelayProxy::cutAfter(std::uint64_t bytes)
{
    // At least 1 is added, because 0 stands for no cut. With 6,000 bytes passed on, a request for
    // 500 sets the mark at 6,500; pump() tests it after sending, so the cut may come somewhat
    // later.
    d->cutAt = d->down.load() + d->up.load() + std::max<std::uint64_t>(bytes, 1);
}

bool DelayProxy::cutPending() const
{
    return d->cutAt.load() != 0;
}

// The thread must have ended before the connections and descriptors go, since it uses them without
// a lock.
DelayProxy::~DelayProxy()
{
    if (d->thread.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t r = write(d->stop, &one, sizeof one);
        d->thread.join();
    }
    while (!d->connections.empty())
        d->close(d->connections.begin()->first, true);
    for (const int fd : {d->listener, d->timer, d->stop, d->epoll}) {
        if (fd >= 0)
            ::close(fd);
    }
}

std::uint16_t DelayProxy::port() const
{
    return d->port;
}

std::uint64_t DelayProxy::bytesDown() const
{
    return d->down.load(std::memory_order_relaxed);
}

std::uint64_t DelayProxy::bytesUp() const
{
    return d->up.load(std::memory_order_relaxed);
}

// Returns -1 when there is no thread or its clock cannot be read.
double DelayProxy::cpuSeconds() const
{
    clockid_t clock;
    timespec ts{};
    if (!d->thread.joinable() || pthread_getcpuclockid(d->thread.native_handle(), &clock) != 0
        || clock_gettime(clock, &ts) != 0)
        return -1;
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace bench
