#pragma once

#include "mail/oauth_provider.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

namespace korvane::test {

using korvane::OAuthProvider;

// A small OAuth2 provider on loopback: an authorization endpoint that
// redirects with a code (or a refusal), a token endpoint that checks the PKCE
// verifier and issues short-lived tokens and refreshes them, and the token
// introspection endpoint Dovecot asks about XOAUTH2 logins.
class OAuthTestProvider : public QObject {
public:
    enum class Consent { Approve, Deny, WrongState, NoRedirect };

    explicit OAuthTestProvider(QObject *parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    QUrl authorizationUrl() const;
    QUrl tokenUrl() const;
    // The app's settings for this provider, standing in for Microsoft.
    OAuthProvider asMicrosoft(const QString &clientSecret = {}) const;

    // Who signs in on the sign-in page and how the page answers.
    void setUser(const QString &user) { m_user = user; }
    void setConsent(Consent consent) { m_consent = consent; }
    void setLifetimeSeconds(int seconds) { m_lifetime = seconds; }
    void setRefuseRefresh(bool refuse) { m_refuseRefresh = refuse; }
    // The verifier is replaced before it is checked (a client that sent a wrong one).
    void setCorruptVerifier(bool corrupt) { m_corruptVerifier = corrupt; }
    // The token endpoint answers with this status, error code and Retry-After
    // instead (status 0: answers normally again).
    void setTokenFailure(int status, QByteArray error = {}, QByteArray retryAfter = {})
    {
        m_failStatus = status;
        m_failError = std::move(error);
        m_failRetryAfter = std::move(retryAfter);
    }
    int tokenRequestCount() const { return int(m_tokenRequests.size()); }
    // Every access token issued so far stops being accepted by Dovecot.
    void expireAccessTokens() { m_activeAccess.clear(); }

    // The parameters of the last sign-in page request.
    QUrlQuery lastAuthorization() const { return m_lastAuthorization; }
    QList<QUrlQuery> tokenRequests() const { return m_tokenRequests; }
    int refreshCount() const { return m_refreshes; }
    int introspectionCount() const { return m_introspections; }
    // Every code, verifier and token that went over the wire, for checking logs.
    QSet<QString> secretsSeen() const { return m_secrets; }
    QString currentAccessToken() const { return m_lastAccess; }

    // What a browser does with the sign-in page: GET it and follow its
    // redirect to the app's loopback listener.
    // The last page shows (its Content-Type and body) go to `shown`.
    static void followInBrowser(const QUrl &url,
                                std::function<void(const QByteArray &contentType, const QByteArray &body)> shown = {});

private:
    struct Reply {
        Reply(int status, QByteArray body, QByteArray location = {}, QByteArray retryAfter = {})
            : status(status), body(std::move(body)), location(std::move(location)), retryAfter(std::move(retryAfter))
        {
        }
        int status;
        QByteArray body;
        QByteArray location;
        QByteArray retryAfter;
    };
    Reply handle(const QByteArray &method, const QUrl &target, const QByteArray &body);
    Reply authorize(const QUrlQuery &query);
    Reply token(const QUrlQuery &form);
    // With an ID token naming the user when the sign-in asked for "openid".
    Reply issue(const QString &user, bool withIdToken);
    QString fresh(const char *prefix);

    QTcpServer m_server;
    QString m_user = QStringLiteral("alice@outlook.com");
    Consent m_consent = Consent::Approve;
    int m_lifetime = 3600;
    bool m_refuseRefresh = false;
    bool m_corruptVerifier = false;
    int m_failStatus = 0;
    QByteArray m_failError;
    QByteArray m_failRetryAfter;
    int m_serial = 0;

    struct Grant {
        QString user;
        QString challenge;
        QString redirectUri;
        QString clientId;
        bool openId = false;
    };
    QHash<QString, Grant> m_codes;
    QHash<QString, std::pair<QString, bool>> m_refreshTokens; // token -> user, with ID tokens
    QHash<QString, QString> m_activeAccess;  // token -> user
    QUrlQuery m_lastAuthorization;
    QList<QUrlQuery> m_tokenRequests;
    QSet<QString> m_secrets;
    QString m_lastAccess;
    int m_refreshes = 0;
    int m_introspections = 0;
};

} // namespace korvane::test
