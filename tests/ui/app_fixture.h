/*
 * Builds the application's object graph on a temporary INI file and plays the user for it, so view
 * models can run without a window. The constructor writes the preferences, loads the store, then
 * creates registry, catalogue, root and environment in that order, since each later object takes
 * raw pointers to earlier ones. Requests from the dialog service are logged and answered through
 * queued calls on the context object, so a test sets its answers first, triggers the action, then
 * waits for the logs to change.
 */
#pragma once

// One window's worth of application for view-model tests, without a window.

#include "app_environment.h"
#include "common/test_support.h"
#include "platform/platform_services.h"
#include "platform/standard_folders.h"
#include "settings/service_registry.h"

#include <QTemporaryDir>
#include <QtTest>

namespace korvane::test {

class RecordingOpener : public UrlOpener {
public:
    bool openUrl(const QString &url) override
    {
        opened << url;
        // The address is recorded before the callback runs, so the callback already finds it in
        // the list. The return value depends on the flag alone, not on what the callback does.
        if (onOpen)
            onOpen(url);
        return handles;
    }
    QStringList opened;
    // Whether the system has a program for what is opened.
    bool handles = true;
    // What the browser does with the page (follows a sign-in's redirect, say).
    std::function<void(const QString &)> onOpen;
};

// One window's worth of application: preferences in a temporary file, the
// registry, catalogue, root and environment, and a scripted user who answers
// the dialogs from a queue (an invalid answer dismisses).
struct AppFixture {
    explicit AppFixture(std::optional<QString> storagePath = std::nullopt)
    {
        documents = dir.filePath(QStringLiteral("Documents"));
        QSettings prefs(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
        // With nullopt the key stays out of the file; an engaged optional is written whatever it
        // holds, so "no entry" and "an entry" are separate starting states.
        if (storagePath)
            prefs.setValue(kStoragePathKey, *storagePath);
        // prefs is still open here, so the key is put into the file explicitly before the store
        // opens the same path.
        prefs.sync();
        const QString ini = dir.filePath(QStringLiteral("prefs.ini"));
        auto store = awaitTask(
            PreferenceStore::load([ini] { return std::make_unique<QSettings>(ini, QSettings::IniFormat); }));
        auto platform = std::make_shared<PlatformServices>();
        platform->standardFolders = std::make_shared<FixedFolders>(documents);
        platform->urlOpener = opener;
        registry = std::make_unique<ServiceRegistry>(store, platform);
        catalogue = std::make_unique<MessageCatalogue>(nullptr);
        catalogue->setLanguage(QStringLiteral("en"));
        root = std::make_unique<KorvaneApp>(registry.get());
        env = std::make_unique<AppEnvironment>(registry.get(), root.get(), catalogue.get());
        env->setUpdateService(nullptr);

        QObject::connect(env->notices(), &NoticeCenter::noticeRequested, &context,
                         [this](const QString &text, NoticeCenter::Kind kind, int) {
                             notices << text;
                             // Appended together with the text, so errorNotices[i] tells whether
                             // notices[i] was an error.
                             errorNotices << (kind == NoticeCenter::Kind::Error);
                         });
        auto *dialogs = env->dialogs();
        QObject::connect(dialogs, &DialogService::folderPickRequested, &context, [this](int id, const QString &title) {
            asked << title;
            answerLater(id);
        });
        QObject::connect(dialogs, &DialogService::filePickRequested, &context,
                         [this](int id, const QString &title, const QStringList &filters, bool multiple) {
                             asked << title;
                             // The filters and the multiple flag become one string: a single "EML
                             // (*.eml)" with multiple set is logged as "EML (*.eml) (several)".
                             fileFilters << filters.join(u';') + (multiple ? QStringLiteral(" (several)") : QString());
                             answerLater(id);
                         });
        QObject::connect(dialogs, &DialogService::questionRequested, &context,
                         [this](int id, const QString &title, const QString &body, const QVariantList &, bool,
                                const QString &note) {
                             asked << title;
                             questionBodies << body;
                             questionNotes << note;
                             answerLater(id);
                         });
        QObject::connect(dialogs, &DialogService::dialogRequested, &context,
                         [this](int id, const QString &kind, QObject *model) {
                             asked << kind;
                             // The callback runs inside the signal and may use the model at once;
                             // its result is delivered later through the event loop. Without a
                             // callback the dialog is dismissed. The answers queue is not touched
                             // here.
                             QVariant answer = onDialog ? onDialog(model) : QVariant();
                             QMetaObject::invokeMethod(
                                 &context, [this, id, answer] { env->dialogs()->answer(id, answer); },
                                 Qt::QueuedConnection);
                         });
    }
    ~AppFixture()
    {
        // Reverse of the build order: the environment points to root, registry and catalogue, and
        // root points to the registry. The temporary folder still exists while the loop settles,
        // because members are destroyed after this body.
        env.reset();
        root.reset();
        catalogue.reset();
        registry.reset();
        settle(20);
    }

    void answerLater(int id)
    {
        // The answer is taken when the question is asked, not when it is delivered. One queued
        // after the request comes too late for it: that dialog is dismissed and the value goes to
        // the next question.
        const QVariant answer = answers.isEmpty() ? QVariant() : answers.takeFirst();
        QMetaObject::invokeMethod(&context, [this, id, answer] { env->dialogs()->answer(id, answer); },
                                  Qt::QueuedConnection);
    }
    bool waitForRoot(KorvaneApp::RootView view) { return waitUntil([&] { return root->rootView() == view; }); }
    QString storagePath() const { return registry->storagePathSetting()->pathText(); }

    QTemporaryDir dir;
    QString documents;
    // Shared with the platform services, so a test can still change its flag or callback after the
    // fixture is built.
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<MessageCatalogue> catalogue;
    std::unique_ptr<KorvaneApp> root;
    std::unique_ptr<AppEnvironment> env;
    QObject context;
    QVariantList answers;
    std::function<QVariant(QObject *)> onDialog;
    // Holds titles for pickers and questions but the kind for other dialogs, in the order asked.
    // Bodies and notes grow only with questions, so their indexes differ from these.
    QStringList asked;
    QStringList questionBodies;
    QStringList questionNotes;
    QStringList fileFilters;
    QStringList notices;
    QList<bool> errorNotices;
};

} // namespace korvane::test
