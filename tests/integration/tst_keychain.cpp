/*
 * Stores credentials through the service in a live keyring and reads them back, either through the
 * service or through a second store object opened under the same name. The preferences file and
 * the service are made once in initTestCase and shared by the tests that follow. Each test works
 * on account numbers of its own (21, 3, 5 and 77), so none depends on what another left behind.
 */
#include "common/test_support.h"
#include "storage/secure_storage.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;
using namespace korvane::test;

// Against the real Secret Service: run by CTest inside a private D-Bus session
// with an unlocked gnome-keyring (tests/with-secret-service).
class TestKeychain : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<SecureStorageService> m_service;

private Q_SLOTS:
    void initTestCase()
    {
        const QString ini = m_dir.filePath("prefs.ini");
        m_prefs = awaitTask(PreferenceStore::load([ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); }));
        m_service = std::make_unique<SecureStorageService>(m_prefs, std::make_shared<KeychainCredentialStore>("Korvane test"));
    }

    void passwordsRoundTrip_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addRow("umlauts and emoji") << QStringLiteral("Grüße aus Köln 🔑");
        QTest::addRow("quotes and backslashes") << QStringLiteral("a\"b\\c'd");
        // The empty password must come back as a value holding empty text; a missing value would
        // fail the has_value check.
        QTest::addRow("empty") << QString();
    }

    void passwordsRoundTrip()
    {
        QFETCH(QString, password);
        awaitTask(m_service->savePassword(21, password));
        const auto read = awaitTask(m_service->getPassword(21));
        QVERIFY(read.has_value());
        QCOMPARE(*read, password);
    }

    void legacyEntryMovesIntoTheKeyring()
    {
        // Seeds an entry in the preferences as Base64 of the UTF-8 text, under the key the keyring
        // uses too. The read below is what triggers the move, so the checks on both stores come
        // after it.
        m_prefs->setValue("cred_3_pw", QString::fromLatin1(QStringLiteral("alt-Passwort ü").toUtf8().toBase64()));
        QCOMPARE(awaitTask(m_service->getPassword(3)).value_or(""), QStringLiteral("alt-Passwort ü"));
        QVERIFY(!m_prefs->contains("cred_3_pw"));
        KeychainCredentialStore direct("Korvane test");
        QCOMPARE(awaitTask(direct.read("cred_3_pw")).value_or(""), QStringLiteral("alt-Passwort ü"));
    }

    void deleteLeavesNothing()
    {
        awaitTask(m_service->savePassword(5, "pw"));
        KeychainCredentialStore direct("Korvane test");
        awaitTask(direct.write("cred_5_at", "access"));
        awaitTask(m_service->deleteCredentials(5));
        // The refresh entry cred_5_rt was never written here, so deletion also has to cope with a
        // key that does not exist.
        for (const char *key : {"cred_5_pw", "cred_5_at", "cred_5_rt"})
            QVERIFY(!awaitTask(direct.read(key)).has_value());
        QVERIFY(!awaitTask(m_service->getOAuthAccessToken(5)).has_value());
        awaitTask(m_service->deleteCredentials(77)); // never had any
    }
};

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
