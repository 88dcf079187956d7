#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include <QtWebEngineQuick/QQuickWebEngineProfile>

namespace korvane {

// Registers the schemes of message pages with the web engine; before the
// application object.
void registerMailUrlSchemes();

// What keeps a message's HTML to itself: a private, off-the-record web profile
// for one message view. It serves the document itself (at documentUrl, with
// an opaque origin and no size limit), answers cid: with the message's own
// stored files and refuses every other request the page makes (web, file,
// anything), in addition to the policy inside the document.
class MailWebGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWebEngineProfile *profile READ profile CONSTANT)
    Q_PROPERTY(QString document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QUrl documentUrl READ documentUrl NOTIFY documentChanged)
    Q_PROPERTY(QVariantMap inlineFiles READ inlineFiles WRITE setInlineFiles NOTIFY inlineFilesChanged)
    Q_PROPERTY(QStringList refused READ refused NOTIFY refusedChanged)
    Q_PROPERTY(int refusedCount READ refusedCount NOTIFY refusedChanged)

public:
    explicit MailWebGuard(QObject *parent = nullptr);
    ~MailWebGuard() override;

    QQuickWebEngineProfile *profile() const;
    QString document() const;
    void setDocument(const QString &document);
    QUrl documentUrl() const;
    QVariantMap inlineFiles() const;
    void setInlineFiles(const QVariantMap &files);
    // The first requests refused, as URLs; refusedCount counts them all.
    QStringList refused() const;
    int refusedCount() const;

Q_SIGNALS:
    void documentChanged();
    void inlineFilesChanged();
    void refusedChanged();

private:
    void noteRefused(const QUrl &url);

    struct Parts;
    std::unique_ptr<Parts> d;
};

} // namespace korvane
