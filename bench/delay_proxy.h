#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace bench {

// A TCP relay on 127.0.0.1 in front of a server port on loopback that passes
// every chunk on half a round trip after it read it, in both directions, so
// that local clients see the latency of a distant server. It is a delay line:
// any number of chunks are under way at once (up to 16 MB a direction), so
// throughput does not depend on the delay. End of stream is passed on in turn
// (half-close), a reset at once. Runs on a thread of its own until destroyed.
class DelayProxy {
public:
    // serverAddress: an IPv4 loopback address in host order (127.0.0.1 unless given).
    DelayProxy(std::uint16_t serverPort, std::chrono::microseconds roundTrip, std::uint32_t serverAddress = 0x7f000001);
    ~DelayProxy();
    DelayProxy(const DelayProxy &) = delete;
    DelayProxy &operator=(const DelayProxy &) = delete;

    // 0 when it could not listen.
    std::uint16_t port() const;
    // Bytes passed on so far from the server to clients (down) and the other way.
    std::uint64_t bytesDown() const;
    std::uint64_t bytesUp() const;
    // Resets every connection once this many more bytes were passed on (a
    // connection lost in the middle of whatever it carried then).
    void cutAfter(std::uint64_t bytes);
    bool cutPending() const;
    // CPU time of the relay's thread so far.
    double cpuSeconds() const;

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace bench
