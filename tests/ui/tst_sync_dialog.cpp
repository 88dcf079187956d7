// The archiving dialog's run without a window, against the private Dovecot,
// a real archive and the real Secret Service, with a short countdown tick.

#include "app_fixture.h"
#include "common/dovecot_server.h"
#include "common/imap_fault_relay.h"
#include "common/oauth_test_provider.h"
#include "common/test_support.h"
#include "database/app_database.h"
#include "features/sync/sync_dialog_model.h"
#include "mail/imap/imap_client.h"
#include "mail/mail_service.h"
#include "mail/oauth_tokens.h"
#include "storage/secure_storage.h"

using namespace korvane;
using namespace korvane::test;
using Step = SyncDialogModel::Step;

namespace {
// Seconds since the epoch, in July 2017. Old messages are added with kOld + i, so they have
// distinct, rising times, while the message in "Recent" gets the current time instead.
const qint64 kOld = 1500000000;

QByteArray plain(int i)
{
    // The Date header is the same fixed day in 2017 for each message, also for the one put in
    // "Recent". That one is still not counted as a match, so what separates it from "Big" is the
    // time handed to addMessage, not this header.
    return QStringLiteral("From: a@example.org\r\nTo: b@example.org\r\nSubject: Message %1\r\n"
                          "Date: Mon, 3 Jul 2017 10:00:00 +0000\r\nMessage-ID: <s%1@example.org>\r\n\r\nBody %1\r\n")
        .arg(i)
        .toUtf8();
}

// Same idea with one CSV attachment per message. The file is called figures.csv in all of them, so
// the archive has to keep the messages' attachments apart by something other than the file name;
// trashOnlyWhatIsSafe relies on there being one folder per email id. The ids start with r, which
// keeps them distinct from those of plain().
QByteArray withAttachment(int i)
{
    return QStringLiteral("From: a@example.org\r\nTo: b@example.org\r\nSubject: Report %1\r\n"
                          "Date: Mon, 3 Jul 2017 10:00:00 +0000\r\nMessage-ID: <r%1@example.org>\r\n"
                          "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
                          "--b\r\nContent-Type: text/plain\r\n\r\nSee the figures %1.\r\n"
                          "--b\r\nContent-Type: text/csv\r\nContent-Disposition: attachment; filename=\"figures.csv\"\r\n\r\n"
                          "month,amount\r\n1,%1\r\n--b--\r\n")
        .arg(i)
        .toUtf8();
}
} // namespace

// Tests that drive SyncDialogModel as the window would: start() leads to Counted, download() to
// BatchDone, and keepAndContinue() or trashAndContinue() to the next batch or Done. The model
// works asynchronously, so each test waits for a step with waitUntil before it checks numbers. One
// server serves the whole class, and tests that move mail have their own user, because a move
// changes what a later test would find there.
class TestSyncDialog : public QObject {
    Q_OBJECT

    DovecotServer m_server;

    // The application's surroundings for one test row, built anew each time: archive folder,
    // settings, mail service and accounts. Declare it before the dialog, since the model is given
    // env as a bare pointer and locals are destroyed in reverse order.
    struct Fixture : AppFixture {
        // The defaults suit tests that want one page of results: with a page size of 10000 even
        // the 120 messages of "Big" fit, and only furtherPages passes a smaller one.
        Fixture(const DovecotServer &server, int batchSize, bool autoTrash, int pageSize = 10000)
            : AppFixture(QString())
        {
            storage = dir.filePath(QStringLiteral("Archive"));
            QDir().mkpath(storage);
            awaitTask(registry->storagePathSetting()->setPath(storage));
            awaitTask(registry->batchSizeSetting()->setSize(batchSize));
            // The setting is changed here by a toggle, so it is compared first; toggling without
            // looking would turn off a preference that is already as the test wants it.
            if (registry->autoTrashTimerSetting()->enabled() != autoTrash)
                awaitTask(registry->autoTrashTimerSetting()->toggle());
            // The fixture's mail service is replaced by one that knows the test server's CA and
            // uses the chosen page size. This has to happen before a dialog starts, as the run
            // uses the service in the registry.
            MailServiceOptions options;
            options.caCertificates = server.caCertificates();
            options.searchPageSize = pageSize;
            registry->useMailService(std::make_shared<MailService>(options));
        }
        QString storage;
        AppDatabase &db() { return *registry->appDatabase(); }
        // Stores an account with its chosen folders and its password, and returns the row read
        // back from the database, so the dialog gets an account with its real id. Without a
        // plainPort it connects with TLS straight to the server; with one it connects unencrypted
        // to that port, which is how the fault relay gets to read and alter the IMAP lines.
        Account account(const DovecotServer &server, const QString &user, const QStringList &chosen,
                        std::optional<QString> password = QStringLiteral("pw"),
                        const QString &host = QStringLiteral("127.0.0.1"), quint16 plainPort = 0)
        {
            AccountValues v;
            v.email = user;
            v.displayName = user;
            v.imapServer = host;
            v.imapPort = plainPort ? plainPort : server.ports().imaps;
            v.protocol = MailProtocol::imap;
            v.authType = AuthType::password;
            v.useSsl = plainPort == 0;
            const qint64 id = awaitTask(db().insertAccount(v));
            for (const QString &path : chosen) {
                FolderValues folder;
                folder.accountId = id;
                folder.path = path;
                folder.displayName = path;
                // Marks the folder as chosen for archiving. An empty list of paths therefore gives
                // an account without any chosen folder, which is a case of its own in
                // endsBeforeDownloading.
                folder.shouldSync = true;
                awaitTask(db().insertFolder(folder));
            }
            const auto secrets = registry->secureStorageService();
            // Without a password the credentials are deleted, not just left unsaved: the Secret
            // Service is the real one, and an entry left under the same account id would make the
            // account look as if it had a password.
            if (password)
                awaitTask(secrets->savePassword(id, *password));
            else
                awaitTask(secrets->deleteCredentials(id));
            return awaitTask(db().getAccount(id));
        }
        std::unique_ptr<SyncDialogModel> dialog(const Account &account)
        {
            auto model = std::make_unique<SyncDialogModel>(env.get(), account);
            // Shortens only the time between two countdown steps. The seconds the model reports
            // still run through their full values, which autoTrashRunsTheWholeFolder checks as 10
            // to 1 and 5 to 1.
            model->setTickInterval(5);
            return model;
        }
    };

    // Asks the server itself through a separate client and a fresh login, so the answer does not
    // depend on what the dialog or the application's mail service believes. It goes to the
    // server's own TLS port even when the account under test goes through a relay. The list is
    // sorted because callers compare it with UIDs in ascending order.
    QList<quint64> uidsOnServer(const QString &user, const QByteArray &folder) const
    {
        imap::ClientOptions options;
        options.caCertificates = m_server.caCertificates();
        imap::ImapClient client(options);
        awaitTask(client.connectToServer("127.0.0.1", m_server.ports().imaps, true));
        awaitTask(client.login(user, "pw"));
        awaitTask(client.select(folder));
        // ALL also matches messages that are flagged as deleted but not yet expunged. That is why
        // the originals still count in the row of trashWithoutMove that expects 12 left in the
        // inbox.
        QList<quint64> uids = awaitTask(client.search("ALL", true));
        awaitTask(client.logout());
        std::sort(uids.begin(), uids.end());
        return uids;
    }
    qint64 onServer(const QString &user, const QByteArray &folder) const { return uidsOnServer(user, folder).size(); }

private Q_SLOTS:
    // Creates the users and fills their mailboxes before the server starts. QtTest runs none of
    // the tests if this function fails, so a server that does not start is reported once, with its
    // own error text.
    void initTestCase()
    {
        for (const char *user : {"nopass", "nofolder", "batches", "auto", "cancel", "paged", "gone", "nomove", "nouidplus",
                                 "refused", "unstored", "parents", "renewed", "rebuilt"})
            m_server.addUser(user, "pw");
        // "Geschäftlich" only holds other folders: the server lists it as a parent that cannot be opened.
        for (int i = 1; i <= 4; ++i)
            m_server.addMessage("parents", QStringLiteral("Geschäftlich.Kunden"), plain(i), kOld + i);
        for (int i = 5; i <= 7; ++i)
            m_server.addMessage("parents", "INBOX", plain(i), kOld + i);
        m_server.addMessage("parents", QStringLiteral("Locked"), plain(8), kOld + 8);
        // The 50 messages go into an empty inbox one after the other, so they get the UIDs 1 to
        // 50. trashOnlyWhatIsSafe depends on this when it refuses the set 1:50 and the single UIDs
        // 7 and 31.
        for (const char *user : {"refused", "unstored"})
            for (int i = 1; i <= 50; ++i)
                m_server.addMessage(user, "INBOX", withAttachment(i), kOld + i);
        // 120 is chosen so that it does not divide evenly: batches of 100 give 100 and 20, batches
        // of 50 give 50, 50 and 20, so both users end with a partly filled last batch.
        for (const char *user : {"batches", "auto"}) {
            m_server.addMessage(user, "Recent", plain(0), QDateTime::currentSecsSinceEpoch());
            for (int i = 1; i <= 120; ++i)
                m_server.addMessage(user, "Big", plain(i), kOld + i);
        }
        for (int i = 1; i <= 60; ++i)
            m_server.addMessage("cancel", "INBOX", plain(i), kOld + i);
        for (int i = 1; i <= 25; ++i)
            m_server.addMessage("paged", "INBOX", plain(i), kOld + i);
        for (int i = 1; i <= 3; ++i)
            m_server.addMessage("renewed", "INBOX", plain(i), kOld + i);
        for (const char *user : {"gone", "rebuilt"})
            for (int i = 1; i <= 10; ++i)
                m_server.addMessage(user, "INBOX", plain(i), kOld + i);
        for (const char *user : {"nomove", "nouidplus"})
            for (int i = 1; i <= 12; ++i)
                m_server.addMessage(user, "INBOX", plain(i), kOld + i);
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void endsBeforeDownloading_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no password") << "nopass" << false
                                     << "No password/token stored. Please edit the account and save the credentials.";
        QTest::newRow("no folder chosen") << "nofolder" << true
                                          << "No folders selected for synchronization.\nPlease select folders to archive first.";
    }
    // Neither row chooses a folder, so the account without a password lacks both things. It still
    // gets the message about the password, which shows that the credentials are checked before the
    // folders.
    void endsBeforeDownloading()
    {
        QFETCH(QString, user);
        QFETCH(bool, password);
        QFETCH(QString, message);
        Fixture f(m_server, 100, true);
        const Account account = f.account(m_server, user, {}, password ? std::optional<QString>(QStringLiteral("pw")) : std::nullopt);
        auto dialog = f.dialog(account);
        QCOMPARE(dialog->title(), QStringLiteral("Archiving - ") + user);
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Done; }, 20000));
        QCOMPARE(dialog->resultMessage(), message);
        // Both problems can be seen from local data, so the run must end without having opened a
        // connection to the server.
        QVERIFY(!f.registry->mailService()->isConnected());
        // Held (or its absence logged) while the dialog is open, released on every way out.
        QVERIFY(dialog->holdsWakeLock());
        dialog->close();
        QVERIFY(!dialog->holdsWakeLock());
    }

    // An expired sign-in whose renewal fails ends the run before it connects:
    // a refusal tells the user to sign in again, an outage only to wait; the
    // stored sign-in stays either way.
    void failedRenewalSaysWhatToDo_data()
    {
        // The second message stops at the opening bracket because the text after it depends on how
        // the provider failed; the test compares only the beginning.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("message");
        QTest::addRow("refused") << true
                                 << QStringLiteral("The sign-in of expired@outlook.com is no longer valid. Open the "
                                                   "account and choose “Sign in again with OAuth2”.");
        QTest::addRow("provider down") << false
                                       << QStringLiteral("The sign-in server for expired@outlook.com cannot be reached "
                                                         "right now (");
    }

    // Runs an OAuth account against a local provider that either refuses the refresh token or
    // answers with HTTP status 503. The user is not created on the mail server, as the run has to
    // end before it gets there.
    void failedRenewalSaysWhatToDo()
    {
        QFETCH(bool, refused);
        QFETCH(QString, message);
        Fixture f(m_server, 100, true);
        OAuthTestProvider provider;
        if (refused)
            provider.setRefuseRefresh(true);
        else
            provider.setTokenFailure(503);
        f.registry->useOAuthProviders(OAuthProviders({provider.asMicrosoft()}));
        Account account = f.account(m_server, QStringLiteral("expired@outlook.com"), {QStringLiteral("INBOX")}, std::nullopt);
        // The type is changed only in the copy handed to the dialog; the database row still says
        // password. Reading the account again after this line would undo the change.
        account.authType = AuthType::oauth2;
        const auto secrets = f.registry->secureStorageService();
        // An access token that ran out 60 seconds ago forces the run to renew it before anything
        // else. With a later expiry the provider might not be asked at all.
        awaitTask(secrets->saveOAuthTokens(account.id, QStringLiteral("old-access"), QStringLiteral("old-refresh"),
                                           QDateTime::currentDateTimeUtc().addSecs(-60)));
        auto dialog = f.dialog(account);
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Done; }, 20000));
        QVERIFY2(dialog->resultMessage().startsWith(message), qPrintable(dialog->resultMessage()));
        // Exactly one request: the renewal was tried, and neither a refusal nor an outage leads to
        // a second attempt within the run.
        QCOMPARE(provider.tokenRequests().size(), 1);
        QVERIFY(!f.registry->mailService()->isConnected());
        QCOMPARE(awaitTask(secrets->getOAuthRefreshToken(account.id)), QStringLiteral("old-refresh"));
        // The tokens lie in the real Secret Service and would outlast the fixture, so the test
        // removes them itself.
        awaitTask(secrets->deleteCredentials(account.id));
    }

    // The server shows another certificate than the one trusted for the
    // account (renewed, or someone in between): refused, said so, and trusted
    // only when the user confirms the new one, after which the run goes on.
    void changedCertificate_data()
    {
        // The button the user presses in the question: 1 confirms the new certificate, 0 leaves
        // things as they were.
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("trusted again") << QVariant(1);
        QTest::newRow("cancelled") << QVariant(0);
    }
    void changedCertificate()
    {
        QFETCH(QVariant, answer);
        Fixture f(m_server, 100, true);
        // Replaces the fixture's mail service by one that is not given the test server's CA, so
        // that the pin stored with the account decides about the certificate.
        f.registry->useMailService(std::make_shared<MailService>(MailServiceOptions()));
        Account account = f.account(m_server, QStringLiteral("renewed"), {QStringLiteral("INBOX")});
        // The pin names the right host and port but carries the SHA-256 of an arbitrary text,
        // which no real certificate has. It therefore applies to this connection and does not
        // match, just as after a change of certificate.
        CertificatePin old{QStringLiteral("127.0.0.1"), quint16(account.imapPort),
                           QCryptographicHash::hash("the certificate before", QCryptographicHash::Sha256)};
        // Only the pin is set in these values; the rest of the account stays as it was. The
        // account is read again afterwards because the dialog works with the copy it is given, and
        // the earlier copy has no pin.
        AccountValues pinned;
        pinned.trustedCertificate.emplace(old.toString());
        awaitTask(f.db().updateAccount(account.id, pinned));
        account = awaitTask(f.db().getAccount(account.id));
        auto dialog = f.dialog(account);
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Done; }, 20000));
        QVERIFY2(dialog->resultMessage().startsWith(
                     QStringLiteral("Connection error: The server shows another certificate than the one you trusted")),
                 qPrintable(dialog->resultMessage()));
        QVERIFY(dialog->canTrustCertificate());
        // The answer has to be queued before trustCertificate() asks, since there is no window in
        // which it could be given later. The question itself appears some time after the call,
        // hence the wait.
        f.answers << answer;
        dialog->trustCertificate();
        QVERIFY(waitUntil([&] { return !f.asked.isEmpty(); }));
        QCOMPARE(f.asked, QStringList{"Trust this certificate?"});
        if (answer.toInt() != 1) {
            // Nothing is expected to happen after a cancel, so there is no step to wait for. The
            // pause gives a run that wrongly starts again time to show itself before the step and
            // the stored pin are compared.
            settle(100);
            QCOMPARE(dialog->step(), Step::Done);
            QCOMPARE(awaitTask(f.db().getAccount(account.id)).trustedCertificate, old.toString());
            dialog->close();
            return;
        }
        // The confirmed run starts again without another start() and gets as far as counting the
        // three messages of this user.
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Counted; }, 20000));
        QCOMPARE(dialog->foundTotal(), 3);
        QVERIFY(!dialog->canTrustCertificate());
        // The new pin is read from the database, not from the dialog, so this shows that it was
        // stored. It must hold for the same host and port, with a different hash.
        const CertificatePin now = CertificatePin::parse(awaitTask(f.db().getAccount(account.id)).trustedCertificate.value());
        QVERIFY(now.appliesTo(QStringLiteral("127.0.0.1"), account.imapPort));
        QVERIFY(now.sha256 != old.sha256);
        dialog->close();
    }

    // Two folders with 0 and 120 matches in batches of 100: 100 and 20, the
    // second the last ("Keep" unavailable); Keep & continue moves nothing,
    // Trash & finish moves the stored 20.
    void batchesKeepAndTrash()
    {
        Fixture f(m_server, 100, false);
        const Account account = f.account(m_server, QStringLiteral("batches"), {QStringLiteral("Recent"), QStringLiteral("Big")});
        auto dialog = f.dialog(account);
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Counted; }, 20000));
        QCOMPARE(dialog->foundTotal(), 120);
        // A folder without matches gets no row: "Recent" is chosen and searched but does not
        // appear in the list.
        QCOMPARE(dialog->folderCounts(),
                 (QVariantList{QVariantMap{{"name", "Big"}, {"count", "120 emails"}}}));
        QVERIFY(!dialog->pagesCapped());

        dialog->download();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::BatchDone; }, 30000));
        QCOMPARE(dialog->batchNumber(), 1);
        QCOMPARE(dialog->batchCount(), 2);
        QVERIFY(!dialog->isLastBatch());
        QCOMPARE(dialog->lastBatchArchived(), 100);
        QCOMPARE(dialog->autoTrashSeconds(), 0);
        dialog->keepAndContinue();
        // The batch number is part of the condition because the step is BatchDone before and
        // after. Waiting for the step alone could accept the first batch again.
        QVERIFY(waitUntil([&] { return dialog->step() == Step::BatchDone && dialog->batchNumber() == 2; }, 30000));
        QVERIFY(dialog->isLastBatch());
        QCOMPARE(dialog->lastBatchArchived(), 20);
        QCOMPARE(dialog->archivedTotal(), 120);
        dialog->keepAndContinue(); // not offered for the last batch
        QCOMPARE(dialog->step(), Step::BatchDone);

        dialog->trashAndContinue();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Done; }, 30000));
        // Only the second batch is moved. The 100 messages of the first are archived too, but they
        // were kept, so they stay in "Big" and are missing from this number.
        QCOMPARE(dialog->trashedTotal(), 20);
        QCOMPARE(dialog->resultMessage(), QString());
        QCOMPARE(onServer("batches", "Big"), 100);
        QCOMPARE(onServer("batches", "Trash"), 20);
        QVERIFY(!dialog->endedEarly());
        QCOMPARE(dialog->summary(), QStringLiteral("120 emails archived successfully, 20 of them moved to the trash."));
        dialog->close();
    }

    // With the auto-trash preference on, each batch goes to the trash when
    // its countdown ends and the next one starts after the second countdown.
    void autoTrashRunsTheWholeFolder()
    {
        Fixture f(m_server, 50, true);
        const Account account = f.account(m_server, QStringLiteral("auto"), {QStringLiteral("Big")});
        auto dialog = f.dialog(account);
        QList<int> autoSeconds;
        QList<int> nextSeconds;
        // The changed signal can come several times with the same seconds, so a value is recorded
        // only when it differs from the last one. The next batch's countdown is still recorded in
        // full, as its 10 follows the 1 that ended the one before.
        QObject::connect(dialog.get(), &SyncDialogModel::changed, dialog.get(), [&] {
            if (dialog->step() == Step::BatchDone && dialog->autoTrashSeconds() > 0
                && (autoSeconds.isEmpty() || autoSeconds.last() != dialog->autoTrashSeconds()))
                autoSeconds << dialog->autoTrashSeconds();
            if (dialog->step() == Step::TrashDone && (nextSeconds.isEmpty() || nextSeconds.last() != dialog->nextBatchSeconds()))
                nextSeconds << dialog->nextBatchSeconds();
        });
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Counted; }, 20000));
        // The last call the test makes until the run is done: three batches of 50, 50 and 20 are
        // downloaded and moved by the countdowns alone.
        dialog->download();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Done; }, 60000));
        QCOMPARE(dialog->archivedTotal(), 120);
        QCOMPARE(dialog->trashedTotal(), 120);
        // Only the first countdown of each kind is compared; the lists go on with those of the
        // later batches.
        QCOMPARE(autoSeconds.mid(0, 10), (QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(nextSeconds.mid(0, 5), (QList<int>{5, 4, 3, 2, 1}));
        QCOMPARE(onServer("auto", "Big"), 0);
        QCOMPARE(onServer("auto", "Trash"), 120);
        dialog->close();
    }

    // More matches than a page holds: the capped notice, then each further
    // page fetched after the batches of the one before, until all are
    // offered; the batch number never passes the count shown beside it.
    void furtherPages()
    {
        // Pages of 10 and batches of 4, for 25 messages. A batch does not reach across pages, so
        // the pages of 10, 10 and 5 give 4 + 4 + 2, 4 + 4 + 2 and 4 + 1, which makes the 8 batches
        // checked below.
        Fixture f(m_server, 4, false, 10);
        const Account account = f.account(m_server, QStringLiteral("paged"), {QStringLiteral("INBOX")});
        auto dialog = f.dialog(account);
        QStringList statuses;
        // Repeats of the same text are dropped, so each entry is one change of status and counting
        // a text tells how often that phase began. Two further pages mean two entries for loading
        // more.
        QObject::connect(dialog.get(), &SyncDialogModel::changed, dialog.get(), [&] {
            if (statuses.isEmpty() || statuses.last() != dialog->statusText())
                statuses << dialog->statusText();
        });
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Counted; }, 20000));
        QVERIFY(dialog->pagesCapped());
        QCOMPARE(dialog->foundTotal(), 25);
        dialog->download();
        int batches = 0;
        while (true) {
            // Done is accepted as well because it is what ends the loop after the last batch. A
            // wait that still saw the BatchDone of the batch just answered would count it twice,
            // and the total of 8 would give that away.
            QVERIFY(waitUntil([&] { return dialog->step() == Step::BatchDone || dialog->step() == Step::Done; }, 30000));
            if (dialog->step() == Step::Done)
                break;
            ++batches;
            QVERIFY2(dialog->batchNumber() <= dialog->batchCount(),
                     qPrintable(QStringLiteral("%1 / %2").arg(dialog->batchNumber()).arg(dialog->batchCount())));
            if (dialog->isLastBatch())
                dialog->trashAndContinue();
            else
                dialog->keepAndContinue();
        }
        QCOMPARE(batches, 8);
        QCOMPARE(dialog->archivedTotal(), 25);
        // The last batch holds one message and is the only one sent to the trash, so 24 stay in
        // the inbox. Kept messages thus remain on the server while the later pages are fetched,
        // and must not be offered again.
        QCOMPARE(dialog->trashedTotal(), 1);
        QCOMPARE(statuses.count(QStringLiteral("Loading more emails from INBOX...")), 2);
        QCOMPARE(onServer("paged", "INBOX"), 24);
        dialog->close();
    }

    // Servers without MOVE (copy, flag, UID EXPUNGE) and without UIDPLUS
    // either (copy and flag; the originals stay flagged until the server expunges).
    void trashWithoutMove_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("leftInInbox");
        // The host decides which capabilities the server shows to the client; the mailboxes behind
        // it are the same server's.
        QTest::newRow("no MOVE") << "nomove" << "127.0.0.3" << 0;
        QTest::newRow("no MOVE, no UIDPLUS") << "nouidplus" << "127.0.0.4" << 12;
    }
    void trashWithoutMove()
    {
        QFETCH(QString, user);
        QFETCH(QString, host);
        QFETCH(int, leftInInbox);
        // A batch size of 12 puts all messages into one batch, which is also the last, so a single
        // trashAndContinue() ends the run.
        Fixture f(m_server, 12, false);
        const Account account = f.account(m_server, user, {QStringLiteral("INBOX")}, QStringLiteral("pw"), host);
        auto dialog = f.dialog(account);
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Counted; }, 20000));
        QCOMPARE(dialog->foundTotal(), 12);
        dialog->download();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::BatchDone; }, 30000));
        QVERIFY(dialog->isLastBatch());
        dialog->trashAndContinue();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Done; }, 30000));
        // All 12 count as moved in both rows, also where the originals are only flagged and still
        // lie in the inbox: the copy in the trash is what counts.
        QCOMPARE(dialog->trashedTotal(), 12);
        dialog->close();
        QCOMPARE(onServer(user, "Trash"), 12);
        QCOMPARE(onServer(user, "INBOX"), leftInInbox);
    }

    // The storage folder went away before the move: nothing is moved, the
    // user is told, and the mail stays on the server.
    void storageGoneMovesNothing()
    {
        Fixture f(m_server, 10, false);
        const Account account = f.account(m_server, QStringLiteral("gone"), {QStringLiteral("INBOX")});
        auto dialog = f.dialog(account);
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Counted; }, 20000));
        dialog->download();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::BatchDone; }, 30000));
        // Makes sure that all ten were stored before the folder disappears. The dialog's own
        // numbers would then allow the move, so it has to look at the archive again right before
        // it.
        QCOMPARE(dialog->lastBatchStored(), 10);
        QVERIFY(QDir().rename(f.storage, f.storage + QStringLiteral("-moved")));
        dialog->trashAndContinue();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Done; }, 30000));
        QCOMPARE(dialog->trashedTotal(), 0);
        QVERIFY(f.notices.last().startsWith(QStringLiteral("Error while moving: ")));
        QCOMPARE(onServer("gone", "INBOX"), 10);
        QCOMPARE(onServer("gone", "Trash"), 0);
        dialog->close();
    }

    // The folder is rebuilt on the server while the dialog waits at "batch
    // done": its UIDs may now name other messages, so none is moved.
    void rebuiltBeforeTrashMovesNothing()
    {
        // Stands between the dialog and the server's unencrypted port and is declared before the
        // fixture, so it outlives the connections that go through it.
        ImapFaultRelay relay(m_server.ports().imap);
        Fixture f(m_server, 10, false);
        const Account account = f.account(m_server, QStringLiteral("rebuilt"), {QStringLiteral("INBOX")},
                                          QStringLiteral("pw"), QStringLiteral("127.0.0.1"), relay.port());
        auto dialog = f.dialog(account);
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Counted; }, 20000));
        dialog->download();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::BatchDone; }, 30000));
        QCOMPARE(dialog->lastBatchStored(), 10);
        // UIDs are only valid together with the folder's UIDVALIDITY. From here on the relay
        // reports another value, which only has to differ from the one seen while downloading. The
        // real mailbox is not touched, so the checks at the end still find all ten messages
        // through the direct port.
        relay.reportValidity(4242);
        dialog->trashAndContinue();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Done; }, 30000));
        QCOMPARE(dialog->trashedTotal(), 0);
        QVERIFY2(f.notices.last().contains(QStringLiteral("was rebuilt on the server")), qPrintable(f.notices.last()));
        QCOMPARE(onServer("rebuilt", "INBOX"), 10);
        QCOMPARE(onServer("rebuilt", "Trash"), 0);
        dialog->close();
    }

    // Only what this run stored whole leaves the server, and only what the
    // server really moved is counted: one batch of 50 with attachments, once
    // with two moves refused by the server, once with one message whose
    // attachment cannot be written (its folder is blocked by a file).
    void trashOnlyWhatIsSafe_data()
    {
        // A blockedEmailId of 0 means that no message is blocked, and an empty list that no move
        // is refused, so each row brings in one kind of failure. With 7 and 31 refused, 50 are
        // stored and 48 moved; with one attachment not written, 49 are stored and those 49 moved.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QList<quint64>>("refusedUids");
        QTest::addColumn<qint64>("blockedEmailId");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("trashed");
        QTest::newRow("2 of 50 moves refused") << "refused" << QList<quint64>{7, 31} << qint64(0) << 50 << 48;
        QTest::newRow("1 of 50 not stored") << "unstored" << QList<quint64>{} << qint64(3) << 49 << 49;
    }
    void trashOnlyWhatIsSafe()
    {
        QFETCH(QString, user);
        QFETCH(QList<quint64>, refusedUids);
        QFETCH(qint64, blockedEmailId);
        QFETCH(int, stored);
        QFETCH(int, trashed);
        ImapFaultRelay relay(m_server.ports().imap);
        // The set the batch is moved with is refused, then each message is
        // moved on its own and these are refused again.
        if (!refusedUids.isEmpty())
            relay.refuse("UID MOVE 1:50 ");
        // The blank after the number ends it, so that a refusal of 3, for example, would not also
        // catch 31.
        for (const quint64 uid : refusedUids)
            relay.refuse("UID MOVE " + QByteArray::number(uid) + ' ');
        Fixture f(m_server, 50, false);
        const Account account = f.account(m_server, user, {QStringLiteral("INBOX")}, QStringLiteral("pw"),
                                          QStringLiteral("127.0.0.1"), relay.port());
        // The attachments of an email go into a folder named after its id, below the account's. A
        // plain file of that name keeps the folder from being created. This has to be in place
        // before the download and relies on the ids of the fixture's database, where the 50 emails
        // include number 3.
        if (blockedEmailId) {
            const QString parent = QStringLiteral("%1/attachments/%2").arg(f.storage).arg(account.id);
            QVERIFY(QDir().mkpath(parent));
            QFile blocker(QStringLiteral("%1/%2").arg(parent).arg(blockedEmailId));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        LogCapture log("korvane");
        auto dialog = f.dialog(account);
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Counted; }, 20000));
        QCOMPARE(dialog->foundTotal(), 50);
        dialog->download();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::BatchDone; }, 30000));
        // Archived and stored are different counts: the message whose attachment could not be
        // written still counts as archived, but not as stored, and only stored ones may leave the
        // server.
        QCOMPARE(dialog->lastBatchArchived(), 50);
        QCOMPARE(dialog->lastBatchStored(), stored);
        dialog->trashAndContinue();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Done; }, 30000));
        QCOMPARE(dialog->trashedTotal(), trashed);
        dialog->close();

        // One refusal for the whole set plus one for each single message: 2 refused UIDs give 3.
        // The application must log a warning for each of them.
        const qsizetype refusals = refusedUids.isEmpty() ? 0 : refusedUids.size() + 1;
        QCOMPARE(relay.refused().size(), refusals);
        const QStringList warnings = log.lines(QtWarningMsg).filter(QRegularExpression(QStringLiteral("UID MOVE .* failed")));
        QCOMPARE(warnings.size(), refusals);
        // The UIDs expected to stay in the inbox. Comparing the list and not just its length shows
        // that the right messages stayed. The blocked message's UID is looked up by its email id,
        // since the two numbers need not be equal.
        QList<quint64> left = refusedUids;
        if (blockedEmailId) {
            const Email unstored = awaitTask(f.db().getEmail(blockedEmailId));
            QVERIFY(unstored.uid > 0);
            left << quint64(unstored.uid);
        }
        QCOMPARE(uidsOnServer(user, "INBOX"), left);
        QCOMPARE(onServer(user, "Trash"), trashed);
    }

    // Cancel while a batch downloads: done at once, the partial count added,
    // nothing asked and nothing moved.
    // A parent the server cannot open (\\Noselect), even when an older choice
    // ticked it, is never selected; a listed folder that refuses to open is
    // reported and skipped; the others are archived.
    void foldersThatCannotBeOpenedAreSkipped()
    {
        Fixture f(m_server, 100, false);
        const QString parent = QStringLiteral("Geschäftlich");
        // The same folder is written with a dot when it is created on the server and with a slash
        // here, as the account's folder paths use the slash.
        const QString child = QStringLiteral("Geschäftlich/Kunden");
        const Account account = f.account(m_server, QStringLiteral("parents"),
                                          {QStringLiteral("INBOX"), parent, child, QStringLiteral("Locked")});
        // The server may not read this folder: its SELECT fails, its listing does not.
        const QString locked = m_server.root() + QStringLiteral("/mail/parents/.Locked");
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ExeOwner | QFileDevice::ReadOwner));
        for (const char *sub : {"/cur", "/new", "/tmp"})
            QVERIFY(QFile::setPermissions(locked + QLatin1String(sub), {}));
        // Gives the subfolders their permissions back on every way out, also when a check fails
        // and returns early. Otherwise they would stay unreadable for the server and for the
        // removal of its directory.
        auto restore = qScopeGuard([&] {
            for (const char *sub : {"/cur", "/new", "/tmp"})
                QFile::setPermissions(locked + QLatin1String(sub), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                     | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                                     | QFileDevice::ExeOther);
        });
        auto dialog = f.dialog(account);
        dialog->start();
        // Waits for Done too, so that a run that ends with an error fails at once on its message
        // below and not after 20 seconds without a reason.
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Counted || dialog->step() == Step::Done; }, 20000));
        QCOMPARE(dialog->resultMessage(), QString());
        QCOMPARE(dialog->step(), Step::Counted);
        // Three messages in the inbox and four in the child folder. The one in "Locked" is not
        // counted, as its folder could not be opened.
        QCOMPARE(dialog->foundTotal(), 7);
        QStringList names;
        QStringList skipped;
        for (const QVariant &row : dialog->folderCounts()) {
            // Sorts each row into one of two lists by its skipped mark. The row shows the last
            // part of the path, so the child appears as "Kunden".
            const QVariantMap map = row.toMap();
            (map.value("skipped").toBool() ? skipped : names) << map.value("name").toString();
            if (map.value("skipped").toBool())
                QVERIFY2(!map.value("detail").toString().isEmpty(), "the server's reason is shown");
        }
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("INBOX"), QStringLiteral("Kunden")}));
        QCOMPARE(skipped, QStringList{QStringLiteral("Locked")});
        // The parent is recorded as a folder that cannot be opened and is no longer chosen.
        const QList<Folder> chosen = awaitTask(f.db().getSyncEnabledFolders(account.id));
        QVERIFY(std::none_of(chosen.begin(), chosen.end(), [&](const Folder &folder) { return folder.path == parent; }));
        const QList<Folder> all = awaitTask(f.db().getFoldersForAccount(account.id));
        const auto listings = awaitTask(f.db().getFolderListings(account.id));
        // Only the parent loses its selectable mark. "Locked" keeps it although it was skipped,
        // since its listing does not say that it cannot be opened; only the attempt failed.
        for (const Folder &folder : all)
            QCOMPARE(listings.value(folder.id).selectable(), folder.path != parent);

        dialog->download();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::BatchDone; }, 30000));
        // If the batch is already the last one, this call changes nothing and the next wait passes
        // at once. The total of 7 is therefore what shows that both folders were archived.
        dialog->keepAndContinue();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::BatchDone && dialog->isLastBatch(); }, 30000));
        QCOMPARE(dialog->archivedTotal(), 7);
        dialog->finishNow();
        dialog->close();
    }

    // The service's progress in the interface language; German keeps the service's own words.
    void progressInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // The kind travels through the test table as a plain int and is cast back to the enum in
        // the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        using Kind = SyncProgress::Kind;
        QTest::newRow("en loading") << "en" << int(Kind::Loading) << "Loading messages...";
        QTest::newRow("en batch") << "en" << int(Kind::Batch) << "Batch 4 / 8 ...";
        QTest::newRow("en cancelled") << "en" << int(Kind::Cancelled) << "Cancelled after 4 / 8";
        QTest::newRow("de loading") << "de" << int(Kind::Loading) << "Lade Nachrichten...";
        QTest::newRow("de cancelled") << "de" << int(Kind::Cancelled) << "Abgebrochen nach 4 / 8";
        QTest::newRow("ja count") << "ja" << int(Kind::Count) << "4 / 8";
    }
    // progressText() is static and takes its words from the language in use, so no dialog, account
    // or connection is needed. All rows use 4 of 8: the loading texts leave the numbers out, and
    // the Japanese row contains nothing but them.
    void progressInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(QString, text);
        Fixture f(m_server, 100, false);
        f.catalogue->setLanguage(language);
        SyncProgress progress;
        progress.kind = SyncProgress::Kind(kind);
        progress.done = 4;
        progress.total = 8;
        QCOMPARE(SyncDialogModel::progressText(progress), text);
    }

    // Two accounts share the one mail connection: while one run lasts, a
    // second is refused with a clear message and the first keeps its session.
    void oneRunAtATime()
    {
        // The first run stays at Counted, where it waits for the user but still occupies the
        // connection. The second account has no chosen folder, yet it is first told about the
        // other run, so that check comes before the one for folders.
        Fixture f(m_server, 100, false);
        const Account first = f.account(m_server, QStringLiteral("paged"), {QStringLiteral("INBOX")});
        const Account second = f.account(m_server, QStringLiteral("nofolder"), {});
        auto running = f.dialog(first);
        running->start();
        QVERIFY(waitUntil([&] { return running->step() == Step::Counted; }, 20000));
        auto refused = f.dialog(second);
        refused->start();
        QVERIFY(waitUntil([&] { return refused->step() == Step::Done; }, 20000));
        QCOMPARE(refused->resultMessage(),
                 QStringLiteral("paged is being archived right now. Only one account can be archived at a time: wait "
                                "until that run is finished, then start this one again."));
        refused->close();
        // Closing the refused dialog must not disconnect the shared mail service, because the
        // session belongs to the run that is still open.
        QVERIFY(f.registry->mailService()->isConnected());
        running->close();
        // Once the first dialog is closed, the same account gets its own message about missing
        // folders. That shows the run was released and the check for another run passed.
        auto later = f.dialog(second);
        later->start();
        QVERIFY(waitUntil([&] { return later->step() == Step::Done; }, 20000));
        QCOMPARE(later->resultMessage(), qtTrId("syncNoFoldersSelected"));
        later->close();
    }

    // Cancel while it connects and counts: the dialog goes, and so does the
    // connection that was still being made.
    void cancelWhileCounting()
    {
        Fixture f(m_server, 100, false);
        const Account account = f.account(m_server, QStringLiteral("paged"), {QStringLiteral("INBOX")});
        auto dialog = f.dialog(account);
        bool closed = false;
        QObject::connect(dialog.get(), &SyncDialogModel::closed, [&] { closed = true; });
        dialog->start();
        // start() sets the step before it returns. The dialog is closed right after this without
        // the event loop being run by the test, so the connection cannot have been completed yet.
        QCOMPARE(dialog->step(), Step::Connecting);
        dialog->close();
        QVERIFY(closed);
        QVERIFY(!dialog->holdsWakeLock());
        // Long enough for the abandoned connection attempt to finish. Its late result must neither
        // move the closed dialog to another step nor leave the service connected.
        settle(1500);
        QCOMPARE(dialog->step(), Step::Connecting);
        QVERIFY(!f.registry->mailService()->isConnected());
    }

    // Cancels in the middle of the only batch: a size of 1000 takes in all 60 messages. Auto-trash
    // is on, so a cancelled batch that was wrongly treated as complete would start the countdown
    // and move mail.
    void cancelDuringDownload()
    {
        Fixture f(m_server, 1000, true);
        const Account account = f.account(m_server, QStringLiteral("cancel"), {QStringLiteral("INBOX")});
        auto dialog = f.dialog(account);
        dialog->start();
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Counted; }, 20000));
        dialog->download();
        // Waits until at least one message is through. Cancelling earlier could leave nothing
        // stored, and the comparison of the counts would say nothing.
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Downloading && dialog->progressDone() > 0; }, 20000));
        dialog->cancelDownload();
        QVERIFY(dialog->cancelling());
        // The first summary the window shows is the final one: the dialog
        // waits for the message being stored before it counts.
        QString firstSummary;
        QObject::connect(dialog.get(), &SyncDialogModel::changed, [&] {
            if (dialog->step() == Step::Done && firstSummary.isEmpty())
                firstSummary = dialog->summary();
        });
        QVERIFY(waitUntil([&] { return dialog->step() == Step::Done; }, 20000));
        // Gives late changes time to arrive, such as a message still being stored or a countdown,
        // before the numbers are compared with the database.
        settle(500);
        // One folder is chosen, so the first value is the whole count. If nothing were stored,
        // value(0) would give 0 and the next check would fail.
        const qint64 stored = qint64(awaitTask(f.db().getEmailCountsPerFolder(account.id)).values().value(0));
        QVERIFY(stored > 0);
        QCOMPARE(qint64(dialog->archivedTotal()), stored);
        QCOMPARE(firstSummary, dialog->summary());
        QCOMPARE(dialog->step(), Step::Done);
        QCOMPARE(dialog->trashedTotal(), 0);
        QCOMPARE(onServer("cancel", "INBOX"), 60);
        // Not "0 emails archived successfully": what was stored, and that the next run goes on.
        QVERIFY(dialog->endedEarly());
        QCOMPARE(dialog->summary(), QStringLiteral("Stopped. %1 emails archived, 0 moved to the trash. The next run "
                                                   "continues where this one stopped.")
                                        .arg(stored));
        dialog->close();
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the code moc generates for it has to be
// included after it, as the line below does.
QTEST_MAIN(TestSyncDialog)
#include "tst_sync_dialog.moc"
