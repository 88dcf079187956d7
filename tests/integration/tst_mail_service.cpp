/*
 * Drives the mail service over IMAP and POP3 against a local Dovecot server and checks both what
 * it returns and what the server ends up holding. initTestCase fills the mailboxes and starts the
 * server once, and the tests share it. Tests that move or mark IMAP messages log in as users of
 * their own, which keeps the fixed UIDs and counts in the others valid. The loopback address picks
 * the server's behaviour, such as which extensions or certificate a client meets. Where the
 * outcome must not rest on the service's own view, a second, direct session looks at the folder.
 */
#include "common/dovecot_server.h"
#include "common/http_test_server.h"
#include "common/test_support.h"
#include "mail/imap/imap_client.h"
#include "mail/mail_service.h"

#include <QSet>
#include <QtTest>

using namespace korvane;
using namespace korvane::test;

namespace {
constexpr qint64 kDay = 86400;
constexpr qint64 kOld = 1514764800; // 2018-01-01 00:00 UTC
// POP3 ends a message with a line holding a single dot and doubles leading dots in transit. This
// body has such lines, so a client that fails to undo the doubling, or stops at the lone dot,
// returns different bytes.
const QByteArray kDotted = "Subject: dots\r\n\r\n.leading dot\r\n.\r\n..two\r\nend\r\n";

// The text depends on the number alone, so a test can rebuild the exact bytes it expects:
// message(25000) is compared with the whole download later on.
QByteArray message(int n)
{
    return "From: sender" + QByteArray::number(n) + "@example.org\r\nSubject: Message " + QByteArray::number(n)
        + "\r\nMessage-ID: <m" + QByteArray::number(n) + "@example.org>\r\n\r\nBody " + QByteArray::number(n) + "\r\n";
}

Account account(const QString &user, const QString &host, quint16 port, bool ssl)
{
    Account a;
    a.email = user;
    a.displayName = user;
    a.imapServer = host;
    a.imapPort = port;
    a.useSsl = ssl;
    return a;
}

// An unknown path gives a default-constructed folder, so callers notice a missing folder only
// through the checks they make on the result.
ServerFolder folderNamed(const QList<ServerFolder> &folders, const QString &path)
{
    for (const auto &f : folders) {
        if (f.path == path)
            return f;
    }
    return {};
}
} // namespace

// The token introspection endpoint Dovecot asks about XOAUTH2 logins.
std::pair<int, QByteArray> introspect(const QByteArray &request)
{
    // A plain substring search over the whole request is enough here. A refused token is still
    // answered with status 200, because introspection reports it in the "active" field and not as
    // an HTTP error.
    if (request.contains("token=good-token"))
        return {200, R"({"active": true, "username": "alice"})"};
    return {200, R"({"active": false})"};
}

class TestMailService : public QObject {
    Q_OBJECT

    HttpTestServer m_introspection{introspect};
    // Declared after the introspection endpoint, so it is destroyed first and the endpoint
    // outlives the server that queries it.
    DovecotServer m_server;

    std::unique_ptr<MailService> service()
    {
        MailServiceOptions options;
        options.caCertificates = m_server.caCertificates();
        return std::make_unique<MailService>(options);
    }
    std::unique_ptr<MailService> connected(const QString &user, const QString &host = "127.0.0.1")
    {
        auto s = service();
        awaitTask(s->connect(account(user, host, m_server.ports().imaps, true), "pw"));
        return s;
    }
    // A session of its own, beside the service under test.
    std::unique_ptr<imap::ImapClient> directClient(const QString &user)
    {
        imap::ClientOptions options;
        options.caCertificates = m_server.caCertificates();
        auto c = std::make_unique<imap::ImapClient>(options);
        awaitTask(c->connectToServer("127.0.0.1", m_server.ports().imaps, true));
        awaitTask(c->login(user, "pw"));
        return c;
    }
    // Logs in afresh and takes the message count from the server's answer to SELECT. The temporary
    // client lives until the full expression ends, so it outlasts the awaited task.
    int count(const QString &user, const QString &folder)
    {
        return int(awaitTask(directClient(user)->select(folder.toUtf8())).exists);
    }
    // Finds messages that carry the \Deleted flag but are still in the folder; expunged ones no
    // longer show up.
    QList<quint64> deletedUids(const QString &user)
    {
        auto c = directClient(user);
        awaitTask(c->select("INBOX"));
        return awaitTask(c->search("DELETED", true));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The three trash rows and the marking test each change their INBOX, hence a user for
        // each. Five identical messages per user give them all UIDs 1 to 5.
        for (const char *user : {"alice", "mover", "copier", "noplus", "marker", "popper"})
            m_server.addUser(user, "pw");
        // 25,000 messages before 2020, 3 after.
        for (int i = 1; i <= 25000; ++i)
            m_server.addMessage("alice", "INBOX", message(i), kOld + i * 60);
        // These lie in September 2020. The 25,000 others are a minute apart, 25000 * 60 s or about
        // 17 days, and so all fall in January 2018, well before the cutoff the paging test uses.
        for (int i = 1; i <= 3; ++i)
            m_server.addMessage("alice", "INBOX", message(90000 + i), 1600000000 + i * kDay);
        m_server.addMessage("alice", "Entwürfe", message(7), kOld);
        for (const char *user : {"mover", "copier", "noplus", "marker"}) {
            for (int i = 1; i <= 5; ++i)
                m_server.addMessage(user, "INBOX", message(i), kOld + i * kDay);
        }
        m_server.enableOAuth(m_introspection.port());
        m_server.addMessage("popper", "INBOX", message(1), kOld);
        m_server.addMessage("popper", "INBOX", kDotted, kOld + kDay);
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void cleanup()
    {
        // Runs after each test function and each data row, so the log tail printed belongs to the
        // case that has just failed.
        if (QTest::currentTestFailed())
            qWarning().noquote() << "server log:\n" << m_server.logText().right(3000);
    }

    void operationsNeedAConnection()
    {
        auto s = service();
        try {
            // The message is empty, yet the error must be about the connection: that check has to
            // come before any look at which message is wanted.
            awaitTask(s->fetchMessageContents(ParsedMessage{}));
            QFAIL("should fail");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Not connected"));
        }
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(s->listMailboxes()));
        s->disconnect(); // harmless without a connection
    }

    void searchDates_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QByteArray>("expected");
        // Half an hour before midnight, a conversion to UTC could move the date to the 26th in
        // zones west of Greenwich. The date must stay the one the user's clock shows.
        QTest::addRow("late evening") << QDateTime(QDate(2019, 12, 25), QTime(23, 30)) << QByteArray("25-Dec-2019");
        // IMAP accepts a day of one digit, and the expected text has neither a leading zero nor a
        // space.
        QTest::addRow("single digit day") << QDateTime(QDate(2021, 3, 3), QTime(8, 0)) << QByteArray("3-Mar-2021");
    }

    void searchDates()
    {
        QFETCH(QDateTime, date);
        QFETCH(QByteArray, expected);
        QCOMPARE(MailService::imapDate(date), expected);
    }

    void idSetsAreCompact()
    {
        // Neighbouring numbers collapse into a range, even if there are only two: 1, 2, 3 become
        // 1:3, 5 stands alone, and 7, 8 become 7:8.
        QCOMPARE(MailService::idSet({1, 2, 3, 5, 7, 8}), QByteArray("1:3,5,7:8"));
        QCOMPARE(MailService::idSet({42}), QByteArray("42"));
    }

    void listsFoldersWithFlagsAndDecodedNames()
    {
        auto s = connected("alice");
        const auto folders = awaitTask(s->listMailboxes());
        // Mailbox attributes are case-insensitive in IMAP, so a lookup has to match whichever
        // spelling the server sends.
        QVERIFY(folderNamed(folders, "INBOX").hasFlag("\\inbox"));
        QVERIFY(folderNamed(folders, "Trash").hasFlag("\\TRASH"));
        const ServerFolder drafts = folderNamed(folders, QStringLiteral("Entwürfe"));
        QCOMPARE(drafts.name, QStringLiteral("Entwürfe"));
        // IMAP names travel in modified UTF-7: ü is U+00FC, whose 16 bits padded to 18 give the
        // Base64 digits A, P, w, written &APw-. Commands need this form, while name and path hold
        // the readable one.
        QCOMPARE(drafts.encodedPath, QByteArray("Entw&APw-rfe"));
        const ServerFolder selected = awaitTask(s->selectMailbox(drafts));
        QCOMPARE(selected.messageCount, 1);
        QVERIFY(selected.uidValidity > 0);
    }

    void pagesNewestFirstWithoutRepeats()
    {
        auto s = connected("alice");
        const auto folders = awaitTask(s->listMailboxes());
        // The cutoff leaves out the three messages of 2020, so the total is 25000 and not 25003.
        SearchBeforeResult result = awaitTask(s->fetchMessagesBefore(folderNamed(folders, "INBOX"),
                                                                     QDateTime(QDate(2020, 1, 1), QTime(12, 0))));
        QCOMPARE(result.totalCount, 25000);
        // Pages are cut from the newest end but sorted upwards inside: the first holds 15001 to
        // 25000, the second 5001 to 15000, and the third the remaining 1 to 5000.
        QCOMPARE(result.messages.size(), 10000);
        QVERIFY(result.hasMorePages());
        QCOMPARE(result.messages.first().uid.value_or(0), 15001u);
        QCOMPARE(result.messages.last().uid.value_or(0), 25000u);
        QCOMPARE(result.messages.last().envelope->subject, QByteArray("Message 25000"));
        QSet<quint64> seen;
        for (const auto &m : result.messages)
            seen.insert(*m.uid);

        // The result object carries the paging position and is advanced by each call, so the same
        // object must be passed again. Its messages stay those of the first page, which the
        // download at the end relies on.
        const auto second = awaitTask(s->fetchNextSearchPage(result));
        QCOMPARE(second.size(), 10000);
        QCOMPARE(second.first().uid.value_or(0), 5001u);
        QVERIFY(std::is_sorted(second.begin(), second.end(),
                               [](const auto &a, const auto &b) { return a.sequenceNumber < b.sequenceNumber; }));
        const auto third = awaitTask(s->fetchNextSearchPage(result));
        QCOMPARE(third.size(), 5000);
        QCOMPARE(third.first().uid.value_or(0), 1u);
        QVERIFY(!result.hasMorePages());
        // Asking past the last page gives an empty list, not an error.
        QVERIFY(awaitTask(s->fetchNextSearchPage(result)).isEmpty());
        for (const auto &page : {second, third}) {
            for (const auto &m : page) {
                QVERIFY(!seen.contains(*m.uid));
                seen.insert(*m.uid);
            }
        }
        // No UID came twice, and together the pages name as many as the search found, so nothing
        // was skipped at a page boundary either.
        QCOMPARE(seen.size(), 25000);

        const ParsedMessage whole = awaitTask(s->fetchMessageContents(result.messages.last()));
        QCOMPARE(whole.raw.value_or(QByteArray()), message(25000));
        QCOMPARE(whole.uid.value_or(0), 25000u);
    }

    void emptyAndMissing()
    {
        auto s = connected("alice");
        const auto folders = awaitTask(s->listMailboxes());
        // An empty time next to a valid date counts as midnight in QDateTime.
        const auto none = awaitTask(s->fetchMessagesBefore(folderNamed(folders, "INBOX"), QDateTime(QDate(2000, 1, 1), {})));
        QCOMPARE(none.totalCount, 0);
        QVERIFY(none.messages.isEmpty());
        QVERIFY(!none.hasMorePages());
        ParsedMessage missing;
        // Only the UID is set; the sequence number keeps its default of 0, which is why the
        // expected error text ends in "sequence ID 0".
        missing.uid = 999999;
        try {
            awaitTask(s->fetchMessageContents(missing));
            QFAIL("should fail");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Unable to download message with UID 999999 / sequence ID 0"));
        }
    }

    // Each row meets a server with other extensions and lists the commands that must and must not
    // be sent. Of five messages, 2 and 3 are to move, together with a UID 99 that does not exist.
    // With an expunge the INBOX keeps 1, 4 and 5; without one all five stay, and 2 and 3 also
    // appear in Trash.
    void trashBehaviours_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("notSent");
        QTest::addColumn<int>("inboxAfter");
        QTest::addColumn<int>("trashAfter");
        // With UIDPLUS a set shares one command: COPYUID names what moved.
        QTest::addRow("MOVE") << "mover" << "127.0.0.1" << QStringList{"UID MOVE 2:3,99 \"Trash\""}
                              << QStringList{"COPY"} << 3 << 2;
        QTest::addRow("COPY, STORE, UID EXPUNGE") << "copier" << "127.0.0.3"
                                                  << QStringList{"UID COPY 2:3,99 \"Trash\"", "UID STORE 2:3 +FLAGS.SILENT (\\Deleted)", "UID EXPUNGE 2:3"}
                                                  << QStringList{"MOVE"} << 3 << 2;
        // UID SEARCH, COPY and STORE are base IMAP4rev1; only UID EXPUNGE needs
        // UIDPLUS. Without COPYUID each message has its own command.
        QTest::addRow("COPY and STORE only") << "noplus" << "127.0.0.4"
                                             << QStringList{"UID SEARCH", "UID COPY 2 \"Trash\"", "UID COPY 3 \"Trash\"",
                                                            "UID STORE 2:3,99 +FLAGS.SILENT (\\Deleted)"}
                                             << QStringList{"MOVE", "EXPUNGE"} << 5 << 2;
    }

    void trashBehaviours()
    {
        QFETCH(QString, user);
        QFETCH(QString, host);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, notSent);
        QFETCH(int, inboxAfter);
        QFETCH(int, trashAfter);
        auto s = connected(user, host);
        const auto folders = awaitTask(s->listMailboxes());
        if (user == "copier") {
            // Marked deleted by someone else: UID EXPUNGE must leave it alone.
            auto other = directClient(user);
            awaitTask(other->select("INBOX"));
            awaitTask(other->execute({{"UID STORE 5 +FLAGS.SILENT (\\Deleted)"}}));
        }
        const auto result = awaitTask(s->fetchMessagesBefore(folderNamed(folders, "INBOX"), QDateTime(QDate(2019, 1, 1), {})));
        // The list is ordered by sequence number and counts from zero, so entries 1 and 2 below
        // are UIDs 2 and 3.
        QCOMPARE(result.messages.size(), 5);
        // 99 is no message of the folder (gone meanwhile): never counted as moved.
        const qint64 validity = result.messages[1].uidValidity;
        // UIDs of another validity name other messages: nothing moves.
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(s->moveToTrash(validity + 1, {*result.messages[1].uid})));
        const TrashMove moved = awaitTask(s->moveToTrash(validity, {*result.messages[1].uid, *result.messages[2].uid, 99}));
        QVERIFY(moved.failure.isNull());
        // Without COPYUID a UID that is gone cannot be told from one that moved.
        if (user == "noplus")
            QVERIFY(moved.moved.contains(2) && moved.moved.contains(3));
        else
            QCOMPARE(moved.moved, (QSet<quint64>{2, 3}));
        s->disconnect();
        const QByteArray log = m_server.rawClientLog(user); // before the checks add sessions of their own
        QCOMPARE(count(user, "INBOX"), inboxAfter);
        QCOMPARE(count(user, "Trash"), trashAfter);
        // UID 5 was flagged by the other session and must survive as flagged. A plain EXPUNGE
        // would have removed it along with 2 and 3.
        if (user == "copier")
            QCOMPARE(deletedUids(user), QList<quint64>{5});
        if (user == "noplus")
            QCOMPARE(deletedUids(user), (QList<quint64>{2, 3}));
        for (const QString &command : sent)
            QVERIFY2(log.contains(command.toUtf8()), qPrintable(command + " missing in\n" + QString::fromUtf8(log.right(1500))));
        // These are substring matches, so "COPY" also rules out "UID COPY", and "EXPUNGE" also
        // rules out "UID EXPUNGE".
        for (const QString &command : notSent)
            QVERIFY2(!log.contains(command.toUtf8()), qPrintable(command));
    }

    void withoutTrashMessagesAreOnlyMarked()
    {
        auto s = connected("marker");
        // No listing on this connection, so no trash folder is known.
        ServerFolder inbox;
        inbox.path = "INBOX";
        inbox.encodedPath = "INBOX";
        const auto result = awaitTask(s->fetchMessagesBefore(inbox, QDateTime(QDate(2019, 1, 1), {})));
        // Entries 0 and 4 are UIDs 1 and 5. With no folder to copy them to, they may only be
        // flagged, since expunging would destroy the only copy.
        awaitTask(s->moveMessagesToTrash({result.messages[0], result.messages[4]}));
        // Another folder selected afterwards does not expunge them.
        const auto folders = awaitTask(s->listMailboxes());
        // Leaving a folder with CLOSE expunges its flagged messages, whereas selecting another one
        // does not. After a CLOSE the count below would be 3 instead of 5.
        awaitTask(s->selectMailbox(folderNamed(folders, "Trash")));
        s->disconnect();
        QCOMPARE(count("marker", "INBOX"), 5);
        QCOMPARE(deletedUids("marker"), (QList<quint64>{1, 5}));
    }

    void pop3Account()
    {
        auto s = service();
        Account a = account("popper", "127.0.0.1", m_server.ports().pop3s, true);
        a.protocol = MailProtocol::pop3;
        awaitTask(s->connect(a, "pw"));
        const auto folders = awaitTask(s->listMailboxes());
        // POP3 has a single mailbox and no command to list folders, so the service has to supply
        // this entry itself.
        QCOMPARE(folders.size(), 1);
        QCOMPARE(folders[0].path, QStringLiteral("Inbox"));
        QVERIFY(folders[0].hasFlag("\\Inbox"));
        QCOMPARE(awaitTask(s->selectMailbox(folders[0])).messageCount, 2);
        // POP3 has no search by date, so the call must fail rather than return an empty result
        // that looks like an empty mailbox.
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(s->fetchMessagesBefore(folders[0], QDateTime::currentDateTime())));
        ParsedMessage second;
        // POP3 addresses messages by number within the session, so no UID is needed here.
        second.sequenceNumber = 2;
        QCOMPARE(awaitTask(s->fetchMessageContents(second)).raw.value_or(QByteArray()), kDotted);
        // Downloads pipeline RETR (Dovecot announces PIPELINING); a number the
        // server does not have fails that message alone.
        QList<ParsedMessage> wanted;
        // The order 2, 9, 1 is neither ascending nor free of gaps: answers must come in the order
        // asked for, and the failure of 9 must use up its own reply so that message 1 is not
        // matched with the wrong one.
        for (quint64 n : {2, 9, 1}) {
            ParsedMessage m;
            m.sequenceNumber = n;
            wanted << m;
        }
        auto download = awaitTask(s->downloadMessages(wanted));
        QCOMPARE(awaitTask(download->next()).raw.value_or(QByteArray()), kDotted);
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(download->next()));
        QCOMPARE(awaitTask(download->next()).raw.value_or(QByteArray()), message(1));
        QVERIFY(download->atEnd());
        awaitTask(download->finish());
        // DELE marks only; without QUIT nothing is deleted.
        awaitTask(s->moveMessagesToTrash({second}));
        s->disconnect();

        auto plain = service();
        // A new session on the other port, upgraded with STLS. The count of 2 below shows that the
        // deletion mark from the dropped session was never carried out.
        Account viaStls = account("popper", "127.0.0.2", m_server.ports().pop3, false);
        viaStls.protocol = MailProtocol::pop3;
        awaitTask(plain->connect(viaStls, "pw"));
        QCOMPARE(awaitTask(plain->selectMailbox(folders[0])).messageCount, 2);
    }

    void trialLogins_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("imap");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("ok");
        QTest::addRow("IMAP over TLS") << "127.0.0.1" << true << true << "pw" << true;
        QTest::addRow("IMAP with STARTTLS") << "127.0.0.2" << true << false << "pw" << true;
        QTest::addRow("IMAP wrong password") << "127.0.0.1" << true << true << "nope" << false;
        QTest::addRow("POP3 over TLS") << "127.0.0.1" << false << true << "pw" << true;
        QTest::addRow("POP3 with STLS") << "127.0.0.2" << false << false << "pw" << true;
        QTest::addRow("POP3 wrong password") << "127.0.0.1" << false << true << "nope" << false;
        // The password is right, so this row can fail only before login, when the certificate is
        // checked against the address.
        QTest::addRow("untrusted name") << "127.0.0.5" << true << true << "pw" << false;
    }

    void trialLogins()
    {
        QFETCH(QString, host);
        QFETCH(bool, imap);
        QFETCH(bool, ssl);
        QFETCH(QString, password);
        QFETCH(bool, ok);
        auto s = connected("alice");
        const auto ports = m_server.ports();
        // With ssl the connection is encrypted from the first byte and needs the TLS port; without
        // it the session begins on the plain port and is upgraded by STARTTLS or STLS.
        const int port = imap ? (ssl ? ports.imaps : ports.imap) : (ssl ? ports.pop3s : ports.pop3);
        // The warning must be announced before the call that logs it. It is announced only for
        // failing rows, because Qt Test fails a test whose expected message never appears.
        if (!ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Connection test failed: "));
        QCOMPARE(awaitTask(s->testConnection(host, port, "popper", password, imap, ssl)), ok);
        // The service's own connection is untouched.
        QVERIFY(s->isConnected());
        QVERIFY(!awaitTask(s->listMailboxes()).isEmpty());
    }

    // A certificate the system does not trust passes only when it is exactly
    // the one the user confirmed for that host and port.
    void pinnedCertificate_data()
    {
        QTest::addColumn<bool>("imap");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<QString>("pin"); // "none", "server", "other port", "other certificate"
        QTest::addColumn<bool>("viaAccount");
        QTest::addColumn<int>("cause"); // -1: logged in
        // Causes are stored as int so that the same column can hold -1 for a login that succeeds.
        const int certificate = int(MailProtocolError::Cause::Certificate);
        const int changed = int(MailProtocolError::Cause::CertificateChanged);
        QTest::addRow("IMAP over TLS, nothing trusted") << true << true << "none" << false << certificate;
        QTest::addRow("IMAP over TLS, pinned") << true << true << "server" << false << -1;
        QTest::addRow("IMAP with STARTTLS, pinned") << true << false << "server" << false << -1;
        QTest::addRow("POP3 over TLS, pinned") << false << true << "server" << false << -1;
        QTest::addRow("POP3 with STLS, pinned") << false << false << "server" << false << -1;
        // A pin for another port does not apply at all, so the outcome is the same as with no pin.
        // In the next row host and port fit but the digest differs, which is reported as a changed
        // certificate.
        QTest::addRow("pinned for another port") << true << true << "other port" << false << certificate;
        QTest::addRow("another certificate pinned") << true << true << "other certificate" << false << changed;
        QTest::addRow("POP3, another certificate pinned") << false << true << "other certificate" << false << changed;
        QTest::addRow("account's pin, IMAP") << true << true << "server" << true << -1;
        QTest::addRow("account's pin, POP3 with STLS") << false << false << "server" << true << -1;
        QTest::addRow("account's other certificate") << true << true << "other certificate" << true << changed;
    }
    void pinnedCertificate()
    {
        QFETCH(bool, imap);
        QFETCH(bool, ssl);
        QFETCH(QString, pin);
        QFETCH(bool, viaAccount);
        QFETCH(int, cause);
        // Default options do not include the test server's CA, so in this test a login can succeed
        // only through a pin.
        MailService untrusting{MailServiceOptions()};
        const auto ports = m_server.ports();
        const int port = imap ? (ssl ? ports.imaps : ports.imap) : (ssl ? ports.pop3s : ports.pop3);
        // What the server shows, as the user would see it in the refusal.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Connection test failed: "));
        // This first attempt has no pin and must be refused in every row. It also delivers the
        // certificate from which the pin below is made.
        const auto refused = awaitTask(untrusting.checkConnection("127.0.0.2", port, "popper", "pw", imap, ssl));
        QCOMPARE(int(refused.cause), int(MailProtocolError::Cause::Certificate));
        QVERIFY(!refused.certificate.isNull());
        CertificatePin trusted = CertificatePin::of("127.0.0.2", port, refused.certificate);
        if (pin == "other port")
            trusted.port = quint16(port + 1);
        // Any SHA-256 result is a well-formed digest, so the pin still parses and only the
        // comparison with the server's certificate can fail.
        if (pin == "other certificate")
            trusted.sha256 = QCryptographicHash::hash("another certificate", QCryptographicHash::Sha256);
        const QString pinText = pin == "none" ? QString() : trusted.toString();
        // A pin is kept as text, so writing and parsing must give the same string back. That
        // includes the empty text for "none", which parses to a null pin.
        QCOMPARE(CertificatePin::parse(pinText).toString(), pinText);
        // Only the trial check logs this warning. The account route reports its refusal by
        // throwing, so announcing the message there would fail the row.
        if (cause >= 0 && !viaAccount)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Connection test failed: "));
        if (!viaAccount) {
            const auto check = awaitTask(untrusting.checkConnection("127.0.0.2", port, "popper", "pw", imap, ssl, pinText));
            QCOMPARE(check.ok, cause < 0);
            if (cause >= 0) {
                QCOMPARE(int(check.cause), cause);
                // A refusal over a changed certificate still hands over the one the server showed,
                // as the refusal without a pin did.
                QCOMPARE(check.certificate, refused.certificate);
            }
            return;
        }
        Account a = account("popper", "127.0.0.2", quint16(port), ssl);
        a.protocol = imap ? MailProtocol::imap : MailProtocol::pop3;
        // On this route the pin travels inside the account, and connect has to honour it for both
        // protocols without a separate argument.
        a.trustedCertificate = pinText;
        if (cause < 0) {
            awaitTask(untrusting.connect(a, "pw"));
            QVERIFY(untrusting.isConnected());
            return;
        }
        try {
            awaitTask(untrusting.connect(a, "pw"));
            QFAIL("connected with a certificate that is not the pinned one");
        } catch (const MailProtocolError &e) {
            QCOMPARE(int(e.cause()), cause);
            QVERIFY2(e.message().contains("not the one trusted"), qPrintable(e.message()));
        }
    }

    void pinParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // A SHA-256 digest is 32 bytes, so its hex form has exactly 64 digits.
        const QString hex(64, QLatin1Char('a'));
        QTest::addRow("host and port") << "mail.example.org:993 " + hex << true;
        // The brackets keep the colons of the address apart from the one before the port.
        QTest::addRow("IPv6 literal") << "[::1]:993 " + hex << true;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("no port") << "mail.example.org " + hex << false;
        QTest::addRow("port 0") << "mail.example.org:0 " + hex << false;
        // The range must be checked before narrowing to 16 bits: 70000 would wrap to 4464 and pass
        // as a valid port.
        QTest::addRow("port too big") << "mail.example.org:70000 " + hex << false;
        QTest::addRow("short digest") << "mail.example.org:993 abcd" << false;
        QTest::addRow("not hex") << "mail.example.org:993 " + QString(64, QLatin1Char('z')) << false;
    }
    void pinParsing()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const CertificatePin pin = CertificatePin::parse(text);
        QCOMPARE(!pin.isNull(), valid);
        if (valid) {
            QCOMPARE(pin.toString(), text);
            // Host names compare without regard to case, but the port has to match exactly.
            QVERIFY(pin.appliesTo(pin.host.toUpper(), pin.port));
            QVERIFY(!pin.appliesTo(pin.host, pin.port + 1));
        }
    }

    void xoauth2Login()
    {
        auto s = service();
        // The last argument makes the second one an OAuth access token instead of a password.
        // Dovecot passes it to the introspection endpoint, which accepts good-token for alice and
        // reports stale-token as inactive.
        awaitTask(s->connect(account("alice", "127.0.0.1", m_server.ports().imaps, true), "good-token", true));
        QVERIFY(!awaitTask(s->listMailboxes()).isEmpty());
        auto refused = service();
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(refused->connect(account("alice", "127.0.0.1", m_server.ports().imaps, true),
                                                                   "stale-token", true)));
        // A refused login must leave the service unconnected, even though the network connection
        // itself had been made.
        QVERIFY(!refused->isConnected());
    }

    void startTlsOnPlainConnections()
    {
        auto s = service();
        // The account has useSsl off, so the session opens on the plain IMAP port, and login and
        // listing must work from there as well.
        awaitTask(s->connect(account("alice", "127.0.0.2", m_server.ports().imap, false), "pw"));
        QVERIFY(s->isConnected());
        QVERIFY(!awaitTask(s->listMailboxes()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMailService)
#include "tst_mail_service.moc"
