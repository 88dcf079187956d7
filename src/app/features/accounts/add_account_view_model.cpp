/*
 * Turns the add-account form into a stored account, either with a password or through a provider's
 * browser sign-in. Typing an address or running the discovery fills in the server fields, and a
 * connection test can lead to trusting a refused certificate, after which the test runs again.
 * Both ways of saving validate the form, reject an address that is already in the archive, insert
 * the row, store the secret under its new id and then move on to the folder selection. The flags
 * for detecting, testing and saving keep each operation from being started twice, so each path
 * that stays on the page has to clear its flag.
 */
#include "add_account_view_model.h"

#include "app_environment.h"
#include "database/app_database.h"
#include "l10n/message_catalogue.h"
#include "mail/mail_service.h"
#include "mail/oauth_service.h"
#include "mail/oauth_tokens.h"
#include "mail/sync_service.h"
#include "settings/service_registry.h"
#include "shared/certificate_trust.h"
#include "shared/dialog_service.h"
#include "storage/secure_storage.h"

#include <QPointer>

namespace korvane {

AddAccountViewModel::AddAccountViewModel(QObject *parent) : ViewModel(parent) {}

AddAccountViewModel::AddAccountViewModel(AppEnvironment *environment, QObject *parent)
    : ViewModel(environment, parent)
{
}

namespace {
// Only these two presets can lead to a browser sign-in. "yahoo" and "iCloud" give no value, so
// signInProvider() stays empty for them.
std::optional<ImapPresetType> presetType(const QString &name)
{
    if (name == QLatin1String("gmail"))
        return ImapPresetType::gmail;
    if (name == QLatin1String("microsoft"))
        return ImapPresetType::microsoft;
    return std::nullopt;
}
} // namespace

// Two things must hold for a name to come back: the preset maps to a type, and the registry has a
// provider for it. Other methods take the empty string as "no browser sign-in here".
QString AddAccountViewModel::signInProvider() const
{
    const auto type = presetType(m_preset);
    if (!type || !environment())
        return {};
    const auto provider = environment()->registry()->oauthTokens()->providers().forPreset(*type);
    return provider ? provider->label : QString();
}

void AddAccountViewModel::setEmail(const QString &text)
{
    if (text == m_email)
        return;
    m_email = text;
    // Suggests the part before the first @ as the name, but only while the name is empty. Typing
    // "ann@" sets "ann", and the rest of the address no longer changes it.
    if (m_displayName.isEmpty() && text.contains(QLatin1Char('@')))
        m_displayName = text.left(text.indexOf(QLatin1Char('@')));
    const auto found = detectImapPreset(text);
    // Cleared on each change, so the hint of an earlier address does not linger. The server fields
    // are left alone when no preset is found, which keeps a server entered by hand.
    m_preset.clear();
    if (found) {
        switch (found->type) {
        case ImapPresetType::gmail: m_preset = QStringLiteral("gmail"); break;
        case ImapPresetType::microsoft: m_preset = QStringLiteral("microsoft"); break;
        case ImapPresetType::yahoo: m_preset = QStringLiteral("yahoo"); break;
        case ImapPresetType::iCloud: m_preset = QStringLiteral("iCloud"); break;
        }
        m_server = found->host;
        m_port = QStringLiteral("993");
        m_protocol = QStringLiteral("imap");
        m_useSsl = true;
    }
    Q_EMIT formChanged();
}

void AddAccountViewModel::setProtocol(const QString &protocol)
{
    // Other names are ignored, so m_protocol stays one of the two values that the comparisons with
    // "imap" rely on.
    if (protocol != QLatin1String("imap") && protocol != QLatin1String("pop3"))
        return;
    m_protocol = protocol;
    // Switching the protocol replaces the port, including one typed by hand: "pop3" turns 993 into
    // 995, and "imap" turns it back.
    m_port = protocol == QLatin1String("imap") ? QStringLiteral("993") : QStringLiteral("995");
    Q_EMIT formChanged();
}

QString AddAccountViewModel::presetHint() const
{
    if (m_preset == QLatin1String("gmail"))
        return qtTrId("accountsGmailAppPasswordHint");
    if (m_preset == QLatin1String("yahoo"))
        return qtTrId("accountsYahooHint");
    if (m_preset == QLatin1String("microsoft"))
        return qtTrId("accountsMicrosoftAppPasswordHint");
    // setEmail() sets four preset names and three are handled above, so only "iCloud" is left
    // here.
    if (!m_preset.isEmpty())
        return qtTrId("accountsAppleIdHint");
    return {};
}

QString AddAccountViewModel::presetAction() const
{
    if (m_preset == QLatin1String("gmail"))
        return qtTrId("accountsGmailOpenAppPasswords");
    if (m_preset == QLatin1String("yahoo"))
        return qtTrId("accountsYahooOpenSecurity");
    // Where the browser sign-in is offered it takes the place of the security page.
    if (m_preset == QLatin1String("microsoft") && signInProvider().isEmpty())
        return qtTrId("accountsMicrosoftOpenSecurity");
    // "iCloud" ends here too: it has a hint but no page, and openPresetPage() has no branch for it
    // either.
    return {};
}

void AddAccountViewModel::openPresetPage()
{
    if (m_preset == QLatin1String("gmail"))
        environment()->openUrl(QStringLiteral(KORVANE_GMAIL_APP_PASSWORDS_URL));
    else if (m_preset == QLatin1String("yahoo"))
        environment()->openUrl(QStringLiteral(KORVANE_YAHOO_SECURITY_URL));
    else if (m_preset == QLatin1String("microsoft"))
        environment()->openUrl(QStringLiteral(KORVANE_MICROSOFT_SECURITY_URL));
}

// Checks every field instead of stopping at the first error, so that the form can mark them all at
// once. The signal is sent on success as well, which removes messages from an earlier attempt. The
// browser sign-in passes false, as it needs no password.
bool AddAccountViewModel::validate(bool needsPassword)
{
    m_emailError = m_email.contains(QLatin1Char('@')) ? QString() : qtTrId("accountsValidEmail");
    m_nameError = m_displayName.isEmpty() ? qtTrId("accountsEnterName") : QString();
    m_serverError = m_server.isEmpty() ? qtTrId("accountsEnterServer") : QString();
    bool portOk = false;
    m_port.trimmed().toInt(&portOk);
    m_portError = portOk ? QString() : qtTrId("accountsEnterPort");
    m_passwordError = needsPassword && m_password.isEmpty() ? qtTrId("accountsEnterPassword") : QString();
    Q_EMIT validated();
    return m_emailError.isEmpty() && m_nameError.isEmpty() && m_serverError.isEmpty() && m_portError.isEmpty()
           && m_passwordError.isEmpty();
}

void AddAccountViewModel::autoDiscover()
{
    const QString address = m_email.trimmed();
    if (!address.contains(QLatin1Char('@')) || m_detecting)
        return;
    m_detecting = true;
    Q_EMIT busyChanged();
    // The handler only ends the busy state; an exception from the discovery brings no notice.
    run(discover(address), [this](const Error &) {
        m_detecting = false;
        Q_EMIT busyChanged();
    });
}

QCoro::Task<void> AddAccountViewModel::discover(QString address)
{
    QPointer<AddAccountViewModel> self(this);
    const auto mail = environment()->registry()->mailService();
    const std::optional<ServerSettings> settings = co_await mail->discover(address);
    if (!self)
        co_return;
    if (settings && !settings->incoming.host.isEmpty()) {
        m_server = settings->incoming.host;
        m_port = QString::number(settings->incoming.port);
        m_protocol = settings->incoming.imap ? QStringLiteral("imap") : QStringLiteral("pop3");
        // Only Tls switches the option on; any other kind of security leaves it off.
        m_useSsl = settings->incoming.security == SocketSecurity::Tls;
        Q_EMIT formChanged();
    } else {
        // Nothing found: the user enters the server by hand, and is told so.
        notify(MessageCatalogue::compose(qtTrId("accountsAutoDetectNothing"), {address.section(QLatin1Char('@'), -1)}));
    }
    m_detecting = false;
    Q_EMIT busyChanged();
}

void AddAccountViewModel::testConnection()
{
    if (m_testing || !validate())
        return;
    m_testing = true;
    // The earlier result and the refused certificate are dropped first, so trustCertificate()
    // cannot act on a certificate from a previous test.
    m_testResult.clear();
    m_testCause.clear();
    m_refusedCertificate.clear();
    Q_EMIT busyChanged();
    Q_EMIT testResultChanged();
    // A refused login is an ordinary result, which tryLogin() reports itself. This handler covers
    // exceptions only, and has to end the busy state because tryLogin() was left before doing so.
    run(tryLogin(), [this](const Error &e) {
        m_testResult = MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {e.message()});
        m_testing = false;
        Q_EMIT testResultChanged();
        Q_EMIT busyChanged();
    });
}

QCoro::Task<void> AddAccountViewModel::tryLogin()
{
    QPointer<AddAccountViewModel> self(this);
    const auto mail = environment()->registry()->mailService();
    // The form is read once, before the wait. An empty user name falls back to the address, and a
    // certificate is passed along only if it was accepted for this very server and port.
    const MailService::ConnectionCheck check =
        co_await mail->checkConnection(m_server.trimmed(), m_port.trimmed().toInt(),
                                       m_userName.trimmed().isEmpty() ? m_email.trimmed() : m_userName.trimmed(), m_password,
                                       m_protocol == QLatin1String("imap"), m_useSsl, trustedCertificate());
    if (!self)
        co_return;
    m_testResult = check.ok ? qtTrId("accountsConnectionSuccess") : qtTrId("accountsConnectionFailed");
    m_testCause = check.ok ? QString() : describeConnectionFailure(check.cause, check.certificate);
    // Kept only when the certificate was the reason for the failure. With any other cause it stays
    // null and trustCertificate() does nothing.
    if (!check.ok && MailProtocolError::refusesCertificate(check.cause))
        m_refusedCertificate = check.certificate;
    m_testing = false;
    Q_EMIT testResultChanged();
    Q_EMIT busyChanged();
}

void AddAccountViewModel::trustCertificate()
{
    if (m_refusedCertificate.isNull() || m_testing)
        return;
    run(confirmCertificate());
}

QCoro::Task<void> AddAccountViewModel::confirmCertificate()
{
    QPointer<AddAccountViewModel> self(this);
    const std::optional<CertificatePin> pin = co_await askToTrustCertificate(
        environment()->dialogs(), m_server.trimmed(), m_port.trimmed().toInt(), m_refusedCertificate);
    // No pin means that the certificate was not accepted; the result of the last test then stays
    // as it is.
    if (!self || !pin)
        co_return;
    m_trustedCertificate = pin->toString();
    // The repeated test picks up the new pin through trustedCertificate().
    testConnection();
}

// A pin counts only for the host and port it was given for. If it was accepted for port 993 and
// the port is then changed to 995, this returns an empty string, and the same pin applies again
// once 993 is restored.
QString AddAccountViewModel::trustedCertificate() const
{
    return CertificatePin::parse(m_trustedCertificate).appliesTo(m_server.trimmed(), m_port.trimmed().toInt())
               ? m_trustedCertificate
               : QString();
}

void AddAccountViewModel::save()
{
    // Saving and the browser sign-in exclude each other, since both would insert an account for
    // the same form.
    if (m_saving || m_signIn.active() || !validate())
        return;
    m_saving = true;
    Q_EMIT busyChanged();
    run(store(), [this](const Error &e) {
        m_saving = false;
        Q_EMIT busyChanged();
        notify(MessageCatalogue::compose(qtTrId("accountsSaveError"), {e.message()}), true);
    });
}

// Collects the form for both ways of saving. Text is trimmed here, while the password is left out
// because it goes to the secure storage and not into the account row.
AccountValues AddAccountViewModel::formValues(AuthType authType) const
{
    AccountValues values;
    values.email = m_email.trimmed();
    values.displayName = m_displayName.trimmed();
    values.imapServer = m_server.trimmed();
    values.imapPort = m_port.trimmed().toInt();
    values.protocol = m_protocol == QLatin1String("imap") ? MailProtocol::imap : MailProtocol::pop3;
    values.authType = authType;
    // 31536000 seconds are 365 days of 86400 seconds, so the start date lies 365 days before the
    // moment of saving.
    values.archiveFromDate.emplace(QDateTime::currentDateTime().addSecs(-31536000));
    values.useSsl = m_useSsl;
    const QString login = m_userName.trimmed();
    // The outer optional is filled even when there is no separate login, and the inner one is then
    // empty. signInWithProvider() dereferences the outer one, so it must not be left unset.
    values.loginName.emplace(login.isEmpty() ? std::nullopt : std::optional<QString>(login));
    const QString trusted = trustedCertificate();
    values.trustedCertificate.emplace(trusted.isEmpty() ? std::nullopt : std::optional<QString>(trusted));
    return values;
}

// Shows the notice itself, so callers only have to end their busy state. The answer is returned
// even if the view has gone, which keeps the caller from inserting a second row.
QCoro::Task<bool> AddAccountViewModel::isDuplicate(QString address)
{
    QPointer<AddAccountViewModel> self(this);
    const auto database = environment()->registry()->appDatabase();
    if (!co_await database->getAccountByEmail(address))
        co_return false;
    if (self)
        notify(MessageCatalogue::compose(qtTrId("accountsDuplicateEmail"), {address}), true);
    co_return true;
}

QCoro::Task<void> AddAccountViewModel::store()
{
    QPointer<AddAccountViewModel> self(this);
    AppEnvironment *env = environment();
    const auto database = env->registry()->appDatabase();
    const auto secrets = env->registry()->secureStorageService();
    // Values and password are copied before the first wait, so later edits in the form, or its
    // destruction, do not affect what is stored.
    const AccountValues values = formValues(AuthType::password);
    const QString password = m_password;
    if (co_await isDuplicate(*values.email)) {
        if (self) {
            m_saving = false;
            Q_EMIT busyChanged();
        }
        co_return;
    }
    const qint64 id = co_await database->insertAccount(values);
    // Secrets are filed under the account id, which exists only after the insert.
    co_await secrets->savePassword(id, password);
    // Without the view the account stays stored and only the step to the folders is dropped. On
    // success m_saving stays set, because the folder selection replaces this page.
    if (self)
        co_await continueToFolders(id, password);
}

// Expects an account that is already stored. The secret is the password or, after a browser
// sign-in, the access token.
QCoro::Task<void> AddAccountViewModel::continueToFolders(qint64 accountId, QString secret)
{
    QPointer<AddAccountViewModel> self(this);
    AppEnvironment *env = environment();
    const auto database = env->registry()->appDatabase();
    try {
        const Account account = co_await database->getAccount(accountId);
        const auto sync = env->registry()->syncService();
        // Ended (and the server told goodbye) when this scope is left, also by a failure.
        const auto run = sync->beginRun(account.email);
        co_await sync->connectAndDiscoverFolders(account, secret);
    } catch (const Error &e) {
        // A failed fetch is reported but does not undo the account, and the folder selection opens
        // all the same.
        if (self)
            notify(MessageCatalogue::compose(qtTrId("accountsFolderFetchFailed"), {describeError(e)}), true);
    }
    if (self)
        env->navigation()->replace(QStringLiteral("folderSelection"), {{QStringLiteral("accountId"), accountId}});
}

void AddAccountViewModel::signInWithProvider()
{
    if (m_signIn.active() || m_saving || signInProvider().isEmpty() || !validate(false))
        return;
    // signInProvider() was not empty, so both the type and the provider hold a value and can be
    // dereferenced.
    const auto type = presetType(m_preset);
    const auto provider = environment()->registry()->oauthTokens()->providers().forPreset(*type);
    const AccountValues values = formValues(AuthType::oauth2);
    // The sign-in needs an account before any row exists, so one is put together from the form
    // values, without an id.
    Account account;
    account.email = *values.email;
    account.imapServer = *values.imapServer;
    account.imapPort = *values.imapPort;
    account.protocol = *values.protocol;
    account.useSsl = *values.useSsl;
    account.authType = AuthType::oauth2;
    account.loginName = *values.loginName;
    account.trustedCertificate = *values.trustedCertificate;
    auto signIn = m_signIn.start(environment(), *provider, account);
    Q_EMIT busyChanged();
    run(signInAndStore(std::move(signIn)), [this](const Error &e) {
        endSignIn();
        const auto [text, isError] = signInFailureNotice(e, "accountsSaveError");
        notify(text, isError);
    });
}

void AddAccountViewModel::cancelSignIn()
{
    m_signIn.cancel();
}

// Used after success, after a duplicate and after a failure, so the sign-in is ended and the view
// told in the same way each time.
void AddAccountViewModel::endSignIn()
{
    m_signIn.end();
    Q_EMIT busyChanged();
}

QCoro::Task<void> AddAccountViewModel::signInAndStore(std::shared_ptr<OAuthSignIn> signIn)
{
    QPointer<AddAccountViewModel> self(this);
    AppEnvironment *env = environment();
    const auto database = env->registry()->appDatabase();
    const auto secrets = env->registry()->secureStorageService();
    const auto tokens = env->registry()->oauthTokens();
    const AccountValues values = formValues(AuthType::oauth2);
    // Asked before the browser opens: a sign-in for an account that cannot be saved is wasted.
    if (co_await isDuplicate(*values.email)) {
        if (self)
            endSignIn();
        co_return;
    }
    // The row is inserted only after the provider has granted tokens. A sign-in that fails throws
    // here and leaves nothing behind in the database.
    const OAuthTokens granted = co_await signIn->run(*values.email);
    const qint64 id = co_await database->insertAccount(values);
    // C++ does not allow co_await inside a catch block, so the exception is kept and the cleanup
    // runs after it.
    std::exception_ptr storeFailure;
    try {
        co_await tokens->store(id, granted);
    } catch (...) {
        storeFailure = std::current_exception();
    }
    if (storeFailure) {
        // An account without its tokens could never sign in.
        co_await secrets->deleteCredentials(id);
        co_await database->deleteAccountWithData(id);
        // Passes the original failure on to the handler in signInWithProvider(), which ends the
        // sign-in and shows the notice.
        std::rethrow_exception(storeFailure);
    }
    // Checked only now, so that storing the tokens and undoing a failed store are completed even
    // if the view was closed during the sign-in.
    if (!self)
        co_return;
    endSignIn();
    co_await continueToFolders(id, granted.accessToken);
}

void AddAccountViewModel::close()
{
    environment()->navigation()->pop();
}

} // namespace korvane
