// The mailbox list and the message view without a window, on a real archive.

#include "app_fixture.h"
#include "database/app_database.h"
#include "features/mailbox/email_detail_model.h"
#include "features/mailbox/email_list_model.h"
#include "features/mailbox/mailbox_view_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace korvane;
using namespace korvane::test;
using ListState = MailboxViewModel::ListState;
using State = MailboxViewModel::State;

namespace {
// Each pair is {id, date} with the date in seconds, the same unit run() steps by 60, so rows from
// both helpers can be joined into one order.
QList<EmailListKey> keys(std::initializer_list<std::pair<qint64, qint64>> idAndDate)
{
    QList<EmailListKey> out;
    for (const auto &[id, date] : idAndDate)
        out.append({id, date});
    return out;
}

// Ids 1..n, newest first, one minute apart.
QList<EmailListKey> run(int n, int firstId = 1)
{
    // Only the first key carries the full 1700000000; run(2, 50) gives {50, 1700000000} and {51,
    // 1699999940}. The start time is the same for each call, so two runs joined together are not
    // sorted by date as a whole.
    QList<EmailListKey> out;
    for (int i = 0; i < n; ++i)
        out.append({firstId + i, 1700000000 - i * 60});
    return out;
}

// A throwaway archive for one test: the fixture plus a storage folder and blocking helpers that
// write rows. Each helper waits for its database task, so when it returns the row is stored and,
// for the three that return one, its id can be used as the key of the next row: account, then
// folder, then email, then attachment.
struct Archive : AppFixture {
    Archive() : AppFixture(QString())
    {
        // The folder is created first and the path set second, and the setting is awaited, so a
        // test body does not reach db() while the change of storage is still running.
        storage = dir.filePath(QStringLiteral("Archive"));
        QDir().mkpath(storage);
        awaitTask(registry->storagePathSetting()->setPath(storage));
    }
    // The pointer is fetched from the registry on each call rather than kept. It is dereferenced
    // without a test, so it is meant for use once the constructor has set the storage path.
    AppDatabase &db() { return *registry->appDatabase(); }
    qint64 account(const QString &name)
    {
        AccountValues v;
        v.email = name + QStringLiteral("@example.org");
        v.displayName = name;
        v.imapServer = QStringLiteral("imap.example.org");
        v.imapPort = 993;
        v.protocol = MailProtocol::imap;
        v.authType = AuthType::password;
        v.useSsl = true;
        return awaitTask(db().insertAccount(v));
    }
    qint64 folder(qint64 account, const QString &path)
    {
        FolderValues v;
        v.accountId = account;
        v.path = path;
        v.displayName = path;
        return awaitTask(db().insertFolder(v));
    }
    // The caller picks the uid. The tests keep it distinct within one folder but reuse it across
    // folders, as INBOX and Other both hold a uid 1 in listSelectAndDelete. The html and text
    // defaults give a plain message reading "Body"; pass {} for both to get a message without
    // content.
    qint64 email(qint64 account, qint64 folder, const QString &subject, const QDateTime &date, qint64 uid,
                 const QString &html = {}, const QString &text = QStringLiteral("Body"))
    {
        EmailValues v;
        v.accountId = account;
        v.folderId = folder;
        v.uid = uid;
        v.subject = subject;
        v.sender = QStringLiteral("ann@example.org");
        v.senderName = QStringLiteral("Ann");
        v.recipients = QStringLiteral("bob@example.org");
        v.cc = QString();
        v.date = date;
        v.bodyText = text;
        v.bodyHtml = html;
        v.hasAttachments = false;
        v.size = 100;
        v.flags = QString();
        return awaitTask(db().insertEmailReturningId(v));
    }
    // An attachment row naming a file, which need not exist.
    void attachment(qint64 email, const QString &name, const QString &path, const QString &mimeType, qint64 size)
    {
        // The size stored here is whatever the caller says and is not measured from the file,
        // which is why messageView can pair an empty file with 1024 bytes.
        AttachmentValues v;
        v.emailId = email;
        v.filename = name;
        v.mimeType = mimeType;
        v.size = size;
        v.filePath = path;
        v.isInline = false;
        awaitTask(db().insertAttachment(v));
    }
    QString storage;
};

// Lines of the list as "subject|sender|date", once they are read.
QStringList lines(EmailListModel *model)
{
    // Works in three passes: ask each row for its subject and drop the answer, wait until each row
    // reports LoadedRole, then read the texts. Reading in the first pass would risk collecting
    // rows that are not loaded yet.
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex i = model->index(row);
        model->data(i, EmailListModel::SubjectRole);
    }
    // The row count is taken anew on each poll, so rows that arrive during the wait must be loaded
    // too. With no rows the condition holds at once and the result is an empty list.
    waitUntil([&] {
        for (int row = 0; row < model->rowCount(); ++row)
            if (!model->data(model->index(row), EmailListModel::LoadedRole).toBool())
                return false;
        return true;
    });
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex i = model->index(row);
        out << QStringLiteral("%1|%2|%3")
                   .arg(model->data(i, EmailListModel::SubjectRole).toString(),
                        model->data(i, EmailListModel::SenderRole).toString(),
                        model->data(i, EmailListModel::DateRole).toString());
    }
    return out;
}
} // namespace

// Qt Test runs the private slots one after another and calls a slot ending in _data first to
// supply the rows for its namesake. Tests that need stored mail build their own Archive on the
// stack, so no rows carry over between tests or between data rows. The fixture stands in for the
// user: a.answers holds the replies for the next questions, while a.asked, a.questionBodies,
// a.notices and a.opener record what the view models did.
class TestMailboxViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A newer order is applied as removals and insertions that a view can
    // follow without losing its place; many scattered changes become one span.
    void newOrderIsAppliedInPlace_data()
    {
        // The two int columns count signals, not rows: ten rows inserted together are one
        // rowsInserted.
        QTest::addColumn<QList<EmailListKey>>("before");
        QTest::addColumn<QList<EmailListKey>>("after");
        QTest::addColumn<int>("insertSignals");
        QTest::addColumn<int>("removeSignals");
        const QList<EmailListKey> ten = run(10);
        QList<EmailListKey> withoutFourth = ten;
        withoutFourth.remove(3);
        QList<EmailListKey> newAtTop = keys({{11, 1700000600}}) + ten;
        QList<EmailListKey> equalDate = ten;
        // Index 5 is right behind ten[4], which has id 5, and both share one date. The new key has
        // the higher id 12 and comes second.
        equalDate.insert(5, {12, ten[4].date}); // after id 5 of the same minute
        QList<EmailListKey> everyOther;
        for (int i = 0; i < 40; ++i)
            everyOther.append({100 + i, 1700000000 - i * 60});
        // Before step i, i new keys have already gone in, so old key i sits at row 2i and its new
        // neighbour belongs at 2i + 1. For i = 3 that is row 7, 30 seconds older than row 6 and 30
        // seconds newer than the next old key.
        QList<EmailListKey> interleaved = everyOther;
        for (int i = 0; i < 40; ++i)
            interleaved.insert(2 * i + 1, {200 + i, 1700000000 - i * 60 - 30});
        QTest::newRow("nothing new") << ten << ten << 0 << 0;
        QTest::newRow("first delivery") << QList<EmailListKey>{} << ten << 1 << 0;
        QTest::newRow("one deleted") << ten << withoutFourth << 0 << 1;
        QTest::newRow("one new at the top") << ten << newAtTop << 1 << 0;
        QTest::newRow("same date, ordered by id") << ten << equalDate << 1 << 0;
        // Row 3 goes and two rows are added at the end, two separate places, hence one removal and
        // one insertion. The added keys repeat the newest dates, so the model has to keep the
        // order it is given instead of sorting it.
        QTest::newRow("deleted and new") << ten << (withoutFourth + run(2, 50)) << 1 << 1;
        QTest::newRow("all gone") << ten << QList<EmailListKey>{} << 0 << 1;
        // Inserting line by line would send 40 signals. The expected pair is one removal and one
        // insertion, a single stretch taken out and put back.
        QTest::newRow("40 scattered new lines: one span") << everyOther << interleaved << 1 << 1;
    }
    void newOrderIsAppliedInPlace()
    {
        QFETCH(QList<EmailListKey>, before);
        QFETCH(QList<EmailListKey>, after);
        QFETCH(int, insertSignals);
        QFETCH(int, removeSignals);
        // No environment is passed, as this test looks at keys and ids only and does not ask for
        // the texts of a row.
        EmailListModel model(nullptr);
        // The tester listens to the model's signals and turns any breach of the item model rules,
        // such as a row count that does not match the rows announced, into a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The first order goes in before the spies exist, so that only the signals of the second
        // setKeys are counted.
        model.setKeys(before);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setKeys(after);
        QCOMPARE(model.keys(), after);
        QCOMPARE(model.rowCount(), after.size());
        for (int row = 0; row < after.size(); ++row)
            QCOMPARE(model.idAt(row), after[row].id);
        QCOMPARE(inserted.size(), insertSignals);
        QCOMPARE(removed.size(), removeSignals);
        // A reset would also end in the right rows, but a view would lose its scroll position and
        // current item, so none is allowed.
        QCOMPARE(reset.size(), 0);
    }

    void dateForms_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("text");
        // The same day is written again in dateForms, which passes it to formatDate as today.
        // Change both together; the real clock plays no part in the result.
        const QDate today(2026, 12, 17);
        QTest::newRow("today 09:05") << QDateTime(today, QTime(9, 5)) << "9:05";
        QTest::newRow("today 14:30") << QDateTime(today, QTime(14, 30)) << "14:30";
        QTest::newRow("5 January 2022") << QDateTime(QDate(2022, 1, 5), QTime(9, 5)) << "5.1.2022";
        // The calendar day decides, not the hours gone by: 23:59 on the day before is already
        // shown as a date.
        QTest::newRow("yesterday") << QDateTime(today.addDays(-1), QTime(23, 59)) << "16.12.2026";
    }
    void dateForms()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, text);
        QCOMPARE(EmailListModel::formatDate(date, QDate(2026, 12, 17)), text);
    }

    void noAccounts()
    {
        Archive a;
        MailboxViewModel vm(a.env.get());
        // Waiting for "no longer Loading" rather than for Empty lets the comparison below name the
        // state reached if it is a different one.
        QVERIFY(waitUntil([&] { return vm.accountsState() != State::Loading; }));
        QCOMPARE(vm.accountsState(), State::Empty);
    }

    // The first account is chosen; its inbox (any letter case) or else its
    // first folder follows without a click; an account without folders
    // leaves the list asking for a folder.
    void defaultFolder_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("chosen");
        // Archive stands before the inbox on purpose of the check: taking simply the first folder
        // would give the wrong answer in this row and the next.
        QTest::newRow("Inbox in mixed case") << QStringList{"Archive", "Inbox", "Sent"} << "Inbox";
        QTest::newRow("INBOX") << QStringList{"Archive", "INBOX"} << "INBOX";
        // Sent was stored first but comes after Archive in the alphabet, so this row pins "first"
        // to the order of the folder list and not to the name.
        QTest::newRow("no inbox: the first") << QStringList{"Sent", "Archive"} << "Sent";
        QTest::newRow("no folders") << QStringList{} << "";
    }
    void defaultFolder()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, chosen);
        Archive a;
        const qint64 account = a.account(QStringLiteral("Work"));
        for (const QString &f : folders)
            a.folder(account, f);
        MailboxViewModel vm(a.env.get());
        // Either end state stops the wait, because the same line serves the rows with folders and
        // the one without.
        QVERIFY(waitUntil([&] { return vm.foldersState() == State::Ready || vm.foldersState() == State::Empty; }));
        QCOMPARE(vm.accountIndex(), 0);
        if (chosen.isEmpty()) {
            QCOMPARE(vm.foldersState(), State::Empty);
            // NoFolder must hold after the event loop has had time to run, so that a choice made
            // late would be noticed. There is no event to wait for when nothing should happen.
            settle(50);
            QCOMPARE(vm.listState(), ListState::NoFolder);
            return;
        }
        QVERIFY(waitUntil([&] { return vm.folderIndex() >= 0; }));
        QCOMPARE(vm.folders().at(vm.folderIndex()).toMap().value("name").toString(), chosen);
        // The folders hold no mail, so ListEmpty shows that the list was really loaded for the
        // folder chosen, as opposed to the NoFolder state above.
        QVERIFY(waitUntil([&] { return vm.listState() == ListState::ListEmpty; }));
    }

    // Lines newest first with "(No subject)" for an empty subject; the
    // counter; selection texts; a bulk delete asks, deletes, notices and
    // leaves selection mode.
    void listSelectAndDelete()
    {
        Archive a;
        const qint64 account = a.account(QStringLiteral("Work"));
        const qint64 inbox = a.folder(account, QStringLiteral("INBOX"));
        const qint64 other = a.folder(account, QStringLiteral("Other"));
        // Mail is stored oldest first, the reverse of the order expected on screen, so the order
        // has to come from the dates.
        a.email(account, inbox, QStringLiteral("Oldest"), QDateTime(QDate(2022, 1, 5), QTime(9, 5)), 1);
        a.email(account, inbox, QString(), QDateTime(QDate(2023, 12, 24), QTime(8, 0)), 2);
        a.email(account, inbox, QStringLiteral("Newest"), QDateTime(QDate(2024, 3, 7), QTime(9, 5)), 3);
        // Same date as "Newest" but in another folder; it would raise the count to 4 if the list
        // were not limited to the chosen folder.
        a.email(account, other, QStringLiteral("Elsewhere"), QDateTime(QDate(2024, 3, 7), QTime(9, 5)), 1);
        MailboxViewModel vm(a.env.get());
        QVERIFY(waitUntil([&] { return vm.listState() == ListState::ListReady && vm.count() == 3; }));
        QCOMPARE(lines(vm.emails()), (QStringList{"Newest|Ann|7.3.2024", "(No subject)|Ann|24.12.2023",
                                                  "Oldest|Ann|5.1.2022"}));
        QCOMPARE(vm.counterText(), QStringLiteral("3 emails"));

        vm.startSelection();
        QCOMPARE(vm.counterText(), QStringLiteral("0 of 3 emails selected"));
        vm.toggle(0);
        vm.toggle(2);
        QCOMPARE(vm.counterText(), QStringLiteral("2 of 3 emails selected"));
        QVERIFY(!vm.allSelected());
        // With two of three ticked the call completes the selection; called again with all three
        // ticked it empties it. One method serves both labels of the button, and allSelected()
        // tells which one applies.
        vm.toggleSelectAll(); // "Select all"
        QVERIFY(vm.allSelected());
        QCOMPARE(vm.selectedCount(), 3);
        vm.toggleSelectAll(); // "Clear selection"
        QCOMPARE(vm.selectedCount(), 0);

        // Another folder leaves selection mode with nothing ticked.
        vm.toggle(1);
        // Folders are addressed by their row, here 1 for Other and 0 for INBOX, and not by
        // database id. One row is still ticked at this moment, which is what makes the check on
        // selectionMode() below worth having.
        vm.chooseFolder(1);
        QVERIFY(!vm.selectionMode());
        // The counts 1 and 3 differ, so each wait can tell the new folder's list from the one
        // shown before.
        QVERIFY(waitUntil([&] { return vm.listState() == ListState::ListReady && vm.count() == 1; }));
        vm.chooseFolder(0);
        QVERIFY(waitUntil([&] { return vm.listState() == ListState::ListReady && vm.count() == 3; }));

        vm.startSelection();
        vm.toggle(0);
        vm.toggle(1);
        // The reply must be in place before deleteSelected() asks. Buttons are numbered from 0,
        // with Cancel first and the confirming button second.
        a.answers = {0}; // Cancel
        vm.deleteSelected();
        QVERIFY(waitUntil([&] { return a.asked.size() == 1; }));
        // The question has been asked, but a deletion would take effect later. The short wait
        // gives it the chance to show up before the count is compared.
        settle(50);
        QCOMPARE(vm.count(), 3);
        QVERIFY(vm.selectionMode());
        // Cancel left rows 0 and 1 ticked, so the second call works on the same two messages,
        // "Newest" and the one without a subject, and the body below says 2.
        a.answers = {1}; // Delete
        vm.deleteSelected();
        QVERIFY(waitUntil([&] { return !a.notices.isEmpty(); }));
        QCOMPARE(a.asked.last(), QStringLiteral("Delete selected emails?"));
        QCOMPARE(a.questionBodies.last(), QStringLiteral("2 selected email(s) will be permanently deleted from this folder."));
        QCOMPARE(a.notices.last(), QStringLiteral("2 email(s) deleted."));
        QVERIFY(!vm.selectionMode());
        // Both the counter and the rows are awaited, since lines() below reads whatever rows the
        // model holds at that time.
        QVERIFY(waitUntil([&] { return vm.count() == 1 && vm.emails()->rowCount() == 1; }));
        QCOMPARE(lines(vm.emails()), QStringList{"Oldest|Ann|5.1.2022"});
    }

    // A swipe answered with Cancel keeps the line; a confirmed one takes it
    // out at once and names the subject in the notice.
    void swipeDelete()
    {
        Archive a;
        const qint64 account = a.account(QStringLiteral("Work"));
        const qint64 inbox = a.folder(account, QStringLiteral("INBOX"));
        // The older message is the one without a subject, so it ends up in row 1, the row swiped
        // below.
        a.email(account, inbox, QString(), QDateTime(QDate(2023, 1, 1), QTime(8, 0)), 1);
        a.email(account, inbox, QStringLiteral("Keep me"), QDateTime(QDate(2024, 1, 1), QTime(8, 0)), 2);
        MailboxViewModel vm(a.env.get());
        QVERIFY(waitUntil([&] { return vm.listState() == ListState::ListReady && vm.count() == 2; }));
        // Run only for its effect of loading both lines before the swipe; the texts it returns are
        // not needed here.
        lines(vm.emails());
        // The signal's second argument tells whether the deletion was confirmed. It is sent for
        // Cancel as well, so a view can let the line slide back.
        QSignalSpy answered(&vm, &MailboxViewModel::swipeAnswered);
        a.answers = {0};
        vm.confirmSwipeDelete(1);
        QVERIFY(waitUntil([&] { return answered.size() == 1; }));
        QCOMPARE(answered.last().at(1).toBool(), false);
        QCOMPARE(a.questionBodies.last(), QStringLiteral("Should \"(No subject)\" be permanently deleted from the archive?"));
        QCOMPARE(vm.emails()->rowCount(), 2);

        a.answers = {1};
        vm.confirmSwipeDelete(1);
        QVERIFY(waitUntil([&] { return answered.size() == 2; }));
        QCOMPARE(answered.last().at(1).toBool(), true);
        // Compared without a wait: once the answer has been signalled the row must already be
        // gone, or the line would reappear for a moment. The notice and the counter may follow
        // later and are awaited.
        QCOMPARE(vm.emails()->rowCount(), 1);
        QVERIFY(waitUntil([&] { return !a.notices.isEmpty(); }));
        QCOMPARE(a.notices.last(), QStringLiteral("\"(No subject)\" deleted"));
        QVERIFY(waitUntil([&] { return vm.count() == 1; }));
        QCOMPARE(lines(vm.emails()), QStringList{"Keep me|Ann|1.1.2024"});
    }

    // Mail written into the shown folder appears in the list and the counter
    // while the user looks, and the lines already read stay read.
    void listFollowsWrites()
    {
        Archive a;
        const qint64 account = a.account(QStringLiteral("Work"));
        const qint64 inbox = a.folder(account, QStringLiteral("INBOX"));
        // Old 0 is dated 1 January 2020 and each next one a day later, so Old 49 is from 19
        // February. The uids run from 1 to 50, leaving 100 and up for the second batch.
        for (int i = 0; i < 50; ++i)
            a.email(account, inbox, QStringLiteral("Old %1").arg(i), QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addDays(i), i + 1);
        MailboxViewModel vm(a.env.get());
        QVERIFY(waitUntil([&] { return vm.listState() == ListState::ListReady && vm.count() == 50; }));
        EmailListModel *list = vm.emails();
        // Attached before the new mail is written, so each insertion made while the list is live
        // is checked as it happens.
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        lines(list);
        QSignalSpy reset(list, &QAbstractItemModel::modelReset);
        // New mail falls every second day from 1 December 2019 at 20:00. New 0 to New 15 are older
        // than all the old lines and go to the end; New 16, from 2 January, lands between Old 2
        // and Old 1, and so on up to New 29, 1 December plus 58 days, which is 28 January.
        // Insertions thus happen both at the end and in the middle.
        for (int i = 0; i < 30; ++i)
            a.email(account, inbox, QStringLiteral("New %1").arg(i), QDateTime(QDate(2019, 12, 1), QTime(20, 0)).addDays(i * 2), 100 + i);
        QVERIFY(waitUntil([&] { return vm.count() == 80 && list->rowCount() == 80; }));
        // The view keeps its model: the pointer must be the same one, and that model must not have
        // been reset.
        QCOMPARE(vm.emails(), list);
        QCOMPARE(reset.size(), 0);
        // Read directly, without lines() and its wait. The subject has to be there at once, which
        // shows that a line loaded earlier did not lose its text when rows were inserted below it.
        QCOMPARE(list->data(list->index(0), EmailListModel::SubjectRole).toString(), QStringLiteral("Old 49"));
        const QStringList all = lines(list);
        QCOMPARE(all.size(), 80);
        QVERIFY(all.contains(QStringLiteral("New 29|Ann|28.1.2020")));
    }

    void sizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1.0 KB";
        // The unit is chosen before rounding. 1048575 is one byte short of a megabyte, so it stays
        // in KB, and 1023.999 rounds to 1024.0.
        QTest::newRow("1,048,575") << qint64(1048575) << "1024.0 KB";
        QTest::newRow("1,048,576") << qint64(1048576) << "1.0 MB";
        QTest::newRow("2.5 MB") << qint64(2621440) << "2.5 MB";
    }
    void sizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(EmailDetailModel::formatSize(bytes), text);
    }

    void icons_data()
    {
        QTest::addColumn<QString>("mime");
        QTest::addColumn<QString>("icon");
        QTest::newRow("xlsx") << "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" << "table_chart";
        QTest::newRow("zip") << "application/x-zip-compressed" << "folder_zip";
        QTest::newRow("msword") << "application/msword" << "description";
        QTest::newRow("text") << "text/plain" << "attach_file";
        // Matching is sensitive to case, so this falls to the general icon while image/png in the
        // next row gets its own.
        QTest::newRow("upper case image") << "IMAGE/PNG" << "attach_file";
        QTest::newRow("image") << "image/png" << "image";
        QTest::newRow("pdf") << "application/pdf" << "picture_as_pdf";
    }
    void icons()
    {
        QFETCH(QString, mime);
        QFETCH(QString, icon);
        QCOMPARE(EmailDetailModel::iconForMime(mime), icon);
    }

    // Links that would make the web engine look up a host or connect ahead
    // of any request leave the document, whichever way they are written;
    // everything else stays as the sender wrote it.
    void hintsLeaveTheDocument_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        QTest::newRow("preconnect") << "<head><link rel=\"preconnect\" href=\"https://x.example/\"></head><p>Hi</p>"
                                    << "<head></head><p>Hi</p>";
        QTest::newRow("dns-prefetch, unquoted") << "<link rel=dns-prefetch href=//x.example><p>Hi</p>" << "<p>Hi</p>";
        QTest::newRow("prefetch, prerender, modulepreload")
            << "<link rel=\"prefetch\" href=\"a\"><p>Hi</p><link rel=\"prerender\" href=\"b\"><link rel=modulepreload href=c>"
            << "<p>Hi</p>";
        QTest::newRow("capitals") << "<LINK REL=\"PreConnect\" HREF=\"//x.example\"><p>Hi</p>" << "<p>Hi</p>";
        // rel is a list of words; one hint among them is enough for the whole element to go, even
        // beside a harmless word like icon.
        QTest::newRow("rel list") << "<link rel=\"icon dns-prefetch\" href=\"//x.example\"><p>Hi</p>" << "<p>Hi</p>";
        QTest::newRow("single quotes, line breaks, self-closing")
            << "<link\nhref='//x.example'\n rel = '\tpreconnect\n' /><p>Hi</p>" << "<p>Hi</p>";
        // &#99; is the letter c, so the value reads preconnect once references are resolved, as a
        // browser does before looking at it.
        QTest::newRow("character reference") << "<link rel=\"pre&#99;onnect\" href=\"//x.example\"><p>Hi</p>" << "<p>Hi</p>";
        // A > inside quotes does not end the tag. Ending there would miss the rel that follows and
        // leave part of the tag behind as text.
        QTest::newRow("quoted >") << "<link title=\"a>b\" rel=preconnect href=//x.example><p>Hi</p>" << "<p>Hi</p>";
        // Taking out the inner element joins "<li" and "nk rel=dns-prefetch …>" into a new link
        // element. A single pass over the original text would leave that one standing, so the
        // result of a removal has to be looked at again.
        QTest::newRow("spelled across a hint")
            << "<p>Hi</p><li<link rel=preconnect href=//x.example>nk rel=dns-prefetch href=//x.example>" << "<p>Hi</p>";
        // Without a closing > the tag reaches to the end of the text, and all of it goes.
        QTest::newRow("unterminated") << "<p>Hi</p><link rel=preconnect href=//x.example" << "<p>Hi</p>";
        QTest::newRow("style sheet") << "<link rel=\"stylesheet\" href=\"x.css\"><p>Hi</p>"
                                     << "<link rel=\"stylesheet\" href=\"x.css\"><p>Hi</p>";
        // The words rel=preconnect are part of the address here; the element's own rel is
        // stylesheet, so it stays.
        QTest::newRow("hint in another attribute") << "<link href=\"x.css?rel=preconnect\" rel=stylesheet><p>Hi</p>"
                                                   << "<link href=\"x.css?rel=preconnect\" rel=stylesheet><p>Hi</p>";
        QTest::newRow("another element") << "<linked rel=preconnect><p>Hi</p>" << "<linked rel=preconnect><p>Hi</p>";
        QTest::newRow("text about links") << "<p>Write &lt;link rel=preconnect&gt; in the head</p>"
                                          << "<p>Write &lt;link rel=preconnect&gt; in the head</p>";
    }
    void hintsLeaveTheDocument()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        const EmailDetailModel::Body body = EmailDetailModel::prepareBody(html, {});
        QVERIFY(body.html);
        // Measures what prepareBody puts in front of the message: "<p>Hi</p>" has 9 characters and
        // nothing is removed from it, so the rest of that document is the prefix. Cutting it off
        // leaves just the message part to compare.
        const qsizetype head = EmailDetailModel::prepareBody(QStringLiteral("<p>Hi</p>"), {}).document.size() - 9;
        QCOMPARE(body.document.mid(head), shown);
    }

    // Which form the body takes, and what the plain form says.
    void bodies_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("showHtml");
        QTest::addColumn<QString>("plain");
        QTest::newRow("both empty") << "" << "" << false << "";
        QTest::newRow("text only") << "" << "Hello there" << false << "Hello there";
        // The text column is empty, so the plain form has to be made from the markup, with the
        // tags dropped and the words kept.
        QTest::newRow("html") << "<p>Hello <b>there</b></p>" << "" << true << "Hello there";
        QString lines;
        // The loop stops at the first line that brings the length to 200000 or more. The expected
        // value is trimmed because the last line ends in a line break and bodies() compares
        // trimmed text.
        for (int i = 0; lines.size() < 200000; ++i)
            lines += QStringLiteral("Line %1 of a long message\n").arg(i);
        QTest::newRow("200 KB of text") << "" << lines << false << lines.trimmed();
        // 2100000 letters plus 7 characters of tags: too long to be shown as HTML, so the text
        // drawn from it is used. It has no line end at all, so this row also covers cutting where
        // no line end is near.
        QTest::newRow("html too big for the view")
            << ("<p>" + QString(2100000, u'x') + "</p>") << "" << false << QString(2100000, u'x');
    }
    void bodies()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QFETCH(bool, showHtml);
        QFETCH(QString, plain);
        const EmailDetailModel::Body body = EmailDetailModel::prepareBody(html, text);
        QCOMPARE(body.html, showHtml);
        QCOMPARE(body.text.trimmed(), plain);
        // A huge text comes in pieces cut at line ends; an ordinary one whole.
        if (!showHtml) {
            // Two limits are at work: a text is split only above 65536 characters, but the pieces
            // are then at most 16384 long. The text of about 200000 characters needs at least 13
            // pieces, the one of 2100000 at least 129.
            QCOMPARE(body.chunks.size() > 1, body.text.size() > 64 * 1024);
            qsizetype kept = 0;
            for (const QString &piece : body.chunks) {
                QVERIFY(piece.size() <= 16 * 1024);
                kept += piece.size();
            }
            // Nothing is lost but the line ends where the pieces were cut.
            QVERIFY(kept >= body.text.size() - body.chunks.size());
        }
        // The policy in a meta element governs only what comes after it, so it has to be the very
        // start of the document. The message follows unchanged at the end.
        if (showHtml) {
            // The guard comes before anything of the message.
            QVERIFY(body.document.startsWith(QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none';")));
            QVERIFY(body.document.endsWith(html));
        }
    }

    // Headers as the view shows them; a missing file says so, an existing one
    // opens with the system; only web and mail links leave the view.
    void messageView()
    {
        Archive a;
        const qint64 account = a.account(QStringLiteral("Work"));
        const qint64 inbox = a.folder(account, QStringLiteral("INBOX"));
        const qint64 id = a.email(account, inbox, QString(), QDateTime(QDate(2022, 3, 7), QTime(9, 5)), 1, {}, {});
        const QString present = a.dir.filePath(QStringLiteral("present.pdf"));
        // The file is created empty and closed again when the temporary goes. The label below
        // still says 1.0 KB, as the size is taken from the attachment row.
        QFile(present).open(QIODevice::WriteOnly);
        // The order matters for the calls below: present.pdf becomes attachment 0 and gone.txt,
        // for which no file is made, attachment 1.
        for (const auto &[name, path] : {std::pair{QStringLiteral("present.pdf"), present},
                                        std::pair{QStringLiteral("gone.txt"), a.dir.filePath(QStringLiteral("gone.txt"))}})
            a.attachment(id, name, path, name.endsWith(u"pdf") ? QStringLiteral("application/pdf") : QStringLiteral("text/plain"), 1024);
        EmailDetailModel vm(a.env.get());
        vm.setEmailId(id);
        // Body and attachments are both part of the condition, because having one does not tell
        // that the other has arrived.
        QVERIFY(waitUntil([&] { return vm.bodyReady() && vm.attachments().size() == 2; }));
        QCOMPARE(vm.subject(), QStringLiteral("(No subject)"));
        QCOMPARE(vm.from(), QStringLiteral("Ann <ann@example.org>"));
        QCOMPARE(vm.to(), QStringLiteral("bob@example.org"));
        QCOMPARE(vm.cc(), QString());
        QCOMPARE(vm.dateText(), QStringLiteral("7.3.2022 9:05"));
        QVERIFY(!vm.showHtml());
        QCOMPARE(vm.plainText(), QString()); // the view shows "(No content)"
        QCOMPARE(vm.attachments().at(0).toMap().value("label").toString(), QStringLiteral("present.pdf (1.0 KB)"));
        QCOMPARE(vm.attachments().at(0).toMap().value("icon").toString(), QStringLiteral("picture_as_pdf"));

        // The missing file comes first, so that the exact comparison of notices also shows nothing
        // was announced before it. Both outcomes are compared without waiting, so openAttachment
        // has to settle them before it returns.
        vm.openAttachment(1);
        QCOMPARE(a.notices, QStringList{"File not found"});
        vm.openAttachment(0);
        QCOMPARE(a.opener->opened, QStringList{QUrl::fromLocalFile(present).toString()});
        // No program for the type: said so, with the way to keep the file.
        a.opener->handles = false;
        vm.openAttachment(0);
        QCOMPARE(a.notices.last(), QStringLiteral("No program on this computer opens this type of file. Use “Save as…” "
                                                  "to keep a copy."));
        // Save as: a copy in the folder picked, never over a file already there.
        const QString target = a.dir.filePath(QStringLiteral("Saved"));
        QVERIFY(QDir().mkpath(target));
        // Two rounds into the same folder: the first writes present.pdf, the second finds the name
        // taken and must write "present (2).pdf".
        for (int round = 0; round < 2; ++round) {
            a.answers = {QUrl::fromLocalFile(target)};
            vm.saveAttachmentAs(0);
            QVERIFY(waitUntil([&] { return a.notices.last().startsWith(QStringLiteral("Attachment saved to ")); }));
            // Puts a blank entry last, so the wait in the second round cannot be met by the notice
            // left over from the first.
            a.notices.append(QString());
        }
        QCOMPARE(QDir(target).entryList(QDir::Files, QDir::Name), (QStringList{"present (2).pdf", "present.pdf"}));
        a.answers = {}; // the picker closed without a choice
        vm.saveAttachmentAs(0);
        // Nothing is expected to happen, so there is no condition to wait for; the pause gives an
        // unwanted copy time to appear.
        settle(100);
        QCOMPARE(QDir(target).entryList(QDir::Files).size(), 2);

        // Drops the attachment opened above, so that the list compared below holds links only. Of
        // the seven tried, the four with other schemes must leave no entry.
        a.opener->opened.clear();
        for (const char *link : {"https://example.org/a?b=c", "http://example.org/", "mailto:ann@example.org",
                                 "javascript:alert(1)", "file:///etc/passwd", "data:text/html,hi", "ftp://example.org/"})
            vm.openLink(QUrl(QString::fromLatin1(link)));
        QCOMPARE(a.opener->opened,
                 (QStringList{"https://example.org/a?b=c", "http://example.org/", "mailto:ann@example.org"}));
    }

    // An attachment the system would run as a program opens only after the
    // user has been told its type and sender and said yes; a document opens
    // at once, as before.
    void programsOpenOnlyAfterAsking_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");
        QTest::addRow("document") << QStringLiteral("Rechnung.pdf") << QVariantList{} << false << true;
        // The last suffix decides, not the .pdf in the middle; the question must name the type as
        // EXE.
        QTest::addRow("program, cancelled") << QStringLiteral("Rechnung.pdf.exe") << QVariantList{0} << true << false;
        // An empty list of answers means the question was closed without a reply, which must count
        // as no.
        QTest::addRow("program, dismissed") << QStringLiteral("setup.msi") << QVariantList{} << true << false;
        QTest::addRow("program, opened anyway") << QStringLiteral("tool.exe") << QVariantList{1} << true << true;
        QTest::addRow("script") << QStringLiteral("invoice.js") << QVariantList{0} << true << false;
        QTest::addRow("shortcut") << QStringLiteral("Photos.lnk") << QVariantList{0} << true << false;
        QTest::addRow("Office file with macros") << QStringLiteral("Budget.xlsm") << QVariantList{0} << true << false;
        QTest::addRow("Office file without macros") << QStringLiteral("Budget.xlsx") << QVariantList{} << false << true;
    }

    void programsOpenOnlyAfterAsking()
    {
        QFETCH(QString, name);
        QFETCH(QVariantList, answers);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        Archive a;
        const qint64 account = a.account(QStringLiteral("Work"));
        const qint64 inbox = a.folder(account, QStringLiteral("INBOX"));
        const qint64 id = a.email(account, inbox, QStringLiteral("Invoice"), QDateTime(QDate(2022, 3, 7), QTime(9, 5)), 1, {}, {});
        const QString path = a.dir.filePath(name);
        QFile file(path);
        // Each row gets the same two bytes and the same general MIME type, so within this test
        // only the file name can make the difference between asking and opening at once.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("MZ");
        file.close();
        a.attachment(id, name, path, QStringLiteral("application/octet-stream"), 2);
        EmailDetailModel vm(a.env.get());
        vm.setEmailId(id);
        QVERIFY(waitUntil([&] { return vm.bodyReady() && vm.attachments().size() == 1; }));
        // Set before the call, because the question is asked while the attachment is being opened.
        a.answers = answers;
        vm.openAttachment(0);
        // A fixed pause, since several rows expect no question or no opening, and an absence
        // cannot be waited for.
        settle(200);
        QCOMPARE(!a.asked.isEmpty(), asked);
        if (asked) {
            // Compared with a list of one entry, so asking twice fails as well. That also makes
            // the first body the right one to read below.
            QCOMPARE(a.asked, QStringList{"Open a program?"});
            const QString body = a.questionBodies.constFirst();
            QVERIFY2(body.contains(name), qPrintable(body));
            // suffix() returns what follows the last dot: for Rechnung.pdf.exe the text looked for
            // is " type EXE,".
            QVERIFY2(body.contains(QStringLiteral(" type %1,").arg(QFileInfo(name).suffix().toUpper())), qPrintable(body));
            QVERIFY2(body.contains(QStringLiteral("from Ann <ann@example.org>.")), qPrintable(body));
        }
        QCOMPARE(a.opener->opened, opened ? QStringList{QUrl::fromLocalFile(path).toString()} : QStringList{});
    }

    void deletedMessageShowsTheError()
    {
        Archive a;
        EmailDetailModel vm(a.env.get());
        // The archive is new and has no messages, so any id is unknown. The model has to end in
        // Failed instead of waiting on for a body.
        vm.setEmailId(4711);
        QVERIFY(waitUntil([&] { return vm.state() == EmailDetailModel::State::Failed; }));
        QVERIFY(vm.errorText().startsWith(QStringLiteral("Error: ")));
    }
};

// Supplies main() and the application object. The class is declared in a .cpp file, so the code
// moc generates for its Q_OBJECT has to be included after it, on the next line, or the slots would
// not be found and the program would not link.
QTEST_MAIN(TestMailboxViews)
#include "tst_mailbox_views.moc"
