/*
 * Serves one message page through a web profile of its own. Two scheme handlers answer from what
 * the guard holds: the page from memory, inline images from files named in a map; an interceptor
 * blocks requests of other schemes and reports them to the guard. setDocument stores the HTML
 * under a new path before it signals, and documentUrl gives the view that address. The handlers
 * and the interceptor are children of the profile, which outlives the guard, so their way back to
 * it is a guarded pointer.
 */
#include "mail_web_guard.h"

#include "platform/logging.h"

#include <QBuffer>
#include <QFile>
#include <QFutureWatcher>
#include <QMimeDatabase>
#include <QPointer>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QtConcurrent>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include <optional>

namespace korvane {

namespace {
// 33,554,432 bytes; a file of just this size is still served, one byte more is answered as not
// found.
constexpr qint64 kMaxInlineFile = 32 * 1024 * 1024;

// Looks a content id up in files, a map from id to local path that setInlineFiles replaces as a
// whole. A request under way has its own copy of the path, so a new map does not disturb it.
class CidHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    QVariantMap files;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        // Taken encoded and decoded once, so that logo%40mail finds the key logo@mail.
        const QString id = QUrl::fromPercentEncoding(job->requestUrl().path(QUrl::FullyEncoded).toUtf8());
        const QString path = files.value(id).toString();
        if (path.isEmpty()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        struct Image {
            QByteArray data;
            QByteArray mime;
        };
        // An inline image may be large; the window goes on while it is read.
        // The page may be gone by then, and its request with it.
        QPointer<QWebEngineUrlRequestJob> request(job);
        // The result comes back on the handler's own thread, where the job may be used. Connected
        // before the future is set, so a quick finish is not missed.
        auto *reading = new QFutureWatcher<std::optional<Image>>(this);
        connect(reading, &QFutureWatcherBase::finished, this, [reading, request] {
            reading->deleteLater();
            if (!request)
                return;
            const std::optional<Image> image = reading->result();
            if (!image) {
                request->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            // The job reads the buffer after this function returns; as the job's child it lives
            // just as long.
            auto *buffer = new QBuffer(request);
            buffer->setData(image->data);
            buffer->open(QIODevice::ReadOnly);
            request->reply(image->mime, buffer);
        });
        // Works on copies alone and touches no member, so it needs no lock on the pool thread.
        reading->setFuture(QtConcurrent::run([path]() -> std::optional<Image> {
            QFile file(path);
            // A missing file has size 0 and passes the first test, then fails to open; both ways
            // end in not found.
            if (file.size() > kMaxInlineFile || !file.open(QIODevice::ReadOnly))
                return std::nullopt;
            // The limit holds here again, in case the file grew since its size was taken.
            Image image{file.read(kMaxInlineFile), {}};
            image.mime = QMimeDatabase().mimeTypeForFileNameAndData(path, image.data).name().toLatin1();
            return image;
        }));
    }
};

const QByteArray kPageScheme = "korvane-mail";

// Answers for one path at a time. Once setDocument has moved on, the address of the earlier
// document is not found.
class PageHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    QByteArray document;
    QString path;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        if (job->requestUrl().path() != path || job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *buffer = new QBuffer(job);
        // The buffer keeps its own copy, so a later setDocument cannot change an answer being
        // read.
        buffer->setData(document);
        buffer->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", buffer);
    }
};

class Refuser : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    std::function<void(const QUrl &)> onRefused;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        // QUrl gives the scheme in lower case, so plain comparison is enough.
        const QString scheme = info.requestUrl().scheme();
        if (scheme == u"cid" || scheme == u"data" || scheme == QLatin1String(kPageScheme))
            return;
        info.block(true);
        if (onRefused)
            onRefused(info.requestUrl());
    }
};
} // namespace

void registerMailUrlSchemes()
{
    QWebEngineUrlScheme cid("cid");
    // With this syntax there is no host: what follows the colon is the path, which both handlers
    // look up.
    cid.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Nothing but images of the message itself; no access to anything else.
    cid.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(cid);
    QWebEngineUrlScheme page(kPageScheme);
    page.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // An opaque origin: the page can reach nothing, not even itself.
    page.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::NoAccessAllowed);
    QWebEngineUrlScheme::registerScheme(page);
}

struct MailWebGuard::Parts {
    // Goes after the view that uses it, which QML may destroy after the
    // guard; what the profile calls lives as long as the profile.
    QQuickWebEngineProfile *profile = new QQuickWebEngineProfile;
    CidHandler *cid = new CidHandler(profile);
    PageHandler *page = new PageHandler(profile);
    Refuser *refuser = new Refuser(profile);
    QString document;
    int generation = 0;
    QStringList refused;
    int refusedCount = 0;
};

MailWebGuard::MailWebGuard(QObject *parent) : QObject(parent), d(std::make_unique<Parts>())
{
    d->profile->setOffTheRecord(true);
    d->profile->setHttpCacheType(QQuickWebEngineProfile::MemoryHttpCache);
    d->profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
    d->profile->setSpellCheckEnabled(false);
    d->profile->installUrlSchemeHandler("cid", d->cid);
    d->profile->installUrlSchemeHandler(kPageScheme, d->page);
    // The profile goes later than the guard, so a request can still be refused when the guard is
    // gone.
    d->refuser->onRefused = [self = QPointer<MailWebGuard>(this)](const QUrl &url) {
        if (self)
            self->noteRefused(url);
    };
    d->profile->setUrlRequestInterceptor(d->refuser);
}

MailWebGuard::~MailWebGuard()
{
    // Parts holds a plain pointer, so freeing it would leave the profile and its children behind.
    d->profile->deleteLater();
}

// The 100th refusal is still kept, the 101st finds the list full with the count at 100 and logs
// the notice once, and later ones just raise the count. The log gets the scheme, the list the
// whole URL.
void MailWebGuard::noteRefused(const QUrl &url)
{
    // A message can ask for any number of things; the first few tell enough.
    constexpr int kKept = 100;
    if (d->refused.size() < kKept) {
        qCInfo(lcApp).noquote() << "A message asked for" << url.scheme() << "content; refused";
        d->refused.append(url.toString());
    } else if (d->refusedCount == kKept) {
        qCInfo(lcApp).noquote() << "A message asked for more content; refusals are only counted from here";
    }
    ++d->refusedCount;
    Q_EMIT refusedChanged();
}

QQuickWebEngineProfile *MailWebGuard::profile() const
{
    return d->profile;
}

QString MailWebGuard::document() const
{
    return d->document;
}

void MailWebGuard::setDocument(const QString &document)
{
    // There is no test for equal text: setting the same document again also gives a new address,
    // from message/1 upwards.
    d->document = document;
    d->page->document = document.toUtf8();
    // A new address each time, so the view loads it afresh.
    d->page->path = QStringLiteral("message/%1").arg(++d->generation);
    Q_EMIT documentChanged();
}

QUrl MailWebGuard::documentUrl() const
{
    return QUrl(QString::fromLatin1(kPageScheme) + u':' + d->page->path);
}

QVariantMap MailWebGuard::inlineFiles() const
{
    return d->cid->files;
}

void MailWebGuard::setInlineFiles(const QVariantMap &files)
{
    if (files == d->cid->files)
        return;
    d->cid->files = files;
    Q_EMIT inlineFilesChanged();
}

QStringList MailWebGuard::refused() const
{
    return d->refused;
}

int MailWebGuard::refusedCount() const
{
    return d->refusedCount;
}

} // namespace korvane
