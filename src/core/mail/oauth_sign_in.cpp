#include "oauth_sign_in.h"

#include "async/signal_once.h"
#include "oauth_pkce.h"
#include "platform/logging.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QOAuthOobReplyHandler>
#include <QTimer>
#include <QUrlQuery>

#include <variant>

namespace korvane {

namespace {
using Answer = std::variant<OAuthTokens, OAuthError>;
constexpr int kTokenRequestTimeoutMs = 30000;

Answer readTokenReply(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    if (!status.isValid())
        return OAuthError(OAuthError::Kind::Network,
                          QStringLiteral("The sign-in server could not be reached: %1").arg(reply->errorString()));
    const QJsonObject json = QJsonDocument::fromJson(body).object();
    if (status.toInt() != 200) {
        QString why = json.value(QLatin1String("error_description")).toString();
        if (why.isEmpty())
            why = json.value(QLatin1String("error")).toString();
        if (why.isEmpty())
            why = QStringLiteral("HTTP %1").arg(status.toInt());
        return OAuthError(OAuthError::Kind::Refused, QStringLiteral("The sign-in server refused: %1").arg(why), why);
    }
    OAuthTokens tokens;
    tokens.accessToken = json.value(QLatin1String("access_token")).toString();
    tokens.refreshToken = json.value(QLatin1String("refresh_token")).toString();
    const QString type = json.value(QLatin1String("token_type")).toString();
    if (tokens.accessToken.isEmpty() || (!type.isEmpty() && type.compare(QLatin1String("bearer"), Qt::CaseInsensitive)))
        return OAuthError(OAuthError::Kind::Network,
                          QStringLiteral("The sign-in server answered without a usable access token"));
    // Some providers send the lifetime as a string.
    tokens.expiresInSeconds = std::max<qint64>(0, json.value(QLatin1String("expires_in")).toVariant().toLongLong());
    return tokens;
}

// Where the token endpoint's answer ends up; those who wait for it wait for answered().
class TokenAnswer : public QObject {
    Q_OBJECT

public:
    void take(Answer received)
    {
        answer = std::move(received);
        Q_EMIT answered();
    }
    std::optional<Answer> answer;

Q_SIGNALS:
    void answered();
};

// The token endpoint's answer is read here, not by Qt: Qt 6.4 drops an
// error answer without a word, which would leave the sign-in waiting.
template<typename Handler>
class TokenReading : public Handler {
public:
    template<typename... Args>
    explicit TokenReading(TokenAnswer *sink, Args &&...args) : Handler(std::forward<Args>(args)...), m_sink(sink)
    {
    }
    void networkReplyFinished(QNetworkReply *reply) override { m_sink->take(readTokenReply(reply)); }

private:
    TokenAnswer *m_sink;
};

void configure(QOAuth2AuthorizationCodeFlow &flow, const OAuthProvider &provider)
{
    flow.setAuthorizationUrl(provider.authorizationUrl);
    flow.setAccessTokenUrl(provider.tokenUrl);
    flow.setClientIdentifier(provider.clientId);
    if (!provider.clientSecret.isEmpty())
        flow.setClientIdentifierSharedKey(provider.clientSecret);
    flow.setScope(provider.scope);
}

OAuthTokens take(Answer answer)
{
    if (auto *error = std::get_if<OAuthError>(&answer))
        throw *error;
    return std::get<OAuthTokens>(std::move(answer));
}
} // namespace

OAuthSignIn::OAuthSignIn(OAuthProvider provider, BrowserOpener openBrowser)
    : m_provider(std::move(provider)), m_openBrowser(std::move(openBrowser))
{
}

OAuthSignIn::~OAuthSignIn() = default;

void OAuthSignIn::cancel()
{
    // Also before run() has got going: the wait then ends at once.
    m_cancelled = true;
    Q_EMIT cancelRequested();
}

QCoro::Task<OAuthTokens> OAuthSignIn::run(QString loginHint)
{
    const auto self = shared_from_this();
    if (m_running)
        throw Error(QStringLiteral("A sign-in is already running"));
    m_running = true;

    std::optional<Answer> outcome;
    // RFC 8252: the loopback address itself, not "localhost", and not every interface.
    TokenAnswer tokenAnswer;
    TokenReading<QOAuthHttpServerReplyHandler> handler(&tokenAnswer, QHostAddress(QHostAddress::LocalHost), 0);
    if (!handler.isListening())
        throw OAuthError(OAuthError::Kind::Network,
                         QStringLiteral("Could not wait for the browser: no port on 127.0.0.1 could be opened"));
    if (!m_pageText.isEmpty())
        handler.setCallbackText(m_pageText);
    QOAuth2AuthorizationCodeFlow flow;
    configure(flow, m_provider);
    const QString state = QString::fromLatin1(randomUrlSafe(32));
    flow.setState(state);
    const PkcePair pkce = makePkcePair();
    const OAuthProvider provider = m_provider;
    flow.setModifyParametersFunction([pkce, loginHint, provider](QAbstractOAuth::Stage stage,
                                                                  QMultiMap<QString, QVariant> *parameters) {
        if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
            parameters->replace(QStringLiteral("code_challenge"), QString::fromLatin1(pkce.challenge));
            parameters->replace(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            if (!loginHint.isEmpty())
                parameters->replace(QStringLiteral("login_hint"), loginHint);
            for (const auto &[name, value] : provider.extraAuthorizationParameters)
                parameters->replace(name, value);
        } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            parameters->replace(QStringLiteral("code_verifier"), QString::fromLatin1(pkce.verifier));
        }
    });
    flow.setReplyHandler(&handler);
    // Declared last so that it goes first: a request still open is aborted
    // while the handler that reads its answer exists.
    auto network = std::make_unique<QNetworkAccessManager>();
    network->setTransferTimeout(kTokenRequestTimeoutMs);
    flow.setNetworkAccessManager(network.get());

    const auto settle = [this, &outcome, &handler](Answer answer) {
        if (outcome)
            return;
        outcome.emplace(std::move(answer));
        handler.close();
        Q_EMIT settled();
    };
    connect(&tokenAnswer, &TokenAnswer::answered, &handler, [&] { settle(*tokenAnswer.answer); });
    // Qt 6.4 ignores a redirect with a foreign state and reports a refusal
    // only as a signal; both end the wait here.
    connect(&handler, &QAbstractOAuthReplyHandler::callbackReceived, &handler, [&](const QVariantMap &values) {
        const QString receivedState = values.value(QStringLiteral("state")).toString();
        const bool hasCode = values.contains(QStringLiteral("code"));
        const bool hasError = values.contains(QStringLiteral("error"));
        if (!hasCode && !hasError && receivedState.isEmpty())
            return; // a stray request to the port (a browser's icon lookup)
        if (receivedState != state) {
            settle(OAuthError(OAuthError::Kind::StateMismatch,
                              QStringLiteral("The browser returned an answer to a different sign-in request")));
            return;
        }
        if (hasError) {
            QString why = QUrl::fromPercentEncoding(values.value(QStringLiteral("error_description")).toByteArray());
            if (why.isEmpty())
                why = values.value(QStringLiteral("error")).toString();
            settle(OAuthError(OAuthError::Kind::Denied, QStringLiteral("The sign-in was declined: %1").arg(why), why));
        } else if (values.value(QStringLiteral("code")).toString().isEmpty()) {
            settle(OAuthError(OAuthError::Kind::Denied, QStringLiteral("The sign-in page returned no code")));
        }
    });
    connect(this, &OAuthSignIn::cancelRequested, &handler, [&] {
        settle(OAuthError(OAuthError::Kind::Cancelled, QStringLiteral("The sign-in was cancelled")));
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &handler, [&] {
        settle(OAuthError(OAuthError::Kind::TimedOut, QStringLiteral("The browser did not return from the sign-in")));
    });
    connect(&flow, &QAbstractOAuth::authorizeWithBrowser, &handler, [this](const QUrl &url) { m_openBrowser(url); });

    timeout.start(m_timeout);
    qCInfo(lcMail).noquote() << QStringLiteral("Signing in with %1 in the browser").arg(m_provider.label);
    if (m_cancelled)
        settle(OAuthError(OAuthError::Kind::Cancelled, QStringLiteral("The sign-in was cancelled")));
    else
        flow.grant();
    if (!outcome)
        co_await signalOnce(this, &OAuthSignIn::settled);
    network.reset();
    qCInfo(lcMail).noquote() << QStringLiteral("Sign-in with %1 %2")
                                    .arg(m_provider.label, std::holds_alternative<OAuthTokens>(*outcome)
                                                               ? QStringLiteral("completed")
                                                               : std::get<OAuthError>(*outcome).message());
    co_return take(std::move(*outcome));
}

QCoro::Task<OAuthTokens> refreshOAuthTokens(OAuthProvider provider, QString refreshToken)
{
    TokenAnswer tokenAnswer;
    TokenReading<QOAuthOobReplyHandler> handler(&tokenAnswer);
    QOAuth2AuthorizationCodeFlow flow;
    configure(flow, provider);
    flow.setRefreshToken(refreshToken);
    flow.setModifyParametersFunction([scope = provider.scope](QAbstractOAuth::Stage stage,
                                                              QMultiMap<QString, QVariant> *parameters) {
        // Some providers want the scopes again with every refresh.
        if (stage == QAbstractOAuth::Stage::RefreshingAccessToken && !parameters->contains(QStringLiteral("scope")))
            parameters->insert(QStringLiteral("scope"), scope);
    });
    flow.setReplyHandler(&handler);
    auto network = std::make_unique<QNetworkAccessManager>();
    network->setTransferTimeout(kTokenRequestTimeoutMs);
    flow.setNetworkAccessManager(network.get());
    flow.refreshAccessToken();
    if (!tokenAnswer.answer)
        co_await signalOnce(&tokenAnswer, &TokenAnswer::answered);
    network.reset();
    OAuthTokens tokens = take(std::move(*tokenAnswer.answer));
    if (tokens.refreshToken.isEmpty())
        tokens.refreshToken = refreshToken;
    co_return tokens;
}

} // namespace korvane

#include "oauth_sign_in.moc"
