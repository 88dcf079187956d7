// Mbox files as mail programs and exports write them: Thunderbird's "From - …",
// Takeout's "From 123@xxx … +0000 2017", Python's "From MAILER-DAEMON …", with
// LF or CRLF. Quoted body lines (">From ") stay as the writer left them: mboxo
// and mboxrd cannot be told apart, and Python's mailbox, mutt, Dovecot and
// Thunderbird unquote nothing either.
#include "mbox_reader.h"

#include <QFile>
#include <QRegularExpression>

#include <cstring>

namespace korvane::mbox {

namespace {

// Longer lines are never separators; only this much of a line is looked at.
constexpr qsizetype kLineHead = 512;
constexpr qsizetype kBufferSize = 1 << 20;

QByteArrayView withoutLineEnd(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool isBlank(QByteArrayView line)
{
    return withoutLineEnd(line).isEmpty();
}

class LineReader {
public:
    explicit LineReader(const ReadFunction &read) : m_read(read), m_buffer(kBufferSize, Qt::Uninitialized) {}

    // The next line's start, its length (line end included) and its first
    // kLineHead bytes; false at the end of the file or on a read error.
    bool next(qint64 *start, qint64 *length, QByteArray *head)
    {
        if (m_pos == m_end && !refill())
            return false;
        *start = m_base + m_pos;
        *length = 0;
        head->clear();
        for (;;) {
            const char *p = m_buffer.constData() + m_pos;
            const qsizetype available = m_end - m_pos;
            const auto *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(available)));
            const qsizetype taken = lf ? qsizetype(lf - p) + 1 : available;
            if (head->size() < kLineHead)
                head->append(p, std::min(taken, kLineHead - head->size()));
            m_pos += taken;
            *length += taken;
            if (lf || !refill())
                return true;
        }
    }

    bool failed() const { return m_failed; }

private:
    bool refill()
    {
        m_base += m_end;
        m_pos = m_end = 0;
        const qint64 n = m_read(m_buffer.data(), m_buffer.size());
        if (n < 0) {
            m_failed = true;
            return false;
        }
        m_end = qsizetype(n);
        return n > 0;
    }

    const ReadFunction &m_read;
    QByteArray m_buffer;
    qint64 m_base = 0;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_failed = false;
};

} // namespace

std::optional<QDateTime> separatorDate(QByteArrayView line)
{
    line = withoutLineEnd(line);
    if (!line.startsWith("From "))
        return std::nullopt;
    // A sender without spaces (or "-", or nothing, or a mailing-list archive's
    // "name at host"), perhaps followed by bracketed notes as some spam tools
    // write them ("x@[10.1.2.3] [ufa]"), then a date with weekday, month, day,
    // time and year; a zone may stand before or after the year, and some
    // Thunderbird add-ons put the year before the time. A sentence ("From
    // here on Tue …") stays body text.
    static const QRegularExpression date(
        QStringLiteral("^(?:\\S+ at \\S+|\\S*(?:\\s+[\\[(][^\\s\\])]*[\\])])*)\\s+(?:mon|tue|wed|thu|fri|sat|sun)[a-z]*,?\\s+"
                       "(?<month>jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*\\s+(?<day>\\d{1,2})\\s+"
                       "(?:(?<yearFirst>\\d{4})\\s+)?"
                       "(?<hour>\\d{1,2}):(?<minute>\\d{2})(?::(?<second>\\d{2}))?(?:\\s+(?<zone>[a-z]{1,5}|[+-]\\d{4}))?"
                       "(?:\\s+(?<year>\\d{4}))?(?:\\s+(?<zoneAfter>[+-]\\d{4}))?(?:\\s.*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = date.match(QString::fromLatin1(line.sliced(5)));
    const QString year = m.captured(u"year").isEmpty() ? m.captured(u"yearFirst") : m.captured(u"year");
    if (!m.hasMatch() || year.isEmpty() || (!m.captured(u"year").isEmpty() && !m.captured(u"yearFirst").isEmpty()))
        return std::nullopt;
    static const QStringList months{"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
    const QDate day(year.toInt(), int(months.indexOf(m.captured(u"month").toLower())) + 1, m.captured(u"day").toInt());
    const QTime time(m.captured(u"hour").toInt(), m.captured(u"minute").toInt(), m.captured(u"second").toInt());
    const QString zone = m.captured(u"zoneAfter").isEmpty() ? m.captured(u"zone") : m.captured(u"zoneAfter");
    int offset = 0;
    if (zone.size() == 5 && (zone[0] == u'+' || zone[0] == u'-')) {
        offset = (zone.mid(1, 2).toInt() * 60 + zone.mid(3, 2).toInt()) * 60;
        if (zone[0] == u'-')
            offset = -offset;
    }
    if (!day.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(day, time, Qt::OffsetFromUTC, offset).toUTC();
}

QString scanFile(const QString &path, const std::function<void(const MessageSpan &)> &onMessage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QString error = scan([&](char *buffer, qint64 size) { return file.read(buffer, size); }, onMessage);
    return error.isNull() || file.error() == QFileDevice::NoError ? error : file.errorString();
}

QString scan(const ReadFunction &read, const std::function<void(const MessageSpan &)> &onMessage)
{
    LineReader reader(read);
    qint64 start = 0;
    qint64 length = 0;
    QByteArray head;
    qint64 messageStart = -1;
    qint64 fileEnd = 0;
    // The file's start counts as a blank line before the first separator.
    bool afterBlank = true;
    qint64 blankStart = 0;
    bool textBeforeFirst = false;
    while (reader.next(&start, &length, &head)) {
        fileEnd = start + length;
        const bool wholeLine = head.size() < kLineHead;
        if (afterBlank && wholeLine && separatorDate(head)) {
            // The blank line before a separator belongs to neither message.
            if (messageStart >= 0)
                onMessage({messageStart, blankStart - messageStart});
            messageStart = start;
            afterBlank = false;
            continue;
        }
        const bool blank = wholeLine && isBlank(head);
        if (messageStart < 0 && !blank)
            textBeforeFirst = true;
        if (blank)
            blankStart = start;
        afterBlank = blank;
    }
    if (reader.failed())
        return QStringLiteral("The file cannot be read");
    if (messageStart >= 0)
        onMessage({messageStart, (afterBlank ? blankStart : fileEnd) - messageStart});
    if (textBeforeFirst)
        return QStringLiteral("No \"From \" line before the first text: not an mbox file, or one with a damaged start");
    return {};
}

QByteArray messageBytes(const QByteArray &span, std::optional<QDateTime> *envelopeDate)
{
    const qsizetype firstEnd = span.indexOf('\n');
    const QByteArrayView fromLine = firstEnd < 0 ? QByteArrayView(span) : QByteArrayView(span).first(firstEnd + 1);
    if (envelopeDate) {
        *envelopeDate = separatorDate(fromLine);
        if (*envelopeDate && !(*envelopeDate)->isValid())
            envelopeDate->reset();
    }
    if (firstEnd < 0)
        return {};
    return span.sliced(firstEnd + 1);
}

} // namespace korvane::mbox
