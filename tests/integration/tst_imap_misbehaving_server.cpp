/*
 * Puts the IMAP client and the mail service in front of scripted servers that refuse, stall, drop
 * the connection or send nonsense. Each test writes the whole conversation as a list of steps,
 * usually starting from loggedIn() or selected(), then runs the client code and checks its result.
 * The script checks the other side: an unexpected command ends up in failure(), and received()
 * shows what the client sent. That is how the tests prove that a password did not leave the
 * client.
 */
#include "common/scripted_server.h"
#include "common/test_support.h"
#include "mail/imap/imap_client.h"
#include "mail/mail_service.h"

#include <QtTest>

using namespace korvane;
using namespace korvane::imap;
using namespace korvane::test;
using S = ScriptedServer;

namespace {
// Lists the capabilities, so the client need not ask for them and the scripts need no step for it.
const QByteArray kGreeting = "* OK [CAPABILITY IMAP4rev1 UIDPLUS AUTH=PLAIN] scripted\r\n";

// The start of most scripts. The OK to the login lists capabilities again; without them the client
// sends a CAPABILITY command, which would meet the wrong step.
QList<S::Step> loggedIn()
{
    return {S::send(kGreeting), S::expect("LOGIN"), S::send("$tag OK [CAPABILITY IMAP4rev1 UIDPLUS] in\r\n")};
}

// Adds the opening of INBOX with two messages. Scripts append the steps that matter to the test.
QList<S::Step> selected()
{
    return loggedIn() + QList<S::Step>{S::expect("SELECT \"INBOX\""),
                                       S::send("* 2 EXISTS\r\n* OK [UIDVALIDITY 9] v\r\n$tag OK [READ-WRITE] done\r\n")};
}

// No TLS, because the scripted server speaks plain text. Login without encryption is then possible
// only through the service's loopback allowance, which some tests switch off.
Account plainAccount(quint16 port)
{
    Account a;
    a.email = "user@example.org";
    a.displayName = "User";
    a.imapServer = "127.0.0.1";
    a.imapPort = port;
    a.useSsl = false;
    return a;
}

ServerFolder inbox()
{
    ServerFolder f;
    f.path = "INBOX";
    f.name = "INBOX";
    f.encodedPath = "INBOX";
    return f;
}

// Envelope messages of a search page: UID and sequence number alike, 5 bytes each.
QList<ParsedMessage> envelopes(std::initializer_list<quint64> uids)
{
    QList<ParsedMessage> out;
    for (const quint64 uid : uids) {
        ParsedMessage m;
        m.uid = uid;
        m.sequenceNumber = uid;
        // Stands for the size the server announced. Some scripts send three bytes for it and the
        // message is still handed out; the case that counts as a failure is an empty body.
        m.size = 5;
        out << m;
    }
    return out;
}

// Gives the error text, or a null string when the task succeeds, so a contains() check on the
// result also fails if no error came. Exceptions of other types pass through.
QString failureOf(QCoro::Task<void> task)
{
    try {
        awaitTask(std::move(task));
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}
} // namespace

class TestImapMisbehavingServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rejectedSearchIsSentOnceMore()
    {
        // The search is refused once and must arrive a second time in the same form. The server
        // then answers the fetch with UID 7 before UID 4, but the result has to follow the order
        // of the search: 4 first, then 7 with subject "b".
        S server(selected() + QList<S::Step>{
            S::expect("UID SEARCH BEFORE"), S::send("$tag NO [SERVERBUG] try again\r\n"),
            S::expect("UID SEARCH BEFORE"), S::send("* SEARCH 4 7\r\n$tag OK\r\n"),
            S::expect("UID FETCH 4,7 (UID FLAGS RFC822.SIZE ENVELOPE)"),
            S::send("* 2 FETCH (UID 7 FLAGS () RFC822.SIZE 10 ENVELOPE (NIL \"b\" NIL NIL NIL NIL NIL NIL NIL NIL))\r\n"
                    "* 1 FETCH (UID 4 FLAGS (\\Seen) RFC822.SIZE 20 ENVELOPE (NIL \"a\" NIL NIL NIL NIL NIL NIL NIL NIL))\r\n"
                    "$tag OK\r\n")});
        MailService service;
        awaitTask(service.connect(plainAccount(server.port()), "pw"));
        const auto result = awaitTask(service.fetchMessagesBefore(inbox(), QDateTime(QDate(2020, 1, 1), {})));
        QVERIFY2(server.failure().isEmpty(), server.failure());
        QCOMPARE(result.totalCount, 2);
        QCOMPARE(result.messages.value(0).uid.value_or(0), 4u);
        QCOMPARE(result.messages.value(1).envelope->subject, QByteArray("b"));
    }

    // Pages are found by UID also without UIDPLUS: sequence numbers shift
    // with every message moved to the trash.
    void searchByUidWithoutUidplus()
    {
        // Neither the greeting nor the login answer names UIDPLUS, yet the expected commands are
        // still the UID forms. Plain SEARCH or FETCH commands would be recorded as a failure.
        S server(QList<S::Step>{S::send("* OK [CAPABILITY IMAP4rev1 AUTH=PLAIN] scripted\r\n"), S::expect("LOGIN"),
                                S::send("$tag OK [CAPABILITY IMAP4rev1] in\r\n"), S::expect("SELECT \"INBOX\""),
                                S::send("* 2 EXISTS\r\n* OK [UIDVALIDITY 9] v\r\n$tag OK [READ-WRITE] done\r\n"),
                                S::expect("UID SEARCH BEFORE"), S::send("* SEARCH 4 7\r\n$tag OK\r\n"),
                                S::expect("UID FETCH 4,7 (UID FLAGS RFC822.SIZE ENVELOPE)"),
                                S::send("* 1 FETCH (UID 4 FLAGS () RFC822.SIZE 20 ENVELOPE (NIL \"a\" NIL NIL NIL NIL "
                                        "NIL NIL NIL NIL))\r\n* 2 FETCH (UID 7 FLAGS () RFC822.SIZE 10 ENVELOPE (NIL "
                                        "\"b\" NIL NIL NIL NIL NIL NIL NIL NIL))\r\n$tag OK\r\n")});
        MailService service;
        awaitTask(service.connect(plainAccount(server.port()), "pw"));
        const auto result = awaitTask(service.fetchMessagesBefore(inbox(), QDateTime(QDate(2020, 1, 1), {})));
        QVERIFY2(server.failure().isEmpty(), server.failure());
        QCOMPARE(result.messages.size(), 2);
        QCOMPARE(result.messages.value(1).uid.value_or(0), 7u);
    }

    // A body of no bytes for a message the server announced with 20 is a
    // failed download, never an empty message to archive (and then trash).
    void emptyBodyOfAnAnnouncedSize()
    {
        // Both bodies have no bytes, and only the announced size tells them apart: 20 for UID 1, 0
        // for UID 2. The list handed to the download has to agree, so the second size is set to 0
        // below.
        S server(selected() + QList<S::Step>{
            S::expect("UID FETCH 1:2 (UID FLAGS RFC822.SIZE BODY.PEEK[])"),
            S::send("* 1 FETCH (UID 1 RFC822.SIZE 20 BODY[] {0}\r\n)\r\n"
                    "* 2 FETCH (UID 2 RFC822.SIZE 0 BODY[] {0}\r\n)\r\n$tag OK\r\n")});
        MailService service;
        awaitTask(service.connect(plainAccount(server.port()), "pw"));
        awaitTask(service.selectMailbox(inbox()));
        QList<ParsedMessage> wanted = envelopes({1, 2});
        wanted[1].size = 0;
        auto download = awaitTask(service.downloadMessages(wanted, {}));
        // next() returns a message while failureOf() takes a task without a value, hence the small
        // coroutine around it. Its lambda captures by reference and lives until the end of this
        // expression, by which time the task is done. The error concerns one message only, so the
        // next call goes on to UID 2.
        QVERIFY(failureOf([&]() -> QCoro::Task<void> { co_await download->next(); }())
                    .contains(QStringLiteral("no content")));
        // A message that is empty on the server is archived as it is.
        QCOMPARE(awaitTask(download->next()).raw.value_or("?"), QByteArray());
        awaitTask(download->finish());
        QVERIFY2(server.failure().isEmpty(), server.failure());
    }

    void secondRejectionFails()
    {
        // One refusal is NO and the other BAD; either counts. After the second the script is over,
        // so a third attempt would get no answer.
        S server(selected() + QList<S::Step>{S::expect("UID SEARCH"), S::send("$tag NO no\r\n"),
                                             S::expect("UID SEARCH"), S::send("$tag BAD still no\r\n")});
        MailService service;
        awaitTask(service.connect(plainAccount(server.port()), "pw"));
        QVERIFY_THROWS_EXCEPTION(Error, awaitTask(service.fetchMessagesBefore(inbox(), QDateTime::currentDateTime())));
    }

    void connectionDroppedInsideALiteral()
    {
        // The literal promises 100 bytes but 9 arrive before the connection ends. The client has
        // to report the closed connection rather than pass on the part it has or wait for the
        // rest.
        S server(loggedIn() + QList<S::Step>{S::expect("UID FETCH 3"),
                                             S::send("* 1 FETCH (UID 3 BODY[] {100}\r\nFrom: a\r\n"), S::close()});
        ImapClient client;
        awaitTask(client.connectToServer("127.0.0.1", server.port(), false));
        awaitTask(client.login("u", "p"));
        try {
            awaitTask(client.fetch("3", true, "(BODY.PEEK[])", 2s));
            QFAIL("should fail");
        } catch (const ImapError &e) {
            QVERIFY2(e.message().contains("closed"), qPrintable(e.message()));
        }
    }

    // Messages asked for in two pipelined commands: the server answers the
    // second first and reports a flag change in between; the download still
    // hands every message out in the order asked for.
    void pipelinedAnswersOutOfOrder()
    {
        // Two Expect steps in a row mean that the second command must come before the first is
        // answered. From then on $tag belongs to the fetch of UID 3 and $prevtag to that of 1:2.
        // The FETCH line for message 2 that has flags but no body is the unasked change, and must
        // not be taken for its delivery.
        S server(selected() + QList<S::Step>{
            S::expect("UID FETCH 1:2 (UID FLAGS RFC822.SIZE BODY.PEEK[])"), S::expect("UID FETCH 3 "),
            S::send("* 3 FETCH (UID 3 BODY[] {5}\r\nthree)\r\n$tag OK second done\r\n"
                    "* 1 FETCH (UID 1 BODY[] {3}\r\none)\r\n* 2 FETCH (UID 2 FLAGS (\\Seen))\r\n"
                    "* 2 FETCH (UID 2 FLAGS () BODY[] {3}\r\ntwo)\r\n$prevtag OK first done\r\n"),
            S::expect("UID STORE 1 +FLAGS.SILENT (\\Deleted)"), S::send("$tag OK still here\r\n")});
        MailService service;
        awaitTask(service.connect(plainAccount(server.port()), "pw"));
        awaitTask(service.selectMailbox(inbox()));
        const QList<ParsedMessage> wanted = envelopes({1, 2, 3});
        DownloadLimits limits;
        // Splits three messages into the commands 1:2 and 3 that the script expects.
        limits.messagesPerCommand = 2;
        auto download = awaitTask(service.downloadMessages(wanted, limits));
        QByteArrayList bodies;
        while (!download->atEnd())
            bodies << awaitTask(download->next()).raw.value_or("?");
        QCOMPARE(bodies, (QByteArrayList{"one", "two", "three"}));
        // Ends the download before the connection is used for something else. The STORE step that
        // follows shows that no answer of the two fetches was left over to confuse it.
        awaitTask(download->finish());
        download.reset();
        // The connection serves the next command.
        awaitTask(service.moveMessageToTrash(wanted[0]));
        QVERIFY2(server.failure().isEmpty(), server.failure());
    }

    // A set of UIDs moved in one command is refused after part of it moved:
    // COPYUID tells which went, the rest is tried one by one, and a refused
    // message stops no other.
    void refusedMoveIsRetriedOneByOne()
    {
        const QByteArray greeting = "* OK [CAPABILITY IMAP4rev1 UIDPLUS MOVE AUTH=PLAIN] scripted\r\n";
        // UIDs 1 to 4 go out in one command, which is refused, but COPYUID reports 1 and 2 as
        // moved. The remaining 3 and 4 are then sent singly, both before an answer comes: $prevtag
        // refuses 3 and $tag accepts 4. The connection closes after that, so nothing more can be
        // asked.
        S server(QList<S::Step>{
            S::send(greeting), S::expect("LOGIN"), S::send("$tag OK [CAPABILITY IMAP4rev1 UIDPLUS MOVE] in\r\n"),
            S::expect("LIST"), S::send("* LIST (\\Trash) \"/\" Trash\r\n* LIST () \"/\" INBOX\r\n$tag OK listed\r\n"),
            S::expect("SELECT \"INBOX\""), S::send("* 5 EXISTS\r\n* OK [UIDVALIDITY 9] v\r\n$tag OK [READ-WRITE] done\r\n"),
            S::expect("UID MOVE 1:4 \"Trash\""),
            // 77 was never asked for: a server's word alone does not count it.
            S::send("* OK [COPYUID 7 1:2,77 10:12] part\r\n* 1 EXPUNGE\r\n* 1 EXPUNGE\r\n$tag NO [OVERQUOTA] full\r\n"),
            S::expect("UID MOVE 3 \"Trash\""), S::expect("UID MOVE 4 \"Trash\""), S::send("$prevtag NO too big\r\n"),
            S::send("* OK [COPYUID 7 4 12] moved\r\n* 2 EXPUNGE\r\n$tag OK done\r\n"), S::close()});
        MailService service;
        awaitTask(service.connect(plainAccount(server.port()), "pw"));
        // Comes before the move because the target is the folder that LIST marks with \Trash. The
        // script also expects LIST ahead of SELECT.
        awaitTask(service.listMailboxes());
        awaitTask(service.selectMailbox(inbox()));
        QList<qsizetype> progress;
        // 9 is the UIDVALIDITY from the script's SELECT answer. The UIDs are given in falling
        // order and still leave as the range 1:4.
        const TrashMove moved = awaitTask(service.moveToTrash(9, {4, 3, 2, 1}, [&](qsizetype n) { progress << n; }));
        QCOMPARE(moved.moved, (QSet<quint64>{1, 2, 4}));
        // A message that was refused is missing from the moved set but does not count as a failure
        // of the whole call. Progress is reported once, with 4, so the refused one is included in
        // it.
        QVERIFY(moved.failure.isNull());
        QCOMPARE(progress, QList<qsizetype>{4});
        QVERIFY2(server.failure().isEmpty(), server.failure());
    }

    // The connection drops in the middle of a window: what arrived is handed
    // out, every other message of the list fails on its own, nothing hangs.
    void connectionDroppedMidWindow()
    {
        // UID 1 arrives whole, UID 2 stops after 2 of 10 bytes, and UID 3 is not answered at all.
        S server(selected() + QList<S::Step>{S::expect("UID FETCH 1:3 "),
                                             S::send("* 1 FETCH (UID 1 BODY[] {3}\r\none)\r\n"
                                                     "* 2 FETCH (UID 2 BODY[] {10}\r\ntw"),
                                             S::close()});
        MailService service;
        awaitTask(service.connect(plainAccount(server.port()), "pw"));
        awaitTask(service.selectMailbox(inbox()));
        const QList<ParsedMessage> wanted = envelopes({1, 2, 3, 4});
        DownloadLimits limits;
        limits.messagesPerCommand = 3;
        // With at most three messages under way, UID 4 is not requested until one has been handed
        // out, and so meets a connection that is already closed.
        limits.maxMessages = 3;
        auto download = awaitTask(service.downloadMessages(wanted, limits));
        QCOMPARE(awaitTask(download->next()).raw.value_or("?"), QByteArray("one"));
        QStringList failures;
        while (!download->atEnd()) {
            try {
                awaitTask(download->next(), 5000);
                // Recorded like an error, so a message that wrongly arrives shows up in the text
                // checks below instead of passing unseen.
                failures << "delivered";
            } catch (const Error &e) {
                failures << e.message();
            }
        }
        QCOMPARE(failures.size(), 3);
        QVERIFY2(failures[0].contains("closed"), qPrintable(failures[0]));
        QVERIFY2(failures[1].contains("closed"), qPrintable(failures[1]));
        // Never asked for: the connection was gone by then.
        QCOMPARE(failures[2], QStringLiteral("Not connected"));
        QVERIFY(!service.isConnected());
    }

    void silentServerTimesOut()
    {
        // Accepts the connection but sends no greeting, so the connect timeout has to cover the
        // greeting as well as the TCP connection. The bound of 5 seconds is wide, to allow for a
        // slow machine, while still showing that the 300 ms were used.
        S quiet({S::hang()});
        ClientOptions options;
        options.connectTimeout = 300ms;
        ImapClient client(options);
        QElapsedTimer clock;
        clock.start();
        const QString greeting = failureOf(client.connectToServer("127.0.0.1", quiet.port(), false));
        QVERIFY2(greeting.contains("Timed out"), qPrintable(greeting));
        QVERIFY(clock.elapsed() < 5000);

        S slow(loggedIn() + QList<S::Step>{S::hang()});
        ImapClient second;
        awaitTask(second.connectToServer("127.0.0.1", slow.port(), false));
        awaitTask(second.login("u", "p"));
        // The timeouts are given for this one command; the client itself keeps its defaults. A
        // command that times out also ends the connection, as the last check shows.
        const QString answer = failureOf([&]() -> QCoro::Task<void> {
            co_await second.execute({{"NOOP"}}, Timeouts{300ms, 2s});
        }());
        QVERIFY2(answer.contains("Timed out"), qPrintable(answer));
        QVERIFY(!second.isConnected());
    }

    void malformedResponsesFailTheCommand_data()
    {
        // The first two rows end with a proper OK, yet the command must fail because the data
        // before it cannot be parsed: a list that is not closed, and an envelope with one field.
        // The other three hold no answer with the tag of the command, so they must not be taken
        // for success.
        QTest::addColumn<QByteArray>("reply");
        QTest::addRow("unterminated list") << QByteArray("* 1 FETCH (UID 1 FLAGS (\\Seen\r\n$tag OK\r\n");
        QTest::addRow("bad envelope") << QByteArray("* 1 FETCH (UID 1 ENVELOPE (NIL))\r\n$tag OK\r\n");
        QTest::addRow("foreign tag") << QByteArray("ZZZ9 OK what\r\n");
        QTest::addRow("garbage") << QByteArray("\x01\x02\x03\r\n");
        QTest::addRow("bye") << QByteArray("* BYE shutting down\r\n");
    }

    void malformedResponsesFailTheCommand()
    {
        QFETCH(QByteArray, reply);
        // Logs in first, so the broken reply meets a command under way on a working connection.
        S server(loggedIn() + QList<S::Step>{S::expect("UID FETCH"), S::send(reply)});
        ImapClient client;
        awaitTask(client.connectToServer("127.0.0.1", server.port(), false));
        awaitTask(client.login("u", "p"));
        QVERIFY_THROWS_EXCEPTION(ImapError, awaitTask(client.fetch("1", true, "(UID ENVELOPE)", 2s)));
    }

    void synchronisingLiteralWaitsForTheServer()
    {
        // The greeting offers no LITERAL+, so the client must send {7}, not {7+}, and wait for the
        // "+" line. The count is in bytes: "pässwd" has six characters, but ä takes two bytes in
        // UTF-8. The password line has no tag, so $tag still answers the LOGIN. That answer lists
        // no capabilities, which is why the client asks for them next.
        S server({S::send("* OK [CAPABILITY IMAP4rev1] no literal plus\r\n"), S::expect("LOGIN \"user\" {7}"),
                  S::send("+ go ahead\r\n"), S::expect("p\xc3\xa4sswd"), S::send("$tag OK in\r\n"),
                  S::expect("CAPABILITY"), S::send("* CAPABILITY IMAP4rev1 MOVE\r\n$tag OK\r\n")});
        ImapClient client;
        awaitTask(client.connectToServer("127.0.0.1", server.port(), false));
        awaitTask(client.login("user", QStringLiteral("pässwd")));
        QVERIFY2(server.failure().isEmpty(), server.failure());
        QVERIFY(client.hasCapability("MOVE"));
    }

    void xoauth2Exchange()
    {
        // The refusal comes in two parts: a "+" line with details, which the client must answer
        // with an empty line, and then the tagged NO. A client that did not answer would leave the
        // script waiting. The empty Expect accepts any line, so its content is checked at the end.
        S server({S::send(kGreeting), S::expect("AUTHENTICATE XOAUTH2 "),
                  S::send("+ eyJzdGF0dXMiOiI0MDEifQ==\r\n"), S::expect(), S::send("$tag NO [AUTHENTICATIONFAILED] no\r\n")});
        ImapClient client;
        awaitTask(client.connectToServer("127.0.0.1", server.port(), false));
        QVERIFY_THROWS_EXCEPTION(ImapError, awaitTask(client.authenticateXOAuth2("user@example.org", "tok123")));
        const QByteArray line = server.received().value(0).trimmed();
        // The credentials are the last word of the command line; trimmed() has removed the line
        // end, which is not part of the base64.
        const QByteArray encoded = line.mid(line.lastIndexOf(' ') + 1);
        // The literal is split after \x01 because the "a" of "auth" would otherwise be read as
        // another digit of the hex escape.
        QCOMPARE(QByteArray::fromBase64(encoded), QByteArray("user=user@example.org\x01" "auth=Bearer tok123\x01\x01"));
        QCOMPARE(server.received().value(1), QByteArray("\r\n"));
    }

    void noEncryptionNoPassword()
    {
        // The loopback allowance switched off stands in for a remote server.
        S server({S::send(kGreeting), S::hang()});
        MailServiceOptions options;
        options.plainLoginOnLoopback = false;
        MailService service(options);
        try {
            awaitTask(service.connect(plainAccount(server.port()), "secret-pw"));
            QFAIL("the login should be refused");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot log in to 127.0.0.1: the server offers no encryption"));
        }
        QVERIFY(!service.isConnected());
        // Gives bytes still on their way the time to reach the server; without it the next check
        // could pass too early.
        settle(50);
        QVERIFY(!server.received().join().contains("secret-pw"));

        S trial({S::send(kGreeting), S::hang()});
        // testConnection() reports the same refusal as a warning and a false result, where
        // connect() throws. The expected message must be registered before the call.
        QTest::ignoreMessage(QtWarningMsg, "Connection test failed: Cannot log in to 127.0.0.1: the server offers no encryption");
        QVERIFY(!awaitTask(service.testConnection("127.0.0.1", trial.port(), "u", "secret-pw", true, false)));
        settle(50);
        QVERIFY(!trial.received().join().contains("secret-pw"));
    }

    // A greeting need not list capabilities: the client asks before it
    // decides on STARTTLS, and still never sends a password in the clear.
    void greetingWithoutCapabilities_data()
    {
        QTest::addColumn<QByteArray>("capabilities");
        QTest::addColumn<bool>("startTls");
        QTest::addRow("offers STARTTLS") << QByteArray("IMAP4rev1 STARTTLS LOGINDISABLED") << true;
        QTest::addRow("offers no encryption") << QByteArray("IMAP4rev1 AUTH=PLAIN") << false;
    }

    void greetingWithoutCapabilities()
    {
        QFETCH(QByteArray, capabilities);
        QFETCH(bool, startTls);
        QList<S::Step> script{S::send("* OK ready\r\n"), S::expect("CAPABILITY"),
                              S::send("* CAPABILITY " + capabilities + "\r\n$tag OK done\r\n")};
        // The server agrees to TLS and then closes, since it cannot do a handshake. The connection
        // fails in both rows, but here the error must not say that encryption was not offered.
        if (startTls)
            script << S::expect("STARTTLS") << S::send("$tag OK begin TLS now\r\n") << S::close();
        else
            script << S::hang();
        S server(script);
        MailServiceOptions options;
        options.plainLoginOnLoopback = false;
        MailService service(options);
        QString error;
        try {
            awaitTask(service.connect(plainAccount(server.port()), "secret-pw"));
        } catch (const Error &e) {
            error = e.message();
        }
        QVERIFY(!service.isConnected());
        settle(50);
        QVERIFY2(server.failure().isEmpty(), server.failure());
        QVERIFY(!server.received().join().contains("secret-pw"));
        if (startTls) {
            // Proves that the client took the offer and did not simply give up after reading the
            // capabilities.
            QVERIFY(server.received().join().contains("STARTTLS"));
            QVERIFY2(!error.contains("offers no encryption"), qPrintable(error));
        } else {
            QCOMPARE(error, QStringLiteral("Cannot log in to 127.0.0.1: the server offers no encryption"));
        }
    }

    // Bytes after the answer to STARTTLS (or POP3's STLS) and before the
    // handshake may come from anyone on the path ("* CAPABILITY … AUTH=PLAIN"
    // to lure a password out): the connection fails at once instead of
    // dropping them.
    void bytesBeforeTheHandshakeFailTheConnection_data()
    {
        // In both rows the extra line leaves in the same write as the positive answer, so it is
        // sent before the client can have begun its handshake. The server then stays silent and
        // keeps the connection open, so the error must come from the client's own check and not
        // from a closed socket.
        QTest::addColumn<bool>("pop3");
        QTest::addColumn<QList<S::Step>>("script");
        QTest::addRow("IMAP STARTTLS")
            << false
            << QList<S::Step>{S::send("* OK [CAPABILITY IMAP4rev1 STARTTLS LOGINDISABLED] ready\r\n"),
                              S::expect("STARTTLS"),
                              S::send("$tag OK begin TLS now\r\n* CAPABILITY IMAP4rev1 AUTH=PLAIN\r\n"), S::hang()};
        QTest::addRow("POP3 STLS") << true
                                   << QList<S::Step>{S::send("+OK ready\r\n"), S::expect("STLS"),
                                                     S::send("+OK begin TLS\r\n+OK no TLS after all\r\n"), S::hang()};
    }

    void bytesBeforeTheHandshakeFailTheConnection()
    {
        QFETCH(bool, pop3);
        QFETCH(QList<S::Step>, script);
        S server(script);
        MailServiceOptions options;
        options.plainLoginOnLoopback = false;
        MailService service(options);
        Account account = plainAccount(server.port());
        // Each row's script speaks one protocol, so the account has to be switched to match it.
        if (pop3)
            account.protocol = MailProtocol::pop3;
        QString error;
        try {
            awaitTask(service.connect(account, "secret-pw"));
        } catch (const Error &e) {
            error = e.message();
        }
        QVERIFY(!service.isConnected());
        // The text is checked, not just the failure: this server cannot do TLS, so the connection
        // would fail in any case.
        QVERIFY2(error.contains(QStringLiteral("sent data before the TLS handshake")), qPrintable(error));
        QVERIFY(!server.received().join().contains("secret-pw"));
    }

    void loopbackHosts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loopback");
        QTest::addRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::addRow("127.1.2.3") << "127.1.2.3" << true;
        QTest::addRow("::1") << "::1" << true;
        QTest::addRow("localhost") << "LocalHost" << true;
        QTest::addRow("private address") << "192.168.1.10" << false;
        QTest::addRow("host name") << "imap.example.org" << false;
        QTest::addRow("look-alike") << "localhost.example.org" << false;
    }

    void loopbackHosts()
    {
        QFETCH(QString, host);
        QFETCH(bool, loopback);
        QCOMPARE(MailService::isLoopbackHost(host), loopback);
    }
};

QTEST_GUILESS_MAIN(TestImapMisbehavingServer)
#include "tst_imap_misbehaving_server.moc"
