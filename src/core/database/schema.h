#pragma once

#include "sqlite_connection.h"

#include <QString>

#include <memory>

namespace korvane {

inline constexpr int kSchemaVersion = 4;

// Opens the archive for reading and writing: creates or upgrades the schema,
// then applies the steps every open runs. Throws DatabaseError with SQLite's
// text when the file cannot be opened, created or upgraded; a failed creation
// or upgrade leaves the file as it was.
std::unique_ptr<SqliteConnection> openArchiveConnection(const QString &filePath);

// A read-only connection to an archive that openArchiveConnection has prepared.
std::unique_ptr<SqliteConnection> openReaderConnection(const QString &filePath);

// SQLite's folder for temporary files, set once per process before the first open.
void setSqliteTempDirectoryOnce();

} // namespace korvane
