/*
 * Checks the setting holders on top of a PreferenceStore: their defaults, how they read stored
 * text, and what a change writes. Every test gets an empty temporary folder, loads a store from an
 * INI path in it and puts one or more holders on that store. Changes go through the holder and are
 * awaited, then read back through a separate QSettings object, so the holder's own value and the
 * stored one are compared independently.
 */
#include "common/test_support.h"
#include "settings/setting_holders.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace korvane;
using namespace korvane::test;

class TestSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // The prefs folder does not exist at first and appears with the first write. Having a folder
    // of its own lets failedWriteKeepsTheOldValue() take away its write permission.
    QString iniPath() const { return m_dir->filePath("prefs/korvane.ini"); }
    std::shared_ptr<PreferenceStore> load()
    {
        const QString path = iniPath();
        return awaitTask(PreferenceStore::load([path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); }));
    }
    // Goes around the store under test. A missing key gives an invalid QVariant, which reads as an
    // empty string, 0 or false.
    QVariant storedOnDisk(const QString &key)
    {
        QSettings fresh(iniPath(), QSettings::IniFormat);
        return fresh.value(key);
    }

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void freshInstallDefaults()
    {
        auto store = load();
        QVERIFY(!StoragePathSetting(store).isSet());
        QVERIFY(!AppLocaleSetting(store).locale().has_value());
        QCOMPARE(ThemeModeSetting(store).mode(), ThemeModeSetting::Mode::system);
        QCOMPARE(BatchSizeSetting(store).size(), 1000);
        QCOMPARE(AutoTrashTimerSetting(store).enabled(), true);
    }

    void storedValuesAreRead_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVariant>("batch");
        QTest::addColumn<int>("batchSize");
        QTest::addRow("light") << "light" << int(ThemeModeSetting::Mode::light) << QVariant(500) << 500;
        // The batch size is given as text here, so the holder has to convert "2000" to a number.
        QTest::addRow("dark") << "dark" << int(ThemeModeSetting::Mode::dark) << QVariant("2000") << 2000;
        // Theme names are matched by case, so "Dark" is not dark, and a batch size that is no
        // number falls back to the default of 1000.
        QTest::addRow("other text is system") << "Dark" << int(ThemeModeSetting::Mode::system) << QVariant("many") << 1000;
        QTest::addRow("empty is system") << "" << int(ThemeModeSetting::Mode::system) << QVariant(5000) << 5000;
    }

    void storedValuesAreRead()
    {
        QFETCH(QString, theme);
        QFETCH(int, mode);
        QFETCH(QVariant, batch);
        QFETCH(int, batchSize);
        {
            // The block ends this object's life, and its destructor writes pending changes, so
            // load() below finds them.
            QSettings raw(iniPath(), QSettings::IniFormat);
            raw.setValue(kThemeModeKey, theme);
            raw.setValue(kBatchSizeKey, batch);
            raw.setValue(kAutoTrashTimerKey, false);
            raw.setValue(kAppLocaleKey, "ja");
            raw.setValue(kStoragePathKey, "/srv/archive");
        }
        auto store = load();
        QCOMPARE(int(ThemeModeSetting(store).mode()), mode);
        QCOMPARE(BatchSizeSetting(store).size(), batchSize);
        QCOMPARE(AutoTrashTimerSetting(store).enabled(), false);
        QCOMPARE(AppLocaleSetting(store).locale().value_or(""), QStringLiteral("ja"));
        QCOMPARE(StoragePathSetting(store).path().value_or(""), QStringLiteral("/srv/archive"));
    }

    void changesAreStoredBeforeListenersHear()
    {
        auto store = load();
        StoragePathSetting path(store);
        QVariant onDiskWhenNotified;
        // Sender and receiver share a thread, so the lambda runs inside the signal and captures
        // what was stored at that very moment.
        connect(&path, &StoragePathSetting::changed, this, [&] { onDiskWhenNotified = storedOnDisk(kStoragePathKey); });
        awaitTask(path.setPath("/data/Korvane"));
        QCOMPARE(onDiskWhenNotified.toString(), QStringLiteral("/data/Korvane"));
        QCOMPARE(path.pathText(), QStringLiteral("/data/Korvane"));

        ThemeModeSetting theme(store);
        awaitTask(theme.setMode(ThemeModeSetting::Mode::dark));
        QCOMPARE(storedOnDisk(kThemeModeKey).toString(), QStringLiteral("dark"));
        // The system theme is stored as a word of its own, unlike the system language, which
        // removes its key.
        awaitTask(theme.setMode(ThemeModeSetting::Mode::system));
        QCOMPARE(storedOnDisk(kThemeModeKey).toString(), QStringLiteral("system"));

        // A new run reads what this one wrote.
        auto again = load();
        QCOMPARE(StoragePathSetting(again).pathText(), QStringLiteral("/data/Korvane"));
    }

    void systemLanguageRemovesTheKey()
    {
        auto store = load();
        AppLocaleSetting locale(store);
        awaitTask(locale.setLocale(QStringLiteral("fr")));
        QCOMPARE(storedOnDisk(kAppLocaleKey).toString(), QStringLiteral("fr"));
        awaitTask(locale.setLocale(std::nullopt));
        QVERIFY(!locale.locale());
        // Asks for the key itself, because an empty stored value and a missing one would both read
        // as empty text.
        QVERIFY(!QSettings(iniPath(), QSettings::IniFormat).contains(kAppLocaleKey));
        QVERIFY(!AppLocaleSetting(load()).locale());
    }

    void toggleTwiceStoresTrueAgain()
    {
        auto store = load();
        AutoTrashTimerSetting timer(store);
        // No key is stored yet, so the first toggle starts from the default of true.
        awaitTask(timer.toggle());
        QCOMPARE(storedOnDisk(kAutoTrashTimerKey).toBool(), false);
        awaitTask(timer.toggle());
        QCOMPARE(timer.enabled(), true);
        // A missing key would read as false here, so this proves that true was written out rather
        // than left to the default.
        QCOMPARE(storedOnDisk(kAutoTrashTimerKey).toBool(), true);
    }

    void quickChangesAreWrittenInOrder()
    {
        auto store = load();
        BatchSizeSetting batch(store);
        // Both changes are requested before either is awaited, so the second cannot rely on the
        // first being finished. The later request must win, in the holder and in the file.
        auto first = batch.setSize(100);
        auto second = batch.setSize(5000);
        awaitTask(std::move(first));
        awaitTask(std::move(second));
        QCOMPARE(batch.size(), 5000);
        QCOMPARE(storedOnDisk(kBatchSizeKey).toInt(), 5000);
    }

    void failedWriteKeepsTheOldValue()
    {
        auto store = load();
        BatchSizeSetting batch(store);
        // Creates the folder and the file, which the chmod calls below need.
        awaitTask(batch.setSize(200));
        // Set up after the first save, so its count starts at zero.
        QSignalSpy spy(&batch, &BatchSizeSetting::changed);
        const QByteArray folder = QFile::encodeName(m_dir->filePath("prefs"));
        const QByteArray file = QFile::encodeName(iniPath());
        // Both permissions matter: a writable folder would allow a new file to be renamed into
        // place, and a writable file could be changed directly.
        QCOMPARE(::chmod(folder.constData(), 0555), 0);
        QCOMPARE(::chmod(file.constData(), 0444), 0);
        {
            // Root ignores permission bits, so without this guard the write would succeed when the
            // tests run as root.
            WithoutRootFileAccess noOverride;
            QVERIFY_THROWS_EXCEPTION(Error, awaitTask(batch.setSize(2000)));
        }
        QCOMPARE(::chmod(folder.constData(), 0755), 0);
        QCOMPARE(::chmod(file.constData(), 0644), 0);
        // A failed write must leave the holder, its listeners and the file at 200, as if
        // setSize(2000) had not been called.
        QCOMPARE(batch.size(), 200);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(storedOnDisk(kBatchSizeKey).toInt(), 200);

        // The store recovers once it can write again.
        awaitTask(batch.setSize(500));
        QCOMPARE(storedOnDisk(kBatchSizeKey).toInt(), 500);
        // The count covers both attempts since the spy was set up, so only the successful one has
        // signalled.
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
