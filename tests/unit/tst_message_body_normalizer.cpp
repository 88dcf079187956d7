/*
 * Drives the mail body clean-up from two sides: whole bodies go through the normalising calls, and
 * the detectors and decoders behind names with a leading underscore are also called directly.
 * QtTest runs a slot once for each row of the slot with the same name plus _data, and QFETCH finds
 * a column by name and type, so the two halves must change together. Many rows are near twins, one
 * to be decoded and one to be left alone, so a rule loosened for one row has to be checked against
 * its twin. Rows share no state and may be added in any order.
 */
#include "mail/message_body_normalizer.h"

#include <QtTest>

using namespace korvane::message_body_normalizer;

// QtTest finds the private slots through the meta-object, so moc must process this class. It is
// defined in a .cpp file, and the .moc include at the end brings the generated code in.
class TestMessageBodyNormalizer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty charset or encoding cell means that the message gave none. The slot turns it into
    // an absent optional before the call.
    void normalizeBody_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("expectHtml");
        QTest::addColumn<QString>("result");
        // 28 bytes of text make 10 groups of four, so 40 characters. That is enough to be
        // recognised without a hint.
        QTest::addRow("long Base64 without hint") << "SGVsbG8gV29ybGQhIFRoaXMgaXMgYSB0ZXN0Lg==" << "" << "" << false
                                                  << "Hello World! This is a test.";
        // Eight characters of the Base64 alphabet could be an ordinary word, so without a hint
        // they stay. The next row decodes the same input because the header names the encoding.
        QTest::addRow("short Base64 stays") << "SGVsbG8=" << "" << "" << false << "SGVsbG8=";
        QTest::addRow("short Base64 with hint") << "SGVsbG8=" << "" << "base64" << false << "Hello";
        // Not whole groups of four: not standard Base64, even with the hint.
        QTest::addRow("words with a Base64 hint") << "Hello from an octet stream" << "" << "base64" << false
                                                  << "Hello from an octet stream";
        // Two =3D are enough evidence of quoted-printable. The single =20 in the next row is not,
        // since it may well be a price.
        QTest::addRow("two escapes") << "a=3Db=3Dc" << "" << "" << false << "a=b=c";
        QTest::addRow("one escape stays") << "price=20" << "" << "" << false << "price=20";
        QTest::addRow("QP in UTF-8") << "Gr=C3=BC=C3=9Fe" << "utf-8" << "" << false << "Grüße";
        // Under a Latin-1 label every byte becomes its own character. Byte 9F shows which table is
        // used: windows-1252 gives U+0178, while strict ISO-8859-1 would give a control character.
        QTest::addRow("QP in Latin-1, read as windows-1252") << "Gr=C3=BC=C3=9Fe" << "iso-8859-1" << "" << false << QStringLiteral("Gr\u00C3\u00BC\u00C3\u0178e");
        // The entities are undone because the whole body is escaped markup. Compare the last two
        // rows, where live tags keep the escapes in place.
        QTest::addRow("escaped HTML") << "&lt;p&gt;Hello&lt;/p&gt;" << "" << "" << true << "<p>Hello</p>";
        QTest::addRow("plain stays") << "  Just words.  " << "" << "" << false << "Just words.";
        QTest::addRow("empty") << "   " << "" << "" << false << "";
        // Two layers have to come off in order: Base64 first, then the quoted-printable text it
        // uncovers, and only then is the charset applied.
        QTest::addRow("Base64 of QP") << QString::fromLatin1(QByteArray("Gr=C3=BC=C3=9Fe und mehr Text hier").toBase64())
                                      << "utf-8" << "" << false << "Grüße und mehr Text hier";
        QTest::addRow("7bit hint") << "  plain  " << "" << "7bit" << false << "plain";
        QTest::addRow("unknown charset decodes as UTF-8") << "Gr=C3=BC=C3=9Fe" << "x-unknown" << "" << false << "Grüße";
        // FC DF is not valid UTF-8, and no charset was named, so the bytes are read as Latin-1.
        // With a utf-8 label the same body is left undecoded, as a later row expects.
        QTest::addRow("Latin-1 bytes labelled nothing") << "Gr=FC=DFe" << "" << "" << false << "Grüße";
        // The = before the line break vanishes together with the break, so "au =\nlait" joins to
        // "au lait", while =3D turns back into the = of the attribute.
        QTest::addRow("QP HTML with a soft break") << "<div style=3D\"color:red\">caf=C3=A9 au =\nlait</div>" << "utf-8"
                                                   << "" << true << "<div style=\"color:red\">café au lait</div>";

        // Already decoded text that only resembles an encoding stays as it is.
        QTest::addRow("URL with =41 and =25") << "http://example.org/show?prodID=41030&ref=25AB" << "" << "" << false
                                              << "http://example.org/show?prodID=41030&ref=25AB";
        // The values read like escapes: =ce from center, =16 from 160 and =52 from 52. Decoding
        // them would destroy the attributes.
        QTest::addRow("HTML attributes without quotes") << "<p align=center><img width=160 height=52></p>" << "" << ""
                                                        << true << "<p align=center><img width=160 height=52></p>";
        // Each rule ends in = and a line feed, which has the form of a soft break. Two of those
        // without a single escape must not count as quoted-printable.
        QTest::addRow("lines of equals signs") << "Regards\n========\nJo Smith\n========\nSales" << "" << "" << false
                                               << "Regards\n========\nJo Smith\n========\nSales";
        // An encoder has to escape a space only at the end of a line, so =20 in mid-line is weak
        // evidence however often it occurs.
        QTest::addRow("=20 inside a line") << "max=20 min=20 avg=20" << "" << "" << false << "max=20 min=20 avg=20";
        // Quoted-printable lines hold at most 76 characters. This one has 6 + 80 + 6 = 92, so its
        // two =3D, which suffice in a short text, must be ignored.
        QTest::addRow("escapes on a line too long for QP")
            << QStringLiteral("a=3Db ") + QString(80, u'x') + QStringLiteral(" c=3Dd") << "" << "" << false
            << QStringLiteral("a=3Db ") + QString(80, u'x') + QStringLiteral(" c=3Dd");
        QTest::addRow("escapes that are not UTF-8 in a UTF-8 body") << "Gr=FC=DFe" << "utf-8" << "" << false << "Gr=FC=DFe";
        // =F6 and =E9 look like escapes, but real quoted-printable writes a literal = as =3D, so
        // the bare =? shows that this is quoted header text.
        QTest::addRow("encoded words quoted in a text") << "From: =?iso-8859-1?q?Bj=F6rn_Persson?=\nSubject: r=E9union"
                                                         << "" << "" << false
                                                         << "From: =?iso-8859-1?q?Bj=F6rn_Persson?=\nSubject: r=E9union";
        // =99 and =A0 inside the URLs have the form of escapes, yet the è is already a decoded
        // character, and quoted-printable output is pure ASCII.
        QTest::addRow("Latin-1 text with URL parameters that read as escapes")
            << "Très bon prix: http://ads.example.com/c?aid=993751\nou http://ads.example.com/c?bid=A01234"
            << "iso-8859-1" << "" << false
            << "Très bon prix: http://ads.example.com/c?aid=993751\nou http://ads.example.com/c?bid=A01234";
        // Without its spaces this sentence has 36 characters, nine whole groups of the Base64
        // alphabet. Spaces within a line therefore must not simply be dropped before the test.
        QTest::addRow("words of the Base64 alphabet") << "Hi Bob see you at the station at 8 tomorrow Jo" << "" << ""
                                                      << false << "Hi Bob see you at the station at 8 tomorrow Jo";
        // Four lines of eight letters have equal widths and whole groups, just like wrapped
        // Base64, so the shape of the text cannot settle this case.
        QTest::addRow("same-width words on lines") << "Tomorrow\nMeetings\nOverview\nSchedule" << "" << "" << false
                                                   << "Tomorrow\nMeetings\nOverview\nSchedule";
        // Unescaping here would turn the address into something a browser reads as an unknown tag,
        // and it would disappear from the page.
        QTest::addRow("escaped address in HTML") << "<p>From: Bob &lt;postmaster@example.org&gt;</p>" << "" << "" << true
                                                 << "<p>From: Bob &lt;postmaster@example.org&gt;</p>";
        QTest::addRow("escaped tags in live HTML") << "<pre>&lt;div&gt;example&lt;/div&gt;</pre>" << "" << "" << true
                                                   << "<pre>&lt;div&gt;example&lt;/div&gt;</pre>";
    }

    void normalizeBody()
    {
        QFETCH(QString, body);
        QFETCH(QString, charset);
        QFETCH(QString, encoding);
        QFETCH(bool, expectHtml);
        QFETCH(QString, result);
        // Absent and empty are kept apart: the cell "" is passed as no value at all, not as a
        // charset with an empty name.
        const OptionalText cs = charset.isEmpty() ? OptionalText() : OptionalText(charset);
        const OptionalText enc = encoding.isEmpty() ? OptionalText() : OptionalText(encoding);
        QCOMPARE(normalizeEmailBody(body, cs, enc, expectHtml), result);
    }

    // The decoder is called directly, so nothing here depends on whether the text looks like
    // quoted-printable. Whatever is not a full escape or soft break must come through unchanged.
    void quotedPrintable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addRow("soft break LF") << "ab=\ncd" << "abcd";
        QTest::addRow("soft break CRLF") << "ab=\r\ncd" << "abcd";
        QTest::addRow("trailing =") << "end=" << "end=";
        QTest::addRow("one char after =") << "x=4" << "x=4";
        QTest::addRow("not hex") << "a=ZZb" << "a=ZZb";
        // The decoder accepts lower-case digits, although the detector does not take them as
        // evidence (see "escapes in lower case").
        QTest::addRow("lower-case hex") << "=c3=bc" << "ü";
        // The text already holds characters outside Latin-1, so it cannot be squeezed through an
        // 8-bit string. Only the run E2 82 AC is gathered into bytes and decoded to one €.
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
        // Without an x the digits are decimal, so the a makes the reference invalid and it stays
        // as written.
        QTest::addRow("not a number") << "&#1a;" << "&#1a;";
        // 1114112 is 0x110000, one past the last code point 0x10FFFF.
        QTest::addRow("beyond Unicode") << "&#1114112;" << "&#1114112;";
        QTest::addRow("surrogate") << "&#xD800;" << "&#xD800;";
        // &amp; is decoded before &quot;, so the text becomes &quot; and then a quotation mark.
        // Swapping the two steps would leave &quot; behind.
        QTest::addRow("in sequence") << "&amp;quot;" << "\"";
        // 128512 is 0x1F600, which does not fit one 16-bit QChar and must become a surrogate pair.
        QTest::addRow("emoji") << "&#128512;" << "😀";
    }

    void entities()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(_decodeHtmlEntities(text), result);
    }

    // The pair of bodies is sorted by content, not by the field it arrived in: a full document
    // moves to the HTML side, and tagless text moves to the plain side.
    void bodies_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("htmlOut");
        QTest::addColumn<QString>("textOut");
        QTest::addRow("a whole document in the text body")
            << "" << "\n <!DOCTYPE html>\n<html><body>Hi</body></html>\n" << "<!DOCTYPE html>\n<html><body>Hi</body></html>"
            << "";
        QTest::addRow("<html> document in the text body")
            << "" << "<HTML lang=en><p>Hi</p></HTML>" << "<HTML lang=en><p>Hi</p></HTML>" << "";
        // Plain text that quotes markup stays plain text.
        QTest::addRow("a fragment in the text body") << "" << "<div>Hi</div>" << "" << "<div>Hi</div>";
        QTest::addRow("a post quoting a link")
            << "" << "Use <a href=\"https://example.org/x\">this</a>\nand a <br> for breaks."
            << "" << "Use <a href=\"https://example.org/x\">this</a>\nand a <br> for breaks.";
        // A leading <html> is not enough: with no closing </html> at the end, the body is taken
        // for prose about markup.
        QTest::addRow("a post that begins with <html> and goes on")
            << "" << "<html> is the root element.\nSee <pre> too." << ""
            << "<html> is the root element.\nSee <pre> too.";
        QTest::addRow("a document without its end") << "" << "<html><body>cut" << "" << "<html><body>cut";
        // The closing tag is present here, so only the check that the tag name ends right after
        // html keeps this out.
        QTest::addRow("<htmlx> is no document") << "" << "<htmlx></html>" << "" << "<htmlx></html>";
        QTest::addRow("text in the HTML body") << "Just text" << "" << "" << "Just text";
        QTest::addRow("escaped HTML body") << "&lt;p&gt;Hello&lt;/p&gt;" << "Hello" << "<p>Hello</p>" << "Hello";
        QTest::addRow("address in angle brackets") << "" << "Write to <postmaster@example.org>" << ""
                                                   << "Write to <postmaster@example.org>";
        QTest::addRow("address starting with P") << "" << "Dear <PDuncan@example.org>," << ""
                                                 << "Dear <PDuncan@example.org>,";
        QTest::addRow("italics only") << "<i>HTML text.</i>" << "" << "<i>HTML text.</i>" << "";
    }

    void bodies()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QFETCH(QString, htmlOut);
        QFETCH(QString, textOut);
        const auto opt = [](const QString &s) { return s.isEmpty() ? OptionalText() : OptionalText(s); };
        const auto [h, t] = normalizeEmailBodies(opt(html), opt(text));
        QCOMPARE(h, htmlOut);
        QCOMPARE(t, textOut);
        // Ties the two functions together: an HTML body that comes out must also pass the render
        // check, and an empty one must fail it.
        QCOMPARE(shouldRenderBodyAsHtml(h), !htmlOut.isEmpty());
    }

    void readableText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addRow("list") << "<ul><li>One</li><li>Two</li></ul>" << QStringLiteral("\u2022 One\n\u2022 Two");
        QTest::addRow("script") << "<script>x()</script>Hi" << "Hi";
        QTest::addRow("paragraphs") << "<p>a</p><p>b</p>" << "a\nb";
        QTest::addRow("style and breaks") << "<STYLE>p{}</STYLE>x<br/>y<BR>z" << "x\ny\nz";
        // Tags have to be stripped before entities are decoded. In the other order the decoded <b>
        // would be removed as a tag.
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
        // The same <div> makes a short body render, so the length of 3000005 characters alone must
        // cause the refusal.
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
        // The widths are 12, 12 and 16: the last line may differ from the others. In "lines of
        // different widths" they are 12, 16 and 16, and that fails because a line before the last
        // one differs.
        QTest::addRow("Base64 with line breaks") << "SGVsbG8gV29y\r\nbGQhIFRoaXMg\r\naXMgYSB0ZXN0Lg==" << false << true;
        QTest::addRow("length not multiple of 4") << "SGVsbG8gV29ybGQhIFRoaXMgaXMgYSB0ZXN0Lg=" << false << false;
        QTest::addRow("padding inside") << "SGVsbG8gV29ybGQh=FRoaXMgaXMgYSB0ZXN0Lg==" << false << false;
        // The length is 40, a multiple of four, but a group with one data character carries only
        // six bits, less than a byte, so three padding characters cannot occur.
        QTest::addRow("three padding characters") << "SGVsbG8gV29ybGQhIFRoaXMgaXMgYSB0ZXN0L===" << false << false;
        QTest::addRow("only padding") << QString(32, '=') << false << false;
        // U+0085 is not white space to the pattern: it breaks the alphabet.
        QTest::addRow("next line inside") << "SGVsbG8gV29y\u0085bGQhIFRoaXMgaXMgYSB0ZXN0Lg==" << false << false;
        QTest::addRow("escapes in lower case") << "caf=c3=a9 =3d" << false << false;
        // Two =3D would normally be enough, but an escaped control character such as =01 rules the
        // text out.
        QTest::addRow("escaped control character") << "a=3D=01b=3D" << false << false;
        QTest::addRow("escaped A and percent sign prove nothing") << "prodID=41030&ref=25AB" << false << false;
        // Space and tab must be escaped before a line break, so =20 and =09 in this position do
        // count as evidence.
        QTest::addRow("white space escaped before line ends") << "a=20\nb=09\nc" << true << false;
        QTest::addRow("two runs on a line") << "SGVsbG8gV29ybGQhIFRo aXMgaXMgYSB0ZXN0Lg==" << false << false;
        QTest::addRow("lines of different widths") << "SGVsbG8gV29y\nbGQhIFRoaXMgaXMg\naXMgYSB0ZXN0Lg==" << false << false;
        QTest::addRow("blank line between lines") << "SGVsbG8gV29y\n\nbGQhIFRoaXMg\naXMgYSB0ZXN0Lg==" << false << false;
    }

    void tests()
    {
        QFETCH(QString, text);
        QFETCH(bool, qp);
        QFETCH(bool, b64);
        // Both detectors see every row, so a text accepted by one is also shown to be refused by
        // the other.
        QCOMPARE(_looksLikeQuotedPrintable(text), qp);
        QCOMPARE(_looksLikeBase64(text), b64);
    }

    void markup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("escaped");
        QTest::addRow("address") << "<postmaster@example.org>" << false << false;
        QTest::addRow("address starting with P") << "<PDuncan@example.org>" << false << false;
        // address and input are real element names, but bare in angle brackets they are just as
        // likely to be placeholders in a usage line.
        QTest::addRow("placeholders") << "usage: send <name> <address> <input>" << false << false;
        QTest::addRow("unclosed") << "if a <b then c" << false << false;
        QTest::addRow("paragraph") << "<P ALIGN=center>x" << true << false;
        QTest::addRow("break") << "a<br/>b" << true << false;
        QTest::addRow("closing tag") << "text</div>" << true << false;
        QTest::addRow("font") << "<font color=red>x</font>" << true << false;
        QTest::addRow("doctype") << "<!DOCTYPE html><title>x" << true << false;
        QTest::addRow("escaped paragraph") << "&lt;p&gt;Hello&lt;/p&gt;" << false << true;
        QTest::addRow("escaped with attributes") << "&LT;table border=1&GT;" << false << true;
        QTest::addRow("numeric escape") << "&#60;html&#62;" << false << true;
        QTest::addRow("escaped address") << "&lt;postmaster@example.org&gt;" << false << false;
        // A live tag takes precedence: once real markup is found, escaped tags are content and the
        // text does not count as escaped HTML.
        QTest::addRow("escaped tags in live markup") << "<pre>&lt;div&gt;</pre>" << true << false;
    }

    void markup()
    {
        QFETCH(QString, text);
        QFETCH(bool, html);
        QFETCH(bool, escaped);
        QCOMPARE(_looksLikeHtml(text), html);
        QCOMPARE(_looksLikeEscapedHtml(text), escaped);
    }

    void base64Text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QString>("result"); // empty: not decoded
        const auto b64 = [](const QByteArray &bytes) { return QString::fromLatin1(bytes.toBase64()); };
        QTest::addRow("UTF-8 text") << b64("Grüße aus Köln und viele Grüße") << "" << "Grüße aus Köln und viele Grüße";
        // The literal is split after \xdf because a hex escape takes in every following hex digit,
        // and the e would become part of it.
        QTest::addRow("Latin-1 text labelled") << b64("Gr\xfc\xdf" "e aus K\xf6ln und mehr") << "iso-8859-1"
                                               << "Grüße aus Köln und mehr";
        QTest::addRow("Latin-1 text unlabelled") << b64("Gr\xfc\xdf" "e aus K\xf6ln und mehr") << ""
                                                 << "Grüße aus Köln und mehr";
        // The Base64 itself is well formed. The decoded bytes, with zeros among them, are what
        // rule it out as text.
        QTest::addRow("binary") << b64(QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000010000000100")) << ""
                                << "";
        QTest::addRow("letters that decode to junk") << "HiBobseeyouatthestationat8tomorrowJo" << "" << "";
        // The utf-8 label forbids the fallback to Latin-1 that rescues the same bytes in the
        // unlabelled row.
        QTest::addRow("junk that is not UTF-8 in a UTF-8 body") << b64("Gr\xfc\xdf" "e aus K\xf6ln und mehr") << "utf-8" << "";
    }

    void base64Text()
    {
        QFETCH(QString, text);
        QFETCH(QString, charset);
        QFETCH(QString, result);
        const auto decoded = _decodeBase64Text(text, charset.isEmpty() ? OptionalText() : OptionalText(charset));
        // A refusal and a decoded empty string look alike after value_or, so no row can tell them
        // apart.
        QCOMPARE(decoded.value_or(QString()), result);
    }
};

QTEST_GUILESS_MAIN(TestMessageBodyNormalizer)
#include "tst_message_body_normalizer.moc"
