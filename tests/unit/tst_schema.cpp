/*
 * Runs AppDatabase against real archive files in temporary folders: new files, upgrades, files it
 * must refuse, the full-text index and memory mapping. Many tests let AppDatabase write, await its
 * close, and then look at the file through a separate SQLite connection, so the result does not
 * rest on what AppDatabase itself reports. Raw connections and createOldArchive also put files
 * into states that the store would not write. Errors from opening are expected from the first
 * awaited query, not from the constructor. The comparisons of file bytes need the awaited close
 * first, because in WAL mode changes may still lie in a side file.
 */
#include "common/test_support.h"
#include "database/schema.h"
#include "platform/local_disk.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

using namespace korvane;
using namespace korvane::test;

namespace {

// The statements of the schema before version 3: quoted identifiers, a check
// on use_ssl, and (in version 1) no should_sync.
void createOldArchive(const QString &path, int version, bool withAuthType = true)
{
    // Builds an archive with two accounts, two folders, one mail and one attachment. Versions 2
    // and 3 get the same tables and differ only in the version number. Without withAuthType the
    // accounts table lacks a column, which makes the upgrade fail.
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Only %1 is a placeholder for arg; the %s inside strftime is left alone and reaches SQLite.
    db.exec(QStringLiteral(
                R"(CREATE TABLE "accounts" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "email" TEXT NOT NULL, "display_name" TEXT NOT NULL, "imap_server" TEXT NOT NULL, "imap_port" INTEGER NOT NULL DEFAULT 993, "protocol" TEXT NOT NULL DEFAULT 'imap', %1 "archive_from_date" INTEGER NULL, "use_ssl" INTEGER NOT NULL DEFAULT 1 CHECK ("use_ssl" IN (0, 1)), "last_sync_at" INTEGER NULL, "created_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))))")
                .arg(withAuthType ? QStringLiteral(R"("auth_type" TEXT NOT NULL DEFAULT 'password',)") : QString())
                .toStdString());
    db.exec(std::string(R"(CREATE TABLE "folders" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "account_id" INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, "path" TEXT NOT NULL, "display_name" TEXT NOT NULL, "uid_validity" INTEGER NOT NULL DEFAULT 0, "highest_mod_seq" INTEGER NOT NULL DEFAULT 0, "highest_uid" INTEGER NOT NULL DEFAULT 0, "message_count" INTEGER NOT NULL DEFAULT 0)")
            + (version >= 2 ? R"(, "should_sync" INTEGER NOT NULL DEFAULT 0 CHECK ("should_sync" IN (0, 1)))" : "")
            + R"(, UNIQUE ("account_id", "path")))");
    db.exec(R"(CREATE TABLE "emails" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "account_id" INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, "folder_id" INTEGER NOT NULL REFERENCES folders (id) ON DELETE CASCADE, "uid" INTEGER NOT NULL, "message_id" TEXT NULL, "subject" TEXT NOT NULL DEFAULT '', "sender" TEXT NOT NULL DEFAULT '', "sender_name" TEXT NOT NULL DEFAULT '', "recipients" TEXT NOT NULL DEFAULT '', "cc" TEXT NOT NULL DEFAULT '', "date" INTEGER NOT NULL, "body_text" TEXT NOT NULL DEFAULT '', "body_html" TEXT NOT NULL DEFAULT '', "has_attachments" INTEGER NOT NULL DEFAULT 0 CHECK ("has_attachments" IN (0, 1)), "size" INTEGER NOT NULL DEFAULT 0, "flags" TEXT NOT NULL DEFAULT '', "archived_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), UNIQUE ("account_id", "folder_id", "uid")))");
    db.exec(R"(CREATE TABLE "attachments" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "email_id" INTEGER NOT NULL REFERENCES emails (id) ON DELETE CASCADE, "filename" TEXT NOT NULL, "mime_type" TEXT NOT NULL DEFAULT 'application/octet-stream', "size" INTEGER NOT NULL DEFAULT 0, "file_path" TEXT NOT NULL, "is_inline" INTEGER NOT NULL DEFAULT 0 CHECK ("is_inline" IN (0, 1)), "content_id" TEXT NULL))");
    // The gap between ids 1 and 7 shows whether an upgrade keeps ids or numbers the rows anew.
    db.exec("INSERT INTO accounts (id, email, display_name, imap_server, created_at) VALUES (1, 'a@example.org', 'A', 'imap.a', 100), (7, 'b@example.org', 'B', 'imap.b', 200)");
    // The folders get ids 1 and 2 in this order, so the mail inserted below belongs to INBOX.
    db.exec("INSERT INTO folders (account_id, path, display_name) VALUES (1, 'INBOX', 'Inbox'), (7, 'Archive', 'Archive')");
    // Version 1 has no such column, and the update would throw there.
    if (version >= 2)
        db.exec("UPDATE folders SET should_sync = 1 WHERE path = 'INBOX'");
    db.exec("INSERT INTO emails (account_id, folder_id, uid, subject, date) VALUES (1, 1, 42, 'kept subject', 1000)");
    db.exec("INSERT INTO attachments (email_id, filename, file_path) VALUES (1, 'Rechnung-2019.pdf', '/files/1/Rechnung-2019.pdf')");
    // The version number is stored in the file itself and is what tells an opener which upgrade
    // steps are due.
    db.exec("PRAGMA user_version = " + std::to_string(version));
}

// Returns the first column of each row in the order of the query, so a list compared with fixed
// names needs ORDER BY or a natural column order. The read-only open throws if the file is missing
// instead of creating it.
QStringList names(const QString &path, const char *sql)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement s(db, sql);
    QStringList out;
    while (s.executeStep())
        out << QString::fromStdString(s.getColumn(0).getString());
    return out;
}

// Lists side files such as -wal and -shm as well, so a comparison with the archive's name alone
// shows that closing removed them.
QStringList folderEntries(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestSchema : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newArchiveHasFullSchema()
    {
        QTemporaryDir dir;
        // Neither sub nor folder exists yet; opening has to create them.
        const QString path = dir.filePath("sub/folder/korvane.sqlite");
        {
            AppDatabase db(path);
            QCOMPARE(awaitTask(db.getAllAccounts()).size(), 0);
            awaitTask(db.close());
        }
        QCOMPARE(scalar(path, "PRAGMA user_version"), 4);
        // WAL mode is recorded in the file, so a fresh connection reports it without setting it.
        QCOMPARE(QString::fromStdString(SQLite::Database(path.toStdString()).execAndGet("PRAGMA journal_mode").getString()),
                 QStringLiteral("wal"));
        // The emails table has triggers for delete and update but none for insert, because the
        // store writes the index entry of a new mail itself.
        QCOMPARE(names(path, "SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name"),
                 (QStringList{"attachment_texts_ad", "attachment_texts_ai", "attachment_texts_au", "attachments_ad",
                              "attachments_ai", "attachments_au", "emails_ad", "emails_au"}));
        // The name pattern leaves out the indexes that SQLite makes on its own for UNIQUE
        // constraints.
        QCOMPARE(names(path, "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%' ORDER BY name"),
                 (QStringList{"idx_attachment_texts_email", "idx_attachment_texts_waiting", "idx_attachments_email",
                              "idx_emails_account", "idx_emails_folder_date",
                              "idx_emails_folder_list", "idx_emails_message_id", "idx_emails_sender", "idx_folders_account"}));
        // The order counts too: login_name and trusted_certificate stand at the end.
        QCOMPARE(names(path, "SELECT name FROM pragma_table_info('accounts')"),
                 (QStringList{"id", "email", "display_name", "imap_server", "imap_port", "protocol", "auth_type",
                              "archive_from_date", "use_ssl", "last_sync_at", "created_at", "login_name",
                              "trusted_certificate"}));
        QCOMPARE(names(path, "SELECT name FROM pragma_table_info('email_fts')"),
                 (QStringList{"subject", "body_text", "sender", "sender_name", "recipients"}));
        // The check constraints of a new file refuse other booleans.
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception,
                                 raw.exec("INSERT INTO accounts (email, display_name, imap_server, use_ssl) VALUES ('x', 'x', 'x', 2)"));
    }

    void secondOpenChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("korvane.sqlite");
        {
            AppDatabase db(path);
            addAccount(db);
            awaitTask(db.close());
        }
        // Taken after the close, so the bytes include everything the first opening wrote.
        const QByteArray before = readAll(path);
        {
            AppDatabase db(path);
            QCOMPARE(awaitTask(db.getAllAccounts()).size(), 1);
            awaitTask(db.close());
        }
        // Catches a repeated schema step or version write that would alter the file on each start,
        // even with the rows unchanged.
        QCOMPARE(readAll(path), before);
        QCOMPARE(folderEntries(dir.path()), QStringList{"korvane.sqlite"});
    }

    void datesKeepWholeSeconds()
    {
        QTemporaryDir dir;
        AppDatabase db(dir.filePath("korvane.sqlite"));
        const qint64 account = addAccount(db);
        const qint64 folder = addFolder(db, account);
        // With 900 milliseconds, rounding would give 31 seconds; only cutting off the fraction
        // gives the expected 30.
        const QDateTime precise = QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30, 900), Qt::UTC);
        const qint64 id = awaitTask(db.insertEmailReturningId(emailValues(account, folder, 1, "s", precise)));
        const Email e = awaitTask(db.getEmail(id));
        QCOMPARE(e.date, QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30), Qt::UTC));
    }

    void upgradesOldVersions_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("inboxShouldSync");
        // Version 1 stored no choice of folders, so INBOX comes out as 0 although version 2 files
        // have it set to 1.
        QTest::addRow("version 1 gains should_sync, all 0") << 1 << 0;
        QTest::addRow("version 2 keeps the folder choice") << 2 << 1;
        QTest::addRow("version 3 as written before the login name and the attachments' text") << 3 << 1;
    }

    void upgradesOldVersions()
    {
        QFETCH(int, version);
        QFETCH(int, inboxShouldSync);
        QTemporaryDir dir;
        const QString path = dir.filePath("korvane.sqlite");
        createOldArchive(path, version);
        {
            AppDatabase db(path);
            // The first query meets the old file, so the upgrade must be complete before these
            // rows come back. The checks below expect the accounts in the order of their ids, 1
            // before 7.
            const auto accounts = awaitTask(db.getAllAccounts());
            QCOMPARE(accounts.size(), 2);
            QCOMPARE(accounts[0].id, 1);
            QCOMPARE(accounts[1].id, 7);
            QCOMPARE(accounts[1].email, QStringLiteral("b@example.org"));
            // The old row holds 200 as its creation time; a rebuild that used the column's default
            // would put the current time here.
            QCOMPARE(accounts[1].createdAt, QDateTime::fromSecsSinceEpoch(200, Qt::UTC));
            // Accounts written before a login name could be set log in with their address.
            QCOMPARE(accounts[1].loginName, std::nullopt);
            // Without a login name, login() falls back to the address.
            QCOMPARE(accounts[1].login(), QStringLiteral("b@example.org"));
            AccountValues login;
            login.loginName.emplace(QStringLiteral("b.login"));
            // Writing as well as reading shows that the added column is usable in an upgraded
            // file; the certificate below is tested the same way.
            awaitTask(db.updateAccount(7, login));
            QCOMPARE(awaitTask(db.getAccount(7)).login(), QStringLiteral("b.login"));
            QCOMPARE(accounts[1].trustedCertificate, std::nullopt);
            AccountValues pin;
            pin.trustedCertificate.emplace(QStringLiteral("mail.example.org:993 ") + QString(64, QLatin1Char('a')));
            awaitTask(db.updateAccount(7, pin));
            QCOMPARE(awaitTask(db.getAccount(7)).trustedCertificate, *pin.trustedCertificate);
            const auto folders = awaitTask(db.getFoldersForAccount(1));
            QCOMPARE(folders.size(), 1);
            QCOMPARE(int(folders[0].shouldSync), inboxShouldSync);
            // Only INBOX was marked in the old file, so this folder stays unmarked whatever the
            // version.
            QCOMPARE(awaitTask(db.getFoldersForAccount(7)).value(0).shouldSync, false);
            // created_at comes from the rebuilt table's default; ids keep growing.
            const qint64 added = addAccount(db, "new@example.org");
            // The highest old id is 7, so the next one is 8. A lost id counter or renumbered
            // accounts would give another value.
            QCOMPARE(added, 8);
            QVERIFY(awaitTask(db.getAccount(added)).createdAt.isValid());
            awaitTask(db.close());
        }
        QCOMPARE(scalar(path, "PRAGMA user_version"), 4);
        // The helper table of the rebuild must not stay behind in the archive.
        QCOMPARE(scalar(path, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'accounts_backup'"), 0);
        // Mails refer to accounts with ON DELETE CASCADE. Dropping the old accounts table with
        // foreign keys switched on would delete them along with it.
        QCOMPARE(scalar(path, "SELECT COUNT(*) FROM emails"), 1);
        // The attachments stored before wait for the indexer, their names found already.
        QCOMPARE(scalar(path, "SELECT COUNT(*) FROM attachment_texts WHERE state = 0 AND email_id = 1"), 1);
        // The stored name is Rechnung-2019.pdf, so the match also shows that case does not matter.
        QCOMPARE(scalar(path, "SELECT COUNT(*) FROM attachment_fts WHERE attachment_fts MATCH 'rechnung'"), 1);
    }

    void failedUpgradeLeavesFileUntouched()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("korvane.sqlite");
        // The file claims version 2 but has no auth_type column, so the upgrade stops with an
        // error that names it.
        createOldArchive(path, 2, /*withAuthType=*/false);
        const QByteArray before = readAll(path);
        // The second round opens the same file again and shows that a failed attempt leaves
        // nothing behind that would change the outcome.
        for (int attempt = 0; attempt < 2; ++attempt) {
            AppDatabase db(path);
            try {
                awaitTask(db.getAllAccounts());
                // QFAIL returns from the test at once, so the checks below run only after the
                // expected error.
                QFAIL("the upgrade should have failed");
            } catch (const DatabaseError &e) {
                QVERIFY2(e.message().contains("auth_type"), qPrintable(e.message()));
            }
            // Closing has to work after a failed opening too, and comes before the bytes are read.
            awaitTask(db.close());
            QCOMPARE(readAll(path), before);
        }
        QCOMPARE(scalar(path, "SELECT COUNT(*) FROM accounts"), 2);
        // The old number must remain, or the next opening would take the file as already upgraded.
        QCOMPARE(scalar(path, "PRAGMA user_version"), 2);
    }

    void badFilesGiveAnErrorAndStayUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("errorPart");
        QTest::addRow("random bytes") << "random" << "not a database";
        QTest::addRow("truncated") << "truncated" << "malformed";
        QTest::addRow("newer schema") << "v99" << "schema version 99";
    }

    void badFilesGiveAnErrorAndStayUntouched()
    {
        QFETCH(QString, kind);
        QFETCH(QString, errorPart);
        QTemporaryDir dir;
        const QString path = dir.filePath("korvane.sqlite");
        if (kind == "random") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The fixed seed below makes these 64 KiB the same in every run, so a failure can be
            // repeated.
            QByteArray bytes(64 * 1024, Qt::Uninitialized);
            QRandomGenerator gen(7);
            for (auto &b : bytes)
                b = char(gen.bounded(256));
            f.write(bytes);
        } else {
            {
                AppDatabase db(path);
                const qint64 account = addAccount(db);
                const qint64 folder = addFolder(db, account);
                // 300 bodies of 2000 characters, 600,000 in all, make the file large enough that
                // cutting it in half removes pages in use.
                for (int i = 0; i < 300; ++i) {
                    auto v = emailValues(account, folder, i, QStringLiteral("message %1").arg(i));
                    v.bodyText = QString(2000, QChar('x' + i % 3));
                    awaitTask(db.insertEmailReturningId(v));
                }
                awaitTask(db.close());
            }
            if (kind == "truncated") {
                QFile f(path);
                // The header at the start survives. SQLite therefore still recognises a database
                // but finds pages missing, which gives "malformed" and not "not a database".
                QVERIFY(f.resize(f.size() / 2));
            } else {
                SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
                // The tables are intact and only the number is above the current 4, so the refusal
                // must come from the version check.
                raw.exec("PRAGMA user_version = 99");
            }
        }
        // The baseline is the damaged file, not the one AppDatabase wrote.
        const QByteArray before = readAll(path);
        for (int attempt = 0; attempt < 2; ++attempt) {
            AppDatabase db(path);
            try {
                awaitTask(db.getAllAccounts());
                QFAIL("opening should have failed");
            } catch (const DatabaseError &e) {
                QVERIFY2(e.message().contains(errorPart), qPrintable(e.message()));
            }
            awaitTask(db.close());
        }
        QCOMPARE(readAll(path), before);
        // Even a refused opening may leave no side files next to the archive.
        QCOMPARE(folderEntries(dir.path()), QStringList{"korvane.sqlite"});
    }

    void unknownEnumerationTextFailsTheRead_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addRow("protocol") << "protocol";
        QTest::addRow("auth_type") << "auth_type";
    }

    void unknownEnumerationTextFailsTheRead()
    {
        QFETCH(QString, column);
        QTemporaryDir dir;
        const QString path = dir.filePath("korvane.sqlite");
        {
            AppDatabase db(path);
            addAccount(db);
            awaitTask(db.close());
        }
        {
            SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
            // A column name cannot be bound as a parameter, so it is put into the text. SQLite
            // accepts the value; the error has to come from turning the text into an enumeration
            // value.
            raw.exec(QStringLiteral("UPDATE accounts SET %1 = 'smtp'").arg(column).toStdString());
        }
        const QByteArray before = readAll(path);
        {
            AppDatabase db(path);
            try {
                awaitTask(db.getAllAccounts());
                QFAIL("reading should have failed");
            } catch (const DatabaseError &e) {
                // The message must quote the unknown text, so the user can tell what the archive
                // contains.
                QVERIFY2(e.message().contains("\"smtp\""), qPrintable(e.message()));
            }
            awaitTask(db.close());
        }
        QCOMPARE(readAll(path), before);
    }

    void fullTextFollowsTheRows()
    {
        QTemporaryDir dir;
        AppDatabase db(dir.filePath("korvane.sqlite"));
        const qint64 account = addAccount(db);
        const qint64 folder = addFolder(db, account);
        auto values = emailValues(account, folder, 1, "quarterly zebra report");
        values.bodyText = QStringLiteral("plain words");
        const qint64 id = awaitTask(db.insertEmailReturningId(values));
        QCOMPARE(awaitTask(db.countSearch("zebra")), 1);
        awaitTask(db.close());

        {
            SQLite::Database raw(dir.filePath("korvane.sqlite").toStdString(), SQLite::OPEN_READWRITE);
            // This update goes past the store, so only the trigger emails_au can replace zebra
            // with giraffe in the index.
            raw.exec("UPDATE emails SET subject = 'quarterly giraffe report' WHERE id = " + std::to_string(id));
        }
        AppDatabase again(dir.filePath("korvane.sqlite"));
        QCOMPARE(awaitTask(again.countSearch("zebra")), 0);
        QCOMPARE(awaitTask(again.countSearch("giraffe")), 1);
        // The result is the number of deleted rows; the index entry has to go with the row.
        QCOMPARE(awaitTask(again.deleteEmail(id)), 1);
        QCOMPARE(awaitTask(again.countSearch("giraffe")), 0);
    }

    // Earlier versions indexed new rows by a trigger; kept, it would index
    // every mail twice beside the store's own entry and break later deletes.
    void archivesWithTheOldInsertTriggerIndexEachMailOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("korvane.sqlite");
        qint64 account = 0;
        qint64 folder = 0;
        {
            AppDatabase db(path);
            account = addAccount(db);
            folder = addFolder(db, account);
            awaitTask(db.close());
        }
        {
            SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
            // Puts the old trigger back into a current file, which is simpler than building an old
            // archive.
            raw.exec("CREATE TRIGGER emails_ai AFTER INSERT ON emails BEGIN INSERT INTO email_fts(rowid, subject, "
                     "body_text, sender, sender_name, recipients) VALUES (new.id, new.subject, new.body_text, "
                     "new.sender, new.sender_name, new.recipients); END");
            // The trigger indexes this mail, so it has exactly one entry before the store opens
            // the file. The ids are 1 because account and folder are the first in a new archive.
            raw.exec("INSERT INTO emails (account_id, folder_id, uid, subject, date) VALUES (1, 1, 5, 'older walrus', 1)");
        }
        // Opening has to remove the trigger before the insert below, which the store indexes
        // itself.
        AppDatabase db(path);
        const qint64 id = awaitTask(db.insertEmailReturningId(emailValues(account, folder, 6, "newer walrus")));
        // The same mail stored again adds nothing to the index either.
        QCOMPARE(awaitTask(db.insertEmailReturningId(emailValues(account, folder, 6, "newer walrus"))), id);
        // One older and one newer mail; the repeated insert returned the existing id and adds no
        // third hit.
        QCOMPARE(awaitTask(db.countSearch("walrus")), 2);
        QCOMPARE(awaitTask(db.countSearch("newer")), 1);
        QCOMPARE(awaitTask(db.deleteEmail(id)), 1);
        // Only the newer mail may vanish from the index; the entry made by the trigger stays.
        QCOMPARE(awaitTask(db.countSearch("walrus")), 1);
        awaitTask(db.close());
        QCOMPARE(scalar(path, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'emails_ai'"), 0);
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        // With rank 1, FTS5 also compares the index with an external content table. A mismatch
        // throws and fails the test.
        raw.exec("INSERT INTO email_fts(email_fts, rank) VALUES ('integrity-check', 1)");
    }

    void rowsStoredBeforeTheIndexExistedAreNotFound()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("korvane.sqlite");
        {
            AppDatabase db(path);
            addFolder(db, addAccount(db));
            awaitTask(db.close());
        }
        {
            SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
            // The triggers belong to emails and would outlive the index table, so the insert below
            // would leave them pointing at nothing.
            raw.exec("DROP TRIGGER emails_ad; DROP TRIGGER emails_au; DROP TABLE email_fts");
            raw.exec("INSERT INTO emails (account_id, folder_id, uid, subject, date) VALUES (1, 1, 5, 'hidden walrus', 1)");
        }
        AppDatabase db(path);
        // Opening creates the index again but does not fill it from rows already stored; only mail
        // added from now on is found.
        QCOMPARE(awaitTask(db.countSearch("walrus")), 0);
        awaitTask(db.insertEmailReturningId(emailValues(1, 1, 6, "visible walrus")));
        QCOMPARE(awaitTask(db.countSearch("walrus")), 1);
    }

    void uniqueKeyAndCascadesHoldInTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("korvane.sqlite");
        {
            AppDatabase db(path);
            const qint64 account = addAccount(db);
            const qint64 folder = addFolder(db, account);
            const qint64 email = awaitTask(db.insertEmailReturningId(emailValues(account, folder, 9, "cascade otter")));
            addAttachment(db, email, "a.pdf");
            awaitTask(db.close());
        }
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        // Account 1, folder 1 and uid 9 are already taken by the mail above, so the table's own
        // UNIQUE constraint must refuse the row.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception,
                                 raw.exec("INSERT INTO emails (account_id, folder_id, uid, date) VALUES (1, 1, 9, 0)"));
        // SQLite leaves foreign keys off by default on each connection; without this the delete
        // would remove the accounts alone.
        raw.exec("PRAGMA foreign_keys = ON");
        // One delete runs down the chain: folders and mails go with the account, attachments with
        // their mail.
        raw.exec("DELETE FROM accounts");
        QCOMPARE(raw.execAndGet("SELECT COUNT(*) FROM folders").getInt(), 0);
        QCOMPARE(raw.execAndGet("SELECT COUNT(*) FROM emails").getInt(), 0);
        QCOMPARE(raw.execAndGet("SELECT COUNT(*) FROM attachments").getInt(), 0);
        // Deletes made by a cascade fire triggers too, so emails_ad clears the index entry.
        QCOMPARE(raw.execAndGet("SELECT COUNT(*) FROM email_fts WHERE email_fts MATCH 'otter'").getInt(), 0);
    }

    void tempFolderIsSetOncePerProcess()
    {
        QTemporaryDir dir;
        {
            AppDatabase db(dir.filePath("one/korvane.sqlite"));
            awaitTask(db.getAllAccounts());
        }
        // This variable is global to the SQLite library in the process, not a setting of one
        // connection.
        QCOMPARE(QString::fromUtf8(sqlite3_temp_directory), QDir::toNativeSeparators(QDir::tempPath()));
        // SQLite expects this variable to hold memory from its own allocator, hence
        // sqlite3_mprintf.
        char *sentinel = sqlite3_mprintf("%s", "/sentinel");
        char *previous = sqlite3_temp_directory;
        sqlite3_temp_directory = sentinel;
        {
            AppDatabase db(dir.filePath("two/korvane.sqlite"));
            awaitTask(db.getAllAccounts());
        }
        // The second opening must keep a value that is already set; replacing it could pull the
        // path from under other connections.
        QCOMPARE(QByteArray(sqlite3_temp_directory), QByteArray("/sentinel"));
        // The old pointer goes back before the sentinel is freed, or the global would point to
        // freed memory during later tests.
        sqlite3_temp_directory = previous;
        sqlite3_free(sentinel);
    }

    void localFileSystemTypes_data()
    {
        // 64 bits are needed: 0xFF534D42 is above the largest signed 32-bit value and would turn
        // negative there.
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("local");
        QTest::addRow("ext4") << qint64(0xEF53) << true;
        QTest::addRow("xfs") << qint64(0x58465342) << true;
        QTest::addRow("btrfs") << qint64(0x9123683E) << true;
        QTest::addRow("tmpfs") << qint64(0x01021994) << true;
        QTest::addRow("nfs") << qint64(0x6969) << false;
        QTest::addRow("cifs") << qint64(0xFF534D42) << false;
        QTest::addRow("smb2") << qint64(0xFE534D42) << false;
        QTest::addRow("fuse (cloud drive, sshfs)") << qint64(0x65735546) << false;
        QTest::addRow("9p") << qint64(0x01021997) << false;
        QTest::addRow("ceph") << qint64(0x00C36400) << false;
        // A type not in the list counts as remote, so an unfamiliar file system costs speed and
        // not stability.
        QTest::addRow("unknown") << qint64(0x12345678) << false;
    }

    void localFileSystemTypes()
    {
        QFETCH(qint64, type);
        QFETCH(bool, local);
        QCOMPARE(isLocalFileSystemType(type), local);
    }

    // Memory-mapped reads only where a failing read cannot end the process.
    void memoryMappingOnlyOnLocalDisk()
    {
        QTemporaryDir dir;
        QVERIFY(isOnLocalDisk(dir.path()));
        // The folder of a new archive may not exist yet, and the question still has to be
        // answered.
        QVERIFY(isOnLocalDisk(dir.filePath("not/yet/created")));
        // These are file systems of the kernel and not a disk, though their paths are local.
        QVERIFY(!isOnLocalDisk("/proc/self"));
        QVERIFY(!isOnLocalDisk("/sys/kernel"));

        const QString path = dir.filePath("korvane.sqlite");
        // Asks the connection itself, since mmap_size is set per connection and not stored in the
        // file.
        const auto mapped = [](SqliteConnection &c) {
            return c.database().execAndGet("PRAGMA mmap_size").getInt64();
        };
        auto writer = openArchiveConnection(path);
        // 268435456 bytes are 256 MiB, the limit for both writer and reader.
        QCOMPARE(mapped(*writer), qint64(268435456));
        auto reader = openReaderConnection(path);
        QCOMPARE(mapped(*reader), qint64(268435456));

        // A user-space file system, as cloud drives are mounted: the same
        // archive, seen there, is read without mapping.
        QTemporaryDir mountPoint;
        const QString mount = mountPoint.path();
        // A missing program and a failed mount both return a non-zero value, so either one skips
        // the rest.
        if (QProcess::execute("bindfs", {dir.path(), mount}) != 0)
            QSKIP("no FUSE here (bindfs could not mount)");
        // Declared after mountPoint, so it runs first on every way out. The temporary folder would
        // otherwise be removed while still mounted, and the archive behind it deleted through the
        // mount.
        const auto unmount = qScopeGuard([&] { QProcess::execute("fusermount", {"-u", mount}); });
        QVERIFY(!isOnLocalDisk(mount));
        // Both local connections close first, so the archive is not open under two paths at once.
        writer.reset();
        reader.reset();
        auto remoteWriter = openArchiveConnection(mount + "/korvane.sqlite");
        QCOMPARE(mapped(*remoteWriter), qint64(0));
        auto remoteReader = openReaderConnection(mount + "/korvane.sqlite");
        QCOMPARE(mapped(*remoteReader), qint64(0));
        // Shows that writing works without mapping as well.
        remoteWriter->exec("CREATE TABLE probe (x)");
        // Files still open below the mount would keep it busy, so both connections end before the
        // guard unmounts.
        remoteReader.reset();
        remoteWriter.reset();
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
