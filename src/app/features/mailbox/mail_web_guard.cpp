#include "mail_web_guard.h"

#include "platform/logging.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QPointer>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

namespace korvane {

namespace {
constexpr qint64 kMaxInlineFile = 32 * 1024 * 1024;

class CidHandler : public QWebEngineUrlSchemeHandler {
public:
    QVariantMap files;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QString id = QUrl::fromPercentEncoding(job->requestUrl().path(QUrl::FullyEncoded).toUtf8());
        const QString path = files.value(id).toString();
        QFile file(path);
        if (path.isEmpty() || file.size() > kMaxInlineFile || !file.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *buffer = new QBuffer(job);
        buffer->setData(file.readAll());
        buffer->open(QIODevice::ReadOnly);
        const QByteArray mime = QMimeDatabase().mimeTypeForFileNameAndData(path, buffer->data()).name().toLatin1();
        job->reply(mime, buffer);
    }
};

const QByteArray kPageScheme = "korvane-mail";

class PageHandler : public QWebEngineUrlSchemeHandler {
public:
    QByteArray document;
    QString path;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        if (job->requestUrl().path() != path || job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *buffer = new QBuffer(job);
        buffer->setData(document);
        buffer->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", buffer);
    }
};

class Refuser : public QWebEngineUrlRequestInterceptor {
public:
    std::function<void(const QUrl &)> onRefused;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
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
    // Goes after the view that uses it, which QML may destroy after the guard.
    QQuickWebEngineProfile *profile = new QQuickWebEngineProfile;
    CidHandler cid;
    PageHandler page;
    QString document;
    int generation = 0;
    Refuser refuser;
    QStringList refused;
};

MailWebGuard::MailWebGuard(QObject *parent) : QObject(parent), d(std::make_unique<Parts>())
{
    d->profile->setOffTheRecord(true);
    d->profile->setHttpCacheType(QQuickWebEngineProfile::MemoryHttpCache);
    d->profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
    d->profile->setSpellCheckEnabled(false);
    d->profile->installUrlSchemeHandler("cid", &d->cid);
    d->profile->installUrlSchemeHandler(kPageScheme, &d->page);
    QPointer<MailWebGuard> self(this);
    d->refuser.onRefused = [this, self](const QUrl &url) {
        if (!self)
            return;
        qCInfo(lcApp).noquote() << "A message asked for" << url.scheme() << "content; refused";
        d->refused.append(url.toString());
        Q_EMIT refusedChanged();
    };
    d->profile->setUrlRequestInterceptor(&d->refuser);
}

MailWebGuard::~MailWebGuard()
{
    d->profile->setUrlRequestInterceptor(nullptr);
    d->profile->removeAllUrlSchemeHandlers();
    d->profile->deleteLater();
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
    d->document = document;
    d->page.document = document.toUtf8();
    // A new address each time, so the view loads it afresh.
    d->page.path = QStringLiteral("message/%1").arg(++d->generation);
    Q_EMIT documentChanged();
}

QUrl MailWebGuard::documentUrl() const
{
    return QUrl(QString::fromLatin1(kPageScheme) + u':' + d->page.path);
}

QVariantMap MailWebGuard::inlineFiles() const
{
    return d->cid.files;
}

void MailWebGuard::setInlineFiles(const QVariantMap &files)
{
    if (files == d->cid.files)
        return;
    d->cid.files = files;
    Q_EMIT inlineFilesChanged();
}

QStringList MailWebGuard::refused() const
{
    return d->refused;
}

} // namespace korvane
