#include "preference_store.h"

#include "async/error.h"

namespace korvane {

PreferenceStore::PreferenceStore(SettingsFactory factory) : m_factory(std::move(factory)), m_settings(m_factory())
{
    for (const QString &key : m_settings->allKeys())
        m_values.insert(key, m_settings->value(key));
}

QCoro::Task<std::shared_ptr<PreferenceStore>> PreferenceStore::load(SettingsFactory factory)
{
    co_return std::make_shared<PreferenceStore>(std::move(factory));
}

std::optional<QVariant> PreferenceStore::value(const QString &key) const
{
    auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

void PreferenceStore::setValue(const QString &key, const QVariant &value)
{
    const auto previous = this->value(key);
    writable().setValue(key, value);
    commit(key, previous);
    m_values.insert(key, value);
}

void PreferenceStore::remove(const QString &key)
{
    const auto previous = value(key);
    writable().remove(key);
    commit(key, previous);
    m_values.remove(key);
}

QSettings &PreferenceStore::writable()
{
    if (!m_settings)
        m_settings = m_factory();
    return *m_settings;
}

void PreferenceStore::commit(const QString &key, const std::optional<QVariant> &previous)
{
    m_settings->sync();
    const QSettings::Status status = m_settings->status();
    if (status == QSettings::NoError)
        return;
    // The refused change stays pending in QSettings' shared per-file cache, so
    // it is undone there; and since a QSettings object keeps its first error
    // for good, a fresh one is made for the next write (not now: made while the
    // store is still unwritable, it would start out with the error too).
    if (previous)
        m_settings->setValue(key, *previous);
    else
        m_settings->remove(key);
    m_settings.reset();
    throw Error(QStringLiteral("Could not save the setting \"%1\" (%2)")
                    .arg(key, status == QSettings::AccessError ? QStringLiteral("access denied")
                                                               : QStringLiteral("format error")));
}

} // namespace korvane
