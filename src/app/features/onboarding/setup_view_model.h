#pragma once

#include "shared/view_model.h"

#include <QtQml/qqmlregistration.h>

namespace korvane {

// The introduction: three pages; in its first-start form the last page
// chooses the storage folder, in its dialog form it only closes.
class SetupViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dialogForm READ dialogForm WRITE setDialogForm NOTIFY dialogFormChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit SetupViewModel(QObject *parent = nullptr);
    SetupViewModel(AppEnvironment *environment, bool dialogForm, QObject *parent = nullptr);

    bool dialogForm() const { return m_dialogForm; }
    void setDialogForm(bool dialogForm);
    int currentPage() const { return m_page; }
    // Where the page area settled (also after a swipe).
    void setCurrentPage(int page);
    int pageCount() const { return 3; }
    bool busy() const { return m_busy; }

    Q_INVOKABLE void next();
    Q_INVOKABLE void prev();
    Q_INVOKABLE void pickStoragePath();
    Q_INVOKABLE void useDefaultPath();

Q_SIGNALS:
    void dialogFormChanged();
    void currentPageChanged();
    void busyChanged();

private:
    QCoro::Task<void> pickStoragePathFlow();
    QCoro::Task<void> useDefaultPathFlow();
    void setBusy(bool busy);
    void runQuietly(QCoro::Task<void> task);

    bool m_dialogForm = false;
    int m_page = 0;
    bool m_busy = false;
};

} // namespace korvane
