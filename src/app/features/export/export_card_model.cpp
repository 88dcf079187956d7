/*
 * Takes an export from the choice of a folder to the closing notice. startExport() launches
 * exportFlow(), which reads the accounts, shows the selection model in a dialog, asks for a
 * destination and then awaits the export service. m_asking covers the questions and m_exporting
 * the writing; either one keeps a second export from starting. Within the selection model,
 * chooseAccount() starts loadFolders(), which fills the folder list for chooseFolder() and
 * selection() to work on.
 */
#include "export_card_model.h"

#include "app_environment.h"
#include "database/app_database.h"
#include "export/export_service.h"
#include "l10n/message_catalogue.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"

#include <QPointer>

namespace korvane {

ExportSelectionModel::ExportSelectionModel(AppEnvironment *environment, QList<Account> accounts, QObject *parent)
    : ViewModel(environment, parent), m_accounts(std::move(accounts))
{
    // A single account leaves nothing to choose, so its folders are read at once. With none or
    // several the index stays at -1.
    if (m_accounts.size() == 1)
        chooseAccount(0);
}

// Label i belongs to m_accounts[i], and chooseAccount() takes that same index, so no account may
// be left out or moved here.
QStringList ExportSelectionModel::accountLabels() const
{
    QStringList labels;
    for (const auto &account : m_accounts)
        // An import account's address is an internal name the user never gave.
        labels.append(account.protocol == MailProtocol::local
                          ? account.displayName
                          : QStringLiteral("%1 (%2)").arg(account.displayName, account.email));
    return labels;
}

QStringList ExportSelectionModel::folderLabels() const
{
    QStringList labels;
    for (const auto &folder : m_folders)
        labels.append(QStringLiteral("%1 (%2)").arg(folder.displayName).arg(m_counts.value(folder.id, 0)));
    return labels;
}

void ExportSelectionModel::chooseAccount(int index)
{
    if (index < 0 || index >= m_accounts.size())
        return;
    m_accountIndex = index;
    Q_EMIT accountIndexChanged();
    // The previous account's folders stay in the list until the read is done, which is why
    // chooseFolder() refuses an index meanwhile.
    m_loading = true;
    Q_EMIT foldersChanged();
    // If account A is chosen as generation 1 and B as 2, A's late result finds 1 against 2 and is
    // dropped.
    run(loadFolders(m_accounts[index].id, ++m_generation));
}

QCoro::Task<void> ExportSelectionModel::loadFolders(qint64 accountId, quint64 generation)
{
    QPointer<ExportSelectionModel> self(this);
    auto database = environment()->registry()->appDatabase();
    // Both reads are requested before either is awaited, so the second request does not have to
    // wait for the first answer.
    auto folders = database->getFoldersForAccount(accountId);
    auto counts = database->getEmailCountsPerFolder(accountId);
    auto folderList = co_await std::move(folders);
    auto countMap = co_await std::move(counts);
    // A later account choice wins over a slower earlier read.
    if (!self || generation != m_generation)
        co_return;
    m_folders = std::move(folderList);
    m_counts = std::move(countMap);
    // An index into the old list would point at an unrelated folder in the new one, or past its
    // end.
    m_folderIndex = -1;
    m_loading = false;
    Q_EMIT foldersChanged();
    Q_EMIT folderIndexChanged();
}

void ExportSelectionModel::chooseFolder(int index)
{
    if (index < 0 || index >= m_folders.size() || m_loading)
        return;
    m_folderIndex = index;
    Q_EMIT folderIndexChanged();
}

std::optional<std::pair<qint64, QString>> ExportSelectionModel::selection() const
{
    if (m_folderIndex < 0)
        return std::nullopt;
    // Returns copies, so the answer stays usable after the model and its folder list are gone.
    const auto &folder = m_folders[m_folderIndex];
    return std::make_pair(folder.id, folder.displayName);
}

ExportCardModel::ExportCardModel(QObject *parent) : ViewModel(parent) {}

ExportCardModel::ExportCardModel(AppEnvironment *environment, QObject *parent) : ViewModel(environment, parent) {}

void ExportCardModel::setProgress(bool exporting, int done, int total)
{
    m_exporting = exporting;
    m_done = done;
    m_total = total;
    Q_EMIT progressChanged();
}

void ExportCardModel::startExport(Format format)
{
    // The flag is set before the flow starts, so a second click during the first database read is
    // turned away as well.
    if (m_exporting || m_asking)
        return;
    m_asking = true;
    // Resets whichever stage failed: an error during the questions has only m_asking to clear, one
    // during the writing also ends the progress, with its last counts kept.
    run(exportFlow(format), [this](const Error &error) {
        m_asking = false;
        if (m_exporting)
            setProgress(false, m_done, m_total);
        notify(MessageCatalogue::compose(qtTrId("exportError"), {error.message()}), true);
    });
}

QCoro::Task<void> ExportCardModel::exportFlow(Format format)
{
    QPointer<ExportCardModel> self(this);
    auto *env = environment();
    auto database = env->registry()->appDatabase();
    const auto accounts = co_await database->getAllAccounts();
    if (!self)
        co_return;
    if (accounts.isEmpty()) {
        m_asking = false;
        notify(qtTrId("exportNoAccounts"));
        co_return;
    }
    // As a child of the card it is deleted with it, should the card go while the dialog is open.
    auto *selectionModel = new ExportSelectionModel(env, accounts, this);
    const QVariant answer = co_await env->dialogs()->request(QStringLiteral("exportSelection"), selectionModel);
    if (!self)
        co_return;
    // The choice is copied out before the model is given up for deletion. A dismissed dialog
    // counts as no selection, whatever was marked in it.
    const auto selection = answer.toBool() ? selectionModel->selection() : std::nullopt;
    selectionModel->deleteLater();
    if (!selection) {
        m_asking = false;
        co_return;
    }
    const auto destination = co_await env->dialogs()->pickFolder(qtTrId("exportPickFolder"));
    if (!self)
        co_return;
    // No wait lies between this line and setProgress(true), so no other export can slip in between
    // the two flags.
    m_asking = false;
    if (!destination)
        co_return;
    // The total is unknown until the service first reports, so the progress starts as 0 of 0.
    setProgress(true, 0, 0);
    auto exporter = env->registry()->exportService();
    // The service may still report after the card has gone, so the callback tests the guarded
    // pointer on each call.
    const auto result = co_await exporter->exportFolder(
        selection->first, selection->second, format == Format::Eml ? ExportFormat::eml : ExportFormat::mbox,
        [self](int done, int total) {
            if (self)
                self->setProgress(true, done, total);
        },
        *destination);
    if (!self)
        co_return;
    // Ends the export but leaves the last counts readable.
    setProgress(false, m_done, m_total);
    QString text = MessageCatalogue::compose(qtTrId("exportSuccess"), {QString::number(result.count), result.path});
    // Mails whose files could not be made were logged and passed over; the user learns how many.
    if (result.failed > 0)
        text += u'\n' + MessageCatalogue::compose(qtTrId("exportSkipped"), {QString::number(result.failed)});
    // With 2 mails passed over, the notice has a second line and carries the same flag as the
    // error notice in startExport(); with none it is a plain one.
    notify(text, result.failed > 0, 5000);
}

} // namespace korvane
