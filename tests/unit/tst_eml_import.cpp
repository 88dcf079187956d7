/*
 * Tests mail import in pieces and as a whole. The pieces are the parsing helpers in eml_detail and
 * mbox, given bytes and compared by value; for the whole, an Importer runs the service on real
 * files and the test reads back counts, progress reports, log lines and stored rows. A run first
 * lists its sources from the paths (.eml files, mbox messages, ZIP entries), then parses, numbers
 * and stores or skips them one by one. Each Importer has its own database, and repeated runs on
 * one Importer add up, which the duplicate tests rely on. The files lie in one temporary directory
 * shared by the whole class.
 */
#include "common/mail_shapes.h"
#include "common/test_support.h"
#include "async/start_task.h"
#include "import/eml_detail.h"
#include "import/eml_import_service.h"
#include "import/mbox_reader.h"
#include "platform/platform_services.h"
#include "settings/service_registry.h"
#include "mail/mime/mime_message.h"
#include "storage/attachment_storage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

using namespace korvane;
using namespace korvane::test;

namespace {

using OptText = std::optional<QString>;

// Builds a small CRLF message with a fixed sender and date; 10:00 +0100 is the 09:00 UTC that
// tests expect in the database. The subject goes in unchanged, so callers can pass folds and
// encoded words. With an empty messageId the header is left out, which makes the import identify
// the mail by its content instead.
QByteArray mail(const QByteArray &subject, const QByteArray &messageId = {}, const QByteArray &body = "Hello\r\n")
{
    QByteArray m = "From: Ann <ann@example.org>\r\nTo: bob@example.org\r\nSubject: " + subject
        + "\r\nDate: Tue, 1 Mar 2022 10:00:00 +0100\r\n";
    if (!messageId.isEmpty())
        m += "Message-ID: " + messageId + "\r\n";
    return m + "\r\n" + body;
}

// Replaces the file if it exists. QFile closes on return, so the bytes are on disk before the
// caller goes on. A failing QVERIFY leaves this helper and not the calling test, which continues
// with the failure recorded.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A ZIP archive of (name, bytes) entries, compressed.
void writeZip(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    // libarchive needs this order: format, then the options for that format, then the file, then
    // header and data for each entry.
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    // zipArchives relies on the compression: it checks that a subject cannot be found in the
    // archive's raw bytes.
    archive_write_set_options(a, "zip:compression=deflate");
    QCOMPARE(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const auto &[name, bytes] : entries) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, name.constData());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        // The size has to be set before the header is written, since libarchive writes no more
        // data for an entry than its header declares.
        archive_entry_set_size(e, bytes.size());
        archive_write_header(a, e);
        archive_write_data(a, bytes.constData(), size_t(bytes.size()));
        archive_entry_free(e);
    }
    // Closing writes the central directory; without it the ZIP file would have no index of its
    // entries.
    archive_write_close(a);
    archive_write_free(a);
}

// Has no line end, because mboxOf adds the one under test. The date carries no zone and is
// expected back as 10:00 UTC where a message has no usable date of its own.
const QByteArray kFromLine = "From ann@example.org Tue Mar  5 10:00:00 2024";

// Lines that would read as a separator are quoted: mboxo quotes "From ",
// mboxrd also ">From ", ">>From " and so on.
QByteArray quoted(const QByteArray &message, bool mboxrd)
{
    QByteArray out;
    // Splitting at LF leaves the CR at the end of each line, so CRLF messages come through with
    // their line ends intact.
    for (const QByteArray &line : message.split('\n')) {
        qsizetype quotes = 0;
        while (quotes < line.size() && line[quotes] == '>')
            ++quotes;
        // With "From x" both styles add a quote. With ">From x" quotes is 1, so mboxrd makes it
        // ">>From x" and mboxo leaves it as it is.
        const bool quote = line.mid(quotes).startsWith("From ") && (mboxrd || quotes == 0);
        out += (quote ? ">" : "") + line + '\n';
    }
    // The loop ends each piece with LF, also the last one: "a\n" splits into "a" and "" and comes
    // out as "a\n\n". Dropping one character restores the original ending.
    out.chop(1);
    return out;
}

// Each message after a separator line, ending with a line end and a blank line.
QByteArray mboxOf(const QByteArrayList &messages, const QByteArray &eol = "\r\n", bool mboxrd = true,
                  const QByteArray &fromLine = kFromLine)
{
    QByteArray out;
    // eol is used for the separator, the blank line and a missing last line end; line ends inside
    // a message stay as they are. A message ending in LF therefore gets just the blank line, one
    // without gets eol twice.
    for (const QByteArray &m : messages)
        out += fromLine + eol + quoted(m, mboxrd) + (m.endsWith('\n') ? "" : eol) + eol;
    return out;
}

// One account in a fresh archive with an import service on top. A test that wants to see
// duplicates or running totals keeps using one Importer; a test that wants an empty archive makes
// another.
struct Importer {
    ArchiveFixture archive;
    // Takes the database out of the fixture, so it must be declared after archive. Members are
    // destroyed in reverse order, which lets go of this share before the fixture and its
    // directory.
    std::shared_ptr<AppDatabase> db{archive.db.release()};
    std::shared_ptr<EmlImportService> service;
    Account account;
    QList<EmlImportProgress> progress;
    // Called after the report has been added to progress. Tests use it to act in the middle of a
    // run, such as deleting a file or cancelling.
    std::function<void(const EmlImportProgress &)> hook;

    explicit Importer(EmlImportOptions options = {})
    {
        // Attachments go below the same temporary directory as the fixture, where
        // attachmentsThatCannotBeWritten can put an obstacle in their way.
        service = std::make_shared<EmlImportService>(db, std::make_shared<AttachmentStorageService>(archive.dir.path()),
                                                     options);
        account = awaitTask(db->getAccount(archive.account));
    }
    // Waits for one import to end. What the import throws comes out of this call, as the cancel
    // tests need.
    EmlImportResult run(const QStringList &paths, std::shared_ptr<ImportController> controller = nullptr)
    {
        // progress covers the latest run alone, so tests can index the reports from 0.
        progress.clear();
        return awaitTask(service->importFiles(account, controller, paths,
                                              [this](const EmlImportProgress &p) {
                                                  progress << p;
                                                  if (hook)
                                                      hook(p);
                                              }),
                         60000);
    }
    // Finds the folder by its fixed path, not by the name shown to the user. Before an import has
    // created it, the result is a default Folder.
    Folder importFolder()
    {
        for (const Folder &f : awaitTask(db->getFoldersForAccount(account.id))) {
            if (f.path == u"__local_eml_import__")
                return f;
        }
        return {};
    }
    // Looks the folder up anew on each call, so it also works when a run has just created it.
    QList<Email> emails() { return awaitTask(db->getAllEmailsInFolder(importFolder().id)); }
};

} // namespace

// Files written by one test are still there for the later ones. Tests therefore use names of their
// own, usually in a subfolder, because an import of a whole folder would pick up foreign files.
class TestEmlImport : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    // Put no .eml file directly into this directory: zipArchives looks for one there as the sign
    // that an archive was unpacked beside itself.
    QString file(const QString &name) const { return m_files.filePath(name); }

private Q_SLOTS:
    void tolerantReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addRow("bare LF") << QByteArray("Subject: lf\nFrom: a@b.org\n\nthe body\n") << "lf" << "the body";
        // When a header is repeated, the lookup returns the last one.
        QTest::addRow("last of repeated headers") << QByteArray("Subject: first\r\nX: y\r\nSubject: second\r\n\r\nb")
                                                  << "second" << "b";
        // The line break and the tab together become one space. The header ends without anything
        // after it, so the body is empty.
        QTest::addRow("folded with a tab") << QByteArray("Subject: Hello\r\n\tworld\r\n\r\n") << "Hello world" << "";
        // fc and df are no valid UTF-8 here, so the header is read as Latin-1 instead of losing
        // the letters.
        QTest::addRow("Latin-1 header") << QByteArray("Subject: Gr\xfc\xdf" "e\r\n\r\nx") << "Grüße" << "x";
        QTest::addRow("no blank line: all header") << QByteArray("Subject: only\r\nFrom: a@b.org") << "only" << "";
        // " lost" has no header to continue and is dropped. The line without a colon is skipped
        // too, but it does not end the Subject, so " more" still joins it and gives "a more".
        QTest::addRow("continuation before any header, line without colon")
            << QByteArray(" lost\r\nSubject: a\r\nno colon here\r\n more\r\n\r\nz") << "a more" << "z";
        // A file of LF lines holding a message of CRLF lines (a forward):
        // the first blank line ends the header, whatever its line ends.
        QTest::addRow("LF LF before CRLF CRLF")
            << QByteArray("Subject: s\n\nX-Not: header\r\n\r\nbody") << "s" << "X-Not: header\r\n\r\nbody";
        // The mirror case: the CRLF blank line comes first, and the later LF LF belongs to the
        // body.
        QTest::addRow("CRLF CRLF before LF LF")
            << QByteArray("Subject: s\r\n\r\nbody\n\nmore") << "s" << "body\n\nmore";
    }

    void tolerantReader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        const eml_detail::RawEml parsed = eml_detail::parseRawEml(bytes);
        // The upper-case name checks that the lookup ignores case, and "none" makes a missing
        // header differ from an empty one.
        QCOMPARE(parsed.header("SUBJECT").value_or("none"), subject);
        QCOMPARE(parsed.body(), body);
        // Parsing must leave the input bytes unchanged, since they are also used for the message's
        // number.
        QCOMPARE(parsed.bytes, bytes);
    }

    void bodyIsCutAt256KiB()
    {
        QByteArray bytes = "Subject: big\r\n\r\n" + QByteArray(300000, 'a');
        // 256 KiB is 262144 bytes, so 300000 letters are cut to exactly that many.
        QCOMPARE(eml_detail::parseRawEml(bytes).body().size(), 262144);
        // A multi-byte sequence cut at the limit: read as Latin-1 instead.
        bytes = "Subject: big\r\n\r\n" + QByteArray(262143, 'a') + "\xc3\xa4";
        // The 262143 letters leave room for one more byte, so c3 is kept and a4 is cut off. As
        // UTF-8 the end would be broken; as Latin-1, c3 is Ã.
        QCOMPARE(eml_detail::parseRawEml(bytes).body().right(1), QStringLiteral("\u00c3"));
    }

    // The rows go through parseAddressHeader and joinAddresses in one go, so "joined" is the form
    // in which a recipient list is written out again.
    void addresses_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("joined");
        // The comma inside the quotes belongs to the name and must not split the address.
        QTest::addRow("quoted comma, then a bare address")
            << "\"Doe, John\" <john@example.org>, jane@example.org" << "\"Doe, John\" <john@example.org>, jane@example.org";
        QTest::addRow("encoded name") << "=?utf-8?q?J=C3=BCrgen?= <j@example.de>" << "\"Jürgen\" <j@example.de>";
        // A repeated address is kept once.
        QTest::addRow("same address twice") << "a@example.org, a@example.org" << "a@example.org";
        // With no proper address list to read, the address is picked out of the running text.
        QTest::addRow("address between words") << "write to me at x.y@example.com please" << "x.y@example.com";
        QTest::addRow("nothing usable") << "undisclosed-recipients:;" << "";
        QTest::addRow("empty") << "" << "";
    }

    void addresses()
    {
        QFETCH(QString, header);
        QFETCH(QString, joined);
        QCOMPARE(eml_detail::joinAddresses(eml_detail::parseAddressHeader(header)), joined);
    }

    void addressHelpers()
    {
        // Commas inside quotes or angle brackets do not split. The pieces come back untrimmed and
        // an empty piece stays, so a caller has to trim and skip them itself.
        QCOMPARE(eml_detail::splitAddresses("\"A, B\" <a@b.org>,c@d.org,, <x,y@z.org>"),
                 (QStringList{"\"A, B\" <a@b.org>", "c@d.org", "", " <x,y@z.org>"}));
        QCOMPARE(eml_detail::parseAddressFallback("Jane Doe <jane@example.org>"),
                 (eml_detail::ParsedAddress{QStringLiteral("Jane Doe"), "jane@example.org"}));
        QCOMPARE(eml_detail::parseAddressFallback("\"Jane\"  <jane@example.org>"), (eml_detail::ParsedAddress{QStringLiteral("Jane"), "jane@example.org"}));
        // An address without a name has no value there, which differs from an empty name:
        // joinAddresses writes the two differently.
        QCOMPARE(eml_detail::parseAddressFallback("mail x@example.co now"), (eml_detail::ParsedAddress{std::nullopt, "x@example.co"}));
        // A top-level domain of one letter is not accepted, while the two letters of "example.co"
        // above are.
        QVERIFY(!eml_detail::parseAddressFallback("x@example.c"));
        QVERIFY(!eml_detail::parseAddressFallback("<no-at-sign>"));
        // Three forms: no name gives the bare address, a blank name gives angle brackets alone,
        // and a real name is put in quotes before them.
        QCOMPARE(eml_detail::joinAddresses({{std::nullopt, "a@b.org"}, {QStringLiteral(" "), "c@d.org"}, {QStringLiteral("N"), "e@f.org"}}),
                 QStringLiteral("a@b.org, <c@d.org>, \"N\" <e@f.org>"));
        // Missing and blank values are passed over. The first real one is returned with its ends
        // trimmed and its inner whitespace, here CR LF and two spaces, reduced to one space.
        QCOMPARE(eml_detail::firstNonEmpty({std::nullopt, QStringLiteral(" \r\n "), QStringLiteral(" a\r\n  b ")}), QStringLiteral("a b"));
        QCOMPARE(eml_detail::firstNonEmpty({}), QString());
        // Text of nothing but whitespace counts as no value, so a caller can fall through to the
        // next candidate.
        QCOMPARE(eml_detail::sanitizeHeaderText(QStringLiteral("  ")), OptText());
        // The encoded word is decoded and the fold after it, two spaces, CR LF and a space,
        // shrinks to one space.
        QCOMPARE(eml_detail::decodeHeader(QStringLiteral("=?iso-8859-1?q?Gr=FC=DFe?=  \r\n x")), OptText("Grüße x"));
        QCOMPARE(eml_detail::decodeHeader(QStringLiteral(" \t")), OptText());
    }

    void bodyHelpers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("base64");
        // 28 is a multiple of four but too short, and 33 is long enough but no multiple of four.
        // The third row counts 16 + 14 + 2 = 32 characters with the line break left out. The last
        // has 32 characters too, one of them outside the alphabet.
        QTest::addRow("28 characters") << QString(28, 'A') << false;
        QTest::addRow("33 characters") << QString(33, 'A') << false;
        QTest::addRow("32 characters over two lines") << QString(16, 'A') + "\r\n" + QString(14, 'A') + "==" << true;
        QTest::addRow("not the alphabet") << QString(31, 'A') + "!" << false;
    }

    void bodyHelpers()
    {
        QFETCH(QString, text);
        QFETCH(bool, base64);
        QCOMPARE(eml_detail::looksLikeBase64(text), base64);
        // From here on the checks use fixed input and simply run again with each row. The charset
        // is found in any case, with spaces around the equals sign, and returned without its
        // quotes.
        QCOMPARE(eml_detail::extractCharset(QStringLiteral("text/plain; CHARSET = \"ISO-8859-1\"; format=flowed")),
                 OptText("ISO-8859-1"));
        QCOMPARE(eml_detail::extractCharset(QStringLiteral("text/plain")), OptText());
        // A multipart body read raw would show boundaries and encoded parts, so the fallback is
        // refused for it. A missing Content-Type does allow it.
        QVERIFY(!eml_detail::allowRawBodyFallback(QStringLiteral("Multipart/Mixed; boundary=x")));
        QVERIFY(eml_detail::allowRawBodyFallback(std::nullopt));
        QVERIFY(eml_detail::looksLikeHtml("<PRE>x</pre>"));
    }

    void bodies_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::addRow("plain") << QByteArray("Subject: a\r\n\r\nhello") << "hello" << "";
        // A message whose sole content is an octet stream still yields body text once its Base64
        // is undone.
        QTest::addRow("Base64 in an octet stream")
            << QByteArray("Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                          "SGVsbG8gZnJvbSBhbiBvY3RldCBzdHJlYW0=")
            << "Hello from an octet stream" << "";
        // Decoded once by the MIME parser; its letters must not be read as Base64 again.
        QTest::addRow("Base64 text of letters only")
            << QByteArray("Content-Type: text/plain\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                          + QByteArray("Test mail body").toBase64())
            << "Test mail body" << "";
        // An address in angle brackets resembles a tag, yet the text must not end up on the HTML
        // side.
        QTest::addRow("address in angle brackets stays text")
            << QByteArray("Subject: a\r\n\r\nPlease write to <postmaster@example.org>.") << "Please write to <postmaster@example.org>."
            << "";
        // Without its spaces this is 36 letters and digits, a multiple of four and so the shape of
        // Base64. It has to come out as written all the same.
        QTest::addRow("words of the Base64 alphabet")
            << QByteArray("Subject: a\r\n\r\nHi Bob see you at the station at 8 tomorrow Jo")
            << "Hi Bob see you at the station at 8 tomorrow Jo" << "";
        // GMime undid the quoted-printable; what remains resembles escapes.
        QTest::addRow("decoded once, not twice")
            << QByteArray("Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                          "See http://example.org/show?prodID=3D41030&ref=3D25AB")
            << "See http://example.org/show?prodID=41030&ref=25AB" << "";
        // A second pass would read "=16" in width=160 as a control character and "=52" in
        // height=52 as the letter R.
        QTest::addRow("HTML decoded once, not twice")
            << QByteArray("Content-Type: text/html; charset=us-ascii\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                          "<p align=3Dcenter><img width=3D160 height=3D52 src=3D\"cid:logo\"></p>")
            << "" << "<p align=center><img width=160 height=52 src=\"cid:logo\"></p>";
        // The part stays transfer-encoded for a charset the table lacks; its own header says how.
        QTest::addRow("unknown charset, still quoted-printable")
            << QByteArray("Content-Type: text/plain; charset=x-unknown\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                          "1 + 1 = 2, sch=C3=B6n")
            << "1 + 1 = 2, schön" << "";
        // The empty result matches allowRawBodyFallback, which refuses multipart types: the MIME
        // source must not appear as the mail's text.
        QTest::addRow("multipart without text parts stays empty")
            << QByteArray("Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nContent-Type: image/png\r\n\r\nxx\r\n--b--\r\n")
            << "" << "";
    }

    void bodies()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, html);
        const auto message = mime::MimeMessage::parse(bytes);
        // decodeBodies gets two readings of the same bytes, the MIME parser's and the tolerant
        // one. The pair holds the HTML first and the text second, the reverse of the table's
        // columns.
        const auto [h, t] = eml_detail::decodeBodies(message, eml_detail::parseRawEml(bytes));
        QCOMPARE(t, text);
        QCOMPARE(h, html);
    }

    void rawBody_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("result");
        // Two steps in a fixed order: Base64 gives the bytes fc, df and f6, and only then can the
        // named charset turn them into ü, ß and ö.
        QTest::addRow("Base64 in Latin-1")
            << "Content-Transfer-Encoding: base64\r\nContent-Type: text/plain; charset=iso-8859-1\r\n\r\n"
                + QByteArray("Gr\xfc\xdf" "e aus K\xf6ln").toBase64()
            << "Grüße aus Köln";
        // An equals sign at the end of a line is a soft break and disappears, so "K=C3=B6ln=" and
        // " ist" become one line.
        QTest::addRow("quoted-printable") << QByteArray("Content-Transfer-Encoding: quoted-printable\r\n\r\nK=C3=B6ln=\r\n ist sch=C3=B6n")
                                          << "Köln ist schön";
        // No header announces the encoding. The 39 bytes make 52 characters of Base64, long enough
        // and a multiple of four, so the look alone triggers decoding.
        QTest::addRow("Base64 recognised by its look")
            << "Subject: x\r\n\r\n" + QByteArray("A text long enough to look like Base64!").toBase64()
            << "A text long enough to look like Base64!";
        // The body is returned without the spaces at its ends.
        QTest::addRow("plain words") << QByteArray("Subject: x\r\n\r\n  plain words  ") << "plain words";
        QTest::addRow("words of the Base64 alphabet")
            << QByteArray("Subject: x\r\n\r\nHi Bob see you at the station at 8 tomorrow Jo")
            << "Hi Bob see you at the station at 8 tomorrow Jo";
        // As one word this has the shape of Base64, but decoding gives junk: "HiBo" alone becomes
        // the bytes 1e 20 68, starting with a control character. The word is then kept undecoded.
        QTest::addRow("one word that decodes to junk") << QByteArray("Subject: x\r\n\r\nHiBobseeyouatthestationat8tomorrowJo")
                                                       << "HiBobseeyouatthestationat8tomorrowJo";
    }

    void rawBody()
    {
        // Only the tolerant reading is used here: GMime's parse is of an empty message.
        QFETCH(QByteArray, bytes);
        QFETCH(QString, result);
        QCOMPARE(eml_detail::decodeRawBody(eml_detail::parseRawEml(bytes), mime::MimeMessage::parse("")), result);
    }

    // The expected numbers are fixed values. The key is made of decoded header values, so a change
    // in how a subject, date or address is decoded would change the number of a mail, and these
    // rows would show it.
    void stableUid_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("uid");
        // Pinned: 31-bit FNV-1a over "<a@b>|Grüße 😀|2022-03-01T09:00:00.000Z|x@example.org" in UTF-16.
        QTest::addRow("with Message-ID")
            << QByteArray("Message-ID: <a@b>\r\nSubject: =?utf-8?q?Gr=C3=BC=C3=9Fe_=F0=9F=98=80?=\r\n"
                          "Date: Tue, 1 Mar 2022 10:00:00 +0100\r\nFrom: X <x@example.org>\r\n\r\nbody\r\n")
            << qint64(787460613);
        // Without Message-ID the file's bytes follow "|Hi||".
        QTest::addRow("without Message-ID") << QByteArray("Subject: Hi\r\n\r\nbody\r\n") << qint64(2037560546);
    }

    void stableUid()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, uid);
        QCOMPARE(eml_detail::buildStableUid(mime::MimeMessage::parse(bytes), bytes), uid);
        // Samples 2000 keys for the range: a number must be at least 1 and fit into 31 bits,
        // 2147483647 being the largest.
        for (int i = 0; i < 2000; ++i) {
            const QByteArray b = "Subject: " + QByteArray::number(i) + "\r\n\r\n";
            const qint64 n = eml_detail::buildStableUid(mime::MimeMessage::parse(b), b);
            QVERIFY(n >= 1 && n <= 2147483647);
        }
    }

    void importAndSkipDuplicates()
    {
        Importer im;
        // same-id.eml agrees with one.eml in Message-ID, subject, date and sender, so it is
        // skipped although its body differs. The two files without an ID differ in one letter of
        // the body and both come in: three imported, one skipped.
        writeFile(file("dup/one.eml"), mail("One", "<one@example.org>"));
        writeFile(file("dup/same-id.eml"), mail("One", "<one@example.org>", "another body\r\n"));
        writeFile(file("dup/no-id.eml"), mail("No id"));
        writeFile(file("dup/no-id-copy.eml"), mail("No id", {}, "Hellp\r\n"));
        const QStringList paths{file("dup/one.eml"), file("dup/same-id.eml"), file("dup/no-id.eml"),
                                file("dup/no-id-copy.eml")};
        EmlImportResult r = im.run(paths);
        QCOMPARE(r.imported, 3);
        QCOMPARE(r.skipped, 1);
        QCOMPARE(r.failed, 0);
        QCOMPARE(r.folderName, QStringLiteral("EML-Import"));
        // Six reports for four files: one at the start with nothing done, one before each file
        // naming it, and one at the end without a name. Index 2 is therefore the second file, with
        // one processed.
        QCOMPARE(im.progress.size(), 6);
        QCOMPARE(im.progress.first(), (EmlImportProgress{4, 0, ""}));
        QCOMPARE(im.progress[2], (EmlImportProgress{4, 1, "same-id.eml"}));
        QCOMPARE(im.progress.last(), (EmlImportProgress{4, 4, ""}));

        Email e;
        // Picks the mail by subject, so the test does not depend on the order in which rows come
        // back.
        for (const Email &m : im.emails())
            e = m.subject == u"One" ? m : e;
        QCOMPARE(e.subject, QStringLiteral("One"));
        QCOMPARE(e.sender, QStringLiteral("ann@example.org"));
        QCOMPARE(e.senderName, QStringLiteral("Ann"));
        QCOMPARE(e.recipients, QStringLiteral("bob@example.org"));
        QCOMPARE(e.flags, QStringLiteral("imported"));
        QCOMPARE(e.messageId.value_or("NULL"), QStringLiteral("<one@example.org>"));
        // Stored in UTC: 10:00 at +0100 is 09:00.
        QCOMPARE(e.date, QDateTime(QDate(2022, 3, 1), QTime(9, 0), Qt::UTC));
        QCOMPARE(e.bodyText, QStringLiteral("Hello"));
        // The size is that of the raw file, headers included, not of the decoded body.
        QCOMPARE(e.size, qint64(mail("One", "<one@example.org>").size()));

        // Again: everything is a duplicate; counts and the highest number add up over runs.
        r = im.run(paths);
        QCOMPARE(r.imported, 0);
        QCOMPARE(r.skipped, 4);
        writeFile(file("dup/four.eml"), mail("Four", "<four@example.org>"));
        writeFile(file("dup/five.eml"), mail("Five", "<five@example.org>"));
        r = im.run({file("dup/four.eml"), file("dup/five.eml")});
        QCOMPARE(r.imported, 2);
        const Folder f = im.importFolder();
        // The three mails of the first run and the two of this one. The middle run skipped its
        // four files and must not count.
        QCOMPARE(f.messageCount, 5);
        QCOMPARE(f.displayName, QStringLiteral("EML-Import"));
        // The folder exists locally and has no counterpart on a server to sync with.
        QVERIFY(!f.shouldSync);
        qint64 highest = 0;
        for (const Email &m : im.emails())
            highest = std::max(highest, m.uid);
        QCOMPARE(f.highestUid, highest);
        QVERIFY(awaitTask(im.db->getAccount(im.account.id)).lastSyncAt);
    }

    // A mail the archive holds is not added again: written with other
    // folding (an export read back), or archived from a server into another
    // folder. Without a Message-ID its text has to match too.
    void reimportAddsNothing_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("again");
        QTest::addColumn<int>("fromServer"); // first stored as archived from a server: 1 in INBOX, 2 in another account
        // The second import brings one message, so it is either imported or skipped; the test
        // derives the skipped count as 1 minus this value.
        QTest::addColumn<int>("imported");
        QTest::addRow("folded otherwise") << mail("A long\r\n subject", "<f@example.org>")
                                          << mail("A long subject", "<f@example.org>") << 0 << 0;
        // The fold characters differ, but both forms unfold to the same subject.
        QTest::addRow("folded at a tab, written with a space")
            << mail("A long\r\n\tsubject", "<t@example.org>") << mail("A long\r\n subject", "<t@example.org>")
            << 0 << 0;
        // Whitespace between two adjacent encoded words is dropped in decoding, and the underscore
        // stands for the space. Both forms therefore read "Grüße aus Köln".
        QTest::addRow("encoded words folded otherwise")
            << mail("=?utf-8?q?Gr=C3=BC=C3=9Fe?=\r\n =?utf-8?q?_aus_K=C3=B6ln?=", "<e@example.org>")
            << mail("=?utf-8?q?Gr=C3=BC=C3=9Fe_aus_K=C3=B6ln?=", "<e@example.org>") << 0 << 0;
        QTest::addRow("archived from a server") << mail("Report", "<s@example.org>") << mail("Report", "<s@example.org>")
                                                << 1 << 0;
        // A shared Message-ID is not enough: with another sender the mail counts as a different
        // one.
        QTest::addRow("archived from a server, other sender")
            << mail("Report", "<s@example.org>") << mail("Report", "<s@example.org>").replace("ann@", "eve@") << 1
            << 1;
        // Imported into another account, the mail is that account's too.
        QTest::addRow("archived by another account")
            << mail("Report", "<s@example.org>") << mail("Report", "<s@example.org>") << 2 << 1;
        // The fold changes the file's bytes, which are part of the number when there is no
        // Message-ID. The match has to come from the decoded content instead.
        QTest::addRow("no Message-ID, same text") << mail("No\r\n id") << mail("No id") << 0 << 0;
        QTest::addRow("no Message-ID, other text") << mail("No\r\n id") << mail("No id", {}, "Other\r\n") << 0
                                                   << 1;
    }

    void reimportAddsNothing()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, again);
        QFETCH(int, fromServer);
        QFETCH(int, imported);
        Importer im;
        // Rows with fromServer set do not use the "first" column as a file. A row is put into the
        // database directly, under a number no import has worked out.
        if (fromServer) {
            // Here 0 means the importer's own account; another account is created for fromServer 2
            // alone.
            const qint64 other = fromServer == 2 ? addAccount(*im.db, QStringLiteral("other@example.org")) : 0;
            EmailValues v = emailValues(other ? other : im.account.id, other ? addFolder(*im.db, other) : im.archive.folder,
                                        7, QStringLiteral("Report"), QDateTime(QDate(2022, 3, 1), QTime(9, 0), Qt::UTC));
            v.messageId = std::optional<QString>(QStringLiteral("<s@example.org>"));
            v.sender = QStringLiteral("ann@example.org");
            v.bodyText = QStringLiteral("Hello");
            awaitTask(im.db->insertEmailReturningId(v));
        } else {
            writeFile(file("again/first.eml"), first);
            QCOMPARE(im.run({file("again/first.eml")}).imported, 1);
        }
        writeFile(file("again/again.eml"), again);
        const EmlImportResult r = im.run({file("again/again.eml")});
        QCOMPARE(r.imported, imported);
        QCOMPARE(r.skipped, 1 - imported);
        QCOMPARE(r.failed, 0);
    }

    void partsKeptAsBodyOrFile_data()
    {
        // The rows come from a shared helper, which has to supply the columns raw, text, html and
        // files that the test fetches.
        addMailShapeRows();
    }

    void partsKeptAsBodyOrFile()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(QStringList, files);
        Importer im;
        // The row's tag becomes the file name, so the tags must be usable in a path.
        const QString path = file(QStringLiteral("shapes/%1.eml").arg(QTest::currentDataTag()));
        writeFile(path, raw);
        QCOMPARE(im.run({path}).imported, 1);
        const Email e = im.emails().value(0);
        // Works on a copy because replace changes the string in place. Line ends and outer
        // whitespace are evened out, so the comparison is about the content alone.
        QCOMPARE(QString(e.bodyText).replace("\r\n", "\n").trimmed(), text);
        QCOMPARE(QString(e.bodyHtml).replace("\r\n", "\n").trimmed(), html);
        QStringList names;
        for (const Attachment &a : awaitTask(im.db->getAttachmentsForEmail(e.id)))
            names << a.filename;
        // Compares the names in order, so attachments also have to come back in the expected
        // sequence.
        QCOMPARE(names, files);
        QCOMPARE(e.hasAttachments, !files.isEmpty());
    }

    // Numbers are 31 bits: these two different messages share one. Both are
    // stored (the later under the next free number), and importing them again
    // adds nothing; the number of the first stays as it always was.
    void differentMessagesWithTheSameNumber()
    {
        const QByteArray first = mail("Same subject", "<c10069@example.org>");
        const QByteArray second = mail("Same subject", "<c330444@example.org>");
        const auto number = [](const QByteArray &bytes) {
            const eml_detail::RawEml parsed = eml_detail::parseRawEml(bytes);
            // The parser sees the header alone, while the number is built with the full bytes. For
            // messages with a Message-ID the body plays no part, so this gives the number the
            // import gives.
            return eml_detail::buildStableUid(mime::MimeMessage::parse(bytes.left(parsed.bodyOffset)), bytes);
        };
        const qint64 shared = number(first);
        // Guards the test itself: if the two IDs stopped colliding, the checks below would no
        // longer show anything.
        QCOMPARE(number(second), shared);
        writeFile(file("collide/a.eml"), first);
        writeFile(file("collide/b.eml"), second);
        const QStringList both{file("collide/a.eml"), file("collide/b.eml")};
        const auto storedNumbers = [](Importer &im) {
            QMap<QString, qint64> numbers;
            for (const Email &e : im.emails())
                numbers.insert(*e.messageId, e.uid);
            return numbers;
        };
        // The message imported first keeps the shared number and the second moves up by one, so
        // the order of the files matters.
        const QMap<QString, qint64> expected{{"<c10069@example.org>", shared}, {"<c330444@example.org>", shared + 1}};

        // First both messages in one run, where the clash arises among mails just handled; below,
        // in separate runs, where the taken number already lies in the database.
        Importer together;
        QCOMPARE(together.run(both).imported, 2);
        QCOMPARE(storedNumbers(together), expected);
        const EmlImportResult again = together.run(both);
        QCOMPARE(again.imported, 0);
        QCOMPARE(again.skipped, 2);

        Importer apart;
        QCOMPARE(apart.run({both[0]}).imported, 1);
        QCOMPARE(apart.run({both[1]}).imported, 1);
        QCOMPARE(apart.run(both).skipped, 2);
        QCOMPARE(storedNumbers(apart), expected);
    }

    // A message whose attachment files cannot be written is not counted as
    // imported and leaves nothing behind, so a later import stores it whole.
    void attachmentsThatCannotBeWritten()
    {
        Importer im;
        const QByteArray withAttachment =
            "Subject: att\r\nFrom: a@example.org\r\nMessage-ID: <att@example.org>\r\n"
            "Content-Type: multipart/mixed; boundary=b\r\n\r\n"
            "--b\r\nContent-Type: text/plain\r\n\r\ntext\r\n"
            "--b\r\nContent-Type: application/pdf\r\nContent-Disposition: attachment; filename=a.pdf\r\n"
            "Content-Transfer-Encoding: base64\r\n\r\nJVBERi0xLjQK\r\n--b--\r\n";
        writeFile(file("blocked/att.eml"), withAttachment);
        writeFile(file("blocked/plain.eml"), mail("Plain", "<plain@example.org>"));
        // A file where the account's attachment folder would go.
        QDir(im.archive.dir.path()).mkpath("attachments");
        // A plain file with the name of the account's attachment folder keeps that folder from
        // being created, so writing the attachment fails while the database still works.
        QFile blocker(im.archive.dir.filePath("attachments/" + QString::number(im.account.id)));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LogCapture log("korvane.import");
        const QStringList paths{file("blocked/att.eml"), file("blocked/plain.eml")};
        EmlImportResult r = im.run(paths);
        QCOMPARE(r.imported, 1);
        QCOMPARE(r.failed, 1);
        // The mail row itself must be gone too. If it stayed without its file, the next run would
        // take the message for a duplicate and never store the attachment.
        QCOMPARE(im.emails().size(), 1);
        QCOMPARE(im.emails().value(0).subject, QStringLiteral("Plain"));
        QCOMPARE(im.importFolder().messageCount, 1);
        QVERIFY(log.contains(QtWarningMsg, "Failed to import EML file " + QDir::toNativeSeparators(file("blocked/att.eml"))));

        QVERIFY(blocker.remove());
        // With the obstacle removed, the failed mail is imported as new and the plain one is
        // recognised as already there.
        r = im.run(paths);
        QCOMPARE(r.imported, 1);
        QCOMPARE(r.skipped, 1);
        QCOMPARE(r.failed, 0);
        QCOMPARE(im.importFolder().messageCount, 2);
        Email att;
        for (const Email &m : im.emails())
            att = m.subject == u"att" ? m : att;
        const auto attachments = awaitTask(im.db->getAttachmentsForEmail(att.id));
        QCOMPARE(attachments.size(), 1);
        // The Base64 text in the message decodes to these nine bytes, so the file holds the
        // content and not its encoding.
        QCOMPARE(readAll(attachments[0].filePath), QByteArray("%PDF-1.4\n"));
    }

    // The registry lets the import service go when the storage path changes;
    // an import under way keeps what it uses and stops with a clear error.
    void storagePathChangesDuringAnImport()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("one");
        QDir(dir.path()).mkpath("two");
        QStringList paths;
        // Forty messages leave plenty to do after the path changes at the fifth, so the import
        // cannot end before the change takes effect.
        for (int i = 0; i < 40; ++i) {
            paths << file(QStringLiteral("switch/%1.eml").arg(i));
            writeFile(paths.last(), mail("s" + QByteArray::number(i), "<s" + QByteArray::number(i) + "@example.org>"));
        }
        ServiceRegistry registry(loadPreferences(dir.filePath("prefs.ini")), std::make_shared<PlatformServices>());
        awaitTask(registry.storagePathSetting()->setPath(dir.filePath("one")));
        std::weak_ptr<EmlImportService> weak;
        // Declared outside the block below, so the task outlives the local handles to the service
        // and the database.
        std::optional<QCoro::Task<EmlImportResult>> run;
        int reported = 0;
        {
            const auto db = registry.appDatabase();
            const Account account = awaitTask(db->getAccount(addAccount(*db)));
            const auto service = registry.emlImportService();
            weak = service;
            run.emplace(service->importFiles(account, nullptr, paths, [&](const EmlImportProgress &p) {
                // The change is started once, even if five processed is reported again. It is not
                // awaited, because this callback runs inside the import that has to notice it.
                if (p.processed == 5 && ++reported == 1)
                    startTask(registry.storagePathSetting()->setPath(dir.filePath("two")), &registry,
                              [](const Error &e) { QFAIL(qPrintable(e.message())); });
            }));
            // Only the import holds the service and the database from here on.
        }
        std::optional<QString> failure;
        try {
            // The error raised inside the task surfaces here, where it is awaited, and not where
            // the import was started.
            awaitTask(std::move(*run), 60000);
        } catch (const Error &e) {
            failure = e.message();
        }
        QVERIFY(failure.has_value());
        QVERIFY2(failure->contains("storage location changed"), qPrintable(*failure));
        // Lets pending events run, so that what the finished task still held is released before
        // the check below.
        settle();
        // Neither the registry nor the finished import may keep the old service alive.
        QVERIFY(weak.expired());
        // The registry now serves the database at the new place. The account was created in the
        // old one, so an empty list shows that nothing was carried or written over.
        QCOMPARE(awaitTask(registry.appDatabase()->getAllAccounts()).size(), 0);
    }

    void messyFiles()
    {
        Importer im;
        writeFile(file("messy/nodate.eml"), "Subject: no date\r\nFrom: a@example.org\r\n\r\nx");
        // A PDF with no file name and an inline image with a Content-ID. The PDF, second part of
        // the multipart, is stored as attachment_2; the image keeps its name, is marked inline and
        // keeps the angle brackets of its ID.
        writeFile(file("messy/attachment.eml"),
                  "Subject: att\r\nFrom: a@example.org\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n"
                  "--b\r\nContent-Type: text/plain\r\n\r\ntext\r\n"
                  "--b\r\nContent-Type: application/pdf\r\nContent-Disposition: attachment\r\nContent-Transfer-Encoding: base64\r\n\r\nJVBERi0xLjQK\r\n"
                  "--b\r\nContent-Type: image/png\r\nContent-Disposition: inline; filename=logo.png\r\nContent-ID: <logo@x>\r\n\r\npng\r\n"
                  "--b--\r\n");
        // The closing angle bracket is missing, and the address has to be found nevertheless.
        writeFile(file("messy/broken-from.eml"), "From: Broken Name <broken@example.org\r\nSubject: bf\r\n\r\nx");
        // Passes the folder instead of the files. The mails are looked up by subject afterwards,
        // since the order of the listing does not matter here.
        const EmlImportResult r = im.run({file("messy")});
        QCOMPARE(r.imported, 3);
        QHash<QString, Email> bySubject;
        for (const Email &e : im.emails())
            bySubject.insert(e.subject, e);
        // A mail without any date gets the start of the epoch, a valid value, instead of the time
        // of import.
        QCOMPARE(bySubject.value("no date").date, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
        QVERIFY(bySubject.value("att").hasAttachments);
        const auto attachments = awaitTask(im.db->getAttachmentsForEmail(bySubject.value("att").id));
        QCOMPARE(attachments.size(), 2);
        QCOMPARE(attachments[0].filename, QStringLiteral("attachment_2"));
        QCOMPARE(attachments[0].mimeType, QStringLiteral("application/pdf"));
        QVERIFY(!attachments[0].isInline);
        QCOMPARE(attachments[1].filename, QStringLiteral("logo.png"));
        QVERIFY(attachments[1].isInline);
        QCOMPARE(attachments[1].contentId.value_or(""), QStringLiteral("<logo@x>"));
        QCOMPARE(readAll(attachments[0].filePath), QByteArray("%PDF-1.4\n"));
        QCOMPARE(bySubject.value("bf").sender, QStringLiteral("broken@example.org"));
    }

    void expandPaths()
    {
        // In a folder the ending decides, in any case, and subfolders are included; c.txt is left
        // out. A file named directly is taken whatever its ending, as notes.txt shows.
        writeFile(file("tree/a.EML"), mail("a"));
        writeFile(file("tree/b.eml"), mail("b"));
        writeFile(file("tree/c.txt"), mail("c"));
        writeFile(file("tree/sub/d.eml"), mail("d"));
        writeFile(file("notes.txt"), mail("notes"));
        // The link points at b.eml in the same folder. Were it listed, that mail would appear
        // twice.
        QFile::link(file("tree/b.eml"), file("tree/link.eml"));
        QStringList names;
        // Paths are trimmed before use, and a blank path or one that does not exist is passed over
        // without an error.
        for (const ImportSource &s : eml_detail::expandPaths({file("tree"), "  ", file("nothing-here"), " " + file("notes.txt") + " "}))
            names << s.displayName();
        names.sort();
        QCOMPARE(names, (QStringList{"a.EML", "b.eml", "d.eml", "notes.txt"}));
    }

    void pauseResumeCancel_data()
    {
        QTest::addColumn<bool>("oneMbox");
        // The name in the last report while the import is paused. The files are numbered from 0,
        // so the third is 2.eml; mbox messages are counted from 1, so it is #3.
        QTest::addColumn<QString>("third");
        QTest::addRow("files") << false << "2.eml";
        QTest::addRow("messages of one mbox") << true << "five.mbox #3";
    }

    void pauseResumeCancel()
    {
        QFETCH(bool, oneMbox);
        QFETCH(QString, third);
        Importer im;
        QStringList paths;
        QByteArrayList messages;
        for (int i = 0; i < 5; ++i)
            messages << mail("p" + QByteArray::number(i));
        if (oneMbox) {
            paths << file("pause/five.mbox");
            writeFile(paths.last(), mboxOf(messages));
        } else {
            for (int i = 0; i < 5; ++i) {
                paths << file(QStringLiteral("pause/%1.eml").arg(i));
                writeFile(paths.last(), messages[i]);
            }
        }
        const auto controller = std::make_shared<ImportController>();
        bool finished = false;
        EmlImportResult result;
        QString error;
        // The lambda is kept in a variable because its coroutine reaches the captures through it
        // after the call has returned; a temporary would be gone by then.
        auto run = [&]() -> QCoro::Task<void> {
            try {
                result = co_await im.service->importFiles(im.account, controller, paths, [&](const EmlImportProgress &p) {
                    im.progress << p;
                    // Fires at the report before the third message. The closing report has no
                    // name, which the second condition rules out.
                    if (p.processed == 2 && !p.currentFile.isEmpty())
                        controller->pause();
                });
            } catch (const ImportCancelledException &) {
                error = "cancelled";
            }
            // Set after success and after a cancel alike, so the waits below end in either case.
            finished = true;
        };
        auto task = run();
        // Paused before the fourth file: the third finishes first.
        QVERIFY(waitUntil([&] { return im.emails().size() == 3; }));
        // Gives an import that ignored the pause time to store a fourth mail, which the next line
        // would then catch.
        settle(100);
        QCOMPARE(im.emails().size(), 3);
        QVERIFY(!finished);
        QCOMPARE(im.progress.last(), (EmlImportProgress{5, 2, third}));
        controller->resume();
        // Pauses again at the next report? No: only once at processed == 2.
        QVERIFY(waitUntil([&] { return finished; }));
        QCOMPARE(result.imported, 5);

        // Cancel while paused: nothing more is processed, what is there stays.
        Importer second;
        const auto stopper = std::make_shared<ImportController>();
        finished = false;
        error.clear();
        auto cancelled = [&]() -> QCoro::Task<void> {
            try {
                co_await second.service->importFiles(second.account, stopper, paths, [&](const EmlImportProgress &p) {
                    // Pauses at the report for the second message, which is still finished, so two
                    // mails are stored when the cancel comes.
                    if (p.processed == 1 && !p.currentFile.isEmpty())
                        stopper->pause();
                });
            } catch (const ImportCancelledException &) {
                error = "cancelled";
            }
            finished = true;
        };
        auto task2 = cancelled();
        QVERIFY(waitUntil([&] { return second.emails().size() == 2; }));
        // Cancelling has to wake a paused import as well; otherwise it would wait for a resume
        // that never comes.
        stopper->cancel();
        QVERIFY(waitUntil([&] { return finished; }));
        QCOMPARE(error, QStringLiteral("cancelled"));
        QCOMPARE(second.emails().size(), 2);
        // The folder's count is not updated after a cancel.
        QCOMPARE(second.importFolder().messageCount, 0);
    }

    void badInput()
    {
        // Sets the largest accepted message to 64 KB, so the 100 KB body below is refused.
        Importer im(EmlImportOptions{64 * 1024});
        writeFile(file("bad/empty.eml"), {});
        // The length is needed because the data begins with a NUL, at which QByteArray would
        // otherwise stop and give an empty file.
        writeFile(file("bad/garbage.eml"), QByteArray("\x00\x01\x02\xff\xfe\x80 binary\x00", 13));
        writeFile(file("bad/too-big.eml"), mail("big", {}, QByteArray(100 * 1024, 'x')));
        writeFile(file("bad/headers-only.eml"), "Subject: just headers\r\nFrom: a@example.org");
        writeFile(file("bad/vanishing.eml"), mail("vanishing"));
        writeFile(file("bad/good.eml"), mail("good", "<good@example.org>"));
        // Gone after the folder was listed and before it is read.
        im.hook = [&](const EmlImportProgress &p) {
            // The name is checked because the opening report also has 0 processed. The report for
            // the first file comes before that file is read, so removing it here hits the gap.
            if (p.processed == 0 && !p.currentFile.isEmpty())
                QFile::remove(file("bad/vanishing.eml"));
        };
        LogCapture log("korvane.import");
        const EmlImportResult r = im.run({file("bad/vanishing.eml"), file("bad/empty.eml"), file("bad/garbage.eml"),
                                          file("bad/too-big.eml"), file("bad/headers-only.eml"), file("bad/good.eml")});
        // One warning for each failed file. The good mail stands last in the list, so it also
        // shows that failures do not end the run.
        QCOMPARE(log.lines(QtWarningMsg).size(), 4);
        QVERIFY(log.contains(QtWarningMsg, "Failed to import EML file " + file("bad/empty.eml") + ": The file is empty"));
        QVERIFY(log.contains(QtWarningMsg, "Failed to import EML file " + file("bad/vanishing.eml")));
        QCOMPARE(r.failed, 4);
        QCOMPARE(r.imported, 2);
        QCOMPARE(im.emails().size(), 2);
    }

    void mboxSeparatorDate_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QDateTime>("date"); // invalid: a separator without a usable date
        QTest::addColumn<bool>("separator");
        // The same instant for most rows: where a line has a zone, its clock time is shifted to
        // match.
        const QDateTime march5(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);
        QTest::addRow("asctime") << QByteArray("From a@b Tue Mar  5 10:00:00 2024\n") << march5 << true;
        QTest::addRow("CRLF") << QByteArray("From a@b Tue Mar  5 10:00:00 2024\r\n") << march5 << true;
        QTest::addRow("Thunderbird") << QByteArray("From - Tue Mar 05 10:00:00 2024") << march5 << true;
        // 12:00 at +0200 is 10:00 UTC; in the next row 05:00 at -0500 is the same moment.
        QTest::addRow("Takeout, zone before the year")
            << QByteArray("From 1511114045426528318@xxx Tue Mar 05 12:00:00 +0200 2024") << march5 << true;
        QTest::addRow("zone after the year") << QByteArray("From a@b Tue Mar  5 05:00:00 2024 -0500") << march5 << true;
        // The sender is missing, leaving two spaces, and the time has no seconds. Both are
        // accepted.
        QTest::addRow("no sender") << QByteArray("From  Tue Mar  5 10:00 2024") << march5 << true;
        // Mailman's public archives hide the address behind " at ".
        QTest::addRow("mailing-list archive")
            << QByteArray("From test at example.com  Tue Mar  5 10:00:00 2024\n") << march5 << true;
        QTest::addRow("bracketed notes after the sender")
            << QByteArray("From x@[1086695621] [ufa]  Tue Mar  5 10:00:00 2024\n") << march5 << true;
        QTest::addRow("Thunderbird add-on, year before the time")
            << QByteArray("From - Tue Mar 05 2024 10:00:00") << march5 << true;
        // The year may stand before or after the time but not in both places.
        QTest::addRow("a year on both sides") << QByteArray("From a@b Tue Mar  5 2024 10:00:00 2024") << QDateTime()
                                              << false;
        // Text after the date makes the line a sentence, even though a full date is in it.
        QTest::addRow("a sentence with a date") << QByteArray("From here on Tue Mar  5 10:00:00 2024 we meet")
                                                << QDateTime() << false;
        // The line has the form of a separator, so it still divides messages, but 31 February
        // gives no date. Such a line yields a value holding an invalid QDateTime.
        QTest::addRow("impossible day") << QByteArray("From a@b Tue Feb 31 10:00:00 2024") << QDateTime() << true;
        QTest::addRow("body line") << QByteArray("From me to you") << QDateTime() << false;
        QTest::addRow("header") << QByteArray("From: a@b Tue Mar  5 10:00:00 2024") << QDateTime() << false;
        QTest::addRow("no year") << QByteArray("From a@b Tue Mar  5 10:00:00") << QDateTime() << false;
    }

    void mboxSeparatorDate()
    {
        QFETCH(QByteArray, line);
        QFETCH(QDateTime, date);
        QFETCH(bool, separator);
        const std::optional<QDateTime> found = mbox::separatorDate(line);
        // Three outcomes have to be told apart: no value means an ordinary line, an invalid date
        // means a separator without a usable time, and a valid one can serve as the mail's date.
        QCOMPARE(found.has_value(), separator);
        if (found)
            QCOMPARE(*found, date);
    }

    void mboxReader_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArrayList>("messages");
        QTest::addColumn<bool>("damaged");
        const QByteArray a = "Subject: a\n\nfirst\n";
        const QByteArray b = "Subject: b\n\nsecond\n";
        // Neither the separator nor the blank line before the next one belongs to a message, so a
        // comes back exactly as it went in.
        QTest::addRow("LF") << "From x@y Tue Mar  5 10:00:00 2024\n" + a + "\nFrom x@y Tue Mar  5 11:00:00 2024\n" + b + "\n"
                            << QByteArrayList{a, b} << false;
        QByteArray crlfA = QByteArray(a).replace("\n", "\r\n"), crlfB = QByteArray(b).replace("\n", "\r\n");
        QTest::addRow("CRLF") << mboxOf({crlfA, crlfB}) << QByteArrayList{crlfA, crlfB} << false;
        // At the end of the file the last message is taken as it stands, with no line end added.
        QTest::addRow("no blank line at the end, no line end")
            << "From x@y Tue Mar  5 10:00:00 2024\n" + a + "\nFrom x@y Tue Mar  5 11:00:00 2024\nSubject: b\n\nsecond"
            << QByteArrayList{a, "Subject: b\n\nsecond"} << false;
        const QByteArray fromInBody = "Subject: c\n\nFrom here\nmore\n\nFrom there\n";
        // Neither quoting can be undone without guessing: a ">From" the
        // writer added and one the sender wrote look alike.
        QTest::addRow("mboxo quotes stay") << mboxOf({fromInBody, a}, "\n", false)
                                           << QByteArrayList{quoted(fromInBody, false), a} << false;
        const QByteArray quotesInBody = "Subject: d\r\n\r\nFrom here\r\n>From once\r\n\r\n>>From twice\r\n";
        QTest::addRow("mboxrd quotes stay") << mboxOf({quotesInBody, crlfA}, "\r\n")
                                            << QByteArrayList{quoted(quotesInBody, true), crlfA} << false;
        // In mboxo these lines were written without an added quote, so removing one on reading
        // would change what the sender wrote.
        QTest::addRow("a quote the sender wrote, in mboxo")
            << mboxOf({"Subject: g\n\n>From the BBC\n>>From the BBC\n"}, "\n", false)
            << QByteArrayList{"Subject: g\n\n>From the BBC\n>>From the BBC\n"} << false;
        // mboxo files that left such lines unquoted.
        const QByteArray notAfterBlank = "Subject: e\n\nline\nFrom Tue Mar  5 10:00:00 2024 on I am away\n";
        // The line that resembles a separator follows text directly. In the next row such a line
        // follows a blank one but has no date. Both have to stay body text.
        QTest::addRow("unquoted separator-like body line not after a blank line")
            << "From x@y Tue Mar  5 10:00:00 2024\n" + notAfterBlank + "\n" << QByteArrayList{notAfterBlank} << false;
        const QByteArray noDate = "Subject: f\n\nhi\n\nFrom me to you\n";
        QTest::addRow("unquoted body line after a blank line, without a date")
            << "From x@y Tue Mar  5 10:00:00 2024\n" + noDate + "\n" << QByteArrayList{noDate} << false;
        // A spam tool's separator; read as body text, the next message merged into this one.
        QTest::addRow("sender with bracketed notes")
            << "From x@[1086695621] [ufa]  Sun Aug  5 10:00:00 2007\n" + a
                   + "\nFrom x@[1086695622] [ufa]  Sun Aug  5 11:00:00 2007\n" + b + "\n"
            << QByteArrayList{a, b} << false;
        // An empty file or one of blank lines has no messages and counts as intact, unlike text
        // without any separator.
        QTest::addRow("empty file") << QByteArray() << QByteArrayList{} << false;
        QTest::addRow("only blank lines") << QByteArray("\r\n\n") << QByteArrayList{} << false;
        QTest::addRow("blank lines before the first") << "\n\n" + mboxOf({a}, "\n") << QByteArrayList{a} << false;
        // Stray text at the front is reported as damage, but the messages after it are still
        // delivered.
        QTest::addRow("text before the first") << "junk\n\n" + mboxOf({a}, "\n") << QByteArrayList{a} << true;
        QTest::addRow("no mbox at all") << QByteArray("Subject: x\n\nbody\n") << QByteArrayList{} << true;
    }

    void mboxReader()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArrayList, messages);
        QFETCH(bool, damaged);
        const QString path = m_files.filePath(QStringLiteral("reader/%1.mbox").arg(QTest::currentDataTag()));
        writeFile(path, file);
        QByteArrayList found;
        // scanFile reports where a message lies, as offset and length. The test cuts those bytes
        // from its own copy of the file and hands them to messageBytes.
        const QString error = mbox::scanFile(path, [&](const mbox::MessageSpan &span) {
            found << mbox::messageBytes(file.mid(span.offset, span.length), nullptr);
        });
        QCOMPARE(found, messages);
        // The error is told by a null string, not by an empty one, so a caller has to test with
        // isNull.
        QCOMPARE(!error.isNull(), damaged);
    }

    // Each message of an mbox is imported like one .eml file: numbered, mapped,
    // counted, reported and skipped as a duplicate on its own.
    void mboxMessagesOneByOne()
    {
        Importer im(EmlImportOptions{64 * 1024});
        const QByteArray withAttachment =
            "Subject: att\r\nFrom: a@example.org\r\nMessage-ID: <matt@example.org>\r\n"
            "Content-Type: multipart/mixed; boundary=b\r\n\r\n"
            "--b\r\nContent-Type: text/plain\r\n\r\ntext\r\n"
            "--b\r\nContent-Type: application/pdf\r\nContent-Disposition: attachment; filename=a.pdf\r\n"
            "Content-Transfer-Encoding: base64\r\n\r\nJVBERi0xLjQK\r\n--b--\r\n";
        const QString box = file("one-by-one/box.mbox");
        // Four messages, of which the third exceeds the 64 KB limit. It must fail alone, and the
        // attachment mail after it must still come in.
        writeFile(box, mboxOf({mail("first", "<m1@example.org>", "Hello\r\nFrom me to you\r\n\r\nFrom here\r\n"),
                               mail("no id"), mail("too big", {}, QByteArray(100 * 1024, 'x')), withAttachment}));
        LogCapture log("korvane.import");
        EmlImportResult r = im.run({box});
        QCOMPARE(r.imported, 3);
        QCOMPARE(r.failed, 1);
        // Looking for the messages comes first, named by the file.
        QCOMPARE(im.progress[0], (EmlImportProgress{0, 0, "box.mbox"}));
        // Once the listing is done the total is known and the usual opening report follows. Index
        // 2 is the first message, so index 3 is the second with one processed.
        QCOMPARE(im.progress[1], (EmlImportProgress{4, 0, ""}));
        QCOMPARE(im.progress[3], (EmlImportProgress{4, 1, "box.mbox #2"}));
        QCOMPARE(im.progress.last(), (EmlImportProgress{4, 4, ""}));
        QCOMPARE(log.lines(QtWarningMsg).size(), 1);
        // A failure is named by the mbox file and the message's position in it, counted from 1.
        QVERIFY(log.contains(QtWarningMsg, "Failed to import EML file " + QDir::toNativeSeparators(box) + " #3"));
        QHash<QString, Email> bySubject;
        for (const Email &e : im.emails())
            bySubject.insert(e.subject, e);
        // The quotes that mboxOf added stay in the stored text, since the reader does not remove
        // them.
        QCOMPARE(QString(bySubject.value("first").bodyText).replace("\r\n", "\n"),
                 QStringLiteral("Hello\n>From me to you\n\n>From here"));
        // The Date header wins over the separator line, which says 5 March 2024.
        QCOMPARE(bySubject.value("no id").date, QDateTime(QDate(2022, 3, 1), QTime(9, 0), Qt::UTC));
        const auto attachments = awaitTask(im.db->getAttachmentsForEmail(bySubject.value("att").id));
        QCOMPARE(attachments.size(), 1);
        QCOMPARE(readAll(attachments[0].filePath), QByteArray("%PDF-1.4\n"));

        r = im.run({box});
        QCOMPARE(r.imported, 0);
        // Also the message without an ID is recognised, and the one that is too large fails again
        // instead of being skipped.
        QCOMPARE(r.skipped, 3);
        QCOMPARE(r.failed, 1);
        QCOMPARE(im.importFolder().messageCount, 3);
        // The same message as an .eml file has the same number.
        writeFile(file("one-by-one/no-id.eml"), mail("no id"));
        QCOMPARE(im.run({file("one-by-one/no-id.eml")}).skipped, 1);
    }

    // The rows follow the order of the sources for a date: the Date header, then Received, then
    // the separator line, and at last the start of the epoch.
    void mboxDateFallback_data()
    {
        QTest::addColumn<QByteArray>("fromLine");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QDateTime>("date");
        const QByteArray subject = "Subject: d\r\nFrom: a@example.org\r\n";
        QTest::addRow("Date header first")
            << kFromLine << subject + "Date: Tue, 1 Mar 2022 10:00:00 +0100\r\nReceived: by x; Wed, 2 Mar 2022 12:00:00 +0000\r\n"
            << QDateTime(QDate(2022, 3, 1), QTime(9, 0), Qt::UTC);
        QTest::addRow("then Received") << kFromLine << subject + "Received: by x; Wed, 2 Mar 2022 12:00:00 +0000\r\n"
                                       << QDateTime(QDate(2022, 3, 2), QTime(12, 0), Qt::UTC);
        // A Date header that cannot be read counts as missing, so the search goes on to the next
        // source.
        QTest::addRow("then the From line") << kFromLine << subject + "Date: someday\r\n"
                                            << QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);
        // 12:30 at +0200 is 10:30 UTC: a zone in the separator line is applied.
        QTest::addRow("From line with a zone") << QByteArray("From x Tue Mar  5 12:30:00 +0200 2024") << subject
                                               << QDateTime(QDate(2024, 3, 5), QTime(10, 30), Qt::UTC);
        // The line divides the messages but gives no valid date, so the last resort applies as it
        // does for an .eml file without a date.
        QTest::addRow("From line with an impossible date") << QByteArray("From x Tue Feb 30 12:30:00 2024") << subject
                                                           << QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    }

    void mboxDateFallback()
    {
        QFETCH(QByteArray, fromLine);
        QFETCH(QByteArray, headers);
        QFETCH(QDateTime, date);
        Importer im;
        const QString path = file(QStringLiteral("dates/%1.mbox").arg(QTest::currentDataTag()));
        writeFile(path, mboxOf({headers + "\r\nbody\r\n"}, "\r\n", true, fromLine));
        QCOMPARE(im.run({path}).imported, 1);
        QCOMPARE(im.emails().value(0).date, date);
    }

    void mboxFilesInFolders()
    {
        writeFile(file("mixed/a.eml"), mail("a", "<a@example.org>"));
        writeFile(file("mixed/sub/b.mbox"), mboxOf({mail("b1", "<b1@example.org>"), mail("b2", "<b2@example.org>")}, "\n"));
        writeFile(file("mixed/c.MBOX"), mboxOf({mail("c1", "<c1@example.org>")}));
        // Inside a folder the ending rules this file out, although its content is a proper mbox.
        writeFile(file("mixed/d.txt"), mboxOf({mail("d1", "<d1@example.org>")}));
        writeFile(file("mixed/empty.mbox"), {});
        // Thunderbird's mailboxes have no ending; other files without one are left alone.
        writeFile(file("mixed/Local Folders/Inbox"), mboxOf({mail("i1", "<i1@example.org>"), mail("i2", "<i2@example.org>")}));
        writeFile(file("mixed/Local Folders/Inbox.msf"), "// <!-- <mdb:mork:z v=\"1.4\"/> -->\n");
        // Begins with "From " but has no date, so a file without an ending is not taken for a
        // mailbox on that word alone.
        writeFile(file("mixed/README"), "From the authors: read me\n");
        QStringList names;
        for (const ImportSource &s : eml_detail::expandPaths({file("mixed")}))
            names << s.displayName();
        names.sort();
        QCOMPARE(names, (QStringList{"Inbox #1", "Inbox #2", "a.eml", "b.mbox #1", "b.mbox #2", "c.MBOX #1"}));
        Importer im;
        const EmlImportResult r = im.run({file("mixed")});
        QCOMPARE(r.imported, 6);
        QCOMPARE(r.failed, 0);

        // Chosen by itself, a file is an mbox file when it begins with a separator,
        // whatever its name; an .eml file stays one message even so.
        writeFile(file("chosen/Sent"), mboxOf({mail("s1", "<s1@example.org>"), mail("s2", "<s2@example.org>")}));
        writeFile(file("chosen/saved.eml"), kFromLine + "\r\n" + mail("saved", "<saved@example.org>"));
        writeFile(file("chosen/message"), mail("no ending", "<ending@example.org>"));
        names.clear();
        for (const ImportSource &s :
             eml_detail::expandPaths({file("chosen/Sent"), file("chosen/saved.eml"), file("chosen/message")}))
            names << s.displayName();
        // Not sorted: files named one by one come back in the order given. "message" has no
        // separator at its start and is therefore a single mail.
        QCOMPARE(names, (QStringList{"Sent #1", "Sent #2", "saved.eml", "message"}));

        const EmlImportResult empty = im.run({file("mixed/empty.mbox")});
        // An empty mailbox is no failure; it just has nothing to count.
        QCOMPARE(empty.imported + empty.skipped + empty.failed, 0);
        QCOMPARE(im.progress.first().total, 0);

        // A single message saved under an .mbox name is that message; text
        // that opens no header still fails as a whole.
        writeFile(file("misnamed.mbox"), mail("misnamed"));
        const EmlImportResult misnamed = im.run({file("misnamed.mbox")});
        QCOMPARE(misnamed.imported, 1);
        QCOMPARE(misnamed.failed, 0);
        // "From me" follows a blank line but has no date, and the first line is no header. The
        // file is neither an mbox nor a message.
        writeFile(file("notes.mbox"), "just some notes\n\nFrom me\n");
        LogCapture log("korvane.import");
        const EmlImportResult notes = im.run({file("notes.mbox")});
        QCOMPARE(notes.failed, 1);
        QCOMPARE(notes.imported, 0);
        QVERIFY(log.contains(QtWarningMsg, "Failed to import EML file " + QDir::toNativeSeparators(file("notes.mbox"))
                                               + ": Cannot read the mbox file"));
    }

    // Finding the messages of a huge mbox reads all of it: the listing names
    // the file first and stops as soon as the import is cancelled.
    void listingReportsAndStops()
    {
        QByteArrayList messages;
        for (int i = 0; i < 5; ++i)
            messages << mail("l" + QByteArray::number(i));
        writeFile(file("listing/a.eml"), mail("a"));
        writeFile(file("listing/big.mbox"), mboxOf(messages));
        QStringList scanned;
        ListingHooks hooks;
        // Records the files whose content is searched for messages. a.eml needs no such search, so
        // its name does not turn up.
        hooks.scanning = [&](const QString &path) { scanned << QFileInfo(path).fileName(); };
        // Turns true as soon as the first file is named, so the cancel falls into the search of
        // that file.
        hooks.cancelled = [&] { return !scanned.isEmpty(); };
        QVERIFY_THROWS_EXCEPTION(ImportCancelledException, eml_detail::expandPaths({file("listing")}, hooks));
        QCOMPARE(scanned, QStringList{"big.mbox"});

        Importer im;
        const auto controller = std::make_shared<ImportController>();
        im.hook = [&](const EmlImportProgress &p) {
            // A report with a total of 0 and a name comes from the listing; once the messages are
            // counted the total is 5.
            if (p.total == 0 && !p.currentFile.isEmpty())
                controller->cancel();
        };
        // The report is queued while the listing runs on; cancelled from it,
        // the run still stops before it stores anything.
        QVERIFY_THROWS_EXCEPTION(ImportCancelledException, im.run({file("listing/big.mbox")}, controller));
        QCOMPARE(im.progress.first(), (EmlImportProgress{0, 0, "big.mbox"}));
        QCOMPARE(im.emails().size(), 0);

        // A controller cancelled before the start: the run must stop before it makes any report.
        const auto early = std::make_shared<ImportController>();
        early->cancel();
        im.hook = nullptr;
        QVERIFY_THROWS_EXCEPTION(ImportCancelledException, im.run({file("listing")}, early));
        QVERIFY(im.progress.isEmpty());
    }

    // Python's mailbox module wrote the real messages of the body fidelity
    // check into one mbox (tests/data/mbox/README.md): every one arrives, with
    // the bodies an import of the .eml files gives.
    void mboxFromPython()
    {
        const QString dir = QString::fromUtf8(KORVANE_TEST_DATA_DIR);
        Importer fromMbox;
        const EmlImportResult r = fromMbox.run({dir + "/mbox/body-fidelity.mbox"});
        const int files = int(QDir(dir + "/body-fidelity").entryList({"*.eml"}, QDir::Files).size());
        // Fixes the size of the test data. Without this, a missing directory would give 0 files
        // and 0 mails, and the comparisons would pass.
        QCOMPARE(files, 14);
        QCOMPARE(r.imported, files);
        QCOMPARE(r.failed, 0);
        Importer fromFiles;
        QCOMPARE(fromFiles.run({dir + "/body-fidelity"}).imported, files);
        // Joins the visible fields of each mail into one line and sorts the lines, so the two
        // imports can be compared whatever order their rows have.
        const auto rows = [](Importer &im) {
            QStringList out;
            for (const Email &e : im.emails())
                out << QStringList{e.subject, e.sender, e.recipients, e.bodyText, e.bodyHtml}.join(u'|');
            out.sort();
            return out;
        };
        QCOMPARE(rows(fromMbox), rows(fromFiles));
    }

    // An mbox that Python's mailbox writes (it quotes "From " lines and
    // nothing else) gives the bodies Python's mailbox reads back from it.
    void mboxQuotesReadAsPythonReadsThem()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        const QString box = file("python/quotes.mbox");
        // The Python script creates the mbox but not its folder.
        QDir().mkpath(QFileInfo(box).path());
        QProcess p;
        // The path is the script's first argument. The script writes two mails, opens the box
        // again and prints a JSON object of subject and body as Python reads them.
        p.start(python, {QStringLiteral("-c"), QStringLiteral(R"PY(
import json, mailbox, sys
box = mailbox.mbox(sys.argv[1], create=True)
bodies = ["From here on we meet.\n>From the BBC, quoted by its sender.\n>>From the BBC, quoted twice.\n",
          "Hi,\n\nFrom the start\n"]
for i, body in enumerate(bodies):
    box.add("From: a@example.org\nSubject: q%d\nMessage-ID: <q%d@example.org>\n\n%s" % (i, i, body))
box.flush()
box.close()
print(json.dumps({m['Subject']: m.get_payload() for m in mailbox.mbox(sys.argv[1])}))
)PY"), box});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QJsonObject read = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        // Without both entries a missing subject would read as an empty string and blur the
        // comparison below.
        QCOMPARE(read.size(), 2);
        Importer im;
        QCOMPARE(im.run({box}).imported, 2);
        // The expected text is trimmed because the import stores bodies without whitespace at
        // their ends.
        for (const Email &e : im.emails())
            QCOMPARE(e.bodyText, read.value(e.subject).toString().trimmed());
    }

    // Mbox entries of a ZIP archive are read message by message, front to
    // back, without unpacking the entry.
    void mboxInsideZip()
    {
        Importer im(EmlImportOptions{64 * 1024});
        writeZip(file("boxes.zip"),
                 {{"a.eml", mail("za", "<za@example.org>")},
                  {"box.mbox", mboxOf({mail("zb1", "<zb1@example.org>"), mail("zb2 big", {}, QByteArray(100 * 1024, 'x')),
                                       mail("zb3", "<zb3@example.org>")})},
                  {"deep/other.MBOX", mboxOf({mail("zc1")}, "\n", true, "From x Tue Mar  5 10:00:00 2024")},
                  {"b.eml", mail("zd", "<zd@example.org>")}});
        QStringList names;
        for (const ImportSource &s : eml_detail::expandPaths({file("boxes.zip")}))
            names << s.displayName();
        // Not sorted: entries keep the order of the archive, with the messages of an mbox in place
        // of its entry. The shown name leaves out the folder "deep".
        QCOMPARE(names, (QStringList{"a.eml", "box.mbox #1", "box.mbox #2", "box.mbox #3", "other.MBOX #1", "b.eml"}));
        LogCapture log("korvane.import");
        EmlImportResult r = im.run({file("boxes.zip")});
        // Four entries hold six messages. The large one fails alone, and zb3 behind it in the same
        // entry is still reached.
        QCOMPARE(r.imported, 5);
        QCOMPARE(r.failed, 1);
        // A failure inside an archive is named by the archive's path, the entry and the message's
        // position. The limit of 64 KB applies to the single message, not to the mbox entry.
        QVERIFY(log.contains(QtWarningMsg, "Failed to import EML file " + QDir::toNativeSeparators(file("boxes.zip"))
                                               + "/box.mbox #2: The message is larger than 64 KB"));
        QStringList subjects;
        for (const Email &e : im.emails())
            subjects << e.subject;
        subjects.sort();
        QCOMPARE(subjects, (QStringList{"za", "zb1", "zb3", "zc1", "zd"}));
        r = im.run({file("boxes.zip")});
        QCOMPARE(r.skipped, 5);
        // The message above the limit fails in each run; it was never stored, so it cannot be
        // skipped.
        QCOMPARE(r.failed, 1);
    }

    void zipArchives()
    {
        Importer im(EmlImportOptions{256 * 1024});
        // bomb.eml holds 1 MB of one letter and packs down to very little, so the 256 KB limit has
        // to be applied to the unpacked size.
        writeZip(file("mails.zip"), {{"first.eml", mail("zip one", "<z1@example.org>")},
                                     {"readme.txt", "not mail"},
                                     {"deep/er/SECOND.EML", mail("zip two", "<z2@example.org>")},
                                     {"bomb.eml", mail("bomb", {}, QByteArray(1024 * 1024, 'x'))},
                                     {"third.eml", mail("zip three", "<z3@example.org>")}});
        writeFile(file("not-a.zip"), "this is no archive");
        const auto sources = eml_detail::expandPaths({file("mails.zip")});
        // Five entries, of which readme.txt is ignored. An entry above the limit is still listed
        // and fails later, when it is read.
        QCOMPARE(sources.size(), 4);
        // entryName keeps the full path needed to find the entry again, while displayName is its
        // last part.
        QCOMPARE(sources[1].entryName, QStringLiteral("deep/er/SECOND.EML"));
        QCOMPARE(sources[1].displayName(), QStringLiteral("SECOND.EML"));

        const EmlImportResult r = im.run({file("mails.zip"), file("not-a.zip")});
        QCOMPARE(r.imported, 3);
        QCOMPARE(r.failed, 2); // the entry above the limit and the file that is no archive
        // Four sources from the archive and one for the file that is no archive, which is kept as
        // a source so that its failure is counted.
        QCOMPARE(im.progress.first().total, 5);
        QStringList subjects;
        for (const Email &e : im.emails())
            subjects << e.subject;
        subjects.sort();
        QCOMPARE(subjects, (QStringList{"zip one", "zip three", "zip two"}));
        // Nothing was unpacked beside the archive.
        QCOMPARE(QDir(m_files.path()).entryList({"*.eml"}, QDir::Files).size(), 0);

        // A damaged entry fails alone; the others still come in.
        QByteArray zip = readAll(file("mails.zip"));
        const qsizetype at = zip.indexOf("zip two");
        QVERIFY(at < 0); // compressed, so the text is not there as such
        Importer again;
        writeZip(file("damaged.zip"), {{"a.eml", mail("dmg a", "<da@example.org>", QByteArray(4000, 'a') + "\r\n")},
                                       {"b.eml", mail("dmg b", "<db@example.org>", QByteArray(4000, 'b') + "\r\n")},
                                       {"c.eml", mail("dmg c", "<dc@example.org>")}});
        QByteArray damaged = readAll(file("damaged.zip"));
        // Finds the name in the entry's local header, because the central directory, which repeats
        // the names, stands at the end of the file.
        const qsizetype second = damaged.indexOf("b.eml");
        // Alters 20 bytes starting 40 after the name's first letter. XOR with a value other than 0
        // changes each of them, and the entries before and after remain untouched.
        for (qsizetype i = second + 40; i < second + 60; ++i)
            damaged[i] = char(damaged[i] ^ 0x5a);
        writeFile(file("damaged.zip"), damaged);
        const EmlImportResult d = again.run({file("damaged.zip")});
        // The damage costs b.eml alone: c.eml, which lies behind it in the archive, is still
        // imported.
        QCOMPARE(d.failed, 1);
        QCOMPARE(d.imported, 2);
    }
};

// Starts a QCoreApplication without a window system. The asynchronous tasks awaited in these tests
// need its event loop.
QTEST_GUILESS_MAIN(TestEmlImport)
#include "tst_eml_import.moc"
