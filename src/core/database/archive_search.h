#pragma once

#include "async/error.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>
#include <optional>
#include <utility>

namespace korvane {

class SqliteConnection;

// One line of a search result: what the list shows, no bodies.
struct SearchHit {
    qint64 id = 0;
    QString subject;
    QString sender;
    QString senderName;
    QDateTime date;
    bool hasAttachments = false;
    // Plain text: the words around the first match in the body, or the
    // body's beginning when the match is in another field.
    QString preview;
    // (start, length) of each matched word in the preview, in UTF-16 units.
    QList<std::pair<int, int>> marks;
    // When the mail matches only in an attachment: that attachment, and the
    // preview comes from its text.
    qint64 attachmentId = 0;
    QString attachmentName;

    bool operator==(const SearchHit &) const = default;
};

struct SearchPage {
    qint64 total = 0;
    QList<SearchHit> hits; // at most kSearchLimit
};

inline constexpr int kSearchLimit = 100;

// What narrows a search besides its text; every part is optional. Alone (no
// text) it lists the mails it lets through.
struct SearchFilter {
    bool hasAttachment = false;
    // Unix seconds: from inclusive, until exclusive.
    std::optional<qint64> from;
    std::optional<qint64> until;
    std::optional<qint64> accountId;
    std::optional<qint64> folderId;
    // With an @, the sender's address (any letter case); without, a part of
    // the sender's address or name.
    QString sender;

    bool isEmpty() const
    {
        return !hasAttachment && !from && !until && !accountId && !folderId && sender.isEmpty();
    }
    bool operator==(const SearchFilter &) const = default;
};

// A sender the archive holds, for completing the sender filter.
struct SenderSuggestion {
    QString address;
    QString name;
    qint64 mails = 0;

    bool operator==(const SenderSuggestion &) const = default;
};

class SearchCancelledError : public Error {
public:
    SearchCancelledError() : Error(QStringLiteral("The search was superseded.")) {}
};

// The first kSearchLimit hits of a full-text match expression in the order
// the sort key names ("rank", "date_desc", "date_asc", "subject", "sender";
// anything else is "rank"), equal keys by id, and the number of all hits. A
// mail is a hit when it matches or one of its attachments does (by name or
// text). The filter narrows the hits; with an empty expression the hits are
// the mails the filter lets through ("rank" is then newest first), and with
// neither there are none. Setting *cancelled makes it throw
// SearchCancelledError soon, also from inside a statement.
SearchPage searchArchive(SqliteConnection &c, const QString &match, const QString &sortKey,
                         const std::atomic<bool> *cancelled = nullptr, const SearchFilter &filter = {});

// Up to limit senders whose address begins with the text, or whose name has
// a word beginning with it (any letter case), those with the most mails first.
QList<SenderSuggestion> suggestSenders(SqliteConnection &c, const QString &text, int limit = 8);

// The words of a full-text match expression as the index compares them
// (letters and digits, case and accents folded), in order.
QStringList searchTerms(const QString &match);

// The preview of a hit: the words around the first place where the terms
// stand one after the other in the body (the last one may begin a longer
// word when lastIsPrefix), each matched word marked; without such a place
// (the hit is in another field) the body's first 100 characters, and "..."
// after longer ones. White space is folded to single spaces.
void makePreview(const QStringList &terms, bool lastIsPrefix, const QString &body, QString *preview,
                 QList<std::pair<int, int>> *marks);

} // namespace korvane
