#pragma once

// The steps of reading one message file, as the import service runs them:
// implementation details, open for tests and the project's own tools.

#include "import/eml_import_service.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace korvane {

namespace mime {
class MimeMessage;
}

namespace eml_detail {

// One address as the tolerant reader understands it.
struct ParsedAddress {
    std::optional<QString> name;
    QString address;

    bool operator==(const ParsedAddress &) const = default;
};

// The tolerant reading of a file: its headers (last occurrence wins), its
// bytes and where the body starts.
struct RawEml {
    QHash<QString, QString> headers;
    QByteArray bytes;
    qsizetype bodyOffset = 0;
    // The date of the "From " line of a message read from an mbox file.
    std::optional<QDateTime> envelopeDate;

    std::optional<QString> header(const QString &name) const;
    QString body() const; // at most 256 KiB, UTF-8 or else Latin-1, trimmed
};

// Files, folders (.eml and mbox files within, recursively), ZIP archives
// (their .eml and .mbox entries) and mbox files (each message) in order.
// An mbox file ends in .mbox or has no ending and begins with a "From "
// line; a file chosen by itself only needs that line. Throws when a folder
// cannot be listed, ImportCancelledException when hooks.cancelled says so;
// an archive or mbox file that cannot be read is one more source, which fails.
QList<ImportSource> expandPaths(const QStringList &paths, const ListingHooks &hooks = {});

// The tolerant reader and its header, address and body operations.
RawEml parseRawEml(const QByteArray &bytes);
qsizetype findBodyOffset(const QByteArray &bytes);
QString decodeRawText(const QByteArray &bytes);
std::optional<QString> decodeHeader(const std::optional<QString> &raw);
std::optional<QString> sanitizeHeaderText(const std::optional<QString> &text);
QList<ParsedAddress> parseAddressHeader(const std::optional<QString> &raw);
QStringList splitAddresses(const QString &text);
std::optional<ParsedAddress> parseAddressFallback(const QString &text);
QString joinAddresses(const QList<ParsedAddress> &addresses);
QString firstNonEmpty(const QList<std::optional<QString>> &values);
std::optional<QString> extractCharset(const std::optional<QString> &contentType);
bool allowRawBodyFallback(const std::optional<QString> &contentType);
bool looksLikeBase64(const QString &text);
bool looksLikeHtml(const QString &text);
std::pair<QString, QString> decodeBodies(const mime::MimeMessage &message, const RawEml &parsed);
QString decodeRawBody(const RawEml &parsed, const mime::MimeMessage &message);

// The mapping of one file to its archive row.
qint64 buildStableUid(const mime::MimeMessage &message, const QByteArray &bytes);
// Message-ID, subject, date and sender as the row stores them.
EmailIdentity identityOf(const mime::MimeMessage &message, const RawEml &parsed);
EmailValues mimeToEmailValues(qint64 accountId, qint64 folderId, const mime::MimeMessage &message,
                              const RawEml &parsed, qint64 fileSize, qint64 uid, bool withBodies = true);
QDateTime resolveDate(const mime::MimeMessage &message, const RawEml &parsed);
QDateTime parseDateFromReceived(const mime::MimeMessage &message, const RawEml &parsed);
bool hasAttachments(const mime::MimeMessage &message);

} // namespace eml_detail

} // namespace korvane
