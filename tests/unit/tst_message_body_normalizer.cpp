#include "mail/message_body_normalizer.h"

#include <QtTest>

using namespace korvane::message_body_normalizer;

class TestMessageBodyNormalizer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void normalizeBody_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("expectHtml");
        QTest::addColumn<QString>("result");
        QTest::addRow("long Base64 without hint") << "SGVsbG8gV29ybGQhIFRoaXMgaXMgYSB0ZXN0Lg==" << "" << "" << false
                                                  << "Hello World! This is a test.";
        QTest::addRow("short Base64 stays") << "SGVsbG8=" << "" << "" << false << "SGVsbG8=";
        QTest::addRow("short Base64 with hint") << "SGVsbG8=" << "" << "base64" << false << "Hello";
        // Not whole groups of four: not standard Base64, even with the hint.
        QTest::addRow("words with a Base64 hint") << "Hello from an octet stream" << "" << "base64" << false
                                                  << "Hello from an octet stream";
        QTest::addRow("two escapes") << "a=3Db=3Dc" << "" << "" << false << "a=b=c";
        QTest::addRow("one escape stays") << "price=20" << "" << "" << false << "price=20";
        QTest::addRow("QP in UTF-8") << "Gr=C3=BC=C3=9Fe" << "utf-8" << "" << false << "Grüße";
        QTest::addRow("QP in Latin-1") << "Gr=C3=BC=C3=9Fe" << "iso-8859-1" << "" << false << QStringLiteral("Gr\u00C3\u00BC\u00C3\u009Fe");
        QTest::addRow("escaped HTML") << "&lt;p&gt;Hello&lt;/p&gt;" << "" << "" << true << "<p>Hello</p>";
        QTest::addRow("plain stays") << "  Just words.  " << "" << "" << false << "Just words.";
        QTest::addRow("empty") << "   " << "" << "" << false << "";
        QTest::addRow("Base64 of QP") << QString::fromLatin1(QByteArray("Gr=C3=BC=C3=9Fe und mehr Text hier").toBase64())
                                      << "utf-8" << "" << false << "Grüße und mehr Text hier";
        QTest::addRow("7bit hint") << "  plain  " << "" << "7bit" << false << "plain";
        QTest::addRow("unknown charset decodes as UTF-8") << "Gr=C3=BC=C3=9Fe" << "x-unknown" << "" << false << "Grüße";
        QTest::addRow("Latin-1 bytes labelled nothing") << "Gr=FC=DFe" << "" << "" << false << "Grüße";
    }

    void normalizeBody()
    {
        QFETCH(QString, body);
        QFETCH(QString, charset);
        QFETCH(QString, encoding);
        QFETCH(bool, expectHtml);
        QFETCH(QString, result);
        const OptionalText cs = charset.isEmpty() ? OptionalText() : OptionalText(charset);
        const OptionalText enc = encoding.isEmpty() ? OptionalText() : OptionalText(encoding);
        QCOMPARE(normalizeEmailBody(body, cs, enc, expectHtml), result);
    }

    void quotedPrintable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addRow("soft break LF") << "ab=\ncd" << "abcd";
        QTest::addRow("soft break CRLF") << "ab=\r\ncd" << "abcd";
        QTest::addRow("trailing =") << "end=" << "end=";
        QTest::addRow("one char after =") << "x=4" << "x=4";
        QTest::addRow("not hex") << "a=ZZb" << "a=ZZb";
        QTest::addRow("lower-case hex") << "=c3=bc" << "ü";
        QTest::addRow("characters beyond Latin-1") << "€ =E2=82=AC 😀" << "€ € 😀";
    }

    void quotedPrintable()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(decodeQuotedPrintableSafely(text, QStringLiteral("utf-8")), result);
    }

    void entities_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addRow("numeric") << "&#x41;&#X42;&#67;" << "ABC";
        QTest::addRow("not a number") << "&#1a;" << "&#1a;";
        QTest::addRow("beyond Unicode") << "&#1114112;" << "&#1114112;";
        QTest::addRow("surrogate") << "&#xD800;" << "&#xD800;";
        QTest::addRow("in sequence") << "&amp;quot;" << "\"";
        QTest::addRow("emoji") << "&#128512;" << "😀";
    }

    void entities()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(_decodeHtmlEntities(text), result);
    }

    void bodiesChangeSides()
    {
        auto [html, text] = normalizeEmailBodies(QString(), QStringLiteral("<div>Hi</div>"));
        QCOMPARE(html, QStringLiteral("<div>Hi</div>"));
        QVERIFY(text.isEmpty());
        std::tie(html, text) = normalizeEmailBodies(QStringLiteral("Just text"), QString());
        QVERIFY(html.isEmpty());
        QCOMPARE(text, QStringLiteral("Just text"));
        std::tie(html, text) = normalizeEmailBodies(QStringLiteral("&lt;p&gt;Hello&lt;/p&gt;"), QStringLiteral("Hello"));
        QCOMPARE(html, QStringLiteral("<p>Hello</p>"));
        QVERIFY(shouldRenderBodyAsHtml(html));
    }

    void readableText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addRow("list") << "<ul><li>One</li><li>Two</li></ul>" << QStringLiteral("\u2022 One\n\u2022 Two");
        QTest::addRow("script") << "<script>x()</script>Hi" << "Hi";
        QTest::addRow("paragraphs") << "<p>a</p><p>b</p>" << "a\nb";
        QTest::addRow("style and breaks") << "<STYLE>p{}</STYLE>x<br/>y<BR>z" << "x\ny\nz";
        QTest::addRow("escaped tag stays text") << "<p>&lt;b&gt; bold</p>" << "<b> bold";
        QTest::addRow("blank lines collapse") << "a<br><br><br><br>b" << "a\nb";
        QTest::addRow("empty") << "  " << "";
    }

    void readableText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(extractReadableTextFromHtml(html), text);
    }

    void renderAsHtml_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("render");
        QTest::addRow("empty") << "" << false;
        QTest::addRow("too long") << QStringLiteral("<div>") + QString(3000000, u'x') << false;
        QTest::addRow("looks like Base64") << QString::fromLatin1(QByteArray("<div>some html that is encoded</div>").toBase64()) << false;
        QTest::addRow("div") << "<div>x</div>" << true;
        QTest::addRow("plain") << "no tags here" << false;
    }

    void renderAsHtml()
    {
        QFETCH(QString, html);
        QFETCH(bool, render);
        QCOMPARE(shouldRenderBodyAsHtml(html), render);
    }

    void tests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("qp");
        QTest::addColumn<bool>("b64");
        QTest::addRow("one soft break only") << "a=\nb" << false << false;
        QTest::addRow("break and escape") << "a=\nb=3D" << true << false;
        QTest::addRow("Base64 with line breaks") << "SGVsbG8gV29y\r\nbGQhIFRoaXMg\r\naXMgYSB0ZXN0Lg==" << false << true;
        QTest::addRow("length not multiple of 4") << "SGVsbG8gV29ybGQhIFRoaXMgaXMgYSB0ZXN0Lg=" << false << false;
        QTest::addRow("padding inside") << "SGVsbG8gV29ybGQh=FRoaXMgaXMgYSB0ZXN0Lg==" << false << false;
        QTest::addRow("three padding characters") << "SGVsbG8gV29ybGQhIFRoaXMgaXMgYSB0ZXN0L===" << false << false;
        QTest::addRow("only padding") << QString(32, '=') << false << false;
        // U+0085 is not white space to the pattern: it breaks the alphabet.
        QTest::addRow("next line inside") << "SGVsbG8gV29y\u0085bGQhIFRoaXMgaXMgYSB0ZXN0Lg==" << false << false;
    }

    void tests()
    {
        QFETCH(QString, text);
        QFETCH(bool, qp);
        QFETCH(bool, b64);
        QCOMPARE(_looksLikeQuotedPrintable(text), qp);
        QCOMPARE(_looksLikeBase64(text), b64);
    }
};

QTEST_GUILESS_MAIN(TestMessageBodyNormalizer)
#include "tst_message_body_normalizer.moc"
