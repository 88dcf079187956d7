/*
 * Checks the export of mails to .eml and mbox at three levels: the text builders in export_detail
 * against exact strings, the service against the files it leaves in a directory, and those files
 * against other readers. Mails come either from mail(), which never touches a database, or from
 * addMail(), which stores them in a fresh archive that init() makes for each data row. Folder
 * exports are compared with storedInOrder(), as the service writes by date and then by id. Python
 * and Dovecot read the results back where they are installed; without them the tests that need
 * them are skipped.
 */
#include "common/test_support.h"
#include "export/export_detail.h"
#include "import/eml_detail.h"
#include "export/export_service.h"
#include "import/eml_import_service.h"
#include "storage/attachment_storage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace korvane;
using namespace korvane::test;

namespace {

// The time is given in UTC, so a value means the same moment whatever zone the machine or a
// TimeZone object sets.
QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// Day, hour, minute and second all have one digit, so the expected texts show how each format
// pads: "05 Jan" in the Date header, "Jan  5" with two spaces in the mbox separator, 20240105_0903
// in a file name.
const QDateTime kDate = at(2024, 1, 5, 9, 3, 7);

// A mail that exists only in memory, for the builders and for exportSingleEmail(). It has no cc,
// no HTML body and no message id, so the expected headers have no Cc or Message-ID line unless a
// test sets these fields.
Email mail(const QString &subject = QStringLiteral("Hello"))
{
    Email e;
    e.sender = QStringLiteral("alice@example.org");
    e.senderName = QStringLiteral("Alice");
    e.recipients = QStringLiteral("bob@example.org");
    e.subject = subject;
    e.date = kDate;
    e.bodyText = QStringLiteral("Hi");
    return e;
}

// The system's own text for an errno value. Tests look for it inside the exporter's messages,
// which ties them to the cause of a failure without writing out words that vary with platform and
// language.
QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

using Progress = QList<std::pair<int, int>>;

// The returned callback keeps a reference to the list, so the list has to outlive the export it is
// passed to.
std::function<void(int, int)> recordInto(Progress &progress)
{
    return [&progress](int done, int total) { progress.append({done, total}); };
}

// The calls expected when the first count of total mails are done: steps(3, 3) is {1,3}, {2,3},
// {3,3}, and steps(1, 3) is just {1,3}, as after an export that stopped at the second mail.
Progress steps(int count, int total)
{
    Progress out;
    for (int i = 1; i <= count; ++i)
        out.append({i, total});
    return out;
}

// The header block with folded lines joined again.
QString unfoldedHeaders(const QString &eml)
{
    // The + 1 keeps the line feed that ends the last header, so a test can search for a whole line
    // with a line feed on both sides even when that header is the last one. If there is no empty
    // line, indexOf() gives -1, the block becomes empty and such a search fails.
    QString headers = eml.left(eml.indexOf(QStringLiteral("\n\n")) + 1);
    return headers.replace(QStringLiteral("\n "), QStringLiteral(" "));
}

QStringList filesIn(const QString &dir)
{
    // Subdirectories are not listed, hidden files are, as a file named ".mbox" would otherwise go
    // unseen. The extra sort() puts the names in plain code unit order: a space comes before a dot
    // and "R" before "r". Expected lists have to be written in that order.
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

// Sets TZ for as long as it lives.
class TimeZone {
public:
    // The old value is read in the initializer list, before the body overwrites it. tzset() makes
    // the C library take up the changed variable.
    explicit TimeZone(const QByteArray &zone) : m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    // Runs on every way out of the test, also when a failed QCOMPARE returns early, so the chosen
    // zone does not reach the tests after it.
    ~TimeZone()
    {
        qputenv("TZ", m_saved);
        tzset();
    }

private:
    QByteArray m_saved;
};


// Lowercase hex, the same form as Python's hexdigest(), so the two can be compared as text.
QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Every byte value, then a pattern long enough to cross the encoder's slices.
QByteArray binary(qsizetype size)
{
    // binary(256) holds each byte value exactly once; a shorter one holds just the first values.
    // From index 256 on the bytes come from the product: 256 * 7919 >> 3 is 253408, and its low
    // byte is 0xE0. The content depends on nothing but the size, so a failure can be repeated.
    QByteArray out(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char(i < 256 ? i : (i * 7919) >> 3);
    return out;
}

// Empty when the program is not on the PATH, which the Dovecot test takes as its sign to skip.
QString doveadm()
{
    return QStandardPaths::findExecutable(QStringLiteral("doveadm"));
}

// Dovecot's own mbox reader over a copy of an mbox file (it writes its UID
// headers into the file it reads), as a non-root user when run as root.
class DovecotMbox {
public:
    // Builds a small Dovecot setup inside one temporary directory: configuration, log, mail and
    // home directories and a copy of the mbox file as the inbox. Nothing is read from the system's
    // own Dovecot configuration, and the exported file keeps its bytes for the checks that follow.
    explicit DovecotMbox(const QString &mbox)
    {
        m_dir.setAutoRemove(true);
        const QString d = m_dir.path();
        // A temporary directory is open to its owner alone. The other classes get read and execute
        // so that the mail user below, who may differ from the user running the test, can enter
        // it.
        QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                     | QFileDevice::ExeGroup);
        QDir(d).mkpath(QStringLiteral("mail"));
        QDir(d).mkpath(QStringLiteral("home"));
        QFile::copy(mbox, d + QStringLiteral("/inbox.mbox"));
        // As root the mailbox is handled under uid and gid 10000; otherwise the ids of the running
        // user are kept, as an ordinary user cannot switch to others.
        const uid_t uid = ::getuid() == 0 ? 10000 : ::getuid();
        const gid_t gid = ::getuid() == 0 ? 10000 : ::getgid();
        QFile conf(d + QStringLiteral("/dovecot.conf"));
        conf.open(QIODevice::WriteOnly);
        // base_dir, state_dir and log_path keep what Dovecot writes inside the temporary
        // directory. first_valid_uid = 1 allows for a test user with a low uid, and INDEX=MEMORY
        // avoids index files next to the mailbox.
        conf.write("base_dir = " + d.toUtf8() + "/run\nstate_dir = " + d.toUtf8() + "/state\nlog_path = " + d.toUtf8()
                   + "/dovecot.log\nfirst_valid_uid = 1\nmail_uid = " + QByteArray::number(uid) + "\nmail_gid = "
                   + QByteArray::number(gid) + "\nmail_location = mbox:" + d.toUtf8() + "/mail:INBOX=" + d.toUtf8()
                   + "/inbox.mbox:INDEX=MEMORY\n");
        conf.close();
        // The mail user has to own the inbox as well as the directories, as Dovecot writes to the
        // file and puts its lock beside it. The loop comes after the directories and the copy are
        // made, since it changes only what exists.
        for (const QString &path : {d, d + QStringLiteral("/mail"), d + QStringLiteral("/home"),
                                    d + QStringLiteral("/inbox.mbox")})
            ::chown(QFile::encodeName(path).constData(), uid, gid);
    }

    // doveadm's output, or an empty text with the reason in *error.
    QString run(const QStringList &command, QString *error)
    {
        QProcess p;
        // No user is named on the command line, so doveadm takes the user and the home directory
        // from these two variables.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("USER"), QStringLiteral("korvane"));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        p.setProcessEnvironment(env);
        p.start(doveadm(), QStringList{QStringLiteral("-c"), m_dir.filePath(QStringLiteral("dovecot.conf"))} + command);
        // A start that fails, more than 60 seconds, a crash and an exit code other than 0 all end
        // up here. The log is added to the message because log_path sends Dovecot's own account of
        // the problem there and not to standard error. On success *error is left alone, so callers
        // test that text; empty output alone does not mean failure.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            *error = QStringLiteral("doveadm %1 failed (%2): %3 %4")
                         .arg(command.join(u' '))
                         .arg(p.exitCode())
                         .arg(QString::fromUtf8(p.readAllStandardError()),
                              QString::fromUtf8(readAll(m_dir.filePath(QStringLiteral("dovecot.log")))));
            return {};
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private:
    // Removed with all its contents when the object goes, so run() can only be used while the
    // object lives.
    QTemporaryDir m_dir;
};

} // namespace

// Lets addColumn() and QFETCH carry these two types in a QVariant. The macro has to stand outside
// any namespace and before the first use of the types as a column.
Q_DECLARE_METATYPE(korvane::ExportFormat)
Q_DECLARE_METATYPE(korvane::Email)

class TestExportService : public QObject {
    Q_OBJECT

    std::unique_ptr<ArchiveFixture> m_archive;
    // Apart from the archive's own directory, so that a listing of it shows only what an export or
    // the test itself put there.
    std::unique_ptr<QTemporaryDir> m_out;
    // Holds a pointer to the archive's database without owning it; see init() and cleanup().
    std::unique_ptr<ExportService> m_service;

    // Valid from init() to cleanup() only, as is service().
    AppDatabase &db() { return *m_archive->db; }
    ExportService &service() { return *m_service; }
    // Without an argument it gives the directory itself. The path returned need not exist; several
    // tests pass one that the export has to create.
    QString out(const QString &relative = {}) const { return relative.isEmpty() ? m_out->path() : m_out->filePath(relative); }

    qint64 addMail(qint64 uid, const QString &subject, const QDateTime &date,
                   const std::function<void(EmailValues &)> &adjust = {})
    {
        EmailValues v = emailValues(m_archive->account, m_archive->folder, uid, subject, date);
        v.messageId = std::optional<QString>(QStringLiteral("<%1@example.org>").arg(uid));
        if (adjust)
            adjust(v);
        return awaitTask(db().insertEmailReturningId(v));
    }

    // Stores bytes as an attachment file of an e-mail, as archiving does.
    Attachment addAttachmentFile(qint64 emailId, const QString &filename, const QByteArray &bytes,
                                 const QString &mimeType = QStringLiteral("application/octet-stream"),
                                 const std::optional<QString> &contentId = std::nullopt)
    {
        // The file is saved first because its path goes into the row. The Attachment returned is
        // put together from the same values and not read back, so a test can damage the file at
        // its filePath or use it to build the expected bytes.
        AttachmentStorageService storage(m_archive->dir.path());
        const QString path = awaitTask(storage.saveAttachment(m_archive->account, emailId, filename, bytes));
        AttachmentValues v;
        v.emailId = emailId;
        v.filename = filename;
        v.mimeType = mimeType;
        v.size = bytes.size();
        v.filePath = path;
        v.isInline = false;
        v.contentId = contentId;
        const qint64 id = awaitTask(db().insertAttachment(v));
        return Attachment{id, emailId, filename, mimeType, bytes.size(), path, false, contentId};
    }

    // Looked up by the mail's database id, so it suits stored mails only; one from mail() has no
    // row.
    QList<Attachment> attachmentsOf(const Email &email)
    {
        return awaitTask(db().getAttachmentsForEmail(email.id));
    }

    // The folder's e-mails in export order: by date, then by id.
    QList<Email> storedInOrder()
    {
        // Sorted here and not left to the database, so that the expected order does not rest on
        // the query the export itself may use. The id settles equal dates and makes the order
        // complete.
        QList<Email> all = awaitTask(db().getAllEmailsInFolder(m_archive->folder));
        std::sort(all.begin(), all.end(),
                  [](const Email &a, const Email &b) { return std::pair(a.date, a.id) < std::pair(b.date, b.id); });
        return all;
    }

    // Waits for the export to end and lets its Error through to the caller. Without a list for the
    // progress the service gets an empty std::function, so the calls that leave it out also cover
    // an export nobody watches.
    ExportResult exportFolder(ExportFormat format, const QString &destination, Progress *progress = nullptr,
                              const QString &folderName = QStringLiteral("INBOX"))
    {
        std::function<void(int, int)> onProgress;
        if (progress)
            onProgress = recordInto(*progress);
        return awaitTask(service().exportFolder(m_archive->folder, folderName, format, onProgress, destination));
    }

    // Empty when python3 is not on the PATH; tests check that first and skip.
    static QString python()
    {
        return QStandardPaths::findExecutable(QStringLiteral("python3"));
    }

    // With -c the first of the files is sys.argv[1] for the script, which has to print one JSON
    // array. A script that fails or takes over 60 seconds gives an empty array, with its error
    // output as a warning; callers therefore check the size before they look at the elements.
    static QJsonArray runPython(const QString &script, const QStringList &files)
    {
        QProcess p;
        p.start(python(), QStringList{QStringLiteral("-c"), script} + files);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            qWarning().noquote() << p.readAllStandardError();
            return {};
        }
        return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    }

private Q_SLOTS:
    // Qt Test calls this before each data row too, so no row sees mails or files of another one.
    void init()
    {
        m_archive = std::make_unique<ArchiveFixture>();
        m_out = std::make_unique<QTemporaryDir>();
        // The deleter does nothing: the fixture goes on owning the database, and a shared pointer
        // that deleted it as well would free it twice.
        m_service = std::make_unique<ExportService>(std::shared_ptr<AppDatabase>(m_archive->db.get(), [](AppDatabase *) {}));
    }

    // The service goes first, as its pointer does not keep the database alive and must not outlast
    // the archive.
    void cleanup()
    {
        m_service.reset();
        m_out.reset();
        m_archive.reset();
    }

    // Whole messages written out, so that a change of header order, line ends or empty lines
    // shows. SGk= is "Hi" and PHA+SGk8L3A+ is "<p>Hi</p>". A delimiter line is the boundary with
    // two more dashes in front, and the closing one has two at its end as well.
    void emlFile_data()
    {
        QTest::addColumn<Email>("email");
        QTest::addColumn<QString>("expected");

        Email both = mail();
        both.cc = QStringLiteral("carol@example.org");
        both.messageId = QStringLiteral("<m1@example.org>");
        both.bodyHtml = QStringLiteral("<p>Hi</p>");
        QTest::addRow("text and html: multipart/alternative, plain first")
            << both
            << QStringLiteral("From: Alice <alice@example.org>\n"
                              "To: bob@example.org\n"
                              "Cc: carol@example.org\n"
                              "Subject: Hello\n"
                              "Date: Fri, 05 Jan 2024 09:03:07 +0000\n"
                              "Message-ID: <m1@example.org>\n"
                              "MIME-Version: 1.0\n"
                              "Content-Type: multipart/alternative; boundary=\"----=_KorvaneExport_Boundary\"\n"
                              "\n"
                              "------=_KorvaneExport_Boundary\n"
                              "Content-Type: text/plain; charset=\"utf-8\"\n"
                              "Content-Transfer-Encoding: base64\n"
                              "\n"
                              "SGk=\n"
                              "\n"
                              "------=_KorvaneExport_Boundary\n"
                              "Content-Type: text/html; charset=\"utf-8\"\n"
                              "Content-Transfer-Encoding: base64\n"
                              "\n"
                              "PHA+SGk8L3A+\n"
                              "\n"
                              "------=_KorvaneExport_Boundary--\n"
                              "\n");

        // A message id that is set but empty counts as none, so no Message-ID line is expected. An
        // empty list of recipients still gives a "To: " line, and without a sender name the
        // address stands bare. With one kind of body there is no multipart wrapper.
        Email html = mail();
        html.senderName.clear();
        html.recipients.clear();
        html.messageId = QString();
        html.bodyText.clear();
        html.bodyHtml = QStringLiteral("<p>Hi</p>");
        QTest::addRow("html only, no name, no recipients, empty message id")
            << html
            << QStringLiteral("From: alice@example.org\n"
                              "To: \n"
                              "Subject: Hello\n"
                              "Date: Fri, 05 Jan 2024 09:03:07 +0000\n"
                              "MIME-Version: 1.0\n"
                              "Content-Type: text/html; charset=\"utf-8\"\n"
                              "Content-Transfer-Encoding: base64\n"
                              "\n"
                              "PHA+SGk8L3A+\n"
                              "\n");

        // An empty body gives three line feeds after the last header line: one for the empty line
        // that ends the headers, one for the empty base64 block and one for the empty line after
        // it.
        Email none = mail();
        none.bodyText.clear();
        none.subject.clear();
        QTest::addRow("no body: text/plain with an empty block")
            << none
            << QStringLiteral("From: Alice <alice@example.org>\n"
                              "To: bob@example.org\n"
                              "Subject: \n"
                              "Date: Fri, 05 Jan 2024 09:03:07 +0000\n"
                              "MIME-Version: 1.0\n"
                              "Content-Type: text/plain; charset=\"utf-8\"\n"
                              "Content-Transfer-Encoding: base64\n"
                              "\n"
                              "\n"
                              "\n");
    }

    void emlFile()
    {
        QFETCH(Email, email);
        QFETCH(QString, expected);
        QCOMPARE(export_detail::buildEmlContent(email), expected);

        // Neither a nor a/b exists yet, so the export has to create the whole path.
        const ExportResult result = awaitTask(service().exportSingleEmail(email, out(QStringLiteral("a/b"))));
        // An empty subject becomes "untitled". The hour in the name is local time, so 0903 for
        // kDate holds when the test process runs in UTC.
        const QString name = email.subject.isEmpty() ? QStringLiteral("20240105_0903_untitled.eml")
                                                     : QStringLiteral("20240105_0903_Hello.eml");
        QCOMPARE(result, (ExportResult{out(QStringLiteral("a/b/") + name), 1}));
        // The file has to be the built text in UTF-8 with nothing before or after it.
        QCOMPARE(readAll(result.path), expected.toUtf8());
    }

    // A value that would read back unchanged stays as it is; any other becomes encoded words in
    // UTF-8. Inside them a space is written as _ and bytes with a special meaning as = and two hex
    // digits: ü is the two bytes C3 BC and becomes =C3=BC.
    void encodeHeader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("ASCII") << "Re: Lunch, 12:30?" << "Re: Lunch, 12:30?";
        QTest::addRow("empty") << "" << "";
        QTest::addRow("umlauts") << "Grüße aus Köln" << "=?utf-8?Q?Gr=C3=BC=C3=9Fe_aus_K=C3=B6ln?=";
        QTest::addRow("outside the BMP") << QStringLiteral("ok \U0001F600") << "=?utf-8?Q?ok_=F0=9F=98=80?=";
        // The line feed becomes =0A and the colon =3A, so what follows the break stays part of the
        // subject and cannot open a header line of its own.
        QTest::addRow("encoded line break") << "Hello\nX-Injected: yes" << "=?utf-8?Q?Hello=0AX-Injected=3A_yes?=";
        QTest::addRow("tab") << "Tab\there" << "=?utf-8?Q?Tab=09here?=";
        QTest::addRow("DEL") << "a\x7f" << "=?utf-8?Q?a=7F?=";
        QTest::addRow("leading space, which readers drop") << " Hello" << "=?utf-8?Q?_Hello?=";
        // Left as plain ASCII, this subject would be decoded by a reader and shown as "x".
        // Encoding its = and ? signs brings back the text that was stored.
        QTest::addRow("looks like an encoded word") << "=?utf-8?q?x?=" << "=?utf-8?Q?=3D=3Futf-8=3Fq=3Fx=3F=3D?=";
        // An encoded word may have 75 characters. The frame takes 12 and the 52 letters bring it
        // to 64; the emoji is four bytes and so 12 more, which makes 76. It moves whole to a
        // second word, as a character split between two words could not be decoded. Readers drop
        // the space between neighbouring encoded words.
        QTest::addRow("long: words of whole characters")
            << QString(52, u'a') + QStringLiteral("\U0001F600b")
            << QStringLiteral("=?utf-8?Q?") + QString(52, u'a') + QStringLiteral("?= =?utf-8?Q?=F0=9F=98=80b?=");
    }

    void encodeHeader()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(export_detail::encodeHeader(text), expected);
        Email e = mail(text);
        // The same value is looked for in a complete mail, with folding undone, since a long
        // subject may be spread over several lines there.
        const QString headers = unfoldedHeaders(export_detail::buildEmlContent(e));
        QVERIFY(headers.contains(QStringLiteral("\nSubject: ") + expected + u'\n'));
    }

    // A stored list is split into addresses and written anew, so the spacing and quotes of the
    // result are those of the exporter: quotes go when the name needs none and come when it holds
    // a comma, a dot or a colon. Text that cannot be read as addresses is kept, encoded if it is
    // not ASCII.
    void addresses_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::addRow("bare") << "bob@example.org" << "bob@example.org";
        QTest::addRow("list with a quoted name")
            << "bob@example.org, \"Jane Doe\" <jane@example.org>" << "bob@example.org, Jane Doe <jane@example.org>";
        QTest::addRow("comma inside quotes")
            << "\"Doe, Jane\" <jane@example.org>,carol@example.org" << "\"Doe, Jane\" <jane@example.org>, carol@example.org";
        QTest::addRow("quotes and backslash escaped")
            << "\"Jane \\\"JD\\\" D\\\\oe\" <jane@example.org>" << "\"Jane \\\"JD\\\" D\\\\oe\" <jane@example.org>";
        QTest::addRow("specials need quotes") << "J. Doe <jane@example.org>" << "\"J. Doe\" <jane@example.org>";
        // The name alone is encoded. An encoded word that also covered the address would hide it
        // from readers, which look for addresses before they decode.
        QTest::addRow("only the non-ASCII name is encoded")
            << "\"Jäne Doe\" <jane@example.org>, Jörg <j@example.org>"
            << "=?utf-8?Q?J=C3=A4ne_Doe?= <jane@example.org>, =?utf-8?Q?J=C3=B6rg?= <j@example.org>";
        QTest::addRow("angle brackets without a name") << "<jane@example.org>" << "jane@example.org";
        // Nothing between two commas, or after the last one, gives no address, so the result has
        // no stray commas.
        QTest::addRow("empty pieces dropped") << "a@example.org, , b@example.org," << "a@example.org, b@example.org";
        QTest::addRow("empty") << "" << "";
        QTest::addRow("unparseable ASCII kept") << "undisclosed-recipients:;" << "undisclosed-recipients:;";
        QTest::addRow("unparseable non-ASCII encoded") << "Grüße an alle" << "=?utf-8?Q?Gr=C3=BC=C3=9Fe_an_alle?=";
        // The break turns into a space, unlike in a subject, where it is encoded. The colon left
        // in the name is what makes quotes necessary.
        QTest::addRow("line break in a name becomes a space") << "Bob\nX-Injected: yes <b@example.org>"
                                                                << "\"Bob X-Injected: yes\" <b@example.org>";
        // A tab is no line break, so it is kept as =09 and not turned into a space.
        QTest::addRow("tab in a name encoded") << "\"Bob\tB\" <b@example.org>" << "=?utf-8?Q?Bob=09B?= <b@example.org>";
        QTest::addRow("unparseable with a line break") << "a@example.org\nX-Injected: yes"
                                                         << "a@example.org X-Injected: yes";
    }

    void addresses()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QCOMPARE(export_detail::encodeAddressList(stored), expected);
        Email e = mail();
        e.recipients = stored;
        e.cc = stored;
        const QString eml = unfoldedHeaders(export_detail::buildEmlContent(e));
        QVERIFY(eml.contains(QStringLiteral("\nTo: ") + expected + u'\n'));
        // An empty cc leaves the whole header out, while the To line above is expected even when
        // it is empty. That is why this one is compared with a condition.
        QCOMPARE(eml.contains(QStringLiteral("\nCc: ") + expected + u'\n'), !stored.isEmpty());
    }

    // Expected are whole From lines. The name follows the rules of the address lists: breaks
    // become a space, a tab is encoded, a comma needs quotes, and white space around the name
    // goes.
    void sender_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        const QString alice = QStringLiteral("alice@example.org");
        QTest::addRow("plain name") << "Alice" << alice << "From: Alice <alice@example.org>";
        QTest::addRow("no name") << "" << alice << "From: alice@example.org";
        // A bounce's "From: <Postmaster\@example.com@xxx.com>": written bare, a
        // reader would take it for another address.
        QTest::addRow("no name, an address that reads back only in brackets")
            << "" << "Postmaster\\@example.com@xxx.com" << "From: <Postmaster\\@example.com@xxx.com>";
        // A space in the address calls for angle brackets even without a name, as in the row
        // above; bare, the part before the space would read as something else.
        QTest::addRow("no name, space in the address") << "" << "a b@example.org" << "From: <a b@example.org>";
        QTest::addRow("non-ASCII name") << "Jäne Doe" << alice << "From: =?utf-8?Q?J=C3=A4ne_Doe?= <alice@example.org>";
        QTest::addRow("comma") << "Doe, Jane" << alice << "From: \"Doe, Jane\" <alice@example.org>";
        QTest::addRow("line break becomes a space") << "Eve\nFrom x" << alice << "From: Eve From x <alice@example.org>";
        QTest::addRow("CR LF becomes one space") << "Eve\r\nX" << alice << "From: Eve X <alice@example.org>";
        QTest::addRow("tab is encoded") << "Eve\tX" << alice << "From: =?utf-8?Q?Eve=09X?= <alice@example.org>";
        QTest::addRow("spaces around the name go") << "  Alice " << alice << "From: Alice <alice@example.org>";
    }

    void sender()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, expected);
        Email e = mail();
        e.senderName = name;
        e.sender = address;
        const QString content = export_detail::buildEmlContent(e);
        // From is the first header, so the mail has to begin with the expected line, and the line
        // feed at its end shows that nothing more follows on it.
        QVERIFY(content.startsWith(expected + u'\n'));
        // The import reads the same address back.
        const QList<eml_detail::ParsedAddress> from =
            eml_detail::parseAddressHeader(content.section(u'\n', 0, 0).mid(int(strlen("From: "))));
        // strlen("From: ") is 6, so the parser gets the value alone, taken from the first line of
        // the mail. One address and the stored text are expected back, also for the rows with a
        // backslash or a space in the address.
        QCOMPARE(from.size(), 1);
        QCOMPARE(from.first().address, address);
    }

    // 57 bytes make one full line of 76 characters, as each three bytes become four. 58 and 59
    // bytes both add a line of 4 because of the padding. 150 bytes are 57 + 57 + 36 and give 76,
    // 76 and 48. The last row has 75 characters but the same 150 bytes, since ü takes two in
    // UTF-8.
    void base64Lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("lengths");
        QTest::addRow("empty") << "" << QList<int>{};
        QTest::addRow("one full line") << QString(57, u'a') << QList<int>{76};
        QTest::addRow("just over a line") << QString(58, u'a') << QList<int>{76, 4};
        QTest::addRow("two bytes over a line") << QString(59, u'a') << QList<int>{76, 4};
        QTest::addRow("two full lines") << QString(114, u'a') << QList<int>{76, 76};
        QTest::addRow("200 characters") << QString(150, u'a') << QList<int>{76, 76, 48};
        QTest::addRow("UTF-8 bytes count") << QString(75, u'ü') << QList<int>{76, 76, 48};
    }

    void base64Lines()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, lengths);
        const QString encoded = export_detail::base64Encode(text);
        QList<int> got;
        // Splitting an empty text gives one empty string and so a length of 0, while no line at
        // all is expected for it.
        if (!encoded.isEmpty()) {
            for (const QString &line : encoded.split(u'\n'))
                got << int(line.size());
        }
        // A line feed after the last line would show here as one more line of length 0, so the
        // encoder has to leave it to its caller.
        QCOMPARE(got, lengths);
        // fromBase64() skips the line feeds between the lines.
        QCOMPARE(QByteArray::fromBase64(encoded.toLatin1()), text.toUtf8());
    }

    // Both forms are in UTC. 23:30 at an offset of -3600 seconds is 00:30 UTC on the next day,
    // which here changes weekday, month and year together. The asctime form pads the day with a
    // space, the header form with a zero.
    void dates_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("rfc2822");
        QTest::addColumn<QString>("asctime");
        QTest::addRow("single-digit day") << kDate << "Fri, 05 Jan 2024 09:03:07 +0000" << "Fri Jan  5 09:03:07 2024";
        QTest::addRow("two-digit day") << at(2024, 1, 15, 9, 3, 7) << "Mon, 15 Jan 2024 09:03:07 +0000"
                                       << "Mon Jan 15 09:03:07 2024";
        QTest::addRow("offset turned into UTC")
            << QDateTime(QDate(2023, 12, 31), QTime(23, 30, 0), Qt::OffsetFromUTC, -3600)
            << "Mon, 01 Jan 2024 00:30:00 +0000" << "Mon Jan  1 00:30:00 2024";
        QTest::addRow("leap day") << at(2000, 2, 29, 23, 59, 59) << "Tue, 29 Feb 2000 23:59:59 +0000"
                                  << "Tue Feb 29 23:59:59 2000";
    }

    // German is made the default locale for the two calls, as its day and month names would show
    // up in the output if the formatting followed the locale. The default is set back before the
    // first QCOMPARE, because a failed comparison returns at once and would leave German to the
    // tests after this one.
    void dates()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, rfc2822);
        QFETCH(QString, asctime);
        // English names whatever the locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString gotRfc = export_detail::formatRfc2822Date(date);
        const QString gotAsctime = export_detail::formatAsctimeDate(date);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(gotRfc, rfc2822);
        QCOMPARE(gotAsctime, asctime);
        // The C library's form, which mbox readers look for.
        const time_t seconds = time_t(date.toSecsSinceEpoch());
        // asctime_r() writes 26 characters with the line feed and the closing zero, so the buffer
        // of 32 is large enough for these dates. Its line feed is why one is added to the
        // exporter's text for the comparison.
        tm parts{};
        gmtime_r(&seconds, &parts);
        char c[32];
        QCOMPARE(gotAsctime + u'\n', QString::fromLatin1(asctime_r(&parts, c)));
        Email e = mail();
        e.date = date;
        // The mbox separator has to use the asctime form and not the one from the Date header.
        QVERIFY(export_detail::buildMboxEntry(e).startsWith(QStringLiteral("From alice@example.org ") + asctime + u'\n'));
    }

    // The subjects hold line breaks of all three kinds before a "From ". As encoded words they
    // stay on one line, so there is nothing for the mbox writer to quote, and a ">From" in the
    // subject gains no second >.
    void mboxEntry_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("subjectLines");
        QTest::addRow("plain") << "alice@example.org" << "Hello" << "From alice@example.org Fri Jan  5 09:03:07 2024"
                               << "Subject: Hello\n";
        QTest::addRow("no sender") << "" << "Hello" << "From unknown@unknown Fri Jan  5 09:03:07 2024"
                                   << "Subject: Hello\n";
        QTest::addRow("LF then From: encoded, no line to quote")
            << "alice@example.org" << "Hi\nFrom x" << "From alice@example.org Fri Jan  5 09:03:07 2024"
            << "Subject: =?utf-8?Q?Hi=0AFrom_x?=\n";
        QTest::addRow("CR LF then From") << "alice@example.org" << "Hi\r\nFrom x"
                                         << "From alice@example.org Fri Jan  5 09:03:07 2024"
                                         << "Subject: =?utf-8?Q?Hi=0D=0AFrom_x?=\n";
        QTest::addRow("CR then From") << "alice@example.org" << "Hi\rFrom x"
                                      << "From alice@example.org Fri Jan  5 09:03:07 2024"
                                      << "Subject: =?utf-8?Q?Hi=0DFrom_x?=\n";
        QTest::addRow(">From and Fromage") << "alice@example.org" << "Hi\n>From x\nFromage"
                                           << "From alice@example.org Fri Jan  5 09:03:07 2024"
                                           << "Subject: =?utf-8?Q?Hi=0A=3EFrom_x=0AFromage?=\n";
        // White space in the address would move the date, which readers look for after it, so the
        // space and the line feed each become _. In the next row the characters outside ASCII do
        // too; the emoji gives a single _ there, although it takes two code units.
        QTest::addRow("separator stays one line") << "a b@example.org\nFrom x" << "Hello"
                                                  << "From a_b@example.org_From_x Fri Jan  5 09:03:07 2024"
                                                  << "Subject: Hello\n";
        // Python's mailbox reads the separator as ASCII and fails on anything else.
        QTest::addRow("separator stays ASCII") << QStringLiteral("jörg\U0001F600@bücher.example") << "Hello"
                                               << "From j_rg_@b_cher.example Fri Jan  5 09:03:07 2024"
                                               << "Subject: Hello\n";
    }

    void mboxEntry()
    {
        QFETCH(QString, sender);
        QFETCH(QString, subject);
        QFETCH(QString, separator);
        QFETCH(QString, subjectLines);
        Email e = mail(subject);
        e.sender = sender;
        e.senderName.clear();
        const QString entry = export_detail::buildMboxEntry(e);
        // The message shows the first 80 characters only, enough for the separator line, so a
        // failure does not print the whole entry.
        QVERIFY2(entry.startsWith(separator + u'\n'), qPrintable(entry.left(80)));
        QVERIFY(!entry.contains(u'\r'));
        QVERIFY(entry.endsWith(QStringLiteral("\n\n\n"))); // the last body line, the block's empty line, the entry's end
        // Subject and Date are neighbours, so a value that had spilled over into a line of its own
        // would stand between them and fail this.
        QVERIFY(entry.contains(u'\n' + subjectLines + QStringLiteral("Date: ")));
        // Only the separator starts with "From "; the From: header is untouched.
        QCOMPARE(entry.count(QStringLiteral("\nFrom ")), 0);
        // The address in the header keeps the characters that the separator replaces. A sender
        // with a line break is written differently there, so that row is left out.
        if (!sender.contains(u'\n'))
            QVERIFY(entry.contains(QStringLiteral("\nFrom: ") + sender + u'\n'));
        // Header values never bring a line to quote, so the entry is the file as is.
        QCOMPARE(entry, separator + u'\n' + export_detail::buildEmlContent(e) + u'\n');
    }

    // Letters and digits of ASCII, dots, dashes, underscores and white space are kept; other
    // characters become _. The steps have an order the rows pin down: an empty name is replaced
    // before trimming, so "   " ends up empty and not as "untitled".
    void sanitizeFilename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addRow("empty") << "" << "untitled";
        QTest::addRow("only spaces") << "   " << "";
        QTest::addRow("specials") << "Re: a/b\\c*?" << "Re_ a_b_c__";
        QTest::addRow("dots and dashes kept") << "v1.2-final_x" << "v1.2-final_x";
        // The no-break space in front and the U+FEFF at the end are trimmed like ordinary spaces,
        // while the wide space U+3000 inside stays. A tab counts as a control character and is
        // replaced.
        QTest::addRow("white space kept inside, trimmed outside, tab replaced")
            << QStringLiteral("\u00A0a\tb\u3000c\uFEFF") << QStringLiteral("a_b\u3000c");
        // The tab in front becomes _ before the ends are trimmed and so is not lost as white space
        // would be.
        QTest::addRow("control characters replaced") << QStringLiteral("\ta\nb\rc\x7f\x01") << "_a_b_c__";
        // The emoji takes two UTF-16 code units and gives two underscores, which matters for the
        // length limit.
        QTest::addRow("each code unit replaced") << QStringLiteral("\U0001F600x") << "__x";
        // The text has 7 + 69 + 4 + 20 = 100 characters. Cutting to 80 drops the 20 letters z, and
        // trimming then removes the four spaces at the end and the one in front, which leaves 75.
        // With trimming first, one z would survive the cut.
        QTest::addRow("100 characters: replaced, cut to 80, trimmed")
            << QStringLiteral(" Grüße/") + QString(69, u'b') + QStringLiteral("    ") + QString(20, u'z')
            << QStringLiteral("Gr__e_") + QString(69, u'b');
    }

    void sanitizeFilename()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(export_detail::sanitizeFilename(name), expected);
    }

    // 09:03 UTC is 10:03 in Berlin in winter. In summer the offset is two hours, so 22:30 UTC on 1
    // July becomes 00:30 on 2 July and the date in the name changes with it.
    void filenameUsesLocalTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        QTest::addRow("UTC") << QByteArray("UTC") << kDate << "20240105_0903";
        QTest::addRow("Berlin, winter") << QByteArray("Europe/Berlin") << kDate << "20240105_1003";
        QTest::addRow("Berlin, summer, next day") << QByteArray("Europe/Berlin") << at(2024, 7, 1, 22, 30, 0)
                                                  << "20240702_0030";
    }

    void filenameUsesLocalTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        // Has to be set before either call below, as both turn the date into local time when they
        // run.
        TimeZone tz(zone);
        QCOMPARE(export_detail::formatDateForFilename(date), expected);
        Email e = mail(QStringLiteral("Hi there"));
        e.date = date;
        const ExportResult result = awaitTask(service().exportSingleEmail(e, out()));
        QCOMPARE(QFileInfo(result.path).fileName(), expected + QStringLiteral("_Hi there.eml"));
    }

    // The time stamp in front settles the device name: "20240105_0903_NUL" is no longer one, so
    // NUL stays as it is here, unlike in folderNames. In the last row the space at the end is
    // trimmed but the dots remain, and ".eml" follows them directly.
    void emlFileNames_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("file");
        QTest::addRow("encoded line break") << "Hello\nX-Injected: yes" << "20240105_0903_Hello_X-Injected_ yes.eml";
        QTest::addRow("tab, CR, DEL") << "a\tb\rc\x7f" << "20240105_0903_a_b_c_.eml";
        QTest::addRow("device name as subject") << "NUL" << "20240105_0903_NUL.eml";
        QTest::addRow("trailing dots and spaces") << "Hello. . " << "20240105_0903_Hello. ..eml";
    }

    // One mail exported by itself and the same subject exported with its folder have to get the
    // same file name. The single export goes to its own directory, so the two results cannot
    // overwrite each other.
    void emlFileNames()
    {
        QFETCH(QString, subject);
        QFETCH(QString, file);
        const ExportResult single =
            awaitTask(service().exportSingleEmail(mail(subject), out(QStringLiteral("single"))));
        QCOMPARE(single.path, out(QStringLiteral("single/")) + file);
        addMail(1, subject, kDate);
        const ExportResult folder = exportFolder(ExportFormat::eml, out());
        QCOMPARE(folder, (ExportResult{out(QStringLiteral("INBOX")), 1, 0}));
        QCOMPARE(filesIn(folder.path), QStringList{file});
    }

    // The headers column lists the header names in the order they are written, and the name column
    // what Python should show as the sender's display name. An added header would lengthen the
    // list, so the rows try line breaks in each field that takes stored text.
    void hostileHeaderValues_data()
    {
        QTest::addColumn<Email>("email");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headers");
        // mail() has neither cc nor message id, so the two other lists are this one with the one
        // header their rows set.
        const QStringList usual{"From", "To", "Subject", "Date", "MIME-Version", "Content-Type",
                                "Content-Transfer-Encoding"};
        const QStringList withId{"From", "To", "Subject", "Date", "Message-ID", "MIME-Version", "Content-Type",
                                 "Content-Transfer-Encoding"};
        const QStringList withCc{"From", "To", "Cc", "Subject", "Date", "MIME-Version", "Content-Type",
                                 "Content-Transfer-Encoding"};

        QTest::addRow("subject with an encoded line break") << mail(QStringLiteral("Hello\nX-Injected: yes")) << "Alice"
                                                            << usual;
        QTest::addRow("subject with CR LF") << mail(QStringLiteral("Hi\r\nBcc: eve@example.org")) << "Alice" << usual;
        QTest::addRow("subject with tab, NUL, ESC, DEL")
            << mail(QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c\x1b d\x7f")) << "Alice" << usual;
        QTest::addRow("subject with spaces around") << mail(QStringLiteral("  padded  ")) << "Alice" << usual;
        // 300 words have to be folded, and the 2000 letters of the next row offer no space to fold
        // at. Both still have to keep within the line limit and come back unchanged.
        QTest::addRow("subject of 300 words") << mail(QStringList(300, QStringLiteral("word")).join(u' ')) << "Alice"
                                              << usual;
        QTest::addRow("subject of 2000 letters") << mail(QString(2000, u'x')) << "Alice" << usual;
        // Long enough for many encoded words, with a line break between the pieces of the text;
        // encoding and folding have to work together here.
        QTest::addRow("long non-ASCII subject with a line break")
            << mail(QStringList(100, QStringLiteral("Grüße \U0001F600")).join(u'\n')) << "Alice" << usual;

        Email name = mail();
        name.senderName = QStringLiteral("Eve\nX-Injected: yes");
        QTest::addRow("sender name with a line break") << name << "Eve X-Injected: yes" << usual;
        Email sender = mail();
        sender.sender = QStringLiteral("eve@example.org\nX-Injected: yes");
        QTest::addRow("sender address with a line break") << sender << "" << usual;
        Email to = mail();
        // One break is inside a quoted name and one between two addresses, so neither the quotes
        // nor the splitting at commas may let it through.
        to.recipients = QStringLiteral("bob@example.org, \"Bob\r\nX-Injected: yes\" <b@example.org>,\nX-Injected: yes");
        QTest::addRow("recipients with line breaks") << to << "Alice" << usual;
        Email cc = mail();
        cc.cc = QStringLiteral("carol@example.org\rX-Injected: yes");
        QTest::addRow("cc with a CR") << cc << "Alice" << withCc;
        Email id = mail();
        id.messageId = QStringLiteral("<a@example.org>\nX-Injected: yes");
        QTest::addRow("message id with a line break") << id << "Alice" << withId;
    }

    // Every header stays on its own lines, folded validly, and a reader gets the stored text back.
    void hostileHeaderValues()
    {
        QFETCH(Email, email);
        QFETCH(QString, name);
        QFETCH(QStringList, headers);
        const QByteArray eml = ExportService::emlBytes(email);
        // Ends before the line feed of the last header, so splitting it gives no empty line at the
        // end.
        const QByteArray headerBlock = eml.left(eml.indexOf("\n\n"));
        QStringList names;
        for (const QByteArray &line : headerBlock.split('\n')) {
            // 998 characters is the longest line the mail format allows, not counting the line
            // end.
            QVERIFY2(line.size() <= 998, line.left(80).constData());
            // The cast matters where char is signed: a byte above 0x7F would be negative and count
            // as a control character. A tab counts as one as well, so folding has to use spaces.
            QVERIFY2(std::none_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x20 || c == 0x7F; }),
                     line.toPercentEncoding(" :<>@=?,").constData());
            // A line that starts with a space continues the header before it and gives no name. If
            // it held nothing but white space, some readers would take it for the empty line that
            // ends the headers.
            if (line.startsWith(' '))
                QVERIFY2(!line.trimmed().isEmpty(), "a folded line holds only white space");
            else
                names << QString::fromLatin1(line.left(line.indexOf(':')));
        }
        QCOMPARE(names, headers);
        const QByteArray entry = ExportService::mboxEntryBytes(email);
        QCOMPARE(entry.count("\nFrom "), 0);

        // Placed after the checks above, so that these run on machines without Python as well.
        if (python().isEmpty())
            QSKIP("python3 is not installed");
        QFile emlFile(out(QStringLiteral("one.eml")));
        QVERIFY(emlFile.open(QIODevice::WriteOnly));
        emlFile.write(eml);
        emlFile.close();
        QFile mboxFile(out(QStringLiteral("two.mbox")));
        QVERIFY(mboxFile.open(QIODevice::WriteOnly));
        // The same entry twice: the second is found only if the first ends in the way that lets a
        // separator begin.
        mboxFile.write(entry + entry);
        mboxFile.close();
        // Prints one object for the .eml file and one for each message in the mbox. The default
        // policy makes Python decode encoded words and parse addresses, so the values are what a
        // user of that library would see. A From header without a readable address gives an empty
        // name.
        const QString script = QStringLiteral(R"PY(
import email, email.policy, json, mailbox, sys
def describe(m):
    frm = m['From']
    return {'keys': list(m.keys()), 'subject': str(m['Subject']),
            'name': frm.addresses[0].display_name if frm.addresses else '',
            'text': m.get_body(('plain',)).get_content()}
with open(sys.argv[1], 'rb') as f:
    out = [describe(email.message_from_binary_file(f, policy=email.policy.default))]
box = mailbox.mbox(sys.argv[2])
out += [describe(email.message_from_bytes(box.get_bytes(k), policy=email.policy.default)) for k in box.keys()]
print(json.dumps(out))
)PY");
        const QJsonArray parsed = runPython(script, {emlFile.fileName(), mboxFile.fileName()});
        // One from the .eml file and two from the mbox.
        QCOMPARE(parsed.size(), 3);
        for (const QJsonValue &value : parsed) {
            const QJsonObject m = value.toObject();
            QCOMPARE(m[u"keys"].toVariant().toStringList(), headers);
            // Spaces around the subject, control characters and line breaks are all expected back
            // exactly as stored.
            QCOMPARE(m[u"subject"].toString(), email.subject);
            QCOMPARE(m[u"name"].toString(), name);
            QCOMPARE(m[u"text"].toString(), email.bodyText);
        }
    }

    void emptyFolderWritesNothing_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addRow("eml") << ExportFormat::eml;
        QTest::addRow("mbox") << ExportFormat::mbox;
    }

    // The result names the destination itself, not a file or folder in it, with a count of 0. Not
    // even the first directory of the path may appear, which means the folder is looked at before
    // anything is created.
    void emptyFolderWritesNothing()
    {
        QFETCH(ExportFormat, format);
        Progress progress;
        const QString destination = out(QStringLiteral("new/folder"));
        QCOMPARE(exportFolder(format, destination, &progress), (ExportResult{destination, 0}));
        QVERIFY(progress.isEmpty());
        QVERIFY(!QFileInfo::exists(out(QStringLiteral("new"))));
    }

    void folderExport_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addRow("eml") << ExportFormat::eml;
        QTest::addRow("mbox") << ExportFormat::mbox;
    }

    void folderExport()
    {
        QFETCH(ExportFormat, format);
        // Inserted out of date order, so the order of the output cannot simply come from the ids.
        addMail(1, QStringLiteral("Second"), at(2024, 2, 1, 8, 0, 0));
        addMail(2, QStringLiteral("First"), at(2024, 1, 1, 8, 0, 0), [](EmailValues &v) {
            v.bodyHtml = QStringLiteral("<b>First</b>");
        });
        addMail(3, QStringLiteral("Third: ä"), at(2024, 3, 1, 8, 0, 0));
        const QList<Email> stored = storedInOrder();

        Progress progress;
        const QString destination = out(QStringLiteral("x/y"));
        // The slash in the folder name becomes _ and does not make another directory. x/y is
        // missing and has to be created first.
        const ExportResult result = exportFolder(format, destination, &progress, QStringLiteral("Sent/2024"));
        // One call for each mail, in order, with the same total throughout.
        QCOMPARE(progress, steps(3, 3));
        QCOMPARE(result.count, 3);
        if (format == ExportFormat::eml) {
            QCOMPARE(result.path, out(QStringLiteral("x/y/Sent_2024")));
            // The date at the front of the names makes their sorted order the order of the mails.
            // The colon and the ä of the third subject each become _.
            QCOMPARE(filesIn(result.path), (QStringList{"20240101_0800_First.eml", "20240201_0800_Second.eml",
                                                        "20240301_0800_Third_ _.eml"}));
            QCOMPARE(readAll(result.path + QStringLiteral("/20240101_0800_First.eml")), ExportService::emlBytes(stored[0]));
            QCOMPARE(readAll(result.path + QStringLiteral("/20240301_0800_Third_ _.eml")), ExportService::emlBytes(stored[2]));
        } else {
            QCOMPARE(result.path, out(QStringLiteral("x/y/Sent_2024.mbox")));
            QCOMPARE(filesIn(destination), QStringList{"Sent_2024.mbox"});
            QByteArray expected;
            // The mbox file is the entries one after the other, with nothing between them, in
            // front or at the end.
            for (const Email &e : stored)
                expected += export_detail::buildMboxEntry(e).toUtf8();
            QCOMPARE(readAll(result.path), expected);
        }
    }

    // An empty folder name becomes "untitled", while one of spaces leaves nothing after trimming:
    // an eml export then writes into the destination itself, and an mbox export makes a file named
    // just ".mbox".
    void folderNames_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("path");
        QTest::addRow("eml, empty name") << ExportFormat::eml << "" << "untitled";
        QTest::addRow("eml, only spaces: directly in the destination") << ExportFormat::eml << "   " << "";
        // ".." as a directory would put the files next to the destination and not in it, so names
        // of dots alone become underscores. For mbox the extension makes "..." and "mbox" one
        // harmless file name, and the dots stay.
        QTest::addRow("eml, never the parent folder") << ExportFormat::eml << ".." << "__";
        QTest::addRow("mbox, empty name") << ExportFormat::mbox << "" << "untitled.mbox";
        QTest::addRow("mbox, only spaces") << ExportFormat::mbox << "   " << ".mbox";
        QTest::addRow("mbox, dots") << ExportFormat::mbox << ".." << "...mbox";
        QTest::addRow("eml, dots only") << ExportFormat::eml << "..." << "___";
        // Windows reserves such names, also with an extension, as the row with com1.old shows, so
        // they get a _ in front.
        QTest::addRow("eml, device name") << ExportFormat::eml << "NUL" << "_NUL";
        QTest::addRow("mbox, device name") << ExportFormat::mbox << "NUL" << "_NUL.mbox";
        QTest::addRow("mbox, device name with extension") << ExportFormat::mbox << "com1.old" << "_com1.old.mbox";
        // Windows drops dots and spaces at the end of a directory name; without them the path
        // returned is the one that exists on each system.
        QTest::addRow("eml, trailing dots and spaces") << ExportFormat::eml << "Archive. ." << "Archive";
        QTest::addRow("eml, control characters") << ExportFormat::eml << "a\tb\nc\x7f" << "a_b_c_";
        QTest::addRow("mbox, control characters") << ExportFormat::mbox << "a\tb\nc" << "a_b_c.mbox";
    }

    void folderNames()
    {
        QFETCH(ExportFormat, format);
        QFETCH(QString, folderName);
        QFETCH(QString, path);
        addMail(1, QStringLiteral("One"), kDate);
        const QString destination = out(QStringLiteral("dest"));
        const ExportResult result = exportFolder(format, destination, nullptr, folderName);
        // With an empty path the destination is expected without a slash at its end, as the result
        // is compared as text.
        const QString expected = path.isEmpty() ? destination : destination + u'/' + path;
        QCOMPARE(result, (ExportResult{expected, 1}));
        if (format == ExportFormat::eml)
            QCOMPARE(filesIn(expected), QStringList{"20240105_0903_One.eml"});
        else
            QVERIFY(QFileInfo(expected).isFile());
        // One level above the destination, where the file would land if ".." were taken as it is.
        QVERIFY(!QFileInfo::exists(out(QStringLiteral("20240105_0903_One.eml"))));
    }

    // All four mails fall in minute 09:03, so the names differ by subject alone. The second Report
    // gets (2). The third differs in case only, which many file systems do not tell apart, so it
    // counts as the same name and gets (3) but keeps its own spelling. "Report?" becomes "Report_"
    // and is a name of its own.
    void sameMinuteSameSubjectKeepsBoth()
    {
        addMail(1, QStringLiteral("Report"), at(2024, 1, 5, 9, 3, 7));
        addMail(2, QStringLiteral("Report"), at(2024, 1, 5, 9, 3, 40));
        addMail(3, QStringLiteral("report"), at(2024, 1, 5, 9, 3, 50));
        addMail(4, QStringLiteral("Report?"), at(2024, 1, 5, 9, 3, 55));
        const QList<Email> stored = storedInOrder();
        // In code unit order, as filesIn() gives it: "Report (2)" before "Report.eml" because of
        // the space, and the lowercase one last.
        const QStringList names{"20240105_0903_Report (2).eml", "20240105_0903_Report.eml",
                                "20240105_0903_Report_.eml", "20240105_0903_report (3).eml"};

        const ExportResult first = exportFolder(ExportFormat::eml, out());
        QCOMPARE(first.count, 4);
        QCOMPARE(filesIn(first.path), names);
        QCOMPARE(readAll(first.path + QStringLiteral("/20240105_0903_Report.eml")), ExportService::emlBytes(stored[0]));
        QCOMPARE(readAll(first.path + QStringLiteral("/20240105_0903_Report (2).eml")), ExportService::emlBytes(stored[1]));
        QCOMPARE(readAll(first.path + QStringLiteral("/20240105_0903_report (3).eml")), ExportService::emlBytes(stored[2]));

        // The same export again replaces the files of the first one instead of adding copies.
        QCOMPARE(exportFolder(ExportFormat::eml, out()), first);
        // The numbers depend on the order of the mails alone and not on files already there, so
        // the second run arrives at the same four names.
        QCOMPARE(filesIn(first.path), names);
        QCOMPARE(readAll(first.path + QStringLiteral("/20240105_0903_Report (2).eml")), ExportService::emlBytes(stored[1]));
    }

    void pagesKeepDateThenIdOrder_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addRow("eml") << ExportFormat::eml;
        QTest::addRow("mbox") << ExportFormat::mbox;
    }

    // The service reads a folder in pages. Mails with equal dates across a page border, pages of
    // different sizes and attachments looked up page by page must neither lose nor repeat a mail
    // nor mix up files.
    void pagesKeepDateThenIdOrder()
    {
        QFETCH(ExportFormat, format);
        // More than the largest page; seven mails share each date, inserted out of date order,
        // and a few big mails make pages of a single mail.
        // Every ninth mail has attachment files, so each page has its own attachment rows.
        constexpr int count = 450;
        for (int i = 0; i < count; ++i) {
            // 37 and 450 have no common factor, so i * 37 % 450 takes each value from 0 to 449
            // once. Dividing by 7 puts slots 0 to 6 in the first hour and 7 to 13 in the next; 450
            // slots make 65 dates, the last with two mails.
            const int slot = (i * 37) % count;
            const qint64 id = addMail(i + 1, QStringLiteral("Mail %1").arg(i), kDate.addSecs(slot / 7 * 3600), [i](EmailValues &v) {
                // Five mails, 5, 105, 205, 305 and 405, with three million characters of HTML
                // each.
                if (i % 100 == 5)
                    v.bodyHtml = QString(3 * 1024 * 1024, u'h');
            });
            // i = 0, 9 and so on up to 441: 50 mails with two files each. The names and contents
            // hold i, so a file given to the wrong mail changes the bytes.
            if (i % 9 == 0) {
                addAttachmentFile(id, QStringLiteral("a%1.bin").arg(i), binary(100 + i));
                addAttachmentFile(id, QStringLiteral("b%1.txt").arg(i), QByteArray::number(i), QStringLiteral("text/plain"));
            }
        }
        const QList<Email> stored = storedInOrder();
        QCOMPARE(stored.size(), count);

        Progress progress;
        const ExportResult result = exportFolder(format, out(), &progress);
        QCOMPARE(result.count, count);
        QCOMPARE(progress, steps(count, count));
        if (format == ExportFormat::mbox) {
            QByteArray expected;
            for (const Email &e : stored)
                expected += ExportService::mboxEntryBytes(e, attachmentsOf(e));
            QCOMPARE(readAll(result.path), expected);
            // 50 mails with two files make 100 headers. This checks the expected bytes themselves:
            // had the attachments been missing on both sides, the comparison above would have
            // passed.
            QCOMPARE(expected.count("\nContent-Disposition: attachment; "), qsizetype(2 * 50));
        } else {
            QCOMPARE(filesIn(result.path).size(), count);
            for (const Email &e : stored) {
                // Each subject holds its own number, so no two names are equal and none gets a
                // suffix such as (2).
                const QString path = result.path + u'/' + export_detail::formatDateForFilename(e.date) + u'_'
                    + export_detail::sanitizeFilename(e.subject) + QStringLiteral(".eml");
                QCOMPARE(readAll(path), ExportService::emlBytes(e, attachmentsOf(e)));
            }
        }
    }

    void destinationThatCannotBeCreated_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("eml folder") << 0;
        QTest::addRow("mbox folder") << 1;
        QTest::addRow("single e-mail") << 2;
    }

    // The path leads through an ordinary file, so creating it fails with ENOTDIR whatever rights
    // the user has, root included. The message has to name both the cause and the destination.
    void destinationThatCannotBeCreated()
    {
        QFETCH(int, kind);
        addMail(1, QStringLiteral("One"), kDate);
        QFile blocker(out(QStringLiteral("file.txt")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString destination = out(QStringLiteral("file.txt/sub"));
        Progress progress;
        try {
            if (kind == 2)
                awaitTask(service().exportSingleEmail(mail(), destination));
            else
                exportFolder(kind == 0 ? ExportFormat::eml : ExportFormat::mbox, destination, &progress);
            // Returns from the test, so the checks after the try block run only when the Error was
            // caught.
            QFAIL("the export should have failed");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(reason(ENOTDIR)), qPrintable(e.message()));
            QVERIFY2(e.message().contains(destination), qPrintable(e.message()));
        }
        // Nothing was reported as done, and the file that was in the way is still alone in its
        // directory.
        QVERIFY(progress.isEmpty());
        QCOMPARE(filesIn(out()), QStringList{"file.txt"});
    }

    void emlNameThatCannotBeMadeIsSkipped()
    {
        addMail(1, QStringLiteral("One"), at(2024, 1, 1, 8, 0, 0));
        addMail(2, QStringLiteral("Two"), at(2024, 1, 2, 8, 0, 0));
        addMail(3, QStringLiteral("Three"), at(2024, 1, 3, 8, 0, 0));
        // A folder where the second file should go: only that name cannot be made.
        QVERIFY(QDir().mkpath(out(QStringLiteral("INBOX/20240102_0800_Two.eml"))));
        // Has to be announced before the export. Qt Test then expects the warning and fails the
        // test if it does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Skipped e-mail \\d+: .*20240102_0800_Two\\.eml: ")
                                                + QRegularExpression::escape(reason(EISDIR))));
        Progress progress;
        const ExportResult result = exportFolder(ExportFormat::eml, out(), &progress);
        // Two written and one skipped. The progress below still goes to 3 of 3, as a skipped mail
        // counts as dealt with. The folder in the way is not in the listing, since filesIn() shows
        // files only.
        QCOMPARE(result, (ExportResult{out(QStringLiteral("INBOX")), 2, 1}));
        QCOMPARE(progress, steps(3, 3));
        QCOMPARE(filesIn(out(QStringLiteral("INBOX"))),
                 (QStringList{"20240101_0800_One.eml", "20240103_0800_Three.eml"}));
    }

    // Skipping is for single names; when not one mail of the folder could be written, the export
    // has to fail with the reason and not return a result with a count of 0.
    void emlFolderWithoutAnyFileFails()
    {
        addMail(1, QStringLiteral("One"), at(2024, 1, 1, 8, 0, 0));
        QVERIFY(QDir().mkpath(out(QStringLiteral("INBOX/20240101_0800_One.eml"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Skipped e-mail ")));
        try {
            exportFolder(ExportFormat::eml, out());
            QFAIL("the export should have failed");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(reason(EISDIR)), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("20240101_0800_One.eml")), qPrintable(e.message()));
        }
    }

    // The body of the second mail has 64 KiB and grows further in base64, while files may have
    // only 16 KiB. Its file can be opened but not finished.
    void emlWriteFailureStopsTheExport()
    {
        addMail(1, QStringLiteral("One"), at(2024, 1, 1, 8, 0, 0));
        addMail(2, QStringLiteral("Two"), at(2024, 1, 2, 8, 0, 0), [](EmailValues &v) {
            v.bodyText = QString(64 * 1024, u'x');
        });
        addMail(3, QStringLiteral("Three"), at(2024, 1, 3, 8, 0, 0));
        Progress progress;
        // Kept outside the block so that the limit is gone before the checks run. It stays empty
        // if the export does not throw, and the first check then fails.
        QString message;
        {
            // A write that fails once the file is open, as on a full disk, would fail for every later file too.
            FileSizeLimit fileSize{16 * 1024};
            try {
                exportFolder(ExportFormat::eml, out(), &progress);
            } catch (const Error &e) {
                message = e.message();
            }
        }
        QVERIFY2(message.contains(reason(EFBIG)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("20240102_0800_Two.eml")), qPrintable(message));
        // The first mail was done and the third not tried. The listing below also shows that the
        // half-written second file was removed, as it would look like a complete mail.
        QCOMPARE(progress, steps(1, 3));
        QCOMPARE(filesIn(out(QStringLiteral("INBOX"))), QStringList{"20240101_0800_One.eml"});
    }

    // An mbox file cut short still holds whole mails at its front, so unlike a single .eml file it
    // is left in place after a failure.
    void mboxFailureKeepsThePartWritten()
    {
        addMail(1, QStringLiteral("One"), at(2024, 1, 1, 8, 0, 0));
        addMail(2, QStringLiteral("Two"), at(2024, 1, 2, 8, 0, 0));
        addMail(3, QStringLiteral("Three"), at(2024, 1, 3, 8, 0, 0));
        const QList<Email> stored = storedInOrder();
        const QByteArray whole = ExportService::mboxEntryBytes(stored[0]) + ExportService::mboxEntryBytes(stored[1])
            + ExportService::mboxEntryBytes(stored[2]);
        // Room for the first entry and ten bytes of the second, which is its separator as far as
        // "From alice".
        const qsizetype limit = ExportService::mboxEntryBytes(stored[0]).size() + 10;

        Progress progress;
        QString message;
        {
            FileSizeLimit fileSize{rlim_t(limit)};
            try {
                exportFolder(ExportFormat::mbox, out(), &progress);
            } catch (const Error &e) {
                message = e.message();
            }
        }
        QVERIFY2(message.contains(reason(EFBIG)), qPrintable(message));
        QVERIFY2(message.contains(out(QStringLiteral("INBOX.mbox"))), qPrintable(message));
        QCOMPARE(progress, steps(1, 3));
        // Exactly limit bytes: what was written before the failure is neither lost nor followed by
        // anything else.
        QCOMPARE(readAll(out(QStringLiteral("INBOX.mbox"))), whole.left(limit));
    }

    void pythonReadsTheMbox()
    {
        if (python().isEmpty())
            QSKIP("python3 is not installed");
        // The body has lines that look like separators, one already quoted, a CR LF and characters
        // outside ASCII. In base64 none of them can be taken for a separator or changed by
        // quoting, so the text is expected back byte for byte.
        addMail(1, QStringLiteral("Grüße aus Köln"), at(2024, 1, 1, 8, 0, 0), [](EmailValues &v) {
            v.senderName = QStringLiteral("Jäne Doe");
            v.sender = QStringLiteral("jane@example.org");
            v.recipients = QStringLiteral("bob@example.org, \"Doe, Jörg\" <joerg@example.org>");
            v.cc = QStringLiteral("\"Carol \\\"C\\\" Smith\" <carol@example.org>");
            v.bodyText = QStringLiteral("From the start\nFrom here on\r\n>From quoted\n\nünïcödé 😀");
            v.bodyHtml = QStringLiteral("<p>From <b>here</b></p>");
        });
        addMail(2, QStringLiteral("HTML only"), at(2024, 1, 2, 8, 0, 0), [](EmailValues &v) {
            v.bodyText = QString();
            v.bodyHtml = QStringLiteral("<p>only html</p>");
        });
        addMail(3, QStringLiteral("No sender"), at(2024, 1, 3, 8, 0, 0), [](EmailValues &v) {
            v.sender = QString();
            v.senderName = QString();
            v.bodyText = QString();
        });
        addMail(4, QStringLiteral("Long"), at(2024, 1, 4, 8, 0, 0), [](EmailValues &v) {
            v.bodyText = QString(5000, u'x') + QStringLiteral("\nFrom y");
        });
        const QList<Email> stored = storedInOrder();
        const ExportResult result = exportFolder(ExportFormat::mbox, out());

        // content() returns the text only if the part found really has the kind asked for, so a
        // mail with one body shows up as empty for the other kind. Missing addresses turn into
        // empty texts and lists, which compare equal to the stored values.
        const QString script = QStringLiteral(R"PY(
import email, email.policy, json, mailbox, sys
out = []
box = mailbox.mbox(sys.argv[1])
for key in box.keys():
    m = email.message_from_bytes(box.get_bytes(key), policy=email.policy.default)
    def content(kind):
        part = m.get_body((kind,))
        return part.get_content() if part is not None and part.get_content_subtype() == kind else ''
    frm = m['From'].addresses[0] if m['From'] and m['From'].addresses else None
    out.append({'from': frm.addr_spec if frm else '', 'name': frm.display_name if frm else '',
                'to': [a.addr_spec for a in m['To'].addresses] if m['To'] else [],
                'toNames': [a.display_name for a in m['To'].addresses] if m['To'] else [],
                'cc': [a.display_name for a in m['Cc'].addresses] if m['Cc'] else [],
                'subject': str(m['Subject']), 'text': content('plain'), 'html': content('html')})
print(json.dumps(out))
)PY");
        const QJsonArray parsed = runPython(script, {result.path});
        QCOMPARE(parsed.size(), stored.size());
        for (qsizetype i = 0; i < stored.size(); ++i) {
            const QJsonObject m = parsed[i].toObject();
            const Email &e = stored[i];
            QCOMPARE(m[u"from"].toString(), e.sender);
            QCOMPARE(m[u"name"].toString(), e.senderName);
            QCOMPARE(m[u"subject"].toString(), e.subject);
            QCOMPARE(m[u"text"].toString(), e.bodyText);
            QCOMPARE(m[u"html"].toString(), e.bodyHtml);
        }
        // The comma inside the quoted name must not split the second recipient. The quotes and
        // backslashes around it are syntax and do not belong to the names.
        const QJsonObject first = parsed[0].toObject();
        QCOMPARE(first[u"to"].toArray(), (QJsonArray{"bob@example.org", "joerg@example.org"}));
        QCOMPARE(first[u"toNames"].toArray(), (QJsonArray{"", "Doe, Jörg"}));
        QCOMPARE(first[u"cc"].toArray(), QJsonArray{"Carol \"C\" Smith"});
    }

    // The name has a comma, dots and a character outside ASCII, so it has to be an encoded word as
    // a whole. Were the comma left visible, Python would count two addresses; the count of 1 and
    // the 0 defects rule that out.
    void pythonReadsASingleEml()
    {
        if (python().isEmpty())
            QSKIP("python3 is not installed");
        Email e = mail(QStringLiteral("Grüße"));
        e.senderName = QStringLiteral("Jäne Doe, Ph.D.");
        e.sender = QStringLiteral("jane@example.org");
        const ExportResult result = awaitTask(service().exportSingleEmail(e, out()));
        const QString script = QStringLiteral(R"PY(
import email, email.policy, json, sys
with open(sys.argv[1], 'rb') as f:
    m = email.message_from_binary_file(f, policy=email.policy.default)
a = m['From'].addresses
print(json.dumps([{'count': len(a), 'from': a[0].addr_spec, 'name': a[0].display_name, 'subject': str(m['Subject']),
                   'defects': len(m.defects) + len(m['From'].defects)}]))
)PY");
        const QJsonArray parsed = runPython(script, {result.path});
        QCOMPARE(parsed.size(), 1);
        const QJsonObject m = parsed[0].toObject();
        QCOMPARE(m[u"count"].toInt(), 1);
        QCOMPARE(m[u"from"].toString(), QStringLiteral("jane@example.org"));
        QCOMPARE(m[u"name"].toString(), e.senderName);
        QCOMPARE(m[u"subject"].toString(), e.subject);
        QCOMPARE(m[u"defects"].toInt(), 0);
    }

    // Forwards and bounces: Python reads the attached message whole, from an
    // mbox (where a separator-like line inside is quoted) and from .eml files.
    void pythonReadsAttachedMessages_data()
    {
        QTest::addColumn<int>("format");
        QTest::addRow("mbox") << int(ExportFormat::mbox);
        QTest::addRow("eml") << int(ExportFormat::eml);
    }

    void pythonReadsAttachedMessages()
    {
        QFETCH(int, format);
        if (python().isEmpty())
            QSKIP("python3 is not installed");
        const qint64 id = addMail(1, QStringLiteral("Fwd: Grüße"), at(2024, 1, 1, 8, 0, 0));
        // Attached messages are not put in base64 but written as text, so the 8-bit characters and
        // the "From here" line stand in the export as they are. That makes this the case where the
        // mbox writer has something to quote.
        addAttachmentFile(id, QStringLiteral("forwarded.eml"),
                          "From: J\xc3\xbcrgen <j@example.de>\r\nSubject: Gr\xc3\xbc\xc3\x9f" "e\r\n"
                          "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                          "Hallo aus K\xc3\xb6ln.\r\n\r\nFrom here on it is cold.\r\n",
                          QStringLiteral("message/rfc822"));
        // A delivery status consists of blocks parted by empty lines: the first is about the
        // report, the second about one recipient. Action is therefore looked up in blocks[1].
        addAttachmentFile(id, QStringLiteral("status.txt"),
                          "Reporting-MTA: dns; mx.example.org\n\nFinal-Recipient: rfc822; gone@example.org\n"
                          "Action: failed\nStatus: 5.1.1\n",
                          QStringLiteral("message/delivery-status"));
        const ExportResult result = exportFolder(ExportFormat(format), out());
        // Takes either a directory of .eml files or an mbox file, and prints the attachments in
        // the order they stand in the mail.
        const QString script = QStringLiteral(R"PY(
import email, email.policy, json, mailbox, os, sys
path = sys.argv[1]
if os.path.isdir(path):
    raw = [open(os.path.join(path, n), 'rb').read() for n in sorted(os.listdir(path))]
else:
    box = mailbox.mbox(path)
    raw = [box.get_bytes(k) for k in box.keys()]
out = []
for data in raw:
    m = email.message_from_bytes(data, policy=email.policy.default)
    for part in m.iter_attachments():
        if part.get_content_type() == 'message/rfc822':
            inner = part.get_content()
            out.append({'type': 'rfc822', 'subject': str(inner['Subject']), 'body': inner.get_content()})
        elif part.get_content_type() == 'message/delivery-status':
            blocks = part.get_payload()
            out.append({'type': 'status', 'blocks': len(blocks), 'action': str(blocks[1]['Action'])})
print(json.dumps(out))
)PY");
        const QJsonArray parsed = runPython(script, {result.path});
        QCOMPARE(parsed.size(), 2);
        const QJsonObject forwarded = parsed[0].toObject(), status = parsed[1].toObject();
        QCOMPARE(forwarded[u"subject"].toString(), QStringLiteral("Grüße"));
        // The > is expected in mbox alone, since Python's mailbox does not take it away again. In
        // both formats the CR LF of the attached file has become LF.
        QCOMPARE(forwarded[u"body"].toString(),
                 format == int(ExportFormat::mbox) ? QStringLiteral("Hallo aus Köln.\n\n>From here on it is cold.\n")
                                                   : QStringLiteral("Hallo aus Köln.\n\nFrom here on it is cold.\n"));
        QCOMPARE(status[u"blocks"].toInt(), 2);
        QCOMPARE(status[u"action"].toString(), QStringLiteral("failed"));
    }

    // A name of printable ASCII is quoted as it is. A quote, a backslash, a control character,
    // anything outside ASCII or something like an encoded word calls for filename*, with the UTF-8
    // bytes in percent form.
    void attachmentDisposition_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("expected");
        QTest::addRow("plain ASCII") << "report 2024.pdf" << "attachment; filename=\"report 2024.pdf\"";
        QTest::addRow("umlauts") << "Übersicht März.xlsx" << "attachment; filename*=utf-8''%C3%9Cbersicht%20M%C3%A4rz.xlsx";
        QTest::addRow("outside the BMP") << QStringLiteral("\U0001F600.png") << "attachment; filename*=utf-8''%F0%9F%98%80.png";
        QTest::addRow("quote and backslash") << "a \"b\"\\c.txt" << "attachment; filename*=utf-8''a%20%22b%22%5Cc.txt";
        QTest::addRow("looks like an encoded word") << "=?utf-8?Q?x?=.txt"
                                                    << "attachment; filename*=utf-8''%3D%3Futf-8%3FQ%3Fx%3F%3D.txt";
        QTest::addRow("control characters") << "a\tb\n.txt" << "attachment; filename*=utf-8''a%09b%0A.txt";
        // Of the ASCII characters here only * ' % ( ) ; are escaped, because they have a meaning
        // in this form; the others may stand in it directly. The ä is there to bring the form
        // about.
        QTest::addRow("attribute characters stay") << "ä!#$&+-.^_`|~*'%();"
                                                   << "attachment; filename*=utf-8''%C3%A4!#$&+-.^_`|~%2A%27%25%28%29%3B";
        QTest::addRow("no name") << "" << "attachment";

        // Pieces of up to 54 characters, never splitting an escaped character.
        QString pieces;
        // 1000 letters make 18 pieces of 54, which is 972, and a last one of 28. Plain ASCII
        // pieces are quoted and have no * after the number.
        for (int i = 0; i < 19; ++i)
            pieces += QStringLiteral("; filename*%1=\"%2\"").arg(i).arg(QString(i < 18 ? 54 : 1000 - 18 * 54, u'a'));
        QTest::addRow("long ASCII: numbered pieces") << QString(1000, u'a') << QStringLiteral("attachment") + pieces;
        pieces.clear();
        // ü is %C3%BC, six characters, so nine fill a piece of 54. 44 pieces hold 396 of them and
        // the last one the remaining 4. The charset stands in the first piece only.
        for (int i = 0; i < 45; ++i)
            pieces += QStringLiteral("; filename*%1*=%2").arg(i).arg((i == 0 ? QStringLiteral("utf-8''") : QString())
                                                                      + QStringList(i < 44 ? 9 : 4, QStringLiteral("%C3%BC")).join(QString()));
        QTest::addRow("long non-ASCII: pieces of whole characters") << QString(400, u'ü') << QStringLiteral("attachment") + pieces;
        // On its own line the parameter takes 912 characters with its name and quotes, still below
        // 998, so splitting is not needed yet; at 1000 letters it is.
        QTest::addRow("longest in one piece") << QString(900, u'a') << QStringLiteral("attachment; filename=\"%1\"").arg(QString(900, u'a'));
    }

    void attachmentDisposition()
    {
        QFETCH(QString, filename);
        QFETCH(QString, expected);
        QCOMPARE(export_detail::attachmentDisposition(filename), expected);

        // Written with one parameter per line where the line would grow past 78.
        const qint64 id = addMail(1, QStringLiteral("One"), kDate);
        addAttachmentFile(id, filename, "x");
        const QByteArray eml = ExportService::emlBytes(awaitTask(db().getEmail(id)), awaitTask(db().getAttachmentsForEmail(id)));
        // When the header is missing, indexOf() gives -1 and the sum is 0, which the next check
        // catches. Otherwise the position is that of the header's first letter.
        qsizetype at = eml.indexOf("\nContent-Disposition: ") + 1;
        QVERIFY(at > 0);
        // Content-Transfer-Encoding follows directly because this attachment has no Content-ID,
        // which would come between the two.
        const qsizetype end = eml.indexOf("\nContent-Transfer-Encoding: ", at);
        const QList<QByteArray> lines = eml.mid(at, end - at).split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].size() <= 998, lines[i].left(80).constData());
            if (i > 0)
                QVERIFY(lines[i].startsWith(' '));
            // A quoted name stays in one piece and may go beyond 78, so only the other lines are
            // held to it.
            if (lines.size() > 1 && !lines[i].contains("filename=\""))
                QVERIFY2(lines[i].size() <= 78, lines[i].constData());
        }
        // Folding may happen only after a semicolon, with one space on the next line. Undone that
        // way, the header has to be the value compared above.
        QCOMPARE(QString::fromLatin1(eml.mid(at, end - at)).replace(QStringLiteral(";\n "), QStringLiteral("; ")),
                 QStringLiteral("Content-Disposition: ") + expected);
    }

    // Two containers: multipart/mixed holds the body and the files, and the two forms of the body
    // are a multipart/alternative inside it, with another boundary so that their delimiters cannot
    // be confused.
    void emlWithAttachments()
    {
        const qint64 id = addMail(1, QStringLiteral("Hello"), kDate, [](EmailValues &v) {
            v.bodyText = QStringLiteral("Hi");
            v.bodyHtml = QStringLiteral("<p>Hi</p>");
            v.messageId = std::optional<QString>(QStringLiteral("<m1@example.org>"));
        });
        addAttachmentFile(id, QStringLiteral("notes.txt"), "Hello\n", QStringLiteral("text/plain"),
                          QStringLiteral("<n1@example.org>"));
        // The length is given because the data begins with a zero byte, at which a plain string
        // would end. The bytes 00 FF 10 become AP8Q.
        addAttachmentFile(id, QStringLiteral("Übersicht.pdf"), QByteArray("\x00\xff\x10", 3), QStringLiteral("application/pdf"));
        // A type that is not of the form type/subtype is replaced by application/octet-stream. The
        // name has 54 characters, and the header on one line would come to 98, so the parameter
        // moves to its own line.
        addAttachmentFile(id, QStringLiteral("Quarterly report for the board, final version 2024.pdf"), "abcd",
                          QStringLiteral("not a media type"));
        const QByteArray expected = "From: Alice <alice@example.org>\n"
                                    "To: bob@example.org\n"
                                    "Subject: Hello\n"
                                    "Date: Fri, 05 Jan 2024 09:03:07 +0000\n"
                                    "Message-ID: <m1@example.org>\n"
                                    "MIME-Version: 1.0\n"
                                    "Content-Type: multipart/mixed; boundary=\"----=_KorvaneExport_Mixed\"\n"
                                    "\n"
                                    "------=_KorvaneExport_Mixed\n"
                                    "Content-Type: multipart/alternative; boundary=\"----=_KorvaneExport_Boundary\"\n"
                                    "\n"
                                    "------=_KorvaneExport_Boundary\n"
                                    "Content-Type: text/plain; charset=\"utf-8\"\n"
                                    "Content-Transfer-Encoding: base64\n"
                                    "\n"
                                    "SGk=\n"
                                    "\n"
                                    "------=_KorvaneExport_Boundary\n"
                                    "Content-Type: text/html; charset=\"utf-8\"\n"
                                    "Content-Transfer-Encoding: base64\n"
                                    "\n"
                                    "PHA+SGk8L3A+\n"
                                    "\n"
                                    "------=_KorvaneExport_Boundary--\n"
                                    "\n"
                                    "------=_KorvaneExport_Mixed\n"
                                    "Content-Type: text/plain\n"
                                    "Content-Disposition: attachment; filename=\"notes.txt\"\n"
                                    "Content-ID: <n1@example.org>\n"
                                    "Content-Transfer-Encoding: base64\n"
                                    "\n"
                                    "SGVsbG8K\n"
                                    "\n"
                                    "------=_KorvaneExport_Mixed\n"
                                    "Content-Type: application/pdf\n"
                                    "Content-Disposition: attachment; filename*=utf-8''%C3%9Cbersicht.pdf\n"
                                    "Content-Transfer-Encoding: base64\n"
                                    "\n"
                                    "AP8Q\n"
                                    "\n"
                                    "------=_KorvaneExport_Mixed\n"
                                    "Content-Type: application/octet-stream\n"
                                    "Content-Disposition: attachment;\n"
                                    " filename=\"Quarterly report for the board, final version 2024.pdf\"\n"
                                    "Content-Transfer-Encoding: base64\n"
                                    "\n"
                                    "YWJjZA==\n"
                                    "\n"
                                    "------=_KorvaneExport_Mixed--\n"
                                    "\n";
        const Email stored = awaitTask(db().getEmail(id));
        // The same bytes are expected from emlBytes(), from the single export and from the folder
        // export. The mbox file adds the separator in front and one line feed at the end, and
        // quotes nothing, since no line of this mail starts with "From ".
        QCOMPARE(ExportService::emlBytes(stored, attachmentsOf(stored)), expected);

        const ExportResult single = awaitTask(service().exportSingleEmail(stored, out(QStringLiteral("single"))));
        QCOMPARE(readAll(single.path), expected);
        const ExportResult folder = exportFolder(ExportFormat::eml, out());
        QCOMPARE(readAll(folder.path + QStringLiteral("/20240105_0903_Hello.eml")), expected);
        const ExportResult mbox = exportFolder(ExportFormat::mbox, out());
        QCOMPARE(readAll(mbox.path), "From alice@example.org Fri Jan  5 09:03:07 2024\n" + expected + '\n');
    }

    void unreadableAttachmentIsLeftOut_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("kind");
        const char *damages[] = {"file deleted", "folder in its place", "read fails", "no path recorded"};
        const char *kinds[] = {"eml folder", "mbox", "single e-mail"};
        // Four kinds of damage and three ways to export make 12 rows. The order of the texts has
        // to match the case labels in the test.
        for (int d = 0; d < 4; ++d) {
            for (int k = 0; k < 3; ++k)
                QTest::addRow("%s, %s", damages[d], kinds[k]) << d << k;
        }
    }

    void unreadableAttachmentIsLeftOut()
    {
        QFETCH(int, damage);
        QFETCH(int, kind);
        const qint64 id = addMail(1, QStringLiteral("One"), kDate);
        // The damaged file comes first, so the test also shows that the export goes on to the one
        // after it.
        const Attachment broken = addAttachmentFile(id, QStringLiteral("broken.bin"), "broken");
        const Attachment fine = addAttachmentFile(id, QStringLiteral("fine.txt"), "fine", QStringLiteral("text/plain"));
        QString brokenPath = broken.filePath;
        switch (damage) {
        case 0:
            QVERIFY(QFile::remove(broken.filePath));
            break;
        case 1:
            QVERIFY(QFile::remove(broken.filePath));
            QVERIFY(QDir().mkpath(broken.filePath));
            break;
        case 2:
            // Opens, but reading its first byte fails with an I/O error.
            brokenPath = QStringLiteral("/proc/self/mem");
            break;
        case 3:
            brokenPath.clear();
            break;
        }
        // The last two kinds of damage are about the recorded path, so the mail and its attachment
        // rows are made again with another one. The new row for fine.txt points to the file saved
        // before, which has to be still on disk after the mail's row is deleted.
        if (brokenPath != broken.filePath) {
            awaitTask(db().deleteEmail(id));
            const qint64 again = addMail(1, QStringLiteral("One"), kDate);
            AttachmentValues v;
            v.emailId = again;
            v.filename = broken.filename;
            v.filePath = brokenPath;
            awaitTask(db().insertAttachment(v));
            v.filename = fine.filename;
            v.mimeType = fine.mimeType;
            v.filePath = fine.filePath;
            awaitTask(db().insertAttachment(v));
        }
        const Email stored = storedInOrder().constFirst();
        // Both rows are there, so a missing attachment in the output is the exporter's doing and
        // not the setup's.
        QCOMPARE(attachmentsOf(stored).size(), 2);

        // Starts after the setup, so it holds what the export itself logs in this category.
        LogCapture log("korvane.export");
        QByteArray written;
        switch (kind) {
        case 0:
            QCOMPARE(exportFolder(ExportFormat::eml, out()).count, 1);
            written = readAll(out(QStringLiteral("INBOX/20240105_0903_One.eml")));
            break;
        case 1:
            QCOMPARE(exportFolder(ExportFormat::mbox, out()).count, 1);
            written = readAll(out(QStringLiteral("INBOX.mbox")));
            break;
        case 2:
            written = readAll(awaitTask(service().exportSingleEmail(stored, out())).path);
            break;
        }
        const QStringList warnings = log.lines(QtWarningMsg);
        // One warning for the one file, with the path and the mail's id, and on a single line. The
        // export itself counts as done, with a count of 1.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].startsWith(QStringLiteral("Left out attachment %1 of e-mail %2: ").arg(brokenPath).arg(stored.id)),
                 qPrintable(warnings[0]));
        QVERIFY(!warnings[0].contains(u'\n'));

        // Adjusted because the mail may have been made anew with another id. The expected mail is
        // built with the readable file alone, so it has to look as if the other had never been
        // attached.
        Attachment onlyFine = fine;
        onlyFine.emailId = stored.id;
        QByteArray expected = ExportService::emlBytes(stored, {onlyFine});
        if (kind == 1)
            expected = "From alice@example.org Fri Jan  5 09:03:07 2024\n" + expected + '\n';
        QCOMPARE(written, expected);
        QVERIFY(written.contains("filename=\"fine.txt\""));
        // The name would show if an empty part had been written for the file.
        QVERIFY(!written.contains("broken"));
    }

    // With two files gone and none left, the mail has to be the one without attachments, not a
    // multipart/mixed around the body alone. Each file still gets its own warning.
    void noReadableAttachmentWritesThePlainMail()
    {
        const qint64 id = addMail(1, QStringLiteral("One"), kDate);
        const Attachment a = addAttachmentFile(id, QStringLiteral("a.bin"), "a");
        const Attachment b = addAttachmentFile(id, QStringLiteral("b.bin"), "b");
        QVERIFY(QFile::remove(a.filePath));
        QVERIFY(QFile::remove(b.filePath));
        LogCapture log("korvane.export");
        const ExportResult result = exportFolder(ExportFormat::eml, out());
        QCOMPARE(log.lines(QtWarningMsg).size(), 2);
        const Email stored = storedInOrder().constFirst();
        const QByteArray written = readAll(result.path + QStringLiteral("/20240105_0903_One.eml"));
        QCOMPARE(written, ExportService::emlBytes(stored));
        QVERIFY(!written.contains("multipart/mixed"));
    }

    void pythonReadsAttachments_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addRow("eml") << ExportFormat::eml;
        QTest::addRow("mbox") << ExportFormat::mbox;
    }

    void pythonReadsAttachments()
    {
        QFETCH(ExportFormat, format);
        if (python().isEmpty())
            QSKIP("python3 is not installed");
        struct File {
            QString name, type;
            QByteArray bytes;
            std::optional<QString> contentId;
        };
        // Big enough to be encoded in several slices.
        const QByteArray big = binary(1200 * 1024 + 7);
        // files[i] belongs to mail i. The mails are dated one day apart in the same order, so the
        // index is also the position in storedInOrder() and in the export.
        const QList<QList<File>> files{
            {{"Übersicht März.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", binary(4000), {}},
             {QStringLiteral("photo \U0001F600.png"), "image/png", binary(256), QStringLiteral("<img1@example.org>")},
             {"notes.txt", "text/plain", "From here\nline 2\r\n", {}},
             {QString(300, u'x') + QStringLiteral(".bin"), "application/octet-stream", "x", {}},
             {QStringLiteral("日本語の資料 ") + QString(120, u'ü') + QStringLiteral(".pdf"), "application/pdf", "%PDF", {}},
             {"big.bin", "application/octet-stream", big, {}}},
            {{"only-html.zip", "application/zip", binary(99), {}}},
            {},
            {{"a \"quoted\" name.txt", "text/plain", "", {}}},
        };
        for (int i = 0; i < files.size(); ++i) {
            const qint64 id = addMail(i + 1, QStringLiteral("Mail %1").arg(i), at(2024, 1, i + 1, 8, 0, 0), [i](EmailValues &v) {
                // Mail 0 has both bodies, mail 1 HTML only, mail 2 text only and no files, and
                // mail 3 no body at all, so attachments are seen after each kind of body.
                v.bodyText = i == 1 || i == 3 ? QString() : QStringLiteral("Text of mail %1 ü").arg(i);
                v.bodyHtml = i <= 1 ? QStringLiteral("<p>HTML of mail %1</p>").arg(i) : QString();
            });
            for (const File &f : files[i])
                addAttachmentFile(id, f.name, f.bytes, f.type, f.contentId);
        }
        const QList<Email> stored = storedInOrder();
        const ExportResult result = exportFolder(format, out());
        QCOMPARE(result.count, files.size());
        QStringList paths{result.path};
        // A folder of .eml files is passed to the script as a list of paths. filesIn() sorts them,
        // and the dates at the front of the names make that the order of the mails.
        if (format == ExportFormat::eml) {
            paths.clear();
            for (const QString &name : filesIn(result.path))
                paths << result.path + u'/' + name;
        }

        // Contents come back as a SHA-256 sum, as bytes do not fit into JSON and the big file
        // would bloat it. The defects are summed over all parts, so a flaw deep inside an
        // attachment counts too.
        const QString script = QStringLiteral(R"PY(
import email, email.policy, hashlib, json, mailbox, sys
def describe(m):
    atts = []
    for part in m.iter_attachments():
        data = part.get_payload(decode=True)
        atts.append({'name': part.get_filename(), 'type': part.get_content_type(),
                     'cid': str(part['Content-ID'] or ''), 'sha': hashlib.sha256(data).hexdigest(),
                     'disposition': part.get_content_disposition()})
    def content(kind):
        part = m.get_body((kind,))
        return part.get_content() if part is not None and part.get_content_subtype() == kind else ''
    return {'subject': str(m['Subject']), 'attachments': atts, 'text': content('plain'), 'html': content('html'),
            'defects': sum(len(p.defects) for p in m.walk())}
out = []
if sys.argv[1].endswith('.mbox'):
    box = mailbox.mbox(sys.argv[1])
    out = [describe(email.message_from_bytes(box.get_bytes(k), policy=email.policy.default)) for k in box.keys()]
else:
    for path in sys.argv[1:]:
        with open(path, 'rb') as f:
            out.append(describe(email.message_from_binary_file(f, policy=email.policy.default)))
print(json.dumps(out))
)PY");
        const QJsonArray parsed = runPython(script, paths);
        QCOMPARE(parsed.size(), files.size());
        for (qsizetype i = 0; i < parsed.size(); ++i) {
            const QJsonObject m = parsed[i].toObject();
            QCOMPARE(m[u"subject"].toString(), stored[i].subject);
            QCOMPARE(m[u"text"].toString(), stored[i].bodyText);
            QCOMPARE(m[u"html"].toString(), stored[i].bodyHtml);
            // Python repairs many mistakes without failing and notes them as defects, so 0 says
            // more than the equal values above.
            QCOMPARE(m[u"defects"].toInt(), 0);
            const QJsonArray atts = m[u"attachments"].toArray();
            QCOMPARE(atts.size(), files[i].size());
            for (qsizetype k = 0; k < atts.size(); ++k) {
                const QJsonObject a = atts[k].toObject();
                const File &f = files[i][k];
                QCOMPARE(a[u"name"].toString(), f.name);
                QCOMPARE(a[u"type"].toString(), f.type);
                QCOMPARE(a[u"cid"].toString(), f.contentId.value_or(QString()));
                QCOMPARE(a[u"sha"].toString().toLatin1(), sha256(f.bytes));
                QCOMPARE(a[u"disposition"].toString(), QStringLiteral("attachment"));
            }
        }

        // Base64 in lines of 76, the last one of a block shorter.
        const QByteArray bytes = readAll(paths.last());
        QVERIFY(!bytes.contains('\r'));
        for (const QByteArray &line : bytes.split('\n'))
            QVERIFY2(line.size() <= 998, line.left(80).constData());
    }

    // The rows cover one-digit days, two-digit days and a year of weekdays and months: 18, 44 and
    // 183 mails. The first two mix two months, so the mails are not inserted in date order.
    void dovecotReadsEveryMboxMessage_data()
    {
        QTest::addColumn<QList<QDateTime>>("dates");
        QList<QDateTime> single, twoDigit, year;
        for (int d = 1; d <= 9; ++d)
            single << at(2024, 3, d, 10, 0, 0) << at(2023, 12, d, 23, 59, 59);
        for (int d = 10; d <= 31; ++d)
            twoDigit << at(2024, 3, d, 10, 0, 0) << at(2024, 1, d, 0, 0, 1);
        // Steps of two days from 1 January reach 31 December; the next one is in 2024 and ends the
        // loop.
        for (QDate day(2023, 1, 1); day.year() == 2023; day = day.addDays(2))
            year << QDateTime(day, QTime(7, 30, 0), Qt::UTC);
        QTest::addRow("days 1 to 9") << single;
        QTest::addRow("days 10 to 31") << twoDigit;
        QTest::addRow("every other day of a year") << year;
    }

    // Dovecot takes a line as a separator only when its date is written as
    // asctime() writes it; Python's mailbox takes any "From " line.
    void dovecotReadsEveryMboxMessage()
    {
        QFETCH(QList<QDateTime>, dates);
        if (doveadm().isEmpty())
            QSKIP("doveadm is not installed");
        for (int i = 0; i < dates.size(); ++i) {
            const qint64 id = addMail(i + 1, QStringLiteral("Mail %1").arg(i), dates[i], [i](EmailValues &v) {
                if (i % 4 == 1)
                    v.bodyHtml = QStringLiteral("<p>%1</p>").arg(i);
            });
            if (i % 3 == 0)
                addAttachmentFile(id, QStringLiteral("file %1.bin").arg(i), binary(300 + i));
        }
        // Taken in export order, which is also the order in which Dovecot numbers the messages of
        // the file.
        QStringList subjects;
        for (const Email &e : storedInOrder())
            subjects << e.subject;
        const ExportResult result = exportFolder(ExportFormat::mbox, out());
        QCOMPARE(result.count, dates.size());

        DovecotMbox dovecot(result.path);
        QString error;
        const QString status = dovecot.run({"mailbox", "status", "messages", "INBOX"}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A separator that Dovecot did not accept would make its mail part of the one before, and
        // the number would be too low.
        QCOMPARE(status.trimmed(), QStringLiteral("INBOX messages=%1").arg(dates.size()));
        const QString fetched = dovecot.run({"fetch", "hdr.subject imap.bodystructure", "all"}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList seen;
        int withAttachment = 0;
        // Two lines per message matter: the subject, which begins after the 13 characters of its
        // label, and the structure, in which the attachment must appear with the start of its file
        // name.
        for (const QString &line : fetched.split(u'\n')) {
            if (line.startsWith(QStringLiteral("hdr.subject: ")))
                seen << line.mid(13);
            else if (line.startsWith(QStringLiteral("imap.bodystructure: ")) && line.contains(QStringLiteral("\"attachment\" (\"filename\" \"file ")))
                ++withAttachment;
        }
        QCOMPARE(seen, subjects);
        // Mails 0, 3, 6 and so on have a file, a third of them rounded up: (18 + 2) / 3 is 6, (44
        // + 2) / 3 is 15 and (183 + 2) / 3 is 61.
        QCOMPARE(withAttachment, (dates.size() + 2) / 3);

        // Last, so that the results from Dovecot stand even where Python is missing. Python reads
        // the exported file itself and not Dovecot's copy, and has to find the same number of
        // messages.
        if (python().isEmpty())
            QSKIP("python3 is not installed");
        const QJsonArray counted = runPython(QStringLiteral("import json, mailbox, sys\n"
                                                            "print(json.dumps([len(mailbox.mbox(sys.argv[1]))]))"),
                                             {result.path});
        QCOMPARE(counted, QJsonArray{int(dates.size())});
    }
};

QTEST_GUILESS_MAIN(TestExportService)
#include "tst_export_service.moc"
