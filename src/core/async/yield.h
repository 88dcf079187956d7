#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>

namespace korvane {

// co_await yieldToEventLoop(): lets the events posted so far (a cancel click,
// change notices) run before the coroutine goes on. A loop whose awaits all
// complete at once would otherwise never give them a turn.
struct YieldToEventLoop {
    bool await_ready() const noexcept { return QCoreApplication::instance() == nullptr; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

inline YieldToEventLoop yieldToEventLoop()
{
    return {};
}

} // namespace korvane
