/*
 * Declares the state and commands that QML binds to for the settings screen. No property has a
 * WRITE accessor, so QML changes a value by calling an invokable method and sees the result
 * through the property's notify signal. The clean-up and the storage move are declared as
 * coroutines, and their progress shows in plain members here: an age, a flag for the change of
 * storage, and a flag with a text for the migration.
 */
#pragma once

#include "shared/view_model.h"

#include <QDateTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvane {

// The settings view: theme, language, archiving batch size and auto-trash,
// clean-up by age, the storage location (with its move) and the links.
class SettingsViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int themeSegment READ themeSegment NOTIFY themeSegmentChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageCodeChanged)
    Q_PROPERTY(QVariantList batchSizes READ batchSizes NOTIFY batchSizesChanged)
    Q_PROPERTY(int batchSize READ batchSize NOTIFY batchSizeChanged)
    Q_PROPERTY(bool autoTrash READ autoTrash NOTIFY autoTrashChanged)
    Q_PROPERTY(QList<int> cleanupAges READ cleanupAges CONSTANT)
    Q_PROPERTY(int cleanupRunningAge READ cleanupRunningAge NOTIFY cleanupRunningAgeChanged)
    Q_PROPERTY(bool storagePathSet READ storagePathSet NOTIFY storagePathChanged)
    Q_PROPERTY(QString storagePath READ storagePath NOTIFY storagePathChanged)
    Q_PROPERTY(bool changingStorage READ changingStorage NOTIFY changingStorageChanged)
    Q_PROPERTY(bool migrating READ migrating NOTIFY migrationChanged)
    Q_PROPERTY(QString migrationText READ migrationText NOTIFY migrationChanged)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    explicit SettingsViewModel(QObject *parent = nullptr);
    explicit SettingsViewModel(AppEnvironment *environment, QObject *parent = nullptr);

    // In the interface language's number form, as the hints beside the
    // chips write it ("1,000" in English, "1.000" in German).
    static QString batchSizeLabel(int size, const QString &language);
    static const QList<int> &offeredBatchSizes();

    // Segments in the order system, light, dark.
    int themeSegment() const;
    QVariantList languages() const;
    // "system" or the chosen language's code.
    QString languageCode() const;
    QVariantList batchSizes() const;
    int batchSize() const;
    bool autoTrash() const;
    // By the 365-day years given at confirmDelete, an age of 6 means 2190 days, so the limit falls
    // a day or two later than the same calendar date six years back.
    QList<int> cleanupAges() const { return {6, 8, 10}; }
    // Starts at 0, which is none of the offered ages, so a running clean-up can be told from none.
    int cleanupRunningAge() const { return m_cleanupAge; }
    bool storagePathSet() const;
    QString storagePath() const;
    bool changingStorage() const { return m_changingStorage; }
    bool migrating() const { return m_migrating; }
    QString migrationText() const { return m_migrationText; }
    QString version() const;

    Q_INVOKABLE void setThemeSegment(int segment);
    Q_INVOKABLE void setLanguage(const QString &code);
    Q_INVOKABLE void setBatchSize(int size);
    Q_INVOKABLE void toggleAutoTrash();
    // Counts the mail dated strictly before now minus n × 365 days, confirms, deletes.
    Q_INVOKABLE void confirmDelete(int years);
    Q_INVOKABLE void changeStoragePath();
    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openContact();

    // Replaces the source of the current time. An empty function must not be passed, since calling
    // one throws std::bad_function_call.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

Q_SIGNALS:
    void themeSegmentChanged();
    void languageCodeChanged();
    void batchSizeChanged();
    void batchSizesChanged();
    void autoTrashChanged();
    void cleanupRunningAgeChanged();
    // Notifies both storagePathSet and storagePath, so a view never refreshes one without the
    // other.
    void storagePathChanged();
    void changingStorageChanged();
    void migrationChanged();

private:
    QCoro::Task<void> cleanup(int years);
    QCoro::Task<void> changeStorage();
    // The paths are taken by value because a coroutine keeps its parameters in its own frame;
    // references could dangle once it is suspended.
    QCoro::Task<void> migrate(QString oldPath, QString newPath);
    void setCleanupAge(int years);
    void setChangingStorage(bool changing);
    // Flag and text are set together because they share the one signal migrationChanged.
    void setMigration(bool migrating, QString text);

    std::function<QDateTime()> m_now;
    int m_cleanupAge = 0;
    bool m_changingStorage = false;
    bool m_migrating = false;
    QString m_migrationText;
};

} // namespace korvane
