/*
 * Parses raw messages from byte literals and checks what comes out: decoded headers, addresses and
 * dates, the flat list of parts with their numbers, and which files count as inline. One nested
 * sample serves two slots, so a header or part changed in it affects the expectations of both. The
 * header helpers are also called on their own, and the encoded-word rows run through the helper
 * and through a full parse, which must agree.
 */
#include "mail/mime/mime_message.h"

#include <QtTest>

using namespace korvane::mime;

namespace {
// Part 1 is an alternative of plain text and HTML, part 2 a PDF, and part 3 an attached message
// with a multipart body of its own. The headers carry the awkward cases: a folded subject in two
// charsets, an address group, a comma inside a quoted name, and a header given twice in different
// case. Each inner boundary is closed before the next outer one, which the numbering test relies
// on.
const QByteArray kNested =
    "From: =?utf-8?q?J=C3=BCrgen_M=C3=BCller?= <juergen@example.de>\r\n"
    "To: Ann <ann@example.org>, bob@example.org, Team: carol@example.org, dave@example.org;\r\n"
    "Cc: \"Eve, Q.\" <eve@example.org>\r\n"
    "Subject: =?iso-8859-1?q?Gr=FC=DFe?= aus\r\n"
    " =?utf-8?b?S8O2bG4=?=\r\n"
    "Date: Tue, 5 Mar 2024 10:15:30 +0100\r\n"
    "X-Custom: first\r\n"
    "x-custom: second\r\n"
    "MIME-Version: 1.0\r\n"
    "Content-Type: multipart/mixed; boundary=\"outer\"\r\n"
    "\r\n"
    "--outer\r\n"
    "Content-Type: multipart/alternative; boundary=\"inner\"\r\n"
    "\r\n"
    "--inner\r\n"
    "Content-Type: text/plain; charset=iso-8859-1\r\n"
    "Content-Transfer-Encoding: quoted-printable\r\n"
    "\r\n"
    "Gr=FC=DFe\r\n"
    "--inner\r\n"
    "Content-Type: text/html; charset=utf-8\r\n"
    "\r\n"
    "<p>Hi</p>\r\n"
    "--inner--\r\n"
    "--outer\r\n"
    "Content-Type: application/pdf; name=\"report.pdf\"\r\n"
    "Content-Disposition: attachment; filename*=UTF-8''Bericht%20%C3%9C.pdf\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "Content-ID: <pdf1@example.de>\r\n"
    "\r\n"
    "JVBERi0xLjQK\r\n"
    "--outer\r\n"
    "Content-Type: message/rfc822\r\n"
    "\r\n"
    "Subject: inner\r\n"
    "Content-Type: multipart/mixed; boundary=\"deep\"\r\n"
    "\r\n"
    "--deep\r\n"
    "Content-Type: text/plain\r\n"
    "\r\n"
    "inner text\r\n"
    "--deep\r\n"
    "Content-Type: image/png\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "\r\n"
    "iVBORw==\r\n"
    "--deep--\r\n"
    "--outer--\r\n";
} // namespace

class TestMimeMessage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The headers cell is spliced between two header lines of the file part, so each header in it
    // must end in CRLF, or it would run into the next one.
    void inlineFiles_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<bool>("isInline");
        QTest::addRow("image with a Content-ID in related") << QByteArray("related") << QByteArray("Content-ID: <i@x>\r\n")
                                                             << true;
        // A Content-ID alone makes a file inline only within multipart/related. The HTML refers to
        // the image in every row, so that reference is not what decides.
        QTest::addRow("Content-ID in mixed") << QByteArray("mixed") << QByteArray("Content-ID: <i@x>\r\n") << false;
        QTest::addRow("related without a Content-ID") << QByteArray("related") << QByteArray() << false;
        // An explicit disposition outweighs the structure: attachment wins over related plus
        // Content-ID, and in the next row inline works in mixed without any Content-ID.
        QTest::addRow("said to be an attachment")
            << QByteArray("related") << QByteArray("Content-ID: <i@x>\r\nContent-Disposition: attachment\r\n")
            << false;
        QTest::addRow("said to be inline") << QByteArray("mixed") << QByteArray("Content-Disposition: inline\r\n")
                                           << true;
    }

    void inlineFiles()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, headers);
        QFETCH(bool, isInline);
        const QByteArray raw = "Subject: i\r\nContent-Type: multipart/" + type + "; boundary=z\r\n\r\n"
                               "--z\r\nContent-Type: text/html\r\n\r\n<img src=\"cid:i@x\">\r\n"
                               "--z\r\nContent-Type: image/gif; name=dot.gif\r\n" + headers
                               + "Content-Transfer-Encoding: base64\r\n\r\nR0lGODlh\r\n--z--\r\n";
        const MimeMessage message = MimeMessage::parse(raw);
        const QList<MimePart> parts = message.parts();
        // The layout holds indexes into parts rather than copies, so it is only meaningful
        // together with this same, unchanged list.
        const BodyLayout layout = bodyLayout(parts);
        // QCOMPARE leaves the slot on failure, so files[0] below is never read from an empty list.
        QCOMPARE(layout.files.size(), 1);
        QCOMPARE(isInlineFile(parts, parts[layout.files[0]]), isInline);
    }

    void headersAndAddresses()
    {
        const MimeMessage m = MimeMessage::parse(kNested);
        // Unfolding and decoding meet here: the spaces around the plain word "aus" survive,
        // because white space is dropped only between two encoded words.
        QCOMPARE(m.subject(), QStringLiteral("Grüße aus Köln"));
        // Names match without regard to case, and of two equal headers the first one is returned.
        QCOMPARE(m.header("x-CUSTOM").value_or(""), QStringLiteral("first"));
        // header() unfolds the line but leaves the encoded words as they are; subject() is the
        // decoded view.
        QCOMPARE(m.header("Subject").value_or(""), QStringLiteral("=?iso-8859-1?q?Gr=FC=DFe?= aus =?utf-8?b?S8O2bG4=?="));
        QVERIFY(!m.header("X-Missing"));
        // 10:15:30 at +0100 is 09:15:30 in UTC.
        QCOMPARE(m.date().value_or(QDateTime()), QDateTime(QDate(2024, 3, 5), QTime(9, 15, 30), Qt::UTC));
        QCOMPARE(m.from(), (QList<MailAddress>{{"Jürgen Müller", "juergen@example.de"}}));
        // The group "Team" adds its two members to the list but no entry for itself: Ann, bob,
        // carol, dave.
        QCOMPARE(m.to().size(), 4);
        QCOMPARE(m.to()[0], (MailAddress{"Ann", "ann@example.org"}));
        QCOMPARE(m.to()[1].address, QStringLiteral("bob@example.org"));
        QCOMPARE(m.to()[3].address, QStringLiteral("dave@example.org"));
        QCOMPARE(m.cc(), (QList<MailAddress>{{"Eve, Q.", "eve@example.org"}}));
    }

    void partsAreNumberedAsImapDoes()
    {
        const auto all = MimeMessage::parse(kNested).parts();
        QStringList numbers;
        QList<MimePart> parts;
        // Two lists are checked below: all holds containers too, while parts holds just the leaves
        // 1.1, 1.2, 2, 3.1 and 3.2. So parts[3] is the text inside the attached message, whereas
        // all[5] is the message part itself.
        for (const auto &p : all) {
            numbers << p.partNumber;
            if (p.isLeaf())
                parts << p;
        }
        // Containers come before their contents; the attached message's
        // multipart body shares the number of the message part.
        QCOMPARE(numbers, (QStringList{"", "1", "1.1", "1.2", "2", "3", "3.1", "3.2"}));
        QCOMPARE(all[0].kind, MimePart::Kind::Multipart);
        QCOMPARE(all[5].kind, MimePart::Kind::Message);
        QCOMPARE(all[5].mimeType, QStringLiteral("message/rfc822"));
        QVERIFY(all[5].content.startsWith("Subject: inner"));
        QCOMPARE(parts[0].mimeType, QStringLiteral("text/plain"));
        QCOMPARE(parts[0].charset, QStringLiteral("iso-8859-1"));
        QCOMPARE(parts[0].transferEncoding, QStringLiteral("quoted-printable"));
        // content has the transfer encoding removed but keeps the bytes of the part's charset,
        // here FC and DF in Latin-1. The line break before the boundary belongs to the boundary
        // and is not included.
        QCOMPARE(parts[0].content, QByteArray("Gr\xfc\xdf" "e"));
        QCOMPARE(parts[2].disposition, QStringLiteral("attachment"));
        // The extended filename* of the disposition wins over the plain name "report.pdf" in the
        // content type, and its %C3%9C is read as UTF-8.
        QCOMPARE(parts[2].filename, QStringLiteral("Bericht Ü.pdf"));
        // contentId comes without the angle brackets, so it can be compared with a cid: link;
        // rawContentId keeps them.
        QCOMPARE(parts[2].contentId, QStringLiteral("pdf1@example.de"));
        QCOMPARE(parts[2].rawContentId.value_or(""), QStringLiteral("<pdf1@example.de>"));
        QCOMPARE(parts[0].encodedContent.trimmed(), QByteArray("Gr=FC=DFe"));
        QVERIFY(!parts[0].rawContentId);
        QCOMPARE(parts[2].content, QByteArray("%PDF-1.4\n"));
        QCOMPARE(parts[3].content.trimmed(), QByteArray("inner text"));
        QCOMPARE(parts[4].mimeType, QStringLiteral("image/png"));
    }

    void singlePartAndOddInput_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("type");
        QTest::addRow("plain message") << QByteArray("Subject: x\r\n\r\nbody\r\n") << "" << "text/plain";
        // Nothing GMime recognises as a message: an empty one, never a crash.
        QTest::addRow("no header at all") << QByteArray("just text") << "none" << "";
        QTest::addRow("empty") << QByteArray() << "none" << "";
        // The length is given because the first byte is zero, and without it the literal would end
        // up as an empty array.
        QTest::addRow("binary garbage") << QByteArray("\x00\x01\x02\xff\xfe", 5) << "none" << "";
    }

    void singlePartAndOddInput()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, number);
        QFETCH(QString, type);
        const auto parts = MimeMessage::parse(raw).parts();
        // "none" keeps an empty list apart from a message whose only part has the empty number, as
        // in the first row.
        QCOMPARE(parts.isEmpty() ? QString("none") : parts[0].partNumber, number);
        QCOMPARE(parts.isEmpty() ? QString() : parts[0].mimeType, type);
    }

    // Three spellings of one instant: 11:00 at +0100 is the same moment as 10:00 in UTC, and the
    // year 18 means 2018.
    void headerHelpers_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<qint64>("seconds");
        QTest::addRow("RFC 5322") << QByteArray("Mon, 1 Jan 2018 10:00:00 +0000") << qint64(1514800800);
        QTest::addRow("no weekday, zone name") << QByteArray("1 Jan 2018 10:00:00 GMT") << qint64(1514800800);
        QTest::addRow("two-digit year") << QByteArray("Mon, 1 Jan 18 11:00:00 +0100") << qint64(1514800800);
    }

    void headerHelpers()
    {
        QFETCH(QByteArray, date);
        QFETCH(qint64, seconds);
        QCOMPARE(parseDate(date).value_or(QDateTime()).toSecsSinceEpoch(), seconds);
        QCOMPARE(decodeHeaderWords("=?utf-8?b?8J+Sjg==?= ok"), QStringLiteral("💎 ok"));
        QCOMPARE(parseAddressList("\"Doe, John\" <john@example.org>, jane@example.org").size(), 2);
    }

    // Mailers cut text into encoded words by bytes: a character (or an
    // ISO-2022-JP escape) may straddle two words, and the text must not end there.
    void encodedWordsSplitMidCharacter_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("text");
        const QString japanese = QStringLiteral("日本語の件名（サブジェクト）スパムメール");
        // The first word holds the three-byte escape and two characters of two bytes each. The
        // second has no escape and seven bytes, so it ends in mid-character. The words decode only
        // when their bytes are joined first, and the last one, labelled in lower case, must join
        // them too.
        QTest::addRow("ISO-2022-JP, 7-byte words")
            << QByteArray("=?ISO-2022-JP?B?GyRCRnxLXA==?= =?ISO-2022-JP?B?OGwkTjdvTA==?= =?ISO-2022-JP?B?PiFKJTUlVg==?=\r\n"
                          " =?ISO-2022-JP?B?JTglJyUvJQ==?= =?ISO-2022-JP?B?SCFLJTklUQ==?= =?ISO-2022-JP?B?JWAlYSE8JQ==?=\r\n"
                          " =?iso-2022-jp?b?axsoQg==?=")
            << japanese;
        // With two bytes to a word, even the three-byte escapes at the start and end are cut in
        // half.
        QTest::addRow("ISO-2022-JP, escape split")
            << QByteArray("=?ISO-2022-JP?B?GyQ=?= =?ISO-2022-JP?B?QkY=?= =?ISO-2022-JP?B?fEs=?= =?ISO-2022-JP?B?XDg=?= "
                          "=?ISO-2022-JP?B?bCQ=?= =?ISO-2022-JP?B?Tjc=?= =?ISO-2022-JP?B?b0w=?= =?ISO-2022-JP?B?PiE=?= "
                          "=?ISO-2022-JP?B?SiU=?= =?ISO-2022-JP?B?NSU=?= =?ISO-2022-JP?B?ViU=?= =?ISO-2022-JP?B?OCU=?= "
                          "=?ISO-2022-JP?B?JyU=?= =?ISO-2022-JP?B?LyU=?= =?ISO-2022-JP?B?SCE=?= =?ISO-2022-JP?B?SyU=?= "
                          "=?ISO-2022-JP?B?OSU=?= =?ISO-2022-JP?B?USU=?= =?ISO-2022-JP?B?YCU=?= =?ISO-2022-JP?B?YSE=?= "
                          "=?ISO-2022-JP?B?PCU=?= =?ISO-2022-JP?B?axs=?= =?ISO-2022-JP?B?KEI=?=")
            << japanese;
        QTest::addRow("UTF-8 Base64")
            << QByteArray("=?utf-8?B?R3LD?= =?utf-8?B?vMOf?= =?utf-8?B?ZSBh?= =?utf-8?B?dXMg?= =?utf-8?B?TcO8?= "
                          "=?utf-8?B?bmNo?= =?utf-8?B?ZW4=?=")
            << QStringLiteral("Grüße aus München");
        // The ü is split as C3 and BC across a folded line, and the words differ in the case of
        // charset and encoding letter. The final underscore stands for a space, which must be
        // kept.
        QTest::addRow("UTF-8 quoted-printable") << QByteArray("=?utf-8?Q?Gr=C3?=\r\n =?UTF-8?q?=BC=C3=9Fe_?=")
                                                << QStringLiteral("Grüße ");
        // Bytes may be joined only within one charset: E9 is é in Latin-1 but would be broken
        // UTF-8. The space in the result comes from the underscore, not from the gap between the
        // words.
        QTest::addRow("two charsets stay apart") << QByteArray("=?iso-8859-1?Q?caf=E9?= =?utf-8?Q?_cr=C3=A8me?=")
                                                 << QStringLiteral("café crème");
        QTest::addRow("text between words") << QByteArray("=?utf-8?Q?a?= b =?utf-8?Q?c?=") << QStringLiteral("a b c");
        QTest::addRow("whole words") << QByteArray("=?utf-8?Q?Caf=C3=A9?= =?utf-8?Q?_au_lait?=")
                                     << QStringLiteral("Café au lait");
        QTest::addRow("no words") << QByteArray("plain =? text ?=") << QStringLiteral("plain =? text ?=");
    }

    void encodedWordsSplitMidCharacter()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, text);
        QCOMPARE(decodeHeaderWords(raw), text);
        const MimeMessage message = MimeMessage::parse("Subject: " + raw + "\r\nFrom: a@example.org\r\n\r\nbody\r\n");
        // decodeHeaderWords keeps outer white space, but subject() is expected without it, which
        // matters for the row that ends in a space.
        QCOMPARE(message.subject(), text.trimmed());
    }
};

// Starts a QCoreApplication without a GUI, so the test runs on machines with no display.
QTEST_GUILESS_MAIN(TestMimeMessage)
#include "tst_mime_message.moc"
