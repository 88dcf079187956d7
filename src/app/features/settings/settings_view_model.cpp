/*
 * Backs the settings page: it reads theme, language, batch size, automatic trash and storage
 * folder from the registry's settings on demand, writes them back through asynchronous tasks, and
 * runs two longer jobs, deleting old mails and changing the archive folder. The constructor
 * forwards the settings' change signals, so a setter emits nothing itself and the page updates
 * once the setting reports its change. Each long job is a coroutine guarded by a member that marks
 * it as busy. The view model may be destroyed while a job waits, so a job checks a QPointer before
 * touching members again.
 */
#include "settings_view_model.h"

#include "app_environment.h"
#include "database/app_database.h"
#include "l10n/message_catalogue.h"
#include "platform/logging.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "storage/bookmark_service.h"
#include "storage/storage_migration_service.h"

#include <QLocale>
#include <QPointer>

namespace korvane {

namespace {
// A year counts as 365 days, leap days ignored: two years back from 1 June 2025 is 730 days, which
// gives 2 June 2023.
constexpr qint64 kSecondsPerYear = 365LL * 24 * 60 * 60;
}

// Needs the current environment to exist already, since the other constructor dereferences it at
// once.
SettingsViewModel::SettingsViewModel(QObject *parent) : SettingsViewModel(AppEnvironment::current(), parent) {}

SettingsViewModel::SettingsViewModel(AppEnvironment *environment, QObject *parent)
    : ViewModel(environment, parent), m_now([] { return QDateTime::currentDateTime(); })
{
    auto *registry = environment->registry();
    connect(registry->themeModeSetting(), &ThemeModeSetting::changed, this, &SettingsViewModel::themeSegmentChanged);
    connect(registry->appLocaleSetting(), &AppLocaleSetting::changed, this, &SettingsViewModel::languageCodeChanged);
    connect(registry->batchSizeSetting(), &BatchSizeSetting::changed, this, &SettingsViewModel::batchSizeChanged);
    // The batch sizes themselves never change, but their labels are formatted for the language, so
    // a language change has to refresh the list.
    connect(environment->catalogue(), &MessageCatalogue::languageChanged, this, &SettingsViewModel::batchSizesChanged);
    connect(registry->autoTrashTimerSetting(), &AutoTrashTimerSetting::changed, this,
            &SettingsViewModel::autoTrashChanged);
    connect(registry->storagePathSetting(), &StoragePathSetting::changed, this, &SettingsViewModel::storagePathChanged);
}

const QList<int> &SettingsViewModel::offeredBatchSizes()
{
    static const QList<int> sizes = {100, 200, 500, 1000, 2000, 5000};
    return sizes;
}

// Groups digits the way the language does: 5000 becomes "5,000" for "en" and "5.000" for "de".
QString SettingsViewModel::batchSizeLabel(int size, const QString &language)
{
    return QLocale(language).toString(size);
}

int SettingsViewModel::themeSegment() const
{
    switch (environment()->registry()->themeModeSetting()->mode()) {
    case ThemeModeSetting::Mode::system: return 0;
    case ThemeModeSetting::Mode::light: return 1;
    case ThemeModeSetting::Mode::dark: return 2;
    }
    // Reached only if the mode holds a value outside the three cases; it then counts as system.
    return 0;
}

void SettingsViewModel::setThemeSegment(int segment)
{
    // The order must mirror themeSegment(): 0 is system, 1 light, 2 dark.
    static const ThemeModeSetting::Mode modes[] = {ThemeModeSetting::Mode::system, ThemeModeSetting::Mode::light,
                                                   ThemeModeSetting::Mode::dark};
    if (segment < 0 || segment > 2)
        return;
    run(environment()->registry()->themeModeSetting()->setMode(modes[segment]));
}

QVariantList SettingsViewModel::languages() const
{
    struct Entry {
        const char *code;
        const char *flag;
        const char *label;
    };
    // setLanguage() checks a code against the catalogue's supported languages, not against this
    // table, so an entry added here has no effect when chosen until the catalogue supports it too.
    static const Entry entries[] = {
        {"system", "🌐", nullptr},         {"de", "🇩🇪", "Deutsch"},  {"en", "🇬🇧", "English"},
        {"fr", "🇫🇷", "Français"},         {"es", "🇪🇸", "Español"},  {"it", "🇮🇹", "Italiano"},
        {"nl", "🇳🇱", "Nederlands"},       {"ja", "🇯🇵", "日本語"},   {"pl", "🇵🇱", "Polski"},
        {"pt", "🇧🇷", "Português (BR)"},
    };
    QVariantList list;
    for (const auto &entry : entries) {
        list.append(QVariantMap{
            {QStringLiteral("code"), QString::fromUtf8(entry.code)},
            {QStringLiteral("flag"), QString::fromUtf8(entry.flag)},
            // Empty for the first entry: its label comes from the catalogue.
            {QStringLiteral("label"), entry.label ? QString::fromUtf8(entry.label) : QString()},
        });
    }
    return list;
}

// An unset locale means following the system and is shown as "system", the code of the first entry
// in languages().
QString SettingsViewModel::languageCode() const
{
    const auto locale = environment()->registry()->appLocaleSetting()->locale();
    return locale ? *locale : QStringLiteral("system");
}

// The reverse of languageCode(): "system" is stored as no locale at all, and an unsupported code
// is ignored.
void SettingsViewModel::setLanguage(const QString &code)
{
    if (code != QLatin1String("system") && !MessageCatalogue::supportedLanguages().contains(code))
        return;
    run(environment()->registry()->appLocaleSetting()->setLocale(
        code == QLatin1String("system") ? std::nullopt : std::optional<QString>(code)));
}

QVariantList SettingsViewModel::batchSizes() const
{
    QVariantList list;
    for (int size : offeredBatchSizes())
        list.append(QVariantMap{{QStringLiteral("value"), size},
                                {QStringLiteral("label"), batchSizeLabel(size, environment()->catalogue()->language())}});
    return list;
}

int SettingsViewModel::batchSize() const
{
    return environment()->registry()->batchSizeSetting()->size();
}

// A size outside the offered list is dropped without a signal or message.
void SettingsViewModel::setBatchSize(int size)
{
    if (offeredBatchSizes().contains(size))
        run(environment()->registry()->batchSizeSetting()->setSize(size));
}

bool SettingsViewModel::autoTrash() const
{
    return environment()->registry()->autoTrashTimerSetting()->enabled();
}

void SettingsViewModel::toggleAutoTrash()
{
    run(environment()->registry()->autoTrashTimerSetting()->toggle());
}

bool SettingsViewModel::storagePathSet() const
{
    return environment()->registry()->storagePathSetting()->isSet();
}

QString SettingsViewModel::storagePath() const
{
    return environment()->registry()->storagePathSetting()->pathText();
}

QString SettingsViewModel::version() const
{
    return environment()->version();
}

void SettingsViewModel::openPrivacyPolicy()
{
    environment()->openUrl(environment()->links().privacyPolicy);
}

void SettingsViewModel::openTerms()
{
    environment()->openUrl(environment()->links().terms);
}

void SettingsViewModel::openContact()
{
    environment()->openUrl(environment()->links().contact);
}

// The age doubles as the busy flag: 0 means no cleanup is running, any other value is the age in
// years being cleaned up.
void SettingsViewModel::setCleanupAge(int years)
{
    if (years == m_cleanupAge)
        return;
    m_cleanupAge = years;
    Q_EMIT cleanupRunningAgeChanged();
}

void SettingsViewModel::confirmDelete(int years)
{
    // A second request is ignored while one is counting, asking or deleting, and so is an age that
    // isn't offered.
    if (m_cleanupAge != 0 || !cleanupAges().contains(years))
        return;
    setCleanupAge(years);
    run(cleanup(years), [this](const Error &error) {
        // An error leaves cleanup() before its own reset, so without this the age would stay set
        // and block every later cleanup.
        setCleanupAge(0);
        notify(MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {error.message()}), true);
    });
}

QCoro::Task<void> SettingsViewModel::cleanup(int years)
{
    QPointer<SettingsViewModel> self(this);
    // Computed once and used for both the count and the deletion, so mails that cross the age
    // limit while the question is open are not swept in.
    const QDateTime cutoff = m_now().addSecs(-years * kSecondsPerYear);
    // Held locally because the attachment files are removed after the last check of self, when
    // this object may already be gone.
    AppEnvironment *env = environment();
    auto database = env->registry()->appDatabase();
    const qint64 count = co_await database->countEmailsOlderThan(cutoff);
    if (!self)
        co_return;
    if (count == 0) {
        setCleanupAge(0);
        notify(qtTrId("settingsNoEmailsInRange"));
        co_return;
    }
    Question question;
    question.title = qtTrId("settingsDeletePermanentlyTitle");
    question.body = MessageCatalogue::compose(qtTrId("settingsDeletePermanentlyBody"),
                                              {QString::number(count), QString::number(years)});
    question.buttons = {{qtTrId("commonCancel"), Question::Style::Text},
                        {qtTrId("settingsDeletePermanentlyAction"), Question::Style::Danger}};
    const auto answer = co_await environment()->dialogs()->ask(question);
    if (!self)
        co_return;
    // Button 1 is the delete action. Cancel is 0, and a question closed without an answer doesn't
    // equal 1 either, so both end here with nothing deleted.
    if (answer != 1) {
        setCleanupAge(0);
        co_return;
    }
    const QList<std::pair<qint64, qint64>> deleted = co_await database->deleteEmailsOlderThanReturningOwners(cutoff);
    // The files go whether or not the view is still shown: the rows are gone.
    if (self) {
        setCleanupAge(0);
        notify(MessageCatalogue::compose(qtTrId("settingsDeletedEmails"), {QString::number(deleted.size())}));
    }
    co_await removeAttachmentFiles(env, deleted);
}

void SettingsViewModel::setChangingStorage(bool changing)
{
    if (changing == m_changingStorage)
        return;
    m_changingStorage = changing;
    Q_EMIT changingStorageChanged();
}

// Emits without comparing, unlike setChangingStorage(), because the text moves on from step to
// step while the migrating flag stays true.
void SettingsViewModel::setMigration(bool migrating, QString text)
{
    m_migrating = migrating;
    m_migrationText = std::move(text);
    Q_EMIT migrationChanged();
}

void SettingsViewModel::changeStoragePath()
{
    // The flag stays set from the folder picker to the end of the move, so two changes of folder
    // can't overlap.
    if (m_changingStorage)
        return;
    setChangingStorage(true);
    run(changeStorage(), [this](const Error &error) {
        setChangingStorage(false);
        notify(MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {error.message()}), true);
    });
}

QCoro::Task<void> SettingsViewModel::changeStorage()
{
    QPointer<SettingsViewModel> self(this);
    auto *env = environment();
    auto *registry = env->registry();
    const auto current = registry->storagePathSetting()->path();
    const auto chosen = co_await env->dialogs()->pickFolder(qtTrId("settingsPickStorageDialog"));
    if (!self)
        co_return;
    if (!chosen) {
        setChangingStorage(false);
        co_return;
    }
    // The question comes up only when a different folder replaces an existing one. A first choice,
    // or picking the same folder again, goes straight to saving.
    if (current && *current != *chosen) {
        // The values are the button positions in the question below, so both orders must change
        // together.
        enum { Cancel, PathOnly, CopyAndMove };
        Question question;
        question.title = qtTrId("storageMigrationTitle");
        question.body = qtTrId("storageMigrationBody");
        question.buttons = {{qtTrId("commonCancel"), Question::Style::Text},
                            {qtTrId("storageMigrationPathOnly"), Question::Style::Text},
                            {qtTrId("storageMigrationCopy"), Question::Style::Filled}};
        const auto answer = co_await env->dialogs()->ask(question);
        if (!self)
            co_return;
        if (!answer || *answer == Cancel) {
            setChangingStorage(false);
            co_return;
        }
        if (*answer == CopyAndMove) {
            // migrate() catches its own Error and reports it, so the flag is reset here after a
            // failed move too.
            co_await migrate(*current, *chosen);
            if (self)
                setChangingStorage(false);
            co_return;
        }
    }
    // Reached for a first folder, the same folder or "path only"; no files are copied. The path is
    // set last, so an error in either earlier step leaves the old setting in place.
    co_await createFolder(*chosen);
    co_await registry->bookmarkService()->saveBookmark();
    co_await registry->storagePathSetting()->setPath(*chosen);
    if (self)
        setChangingStorage(false);
}

// Copies the archive to the new folder and switches the setting only afterwards, so a failed copy
// leaves the old path in force. The paths are taken by value and live in the coroutine's own frame
// across its waits.
QCoro::Task<void> SettingsViewModel::migrate(QString oldPath, QString newPath)
{
    QPointer<SettingsViewModel> self(this);
    auto *registry = environment()->registry();
    setMigration(true, qtTrId("storageMigrationProgress"));
    try {
        // No database work may touch either folder while the files are copied.
        co_await registry->appDatabase()->close();
        StorageMigrationService service;
        // The service takes the new path first, the reverse of this method's parameters. The
        // progress callback holds the QPointer because copying goes on when the page is closed.
        const int count = co_await service.migrateStorage(newPath, oldPath, [self](const QString &step) {
            if (self)
                self->setMigration(true, MessageCatalogue::compose(qtTrId("storageMigrationProgressDetail"), {step}));
        });
        co_await registry->bookmarkService()->saveBookmark();
        co_await registry->storagePathSetting()->setPath(newPath);
        // The move is complete at this point; a closed page only means there is nobody to tell.
        if (!self)
            co_return;
        setMigration(false, {});
        notify(MessageCatalogue::compose(qtTrId("storageMigrationSuccess"), {QString::number(count)}));
    } catch (const Error &error) {
        qCWarning(lcApp) << "Moving the archive failed:" << error.message();
        // The closed object cannot serve again: the next request opens the old archive anew.
        if (registry->storagePathSetting()->pathText() == oldPath)
            registry->discardAppDatabase();
        if (self) {
            setMigration(false, {});
            notify(MessageCatalogue::compose(qtTrId("storageMigrationError"), {error.message()}), true);
        }
    }
}

} // namespace korvane
