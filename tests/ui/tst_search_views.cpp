// The search view's model on a real archive, without a window: the pause
// before a search, the phrase built from the text, the count line, sorting,
// deleting and exporting a hit, and that only the latest search is shown.

#include "app_fixture.h"
#include "database/app_database.h"
#include "features/search/search_view_model.h"

#include <QDir>
#include <QSignalSpy>

using namespace korvane;
using namespace korvane::test;

namespace {

// Each test that needs mail builds its own Archive, so nothing stored by one test reaches another.
// AppFixture is constructed first, which is why the body can already use dir and registry.
struct Archive : AppFixture {
    Archive() : AppFixture(QString())
    {
        storage = dir.filePath(QStringLiteral("Archive"));
        QDir().mkpath(storage);
        // Waits for the storage path to be set before going on, because db() dereferences the
        // registry's database pointer without a check and the next lines already store rows
        // through it.
        awaitTask(registry->storagePathSetting()->setPath(storage));
        account = addAccount(db());
        folder = addFolder(db(), account);
    }
    AppDatabase &db() { return *registry->appDatabase(); }
    // Stores count mails that differ only in uid and date. The date is 1700000000 plus 60 seconds
    // per uid, so a higher uid is a newer mail: uid 1 gets 1700000060 and uid 130 gets 1700007800.
    // Calls on one Archive use separate uid ranges, such as 1 to 40 and then 100 to 102.
    void add(int count, const QString &subject, const QString &body, qint64 firstUid)
    {
        QList<EmailValues> rows;
        for (int i = 0; i < count; ++i) {
            auto v = emailValues(account, folder, firstUid + i, subject,
                                 QDateTime::fromSecsSinceEpoch(1700000000 + (firstUid + i) * 60, Qt::UTC));
            v.bodyText = body;
            rows.append(v);
        }
        // The second list holds one false per row, so both lists have the same length. Waiting
        // here means a search started after add returns finds the rows already stored.
        awaitTask(db().storeEmails(rows, QList<bool>(rows.size(), false)));
    }
    QString storage;
    qint64 account = 0;
    qint64 folder = 0;
};

// Returns the subjects in the order of the model's rows. Tests that don't check the order sort the
// list before comparing.
QStringList subjects(SearchViewModel &vm)
{
    QStringList out;
    for (const SearchHit &hit : vm.results()->hits())
        out << hit.subject;
    return out;
}

// Types the text and waits for the search it starts to end.
void search(SearchViewModel &vm, const QString &text)
{
    vm.setQueryText(text);
    // Both conditions are needed. During the pause loading is still false, so a wait on loading
    // alone would end before the search had begun. A failed QVERIFY leaves only this helper, and
    // the calling test goes on to its own checks.
    QVERIFY(waitUntil([&] { return !vm.debounceTimer()->isActive() && !vm.loading(); }));
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data; the row names appear
// in the failure messages.
class TestSearchViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchExpression_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expression");
        QTest::addRow("word") << "inv" << "\"inv\"*";
        // The spaces at both ends stay inside the quotes; the text is not trimmed on its way into
        // the expression.
        QTest::addRow("two words, spaces kept") << " invoice march " << "\" invoice march \"*";
        // The quote typed after the 5 is written twice, so it can't end the quoted phrase early.
        // The outer quotes and the star are added around that.
        QTest::addRow("quote doubled") << "5\" disk" << "\"5\"\" disk\"*";
    }
    void matchExpression()
    {
        QFETCH(QString, text);
        QFETCH(QString, expression);
        QCOMPARE(SearchViewModel::matchExpression(text), expression);
    }

    // The bold preview is built over the mail's text escaped whole: tags and
    // entities of the mail stay text.
    void styledPreviewEscapesTheMail_data()
    {
        QTest::addColumn<QString>("preview");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("styled");
        // Start and length count characters of the raw preview: "see the " takes positions 0 to 7,
        // so the word begins at 8 and is 6 long.
        QTest::addRow("one mark") << "see the walnut now" << 8 << 6 << "see the <b>walnut</b> now";
        // Shows why a mark can't be applied to the escaped text. The tag is 11 characters and a
        // space follows, so the word starts at 12; after escaping, the same word starts at 18. An
        // entity already in the mail has its ampersand escaped again, so it is displayed as it was
        // written.
        QTest::addRow("markup around") << "<img src=x> walnut &amp; <b>" << 12 << 6
                                       << "&lt;img src=x&gt; <b>walnut</b> &amp;amp; &lt;b&gt;";
        // The mark covers positions 2 to 4, which is the whole tag. Its text is escaped inside the
        // bold element too.
        QTest::addRow("markup inside the mark") << "a <i>b" << 2 << 3 << "a <b>&lt;i&gt;</b>b";
        // Without a mark the result is an empty string, not the escaped preview. The start of -1
        // is this table's sign for "no mark".
        QTest::addRow("no mark") << "<b>plain</b>" << -1 << 0 << "";
    }
    void styledPreviewEscapesTheMail()
    {
        QFETCH(QString, preview);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, styled);
        SearchHit hit;
        hit.preview = preview;
        // A negative start leaves hit.marks empty, which is the case of the last row.
        if (start >= 0)
            hit.marks.append({start, length});
        QCOMPARE(SearchResultModel::styledPreview(hit), styled);
    }

    // What a user types finds what it should: a prefix, an adjacent pair
    // only, a quote without failing; spaces start no search.
    void typing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<int>("state");
        QTest::addRow("prefix") << "inv" << QStringList{"Invoice march", "Invoice late"}
                                << int(SearchViewModel::ViewState::Results);
        // "Invoice late" holds both words, one in the subject and one in the body, but not next to
        // each other, so the phrase must not find it.
        QTest::addRow("adjacent words") << "invoice march" << QStringList{"Invoice march"}
                                        << int(SearchViewModel::ViewState::Results);
        QTest::addRow("quote") << "5\" disk" << QStringList{"Disk offer"} << int(SearchViewModel::ViewState::Results);
        // Spaces end in NoResults, unlike the Hint that a new view model shows.
        QTest::addRow("spaces only") << "   " << QStringList{} << int(SearchViewModel::ViewState::NoResults);
        QTest::addRow("nothing found") << "zzzz" << QStringList{} << int(SearchViewModel::ViewState::NoResults);
    }
    void typing()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QFETCH(int, state);
        Archive a;
        a.add(1, QStringLiteral("Invoice march"), QStringLiteral("see attached"), 1);
        a.add(1, QStringLiteral("Invoice late"), QStringLiteral("march is over"), 2);
        a.add(1, QStringLiteral("Disk offer"), QStringLiteral("a 5\" disk for you"), 3);
        SearchViewModel vm(a.env.get());
        // Checked before any text is typed, so the state compared at the end comes from the search
        // and not from the start.
        QCOMPARE(int(vm.viewState()), int(SearchViewModel::ViewState::Hint));
        search(vm, text);
        QStringList got = subjects(vm);
        // Both lists are sorted because the order of the hits is not under test here.
        got.sort();
        found.sort();
        QCOMPARE(got, found);
        QCOMPARE(vm.resultCount(), found.size());
        QCOMPARE(int(vm.viewState()), state);
    }

    // A search starts only after the pause, with the text as it was then;
    // the clear button right after typing means no search runs at all.
    void pauseAndClear()
    {
        Archive a;
        a.add(3, QStringLiteral("Invoice"), QStringLiteral("body"), 1);
        SearchViewModel vm(a.env.get());
        vm.setQueryText(QStringLiteral("i"));
        vm.setQueryText(QStringLiteral("in"));
        // Depends on kDebounceMs being clearly longer than 100 ms. With a shorter pause the search
        // could already have run, and the two checks below would fail.
        settle(100);
        QCOMPARE(vm.resultCount(), 0);
        QVERIFY(!vm.loading());
        QVERIFY(waitUntil([&] { return vm.resultCount() == 3; }));

        vm.setQueryText(QStringLiteral("invo"));
        // Called while the pause from "invo" is still running. The three hits of the earlier
        // search must be gone as soon as clear returns, so the checks below don't wait.
        vm.clear();
        QCOMPARE(vm.queryText(), QString());
        QCOMPARE(vm.resultCount(), 0);
        QCOMPARE(vm.results()->rowCount(), 0);
        // Waits past the moment when the pause would have ended. A timer left running by clear
        // would start its search in this time and bring rows back.
        settle(SearchViewModel::kDebounceMs + 200);
        QCOMPARE(vm.results()->rowCount(), 0);
        QCOMPARE(int(vm.viewState()), int(SearchViewModel::ViewState::Hint));
    }

    // More than 100 hits: the full count, 100 lines; a new order searches at
    // once and brings the first 100 of that order.
    void manyHitsAndSorting()
    {
        Archive a;
        a.add(130, QStringLiteral("Report"), QStringLiteral("common words"), 1);
        SearchViewModel vm(a.env.get());
        search(vm, QStringLiteral("common"));
        // The count covers the whole archive, while the model holds just the loaded rows: 130
        // against 100.
        QCOMPARE(vm.resultCount(), 130);
        QCOMPARE(vm.results()->rowCount(), 100);
        QCOMPARE(vm.countText(), QStringLiteral("130 results"));

        // The search may finish before chooseSort returns, so "loading" is not
        // asserted; the new order must come without any further typing.
        const auto firstDateIs = [&](qint64 secs) {
            return waitUntil([&] {
                // The emptiness check comes before first(), which must not be called on an empty
                // list. Waiting for the date as well as for loading avoids stopping on rows of the
                // former order.
                return !vm.loading() && !vm.results()->hits().isEmpty()
                    && vm.results()->hits().first().date == QDateTime::fromSecsSinceEpoch(secs, Qt::UTC);
            });
        };
        // The position is looked up by key, so the test keeps working when the sort keys are
        // rearranged.
        vm.chooseSort(SearchViewModel::sortKeys().indexOf(QStringLiteral("date_asc")));
        QCOMPARE(vm.sortKey(), QStringLiteral("date_asc"));
        QVERIFY(firstDateIs(1700000000 + 60));
        QCOMPARE(vm.results()->rowCount(), 100);
        QCOMPARE(vm.resultCount(), 130);
        vm.chooseSort(SearchViewModel::sortKeys().indexOf(QStringLiteral("date_desc")));
        // The newest mail is uid 130, dated 1700007800. It was not among the 100 oldest rows
        // loaded before, which end at uid 100, so it can only come first if the archive is
        // searched again; reordering the loaded rows would not be enough.
        QVERIFY(firstDateIs(1700000000 + 130 * 60));
    }

    // The count of 1 has its own wording in both languages, so each language is tried with one hit
    // and with several.
    void countLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("text");
        QTest::addRow("one") << "en" << 1 << "1 result";
        QTest::addRow("seven") << "en" << 7 << "7 results";
        QTest::addRow("German one") << "de" << 1 << "1 Ergebnis";
        QTest::addRow("German five") << "de" << 5 << "5 Ergebnisse";
    }
    void countLine()
    {
        QFETCH(QString, language);
        QFETCH(int, hits);
        QFETCH(QString, text);
        Archive a;
        a.catalogue->setLanguage(language);
        // All the mails share the subject, so the number of hits equals the number stored. The
        // search below is in lower case and still has to match.
        a.add(hits, QStringLiteral("Quarterly"), QStringLiteral("numbers"), 1);
        SearchViewModel vm(a.env.get());
        search(vm, QStringLiteral("quarterly"));
        QCOMPARE(vm.countText(), text);
    }

    // The swipe asks; Cancel keeps the line, Delete removes it from the list
    // and the archive, lowers the count and says so.
    void deletingAHit()
    {
        Archive a;
        // The subject is left empty on purpose: the question and the notice must then show the
        // placeholder. The mails are found by their body.
        a.add(2, QString(), QStringLiteral("shared words"), 1);
        SearchViewModel vm(a.env.get());
        search(vm, QStringLiteral("shared"));
        QCOMPARE(vm.resultCount(), 2);
        QSignalSpy answered(&vm, &SearchViewModel::swipeAnswered);
        // Kept so that the test can later tell that this very mail has gone, and not merely one of
        // the two.
        const qint64 first = vm.results()->hits().first().id;

        // The fixture gives this value as the reply to the question that the swipe asks, so no
        // dialog is needed.
        a.answers = {0}; // Cancel
        vm.confirmSwipeDelete(0);
        QVERIFY(waitUntil([&] { return answered.size() == 1; }));
        // The second argument of the signal tells whether the mail was deleted; after Cancel it is
        // false.
        QCOMPARE(answered.last().at(1).toBool(), false);
        QCOMPARE(vm.resultCount(), 2);
        QCOMPARE(a.questionBodies.last(), QStringLiteral("Should \"(No subject)\" be permanently deleted from the archive?"));

        a.answers = {1}; // Delete
        vm.confirmSwipeDelete(0);
        // The checks that follow don't wait, so the list and the count must be up to date by the
        // time the notice appears.
        QVERIFY(waitUntil([&] { return a.notices.size() == 1; }));
        QCOMPARE(a.notices.last(), QStringLiteral("\"(No subject)\" deleted"));
        QCOMPARE(vm.resultCount(), 1);
        QCOMPARE(vm.results()->rowCount(), 1);
        QCOMPARE(vm.results()->rowOf(first), -1);
        // Asks the database directly, since the model's own count would drop even if the mail were
        // still stored.
        QCOMPARE(awaitTask(a.db().countSearch(QStringLiteral("shared"))), 1);

        a.answers = {1};
        // The remaining mail has moved up to row 0, so the same row number now deletes the second
        // one.
        vm.confirmSwipeDelete(0);
        QVERIFY(waitUntil([&] { return a.notices.size() == 2; }));
        QCOMPARE(vm.resultCount(), 0);
        // The query text is still set, so an emptied list means NoResults and not Hint.
        QCOMPARE(int(vm.viewState()), int(SearchViewModel::ViewState::NoResults));
    }

    // One .eml in the chosen folder, its full path in the notice; Cancel in
    // the picker writes nothing.
    void exportingAHit()
    {
        Archive a;
        a.add(1, QStringLiteral("Travel plan"), QStringLiteral("the itinerary"), 1);
        SearchViewModel vm(a.env.get());
        search(vm, QStringLiteral("itinerary"));
        QCOMPARE(vm.resultCount(), 1);
        const QString target = a.dir.filePath(QStringLiteral("Exported"));
        // A folder of its own beside the archive, so that the files counted in it come from the
        // export alone.
        QDir().mkpath(target);

        // An empty QVariant stands for a cancelled folder picker.
        a.answers = {QVariant()};
        vm.exportHit(0);
        // Cancel gives no notice to wait for, so the test lets some time pass before it checks
        // that nothing happened.
        settle(200);
        QVERIFY(a.notices.isEmpty());
        QCOMPARE(QDir(target).entryList(QDir::Files).size(), 0);

        a.answers = {target};
        vm.exportHit(0);
        QVERIFY(waitUntil([&] { return !a.notices.isEmpty(); }));
        const QStringList files = QDir(target).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().endsWith(QStringLiteral(".eml")));
        QCOMPARE(a.asked.last(), QStringLiteral("Choose destination folder for export"));
        // The expected path is built from the file found in the folder, so the test doesn't fix
        // how the export names its files.
        QCOMPARE(a.notices.last(), QStringLiteral("1 email(s) exported to:\n%1").arg(QDir(target).filePath(files.first())));
        QVERIFY(!a.errorNotices.last());
    }

    // A search replaced by a newer one never shows its hits, even when it
    // is answered after the newer one started.
    void onlyTheLatestSearchShows()
    {
        Archive a;
        // The two words share no hits, and the counts of 40 and 3 tell which search the model is
        // showing.
        a.add(40, QStringLiteral("Alpha"), QStringLiteral("apple"), 1);
        a.add(3, QStringLiteral("Beta"), QStringLiteral("apricot"), 100);
        SearchViewModel vm(a.env.get());
        QList<qint64> shownCounts;
        bool newerStarted = false;
        // Notes the count at each finished change after the newer search began. Looking only at
        // the end state would miss old hits that were shown for a moment and then replaced.
        connect(&vm, &SearchViewModel::resultsChanged, &vm, [&] {
            if (newerStarted && !vm.loading())
                shownCounts << vm.resultCount();
        });
        vm.setQueryText(QStringLiteral("apple"));
        // Stopping the timer leaves chooseSort as the one thing that starts this search; otherwise
        // the timeout could start another one later.
        vm.debounceTimer()->stop();
        vm.chooseSort(0); // starts "apple" at once; it may even be answered already
        vm.setQueryText(QStringLiteral("apricot"));
        vm.debounceTimer()->stop();
        // Set before the call that starts the newer search, so that signals sent during that call
        // are noted too. A count of 40 before this point is allowed.
        newerStarted = true;
        vm.selectAllAccounts(); // starts "apricot" at once, "apple" still running or queued
        QVERIFY(waitUntil([&] { return !vm.loading(); }));
        // Gives a late answer for "apple" time to arrive after the newer search has ended.
        settle(300);
        QCOMPARE(vm.resultCount(), 3);
        QVERIFY2(!shownCounts.contains(40), qPrintable(QString::number(shownCounts.size())));
    }

    // The filters alone (every mail they let through, no words needed) and
    // with words; a date range takes whole local days; the hit found by an
    // attachment says which; clearing them all brings the hint back.
    void filtersNarrowTheHits()
    {
        Archive a;
        const qint64 other = addFolder(a.db(), a.account, QStringLiteral("Invoices"));
        // Stores one mail and, if a name is given, one attachment with its text. The order is
        // fixed by the ids: the attachment needs the mail's id and the text needs the attachment's
        // id.
        const auto mail = [&](qint64 uid, qint64 folder, const QString &subject, const QString &sender, QDateTime date,
                              const QString &attachment = {}, const QString &text = {}) {
            auto v = emailValues(a.account, folder, uid, subject, date);
            v.sender = sender;
            v.bodyText = QStringLiteral("Hello");
            v.hasAttachments = !attachment.isEmpty();
            const qint64 id = awaitTask(a.db().insertEmailReturningId(v));
            if (!attachment.isEmpty()) {
                AttachmentValues file;
                file.emailId = id;
                file.filename = attachment;
                // No file is written at this path; the text to be searched is stored directly
                // below.
                file.filePath = u'/' + attachment;
                AttachmentTextValues t;
                t.attachmentId = awaitTask(a.db().insertAttachment(file));
                t.state = AttachmentTextState::Text;
                t.text = text;
                awaitTask(a.db().storeAttachmentTexts({t}));
            }
        };
        const QDate day(2023, 5, 10);
        // Dated 23:30 local time, and the next mail follows 40 minutes later on the next day. The
        // pair checks that a range ending on this day takes in its last hour and stops at
        // midnight.
        mail(1, a.folder, "Rechnung Mai", "ann@example.org", QDateTime(day, QTime(23, 30)), "Rechnung-2023-5.pdf",
             "Steuernummer 143/592/40178");
        mail(2, a.folder, "Gruss", "ann@example.org", QDateTime(day.addDays(1), QTime(0, 10)));
        mail(3, other, "Rechnung Juni", "bob@example.org", QDateTime(day.addMonths(1), QTime(9, 0)), "Juni.pdf", "leer");
        // Same day one year earlier, with a capital in the sender's address, for the date filter
        // and for the comparison that ignores case.
        mail(4, other, "Angebot", "Ann@Example.org", QDateTime(day.addYears(-1), QTime(9, 0)), "Angebot.docx", "Preis");
        SearchViewModel vm(a.env.get());
        QSignalSpy changed(&vm, &SearchViewModel::filterChanged);
        const auto waitDone = [&] { QVERIFY(waitUntil([&] { return !vm.loading(); })); };
        const auto sorted = [&] {
            QStringList got = subjects(vm);
            got.sort();
            return got;
        };

        // A filter with no words is enough to search. "Gruss" is the one mail without an
        // attachment, so three of the four remain.
        vm.toggleHasAttachment();
        waitDone();
        QVERIFY(vm.filterActive());
        QCOMPARE(int(vm.viewState()), int(SearchViewModel::ViewState::Results));
        QCOMPARE(sorted(), (QStringList{"Angebot", "Rechnung Juni", "Rechnung Mai"}));
        QCOMPARE(vm.resultCount(), 3);

        // The spaces around the address are cut off, but its capitals are kept in senderFilter. It
        // still matches both spellings of Ann's address.
        vm.setSenderFilter(QStringLiteral(" ANN@example.org "));
        waitDone();
        QCOMPARE(vm.senderFilter(), QStringLiteral("ANN@example.org"));
        QCOMPARE(sorted(), (QStringList{"Angebot", "Rechnung Mai"}));

        // Switched off again so that "Gruss" can be left out by its date alone; with the
        // attachment filter on, its absence would say nothing about the range.
        vm.toggleHasAttachment();
        vm.setDateRange(day, day);
        waitDone();
        QCOMPARE(vm.fromDateText(), QStringLiteral("10.5.2023"));
        QCOMPARE(sorted(), QStringList{"Rechnung Mai"});
        // The start date and the sender stay set. That adds "Gruss" from the next day, while
        // "Angebot" is too old and "Rechnung Juni" has another sender.
        vm.clearToDate();
        waitDone();
        QCOMPARE(sorted(), (QStringList{"Gruss", "Rechnung Mai"}));

        // Words and filters together; the number is only in the PDF.
        vm.setSenderFilter({});
        vm.clearFromDate();
        search(vm, QStringLiteral("143/592/40178"));
        QCOMPARE(sorted(), QStringList{"Rechnung Mai"});
        const QModelIndex first = vm.results()->index(0);
        QCOMPARE(vm.results()->data(first, SearchResultModel::FoundInRole).toString(),
                 QStringLiteral("in Rechnung-2023-5.pdf"));
        // The bold part ends right after 143, so the number is marked in pieces and not as one
        // stretch with its slashes.
        QVERIFY(vm.results()->data(first, SearchResultModel::PreviewStyledRole).toString().contains(u"<b>143</b>"));

        search(vm, QStringLiteral("rechnung"));
        QCOMPARE(sorted(), (QStringList{"Rechnung Juni", "Rechnung Mai"}));
        vm.loadPlaces();
        // choosePlace takes a position in this list, so the list must be loaded first. Position 0
        // is all accounts and position 3 is the second folder.
        QVERIFY(waitUntil([&] { return vm.placeChoices().size() == 4; }));
        QCOMPARE(vm.placeChoices().at(3).toMap().value("label").toString(), QStringLiteral("Invoices"));
        vm.choosePlace(3);
        waitDone();
        QCOMPARE(vm.placeText(), QStringLiteral("User \u203a Invoices"));
        // The words still apply inside the chosen folder: "Angebot" is stored there too but
        // doesn't contain the word.
        QCOMPARE(sorted(), QStringList{"Rechnung Juni"});
        vm.choosePlace(0);
        waitDone();
        QCOMPARE(vm.placeText(), QStringLiteral("All accounts"));
        QCOMPARE(vm.resultCount(), 2);

        vm.toggleHasAttachment();
        // clear removes the words and leaves the filters on. The hint returns only after
        // clearFilters, when neither is left.
        vm.clear();
        QVERIFY(vm.filterActive());
        waitDone();
        vm.clearFilters();
        waitDone();
        QCOMPARE(int(vm.viewState()), int(SearchViewModel::ViewState::Hint));
        // Eleven calls above change a filter. The check is a lower limit and not an exact number
        // of signals.
        QVERIFY(changed.size() >= 10);
    }

    // Senders complete after a short pause; a filter changed while a search
    // runs replaces it.
    void sendersCompleteAndTheLatestFilterWins()
    {
        Archive a;
        a.add(30, QStringLiteral("Alpha"), QStringLiteral("apple"), 1);
        // Uid 500 lies outside the 1 to 30 used above. With this mail, "apple" has 31 hits, and
        // one of them is from Zoe.
        auto v = emailValues(a.account, a.folder, 500, QStringLiteral("From Zoe"));
        v.sender = QStringLiteral("zoe@example.org");
        v.senderName = QStringLiteral("Zoe Winter");
        v.bodyText = QStringLiteral("apple");
        awaitTask(a.db().insertEmailReturningId(v));
        SearchViewModel vm(a.env.get());
        // "win" occurs in the display name and not in the address, so the suggestion has to come
        // from the name.
        vm.suggestSenders(QStringLiteral("win"));
        QVERIFY(waitUntil([&] { return vm.senderSuggestions().size() == 1; }));
        QCOMPARE(vm.senderSuggestions().first().toMap().value("label").toString(),
                 QStringLiteral("Zoe Winter <zoe@example.org>"));
        vm.suggestSenders({});
        // Checked without waiting: empty text removes the suggestions at once.
        QVERIFY(vm.senderSuggestions().isEmpty());

        vm.setQueryText(QStringLiteral("apple"));
        vm.debounceTimer()->stop();
        vm.chooseSort(0);
        // Changes the filter while the search for "apple" may still be running. If that older
        // answer won, the count would be 31 instead of 1.
        vm.setSenderFilter(QStringLiteral("zoe@example.org"));
        QVERIFY(waitUntil([&] { return !vm.loading(); }));
        settle(200);
        QCOMPARE(vm.resultCount(), 1);
        QCOMPARE(subjects(vm), QStringList{"From Zoe"});
    }
};

// Supplies main and runs the slots of the class. The moc file is included below because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSearchViews)
#include "tst_search_views.moc"
