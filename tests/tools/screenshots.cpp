// Renders every view built so far into PNG files, in light and dark, in
// English, German, Polish and Japanese, at the usual and the smallest window
// size, from a seeded demo archive. Run under Xvfb by
// scripts/screenshots; the shipped application has no command line.

#include "app_environment.h"
#include "app_startup.h"
#include "async/await_task.h"
#include "database/app_database.h"
#include "common/dovecot_server.h"
#include "features/accounts/import_workflow.h"
#include "features/sync/sync_dialog_model.h"
#include "shared/dialog_service.h"
#include "mail/mail_service.h"
#include "mail/oauth_tokens.h"
#include "settings/setting_holders.h"
#include "storage/secure_storage.h"
#include "features/onboarding/setup_view_model.h"
#include "import/eml_import_service.h"
#include "features/shell/main_shell_model.h"
#include "platform/platform_services.h"
#include "platform/standard_folders.h"
#include "settings/service_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExpression>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <tuple>

#include <iostream>

// Builds throwaway fixtures in a temporary folder, then starts the application afresh for each
// picture and saves its main window as a PNG. main() writes the demo archive, starts a private
// mail server and fills a list of Shot records, whose closures say how to bring the interface into
// the wanted state. render() takes one record through preferences, startup, service setup, window,
// preparation and grab, in that order. Everything runs on the one GUI thread, so waiting means
// processing events in pump() or pumpUntil(). Shots share the demo archive and the SyncDemo
// counter, which hands each archiving shot a mail user of its own.
Q_IMPORT_QML_PLUGIN(KorvanePlugin)

using namespace korvane;

namespace {

// Waits at least ms milliseconds while the event loop keeps running, so that timers, animations
// and queued calls go on. A plain sleep would freeze the interface on this thread and nothing
// would change between two grabs.
void pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Writes the database that the demo shots open. Later shots name rows by fixed id, so the order
// and number of inserts matter: the first account is taken to be 1, its 1240 mails to be 1 to
// 1240, the second account's 312 to be 1241 to 1552, and the six invoices to be 1553 to 1558.
// Adding a mail anywhere before the end shifts the ids used in main().
void seedArchive(const QString &folder)
{
    QDir().mkpath(folder);
    AppDatabase db(QDir(folder).filePath(QStringLiteral("korvane.sqlite")));
    const struct {
        const char *email;
        const char *name;
        int mails;
        MailProtocol protocol;
    } accounts[] = {{"anna.berger@example.org", "Anna Berger", 1240, MailProtocol::imap},
                    {"office@example.com", "Office", 312, MailProtocol::pop3}};
    for (const auto &a : accounts) {
        AccountValues account;
        account.email = QString::fromLatin1(a.email);
        account.displayName = QString::fromLatin1(a.name);
        account.imapServer = QStringLiteral("imap.example.org");
        account.protocol = a.protocol;
        // Only the IMAP account carries a last sync time; for the other one the optional stays
        // unset.
        if (a.protocol == MailProtocol::imap)
            account.lastSyncAt.emplace(QDateTime(QDate(2026, 12, 1), QTime(9, 7)));
        const qint64 accountId = awaitTask(db.insertAccount(account));
        // Extra folders for the IMAP account only, as the POP3 one leaves the loop at its first
        // pass. They hold no mail: the count of 48 is just a stored number.
        for (const char *path : {"Sent", "Projects/2024"}) {
            if (a.protocol != MailProtocol::imap)
                break;
            FolderValues folder;
            folder.accountId = accountId;
            folder.path = QString::fromLatin1(path);
            // The last part of the path is shown, so "Projects/2024" becomes "2024" and "Sent"
            // stays as it is.
            folder.displayName = folder.path->section(QLatin1Char('/'), -1);
            folder.messageCount = 48;
            awaitTask(db.insertFolder(folder));
        }
        FolderValues inbox;
        inbox.accountId = accountId;
        inbox.path = QStringLiteral("INBOX");
        inbox.displayName = QStringLiteral("INBOX");
        inbox.shouldSync = true;
        const qint64 folderId = awaitTask(db.insertFolder(inbox));
        for (int i = 1; i <= a.mails; ++i) {
            EmailValues mail;
            mail.accountId = accountId;
            mail.folderId = folderId;
            mail.uid = i;
            mail.subject = QStringLiteral("Quarterly report %1").arg(i);
            // The remainder spreads the mail over 17 senders, numbered 0 to 16; the name below
            // uses the same remainder, so address and name stay paired.
            mail.sender = QStringLiteral("sender%1@example.net").arg(i % 17);
            mail.senderName = QStringLiteral("Sender %1").arg(i % 17);
            mail.recipients = QString::fromLatin1(a.email);
            // One mail every 8 hours (86400 / 3 = 28800 seconds), counted from 14 July 2017, so a
            // higher i is a newer mail and number 1240 lands at the end of August 2018. The LL
            // suffix makes the product 64 bits wide.
            mail.date = QDateTime::fromSecsSinceEpoch(1500000000 + i * 86400LL / 3, Qt::UTC);
            mail.bodyText = QStringLiteral("Body of message %1").arg(i);
            if (i == a.mails && a.protocol == MailProtocol::imap) {
                // The newest: an HTML newsletter with a wide table and two attachments.
                mail.subject = QStringLiteral("Team newsletter – December");
                mail.cc = QStringLiteral("office@example.com");
                // The plain text is emptied so that this mail has only its HTML body.
                mail.bodyText = QString();
                mail.bodyHtml = QStringLiteral(
                    "<h2 style=\"color:#1565C0\">Team newsletter</h2><p>Dear all,</p><p>here are the <b>figures</b> "
                    "of the quarter and the dates for January. The full report is attached.</p>"
                    "<table border=\"1\" cellpadding=\"6\" style=\"border-collapse:collapse;width:1400px\">"
                    "<tr><th>Region</th><th>Q1</th><th>Q2</th><th>Q3</th><th>Q4</th><th>Comment</th></tr>"
                    "<tr><td>North</td><td>1,204</td><td>1,311</td><td>1,290</td><td>1,402</td><td>steady growth over the year</td></tr>"
                    "<tr><td>South</td><td>982</td><td>1,040</td><td>1,118</td><td>1,207</td><td>new office opened in May</td></tr></table>"
                    "<p>Read the <a href=\"https://example.org/news\">whole newsletter online</a>.</p>"
                    "<img src=\"https://tracker.example.net/pixel.gif\" width=\"1\" height=\"1\"><p>Best regards<br>Anna</p>");
                mail.hasAttachments = true;
            }
            const qint64 id = awaitTask(db.insertEmailReturningId(mail));
            // The attachments need the id of their mail, so they can only be added after the
            // insert, under the same condition as above.
            if (i == a.mails && a.protocol == MailProtocol::imap) {
                // A braced list in a range-for needs elements of one type. std::tuple turns the
                // string literals into const char pointers, so both entries have the same type
                // although their texts differ in length.
                for (const auto &[name, mime, size] : {std::tuple{"Quarterly report.pdf", "application/pdf", 482133},
                                                       std::tuple{"Figures 2024.xlsx",
                                                                  "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
                                                                  18944}}) {
                    AttachmentValues attachment;
                    attachment.emailId = id;
                    attachment.filename = QString::fromLatin1(name);
                    attachment.mimeType = QString::fromLatin1(mime);
                    attachment.size = size;
                    // Only the path is recorded; no file is written there. A shot that opened the
                    // attachment itself would find nothing on disk.
                    attachment.filePath = QDir(folder).filePath(QStringLiteral("attachments/1/%1/%2").arg(id).arg(QLatin1String(name)));
                    attachment.isInline = false;
                    awaitTask(db.insertAttachment(attachment));
                }
            }
        }
    }
    // Invoices whose numbers are only in their PDFs, read already.
    {
        const QList<Folder> folders = awaitTask(db.getFoldersForAccount(1));
        // The result is used without a check against the end of the list, which holds because the
        // loop above gave account 1 an INBOX.
        const qint64 inbox = std::find_if(folders.cbegin(), folders.cend(), [](const Folder &f) { return f.path == u"INBOX"; })->id;
        for (int i = 0; i < 6; ++i) {
            EmailValues mail;
            mail.accountId = 1;
            mail.folderId = inbox;
            // Starts well above the uids 1 to 1240 already used in this folder, so no two mails
            // there share one.
            mail.uid = 5000 + i;
            mail.subject = QStringLiteral("Ihre Rechnung %1/2017").arg(112 + i);
            mail.sender = QStringLiteral("buchhaltung@mueller-bau.example");
            mail.senderName = QStringLiteral("Müller Bau Buchhaltung");
            mail.recipients = QStringLiteral("anna.berger@example.org");
            // Older than the other mail, so the lists shown elsewhere stay as they were.
            mail.date = QDateTime(QDate(2017, 1 + i, 3), QTime(9, 15), Qt::UTC);
            mail.bodyText = QStringLiteral("Guten Tag, anbei erhalten Sie unsere Rechnung. Mit freundlichen Grüßen");
            mail.hasAttachments = true;
            const qint64 id = awaitTask(db.insertEmailReturningId(mail));
            AttachmentValues attachment;
            attachment.emailId = id;
            attachment.filename = QStringLiteral("Rechnung-2017-%1.pdf").arg(112 + i);
            attachment.mimeType = QStringLiteral("application/pdf");
            attachment.size = 48213 + i * 311;
            attachment.filePath = QDir(folder).filePath(QStringLiteral("attachments/1/%1/%2").arg(id).arg(attachment.filename.value()));
            AttachmentTextValues text;
            // The text row refers to its attachment by id, so the attachment is inserted first and
            // the returned id is stored with the text.
            text.attachmentId = awaitTask(db.insertAttachment(attachment));
            text.state = AttachmentTextState::Text;
            // The last number is 40178 for i = 0, 40179 to 40182 for i = 1 to 4, and 40178 again
            // for i = 5, where the factor is 0. A search for 143/592/40178 therefore has two
            // invoices to find, the first and the last, and neither mail has that number in its
            // subject or body.
            text.text = QStringLiteral("Müller Bau GmbH · Rechnung RE-2017-%1 · Kundennummer KD-903311 · Leistungszeitraum "
                                       "%2/2017 · Steuernummer 143/592/%3 · Zahlbar innerhalb von 14 Tagen")
                            .arg(112 + i)
                            .arg(1 + i)
                            .arg(40178 + i * (i == 5 ? 0 : 1));
            awaitTask(db.storeAttachmentTexts({text}));
        }
        // The newsletter's files are read too: every attachment indexed.
        for (const Attachment &a : awaitTask(db.getAttachmentsForEmail(1240))) {
            // Id 1240 is the newsletter, the last mail of the first account. If the number of
            // mails in the table above changes, this id and the ones in the shot list must change
            // with it.
            AttachmentTextValues text;
            text.attachmentId = a.id;
            text.state = AttachmentTextState::Text;
            text.text = QStringLiteral("Quarterly figures North South");
            awaitTask(db.storeAttachmentTexts({text}));
        }
    }
    // An account without a server: the protocol is local, the port 0 and SSL off. It comes after
    // the two others so that their ids stay 1 and 2.
    AccountValues local;
    local.email = QStringLiteral("local-import-1@import.korvane.local");
    local.displayName = QStringLiteral("Archive 2019");
    local.imapServer = QStringLiteral("local-import");
    local.imapPort = 0;
    local.protocol = MailProtocol::local;
    local.useSsl = false;
    awaitTask(db.insertAccount(local));
    // Waits for the close to finish, so that the archive is complete before a rendering opens the
    // same file.
    awaitTask(db.close());
}

// A frame taken once every animation has ended: two frames 150 ms apart
// are equal (at most a few seconds are waited).
QImage settledFrame(QQuickWindow *window)
{
    // Gives an animation time to begin; two early frames could be equal merely because nothing had
    // moved yet.
    pump(400);
    QImage previous = window->grabWindow();
    // At most 25 rounds of 150 ms, about 3.75 seconds plus the time for grabbing. A scene that
    // never rests, such as one with a running spinner or countdown, uses them all and yields its
    // last frame rather than failing.
    for (int i = 0; i < 25; ++i) {
        pump(150);
        QImage next = window->grabWindow();
        if (next == previous)
            return next;
        previous = std::move(next);
    }
    return previous;
}

// One picture to take. The fields are filled by position in main(), so a new one belongs at the
// end with a default, or the existing entries would shift.
struct Shot {
    // Becomes the start of the file name and is what the optional filter argument is compared
    // with, so it has to be unique, or one picture would overwrite another.
    QString name;
    QString storage; // empty: first start
    QSize size;
    // Runs after the window has been shown and given time to load, with the window as root. It may
    // be empty, and then the window is taken as it starts.
    std::function<void(QObject *root)> prepare;
    // Per rendering: a storage folder of its own, and the services set up before the window.
    std::function<QString()> makeStorage = {};
    // Runs between startup and the loading of the window, so the interface finds replaced services
    // from the beginning.
    std::function<void(AppContext &)> setup = {};
    // Transient states are taken as soon as they are drawn, not once still.
    bool settle = true;
};

// Processes events until done() holds or the time is up. A timeout is not reported: the caller
// goes on and the shot shows whatever state was reached. The slices are 5 ms, shorter than in
// pump(), so that a brief state is noticed soon after it begins.
void pumpUntil(const std::function<bool()> &done, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A private Dovecot for the archiving dialog: one user per rendering, each
// with 30 old messages in INBOX, so that every shot starts from the same server.
struct SyncDemo {
    test::DovecotServer server;
    // Number of the next unused user. It only grows, over all shots and renderings, and must stay
    // below the count given to seed(), since a later user would have no mailbox on the server.
    int next = 0;
    bool started = false;

    // Creates users demo0 to demo(users - 1) with their mail and then starts the server. A failed
    // start is only printed; the other shots do not need the server and are still taken.
    void seed(int users)
    {
        for (int u = 0; u < users; ++u) {
            const QString user = QStringLiteral("demo%1@example.org").arg(u);
            server.addUser(user, QStringLiteral("pw"));
            for (int i = 1; i <= 30; ++i) {
                // The first arg() replaces all the %1 marks with the message number at once, which
                // leaves %2 for the address in the second.
                const QByteArray mail = QStringLiteral("From: Sender %1 <sender%1@example.net>\r\nTo: %2\r\n"
                                                       "Subject: Quarterly report %1\r\nDate: Mon, 3 Jul 2017 10:00:00 +0000\r\n"
                                                       "Message-ID: <demo%1@example.net>\r\n\r\nBody of message %1\r\n")
                                            .arg(i)
                                            .arg(user)
                                            .toUtf8();
                server.addMessage(user, QStringLiteral("INBOX"), mail, 1500000000 + i);
            }
        }
        QString error;
        started = server.start(&error);
        if (!started)
            std::cout << "Dovecot did not start: " << qPrintable(error) << std::endl;
    }

    // An archive whose one account is the next user, INBOX chosen.
    QString storage(const QString &work)
    {
        const QString user = QStringLiteral("demo%1@example.org").arg(next);
        // The user above and this folder carry the same number; next moves on only here, after
        // both have used it. With next at 4 the result is user demo4 in folder sync-4, and the
        // following call takes 5.
        const QString folder = QStringLiteral("%1/sync-%2").arg(work).arg(next++);
        QDir().mkpath(folder);
        AppDatabase db(QDir(folder).filePath(QStringLiteral("korvane.sqlite")));
        AccountValues account;
        account.email = user;
        account.displayName = QStringLiteral("Anna Berger");
        account.imapServer = QStringLiteral("127.0.0.1");
        // The port is asked of the server, so this must run after seed() has started it.
        account.imapPort = server.ports().imaps;
        account.protocol = MailProtocol::imap;
        account.useSsl = true;
        const qint64 id = awaitTask(db.insertAccount(account));
        FolderValues inbox;
        inbox.accountId = id;
        inbox.path = QStringLiteral("INBOX");
        inbox.displayName = QStringLiteral("INBOX");
        inbox.shouldSync = true;
        awaitTask(db.insertFolder(inbox));
        awaitTask(db.close());
        return folder;
    }

    // Points the application at the private server. The credentials are filed under id 1 because
    // the one account in an archive made by storage() is its first row.
    void setup(AppContext &context, bool password)
    {
        MailServiceOptions options;
        options.caCertificates = server.caCertificates();
        // Small pages, and batches of ten below: the 30 messages of a user then do not fit in one
        // batch, so the dialog has a next batch to count down to.
        options.searchPageSize = 10;
        context.registry->useMailService(std::make_shared<MailService>(options));
        awaitTask(context.registry->batchSizeSetting()->setSize(10));
        const auto secrets = context.registry->secureStorageService();
        try {
            // Without a password the stored credentials are removed, not just left unsaved: each
            // archive numbers its account 1, so an entry from an earlier rendering could otherwise
            // be found again.
            if (password)
                awaitTask(secrets->savePassword(1, QStringLiteral("pw")));
            else
                awaitTask(secrets->deleteCredentials(1));
        } catch (const Error &e) {
            // A machine without a usable credential store should not end the run, so the error is
            // printed and the rendering goes on.
            std::cout << "No credential store: " << qPrintable(e.message()) << std::endl;
        }
    }
};

// Repeater and Loader items hang in the visual tree, not always in the object tree.
QQuickItem *findInTree(QQuickItem *from, const QString &name)
{
    if (from->objectName() == name)
        return from;
    for (auto *child : from->childItems())
        if (auto *found = findInTree(child, name))
            return found;
    return nullptr;
}

// Looks through the visual tree first and then through the object tree. The result is null when
// neither has the name; the closures in main() check for that and skip their step, so the picture
// is still taken, but without it.
QQuickItem *findItem(QObject *root, const QString &name)
{
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        if (auto *found = findInTree(window->contentItem(), name))
            return found;
    return root->findChild<QQuickItem *>(name);
}

// Takes one picture from a complete start of the application and returns whether it was written.
// The locals are destroyed in reverse order: the engine with its window goes before the context
// whose services it uses, and the preferences folder goes last.
bool render(const Shot &shot, const QString &language, bool dark, const QString &outDir)
{
    QTemporaryDir prefsDir;
    const QString ini = prefsDir.filePath(QStringLiteral("prefs.ini"));
    {
        // The inner block matters: when prefs goes out of scope its values are written to the
        // file, before startup opens the same file through its own QSettings.
        QSettings prefs(ini, QSettings::IniFormat);
        // makeStorage wins over the fixed folder. It is called exactly once per rendering, since
        // each call to it may use up a mail user. If the result is empty, no storage path is set
        // and the application behaves as on a first start.
        const QString storage = shot.makeStorage ? shot.makeStorage() : shot.storage;
        if (!storage.isEmpty())
            prefs.setValue(kStoragePathKey, storage);
        prefs.setValue(kAppLocaleKey, language);
        prefs.setValue(kThemeModeKey, dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    StartupOptions options;
    // Startup receives a factory instead of an object. The path is captured by value, and each
    // call opens the temporary file, so the preferences of the person running the tool are not
    // touched.
    options.settings = [ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); };
    auto context = awaitTask(startApplication(std::move(options)));
    // Taken out before the window loads, so no update service takes part in the picture.
    context->environment->setUpdateService(nullptr);
    if (shot.setup)
        shot.setup(*context);

    QQmlApplicationEngine engine;
    auto *window = loadMainWindow(engine, *context);
    // A window that did not load counts as one failed picture; the run continues with the next.
    if (!window)
        return false;
    window->resize(shot.size);
    // Lets the first page load and lay itself out at the new size before prepare looks for items
    // by name.
    pump(1200);
    if (shot.prepare)
        shot.prepare(window);
    // For example "07-settings-de-dark.png". The four arguments go in together, so a percent sign
    // in the output folder is not taken for a mark.
    const QString file = QStringLiteral("%1/%2-%3-%4.png").arg(outDir, shot.name, language, dark ? "dark" : "light");
    // A transient state is grabbed at once: the grab itself draws the scene as it is.
    const bool saved = (shot.settle ? settledFrame(window) : window->grabWindow()).save(file);
    std::cout << (saved ? "wrote " : "FAILED ") << qPrintable(file) << std::endl;
    window->close();
    return saved;
}

} // namespace

// Prepares the fixtures once, defines the building blocks for the shots, and renders the list for
// each language and theme. The lambdas mostly return closures: arguments such as a page number are
// fixed while the list is built, and the work happens later inside render().
int main(int argc, char *argv[])
{
    // The default (OpenGL) renderer, as users get it: the software one drops
    // the style's shadow effects, and with them the switches' handles.
    prepareToolkit();
    // The two toolkit calls stand on either side of this line on purpose: one runs before the
    // application object exists, the other needs it or comes after it.
    QGuiApplication app(argc, argv);
    initialiseToolkit();
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    // An optional second argument renders only the shots whose names start with it.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(outDir);

    // Holds all archives of the run and is deleted with its contents when main() returns, so it
    // must outlive the renderings.
    QTemporaryDir work;
    const QString demo = work.filePath(QStringLiteral("Korvane"));
    seedArchive(demo);
    const QString empty = work.filePath(QStringLiteral("Empty"));
    QDir().mkpath(empty);
    const QString broken = work.filePath(QStringLiteral("Broken"));
    QDir().mkpath(broken);
    {
        // Creates 3000 bytes of plain text (15 times 200) under the database's name, so the file
        // exists but cannot be opened as SQLite. The block closes it, and so writes it out, before
        // a shot uses it.
        QFile garbage(broken + QStringLiteral("/korvane.sqlite"));
        garbage.open(QIODevice::WriteOnly);
        garbage.write(QByteArray("not a database ").repeated(200));
    }

    // Works for the first start and for the introduction dialog alike, as both are found by the
    // same object name.
    auto setupPage = [](int page) {
        return [page](QObject *root) {
            if (auto *screen = findItem(root, QStringLiteral("setupScreen")))
                if (auto *vm = qobject_cast<SetupViewModel *>(screen->property("model").value<QObject *>()))
                    vm->setCurrentPage(page);
        };
    };
    // The index picks the main area: in the list below 0 is used for the mailbox, 1 for search, 2
    // for accounts and 3 for settings.
    auto shellDestination = [](int index) {
        return [index](QObject *root) {
            if (auto *shell = findItem(root, QStringLiteral("mainShell")))
                if (auto *vm = qobject_cast<MainShellModel *>(shell->property("model").value<QObject *>()))
                    vm->select(index);
        };
    };
    // Keeps only the pointer to the name, so it must be given a string literal; a temporary would
    // be gone when the closure runs.
    auto focusOn = [](const char *name) {
        return [name](QObject *root) {
            if (auto *item = findItem(root, QLatin1String(name))) {
                // An item gets active focus only in an active window, so the window is activated
                // first and given time for it. The Tab reason makes the controls draw their
                // keyboard focus frame, which focus by mouse would not show.
                item->window()->requestActivate();
                pump(300);
                item->forceActiveFocus(Qt::TabFocusReason);
            }
        };
    };
    auto dialogPage = [setupPage](int page) {
        return [setupPage, page](QObject *root) {
            AppEnvironment::current()->dialogs()->showOnboarding();
            pump(600);
            setupPage(page)(root);
        };
    };
    // Joins two preparations with a pause of 600 ms, so that the second finds the items the first
    // one brought up.
    auto then = [](std::function<void(QObject *)> first, std::function<void(QObject *)> second) {
        return [first, second](QObject *root) {
            first(root);
            pump(600);
            second(root);
        };
    };
    // Opens a page on top of the accounts area, whatever the page is, so messages are reached this
    // way too. The view name is kept as a pointer and has to be a literal.
    auto push = [shellDestination](const char *view, QVariantMap args) {
        return [shellDestination, view, args](QObject *root) {
            shellDestination(2)(root);
            pump(400);
            AppEnvironment::current()->navigation()->push(QLatin1String(view), args);
        };
    };
    // Typed into the search field; the sort drop-down open or not.
    auto search = [shellDestination](QString text, bool sortMenu) {
        return [shellDestination, text, sortMenu](QObject *root) {
            shellDestination(1)(root);
            pump(400);
            if (auto *field = findItem(root, QStringLiteral("searchField")))
                field->setProperty("text", text);
            // Leaves time for the search to run and its results to appear; the sort menu is opened
            // only after that.
            pump(900);
            if (sortMenu)
                if (auto *box = findItem(root, QStringLiteral("sortBox")))
                    QQmlExpression(qmlContext(box), box, QStringLiteral("popup.open()")).evaluate();
        };
    };
    auto typeAddress = [push](QObject *root) {
        push("addAccount", {})(root);
        pump(600);
        if (auto *screen = findItem(root, QStringLiteral("addAccountScreen")))
            if (auto *vm = screen->property("model").value<QObject *>())
                vm->setProperty("email", QStringLiteral("anna@gmail.com"));
    };
    // An Outlook address with the Microsoft sign-in configured; the sign-in
    // started or not (no browser opens here: the tool has no URL opener).
    auto microsoftAddress = [push](bool signIn) {
        return [push, signIn](QObject *root) {
            push("addAccount", {})(root);
            pump(600);
            if (auto *screen = findItem(root, QStringLiteral("addAccountScreen")))
                if (auto *vm = screen->property("model").value<QObject *>()) {
                    vm->setProperty("email", QStringLiteral("anna@outlook.com"));
                    if (signIn)
                        QMetaObject::invokeMethod(vm, "signInWithProvider");
                }
        };
    };
    auto withMicrosoftSignIn = [](AppContext &c) {
        // Takes the first provider of the build's list, which therefore must not be empty, gives
        // it a client id so that it counts as configured, and installs a list with this one alone.
        OAuthProvider microsoft = OAuthProviders::fromBuildSettings().all().constFirst();
        microsoft.clientId = QStringLiteral("screenshot-client");
        c.registry->useOAuthProviders(OAuthProviders({microsoft}));
    };
    // The import dialog as each source fills it: an EML file's name, a ZIP
    // entry's, the MBOX file with the message's number, a folder's file.
    auto importProgress = [shellDestination](int done, int total, QString current) {
        return [shellDestination, done, total, current](QObject *root) {
            shellDestination(2)(root);
            pump(400);
            // Created at the first use and then shared by all the import shots and renderings. No
            // import runs; the dialog only shows the numbers passed to update().
            static auto controller = std::make_shared<ImportController>();
            auto *progress = new ImportProgressModel(controller, root);
            progress->update(done, total, current);
            AppEnvironment::current()->dialogs()->show(QStringLiteral("importProgress"), progress);
        };
    };
    // Every state of the archiving dialog against a private Dovecot.
    SyncDemo syncDemo;
    // Nine shots use an archive from storage(), and each is rendered six times (two themes for two
    // languages, one for the other two), so a full run takes 54 of the 60 users. Raise the number
    // before adding more than one such shot.
    syncDemo.seed(60);
    using Step = SyncDialogModel::Step;
    // Opens the archiving dialog for account 1 and waits until it is past connecting; drive then
    // moves it on to the wanted step. With an empty drive the first state after connecting is
    // shown, be it the count or an error.
    auto syncShot = [shellDestination](std::function<void(SyncDialogModel *)> drive) {
        return [shellDestination, drive](QObject *root) {
            shellDestination(2)(root);
            pump(400);
            auto *env = AppEnvironment::current();
            const Account account = awaitTask(env->registry()->appDatabase()->getAccount(1));
            auto *model = new SyncDialogModel(env, account, root);
            env->dialogs()->show(QStringLiteral("sync"), model);
            pumpUntil([model] { return model->step() != Step::Connecting; });
            if (drive)
                drive(model);
        };
    };
    // Downloads one batch and waits for its end. The later steps build on this one, because
    // trashing and finishing start from a finished batch.
    auto toBatchDone = [](SyncDialogModel *m) {
        m->download();
        pumpUntil([m] { return m->step() == Step::BatchDone; });
    };
    auto toTrashDone = [toBatchDone](SyncDialogModel *m) {
        toBatchDone(m);
        m->trashAndContinue();
        // Also waits until the countdown to the next batch has reached 4 seconds or less, so that
        // the pictures agree instead of depending on when the step began.
        pumpUntil([m] { return m->step() == Step::TrashDone && m->nextBatchSeconds() <= 4; });
    };
    const QString syncWork = work.path();
    // Holds syncDemo by reference: a copy would have its own counter, and shots would share users
    // whose mail an earlier one had already moved.
    auto syncStorage = [&syncDemo, syncWork] { return syncDemo.storage(syncWork); };
    auto withPassword = [&syncDemo](AppContext &c) { syncDemo.setup(c, true); };
    auto withoutPassword = [&syncDemo](AppContext &c) { syncDemo.setup(c, false); };
    // The add-account form after a trial login against the demo server; the
    // service trusts its test authority or not.
    auto trialLogin = [push, &syncDemo](QString password, bool trustCertificate) {
        return [push, &syncDemo, password, trustCertificate](QObject *root) {
            push("addAccount", {})(root);
            pump(600);
            auto *screen = findItem(root, QStringLiteral("addAccountScreen"));
            QObject *vm = screen ? screen->property("model").value<QObject *>() : nullptr;
            if (!vm)
                return;
            vm->setProperty("email", QStringLiteral("demo0@example.org"));
            vm->setProperty("server", QStringLiteral("127.0.0.1"));
            vm->setProperty("port", QString::number(syncDemo.server.ports().imaps));
            vm->setProperty("password", password);
            QMetaObject::invokeMethod(vm, "testConnection");
            // Relies on "testing" being true by the time testConnection returns; otherwise the
            // wait would end at once, before there is a result.
            pumpUntil([vm] { return !vm->property("testing").toBool(); });
            pump(300);
            if (trustCertificate) {
                QMetaObject::invokeMethod(vm, "trustCertificate");
                pump(800);
            }
        };
    };
    // Default options carry no extra authority, so the demo server's certificate is unknown to
    // this service and the login stops there, before the password matters.
    auto untrusting = [](AppContext &c) { c.registry->useMailService(std::make_shared<MailService>(MailServiceOptions())); };
    // Here the certificate is accepted, so a wrong password is what the login fails on.
    auto trusting = [&syncDemo](AppContext &c) { syncDemo.setup(c, true); };
    auto folderPicker = [shellDestination](QObject *root) {
        shellDestination(3)(root);
        pump(400);
        // Raises the service's signal directly, so the picker appears without an export waiting
        // for its answer.
        Q_EMIT AppEnvironment::current()->dialogs()->folderPickRequested(
            999, QStringLiteral("Choose destination folder for export"));
    };
    const QSize window(1200, 800);
    const QSize small(800, 600);
    // The list order is the order of rendering, and the numbers only name the files. The demo
    // shots all open the same archive in turn, so a step that changed it would show in later
    // shots, languages and themes. Entries that pass syncStorage leave the folder empty, as
    // makeStorage supplies it.
    const QList<Shot> shots = {
        {QStringLiteral("01-introduction-welcome"), {}, window, setupPage(0)},
        {QStringLiteral("02-introduction-storage"), {}, window, setupPage(1)},
        {QStringLiteral("03-introduction-choose"), {}, window, setupPage(2)},
        {QStringLiteral("04-recovery-missing"), work.filePath(QStringLiteral("Gone")), window, {}},
        {QStringLiteral("05-recovery-error"), broken, window, {}},
        {QStringLiteral("06-main-shell"), demo, window, {}},
        {QStringLiteral("07-settings"), demo, QSize(1200, 2350), shellDestination(3)},
        {QStringLiteral("08-introduction-dialog"), demo, window, dialogPage(0)},
        {QStringLiteral("09-introduction-dialog-storage"), demo, window, dialogPage(1)},
        {QStringLiteral("10-introduction-dialog-done"), demo, window, dialogPage(2)},
        {QStringLiteral("11-introduction-dialog-storage-small"), demo, small, dialogPage(1)},
        {QStringLiteral("12-settings-small"), demo, small, shellDestination(3)},
        {QStringLiteral("13-keyboard-focus"), demo, window, then(shellDestination(3), focusOn("segment2"))},
        {QStringLiteral("15-accounts-empty"), empty, window, shellDestination(2)},
        {QStringLiteral("16-accounts"), demo, window, shellDestination(2)},
        {QStringLiteral("17-add-account-gmail"), demo, window, typeAddress},
        {QStringLiteral("18-edit-account"), demo, window, push("editAccount", {{QStringLiteral("accountId"), 1}})},
        {QStringLiteral("19-folder-selection"), demo, window, push("folderSelection", {{QStringLiteral("accountId"), 1}})},
        {QStringLiteral("20-import-progress"), demo, window,
         importProgress(3, 7, QStringLiteral("2019-03-14 Quarterly report.eml"))},
        {QStringLiteral("21-sync-counted"), {}, window, syncShot({}), syncStorage, withPassword},
        {QStringLiteral("22-sync-downloading"), {}, window,
         syncShot([](SyncDialogModel *m) {
             m->download();
             // Taken without settling, because waiting for a still picture could let the download
             // run to its end.
             pumpUntil([m] { return m->step() == Step::Downloading; });
         }),
         syncStorage, withPassword, false},
        {QStringLiteral("23-sync-batch-done"), {}, window,
         syncShot([toBatchDone](SyncDialogModel *m) {
             toBatchDone(m);
             // Waits for 8 seconds or less on the countdown to automatic trashing, then grabs at
             // once, as the running seconds would keep two frames from being equal.
             pumpUntil([m] { return m->autoTrashSeconds() <= 8; });
         }),
         syncStorage, withPassword, false},
        {QStringLiteral("24-sync-flagging"), {}, window,
         syncShot([toBatchDone](SyncDialogModel *m) {
             toBatchDone(m);
             m->trashAndContinue();
             // Waits for at least two messages to be done, so that the progress shows more than
             // its starting value.
             pumpUntil([m] { return m->step() == Step::Flagging && m->trashDone() >= 2; });
         }),
         syncStorage, withPassword, false},
        {QStringLiteral("25-sync-trash-done"), {}, window, syncShot(toTrashDone), syncStorage, withPassword, false},
        {QStringLiteral("26-sync-done-trash"), {}, window,
         syncShot([toTrashDone](SyncDialogModel *m) {
             toTrashDone(m);
             // Stopping at the countdown ends the dialog after a batch that was trashed; the shot
             // after this one ends it with finishNow() right after the download instead.
             m->cancelFromCountdown();
         }),
         syncStorage, withPassword},
        {QStringLiteral("27-sync-done"), {}, window,
         syncShot([toBatchDone](SyncDialogModel *m) {
             toBatchDone(m);
             m->finishNow();
         }),
         syncStorage, withPassword},
        {QStringLiteral("28-sync-error"), {}, window, syncShot({}), syncStorage, withoutPassword},
        {QStringLiteral("29-mailbox-empty"), empty, window, shellDestination(0)},
        {QStringLiteral("30-mailbox-selection"), demo, window, then(shellDestination(0), [](QObject *root) {
             pump(600);
             // Emits the button's signal by name, which runs its handlers as a click would,
             // without needing the pointer's position.
             if (auto *button = findItem(root, QStringLiteral("selectButton")))
                 QMetaObject::invokeMethod(button, "clicked");
             pump(300);
             if (auto *screen = findItem(root, QStringLiteral("mailboxScreen")))
                 if (auto *vm = screen->property("model").value<QObject *>())
                     for (int row : {1, 2, 4})
                         QMetaObject::invokeMethod(vm, "toggle", Q_ARG(int, row));
         })},
        {QStringLiteral("31-mailbox-swipe"), demo, window, then(shellDestination(0), [](QObject *root) {
             pump(600);
             if (auto *line = findItem(root, QStringLiteral("emailLine1")))
                 QQmlExpression(qmlContext(line), line, QStringLiteral("swipe.open(SwipeDelegate.Right)")).evaluate();
         })},
        {QStringLiteral("32-message-html"), demo, window, push("emailDetail", {{QStringLiteral("emailId"), 1240}})},
        {QStringLiteral("33-message-plain"), demo, window, push("emailDetail", {{QStringLiteral("emailId"), 1239}})},
        {QStringLiteral("34-search-empty"), demo, window, shellDestination(1)},
        {QStringLiteral("35-search-results"), demo, window, search(QStringLiteral("message"), false)},
        {QStringLiteral("36-search-sort-menu"), demo, window, search(QStringLiteral("message"), true)},
        {QStringLiteral("37-search-no-results"), demo, window, search(QStringLiteral("zebra"), false)},
        {QStringLiteral("48-search-in-attachment"), demo, window, search(QStringLiteral("143/592/40178"), false)},
        {QStringLiteral("49-search-filters"), demo, window, then(shellDestination(1), [](QObject *root) {
             pump(400);
             if (auto *screen = findItem(root, QStringLiteral("searchScreen")))
                 if (auto *vm = screen->property("model").value<QObject *>()) {
                     // The three filters together leave exactly the six invoices: they have
                     // attachments, are dated January to June 2017, and no other mail has their
                     // sender.
                     QMetaObject::invokeMethod(vm, "toggleHasAttachment");
                     QMetaObject::invokeMethod(vm, "setDateRange", Q_ARG(QDate, QDate(2017, 1, 1)), Q_ARG(QDate, QDate(2017, 12, 31)));
                     QMetaObject::invokeMethod(vm, "setSenderFilter", Q_ARG(QString, QStringLiteral("buchhaltung@mueller-bau.example")));
                 }
         })},
        {QStringLiteral("50-search-sender"), demo, window, then(shellDestination(1), [](QObject *root) {
             pump(400);
             if (auto *chip = findItem(root, QStringLiteral("senderChip")))
                 QMetaObject::invokeMethod(chip, "clicked");
             pump(300);
             if (auto *field = findItem(root, QStringLiteral("senderField"))) {
                 field->setProperty("text", QStringLiteral("m"));
                 // Setting the text from code does not emit textEdited, which stands for typing by
                 // the user, so it is raised by hand for its handler to run.
                 QMetaObject::invokeMethod(field, "textEdited");
             }
         })},
        {QStringLiteral("51-message-found-in-attachment"), demo, window,
         push("emailDetail", {{QStringLiteral("emailId"), 1553}, {QStringLiteral("searchMatch"), QStringLiteral("\"40178\"*")}})},
        {QStringLiteral("38-add-account-microsoft"), demo, window, microsoftAddress(false), {}, withMicrosoftSignIn},
        {QStringLiteral("39-add-account-signing-in"), demo, window, microsoftAddress(true), {}, withMicrosoftSignIn},
        {QStringLiteral("40-trial-login-certificate"), demo, window, trialLogin(QStringLiteral("pw"), false), {}, untrusting},
        {QStringLiteral("41-trust-certificate-question"), demo, window, trialLogin(QStringLiteral("pw"), true), {}, untrusting},
        {QStringLiteral("42-trial-login-password"), demo, window, trialLogin(QStringLiteral("wrong"), false), {}, trusting},
        {QStringLiteral("43-folder-picker"), demo, window, folderPicker},
        {QStringLiteral("44-sync-cancelled"), {}, window,
         syncShot([](SyncDialogModel *m) {
             m->download();
             // Cancels after three messages at the earliest, well within the batch of ten, so the
             // closing page reports a partly finished download.
             pumpUntil([m] { return m->step() == Step::Downloading && m->progressDone() >= 3; });
             m->cancelDownload();
             pumpUntil([m] { return m->step() == Step::Done; });
         }),
         syncStorage, withPassword},
        {QStringLiteral("45-import-progress-zip"), demo, window, importProgress(120, 250, QStringLiteral("Rechnung-2019-117.eml"))},
        {QStringLiteral("46-import-progress-mbox"), demo, window, importProgress(812, 3140, QStringLiteral("Saved mail.mbox #812"))},
        {QStringLiteral("47-import-progress-folder"), demo, window, importProgress(41, 96, QStringLiteral("Angebot Müller.eml"))},
        {QStringLiteral("14-cleanup-question"), demo, window,
         then(shellDestination(3), [](QObject *root) {
             if (auto *button = findItem(root, QStringLiteral("cleanupButton6")))
                 QMetaObject::invokeMethod(button, "clicked");
         })},
    };
    // A failed picture is counted but does not stop the run, so one call shows all the failures;
    // the exit code is 1 if there was at least one.
    int failures = 0;
    // English and German in both themes; Polish and Japanese (long words,
    // other scripts) in the light one.
    const QList<std::pair<QString, QList<bool>>> looks = {
        {QStringLiteral("en"), {false, true}},
        {QStringLiteral("de"), {false, true}},
        {QStringLiteral("pl"), {false}},
        {QStringLiteral("ja"), {false}},
    };
    for (const auto &[language, themes] : looks)
        for (bool dark : themes)
            for (const auto &shot : shots)
                if (shot.name.startsWith(only))
                    failures += render(shot, language, dark, outDir) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
