/*
 * Holds the archive's SQL and runs it through two workers, a writer and a reader, each with a
 * connection of its own. A public coroutine packs its arguments into a job, submits it and awaits
 * the future. Write jobs note the tables they touch; when the job ends these are announced in this
 * object's thread, which invalidates the watched queries reading them and emits tablesChanged. The
 * reader is used only once the writer has opened, because opening the writer creates the schema.
 * Closing detaches the watched queries first, then shuts down the writer and after it the reader.
 */
#include "app_database.h"

#include "schema.h"
#include "platform/logging.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QtConcurrent>

#include <string>
#include <string_view>
#include <unordered_map>

namespace korvane {

namespace {

// Column positions looked up by name once per statement, then read per row.
int column(SQLite::Statement &s, const char *name)
{
    // SQLiteCpp throws for a name that the result lacks, so a SELECT that leaves out a column its
    // reader needs fails at once instead of filling a field with another column's value.
    return s.getColumnIndex(name);
}

// Keeps NULL apart from a real time: read as a plain integer, NULL would become 0, the start of
// the Unix epoch.
std::optional<QDateTime> optionalDate(const SQLite::Column &c)
{
    if (c.isNull())
        return std::nullopt;
    return fromUnixSeconds(c.getInt64());
}

// NULL stays an empty optional, so a caller can tell a missing text from an empty one.
std::optional<QString> optionalText(const SQLite::Column &c)
{
    if (c.isNull())
        return std::nullopt;
    return columnText(c);
}

// Steps the statement to its end and builds one account per row. The columns are found by name, so
// the order in which SELECT * delivers them does not matter, but the result must hold all of the
// names below.
QList<Account> readAccounts(SQLite::Statement &s)
{
    const int id = column(s, "id"), email = column(s, "email"), displayName = column(s, "display_name"),
              server = column(s, "imap_server"), port = column(s, "imap_port"), protocol = column(s, "protocol"),
              authType = column(s, "auth_type"), archiveFrom = column(s, "archive_from_date"),
              useSsl = column(s, "use_ssl"), lastSync = column(s, "last_sync_at"), created = column(s, "created_at"),
              login = column(s, "login_name"), trusted = column(s, "trusted_certificate");
    QList<Account> out;
    while (s.executeStep()) {
        Account a;
        a.id = s.getColumn(id).getInt64();
        a.email = columnText(s.getColumn(email));
        a.displayName = columnText(s.getColumn(displayName));
        a.imapServer = columnText(s.getColumn(server));
        a.imapPort = s.getColumn(port).getInt();
        a.protocol = parseMailProtocol(columnText(s.getColumn(protocol)));
        a.authType = parseAuthType(columnText(s.getColumn(authType)));
        a.archiveFromDate = optionalDate(s.getColumn(archiveFrom));
        a.useSsl = s.getColumn(useSsl).getInt64() != 0;
        a.lastSyncAt = optionalDate(s.getColumn(lastSync));
        a.createdAt = fromUnixSeconds(s.getColumn(created).getInt64());
        // The login name and the certificate are assigned only when the column holds something;
        // for NULL the fields keep the values a new Account starts with.
        if (!s.getColumn(login).isNull())
            a.loginName = columnText(s.getColumn(login));
        if (!s.getColumn(trusted).isNull())
            a.trustedCertificate = columnText(s.getColumn(trusted));
        out.append(std::move(a));
    }
    return out;
}

QList<Folder> readFolders(SQLite::Statement &s)
{
    const int id = column(s, "id"), accountId = column(s, "account_id"), path = column(s, "path"),
              displayName = column(s, "display_name"), uidValidity = column(s, "uid_validity"),
              modSeq = column(s, "highest_mod_seq"), highestUid = column(s, "highest_uid"),
              count = column(s, "message_count"), shouldSync = column(s, "should_sync");
    QList<Folder> out;
    while (s.executeStep()) {
        Folder f;
        f.id = s.getColumn(id).getInt64();
        f.accountId = s.getColumn(accountId).getInt64();
        f.path = columnText(s.getColumn(path));
        f.displayName = columnText(s.getColumn(displayName));
        f.uidValidity = s.getColumn(uidValidity).getInt64();
        f.highestModSeq = s.getColumn(modSeq).getInt64();
        f.highestUid = s.getColumn(highestUid).getInt64();
        f.messageCount = s.getColumn(count).getInt64();
        f.shouldSync = s.getColumn(shouldSync).getInt64() != 0;
        out.append(std::move(f));
    }
    return out;
}

// Needs the full row including both bodies, so its callers select all columns of emails. For
// lists, readSummaries does with nine columns and leaves the bodies unread.
QList<Email> readEmails(SQLite::Statement &s)
{
    const int id = column(s, "id"), accountId = column(s, "account_id"), folderId = column(s, "folder_id"),
              uid = column(s, "uid"), messageId = column(s, "message_id"), subject = column(s, "subject"),
              sender = column(s, "sender"), senderName = column(s, "sender_name"),
              recipients = column(s, "recipients"), cc = column(s, "cc"), date = column(s, "date"),
              bodyText = column(s, "body_text"), bodyHtml = column(s, "body_html"),
              hasAttachments = column(s, "has_attachments"), size = column(s, "size"), flags = column(s, "flags"),
              archivedAt = column(s, "archived_at");
    QList<Email> out;
    while (s.executeStep()) {
        Email e;
        e.id = s.getColumn(id).getInt64();
        e.accountId = s.getColumn(accountId).getInt64();
        e.folderId = s.getColumn(folderId).getInt64();
        e.uid = s.getColumn(uid).getInt64();
        e.messageId = optionalText(s.getColumn(messageId));
        e.subject = columnText(s.getColumn(subject));
        e.sender = columnText(s.getColumn(sender));
        e.senderName = columnText(s.getColumn(senderName));
        e.recipients = columnText(s.getColumn(recipients));
        e.cc = columnText(s.getColumn(cc));
        e.date = fromUnixSeconds(s.getColumn(date).getInt64());
        e.bodyText = columnText(s.getColumn(bodyText));
        e.bodyHtml = columnText(s.getColumn(bodyHtml));
        e.hasAttachments = s.getColumn(hasAttachments).getInt64() != 0;
        e.size = s.getColumn(size).getInt64();
        e.flags = columnText(s.getColumn(flags));
        e.archivedAt = fromUnixSeconds(s.getColumn(archivedAt).getInt64());
        out.append(std::move(e));
    }
    return out;
}

// Senders repeat a lot within a folder; equal texts share one string.
class TextPool {
public:
    // Looks the text up by its raw UTF-8 bytes and converts it only when it is new. QString shares
    // its data between copies, so a thousand mails from one sender hold the text once. NULL gives
    // a null string and is not pooled.
    QString get(const SQLite::Column &column)
    {
        const char *text = column.getText(nullptr);
        if (!text)
            return {};
        // getBytes comes after getText so that it measures the text just fetched. The view points
        // into SQLite's memory, which holds only until the statement moves on, hence the
        // std::string copy when the key is stored.
        const std::string_view key(text, std::size_t(column.getBytes()));
        if (auto it = m_pool.find(key); it != m_pool.end())
            return it->second;
        QString value = QString::fromUtf8(key.data(), qsizetype(key.size()));
        // Caps the pool's memory. Past the limit new texts are still returned, just not shared,
        // and those pooled earlier are still found.
        if (m_pool.size() < 100000)
            m_pool.emplace(std::string(key), value);
        return value;
    }

private:
    // Together with std::equal_to<> the is_transparent mark lets find() take the string_view as it
    // is. Without either of them each lookup would need a std::string built first.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view v) const noexcept { return std::hash<std::string_view>{}(v); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_pool;
};

// The pool lives for one call and serves both the address and the name column, so a sender whose
// name equals the address shares that string too.
QList<EmailSummary> readSummaries(SQLite::Statement &s)
{
    TextPool senders;
    const int id = column(s, "id"), accountId = column(s, "account_id"), folderId = column(s, "folder_id"),
              uid = column(s, "uid"), subject = column(s, "subject"), sender = column(s, "sender"),
              senderName = column(s, "sender_name"), date = column(s, "date"),
              hasAttachments = column(s, "has_attachments");
    QList<EmailSummary> out;
    while (s.executeStep()) {
        EmailSummary e;
        e.id = s.getColumn(id).getInt64();
        e.accountId = s.getColumn(accountId).getInt64();
        e.folderId = s.getColumn(folderId).getInt64();
        e.uid = s.getColumn(uid).getInt64();
        e.subject = columnText(s.getColumn(subject));
        e.sender = senders.get(s.getColumn(sender));
        e.senderName = senders.get(s.getColumn(senderName));
        e.date = fromUnixSeconds(s.getColumn(date).getInt64());
        e.hasAttachments = s.getColumn(hasAttachments).getInt64() != 0;
        out.append(std::move(e));
    }
    return out;
}

QList<Attachment> readAttachments(SQLite::Statement &s)
{
    const int id = column(s, "id"), emailId = column(s, "email_id"), filename = column(s, "filename"),
              mimeType = column(s, "mime_type"), size = column(s, "size"), filePath = column(s, "file_path"),
              isInline = column(s, "is_inline"), contentId = column(s, "content_id");
    QList<Attachment> out;
    while (s.executeStep()) {
        Attachment a;
        a.id = s.getColumn(id).getInt64();
        a.emailId = s.getColumn(emailId).getInt64();
        a.filename = columnText(s.getColumn(filename));
        a.mimeType = columnText(s.getColumn(mimeType));
        a.size = s.getColumn(size).getInt64();
        a.filePath = columnText(s.getColumn(filePath));
        a.isInline = s.getColumn(isInline).getInt64() != 0;
        a.contentId = optionalText(s.getColumn(contentId));
        out.append(std::move(a));
    }
    return out;
}

// Takes the first column of the first row. No row or a NULL, as an aggregate over nothing can
// give, counts as 0.
qint64 readCount(SQLite::Statement &s)
{
    if (!s.executeStep() || s.getColumn(0).isNull())
        return 0;
    return s.getColumn(0).getInt64();
}

// INSERT [OR IGNORE] INTO table ("a", "b") VALUES (?, ?) for the present slots.
int insertRow(SqliteConnection &c, const char *verb, const char *table, const QList<ColumnValue> &slots)
{
    // The text depends only on which slots are present, not on their values: slots named a and b
    // give INSERT INTO t ("a", "b") VALUES (?, ?). Column and table names are pasted in as they
    // are, so they must come from the code; the values are bound.
    std::string sql = std::string(verb) + " INTO " + table + " (";
    std::string marks;
    for (qsizetype i = 0; i < slots.size(); ++i) {
        if (i) {
            sql += ", ";
            marks += ", ";
        }
        sql += '"';
        sql += slots[i].column;
        sql += '"';
        marks += '?';
    }
    sql += ") VALUES (" + marks + ")";
    auto &s = c.statement(sql);
    for (qsizetype i = 0; i < slots.size(); ++i)
        bindValue(s, int(i) + 1, slots[i].value);
    s.exec();
    // With INSERT OR IGNORE this is 0 when the row was skipped. upsertFolder and storeOne rely on
    // that to tell a new row from one already there.
    return c.changes();
}

// UPDATE table SET "a" = ?, ... WHERE <where> for the present slots; 0 without any.
int updateRows(SqliteConnection &c, const char *table, const QList<ColumnValue> &slots, const char *where,
               const QList<SqlValue> &whereValues)
{
    // An UPDATE with nothing after SET is not valid SQL, so a record without present slots counts
    // as no row changed.
    if (slots.isEmpty())
        return 0;
    std::string sql = std::string("UPDATE ") + table + " SET ";
    for (qsizetype i = 0; i < slots.size(); ++i) {
        if (i)
            sql += ", ";
        sql += '"';
        sql += slots[i].column;
        sql += "\" = ?";
    }
    sql += " WHERE ";
    sql += where;
    auto &s = c.statement(sql);
    // One index runs through both lists, in the order of the question marks. With two slots and a
    // condition on two columns, the slots take 1 and 2 and the condition takes 3 and 4, so
    // whereValues must follow the order in the where text.
    int index = 1;
    for (const auto &slot : slots)
        bindValue(s, index++, slot.value);
    for (const auto &value : whereValues)
        bindValue(s, index++, value);
    s.exec();
    // SQLite counts the rows that the condition matched, even where the new values equal the old
    // ones.
    return c.changes();
}

// The tables a write job touched. Deletions are kept apart because they alone are widened by
// withDeletionCascade before write() announces them.
struct Written {
    Tables inserted;
    Tables changed;
    Tables deleted;
};

// Maps a sort key to a piece of SQL that is pasted into the query, so it returns nothing but
// constants. The query must name the emails table e and join the full-text table, whose rank
// column serves any other key as best match first.
QString orderingFor(const QString &sortKey)
{
    if (sortKey == u"date_desc")
        return QStringLiteral("e.date DESC");
    if (sortKey == u"date_asc")
        return QStringLiteral("e.date ASC");
    if (sortKey == u"subject")
        return QStringLiteral("e.subject COLLATE NOCASE ASC");
    if (sortKey == u"sender")
        return QStringLiteral("e.sender COLLATE NOCASE ASC");
    return QStringLiteral("rank");
}

} // namespace

AppDatabase::AppDatabase(QString filePath, QObject *parent)
    : QObject(parent), m_filePath(std::move(filePath))
{
    // The factories get a copy of the path, so they do not read the member when a worker calls
    // them. m_writerOpen is set after openArchiveConnection has returned; if opening throws, it
    // stays false and reads keep going to the writer, where the error shows.
    const QString path = m_filePath;
    m_writer = std::make_shared<DatabaseWorker>(QStringLiteral("worker"), [this, path] {
        auto connection = openArchiveConnection(path);
        m_writerOpen = true;
        return connection;
    });
    m_reader = std::make_shared<DatabaseWorker>(QStringLiteral("reader"), [path] { return openReaderConnection(path); });
}

AppDatabase::~AppDatabase()
{
    closeNow();
}

// Shuts down in the caller's thread. The watched queries are detached first, so that they no
// longer turn to this object. The writer goes before the reader because one of its jobs may still
// hand a read on to the reader, as runWatchedRead does.
void AppDatabase::closeNow()
{
    m_closed = true;
    detachWatchedQueries();
    m_writer->shutdown();
    m_reader->shutdown();
}

// Does the same as closeNow in the same order, but moves the two shutdowns to the thread pool so
// that the caller's thread stays free. The flag and the detaching still happen in the caller's
// thread, before the first wait. The pool job holds its own shared pointers, so the workers live
// until it is done.
QCoro::Task<void> AppDatabase::close()
{
    m_closed = true;
    detachWatchedQueries();
    auto done = QtConcurrent::run([writer = m_writer, reader = m_reader] {
        writer->shutdown();
        reader->shutdown();
    });
    co_await done;
}

void AppDatabase::detachWatchedQueries()
{
    // The map holds weak pointers, and a Watch owns its query, so a query can outlive this object.
    // Those still alive are told to let go of their host; expired entries are skipped.
    for (const auto &weak : std::as_const(m_watched)) {
        if (auto query = weak.lock())
            query->detach();
    }
    m_watched.clear();
}

// Invalidates the watched queries whose tables overlap the changed ones, then emits tablesChanged.
// A change to folders and accounts reaches the queries under "accounts" and "folders:7", but not
// "emailsInFolder:7", which reads emails alone. It walks m_watched without a lock, so it must run
// in the thread that also adds queries.
void AppDatabase::announce(Tables tables)
{
    if (!tables)
        return;
    for (auto it = m_watched.begin(); it != m_watched.end();) {
        auto query = it->lock();
        // The last Watch of this query is gone. Its entry is removed in passing, since nothing is
        // told when a query dies; erase returns the next entry, so the iterator must not be
        // advanced here.
        if (!query) {
            it = m_watched.erase(it);
            continue;
        }
        if (query->reads() & tables)
            query->invalidate();
        ++it;
    }
    Q_EMIT tablesChanged(tables);
}

// Hands a watched query's job to the reader. A worker that refuses the job would leave the query
// waiting, so the job is then called right here with a null connection and a DatabaseClosedError.
// The job must therefore cope with a null connection and with running inside this call. The
// counter goes up for refused runs as well.
void AppDatabase::runWatchedRead(std::function<void(SqliteConnection *, std::exception_ptr)> job)
{
    ++m_watchedQueryRuns;
    if (m_writerOpen) {
        if (!m_reader->post(job))
            job(nullptr, std::make_exception_ptr(DatabaseClosedError()));
        return;
    }
    // The reading connection needs the schema the writing connection creates.
    auto reader = m_reader;
    // This writer job runs no SQL; it waits for the writer to have opened and then passes the read
    // on. If opening failed, the job gets that error in translated form; if the reader has been
    // closed meanwhile, it gets DatabaseClosedError.
    const bool posted = m_writer->post([reader, job](SqliteConnection *, std::exception_ptr openError) {
        if (openError || !reader->post(job))
            job(nullptr, openError ? translateException(openError)
                                   : std::make_exception_ptr(DatabaseClosedError()));
    });
    if (!posted)
        job(nullptr, std::make_exception_ptr(DatabaseClosedError()));
}

// Works in two steps: the queued call brings fn into this object's thread, and the timer is
// started there, since a QTimer needs a thread with an event loop. Even without a delay fn does
// not run inside the caller. Both steps have this object as context, so nothing fires after its
// destruction.
void AppDatabase::postToGui(int delayMs, std::function<void()> fn)
{
    QMetaObject::invokeMethod(
        this,
        [this, delayMs, fn = std::move(fn)] {
            if (delayMs <= 0)
                fn();
            else
                QTimer::singleShot(delayMs, this, fn);
        },
        Qt::QueuedConnection);
}

// Submits fn to the writer together with an empty Written, in which fn notes the tables it
// touches. The notes are sent by a destructor, so they go out whether fn returns or throws. A job
// that fails halfway is thus still announced for what it had noted; at worst the watched queries
// read once more for nothing.
template<typename R, typename F>
QFuture<R> AppDatabase::write(F fn)
{
    return m_writer->submit<R>([this, fn = std::move(fn)](SqliteConnection &c) mutable -> R {
        Written written;
        // Declared after written, so it is destroyed before it and the reference stays valid.
        struct Announce {
            AppDatabase *db;
            Written &w;
            ~Announce()
            {
                const Tables tables = w.inserted | w.changed | withDeletionCascade(w.deleted);
                // announce() works on m_watched and emits a signal, so it is queued to the
                // object's thread instead of being called from the job. A job that noted nothing
                // posts nothing.
                if (tables)
                    QMetaObject::invokeMethod(db, [db = db, tables] { db->announce(tables); }, Qt::QueuedConnection);
            }
        } announce{this, written};
        return fn(c, written);
    });
}

// Uses the writer's connection, so it sees what earlier jobs on that connection wrote, and it
// shares that worker with the writes. Long queries that need not do so go through
// readBesideWriter.
template<typename R, typename F>
QFuture<R> AppDatabase::read(F fn)
{
    return m_writer->submit<R>(std::move(fn));
}

// For searches, suggestions and summaries, which would otherwise occupy the writer. Until the
// writer has opened, the job goes to the writer itself instead.
template<typename R, typename F>
QFuture<R> AppDatabase::readBesideWriter(F fn)
{
    // The reading connection needs the schema the writing connection creates.
    return m_writerOpen ? m_reader->submit<R>(std::move(fn)) : m_writer->submit<R>(std::move(fn));
}

// Lets callers with the same key share one query and its result. The map keeps a weak pointer and
// the returned Watch a strong one, so the query lives as long as somebody watches. When the key is
// already in use, the tables and the query passed in are ignored.
template<typename T>
Watch<T> AppDatabase::watch(const QString &key, Tables reads, std::function<T(SqliteConnection &)> query,
                            Listener<T> onResult, ErrorListener onError)
{
    // The cast below is not checked, so a key must stand for one result type and one query. That
    // is why the keys carry a prefix of their own and the id, such as "folders:7".
    std::shared_ptr<WatchedQuery<T>> shared;
    if (auto existing = m_watched.value(key).lock())
        shared = std::static_pointer_cast<WatchedQuery<T>>(existing);
    if (!shared) {
        shared = std::make_shared<WatchedQuery<T>>(m_writer ? static_cast<WatchedQueryHost *>(this) : nullptr, reads,
                                                   std::move(query));
        m_watched.insert(key, shared);
    }
    const int id = shared->addListener(std::move(onResult), std::move(onError));
    return Watch<T>(shared, id);
}

// ---- Accounts

QCoro::Task<QList<Account>> AppDatabase::getAllAccounts()
{
    auto f = read<QList<Account>>([](SqliteConnection &c) { return readAccounts(c.statement("SELECT * FROM accounts")); });
    co_return co_await f;
}

Watch<QList<Account>> AppDatabase::watchAllAccounts(Listener<QList<Account>> onResult, ErrorListener onError)
{
    return watch<QList<Account>>(
        QStringLiteral("accounts"), Table::Accounts,
        [](SqliteConnection &c) { return readAccounts(c.statement("SELECT * FROM accounts")); }, std::move(onResult),
        std::move(onError));
}

QCoro::Task<Account> AppDatabase::getAccount(qint64 id)
{
    auto f = read<Account>([id](SqliteConnection &c) {
        auto &s = c.statement("SELECT * FROM accounts WHERE id = ?");
        s.bind(1, static_cast<int64_t>(id));
        const auto rows = readAccounts(s);
        // A missing account is an error here, which the caller gets from its co_await;
        // getAccountByEmail answers the same case with an empty optional.
        if (rows.isEmpty())
            throw DatabaseError(QStringLiteral("No account with id %1").arg(id));
        return rows.first();
    });
    co_return co_await f;
}

QCoro::Task<std::optional<Account>> AppDatabase::getAccountByEmail(QString email)
{
    auto f = read<std::optional<Account>>([email](SqliteConnection &c) -> std::optional<Account> {
        auto &s = c.statement("SELECT * FROM accounts WHERE email = ?");
        bindValue(s, 1, email);
        const auto rows = readAccounts(s);
        // Two rows with one address leave no way to choose, so this throws instead of taking the
        // first.
        if (rows.size() > 1)
            throw DatabaseError(QStringLiteral("More than one account has the address %1").arg(email));
        if (rows.isEmpty())
            return std::nullopt;
        return rows.first();
    });
    co_return co_await f;
}

QCoro::Task<qint64> AppDatabase::insertAccount(AccountValues values)
{
    // Runs before anything is submitted: an incomplete record throws ValidationError without a job
    // reaching the writer.
    requireInsertSlots(values, "accounts");
    auto f = write<qint64>([values](SqliteConnection &c, Written &w) {
        w.inserted |= Table::Accounts;
        insertRow(c, "INSERT", "accounts", values.presentSlots());
        // Read in the same job and on the same connection as the insert, so an insert of another
        // job cannot come between the two.
        return c.lastInsertRowid();
    });
    co_return co_await f;
}

// Writes the present slots only and returns the number of rows matched. For an unknown id or an
// empty record that is 0, and nothing is announced.
QCoro::Task<int> AppDatabase::updateAccount(qint64 id, AccountValues values)
{
    auto f = write<int>([id, values](SqliteConnection &c, Written &w) {
        const int n = updateRows(c, "accounts", values.presentSlots(), "id = ?", {id});
        if (n > 0)
            w.changed |= Table::Accounts;
        return n;
    });
    co_return co_await f;
}

QCoro::Task<int> AppDatabase::updateLastSync(qint64 id)
{
    AccountValues values;
    // Only this slot is set, so the UPDATE leaves the account's other columns as they are. The
    // time is taken in UTC.
    values.lastSyncAt = std::optional<QDateTime>(QDateTime::currentDateTimeUtc());
    co_return co_await updateAccount(id, values);
}

QCoro::Task<int> AppDatabase::updateArchiveFromDate(qint64 id, std::optional<QDateTime> date)
{
    AccountValues values;
    values.archiveFromDate = date;
    co_return co_await updateAccount(id, values);
}

namespace {
// The account's own rows go with foreign keys off, so nothing cascades beyond
// what the caller removed itself; the switch is back on whatever happens.
void deleteAccountRows(SqliteConnection &c, qint64 accountId, const std::function<void()> &before)
{
    c.exec("PRAGMA foreign_keys = OFF");
    std::exception_ptr failure;
    try {
        // The caller's own deletes run here, also without the cascade, before the folder and
        // account rows go.
        before();
        for (const char *sql : {"DELETE FROM folders WHERE account_id = ?", "DELETE FROM accounts WHERE id = ?"}) {
            auto &s = c.statement(sql);
            s.bind(1, static_cast<int64_t>(accountId));
            s.exec();
        }
    } catch (...) {
        // The error is held back so that the next line can switch the foreign keys on again. The
        // connection serves the later writes too, and with the switch off their deletes would
        // leave dependent rows behind.
        failure = std::current_exception();
    }
    c.exec("PRAGMA foreign_keys = ON");
    if (failure)
        std::rethrow_exception(failure);
}
} // namespace

QCoro::Task<void> AppDatabase::deleteAccountKeepEmails(qint64 accountId)
{
    auto f = write<void>([accountId](SqliteConnection &c, Written &w) {
        // Without the cascade the e-mails stay, pointing at rows that are gone.
        w.deleted |= Tables(Table::Accounts) | Table::Folders;
        deleteAccountRows(c, accountId, [] {});
    });
    co_await f;
}

// Removes attachments, mails, folders and the account by explicit deletes, because
// deleteAccountRows has the cascade switched off. The tables are noted first, so they are
// announced even when a later step throws.
QCoro::Task<void> AppDatabase::deleteAccountWithData(qint64 accountId)
{
    auto f = write<void>([accountId](SqliteConnection &c, Written &w) {
        w.deleted |= Tables(Table::Accounts) | Table::Folders | Table::Emails | Table::Attachments;
        deleteAccountRows(c, accountId, [&] {
            // The attachments go first: their subquery finds them through the account's mails,
            // which the second statement removes.
            for (const char *sql : {"DELETE FROM attachments WHERE email_id IN (SELECT id FROM emails WHERE account_id = ?)",
                                    "DELETE FROM emails WHERE account_id = ?"}) {
                // Each step has its own catch, so a failure in one is logged and the rest,
                // including the account itself, is still removed.
                try {
                    auto &s = c.statement(sql);
                    s.bind(1, static_cast<int64_t>(accountId));
                    s.exec();
                } catch (const std::exception &e) {
                    qCWarning(lcDatabase) << "deleteAccountWithData: a step failed and is skipped:" << e.what();
                }
            }
        });
    });
    co_await f;
}

// ---- Folders

QCoro::Task<qint64> AppDatabase::insertFolder(FolderValues values)
{
    requireInsertSlots(values, "folders");
    auto f = write<qint64>([values](SqliteConnection &c, Written &w) {
        w.inserted |= Table::Folders;
        insertRow(c, "INSERT OR IGNORE", "folders", values.presentSlots());
        return c.lastInsertRowid();
    });
    co_return co_await f;
}

// Tries the insert first and looks at the row count. When the row was skipped, because the account
// already has this path, just the display name and the message count of the present row are
// updated. Slots the caller left out are not touched.
QCoro::Task<void> AppDatabase::upsertFolder(FolderValues values)
{
    requireInsertSlots(values, "folders");
    auto f = write<void>([values](SqliteConnection &c, Written &w) {
        w.inserted |= Table::Folders;
        if (insertRow(c, "INSERT OR IGNORE", "folders", values.presentSlots()) > 0)
            return;
        // Re-listing keeps the user's choice and the archiving position.
        FolderValues listed;
        listed.displayName = values.displayName;
        listed.messageCount = values.messageCount;
        // The account id and the path are dereferenced without a test; this relies on the
        // requireInsertSlots call above having refused a record without them.
        if (updateRows(c, "folders", listed.presentSlots(), "account_id = ? AND path = ?",
                       {*values.accountId, *values.path})
            > 0)
            w.changed |= Table::Folders;
    });
    co_await f;
}

QCoro::Task<QList<Folder>> AppDatabase::getFoldersForAccount(qint64 accountId)
{
    auto f = read<QList<Folder>>([accountId](SqliteConnection &c) {
        auto &s = c.statement("SELECT * FROM folders WHERE account_id = ?");
        s.bind(1, static_cast<int64_t>(accountId));
        return readFolders(s);
    });
    co_return co_await f;
}

Watch<QList<Folder>> AppDatabase::watchFoldersForAccount(qint64 accountId, Listener<QList<Folder>> onResult,
                                                         ErrorListener onError)
{
    return watch<QList<Folder>>(
        QStringLiteral("folders:%1").arg(accountId), Table::Folders,
        [accountId](SqliteConnection &c) {
            auto &s = c.statement("SELECT * FROM folders WHERE account_id = ?");
            s.bind(1, static_cast<int64_t>(accountId));
            return readFolders(s);
        },
        std::move(onResult), std::move(onError));
}

QCoro::Task<QList<Folder>> AppDatabase::getSyncEnabledFolders(qint64 accountId)
{
    auto f = read<QList<Folder>>([accountId](SqliteConnection &c) {
        auto &s = c.statement("SELECT * FROM folders WHERE account_id = ? AND should_sync = 1");
        s.bind(1, static_cast<int64_t>(accountId));
        return readFolders(s);
    });
    co_return co_await f;
}

// Stores a folder's listing and switches archiving off for a folder that cannot be selected. The
// row comes from a SELECT on folders, so an unknown path stores nothing, and OR REPLACE renews an
// earlier listing. The listing itself is not announced; the folders table is, if should_sync
// really changed.
QCoro::Task<void> AppDatabase::recordFolderListing(qint64 accountId, QString path, FolderListing listing)
{
    auto f = write<void>([=](SqliteConnection &c, Written &w) {
        auto &s = c.statement("INSERT OR REPLACE INTO folder_listings (folder_id, attributes, delimiter) "
                              "SELECT id, ?, ? FROM folders WHERE account_id = ? AND path = ?");
        // The values follow the question marks from left to right: the two in the SELECT list come
        // first, then those of the condition. The attributes are joined by blanks and split there
        // again by getFolderListings, so an attribute must not contain one.
        s.bind(1, listing.attributes.join(u' ').toStdString());
        s.bind(2, listing.delimiter.toStdString());
        s.bind(3, static_cast<int64_t>(accountId));
        s.bind(4, path.toStdString());
        s.exec();
        s.reset();
        if (!listing.selectable()) {
            // The last condition keeps a folder that is off already out of the count, so repeating
            // the listing does not wake the watched folder queries each time.
            auto &off = c.statement("UPDATE folders SET should_sync = 0 WHERE account_id = ? AND path = ? AND should_sync = 1");
            off.bind(1, static_cast<int64_t>(accountId));
            off.bind(2, path.toStdString());
            if (off.exec() > 0)
                w.changed |= Table::Folders;
            off.reset();
        }
    });
    co_await f;
}

// Keys the listings by folder id. A folder whose listing was not recorded is missing from the
// result; empty attributes come back as an empty list, thanks to SkipEmptyParts.
QCoro::Task<QHash<qint64, FolderListing>> AppDatabase::getFolderListings(qint64 accountId)
{
    auto f = read<QHash<qint64, FolderListing>>([accountId](SqliteConnection &c) {
        auto &s = c.statement("SELECT l.folder_id, l.attributes, l.delimiter FROM folder_listings l "
                              "JOIN folders f ON f.id = l.folder_id WHERE f.account_id = ?");
        s.bind(1, static_cast<int64_t>(accountId));
        QHash<qint64, FolderListing> out;
        while (s.executeStep()) {
            FolderListing listing;
            listing.attributes = QString::fromStdString(s.getColumn(1).getString()).split(u' ', Qt::SkipEmptyParts);
            listing.delimiter = QString::fromStdString(s.getColumn(2).getString());
            out.insert(s.getColumn(0).getInt64(), listing);
        }
        s.reset();
        return out;
    });
    co_return co_await f;
}

QCoro::Task<int> AppDatabase::toggleFolderSync(qint64 folderId, bool shouldSync)
{
    FolderValues values;
    values.shouldSync = shouldSync;
    auto f = write<int>([folderId, values](SqliteConnection &c, Written &w) {
        const int n = updateRows(c, "folders", values.presentSlots(), "id = ?", {folderId});
        if (n > 0)
            w.changed |= Table::Folders;
        return n;
    });
    co_return co_await f;
}

// Writes the three values in one UPDATE, so a reader cannot see a new UID validity beside the old
// highest UID.
QCoro::Task<int> AppDatabase::updateFolderSync(qint64 folderId, qint64 uidValidity, qint64 highestModSeq,
                                               qint64 highestUid)
{
    FolderValues values;
    values.uidValidity = uidValidity;
    values.highestModSeq = highestModSeq;
    values.highestUid = highestUid;
    auto f = write<int>([folderId, values](SqliteConnection &c, Written &w) {
        const int n = updateRows(c, "folders", values.presentSlots(), "id = ?", {folderId});
        if (n > 0)
            w.changed |= Table::Folders;
        return n;
    });
    co_return co_await f;
}

// Records the folder's current UID validity. If it differs from the stored one, the archived mails
// with positive UIDs are moved below zero, so that they cannot be taken for the messages that now
// carry these numbers. The result tells whether mails were moved, not whether the validity
// changed: an empty folder gives false.
QCoro::Task<bool> AppDatabase::adoptUidValidity(qint64 folderId, qint64 uidValidity)
{
    // 0 stands for an unknown validity, as in the queries below that take one, and must not set
    // any mails aside.
    if (uidValidity == 0)
        co_return false;
    auto f = write<bool>([folderId, uidValidity](SqliteConnection &c, Written &w) {
        // Moving the mails and recording the new validity belong together. If only the first were
        // kept, the next call would start from the old validity again; if only the second, old
        // mails would pass for new ones.
        c.exec("BEGIN");
        try {
            auto &read = c.statement("SELECT uid_validity FROM folders WHERE id = ?");
            read.bind(1, static_cast<int64_t>(folderId));
            const qint64 stored = read.executeStep() ? read.getColumn(0).getInt64() : 0;
            read.reset();
            bool moved = false;
            // Rows stored under no known validity (archives written before it
            // was recorded) prove nothing about today's UIDs either.
            if (stored != uidValidity) {
                // UIDs are 32-bit: each earlier validity keeps a block of 2^32
                // numbers of its own below zero.
                auto &lowest = c.statement("SELECT MIN(uid) FROM emails WHERE folder_id = ?");
                lowest.bind(1, static_cast<int64_t>(folderId));
                // MIN over no rows is NULL, which reads as 0 and so counts as no earlier block.
                const qint64 minimum = lowest.executeStep() ? lowest.getColumn(0).getInt64() : 0;
                lowest.reset();
                constexpr qint64 block = qint64(1) << 32;
                // Counts the blocks in use by rounding up. For the first change the minimum is
                // positive, earlier is 0 and UID 5 becomes 5 - 4294967296 = -4294967291. At the
                // next change that is the minimum, (4294967291 + 4294967295) / 4294967296 gives 1,
                // and a new UID 5 moves by two blocks to -8589934587.
                const qint64 earlier = minimum < 0 ? (-minimum + block - 1) / block : 0;
                // Mails set aside earlier have UIDs below zero and keep their numbers, because
                // only positive ones are shifted.
                auto &shift = c.statement("UPDATE emails SET uid = uid - ? WHERE folder_id = ? AND uid > 0");
                shift.bind(1, static_cast<int64_t>((earlier + 1) * block));
                shift.bind(2, static_cast<int64_t>(folderId));
                shift.exec();
                moved = c.changes() > 0;
                shift.reset();
                if (moved)
                    w.changed |= Table::Emails;
            }
            if (stored != uidValidity) {
                // highest_uid goes back to 0 along with the validity, because the old position
                // counts in numbers that no longer apply.
                auto &update = c.statement("UPDATE folders SET uid_validity = ?, highest_uid = 0 WHERE id = ?");
                update.bind(1, static_cast<int64_t>(uidValidity));
                update.bind(2, static_cast<int64_t>(folderId));
                update.exec();
                update.reset();
                w.changed |= Table::Folders;
            }
            c.exec("COMMIT");
            return moved;
        } catch (...) {
            c.rollbackQuietly();
            throw;
        }
    });
    co_return co_await f;
}

// ---- E-mails

QCoro::Task<qint64> AppDatabase::insertEmailReturningId(EmailValues values)
{
    // The id is that of the row which now holds the message, be it new, already present under this
    // UID, or set aside earlier and given the new UID. A caller that must tell these apart needs
    // storeEmail.
    const StoredEmail stored = co_await storeEmail(std::move(values));
    co_return stored.id;
}

QCoro::Task<StoredEmail> AppDatabase::storeEmail(EmailValues values)
{
    // Without files to write, the row is not marked incomplete and counts as complete from the
    // start.
    co_return co_await storeEmail(std::move(values), false);
}

namespace {

// One row, marked incomplete when its files are still to be written; inside
// the caller's transaction, so a run that dies before the files are written
// leaves the row marked, never a row that looks whole.
// A row set aside when its folder was renumbered (UID below zero) that holds
// this very message: same Message-ID, size, date, sender and subject, all
// taken from the message by the same parser. It takes the message's new UID
// instead of a second row of it.
qint64 setAsideTwin(SqliteConnection &c, const EmailValues &values)
{
    // Without a Message-ID, a size and a date the match would be too weak to merge two mails, so
    // the answer is 0, for no twin. The Message-ID is tested in three steps: slot unset, set to
    // NULL, or an empty text.
    if (!values.messageId || !*values.messageId || (*values.messageId)->isEmpty() || !values.size || !values.date)
        return 0;
    auto &s = c.statement("SELECT id FROM emails WHERE message_id = ? AND account_id = ? AND folder_id = ? AND uid < 0 "
                          "AND size = ? AND date = ? AND sender = ? AND subject = ? LIMIT 1");
    s.bind(1, (*values.messageId)->toStdString());
    s.bind(2, static_cast<int64_t>(*values.accountId));
    s.bind(3, static_cast<int64_t>(*values.folderId));
    s.bind(4, static_cast<int64_t>(*values.size));
    s.bind(5, static_cast<int64_t>(toUnixSeconds(*values.date)));
    // An unset sender or subject is compared as empty text.
    s.bind(6, values.sender.value_or(QString()).toStdString());
    s.bind(7, values.subject.value_or(QString()).toStdString());
    const qint64 id = s.executeStep() ? s.getColumn(0).getInt64() : 0;
    s.reset();
    return id;
}

// The index learns a new row here rather than from a trigger: a statement
// with a trigger runs under a savepoint, and the full-text table writes out
// what it holds at every savepoint, so each stored mail became an index
// segment of its own, merged again and again. Plain VALUES statements keep
// the terms in memory until the transaction commits.
void indexForSearch(SqliteConnection &c, qint64 id, const EmailValues &values)
{
    // The rowid is the mail's id; the search queries join the two tables on it.
    auto &s = c.statement("INSERT INTO email_fts (rowid, subject, body_text, sender, sender_name, recipients) "
                          "VALUES (?, ?, ?, ?, ?, ?)");
    s.bind(1, static_cast<int64_t>(id));
    // The list below must keep the order of the columns in the INSERT: subject takes parameter 2,
    // body_text 3, sender 4, sender_name 5 and recipients 6. An unset slot is indexed as empty
    // text.
    int column = 2;
    for (const Slot<QString> *text :
         {&values.subject, &values.bodyText, &values.sender, &values.senderName, &values.recipients})
        bindValue(s, column++, text->value_or(QString()));
    s.exec();
    s.reset();
}

// Stores one mail in three attempts: a set-aside twin gets the new UID, otherwise a row is
// inserted, and if that is skipped the present row's id is looked up. It opens no transaction of
// its own; storeEmails puts one around the whole batch. The UID, account id and folder id must be
// set.
StoredEmail storeOne(SqliteConnection &c, const EmailValues &values, bool attachmentsToWrite)
{
    StoredEmail stored;
    auto &s = c.statement("SELECT id FROM emails WHERE uid = ? AND account_id = ? AND folder_id = ?");
    // Finds the row by UID, account and folder, or gives 0. It resets the statement after reading,
    // because it can run twice for one mail and SQLite refuses to bind a statement that is still
    // in progress.
    const auto byKey = [&] {
        s.bind(1, static_cast<int64_t>(*values.uid));
        s.bind(2, static_cast<int64_t>(*values.accountId));
        s.bind(3, static_cast<int64_t>(*values.folderId));
        const qint64 id = s.executeStep() ? s.getColumn(0).getInt64() : 0;
        s.reset();
        return id;
    };
    // The twin is looked for only when no row holds this UID yet, since two rows must not share
    // one key. A UID of zero or below is not one the twin search is meant for.
    if (*values.uid > 0 && byKey() == 0) {
        if (const qint64 twin = setAsideTwin(c, values)) {
            auto &rekey = c.statement("UPDATE emails SET uid = ? WHERE id = ?");
            rekey.bind(1, static_cast<int64_t>(*values.uid));
            rekey.bind(2, static_cast<int64_t>(twin));
            rekey.exec();
            rekey.reset();
            // The twin keeps its id, its attachments and its search entry, so it is neither
            // indexed nor marked incomplete here; only its UID changes.
            stored.id = twin;
            return stored;
        }
    }
    stored.inserted = insertRow(c, "INSERT OR IGNORE", "emails", values.presentSlots()) > 0;
    // The connection's last rowid belongs to this mail only if the row went in. After a skipped
    // insert it would be that of some earlier row, so the id is looked up by key instead.
    stored.id = stored.inserted ? qint64(c.database().getLastInsertRowid()) : byKey();
    if (stored.inserted)
        indexForSearch(c, stored.id, values);
    if (stored.inserted && attachmentsToWrite) {
        // Set in the same transaction as the row. It stays until markEmailComplete removes it, and
        // completeUids leaves such mails out, so a mail whose files were not finished can be
        // fetched again.
        auto &mark = c.statement("INSERT OR IGNORE INTO incomplete_emails (email_id) VALUES (?)");
        mark.bind(1, static_cast<int64_t>(stored.id));
        mark.exec();
        mark.reset();
    }
    return stored;
}

} // namespace

QCoro::Task<StoredEmail> AppDatabase::storeEmail(EmailValues values, bool attachmentsToWrite)
{
    const QList<StoredEmail> stored = co_await storeEmails({std::move(values)}, {attachmentsToWrite});
    co_return stored.value(0);
}

// Stores a batch in one transaction: either all of its mails are kept or none. The records are
// checked before the job is submitted, so one lacking required slots stops the batch before any
// SQL. The results are in the order of the input.
QCoro::Task<QList<StoredEmail>> AppDatabase::storeEmails(QList<EmailValues> values, QList<bool> attachmentsToWrite)
{
    for (const EmailValues &v : values)
        requireInsertSlots(v, "emails");
    auto f = write<QList<StoredEmail>>([values, attachmentsToWrite](SqliteConnection &c, Written &w) {
        // Noted for the whole batch, whatever becomes of the single mails; a twin that merely gets
        // a new UID needs the announcement as well.
        w.inserted |= Table::Emails;
        QList<StoredEmail> out;
        out.reserve(values.size());
        c.exec("BEGIN");
        try {
            // QList::value gives false past the end, so attachmentsToWrite may be shorter than
            // values; the mails beyond it are stored without a mark.
            for (qsizetype i = 0; i < values.size(); ++i)
                out.append(storeOne(c, values[i], attachmentsToWrite.value(i)));
            c.exec("COMMIT");
        } catch (...) {
            c.rollbackQuietly();
            throw;
        }
        return out;
    });
    co_return co_await f;
}

// Removes the mark that storeOne set; call it once the mail's files are written. A mail without a
// mark is left as it is. The Written stays empty, so the watched queries are not disturbed.
QCoro::Task<void> AppDatabase::markEmailComplete(qint64 emailId)
{
    auto f = write<bool>([emailId](SqliteConnection &c, Written &) {
        auto &s = c.statement("DELETE FROM incomplete_emails WHERE email_id = ?");
        s.bind(1, static_cast<int64_t>(emailId));
        s.exec();
        s.reset();
        return true;
    });
    co_await f;
}

namespace {
// One statement for any number of UIDs; only the unique key's index is read,
// never a row with its bodies.
QSet<qint64> completeUids(SqliteConnection &c, qint64 accountId, qint64 folderId, const QList<qint64> &uids)
{
    // UIDs 5, 7 and 9 become [5,7,9], bound as one text that json_each unfolds into rows. UIDs
    // that are not archived, or archived but marked incomplete, are simply missing from the
    // result.
    QByteArray list = "[";
    for (qsizetype i = 0; i < uids.size(); ++i) {
        if (i > 0)
            list += ',';
        list += QByteArray::number(uids[i]);
    }
    list += ']';
    // CROSS JOIN keeps the list outside: one index lookup per UID, never a
    // walk through the folder's rows for each.
    auto &s = c.statement("SELECT e.uid FROM json_each(?) j CROSS JOIN emails e ON e.account_id = ? AND "
                          "e.folder_id = ? AND e.uid = j.value WHERE NOT EXISTS "
                          "(SELECT 1 FROM incomplete_emails i WHERE i.email_id = e.id)");
    s.bind(1, list.toStdString());
    s.bind(2, static_cast<int64_t>(accountId));
    s.bind(3, static_cast<int64_t>(folderId));
    QSet<qint64> out;
    while (s.executeStep())
        out.insert(s.getColumn(0).getInt64());
    s.reset();
    return out;
}
} // namespace

namespace {
// The folder's account while the folder is recorded under this UID validity; 0 otherwise.
qint64 accountUnderValidity(SqliteConnection &c, qint64 folderId, qint64 uidValidity)
{
    auto &folder = c.statement("SELECT account_id, uid_validity FROM folders WHERE id = ?");
    folder.bind(1, static_cast<int64_t>(folderId));
    // 0 covers both an unknown folder and one under another validity; the callers treat the two
    // alike and answer with an empty set.
    qint64 accountId = 0;
    if (folder.executeStep() && folder.getColumn(1).getInt64() == uidValidity)
        accountId = folder.getColumn(0).getInt64();
    folder.reset();
    return accountId;
}
} // namespace

// Does not look at the UID validity, so the UIDs must come from the numbering the folder is
// recorded under. The variant below checks that itself.
QCoro::Task<QSet<qint64>> AppDatabase::getCompleteUids(qint64 accountId, qint64 folderId, QList<qint64> uids)
{
    if (uids.isEmpty())
        co_return {};
    auto f = read<QSet<qint64>>([=](SqliteConnection &c) { return completeUids(c, accountId, folderId, uids); });
    co_return co_await f;
}

QCoro::Task<QSet<qint64>> AppDatabase::getCompleteUidsUnderValidity(qint64 folderId, qint64 uidValidity,
                                                                    QList<qint64> uids)
{
    if (uids.isEmpty() || uidValidity == 0)
        co_return {};
    // The validity check and the lookup share one job on the writer's connection, which
    // adoptUidValidity uses too. As two jobs, a renumbering could slip in between and the UIDs
    // would be compared with the wrong mails.
    auto f = read<QSet<qint64>>([=](SqliteConnection &c) -> QSet<qint64> {
        const qint64 accountId = accountUnderValidity(c, folderId, uidValidity);
        if (accountId == 0)
            return {};
        return completeUids(c, accountId, folderId, uids);
    });
    co_return co_await f;
}

// Answers which of the UIDs are archived with all their files still on disk. It starts from the
// complete mails and compares each recorded attachment with its file. A mail that fails is marked
// incomplete, so later calls of completeUids leave it out as well.
QCoro::Task<QSet<qint64>> AppDatabase::confirmArchivedWhole(qint64 folderId, qint64 uidValidity, QList<qint64> uids)
{
    if (uids.isEmpty() || uidValidity == 0)
        co_return {};
    auto f = write<QSet<qint64>>([=](SqliteConnection &c, Written &) -> QSet<qint64> {
        QSet<qint64> whole;
        const qint64 accountId = accountUnderValidity(c, folderId, uidValidity);
        if (accountId == 0)
            return whole;
        const QSet<qint64> complete = completeUids(c, accountId, folderId, uids);
        QList<qint64> lacking;
        c.exec("BEGIN");
        try {
            // Both statements are prepared once and bound anew for each mail, which is why each is
            // reset before the next round.
            auto &row = c.statement("SELECT id FROM emails WHERE account_id = ? AND folder_id = ? AND uid = ?");
            auto &files = c.statement("SELECT file_path, size FROM attachments WHERE email_id = ?");
            for (const qint64 uid : complete) {
                row.bind(1, static_cast<int64_t>(accountId));
                row.bind(2, static_cast<int64_t>(folderId));
                row.bind(3, static_cast<int64_t>(uid));
                const qint64 id = row.executeStep() ? row.getColumn(0).getInt64() : 0;
                row.reset();
                if (id == 0)
                    continue;
                files.bind(1, static_cast<int64_t>(id));
                // A mail without attachments has nothing to check and counts as whole.
                bool present = true;
                while (present && files.executeStep()) {
                    // The file must exist and have the recorded size: with 2048 in the row, a file
                    // of 1024 bytes cut off by a crash fails. The content is not compared. The
                    // first failure ends the loop, since one is enough.
                    const QFileInfo file(QString::fromStdString(files.getColumn(0).getString()));
                    present = file.isFile() && file.size() == files.getColumn(1).getInt64();
                }
                // The loop can stop with rows left, and SQLite would refuse to bind the next id to
                // a statement still in progress.
                files.reset();
                if (present) {
                    whole.insert(uid);
                    continue;
                }
                auto &mark = c.statement("INSERT OR IGNORE INTO incomplete_emails (email_id) VALUES (?)");
                mark.bind(1, static_cast<int64_t>(id));
                mark.exec();
                mark.reset();
            }
            c.exec("COMMIT");
        } catch (...) {
            c.rollbackQuietly();
            throw;
        }
        return whole;
    });
    co_return co_await f;
}

// Brings what is in the write-ahead log into the database file and throws if that cannot be
// confirmed. A normal return means that the file was in its place before and after, and that the
// checkpoint was not blocked.
QCoro::Task<void> AppDatabase::checkpoint()
{
    auto f = write<bool>([path = m_filePath](SqliteConnection &c, Written &) {
        // A file deleted or moved away while open still takes writes (on Linux
        // even a checkpoint succeeds on it), but nothing written there is kept.
        const auto requireInPlace = [&] {
            if (c.hasMoved())
                throw DatabaseError(QStringLiteral("The archive file is no longer at %1: it was moved or deleted")
                                        .arg(QDir::toNativeSeparators(path)));
        };
        requireInPlace();
        // FULL waits for writers and copies the whole log. Being blocked is not an SQL error:
        // SQLite reports it as a nonzero first column, so it has to be read and turned into an
        // exception here.
        auto &s = c.statement("PRAGMA wal_checkpoint(FULL)");
        const bool busy = s.executeStep() && s.getColumn(0).getInt() != 0;
        s.reset();
        if (busy)
            throw DatabaseError(QStringLiteral("The archive could not be written to disk completely"));
        // Asked a second time because the file can be moved while the checkpoint runs.
        requireInPlace();
        return true;
    });
    co_await f;
}

QCoro::Task<std::optional<qint64>> AppDatabase::getEmailIdByUniqueKey(qint64 accountId, qint64 folderId, qint64 uid)
{
    auto f = read<std::optional<qint64>>([=](SqliteConnection &c) -> std::optional<qint64> {
        auto &s = c.statement("SELECT id FROM emails WHERE account_id = ? AND folder_id = ? AND uid = ?");
        s.bind(1, static_cast<int64_t>(accountId));
        s.bind(2, static_cast<int64_t>(folderId));
        s.bind(3, static_cast<int64_t>(uid));
        if (!s.executeStep())
            return std::nullopt;
        return s.getColumn(0).getInt64();
    });
    co_return co_await f;
}

// Reads what identifies the mail under this key, for comparison with a message from elsewhere. A
// NULL Message-ID comes back as an empty string, which holdsEmailWithIdentity takes as having
// none.
QCoro::Task<std::optional<EmailIdentity>> AppDatabase::getEmailIdentityByUniqueKey(qint64 accountId, qint64 folderId,
                                                                                  qint64 uid)
{
    auto f = read<std::optional<EmailIdentity>>([=](SqliteConnection &c) -> std::optional<EmailIdentity> {
        auto &s = c.statement("SELECT message_id, subject, date, sender FROM emails "
                              "WHERE account_id = ? AND folder_id = ? AND uid = ?");
        s.bind(1, static_cast<int64_t>(accountId));
        s.bind(2, static_cast<int64_t>(folderId));
        s.bind(3, static_cast<int64_t>(uid));
        if (!s.executeStep())
            return std::nullopt;
        EmailIdentity identity;
        identity.messageId = optionalText(s.getColumn(0)).value_or(QString());
        identity.subject = columnText(s.getColumn(1));
        identity.date = fromUnixSeconds(s.getColumn(2).getInt64());
        identity.sender = columnText(s.getColumn(3));
        return identity;
    });
    co_return co_await f;
}

// Looks for the same message anywhere in the account, whatever its folder or UID. The SQL narrows
// by date, sender and Message-ID; the subject is then compared in C++ by sameSubject. Without a
// Message-ID the body must agree too, apart from white space at its ends, because date, sender and
// subject alone can be shared by different mails.
QCoro::Task<bool> AppDatabase::holdsEmailWithIdentity(qint64 accountId, EmailIdentity identity, QString bodyText)
{
    auto f = read<bool>([accountId, identity = std::move(identity), bodyText = std::move(bodyText)](SqliteConnection &c) {
        // By the Message-ID's index; without one, by the date index of each of
        // the account's folders.
        auto &s = identity.messageId.isEmpty()
            ? c.statement("SELECT subject, body_text FROM emails WHERE folder_id IN (SELECT id FROM folders WHERE "
                          "account_id = ?) AND date = ? AND sender = ? AND (message_id IS NULL OR message_id = '')")
            : c.statement("SELECT subject, body_text FROM emails WHERE account_id = ? AND message_id = ? AND date = ? "
                          "AND sender = ?");
        // The parameters shift with the variant: with a Message-ID they are account 1, Message-ID
        // 2, date 3 and sender 4; without one the date is 2 and the sender 3.
        int column = 1;
        s.bind(column++, static_cast<int64_t>(accountId));
        if (!identity.messageId.isEmpty())
            s.bind(column++, identity.messageId.toStdString());
        s.bind(column++, static_cast<int64_t>(identity.date.toSecsSinceEpoch()));
        s.bind(column, identity.sender.toStdString());
        // Several rows can share date and sender, so the search goes on until one passes or the
        // rows run out.
        while (s.executeStep()) {
            if (EmailIdentity::sameSubject(columnText(s.getColumn(0)), identity.subject)
                && (!identity.messageId.isEmpty() || columnText(s.getColumn(1)).trimmed() == bodyText.trimmed()))
                return true;
        }
        return false;
    });
    co_return co_await f;
}

QCoro::Task<Email> AppDatabase::getEmail(qint64 id)
{
    auto f = read<Email>([id](SqliteConnection &c) {
        auto &s = c.statement("SELECT * FROM emails WHERE id = ?");
        s.bind(1, static_cast<int64_t>(id));
        const auto rows = readEmails(s);
        if (rows.isEmpty())
            throw DatabaseError(QStringLiteral("No e-mail with id %1").arg(id));
        return rows.first();
    });
    co_return co_await f;
}

// Returns 1 or 0. The count covers the mail's own row, not rows removed by a cascade. Files on
// disk are not touched; a caller that has to remove them needs the owners from
// deleteEmailsReturningOwners.
QCoro::Task<int> AppDatabase::deleteEmail(qint64 id)
{
    auto f = write<int>([id](SqliteConnection &c, Written &w) {
        auto &s = c.statement("DELETE FROM emails WHERE id = ?");
        s.bind(1, static_cast<int64_t>(id));
        s.exec();
        const int n = c.changes();
        if (n > 0)
            w.deleted |= Table::Emails;
        return n;
    });
    co_return co_await f;
}

QCoro::Task<int> AppDatabase::deleteEmailsByIds(QList<qint64> ids)
{
    co_return int((co_await deleteEmailsReturningOwners(std::move(ids))).size());
}

// Deletes the mails in one transaction and returns (account id, e-mail id) for each row that
// really went; an id that does not exist is left out. ViewModel::askAndDeleteEmail passes these
// pairs on to remove the attachment files.
QCoro::Task<QList<std::pair<qint64, qint64>>> AppDatabase::deleteEmailsReturningOwners(QList<qint64> ids)
{
    if (ids.isEmpty())
        co_return {};
    auto f = write<QList<std::pair<qint64, qint64>>>([ids](SqliteConnection &c, Written &w) {
        // Chunks stay far below SQLite's limit on bound variables.
        constexpr qsizetype chunk = 500;
        QList<std::pair<qint64, qint64>> owners;
        c.exec("BEGIN");
        try {
            // 1200 ids run as 500, 500 and 200. The statement text depends on the number of ids
            // alone, so full chunks share the same text.
            for (qsizetype start = 0; start < ids.size(); start += chunk) {
                const qsizetype n = std::min(chunk, ids.size() - start);
                std::string sql = "DELETE FROM emails WHERE id IN (?";
                for (qsizetype i = 1; i < n; ++i)
                    sql += ", ?";
                sql += ") RETURNING account_id, id";
                auto &s = c.statement(sql);
                for (qsizetype i = 0; i < n; ++i)
                    s.bind(int(i) + 1, static_cast<int64_t>(ids[start + i]));
                while (s.executeStep())
                    owners.append({s.getColumn(0).getInt64(), s.getColumn(1).getInt64()});
                s.reset();
            }
            c.exec("COMMIT");
        } catch (...) {
            c.rollbackQuietly();
            throw;
        }
        // Noted after the commit, so a deletion that was rolled back is not announced.
        if (!owners.isEmpty())
            w.deleted |= Table::Emails;
        return owners;
    });
    co_return co_await f;
}

// Reads the list columns without the bodies. The result is built anew after any announced change
// to emails, even one in another folder, because tables are tracked and not folders.
Watch<QList<EmailSummary>> AppDatabase::watchEmailsInFolder(qint64 folderId, Listener<QList<EmailSummary>> onResult,
                                                            ErrorListener onError)
{
    return watch<QList<EmailSummary>>(
        QStringLiteral("emailsInFolder:%1").arg(folderId), Table::Emails,
        [folderId](SqliteConnection &c) {
            auto &s = c.statement("SELECT id, account_id, folder_id, uid, subject, sender, sender_name, date, "
                                  "has_attachments FROM emails WHERE folder_id = ? ORDER BY date DESC "
                                  "LIMIT 999999 OFFSET 0");
            s.bind(1, static_cast<int64_t>(folderId));
            return readSummaries(s);
        },
        std::move(onResult), std::move(onError));
}

// A lighter companion to watchEmailsInFolder: just id and date for each mail, newest first, with
// the lower id first among equal dates. getEmailSummaries can load the other list columns for
// chosen ids.
Watch<QList<EmailListKey>> AppDatabase::watchEmailListKeys(qint64 folderId, Listener<QList<EmailListKey>> onResult,
                                                           ErrorListener onError)
{
    return watch<QList<EmailListKey>>(
        QStringLiteral("emailListKeys:%1").arg(folderId), Table::Emails,
        [folderId](SqliteConnection &c) {
            // Walks idx_emails_folder_date, whose equal dates run by rowid: no sorting.
            auto &s = c.statement("SELECT id, date FROM emails WHERE folder_id = ? ORDER BY date DESC, id ASC "
                                  "LIMIT 999999");
            s.bind(1, static_cast<int64_t>(folderId));
            QList<EmailListKey> out;
            while (s.executeStep())
                out.append({s.getColumn(0).getInt64(), s.getColumn(1).getInt64()});
            return out;
        },
        std::move(onResult), std::move(onError));
}

// Loads list rows by id, on the reader once it can be used. The query gives no order, and ids that
// are gone are missing, so match the result by id and not by position.
QCoro::Task<QList<EmailSummary>> AppDatabase::getEmailSummaries(QList<qint64> ids)
{
    if (ids.isEmpty())
        co_return {};
    QByteArray list = "[";
    for (const qint64 id : std::as_const(ids))
        list += QByteArray::number(id) + ',';
    // Turns the last comma into the closing bracket: "[4,9," becomes "[4,9]". An empty list would
    // lose its opening bracket here, which the early return above prevents.
    list.back() = ']';
    auto f = readBesideWriter<QList<EmailSummary>>([list](SqliteConnection &c) {
        auto &s = c.statement("SELECT id, account_id, folder_id, uid, subject, sender, sender_name, date, "
                              "has_attachments FROM emails WHERE id IN (SELECT value FROM json_each(?))");
        s.bind(1, list.toStdString());
        return readSummaries(s);
    });
    co_return co_await f;
}

// There is no condition on the UID, so mails set aside by adoptUidValidity are counted as well.
Watch<qint64> AppDatabase::watchEmailCountForFolder(qint64 folderId, Listener<qint64> onResult, ErrorListener onError)
{
    return watch<qint64>(
        QStringLiteral("emailCountForFolder:%1").arg(folderId), Table::Emails,
        [folderId](SqliteConnection &c) {
            auto &s = c.statement("SELECT COUNT(emails.id) FROM emails WHERE folder_id = ?");
            s.bind(1, static_cast<int64_t>(folderId));
            return readCount(s);
        },
        std::move(onResult), std::move(onError));
}

Watch<qint64> AppDatabase::watchEmailCountForAccount(qint64 accountId, Listener<qint64> onResult,
                                                     ErrorListener onError)
{
    return watch<qint64>(
        QStringLiteral("emailCountForAccount:%1").arg(accountId), Table::Emails,
        [accountId](SqliteConnection &c) {
            auto &s = c.statement("SELECT COUNT(emails.id) FROM emails WHERE account_id = ?");
            s.bind(1, static_cast<int64_t>(accountId));
            return readCount(s);
        },
        std::move(onResult), std::move(onError));
}

// One grouped query for all folders of the account. A folder without mails is missing from the
// hash, so read it with value(), which then gives 0.
QCoro::Task<QHash<qint64, qint64>> AppDatabase::getEmailCountsPerFolder(qint64 accountId)
{
    auto f = read<QHash<qint64, qint64>>([accountId](SqliteConnection &c) {
        auto &s = c.statement("SELECT folder_id, COUNT(id) FROM emails WHERE account_id = ? GROUP BY folder_id");
        s.bind(1, static_cast<int64_t>(accountId));
        QHash<qint64, qint64> counts;
        while (s.executeStep())
            counts.insert(s.getColumn(0).getInt64(), s.getColumn(1).getInt64());
        return counts;
    });
    co_return co_await f;
}

// Loads the folder at once, bodies included, so memory grows with its size; getEmailsInFolderPage
// does the same in bounded steps.
QCoro::Task<QList<Email>> AppDatabase::getAllEmailsInFolder(qint64 folderId)
{
    auto f = read<QList<Email>>([folderId](SqliteConnection &c) {
        auto &s = c.statement("SELECT * FROM emails WHERE folder_id = ? ORDER BY date ASC");
        s.bind(1, static_cast<int64_t>(folderId));
        return readEmails(s);
    });
    co_return co_await f;
}

// Returns the next mails in order of date and id. Pass nothing for the first page, then the date
// and id of the last mail received. A position is used instead of an offset, so mails added or
// deleted before it do not shift the following pages. Fewer rows than the limit mean the end of
// the folder.
QCoro::Task<QList<Email>> AppDatabase::getEmailsInFolderPage(qint64 folderId,
                                                            std::optional<std::pair<QDateTime, qint64>> after, int limit)
{
    // The page's keys come from the index and only those rows are read, so
    // SQLite sorts ids rather than whole rows. "date >= ?" on its own lets the
    // index start at the page; with only the OR, SQLite would walk the folder
    // from its start for every page.
    const qint64 date = after ? toUnixSeconds(after->first) : std::numeric_limits<qint64>::min();
    // After (1000, 7) a mail with date 1000 and id 8 follows, one with id 7 does not, and date
    // 1001 with id 3 does. Without a position both values are the smallest possible number, so the
    // conditions let the folder start from its first mail.
    const qint64 id = after ? after->second : std::numeric_limits<qint64>::min();
    auto f = read<QList<Email>>([folderId, date, id, limit](SqliteConnection &c) {
        auto &s = c.statement("SELECT emails.* FROM (SELECT id FROM emails WHERE folder_id = ? AND date >= ? "
                              "AND (date > ? OR id > ?) ORDER BY date ASC, id ASC LIMIT ?) AS page "
                              "JOIN emails ON emails.id = page.id");
        s.bind(1, static_cast<int64_t>(folderId));
        s.bind(2, static_cast<int64_t>(date));
        s.bind(3, static_cast<int64_t>(date));
        s.bind(4, static_cast<int64_t>(id));
        s.bind(5, limit);
        QList<Email> rows = readEmails(s);
        // The join keeps no order of its own.
        std::sort(rows.begin(), rows.end(), [](const Email &a, const Email &b) {
            // Must be the same order as in the inner query, because the caller takes the last row
            // as the position for the next page.
            return a.date != b.date ? a.date < b.date : a.id < b.id;
        });
        return rows;
    });
    co_return co_await f;
}

// Mails dated exactly at the limit are not counted. deleteEmailsOlderThan uses the same condition,
// so this number foretells what it would delete if nothing changes in between.
QCoro::Task<qint64> AppDatabase::countEmailsOlderThan(QDateTime date)
{
    const qint64 seconds = toUnixSeconds(date);
    auto f = read<qint64>([seconds](SqliteConnection &c) {
        auto &s = c.statement("SELECT COUNT(*) AS c FROM emails WHERE date < ?");
        s.bind(1, static_cast<int64_t>(seconds));
        return readCount(s);
    });
    co_return co_await f;
}

QCoro::Task<int> AppDatabase::deleteEmailsOlderThan(QDateTime date)
{
    co_return int((co_await deleteEmailsOlderThanReturningOwners(std::move(date))).size());
}

// One DELETE covers all accounts and is atomic by itself, so it needs neither chunks nor a
// transaction. The pairs have the same form as in deleteEmailsReturningOwners.
QCoro::Task<QList<std::pair<qint64, qint64>>> AppDatabase::deleteEmailsOlderThanReturningOwners(QDateTime date)
{
    const qint64 seconds = toUnixSeconds(date);
    auto f = write<QList<std::pair<qint64, qint64>>>([seconds](SqliteConnection &c, Written &w) {
        QList<std::pair<qint64, qint64>> owners;
        auto &s = c.statement("DELETE FROM emails WHERE date < ? RETURNING account_id, id");
        s.bind(1, static_cast<int64_t>(seconds));
        while (s.executeStep())
            owners.append({s.getColumn(0).getInt64(), s.getColumn(1).getInt64()});
        s.reset();
        if (!owners.isEmpty())
            w.deleted |= Table::Emails;
        return owners;
    });
    co_return co_await f;
}

// ---- Search

QCoro::Task<qint64> AppDatabase::countSearch(QString match)
{
    // The text is a full-text query expression, not plain words; one with a syntax error makes
    // SQLite fail, and the caller gets that error.
    auto f = read<qint64>([match](SqliteConnection &c) {
        auto &s = c.statement("SELECT COUNT(*) AS c FROM email_fts WHERE email_fts MATCH ?");
        bindValue(s, 1, match);
        return readCount(s);
    });
    co_return co_await f;
}

QCoro::Task<QList<Email>> AppDatabase::searchEmailsFts(QString match, QString sortKey)
{
    // The ordering comes from a fixed set, never from the caller's text.
    const std::string sql = "SELECT e.* FROM emails e INNER JOIN email_fts fts ON e.id = fts.rowid WHERE email_fts "
                            "MATCH ? ORDER BY "
        + orderingFor(sortKey).toStdString() + " LIMIT ? OFFSET ?";
    auto f = read<QList<Email>>([match, sql](SqliteConnection &c) {
        auto &s = c.statement(sql);
        bindValue(s, 1, match);
        // Gives the first 100 hits with full rows; countSearch tells how many there are in total.
        s.bind(2, 100);
        s.bind(3, 0);
        return readEmails(s);
    });
    co_return co_await f;
}

QCoro::Task<SearchPage> AppDatabase::searchArchive(QString match, QString sortKey,
                                                   std::shared_ptr<std::atomic<bool>> cancelled, SearchFilter filter)
{
    // The job holds a share of the cancel flag, so the raw pointer passed on stays valid even if
    // the caller has let go of its own. The korvane:: prefix is needed, as the plain name would
    // find this member instead of the free function.
    auto f = readBesideWriter<SearchPage>([match, sortKey, cancelled, filter](SqliteConnection &c) {
        return korvane::searchArchive(c, match, sortKey, cancelled.get(), filter);
    });
    co_return co_await f;
}

QCoro::Task<QList<SenderSuggestion>> AppDatabase::suggestSenders(QString text, int limit)
{
    auto f = readBesideWriter<QList<SenderSuggestion>>(
        [text, limit](SqliteConnection &c) { return korvane::suggestSenders(c, text, limit); });
    co_return co_await f;
}

// ---- Attachments

QCoro::Task<qint64> AppDatabase::insertAttachment(AttachmentValues values)
{
    requireInsertSlots(values, "attachments");
    auto f = write<qint64>([values](SqliteConnection &c, Written &w) {
        // A trigger adds the attachment's row for the indexer.
        w.inserted |= Tables(Table::Attachments) | Table::AttachmentTexts;
        insertRow(c, "INSERT OR IGNORE", "attachments", values.presentSlots());
        return c.lastInsertRowid();
    });
    co_return co_await f;
}

QCoro::Task<void> AppDatabase::deleteAttachments(QList<qint64> ids)
{
    if (ids.isEmpty())
        co_return;
    QByteArray list = "[";
    // The size is above 1 once a number follows the opening bracket, so ids 3 and 8 give [3,8]
    // without a stray comma.
    for (const qint64 id : ids) {
        if (list.size() > 1)
            list += ',';
        list += QByteArray::number(id);
    }
    list += ']';
    auto f = write<bool>([list](SqliteConnection &c, Written &w) {
        w.deleted |= Table::Attachments;
        auto &s = c.statement("DELETE FROM attachments WHERE id IN (SELECT value FROM json_each(?))");
        s.bind(1, list.toStdString());
        s.exec();
        s.reset();
        return true;
    });
    co_await f;
}

namespace {
// Shared by the one-time query and the watch, so both deliver the same rows.
QList<Attachment> attachmentsOf(SqliteConnection &c, qint64 emailId)
{
    auto &s = c.statement("SELECT * FROM attachments WHERE email_id = ?");
    s.bind(1, static_cast<int64_t>(emailId));
    return readAttachments(s);
}
} // namespace

QCoro::Task<QList<Attachment>> AppDatabase::getAttachmentsForEmail(qint64 emailId)
{
    auto f = read<QList<Attachment>>([emailId](SqliteConnection &c) { return attachmentsOf(c, emailId); });
    co_return co_await f;
}

// One query for many mails. The rows come sorted by mail and then by attachment id, so those of
// one mail lie together; a mail without attachments adds none. An empty list becomes [] and gives
// no rows.
QCoro::Task<QList<Attachment>> AppDatabase::getAttachmentsForEmails(QList<qint64> emailIds)
{
    // The ids travel as one JSON array, so every list size shares one prepared statement.
    QByteArray ids = "[";
    for (const qint64 id : emailIds) {
        if (ids.size() > 1)
            ids += ',';
        ids += QByteArray::number(id);
    }
    ids += ']';
    auto f = read<QList<Attachment>>([ids](SqliteConnection &c) {
        auto &s = c.statement("SELECT * FROM attachments WHERE email_id IN (SELECT value FROM json_each(?)) "
                              "ORDER BY email_id, id");
        s.bind(1, ids.toStdString());
        return readAttachments(s);
    });
    co_return co_await f;
}

Watch<QList<Attachment>> AppDatabase::watchAttachmentsForEmail(qint64 emailId, Listener<QList<Attachment>> onResult,
                                                               ErrorListener onError)
{
    return watch<QList<Attachment>>(
        QStringLiteral("attachmentsForEmail:%1").arg(emailId), Table::Attachments,
        [emailId](SqliteConnection &c) { return attachmentsOf(c, emailId); },
        std::move(onResult), std::move(onError));
}

// ---- Attachment text

QCoro::Task<QList<WaitingAttachment>> AppDatabase::getWaitingAttachments(int limit, std::optional<qint64> belowId)
{
    // Takes the waiting attachments from the highest id downwards. To go on after a batch of 90,
    // 80 and 70, pass 70 as belowId; without it the largest number stands in and the start is
    // open. INDEXED BY makes the statement fail if that index is missing, instead of quietly
    // scanning the table.
    auto f = read<QList<WaitingAttachment>>([limit, belowId](SqliteConnection &c) {
        auto &s = c.statement("SELECT a.id, a.email_id, a.filename, a.mime_type, a.size, a.file_path "
                              "FROM attachment_texts t INDEXED BY idx_attachment_texts_waiting "
                              "JOIN attachments a ON a.id = t.attachment_id "
                              "WHERE t.state = 0 AND t.attachment_id < ? ORDER BY t.attachment_id DESC LIMIT ?");
        s.bind(1, static_cast<int64_t>(belowId.value_or(std::numeric_limits<qint64>::max())));
        s.bind(2, limit);
        QList<WaitingAttachment> out;
        while (s.executeStep()) {
            WaitingAttachment a;
            a.id = s.getColumn(0).getInt64();
            a.emailId = s.getColumn(1).getInt64();
            a.filename = columnText(s.getColumn(2));
            a.mimeType = columnText(s.getColumn(3));
            a.size = s.getColumn(4).getInt64();
            a.filePath = columnText(s.getColumn(5));
            out.append(std::move(a));
        }
        return out;
    });
    co_return co_await f;
}

// Stores extracted texts in one transaction and takes the attachments out of the waiting state.
// The texts of one mail together stay under a cap, so a text may be shortened or end up empty
// depending on what the mail's other attachments already hold.
QCoro::Task<void> AppDatabase::storeAttachmentTexts(QList<AttachmentTextValues> values)
{
    if (values.isEmpty())
        co_return;
    auto f = write<bool>([values = std::move(values)](SqliteConnection &c, Written &w) {
        c.exec("BEGIN");
        try {
            for (const AttachmentTextValues &v : values) {
                // Only the Text state carries a text; for any other state whatever the caller put
                // there is dropped.
                QString text = v.state == AttachmentTextState::Text ? v.text : QString();
                if (!text.isEmpty()) {
                    // Adds up what the mail's attachments hold so far. It runs for each value
                    // inside the transaction, so texts stored earlier in this batch count too.
                    // With a cap of 100 and 90 used, a text of 30 would be cut to 10.
                    auto &used = c.statement("SELECT coalesce(sum(length(text)), 0) FROM attachment_texts "
                                             "WHERE email_id = (SELECT email_id FROM attachment_texts WHERE attachment_id = ?)");
                    used.bind(1, static_cast<int64_t>(v.attachmentId));
                    const qint64 room = kMailAttachmentTextCap - (used.executeStep() ? used.getColumn(0).getInt64() : 0);
                    used.reset();
                    if (text.size() > room) {
                        // The room is negative if the mail is already over the cap; the text is
                        // then cut to nothing.
                        qsizetype cut = std::max<qint64>(0, room);
                        // Never half a character.
                        if (cut > 0 && text.at(cut - 1).isHighSurrogate())
                            --cut;
                        text.truncate(cut);
                    }
                }
                // The condition on state lets a result in only while the row is still waiting, so
                // a second result for the same attachment does not overwrite the first.
                auto &s = c.statement("UPDATE attachment_texts SET state = ?, reason = ?, text = ? "
                                      "WHERE attachment_id = ? AND state = 0");
                // Waiting is stored as NoText, so that an attachment that has been handled is not
                // handed out again by getWaitingAttachments.
                s.bind(1, int(v.state == AttachmentTextState::Waiting ? AttachmentTextState::NoText : v.state));
                s.bind(2, v.reason.toStdString());
                s.bind(3, text.toStdString());
                s.bind(4, static_cast<int64_t>(v.attachmentId));
                s.exec();
                s.reset();
            }
            c.exec("COMMIT");
        } catch (...) {
            c.rollbackQuietly();
            throw;
        }
        w.changed |= Table::AttachmentTexts;
        return true;
    });
    co_await f;
}

// Gives the progress of the text index: done is the total minus those still waiting, so
// attachments that yielded no text count as done. Both counts run over named indexes, so the
// stored texts need not be read.
Watch<AttachmentIndexCounts> AppDatabase::watchAttachmentIndexCounts(Listener<AttachmentIndexCounts> onResult,
                                                                     ErrorListener onError)
{
    return watch<AttachmentIndexCounts>(
        QStringLiteral("attachmentIndexCounts"), Table::AttachmentTexts,
        [](SqliteConnection &c) {
            AttachmentIndexCounts counts;
            auto &all = c.statement("SELECT COUNT(*) FROM attachment_texts INDEXED BY idx_attachment_texts_email");
            counts.total = readCount(all);
            auto &waiting = c.statement(
                "SELECT COUNT(*) FROM attachment_texts INDEXED BY idx_attachment_texts_waiting WHERE state = 0");
            counts.done = counts.total - readCount(waiting);
            return counts;
        },
        std::move(onResult), std::move(onError));
}

// Tells which attachments of one mail match the search. The rowid of attachment_fts is the
// attachment id, so the subquery can limit the hits to the mail; a mail that matched by its own
// text alone gives an empty list.
QCoro::Task<QList<qint64>> AppDatabase::getMatchingAttachments(qint64 emailId, QString match)
{
    auto f = readBesideWriter<QList<qint64>>([emailId, match](SqliteConnection &c) {
        auto &s = c.statement("SELECT rowid FROM attachment_fts WHERE attachment_fts MATCH ? AND rowid IN "
                              "(SELECT attachment_id FROM attachment_texts WHERE email_id = ?) ORDER BY rowid");
        s.bind(1, match.toStdString());
        s.bind(2, static_cast<int64_t>(emailId));
        QList<qint64> ids;
        while (s.executeStep())
            ids.append(s.getColumn(0).getInt64());
        return ids;
    });
    co_return co_await f;
}

} // namespace korvane
