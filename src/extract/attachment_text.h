#pragma once

#include <QByteArray>
#include <QString>

namespace korvane::extract {

// What reading an attachment's text came to.
enum class Outcome {
    Text,        // text, perhaps cut at the limit
    NoText,      // a readable file without text (a scanned PDF, an empty sheet)
    Encrypted,   // a password stands in the way
    Unreadable,  // damaged, or not what its name says
    Unsupported, // a format without a reader here
};

struct Result {
    Outcome outcome = Outcome::Unsupported;
    QByteArray text; // UTF-8
    QString reason;  // for the outcomes without text
    bool cut = false; // the text reached the limit
};

// The formats read here: PDF, Office Open XML and OpenDocument text,
// spreadsheets and presentations, RTF. Judged by the file name's extension.
bool readsFormat(const QString &fileName);

// The text of the file at path, at most maxBytes of UTF-8. fileName (the
// attachment's own name) tells the format. Parses untrusted input: run it
// only in the helper process, where limits stop a parser that goes wrong.
Result extractText(const QString &path, const QString &fileName, qsizetype maxBytes);

// The parts of extractText, for the formats' tests.
Result pdfText(const QByteArray &bytes, qsizetype maxBytes);
Result zipXmlText(const QString &path, const QString &extension, qsizetype maxBytes);
Result rtfText(const QByteArray &bytes, qsizetype maxBytes);

} // namespace korvane::extract
