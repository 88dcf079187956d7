#pragma once

#include <QString>

#include <cstdint>

namespace korvane {

// Whether a folder lies on a disk of this computer rather than on a network
// share or a user-space (cloud, FUSE) file system. Memory-mapped database I/O
// is only safe on a local disk: there a failing read returns an error, while a
// mapped page that cannot be read ends the process. Unknown means no.
bool isOnLocalDisk(const QString &folder);

#ifdef Q_OS_LINUX
// The file system types (statfs f_type) that count as a local disk.
bool isLocalFileSystemType(std::int64_t type);
#endif

} // namespace korvane
