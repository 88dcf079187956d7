#pragma once

#include "async/error.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>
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

    bool operator==(const SearchHit &) const = default;
};

struct SearchPage {
    qint64 total = 0;
    QList<SearchHit> hits; // at most kSearchLimit
};

inline constexpr int kSearchLimit = 100;

class SearchCancelledError : public Error {
public:
    SearchCancelledError() : Error(QStringLiteral("The search was superseded.")) {}
};

// The first kSearchLimit hits of a full-text match expression in the order
// the sort key names ("rank", "date_desc", "date_asc", "subject", "sender";
// anything else is "rank"), equal keys by id, and the number of all hits.
// Setting *cancelled makes it throw SearchCancelledError soon, also from
// inside a statement.
SearchPage searchArchive(SqliteConnection &c, const QString &match, const QString &sortKey,
                         const std::atomic<bool> *cancelled = nullptr);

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
