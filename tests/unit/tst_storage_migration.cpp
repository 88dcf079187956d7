/*
 * Checks that StorageMigrationService copies an archive, meaning up to four database files and the
 * attachments tree, from the old folder to a new one without changing the old one. Every test
 * fills m_old, sometimes prepares m_new, and runs migrate() or migrateFailure(). It then compares
 * the returned count, the progress steps, the log and the files on both sides. Database files are
 * copied before attachments, so after a failure the steps show how far the copying got. The
 * failure tests provoke real system errors through blocking files, blocking folders and a limit on
 * file size.
 */
#include "common/test_support.h"
#include "platform/platform_services.h"
#include "settings/service_registry.h"
#include "storage/bookmark_service.h"
#include "storage/storage_migration_service.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

using namespace korvane;
using namespace korvane::test;

namespace {

// Takes the text from the system instead of spelling it out, so the comparison does not depend on
// the wording or language of the machine.
QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Creates missing parent folders and replaces an existing file. A failed check marks the test as
// failed but returns only from this helper, so the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every file below root: relative path -> contents.
QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> files;
    // Hidden files are included, so dot files and leftovers with hidden names show up in
    // comparisons. Folders are not listed, which makes empty ones invisible.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readAll(path));
    }
    // The map is sorted by path, so two trees compare equal whatever order the file system lists
    // them in.
    return files;
}

int fileCount(const QString &root)
{
    // A folder that does not exist counts as 0, which lets tests ask about the target before it is
    // created.
    return int(tree(root).size());
}

// Files may grow to limit bytes while it lives; writes beyond fail with EFBIG,

} // namespace

class TestStorageMigration : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_old;
    // Only the path is set by init(); the folder is left for the migration to create. Tests may
    // point it elsewhere before they call migrate().
    QString m_new;
    QStringList m_progress;

    StorageMigrationService::Progress record()
    {
        return [this](const QString &step) { m_progress << step; };
    }

    // count attachment files spread over accounts and e-mails as the attachment storage lays them out.
    void addAttachments(int count, const QString &root)
    {
        // Spreads the files over 3 accounts and 7 e-mails, each with its own content and length.
        // For i = 10 the file is attachments/2/103/file 10.txt with 11 + 2 + 10 = 23 bytes, so a
        // mixed-up or shortened copy shows.
        for (int i = 0; i < count; ++i) {
            const QString path
                = QStringLiteral("%1/attachments/%2/%3/file %4.txt").arg(root).arg(1 + i % 3).arg(100 + i % 7).arg(i);
            writeFile(path, QByteArray("attachment ") + QByteArray::number(i) + QByteArray(i, 'x'));
        }
    }

    int migrate()
    {
        StorageMigrationService service;
        // The new folder comes first and the old one second.
        return awaitTask(service.migrateStorage(m_new, m_old, record()));
    }

    // Returns the error's text, or an empty string if the migration succeeded, so a check for a
    // part of the text also fails when nothing was thrown.
    QString migrateFailure()
    {
        try {
            migrate();
        } catch (const Error &e) {
            return e.message();
        }
        return {};
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_old = m_dir->filePath(QStringLiteral("old"));
        m_new = m_dir->filePath(QStringLiteral("new"));
        m_progress.clear();
        QVERIFY(QDir().mkpath(m_old));
    }

    void copiesDatabaseAndAttachments()
    {
        writeFile(m_old + "/korvane.sqlite", "SQLite format 3\0 archive");
        addAttachments(120, m_old);
        const auto before = tree(m_old);
        // 120 attachments and one database file.
        QCOMPARE(before.size(), 121);

        // What the target holds at each report: nothing copies ahead of it.
        QList<int> copiedAtReport;
        StorageMigrationService service;
        LogCapture log("korvane.storage");
        const int count = awaitTask(service.migrateStorage(m_new, m_old, [&](const QString &step) {
            m_progress << step;
            // Counts the files in the target while the report is being delivered, which shows
            // whether a step is reported before or after its copying.
            copiedAtReport << fileCount(m_new);
        }));

        QCOMPARE(count, 121);
        QCOMPARE(m_progress,
                 (QStringList{"korvane.sqlite", "attachments (50)", "attachments (100)", "attachments (120)"}));
        // The database is reported before it is copied, so the target holds 0 files. Attachments
        // are reported after copying: 1 + 50 = 51, then 101, then 121.
        QCOMPARE(copiedAtReport, (QList<int>{0, 51, 101, 121}));
        QCOMPARE(tree(m_new), before);
        // The migration copies and does not move, so the old folder keeps everything.
        QCOMPARE(tree(m_old), before);
        QCOMPARE(log.lines(QtInfoMsg), (QStringList{"StorageMigration: copied korvane.sqlite",
                                                    "StorageMigration: copied 120 attachment files"}));
    }

    void databaseFiles_data()
    {
        // The files are created in one order and expected in another, because the service reports
        // them in a fixed order that does not depend on the folder listing.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("reported");
        QTest::addRow("all four") << QStringList{"korvane.sqlite-journal", "korvane.sqlite-shm", "korvane.sqlite-wal",
                                                 "korvane.sqlite"}
                                  << QStringList{"korvane.sqlite", "korvane.sqlite-wal", "korvane.sqlite-shm",
                                                 "korvane.sqlite-journal"};
        QTest::addRow("database only") << QStringList{"korvane.sqlite"} << QStringList{"korvane.sqlite"};
        QTest::addRow("with write-ahead log")
            << QStringList{"korvane.sqlite-shm", "korvane.sqlite", "korvane.sqlite-wal"}
            << QStringList{"korvane.sqlite", "korvane.sqlite-wal", "korvane.sqlite-shm"};
        // Each file is looked for by itself, so a journal is copied even without its database.
        QTest::addRow("journal without database") << QStringList{"korvane.sqlite-journal"}
                                                  << QStringList{"korvane.sqlite-journal"};
        QTest::addRow("none") << QStringList{} << QStringList{};
    }

    void databaseFiles()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, reported);
        for (const QString &name : present)
            writeFile(m_old + "/" + name, name.toUtf8() + " contents");
        // Starts like a database file but is not one of the four names, so it must stay behind.
        writeFile(m_old + "/korvane.sqlite-other", "not a database file");
        writeFile(m_old + "/notes.txt", "not a database file");

        LogCapture log("korvane.storage");
        QCOMPARE(migrate(), int(reported.size()));
        QCOMPARE(m_progress, reported);
        QStringList copied;
        for (const QString &name : reported) {
            QCOMPARE(readAll(m_new + "/" + name), name.toUtf8() + " contents");
            copied << "StorageMigration: copied " + name;
        }
        // The folder listing is sorted by name and the reports follow the copying order, so the
        // expected names are sorted first. Listing all entries would also reveal a stray
        // attachments folder or temporary file.
        QCOMPARE(QDir(m_new).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), [&] {
            QStringList sorted = reported;
            sorted.sort();
            return sorted;
        }());
        // No attachments folder: no attachment report and no attachment line.
        QCOMPARE(log.lines(QtInfoMsg), copied);
    }

    void attachmentReports_data()
    {
        // There is one report per full 50 files and one at the end if there were any files. So 120
        // files give 2 + 1 = 3 reports, 49 give only the last one, and 0 give none.
        QTest::addColumn<int>("files");
        QTest::addColumn<QStringList>("reported");
        QTest::addRow("none") << 0 << QStringList{};
        QTest::addRow("one") << 1 << QStringList{"attachments (1)"};
        QTest::addRow("49") << 49 << QStringList{"attachments (49)"};
        // The 50th file is reported when it is done, the end once more with the same count.
        QTest::addRow("50") << 50 << QStringList{"attachments (50)", "attachments (50)"};
        QTest::addRow("51") << 51 << QStringList{"attachments (50)", "attachments (51)"};
        QTest::addRow("100") << 100 << QStringList{"attachments (50)", "attachments (100)", "attachments (100)"};
        QTest::addRow("120") << 120 << QStringList{"attachments (50)", "attachments (100)", "attachments (120)"};
    }

    void attachmentReports()
    {
        QFETCH(int, files);
        QFETCH(QStringList, reported);
        // The folder exists even in the row without files, so that row covers an empty attachments
        // folder rather than a missing one.
        QVERIFY(QDir().mkpath(m_old + "/attachments/1/2"));
        addAttachments(files, m_old);
        LogCapture log("korvane.storage");
        // Calls the attachment step directly, so no database file adds to the count or the
        // reports.
        QCOMPARE(awaitTask(StorageMigrationService::_copyAttachments(m_old, m_new, record())), files);
        QCOMPARE(m_progress, reported);
        QCOMPARE(tree(m_new + "/attachments"), tree(m_old + "/attachments"));
        if (files > 0)
            QCOMPARE(log.lines(QtInfoMsg),
                     QStringList{QStringLiteral("StorageMigration: copied %1 attachment files").arg(files)});
        else
            QCOMPARE(log.lines(QtInfoMsg), QStringList{});
    }

    void withoutAttachmentsFolder()
    {
        writeFile(m_old + "/korvane.sqlite", "db");
        // A missing attachments folder is a normal case that counts as 0 and raises no error.
        QCOMPARE(awaitTask(StorageMigrationService::_copyAttachments(m_old, m_new, record())), 0);
        QCOMPARE(migrate(), 1);
        QCOMPARE(m_progress, QStringList{"korvane.sqlite"});
        QVERIFY(!QFileInfo::exists(m_new + "/attachments"));
    }

    void attachmentsAsFileIsNoFolder()
    {
        writeFile(m_old + "/korvane.sqlite", "db");
        // The name is taken by a plain file, which is treated as if there were no attachments: it
        // is neither copied nor counted.
        writeFile(m_old + "/attachments", "a file, not a folder");
        QCOMPARE(migrate(), 1);
        QCOMPARE(m_progress, QStringList{"korvane.sqlite"});
    }

    void hiddenAndDeepFilesKeepTheirPaths()
    {
        writeFile(m_old + "/attachments/1/2/.hidden", "hidden");
        // The length is given because the content starts with a zero byte, which would otherwise
        // end the string at once.
        writeFile(m_old + "/attachments/1/2/deeper/still/deeper.bin", QByteArray("\0\1\2\3", 4));
        // The two escaped bytes are the UTF-8 form of one letter, so the name goes through
        // decoding and encoding on its way.
        writeFile(m_old + "/attachments/3/4/Umlaut \xc3\xbc.txt", "u");
        QVERIFY(QDir().mkpath(m_old + "/attachments/5/6"));
        QCOMPARE(migrate(), 3);
        QCOMPARE(tree(m_new), tree(m_old));
        // Empty folders hold no file and are not counted.
        QCOMPARE(m_progress, QStringList{"attachments (3)"});
    }

    void existingFilesAreOverwritten()
    {
        writeFile(m_old + "/korvane.sqlite", "new archive");
        writeFile(m_old + "/attachments/1/2/a.txt", "new a");
        // The files in the way are longer than the new ones, so writing over them without cutting
        // them off would leave a visible tail.
        writeFile(m_new + "/korvane.sqlite", "an older and longer archive that must go");
        writeFile(m_new + "/attachments/1/2/a.txt", "older and longer a");
        // Has no counterpart in the old folder; the migration overwrites but does not tidy up the
        // target.
        writeFile(m_new + "/attachments/1/2/b.txt", "b stays");
        QCOMPARE(migrate(), 2);
        QCOMPARE(readAll(m_new + "/korvane.sqlite"), QByteArray("new archive"));
        QCOMPARE(readAll(m_new + "/attachments/1/2/a.txt"), QByteArray("new a"));
        QCOMPARE(readAll(m_new + "/attachments/1/2/b.txt"), QByteArray("b stays"));
    }

    void missingParentsAreCreated()
    {
        // Three levels above the new folder are missing too, and its name contains a space.
        m_new = m_dir->filePath(QStringLiteral("a/b/c/new archive"));
        writeFile(m_old + "/korvane.sqlite", "db");
        writeFile(m_old + "/attachments/1/2/a.txt", "a");
        QCOMPARE(migrate(), 2);
        QCOMPARE(tree(m_new), tree(m_old));
    }

    void emptyOldFolderCreatesTheNewOne()
    {
        QCOMPARE(migrate(), 0);
        // With nothing to copy the migration still succeeds and leaves a folder ready for use.
        QVERIFY(QFileInfo(m_new).isDir());
        QCOMPARE(m_progress, QStringList{});
    }

    void newFolderInsideTheOldAttachments()
    {
        writeFile(m_old + "/korvane.sqlite", "db");
        addAttachments(60, m_old);
        // The target lies inside the tree being copied, so new files appear there during the run.
        // Only the 1 + 60 files present at the start may be copied.
        m_new = m_old + "/attachments/moved";
        QCOMPARE(migrate(), 61);
        QCOMPARE(fileCount(m_new), 61);
        // This folder would hold files if the migration had picked up its own copies.
        QCOMPARE(fileCount(m_old + "/attachments/moved/attachments/moved"), 0);
    }

    void newFolderCannotBeCreated()
    {
        writeFile(m_old + "/korvane.sqlite", "db");
        writeFile(m_dir->filePath("blocker"), "a file where a folder must be");
        // The parent is a plain file, so the system refuses to create a folder below it and gives
        // ENOTDIR.
        m_new = m_dir->filePath("blocker/new");
        const QString message = migrateFailure();
        QVERIFY2(message.contains(reason(ENOTDIR)), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(m_new)), qPrintable(message));
        // No step was reported, so the failure came before any copying began.
        QCOMPARE(m_progress, QStringList{});
        QCOMPARE(readAll(m_dir->filePath("blocker")), QByteArray("a file where a folder must be"));
    }

    void oldFolderUnreachable_data()
    {
        QTest::addColumn<bool>("isFile");
        QTest::addColumn<int>("error");
        // A missing folder and a file in its place are told apart by the system's error, and the
        // message must carry the right one.
        QTest::addRow("missing") << false << ENOENT;
        QTest::addRow("a file") << true << ENOTDIR;
    }

    void oldFolderUnreachable()
    {
        QFETCH(bool, isFile);
        QFETCH(int, error);
        QVERIFY(QDir(m_old).removeRecursively());
        if (isFile)
            writeFile(m_old, "not a folder");
        const QString message = migrateFailure();
        QVERIFY2(message.contains(reason(error)), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(m_old)), qPrintable(message));
        QCOMPARE(m_progress, QStringList{});
        // The old folder is checked before the new one is created, so a failed attempt leaves no
        // empty folder behind.
        QVERIFY(!QFileInfo::exists(m_new));
    }

    void sameFolderCopiesNothing()
    {
        writeFile(m_old + "/korvane.sqlite", "db");
        addAttachments(3, m_old);
        const auto before = tree(m_old);
        // Names the old folder in another spelling, with "/./" and a trailing slash. A plain
        // comparison of the two strings would miss that they are the same, and the archive would
        // be copied onto itself.
        m_new = m_dir->path() + "/./old/";
        const QString message = migrateFailure();
        QVERIFY2(message.contains("current storage folder"), qPrintable(message));
        QCOMPARE(m_progress, QStringList{});
        QCOMPARE(tree(m_old), before);
    }

    void attachmentFolderBlockedKeepsEarlierFiles()
    {
        writeFile(m_old + "/korvane.sqlite", "db");
        writeFile(m_old + "/attachments/1/2/a.txt", "a");
        const auto before = tree(m_old);
        // A file where an account's folder must go.
        writeFile(m_new + "/attachments/1", "in the way");
        const QString message = migrateFailure();
        QVERIFY2(!message.isEmpty(), "the move should fail");
        QVERIFY2(message.contains(QDir::toNativeSeparators(m_new + "/attachments/1")), qPrintable(message));
        // Either error is fitting, depending on whether the blocked folder itself or the one below
        // it is attempted.
        QVERIFY2(message.contains(reason(ENOTDIR)) || message.contains(reason(EEXIST)), qPrintable(message));
        // The database was copied before the attachments failed, and it is not rolled back.
        QCOMPARE(m_progress, QStringList{"korvane.sqlite"});
        QCOMPARE(readAll(m_new + "/korvane.sqlite"), QByteArray("db"));
        QCOMPARE(tree(m_old), before);
    }

    void folderWhereAFileMustGo()
    {
        writeFile(m_old + "/korvane.sqlite", "db");
        for (int i = 0; i < 3; ++i)
            writeFile(m_old + QStringLiteral("/attachments/1/2/f%1.txt").arg(i), "f");
        // A folder has the name that one of the copied files needs. It must be reported as an
        // error and not be replaced.
        QVERIFY(QDir().mkpath(m_new + "/attachments/1/2/f1.txt"));
        const QString message = migrateFailure();
        QVERIFY2(message.contains(QDir::toNativeSeparators(m_new + "/attachments/1/2/f1.txt")), qPrintable(message));
        QCOMPARE(m_progress, QStringList{"korvane.sqlite"});
        QVERIFY(QFileInfo(m_new + "/attachments/1/2/f1.txt").isDir());
    }

    void fullDiskKeepsTheFileItWouldReplace_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        // The three rows make the write fail at different moments: after about 1 MiB of 3 MiB has
        // gone out, within a single 64 KiB write, and for 200 bytes only when the buffer is
        // flushed. The last one is missed if errors from flushing or closing are not checked.
        QTest::addRow("larger than the write buffer") << 3 * 1024 * 1024 << 1024 * 1024 + 10;
        QTest::addRow("one write") << 64 * 1024 << 1024;
        QTest::addRow("held in the write buffer") << 200 << 100;
    }

    void fullDiskKeepsTheFileItWouldReplace()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        writeFile(m_old + "/korvane.sqlite", QByteArray(size, 'd'));
        writeFile(m_old + "/attachments/1/2/a.txt", "a");
        // The migration must not touch this file until the new copy is complete.
        writeFile(m_new + "/korvane.sqlite", "previous archive");
        const auto before = tree(m_old);
        QString message;
        {
            // The limit applies only inside this block, so the checks afterwards can write
            // normally.
            FileSizeLimit fileSize{rlim_t(limit)};
            message = migrateFailure();
        }
        QVERIFY2(message.contains(reason(EFBIG)), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(m_new + "/korvane.sqlite")), qPrintable(message));
        // The step is reported before its file is copied, so the name appears although the copy
        // failed. No attachment report follows, because the migration stops there.
        QCOMPARE(m_progress, QStringList{"korvane.sqlite"});
        // The half-written copy went away; the file it was to replace is whole.
        QCOMPARE(QDir(m_new).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"korvane.sqlite"});
        QCOMPARE(readAll(m_new + "/korvane.sqlite"), QByteArray("previous archive"));
        QCOMPARE(tree(m_old), before);
    }

    void failureAfterSomeAttachmentsKeepsThem()
    {
        writeFile(m_old + "/korvane.sqlite", "db");
        // The largest of these has 11 + 2 + 29 = 42 bytes, far below the limit of 4096. Only the
        // file of 65536 bytes below exceeds it.
        addAttachments(30, m_old);
        const QByteArray big(64 * 1024, 'z');
        writeFile(m_old + "/attachments/9/9/zz big.bin", big);
        const auto before = tree(m_old);
        QString message;
        {
            FileSizeLimit limit(4096);
            message = migrateFailure();
        }
        QVERIFY2(message.contains(reason(EFBIG)), qPrintable(message));
        QVERIFY2(message.contains("zz big.bin"), qPrintable(message));
        // Whatever was copied before the failure is whole and stays.
        const auto copied = tree(m_new);
        QVERIFY(copied.contains("korvane.sqlite"));
        // The order in which a folder is read is not fixed, so any number of small files may have
        // been copied. Each one found must match its source. A leftover under another name would
        // fail too, since looking it up in the old tree gives empty content.
        for (auto it = copied.begin(); it != copied.end(); ++it)
            QCOMPARE(it.value(), before.value(it.key()));
        // The file that failed must not remain in part under its final name.
        QVERIFY(!copied.contains("attachments/9/9/zz big.bin"));
        QCOMPARE(tree(m_old), before);
    }

    void reportsArriveOnTheCallingThread()
    {
        writeFile(m_old + "/korvane.sqlite", "db");
        writeFile(m_old + "/korvane.sqlite-wal", "wal");
        addAttachments(75, m_old);
        QList<QThread *> threads;
        StorageMigrationService service;
        bool finished = false;
        // A coroutine lambda keeps its captures in the lambda object and not in the coroutine. It
        // therefore has a name and outlives the task, instead of being called as a temporary.
        auto run = [&]() -> QCoro::Task<int> {
            const int n = co_await service.migrateStorage(m_new, m_old, [&](const QString &step) {
                m_progress << step;
                threads << QThread::currentThread();
            });
            finished = true;
            co_return n;
        };
        // The coroutine starts at the call and runs until its first wait, then control returns
        // here.
        QCoro::Task<int> task = run();
        // The copying waits on pool threads; nothing is done before the event loop runs.
        QVERIFY(!finished);
        // Two database files and 75 attachments.
        QCOMPARE(awaitTask(std::move(task)), 77);
        QVERIFY(finished);
        QCOMPARE(m_progress,
                 (QStringList{"korvane.sqlite", "korvane.sqlite-wal", "attachments (50)", "attachments (75)"}));
        QCOMPARE(threads.size(), m_progress.size());
        // Callers may update the user interface from the callback, so no report may arrive on a
        // pool thread.
        for (QThread *thread : threads)
            QCOMPARE(thread, QCoreApplication::instance()->thread());
    }

    void withoutProgressCallback()
    {
        writeFile(m_old + "/korvane.sqlite", "db");
        addAttachments(55, m_old);
        StorageMigrationService service;
        // An empty callback has to be checked before each call, since calling an empty
        // std::function throws. With 55 attachments the run passes the report at 50 as well as the
        // final one.
        QCOMPARE(awaitTask(service.migrateStorage(m_new, m_old, {})), 56);
    }

    void bookmarkRecordsNothing()
    {
        const QString ini = m_dir->filePath("prefs/korvane.ini");
        auto store = loadPreferences(ini);
        BookmarkService bookmarks(store);
        // The answer is false and nothing is stored: the preferences gain no key and the file is
        // not even created.
        QCOMPARE(awaitTask(bookmarks.saveBookmark()), false);
        QCOMPARE(store->keys(), QStringList{});
        QVERIFY(!QFileInfo::exists(ini));
    }

    void registryKeepsOneBookmarkServiceForTheRun()
    {
        auto store = loadPreferences(m_dir->filePath("prefs/korvane.ini"));
        ServiceRegistry registry(store, std::make_shared<PlatformServices>());
        const std::shared_ptr<BookmarkService> first = registry.bookmarkService();
        QVERIFY(first);
        // Changing the path twice must not replace this service, unlike those that work on the
        // storage folder.
        awaitTask(registry.storagePathSetting()->setPath(m_old));
        awaitTask(registry.storagePathSetting()->setPath(m_new));
        QCOMPARE(registry.bookmarkService(), first);
    }
};

// Needs no display, but the application object it creates provides the event loop that awaited
// tasks depend on.
QTEST_GUILESS_MAIN(TestStorageMigration)
#include "tst_storage_migration.moc"
