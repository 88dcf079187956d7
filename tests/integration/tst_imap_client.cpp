/*
 * Runs the IMAP client against a real Dovecot server on loopback. The server is filled and started
 * once and shared by all tests, which make their own connections and mostly read, so they do not
 * depend on each other's order. The first tests cover encryption, login and refusal; the last
 * walks through listing, selecting, searching and fetching, and compares the answers with the
 * messages that were put in.
 */
#include "common/dovecot_server.h"
#include "common/test_support.h"
#include "mail/imap/imap_client.h"

#include <QtTest>

using namespace korvane;
using namespace korvane::imap;
using namespace korvane::test;

namespace {
// Holds a quote, a backslash, a space and characters outside ASCII, so it cannot be sent as a
// plain quoted string without care.
const QString kPassword = QStringLiteral("pä\"ss\\wörd 🔑");

// The same n gives the same bytes, so a test can call it again and compare a download or a size
// with the result. The CRLF line ends are part of that comparison.
QByteArray message(int n, const QByteArray &subject = {})
{
    return "From: Sender " + QByteArray::number(n) + " <sender" + QByteArray::number(n)
        + "@example.org>\r\nTo: alice@example.org\r\nSubject: " + (subject.isEmpty() ? "Message " + QByteArray::number(n) : subject)
        + "\r\nDate: Mon, 1 Jan 2018 10:00:00 +0000\r\nMessage-ID: <m" + QByteArray::number(n)
        + "@example.org>\r\n\r\nBody of message " + QByteArray::number(n) + "\r\n";
}
} // namespace

class TestImapClient : public QObject {
    Q_OBJECT

    DovecotServer m_server;

    // Without trustCa the client is not told of the server's certificate authority. The trace list
    // is held by pointer and must outlive the client.
    std::unique_ptr<ImapClient> client(bool trustCa = true, QList<QByteArray> *trace = nullptr)
    {
        ClientOptions options;
        if (trustCa)
            options.caCertificates = m_server.caCertificates();
        if (trace)
            options.trace = [trace](const QByteArray &line, bool out) { trace->append((out ? "C: " : "S: ") + line); };
        return std::make_unique<ImapClient>(options);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server.addUser("alice", kPassword);
        m_server.addUser("bob", "secret");
        // The internal dates start a day after 1514800000, which is 1 January 2018, 09:46 UTC:
        // message 1 gets 2 January and message 5 gets 6 January. The Date header is the same in
        // all of them, so a search by date can tell them apart by internal date alone.
        for (int i = 1; i <= 5; ++i)
            m_server.addMessage("alice", "INBOX", message(i), 1514800000 + i * 86400);
        m_server.addMessage("alice", "Entwürfe", message(99, "Draft"), 1514800000);
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "server log:\n" << m_server.logText();
    }

    void tlsLoginWithAwkwardPassword()
    {
        // Searched below for two forms of the password: with its backslash doubled, as in a quoted
        // string, and as raw UTF-8. Declared before the client, which writes to it.
        QList<QByteArray> trace;
        auto c = client(true, &trace);
        awaitTask(c->connectToServer("127.0.0.1", m_server.ports().imaps, true));
        QVERIFY(c->isEncrypted());
        awaitTask(c->login("alice", kPassword));
        QVERIFY(c->hasCapability("MOVE"));
        QVERIFY(c->hasCapability("UIDPLUS"));
        // The password travels as a literal and never shows in the trace.
        for (const QByteArray &line : trace)
            QVERIFY2(!line.contains("ss\\\\w") && !line.contains("w\xc3\xb6rd"), line.constData());
        awaitTask(c->logout());
    }

    void startTlsThenLogin()
    {
        auto c = client();
        awaitTask(c->connectToServer("127.0.0.2", m_server.ports().imap, false));
        QVERIFY(!c->isEncrypted());
        QVERIFY(c->hasCapability("STARTTLS"));
        awaitTask(c->startTls());
        QVERIFY(c->isEncrypted());
        awaitTask(c->login("bob", "secret"));
    }

    void wrongPasswordIsRefused()
    {
        auto c = client();
        awaitTask(c->connectToServer("127.0.0.1", m_server.ports().imaps, true));
        // Caught by hand because the text matters: it must carry the server's response code but
        // not repeat the password that was tried.
        try {
            awaitTask(c->login("bob", "wrong"));
            QFAIL("login should fail");
        } catch (const ImapError &e) {
            QVERIFY2(e.message().contains("AUTHENTICATIONFAILED"), qPrintable(e.message()));
            QVERIFY(!e.message().contains("wrong"));
        }
    }

    void untrustedCertificateIsRefused()
    {
        auto c = client(false);
        try {
            awaitTask(c->connectToServer("127.0.0.1", m_server.ports().imaps, true));
            QFAIL("the connection should be refused");
        } catch (const ImapError &e) {
            QVERIFY2(e.message().contains("certificate"), qPrintable(e.message()));
        }
        // A host name the certificate does not name is refused as well.
        auto wrongName = client();
        QVERIFY_THROWS_EXCEPTION(ImapError,
                                 awaitTask(wrongName->connectToServer("127.0.0.5", m_server.ports().imaps, true)));
    }

    void listSelectSearchFetch()
    {
        auto c = client();
        awaitTask(c->connectToServer("127.0.0.1", m_server.ports().imaps, true));
        awaitTask(c->login("alice", kPassword));
        const auto folders = awaitTask(c->list());
        // Names stay in the encoding of the wire, modified UTF-7. The ü is U+00FC, whose two bytes
        // 00 FC give "APw" in base64, hence "Entw&APw-rfe".
        QStringList names;
        for (const auto &f : folders)
            names << QString::fromUtf8(f.encodedName);
        QVERIFY2(names.contains("INBOX") && names.contains("Trash") && names.contains("Entw&APw-rfe"),
                 qPrintable(names.join(',')));
        // The check above has made sure that Trash is in the list, so this loop cannot pass by
        // finding nothing.
        for (const auto &f : folders) {
            if (f.encodedName == "Trash")
                QVERIFY(f.attributes.contains("\\Trash"));
        }
        const SelectInfo info = awaitTask(c->select("INBOX"));
        QCOMPARE(info.exists, 5u);
        QVERIFY(info.uidValidity > 0);
        // Internal dates are 2018-01-02 .. 2018-01-06 (UTC).
        const auto ids = awaitTask(c->search("BEFORE \"4-Jan-2018\"", true));
        QCOMPARE(ids, (QList<quint64>{1, 2}));
        const auto envelopes = awaitTask(c->fetch("1:2", true, "(UID FLAGS RFC822.SIZE ENVELOPE)", 20s));
        QCOMPARE(envelopes.size(), 2);
        QCOMPARE(envelopes[1].uid.value_or(0), 2u);
        QCOMPARE(envelopes[1].envelope->subject, QByteArray("Message 2"));
        QCOMPARE(envelopes[1].envelope->from.value(0).mailbox, QByteArray("sender2"));
        QCOMPARE(envelopes[1].size.value_or(0), qint64(message(2).size()));
        // BODY.PEEK[] reads a message without marking it as seen, which BODY[] would do; the flags
        // are checked for that below.
        const auto whole = awaitTask(c->fetch("3", true, "(UID FLAGS RFC822.SIZE BODY.PEEK[])", 60s));
        QCOMPARE(whole.size(), 1);
        QCOMPARE(whole[0].body.value_or(QByteArray()), message(3));
        QVERIFY(!whole[0].flags.contains("\\Seen"));
    }
};

QTEST_GUILESS_MAIN(TestImapClient)
#include "tst_imap_client.moc"
