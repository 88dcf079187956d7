#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace korvane {

enum class MailProtocol { imap, pop3, local };
enum class AuthType { password, oauth2 };

QString toString(MailProtocol protocol);
QString toString(AuthType authType);
// Both throw DatabaseError for a text that names no value: such a row cannot be read.
MailProtocol parseMailProtocol(const QString &text);
AuthType parseAuthType(const QString &text);

// Date-times are stored as whole Unix seconds; these convert at the boundary.
qint64 toUnixSeconds(const QDateTime &dateTime);
QDateTime fromUnixSeconds(qint64 seconds);

struct Account {
    qint64 id = 0;
    QString email;
    QString displayName;
    QString imapServer;
    int imapPort = 993;
    MailProtocol protocol = MailProtocol::imap;
    AuthType authType = AuthType::password;
    std::optional<QDateTime> archiveFromDate;
    bool useSsl = true;
    std::optional<QDateTime> lastSyncAt;
    QDateTime createdAt;
    // The server's login where it differs from the address.
    std::optional<QString> loginName;
    // The certificate the user trusted for the server: "host:port sha256-hex".
    std::optional<QString> trustedCertificate;

    // What the server is told as the user: the login name, else the address.
    QString login() const { return loginName && !loginName->trimmed().isEmpty() ? loginName->trimmed() : email; }
    bool operator==(const Account &) const = default;
};

struct Folder {
    qint64 id = 0;
    qint64 accountId = 0;
    QString path;
    QString displayName;
    qint64 uidValidity = 0;
    qint64 highestModSeq = 0;
    qint64 highestUid = 0;
    qint64 messageCount = 0;
    bool shouldSync = false;

    bool operator==(const Folder &) const = default;
};

// How the server last listed a folder (kept beside the folders table).
struct FolderListing {
    QStringList attributes; // as the server sent them, e.g. "\\Noselect", "\\Trash"
    QString delimiter;

    bool has(QStringView attribute) const { return attributes.contains(attribute, Qt::CaseInsensitive); }
    bool selectable() const { return !has(u"\\Noselect") && !has(u"\\NonExistent"); }
    bool operator==(const FolderListing &) const = default;
};

struct Email {
    qint64 id = 0;
    qint64 accountId = 0;
    qint64 folderId = 0;
    qint64 uid = 0;
    std::optional<QString> messageId;
    QString subject;
    QString sender;
    QString senderName;
    QString recipients;
    QString cc;
    QDateTime date;
    QString bodyText;
    QString bodyHtml;
    bool hasAttachments = false;
    qint64 size = 0;
    QString flags;
    QDateTime archivedAt;

    bool operator==(const Email &) const = default;
};

// One line of a folder's message list: everything but the bodies, which only
// the message view needs and which would make a big folder's list huge.
struct EmailSummary {
    qint64 id = 0;
    qint64 accountId = 0;
    qint64 folderId = 0;
    qint64 uid = 0;
    QString subject;
    QString sender;
    QString senderName;
    QDateTime date;
    bool hasAttachments = false;

    bool operator==(const EmailSummary &) const = default;
};

// A line's place in a folder's message list: the list runs newest first,
// equal dates by id.
struct EmailListKey {
    qint64 id = 0;
    qint64 date = 0; // Unix seconds

    bool operator==(const EmailListKey &) const = default;
    // Whether this line comes before other in the list.
    bool before(const EmailListKey &other) const
    {
        return date != other.date ? date > other.date : id < other.id;
    }
};

struct Attachment {
    qint64 id = 0;
    qint64 emailId = 0;
    QString filename;
    QString mimeType;
    qint64 size = 0;
    QString filePath;
    bool isInline = false;
    std::optional<QString> contentId;

    bool operator==(const Attachment &) const = default;
};

// An attachment whose file the indexer has still to read.
struct WaitingAttachment {
    qint64 id = 0;
    qint64 emailId = 0;
    QString filename;
    QString mimeType;
    qint64 size = 0;
    QString filePath;

    bool operator==(const WaitingAttachment &) const = default;
};

// What the indexer found in an attachment's file; the numbers are stored.
enum class AttachmentTextState { Waiting = 0, Text = 1, NoText = 2, NoReader = 3 };

struct AttachmentTextValues {
    qint64 attachmentId = 0;
    AttachmentTextState state = AttachmentTextState::NoText;
    // Why there is no text ("encrypted", "timed out", …); empty with text.
    QString reason;
    QString text;
};

// The attachments the indexer has looked at, of all of them.
struct AttachmentIndexCounts {
    qint64 done = 0;
    qint64 total = 0;

    bool operator==(const AttachmentIndexCounts &) const = default;
};

// Per mail, the text of its attachments together stops here (UTF-16 units):
// each one's is capped already, but a mail may carry hundreds.
inline constexpr qint64 kMailAttachmentTextCap = 4 * 1024 * 1024;

size_t qHash(const Account &r, size_t seed = 0) noexcept;
size_t qHash(const Folder &r, size_t seed = 0) noexcept;
size_t qHash(const Email &r, size_t seed = 0) noexcept;
size_t qHash(const EmailSummary &r, size_t seed = 0) noexcept;
size_t qHash(const Attachment &r, size_t seed = 0) noexcept;

// A value bound to a statement: NULL, an integer or a text.
using SqlValue = std::variant<std::monostate, qint64, QString>;

struct ColumnValue {
    const char *column;
    SqlValue value;
};

// Insert and update records: a slot is absent (nullopt) or present; a present
// slot of a nullable column may itself hold "no value", which writes NULL.
template<typename T>
using Slot = std::optional<T>;
template<typename T>
using NullableSlot = std::optional<std::optional<T>>;

struct AccountValues {
    Slot<qint64> id;
    Slot<QString> email;
    Slot<QString> displayName;
    Slot<QString> imapServer;
    Slot<int> imapPort;
    Slot<MailProtocol> protocol;
    Slot<AuthType> authType;
    NullableSlot<QDateTime> archiveFromDate;
    Slot<bool> useSsl;
    NullableSlot<QDateTime> lastSyncAt;
    Slot<QDateTime> createdAt;
    NullableSlot<QString> loginName;
    NullableSlot<QString> trustedCertificate;

    QList<ColumnValue> presentSlots() const;
    QStringList missingForInsert() const;
};

struct FolderValues {
    Slot<qint64> id;
    Slot<qint64> accountId;
    Slot<QString> path;
    Slot<QString> displayName;
    Slot<qint64> uidValidity;
    Slot<qint64> highestModSeq;
    Slot<qint64> highestUid;
    Slot<qint64> messageCount;
    Slot<bool> shouldSync;

    QList<ColumnValue> presentSlots() const;
    QStringList missingForInsert() const;
};

struct EmailValues {
    Slot<qint64> id;
    Slot<qint64> accountId;
    Slot<qint64> folderId;
    Slot<qint64> uid;
    NullableSlot<QString> messageId;
    Slot<QString> subject;
    Slot<QString> sender;
    Slot<QString> senderName;
    Slot<QString> recipients;
    Slot<QString> cc;
    Slot<QDateTime> date;
    Slot<QString> bodyText;
    Slot<QString> bodyHtml;
    Slot<bool> hasAttachments;
    Slot<qint64> size;
    Slot<QString> flags;
    Slot<QDateTime> archivedAt;

    QList<ColumnValue> presentSlots() const;
    QStringList missingForInsert() const;
};

struct StoredEmail {
    qint64 id = 0;
    bool inserted = false;
};

// The fields that tell two stored messages apart when they share a number.
struct EmailIdentity {
    QString messageId; // empty when the message has none
    QString subject;
    QDateTime date;
    QString sender;

    bool operator==(const EmailIdentity &o) const
    {
        return messageId == o.messageId && sameSubject(subject, o.subject) && sender == o.sender
            && date.toSecsSinceEpoch() == o.date.toSecsSinceEpoch();
    }
    // Subjects written with other folding or spacing are the same subject.
    static bool sameSubject(const QString &a, const QString &b)
    {
        return a == b || a.simplified() == b.simplified();
    }
};

struct AttachmentValues {
    Slot<qint64> id;
    Slot<qint64> emailId;
    Slot<QString> filename;
    Slot<QString> mimeType;
    Slot<qint64> size;
    Slot<QString> filePath;
    Slot<bool> isInline;
    NullableSlot<QString> contentId;

    QList<ColumnValue> presentSlots() const;
    QStringList missingForInsert() const;
};

// Throws ValidationError naming every missing required field.
template<typename Values>
void requireInsertSlots(const Values &values, const char *table);

} // namespace korvane
