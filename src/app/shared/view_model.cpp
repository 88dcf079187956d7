/*
 * Gives view models a way to start coroutines whose errors turn into notices, and shared flows for
 * deleting mails and their files. A model can be destroyed while such a flow waits, so the flow
 * copies the environment pointer and guards the model with a QPointer. The file clean-up is static
 * and needs the environment alone.
 */
#include "view_model.h"

#include "app_environment.h"
#include "async/start_task.h"
#include "database/app_database.h"
#include "l10n/message_catalogue.h"
#include "platform/logging.h"
#include "settings/service_registry.h"
#include "storage/attachment_storage.h"
#include "shared/dialog_service.h"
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
    // The model is the task's context, so startTask drops the error when the model is gone and the
    // captured this is not used after that.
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

QCoro::Task<void> ViewModel::askAndDeleteEmail(std::shared_ptr<AppDatabase> database, qint64 id, QString subject,
                                               std::function<void(bool deleted)> answered)
{
    // Both are taken before the first wait: the model may be destroyed while the dialog is open,
    // and m_env could not be read then.
    QPointer<ViewModel> self(this);
    AppEnvironment *env = environment();
    const std::optional<int> answer = co_await env->dialogs()->ask(Question::deleteEmail(subject));
    if (!self)
        co_return;
    // A dismissed dialog gives an empty optional, which is not equal to 1, so it counts as a no
    // like button 0.
    const bool confirmed = answer == 1;
    answered(confirmed);
    if (!confirmed)
        co_return;
    QList<std::pair<qint64, qint64>> deleted;
    try {
        deleted = co_await database->deleteEmailsReturningOwners({id});
    } catch (const Error &e) {
        qCWarning(lcApp).noquote() << "Deleting an e-mail failed:" << e.message();
        co_return;
    }
    if (self)
        env->notices()->show(MessageCatalogue::compose(qtTrId("emailDeleted"), {subject}));
    // Runs even when the model is gone, because the rows are already deleted and their files would
    // stay behind.
    co_await removeAttachmentFiles(env, deleted);
}

namespace {
void reportLeftFiles(AppEnvironment *env, const QStringList &left)
{
    if (left.isEmpty())
        return;
    // The log gets the whole list, the notice just the number and the first entry.
    qCWarning(lcApp).noquote() << "Attachment files of deleted e-mails could not be removed:" << left.join(u", ");
    env->notices()->show(MessageCatalogue::compose(qtTrId("storageFilesNotRemoved"),
                                                   {QString::number(left.size()), left.first()}),
                         NoticeCenter::Kind::Error, 8000);
}
} // namespace

QCoro::Task<void> ViewModel::removeAttachmentFiles(AppEnvironment *env, QList<std::pair<qint64, qint64>> emails)
{
    if (emails.isEmpty())
        co_return;
    const auto storage = env->registry()->attachmentStorageService();
    reportLeftFiles(env, co_await storage->deleteEmailFolders(std::move(emails)));
}

QCoro::Task<void> ViewModel::removeAccountFiles(AppEnvironment *env, qint64 accountId)
{
    const auto storage = env->registry()->attachmentStorageService();
    reportLeftFiles(env, co_await storage->deleteAccountFolder(accountId));
}

QCoro::Task<void> ViewModel::createFolder(QString path)
{
    // mkpath also succeeds for a folder that exists already.
    auto made = QtConcurrent::run([path] { return QDir().mkpath(path) && QFileInfo(path).isDir(); });
    if (!co_await made)
        throw Error(QStringLiteral("Could not create the folder %1").arg(path));
}

} // namespace korvane
