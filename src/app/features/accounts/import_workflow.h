#pragma once

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvane {

class AppEnvironment;
class ImportController;

// What the import progress dialog shows and the buttons it drives.
class ImportProgressModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the import workflow")
    Q_PROPERTY(int done READ done NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(QString currentFile READ currentFile NOTIFY changed)
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(QString folderName READ folderName CONSTANT)

public:
    ImportProgressModel(std::shared_ptr<ImportController> controller, QObject *parent = nullptr);

    int done() const { return m_done; }
    int total() const { return m_total; }
    QString currentFile() const { return m_currentFile; }
    bool paused() const { return m_paused; }
    QString folderName() const;

    void update(int done, int total, const QString &currentFile);

    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    // The dialog stays until the import has stopped.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    // The import has ended: the dialog closes.
    void finished();

private:
    std::shared_ptr<ImportController> m_controller;
    int m_done = 0;
    int m_total = 0;
    QString m_currentFile;
    bool m_paused = false;
};

// The import started from an account card: the kind of source, the picker,
// the run behind its progress dialog and the result. It lives as long as
// the window, so an import goes on when the accounts view is left.
class ImportWorkflow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")

public:
    enum class Source { Files, Folder, Zip, Mbox };
    Q_ENUM(Source)

    explicit ImportWorkflow(AppEnvironment *environment);

    bool isRunning(qint64 accountId) const { return m_running.contains(accountId); }
    void start(qint64 accountId);

Q_SIGNALS:
    void runningChanged(qint64 accountId);

private:
    QCoro::Task<void> run(qint64 accountId);
    void setRunning(qint64 accountId, bool running);

    AppEnvironment *m_env;
    QSet<qint64> m_running;
};

} // namespace korvane
