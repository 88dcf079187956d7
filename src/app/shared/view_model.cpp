#include "view_model.h"

#include "app_environment.h"
#include "async/start_task.h"
#include "l10n/message_catalogue.h"
#include "shared/notice_center.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent>

namespace korvane {

ViewModel::ViewModel(QObject *parent) : ViewModel(AppEnvironment::current(), parent) {}

ViewModel::ViewModel(AppEnvironment *environment, QObject *parent) : QObject(parent), m_env(environment)
{
    Q_ASSERT(m_env);
}

void ViewModel::run(QCoro::Task<void> task, std::function<void(const Error &)> onError)
{
    startTask(std::move(task), this, [this, onError = std::move(onError)](const Error &error) {
        if (onError)
            onError(error);
        else
            notify(MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {error.message()}), true);
    });
}

void ViewModel::notify(const QString &text, bool error, int durationMs)
{
    m_env->notices()->show(text, error ? NoticeCenter::Kind::Error : NoticeCenter::Kind::Normal, durationMs);
}

QCoro::Task<void> ViewModel::createFolder(QString path)
{
    auto made = QtConcurrent::run([path] { return QDir().mkpath(path) && QFileInfo(path).isDir(); });
    if (!co_await made)
        throw Error(QStringLiteral("Could not create the folder %1").arg(path));
}

} // namespace korvane
