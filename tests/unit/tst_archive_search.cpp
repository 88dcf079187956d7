// The search page of the archive: the same hits in the same order as the
// plain full-text query for every sort key (with many equal keys), however it
// finds them; the preview around the match; a superseded search stops.

#include "common/test_support.h"
#include "database/archive_search.h"

#include <QtTest>

#include <SQLiteCpp/SQLiteCpp.h>

using namespace korvane;
using namespace korvane::test;

namespace {

// A few thousand mails in three folders with words of every frequency, dates
// that repeat (also across folders) and subjects and senders that differ only
// in letter case.
void fillArchive(ArchiveFixture &archive, int count)
{
    // Repeats and spellings that differ in case make many equal sort keys, which the order by id
    // must then decide. SQLite's NOCASE folds ASCII letters only, so the two spellings with an
    // accent stay apart. One subject is empty.
    const QStringList subjects{"Invoice", "invoice", "INVOICE march", "Annual report", "annual Report draft",
                               "Meeting", "", "Zebra", "émile", "Émile"};
    const QStringList senders{"ann@example.org", "Ann@Example.org", "bob@example.org", "zoe@example.org",
                              "BOB@example.org"};
    // Three folders: the date order is merged from each one's part of an index.
    const qint64 folders[] = {archive.folder, addFolder(*archive.db, archive.account, QStringLiteral("Archive")),
                              addFolder(*archive.db, archive.account, QStringLiteral("Sent"))};
    // Collected and stored in batches, which is much quicker than one request for each of
    // thousands of mails.
    QList<EmailValues> rows;
    // Everything is worked out from i, so each run builds the same archive. With 3000 mails there
    // are 501 hourly dates, and the step of 37 scatters them: mail 13 falls on hour 481, mail 14
    // on hour 17, so the later mail has the earlier date.
    for (int i = 0; i < count; ++i) {
        // For 3000 mails the words occur in 3000, 1000 ("third"), 150 ("some") and 15 ("rare")
        // bodies; the fifteen are i = 0, 211 and so on up to 2954.
        QString body = QStringLiteral("common words for everyone");
        if (i % 3 == 0)
            body += QStringLiteral(" third");
        if (i % 20 == 0)
            body += QStringLiteral(" some");
        if (i % 211 == 0)
            body += QStringLiteral(" rare");
        if (i % 7 == 0)
            body += QStringLiteral(" the annual report is late");
        // Six mails share each date; later ids are not always later dates.
        const qint64 date = 1600000000 + qint64((i * 37) % (count / 6 + 1)) * 3600;
        // The folder changes every five mails, the sender every three and the subject with each
        // one, so the values mix and no filter lines up with another. The uid is i + 1 and unique,
        // because a repeated key in a folder would not be stored again.
        auto v = emailValues(archive.account, folders[(i / 5) % 3], i + 1, subjects[i % subjects.size()],
                             QDateTime::fromSecsSinceEpoch(date, Qt::UTC));
        v.sender = senders[(i / 3) % senders.size()];
        v.bodyText = body;
        rows.append(v);
        // The second list holds one flag for each mail, so it has to be as long as the batch.
        if (rows.size() == 500) {
            awaitTask(archive.db->storeEmails(rows, QList<bool>(rows.size(), false)));
            rows.clear();
        }
    }
    // Stores what is left when the count is no multiple of 500; with 3000 mails the six full
    // batches have taken them all.
    if (!rows.isEmpty())
        awaitTask(archive.db->storeEmails(rows, QList<bool>(rows.size(), false)));
}

// Attachments on every 50th mail: a text with "zollnummer", on every 10th
// of those "quittung" (a word no mail has), on every 3rd "common" as well
// (also in the mail); and every 7th a file with a name and no text.
void addAttachments(ArchiveFixture &archive)
{
    // The attachments are inserted one by one, as their ids are needed here, while the texts are
    // gathered and stored in one go at the end.
    QList<AttachmentTextValues> texts;
    // The numbers are used directly as e-mail ids, so the mails 1 to 3000 must be in the archive
    // before this runs. The loop reaches 60 of them.
    for (qint64 id = 50; id <= 3000; id += 50) {
        AttachmentValues a;
        a.emailId = id;
        a.filename = QStringLiteral("Rechnung-%1.pdf").arg(id);
        a.filePath = QStringLiteral("/files/%1.pdf").arg(id);
        AttachmentTextValues t;
        t.attachmentId = awaitTask(archive.db->insertAttachment(a));
        t.state = AttachmentTextState::Text;
        t.text = QStringLiteral("Zollnummer ZN-%1 Betrag").arg(id);
        // Matches six mails, 500 to 3000, and since no mail has the word, they can be found
        // through the attachment only.
        if (id % 500 == 0)
            t.text += QStringLiteral(" quittung");
        // Twenty texts get a word that the mails have as well, so such a mail matches twice and
        // must still be counted once.
        if (id % 150 == 0)
            t.text += QStringLiteral(" common");
        texts << t;
        // Reuses the values of the first attachment with another name, so these eight mails (350
        // to 2800) have two files. The second has no text and can be found by its name alone.
        if (id % 350 == 0) {
            a.filename = QStringLiteral("Lieferschein-%1.odt").arg(id);
            AttachmentTextValues none;
            none.attachmentId = awaitTask(archive.db->insertAttachment(a));
            none.state = AttachmentTextState::NoText;
            none.reason = QStringLiteral("No text");
            texts << none;
        }
    }
    awaitTask(archive.db->storeAttachmentTexts(texts));
    // The paper clip of the mails that got one.
    SQLite::Database raw(archive.path().toStdString(), SQLite::OPEN_READWRITE);
    // The mails were stored before they had attachments. The attachment filter of the plain query
    // reads this column, so it has to agree with the attachments table.
    raw.exec("UPDATE emails SET has_attachments = 1 WHERE id IN (SELECT email_id FROM attachments)");
}

// The plain query the search must agree with: every mail matching (itself or
// by an attachment), through the filter written as directly as can be.
QList<qint64> plainQuery(const QString &path, const QString &match, const SearchFilter &f, const QString &sortKey,
                         qint64 *total)
{
    // Uses a connection and SQL of its own, so a mistake in the search cannot also slip into the
    // expected result. Returns up to 100 ids in order and writes the number of all matches to
    // total.
    SQLite::Database raw(path.toStdString(), SQLite::OPEN_READONLY);
    // Without words the condition is simply true and the filters alone decide.
    std::string where = match.isEmpty()
        ? "1"
        : "(e.id IN (SELECT rowid FROM email_fts WHERE email_fts MATCH :m) OR e.id IN (SELECT a.email_id FROM "
          "attachment_fts f JOIN attachments a ON a.id = f.rowid WHERE attachment_fts MATCH :m))";
    // Each condition is added only when its slot is set, and the bindings below repeat the same
    // tests. The two must stay in step, because binding a name that the statement lacks throws.
    if (f.hasAttachment)
        where += " AND e.has_attachments";
    if (f.from)
        where += " AND e.date >= :from";
    // The range is half open: a mail dated exactly from is in, one dated exactly until is out.
    if (f.until)
        where += " AND e.date < :until";
    if (f.accountId)
        where += " AND e.account_id = :account";
    if (f.folderId)
        where += " AND e.folder_id = :folder";
    // A text with an @ is taken as a whole address and must be equal apart from case. Anything
    // else may stand anywhere in the address or the name; instr() knows no wildcards, so an
    // underscore means just itself.
    if (f.sender.contains(u'@'))
        where += " AND lower(e.sender) = lower(:sender)";
    else if (!f.sender.isEmpty())
        where += " AND (instr(lower(e.sender), lower(:sender)) OR instr(lower(e.sender_name), lower(:sender)))";
    // By relevance: the better of the mail's own rank and its attachments'.
    const std::string byRank = "(SELECT min(r) FROM (SELECT rank AS r FROM email_fts WHERE email_fts MATCH :m AND "
                               "rowid = e.id UNION ALL SELECT rank FROM attachment_fts WHERE attachment_fts MATCH :m "
                               "AND rowid IN (SELECT id FROM attachments WHERE email_id = e.id)))";
    // FTS5 gives better matches the smaller rank, which is why the best of several is their min()
    // and the order is ascending. Without words there is nothing to rank, so "rank" then falls
    // through to the newest first, like an unknown key.
    const std::string order = sortKey == u"rank" && !match.isEmpty() ? byRank
                              : sortKey == u"date_asc"               ? "e.date ASC"
                              : sortKey == u"subject" ? "e.subject COLLATE NOCASE"
                              : sortKey == u"sender"  ? "e.sender COLLATE NOCASE"
                                                      : "e.date DESC";
    // The window count is taken before LIMIT cuts the rows, so each row carries the full total.
    // The id as last key fixes the order of equal dates, subjects and senders.
    SQLite::Statement s(raw, "SELECT e.id, count(*) OVER () FROM emails e WHERE " + where + " ORDER BY " + order
                                 + ", e.id LIMIT 100");
    // The name :m may occur several times in the statement, but it is one parameter and is bound
    // once.
    if (!match.isEmpty())
        s.bind(":m", match.toStdString());
    if (f.from)
        s.bind(":from", static_cast<int64_t>(*f.from));
    if (f.until)
        s.bind(":until", static_cast<int64_t>(*f.until));
    if (f.accountId)
        s.bind(":account", static_cast<int64_t>(*f.accountId));
    if (f.folderId)
        s.bind(":folder", static_cast<int64_t>(*f.folderId));
    if (!f.sender.isEmpty())
        s.bind(":sender", f.sender.toStdString());
    QList<qint64> ids;
    *total = 0;
    // The total comes with the rows, so when nothing matches it keeps the 0 set above.
    while (s.executeStep()) {
        ids << s.getColumn(0).getInt64();
        *total = s.getColumn(1).getInt64();
    }
    return ids;
}

// Lets a data row write its filter as one expression; the function passed in changes a default
// filter and is called at once, so it may capture locals by reference.
SearchFilter filter(std::function<void(SearchFilter &)> set)
{
    SearchFilter f;
    set(f);
    return f;
}

} // namespace

// The test table keeps its cells as QVariant, so the type has to be known to Qt's meta-type
// system. The macro belongs outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(korvane::SearchFilter)

class TestArchiveSearch : public QObject {
    Q_OBJECT

    std::unique_ptr<ArchiveFixture> m_archive;

private Q_SLOTS:
    // Runs once before the tests and before their _data() slots, since filling the archive is
    // slow. The tests that use this archive only search it; those that need mails of their own
    // build a separate one.
    void initTestCase()
    {
        m_archive = std::make_unique<ArchiveFixture>();
        // The mails have to come first, because the attachments are hung on their ids.
        fillArchive(*m_archive, 3000);
        addAttachments(*m_archive);
    }
    void cleanupTestCase() { m_archive.reset(); }

    // Many hits walk an index, few are sorted by their rows; both give what
    // the plain query gives.
    void sameHitsAsThePlainQuery_data()
    {
        // The expressions range from all 3000 mails down to none, to cover both ways of finding
        // the hits. None of these words occurs in an attachment, so attachments add no hit here.
        QTest::addColumn<QString>("match");
        QTest::addRow("every mail") << "\"everyone\"*";
        QTest::addRow("a third") << "\"third\"*";
        QTest::addRow("one in twenty") << "\"some\"";
        QTest::addRow("fifteen") << "\"rare\"*";
        QTest::addRow("phrase") << "\"annual report\"*";
        QTest::addRow("subject only") << "\"zebra\"*";
        QTest::addRow("none") << "\"nowhere\"*";
    }
    void sameHitsAsThePlainQuery()
    {
        QFETCH(QString, match);
        AppDatabase &db = *m_archive->db;
        // Counted separately because the list of hits is cut at 100 and its length would not give
        // the total.
        const qint64 total = awaitTask(db.countSearch(match));
        for (const QString sortKey : {"rank", "date_desc", "date_asc", "subject", "sender"}) {
            const QList<Email> expected = awaitTask(db.searchEmailsFts(match, sortKey));
            const SearchPage page = awaitTask(db.searchArchive(match, sortKey));
            QCOMPARE(page.total, total);
            QList<qint64> expectedIds, ids;
            for (const Email &e : expected)
                expectedIds << e.id;
            for (const SearchHit &hit : page.hits)
                ids << hit.id;
            // The lists are compared with their order. On a difference the first twenty ids of
            // each are printed, as the full lists would be hard to read.
            if (ids != expectedIds) {
                qWarning() << sortKey << "expected" << expectedIds.mid(0, 20) << "got" << ids.mid(0, 20);
                QFAIL("the hits differ");
            }
            // The ids are equal at this point, so both lists have the same length and index i
            // means the same mail in each.
            for (int i = 0; i < page.hits.size(); ++i) {
                QCOMPARE(page.hits[i].subject, expected[i].subject);
                QCOMPARE(page.hits[i].sender, expected[i].sender);
                QCOMPARE(page.hits[i].date, expected[i].date);
            }
        }
    }

    void previewShowsTheMatch_data()
    {
        // The marks are written as the words they should cover, which is easier to check than
        // pairs of numbers.
        QTest::addColumn<QString>("match");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QStringList>("marked");
        // Five words are kept before the match and twelve after it, with dots at both ends for
        // what was left out. The line break after "harvest" becomes a space.
        QTest::addRow("word in a long text")
            << "\"harvest\"*" << "one two three four five six seven the harvest\nis in, and eight nine ten eleven twelve "
                                  "thirteen fourteen fifteen sixteen seventeen"
            << "...four five six seven the harvest is in, and eight nine ten eleven twelve thirteen fourteen fifteen "
               "sixteen..."
            << QStringList{"harvest"};
        // Case, accents and the comma between the words do not stand in the way of a phrase, and
        // the preview keeps them as written. "Réports" is marked whole, though the term is only
        // its beginning.
        QTest::addRow("phrase across punctuation, case and accents")
            << "\"annual report\"*" << "Our ANNUAL, Réports are due" << "Our ANNUAL, Réports are due"
            << QStringList{"ANNUAL", "Réports"};
        // Both words are in the body but not next to each other, so nothing is marked.
        QTest::addRow("words apart are no match") << "\"annual report\"*" << "annual summary and report"
                                                  << "annual summary and report" << QStringList{};
        // "invoice march" does not match, because "inv" has to be a whole word; "inv marching"
        // does, because the last word may go on.
        QTest::addRow("only the last word is a prefix") << "\"inv march\"*" << "invoice march, inv marching"
                                                        << "invoice march, inv marching" << QStringList{"inv", "marching"};
        // Inside a quoted FTS5 string a doubled quote stands for one quote, so the terms here are
        // 5 and disk.
        QTest::addRow("quote in the text") << "\"5\"\" disk\"*" << "a 5\" disk offer" << "a 5\" disk offer"
                                           << QStringList{"5", "disk"};
        // Without a match the preview is the beginning of the body, with a run of white space
        // drawn together into one space.
        QTest::addRow("no match in the body, short") << "\"zebra\"*" << "Hello\n\nthere" << "Hello there"
                                                     << QStringList{};
        QTest::addRow("no match, long") << "\"zebra\"*" << QString(120, u'x') << QString(100, u'x') + "..."
                                        << QStringList{};
        // The limit itself is not a cut: 100 characters are shown whole and without dots, while
        // 120 lose the last twenty.
        QTest::addRow("no match, exactly 100") << "\"zebra\"*" << QString(100, u'y') << QString(100, u'y')
                                               << QStringList{};
        // 99 letters and an emoji: the cut keeps the pair whole by leaving it out.
        QTest::addRow("no cut inside a character") << "\"zebra\"*" << QString(99, u'z') + QStringLiteral("\U0001F600 and more")
                                                   << QString(99, u'z') + "..." << QStringList{};
        QTest::addRow("empty body") << "\"zebra\"*" << QString() << QString() << QStringList{};
    }
    void previewShowsTheMatch()
    {
        QFETCH(QString, match);
        QFETCH(QString, body);
        QFETCH(QString, preview);
        QFETCH(QStringList, marked);
        QString made;
        QList<std::pair<int, int>> marks;
        // The terms come without the star, so whether the last one is a prefix has to be passed on
        // separately.
        makePreview(searchTerms(match), match.endsWith(u'*'), body, &made, &marks);
        QCOMPARE(made, preview);
        QStringList words;
        // Cutting the words out of the finished preview shows that the marks count from its start,
        // not from the start of the body.
        for (const auto &[start, length] : marks)
            words << made.mid(start, length);
        QCOMPARE(words, marked);
    }

    // End to end: a word deep in a long body is shown with its neighbours;
    // a hit in the subject alone shows the body's beginning.
    void previewFromTheArchive()
    {
        ArchiveFixture archive;
        // The word stands after 2400 characters of filler, so a preview that just took the start
        // of the body would miss it.
        auto deep = emailValues(archive.account, archive.folder, 1, "Quarterly");
        deep.bodyText = QString(QStringLiteral("filler text ")).repeated(200) + QStringLiteral("the kumquat harvest")
            + QString(QStringLiteral(" more words")).repeated(50);
        awaitTask(archive.db->insertEmailReturningId(deep));
        auto subjectOnly = emailValues(archive.account, archive.folder, 2, "kumquat news");
        // The line break must turn into a space, and the long tail takes the body to 136
        // characters, past the 100 shown without a match.
        subjectOnly.bodyText = QStringLiteral("Dear all,\nnothing here about fruit. ") + QString(100, u'x');
        awaitTask(archive.db->insertEmailReturningId(subjectOnly));
        const SearchPage page = awaitTask(archive.db->searchArchive(QStringLiteral("\"kumquat\"*"), "date_asc"));
        QCOMPARE(page.total, 2);
        QCOMPARE(page.hits.size(), 2);
        // Neither mail is given a date here, so the hits are told apart by their subjects, not by
        // their places.
        const SearchHit &first = page.hits[0].subject == u"Quarterly" ? page.hits[0] : page.hits[1];
        const SearchHit &second = page.hits[0].subject == u"Quarterly" ? page.hits[1] : page.hits[0];
        QVERIFY2(first.preview.contains(QStringLiteral("the kumquat harvest")), qPrintable(first.preview));
        QVERIFY(first.preview.size() < 200);
        QCOMPARE(first.marks.size(), 1);
        QCOMPARE(first.preview.mid(first.marks[0].first, first.marks[0].second), QStringLiteral("kumquat"));
        // The word is in the subject alone. Marks refer to the preview, so there are none.
        QVERIFY(second.marks.isEmpty());
        QVERIFY2(second.preview.startsWith(QStringLiteral("Dear all, nothing here")), qPrintable(second.preview));
        QVERIFY(second.preview.endsWith(QStringLiteral("...")));
    }

    // Filters alone and together, with and without words, words found in
    // mails, in attachments' text or names, or both: in every order the
    // same first hits and count as the plain query (by relevance, the same
    // count and only hits of it).
    void filtersAndAttachmentsAgreeWithThePlainQuery_data()
    {
        // The shared archive already exists at this point, because initTestCase() runs before the
        // data is asked for.
        const qint64 account = m_archive->account;
        const qint64 folder = m_archive->folder;
        const qint64 day = 24 * 3600;
        QTest::addColumn<QString>("match");
        QTest::addColumn<SearchFilter>("f");
        QTest::addRow("attachment text only") << "\"quittung\"*" << SearchFilter{};
        QTest::addRow("mails and attachments") << "\"common\"*" << SearchFilter{};
        QTest::addRow("attachment names") << "\"lieferschein\"*" << SearchFilter{};
        // The text "ZN-1500" is split at the hyphen, so it matches as the two words zn and 1500,
        // and in one attachment only.
        QTest::addRow("number in attachments, has attachment") << "\"zn 1500\"*" << filter([](auto &f) { f.hasAttachment = true; });
        QTest::addRow("common, has attachment") << "\"common\"*" << filter([](auto &f) { f.hasAttachment = true; });
        QTest::addRow("attachments, sender in other case") << "\"zollnummer\"*"
                                                          << filter([](auto &f) { f.sender = "ANN@example.org"; });
        // The dates cover 501 hours, not quite 21 days, so this range starts at hour 480 and only
        // its beginning holds mails. Of the fifteen rare ones i = 2532, at hour 498, is the one
        // that falls inside.
        QTest::addRow("rare, account and date range")
            << "\"rare\"*" << filter([&](auto &f) {
                   f.accountId = account;
                   f.from = 1600000000 + 20 * day;
                   f.until = 1600000000 + 60 * day;
               });
        QTest::addRow("third, folder") << "\"third\"*" << filter([&](auto &f) { f.folderId = folder; });
        QTest::addRow("no words: sender") << "" << filter([](auto &f) { f.sender = "bob@example.org"; });
        // One day covers hours 240 to 263; hour 264 is excluded, although there are mails dated
        // exactly then.
        QTest::addRow("no words: date range") << "" << filter([&](auto &f) {
            f.from = 1600000000 + 10 * day;
            f.until = 1600000000 + 11 * day;
        });
        QTest::addRow("no words: folder") << "" << filter([&](auto &f) { f.folderId = folder; });
        QTest::addRow("no words: attachments from a sender in a range") << "" << filter([&](auto &f) {
            f.hasAttachment = true;
            f.sender = "zoe@example.org";
            f.from = 1600000000;
            f.until = 1600000000 + 15 * day;
        });
        // There is no @ in the text, so it counts as a part and fits both spellings of bob's
        // address.
        QTest::addRow("part of a sender, in other case") << "\"common\"*" << filter([](auto &f) { f.sender = "BO"; });
        // Read as a pattern, the underscore would fit the o of "bob" and bring up his mails.
        QTest::addRow("no words: a part with a wildcard is no wildcard") << "" << filter([](auto &f) { f.sender = "b_b"; });
        QTest::addRow("nothing passes") << "\"common\"*" << filter([](auto &f) { f.sender = "nobody@example.org"; });
        // No account has this id, so the total has to be 0 and the page empty, without an error.
        QTest::addRow("an account without mail") << "" << filter([&](auto &f) { f.accountId = account + 100; });
    }

    void filtersAndAttachmentsAgreeWithThePlainQuery()
    {
        QFETCH(QString, match);
        QFETCH(SearchFilter, f);
        AppDatabase &db = *m_archive->db;
        // The ids are compared in order for each key, "rank" included, so the order by relevance
        // must agree with the plain query too.
        for (const QString sortKey : {"rank", "date_desc", "date_asc", "subject", "sender"}) {
            qint64 total = 0;
            const QList<qint64> expected = plainQuery(m_archive->path(), match, f, sortKey, &total);
            // The empty third argument stands for no cancel flag.
            const SearchPage page = awaitTask(db.searchArchive(match, sortKey, {}, f));
            QCOMPARE(page.total, total);
            QList<qint64> ids;
            for (const SearchHit &hit : page.hits)
                ids << hit.id;
            if (ids != expected) {
                qWarning() << sortKey << "expected" << expected.mid(0, 20) << "got" << ids.mid(0, 20);
                QFAIL("the hits differ");
            }
        }
    }

    // A mail found only through an attachment names it and shows its text
    // around the match, also deep in a long text; one that matches itself
    // shows its own text; a match of the name alone names the file.
    void attachmentHitsSayWhere()
    {
        ArchiveFixture archive;
        const auto mail = [&](qint64 uid, const QString &subject, const QString &body) {
            auto v = emailValues(archive.account, archive.folder, uid, subject);
            v.bodyText = body;
            return awaitTask(archive.db->insertEmailReturningId(v));
        };
        // An empty text stands for a file whose content could not be read as text; it is stored as
        // NoText, so its name is all there is to find. Returns the id of the attachment.
        const auto attach = [&](qint64 email, const QString &name, const QString &text) {
            AttachmentValues a;
            a.emailId = email;
            a.filename = name;
            a.filePath = u'/' + name;
            AttachmentTextValues t;
            t.attachmentId = awaitTask(archive.db->insertAttachment(a));
            t.state = text.isEmpty() ? AttachmentTextState::NoText : AttachmentTextState::Text;
            t.text = text;
            awaitTask(archive.db->storeAttachmentTexts({t}));
            return t.attachmentId;
        };
        // The picture comes first and does not match, so a search that simply named the first
        // attachment of the mail would be caught out.
        const qint64 onlyInPdf = mail(1, "Ihre Rechnung", "Anbei die Rechnung.");
        attach(onlyInPdf, "Bild.png", {});
        // The match lies behind 30000 letters that form a single word. The preview expected below
        // leaves this word out and begins with dots.
        const qint64 pdf = attach(onlyInPdf, "Rechnung-2024-117.pdf",
                                  QString(30000, u'x') + QStringLiteral(" Seite 2: Steuernummer 143/592/40178 bitte angeben"));
        // Here the mail and its attachment both match. The mail goes first, so the hit must not
        // name the file.
        const qint64 both = mail(2, "Steuernummer", "Unsere Steuernummer 143/592/40178 steht auch hier.");
        attach(both, "Kopie.pdf", QStringLiteral("Steuernummer 143/592/40178"));
        const qint64 byName = mail(3, "Lieferung", "Die Ware kommt morgen.");
        const qint64 named = attach(byName, "Lieferschein-88017.odt", {});

        // The slashes in the texts separate words, so the number matches as a phrase of three, and
        // three marks are expected. The third mail has nothing of it, which makes the total 2.
        const SearchPage page = awaitTask(archive.db->searchArchive(QStringLiteral("\"143 592 40178\"*"), "date_desc"));
        QCOMPARE(page.total, 2);
        // Keyed by mail id, so the checks below do not depend on the order of the hits.
        QHash<qint64, SearchHit> hits;
        for (const SearchHit &hit : page.hits)
            hits.insert(hit.id, hit);
        QCOMPARE(hits[onlyInPdf].attachmentId, pdf);
        QCOMPARE(hits[onlyInPdf].attachmentName, QStringLiteral("Rechnung-2024-117.pdf"));
        QCOMPARE(hits[onlyInPdf].preview, QStringLiteral("...Seite 2: Steuernummer 143/592/40178 bitte angeben"));
        QCOMPARE(hits[onlyInPdf].marks.size(), 3);
        QCOMPARE(hits[onlyInPdf].preview.mid(hits[onlyInPdf].marks[0].first, hits[onlyInPdf].marks[0].second),
                 QStringLiteral("143"));
        // An attachment id of 0 together with an empty name says that the match is in the mail
        // itself.
        QCOMPARE(hits[both].attachmentId, 0);
        QVERIFY(hits[both].attachmentName.isEmpty());
        QVERIFY(hits[both].preview.startsWith(QStringLiteral("Unsere Steuernummer")));

        // The word stands only in the name of the file. The hit names that file, but the preview
        // stays the beginning of the mail and has no marks, since there is no matching text to
        // show.
        const SearchPage named88017 = awaitTask(archive.db->searchArchive(QStringLiteral("\"lieferschein\"*"), "rank"));
        QCOMPARE(named88017.total, 1);
        QCOMPARE(named88017.hits[0].id, byName);
        QCOMPARE(named88017.hits[0].attachmentId, named);
        QCOMPARE(named88017.hits[0].preview, QStringLiteral("Die Ware kommt morgen."));
        QVERIFY(named88017.hits[0].marks.isEmpty());

        // The detail view marks the attachments that match.
        QCOMPARE(awaitTask(archive.db->getMatchingAttachments(onlyInPdf, QStringLiteral("\"40178\"*"))),
                 QList<qint64>{pdf});
    }

    // Senders complete from the archive by address or a word of the name,
    // once each whatever the letter case, the most frequent first; the
    // typed text is no pattern.
    void sendersAreSuggested()
    {
        ArchiveFixture archive;
        // Each call needs a new uid; with a repeated one the mail would not be stored and its
        // sender would be missing.
        const auto add = [&](qint64 uid, const QString &address, const QString &name) {
            auto v = emailValues(archive.account, archive.folder, uid, "s");
            v.sender = address;
            v.senderName = name;
            awaitTask(archive.db->insertEmailReturningId(v));
        };
        add(1, "anna.mueller@example.org", "Anna Müller");
        // Differs from the address before only in case, so the two count as one sender with two
        // mails.
        add(2, "Anna.Mueller@example.org", "Anna Müller");
        add(3, "andreas@example.org", "Andreas Berg");
        // Neither the address nor the first name starts with "an"; the surname does, so a later
        // word of the name has to be enough.
        add(4, "bert@example.org", "Bert Anderson");
        add(5, "x_y@example.org", "");
        // The addresses are put in lower case because it does not matter which spelling stands for
        // the sender. The number after the colon is the count of mails.
        const auto addresses = [&](const QString &text) {
            QStringList out;
            for (const SenderSuggestion &s : awaitTask(archive.db->suggestSenders(text)))
                out << s.address.toLower() + u':' + QString::number(s.mails);
            return out;
        };
        QCOMPARE(addresses("an"), (QStringList{"anna.mueller@example.org:2", "andreas@example.org:1",
                                                "bert@example.org:1"}));
        QCOMPARE(addresses("müller"), QStringList{"anna.mueller@example.org:2"});
        // As patterns, "x_" would take the underscore for any letter and "%" would fit all
        // senders. Taken literally, the first finds this one address and the second none; a blank
        // text suggests nothing either.
        QCOMPARE(addresses("x_"), QStringList{"x_y@example.org:1"});
        QCOMPARE(addresses("%"), QStringList{});
        QCOMPARE(addresses(" "), QStringList{});
    }

    // A search whose flag is already set (a newer one has started) does no
    // work; a malformed expression fails as the plain query does.
    void supersededAndMalformed()
    {
        AppDatabase &db = *m_archive->db;
        // The flag is set before the search is even requested, so the outcome does not depend on
        // timing.
        auto cancelled = std::make_shared<std::atomic<bool>>(true);
        QVERIFY_THROWS_EXCEPTION(SearchCancelledError,
                                 awaitTask(db.searchArchive(QStringLiteral("\"common\"*"), "date_desc", cancelled)));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, awaitTask(db.searchArchive(QStringLiteral("\"open"), "rank")));
        // The same database answers normally after a cancelled and a failed search, with the
        // fifteen mails that contain the word.
        QCOMPARE(awaitTask(db.searchArchive(QStringLiteral("\"rare\"*"), "rank")).total, 15);
    }
};

// The guiless main creates a QCoreApplication, which provides the event loop for the asynchronous
// requests without needing a display.
QTEST_GUILESS_MAIN(TestArchiveSearch)
#include "tst_archive_search.moc"
