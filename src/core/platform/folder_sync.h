#pragma once

#include <QString>

namespace korvane {

// Writes a folder's entries (the names of files created in it) to disk, so
// that the files survive a power cut under their names. Returns an empty text,
// or the reason it failed. Where the file system journals its entries itself
// (NTFS), there is nothing to do.
QString syncFolderEntries(const QString &folder);

} // namespace korvane
