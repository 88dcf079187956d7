/*
 * Undoes transfer encodings and HTML escaping still present in a mail body, and decides whether
 * the result belongs in the HTML or the plain-text slot. A body goes from normalizeEmailBodies
 * through normalizeEmailBody, which tests its shape, decodes it in at most two passes and hands it
 * to placeBodies. Without a transfer-encoding hint nothing is decoded unless a shape test accepts
 * it, and a result that is empty or does not fit leaves the text as it was. Decoding goes from
 * UTF-16 text back to bytes and then through CharsetTable, so the charset applies to the original
 * octets. The rendering check and the text extraction are separate entry points that reuse the
 * same tests. The functions share no state but a per-thread cache of compiled patterns.
 */
#include "message_body_normalizer.h"

#include "mime/charset_table.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <string_view>

namespace korvane::message_body_normalizer {

namespace {

// The white space of mail bodies; the pattern class leaves out U+0085.
bool isWhiteSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x0085 || c == 0x00A0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000
        || c == 0xFEFF;
}

// The same set without U+0085, as the patterns' white-space class has it.
bool isPatternWhiteSpace(char16_t c)
{
    // Derived from isWhiteSpace so that the two sets cannot drift apart; WS_CLASS spells out the
    // same set by hand and has to be changed along with them.
    return c != 0x0085 && isWhiteSpace(c);
}

// Joins wrapped Base64 lines into one run, because the strict decoder used afterwards aborts on
// any character outside the alphabet.
QString withoutPatternWhiteSpace(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (!isPatternWhiteSpace(ch.unicode()))
            out += ch;
    }
    return out;
}

// A macro rather than a constant, so that the compiler can join it to the neighbouring literals of
// a pattern. It is one bracketed class, so a quantifier may follow it directly.
#define WS_CLASS "[\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]"

// The key holds the address of the pattern, not its characters, so a pattern built in a temporary
// buffer could hit the entry of another one. The reference points into the hash, and a later
// insertion may move it: use it before calling re again.
const QRegularExpression &re(const char *pattern, QRegularExpression::PatternOptions options = {})
{
    // Each call site passes a literal; one compiled expression per pattern and options.
    static thread_local QHash<QPair<const char *, int>, QRegularExpression> cache;
    auto key = qMakePair(pattern, int(options));
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, QRegularExpression(QString::fromLatin1(pattern), options));
    return *it;
}

// The comparison is exact, so the hint has to come from normalizedHint, which trims and
// lower-cases it. An absent hint matches no name.
bool isEncoding(const OptionalText &e, std::initializer_list<const char16_t *> names)
{
    if (!e)
        return false;
    for (const char16_t *n : names) {
        if (*e == QStringView(n))
            return true;
    }
    return false;
}

// A hint that is present but blank becomes an empty string, not nullopt, and so still counts as
// given where _decodeTransferEncoded tests for absence.
std::optional<QString> normalizedHint(const OptionalText &hint)
{
    if (!hint)
        return std::nullopt;
    return trimmed(*hint).toLower();
}

// Elements that mark a body as HTML. Names that plain text puts between angle
// brackets as placeholders (<name>, <address>, <input>, <link>, <title>, <code>)
// are left out: an HTML body has one of these as well.
constexpr std::array<std::u16string_view, 48> kMarkupElements{
    u"a",     u"b",     u"big",  u"blockquote", u"body",   u"br",     u"center", u"dd",    u"del",   u"div",
    u"dl",    u"dt",    u"em",   u"font",       u"h1",     u"h2",     u"h3",     u"h4",    u"h5",    u"h6",
    u"head",  u"hr",    u"html", u"i",          u"img",    u"ins",    u"li",     u"meta",  u"ol",    u"p",
    u"pre",   u"small", u"span", u"strike",     u"strong", u"style",  u"sub",    u"sup",   u"table", u"tbody",
    u"td",    u"tfoot", u"th",   u"thead",      u"tr",     u"tt",     u"u",      u"ul"};
// markupElementEnd looks names up by binary search, which would miss entries in an unsorted table;
// a new element has to go in at its sorted place.
static_assert(std::is_sorted(kMarkupElements.begin(), kMarkupElements.end()));

// After "<" (or its escaped form) at i: an optional "/" and a known element
// name; the position after the name, or -1.
qsizetype markupElementEnd(QStringView t, qsizetype i)
{
    if (i < t.size() && t[i] == u'/')
        ++i;
    // Twelve units are more than the longest name in the table, "blockquote" with ten. A name that
    // fills the buffer may have been cut short, so it is refused below instead of being looked up.
    std::array<char16_t, 12> name{};
    size_t n = 0;
    for (; i < t.size() && n < name.size(); ++i) {
        char16_t c = t[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
        // Digits count only after a first letter: "h1" is a name, while "<3" gives an empty name
        // and is no tag.
        if (!((c >= u'a' && c <= u'z') || (n > 0 && c >= u'0' && c <= u'9')))
            break;
        name[n++] = c;
    }
    if (n == 0 || n == name.size())
        return -1;
    // For "</div>" with i at the slash, this returns the position of ">". The caller still has to
    // check what stands there, since "<p@example" also yields the known name "p".
    return std::binary_search(kMarkupElements.begin(), kMarkupElements.end(), std::u16string_view(name.data(), n)) ? i
                                                                                                                 : -1;
}

bool startsWithAt(QStringView t, qsizetype i, QLatin1String what)
{
    // Near the end of the text mid gives a shorter view, which compares unequal, so callers need
    // no length check of their own.
    return t.mid(i, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// An escaped tag such as "&lt;div&gt;" or "&lt;p class": not "&lt;postmaster@…".
bool hasEscapedTag(QStringView t)
{
    // In "&lt;div&gt;" the name starts at 4 and ends at 7, where "&gt;" follows, so it is a tag.
    // In "&lt;p@" the name is known, but "@" cannot follow a tag name, and the search moves to the
    // next ampersand.
    for (qsizetype i = t.indexOf(u'&'); i >= 0; i = t.indexOf(u'&', i + 1)) {
        qsizetype k = -1;
        for (QLatin1String lt : {QLatin1String("&lt;"), QLatin1String("&#60;"), QLatin1String("&#x3c;")}) {
            if (startsWithAt(t, i, lt)) {
                k = i + lt.size();
                break;
            }
        }
        const qsizetype end = k < 0 ? -1 : markupElementEnd(t, k);
        // A text that stops right after the name shows nothing that could end the tag, so it does
        // not count.
        if (end < 0 || end >= t.size())
            continue;
        if (isPatternWhiteSpace(t[end].unicode()) || t[end] == u'/' || startsWithAt(t, end, QLatin1String("&gt;"))
            || startsWithAt(t, end, QLatin1String("&#62;")) || startsWithAt(t, end, QLatin1String("&#x3e;")))
            return true;
    }
    return false;
}

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Stricter than the decoder on purpose of detection: lower-case escapes are decoded when the
// encoding is declared, but here they speak against it.
int upperHexValue(char16_t c)
{
    return c >= u'a' ? -1 : hexValue(c);
}

// The end of the text counts as a line end, and so does CRLF, but a carriage return alone does
// not.
bool isLineEnd(QStringView t, qsizetype i)
{
    return i >= t.size() || t[i] == u'\n' || (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n');
}

// Quoted-printable as encoders write it: every "=" starts an upper-case hex
// escape or a soft line break. Marks are what plain text hardly ever has:
// soft line breaks, "=3D", escaped line ends and white space before them,
// and bytes above ASCII; an escaped "A" or "%" is allowed but proves nothing.
bool looksQuotedPrintable(QStringView t)
{
    // Quoted-printable is 7-bit: a letter beyond ASCII says the text was
    // decoded already (a URL's "?aid=993751" in a Latin-1 body is no escape).
    for (QChar ch : t) {
        if (ch.unicode() >= 0x80)
            return false;
    }
    int marks = 0;
    bool softBreak = false;
    qsizetype lineStart = 0, longestLine = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c == u'\n') {
            // The carriage return of a CRLF is not part of the line's width.
            const qsizetype end = i > lineStart && t[i - 1] == u'\r' ? i - 1 : i;
            longestLine = std::max(longestLine, end - lineStart);
            lineStart = i + 1;
            continue;
        }
        if (c != u'=')
            continue;
        // isLineEnd is also true at the end of the text, so the bounds test keeps a final "=" out
        // of this branch; that one is left to the check below and adds no mark.
        if (i + 1 < t.size() && isLineEnd(t, i + 1)) {
            softBreak = true;
            ++marks;
            continue;
        }
        if (i + 1 == t.size())
            break; // a soft line break that lost its line end to trimming
        const int high = i + 2 < t.size() ? upperHexValue(t[i + 1].unicode()) : -1;
        const int low = high < 0 ? -1 : upperHexValue(t[i + 2].unicode());
        // One "=" that starts no escape settles the matter: "?id=5&x=6" fails at "=5&", while
        // "?id=3D5&x=3D6" goes on and collects two marks.
        if (low < 0)
            return false;
        const int byte = high * 16 + low;
        i += 2;
        // Text does not encode control characters other than tab and line ends, so such an escape
        // means the "=" was ordinary text.
        if ((byte < 0x20 && byte != u'\t' && byte != u'\r' && byte != u'\n') || byte == 0x7F)
            return false;
        // The index already stands on the last digit of the escape, so i + 1 is the character
        // after it. Encoded white space proves something only at a line end, where encoders must
        // protect it.
        if (byte >= 0x80 || byte == u'=' || byte == u'\r' || byte == u'\n'
            || ((byte == u' ' || byte == u'\t') && isLineEnd(t, i + 1)))
            ++marks;
    }
    longestLine = std::max(longestLine, t.size() - lineStart);
    // Without soft breaks no line needed breaking: they all fit the 76 columns.
    return marks >= 2 && (softBreak || longestLine <= 76);
}

// Characters up to U+00FF go back to the single byte they stand for, and higher ones become UTF-8.
// "=C3=A9" gives the bytes C3 A9, which the charset step then reads as one character.
QByteArray quotedPrintableBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'=') {
            if (c <= 0xFF) {
                bytes.append(char(c));
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                // Both halves of a surrogate pair are converted together, since neither half has a
                // UTF-8 form of its own.
                bytes.append(text.mid(i, 2).toUtf8());
                ++i;
            } else {
                bytes.append(QString(QChar(c)).toUtf8());
            }
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
            continue;
        }
        if (i + 2 < text.size() && text[i + 1] == u'\r' && text[i + 2] == u'\n') {
            i += 2;
            continue;
        }
        // Fewer than two characters follow, so there is no full escape. The "=" stays, and a
        // character after it is copied by the next round.
        if (i + 2 >= text.size()) {
            bytes.append('=');
            continue;
        }
        const int high = hexValue(text[i + 1].unicode()), low = hexValue(text[i + 2].unicode());
        if (high >= 0 && low >= 0) {
            bytes.append(char(high * 16 + low));
            i += 2;
        } else {
            // Only the "=" is consumed here; the characters after it go through the loop again and
            // may start an escape themselves.
            bytes.append('=');
        }
    }
    return bytes;
}

QString charsetName(const OptionalText &charset)
{
    return charset ? trimmed(*charset).toLower() : QString();
}

// A name that decodes as UTF-8: the two spellings of UTF-8, and names the
// table does not know.
bool decodesAsUtf8(const QString &name)
{
    return !name.isEmpty() && (name == u"utf-8" || name == u"utf8" || !CharsetTable::knows(name));
}

// Bytes a decoder produced from text that only looked encoded: a declared
// charset has to hold them.
bool validInCharset(const QByteArray &bytes, const OptionalText &charset)
{
    const QString name = charsetName(charset);
    if (name.isEmpty())
        return true; // UTF-8, else Latin-1: every byte is a character
    if (decodesAsUtf8(name))
        return CharsetTable::decodeStrictUtf8(bytes).has_value();
    return CharsetTable::decode(bytes, name).has_value();
}

// Base64 of words decodes to random bytes: malformed UTF-8, control
// characters, few ASCII letters. Text decodes to text.
bool readsAsText(const QByteArray &bytes, const OptionalText &charset)
{
    const QString name = charsetName(charset);
    std::optional<QString> text;
    bool latin1 = false;
    if (name.isEmpty() || decodesAsUtf8(name)) {
        text = CharsetTable::decodeStrictUtf8(bytes);
        // Latin-1 accepts every byte sequence, so it is tried only when no charset was declared,
        // and it has to pass the stricter ASCII test at the end.
        if (!text && name.isEmpty()) {
            text = QString::fromLatin1(bytes);
            latin1 = true;
        }
    } else {
        text = CharsetTable::decode(bytes, name);
    }
    if (!text || text->isEmpty())
        return false;
    qsizetype controls = 0, ascii = 0;
    for (QChar ch : *text) {
        const char16_t c = ch.unicode();
        // U+0080 to U+009F are control characters in properly decoded text. In the Latin-1 guess
        // they may be printable characters of a related charset, so they are not held against it.
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') || c == 0x7F || c == 0xFFFD
            || (!latin1 && c >= 0x80 && c <= 0x9F))
            ++controls;
        if (c < 0x80)
            ++ascii;
    }
    // More than one control character in fifty is too many: a text of 49 characters may have none,
    // one of 100 may have two.
    if (controls * 50 > text->size())
        return false;
    // Random bytes read as Latin-1 are about half non-ASCII or worse once controls are counted, so
    // the guess needs at least half its characters in ASCII.
    return !latin1 || ascii * 2 >= text->size();
}

} // namespace

QString trimmed(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && isWhiteSpace(text[start].unicode()))
        ++start;
    while (end > start && isWhiteSpace(text[end - 1].unicode()))
        --end;
    return text.mid(start, end - start);
}

bool _looksLikeHtml(const QString &text)
{
    const QStringView t(text);
    qsizetype i = t.indexOf(u'<');
    while (i >= 0) {
        const qsizetype end = markupElementEnd(t, i + 1);
        if (end >= 0 && end < t.size()
            && (isPatternWhiteSpace(t[end].unicode()) || t[end] == u'>' || t[end] == u'/')) {
            // A tag closes before the next one opens.
            qsizetype j = end;
            while (j < t.size() && t[j] != u'>' && t[j] != u'<')
                ++j;
            if (j < t.size() && t[j] == u'>')
                return true;
            // Another "<" came before any ">", so the scan resumes there: in "<b and <i>" the
            // first candidate fails and the second one is accepted. Without a further bracket the
            // search ends.
            i = j < t.size() ? j : -1;
            continue;
        }
        // The doctype starts with "!", which is not an element name, so the table lookup cannot
        // find it.
        if (startsWithAt(t, i, QLatin1String("<!doctype html")))
            return true;
        i = t.indexOf(u'<', i + 1);
    }
    return false;
}

// Needs both an opening and a closing sign of a whole document, so that mail which merely quotes
// some markup stays plain text. The character after the opening tag's name keeps longer names from
// matching.
bool _isHtmlDocument(const QString &text)
{
    const QString t = trimmed(text);
    const QStringView v(t);
    const auto opensWith = [&](QLatin1String tag) {
        return startsWithAt(v, 0, tag) && v.size() > tag.size()
            && (isPatternWhiteSpace(v[tag.size()].unicode()) || v[tag.size()] == u'>');
    };
    return (opensWith(QLatin1String("<!doctype")) || opensWith(QLatin1String("<html")))
        && v.endsWith(QLatin1String("</html>"), Qt::CaseInsensitive);
}

bool _looksLikeEscapedHtml(const QString &text)
{
    // Escaped tags inside live markup are the HTML's own text (code samples,
    // quoted addresses), not a body escaped once too often.
    return hasEscapedTag(text) && !_looksLikeHtml(text);
}

bool _looksLikeQuotedPrintable(const QString &text)
{
    return looksQuotedPrintable(text);
}

bool _looksLikeBase64(const QString &text)
{
    // Encoders write unbroken runs of the alphabet, one per line, every line
    // but the last of one width; words separated by spaces are not Base64.
    // One pass: bodies are large and most fail at their first character.
    qsizetype letters = 0, padding = 0, run = 0, width = -1, previous = -1;
    bool gapInLine = false, blankAfterContent = false;
    // A line's length is compared only when another line follows it, which leaves the last line
    // free. With lines of 76, 76 and 20, the second sets width to 76, the third checks the second
    // against it, and 20 is never compared.
    const auto endLine = [&]() {
        if (run == 0) {
            // Blank lines before the first run and after the last one are harmless; a run that
            // follows a blank line in the middle makes endLine fail.
            blankAfterContent = previous >= 0;
            return true;
        }
        if (blankAfterContent)
            return false;
        if (previous >= 0) {
            if (width < 0)
                width = previous;
            else if (previous != width)
                return false;
        }
        previous = run;
        run = 0;
        return true;
    };
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\n') {
            if (!endLine())
                return false;
            gapInLine = false;
            continue;
        }
        if (isPatternWhiteSpace(c)) {
            // Leading white space is allowed, since no run has started. The carriage return of a
            // CRLF sets the flag too, and the newline clears it before the next character is
            // looked at.
            gapInLine = run > 0;
            continue;
        }
        if (gapInLine)
            return false;
        ++run;
        if (c == u'=') {
            ++padding;
            continue;
        }
        const bool alphabet = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
            || c == u'+' || c == u'/';
        // Padding may only end the data, so any letter after an "=" rules Base64 out.
        if (!alphabet || padding > 0)
            return false;
        ++letters;
    }
    // The last line may have no newline and is closed here. Full lines hold whole groups of four
    // characters.
    if (!endLine() || (width >= 0 && width % 4 != 0))
        return false;
    const qsizetype length = letters + padding;
    // The minimum of 32 keeps short words out: "Thursday" has eight letters, all in the alphabet,
    // and a length divisible by four.
    return letters > 0 && padding <= 2 && length >= 32 && length % 4 == 0;
}

// Shape alone is not enough, because a long unbroken word can pass it. The data must also decode
// strictly and read as text, otherwise nullopt tells the caller to keep what it has.
std::optional<QString> _decodeBase64Text(const QString &text, const OptionalText &charset)
{
    if (!_looksLikeBase64(text))
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(withoutPatternWhiteSpace(text).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !readsAsText(decoded.decoded, charset))
        return std::nullopt;
    QString result = trimmed(_decodeBytesWithCharset(decoded.decoded, charset));
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

QString _decodeBytesWithCharset(const QByteArray &bytes, const OptionalText &charset)
{
    if (bytes.isEmpty())
        return {};
    return CharsetTable::decodeLenient(bytes, charset ? trimmed(*charset) : QString());
}

// Malformed escapes stay in the text as they were. The result is not trimmed; callers do that.
QString decodeQuotedPrintableSafely(const QString &text, const OptionalText &charset)
{
    return _decodeBytesWithCharset(quotedPrintableBytes(text), charset);
}

// Tries the decodings in order of certainty and returns the first result that is not blank;
// otherwise the body comes back. The shape tests also run against the hint, so a body labelled
// 7bit or quoted-printable that is plainly Base64 text is decoded as Base64.
QString _decodeTransferEncoded(const QString &body, const OptionalText &charsetHint,
                               const OptionalText &transferEncodingHint)
{
    const OptionalText e = normalizedHint(transferEncodingHint);
    const bool base64Hint = isEncoding(e, {u"base64", u"base-64", u"b"});
    const bool qpHint = isEncoding(e, {u"quoted-printable", u"q"});
    if (base64Hint) {
        const QString compact = withoutPatternWhiteSpace(body);
        // Standard Base64 comes in whole groups of four.
        const auto decoded = compact.size() % 4 == 0
            ? QByteArray::fromBase64Encoding(compact.toLatin1(), QByteArray::AbortOnBase64DecodingErrors)
            : QByteArray::FromBase64Result{{}, QByteArray::Base64DecodingStatus::IllegalInputLength};
        bool ascii = true;
        for (QChar c : compact)
            ascii &= c.unicode() < 0x80;
        if (decoded && ascii) {
            const QString text = trimmed(_decodeBytesWithCharset(decoded.decoded, charsetHint));
            if (!text.isEmpty())
                return text;
        }
    } else if (auto text = _decodeBase64Text(body, charsetHint)) {
        return *text;
    }
    // A declared encoding needs no shape test, so even a single escape is decoded. Without the
    // declaration the text must look encoded and its bytes must be valid in the charset.
    if (qpHint) {
        const QString d = decodeQuotedPrintableSafely(body, charsetHint);
        if (!trimmed(d).isEmpty())
            return trimmed(d);
    } else if (_looksLikeQuotedPrintable(body)) {
        const QByteArray bytes = quotedPrintableBytes(body);
        if (validInCharset(bytes, charsetHint)) {
            const QString d = trimmed(_decodeBytesWithCharset(bytes, charsetHint));
            if (!d.isEmpty())
                return d;
        }
    }
    // Without a hint, or with quoted-printable already tried, no other decoding is left.
    if (!e || qpHint)
        return body;
    if (isEncoding(e, {u"7bit", u"8bit", u"none"})) {
        const QString t = trimmed(body);
        return t.isEmpty() ? body : t;
    }
    // Reached when the strict attempt above gave nothing, for example for lack of padding:
    // "SGVsbG8" has seven characters, gets one "=" and decodes to "Hello".
    if (isEncoding(e, {u"base64", u"base-64", u"b"})) {
        // Lenient: line breaks out, missing padding added.
        QByteArray compact = body.toLatin1();
        compact.replace("\r\n", "");
        while (compact.size() % 4 != 0)
            compact.append('=');
        const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return body;
        const QString t = trimmed(_decodeBytesWithCharset(decoded.decoded, charsetHint));
        return t.isEmpty() ? body : t;
    }
    return body; // a transfer encoding the platform does not know
}

QString _decodeHtmlEntities(const QString &text)
{
    QString t = text;
    // The angle brackets come before the ampersand, so "&amp;lt;" ends as the visible text "&lt;"
    // and not as a bracket.
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    t.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    QString out;
    out.reserve(t.size());
    qsizetype last = 0;
    // The pattern lets hex letters through without an "x"; such a reference fails the decimal
    // conversion and is kept as written. Output goes to a second string because the match
    // positions refer to t.
    auto it = re("&#([xX]?[0-9a-fA-F]+);").globalMatch(t);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString digits = m.captured(1);
        bool ok = false;
        uint code = 0;
        if (digits.startsWith(u'x') || digits.startsWith(u'X'))
            code = digits.mid(1).toUInt(&ok, 16);
        else
            code = digits.toUInt(&ok, 10);
        out += QStringView(t).mid(last, m.capturedStart() - last);
        // Surrogate values and numbers beyond U+10FFFF are not characters, so the reference stays
        // as text. "&#8226;" and "&#x2022;" both give the bullet U+2022.
        if (ok && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF))
            out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        else
            out += m.captured(0);
        last = m.capturedEnd();
    }
    out += QStringView(t).mid(last);
    return out;
}

QString normalizeEmailBody(const OptionalText &body, const OptionalText &charsetHint,
                           const OptionalText &transferEncodingHint, bool expectHtml)
{
    QString t = trimmed(body.value_or(QString()));
    if (t.isEmpty())
        return {};
    const bool hint = transferEncodingHint && !trimmed(*transferEncodingHint).isEmpty();
    // The usual way out: an ordinary body without a hint is returned after trimming, and no
    // decoder runs.
    if (!hint && !_looksLikeBase64(t) && !_looksLikeQuotedPrintable(t) && !_looksLikeEscapedHtml(t))
        return t;
    // The second pass serves a body encoded twice, such as quoted-printable inside Base64. The
    // fixed limit bounds the work and keeps text that goes on looking encoded from being decoded
    // again and again.
    for (int pass = 0; pass < 2; ++pass) {
        if (hint || _looksLikeBase64(t) || _looksLikeQuotedPrintable(t)) {
            const QString d = _decodeTransferEncoded(t, charsetHint, transferEncodingHint);
            // An empty or unchanged result is dropped, so a failed decoding does not lose the
            // body.
            if (!d.isEmpty() && d != t)
                t = d;
        }
        if (_looksLikeEscapedHtml(t)) {
            const QString u = _decodeHtmlEntities(t);
            if (!u.isEmpty() && u != t)
                t = u;
        }
        // A hint alone does not bring a second pass; the result must still look encoded. Escaped
        // markup is a reason to repeat only where HTML is expected.
        if (!(_looksLikeBase64(t) || _looksLikeQuotedPrintable(t) || (expectHtml && _looksLikeEscapedHtml(t))))
            break;
    }
    return trimmed(t);
}

std::pair<QString, QString> normalizeEmailBodies(const OptionalText &html, const OptionalText &text,
                                                 const OptionalText &charsetHint,
                                                 const OptionalText &transferEncodingHint)
{
    return placeBodies(normalizeEmailBody(html, charsetHint, transferEncodingHint, true),
                       normalizeEmailBody(text, charsetHint, transferEncodingHint, false));
}

// Moves a body only into an empty slot, so when both are filled nothing changes. A document moved
// to the HTML side is not moved back by the second test, because its closing "</html>" already
// counts as markup.
std::pair<QString, QString> placeBodies(QString htmlOut, QString textOut)
{
    // Plain text quotes markup (code, mail about web pages); only a whole
    // document sent under the wrong type is HTML.
    if (htmlOut.isEmpty() && _isHtmlDocument(textOut)) {
        htmlOut = textOut;
        textOut.clear();
    }
    if (textOut.isEmpty() && !htmlOut.isEmpty() && !_looksLikeHtml(htmlOut)) {
        textOut = htmlOut;
        htmlOut.clear();
    }
    return {htmlOut, textOut};
}

bool shouldRenderBodyAsHtml(const QString &html)
{
    const QString t = trimmed(html);
    // The limit is 2 * 1024 * 1024 UTF-16 units after trimming, checked before the scans so that a
    // huge body does not pay for them.
    if (t.isEmpty() || t.size() > 2097152)
        return false;
    // A body still encoded at this point would show as gibberish in an HTML view, even if a tag
    // can be found in it.
    if (_looksLikeBase64(t) || _looksLikeQuotedPrintable(t))
        return false;
    return _looksLikeHtml(t);
}

QString extractReadableTextFromHtml(const QString &html)
{
    if (trimmed(html).isEmpty())
        return {};
    using O = QRegularExpression;
    QString t = html;
    // Scripts and styles go first, with their contents; the general tag removal below would leave
    // their code behind as text. The shortest match keeps the text between two such blocks.
    t.replace(re("<script[^>]*>.*?</script>", O::CaseInsensitiveOption | O::DotMatchesEverythingOption), QStringLiteral(" "));
    t.replace(re("<style[^>]*>.*?</style>", O::CaseInsensitiveOption | O::DotMatchesEverythingOption), QStringLiteral(" "));
    // Breaks and closing block tags become newlines while they can still be told from other tags.
    // "<p>One</p><p>Two</p>" ends as two lines.
    t.replace(re("<br" WS_CLASS "*/?>", O::CaseInsensitiveOption), QStringLiteral("\n"));
    t.replace(re("</(p|div|tr|table|h1|h2|h3|h4|h5|h6|li|ul|ol)>", O::CaseInsensitiveOption), QStringLiteral("\n"));
    t.replace(re("<li[^>]*>", O::CaseInsensitiveOption), QStringLiteral("\u2022 "));
    t.replace(re("<[^>]+>"), QStringLiteral(" "));
    // Entities are decoded only after the tags are gone, so that "&lt;b&gt;" survives as the
    // visible text "<b>".
    t = _decodeHtmlEntities(t);
    // The class includes the newline itself, so indentation and blank lines after a line end
    // collapse into that one newline.
    t.replace(re("\\n" WS_CLASS "+"), QStringLiteral("\n"));
    t.replace(re("[ \\t]+"), QStringLiteral(" "));
    t.replace(re("\\n{3,}"), QStringLiteral("\n\n"));
    return trimmed(t);
}

} // namespace korvane::message_body_normalizer
