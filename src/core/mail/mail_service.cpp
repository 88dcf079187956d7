/*
 * Runs a mail session over an IMAP or a POP3 client, from login through listing, searching and
 * downloading to removal. connect() installs the client only after a successful login; listing and
 * selecting then fill the folder state that paging and removal rely on. Bulk downloads go through
 * a MessageDownload, which asks ahead within count and byte limits while its caller takes the
 * messages in list order. Bulk removal sends UID commands in rounds and returns the UIDs they took
 * effect on. Login tests and discovery work with objects of their own and leave the session alone.
 */
#include "mail_service.h"

#include "imap/imap_client.h"
#include "imap/modified_utf7.h"
#include "pop3/pop3_client.h"
#include "platform/logging.h"

#include <QHostAddress>
#include <QScopeGuard>

#include <algorithm>

namespace korvane {

using namespace std::chrono_literals;

// A folder whose path is INBOX in any case has the \Inbox flag even when the server did not list
// it. Other flags must be in the list, also compared without regard to case.
bool ServerFolder::hasFlag(const QByteArray &flag) const
{
    if (flag.compare("\\Inbox", Qt::CaseInsensitive) == 0 && path.compare(u"INBOX", Qt::CaseInsensitive) == 0)
        return true;
    return std::any_of(flags.cbegin(), flags.cend(),
                       [&](const QByteArray &f) { return f.compare(flag, Qt::CaseInsensitive) == 0; });
}

namespace {

const Error notConnected()
{
    return Error(QStringLiteral("Not connected"));
}

// Takes the message by value so that envelope and body can be moved out of it. A size the server
// left out becomes 0, which MessageDownload::cost() treats as unknown. The UID validity is not
// filled in here; callers add it.
ParsedMessage fromFetched(imap::FetchedMessage m)
{
    ParsedMessage p;
    p.uid = m.uid;
    p.sequenceNumber = m.sequenceNumber;
    for (const QByteArray &f : m.flags)
        p.flags << QString::fromUtf8(f);
    p.size = m.size.value_or(0);
    p.envelope = std::move(m.envelope);
    p.raw = std::move(m.body);
    return p;
}

// The number that names the message in a command. The caller must choose the UID form of the
// command by the same test, since a UID and a sequence number look alike on the wire.
QByteArray address(const ParsedMessage &m)
{
    return m.uid ? QByteArray::number(*m.uid) : QByteArray::number(m.sequenceNumber);
}

} // namespace

MailService::MailService(MailServiceOptions options, QObject *parent) : QObject(parent), m_options(std::move(options)) {}

MailService::~MailService() = default;

bool MailService::isLoopbackHost(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Returns only when the login may go ahead unencrypted, and throws otherwise. Callers run it
// before the login command, so a refusal comes before the password is sent.
void MailService::requirePlainLoginAllowed(const QString &host) const
{
    if (m_options.plainLoginOnLoopback && isLoopbackHost(host)) {
        qCWarning(lcMail) << "The server at" << host << "offers no encryption; logging in without it on loopback";
        return;
    }
    throw Error(QStringLiteral("Cannot log in to %1: the server offers no encryption").arg(host));
}

// The month names are a fixed table because IMAP wants English ones whatever the locale; month 3
// reads index 2, "Mar". The day is taken in local time, so an instant late in the UTC evening can
// fall on the next day. The date must be valid, as its month indexes the table.
QByteArray MailService::imapDate(const QDateTime &dateTime)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate day = dateTime.toLocalTime().date();
    return QByteArray::number(day.day()) + '-' + months[day.month() - 1] + '-' + QByteArray::number(day.year());
}

// Expands a set such as "1:3,7" to 1, 2, 3, 7. A range may be written backwards: "5:3" gives 3, 4,
// 5. One bad item, a zero or an oversized range makes the whole result empty, so callers never see
// part of a set.
QList<quint64> MailService::parseIdSet(const QByteArray &set)
{
    QList<quint64> out;
    for (const QByteArray &item : set.split(',')) {
        const qsizetype colon = item.indexOf(':');
        bool ok1 = false;
        bool ok2 = true;
        const quint64 first = (colon < 0 ? item : item.left(colon)).toULongLong(&ok1);
        const quint64 last = colon < 0 ? first : item.mid(colon + 1).toULongLong(&ok2);
        // A range is never taken from a server at its word beyond a folder's size.
        if (!ok1 || !ok2 || first == 0 || last == 0 || std::max(first, last) - std::min(first, last) > 10'000'000)
            return {};
        // The end is tested inside the loop, before the increment, so a range that ends at the
        // largest quint64 stops there instead of wrapping to 0.
        for (quint64 id = std::min(first, last);; ++id) {
            out.append(id);
            if (id == std::max(first, last))
                break;
        }
    }
    return out;
}

// Joins runs of consecutive numbers: 3, 4, 5, 9 becomes "3:5,9", with j stopping at the 5 and i
// going on at the 9. The order of the input is kept, so only ascending input gives short sets. An
// empty list gives an empty string.
QByteArray MailService::idSet(const QList<quint64> &ids)
{
    QByteArray out;
    for (qsizetype i = 0; i < ids.size();) {
        qsizetype j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1)
            ++j;
        if (!out.isEmpty())
            out += ',';
        out += QByteArray::number(ids[i]);
        if (j > i)
            out += ':' + QByteArray::number(ids[j]);
        i = j + 1;
    }
    return out;
}

bool MailService::isConnected() const
{
    return (m_imap && m_imap->isConnected()) || (m_pop3 && m_pop3->isConnected());
}

void MailService::requireConnection() const
{
    if (!isConnected())
        throw notConnected();
}

// The reference is good only while this connection is kept: disconnect() gives the client up for
// deletion. Code that waits in between should call this again, as fetchPage() does before each
// fetch.
imap::ImapClient &MailService::imapConnection()
{
    if (!m_imap || !m_imap->isConnected())
        throw notConnected();
    return *m_imap;
}

namespace {
// The digest of the certificate trusted for exactly this server, if any.
QByteArray pinFor(const QString &trusted, const QString &host, int port)
{
    const CertificatePin pin = CertificatePin::parse(trusted);
    return pin.appliesTo(host, port) ? pin.sha256 : QByteArray();
}
} // namespace

// The client lives in a local variable until login is through, so an attempt that throws leaves
// the service disconnected. The arguments are taken by value because the coroutine still needs
// them after its first suspension.
QCoro::Task<void> MailService::connect(Account account, QString secret, bool isOAuth)
{
    // A previous connection is dropped without logging out.
    disconnect();
    // A disconnect or another connect while this one is made wins: this one
    // never replaces what came after it.
    const quint64 generation = m_generation;
    // To be called after the last wait and directly before the client is stored, with no
    // suspension between. If this attempt noted generation 1 and a second connect() raised it to
    // 2, the check throws and the local client is destroyed.
    const auto superseded = [this, generation] {
        if (m_generation != generation)
            throw notConnected();
    };
    const QString host = account.imapServer;
    if (account.protocol != MailProtocol::imap) {
        pop3::ClientOptions options;
        options.caCertificates = m_options.caCertificates;
        options.pinnedCertificate = pinFor(account.trustedCertificate.value_or(QString()), host, account.imapPort);
        auto client = std::make_unique<pop3::Pop3Client>(options);
        co_await client->connectToServer(host, quint16(account.imapPort), account.useSsl);
        // STLS comes before the login, so an exception from it ends the attempt before the secret
        // is sent. The loopback exception for plain logins applies to IMAP only.
        if (!account.useSsl)
            co_await client->stls();
        // An OAuth2 account's PASS carries the access token.
        co_await client->login(account.login(), secret);
        // Asked after the login because a POP3 server may announce other capabilities then. The
        // answer decides whether a download may request several messages at once.
        const bool pipelining = (co_await client->capa()).contains("PIPELINING");
        superseded();
        m_pop3Pipelining = pipelining;
        m_pop3 = std::move(client);
        qCInfo(lcMail).noquote() << QStringLiteral("Connected to %1 for %2").arg(host, account.email);
        co_return;
    }
    imap::ClientOptions options;
    options.caCertificates = m_options.caCertificates;
    options.pinnedCertificate = pinFor(account.trustedCertificate.value_or(QString()), host, account.imapPort);
    auto client = std::make_unique<imap::ImapClient>(options);
    co_await client->connectToServer(host, quint16(account.imapPort), account.useSsl);
    // Encryption has to be settled before either kind of login below. A server without STARTTLS is
    // left only the loopback exception.
    if (!account.useSsl) {
        if (client->hasCapability("STARTTLS"))
            co_await client->startTls();
        else
            requirePlainLoginAllowed(host);
    }
    if (isOAuth)
        co_await client->authenticateXOAuth2(account.login(), secret);
    else
        co_await client->login(account.login(), secret);
    superseded();
    m_imap = std::move(client);
    m_folders.clear();
    m_selected.clear();
    qCInfo(lcMail).noquote() << QStringLiteral("Connected to %1 for %2").arg(account.imapServer, account.email);
}

// The generation rises even when nothing is connected, because that is what cancels a connect()
// still waiting for its server. Folder list and selection describe the old session and go with it.
void MailService::disconnect()
{
    ++m_generation;
    // Deleted later: a command of this connection may still be unwinding.
    if (m_imap) {
        m_imap->abort();
        m_imap.release()->deleteLater();
    }
    if (m_pop3) {
        m_pop3->abort(); // no QUIT: marked deletions are not carried out
        m_pop3.release()->deleteLater();
    }
    m_folders.clear();
    m_selected.clear();
}

// Besides returning the folders it stores them in m_folders, where the removal methods look for
// the trash. Until it has run on a connection, they find no trash and only mark messages as
// deleted.
QCoro::Task<QList<ServerFolder>> MailService::listMailboxes()
{
    requireConnection();
    // POP3 has a single mailbox and no command to list it, so one inbox entry is made up for
    // callers that expect a folder.
    if (m_pop3) {
        ServerFolder inbox;
        inbox.path = inbox.name = QStringLiteral("Inbox");
        inbox.encodedPath = "Inbox";
        inbox.flags = {"\\Inbox"};
        m_folders = {inbox};
        co_return QList<ServerFolder>{inbox};
    }
    imap::ImapClient &client = imapConnection();
    const auto entries = co_await client.list();
    QList<ServerFolder> folders;
    for (const auto &e : entries) {
        ServerFolder f;
        f.encodedPath = e.encodedName;
        f.delimiter = e.delimiter;
        f.flags = e.attributes;
        f.path = imap::decodeModifiedUtf7(e.encodedName);
        const QString delimiter = QString::fromLatin1(e.delimiter);
        // With delimiter "/" the path "Work/Clients" gets the name "Clients". Without a delimiter
        // the hierarchy is flat and the whole path is the name.
        f.name = delimiter.isEmpty() ? f.path : f.path.section(delimiter, -1);
        folders.append(std::move(f));
    }
    // Stored before the co_return, which may move the list away.
    m_folders = folders;
    co_return folders;
}

// Asks the server each time, even for the folder already selected, so count and validity are
// fresh. ensureSelected() is the variant that saves the round trip.
QCoro::Task<ServerFolder> MailService::selectMailbox(ServerFolder folder)
{
    requireConnection();
    if (m_pop3) {
        const pop3::Stat stat = co_await m_pop3->stat();
        folder.messageCount = qint64(stat.count);
        m_selected = folder.encodedPath;
        co_return folder;
    }
    imap::ImapClient &client = imapConnection();
    // Cleared before the wait because a failed SELECT leaves no folder selected in IMAP.
    // m_selectedFolder has a meaning only while m_selected is not empty.
    m_selected.clear();
    const imap::SelectInfo info = co_await client.select(folder.encodedPath);
    m_selected = folder.encodedPath;
    folder.messageCount = qint64(info.exists);
    folder.uidValidity = qint64(info.uidValidity);
    m_selectedFolder = folder;
    co_return folder;
}

// Returns the remembered folder when it is still the selected one, and otherwise selects it.
// Callers compare the uidValidity of the result with the one their UIDs came from. Over POP3 it
// goes through selectMailbox() each time.
QCoro::Task<ServerFolder> MailService::ensureSelected(ServerFolder folder)
{
    requireConnection();
    // The validity of a selected folder cannot change while it stays selected:
    // a server that rebuilds it ends the session.
    if (m_imap && !m_selected.isEmpty() && m_selected == folder.encodedPath) {
        // A copy: QCoro's co_return moves from an lvalue it is given.
        ServerFolder selected = m_selectedFolder;
        co_return selected;
    }
    co_return co_await selectMailbox(std::move(folder));
}

QCoro::Task<void> MailService::logout()
{
    // Taken out first, so that a connection made meanwhile is not the one dropped.
    std::unique_ptr<imap::ImapClient> client = std::move(m_imap);
    // With m_imap already empty this leaves the client taken out above alive for its LOGOUT. It
    // resets the rest of the session, drops a POP3 client and cancels a connect() still under way.
    disconnect();
    if (!client)
        co_return;
    // A missing answer to LOGOUT is only logged, since the client is aborted and deleted
    // afterwards in either case.
    if (client->isConnected()) {
        try {
            co_await client->logout();
        } catch (const std::exception &e) {
            qCInfo(lcMail).noquote() << QStringLiteral("LOGOUT was not answered: %1").arg(QString::fromUtf8(e.what()));
        }
    }
    client->abort();
    client.release()->deleteLater();
}

// Fetches the page that paging->pagesDelivered names, counted from 1. The caller must have raised
// that number and selected the folder first.
QCoro::Task<QList<ParsedMessage>> MailService::fetchPage(std::shared_ptr<SearchPaging> paging)
{
    imapConnection();
    // Pages are cut from the end of the id list. With 250 ids and a page size of 100, page 1 is
    // positions 150 to 249, page 2 is 50 to 149 and page 3 is the remaining 0 to 49.
    const qsizetype end = paging->ids.size() - qsizetype(paging->pagesDelivered - 1) * paging->pageSize;
    const qsizetype start = std::max<qsizetype>(0, end - paging->pageSize);
    const QList<quint64> page = paging->ids.mid(start, end - start);
    const qint64 uidValidity = paging->byUid ? paging->folder.uidValidity : 0;
    QSet<quint64> archived;
    // Messages the lookup reports as archived are fetched without their envelope, which spares the
    // server and the line. The lookup works on UIDs together with their validity, so sequence
    // numbers are never passed to it.
    if (paging->archived && paging->byUid)
        archived = co_await paging->archived(paging->folder.uidValidity, page);
    QList<quint64> envelopes;
    QList<quint64> plain;
    for (quint64 id : page)
        (archived.contains(id) ? plain : envelopes).append(id);
    QByteArray envelopeSet = idSet(envelopes);
    QByteArray plainSet = idSet(plain);
    // Archived and new messages interleaved so finely that the two sets would
    // make over-long command lines: the whole page with envelopes, as always.
    constexpr qsizetype longestSet = 8000;
    // If every other one of the ids 1 to 6 is archived, the sets are "1,3,5" and "2,4,6", while
    // the whole page is just "1:6".
    if (envelopeSet.size() > longestSet || plainSet.size() > longestSet) {
        envelopeSet = idSet(page);
        plainSet.clear();
    }
    QList<ParsedMessage> out;
    out.reserve(page.size());
    for (const auto &[set, items] : {std::pair(envelopeSet, QByteArrayLiteral("(UID FLAGS RFC822.SIZE ENVELOPE)")),
                                     std::pair(plainSet, QByteArrayLiteral("(UID FLAGS RFC822.SIZE)"))}) {
        // An empty set is no valid FETCH argument, and either of the two can be empty.
        if (set.isEmpty())
            continue;
        auto fetched = co_await imapConnection().fetch(set, paging->byUid, items, 20s);
        for (auto &m : fetched) {
            out.append(fromFetched(std::move(m)));
            out.last().uidValidity = uidValidity;
        }
    }
    // The page may come from two fetches, and a server may answer in any order, so the sequence
    // numbers restore the order of the folder.
    std::sort(out.begin(), out.end(),
              [](const ParsedMessage &a, const ParsedMessage &b) { return a.sequenceNumber < b.sequenceNumber; });
    co_return out;
}

// Searches once and returns the last page of the hits together with the state for the remaining
// ones. An empty search also returns its state, with no page counted as delivered.
QCoro::Task<SearchBeforeResult> MailService::fetchMessagesBefore(ServerFolder folder, QDateTime before,
                                                                 ArchivedUidLookup archived)
{
    requireConnection();
    if (m_pop3)
        throw MailProtocolError(QStringLiteral("POP3 servers cannot search messages by date"));
    // A fresh selection, so that the paging state records the validity the ids of this search
    // belong to.
    folder = co_await selectMailbox(folder);
    imap::ImapClient &client = imapConnection();
    // UID SEARCH is base IMAP4rev1: sequence numbers shift with every move to the trash.
    const bool byUid = true;
    const QByteArray criteria = "BEFORE \"" + imapDate(before) + '"';
    QList<quint64> ids;
    // The retry is made after the handler because co_await is not allowed inside a catch block;
    // the flag carries the decision out of it.
    bool rejected = false;
    try {
        ids = co_await client.search(criteria, byUid, 60s);
    } catch (const imap::ImapError &) {
        // A rejected search gets one more chance; a lost connection does not.
        if (!client.isConnected())
            throw;
        rejected = true;
    }
    if (rejected)
        ids = co_await imapConnection().search(criteria, byUid, 60s);
    SearchBeforeResult result;
    auto paging = std::make_shared<SearchPaging>();
    paging->folder = folder;
    paging->ids = ids;
    paging->byUid = byUid;
    // At least 1, since a page size of 0 would give empty pages and never move forward.
    paging->pageSize = std::max(1, m_options.searchPageSize);
    paging->archived = std::move(archived);
    // Copies of the result share this object, so fetching a page through one copy advances the
    // others as well.
    result.pagingState = paging;
    result.totalCount = ids.size();
    if (ids.isEmpty())
        co_return result;
    // Must be set before the call, because fetchPage() computes the page from it.
    paging->pagesDelivered = 1;
    result.messages = co_await fetchPage(paging);
    co_return result;
}

// Another folder may have been selected since the search, so the searched one is selected again
// when needed. The ids are used only if its validity is still that of the search.
QCoro::Task<QList<ParsedMessage>> MailService::fetchNextSearchPage(SearchBeforeResult result)
{
    requireConnection();
    if (!result.hasMorePages())
        co_return {};
    std::shared_ptr<SearchPaging> paging = result.pagingState;
    const ServerFolder selected = co_await ensureSelected(paging->folder);
    // The ids of the search name other messages now.
    if (paging->byUid && selected.uidValidity != paging->folder.uidValidity)
        throw Error(QStringLiteral("The folder %1 was rebuilt on the server after it was searched; search it again")
                        .arg(paging->folder.name));
    // Raised first because fetchPage() reads it: the value 2 stands for the page before the one
    // the search returned.
    ++paging->pagesDelivered;
    co_return co_await fetchPage(paging);
}

// Downloads one message and throws when no answer carries its body. The loop compares numbers
// because a server may send FETCH data for other messages in between.
QCoro::Task<ParsedMessage> MailService::fetchMessageContents(ParsedMessage message)
{
    requireConnection();
    if (m_pop3) {
        // RETR brings only the content, so flags, envelope and numbers are kept from the given
        // message. The size becomes the number of bytes received.
        ParsedMessage whole = message;
        whole.raw = co_await m_pop3->retr(message.sequenceNumber);
        whole.size = whole.raw->size();
        co_return whole;
    }
    imap::ImapClient &client = imapConnection();
    const bool byUid = message.uid.has_value();
    // BODY.PEEK[] returns the whole message without setting its \Seen flag, as BODY[] would.
    const auto fetched = co_await client.fetch(address(message), byUid, "(UID FLAGS RFC822.SIZE BODY.PEEK[])", 60s);
    for (const auto &m : fetched) {
        const bool same = byUid ? m.uid == message.uid : m.sequenceNumber == message.sequenceNumber;
        if (same && m.body) {
            ParsedMessage whole = fromFetched(m);
            // The envelope was not asked for, and the validity is not part of the answer, so both
            // come from the message passed in.
            whole.envelope = message.envelope;
            whole.uidValidity = message.uidValidity;
            if (!whole.uid)
                whole.uid = message.uid;
            co_return whole;
        }
    }
    throw Error(QStringLiteral("Unable to download message with UID %1 / sequence ID %2")
                    .arg(message.uid ? QString::number(*message.uid) : QStringLiteral("null"))
                    .arg(message.sequenceNumber));
}

QCoro::Task<std::unique_ptr<MessageDownload>> MailService::downloadMessages(QList<ParsedMessage> messages,
                                                                              DownloadLimits limits)
{
    requireConnection();
    // maxMessages is raised to 1 first because clamp needs its lower bound not above its upper
    // one. With maxMessages 10, a messagesPerCommand of 50 becomes 10.
    limits.maxMessages = std::max(1, limits.maxMessages);
    limits.messagesPerCommand = std::clamp(limits.messagesPerCommand, 1, limits.maxMessages);
    std::unique_ptr<MessageDownload> download(new MessageDownload(std::move(messages), limits));
    if (m_pop3) {
        // The download borrows the client; the service goes on owning it.
        download->m_pop3 = m_pop3.get();
        download->m_pop3Pipelining = m_pop3Pipelining;
        co_return download;
    }
    download->m_imap = &imapConnection();
    // An empty list opens no pipeline, as nothing would be requested through it.
    if (!download->atEnd())
        download->m_pipeline = co_await download->m_imap->openPipeline();
    co_return download;
}

MessageDownload::MessageDownload(QList<ParsedMessage> messages, DownloadLimits limits)
    : m_messages(std::move(messages)), m_limits(limits)
{
}

MessageDownload::~MessageDownload() = default;

// Bytes are added with this value when a message is requested and subtracted with it when it is
// handed out. It must therefore give the same result both times, so the sizes in m_messages must
// not change in between.
qint64 MessageDownload::cost(qsizetype index) const
{
    // A size the server did not tell is taken as large, so memory stays bounded.
    const qint64 size = m_messages[index].size;
    return size > 0 ? size : 1024 * 1024;
}

// Delivers the messages in list order, one for each call, although answers may come in any order.
// A throw concerns the current message only, and the caller can go on with the following one until
// atEnd().
QCoro::Task<ParsedMessage> MessageDownload::next()
{
    if (atEnd())
        throw Error(QStringLiteral("No message left to download"));
    const qsizetype i = m_next;
    // Whatever this call ends with, it was about message i; the next is about the one after.
    const auto handedOut = qScopeGuard([this, i] {
        m_next = i + 1;
        // Only requested messages were added to the outstanding bytes, so only those are taken off
        // again.
        if (i < m_requested)
            m_outstandingBytes -= cost(i);
        m_arrived.remove(i);
        m_failed.remove(i);
    });
    if (m_finished)
        throw Error(QStringLiteral("The download was finished"));
    // Three cases: POP3 loads a window if none is left; a message not yet asked for must be
    // requested now, and a failure to do so is thrown; for one already on its way the request only
    // keeps the pipeline filled.
    if (m_pop3) {
        co_await requestPop3();
    } else if (i >= m_requested) {
        co_await request();
    } else if (!m_requestFailed) {
        // More is asked for while this one is due; a failure to ask must not
        // cost the messages that are already on their way.
        try {
            co_await request();
        } catch (const std::exception &) {
            m_requestFailed = true;
        }
    }
    // Each event settles some message, perhaps not this one; take() files it under its index for a
    // later call. The loop ends when index i has arrived or failed.
    for (;;) {
        if (const auto arrived = m_arrived.find(i); arrived != m_arrived.end())
            co_return std::move(*arrived);
        if (const auto failed = m_failed.constFind(i); failed != m_failed.cend())
            throw Error(*failed);
        // With nothing in flight, or i never requested, no event could settle this message, and
        // waiting would be pointless.
        if (!m_pipeline || m_pipeline->inFlight() == 0 || i >= m_requested)
            throw Error(QStringLiteral("Not connected"));
        take(co_await m_pipeline->next(60s));
    }
}

// Tells without waiting whether the outcome of the next message is known, and does not advance to
// the one after. A failed message counts as known, since next() can report it. Events already
// received are filed on the way.
bool MessageDownload::nextArrived()
{
    if (atEnd() || m_finished)
        return false;
    const qsizetype i = m_next;
    const auto known = [&] { return m_arrived.contains(i) || m_failed.contains(i); };
    try {
        while (!known() && m_pipeline && i < m_requested) {
            std::optional<imap::PipelineEvent> event = m_pipeline->poll();
            if (!event)
                break;
            take(std::move(*event));
        }
    } catch (const std::exception &) {
        return true; // the connection failed: next() says so at once
    }
    return known();
}

// Keeps commands in flight: whole commands of messagesPerCommand while there
// is room, a smaller one when sizes leave no more room or the list ends.
QCoro::Task<void> MessageDownload::request()
{
    // Each round builds one command from the consecutive messages first to end - 1. They must all
    // be named by UID or all by sequence number, because one command cannot mix the two.
    while (m_pipeline && m_requested < m_messages.size()) {
        const qsizetype first = m_requested;
        const bool byUid = m_messages[first].uid.has_value();
        // Counted in a local copy, so a round that sends nothing leaves the members as they were.
        qint64 bytes = m_outstandingBytes;
        qsizetype end = first;
        bool fullByCount = false;
        while (end < m_messages.size() && end - first < m_limits.messagesPerCommand
               && m_messages[end].uid.has_value() == byUid) {
            // The window counts from m_next, so it includes messages that have arrived but were
            // not taken. With maxMessages 100 and 20 for each command, 0 to 99 are requested
            // first. After one is taken there is room for one, which waits; at 10 free places a
            // command of 10 goes out.
            if (end - m_next >= m_limits.maxMessages) {
                fullByCount = true;
                break;
            }
            const qint64 c = cost(end);
            // A message larger than maxBytes would never fit. It is let through once it is the
            // next to be handed out, when nothing else is outstanding.
            if (bytes + c > m_limits.maxBytes) {
                // Alone when it is the only one asked for.
                if (end == m_next) {
                    bytes += c;
                    ++end;
                }
                break;
            }
            bytes += c;
            ++end;
        }
        if (end == first)
            co_return;
        // Many small commands would cost the server more than they gain.
        if (fullByCount && end - first < m_limits.messagesPerCommand / 2 && m_pipeline->inFlight() > 0)
            co_return;
        QList<quint64> ids;
        QList<qsizetype> members;
        for (qsizetype k = first; k < end; ++k) {
            ids.append(byUid ? *m_messages[k].uid : m_messages[k].sequenceNumber);
            members.append(k);
        }
        // Sorted only for the command, so that idSet() can form ranges. ids keeps the list order,
        // because ids[k] belongs to members[k] below.
        QList<quint64> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        const int command =
            co_await m_pipeline->send(MailService::idSet(sorted), byUid, "(UID FLAGS RFC822.SIZE BODY.PEEK[])");
        // Only what was sent is due.
        for (qsizetype k = 0; k < members.size(); ++k)
            (byUid ? m_dueByUid : m_dueBySequence).insert(ids[k], members[k]);
        // Kept for the end of the command, when take() looks up which of its messages were not
        // delivered.
        m_commands.insert(command, members);
        // Advanced only after the send returned. If it throws, these messages do not count as
        // requested and add no outstanding bytes.
        m_requested = end;
        m_outstandingBytes = bytes;
    }
}

// Files one event under the index of its message, in m_arrived or m_failed. It is the only place
// that takes messages off the due tables, so each request is settled once.
void MessageDownload::take(imap::PipelineEvent event)
{
    if (event.kind == imap::PipelineEvent::Kind::Message) {
        imap::FetchedMessage &m = event.message;
        qsizetype index = -1;
        // The UID is tried first; the sequence table holds only messages that were requested
        // without one. Taking the entry out is what makes a second answer for the same message
        // find nothing.
        if (m.uid && m_dueByUid.contains(*m.uid))
            index = m_dueByUid.take(*m.uid);
        else if (m_dueBySequence.contains(m.sequenceNumber))
            index = m_dueBySequence.take(m.sequenceNumber);
        if (index < 0)
            return; // not asked for, or a second copy
        ParsedMessage whole = fromFetched(std::move(m));
        whole.envelope = m_messages[index].envelope;
        whole.uidValidity = m_messages[index].uidValidity;
        if (!whole.uid)
            whole.uid = m_messages[index].uid;
        // Nothing where the server announced bytes is a failed download, never an empty message.
        const qint64 announced = std::max(whole.size, m_messages[index].size);
        if ((!whole.raw || whole.raw->isEmpty()) && announced > 0) {
            m_failed.insert(index, QStringLiteral("The server sent no content for message %1, announced with %2 bytes")
                                       .arg(QString::fromLatin1(address(whole)))
                                       .arg(announced));
            return;
        }
        m_arrived.insert(index, std::move(whole));
        return;
    }
    if (event.kind != imap::PipelineEvent::Kind::CommandDone)
        return;
    // What the finished command did not deliver will not come.
    for (const qsizetype index : m_commands.take(event.command)) {
        const ParsedMessage &m = m_messages[index];
        // Messages that arrived were removed from these tables by then, so a successful removal
        // here means this one was never answered.
        const bool due = m.uid ? m_dueByUid.remove(*m.uid) > 0 : m_dueBySequence.remove(m.sequenceNumber) > 0;
        if (!due)
            continue;
        // The reason the command failed is preferred. A command that succeeded without delivering
        // the message gets the general text.
        m_failed.insert(index, !event.failure.isNull()
                                   ? event.failure
                                   : QStringLiteral("Unable to download message with UID %1 / sequence ID %2")
                                         .arg(m.uid ? QString::number(*m.uid) : QStringLiteral("null"))
                                         .arg(m.sequenceNumber));
    }
}

QCoro::Task<void> MessageDownload::requestPop3()
{
    // Nothing is asked while the current window still has messages to hand out. After a window of
    // 0 to 3, m_requested is 4, and the calls for 1, 2 and 3 return here at once.
    if (m_requested > m_next || m_requested >= m_messages.size())
        co_return;
    if (!m_pop3 || !m_pop3->isConnected())
        throw Error(QStringLiteral("Not connected"));
    // One window at a time, everything handed out before the next is asked for.
    const qsizetype first = m_requested;
    // The first message goes in whatever its size, so one above maxBytes is still fetched. Without
    // pipelining the window stays at this one message.
    qsizetype end = first + 1;
    qint64 bytes = cost(first);
    if (m_pop3Pipelining) {
        while (end < m_messages.size() && end - first < m_limits.maxMessages && bytes + cost(end) <= m_limits.maxBytes)
            bytes += cost(end++);
    }
    QList<quint64> numbers;
    for (qsizetype k = first; k < end; ++k)
        numbers.append(m_messages[k].sequenceNumber);
    // Set before the wait, so an exception from the retrieval does not lead to a second request:
    // the rest of this window then fails in next(). The byte count is assigned, not added, because
    // the previous window is used up.
    m_requested = end;
    m_outstandingBytes = bytes;
    const QList<pop3::Retrieved> answers = co_await m_pop3->retrMany(numbers);
    for (qsizetype k = first; k < end; ++k) {
        // The answers are in the order of the numbers, so message k has its answer at k - first.
        const pop3::Retrieved &r = answers[k - first];
        if (!r.failure.isNull()) {
            m_failed.insert(k, r.failure);
            continue;
        }
        ParsedMessage whole = m_messages[k];
        whole.raw = r.bytes;
        whole.size = r.bytes.size();
        m_arrived.insert(k, std::move(whole));
    }
}

QCoro::Task<void> MessageDownload::finish()
{
    // Set before the wait, so that next() and nextArrived() refuse from now on while the answers
    // still due are drained from the pipeline.
    m_finished = true;
    // POP3 answers are read a window at a time: none are left due.
    if (m_pipeline) {
        co_await m_pipeline->drain(60s);
        m_pipeline.reset();
    }
    m_arrived.clear();
    m_failed.clear();
}

namespace {

// Commands in flight at once: enough to keep a distant server busy, few
// enough that progress and failures are seen soon.
constexpr int kCommandWindow = 64;
// UIDs in one command where the answer names the ones it took effect on.
constexpr qsizetype kUidsPerCommand = 1000;

// Says how applyToUids() learns which messages were affected. The choice matters because a UID
// command skips UIDs that no longer exist and still answers OK, so the OK for a set does not prove
// each member.
enum class Counted {
    EachOwn,        // one command per UID; an OK answer counts
    SetsByCopyUid,  // sets share a command; COPYUID names the UIDs copied or moved
    SetsByOk,       // sets share a command; an OK answer counts for the whole set
};

// The first folder flagged as trash wins. An empty result means there is none, and callers then
// only mark messages as deleted.
QByteArray trashFolder(const QList<ServerFolder> &folders)
{
    for (const ServerFolder &f : folders) {
        if (f.hasFlag("\\Trash"))
            return f.encodedPath;
    }
    return {};
}

// Runs "<verb> <uids><tail>" on the uids with many commands in flight and
// returns the UIDs it took effect on. A refused set is tried again one UID
// at a time, so one refused message stops no other.
// A lost connection ends it with what was answered so far and the reason.
QCoro::Task<TrashMove> applyToUids(imap::ImapClient *client, QByteArray verb, QByteArray tail, QList<quint64> uids,
                                   Counted counted, std::function<void(qsizetype)> answered)
{
    TrashMove out;
    QSet<quint64> &done = out.moved;
    // A server's COPYUID counts only for UIDs that were asked for.
    const QSet<quint64> asked(uids.cbegin(), uids.cend());
    // 2500 UIDs sharing commands make three groups of 1000, 1000 and 500; under EachOwn they make
    // 2500 groups of one.
    QList<QList<quint64>> groups;
    const qsizetype perCommand = counted == Counted::EachOwn ? 1 : kUidsPerCommand;
    for (qsizetype i = 0; i < uids.size(); i += perCommand)
        groups.append(uids.mid(i, perCommand));
    // The client can be deleted while this coroutine waits, so it is held by a pointer that turns
    // null and is tested before each round.
    QPointer<imap::ImapClient> connection(client);
    // At most two rounds: the first sends the groups, the second the single UIDs of refused sets.
    // A refused single UID is not queued again, which ends the loop.
    for (bool firstRound = true; !groups.isEmpty(); firstRound = false) {
        QList<QList<quint64>> again;
        if (!connection) {
            out.failure = QStringLiteral("Not connected");
            co_return out;
        }
        std::unique_ptr<imap::CommandPipeline> pipeline;
        try {
            pipeline = co_await connection->openPipeline();
        } catch (const std::exception &e) {
            out.failure = QString::fromUtf8(e.what());
            co_return out;
        }
        // Maps the number of a command to the index of its group, because an answer names only the
        // command.
        QHash<int, qsizetype> sent;
        qsizetype next = 0;
        while (next < groups.size() || pipeline->inFlight() > 0) {
            imap::PipelineEvent event;
            try {
                // The window is filled up before each read, so a finished command is replaced at
                // once.
                while (next < groups.size() && pipeline->inFlight() < kCommandWindow) {
                    const int number =
                        co_await pipeline->sendCommand(verb + ' ' + MailService::idSet(groups[next]) + tail);
                    sent.insert(number, next++);
                }
                event = co_await pipeline->next(60s);
            } catch (const std::exception &e) {
                // What the server did with the commands still unanswered is not known.
                out.failure = QString::fromUtf8(e.what());
                co_return out;
            }
            // Looked for in every event, not only the final one, because a server may send COPYUID
            // for a MOVE ahead of the command's own answer.
            if (counted == Counted::SetsByCopyUid && event.code.toUpper() == "COPYUID") {
                const QList<QByteArray> fields = event.codeArguments.simplified().split(' ');
                // The fields are the UID validity, the source UIDs and the new UIDs. From "7 10:12
                // 40:42" the middle one is read, giving 10, 11 and 12.
                if (fields.size() == 3) {
                    for (const quint64 uid : MailService::parseIdSet(fields[1])) {
                        if (asked.contains(uid))
                            done.insert(uid);
                    }
                }
            }
            if (event.kind != imap::PipelineEvent::Kind::CommandDone)
                continue;
            // The reference stays valid through the round, since groups is replaced only after the
            // inner loop.
            const QList<quint64> &group = groups[sent.take(event.command)];
            if (!event.failure.isNull()) {
                qCWarning(lcMail).noquote() << QStringLiteral("%1 %2 failed: %3")
                                                     .arg(QString::fromLatin1(verb),
                                                          QString::fromLatin1(MailService::idSet(group)), event.failure);
                // COPYUID of a partly done set came before its answer.
                if (group.size() > 1) {
                    // Only UIDs not yet confirmed are tried again, as repeating a finished copy
                    // would put a second one in the trash.
                    for (const quint64 uid : group) {
                        if (!done.contains(uid))
                            again.append({uid});
                    }
                }
            } else if (counted != Counted::SetsByCopyUid) {
                for (const quint64 uid : group)
                    done.insert(uid);
            }
            // The retry round covers UIDs already reported with their set, so reporting it too
            // would count them twice.
            if (firstRound && answered)
                answered(group.size());
        }
        groups = std::move(again);
    }
    co_return out;
}

} // namespace

// Returns the UIDs that were dealt with and, if the run broke off, the reason. The UIDs must
// belong to the selected folder under the given validity; otherwise it throws before sending
// anything. Refusals of single messages are logged and show only as UIDs missing from the result.
QCoro::Task<TrashMove> MailService::moveToTrash(qint64 uidValidity, QList<quint64> uids,
                                               std::function<void(qsizetype)> progress)
{
    requireConnection();
    if (m_pop3)
        throw Error(QStringLiteral("POP3 messages are deleted by number, not by UID"));
    if (m_selected.isEmpty() || uidValidity == 0 || m_selectedFolder.uidValidity != uidValidity)
        throw Error(QStringLiteral("The UIDs belong to UID validity %1, the selected folder has %2: nothing was moved")
                        .arg(uidValidity)
                        .arg(m_selected.isEmpty() ? 0 : m_selectedFolder.uidValidity));
    // Ascending order lets idSet() form ranges, and duplicates would be copied or counted twice. 0
    // is never a valid UID.
    std::sort(uids.begin(), uids.end());
    uids.erase(std::unique(uids.begin(), uids.end()), uids.end());
    uids.removeAll(0);
    if (uids.isEmpty())
        co_return {};
    imap::ImapClient *client = &imapConnection();
    const QByteArray trash = trashFolder(m_folders);
    const bool uidplus = client->hasCapability("UIDPLUS");
    // Only a server with UIDPLUS names the copied UIDs. Without it each UID needs a command of its
    // own, so that its answer can be matched to it.
    const Counted byAnswer = uidplus ? Counted::SetsByCopyUid : Counted::EachOwn;
    qsizetype answered = 0;
    // Turns the group sizes from applyToUids() into a running total: groups of 1000, 1000 and 500
    // report 1000, 2000 and 2500. Refused messages count too, as they are answered.
    auto told = [progress, answered](qsizetype n) mutable {
        answered += n;
        if (progress)
            progress(answered);
    };
    const QByteArray deleted = " +FLAGS.SILENT (\\Deleted)";
    // Without a trash folder, or inside the trash itself, there is nowhere to move to. The
    // messages are only marked as deleted and stay until the folder is expunged.
    if (trash.isEmpty() || trash == m_selected)
        co_return co_await applyToUids(client, "UID STORE", deleted, uids, Counted::EachOwn, told);
    const imap::Part folder = imap::ImapClient::argument(trash);
    if (folder.literal) {
        // A name that must go as a literal cannot be pipelined: one message at a time.
        TrashMove out;
        for (const quint64 uid : std::as_const(uids)) {
            ParsedMessage m;
            m.uid = uid;
            try {
                co_await moveMessageToTrash(m);
                out.moved.insert(uid);
            } catch (const Error &e) {
                qCWarning(lcMail).noquote() << QStringLiteral("Failed to move message %1 to trash: %2").arg(uid).arg(e.message());
                // A refusal concerns one message and the loop goes on; a lost connection would
                // fail every later one, so it ends the run with the reason.
                if (!isConnected()) {
                    out.failure = e.message();
                    break;
                }
            }
            told(1);
        }
        co_return out;
    }
    const QByteArray to = ' ' + folder.bytes;
    // MOVE does the work in one command. The steps after it replace it as copy, mark and expunge,
    // each working only on the UIDs the step before confirmed: if 4 of 5 were copied, 4 are
    // marked.
    if (client->hasCapability("MOVE"))
        co_return co_await applyToUids(client, "UID MOVE", to, uids, byAnswer, told);
    TrashMove copied = co_await applyToUids(client, "UID COPY", to, uids, byAnswer, told);
    // Only a copied message is marked: nothing leaves the folder without its copy in the trash.
    const auto sorted = [](const QSet<quint64> &set) {
        QList<quint64> out(set.begin(), set.end());
        std::sort(out.begin(), out.end());
        return out;
    };
    // No progress is passed, because the copy step has already reported these messages.
    TrashMove marked = co_await applyToUids(client, "UID STORE", deleted, sorted(copied.moved), Counted::SetsByOk, {});
    // Marking can succeed after the copy run broke off, and the caller must still learn that not
    // all messages were handled.
    if (marked.failure.isNull())
        marked.failure = copied.failure;
    // Without UIDPLUS there is only the plain EXPUNGE, which would remove every message marked as
    // deleted in the folder, also those marked elsewhere. The messages are left marked instead.
    if (!uidplus || !marked.failure.isNull())
        co_return marked;
    TrashMove expunged = co_await applyToUids(client, "UID EXPUNGE", {}, sorted(marked.moved), Counted::SetsByOk, {});
    // Marked ones stay marked when their UID EXPUNGE went unanswered: they leave with the next expunge.
    if (!expunged.failure.isNull())
        expunged.moved = marked.moved;
    co_return expunged;
}

// For IMAP the whole list goes through moveToTrash(), and a broken run is thrown as an Error.
// Messages not named by a UID of the selected folder are logged and left where they are.
QCoro::Task<void> MailService::moveMessagesToTrash(QList<ParsedMessage> messages)
{
    requireConnection();
    if (m_imap) {
        // Without its UID a message could be named only by a number that shifts
        // with every move; a UID of another validity names another message.
        const qint64 validity = m_selectedFolder.uidValidity;
        QList<quint64> uids;
        for (const ParsedMessage &m : std::as_const(messages)) {
            if (m.uid && m.uidValidity == validity)
                uids.append(*m.uid);
            else
                qCWarning(lcMail).noquote() << QStringLiteral("Message %1 is not named by a UID of the selected folder: not moved")
                                                     .arg(m.uid ? QString::number(*m.uid) : QString::number(m.sequenceNumber));
        }
        const TrashMove moved = co_await moveToTrash(validity, uids);
        if (!moved.failure.isNull())
            throw Error(moved.failure);
        co_return;
    }
    // Reached for POP3 only, as the IMAP branch returns. Each message is marked on its own, and a
    // failure is logged without stopping the rest.
    for (const ParsedMessage &m : messages) {
        try {
            co_await moveMessageToTrash(m);
        } catch (const Error &e) {
            qCWarning(lcMail).noquote() << QStringLiteral("Failed to move message %1 to trash: %2")
                                                 .arg(m.uid ? QString::number(*m.uid) : QString::number(m.sequenceNumber),
                                                      e.message());
        }
    }
}

// Handles one message with one command after another, each awaited. It also serves trash names
// that cannot be pipelined. Errors are passed on to the caller.
QCoro::Task<void> MailService::moveMessageToTrash(ParsedMessage m)
{
    requireConnection();
    if (m_pop3) {
        co_await m_pop3->dele(m.sequenceNumber);
        co_return;
    }
    const QByteArray trashPath = trashFolder(m_folders);
    imap::ImapClient &client = imapConnection();
    // Chosen by the same test as in address(), so the number and the form of the command agree.
    const QByteArray prefix = m.uid ? "UID " : "";
    const QByteArray id = address(m);
    if (!trashPath.isEmpty() && trashPath != m_selected) {
        if (client.hasCapability("MOVE")) {
            co_await client.execute({{prefix + "MOVE " + id + ' '}, imap::ImapClient::argument(trashPath)});
        } else {
            // The copy is awaited before the original is marked, so an exception from COPY leaves
            // the original untouched.
            co_await client.execute({{prefix + "COPY " + id + ' '}, imap::ImapClient::argument(trashPath)});
            co_await client.execute({{prefix + "STORE " + id + " +FLAGS.SILENT (\\Deleted)"}});
            // UID EXPUNGE removes this one message only. Where it is not available the message
            // stays marked in the folder.
            if (client.hasCapability("UIDPLUS") && m.uid)
                co_await client.execute({{"UID EXPUNGE " + id}});
        }
    } else {
        co_await client.execute({{prefix + "STORE " + id + " +FLAGS.SILENT (\\Deleted)"}});
    }
}

// Goes through the same steps as connect() with a client of its own, so a running session is not
// touched. Returning means the login worked; every failure is an exception.
QCoro::Task<void> MailService::trialLogin(QString host, int port, QString user, QString password, bool imap,
                                          bool useSsl, QString trustedCertificate, bool isOAuth)
{
    const QByteArray pin = pinFor(trustedCertificate, host, port);
    if (imap) {
        imap::ClientOptions options;
        options.caCertificates = m_options.caCertificates;
        options.pinnedCertificate = pin;
        imap::ImapClient client(options);
        co_await client.connectToServer(host, quint16(port), useSsl);
        if (!useSsl) {
            if (client.hasCapability("STARTTLS"))
                co_await client.startTls();
            else
                requirePlainLoginAllowed(host);
        }
        if (isOAuth)
            co_await client.authenticateXOAuth2(user, password);
        else
            co_await client.login(user, password);
        co_await client.logout();
        co_return;
    }
    pop3::ClientOptions options;
    options.caCertificates = m_options.caCertificates;
    options.pinnedCertificate = pin;
    pop3::Pop3Client client(options);
    co_await client.connectToServer(host, quint16(port), useSsl);
    if (!useSsl)
        co_await client.stls();
    co_await client.login(user, password);
    co_await client.quit();
}

// Only IMAP accounts are tried; others give false without a connection. An Error during the trial
// is logged and also gives false.
QCoro::Task<bool> MailService::checkOAuthLogin(Account account, QString accessToken)
{
    if (account.protocol != MailProtocol::imap)
        co_return false;
    try {
        co_await trialLogin(account.imapServer, account.imapPort, account.login(), accessToken, true, account.useSsl,
                            account.trustedCertificate.value_or(QString()), true);
        co_return true;
    } catch (const Error &e) {
        qCInfo(lcMail).noquote() << QStringLiteral("%1 cannot log in with this sign-in: %2").arg(account.email, e.message());
    }
    co_return false;
}

QCoro::Task<std::optional<ServerSettings>> MailService::discover(QString address)
{
    DiscoveryOptions options = m_options.discovery;
    // The certificates of the service are used only when the discovery options bring none of their
    // own.
    if (options.caCertificates.isEmpty())
        options.caCertificates = m_options.caCertificates;
    AutoDiscovery discovery(options);
    try {
        // Awaited inside the try block so that an exception from the search is caught here and
        // turned into an empty result.
        co_return co_await discovery.discover(address);
    } catch (const std::exception &e) {
        qCWarning(lcMail).noquote()
            << QStringLiteral("Auto-discovery failed for %1: %2").arg(address, QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

// Reduces checkConnection() to yes or no and passes no trusted certificate, so none is pinned for
// the test.
QCoro::Task<bool> MailService::testConnection(QString host, int port, QString user, QString password, bool imap,
                                              bool useSsl)
{
    co_return (co_await checkConnection(host, port, user, password, imap, useSsl, {})).ok;
}

// Reports a failed login in the result instead of throwing. ok is set only after the trial has
// returned.
QCoro::Task<MailService::ConnectionCheck> MailService::checkConnection(QString host, int port, QString user,
                                                                       QString password, bool imap, bool useSsl,
                                                                       QString trustedCertificate)
{
    ConnectionCheck check;
    try {
        co_await trialLogin(host, port, user, password, imap, useSsl, trustedCertificate);
        check.ok = true;
    } catch (const MailProtocolError &e) {
        // Handled ahead of the general case because only this error carries a cause and a
        // certificate, which the caller gets with the result.
        qCWarning(lcMail).noquote() << QStringLiteral("Connection test failed: %1").arg(e.message());
        check.cause = e.cause();
        check.certificate = e.certificate();
    } catch (const std::exception &e) {
        qCWarning(lcMail).noquote() << QStringLiteral("Connection test failed: %1").arg(QString::fromUtf8(e.what()));
    }
    co_return check;
}

} // namespace korvane
