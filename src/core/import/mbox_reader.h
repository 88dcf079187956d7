#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace korvane::mbox {

// One message of an mbox file: from its "From " line up to the blank line
// that comes before the next one (or the end of the file).
struct MessageSpan {
    qint64 offset = 0;
    qint64 length = 0;
};

// The date of a separator line ("From sender asctime-date"), or none when the
// line is no separator. A separator with an impossible date (Feb 31) gives an
// invalid QDateTime.
std::optional<QDateTime> separatorDate(QByteArrayView line);

// Fills the buffer with the next bytes: how many, 0 at the end, below 0 on an error.
using ReadFunction = std::function<qint64(char *buffer, qint64 size)>;

// Reads the stream once, front to back, with a fixed buffer, handing each
// message found to onMessage. Returns the reason when the stream cannot be read
// (the messages found before stay valid) or does not begin with a message.
QString scan(const ReadFunction &read, const std::function<void(const MessageSpan &)> &onMessage);
QString scanFile(const QString &path, const std::function<void(const MessageSpan &)> &onMessage);

// A message as an .eml file would hold it: the separator line cut off (its date
// returned through envelopeDate); quoted lines are kept as they are.
QByteArray messageBytes(const QByteArray &span, std::optional<QDateTime> *envelopeDate);

} // namespace korvane::mbox
