#pragma once

#include <QString>

#include <memory>

namespace korvane {

// Keeps the computer from going to sleep while it is held; released when
// destroyed. Windows: the thread's execution state; Linux: a sleep inhibitor
// of logind (held by its file descriptor); elsewhere, or when neither can be
// reached, nothing is kept awake and one line says so.
class WakeLock {
public:
    virtual ~WakeLock() = default;
    // Whether the system actually promised to stay awake.
    virtual bool isHeld() const = 0;

    static std::unique_ptr<WakeLock> acquire(const QString &why);
};

} // namespace korvane
