#include "folder_sync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <string>
#include <windows.h>
#endif

namespace korvane {

#ifdef Q_OS_WIN
namespace {

// Qt reaches paths beyond MAX_PATH through their \\?\ form, so the folders it
// wrote there can only be opened that way too.
std::wstring windowsPath(const QString &folder)
{
    QString path = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    if (path.size() >= MAX_PATH && !path.startsWith(QLatin1String("\\\\?\\"))) {
        if (path.startsWith(QLatin1String("\\\\")))
            path = QLatin1String("\\\\?\\UNC\\") + path.mid(2);
        else
            path = QLatin1String("\\\\?\\") + path;
    }
    return path.toStdWString();
}

// A volume that will not flush a folder (FAT, many network redirectors) offers
// nothing stronger to wait for, and its files were flushed when they were
// written; failing here would keep every run on it from moving mail to the
// trash, so such a refusal counts as done.
bool refusesFolderFlush(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED;
}

} // namespace
#endif

QString syncFolderEntries(const QString &folder)
{
#if defined(Q_OS_UNIX)
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("Cannot open %1 to write it to disk: %2")
            .arg(QDir::toNativeSeparators(folder), qt_error_string(errno));
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (rc != 0)
        return QStringLiteral("Cannot write %1 to disk: %2").arg(QDir::toNativeSeparators(folder), qt_error_string(error));
#elif defined(Q_OS_WIN)
    // FlushFileBuffers needs a handle with write access, a folder's too.
    const HANDLE dir = CreateFileW(windowsPath(folder).c_str(), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (dir == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (refusesFolderFlush(error))
            return {};
        return QStringLiteral("Cannot open %1 to write it to disk: %2")
            .arg(QDir::toNativeSeparators(folder), qt_error_string(int(error)));
    }
    const bool flushed = FlushFileBuffers(dir);
    const DWORD error = flushed ? DWORD(ERROR_SUCCESS) : GetLastError();
    CloseHandle(dir);
    if (!flushed && !refusesFolderFlush(error))
        return QStringLiteral("Cannot write %1 to disk: %2")
            .arg(QDir::toNativeSeparators(folder), qt_error_string(int(error)));
#else
    Q_UNUSED(folder)
#endif
    return {};
}

} // namespace korvane
