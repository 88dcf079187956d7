/*
 * Downloads a JSON update document and tells whether it announces a higher build number than the
 * running one. checkForUpdate() drives the rest: fetch() delivers the body of a 200 answer,
 * parseDocument() splits it into an UpdateInfo and a build number, and comparing the numbers
 * decides whether the info is returned. The helpers report trouble by throwing Error, which
 * checkForUpdate() logs and turns into an empty result. isOpenableDownloadUrl() is a separate
 * check that checkForUpdate() does not apply to the address it returns.
 */
#include "windows_update_service.h"

#include "async/error.h"
#include "async/signal_once.h"
#include "platform/logging.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

namespace korvane {

namespace {

// Absent and null read as empty; any other non-string spoils the document.
QString textField(const QJsonObject &document, const QString &key)
{
    const QJsonValue value = document.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        throw Error(QStringLiteral("\"%1\" is not a string").arg(key));
    return value.toString();
}

qint64 buildField(const QJsonObject &document)
{
    const QJsonValue value = document.value(QStringLiteral("build"));
    if (value.isUndefined() || value.isNull())
        return 0;
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number) || std::trunc(number) != number)
        throw Error(QStringLiteral("\"build\" is not an integer"));
    // The largest qint64 has no exact double and rounds up to 2^63, hence >= here, while the
    // smallest is exactly -2^63 and may pass the test below. Clamping comes before toInteger(),
    // whose range these values exceed.
    if (number >= 0x1p63)
        return std::numeric_limits<qint64>::max();
    if (number < -0x1p63)
        return std::numeric_limits<qint64>::min();
    // Exact for numbers the parser kept as integers, which a double is not beyond 2^53.
    return value.toInteger();
}

// The body of a 200 answer, or none for any other status; throws for
// everything that is no answer at all.
QCoro::Task<std::optional<QByteArray>> fetch(QUrl url, std::chrono::milliseconds timeout)
{
    // Declared before the reply, so the reply is destroyed first.
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(network.get(request));

    // A transfer timeout only limits silence; the limit is on the whole answer.
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply.get(), [&timedOut, &reply] {
        // abort() makes the reply emit finished, so the flag has to be set by then.
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &limit, &QTimer::stop);
    auto finished = signalOnce(reply.get(), &QNetworkReply::finished);
    limit.start(timeout);
    co_await finished;

    // Tested first because an aborted reply also carries an error, whose text would not name the
    // time limit.
    if (timedOut)
        throw Error(QStringLiteral("no complete answer within %1 ms").arg(timeout.count()));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Has to precede the error test: Qt reports a 404 as a reply error too, and that would throw
    // instead of giving none.
    if (status.isValid() && status.toInt() != 200)
        co_return std::nullopt;
    if (reply->error() != QNetworkReply::NoError)
        throw Error(reply->errorString());
    if (!status.isValid())
        throw Error(QStringLiteral("the answer carried no HTTP status"));
    co_return reply->readAll();
}

// The build number leaves through the reference since UpdateInfo has no field for it; without a
// "build" it is 0, which never beats a running build of 0 or more.
UpdateInfo parseDocument(const QByteArray &body, qint64 &build)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw Error(QStringLiteral("the update document is not JSON (%1 at offset %2)")
                        .arg(parseError.errorString())
                        .arg(parseError.offset));
    if (!document.isObject())
        throw Error(QStringLiteral("the update document is not a JSON object"));
    const QJsonObject object = document.object();
    UpdateInfo info;
    info.version = textField(object, QStringLiteral("version"));
    info.downloadUrl = textField(object, QStringLiteral("download_url"));
    info.releaseNotes = textField(object, QStringLiteral("release_notes"));
    build = buildField(object);
    return info;
}

} // namespace

WindowsUpdateService::WindowsUpdateService(QUrl documentUrl, QString runningBuild, std::chrono::milliseconds timeout)
    : m_documentUrl(std::move(documentUrl)), m_runningBuild(std::move(runningBuild)), m_timeout(timeout)
{
}

WindowsUpdateService &WindowsUpdateService::instance()
{
    static WindowsUpdateService service(QUrl(QStringLiteral(KORVANE_UPDATE_URL)), QStringLiteral(KORVANE_BUILD_NUMBER));
    return service;
}

QCoro::Task<std::optional<UpdateInfo>> WindowsUpdateService::checkForUpdate() const
{
    // Copied before the first suspension: the caller may not keep the service alive.
    const QUrl url = m_documentUrl;
    const std::chrono::milliseconds timeout = m_timeout;
    bool isNumber = false;
    // A running build that is no number, such as "dev", counts as 0, so an announced build of 1 is
    // newer.
    qint64 running = m_runningBuild.toLongLong(&isNumber);
    if (!isNumber)
        running = 0;
    // A build without its maker's address keeps the reserved placeholder
    // (.invalid never resolves): nothing is asked of the network.
    if (url.host().isEmpty() || url.host().endsWith(QLatin1String(".invalid"))) {
        qCInfo(lcUpdate).noquote() << "No update address is set in this build; no update check is made";
        co_return std::nullopt;
    }
    try {
        const std::optional<QByteArray> body = co_await fetch(url, timeout);
        if (!body)
            co_return std::nullopt;
        qint64 build = 0;
        UpdateInfo info = parseDocument(*body, build);
        // Equal numbers are no update: running 120 against 120 gives none, against 121 the info.
        if (running < build)
            co_return info;
        co_return std::nullopt;
    } catch (const Error &e) {
        qCWarning(lcUpdate).noquote() << "Update check failed:" << e.message();
    } catch (const std::exception &e) {
        qCWarning(lcUpdate).noquote() << "Update check failed:" << e.what();
    } catch (...) {
        qCWarning(lcUpdate).noquote() << "Update check failed: unknown error";
    }
    co_return std::nullopt;
}

bool WindowsUpdateService::isOpenableDownloadUrl(const QString &url)
{
    if (url.isEmpty())
        return false;
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && !parsed.isRelative() && parsed.scheme() == u"https" && !parsed.host().isEmpty();
}

} // namespace korvane
