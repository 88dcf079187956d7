/*
 * Feeds literal IMAP server bytes to ResponseFramer and parseResponse and compares what comes out.
 * Framing tests push a stream in chunks of chosen size and expect the same complete responses
 * wherever the cuts fall. Parsing tests hand over one complete response, CRLF included, and check
 * the fields of the Response and its nested Values. Size limits, buffer growth and malformed input
 * have their own tests, where a refusal shows up as a ParseError.
 */
#include "mail/imap/imap_response.h"

#include <QtTest>

using namespace korvane::imap;

namespace {
// Plays the part of a socket: each chunk is appended, then next() is called until it yields
// nothing, since one read may complete several responses. Bytes of an incomplete last response are
// dropped with the framer, so tests notice them as a missing entry. chunk must be positive, or the
// loop would not advance.
QList<QByteArray> frame(const QByteArray &stream, int chunk)
{
    ResponseFramer framer;
    QList<QByteArray> out;
    for (qsizetype i = 0; i < stream.size(); i += chunk) {
        framer.append(stream.mid(i, chunk));
        while (auto r = framer.next())
            out << *r;
    }
    return out;
}
} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies rows for
// the slot of the same name without the suffix. QFETCH finds a column by its name and type, so
// both must match the addColumn call.
class TestImapResponse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void framesWholeResponses_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::addRow("all at once") << 100000;
        QTest::addRow("byte by byte") << 1;
        QTest::addRow("seven bytes") << 7;
    }

    void framesWholeResponses()
    {
        QFETCH(int, chunk);
        // The 12 literal bytes are "line1", CRLF, "{3}", CRLF (5+2+3+2), so the "{3}" is content
        // and must not start another literal. The third response has a zero-length literal, after
        // which the line simply goes on with ")".
        const QByteArray stream = "* OK ready\r\n"
                                  "* 1 FETCH (UID 5 BODY[] {12}\r\nline1\r\n{3}\r\n FLAGS (\\Seen))\r\n"
                                  "* 2 FETCH (BODY[HEADER] {0}\r\n)\r\n"
                                  "A1 OK done\r\n";
        const auto responses = frame(stream, chunk);
        // QCOMPARE returns from the test on a mismatch, so the indexing below is reached only with
        // four entries.
        QCOMPARE(responses.size(), 4);
        QCOMPARE(responses[1], QByteArray("* 1 FETCH (UID 5 BODY[] {12}\r\nline1\r\n{3}\r\n FLAGS (\\Seen))\r\n"));
        QCOMPARE(responses[3], QByteArray("A1 OK done\r\n"));
    }

    // Messages answered back to back: a big response with the start of the
    // next behind it must hand out both whole, whatever the reads cut.
    void pipelinedMessagesComeOutWhole_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::addRow("all at once") << 1000000;
        // The first two responses take 1037 and 2037 bytes, so the first read of 3100 completes
        // both and leaves 26 bytes of the third in the buffer.
        QTest::addRow("a little more than one") << 3100;
        QTest::addRow("odd reads") << 997;
    }

    void pipelinedMessagesComeOutWhole()
    {
        QFETCH(int, chunk);
        QList<QByteArray> expected;
        QByteArray stream;
        for (int i = 1; i <= 5; ++i) {
            // Each body has its own length and fill letter, so bytes that slip from one message
            // into another break the comparison. The announced size counts the trailing CRLF: 1002
            // for the first.
            const QByteArray body = QByteArray(1000 * i, char('a' + i)) + "\r\n";
            expected << "* " + QByteArray::number(i) + " FETCH (UID " + QByteArray::number(i) + " BODY[] {"
                            + QByteArray::number(body.size()) + "}\r\n" + body + ")\r\n";
            stream += expected.last();
        }
        expected << "A1 OK done\r\n";
        stream += expected.last();
        QCOMPARE(frame(stream, chunk), expected);
    }

    void literalDataNeverAnnouncesALiteral()
    {
        // The literal "ab{9" and the text "9}" after it only look like "{99}" together.
        const QByteArray stream = "* 1 XDATA {4}\r\nab{99}\r\nA1 OK x\r\n";
        // Taking "{99}" for an announcement would make the framer wait for 99 bytes that never
        // come, and fewer than two responses would come out.
        const auto responses = frame(stream, 3);
        QCOMPARE(responses.size(), 2);
        const Response r = parseResponse(responses[0]);
        QCOMPARE(r.values.value(0).text, QByteArray("ab{9"));
        QCOMPARE(r.values.value(1).text, QByteArray("9}"));
    }

    void framerRefusesOversizedResponses()
    {
        ResponseFramer framer(1024);
        // The announced 5000 exceeds the limit of 1024, so next() must throw before any of the
        // body has arrived.
        framer.append("* 1 FETCH (BODY[] {5000}\r\n");
        QVERIFY_THROWS_EXCEPTION(ParseError, framer.next());
        ResponseFramer lines(1024);
        // Without a CRLF there is no complete line to judge, so the limit has to apply to the
        // bytes buffered so far as well.
        lines.append(QByteArray(2000, 'x'));
        QVERIFY_THROWS_EXCEPTION(ParseError, lines.next());
    }

    void parsesStatusResponses()
    {
        Response r = parseResponse("A7 NO [TRYCREATE] Mailbox doesn't exist\r\n");
        QCOMPARE(r.kind, Response::Kind::Tagged);
        QCOMPARE(r.tag, QByteArray("A7"));
        QCOMPARE(r.status, QByteArray("NO"));
        QCOMPARE(r.code, QByteArray("TRYCREATE"));
        QCOMPARE(r.text, QByteArray("Mailbox doesn't exist"));

        r = parseResponse("* OK [CAPABILITY IMAP4rev1 STARTTLS AUTH=PLAIN] Dovecot ready.\r\n");
        QCOMPARE(r.kind, Response::Kind::Untagged);
        QCOMPARE(r.code, QByteArray("CAPABILITY"));
        QCOMPARE(r.codeArguments, QByteArray("IMAP4rev1 STARTTLS AUTH=PLAIN"));

        // Status and code are matched without regard to case and come out in upper case.
        r = parseResponse("* ok [uidvalidity 1700000000] UIDs valid\r\n");
        QCOMPARE(r.status, QByteArray("OK"));
        QCOMPARE(r.code, QByteArray("UIDVALIDITY"));
        QCOMPARE(r.codeArguments, QByteArray("1700000000"));

        r = parseResponse("+ \r\n");
        QCOMPARE(r.kind, Response::Kind::Continuation);
        r = parseResponse("+ VXNlcg==\r\n");
        QCOMPARE(r.text, QByteArray("VXNlcg=="));
    }

    void parsesDataResponses()
    {
        Response r = parseResponse("* 23 EXISTS\r\n");
        QCOMPARE(r.number.value_or(0), 23u);
        QCOMPARE(r.name, QByteArray("EXISTS"));

        // Backslash escapes inside a quoted string are resolved, but the mailbox name keeps its
        // encoded "&APY-" form; the parser does not decode it.
        r = parseResponse("* LIST (\\HasNoChildren \\Trash) \"/\" \"Gel&APY-schte \\\"Objekte\\\"\"\r\n");
        QCOMPARE(r.name, QByteArray("LIST"));
        QCOMPARE(r.values.size(), 3);
        QCOMPARE(r.values[0].items.value(1).text, QByteArray("\\Trash"));
        QCOMPARE(r.values[1].text, QByteArray("/"));
        QCOMPARE(r.values[2].text, QByteArray("Gel&APY-schte \"Objekte\""));

        r = parseResponse("* LIST (\\Noselect) NIL {5}\r\nINBOX\r\n");
        QVERIFY(r.values[1].isNil());
        QCOMPARE(r.values[2].text, QByteArray("INBOX"));

        r = parseResponse("* SEARCH 2 84 882\r\n");
        QCOMPARE(r.values.size(), 3);
        QCOMPARE(r.values[2].asNumber().value_or(0), 882u);
        r = parseResponse("* SEARCH\r\n");
        QVERIFY(r.values.isEmpty());

        // The section's spaces and parentheses belong to one item because they sit inside the
        // brackets. With the 4-byte literal, UID and 9, that makes four items.
        r = parseResponse("* 12 FETCH (BODY[HEADER.FIELDS (DATE FROM)] {4}\r\nab\r\n UID 9)\r\n");
        const auto items = r.values.value(0).items;
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0].text, QByteArray("BODY[HEADER.FIELDS (DATE FROM)]"));
        QCOMPARE(items[1].text, QByteArray("ab\r\n"));

        // Names the parser has no special knowledge of still have their values split generically:
        // an atom, a list and NIL.
        r = parseResponse("* XUNKNOWN foo (bar \"baz\") NIL\r\n");
        QCOMPARE(r.name, QByteArray("XUNKNOWN"));
        QCOMPARE(r.values.size(), 3);
    }

    // A server announcing a huge literal gets room as its bytes arrive, not
    // the whole announcement up front.
    void announcedLiteralsReserveAsBytesArrive()
    {
        ResponseFramer framer;
        // The default limit has to admit this size: next() reports an incomplete response here and
        // does not throw.
        framer.append("* 1 FETCH (BODY[] {2000000000}\r\n" + QByteArray(1000, 'x'));
        QVERIFY(!framer.next());
        QVERIFY(framer.input().capacity() < (qsizetype(16) << 20));
        framer.append(QByteArray(10 << 20, 'y'));
        QVERIFY(!framer.next());
        QVERIFY(framer.input().capacity() < (qsizetype(64) << 20));
        // What is still owed falls by exactly the literal bytes received: 2000000000 - 1000 -
        // 10485760 = 1989513240. The announcement line itself does not count.
        QCOMPARE(framer.pendingLiteral(), 2000000000 - 1000 - (10 << 20));
    }

    void bigLiteralKeepsWhatFollows()
    {
        // The literal is 3 MiB, and the UID and FLAGS behind it must still be parsed from the
        // right offset.
        const QByteArray body(3 << 20, 'm');
        const Response r = parseResponse("* 4 FETCH (BODY[] {" + QByteArray::number(body.size()) + "}\r\n" + body
                                         + " UID 9 FLAGS (\\Seen))\r\n");
        const auto items = r.values.value(0).items;
        QCOMPARE(items.size(), 6);
        QCOMPARE(items[1].text.size(), body.size());
        QVERIFY(items[1].text == body);
        QCOMPARE(items[3].asNumber().value_or(0), 9u);
        QCOMPARE(items[5].items.value(0).text, QByteArray("\\Seen"));
    }

    void parsesAnEnvelope()
    {
        const Response r = parseResponse(
            "* 3 FETCH (UID 77 FLAGS (\\Seen $Forwarded) RFC822.SIZE 2048 ENVELOPE (\"Mon, 1 Jan 2024 10:00:00 +0100\" "
            "\"=?utf-8?q?Gr=C3=BC=C3=9Fe?=\" ((\"Ann\" NIL \"ann\" \"example.org\")) NIL NIL ((NIL NIL \"bob\" "
            "\"example.org\")) NIL NIL NIL \"<id@x>\"))\r\n");
        QCOMPARE(r.number.value_or(0), 3u);
        const auto items = r.values.value(0).items;
        QCOMPARE(items.size(), 8);
        const Value envelope = items[7];
        // An envelope has ten positional fields, so NIL must keep its place. Index 2 is the from
        // list; its first address holds name, route, mailbox and host, which puts "ann" at index 2
        // of that.
        QCOMPARE(envelope.items.size(), 10);
        QCOMPARE(envelope.items[2].items[0].items[2].text, QByteArray("ann"));
        QVERIFY(envelope.items[3].isNil());
        QCOMPARE(envelope.items[9].text, QByteArray("<id@x>"));
    }

    void malformedResponsesFailCleanly_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addRow("empty") << QByteArray("\r\n");
        QTest::addRow("no space after tag") << QByteArray("A1\r\n");
        QTest::addRow("tagged without status") << QByteArray("A1 FETCH (UID 1)\r\n");
        // The one closing parenthesis ends the FLAGS list, leaving the outer FETCH list open.
        QTest::addRow("unterminated list") << QByteArray("* 1 FETCH (UID 1 FLAGS (\\Seen)\r\n");
        QTest::addRow("unterminated quote") << QByteArray("* LIST () \"/\" \"INBOX\r\n");
        // Only 8 bytes follow the announcement of 50, so the parser must check the size against
        // what is left before taking the literal.
        QTest::addRow("literal cut short") << QByteArray("* 1 FETCH (BODY[] {50}\r\nshort)\r\n");
        QTest::addRow("bad literal size") << QByteArray("* 1 FETCH (BODY[] {}\r\n)\r\n");
        QTest::addRow("unterminated code") << QByteArray("* OK [ALERT text\r\n");
        QTest::addRow("stray close") << QByteArray("* 1 FETCH )\r\n");
        // The parentheses balance, so only a limit on nesting depth can reject this row. It keeps
        // recursion bounded on hostile input.
        QTest::addRow("deep nesting") << QByteArray("* X " + QByteArray(100, '(') + QByteArray(100, ')') + "\r\n");
    }

    void malformedResponsesFailCleanly()
    {
        QFETCH(QByteArray, raw);
        QVERIFY_THROWS_EXCEPTION(ParseError, parseResponse(raw));
    }
};

// Supplies a main() with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestImapResponse)
#include "tst_imap_response.moc"
