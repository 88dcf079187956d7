/*
 * Runs a mail import for an account, from the first question to the closing notice. start()
 * launches the coroutine run(), which asks for a source and its paths, reads the account and
 * passes the work to the import service. The service and the progress model share one controller:
 * progress flows from the service into the model, and the model's buttons act on the controller.
 * m_running holds an account from just before the progress dialog opens until the service has
 * ended, so the questions are asked while the account still counts as idle.
 */
#include "import_workflow.h"

#include "app_environment.h"
#include "async/start_task.h"
#include "database/app_database.h"
#include "import/eml_import_service.h"
#include "l10n/message_catalogue.h"
#include "platform/logging.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"

#include <QFileInfo>
#include <QPointer>

namespace korvane {

ImportProgressModel::ImportProgressModel(std::shared_ptr<ImportController> controller, QObject *parent)
    : QObject(parent), m_controller(std::move(controller))
{
}

QString ImportProgressModel::folderName() const
{
    return QString::fromLatin1(EmlImportService::kImportFolderName);
}

// All three values are set before the one signal, so a binding never sees the new count beside the
// previous file's name.
void ImportProgressModel::update(int done, int total, const QString &currentFile)
{
    m_done = done;
    m_total = total;
    m_currentFile = currentFile;
    Q_EMIT changed();
}

// m_paused records that a pause was asked for. It is not read back from the controller, so work in
// hand may still be finishing when the dialog shows the pause.
void ImportProgressModel::pause()
{
    m_controller->pause();
    m_paused = true;
    Q_EMIT changed();
}

void ImportProgressModel::resume()
{
    m_controller->resume();
    m_paused = false;
    Q_EMIT changed();
}

// Only passes the wish on and changes no property. The service then ends with
// ImportCancelledException, which run() catches before it emits finished().
void ImportProgressModel::cancel()
{
    m_controller->cancel();
}

// The environment is also the Qt parent and deletes the workflow with itself.
ImportWorkflow::ImportWorkflow(AppEnvironment *environment) : QObject(environment), m_env(environment) {}

void ImportWorkflow::setRunning(qint64 accountId, bool running)
{
    // Signals real changes only. The error handler in start() can therefore clear the mark even
    // when the run failed before it was set.
    if (running == m_running.contains(accountId))
        return;
    if (running)
        m_running.insert(accountId);
    else
        m_running.remove(accountId);
    Q_EMIT runningChanged(accountId);
}

void ImportWorkflow::start(qint64 accountId)
{
    if (isRunning(accountId))
        return;
    // The handler receives errors from outside the try block in run(), such as a failed read of
    // the account. Errors of the import itself are reported in run().
    startTask(run(accountId), this, [this, accountId](const Error &e) {
        setRunning(accountId, false);
        m_env->notices()->show(MessageCatalogue::compose(qtTrId("accountsImportError"), {e.message()}),
                               NoticeCenter::Kind::Error);
    });
}

QCoro::Task<void> ImportWorkflow::run(qint64 accountId)
{
    // The workflow can be destroyed during any wait below. The pointer turns null then, and it has
    // to be tested after a co_await before a member is used again.
    QPointer<ImportWorkflow> self(this);
    AppEnvironment *env = m_env;
    DialogService *dialogs = env->dialogs();
    const QVariant source = co_await dialogs->request(QStringLiteral("importSource"), nullptr);
    // A dialog closed without a choice ends the run without a notice, as an empty list of paths
    // does further down.
    if (!self || !source.isValid())
        co_return;
    QStringList paths;
    // The answer is the enumerator's number: 2 leads to the ZIP picker, while 7 falls to the
    // default branch and ends the run.
    switch (Source(source.toInt())) {
    case Source::Files:
        paths = (co_await dialogs->pickFiles(qtTrId("accountsImportPickFiles"), {QStringLiteral("EML (*.eml)")}, true))
                    .value_or(QStringList());
        break;
    case Source::Folder:
        // Without a folder paths stays empty, and the test after the switch ends the run.
        if (const auto folder = co_await dialogs->pickFolder(qtTrId("accountsImportPickFolder")))
            paths = {*folder};
        break;
    case Source::Zip:
        paths = (co_await dialogs->pickFiles(qtTrId("accountsImportPickZip"), {QStringLiteral("ZIP (*.zip)")}, false))
                    .value_or(QStringList());
        break;
    case Source::Mbox:
        // Mail programs also keep mbox files without an ending ("Inbox").
        paths = (co_await dialogs->pickFiles(qtTrId("accountsImportPickMbox"),
                                             {QStringLiteral("MBOX (*.mbox)"), QStringLiteral("* (*)")}, false))
                    .value_or(QStringList());
        break;
    default: co_return;
    }
    if (!self || paths.isEmpty())
        co_return;
    // Another run for the account may have begun while the pickers were open, because the mark is
    // set later than the test in start().
    if (isRunning(accountId))
        co_return;

    // Owned here: the run goes on whatever happens to the view that started it.
    const auto database = env->registry()->appDatabase();
    const auto importer = env->registry()->emlImportService();
    const Account account = co_await database->getAccount(accountId);
    if (!self)
        co_return;
    // Shared ownership keeps the controller valid for the service even if the progress model is
    // deleted first.
    const auto controller = std::make_shared<ImportController>();
    // A child of the workflow, so it goes when the workflow goes. The QPointer lets the progress
    // callback and the code after the import notice that.
    QPointer<ImportProgressModel> progress = new ImportProgressModel(controller, this);
    // Has to be undone once the import ends, or start() would turn this account away from then on.
    setRunning(accountId, true);
    dialogs->show(QStringLiteral("importProgress"), progress);

    // Three endings are told apart: a result means success, a failure text means an error, and a
    // cancel leaves both empty and shows no notice.
    std::optional<EmlImportResult> result;
    QString failure;
    try {
        result = co_await importer->importFiles(account, controller, paths, [progress](const EmlImportProgress &p) {
            if (progress)
                progress->update(p.processed, p.total, QFileInfo(p.currentFile).fileName());
        });
    } catch (const ImportCancelledException &) {
    } catch (const Error &e) {
        failure = e.message();
    }
    // finished() comes first so that the dialog can close while the model still exists.
    // deleteLater() waits for the event loop, so slots running now still have a valid object.
    if (progress) {
        Q_EMIT progress->finished();
        progress->deleteLater();
    }
    if (!self)
        co_return;
    setRunning(accountId, false);
    // The outcome is reported also when the accounts view was left meanwhile.
    if (result) {
        env->notices()->show(MessageCatalogue::compose(qtTrId("accountsImportSuccess"),
                                                       {QString::number(result->imported), QString::number(result->skipped),
                                                        QString::number(result->failed), result->folderName}),
                             NoticeCenter::Kind::Normal, 5000);
    } else if (!failure.isEmpty()) {
        qCWarning(lcImport).noquote() << "EML import failed:" << failure;
        env->notices()->show(MessageCatalogue::compose(qtTrId("accountsImportError"), {failure}),
                             NoticeCenter::Kind::Error);
    }
}

} // namespace korvane
