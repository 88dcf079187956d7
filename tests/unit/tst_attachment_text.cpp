// Attachments' text as the helper process reads it: real PDF, Word, Excel and
// OpenDocument files made by the libraries people make them with, a scan
// without text, a password, damaged files; and the limits that stop a reader
// that hangs, runs out of memory or says too much, while the caller gets its
// answer.

#include "async/await_task.h"
#include "attachment_text.h"
#include "extract/attachment_text_extractor.h"
#include "extract/in_process_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace korvane;
using Outcome = AttachmentText::Outcome;

// Lets the enum travel in a QVariant, which the typed test columns and QFETCH rely on. The macro
// specialises a Qt template, so it stands outside any namespace.
Q_DECLARE_METATYPE(AttachmentText::Outcome)

namespace {
// The macro has to be a string literal, because it is joined to the following literal at compile
// time.
QString data(const char *name)
{
    return QStringLiteral(KORVANE_TEST_DATA_DIR "/attachment-text/") + QLatin1String(name);
}

// `path` says where the bytes are and `name` which format they are read as; the two may disagree,
// as in the row "a PDF named as Word". The extractor is local, so the task is awaited before it
// goes out of scope.
AttachmentText read(const QString &path, const QString &name, AttachmentTextExtractor::Limits limits = {})
{
    const AttachmentTextExtractor extractor(QStringLiteral(KORVANE_EXTRACT_HELPER), limits);
    return awaitTask(extractor.extract(path, name), 120000);
}
} // namespace

// Unlike a folder made in init(), m_dir lives as long as the test object, so the slots and their
// rows share it and files stay from one row to the next.
class TestAttachmentText : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Opening with WriteOnly truncates, so rows that reuse "a.pdf" see only their own bytes. The
    // QFile closes on return, which flushes the data before the caller hands the path to a reader.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

private Q_SLOTS:
    void formatsGiveTheirText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("found");
        QTest::addRow("PDF, both pages") << data("invoice.pdf") << "Rechnung-2024-117.pdf" << Outcome::Text
                                         << QStringList{"RE-2024-117", "143/592/40178", "fällig am 31.01.2025", "LS-88017"};
        QTest::addRow("Word") << data("contract.docx") << "Vertrag.docx" << Outcome::Text
                              << QStringList{"Vertragsnummer VN-55120-B", "KD-903311"};
        // The upper-case ending must pick the same reader as a lower-case one, and the numeric
        // cell has to come out as its plain digits.
        QTest::addRow("Excel, a number in a cell") << data("order.xlsx") << "Bestellung.XLSX" << Outcome::Text
                                                   << QStringList{"Bestellnummer", "7781234", "Schrauben"};
        QTest::addRow("OpenDocument text") << data("delivery.odt") << "Lieferschein.odt" << Outcome::Text
                                           << QStringList{"LS-40512", "Grüße aus München"};
        QTest::addRow("scanned PDF") << data("scan.pdf") << "Scan.pdf" << Outcome::NoText << QStringList{};
        QTest::addRow("PDF with a password") << data("protected.pdf") << "Geheim.pdf" << Outcome::Encrypted << QStringList{};
        // The name alone chooses the reader: a readable PDF is given to the Word reader and comes
        // back Unreadable, not as PDF text.
        QTest::addRow("a PDF named as Word") << data("invoice.pdf") << "Vertrag.docx" << Outcome::Unreadable << QStringList{};
        QTest::addRow("no reader") << data("invoice.pdf") << "Bild.jpeg" << Outcome::Unsupported << QStringList{};
    }

    void formatsGiveTheirText()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, found);
        const AttachmentText text = read(path, name);
        // QVERIFY2 instead of QCOMPARE, so that a wrong outcome prints the reader's reason.
        QVERIFY2(text.outcome == outcome, qPrintable(text.reason));
        for (const QString &words : found)
            QVERIFY2(text.text.contains(words), qPrintable(text.text));
        // An outcome without text owes the user a reason; this holds for all outcomes except Text.
        if (outcome != Outcome::Text)
            QVERIFY(!text.reason.isEmpty());
    }

    // Damaged files of every format: an answer, never a hang or a crash of the caller.
    void damagedFilesAreSaidSo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QByteArray pdf;
        QFile f(data("invoice.pdf"));
        f.open(QIODevice::ReadOnly);
        pdf = f.readAll();
        QByteArray docx;
        QFile d(data("contract.docx"));
        d.open(QIODevice::ReadOnly);
        docx = d.readAll();
        // The front half keeps the PDF header, so the data still looks like a PDF at its start but
        // ends in the middle.
        QTest::addRow("PDF cut in half") << "a.pdf" << pdf.left(pdf.size() / 2);
        QTest::addRow("PDF of noise") << "a.pdf" << QByteArray("%PDF-1.7\n") + QByteArray(5000, '\x9c');
        QTest::addRow("empty PDF") << "a.pdf" << QByteArray();
        // A .docx is a zip archive, and a zip keeps its directory at the end, so the half that is
        // left has lost it.
        QTest::addRow("Word cut in half") << "a.docx" << docx.left(docx.size() / 2);
        // The first four bytes are those of a zip entry, so a look at the start alone would not
        // reject the file.
        QTest::addRow("Word of noise") << "a.docx" << QByteArray("PK\x03\x04") + QByteArray(3000, 'x');
        QTest::addRow("RTF without its header") << "a.rtf" << QByteArray("plain text");
        // Six groups stay open, and the input ends right after \' where two hex digits should
        // follow. The reader must stop at the end of the data instead of looking for them.
        QTest::addRow("RTF never closed") << "a.rtf" << QByteArray("{\\rtf1{{{{{\\'");
    }

    void damagedFilesAreSaidSo()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const AttachmentText text = read(write(name, bytes), name);
        // Text is accepted as well, since a reader may rescue part of a cut file. Only a crash or
        // a timeout is ruled out, and no text still requires a reason.
        QVERIFY2(text.outcome != Outcome::Crashed && text.outcome != Outcome::TimedOut, qPrintable(text.reason));
        if (text.outcome != Outcome::Text)
            QVERIFY(!text.reason.isEmpty());
    }

    // RTF is read by our own reader; in this process too, under the sanitizers.
    void rtf_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // \'e9 and \'e4 are bytes in code page 1252, "é" and "ä". \par becomes a line break, and
        // the font table's "Arial;" must not show up in the text.
        QTest::addRow("code page") << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Rechnung R\\'e9-77\\par M\\'e4rz}")
                                   << "Rechnung Ré-77\nMärz";
        QTest::addRow("unicode with fallback") << QByteArray("{\\rtf1\\uc1 Gr\\u252?\\u223?e \\u-10179?\\u-8704?}")
                                               << QString::fromUtf8("Grüße \U0001F600");
        // \* marks a group that a reader may skip if it does not know it. The info group has no
        // such mark and must be left out by name.
        QTest::addRow("ignored destinations") << QByteArray("{\\rtf1{\\*\\generator Writer;}{\\info{\\author Anna}}Text{\\*\\unknown x}}")
                                              << "Text";
        // Escaped braces and backslashes are text and do not open or close groups. \cell gives a
        // tab between cells, and the end of the row leaves no trailing break.
        QTest::addRow("escapes and cells") << QByteArray("{\\rtf1 a\\{b\\}c\\\\d\\cell e\\row}") << "a{b}c\\d\te";
        QTest::addRow("a field shows its result") << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt Link}}}")
                                                  << "Link";
    }

    void rtf()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        // The same bytes are read directly first and then through the helper, so a mismatch only
        // in the second check points to the way between the processes rather than to the parser.
        const extract::Result result = extract::rtfText(rtf, 1024);
        QCOMPARE(QString::fromUtf8(result.text), text);
        QCOMPARE(read(write(QStringLiteral("r.rtf"), rtf), QStringLiteral("Brief.rtf")).text, text);
    }

    // The limits stop the reader, not the caller.
    void limitsStopTheReader_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Outcome>("outcome");
        QTest::addRow("a reader that hangs") << "hang" << Outcome::TimedOut;
        QTest::addRow("too little memory") << "memory" << Outcome::Crashed;
        QTest::addRow("no reader program") << "missing" << Outcome::Unavailable;
    }

    void limitsStopTheReader()
    {
        QFETCH(QString, kind);
        QFETCH(Outcome, outcome);
        AttachmentTextExtractor::Limits limits;
        // The hanging row has to wait this out in full, so it is kept short.
        limits.time = std::chrono::milliseconds(1500);
        QString path = data("invoice.pdf");
        QString helper = QStringLiteral(KORVANE_EXTRACT_HELPER);
        if (kind == u"hang") {
            // Opening a pipe nobody writes to blocks the reader for good.
            path = m_dir.filePath(QStringLiteral("stuck.pdf"));
            // Only the helper may open this path; opening it in the test's own process would block
            // that one the same way.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"memory") {
            // 16 MiB is too little for the reader to do its work. The file is the same invoice
            // that reads well under the default limits, so the outcome comes from the limit alone.
            limits.memoryBytes = 16 * 1024 * 1024;
        } else {
            // No test creates a file of this name, so starting the helper fails.
            helper = m_dir.filePath(QStringLiteral("no-such-program"));
        }
        const AttachmentTextExtractor extractor(helper, limits);
        const AttachmentText text = awaitTask(extractor.extract(path, QStringLiteral("Rechnung.pdf")), 30000);
        QVERIFY2(text.outcome == outcome, qPrintable(text.reason));
        QVERIFY(!text.reason.isEmpty());
        // A reader that was stopped passes on no partial text.
        QVERIFY(text.text.isEmpty());
    }

    // The text is cut at the limit, between characters.
    void textIsCutAtTheLimit()
    {
        AttachmentTextExtractor::Limits limits;
        // Counted in UTF-8 bytes. The expected beginning is 24 ASCII characters, so it fits within
        // the 30.
        limits.textBytes = 30;
        const AttachmentText text = read(data("invoice.pdf"), QStringLiteral("a.pdf"), limits);
        QCOMPARE(text.outcome, Outcome::Text);
        QVERIFY2(text.text.toUtf8().size() <= 30, qPrintable(text.text));
        QVERIFY(text.text.startsWith(QStringLiteral("Rechnung Nr. RE-2024-117")));
        // A character cut in half would turn into U+FFFD when decoded.
        QVERIFY(!text.text.contains(QChar::ReplacementCharacter));
    }

    // Text files and attached mails are read by the application itself:
    // the character set as bodies are read (a byte-order mark, a declared
    // set, else UTF-8 with stray bytes as windows-1252), markup without its
    // tags, a mail by its subject and text (HTML only when it has no text).
    void textFilesAndMails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("absent");
        const int text = int(Outcome::Text);
        // 0xF6 and 0xDF are not valid UTF-8 here, so the windows-1252 fallback applies; 0x80 is
        // "€" only there, not in Latin-1. The literal is split after \xdf because the "e" would
        // otherwise be read as a further hex digit.
        QTest::addRow("Latin-1 text without a label") << "Notiz.txt" << "text/plain" << QByteArray("Gr\xf6\xdf" "e: 42 \x80")
                                                      << text << QStringList{"Größe: 42 €"} << QStringList{};
        // The length is given because the data holds zero bytes: 2 for the mark and 5 characters
        // of 2 bytes make 12. "1" stands in its own literal, or \0 followed by 1 would be one
        // octal escape. With no type given, the ending decides, in any letter case.
        QTest::addRow("UTF-16 CSV with its mark") << "liste.CSV" << "" << QByteArray("\xff\xfe" "K\0\xfc\0r\0;\0" "1\0", 12)
                                                  << text << QStringList{"Kür;1"} << QStringList{};
        QTest::addRow("UTF-8 with its mark") << "a.md" << "" << QByteArray("\xef\xbb\xbf# Überschrift") << text
                                             << QStringList{"# Überschrift"} << QStringList{QString(QChar(0xFEFF))};
        // Read as windows-1252, the bytes would give accented Latin letters instead of "Привет".
        // The contents of style and script must go along with their tags, and &amp; is decoded.
        QTest::addRow("HTML declaring its set")
            << "seite.html" << "text/html"
            << QByteArray("<html><head><meta charset=\"windows-1251\"><style>p{color:red}</style></head>"
                          "<body><p>\xcf\xf0\xe8\xe2\xe5\xf2 &amp; <b>Welt</b></p><script>var x=1;</script></body></html>")
            << text << QStringList{"Привет & Welt"} << QStringList{"color", "var x", "<b>"};
        QTest::addRow("calendar") << "termin.ics" << "text/calendar"
                                  << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Abnahme Halle 7\r\nEND:VEVENT\r\n")
                                  << text << QStringList{"SUMMARY:Abnahme Halle 7"} << QStringList{};
        // Nothing in the name tells the format, so the type has to decide.
        QTest::addRow("a text part without a file name ending") << "ATT00001" << "text/plain" << QByteArray("Anhangtext")
                                                                << text << QStringList{"Anhangtext"} << QStringList{};
        // Two decodings meet here: the subject is an encoded word in UTF-8, while =FC in the body
        // is one ISO-8859-1 byte, "ü".
        QTest::addRow("forwarded mail, quoted-printable Latin-1")
            << "weitergeleitet.eml" << "message/rfc822"
            << QByteArray("Subject: =?utf-8?q?Auftragsbest=C3=A4tigung?= AB-66120\r\n"
                          "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                          "Ab Lager M=FCnchen.\r\n")
            << text << QStringList{"Auftragsbestätigung AB-66120", "Ab Lager München."} << QStringList{};
        QTest::addRow("forwarded mail, HTML only")
            << "fwd" << "message/rfc822"
            << QByteArray("Subject: Angebot\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<p>Preis <i>1.200 €</i></p>")
            << text << QStringList{"Angebot", "Preis 1.200 €"} << QStringList{"<i>"};
        QTest::addRow("empty file") << "leer.txt" << "" << QByteArray() << int(Outcome::NoText) << QStringList{}
                                    << QStringList{};
        QTest::addRow("an image is no text") << "bild.png" << "image/png" << QByteArray("\x89PNG") << int(Outcome::Unsupported)
                                             << QStringList{} << QStringList{};
    }
    void textFilesAndMails()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        QFETCH(QStringList, found);
        QFETCH(QStringList, absent);
        // The prefix keeps these files apart from those other slots write into the same folder.
        // The format is taken from the unprefixed name.
        const QString path = write(QStringLiteral("inproc-") + name, bytes);
        const AttachmentText read = readInProcess(path, inProcessFormatOf(name, type), 1024 * 1024);
        QCOMPARE(int(read.outcome), outcome);
        for (const QString &part : found)
            QVERIFY2(read.text.contains(part), qPrintable(read.text));
        for (const QString &part : absent)
            QVERIFY2(!read.text.contains(part), qPrintable(read.text));
    }

    // The cap counts UTF-8 bytes and never splits a character.
    void inProcessTextIsCapped()
    {
        // "€" takes three bytes in UTF-8, so the file holds 6000 bytes and a four-byte character
        // after them, well over the cap.
        const QString path = write(QStringLiteral("lang.txt"), QString(2000, QChar(0x20AC)).toUtf8() + "\xf0\x9f\x98\x80");
        const AttachmentText read = readInProcess(path, InProcessFormat::PlainText, 1000);
        QCOMPARE(read.outcome, Outcome::Text);
        // 333 characters are 999 bytes; the one byte left cannot hold another "€" and stays
        // unused.
        QCOMPARE(read.text, QString(333, QChar(0x20AC)));
    }
};

QTEST_GUILESS_MAIN(TestAttachmentText)
#include "tst_attachment_text.moc"
