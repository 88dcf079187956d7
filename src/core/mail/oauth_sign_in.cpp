/*
 * Signs in with OAuth2 through the browser and later renews the tokens, both as coroutines. A
 * sign-in listens on a loopback port, sends the browser to the provider, takes the redirect that
 * comes back and lets Qt's flow trade its code for tokens. The token endpoint's reply is parsed
 * here and lands in a TokenAnswer. Reply, declined sign-in, timeout and cancellation compete for
 * one outcome, and the first one counts. Errors travel as values through the signal handlers and
 * are thrown only in the coroutine. The handlers refer to the coroutine's locals, so the order of
 * declarations matters.
 */
#include "oauth_sign_in.h"

#include "async/signal_once.h"
#include "oauth_pkce.h"
#include "platform/logging.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthOobReplyHandler>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <variant>

namespace korvane {

namespace {
using Answer = std::variant<OAuthTokens, OAuthError>;
// Bounds the time without any bytes moving, not the length of the whole request.
constexpr int kTokenRequestTimeoutMs = 30000;
// One day in seconds, the most that a server's Retry-After can ask for.
constexpr qint64 kLongestRetryAfter = 24 * 3600;

// Only these say that the grant itself is no good; signing in again is the
// way out. Anything else (a busy or failing provider, a proxy's error page)
// leaves the stored grant as it is.
bool isRefusal(const QString &error)
{
    return error == u"invalid_grant" || error == u"invalid_client" || error == u"unauthorized_client";
}

// Sorts a finished reply by HTTP status first and JSON content second. A body that is no JSON
// gives an empty object whose fields read as empty, so a proxy's HTML page ends as an ordinary
// Network error.
Answer readTokenReply(QNetworkReply *reply)
{
    // Not set when no HTTP response arrived, for example after a failed name lookup.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    if (!status.isValid())
        return OAuthError(OAuthError::Kind::Network,
                          QStringLiteral("The sign-in server could not be reached: %1").arg(reply->errorString()));
    const QJsonObject json = QJsonDocument::fromJson(body).object();
    if (status.toInt() != 200) {
        const QString error = json.value(QLatin1String("error")).toString();
        QString why = json.value(QLatin1String("error_description")).toString();
        if (why.isEmpty())
            why = error;
        // The text falls back from description to error code to status: a 503 with an HTML body is
        // explained as "HTTP 503".
        if (why.isEmpty())
            why = QStringLiteral("HTTP %1").arg(status.toInt());
        if (isRefusal(error))
            return OAuthError(OAuthError::Kind::Refused, QStringLiteral("The sign-in server refused: %1").arg(why), why);
        // Carries the wait the server asked for, or 0 when it named none.
        return OAuthError(OAuthError::Kind::Network,
                          QStringLiteral("The sign-in server cannot answer right now (HTTP %1: %2)").arg(status.toInt()).arg(why),
                          why, retryAfterSeconds(reply->rawHeader("Retry-After"), QDateTime::currentDateTimeUtc()));
    }
    // Fields missing from the answer read as empty or zero, and only the access token is required.
    // A lifetime of 3600 or "3600" gives 3600; a missing or negative one gives 0.
    OAuthTokens tokens;
    tokens.accessToken = json.value(QLatin1String("access_token")).toString();
    tokens.refreshToken = json.value(QLatin1String("refresh_token")).toString();
    const QString type = json.value(QLatin1String("token_type")).toString();
    // A missing token_type is accepted. compare() returns 0 for equal texts, so any other result
    // means a type that is not bearer.
    if (tokens.accessToken.isEmpty() || (!type.isEmpty() && type.compare(QLatin1String("bearer"), Qt::CaseInsensitive)))
        return OAuthError(OAuthError::Kind::Network,
                          QStringLiteral("The sign-in server answered without a usable access token"));
    // Some providers send the lifetime as a string.
    tokens.expiresInSeconds = std::max<qint64>(0, json.value(QLatin1String("expires_in")).toVariant().toLongLong());
    tokens.account = accountOfIdToken(json.value(QLatin1String("id_token")).toString().toLatin1());
    return tokens;
}

// The loopback end of the redirect. Only the answer that carries this run's
// state is taken; anything else that reaches the port (a web page probing
// local ports, a browser's icon request) is turned away and the wait goes on.
class RedirectListener : public QOAuthOobReplyHandler {
public:
    // Port 0 lets the system choose a free port, which is then read back for the redirect address.
    // When listening fails, isListening() makes run() stop before a browser is opened.
    RedirectListener(QString state, QString pageText) : m_state(std::move(state)), m_pageText(std::move(pageText))
    {
        // RFC 8252: the loopback address itself, not "localhost", and not every interface.
        m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        // The token request names the redirect again, after the listener has closed.
        m_redirect = QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
        // The callbacks are tied to the server and to its sockets, so they end with this listener.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            }
        });
    }

    bool isListening() const { return m_server.isListening(); }
    void close() { m_server.close(); }
    QString callback() const override { return m_redirect; }

private:
    // The most that is kept of a request whose headers have not ended yet.
    static constexpr qsizetype kLongestRequest = 16 * 1024;

    // Content-Length counts bytes, so the page has to come in already encoded.
    // disconnectFromHost() closes only after the written bytes have gone out.
    static void answer(QTcpSocket *socket, const char *status, const QByteArray &page)
    {
        socket->write(QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                      + QByteArray::number(page.size())
                      + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + page);
        socket->disconnectFromHost();
    }

    // Collects a request over as many readyRead signals as it takes, keeping the pieces in a
    // property of the socket until the blank line that ends the headers. Then method, path and
    // state are checked in turn; a failed check answers this socket and leaves the listener open
    // for the real redirect.
    void read(QTcpSocket *socket)
    {
        // Whatever follows a complete request is read and dropped, so one connection yields at
        // most one callback.
        if (socket->property("answered").toBool()) {
            socket->readAll();
            return;
        }
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        if (request.indexOf("\r\n\r\n") < 0 && request.indexOf("\n\n") < 0) {
            if (request.size() > kLongestRequest)
                return answer(socket, "431 Request Header Fields Too Large", {});
            socket->setProperty("request", request);
            return;
        }
        socket->setProperty("request", QVariant());
        socket->setProperty("answered", true);
        // "GET /?code=abc&state=xyz HTTP/1.1" gives exactly three pieces; trimmed() removes the
        // carriage return before the line feed.
        const QList<QByteArray> line = request.left(request.indexOf('\n')).trimmed().split(' ');
        if (line.size() != 3 || line[0] != "GET")
            return answer(socket, "405 Method Not Allowed", {});
        const QUrl target(QString::fromLatin1(line[1]));
        if (target.path() != u"/")
            return answer(socket, "404 Not Found", {});
        QVariantMap values;
        const QUrlQuery query(target.query());
        // A name that occurs twice keeps its last value.
        for (const auto &[name, value] : query.queryItems())
            values.insert(name, value);
        // The empty test matters once m_state has been cleared: a request on a connection opened
        // earlier could otherwise match with no state at all and deliver a second callback.
        if (m_state.isEmpty() || QUrl::fromPercentEncoding(values.value(QStringLiteral("state")).toByteArray()) != m_state) {
            qCInfo(lcMail) << "A request without this sign-in's state reached its listener and was turned away";
            return answer(socket, "400 Bad Request", "<!DOCTYPE html><meta charset=\"utf-8\"><title>400</title>");
        }
        answer(socket, "200 OK",
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Korvane</title></head><body><p>"
                   + m_pageText.toUtf8() + "</p></body></html>");
        // Once is enough: a second copy of the redirect finds nobody listening.
        m_state.clear();
        // Ends only the listening; the socket just answered stays open until its page is sent.
        close();
        Q_EMIT callbackReceived(values);
    }

    QTcpServer m_server;
    QString m_redirect;
    // Empty once the redirect has been taken.
    QString m_state;
    QString m_pageText;
};

// Where the token endpoint's answer ends up; those who wait for it wait for answered().
class TokenAnswer : public QObject {
    Q_OBJECT

public:
    // Keeps the first answer and drops later ones, which settles a race between the reply and a
    // timer. The value is stored before the signal so that receivers can read it.
    void take(Answer received)
    {
        if (answer)
            return;
        answer = std::move(received);
        Q_EMIT answered();
    }
    // To be looked at before waiting, since answered() is emitted only once and may already have
    // gone out.
    std::optional<Answer> answer;

Q_SIGNALS:
    void answered();
};

// The token endpoint's answer is read here, not by Qt: Qt 6.4 drops an
// error answer without a word, which would leave the sign-in waiting.
template<typename Handler>
class TokenReading : public Handler {
public:
    // Passes the remaining arguments on to the handler it extends, so the same reading serves the
    // redirect listener and the plain handler of a refresh.
    template<typename... Args>
    explicit TokenReading(TokenAnswer *sink, Args &&...args) : Handler(std::forward<Args>(args)...), m_sink(sink)
    {
    }
    // Does not call the base version, so the flow itself never receives the tokens; they are found
    // only in the sink.
    void networkReplyFinished(QNetworkReply *reply) override { m_sink->take(readTokenReply(reply)); }

private:
    // Not owned; must outlive this handler.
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

// Called from the coroutines, so the error reaches whoever awaits them. Thrown inside a slot it
// would pass through Qt's signal delivery, which does not support exceptions.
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
    // Reaches a run() that is already waiting; the flag above serves one that has not connected to
    // this signal yet.
    Q_EMIT cancelRequested();
}

// Prepares the listener, the flow and every way the wait can end before it opens the browser, then
// suspends until settled(). The hint is the address the user means to sign in with; it is offered
// to the provider and compared with the account that comes back.
QCoro::Task<OAuthTokens> OAuthSignIn::run(QString loginHint)
{
    // Keeps this object alive across the suspensions even if the caller drops its pointer. It must
    // be owned by a shared_ptr, or this call throws.
    const auto self = shared_from_this();
    if (m_running)
        throw Error(QStringLiteral("A sign-in is already running"));
    m_running = true;

    // Declared before the objects whose callbacks write to it, so it is destroyed after them.
    std::optional<Answer> outcome;
    const QString state = QString::fromLatin1(randomUrlSafe(32));
    TokenAnswer tokenAnswer;
    TokenReading<RedirectListener> handler(&tokenAnswer, state, m_pageText);
    if (!handler.isListening())
        throw OAuthError(OAuthError::Kind::Network,
                         QStringLiteral("Could not wait for the browser: no port on 127.0.0.1 could be opened"));
    QOAuth2AuthorizationCodeFlow flow;
    configure(flow, m_provider);
    // Has to be the value the listener was given, or the listener turns the real redirect away.
    flow.setState(state);
    // The challenge goes through the browser now and the verifier only with the token request, so
    // the code alone does not earn a token.
    const PkcePair pkce = makePkcePair();
    const OAuthProvider provider = m_provider;
    // Called by Qt for each stage with the parameters about to be sent. The map can hold a name
    // several times; replace() keeps a parameter Qt has already set from being sent twice.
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

    // The one way to end the wait. The first result is kept, so a timeout that fires after the
    // tokens have arrived changes nothing. The outcome is stored before settled() is emitted,
    // because the coroutine reads it on waking.
    const auto settle = [this, &outcome, &handler](Answer answer) {
        if (outcome)
            return;
        outcome.emplace(std::move(answer));
        handler.close();
        Q_EMIT settled();
    };
    // The handler is the context of this and the following connections. Their lambdas refer to
    // locals, and the handler's destruction cuts them off while outcome and tokenAnswer still
    // exist.
    connect(&tokenAnswer, &TokenAnswer::answered, &handler, [&] { settle(*tokenAnswer.answer); });
    // The listener passes on only the redirect with our state; Qt 6.4
    // reports a refusal on it only as a signal, which ends the wait here.
    connect(&handler, &QAbstractOAuthReplyHandler::callbackReceived, &handler, [&](const QVariantMap &values) {
        // With a code present nothing is settled here: the flow receives the same signal and sends
        // the token request, whose reply settles the outcome. An error without a description is
        // explained by its code, such as "access_denied".
        if (values.contains(QStringLiteral("error"))) {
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
    // The time covers the browser visit and the token request together. Should it run out later,
    // during the account check, settle() ignores it.
    connect(&timeout, &QTimer::timeout, &handler, [&] {
        settle(OAuthError(OAuthError::Kind::TimedOut, QStringLiteral("The browser did not return from the sign-in")));
    });
    // Connected before grant(), which makes the flow emit the address to open.
    connect(&flow, &QAbstractOAuth::authorizeWithBrowser, &handler, [this](const QUrl &url) { m_openBrowser(url); });

    timeout.start(m_timeout);
    qCInfo(lcMail).noquote() << QStringLiteral("Signing in with %1 in the browser").arg(m_provider.label);
    if (m_cancelled)
        settle(OAuthError(OAuthError::Kind::Cancelled, QStringLiteral("The sign-in was cancelled")));
    else
        flow.grant();
    // The cancelled branch, or something that happened inside grant(), may have settled already.
    // settled() is not emitted again, so waiting for it then would never end.
    if (!outcome)
        co_await signalOnce(this, &OAuthSignIn::settled);
    // Drops a request left open by a cancellation or timeout; an answer that this might still
    // bring finds the outcome set.
    network.reset();
    // Read before the outcome is moved from below. The log gets the error's message but not the
    // tokens.
    qCInfo(lcMail).noquote() << QStringLiteral("Sign-in with %1 %2")
                                    .arg(m_provider.label, std::holds_alternative<OAuthTokens>(*outcome)
                                                               ? QStringLiteral("completed")
                                                               : std::get<OAuthError>(*outcome).message());
    OAuthTokens tokens = take(std::move(*outcome));
    // Compared only when both names are known: without a hint, or without an account in the ID
    // token, the tokens are taken as they are. Letter case does not count.
    if (!tokens.account.isEmpty() && !loginHint.isEmpty()
        && tokens.account.compare(loginHint.trimmed(), Qt::CaseInsensitive) != 0) {
        // An alias, or a work account whose sign-in name is not its address,
        // is still the right one when the address can log in with the token.
        bool serves = false;
        // Without a check function, a differing name is treated as the wrong account.
        if (m_accountCheck) {
            auto check = m_accountCheck(loginHint.trimmed(), tokens.accessToken);
            serves = co_await check;
        }
        if (!serves) {
            qCWarning(lcMail).noquote() << QStringLiteral("The browser signed in %1, not %2").arg(tokens.account, loginHint);
            throw OAuthError(OAuthError::Kind::WrongAccount,
                             QStringLiteral("The browser signed in %1, not %2").arg(tokens.account, loginHint),
                             tokens.account);
        }
    }
    co_return tokens;
}

// Trades a refresh token for new tokens, reading the reply as a sign-in does. The parameters are
// taken by value so that they live in the coroutine's frame while it is suspended.
QCoro::Task<OAuthTokens> refreshOAuthTokens(OAuthProvider provider, QString refreshToken,
                                            std::chrono::milliseconds timeout)
{
    TokenAnswer tokenAnswer;
    // Qt sends no request at all in some states (no refresh token, one
    // already under way) and says nothing; the wait ends here all the same.
    QTimer noAnswer;
    noAnswer.setSingleShot(true);
    // Started before the request, so it also covers one that is never sent. If the reply comes
    // first, take() drops this error.
    QObject::connect(&noAnswer, &QTimer::timeout, &tokenAnswer, [&tokenAnswer] {
        tokenAnswer.take(OAuthError(OAuthError::Kind::Network, QStringLiteral("The sign-in server did not answer")));
    });
    noAnswer.start(timeout);
    // A refresh involves no redirect, so no port is opened.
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
    // An answer already stored means answered() has gone out, and waiting for it would not return.
    if (!tokenAnswer.answer)
        co_await signalOnce(&tokenAnswer, &TokenAnswer::answered);
    network.reset();
    OAuthTokens tokens = take(std::move(*tokenAnswer.answer));
    // A provider may leave the refresh token out when the old one stays valid. The old one is put
    // back so that the caller does not replace its grant with an empty text.
    if (tokens.refreshToken.isEmpty())
        tokens.refreshToken = refreshToken;
    co_return tokens;
}

// Reads the claims from the middle one of the token's three dot-separated parts. A token of any
// other shape gives an empty name, and run() then skips its comparison of accounts.
QString accountOfIdToken(const QByteArray &idToken)
{
    const QList<QByteArray> parts = idToken.split('.');
    if (parts.size() != 3)
        return {};
    // Without the abort flag, Qt would skip invalid characters and return whatever the rest
    // decodes to.
    const auto payload = QByteArray::fromBase64Encoding(parts[1], QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!payload)
        return {};
    const QJsonObject claims = QJsonDocument::fromJson(*payload).object();
    QString account = claims.value(QLatin1String("email")).toString().trimmed();
    if (account.isEmpty())
        account = claims.value(QLatin1String("preferred_username")).toString().trimmed();
    return account.contains(u'@') ? account : QString();
}

// Accepts both forms of Retry-After, a number of seconds or an HTTP date, and limits the result to
// between 0 and one day. Empty or unreadable values give 0. The current time is passed in, so the
// result depends on the arguments alone.
qint64 retryAfterSeconds(const QByteArray &value, const QDateTime &now)
{
    const QByteArray text = value.trimmed();
    if (text.isEmpty())
        return 0;
    bool number = false;
    const qint64 seconds = text.toLongLong(&number);
    // "120" gives 120, "-5" gives 0 and "999999" gives 86400.
    if (number)
        return std::clamp<qint64>(seconds, 0, kLongestRetryAfter);
    QDateTime at = QDateTime::fromString(QString::fromLatin1(text), Qt::RFC2822Date);
    if (!at.isValid()) {
        // Cuts off the four characters " GMT", which the format does not cover. The C locale reads
        // the English day and month names whatever language the system uses.
        at = QLocale::c().toDateTime(QString::fromLatin1(text).chopped(text.endsWith("GMT") ? 4 : 0),
                                      QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
        // Text parsed without a zone counts as local time. This keeps the clock reading and
        // declares it to be UTC.
        at.setTimeSpec(Qt::UTC);
    }
    // A date 90 seconds after now gives 90, one already past gives 0.
    return at.isValid() ? std::clamp<qint64>(now.secsTo(at), 0, kLongestRetryAfter) : 0;
}

} // namespace korvane

#include "oauth_sign_in.moc"
