// The proof key of the browser sign-in: the challenge of RFC 7636's own
// example, and verifiers that a provider accepts and nobody can predict.

#include "mail/oauth_pkce.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace korvane;

class TestOAuthPkce : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void challengeOfTheRfcExample()
    {
        QCOMPARE(pkceChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
                 QByteArray("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    }

    // 43 to 128 characters of the unreserved set; each pair fresh.
    void verifiersAreValidAndFresh()
    {
        const QRegularExpression unreserved(QStringLiteral("^[A-Za-z0-9\\-._~]{43,128}$"));
        QSet<QByteArray> seen;
        for (int i = 0; i < 200; ++i) {
            const PkcePair pair = makePkcePair();
            QVERIFY2(unreserved.match(QString::fromLatin1(pair.verifier)).hasMatch(), pair.verifier.constData());
            QCOMPARE(pair.challenge, pkceChallenge(pair.verifier));
            QVERIFY(!seen.contains(pair.verifier));
            seen.insert(pair.verifier);
        }
    }

    void stateValues_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("characters");
        QTest::addRow("32 bytes") << 32 << 43;
        QTest::addRow("not a multiple of four") << 18 << 24;
    }
    void stateValues()
    {
        QFETCH(int, bytes);
        QFETCH(int, characters);
        const QByteArray a = randomUrlSafe(bytes);
        const QByteArray b = randomUrlSafe(bytes);
        QCOMPARE(a.size(), characters);
        QVERIFY(a != b);
        QCOMPARE(QByteArray::fromBase64(a, QByteArray::Base64UrlEncoding).size(), bytes);
    }
};

QTEST_GUILESS_MAIN(TestOAuthPkce)
#include "tst_oauth_pkce.moc"
