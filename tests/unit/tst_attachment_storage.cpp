#include "common/test_support.h"
#include "storage/attachment_storage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>


using namespace korvane;
using namespace korvane::test;

class TestAttachmentStorage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // A stored path with a forward slash before the last folder, as the default path has.
        m_root = m_dir->path() + QStringLiteral("/Korvane");
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("stored");
        QTest::addRow("plain") << "invoice.pdf" << "2" << "invoice.pdf";
        QTest::addRow("umlauts") << "Übersicht März.xlsx" << "2" << "_bersicht M_rz.xlsx";
        QTest::addRow("separators") << "a/b\\c:d*e?.txt" << "2" << "a_b_c_d_e_.txt";
        QTest::addRow("emoji") << "🎉.png" << "2" << "__.png";
        QTest::addRow("dots stay") << " .hidden. " << "2" << " .hidden. ";
        QTest::addRow("empty") << "" << "1.2" << "attachment_1.2";
        QTest::addRow("dot") << "." << "3" << "attachment_3";
        QTest::addRow("dot dot") << ".." << "3" << "attachment_3";
        QTest::addRow("device") << "con.txt" << "2" << "_con.txt";
        QTest::addRow("device with spaces") << "LPT1 .log" << "2" << "_LPT1 .log";
        QTest::addRow("not a device") << "COM10.txt" << "2" << "COM10.txt";
        QTest::addRow("nul without extension") << "Nul" << "2" << "_Nul";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, part);
        QFETCH(QString, stored);
        QCOMPARE(AttachmentStorageService::storedName(name, part), stored);
    }

    void storesUnderTheEmailsFolder()
    {
        AttachmentStorageService service(m_root);
        const QString path = awaitTask(service.saveAttachment(3, 42, "Report: Q1/Q2.pdf", "pdf bytes", "2"));
        QCOMPARE(path, m_root + "/attachments/3/42/Report_ Q1_Q2.pdf");
        QCOMPARE(readAll(path), QByteArray("pdf bytes"));
        QCOMPARE(service.getAttachmentDir(3, 42), m_root + "/attachments/3/42");
    }

    void sameBytesSamePathOtherBytesNewName()
    {
        AttachmentStorageService service(m_root);
        const QString first = awaitTask(service.saveAttachment(1, 7, "a:b.txt", "one"));
        QCOMPARE(awaitTask(service.saveAttachment(1, 7, "a:b.txt", "one")), first);
        const QString second = awaitTask(service.saveAttachment(1, 7, "a?b.txt", "two"));
        const QString third = awaitTask(service.saveAttachment(1, 7, "a*b.txt", "three"));
        QCOMPARE(second, m_root + "/attachments/1/7/a_b_2.txt");
        QCOMPARE(third, m_root + "/attachments/1/7/a_b_3.txt");
        QCOMPARE(readAll(first), QByteArray("one"));
        QCOMPARE(readAll(second), QByteArray("two"));
        QCOMPARE(QDir(m_root + "/attachments/1/7").entryList(QDir::Files).size(), 3);
    }

    void folderThatCannotBeMadeFails()
    {
        // A file where the account's folder should be: no one, not even root, can create it.
        QVERIFY(QDir().mkpath(m_root + "/attachments"));
        QFile blocker(m_root + "/attachments/1");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AttachmentStorageService service(m_root);
        try {
            awaitTask(service.saveAttachment(1, 9, "x.txt", "data"));
            QFAIL("the store should fail");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains("attachments"), qPrintable(e.message()));
        }
    }

    void fullDiskLeavesNoTruncatedFile()
    {
        AttachmentStorageService service(m_root);
        QVERIFY(QDir().mkpath(m_root + "/attachments/1/9"));
        // Smaller than the file buffer, so the failing write is the final flush.
        const QByteArray bytes(12 * 1024, 'x');
        {
            FileSizeLimit limit(4 * 1024);
            QVERIFY_THROWS_EXCEPTION(Error, awaitTask(service.saveAttachment(1, 9, "big.bin", bytes)));
        }
        QCOMPARE(QDir(m_root + "/attachments/1/9").entryList(QDir::Files | QDir::Hidden), QStringList());
        // With room again the same attachment is stored whole.
        const QString path = awaitTask(service.saveAttachment(1, 9, "big.bin", bytes));
        QCOMPARE(readAll(path), bytes);
    }
};

QTEST_GUILESS_MAIN(TestAttachmentStorage)
#include "tst_attachment_storage.moc"
