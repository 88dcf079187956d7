#include "local_disk.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace korvane {

namespace {

// The nearest folder that exists: a storage folder may not be created yet.
QString existingAncestor(const QString &folder)
{
    QString dir = QFileInfo(folder).absoluteFilePath();
    while (!dir.isEmpty() && !QFileInfo(dir).isDir()) {
        const QString parent = QFileInfo(dir).path();
        if (parent == dir)
            return {};
        dir = parent;
    }
    return dir;
}

} // namespace

#ifdef Q_OS_LINUX
bool isLocalFileSystemType(std::int64_t type)
{
    // Disk and memory file systems the kernel itself serves; network, FUSE
    // (cloud drives, sshfs) and anything unknown are left out.
    switch (type) {
    case 0xEF53:     // ext2/3/4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0xF2F52010: // f2fs
    case 0x01021994: // tmpfs
    case 0x858458F6: // ramfs
    case 0x794C7630: // overlayfs
    case 0x2FC12FC1: // zfs
    case 0x3153464A: // jfs
    case 0x52654973: // reiserfs
    case 0xCA451A4E: // bcachefs
    case 0x4D44:     // vfat
    case 0x2011BAB0: // exfat
    case 0x5346544E: // ntfs (ntfs3)
        return true;
    default:
        return false;
    }
}
#endif

bool isOnLocalDisk(const QString &folder)
{
    const QString dir = existingAncestor(folder);
    if (dir.isEmpty())
        return false;
#if defined(Q_OS_LINUX)
    struct statfs info {};
    if (::statfs(QFile::encodeName(dir).constData(), &info) != 0)
        return false;
    return isLocalFileSystemType(std::int64_t(info.f_type) & 0xFFFFFFFF);
#elif defined(Q_OS_WIN)
    const std::wstring path = QDir::toNativeSeparators(dir).toStdWString();
    wchar_t volume[MAX_PATH + 1] = {};
    if (!GetVolumePathNameW(path.c_str(), volume, MAX_PATH))
        return false;
    return GetDriveTypeW(volume) == DRIVE_FIXED;
#else
    return false;
#endif
}

} // namespace korvane
