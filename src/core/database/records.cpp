/*
 * Turns mail records into column values for SQL statements and checks them before an insert.
 * presentSlots() collects a column and value for each slot that is set, by way of add() and the
 * sql() overloads, which reduce enums, flags and dates to text or integers. requireInsertSlots()
 * asks missingForInsert() for the absent columns and throws if there are some. The parse functions
 * and fromUnixSeconds() go the other way, from stored values to typed ones, and the qHash()
 * overloads let records be keys in hashed containers.
 */
#include "records.h"

#include "async/error.h"

namespace korvane {

// parseMailProtocol() reads these same words back, so the two must change together, and rows
// already stored keep the old words.
QString toString(MailProtocol protocol)
{
    switch (protocol) {
    case MailProtocol::imap: return QStringLiteral("imap");
    case MailProtocol::pop3: return QStringLiteral("pop3");
    case MailProtocol::local: return QStringLiteral("local");
    }
    // Only a value outside the enum gets here, and that is undefined behaviour; a new protocol
    // needs its own case above.
    Q_UNREACHABLE();
}

QString toString(AuthType authType)
{
    switch (authType) {
    case AuthType::password: return QStringLiteral("password");
    case AuthType::oauth2: return QStringLiteral("oauth2");
    }
    Q_UNREACHABLE();
}

// The comparison is exact: "imap" is accepted, while "IMAP" or an empty text throws.
MailProtocol parseMailProtocol(const QString &text)
{
    if (text == u"imap") return MailProtocol::imap;
    if (text == u"pop3") return MailProtocol::pop3;
    if (text == u"local") return MailProtocol::local;
    throw DatabaseError(QStringLiteral("Unknown mail protocol \"%1\" in the accounts table").arg(text));
}

AuthType parseAuthType(const QString &text)
{
    if (text == u"password") return AuthType::password;
    if (text == u"oauth2") return AuthType::oauth2;
    throw DatabaseError(QStringLiteral("Unknown authentication type \"%1\" in the accounts table").arg(text));
}

qint64 toUnixSeconds(const QDateTime &dateTime)
{
    // Floor, so 10:15:30.900 is stored as 10:15:30 also before 1970.
    const qint64 ms = dateTime.toMSecsSinceEpoch();
    // Integer division cuts towards zero, so negative times are negated and rounded up first:
    // -1500 ms gives -((1500 + 999) / 1000) = -2, where plain division would give -1. An exact
    // -2000 stays -2.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

QDateTime fromUnixSeconds(qint64 seconds)
{
    // UTC: converting to local time costs microseconds per row on big lists;
    // views convert the few they show.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

namespace {

// One overload for each slot type, so that add() picks the conversion at compile time; SqlValue
// itself holds only NULL, qint64 or QString. A slot of a new type needs an overload here, above
// the templates that use it.
SqlValue sql(qint64 v) { return v; }
SqlValue sql(int v) { return qint64(v); }
SqlValue sql(bool v) { return qint64(v ? 1 : 0); }
SqlValue sql(const QString &v) { return v; }
SqlValue sql(const QDateTime &v) { return toUnixSeconds(v); }
SqlValue sql(MailProtocol v) { return toString(v); }
SqlValue sql(AuthType v) { return toString(v); }
// Serves the nullable slots, whose inner optional arrives here once add() has unwrapped the outer
// one. An empty inner optional becomes the default SqlValue, which is NULL.
template<typename T>
SqlValue sql(const std::optional<T> &v)
{
    return v ? sql(*v) : SqlValue{};
}

// An absent slot adds nothing, so it stays distinct from a present slot that writes NULL.
// ColumnValue keeps the bare column pointer, so the name must outlive the list; the callers pass
// string literals.
template<typename T>
void add(QList<ColumnValue> &out, const char *column, const std::optional<T> &slot)
{
    if (slot)
        out.append({column, sql(*slot)});
}

// Only absence counts as missing: a slot holding an empty string or zero passes.
template<typename T>
void need(QStringList &missing, const char *column, const std::optional<T> &slot)
{
    if (!slot)
        missing.append(QString::fromLatin1(column));
}

} // namespace

// With only email set and lastSyncAt set to an empty inner optional, the list has two entries:
// email with its text and last_sync_at with NULL. A field added to the struct is not written until
// it gets a line here.
QList<ColumnValue> AccountValues::presentSlots() const
{
    QList<ColumnValue> out;
    add(out, "id", id);
    add(out, "email", email);
    add(out, "display_name", displayName);
    add(out, "imap_server", imapServer);
    add(out, "imap_port", imapPort);
    add(out, "protocol", protocol);
    add(out, "auth_type", authType);
    add(out, "archive_from_date", archiveFromDate);
    add(out, "use_ssl", useSsl);
    add(out, "last_sync_at", lastSyncAt);
    add(out, "created_at", createdAt);
    add(out, "login_name", loginName);
    add(out, "trusted_certificate", trustedCertificate);
    return out;
}

// Names only the columns an insert cannot go without; others, such as imap_port or protocol, may
// be absent without being reported.
QStringList AccountValues::missingForInsert() const
{
    QStringList missing;
    need(missing, "email", email);
    need(missing, "display_name", displayName);
    need(missing, "imap_server", imapServer);
    return missing;
}

QList<ColumnValue> FolderValues::presentSlots() const
{
    QList<ColumnValue> out;
    add(out, "id", id);
    add(out, "account_id", accountId);
    add(out, "path", path);
    add(out, "display_name", displayName);
    add(out, "uid_validity", uidValidity);
    add(out, "highest_mod_seq", highestModSeq);
    add(out, "highest_uid", highestUid);
    add(out, "message_count", messageCount);
    add(out, "should_sync", shouldSync);
    return out;
}

QStringList FolderValues::missingForInsert() const
{
    QStringList missing;
    need(missing, "account_id", accountId);
    need(missing, "path", path);
    need(missing, "display_name", displayName);
    return missing;
}

// Bodies are included only when their slots are set, so a change of flags alone yields a single
// pair and carries no message text.
QList<ColumnValue> EmailValues::presentSlots() const
{
    QList<ColumnValue> out;
    add(out, "id", id);
    add(out, "account_id", accountId);
    add(out, "folder_id", folderId);
    add(out, "uid", uid);
    add(out, "message_id", messageId);
    add(out, "subject", subject);
    add(out, "sender", sender);
    add(out, "sender_name", senderName);
    add(out, "recipients", recipients);
    add(out, "cc", cc);
    add(out, "date", date);
    add(out, "body_text", bodyText);
    add(out, "body_html", bodyHtml);
    add(out, "has_attachments", hasAttachments);
    add(out, "size", size);
    add(out, "flags", flags);
    add(out, "archived_at", archivedAt);
    return out;
}

// message_id, subject and sender are not demanded, so a mail lacking those headers can still be
// inserted.
QStringList EmailValues::missingForInsert() const
{
    QStringList missing;
    need(missing, "account_id", accountId);
    need(missing, "folder_id", folderId);
    need(missing, "uid", uid);
    need(missing, "date", date);
    return missing;
}

QList<ColumnValue> AttachmentValues::presentSlots() const
{
    QList<ColumnValue> out;
    add(out, "id", id);
    add(out, "email_id", emailId);
    add(out, "filename", filename);
    add(out, "mime_type", mimeType);
    add(out, "size", size);
    add(out, "file_path", filePath);
    add(out, "is_inline", isInline);
    add(out, "content_id", contentId);
    return out;
}

QStringList AttachmentValues::missingForInsert() const
{
    QStringList missing;
    need(missing, "email_id", emailId);
    need(missing, "filename", filename);
    need(missing, "file_path", filePath);
    return missing;
}

// Collects all the missing columns before throwing, so one error names them together, for example
// "email_id, file_path" for an attachment that has only a filename.
template<typename Values>
void requireInsertSlots(const Values &values, const char *table)
{
    const QStringList missing = values.missingForInsert();
    if (!missing.isEmpty())
        throw ValidationError(QStringLiteral("Cannot insert into %1: missing required fields: %2")
                                  .arg(QString::fromLatin1(table), missing.join(QStringLiteral(", "))));
}

// The header only declares the template, so other source files link against these instantiations.
// A further values type needs its own line here.
template void requireInsertSlots(const AccountValues &, const char *);
template void requireInsertSlots(const FolderValues &, const char *);
template void requireInsertSlots(const EmailValues &, const char *);
template void requireInsertSlots(const AttachmentValues &, const char *);

namespace {
// An absent value gets a fixed hash for a given seed, so two records that both lack the field
// still hash alike. The callers pass 0 and leave the mixing in of the real seed to qHashMulti().
size_t hashOpt(const std::optional<QDateTime> &v, size_t seed) { return v ? qHash(*v, seed) : seed ^ 0x9e3779b9u; }
size_t hashOpt(const std::optional<QString> &v, size_t seed) { return v ? qHash(*v, seed) : seed ^ 0x9e3779b9u; }
} // namespace

// Equal accounts must hash equally, so only fields that operator== compares may go in. loginName
// and trustedCertificate are compared but not hashed: accounts differing only there share a hash
// and are told apart by operator==.
size_t qHash(const Account &r, size_t seed) noexcept
{
    return qHashMulti(seed, r.id, r.email, r.displayName, r.imapServer, r.imapPort, int(r.protocol), int(r.authType),
                      hashOpt(r.archiveFromDate, 0), r.useSsl, hashOpt(r.lastSyncAt, 0), r.createdAt);
}

size_t qHash(const Folder &r, size_t seed) noexcept
{
    return qHashMulti(seed, r.id, r.accountId, r.path, r.displayName, r.uidValidity, r.highestModSeq, r.highestUid,
                      r.messageCount, r.shouldSync);
}

// Both bodies are hashed in full, so the cost grows with the size of the message; the EmailSummary
// overload has no bodies to read.
size_t qHash(const Email &r, size_t seed) noexcept
{
    return qHashMulti(seed, r.id, r.accountId, r.folderId, r.uid, hashOpt(r.messageId, 0), r.subject, r.sender,
                      r.senderName, r.recipients, r.cc, r.date, r.bodyText, r.bodyHtml, r.hasAttachments, r.size,
                      r.flags, r.archivedAt);
}

size_t qHash(const EmailSummary &r, size_t seed) noexcept
{
    return qHashMulti(seed, r.id, r.accountId, r.folderId, r.uid, r.subject, r.sender, r.senderName, r.date,
                      r.hasAttachments);
}

size_t qHash(const Attachment &r, size_t seed) noexcept
{
    return qHashMulti(seed, r.id, r.emailId, r.filename, r.mimeType, r.size, r.filePath, r.isInline,
                      hashOpt(r.contentId, 0));
}

} // namespace korvane
