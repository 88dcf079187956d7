/*
 * Turns the typed words, the sort order and the filters into one archive search at a time. Typing
 * waits for a timer, while a changed sort or filter searches at once; both end in performSearch.
 * That drops the search before it by raising its shared cancel flag and moving m_generation on, so
 * a late answer is turned away. Sender suggestions have a timer and a generation of their own. The
 * places come from loadPlaces, and until they are read choosePlace accepts just "all accounts".
 */
#include "search_view_model.h"

#include "app_environment.h"
#include "database/app_database.h"
#include "export/export_service.h"
#include "l10n/message_catalogue.h"
#include "platform/logging.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/notice_center.h"

#include <QPointer>

namespace korvane {

// ---- SearchResultModel

int SearchResultModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is one of the hits, and hits have no children.
    return parent.isValid() ? 0 : int(m_hits.size());
}

QHash<int, QByteArray> SearchResultModel::roleNames() const
{
    return {{IdRole, "emailId"},
            {SubjectRole, "subject"},
            {SenderRole, "sender"},
            {DateRole, "dateText"},
            {HasAttachmentsRole, "hasAttachments"},
            {PreviewRole, "preview"},
            {PreviewStyledRole, "previewStyled"},
            {FoundInRole, "foundIn"}};
}

QVariant SearchResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_hits.size())
        return {};
    const SearchHit &hit = m_hits[index.row()];
    switch (role) {
    case IdRole:
        return hit.id;
    case SubjectRole:
        return hit.subject.isEmpty() ? qtTrId("commonNoSubject") : hit.subject;
    case SenderRole:
        // The bare address stands in when the sender gave no name.
        return hit.senderName.isEmpty() ? hit.sender : hit.senderName;
    case DateRole:
        return hit.date.toLocalTime().toString(QStringLiteral("d.M.yyyy"));
    case HasAttachmentsRole:
        return hit.hasAttachments;
    case PreviewRole:
        return hit.preview;
    case PreviewStyledRole:
        return styledPreview(hit);
    case FoundInRole:
        return hit.attachmentName.isEmpty() ? QString()
                                            : MessageCatalogue::compose(qtTrId("searchFoundIn"), {hit.attachmentName});
    default:
        return {};
    }
}

// Copies the preview and puts the marked stretches in bold. In "a new bill" the mark (2, 3) gives
// "a ", bold "new" and at = 5; a second mark (4, 2) begins before 5 and is skipped, and " bill"
// ends the text. Without marks the result is empty, not the plain preview.
QString SearchResultModel::styledPreview(const SearchHit &hit)
{
    if (hit.marks.isEmpty())
        return {};
    // The mail's text is escaped whole; the only tags are our own.
    QString out;
    int at = 0;
    for (const auto &[start, length] : hit.marks) {
        // Overlapping marks, marks out of order and marks past the end lose their bold, but their
        // text still comes out with the plain parts.
        if (start < at || start + length > hit.preview.size())
            continue;
        out += hit.preview.mid(at, start - at).toHtmlEscaped();
        out += QStringLiteral("<b>") + hit.preview.mid(start, length).toHtmlEscaped() + QStringLiteral("</b>");
        at = start + length;
    }
    out += hit.preview.mid(at).toHtmlEscaped();
    return out;
}

void SearchResultModel::setHits(QList<SearchHit> hits)
{
    beginResetModel();
    m_hits = std::move(hits);
    endResetModel();
}

int SearchResultModel::rowOf(qint64 id) const
{
    for (int row = 0; row < m_hits.size(); ++row)
        if (m_hits[row].id == id)
            return row;
    return -1;
}

// One id may stand in several rows. The search for the next starts over each time, because the
// rows behind a removed one move up.
bool SearchResultModel::removeId(qint64 id)
{
    bool removed = false;
    for (int row = rowOf(id); row >= 0; row = rowOf(id)) {
        beginRemoveRows({}, row, row);
        m_hits.removeAt(row);
        endRemoveRows();
        removed = true;
    }
    return removed;
}

// ---- SearchViewModel

SearchViewModel::SearchViewModel(QObject *parent) : SearchViewModel(AppEnvironment::current(), parent) {}

SearchViewModel::SearchViewModel(AppEnvironment *environment, QObject *parent)
    : ViewModel(environment, parent), m_results(this)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] { performSearch(m_pendingText); });
    m_senderPause.setSingleShot(true);
    m_senderPause.setInterval(kDebounceMs / 2);
    // Suggestions wait half as long as the search. The number is raised as the read starts, which
    // outdates a read still under way; an error just leaves the suggestions as they are.
    connect(&m_senderPause, &QTimer::timeout, this, [this] {
        if (m_database)
            run(readSenders(m_senderTyped, ++m_senderGeneration), [](const Error &) {});
    });
    try {
        m_database = environment->registry()->appDatabase();
    } catch (const Error &e) {
        // The view model stays usable: m_database is null and searches come back empty.
        qCWarning(lcApp).noquote() << "Search without an archive:" << e.message();
    }
}

SearchViewModel::~SearchViewModel()
{
    // Tells a query still running that its answer is no longer wanted.
    dropRunningSearch();
}

// The positions match those of sortLabels, and chooseSort takes an index into both; change the two
// lists together.
QStringList SearchViewModel::sortKeys()
{
    return {QStringLiteral("rank"), QStringLiteral("date_desc"), QStringLiteral("date_asc"), QStringLiteral("subject"),
            QStringLiteral("sender")};
}

QStringList SearchViewModel::sortLabels() const
{
    return {qtTrId("searchSortRelevance"), qtTrId("searchSortDateDesc"), qtTrId("searchSortDateAsc"),
            qtTrId("searchSortSubject"), qtTrId("searchSortSender")};
}

// Makes one quoted phrase of the text, the star letting its last word be just a beginning. Quotes
// inside are doubled so that they cannot end the phrase: say "hi becomes "say ""hi"*.
QString SearchViewModel::matchExpression(const QString &text)
{
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + QStringLiteral("\"*");
}

QString SearchViewModel::countText() const
{
    QString suffix;
    // One result takes no ending; zero takes the plural like two or more.
    if (m_resultCount != 1) {
        const MessageCatalogue *catalogue = environment() ? environment()->catalogue() : nullptr;
        suffix = catalogue && catalogue->language() == u"de" ? QStringLiteral("se") : QStringLiteral("s");
    }
    return MessageCatalogue::compose(qtTrId("searchResultsCount"), {QString::number(m_resultCount), suffix});
}

// Loading comes first, so old rows do not count as results while a new search runs. The hint needs
// both an empty field and no filter.
SearchViewModel::ViewState SearchViewModel::viewState() const
{
    if (m_loading)
        return ViewState::Loading;
    if (m_results.rowCount() > 0)
        return ViewState::Results;
    return m_queryText.isEmpty() && m_filter.isEmpty() ? ViewState::Hint : ViewState::NoResults;
}

void SearchViewModel::setQueryText(const QString &text)
{
    if (text == m_queryText)
        return;
    m_queryText = text;
    Q_EMIT queryTextChanged();
    m_pendingText = text;
    // Starts the wait over with each change, so a word typed quickly leads to one search.
    m_debounce.start();
    // The hint and "No results" follow the field at once.
    Q_EMIT resultsChanged();
}

void SearchViewModel::clear()
{
    // A search still waiting or running would bring results back after the field was emptied. The
    // filters stay set.
    m_debounce.stop();
    dropRunningSearch();
    if (!m_queryText.isEmpty()) {
        m_queryText.clear();
        Q_EMIT queryTextChanged();
    }
    m_loading = false;
    setResults({}, 0);
}

void SearchViewModel::chooseSort(int index)
{
    const QStringList keys = sortKeys();
    if (index < 0 || index >= keys.size())
        return;
    if (keys[index] != m_sortKey) {
        m_sortKey = keys[index];
        Q_EMIT sortChanged();
    }
    // The search below takes the field's present text, so the one waiting on the timer would only
    // repeat it.
    m_debounce.stop();
    performSearch(m_queryText);
}

void SearchViewModel::selectAllAccounts()
{
    choosePlace(0);
}

// The flag asks the query to stop; the generation handles an answer that was already on its way.
// The query shares the flag, so letting go of it here does not take it away from the query.
void SearchViewModel::dropRunningSearch()
{
    ++m_generation;
    if (m_running)
        m_running->store(true);
    m_running.reset();
}

void SearchViewModel::performSearch(const QString &text)
{
    dropRunningSearch();
    // Blanks alone count as no words. With a filter set the search still runs, with an empty
    // expression; without one the list is emptied.
    const bool noWords = text.trimmed().isEmpty();
    if ((noWords && m_filter.isEmpty()) || !m_database) {
        m_loading = false;
        setResults({}, 0);
        return;
    }
    m_loading = true;
    Q_EMIT resultsChanged();
    // Each search gets a new flag: the old one stays raised for the search it cancelled.
    m_running = std::make_shared<std::atomic<bool>>(false);
    run(runSearch(noWords ? QString() : matchExpression(text), m_sortKey, m_filter, m_generation, m_running));
}

// Takes its input by value, because the sort, the filters and the generation can change while the
// database works.
QCoro::Task<void> SearchViewModel::runSearch(QString expression, QString sortKey, SearchFilter filter,
                                             quint64 generation, std::shared_ptr<std::atomic<bool>> cancelled)
{
    QPointer<SearchViewModel> self(this);
    const auto database = m_database;
    SearchPage page;
    bool failed = false;
    try {
        page = co_await database->searchArchive(expression, sortKey, cancelled, filter);
    } catch (const SearchCancelledError &) {
        // Whoever cancelled the search has set the state already, so nothing is touched here.
        co_return;
    } catch (const Error &e) {
        // Mostly text the full-text syntax cannot take; the view says "No results".
        qCInfo(lcApp).noquote() << "Search failed:" << e.message();
        // Kept until the generation is checked below, or the error of an outdated search would
        // wipe the newer one's results.
        failed = true;
    }
    // Only the latest search's answer is shown.
    if (!self || generation != self->m_generation)
        co_return;
    self->m_running.reset();
    self->m_loading = false;
    if (failed)
        self->setResults({}, 0);
    else
        self->setResults(std::move(page.hits), page.total);
}

void SearchViewModel::setResults(QList<SearchHit> hits, qint64 total)
{
    m_results.setHits(std::move(hits));
    // The total comes with the page and is kept apart from the number of rows.
    m_resultCount = total;
    Q_EMIT resultsChanged();
}

void SearchViewModel::open(int row)
{
    if (row < 0 || row >= m_results.rowCount() || !environment())
        return;
    // The detail view marks the attachments the words are in.
    const QString words = m_queryText.trimmed();
    environment()->navigation()->push(QStringLiteral("emailDetail"),
                                      {{QStringLiteral("emailId"), m_results.hits().at(row).id},
                                       {QStringLiteral("searchMatch"), words.isEmpty() ? QString() : matchExpression(words)}});
}

void SearchViewModel::exportHit(int row)
{
    if (row < 0 || row >= m_results.rowCount())
        return;
    // The row may show another hit by the time the dialog is answered; the id stays right.
    const qint64 id = m_results.hits().at(row).id;
    run(runExport(id), [this](const Error &e) {
        notify(MessageCatalogue::compose(qtTrId("exportError"), {e.message()}), true);
    });
}

QCoro::Task<void> SearchViewModel::runExport(qint64 id)
{
    QPointer<SearchViewModel> self(this);
    AppEnvironment *env = environment();
    const auto database = m_database;
    const auto destination = co_await env->dialogs()->pickFolder(qtTrId("exportPickFolder"));
    if (!self || !destination)
        co_return;
    auto exporter = env->registry()->exportService();
    // An error here or in the export ends in the handler of exportHit, which shows it as a notice.
    const Email email = co_await database->getEmail(id);
    const ExportResult result = co_await exporter->exportSingleEmail(email, *destination);
    if (self)
        notify(MessageCatalogue::compose(qtTrId("exportSuccess"), {QString::number(result.count), result.path}),
               false, 5000);
}

void SearchViewModel::confirmSwipeDelete(int row)
{
    if (row < 0 || row >= m_results.rowCount())
        return;
    const qint64 id = m_results.hits().at(row).id;
    run(runSwipeDelete(id), [this, id](const Error &) { Q_EMIT swipeAnswered(id, false); });
}

QCoro::Task<void> SearchViewModel::runSwipeDelete(qint64 id)
{
    // The subject is read before the question is asked, while the row is still known.
    const int row = m_results.rowOf(id);
    const QString subject = row >= 0 && !m_results.hits().at(row).subject.isEmpty()
                                ? m_results.hits().at(row).subject
                                : qtTrId("commonNoSubject");
    co_await askAndDeleteEmail(m_database, id, subject, [this, id](bool deleted) {
        Q_EMIT swipeAnswered(id, deleted);
        // A new search may have replaced the list meanwhile. The count goes down just when a row
        // was really removed, and not below zero.
        if (deleted && m_results.removeId(id)) {
            m_resultCount = std::max<qint64>(0, m_resultCount - 1);
            Q_EMIT resultsChanged();
        }
    });
}

// ---- Filters

namespace {
QString dayText(const std::optional<QDate> &day)
{
    return day ? day->toString(QStringLiteral("d.M.yyyy")) : QString();
}
} // namespace

QString SearchViewModel::fromDateText() const
{
    return dayText(m_fromDay);
}

QString SearchViewModel::toDateText() const
{
    return dayText(m_toDay);
}

QString SearchViewModel::placeText() const
{
    return placeChosen() && !m_placeText.isEmpty() ? m_placeText : qtTrId("searchAllAccounts");
}

// "All accounts" stands first, so m_places[i] is choice i + 1; choosePlace takes the one off
// again.
QVariantList SearchViewModel::placeChoices() const
{
    QVariantList out;
    out.append(QVariantMap{{QStringLiteral("label"), qtTrId("searchAllAccounts")}, {QStringLiteral("indent"), 0}});
    for (const Place &place : m_places)
        out.append(QVariantMap{{QStringLiteral("label"), place.label}, {QStringLiteral("indent"), place.indent}});
    return out;
}

QVariantList SearchViewModel::senderSuggestions() const
{
    QVariantList out;
    for (const SenderSuggestion &s : m_senderSuggestions) {
        out.append(QVariantMap{{QStringLiteral("address"), s.address},
                               {QStringLiteral("name"), s.name},
                               {QStringLiteral("label"), s.name.isEmpty() || s.name == s.address
                                                             ? s.address
                                                             : QStringLiteral("%1 <%2>").arg(s.name, s.address)}});
    }
    return out;
}

// The common end of the filter changes: it announces them and searches at once with the field's
// present text, which makes a waiting search needless.
void SearchViewModel::filterEdited()
{
    Q_EMIT filterChanged();
    m_debounce.stop();
    performSearch(m_queryText);
}

void SearchViewModel::toggleHasAttachment()
{
    m_filter.hasAttachment = !m_filter.hasAttachment;
    filterEdited();
}

// An invalid date means no limit on that side.
void SearchViewModel::setDateRange(QDate fromDay, QDate toDay)
{
    const auto from = fromDay.isValid() ? std::optional<QDate>(fromDay) : std::nullopt;
    const auto to = toDay.isValid() ? std::optional<QDate>(toDay) : std::nullopt;
    m_fromDay = from;
    m_toDay = to;
    // Local days: from the start of the first to the start of the day after the last.
    m_filter.from = from ? std::optional<qint64>(QDateTime(*from, QTime(0, 0)).toSecsSinceEpoch()) : std::nullopt;
    // A day is added, not 86,400 seconds, since a day on which the clocks change has 23 or 25
    // hours. The same day on both sides covers that whole day.
    m_filter.until = to ? std::optional<qint64>(QDateTime(to->addDays(1), QTime(0, 0)).toSecsSinceEpoch())
                        : std::nullopt;
    filterEdited();
}

void SearchViewModel::pickFromDate()
{
    run(pickDate(true));
}

void SearchViewModel::pickToDate()
{
    run(pickDate(false));
}

void SearchViewModel::clearFromDate()
{
    // The other end is passed on as it is; if unset, it goes as an invalid date and stays unset.
    setDateRange({}, m_toDay.value_or(QDate()));
}

void SearchViewModel::clearToDate()
{
    setDateRange(m_fromDay.value_or(QDate()), {});
}

QCoro::Task<void> SearchViewModel::pickDate(bool from)
{
    QPointer<SearchViewModel> self(this);
    const QDate today = QDate::currentDate();
    // The range cannot end before it begins.
    const QDate first = from ? QDate(1990, 1, 1) : m_fromDay.value_or(QDate(1990, 1, 1));
    const QDate last = from ? m_toDay.value_or(today) : today;
    // The start is offered a year back, but within the range: if the end lies three years back,
    // that end is shown instead.
    const QDate shown = from ? m_fromDay.value_or(std::min(today.addYears(-1), last)) : m_toDay.value_or(today);
    const auto day = co_await environment()->dialogs()->pickDate(first, last, shown,
                                                                 qtTrId(from ? "searchFilterFrom" : "searchFilterTo"));
    if (!self || !day)
        co_return;
    // The other end is read after the wait, so the range is built with its present value.
    if (from)
        setDateRange(*day, m_toDay.value_or(QDate()));
    else
        setDateRange(m_fromDay.value_or(QDate()), *day);
}

void SearchViewModel::loadPlaces()
{
    if (m_database)
        run(readPlaces(), [](const Error &) {});
}

// Builds the list apart and swaps it in at the end, so choosePlace does not meet a half-read one.
// An account comes directly before its folders; choosePlace relies on that order to find a
// folder's account.
QCoro::Task<void> SearchViewModel::readPlaces()
{
    QPointer<SearchViewModel> self(this);
    const auto database = m_database;
    const QList<Account> accounts = co_await database->getAllAccounts();
    QList<Place> places;
    for (const Account &account : accounts) {
        const QString name = account.displayName.isEmpty() ? account.email : account.displayName;
        places.append({name, 0, account.id, std::nullopt});
        QList<Folder> folders = co_await database->getFoldersForAccount(account.id);
        if (!self)
            co_return;
        // A path sorts before the longer paths that begin with it, so a parent comes ahead of its
        // subfolders.
        std::sort(folders.begin(), folders.end(), [](const Folder &a, const Folder &b) {
            return QString::compare(a.path, b.path, Qt::CaseInsensitive) < 0;
        });
        for (const Folder &folder : folders)
            places.append({folder.displayName.isEmpty() ? folder.path : folder.displayName, 1, account.id, folder.id});
    }
    if (!self)
        co_return;
    m_places = std::move(places);
    Q_EMIT placeChoicesChanged();
}

void SearchViewModel::choosePlace(int index)
{
    // An index equal to the size is valid: five places give the choices 0 to 5.
    if (index < 0 || index > m_places.size())
        return;
    if (index == 0) {
        m_filter.accountId.reset();
        m_filter.folderId.reset();
        m_placeText.clear();
    } else {
        const Place &place = m_places.at(index - 1);
        m_filter.accountId = place.accountId;
        m_filter.folderId = place.folderId;
        m_placeText = place.label;
        if (place.folderId) {
            // The folder with its account: "Work › Invoices".
            for (qsizetype i = index - 1; i >= 0; --i) {
                if (m_places.at(i).indent == 0) {
                    m_placeText = m_places.at(i).label + QStringLiteral(" \u203a ") + place.label;
                    break;
                }
            }
        }
    }
    filterEdited();
}

void SearchViewModel::suggestSenders(const QString &text)
{
    m_senderTyped = text;
    if (text.trimmed().isEmpty()) {
        m_senderPause.stop();
        // A read still under way would otherwise fill the list again after the field was emptied.
        ++m_senderGeneration;
        m_senderSuggestions.clear();
        Q_EMIT senderSuggestionsChanged();
        return;
    }
    m_senderPause.start();
}

QCoro::Task<void> SearchViewModel::readSenders(QString text, quint64 generation)
{
    QPointer<SearchViewModel> self(this);
    const auto database = m_database;
    QList<SenderSuggestion> found = co_await database->suggestSenders(text);
    // Answers can arrive out of order; one for an earlier text must not replace the newer
    // suggestions.
    if (!self || generation != m_senderGeneration)
        co_return;
    m_senderSuggestions = std::move(found);
    Q_EMIT senderSuggestionsChanged();
}

void SearchViewModel::setSenderFilter(const QString &address)
{
    const QString trimmed = address.trimmed();
    // Blanks around the address make no new filter, so they start no search.
    if (trimmed == m_filter.sender)
        return;
    m_filter.sender = trimmed;
    filterEdited();
}

void SearchViewModel::clearFilters()
{
    if (m_filter.isEmpty())
        return;
    // The days and the place text are kept beside the filter for display and have to go with it.
    // The words stay, and filterEdited searches for them again.
    m_filter = {};
    m_fromDay.reset();
    m_toDay.reset();
    m_placeText.clear();
    filterEdited();
}

} // namespace korvane
