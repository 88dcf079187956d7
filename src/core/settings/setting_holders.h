/*
 * Gives each preference its own QObject that QML or C++ can read and watch. The holders can share
 * one PreferenceStore, but each caches its own value and does not listen to the store, so two
 * holders of the same key would not see each other's changes. The properties have no WRITE
 * accessor: changes go through the coroutine setters, and changed() tells bindings to read again.
 */
#pragma once

#include "preference_store.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

namespace korvane {

// Each key is read by one constructor and written by the matching setter; renaming one leaves the
// values saved under the old name unread.
inline const QString kStoragePathKey = QStringLiteral("archive_storage_path");
inline const QString kAppLocaleKey = QStringLiteral("app_locale");
inline const QString kThemeModeKey = QStringLiteral("theme_mode");
inline const QString kBatchSizeKey = QStringLiteral("sync_batch_size");
inline const QString kAutoTrashTimerKey = QStringLiteral("auto_trash_timer");
inline const QString kAttachmentIndexingPausedKey = QStringLiteral("attachment_indexing_paused");

// Applies when the store holds no entry, or one that is not a positive whole number.
inline constexpr int kDefaultBatchSize = 1000;

// The storage folder's path, or none before the first set-up.
class StoragePathSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString path READ pathText NOTIFY changed)
    Q_PROPERTY(bool isSet READ isSet NOTIFY changed)

public:
    explicit StoragePathSetting(std::shared_ptr<PreferenceStore> store, QObject *parent = nullptr);

    std::optional<QString> path() const { return m_path; }
    // Reads as an empty string when no path is set; isSet() is what tells the two apart.
    QString pathText() const { return m_path.value_or(QString()); }
    bool isSet() const { return m_path.has_value(); }

    QCoro::Task<void> setPath(QString path);

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<PreferenceStore> m_store;
    std::optional<QString> m_path;
};

// The chosen interface language, or none to follow the operating system.
class AppLocaleSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString locale READ localeText NOTIFY changed)

public:
    explicit AppLocaleSetting(std::shared_ptr<PreferenceStore> store, QObject *parent = nullptr);

    std::optional<QString> locale() const { return m_locale; }
    // Empty can only mean none here, as neither the constructor nor setLocale() keeps an empty
    // code.
    QString localeText() const { return m_locale.value_or(QString()); }

    QCoro::Task<void> setLocale(std::optional<QString> languageCode);

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<PreferenceStore> m_store;
    std::optional<QString> m_locale;
};

// The light, dark or system theme, stored as the text from name() and not as a number, so
// reordering Mode leaves saved values readable.
class ThemeModeSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(Mode mode READ mode NOTIFY changed)

public:
    enum class Mode { light, dark, system };
    Q_ENUM(Mode)

    explicit ThemeModeSetting(std::shared_ptr<PreferenceStore> store, QObject *parent = nullptr);

    Mode mode() const { return m_mode; }
    QCoro::Task<void> setMode(Mode mode);

    // Expects one of the three enumerators; a value cast from any other number reaches
    // Q_UNREACHABLE(), which is undefined behaviour.
    static QString name(Mode mode);

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<PreferenceStore> m_store;
    Mode m_mode = Mode::system;
};

// Messages per archiving batch.
class BatchSizeSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY changed)

public:
    explicit BatchSizeSetting(std::shared_ptr<PreferenceStore> store, QObject *parent = nullptr);

    int size() const { return m_size; }
    QCoro::Task<void> setSize(int size);

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<PreferenceStore> m_store;
    int m_size = kDefaultBatchSize;
};

// Whether a finished batch goes to the server's trash after a countdown.
class AutoTrashTimerSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)

public:
    explicit AutoTrashTimerSetting(std::shared_ptr<PreferenceStore> store, QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    // Takes no target value, so two calls bring back the earlier state; compare enabled() first to
    // reach a given one.
    QCoro::Task<void> toggle();

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<PreferenceStore> m_store;
    // Stays on until the store holds an entry that says otherwise.
    bool m_enabled = true;
};

// Whether reading the attachments' text for the search is paused.
class AttachmentIndexingSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool paused READ paused NOTIFY changed)

public:
    explicit AttachmentIndexingSetting(std::shared_ptr<PreferenceStore> store, QObject *parent = nullptr);

    bool paused() const { return m_paused; }
    QCoro::Task<void> setPaused(bool paused);

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<PreferenceStore> m_store;
    bool m_paused = false;
};

} // namespace korvane
