#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>

namespace korvane {

// Copies an archive (the database files and the attachments tree) from one
// storage folder into another. The old folder is only read. File work runs on
// pool threads; progress reports reach onProgress on the thread that awaits,
// in order, each before the copy it announces goes on. A failure throws Error
// naming the file and the reason; what was copied before it stays.
class StorageMigrationService {
public:
    using Progress = std::function<void(const QString &step)>;

    // Creates newPath with its parents, then copies; returns the number of
    // files copied. Fails before copying when oldPath is no readable folder or
    // newPath is the same folder.
    QCoro::Task<int> migrateStorage(QString newPath, QString oldPath, Progress onProgress);

    // The two steps, public for tests.
    // Reports each present database file's name before copying it.
    static QCoro::Task<int> _copyDatabaseFiles(QString oldPath, QString newPath, Progress onProgress);
    // Reports "attachments (N)" after every 50th file and once more with the
    // final count when anything was copied. Without an attachments folder: 0, no report.
    static QCoro::Task<int> _copyAttachments(QString oldPath, QString newPath, Progress onProgress);

    static const QStringList &databaseFileNames();
    static constexpr int kReportEvery = 50;
};

} // namespace korvane
