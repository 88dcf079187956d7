#pragma once

#include "database/records.h"
#include "mail/mail_socket.h"
#include "oauth_support.h"
#include "shared/view_model.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvane {

// The form that sets up a new server account: provider presets recognised
// while the address is typed, auto-discovery, a trial login, and saving with
// a password or after a sign-in with the provider in the browser, which leads
// to the folder selection.
class AddAccountViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QString displayName MEMBER m_displayName NOTIFY formChanged)
    Q_PROPERTY(QString server MEMBER m_server NOTIFY formChanged)
    Q_PROPERTY(QString port MEMBER m_port NOTIFY formChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY formChanged)
    Q_PROPERTY(QString protocol READ protocol WRITE setProtocol NOTIFY formChanged)
    Q_PROPERTY(bool useSsl MEMBER m_useSsl NOTIFY formChanged)
    // The server's login where it differs from the address; empty means the address.
    Q_PROPERTY(QString userName MEMBER m_userName NOTIFY formChanged)
    // "gmail", "microsoft", "yahoo", "iCloud", or empty.
    Q_PROPERTY(QString preset READ preset NOTIFY formChanged)
    Q_PROPERTY(QString presetHint READ presetHint NOTIFY formChanged)
    Q_PROPERTY(QString presetAction READ presetAction NOTIFY formChanged)
    // The provider a browser sign-in is offered with ("Microsoft", "Google"), or empty.
    Q_PROPERTY(QString signInProvider READ signInProvider NOTIFY formChanged)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY busyChanged)
    Q_PROPERTY(bool detecting READ detecting NOTIFY busyChanged)
    Q_PROPERTY(bool testing READ testing NOTIFY busyChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    Q_PROPERTY(QString testResult READ testResult NOTIFY testResultChanged)
    // Why the trial login failed, in the user's words; empty otherwise.
    Q_PROPERTY(QString testCause READ testCause NOTIFY testResultChanged)
    // The trial login was refused a certificate the user may choose to trust.
    Q_PROPERTY(bool canTrustCertificate READ canTrustCertificate NOTIFY testResultChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY validated)
    Q_PROPERTY(QString nameError READ nameError NOTIFY validated)
    Q_PROPERTY(QString serverError READ serverError NOTIFY validated)
    Q_PROPERTY(QString portError READ portError NOTIFY validated)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY validated)

public:
    explicit AddAccountViewModel(QObject *parent = nullptr);
    explicit AddAccountViewModel(AppEnvironment *environment, QObject *parent = nullptr);

    QString email() const { return m_email; }
    // Runs what a change of the address does: the name from the local part,
    // the preset and its server settings.
    void setEmail(const QString &text);
    QString protocol() const { return m_protocol; }
    // "imap" sets port 993, "pop3" 995.
    void setProtocol(const QString &protocol);
    QString preset() const { return m_preset; }
    QString presetHint() const;
    QString presetAction() const;
    QString signInProvider() const;
    bool signingIn() const { return m_signIn.active(); }
    bool detecting() const { return m_detecting; }
    bool testing() const { return m_testing; }
    bool saving() const { return m_saving; }
    QString testResult() const { return m_testResult; }
    QString testCause() const { return m_testCause; }
    bool canTrustCertificate() const { return !m_refusedCertificate.isNull() && !m_testing; }
    QString emailError() const { return m_emailError; }
    QString nameError() const { return m_nameError; }
    QString serverError() const { return m_serverError; }
    QString portError() const { return m_portError; }
    QString passwordError() const { return m_passwordError; }

    Q_INVOKABLE void openPresetPage();
    Q_INVOKABLE void autoDiscover();
    Q_INVOKABLE void testConnection();
    // Shows the refused certificate and, once the user confirms, trusts
    // exactly it for this server and port and tries again.
    Q_INVOKABLE void trustCertificate();
    Q_INVOKABLE void save();
    // Signs in with the preset's provider in the browser and saves the
    // account with the tokens; nothing is stored when it does not complete.
    Q_INVOKABLE void signInWithProvider();
    Q_INVOKABLE void cancelSignIn();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void formChanged();
    void busyChanged();
    void testResultChanged();
    void validated();

private:
    bool validate(bool needsPassword = true);
    QCoro::Task<void> discover(QString address);
    QCoro::Task<void> tryLogin();
    QCoro::Task<void> confirmCertificate();
    // The confirmed pin, while it still names the server and port of the form.
    QString trustedCertificate() const;
    QCoro::Task<void> store();
    QCoro::Task<void> signInAndStore(std::shared_ptr<OAuthSignIn> signIn);
    AccountValues formValues(AuthType authType) const;
    QCoro::Task<bool> isDuplicate(QString address);
    // The server's folders recorded, all unchosen, then the folder selection;
    // a failure leaves the account saved.
    QCoro::Task<void> continueToFolders(qint64 accountId, QString secret);
    void endSignIn();

    QString m_email;
    QString m_displayName;
    QString m_server;
    QString m_port = QStringLiteral("993");
    QString m_password;
    QString m_protocol = QStringLiteral("imap");
    bool m_useSsl = true;
    QString m_userName;
    QString m_preset;
    PendingSignIn m_signIn;
    bool m_detecting = false;
    bool m_testing = false;
    bool m_saving = false;
    QString m_testResult;
    QString m_testCause;
    QSslCertificate m_refusedCertificate;
    QString m_trustedCertificate;
    QString m_emailError;
    QString m_nameError;
    QString m_serverError;
    QString m_portError;
    QString m_passwordError;
};

} // namespace korvane
