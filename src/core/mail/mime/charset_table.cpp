#include "charset_table.h"

#include <QHash>
#include <QStringDecoder>

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace korvane {

namespace {

// How a set of the table is decoded: by Qt's converter where it has one (the
// sets this table started with keep the decoder they always had), else by
// iconv; then by the sets mail labelled with this name is really written in.
struct Entry {
    QByteArray name;
    bool qtFirst = true;
    QByteArrayList wider = {};
};

const QByteArray kWindows1252 = QByteArrayLiteral("windows-1252");
const QByteArray kUtf8 = QByteArrayLiteral("UTF-8");
const QByteArray kLatin1 = QByteArrayLiteral("ISO-8859-1");

const QHash<QString, Entry> &table()
{
    static const QHash<QString, Entry> names = [] {
        QHash<QString, Entry> t;
        const auto add = [&t](std::initializer_list<const char *> aliases, const Entry &entry) {
            for (const char *alias : aliases)
                t.insert(QString::fromLatin1(alias), entry);
        };
        add({"utf-8", "utf8"}, {kUtf8});
        add({"latin-1", "latin1", "l1", "iso_8859-1", "iso-8859-1", "iso8859-1", "iso-ir-100", "cp819"},
            {kLatin1, true, {kWindows1252}});
        // Eight-bit bytes under an ASCII label: UTF-8 where they form it (text
        // in windows-1252 hardly ever does), else windows-1252.
        add({"us-ascii", "ascii", "ansi_x3.4-1968", "iso646-us", "us"}, {"US-ASCII", true, {kUtf8}});
        for (int n = 2; n <= 16; ++n) {
            if (n == 12)
                continue; // never standardised
            const QByteArray canonical = "ISO-8859-" + QByteArray::number(n);
            QByteArrayList wider;
            if (n == 9)
                wider << "windows-1254";
            if (n == 11)
                wider << "CP874";
            const Entry entry{canonical, n != 11, wider};
            t.insert(QStringLiteral("iso-8859-%1").arg(n), entry);
            t.insert(QStringLiteral("iso8859-%1").arg(n), entry);
            t.insert(QStringLiteral("iso_8859-%1").arg(n), entry);
        }
        // Hebrew in logical and explicit order: the same letters.
        add({"iso-8859-8-i", "iso-8859-8-e", "iso_8859-8-i", "iso_8859-8-e", "csiso88598i", "csiso88598e",
             "logical", "visual", "iso-8859-8"},
            {"ISO-8859-8", true, {"windows-1255"}});
        for (int n = 1250; n <= 1258; ++n) {
            const QByteArray canonical = "windows-" + QByteArray::number(n);
            const Entry entry{canonical};
            for (const QString &alias :
                 {QStringLiteral("windows-%1"), QStringLiteral("cp%1"), QStringLiteral("cp-%1"),
                  QStringLiteral("x-cp%1"), QStringLiteral("ms-%1")})
                t.insert(alias.arg(n), entry);
        }
        add({"windows-874", "cp874", "x-windows-874", "ms874", "ibm874"}, {"CP874", false});
        add({"tis-620", "tis620", "tis620-0", "tis620.2533-0", "tis620.2529-1"}, {"TIS-620", false, {"CP874"}});
        // UTF-7 is ASCII: where it does not decode, the ASCII was meant.
        add({"utf-7", "unicode-1-1-utf-7", "csunicode11utf7", "x-unicode20utf7"}, {"UTF-7", false, {kUtf8}});
        add({"gbk", "cp936", "cp-936", "windows-936", "ms936", "x-gbk"}, {"GBK", true, {"GB18030"}});
        add({"gb2312", "gb-2312", "chinese", "csgb2312", "csgb231280", "csiso58gb231280", "iso-ir-58",
             "x-mac-chinesesimp", "euc-cn", "euccn", "x-euc-cn"},
            {"GB2312", true, {"GB18030"}});
        add({"gb18030"}, {"GB18030"});
        add({"big5", "big-5", "cn-big5", "x-x-big5", "csbig5", "x-big5"}, {"Big5", true, {"BIG5-HKSCS"}});
        add({"big5-hkscs", "big5hkscs"}, {"BIG5-HKSCS", false});
        add({"koi8", "koi8-r", "cskoi8r"}, {"KOI8-R"});
        add({"koi8-u", "koi8-ru"}, {"KOI8-U"});
        // Shift_JIS as senders write it: iconv's own SHIFT_JIS reads the
        // backslash and tilde of every URL as yen and overline.
        add({"shift_jis", "shift-jis", "sjis", "x-sjis", "ms_kanji", "csshiftjis", "x-shift_jis", "windows-31j",
             "cp932", "ms932", "x-ms-cp932", "ibm-943"},
            {"CP932", false});
        add({"euc-jp", "eucjp", "x-euc-jp", "cseucpkdfmtjapanese", "x-euc"}, {"EUC-JP", false, {"EUC-JP-MS"}});
        add({"iso-2022-jp", "csiso2022jp", "jis", "iso-2022-jp-1"}, {"ISO-2022-JP", false, {"ISO-2022-JP-2", "ISO-2022-JP-3"}});
        add({"iso-2022-jp-2", "csiso2022jp2"}, {"ISO-2022-JP-2", false, {"ISO-2022-JP-3"}});
        add({"iso-2022-kr", "csiso2022kr"}, {"ISO-2022-KR", false});
        // Mail says EUC-KR or KS C 5601 and means Microsoft's Korean set, which
        // holds both (iconv's EUC-KR reads its extra syllables as controls).
        add({"euc-kr", "euckr", "cseuckr", "x-euc-kr", "ks_c_5601-1987", "ks_c_5601-1989", "ks_c_5601", "ksc5601", "ksc_5601", "korean", "csksc56011987",
             "iso-ir-149", "windows-949", "cp949", "x-windows-949", "uhc", "ms949"},
            {"CP949", false});
        return t;
    }();
    return names;
}

// Outside names reach iconv_open only in the shape charset names have.
bool plausibleName(const QString &name)
{
    if (name.isEmpty() || name.size() > 40)
        return false;
    for (QChar ch : name) {
        const char16_t c = ch.unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u'.'
              || c == u':' || c == u'(' || c == u')' || c == u'+'))
            return false;
    }
    return true;
}

struct Iconv {
    explicit Iconv(const QByteArray &charset) : cd(iconv_open("UTF-8", charset.constData())) {}
    ~Iconv()
    {
        if (valid())
            iconv_close(cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    bool valid() const { return cd != iconv_t(-1); }
    iconv_t cd;
};

// Lenient: a byte the set does not hold becomes U+FFFD and decoding goes on.
std::optional<QString> decodeWithIconv(const QByteArray &bytes, const QByteArray &charset, bool lenient)
{
    Iconv converter(charset);
    if (!converter.valid())
        return std::nullopt;
    // Every input byte gives at most four bytes of UTF-8, U+FFFD three.
    QByteArray out(bytes.size() * 4 + 16, Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char *dst = out.data();
    size_t outLeft = size_t(out.size());
    while (true) {
        const size_t result = iconv(converter.cd, inLeft ? &in : nullptr, &inLeft, &dst, &outLeft);
        if (result != size_t(-1)) {
            if (inLeft == 0)
                break;
            continue;
        }
        if (errno == E2BIG) {
            const qsizetype written = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + written;
            outLeft = size_t(out.size() - written);
            continue;
        }
        if (!lenient || inLeft == 0)
            return lenient ? std::optional<QString>(QString::fromUtf8(out.constData(), dst - out.data()))
                           : std::nullopt;
        if (outLeft < 3) {
            const qsizetype written = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + written;
            outLeft = size_t(out.size() - written);
        }
        memcpy(dst, "\xEF\xBF\xBD", 3);
        dst += 3;
        outLeft -= 3;
        ++in;
        --inLeft;
    }
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

// Windows-1252 as every browser reads it: the five bytes the code page leaves
// free keep the control character of the same number.
QString decodeWindows1252(const QByteArray &bytes)
{
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        *out++ = c >= 0x80 && c < 0xA0 ? high[c - 0x80] : char16_t(c);
    }
    return text;
}

// Valid UTF-8 as UTF-8; a byte outside any valid sequence as the windows-1252
// character mail of that kind means.
QString decodeUtf8Mixed(const QByteArray &bytes)
{
    if (auto text = CharsetTable::decodeStrictUtf8(bytes))
        return *text;
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            out += QChar(c);
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0, minimum = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2, code = c & 0x1F, minimum = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3, code = c & 0x0F, minimum = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4, code = c & 0x07, minimum = 0x10000;
        }
        bool valid = length > 0 && i + length <= n;
        for (int k = 1; valid && k < length; ++k) {
            valid = (p[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (valid) {
            out += QString::fromUcs4(&code, 1);
            i += length;
        } else {
            out += decodeWindows1252(QByteArray(1, char(c)));
            ++i;
        }
    }
    return out;
}

std::optional<QString> decodeIn(const QByteArray &bytes, const QByteArray &charset, bool qtFirst)
{
    if (charset == kUtf8)
        return QString::fromUtf8(bytes); // malformed sequences become U+FFFD
    if (charset == kLatin1)
        return QString::fromLatin1(bytes);
    if (charset == kWindows1252 && !qtFirst)
        return decodeWindows1252(bytes);
    if (qtFirst) {
        QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
        if (decoder.isValid()) {
            QString text = decoder.decode(bytes);
            if (decoder.hasError())
                return std::nullopt;
            return text;
        }
    }
    std::optional<QString> text = decodeWithIconv(bytes, charset, false);
    // iconv passes an escape of ISO-2022 it does not know through as text.
    if (text && charset.startsWith("ISO-2022") && text->contains(QChar(0x1B)))
        return std::nullopt;
    return text;
}

} // namespace

bool CharsetTable::knows(const QString &name)
{
    const QString key = name.trimmed().toLower();
    if (table().contains(key))
        return true;
    return plausibleName(key) && Iconv(key.toLatin1()).valid();
}

std::optional<QString> CharsetTable::decode(const QByteArray &bytes, const QString &name)
{
    const QString key = name.trimmed().toLower();
    const auto it = table().constFind(key);
    if (it != table().cend())
        return decodeIn(bytes, it->name, it->qtFirst);
    if (!plausibleName(key))
        return std::nullopt;
    return decodeWithIconv(bytes, key.toLatin1(), false);
}

QString CharsetTable::decodeLenient(const QByteArray &bytes, const QString &name)
{
    const QString key = name.trimmed().toLower();
    const auto it = table().constFind(key);
    if (it == table().cend()) {
        if (plausibleName(key)) {
            if (auto text = decodeWithIconv(bytes, key.toLatin1(), true))
                return *text;
        }
        return decodeUtf8Mixed(bytes);
    }
    if (it->name == kUtf8)
        return decodeUtf8Mixed(bytes);
    if (it->name == kLatin1)
        return decodeWindows1252(bytes); // Latin-1's C1 controls are never meant
    if (auto text = decodeIn(bytes, it->name, it->qtFirst))
        return *text;
    for (const QByteArray &wider : it->wider) {
        if (wider == kUtf8)
            return decodeUtf8Mixed(bytes);
        if (auto text = decodeIn(bytes, wider, false))
            return *text;
    }
    const QByteArray last = it->wider.isEmpty() ? it->name : it->wider.last();
    if (auto text = decodeWithIconv(bytes, last, true))
        return *text;
    QStringDecoder decoder(last.constData()); // replaces what it cannot read
    if (decoder.isValid())
        return decoder.decode(bytes);
    return decodeUtf8Mixed(bytes);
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
