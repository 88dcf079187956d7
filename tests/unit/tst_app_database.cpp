/*
 * Exercises AppDatabase through its public requests, with awaitTask() turning each asynchronous
 * answer into a value or an exception. Each test function, and each row of a data-driven one, gets
 * an ArchiveFixture of its own, so the ids and counts expected below start from one account and
 * one folder. Change notices arrive later than the answer to a request: a test that expects one
 * polls with waitUntil(), and a test that expects none calls settle() before looking at its
 * NoticeLog. Where row counts or constraints in the file itself matter, a second raw SQLite
 * connection reads them past the class under test.
 */
#include "common/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <SQLiteCpp/SQLiteCpp.h>

using namespace korvane;
using namespace korvane::test;

namespace {
// UTC on both sides keeps QDateTime comparisons free of the local time zone. Whole seconds matter
// too, because the tests expect a stored date to come back equal to the one given.
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}
} // namespace

// Qt Test calls the private slots by itself: for each test, or each row from the matching _data()
// slot, the order is init(), the test, cleanup().
class TestAppDatabase : public QObject {
    Q_OBJECT

    std::unique_ptr<ArchiveFixture> m_archive;
    // Ids of the account and the folder that the fixture brings along, copied anew in init(). They
    // belong to the current archive and mean nothing once cleanup() has run.
    qint64 m_account = 0;
    qint64 m_folder = 0;

    // Dereferences m_archive, so it may be called only between init() and cleanup(), and not from
    // a _data() slot, which Qt Test runs before init().
    AppDatabase &db() { return *m_archive->db; }
    QString path() const { return m_archive->path(); }

private Q_SLOTS:
    void init()
    {
        m_archive = std::make_unique<ArchiveFixture>();
        m_account = m_archive->account;
        m_folder = m_archive->folder;
    }

    // Qt Test runs this after a failed test as well, so a failure leaves no open archive behind
    // for the next one.
    void cleanup() { m_archive.reset(); }

    // The record number picks a case of the switch in the test. The expected text lists the
    // required fields in the order in which the message must name them.
    void insertsRequireTheirSlots_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("expected");
        QTest::addRow("account") << 0 << "missing required fields: email, display_name, imap_server";
        QTest::addRow("folder") << 1 << "missing required fields: account_id, path, display_name";
        QTest::addRow("email") << 2 << "missing required fields: account_id, folder_id, uid, date";
        QTest::addRow("attachment") << 3 << "missing required fields: email_id, filename, file_path";
    }

    void insertsRequireTheirSlots()
    {
        QFETCH(int, record);
        QFETCH(QString, expected);
        // Attached before the insert, so that a notice sent in spite of the failure would be
        // recorded.
        NoticeLog log(&db());
        try {
            // An empty {} leaves each slot unset, so all the required fields of the record are
            // missing at once.
            switch (record) {
            case 0: awaitTask(db().insertAccount({})); break;
            case 1: awaitTask(db().insertFolder({})); break;
            case 2: awaitTask(db().insertEmailReturningId({})); break;
            case 3: awaitTask(db().insertAttachment({})); break;
            }
            QFAIL("the insert should have failed");
        } catch (const ValidationError &e) {
            // Only the end is compared, which leaves the wording in front of the field list free.
            QVERIFY2(e.message().endsWith(expected), qPrintable(e.message()));
        }
        settle();
        QVERIFY(log.notices.isEmpty());
    }

    // The two lookups differ on a miss: an unknown id throws, while an unknown address gives an
    // empty optional.
    void accountLookups()
    {
        QVERIFY_THROWS_EXCEPTION(DatabaseError, awaitTask(db().getAccount(999)));
        QCOMPARE(awaitTask(db().getAccount(m_account)).email, QStringLiteral("user@example.org"));
        // The address is compared with its letter case, so this spelling counts as unknown.
        QVERIFY(!awaitTask(db().getAccountByEmail("USER@example.org")).has_value());
        QCOMPARE(awaitTask(db().getAccountByEmail("user@example.org"))->id, m_account);
        // A second account with the same address is accepted. From then on the lookup by address
        // has two candidates and throws instead of picking one.
        addAccount(db(), "user@example.org");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, awaitTask(db().getAccountByEmail("user@example.org")));
    }

    void accountInsertKeepsDefaults()
    {
        const Account a = awaitTask(db().getAccount(m_account));
        QCOMPARE(a.imapPort, 993);
        QCOMPARE(toString(a.protocol), QStringLiteral("imap"));
        QCOMPARE(toString(a.authType), QStringLiteral("password"));
        QCOMPARE(a.useSsl, true);
        // Neither date has been set yet, and both must read back as empty optionals, not as some
        // zero date.
        QVERIFY(!a.archiveFromDate && !a.lastSyncAt);
        // The creation time cannot be known exactly, so anything within a minute of now passes,
        // which leaves room for a slow machine.
        QVERIFY(qAbs(a.createdAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);

        // The three required fields are filled in, so the insert gets past the check for missing
        // fields and fails on the id that is already taken.
        AccountValues duplicateId;
        duplicateId.id = m_account;
        duplicateId.email = "x";
        duplicateId.displayName = "x";
        duplicateId.imapServer = "x";
        QVERIFY_THROWS_EXCEPTION(DatabaseError, awaitTask(db().insertAccount(duplicateId)));
    }

    // An update returns the number of rows it changed. Without a slot to write, or without a row
    // of that id, this is 0 and no notice goes out.
    void accountUpdatesWriteOnlyPresentSlotsAndNotifyOnChange()
    {
        NoticeLog log(&db());
        QCOMPARE(awaitTask(db().updateAccount(m_account, {})), 0);
        AccountValues change;
        change.displayName = "Renamed";
        change.protocol = MailProtocol::pop3;
        QCOMPARE(awaitTask(db().updateAccount(999, change)), 0);
        settle();
        QVERIFY(log.notices.isEmpty());

        QCOMPARE(awaitTask(db().updateAccount(m_account, change)), 1);
        const Account a = awaitTask(db().getAccount(m_account));
        QCOMPARE(a.displayName, QStringLiteral("Renamed"));
        QCOMPARE(toString(a.protocol), QStringLiteral("pop3"));
        // The e-mail slot was not set in the change, so the stored address has to survive the
        // update.
        QCOMPARE(a.email, QStringLiteral("user@example.org"));
        // The union of the notices must be the accounts table alone; a further table in it would
        // make watchers of unrelated data refresh.
        QVERIFY(waitUntil([&] { return log.all() == Tables(Table::Accounts); }));

        // The date can be set and also cleared: nullopt writes an empty value and still counts as
        // one changed row. The value_or() turns a missing date into an invalid one, so the
        // comparison fails instead of reading an empty optional.
        QCOMPARE(awaitTask(db().updateArchiveFromDate(m_account, at(1600000000))), 1);
        QCOMPARE(awaitTask(db().getAccount(m_account)).archiveFromDate.value_or(QDateTime()), at(1600000000));
        QCOMPARE(awaitTask(db().updateArchiveFromDate(m_account, std::nullopt)), 1);
        QVERIFY(!awaitTask(db().getAccount(m_account)).archiveFromDate);
        // No time is passed in, so the stored one is checked against the clock with the same
        // allowance of a minute.
        QCOMPARE(awaitTask(db().updateLastSync(m_account)), 1);
        QVERIFY(qAbs(awaitTask(db().getAccount(m_account)).lastSyncAt->secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }

    // Listing a folder again may refresh what the listing says about it, but must keep the user's
    // sync choice and the position the sync has reached. Losing the position would make the next
    // sync start over.
    void upsertFolderKeepsChoiceAndPosition()
    {
        QCOMPARE(awaitTask(db().toggleFolderSync(m_folder, true)), 1);
        QCOMPARE(awaitTask(db().toggleFolderSync(m_folder, true)), 1); // sets, never inverts
        // The three numbers come back below as uidValidity 77, highestModSeq 5 and highestUid
        // 1234.
        QCOMPARE(awaitTask(db().updateFolderSync(m_folder, 77, 5, 1234)), 1);
        addFolder(db(), m_account, "Other"); // another insert on the same connection first

        // Account and path match the existing INBOX. The new display name and the count of 42 are
        // to be taken over, whereas shouldSync false and highestUid 0 must lose against the stored
        // true and 1234.
        FolderValues relisted;
        relisted.accountId = m_account;
        relisted.path = "INBOX";
        relisted.displayName = "Posteingang";
        relisted.messageCount = 42;
        relisted.shouldSync = false;
        relisted.highestUid = 0;
        awaitTask(db().upsertFolder(relisted));

        const auto folders = awaitTask(db().getFoldersForAccount(m_account));
        QCOMPARE(folders.size(), 2);
        // The order of the list is not relied on: there are two folders, so if the first is not
        // INBOX, the second has to be.
        const Folder inbox = folders[0].path == "INBOX" ? folders[0] : folders[1];
        // The same id shows that the row was updated in place; a replaced row would get a new id
        // and cut the mails off from their folder.
        QCOMPARE(inbox.id, m_folder);
        QCOMPARE(inbox.displayName, QStringLiteral("Posteingang"));
        QCOMPARE(inbox.messageCount, 42);
        QCOMPARE(inbox.shouldSync, true);
        QCOMPARE(inbox.uidValidity, 77);
        QCOMPARE(inbox.highestModSeq, 5);
        QCOMPARE(inbox.highestUid, 1234);

        // No sync choice is given here, and afterwards the enabled list still holds INBOX alone,
        // so a new folder starts with its sync off.
        FolderValues fresh;
        fresh.accountId = m_account;
        fresh.path = "Sent";
        fresh.displayName = "Sent";
        awaitTask(db().upsertFolder(fresh));
        const auto enabled = awaitTask(db().getSyncEnabledFolders(m_account));
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(enabled[0].id, m_folder);
    }

    // An insert for a path the account already has changes nothing, and the id it returns is that
    // of the row inserted last, here "Other". A caller must therefore not take the result for the
    // id of the existing folder.
    void insertFolderIgnoredReturnsLastInsertedId()
    {
        const qint64 other = addFolder(db(), m_account, "Other");
        FolderValues again;
        again.accountId = m_account;
        again.path = "INBOX";
        again.displayName = "changed";
        QCOMPARE(awaitTask(db().insertFolder(again)), other);
        QCOMPARE(awaitTask(db().getFoldersForAccount(m_account)).value(0).displayName, QStringLiteral("INBOX"));
    }

    // Account, folder and uid together are the key. A second insert under the same key returns the
    // id of the first and leaves the stored mail as it was, so fetching a message twice does no
    // harm.
    void insertEmailIsIdempotentPerKey()
    {
        NoticeLog log(&db());
        const qint64 first = awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 5, "original")));
        const qint64 second = awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 5, "replacement")));
        QCOMPARE(second, first);
        QCOMPARE(awaitTask(db().getEmail(first)).subject, QStringLiteral("original"));
        QVERIFY(awaitTask(db().getEmailIdByUniqueKey(m_account, m_folder, 5)) == std::optional<qint64>(first));
        QVERIFY(!awaitTask(db().getEmailIdByUniqueKey(m_account, m_folder, 6)).has_value());
        // Two notices are expected, so the repeated insert announces the e-mails table as well,
        // although the stored subject did not change.
        QVERIFY(waitUntil([&] { return log.notices.size() == 2; }));
        QCOMPARE(log.all(), Tables(Table::Emails));
    }

    // Writes one mail and reads it back field by field; the subject mixes umlauts, a dash and
    // Japanese to show that the text survives the way through the database.
    void emailRoundTripsAllFields()
    {
        EmailValues v = emailValues(m_account, m_folder, 3, "Grüße – 日本語");
        v.messageId = std::optional<QString>("<id@example.org>");
        v.cc = "carol@example.org";
        v.bodyHtml = "<p>hi</p>";
        v.hasAttachments = true;
        v.size = 12345;
        v.flags = "\\Seen";
        const Email e = awaitTask(db().getEmail(awaitTask(db().insertEmailReturningId(v))));
        QCOMPARE(e.subject, *v.subject);
        QCOMPARE(e.messageId.value_or("none"), QStringLiteral("<id@example.org>"));
        QCOMPARE(e.cc, *v.cc);
        QCOMPARE(e.bodyHtml, *v.bodyHtml);
        QCOMPARE(e.hasAttachments, true);
        QCOMPARE(e.size, 12345);
        QCOMPARE(e.flags, *v.flags);
        QVERIFY(e.archivedAt.isValid());
        // A message id given as empty has to come back as empty, not as an empty string.
        v.messageId = std::optional<QString>();
        // Needs a new uid: under uid 3 the insert would return the first row, which has a message
        // id, and the check would fail.
        v.uid = 4;
        QVERIFY(!awaitTask(db().getEmail(awaitTask(db().insertEmailReturningId(v)))).messageId);
    }

    void deletionsCountAndNotifyOnlyWhenRowsGo()
    {
        const qint64 id = awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "a")));
        addAttachment(db(), id, "f.txt");
        // Lets the notices of the two inserts go by before the log is attached; otherwise they
        // could be taken for notices of the deletions.
        settle();
        NoticeLog log(&db());
        // An empty list and an unknown id are no errors. Both return 0 and stay silent.
        QCOMPARE(awaitTask(db().deleteEmailsByIds({})), 0);
        QCOMPARE(awaitTask(db().deleteEmail(999)), 0);
        settle();
        QVERIFY(log.notices.isEmpty());
        QCOMPARE(awaitTask(db().deleteEmail(id)), 1);
        QVERIFY(waitUntil([&] { return !log.notices.isEmpty(); }));
        // The attachments go along with their mail, so one notice has to name their tables too,
        // not the e-mails alone.
        QCOMPARE(log.notices.first(), Tables(Table::Emails) | Table::Attachments | Table::AttachmentTexts);
        // Counts the rows in the file, where an attachment left without its mail would still show
        // up.
        SQLite::Database raw(path().toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(raw.execAndGet("SELECT COUNT(*) FROM attachments").getInt(), 0);
    }

    void attachmentsOfSeveralEmails()
    {
        QList<qint64> ids;
        for (int i = 0; i < 4; ++i)
            ids << awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, i, "a")));
        // The attachments are added so that their ids rise as late, first, early. Sorted by mail
        // and then by attachment this must give first, late, early, which is neither the order of
        // adding nor the order of the ids asked for. The mail at index 3 is not asked for, so
        // "other.txt" must stay out.
        const qint64 late = addAttachment(db(), ids[2], "late.txt");
        const qint64 first = addAttachment(db(), ids[0], "first.txt");
        const qint64 early = addAttachment(db(), ids[2], "early.txt");
        addAttachment(db(), ids[3], "other.txt");
        const auto names = [](const QList<Attachment> &list) {
            QList<std::pair<qint64, QString>> out;
            for (const Attachment &a : list)
                out.append({a.id, a.filename});
            return out;
        };
        // By e-mail id, then by attachment id; e-mails without any and unknown ids add nothing.
        QCOMPARE(names(awaitTask(db().getAttachmentsForEmails({ids[2], ids[1], ids[0], 999999}))),
                 (QList<std::pair<qint64, QString>>{{first, "first.txt"}, {late, "late.txt"}, {early, "early.txt"}}));
        QVERIFY(awaitTask(db().getAttachmentsForEmails({})).isEmpty());
        QCOMPARE(awaitTask(db().getAttachmentsForEmails({ids[0]})), awaitTask(db().getAttachmentsForEmail(ids[0])));
    }

    // A long list of ids must work in one call. Of 1200 mails the first 1100 are deleted, the
    // unknown id 999999 adds nothing to the count, and 100 remain.
    void deleteManyIds()
    {
        QList<qint64> ids;
        for (int i = 0; i < 1200; ++i)
            ids << awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, i, "bulk")));
        ids << 999999;
        QCOMPARE(awaitTask(db().deleteEmailsByIds(ids.mid(0, 1100) + QList<qint64>{999999})), 1100);
        QCOMPARE(awaitTask(db().getEmailCountsPerFolder(m_account)).value(m_folder), 100);
    }

    // A failure that makes SQLite end the transaction itself (as a full disk
    // or an I/O error can) is what the caller hears, not the failed ROLLBACK.
    void failedBulkDeleteKeepsItsOwnError()
    {
        QList<qint64> ids;
        for (int i = 0; i < 600; ++i)
            ids << awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, i, "kept")));
        {
            // The raw connection lives in a block of its own, so it is closed again before the
            // delete starts. The trigger is stored in the database file and therefore also fires
            // for the connection under test. RAISE(ROLLBACK) ends the running transaction, after
            // which a further ROLLBACK has none to end and fails itself.
            SQLite::Database raw(path().toStdString(), SQLite::OPEN_READWRITE);
            raw.exec("CREATE TRIGGER refuse BEFORE DELETE ON emails WHEN old.uid = 550 "
                     "BEGIN SELECT RAISE(ROLLBACK, 'refused by the test'); END");
        }
        try {
            awaitTask(db().deleteEmailsByIds(ids));
            QFAIL("the delete should fail");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.message().contains("refused by the test"), qPrintable(e.message()));
        }
        // Rows deleted before uid 550 was reached have to be back, so the full 600 are counted.
        QCOMPARE(awaitTask(db().getEmailCountsPerFolder(m_account)).value(m_folder), 600);
        // The connection is usable afterwards.
        QVERIFY(awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 9999, "after"))) > 0);
    }

    // The mail with uid 1 is the later one (2000 against 1000), so a list sorted by id would show
    // "b" first. The mail in the other folder must turn up in that folder's count only.
    void countsAndOrder()
    {
        const qint64 other = addFolder(db(), m_account, "Other");
        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "b", at(2000))));
        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 2, "a", at(1000))));
        awaitTask(db().insertEmailReturningId(emailValues(m_account, other, 1, "c", at(3000))));
        const auto counts = awaitTask(db().getEmailCountsPerFolder(m_account));
        QCOMPARE(counts.size(), 2);
        QCOMPARE(counts.value(m_folder), 2);
        QCOMPARE(counts.value(other), 1);
        const auto oldestFirst = awaitTask(db().getAllEmailsInFolder(m_folder));
        QCOMPARE(oldestFirst.size(), 2);
        QCOMPARE(oldestFirst[0].subject, QStringLiteral("a"));
        QCOMPARE(oldestFirst[1].subject, QStringLiteral("b"));
    }

    // The cutoff itself is excluded: of 999, 1000 and 1001, one mail is older than 1000.
    void olderThanIsStrictlyBefore()
    {
        for (qint64 t : {999, 1000, 1001})
            awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, t, "t", at(t))));
        QCOMPARE(awaitTask(db().countEmailsOlderThan(at(1000))), 1);
        // A cutoff of 1000.9 seconds counts like 1000. Rounded up to 1001 it would also take in
        // the mail at 1000 and give 2.
        QCOMPARE(awaitTask(db().countEmailsOlderThan(QDateTime::fromMSecsSinceEpoch(1000900, Qt::UTC))), 1);
        // Counting and deleting must draw the same line; two mails are left, at 1000 and 1001.
        QCOMPARE(awaitTask(db().deleteEmailsOlderThan(at(1000))), 1);
        QCOMPARE(awaitTask(db().countEmailsOlderThan(at(5000))), 2);
    }

    // The subjects name the hits expected first, with one exception: for date_asc they follow the
    // oldest mail, which the test puts in front itself.
    void searchOrdersAndLimits_data()
    {
        QTest::addColumn<QString>("sortKey");
        QTest::addColumn<QStringList>("firstSubjects");
        QTest::addRow("date_desc") << "date_desc" << QStringList{"Delta kiwi", "charlie kiwi"};
        QTest::addRow("date_asc") << "date_asc" << QStringList{"alpha kiwi", "Bravo kiwi"};
        QTest::addRow("subject ignores case") << "subject" << QStringList{"alpha kiwi", "Bravo kiwi"};
        QTest::addRow("unknown key ranks") << "nonsense" << QStringList{"kiwi kiwi kiwi kiwi", "alpha kiwi"};
    }

    void searchOrdersAndLimits()
    {
        QFETCH(QString, sortKey);
        QFETCH(QStringList, firstSubjects);
        const QStringList subjects{"alpha kiwi", "Bravo kiwi", "charlie kiwi", "Delta kiwi"};
        for (int i = 0; i < subjects.size(); ++i) {
            auto v = emailValues(m_account, m_folder, i, subjects[i], at(1000 + i * 10));
            // The word searched for stands once in each of these subjects and not in the body,
            // which leaves them well behind the mail added below when hits are ranked.
            v.bodyText = "fruit";
            awaitTask(db().insertEmailReturningId(v));
        }
        // Holds the word ten times, so it ranks first, and is dated 500, before the other four, so
        // it also leads when the oldest come first.
        auto loud = emailValues(m_account, m_folder, 50, "kiwi kiwi kiwi kiwi", at(500));
        loud.bodyText = "kiwi kiwi kiwi kiwi kiwi kiwi";
        awaitTask(db().insertEmailReturningId(loud));
        const auto hits = awaitTask(db().searchEmailsFts("kiwi", sortKey));
        QCOMPARE(hits.size(), 5);
        if (sortKey == "date_asc") {
            QCOMPARE(hits[0].subject, loud.subject.value());
            QCOMPARE(hits[1].subject, firstSubjects[0]);
        } else if (sortKey == "subject") {
            QCOMPARE(hits[0].subject, firstSubjects[0]);
            QCOMPARE(hits[1].subject, firstSubjects[1]);
        } else {
            QCOMPARE(hits[0].subject, firstSubjects[0]);
            // With the unknown key the first hit alone is checked, since the other four match
            // alike and their order among themselves is left open.
            if (sortKey != "nonsense")
                QCOMPARE(hits[1].subject, firstSubjects[1]);
        }
    }

    // The page stops at 100 hits while the count goes on to the full 130. The phrase and the
    // prefix form have to reach the same count as the plain word.
    void searchReturnsAtMostOneHundred()
    {
        for (int i = 0; i < 130; ++i)
            awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, i, "common mango")));
        QCOMPARE(awaitTask(db().searchEmailsFts("mango", "sender")).size(), 100);
        QCOMPARE(awaitTask(db().countSearch("mango")), 130);
        QCOMPARE(awaitTask(db().countSearch("\"common mango\"")), 130);
        QCOMPARE(awaitTask(db().countSearch("mang*")), 130);
    }

    // Three ways an expression can fail: a quote left open, an operator without its right side,
    // and a filter on a column the index does not have.
    void malformedMatchExpressionFails_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addRow("open quote") << "\"unterminated";
        QTest::addRow("dangling operator") << "mango AND";
        QTest::addRow("unknown column") << "nosuchcolumn:mango";
    }

    void malformedMatchExpressionFails()
    {
        QFETCH(QString, expression);
        awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "mango")));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, awaitTask(db().countSearch(expression)));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, awaitTask(db().searchEmailsFts(expression, "rank")));
        // The connection is still good afterwards.
        QCOMPARE(awaitTask(db().countSearch("mango")), 1);
    }

    void deleteAccountKeepEmailsLeavesMailSearchable()
    {
        const qint64 email = awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, 1, "orphan lynx")));
        addAttachment(db(), email, "f");
        // Declared before the watch, so it outlives it: the callback writes into this list by
        // reference.
        QList<QList<Account>> deliveries;
        auto watch = db().watchAllAccounts([&](const QList<Account> &list) { deliveries << list; });
        // The watch delivers the current list once by itself. Waiting for that first makes the
        // second delivery the one the deletion caused.
        QVERIFY(waitUntil([&] { return deliveries.size() == 1; }));
        NoticeLog log(&db());

        awaitTask(db().deleteAccountKeepEmails(m_account));
        QVERIFY(waitUntil([&] { return deliveries.size() == 2; }));
        QVERIFY(deliveries.last().isEmpty());
        QCOMPARE(log.all(), Tables(Table::Accounts) | Table::Folders | Table::Emails | Table::Attachments
                                    | Table::AttachmentTexts);
        QVERIFY(awaitTask(db().getFoldersForAccount(m_account)).isEmpty());
        QCOMPARE(awaitTask(db().countSearch("lynx")), 1);
        // The mail still carries the id of its folder, although the folder's row is gone.
        QCOMPARE(awaitTask(db().getEmail(email)).folderId, m_folder);
        QCOMPARE(awaitTask(db().countEmailsOlderThan(at(2000000000))), 1);
        // Foreign keys are on again: deleting the e-mail takes its attachment rows.
        QCOMPARE(awaitTask(db().deleteEmail(email)), 1);
        SQLite::Database raw(path().toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(raw.execAndGet("SELECT COUNT(*) FROM attachments").getInt(), 0);
    }

    // Both accounts use the same uids and share the word "heron", so a delete that looked at the
    // uid alone would hit the wrong mails.
    void deleteAccountWithDataTouchesNoOtherAccount()
    {
        const qint64 otherAccount = addAccount(db(), "other@example.org");
        const qint64 otherFolder = addFolder(db(), otherAccount);
        for (int i = 0; i < 3; ++i) {
            const qint64 mine = awaitTask(db().insertEmailReturningId(emailValues(m_account, m_folder, i, "heron mine")));
            const qint64 theirs
                = awaitTask(db().insertEmailReturningId(emailValues(otherAccount, otherFolder, i, "heron theirs")));
            for (qint64 id : {mine, theirs}) {
                addAttachment(db(), id, "f");
            }
        }
        awaitTask(db().deleteAccountWithData(m_account));
        QCOMPARE(awaitTask(db().getAllAccounts()).size(), 1);
        // The search index must lose the deleted mails too: three of the six "heron" hits stay,
        // and "mine" finds nothing.
        QCOMPARE(awaitTask(db().countSearch("heron")), 3);
        QCOMPARE(awaitTask(db().countSearch("mine")), 0);
        SQLite::Database raw(path().toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(raw.execAndGet("SELECT COUNT(*) FROM emails").getInt(), 3);
        QCOMPARE(raw.execAndGet("SELECT COUNT(*) FROM attachments").getInt(), 3);
        QCOMPARE(raw.execAndGet("SELECT COUNT(*) FROM folders").getInt(), 1);
        SQLite::Statement check(raw, "PRAGMA foreign_key_check");
        QVERIFY(!check.executeStep());
    }

    void requestsRunInOrder()
    {
        // The tasks are collected without waiting for any of them. The count of 50 shows that a
        // request is queued when it is made, not when its task is awaited.
        std::vector<QCoro::Task<qint64>> pending;
        for (int i = 0; i < 50; ++i)
            pending.push_back(db().insertEmailReturningId(emailValues(m_account, m_folder, i, "queued")));
        // Issued after the inserts, answered after them.
        QCOMPARE(awaitTask(db().getEmailCountsPerFolder(m_account)).value(m_folder), 50);
        // Each task is awaited in the end, so an insert that failed would still throw here.
        for (auto &task : pending)
            awaitTask(std::move(task));
    }

    void closedDatabaseRefusesRequests()
    {
        // The close is awaited first; a request made after it has to fail with an error of its own
        // type, which callers can tell from other failures.
        awaitTask(db().close());
        try {
            awaitTask(db().getAllAccounts());
            QFAIL("should fail");
        } catch (const DatabaseClosedError &e) {
            QCOMPARE(e.message(), QStringLiteral("The database is closed"));
        }
        QVERIFY(db().isClosed());
    }
};

QTEST_GUILESS_MAIN(TestAppDatabase)
#include "tst_app_database.moc"
