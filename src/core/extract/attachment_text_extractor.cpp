/*
 * Runs the helper program once per file and turns its exit code, output and error text into an
 * AttachmentText. extract() starts the process, then waits on an Ending object that fires when the
 * process finishes or fails to start. The deadline timer, the output check and stopAll() do not
 * end that wait themselves: each sets a flag and kills the process, and the finish that follows
 * wakes extract(). The flags then tell these kills from a crash of the helper's own.
 */
#include "attachment_text_extractor.h"

#include "async/signal_once.h"
#include "attachment_formats.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif
#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace korvane {

namespace {

#if defined(Q_OS_WIN)
// Windows has no setrlimit: a job object holds the helper to its memory, and
// closing the job's last handle ends the helper with it.
struct JobLimit {
    HANDLE job = nullptr;
    JobLimit(qint64 pid, qint64 memoryBytes)
    {
        job = CreateJobObjectW(nullptr, nullptr);
        if (!job)
            return;
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION info = {};
        info.BasicLimitInformation.LimitFlags =
            JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_PRIORITY_CLASS;
        info.BasicLimitInformation.PriorityClass = IDLE_PRIORITY_CLASS;
        info.ProcessMemoryLimit = SIZE_T(memoryBytes);
        SetInformationJobObject(job, JobObjectExtendedLimitInformation, &info, sizeof info);
        // Assigning a process to a job needs these two rights. A helper that did not start has
        // process id 0, which cannot be opened, so the job then stays empty.
        if (HANDLE process = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, DWORD(pid))) {
            AssignProcessToJobObject(job, process);
            CloseHandle(process);
        }
    }
    ~JobLimit()
    {
        if (job)
            CloseHandle(job);
    }
};
#endif

// The helper's exit codes are a contract with this switch. Another code, such as 7, counts as
// Crashed even though the process ended normally.
AttachmentText::Outcome outcomeOfExit(int code)
{
    switch (code) {
    case 0: return AttachmentText::Outcome::Text;
    case 1: return AttachmentText::Outcome::NoText;
    case 2: return AttachmentText::Outcome::Encrypted;
    case 3: return AttachmentText::Outcome::Unreadable;
    case 4: return AttachmentText::Outcome::Unsupported;
    default: return AttachmentText::Outcome::Crashed;
    }
}

// Fires once the helper has ended, or could not start at all (when QProcess
// reports no finish).
class Ending : public QObject {
    Q_OBJECT

public:
    // Remembers an ending that came before anyone waited: a failed start may be reported inside
    // start(), and a wait begun afterwards would miss the signal.
    bool ended = false;
    void end()
    {
        if (!ended) {
            ended = true;
            Q_EMIT done();
        }
    }

Q_SIGNALS:
    void done();
};

} // namespace

AttachmentTextExtractor::AttachmentTextExtractor(QString helperPath, Limits limits)
    : m_helper(std::move(helperPath)), m_limits(limits)
{
    if (m_helper.isEmpty()) {
        m_helper = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("korvane-extract"));
#if defined(Q_OS_WIN)
        m_helper += QStringLiteral(".exe");
#endif
    }
}

void AttachmentTextExtractor::stopAll()
{
    for (Reading *reading : std::as_const(*m_running)) {
        // Marked before the kill, so that extract() answers Stopped and not Crashed when the
        // process finishes.
        reading->stopped = true;
        reading->process->kill();
    }
}

bool AttachmentTextExtractor::readsFormat(const QString &fileName)
{
    return extract::formatOf(fileName) != extract::Format::None;
}

QCoro::Task<AttachmentText> AttachmentTextExtractor::extract(QString path, QString fileName) const
{
    // Copies, so that the coroutine does not need the extractor after its wait; sharing the set
    // keeps it alive as well.
    const QString helper = m_helper;
    const Limits limits = m_limits;
    const auto running = m_running;
    AttachmentText result;
    auto process = std::make_unique<QProcess>();
    Reading reading{process.get()};
    process->setProgram(helper);
    process->setArguments({path, fileName, QString::number(limits.textBytes)});
    process->setStandardInputFile(QProcess::nullDevice());
#if defined(Q_OS_UNIX)
    const rlim_t memory = rlim_t(limits.memoryBytes);
    // Rounded up, plus one: 30 s gives 31 and 1.5 s gives 3. For one busy thread the wall-clock
    // deadline therefore comes first, and the outcome is TimedOut, not the crash that a CPU-limit
    // signal would show.
    const rlim_t cpuSeconds = rlim_t(std::chrono::ceil<std::chrono::seconds>(limits.time).count() + 1);
    process->setChildProcessModifier([memory, cpuSeconds] {
        // Runs in the child between fork and exec: only calls safe there.
        const rlimit address{memory, memory};
        setrlimit(RLIMIT_AS, &address);
        const rlimit cpu{cpuSeconds, cpuSeconds};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
        setpriority(PRIO_PROCESS, 0, 19);
    });
#endif
    QByteArray output;
    bool tooMuch = false;
    // Gathered as it arrives. With the default limit of 1048576 bytes, the kill comes once 1048593
    // or more are held.
    QObject::connect(process.get(), &QProcess::readyReadStandardOutput, process.get(), [&] {
        output += process->readAllStandardOutput();
        // The helper keeps to the limit; one that does not is stopped.
        if (output.size() > limits.textBytes + 16) {
            tooMuch = true;
            process->kill();
        }
    });
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, process.get(), [&] {
        timedOut = true;
        process->kill();
    });
    Ending ending;
    QObject::connect(process.get(), &QProcess::finished, &ending, &Ending::end);
    QObject::connect(process.get(), &QProcess::errorOccurred, &ending, [&ending](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ending.end();
    });
    // The set holds a pointer to a local of this coroutine, so the entry must be gone before the
    // coroutine returns.
    running->insert(&reading);
    process->start();
#if defined(Q_OS_WIN)
    const JobLimit job(process->processId(), limits.memoryBytes);
#endif
    deadline.start(limits.time);
    if (!ending.ended)
        co_await signalOnce(&ending, &Ending::done);
    deadline.stop();
    running->remove(&reading);
    output += process->readAllStandardOutput();
    const QString errors = QString::fromUtf8(process->readAllStandardError()).trimmed();
    // Tested first: a killed process can also report CrashExit, so the deliberate kills have to be
    // recognised before the crash test below.
    if (reading.stopped) {
        result.outcome = AttachmentText::Outcome::Stopped;
        result.reason = QStringLiteral("The reading was stopped");
        co_return result;
    }
    if (process->error() == QProcess::FailedToStart) {
        result.outcome = AttachmentText::Outcome::Unavailable;
        result.reason = QStringLiteral("The text reader %1 could not be started").arg(QDir::toNativeSeparators(helper));
    } else if (timedOut) {
        result.outcome = AttachmentText::Outcome::TimedOut;
        result.reason = QStringLiteral("Reading took longer than %1 s").arg(limits.time.count() / 1000.0);
    } else if (tooMuch || process->exitStatus() == QProcess::CrashExit) {
        result.outcome = AttachmentText::Outcome::Crashed;
        result.reason = tooMuch ? QStringLiteral("The reader gave more text than allowed")
                                : QStringLiteral("The reader crashed or ran out of memory");
    } else {
        // For exit code 2 the outcome is Encrypted, the reason is the first line of the error
        // output and the text stays empty; the output is used for Text alone.
        result.outcome = outcomeOfExit(process->exitCode());
        if (result.outcome == AttachmentText::Outcome::Crashed)
            result.reason = QStringLiteral("The reader crashed or ran out of memory");
        else
            result.reason = errors.section(u'\n', 0, 0);
        if (result.outcome == AttachmentText::Outcome::Text)
            result.text = QString::fromUtf8(output);
    }
    // Only failures of the reader are logged. A scan or a password-protected file is an ordinary
    // answer, left to the caller.
    if (result.outcome == AttachmentText::Outcome::TimedOut || result.outcome == AttachmentText::Outcome::Crashed
        || result.outcome == AttachmentText::Outcome::Unavailable)
        qCWarning(lcApp).noquote() << QStringLiteral("No text from %1: %2").arg(fileName, result.reason);
    co_return result;
}

} // namespace korvane

#include "attachment_text_extractor.moc"
