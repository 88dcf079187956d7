/*
 * Drives one account's archiving run as a state machine that the dialog displays. start connects
 * and counts, download cuts the first pages into batches, and each batch is archived and then
 * either moved to the trash or kept, until no batch and no further page is left. The steps run
 * from Connecting through Counted, Downloading, BatchDone, Flagging and TrashDone to Done, and the
 * methods check the current step to ignore calls that come at the wrong time. The work runs in
 * coroutines that can outlive the dialog, so they test a QPointer after a wait before touching
 * members.
 */
#include "sync_dialog_model.h"

#include "app_environment.h"
#include "database/app_database.h"
#include "l10n/message_catalogue.h"
#include "mail/oauth_tokens.h"
#include "mail/sync_service.h"
#include "platform/logging.h"
#include "platform/wake_lock.h"
#include "settings/service_registry.h"
#include "settings/setting_holders.h"
#include "shared/certificate_trust.h"
#include "storage/secure_storage.h"

#include <QPointer>

namespace korvane {

namespace {
QString text(const char *key, const QStringList &values = {})
{
    return MessageCatalogue::compose(qtTrId(key), values);
}
QString number(qint64 n)
{
    return QString::number(n);
}
} // namespace

SyncDialogModel::SyncDialogModel(AppEnvironment *environment, Account account, QObject *parent)
    : ViewModel(environment, parent), m_account(std::move(account))
{
    // At least 1, because the size is the step of the loop in appendBatches and a divisor in
    // batchCount; 0 would never finish the one and break the other.
    m_batchSize = std::max(1, environment->registry()->batchSizeSetting()->size());
    m_autoTrash = environment->registry()->autoTrashTimerSetting()->enabled();
    m_wakeLock = WakeLock::acquire(QStringLiteral("Archiving e-mail"));
    connect(&m_autoTrashTimer, &QTimer::timeout, this, [this] {
        // From 10, nine ticks show 9 down to 1, and the tenth reaches 0 and starts the move.
        if (--m_autoTrashSeconds >= 1) {
            Q_EMIT changed();
            return;
        }
        m_autoTrashTimer.stop();
        trashAndContinue();
    });
    // Limits redraws during a download: the first progress update arms the timer, later ones only
    // change the fields, and the view is told once when the 100 ms are over.
    m_progressRedraw.setSingleShot(true);
    m_progressRedraw.setInterval(100);
    connect(&m_progressRedraw, &QTimer::timeout, this, [this] {
        if (m_step == Step::Downloading)
            Q_EMIT changed();
    });
    connect(&m_nextBatchTimer, &QTimer::timeout, this, [this] {
        if (--m_nextBatchSeconds >= 1) {
            Q_EMIT changed();
            return;
        }
        m_nextBatchTimer.stop();
        processCurrentBatch();
    });
}

SyncDialogModel::~SyncDialogModel()
{
    stopTimers();
    release();
}

QString SyncDialogModel::title() const
{
    return text("syncDialogTitle", {m_account.displayName});
}

QString SyncDialogModel::progressText(const SyncProgress &p)
{
    switch (p.kind) {
    case SyncProgress::Kind::Loading: return qtTrId("syncProgressLoading");
    case SyncProgress::Kind::Batch: return text("syncProgressBatch", {number(p.done), number(p.total)});
    case SyncProgress::Kind::Count: return text("syncProgressCount", {number(p.done), number(p.total)});
    case SyncProgress::Kind::Cancelled: return text("syncProgressCancelled", {number(p.done), number(p.total)});
    }
    // Kinds without a case above show the message that came with the progress.
    return p.message;
}

QString SyncDialogModel::summary() const
{
    // A result message explains why the run stopped, so the counts are left out beside it.
    if (m_step != Step::Done || !m_resultMessage.isEmpty())
        return {};
    if (m_endedEarly)
        return text("syncEndedEarlySummary", {number(m_archivedTotal), number(m_trashedTotal)});
    if (m_trashedTotal > 0)
        return text("syncDoneArchivedAndTrashed", {number(m_archivedTotal), number(m_trashedTotal)});
    return text("syncArchivedDone", {number(m_archivedTotal)});
}

QVariantList SyncDialogModel::folderCounts() const
{
    QVariantList out;
    for (const FolderInfo &info : m_folders) {
        // Folders with nothing to archive are left out; skipped ones follow below with their
        // reason.
        if (info.totalCount > 0)
            out.append(QVariantMap{{QStringLiteral("name"), info.name},
                                   {QStringLiteral("count"), text("syncMailCount", {number(info.totalCount)})}});
    }
    for (const auto &[name, reason] : m_skippedFolders)
        out.append(QVariantMap{{QStringLiteral("name"), name},
                               {QStringLiteral("count"), qtTrId("syncFolderSkipped")},
                               {QStringLiteral("detail"), reason},
                               {QStringLiteral("skipped"), true}});
    return out;
}

int SyncDialogModel::batchCount() const
{
    // Batches already cut, plus an estimate for pages not yet fetched. With a batch size of 100, 2
    // batches cut and a folder of 450 messages with 200 delivered, 250 remain, which adds (250 +
    // 99) / 100 = 3 and gives 5.
    qint64 count = m_batches.size();
    for (const FolderInfo &info : m_folders) {
        const qint64 remaining = info.totalCount - info.delivered;
        if (remaining > 0 && info.result.hasMorePages())
            count += (remaining + m_batchSize - 1) / m_batchSize;
    }
    // The estimate can shrink when pages fail or come back short; the total must still not fall
    // below the number of the current batch.
    return int(std::max<qint64>(count, m_batchIndex + 1));
}

bool SyncDialogModel::morePages() const
{
    for (const FolderInfo &info : m_folders)
        if (info.result.hasMorePages())
            return true;
    return false;
}

bool SyncDialogModel::isLastBatch() const
{
    // The last batch in the list is not the last of the run while a folder still has pages to
    // fetch.
    return m_batchIndex == m_batches.size() - 1 && !morePages();
}

QString SyncDialogModel::batchFolder() const
{
    // The index stands one past the end while further pages are being fetched.
    return m_batchIndex < m_batches.size() ? m_batches[m_batchIndex].name : QString();
}

void SyncDialogModel::nextBatch()
{
    // A long run holds only the envelopes still to archive.
    m_batches[m_batchIndex].messages = {};
    // This result belongs to the batch being left and must not be taken for the next one's, since
    // moveBatch trashes what it lists.
    m_lastBatch = {};
    // Finished batches stay in the list, so the index also serves as the running batch number.
    ++m_batchIndex;
}

void SyncDialogModel::setStep(Step step)
{
    // The signal below already shows the latest progress, so a pending redraw is not needed.
    m_progressRedraw.stop();
    m_step = step;
    Q_EMIT changed();
}

void SyncDialogModel::finishWith(const QString &message)
{
    stopTimers();
    // Set before setStep, whose signal makes the view read the message.
    m_resultMessage = message;
    m_statusText.clear();
    setStep(Step::Done);
}

void SyncDialogModel::release()
{
    m_wakeLock.reset();
}

void SyncDialogModel::stopTimers()
{
    m_autoTrashTimer.stop();
    m_nextBatchTimer.stop();
}

// The key names the caller's general text, used for errors that have no wording of their own here.
QString SyncDialogModel::failureText(const char *key, const Error &e) const
{
    // A refused renewal needs the user to sign in again; trying later would not help.
    if (const auto *oauth = dynamic_cast<const OAuthError *>(&e)) {
        if (oauth->kind() == OAuthError::Kind::Refused)
            return text("oauthSignInAgain", {m_account.email});
        // An outage is not a revoked sign-in: nothing to do but wait.
        if (oauth->kind() == OAuthError::Kind::Network)
            return text("oauthProviderUnreachable", {m_account.email, describeError(e)});
    }
    return text(key, {describeError(e)});
}

void SyncDialogModel::trustCertificate()
{
    if (!canTrustCertificate() || m_closed)
        return;
    run(confirmCertificate(), [this](const Error &e) { finishWith(failureText("syncConnectionError", e)); });
}

QCoro::Task<void> SyncDialogModel::confirmCertificate()
{
    QPointer<SyncDialogModel> self(this);
    const auto database = environment()->registry()->appDatabase();
    const Account account = m_account;
    const std::optional<CertificatePin> pin =
        co_await askToTrustCertificate(environment()->dialogs(), account.imapServer, account.imapPort, m_refusedCertificate);
    // Without a pin the certificate was not accepted, and the dialog stays as it is.
    if (!self || !pin || m_closed)
        co_return;
    AccountValues values;
    values.trustedCertificate.emplace(pin->toString());
    co_await database->updateAccount(account.id, values);
    if (!self || m_closed)
        co_return;
    // The stored account and this copy must agree: the retry connects with m_account, not with
    // what the database holds.
    m_account.trustedCertificate = pin->toString();
    m_refusedCertificate.clear();
    m_resultMessage.clear();
    // start returns at once in any other step, so the step goes back first.
    setStep(Step::Connecting);
    start();
}

void SyncDialogModel::start()
{
    if (m_step != Step::Connecting || m_closed)
        return;
    run(connectAndCount(), [this](const Error &e) {
        // Keeps the refused certificate so that trustCertificate can ask about it.
        if (const auto *failure = dynamic_cast<const MailProtocolError *>(&e);
            failure && MailProtocolError::refusesCertificate(failure->cause()))
            m_refusedCertificate = failure->certificate();
        finishWith(failureText("syncConnectionError", e));
    });
}

QCoro::Task<void> SyncDialogModel::connectAndCount()
{
    QPointer<SyncDialogModel> self(this);
    ServiceRegistry *registry = environment()->registry();
    const auto secrets = registry->secureStorageService();
    const auto database = registry->appDatabase();
    m_sync = registry->syncService();
    const auto sync = m_sync;
    const Account account = m_account;
    // A retry after trusting a certificate still holds the run from the first attempt and must not
    // begin a second.
    if (!m_run) {
        try {
            m_run = sync->beginRun(account.email);
        } catch (const SyncBusyError &busy) {
            m_sync.reset();
            finishWith(text("syncAnotherRunBusy", {busy.holder()}));
            co_return;
        }
    }
    const std::optional<QString> credential = co_await accountSecret(secrets, registry->oauthTokens(), account);
    // Closed meanwhile: its run ended, nothing connects for it.
    if (!self || m_closed)
        co_return;
    if (!credential) {
        finishWith(text("syncNoCredentials"));
        co_return;
    }
    const QList<ServerFolder> serverFolders = co_await sync->connectAndDiscoverFolders(account, *credential);
    const QList<Folder> chosen = co_await database->getSyncEnabledFolders(account.id);
    // Closed while connecting: the run, and with it the connection, ended there.
    if (!self || m_closed)
        co_return;
    if (chosen.isEmpty()) {
        finishWith(text("syncNoFoldersSelected"));
        // Ended here rather than at close, so another run can begin while this message is still
        // shown.
        m_run.reset();
        co_return;
    }
    // Without a date of its own, the account is archived up to the present moment.
    const QDateTime date = account.archiveFromDate.value_or(QDateTime::currentDateTime());
    m_folders.clear();
    m_skippedFolders.clear();
    m_foundTotal = 0;
    m_pagesCapped = false;
    for (const ServerFolder &folder : serverFolders) {
        // The path links the two lists: only folders that exist on the server and were chosen are
        // counted, and the id under which they are archived comes from the stored folder.
        const auto match = std::find_if(chosen.begin(), chosen.end(), [&](const Folder &f) { return f.path == folder.path; });
        if (match == chosen.end() || !folder.selectable())
            continue;
        m_statusText = text("syncCountingMessages", {folder.name});
        Q_EMIT changed();
        // A folder the server will not open is reported and skipped; the others are archived.
        SearchBeforeResult result;
        std::optional<QString> refused;
        // Only a refusal for this one folder is caught; other errors leave the loop and end the
        // attempt through the handler in start.
        try {
            result = co_await sync->fetchMessagesBeforeDate(folder, date, match->id);
        } catch (const imap::ImapRefusal &e) {
            // Only noted here, because the dialog may be gone: members are touched after the check
            // below.
            refused = e.message();
        }
        if (!self || m_closed)
            co_return;
        if (refused) {
            qCWarning(lcSync).noquote() << "Folder" << folder.path << "skipped:" << *refused;
            m_skippedFolders.append({folder.name, *refused});
            continue;
        }
        // Fewer messages than the total means that the rest come in further pages.
        if (result.messages.size() < result.totalCount)
            m_pagesCapped = true;
        FolderInfo info;
        info.folder = folder;
        info.name = folder.name;
        info.folderId = match->id;
        info.totalCount = result.totalCount;
        info.firstPage = result.messages;
        // Keeps the paging state, from which fetchMorePages later continues.
        info.result = result;
        // The first page lives on in the batches only.
        info.result.messages = {};
        m_folders.append(info);
        m_foundTotal += result.totalCount;
    }
    m_statusText.clear();
    setStep(Step::Counted);
}

void SyncDialogModel::appendBatches(const QList<ParsedMessage> &messages, const FolderInfo &info)
{
    // 250 messages at a size of 100 give batches of 100, 100 and 50, as mid stops at the end of
    // the list. An empty list adds none.
    for (qsizetype start = 0; start < messages.size(); start += m_batchSize)
        m_batches.append({messages.mid(start, m_batchSize), info.folder, info.folderId, info.name});
}

void SyncDialogModel::download()
{
    if (m_step != Step::Counted || m_foundTotal == 0)
        return;
    m_batches.clear();
    for (FolderInfo &info : m_folders) {
        // Counts what has been put into batches, so batchCount can work out what is still to come.
        info.delivered = info.firstPage.size();
        appendBatches(info.firstPage, info);
        // The batches hold them now.
        info.firstPage.clear();
    }
    m_batchIndex = 0;
    m_archivedTotal = 0;
    m_progressTotal = int(m_foundTotal);
    m_progressDone = 0;
    processCurrentBatch();
}

void SyncDialogModel::processCurrentBatch()
{
    run(runBatch(), [this](const Error &e) {
        // An error after a cancel is taken as the end the user asked for and not shown as a
        // failure.
        if (m_cancelling)
            finishNow();
        else if (m_step != Step::Done)
            finishWith(failureText("syncDownloadError", e));
    });
}

QCoro::Task<void> SyncDialogModel::runBatch()
{
    QPointer<SyncDialogModel> self(this);
    const auto sync = m_sync;
    // When the batches are used up, one more page is fetched from each unfinished folder. A result
    // of true means that at least one batch was appended, so the index is valid again.
    while (m_batchIndex >= m_batches.size()) {
        const bool more = co_await fetchMorePages();
        if (!self || m_step == Step::Done)
            co_return;
        if (m_cancelling) {
            finishNow();
            co_return;
        }
        if (!more) {
            m_statusText.clear();
            m_resultMessage.clear();
            setStep(Step::Done);
            co_return;
        }
    }
    // A copy, because references into the list could dangle while the coroutine waits.
    const Batch batch = m_batches[m_batchIndex];
    m_statusText = text("syncLoadingFolder", {batch.name});
    setStep(Step::Downloading);
    const auto events = connect(sync.get(), &SyncService::progressUpdates, this, [this](const SyncProgress &p) {
        // After a cancel the text says that the run is stopping, and late progress must not
        // overwrite it.
        if (m_step != Step::Downloading || m_cancelling)
            return;
        // The service counts within the batch: with 200 archived before and 35 processed now, 235
        // is shown.
        m_progressDone = m_archivedTotal + p.processed;
        m_statusText = progressText(p);
        if (!m_progressRedraw.isActive())
            m_progressRedraw.start();
    });
    ArchiveResult result;
    try {
        result = co_await sync->archiveMessages(batch.messages, m_account, batch.folder, batch.folderId,
                                                int(batch.messages.size()));
    } catch (...) {
        // Disconnected before the error travels on, as a handler left behind would answer the
        // progress of later batches too.
        if (self)
            disconnect(events);
        throw;
    }
    if (!self)
        co_return;
    disconnect(events);
    // Added before the step is checked, so messages already archived count even if the run has
    // ended meanwhile.
    m_archivedTotal += result.archived;
    m_lastBatchArchived = result.archived;
    // moveBatch takes from this result which messages may leave the server.
    m_lastBatch = result;
    m_progressDone = m_archivedTotal;
    if (m_step == Step::Done)
        co_return;
    if (m_cancelling) {
        // The partial count is in; nothing is asked.
        finishNow();
        co_return;
    }
    m_statusText.clear();
    setStep(Step::BatchDone);
    if (m_autoTrash)
        startAutoTrashCountdown();
}

QCoro::Task<bool> SyncDialogModel::fetchMorePages()
{
    QPointer<SyncDialogModel> self(this);
    const auto sync = m_sync;
    bool more = false;
    // Goes by index and looks the folder up again after the wait, holding no reference across it.
    for (qsizetype i = 0; i < m_folders.size(); ++i) {
        if (!m_folders[i].result.hasMorePages())
            continue;
        m_statusText = text("syncLoadingMoreFromFolder", {m_folders[i].name});
        setStep(Step::Downloading);
        QList<ParsedMessage> page;
        bool failed = false;
        try {
            page = co_await sync->fetchNextSearchPage(m_folders[i].result);
        } catch (const Error &e) {
            qCWarning(lcSync).noquote() << "A further page of" << m_folders[i].name << "could not be fetched:" << e.message();
            failed = true;
        }
        if (!self)
            co_return false;
        if (failed) {
            // Its remaining pages are skipped.
            m_folders[i].result.pagingState.reset();
            continue;
        }
        // An empty page adds no batch, so it must not be reported as more.
        if (page.isEmpty())
            continue;
        m_folders[i].delivered += page.size();
        appendBatches(page, m_folders[i]);
        more = true;
    }
    co_return more;
}

void SyncDialogModel::startAutoTrashCountdown()
{
    m_autoTrashTimer.stop();
    // Counted in ticks of m_tickMs, so the real length follows from that interval.
    m_autoTrashSeconds = 10;
    Q_EMIT changed();
    m_autoTrashTimer.start(m_tickMs);
}

void SyncDialogModel::startNextBatchCountdown()
{
    m_nextBatchTimer.stop();
    // Shown as 5 by setStep; the fifth tick starts the next batch.
    m_nextBatchSeconds = 5;
    setStep(Step::TrashDone);
    m_nextBatchTimer.start(m_tickMs);
}

void SyncDialogModel::trashAndContinue()
{
    // The countdown and the user can both ask for the move. The first call changes the step to
    // Flagging before it waits, so a second one is ignored.
    if (m_step != Step::BatchDone)
        return;
    m_autoTrashTimer.stop();
    m_autoTrashSeconds = 0;
    run(moveBatch());
}

QCoro::Task<void> SyncDialogModel::moveBatch()
{
    QPointer<SyncDialogModel> self(this);
    const auto sync = m_sync;
    const Batch batch = m_batches[m_batchIndex];
    // Only what this run reports as safely archived leaves the server.
    const ArchiveResult archived = m_lastBatch;
    m_trashDone = 0;
    m_trashTotal = int(archived.stored.size());
    m_statusText = text("syncMovingFolderToTrash", {batch.name});
    setStep(Step::Flagging);
    try {
        // The callback captures the guarded pointer instead of this, because it may be called
        // after the dialog is gone.
        const TrashOutcome outcome = co_await sync->moveToTrash(archived, [self](int done, int total) {
            if (!self)
                return;
            self->m_trashDone = done;
            self->m_statusText = text("syncTrashProgress", {number(done), number(total)});
            Q_EMIT self->changed();
        });
        if (!self)
            co_return;
        m_trashedTotal += outcome.moved;
        if (outcome.keptToArchiveAgain > 0)
            notify(text("syncKeptToArchiveAgain", {number(outcome.keptToArchiveAgain)}), true);
    } catch (const Error &e) {
        // A failed move does not end the run: the user is notified and the next batch follows.
        if (self)
            notify(text("syncMoveError", {e.message()}), true);
    }
    if (!self)
        co_return;
    nextBatch();
    // The countdown leaves time to stop before the next batch. With nothing left,
    // processCurrentBatch runs at once and ends in Done.
    if (m_batchIndex < m_batches.size() || morePages())
        startNextBatchCountdown();
    else
        processCurrentBatch();
}

void SyncDialogModel::keepAndContinue()
{
    // On the last batch there is nothing to continue with; finishNow ends the run there.
    if (m_step != Step::BatchDone || isLastBatch())
        return;
    m_autoTrashTimer.stop();
    m_autoTrashSeconds = 0;
    nextBatch();
    processCurrentBatch();
}

void SyncDialogModel::cancelDownload()
{
    if (m_step != Step::Downloading || m_cancelling)
        return;
    // The message being stored is finished, so the summary can count it.
    if (m_sync)
        m_sync->requestCancel();
    // Only marks the request: the call in progress still returns its partial result, and runBatch
    // or the error handler then calls finishNow.
    m_cancelling = true;
    m_endedEarly = true;
    m_statusText = qtTrId("syncStopping");
    Q_EMIT changed();
}

void SyncDialogModel::finishNow()
{
    // "Done" before the last batch leaves the rest for the next run.
    if (m_step == Step::BatchDone && !isLastBatch())
        m_endedEarly = true;
    stopTimers();
    m_statusText.clear();
    // An empty message lets summary show the counts.
    m_resultMessage.clear();
    setStep(Step::Done);
}

void SyncDialogModel::cancelFromCountdown()
{
    m_nextBatchTimer.stop();
    // Set here because the step is TrashDone during this countdown, which the check in finishNow
    // does not cover.
    m_endedEarly = true;
    finishNow();
}

void SyncDialogModel::close()
{
    if (m_closed)
        return;
    // Set before anything is released, so that coroutines still waiting to connect or count stop
    // when they resume.
    m_closed = true;
    stopTimers();
    release();
    // Ends the run: the server is told goodbye, and the next run may begin.
    m_run.reset();
    Q_EMIT closed();
}

} // namespace korvane
