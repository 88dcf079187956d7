/*
 * Turns an attachment the application can read itself into plain text. inProcessFormatOf picks a
 * format from name and type; readInProcess reads a bounded part of the file, decodes it on the
 * path for that format, then trims and caps the result. Text files only have their characters
 * decoded, markup is decoded and reduced to its readable text, and messages go through the mail
 * parser. A result without text carries an outcome and a reason instead.
 */
#include "in_process_text.h"

#include "import/eml_detail.h"
#include "mail/message_body_normalizer.h"
#include "mail/mime/charset_table.h"
#include "mail/mime/mime_message.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace korvane {

namespace {

bool isOneOf(const QString &value, std::initializer_list<const char16_t *> names)
{
    for (const char16_t *name : names)
        if (value == QStringView(name))
            return true;
    return false;
}

// The character set a markup file names in its first lines (<meta charset>,
// <meta http-equiv content>, <?xml encoding?>), if any.
QString declaredCharset(const QByteArray &bytes)
{
    static const QRegularExpression declared(
        QStringLiteral(R"((?:charset|encoding)\s*=\s*["']?\s*([A-Za-z0-9._:-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 gives each byte one character, so an ASCII declaration can be found before the real
    // encoding is known. One beyond the first 4096 bytes is not seen.
    const auto match = declared.match(QString::fromLatin1(bytes.left(4096)));
    return match.hasMatch() ? match.captured(1) : QString();
}

// A byte-order mark decides; else the declared set, else UTF-8 with stray
// bytes as windows-1252, as bodies without a charset are read.
QString decodeTextFile(const QByteArray &bytes, const QString &declared)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // FF FE also begins the UTF-32 little-endian mark, so Qt looks at the data once more. The
        // decoder drops the mark, and a declared set plays no part here.
        auto encoding = QStringConverter::encodingForData(bytes);
        if (encoding) {
            QStringDecoder decoder(*encoding);
            return decoder.decode(bytes);
        }
    }
    return CharsetTable::decodeLenient(bytes, declared);
}

// Cuts to at most maxBytes of UTF-8, between characters.
QString capped(QString text, qint64 maxBytes)
{
    // One UTF-16 unit needs at most 3 bytes of UTF-8, as a surrogate pair takes 4 for its two
    // units. Three units under a cap of 10 return uncounted.
    if (text.size() * 3 <= maxBytes)
        return text;
    qint64 bytes = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        // A pair's 4 bytes are charged to its first half and none to the second, so it goes in
        // whole or not at all. With a cap of 5, "a€€" counts 1 + 3, stops at 4 + 3 = 7 and gives
        // "a€".
        const int width = ch < 0x80 ? 1 : ch < 0x800 ? 2 : QChar::isHighSurrogate(ch) ? 4 : QChar::isLowSurrogate(ch) ? 0 : 3;
        if (bytes + width > maxBytes)
            break;
        bytes += width;
    }
    if (i > 0 && i < text.size() && text.at(i - 1).isHighSurrogate())
        --i;
    text.truncate(i);
    return text;
}

// The plain body wins; HTML is converted only when that is blank. The subject goes in front, so a
// message with nothing but a subject still counts as text.
QString messageText(const QByteArray &bytes)
{
    const eml_detail::RawEml raw = eml_detail::parseRawEml(bytes);
    const mime::MimeMessage message = mime::MimeMessage::parse(bytes);
    auto [html, text] = eml_detail::decodeBodies(message, raw);
    if (text.trimmed().isEmpty() && !html.isEmpty())
        text = message_body_normalizer::extractReadableTextFromHtml(html);
    const QString subject = message.subject().trimmed();
    if (subject.isEmpty())
        return text;
    return text.isEmpty() ? subject : subject + u'\n' + text;
}

} // namespace

InProcessFormat inProcessFormatOf(const QString &fileName, const QString &mimeType)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    const QString type = mimeType.trimmed().toLower();
    if (ext == u"eml" || type == u"message/rfc822")
        return InProcessFormat::Message;
    if (isOneOf(ext, {u"html", u"htm", u"xhtml", u"xml"}))
        return InProcessFormat::Markup;
    if (isOneOf(ext, {u"txt", u"text", u"csv", u"tsv", u"md", u"markdown", u"log", u"ics", u"vcf", u"vcs"}))
        return InProcessFormat::PlainText;
    // A name without a known ending: the type the mail gave it.
    if (ext.isEmpty() || !ext.front().isLetter()) {
        // "scan.2024" is judged by its type, while "report.pdf" sent as text/plain stays None, its
        // ending being a known kind of name.
        if (type == u"text/html" || type == u"application/xhtml+xml" || type == u"text/xml")
            return InProcessFormat::Markup;
        if (type == u"text/plain" || type == u"text/csv" || type == u"text/calendar" || type == u"text/vcard"
            || type == u"text/x-vcard" || type == u"text/markdown")
            return InProcessFormat::PlainText;
    }
    return InProcessFormat::None;
}

AttachmentText readInProcess(const QString &path, InProcessFormat format, qint64 maxTextBytes, qint64 maxFileBytes)
{
    AttachmentText result;
    if (format == InProcessFormat::None) {
        result.outcome = AttachmentText::Outcome::Unsupported;
        result.reason = QStringLiteral("No reader for this type");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = AttachmentText::Outcome::Unreadable;
        result.reason = file.errorString();
        return result;
    }
    // A text beyond the cap is cut anyway; a message's text sits near its start.
    const qint64 wanted = format == InProcessFormat::Message ? maxFileBytes : std::min(maxFileBytes, maxTextBytes * 4 + 4);
    // With maxTextBytes of 1000, text and markup are read up to 4004 bytes: 1000 characters of
    // four bytes and a byte-order mark.
    const QByteArray bytes = file.read(wanted);
    QString text;
    switch (format) {
    case InProcessFormat::PlainText:
        text = decodeTextFile(bytes, {});
        break;
    case InProcessFormat::Markup:
        text = message_body_normalizer::extractReadableTextFromHtml(decodeTextFile(bytes, declaredCharset(bytes)));
        break;
    case InProcessFormat::Message:
        text = messageText(bytes);
        break;
    case InProcessFormat::None:
        break;
    }
    // Trimmed before the cut, so leading blanks do not use up the cap.
    text = capped(text.trimmed(), maxTextBytes);
    if (text.isEmpty()) {
        result.outcome = AttachmentText::Outcome::NoText;
        result.reason = QStringLiteral("The file holds no text");
        return result;
    }
    result.outcome = AttachmentText::Outcome::Text;
    result.text = std::move(text);
    return result;
}

} // namespace korvane
