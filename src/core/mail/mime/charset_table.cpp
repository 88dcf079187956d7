#include "charset_table.h"

#include <QHash>
#include <QStringDecoder>

#include <iconv.h>

#include <cerrno>

namespace korvane {

namespace {

// Mail names → the decoder's canonical name.
const QHash<QString, QByteArray> &table()
{
    static const QHash<QString, QByteArray> names = [] {
        QHash<QString, QByteArray> t;
        t.insert(QStringLiteral("utf-8"), "UTF-8");
        t.insert(QStringLiteral("utf8"), "UTF-8");
        t.insert(QStringLiteral("latin-1"), "ISO-8859-1");
        for (int n = 1; n <= 16; ++n) {
            if (n == 12)
                continue; // never standardised
            const QByteArray canonical = "ISO-8859-" + QByteArray::number(n);
            t.insert(QStringLiteral("iso-8859-%1").arg(n), canonical);
            t.insert(QStringLiteral("iso8859-%1").arg(n), canonical);
        }
        for (int n : {1250, 1251, 1252, 1253, 1254, 1256}) {
            const QByteArray canonical = "windows-" + QByteArray::number(n);
            t.insert(QStringLiteral("windows-%1").arg(n), canonical);
            t.insert(QStringLiteral("cp%1").arg(n), canonical);
            if (n != 1251)
                t.insert(QStringLiteral("cp-%1").arg(n), canonical);
        }
        for (const char *gbk : {"gbk", "cp-936", "windows-936"})
            t.insert(QString::fromLatin1(gbk), "GBK");
        for (const char *gb : {"gb2312", "gb-2312", "chinese", "csgb2312", "csgb231280", "csiso58gb231280", "iso-ir-58",
                               "x-mac-chinesesimp"})
            t.insert(QString::fromLatin1(gb), "GB2312");
        t.insert(QStringLiteral("gb18030"), "GB18030");
        t.insert(QStringLiteral("big5"), "Big5");
        t.insert(QStringLiteral("big-5"), "Big5");
        t.insert(QStringLiteral("koi8"), "KOI8-R");
        t.insert(QStringLiteral("koi8-r"), "KOI8-R");
        t.insert(QStringLiteral("koi8-u"), "KOI8-U");
        t.insert(QStringLiteral("us-ascii"), "US-ASCII");
        t.insert(QStringLiteral("ascii"), "US-ASCII");
        return t;
    }();
    return names;
}

// For the few sets Qt's converters lack (ISO-8859-16), the C library's iconv.
std::optional<QString> decodeWithIconv(const QByteArray &bytes, const QByteArray &charset)
{
    iconv_t cd = iconv_open("UTF-8", charset.constData());
    if (cd == iconv_t(-1))
        return std::nullopt;
    QByteArray out(bytes.size() * 4 + 16, Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char *dst = out.data();
    size_t outLeft = size_t(out.size());
    const size_t result = iconv(cd, &in, &inLeft, &dst, &outLeft);
    iconv_close(cd);
    if (result == size_t(-1))
        return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

} // namespace

bool CharsetTable::knows(const QString &name)
{
    return table().contains(name.trimmed().toLower());
}

std::optional<QString> CharsetTable::decode(const QByteArray &bytes, const QString &name)
{
    const auto it = table().constFind(name.trimmed().toLower());
    if (it == table().cend())
        return std::nullopt;
    const QByteArray &canonical = *it;
    if (canonical == "UTF-8")
        return QString::fromUtf8(bytes); // malformed sequences become U+FFFD
    if (canonical == "ISO-8859-1")
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(canonical.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return decodeWithIconv(bytes, canonical);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> CharsetTable::decodeStrictUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace korvane
