// The archive's attachments read into its full-text index: real files of
// every kind with the real helper process, files that hang or crash their
// reader, mails imported with a forwarded mail inside, a run stopped half-way
// (as when the application closes) and taken up again, the pause, and
// attachments that arrive while the queue is idle.

#include "common/test_support.h"
#include "database/app_database.h"
#include "extract/attachment_indexer.h"
#include "import/eml_import_service.h"
#include "storage/attachment_storage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace korvane;
using namespace korvane::test;

namespace {

QString data(const QString &name)
{
    return QStringLiteral(KORVANE_TEST_DATA_DIR "/attachment-text/") + name;
}

std::shared_ptr<AttachmentTextExtractor> helper(std::chrono::milliseconds time = std::chrono::seconds(30))
{
    ExtractionLimits limits;
    limits.time = time;
    return std::make_shared<AttachmentTextExtractor>(QStringLiteral(KORVANE_EXTRACT_HELPER), limits);
}

struct Archive {
    ArchiveFixture fixture;
    std::shared_ptr<AppDatabase> db{fixture.db.release()};
    qint64 nextUid = 1;

    QString path() const { return fixture.path(); }

    qint64 addMail(const QString &subject)
    {
        return awaitTask(db->insertEmailReturningId(emailValues(fixture.account, fixture.folder, nextUid++, subject)));
    }

    // An attachment whose file is a copy of source (or the bytes given).
    qint64 attach(qint64 emailId, const QString &name, const QString &source, const QByteArray &bytes = {})
    {
        const QString file = fixture.dir.filePath(QStringLiteral("files/%1-%2").arg(emailId).arg(name));
        QDir().mkpath(QFileInfo(file).path());
        if (!source.isEmpty()) {
            QFile::copy(source, file);
        } else {
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
        }
        AttachmentValues a;
        a.emailId = emailId;
        a.filename = name;
        a.filePath = file;
        a.size = QFileInfo(file).size();
        return awaitTask(db->insertAttachment(a));
    }

    qint64 count(const char *sql) const { return scalar(path(), sql); }

    // The ids of the attachments whose name or text matches.
    QList<qint64> found(const QString &match) const
    {
        SQLite::Database raw(path().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement s(raw, "SELECT rowid FROM attachment_fts WHERE attachment_fts MATCH ? ORDER BY rowid");
        s.bind(1, match.toStdString());
        QList<qint64> ids;
        while (s.executeStep())
            ids << s.getColumn(0).getInt64();
        return ids;
    }

    std::pair<int, QString> stateOf(qint64 attachmentId) const
    {
        SQLite::Database raw(path().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement s(raw, "SELECT state, reason FROM attachment_texts WHERE attachment_id = ?");
        s.bind(1, static_cast<int64_t>(attachmentId));
        if (!s.executeStep())
            return {-1, {}};
        return {s.getColumn(0).getInt(), QString::fromStdString(s.getColumn(1).getString())};
    }

    bool allRead() const { return count("SELECT COUNT(*) FROM attachment_texts WHERE state = 0") == 0; }
};

} // namespace

class TestAttachmentIndexer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each kind of file ends in the state it should, with what its text
    // says findable, and a file that hangs its reader does not stop the rest.
    void everyFileEndsWithAnAnswer()
    {
        Archive archive;
        const qint64 mail = archive.addMail(QStringLiteral("Unterlagen"));
        const QString fifo = archive.fixture.dir.filePath(QStringLiteral("never-written.pdf"));
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        struct Row {
            QString name;
            QString source;
            QByteArray bytes;
            AttachmentTextState state;
            QString word; // found by its text, when there is one
        };
        const QList<Row> rows = {
            {"Rechnung-2024-117.pdf", data("invoice.pdf"), {}, AttachmentTextState::Text, "\"143/592/40178\""},
            {"Vertrag.docx", data("contract.docx"), {}, AttachmentTextState::Text, "\"KD-903311\""},
            {"Bestellung.xlsx", data("order.xlsx"), {}, AttachmentTextState::Text, "7781234"},
            {"Lieferschein.odt", data("delivery.odt"), {}, AttachmentTextState::Text, "\"LS-40512\""},
            {"Scan.pdf", data("scan.pdf"), {}, AttachmentTextState::NoText, {}},
            {"Geschützt.pdf", data("protected.pdf"), {}, AttachmentTextState::NoText, {}},
            {"Kaputt.pdf", {}, "%PDF-1.7\n1 0 obj << /Type /Catalog /Pages 2 0 R >>\n", AttachmentTextState::NoText, {}},
            {"Notiz.txt", {}, "Gr\xf6\xdf" "e 42, Zollnummer ZN-7731\n", AttachmentTextState::Text, "\"ZN-7731\""},
            {"Foto.jpg", {}, "\xff\xd8\xff\xe0 not really", AttachmentTextState::NoReader, {}},
        };
        QHash<QString, qint64> ids;
        for (const Row &row : rows)
            ids.insert(row.name, archive.attach(mail, row.name, row.source, row.bytes));
        // A file its reader waits on for ever.
        AttachmentValues hang;
        hang.emailId = mail;
        hang.filename = QStringLiteral("Hängt.pdf");
        hang.filePath = fifo;
        const qint64 hanging = awaitTask(archive.db->insertAttachment(hang));

        // Names are found before any file is read.
        QCOMPARE(archive.found(QStringLiteral("Lieferschein")), QList<qint64>{ids["Lieferschein.odt"]});

        AttachmentIndexer indexer(archive.db, helper(std::chrono::seconds(2)));
        indexer.start();
        QVERIFY(waitUntil([&] { return archive.allRead() && !indexer.isRunning(); }, 60000));

        for (const Row &row : rows) {
            const auto [state, reason] = archive.stateOf(ids[row.name]);
            QVERIFY2(state == int(row.state), qPrintable(row.name + u' ' + QString::number(state) + u' ' + reason));
            if (row.state != AttachmentTextState::Text)
                QVERIFY2(!reason.isEmpty(), qPrintable(row.name));
            if (!row.word.isEmpty())
                QVERIFY2(archive.found(row.word).contains(ids[row.name]), qPrintable(row.name));
        }
        QCOMPARE(archive.stateOf(hanging).first, int(AttachmentTextState::NoText));
        QVERIFY2(archive.stateOf(hanging).second.contains(u"longer"), qPrintable(archive.stateOf(hanging).second));
        // Latin-1 text without a label reads as it was meant.
        QCOMPARE(archive.found(QStringLiteral("Größe")), QList<qint64>{ids["Notiz.txt"]});
    }

    // A mail forwarded as an attachment is imported with it as a file of its
    // own; its subject and text are found through that file.
    void aForwardedMailIsRead()
    {
        Archive archive;
        const QByteArray inner = "From: Lieferant <info@lieferant.example>\r\nTo: einkauf@example.org\r\n"
                                 "Subject: Auftragsbestätigung AB-66120\r\nDate: Mon, 3 Jun 2024 09:00:00 +0200\r\n"
                                 "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                                 "Die Lieferung erfolgt ab Lager M=FCnchen, Tour 5512.\r\n";
        const QByteArray outer = "From: Chef <chef@example.org>\r\nTo: user@example.org\r\nSubject: Fwd: siehe unten\r\n"
                                 "Date: Tue, 4 Jun 2024 10:00:00 +0200\r\nMessage-ID: <fwd-1@example.org>\r\nMIME-Version: 1.0\r\n"
                                 "Content-Type: multipart/mixed; boundary=\"b1\"\r\n\r\n"
                                 "--b1\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nBitte erledigen.\r\n"
                                 "--b1\r\nContent-Type: message/rfc822\r\nContent-Disposition: attachment; filename=\"weitergeleitet.eml\"\r\n\r\n"
                                 + inner + "\r\n--b1--\r\n";
        QTemporaryDir source;
        QFile file(source.filePath(QStringLiteral("fwd.eml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(outer);
        file.close();
        auto service = std::make_shared<EmlImportService>(
            archive.db, std::make_shared<AttachmentStorageService>(archive.fixture.dir.path()));
        const Account account = awaitTask(archive.db->getAccount(archive.fixture.account));
        // The import says it runs (the reader waits for it) until it ends.
        bool runningDuring = false;
        QVERIFY(!service->isRunning());
        const EmlImportResult imported = awaitTask(
            service->importFiles(account, nullptr, {file.fileName()},
                                 [&](const EmlImportProgress &) { runningDuring = runningDuring || service->isRunning(); }),
            60000);
        QCOMPARE(imported.imported, 1);
        QVERIFY(runningDuring);
        QVERIFY(!service->isRunning());
        QCOMPARE(archive.count("SELECT COUNT(*) FROM attachment_texts WHERE state = 0"), 1);

        AttachmentIndexer indexer(archive.db, helper());
        indexer.start();
        QVERIFY(waitUntil([&] { return archive.allRead() && !indexer.isRunning(); }, 30000));
        QCOMPARE(archive.found(QStringLiteral("\"AB-66120\"")).size(), 1);
        QCOMPARE(archive.found(QStringLiteral("München")).size(), 1);
        QCOMPARE(archive.found(QStringLiteral("5512")).size(), 1);
    }

    // Stopped half-way, as at closing the application, the next run on the
    // reopened archive reads the rest, newest first, and nothing twice.
    void aStoppedRunGoesOnAtTheNextStart()
    {
        Archive archive;
        QList<qint64> ids;
        for (int i = 0; i < 8; ++i)
            ids << archive.attach(archive.addMail(QStringLiteral("Rechnung %1").arg(i)),
                                  QStringLiteral("Rechnung-%1.pdf").arg(i), data("invoice.pdf"));
        {
            AttachmentIndexer indexer(archive.db, helper());
            indexer.start();
            QVERIFY(waitUntil([&] { return archive.count("SELECT COUNT(*) FROM attachment_texts WHERE state = 1") >= 2; },
                              30000));
            awaitTask(indexer.stop());
            QVERIFY(!indexer.isRunning());
        }
        const qint64 readBefore = archive.count("SELECT COUNT(*) FROM attachment_texts WHERE state = 1");
        QVERIFY2(readBefore >= 2 && readBefore < 8, qPrintable(QString::number(readBefore)));
        // The newest were read first.
        QCOMPARE(archive.stateOf(ids.last()).first, int(AttachmentTextState::Text));
        QCOMPARE(archive.stateOf(ids.first()).first, int(AttachmentTextState::Waiting));
        awaitTask(archive.db->close());

        auto reopened = std::make_shared<AppDatabase>(archive.path());
        AttachmentIndexer indexer(reopened, helper());
        indexer.start();
        QVERIFY(waitUntil([&] { return archive.allRead() && !indexer.isRunning(); }, 30000));
        QCOMPARE(archive.count("SELECT COUNT(*) FROM attachment_texts WHERE state = 1"), 8);
        QCOMPARE(archive.found(QStringLiteral("\"RE-2024-117\"")).size(), 8);
        awaitTask(reopened->close());
    }

    // Searches beside a running queue see its work grow, never a broken
    // state, and find every file once it is done.
    void searchingWhileTheQueueRuns()
    {
        Archive archive;
        for (int i = 0; i < 12; ++i)
            archive.attach(archive.addMail(QStringLiteral("Post %1").arg(i)), QStringLiteral("Rechnung-%1.pdf").arg(i),
                           data("invoice.pdf"));
        AttachmentIndexer indexer(archive.db, helper());
        indexer.start();
        qint64 seen = 0;
        int searches = 0;
        while (indexer.isRunning() || !archive.allRead()) {
            const SearchPage page = awaitTask(archive.db->searchArchive(QStringLiteral("\"RE-2024-117\"*"), "date_desc"));
            QVERIFY(page.total >= seen && page.total <= 12);
            QCOMPARE(page.hits.size(), page.total);
            for (const SearchHit &hit : page.hits)
                QVERIFY(hit.attachmentName.startsWith(u"Rechnung-"));
            seen = page.total;
            ++searches;
            QVERIFY(searches < 5000);
        }
        QCOMPARE(awaitTask(archive.db->searchArchive(QStringLiteral("\"RE-2024-117\"*"), "rank")).total, 12);
        QVERIFY(searches > 1);
    }

    // Paused, nothing is read; nor while the archive is busy; resumed, the
    // queue runs; attachments that arrive later wake it.
    void pauseAndArrivals()
    {
        Archive archive;
        const qint64 first = archive.attach(archive.addMail(QStringLiteral("a")), QStringLiteral("a.txt"), {}, "alpha");
        AttachmentIndexer indexer(archive.db, helper());
        indexer.setPaused(true);
        indexer.start();
        settle(300);
        QVERIFY(!indexer.isRunning());
        QCOMPARE(archive.stateOf(first).first, int(AttachmentTextState::Waiting));
        // While archiving or an import writes, nothing is read.
        bool busy = true;
        indexer.setBusyCheck([&] { return busy; });
        indexer.setPaused(false);
        settle(300);
        QCOMPARE(archive.stateOf(first).first, int(AttachmentTextState::Waiting));
        busy = false;
        QVERIFY(waitUntil([&] { return archive.allRead() && !indexer.isRunning(); }));
        const qint64 later = archive.attach(archive.addMail(QStringLiteral("b")), QStringLiteral("b.csv"), {},
                                            QByteArray("\xff\xfe") + QByteArray("b\0e\0t\0a\0", 8));
        QVERIFY(waitUntil([&] { return archive.stateOf(later).first == int(AttachmentTextState::Text); }));
        QCOMPARE(archive.found(QStringLiteral("beta")), QList<qint64>{later});
    }

    // Without its reader program nothing is marked: the files wait for a
    // run that has it, while text files are read all the same.
    void aMissingReaderLeavesFilesWaiting()
    {
        Archive archive;
        const qint64 mail = archive.addMail(QStringLiteral("x"));
        const qint64 text = archive.attach(mail, QStringLiteral("a.txt"), {}, "alpha");
        const qint64 pdf = archive.attach(mail, QStringLiteral("b.pdf"), data("invoice.pdf"));
        {
            AttachmentIndexer indexer(archive.db, std::make_shared<AttachmentTextExtractor>(
                                                      archive.fixture.dir.filePath(QStringLiteral("no-such-reader"))));
            indexer.start();
            QVERIFY(waitUntil([&] { return archive.stateOf(text).first == int(AttachmentTextState::Text); }));
            QVERIFY(waitUntil([&] { return !indexer.isRunning(); }));
            QCOMPARE(archive.stateOf(pdf).first, int(AttachmentTextState::Waiting));
        }
        AttachmentIndexer indexer(archive.db, helper());
        indexer.start();
        QVERIFY(waitUntil([&] { return archive.stateOf(pdf).first == int(AttachmentTextState::Text); }, 30000));
    }

    // The counts the settings show follow the queue.
    void countsFollowTheQueue()
    {
        Archive archive;
        const qint64 mail = archive.addMail(QStringLiteral("a"));
        archive.attach(mail, QStringLiteral("a.txt"), {}, "alpha");
        archive.attach(mail, QStringLiteral("b.png"), {}, "\x89PNG");
        AttachmentIndexCounts seen;
        auto watch = archive.db->watchAttachmentIndexCounts([&](const AttachmentIndexCounts &c) { seen = c; });
        QVERIFY(waitUntil([&] { return seen.total == 2; }));
        QCOMPARE(seen.done, 0);
        AttachmentIndexer indexer(archive.db, helper());
        indexer.start();
        QVERIFY(waitUntil([&] { return seen.done == 2; }));
        awaitTask(archive.db->deleteEmail(mail));
        QVERIFY(waitUntil([&] { return seen.total == 0 && seen.done == 0; }));
        QCOMPARE(archive.count("SELECT COUNT(*) FROM attachment_texts"), 0);
        QCOMPARE(archive.found(QStringLiteral("alpha")), QList<qint64>{});
    }

    // A mail with many large attachments keeps only so much text in all.
    void aMailsTextIsCapped()
    {
        Archive archive;
        const qint64 mail = archive.addMail(QStringLiteral("viel"));
        QList<AttachmentTextValues> values;
        for (int i = 0; i < 6; ++i) {
            AttachmentTextValues v;
            v.attachmentId = archive.attach(mail, QStringLiteral("t%1.txt").arg(i), {}, "x");
            v.state = AttachmentTextState::Text;
            v.text = QString(1000 * 1000, QChar(u'a' + i));
            values << v;
        }
        awaitTask(archive.db->storeAttachmentTexts(values));
        QCOMPARE(archive.count("SELECT SUM(length(text)) FROM attachment_texts"), kMailAttachmentTextCap);
        QCOMPARE(archive.count("SELECT COUNT(*) FROM attachment_texts WHERE state = 0"), 0);
        // Stored once: a second answer for the same attachment changes nothing.
        values.first().text = QStringLiteral("zweite");
        awaitTask(archive.db->storeAttachmentTexts({values.first()}));
        QCOMPARE(archive.found(QStringLiteral("zweite")), QList<qint64>{});
    }
};

QTEST_MAIN(TestAttachmentIndexer)
#include "tst_attachment_indexer.moc"
