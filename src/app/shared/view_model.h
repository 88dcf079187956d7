#pragma once

#include "async/error.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

namespace korvane {

class AppDatabase;
class AppEnvironment;

// Base of the view models: holds the window's environment and starts the
// model's coroutines so that every failure becomes a notice ("Error: …") and
// nothing runs on after the model is gone.
class ViewModel : public QObject {
    Q_OBJECT

public:
    explicit ViewModel(QObject *parent = nullptr);
    ViewModel(AppEnvironment *environment, QObject *parent);

    AppEnvironment *environment() const { return m_env; }

    // Removes the attachment files of deleted e-mails (account id, e-mail id) and
    // tells the user about any file that could not be removed.
    static QCoro::Task<void> removeAttachmentFiles(AppEnvironment *env, QList<std::pair<qint64, qint64>> emails);
    // The same for an account deleted with its e-mails.
    static QCoro::Task<void> removeAccountFiles(AppEnvironment *env, qint64 accountId);

protected:
    // onError replaces the default notice.
    void run(QCoro::Task<void> task, std::function<void(const Error &)> onError = {});
    void notify(const QString &text, bool error = false, int durationMs = 4000);
    // The question for deleting one mail. `answered` hears the answer while
    // the model lives (a view drops the line at once on yes); on yes the mail
    // is then deleted and the notice names it; a failed delete is logged.
    QCoro::Task<void> askAndDeleteEmail(std::shared_ptr<AppDatabase> database, qint64 id, QString subject,
                                        std::function<void(bool deleted)> answered);
    // Creates the folder and any missing parents, off the window's thread.
    static QCoro::Task<void> createFolder(QString path);

private:
    AppEnvironment *m_env;
};

} // namespace korvane
