// The search page of the archive: the same hits in the same order as the
// plain full-text query for every sort key (with many equal keys), however it
// finds them; the preview around the match; a superseded search stops.

#include "common/test_support.h"
#include "database/archive_search.h"

#include <QtTest>

using namespace korvane;
using namespace korvane::test;

namespace {

// A few thousand mails in three folders with words of every frequency, dates
// that repeat (also across folders) and subjects and senders that differ only
// in letter case.
void fillArchive(ArchiveFixture &archive, int count)
{
    const QStringList subjects{"Invoice", "invoice", "INVOICE march", "Annual report", "annual Report draft",
                               "Meeting", "", "Zebra", "émile", "Émile"};
    const QStringList senders{"ann@example.org", "Ann@Example.org", "bob@example.org", "zoe@example.org",
                              "BOB@example.org"};
    // Three folders: the date order is merged from each one's part of an index.
    const qint64 folders[] = {archive.folder, addFolder(*archive.db, archive.account, QStringLiteral("Archive")),
                              addFolder(*archive.db, archive.account, QStringLiteral("Sent"))};
    QList<EmailValues> rows;
    for (int i = 0; i < count; ++i) {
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
        auto v = emailValues(archive.account, folders[(i / 5) % 3], i + 1, subjects[i % subjects.size()],
                             QDateTime::fromSecsSinceEpoch(date, Qt::UTC));
        v.sender = senders[(i / 3) % senders.size()];
        v.bodyText = body;
        rows.append(v);
        if (rows.size() == 500) {
            awaitTask(archive.db->storeEmails(rows, QList<bool>(rows.size(), false)));
            rows.clear();
        }
    }
    if (!rows.isEmpty())
        awaitTask(archive.db->storeEmails(rows, QList<bool>(rows.size(), false)));
}

} // namespace

class TestArchiveSearch : public QObject {
    Q_OBJECT

    std::unique_ptr<ArchiveFixture> m_archive;

private Q_SLOTS:
    void initTestCase()
    {
        m_archive = std::make_unique<ArchiveFixture>();
        fillArchive(*m_archive, 3000);
    }
    void cleanupTestCase() { m_archive.reset(); }

    // Many hits walk an index, few are sorted by their rows; both give what
    // the plain query gives.
    void sameHitsAsThePlainQuery_data()
    {
        QTest::addColumn<QString>("match");
        QTest::addRow("every mail") << "\"common\"*";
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
            if (ids != expectedIds) {
                qWarning() << sortKey << "expected" << expectedIds.mid(0, 20) << "got" << ids.mid(0, 20);
                QFAIL("the hits differ");
            }
            for (int i = 0; i < page.hits.size(); ++i) {
                QCOMPARE(page.hits[i].subject, expected[i].subject);
                QCOMPARE(page.hits[i].sender, expected[i].sender);
                QCOMPARE(page.hits[i].date, expected[i].date);
            }
        }
    }

    void previewShowsTheMatch_data()
    {
        QTest::addColumn<QString>("match");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QStringList>("marked");
        QTest::addRow("word in a long text")
            << "\"harvest\"*" << "one two three four five six seven the harvest\nis in, and eight nine ten eleven twelve "
                                  "thirteen fourteen fifteen sixteen seventeen"
            << "...four five six seven the harvest is in, and eight nine ten eleven twelve thirteen fourteen fifteen "
               "sixteen..."
            << QStringList{"harvest"};
        QTest::addRow("phrase across punctuation, case and accents")
            << "\"annual report\"*" << "Our ANNUAL, Réports are due" << "Our ANNUAL, Réports are due"
            << QStringList{"ANNUAL", "Réports"};
        QTest::addRow("words apart are no match") << "\"annual report\"*" << "annual summary and report"
                                                  << "annual summary and report" << QStringList{};
        QTest::addRow("only the last word is a prefix") << "\"inv march\"*" << "invoice march, inv marching"
                                                        << "invoice march, inv marching" << QStringList{"inv", "marching"};
        QTest::addRow("quote in the text") << "\"5\"\" disk\"*" << "a 5\" disk offer" << "a 5\" disk offer"
                                           << QStringList{"5", "disk"};
        QTest::addRow("no match in the body, short") << "\"zebra\"*" << "Hello\n\nthere" << "Hello there"
                                                     << QStringList{};
        QTest::addRow("no match, long") << "\"zebra\"*" << QString(120, u'x') << QString(100, u'x') + "..."
                                        << QStringList{};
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
        makePreview(searchTerms(match), match.endsWith(u'*'), body, &made, &marks);
        QCOMPARE(made, preview);
        QStringList words;
        for (const auto &[start, length] : marks)
            words << made.mid(start, length);
        QCOMPARE(words, marked);
    }

    // End to end: a word deep in a long body is shown with its neighbours;
    // a hit in the subject alone shows the body's beginning.
    void previewFromTheArchive()
    {
        ArchiveFixture archive;
        auto deep = emailValues(archive.account, archive.folder, 1, "Quarterly");
        deep.bodyText = QString(QStringLiteral("filler text ")).repeated(200) + QStringLiteral("the kumquat harvest")
            + QString(QStringLiteral(" more words")).repeated(50);
        awaitTask(archive.db->insertEmailReturningId(deep));
        auto subjectOnly = emailValues(archive.account, archive.folder, 2, "kumquat news");
        subjectOnly.bodyText = QStringLiteral("Dear all,\nnothing here about fruit. ") + QString(100, u'x');
        awaitTask(archive.db->insertEmailReturningId(subjectOnly));
        const SearchPage page = awaitTask(archive.db->searchArchive(QStringLiteral("\"kumquat\"*"), "date_asc"));
        QCOMPARE(page.total, 2);
        QCOMPARE(page.hits.size(), 2);
        const SearchHit &first = page.hits[0].subject == u"Quarterly" ? page.hits[0] : page.hits[1];
        const SearchHit &second = page.hits[0].subject == u"Quarterly" ? page.hits[1] : page.hits[0];
        QVERIFY2(first.preview.contains(QStringLiteral("the kumquat harvest")), qPrintable(first.preview));
        QVERIFY(first.preview.size() < 200);
        QCOMPARE(first.marks.size(), 1);
        QCOMPARE(first.preview.mid(first.marks[0].first, first.marks[0].second), QStringLiteral("kumquat"));
        QVERIFY(second.marks.isEmpty());
        QVERIFY2(second.preview.startsWith(QStringLiteral("Dear all, nothing here")), qPrintable(second.preview));
        QVERIFY(second.preview.endsWith(QStringLiteral("...")));
    }

    // A search whose flag is already set (a newer one has started) does no
    // work; a malformed expression fails as the plain query does.
    void supersededAndMalformed()
    {
        AppDatabase &db = *m_archive->db;
        auto cancelled = std::make_shared<std::atomic<bool>>(true);
        QVERIFY_THROWS_EXCEPTION(SearchCancelledError,
                                 awaitTask(db.searchArchive(QStringLiteral("\"common\"*"), "date_desc", cancelled)));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, awaitTask(db.searchArchive(QStringLiteral("\"open"), "rank")));
        QCOMPARE(awaitTask(db.searchArchive(QStringLiteral("\"rare\"*"), "rank")).total, 15);
    }
};

QTEST_GUILESS_MAIN(TestArchiveSearch)
#include "tst_archive_search.moc"
