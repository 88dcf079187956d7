/*
 * Builds the table of OAuth2 providers from compile-time settings and picks the one that serves an
 * account. The lookup by account tries the preset of the address first and the IMAP host second.
 * Both lookups pass over a provider that is not configured, so a build that leaves out a client id
 * simply offers no sign-in there.
 */
#include "oauth_provider.h"

namespace korvane {

OAuthProviders OAuthProviders::fromBuildSettings()
{
    OAuthProvider microsoft;
    microsoft.id = QStringLiteral("microsoft");
    microsoft.label = QStringLiteral("Microsoft");
    microsoft.preset = ImapPresetType::microsoft;
    microsoft.authorizationUrl = QUrl(QStringLiteral(KORVANE_MICROSOFT_OAUTH_AUTHORIZE_URL));
    microsoft.tokenUrl = QUrl(QStringLiteral(KORVANE_MICROSOFT_OAUTH_TOKEN_URL));
    microsoft.scope = QStringLiteral(KORVANE_MICROSOFT_OAUTH_SCOPE);
    microsoft.clientId = QStringLiteral(KORVANE_MICROSOFT_OAUTH_CLIENT_ID);
    microsoft.imapHosts = {QStringLiteral("outlook.office365.com"), QStringLiteral("imap-mail.outlook.com")};

    OAuthProvider google;
    google.id = QStringLiteral("google");
    google.label = QStringLiteral("Google");
    google.preset = ImapPresetType::gmail;
    google.authorizationUrl = QUrl(QStringLiteral(KORVANE_GOOGLE_OAUTH_AUTHORIZE_URL));
    google.tokenUrl = QUrl(QStringLiteral(KORVANE_GOOGLE_OAUTH_TOKEN_URL));
    google.scope = QStringLiteral(KORVANE_GOOGLE_OAUTH_SCOPE);
    google.clientId = QStringLiteral(KORVANE_GOOGLE_OAUTH_CLIENT_ID);
    google.clientSecret = QStringLiteral(KORVANE_GOOGLE_OAUTH_CLIENT_SECRET);
    // Asks for consent on every sign-in, since Google may otherwise leave out the refresh token
    // for an app that was granted access before.
    google.extraAuthorizationParameters = {{QStringLiteral("access_type"), QStringLiteral("offline")},
                                           {QStringLiteral("prompt"), QStringLiteral("consent")}};
    google.imapHosts = {QStringLiteral("imap.gmail.com")};

    return OAuthProviders({microsoft, google});
}

std::optional<OAuthProvider> OAuthProviders::forPreset(ImapPresetType preset) const
{
    for (const OAuthProvider &provider : m_providers) {
        if (provider.preset == preset && provider.isConfigured())
            return provider;
    }
    return std::nullopt;
}

std::optional<OAuthProvider> OAuthProviders::forAccount(const Account &account) const
{
    // A preset without a configured provider, such as iCloud, does not end the search; the host is
    // still tried.
    if (const auto preset = detectImapPreset(account.email)) {
        if (auto provider = forPreset(preset->type))
            return provider;
    }
    for (const OAuthProvider &provider : m_providers) {
        // Matches whole host names in any letter case: an account at example.org whose server is
        // "IMAP.gmail.com" gets Google.
        if (provider.isConfigured() && provider.imapHosts.contains(account.imapServer.trimmed(), Qt::CaseInsensitive))
            return provider;
    }
    return std::nullopt;
}

} // namespace korvane
