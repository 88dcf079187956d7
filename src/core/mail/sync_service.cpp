#include "sync_service.h"

#include "async/error.h"
#include "async/start_task.h"
#include "async/yield.h"
#include "database/app_database.h"
#include "mail/mail_service.h"
#include "mail/mime/mime_message.h"
#include "mail/oauth_tokens.h"
#include "platform/folder_sync.h"
#include "platform/logging.h"
#include "storage/attachment_storage.h"

#include <QCoroFuture>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <deque>

namespace korvane {

namespace {

QString formatAddresses(const QList<mime::MailAddress> &addresses)
{
    QStringList out;
    out.reserve(addresses.size());
    for (const mime::MailAddress &a : addresses) {
        // GMime reports a name written as "" like no name at all.
        if (a.name.isEmpty())
            out << a.address;
        else
            out << QLatin1Char('"') + a.name + QStringLiteral("\" <") + a.address + QLatin1Char('>');
    }
    return out.join(QStringLiteral(", "));
}

// The body part and the parts added to it, each decoded on its own: one that
// fails is logged and left out.
QString bodyText(const QList<mime::MimePart> &parts, int first, const QList<int> &more, const char *failure)
{
    QString out;
    if (first < 0)
        return out;
    for (const int i : QList<int>{first} + more) {
        QString text;
        try {
            text = mime::partText(parts[i]);
        } catch (const std::exception &e) {
            qCWarning(lcSync).noquote() << QString::fromLatin1(failure).arg(QString::fromUtf8(e.what()));
            continue;
        }
        if (i != first && !out.isEmpty()) {
            // A blank line between the parts.
            if (!out.endsWith(QLatin1Char('\n')))
                out += QLatin1Char('\n');
            out += QLatin1Char('\n');
        }
        out += text;
    }
    return out;
}

std::optional<QString> messageHeader(const mime::MimeMessage &parsed, const QString &name)
{
    return parsed.header(name);
}

QDateTime dateFromReceived(const mime::MimeMessage &parsed)
{
    const QString received = parsed.header(QStringLiteral("Received")).value_or(QString());
    const qsizetype semicolon = received.lastIndexOf(QLatin1Char(';'));
    if (semicolon >= 0 && semicolon < received.size() - 1) {
        if (auto date = mime::parseDate(received.mid(semicolon + 1).trimmed().toUtf8()))
            return *date;
    }
    qCWarning(lcSync).noquote() << QStringLiteral("No parseable date found, using epoch for message %1")
                                         .arg(parsed.header(QStringLiteral("Message-ID")).value_or(QStringLiteral("unknown")));
    return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

EmailValues emailValues(const ParsedMessage &message, const mime::MimeMessage &parsed,
                        const QList<mime::MimePart> &parts, const mime::BodyLayout &layout, qint64 accountId,
                        qint64 folderId)
{
    EmailValues v;
    v.accountId = accountId;
    v.folderId = folderId;
    v.uid = message.uid ? qint64(*message.uid) : 0;
    v.messageId = messageHeader(parsed, QStringLiteral("Message-ID"));
    v.subject = parsed.subject();
    const QList<mime::MailAddress> from = parsed.from();
    v.sender = from.isEmpty() ? QString() : from.first().address;
    v.senderName = from.isEmpty() ? QString() : from.first().name;
    v.recipients = formatAddresses(parsed.to());
    v.cc = formatAddresses(parsed.cc());
    std::optional<QDateTime> date;
    if (const auto header = parsed.header(QStringLiteral("Date")))
        date = mime::parseDate(header->toUtf8());
    v.date = date ? *date : dateFromReceived(parsed);
    v.bodyText = bodyText(parts, layout.text, layout.moreText, "Failed to decode plain text body: %1");
    v.bodyHtml = bodyText(parts, layout.html, layout.moreHtml, "Failed to decode HTML body: %1");
    v.hasAttachments = mime::hasKeptFiles(parts, layout);
    v.size = message.size;
    v.flags = message.flags.join(QLatin1Char(','));
    return v;
}

QList<AttachmentPart> attachmentParts(const QList<mime::MimePart> &parts, const mime::BodyLayout &layout)
{
    QList<AttachmentPart> out;
    for (const int i : layout.files) {
        const mime::MimePart &p = parts[i];
        AttachmentPart a;
        a.partNumber = mime::filePartNumber(p);
        a.isInline = mime::isInlineFile(parts, p);
        a.headerName = p.filename;
        a.mimeType = p.hasContentType ? p.mimeType : QStringLiteral("application/octet-stream");
        a.contentId = p.rawContentId;
        if (!mime::keptAsFile(p))
            continue;
        a.bytes = mime::fileBytes(p);
        out.append(std::move(a));
    }
    return out;
}

// Messages parsed on the pool ahead of the ones being stored (at most so many,
// and so many bytes as downloaded), and how many parsed ones at most are
// stored in one transaction: each commit writes out the full-text index's
// terms as a segment that is merged again later, so fewer, larger commits
// cost far less.
constexpr size_t kParsedAhead = 32;
constexpr qint64 kParsedAheadBytes = 8 * 1024 * 1024;
constexpr qsizetype kStoredTogether = 32;

struct Prepared {
    PreparedMessage message;
    QString error; // null when the message is ready to store
};

// Turns a downloaded message into its row on a pool thread; failures come
// back in the result, never as an exception.
QFuture<Prepared> prepareOnPool(ParsedMessage whole, qint64 accountId, qint64 folderId)
{
    return QtConcurrent::run([whole = std::move(whole), accountId, folderId] {
        Prepared p;
        try {
            p.message = SyncService::prepareMessage(whole, accountId, folderId);
        } catch (const std::exception &e) {
            p.error = QString::fromUtf8(e.what());
        }
        return p;
    });
}

QFuture<Prepared> failedDownload(const QString &error)
{
    Prepared failed;
    failed.error = error;
    return QtFuture::makeReadyFuture(std::move(failed));
}

// Folders whose entries must reach the disk: each written folder and the
// folders that hold it, up to the storage folder.
QSet<QString> withParents(const QSet<QString> &folders, int levels)
{
    QSet<QString> out;
    for (const QString &f : folders) {
        QString dir = f;
        for (int i = 0; i <= levels && !dir.isEmpty(); ++i) {
            out.insert(dir);
            dir = QFileInfo(dir).path();
        }
    }
    return out;
}

// A folder that is gone took its files with it: nothing written there is kept.
QString syncFolders(const QSet<QString> &written, const QSet<QString> &folders)
{
    for (const QString &dir : written) {
        if (!QFileInfo(dir).isDir())
            return QStringLiteral("The attachment folder %1 is gone: it was moved or deleted")
                .arg(QDir::toNativeSeparators(dir));
    }
    for (const QString &dir : folders) {
        const QString error = syncFolderEntries(dir);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace

QString AttachmentPart::name() const
{
    return headerName.isEmpty() ? QStringLiteral("attachment_") + partNumber : headerName;
}

SyncService::SyncService(std::shared_ptr<AppDatabase> database, std::shared_ptr<MailService> mail,
                         std::shared_ptr<AttachmentStorageService> attachments, QObject *parent)
    : QObject(parent), m_database(std::move(database)), m_mail(std::move(mail)), m_attachments(std::move(attachments))
{
    qRegisterMetaType<SyncProgress>();
}

SyncService::~SyncService()
{
    dispose();
}

QCoro::Task<QList<ServerFolder>> SyncService::connectAndDiscoverFolders(Account account, QString secret)
{
    const auto self = shared_from_this();
    const auto mail = m_mail;
    const auto database = m_database;
    co_await mail->connect(account, secret, account.authType == AuthType::oauth2);
    const QList<ServerFolder> folders = co_await mail->listMailboxes();
    qCInfo(lcSync).noquote() << QStringLiteral("Found %1 mailboxes for %2").arg(folders.size()).arg(account.email);
    for (const ServerFolder &folder : folders) {
        FolderValues values;
        values.accountId = account.id;
        values.path = folder.path;
        values.displayName = folder.name;
        values.messageCount = folder.messageCount;
        co_await database->upsertFolder(values);
        FolderListing listing;
        for (const QByteArray &flag : folder.flags)
            listing.attributes.append(QString::fromUtf8(flag));
        listing.delimiter = QString::fromUtf8(folder.delimiter);
        co_await database->recordFolderListing(account.id, folder.path, listing);
    }
    co_return folders;
}

void SyncService::disconnectMail()
{
    m_mail->disconnect();
}

QCoro::Task<void> SyncService::selectMailbox(ServerFolder folder)
{
    const auto self = shared_from_this();
    const auto mail = m_mail;
    co_await mail->selectMailbox(std::move(folder));
}

SyncBusyError::SyncBusyError(QString holder)
    : Error(QStringLiteral("%1 is being archived: one run at a time uses the mail connection").arg(holder)),
      m_holder(std::move(holder))
{
}

std::unique_ptr<SyncService::Run> SyncService::beginRun(const QString &who)
{
    if (!m_runHolder.isNull())
        throw SyncBusyError(m_runHolder);
    m_runHolder = who.isNull() ? QStringLiteral("") : who;
    m_cancel = false;
    return std::unique_ptr<Run>(new Run(weak_from_this()));
}

SyncService::Run::~Run()
{
    const auto service = m_service.lock();
    if (!service)
        return;
    service->m_runHolder = QString();
    // A goodbye that takes a few seconds at most; the next run's connect
    // replaces the connection at once anyway.
    const auto mail = service->m_mail;
    startTask([](std::shared_ptr<MailService> m) -> QCoro::Task<void> { co_await m->logout(); }(mail), service.get(), {});
}

namespace {
// Its own coroutine, so what it uses lives in its frame, not in a lambda.
QCoro::Task<QSet<quint64>> completeUnderValidity(std::shared_ptr<AppDatabase> database, qint64 folderId,
                                                 qint64 uidValidity, QList<quint64> uids)
{
    const QList<qint64> keys(uids.cbegin(), uids.cend());
    const QSet<qint64> complete = co_await database->getCompleteUidsUnderValidity(folderId, uidValidity, keys);
    co_return QSet<quint64>(complete.cbegin(), complete.cend());
}
} // namespace

QCoro::Task<SearchBeforeResult> SyncService::fetchMessagesBeforeDate(ServerFolder folder, QDateTime before,
                                                                     std::optional<qint64> folderId)
{
    const auto self = shared_from_this();
    const auto mail = m_mail;
    ArchivedUidLookup archived;
    if (folderId) {
        archived = [database = m_database, id = *folderId](qint64 uidValidity, QList<quint64> uids) {
            return completeUnderValidity(database, id, uidValidity, std::move(uids));
        };
    }
    co_return co_await mail->fetchMessagesBefore(std::move(folder), std::move(before), std::move(archived));
}

QCoro::Task<QList<ParsedMessage>> SyncService::fetchNextSearchPage(SearchBeforeResult result)
{
    const auto self = shared_from_this();
    const auto mail = m_mail;
    co_return co_await mail->fetchNextSearchPage(std::move(result));
}

namespace {

QList<qint64> uidsOf(const QList<ParsedMessage> &messages, int start, int end)
{
    QList<qint64> uids;
    for (int i = start; i < end; ++i) {
        if (messages[i].uid)
            uids.append(qint64(*messages[i].uid));
    }
    return uids;
}

// The messages of [start, end) whose UID is not among complete.
QList<ParsedMessage> notIn(const QList<ParsedMessage> &messages, int start, int end, const QSet<qint64> &complete)
{
    QList<ParsedMessage> out;
    for (int i = start; i < end; ++i) {
        if (!messages[i].uid || !complete.contains(qint64(*messages[i].uid)))
            out.append(messages[i]);
    }
    return out;
}

// The download-ahead window of a run or a batch: several messages asked for at once,
// parsed on the pool ahead of the one being stored, handed out in order.
class DownloadAhead {
public:
    DownloadAhead(qint64 accountId, qint64 folderId) : m_accountId(accountId), m_folderId(folderId) {}

    QCoro::Task<void> start(std::shared_ptr<MailService> mail, QList<ParsedMessage> toDownload)
    {
        if (toDownload.isEmpty())
            co_return;
        try {
            m_download = co_await mail->downloadMessages(std::move(toDownload));
        } catch (const std::exception &e) {
            m_failure = QString::fromUtf8(e.what());
        }
    }

    // Takes up what arrived until the window is full, nothing once cancelled.
    // Waits for the connection only while the window is empty or while
    // storing (the archive writing the group before) is true: a slow link
    // then never holds back what arrived already.
    QCoro::Task<void> fill(const bool &cancelled, const bool &storing)
    {
        while (m_ahead.size() < kParsedAhead && (m_ahead.empty() || m_aheadBytes < kParsedAheadBytes) && m_download
               && !m_download->atEnd() && !cancelled) {
            if (!m_ahead.empty() && !storing && !m_download->nextArrived())
                break;
            std::optional<ParsedMessage> whole;
            try {
                whole = co_await m_download->next();
            } catch (const std::exception &e) {
                m_ahead.push_back(failedDownload(QString::fromUtf8(e.what())));
                m_aheadSizes.push_back(0);
                continue;
            }
            // Without its UID a message could neither be matched later nor moved safely.
            if (!whole->uid) {
                m_ahead.push_back(
                    failedDownload(QStringLiteral("The server named no UID for message %1").arg(whole->sequenceNumber)));
                m_aheadSizes.push_back(0);
                continue;
            }
            const qint64 bytes = whole->raw ? whole->raw->size() : 0;
            m_aheadBytes += bytes;
            m_ahead.push_back(prepareOnPool(std::move(*whole), m_accountId, m_folderId));
            m_aheadSizes.push_back(bytes);
        }
    }

    // The next message in order: its row ready to store, or why not.
    QCoro::Task<Prepared> take()
    {
        if (m_ahead.empty()) {
            Prepared missing;
            missing.error = m_failure.isNull() ? QStringLiteral("Not connected") : m_failure;
            co_return missing;
        }
        Prepared prepared = co_await m_ahead.front();
        popFront();
        co_return prepared;
    }

    // Whether take() would not wait.
    bool nextIsReady() const { return !m_ahead.empty() && m_ahead.front().isFinished(); }

    // Nothing of this batch may still be running when it ends: the cancelled
    // rest is read away unstored.
    QCoro::Task<void> settle()
    {
        while (!m_ahead.empty()) {
            co_await m_ahead.front();
            popFront();
        }
        if (!m_download)
            co_return;
        try {
            co_await m_download->finish();
        } catch (const std::exception &e) {
            qCWarning(lcSync).noquote() << QStringLiteral("Failed to finish the download: %1").arg(QString::fromUtf8(e.what()));
        }
        m_download.reset();
    }

private:
    void popFront()
    {
        m_ahead.pop_front();
        m_aheadBytes -= m_aheadSizes.front();
        m_aheadSizes.pop_front();
    }

    qint64 m_accountId;
    qint64 m_folderId;
    std::unique_ptr<MessageDownload> m_download;
    QString m_failure; // why the download could not start
    std::deque<QFuture<Prepared>> m_ahead;
    std::deque<qint64> m_aheadSizes; // downloaded bytes of each, in the same order
    qint64 m_aheadBytes = 0;
};

} // namespace

struct SyncService::InHand {
    int index; // in the batch
    Prepared prepared;
};

// Counts processed messages and tells the progress channel now and then.
struct SyncService::Counter {
    SyncService *service;
    int total;
    int processed = 0;

    void count(const QString &failure)
    {
        if (!failure.isNull())
            qCWarning(lcSync).noquote() << QStringLiteral("Failed to process message: %1").arg(failure);
        ++processed;
        if (processed % 10 == 0 || processed == total)
            service->_emitProgress(processed, QStringLiteral("%1 / %2").arg(processed).arg(total),
                                   SyncProgress::Kind::Count, processed, total);
    }
};

QCoro::Task<ServerFolder> SyncService::_openFolder(const QList<ParsedMessage> &messages, ServerFolder folder,
                                                   qint64 folderId)
{
    const auto mail = m_mail;
    const auto database = m_database;
    const ServerFolder selected = co_await mail->ensureSelected(folder);
    // A UID names a message only within one UID validity of its folder.
    for (const ParsedMessage &m : messages) {
        if (m.uidValidity != 0 && m.uidValidity != selected.uidValidity)
            throw Error(QStringLiteral("The folder %1 was rebuilt on the server after it was searched; search it again")
                            .arg(folder.name));
    }
    if (co_await database->adoptUidValidity(folderId, selected.uidValidity))
        qCWarning(lcSync).noquote() << QStringLiteral("Folder %1 has a new UID validity (%2) or was archived under "
                                                      "an unknown one: its archived messages are kept, no longer "
                                                      "matched by UID, and taken back by messages found identical")
                                           .arg(folder.name)
                                           .arg(selected.uidValidity);
    co_return selected;
}

QCoro::Task<void> SyncService::_renewSessionIfDue(const Account &account, const ServerFolder &folder, qint64 batchSeconds)
{
    const auto tokens = m_tokens;
    const auto mail = m_mail;
    if (!tokens || account.authType != AuthType::oauth2)
        co_return;
    // The token must also last through the coming batch: twice the last one's time.
    const std::optional<QString> renewed = co_await tokens->renewIfDue(account, 2 * batchSeconds);
    if (!renewed)
        co_return;
    qCInfo(lcSync).noquote() << QStringLiteral("Reconnecting %1 with a renewed access token").arg(account.email);
    co_await mail->connect(account, *renewed, true);
    const ServerFolder again = co_await mail->selectMailbox(folder);
    if (again.uidValidity != folder.uidValidity)
        throw Error(QStringLiteral("The folder %1 was rebuilt on the server during the run; search it again").arg(folder.name));
}

QCoro::Task<ArchiveResult> SyncService::archiveMessages(QList<ParsedMessage> messages, Account account,
                                                        ServerFolder folder, qint64 folderId, int batchSize)
{
    // The registry lets the service go when the storage path changes; the run
    // keeps it (and with it the archive it writes to) until it ends.
    const auto self = shared_from_this();
    const auto mail = m_mail;
    const auto database = m_database;
    batchSize = std::max(1, batchSize);
    const int total = int(messages.size());
    const int batches = (total + batchSize - 1) / batchSize;
    m_cancel = false;
    ArchiveResult result;
    result.folderId = folderId;

    _emitProgress(0, QStringLiteral("Lade Nachrichten..."), SyncProgress::Kind::Loading, 0, 0);
    const ServerFolder selected = co_await _openFolder(messages, folder, folderId);
    result.folder = selected;
    const qint64 uidValidity = selected.uidValidity;
    // Only a message known by its UID under the folder's present validity can be named for the trash.
    const auto movable = [uidValidity](const ParsedMessage &m) {
        return m.uid && uidValidity != 0 && m.uidValidity == uidValidity;
    };

    // A password session is never replaced during a run, so one download
    // serves every batch and no batch waits a round trip for its first
    // message. An OAuth session may have to be renewed between batches, with
    // nothing in flight: there each batch downloads on its own.
    const bool renewable = m_tokens && account.authType == AuthType::oauth2;
    // What an earlier run stored whole is not downloaded again, unless a
    // file of it went missing since (then this run downloads it again).
    QSet<qint64> complete;
    const auto isComplete = [&](int i) { return messages[i].uid && complete.contains(qint64(*messages[i].uid)); };
    std::optional<DownloadAhead> runWide;
    if (!renewable) {
        complete = co_await database->confirmArchivedWhole(folderId, uidValidity, uidsOf(messages, 0, total));
        runWide.emplace(account.id, folderId);
        co_await runWide->start(mail, notIn(messages, 0, total, complete));
    }

    Counter counter{this, total};
    QElapsedTimer lastBatch;
    lastBatch.start();
    for (int b = 1; b <= batches; ++b) {
        if (runWide && (m_cancel || m_disposed || database->isClosed()))
            co_await runWide->settle();
        _requireOpenArchive(counter.processed, total);
        if (m_cancel) {
            qCInfo(lcSync).noquote() << QStringLiteral("Sync cancelled after %1 / %2 messages").arg(counter.processed).arg(total);
            _emitProgress(counter.processed, QStringLiteral("Abgebrochen nach %1 / %2").arg(counter.processed).arg(total),
                          SyncProgress::Kind::Cancelled, counter.processed, total);
            co_await database->updateLastSync(account.id);
            result.cancelled = true;
            co_return result;
        }
        const int start = (b - 1) * batchSize;
        const int end = std::min(b * batchSize, total);
        _emitProgress(counter.processed, QStringLiteral("Batch %1 / %2 ...").arg(b).arg(batches), SyncProgress::Kind::Batch,
                      b, batches);
        qCInfo(lcSync).noquote() << QStringLiteral("Processing batch %1/%2 (%3-%4 of %5) for %6")
                                          .arg(b)
                                          .arg(batches)
                                          .arg(start)
                                          .arg(end)
                                          .arg(total)
                                          .arg(folder.name);
        std::optional<DownloadAhead> batchAhead;
        if (renewable) {
            // Nothing is in flight here, so the session can be replaced
            // without losing the place in the folder.
            co_await _renewSessionIfDue(account, selected, lastBatch.elapsed() / 1000);
            lastBatch.start();
            complete = co_await database->confirmArchivedWhole(folderId, uidValidity, uidsOf(messages, start, end));
            batchAhead.emplace(account.id, folderId);
            co_await batchAhead->start(mail, notIn(messages, start, end, complete));
        }
        DownloadAhead &ahead = runWide ? *runWide : *batchAhead;

        // A cancel is noticed before the next message is taken up: the one in
        // hand is finished, the rest is read away unstored.
        bool storing = false; // while a group is being written
        bool archiveClosed = false;
        int i = start;
        while (i < end && !m_cancel) {
            if (isComplete(i)) {
                // Stored whole before: counted in a run, with a turn for posted
                // events (a cancel) now and then.
                for (int run = 0; run < 256 && i < end && isComplete(i); ++run, ++i) {
                    ++result.archived;
                    if (movable(messages[i]))
                        result.stored.append(messages[i]);
                    counter.count({});
                }
                co_await yieldToEventLoop();
                continue;
            }
            // The message in hand and those after it that are parsed already
            // are stored in one transaction; while the archive writes them,
            // the next ones are read from the connection.
            co_await ahead.fill(m_cancel, storing);
            QList<InHand> group;
            do {
                group.append({i, co_await ahead.take()});
                ++i;
            } while (group.size() < kStoredTogether && i < end && !isComplete(i) && ahead.nextIsReady());
            if (m_disposed || database->isClosed()) {
                archiveClosed = true;
                break;
            }
            // Started at once (QCoro tasks run eagerly) and always awaited
            // before this frame, which it refers to, can end.
            storing = true;
            QCoro::Task<bool> store =
                _storeGroup(std::move(group), messages, account.id, uidValidity, result, counter, storing);
            std::exception_ptr fillFailure;
            try {
                co_await ahead.fill(m_cancel, storing);
            } catch (...) {
                fillFailure = std::current_exception();
            }
            const bool stored = co_await store;
            if (fillFailure)
                std::rethrow_exception(fillFailure);
            if (!stored) {
                archiveClosed = true;
                break;
            }
            // A cancel requested meanwhile is seen before the next message is taken up.
            co_await yieldToEventLoop();
        }
        if (batchAhead)
            co_await batchAhead->settle();
        if (archiveClosed) {
            if (runWide)
                co_await runWide->settle();
            _requireOpenArchive(counter.processed, total);
        }

        if (start < end) {
            quint64 highest = 0;
            for (int k = start; k < end; ++k)
                highest = std::max(highest, messages[k].uid.value_or(0));
            // The archive may close between two groups (its storage location
            // changed): the run then ends saying so, with the download settled.
            bool closed = false;
            try {
                co_await database->updateFolderSync(folderId, uidValidity, 0, qint64(highest));
            } catch (const DatabaseClosedError &) {
                closed = true;
            }
            if (closed) {
                if (runWide)
                    co_await runWide->settle();
                _requireOpenArchive(counter.processed, total);
            }
            qCInfo(lcSync).noquote()
                << QStringLiteral("Batch %1 done \u2013 saved lastSyncUid=%2 for folder %3").arg(b).arg(highest).arg(folderId);
        }
    }
    if (runWide)
        co_await runWide->settle();
    _requireOpenArchive(counter.processed, total);
    co_await database->updateLastSync(account.id);
    result.cancelled = m_cancel && counter.processed < total;
    co_return result;
}

QCoro::Task<bool> SyncService::_storeGroup(QList<InHand> group, const QList<ParsedMessage> &batch, qint64 accountId,
                                           qint64 uidValidity, ArchiveResult &result, Counter &counter, bool &storing)
{
    const auto done = qScopeGuard([&storing] { storing = false; });
    const auto database = m_database;
    QList<EmailValues> rows;
    QList<bool> withFiles;
    for (const InHand &h : std::as_const(group)) {
        if (h.prepared.error.isNull()) {
            rows.append(h.prepared.message.values);
            withFiles.append(!h.prepared.message.attachments.isEmpty());
        }
    }
    QList<StoredEmail> stored;
    QString storeFailure;
    try {
        if (!rows.isEmpty())
            stored = co_await database->storeEmails(rows, withFiles);
    } catch (const DatabaseClosedError &) {
        co_return false;
    } catch (const std::exception &e) {
        storeFailure = QString::fromUtf8(e.what());
    }
    qsizetype row = 0;
    for (InHand &h : group) {
        QString failure = h.prepared.error;
        if (failure.isNull() && !storeFailure.isNull())
            failure = storeFailure;
        if (failure.isNull()) {
            const StoredEmail one = stored.value(row++);
            try {
                ++result.archived;
                // Only a message whose attachments are all on disk may leave the server;
                // one that lacks some stays marked and is completed by a later run.
                const bool files = !h.prepared.message.attachments.isEmpty();
                bool whole = false;
                if (one.id >= 1)
                    whole = co_await _saveAttachments(std::move(h.prepared.message.attachments), accountId, one.id,
                                                      !one.inserted);
                if (whole && files)
                    co_await database->markEmailComplete(one.id);
                const ParsedMessage &m = batch[h.index];
                if (whole && m.uid && uidValidity != 0 && m.uidValidity == uidValidity)
                    result.stored.append(m);
            } catch (const DatabaseClosedError &) {
                co_return false;
            } catch (const std::exception &e) {
                failure = QString::fromUtf8(e.what());
            }
        }
        counter.count(failure);
    }
    co_return true;
}

QCoro::Task<bool> SyncService::_saveAttachments(QList<AttachmentPart> attachments, qint64 accountId, qint64 emailId,
                                                bool alreadyStored)
{
    if (attachments.isEmpty())
        co_return true;
    bool complete = true;
    const auto database = m_database;
    const auto storage = m_attachments;
    // A message archived before keeps the attachments it has; only the ones
    // an interrupted run did not get to are added.
    QList<Attachment> existing;
    if (alreadyStored) {
        existing = co_await database->getAttachmentsForEmail(emailId);
        // A row whose file went missing is written again from the bytes in hand.
        QList<qint64> lost;
        for (qsizetype i = existing.size() - 1; i >= 0; --i) {
            const QFileInfo file(existing[i].filePath);
            if (!file.isFile() || file.size() != existing[i].size) {
                lost.append(existing[i].id);
                existing.removeAt(i);
            }
        }
        co_await database->deleteAttachments(lost);
    }
    for (AttachmentPart &part : attachments) {
        try {
            const QString name = part.name();
            const auto same = std::find_if(existing.begin(), existing.end(), [&](const Attachment &a) {
                return a.filename == name && a.size == part.bytes.size();
            });
            if (same != existing.end()) {
                existing.erase(same);
                continue;
            }
            const qint64 size = part.bytes.size();
            const QString path = co_await storage->saveAttachment(accountId, emailId, name, std::move(part.bytes),
                                                                  part.partNumber);
            m_unsyncedFolders.insert(QFileInfo(path).path());
            AttachmentValues values;
            values.emailId = emailId;
            values.filename = name;
            values.mimeType = part.mimeType;
            values.size = size;
            values.filePath = path;
            values.isInline = part.isInline;
            values.contentId = part.contentId;
            co_await database->insertAttachment(values);
        } catch (const std::exception &e) {
            complete = false;
            qCWarning(lcSync).noquote() << QStringLiteral("Failed to save attachment %1 for email %2: %3")
                                                 .arg(part.headerName)
                                                 .arg(emailId)
                                                 .arg(QString::fromUtf8(e.what()));
        }
    }
    co_return complete;
}

void SyncService::_requireOpenArchive(int processed, int total) const
{
    if (m_disposed || m_database->isClosed())
        throw Error(QStringLiteral("Archiving stopped after %1 of %2 messages: the archive was closed because its "
                                   "storage location changed")
                        .arg(processed)
                        .arg(total));
}

QCoro::Task<void> SyncService::makeDurable()
{
    const auto self = shared_from_this();
    const auto database = m_database;
    co_await database->checkpoint();
    // attachments/<account>/<e-mail>: the e-mail folder, and the two above it
    // when they were created for it.
    const QSet<QString> written = m_unsyncedFolders;
    const QSet<QString> folders = withParents(written, 2);
    auto syncing = QtConcurrent::run([written, folders] { return syncFolders(written, folders); });
    const QString error = co_await syncing;
    if (!error.isEmpty())
        throw Error(error);
    // Folders written meanwhile wait for the next call.
    for (const QString &dir : written)
        m_unsyncedFolders.remove(dir);
}

QCoro::Task<TrashOutcome> SyncService::moveToTrash(ArchiveResult batch, std::function<void(int, int)> progress)
{
    const auto self = shared_from_this();
    const auto mail = m_mail;
    const auto database = m_database;
    TrashOutcome outcome;
    const int total = int(batch.stored.size());
    if (total == 0)
        co_return outcome;
    co_await makeDurable();
    // A fresh SELECT: the batch may have waited for the user any length of time.
    const ServerFolder selected = co_await mail->selectMailbox(batch.folder);
    for (const ParsedMessage &m : std::as_const(batch.stored)) {
        if (!m.uid || m.uidValidity == 0 || m.uidValidity != selected.uidValidity)
            throw Error(QStringLiteral("The folder %1 was rebuilt on the server since its messages were archived (UID "
                                       "validity %2, now %3): nothing was moved to the trash. The next run archives it "
                                       "again.")
                            .arg(batch.folder.name)
                            .arg(m.uidValidity)
                            .arg(selected.uidValidity));
    }
    QList<qint64> uids;
    uids.reserve(total);
    for (const ParsedMessage &m : std::as_const(batch.stored))
        uids.append(qint64(*m.uid));
    const QSet<qint64> whole = co_await database->confirmArchivedWhole(batch.folderId, selected.uidValidity, uids);
    QList<quint64> moving;
    for (const qint64 uid : std::as_const(uids)) {
        if (whole.contains(uid))
            moving.append(quint64(uid));
    }
    outcome.keptToArchiveAgain = total - int(moving.size());
    if (outcome.keptToArchiveAgain > 0)
        qCWarning(lcSync).noquote() << QStringLiteral("%1 messages of %2 are no longer whole in the archive (a file is "
                                                      "missing): they stay on the server and are downloaded again")
                                           .arg(outcome.keptToArchiveAgain)
                                           .arg(batch.folder.name);
    const int skipped = outcome.keptToArchiveAgain;
    if (progress && skipped > 0)
        progress(skipped, total);
    const TrashMove moved = co_await mail->moveToTrash(selected.uidValidity, moving, [progress, skipped, total](qsizetype answered) {
        if (progress)
            progress(skipped + int(answered), total);
    });
    outcome.moved = int(moved.moved.size());
    outcome.failed = int(moving.size()) - outcome.moved;
    if (!moved.failure.isNull())
        qCWarning(lcSync).noquote() << QStringLiteral("Moving to the trash stopped after %1 of %2 messages: %3")
                                           .arg(outcome.moved)
                                           .arg(moving.size())
                                           .arg(moved.failure);
    co_return outcome;
}

void SyncService::requestCancel()
{
    m_cancel = true;
}

void SyncService::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    Q_EMIT progressClosed();
}

void SyncService::_emitProgress(int processed, const QString &text, SyncProgress::Kind kind, int done, int total)
{
    if (m_disposed)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, event = SyncProgress{processed, text, kind, done, total}] {
            if (!m_disposed)
                Q_EMIT progressUpdates(event);
        },
        Qt::QueuedConnection);
}

PreparedMessage SyncService::prepareMessage(const ParsedMessage &message, qint64 accountId, qint64 folderId)
{
    const mime::MimeMessage parsed = mime::MimeMessage::parse(message.raw.value_or(QByteArray()));
    const QList<mime::MimePart> parts = parsed.parts();
    const mime::BodyLayout layout = mime::bodyLayout(parts);
    PreparedMessage prepared;
    prepared.values = emailValues(message, parsed, parts, layout, accountId, folderId);
    prepared.attachments = attachmentParts(parts, layout);
    return prepared;
}

EmailValues SyncService::_messageToEmailValues(const ParsedMessage &message, qint64 accountId, qint64 folderId)
{
    const mime::MimeMessage parsed = mime::MimeMessage::parse(message.raw.value_or(QByteArray()));
    const QList<mime::MimePart> parts = parsed.parts();
    return emailValues(message, parsed, parts, mime::bodyLayout(parts), accountId, folderId);
}

QDateTime SyncService::_parseDateFromReceived(const ParsedMessage &message)
{
    return dateFromReceived(mime::MimeMessage::parse(message.raw.value_or(QByteArray())));
}

} // namespace korvane
