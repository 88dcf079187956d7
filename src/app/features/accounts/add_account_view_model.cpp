#include "add_account_view_model.h"

#include "app_environment.h"
#include "database/app_database.h"
#include "l10n/message_catalogue.h"
#include "mail/mail_service.h"
#include "mail/oauth_service.h"
#include "mail/sync_service.h"
#include "settings/service_registry.h"
#include "storage/secure_storage.h"

#include <QPointer>

namespace korvane {

AddAccountViewModel::AddAccountViewModel(QObject *parent) : ViewModel(parent) {}

AddAccountViewModel::AddAccountViewModel(AppEnvironment *environment, QObject *parent)
    : ViewModel(environment, parent)
{
}

void AddAccountViewModel::setEmail(const QString &text)
{
    if (text == m_email)
        return;
    m_email = text;
    if (m_displayName.isEmpty() && text.contains(QLatin1Char('@')))
        m_displayName = text.left(text.indexOf(QLatin1Char('@')));
    const auto found = detectImapPreset(text);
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
    if (protocol != QLatin1String("imap") && protocol != QLatin1String("pop3"))
        return;
    m_protocol = protocol;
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
    if (m_preset == QLatin1String("microsoft"))
        return qtTrId("accountsMicrosoftOpenSecurity");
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

bool AddAccountViewModel::validate()
{
    m_emailError = m_email.contains(QLatin1Char('@')) ? QString() : qtTrId("accountsValidEmail");
    m_nameError = m_displayName.isEmpty() ? qtTrId("accountsEnterName") : QString();
    m_serverError = m_server.isEmpty() ? qtTrId("accountsEnterServer") : QString();
    bool portOk = false;
    m_port.trimmed().toInt(&portOk);
    m_portError = portOk ? QString() : qtTrId("accountsEnterPort");
    m_passwordError = m_password.isEmpty() ? qtTrId("accountsEnterPassword") : QString();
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
        m_useSsl = settings->incoming.security == SocketSecurity::Tls;
        Q_EMIT formChanged();
    }
    m_detecting = false;
    Q_EMIT busyChanged();
}

void AddAccountViewModel::testConnection()
{
    if (m_testing || !validate())
        return;
    m_testing = true;
    m_testResult.clear();
    Q_EMIT busyChanged();
    Q_EMIT testResultChanged();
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
    const bool ok = co_await mail->testConnection(m_server.trimmed(), m_port.trimmed().toInt(), m_email.trimmed(),
                                                  m_password, m_protocol == QLatin1String("imap"), m_useSsl);
    if (!self)
        co_return;
    m_testResult = ok ? qtTrId("accountsConnectionSuccess") : qtTrId("accountsConnectionFailed");
    m_testing = false;
    Q_EMIT testResultChanged();
    Q_EMIT busyChanged();
}

void AddAccountViewModel::save()
{
    if (m_saving || !validate())
        return;
    m_saving = true;
    Q_EMIT busyChanged();
    run(store(), [this](const Error &e) {
        m_saving = false;
        Q_EMIT busyChanged();
        notify(MessageCatalogue::compose(qtTrId("accountsSaveError"), {e.message()}), true);
    });
}

QCoro::Task<void> AddAccountViewModel::store()
{
    QPointer<AddAccountViewModel> self(this);
    AppEnvironment *env = environment();
    const auto database = env->registry()->appDatabase();
    const auto secrets = env->registry()->secureStorageService();
    const QString address = m_email.trimmed();
    const QString password = m_password;
    if (co_await database->getAccountByEmail(address)) {
        if (self) {
            m_saving = false;
            Q_EMIT busyChanged();
            notify(MessageCatalogue::compose(qtTrId("accountsDuplicateEmail"), {address}), true);
        }
        co_return;
    }
    AccountValues values;
    values.email = address;
    values.displayName = m_displayName.trimmed();
    values.imapServer = m_server.trimmed();
    values.imapPort = m_port.trimmed().toInt();
    values.protocol = m_protocol == QLatin1String("imap") ? MailProtocol::imap : MailProtocol::pop3;
    values.authType = AuthType::password;
    values.archiveFromDate.emplace(QDateTime::currentDateTime().addSecs(-31536000));
    values.useSsl = m_useSsl;
    const qint64 id = co_await database->insertAccount(values);
    co_await secrets->savePassword(id, password);

    // The server's folders, all unchosen; a failure leaves the account saved.
    try {
        const Account account = co_await database->getAccount(id);
        const auto sync = env->registry()->syncService();
        co_await sync->connectAndDiscoverFolders(account, password);
        sync->disconnectMail();
    } catch (const Error &e) {
        env->registry()->syncService()->disconnectMail();
        if (self)
            notify(MessageCatalogue::compose(qtTrId("accountsFolderFetchFailed"), {e.message()}), true);
    }
    if (self)
        env->navigation()->replace(QStringLiteral("folderSelection"), {{QStringLiteral("accountId"), id}});
}

void AddAccountViewModel::close()
{
    environment()->navigation()->pop();
}

} // namespace korvane
