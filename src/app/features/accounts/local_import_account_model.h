#pragma once

#include "shared/view_model.h"

#include <QtQml/qqmlregistration.h>

namespace korvane {

// The dialog that creates an account without a server, used only for imports.
class LocalImportAccountModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the accounts view")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)

public:
    explicit LocalImportAccountModel(AppEnvironment *environment, QObject *parent = nullptr);

    QString nameError() const { return m_nameError; }
    bool saving() const { return m_saving; }

    // "local-import-<microseconds since 1970>@<domain>", never the same twice in one run.
    static QString newAddress();

    Q_INVOKABLE void save();

Q_SIGNALS:
    void nameChanged();
    void changed();
    // The account is stored: the dialog closes with yes.
    void saved();

private:
    QCoro::Task<void> store(QString name);

    QString m_name;
    QString m_nameError;
    bool m_saving = false;
};

} // namespace korvane
