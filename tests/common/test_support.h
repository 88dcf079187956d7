#pragma once

#include <sys/resource.h>

#include <csignal>

#include "async/await_task.h"
#include "database/app_database.h"
#include "platform/standard_folders.h"
#include "settings/preference_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace korvane::test {

// Spins the event loop until pred holds or the time is up.
inline bool waitUntil(const std::function<bool()> &pred, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!pred()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

// Lets queued deliveries arrive.
inline void settle(int ms = 50)
{
    QTest::qWait(ms);
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Records every table-change notice of a database.
struct NoticeLog {
    explicit NoticeLog(AppDatabase *db)
    {
        QObject::connect(db, &AppDatabase::tablesChanged, &context, [this](Tables t) { notices.append(t); });
    }
    Tables all() const
    {
        Tables t;
        for (auto n : notices)
            t |= n;
        return t;
    }
    QObject context;
    QList<Tables> notices;
};

// As root, permissions do not stop the process. This drops the capabilities
// that let root ignore them, for as long as the guard lives, so tests can see
// a folder that cannot be listed or a file that cannot be written.
class WithoutRootFileAccess {
public:
    WithoutRootFileAccess();
    ~WithoutRootFileAccess();
    WithoutRootFileAccess(const WithoutRootFileAccess &) = delete;
    WithoutRootFileAccess &operator=(const WithoutRootFileAccess &) = delete;

private:
    bool m_dropped = false;
    quint32 m_saved[2] = {0, 0};
};

// Records the log lines of categories starting with a prefix while it lives;
// they are still printed as usual.
class LogCapture {
public:
    explicit LogCapture(QByteArray categoryPrefix);
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines(QtMsgType type) const;
    bool contains(QtMsgType type, const QString &fragment) const;
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);
    QByteArray m_prefix;
    mutable QMutex m_mutex; // lines may come from pool threads
    QList<std::pair<QtMsgType, QString>> m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Files may grow to limit bytes while it lives; writes beyond fail with EFBIG
// (a full disk without filling one). Applies to the whole process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit l = m_saved;
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
};

// Standard folders with the documents folder where a test wants it.
class FixedFolders : public StandardFolders {
public:
    explicit FixedFolders(QString documents) : m_documents(std::move(documents)) {}
    QString documentsPath() const override { return m_documents; }

private:
    QString m_documents;
};

// A fresh archive in a temporary folder with one account and one folder.
struct ArchiveFixture {
    ArchiveFixture();
    QString path() const { return dir.filePath(QStringLiteral("korvane.sqlite")); }

    QTemporaryDir dir;
    std::unique_ptr<AppDatabase> db;
    qint64 account = 0;
    qint64 folder = 0;
};

// The first column of the first row of a query against an archive file, read
// on a connection of its own; -1 without a row.
qint64 scalar(const QString &dbPath, const char *sql);

// The preference store of an ini file (created on the first write).
std::shared_ptr<PreferenceStore> loadPreferences(const QString &ini);

// An account, a folder and the values of a plain message in it.
EmailValues emailValues(qint64 accountId, qint64 folderId, qint64 uid, const QString &subject,
                        const QDateTime &date = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
qint64 addAccount(AppDatabase &db, const QString &email = QStringLiteral("user@example.org"));
qint64 addFolder(AppDatabase &db, qint64 accountId, const QString &path = QStringLiteral("INBOX"));
qint64 addAttachment(AppDatabase &db, qint64 emailId, const QString &filename = QStringLiteral("f.txt"));

} // namespace korvane::test
