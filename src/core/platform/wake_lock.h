#pragma once

#include <QString>

#include <memory>

namespace korvane {

// Keeps the computer from going to sleep while any hold of the process lives;
// the last one destroyed lets it sleep again. Windows: the execution state;
// Linux: a sleep inhibitor of logind (held by its file descriptor); elsewhere,
// or when neither can be reached, nothing is kept awake and one line says so.
// Neither taking nor giving back a hold waits for the system.
class WakeLock {
public:
    virtual ~WakeLock() = default;
    // Whether the system has promised to stay awake; after the first hold it
    // may take a moment to become true.
    virtual bool isHeld() const = 0;

    // Without a running application nothing is held.
    static std::unique_ptr<WakeLock> acquire(const QString &why);
};

} // namespace korvane
