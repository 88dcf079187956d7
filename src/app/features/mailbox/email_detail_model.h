#pragma once

#include "database/records.h"
#include "database/watched_query.h"
#include "shared/view_model.h"

#include <QVariantList>
#include <QSet>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace korvane {

// One archived message for reading: headers, attachments that open with the
// system's handler, and the body repaired for display (off the window's
// thread), as a guarded HTML document or as plain text.
class EmailDetailModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 emailId READ emailId WRITE setEmailId NOTIFY changed)
    // The search expression the mail was opened from: its matching
    // attachments are marked ("matched" in attachments).
    Q_PROPERTY(QString searchMatch READ searchMatch WRITE setSearchMatch NOTIFY attachmentsChanged)
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString subject READ subject NOTIFY changed)
    Q_PROPERTY(QString from READ from NOTIFY changed)
    Q_PROPERTY(QString to READ to NOTIFY changed)
    Q_PROPERTY(QString cc READ cc NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QVariantList attachments READ attachments NOTIFY attachmentsChanged)
    Q_PROPERTY(bool bodyReady READ bodyReady NOTIFY changed)
    Q_PROPERTY(bool showHtml READ showHtml NOTIFY changed)
    Q_PROPERTY(QString htmlDocument READ htmlDocument NOTIFY changed)
    Q_PROPERTY(QString plainText READ plainText NOTIFY changed)
    // The plain text in pieces the view lays out only when they are shown:
    // one piece for an ordinary message, many for a huge one.
    Q_PROPERTY(QStringList plainChunks READ plainChunks NOTIFY changed)
    // Content-ID (without brackets) → stored file, for the message's own images.
    Q_PROPERTY(QVariantMap inlineFiles READ inlineFiles NOTIFY attachmentsChanged)

public:
    enum class State { Loading, Failed, Ready };
    Q_ENUM(State)

    explicit EmailDetailModel(QObject *parent = nullptr);
    explicit EmailDetailModel(AppEnvironment *environment, QObject *parent = nullptr);
    ~EmailDetailModel() override;

    qint64 emailId() const { return m_id; }
    QString searchMatch() const { return m_searchMatch; }
    void setSearchMatch(const QString &match);
    void setEmailId(qint64 id);
    State state() const { return m_state; }
    QString errorText() const { return m_errorText; }
    QString subject() const;
    QString from() const;
    QString to() const { return m_email.recipients; }
    QString cc() const { return m_email.cc; }
    QString dateText() const;
    QVariantList attachments() const;
    bool bodyReady() const { return m_bodyReady; }
    bool showHtml() const { return m_showHtml; }
    QString htmlDocument() const { return m_htmlDocument; }
    QString plainText() const { return m_plainText; }
    QStringList plainChunks() const { return m_plainChunks; }
    QVariantMap inlineFiles() const;

    Q_INVOKABLE void openAttachment(int index);
    // Copies the attachment into a folder the user picks.
    Q_INVOKABLE void saveAttachmentAs(int index);
    // A link clicked in the message: only web and mail addresses leave the view.
    Q_INVOKABLE void openLink(const QUrl &url);

    struct Body {
        bool html = false;
        QString document;
        QString text;
        QStringList chunks;
    };
    // What the view shows of the stored bodies.
    static Body prepareBody(const QString &bodyHtml, const QString &bodyText);
    static QString formatSize(qint64 bytes);
    // The icon font's name for a MIME type.
    static QString iconForMime(const QString &mimeType);

Q_SIGNALS:
    void changed();
    void attachmentsChanged();

private:
    QCoro::Task<void> findMatchedAttachments();
    QCoro::Task<void> load(qint64 id);
    QCoro::Task<void> saveCopy(QString source);
    QCoro::Task<void> openProgramAfterAsking(QString path, QString filename, QString type);
    void openStored(const QString &path);

    qint64 m_id = 0;
    State m_state = State::Loading;
    QString m_errorText;
    Email m_email;
    bool m_bodyReady = false;
    bool m_showHtml = false;
    QString m_htmlDocument;
    QString m_plainText;
    QStringList m_plainChunks;
    QList<Attachment> m_attachments;
    QString m_searchMatch;
    QSet<qint64> m_matchedAttachments;
    Watch<QList<Attachment>> m_attachmentsWatch;
};

} // namespace korvane
