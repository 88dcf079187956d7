/*
 * Works out which root view and which theme the window shows, and signals only when a result
 * differs from the one already held. Changes of the storage path or its readiness run evaluate();
 * changes of the theme setting or the application palette run evaluateTheme(). Both compute into
 * local variables first and compare them with the members before storing, so repeated triggers
 * cause no needless redraw.
 */
#include "korvane_app.h"

#include "database/app_database.h"
#include "platform/logging.h"
#include "settings/service_registry.h"
#include "storage/storage_readiness.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace korvane {

KorvaneApp::KorvaneApp(ServiceRegistry *registry, QObject *parent) : QObject(parent), m_registry(registry)
{
    connect(registry->storagePathSetting(), &StoragePathSetting::changed, this, &KorvaneApp::evaluate);
    connect(registry->storageReady(), &StorageReadiness::stateChanged, this, &KorvaneApp::evaluate);
    evaluate();
    // QColor lightness runs from 0 to 255, so a window colour of 40 counts as dark and one of 240
    // as light. The source must be in place before evaluateTheme() runs below, because an empty
    // one counts as light.
    m_systemDark = [] {
        const auto window = QGuiApplication::palette().color(QPalette::Window);
        return window.lightness() < 128;
    };
    connect(registry->themeModeSetting(), &ThemeModeSetting::changed, this, &KorvaneApp::evaluateTheme);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    evaluateTheme();
}

void KorvaneApp::setSystemDarkSource(std::function<bool()> source)
{
    m_systemDark = std::move(source);
    evaluateTheme();
}

bool KorvaneApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        evaluateTheme();
    return QObject::eventFilter(watched, event);
}

void KorvaneApp::evaluateTheme()
{
    bool dark = false;
    switch (m_registry->themeModeSetting()->mode()) {
    case ThemeModeSetting::Mode::light: dark = false; break;
    case ThemeModeSetting::Mode::dark: dark = true; break;
    case ThemeModeSetting::Mode::system: dark = m_systemDark && m_systemDark(); break;
    }
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkThemeChanged();
}

void KorvaneApp::recheckStorage()
{
    m_registry->discardAppDatabase();
    m_registry->discardStorageReady();
}

QString KorvaneApp::storagePath() const
{
    return m_registry->storagePathSetting()->pathText();
}

void KorvaneApp::evaluate()
{
    RootView view = RootView::Progress;
    QString error;
    if (!m_registry->storagePathSetting()->isSet()) {
        view = RootView::Setup;
    } else {
        auto *ready = m_registry->storageReady();
        switch (ready->state()) {
        // With the main shell shown, a new check leaves it in place, and a NotReady answer then
        // switches to Recovery. Coming from Setup, the check shows Progress.
        case StorageReadiness::State::Computing:
            // A new check keeps the shown shell or recovery view until its answer
            // differs, so the view that changed the folder can still report on it.
            view = m_rootView == RootView::MainShell || m_rootView == RootView::Recovery ? m_rootView
                                                                                          : RootView::Progress;
            error = m_recoveryError;
            break;
        case StorageReadiness::State::Ready: view = RootView::MainShell; break;
        case StorageReadiness::State::NotReady: view = RootView::Recovery; break;
        case StorageReadiness::State::Failed:
            view = RootView::Recovery;
            error = ready->errorText();
            break;
        }
    }
    // The error is compared too: a second failure with another text keeps the Recovery view but
    // must still be signalled. m_dark has no part in this.
    if (view == m_rootView && error == m_recoveryError)
        return;
    m_rootView = view;
    m_recoveryError = error;
    Q_EMIT rootViewChanged();
}

void KorvaneApp::closeDatabaseForExit()
{
    try {
        // The indexer goes before the archive it might still use is closed. An exception is only
        // logged, so the exit continues.
        m_registry->discardIndexer();
        if (m_registry->storagePathSetting()->isSet())
            m_registry->appDatabase()->closeNow();
    } catch (const std::exception &e) {
        qCWarning(lcApp) << "Closing the archive at exit failed:" << e.what();
    }
}

} // namespace korvane
