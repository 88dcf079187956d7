#pragma once

#include "records.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace korvane {

// One SQLite connection with a cache of prepared statements. Used only by the
// thread of the worker that owns it.
class SqliteConnection {
public:
    SqliteConnection(const QString &path, int openFlags);

    SQLite::Database &database() { return m_db; }

    // A prepared statement for this SQL text, reset and with cleared bindings.
    SQLite::Statement &statement(const std::string &sql);
    void exec(const char *sql) { m_db.exec(sql); }
    int changes() { return m_db.getChanges(); }
    qint64 lastInsertRowid() { return m_db.getLastInsertRowid(); }

    // A statement left mid-result keeps its read transaction, and with it an
    // old snapshot, open; the worker resets every statement after each job.
    void resetAll();

    // Ends an open transaction after a failure without hiding that failure:
    // SQLite may already have rolled back on its own (full disk, I/O error).
    void rollbackQuietly() noexcept;

    // Whether the file at the path this connection opened is no longer the
    // open one (renamed, deleted or replaced).
    bool hasMoved();

    // Statements hold locks and file handles; drop them before closing.
    void clearStatementCache() { m_statements.clear(); }

private:
    SQLite::Database m_db;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> m_statements;
};

void bindValue(SQLite::Statement &statement, int index, const SqlValue &value);
QString columnText(const SQLite::Column &column);

} // namespace korvane
