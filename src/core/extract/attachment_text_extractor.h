#pragma once

#include <QCoroTask>
#include <QSet>
#include <QString>

#include <chrono>
#include <memory>

class QProcess;

namespace korvane {

// An attachment's text as the helper process read it, or why there is none.
struct AttachmentText {
    enum class Outcome {
        Text,
        NoText,      // readable, but without text (a scan)
        Encrypted,   // protected by a password
        Unreadable,  // damaged, or not what its name says
        Unsupported, // no reader for the format
        TimedOut,    // the reader took longer than allowed and was stopped
        Crashed,     // the reader ended abnormally (a crash, or out of its memory)
        Stopped,     // stopAll() ended the reading: nothing is known of the file
        Unavailable, // the reader program could not be started: nothing is known of the file
    };
    Outcome outcome = Outcome::Unsupported;
    QString text;
    QString reason;
};

// What one file's reading may take.
struct ExtractionLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30);
    qint64 memoryBytes = 1024LL * 1024 * 1024;
    qint64 textBytes = 1024 * 1024;
};

// Reads attachments' text in the helper process korvane-extract, one file per
// process, with a time limit and a memory limit (setrlimit on Linux and
// macOS, a job object on Windows), at low priority. Whatever a file does to
// its reader, the caller gets an answer and the application goes on.
class AttachmentTextExtractor {
public:
    using Limits = ExtractionLimits;

    // helperPath: the korvane-extract program; empty for the one beside the application.
    explicit AttachmentTextExtractor(QString helperPath = {}, Limits limits = {});

    // Whether the helper has a reader for a file of this name.
    static bool readsFormat(const QString &fileName);

    QCoro::Task<AttachmentText> extract(QString path, QString fileName) const;
    // Ends every reading of this extractor under way; each answers Stopped.
    void stopAll();

private:
    QString m_helper;
    Limits m_limits;
    struct Reading {
        QProcess *process = nullptr;
        bool stopped = false;
    };
    std::shared_ptr<QSet<Reading *>> m_running = std::make_shared<QSet<Reading *>>();
};

} // namespace korvane
