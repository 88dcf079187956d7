#pragma once

#include "shared/view_model.h"

#include <QtQml/qqmlregistration.h>

namespace korvane {

// The recovery view's actions for a storage folder that cannot be used.
class StorageRecoveryModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit StorageRecoveryModel(QObject *parent = nullptr);
    explicit StorageRecoveryModel(AppEnvironment *environment, QObject *parent = nullptr);

    bool busy() const { return m_busy; }

    // Any folder: it is opened, or becomes a new archive.
    Q_INVOKABLE void pickExistingDatabase();
    // A folder created as needed, then opened or made a new archive.
    Q_INVOKABLE void createNewArchive();
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void busyChanged();

private:
    QCoro::Task<void> switchTo(QString dialogTitleKey, bool create);
    void setBusy(bool busy);

    bool m_busy = false;
};

} // namespace korvane
