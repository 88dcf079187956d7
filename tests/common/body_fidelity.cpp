/*
 * Checks that message bodies come through two paths unaltered: each text part alone through
 * normalizeEmailBodies, and the whole message through the import's decodeBodies. Both results are
 * measured against the trimmed text that mime::partText gives, and the differences are gathered in
 * one BodyFidelityReport. The local helpers decide whether a move from HTML to text matters and
 * cut the texts down to the place where they differ.
 */
#include "body_fidelity.h"
#include "import/eml_detail.h"

#include "import/eml_import_service.h"
#include "mail/message_body_normalizer.h"
#include "mail/mime/charset_table.h"
#include "mail/mime/mime_message.h"

#include <optional>

namespace korvane::test {

namespace nbn = message_body_normalizer;

namespace {

QString excerpt(const QString &text)
{
    // The cut comes before the escaping, so line breaks can make the excerpt longer than 160
    // characters.
    QString t = text.left(160);
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text.size() > 160 ? t + QStringLiteral("…") : t;
}

// Where two texts first differ, with a little before it: the changes of
// interest sit in the middle of long bodies.
std::pair<QString, QString> around(const QString &a, const QString &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    // A first difference at index 100 makes both texts start at 60; one at index 10 makes them
    // start at 0. As i stops at the shorter text's end, from lies within both.
    const qsizetype from = std::max<qsizetype>(0, i - 40);
    return {a.mid(from), b.mid(from)};
}

// HTML without markup reads the same as text: moving it to the text side
// changes nothing a reader sees.
bool readsTheSame(const QString &html, const QString &text)
{
    const auto words = [](const QString &t) { return t.simplified(); };
    return words(nbn::extractReadableTextFromHtml(html)) == words(text);
}

BodyChange change(QString where, QString what, const QString &before, const QString &after)
{
    const auto [b, a] = what == u"content" ? around(before, after) : std::pair{before, after};
    return {std::move(where), std::move(what), b, a};
}

} // namespace

QString BodyChange::describe() const
{
    // This form of arg fills all four places in one pass, so a body that itself contains %1 stays
    // as it is.
    return QStringLiteral("%1: %2\n    was: %3\n    now: %4").arg(where, what, excerpt(before), excerpt(after));
}

std::pair<QString, QString> importedBodies(const QByteArray &raw)
{
    return eml_detail::decodeBodies(mime::MimeMessage::parse(raw), eml_detail::parseRawEml(raw));
}

BodyFidelityReport checkBodyFidelity(const QByteArray &raw)
{
    BodyFidelityReport report;
    const mime::MimeMessage message = mime::MimeMessage::parse(raw);
    for (const mime::MimePart &p : message.parts()) {
        const bool plain = p.mimeType == u"text/plain", html = p.mimeType == u"text/html";
        if (!p.isLeaf() || (!plain && !html))
            continue;
        // However it is labelled: stray bytes and unusual charsets are where
        // text goes missing.
        const QString body = mime::partText(p);
        ++report.textParts;
        const QString where = QStringLiteral("part %1 %2").arg(p.partNumber.isEmpty() ? QStringLiteral("0") : p.partNumber, p.mimeType);
        const QString expected = nbn::trimmed(body);
        // The body goes in on one side with the other left as nullopt, so text coming out on the
        // other side must have been moved there.
        const auto [h, t] = plain ? nbn::normalizeEmailBodies(std::nullopt, body)
                                  : nbn::normalizeEmailBodies(body, std::nullopt);
        const QString &same = plain ? t : h, &other = plain ? h : t;
        // A plain part with any HTML output counts as moved, while HTML turned into text is
        // accepted if it reads the same. In that accepted case the second branch is skipped too,
        // because other is not empty.
        if (!other.isEmpty() && (plain || !readsTheSame(expected, other)))
            report.changes.append(change(where, plain ? QStringLiteral("moved to html") : QStringLiteral("moved to text"), expected, other));
        else if (other.isEmpty() && same != expected)
            report.changes.append(change(where, QStringLiteral("content"), expected, same));
    }
    // The import's bodies: the body part and the parts added to it.
    const QList<mime::MimePart> parts = message.parts();
    const mime::BodyLayout layout = mime::bodyLayout(parts);
    // A negative first means the layout has no body of this kind, and more is then ignored. Blank
    // parts are dropped so they add no separators.
    const auto joined = [&](int first, const QList<int> &more) {
        QStringList texts;
        if (first < 0)
            return QString();
        for (const int i : QList<int>{first} + more) {
            if (const QString t = nbn::trimmed(mime::partText(parts[i])); !t.isEmpty())
                texts << t;
        }
        return texts.join(QStringLiteral("\n\n"));
    };
    const QString text = joined(layout.text, layout.moreText);
    const QString html = joined(layout.html, layout.moreHtml);
    if (text.isEmpty() && html.isEmpty())
        return report; // the import's raw fallbacks are for exactly this
    const auto [h, t] = importedBodies(raw);
    if (h == html && t == text)
        return report;
    if (h.isEmpty() && t.isEmpty()) {
        report.changes.append(change(QStringLiteral("import"), QStringLiteral("lost"), text.isEmpty() ? html : text, {}));
        return report;
    }
    // Only a body that arrives unchanged on the other side counts as a move. At most one import
    // change is reported: when both sides differ, the text is named and the HTML is not.
    if (html.isEmpty() && h == text && !h.isEmpty())
        report.changes.append(change(QStringLiteral("import"), QStringLiteral("moved to html"), text, h));
    else if (text.isEmpty() && t == html && !t.isEmpty()) {
        if (!readsTheSame(html, t))
            report.changes.append(change(QStringLiteral("import"), QStringLiteral("moved to text"), html, t));
    } else if (t != text)
        report.changes.append(change(QStringLiteral("import text"), QStringLiteral("content"), text, t));
    else
        report.changes.append(change(QStringLiteral("import html"), QStringLiteral("content"), html, h));
    return report;
}

} // namespace korvane::test
