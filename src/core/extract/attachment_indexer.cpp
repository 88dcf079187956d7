/*
 * Works through the attachments the database lists as waiting, from higher ids to lower, and
 * stores a text or the reason there is none. wake() starts runQueue(), or, if a run is under way,
 * only notes in m_more that it must look again. The run takes a batch, gives each file to the
 * helper process or the in-process reader, and writes the results back. setPaused() and stop()
 * only set flags, which the run tests between its waits.
 */
#include "attachment_indexer.h"

#include "async/signal_once.h"
#include "async/start_task.h"
#include "database/app_database.h"
#include "attachment_formats.h"
#include "in_process_text.h"
#include "platform/logging.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent>

namespace korvane {

namespace {

constexpr int kBatch = 64;
constexpr auto kBusyPause = std::chrono::seconds(2);

// Encrypted, damaged, timed-out and crashed readings all fall to the default as NoText and differ
// only in their reason. Stopped and Unavailable never get here, because runQueue() leaves those
// files waiting.
AttachmentTextValues valuesOf(qint64 attachmentId, const AttachmentText &read)
{
    AttachmentTextValues values;
    values.attachmentId = attachmentId;
    switch (read.outcome) {
    case AttachmentText::Outcome::Text:
        values.state = AttachmentTextState::Text;
        values.text = read.text;
        return values;
    case AttachmentText::Outcome::Unsupported:
        values.state = AttachmentTextState::NoReader;
        break;
    default:
        values.state = AttachmentTextState::NoText;
        break;
    }
    values.reason = read.reason.isEmpty() ? QStringLiteral("No text") : read.reason;
    return values;
}

} // namespace

AttachmentIndexer::AttachmentIndexer(std::shared_ptr<AppDatabase> database,
                                     std::shared_ptr<AttachmentTextExtractor> extractor, QObject *parent)
    : QObject(parent), m_database(std::move(database)), m_extractor(std::move(extractor))
{
    connect(m_database.get(), &AppDatabase::tablesChanged, this, [this](Tables tables) {
        if (m_started && (tables & Table::AttachmentTexts))
            wake();
    });
}

AttachmentIndexer::~AttachmentIndexer()
{
    // The run notices that it has lost its indexer when the reading returns.
    m_extractor->stopAll();
}

void AttachmentIndexer::start()
{
    m_started = true;
    m_stopping = false;
    wake();
}

void AttachmentIndexer::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    if (!paused && m_started)
        wake();
}

// m_started goes first so that neither new attachments nor the end of the run wakes the queue
// again. Killing the helper makes its reading answer Stopped; an in-process reading is not cut
// short, so the wait lasts until it returns, and its result is dropped.
QCoro::Task<void> AttachmentIndexer::stop()
{
    m_started = false;
    if (!m_running)
        co_return;
    m_stopping = true;
    m_extractor->stopAll();
    while (m_running)
        co_await signalOnce(this, &AttachmentIndexer::runningChanged);
}

void AttachmentIndexer::wake()
{
    if (m_paused || m_stopping || m_database->isClosed())
        return;
    if (m_running) {
        m_more = true;
        return;
    }
    // Set before the task is made, because runQueue() ends by clearing it. A run that finished
    // without waiting would otherwise leave the flag on.
    setRunning(true);
    startTask(runQueue(), this, [this](const Error &e) {
        // Tried again at the next start or arrival.
        qCWarning(lcApp).noquote() << "Reading attachments' text stopped:" << e.message();
        setRunning(false);
    });
}

void AttachmentIndexer::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
}

QCoro::Task<void> AttachmentIndexer::runQueue()
{
    // The indexer can be destroyed while the run waits, so its members are reached through self,
    // which is tested again after a wait.
    QPointer<AttachmentIndexer> self(this);
    // The run owns what it uses across its waits.
    const auto database = m_database;
    const auto extractor = m_extractor;
    constexpr qint64 textBytes = ExtractionLimits{}.textBytes;
    std::optional<qint64> below;
    bool helperMissing = false;
    const auto goOn = [&] { return self && !self->m_paused && !self->m_stopping && !database->isClosed(); };
    while (goOn()) {
        // With ids 150 to 1 waiting, the batches are 150 to 87, 86 to 23 and 22 to 1. The empty
        // one after them ends the run or, if m_more is set, starts again from the top.
        const QList<WaitingAttachment> batch = co_await database->getWaitingAttachments(kBatch, below);
        if (!goOn())
            break;
        if (batch.isEmpty()) {
            // Attachments that came during the run wait above where it began.
            if (!below || !std::exchange(self->m_more, false))
                break;
            below.reset();
            continue;
        }
        // Files without a reader are told in one write, not one each.
        QList<AttachmentTextValues> quick;
        for (const WaitingAttachment &attachment : batch) {
            // Moves on even when nothing gets stored for the file. Files left waiting for lack of
            // the helper would otherwise come back in the next batch, and the loop would not end.
            below = attachment.id;
            if (!goOn())
                break;
            const auto helperFormat = extract::formatOf(attachment.filename);
            const InProcessFormat ownFormat = helperFormat == extract::Format::None
                                                  ? inProcessFormatOf(attachment.filename, attachment.mimeType)
                                                  : InProcessFormat::None;
            if (helperFormat == extract::Format::None && ownFormat == InProcessFormat::None) {
                AttachmentText none;
                none.outcome = AttachmentText::Outcome::Unsupported;
                none.reason = QStringLiteral("No reader for this type");
                quick.append(valuesOf(attachment.id, none));
                continue;
            }
            if (!QFileInfo::exists(attachment.filePath)) {
                AttachmentText missing;
                missing.outcome = AttachmentText::Outcome::Unreadable;
                missing.reason = QStringLiteral("The file is missing");
                quick.append(valuesOf(attachment.id, missing));
                continue;
            }
            if (helperFormat != extract::Format::None && helperMissing)
                continue;
            while (goOn() && self->m_busy && self->m_busy())
                co_await QCoro::sleepFor(kBusyPause);
            if (!goOn())
                break;
            AttachmentText read;
            if (helperFormat != extract::Format::None) {
                read = co_await extractor->extract(attachment.filePath, attachment.filename);
            } else {
                read = co_await QtConcurrent::run([path = attachment.filePath, ownFormat] {
                    return readInProcess(path, ownFormat, textBytes);
                });
            }
            // A pause is not tested here: the file just read is still stored, and the loop ends at
            // the next one.
            if (read.outcome == AttachmentText::Outcome::Stopped || !self || self->m_stopping)
                break;
            // Without its reader program (a damaged installation) such files stay
            // waiting for a run that has it; the application's own formats go on.
            if (read.outcome == AttachmentText::Outcome::Unavailable) {
                qCWarning(lcApp).noquote() << "Attachments' text is not read:" << read.reason;
                helperMissing = true;
                continue;
            }
            quick.append(valuesOf(attachment.id, read));
            co_await database->storeAttachmentTexts(std::exchange(quick, {}));
        }
        if (!quick.isEmpty() && !database->isClosed())
            co_await database->storeAttachmentTexts(std::exchange(quick, {}));
    }
    if (!self)
        co_return;
    // The order matters: wake() does nothing while m_stopping is set, and while m_running is set
    // it would only note m_more instead of starting a run.
    self->m_stopping = false;
    const bool again = std::exchange(self->m_more, false) && self->m_started;
    self->setRunning(false);
    if (again)
        self->wake();
}

} // namespace korvane
