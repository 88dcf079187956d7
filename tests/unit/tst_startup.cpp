/*
 * Checks startup from the stored storage path to the view the user sees. ServiceRegistry hands out
 * shared services and replaces those tied to the path when it changes; StorageReadiness checks the
 * folder and opens the database; KorvaneApp turns path and readiness into a root view. Most tests
 * prepare a temporary folder, store its path, build a registry and wait for readiness to settle.
 * The path must be in the preferences file before the registry is built if it is to be the
 * starting one.
 */
#include "app_startup.h"
#include "common/test_support.h"
#include "korvane_app.h"
#include "platform/standard_folders.h"
#include "settings/service_registry.h"
#include "storage/storage_readiness.h"
#include "mail/mail_service.h"
#include "storage/secure_storage.h"
#include "export/export_service.h"
#include "import/eml_import_service.h"
#include "mail/sync_service.h"
#include "storage/attachment_storage.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace korvane;
using namespace korvane::test;

namespace {

using State = StorageReadiness::State;
using RootView = KorvaneApp::RootView;

// A Qt message handler is a plain function pointer and cannot capture, so its output has to land
// outside the test object. It outlives a single test, so clear it before use.
QStringList messages;
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messages << text;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString iniPath() const { return m_dir->filePath("prefs.ini"); }
    // The returned factory owns a copy of the path and does not depend on this object when it is
    // called.
    PreferenceStore::SettingsFactory settingsFactory() const
    {
        const QString path = iniPath();
        return [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); };
    }
    void storePath(const QString &path)
    {
        // The temporary QSettings dies at the end of the statement and writes the value out, so a
        // registry built next reads it.
        QSettings(iniPath(), QSettings::IniFormat).setValue(kStoragePathKey, path);
    }
    std::unique_ptr<ServiceRegistry> registry()
    {
        auto store = awaitTask(PreferenceStore::load(settingsFactory()));
        return std::make_unique<ServiceRegistry>(store, std::make_shared<PlatformServices>());
    }
    // Ready, NotReady and Failed all count as settled, so callers check the state themselves
    // afterwards.
    static bool settled(StorageReadiness *r)
    {
        return waitUntil([r] { return r->state() != State::Computing; });
    }

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void registryKeepsOneInstancePerEntry()
    {
        auto r = registry();
        // Compares pointers: asking twice must give the same object, not an equal one.
        QCOMPARE(r->storagePathSetting(), r->storagePathSetting());
        QCOMPARE(r->themeModeSetting(), r->themeModeSetting());
        QVERIFY_THROWS_EXCEPTION(Error, r->appDatabase());
        QVERIFY_THROWS_EXCEPTION(Error, r->attachmentStorageService());
        // The macro above checks only the type of the exception, so the call is repeated here to
        // look at its text.
        try {
            r->appDatabase();
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Storage path not set"));
        }
        storePath(m_dir->filePath("store"));
        auto withPath = registry();
        QCOMPARE(withPath->appDatabase(), withPath->appDatabase());
        QCOMPARE(withPath->appDatabase()->filePath(), QDir(m_dir->filePath("store")).filePath("korvane.sqlite"));

        // Services that outlive a change of the storage path.
        QCOMPARE(r->mailService(), r->mailService());
        // This registry has no storage path, so these services must be available without one.
        QCOMPARE(r->secureStorageService(), r->secureStorageService());
        const auto mail = withPath->mailService();
        const auto attachments = withPath->attachmentStorageService();
        QCOMPARE(withPath->attachmentStorageService(), attachments);
        const auto sync = withPath->syncService();
        QCOMPARE(withPath->syncService(), sync);
        // The spy watches a raw pointer. The shared pointer in sync keeps the object alive after
        // the registry has let go of it.
        QSignalSpy syncClosed(sync.get(), &SyncService::progressClosed);
        const auto import = withPath->emlImportService();
        const auto exporter = withPath->exportService();
        QCOMPARE(withPath->exportService(), exporter);
        QCOMPARE(withPath->emlImportService(), import);
        QCOMPARE(attachments->getAttachmentDir(1, 2), m_dir->filePath("store") + "/attachments/1/2");
        // Everything fetched above is still held in locals. A replacement therefore cannot land at
        // an old address and compare equal by chance.
        awaitTask(withPath->storagePathSetting()->setPath(m_dir->filePath("other")));
        QCOMPARE(withPath->mailService(), mail);
        QVERIFY(withPath->attachmentStorageService() != attachments);
        // The old archiving service's channel closes; the new one is open.
        QCOMPARE(syncClosed.size(), 1);
        QVERIFY(withPath->syncService() != sync);
        QVERIFY(!withPath->syncService()->isDisposed());
        QVERIFY(withPath->emlImportService() != import);
        QVERIFY(withPath->exportService() != exporter);
        QCOMPARE(withPath->attachmentStorageService()->getAttachmentDir(1, 2), m_dir->filePath("other") + "/attachments/1/2");

        // Without a preference store the getter throws instead of handing out a null pointer.
        ServiceRegistry empty(nullptr, nullptr);
        QVERIFY_THROWS_EXCEPTION(Error, empty.preferenceStore());
    }

    void storageReadiness_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("databaseCreated");
        QTest::addRow("no path") << "none" << int(State::NotReady) << false;
        // The path is stored but no folder is made. The check must report this and not create the
        // folder.
        QTest::addRow("deleted folder") << "missing" << int(State::NotReady) << false;
        QTest::addRow("path names a file") << "file" << int(State::NotReady) << false;
        QTest::addRow("empty folder") << "empty" << int(State::Ready) << true;
        QTest::addRow("folder with other files") << "others" << int(State::Ready) << true;
        // The file exists in this row, but the test wrote it, so it does not count as created.
        QTest::addRow("file that is no database") << "garbage" << int(State::Failed) << false;
    }

    void storageReadiness()
    {
        QFETCH(QString, setup);
        QFETCH(int, state);
        QFETCH(bool, databaseCreated);
        const QString folder = m_dir->filePath("store");
        const QString dbFile = QDir(folder).filePath("korvane.sqlite");
        if (setup != "none")
            storePath(folder);
        // Puts a plain file exactly where the storage folder should be.
        if (setup == "file") {
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (setup != "missing" && setup != "none") {
            QVERIFY(QDir().mkpath(folder));
        }
        if (setup == "others") {
            QFile f(QDir(folder).filePath("notes.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (setup == "garbage") {
            QFile f(dbFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The text lacks the header that every SQLite database starts with, so SQLite refuses
            // the file.
            f.write("this is not an archive, just text");
        }
        // Kept for the comparison at the end: a failed opening must not change a single byte of
        // the user's file.
        const QByteArray before = readAll(dbFile);

        auto r = registry();
        StorageReadiness *ready = r->storageReady();
        QVERIFY(settled(ready));

        QCOMPARE(int(ready->state()), state);
        // Leaves out the garbage row, where the file's existence says nothing about what the
        // application did.
        QCOMPARE(QFileInfo(dbFile).isFile() && setup != "garbage", databaseCreated);
        if (setup == "garbage") {
            QVERIFY2(ready->errorText().contains("not a database"), qPrintable(ready->errorText()));
            QCOMPARE(readAll(dbFile), before);
        } else {
            QVERIFY(ready->errorText().isEmpty());
        }
    }

    void folderWithoutRightsIsNotListable()
    {
        const QString folder = m_dir->filePath("locked");
        QVERIFY(QDir().mkpath(folder));
        // Shows that the folder is listable at first, so the later refusal comes from the
        // permissions alone.
        QVERIFY(isListableFolder(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0), 0);
        // Starts as true, so the test passes only if the check itself returns false.
        bool listable = true;
        {
            // Capabilities belong to the thread, so the check runs right here.
            WithoutRootFileAccess noOverride;
            listable = isListableFolder(folder);
        }
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        // Compared after the permissions are restored, so a failure here still leaves a folder
        // that can be cleaned up.
        QVERIFY(!listable);
    }

    void rootViewFollowsPathAndReadiness()
    {
        auto r = registry();
        KorvaneApp app(r.get());
        QCOMPARE(app.rootView(), RootView::Setup);

        QSignalSpy spy(&app, &KorvaneApp::rootViewChanged);
        const QString folder = m_dir->filePath("chosen");
        QVERIFY(QDir().mkpath(folder));
        awaitTask(r->storagePathSetting()->setPath(folder));
        // The new path is known but its check has not finished, so the app shows progress before
        // it settles on a view.
        QCOMPARE(app.rootView(), RootView::Progress);
        QVERIFY(waitUntil([&] { return app.rootView() == RootView::MainShell; }));
        QVERIFY(QFileInfo::exists(QDir(folder).filePath("korvane.sqlite")));

        // A folder that is gone: recovery view without an error text.
        awaitTask(r->storagePathSetting()->setPath(m_dir->filePath("gone")));
        QVERIFY(waitUntil([&] { return app.rootView() == RootView::Recovery; }));
        QVERIFY(app.recoveryError().isEmpty());
        QCOMPARE(app.storagePath(), m_dir->filePath("gone"));
        // Checking a missing folder must not bring it into being.
        QVERIFY(!QFileInfo::exists(m_dir->filePath("gone")));

        // A database that cannot be opened: recovery view with SQLite's text.
        const QString broken = m_dir->filePath("broken");
        QVERIFY(QDir().mkpath(broken));
        QFile garbage(QDir(broken).filePath("korvane.sqlite"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // The bytes do not form a SQLite header, so opening the file fails with an error text,
        // unlike the missing folder above.
        garbage.write(QByteArray(4096, '\x7f'));
        // Closing flushes the bytes, so they are in the file before the new path makes the
        // application open it.
        garbage.close();
        awaitTask(r->storagePathSetting()->setPath(broken));
        // The view was already Recovery for the missing folder, so the view alone would not show
        // that the new check is done. Waiting for the error text as well does.
        QVERIFY(waitUntil([&] { return app.rootView() == RootView::Recovery && !app.recoveryError().isEmpty(); }));
        QVERIFY2(app.recoveryError().contains("not a database"), qPrintable(app.recoveryError()));

        // The recovery view's "check again" after the file was dealt with.
        QVERIFY(QFile::remove(QDir(broken).filePath("korvane.sqlite")));
        // The registry keeps its instances, so both are dropped to get a fresh check. The database
        // goes first, so that the new check is not handed the one that failed to open.
        r->discardAppDatabase();
        r->discardStorageReady();
        QVERIFY(waitUntil([&] { return app.rootView() == RootView::MainShell; }));
    }

    void pathChangeReplacesTheDatabase()
    {
        const QString first = m_dir->filePath("first");
        const QString second = m_dir->filePath("second");
        QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
        storePath(first);
        auto r = registry();
        QVERIFY(settled(r->storageReady()));
        std::shared_ptr<AppDatabase> old = r->appDatabase();
        // Only the first database gets an account, so an empty list later proves that the second
        // one is being read.
        addAccount(*old, "first@example.org");
        QList<QList<Account>> seen;
        // A live watch keeps the old database in use during the change of path. The list it fills
        // is declared first and so outlives it.
        auto watch = old->watchAllAccounts([&](const auto &v) { seen << v; });
        QVERIFY(waitUntil([&] { return seen.size() == 1; }));

        awaitTask(r->storagePathSetting()->setPath(second));
        QVERIFY(settled(r->storageReady()));
        QCOMPARE(r->storageReady()->state(), State::Ready);
        std::shared_ptr<AppDatabase> current = r->appDatabase();
        // The old database is still held here, so the two pointers differ only if a new object was
        // made.
        QVERIFY(current != old);
        QVERIFY(awaitTask(current->getAllAccounts()).isEmpty());
        // The old database may close some time after the path change, so this asks repeatedly. A
        // query that still succeeds, or fails with another message, means keep waiting.
        QVERIFY(waitUntil([&] {
            try {
                awaitTask(old->getAllAccounts());
                return false;
            } catch (const DatabaseError &e) {
                return e.message() == "The database is closed";
            }
        }));
    }

    void secondStartOpensWithoutRecreating()
    {
        const QString folder = m_dir->filePath("store");
        QVERIFY(QDir().mkpath(folder));
        storePath(folder);
        {
            auto r = registry();
            QVERIFY(settled(r->storageReady()));
            addAccount(*r->appDatabase(), "kept@example.org");
            // Closes the file before the second registry opens it, as the end of a real run would.
            r->appDatabase()->closeNow();
        }
        auto r = registry();
        QVERIFY(settled(r->storageReady()));
        QCOMPARE(r->storageReady()->state(), State::Ready);
        // On an empty list value(0) gives a default account, so a recreated database fails the
        // comparison instead of crashing the test.
        QCOMPARE(awaitTask(r->appDatabase()->getAllAccounts()).value(0).email, QStringLiteral("kept@example.org"));
    }

    void defaultStoragePathIsDocumentsPlusKorvane()
    {
        auto folders = std::make_shared<FixedFolders>(QStringLiteral("C:\\Users\\Ann\\Documents"));
        // The name is joined with a forward slash even after a path with backslashes.
        QCOMPARE(awaitTask(getDefaultStoragePath(folders)), QStringLiteral("C:\\Users\\Ann\\Documents/Korvane"));
        // Asking for the default path only works out the name; no folder is created.
        QVERIFY(!QFileInfo::exists(QStringLiteral("C:\\Users\\Ann\\Documents/Korvane")));
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(getDefaultStoragePath(nullptr)));
    }

    void startupRegistersEachServiceAndLoadsPreferencesFirst()
    {
        // The path is set but its folder does not exist, so the app must end in Recovery. Setup
        // would mean that the path had not been read.
        storePath(m_dir->filePath("missing"));
        StartupOptions options;
        QStringList registered;
        // The failing entry sits between two good ones, to show that its exception neither ends
        // startup nor skips what follows. The lambdas write to a local list, which is fine because
        // startup is awaited within this test.
        options.registrations = {
            {"first", [&](PlatformServices &) { registered << "first"; }},
            {"broken", [&](PlatformServices &) { throw Error("no such device"); }},
            {"standard folders",
             [&](PlatformServices &s) {
                 registered << "standard folders";
                 s.standardFolders = std::make_shared<FixedFolders>("/docs");
             }},
        };
        options.settings = settingsFactory();
        messages.clear();
        // The handler is global to the process, so it is in place only while startup runs and is
        // then put back.
        auto previous = qInstallMessageHandler(collect);
        auto context = awaitTask(startApplication(std::move(options)));
        qInstallMessageHandler(previous);

        QCOMPARE(registered, (QStringList{"first", "standard folders"}));
        QVERIFY(context->platform->standardFolders);
        // The failed service is logged once, with its name and the reason in the same message.
        QCOMPARE(messages.filter("broken").size(), 1);
        QVERIFY(messages.filter("broken").first().contains("no such device"));
        // The stored path was known before the root decided.
        QVERIFY(context->root->rootView() != RootView::Setup);
        QVERIFY(waitUntil([&] { return context->root->rootView() == RootView::Recovery; }));
    }

    void exitRequestClosesTheDatabase()
    {
        const QString folder = m_dir->filePath("store");
        QVERIFY(QDir().mkpath(folder));
        storePath(folder);
        auto r = registry();
        KorvaneApp app(r.get());
        QVERIFY(waitUntil([&] { return app.rootView() == RootView::MainShell; }));
        // Holding the database here keeps the object usable after the app has closed it, so the
        // query below gets a proper error.
        auto db = r->appDatabase();
        app.closeDatabaseForExit();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, awaitTask(db->getAllAccounts()));
        // SQLite removes its -wal and -shm files when the last connection closes in order, so a
        // lone database file shows a complete close.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"korvane.sqlite"});
    }
};

// Unlike the guiless main used in the other tests, this one creates a GUI application when the Qt
// GUI module is linked.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
