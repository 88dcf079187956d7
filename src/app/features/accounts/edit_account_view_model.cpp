/*
 * Carries one stored account through an edit form and back. Setting the id starts load(), which
 * copies the stored record into m_account and into the form fields; save() validates those fields,
 * writes them with store() and pops the view. The date picker and the renewed browser sign-in run
 * beside this: a picked date waits in the form for save(), while new tokens are stored as soon as
 * they are granted. The coroutines hold a QPointer to the view model and check it before they
 * touch members after a wait.
 */
#include "edit_account_view_model.h"

#include "app_environment.h"
#include "database/app_database.h"
#include "l10n/message_catalogue.h"
#include "mail/oauth_tokens.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "storage/secure_storage.h"

#include <QPointer>

namespace korvane {

EditAccountViewModel::EditAccountViewModel(QObject *parent) : ViewModel(parent) {}

EditAccountViewModel::EditAccountViewModel(AppEnvironment *environment, QObject *parent)
    : ViewModel(environment, parent)
{
}

void EditAccountViewModel::setAccountId(qint64 id)
{
    // Zero stands for no account yet, so a binding that first delivers 0 is ignored. The first
    // real id wins and later ones change nothing.
    if (m_accountId != 0 || id == 0)
        return;
    m_accountId = id;
    run(load(), [this](const Error &e) {
        // m_account stays empty on this path, so the view leaves its loading state with found()
        // false.
        m_loading = false;
        Q_EMIT loaded();
        notify(MessageCatalogue::compose(qtTrId("accountsLoadError"), {e.message()}), true);
    });
}

QCoro::Task<void> EditAccountViewModel::load()
{
    QPointer<EditAccountViewModel> self(this);
    const auto database = environment()->registry()->appDatabase();
    const Account account = co_await database->getAccount(m_accountId);
    if (!self)
        co_return;
    m_account = account;
    m_displayName = account.displayName;
    m_server = account.imapServer;
    // No stored login shows as an empty field, and store() turns an empty field back into none.
    m_userName = account.loginName.value_or(QString());
    m_port = QString::number(account.imapPort);
    m_useSsl = account.useSsl;
    m_archiveDate = account.archiveFromDate;
    m_loading = false;
    // Both signals are needed: loaded refreshes the facts about the account, formChanged the
    // editable fields and the date text.
    Q_EMIT loaded();
    Q_EMIT formChanged();
}

QString EditAccountViewModel::authText() const
{
    const QString method = isOAuth() ? QStringLiteral("OAuth2") : qtTrId("accountsPassword");
    return MessageCatalogue::compose(qtTrId("accountsAuthLabel"), {method});
}

QString EditAccountViewModel::archiveDateText() const
{
    if (!m_archiveDate)
        return qtTrId("accountsNoArchiveDate");
    // Converted to local time before the day is taken: two hours ahead of UTC, 2024-04-02 22:00
    // UTC is local midnight and reads 03.04.2024.
    return m_archiveDate->toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

void EditAccountViewModel::pickArchiveDate()
{
    run(pick());
}

QCoro::Task<void> EditAccountViewModel::pick()
{
    QPointer<EditAccountViewModel> self(this);
    const QDate today = QDateTime::currentDateTime().date();
    // The last day offered is tomorrow: the current time plus 24 hours.
    const QDate last = QDateTime::currentDateTime().addSecs(24 * 3600).date();
    const QDate shown = m_archiveDate ? m_archiveDate->toLocalTime().date() : today;
    const auto day = co_await environment()->dialogs()->pickDate(QDate(2000, 1, 1), last, shown,
                                                                   qtTrId("accountsArchiveBeforeHelp"));
    if (!self || !day)
        co_return;
    // Local midnight at the start of the chosen day. When the picker returns no day, the earlier
    // date stays.
    m_archiveDate = QDateTime(*day, QTime(0, 0));
    Q_EMIT formChanged();
}

void EditAccountViewModel::reauthenticate()
{
    if (!m_account || m_signIn.active())
        return;
    const auto provider = environment()->registry()->oauthTokens()->providers().forAccount(*m_account);
    if (!provider) {
        notify(qtTrId("accountsOAuthProviderUnknown"));
        return;
    }
    auto signIn = m_signIn.start(environment(), *provider, *m_account);
    Q_EMIT savingChanged();
    run(signInAgain(std::move(signIn), *m_account), [this](const Error &e) {
        endSignIn();
        const auto [text, isError] = signInFailureNotice(e, "commonErrorWithDetails");
        notify(text, isError);
    });
}

void EditAccountViewModel::cancelSignIn()
{
    m_signIn.cancel();
}

void EditAccountViewModel::endSignIn()
{
    m_signIn.end();
    Q_EMIT savingChanged();
}

QCoro::Task<void> EditAccountViewModel::signInAgain(std::shared_ptr<OAuthSignIn> signIn, Account account)
{
    QPointer<EditAccountViewModel> self(this);
    const auto tokens = environment()->registry()->oauthTokens();
    const OAuthTokens granted = co_await signIn->run(account.email);
    // Stored before the check on self, so tokens already granted are kept even if the view has
    // gone meanwhile.
    co_await tokens->store(account.id, granted);
    if (!self)
        co_return;
    endSignIn();
    notify(qtTrId("accountsReauthenticated"));
}

bool EditAccountViewModel::validate()
{
    m_nameError = m_displayName.isEmpty() ? qtTrId("accountsEnterName") : QString();
    m_serverError.clear();
    m_portError.clear();
    // For a local account the server and port errors stay cleared, as store() writes neither field
    // for it.
    if (!isLocal()) {
        if (m_server.isEmpty())
            m_serverError = qtTrId("accountsEnterServer");
        bool ok = false;
        // Only whether the text parses matters here: " 993 " passes once trimmed, "imap" does not.
        // store() parses it again for the value.
        m_port.trimmed().toInt(&ok);
        if (!ok)
            m_portError = qtTrId("accountsEnterPort");
    }
    Q_EMIT validated();
    return m_nameError.isEmpty() && m_serverError.isEmpty() && m_portError.isEmpty();
}

void EditAccountViewModel::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

void EditAccountViewModel::save()
{
    if (!m_account || m_saving || !validate())
        return;
    setSaving(true);
    // On success the saving flag stays set because store() closes the view; a failure clears it so
    // the user can try again.
    run(store(), [this](const Error &e) {
        setSaving(false);
        notify(MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {e.message()}), true);
    });
}

QCoro::Task<void> EditAccountViewModel::store()
{
    QPointer<EditAccountViewModel> self(this);
    AppEnvironment *env = environment();
    const auto database = env->registry()->appDatabase();
    const auto secrets = env->registry()->secureStorageService();
    // All that is needed from the form is read before the first co_await, since the view model may
    // be destroyed while the writes run.
    const qint64 id = m_accountId;
    AccountValues values;
    values.displayName = m_displayName.trimmed();
    if (!isLocal()) {
        values.imapServer = m_server.trimmed();
        values.imapPort = m_port.trimmed().toInt();
        values.useSsl = m_useSsl;
        const QString login = m_userName.trimmed();
        // The outer optional marks the login as a value to write and the inner one holds it, so an
        // emptied field is written as none rather than left out.
        values.loginName.emplace(login.isEmpty() ? std::nullopt : std::optional<QString>(login));
    }
    // Written also when there is none (NULL).
    values.archiveFromDate.emplace(m_archiveDate);
    // An empty password means no change. Local and OAuth accounts end up here with an empty one
    // whatever the field holds.
    const QString password = isLocal() || isOAuth() ? QString() : m_newPassword;
    // The record goes first: if this throws, the new password is not stored either and save()
    // reports the error.
    co_await database->updateAccount(id, values);
    if (!password.isEmpty())
        co_await secrets->savePassword(id, password);
    if (!self)
        co_return;
    notify(qtTrId("accountsUpdated"));
    close();
}

void EditAccountViewModel::close()
{
    environment()->navigation()->pop();
}

} // namespace korvane
