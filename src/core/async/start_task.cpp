#include "start_task.h"

namespace korvane {

namespace {
QCoro::Task<void> guard(QCoro::Task<void> task, QPointer<QObject> context, std::function<void(const Error &)> onError)
{
    std::exception_ptr failure;
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !context || !onError)
        co_return;
    // Rethrown so that the handler sees the error's own type (an OAuth
    // refusal asks for another sign-in, not a retry).
    try {
        std::rethrow_exception(failure);
    } catch (const Error &e) {
        onError(e);
    } catch (const std::exception &e) {
        onError(Error(QString::fromUtf8(e.what())));
    } catch (...) {
        onError(Error(QStringLiteral("Unknown error")));
    }
}
} // namespace

void startTask(QCoro::Task<void> task, QObject *context, std::function<void(const Error &)> onError)
{
    guard(std::move(task), QPointer<QObject>(context), std::move(onError));
}

} // namespace korvane
