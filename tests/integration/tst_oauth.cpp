/*
 * Runs OAuth sign-in, token renewal and mail login end to end against a local test provider, a
 * Dovecot server and a credential store. A sign-in trades the provider's redirect for tokens, the
 * tokens go into the store, and the token service hands them out or renews them for the sync run.
 * All tests share one provider, one server and one store, so they compare counters with values
 * taken beforehand, undo provider settings through scope guards and delete the credentials they
 * saved. The states and tokens seen along the way are collected, and the last step searches the
 * log and the preferences for them.
 */
#include "common/dovecot_server.h"
#include "common/oauth_test_provider.h"
#include "async/start_task.h"
#include "common/test_support.h"
#include "mail/mail_service.h"
#include "mail/oauth_pkce.h"
#include "mail/oauth_sign_in.h"
#include "mail/oauth_tokens.h"
#include "mail/sync_service.h"
#include "platform/logging.h"
#include "storage/attachment_storage.h"
#include "storage/secure_storage.h"

#include <QCoroTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace korvane;
using namespace korvane::test;

namespace {
const QString kUser = QStringLiteral("alice@outlook.com");
constexpr qint64 kOld = 1262304000; // 2010-01-01
// Lies after every seeded message: the last is stamped kOld + 2000 = 1262306000, well below
// 1500000000, so a fetch before this date must find them all.
const QDateTime kBefore = QDateTime::fromSecsSinceEpoch(1500000000, Qt::UTC);
// With the batch size of 500 used in runOutlivesItsToken this makes four batches, so there is work
// left after the token runs out during the first.
constexpr int kRunMessages = 2000;

// The number makes sender, subject, Message-ID and body differ from message to message, while the
// Date header is the same in all. Header lines end in CRLF and an empty line separates them from
// the body, as the mail format demands.
QByteArray plain(int n)
{
    return "Date: Mon, 4 Jan 2010 10:00:00 +0000\r\nFrom: sender" + QByteArray::number(n) + "@example.org\r\nSubject: Message " + QByteArray::number(n)
           + "\r\nMessage-ID: <m" + QByteArray::number(n) + "@example.org>\r\n\r\nBody " + QByteArray::number(n) + "\r\n";
}

// A sign-in that a test drives: errors come back as the error's kind.
std::variant<OAuthTokens, OAuthError::Kind> signIn(const std::shared_ptr<OAuthSignIn> &flow, int timeoutMs = 20000)
{
    // Only OAuthError becomes a value; any other exception passes through. Tests that need the
    // tokens call std::get on the result, which throws std::bad_variant_access if the sign-in
    // failed, so they cannot go on with empty tokens.
    try {
        return awaitTask(flow->run(kUser), timeoutMs);
    } catch (const OAuthError &e) {
        return e.kind();
    }
}
// Its arguments live in its frame (a lambda's captures would not).
QCoro::Task<void> tokenInto(std::shared_ptr<OAuthTokenService> tokens, Account account, std::optional<QString> *out,
                            int *done)
{
    *out = co_await tokens->accessToken(account);
    // Reached only when a token request ended without an exception, so a failed caller never
    // counts as done. The caller's out and done must outlive the task, as only the pointers are
    // kept in the frame.
    ++*done;
}

// A provider that takes its time to answer a renewal.
QCoro::Task<OAuthTokens> slowRefresh(OAuthProvider provider, QString refreshToken)
{
    // Longer than the 200 ms that removalDuringARenewalLeavesNoTokens waits before it removes the
    // account, so the removal falls into the middle of the renewal.
    co_await QCoro::sleepFor(std::chrono::milliseconds(800));
    co_return co_await refreshOAuthTokens(std::move(provider), std::move(refreshToken));
}

// What removing an account does with its credentials.
QCoro::Task<void> removeCredentials(std::shared_ptr<OAuthTokenService> tokens,
                                    std::shared_ptr<SecureStorageService> secrets, qint64 accountId)
{
    // The token service is told before the store is emptied. The other way round, a renewal still
    // under way could write its new tokens after the delete and leave them behind.
    co_await tokens->forget(accountId);
    co_await secrets->deleteCredentials(accountId);
}

// Wraps a fixed answer in a task, so that an account check can be a plain lambda. The value is a
// parameter and therefore lives in the coroutine's frame.
QCoro::Task<bool> answer(bool value)
{
    co_return value;
}

// The status of a request to the loopback listener, as a browser gets it.
int statusOf(QNetworkAccessManager &network, const QUrl &url, const QByteArray &method = "GET")
{
    QNetworkRequest request(url);
    // Anything other than "GET" goes out as a POST with a small form body.
    QNetworkReply *reply = method == "GET" ? network.get(request) : network.post(request, QByteArray("code=x"));
    waitUntil([reply] { return reply->isFinished(); });
    // A reply without an HTTP status, such as a refused connection, gives 0 here, because an
    // invalid QVariant converts to 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}
} // namespace

// Chooses what OAuthSignIn asks when the provider names another account: no check installed, a
// stub that says yes, or a real login at the Dovecot server.
enum class AccountCheck { None, Yes, Dovecot };
// QTest::addColumn and QFETCH carry values in a QVariant, so each enum used as a test column must
// be known to the meta-type system. The macro has to stand at global scope, ahead of its first
// use.
Q_DECLARE_METATYPE(AccountCheck)

Q_DECLARE_METATYPE(OAuthTestProvider::Consent)
Q_DECLARE_METATYPE(OAuthError::Kind)

class TestOAuth : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // One provider serves the whole run, so its request lists and counters grow from test to test.
    // Compare them with a value taken at the start of a test, never with an absolute number.
    OAuthTestProvider m_provider;
    DovecotServer m_server;
    std::shared_ptr<PreferenceStore> m_prefs;
    // Shared by all tests, which keep apart by using different account ids and by deleting their
    // credentials at the end. Give a new test an id of its own.
    std::shared_ptr<SecureStorageService> m_secrets;
    QString m_log;
    // The state values of the sign-ins, added by the browser callbacks. cleanupTestCase treats
    // them like tokens, so a new test with its own callback should add its state here too.
    QSet<QString> m_states;

    OAuthProvider provider(const QString &secret = {}) const { return m_provider.asMicrosoft(secret); }

    // The browser: opens the page and follows the provider's redirect.
    std::shared_ptr<OAuthSignIn> flow(const QString &secret = {})
    {
        // The state is noted before the redirect is followed, so it is on record even when the
        // sign-in then fails. The callback holds this, so a flow must not outlive the test object.
        return std::make_shared<OAuthSignIn>(provider(secret), [this](const QUrl &url) {
            m_states.insert(QUrlQuery(url).queryItemValue(QStringLiteral("state")));
            OAuthTestProvider::followInBrowser(url);
        });
    }

    std::shared_ptr<OAuthTokenService> tokenService()
    {
        // Each call builds a new service over the same store, so a clock or refresher set by one
        // test does not reach the next, while stored credentials are seen by every service.
        return std::make_shared<OAuthTokenService>(m_secrets, OAuthProviders({provider()}));
    }

    Account account(qint64 id) const
    {
        // The id decides which stored credentials are used. Tests that only try a login pass 0,
        // since they hand over the token themselves and read nothing from the store.
        Account a;
        a.id = id;
        a.email = kUser;
        a.displayName = QStringLiteral("Alice");
        a.imapServer = QStringLiteral("127.0.0.1");
        a.imapPort = m_server.ports().imaps;
        a.useSsl = true;
        a.authType = AuthType::oauth2;
        return a;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Everything any part logs, Qt's own sign-in code included, goes to
        // the file; at the end no secret may be found in it.
        m_log = m_dir.filePath(QStringLiteral("korvane.log"));
        // Comes first, so that what the steps below log is already in the file that
        // cleanupTestCase searches.
        QVERIFY(installLogFile(m_log));
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=true"));
        m_prefs = loadPreferences(m_dir.filePath(QStringLiteral("prefs.ini")));
        m_secrets = std::make_shared<SecureStorageService>(m_prefs, std::make_shared<KeychainCredentialStore>("Korvane test"));

        m_server.addUser(kUser, QStringLiteral("not-used"));
        for (int i = 1; i <= kRunMessages; ++i)
            m_server.addMessage(kUser, QStringLiteral("INBOX"), plain(i), kOld + i);
        // The server gets the provider's port before it starts, because it asks the provider about
        // the tokens that clients log in with.
        m_server.enableOAuth(m_provider.port());
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        QLoggingCategory::setFilterRules({});
        const QByteArray log = readAll(m_log);
        // Proves that the log was really written. With an empty or missing file the searches below
        // would find nothing and pass without having tested anything. It also means that at least
        // one sign-in must have completed in this run.
        QVERIFY(log.contains("Sign-in with Microsoft completed"));
        QSet<QString> secrets = m_provider.secretsSeen() + m_states;
        QVERIFY(!secrets.isEmpty());
        const QByteArray prefs = readAll(m_dir.filePath(QStringLiteral("prefs.ini")));
        for (const QString &secret : std::as_const(secrets)) {
            // An empty string is found at position 0 of any text, so it would count as a leak.
            if (secret.isEmpty())
                continue;
            // At an XOAUTH2 login the token travels inside a Base64 string made of the user, the
            // token and control characters with the value 1. A logged IMAP command would hide the
            // token from a plain search, so this encoded form is built and looked for as well.
            const QByteArray xoauth = ("user=" + kUser + QChar(1) + "auth=Bearer " + secret + QChar(1) + QChar(1)).toUtf8().toBase64();
            // indexOf gives -1 for no hit, so the larger of the two is negative only if neither
            // form occurs. A plain hit at 500 and no encoded one gives 500, and the check fails.
            const qsizetype at = std::max(log.indexOf(secret.toUtf8()), log.indexOf(xoauth));
            // On failure the message shows up to 300 bytes from the line break before the hit. For
            // a hit in the first line lastIndexOf gives -1, which is raised to 0, the start of the
            // file.
            QVERIFY2(at < 0, log.mid(std::max<qsizetype>(0, log.lastIndexOf('\n', at)), 300).constData());
            QVERIFY2(!prefs.contains(secret.toUtf8()), qPrintable(secret));
        }
    }

    void signInTradesTheCodeForTokens_data()
    {
        QTest::addColumn<QString>("clientSecret");
        QTest::addRow("public client") << QString();
        QTest::addRow("installed app with a secret") << QStringLiteral("not-so-secret");
    }

    void signInTradesTheCodeForTokens()
    {
        QFETCH(QString, clientSecret);
        // The provider's list still holds the requests of earlier tests and of the previous data
        // row.
        const int requestsBefore = int(m_provider.tokenRequests().size());
        QByteArray pageType, page;
        const auto signInFlow = std::make_shared<OAuthSignIn>(provider(clientSecret), [&](const QUrl &url) {
            m_states.insert(QUrlQuery(url).queryItemValue(QStringLiteral("state")));
            // Keeps the page the browser ends on. It may arrive after the sign-in has returned its
            // tokens, which is why the test waits for it further down instead of reading it at
            // once.
            OAuthTestProvider::followInBrowser(url, [&](const QByteArray &type, const QByteArray &body) {
                pageType = type;
                page = body;
            });
        });
        // The text mixes Latin, a dash and Japanese, so it survives only if the page is sent as
        // UTF-8 and says so, in the header or in the page itself.
        signInFlow->setBrowserPageText(QStringLiteral("Angemeldet – サインイン完了"));
        const auto result = signIn(signInFlow);
        QVERIFY(std::holds_alternative<OAuthTokens>(result));
        const OAuthTokens tokens = std::get<OAuthTokens>(result);
        QCOMPARE(tokens.accessToken, m_provider.currentAccessToken());
        QVERIFY(tokens.refreshToken.startsWith(QLatin1String("rt-")));
        QCOMPARE(tokens.expiresInSeconds, 3600);

        // The tab the user returns from says so, in any script.
        QVERIFY(waitUntil([&] { return !page.isEmpty(); }));
        QVERIFY2(page.contains(QStringLiteral("Angemeldet – サインイン完了").toUtf8()), page.constData());
        QVERIFY2(pageType.toLower().contains("utf-8") || page.toLower().contains("charset=utf-8"), pageType.constData());

        const QUrlQuery authorization = m_provider.lastAuthorization();
        QCOMPARE(authorization.queryItemValue("response_type"), QStringLiteral("code"));
        QCOMPARE(authorization.queryItemValue("client_id"), QStringLiteral("korvane-test-client"));
        QCOMPARE(authorization.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
        // Decoded in full, because the default form may leave escapes in place and the address and
        // the scope contain characters that are escaped in a query.
        QCOMPARE(authorization.queryItemValue("login_hint", QUrl::FullyDecoded), kUser);
        QCOMPARE(authorization.queryItemValue("scope", QUrl::FullyDecoded), QStringLiteral("imap offline_access"));
        QVERIFY(authorization.queryItemValue("state").size() >= 43);
        // The redirect comes to the loopback address, not to every interface.
        const QUrl redirect(authorization.queryItemValue("redirect_uri", QUrl::FullyDecoded));
        QCOMPARE(redirect.scheme(), QStringLiteral("http"));
        QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
        // QUrl::port() gives -1 when the URL names no port, so this also demands that the redirect
        // states one.
        QVERIFY(redirect.port() > 0);

        QCOMPARE(m_provider.tokenRequests().size(), requestsBefore + 1);
        const QUrlQuery exchange = m_provider.tokenRequests().constLast();
        const QString verifier = exchange.queryItemValue("code_verifier", QUrl::FullyDecoded);
        // The PKCE link between the two steps: hashing the verifier sent with the code must give
        // the challenge that was sent with the authorization. If the flow made a new verifier in
        // between, this would differ.
        QCOMPARE(QString::fromLatin1(pkceChallenge(verifier.toLatin1())), authorization.queryItemValue("code_challenge", QUrl::FullyDecoded));
        // For the public client both sides are empty, since queryItemValue gives an empty string
        // for a missing item.
        QCOMPARE(exchange.queryItemValue("client_secret", QUrl::FullyDecoded), clientSecret);

        // The listener took its one redirect and is gone.
        QTcpSocket probe;
        // Nothing listens on the port any more, so the connection is refused, or at the latest
        // given up after one second.
        probe.connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
        QVERIFY(!probe.waitForConnected(1000));
    }

    void signInFailsAndSaysWhy_data()
    {
        QTest::addColumn<OAuthTestProvider::Consent>("consent");
        QTest::addColumn<bool>("wrongVerifier");
        // A value of -1 means that nobody cancels. It also selects the timeout that the test sets.
        QTest::addColumn<int>("cancelAfterMs");
        QTest::addColumn<OAuthError::Kind>("expected");
        using C = OAuthTestProvider::Consent;
        using K = OAuthError::Kind;
        QTest::addRow("consent denied") << C::Deny << false << -1 << K::Denied;
        // Turned away: the run waits on for its own redirect, which never comes.
        QTest::addRow("redirect with a foreign state") << C::WrongState << false << -1 << K::TimedOut;
        // Here the redirect arrives in order and the failure comes one step later, when the code
        // is traded for tokens. Hence the kind is Refused and not TimedOut.
        QTest::addRow("verifier does not match the challenge") << C::Approve << true << -1 << K::Refused;
        QTest::addRow("browser tab closed") << C::NoRedirect << false << -1 << K::TimedOut;
        QTest::addRow("cancelled while waiting") << C::NoRedirect << false << 200 << K::Cancelled;
    }

    void signInFailsAndSaysWhy()
    {
        QFETCH(OAuthTestProvider::Consent, consent);
        QFETCH(bool, wrongVerifier);
        QFETCH(int, cancelAfterMs);
        QFETCH(OAuthError::Kind, expected);
        m_provider.setConsent(consent);
        m_provider.setCorruptVerifier(wrongVerifier);
        // A failing QVERIFY or QCOMPARE returns from the function at once, so the provider is put
        // back by a guard. Otherwise one failed row would make every later sign-in fail too.
        const auto guard = qScopeGuard([this] {
            m_provider.setConsent(OAuthTestProvider::Consent::Approve);
            m_provider.setCorruptVerifier(false);
        });
        const auto signInFlow = flow();
        // Rows that should time out do so after 1.5 s, well inside the 20 s that signIn allows.
        // The cancelled row gets 60 s, so its error at 200 ms can only come from cancel() and not
        // from the timeout.
        signInFlow->setTimeout(std::chrono::milliseconds(cancelAfterMs < 0 ? 1500 : 60000));
        // The closure holds the flow as well, so it is still alive when the timer fires.
        if (cancelAfterMs >= 0)
            QTimer::singleShot(cancelAfterMs, signInFlow.get(), [signInFlow] { signInFlow->cancel(); });
        const auto result = signIn(signInFlow);
        QVERIFY(std::holds_alternative<OAuthError::Kind>(result));
        QCOMPARE(std::get<OAuthError::Kind>(result), expected);
    }

    // Renews once with the refresh token from a sign-in and then tries the same token again. The
    // provider issues a new refresh token with each renewal and takes the old one only once, so
    // code that renews must store the new one.
    void refreshRotatesAndASpentTokenIsRefused()
    {
        const auto first = std::get<OAuthTokens>(signIn(flow()));
        const OAuthTokens renewed = awaitTask(refreshOAuthTokens(provider(), first.refreshToken));
        QCOMPARE(renewed.accessToken, m_provider.currentAccessToken());
        QVERIFY(renewed.accessToken != first.accessToken);
        QVERIFY(renewed.refreshToken != first.refreshToken);
        QCOMPARE(m_provider.tokenRequests().constLast().queryItemValue("scope", QUrl::FullyDecoded),
                 QStringLiteral("imap offline_access"));
        try {
            awaitTask(refreshOAuthTokens(provider(), first.refreshToken));
            QFAIL("a spent refresh token was accepted");
        } catch (const OAuthError &e) {
            QCOMPARE(e.kind(), OAuthError::Kind::Refused);
            // The text is checked and not only the kind, because it is what tells the user why a
            // new sign-in is needed.
            QVERIFY(e.message().contains(QLatin1String("expired or was revoked")));
        }
    }

    void accessTokenIsRenewedWhenDue_data()
    {
        QTest::addColumn<qint64>("lifetimeLeft"); // seconds; 0 = unknown
        QTest::addColumn<qint64>("margin");       // what the caller needs; at least five minutes
        QTest::addColumn<bool>("renewed");
        QTest::addRow("an hour left") << qint64(3600) << qint64(0) << false;
        // A margin of 0 is raised to five minutes: 360 s left is more than 300, so the token
        // stays, while the 240 s of the next row are less and it is renewed.
        QTest::addRow("six minutes left") << qint64(360) << qint64(0) << false;
        QTest::addRow("four minutes left") << qint64(240) << qint64(0) << true;
        QTest::addRow("expired") << qint64(-60) << qint64(0) << true;
        QTest::addRow("lifetime unknown") << qint64(0) << qint64(0) << true;
        // The larger of the caller's margin and five minutes counts. Here 1200 s left is less than
        // 1800, so the token is renewed; in the next row the margin of 60 is raised to 300, and
        // 1200 is enough.
        QTest::addRow("twenty minutes left, a batch of half an hour ahead") << qint64(1200) << qint64(1800) << true;
        QTest::addRow("twenty minutes left, a short batch ahead") << qint64(1200) << qint64(60) << false;
    }

    void accessTokenIsRenewedWhenDue()
    {
        QFETCH(qint64, lifetimeLeft);
        QFETCH(qint64, margin);
        QFETCH(bool, renewed);
        const auto tokens = tokenService();
        const OAuthTokens signedIn = std::get<OAuthTokens>(signIn(flow()));
        // A null QDateTime stands for an unknown lifetime, which must lead to a renewal.
        const QDateTime expiry = lifetimeLeft ? QDateTime::currentDateTimeUtc().addSecs(lifetimeLeft) : QDateTime();
        // Written straight into the store and not through the token service, so that the test can
        // choose the expiry freely.
        awaitTask(m_secrets->saveOAuthTokens(31, signedIn.accessToken, signedIn.refreshToken, expiry));
        const int refreshes = m_provider.refreshCount();
        // renewIfDue gives a token only when it renewed one. If it gives none, accessToken must
        // then return the stored token, and the unchanged refresh count shows that neither call
        // went to the provider.
        std::optional<QString> token = awaitTask(tokens->renewIfDue(account(31), margin));
        QCOMPARE(bool(token), renewed);
        if (!token)
            token = awaitTask(tokens->accessToken(account(31)));
        QVERIFY(token);
        QCOMPARE(m_provider.refreshCount(), refreshes + (renewed ? 1 : 0));
        QCOMPARE(*token, renewed ? m_provider.currentAccessToken() : signedIn.accessToken);
        QCOMPARE(awaitTask(m_secrets->getOAuthAccessToken(31)), token);
        if (renewed) {
            const auto stored = awaitTask(m_secrets->getOAuthAccessTokenExpiry(31));
            QVERIFY(stored);
            // The provider grants 3600 s. The tolerance of a minute covers the time that passes
            // between the renewal and this line.
            QVERIFY(qAbs(QDateTime::currentDateTimeUtc().secsTo(*stored) - 3600) < 60);
            // The new refresh token has to be stored along with the access token, since the old
            // one is spent and the next renewal with it would be refused.
            QVERIFY(awaitTask(m_secrets->getOAuthRefreshToken(31)) != signedIn.refreshToken);
        }
        awaitTask(m_secrets->deleteCredentials(31));
        QVERIFY(!awaitTask(m_secrets->getOAuthAccessTokenExpiry(31)));
        QVERIFY(!awaitTask(m_secrets->getOAuthRefreshToken(31)));
    }

    // Two callers at once (the folder list and a run, say): one renewal, whose
    // token both get; a second with the spent refresh token would be refused.
    void concurrentCallersShareOneRenewal()
    {
        const auto tokens = tokenService();
        const OAuthTokens signedIn = std::get<OAuthTokens>(signIn(flow()));
        // With 30 s left the token is inside the five minutes, so both callers find it due.
        awaitTask(m_secrets->saveOAuthTokens(33, signedIn.accessToken, signedIn.refreshToken,
                                             QDateTime::currentDateTimeUtc().addSecs(30)));
        const int refreshes = m_provider.refreshCount();
        std::optional<QString> first, second;
        int done = 0;
        QObject context;
        // Both tasks are started with no wait in between, so the second asks while the renewal
        // begun for the first is still open.
        startTask(tokenInto(tokens, account(33), &first, &done), &context, {});
        startTask(tokenInto(tokens, account(33), &second, &done), &context, {});
        // tokenInto counts only callers that got a token, so this wait fails if either of them
        // ended with an error.
        QVERIFY(waitUntil([&] { return done == 2; }));
        QCOMPARE(m_provider.refreshCount(), refreshes + 1);
        QVERIFY(first && first != signedIn.accessToken);
        QCOMPARE(second, first);
        awaitTask(m_secrets->deleteCredentials(33));
    }

    void refusedRefreshAsksToSignInAgain()
    {
        const auto tokens = tokenService();
        const OAuthTokens signedIn = std::get<OAuthTokens>(signIn(flow()));
        // With 60 s left the token is due but still valid. A refusal is reported all the same,
        // unlike an outage, where the valid token is handed out.
        awaitTask(m_secrets->saveOAuthTokens(32, signedIn.accessToken, signedIn.refreshToken,
                                             QDateTime::currentDateTimeUtc().addSecs(60)));
        m_provider.setRefuseRefresh(true);
        const auto guard = qScopeGuard([this] { m_provider.setRefuseRefresh(false); });
        try {
            awaitTask(tokens->accessToken(account(32)));
            QFAIL("a refused refresh gave a token");
        } catch (const OAuthError &e) {
            QCOMPARE(e.kind(), OAuthError::Kind::Refused);
        }
        // What was stored stays: signing in again replaces it.
        QCOMPARE(awaitTask(m_secrets->getOAuthRefreshToken(32)), signedIn.refreshToken);
        awaitTask(m_secrets->deleteCredentials(32));
    }

    // A web page in the browser can send requests to the listener's port (RFC
    // 8252 8.9). None of them, not even a forged refusal, ends the sign-in:
    // each is turned away and the real redirect still completes it.
    void strayRequestsAreTurnedAway()
    {
        QList<int> statuses;
        QNetworkAccessManager network;
        const auto signInFlow = std::make_shared<OAuthSignIn>(provider(), [&](const QUrl &url) {
            m_states.insert(QUrlQuery(url).queryItemValue(QStringLiteral("state")));
            // The requests are built by appending to the redirect address as it stands: a query
            // keeps its path, while favicon.ico changes the path and so must not be taken for the
            // redirect.
            const QString redirect = QUrlQuery(url).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
            const auto at = [redirect](const char *rest) { return QUrl(redirect + QLatin1String(rest)); };
            // Runs after the browser callback has returned. statusOf waits for its replies, and
            // waiting inside the callback would hold up the sign-in that has to answer them. The
            // URL and the helper are copied, because both are gone by the time the timer fires.
            QTimer::singleShot(0, &network, [&, url, at] {
                // The shift operators are evaluated from left to right, so each request is
                // answered before the next is sent and the statuses keep this order.
                statuses << statusOf(network, at("?code=forged&state=forged"))
                         << statusOf(network, at("?code=forged"))
                         << statusOf(network, at("?error=access_denied&state=forged"))
                         << statusOf(network, at("favicon.ico"))
                         << statusOf(network, at("?code=forged&state=forged"), "POST");
                OAuthTestProvider::followInBrowser(url);
            });
        });
        const auto result = signIn(signInFlow);
        QVERIFY2(std::holds_alternative<OAuthTokens>(result), "the sign-in did not complete");
        QCOMPARE(std::get<OAuthTokens>(result).accessToken, m_provider.currentAccessToken());
        // A wrong or missing state gives 400, another path 404 and another method 405. The last
        // request also carries a forged state, so the method is judged before the query.
        QCOMPARE(statuses, (QList<int>{400, 400, 400, 404, 405}));
    }

    // The provider names the account the browser signed in (ID token); one
    // that is not the address is refused unless the address logs in with the
    // token all the same (an alias). The real server tells the accounts apart.
    void theAccountSignedInMustBeTheAddress_data()
    {
        QTest::addColumn<QString>("signedIn");
        QTest::addColumn<AccountCheck>("check");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("the address itself") << kUser << AccountCheck::None << true;
        QTest::addRow("the address in other letter case") << QStringLiteral("Alice@Outlook.com") << AccountCheck::None << true;
        QTest::addRow("another account") << QStringLiteral("bob@outlook.com") << AccountCheck::None << false;
        QTest::addRow("another account, the server refuses the address") << QStringLiteral("bob@outlook.com")
                                                                         << AccountCheck::Dovecot << false;
        QTest::addRow("an account the address is an alias of") << QStringLiteral("alice.smith@outlook.com")
                                                                 << AccountCheck::Yes << true;
    }

    void theAccountSignedInMustBeTheAddress()
    {
        QFETCH(QString, signedIn);
        QFETCH(AccountCheck, check);
        QFETCH(bool, accepted);
        // Sets who is signed in at the provider's page, while the flow is still run for kUser.
        m_provider.setUser(signedIn);
        const auto guard = qScopeGuard([this] { m_provider.setUser(kUser); });
        OAuthProvider withIdToken = provider();
        // In OpenID Connect the openid scope is what asks for an ID token, and the account name is
        // read from it. The leading space separates the additions from the scopes already there.
        withIdToken.scope += QStringLiteral(" openid email");
        const auto signInFlow = std::make_shared<OAuthSignIn>(withIdToken, [this](const QUrl &url) {
            m_states.insert(QUrlQuery(url).queryItemValue(QStringLiteral("state")));
            OAuthTestProvider::followInBrowser(url);
        });
        MailServiceOptions options;
        // Without the test server's CA the TLS connection to it would fail, and the login check
        // could not tell one account from another.
        options.caCertificates = m_server.caCertificates();
        const auto mail = std::make_shared<MailService>(options);
        int checks = 0;
        if (check == AccountCheck::Yes)
            signInFlow->setAccountCheck([&checks](QString, QString) { ++checks; return answer(true); });
        if (check == AccountCheck::Dovecot) {
            // Tries to log in to the address's own mailbox with the token of the account that was
            // signed in. Dovecot refuses because the token belongs to another user, and the
            // sign-in then ends with WrongAccount.
            signInFlow->setAccountCheck([&checks, mail, a = account(0)](QString, QString token) {
                ++checks;
                return mail->checkOAuthLogin(a, std::move(token));
            });
        }
        try {
            const OAuthTokens tokens = awaitTask(signInFlow->run(kUser), 20000);
            QVERIFY(accepted);
            QCOMPARE(tokens.account, signedIn);
        } catch (const OAuthError &e) {
            QVERIFY2(!accepted, qPrintable(e.message()));
            QCOMPARE(e.kind(), OAuthError::Kind::WrongAccount);
            // The reason carries the account that was signed in, so that the user can be told
            // which one it was.
            QCOMPARE(e.reason(), signedIn);
        }
        // An installed check is asked exactly once for each sign-in.
        QCOMPARE(checks, check == AccountCheck::None ? 0 : 1);
    }

    // The same check against the real server with the address's own token.
    void theServerTakesTheAddressWithItsOwnToken()
    {
        const OAuthTokens tokens = std::get<OAuthTokens>(signIn(flow()));
        MailServiceOptions options;
        options.caCertificates = m_server.caCertificates();
        const auto mail = std::make_shared<MailService>(options);
        QVERIFY(awaitTask(mail->checkOAuthLogin(account(0), tokens.accessToken)));
        // A refused token is an answer of false, not an exception. The account check above relies
        // on this to tell a wrong account from other errors.
        QVERIFY(!awaitTask(mail->checkOAuthLogin(account(0), QStringLiteral("at-made-up"))));
    }

    // Only a refused grant means signing in again. A provider that is down,
    // busy or failing leaves the stored sign-in alone; the current token
    // serves while it is valid, and a Retry-After is waited out.
    void providerTroubleKeepsTheSignIn_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<qint64>("lifetimeLeft");
        QTest::addColumn<bool>("refused");
        QTest::addRow("invalid_grant") << 400 << QByteArray("invalid_grant") << QByteArray() << qint64(60) << true;
        QTest::addRow("invalid_client") << 401 << QByteArray("invalid_client") << QByteArray() << qint64(60) << true;
        QTest::addRow("unauthorized_client") << 400 << QByteArray("unauthorized_client") << QByteArray() << qint64(60) << true;
        // A lifetime of 60 s is below the five minutes, so a renewal is tried, yet the token is
        // still good enough to hand out when that fails. With -60 in the next row there is nothing
        // to fall back on.
        QTest::addRow("outage, token still valid") << 503 << QByteArray() << QByteArray() << qint64(60) << false;
        QTest::addRow("outage, token run out") << 503 << QByteArray() << QByteArray() << qint64(-60) << false;
        QTest::addRow("server_error") << 500 << QByteArray("server_error") << QByteArray() << qint64(60) << false;
        // The status alone does not decide: 400 with invalid_grant is a refusal, but 400 with this
        // error is an outage that passes.
        QTest::addRow("temporarily_unavailable") << 400 << QByteArray("temporarily_unavailable") << QByteArray()
                                                 << qint64(60) << false;
        QTest::addRow("throttled, token still valid") << 429 << QByteArray() << QByteArray("120") << qint64(60) << false;
        QTest::addRow("throttled, token run out") << 429 << QByteArray() << QByteArray("120") << qint64(-60) << false;
    }

    void providerTroubleKeepsTheSignIn()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, error);
        QFETCH(QByteArray, retryAfter);
        QFETCH(qint64, lifetimeLeft);
        QFETCH(bool, refused);
        const auto tokens = tokenService();
        QDateTime now = QDateTime::currentDateTimeUtc();
        // The service reads the variable through a reference, so the test moves time forward by
        // changing now and need not wait.
        tokens->setClock([&now] { return now; });
        const OAuthTokens signedIn = std::get<OAuthTokens>(signIn(flow()));
        awaitTask(m_secrets->saveOAuthTokens(35, signedIn.accessToken, signedIn.refreshToken, now.addSecs(lifetimeLeft)));
        const auto cleanup = qScopeGuard([this] {
            m_provider.setTokenFailure(0);
            awaitTask(m_secrets->deleteCredentials(35));
        });
        // Switched on only after the sign-in, which needs the token endpoint itself to trade its
        // code.
        m_provider.setTokenFailure(status, error, retryAfter);
        const int requests = m_provider.tokenRequestCount();
        // Turns a call into one comparable value, either the token or the kind of error. No token
        // at all becomes an empty string, which matches none of the expected results.
        const auto outcome = [&]() -> std::variant<QString, OAuthError::Kind> {
            try {
                return awaitTask(tokens->accessToken(account(35))).value_or(QString());
            } catch (const OAuthError &e) {
                return e.kind();
            }
        };
        const auto first = outcome();
        // Exactly one request, so a failure is not tried again within the same call.
        QCOMPARE(m_provider.tokenRequestCount(), requests + 1);
        if (refused)
            QCOMPARE(first, (decltype(first)(OAuthError::Kind::Refused)));
        else if (lifetimeLeft > 0)
            QCOMPARE(first, (decltype(first)(signedIn.accessToken)));
        else
            QCOMPARE(first, (decltype(first)(OAuthError::Kind::Network)));
        // Whatever happened, the stored sign-in is the one there was.
        QCOMPARE(awaitTask(m_secrets->getOAuthRefreshToken(35)), signedIn.refreshToken);
        QCOMPARE(awaitTask(m_secrets->getOAuthAccessToken(35)), signedIn.accessToken);

        if (retryAfter.isEmpty())
            return;
        // Within the wait the provider is not asked; after it, it is.
        now = now.addSecs(30);
        QCOMPARE(outcome(), first);
        QCOMPARE(m_provider.tokenRequestCount(), requests + 1);
        // Now 130 s have passed, more than the 120, so the next call must reach the provider. Its
        // result is not compared, because the token that had 60 s has run out by now and the
        // outcome may differ.
        now = now.addSecs(100);
        outcome();
        QCOMPARE(m_provider.tokenRequestCount(), requests + 2);
    }

    // A renewal ends with an error when nothing answers: Qt sends no request
    // without a refresh token, and a provider may take the request and stay silent.
    void aRenewalWithoutAnAnswerEnds_data()
    {
        QTest::addColumn<bool>("silentServer");
        QTest::addRow("no request sent") << false;
        QTest::addRow("the provider never answers") << true;
    }

    void aRenewalWithoutAnAnswerEnds()
    {
        QFETCH(bool, silentServer);
        // Listens but never reads or answers, so a client can connect and then waits in vain. Port
        // 0 lets the system choose a free one.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        OAuthProvider p = provider();
        QString refreshToken;
        if (silentServer) {
            p.tokenUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/token").arg(silent.serverPort()));
            refreshToken = QStringLiteral("rt-anything");
        }
        try {
            // The renewal's own limit of 1.5 s must end it. The outer 10 s only stop the test if
            // that limit does not work.
            awaitTask(refreshOAuthTokens(p, refreshToken, std::chrono::milliseconds(1500)), 10000);
            QFAIL("a renewal without an answer gave tokens");
        } catch (const OAuthError &e) {
            QCOMPARE(e.kind(), OAuthError::Kind::Network);
        }
    }

    // An account removed while its token is being renewed: the renewal
    // writes nothing back, and nothing of the account stays in the store.
    void removalDuringARenewalLeavesNoTokens()
    {
        const auto tokens = tokenService();
        tokens->setRefresher(&slowRefresh);
        const OAuthTokens signedIn = std::get<OAuthTokens>(signIn(flow()));
        awaitTask(m_secrets->saveOAuthTokens(36, signedIn.accessToken, signedIn.refreshToken,
                                             QDateTime::currentDateTimeUtc().addSecs(30)));
        const int refreshes = m_provider.refreshCount();
        bool renewalEnded = false;
        QObject context;
        // The values are passed as arguments and not captured, so they live in the coroutine's
        // frame after the lambda itself is gone. The guard marks the end on success and on error
        // alike, and the empty handler accepts both, since only the state of the store matters
        // here.
        startTask(
            [](std::shared_ptr<OAuthTokenService> tokens, Account account, bool *ended) -> QCoro::Task<void> {
                const auto mark = qScopeGuard([ended] { *ended = true; });
                co_await tokens->accessToken(account);
            }(tokens, account(36), &renewalEnded),
            &context, [](const Error &) {});
        QTest::qWait(200);
        // Makes sure that the removal really meets a renewal under way. Had it ended already, the
        // checks below would test an ordinary delete.
        QVERIFY(!renewalEnded);
        awaitTask(removeCredentials(tokens, m_secrets, 36));
        QVERIFY(waitUntil([&] { return renewalEnded; }));
        // The renewal did reach the provider and brought new tokens, so there was something that
        // could have been written back.
        QCOMPARE(m_provider.refreshCount(), refreshes + 1);
        // Gives a late write time to happen before the store is read.
        settle(300);
        QVERIFY(!awaitTask(m_secrets->getOAuthRefreshToken(36)));
        QVERIFY(!awaitTask(m_secrets->getOAuthAccessToken(36)));
        QVERIFY(!awaitTask(m_secrets->getOAuthAccessTokenExpiry(36)));
        // A later sign-in of an account under the same number works as ever.
        awaitTask(tokens->store(36, signedIn));
        // Forgetting an account must not block its number for good. The token just stored has its
        // full hour, so it is returned as it is, without a renewal.
        QCOMPARE(awaitTask(tokens->accessToken(account(36))), std::optional<QString>(signedIn.accessToken));
        awaitTask(m_secrets->deleteCredentials(36));
    }

    void headerValuesAreRead_data()
    {
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<qint64>("seconds");
        // Must be the same instant as the one in headerValuesAreRead, or the rows with an HTTP
        // date give other distances.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1760000000, Qt::UTC);
        const auto httpDate = [&](qint64 offset) {
            // HTTP dates use English day and month names whatever the system's language, hence the
            // C locale. An offset of 90 gives a date a minute and a half after now, which has to
            // read as 90 seconds.
            return QLocale::c().toString(now.addSecs(offset), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
        };
        QTest::addRow("seconds") << QByteArray("120") << qint64(120);
        QTest::addRow("spaced") << QByteArray(" 5 ") << qint64(5);
        QTest::addRow("negative") << QByteArray("-5") << qint64(0);
        // The wait is capped at 86400 seconds, so a huge value from a provider cannot block
        // renewals for years.
        QTest::addRow("a day at most") << QByteArray("999999999") << qint64(86400);
        QTest::addRow("HTTP date ahead") << httpDate(90) << qint64(90);
        QTest::addRow("HTTP date past") << httpDate(-90) << qint64(0);
        // An unreadable value counts as none, which means no wait.
        QTest::addRow("nonsense") << QByteArray("soon") << qint64(0);
        QTest::addRow("none") << QByteArray() << qint64(0);
    }

    void headerValuesAreRead()
    {
        QFETCH(QByteArray, retryAfter);
        QFETCH(qint64, seconds);
        QCOMPARE(retryAfterSeconds(retryAfter, QDateTime::fromSecsSinceEpoch(1760000000, Qt::UTC)), seconds);
    }

    void idTokensNameTheAccount_data()
    {
        QTest::addColumn<QByteArray>("claims");
        QTest::addColumn<QString>("account");
        // With both claims present, email wins over preferred_username.
        QTest::addRow("email") << QByteArray(R"({"email":"alice@example.org","preferred_username":"a@b.c"})")
                               << QStringLiteral("alice@example.org");
        QTest::addRow("preferred_username") << QByteArray(R"({"preferred_username":"Alice@Example.org"})")
                                            << QStringLiteral("Alice@Example.org");
        // preferred_username may be a mere login name. Without an address in it there is nothing
        // to compare with the mail address, so the result is empty.
        QTest::addRow("a name, not an address") << QByteArray(R"({"preferred_username":"alice"})") << QString();
        QTest::addRow("no claims") << QByteArray("{}") << QString();
        QTest::addRow("not JSON") << QByteArray("alice@example.org") << QString();
    }

    void idTokensNameTheAccount()
    {
        QFETCH(QByteArray, claims);
        QFETCH(QString, account);
        // The parts of a JWT are Base64 in the URL alphabet without padding, so the claims are
        // encoded the same way.
        const QByteArray encoded = claims.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        QCOMPARE(accountOfIdToken("eyJhbGciOiJub25lIn0." + encoded + ".c2ln"), account);
        // A lone part without the dots is not a token, and in the next line the middle part is not
        // valid Base64. Both give an empty account instead of an error.
        QCOMPARE(accountOfIdToken(encoded), QString());
        QCOMPARE(accountOfIdToken("a.!!!.c"), QString());
    }

    // A run longer than its token's life: the token runs out after the first
    // batch; the next batch renews it once and goes on on a new connection.
    void runOutlivesItsToken_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::addRow("renewed") << false;
        QTest::addRow("renewal refused") << true;
    }

    void runOutlivesItsToken()
    {
        QFETCH(bool, refuse);
        ArchiveFixture archive;
        // The fixture gives up its database here, because the sync service shares ownership of it.
        std::shared_ptr<AppDatabase> db(archive.db.release());
        MailServiceOptions options;
        options.caCertificates = m_server.caCertificates();
        const auto mail = std::make_shared<MailService>(options);
        const auto sync = std::make_shared<SyncService>(db, mail, std::make_shared<AttachmentStorageService>(archive.dir.path()));
        const auto tokens = tokenService();
        QDateTime now = QDateTime::currentDateTimeUtc();
        tokens->setClock([&now] { return now; });
        sync->setOAuthTokens(tokens);

        const Account oauthAccount = account(archive.account);
        // Stored on the test's clock, so the token has 3600 s left when the run starts.
        awaitTask(tokens->store(oauthAccount.id, std::get<OAuthTokens>(signIn(flow()))));
        const std::optional<QString> token = awaitTask(tokens->accessToken(oauthAccount));
        QVERIFY(token);
        ServerFolder inbox;
        for (const ServerFolder &f : awaitTask(sync->connectAndDiscoverFolders(oauthAccount, *token))) {
            if (f.path == u"INBOX")
                inbox = f;
        }
        const QList<ParsedMessage> found = awaitTask(sync->fetchMessagesBeforeDate(inbox, kBefore, archive.folder)).messages;
        QCOMPARE(found.size(), kRunMessages);

        const int refreshes = m_provider.refreshCount();
        // Taken after the first connection, so the count covers only logins made later by the run
        // itself.
        const int introspections = m_provider.introspectionCount();
        // Refusal starts only now, after the sign-in and the first token, so it strikes the
        // renewal in the middle of the run.
        m_provider.setRefuseRefresh(refuse);
        const auto guard = qScopeGuard([this] { m_provider.setRefuseRefresh(false); });
        bool expired = false;
        QObject context;
        connect(sync.get(), &SyncService::progressUpdates, &context, [&](const SyncProgress &p) {
            // Fires once, halfway through the first batch of 500. Of the 3600 s only 200 are left
            // after the jump, below five minutes, so the next batch must renew; the provider drops
            // the old token as well, so it could not be used for a new login. Without the flag
            // each later progress report would move the clock again and expire the renewed token
            // too.
            if (!expired && p.processed >= 250) {
                expired = true;
                now = now.addSecs(3400);
                m_provider.expireAccessTokens();
            }
        });
        // Reads the database file by its path and not through the sync service, so it shows what
        // was really written.
        const auto count = [&] { return scalar(archive.path(), "SELECT COUNT(*) FROM emails"); };
        if (refuse) {
            try {
                awaitTask(sync->archiveMessages(found, oauthAccount, inbox, archive.folder, 500), 120000);
                QFAIL("the run went on with a refused renewal");
            } catch (const OAuthError &e) {
                QCOMPARE(e.kind(), OAuthError::Kind::Refused);
            }
            QCOMPARE(count(), 500); // the first batch is kept
            // No further login was tried after the refusal, neither with the old token nor with
            // another.
            QCOMPARE(m_provider.introspectionCount(), introspections);
        } else {
            const ArchiveResult result = awaitTask(sync->archiveMessages(found, oauthAccount, inbox, archive.folder, 500), 120000);
            QCOMPARE(result.archived, kRunMessages);
            QCOMPARE(count(), kRunMessages);
            // One renewal covers the three remaining batches, since the new token has a full hour
            // on the moved clock.
            QCOMPARE(m_provider.refreshCount(), refreshes + 1);
            // One new login, with the new token (Dovecot asked the provider once more).
            QCOMPARE(m_provider.introspectionCount(), introspections + 1);
        }
        sync->disconnectMail();
        awaitTask(m_secrets->deleteCredentials(oauthAccount.id));
    }
};

// Runs the tests with an event loop but without a GUI, which is enough because the browser is
// played by the provider's helper.
QTEST_GUILESS_MAIN(TestOAuth)
#include "tst_oauth.moc"
