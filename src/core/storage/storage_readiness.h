#pragma once

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

namespace korvane {

class AppDatabase;
class StandardFolders;

// The documents folder followed by the literal "/Korvane"; not created here.
QCoro::Task<QString> getDefaultStoragePath(std::shared_ptr<StandardFolders> folders);

// True when the folder exists and can be listed (an empty one counts);
// false for a missing path, a file, or a listing that fails.
bool isListableFolder(const QString &path);

// Whether the archive at the storage path can be used: the folder is there
// and listable, and the database opens (created or upgraded as needed).
class StorageReadiness : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)

public:
    enum class State { Computing, Ready, NotReady, Failed };
    Q_ENUM(State)

    using PathSource = std::function<std::optional<QString>()>;
    using DatabaseSource = std::function<std::shared_ptr<AppDatabase>()>;

    StorageReadiness(PathSource path, DatabaseSource database, QObject *parent = nullptr);

    State state() const { return m_state; }
    QString errorText() const { return m_errorText; }

    // Starts a new computation; the result of an older one still running is dropped.
    void recompute();

Q_SIGNALS:
    void stateChanged();

private:
    QCoro::Task<void> compute(quint64 generation);
    void finish(quint64 generation, State state, QString errorText = {});

    PathSource m_path;
    DatabaseSource m_database;
    State m_state = State::Computing;
    QString m_errorText;
    quint64 m_generation = 0;
};

} // namespace korvane
