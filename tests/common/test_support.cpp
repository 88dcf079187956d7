/*
 * Implements the shared test helpers: a guard that takes away root's file access, a log recorder,
 * and functions that fill or read an archive. The two guards change state outside themselves in
 * the constructor and put it back in the destructor, so their lifetime marks the stretch that is
 * affected. The add functions wait for the database task to end and return its id, which the next
 * call needs: an account before its folder, an email before its attachment.
 */
#include "test_support.h"

#include <QSettings>
#include <SQLiteCpp/SQLiteCpp.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace korvane::test {

namespace {
// The capability numbers are 1 and 2, so the mask is 6 and both bits lie in the first 32-bit word.
constexpr quint32 kDacBits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
}

WithoutRootFileAccess::WithoutRootFileAccess()
{
    // Version 3 splits each set over two 32-bit words, hence the array of two. Pid 0 means the
    // calling thread; threads already running keep their own sets.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    m_saved[0] = data[0].effective;
    m_saved[1] = data[1].effective;
    // The permitted set stays as it is, which is what allows the destructor to raise the bits
    // again.
    data[0].effective &= ~kDacBits;
    m_dropped = syscall(SYS_capset, &header, data) == 0;
}

WithoutRootFileAccess::~WithoutRootFileAccess()
{
    if (!m_dropped)
        return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    syscall(SYS_capget, &header, data);
    data[0].effective = m_saved[0];
    data[1].effective = m_saved[1];
    syscall(SYS_capset, &header, data);
}

namespace {
LogCapture *g_capture = nullptr;
}

LogCapture::LogCapture(QByteArray categoryPrefix) : m_prefix(std::move(categoryPrefix))
{
    // Set before the handler is installed, as a message may arrive at once; the destructor goes
    // the other way round. With one global pointer, captures must not overlap.
    g_capture = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    LogCapture *self = g_capture;
    if (!self)
        return;
    if (context.category && QByteArray(context.category).startsWith(self->m_prefix)) {
        QMutexLocker lock(&self->m_mutex);
        self->m_lines.append({type, text});
    }
    if (self->m_previous)
        self->m_previous(type, context, text);
}

QStringList LogCapture::lines(QtMsgType type) const
{
    QMutexLocker lock(&m_mutex);
    QStringList out;
    for (const auto &[t, text] : m_lines) {
        if (t == type)
            out << text;
    }
    return out;
}

bool LogCapture::contains(QtMsgType type, const QString &fragment) const
{
    QMutexLocker lock(&m_mutex);
    for (const auto &[t, text] : m_lines) {
        if (t == type && text.contains(fragment))
            return true;
    }
    return false;
}

// dir is declared before db, so the folder exists when path() is called and outlives the open
// database.
ArchiveFixture::ArchiveFixture() : db(std::make_unique<AppDatabase>(path()))
{
    account = addAccount(*db);
    folder = addFolder(*db, account);
    settle(20); // the set-up's own change notices are delivered before the test starts
}

qint64 scalar(const QString &dbPath, const char *sql)
{
    SQLite::Database db(dbPath.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement s(db, sql);
    return s.executeStep() ? s.getColumn(0).getInt64() : -1;
}

EmailValues emailValues(qint64 accountId, qint64 folderId, qint64 uid, const QString &subject, const QDateTime &date)
{
    EmailValues v;
    v.accountId = accountId;
    v.folderId = folderId;
    v.uid = uid;
    v.subject = subject;
    v.sender = QStringLiteral("alice@example.org");
    v.senderName = QStringLiteral("Alice");
    v.recipients = QStringLiteral("bob@example.org");
    v.date = date;
    v.bodyText = QStringLiteral("Body of %1").arg(subject);
    return v;
}

qint64 addAccount(AppDatabase &db, const QString &email)
{
    AccountValues a;
    a.email = email;
    a.displayName = QStringLiteral("User");
    a.imapServer = QStringLiteral("imap.example.org");
    return awaitTask(db.insertAccount(a));
}

qint64 addFolder(AppDatabase &db, qint64 accountId, const QString &path)
{
    FolderValues f;
    f.accountId = accountId;
    f.path = path;
    f.displayName = path;
    return awaitTask(db.insertFolder(f));
}

qint64 addAttachment(AppDatabase &db, qint64 emailId, const QString &filename)
{
    AttachmentValues a;
    a.emailId = emailId;
    a.filename = filename;
    a.filePath = QLatin1Char('/') + filename;
    return awaitTask(db.insertAttachment(a));
}

std::shared_ptr<PreferenceStore> loadPreferences(const QString &ini)
{
    return awaitTask(PreferenceStore::load([ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); }));
}

} // namespace korvane::test
