#pragma once

#include "async/await_task.h"
#include "database/app_database.h"
#include "mail/sync_service.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

// The middle value (the upper one of an even count); 0 without values.
inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs the event loop until done() holds or the time is up; it sleeps
// between events, so the waiting takes no core from what is measured.
inline void pumpUntil(const std::function<bool()> &done, int timeoutMs = 120000)
{
    QTimer wake;
    wake.start(5);
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

inline void pumpFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    pumpUntil([&] { return clock.elapsed() >= ms; });
}

// Where generated archives and mail are kept between runs; created on demand.
inline QString benchDir()
{
    const QString dir = qEnvironmentVariable("KORVANE_BENCH_DIR", QStringLiteral("/tmp/korvane-bench"));
    QDir().mkpath(dir);
    return dir;
}

// Creates the archive through the application (schema, pragmas) with one
// account and one folder; returns their ids.
inline std::pair<qint64, qint64> prepareArchive(const QString &path)
{
    korvane::AppDatabase db(path);
    korvane::AccountValues a;
    a.email = QStringLiteral("bench@example.org");
    a.displayName = QStringLiteral("Bench");
    a.imapServer = QStringLiteral("imap.example.org");
    const qint64 account = korvane::awaitTask(db.insertAccount(a));
    korvane::FolderValues f;
    f.accountId = account;
    f.path = QStringLiteral("INBOX");
    f.displayName = QStringLiteral("Inbox");
    const qint64 folder = korvane::awaitTask(db.insertFolder(f));
    korvane::awaitTask(db.close());
    return {account, folder};
}

// The account of the private Dovecot's "bench" user over TLS.
inline korvane::Account benchAccount(quint16 port)
{
    korvane::Account a;
    a.email = QStringLiteral("bench");
    a.displayName = QStringLiteral("Bench");
    a.imapServer = QStringLiteral("127.0.0.1");
    a.imapPort = port;
    a.useSsl = true;
    return a;
}

// The values that store that account (password login over TLS).
inline korvane::AccountValues benchAccountValues(const korvane::Account &a)
{
    korvane::AccountValues v;
    v.email = a.email;
    v.displayName = a.displayName;
    v.imapServer = a.imapServer;
    v.imapPort = a.imapPort;
    v.protocol = korvane::MailProtocol::imap;
    v.authType = korvane::AuthType::password;
    v.useSsl = a.useSsl;
    return v;
}

// The account's id in the archive, stored now if it is not there yet.
inline qint64 ensureAccount(korvane::AppDatabase &db, const korvane::Account &a)
{
    if (const auto existing = korvane::awaitTask(db.getAccountByEmail(a.email)))
        return existing->id;
    return korvane::awaitTask(db.insertAccount(benchAccountValues(a)));
}

// The account's INBOX as the server lists it, and its id in the archive, once connected.
struct Inbox {
    korvane::ServerFolder folder;
    qint64 id = 0;
};
inline Inbox connectToInbox(korvane::SyncService &sync, korvane::AppDatabase &db, const korvane::Account &a)
{
    Inbox inbox;
    for (const auto &f : korvane::awaitTask(sync.connectAndDiscoverFolders(a, QStringLiteral("pw"))))
        inbox.folder = f.path == u"INBOX" ? f : inbox.folder;
    for (const auto &f : korvane::awaitTask(db.getFoldersForAccount(a.id)))
        inbox.id = f.path == u"INBOX" ? f.id : inbox.id;
    return inbox;
}

// A field of /proc/self/status in kB (VmRSS, VmHWM, RssAnon, ...), or -1.
inline long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace bench
