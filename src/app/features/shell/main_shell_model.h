#pragma once

#include "shared/view_model.h"

#include <QtQml/qqmlregistration.h>

namespace korvane {

// The main window's state: the chosen destination, the exit handling while
// the shell is shown, and the update notice found by its one update check.
class MainShellModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int generation READ generation NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateChanged)
    Q_PROPERTY(QString updateVersion READ updateVersion NOTIFY updateChanged)
    Q_PROPERTY(QString updateNotes READ updateNotes NOTIFY updateChanged)

public:
    explicit MainShellModel(QObject *parent = nullptr);
    explicit MainShellModel(AppEnvironment *environment, QObject *parent = nullptr);

    int selectedIndex() const { return m_selected; }
    // Bumped on every switch so the view of a destination is built afresh.
    int generation() const { return m_generation; }
    bool updateAvailable() const { return m_updateAvailable; }
    QString updateVersion() const { return m_updateVersion; }
    QString updateNotes() const { return m_updateNotes; }
    int updateChecks() const { return m_updateChecks; }

    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void openPrivacyPolicy();
    // After the shell's first frame; only the first call checks.
    Q_INVOKABLE void startUpdateCheck();
    Q_INVOKABLE void dismissUpdate();
    // Closes the notice and opens the download address, if it is an https address.
    Q_INVOKABLE void downloadUpdate();

Q_SIGNALS:
    void selectedIndexChanged();
    void updateChanged();

private:
    void startAttachmentIndexer();
    QCoro::Task<void> checkForUpdate();

    int m_selected = 0;
    int m_generation = 0;
    int m_updateChecks = 0;
    bool m_updateAvailable = false;
    QString m_updateVersion;
    QString m_updateNotes;
    QString m_downloadUrl;
};

} // namespace korvane
