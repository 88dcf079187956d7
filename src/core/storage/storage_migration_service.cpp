#include "storage_migration_service.h"

#include "async/error.h"
#include "platform/logging.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <filesystem>
#include <memory>
#include <system_error>

namespace korvane {

namespace {

namespace fs = std::filesystem;

constexpr qint64 kCopyChunk = 1024 * 1024;

fs::path toPath(const QString &path)
{
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

QString fromPath(const fs::path &path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString reason(const std::error_code &ec)
{
    return QString::fromLocal8Bit(ec.message());
}

QString cannotRead(const QString &path, const QString &why)
{
    return QStringLiteral("Cannot read %1: %2").arg(shown(path), why);
}

QString cannotWrite(const QString &path, const QString &why)
{
    return QStringLiteral("Cannot write %1: %2").arg(shown(path), why);
}

// Pool-thread helpers report failures as text; QtConcurrent would wrap exceptions.
QString makeFolder(const fs::path &dir)
{
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        return QStringLiteral("Cannot create the folder %1: %2").arg(shown(fromPath(dir)), reason(ec));
    return {};
}

// Both copies go into a temporary file beside the target, which replaces the
// target only when complete: a failed copy leaves an existing file as it was.
// Unbuffered, as a failed flush of the last bytes would not stop a commit and
// a full disk would leave a truncated copy in place.

QString pump(QFile &in, QFileDevice &out, const QString &source, const QString &target)
{
    QByteArray buffer(qBound<qint64>(4096, in.size(), kCopyChunk), Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            return cannotRead(source, in.errorString());
        if (n == 0)
            return {};
        // A short write carries no reason; writing the rest again reports it.
        for (qint64 done = 0; done < n;) {
            const qint64 written = out.write(buffer.constData() + done, n - done);
            if (written <= 0)
                return cannotWrite(target, out.errorString());
            done += written;
        }
    }
}

// For the database files: synced to disk before they replace anything.
QString copyFileSynced(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return cannotRead(source, in.errorString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotWrite(target, out.errorString());
    if (QString error = pump(in, out, source, target); !error.isEmpty()) {
        out.cancelWriting();
        return error;
    }
    if (!out.commit())
        return cannotWrite(target, out.errorString());
    return {};
}

// For attachments: no sync per file, which would cost more than the copy of
// most of them; the old folder keeps every file until the move has succeeded.
QString copyFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return cannotRead(source, in.errorString());
    QTemporaryFile reserved(target + QStringLiteral(".XXXXXX"));
    if (!reserved.open())
        return cannotWrite(target, reserved.errorString());
    reserved.close();
    QFile out(reserved.fileName());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return cannotWrite(target, out.errorString());
    if (QString error = pump(in, out, source, target); !error.isEmpty())
        return error;
    out.close();
    if (out.error() != QFileDevice::NoError)
        return cannotWrite(target, out.errorString());
    // The reserved name came with owner-only rights.
    out.setPermissions(in.permissions());
    std::error_code ec;
    fs::rename(toPath(out.fileName()), toPath(target), ec);
    if (ec)
        return cannotWrite(target, reason(ec));
    reserved.setAutoRemove(false);
    return {};
}

// An unreachable old folder would otherwise pass as an empty archive, and a
// copy onto itself would walk the files it is writing.
QString prepareFolders(const fs::path &from, const fs::path &to)
{
    std::error_code ec;
    const fs::file_status status = fs::status(from, ec);
    if (ec)
        return cannotRead(fromPath(from), reason(ec));
    if (!fs::is_directory(status))
        return cannotRead(fromPath(from), reason(std::make_error_code(std::errc::not_a_directory)));
    if (QString error = makeFolder(to); !error.isEmpty())
        return error;
    if (fs::equivalent(from, to, ec))
        return QStringLiteral("%1 is the current storage folder").arg(shown(fromPath(to)));
    return {};
}

struct PresentFiles {
    QStringList names;
    QString error;
};

PresentFiles presentDatabaseFiles(const fs::path &folder)
{
    PresentFiles present;
    for (const QString &name : StorageMigrationService::databaseFileNames()) {
        std::error_code ec;
        const fs::file_status status = fs::status(folder / toPath(name), ec);
        if (status.type() == fs::file_type::not_found)
            continue;
        if (ec)
            return {{}, cannotRead(fromPath(folder / toPath(name)), reason(ec))};
        present.names << name;
    }
    return present;
}

// One walk over the old attachments tree, continued by one pool job after
// another; only one job touches it at a time.
struct AttachmentWalk {
    fs::path source;
    fs::path newFolder;
    fs::path target;
    bool opened = false;
    fs::recursive_directory_iterator it;
    fs::path lastParent;
    int count = 0;
};

struct WalkStep {
    bool finished = false;
    bool noSource = false;
    QString error;
};

WalkStep fail(QString error)
{
    return {false, false, std::move(error)};
}

// Copies files until the count reaches the next multiple of the report
// interval or the tree is done.
WalkStep advance(AttachmentWalk &walk)
{
    std::error_code ec;
    if (!walk.opened) {
        const fs::file_status status = fs::status(walk.source, ec);
        if (status.type() == fs::file_type::not_found || (!ec && !fs::is_directory(status)))
            return {true, true, {}};
        if (ec)
            return fail(cannotRead(fromPath(walk.source), reason(ec)));
        walk.it = fs::recursive_directory_iterator(walk.source, ec);
        if (ec)
            return fail(cannotRead(fromPath(walk.source), reason(ec)));
        walk.opened = true;
    }
    const fs::recursive_directory_iterator end;
    while (walk.it != end) {
        const fs::directory_entry entry = *walk.it;
        const fs::file_status status = entry.status(ec);
        bool copied = false;
        if (status.type() == fs::file_type::not_found) {
            // A link to nothing: no file to copy.
        } else if (ec) {
            return fail(cannotRead(fromPath(entry.path()), reason(ec)));
        } else if (fs::is_directory(status)) {
            // A new folder inside the old tree must not be copied into itself.
            std::error_code ignored;
            if (fs::equivalent(entry.path(), walk.newFolder, ignored)
                || fs::equivalent(entry.path(), walk.target, ignored))
                walk.it.disable_recursion_pending();
        } else if (fs::is_regular_file(status)) {
            const fs::path target = walk.target / entry.path().lexically_relative(walk.source);
            const fs::path parent = target.parent_path();
            if (parent != walk.lastParent) {
                if (QString error = makeFolder(parent); !error.isEmpty())
                    return fail(error);
                walk.lastParent = parent;
            }
            if (QString error = copyFile(fromPath(entry.path()), fromPath(target)); !error.isEmpty())
                return fail(error);
            ++walk.count;
            copied = true;
        }
        walk.it.increment(ec);
        if (ec) {
            const fs::path listed = fs::is_directory(status) ? entry.path() : entry.path().parent_path();
            return fail(QStringLiteral("Cannot list the folder %1: %2").arg(shown(fromPath(listed)), reason(ec)));
        }
        if (copied && walk.count % StorageMigrationService::kReportEvery == 0)
            return {};
    }
    return {true, false, {}};
}

void report(const StorageMigrationService::Progress &onProgress, const QString &step)
{
    if (onProgress)
        onProgress(step);
}

QString attachmentsStep(int count)
{
    return QStringLiteral("attachments (%1)").arg(count);
}

} // namespace

const QStringList &StorageMigrationService::databaseFileNames()
{
    static const QStringList names{QStringLiteral("korvane.sqlite"), QStringLiteral("korvane.sqlite-wal"),
                                   QStringLiteral("korvane.sqlite-shm"), QStringLiteral("korvane.sqlite-journal")};
    return names;
}

QCoro::Task<int> StorageMigrationService::migrateStorage(QString newPath, QString oldPath, Progress onProgress)
{
    if (newPath.isEmpty())
        throw Error(QStringLiteral("No folder to copy the archive to"));
    auto preparing
        = QtConcurrent::run([from = toPath(oldPath), to = toPath(newPath)] { return prepareFolders(from, to); });
    if (const QString error = co_await preparing; !error.isEmpty())
        throw Error(error);
    const int databaseFiles = co_await _copyDatabaseFiles(oldPath, newPath, onProgress);
    const int attachments = co_await _copyAttachments(oldPath, newPath, onProgress);
    co_return databaseFiles + attachments;
}

QCoro::Task<int> StorageMigrationService::_copyDatabaseFiles(QString oldPath, QString newPath, Progress onProgress)
{
    const fs::path from = toPath(oldPath);
    const fs::path to = toPath(newPath);
    auto listing = QtConcurrent::run([from] { return presentDatabaseFiles(from); });
    const PresentFiles present = co_await listing;
    if (!present.error.isEmpty())
        throw Error(present.error);
    int count = 0;
    for (const QString &name : present.names) {
        report(onProgress, name);
        auto copying = QtConcurrent::run(
            [source = fromPath(from / toPath(name)), target = fromPath(to / toPath(name))] {
                return copyFileSynced(source, target);
            });
        if (const QString error = co_await copying; !error.isEmpty())
            throw Error(error);
        qCInfo(lcStorage).noquote() << "StorageMigration: copied" << name;
        ++count;
    }
    co_return count;
}

QCoro::Task<int> StorageMigrationService::_copyAttachments(QString oldPath, QString newPath, Progress onProgress)
{
    auto walk = std::make_shared<AttachmentWalk>();
    walk->source = toPath(oldPath) / "attachments";
    walk->newFolder = toPath(newPath);
    walk->target = walk->newFolder / "attachments";
    for (;;) {
        auto stepping = QtConcurrent::run([walk] { return advance(*walk); });
        const WalkStep step = co_await stepping;
        if (!step.error.isEmpty())
            throw Error(step.error);
        if (step.noSource)
            co_return 0;
        if (step.finished)
            break;
        report(onProgress, attachmentsStep(walk->count));
    }
    const int count = walk->count;
    if (count > 0) {
        report(onProgress, attachmentsStep(count));
        qCInfo(lcStorage).noquote() << "StorageMigration: copied" << count << "attachment files";
    }
    co_return count;
}

} // namespace korvane
