// Fault campaign for archiving with the trash: runs of the real services in
// processes of their own, each meeting one injected fault, against a private
// Dovecot. After every run the server and the archive are compared: a message
// that left the server's INBOX must be in the archive whole (row, body, its
// attachment file with its bytes), nothing may be archived twice, nothing
// lost; a last run without faults must finish what is left. Usage:
//   bench_faults [faults] [seed]
//   bench_faults child <dir> <port> <ca> <user>   (internal: one archiving run with trash)
#include "bench_support.h"
#include "common/dovecot_server.h"
#include "delay_proxy.h"

#include "async/await_task.h"
#include "database/app_database.h"
#include "mail/imap/imap_client.h"
#include "mail/mail_service.h"
#include "mail/sync_service.h"
#include "storage/attachment_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <SQLiteCpp/SQLiteCpp.h>

#include <csignal>
#include <cstdio>

using namespace korvane;
using namespace korvane::test;

namespace {

const QDateTime kBefore(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
constexpr int kUsers = 12;
constexpr int kPerUser = 2500;
constexpr int kBatch = 20;

QByteArray messageId(int user, int i)
{
    return "<f" + QByteArray::number(user) + '-' + QByteArray::number(i) + "@example.org>";
}

bool hasAttachment(int i)
{
    return i % 3 == 0;
}

QByteArray attachmentBytes(int user, int i)
{
    QByteArray out;
    const QByteArray unit = "attachment " + QByteArray::number(user) + '/' + QByteArray::number(i) + '\n';
    while (out.size() < 2000 + (i % 50) * 400)
        out += unit;
    return out;
}

QByteArray message(int user, int i)
{
    QByteArray m = "From: sender" + QByteArray::number(i % 7) + "@example.org\r\nTo: archive@example.org\r\nSubject: fault "
        + QByteArray::number(user) + '/' + QByteArray::number(i) + "\r\nDate: Mon, 1 Jan 2018 10:00:00 +0000\r\nMessage-ID: "
        + messageId(user, i) + "\r\nMIME-Version: 1.0\r\n";
    const QByteArray body = "body of " + messageId(user, i) + "\r\n";
    if (!hasAttachment(i))
        return m + "Content-Type: text/plain; charset=utf-8\r\n\r\n" + body;
    return m + "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
        + body + "--b\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=\"part"
        + QByteArray::number(i) + ".bin\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
        + attachmentBytes(user, i).toBase64(QByteArray::Base64Encoding) + "\r\n--b--\r\n";
}

// One archiving run as the dialog makes it: every batch archived, made
// durable and moved to the trash before the next.
int child(const QStringList &args)
{
    const QString dir = args.value(2);
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(args.value(4));
    QDir().mkpath(dir);
    try {
        auto db = std::make_shared<AppDatabase>(dir + QStringLiteral("/korvane.sqlite"));
        MailServiceOptions options;
        options.caCertificates = ca;
        options.searchPageSize = 60;
        auto mail = std::make_shared<MailService>(options);
        const auto sync = std::make_shared<SyncService>(db, mail, std::make_shared<AttachmentStorageService>(dir));
        Account account = bench::benchAccount(quint16(args.value(3).toUInt()));
        account.email = args.value(5);
        account.id = bench::ensureAccount(*db, account);
        const auto run = sync->beginRun(account.email);
        const auto [inbox, folderId] = bench::connectToInbox(*sync, *db, account);
        // The archive is open: from now on its folder going away is a fault of the run.
        std::printf("ready\n");
        std::fflush(stdout);
        const SearchBeforeResult found = awaitTask(sync->fetchMessagesBeforeDate(inbox, kBefore, folderId));
        QList<ParsedMessage> messages = found.messages;
        while (found.hasMorePages())
            messages += awaitTask(sync->fetchNextSearchPage(found));
        // With it, the run waits after that batch is archived, before its trash
        // step, until told to go on (the server renumbers the folder meanwhile).
        const int pauseAfter = qEnvironmentVariableIntValue("KORVANE_FAULT_PAUSE_AFTER_BATCH");
        int trashed = 0;
        for (qsizetype start = 0, batch = 1; start < messages.size(); start += kBatch, ++batch) {
            const ArchiveResult result =
                awaitTask(sync->archiveMessages(messages.mid(start, kBatch), account, inbox, folderId, kBatch), 600000);
            if (batch == pauseAfter) {
                std::printf("paused\n");
                std::fflush(stdout);
                char line[16];
                if (!std::fgets(line, sizeof line, stdin))
                    return 4;
            }
            trashed += awaitTask(sync->moveToTrash(result), 600000).moved;
        }
        std::printf("done %lld %d\n", qlonglong(messages.size()), trashed);
        awaitTask(db->close());
    } catch (const std::exception &e) {
        std::printf("failed %s\n", e.what());
        return 3;
    }
    return 0;
}

struct Campaign {
    DovecotServer server;
    std::unique_ptr<bench::DelayProxy> relay;
    QRandomGenerator random;
    QTemporaryDir dir;
    int injected = 0;
    int strays = 0;
    int runsFailed = 0;
    int trashedNotWhole = 0;
    int lost = 0;
    int duplicated = 0;
    QMap<QString, int> byKind;

    QString archive(int user) const { return dir.filePath(QStringLiteral("archive%1").arg(user)); }
    QString userName(int user) const { return QStringLiteral("fault%1").arg(user); }

    QStringList childArgs(int user) const
    {
        return {QStringLiteral("child"), archive(user), QString::number(relay->port()),
                server.root() + QStringLiteral("/tls/ca.pem"), userName(user)};
    }

    QByteArrayList idsIn(int user, const QByteArray &folder) const
    {
        imap::ClientOptions options;
        options.caCertificates = server.caCertificates();
        imap::ImapClient client(options);
        awaitTask(client.connectToServer(QStringLiteral("127.0.0.1"), server.ports().imaps, true));
        awaitTask(client.login(userName(user), QStringLiteral("pw")));
        awaitTask(client.select(folder));
        QByteArrayList out;
        if (!awaitTask(client.search("ALL", true)).isEmpty()) {
            for (const auto &m : awaitTask(client.fetch("1:*", true, "(UID ENVELOPE)", std::chrono::seconds(60))))
                out << m.envelope.value_or(imap::Envelope{}).messageId;
        }
        awaitTask(client.logout());
        return out;
    }

    struct Row {
        qint64 id = 0;
        QByteArray body;
        bool incomplete = false;
        QList<std::pair<QString, qint64>> files;
    };

    QMultiHash<QByteArray, Row> rows(int user) const
    {
        QMultiHash<QByteArray, Row> out;
        const QString path = archive(user) + QStringLiteral("/korvane.sqlite");
        if (!QFile::exists(path))
            return out;
        // A run killed while it created the archive leaves a file without tables.
        try {
            readRows(path, out);
        } catch (const SQLite::Exception &e) {
            std::printf("  the archive cannot be read: %s\n", e.what());
        }
        return out;
    }

    static void readRows(const QString &path, QMultiHash<QByteArray, Row> &out)
    {
        // Read-write: a killed run leaves a log that the first reader has to take in.
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        QHash<qint64, QList<std::pair<QString, qint64>>> files;
        SQLite::Statement a(db, "SELECT email_id, file_path, size FROM attachments");
        while (a.executeStep())
            files[a.getColumn(0).getInt64()].append({QString::fromStdString(a.getColumn(1).getString()), a.getColumn(2).getInt64()});
        SQLite::Statement e(db, "SELECT id, message_id, body_text, EXISTS (SELECT 1 FROM incomplete_emails i WHERE "
                                "i.email_id = emails.id) FROM emails");
        while (e.executeStep()) {
            Row r;
            r.id = e.getColumn(0).getInt64();
            r.body = QByteArray::fromStdString(e.getColumn(2).getString());
            r.incomplete = e.getColumn(3).getInt() != 0;
            r.files = files.value(r.id);
            out.insert(QByteArray::fromStdString(e.getColumn(1).getString()), r);
        }
    }

    // Whether the archive holds this message whole: its body, and its file with the right bytes.
    static bool whole(const Row &r, int user, int i)
    {
        if (r.incomplete || !r.body.contains("body of " + messageId(user, i)))
            return false;
        if (!hasAttachment(i))
            return true;
        for (const auto &[path, size] : r.files) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly) && f.readAll() == attachmentBytes(user, i))
                return true;
        }
        return false;
    }

    // Compares server and archive; returns how many messages are still in INBOX.
    int check(int user, const QString &after)
    {
        const QByteArrayList inbox = idsIn(user, "INBOX");
        const QByteArrayList trash = idsIn(user, "Trash");
        const QMultiHash<QByteArray, Row> archived = rows(user);
        int notWhole = 0, missing = 0, twice = 0;
        for (int i = 1; i <= kPerUser; ++i) {
            const QByteArray id = messageId(user, i);
            const bool inInbox = inbox.contains(id);
            const bool inTrash = trash.contains(id);
            if (!inInbox && !inTrash)
                ++missing;
            if (inbox.count(id) + trash.count(id) > 1)
                ++twice; // the server holds it twice: a copy without its expunge
            const QList<Row> found = archived.values(id);
            if (found.size() > 1)
                ++twice;
            if (inTrash) {
                bool ok = false;
                for (const Row &r : found)
                    ok = ok || whole(r, user, i);
                if (!ok) {
                    ++notWhole;
                    QByteArray why = found.isEmpty() ? "no row" : found[0].incomplete ? "marked incomplete" : "";
                    if (!found.isEmpty() && !found[0].body.contains("body of"))
                        why += " no body";
                    for (const auto &[path, size] : found.value(0).files)
                        why += ' ' + path.toUtf8() + (QFileInfo(path).size() == size ? " (there)" : " (missing)");
                    std::printf("  %s in the trash: %s\n", id.constData(), why.constData());
                }
            }
        }
        if (after == u"the run without faults") {
            for (int i = 1; i <= kPerUser; ++i) {
                const QByteArray id = messageId(user, i);
                if (!inbox.contains(id))
                    continue;
                const QList<Row> found = archived.values(id);
                std::printf("  left in INBOX: %s, %lld rows%s%s\n", id.constData(), qlonglong(found.size()),
                            found.isEmpty() ? "" : found[0].incomplete ? ", marked incomplete" : ", complete",
                            found.isEmpty() || found[0].files.isEmpty() ? "" : ", with a file row");
            }
        }
        if (notWhole || missing || twice)
            std::printf("  after %s: %d trashed but not archived whole, %d lost, %d twice\n", qPrintable(after), notWhole,
                        missing, twice);
        trashedNotWhole = std::max(trashedNotWhole, notWhole);
        lost = std::max(lost, missing);
        duplicated = std::max(duplicated, twice);
        return int(inbox.size());
    }

    // The folder gets a new UID validity and every message a new UID, as a
    // provider's migration does: moved out and back in under the new numbering.
    void renumber(int user)
    {
        QProcess doveadm;
        doveadm.start(QStringLiteral("doveadm"),
                      {QStringLiteral("-c"), server.root() + QStringLiteral("/dovecot.conf"), QStringLiteral("mailbox"),
                       QStringLiteral("update"), QStringLiteral("-u"), userName(user), QStringLiteral("--uid-validity"),
                       QString::number(1000000 + random.bounded(1000000)), QStringLiteral("INBOX")});
        doveadm.waitForFinished(60000);
        if (doveadm.exitCode() != 0)
            std::printf("  doveadm: %s\n", doveadm.readAllStandardError().constData());
        imap::ClientOptions options;
        options.caCertificates = server.caCertificates();
        imap::ImapClient client(options);
        awaitTask(client.connectToServer(QStringLiteral("127.0.0.1"), server.ports().imaps, true));
        awaitTask(client.login(userName(user), QStringLiteral("pw")));
        awaitTask(client.execute({{"CREATE Moving"}}));
        awaitTask(client.select("INBOX"));
        if (!awaitTask(client.search("ALL", true)).isEmpty())
            awaitTask(client.execute({{"UID MOVE 1:* Moving"}}));
        awaitTask(client.select("Moving"));
        if (!awaitTask(client.search("ALL", true)).isEmpty())
            awaitTask(client.execute({{"UID MOVE 1:* INBOX"}}));
        awaitTask(client.select("INBOX"));
        awaitTask(client.execute({{"DELETE Moving"}}));
        awaitTask(client.logout());
    }

    // The archive of a user moves onto a small file system of its own, mounted
    // where it was (stored paths stay valid), with little room left.
    bool fillDisk(int user)
    {
        const QString path = archive(user);
        const QString aside = path + QStringLiteral(".disk");
        qint64 used = 0;
        QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // tmpfs gives every file whole pages, and each folder one.
            used += (it.fileInfo().size() + 4095) / 4096 * 4096 + 4096;
        }
        if (used == 0 || !QDir().rename(path, aside) || !QDir().mkpath(path)) {
            return false;
        }
        const qint64 size = used + 256 * 1024 + random.bounded(1024 * 1024);
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                       QStringLiteral("size=%1").arg(size), QStringLiteral("tmpfs"), path})
                != 0
            || QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), aside + QStringLiteral("/."), path}) != 0) {
            QProcess::execute(QStringLiteral("umount"), {path});
            QDir().rmdir(path);
            QDir().rename(aside, path);
            return false;
        }
        QDir(aside).removeRecursively();
        return true;
    }

    // Back onto the big disk, whatever the run left.
    void emptyDisk(int user)
    {
        const QString path = archive(user);
        const QString aside = path + QStringLiteral(".disk");
        QDir().mkpath(aside);
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), path + QStringLiteral("/."), aside}) != 0)
            std::printf("  the archive could not be copied off the full file system\n");
        QProcess::execute(QStringLiteral("umount"), {path});
        QDir().rmdir(path);
        QDir().rename(aside, path);
    }

    // A run that meets the fault; true when the fault hit it while it ran.
    bool runWith(int user, const QString &kind)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (kind == u"cut")
            relay->cutAfter(1 + random.bounded(250000));
        const QStringList args = childArgs(user);
        if (kind == u"full disk" && !fillDisk(user))
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (kind == u"renumber")
            environment.insert(QStringLiteral("KORVANE_FAULT_PAUSE_AFTER_BATCH"), QString::number(1 + random.bounded(3)));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), args);
        child.waitForStarted();
        bool hit = false;
        QByteArray said;
        if (kind == u"renumber") {
            while (!said.contains("paused") && child.waitForReadyRead(120000))
                said += child.readAllStandardOutput();
            if (said.contains("paused")) {
                renumber(user);
                hit = true;
            }
            child.write("go\n");
        }
        if (kind == u"storage") {
            while (!said.contains("ready") && child.waitForReadyRead(60000))
                said += child.readAllStandardOutput();
        }
        if (kind == u"kill" || kind == u"storage") {
            const int after = 20 + random.bounded(500);
            if (!child.waitForFinished(after)) {
                hit = true;
                if (kind == u"kill") {
                    ::kill(pid_t(child.processId()), SIGKILL);
                } else {
                    QDir().rename(archive(user), archive(user) + QStringLiteral(".away"));
                }
            }
        }
        child.waitForFinished(600000);
        said += child.readAllStandardOutput();
        if (kind == u"none" && !said.contains("done"))
            std::printf("  the run without faults: %s\n", said.trimmed().constData());
        if (kind == u"storage" && hit) {
            // What the run wrote after the folder went (attachment folders made
            // again at the old place) is set aside; the archive comes back.
            if (QFileInfo::exists(archive(user)))
                QDir().rename(archive(user), archive(user) + QStringLiteral(".stray%1").arg(++strays));
            if (!QDir().rename(archive(user) + QStringLiteral(".away"), archive(user)))
                std::printf("  the storage folder could not be put back\n");
        }
        if (kind == u"full disk") {
            hit = child.exitCode() != 0;
            emptyDisk(user);
        }
        if (kind == u"cut") {
            hit = !relay->cutPending();
            relay->cutAfter(~std::uint64_t(0) / 2); // never again
        }
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            ++runsFailed;
        return hit;
    }

    // A file of a message archived but still on the server goes missing (a
    // power cut before its directory entry reached the disk); false when there is none.
    bool loseAFile(int user)
    {
        const QByteArrayList inbox = idsIn(user, "INBOX");
        const QMultiHash<QByteArray, Row> archived = rows(user);
        QStringList candidates;
        for (auto it = archived.cbegin(); it != archived.cend(); ++it) {
            if (!inbox.contains(it.key()) || it->incomplete)
                continue;
            for (const auto &[path, size] : it->files)
                candidates << path;
        }
        if (candidates.isEmpty())
            return false;
        return QFile::remove(candidates.at(random.bounded(int(candidates.size()))));
    }
};

int campaign(int target, quint32 seed)
{
    Campaign c;
    c.random.seed(seed);
    for (int u = 1; u <= kUsers; ++u) {
        c.server.addUser(c.userName(u), QStringLiteral("pw"));
        for (int i = 1; i <= kPerUser; ++i)
            c.server.addMessage(c.userName(u), QStringLiteral("INBOX"), message(u, i), 1514764800 + i * 60);
    }
    QString error;
    if (!c.server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    c.relay = std::make_unique<bench::DelayProxy>(c.server.ports().imaps, std::chrono::milliseconds(0));
    c.relay->cutAfter(~std::uint64_t(0) / 2);
    std::printf("fault campaign: %d users x %d messages, batches of %d, seed %u\n", kUsers, kPerUser, kBatch, seed);
    QElapsedTimer clock;
    clock.start();
    const int perUser = (target + kUsers - 1) / kUsers;
    qsizetype turn = c.random.bounded(6);
    for (int u = 1; u <= kUsers; ++u) {
        int here = 0;
        int left = kPerUser;
        for (int attempt = 0; here < perUser && attempt < perUser * 4; ++attempt) {
            // A folder emptied early is not refilled: its remaining faults go to the next user.
            if (left == 0)
                break;
            // Every kind in turn, so each gets its share.
            static const QStringList kinds{QStringLiteral("cut"),       QStringLiteral("kill"),
                                           QStringLiteral("renumber"),  QStringLiteral("full disk"),
                                           QStringLiteral("storage"),   QStringLiteral("lost file")};
            const QString kind = kinds.at(turn++ % kinds.size());
            bool hit = false;
            // A file lost is met by the next run, whatever fault that one meets.
            if (kind == u"lost file") {
                hit = c.loseAFile(u);
            } else {
                hit = c.runWith(u, kind);
            }
            if (!hit)
                continue;
            ++here;
            ++c.injected;
            ++c.byKind[kind];
            left = c.check(u, kind);
        }
        // Without faults the next run finishes the folder.
        c.runWith(u, QStringLiteral("none"));
        const int rest = c.check(u, QStringLiteral("the run without faults"));
        std::printf("user %d: %d faults, %d messages left in INBOX after the run without faults\n", u, here, rest);
        std::fflush(stdout);
    }
    QStringList kinds;
    for (auto it = c.byKind.cbegin(); it != c.byKind.cend(); ++it)
        kinds << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    std::printf("faults injected: %d (%s); runs that ended in a failure: %d; %.0f s\n", c.injected,
                qPrintable(kinds.join(QStringLiteral(", "))), c.runsFailed, double(clock.elapsed()) / 1000);
    std::printf("messages trashed while not archived whole: %d, lost: %d, duplicated: %d\n", c.trashedNotWhole, c.lost,
                c.duplicated);
    return c.trashedNotWhole || c.lost || c.duplicated ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == u"child")
        return child(args);
    const int faults = args.value(1, QStringLiteral("200")).toInt();
    const quint32 seed = args.size() > 2 ? args.value(2).toUInt() : QRandomGenerator::global()->generate();
    return campaign(std::max(1, faults), seed);
}
