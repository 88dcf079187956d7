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
        QTest::addRow("utf-8") << "UTF-8" << QByteArray("Gr\xc3\xbc\xc3\x9f" "e") << QStringLiteral("Grüße");
        QTest::addRow("utf8 with a broken byte") << " utf8 " << QByteArray("a\xff" "b") << QStringLiteral("a\uFFFDb");
        QTest::addRow("latin-1 maps every byte") << "latin-1" << QByteArray("\xc3\xbc\x9f") << QStringLiteral("Ã¼\u009F");
        QTest::addRow("iso8859-2 without first hyphen") << "iso8859-2" << QByteArray("\xb1") << QStringLiteral("ą");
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
        QTest::addRow("koi8-u") << "koi8-u" << QByteArray("\xa4") << QStringLiteral("є");
        QTest::addRow("ascii") << "ascii" << QByteArray("plain") << QStringLiteral("plain");
    }

    void decodes()
    {
        QFETCH(QString, charset);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QVERIFY(CharsetTable::knows(charset));
        const auto decoded = CharsetTable::decode(bytes, charset);
        QVERIFY(decoded.has_value());
        QCOMPARE(*decoded, text);
    }

    void unknownNames_data()
    {
        QTest::addColumn<QString>("charset");
        QTest::addRow("empty") << "";
        QTest::addRow("iso-8859-12 never existed") << "iso-8859-12";
        QTest::addRow("cp-1251 is not listed") << "cp-1251";
        QTest::addRow("shift_jis") << "shift_jis";
        QTest::addRow("made up") << "x-unknown";
    }

    void unknownNames()
    {
        QFETCH(QString, charset);
        QVERIFY(!CharsetTable::knows(charset));
        QVERIFY(!CharsetTable::decode("abc", charset).has_value());
    }
};

QTEST_GUILESS_MAIN(TestCharsetTable)
#include "tst_charset_table.moc"
