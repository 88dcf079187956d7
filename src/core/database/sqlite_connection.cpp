#include "sqlite_connection.h"

#include <sqlite3.h>

namespace korvane {

namespace {

// Compiling a statement opens every full-text table it reaches (through a
// trigger or a foreign-key cascade too), and FTS5 runs SQL of its own while
// opening one. When another connection changed the schema since this one last
// read it, that SQL meets the change in the middle of the compilation, and
// SQLite gives up with SQLITE_SCHEMA ("no such table: ...") after its one
// retry, the schema reloaded by then. Compiling once more sees the current
// schema; a statement that is wrong fails otherwise and is not retried.
std::unique_ptr<SQLite::Statement> prepare(SQLite::Database &db, const std::string &sql)
{
    try {
        return std::make_unique<SQLite::Statement>(db, sql);
    } catch (const SQLite::Exception &e) {
        if (e.getErrorCode() != SQLITE_SCHEMA)
            throw;
        return std::make_unique<SQLite::Statement>(db, sql);
    }
}

} // namespace

SqliteConnection::SqliteConnection(const QString &path, int openFlags)
    : m_db(path.toUtf8().toStdString(), openFlags, 5000)
{
}

SQLite::Statement &SqliteConnection::statement(const std::string &sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.emplace(sql, prepare(m_db, sql)).first;
    auto &statement = *it->second;
    // tryReset: a plain reset would rethrow the error of the statement's last failed run.
    statement.tryReset();
    statement.clearBindings();
    return statement;
}

void SqliteConnection::rollbackQuietly() noexcept
{
    sqlite3 *db = m_db.getHandle();
    if (!sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqliteConnection::hasMoved()
{
    int moved = 0;
    const int rc = sqlite3_file_control(m_db.getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    return rc == SQLITE_OK && moved != 0;
}

void SqliteConnection::resetAll()
{
    for (auto &[sql, statement] : m_statements)
        statement->tryReset();
}

void bindValue(SQLite::Statement &statement, int index, const SqlValue &value)
{
    if (const auto *i = std::get_if<qint64>(&value)) {
        statement.bind(index, static_cast<int64_t>(*i));
    } else if (const auto *s = std::get_if<QString>(&value)) {
        statement.bind(index, s->toStdString());
    } else {
        statement.bind(index);
    }
}

QString columnText(const SQLite::Column &column)
{
    const char *text = column.getText(nullptr);
    if (!text)
        return {};
    return QString::fromUtf8(text, column.getBytes());
}

} // namespace korvane
