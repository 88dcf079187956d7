/*
 * Feeds byte strings in many character sets to CharsetTable and compares the decoded text, through
 * three table-driven tests. A slot ending in _data fills the rows for the slot of the same name,
 * and QFETCH there must ask for the exact column names and types declared in the table. decodes
 * covers the strict path, where knows and decode must both accept the name; unknownNames covers
 * names both must refuse; decodesLeniently covers decodeLenient, which returns text whatever the
 * name. Nothing is carried from one row to the next.
 */
#include "mail/mime/charset_table.h"

#include <QtTest>

using namespace korvane;

class TestCharsetTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodes_data()
    {
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The literal is split after \x9f because a hex escape swallows every hex digit that
        // follows it: "\x9fe" would be one escape too large for a char.
        QTest::addRow("utf-8") << "UTF-8" << QByteArray("Gr\xc3\xbc\xc3\x9f" "e") << QStringLiteral("Grüße");
        // A broken byte does not make decode fail: it becomes U+FFFD and the result still has a
        // value. The spaces around the name and its missing hyphen do not matter either.
        QTest::addRow("utf8 with a broken byte") << " utf8 " << QByteArray("a\xff" "b") << QStringLiteral("a\uFFFDb");
        // Here 9f becomes U+009F, the code point of the same number. decodeLenient reads
        // iso-8859-1 as windows-1252 instead, so the two paths must stay apart.
        QTest::addRow("latin-1 maps every byte") << "latin-1" << QByteArray("\xc3\xbc\x9f") << QStringLiteral("Ã¼\u009F");
        QTest::addRow("iso8859-2 without first hyphen") << "iso8859-2" << QByteArray("\xb1") << QStringLiteral("ą");
        // Byte a4 is the currency sign in ISO-8859-1 and the euro in ISO-8859-15, so a mix-up of
        // the two sets shows.
        QTest::addRow("iso-8859-15 euro") << "iso-8859-15" << QByteArray("\xa4") << QStringLiteral("€");
        QTest::addRow("iso-8859-16") << "ISO-8859-16" << QByteArray("\xa1") << QStringLiteral("Ą");
        QTest::addRow("cp-1252 quotes") << "cp-1252" << QByteArray("\x93x\x94") << QStringLiteral("“x”");
        QTest::addRow("cp1251") << "cp1251" << QByteArray("\xcf\xf0\xe8") << QStringLiteral("При");
        QTest::addRow("windows-1256") << "windows-1256" << QByteArray("\xc7") << QStringLiteral("ا");
        QTest::addRow("gb2312 alias") << "csgb2312" << QByteArray("\xc4\xe3\xba\xc3") << QStringLiteral("你好");
        QTest::addRow("gbk") << "cp-936" << QByteArray("\xc4\xe3\xba\xc3") << QStringLiteral("你好");
        QTest::addRow("gb18030") << "gb18030" << QByteArray("\xc4\xe3\xba\xc3") << QStringLiteral("你好");
        QTest::addRow("big5") << "big-5" << QByteArray("\xa7\x41\xa6\x6e") << QStringLiteral("你好");
        QTest::addRow("koi8") << "koi8" << QByteArray("\xf0\xd2\xc9") << QStringLiteral("При");
        // In KOI8-R the same byte is a box-drawing character, so this row fails if koi8-u is
        // mapped to the Russian set.
        QTest::addRow("koi8-u") << "koi8-u" << QByteArray("\xa4") << QStringLiteral("є");
        QTest::addRow("ascii") << "ascii" << QByteArray("plain") << QStringLiteral("plain");
        // ESC $ B switches to two-byte JIS characters, so "$3" is こ, and ESC ( B switches back to
        // ASCII.
        QTest::addRow("iso-2022-jp") << "ISO-2022-JP" << QByteArray("\x1b$B$3$s$K$A$O\x1b(B")
                                     << QStringLiteral("こんにちは");
        // The brace is the second byte of 本 (96 7b): trail bytes may fall in the ASCII range.
        QTest::addRow("shift_jis") << "shift_jis" << QByteArray("\x93\xfa\x96{") << QStringLiteral("日本");
        QTest::addRow("x-sjis") << "x-sjis" << QByteArray("\x93\xfa\x96{") << QStringLiteral("日本");
        QTest::addRow("euc-jp") << "euc-jp" << QByteArray("\xc6\xfc\xcb\xdc") << QStringLiteral("日本");
        QTest::addRow("euc-kr") << "euc-kr" << QByteArray("\xc7\xd1\xb1\xb9") << QStringLiteral("한국");
        // The syllable 똠 (8c 63) is missing from plain EUC-KR and exists in CP949, so this name
        // has to lead to the wider set even in strict decoding.
        QTest::addRow("ks_c_5601-1987 is Microsoft's Korean set")
            << "ks_c_5601-1987" << QByteArray("\xc7\xd1\x8c\x63") << QStringLiteral("한똠");
        QTest::addRow("windows-1255") << "windows-1255" << QByteArray("\xf9\xec\xe5\xed") << QStringLiteral("שלום");
        QTest::addRow("iso-8859-8-i") << "iso-8859-8-i" << QByteArray("\xf9\xec\xe5\xed") << QStringLiteral("שלום");
        QTest::addRow("windows-1257") << "windows-1257" << QByteArray("\xc0\xfe") << QStringLiteral("Ąž");
        QTest::addRow("tis-620") << "TIS-620" << QByteArray("\xe4\xb7\xc2") << QStringLiteral("ไทย");
        QTest::addRow("windows-874") << "windows-874" << QByteArray("\x80\xe4") << QStringLiteral("€ไ");
        QTest::addRow("cp-1251") << "cp-1251" << QByteArray("\xcf\xf0\xe8") << QStringLiteral("При");
        // The length is given because the bytes hold NULs: without it QByteArray would stop after
        // "h".
        QTest::addRow("a name only the system converter knows")
            << "utf-16le" << QByteArray("h\0i\0", 4) << QStringLiteral("hi");
    }

    void decodes()
    {
        QFETCH(QString, charset);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QVERIFY(CharsetTable::knows(charset));
        const auto decoded = CharsetTable::decode(bytes, charset);
        // QVERIFY leaves the function on failure, so the dereference below is not reached without
        // a value.
        QVERIFY(decoded.has_value());
        QCOMPARE(*decoded, text);
    }

    void unknownNames_data()
    {
        QTest::addColumn<QString>("charset");
        QTest::addRow("empty") << "";
        QTest::addRow("iso-8859-12 never existed") << "iso-8859-12";
        QTest::addRow("made up") << "x-unknown";
        QTest::addRow("unknown-8bit") << "unknown-8bit";
        QTest::addRow("a path is no name") << "../../tmp/x";
        // GNU iconv reads such a suffix as an option. The name is refused whole, although utf-8
        // alone is known.
        QTest::addRow("translit suffix is no name") << "utf-8//translit";
        QTest::addRow("too long") << QString(64, QLatin1Char('a'));
    }

    void unknownNames()
    {
        QFETCH(QString, charset);
        QVERIFY(!CharsetTable::knows(charset));
        // Plain ASCII bytes do not help: an unknown name alone makes decode return nothing.
        QVERIFY(!CharsetTable::decode("abc", charset).has_value());
    }

    // Bodies whose bytes stray outside the named set keep their text.
    void decodesLeniently_data()
    {
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // e9 ae is no complete UTF-8 sequence, so the bytes are read as windows-1252, where 92 is
        // the curly apostrophe.
        QTest::addRow("us-ascii with windows-1252 marks")
            << "us-ascii" << QByteArray("Caf\xe9\xae \x92s") << QStringLiteral("Café® ’s");
        QTest::addRow("us-ascii holding UTF-8")
            << "us-ascii" << QByteArray("Gr\xc3\xbc\xc3\x9f" "e \xe2\x88\xae") << QStringLiteral("Grüße ∮");
        // The choice is made sequence by sequence: e2 80 9a is valid UTF-8 and gives ‚, while the
        // cut e2 80 and the lone 92 are read as windows-1252.
        QTest::addRow("us-ascii holding UTF-8 and a broken sequence")
            << "us-ascii" << QByteArray("in favor-Y\xe2\x80\x9aopposed \xe2\x80 \x92s") << QStringLiteral("in favor-Y‚opposed â€ ’s");
        QTest::addRow("iso-8859-1 means windows-1252 to every sender")
            << "iso-8859-1" << QByteArray("\x93\xe9\x94\x81") << QStringLiteral("“é”\u0081");
        QTest::addRow("gb2312 holding a GBK character")
            << "gb2312" << QByteArray("\xc4\xe3\xe9\x46") << QStringLiteral("你镕");
        QTest::addRow("euc-kr holding a CP949 syllable")
            << "euc-kr" << QByteArray("\xc7\xd1\x8c\x63") << QStringLiteral("한똠");
        // 87 40 is ① in CP932 alone. The tilde and the backslash must stay ASCII, although JIS X
        // 0201 has an overline and a yen sign at those two codes.
        QTest::addRow("shift_jis holding a CP932 sign, a tilde and a backslash")
            << "shift_jis" << QByteArray("\x93\xfa\x87\x40 ~a\\b") << QStringLiteral("日① ~a\\b");
        QTest::addRow("iso-2022-jp with half-width katakana")
            << "iso-2022-jp" << QByteArray("\x1b$B$3\x1b(B\x1b(I1\x1b(B") << QStringLiteral("こｱ");
        QTest::addRow("a byte no wider set holds")
            << "shift_jis" << QByteArray("a\xff" "b") << QStringLiteral("a\uFFFDb");
        QTest::addRow("a multibyte character cut off at the end")
            << "euc-kr" << QByteArray("\xc7\xd1\xb1") << QStringLiteral("한\uFFFD");
        QTest::addRow("utf-8 with a stray Latin-1 byte")
            << "utf-8" << QByteArray("Gr\xc3\xbc\xdf" "e \xe9t\xe9") << QStringLiteral("Grüße été");
        // A cut UTF-8 character falls back to windows-1252, e2 82 giving â‚, whereas the cut
        // EUC-KR one above becomes U+FFFD.
        QTest::addRow("utf-8 cut in the middle of a character")
            << "utf-8" << QByteArray("ok \xe2\x82") << QStringLiteral("ok â‚");
        QTest::addRow("unknown name, UTF-8 bytes") << "x-unknown" << QByteArray("Gr\xc3\xbc\xc3\x9f" "e")
                                                   << QStringLiteral("Grüße");
        QTest::addRow("unknown name, 8-bit bytes") << "unknown-8bit" << QByteArray("\x93Gr\xfc\xdf" "e\x94")
                                                   << QStringLiteral("“Grüße”");
        QTest::addRow("no name, 8-bit bytes") << "" << QByteArray("caf\xe9") << QStringLiteral("café");
        QTest::addRow("named set that fits") << "windows-1257" << QByteArray("\xc0\xfe") << QStringLiteral("Ąž");
    }

    void decodesLeniently()
    {
        QFETCH(QString, charset);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(CharsetTable::decodeLenient(bytes, charset), text);
    }
};

QTEST_GUILESS_MAIN(TestCharsetTable)
#include "tst_charset_table.moc"
