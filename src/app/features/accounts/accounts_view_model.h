#pragma once

#include "database/records.h"
#include "database/watched_query.h"
#include "shared/view_model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace korvane {

// The accounts view: every account of the archive as a card, following the
// accounts table, and the flows that start from it (add, delete, and the
// views it opens on top of the shell).
class AccountsViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    // Some server account was archived before: only then is "archiving again" a thing to mention.
    Q_PROPERTY(bool anyArchived READ anyArchived NOTIFY stateChanged)

public:
    enum class State { Loading, Failed, Ready };
    Q_ENUM(State)
    enum Role {
        IdRole = Qt::UserRole + 1,
        DisplayNameRole,
        // The address, or "Local email import only" for a local account.
        SubtitleRole,
        // "Last sync: 5.3.2024 9:07", or empty when never archived.
        LastSyncRole,
        // "imap", "pop3" or "local".
        ProtocolRole,
        ImportRunningRole,
    };
    enum class AddChoice { Remote, LocalImport };
    Q_ENUM(AddChoice)

    explicit AccountsViewModel(QObject *parent = nullptr);
    explicit AccountsViewModel(AppEnvironment *environment, QObject *parent = nullptr);
    ~AccountsViewModel() override;

    State state() const { return m_state; }
    QString errorText() const { return m_errorText; }
    int count() const { return int(m_accounts.size()); }
    bool anyArchived() const
    {
        return std::any_of(m_accounts.cbegin(), m_accounts.cend(), [](const Account &a) {
            return a.lastSyncAt.has_value() && a.protocol != MailProtocol::local;
        });
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The fixed form of the last-sync time in every language: d.M.yyyy H:mm.
    static QString formatLastSync(const QDateTime &time);

    Q_INVOKABLE void addAccount();
    Q_INVOKABLE void edit(qint64 accountId);
    Q_INVOKABLE void manageFolders(qint64 accountId);
    Q_INVOKABLE void confirmDelete(qint64 accountId);

    // The card's import: source, picker, progress and result.
    Q_INVOKABLE void importEml(qint64 accountId);
    // The archiving dialog of a server account.
    Q_INVOKABLE void synchronize(qint64 accountId);

Q_SIGNALS:
    void stateChanged();

private:
    void deliver(const QList<Account> &accounts);
    void importRunningChanged(qint64 accountId);
    std::optional<Account> account(qint64 id) const;
    QCoro::Task<void> runAdd();
    QCoro::Task<void> runDelete(Account account);

    AppEnvironment *m_env;
    State m_state = State::Loading;
    QString m_errorText;
    QList<Account> m_accounts;
    Watch<QList<Account>> m_watch;
};

} // namespace korvane
