/*
 * Declares the state behind an account's edit view and the coroutines that fill and store it. The
 * loaded record in m_account tells what kind of account it is, while separate form fields take the
 * edits, so unsaved input does not alter the record. QML writes those fields directly through
 * MEMBER properties, without a setter, and they are checked only when save() runs.
 */
#pragma once

#include "database/records.h"
#include "oauth_support.h"
#include "shared/view_model.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvane {

// The edit view of one account: display name, server settings of a server
// account, the archive-before date and a new password. Loaded once when
// the view opens; saving closes it.
class EditAccountViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 accountId READ accountId WRITE setAccountId NOTIFY loaded)
    Q_PROPERTY(bool loading READ loading NOTIFY loaded)
    Q_PROPERTY(bool found READ found NOTIFY loaded)
    Q_PROPERTY(bool isLocal READ isLocal NOTIFY loaded)
    Q_PROPERTY(bool isOAuth READ isOAuth NOTIFY loaded)
    Q_PROPERTY(QString email READ email NOTIFY loaded)
    Q_PROPERTY(QString authText READ authText NOTIFY loaded)
    Q_PROPERTY(QString displayName MEMBER m_displayName NOTIFY formChanged)
    Q_PROPERTY(QString server MEMBER m_server NOTIFY formChanged)
    Q_PROPERTY(QString port MEMBER m_port NOTIFY formChanged)
    Q_PROPERTY(bool useSsl MEMBER m_useSsl NOTIFY formChanged)
    Q_PROPERTY(QString userName MEMBER m_userName NOTIFY formChanged)
    Q_PROPERTY(QString newPassword MEMBER m_newPassword NOTIFY formChanged)
    Q_PROPERTY(QString archiveDateText READ archiveDateText NOTIFY formChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY validated)
    Q_PROPERTY(QString serverError READ serverError NOTIFY validated)
    Q_PROPERTY(QString portError READ portError NOTIFY validated)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY savingChanged)

public:
    explicit EditAccountViewModel(QObject *parent = nullptr);
    explicit EditAccountViewModel(AppEnvironment *environment, QObject *parent = nullptr);

    qint64 accountId() const { return m_accountId; }
    // Loads the account; once only.
    void setAccountId(qint64 id);

    bool loading() const { return m_loading; }
    // False while loading and also after a failed load, so it says something only once loading()
    // is false.
    bool found() const { return m_account.has_value(); }
    // Without a loaded account both this and isOAuth() are false; neither alone tells a password
    // account from one still loading.
    bool isLocal() const { return m_account && m_account->protocol == MailProtocol::local; }
    bool isOAuth() const { return m_account && m_account->authType == AuthType::oauth2; }
    QString email() const { return m_account ? m_account->email : QString(); }
    QString authText() const;
    std::optional<QDateTime> archiveDate() const { return m_archiveDate; }
    // 03.04.2024, or "No date set (all emails)".
    QString archiveDateText() const;
    QString nameError() const { return m_nameError; }
    QString serverError() const { return m_serverError; }
    QString portError() const { return m_portError; }
    bool saving() const { return m_saving; }

    Q_INVOKABLE void pickArchiveDate();
    // Signs in again with the account's provider in the browser and replaces
    // its tokens; without a provider for it, says so.
    Q_INVOKABLE void reauthenticate();
    Q_INVOKABLE void cancelSignIn();
    bool signingIn() const { return m_signIn.active(); }
    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void loaded();
    void formChanged();
    void validated();
    // Announces signingIn as well as saving, so starting or ending a sign-in has to emit it too.
    void savingChanged();

private:
    QCoro::Task<void> load();
    QCoro::Task<void> pick();
    QCoro::Task<void> store();
    // Takes its own copy of the account and a share in the sign-in, as both must last while the
    // coroutine waits for the browser.
    QCoro::Task<void> signInAgain(std::shared_ptr<OAuthSignIn> signIn, Account account);
    void endSignIn();
    bool validate();
    void setSaving(bool saving);

    qint64 m_accountId = 0;
    // True from construction, so the view counts as loading even before an id arrives.
    bool m_loading = true;
    // The record as it was loaded; a save does not refresh it, since the view closes afterwards.
    std::optional<Account> m_account;
    PendingSignIn m_signIn;
    QString m_displayName;
    QString m_server;
    QString m_userName;
    // Kept as text so that input which is not a number can stay in the field while portError
    // explains it.
    QString m_port;
    bool m_useSsl = true;
    // Starts empty because load() does not fetch the stored password; left empty, a save keeps
    // that one.
    QString m_newPassword;
    std::optional<QDateTime> m_archiveDate;
    QString m_nameError;
    QString m_serverError;
    QString m_portError;
    bool m_saving = false;
};

} // namespace korvane
