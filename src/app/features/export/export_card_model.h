/*
 * Declares the state behind the two stages of an export: what is to be exported, and how far the
 * writing has got. The card creates a selection model for one dialog and reads selection() once it
 * is answered; the progress stays in the card. Choices travel as list indexes, with -1 for nothing
 * chosen. The slow parts are private coroutines, so the invokable methods can return before the
 * work is done.
 */
#pragma once

#include "database/records.h"
#include "shared/view_model.h"

#include <QHash>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvane {

// The folder choice of an export: an account, then one of its folders with
// its number of archived e-mails.
class ExportSelectionModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the export card")
    Q_PROPERTY(QStringList accountLabels READ accountLabels CONSTANT)
    Q_PROPERTY(int accountIndex READ accountIndex NOTIFY accountIndexChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY foldersChanged)
    Q_PROPERTY(QStringList folderLabels READ folderLabels NOTIFY foldersChanged)
    Q_PROPERTY(int folderIndex READ folderIndex NOTIFY folderIndexChanged)
    Q_PROPERTY(bool canExport READ canExport NOTIFY folderIndexChanged)

public:
    ExportSelectionModel(AppEnvironment *environment, QList<Account> accounts, QObject *parent = nullptr);

    QStringList accountLabels() const;
    int accountIndex() const { return m_accountIndex; }
    bool loading() const { return m_loading; }
    QStringList folderLabels() const;
    int folderIndex() const { return m_folderIndex; }
    // Depends on the folder index alone, so folderIndexChanged is enough to keep the button right.
    bool canExport() const { return m_folderIndex >= 0; }

    // An index out of range is ignored. Choosing the current account again reads its folders anew.
    Q_INVOKABLE void chooseAccount(int index);
    // Ignored while folders are loading, as well as for an index out of range.
    Q_INVOKABLE void chooseFolder(int index);

    // The chosen folder's id and display name.
    std::optional<std::pair<qint64, QString>> selection() const;

Q_SIGNALS:
    void accountIndexChanged();
    // Emitted twice for a completed load, at its start and its end, because it also announces
    // loading.
    void foldersChanged();
    void folderIndexChanged();

private:
    QCoro::Task<void> loadFolders(qint64 accountId, quint64 generation);

    // Not changed after construction, which is what lets accountLabels be CONSTANT.
    QList<Account> m_accounts;
    int m_accountIndex = -1;
    bool m_loading = false;
    QList<Folder> m_folders;
    // By folder id; a folder without an entry is shown with 0.
    QHash<qint64, qint64> m_counts;
    // Has meaning only together with the current m_folders, so it is reset whenever that list is
    // replaced.
    int m_folderIndex = -1;
    // Raised with each accepted account choice; a read whose number no longer matches is
    // discarded.
    quint64 m_generation = 0;
};

// The export card: asks for a folder and a destination, exports, and shows
// the progress and the result.
class ExportCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY progressChanged)
    Q_PROPERTY(int exportDone READ exportDone NOTIFY progressChanged)
    Q_PROPERTY(int exportTotal READ exportTotal NOTIFY progressChanged)

public:
    enum class Format { Eml, Mbox };
    Q_ENUM(Format)

    explicit ExportCardModel(QObject *parent = nullptr);
    explicit ExportCardModel(AppEnvironment *environment, QObject *parent = nullptr);

    bool isExporting() const { return m_exporting; }
    int exportDone() const { return m_done; }
    int exportTotal() const { return m_total; }

    // The type is written in full because moc keeps it as text and the enum is looked up by that
    // name.
    Q_INVOKABLE void startExport(korvane::ExportCardModel::Format format);

Q_SIGNALS:
    void progressChanged();

private:
    QCoro::Task<void> exportFlow(Format format);
    void setProgress(bool exporting, int done, int total);

    // True from the chosen destination until the service ends. m_asking covers the time before,
    // and the two are never true together.
    bool m_exporting = false;
    bool m_asking = false;
    int m_done = 0;
    // Is 0 before the first report, so a view that divides by it has to allow for that.
    int m_total = 0;
};

} // namespace korvane
