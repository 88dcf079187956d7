#pragma once

#include "imap/imap_client.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace korvane {

// One folder on the server as listMailboxes reports it.
struct ServerFolder {
    QString path;              // decoded full name; becomes folders.path
    QString name;              // last component, decoded; becomes folders.display_name
    QByteArray encodedPath;    // as the server spells it, for commands
    QList<QByteArray> flags;   // LIST and special-use attributes as sent
    QByteArray delimiter;
    qint64 messageCount = 0;
    qint64 uidValidity = 0;

    // Attribute test without regard to letter case; "INBOX" in any case counts as \Inbox.
    bool hasFlag(const QByteArray &flag) const;
    // A parent that only holds other folders (\Noselect), or one the server
    // lists without it existing (\NonExistent), cannot be opened.
    bool selectable() const { return !hasFlag("\\Noselect") && !hasFlag("\\NonExistent"); }
    bool operator==(const ServerFolder &) const = default;
};

// A message as the protocol client delivers it: an envelope from a search
// page, or a whole message with its raw text.
struct ParsedMessage {
    std::optional<quint64> uid;
    // The folder's UID validity the uid was read under: the uid names this
    // message only while the folder still has it. 0: unknown (POP3, or a
    // message not read from a selected IMAP folder).
    qint64 uidValidity = 0;
    quint64 sequenceNumber = 0;
    QStringList flags;
    qint64 size = 0;
    std::optional<imap::Envelope> envelope;
    std::optional<QByteArray> raw; // the whole message, when downloaded
};

// The ids a before-date search matched and how far they have been paged.
// Which of the given UIDs the archive already holds whole, for the folder's
// UID validity as the server reports it now (the first argument).
using ArchivedUidLookup = std::function<QCoro::Task<QSet<quint64>>(qint64, QList<quint64>)>;

struct SearchPaging {
    ServerFolder folder;
    QList<quint64> ids;  // ascending, as the server returned them
    bool byUid = true;   // false: sequence numbers
    int pageSize = 10000;
    int pagesDelivered = 0;
    ArchivedUidLookup archived; // may be empty
};

struct SearchBeforeResult {
    QList<ParsedMessage> messages; // page 1, ascending sequence numbers
    qint64 totalCount = 0;
    // Shared, so that paging through a copy advances every copy.
    std::shared_ptr<SearchPaging> pagingState;

    bool hasMorePages() const
    {
        return pagingState && qint64(pagingState->pagesDelivered) * pagingState->pageSize < pagingState->ids.size();
    }
};

enum class SocketSecurity { Tls, StartTls, None };

struct IncomingServer {
    QString host;
    quint16 port = 0;
    bool imap = true;
    SocketSecurity security = SocketSecurity::Tls;
};

struct ServerSettings {
    IncomingServer incoming; // the preferred incoming server
};

} // namespace korvane
