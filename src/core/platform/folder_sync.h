#pragma once

#include <QString>

namespace korvane {

// Writes a folder's entries (the names of files created in it) to disk, so
// that the files survive a power cut under their names. Returns an empty text,
// or the reason it failed. On Windows, flushing the folder commits NTFS's log
// of its new names; a volume that refuses to flush folders counts as done.
QString syncFolderEntries(const QString &folder);

} // namespace korvane
