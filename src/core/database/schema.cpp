#include "schema.h"

#include "async/error.h"
#include "platform/local_disk.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <mutex>
#include <string>

namespace korvane {

namespace {

const char *const kCreateTables[] = {
    R"(CREATE TABLE IF NOT EXISTS "accounts" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "email" TEXT NOT NULL, "display_name" TEXT NOT NULL, "imap_server" TEXT NOT NULL, "imap_port" INTEGER NOT NULL DEFAULT 993, "protocol" TEXT NOT NULL DEFAULT 'imap', "auth_type" TEXT NOT NULL DEFAULT 'password', "archive_from_date" INTEGER NULL, "use_ssl" INTEGER NOT NULL DEFAULT 1 CHECK ("use_ssl" IN (0, 1)), "last_sync_at" INTEGER NULL, "created_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))))",
    R"(CREATE TABLE IF NOT EXISTS "folders" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "account_id" INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, "path" TEXT NOT NULL, "display_name" TEXT NOT NULL, "uid_validity" INTEGER NOT NULL DEFAULT 0, "highest_mod_seq" INTEGER NOT NULL DEFAULT 0, "highest_uid" INTEGER NOT NULL DEFAULT 0, "message_count" INTEGER NOT NULL DEFAULT 0, "should_sync" INTEGER NOT NULL DEFAULT 0 CHECK ("should_sync" IN (0, 1)), UNIQUE ("account_id", "path")))",
    R"(CREATE TABLE IF NOT EXISTS "emails" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "account_id" INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, "folder_id" INTEGER NOT NULL REFERENCES folders (id) ON DELETE CASCADE, "uid" INTEGER NOT NULL, "message_id" TEXT NULL, "subject" TEXT NOT NULL DEFAULT '', "sender" TEXT NOT NULL DEFAULT '', "sender_name" TEXT NOT NULL DEFAULT '', "recipients" TEXT NOT NULL DEFAULT '', "cc" TEXT NOT NULL DEFAULT '', "date" INTEGER NOT NULL, "body_text" TEXT NOT NULL DEFAULT '', "body_html" TEXT NOT NULL DEFAULT '', "has_attachments" INTEGER NOT NULL DEFAULT 0 CHECK ("has_attachments" IN (0, 1)), "size" INTEGER NOT NULL DEFAULT 0, "flags" TEXT NOT NULL DEFAULT '', "archived_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), UNIQUE ("account_id", "folder_id", "uid")))",
    R"(CREATE TABLE IF NOT EXISTS "attachments" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "email_id" INTEGER NOT NULL REFERENCES emails (id) ON DELETE CASCADE, "filename" TEXT NOT NULL, "mime_type" TEXT NOT NULL DEFAULT 'application/octet-stream', "size" INTEGER NOT NULL DEFAULT 0, "file_path" TEXT NOT NULL, "is_inline" INTEGER NOT NULL DEFAULT 0 CHECK ("is_inline" IN (0, 1)), "content_id" TEXT NULL))",
};

const char *const kFullText[] = {
    "CREATE VIRTUAL TABLE IF NOT EXISTS email_fts USING fts5( subject, body_text, sender, sender_name, recipients, content='emails', content_rowid='id' )",
    // New rows are indexed by the statement that stores them (indexForSearch);
    // archives written before carry a trigger that would index them twice.
    "DROP TRIGGER IF EXISTS emails_ai",
    "CREATE TRIGGER IF NOT EXISTS emails_ad AFTER DELETE ON emails BEGIN INSERT INTO email_fts(email_fts, rowid, subject, body_text, sender, sender_name, recipients) VALUES ('delete', old.id, old.subject, old.body_text, old.sender, old.sender_name, old.recipients); END",
    "CREATE TRIGGER IF NOT EXISTS emails_au AFTER UPDATE ON emails BEGIN INSERT INTO email_fts(email_fts, rowid, subject, body_text, sender, sender_name, recipients) VALUES ('delete', old.id, old.subject, old.body_text, old.sender, old.sender_name, old.recipients); INSERT INTO email_fts(rowid, subject, body_text, sender, sender_name, recipients) VALUES (new.id, new.subject, new.body_text, new.sender, new.sender_name, new.recipients); END",
};

// The text of each attachment's file for the search, in a row made with the
// attachment (waiting, state 0) and filled in later by the attachment
// indexer: 1 text, 2 no text (reason says why), 3 a type without a reader.
// The file name is indexed at once, the text when it is read.
const char *const kAttachmentText[] = {
    R"(CREATE TABLE IF NOT EXISTS "attachment_texts" ("attachment_id" INTEGER NOT NULL PRIMARY KEY REFERENCES attachments (id) ON DELETE CASCADE, "email_id" INTEGER NOT NULL, "filename" TEXT NOT NULL, "state" INTEGER NOT NULL DEFAULT 0, "reason" TEXT NOT NULL DEFAULT '', "text" TEXT NOT NULL DEFAULT ''))",
    "CREATE INDEX IF NOT EXISTS idx_attachment_texts_email ON attachment_texts (email_id)",
    "CREATE INDEX IF NOT EXISTS idx_attachment_texts_waiting ON attachment_texts (attachment_id) WHERE state = 0",
    "CREATE VIRTUAL TABLE IF NOT EXISTS attachment_fts USING fts5( filename, text, content='attachment_texts', content_rowid='attachment_id' )",
    "CREATE TRIGGER IF NOT EXISTS attachment_texts_ai AFTER INSERT ON attachment_texts BEGIN INSERT INTO attachment_fts(rowid, filename, text) VALUES (new.attachment_id, new.filename, new.text); END",
    "CREATE TRIGGER IF NOT EXISTS attachment_texts_ad AFTER DELETE ON attachment_texts BEGIN INSERT INTO attachment_fts(attachment_fts, rowid, filename, text) VALUES ('delete', old.attachment_id, old.filename, old.text); END",
    "CREATE TRIGGER IF NOT EXISTS attachment_texts_au AFTER UPDATE OF filename, text ON attachment_texts BEGIN INSERT INTO attachment_fts(attachment_fts, rowid, filename, text) VALUES ('delete', old.attachment_id, old.filename, old.text); INSERT INTO attachment_fts(rowid, filename, text) VALUES (new.attachment_id, new.filename, new.text); END",
    "CREATE TRIGGER IF NOT EXISTS attachments_ai AFTER INSERT ON attachments BEGIN INSERT INTO attachment_texts (attachment_id, email_id, filename) VALUES (new.id, new.email_id, new.filename); END",
    "CREATE TRIGGER IF NOT EXISTS attachments_au AFTER UPDATE OF filename ON attachments BEGIN UPDATE attachment_texts SET filename = new.filename WHERE attachment_id = new.id; END",
    // Also where the foreign keys are off (an account deleted with its mail).
    "CREATE TRIGGER IF NOT EXISTS attachments_ad AFTER DELETE ON attachments BEGIN DELETE FROM attachment_texts WHERE attachment_id = old.id; END",
};

// Bookkeeping that older archives gain when opened: a row listed here was
// stored while some of its attachment files were not yet written.
const char *const kBookkeeping[] = {
    R"(CREATE TABLE IF NOT EXISTS "incomplete_emails" ("email_id" INTEGER NOT NULL PRIMARY KEY REFERENCES emails (id) ON DELETE CASCADE))",
    // How the server last listed a folder: its attributes (\Noselect, \Trash, …)
    // separated by spaces, and its hierarchy delimiter.
    R"(CREATE TABLE IF NOT EXISTS "folder_listings" ("folder_id" INTEGER NOT NULL PRIMARY KEY REFERENCES folders (id) ON DELETE CASCADE, "attributes" TEXT NOT NULL DEFAULT '', "delimiter" TEXT NOT NULL DEFAULT ''))",
};

const char *const kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS idx_emails_folder_date ON emails (folder_id, date DESC)",
    "CREATE INDEX IF NOT EXISTS idx_emails_account ON emails (account_id)",
    "CREATE INDEX IF NOT EXISTS idx_emails_message_id ON emails (message_id)",
    "CREATE INDEX IF NOT EXISTS idx_folders_account ON folders (account_id)",
    "CREATE INDEX IF NOT EXISTS idx_attachments_email ON attachments (email_id)",
    // The search's sender filter and the senders it suggests.
    "CREATE INDEX IF NOT EXISTS idx_emails_sender ON emails (sender COLLATE NOCASE, sender_name, date)",
    // Holds every column of a folder's message list, so the list is read from
    // this index alone and never from the rows with their large bodies (a
    // column stored after the bodies would cost a walk through their overflow
    // pages for every row).
    ("CREATE INDEX IF NOT EXISTS idx_emails_folder_list ON emails (folder_id, date DESC, subject, sender, sender_name, "
     "has_attachments, account_id, uid)"),
};

const char *const kConnectionSettings[] = {
    "PRAGMA foreign_keys = ON",
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "PRAGMA wal_autocheckpoint = 4000",
    "PRAGMA cache_size = -16000",
    "PRAGMA temp_store = MEMORY",
};

const char *const kRebuildAccounts[] = {
    "CREATE TABLE accounts_backup AS SELECT * FROM accounts",
    "DROP TABLE accounts",
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT NOT NULL, display_name TEXT NOT NULL, imap_server TEXT NOT NULL, imap_port INTEGER NOT NULL DEFAULT 993, protocol TEXT NOT NULL DEFAULT 'imap', auth_type TEXT NOT NULL DEFAULT 'password', archive_from_date INTEGER, use_ssl INTEGER NOT NULL DEFAULT 1, last_sync_at INTEGER, created_at INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)))",
    "INSERT INTO accounts (id, email, display_name, imap_server, imap_port, protocol, auth_type, archive_from_date, use_ssl, last_sync_at, created_at) SELECT id, email, display_name, imap_server, imap_port, protocol, auth_type, archive_from_date, use_ssl, last_sync_at, created_at FROM accounts_backup",
    "DROP TABLE accounts_backup",
};

void createSchema(SqliteConnection &c)
{
    for (const char *sql : kCreateTables)
        c.exec(sql);
    for (const char *sql : kFullText)
        c.exec(sql);
    for (const char *sql : kAttachmentText)
        c.exec(sql);
}

void upgradeSchema(SqliteConnection &c, int from)
{
    if (from < 2)
        c.exec("ALTER TABLE folders ADD COLUMN should_sync INTEGER NOT NULL DEFAULT 0");
    if (from < 3) {
        for (const char *sql : kRebuildAccounts)
            c.exec(sql);
    }
    if (from < 4) {
        for (const char *sql : kAttachmentText)
            c.exec(sql);
        // The attachments stored so far wait for the indexer like new ones.
        c.exec("INSERT INTO attachment_texts (attachment_id, email_id, filename) SELECT id, email_id, filename "
               "FROM attachments");
    }
}

// Creation and upgrade run in one transaction together with the new
// user_version: a step that fails rolls everything back, so the file never
// stays half-upgraded (a half-done accounts rebuild would fail on every later
// open and strand the accounts in accounts_backup).
template<typename Steps>
void migrateAtomically(SqliteConnection &c, Steps steps)
{
    c.exec("BEGIN IMMEDIATE");
    try {
        steps();
        c.exec(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
        c.exec("COMMIT");
    } catch (...) {
        try {
            c.exec("ROLLBACK");
        } catch (...) {
        }
        throw;
    }
}

bool hasColumn(SqliteConnection &c, const char *table, const char *column)
{
    SQLite::Statement query(c.database(), std::string("PRAGMA table_info(\"") + table + "\")");
    while (query.executeStep())
        if (query.getColumn(1).getString() == column)
            return true;
    return false;
}

int readUserVersion(SqliteConnection &c)
{
    SQLite::Statement query(c.database(), "PRAGMA user_version");
    query.executeStep();
    return query.getColumn(0).getInt();
}

void prepareSchema(SqliteConnection &c)
{
    const int version = readUserVersion(c);
    if (version > kSchemaVersion) {
        throw DatabaseError(QStringLiteral("The archive has schema version %1, newer than this version of Korvane "
                                           "understands (%2). Please update Korvane.")
                                .arg(version)
                                .arg(kSchemaVersion));
    }
    if (version == 0) {
        migrateAtomically(c, [&] { createSchema(c); });
    } else if (version != kSchemaVersion) {
        // The foreign-key switch is a no-op inside a transaction, so it brackets it.
        c.exec("PRAGMA foreign_keys = OFF");
        try {
            migrateAtomically(c, [&] { upgradeSchema(c, version); });
        } catch (...) {
            c.exec("PRAGMA foreign_keys = ON");
            throw;
        }
        c.exec("PRAGMA foreign_keys = ON");
    }
    for (const char *sql : kFullText)
        c.exec(sql);
    for (const char *sql : kBookkeeping)
        c.exec(sql);
    // The login name, where a server's differs from the address; archives
    // written before log in with the address, as they always did.
    if (!hasColumn(c, "accounts", "login_name"))
        c.exec("ALTER TABLE accounts ADD COLUMN login_name TEXT NULL");
    // A certificate the user trusted for the account's server ("host:port sha256-hex").
    if (!hasColumn(c, "accounts", "trusted_certificate"))
        c.exec("ALTER TABLE accounts ADD COLUMN trusted_certificate TEXT NULL");
    for (const char *sql : kIndexes)
        c.exec(sql);
    for (const char *sql : kConnectionSettings)
        c.exec(sql);
}

// Mapped reads are faster, but on a network or cloud folder a read error on a
// mapped page ends the process instead of failing the statement.
void applyMemoryMapping(SqliteConnection &c, const QString &folder)
{
    c.exec(isOnLocalDisk(folder) ? "PRAGMA mmap_size = 268435456" : "PRAGMA mmap_size = 0");
}

} // namespace

void setSqliteTempDirectoryOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const QByteArray temp = QDir::toNativeSeparators(QDir::tempPath()).toUtf8();
        // SQLite owns this memory once assigned; it must come from sqlite3_malloc.
        sqlite3_temp_directory = sqlite3_mprintf("%s", temp.constData());
    });
}

std::unique_ptr<SqliteConnection> openArchiveConnection(const QString &filePath)
{
    setSqliteTempDirectoryOnce();
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(folder))
        throw DatabaseError(QStringLiteral("Cannot create the storage folder %1").arg(QDir::toNativeSeparators(folder)));
    try {
        auto connection = std::make_unique<SqliteConnection>(
            filePath, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX);
        prepareSchema(*connection);
        applyMemoryMapping(*connection, folder);
        return connection;
    } catch (const SQLite::Exception &e) {
        throw DatabaseError(QString::fromUtf8(e.what()));
    }
}

std::unique_ptr<SqliteConnection> openReaderConnection(const QString &filePath)
{
    try {
        auto connection = std::make_unique<SqliteConnection>(filePath, SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
        // Watched queries read few, small pages; the file system cache does the rest.
        connection->exec("PRAGMA cache_size = -16000");
        applyMemoryMapping(*connection, QFileInfo(filePath).absolutePath());
        connection->exec("PRAGMA temp_store = MEMORY");
        return connection;
    } catch (const SQLite::Exception &e) {
        throw DatabaseError(QString::fromUtf8(e.what()));
    }
}

} // namespace korvane
