#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include "korvane_app.h"
#include "l10n/message_catalogue.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/notice_center.h"

namespace korvane {

class ImportWorkflow;
class ServiceRegistry;
class WindowsUpdateService;

// The addresses the application opens; fixed settings of the build.
struct AppLinks {
    QString privacyPolicy;
    QString terms;
    QString contact;
    static AppLinks fromBuild();
};

// What every view model of one window needs: the registry, the notice channel,
// the dialog host, the catalogue and the build's links. QML reads it as the
// singleton App; view models take the current one when they are created.
class AppEnvironment : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(korvane::KorvaneApp *root READ root CONSTANT)
    Q_PROPERTY(korvane::MessageCatalogue *catalogue READ catalogue CONSTANT)
    Q_PROPERTY(korvane::NoticeCenter *notices READ notices CONSTANT)
    Q_PROPERTY(korvane::DialogService *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(korvane::Navigator *navigation READ navigation CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    AppEnvironment(ServiceRegistry *registry, KorvaneApp *root, MessageCatalogue *catalogue, QObject *parent = nullptr);
    ~AppEnvironment() override;

    static AppEnvironment *current();
    static AppEnvironment *create(QQmlEngine *, QJSEngine *);

    ServiceRegistry *registry() const { return m_registry; }
    KorvaneApp *root() const { return m_root; }
    MessageCatalogue *catalogue() const { return m_catalogue; }
    NoticeCenter *notices() const { return m_notices; }
    DialogService *dialogs() const { return m_dialogs; }
    Navigator *navigation() const { return m_navigation; }
    // The window's imports started from account cards.
    ImportWorkflow *imports() const { return m_imports; }
    QString version() const;

    const AppLinks &links() const { return m_links; }
    void setLinks(AppLinks links) { m_links = std::move(links); }

    WindowsUpdateService *updateService() const { return m_updateService; }
    void setUpdateService(WindowsUpdateService *service) { m_updateService = service; }

    // Opens a web address in the default browser; a failure is not reported.
    bool openUrl(const QString &url) const;

private:
    ServiceRegistry *m_registry;
    KorvaneApp *m_root;
    MessageCatalogue *m_catalogue;
    NoticeCenter *m_notices;
    DialogService *m_dialogs;
    Navigator *m_navigation;
    ImportWorkflow *m_imports;
    AppLinks m_links;
    WindowsUpdateService *m_updateService = nullptr;
};

} // namespace korvane
