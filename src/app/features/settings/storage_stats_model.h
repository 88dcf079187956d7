#pragma once

#include "database/records.h"
#include "database/watched_query.h"
#include "shared/view_model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvane {

// The storage statistics: the accounts, read once, each with its number of
// archived e-mails, which follows every change of the archive.
class StorageStatsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(int accountCount READ accountCount NOTIFY stateChanged)
    // Attachments whose text the search has read (or found none in), of all.
    Q_PROPERTY(qint64 attachmentsIndexed READ attachmentsIndexed NOTIFY indexingChanged)
    Q_PROPERTY(qint64 attachmentsTotal READ attachmentsTotal NOTIFY indexingChanged)
    Q_PROPERTY(bool indexingPaused READ indexingPaused NOTIFY indexingChanged)

public:
    enum class State { Loading, Ready, Unavailable };
    Q_ENUM(State)
    enum Role { NameRole = Qt::UserRole + 1, CountRole };

    explicit StorageStatsModel(QObject *parent = nullptr);
    explicit StorageStatsModel(AppEnvironment *environment, QObject *parent = nullptr);
    ~StorageStatsModel() override;

    State state() const { return m_state; }
    int accountCount() const { return int(m_rows.size()); }
    qint64 attachmentsIndexed() const { return m_indexCounts.done; }
    qint64 attachmentsTotal() const { return m_indexCounts.total; }
    bool indexingPaused() const;
    // The pause switch: kept across runs.
    Q_INVOKABLE void setIndexingPaused(bool paused);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void stateChanged();
    void indexingChanged();

private:
    struct Row {
        qint64 accountId = 0;
        QString name;
        qint64 count = 0;
    };
    void reload();
    QCoro::Task<void> load(quint64 generation);
    void setState(State state);

    AppEnvironment *m_env;
    State m_state = State::Loading;
    std::vector<Row> m_rows;
    std::vector<Watch<qint64>> m_watches;
    Watch<AttachmentIndexCounts> m_indexWatch;
    AttachmentIndexCounts m_indexCounts;
    quint64 m_generation = 0;
};

} // namespace korvane
