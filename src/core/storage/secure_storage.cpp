/*
 * Keeps an account's secrets in the credential store and looks in the preference store for older
 * Base64 entries. The password and token getters go through readEntry(), which moves such an entry
 * over on first use, under the same key; the expiry is read from the credential store alone.
 * Saving writes to the credential store before it drops a legacy copy, and failures reach the
 * awaiting caller as exceptions.
 */
#include "secure_storage.h"

#include "async/error.h"
#include "async/signal_once.h"

#include <QStringDecoder>
#include <qt6keychain/keychain.h>

namespace korvane {

namespace {
// Runs a job to its end; a missing entry is the caller's to judge.
QCoro::Task<void> run(QKeychain::Job &job, QString key)
{
    // The job is a local of the calling coroutine, so it must not delete itself; the caller also
    // reads its error and data after it has finished.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    // Prepared before start(), so that the finished signal is not missed.
    auto done = signalOnce(&job, &QKeychain::Job::finished);
    job.start();
    co_await done;
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw Error(QStringLiteral("The credential store failed: %1").arg(job.errorString()));
}
} // namespace

// Every job is opened under this service name, so changing it hides the entries saved before.
KeychainCredentialStore::KeychainCredentialStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString key)
{
    QKeychain::ReadPasswordJob job(m_service);
    co_await run(job, key);
    if (job.error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return job.textData();
}

QCoro::Task<void> KeychainCredentialStore::write(QString key, QString value)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setTextData(value);
    co_await run(job, key);
    // run() lets EntryNotFound through for read and remove; a write has no missing entry to
    // excuse, so here it is a failure.
    if (job.error() == QKeychain::EntryNotFound)
        throw Error(QStringLiteral("The credential store failed: %1").arg(job.errorString()));
}

QCoro::Task<void> KeychainCredentialStore::remove(QString key)
{
    QKeychain::DeletePasswordJob job(m_service);
    // EntryNotFound passes as success, since the entry is absent either way.
    co_await run(job, key);
}

SecureStorageService::SecureStorageService(std::shared_ptr<PreferenceStore> preferences,
                                           std::shared_ptr<CredentialStore> store)
    : m_preferences(std::move(preferences)), m_store(std::move(store))
{
}

QString SecureStorageService::passwordKey(qint64 accountId)
{
    // Account 7 gives "cred_7_pw". Legacy entries are looked up under the same text, so changing
    // the pattern loses sight of both.
    return QStringLiteral("cred_%1_pw").arg(accountId);
}

QString SecureStorageService::accessTokenKey(qint64 accountId)
{
    return QStringLiteral("cred_%1_at").arg(accountId);
}

QString SecureStorageService::refreshTokenKey(qint64 accountId)
{
    return QStringLiteral("cred_%1_rt").arg(accountId);
}

QString SecureStorageService::accessTokenExpiryKey(qint64 accountId)
{
    return QStringLiteral("cred_%1_exp").arg(accountId);
}

QCoro::Task<std::optional<QString>> SecureStorageService::readEntry(QString key)
{
    // The credential store wins; a failure there throws and does not fall back to the legacy
    // entry.
    if (std::optional<QString> stored = co_await m_store->read(key))
        co_return stored;
    const std::optional<QVariant> legacy = m_preferences->value(key);
    if (!legacy)
        co_return std::nullopt;
    // The default decoding skips invalid characters, which would turn a damaged entry into a wrong
    // secret and then move it over.
    const auto decoded = QByteArray::fromBase64Encoding(legacy->toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw Error(QStringLiteral("The stored credential %1 is not valid Base64").arg(key));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() defers its work until it is converted to QString, so hasError() means something
    // only after this line.
    const QString text = utf8.decode(decoded.decoded);
    if (utf8.hasError())
        throw Error(QStringLiteral("The stored credential %1 is not valid UTF-8").arg(key));
    // Moved, then removed: a failed write leaves the legacy entry in place.
    co_await m_store->write(key, text);
    m_preferences->remove(key);
    co_return text;
}

QCoro::Task<void> SecureStorageService::savePassword(qint64 accountId, QString password)
{
    const QString key = passwordKey(accountId);
    co_await m_store->write(key, password);
    if (m_preferences->contains(key))
        m_preferences->remove(key);
}

QCoro::Task<std::optional<QString>> SecureStorageService::getPassword(qint64 accountId)
{
    co_return co_await readEntry(passwordKey(accountId));
}

QCoro::Task<std::optional<QString>> SecureStorageService::getOAuthAccessToken(qint64 accountId)
{
    co_return co_await readEntry(accessTokenKey(accountId));
}

QCoro::Task<std::optional<QString>> SecureStorageService::getOAuthRefreshToken(qint64 accountId)
{
    co_return co_await readEntry(refreshTokenKey(accountId));
}

QCoro::Task<void> SecureStorageService::saveOAuthTokens(qint64 accountId, QString accessToken, QString refreshToken,
                                                       QDateTime expiresAt)
{
    // The refresh token first: an access token without it is useful for an
    // hour, a refresh token alone gets the next one.
    co_await m_store->write(refreshTokenKey(accountId), refreshToken);
    co_await m_store->write(accessTokenKey(accountId), accessToken);
    // Without a lifetime the earlier expiry has to go, or it would be taken for the new token's.
    if (expiresAt.isValid())
        co_await m_store->write(accessTokenExpiryKey(accountId), expiresAt.toUTC().toString(Qt::ISODate));
    else
        co_await m_store->remove(accessTokenExpiryKey(accountId));
    // Reached only once the writes above have succeeded, so a failure keeps the legacy copies.
    for (const QString &key : {accessTokenKey(accountId), refreshTokenKey(accountId)}) {
        if (m_preferences->contains(key))
            m_preferences->remove(key);
    }
}

QCoro::Task<std::optional<QDateTime>> SecureStorageService::getOAuthAccessTokenExpiry(qint64 accountId)
{
    const std::optional<QString> text = co_await m_store->read(accessTokenExpiryKey(accountId));
    if (!text)
        co_return std::nullopt;
    // Text that does not parse counts as unknown, not as a failure. The stored form is UTC in
    // whole seconds.
    const QDateTime at = QDateTime::fromString(*text, Qt::ISODate);
    if (!at.isValid())
        co_return std::nullopt;
    co_return at;
}

QCoro::Task<void> SecureStorageService::deleteCredentials(qint64 accountId)
{
    // The legacy copy must go too, or readEntry() would bring the secret back. A failed removal
    // throws and leaves the later keys in place; a repeated call can finish the work, as absent
    // entries are no error.
    for (const QString &key : {passwordKey(accountId), accessTokenKey(accountId), refreshTokenKey(accountId)}) {
        co_await m_store->remove(key);
        if (m_preferences->contains(key))
            m_preferences->remove(key);
    }
    co_await m_store->remove(accessTokenExpiryKey(accountId));
}

} // namespace korvane
