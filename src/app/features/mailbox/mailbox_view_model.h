#pragma once

#include "database/records.h"
#include "database/watched_query.h"
#include "email_list_model.h"
#include "shared/view_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvane {

// The mailbox destination: an account and one of its folders chosen at the
// top, the folder's archived mail below as a live list, with a selection
// mode for deleting several at once and a confirmed swipe for one.
class MailboxViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State accountsState READ accountsState NOTIFY accountsChanged)
    Q_PROPERTY(QString accountsError READ accountsError NOTIFY accountsChanged)
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY accountsChanged)
    Q_PROPERTY(int accountIndex READ accountIndex NOTIFY accountsChanged)
    Q_PROPERTY(State foldersState READ foldersState NOTIFY foldersChanged)
    Q_PROPERTY(QString foldersError READ foldersError NOTIFY foldersChanged)
    Q_PROPERTY(QVariantList folders READ folders NOTIFY foldersChanged)
    Q_PROPERTY(int folderIndex READ folderIndex NOTIFY foldersChanged)
    Q_PROPERTY(ListState listState READ listState NOTIFY listChanged)
    Q_PROPERTY(QString listError READ listError NOTIFY listChanged)
    Q_PROPERTY(EmailListModel *emails READ emails NOTIFY listChanged)
    Q_PROPERTY(qint64 count READ count NOTIFY countChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY countChanged)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY countChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY countChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY countChanged)

public:
    enum class State { Loading, Failed, Empty, Ready };
    Q_ENUM(State)
    enum class ListState { NoFolder, ListLoading, ListFailed, ListEmpty, ListReady };
    Q_ENUM(ListState)

    explicit MailboxViewModel(QObject *parent = nullptr);
    explicit MailboxViewModel(AppEnvironment *environment, QObject *parent = nullptr);
    ~MailboxViewModel() override;

    State accountsState() const { return m_accountsState; }
    QString accountsError() const { return m_accountsError; }
    // {id, name} of every account.
    QVariantList accounts() const;
    int accountIndex() const;
    State foldersState() const { return m_foldersState; }
    QString foldersError() const { return m_foldersError; }
    // {id, name} of the chosen account's folders.
    QVariantList folders() const;
    int folderIndex() const;
    ListState listState() const { return m_listState; }
    QString listError() const { return m_listError; }
    EmailListModel *emails() const { return m_emails.get(); }
    qint64 count() const { return m_count; }
    QString counterText() const;
    bool selectionMode() const { return m_selectionMode; }
    int selectedCount() const { return m_emails ? m_emails->selectedCount() : 0; }
    bool allSelected() const;
    std::optional<qint64> selectedAccountId() const { return m_accountId; }
    std::optional<qint64> selectedFolderId() const { return m_folderId; }

    Q_INVOKABLE void chooseAccount(int index);
    Q_INVOKABLE void chooseFolder(int index);
    // A tap on a line: opens the message, or ticks it in selection mode.
    Q_INVOKABLE void activate(int row);
    Q_INVOKABLE void startSelection();
    Q_INVOKABLE void endSelection();
    // "Select all", or "Clear selection" when all are selected.
    Q_INVOKABLE void toggleSelectAll();
    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void deleteSelected();
    // A line swiped away: asks, and answers through swipeAnswered.
    Q_INVOKABLE void confirmSwipeDelete(int row);

Q_SIGNALS:
    void accountsChanged();
    void foldersChanged();
    void listChanged();
    void countChanged();
    // Whether the swiped line goes (true) or comes back.
    void swipeAnswered(qint64 emailId, bool deleted);

private:
    void setAccount(std::optional<qint64> id);
    void setFolder(std::optional<qint64> id);
    void setSelectionMode(bool on);
    QCoro::Task<void> runSwipeDelete(qint64 id);
    QCoro::Task<void> runDeleteSelected(QList<qint64> ids);
    QString errorText(const Error &e) const;

    std::shared_ptr<AppDatabase> m_database;
    State m_accountsState = State::Loading;
    QString m_accountsError;
    QList<Account> m_accounts;
    std::optional<qint64> m_accountId;
    bool m_accountChosen = false;
    State m_foldersState = State::Loading;
    QString m_foldersError;
    QList<Folder> m_folders;
    std::optional<qint64> m_folderId;
    ListState m_listState = ListState::NoFolder;
    QString m_listError;
    std::unique_ptr<EmailListModel> m_emails;
    qint64 m_count = 0;
    bool m_selectionMode = false;
    Watch<QList<Account>> m_accountsWatch;
    Watch<QList<Folder>> m_foldersWatch;
    Watch<QList<EmailListKey>> m_listWatch;
    Watch<qint64> m_countWatch;
};

} // namespace korvane
