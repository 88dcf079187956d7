/*
 * Fills a QTest data table with raw mails and, for each, the body text, HTML and file names that
 * must come out of it. All rows share the same head and differ in MIME structure, charset or
 * transfer encoding. The early rows settle which parts are body and which are files, the later
 * ones how bytes become text and when markup counts as HTML. A test calls this from its data
 * function and fetches the columns by name.
 */
#pragma once

// Messages whose parts are kept in ways the first text part and the
// Content-Disposition alone would miss. Archiving and import map them alike.

#include <QByteArray>
#include <QStringList>
#include <QTest>

namespace korvane::test {

// Columns: raw, text (the body text, trimmed), html (trimmed), files (stored names in order).
inline void addMailShapeRows()
{
    // Each row must stream its values in this order and with these types. Plain literals go in as
    // QString, which fits text and html; raw is a QByteArray because it begins with head.
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("files");
    // Ends without the blank line that closes the headers, so that each row can add its own
    // Content-Type first.
    const QByteArray head = "From: a@example.org\r\nSubject: shape\r\nDate: Tue, 1 Mar 2022 10:00:00 +0100\r\n"
                            "MIME-Version: 1.0\r\n";
    // A nameless file is numbered by its place among the parts, not among the files: the last PDF
    // is the third file but the fourth part, hence attachment_4.
    QTest::addRow("PDF and image without disposition")
        << head + "Content-Type: multipart/mixed; boundary=b\r\n\r\n"
                  "--b\r\nContent-Type: text/plain\r\n\r\nHi\r\n"
                  "--b\r\nContent-Type: application/pdf; name=\"r.pdf\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                  "JVBERi0xLjQK\r\n"
                  "--b\r\nContent-Type: application/octet-stream; name=\"photo.jpg\"\r\n\r\nJPEGDATA\r\n"
                  "--b\r\nContent-Type: application/pdf\r\nContent-Transfer-Encoding: base64\r\n\r\nJVBERi0xLjUK\r\n"
                  "--b--\r\n"
        << "Hi" << "" << QStringList{"r.pdf", "photo.jpg", "attachment_4"};
    // The image is shown by the HTML through its Content-ID and is still listed as a file; the
    // cid: link stays as written.
    QTest::addRow("named inline part")
        << head + "Content-Type: multipart/related; boundary=r\r\n\r\n"
                  "--r\r\nContent-Type: text/html\r\n\r\n<p><img src=\"cid:c1\"></p>\r\n"
                  "--r\r\nContent-Type: image/png\r\nContent-Disposition: inline; filename=\"chart.png\"\r\n"
                  "Content-ID: <c1>\r\nContent-Transfer-Encoding: base64\r\n\r\niVBORw0KGgo=\r\n--r--\r\n"
        << "" << "<p><img src=\"cid:c1\"></p>" << QStringList{"chart.png"};
    // There is no multipart around the PDF, so the top level itself is the file and both bodies
    // stay empty.
    QTest::addRow("the only part is the attachment")
        << head + "Content-Type: application/pdf; name=\"only.pdf\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                  "JVBERi0xLjQK\r\n"
        << "" << "" << QStringList{"only.pdf"};
    // All three text parts belong to the body, joined by a blank line, and CRLF becomes LF. The
    // line break before a boundary belongs to the boundary, so the empty line after "+fixed" comes
    // from the joining. An inline disposition without a name makes no file.
    QTest::addRow("inline patch and list footer")
        << head + "Content-Type: multipart/mixed; boundary=m\r\n\r\n"
                  "--m\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nPlease review.\r\n"
                  "--m\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Disposition: inline\r\n\r\n"
                  "diff --git a/x b/x\r\n+fixed\r\n"
                  "--m\r\nContent-Type: text/plain; charset=us-ascii\r\n\r\n-- \r\nThe list footer\r\n--m--\r\n"
        << "Please review.\n\ndiff --git a/x b/x\n+fixed\n\n-- \nThe list footer" << "" << QStringList{};
    // The text of the returned message joins the body, but its headers do not. Only the delivery
    // status becomes a file, attachment_2, as it is the second part.
    QTest::addRow("bounce with the returned message")
        << head + "Content-Type: multipart/report; report-type=delivery-status; boundary=d\r\n\r\n"
                  "--d\r\nContent-Type: text/plain\r\n\r\nDelivery to bob@example.org failed.\r\n"
                  "--d\r\nContent-Type: message/delivery-status\r\n\r\nReporting-MTA: dns; mx.example.org\r\n"
                  "--d\r\nContent-Type: message/rfc822\r\n\r\n"
                  "From: a@example.org\r\nSubject: original\r\n\r\nThe original text.\r\n--d--\r\n"
        << "Delivery to bob@example.org failed.\n\nThe original text." << "" << QStringList{"attachment_2"};
    // HTML parts are joined like text parts, across the image between them. The image gets its
    // name from Content-Type, since its disposition has none.
    QTest::addRow("HTML split around an image")
        << head + "Content-Type: multipart/mixed; boundary=s\r\n\r\n"
                  "--s\r\nContent-Type: text/html\r\n\r\n<p>before</p>\r\n"
                  "--s\r\nContent-Type: image/gif; name=\"dot.gif\"\r\nContent-Disposition: inline\r\n"
                  "Content-Transfer-Encoding: base64\r\n\r\nR0lGODlhAQABAAAAACw=\r\n"
                  "--s\r\nContent-Type: text/html\r\n\r\n<p>after</p>\r\n--s--\r\n"
        << "" << "<p>before</p>\n\n<p>after</p>" << QStringList{"dot.gif"};
    // Both versions are kept, each in its own column, and neither counts as a file.
    QTest::addRow("alternative keeps one of each")
        << head + "Content-Type: multipart/alternative; boundary=a\r\n\r\n"
                  "--a\r\nContent-Type: text/plain\r\n\r\nplain\r\n"
                  "--a\r\nContent-Type: text/html\r\n\r\n<b>rich</b>\r\n--a--\r\n"
        << "plain" << "<b>rich</b>" << QStringList{};
    // The disposition decides here: although this is the only plain text in the mail, it does not
    // fill the empty text column.
    QTest::addRow("attached text file stays a file")
        << head + "Content-Type: multipart/mixed; boundary=t\r\n\r\n"
                  "--t\r\nContent-Type: text/html\r\n\r\n<p>see file</p>\r\n"
                  "--t\r\nContent-Type: text/plain; name=\"notes.txt\"\r\nContent-Disposition: attachment\r\n\r\n"
                  "my notes\r\n--t--\r\n"
        << "" << "<p>see file</p>" << QStringList{"notes.txt"};
    // A file sent empty is still a file of the mail; a nameless empty part is
    // nothing, and then no paper clip either.
    QTest::addRow("named empty attachment")
        << head + "Content-Type: multipart/mixed; boundary=e\r\n\r\n"
                  "--e\r\nContent-Type: text/plain\r\n\r\nHi\r\n"
                  "--e\r\nContent-Type: application/octet-stream; name=\"empty.dat\"\r\n"
                  "Content-Disposition: attachment; filename=\"empty.dat\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                  "--e--\r\n"
        << "Hi" << "" << QStringList{"empty.dat"};
    // The second part has no name and no content, so it must not turn up as attachment_2.
    QTest::addRow("nameless empty part")
        << head + "Content-Type: multipart/mixed; boundary=n\r\n\r\n"
                  "--n\r\nContent-Type: text/plain\r\n\r\nHi\r\n"
                  "--n\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                  "--n--\r\n"
        << "Hi" << "" << QStringList{};
    // With no other text in the mail, the first named inline part becomes the body and leaves the
    // file list. The second has the same type and disposition but stays a file, so the body is not
    // joined from both.
    QTest::addRow("only text a named inline part")
        << head + "Content-Type: multipart/mixed; boundary=p\r\n\r\n"
                  "--p\r\nContent-Type: text/plain\r\nContent-Disposition: inline; filename=\"msg.txt\"\r\n\r\n"
                  "The first note.\r\n"
                  "--p\r\nContent-Type: text/plain\r\nContent-Disposition: inline; filename=\"more.txt\"\r\n\r\n"
                  "The second note.\r\n--p--\r\n"
        << "The first note." << "" << QStringList{"more.txt"};
    // The same rule when the name stands only in Content-Type; the PDF after it is listed as
    // usual.
    QTest::addRow("only text a named part without disposition")
        << head + "Content-Type: multipart/mixed; boundary=q\r\n\r\n"
                  "--q\r\nContent-Type: text/plain; name=\"msg.txt\"\r\n\r\nA simple kind of mirror.\r\n"
                  "--q\r\nContent-Type: application/pdf; name=\"r.pdf\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                  "JVBERi0xLjQK\r\n--q--\r\n"
        << "A simple kind of mirror." << "" << QStringList{"r.pdf"};
    // Bodies in the sets mail is written in, and bytes that stray outside the
    // named set: the text is kept, never dropped.
    QTest::addRow("iso-2022-jp")
        << head + "Content-Type: text/plain; charset=ISO-2022-JP\r\nContent-Transfer-Encoding: 7bit\r\n\r\n"
                  "\x1b$B$3$s$K$A$O\x1b(B\r\n"
        << "こんにちは" << "" << QStringList{};
    // The circled digit is a vendor addition that the basic Shift_JIS set lacks, so a strict
    // decoder would lose it.
    QTest::addRow("shift_jis in base64")
        << head + "Content-Type: text/plain; charset=shift_jis\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                  "k/qWeyCHQA==\r\n"
        << "日本 ①" << "" << QStringList{};
    // The last syllable is outside the basic EUC-KR set and needs its Windows extension. The
    // charset name is also quoted, and the quotes are not part of it.
    QTest::addRow("euc-kr in base64 inside multipart")
        << head + "Content-Type: multipart/mixed; boundary=k\r\n\r\n"
                  "--k\r\nContent-Type: text/plain; charset=\"euc-kr\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                  "x9GxuSCMYw==\r\n--k--\r\n"
        << "한국 똠" << "" << QStringList{};
    // The letters have the same bytes in both sets. The "-i" suffix means logical order, so the
    // text must not be reversed.
    QTest::addRow("windows-1255 and iso-8859-8-i")
        << head + "Content-Type: multipart/alternative; boundary=h\r\n\r\n"
                  "--h\r\nContent-Type: text/plain; charset=windows-1255\r\n\r\n\xf9\xec\xe5\xed\r\n"
                  "--h\r\nContent-Type: text/html; charset=iso-8859-8-i\r\n\r\n<p>\xf9\xec\xe5\xed</p>\r\n--h--\r\n"
        << "שלום" << "<p>שלום</p>" << QStringList{};
    // Byte 0x92 is a curly apostrophe in windows-1252 but a control character in Latin-1, so
    // falling back to Latin-1 would not give this text.
    QTest::addRow("us-ascii newsletter with windows-1252 bytes")
        << head + "Content-Type: multipart/alternative; boundary=u\r\n\r\n"
                  "--u\r\nContent-Type: text/plain; charset=us-ascii\r\n\r\nCaf\xe9\xae news \x92s\r\n"
                  "--u\r\nContent-Type: text/html; charset=us-ascii\r\n\r\n<p>Caf\xe9\xae</p>\r\n--u--\r\n"
        << "Café® news ’s" << "<p>Café®</p>" << QStringList{};
    // The second byte of the last pair, 0x46, is below the range GB2312 uses (from 0xA1); the
    // larger GBK set has the character.
    QTest::addRow("gb2312 holding a character outside it")
        << head + "Content-Type: text/plain; charset=gb2312\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                  "\xc4\xe3\xe9\x46\r\n"
        << "你镕" << "" << QStringList{};
    // A body sent as it is, in a charset it reads as, is not decoded again.
    QTest::addRow("latin-1 URLs that look quoted-printable")
        << head + "Content-Type: text/plain; charset=iso-8859-1\r\n\r\n"
                  "Click http://ads.example.com/c?aid=993751\r\nor http://ads.example.com/c?bid=A01234\r\n"
        << "Click http://ads.example.com/c?aid=993751\nor http://ads.example.com/c?bid=A01234" << "" << QStringList{};
    // "=99" and "=A0" are well-formed quoted-printable escapes, so decoding on looks alone would
    // damage the URLs. Here the real 8-bit letter must be decoded from Latin-1 as well.
    QTest::addRow("latin-1 words and URLs, 8bit")
        << head + "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                  "Tr\xe8s bon: http://ads.example.com/c?aid=993751\r\nou ?bid=A01234\r\n"
        << "Très bon: http://ads.example.com/c?aid=993751\nou ?bid=A01234" << "" << QStringList{};
    // The header gives no charset, so the two characters depend on the meta tag, which itself
    // stays in the stored HTML.
    QTest::addRow("html naming its charset only in a meta tag")
        << head + "Content-Type: text/html\r\n\r\n"
                  "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"></head>"
                  "<body>\xc4\xe3\xba\xc3</body></html>\r\n"
        << "" << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"></head><body>你好</body></html>"
        << QStringList{};
    // Plain text about markup is still plain text.
    QTest::addRow("text/plain quoting tags")
        << head + "Content-Type: text/plain; charset=us-ascii\r\n\r\n"
                  "Wrap it in <pre> and link it with <a href=\"http://example.org/\">here</a>.\r\n"
                  "A <br> breaks the line.\r\n"
        << "Wrap it in <pre> and link it with <a href=\"http://example.org/\">here</a>.\nA <br> breaks the line." << ""
        << QStringList{};
    // The headers end right after head. Without a Content-Type MIME assumes plain text, even
    // though the body opens with a tag.
    QTest::addRow("no content type, quoting <html>")
        << head + "\r\n<html> starts the page,\r\n</html> ends it.\r\n"
        << "<html> starts the page,\n</html> ends it." << "" << QStringList{};
}

} // namespace korvane::test
