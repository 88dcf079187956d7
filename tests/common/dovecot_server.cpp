/*
 * Runs a real Dovecot for IMAP and POP3 tests out of temporary folders. Users, messages and the
 * OAuth port are collected first; start then makes certificates, picks ports, writes the
 * configuration, hands the mail folders to the mail uid, launches the daemon and polls until it
 * greets. The users and the OAuth port take effect when the configuration is written, so they have
 * to be set before start. Afterwards the logs can be read from the same folder, and stop kills the
 * daemon with its process group.
 */
#include "dovecot_server.h"

#include "mail/imap/modified_utf7.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QDateTime>

#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utime.h>

namespace korvane::test {

namespace {
// The same number stands as uid and gid in the userdb block of writeConfig. The two must change
// together, or Dovecot cannot write to the folders that chownTree hands over.
constexpr uid_t kMailUid = 10000;

// Waits at most 60 seconds. A timeout and a nonzero exit status both count as failure, and the
// program's standard error goes into the message when error is given.
bool run(const QString &program, const QStringList &args, const QString &dir, QString *error)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        if (error)
            *error = program + QStringLiteral(" failed: ") + QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    return true;
}

// Creates missing parent folders first, so callers can name a file in a folder that does not exist
// yet. Earlier content is replaced.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
}

void chownTree(const QString &path)
{
    ::chown(QFile::encodeName(path).constData(), kMailUid, kMailUid);
    // Hidden is needed because Maildir subfolders start with a dot, as in .Sent. The iterator
    // yields just the entries below path, which is why path itself is changed separately.
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chown(QFile::encodeName(it.next()).constData(), kMailUid, kMailUid);
}

// An accepted connection is not enough: the server counts as up once it has sent the IMAP
// greeting, which begins with "* OK".
bool greets(quint16 port)
{
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!s.waitForConnected(200))
        return false;
    return s.waitForReadyRead(1000) && s.readAll().startsWith("* OK");
}
} // namespace

// Port 0 lets the system choose. The listener closes on return, so the port is released rather
// than reserved for the caller.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

DovecotServer::DovecotServer()
{
    // For a look at configuration and logs after a failed run.
    m_dir.setAutoRemove(!qEnvironmentVariableIsSet("KORVANE_KEEP_DOVECOT"));
    // Socket paths are limited to ~108 bytes: a short base folder of its own.
    char templ[] = "/tmp/kdcXXXXXX";
    // mkdtemp fills in the X characters of templ in place, so the chmod below reaches the new
    // folder. It creates the folder with mode 0700, and Dovecot's processes under other users need
    // to pass through it.
    m_baseDir = QString::fromLocal8Bit(::mkdtemp(templ));
    ::chmod(templ, 0755);
}

DovecotServer::~DovecotServer()
{
    // The daemon has to be gone before its base folder is removed; m_dir follows later, when the
    // members are destroyed.
    stop();
    QDir(m_baseDir).removeRecursively();
}

void DovecotServer::addUser(const QString &user, const QString &password)
{
    m_users.append({user, password});
}

// For a user ann, INBOX is mail/ann itself and Sent is mail/ann/.Sent. The base has to agree with
// mail_location in writeConfig.
QString DovecotServer::maildir(const QString &user, const QString &folder) const
{
    const QString base = m_dir.filePath(QStringLiteral("mail/") + user);
    if (folder.compare(QStringLiteral("INBOX"), Qt::CaseInsensitive) == 0)
        return base;
    // Maildir keeps folder names in IMAP's modified UTF-7.
    return base + QStringLiteral("/.") + QString::fromLatin1(imap::encodeModifiedUtf7(folder));
}

void DovecotServer::addMessage(const QString &user, const QString &folder, const QByteArray &message,
                               qint64 internalDate)
{
    const QString dir = maildir(user, folder);
    for (const char *sub : {"cur", "new", "tmp"})
        QDir().mkpath(dir + QLatin1Char('/') + QLatin1String(sub));
    // The empty maildirfolder file marks a Maildir++ subfolder; INBOX is the root of the tree and
    // gets none.
    if (folder.compare(QStringLiteral("INBOX"), Qt::CaseInsensitive) != 0)
        writeFile(dir + QStringLiteral("/maildirfolder"), {});
    // A first message of 12 bytes is named 1000000001.M00000001P1.seed,S=12:2, where S carries the
    // size and the empty list after "2," means no flags, so the message is unread.
    ++m_seq;
    // UIDs follow the order of the file names.
    const QString name = QStringLiteral("%1/cur/%2.M%3P1.seed,S=%4:2,")
                             .arg(dir)
                             .arg(1000000000 + m_seq)
                             .arg(m_seq, 8, 10, QLatin1Char('0'))
                             .arg(message.size());
    writeFile(name, message);
    struct utimbuf times{time_t(internalDate), time_t(internalDate)};
    ::utime(QFile::encodeName(name).constData(), &times);
}

// Just stores the port. A value of 0 leaves OAuth out of the configuration, and a call while the
// server runs changes nothing until it is stopped and started again.
void DovecotServer::enableOAuth(quint16 introspectionPort)
{
    m_oauthPort = introspectionPort;
}

bool DovecotServer::makeCertificates(QString *error)
{
    const QString dir = m_dir.filePath(QStringLiteral("tls"));
    QDir().mkpath(dir);
    writeFile(dir + QStringLiteral("/server.ext"),
              "subjectAltName=DNS:localhost,IP:127.0.0.1,IP:127.0.0.2,IP:127.0.0.3,IP:127.0.0.4\n"
              "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
    // The order matters: the first step makes the CA, the second the server's key and request, and
    // the third signs that request with the CA's key. Each runs in the tls folder, so the relative
    // names refer to the same files.
    const QStringList steps[] = {
        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Korvane Test CA", "-keyout",
         "ca.key", "-out", "ca.pem", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
         "keyUsage=critical,keyCertSign,cRLSign"},
        {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout", "server.key", "-out", "server.csr"},
        {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days", "2",
         "-extfile", "server.ext", "-out", "server.pem"},
    };
    for (const QStringList &args : steps) {
        if (!run(QStringLiteral("openssl"), args, dir, error))
            return false;
    }
    m_ca = QSslCertificate::fromPath(dir + QStringLiteral("/ca.pem"));
    return !m_ca.isEmpty();
}

void DovecotServer::writeConfig()
{
    const QString d = m_dir.path();
    QByteArray users;
    // User ann with password pw becomes ann:{PLAIN}pw::::::, so neither value may contain a colon,
    // which separates the fields.
    for (const auto &[user, password] : m_users)
        users += user.toUtf8() + ":{PLAIN}" + password.toUtf8() + "::::::\n";
    writeFile(d + QStringLiteral("/passwd"), users);

    const QByteArray fullCaps = "IMAP4rev1 SASL-IR LOGIN-REFERRALS ID ENABLE IDLE SORT SORT=DISPLAY THREAD=REFERENCES "
                                "THREAD=REFS THREAD=ORDEREDSUBJECT MULTIAPPEND URL-PARTIAL CATENATE UNSELECT CHILDREN "
                                "NAMESPACE UIDPLUS LIST-EXTENDED I18NLEVEL=1 CONDSTORE QRESYNC ESEARCH ESORT "
                                "SEARCHRES WITHIN CONTEXT=SEARCH LIST-STATUS BINARY MOVE SNIPPET=FUZZY PREVIEW=FUZZY "
                                "PREVIEW STATUS=SIZE SAVEDATE LITERAL+ NOTIFY SPECIAL-USE";
    // The leading space is removed with the word, so the list stays evenly spaced. The second list
    // starts from the first and therefore lacks both MOVE and UIDPLUS.
    QByteArray noMove = fullCaps;
    noMove.replace(" MOVE", "");
    QByteArray neither = noMove;
    neither.replace(" UIDPLUS", "");

    QByteArray passdb = "passdb {\n  driver = passwd-file\n  args = " + d.toUtf8() + "/passwd\n}\n";
    if (m_oauthPort) {
        writeFile(d + QStringLiteral("/oauth2.conf"),
                  "introspection_mode = post\nintrospection_url = http://127.0.0.1:" + QByteArray::number(m_oauthPort)
                      + "/introspect\nusername_attribute = username\nactive_attribute = active\nactive_value = true\n"
                        "force_introspection = yes\n");
        // The mechanisms line limits this passdb to token logins, so ordinary password logins
        // never reach the introspection endpoint.
        passdb += "passdb {\n  driver = oauth2\n  mechanisms = xoauth2 oauthbearer\n  args = " + d.toUtf8()
            + "/oauth2.conf\n  result_failure = return-fail\n}\n";
    }

    // The zero failure delay and the disabled anvil penalty listener keep tests with wrong
    // passwords from slowing later logins. The local blocks override the advertised capabilities
    // for a single address each, while the other addresses keep Dovecot's own list.
    const QByteArray config = "base_dir = " + m_baseDir.toUtf8() + "/run\n"
        "state_dir = " + d.toUtf8() + "/state\n"
        "log_path = " + d.toUtf8() + "/dovecot.log\n"
        "protocols = imap pop3\n"
        "listen = 127.0.0.1\n"
        "ssl = yes\n"
        "ssl_cert = <" + d.toUtf8() + "/tls/server.pem\n"
        "ssl_key = <" + d.toUtf8() + "/tls/server.key\n"
        "disable_plaintext_auth = yes\n"
        "auth_mechanisms = plain login" + (m_oauthPort ? QByteArray(" xoauth2 oauthbearer") : QByteArray()) + "\n"
        "auth_failure_delay = 0\n"
        "first_valid_uid = 1\n"
        "mail_location = maildir:" + d.toUtf8() + "/mail/%u\n"
        "mail_log_prefix = \"%s(%u): \"\n"
        "default_internal_user = dovecot\n"
        "default_login_user = dovenull\n"
        + passdb +
        "userdb {\n  driver = static\n  args = uid=10000 gid=10000 home=" + d.toUtf8() + "/home/%u\n}\n"
        "service anvil {\n  unix_listener anvil-auth-penalty {\n    mode = 0\n  }\n}\n"
        "service imap-login {\n  inet_listener imap {\n    address = 127.0.0.1 127.0.0.2 127.0.0.3 127.0.0.4\n    port = "
        + QByteArray::number(m_ports.imap) + "\n  }\n  inet_listener imaps {\n    address = 127.0.0.1 127.0.0.2 127.0.0.3 127.0.0.4 127.0.0.5\n    port = "
        + QByteArray::number(m_ports.imaps) + "\n    ssl = yes\n  }\n}\n"
        "service pop3-login {\n  inet_listener pop3 {\n    address = 127.0.0.1 127.0.0.2\n    port = "
        + QByteArray::number(m_ports.pop3) + "\n  }\n  inet_listener pop3s {\n    address = 127.0.0.1 127.0.0.2\n    port = "
        + QByteArray::number(m_ports.pop3s) + "\n    ssl = yes\n  }\n}\n"
        "namespace inbox {\n  inbox = yes\n  separator = /\n"
        "  mailbox Trash {\n    special_use = \\Trash\n    auto = subscribe\n  }\n"
        "  mailbox Sent {\n    special_use = \\Sent\n    auto = subscribe\n  }\n}\n"
        "protocol imap {\n  rawlog_dir = " + d.toUtf8() + "/rawlog/%u\n}\n"
        "local 127.0.0.3 {\n  protocol imap {\n    imap_capability = " + noMove + "\n  }\n}\n"
        "local 127.0.0.4 {\n  protocol imap {\n    imap_capability = " + neither + "\n  }\n}\n"
        "protocol pop3 {\n  pop3_uidl_format = %08Xu%08Xv\n}\n";
    writeFile(d + QStringLiteral("/dovecot.conf"), config);
}

bool DovecotServer::start(QString *error)
{
    if (m_pid)
        return true;
    // A restart keeps the earlier CA, and the loop below likewise keeps four distinct ports, so
    // clients set up before a stop still fit the server.
    if (m_ca.isEmpty() && !makeCertificates(error))
        return false;
    // Four different ports: the system may hand out a just-freed port twice.
    while (!m_ports.imap || QSet<quint16>{m_ports.imap, m_ports.imaps, m_ports.pop3, m_ports.pop3s}.size() < 4)
        m_ports = {freePort(), freePort(), freePort(), freePort()};
    writeConfig();
    for (const auto &[user, password] : m_users) {
        QDir().mkpath(maildir(user, QStringLiteral("INBOX")) + QStringLiteral("/cur"));
        QDir().mkpath(m_dir.filePath(QStringLiteral("home/") + user));
        // Dovecot writes a raw log only if the user's folder already exists, so rawClientLog
        // depends on this line.
        QDir().mkpath(m_dir.filePath(QStringLiteral("rawlog/") + user));
    }
    QDir().mkpath(m_dir.filePath(QStringLiteral("state")));
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    // Ownership changes after the folders are made and the messages seeded, so that everything
    // written so far is covered.
    chownTree(m_dir.filePath(QStringLiteral("mail")));
    chownTree(m_dir.filePath(QStringLiteral("home")));
    chownTree(m_dir.filePath(QStringLiteral("rawlog")));

    QProcess process;
    process.setProgram(QStringLiteral("/usr/sbin/dovecot"));
    // With -F Dovecot stays in the foreground, so the pid reported by startDetached remains the
    // one that stop has to kill.
    process.setArguments({QStringLiteral("-F"), QStringLiteral("-c"), m_dir.filePath(QStringLiteral("dovecot.conf"))});
    process.setStandardOutputFile(m_dir.filePath(QStringLiteral("stdout.log")));
    process.setStandardErrorFile(m_dir.filePath(QStringLiteral("stderr.log")));
    // A session of its own makes the daemon a process group leader, which lets stop reach its
    // child processes through the negative pid.
    process.setChildProcessModifier([] { ::setsid(); });
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        if (error)
            *error = QStringLiteral("cannot start dovecot");
        return false;
    }
    m_pid = pid;
    // Up to 200 attempts with 50 ms between them give at least 10 seconds of waiting. Only the
    // IMAP port is asked.
    for (int i = 0; i < 200; ++i) {
        if (greets(m_ports.imap))
            return true;
        QThread::msleep(50);
    }
    if (error)
        *error = QStringLiteral("dovecot did not start: ") + logText();
    stop();
    return false;
}

// Does nothing when no server is running, so start's failure path and the destructor can both call
// it. SIGKILL gives Dovecot no chance to tidy up, so its run folder is removed here and the next
// start finds no old sockets.
void DovecotServer::stop()
{
    if (!m_pid)
        return;
    ::kill(-pid_t(m_pid), SIGKILL);
    ::kill(pid_t(m_pid), SIGKILL);
    m_pid = 0;
    QThread::msleep(50);
    QDir(m_baseDir + QStringLiteral("/run")).removeRecursively();
}

QByteArray DovecotServer::rawClientLog(const QString &user) const
{
    QByteArray out;
    QDir dir(m_dir.filePath(QStringLiteral("rawlog/") + user));
    // Joins the session files in name order; a user without recorded sessions gives an empty
    // result.
    for (const QString &name : dir.entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out += f.readAll();
    }
    return out;
}

QString DovecotServer::logText() const
{
    QString out;
    // Errors raised before Dovecot opens its own log go to standard error, so both files are
    // joined.
    for (const char *name : {"dovecot.log", "stderr.log"}) {
        QFile f(m_dir.filePath(QLatin1String(name)));
        if (f.open(QIODevice::ReadOnly))
            out += QString::fromUtf8(f.readAll());
    }
    return out;
}

} // namespace korvane::test
