#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

namespace korvane {

// Writes attachment contents as plain files under
// <storage folder>/attachments/<account id>/<e-mail id>/<sanitised name>.
class AttachmentStorageService {
public:
    explicit AttachmentStorageService(QString storagePath);

    QString getAttachmentDir(qint64 accountId, qint64 emailId) const;
    // Returns the path written; throws Error with the file system's reason.
    // partNumber names the file when the name leaves nothing usable.
    QCoro::Task<QString> saveAttachment(qint64 accountId, qint64 emailId, QString filename, QByteArray bytes,
                                        QString partNumber = {});

    // Removes the attachment folders of deleted e-mails (account id, e-mail id),
    // and an account's folder once it is empty. Returns what could not be
    // removed; a folder that is not there counts as removed.
    QCoro::Task<QStringList> deleteEmailFolders(QList<std::pair<qint64, qint64>> emails);
    // Removes the attachment folder of an account deleted with its e-mails.
    QCoro::Task<QStringList> deleteAccountFolder(qint64 accountId);

    // Every code unit other than ASCII letters, digits, "_", "-", "." and
    // white space (not tab or line breaks) becomes "_"; the length stays.
    static QString sanitizeFilename(const QString &name);
    // The sanitised name made portable (portableFileName), or
    // "attachment_<part>" for one that names no file.
    static QString storedName(const QString &filename, const QString &partNumber);

private:
    QString m_storagePath;
};

} // namespace korvane
