/*
 * Hands out usable access tokens for OAuth2 accounts, trading the stored refresh token for a new
 * one shortly before the old one runs out. Requests come in through accessToken() or renewIfDue(),
 * which lets one renewal per account run and makes later callers wait on its gate; renew() decides
 * whether a refresh is due, asks the provider and saves the answer through store(). The tables of
 * running renewals, waiting times and removed accounts are shared by these coroutines and keyed by
 * account id. forget() has to finish before an account's credentials are deleted.
 */
#include "oauth_tokens.h"

#include "async/signal_once.h"
#include "platform/logging.h"
#include "storage/secure_storage.h"

namespace korvane {

OAuthTokenService::OAuthTokenService(std::shared_ptr<SecureStorageService> secrets, OAuthProviders providers)
    : m_secrets(std::move(secrets)),
      m_providers(std::move(providers)),
      m_refresher([](OAuthProvider provider, QString refreshToken) {
          return refreshOAuthTokens(std::move(provider), std::move(refreshToken));
      }),
      m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
}

QCoro::Task<void> OAuthTokenService::store(qint64 accountId, OAuthTokens tokens)
{
    // Holds the service alive across the suspension, as the caller may drop its pointer meanwhile.
    // It needs a service owned by a shared_ptr.
    const auto self = shared_from_this();
    const auto secrets = m_secrets;
    // A new sign-in under a number a removed account had.
    m_forgotten.remove(accountId);
    // A lifetime of 3600 stored at 12:00 gives an expiry of 13:00; a lifetime of 0 gives an
    // invalid QDateTime, so no expiry is invented.
    const QDateTime expiresAt = tokens.expiresInSeconds > 0 ? m_clock().addSecs(tokens.expiresInSeconds) : QDateTime();
    co_await secrets->saveOAuthTokens(accountId, tokens.accessToken, tokens.refreshToken, expiresAt);
}

QCoro::Task<std::optional<QString>> OAuthTokenService::accessToken(Account account)
{
    const auto self = shared_from_this();
    const auto secrets = m_secrets;
    // An empty result here means that nothing was renewed, not that there is no token, so the
    // stored one is read next.
    if (std::optional<QString> fresh = co_await renewIfDue(account))
        co_return fresh;
    co_return co_await secrets->getOAuthAccessToken(account.id);
}

namespace {
// Opened when a renewal ends; those who waited for it share its outcome.
class RenewalGate : public QObject {
    Q_OBJECT

public:
    // Set before opened() is emitted; stays null when the renewal ended without an exception, also
    // when nothing was due.
    std::exception_ptr failure;

Q_SIGNALS:
    void opened();
};
} // namespace

QCoro::Task<void> OAuthTokenService::forget(qint64 accountId)
{
    const auto self = shared_from_this();
    // Marked before the wait, so that a renewal still waiting for the provider finds the mark when
    // it resumes and drops its new tokens.
    m_forgotten.insert(accountId);
    m_notBefore.remove(accountId);
    if (const auto running = std::static_pointer_cast<RenewalGate>(m_renewing.value(accountId)))
        co_await signalOnce(running.get(), &RenewalGate::opened);
}

QCoro::Task<std::optional<QString>> OAuthTokenService::renewIfDue(Account account, qint64 marginSeconds)
{
    const auto self = shared_from_this();
    const auto secrets = m_secrets;
    if (m_forgotten.contains(account.id))
        throw OAuthError(OAuthError::Kind::Cancelled, QStringLiteral("The account has been removed"));
    // A second caller starts nothing: it gets the same exception as the first, or the token the
    // store holds once the gate has opened.
    if (const auto running = std::static_pointer_cast<RenewalGate>(m_renewing.value(account.id))) {
        co_await signalOnce(running.get(), &RenewalGate::opened);
        if (running->failure)
            std::rethrow_exception(running->failure);
        co_return co_await secrets->getOAuthAccessToken(account.id);
    }
    const auto gate = std::make_shared<RenewalGate>();
    // No suspension lies between the lookup above and this insert, so a caller that arrives during
    // the renewal finds the gate.
    m_renewing.insert(account.id, gate);
    std::optional<QString> renewed;
    try {
        renewed = co_await renew(account, marginSeconds);
    } catch (...) {
        // Kept instead of passed straight on, because the gate must be removed and opened after a
        // failure too; otherwise the waiting callers would never resume.
        gate->failure = std::current_exception();
    }
    // Removed before the signal, so that a waiter which asks again at once does not wait on a gate
    // that has already opened.
    m_renewing.remove(account.id);
    Q_EMIT gate->opened();
    if (gate->failure)
        std::rethrow_exception(gate->failure);
    co_return renewed;
}

QCoro::Task<std::optional<QString>> OAuthTokenService::renew(Account account, qint64 marginSeconds)
{
    const auto self = shared_from_this();
    const auto secrets = m_secrets;
    const std::optional<QString> refreshToken = co_await secrets->getOAuthRefreshToken(account.id);
    if (!refreshToken || refreshToken->isEmpty())
        co_return std::nullopt;
    const std::optional<QDateTime> expiresAt = co_await secrets->getOAuthAccessTokenExpiry(account.id);
    // The larger margin counts: with 900 asked for, a token with 600 seconds left is renewed,
    // while with 60 asked for the limit stays at 300.
    const QDateTime now = m_clock();
    // Without a known lifetime the token is renewed: it may be hours old.
    if (expiresAt && now.secsTo(*expiresAt) > std::max(marginSeconds, kRefreshMarginSeconds))
        co_return std::nullopt;
    const std::optional<OAuthProvider> provider = m_providers.forAccount(account);
    if (!provider) {
        qCWarning(lcMail).noquote() << QStringLiteral("No sign-in provider is configured for %1; its stored access "
                                                      "token is used as it is")
                                           .arg(account.email);
        co_return std::nullopt;
    }
    // Being due is not being expired: a token with 200 seconds left is due, yet still serves if
    // the provider cannot be asked.
    const bool stillValid = expiresAt && now < *expiresAt;
    // After a Retry-After of 120 seconds, a call 30 seconds later does not reach the provider: it
    // falls back on a token still valid, or throws with the remaining 90 seconds.
    if (const QDateTime notBefore = m_notBefore.value(account.id); notBefore.isValid() && now < notBefore) {
        if (stillValid)
            co_return std::nullopt;
        throw OAuthError(OAuthError::Kind::Network,
                         QStringLiteral("The sign-in server asked to wait until %1 before it is asked again")
                             .arg(notBefore.toLocalTime().toString(QStringLiteral("HH:mm"))),
                         {}, now.secsTo(notBefore));
    }
    OAuthTokens tokens;
    try {
        auto refreshed = m_refresher(*provider, *refreshToken);
        tokens = co_await refreshed;
    } catch (const OAuthError &e) {
        if (e.retryAfterSeconds() > 0)
            m_notBefore.insert(account.id, m_clock().addSecs(e.retryAfterSeconds()));
        // A token that is not yet expired still serves when the provider is
        // out of reach; only a refusal means the user has to sign in again.
        // Either way the stored grant stays until a new sign-in replaces it.
        if (e.kind() != OAuthError::Kind::Refused && stillValid) {
            qCWarning(lcMail).noquote() << QStringLiteral("Renewing the access token of %1 failed, the current one "
                                                          "is used: %2")
                                               .arg(account.email, e.message());
            co_return std::nullopt;
        }
        qCWarning(lcMail).noquote() << QStringLiteral("Renewing the access token of %1 failed: %2")
                                           .arg(account.email, e.message());
        throw;
    }
    m_notBefore.remove(account.id);
    // Removed while the provider answered: its credentials are going, and
    // writing the new tokens now would leave them behind in the store.
    if (m_forgotten.contains(account.id))
        throw OAuthError(OAuthError::Kind::Cancelled, QStringLiteral("The account has been removed"));
    // store() clears the removal mark, so the check for it has to come before this call.
    co_await store(account.id, tokens);
    qCInfo(lcMail).noquote() << QStringLiteral("Renewed the access token of %1").arg(account.email);
    co_return tokens.accessToken;
}

QCoro::Task<std::optional<QString>> accountSecret(std::shared_ptr<SecureStorageService> secrets,
                                                  std::shared_ptr<OAuthTokenService> tokens, Account account)
{
    if (account.authType == AuthType::oauth2)
        co_return co_await tokens->accessToken(account);
    co_return co_await secrets->getPassword(account.id);
}

} // namespace korvane

#include "oauth_tokens.moc"
