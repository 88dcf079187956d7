/*
 * Plays a whole OAuth2 sign-in over loopback HTTP. The constructor's socket code gathers one
 * complete request and handle() routes it by method and path. authorize() stores a Grant under a
 * new code, token() redeems that code once or exchanges a refresh token, and both ways end in
 * issue(). Introspection answers from m_activeAccess, so that map alone decides which access
 * tokens count. The test's settings are read as each request arrives, so a change applies from the
 * next request on.
 */
#include "oauth_test_provider.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>

namespace korvane::test {

namespace {
// An object always serializes with "{" first, which the constructor relies on to choose the
// Content-Type.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray oauthError(const char *code, const char *description)
{
    return json({{QStringLiteral("error"), QString::fromLatin1(code)},
                 {QStringLiteral("error_description"), QString::fromLatin1(description)}});
}

// The PKCE S256 transform: the 32-byte hash becomes 43 base64url characters. A challenge sent with
// "=" padding would not compare equal.
QString s256(const QString &verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QUrlQuery form(const QByteArray &body)
{
    // Form bodies encode spaces as "+".
    QByteArray text = body;
    // Must come before percent-decoding, so that a real plus, sent as %2B, survives: "a+b%2Bc"
    // ends as "a b+c".
    text.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(text));
}
} // namespace

OAuthTestProvider::OAuthTestProvider(QObject *parent) : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // One request per connection; its body may come in pieces.
                QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
                // Kept on the socket, so each connection has its own buffer and it goes away with
                // the socket. The early returns below just wait for the next readyRead.
                socket->setProperty("buffer", buffer);
                const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
                if (headerEnd < 0)
                    return;
                const QByteArray head = buffer.left(headerEnd);
                // Stays 0 without a Content-Length, so a GET is complete at the blank line.
                qsizetype length = 0;
                // Header names are compared in lower case. "content-length:" has 15 characters,
                // and trimming removes the "\r" that splitting at "\n" leaves behind.
                for (const QByteArray &line : head.split('\n')) {
                    if (line.trimmed().toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                }
                const QByteArray body = buffer.mid(headerEnd + 4);
                if (body.size() < length)
                    return;
                const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
                // The method and the target are both needed; with fewer words the connection
                // closes without an answer.
                if (requestLine.size() < 2)
                    return socket->disconnectFromHost();
                const Reply reply = handle(requestLine[0], QUrl(QString::fromLatin1(requestLine[1])), body.left(length));
                QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status)
                                    + (reply.status < 300 ? " OK" : reply.status < 400 ? " Found" : " Error") + "\r\n";
                if (!reply.location.isEmpty())
                    answer += "Location: " + reply.location + "\r\n";
                if (!reply.retryAfter.isEmpty())
                    answer += "Retry-After: " + reply.retryAfter + "\r\n";
                answer += "Content-Type: " + QByteArray(reply.body.startsWith('{') ? "application/json" : "text/html")
                          + "\r\nContent-Length: " + QByteArray::number(reply.body.size())
                          + "\r\nConnection: close\r\n\r\n" + reply.body;
                socket->write(answer);
                socket->disconnectFromHost();
            });
        }
    });
}

QUrl OAuthTestProvider::authorizationUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/authorize").arg(port()));
}

QUrl OAuthTestProvider::tokenUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/token").arg(port()));
}

// Only the two URLs lead to this object. The scope does not contain "openid", so a sign-in that
// sends it unchanged gets no ID token.
OAuthProvider OAuthTestProvider::asMicrosoft(const QString &clientSecret) const
{
    OAuthProvider p;
    p.id = QStringLiteral("microsoft");
    p.label = QStringLiteral("Microsoft");
    p.preset = ImapPresetType::microsoft;
    p.authorizationUrl = authorizationUrl();
    p.tokenUrl = tokenUrl();
    p.scope = QStringLiteral("imap offline_access");
    p.clientId = QStringLiteral("korvane-test-client");
    p.clientSecret = clientSecret;
    p.imapHosts = {QStringLiteral("outlook.office365.com")};
    return p;
}

// The serial makes each value unique and is shared by all kinds: a first sign-in gives code-1-…,
// at-2-… and rt-3-…. The random tail keeps a search of the logs from hitting by chance. Each value
// is noted in m_secrets for secretsSeen().
QString OAuthTestProvider::fresh(const char *prefix)
{
    QString value = QString::fromLatin1(prefix) + QString::number(++m_serial) + QLatin1Char('-')
                    + QString::number(QRandomGenerator::global()->generate64(), 36);
    m_secrets.insert(value);
    return value;
}

OAuthTestProvider::Reply OAuthTestProvider::handle(const QByteArray &method, const QUrl &target, const QByteArray &body)
{
    const QString path = target.path();
    if (method == "GET" && path == QLatin1String("/authorize"))
        return authorize(QUrlQuery(target));
    if (method == "POST" && path == QLatin1String("/token"))
        return token(form(body));
    if (method == "POST" && path == QLatin1String("/introspect")) {
        // Counts each query, also those for unknown tokens. These get status 200 too, with active
        // set to false.
        ++m_introspections;
        const QString presented = form(body).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        if (m_activeAccess.contains(presented))
            return {200, json({{QStringLiteral("active"), true}, {QStringLiteral("username"), m_activeAccess[presented]}})};
        return {200, json({{QStringLiteral("active"), false}})};
    }
    return {404, "not found"};
}

OAuthTestProvider::Reply OAuthTestProvider::authorize(const QUrlQuery &query)
{
    // Kept before any check, so a test can also look at a request that was turned down.
    m_lastAuthorization = query;
    const QString redirect = query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    // A malformed request gets a 400 page and no redirect, so the app's listener hears nothing.
    if (query.queryItemValue(QStringLiteral("response_type")) != QLatin1String("code")
        || query.queryItemValue(QStringLiteral("code_challenge_method")) != QLatin1String("S256")
        || !query.hasQueryItem(QStringLiteral("code_challenge")) || redirect.isEmpty())
        return {400, "<html>bad request</html>"};
    if (m_consent == Consent::NoRedirect)
        return {200, "<html>Sign in (the user closed this tab)</html>"};
    QUrl back(redirect);
    QUrlQuery answer;
    // The state goes back with the refusal too, so that the app can match it to its sign-in.
    if (m_consent == Consent::Deny) {
        answer.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
        answer.addQueryItem(QStringLiteral("error_description"), QStringLiteral("The user declined"));
        answer.addQueryItem(QStringLiteral("state"), state);
    } else {
        const QString code = fresh("code-");
        const QStringList scopes = query.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded).split(u' ');
        // These are the values token() later compares with the exchange request, plus whether an
        // ID token is due.
        m_codes.insert(code, {m_user, query.queryItemValue(QStringLiteral("code_challenge"), QUrl::FullyDecoded),
                              redirect, query.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded),
                              scopes.contains(QStringLiteral("openid"))});
        // With WrongState the code is still genuine and redeemable; only the app's own check of
        // the state can stop the sign-in.
        answer.addQueryItem(QStringLiteral("code"), code);
        answer.addQueryItem(QStringLiteral("state"),
                            m_consent == Consent::WrongState ? QStringLiteral("forged-state") : state);
    }
    // Replaces any query the redirect address already had.
    back.setQuery(answer);
    return {302, "<html>redirecting</html>", back.toEncoded()};
}

// Expiry is not timed here: m_lifetime only fills expires_in. An access token stays active, even
// after a refresh, until expireAccessTokens().
OAuthTestProvider::Reply OAuthTestProvider::issue(const QString &user, bool withIdToken)
{
    const QString access = fresh("at-");
    const QString refresh = fresh("rt-");
    m_activeAccess.insert(access, user);
    // The flag is stored with the token, so a refresh gives an ID token exactly when the sign-in
    // did.
    m_refreshTokens.insert(refresh, {user, withIdToken});
    m_lastAccess = access;
    QJsonObject answer{{QStringLiteral("access_token"), access},
                       {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                       {QStringLiteral("expires_in"), m_lifetime},
                       {QStringLiteral("refresh_token"), refresh}};
    if (withIdToken) {
        // Unsigned, as the client does not check it; the claims are what matter here.
        const auto part = [](const QJsonObject &o) {
            return json(o).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        };
        answer.insert(QStringLiteral("id_token"),
                      QString::fromLatin1(part({{QStringLiteral("alg"), QStringLiteral("none")}}) + '.'
                                          + part({{QStringLiteral("iss"), QStringLiteral("korvane-test")},
                                                  {QStringLiteral("preferred_username"), user},
                                                  {QStringLiteral("email"), user}})
                                          + ".c2ln"));
    }
    return {200, json(answer)};
}

OAuthTestProvider::Reply OAuthTestProvider::token(const QUrlQuery &request)
{
    // Recorded first, so tokenRequestCount() includes requests that fail.
    m_tokenRequests.append(request);
    // Comes before any code or refresh token is touched, so the same request can succeed once the
    // failure is lifted. Without an error code the body is HTML instead of JSON.
    if (m_failStatus) {
        if (m_failError.isEmpty())
            return {m_failStatus, "<html>Service Unavailable</html>", {}, m_failRetryAfter};
        return {m_failStatus, oauthError(m_failError.constData(), "The provider says no"), {}, m_failRetryAfter};
    }
    const auto value = [&](const char *name) {
        return request.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    const QString grant = value("grant_type");
    if (grant == QLatin1String("authorization_code")) {
        const QString code = value("code");
        if (!m_codes.contains(code))
            return {400, oauthError("invalid_grant", "The code is unknown or used")};
        // Taken before the checks below, so an exchange with a wrong verifier also uses up the
        // code.
        const Grant granted = m_codes.take(code); // a code works once
        QString verifier = value("code_verifier");
        // Noted as the client sent it, before the change below, since that is the form a log could
        // contain.
        m_secrets.insert(verifier);
        if (m_corruptVerifier)
            verifier += QLatin1Char('x');
        if (verifier.isEmpty() || s256(verifier) != granted.challenge)
            return {400, oauthError("invalid_grant", "The code verifier does not match the challenge")};
        // Both are compared as exact strings with what authorize() received; even a trailing slash
        // makes a difference.
        if (value("redirect_uri") != granted.redirectUri || value("client_id") != granted.clientId)
            return {400, oauthError("invalid_grant", "The redirect or the client does not match the code")};
        return issue(granted.user, granted.openId);
    }
    if (grant == QLatin1String("refresh_token")) {
        const QString refresh = value("refresh_token");
        // A refusal leaves a known refresh token in place and does not raise refreshCount().
        if (m_refuseRefresh || !m_refreshTokens.contains(refresh))
            return {400, oauthError("invalid_grant", "The refresh token has expired or was revoked")};
        ++m_refreshes;
        // Rotated, as Microsoft does: the old refresh token is spent.
        const auto [user, openId] = m_refreshTokens.take(refresh);
        return issue(user, openId);
    }
    return {400, oauthError("unsupported_grant_type", "Unknown grant")};
}

void OAuthTestProvider::followInBrowser(const QUrl &url,
                                        std::function<void(const QByteArray &contentType, const QByteArray &body)> shown)
{
    // A browser: loads the page and follows its redirect to the app.
    auto *network = new QNetworkAccessManager;
    QNetworkRequest request(url);
    // Follows the redirect from http to http but would refuse a step from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network->get(request);
    // The call returns before the page has loaded, so an event loop must run for this to happen.
    // The manager has no parent, and this handler frees it and the reply. The reply is read first,
    // and shown may be empty.
    QObject::connect(reply, &QNetworkReply::finished, network, [network, reply, shown] {
        if (shown)
            shown(reply->rawHeader("Content-Type"), reply->readAll());
        reply->deleteLater();
        network->deleteLater();
    });
}

} // namespace korvane::test
