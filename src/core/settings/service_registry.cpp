/*
 * Builds settings and services on demand, each getter first asking the others for what its object
 * stands on: the sync service pulls in the database, the mail service, the attachment storage and
 * the tokens, and the database asks the storage path setting. When the path changes, the objects
 * built on it are dropped, storageScopeReset() tells holders to ask again, and the readiness is
 * computed anew. Settings holders and the readiness object are children of the registry, while
 * services are shared, so a caller may keep an old one past its replacement. The members have no
 * lock, so calls must come from one thread.
 */
#include "service_registry.h"

#include "async/error.h"
#include "async/start_task.h"
#include "database/app_database.h"
#include "export/export_service.h"
#include "extract/attachment_indexer.h"
#include "import/eml_import_service.h"
#include "mail/mail_service.h"
#include "mail/oauth_tokens.h"
#include "mail/sync_service.h"
#include "platform/platform_services.h"
#include "platform/logging.h"
#include "storage/attachment_storage.h"
#include "storage/bookmark_service.h"
#include "storage/secure_storage.h"
#include "storage/storage_readiness.h"

#include <QDir>

namespace korvane {

ServiceRegistry::ServiceRegistry(std::shared_ptr<PreferenceStore> store, std::shared_ptr<const PlatformServices> platform,
                                 QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_platform(std::move(platform))
{
}

ServiceRegistry::~ServiceRegistry() = default;

std::shared_ptr<PreferenceStore> ServiceRegistry::preferenceStore() const
{
    if (!m_store)
        throw Error(QStringLiteral("The preference store has not been loaded"));
    return m_store;
}

StoragePathSetting *ServiceRegistry::storagePathSetting()
{
    if (!m_storagePath) {
        // If preferenceStore() throws, the member stays null and the next request tries again; the
        // other getters rely on the same order.
        m_storagePath = new StoragePathSetting(preferenceStore(), this);
        // The database and the attachment storage read the path through this getter, so the
        // connection exists before anything built on the path does.
        connect(m_storagePath, &StoragePathSetting::changed, this, &ServiceRegistry::onStoragePathChanged);
    }
    return m_storagePath;
}

AppLocaleSetting *ServiceRegistry::appLocaleSetting()
{
    if (!m_appLocale)
        m_appLocale = new AppLocaleSetting(preferenceStore(), this);
    return m_appLocale;
}

ThemeModeSetting *ServiceRegistry::themeModeSetting()
{
    if (!m_themeMode)
        m_themeMode = new ThemeModeSetting(preferenceStore(), this);
    return m_themeMode;
}

BatchSizeSetting *ServiceRegistry::batchSizeSetting()
{
    if (!m_batchSize)
        m_batchSize = new BatchSizeSetting(preferenceStore(), this);
    return m_batchSize;
}

AttachmentIndexingSetting *ServiceRegistry::attachmentIndexingSetting()
{
    if (!m_attachmentIndexing) {
        m_attachmentIndexing = new AttachmentIndexingSetting(preferenceStore(), this);
        // Reaches only an indexer that already exists; one built later reads the setting in
        // attachmentIndexer().
        connect(m_attachmentIndexing, &AttachmentIndexingSetting::changed, this, [this] {
            if (m_indexer)
                m_indexer->setPaused(m_attachmentIndexing->paused());
        });
    }
    return m_attachmentIndexing;
}

std::shared_ptr<AttachmentIndexer> ServiceRegistry::attachmentIndexer()
{
    if (!m_indexer) {
        m_indexer = std::make_shared<AttachmentIndexer>(appDatabase(), std::make_shared<AttachmentTextExtractor>());
        // Asking for the setting here also creates its holder, and with it the connection that
        // passes later changes on.
        m_indexer->setPaused(attachmentIndexingSetting()->paused());
        // Archiving and import go first; the reading waits for their end.
        m_indexer->setBusyCheck([this] {
            // Reads the members rather than the getters, so that asking whether something runs
            // does not build it, and a replaced service is seen.
            return (m_sync && m_sync->isRunning()) || (m_import && m_import->isRunning());
        });
    }
    return m_indexer;
}

void ServiceRegistry::discardIndexer()
{
    if (!m_indexer)
        return;
    // Its reading ends at once; what it had not stored waits for the next run.
    auto stopping = [](std::shared_ptr<AttachmentIndexer> indexer) -> QCoro::Task<void> { co_await indexer->stop(); };
    // The member is emptied before stop() begins, so a request made meanwhile builds a new
    // indexer. The coroutine's parameter keeps the old one alive until stop() has finished.
    startTask(stopping(std::exchange(m_indexer, nullptr)), this, {});
}

AutoTrashTimerSetting *ServiceRegistry::autoTrashTimerSetting()
{
    if (!m_autoTrash)
        m_autoTrash = new AutoTrashTimerSetting(preferenceStore(), this);
    return m_autoTrash;
}

std::shared_ptr<MailService> ServiceRegistry::mailService()
{
    if (!m_mail)
        m_mail = std::make_shared<MailService>();
    return m_mail;
}

void ServiceRegistry::useMailService(std::shared_ptr<MailService> mail)
{
    // After a null pointer the next mailService() builds a default one.
    m_mail = std::move(mail);
}

std::shared_ptr<SecureStorageService> ServiceRegistry::secureStorageService()
{
    if (!m_secureStorage)
        m_secureStorage = std::make_shared<SecureStorageService>(preferenceStore(), std::make_shared<KeychainCredentialStore>());
    return m_secureStorage;
}

std::shared_ptr<OAuthTokenService> ServiceRegistry::oauthTokens()
{
    if (!m_oauthTokens)
        m_oauthTokens = std::make_shared<OAuthTokenService>(secureStorageService(), OAuthProviders::fromBuildSettings());
    return m_oauthTokens;
}

void ServiceRegistry::useOAuthProviders(OAuthProviders providers)
{
    // The providers change inside the one token service, so a sync service that was given it
    // earlier needs no rebuilding.
    oauthTokens()->setProviders(std::move(providers));
}

std::shared_ptr<BookmarkService> ServiceRegistry::bookmarkService()
{
    if (!m_bookmarks)
        m_bookmarks = std::make_shared<BookmarkService>(preferenceStore());
    return m_bookmarks;
}

std::shared_ptr<AppDatabase> ServiceRegistry::appDatabase()
{
    if (!m_database) {
        const auto path = storagePathSetting()->path();
        if (!path)
            throw Error(QStringLiteral("Storage path not set"));
        // A storage path of /data/mail gives /data/mail/korvane.sqlite.
        m_database = std::make_shared<AppDatabase>(QDir(*path).filePath(QStringLiteral("korvane.sqlite")));
    }
    return m_database;
}

std::shared_ptr<AttachmentStorageService> ServiceRegistry::attachmentStorageService()
{
    if (!m_attachments) {
        const auto path = storagePathSetting()->path();
        if (!path)
            throw Error(QStringLiteral("Storage path not set"));
        m_attachments = std::make_shared<AttachmentStorageService>(*path);
    }
    return m_attachments;
}

std::shared_ptr<SyncService> ServiceRegistry::syncService()
{
    if (!m_sync) {
        m_sync = std::make_shared<SyncService>(appDatabase(), mailService(), attachmentStorageService());
        m_sync->setOAuthTokens(oauthTokens());
    }
    return m_sync;
}

std::shared_ptr<ExportService> ServiceRegistry::exportService()
{
    if (!m_export)
        m_export = std::make_shared<ExportService>(appDatabase());
    return m_export;
}

std::shared_ptr<EmlImportService> ServiceRegistry::emlImportService()
{
    if (!m_import)
        m_import = std::make_shared<EmlImportService>(appDatabase(), attachmentStorageService());
    return m_import;
}

// The member is emptied before dispose() runs, so code that asks for the service while the old one
// closes gets a new one. Without a service nothing happens.
void ServiceRegistry::discardSyncService()
{
    // Listeners of the old channel see it close; a run in progress keeps its own references.
    if (m_sync)
        std::exchange(m_sync, nullptr)->dispose();
}

StorageReadiness *ServiceRegistry::storageReady()
{
    if (!m_storageReady) {
        // Passes functions rather than values, so that the readiness can ask for the path and
        // database of the moment, not those of its creation.
        m_storageReady = new StorageReadiness([this] { return storagePathSetting()->path(); },
                                              [this] { return appDatabase(); }, this);
        // The member is set by now, so a request for the readiness made during the computation
        // gets this same object.
        m_storageReady->recompute();
    }
    return m_storageReady;
}

// Leaves the attachment storage and the readiness as they are; discardStorageReady() is the
// separate call that computes the readiness again.
void ServiceRegistry::discardAppDatabase()
{
    disposeDatabase();
    // Holders of the old object ask again and get one for the same folder.
    Q_EMIT storageScopeReset();
}

void ServiceRegistry::disposeDatabase()
{
    // The users of the database go before the database itself, and they go even if no database is
    // open.
    discardIndexer();
    discardSyncService();
    m_import.reset();
    m_export.reset();
    if (!m_database)
        return;
    // Holders of the old object keep it alive; it only stops taking requests.
    auto closing = [](std::shared_ptr<AppDatabase> database) -> QCoro::Task<void> { co_await database->close(); };
    // The move leaves m_database null at once, so the next appDatabase() makes a new object even
    // while the old one is still closing. A failure to close is only logged.
    startTask(closing(std::move(m_database)), this,
              [](const Error &e) { qCWarning(lcDatabase) << "Closing the archive failed:" << e.message(); });
}

void ServiceRegistry::discardStorageReady()
{
    // The object is recomputed in place, so pointers to it stay valid; if there is none yet, its
    // first request computes it.
    if (m_storageReady)
        m_storageReady->recompute();
}

void ServiceRegistry::onStoragePathChanged()
{
    disposeDatabase();
    // disposeDatabase() keeps the attachment storage because it depends on the folder alone; here
    // the folder itself has changed.
    m_attachments.reset();
    discardSyncService();
    m_import.reset();
    m_export.reset();
    // Emitted once the members built on the old path are empty, so a listener that asks right away
    // gets objects for the new one.
    Q_EMIT storageScopeReset();
    if (m_storageReady)
        m_storageReady->recompute();
}

} // namespace korvane
