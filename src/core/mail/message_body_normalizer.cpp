#include "message_body_normalizer.h"

#include "mime/charset_table.h"

#include <QRegularExpression>
#include <QStringDecoder>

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
    return c != 0x0085 && isWhiteSpace(c);
}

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

#define WS_CLASS "[\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]"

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

QString lowerCased(const QString &t)
{
    return t.toLower();
}

bool containsAny(const QString &lower, std::initializer_list<const char16_t *> needles)
{
    for (const char16_t *n : needles) {
        if (lower.contains(QStringView(n)))
            return true;
    }
    return false;
}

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

std::optional<QString> normalizedHint(const OptionalText &hint)
{
    if (!hint)
        return std::nullopt;
    return trimmed(*hint).toLower();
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
    return containsAny(lowerCased(text), {u"<html", u"<body", u"<div", u"<table", u"<p", u"<br"});
}

bool _looksLikeEscapedHtml(const QString &text)
{
    return containsAny(lowerCased(text), {u"&lt;html", u"&lt;body", u"&lt;div", u"&lt;p", u"&#60;html", u"&#x3c;html"});
}

bool _looksLikeQuotedPrintable(const QString &text)
{
    auto it = re("=\\r?\\n|=[A-Fa-f0-9]{2}").globalMatch(text);
    int found = 0;
    while (it.hasNext() && found < 2) {
        it.next();
        ++found;
    }
    return found >= 2;
}

bool _looksLikeBase64(const QString &text)
{
    // One pass without building the compact text: bodies are large, and most
    // fail at their first character outside the alphabet.
    qsizetype letters = 0, padding = 0;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (isPatternWhiteSpace(c))
            continue;
        if (c == u'=') {
            ++padding;
            continue;
        }
        const bool alphabet = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
            || c == u'+' || c == u'/';
        if (!alphabet || padding > 0)
            return false;
        ++letters;
    }
    const qsizetype length = letters + padding;
    return letters > 0 && padding <= 2 && length >= 32 && length % 4 == 0;
}

QString _decodeBytesWithCharset(const QByteArray &bytes, const OptionalText &charset)
{
    if (bytes.isEmpty())
        return {};
    const QString name = charset ? trimmed(*charset).toLower() : QString();
    if (!name.isEmpty()) {
        if (!CharsetTable::knows(name))
            return QString::fromUtf8(bytes);
        if (auto text = CharsetTable::decode(bytes, name))
            return *text;
    }
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = strict.decode(bytes);
    if (!strict.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

QString decodeQuotedPrintableSafely(const QString &text, const OptionalText &charset)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const auto hex = [](char16_t c) -> int {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'=') {
            if (c <= 0xFF) {
                bytes.append(char(c));
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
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
        if (i + 2 >= text.size()) {
            bytes.append('=');
            continue;
        }
        const int high = hex(text[i + 1].unicode()), low = hex(text[i + 2].unicode());
        if (high >= 0 && low >= 0) {
            bytes.append(char(high * 16 + low));
            i += 2;
        } else {
            bytes.append('=');
        }
    }
    return _decodeBytesWithCharset(bytes, charset);
}

QString _decodeTransferEncoded(const QString &body, const OptionalText &charsetHint,
                               const OptionalText &transferEncodingHint)
{
    const OptionalText e = normalizedHint(transferEncodingHint);
    if (isEncoding(e, {u"base64", u"base-64", u"b"}) || _looksLikeBase64(body)) {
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
    }
    if (isEncoding(e, {u"quoted-printable", u"q"}) || _looksLikeQuotedPrintable(body)) {
        const QString d = decodeQuotedPrintableSafely(body, charsetHint);
        if (!trimmed(d).isEmpty())
            return trimmed(d);
    }
    if (!e || isEncoding(e, {u"quoted-printable", u"q"}))
        return body;
    if (isEncoding(e, {u"7bit", u"8bit", u"none"})) {
        const QString t = trimmed(body);
        return t.isEmpty() ? body : t;
    }
    if (isEncoding(e, {u"base64", u"base-64", u"b"})) {
        // Lenient: line breaks out, missing padding added.
        QByteArray compact = body.toLatin1();
        compact.replace("\r\n", "");
        while (compact.size() % 4 != 0)
            compact.append('=');
        const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
        const QString name = charsetHint ? trimmed(*charsetHint).toLower() : QStringLiteral("utf-8");
        if (!decoded || (!name.isEmpty() && !CharsetTable::knows(name)))
            return body;
        const auto text = CharsetTable::decode(decoded.decoded, name.isEmpty() ? QStringLiteral("utf-8") : name);
        if (!text)
            return body;
        const QString t = trimmed(*text);
        return t.isEmpty() ? body : t;
    }
    return body; // a transfer encoding the platform does not know
}

QString _decodeHtmlEntities(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    t.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    QString out;
    out.reserve(t.size());
    qsizetype last = 0;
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
    if (!hint && !_looksLikeBase64(t) && !_looksLikeQuotedPrintable(t) && !_looksLikeEscapedHtml(t))
        return t;
    for (int pass = 0; pass < 2; ++pass) {
        if (hint || _looksLikeBase64(t) || _looksLikeQuotedPrintable(t)) {
            const QString d = _decodeTransferEncoded(t, charsetHint, transferEncodingHint);
            if (!d.isEmpty() && d != t)
                t = d;
        }
        if (_looksLikeEscapedHtml(t)) {
            const QString u = _decodeHtmlEntities(t);
            if (!u.isEmpty() && u != t)
                t = u;
        }
        if (!(_looksLikeBase64(t) || _looksLikeQuotedPrintable(t) || (expectHtml && _looksLikeEscapedHtml(t))))
            break;
    }
    return trimmed(t);
}

std::pair<QString, QString> normalizeEmailBodies(const OptionalText &html, const OptionalText &text,
                                                 const OptionalText &charsetHint,
                                                 const OptionalText &transferEncodingHint)
{
    QString textOut = normalizeEmailBody(text, charsetHint, transferEncodingHint, false);
    QString htmlOut = normalizeEmailBody(html, charsetHint, transferEncodingHint, true);
    if (htmlOut.isEmpty() && _looksLikeHtml(textOut)) {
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
    if (t.isEmpty() || t.size() > 2097152)
        return false;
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
    t.replace(re("<script[^>]*>.*?</script>", O::CaseInsensitiveOption | O::DotMatchesEverythingOption), QStringLiteral(" "));
    t.replace(re("<style[^>]*>.*?</style>", O::CaseInsensitiveOption | O::DotMatchesEverythingOption), QStringLiteral(" "));
    t.replace(re("<br" WS_CLASS "*/?>", O::CaseInsensitiveOption), QStringLiteral("\n"));
    t.replace(re("</(p|div|tr|table|h1|h2|h3|h4|h5|h6|li|ul|ol)>", O::CaseInsensitiveOption), QStringLiteral("\n"));
    t.replace(re("<li[^>]*>", O::CaseInsensitiveOption), QStringLiteral("\u2022 "));
    t.replace(re("<[^>]+>"), QStringLiteral(" "));
    t = _decodeHtmlEntities(t);
    t.replace(re("\\n" WS_CLASS "+"), QStringLiteral("\n"));
    t.replace(re("[ \\t]+"), QStringLiteral(" "));
    t.replace(re("\\n{3,}"), QStringLiteral("\n\n"));
    return trimmed(t);
}

} // namespace korvane::message_body_normalizer
