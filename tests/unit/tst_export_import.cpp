/*
 * Fills one archive with mails that are awkward to write down, exports its folder, imports the
 * result into a second, empty archive and compares what arrived with the table the first one was
 * filled from. The same body runs once per export format; the format decides the path that is
 * handed on and the bytes expected of attached messages. Each archive gives its database to a
 * shared pointer before a service uses it, while its temporary directory stays with the fixture.
 * Mails are matched between the two sides by subject, attachments by position.
 */
#include "common/test_support.h"
#include "export/export_service.h"
#include "import/eml_import_service.h"
#include "storage/attachment_storage.h"

#include <QtTest>

using namespace korvane;
using namespace korvane::test;

// A folder exported as .eml files or as one mbox file and imported again gives
// back what the archive held: the two services agree on the formats between them.
class TestExportImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this first and then runs folderRoundTrip() once for each row. The format
    // travels as an int and is cast back to ExportFormat where it is used, so the enum needs no
    // metatype here.
    void folderRoundTrip_data()
    {
        QTest::addColumn<int>("format");
        QTest::addRow("eml") << int(ExportFormat::eml);
        QTest::addRow("mbox") << int(ExportFormat::mbox);
    }

    void folderRoundTrip()
    {
        QFETCH(int, format);
        ArchiveFixture source;
        struct File {
            QString name, type;
            QByteArray bytes;
            std::optional<QString> contentId;
            bool isInline = false;
        };
        // One mail, both as it is stored in the source and as it is expected back. files and
        // messageId come last and have defaults, so that a plain row can stop after the date; a
        // new field placed before them would shift the values of the existing rows.
        struct Row {
            QString subject, sender, senderName, recipients, cc, text, html;
            qint64 date;
            QList<File> files = {};
            QString messageId = {}; // <rt{row}@example.org> when empty
        };
        // Bytes 0 to 255 come first, so that no byte value is missing. After them the pattern goes
        // on with, for example, 256 * 7919 >> 3 = 253408, whose low byte is 0xE0. Rows take their
        // contents from the front: left(57) holds just the values 0 to 56.
        QByteArray binary(70000, Qt::Uninitialized);
        for (qsizetype i = 0; i < binary.size(); ++i)
            binary[i] = char(i < 256 ? i : (i * 7919) >> 3);
        // A subject must be unique in this table, as the imported mails are looked up by it
        // further down. Identifiers are compared only for rows that give one themselves, so a row
        // about an unusual identifier has to spell it out.
        const QList<Row> rows{
            {"Grüße aus Köln", "juergen@example.de", "Jürgen Müller", "ann@example.org, \"Bob, B.\" <bob@example.org>",
             "", "Hallo Ann,\nbis bald.", "<p>Hallo <b>Ann</b></p>", 1700000000},
            {"Plain only", "plain@example.org", "", "x@example.org", "\"Çelik\" <c@example.org>", "Only text here.", "",
             1700003600},
            {"HTML only", "html@example.org", "Ünal", "y@example.org", "", "", "<div>Nur HTML</div>", 1700007200},
            {"日本語の件名", "jp@example.jp", "山田 太郎", "z@example.org", "", "本文です。", "", 1700010800},
            {"Empty body", "e@example.org", "E", "", "", "", "", 1700014400},
            // Header values that take several encoded words, and folding.
            {QStringList(40, QStringLiteral("Grüße 😀")).join(u' '), "long@example.org",
             QStringList(12, QStringLiteral("Jörg Müller")).join(u' '), "b@example.org", "", "y", "", 1700021600},
            {QStringList(60, QStringLiteral("plain")).join(u' '), "fold@example.org", "", "c@example.org", "", "z", "",
             1700025200},
            // Attachments after each kind of body.
            {"Both bodies, files", "att@example.org", "Att", "d@example.org", "", "See the files.", "<p>See the files.</p>",
             1700028800,
             {{"Übersicht März.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", binary, {}},
              {"photo.png", "image/png", binary.left(300), QStringLiteral("<img1@example.org>"), true},
              {"chart.png", "image/png", binary.left(200), QStringLiteral("<img2@example.org>")},
              {"notes.txt", "text/plain", "From here\nline 2\r\n", {}},
              {QStringLiteral("日本語 ") + QString(200, u'é') + QStringLiteral(".pdf"), "application/pdf", "%PDF-1.4", {}}}},
            {"Text body, file", "att@example.org", "", "d@example.org", "", "One file.", "", 1700032400,
             {{"a \"quoted\" name.bin", "application/octet-stream", binary.left(1000), {}},
              {"sent empty.dat", "application/octet-stream", QByteArray(), {}}}},
            {"HTML body, file", "att@example.org", "", "d@example.org", "", "", "<p>One file.</p>", 1700036000,
             {{"data.zip", "application/zip", binary.left(5000), {}}}},
            // The text file is no text body of the mail.
            {"HTML body, text file", "att@example.org", "", "d@example.org", "", "", "<p>Notes attached.</p>",
             1700037800, {{"notes.txt", "text/plain", "my notes\n", {}}}},
            {"No body, file", "att@example.org", "", "d@example.org", "", "", "", 1700039600,
             {{QStringLiteral("\U0001F600.gif"), "image/gif", binary.left(57), {}}}},
            // Attached messages are written as they are: 8-bit text, CRLF, a
            // bounce's report; a line that reads as an mbox separator.
            {"Forward and bounce", "fwd@example.org", "", "f@example.org", "", "Forwarded.", "", 1700040000,
             {{"Weitergeleitet.eml", "message/rfc822",
               "From: J\xc3\xbcrgen <j@example.de>\r\nSubject: =?utf-8?q?Gr=C3=BC=C3=9Fe?=\r\n"
               "Message-ID: <inner1@example.de>\r\nContent-Type: text/plain; charset=utf-8\r\n"
               "Content-Transfer-Encoding: 8bit\r\n\r\nGr\xc3\xbc\xc3\x9f" "e aus K\xc3\xb6ln.\r\n",
               {}},
              {"details.txt", "message/delivery-status",
               "Reporting-MTA: dns; mx.example.org\n\nFinal-Recipient: rfc822; gone@example.org\nAction: failed\n"
               "Status: 5.1.1\n",
               {}}}},
            {"Forwarded with a From line", "fwd@example.org", "", "f@example.org", "", "Fwd.", "", 1700040600,
             {{"inner.eml", "message/rfc822",
               "From: a@example.org\nSubject: inner\nMessage-ID: <inner2@example.org>\n\nFirst line\n\n"
               "From here on we meet at 10.\n",
               {}}}},
            // An address with a space in its local part, as some list servers write it.
            {"Undisclosed", "list@example.org", "", "Undisclosed Recipients@example.net", "", "x", "", 1700041000},
            // Identifiers as some senders write them: a space, a comment.
            {"Spaced id", "id@example.org", "", "e@example.org", "", "x", "", 1700041400, {},
             "<id with space@example.org>"},
            {"Commented id", "id@example.org", "", "e@example.org", "", "y", "", 1700043200, {},
             "<id7@example.org> (sent by a list)"},
        };
        for (int i = 0; i < rows.size(); ++i) {
            const Row &r = rows[i];
            EmailValues v = emailValues(source.account, source.folder, i + 1, r.subject,
                                        QDateTime::fromSecsSinceEpoch(r.date, Qt::UTC));
            v.sender = r.sender;
            v.senderName = r.senderName;
            v.recipients = r.recipients;
            v.cc = r.cc;
            v.bodyText = r.text;
            v.bodyHtml = r.html;
            v.messageId = std::optional<QString>(r.messageId.isEmpty() ? QStringLiteral("<rt%1@example.org>").arg(i)
                                                                       : r.messageId);
            // The mail goes in before its files because both the stored file and the attachment
            // row need its id.
            const qint64 id = awaitTask(source.db->insertEmailReturningId(v));
            for (const File &f : r.files) {
                AttachmentStorageService storage(source.dir.path());
                AttachmentValues a;
                a.emailId = id;
                a.filename = f.name;
                a.mimeType = f.type;
                a.size = f.bytes.size();
                a.filePath = awaitTask(storage.saveAttachment(source.account, id, f.name, f.bytes));
                a.isInline = f.isInline;
                a.contentId = f.contentId;
                awaitTask(source.db->insertAttachment(a));
            }
        }
        // Ownership moves from the fixture to the shared pointer the exporter needs. source.db is
        // empty from here on, so the mails have to be in place by now. source is declared earlier
        // and therefore destroyed later, which keeps the attachment files on disk while the
        // exporter reads them.
        auto sourceDb = std::shared_ptr<AppDatabase>(source.db.release());
        QTemporaryDir out;
        ExportService exporter(sourceDb);
        // The resulting path is a directory of .eml files for one format and a single .mbox file
        // for the other. importFiles() below gets it as it is.
        const ExportResult exported =
            awaitTask(exporter.exportFolder(source.folder, "Round trip", ExportFormat(format), {}, out.path()));
        QCOMPARE(exported.count, rows.size());

        ArchiveFixture target;
        auto targetDb = std::shared_ptr<AppDatabase>(target.db.release());
        const auto importer = std::make_shared<EmlImportService>(targetDb, std::make_shared<AttachmentStorageService>(target.dir.path()));
        const Account account = awaitTask(targetDb->getAccount(target.account));
        const EmlImportResult imported = awaitTask(importer->importFiles(account, nullptr, {exported.path}, {}));
        QCOMPARE(imported.imported, rows.size());
        QCOMPARE(imported.failed, 0);
        QCOMPARE(imported.skipped, 0);

        // Imported mails land in a folder known by this path. When no folder has it, importFolder
        // stays default-constructed, and the lookups by subject below report the loss.
        Folder importFolder;
        for (const Folder &f : awaitTask(targetDb->getFoldersForAccount(account.id)))
            importFolder = f.path == u"__local_eml_import__" ? f : importFolder;
        // A second mail with the same subject would replace the first one here, without a word.
        QHash<QString, Email> back;
        for (const Email &e : awaitTask(targetDb->getAllEmailsInFolder(importFolder.id)))
            back.insert(e.subject, e);
        for (const Row &r : rows) {
            QVERIFY2(back.contains(r.subject), qPrintable(r.subject));
            const Email e = back.value(r.subject);
            QCOMPARE(e.sender, r.sender);
            QCOMPARE(e.senderName, r.senderName);
            QCOMPARE(e.date, QDateTime::fromSecsSinceEpoch(r.date, Qt::UTC));
            QCOMPARE(e.bodyText, r.text);
            QCOMPARE(e.bodyHtml, r.html);
            QCOMPARE(e.recipients, r.recipients);
            QCOMPARE(e.cc, r.cc);
            QCOMPARE(e.hasAttachments, !r.files.isEmpty());
            if (!r.messageId.isEmpty())
                QCOMPARE(e.messageId.value_or(QString()), r.messageId);
            // Compared by index, so both services have to keep the order in which the files were
            // attached.
            const QList<Attachment> attachments = awaitTask(targetDb->getAttachmentsForEmail(e.id));
            QCOMPARE(attachments.size(), r.files.size());
            for (qsizetype i = 0; i < attachments.size(); ++i) {
                const Attachment &a = attachments[i];
                const File &f = r.files[i];
                QCOMPARE(a.filename, f.name);
                QCOMPARE(a.mimeType, f.type);
                QCOMPARE(a.contentId, f.contentId);
                QCOMPARE(a.isInline, f.isInline);
                // An attached message comes back with the file's line ends; mbox
                // quotes a line that reads as a separator, and nothing unquotes it.
                QByteArray expected = f.bytes;
                // CR LF is reduced to LF first, so that an empty line before "From here" can be
                // found as two line feeds. Weitergeleitet.eml has seven CR LF and comes back seven
                // bytes shorter in both formats. inner.eml has LF throughout and grows by one
                // byte, the >, in mbox only. notes.txt begins with "From here" but has no empty
                // line before it and stays as it is.
                if (f.type.startsWith(u"message/"))
                    expected.replace("\r\n", "\n");
                if (ExportFormat(format) == ExportFormat::mbox)
                    expected.replace("\n\nFrom here", "\n\n>From here");
                // The recorded size has to match the bytes stored on import, not those once
                // attached, so it is compared after the replacements.
                QCOMPARE(a.size, expected.size());
                QCOMPARE(readAll(a.filePath), expected);
                // The import has to write its own copies below the target's directory. A path into
                // the source archive would pass the checks above, as source is still alive.
                QVERIFY(a.filePath.startsWith(target.dir.path() + QStringLiteral("/attachments/")));
            }
        }
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestExportImport)
#include "tst_export_import.moc"
