#pragma once

#include "error.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <memory>
#include <optional>

namespace korvane {

namespace detail {
template<typename T>
struct AwaitState {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    QEventLoop *loop = nullptr;
};
template<>
struct AwaitState<void> {
    std::exception_ptr error;
    bool done = false;
    QEventLoop *loop = nullptr;
};

template<typename T>
QCoro::Task<void> drive(QCoro::Task<T> task, std::shared_ptr<AwaitState<T>> state)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            state->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
    if (state->loop)
        state->loop->quit();
}
} // namespace detail

// Runs the event loop until the task has finished and hands back its value or
// rethrows its error. QCoro::waitFor hangs when the coroutine throws, so tests
// and the few synchronous call sites use this instead.
template<typename T>
T awaitTask(QCoro::Task<T> task, int timeoutMs = 60000)
{
    auto shared = std::make_shared<detail::AwaitState<T>>();
    auto &state = *shared;
    QEventLoop loop;
    state.loop = &loop;
    auto driver = detail::drive<T>(std::move(task), shared);
    if (!state.done) {
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(timeoutMs);
        loop.exec();
    }
    state.loop = nullptr;
    if (!state.done)
        throw Error(QStringLiteral("Timed out after %1 ms").arg(timeoutMs));
    if (state.error)
        std::rethrow_exception(state.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*state.value);
}

} // namespace korvane
