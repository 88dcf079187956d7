#pragma once

#include "database/archive_search.h"
#include "shared/view_model.h"

#include <QAbstractListModel>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

namespace korvane {

class AppDatabase;

// The hits of the latest search, in their order.
class SearchResultModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the search view")

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        // "(No subject)" when empty.
        SubjectRole,
        // The sender's name, or the address when there is none.
        SenderRole,
        // d.M.yyyy
        DateRole,
        HasAttachmentsRole,
        PreviewRole,
        // The preview as styled text: the mail's text escaped, the matched
        // words in bold; empty when nothing is marked.
        PreviewStyledRole,
        // "in Rechnung.pdf" when the mail was found by an attachment; else empty.
        FoundInRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setHits(QList<SearchHit> hits);
    const QList<SearchHit> &hits() const { return m_hits; }
    int rowOf(qint64 id) const;
    // Removes every line with this id; whether there was one.
    bool removeId(qint64 id);

    static QString styledPreview(const SearchHit &hit);

private:
    QList<SearchHit> m_hits;
};

// The search destination: a search as the user types (after a pause), over
// every account, in one of five orders. Only the latest search's result is
// shown; a search that a newer one replaces stops where it is.
class SearchViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString queryText READ queryText WRITE setQueryText NOTIFY queryTextChanged)
    Q_PROPERTY(SearchResultModel *results READ results CONSTANT)
    Q_PROPERTY(qint64 resultCount READ resultCount NOTIFY resultsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY resultsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY resultsChanged)
    Q_PROPERTY(ViewState viewState READ viewState NOTIFY resultsChanged)
    Q_PROPERTY(QStringList sortLabels READ sortLabels CONSTANT)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY sortChanged)
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY sortChanged)
    // The filter chips.
    Q_PROPERTY(bool hasAttachmentFilter READ hasAttachmentFilter NOTIFY filterChanged)
    Q_PROPERTY(QString fromDateText READ fromDateText NOTIFY filterChanged)
    Q_PROPERTY(QString toDateText READ toDateText NOTIFY filterChanged)
    // "All accounts", an account's name, or "account › folder".
    Q_PROPERTY(QString placeText READ placeText NOTIFY filterChanged)
    Q_PROPERTY(bool placeChosen READ placeChosen NOTIFY filterChanged)
    // [{label, indent}] for the place menu: "All accounts", then each account and its folders.
    Q_PROPERTY(QVariantList placeChoices READ placeChoices NOTIFY placeChoicesChanged)
    Q_PROPERTY(QString senderFilter READ senderFilter NOTIFY filterChanged)
    // [{address, name, label}] completing the sender being typed.
    Q_PROPERTY(QVariantList senderSuggestions READ senderSuggestions NOTIFY senderSuggestionsChanged)
    Q_PROPERTY(bool filterActive READ filterActive NOTIFY filterChanged)

public:
    enum class ViewState { Hint, Loading, NoResults, Results };
    Q_ENUM(ViewState)

    static constexpr int kDebounceMs = 300;

    explicit SearchViewModel(QObject *parent = nullptr);
    explicit SearchViewModel(AppEnvironment *environment, QObject *parent = nullptr);
    ~SearchViewModel() override;

    QString queryText() const { return m_queryText; }
    // Every change of the field: the search starts after a pause of kDebounceMs.
    void setQueryText(const QString &text);
    SearchResultModel *results() { return &m_results; }
    qint64 resultCount() const { return m_resultCount; }
    QString countText() const;
    bool loading() const { return m_loading; }
    ViewState viewState() const;
    static QStringList sortKeys();
    QStringList sortLabels() const;
    int sortIndex() const { return int(sortKeys().indexOf(m_sortKey)); }
    QString sortKey() const { return m_sortKey; }

    // The words as one phrase whose last word may be the start of a longer one.
    static QString matchExpression(const QString &text);

    const SearchFilter &filter() const { return m_filter; }
    bool hasAttachmentFilter() const { return m_filter.hasAttachment; }
    QString fromDateText() const;
    QString toDateText() const;
    QString placeText() const;
    bool placeChosen() const { return m_filter.accountId || m_filter.folderId; }
    QVariantList placeChoices() const;
    QString senderFilter() const { return m_filter.sender; }
    QVariantList senderSuggestions() const;
    bool filterActive() const { return !m_filter.isEmpty(); }

    // Each change of a filter searches again at once.
    Q_INVOKABLE void toggleHasAttachment();
    // The date picker; the range's ends are whole local days.
    Q_INVOKABLE void pickFromDate();
    Q_INVOKABLE void pickToDate();
    Q_INVOKABLE void clearFromDate();
    Q_INVOKABLE void clearToDate();
    // Loads the accounts and folders for the place menu.
    Q_INVOKABLE void loadPlaces();
    // An index of placeChoices; 0 is all accounts.
    Q_INVOKABLE void choosePlace(int index);
    // The senders the archive holds that complete the text (after a pause).
    Q_INVOKABLE void suggestSenders(const QString &text);
    // An address (a suggestion's, or as typed); empty removes the filter.
    Q_INVOKABLE void setSenderFilter(const QString &address);
    Q_INVOKABLE void clearFilters();
    // Whole local days, both included; an invalid date leaves that end open.
    Q_INVOKABLE void setDateRange(QDate from, QDate to);

    // The clear button: the field empties, a pending search never runs and a
    // running one is dropped.
    Q_INVOKABLE void clear();
    // A new order searches again at once.
    Q_INVOKABLE void chooseSort(int index);
    // The "All accounts" chip.
    Q_INVOKABLE void selectAllAccounts();
    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void exportHit(int row);
    // A line swiped away (or Delete pressed): asks, and answers through swipeAnswered.
    Q_INVOKABLE void confirmSwipeDelete(int row);

    // Tests drive the pause.
    QTimer *debounceTimer() { return &m_debounce; }

Q_SIGNALS:
    void queryTextChanged();
    void resultsChanged();
    void sortChanged();
    void filterChanged();
    void placeChoicesChanged();
    void senderSuggestionsChanged();
    void swipeAnswered(qint64 emailId, bool deleted);

private:
    void performSearch(const QString &text);
    QCoro::Task<void> runSearch(QString expression, QString sortKey, SearchFilter filter, quint64 generation,
                                std::shared_ptr<std::atomic<bool>> cancelled);
    void filterEdited();
    QCoro::Task<void> pickDate(bool from);
    QCoro::Task<void> readPlaces();
    QCoro::Task<void> readSenders(QString text, quint64 generation);
    void dropRunningSearch();
    void setResults(QList<SearchHit> hits, qint64 total);
    QCoro::Task<void> runExport(qint64 id);
    QCoro::Task<void> runSwipeDelete(qint64 id);

    std::shared_ptr<AppDatabase> m_database;
    QString m_queryText;
    QString m_pendingText;
    QTimer m_debounce;
    SearchResultModel m_results;
    qint64 m_resultCount = 0;
    bool m_loading = false;
    QString m_sortKey = QStringLiteral("rank");
    quint64 m_generation = 0;
    std::shared_ptr<std::atomic<bool>> m_running;
    SearchFilter m_filter;
    std::optional<QDate> m_fromDay;
    std::optional<QDate> m_toDay;
    struct Place {
        QString label;
        int indent = 0;
        std::optional<qint64> accountId;
        std::optional<qint64> folderId;
    };
    QList<Place> m_places;
    QString m_placeText;
    QList<SenderSuggestion> m_senderSuggestions;
    QTimer m_senderPause;
    QString m_senderTyped;
    quint64 m_senderGeneration = 0;
};

} // namespace korvane
