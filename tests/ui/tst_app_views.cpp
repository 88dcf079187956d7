/*
 * Drives the application's view models against an AppFixture and checks what the user would see
 * and what ends up on disk. A test queues replies in answers (or a handler in onDialog), calls a
 * model method, waits with waitUntil or waitForRoot because the work finishes later, then reads
 * back the questions in asked, the texts in notices, the storage path and the registry's database.
 * Every test builds its own fixture, so no state passes between tests. Declaration order matters:
 * temporary folders come before the fixture that uses them and models after it, so that
 * destruction runs models first, then the application, then the files.
 */
#include "app_environment.h"
#include "app_fixture.h"
#include "common/http_test_server.h"
#include "common/test_support.h"
#include "storage/attachment_storage.h"
#include "database/app_database.h"
#include "features/export/export_card_model.h"
#include "features/onboarding/setup_view_model.h"
#include "features/recovery/storage_recovery_model.h"
#include "features/settings/settings_view_model.h"
#include "features/settings/storage_stats_model.h"
#include "features/shell/main_shell_model.h"
#include "platform/platform_services.h"
#include "platform/standard_folders.h"
#include "settings/service_registry.h"
#include "update/windows_update_service.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;
using namespace korvane::test;
using RootView = KorvaneApp::RootView;

namespace {

// A storage folder with an archive holding one account with one folder.
struct StoredArchive {
    // Builds the archive on disk before any application exists: the folder, the database file,
    // then one account and one folder row. A later test tells this archive from a newly created
    // one by its account count, 1 against 0.
    explicit StoredArchive(const QString &folder) : path(folder)
    {
        QDir().mkpath(folder);
        AppDatabase db(QDir(folder).filePath(QStringLiteral("korvane.sqlite")));
        account = addAccount(db);
        mailFolder = addFolder(db, account);
        // Waiting for the close ends this connection before a fixture opens the same file; the
        // constructor returns with nothing pending.
        awaitTask(db.close());
    }
    QString path;
    // The row ids are kept because tests need them to insert mails and to build attachment paths
    // of the form attachments/<account>/...
    qint64 account = 0;
    qint64 mailFolder = 0;
};

// Creates the parent folders as needed and replaces a file that is already there. A failing
// QVERIFY marks the running test as failed but returns only from this helper, so the caller still
// carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table of rows with which the slot of the same name is run, once per row.
class TestAppViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The page index is held between 0 and 2: prev() on page 0 and next() on page 2 leave it where
    // it is instead of wrapping around or finishing the setup.
    void firstStartShowsTheIntroduction()
    {
        AppFixture app;
        QCOMPARE(app.root->rootView(), RootView::Setup);
        SetupViewModel setup(app.env.get(), false);
        QCOMPARE(setup.currentPage(), 0);
        setup.prev();
        QCOMPARE(setup.currentPage(), 0);
        setup.next();
        setup.next();
        QCOMPARE(setup.currentPage(), 2);
        setup.next();
        QCOMPARE(setup.currentPage(), 2);
        // A swipe settles on a page the same way.
        setup.setCurrentPage(1);
        QCOMPARE(setup.currentPage(), 1);
    }

    void defaultStorageLocationCreatesTheArchive()
    {
        AppFixture app;
        SetupViewModel setup(app.env.get(), false);
        // Not even the documents folder exists at this point, so the default choice has to create
        // the parent as well as the archive folder in it.
        QVERIFY(!QFileInfo::exists(app.documents));
        setup.useDefaultPath();
        QVERIFY(app.waitForRoot(RootView::MainShell));
        const QString folder = app.documents + QStringLiteral("/Korvane");
        QCOMPARE(app.storagePath(), folder);
        QVERIFY(QFileInfo(folder + QStringLiteral("/korvane.sqlite")).isFile());
        // An account count of 0 can only be read from a database that is open and has its tables,
        // so this checks more than the file's presence.
        QCOMPARE(awaitTask(app.registry->appDatabase()->getAllAccounts()).size(), 0);
        QVERIFY(app.notices.isEmpty());
    }

    void chosenFolderIsCreatedAndStored()
    {
        AppFixture app;
        SetupViewModel setup(app.env.get(), false);
        // An invalid QVariant is the reply of a picker that was closed without a choice.
        app.answers = {QVariant()};
        setup.pickStoragePath();
        QVERIFY(waitUntil([&] { return app.asked.size() == 1; }));
        // Nothing is expected to change, so there is no condition to wait for; settling first
        // gives a wrong, late change of view the chance to appear before the check.
        settle();
        QCOMPARE(app.root->rootView(), RootView::Setup);

        // Three levels that do not exist yet, so the chosen folder has to be created together with
        // its parents.
        const QString folder = app.dir.filePath(QStringLiteral("a/b/archive"));
        app.answers = {QUrl::fromLocalFile(folder)};
        setup.pickStoragePath();
        QVERIFY(app.waitForRoot(RootView::MainShell));
        QCOMPARE(app.asked.last(), QStringLiteral("Choose the storage location for your email archive"));
        QCOMPARE(app.storagePath(), folder);
        QVERIFY(QFileInfo(folder + QStringLiteral("/korvane.sqlite")).isFile());
    }

    // With true as the second constructor argument the same two calls that choose a storage folder
    // in the tests above have no effect: no picker opens and the stored path stays as it was.
    void introductionAsDialogChoosesNothing()
    {
        AppFixture app(QStringLiteral("/nonexistent"));
        SetupViewModel setup(app.env.get(), true);
        setup.pickStoragePath();
        setup.useDefaultPath();
        settle();
        QVERIFY(app.asked.isEmpty());
        QCOMPARE(app.storagePath(), QStringLiteral("/nonexistent"));
    }

    // Both rows must lead to the recovery view, but they differ in the error: a missing folder
    // gives an empty recoveryError(), a file that cannot be read as a database gives a text.
    void unusableStorageShowsRecovery_data()
    {
        QTest::addColumn<bool>("notADatabase");
        QTest::newRow("folder deleted") << false;
        QTest::newRow("file that is no database") << true;
    }
    void unusableStorageShowsRecovery()
    {
        QFETCH(bool, notADatabase);
        QTemporaryDir storage;
        const QString database = storage.filePath(QStringLiteral("korvane.sqlite"));
        QString path = storage.path();
        if (notADatabase) {
            // 33 characters repeated 100 times make 3300 bytes, so the file is neither empty nor
            // very short; SQLite takes an empty file for a new database, which would not lead to
            // recovery.
            writeFile(database, QByteArray("this is not a database, just text").repeated(100));
        } else {
            path = storage.filePath(QStringLiteral("gone"));
        }
        // Read before the application starts, so that the comparison at the end shows whether the
        // attempt to open the file changed a single byte of it.
        const QByteArray before = notADatabase ? readAll(database) : QByteArray();
        AppFixture app(path);
        QVERIFY(app.waitForRoot(RootView::Recovery));
        QCOMPARE(app.root->storagePath(), path);
        QCOMPARE(app.root->recoveryError().isEmpty(), !notADatabase);
        // Looking at unusable storage must not alter it: the foreign file keeps its content, and
        // the missing folder is not created behind the user's back.
        if (notADatabase)
            QCOMPARE(readAll(database), before);
        else
            QVERIFY(!QFileInfo::exists(path));
    }

    // Runs the recovery actions in one session, each starting from the state the previous one
    // left: checking again and a dismissed picker keep the missing path, and only the new archive
    // leads on to the main shell.
    void recoveryActions()
    {
        QTemporaryDir storage;
        const QString missing = storage.filePath(QStringLiteral("gone"));
        AppFixture app(missing);
        QVERIFY(app.waitForRoot(RootView::Recovery));
        StorageRecoveryModel recovery(app.env.get());

        // Check again while the folder is still missing.
        recovery.retry();
        QVERIFY(app.waitForRoot(RootView::Recovery));
        QCOMPARE(app.root->storagePath(), missing);

        // A picker closed without a choice changes nothing.
        recovery.pickExistingDatabase();
        QVERIFY(waitUntil([&] { return app.asked.size() == 1; }));
        QCOMPARE(app.asked.last(), QStringLiteral("Select folder with existing database"));
        settle();
        QCOMPARE(app.storagePath(), missing);

        // "Create new archive" on a path that does not exist yet.
        const QString created = storage.filePath(QStringLiteral("new/nested/archive"));
        app.answers = {QUrl::fromLocalFile(created)};
        recovery.createNewArchive();
        QVERIFY(app.waitForRoot(RootView::MainShell));
        QCOMPARE(app.asked.last(), QStringLiteral("Choose new storage location"));
        QVERIFY(QFileInfo(created + QStringLiteral("/korvane.sqlite")).isFile());
    }

    // The single account is the proof that the existing file was opened: had a fresh database been
    // created at the chosen path, the count would be 0.
    void selectExistingDatabaseOpensItUnchanged()
    {
        QTemporaryDir storage;
        StoredArchive archive(storage.filePath(QStringLiteral("old")));
        AppFixture app(storage.filePath(QStringLiteral("gone")));
        QVERIFY(app.waitForRoot(RootView::Recovery));
        StorageRecoveryModel recovery(app.env.get());
        app.answers = {archive.path};
        recovery.pickExistingDatabase();
        QVERIFY(app.waitForRoot(RootView::MainShell));
        QCOMPARE(awaitTask(app.registry->appDatabase()->getAllAccounts()).size(), 1);
    }

    // Picking the folder already in use ends the change after the picker: no question about moving
    // data, the same path, and the archive still open with its one account.
    void choosingTheCurrentFolderAsksNothing()
    {
        QTemporaryDir storage;
        StoredArchive archive(storage.filePath(QStringLiteral("archive")));
        AppFixture app(archive.path);
        QVERIFY(app.waitForRoot(RootView::MainShell));
        SettingsViewModel settings(app.env.get());
        app.answers = {archive.path};
        settings.changeStoragePath();
        QVERIFY(waitUntil([&] { return !settings.changingStorage(); }));
        QCOMPARE(app.asked.size(), 1); // the picker only
        QCOMPARE(app.storagePath(), archive.path);
        QCOMPARE(awaitTask(app.registry->appDatabase()->getAllAccounts()).size(), 1);
    }

    // Goes through every way out of the change except copying: dismissing the question, cancelling
    // it, switching to an empty folder and switching back. The old archive's account reappears at
    // the end, so switching the path alone leaves the data where it was.
    void changePathOnlyAndBack()
    {
        QTemporaryDir storage;
        StoredArchive archive(storage.filePath(QStringLiteral("archive")));
        const QString empty = storage.filePath(QStringLiteral("empty"));
        AppFixture app(archive.path);
        QVERIFY(app.waitForRoot(RootView::MainShell));
        SettingsViewModel settings(app.env.get());
        QSignalSpy pathChanges(&settings, &SettingsViewModel::storagePathChanged);

        // Dismissed, then Cancel: nothing changes.
        app.answers = {empty, QVariant(), empty, 0};
        settings.changeStoragePath();
        QVERIFY(waitUntil([&] { return !settings.changingStorage(); }));
        settings.changeStoragePath();
        // Four questions in all show that the second run also got as far as its own "Move data?";
        // asked[1] below is the one from the first run.
        QVERIFY(waitUntil([&] { return !settings.changingStorage() && app.asked.size() == 4; }));
        QCOMPARE(app.asked[1], QStringLiteral("Move data?"));
        QCOMPARE(app.storagePath(), archive.path);
        // The picked folder may only be created once the question is confirmed, so two abandoned
        // runs leave no trace on disk.
        QVERIFY(!QFileInfo::exists(empty));

        // Button 1 changes the path without copying, so the new place starts as an archive with 0
        // accounts.
        app.answers = {empty, 1};
        settings.changeStoragePath();
        // The path is awaited before the view, because the main shell was already showing before
        // the change and waiting for it alone could end too early.
        QVERIFY(waitUntil([&] { return app.storagePath() == empty; }));
        QVERIFY(app.waitForRoot(RootView::MainShell));
        QCOMPARE(awaitTask(app.registry->appDatabase()->getAllAccounts()).size(), 0);
        // One signal for three runs: the two abandoned ones must not announce a change.
        QCOMPARE(pathChanges.size(), 1);

        app.answers = {archive.path, 1};
        settings.changeStoragePath();
        QVERIFY(waitUntil([&] { return app.storagePath() == archive.path; }));
        QVERIFY(app.waitForRoot(RootView::MainShell));
        QCOMPARE(awaitTask(app.registry->appDatabase()->getAllAccounts()).size(), 1);
    }

    void copyAndMoveReportsEachStep()
    {
        QTemporaryDir storage;
        StoredArchive archive(storage.filePath(QStringLiteral("archive")));
        // Files 0 to 119 go into subfolders 0 to 11, ten in each (i / 10), and each holds its own
        // number as text. With the database file that makes the 121 files of the final notice.
        for (int i = 0; i < 120; ++i)
            writeFile(QStringLiteral("%1/attachments/%2/%3/file%4.txt").arg(archive.path).arg(archive.account).arg(i / 10).arg(i),
                      QByteArray::number(i));
        const QString target = storage.filePath(QStringLiteral("moved/here"));
        AppFixture app(archive.path);
        QVERIFY(app.waitForRoot(RootView::MainShell));
        // The shown archive is open while the move starts.
        QCOMPARE(awaitTask(app.registry->appDatabase()->getAllAccounts()).size(), 1);
        SettingsViewModel settings(app.env.get());
        QStringList texts;
        // The signal also comes when the migration is over, so a text is recorded only while
        // migrating() holds. The list is compared as a whole, which means a repeated or missing
        // step fails the test too.
        connect(&settings, &SettingsViewModel::migrationChanged, this, [&] {
            if (settings.migrating())
                texts << settings.migrationText();
        });
        // Button 2 copies the data and then switches to the target.
        app.answers = {target, 2};
        settings.changeStoragePath();
        QVERIFY(waitUntil([&] { return !settings.changingStorage(); }));
        // Attachments are reported at every fiftieth file and once more at the end: 120 files give
        // 50, 100 and 120.
        QCOMPARE(texts, (QStringList{"Copying data…", "Copying: korvane.sqlite", "Copying: attachments (50)",
                                     "Copying: attachments (100)", "Copying: attachments (120)"}));
        QCOMPARE(app.notices, QStringList{"121 files copied successfully."});
        QCOMPARE(app.storagePath(), target);
        QVERIFY(app.waitForRoot(RootView::MainShell));
        QCOMPARE(awaitTask(app.registry->appDatabase()->getAllAccounts()).size(), 1);
        // File 119 is the last one written, in subfolder 119 / 10 = 11; its content shows that
        // nested folders were copied with their data.
        QCOMPARE(readAll(QStringLiteral("%1/attachments/%2/11/file119.txt").arg(target).arg(archive.account)),
                 QByteArray("119"));
        // The old folder stays as it was.
        QVERIFY(QFileInfo(archive.path + QStringLiteral("/korvane.sqlite")).isFile());
    }

    // The copy is made to fail, after which the application has to be back on the old archive:
    // path unchanged, database answering, and a model that was already showing the archive still
    // receiving its changes.
    void failedMoveKeepsTheOldArchiveUsable()
    {
        QTemporaryDir storage;
        StoredArchive archive(storage.filePath(QStringLiteral("archive")));
        const QString blocked = storage.filePath(QStringLiteral("blocked"));
        // A regular file takes the place of the target's parent, so no folder can be created below
        // it on any platform.
        writeFile(blocked, "a file where the new folder should be");
        AppFixture app(archive.path);
        QVERIFY(app.waitForRoot(RootView::MainShell));
        SettingsViewModel settings(app.env.get());
        // Created and loaded before the failing move on purpose: the check at the end is about a
        // view that lived through it, not one opened afterwards.
        StorageStatsModel stats(app.env.get());
        QVERIFY(waitUntil([&] { return stats.state() == StorageStatsModel::State::Ready; }));
        app.answers = {blocked + QStringLiteral("/inside"), 2};
        settings.changeStoragePath();
        QVERIFY(waitUntil([&] { return !settings.changingStorage(); }));
        QCOMPARE(app.notices.size(), 1);
        QVERIFY2(app.notices[0].startsWith(QStringLiteral("Error copying files: ")), qPrintable(app.notices[0]));
        QCOMPARE(app.errorNotices, QList<bool>{true});
        QVERIFY(!settings.migrating());
        QCOMPARE(app.storagePath(), archive.path);
        QCOMPARE(awaitTask(app.registry->appDatabase()->getAllAccounts()).size(), 1);
        // Views reading the archive read it again and follow its changes.
        auto db = app.registry->appDatabase();
        awaitTask(db->insertEmailReturningId(emailValues(archive.account, archive.mailFolder, 1, "after the failed move")));
        QVERIFY(waitUntil([&] {
            return stats.state() == StorageStatsModel::State::Ready && stats.rowCount() == 1
                && stats.data(stats.index(0), StorageStatsModel::CountRole).toLongLong() == 1;
        }));
    }

    // Three mails surround the limit: one second before it, exactly on it and at the present. Only
    // the first may be deleted, with its attachments, and only after the question is confirmed.
    void cleanupCountsStrictlyBeforeTheCutoff()
    {
        QTemporaryDir storage;
        StoredArchive archive(storage.filePath(QStringLiteral("archive")));
        AppFixture app(archive.path);
        QVERIFY(app.waitForRoot(RootView::MainShell));
        const QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
        // A year counts as 365 days, without leap days. Six years are 2190 days, so the limit
        // falls on 17 December 2020, 12:00 UTC, one day later than the calendar would give because
        // of 29 February 2024.
        const QDateTime cutoff = now.addSecs(-6LL * 365 * 24 * 3600);
        auto db = app.registry->appDatabase();
        const qint64 older = awaitTask(db->insertEmailReturningId(emailValues(archive.account, archive.mailFolder, 1, "older", cutoff.addSecs(-1))));
        const qint64 atCutoff = awaitTask(db->insertEmailReturningId(emailValues(archive.account, archive.mailFolder, 2, "at cutoff", cutoff)));
        awaitTask(db->insertEmailReturningId(emailValues(archive.account, archive.mailFolder, 3, "new", now)));
        AttachmentStorageService files(archive.path);
        const QString olderFile = awaitTask(files.saveAttachment(archive.account, older, "invoice.pdf", "pdf"));
        const QString keptFile = awaitTask(files.saveAttachment(archive.account, atCutoff, "kept.pdf", "pdf"));
        SettingsViewModel settings(app.env.get());
        // The model has to use the same fixed time as the mails above. With the real clock the
        // limit would move on and the mail at the cutoff would soon count as older.
        settings.setClock([now] { return now; });

        app.answers = {0}; // Cancel
        settings.confirmDelete(6);
        // cleanupRunningAge() is 0 while no cleanup runs; the number of questions is checked with
        // it, because the age alone is also 0 before anything has started.
        QVERIFY(waitUntil([&] { return settings.cleanupRunningAge() == 0 && app.asked.size() == 1; }));
        QCOMPARE(app.asked[0], QStringLiteral("Delete emails permanently?"));
        QVERIFY(app.questionBodies[0].startsWith(QStringLiteral("1 email(s) older than 6 years will be deleted permanently.\n\n")));
        // The count is strict as well: the older mail and the one at the cutoff are before now,
        // the third is dated exactly now and is left out. So 2 means nothing was deleted.
        QCOMPARE(awaitTask(db->countEmailsOlderThan(now)), 2);

        app.answers = {1};
        settings.confirmDelete(6);
        QVERIFY(waitUntil([&] { return app.notices.size() == 1; }));
        QCOMPARE(app.notices[0], QStringLiteral("1 email(s) deleted."));
        // Asking a day later takes in the mail dated now, so the 2 left are the one at the cutoff
        // and the new one.
        QCOMPARE(awaitTask(db->countEmailsOlderThan(now.addDays(1))), 2);
        // The deleted mail's attachment folder goes with it; the others stay.
        QVERIFY(waitUntil([&] { return !QFileInfo::exists(QFileInfo(olderFile).path()); }));
        QVERIFY(QFileInfo::exists(keptFile));

        // No mail is ten years old, so the notice comes without a question before it: asked stays
        // at the 2 from the runs above.
        settings.confirmDelete(10);
        QVERIFY(waitUntil([&] { return app.notices.size() == 2; }));
        QCOMPARE(app.notices[1], QStringLiteral("No emails found in this period."));
        QCOMPARE(app.asked.size(), 2);
    }

    // A setter's effect is awaited through the getter, since the model shows a value once its
    // holder has taken it. The first four checks fix the defaults of a fresh installation.
    void settingsFollowTheirHolders()
    {
        QTemporaryDir storage;
        AppFixture app(storage.path());
        SettingsViewModel settings(app.env.get());
        QCOMPARE(settings.themeSegment(), 0);
        QCOMPARE(settings.languageCode(), QStringLiteral("system"));
        QCOMPARE(settings.batchSize(), 1000);
        QVERIFY(settings.autoTrash());
        // Segment 0 follows the system, here reported as dark. Segment 1 is then light in spite of
        // it, and segment 2 dark by its own choice.
        app.root->setSystemDarkSource([] { return true; });
        QVERIFY(app.root->darkTheme());
        settings.setThemeSegment(1);
        QVERIFY(waitUntil([&] { return settings.themeSegment() == 1; }));
        QVERIFY(!app.root->darkTheme());
        settings.setThemeSegment(2);
        QVERIFY(waitUntil([&] { return app.root->darkTheme(); }));
        settings.setLanguage(QStringLiteral("ja"));
        QVERIFY(waitUntil([&] { return settings.languageCode() == QLatin1String("ja"); }));
        settings.setLanguage(QStringLiteral("system"));
        QVERIFY(waitUntil([&] { return settings.languageCode() == QLatin1String("system"); }));
        settings.setBatchSize(5000);
        settings.setBatchSize(1234); // not offered
        QVERIFY(waitUntil([&] { return settings.batchSize() == 5000; }));
        // The refused 1234 was set last, so a late write of it would replace 5000 after the wait
        // has ended; hence the second look after settling.
        settle();
        QCOMPARE(settings.batchSize(), 5000);
        settings.toggleAutoTrash();
        QVERIFY(waitUntil([&] { return !settings.autoTrash(); }));
        QCOMPARE(settings.languages().size(), 10);
        QCOMPARE(settings.languages()[9].toMap()[QStringLiteral("label")].toString(), QStringLiteral("Português (BR)"));

        settings.openTerms();
        settings.openPrivacyPolicy();
        QCOMPARE(app.opener->opened.size(), 2);
        QVERIFY(app.opener->opened[0].startsWith(QStringLiteral("https://")));
    }

    void mainShellNavigationAndExit()
    {
        QTemporaryDir storage;
        StoredArchive archive(storage.filePath(QStringLiteral("archive")));
        AppFixture app(archive.path);
        QVERIFY(app.waitForRoot(RootView::MainShell));
        auto db = app.registry->appDatabase();
        {
            // The block ends this shell's life before the exit request below, which needs a moment
            // with no shell at all.
            MainShellModel shell(app.env.get());
            QCOMPARE(shell.selectedIndex(), 0);
            QSignalSpy changes(&shell, &MainShellModel::selectedIndexChanged);
            // Choosing the page already shown is no change and sends no signal. The two real
            // changes after it, to 1 and to 2, make the generation 2.
            shell.select(0);
            QCOMPARE(changes.size(), 0);
            shell.select(1);
            shell.select(2);
            QCOMPARE(shell.selectedIndex(), 2);
            QCOMPARE(shell.generation(), 2);
            shell.openPrivacyPolicy();
            QCOMPARE(app.opener->opened, QStringList{QString::fromLatin1(KORVANE_TEST_PRIVACY_URL)});
        }
        // Without a shell nobody acts on the exit request.
        app.root->requestExit();
        // A query that still answers shows that the database was left open.
        QCOMPARE(awaitTask(db->getAllAccounts()).size(), 1);
        MainShellModel shell(app.env.get());
        app.root->requestExit();
        // With a shell present the same request closes the database, and a query on it throws.
        // There is no wait in between: the close has to take effect within requestExit().
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(db->getAllAccounts()));
    }

    // The running build is 12, and the build number alone decides: 13 is offered, while 12 is not,
    // although that row carries the higher version "2.0". A download address that is not https
    // still shows the notice but must open nothing.
    void updateNotice_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("higher build")
            << QByteArray("{\"version\":\"1.0.8\",\"build\":13,\"download_url\":\"https://example.org/setup\",\"release_notes\":\"Fixes\"}")
            << true << QStringList{"https://example.org/setup"};
        QTest::newRow("same build") << QByteArray("{\"version\":\"2.0\",\"build\":12,\"download_url\":\"https://example.org/setup\"}")
                                    << false << QStringList{};
        QTest::newRow("http address opens nothing")
            << QByteArray("{\"version\":\"1.0.8\",\"build\":13,\"download_url\":\"http://example.org/setup\"}") << true
            << QStringList{};
        QTest::newRow("file address opens nothing")
            << QByteArray("{\"version\":\"1.0.8\",\"build\":13,\"download_url\":\"file:///etc/passwd\"}") << true
            << QStringList{};
        QTest::newRow("no address") << QByteArray("{\"version\":\"1.0.8\",\"build\":13}") << true << QStringList{};
    }
    void updateNotice()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, shown);
        QFETCH(QStringList, opened);
        HttpTestServer server([document](const QByteArray &) { return std::make_pair(200, document); });
        // The service is handed over by address further down; declared before the fixture, it is
        // destroyed after the application that uses it.
        WindowsUpdateService service(QUrl(QStringLiteral("http://127.0.0.1:%1/version.json").arg(server.port())),
                                     QStringLiteral("12"));
        QTemporaryDir storage;
        AppFixture app(storage.path());
        app.env->setUpdateService(&service);
        MainShellModel shell(app.env.get());
        QSignalSpy updates(&shell, &MainShellModel::updateChanged);
        shell.startUpdateCheck();
        shell.startUpdateCheck(); // once per shell
        if (shown) {
            QVERIFY(waitUntil([&] { return shell.updateAvailable(); }));
            QCOMPARE(shell.updateVersion(), QStringLiteral("1.0.8"));
            shell.downloadUpdate();
            // Asking for the download takes the notice away at once in every row that shows it,
            // also in those where no address is opened.
            QVERIFY(!shell.updateAvailable());
        } else {
            // An update that is not offered gives nothing to wait for, so a fixed pause stands in.
            // The spy adds that the notice did not appear and vanish in the meantime.
            settle(500);
            QVERIFY(!shell.updateAvailable());
            QCOMPARE(updates.size(), 0);
        }
        QCOMPARE(app.opener->opened, opened);
        QCOMPARE(shell.updateChecks(), 2);
    }

    // One card runs four exports in turn: without accounts, a full one, one with a file that
    // cannot be written and one that is dismissed. The notices pile up across them, so each step
    // waits for the next count.
    void exportCardFlow()
    {
        QTemporaryDir storage;
        // An existing empty folder is enough to reach the main shell with a new archive, unlike a
        // missing one, which leads to recovery.
        AppFixture app(storage.path());
        QVERIFY(app.waitForRoot(RootView::MainShell));
        ExportCardModel card(app.env.get());
        card.startExport(ExportCardModel::Format::Eml);
        QVERIFY(waitUntil([&] { return app.notices.size() == 1; }));
        QCOMPARE(app.notices[0], QStringLiteral("No accounts available."));

        auto db = app.registry->appDatabase();
        const qint64 account = addAccount(*db);
        const qint64 inbox = addFolder(*db, account, QStringLiteral("INBOX"));
        addFolder(*db, account, QStringLiteral("Empty"));
        for (int i = 1; i <= 3; ++i)
            awaitTask(db->insertEmailReturningId(emailValues(account, inbox, i, QStringLiteral("Mail %1").arg(i))));

        QStringList folderLabels;
        // -2 is neither an index nor the -1 that means no account is chosen, so a dialog that
        // never opened cannot pass for either.
        int accountIndex = -2;
        // Plays the user in the selection dialog: waits for the folders, notes what is offered,
        // chooses the first folder and accepts. An empty result counts as dismissed, so when
        // loading hangs no export takes place and the wait for the second notice fails.
        app.onDialog = [&](QObject *model) -> QVariant {
            auto *selection = qobject_cast<ExportSelectionModel *>(model);
            accountIndex = selection->accountIndex();
            if (!waitUntil([&] { return !selection->loading(); }))
                return {};
            folderLabels = selection->folderLabels();
            // With no folder chosen yet the export must not be possible; if it were, the dialog is
            // dismissed here and the test fails further down.
            if (selection->canExport())
                return {};
            selection->chooseFolder(0);
            return selection->canExport();
        };
        const QString destination = storage.filePath(QStringLiteral("out"));
        QDir().mkpath(destination);
        app.answers = {destination};
        card.startExport(ExportCardModel::Format::Eml);
        QVERIFY(waitUntil([&] { return app.notices.size() == 2; }));
        QCOMPARE(accountIndex, 0);
        QCOMPARE(folderLabels, (QStringList{"INBOX (3)", "Empty (0)"}));
        QVERIFY2(app.notices[1].startsWith(QStringLiteral("3 email(s) exported to:\n")), qPrintable(app.notices[1]));
        QVERIFY(!card.isExporting());
        QCOMPARE(card.exportDone(), 3);
        QCOMPARE(card.exportTotal(), 3);

        // A mail whose file cannot be made is passed over, and the notice says so.
        const QStringList written = QDir(destination + QStringLiteral("/INBOX")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written.size(), 3);
        const QString second = storage.filePath(QStringLiteral("out2"));
        // A folder with the name of the first mail's file stands in its way, so that file cannot
        // be created while the other two can: 2 exported, 1 skipped.
        QVERIFY(QDir().mkpath(second + QStringLiteral("/INBOX/") + written[0]));
        app.answers = {second};
        // Besides keeping the expected warning out of the log, this fails the test if the warning
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Skipped e-mail ")));
        card.startExport(ExportCardModel::Format::Eml);
        QVERIFY(waitUntil([&] { return app.notices.size() == 3; }));
        QVERIFY2(app.notices[2].startsWith(QStringLiteral("2 email(s) exported to:\n")), qPrintable(app.notices[2]));
        QVERIFY2(app.notices[2].endsWith(QStringLiteral("\n1 email(s) could not be written and were skipped.")),
                 qPrintable(app.notices[2]));
        // Brings the list back to 2, the number that must still stand after the dismissed export.
        app.notices.removeLast();

        // Two accounts: nothing is chosen; a dismissed dialog ends the export quietly.
        addAccount(*db, QStringLiteral("second@example.org"));
        app.onDialog = [&](QObject *model) -> QVariant {
            auto *selection = qobject_cast<ExportSelectionModel *>(model);
            accountIndex = selection->accountIndex();
            folderLabels = selection->folderLabels();
            return {};
        };
        card.startExport(ExportCardModel::Format::Mbox);
        // The earlier exports left 0 here, so -1 can only come from the new handler; settling
        // afterwards leaves time for a notice that should not come.
        QVERIFY(waitUntil([&] { return accountIndex == -1; }));
        settle();
        QVERIFY(folderLabels.isEmpty());
        QCOMPARE(app.notices.size(), 2);
        QVERIFY(!card.isExporting());
    }

    void storageStatisticsFollowTheArchive()
    {
        QTemporaryDir storage;
        StoredArchive archive(storage.filePath(QStringLiteral("archive")));
        AppFixture app(archive.path);
        QVERIFY(app.waitForRoot(RootView::MainShell));
        StorageStatsModel stats(app.env.get());
        // Checks the model's rows, indexes and signals at every change; it is attached before the
        // first load ends, so that the initial filling is covered too.
        QAbstractItemModelTester tester(&stats);
        QVERIFY(waitUntil([&] { return stats.state() == StorageStatsModel::State::Ready; }));
        QCOMPARE(stats.accountCount(), 1);
        auto db = app.registry->appDatabase();
        // The count goes from 0 to 2 without any call to the model: it has to notice the inserts
        // in the database by itself.
        QVERIFY(waitUntil([&] { return stats.data(stats.index(0), StorageStatsModel::CountRole).toLongLong() == 0; }));
        awaitTask(db->insertEmailReturningId(emailValues(archive.account, archive.mailFolder, 1, "one")));
        awaitTask(db->insertEmailReturningId(emailValues(archive.account, archive.mailFolder, 2, "two")));
        QVERIFY(waitUntil([&] { return stats.data(stats.index(0), StorageStatsModel::CountRole).toLongLong() == 2; }));
        QCOMPARE(stats.data(stats.index(0), StorageStatsModel::NameRole).toString(), QStringLiteral("User"));
    }

    // Without a storage path there is no database to read, and the state is right from
    // construction on, with no wait.
    void statisticsWithoutADatabase()
    {
        AppFixture app;
        StorageStatsModel stats(app.env.get());
        QCOMPARE(stats.state(), StorageStatsModel::State::Unavailable);
    }
};

// Provides main() for this program. The moc output is included after it because the Q_OBJECT class
// is declared in a source file, not in a header.
QTEST_MAIN(TestAppViews)
#include "tst_app_views.moc"
