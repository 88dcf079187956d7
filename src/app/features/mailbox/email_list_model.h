#pragma once

#include "database/records.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvane {

class AppDatabase;

// A folder's messages, newest first, for a list that shows a few dozen lines
// of possibly a million. It holds the order (id and date of every line) and
// reads the lines it is asked for in small pages beside the writer, keeping
// only those near the shown ones. A new order is applied as the fewest
// removals and insertions, so the view keeps its place.
class EmailListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the mailbox view")

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        // "(No subject)" when empty; empty until the line is read.
        SubjectRole,
        // The sender's name, or the address when there is none.
        SenderRole,
        // H:mm today, d.M.yyyy otherwise.
        DateRole,
        HasAttachmentsRole,
        SelectedRole,
        LoadedRole,
    };

    EmailListModel(std::shared_ptr<AppDatabase> database, QObject *parent = nullptr);
    ~EmailListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the order with a newer delivery of the same folder.
    void setKeys(const QList<EmailListKey> &keys);
    const QList<EmailListKey> &keys() const { return m_keys; }
    Q_INVOKABLE qint64 idAt(int row) const;
    Q_INVOKABLE int rowOf(qint64 id) const;
    // The line of a known e-mail, if it was read.
    std::optional<EmailSummary> summary(qint64 id) const;
    // Takes a line out at once (a confirmed swipe); the next delivery agrees.
    void removeLine(qint64 id);

    // Selection, kept across deliveries for the lines that stay.
    bool isSelected(qint64 id) const { return m_selected.contains(id); }
    int selectedCount() const { return int(m_selected.size()); }
    void toggle(int row);
    void selectAll();
    void clearSelection();
    // The selected ids in list order.
    QList<qint64> selectedInOrder() const;

    // "H:mm" for today, "d.M.yyyy" otherwise, in local time.
    static QString formatDate(const QDateTime &date, const QDate &today);

Q_SIGNALS:
    void selectionChanged();

private:
    void want(int row) const;
    void fetchWanted();
    void received(const QList<EmailSummary> &lines);
    void forget(const QList<qint64> &ids);
    void trimCache();
    void emitSelectedChanged();

    std::shared_ptr<AppDatabase> m_database;
    QList<EmailListKey> m_keys;
    QSet<qint64> m_selected;
    // Lines read so far (near the shown ones), and those asked for.
    mutable QHash<qint64, EmailSummary> m_lines;
    mutable QSet<qint64> m_pending;
    mutable QList<int> m_wanted;
    mutable int m_lastWanted = 0;
    mutable QTimer m_fetch;
    QDate m_today;
};

} // namespace korvane
