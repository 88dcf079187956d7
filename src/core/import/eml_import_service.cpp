/*
 * Imports mail files into an account's import folder. importFiles lists the sources, then stores
 * them in list order, while ReadAhead reads, numbers, looks up and maps the next few. What is
 * known of a file travels in a Prepared, from which store() decides between skipping, renumbering
 * and inserting; attachment files are written behind the stored rows. The Run holds the counts and
 * the saves still open. Reads ahead and saves are awaited before a run ends, because the former
 * use its thread pools and the latter can still change its counts.
 */
#include "eml_import_service.h"

#include <QScopeGuard>
#include "eml_detail.h"

#include "async/signal_once.h"
#include "async/yield.h"
#include "database/app_database.h"
#include "import/mbox_reader.h"
#include "mail/mime/mime_message.h"
#include "platform/logging.h"
#include "storage/attachment_storage.h"

#include <QCoroFuture>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <deque>
#include <mutex>

namespace korvane {

namespace {

// Bounds the files ReadAhead works on at once, and with them the messages waiting in memory.
// RunNumbers relies on this being smaller than the count of numbers it keeps.
constexpr size_t kFilesAhead = 3;
// How many messages may still have attachment files being written when store() returns; beyond
// that it waits for the oldest.
constexpr size_t kSavesInFlight = 2;

// Whole units, rounded down: 1572864 bytes read as "1 MB", 1536 bytes as "1 KB".
QString sizeLimit(qint64 bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(bytes / (1024 * 1024))
                                : QStringLiteral("%1 KB").arg(bytes / 1024);
}

bool isZipPath(const QString &path)
{
    return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive);
}

bool isMboxPath(const QString &path)
{
    return path.endsWith(QLatin1String(".mbox"), Qt::CaseInsensitive);
}

ImportSource plainFile(const QString &path)
{
    ImportSource source;
    source.path = path;
    return source;
}

// Stands in entryIndex for a source that has nothing to read. Its entryName holds the reason in
// parentheses instead of a name, so code that shows entryName or opens the archive has to test for
// this value first.
constexpr int kUnreadable = std::numeric_limits<int>::max();

// Marks an archive or mbox file that cannot be read: it fails as one source.
ImportSource unreadable(const QString &path, const QString &reason)
{
    ImportSource broken;
    broken.path = path;
    broken.entryName = QStringLiteral("(%1)").arg(reason);
    broken.entryIndex = kUnreadable;
    return broken;
}

// A file without the .mbox ending (Thunderbird names its mailboxes "Inbox",
// "Sent", ...) is an mbox file when its first line is a separator.
bool startsWithSeparator(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // At most 512 bytes are read, so a huge file without line breaks costs no more than a small
    // one.
    const QByteArray line = file.readLine(512);
    return mbox::separatorDate(line).has_value();
}

constexpr qint64 kHeaderLineLimit = 998;

// Whether a file's first line opens a message's header ("Name: value").
bool opensAHeader(const QByteArray &firstLine)
{
    const qsizetype colon = firstLine.indexOf(':');
    // A colon in first place leaves no name. "Subject: Hi" passes; "Dear all: hello" does not,
    // because of the blank before its colon.
    if (colon <= 0)
        return false;
    return std::all_of(firstLine.cbegin(), firstLine.cbegin() + colon, [](char c) { return c > ' ' && c < 127; });
}

// Each message of an mbox file; what cannot be read fails as one more source.
// Finding the messages reads the whole file, so a huge one reports itself and
// stops when the import is cancelled. A single message saved under an .mbox
// name (no "From " line at all) is that message, as it always was.
void listMbox(const QString &path, QList<ImportSource> &out, const ListingHooks &hooks)
{
    if (hooks.scanning)
        hooks.scanning(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.append(unreadable(path, file.errorString()));
        return;
    }
    bool stopped = false;
    int number = 0;
    // scan pulls the bytes through the first callback and reports each message through the second.
    // Only position and length are kept, so listing a huge mailbox does not hold its messages in
    // memory; readSpan fetches each one when its turn comes.
    QString error = mbox::scan(
        [&](char *buffer, qint64 size) -> qint64 {
            if (hooks.cancelled && hooks.cancelled()) {
                // To scan, -1 is just a failed read. The flag tells a cancelled import from a
                // broken file, and the exception is thrown only once scan has returned.
                stopped = true;
                return -1;
            }
            return file.read(buffer, size);
        },
        [&](const mbox::MessageSpan &span) {
            ImportSource message;
            message.path = path;
            message.mboxNumber = ++number;
            message.offset = span.offset;
            message.length = span.length;
            out.append(message);
        });
    if (stopped)
        throw ImportCancelledException();
    // When the reading itself failed, the system's reason takes the place of scan's.
    if (!error.isNull() && file.error() != QFileDevice::NoError)
        error = file.errorString();
    // The file is tried as a single mail only when not one message was found. Messages found
    // before an error stay in the list, and the error follows them as a source of its own.
    if (!error.isNull() && number == 0 && file.seek(0) && opensAHeader(file.readLine(kHeaderLineLimit))) {
        out.append(plainFile(path));
        return;
    }
    if (!error.isNull())
        out.append(unreadable(path, error));
}

QString entryName(archive_entry *entry)
{
    // libarchive gives null when it has no UTF-8 form of the name; the stored bytes are then taken
    // in the local encoding.
    if (const char *utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    return QString::fromLocal8Bit(archive_entry_pathname(entry));
}

QString archiveError(archive *a, const QString &fallback)
{
    // The text belongs to the archive, so it has to be copied before archive_read_free. libarchive
    // may have none, hence the fallback.
    const char *text = a ? archive_error_string(a) : nullptr;
    return text ? QString::fromUtf8(text) : fallback;
}

// An open reader, or none with the reason.
archive *openZip(const QString &path, QString *error)
{
    // The caller owns the reader it gets and has to free it with archive_read_free; after a failed
    // open it is freed here.
    archive *a = archive_read_new();
    archive_read_support_format_zip(a);
#ifdef Q_OS_WIN
    // The narrow form takes the ANSI code page: names outside it would not open.
    const int opened = archive_read_open_filename_w(a, reinterpret_cast<const wchar_t *>(path.utf16()), 1 << 16);
#else
    const int opened = archive_read_open_filename(a, QFile::encodeName(path).constData(), 1 << 16);
#endif
    if (opened != ARCHIVE_OK) {
        *error = archiveError(a, QStringLiteral("not a ZIP archive"));
        archive_read_free(a);
        return nullptr;
    }
    return a;
}

} // namespace

// Sequential reading of one ZIP archive's entries; entries are asked for in
// archive order, a broken one makes the next request start over.
class ZipCursor {
public:
    explicit ZipCursor(QString path) : m_path(std::move(path)) {}
    ~ZipCursor() { reset(); }
    ZipCursor(const ZipCursor &) = delete;
    ZipCursor &operator=(const ZipCursor &) = delete;

    // The entry's bytes; the error text when it cannot be read or is too big.
    QByteArray read(int wanted, qint64 maxBytes, QString *error)
    {
        std::lock_guard lock(m_mutex);
        // read() uses up an entry's data, so even the entry the cursor stands on needs a fresh
        // start. Asking for 0, 2 and 5 goes straight on; asking for 5 again reopens the archive
        // and walks there from the beginning.
        if (m_index >= wanted)
            reopen();
        archive_entry *entry = seekEntry(wanted, error);
        if (!entry)
            return {};
        // A size given in the header spares unpacking an entry that is too big; where it is absent
        // or wrong, the test in the loop decides. No reset is needed here, as reading the next
        // header passes over the unread data.
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > maxBytes) {
            *error = QStringLiteral("The entry is larger than %1").arg(sizeLimit(maxBytes));
            return {};
        }
        QByteArray bytes;
        char buffer[1 << 16];
        for (;;) {
            const la_ssize_t n = archive_read_data(m_archive, buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0) {
                *error = archiveError(m_archive, QStringLiteral("The entry cannot be read"));
                reset();
                return {};
            }
            if (bytes.size() + n > maxBytes) {
                // Inflates beyond what its header promised: stop here.
                *error = QStringLiteral("The entry is larger than %1").arg(sizeLimit(maxBytes));
                reset();
                return {};
            }
            bytes.append(buffer, n);
        }
        return bytes;
    }

    // A byte range of an entry (a message of an mbox inside the archive);
    // ranges of one entry are asked for front to back.
    QByteArray readRange(int wanted, qint64 offset, qint64 length, QString *error)
    {
        std::lock_guard lock(m_mutex);
        // Unlike read(), this can go on in the entry the cursor stands on, as long as offset is
        // not behind m_position. The messages of one mbox entry are so unpacked in a single pass
        // instead of once from the start for each.
        if (m_index > wanted || (m_index == wanted && m_position > offset))
            reopen();
        if (m_index < wanted && !seekEntry(wanted, error))
            return {};
        // One reading step that keeps m_position in line with the archive. An end of data is an
        // error here, because the listing found the range inside the entry. After a failure the
        // reader is dropped, and the next request opens a new one.
        const auto readInto = [&](char *to, qint64 size) {
            const la_ssize_t n = archive_read_data(m_archive, to, size_t(size));
            if (n <= 0) {
                *error = n < 0 ? archiveError(m_archive, QStringLiteral("The entry cannot be read"))
                               : QStringLiteral("The entry ends early");
                reset();
                return false;
            }
            m_position += n;
            return true;
        };
        char skipped[1 << 16];
        // Packed data cannot be jumped into, so the gap is unpacked and thrown away. From position
        // 100 to offset 250, 150 bytes go into skipped.
        while (m_position < offset) {
            if (!readInto(skipped, std::min<qint64>(sizeof skipped, offset - m_position)))
                return {};
        }
        // readSource compares length with the size limit before it asks, which bounds this buffer.
        // It can start unset, as it is returned only once it is completely filled.
        QByteArray bytes(length, Qt::Uninitialized);
        // archive_read_data may deliver less than asked for, so done is worked out anew after each
        // step: offset 250 and position 280 give 30, where the next piece goes.
        for (qint64 done = 0; done < length; done = m_position - offset) {
            if (!readInto(bytes.data() + done, length - done))
                return {};
        }
        return bytes;
    }

private:
    // The header of entry wanted, its data next to read; none (and the error)
    // when the archive or the entry cannot be read.
    archive_entry *seekEntry(int wanted, QString *error)
    {
        // Covers the first request and the one after a failure, which has dropped the reader. If
        // the archive does not open, m_openError says why.
        if (!m_archive)
            reopen();
        if (!m_archive) {
            *error = m_openError;
            return nullptr;
        }
        archive_entry *entry = nullptr;
        // Needs m_index below wanted, which both callers see to; otherwise no header would be read
        // and the result would be null without an error. From -1 to entry 2 this reads three
        // headers and skips the data of entries 0 and 1.
        while (m_index < wanted) {
            const int r = archive_read_next_header(m_archive, &entry);
            // libarchive's codes fall with gravity: ARCHIVE_WARN still comes with a usable entry,
            // lower ones do not. listZip draws the same line, so both count entries alike.
            if (r == ARCHIVE_EOF || r < ARCHIVE_WARN) {
                *error = archiveError(m_archive, QStringLiteral("The entry is missing from the archive"));
                reset();
                return nullptr;
            }
            ++m_index;
            m_position = 0;
            if (m_index < wanted)
                archive_read_data_skip(m_archive);
        }
        return entry;
    }
    void reopen()
    {
        reset();
        m_archive = openZip(m_path, &m_openError);
        m_index = -1;
    }
    void reset()
    {
        if (m_archive)
            archive_read_free(m_archive);
        // With the index back at -1 any entry lies ahead again, so the next request goes through
        // seekEntry, which reopens the archive.
        m_archive = nullptr;
        m_index = -1;
    }

    // Held for a whole request, because m_archive, m_index and m_position only make sense
    // together.
    std::mutex m_mutex;
    QString m_path;
    archive *m_archive = nullptr;
    // The entry whose header was read last, counted as listZip counts; -1 before the first one.
    int m_index = -1;
    // Moved on by readRange, not by read(). An entry is therefore read either whole or in ranges,
    // as listZip arranges it: .eml entries whole, .mbox entries by message.
    qint64 m_position = 0; // in the current entry's data
    QString m_openError;
};

namespace {

// The bytes of one message of an mbox file, separator line included.
QByteArray readSpan(const ImportSource &source, ZipCursor *zip, QString *error)
{
    if (zip)
        return zip->readRange(source.entryIndex, source.offset, source.length, error);
    QFile file(source.path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(source.offset)) {
        *error = file.errorString();
        return {};
    }
    QByteArray span = file.read(source.length);
    // Offset and length date from the listing. A shorter read without a file error means the file
    // has shrunk since, and the caller must go by the error, as the partial bytes are returned all
    // the same.
    if (span.size() != source.length)
        *error = file.error() != QFileDevice::NoError ? file.errorString()
                                                      : QStringLiteral("The mbox file changed while it was imported");
    return span;
}

// The .eml entries and the messages of the .mbox entries of a ZIP archive; a
// failure is reported as one more item.
void listZip(const QString &path, QList<ImportSource> &out, const ListingHooks &hooks)
{
    QString openError;
    archive *a = openZip(path, &openError);
    const auto failed = [&](const QString &reason) { out.append(unreadable(path, reason)); };
    if (!a) {
        failed(openError);
        return;
    }
    archive_entry *entry = nullptr;
    // Counts every entry, listed or not, because ZipCursor finds an entry again by counting
    // headers. If entry 0 is a folder and entry 1 a mail, the mail's index is 1.
    for (int index = 0;; ++index) {
        const int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF)
            break;
        // Nothing behind a damaged header can be reached, so listing ends. The entries found up to
        // there stay and are imported.
        if (r < ARCHIVE_WARN) {
            failed(archiveError(a, QStringLiteral("the archive is damaged")));
            break;
        }
        const QString name = entryName(entry);
        const bool regular = archive_entry_filetype(entry) == AE_IFREG;
        if (regular && name.endsWith(QLatin1String(".eml"), Qt::CaseInsensitive)) {
            ImportSource source;
            source.path = path;
            source.entryName = name;
            source.entryIndex = index;
            out.append(source);
        } else if (regular && isMboxPath(name)) {
            if (hooks.scanning)
                hooks.scanning(path + QLatin1Char('/') + name);
            int number = 0;
            QString readError;
            bool stopped = false;
            const QString error = mbox::scan(
                [&](char *buffer, qint64 size) -> qint64 {
                    if (hooks.cancelled && hooks.cancelled()) {
                        stopped = true;
                        return -1;
                    }
                    const la_ssize_t n = archive_read_data(a, buffer, size_t(size));
                    // Noted at once, while the archive still has the reason at hand; it is
                    // preferred below to the error scan itself returns.
                    if (n < 0)
                        readError = archiveError(a, QStringLiteral("the entry cannot be read"));
                    return n;
                },
                [&](const mbox::MessageSpan &span) {
                    ImportSource message;
                    message.path = path;
                    message.entryName = name;
                    message.entryIndex = index;
                    message.mboxNumber = ++number;
                    message.offset = span.offset;
                    message.length = span.length;
                    out.append(message);
                });
            if (stopped) {
                // The reader is a plain pointer, so it has to be freed by hand before the
                // exception leaves the function.
                archive_read_free(a);
                throw ImportCancelledException();
            }
            if (!error.isNull())
                failed(name + QStringLiteral(": ") + (readError.isNull() ? error : readError));
        }
        // Moves past whatever data is left, both of entries passed over and of an mbox entry whose
        // scan stopped halfway, so listing goes on with the next entry.
        archive_read_data_skip(a);
    }
    archive_read_free(a);
}

bool isFieldName(const QString &name)
{
    // Printable ASCII without blank or colon, as the mail format allows in a field name. prepare()
    // refuses a file in which no header name passes this.
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (c.unicode() < 33 || c.unicode() > 126 || c == u':')
            return false;
    }
    return true;
}

QString isoDate(const QDateTime &utc)
{
    const int year = utc.date().year();
    const QString rest = utc.toString(QStringLiteral("-MM-ddTHH:mm:ss.zzzZ"));
    // Years from 0 to 9999 get four digits, others a sign and six: 476 gives "0476", 12024 gives
    // "+012024". The text is part of the key in buildStableUid, so another form would give mails
    // other numbers.
    if (year >= 0 && year <= 9999)
        return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) + rest;
    return (year < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QStringLiteral("%1").arg(qAbs(year), 6, 10, QLatin1Char('0'))
        + rest;
}


} // namespace

QString ImportSource::displayName() const
{
    // The bare file name, without folders: message 3 of "old/inbox.mbox" in an archive shows as
    // "inbox.mbox #3". An unreadable archive or mbox file shows its own name, as entryName is then
    // the reason.
    if (isMboxMessage())
        return QStringLiteral("%1 #%2").arg(QFileInfo(isInZip() ? entryName : path).fileName()).arg(mboxNumber);
    return QFileInfo(isZipEntry() && entryIndex != kUnreadable ? entryName : path).fileName();
}

QString ImportSource::shownPath() const
{
    // The full place, for the log: message 3 of "old/inbox.mbox" in "mails.zip" ends in
    // "mails.zip/old/inbox.mbox #3", behind the archive's folder.
    QString shown = QDir::toNativeSeparators(path);
    if (isInZip() && entryIndex != kUnreadable)
        shown += QLatin1Char('/') + entryName;
    if (isMboxMessage())
        shown += QStringLiteral(" #%1").arg(mboxNumber);
    return shown;
}

void ImportController::pause()
{
    // A cancelled import takes no pause any more, so its next checkpoint() throws instead of
    // waiting.
    if (m_cancelled || m_paused)
        return;
    m_paused = true;
}

void ImportController::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    Q_EMIT resumed();
}

void ImportController::cancel()
{
    // Set before resume() sends its signal, so that a checkpoint() woken by it finds the flag and
    // throws rather than letting the import go on.
    m_cancelled = true;
    if (m_paused)
        resume();
}

QCoro::Task<void> ImportController::checkpoint()
{
    // Suspends the coroutine, not the thread, so the buttons that resume or cancel keep working.
    // The cancel flag is read again afterwards, since cancel() ends a pause too.
    if (!m_cancelled && m_paused)
        co_await signalOnce(this, &ImportController::resumed);
    if (m_cancelled)
        throw ImportCancelledException();
}

struct EmlImportService::PendingAttachment {
    QString partNumber;
    QString name;
    QString mimeType;
    bool isInline = false;
    std::optional<QString> contentId;
    // The decoded content, held in memory until saveAttachments hands it to the storage.
    QByteArray bytes;
};

// What the import knows of one file before it touches the database.
struct EmlImportService::Prepared {
    ImportSource source;
    // Null means nothing has failed. Once it is set, the fields after it may be unfilled, and
    // store() must look at it first.
    QString error;
    QByteArray bytes;
    eml_detail::RawEml parsed;
    qint64 uid = 0;
    EmailIdentity identity;
    // A duplicate found by its Message-ID is not mapped, so values and attachments are empty then.
    bool duplicate = false; // already in the import folder when looked up
    bool collides = false;  // the number is held by a different message
    EmailValues values;
    QList<PendingAttachment> attachments;
};

EmlImportService::EmlImportService(std::shared_ptr<AppDatabase> database,
                                   std::shared_ptr<AttachmentStorageService> attachments, EmlImportOptions options,
                                   QObject *parent)
    : QObject(parent), m_database(std::move(database)), m_attachments(std::move(attachments)), m_options(options)
{
}

EmlImportService::~EmlImportService() = default;

QList<ImportSource> eml_detail::expandPaths(const QStringList &paths, const ListingHooks &hooks)
{
    QList<ImportSource> out;
    for (const QString &given : paths) {
        const QString path = given.trimmed();
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        if (info.isDir()) {
            // To the iterator an unreadable folder would look like an empty one, and the import
            // would end with nothing found and no error.
            if (!QDir(path).isReadable())
                throw Error(QStringLiteral("Cannot list the folder %1").arg(QDir::toNativeSeparators(path)));
            QDirIterator it(path, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                const QFileInfo entry = it.fileInfo();
                // The iterator delivers folders as well, whose contents follow by themselves.
                // Links are passed over, so a mail is not listed a second time through a link to
                // it.
                if (!entry.isFile() || entry.isSymLink())
                    continue;
                if (hooks.cancelled && hooks.cancelled())
                    throw ImportCancelledException();
                // Within a folder the name decides: only .eml, .mbox and names without an ending
                // are considered. ZIP archives and a mailbox called "Sent.old" are left out,
                // though both are read when chosen by themselves.
                if (file.endsWith(QLatin1String(".eml"), Qt::CaseInsensitive))
                    out.append(plainFile(file));
                else if (isMboxPath(file) || (entry.suffix().isEmpty() && startsWithSeparator(file)))
                    listMbox(file, out, hooks);
            }
        } else if (info.isFile()) {
            // A file chosen by itself is looked into whatever its ending, except .eml, which stays
            // one mail even if it begins with a "From " line. What is neither archive nor mbox
            // goes in as a plain file, and prepare() decides whether it is a mail.
            if (isZipPath(path))
                listZip(path, out, hooks);
            else if (isMboxPath(path)
                     || (!path.endsWith(QLatin1String(".eml"), Qt::CaseInsensitive) && startsWithSeparator(path)))
                listMbox(path, out, hooks);
            else
                out.append(plainFile(path));
        }
    }
    return out;
}

QCoro::Task<Folder> EmlImportService::ensureImportFolder(qint64 accountId)
{
    const auto self = shared_from_this();
    const auto database = m_database;
    FolderValues values;
    values.accountId = accountId;
    values.path = QString::fromLatin1(kImportFolderPath);
    values.displayName = QString::fromLatin1(kImportFolderName);
    values.shouldSync = false;
    co_await database->upsertFolder(values);
    // The row is looked up again after the upsert, because the run needs what the database holds:
    // its id, message count and highest number.
    for (const Folder &f : co_await database->getFoldersForAccount(accountId)) {
        if (f.path == QLatin1String(kImportFolderPath))
            co_return f;
    }
    throw DatabaseError(QStringLiteral("The import folder could not be created"));
}

qint64 eml_detail::buildStableUid(const mime::MimeMessage &message, const QByteArray &bytes)
{
    const QString messageId = message.header(QStringLiteral("Message-ID")).value_or(QString()).trimmed();
    const std::optional<QDateTime> date = message.date();
    const QList<mime::MailAddress> from = message.from();
    // Word by word, as when the first files were numbered: a number never changes.
    const QString key = messageId + QLatin1Char('|') + message.subjectWordByWord() + QLatin1Char('|')
        + (date ? isoDate(date->toUTC()) : QString()) + QLatin1Char('|')
        + (from.isEmpty() ? QString() : from.first().address);
    // FNV-1a over the key's UTF-16 units, cut to 31 bits at each step. The constants, the mask and
    // the order of the parts in the key have to stay as they are: a mail imported again is first
    // looked for under the number worked out here, and a changed one would miss it.
    quint32 h = 0x811C9DC5u;
    for (QChar c : key)
        h = ((h ^ c.unicode()) * 16777619u) & 0x7FFFFFFFu;
    // Without a Message-ID, mails with the same subject, date and sender would share a number, so
    // the whole content is mixed in. With one, the number depends on header fields alone.
    if (messageId.isEmpty()) {
        for (char b : bytes)
            h = ((h ^ quint8(b)) * 16777619u) & 0x7FFFFFFFu;
    }
    // Zero is not given out; nextFree() also starts again at 1.
    return h == 0 ? 1 : qint64(h);
}

QDateTime eml_detail::parseDateFromReceived(const mime::MimeMessage &message, const eml_detail::RawEml &parsed)
{
    const QString text = eml_detail::firstNonEmpty({eml_detail::sanitizeHeaderText(message.header(QStringLiteral("Received"))),
                                         eml_detail::sanitizeHeaderText(parsed.header(QStringLiteral("received")))});
    // The date of a Received line stands behind its last semicolon. A semicolon at the very end
    // has nothing behind it and is passed over.
    const qsizetype semicolon = text.lastIndexOf(QLatin1Char(';'));
    if (!text.isEmpty() && semicolon >= 0 && semicolon < text.size() - 1) {
        if (auto date = mime::parseDate(text.mid(semicolon + 1).trimmed().toUtf8()))
            return *date;
    }
    // An mbox's "From " line still tells when the message arrived.
    return parsed.envelopeDate.value_or(QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
}

QDateTime eml_detail::resolveDate(const mime::MimeMessage &message, const eml_detail::RawEml &parsed)
{
    // From the best source to the weakest: the parsed header, the raw header as the tolerant
    // reader kept it, the Received line, the "From " line of an mbox. Some date comes back in any
    // case; the start of 1970 means none was found.
    if (auto date = message.date())
        return *date;
    if (auto text = eml_detail::decodeHeader(parsed.header(QStringLiteral("date")))) {
        if (auto date = mime::parseDate(text->toUtf8()))
            return *date;
    }
    return eml_detail::parseDateFromReceived(message, parsed);
}

bool eml_detail::hasAttachments(const mime::MimeMessage &message)
{
    const QList<mime::MimePart> parts = message.parts();
    return mime::hasKeptFiles(parts, mime::bodyLayout(parts));
}

EmailIdentity eml_detail::identityOf(const mime::MimeMessage &message, const eml_detail::RawEml &parsed)
{
    // Goes through the mapping of the row itself, so identity and row follow the same rules. The
    // zeros fill fields not used here, and without bodies the header block is enough. The four
    // fields dereferenced below are set whatever the message holds.
    const EmailValues v = eml_detail::mimeToEmailValues(0, 0, message, parsed, 0, 0, false);
    return {v.messageId->value_or(QString()), *v.subject, *v.date, *v.sender};
}

EmailValues eml_detail::mimeToEmailValues(qint64 accountId, qint64 folderId, const mime::MimeMessage &message,
                                                 const eml_detail::RawEml &parsed, qint64 fileSize, qint64 uid,
                                                 bool withBodies)
{
    const auto toParsed = [](const QList<mime::MailAddress> &list) {
        QList<eml_detail::ParsedAddress> out;
        // An empty name becomes no name, the form ParsedAddress uses, so both readers' lists can
        // be joined.
        for (const mime::MailAddress &a : list)
            out.append({a.name.isEmpty() ? std::nullopt : std::optional<QString>(a.name), a.address});
        return out;
    };
    EmailValues v;
    v.accountId = accountId;
    v.folderId = folderId;
    v.uid = uid;
    v.messageId = std::optional<QString>(eml_detail::firstNonEmpty({eml_detail::sanitizeHeaderText(message.header(QStringLiteral("Message-ID"))),
                                                         eml_detail::sanitizeHeaderText(parsed.header(QStringLiteral("message-id")))}));
    // The tolerant reading of the raw header comes first; the mime parser's subject serves when
    // that gives nothing.
    v.subject = eml_detail::firstNonEmpty({eml_detail::decodeHeader(parsed.header(QStringLiteral("subject"))), message.subject(),
                                message.header(QStringLiteral("Subject"))});

    const QList<eml_detail::ParsedAddress> tolerantFrom = eml_detail::parseAddressHeader(parsed.header(QStringLiteral("from")));
    const QList<mime::MailAddress> mimeFrom = message.from();
    std::optional<QString> looseFrom;
    // The last resort for a From line in which neither reader finds an address: the first piece of
    // the raw header that has the shape of one.
    if (const auto rawFrom = message.header(QStringLiteral("From"))) {
        static const QRegularExpression address(QStringLiteral("[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,}"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = address.match(*rawFrom);
        if (m.hasMatch())
            looseFrom = m.captured(0);
    }
    v.sender = eml_detail::firstNonEmpty({tolerantFrom.isEmpty() ? std::nullopt : std::optional<QString>(tolerantFrom.first().address),
                               mimeFrom.isEmpty() ? std::nullopt : std::optional<QString>(mimeFrom.first().address),
                               looseFrom});
    v.senderName = eml_detail::firstNonEmpty({tolerantFrom.isEmpty() ? std::nullopt : tolerantFrom.first().name,
                                   mimeFrom.isEmpty() ? std::nullopt : std::optional<QString>(mimeFrom.first().name)});
    v.recipients = eml_detail::joinAddresses(eml_detail::parseAddressHeader(parsed.header(QStringLiteral("to"))) + toParsed(message.to()));
    v.cc = eml_detail::joinAddresses(eml_detail::parseAddressHeader(parsed.header(QStringLiteral("cc"))) + toParsed(message.cc()));
    v.date = eml_detail::resolveDate(message, parsed);
    // Left out for identityOf, which runs on the header block and would find no body to decode.
    // The body fields and hasAttachments then stay unset.
    if (withBodies) {
        const auto [html, text] = eml_detail::decodeBodies(message, parsed);
        v.bodyText = text;
        v.bodyHtml = html;
        v.hasAttachments = eml_detail::hasAttachments(message);
    }
    v.size = fileSize;
    v.flags = QStringLiteral("imported");
    return v;
}

std::shared_ptr<EmlImportService::Prepared> EmlImportService::prepare(ImportSource source, QByteArray bytes,
                                                                      QString readError,
                                                                      std::optional<QDateTime> envelopeDate)
{
    auto p = std::make_shared<Prepared>();
    p->source = std::move(source);
    // Tested with isNull, as in readSource and readSpan: a null string means success, so an error
    // has to be a string that is not null.
    if (!readError.isNull()) {
        p->error = readError;
        return p;
    }
    if (bytes.isEmpty()) {
        p->error = QStringLiteral("The file is empty");
        return p;
    }
    p->parsed = eml_detail::parseRawEml(bytes);
    // Set before identityOf runs, because resolveDate falls back on it and the date is part of the
    // identity.
    p->parsed.envelopeDate = std::move(envelopeDate);
    const auto &headers = p->parsed.headers;
    // One well-formed field name is enough; a file without any is refused as not being a mail.
    if (std::none_of(headers.keyBegin(), headers.keyEnd(), isFieldName)) {
        p->error = QStringLiteral("No mail header found");
        return p;
    }
    // The stable number needs only header fields: the header block suffices.
    const mime::MimeMessage head = mime::MimeMessage::parse(bytes.left(p->parsed.bodyOffset));
    // The whole bytes go along with the header block, since buildStableUid mixes them in when
    // there is no Message-ID.
    p->uid = eml_detail::buildStableUid(head, bytes);
    p->identity = eml_detail::identityOf(head, p->parsed);
    // Moved last, as parsing and numbering above still read them.
    p->bytes = std::move(bytes);
    return p;
}

std::shared_ptr<EmlImportService::Prepared> EmlImportService::readSource(ImportSource source,
                                                                         std::shared_ptr<ZipCursor> zip, qint64 maxBytes)
{
    QString error;
    QByteArray bytes;
    std::optional<QDateTime> envelopeDate;
    // Nothing is thrown from here on a failed read: the reason goes into the Prepared and is
    // counted when the file's turn comes. For such a source the parentheses are taken off again,
    // "(not a ZIP archive)" becoming "not a ZIP archive".
    if (source.entryIndex == kUnreadable) {
        error = (isZipPath(source.path) ? QStringLiteral("Cannot read the archive %1: %2")
                                        : QStringLiteral("Cannot read the mbox file %1: %2"))
                    .arg(QDir::toNativeSeparators(source.path), source.entryName.mid(1).chopped(1));
    } else if (source.isMboxMessage()) {
        // The length is known from the listing, so a message that is too big is refused before any
        // of it is read.
        if (source.length > maxBytes) {
            error = QStringLiteral("The message is larger than %1").arg(sizeLimit(maxBytes));
        } else if (const QByteArray span = readSpan(source, zip.get(), &error); error.isNull()) {
            // The span still begins with its separator line. The date found there is handed on
            // through envelopeDate, for mails whose own headers give none.
            bytes = mbox::messageBytes(span, &envelopeDate);
            if (bytes.isEmpty())
                error = QStringLiteral("The message is empty");
        }
    } else if (zip) {
        bytes = zip->read(source.entryIndex, maxBytes, &error);
    } else {
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly))
            error = file.errorString();
        else if (file.size() > maxBytes)
            error = QStringLiteral("The file is larger than %1").arg(sizeLimit(maxBytes));
        else
            bytes = file.readAll();
    }
    return prepare(std::move(source), std::move(bytes), error, std::move(envelopeDate));
}

void EmlImportService::map(Prepared &p, qint64 accountId, qint64 folderId)
{
    // Runs on a mapper thread while prepareAhead waits, so p has one user at a time. An exception
    // ends up in p.error and costs this one file, not the run.
    try {
        // Only here is the whole message parsed; for the number and the identity the header block
        // was enough.
        const mime::MimeMessage message = mime::MimeMessage::parse(p.bytes);
        p.values = eml_detail::mimeToEmailValues(accountId, folderId, message, p.parsed, p.bytes.size(), p.uid);
        // The row holds exactly what a later import compares with.
        p.values.messageId = std::optional<QString>(p.identity.messageId);
        p.values.subject = p.identity.subject;
        p.values.date = p.identity.date;
        p.values.sender = p.identity.sender;
        const QList<mime::MimePart> parts = message.parts();
        for (const int i : mime::bodyLayout(parts).files) {
            const mime::MimePart &part = parts[i];
            PendingAttachment a;
            a.partNumber = mime::filePartNumber(part);
            // A nameless part is called after its number, so part 2 becomes "attachment_2". The
            // row and the file in the storage both get this name.
            a.name = part.filename.isEmpty() ? QStringLiteral("attachment_") + a.partNumber : part.filename;
            a.mimeType = part.hasContentType ? part.mimeType : QStringLiteral("application/octet-stream");
            a.isInline = mime::isInlineFile(parts, part);
            a.contentId = part.rawContentId;
            a.bytes = mime::fileBytes(part);
            if (mime::keptAsFile(part))
                p.attachments.append(std::move(a));
        }
    } catch (const std::exception &e) {
        p.error = QString::fromUtf8(e.what());
    }
    p.bytes.clear(); // the row and the attachments hold what is needed now
}

QCoro::Task<std::shared_ptr<EmlImportService::Prepared>> EmlImportService::prepareAhead(ImportSource source,
                                                                                      std::shared_ptr<ZipCursor> zip,
                                                                                      QThreadPool *readers,
                                                                                      QThreadPool *mappers,
                                                                                      qint64 accountId, qint64 folderId)
{
    const auto database = m_database;
    const qint64 maxBytes = m_options.maxMessageBytes;
    // QCoro tasks start running when they are called, so the reads queue up on the single reader
    // thread in the order fill() asks for them, which is the order ZipCursor needs.
    auto reading = QtConcurrent::run(readers, [source, zip, maxBytes] { return readSource(source, zip, maxBytes); });
    std::shared_ptr<Prepared> p = co_await reading;
    if (!p->error.isNull())
        co_return p;
    try {
        const std::optional<EmailIdentity> stored =
            co_await database->getEmailIdentityByUniqueKey(accountId, folderId, p->uid);
        // The number alone proves nothing: with the same identity it is the same mail, with
        // another identity two mails share a number and store() has to find a free one.
        p->duplicate = stored && *stored == p->identity;
        p->collides = stored && !p->duplicate;
    } catch (const std::exception &e) {
        p->error = QString::fromUtf8(e.what());
        co_return p;
    }
    if (p->duplicate)
        co_return p;
    // The same mail under another number: exported and imported again, or
    // archived from a server into another folder of the account before.
    const bool withId = !p->identity.messageId.isEmpty();
    // With a Message-ID the identity is enough, so the lookup comes before mapping and a duplicate
    // is spared that work. Without one the body text is compared as well, so the lookup has to
    // wait until map() has produced it.
    if (withId) {
        try {
            p->duplicate = co_await database->holdsEmailWithIdentity(accountId, p->identity);
        } catch (const std::exception &e) {
            p->error = QString::fromUtf8(e.what());
        }
        if (p->duplicate || !p->error.isNull())
            co_return p;
    }
    auto mapping = QtConcurrent::run(mappers, [p, accountId, folderId] { map(*p, accountId, folderId); });
    co_await mapping;
    if (!withId && p->error.isNull()) {
        try {
            p->duplicate = co_await database->holdsEmailWithIdentity(accountId, p->identity, p->values.bodyText.value_or(QString()));
        } catch (const std::exception &e) {
            p->error = QString::fromUtf8(e.what());
        }
    }
    co_return p;
}

namespace {

// The numbers this run stored: a copy further down the list is a duplicate
// even though it was looked up before the first one was stored. Only the
// last few matter: a file is looked up when it is read ahead, and what was
// stored before that the lookup itself finds. Keeping them all would grow by
// a few hundred bytes a message over a huge mbox.
class RunNumbers {
public:
    bool storedSame(qint64 uid, const EmailIdentity &identity) const
    {
        // The identity has to match too, since a number can be shared by different mails.
        const auto it = m_stored.constFind(uid);
        return it != m_stored.cend() && *it == identity;
    }
    bool taken(qint64 uid) const { return m_stored.contains(uid); }

    void remember(qint64 uid, const EmailIdentity &identity)
    {
        m_stored.insert(uid, identity);
        m_order.push_back(uid);
        if (m_order.size() > kKept) {
            // The 65th number pushes out the first. By then its row has long been found by the
            // lookup in the database.
            m_stored.remove(m_order.front());
            m_order.pop_front();
        }
    }
    void forget(qint64 uid) { m_stored.remove(uid); }

    // Numbers are 31 bits, so two different messages can share one: the
    // later takes the next number that is free, unless an identical message
    // holds one of them (it was imported before under that number): none then.
    QCoro::Task<std::optional<qint64>> nextFree(AppDatabase &database, qint64 accountId, qint64 folderId, qint64 uid,
                                                EmailIdentity identity) const
    {
        for (int tries = 0; tries < 1000; ++tries) {
            // Goes up by one and from the highest 31-bit number back to 1. If 41 is taken and 42
            // belongs to a different mail, the result is 43, provided that is free.
            uid = uid >= 0x7FFFFFFF ? 1 : uid + 1;
            // The run's own numbers are asked first, which spares a query for those it still
            // remembers.
            if (const auto taken = m_stored.constFind(uid); taken != m_stored.cend()) {
                if (*taken == identity)
                    co_return std::nullopt;
                continue;
            }
            const std::optional<EmailIdentity> stored = co_await database.getEmailIdentityByUniqueKey(accountId, folderId, uid);
            if (!stored)
                co_return uid;
            if (*stored == identity)
                co_return std::nullopt;
        }
        // Reaches importFiles through store(), which makes it a failure of this one file.
        throw Error(QStringLiteral("No free number for the message"));
    }

private:
    // Has to exceed kFilesAhead: between a file's lookup and its turn only the few files ahead of
    // it can be stored, and those must still be remembered.
    static constexpr size_t kKept = 64;
    QHash<qint64, EmailIdentity> m_stored;
    std::deque<qint64> m_order;
};

} // namespace

// Files are read, numbered, looked up and mapped ahead of the one being
// stored: reading one after another on a thread of its own (ZIP entries come
// in archive order), mapping on a pool of its own so that attachment files,
// written on the global pool, never queue behind it.
class EmlImportService::ReadAhead {
public:
    ReadAhead(EmlImportService &service, const QList<ImportSource> &files, qint64 accountId, qint64 folderId)
        : m_service(service), m_files(files), m_accountId(accountId), m_folderId(folderId)
    {
        m_readers.setMaxThreadCount(1);
        m_mappers.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    }

    QCoro::Task<std::shared_ptr<Prepared>> next()
    {
        // Fills before waiting, so that there is a front on the first call, and again after taking
        // one, so that work goes on while the caller stores. It may be called once for each file;
        // beyond that the queue would be empty.
        fill();
        std::shared_ptr<Prepared> prepared = co_await m_ahead.front();
        m_ahead.pop_front();
        fill();
        co_return prepared;
    }

    // Nothing may still be running for the run when it ends.
    QCoro::Task<void> drain()
    {
        // The tasks reach the two pools through plain pointers, so this object must not be
        // destroyed before they are done. Their results are dropped.
        while (!m_ahead.empty()) {
            co_await m_ahead.front();
            m_ahead.pop_front();
        }
    }

private:
    void fill()
    {
        while (m_ahead.size() < kFilesAhead && m_next < m_files.size()) {
            const ImportSource &source = m_files[m_next++];
            std::shared_ptr<ZipCursor> zip;
            if (source.isInZip() && source.entryIndex != kUnreadable) {
                // One cursor for each archive, kept for the whole run: the next entry is found by
                // going on from the last. A cursor for each file would walk through the archive
                // from its start every time.
                auto &cursor = m_zips[source.path];
                if (!cursor)
                    cursor = std::make_shared<ZipCursor>(source.path);
                zip = cursor;
            }
            m_ahead.push_back(m_service.prepareAhead(source, std::move(zip), &m_readers, &m_mappers, m_accountId, m_folderId));
        }
    }

    EmlImportService &m_service;
    // A reference, so the list has to outlive this object; importFiles declares it first for that.
    const QList<ImportSource> &m_files;
    const qint64 m_accountId;
    const qint64 m_folderId;
    QThreadPool m_readers;
    QThreadPool m_mappers;
    QHash<QString, std::shared_ptr<ZipCursor>> m_zips;
    std::deque<QCoro::Task<std::shared_ptr<Prepared>>> m_ahead;
    qsizetype m_next = 0;
};

// One import run: where it stores, what it counted, what is still being written.
struct EmlImportService::Run {
    Account account;
    Folder folder;
    EmlImportResult result;
    // Begins with the folder's own value, so recordRun cannot lower it.
    qint64 highestUid = 0;
    RunNumbers numbers;
    struct Saving {
        QCoro::Task<bool> task; // never throws: failures are logged per attachment
        qint64 emailId = 0;
        qint64 uid = 0;
        QString shownPath;
    };
    std::deque<Saving> saving;
};

QCoro::Task<QList<ImportSource>> EmlImportService::listSources(QStringList paths,
                                                              std::shared_ptr<ImportController> controller,
                                                              std::function<void(const EmlImportProgress &)> onProgress)
{
    struct Expanded {
        QList<ImportSource> files;
        QString error;
        bool cancelled = false;
    };
    // Listing reads every mbox file once, which takes a while for a huge one:
    // it says which file it reads and stops when the import is cancelled.
    // The context object ends with this step, and with it any report still queued.
    QObject listingContext;
    ListingHooks hooks;
    if (controller)
        hooks.cancelled = [controller] { return controller->isCancelled(); };
    if (onProgress) {
        // Called on the listing thread; the queued call takes the name to the thread of
        // listingContext, where onProgress runs. The two zeros say that no total is known yet.
        hooks.scanning = [context = &listingContext, onProgress](const QString &file) {
            QMetaObject::invokeMethod(
                context, [onProgress, name = QFileInfo(file).fileName()] { onProgress({0, 0, name}); },
                Qt::QueuedConnection);
        };
    }
    // Failures travel back as fields of Expanded. An exception of a type foreign to Qt would
    // arrive as QUnhandledException, and a cancelled listing could not be told from a failed one.
    auto expanding = QtConcurrent::run([paths, hooks] {
        Expanded e;
        try {
            e.files = eml_detail::expandPaths(paths, hooks);
        } catch (const ImportCancelledException &) {
            e.cancelled = true;
        } catch (const std::exception &ex) {
            e.error = QString::fromUtf8(ex.what());
        }
        return e;
    });
    Expanded expanded = co_await expanding;
    // A listing that ended before it was awaited still has its reports queued:
    // they come before the first count.
    co_await yieldToEventLoop();
    // Thrown only here, after the queued reports have run, and on the side of the caller.
    if (expanded.cancelled)
        throw ImportCancelledException();
    if (!expanded.error.isNull())
        throw Error(expanded.error);
    co_return std::move(expanded.files);
}

QCoro::Task<void> EmlImportService::store(Run &run, std::shared_ptr<Prepared> prepared)
{
    // Caught in importFiles, which counts the file as failed and logs its path with this reason.
    if (!prepared->error.isNull())
        throw Error(prepared->error);
    // The first test is the answer of the database when the file was read ahead; the second
    // catches a copy stored by this run since then.
    if (prepared->duplicate || run.numbers.storedSame(prepared->uid, prepared->identity)) {
        ++run.result.skipped;
        co_return;
    }
    // The number may have been held at the lookup or taken by this run afterwards. If nextFree
    // finds an identical mail on its way, it gives no number and the file is skipped like any
    // duplicate.
    if (prepared->collides || run.numbers.taken(prepared->uid)) {
        const std::optional<qint64> free = co_await run.numbers.nextFree(*m_database, run.account.id, run.folder.id,
                                                                          prepared->uid, prepared->identity);
        if (!free) {
            ++run.result.skipped;
            co_return;
        }
        // Both have to change: values goes into the row, while prepared->uid is what the run
        // remembers and records as its highest.
        prepared->uid = *free;
        prepared->values.uid = *free;
    }
    const qint64 id = co_await m_database->insertEmailReturningId(prepared->values);
    if (id < 1) {
        ++run.result.failed;
        co_return;
    }
    // Only after the row is in, so a failed insert neither blocks the number nor makes a later
    // copy look like a duplicate.
    run.numbers.remember(prepared->uid, prepared->identity);
    ++run.result.imported;
    run.highestUid = std::max(run.highestUid, prepared->uid);
    if (!prepared->attachments.isEmpty()) {
        // Files are written while the next messages are stored.
        run.saving.push_back({saveAttachments(std::move(prepared->attachments), run.account.id, id), id, prepared->uid,
                              prepared->source.shownPath()});
        // Holds the run back to the pace of the disk: a third open save makes it wait for the
        // oldest, so decoded attachments do not pile up in memory.
        while (run.saving.size() > kSavesInFlight)
            co_await finishOldestSave(run);
    }
}

// A message whose attachment files are not all written is taken out again:
// counted as failed, and whole when its file is imported again.
QCoro::Task<void> EmlImportService::finishOldestSave(Run &run)
{
    // Taken off the queue before waiting, so the queue holds only saves that nobody has taken over
    // yet.
    Run::Saving done = std::move(run.saving.front());
    run.saving.pop_front();
    if (co_await done.task)
        co_return;
    // store() counted the message as imported when its row went in, so the count moves over to
    // failed.
    --run.result.imported;
    ++run.result.failed;
    // Otherwise storedSame would take an identical mail further down the list for a copy of the
    // one removed here.
    run.numbers.forget(done.uid);
    qCWarning(lcImport).noquote() << QStringLiteral("Failed to import EML file %1: its attachments could not all be stored")
                                           .arg(done.shownPath);
    try {
        co_await m_database->deleteEmail(done.emailId);
        const QString dir = m_attachments->getAttachmentDir(run.account.id, done.emailId);
        // Removing a folder with large files can take a while, so it runs on a pool thread and the
        // caller's thread stays free.
        auto removing = QtConcurrent::run([dir] { QDir(dir).removeRecursively(); });
        co_await removing;
    } catch (const std::exception &e) {
        // Only logged: the message is counted as failed already, and the run goes on with the next
        // one.
        qCWarning(lcImport).noquote() << QStringLiteral("Cannot take out the incomplete message of %1: %2")
                                               .arg(done.shownPath, QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> EmlImportService::finishSaves(Run &run)
{
    while (!run.saving.empty())
        co_await finishOldestSave(run);
}

// The folder's count and highest number, and the account's last run.
QCoro::Task<void> EmlImportService::recordRun(const Run &run)
{
    FolderValues values;
    values.accountId = run.account.id;
    values.path = QString::fromLatin1(kImportFolderPath);
    values.displayName = QString::fromLatin1(kImportFolderName);
    values.shouldSync = false;
    // The count read at the start plus what this run added: 120 and 5 give 125. finishSaves has to
    // come first, as it can still lower imported.
    values.messageCount = run.folder.messageCount + run.result.imported;
    co_await m_database->upsertFolder(values);
    // uidValidity and highestModSeq go back as they were read; only the highest number is new.
    co_await m_database->updateFolderSync(run.folder.id, run.folder.uidValidity, run.folder.highestModSeq,
                                          run.highestUid);
    co_await m_database->updateLastSync(run.account.id);
}

QCoro::Task<EmlImportResult> EmlImportService::importFiles(Account account,
                                                           std::shared_ptr<ImportController> controller,
                                                           QStringList paths,
                                                           std::function<void(const EmlImportProgress &)> onProgress)
{
    // The registry lets the service go when the storage path changes; the run
    // keeps it (and with it the archive it writes to) until it ends.
    const auto self = shared_from_this();
    ++m_runs;
    // Takes effect on each way out, exceptions included, so m_runs falls back whether the run
    // ends, fails or is cancelled.
    const auto ended = qScopeGuard([self] { --self->m_runs; });
    const auto database = m_database;
    const auto report = [&](int total, int processed, const QString &file) {
        if (onProgress)
            onProgress({total, processed, file});
    };

    const QList<ImportSource> files = co_await listSources(paths, controller, onProgress);
    const int total = int(files.size());
    Run run;
    run.account = account;
    run.folder = co_await ensureImportFolder(account.id);
    run.highestUid = run.folder.highestUid;
    run.result.folderName = QString::fromLatin1(kImportFolderName);
    report(total, 0, QString());

    // Has to be drained on each path that leaves the loop below, because its tasks use its pools.
    ReadAhead ahead(*this, files, account.id, run.folder.id);
    int processed = 0;
    bool closed = false;
    for (; processed < total; ++processed) {
        // A pause or cancel clicked meanwhile is seen before the next file.
        co_await yieldToEventLoop();
        bool cancelled = false;
        if (controller) {
            try {
                co_await controller->checkpoint();
            } catch (const ImportCancelledException &) {
                // co_await is not allowed inside a catch block, so the flag carries the
                // cancellation to the place where the open work can be awaited.
                cancelled = true;
            }
        }
        if (database->isClosed()) {
            closed = true;
            break;
        }
        if (cancelled) {
            // What is stored so far stays stored. The open saves are still finished, so each
            // message ends up with its attachments or is taken out again.
            co_await ahead.drain();
            co_await finishSaves(run);
            throw ImportCancelledException();
        }
        report(total, processed, files[processed].displayName());
        // Results come in list order, so this one belongs to files[processed], the file just
        // reported.
        const std::shared_ptr<Prepared> prepared = co_await ahead.next();
        try {
            co_await store(run, prepared);
        } catch (const DatabaseClosedError &) {
            // Caught ahead of the general handler: a closed database ends the run, whereas another
            // error costs one file.
            closed = true;
            break;
        } catch (const std::exception &e) {
            ++run.result.failed;
            qCWarning(lcImport).noquote() << QStringLiteral("Failed to import EML file %1: %2")
                                                   .arg(prepared->source.shownPath(), QString::fromUtf8(e.what()));
        }
    }
    co_await ahead.drain();
    co_await finishSaves(run);
    // Asked again, because the database may have been closed while the last saves were finishing.
    // processed then tells how far the run came.
    if (closed || database->isClosed()) {
        throw Error(QStringLiteral("The import stopped after %1 of %2 files: the archive was closed because its "
                                   "storage location changed")
                        .arg(processed)
                        .arg(total));
    }
    // Reached only when the loop has gone through the whole list and the last saves have settled
    // the counts.
    co_await recordRun(run);
    report(total, total, QString());
    co_return run.result;
}

QCoro::Task<bool> EmlImportService::saveAttachments(QList<PendingAttachment> attachments, qint64 accountId,
                                                     qint64 emailId)
{
    const auto database = m_database;
    const auto storage = m_attachments;
    bool complete = true;
    for (PendingAttachment &a : attachments) {
        try {
            // Taken before the bytes are moved into the storage call, after which a.bytes no
            // longer tells the size.
            const qint64 size = a.bytes.size();
            const QString path = co_await storage->saveAttachment(accountId, emailId, a.name, std::move(a.bytes), a.partNumber);
            AttachmentValues values;
            values.emailId = emailId;
            values.filename = a.name;
            values.mimeType = a.mimeType;
            values.size = size;
            values.filePath = path;
            values.isInline = a.isInline;
            values.contentId = a.contentId;
            co_await database->insertAttachment(values);
        } catch (const std::exception &e) {
            // The remaining attachments are still tried. The exception must not leave this
            // coroutine, as finishOldestSave awaits it outside any try block and goes by the
            // returned value: false makes it remove the message again.
            complete = false;
            qCWarning(lcImport).noquote() << QStringLiteral("Failed to save EML attachment %1: %2")
                                                   .arg(a.name, QString::fromUtf8(e.what()));
        }
    }
    co_return complete;
}

} // namespace korvane
