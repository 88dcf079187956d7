// The accounts side without a window: the accounts view, add and edit
// account, folder selection and the local import account, against a real
// archive, the private Dovecot and the real Secret Service.

#include "app_fixture.h"
#include "mail/auto_discovery.h"
#include "storage/attachment_storage.h"
#include "common/dovecot_server.h"
#include "common/oauth_test_provider.h"
#include "database/app_database.h"
#include "features/accounts/accounts_view_model.h"
#include "features/accounts/add_account_view_model.h"
#include "features/accounts/edit_account_view_model.h"
#include "features/accounts/folder_selection_model.h"
#include "features/accounts/import_workflow.h"
#include "features/accounts/local_import_account_model.h"
#include "mail/imap/imap_client.h"
#include "mail/mail_service.h"
#include "mail/oauth_tokens.h"
#include "storage/secure_storage.h"

#include <QAbstractItemModelTester>

using namespace korvane;
using namespace korvane::test;

// Lets the enum be a column type in failedSignInStoresNothing_data and be read back with QFETCH.
// The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(korvane::test::OAuthTestProvider::Consent)

namespace {
const qint64 kOld = 1500000000;

// The number goes into subject, Message-ID and body, so plain(1) and plain(2) are different
// messages while two calls of plain(1) give identical bytes. importWorkflow relies on that for its
// duplicate.
QByteArray plain(int i)
{
    return QStringLiteral("From: a@example.org\r\nTo: b@example.org\r\nSubject: Message %1\r\n"
                          "Date: Mon, 3 Jul 2017 10:00:00 +0000\r\nMessage-ID: <m%1@example.org>\r\n\r\n"
                          "Body of message %1 lighthouse\r\n")
        .arg(i)
        .toUtf8();
}
} // namespace

// Server and sign-in provider are shared by the test functions, while each function builds its own
// Fixture with a fresh archive. What a test leaves in the server's mailboxes, its log, the
// provider's settings or the keychain is therefore visible to later tests, which is why several of
// them reset or clear such state first.
class TestAccountsViews : public QObject {
    Q_OBJECT

    DovecotServer m_server;
    // Its user and consent stay as the last test set them, so a test that signs in sets the user
    // itself before starting.
    OAuthTestProvider m_provider;

    // Microsoft's sign-in answered by the test provider, the browser following its redirect.
    // With an ID token, as the real providers are asked for one.
    template<typename F>
    void useTestProvider(F &f)
    {
        OAuthProvider provider = m_provider.asMicrosoft();
        // Scopes form one space-separated string, hence the leading space before the additions.
        provider.scope += QStringLiteral(" openid email");
        // Replaces the registry's provider list with this single entry. The callers do this before
        // they create a view model, so the model is built with the provider in place.
        f.registry->useOAuthProviders(OAuthProviders({provider}));
        f.opener->onOpen = [](const QString &url) { OAuthTestProvider::followInBrowser(QUrl(url)); };
    }

    // A fixture whose mail service trusts the private server's certificates.
    struct Fixture : AppFixture {
        // Moves the application to an archive folder inside the fixture's temporary directory and
        // waits until the change is done. The folder is made first, and db() may be used once the
        // constructor has returned, because it dereferences the registry's current database
        // without a check.
        explicit Fixture(const DovecotServer &server) : AppFixture(QString())
        {
            storage = dir.filePath(QStringLiteral("Archive"));
            QDir().mkpath(storage);
            awaitTask(registry->storagePathSetting()->setPath(storage));
            MailServiceOptions options;
            options.caCertificates = server.caCertificates();
            registry->useMailService(std::make_shared<MailService>(options));
        }
        AppDatabase &db() { return *registry->appDatabase(); }
        qint64 serverAccount(const DovecotServer &server, const QString &user, MailProtocol protocol = MailProtocol::imap)
        {
            AccountValues v;
            v.email = user;
            v.displayName = user;
            v.imapServer = QStringLiteral("127.0.0.1");
            v.imapPort = protocol == MailProtocol::imap ? server.ports().imaps : server.ports().pop3s;
            v.protocol = protocol;
            v.authType = AuthType::password;
            v.useSsl = true;
            return awaitTask(db().insertAccount(v));
        }
        // A server account with its password, and its folder selection shown (as `folders`).
        qint64 openFolderSelection(const DovecotServer &server, const QString &user)
        {
            const qint64 id = serverAccount(server, user);
            awaitTask(registry->secureStorageService()->savePassword(id, QStringLiteral("pw")));
            env->navigation()->push(QStringLiteral("folderSelection"));
            folders = std::make_unique<FolderSelectionModel>(env.get());
            folderTester = std::make_unique<QAbstractItemModelTester>(folders.get());
            folders->setAccountId(id);
            return id;
        }
        // As members of the derived struct, tester and model are destroyed before the base
        // destructor resets the environment the model was given. The tester is declared after the
        // model and so goes before it.
        std::unique_ptr<FolderSelectionModel> folders;
        std::unique_ptr<QAbstractItemModelTester> folderTester;
        qint64 count(const QString &sql)
        {
            // Opens its own read-only connection for each call, so the result comes from what is
            // committed in the archive file and not from the application's connection or its
            // models.
            SQLite::Database reader((storage + QStringLiteral("/korvane.sqlite")).toStdString(), SQLite::OPEN_READONLY);
            return reader.execAndGet(sql.toStdString()).getInt64();
        }
        QString storage;
    };

private Q_SLOTS:
    void initTestCase()
    {
        // The one password "pw" holds for these users; tests that need a refused login use
        // "wrong". Users, messages and the OAuth port are set up before the server is started at
        // the end.
        for (const char *user : {"anna@example.org", "folders@example.org", "refresh@example.org", "signin@outlook.com",
                                 "tree@example.org", "cause@example.org", "archiv7"})
            m_server.addUser(user, "pw");
        // This login has no domain and is no account's address. Its folder is what
        // loginDiffersFromTheAddress later looks for as proof that this mailbox was opened.
        m_server.addMessage("archiv7", "Rechnungen", plain(6), kOld);
        // Folder names in Maildir++ use "." where the server shows its "/".
        for (const char *folder : {"zeta", "Geschäftlich.Kunden", "Geschäftlich.Archiv 10", "Geschäftlich.Archiv 9", "Alpha"})
            m_server.addMessage("tree@example.org", QString::fromUtf8(folder), plain(5), kOld);
        m_server.addMessage("signin@outlook.com", "Receipts", plain(4), kOld);
        // Tells the mail server which port the test provider listens on, so that it can accept the
        // access tokens handed out there.
        m_server.enableOAuth(m_provider.port());
        m_server.addMessage("folders@example.org", "Projects", plain(1), kOld);
        m_server.addMessage("folders@example.org", "Travel", plain(2), kOld);
        m_server.addMessage("refresh@example.org", "Kept", plain(3), kOld);
        QString error;
        // QVERIFY2 returns from initTestCase on failure, and Qt Test then skips the test functions
        // instead of letting each run into its timeouts.
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void lastSyncForm_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        // Day, month and hour lose their leading zero but the minute keeps it: 1 January 2025 at
        // 08:05 becomes "1.1.2025 8:05".
        QTest::newRow("single digits") << QDateTime(QDate(2025, 1, 1), QTime(8, 5)) << "1.1.2025 8:05";
        QTest::newRow("two digits") << QDateTime(QDate(2023, 11, 14), QTime(16, 30)) << "14.11.2023 16:30";
        QTest::newRow("morning") << QDateTime(QDate(2024, 3, 5), QTime(9, 7)) << "5.3.2024 9:07";
    }
    void lastSyncForm()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        QCOMPARE(AccountsViewModel::formatLastSync(time), text);
    }

    // The cards follow the accounts table: kinds, subtitles, the last sync.
    void cardsFollowTheTable()
    {
        Fixture f(m_server);
        AccountsViewModel vm(f.env.get());
        // Stays attached for the whole test, so each row insertion and data change signalled below
        // is also checked for consistency with the model's contents.
        QAbstractItemModelTester tester(&vm);
        // An empty count proves something only once loading has finished; before that a model that
        // has read nothing yet would look the same.
        QVERIFY(waitUntil([&] { return vm.state() == AccountsViewModel::State::Ready; }));
        QCOMPARE(vm.count(), 0);

        const qint64 imap = f.serverAccount(m_server, QStringLiteral("anna@example.org"));
        const qint64 pop = f.serverAccount(m_server, QStringLiteral("pop@example.org"), MailProtocol::pop3);
        LocalImportAccountModel local(f.env.get());
        local.setProperty("name", QStringLiteral("Old mail"));
        // The spy is connected before save() so that the signal cannot be missed, however early it
        // comes.
        QSignalSpy saved(&local, &LocalImportAccountModel::saved);
        local.save();
        QVERIFY(waitUntil([&] { return saved.count() == 1; }));
        // The test calls no reload: the model has to notice the three inserts in the table by
        // itself.
        QVERIFY(waitUntil([&] { return vm.count() == 3; }));
        // Reads the model anew at each call, so the same lambda serves inside waitUntil and in the
        // direct comparisons.
        auto role = [&](int row, int role) { return vm.data(vm.index(row), role); };
        // Rows come in the order the accounts were inserted: IMAP at 0, POP3 at 1, the local
        // import account at 2.
        QCOMPARE(role(0, AccountsViewModel::IdRole).toLongLong(), imap);
        QCOMPARE(role(0, AccountsViewModel::SubtitleRole).toString(), QStringLiteral("anna@example.org"));
        QCOMPARE(role(0, AccountsViewModel::ProtocolRole).toString(), QStringLiteral("imap"));
        QCOMPARE(role(1, AccountsViewModel::IdRole).toLongLong(), pop);
        QCOMPARE(role(1, AccountsViewModel::ProtocolRole).toString(), QStringLiteral("pop3"));
        QCOMPARE(role(2, AccountsViewModel::SubtitleRole).toString(), QStringLiteral("Local email import only"));
        QCOMPARE(role(2, AccountsViewModel::ProtocolRole).toString(), QStringLiteral("local"));
        // An account that was not synced yet has an empty text, without the "Last sync: " prefix.
        QCOMPARE(role(0, AccountsViewModel::LastSyncRole).toString(), QString());

        awaitTask(f.db().updateLastSync(imap));
        QVERIFY(waitUntil([&] { return role(0, AccountsViewModel::LastSyncRole).toString().startsWith("Last sync: "); }));
        // updateLastSync takes no time argument, so the expected text is formed from the time read
        // back from the database and not from the test's own clock.
        const Account stored = awaitTask(f.db().getAccount(imap));
        QCOMPARE(role(0, AccountsViewModel::LastSyncRole).toString(),
                 "Last sync: " + AccountsViewModel::formatLastSync(*stored.lastSyncAt));
    }

    // The answer is the number of the pressed button: 0 cancels, 1 deletes the account but keeps
    // its mails, 2 deletes both. An invalid value stands for closing the dialog and must act like
    // 0. The last column counts what remains of the two mails each row starts with.
    void deleteFlow_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("accountGone");
        QTest::addColumn<int>("emailsLeft");
        QTest::newRow("cancel") << QVariant(0) << false << 2;
        QTest::newRow("dismissed") << QVariant() << false << 2;
        QTest::newRow("keep emails") << QVariant(1) << true << 2;
        QTest::newRow("delete with emails") << QVariant(2) << true << 0;
    }
    void deleteFlow()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, accountGone);
        QFETCH(int, emailsLeft);
        Fixture f(m_server);
        const qint64 id = f.serverAccount(m_server, QStringLiteral("anna@example.org"));
        const qint64 folder = addFolder(f.db(), id);
        QStringList files;
        // Two mails, each with an attachment of the same name. The returned paths are kept so that
        // the files themselves can be checked after the deletion.
        for (int uid : {1, 2}) {
            const qint64 email = awaitTask(f.db().insertEmailReturningId(emailValues(id, folder, uid, QStringLiteral("lighthouse %1").arg(uid))));
            files << awaitTask(f.registry->attachmentStorageService()->saveAttachment(id, email, "plan.pdf", "pdf"));
        }
        const auto secrets = f.registry->secureStorageService();
        // The stored password makes it possible to see that deleting the account also clears its
        // entry in the secret store, and that cancelling leaves it alone.
        awaitTask(secrets->savePassword(id, QStringLiteral("secret")));
        AccountsViewModel vm(f.env.get());
        QVERIFY(waitUntil([&] { return vm.count() == 1; }));

        // Queued before the call, because the fixture takes the answer at the moment the question
        // is asked.
        f.answers << answer;
        vm.confirmDelete(id);
        QVERIFY(waitUntil([&] { return f.asked.size() == 1; }));
        QCOMPARE(f.asked.first(), QStringLiteral("Delete account?"));
        QCOMPARE(f.questionBodies.first(),
                 QStringLiteral("Do you really want to delete the account \"anna@example.org\" (anna@example.org) and all archived emails?"));
        if (accountGone) {
            // Card and notice are awaited separately, so the test does not depend on which of them
            // changes first.
            QVERIFY(waitUntil([&] { return vm.count() == 0; }));
            QVERIFY(waitUntil([&] { return f.notices.contains(QStringLiteral("\"anna@example.org\" deleted")); }));
            QCOMPARE(awaitTask(secrets->getPassword(id)), std::nullopt);
        } else {
            // No signal announces that nothing happened, so the loop gets 200 ms in which a wrong
            // deletion could show before the state is compared.
            settle(200);
            QCOMPARE(vm.count(), 1);
            QCOMPARE(awaitTask(secrets->getPassword(id)), std::optional<QString>(QStringLiteral("secret")));
        }
        // Counts rows directly in the file. With "keep emails" both mails are still there although
        // the account is gone.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM emails")), emailsLeft);
        // Deleted with its mails, the account leaves no attachment file behind.
        for (const QString &file : files)
            QCOMPARE(QFileInfo::exists(file), emailsLeft > 0);
        // Kept mails stay findable by search.
        QCOMPARE(awaitTask(f.db().searchEmailsFts(QStringLiteral("\"lighthouse\"*"), QStringLiteral("date"))).size(),
                 emailsLeft);
    }

    // The add chooser: dismissed does nothing; the local import account is
    // stored trimmed, without a server, with an address of its own.
    void addChooserAndLocalImportAccount()
    {
        Fixture f(m_server);
        AccountsViewModel vm(f.env.get());
        QVERIFY(waitUntil([&] { return vm.state() == AccountsViewModel::State::Ready; }));
        // Ignores which dialog is asked for and returns an invalid answer, which dismisses the
        // chooser.
        f.onDialog = [](QObject *) { return QVariant(); };
        vm.addAccount();
        QVERIFY(waitUntil([&] { return f.asked.size() == 1; }));
        // Waits a moment before checking that no view was opened, since the dismissal itself
        // arrives through the event loop.
        settle(100);
        QCOMPARE(f.env->navigation()->depth(), 0);

        // The chooser comes without a model, so a null pointer tells it apart from a form. A
        // dialog with a model would be dismissed here.
        f.onDialog = [&](QObject *model) -> QVariant {
            if (!model)
                return int(AccountsViewModel::AddChoice::Remote);
            return QVariant();
        };
        vm.addAccount();
        QVERIFY(waitUntil([&] { return f.env->navigation()->views() == QStringList{"addAccount"}; }));
        f.env->navigation()->pop();

        // The first name carries blanks on both sides; the comparison with "Archive 2019" further
        // down shows that they are trimmed before storing.
        for (const QString &name : {QStringLiteral("  Archive 2019  "), QStringLiteral("Archive 2020")}) {
            // Serves two dialogs per round. The chooser has no model, so the cast gives null and
            // "local import" is picked; the form that follows is filled in and saved right here.
            f.onDialog = [&, name](QObject *model) -> QVariant {
                auto *form = qobject_cast<LocalImportAccountModel *>(model);
                if (!form)
                    return int(AccountsViewModel::AddChoice::LocalImport);
                // Saving the untouched form first must give the name error. If it does not, the
                // form is dismissed without an account, no notice follows, and the wait below
                // fails.
                form->save();
                if (form->nameError() != QLatin1String("Enter a name"))
                    return QVariant();
                form->setProperty("name", name);
                QSignalSpy saved(form, &LocalImportAccountModel::saved);
                form->save();
                // Waits in a nested event loop inside the dialog request, so the form is answered
                // with true only after its account has been stored.
                return waitUntil([&] { return saved.count() == 1; }) ? QVariant(true) : QVariant();
            };
            // Taken anew in each round; otherwise the second round could be satisfied by the
            // notice of the first.
            const qsizetype before = f.notices.size();
            vm.addAccount();
            QVERIFY(waitUntil([&] { return f.notices.size() > before; }));
            QCOMPARE(f.notices.last(), QStringLiteral("Import account created"));
        }
        const auto accounts = awaitTask(f.db().getAllAccounts());
        QCOMPARE(accounts.size(), 2);
        QCOMPARE(accounts[0].displayName, QStringLiteral("Archive 2019"));
        QVERIFY(accounts[0].protocol == MailProtocol::local);
        // Port 0, the fixed server name and no SSL are what a local account stores in the columns
        // it has no use for.
        QCOMPARE(accounts[0].imapPort, 0);
        QCOMPARE(accounts[0].imapServer, QStringLiteral("local-import"));
        QVERIFY(!accounts[0].useSsl);
        QVERIFY(accounts[0].email.startsWith(QStringLiteral("local-import-")));
        QVERIFY(accounts[0].email.endsWith(QStringLiteral(".local")));
        // The address is generated per account. Two accounts with the same address would collide,
        // as duplicateAddress shows.
        QVERIFY(accounts[0].email != accounts[1].email);
    }

    // The card's import: 3 files (new, duplicate, unreadable) give the exact
    // result; a cancelled picker starts nothing; Pause holds the counter and
    // Cancel while paused ends silently.
    void importWorkflow()
    {
        Fixture f(m_server);
        LocalImportAccountModel form(f.env.get());
        form.setProperty("name", QStringLiteral("Imports"));
        QSignalSpy saved(&form, &LocalImportAccountModel::saved);
        form.save();
        QVERIFY(waitUntil([&] { return saved.count() == 1; }));
        const qint64 id = awaitTask(f.db().getAllAccounts()).first().id;
        AccountsViewModel vm(f.env.get());
        QVERIFY(waitUntil([&] { return vm.count() == 1; }));
        // Reads the flag from row 0, which is the import account because it is the only one in
        // this archive.
        auto running = [&] { return vm.data(vm.index(0), AccountsViewModel::ImportRunningRole).toBool(); };

        QTemporaryDir files;
        // QVERIFY returns only from this lambda, so a failed open shows as a failure here while
        // the test continues. The file is closed when the lambda ends, before an import reads it.
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(files.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write(QStringLiteral("one.eml"), plain(1));
        // Same bytes and so the same Message-ID as one.eml: the copy has to be counted as skipped,
        // not imported.
        write(QStringLiteral("same.eml"), plain(1));
        write(QStringLiteral("broken.eml"), QByteArray("no header at all, only words\r\n"));
        // The order matters for reading the result: one.eml is imported, same.eml then meets it as
        // a duplicate, and broken.eml, which has no headers, fails.
        const QVariantList three{files.filePath(QStringLiteral("one.eml")), files.filePath(QStringLiteral("same.eml")),
                                 files.filePath(QStringLiteral("broken.eml"))};

        // The application owns the progress model and may delete it when a run ends. QPointer
        // turns null then, so the conditions below can test it without touching a dead object.
        QPointer<ImportProgressModel> progress;
        int source = 0;
        bool pauseAtOnce = false;
        // One handler for both dialogs of an import. A progress model is remembered, paused if
        // wanted, and its dialog dismissed, which does not stop the run. For the source chooser
        // the current value of source is returned, so changing that variable steers the next
        // import.
        f.onDialog = [&](QObject *model) -> QVariant {
            if (auto *p = qobject_cast<ImportProgressModel *>(model)) {
                progress = p;
                if (pauseAtOnce)
                    p->pause();
                return QVariant();
            }
            return source;
        };

        // The folder picker closed without a choice: nothing starts.
        source = int(ImportWorkflow::Source::Folder);
        f.answers << QVariant();
        vm.importEml(id);
        // Two requests are the source chooser and the folder picker. A third would be the progress
        // dialog, which must not come up.
        QVERIFY(waitUntil([&] { return f.asked.size() == 2; }));
        settle(100);
        // Three signs that nothing started: no progress model was handed out, the card is not
        // marked as running, and no result was announced.
        QVERIFY(!progress);
        QVERIFY(!running());
        QVERIFY(f.notices.isEmpty());

        source = int(ImportWorkflow::Source::Files);
        f.answers << QVariant(three);
        vm.importEml(id);
        QVERIFY(waitUntil([&] { return !f.notices.isEmpty(); }));
        QCOMPARE(f.notices.last(), QStringLiteral("Import finished: 1 imported, 1 skipped, 1 failed. Folder: EML-Import."));
        QCOMPARE(f.fileFilters.last(), QStringLiteral("EML (*.eml) (several)"));
        // Index 3 because the first attempt logged chooser and folder picker at 0 and 1, and this
        // one logged its chooser at 2 and the file picker at 3.
        QCOMPARE(f.asked.at(3), QStringLiteral("Select EML files"));
        QVERIFY(!running());

        // Paused before the first file: nothing is processed until Resume.
        write(QStringLiteral("two.eml"), plain(2));
        // Stays set for the rest of the test, so the last run starts paused as well. The pause
        // happens inside the dialog request.
        pauseAtOnce = true;
        f.answers << QVariant(QVariantList{files.filePath(QStringLiteral("two.eml"))});
        vm.importEml(id);
        // The pointer may still refer to the previous run's model; paused() becomes true only for
        // the new one, as the first run was not paused.
        QVERIFY(waitUntil([&] { return progress && progress->paused(); }));
        QVERIFY(running());
        settle(200);
        // After 200 ms the counter must still be 0 and the notice count still 1; a pause that only
        // hid the progress would fail here.
        QCOMPARE(progress->done(), 0);
        QCOMPARE(f.notices.size(), 1);
        progress->resume();
        QVERIFY(waitUntil([&] { return f.notices.size() == 2; }));
        QCOMPARE(f.notices.last(), QStringLiteral("Import finished: 1 imported, 0 skipped, 0 failed. Folder: EML-Import."));

        // Cancel while paused: the run ends without a notice.
        write(QStringLiteral("three.eml"), plain(3));
        // The content of three.eml does not matter, because the run is cancelled before a file is
        // processed. This run also checks the filters of the other source.
        source = int(ImportWorkflow::Source::Mbox);
        f.answers << QVariant(QVariantList{files.filePath(QStringLiteral("three.eml"))});
        vm.importEml(id);
        QVERIFY(waitUntil([&] { return progress && progress->paused(); }));
        // Two filters joined by a semicolon and no "(several)", so this picker asks for a single
        // file.
        QCOMPARE(f.fileFilters.last(), QStringLiteral("MBOX (*.mbox);* (*)"));
        progress->cancel();
        QVERIFY(waitUntil([&] { return !running(); }));
        settle(100);
        // Still the two notices of the finished runs; the cancelled one adds none.
        QCOMPARE(f.notices.size(), 2);
        // The two stored mails are plain(1) and plain(2). Duplicate, broken file and cancelled run
        // left no row.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM emails")), 2);
    }

    void presetsWhileTyping()
    {
        Fixture f(m_server);
        AddAccountViewModel vm(f.env.get());
        // The display name is taken from the part before the @, and the domain selects the preset,
        // which fills in server and port.
        vm.setEmail(QStringLiteral("anna@gmail.com"));
        QCOMPARE(vm.property("displayName").toString(), QStringLiteral("anna"));
        QCOMPARE(vm.preset(), QStringLiteral("gmail"));
        QCOMPARE(vm.property("server").toString(), QStringLiteral("imap.gmail.com"));
        QCOMPARE(vm.property("port").toString(), QStringLiteral("993"));
        QCOMPARE(vm.protocol(), QStringLiteral("imap"));
        QVERIFY(vm.property("useSsl").toBool());
        QVERIFY(vm.presetHint().startsWith(QStringLiteral("Gmail requires an App Password")));
        QCOMPARE(vm.presetAction(), QStringLiteral("Create App Password"));
        vm.openPresetPage();
        // The page goes to the recording opener, so no browser is started.
        QCOMPARE(f.opener->opened, QStringList{QStringLiteral(KORVANE_GMAIL_APP_PASSWORDS_URL)});

        // Another domain: the card goes, the server stays; the name is kept.
        vm.setEmail(QStringLiteral("bert@example.org"));
        QCOMPARE(vm.preset(), QString());
        QCOMPARE(vm.property("server").toString(), QStringLiteral("imap.gmail.com"));
        QCOMPARE(vm.property("displayName").toString(), QStringLiteral("anna"));

        // Choosing a protocol moves the port to that protocol's default: 993 for IMAP and 995 for
        // POP3.
        vm.setProtocol(QStringLiteral("pop3"));
        QCOMPARE(vm.property("port").toString(), QStringLiteral("995"));
        // Turning SSL off leaves the port alone; only the protocol change further down brings back
        // 993.
        vm.setProperty("useSsl", false);
        QCOMPARE(vm.property("port").toString(), QStringLiteral("995"));
        vm.setProtocol(QStringLiteral("imap"));
        QCOMPARE(vm.property("port").toString(), QStringLiteral("993"));

        // A preset domain alone: card and server, no name.
        AddAccountViewModel bare(f.env.get());
        // Without an @ there is no local part to take a name from, yet the domain is still
        // recognised.
        bare.setEmail(QStringLiteral("outlook.com"));
        QCOMPARE(bare.preset(), QStringLiteral("microsoft"));
        QCOMPARE(bare.property("displayName").toString(), QString());
    }

    // Validation only on Test/Save; an empty password contacts no server.
    void testConnectionChecksFirst()
    {
        Fixture f(m_server);
        AddAccountViewModel vm(f.env.get());
        vm.setEmail(QStringLiteral("anna@example.org"));
        vm.setProperty("server", QStringLiteral("127.0.0.1"));
        vm.setProperty("port", QString::number(m_server.ports().imaps));
        // Filling in the form shows no error; the message appears only once the test is requested.
        QCOMPARE(vm.passwordError(), QString());
        vm.testConnection();
        QCOMPARE(vm.passwordError(), QStringLiteral("Enter password"));
        // The check is made inside the call: there is no wait between testConnection() and this
        // line, and no trial login may be running.
        QVERIFY(!vm.testing());
        QCOMPARE(vm.testResult(), QString());
        // The log belongs to the shared server, so an earlier test function that logs in with this
        // address would make this check fail.
        QVERIFY(!m_server.logText().contains(QLatin1String("anna@example.org")));

        vm.setProperty("password", QStringLiteral("wrong"));
        vm.testConnection();
        // testing() has to be true as soon as the call returns. The wait below depends on it;
        // otherwise it could end before the login began.
        QVERIFY(vm.testing());
        QVERIFY(waitUntil([&] { return !vm.testing(); }, 20000));
        QCOMPARE(vm.testResult(), QStringLiteral("✗ Connection failed"));
        vm.setProperty("password", QStringLiteral("pw"));
        vm.testConnection();
        QVERIFY(waitUntil([&] { return !vm.testing(); }, 20000));
        QCOMPARE(vm.testResult(), QStringLiteral("✓ Connection successful!"));
        // A successful trial login stores nothing; only saving creates the account.
        QCOMPARE(awaitTask(f.db().getAllAccounts()).size(), 0);
    }

    // A failed trial login says why, in words the user can act on.
    void trialLoginSaysWhy_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("port"); // "imaps", "imap", "pop3s" or "closed"
        QTest::addColumn<bool>("useSsl");
        QTest::addColumn<bool>("trustTestCa");
        // An empty cause means that the login must succeed. The word "certificate" is a marker,
        // not the expected text: that message contains a fingerprint and is checked in parts.
        QTest::addColumn<QString>("cause");
        QTest::newRow("right") << "pw" << "imaps" << true << true << "";
        QTest::newRow("wrong password") << "wrong" << "imaps" << true << true
                                        << "The server does not accept this user name and password.";
        QTest::newRow("POP3, wrong password") << "wrong" << "pop3s" << true << true
                                              << "The server does not accept this user name and password.";
        QTest::newRow("closed port") << "pw" << "closed" << true << true
                                     << "The server cannot be reached. Check the server name and port.";
        // The plain IMAP port with SSL switched on: the server answers, but not with a TLS
        // handshake, and this must be told apart from a port nobody listens on.
        QTest::newRow("TLS against a plain port")
            << "pw" << "imap" << true << true
            << "The server does not speak SSL/TLS on this port. Check the port or turn SSL/TLS off for a port with STARTTLS.";
        QTest::newRow("untrusted certificate") << "pw" << "imaps" << true << false << "certificate";
    }
    void trialLoginSaysWhy()
    {
        QFETCH(QString, password);
        QFETCH(QString, port);
        QFETCH(bool, useSsl);
        QFETCH(bool, trustTestCa);
        QFETCH(QString, cause);
        Fixture f(m_server);
        // Replaces the fixture's mail service with one that was not given the server's CA, so the
        // same server now presents a certificate it cannot verify.
        if (!trustTestCa)
            f.registry->useMailService(std::make_shared<MailService>(MailServiceOptions()));
        AddAccountViewModel vm(f.env.get());
        vm.setEmail(QStringLiteral("cause@example.org"));
        vm.setProperty("server", QStringLiteral("127.0.0.1"));
        // Any name other than the three known ones falls through to a free port, which serves as
        // the closed one.
        const quint16 number = port == "imaps" ? m_server.ports().imaps
                             : port == "imap"  ? m_server.ports().imap
                             : port == "pop3s" ? m_server.ports().pop3s
                                               : freePort();
        // Set before the port, because a protocol change can replace the port with its default, as
        // presetsWhileTyping shows; the number would be lost the other way round.
        if (port.startsWith(QLatin1String("pop3")))
            vm.setProperty("protocol", QStringLiteral("pop3"));
        vm.setProperty("port", QString::number(number));
        vm.setProperty("useSsl", useSsl);
        vm.setProperty("password", password);
        vm.testConnection();
        QVERIFY(waitUntil([&] { return !vm.testing(); }, 30000));
        QCOMPARE(vm.testResult(), cause.isEmpty() ? QStringLiteral("✓ Connection successful!") : QStringLiteral("✗ Connection failed"));
        // The other rows have one exact text, which is empty after a successful login. Only the
        // certificate row goes on to the checks below.
        if (cause != "certificate") {
            QCOMPARE(vm.testCause(), cause);
            return;
        }
        // Names who issued it and its fingerprint, to compare with what the provider publishes.
        const QSslCertificate ca = m_server.caCertificates().first();
        QVERIFY2(vm.testCause().startsWith(QStringLiteral("The server's certificate is not trusted. Issued by: ")), qPrintable(vm.testCause()));
        QVERIFY2(vm.testCause().contains(ca.subjectDisplayName()), qPrintable(vm.testCause()));
        // A SHA-256 value has 32 bytes: 31 pairs of hex digits followed by a colon and a last pair
        // without one, standing at the very end of the text.
        QVERIFY2(vm.testCause().contains(QRegularExpression(QStringLiteral("SHA-256 fingerprint: ([0-9A-F]{2}:){31}[0-9A-F]{2}$"))),
                 qPrintable(vm.testCause()));
    }

    // The second row is a login the server refuses. Its account must be saved too, but without
    // folders and with a notice that says so.
    void saveAccount_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("listed");
        QTest::newRow("login accepted") << "pw" << true;
        QTest::newRow("login refused") << "wrong" << false;
    }
    // Saved with its password, its folders all unchosen, then the folder
    // selection replaces the form; a refused login still saves.
    void saveAccount()
    {
        QFETCH(QString, password);
        QFETCH(bool, listed);
        Fixture f(m_server);
        // The form's own view is pushed first, so that the later comparison with a single
        // "folderSelection" proves it was replaced and not covered.
        f.env->navigation()->push(QStringLiteral("addAccount"));
        AddAccountViewModel vm(f.env.get());
        vm.setEmail(QStringLiteral("folders@example.org"));
        vm.setProperty("server", QStringLiteral("127.0.0.1"));
        vm.setProperty("port", QString::number(m_server.ports().imaps));
        vm.setProperty("password", password);
        // Taken before saving, as the reference for the default archive date.
        const QDateTime before = QDateTime::currentDateTime();
        vm.save();
        QVERIFY(waitUntil([&] { return f.env->navigation()->views() == QStringList{"folderSelection"}; }, 20000));
        const auto account = awaitTask(f.db().getAccountByEmail(QStringLiteral("folders@example.org")));
        QVERIFY(account);
        QCOMPARE(account->displayName, QStringLiteral("folders"));
        QCOMPARE(account->imapPort, int(m_server.ports().imaps));
        // The default start is 31536000 seconds, which is 365 days of 86400, before the moment of
        // saving. The 5 seconds allow for the time between the two clock readings.
        QVERIFY(qAbs(account->archiveFromDate->secsTo(before.addSecs(-31536000))) <= 5);
        // The password is stored as typed, even when the server refused it.
        QCOMPARE(awaitTask(f.registry->secureStorageService()->getPassword(account->id)), std::optional<QString>(password));
        const auto stored = awaitTask(f.db().getFoldersForAccount(account->id));
        QStringList paths;
        for (const Folder &folder : stored) {
            // Newly listed folders start unchosen, so nothing is archived until the user picks
            // some.
            QVERIFY(!folder.shouldSync);
            paths << folder.path;
        }
        // Compared with the expected flag in both directions: the two folders must be there after
        // an accepted login and missing after a refused one.
        QCOMPARE(paths.contains(QStringLiteral("Projects")) && paths.contains(QStringLiteral("Travel")), listed);
        if (!listed)
            QVERIFY(stored.isEmpty());
        if (!listed)
            QVERIFY(f.notices.last().startsWith(QStringLiteral("Account saved, but folder retrieval failed: ")));
        // The text about the failed retrieval comes from a login attempt, so each notice is
        // searched for the password to make sure it is not shown.
        for (const QString &notice : f.notices)
            QVERIFY(!notice.contains(password));
    }

    // Auto-detection that finds no settings says so and leaves the form as it was.
    void autoDetectThatFindsNothingSaysSo()
    {
        // Answers each MX lookup with an empty list, so detection gets no hint from DNS and the
        // test does not depend on a network.
        struct NoRecords : MxResolver {
            QCoro::Task<QStringList> lookupMx(QString) override { co_return QStringList(); }
        };
        Fixture f(m_server);
        MailServiceOptions options;
        options.caCertificates = m_server.caCertificates();
        options.discovery.resolver = std::make_shared<NoRecords>();
        options.discovery.providerDatabase = QStringLiteral("https://providers.test/v1.1/{domain}");
        // Captured by value in the route below, because the options that hold the lambda are moved
        // around beyond this variable's use.
        const quint16 closed = freePort();
        // Every host this machine would ask is a closed port on loopback.
        options.discovery.route = [closed](const QString &, quint16) { return std::pair{QStringLiteral("127.0.0.1"), closed}; };
        // Keeps each attempt short. Detection may try several hosts one after another, which is
        // why the wait below allows 60 seconds in total.
        options.discovery.probeTimeout = std::chrono::seconds(2);
        options.discovery.httpTimeout = std::chrono::seconds(2);
        f.registry->useMailService(std::make_shared<MailService>(options));
        AddAccountViewModel vm(f.env.get());
        vm.setEmail(QStringLiteral("someone@nowhere.test"));
        vm.autoDiscover();
        // Must hold right after the call, or the wait for the end could succeed before detection
        // had started.
        QVERIFY(vm.detecting());
        QVERIFY(waitUntil([&] { return !vm.detecting(); }, 60000));
        // value(0) gives an empty string if there is no notice, so a missing one fails the
        // comparison instead of stopping the program.
        QCOMPARE(f.notices.value(0), QStringLiteral("No server settings found for nowhere.test. Please enter the server and "
                                                    "port of your provider."));
        // The server field stays as it was before; a failed detection must not leave a guess in
        // it.
        QCOMPARE(vm.property("server").toString(), QString());
    }

    // A server whose login is not the address: the user name is used for the
    // trial login, stored with the account and used by every later connection.
    void loginDiffersFromTheAddress()
    {
        Fixture f(m_server);
        f.env->navigation()->push(QStringLiteral("addAccount"));
        AddAccountViewModel vm(f.env.get());
        // The server knows no user of this name, only "archiv7". With the user name left empty the
        // address is used as login, so the first trial has to be refused.
        vm.setEmail(QStringLiteral("anna.archiv@example.org"));
        vm.setProperty("server", QStringLiteral("127.0.0.1"));
        vm.setProperty("port", QString::number(m_server.ports().imaps));
        vm.setProperty("password", QStringLiteral("pw"));
        vm.testConnection();
        QVERIFY(waitUntil([&] { return !vm.testing(); }, 20000));
        QCOMPARE(vm.testCause(), QStringLiteral("The server does not accept this user name and password."));
        // The blanks around the name are there on purpose: the login must succeed with them, and
        // the stored name must be without them.
        vm.setProperty("userName", QStringLiteral(" archiv7 "));
        vm.testConnection();
        QVERIFY(waitUntil([&] { return !vm.testing(); }, 20000));
        QCOMPARE(vm.testResult(), QStringLiteral("✓ Connection successful!"));
        vm.save();
        QVERIFY(waitUntil([&] { return f.env->navigation()->views() == QStringList{"folderSelection"}; }, 20000));
        const auto account = awaitTask(f.db().getAccountByEmail(QStringLiteral("anna.archiv@example.org")));
        QVERIFY(account);
        QCOMPARE(account->loginName, std::optional<QString>(QStringLiteral("archiv7")));
        // The folders were listed with that login.
        const auto stored = awaitTask(f.db().getFoldersForAccount(account->id));
        // This folder was created only in archiv7's mailbox, so finding it shows which login was
        // used for the listing.
        QVERIFY(std::any_of(stored.begin(), stored.end(), [](const Folder &folder) { return folder.path == "Rechnungen"; }));
    }

    // A self-signed certificate: trusted only after the user saw it and said
    // so, then for exactly that server and port, and saved with the account.
    void trustingACertificate_data()
    {
        // 1 is the confirming button and 0 the cancelling one. Closing the dialog must have the
        // same effect as cancelling.
        QTest::addColumn<QVariant>("answer"); // the pressed button; invalid dismisses
        QTest::addColumn<bool>("trusted");
        QTest::newRow("confirmed") << QVariant(1) << true;
        QTest::newRow("cancelled") << QVariant(0) << false;
        QTest::newRow("dismissed") << QVariant() << false;
    }
    void trustingACertificate()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, trusted);
        Fixture f(m_server);
        // Without the server's CA the certificate is refused at first, which is what this test
        // starts from.
        f.registry->useMailService(std::make_shared<MailService>(MailServiceOptions()));
        f.env->navigation()->push(QStringLiteral("addAccount"));
        AddAccountViewModel vm(f.env.get());
        vm.setEmail(QStringLiteral("cause@example.org"));
        vm.setProperty("server", QStringLiteral("127.0.0.1"));
        vm.setProperty("port", QString::number(m_server.ports().imaps));
        vm.setProperty("password", QStringLiteral("pw"));
        // Before a connection was tried there is no certificate to decide about, so none can be
        // trusted.
        QVERIFY(!vm.canTrustCertificate());
        vm.testConnection();
        QVERIFY(waitUntil([&] { return !vm.testing(); }, 20000));
        QVERIFY(vm.canTrustCertificate());
        // Kept now, because a successful retry changes the result; the fingerprint in it is
        // compared with the one in the dialog.
        const QString refusal = vm.testCause();
        f.answers << answer;
        vm.trustCertificate();
        QVERIFY(waitUntil([&] { return !f.asked.isEmpty(); }));
        QCOMPARE(f.asked, QStringList{"Trust this certificate?"});
        // The question has to name server and port, since the trust is limited to that pair.
        QVERIFY2(f.questionBodies.value(0).contains("127.0.0.1, port " + QString::number(m_server.ports().imaps)),
                 qPrintable(f.questionBodies.value(0)));
        // The fingerprint shown is the one the refusal named.
        const QString fingerprint = refusal.section(QStringLiteral("SHA-256 fingerprint: "), 1);
        // 32 bytes as two hex digits each, plus 31 colons between them: 64 + 31 = 95 characters. A
        // different length means the text was cut at the wrong place.
        QCOMPARE(fingerprint.size(), 95);
        QVERIFY2(f.questionNotes.value(0).endsWith("SHA-256: " + fingerprint), qPrintable(f.questionNotes.value(0)));
        QVERIFY(f.questionNotes.value(0).contains("Issued by: "));
        if (trusted) {
            // Confirming starts a new trial login by itself. The wait for the start comes first,
            // because testing() is still false while the answer is on its way and waiting only for
            // the end would succeed at once.
            QVERIFY(waitUntil([&] { return vm.testing(); }));
            QVERIFY(waitUntil([&] { return !vm.testing(); }, 20000));
            QCOMPARE(vm.testResult(), QStringLiteral("✓ Connection successful!"));
            QVERIFY(!vm.canTrustCertificate());
        } else {
            settle(100);
            // After a refusal the old result stands and the offer remains, so the user can still
            // decide otherwise.
            QCOMPARE(vm.testResult(), QStringLiteral("✗ Connection failed"));
            QVERIFY(vm.canTrustCertificate());
        }
        // Saving is possible either way. Without trust the account is stored with no pin and the
        // listing of folders fails with a notice.
        vm.save();
        QVERIFY(waitUntil([&] { return f.env->navigation()->views() == QStringList{"folderSelection"}; }, 20000));
        const auto account = awaitTask(f.db().getAccountByEmail(QStringLiteral("cause@example.org")));
        QVERIFY(account);
        if (!trusted) {
            QCOMPARE(account->trustedCertificate, std::nullopt);
            QVERIFY2(f.notices.value(0).contains("certificate is not trusted"), qPrintable(f.notices.value(0)));
            return;
        }
        // A missing value becomes an empty string here, and the checks that follow would then fail
        // on the parsed pin.
        const CertificatePin pin = CertificatePin::parse(account->trustedCertificate.value_or(QString()));
        QVERIFY(pin.appliesTo(QStringLiteral("127.0.0.1"), m_server.ports().imaps));
        // The stored bytes are written in the form the user saw, upper-case pairs with colons, so
        // dialog and account can be compared directly.
        QCOMPARE(QString::fromLatin1(pin.sha256.toHex(':').toUpper()), fingerprint);
        // The folders were listed through the pinned certificate.
        QVERIFY(!awaitTask(f.db().getFoldersForAccount(account->id)).isEmpty());
    }

    // A pin confirmed for one server and port is not carried to another.
    void trustedCertificateStaysWithItsServer()
    {
        Fixture f(m_server);
        // Again a mail service without the server's CA, so that only the confirmed pin can make
        // the connection succeed.
        f.registry->useMailService(std::make_shared<MailService>(MailServiceOptions()));
        AddAccountViewModel vm(f.env.get());
        vm.setEmail(QStringLiteral("cause@example.org"));
        vm.setProperty("server", QStringLiteral("127.0.0.1"));
        vm.setProperty("port", QString::number(m_server.ports().imaps));
        vm.setProperty("password", QStringLiteral("pw"));
        vm.testConnection();
        QVERIFY(waitUntil([&] { return !vm.testing(); }, 20000));
        f.answers << 1;
        vm.trustCertificate();
        // Waits for the text and not for testing(), which is still false until the confirmation
        // has been delivered.
        QVERIFY(waitUntil([&] { return vm.testResult() == QStringLiteral("✓ Connection successful!"); }, 20000));
        // The same server by another name shows the same certificate, yet asks again.
        vm.setProperty("server", QStringLiteral("127.0.0.2"));
        vm.testConnection();
        QVERIFY(waitUntil([&] { return !vm.testing(); }, 20000));
        QCOMPARE(vm.testResult(), QStringLiteral("✗ Connection failed"));
        QVERIFY(vm.testCause().startsWith(QStringLiteral("The server's certificate is not trusted.")));
        // The new address can be trusted too, but only through a question of its own.
        QVERIFY(vm.canTrustCertificate());
    }

    // Without a client id the Microsoft card offers no sign-in and keeps its
    // security page; its text no longer asks for an app password.
    void noSignInWithoutClientId()
    {
        Fixture f(m_server);
        AddAccountViewModel vm(f.env.get());
        // The preset covers several domains; hotmail.com leads to the same card as outlook.com.
        vm.setEmail(QStringLiteral("someone@hotmail.com"));
        QCOMPARE(vm.preset(), QStringLiteral("microsoft"));
        QCOMPARE(vm.signInProvider(), QString());
        QCOMPARE(vm.presetAction(), QStringLiteral("Open Microsoft Security page"));
        QVERIFY(!vm.presetHint().contains(QLatin1String("App Password"), Qt::CaseInsensitive));
        QVERIFY(!vm.presetHint().contains(QLatin1String("app password"), Qt::CaseInsensitive));
        // Called although nothing is offered: it must neither enter the signing-in state nor open
        // a page.
        vm.signInWithProvider();
        QVERIFY(!vm.signingIn());
        QVERIFY(f.opener->opened.isEmpty());
    }

    // The browser sign-in saves an OAuth2 account with its tokens and shows
    // the server's folders, which it could list with the access token.
    void signInAddsTheAccount()
    {
        Fixture f(m_server);
        useTestProvider(f);
        // The provider has to sign in the very address typed into the form; another one is
        // refused, as failedSignInStoresNothing shows.
        m_provider.setUser(QStringLiteral("signin@outlook.com"));
        // The keychain outlives the fixtures' archives, whose ids start at 1 again.
        awaitTask(f.registry->secureStorageService()->deleteCredentials(1));
        f.env->navigation()->push(QStringLiteral("addAccount"));
        AddAccountViewModel vm(f.env.get());
        vm.setEmail(QStringLiteral("signin@outlook.com"));
        QCOMPARE(vm.signInProvider(), QStringLiteral("Microsoft"));
        // With a sign-in on offer the card drops its link to the security page;
        // noSignInWithoutClientId checks the opposite case.
        QCOMPARE(vm.presetAction(), QString());
        // Set after the address, because a known domain fills in the preset's server and port and
        // would overwrite these values.
        vm.setProperty("server", QStringLiteral("127.0.0.1"));
        vm.setProperty("port", QString::number(m_server.ports().imaps));
        vm.signInWithProvider();
        QVERIFY(vm.signingIn());
        QVERIFY(waitUntil([&] { return f.env->navigation()->views() == QStringList{"folderSelection"}; }, 20000));
        QVERIFY(!vm.signingIn());
        QCOMPARE(f.opener->opened.size(), 1);
        // The opened page must lie at the test provider's authorization address; the opener's
        // callback then follows the redirect as a browser would.
        QVERIFY(f.opener->opened.first().startsWith(m_provider.authorizationUrl().toString()));

        const auto account = awaitTask(f.db().getAccountByEmail(QStringLiteral("signin@outlook.com")));
        QVERIFY(account);
        QVERIFY(account->authType == AuthType::oauth2);
        const auto secrets = f.registry->secureStorageService();
        // The stored token must be the one the provider currently holds as valid. A refresh token
        // has to be there as well, and no password, since the account signs in without one.
        QCOMPARE(awaitTask(secrets->getOAuthAccessToken(account->id)), std::optional<QString>(m_provider.currentAccessToken()));
        QVERIFY(awaitTask(secrets->getOAuthRefreshToken(account->id)));
        QVERIFY(!awaitTask(secrets->getPassword(account->id)));
        QStringList paths;
        for (const Folder &folder : awaitTask(f.db().getFoldersForAccount(account->id)))
            paths << folder.path;
        // The folder exists in this user's mailbox, so its presence shows that the mail server
        // accepted the access token.
        QVERIFY2(paths.contains(QStringLiteral("Receipts")), qPrintable(paths.join(u',')));
        QVERIFY(f.notices.isEmpty());
        // The secret store outlives this fixture, and the next archive numbers its accounts from 1
        // again, so the tokens are removed here.
        awaitTask(secrets->deleteCredentials(account->id));
    }

    // Three ways for a sign-in to end without an account. In the second the consent is given, but
    // by another address than the one in the form. In the third the browser does not come back, so
    // only cancelling ends the wait.
    void failedSignInStoresNothing_data()
    {
        QTest::addColumn<OAuthTestProvider::Consent>("consent");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("notice");
        QTest::newRow("consent denied") << OAuthTestProvider::Consent::Deny << false
                                        << "The sign-in was declined: The user declined. Nothing was stored.";
        QTest::newRow("another account signed in")
            << OAuthTestProvider::Consent::Approve << false
            << "In the browser you signed in as someone.else@outlook.com, not with this address. Nothing was "
               "stored; please sign in with the account of this address.";
        QTest::newRow("cancelled") << OAuthTestProvider::Consent::NoRedirect << true
                                   << "The sign-in was cancelled. Nothing was stored.";
    }

    void failedSignInStoresNothing()
    {
        QFETCH(OAuthTestProvider::Consent, consent);
        QFETCH(bool, cancel);
        QFETCH(QString, notice);
        Fixture f(m_server);
        useTestProvider(f);
        const auto secrets = f.registry->secureStorageService();
        // A fresh archive would give its first account the number 1. Clearing that entry first
        // makes the two token checks at the end speak about this run alone.
        awaitTask(secrets->deleteCredentials(1));
        m_provider.setConsent(consent);
        m_provider.setUser(QStringLiteral("someone.else@outlook.com"));
        // The provider is shared, and a failing QVERIFY leaves the function early. The guard
        // restores consent and user on that path too, so one failure does not spread to later
        // tests.
        const auto guard = qScopeGuard([this] {
            m_provider.setConsent(OAuthTestProvider::Consent::Approve);
            m_provider.setUser(QStringLiteral("alice@outlook.com"));
        });
        f.env->navigation()->push(QStringLiteral("addAccount"));
        AddAccountViewModel vm(f.env.get());
        vm.setEmail(QStringLiteral("signin@outlook.com"));
        vm.setProperty("server", QStringLiteral("127.0.0.1"));
        vm.signInWithProvider();
        QVERIFY(vm.signingIn());
        if (cancel) {
            // Cancels only after the page was opened, so that a sign-in already waiting for the
            // browser is interrupted.
            QVERIFY(waitUntil([&] { return f.opener->opened.size() == 1; }));
            vm.cancelSignIn();
        }
        QVERIFY(waitUntil([&] { return !vm.signingIn(); }, 20000));
        QCOMPARE(f.notices, QStringList{notice});
        // The form stays open with nothing pushed over it, so the user can try again.
        QCOMPARE(f.env->navigation()->views(), QStringList{"addAccount"});
        QCOMPARE(awaitTask(f.db().getAllAccounts()).size(), 0);
        QVERIFY(!awaitTask(secrets->getOAuthAccessToken(1)));
        QVERIFY(!awaitTask(secrets->getOAuthRefreshToken(1)));
    }

    // "Sign in again" replaces the account's tokens; an account whose
    // provider is unknown only hears so.
    void signInAgainReplacesTheTokens()
    {
        Fixture f(m_server);
        useTestProvider(f);
        m_provider.setUser(QStringLiteral("signin@outlook.com"));
        // The account is inserted directly with known old tokens, so that a replacement can be
        // told from a value that was simply kept.
        AccountValues values;
        values.email = QStringLiteral("signin@outlook.com");
        values.displayName = QStringLiteral("Sign-in");
        values.imapServer = QStringLiteral("127.0.0.1");
        values.imapPort = m_server.ports().imaps;
        values.authType = AuthType::oauth2;
        const qint64 id = awaitTask(f.db().insertAccount(values));
        const auto secrets = f.registry->secureStorageService();
        awaitTask(secrets->saveOAuthTokens(id, QStringLiteral("old-access"), QStringLiteral("old-refresh"), {}));

        EditAccountViewModel vm(f.env.get());
        vm.setAccountId(id);
        QVERIFY(waitUntil([&] { return !vm.loading(); }));
        vm.reauthenticate();
        // signingIn() is true on return, which makes the wait for false below meaningful.
        QVERIFY(vm.signingIn());
        QVERIFY(waitUntil([&] { return !vm.signingIn(); }, 20000));
        QCOMPARE(f.notices, QStringList{"Signed in again. The new sign-in is stored."});
        QCOMPARE(awaitTask(secrets->getOAuthAccessToken(id)), std::optional<QString>(m_provider.currentAccessToken()));
        QVERIFY(awaitTask(secrets->getOAuthRefreshToken(id)) != std::optional<QString>(QStringLiteral("old-refresh")));
        // The account's address is passed along in the request so that the provider can preselect
        // it. It is compared after decoding, because the @ may be percent-encoded in the address.
        QCOMPARE(QUrlQuery(QUrl(f.opener->opened.first())).queryItemValue("login_hint", QUrl::FullyDecoded),
                 QStringLiteral("signin@outlook.com"));
        awaitTask(secrets->deleteCredentials(id));

        // Reuses the same values with a domain that belongs to no provider. The account is still
        // marked as OAuth2, so only the provider lookup can fail.
        values.email = QStringLiteral("someone@example.org");
        const qint64 unknown = awaitTask(f.db().insertAccount(values));
        EditAccountViewModel other(f.env.get());
        other.setAccountId(unknown);
        QVERIFY(waitUntil([&] { return !other.loading(); }));
        other.reauthenticate();
        QVERIFY(!other.signingIn());
        QCOMPARE(f.notices.last(), QStringLiteral("OAuth provider could not be detected."));
    }

    void duplicateAddress()
    {
        Fixture f(m_server);
        f.serverAccount(m_server, QStringLiteral("anna@example.org"));
        AddAccountViewModel vm(f.env.get());
        vm.setEmail(QStringLiteral("anna@example.org"));
        vm.setProperty("server", QStringLiteral("127.0.0.1"));
        vm.setProperty("password", QStringLiteral("pw"));
        vm.save();
        QVERIFY(waitUntil([&] { return !vm.saving(); }));
        // The refusal names the address, and the count after it shows that the existing account
        // was neither doubled nor removed.
        QCOMPARE(f.notices.last(), QStringLiteral("An account with the address anna@example.org already exists."));
        QCOMPARE(awaitTask(f.db().getAllAccounts()).size(), 1);

        // Another letter case is another address.
        vm.setEmail(QStringLiteral("Anna@example.org"));
        vm.setProperty("port", QString::number(m_server.ports().imaps));
        vm.save();
        // Nothing was pushed in this test, so a depth of 1 is the folder selection opened by a
        // completed save. The count of 2 then confirms that the addresses are compared
        // case-sensitively.
        QVERIFY(waitUntil([&] { return f.env->navigation()->depth() == 1; }, 20000));
        QCOMPARE(awaitTask(f.db().getAllAccounts()).size(), 2);
    }

    void editAccount()
    {
        Fixture f(m_server);
        const qint64 id = f.serverAccount(m_server, QStringLiteral("anna@example.org"));
        const auto secrets = f.registry->secureStorageService();
        awaitTask(secrets->savePassword(id, QStringLiteral("old")));
        // Pushed so that closing after a successful save is visible as a return to depth 0.
        f.env->navigation()->push(QStringLiteral("editAccount"));
        EditAccountViewModel vm(f.env.get());
        vm.setAccountId(id);
        QVERIFY(waitUntil([&] { return !vm.loading(); }));
        QVERIFY(vm.found());
        // serverAccount sets no archive date, and a missing date means that mails of any age are
        // included.
        QCOMPARE(vm.archiveDateText(), QStringLiteral("No date set (all emails)"));
        QCOMPARE(vm.authText(), QStringLiteral("Auth: Password"));

        // The picker opens on today, offers 1 Jan 2000 to tomorrow.
        QDate shown;
        QDate first;
        QDate last;
        // Copies what the picker was given and answers with a date. The comparisons follow
        // outside, after the new text has shown that the answer arrived.
        f.onDialog = [&](QObject *model) {
            auto *choice = qobject_cast<DateChoice *>(model);
            shown = choice->selected;
            first = choice->from;
            last = choice->to;
            return QVariant(QDate(2021, 6, 15));
        };
        vm.pickArchiveDate();
        QVERIFY(waitUntil([&] { return vm.archiveDateText() == QLatin1String("15.06.2021"); }));
        QCOMPARE(shown, QDate::currentDate());
        QCOMPARE(first, QDate(2000, 1, 1));
        // The upper limit is one day of 86400 seconds after now, so tomorrow can still be chosen.
        QCOMPARE(last, QDateTime::currentDateTime().addSecs(86400).date());

        vm.setProperty("displayName", QString());
        vm.save();
        QCOMPARE(vm.nameError(), QStringLiteral("Enter a name"));
        // An empty name is caught before anything is saved: the error is set and no save is in
        // progress when the call returns.
        QVERIFY(!vm.saving());
        vm.setProperty("displayName", QStringLiteral("   "));
        // Surrounding blanks are cut off before storing, as the comparison with the stored server
        // shows.
        vm.setProperty("server", QStringLiteral(" mail.example.org "));
        vm.save();
        QVERIFY(waitUntil([&] { return f.env->navigation()->depth() == 0; }));
        QCOMPARE(f.notices.last(), QStringLiteral("Account updated"));
        const Account stored = awaitTask(f.db().getAccount(id));
        QCOMPARE(stored.displayName, QString());
        QCOMPARE(stored.imapServer, QStringLiteral("mail.example.org"));
        // The chosen day is stored as its beginning in local time, 15 June 2021 at 00:00.
        QCOMPARE(*stored.archiveFromDate, QDateTime(QDate(2021, 6, 15), QTime(0, 0)));
        // An empty new-password field keeps the stored one; a typed one replaces it.
        QCOMPARE(awaitTask(secrets->getPassword(id)), std::optional<QString>(QStringLiteral("old")));

        // A second model loads what the first one stored. Its view was not pushed, so the end of
        // its save is recognised by the second notice instead of the depth.
        EditAccountViewModel again(f.env.get());
        again.setAccountId(id);
        QVERIFY(waitUntil([&] { return !again.loading(); }));
        again.setProperty("displayName", QStringLiteral("Anna"));
        again.setProperty("newPassword", QStringLiteral("new"));
        again.save();
        QVERIFY(waitUntil([&] { return f.notices.size() == 2; }));
        QCOMPARE(awaitTask(secrets->getPassword(id)), std::optional<QString>(QStringLiteral("new")));
    }

    void editLocalAndMissingAccounts()
    {
        Fixture f(m_server);
        AccountValues v;
        // Built by hand with the values a local import account carries, so the edit form is tested
        // without the creation dialog.
        v.email = LocalImportAccountModel::newAddress();
        v.displayName = QStringLiteral("Local");
        v.imapServer = QStringLiteral("local-import");
        v.imapPort = 0;
        v.protocol = MailProtocol::local;
        v.authType = AuthType::password;
        v.useSsl = false;
        const qint64 id = awaitTask(f.db().insertAccount(v));
        EditAccountViewModel vm(f.env.get());
        vm.setAccountId(id);
        QVERIFY(waitUntil([&] { return !vm.loading(); }));
        QVERIFY(vm.isLocal());
        // Neither value would do for a server account. A local account has no such fields to
        // check, so saving must succeed and leave the stored server and port unchanged.
        vm.setProperty("server", QString());
        vm.setProperty("port", QStringLiteral("x"));
        vm.setProperty("displayName", QStringLiteral("Renamed"));
        vm.save();
        QVERIFY(waitUntil([&] { return !f.notices.isEmpty(); }));
        const Account stored = awaitTask(f.db().getAccount(id));
        QCOMPARE(stored.displayName, QStringLiteral("Renamed"));
        QCOMPARE(stored.imapServer, QStringLiteral("local-import"));
        QCOMPARE(stored.imapPort, 0);

        EditAccountViewModel missing(f.env.get());
        // The archive holds a single account, so this number does not exist. Loading must still
        // come to an end, with found() false and an error notice.
        missing.setAccountId(id + 100);
        QVERIFY(waitUntil([&] { return !missing.loading(); }));
        QVERIFY(!missing.found());
        QVERIFY(f.notices.last().startsWith(QStringLiteral("Error while loading: ")));
    }

    void folderSelection()
    {
        Fixture f(m_server);
        const qint64 id = f.openFolderSelection(m_server, QStringLiteral("folders@example.org"));
        FolderSelectionModel &vm = *f.folders;
        QVERIFY(waitUntil([&] { return vm.loaded(); }));
        // The model first shows what the archive has stored, and nothing has been listed yet; the
        // server is asked only by refresh().
        QCOMPARE(vm.count(), 0);
        // An account without a date is offered the day 365 days back, here written without leading
        // zeros.
        QCOMPARE(vm.dateText(), QDateTime::currentDateTime().addSecs(-31536000).toString(QStringLiteral("d.M.yyyy")));

        vm.refresh();
        QVERIFY(waitUntil([&] { return !vm.refreshing(); }, 20000));
        const int listed = vm.count();
        // At least the inbox, Projects and Travel. The exact number depends on the folders the
        // server creates by itself, so it is kept in a variable for the checks below.
        QVERIFY(listed >= 3);
        QCOMPARE(f.notices.last(), QStringLiteral("%1 folders loaded from server").arg(listed));
        const qint64 first = vm.data(vm.index(0), FolderSelectionModel::IdRole).toLongLong();
        const qint64 second = vm.data(vm.index(1), FolderSelectionModel::IdRole).toLongLong();
        // Ticking everything and then nothing leaves a known state, so the two single ticks after
        // it must be exactly what is saved.
        vm.selectAll();
        vm.selectNone();
        vm.setChecked(second, true);
        vm.setChecked(first, true);
        f.onDialog = [](QObject *) { return QVariant(QDate(2020, 2, 29)); };
        vm.pickDate();
        QVERIFY(waitUntil([&] { return vm.dateText() == QLatin1String("29.2.2020"); }));
        vm.save();
        QVERIFY(waitUntil([&] { return f.env->navigation()->depth() == 0; }));
        QCOMPARE(f.notices.last(), QStringLiteral("Settings saved"));
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM folders WHERE should_sync = 1")), 2);
        // The remaining folders must be stored as unchosen, which would catch ticks left over from
        // selectAll().
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM folders WHERE should_sync = 0")), listed - 2);
        QCOMPARE(*awaitTask(f.db().getAccount(id)).archiveFromDate, QDateTime(QDate(2020, 2, 29), QTime(0, 0)));
    }

    // The inbox first, then every folder after its parent and indented under
    // it; a parent the server cannot open has no box to tick and is never saved as chosen.
    void folderSelectionShowsTheHierarchy()
    {
        Fixture f(m_server);
        f.openFolderSelection(m_server, QStringLiteral("tree@example.org"));
        FolderSelectionModel &vm = *f.folders;
        QVERIFY(waitUntil([&] { return vm.loaded(); }));
        vm.refresh();
        QVERIFY(waitUntil([&] { return !vm.refreshing(); }, 20000));
        // Each row becomes one string: two blanks per level, the name, and " (parent)" when it
        // cannot be selected. One comparison then covers order, depth and selectability.
        QStringList rows;
        for (int i = 0; i < vm.count(); ++i) {
            const QModelIndex at = vm.index(i);
            rows << QString(vm.data(at, FolderSelectionModel::DepthRole).toInt() * 2, u' ')
                        + vm.data(at, FolderSelectionModel::NameRole).toString()
                        + (vm.data(at, FolderSelectionModel::SelectableRole).toBool() ? QString() : QStringLiteral(" (parent)"));
        }
        // Numbers in names are compared by value, so "Archiv 9" comes before "Archiv 10", where
        // plain text order would reverse them. The parent was not created as a mailbox; it appears
        // because its three subfolders need it.
        QCOMPARE(rows, (QStringList{QStringLiteral("INBOX"), QStringLiteral("Alpha"), QStringLiteral("Geschäftlich (parent)"),
                                    QStringLiteral("  Archiv 9"), QStringLiteral("  Archiv 10"), QStringLiteral("  Kunden"),
                                    QStringLiteral("Sent"), QStringLiteral("Trash"), QStringLiteral("zeta")}));
        vm.selectAll();
        // Row 2 is the parent that cannot be opened and row 3 its first subfolder, "Archiv 9":
        // selecting all ticks the second but not the first.
        QVERIFY(!vm.data(vm.index(2), FolderSelectionModel::CheckedRole).toBool());
        QVERIFY(vm.data(vm.index(3), FolderSelectionModel::CheckedRole).toBool());
        // Ticking the parent directly must have no effect either, as the saved rows show.
        vm.setChecked(vm.data(vm.index(2), FolderSelectionModel::IdRole).toLongLong(), true);
        vm.save();
        QVERIFY(waitUntil([&] { return f.env->navigation()->depth() == 0; }));
        // Exactly one folder is unchosen, and the next line makes sure it is the parent.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM folders WHERE should_sync = 0")), 1);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM folders WHERE should_sync = 0 AND path = 'Geschäftlich'")), 1);
    }

    // A refresh lists a folder made on the server meanwhile, unticked; a chosen
    // one stays ticked and unsaved ticks go back to what is stored.
    void refreshKeepsChoices()
    {
        Fixture f(m_server);
        const qint64 id = f.serverAccount(m_server, QStringLiteral("refresh@example.org"));
        // Credentials are kept by account number; an earlier archive's may be there.
        awaitTask(f.registry->secureStorageService()->deleteCredentials(id));
        FolderSelectionModel vm(f.env.get());
        vm.setAccountId(id);
        QVERIFY(waitUntil([&] { return vm.loaded(); }));
        vm.refresh();
        QVERIFY(waitUntil([&] { return !vm.refreshing(); }, 20000));
        // Without a stored password the refresh ends with a notice and does not stay in the
        // refreshing state.
        QCOMPARE(f.notices.last(), QStringLiteral("Could not load folders: No credentials"));

        awaitTask(f.registry->secureStorageService()->savePassword(id, QStringLiteral("pw")));
        vm.refresh();
        QVERIFY(waitUntil([&] { return !vm.refreshing(); }, 20000));
        const int before = vm.count();
        // Looks a folder up by name at each use, because a refresh can insert rows and shift the
        // positions. Gives -1 if the name is missing.
        auto row = [&](const QString &name) {
            for (int i = 0; i < vm.rowCount(); ++i)
                if (vm.data(vm.index(i), FolderSelectionModel::NameRole).toString() == name)
                    return i;
            return -1;
        };
        const qint64 kept = vm.data(vm.index(row("Kept")), FolderSelectionModel::IdRole).toLongLong();
        // Written to the database behind the model's back, so this is a stored choice. The inbox
        // below is ticked only in the model and not saved; the refresh has to treat the two
        // differently.
        awaitTask(f.db().toggleFolderSync(kept, true));
        const qint64 inbox = vm.data(vm.index(row("INBOX")), FolderSelectionModel::IdRole).toLongLong();
        vm.setChecked(inbox, true);

        imap::ClientOptions options;
        options.caCertificates = m_server.caCertificates();
        // A second client plays another program that creates a folder on the server between two
        // refreshes.
        imap::ImapClient other(options);
        awaitTask(other.connectToServer("127.0.0.1", m_server.ports().imaps, true));
        awaitTask(other.login("refresh@example.org", "pw"));
        awaitTask(other.execute({{"CREATE Fresh"}}));
        awaitTask(other.logout());

        vm.refresh();
        QVERIFY(waitUntil([&] { return !vm.refreshing(); }, 20000));
        // Exactly one more row: the new folder was added and the known ones were not listed twice.
        QCOMPARE(vm.count(), before + 1);
        QVERIFY(row("Fresh") >= 0);
        QVERIFY(!vm.data(vm.index(row("Fresh")), FolderSelectionModel::CheckedRole).toBool());
        QVERIFY(vm.data(vm.index(row("Kept")), FolderSelectionModel::CheckedRole).toBool());
        // The unsaved tick is gone, since the refresh reads the choices back from the archive.
        QVERIFY(!vm.data(vm.index(row("INBOX")), FolderSelectionModel::CheckedRole).toBool());
    }
};

// Supplies main(), which creates the Qt application and runs the private slots in the order they
// are declared. The moc output is included because the Q_OBJECT class is defined in this .cpp and
// not in a header.
QTEST_MAIN(TestAccountsViews)
#include "tst_accounts_views.moc"
