#pragma once

#include <QCoroTask>
#include <QHash>
#include <QSettings>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace korvane {

// The user's key/value preferences, loaded once at start and held in memory.
// A write goes to the platform store first; only when that succeeded does the
// in-memory value change.
class PreferenceStore {
public:
    using SettingsFactory = std::function<std::unique_ptr<QSettings>()>;

    explicit PreferenceStore(SettingsFactory factory);

    // Reads every stored key before anything else looks at preferences.
    static QCoro::Task<std::shared_ptr<PreferenceStore>> load(SettingsFactory factory);

    std::optional<QVariant> value(const QString &key) const;
    bool contains(const QString &key) const { return m_values.contains(key); }
    QStringList keys() const { return m_values.keys(); }

    // Both throw Error when the platform store refuses the write.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

private:
    QSettings &writable();
    void commit(const QString &key, const std::optional<QVariant> &previous);

    SettingsFactory m_factory;
    std::unique_ptr<QSettings> m_settings;
    QHash<QString, QVariant> m_values;
};

} // namespace korvane
