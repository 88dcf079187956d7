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
        struct Row {
            QString subject, sender, senderName, recipients, cc, text, html;
            qint64 date;
        };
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
            v.messageId = std::optional<QString>(QStringLiteral("<rt%1@example.org>").arg(i));
            awaitTask(source.db->insertEmailReturningId(v));
        }
        auto sourceDb = std::shared_ptr<AppDatabase>(source.db.release());
        QTemporaryDir out;
        ExportService exporter(sourceDb);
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

        Folder importFolder;
        for (const Folder &f : awaitTask(targetDb->getFoldersForAccount(account.id)))
            importFolder = f.path == u"__local_eml_import__" ? f : importFolder;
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
        }
    }
};

QTEST_GUILESS_MAIN(TestExportImport)
#include "tst_export_import.moc"
