#include "folder_sync.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace korvane {

QString syncFolderEntries(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("Cannot open %1 to write it to disk: %2")
            .arg(QDir::toNativeSeparators(folder), qt_error_string(errno));
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (rc != 0)
        return QStringLiteral("Cannot write %1 to disk: %2").arg(QDir::toNativeSeparators(folder), qt_error_string(error));
#else
    Q_UNUSED(folder)
#endif
    return {};
}

} // namespace korvane
