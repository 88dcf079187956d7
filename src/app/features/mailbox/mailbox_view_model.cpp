/*
 * Keeps a chain of live queries: the accounts, the folders of the chosen account, then the keys
 * and the count of the chosen folder's mail. A choice at one level resets what hangs below it
 * before new watches start, with setFolder as the common last step. The watches write into the
 * members and then signal, so the view reads finished state. Deleting runs in coroutines that ask
 * first and may outlive this object, so they check a guarded pointer after waiting.
 */
#include "mailbox_view_model.h"

#include "app_environment.h"
#include "database/app_database.h"
#include "l10n/message_catalogue.h"
#include "platform/logging.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/notice_center.h"

#include <QPointer>
#include <QTimer>

namespace korvane {

MailboxViewModel::MailboxViewModel(QObject *parent) : MailboxViewModel(AppEnvironment::current(), parent) {}

MailboxViewModel::MailboxViewModel(AppEnvironment *environment, QObject *parent) : ViewModel(environment, parent)
{
    try {
        // Without a database m_database stays null and no watch starts; the failure shows as the
        // accounts' state.
        m_database = environment->registry()->appDatabase();
    } catch (const Error &e) {
        m_accountsState = State::Failed;
        m_accountsError = errorText(e);
        return;
    }
    m_accountsWatch = m_database->watchAllAccounts(
        [this](const QList<Account> &accounts) {
            m_accounts = accounts;
            m_accountsState = accounts.isEmpty() ? State::Empty : State::Ready;
            m_accountsError.clear();
            // The first account is chosen once; a later deletion of it is not followed.
            const bool first = !m_accountChosen && !accounts.isEmpty();
            if (first)
                m_accountChosen = true;
            Q_EMIT accountsChanged();
            // Comes after the signal: the view first gets the list with index -1, then setAccount
            // signals again with index 0.
            if (first)
                setAccount(accounts.first().id);
        },
        [this](const Error &e) {
            // The accounts read before stay in m_accounts; the state alone tells of the failure.
            m_accountsState = State::Failed;
            m_accountsError = errorText(e);
            Q_EMIT accountsChanged();
        });
}

MailboxViewModel::~MailboxViewModel() = default;

QString MailboxViewModel::errorText(const Error &e) const
{
    return MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {e.message()});
}

QVariantList MailboxViewModel::accounts() const
{
    QVariantList out;
    for (const Account &a : m_accounts)
        out.append(QVariantMap{{QStringLiteral("id"), a.id}, {QStringLiteral("name"), a.displayName}});
    return out;
}

// Searched by id at each call, so the index follows the account when the list changes order. It is
// -1 when nothing is chosen or the chosen account is no longer listed.
int MailboxViewModel::accountIndex() const
{
    for (qsizetype i = 0; i < m_accounts.size(); ++i)
        if (m_accountId && m_accounts[i].id == *m_accountId)
            return int(i);
    return -1;
}

QVariantList MailboxViewModel::folders() const
{
    QVariantList out;
    for (const Folder &f : m_folders)
        out.append(QVariantMap{{QStringLiteral("id"), f.id}, {QStringLiteral("name"), f.displayName}});
    return out;
}

int MailboxViewModel::folderIndex() const
{
    for (qsizetype i = 0; i < m_folders.size(); ++i)
        if (m_folderId && m_folders[i].id == *m_folderId)
            return int(i);
    return -1;
}

void MailboxViewModel::chooseAccount(int index)
{
    if (index < 0 || index >= m_accounts.size())
        return;
    setAccount(m_accounts[index].id);
}

// The account's own members are reset before setFolder is called, because setFolder already emits
// foldersChanged and the view would otherwise read the old account's folders. Choosing the same
// account again starts its folder watch anew.
void MailboxViewModel::setAccount(std::optional<qint64> id)
{
    m_accountId = id;
    m_folders.clear();
    m_foldersWatch.reset();
    m_foldersState = State::Loading;
    m_foldersError.clear();
    setFolder(std::nullopt);
    Q_EMIT accountsChanged();
    Q_EMIT foldersChanged();
    if (!id || !m_database)
        return;
    m_foldersWatch = m_database->watchFoldersForAccount(
        *id,
        [this](const QList<Folder> &folders) {
            m_folders = folders;
            m_foldersState = folders.isEmpty() ? State::Empty : State::Ready;
            m_foldersError.clear();
            Q_EMIT foldersChanged();
            // A later change of the folder list leaves the choice alone.
            if (m_folderId || folders.isEmpty())
                return;
            // The inbox, or else the first folder, once the list is drawn.
            const qint64 account = *m_accountId;
            QTimer::singleShot(0, this, [this, account] {
                // Much can happen before the timer fires. If account 1's list set it and the user
                // has gone to account 2 since, the captured 1 no longer matches and nothing is
                // chosen; a folder picked meanwhile is kept too.
                if (m_folderId || m_accountId != account || m_folders.isEmpty())
                    return;
                // IMAP takes the name INBOX in any mix of case, so "Inbox" has to match as well.
                const auto inbox = std::find_if(m_folders.cbegin(), m_folders.cend(), [](const Folder &f) {
                    return f.path.toUpper() == u"INBOX";
                });
                setFolder(inbox != m_folders.cend() ? inbox->id : m_folders.first().id);
            });
        },
        [this](const Error &e) {
            m_foldersState = State::Failed;
            m_foldersError = errorText(e);
            Q_EMIT foldersChanged();
        });
}

void MailboxViewModel::chooseFolder(int index)
{
    if (index < 0 || index >= m_folders.size())
        return;
    setFolder(m_folders[index].id);
}

// Replaces the list model together with its two watches; null leaves the view without a list.
// Selection mode ends here, since the ticks belong to the old model.
void MailboxViewModel::setFolder(std::optional<qint64> id)
{
    m_folderId = id;
    // These callbacks write to m_emails and m_count, so the old folder's watches go before either
    // is replaced.
    m_listWatch.reset();
    m_countWatch.reset();
    // The list the view shows goes only after the view has the next one: a
    // new list at the address of a deleted one would look unchanged to it.
    std::unique_ptr<EmailListModel> previous = std::move(m_emails);
    m_count = 0;
    m_selectionMode = false;
    m_listError.clear();
    m_listState = id ? ListState::ListLoading : ListState::NoFolder;
    if (id && m_database) {
        m_emails = std::make_unique<EmailListModel>(m_database);
        // The number of ticks shows in counterText, selectedCount and allSelected, and these are
        // announced by countChanged.
        connect(m_emails.get(), &EmailListModel::selectionChanged, this, &MailboxViewModel::countChanged);
        m_listWatch = m_database->watchEmailListKeys(
            *id,
            [this](const QList<EmailListKey> &keys) {
                // New keys go into the same model, which the view already has, so listChanged is
                // needed just when the state turns, say from ListLoading to ListReady. The counter
                // is announced each time, because allSelected depends on the number of rows.
                const ListState before = m_listState;
                m_emails->setKeys(keys);
                m_listState = keys.isEmpty() ? ListState::ListEmpty : ListState::ListReady;
                m_listError.clear();
                if (m_listState != before)
                    Q_EMIT listChanged();
                Q_EMIT countChanged();
            },
            [this](const Error &e) {
                m_listState = ListState::ListFailed;
                m_listError = errorText(e);
                Q_EMIT listChanged();
            });
        // The count has a query of its own and does not wait for the list's keys.
        m_countWatch = m_database->watchEmailCountForFolder(
            *id,
            [this](qint64 count) {
                m_count = count;
                Q_EMIT countChanged();
            },
            {});
    }
    Q_EMIT foldersChanged();
    Q_EMIT listChanged();
    Q_EMIT countChanged();
    // Released first, or the unique_ptr would delete the model at the end of this function and
    // deleteLater would act on it again.
    if (previous)
        previous.release()->deleteLater();
}

// With 3 ticked in a folder of 120 the text gets 3 and 120; the second number is the folder's
// count from the database, not the model's rows.
QString MailboxViewModel::counterText() const
{
    if (m_selectionMode)
        return MessageCatalogue::compose(qtTrId("mailboxSelectedCount"),
                                         {QString::number(selectedCount()), QString::number(m_count)});
    return MessageCatalogue::compose(qtTrId("mailboxEmailCount"), {QString::number(m_count)});
}

// An empty list counts as selected, 0 of 0; without a model the answer is false.
bool MailboxViewModel::allSelected() const
{
    return m_emails && m_emails->selectedCount() == m_emails->rowCount();
}

// Both ways start without ticks. The mode changes before the ticks go, so a view that reads on the
// selection's signal sees the new mode.
void MailboxViewModel::setSelectionMode(bool on)
{
    m_selectionMode = on;
    if (m_emails)
        m_emails->clearSelection();
    Q_EMIT countChanged();
}

void MailboxViewModel::startSelection()
{
    setSelectionMode(true);
}

void MailboxViewModel::endSelection()
{
    setSelectionMode(false);
}

void MailboxViewModel::toggleSelectAll()
{
    if (!m_emails || !m_selectionMode)
        return;
    if (allSelected())
        m_emails->clearSelection();
    else
        m_emails->selectAll();
}

void MailboxViewModel::toggle(int row)
{
    if (m_emails && m_selectionMode)
        m_emails->toggle(row);
}

void MailboxViewModel::activate(int row)
{
    if (!m_emails)
        return;
    if (m_selectionMode) {
        m_emails->toggle(row);
        return;
    }
    const qint64 id = m_emails->idAt(row);
    // A row without a message gives no positive id and opens nothing.
    if (id > 0)
        environment()->navigation()->push(QStringLiteral("emailDetail"), {{QStringLiteral("emailId"), id}});
}

void MailboxViewModel::deleteSelected()
{
    if (!m_emails || !m_selectionMode)
        return;
    // The ids are taken now; what is ticked while the question is open does not change what is
    // deleted.
    const QList<qint64> ids = m_emails->selectedInOrder();
    if (ids.isEmpty())
        return;
    run(runDeleteSelected(ids));
}

// Takes the ids by value, since the coroutine goes on after its caller has returned. The
// environment and the database are copied out for the same reason: the steps after a wait must not
// read members of an object that may be gone.
QCoro::Task<void> MailboxViewModel::runDeleteSelected(QList<qint64> ids)
{
    QPointer<MailboxViewModel> self(this);
    AppEnvironment *env = environment();
    const auto database = m_database;
    Question question;
    question.title = qtTrId("mailboxDeleteSelectedTitle");
    question.body = MessageCatalogue::compose(qtTrId("mailboxDeleteSelectedBody"), {QString::number(ids.size())});
    question.buttons = {{qtTrId("commonCancel"), Question::Style::Text},
                        {qtTrId("mailboxDeleteSelected"), Question::Style::Danger}};
    const std::optional<int> answer = co_await env->dialogs()->ask(question);
    // The answer is the button's position: 0 cancels, 1 deletes. A question closed without an
    // answer is not 1 either.
    if (!self || answer != 1)
        co_return;
    QList<std::pair<qint64, qint64>> deleted;
    try {
        deleted = co_await database->deleteEmailsReturningOwners(ids);
    } catch (const Error &e) {
        // The selection stays as it was, so the user can try again.
        qCWarning(lcApp).noquote() << "Deleting the selected e-mails failed:" << e.message();
        co_return;
    }
    if (self) {
        setSelectionMode(false);
        // Counts what the database reports as deleted, not what was ticked.
        env->notices()->show(MessageCatalogue::compose(qtTrId("mailboxDeletedSelected"), {QString::number(deleted.size())}));
    }
    // Stands outside the check of self: the rows are gone by now, and their files must follow even
    // if the view was closed.
    co_await removeAttachmentFiles(env, deleted);
}

void MailboxViewModel::confirmSwipeDelete(int row)
{
    if (!m_emails || m_selectionMode)
        return;
    const qint64 id = m_emails->idAt(row);
    if (id <= 0)
        return;
    // An error counts as "not deleted", so the view brings the line back.
    run(runSwipeDelete(id), [this, id](const Error &) { Q_EMIT swipeAnswered(id, false); });
}

QCoro::Task<void> MailboxViewModel::runSwipeDelete(qint64 id)
{
    QPointer<MailboxViewModel> self(this);
    const auto database = m_database;
    // The model is still there: confirmSwipeDelete has just tested it and nothing was awaited
    // since. It may not have the summary of this line, which is then read from the database for
    // the subject.
    std::optional<EmailSummary> line = m_emails->summary(id);
    if (!line) {
        const QList<EmailSummary> read = co_await database->getEmailSummaries({id});
        if (!self)
            co_return;
        if (!read.isEmpty())
            line = read.first();
    }
    const QString subject = line && !line->subject.isEmpty() ? line->subject : qtTrId("commonNoSubject");
    co_await askAndDeleteEmail(database, id, subject, [this, id](bool deleted) {
        Q_EMIT swipeAnswered(id, deleted);
        // Tested again, as the folder may have changed while the question was open. The line is
        // found by id, not by the row it had.
        if (deleted && m_emails)
            m_emails->removeLine(id);
    });
}

} // namespace korvane
