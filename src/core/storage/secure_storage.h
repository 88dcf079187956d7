#pragma once

#include "settings/preference_store.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace korvane {

// Where secrets live: the operating system's credential store, one entry per key.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    // Removing a key without an entry is no error.
    virtual QCoro::Task<void> remove(QString key) = 0;
};

// The platform's credential store through QtKeychain (Credential Manager on
// Windows, Secret Service on Linux), never its insecure plain-file fallback.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service = QStringLiteral("Korvane"));
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    QString m_service;
};

// Account secrets, kept apart from the archive. Takes over the Base64 entries
// that earlier installations left in the preference store.
class SecureStorageService {
public:
    SecureStorageService(std::shared_ptr<PreferenceStore> preferences, std::shared_ptr<CredentialStore> store);

    QCoro::Task<void> savePassword(qint64 accountId, QString password);
    QCoro::Task<std::optional<QString>> getPassword(qint64 accountId);
    QCoro::Task<std::optional<QString>> getOAuthAccessToken(qint64 accountId);
    QCoro::Task<std::optional<QString>> getOAuthRefreshToken(qint64 accountId);
    // A sign-in's or a refresh's tokens, replacing the account's earlier ones;
    // expiresAt invalid when the provider gave no lifetime.
    QCoro::Task<void> saveOAuthTokens(qint64 accountId, QString accessToken, QString refreshToken, QDateTime expiresAt);
    // When the stored access token runs out; none when unknown.
    QCoro::Task<std::optional<QDateTime>> getOAuthAccessTokenExpiry(qint64 accountId);
    QCoro::Task<void> deleteCredentials(qint64 accountId);

    static QString passwordKey(qint64 accountId);
    static QString accessTokenKey(qint64 accountId);
    static QString refreshTokenKey(qint64 accountId);
    static QString accessTokenExpiryKey(qint64 accountId);

private:
    QCoro::Task<std::optional<QString>> readEntry(QString key);

    std::shared_ptr<PreferenceStore> m_preferences;
    std::shared_ptr<CredentialStore> m_store;
};

} // namespace korvane
