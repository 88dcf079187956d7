#pragma once

#include <QObject>

#include <coroutine>

namespace korvane {

// co_await signalOnce(obj, &Obj::finished): suspends until the signal fires
// once. The coroutine resumes from the event loop, not inside the emission;
// obj must outlive the wait.
template<typename Obj, typename Signal>
struct SignalOnce {
    Obj *object;
    Signal signal;
    QMetaObject::Connection connection;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        connection = QObject::connect(object, signal, object, [this, handle](auto &&...) {
            QObject::disconnect(connection);
            QMetaObject::invokeMethod(object, [handle] { handle.resume(); }, Qt::QueuedConnection);
        });
    }
    void await_resume() const noexcept {}
};

template<typename Obj, typename Signal>
SignalOnce<Obj, Signal> signalOnce(Obj *object, Signal signal)
{
    return {object, signal, {}};
}

} // namespace korvane
