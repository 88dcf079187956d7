#pragma once

#include "error.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>

namespace korvane {

// Starts a coroutine and keeps its failure from vanishing: any exception
// reaches onError (unless the context object is gone by then). QCoro's
// then() without an error handler would drop it silently.
void startTask(QCoro::Task<void> task, QObject *context, std::function<void(const Error &)> onError);

} // namespace korvane
