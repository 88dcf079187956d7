/*
 * Drives the sync service against a local Dovecot server and checks what ends up in the SQLite
 * archive, in the attachment folders and on the server. A Setup opens a fresh archive, builds the
 * services over it and logs in; found() then lists the old messages of the inbox and run()
 * archives them, and the result of a run is what moveToTrash() accepts. Run records the progress
 * signals, while the server's log of client commands shows what was really downloaded. Mailboxes
 * are filled once and live as long as the server, so a message removed by one test is gone for
 * later tests of the same user.
 */
#include "common/dovecot_server.h"
#include "common/mail_shapes.h"
#include "common/test_support.h"
#include "mail/imap/imap_client.h"
#include "mail/mail_service.h"
#include "mail/sync_service.h"
#include "platform/platform_services.h"
#include "settings/service_registry.h"
#include "storage/attachment_storage.h"
#include "async/start_task.h"

#include <QtTest>

#include <SQLiteCpp/SQLiteCpp.h>

using namespace korvane;
using namespace korvane::test;

namespace {
// Passed along with the messages put on the server. It lies two years before kBefore, so the
// search by date finds them; the "many" mailbox adds a minute per message, about four hours in
// all, and stays far below the limit.
constexpr qint64 kOld = 1514764800; // 2018-01-01 00:00 UTC
const QDateTime kBefore = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);

// The number goes into sender, subject, Message-ID and body, so a stored row can be traced to its
// message: plain(21) has the subject "Message 21", which the tests with rebuilt folders count by.
// The valid Date header keeps these messages from causing the warning about a missing date.
QByteArray plain(int n)
{
    return "From: sender" + QByteArray::number(n) + "@example.org\r\nSubject: Message " + QByteArray::number(n)
        + "\r\nDate: Mon, 1 Jan 2018 10:00:00 +0000\r\nMessage-ID: <m" + QByteArray::number(n)
        + "@example.org>\r\n\r\nBody " + QByteArray::number(n) + "\r\n";
}

// Text, a PDF without any name (part 2) and a named one (part 3).
const QByteArray kWithAttachments =
    "From: \"Jane Doe\" <jane@example.org>\r\n"
    "To: bob@example.org, \"Jane Doe\" <jane@example.org>\r\n"
    "Subject: =?utf-8?q?Rechnung_M=C3=A4rz?=\r\n"
    "Date: Tue, 1 Mar 2022 10:00:00 +0100\r\n"
    "Message-ID: <att@example.org>\r\n"
    "MIME-Version: 1.0\r\n"
    "Content-Type: multipart/mixed; boundary=\"b\"\r\n"
    "\r\n"
    "--b\r\n"
    "Content-Type: text/plain; charset=utf-8\r\n"
    "\r\n"
    "See attached.\r\n"
    "--b\r\n"
    "Content-Type: application/pdf\r\n"
    "Content-Disposition: attachment\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "\r\n"
    "JVBERi0xLjQK\r\n"
    "--b\r\n"
    "Content-Type: image/png; name=\"logo.png\"\r\n"
    "Content-Disposition: attachment; filename=\"=?utf-8?q?Logo_=C3=9C.png?=\"\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "Content-ID: <logo@example.org>\r\n"
    "\r\n"
    "iVBORw0KGgo=\r\n"
    "--b--\r\n";

// Messages as mail programs really write them, each odd in its own way.
const QList<QByteArray> kMessy = {
    // Bare LF line ends, 8-bit Latin-1 in an unencoded header, no MIME-Version.
    "From: M\xfcller <mueller@example.de>\nSubject: F\xfcr dich\nDate: 3 Jan 2018 10:00 +0100\n\nGr\xfc\xdf" "e\n",
    // The closing boundary is missing.
    "Subject: cut\r\nContent-Type: multipart/mixed; boundary=x\r\n\r\n--x\r\nContent-Type: text/plain\r\n\r\nhello\r\n",
    // The boundary never appears.
    "Subject: nob\r\nContent-Type: multipart/alternative; boundary=zzz\r\n\r\njust text\r\n",
    // Base64 with garbage inside and no padding.
    "Subject: b64\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\nSGVsbG8g!!d29y\r\nbGQ\r\n",
    // A forwarded message with its own attachment, and an RFC 2231 name in pieces.
    "Subject: fwd\r\nContent-Type: multipart/mixed; boundary=o\r\n\r\n--o\r\nContent-Type: text/plain\r\n\r\nsee below\r\n"
    "--o\r\nContent-Type: message/rfc822\r\nContent-Disposition: attachment; filename=\"old.eml\"\r\n\r\n"
    "Subject: old\r\nContent-Type: multipart/mixed; boundary=i\r\n\r\n--i\r\nContent-Type: text/plain\r\n\r\nold text\r\n"
    "--i\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment;\r\n filename*0*=utf-8''Gro%C3%9Fe;\r\n filename*1=\"r Plan.txt\"\r\n\r\nplan\r\n--i--\r\n--o--\r\n",
    // Charset spellings and an unknown one, quoted-printable with a soft break and a bad escape.
    "Subject: =?UTF8?Q?caf=C3=A9?=\r\nContent-Type: text/html; charset=\"unicode-1-1-utf-7\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n<p>a=\r\nb=ZZ</p>\r\n",
    // Header without a space after the colon, an empty body, garbage in the Date and From.
    "Subject:tight\r\nFrom: <<>>@@\r\nDate: yesterday-ish\r\n\r\n",
    // A very long line and NUL bytes in the body.
    "Subject: long\r\n\r\n" + QByteArray(200000, 'a') + QByteArray("\0\0end\r\n", 7),
    // An attachment that decodes to nothing, and a disposition without a type.
    "Subject: empty att\r\nContent-Type: multipart/mixed; boundary=e\r\n\r\n--e\r\nContent-Disposition: attachment; filename=none.bin\r\n"
    "Content-Transfer-Encoding: base64\r\n\r\n\r\n--e\r\nContent-Disposition: attachment\r\n\r\nplain bytes\r\n--e--\r\n",
};

// A message of about the given size: text and one Base64 attachment.
QByteArray bigMessage(qsizetype bytes)
{
    QByteArray m = "From: big@example.org\r\nSubject: Big\r\nDate: Mon, 1 Jan 2018 10:00:00 +0000\r\n"
                   "Message-ID: <big@example.org>\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n"
                   "--b\r\nContent-Type: text/plain\r\n\r\nlarge file attached\r\n"
                   "--b\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=big.bin\r\n"
                   "Content-Transfer-Encoding: base64\r\n\r\n";
    // 57 bytes become 76 Base64 characters, 78 with the line end. As 57 is a multiple of 3, no
    // line needs padding, and the lines together form one valid Base64 stream.
    const QByteArray line = QByteArray(57, 'k').toBase64() + "\r\n";
    // The loop passes the wanted size by at most 77 bytes, the length of one line less one, so the
    // spare 100 keep the buffer from being reallocated while it grows.
    m.reserve(bytes + 100);
    while (m.size() < bytes)
        m += line;
    return m + "--b--\r\n";
}

// How many FETCH commands of a user's sessions asked for whole messages, and
// the UIDs they named.
QByteArrayList bodyFetches(const DovecotServer &server, const QString &user)
{
    // Gives one entry per command, not per message. A log line with "UID FETCH 1:2 (...
    // BODY.PEEK[])" yields "1:2": the six characters of "FETCH " are skipped and the text up to
    // the next space is taken. The log covers the user's sessions since the server started, so
    // tests compare against an earlier count.
    QByteArrayList out;
    for (const QByteArray &line : server.rawClientLog(user).split('\n')) {
        const qsizetype fetch = line.indexOf("FETCH ");
        if (fetch >= 0 && line.contains("BODY.PEEK[]"))
            out << line.mid(fetch + 6).split(' ').value(0);
    }
    return out;
}

// The id sets of the FETCH commands that asked for envelopes.
QByteArrayList envelopeFetches(const DovecotServer &server, const QString &user)
{
    // Works like bodyFetches(), but on the commands that list a page of messages. A page that asks
    // for UID, flags and size alone adds nothing here, which is how a resumed search is told from
    // a first one.
    QByteArrayList out;
    for (const QByteArray &line : server.rawClientLog(user).split('\n')) {
        const qsizetype fetch = line.indexOf("FETCH ");
        if (fetch >= 0 && line.contains("ENVELOPE"))
            out << line.mid(fetch + 6).split(' ').value(0);
    }
    return out;
}

// Builds a downloaded message by hand, so the mapping tests need no server. The envelope stays
// unset: subject, sender and date in the results can only come from the raw bytes. The default UID
// 7 differs from the account and folder ids 3 and 4 used with it, so a mix-up of the three shows.
ParsedMessage whole(const QByteArray &raw, quint64 uid = 7)
{
    ParsedMessage m;
    m.uid = uid;
    m.sequenceNumber = 1;
    m.size = raw.size();
    m.flags = QStringList{"\\Seen", "\\Flagged"};
    m.raw = raw;
    return m;
}

// Collects the progress of one or more runs from the moment it is created. The tests call settle()
// after a run before they read the events, and clear the list when they want to look at a second
// run alone.
struct Run {
    QList<SyncProgress> events;
    bool closed = false;
    // Declared last and therefore destroyed first: that cuts the connections before the event list
    // they write to goes away. Tests also hang their own handlers on it, so those end with the Run
    // as well.
    QObject context;

    explicit Run(SyncService &service)
    {
        QObject::connect(&service, &SyncService::progressUpdates, &context, [this](SyncProgress p) { events << p; });
        QObject::connect(&service, &SyncService::progressClosed, &context, [this] { closed = true; });
    }
    // The messages in order of arrival, so one comparison checks wording, order and number of the
    // progress reports together.
    QStringList texts() const
    {
        QStringList out;
        for (const auto &e : events)
            out << e.message;
        return out;
    }
};

} // namespace

// The tests share this one server, and QtTest runs them in the order they are declared. Each Setup
// brings a new archive, but changes to a mailbox remain: failures() removes the second message of
// "gone", which foldersAreRecorded() before it and oneRunAtATime() after it do not depend on.
class TestSyncService : public QObject {
    Q_OBJECT

    DovecotServer m_server;

    // A fresh archive, services over it, and the account of a server user.
    struct Setup {
        // The order of the members matters on destruction, which runs backwards: inbox and
        // account, then the sync service, the mail service and the database, and the fixture with
        // its directory last.
        ArchiveFixture archive;
        std::shared_ptr<AppDatabase> db;
        std::shared_ptr<MailService> mail;
        std::shared_ptr<SyncService> sync;
        Account account;
        ServerFolder inbox;

        Setup(const DovecotServer &server, const QString &user)
        {
            // The fixture gives up its ownership here, because the sync service needs to share the
            // database. From then on the shared pointers alone decide when it is closed.
            db = std::shared_ptr<AppDatabase>(archive.db.release());
            MailServiceOptions options;
            // The connection uses TLS with a certificate of the test server, which the client can
            // check only against the authorities the server hands out.
            options.caCertificates = server.caCertificates();
            mail = std::make_shared<MailService>(options);
            sync = std::make_shared<SyncService>(db, mail, std::make_shared<AttachmentStorageService>(archive.dir.path()));
            // The login details are changed in this copy, whose id still names the account row of
            // the fixture. Rows written by a run therefore belong to an account that exists.
            account = awaitTask(db->getAccount(archive.account));
            account.email = user;
            account.imapServer = QStringLiteral("127.0.0.1");
            account.imapPort = server.ports().imaps;
            account.useSsl = true;
            // This call also makes the connection that found() and run() rely on, and it records
            // the server's folders in the database. Only the inbox is kept here; tests that work
            // on another folder ask for the list again.
            for (const auto &f : awaitTask(sync->connectAndDiscoverFolders(account, QStringLiteral("pw")))) {
                if (f.path == u"INBOX")
                    inbox = f;
            }
        }
        // Searches without naming an archive folder, so the service gets no hint about what is
        // already archived. The tests of resumed runs call the search themselves and pass the
        // folder id as third argument.
        QList<ParsedMessage> found()
        {
            return awaitTask(sync->fetchMessagesBeforeDate(inbox, kBefore)).messages;
        }
        // The batch size counts messages and the last batch takes what is left: 250 messages with
        // a size of 100 make batches of 100, 100 and 50.
        ArchiveResult run(const QList<ParsedMessage> &messages, int batchSize)
        {
            return awaitTask(sync->archiveMessages(messages, account, inbox, archive.folder, batchSize), 60000);
        }
        // Goes to the database file by its path and not through AppDatabase, so the checks do not
        // depend on the queries of the code under test.
        qint64 count(const char *sql) { return scalar(archive.path(), sql); }
    };

    // Another program logged in to the same mailbox.
    std::unique_ptr<imap::ImapClient> anotherProgram(const QString &user) const
    {
        // A client of its own with its own session, so that its changes reach the service as those
        // of a stranger would. The caller owns it, and no folder is selected yet.
        imap::ClientOptions options;
        options.caCertificates = m_server.caCertificates();
        auto client = std::make_unique<imap::ImapClient>(options);
        awaitTask(client->connectToServer("127.0.0.1", m_server.ports().imaps, true));
        awaitTask(client->login(user, "pw"));
        return client;
    }

    // UID STORE and EXPUNGE work on the selected folder, so the select has to come first. EXPUNGE
    // removes whatever is flagged as deleted there, which is this one message, as the tests flag
    // no other. A message list fetched earlier still names the UID, and that is the situation the
    // callers want.
    void expungeElsewhere(const QString &user, quint64 uid) const
    {
        const auto other = anotherProgram(user);
        awaitTask(other->select("INBOX"));
        awaitTask(other->execute({{"UID STORE " + QByteArray::number(uid) + " +FLAGS.SILENT (\\Deleted)"}}));
        awaitTask(other->execute({{"EXPUNGE"}}));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // One mailbox per topic keeps the messages expected by one test out of the searches of
        // another. Users come first, then their messages, and the server is started last.
        for (const char *user : {"many", "few", "cancel", "gone", "messy", "window", "resume", "renum", "unknown", "vanish", "tidy"})
            m_server.addUser(user, "pw");
        // One window: a plain message, an empty one, one larger than the window
        // (fetched alone), and two more, one of which goes while the run starts.
        m_server.addMessage("window", "INBOX", plain(1), kOld);
        m_server.addMessage("window", "INBOX", QByteArray(), kOld);
        // About 20 MiB, so that this message goes beyond a download window while its neighbours
        // are tiny.
        m_server.addMessage("window", "INBOX", bigMessage(20 * 1024 * 1024), kOld);
        m_server.addMessage("window", "INBOX", plain(4), kOld);
        m_server.addMessage("window", "INBOX", plain(5), kOld);
        // One message with two attachments and eleven plain ones make twelve, which batches of
        // five split into 5, 5 and 2.
        m_server.addMessage("resume", "INBOX", kWithAttachments, kOld);
        for (int i = 2; i <= 12; ++i)
            m_server.addMessage("resume", "INBOX", plain(i), kOld);
        // The second message carries the attachments, so the rebuild of the folder can also be
        // checked for attachment rows that get lost or doubled.
        for (int i = 1; i <= 3; ++i)
            m_server.addMessage("renum", "Renumbered", i == 2 ? kWithAttachments : plain(i), kOld);
        for (int i = 1; i <= 3; ++i)
            m_server.addMessage("unknown", "Old", i == 2 ? kWithAttachments : plain(i), kOld);
        for (int i = 1; i <= 3; ++i)
            m_server.addMessage("tidy", "INBOX", plain(i), kOld);
        for (int i = 1; i <= 3; ++i)
            m_server.addMessage("vanish", "INBOX", i == 2 ? kWithAttachments : plain(i), kOld);
        for (int i = 1; i <= 250; ++i)
            m_server.addMessage("many", "INBOX", plain(i), kOld + i * 60);
        m_server.addMessage("few", "INBOX", kWithAttachments, kOld);
        // The only date stands in the Received header; the next message has no date at all and
        // must fall back to the epoch.
        m_server.addMessage("few", "INBOX",
                            "Received: from a by b; Tue, 1 Mar 2022 10:00:00 +0100\r\nSubject: received\r\n\r\nx\r\n", kOld);
        m_server.addMessage("few", "INBOX", "Subject: no date\r\nMessage-ID: <nodate@example.org>\r\n\r\nx\r\n", kOld);
        for (int i = 4; i <= 7; ++i)
            m_server.addMessage("few", "INBOX", plain(i), kOld);
        // Far more messages than the 32 that are stored in one transaction, so a cancel after the
        // first few rows leaves plenty undone.
        for (int i = 1; i <= 80; ++i)
            m_server.addMessage("cancel", "INBOX", plain(i), kOld);
        for (int i = 1; i <= 3; ++i)
            m_server.addMessage("gone", "INBOX", plain(i), kOld);
        // Gives the user a second folder besides the inbox for the test of folder discovery.
        m_server.addMessage("gone", "Archiv", plain(9), kOld);
        for (const QByteArray &raw : kMessy)
            m_server.addMessage("messy", "INBOX", raw, kOld);
        QString error;
        // When this check fails, QtTest runs none of the test functions, so a server that does not
        // start is reported once with its reason.
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void messageMapping()
    {
        const EmailValues v = SyncService::_messageToEmailValues(whole(kWithAttachments), 3, 4);
        QCOMPARE(*v.accountId, 3);
        QCOMPARE(*v.folderId, 4);
        QCOMPARE(*v.uid, 7);
        // The value is an optional within an optional: the outer one tells whether the field is
        // set, the inner one whether it is NULL in the database. Both empty cases collapse into
        // the text "NULL", which no message here uses as its id.
        QCOMPARE(v.messageId.value_or(std::nullopt).value_or("NULL"), QStringLiteral("<att@example.org>"));
        QCOMPARE(*v.subject, QStringLiteral("Rechnung März"));
        QCOMPARE(*v.sender, QStringLiteral("jane@example.org"));
        QCOMPARE(*v.senderName, QStringLiteral("Jane Doe"));
        QCOMPARE(*v.recipients, QStringLiteral("bob@example.org, \"Jane Doe\" <jane@example.org>"));
        // A header the message does not have gives a field that is set but empty. The same holds
        // for the HTML body below.
        QCOMPARE(*v.cc, QString());
        // The header says 10:00 at +0100, and the archive keeps the moment in UTC, hence 9:00.
        QCOMPARE(*v.date, QDateTime(QDate(2022, 3, 1), QTime(9, 0), Qt::UTC));
        QCOMPARE(v.bodyText->trimmed(), QStringLiteral("See attached."));
        QCOMPARE(*v.bodyHtml, QString());
        QVERIFY(*v.hasAttachments);
        QCOMPARE(*v.size, qint64(kWithAttachments.size()));
        QCOMPARE(*v.flags, QStringLiteral("\\Seen,\\Flagged"));

        const PreparedMessage p = SyncService::prepareMessage(whole(kWithAttachments), 3, 4);
        QCOMPARE(p.attachments.size(), 2);
        // A part without a name is called after its part number. The text is part 1 and the PDF
        // part 2, so it becomes "attachment_2".
        QCOMPARE(p.attachments[0].name(), QStringLiteral("attachment_2"));
        QCOMPARE(p.attachments[0].mimeType, QStringLiteral("application/pdf"));
        QCOMPARE(p.attachments[0].bytes, QByteArray("%PDF-1.4\n"));
        QVERIFY(!p.attachments[0].contentId);
        // The part has two names: "logo.png" in Content-Type and an encoded one in
        // Content-Disposition. The disposition wins, and its encoded word is decoded.
        QCOMPARE(p.attachments[1].name(), QStringLiteral("Logo Ü.png"));
        QCOMPARE(p.attachments[1].contentId.value_or(""), QStringLiteral("<logo@example.org>"));
    }

    void partsKeptAsBodyOrFile_data()
    {
        // The rows come from the shared mail shapes and must fill the columns raw, text, html and
        // files that the test fetches.
        addMailShapeRows();
    }

    void partsKeptAsBodyOrFile()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(QStringList, files);
        const PreparedMessage p = SyncService::prepareMessage(whole(raw), 3, 4);
        // Line ends are unified and the margins trimmed, because this test is about which part
        // lands where. The exact text of a body is checked in bodies().
        QCOMPARE(QString(*p.values.bodyText).replace("\r\n", "\n").trimmed(), text);
        QCOMPARE(QString(*p.values.bodyHtml).replace("\r\n", "\n").trimmed(), html);
        QStringList names;
        for (const AttachmentPart &a : p.attachments)
            names << a.name();
        // Compares names and order, so a part that was dropped, doubled or wrongly taken as body
        // shows up here.
        QCOMPARE(names, files);
        QCOMPARE(*p.values.hasAttachments, !files.isEmpty());
    }

    void bodies_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::addRow("no content type is plain text") << QByteArray("Subject: a\r\n\r\nhello\r\n") << "hello\r\n" << "";
        QTest::addRow("latin-1 quoted-printable")
            << QByteArray("Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\nGr=FC=DFe")
            << "Grüße" << "";
        // In windows-1252 the byte 0x80 is the euro sign, while in Latin-1 it is a control
        // character, so this row tells the two apart. The literal is split because a hex escape
        // would otherwise swallow the letter b after it.
        QTest::addRow("8-bit bytes without a charset read as windows-1252")
            << QByteArray("Content-Type: text/plain\r\n\r\na\xff" "b\x80") << "aÿb€" << "";
        // The bytes C3 BC are valid UTF-8 for ü, the lone DF after them is not. It must be read as
        // the single-byte character ß instead of becoming a replacement character or spoiling the
        // ü before it.
        QTest::addRow("a stray byte in utf-8 keeps its character")
            << QByteArray("Content-Type: text/plain; charset=utf-8\r\n\r\nGr\xc3\xbc\xdf" "e") << "Grüße" << "";
        // With a charset nobody knows, the bytes decide: C3 BC is valid UTF-8 and gives ü. In the
        // next row FC is not valid UTF-8, so the text is read as a single-byte charset and gives ü
        // as well.
        QTest::addRow("unknown charset, UTF-8 bytes")
            << QByteArray("Content-Type: text/plain; charset=x-unknown\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\nGr=C3=BC=C3=9Fe")
            << "Grüße" << "";
        QTest::addRow("unknown charset, 8-bit bytes")
            << QByteArray("Content-Type: text/plain; charset=x-unknown\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\nGr=FC=DFe")
            << "Grüße" << "";
        // The HTML part comes first in the inner multipart and is still taken as the HTML body.
        // The first plain text "two" starts the text body, and "three" from the outer level is
        // appended after a blank line instead of becoming a file.
        QTest::addRow("first of each type, depth-first; later plain text added")
            << QByteArray("Content-Type: multipart/mixed; boundary=o\r\n\r\n--o\r\n"
                          "Content-Type: multipart/alternative; boundary=i\r\n\r\n--i\r\n"
                          "Content-Type: text/html\r\n\r\n<b>one</b>\r\n--i\r\n"
                          "Content-Type: text/plain\r\n\r\ntwo\r\n--i--\r\n--o\r\n"
                          "Content-Type: text/plain\r\n\r\nthree\r\n--o--\r\n")
            << "two\n\nthree" << "<b>one</b>";
    }

    void bodies()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, text);
        QFETCH(QString, html);
        const EmailValues v = SyncService::_messageToEmailValues(whole(raw), 1, 1);
        // Compared without trimming, so line ends count: the message without a content type keeps
        // its final CRLF, while in the multipart row the line break before a boundary belongs to
        // the boundary.
        QCOMPARE(*v.bodyText, text);
        QCOMPARE(*v.bodyHtml, html);
        QVERIFY(!*v.hasAttachments);
        // The first row is the only one with a Subject header. In the others the missing header
        // must give an empty subject.
        QCOMPARE(*v.subject, raw.startsWith("Subject: a") ? QStringLiteral("a") : QString());
    }

    void dateFallbacks()
    {
        // Has to exist before the calls, as it can only capture what is logged while it lives.
        LogCapture log("korvane.sync");
        const QByteArray received = "Received: from a by b; Tue, 1 Mar 2022 10:00:00 +0100\r\n"
                                    "Received: from c by d; Wed, 2 Mar 2022 10:00:00 +0100\r\n"
                                    "Date: not a date\r\n\r\nx";
        // The Date header cannot be read, so the topmost Received header counts, the one added by
        // the last server on the way. 10:00 at +0100 on 1 March is 9:00 UTC; the second header
        // would have given 2 March.
        QCOMPARE(*SyncService::_messageToEmailValues(whole(received), 1, 1).date,
                 QDateTime(QDate(2022, 3, 1), QTime(9, 0), Qt::UTC));
        // A date taken from a Received header is a normal result; only the fall to the epoch is
        // worth a warning.
        QVERIFY(log.lines(QtWarningMsg).isEmpty());
        // A header that ends right after its semicolon has no date text at all. That must lead to
        // the epoch like a message without any Received header, not to an invalid date.
        const QByteArray endsInSemicolon = "Received: from a by b;\r\nMessage-ID: <x@example.org>\r\n\r\nx";
        QCOMPARE(SyncService::_parseDateFromReceived(whole(endsInSemicolon)).toSecsSinceEpoch(), 0);
        QCOMPARE(SyncService::_parseDateFromReceived(whole("Subject: none\r\n\r\nx")).toSecsSinceEpoch(), 0);
        // The warning names the Message-ID so that the message can be found again, and says
        // "unknown" when it has none.
        QCOMPARE(log.lines(QtWarningMsg),
                 (QStringList{"No parseable date found, using epoch for message <x@example.org>",
                              "No parseable date found, using epoch for message unknown"}));
    }

    void foldersAreRecorded()
    {
        Setup s(m_server, "gone");
        // A folder chosen before keeps its choice; new ones start unchosen.
        const auto folders = awaitTask(s.db->getFoldersForAccount(s.account.id));
        QStringList paths;
        for (const auto &f : folders) {
            paths << f.path;
            if (f.path == u"Archiv")
                QVERIFY(!f.shouldSync);
        }
        QVERIFY(paths.contains("Archiv"));
        QVERIFY(paths.contains("Trash"));
        // A second row for the inbox would split its state: runs store under the folder id of the
        // fixture, while other tests look up highest_uid by the path INBOX.
        QVERIFY(paths.count("INBOX") == 1);
        qint64 archiv = 0;
        for (const auto &f : folders)
            archiv = f.path == u"Archiv" ? f.id : archiv;
        awaitTask(s.db->toggleFolderSync(archiv, true));
        // Discovery has already run once in Setup. This second pass meets rows that exist and must
        // neither reset the choice just made nor add rows, which the comparison of the list sizes
        // below proves.
        awaitTask(s.sync->connectAndDiscoverFolders(s.account, "pw"));
        for (const auto &f : awaitTask(s.db->getFoldersForAccount(s.account.id))) {
            if (f.id == archiv)
                QVERIFY(f.shouldSync);
        }
        QCOMPARE(awaitTask(s.db->getFoldersForAccount(s.account.id)).size(), folders.size());
    }

    void batchesProgressAndLog()
    {
        Setup s(m_server, "many");
        const auto messages = s.found();
        QCOMPARE(messages.size(), 250);
        LogCapture log("korvane.sync");
        Run run(*s.sync);
        const ArchiveResult result = s.run(messages, 100);
        settle();
        QCOMPARE(result.archived, 250);
        QCOMPARE(result.stored.size(), 250);
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails"), 250);

        // Rebuilds the expected reports. A count comes after every tenth message and a batch line
        // before each hundred: after "100 / 250" follows "Batch 2 / 3 ..." and then "110 / 250".
        // That makes one opening line, three batch lines and 25 counts.
        QStringList expected{"Lade Nachrichten..."};
        for (int processed = 0; processed < 250; processed += 10) {
            if (processed % 100 == 0)
                expected << QStringLiteral("Batch %1 / 3 ...").arg(processed / 100 + 1);
            expected << QStringLiteral("%1 / 250").arg(processed + 10);
        }
        QCOMPARE(run.texts(), expected);
        // The batch line is sent before the first message of the batch is done, so it carries the
        // old count.
        QCOMPARE(run.events[1].processed, 0);
        QCOMPARE(run.events.last().processed, 250);

        const QStringList info = log.lines(QtInfoMsg);
        // The end of a range is exclusive: the second batch covers 100-200 and the third starts at
        // 200. The mailbox was filled in order from empty, so the last UID of each batch equals
        // the number of messages done.
        QCOMPARE(info, (QStringList{"Processing batch 1/3 (0-100 of 250) for INBOX",
                                    "Batch 1 done \u2013 saved lastSyncUid=100 for folder " + QString::number(s.archive.folder),
                                    "Processing batch 2/3 (100-200 of 250) for INBOX",
                                    "Batch 2 done \u2013 saved lastSyncUid=200 for folder " + QString::number(s.archive.folder),
                                    "Processing batch 3/3 (200-250 of 250) for INBOX",
                                    "Batch 3 done \u2013 saved lastSyncUid=250 for folder " + QString::number(s.archive.folder)}));
        // The stored mark must agree with the last batch in the log, and the account must have
        // been given the time of the run.
        QCOMPARE(s.count("SELECT highest_uid FROM folders WHERE path = 'INBOX' AND account_id = 1"), 250);
        QVERIFY(awaitTask(s.db->getAccount(s.account.id)).lastSyncAt.has_value());

        // Everything is already there: no second row, all count as archived.
        const ArchiveResult again = s.run(messages.mid(0, 7), 100);
        QCOMPARE(again.archived, 7);
        QCOMPARE(again.stored.size(), 7);
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails"), 250);
        QVERIFY(log.lines(QtWarningMsg).isEmpty());
    }

    void smallRunAttachmentsAndDurability()
    {
        Setup s(m_server, "few");
        const auto messages = s.found();
        QCOMPARE(messages.size(), 7);
        Run run(*s.sync);
        LogCapture log("korvane.sync");
        const ArchiveResult result = s.run(messages, 100);
        settle();
        QCOMPARE(result.archived, 7);
        // With fewer than ten messages no multiple of ten is reached, so the final count is the
        // only one reported.
        QCOMPARE(run.texts(), (QStringList{"Lade Nachrichten...", "Batch 1 / 1 ...", "7 / 7"}));
        QVERIFY(log.contains(QtWarningMsg, "No parseable date found, using epoch for message <nodate@example.org>"));

        // A missing row gives the id 0, and the checks that follow then fail with a readable
        // comparison.
        const qint64 id = awaitTask(s.db->getEmailIdByUniqueKey(s.account.id, s.archive.folder, *messages[0].uid)).value_or(0);
        const auto attachments = awaitTask(s.db->getAttachmentsForEmail(id));
        QCOMPARE(attachments.size(), 2);
        QCOMPARE(attachments[0].filename, QStringLiteral("attachment_2"));
        QCOMPARE(attachments[0].mimeType, QStringLiteral("application/pdf"));
        QCOMPARE(attachments[0].size, 9);
        QVERIFY(attachments[0].filePath.startsWith(s.archive.dir.path() + "/attachments/"));
        QCOMPARE(readAll(attachments[0].filePath), QByteArray("%PDF-1.4\n"));
        QCOMPARE(attachments[1].filename, QStringLiteral("Logo Ü.png"));
        // The database keeps the real name with its Ü, while the file on disk gets an underscore
        // in that place. Names for display therefore have to come from the row and not from the
        // path.
        QVERIFY(attachments[1].filePath.endsWith("/Logo _.png"));
        QCOMPARE(attachments[1].contentId.value_or(""), QStringLiteral("<logo@example.org>"));
        // A Content-ID alone does not make a part inline; its disposition says attachment.
        QVERIFY(!attachments[1].isInline);
        // The archive was empty and the messages are stored in order, so the second message has
        // the next id. Its date can only come from the Received header.
        const Email received = awaitTask(s.db->getEmail(id + 1));
        QCOMPARE(received.date, QDateTime(QDate(2022, 3, 1), QTime(9, 0), Qt::UTC));

        // Archiving the same messages again stores no second set of attachments.
        s.run(messages, 100);
        QCOMPARE(awaitTask(s.db->getAttachmentsForEmail(id)).size(), 2);
        // ...but adds one that an interrupted run did not get to: such a run
        // leaves its row marked as incomplete.
        {
            // A second connection to the same file, closed at the end of the block so that it is
            // out of the way when the service writes again.
            SQLite::Database writer(s.archive.path().toStdString(), SQLite::OPEN_READWRITE);
            writer.exec("DELETE FROM attachments WHERE filename = 'attachment_2'");
            // The mark is what makes the service look at the message again. Without it the row
            // would pass as complete, and the deleted attachment would stay away.
            writer.exec("INSERT INTO incomplete_emails (email_id) VALUES (" + std::to_string(id) + ")");
        }
        QCOMPARE(s.run(messages.mid(0, 1), 100).archived, 1);
        // One attachment row was deleted and one was left in place. Two rows now mean that the
        // missing one was added and the present one was not stored twice.
        QCOMPARE(awaitTask(s.db->getAttachmentsForEmail(id)).size(), 2);

        // The main file alone (no log beside it) holds every row afterwards.
        awaitTask(s.sync->makeDurable());
        // Only the main file is copied. Rows that were still in SQLite's write-ahead log would be
        // absent from the copy, so the counts show that makeDurable() has brought them over.
        QTemporaryDir copy;
        QVERIFY(QFile::copy(s.archive.path(), copy.filePath("alone.sqlite")));
        QCOMPARE(scalar(copy.filePath("alone.sqlite"), "SELECT COUNT(*) FROM emails"), 7);
        QCOMPARE(scalar(copy.filePath("alone.sqlite"), "SELECT COUNT(*) FROM attachments"), 2);
    }

    void attachmentThatCannotBeWritten()
    {
        Setup s(m_server, "few");
        // A file where the account's attachment folder would go.
        QDir(s.archive.dir.path()).mkpath("attachments");
        // Attachments go to attachments/<account id>. A plain file of that name stops the
        // directory from being created, which works even when the tests run with rights that
        // ignore file permissions.
        QFile blocker(s.archive.dir.filePath("attachments/" + QString::number(s.account.id)));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LogCapture log("korvane.sync");
        const auto messages = s.found();
        // The row is kept, but the message may not leave the server: its
        // attachments would exist nowhere.
        const ArchiveResult result = s.run(messages.mid(0, 2), 100);
        // The two numbers mean different things: "archived" counts messages that have their row,
        // "stored" lists those that are complete with their files. Here the first message has a
        // row without files, so only the second, which has no attachments, is listed.
        QCOMPARE(result.archived, 2);
        QCOMPARE(result.stored.size(), 1);
        QCOMPARE(*result.stored[0].uid, *messages[1].uid);
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails"), 2);
        QCOMPARE(s.count("SELECT COUNT(*) FROM attachments"), 0);
        const QStringList warnings = log.lines(QtWarningMsg);
        QCOMPARE(warnings.size(), 2);
        // The PDF has no name of its own, so the place for it in the warning is empty, which
        // leaves two blanks in a row. The second warning shows that the failure of one file does
        // not stop the attempt at the next.
        QVERIFY2(warnings[0].startsWith("Failed to save attachment  for email "), qPrintable(warnings[0]));
        QVERIFY2(warnings[1].startsWith("Failed to save attachment Logo Ü.png for email "), qPrintable(warnings[1]));

        // Once the files can be written, the next run completes the message.
        QVERIFY(blocker.remove());
        // The message is passed again although its row exists. It must be completed in place:
        // still two rows in emails, but now two attachments and an entry in the list of stored
        // messages.
        const ArchiveResult again = s.run(messages.mid(0, 1), 100);
        QCOMPARE(again.stored.size(), 1);
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails"), 2);
        QCOMPARE(s.count("SELECT COUNT(*) FROM attachments"), 2);
    }

    // Durable means: in the file at the storage path, and in the attachment
    // folders there. Writes that went to a file or folder moved or deleted
    // meanwhile are not kept.
    void durabilityFailsWhenStorageWentAway_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addRow("storage folder deleted") << "delete storage";
        QTest::addRow("storage folder moved") << "move storage";
        QTest::addRow("database file replaced") << "replace database";
        QTest::addRow("attachment folders deleted") << "delete attachments";
    }

    void durabilityFailsWhenStorageWentAway()
    {
        QFETCH(QString, change);
        Setup s(m_server, "few");
        // The first message is the one with attachments, so both the database and the attachment
        // folders hold something that can go missing.
        QCOMPARE(s.run(s.found().mid(0, 1), 100).stored.size(), 1);
        const QString storage = s.archive.dir.path();
        if (change == u"delete storage") {
            QVERIFY(QDir(storage).removeRecursively());
        } else if (change == u"move storage") {
            // On Unix-like systems an open file stays usable after it was moved or deleted, so
            // SQLite can go on writing without any error. The service has to notice by itself that
            // the path no longer leads to its file.
            QVERIFY(QDir().rename(storage, storage + "-moved"));
        } else if (change == u"replace database") {
            // Afterwards a database with the same content stands at the path, but it is another
            // file than the one that is open. Checking that the path exists would not be enough to
            // catch this.
            QVERIFY(QFile::rename(s.archive.path(), s.archive.path() + ".old"));
            QVERIFY(QFile::copy(s.archive.path() + ".old", s.archive.path()));
        } else {
            QVERIFY(QDir(storage + "/attachments").removeRecursively());
        }
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(s.sync->makeDurable()));
        // The moved folder has left the place where the fixture would clean up, so it is removed
        // here.
        if (change == u"move storage")
            QDir(storage + "-moved").removeRecursively();
    }

    // The registry lets the archiving service go when the storage path
    // changes; a run under way keeps what it uses and stops with a clear error.
    void storagePathChangesDuringARun()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("one");
        QDir(dir.path()).mkpath("two");
        ServiceRegistry registry(loadPreferences(dir.filePath("prefs.ini")), std::make_shared<PlatformServices>());
        // Has to be finished before the registry is asked for its database, which is opened under
        // the path set at that time.
        awaitTask(registry.storagePathSetting()->setPath(dir.filePath("one")));
        MailServiceOptions options;
        options.caCertificates = m_server.caCertificates();
        registry.useMailService(std::make_shared<MailService>(options));
        // Observes the service without keeping it alive, so the test can tell when the last owner
        // has let go.
        std::weak_ptr<SyncService> weak;
        // Declared outside the block below, so the task outlives the local pointers to the service
        // and the database. A run that did not hold on to both itself would lose them at the end
        // of the block.
        std::optional<QCoro::Task<ArchiveResult>> run;
        int inserted = 0;
        {
            const auto db = registry.appDatabase();
            Account account;
            account.id = addAccount(*db, "many");
            account.email = "many";
            account.imapServer = "127.0.0.1";
            account.imapPort = m_server.ports().imaps;
            account.useSsl = true;
            const auto sync = registry.syncService();
            weak = sync;
            ServerFolder inbox;
            for (const auto &f : awaitTask(sync->connectAndDiscoverFolders(account, "pw"))) {
                if (f.path == u"INBOX")
                    inbox = f;
            }
            const qint64 folderId = awaitTask(db->getFoldersForAccount(account.id)).value(0).id;
            const auto messages = awaitTask(sync->fetchMessagesBeforeDate(inbox, kBefore)).messages;
            QCOMPARE(messages.size(), 250);
            // Counts signals, not rows, as several rows can be stored in one transaction. The
            // comparison with exactly 5 changes the path once. The change is started and not
            // awaited, because this handler is called in the middle of the run.
            QObject::connect(db.get(), &AppDatabase::tablesChanged, &registry, [&](Tables t) {
                if (t.testFlag(Table::Emails) && ++inserted == 5)
                    startTask(registry.storagePathSetting()->setPath(dir.filePath("two")), &registry,
                              [](const Error &e) { QFAIL(qPrintable(e.message())); });
            });
            run.emplace(sync->archiveMessages(messages, account, inbox, folderId, 100));
            // Only the run holds the service and the database from here on.
        }
        // Keeps the message for the checks after the block; an empty optional means that the run
        // ended without an error.
        std::optional<QString> failure;
        try {
            // Awaiting uses the task up, hence the move. The run goes on from here with the
            // storage path changing under it.
            awaitTask(std::move(*run), 60000);
        } catch (const Error &e) {
            failure = e.message();
        }
        QVERIFY(failure.has_value());
        QVERIFY2(failure->contains("storage location changed"), qPrintable(*failure));
        // At least five signals prove that the path changed during the run, and fewer than 250
        // that the run stopped early.
        QVERIFY(inserted >= 5 && inserted < 250);
        settle();
        // Neither the registry nor the finished run may hold on to the old service, as it would
        // keep the database at the old path open. The registry builds a new one when asked in the
        // next line.
        QVERIFY(weak.expired());
        QVERIFY(registry.syncService() != nullptr);
        // The new folder holds a new, empty archive.
        QCOMPARE(awaitTask(registry.appDatabase()->getAllAccounts()).size(), 0);
    }

    // Messages are asked for many at a time: a cancel finishes the message in
    // hand and reads the rest away unstored.
    void cancelInTheMiddleOfAWindow()
    {
        Setup s(m_server, "cancel");
        const auto messages = s.found();
        QCOMPARE(messages.size(), 80);
        Run run(*s.sync);
        // Cancelled as soon as four rows are stored: the messages in hand then
        // (stored together in one transaction, at most 32) are finished, no more.
        QObject::connect(s.db.get(), &AppDatabase::tablesChanged, &run.context, [&](Tables t) {
            if (t.testFlag(Table::Emails) && s.count("SELECT COUNT(*) FROM emails") >= 4)
                s.sync->requestCancel();
        });
        LogCapture log("korvane.sync");
        const ArchiveResult result = s.run(messages, 100);
        settle();
        QVERIFY(result.cancelled);
        // Before the deciding transaction at most three rows can exist, and it adds at most 32: 3
        // + 32 = 35, so the result must stay below 36.
        QVERIFY2(result.archived >= 4 && result.archived < 36, qPrintable(QString::number(result.archived)));
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails"), result.archived);
        // The highest stored UID belongs to the last message counted, so the stored ones are an
        // unbroken start of the list.
        QCOMPARE(s.count("SELECT MAX(uid) FROM emails"), qint64(*messages[result.archived - 1].uid));
        // A cancelled batch still records the UID of its last message, stored or not. This number
        // is therefore no proof that the messages up to it are in the archive.
        QCOMPARE(s.count("SELECT highest_uid FROM folders WHERE path = 'INBOX'"), qint64(*messages.last().uid));
        QVERIFY(awaitTask(s.db->getAccount(s.account.id)).lastSyncAt.has_value());
        QCOMPARE(run.texts().mid(0, 2), (QStringList{"Lade Nachrichten...", "Batch 1 / 1 ..."}));

        // Between batches the cancel is announced (batches of two: the fourth
        // row ends the second batch). The connection serves this run although
        // the first one left answers unread.
        QObject::disconnect(s.db.get(), nullptr, &run.context, nullptr);
        // The first handler had to go, since more than four rows exist already and it would cancel
        // at once. The new one counts UIDs above 40 only, which the first run, ending at 35 at the
        // latest, cannot have stored.
        QObject::connect(s.db.get(), &AppDatabase::tablesChanged, &run.context, [&](Tables t) {
            if (t.testFlag(Table::Emails) && s.count("SELECT COUNT(*) FROM emails WHERE uid > 40") >= 4)
                s.sync->requestCancel();
        });
        run.events.clear();
        // The messages 41 to 48 in batches of two: the fourth row ends the second batch, and the
        // cancel is noticed before the third begins, so exactly four are done.
        const ArchiveResult batched = s.run(messages.mid(40, 8), 2);
        settle();
        QCOMPARE(batched.archived, 4);
        QCOMPARE(run.texts().last(), QStringLiteral("Abgebrochen nach 4 / 8"));
        QCOMPARE(run.events.last().processed, 4);
        QVERIFY(log.contains(QtInfoMsg, "Sync cancelled after 4 / 8 messages"));

        // A cancel requested while nothing runs is forgotten by the next run.
        s.sync->requestCancel();
        QObject::disconnect(s.db.get(), nullptr, &run.context, nullptr);
        // All 80 are counted, those stored by the two cancelled runs included, so the earlier
        // request had no effect.
        QCOMPARE(s.run(messages, 100).archived, 80);
    }

    // Several messages per command, in flight together: an empty message, one
    // larger than the window and one expunged meanwhile; stored in order, the
    // gone one the only warning.
    void pipelinedWindow()
    {
        Setup s(m_server, "window");
        const auto messages = s.found();
        QCOMPARE(messages.size(), 5);
        // Removed after the search, so the service still asks for the message and gets no answer
        // for it.
        expungeElsewhere("window", *messages[3].uid);

        LogCapture log("korvane.sync");
        const ArchiveResult result = s.run(messages, 100);
        QCOMPARE(result.archived, 4);
        QCOMPARE(result.stored.size(), 4);
        // Other warnings can occur here, as the empty message has no header to take a date from.
        // The filter leaves the failures alone.
        QStringList failed = log.lines(QtWarningMsg).filter(QStringLiteral("Failed"));
        QCOMPARE(failed,
                 QStringList{QStringLiteral("Failed to process message: Unable to download message with UID %1 / "
                                            "sequence ID %2")
                                 .arg(*messages[3].uid)
                                 .arg(messages[3].sequenceNumber)});
        SQLite::Database db(s.archive.path().toStdString(), SQLite::OPEN_READONLY);
        // Row ids grow with each insert, so this order is the order of storing. It must follow the
        // message list even though several downloads are under way together.
        SQLite::Statement order(db, "SELECT uid, size FROM emails ORDER BY id");
        QList<qint64> uids, sizes;
        while (order.executeStep()) {
            uids << order.getColumn(0).getInt64();
            sizes << order.getColumn(1).getInt64();
        }
        QCOMPARE(uids, (QList<qint64>{qint64(*messages[0].uid), qint64(*messages[1].uid), qint64(*messages[2].uid),
                                      qint64(*messages[4].uid)}));
        // An empty message is a message with a size of 0 and gets its row; it must not be mistaken
        // for the one that is gone.
        QCOMPARE(sizes[1], 0);
        QVERIFY(sizes[2] > 20 * 1024 * 1024);
        const qint64 big = awaitTask(s.db->getEmailIdByUniqueKey(s.account.id, s.archive.folder, *messages[2].uid)).value_or(0);
        const auto files = awaitTask(s.db->getAttachmentsForEmail(big));
        QCOMPARE(files.size(), 1);
        // Of each 78 bytes on the wire 57 are content, so about 20.97 million bytes decode to some
        // 15.3 million. A file cut short would fall below the limit.
        QVERIFY(QFileInfo(files[0].filePath).size() > 15 * 1000 * 1000);
        // The two small ones in one command, the large one alone, the rest together.
        const QByteArrayList fetches = bodyFetches(m_server, "window");
        QCOMPARE(fetches.size(), 3);
        QCOMPARE(fetches[1], QByteArray::number(*messages[2].uid));
    }

    // A run over messages stored whole before downloads none of them, yet
    // counts them as archived and stored; one whose files an interrupted run
    // did not write is downloaded again, alone, and completed.
    void resumedRunsDownloadOnlyWhatIsMissing()
    {
        Setup s(m_server, "resume");
        const auto messages = s.found();
        QCOMPARE(messages.size(), 12);
        QCOMPARE(s.run(messages, 5).stored.size(), 12);
        // The log is never reset, so the checks below compare with this count.
        const qsizetype downloads = bodyFetches(m_server, "resume").size();

        // The page of a resumed run asks only for UID, flags and size of what
        // is archived whole; the messages are the same, without envelopes.
        const qsizetype envelopePages = envelopeFetches(m_server, "resume").size();
        // The folder id lets the service look up what it has archived, so that it can leave out
        // the envelopes.
        const auto resumed = awaitTask(s.sync->fetchMessagesBeforeDate(s.inbox, kBefore, s.archive.folder)).messages;
        QCOMPARE(envelopeFetches(m_server, "resume").size(), envelopePages);
        QCOMPARE(resumed.size(), messages.size());
        for (qsizetype i = 0; i < resumed.size(); ++i) {
            QCOMPARE(resumed[i].uid, messages[i].uid);
            QCOMPARE(resumed[i].sequenceNumber, messages[i].sequenceNumber);
            QCOMPARE(resumed[i].size, messages[i].size);
            // \Recent belongs to the session that saw the message first.
            auto flags = messages[i].flags;
            flags.removeAll(QStringLiteral("\\Recent"));
            QCOMPARE(resumed[i].flags, flags);
            QVERIFY(!resumed[i].envelope);
        }

        Run run(*s.sync);
        const ArchiveResult again = s.run(resumed, 5);
        settle();
        QCOMPARE(again.archived, 12);
        QCOMPARE(again.stored.size(), 12);
        // No new command for whole messages was sent, although all twelve messages are reported as
        // stored.
        QCOMPARE(bodyFetches(m_server, "resume").size(), downloads);
        // Counts come at multiples of ten and at the end, so the first batch of five ends without
        // one, the second with "10 / 12".
        QCOMPARE(run.texts(), (QStringList{"Lade Nachrichten...", "Batch 1 / 3 ...", "Batch 2 / 3 ...", "10 / 12",
                                           "Batch 3 / 3 ...", "12 / 12"}));

        // What a run killed between the row and its files leaves behind.
        const qint64 id = awaitTask(s.db->getEmailIdByUniqueKey(s.account.id, s.archive.folder, *messages[0].uid)).value_or(0);
        const auto files = awaitTask(s.db->getAttachmentsForEmail(id));
        QCOMPARE(files.size(), 2);
        {
            SQLite::Database writer(s.archive.path().toStdString(), SQLite::OPEN_READWRITE);
            // Both attachment rows go, the message row stays and is marked as incomplete. With the
            // files deleted below as well, this is the state in which only the server has the
            // attachments.
            writer.exec("DELETE FROM attachments WHERE email_id = " + std::to_string(id));
            writer.exec("INSERT INTO incomplete_emails (email_id) VALUES (" + std::to_string(id) + ")");
        }
        for (const Attachment &a : files)
            QFile::remove(a.filePath);
        // Only the incomplete one comes with its envelope.
        const auto partly = awaitTask(s.sync->fetchMessagesBeforeDate(s.inbox, kBefore, s.archive.folder)).messages;
        // Exactly one new envelope request, and it names the incomplete message alone.
        QCOMPARE(envelopeFetches(m_server, "resume").mid(envelopePages),
                 QByteArrayList{QByteArray::number(*messages[0].uid)});
        QVERIFY(partly[0].envelope);
        QVERIFY(!partly[1].envelope);
        const ArchiveResult repaired = s.run(partly, 5);
        QCOMPARE(repaired.stored.size(), 12);
        const QByteArrayList fetches = bodyFetches(m_server, "resume");
        QCOMPARE(fetches.mid(downloads), QByteArrayList{QByteArray::number(*messages[0].uid)});
        const auto restored = awaitTask(s.db->getAttachmentsForEmail(id));
        QCOMPARE(restored.size(), 2);
        for (const Attachment &a : restored)
            QVERIFY(QFileInfo::exists(a.filePath));
        // The mark has to go once the files are back, or the message would be downloaded in each
        // later run.
        QCOMPARE(s.count("SELECT COUNT(*) FROM incomplete_emails"), 0);
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails"), 12);
    }

    // The server rebuilds a folder: new UID validity, numbering from 1 again.
    // The archived messages stay, and the new ones are stored, not taken for
    // archived ones that had the same UIDs.
    void renumberedFolder()
    {
        Setup s(m_server, "renum");
        ServerFolder folder;
        // Setup keeps the inbox only, so the folder is looked up again, here as the server's view
        // and below as the row in the database.
        for (const auto &f : awaitTask(s.sync->connectAndDiscoverFolders(s.account, "pw")))
            folder = f.path == u"Renumbered" ? f : folder;
        qint64 folderId = 0;
        for (const Folder &f : awaitTask(s.db->getFoldersForAccount(s.account.id)))
            folderId = f.path == u"Renumbered" ? f.id : folderId;
        QVERIFY(folderId > 0);
        // The pages skip envelopes of what is archived, but only under the
        // numbering it was archived with: after a rebuild every new message
        // comes with its envelope.
        int withoutEnvelope = 0;
        const auto archiveAll = [&] {
            const SearchBeforeResult found = awaitTask(s.sync->fetchMessagesBeforeDate(folder, kBefore, folderId));
            for (const ParsedMessage &m : found.messages)
                withoutEnvelope += m.envelope ? 0 : 1;
            // Hands on the folder as the search returned it. The one from discovery dates from
            // before the rebuild, and the numbering has changed since then.
            return awaitTask(s.sync->archiveMessages(found.messages, s.account, found.pagingState->folder, folderId, 10), 60000);
        };
        QCOMPARE(archiveAll().stored.size(), 3);
        const qint64 firstValidity = s.count("SELECT uid_validity FROM folders WHERE path = 'Renumbered'");
        QVERIFY(firstValidity > 0);
        const qint64 attachmentFiles = s.count("SELECT COUNT(*) FROM attachments");
        QCOMPARE(attachmentFiles, 2);

        const auto otherClient = anotherProgram("renum");
        imap::ImapClient &other = *otherClient;
        // Dovecot's index does not take a folder deleted under a session that has it selected.
        awaitTask(s.sync->selectMailbox(s.inbox));
        awaitTask(other.execute({{"DELETE Renumbered"}}));
        awaitTask(other.execute({{"CREATE Renumbered"}}));
        // The new folder starts at UID 1 again, so these two get UIDs that archived messages
        // already have. A comparison by UID alone would skip them as known.
        for (int i : {21, 22}) {
            const QByteArray raw = plain(i);
            awaitTask(other.execute({{"APPEND Renumbered (\\Seen) \"01-Jan-2018 10:00:00 +0000\" "}, {raw, true}}));
        }

        LogCapture log("korvane.sync");
        const ArchiveResult result = archiveAll();
        QCOMPARE(result.archived, 2);
        QCOMPARE(result.stored.size(), 2);
        QVERIFY(log.contains(QtWarningMsg, "new UID validity"));
        QVERIFY(s.count("SELECT uid_validity FROM folders WHERE path = 'Renumbered'") != firstValidity);
        QCOMPARE(s.count(("SELECT COUNT(*) FROM emails WHERE folder_id = " + std::to_string(folderId)).c_str()), 5);
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails WHERE subject IN ('Message 21', 'Message 22')"), 2);
        // UIDs from a server are positive. Rows of an earlier numbering are moved to negative
        // ones, which keeps them in the archive and frees their old UIDs for new messages.
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails WHERE uid < 0"), 3);
        QCOMPARE(s.count("SELECT COUNT(*) FROM attachments"), attachmentFiles);

        // Renumbered once more: the rows of both earlier numberings stay apart.
        awaitTask(s.sync->selectMailbox(s.inbox));
        awaitTask(other.execute({{"DELETE Renumbered"}}));
        awaitTask(other.execute({{"CREATE Renumbered"}}));
        awaitTask(other.execute({{"APPEND Renumbered () \"01-Jan-2018 10:00:00 +0000\" "}, {plain(31), true}}));
        QCOMPARE(archiveAll().stored.size(), 1);
        QCOMPARE(s.count(("SELECT COUNT(*) FROM emails WHERE folder_id = " + std::to_string(folderId)).c_str()), 6);
        // The first numbering had the UIDs 1 to 3 and the second 1 and 2. Turning the sign alone
        // would give -1 and -2 twice; five distinct values show that each old row got one of its
        // own.
        QCOMPARE(s.count("SELECT COUNT(DISTINCT uid) FROM emails WHERE uid < 0"), 5);
        // In each of the three rounds the messages were new to the archive, so none may have
        // arrived without its envelope.
        QCOMPARE(withoutEnvelope, 0);
        awaitTask(other.logout());
    }

    // An archive written before folders kept their UID validity: its rows
    // prove nothing about today's UIDs. With the folder unchanged on the
    // server, its messages come once more and take their rows back (no
    // second row); after a rebuild, new messages that got the old UIDs are
    // stored, never reported stored on the strength of the old rows.
    void unknownValidity()
    {
        Setup s(m_server, "unknown");
        ServerFolder folder;
        for (const auto &f : awaitTask(s.sync->connectAndDiscoverFolders(s.account, "pw")))
            folder = f.path == u"Old" ? f : folder;
        qint64 folderId = 0;
        for (const Folder &f : awaitTask(s.db->getFoldersForAccount(s.account.id)))
            folderId = f.path == u"Old" ? f.id : folderId;
        QVERIFY(folderId > 0);
        const auto archiveAll = [&] {
            const SearchBeforeResult found = awaitTask(s.sync->fetchMessagesBeforeDate(folder, kBefore, folderId));
            return awaitTask(s.sync->archiveMessages(found.messages, s.account, found.pagingState->folder, folderId, 10), 60000);
        };
        // Puts 0 in place of the validity, which stands for "not known". It does so for all
        // folders of the archive, the inbox included.
        const auto forgetValidity = [&] {
            SQLite::Database writer(s.archive.path().toStdString(), SQLite::OPEN_READWRITE);
            writer.exec("UPDATE folders SET uid_validity = 0");
        };
        const std::string inFolder = "SELECT COUNT(*) FROM emails WHERE folder_id = " + std::to_string(folderId);
        QCOMPARE(archiveAll().stored.size(), 3);
        // The sum of the ids serves as a fingerprint: if rows were replaced by new ones with other
        // ids, it would change even though their number stays the same.
        const qint64 ids = s.count("SELECT SUM(id) FROM emails");
        QCOMPARE(s.count("SELECT COUNT(*) FROM attachments"), 2);

        forgetValidity();
        const ArchiveResult same = archiveAll();
        // The validity is unknown, but the messages are the same, so they are matched with their
        // rows again: three rows, none left with a negative UID, none marked as incomplete, and
        // the attachments not doubled.
        QCOMPARE(same.stored.size(), 3);
        QCOMPARE(s.count(inFolder.c_str()), 3);
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails WHERE uid < 0"), 0);
        QCOMPARE(s.count("SELECT SUM(id) FROM emails"), ids);
        QCOMPARE(s.count("SELECT COUNT(*) FROM attachments"), 2);
        QCOMPARE(s.count("SELECT COUNT(*) FROM incomplete_emails"), 0);

        // The same loss of the validity, but now the folder is rebuilt as well, so the old UIDs 1
        // and 2 belong to other messages.
        forgetValidity();
        const auto otherClient = anotherProgram("unknown");
        imap::ImapClient &other = *otherClient;
        awaitTask(s.sync->selectMailbox(s.inbox));
        awaitTask(other.execute({{"DELETE Old"}}));
        awaitTask(other.execute({{"CREATE Old"}}));
        for (int i : {21, 22})
            awaitTask(other.execute({{"APPEND Old () \"01-Jan-2018 10:00:00 +0000\" "}, {plain(i), true}}));
        const ArchiveResult rebuilt = archiveAll();
        QCOMPARE(rebuilt.stored.size(), 2);
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails WHERE subject IN ('Message 21', 'Message 22') AND uid > 0"), 2);
        // Three old rows and two new ones. The old ones keep negative UIDs this time, because none
        // of the messages on the server matches them.
        QCOMPARE(s.count(inFolder.c_str()), 5);
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails WHERE uid < 0"), 3);
        awaitTask(other.logout());
    }

    void failures()
    {
        Setup s(m_server, "gone");
        auto messages = s.found();
        QCOMPARE(messages.size(), 3);
        // Another program removes the second message meanwhile.
        expungeElsewhere("gone", *messages[1].uid);

        // A folder that cannot be selected fails the call; last_sync_at stays unset.
        ServerFolder missing = s.inbox;
        missing.path = missing.name = "Nowhere";
        missing.encodedPath = "Nowhere";
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(s.sync->archiveMessages(messages, s.account, missing, s.archive.folder, 10)));
        QVERIFY(!awaitTask(s.db->getAccount(s.account.id)).lastSyncAt);
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails"), 0);

        LogCapture log("korvane.sync");
        // The failed call above must leave the connection usable, as this run goes on without a
        // new login.
        const ArchiveResult result = s.run(messages, 100);
        QCOMPARE(result.archived, 2);
        QCOMPARE(result.stored.size(), 2);
        // The message after the missing one is still archived, so one failure does not end the
        // run.
        QCOMPARE(*result.stored[1].uid, *messages[2].uid);
        QCOMPARE(log.lines(QtWarningMsg).size(), 1);
        QVERIFY(log.lines(QtWarningMsg)[0].startsWith("Failed to process message: "));


        // An empty list still selects the folder and records the run.
        s.sync->disconnectMail();
        // Without a connection the call fails even for an empty list, which shows that the folder
        // is really selected and the list is not simply skipped.
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(s.sync->archiveMessages({}, s.account, s.inbox, s.archive.folder, 10)));
        awaitTask(s.sync->connectAndDiscoverFolders(s.account, "pw"));
        Run run(*s.sync);
        QCOMPARE(s.run({}, 100).archived, 0);
        settle();
        QCOMPARE(run.texts(), QStringList{"Lade Nachrichten..."});
        QVERIFY(awaitTask(s.db->getAccount(s.account.id)).lastSyncAt);
    }

    void messyMessagesArchiveWithoutFailure()
    {
        Setup s(m_server, "messy");
        const auto messages = s.found();
        QCOMPARE(messages.size(), kMessy.size());
        LogCapture log("korvane.sync");
        const ArchiveResult result = s.run(messages, 3);
        QCOMPARE(result.archived, int(kMessy.size()));
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails"), qint64(kMessy.size()));
        // Odd messages may lack a date, and that is the only warning allowed here. Any other would
        // mean that a message or a file was not handled.
        for (const QString &w : log.lines(QtWarningMsg))
            QVERIFY2(w.startsWith("No parseable date found"), qPrintable(w));

        const auto emails = awaitTask(s.db->getAllEmailsInFolder(s.archive.folder));
        // The subjects of the sample messages all differ, so none of them replaces another in this
        // table.
        QHash<QString, Email> bySubject;
        for (const Email &e : emails)
            bySubject.insert(e.subject, e);
        // Without a closing boundary the part runs to the end of the message.
        QCOMPARE(bySubject.value("cut").bodyText.trimmed(), QStringLiteral("hello"));
        // Only the start is compared, so the test does not lay down what becomes of the bad escape
        // after it.
        QCOMPARE(bySubject.value("café").bodyHtml.left(4), QStringLiteral("<p>a"));
        QCOMPARE(bySubject.value("tight").bodyText, QString());
        // Asks for at least the long line and leaves open how the NUL bytes after it are kept.
        QVERIFY(bySubject.value("long").bodyText.size() >= 200000);
        // The forwarded message is kept whole, and its own attachment as well.
        const auto forwarded = awaitTask(s.db->getAttachmentsForEmail(bySubject.value("fwd").id));
        QCOMPARE(forwarded.size(), 2);
        QCOMPARE(forwarded[0].filename, QStringLiteral("old.eml"));
        QCOMPARE(forwarded[0].mimeType, QStringLiteral("message/rfc822"));
        QVERIFY(readAll(forwarded[0].filePath).contains("old text"));
        // The name comes in two pieces, the first percent-encoded UTF-8 and the second plain:
        // "Große" and "r Plan.txt" join to "Großer Plan.txt".
        QCOMPARE(forwarded[1].filename, QStringLiteral("Großer Plan.txt"));
        QCOMPARE(readAll(forwarded[1].filePath).trimmed(), QByteArray("plan"));
        // A named file sent empty is kept, empty; a part without type is octet-stream.
        const auto empty = awaitTask(s.db->getAttachmentsForEmail(bySubject.value("empty att").id));
        QCOMPARE(empty.size(), 2);
        QCOMPARE(empty[0].filename, QStringLiteral("none.bin"));
        QCOMPARE(empty[0].size, 0);
        // Needed besides the size, because QFileInfo also reports a size of 0 for a file that does
        // not exist.
        QVERIFY(QFileInfo(empty[0].filePath).isFile());
        QCOMPARE(QFileInfo(empty[0].filePath).size(), 0);
        QCOMPARE(empty[1].filename, QStringLiteral("attachment_2"));
        QCOMPARE(empty[1].mimeType, QStringLiteral("application/octet-stream"));
        QVERIFY(bySubject.value("empty att").hasAttachments);
    }

    void trashAndDispose()
    {
        Setup s(m_server, "tidy");
        const auto messages = s.found();
        // A UID identifies a message only together with the validity of its folder, so the
        // messages must bring one along.
        QVERIFY(messages.size() == 3 && messages[0].uidValidity > 0);
        const ArchiveResult first = s.run(messages.mid(0, 2), 10);
        QCOMPARE(first.stored.size(), 2);
        int lastDone = 0;
        // The callback reports how many of the stored messages are done. The total is 2 and not 3,
        // as the third message was never in this result.
        const TrashOutcome outcome = awaitTask(s.sync->moveToTrash(first, [&](int done, int total) {
            QCOMPARE(total, 2);
            lastDone = done;
        }));
        QCOMPARE(outcome.moved, 2);
        QCOMPARE(outcome.failed + outcome.keptToArchiveAgain, 0);
        QCOMPARE(lastDone, 2);
        // Counted on the server: of three messages only the one that was not archived may remain
        // in the inbox.
        QCOMPARE(awaitTask(s.sync->fetchMessagesBeforeDate(s.inbox, kBefore)).totalCount, 1);
        const ArchiveResult last = s.run(messages.mid(2), 10);
        s.sync->disconnectMail();
        // The result is valid, but the connection is gone. The move must fail loudly instead of
        // reporting nothing moved.
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(s.sync->moveToTrash(last)));

        Run run(*s.sync);
        // Ends the service for good: the progress is closed by the time the call returns, and a
        // later run is refused before it sends a single report.
        s.sync->dispose();
        QVERIFY(run.closed);
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(s.sync->archiveMessages({}, s.account, s.inbox, 1, 10)));
        settle();
        QVERIFY(run.events.isEmpty());
    }

    // A file of an archived message went missing (a power cut before its
    // directory entry reached the disk, a user who deleted it): the message
    // stays on the server and the next run restores the file.
    void missingFileKeepsTheMessageOnTheServer()
    {
        Setup s(m_server, "vanish");
        const auto messages = s.found();
        QCOMPARE(messages.size(), 3);
        const ArchiveResult archived = s.run(messages, 10);
        QCOMPARE(archived.stored.size(), 3);
        const qint64 id = *awaitTask(s.db->getEmailIdByUniqueKey(s.account.id, s.archive.folder, qint64(*messages[1].uid)));
        const auto files = awaitTask(s.db->getAttachmentsForEmail(id));
        QCOMPARE(files.size(), 2);
        const QByteArray bytes = readAll(files[1].filePath);
        // Gives the content only if the file has the size its row states. A missing or shortened
        // file yields an empty result, which cannot equal the expected bytes.
        const auto fileOf = [&](const QList<Attachment> &attachments) {
            for (const Attachment &a : attachments) {
                if (a.filename == files[1].filename && QFileInfo(a.filePath).size() == a.size)
                    return readAll(a.filePath);
            }
            return QByteArray();
        };

        // Found missing by the next archiving run: downloaded again, not taken as archived.
        QVERIFY(QFile::remove(files[1].filePath));
        // The rows look complete, so the service can only notice the loss by looking at the files
        // themselves.
        const ArchiveResult repaired = s.run(messages, 10);
        QCOMPARE(repaired.stored.size(), 3);
        QCOMPARE(fileOf(awaitTask(s.db->getAttachmentsForEmail(id))), bytes);
        QCOMPARE(awaitTask(s.db->getAttachmentsForEmail(id)).size(), 2);

        // Found missing right before the move: it stays on the server.
        for (const Attachment &a : awaitTask(s.db->getAttachmentsForEmail(id))) {
            if (a.filename == files[1].filename)
                QVERIFY(QFile::remove(a.filePath));
        }
        // Uses the result of the first run, which still lists all three messages as stored. The
        // move must therefore check the files itself, at the last moment, and not rely on that
        // list.
        const TrashOutcome outcome = awaitTask(s.sync->moveToTrash(archived));
        QCOMPARE(outcome.moved, 2);
        QCOMPARE(outcome.keptToArchiveAgain, 1);
        const auto left = s.found();
        QCOMPARE(left.size(), 1);
        QCOMPARE(*left[0].uid, *messages[1].uid);

        // Downloaded again, the file is back and its row is not doubled.
        const ArchiveResult again = s.run(left, 10);
        // The message comes from a new search, which proves that it was still on the server, and
        // it is listed as stored once its file is back.
        QCOMPARE(again.stored.size(), 1);
        const auto restored = awaitTask(s.db->getAttachmentsForEmail(id));
        QCOMPARE(restored.size(), 2);
        QStringList names;
        for (const Attachment &a : restored) {
            names << a.filename;
            QVERIFY2(QFileInfo(a.filePath).size() == a.size, qPrintable(a.filePath));
        }
        QVERIFY(names.contains(files[1].filename));
        for (const Attachment &a : restored) {
            if (a.filename == files[1].filename)
                QCOMPARE(readAll(a.filePath), bytes);
        }
        QCOMPARE(s.count("SELECT COUNT(*) FROM emails"), 3);
        // With the file restored the move is allowed, and the inbox ends up empty.
        QCOMPARE(awaitTask(s.sync->moveToTrash(again)).moved, 1);
        QCOMPARE(s.found().size(), 0);
    }

    void oneRunAtATime()
    {
        Setup s(m_server, "gone");
        // The returned handle stands for the run: as long as it is held, the service counts as
        // busy.
        auto first = s.sync->beginRun(QStringLiteral("anna@example.org"));
        QVERIFY(s.sync->isRunning());
        // Written out with try and catch because the error itself is examined: it names the
        // account whose run is in the way.
        try {
            s.sync->beginRun(QStringLiteral("bert@example.org"));
            QFAIL("a second run began");
        } catch (const SyncBusyError &e) {
            QCOMPARE(e.holder(), QStringLiteral("anna@example.org"));
        }
        // The first run still has its connection.
        QVERIFY(s.mail->isConnected());
        first.reset();
        QVERIFY(!s.sync->isRunning());
        // Releasing the handle ends the run at once, but the connection closes a little later in
        // the event loop, so this check waits for it.
        QTRY_VERIFY(!s.mail->isConnected());
        const auto second = s.sync->beginRun(QStringLiteral("bert@example.org"));
        QVERIFY(second);
    }
};

// Runs the tests with an event loop but without a display, which network connections and signals
// need and a build server can offer. The moc file has to be included because the class with
// Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestSyncService)
#include "tst_sync_service.moc"
