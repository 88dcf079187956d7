/*
 * Checks that a watched query delivers its result once after listening starts and again after
 * changes to the data it reads, until its handle is reset. Before each test a new fixture supplies
 * a database with an account and a folder. Results arrive later through the event loop, so
 * callbacks collect them in local lists and the tests wait for a size or a value. Where the number
 * of executions matters, the database's run counter is compared before and after.
 */
#include "common/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;
using namespace korvane::test;

class TestWatchedQueries : public QObject {
    Q_OBJECT

    std::unique_ptr<ArchiveFixture> m_archive;
    qint64 m_account = 0;
    qint64 m_folder = 0;

    // Valid only while the fixture still has its database; watchMayOutliveItsDatabase gives it up
    // early and must not call this afterwards.
    AppDatabase &db() { return *m_archive->db; }

private Q_SLOTS:
    void init()
    {
        m_archive = std::make_unique<ArchiveFixture>();
        m_account = m_archive->account;
        m_folder = m_archive->folder;
    }

    void cleanup() { m_archive.reset(); }

    void deliversOnListenAndAfterChangesOfItsTable()
    {
        QList<QList<EmailSummary>> lists;
        QList<qint64> folderCounts;
        // The watches are declared after the lists their callbacks write to, so they are destroyed
        // first and cannot write to a list that is gone.
        auto list = db().watchEmailsInFolder(m_folder, [&](const auto &v) { lists << v; });
        auto count = db().watchEmailCountForFolder(m_folder, [&](qint64 n) { folderCounts << n; });
        QVERIFY(waitUntil([&] { return lists.size() == 1 && folderCounts.size() == 1; }));
        QVERIFY(lists[0].isEmpty());
        QCOMPARE(folderCounts[0], 0);

        // Inserted last but expected at index 0, so a list in plain insertion order would fail the
        // test.
        auto newer = emailValues(m_account, m_folder, 2, "newer", QDateTime::fromSecsSinceEpoch(2000, Qt::UTC));
        newer.hasAttachments = true;
        newer.sender = QStringLiteral("bob@example.org");
        newer.senderName = QStringLiteral("Bob");
        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "older",
                                                          QDateTime::fromSecsSinceEpoch(1000, Qt::UTC))));
        awaitTask(db().insertEmailReturningId(newer));
        // Waits for the final state, not for a number of deliveries, since one run may cover both
        // inserts.
        QVERIFY(waitUntil([&] { return !lists.isEmpty() && lists.last().size() == 2 && folderCounts.last() == 2; }));
        QCOMPARE(lists.last()[0].subject, QStringLiteral("newer"));
        QCOMPARE(lists.last()[0].hasAttachments, true);
        QCOMPARE(lists.last()[0].sender, QStringLiteral("bob@example.org"));
        QCOMPARE(lists.last()[0].senderName, QStringLiteral("Bob"));
        QCOMPARE(lists.last()[1].subject, QStringLiteral("older"));
        // The older mail sets no sender, so these are the defaults of emailValues.
        QCOMPARE(lists.last()[1].sender, QStringLiteral("alice@example.org"));
        QCOMPARE(lists.last()[1].senderName, QStringLiteral("Alice"));

        awaitTask(db().deleteEmail(lists.last()[0].id));
        QVERIFY(waitUntil([&] { return folderCounts.last() == 1 && lists.last().size() == 1; }));
    }

    void otherTablesDoNotTriggerARun()
    {
        QList<QList<Folder>> folders;
        auto watch = db().watchFoldersForAccount(m_account, [&](const auto &v) { folders << v; });
        QVERIFY(waitUntil([&] { return folders.size() == 1; }));
        // Compared along with the list, so that a run which delivered nothing would be noticed
        // too.
        const int runs = db().watchedQueryRuns();
        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "x")));
        awaitTask(db().updateLastSync(m_account));
        // Gives an unwanted run time to happen before its absence is checked.
        settle(100);
        QCOMPARE(db().watchedQueryRuns(), runs);
        QCOMPARE(folders.size(), 1);
        awaitTask(db().toggleFolderSync(m_folder, true));
        QVERIFY(waitUntil([&] { return folders.size() == 2; }));
        // value(0) yields a default Folder for an empty list, so the comparison fails instead of
        // the program crashing.
        QCOMPARE(folders.last().value(0).shouldSync, true);
    }

    void equalArgumentsShareOneQuery()
    {
        QList<qint64> first, second;
        auto a = db().watchEmailCountForAccount(m_account, [&](qint64 n) { first << n; });
        QVERIFY(waitUntil([&] { return first.size() == 1; }));
        const int runs = db().watchedQueryRuns();
        auto b = db().watchEmailCountForAccount(m_account, [&](qint64 n) { second << n; });
        // The late listener gets the current result without another run.
        QVERIFY(waitUntil([&] { return second.size() == 1; }));
        QCOMPARE(db().watchedQueryRuns(), runs);

        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "x")));
        QVERIFY(waitUntil([&] { return first.last() == 1 && second.last() == 1; }));
        // Two listeners, one insert, one more run: both get their 1 from the same execution.
        QCOMPARE(db().watchedQueryRuns(), runs + 1);

        // A different argument is a query of its own.
        QList<qint64> other;
        // No mail belongs to this account number, so the count is 0. Its first run is the second
        // one since the counter was read.
        auto c = db().watchEmailCountForAccount(m_account + 1, [&](qint64 n) { other << n; });
        QVERIFY(waitUntil([&] { return other.size() == 1; }));
        QCOMPARE(other[0], 0);
        QCOMPARE(db().watchedQueryRuns(), runs + 2);
    }

    void burstOfNoticesGivesFewRunsAndTheLatestState()
    {
        QList<qint64> counts;
        auto watch = db().watchEmailCountForFolder(m_folder, [&](qint64 n) { counts << n; });
        QVERIFY(waitUntil([&] { return counts.size() == 1; }));
        const int runs = db().watchedQueryRuns();
        // All 200 inserts are started before the first is awaited, so their change notices come
        // close together.
        std::vector<QCoro::Task<qint64>> pending;
        for (int i = 0; i < 200; ++i)
            pending.push_back(db().insertEmailReturningId(emailValues(m_account, m_folder, i, "burst")));
        for (auto &task : pending)
            awaitTask(std::move(task));
        QVERIFY(waitUntil([&] { return counts.last() == 200; }));
        settle(100);
        QCOMPARE(counts.last(), 200);
        // A loose bound on merging: 200 notices must cost fewer than 50 runs. A failure prints the
        // actual number.
        QVERIFY2(db().watchedQueryRuns() - runs < 50, qPrintable(QString::number(db().watchedQueryRuns() - runs)));
    }

    void stopsWhenTheLastListenerLeaves()
    {
        QList<qint64> counts;
        // Both callbacks append to the same list, so its size adds up over the listeners: 2 after
        // the first results, 3 after the insert that only b hears, and still 3 once b has left
        // too.
        auto a = db().watchEmailCountForFolder(m_folder, [&](qint64 n) { counts << n; });
        auto b = db().watchEmailCountForFolder(m_folder, [&](qint64 n) { counts << n; });
        QVERIFY(waitUntil([&] { return counts.size() == 2; }));
        a.reset();
        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "x")));
        QVERIFY(waitUntil([&] { return counts.size() == 3; }));
        settle(50);
        QCOMPARE(counts.size(), 3);
        b.reset();
        // Read after the last listener has gone; the insert that follows must not run the query at
        // all.
        const int runs = db().watchedQueryRuns();
        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 2, "y")));
        settle(100);
        QCOMPARE(db().watchedQueryRuns(), runs);
        QCOMPARE(counts.size(), 3);
    }

    void listenerMayLeaveInsideItsCallback()
    {
        int calls = 0;
        // Declared ahead of the call so that the callback can capture it. The first result has to
        // come after the assignment: delivered inside the call, it would reset a still empty
        // handle and the watch would live on.
        Watch<qint64> self;
        self = db().watchEmailCountForFolder(m_folder, [&](qint64) {
            ++calls;
            self.reset();
        });
        QVERIFY(waitUntil([&] { return calls == 1; }));
        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "x")));
        settle(100);
        QCOMPARE(calls, 1);
    }

    void accountDeletionReachesEmailWatchers()
    {
        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "x")));
        QList<qint64> counts;
        QList<QList<Attachment>> attachments;
        auto count = db().watchEmailCountForAccount(m_account, [&](qint64 n) { counts << n; });
        // The inserted mail is the first in a new database, hence id 1. No attachment is added, so
        // the test looks for a second delivery and not at its content.
        auto files = db().watchAttachmentsForEmail(1, [&](const auto &v) { attachments << v; });
        QVERIFY(waitUntil([&] { return counts.size() == 1 && attachments.size() == 1; }));
        QCOMPARE(counts[0], 1);
        awaitTask(db().deleteAccountWithData(m_account));
        QVERIFY(waitUntil([&] { return counts.size() == 2 && attachments.size() == 2; }));
        QCOMPARE(counts.last(), 0);
    }

    void errorsAreDeliveredAndTheQueryStaysAlive()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("korvane.sqlite");
        {
            // The inner block closes the file, so the bytes are written out before the database
            // opens it. 8192 times 'x' has no SQLite header, which gives the "not a database"
            // error.
            QFile garbage(path);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(QByteArray(8192, 'x'));
        }
        AppDatabase broken(path);
        QList<QList<Account>> lists;
        QStringList errors;
        auto watch = broken.watchAllAccounts([&](const auto &v) { lists << v; },
                                             [&](const Error &e) { errors << e.message(); });
        QVERIFY(waitUntil([&] { return errors.size() == 1; }));
        QVERIFY2(errors[0].contains("not a database"), qPrintable(errors[0]));
        QVERIFY(lists.isEmpty());

        // Once the file is usable, the next change brings a result to the same listener.
        QFile::remove(path);
        // The write goes through the same AppDatabase that failed before, so it must open the path
        // anew. The watch is not renewed either: its listener has to have survived the error.
        addAccount(broken, "fixed@example.org");
        QVERIFY(waitUntil([&] { return lists.size() == 1; }));
        QCOMPARE(lists[0].value(0).email, QStringLiteral("fixed@example.org"));
    }

    void watchMayOutliveItsDatabase()
    {
        QList<qint64> counts;
        Watch<qint64> watch = db().watchEmailCountForFolder(m_folder, [&](qint64 n) { counts << n; });
        QVERIFY(waitUntil([&] { return counts.size() == 1; }));
        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "x")));
        m_archive->db.reset(); // with a re-run possibly pending
        // Lets anything still pending arrive while the watch exists without its database.
        // Resetting the handle after that must work as well.
        settle(100);
        watch.reset();
    }
};

// Supplies a main with a QCoreApplication, enough for the event loop that the deliveries need,
// without a display.
QTEST_GUILESS_MAIN(TestWatchedQueries)
#include "tst_watched_queries.moc"
