/*
 * Mirrors the accounts table into a list model and runs the flows that begin on an account card. A
 * database watch hands each new account list to deliver(), which replaces the rows and reports the
 * state, while the running flag of an import comes live from the window's import workflow. Adding
 * and deleting are coroutines that wait for dialogs. They can outlive this object, so they keep
 * the environment in a local and check a guarded pointer before they go on with work meant for the
 * view.
 */
#include "accounts_view_model.h"

#include "app_environment.h"
#include "async/start_task.h"
#include "database/app_database.h"
#include "features/sync/sync_dialog_model.h"
#include "import_workflow.h"
#include "l10n/message_catalogue.h"
#include "local_import_account_model.h"
#include "platform/logging.h"
#include "mail/oauth_tokens.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "storage/secure_storage.h"

#include <QPointer>

namespace korvane {

namespace {
QString protocolName(MailProtocol protocol)
{
    switch (protocol) {
    case MailProtocol::imap: return QStringLiteral("imap");
    case MailProtocol::pop3: return QStringLiteral("pop3");
    case MailProtocol::local: return QStringLiteral("local");
    }
    return {};
}
} // namespace

// QML creates the model without arguments, so the current environment is used. It must exist by
// then, as the other constructor dereferences it at once.
AccountsViewModel::AccountsViewModel(QObject *parent) : AccountsViewModel(AppEnvironment::current(), parent) {}

AccountsViewModel::AccountsViewModel(AppEnvironment *environment, QObject *parent)
    : QAbstractListModel(parent), m_env(environment)
{
    connect(m_env->imports(), &ImportWorkflow::runningChanged, this, &AccountsViewModel::importRunningChanged);
    std::shared_ptr<AppDatabase> database;
    try {
        database = m_env->registry()->appDatabase();
    } catch (const Error &e) {
        // No signal is needed here, since nothing can be connected to an object that is still
        // being constructed.
        m_state = State::Failed;
        m_errorText = MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {e.message()});
        return;
    }
    // The watch is kept in a member because both callbacks work on this object.
    m_watch = database->watchAllAccounts([this](const QList<Account> &accounts) { deliver(accounts); },
                                         [this](const Error &e) {
                                             // Rows delivered earlier stay in the model; only the
                                             // state and the text change, and the next delivery
                                             // clears both again.
                                             m_state = State::Failed;
                                             m_errorText = MessageCatalogue::compose(
                                                 qtTrId("commonErrorWithDetails"), {e.message()});
                                             Q_EMIT stateChanged();
                                         });
}

AccountsViewModel::~AccountsViewModel() = default;

void AccountsViewModel::deliver(const QList<Account> &accounts)
{
    // Every delivery resets the whole model instead of working out which rows changed. The state
    // signal follows the reset, so whoever reads count or anyArchived on it sees the new list.
    beginResetModel();
    m_accounts = accounts;
    endResetModel();
    m_state = State::Ready;
    m_errorText.clear();
    Q_EMIT stateChanged();
}

// Gives a copy, so the caller can keep it while a new delivery replaces the list.
std::optional<Account> AccountsViewModel::account(qint64 id) const
{
    for (const Account &a : m_accounts)
        if (a.id == id)
            return a;
    return std::nullopt;
}

int AccountsViewModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : int(m_accounts.size());
}

QVariant AccountsViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_accounts.size())
        return {};
    const Account &a = m_accounts.at(index.row());
    switch (role) {
    case IdRole: return a.id;
    case DisplayNameRole: return a.displayName;
    case SubtitleRole: return a.protocol == MailProtocol::local ? qtTrId("accountsLocalImportSubtitle") : a.email;
    case LastSyncRole:
        return a.lastSyncAt ? MessageCatalogue::compose(qtTrId("accountsLastSync"), {formatLastSync(*a.lastSyncAt)})
                            : QString();
    case ProtocolRole: return protocolName(a.protocol);
    // This flag is not part of the account record, so a new delivery does not announce it;
    // importRunningChanged() does.
    case ImportRunningRole: return m_env->imports()->isRunning(a.id);
    }
    return {};
}

QHash<int, QByteArray> AccountsViewModel::roleNames() const
{
    return {{IdRole, "accountId"},         {DisplayNameRole, "displayName"}, {SubtitleRole, "subtitle"},
            {LastSyncRole, "lastSync"},    {ProtocolRole, "protocol"},       {ImportRunningRole, "importRunning"}};
}

QString AccountsViewModel::formatLastSync(const QDateTime &time)
{
    // Times are shown in the local zone: 8:07 UTC on 5 March 2024 reads "5.3.2024 9:07" where the
    // clock is one hour ahead of UTC.
    return time.toLocalTime().toString(QStringLiteral("d.M.yyyy H:mm"));
}

void AccountsViewModel::synchronize(qint64 accountId)
{
    const auto found = account(accountId);
    // A local account has no server to fetch from, and an id that has left the list since the
    // click is ignored.
    if (!found || found->protocol == MailProtocol::local)
        return;
    // The window owns the run: it goes on while the dialog is open, whatever the view does.
    auto *run = new SyncDialogModel(m_env, *found, m_env);
    // The run emits closed itself, so it must not be destroyed until control is back in the event
    // loop.
    connect(run, &SyncDialogModel::closed, run, &QObject::deleteLater);
    m_env->dialogs()->show(QStringLiteral("sync"), run);
}

void AccountsViewModel::importEml(qint64 accountId)
{
    m_env->imports()->start(accountId);
}

void AccountsViewModel::importRunningChanged(qint64 accountId)
{
    // Announces just the one role on the matching row, which spares the view a reset. An id that
    // is not in the list announces nothing.
    for (int row = 0; row < m_accounts.size(); ++row) {
        if (m_accounts[row].id == accountId) {
            const auto at = index(row);
            Q_EMIT dataChanged(at, at, {ImportRunningRole});
        }
    }
}

void AccountsViewModel::edit(qint64 accountId)
{
    m_env->navigation()->push(QStringLiteral("editAccount"), {{QStringLiteral("accountId"), accountId}});
}

void AccountsViewModel::manageFolders(qint64 accountId)
{
    m_env->navigation()->push(QStringLiteral("folderSelection"), {{QStringLiteral("accountId"), accountId}});
}

void AccountsViewModel::addAccount()
{
    startTask(runAdd(), this, [this](const Error &e) {
        m_env->notices()->show(MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {e.message()}),
                               NoticeCenter::Kind::Error);
    });
}

QCoro::Task<void> AccountsViewModel::runAdd()
{
    // The view may be destroyed during each wait below. From the first wait on, m_env must not be
    // read without a check, hence the local copy.
    QPointer<AccountsViewModel> self(this);
    AppEnvironment *env = m_env;
    const QVariant choice = co_await env->dialogs()->request(QStringLiteral("addAccountChooser"), nullptr);
    // An invalid answer means that no choice was made, and the flow ends without a notice.
    if (!self || !choice.isValid())
        co_return;
    if (choice.toInt() == int(AddChoice::Remote)) {
        env->navigation()->push(QStringLiteral("addAccount"));
        co_return;
    }
    if (choice.toInt() != int(AddChoice::LocalImport))
        co_return;
    auto *form = new LocalImportAccountModel(env, env);
    const QVariant created = co_await env->dialogs()->request(QStringLiteral("localImportAccount"), form);
    // Comes before the check of self, so the form is released even when the view has gone. Its
    // parent is the environment, which would otherwise keep it for as long as the window lives.
    form->deleteLater();
    if (self && created.toBool())
        env->notices()->show(qtTrId("accountsLocalImportCreated"));
}

void AccountsViewModel::confirmDelete(qint64 accountId)
{
    const auto found = account(accountId);
    if (!found)
        return;
    // runDelete() shows its own notice when the deletion fails, so this handler adds none.
    startTask(runDelete(*found), this, [](const Error &) {});
}

// The account is passed by value because its row disappears from m_accounts while the coroutine
// still needs the id and the name.
QCoro::Task<void> AccountsViewModel::runDelete(Account account)
{
    QPointer<AccountsViewModel> self(this);
    AppEnvironment *env = m_env;
    Question question;
    question.title = qtTrId("accountsDeleteTitle");
    question.body = MessageCatalogue::compose(qtTrId("accountsDeleteBody"), {account.displayName, account.email});
    question.note = qtTrId("accountsDeleteChoiceHint");
    // The answer is an index into this list, so the order matters: 0 cancels, 1 keeps the emails
    // and 2 deletes them too. A change here has to be matched in the two comparisons below.
    question.buttons = {{qtTrId("commonCancel"), Question::Style::Text},
                        {qtTrId("accountsDeleteKeepEmails"), Question::Style::Outlined},
                        {qtTrId("accountsDeleteWithEmails"), Question::Style::Danger}};
    const std::optional<int> answer = co_await env->dialogs()->ask(question);
    if (!self || !answer || *answer == 0)
        co_return;
    const bool withEmails = *answer == 2;
    // Owned here: the deletion completes even when the view goes away meanwhile.
    const std::shared_ptr<AppDatabase> database = env->registry()->appDatabase();
    const std::shared_ptr<SecureStorageService> secrets = env->registry()->secureStorageService();
    const auto tokens = env->registry()->oauthTokens();
    // The account goes first and its credentials after it: a failed deletion
    // never leaves an account without its password.
    try {
        if (withEmails)
            co_await database->deleteAccountWithData(account.id);
        else
            co_await database->deleteAccountKeepEmails(account.id);
    } catch (const Error &e) {
        qCWarning(lcApp).noquote() << "Delete error:" << e.message();
        if (self)
            env->notices()->show(MessageCatalogue::compose(qtTrId("accountsDeleteError"), {e.message()}),
                                 NoticeCenter::Kind::Error);
        co_return;
    }
    // Reached only once the database deletion has succeeded. When the emails are kept, their files
    // stay as well.
    if (withEmails)
        co_await ViewModel::removeAccountFiles(env, account.id);
    try {
        // A renewal under way would write its tokens back after the deletion.
        co_await tokens->forget(account.id);
        co_await secrets->deleteCredentials(account.id);
    } catch (const Error &e) {
        // The account is already gone at this point, so the failure is only logged and the success
        // notice still follows.
        qCWarning(lcApp).noquote() << "Keychain cleanup failed (non-critical):" << e.message();
    }
    if (self)
        env->notices()->show(MessageCatalogue::compose(qtTrId("accountsDeleted"), {account.displayName}));
}

} // namespace korvane
