/*
 * Loads each preference once, in its holder's constructor, and afterwards answers from a cached
 * member. A setter writes the store first, then the member, then emits changed(), so a slot that
 * calls the getter sees the new value, and a write that throws leaves the member as it was. No
 * setter awaits anything, so all of this is done by the time the call returns.
 */
#include "setting_holders.h"

namespace korvane {

StoragePathSetting::StoragePathSetting(std::shared_ptr<PreferenceStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
    if (auto stored = m_store->value(kStoragePathKey))
        m_path = stored->toString();
}

QCoro::Task<void> StoragePathSetting::setPath(QString path)
{
    m_store->setValue(kStoragePathKey, path);
    m_path = path;
    Q_EMIT changed();
    co_return;
}

AppLocaleSetting::AppLocaleSetting(std::shared_ptr<PreferenceStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
    // A missing entry becomes an invalid QVariant and so an empty string, which leaves m_locale at
    // none.
    const QString stored = m_store->value(kAppLocaleKey).value_or(QVariant()).toString();
    if (!stored.isEmpty())
        m_locale = stored;
}

QCoro::Task<void> AppLocaleSetting::setLocale(std::optional<QString> languageCode)
{
    // An empty code counts as none, as in the constructor, so the key is removed and not stored
    // empty.
    if (languageCode && languageCode->isEmpty())
        languageCode.reset();
    if (languageCode)
        m_store->setValue(kAppLocaleKey, *languageCode);
    else
        m_store->remove(kAppLocaleKey);
    m_locale = languageCode;
    Q_EMIT changed();
    co_return;
}

ThemeModeSetting::ThemeModeSetting(std::shared_ptr<PreferenceStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
    // Any other text, "system" included, and a missing entry leave the default Mode::system.
    const QString stored = m_store->value(kThemeModeKey).value_or(QVariant()).toString();
    if (stored == u"light")
        m_mode = Mode::light;
    else if (stored == u"dark")
        m_mode = Mode::dark;
}

QString ThemeModeSetting::name(Mode mode)
{
    switch (mode) {
    case Mode::light: return QStringLiteral("light");
    case Mode::dark: return QStringLiteral("dark");
    case Mode::system: return QStringLiteral("system");
    }
    Q_UNREACHABLE();
}

QCoro::Task<void> ThemeModeSetting::setMode(Mode mode)
{
    m_store->setValue(kThemeModeKey, name(mode));
    m_mode = mode;
    Q_EMIT changed();
    co_return;
}

BatchSizeSetting::BatchSizeSetting(std::shared_ptr<PreferenceStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
    if (auto stored = m_store->value(kBatchSizeKey)) {
        bool ok = false;
        // Text such as "abc" clears ok, and 0 or -5 fails the range check; each leaves
        // kDefaultBatchSize in place, while "250" gives 250.
        const int n = stored->toInt(&ok);
        if (ok && n > 0)
            m_size = n;
    }
}

QCoro::Task<void> BatchSizeSetting::setSize(int size)
{
    m_store->setValue(kBatchSizeKey, size);
    m_size = size;
    Q_EMIT changed();
    co_return;
}

AutoTrashTimerSetting::AutoTrashTimerSetting(std::shared_ptr<PreferenceStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
    if (auto stored = m_store->value(kAutoTrashTimerKey))
        m_enabled = stored->toBool();
}

QCoro::Task<void> AutoTrashTimerSetting::toggle()
{
    // Flips the cached value, not a fresh read: with no entry stored, the first call writes false.
    const bool next = !m_enabled;
    m_store->setValue(kAutoTrashTimerKey, next);
    m_enabled = next;
    Q_EMIT changed();
    co_return;
}

AttachmentIndexingSetting::AttachmentIndexingSetting(std::shared_ptr<PreferenceStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
    if (auto stored = m_store->value(kAttachmentIndexingPausedKey))
        m_paused = stored->toBool();
}

QCoro::Task<void> AttachmentIndexingSetting::setPaused(bool paused)
{
    // Unlike the other setters, this one neither writes nor emits for an unchanged value.
    if (paused == m_paused)
        co_return;
    m_store->setValue(kAttachmentIndexingPausedKey, paused);
    m_paused = paused;
    Q_EMIT changed();
}

} // namespace korvane
