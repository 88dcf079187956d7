#pragma once

#include "setting_holders.h"

#include <QObject>

#include <memory>

namespace korvane {

class AppDatabase;
class AttachmentIndexer;
class AttachmentStorageService;
class BookmarkService;
class EmlImportService;
class ExportService;
class MailService;
class OAuthProviders;
class OAuthTokenService;
class SecureStorageService;
class StorageReadiness;
class SyncService;
struct PlatformServices;

// Creates the application's settings holders and services on first request
// and keeps them for the run. Everything built on the storage path is disposed
// when the path changes and created anew for the new path at its next request.
class ServiceRegistry : public QObject {
    Q_OBJECT

public:
    ServiceRegistry(std::shared_ptr<PreferenceStore> store, std::shared_ptr<const PlatformServices> platform,
                    QObject *parent = nullptr);
    ~ServiceRegistry() override;

    // Throws Error when start-up has not provided a store.
    std::shared_ptr<PreferenceStore> preferenceStore() const;
    std::shared_ptr<const PlatformServices> platform() const { return m_platform; }

    StoragePathSetting *storagePathSetting();
    AppLocaleSetting *appLocaleSetting();
    ThemeModeSetting *themeModeSetting();
    BatchSizeSetting *batchSizeSetting();
    AutoTrashTimerSetting *autoTrashTimerSetting();
    AttachmentIndexingSetting *attachmentIndexingSetting();

    // One per run; neither depends on the storage path.
    std::shared_ptr<MailService> mailService();
    // The mail service to hand out from now on instead of a default one (one
    // configured to trust a private certificate authority, say); the
    // archiving service built next uses it.
    void useMailService(std::shared_ptr<MailService> mail);
    std::shared_ptr<SecureStorageService> secureStorageService();
    // One per run: renews OAuth2 accounts' access tokens; the providers are
    // this build's unless replaced.
    std::shared_ptr<OAuthTokenService> oauthTokens();
    void useOAuthProviders(OAuthProviders providers);
    // One per run; not tied to the storage path.
    std::shared_ptr<BookmarkService> bookmarkService();

    // Throws Error("Storage path not set") without a storage path.
    std::shared_ptr<AppDatabase> appDatabase();

    // Throws Error("Storage path not set") without a storage path.
    std::shared_ptr<AttachmentStorageService> attachmentStorageService();

    // Built on the database, the mail service and the attachment storage;
    // replaced (its progress channel closed) when the storage path changes.
    std::shared_ptr<SyncService> syncService();

    // Built on the database and the attachment storage; replaced when the storage path changes.
    std::shared_ptr<EmlImportService> emlImportService();
    // Built on the database; replaced when the storage path changes.
    std::shared_ptr<ExportService> exportService();
    // Built on the database, paused as the setting says; stopped and
    // replaced when the storage path changes. Not started by itself.
    std::shared_ptr<AttachmentIndexer> attachmentIndexer();
    // Ends the indexer's reading at once (its helper process too) and drops it.
    void discardIndexer();

    // Computed once on first request, again after every path change and on recompute().
    StorageReadiness *storageReady();

    // The recovery view's explicit discards.
    void discardAppDatabase();
    void discardStorageReady();

Q_SIGNALS:
    // The entries built on the storage path have been disposed (path change or
    // explicit discard); holders request them again.
    void storageScopeReset();

private:
    void onStoragePathChanged();
    void discardSyncService();
    void disposeDatabase();

    std::shared_ptr<PreferenceStore> m_store;
    std::shared_ptr<const PlatformServices> m_platform;
    StoragePathSetting *m_storagePath = nullptr;
    AppLocaleSetting *m_appLocale = nullptr;
    ThemeModeSetting *m_themeMode = nullptr;
    BatchSizeSetting *m_batchSize = nullptr;
    AutoTrashTimerSetting *m_autoTrash = nullptr;
    AttachmentIndexingSetting *m_attachmentIndexing = nullptr;
    std::shared_ptr<AttachmentIndexer> m_indexer;
    std::shared_ptr<AppDatabase> m_database;
    std::shared_ptr<AttachmentStorageService> m_attachments;
    std::shared_ptr<SyncService> m_sync;
    std::shared_ptr<EmlImportService> m_import;
    std::shared_ptr<ExportService> m_export;
    std::shared_ptr<MailService> m_mail;
    std::shared_ptr<SecureStorageService> m_secureStorage;
    std::shared_ptr<OAuthTokenService> m_oauthTokens;
    std::shared_ptr<BookmarkService> m_bookmarks;
    StorageReadiness *m_storageReady = nullptr;
};

} // namespace korvane
