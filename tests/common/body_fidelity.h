#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace korvane::test {

// One place where a body that its headers label correctly did not come
// through the normaliser or the import as the MIME decoder gave it.
struct BodyChange {
    QString where;  // "part 1.2 text/plain", "import"
    QString what;   // "content", "moved to html", "moved to text", "lost"
    QString before; // the decoded body, trimmed
    QString after;

    QString describe() const;
};

struct BodyFidelityReport {
    int textParts = 0; // the text parts looked at
    QList<BodyChange> changes;
};

// Every text/plain and text/html part goes through the normaliser as the
// message view runs it (no hints); the whole message goes through the
// import's body decoding.
BodyFidelityReport checkBodyFidelity(const QByteArray &raw);
// What the import stores for the message: (html, text).
std::pair<QString, QString> importedBodies(const QByteArray &raw);

} // namespace korvane::test
