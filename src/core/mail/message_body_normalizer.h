#pragma once

#include <QString>

#include <optional>
#include <utility>

// Repairs message bodies for display: bodies still in Base64 or
// quoted-printable, decoded with the wrong character set, or HTML escaped once
// more; decides whether HTML is shown as HTML and derives text from HTML.
// Pure functions; none of them fails on any input.
namespace korvane::message_body_normalizer {

using OptionalText = std::optional<QString>;

// (html, text)
std::pair<QString, QString> normalizeEmailBodies(const OptionalText &html, const OptionalText &text,
                                                 const OptionalText &charsetHint = {},
                                                 const OptionalText &transferEncodingHint = {});
// Moves a whole HTML document found on the text side to the HTML side, and
// HTML without markup to the text side: (html, text).
std::pair<QString, QString> placeBodies(QString html, QString text);
QString normalizeEmailBody(const OptionalText &body, const OptionalText &charsetHint = {},
                           const OptionalText &transferEncodingHint = {}, bool expectHtml = false);
QString decodeQuotedPrintableSafely(const QString &text, const OptionalText &charset = {});
bool shouldRenderBodyAsHtml(const QString &html);
QString extractReadableTextFromHtml(const QString &html);

// The internal steps, open for tests.
QString _decodeTransferEncoded(const QString &body, const OptionalText &charsetHint,
                               const OptionalText &transferEncodingHint);
QString _decodeBytesWithCharset(const QByteArray &bytes, const OptionalText &charset);
QString _decodeHtmlEntities(const QString &text);
bool _looksLikeHtml(const QString &text);
// A whole HTML document: a doctype or <html> first, </html> last.
bool _isHtmlDocument(const QString &text);
bool _looksLikeEscapedHtml(const QString &text);
bool _looksLikeQuotedPrintable(const QString &text);
bool _looksLikeBase64(const QString &text);
// The text decoded as Base64 in the charset, only when it looks like Base64
// and the bytes read as text; none otherwise.
std::optional<QString> _decodeBase64Text(const QString &text, const OptionalText &charset);
QString trimmed(const QString &text);

} // namespace korvane::message_body_normalizer
