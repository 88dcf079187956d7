#pragma once

#include "database/records.h"
#include "oauth_service.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace korvane {

// Where and how a mail provider hands out OAuth2 tokens for its IMAP server.
struct OAuthProvider {
    QString id;    // "microsoft", "google"
    QString label; // the provider's name as the buttons show it
    ImapPresetType preset = ImapPresetType::microsoft;
    QUrl authorizationUrl;
    QUrl tokenUrl;
    QString scope;
    QString clientId;
    // An installed app's secret is no secret (it ships in every copy); only
    // some providers ask for it.
    QString clientSecret;
    // Parameters the provider needs on the sign-in page (Google hands out a
    // refresh token only with access_type=offline).
    QList<QPair<QString, QString>> extraAuthorizationParameters;
    // IMAP hosts that belong to the provider, for accounts at their own domain.
    QStringList imapHosts;

    // Without a client id the provider cannot be signed in with.
    bool isConfigured() const { return !clientId.isEmpty() && authorizationUrl.isValid() && tokenUrl.isValid(); }
};

class OAuthProviders {
public:
    OAuthProviders() = default;
    explicit OAuthProviders(QList<OAuthProvider> providers) : m_providers(std::move(providers)) {}

    // The two providers with the addresses and client ids of this build.
    static OAuthProviders fromBuildSettings();

    // The configured provider of a preset, if any.
    std::optional<OAuthProvider> forPreset(ImapPresetType preset) const;
    // The configured provider an account signs in with: by its address's
    // preset, else by its server.
    std::optional<OAuthProvider> forAccount(const Account &account) const;
    const QList<OAuthProvider> &all() const { return m_providers; }

private:
    QList<OAuthProvider> m_providers;
};

} // namespace korvane
