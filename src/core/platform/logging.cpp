/*
 * Copies Qt's log messages into a file and still passes them on to the handler that was active
 * before. Until installLogFile succeeds, Qt's own handling stays in place. After that, messages
 * from every thread go through handler, which writes under logMutex and then forwards without it.
 */
#include "logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

Q_LOGGING_CATEGORY(lcDatabase, "korvane.db")
Q_LOGGING_CATEGORY(lcApp, "korvane.app")
Q_LOGGING_CATEGORY(lcMail, "korvane.mail")
Q_LOGGING_CATEGORY(lcSync, "korvane.sync")
Q_LOGGING_CATEGORY(lcImport, "korvane.import")
Q_LOGGING_CATEGORY(lcExport, "korvane.export")
Q_LOGGING_CATEGORY(lcStorage, "korvane.storage")
Q_LOGGING_CATEGORY(lcUpdate, "korvane.update")

namespace korvane {

namespace {
QMutex logMutex;
// Guarded by logMutex. It stays open for the rest of the process, since messages can arrive until
// the end.
QFile *logFileHandle = nullptr;
QtMessageHandler previousHandler = nullptr;

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "?";
}

// Comparing 14 characters matches the prefix, so subcategories of qt.networkauth are dropped too,
// for the file and the previous handler alike. Their warnings and errors still pass.
void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt's OAuth code traces the sign-in's URLs, codes and answers when
    // debugging is switched on; none of that may reach a log.
    if ((type == QtDebugMsg || type == QtInfoMsg) && context.category
        && qstrncmp(context.category, "qt.networkauth", 14) == 0)
        return;
    {
        QMutexLocker lock(&logMutex);
        if (logFileHandle) {
            const QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + ' '
                + levelName(type) + ' ' + (context.category ? context.category : "default") + ": "
                + message.toUtf8() + '\n';
            logFileHandle->write(line);
            // Flushed per line, because Qt aborts after a fatal message's handler returns.
            logFileHandle->flush();
        }
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

bool installLogFile(const QString &logFile)
{
    QDir().mkpath(QFileInfo(logFile).absolutePath());
    auto *file = new QFile(logFile);
    if (!file->open(QIODevice::Append | QIODevice::Text)) {
        delete file;
        return false;
    }
    // Held across the installation: a thread entering handler early waits here before it reads
    // previousHandler.
    QMutexLocker lock(&logMutex);
    logFileHandle = file;
    previousHandler = qInstallMessageHandler(handler);
    return true;
}

} // namespace korvane
