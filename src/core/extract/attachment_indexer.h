#pragma once

#include "attachment_text_extractor.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

namespace korvane {

class AppDatabase;

// Reads the text of the archive's attachments into its full-text index, one
// file at a time, newest attachments first: those of earlier versions' archives
// and every one archived or imported later. What is still to read is kept in
// the archive, so a run that ends (a pause, the application closing) goes on
// where it was at the next start.
class AttachmentIndexer : public QObject {
    Q_OBJECT

public:
    AttachmentIndexer(std::shared_ptr<AppDatabase> database, std::shared_ptr<AttachmentTextExtractor> extractor,
                      QObject *parent = nullptr);
    ~AttachmentIndexer() override;

    // Reads until nothing waits, and again whenever attachments are added.
    void start();
    // The file being read is finished; none after it until resumed.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    bool isRunning() const { return m_running; }
    // Ends the run at once: the file being read is dropped and waits for the
    // next start. Done when the run has ended.
    QCoro::Task<void> stop();
    // Asked before each file: while it says yes (an archiving run or an
    // import writes to the archive) no file is read, so neither is slowed.
    void setBusyCheck(std::function<bool()> busy) { m_busy = std::move(busy); }

Q_SIGNALS:
    void runningChanged();

private:
    void wake();
    QCoro::Task<void> runQueue();
    void setRunning(bool running);

    std::shared_ptr<AppDatabase> m_database;
    std::shared_ptr<AttachmentTextExtractor> m_extractor;
    bool m_started = false;
    bool m_paused = false;
    bool m_running = false;
    bool m_stopping = false;
    // Attachments arrived while a run was under way.
    bool m_more = false;
    std::function<bool()> m_busy;
};

} // namespace korvane
