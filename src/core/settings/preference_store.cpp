#include "preference_store.h"

#include "async/error.h"

namespace korvane {

PreferenceStore::PreferenceStore(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings))
{
    for (const QString &key : m_settings->allKeys())
        m_values.insert(key, m_settings->value(key));
}

QCoro::Task<std::shared_ptr<PreferenceStore>> PreferenceStore::load(SettingsFactory factory)
{
    co_return std::make_shared<PreferenceStore>(factory());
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
    m_settings->setValue(key, value);
    commit(key, previous);
    m_values.insert(key, value);
}

void PreferenceStore::remove(const QString &key)
{
    const auto previous = value(key);
    m_settings->remove(key);
    commit(key, previous);
    m_values.remove(key);
}

void PreferenceStore::commit(const QString &key, const std::optional<QVariant> &previous)
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return;
    // Put the old value back so a later successful sync cannot write the refused one.
    if (previous)
        m_settings->setValue(key, *previous);
    else
        m_settings->remove(key);
    throw Error(QStringLiteral("Could not save the setting \"%1\" (%2)")
                    .arg(key, m_settings->status() == QSettings::AccessError ? QStringLiteral("access denied")
                                                                               : QStringLiteral("format error")));
}

} // namespace korvane
