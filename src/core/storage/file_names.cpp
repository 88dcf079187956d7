#include "file_names.h"

#include <algorithm>

namespace korvane {

namespace {

// A longer "extension" is rather text with a dot in it; that is cut like any text.
constexpr qsizetype kMaxExtensionLength = 32;

QString withoutControls(QString text)
{
    for (QChar &c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'_';
    }
    return text;
}

// Windows drops them when it opens a file, so "a." would silently become "a".
void chopTrailingDotsAndSpaces(QString &name)
{
    qsizetype end = name.size();
    while (end > 0 && (name[end - 1] == u'.' || name[end - 1] == u' '))
        --end;
    name.truncate(end);
}

bool isWindowsDeviceName(const QString &name)
{
    QString stem = name.section(u'.', 0, 0);
    while (stem.endsWith(u' '))
        stem.chop(1);
    stem = stem.toUpper();
    if (stem == u"CON" || stem == u"PRN" || stem == u"AUX" || stem == u"NUL")
        return true;
    return stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT")) && stem[3] >= u'1'
        && stem[3] <= u'9';
}

// The first length code units of text, one fewer where the cut would split a surrogate pair.
QString leftWhole(const QString &text, qsizetype length)
{
    length = std::max<qsizetype>(length, 0);
    if (length >= text.size())
        return text;
    if (length > 0 && text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace

QString portableFileName(const QString &name, const QString &suffix)
{
    QString whole = withoutControls(name);
    chopTrailingDotsAndSpaces(whole);
    const qsizetype dot = whole.lastIndexOf(u'.');
    const qsizetype extensionLength = dot > 0 && whole.size() - dot <= kMaxExtensionLength ? whole.size() - dot : 0;
    const QString extension = whole.right(extensionLength);
    const QString base = whole.left(whole.size() - extensionLength);
    const QString middle = withoutControls(suffix);

    const auto assemble = [&](const QString &prefix) {
        const qsizetype room = kMaxFileNameLength - prefix.size() - middle.size() - extension.size();
        QString out = prefix + leftWhole(base, room) + middle + extension;
        chopTrailingDotsAndSpaces(out);
        return out;
    };
    const QString out = assemble({});
    return isWindowsDeviceName(out) ? assemble(QStringLiteral("_")) : out;
}

} // namespace korvane
