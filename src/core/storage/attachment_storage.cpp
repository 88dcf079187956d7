#include "attachment_storage.h"

#include "async/error.h"
#include "file_names.h"
#include "platform/file_origin.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QCoroFuture>
#include <QtConcurrent>

namespace korvane {

namespace {

// Tab and line breaks are control characters, which Windows refuses in names.
bool isWhiteSpace(char16_t c)
{
    return c == u' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
        || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool holdsExactly(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.size() != bytes.size() || !f.open(QIODevice::ReadOnly))
        return false;
    return f.readAll() == bytes;
}

// "name.ext" → "name_2.ext", "name_3.ext", ...: still a sanitised name.
QString candidate(const QString &name, int n)
{
    return portableFileName(name, QStringLiteral("_%1").arg(n));
}

struct Stored {
    QString path;
    QString error;
};

// Runs on a pool thread, where exceptions would arrive wrapped; it reports instead.
Stored store(const QString &dir, const QString &name, const QByteArray &bytes)
{
    if (!QDir().mkpath(dir))
        return {{}, QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(dir))};
    QString path = dir + QDir::separator() + name;
    for (int n = 2; QFileInfo::exists(path) && !holdsExactly(path, bytes); ++n)
        path = dir + QDir::separator() + candidate(name, n);
    QSaveFile file(path);
    // Unbuffered: a write that fails at the final flush (a full disk) would
    // otherwise still be committed, truncated.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit())
        return {{}, QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString())};
    // The file stays usable without the mark (a file system with no room for it).
    markAsFromInternet(path);
    return {path, {}};
}

// Runs on a pool thread. Whatever is left after the attempt is reported, file by file.
QStringList removeFolder(const QString &dir)
{
    if (!QFileInfo::exists(dir))
        return {};
    QDir(dir).removeRecursively();
    if (!QFileInfo::exists(dir))
        return {};
    QStringList left;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        left.append(QDir::toNativeSeparators(it.next()));
    if (left.isEmpty())
        left.append(QDir::toNativeSeparators(dir));
    return left;
}

} // namespace

QCoro::Task<QStringList> AttachmentStorageService::deleteEmailFolders(QList<std::pair<qint64, qint64>> emails)
{
    QStringList dirs;
    QSet<QString> accountDirs;
    for (const auto &[accountId, emailId] : emails) {
        dirs.append(getAttachmentDir(accountId, emailId));
        accountDirs.insert(QFileInfo(dirs.last()).path());
    }
    auto removed = QtConcurrent::run([dirs, accountDirs] {
        QStringList left;
        for (const QString &dir : dirs)
            left += removeFolder(dir);
        // Fails, as it should, while the account still has attachments.
        for (const QString &dir : accountDirs)
            QDir().rmdir(dir);
        return left;
    });
    co_return co_await removed;
}

QCoro::Task<QStringList> AttachmentStorageService::deleteAccountFolder(qint64 accountId)
{
    const QString dir = QFileInfo(getAttachmentDir(accountId, 0)).path();
    auto removed = QtConcurrent::run([dir] { return removeFolder(dir); });
    co_return co_await removed;
}

AttachmentStorageService::AttachmentStorageService(QString storagePath) : m_storagePath(std::move(storagePath)) {}

QString AttachmentStorageService::getAttachmentDir(qint64 accountId, qint64 emailId) const
{
    // Joined as text, so the result starts with the storage path exactly as stored.
    const QChar sep = QDir::separator();
    return m_storagePath + sep + QStringLiteral("attachments") + sep + QString::number(accountId) + sep
        + QString::number(emailId);
}

QString AttachmentStorageService::sanitizeFilename(const QString &name)
{
    QString out = name;
    for (QChar &ch : out) {
        const char16_t c = ch.unicode();
        const bool keep = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'
            || c == u'-' || c == u'.' || isWhiteSpace(c);
        if (!keep)
            ch = QLatin1Char('_');
    }
    return out;
}

QString AttachmentStorageService::storedName(const QString &filename, const QString &partNumber)
{
    const QString name = portableFileName(sanitizeFilename(filename));
    if (!name.isEmpty())
        return name;
    return portableFileName(partNumber.isEmpty() ? QStringLiteral("attachment")
                                                 : QStringLiteral("attachment_") + sanitizeFilename(partNumber));
}

QCoro::Task<QString> AttachmentStorageService::saveAttachment(qint64 accountId, qint64 emailId, QString filename,
                                                              QByteArray bytes, QString partNumber)
{
    const QString dir = getAttachmentDir(accountId, emailId);
    const QString name = storedName(filename, partNumber);
    auto written = QtConcurrent::run([dir, name, bytes] { return store(dir, name, bytes); });
    const Stored stored = co_await written;
    if (!stored.error.isEmpty())
        throw Error(stored.error);
    co_return stored.path;
}

} // namespace korvane
