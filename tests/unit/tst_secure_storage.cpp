/*
 * Checks where SecureStorageService keeps account secrets: in a credential store, or as older
 * Base64 entries in the preferences. For every test, init() builds fresh preferences in a
 * temporary folder, an in-memory credential store and a service sharing both. The tests seed
 * either side directly, run a service call to its end with awaitTask, then look into both sides to
 * see where the secret now lives.
 */
#include "common/test_support.h"
#include "storage/secure_storage.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;
using namespace korvane::test;

namespace {
// The credential store's rules without a desktop session: a map, and a switch
// that makes writes fail.
class MemoryStore : public CredentialStore {
public:
    QHash<QString, QString> entries;
    // Only write() looks at this, so reads and removals still work while it is set.
    bool failWrites = false;

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        if (entries.contains(key))
            co_return entries.value(key);
        // A missing key gives nullopt, which stays distinct from a stored empty string.
        co_return std::nullopt;
    }
    QCoro::Task<void> write(QString key, QString value) override
    {
        if (failWrites)
            throw Error("The credential store failed: locked");
        entries.insert(key, value);
        co_return;
    }
    QCoro::Task<void> remove(QString key) override
    {
        entries.remove(key);
        co_return;
    }
};
} // namespace

class TestSecureStorage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<PreferenceStore> m_prefs;
    std::shared_ptr<MemoryStore> m_store;
    std::unique_ptr<SecureStorageService> m_service;

    void legacy(const QString &key, const QByteArray &secretUtf8)
    {
        // Base64 text is plain ASCII, so fromLatin1 loses nothing: the secret "c" is stored as
        // "Yw==".
        m_prefs->setValue(key, QString::fromLatin1(secretUtf8.toBase64()));
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        const QString ini = m_dir->filePath("prefs.ini");
        m_prefs = awaitTask(PreferenceStore::load([ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); }));
        m_store = std::make_shared<MemoryStore>();
        m_service = std::make_unique<SecureStorageService>(m_prefs, m_store);
    }

    void keysFollowTheAccountId()
    {
        QCOMPARE(SecureStorageService::passwordKey(7), QStringLiteral("cred_7_pw"));
        QCOMPARE(SecureStorageService::accessTokenKey(7), QStringLiteral("cred_7_at"));
        QCOMPARE(SecureStorageService::refreshTokenKey(7), QStringLiteral("cred_7_rt"));
    }

    void legacyEntryMovesOnFirstRead()
    {
        legacy("cred_3_pw", "Grüße 🔒");
        QCOMPARE(awaitTask(m_service->getPassword(3)).value_or(""), QStringLiteral("Grüße 🔒"));
        QVERIFY(!m_prefs->contains("cred_3_pw"));
        QCOMPARE(m_store->entries.value("cred_3_pw"), QStringLiteral("Grüße 🔒"));
        // The access token has its own key, so moving the password must not make one appear.
        QVERIFY(!awaitTask(m_service->getOAuthAccessToken(3)));
    }

    void credentialStoreWinsAndLegacyStaysUntilSaved()
    {
        m_store->entries.insert("cred_4_pw", "new");
        legacy("cred_4_pw", "old");
        QCOMPARE(awaitTask(m_service->getPassword(4)).value_or(""), QStringLiteral("new"));
        // A read answered by the credential store leaves the old entry alone; the save below is
        // what clears it.
        QVERIFY(m_prefs->contains("cred_4_pw"));
        awaitTask(m_service->savePassword(4, "newer"));
        QVERIFY(!m_prefs->contains("cred_4_pw"));
        QCOMPARE(m_store->entries.value("cred_4_pw"), QStringLiteral("newer"));
        awaitTask(m_service->savePassword(4, ""));
        // The fallback "none" would show up if an empty password were treated as missing.
        QCOMPARE(awaitTask(m_service->getPassword(4)).value_or("none"), QString());
    }

    void badLegacyValuesFailAndStay_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addRow("not Base64") << "%%%not base64%%%";
        // These bytes are wrapped in valid Base64, so the row passes that step and fails on the
        // text: 0xff never occurs in UTF-8.
        QTest::addRow("not UTF-8") << QString::fromLatin1(QByteArray("\xff\xfe\xfd").toBase64());
    }

    void badLegacyValuesFailAndStay()
    {
        QFETCH(QString, stored);
        m_prefs->setValue("cred_5_pw", stored);
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(m_service->getPassword(5)));
        QCOMPARE(m_prefs->value("cred_5_pw")->toString(), stored);
        QVERIFY(m_store->entries.isEmpty());
    }

    void failedMigrationKeepsTheLegacyEntry()
    {
        legacy("cred_6_rt", "refresh");
        m_store->failWrites = true;
        // The old entry may go only after the write has succeeded, or a locked store would lose
        // the token.
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(m_service->getOAuthRefreshToken(6)));
        QVERIFY(m_prefs->contains("cred_6_rt"));
    }

    void deleteRemovesEveryKeyEverywhere()
    {
        // The account's secrets are spread over both places, and account 9 shows that the deletion
        // stays within account 5.
        m_store->entries.insert("cred_5_pw", "a");
        m_store->entries.insert("cred_5_at", "b");
        legacy("cred_5_rt", "c");
        m_store->entries.insert("cred_9_pw", "other account");
        awaitTask(m_service->deleteCredentials(5));
        QCOMPARE(m_store->entries.keys(), QStringList{"cred_9_pw"});
        QVERIFY(!m_prefs->contains("cred_5_rt"));
        awaitTask(m_service->deleteCredentials(12345)); // never had any
    }
};

QTEST_GUILESS_MAIN(TestSecureStorage)
#include "tst_secure_storage.moc"
