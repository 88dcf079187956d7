/*
 * Declares a checkable list of one account's folders for a QML view, with the cut-off date kept
 * beside it. Folder ids tie the parts together: m_folders gives the rows, m_listings what the
 * server said about them and m_selection the check marks. The slow work is split into four private
 * coroutines, so the public methods can return while a task is still waiting, and busyChanged
 * covers both busy flags.
 */
#pragma once

#include "database/records.h"
#include "shared/view_model.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

namespace korvane {

// Which of an account's server folders an archiving run searches, and the
// date before which it archives. Nothing is written before Save.
class FolderSelectionModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 accountId READ accountId WRITE setAccountId NOTIFY loadedChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(int count READ count NOTIFY loadedChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY busyChanged)

public:
    // Values below Qt::UserRole belong to Qt. With Qt::UserRole at 256, IdRole is 257 and
    // SelectableRole 262.
    enum Role { IdRole = Qt::UserRole + 1, NameRole, DetailRole, CheckedRole, DepthRole, SelectableRole };

    explicit FolderSelectionModel(QObject *parent = nullptr);
    explicit FolderSelectionModel(AppEnvironment *environment, QObject *parent = nullptr);
    ~FolderSelectionModel() override;

    qint64 accountId() const { return m_accountId; }
    void setAccountId(qint64 id);
    bool loaded() const { return m_loaded; }
    // QList counts in qsizetype, hence the cast. The property shares loadedChanged, so a change to
    // m_folders without that signal leaves QML with an old count.
    int count() const { return int(m_folders.size()); }
    QDateTime date() const { return m_date; }
    // 5.3.2024
    QString dateText() const { return m_date.toLocalTime().toString(QStringLiteral("d.M.yyyy")); }
    bool saving() const { return m_saving; }
    bool refreshing() const { return m_refreshing; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the folder's id and not its row, so a caller's reference does not depend on the sort
    // order.
    Q_INVOKABLE void setChecked(qint64 folderId, bool checked);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectNone();
    Q_INVOKABLE void pickDate();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void loadedChanged();
    void dateChanged();
    void busyChanged();

private:
    static QStringList pathParts(const Folder &folder, const QHash<qint64, FolderListing> &listings);
    // Sorts the caller's list in place, so row numbers taken before the call may mean other
    // folders after it.
    static void sortAsHierarchy(QList<Folder> &folders, const QHash<qint64, FolderListing> &listings);
    bool selectable(const Folder &folder) const;
    // Without onError the function object is empty. It has to be tested before use, as calling an
    // empty std::function throws std::bad_function_call.
    void start(QCoro::Task<void> task, std::function<void(const Error &)> onError = {});
    void notify(const QString &text, bool error = false);
    QCoro::Task<void> load();
    QCoro::Task<void> fetchFromServer();
    QCoro::Task<void> choose();
    QCoro::Task<void> store();
    bool checked(qint64 folderId) const;

    // Has no default value, unlike the plain members below, so a constructor that leaves it out
    // leaves it undefined.
    AppEnvironment *m_env;
    qint64 m_accountId = 0;
    bool m_loaded = false;
    QList<Folder> m_folders;
    // By folder id, as the server last listed each.
    QHash<qint64, FolderListing> m_listings;
    // In the order the entries were first added, as they are written.
    QList<std::pair<qint64, bool>> m_selection;
    // Invalid until it is set, and dateText() is empty for as long.
    QDateTime m_date;
    bool m_saving = false;
    bool m_refreshing = false;
};

} // namespace korvane
