#pragma once

#include "async/error.h"
#include "oauth_provider.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace korvane {

struct OAuthTokens {
    QString accessToken;
    QString refreshToken;
    // How long the access token lasts from its arrival; 0 when the provider did not say.
    qint64 expiresInSeconds = 0;
    // The account the provider signed in, as its ID token names it; empty
    // when it sent none.
    QString account;
};

// Why a sign-in or a token refresh did not give tokens.
class OAuthError : public Error {
public:
    enum class Kind {
        Cancelled,    // the user stopped waiting
        TimedOut,     // the browser never came back
        Denied,       // the user or the provider declined on the sign-in page
        Refused,      // the grant is no longer good: invalid_grant, invalid_client, unauthorized_client
        Network,      // the provider is out of reach, busy, failing, or answered nonsense; the grant may be fine
        WrongAccount, // the browser signed in another account than the address (reason: that account)
    };
    OAuthError(Kind kind, QString message, QString reason = {}, qint64 retryAfterSeconds = 0)
        : Error(std::move(message)), m_kind(kind), m_reason(std::move(reason)), m_retryAfter(retryAfterSeconds)
    {
    }
    Kind kind() const { return m_kind; }
    // The provider's own words, when it gave any.
    const QString &reason() const { return m_reason; }
    // How long a busy provider asked not to be asked again (Retry-After); 0 when it did not say.
    qint64 retryAfterSeconds() const { return m_retryAfter; }

private:
    Kind m_kind;
    QString m_reason;
    qint64 m_retryAfter = 0;
};

// The account an OpenID Connect ID token names (its "email", else its
// "preferred_username"); empty for anything else. The token came straight
// from the token endpoint over TLS, so its signature is not checked.
QString accountOfIdToken(const QByteArray &idToken);

// How many seconds a Retry-After value asks for (seconds or an HTTP date), 0
// when it names none.
qint64 retryAfterSeconds(const QByteArray &value, const QDateTime &now);

// The authorization code flow of a native app (RFC 8252 with PKCE, RFC 7636):
// the system browser shows the provider's sign-in page, a one-shot listener
// on 127.0.0.1 at a random port takes the redirect, and the code is traded
// for tokens. One run per object. Kept alive by the running flow itself, so
// the one who started it may let it go; cancel() ends the wait.
class OAuthSignIn : public QObject, public std::enable_shared_from_this<OAuthSignIn> {
    Q_OBJECT

public:
    using BrowserOpener = std::function<void(const QUrl &)>;
    // Whether the address can sign in with this access token (an XOAUTH2 login).
    using AccountCheck = std::function<QCoro::Task<bool>(QString address, QString accessToken)>;

    OAuthSignIn(OAuthProvider provider, BrowserOpener openBrowser);
    ~OAuthSignIn() override;

    // How long the browser may take; five minutes unless set.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    // The text the browser tab shows once the redirect has arrived.
    void setBrowserPageText(QString text) { m_pageText = std::move(text); }
    void setAccountCheck(AccountCheck check) { m_accountCheck = std::move(check); }

    // loginHint (the address) is offered to the sign-in page. Throws OAuthError.
    QCoro::Task<OAuthTokens> run(QString loginHint);
    void cancel();

Q_SIGNALS:
    void settled();
    void cancelRequested();

private:
    OAuthProvider m_provider;
    BrowserOpener m_openBrowser;
    std::chrono::milliseconds m_timeout = std::chrono::minutes(5);
    QString m_pageText;
    AccountCheck m_accountCheck;
    bool m_running = false;
    bool m_cancelled = false;
};

// Trades a refresh token for a new access token. The provider may send a new
// refresh token; when it does not, the given one stays valid and is returned.
// Throws OAuthError (Refused when the provider no longer accepts it, Network
// when it cannot say, also when no answer came within timeout).
QCoro::Task<OAuthTokens> refreshOAuthTokens(OAuthProvider provider, QString refreshToken,
                                            std::chrono::milliseconds timeout = std::chrono::seconds(45));

} // namespace korvane
