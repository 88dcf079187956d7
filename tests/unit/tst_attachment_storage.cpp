/*
 * Pins down how attachment names are made fit for disk, which names count as programs, and how the
 * storage service writes and deletes files. The name tests are data-driven: a `_data` slot fills
 * rows and the slot of the same name runs once per row, calling plain functions that need no
 * service. The other slots build an AttachmentStorageService on a temporary root, wait for each
 * task with awaitTask, and then look at the disk itself, so a returned path is not simply
 * believed. They share only the root, which is renewed before every run.
 */
#include "common/test_support.h"
#include "storage/attachment_storage.h"
#include "platform/file_origin.h"
#include "storage/file_names.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>


using namespace korvane;
using namespace korvane::test;

class TestAttachmentStorage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Only the parent exists after init(); the "Korvane" folder itself does not. Tests that put
    // something there without the service must call mkpath first.
    QString m_root;

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row. Replacing the
    // pointer destroys the previous QTemporaryDir, which deletes its folder, so files and numbered
    // names of one test cannot reach the next.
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
        // Each character outside the accepted set becomes one underscore, so the length stays the
        // same: "Ü" and "ä" each give one.
        QTest::addRow("umlauts") << "Übersicht März.xlsx" << "2" << "_bersicht M_rz.xlsx";
        QTest::addRow("separators") << "a/b\\c:d*e?.txt" << "2" << "a_b_c_d_e_.txt";
        // The replacement works on UTF-16 units: this emoji is a surrogate pair, hence two
        // underscores for one visible character.
        QTest::addRow("emoji") << "🎉.png" << "2" << "__.png";
        QTest::addRow("leading dot and space stay, trailing ones go") << " .hidden. " << "2" << " .hidden";
        // Stripping trailing dots and spaces leaves nothing here, so the name falls back to
        // "attachment_" and the part number. The rows "empty", "dot" and "dot dot" end the same
        // way.
        QTest::addRow("only dots and spaces") << ". . ." << "4" << "attachment_4";
        QTest::addRow("control characters") << "a\tb\nc\x7f.txt" << "2" << "a_b_c_.txt";
        // 296 + 4 = 300 characters come in. The limit is 200 and the extension is kept, so the
        // base shrinks to 200 - 4 = 196.
        QTest::addRow("300 characters: cut, extension kept")
            << QString(296, u'r') + ".pdf" << "2" << QString(196, u'r') + ".pdf";
        QTest::addRow("empty") << "" << "1.2" << "attachment_1.2";
        QTest::addRow("dot") << "." << "3" << "attachment_3";
        QTest::addRow("dot dot") << ".." << "3" << "attachment_3";
        QTest::addRow("device") << "con.txt" << "2" << "_con.txt";
        // Spaces before the dot do not hide a device name: "LPT1 " still counts as LPT1. The space
        // itself stays in the result.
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

    void portableNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("portable");
        // One character of two UTF-16 units. Replacing each "x" of a filler string by it builds n
        // whole pairs, which are 2n units long.
        const QString pair = QStringLiteral("\U0001F600");
        QTest::addRow("plain") << "report.pdf" << "" << "report.pdf";
        QTest::addRow("NUL") << "NUL" << "" << "_NUL";
        QTest::addRow("nul.txt") << "nul.txt" << "" << "_nul.txt";
        QTest::addRow("COM1.mbox") << "COM1.mbox" << "" << "_COM1.mbox";
        QTest::addRow("LPT9 with spaces before the extension") << "lpt9  .tar.gz" << "" << "_lpt9  .tar.gz";
        QTest::addRow("COM0 is no device") << "COM0.txt" << "" << "COM0.txt";
        QTest::addRow("CONSOLE is no device") << "CONSOLE" << "" << "CONSOLE";
        // The suffix goes before the extension, and the device check has to look at the finished
        // base: "NUL" with "_2" is "NUL_2", which needs no underscore in front.
        QTest::addRow("suffix makes it no device") << "NUL.txt" << "_2" << "NUL_2.txt";
        QTest::addRow("trailing dot and space") << "name. " << "" << "name";
        QTest::addRow("trailing dots and spaces after the extension") << "name.txt.. . " << "" << "name.txt";
        QTest::addRow("only dots") << ".." << "" << "";
        QTest::addRow("tab, line break, DEL") << "a\tb\r\nc\x7f.txt" << "" << "a_b__c_.txt";
        QTest::addRow("300 characters with an extension")
            << QString(296, u'a') + ".eml" << "" << QString(196, u'a') + ".eml";
        // Suffix and extension are both kept and the base pays for them: 200 - 5 for " (12)" - 4
        // for ".eml" = 191.
        QTest::addRow("300 characters, suffix kept")
            << QString(296, u'a') + ".eml" << " (12)" << QString(191, u'a') + " (12).eml";
        QTest::addRow("300 characters without an extension") << QString(300, u'a') << "" << QString(200, u'a');
        // With 298 characters after the dot, keeping the "extension" would leave no room for a
        // base. The name is therefore cut like one without an extension: 2 + 198 = 200.
        QTest::addRow("a long tail after the last dot is no extension")
            << "a." + QString(298, u'b') << "" << "a." + QString(198, u'b');
        // The cut at 200 leaves 199 letters and one space. Trailing spaces must therefore be
        // stripped after the cut, or the name would end in one.
        QTest::addRow("spaces at the cut go") << QString(199, u'a') + "  b" << "" << QString(199, u'a');
        // 3 + 197 + 1 = 201 characters, so the cut drops the "x" and stripping leaves a bare
        // "CON". The device check has to come after both steps, or this name would slip through.
        QTest::addRow("device name after the cut")
            << "CON" + QString(197, u' ') + "x" << "" << "_CON";
        // "a", 99 pairs and the first half of the next would make 200.
        QTest::addRow("surrogate pairs at the cut") << "a" + QString(150, u'x').replace(u'x', pair) << ""
                                                    << "a" + QString(99, u'x').replace(u'x', pair);
        // The extension leaves 196 units for the base. "a" and 97 pairs take 195, and a further
        // pair would make 197, so the result is 199 long rather than 200 with half a pair.
        QTest::addRow("surrogate pairs before the extension")
            << "a" + QString(150, u'x').replace(u'x', pair) + ".txt" << ""
            << "a" + QString(97, u'x').replace(u'x', pair) + ".txt";
        // The extension is three units, the dot and one pair, so 197 letters fit before it.
        QTest::addRow("surrogate pair in the extension")
            << QString(300, u'a') + "." + pair << "" << QString(197, u'a') + "." + pair;
    }

    void portableNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QFETCH(QString, portable);
        const QString got = portableFileName(name, suffix);
        QCOMPARE(got, portable);
        // These two hold for every row, whatever its expected text. A high surrogate at the end
        // would be the first half of a split pair; the empty check comes first because back()
        // needs at least one character.
        QVERIFY(got.size() <= kMaxFileNameLength);
        QVERIFY(got.isEmpty() || !got.back().isHighSurrogate());
    }

    // What the system would run rather than show, judged as the system judges:
    // by the last extension, in any letter case, trailing dots and spaces ignored.
    void programsAreTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("program");
        QTest::addRow("document") << "Rechnung 2024.pdf" << false;
        QTest::addRow("double extension") << "Rechnung.pdf.exe" << true;
        QTest::addRow("upper case") << "SETUP.EXE" << true;
        QTest::addRow("trailing dot and space") << "run.exe. " << true;
        QTest::addRow("screen saver") << "holiday.scr" << true;
        QTest::addRow("HTML application") << "offer.hta" << true;
        QTest::addRow("script") << "invoice.js" << true;
        QTest::addRow("PowerShell") << "fix.ps1" << true;
        QTest::addRow("shortcut") << "Photos.lnk" << true;
        QTest::addRow("installer") << "update.msi" << true;
        QTest::addRow("Java") << "tool.jar" << true;
        QTest::addRow("disk image") << "files.iso" << true;
        QTest::addRow("Word with macros") << "Vertrag.docm" << true;
        QTest::addRow("Word") << "Vertrag.docx" << false;
        // This format can hold macros although its extension has no "m" to show it, unlike "docm"
        // above.
        QTest::addRow("Excel binary") << "Budget.xlsb" << true;
        QTest::addRow("picture") << "photo.jpeg" << false;
        QTest::addRow("archive") << "files.tar.gz" << false;
        QTest::addRow("no extension") << "README" << false;
        QTest::addRow("a path") << "/archive/attachments/1/2/setup.exe" << true;
        // Only the last path component is judged, so a dot in a folder name must not be taken for
        // the file's extension.
        QTest::addRow("extension as a folder") << "/archive/a.exe/readme.txt" << false;
    }

    void programsAreTold()
    {
        QFETCH(QString, name);
        QFETCH(bool, program);
        QCOMPARE(opensAsProgram(name), program);
    }

    void longNamesStayDistinctWhenCut()
    {
        AttachmentStorageService service(m_root);
        // 254 characters, so both saves are cut. The second has other bytes and needs a number,
        // which must be fitted in before cutting: 194 + 2 for "_2" + 4 for ".txt" = 200. Added
        // before the extension without shortening the base, it would exceed the limit.
        const QString name = QString(250, u'n') + QStringLiteral(".txt");
        const QString first = awaitTask(service.saveAttachment(1, 8, name, "one"));
        const QString second = awaitTask(service.saveAttachment(1, 8, name, "two"));
        QCOMPARE(QFileInfo(first).fileName(), QString(196, u'n') + QStringLiteral(".txt"));
        QCOMPARE(QFileInfo(second).fileName(), QString(194, u'n') + QStringLiteral("_2.txt"));
        QCOMPARE(readAll(second), QByteArray("two"));
    }

    void storesUnderTheEmailsFolder()
    {
        AttachmentStorageService service(m_root);
        // The slash in the name must become an underscore, or it would open another folder below
        // the e-mail's own. The part "2" leaves no trace in the path, because the name is usable
        // without it.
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
        // "a?b.txt" and "a*b.txt" both turn into "a_b.txt", the name already taken by "a:b.txt".
        // As their bytes differ, each gets the next free number, while the repeated save above
        // returned the old path and added no file; hence three files at the end.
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
            // The failure inside the task reaches this thread as an Error thrown by awaitTask. The
            // message has to mention the path, so a bare "failed" would not pass.
            awaitTask(service.saveAttachment(1, 9, "x.txt", "data"));
            QFAIL("the store should fail");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains("attachments"), qPrintable(e.message()));
        }
    }

    void fullDiskLeavesNoTruncatedFile()
    {
        AttachmentStorageService service(m_root);
        // Made beforehand, so that what fails under the limit is writing the file and not creating
        // its folder.
        QVERIFY(QDir().mkpath(m_root + "/attachments/1/9"));
        // Smaller than the file buffer, so the failing write is the final flush.
        const QByteArray bytes(12 * 1024, 'x');
        {
            // The limit is tied to this inner block and ends with it, so the save further down can
            // write all 12 KiB.
            FileSizeLimit limit(4 * 1024);
            QVERIFY_THROWS_EXCEPTION(Error, awaitTask(service.saveAttachment(1, 9, "big.bin", bytes)));
        }
        // Hidden entries are listed too, so a leftover temporary file with a leading dot would
        // also be found.
        QCOMPARE(QDir(m_root + "/attachments/1/9").entryList(QDir::Files | QDir::Hidden), QStringList());
        // With room again the same attachment is stored whole.
        const QString path = awaitTask(service.saveAttachment(1, 9, "big.bin", bytes));
        QCOMPARE(readAll(path), bytes);
    }

    // The folders of deleted e-mails go with their files; an account's folder
    // goes once it is empty; what cannot be removed is named, never kept silently.
    void deletedEmailsLeaveNoFiles()
    {
        AttachmentStorageService service(m_root);
        const QString kept = awaitTask(service.saveAttachment(1, 10, "kept.pdf", "keep"));
        awaitTask(service.saveAttachment(1, 9, "a.pdf", "a"));
        awaitTask(service.saveAttachment(1, 9, "b.pdf", "b"));
        awaitTask(service.saveAttachment(2, 11, "c.pdf", "c"));
        // A subfolder makes sure the removal is recursive; deleting the files and then the folder
        // would fail on it.
        QVERIFY(QDir().mkpath(service.getAttachmentDir(1, 9) + "/nested"));
        // E-mail 9 shares account 1 with e-mail 10, so that account's folder stays. E-mail 11 is
        // the last of account 2, so its folder goes too. Account 3 has no folder at all, which is
        // no error. The empty list means nothing was left behind.
        QCOMPARE(awaitTask(service.deleteEmailFolders({{1, 9}, {2, 11}, {3, 12}})), QStringList());
        QVERIFY(!QFileInfo::exists(service.getAttachmentDir(1, 9)));
        QVERIFY(!QFileInfo::exists(m_root + "/attachments/2"));
        QVERIFY(QFileInfo::exists(kept));

        QCOMPARE(awaitTask(service.deleteAccountFolder(1)), QStringList());
        QVERIFY(!QFileInfo::exists(m_root + "/attachments/1"));
        // The common folder above the accounts stays, even when the last account is gone.
        QVERIFY(QFileInfo::exists(m_root + "/attachments"));
    }

    void filesThatCannotBeRemovedAreNamed()
    {
        AttachmentStorageService writer(m_root);
        awaitTask(writer.saveAttachment(1, 9, "a.pdf", "a"));
        // Read-only for everyone, root included, as a write-protected network share is.
        QTemporaryDir mountPoint;
        const QString mount = mountPoint.path();
        // QProcess::execute gives a negative value when the program cannot be started, so a
        // machine without bindfs is skipped here as well as one where mounting fails.
        if (QProcess::execute("bindfs", {"-r", m_root, mount}) != 0)
            QSKIP("no FUSE here (bindfs could not mount)");
        // Declared after mountPoint, so it runs before it at scope exit: the folder must be
        // unmounted before QTemporaryDir tries to delete it. It also runs when a QCOMPARE below
        // fails and returns early.
        const auto unmount = qScopeGuard([&] { QProcess::execute("fusermount", {"-u", mount}); });
        AttachmentStorageService service(mount);
        const QStringList left = awaitTask(service.deleteEmailFolders({{1, 9}}));
        // The list names the file that stayed, in the system's own separators, and not the folders
        // that stay with it.
        QCOMPARE(left, QStringList{QDir::toNativeSeparators(service.getAttachmentDir(1, 9) + "/a.pdf")});
        QCOMPARE(awaitTask(service.deleteAccountFolder(1)).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAttachmentStorage)
#include "tst_attachment_storage.moc"
