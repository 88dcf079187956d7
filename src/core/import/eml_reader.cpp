// The tolerant reading of .eml files that mail programs saved carelessly:
// bare line feeds, raw 8-bit headers, broken address lists, bodies encoded
// without headers saying so. Every value here can also come from GMime; the
// import takes whichever reading yields something usable.
#include "eml_detail.h"

#include "mail/message_body_normalizer.h"
#include "mail/mime/charset_table.h"
#include "mail/mime/mime_message.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace korvane {

namespace nbn = message_body_normalizer;

namespace {

// Counted in bytes of the file, before any decoding. RawEml::body() and decodeRawBody() both cut
// at this limit, so the two look at the same part of a long body.
constexpr qsizetype kMaxRawBody = 262144;

// The same set is spelled out as character classes in the patterns of parseAddressFallback() and
// extractCharset(); a change here has to be made there too, or the two stop agreeing on what a gap
// is.
bool isWhiteSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
        || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// CR and LF become spaces, runs of white space one space, both ends trimmed.
QString collapsed(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (QChar ch : text) {
        if (isWhiteSpace(ch.unicode())) {
            pendingSpace = true;
            continue;
        }
        // A space is written only once a visible character follows, and not before the first one,
        // so "  a \r\n b " becomes "a b".
        if (pendingSpace && !out.isEmpty())
            out += QLatin1Char(' ');
        pendingSpace = false;
        out += ch;
    }
    return nbn::trimmed(out);
}

// Takes the line breaks out of wrapped Base64, which strictBase64() would otherwise reject as
// foreign characters.
QString withoutWhiteSpace(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (!isWhiteSpace(ch.unicode()))
            out += ch;
    }
    return out;
}

// firstNonEmpty() answers with an empty string when it finds nothing; this turns that into "no
// value", so callers can simply test the optional.
std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

// The bytes as text in a charset (UTF-8 when none); none when that fails.
std::optional<QString> textInCharset(const QByteArray &bytes, const std::optional<QString> &charset)
{
    const QString name = charset && !charset->isEmpty() ? *charset : QStringLiteral("utf-8");
    return CharsetTable::decode(bytes, name);
}

// One character outside the Base64 alphabet, white space aside, makes the whole text fail instead
// of giving partly decoded bytes.
std::optional<QByteArray> strictBase64(const QString &text)
{
    auto result = QByteArray::fromBase64Encoding(withoutWhiteSpace(text).toLatin1(),
                                                 QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

} // namespace

// The keys are stored in lower case by parseRawEml(), so lowering the name here makes the lookup
// ignore case.
std::optional<QString> eml_detail::RawEml::header(const QString &name) const
{
    const auto it = headers.constFind(name.toLower());
    if (it == headers.constEnd())
        return std::nullopt;
    return *it;
}

QString eml_detail::RawEml::body() const
{
    // True for a file without a blank line, where findBodyOffset() gives the size of the file, and
    // for one that ends right after its headers.
    if (bodyOffset >= bytes.size())
        return {};
    const QByteArray slice = bytes.mid(bodyOffset, kMaxRawBody);
    return nbn::trimmed(eml_detail::decodeRawText(slice));
}

// Gives the index of the first body byte: 3 for "A\n\nB" and 5 for "A\r\n\r\nB". Without a blank
// line it is the size, so the whole file is read as headers and the body is empty.
qsizetype eml_detail::findBodyOffset(const QByteArray &bytes)
{
    // The first blank line, whichever line ends the file mixes.
    for (qsizetype i = bytes.indexOf('\n'); i >= 0; i = bytes.indexOf('\n', i + 1)) {
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            return i + 2;
        if (i + 2 < bytes.size() && bytes[i + 1] == '\r' && bytes[i + 2] == '\n')
            return i + 3;
    }
    return bytes.size();
}

// UTF-8 has to be tried first: its strict decoder can refuse the bytes, while Latin-1 has a
// character for every byte and so accepts anything.
QString eml_detail::decodeRawText(const QByteArray &bytes)
{
    if (auto text = CharsetTable::decodeStrictUtf8(bytes))
        return *text;
    return QString::fromLatin1(bytes);
}

// Walks the header lines with one header open at a time: a line with a name closes the previous
// header and opens the next, an indented line extends the open one. "Subject: one", "noise", "
// two" gives subject = "one two".
eml_detail::RawEml eml_detail::parseRawEml(const QByteArray &bytes)
{
    eml_detail::RawEml parsed;
    parsed.bytes = bytes;
    parsed.bodyOffset = eml_detail::findBodyOffset(bytes);
    // The offset is below 1 only for empty input, where both branches give empty bytes.
    const QByteArray headerBytes = parsed.bodyOffset < 1 ? bytes : bytes.left(parsed.bodyOffset);
    QString text = eml_detail::decodeRawText(headerBytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    std::optional<QString> name;
    QString value;
    // Stores the open header, if there is one, and clears the state. It has to run before each new
    // header and once more after the loop, or the last header would be lost.
    const auto close = [&] {
        if (name)
            parsed.headers.insert(*name, nbn::trimmed(value));
        name.reset();
        value.clear();
    };
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.startsWith(u' ') || line.startsWith(u'\t')) {
            // An indented line before the first header has nothing to continue and is dropped.
            if (!name)
                continue;
            value += QLatin1Char(' ');
            value += nbn::trimmed(line.toString());
            continue;
        }
        // A line with no colon, or with nothing before it, names no header. The blank line that
        // ends the headers is passed over here as well.
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0)
            continue; // the open header stays open for later continuation lines
        close();
        name = nbn::trimmed(line.left(colon).toString()).toLower();
        value = nbn::trimmed(line.mid(colon + 1).toString());
    }
    close();
    return parsed;
}

// Text that is nothing but white space comes back as no value, not as an empty string.
std::optional<QString> eml_detail::sanitizeHeaderText(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return nonEmpty(collapsed(*text));
}

std::optional<QString> eml_detail::decodeHeader(const std::optional<QString> &raw)
{
    if (!raw || nbn::trimmed(*raw).isEmpty())
        return std::nullopt;
    // White space is collapsed after the words are decoded, so line breaks that were hidden inside
    // an encoded word go too.
    return eml_detail::sanitizeHeaderText(mime::decodeHeaderWords(raw->toUtf8()));
}

// A comma separates only outside quotes and angle brackets: "Sales, North" in quotes followed by
// <x>, y gives two pieces, not three. Pieces keep their outer spaces; parseAddressHeader() trims
// them.
QStringList eml_detail::splitAddresses(const QString &text)
{
    QStringList pieces;
    QString current;
    bool quoted = false;
    int depth = 0;
    for (QChar ch : text) {
        if (ch == u'"') {
            quoted = !quoted;
        } else if (!quoted && ch == u'<') {
            ++depth;
        } else if (!quoted && ch == u'>') {
            // A stray closing bracket must not take the depth below zero, since commas split only
            // at exactly zero and the rest of the list would stay in one piece.
            if (depth > 0)
                --depth;
        } else if (!quoted && depth == 0 && ch == u',') {
            pieces << current;
            current.clear();
            continue;
        }
        current += ch;
    }
    // A comma at the very end adds no empty piece, but two in a row do; parseAddressHeader() skips
    // those.
    if (!current.isEmpty())
        pieces << current;
    return pieces;
}

// Tries the whole piece as an optional name followed by a bracketed address, then looks for the
// first thing shaped like an address anywhere in it. The second way gives no name.
std::optional<eml_detail::ParsedAddress> eml_detail::parseAddressFallback(const QString &text)
{
    // Group 1 is the name, with or without quotes, and group 2 what stands in the brackets. An
    // unquoted name is captured with the space before the bracket, which sanitizeHeaderText()
    // removes.
    static const QRegularExpression bracketed(QStringLiteral(
        "^(?:\"?([^\"]+)\"?[\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}"
        "\\x{205F}\\x{3000}\\x{FEFF}]*)?<([^>]+)>$"));
    const QRegularExpressionMatch m = bracketed.match(text);
    if (m.hasMatch()) {
        const std::optional<QString> address = eml_detail::sanitizeHeaderText(m.captured(2));
        // Something like <undisclosed> fits the pattern but is no address; it goes on to the
        // looser search and ends as no value.
        if (address && address->contains(QLatin1Char('@'))) {
            const QString name = m.captured(1);
            return eml_detail::ParsedAddress{name.isEmpty() ? std::nullopt : eml_detail::sanitizeHeaderText(name), *address};
        }
    }
    static const QRegularExpression loose(QStringLiteral("([A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,})"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = loose.match(text);
    if (found.hasMatch())
        return eml_detail::ParsedAddress{std::nullopt, found.captured(1)};
    return std::nullopt;
}

QList<eml_detail::ParsedAddress> eml_detail::parseAddressHeader(const std::optional<QString> &raw)
{
    const std::optional<QString> decoded = eml_detail::decodeHeader(raw);
    QList<eml_detail::ParsedAddress> out;
    if (!decoded || decoded->isEmpty())
        return out;
    for (const QString &rawPiece : eml_detail::splitAddresses(*decoded)) {
        const QString piece = nbn::trimmed(rawPiece);
        if (piece.isEmpty())
            continue;
        // Parsing piece by piece keeps one broken entry from affecting the others: only that piece
        // goes to the fallback, and it is left out if that fails too.
        const QList<mime::MailAddress> parsed = mime::parseAddressList(piece.toUtf8());
        if (!parsed.isEmpty()) {
            const mime::MailAddress &first = parsed.first();
            // An empty name is stored as no name, because joinAddresses() writes a bare address
            // for no name but a bracketed one for a blank name.
            out.append({first.name.isEmpty() ? std::nullopt : std::optional<QString>(first.name), first.address});
        } else if (auto fallback = eml_detail::parseAddressFallback(piece)) {
            out.append(*fallback);
        }
    }
    return out;
}

QString eml_detail::joinAddresses(const QList<eml_detail::ParsedAddress> &addresses)
{
    QStringList taken;
    for (const eml_detail::ParsedAddress &a : addresses) {
        QString text;
        if (!a.name)
            text = a.address;
        else if (!collapsed(*a.name).isEmpty())
            text = QLatin1Char('"') + *a.name + QStringLiteral("\" <") + a.address + QLatin1Char('>');
        else
            text = QLatin1Char('<') + a.address + QLatin1Char('>');
        // Collapsing comes before the duplicate check, so entries differing only in spacing count
        // as one. The whole text is compared: the same address under another name is kept.
        text = collapsed(text);
        if (text.isEmpty() || taken.contains(text))
            continue;
        taken << text;
    }
    return taken.join(QStringLiteral(", "));
}

// The order of the list is the priority. The text comes back collapsed, not as it was passed in,
// and is empty when no value holds anything visible.
QString eml_detail::firstNonEmpty(const QList<std::optional<QString>> &values)
{
    for (const auto &v : values) {
        if (!v)
            continue;
        const QString text = collapsed(*v);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

std::optional<QString> eml_detail::extractCharset(const std::optional<QString> &contentType)
{
    if (!contentType || contentType->isEmpty())
        return std::nullopt;
    // White space around the equals sign and quotes around the value are accepted, and the value
    // ends at a quote or semicolon: charset = "utf-8"; format=flowed gives utf-8.
    static const QRegularExpression charset(
        QStringLiteral("charset[\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}"
                       "\\x{205F}\\x{3000}\\x{FEFF}]*=[\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}"
                       "\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]*\"?([^\";]+)\"?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = charset.match(*contentType);
    if (!m.hasMatch())
        return std::nullopt;
    return eml_detail::sanitizeHeaderText(m.captured(1));
}

// The raw body of a multipart message holds boundary lines and part headers, which must not be
// shown as text. A missing type does not forbid the fallback.
bool eml_detail::allowRawBodyFallback(const std::optional<QString> &contentType)
{
    return !contentType || contentType->isEmpty() || !contentType->toLower().startsWith(QLatin1String("multipart/"));
}

bool eml_detail::looksLikeBase64(const QString &text)
{
    return nbn::_looksLikeBase64(text);
}

bool eml_detail::looksLikeHtml(const QString &text)
{
    return nbn::_looksLikeHtml(text);
}

namespace {

// An absent field means that neither reading of the headers gave a value; no field holds an empty
// string.
struct BodyHints {
    std::optional<QString> transferEncoding;
    std::optional<QString> contentType;
    std::optional<QString> charset;
};

BodyHints bodyHints(const mime::MimeMessage &message, const eml_detail::RawEml &parsed)
{
    BodyHints h;
    // The parsed message is asked first and the raw headers only fill a gap. The content type
    // below follows the same order, and the charset comes from whichever type was taken.
    h.transferEncoding = nonEmpty(eml_detail::firstNonEmpty(
        {eml_detail::sanitizeHeaderText(message.header(QStringLiteral("content-transfer-encoding"))),
         eml_detail::sanitizeHeaderText(parsed.header(QStringLiteral("content-transfer-encoding")))}));
    h.contentType = nonEmpty(eml_detail::firstNonEmpty(
        {eml_detail::sanitizeHeaderText(message.header(QStringLiteral("content-type"))),
         eml_detail::sanitizeHeaderText(parsed.header(QStringLiteral("content-type")))}));
    h.charset = eml_detail::extractCharset(h.contentType);
    return h;
}

// Bodies sent as they are, in a charset they read as: no transfer encoding
// to repair, so none is guessed.
bool sentAsLabelled(const QList<mime::MimePart> &parts, int first, const QList<int> &more)
{
    // A negative index means that the layout has no such body.
    if (first < 0)
        return false;
    for (const int i : QList<int>{first} + more) {
        const mime::MimePart &p = parts[i];
        const QString encoding = p.transferEncoding.trimmed().toLower();
        // Every part has to pass: no real transfer encoding, a named charset, and content that
        // decodes in it. One part that fails sends the whole joined body through the normalizer.
        if (!(encoding.isEmpty() || encoding == u"7bit" || encoding == u"8bit" || encoding == u"binary")
            || p.charset.trimmed().isEmpty() || !CharsetTable::decode(p.content, p.charset))
            return false;
    }
    return true;
}

// The body part and the parts added to it, a blank line apart.
QString joinedText(const QList<mime::MimePart> &parts, int first, const QList<int> &more)
{
    QStringList texts;
    if (first < 0)
        return {};
    for (const int i : QList<int>{first} + more) {
        const QString text = nbn::trimmed(mime::partText(parts[i]));
        // Empty parts are left out, so they add no extra blank lines between the others.
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QStringLiteral("\n\n"));
}

} // namespace

// Takes the bodies from the message parts first. Only if both are empty does it try the text of a
// single unnumbered part, then the raw bytes of the file. What was not sent as labelled is
// normalized before placeBodies() gets it.
std::pair<QString, QString> eml_detail::decodeBodies(const mime::MimeMessage &message,
                                                            const eml_detail::RawEml &parsed)
{
    const BodyHints hints = bodyHints(message, parsed);
    const QList<mime::MimePart> parts = message.parts();
    const mime::BodyLayout layout = mime::bodyLayout(parts);
    // A message that is one named file (a PDF sent on its own) has no text to
    // find; an unnamed one may be text sent under a wrong type.
    const bool oneNamedFile = parts.size() == 1 && layout.files.contains(0) && !parts[0].filename.isEmpty();
    const bool rawAllowed = eml_detail::allowRawBodyFallback(hints.contentType) && !oneNamedFile;
    QString text = joinedText(parts, layout.text, layout.moreText);
    QString html = joinedText(parts, layout.html, layout.moreHtml);
    // Both flags need a body found through the layout. The fallbacks below run only when both
    // bodies are empty, so whatever they find has its flag false and is normalized.
    const bool textAsSent = !text.isEmpty() && sentAsLabelled(parts, layout.text, layout.moreText);
    const bool htmlAsSent = !html.isEmpty() && sentAsLabelled(parts, layout.html, layout.moreHtml);
    // The fallbacks choose the side by how the text looks, not by the declared type.
    const auto place = [&](const QString &body) {
        if (eml_detail::looksLikeHtml(body))
            html = body;
        else
            text = body;
    };
    if (rawAllowed && text.isEmpty() && html.isEmpty() && !parts.isEmpty() && parts.first().isLeaf()
        && parts.first().partNumber.isEmpty()) {
        const QString own = nbn::trimmed(mime::partText(parts.first()));
        if (!own.isEmpty())
            place(own);
    }
    // The transfer-encoding hint describes the body as written; a body the
    // decoders have been through must not be decoded by it once more.
    bool stillEncoded = false;
    if (rawAllowed && text.isEmpty() && html.isEmpty()) {
        const QString raw = nbn::trimmed(eml_detail::decodeRawBody(parsed, message));
        if (!raw.isEmpty())
            place(raw);
        // Unchanged text means that decodeRawBody() decoded nothing, so the encoding hint still
        // applies. A Base64 body "SGk=" comes back as "Hi", which differs, and the hint is
        // dropped.
        stillEncoded = !raw.isEmpty() && raw == nbn::trimmed(parsed.body());
    }
    const std::optional<QString> encoding = stillEncoded ? hints.transferEncoding : std::nullopt;
    return nbn::placeBodies(htmlAsSent ? html : nbn::normalizeEmailBody(html, hints.charset, encoding, true),
                            textAsSent ? text : nbn::normalizeEmailBody(text, hints.charset, encoding, false));
}

// Goes from the strictest reading to the loosest, and a step counts only if it yields visible
// text; otherwise the next one is tried. If nothing decodes, the trimmed body itself is returned.
QString eml_detail::decodeRawBody(const eml_detail::RawEml &parsed, const mime::MimeMessage &message)
{
    const QString body = nbn::trimmed(parsed.body());
    if (body.isEmpty())
        return {};
    const BodyHints hints = bodyHints(message, parsed);
    const QString enc = hints.transferEncoding ? hints.transferEncoding->toLower() : QString();

    if (enc == u"base64" || enc == u"base-64" || enc == u"b") {
        if (const auto bytes = strictBase64(body)) {
            if (const auto text = textInCharset(*bytes, hints.charset)) {
                const QString result = nbn::trimmed(*text);
                if (!result.isEmpty())
                    return result;
            }
        }
    }
    // A charset alone is enough to enter: body was already read as UTF-8 or Latin-1, so applying
    // the declared charset means going back to the original bytes.
    if (hints.transferEncoding || hints.charset) {
        if (enc == u"quoted-printable" || enc == u"q") {
            const QString result = nbn::trimmed(nbn::decodeQuotedPrintableSafely(body, hints.charset));
            if (!result.isEmpty())
                return result;
        }
        // The body's own bytes through the transfer and charset decoders.
        const QByteArray raw = parsed.bytes.mid(parsed.bodyOffset, kMaxRawBody).trimmed();
        if (const auto bytes = mime::decodeTransfer(raw, enc == u"b" ? QStringLiteral("base64") : enc)) {
            if (const auto text = textInCharset(*bytes, hints.charset)) {
                const QString result = nbn::trimmed(*text);
                if (!result.isEmpty())
                    return result;
            }
        }
    }
    // Words that only use the Base64 alphabet stay as they are.
    return nbn::_decodeBase64Text(body, hints.charset).value_or(body);
}

} // namespace korvane
