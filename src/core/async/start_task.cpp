#include "start_task.h"

namespace korvane {

namespace {
QCoro::Task<void> guard(QCoro::Task<void> task, QPointer<QObject> context, std::function<void(const Error &)> onError)
{
    std::optional<Error> failure;
    try {
        co_await std::move(task);
    } catch (const Error &e) {
        failure = e;
    } catch (const std::exception &e) {
        failure = Error(QString::fromUtf8(e.what()));
    } catch (...) {
        failure = Error(QStringLiteral("Unknown error"));
    }
    if (failure && context && onError)
        onError(*failure);
}
} // namespace

void startTask(QCoro::Task<void> task, QObject *context, std::function<void(const Error &)> onError)
{
    guard(std::move(task), QPointer<QObject>(context), std::move(onError));
}

} // namespace korvane
