#pragma once

#include "database/records.h"
#include "oauth_provider.h"
#include "oauth_sign_in.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace korvane {

class SecureStorageService;

// Keeps an OAuth2 account's access token usable: refreshed with the stored
// refresh token when it runs out within five minutes. Tokens live only in
// the credential store.
class OAuthTokenService : public std::enable_shared_from_this<OAuthTokenService> {
public:
    using Refresher = std::function<QCoro::Task<OAuthTokens>(OAuthProvider, QString)>;
    using Clock = std::function<QDateTime()>;

    static constexpr qint64 kRefreshMarginSeconds = 300;

    OAuthTokenService(std::shared_ptr<SecureStorageService> secrets, OAuthProviders providers);

    const OAuthProviders &providers() const { return m_providers; }
    void setProviders(OAuthProviders providers) { m_providers = std::move(providers); }
    void setRefresher(Refresher refresher) { m_refresher = std::move(refresher); }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Stores a sign-in's tokens for the account, replacing earlier ones.
    QCoro::Task<void> store(qint64 accountId, OAuthTokens tokens);

    // The access token to connect with, refreshed first when due; none when
    // the account has no token. Throws OAuthError (Refused: sign in again).
    QCoro::Task<std::optional<QString>> accessToken(Account account);

    // The new access token when the stored one runs out within marginSeconds
    // and has been refreshed now; none when it is still good for a while.
    QCoro::Task<std::optional<QString>> renewIfDue(Account account, qint64 marginSeconds = kRefreshMarginSeconds);

    // Before an account's credentials are deleted: a renewal under way is
    // waited for and stores nothing, and none starts for it from now on.
    QCoro::Task<void> forget(qint64 accountId);

private:
    QCoro::Task<std::optional<QString>> renew(Account account, qint64 marginSeconds);

    std::shared_ptr<SecureStorageService> m_secrets;
    OAuthProviders m_providers;
    Refresher m_refresher;
    Clock m_clock;
    // Accounts whose renewal is under way: a provider that rotates refresh
    // tokens refuses the second of two renewals with the same one.
    QHash<qint64, std::shared_ptr<QObject>> m_renewing;
    // A busy provider's Retry-After: not asked again for the account before then.
    QHash<qint64, QDateTime> m_notBefore;
    QSet<qint64> m_forgotten;
};

// The secret an account signs in with: its password, or for an OAuth2
// account its access token, renewed first when due. None when nothing is stored.
QCoro::Task<std::optional<QString>> accountSecret(std::shared_ptr<SecureStorageService> secrets,
                                                  std::shared_ptr<OAuthTokenService> tokens, Account account);

} // namespace korvane
