#pragma once

// The pieces an export writes a mail from: implementation details, open for
// tests.

#include "database/records.h"

#include <QDateTime>
#include <QString>

namespace korvane::export_detail {

// The mail as the export writes it, without attachment files.
QString buildEmlContent(const Email &email);
QString buildMboxEntry(const Email &email);

// Unchanged when printable ASCII that reads back as it is, else RFC 2047
// encoded words over the whole text, so no control character stays raw.
QString encodeHeader(const QString &text);
// "Name <address>, ..." with only the display names encoded or quoted;
// line breaks in names become spaces.
QString encodeAddressList(const QString &text);
QString encodeMailbox(const QString &name, const QString &address);
// Unchanged when visible ASCII, else encoded words.
QString encodeMessageId(const QString &messageId);
// The Content-Disposition value of an attachment part: a quoted file name
// when plain ASCII, else RFC 2231 (split into numbered pieces only when
// a single one would not fit a header line).
QString attachmentDisposition(const QString &filename);
QString base64Encode(const QString &text);
QString formatRfc2822Date(const QDateTime &date);
QString formatAsctimeDate(const QDateTime &date);
QString sanitizeFilename(const QString &name);
QString formatDateForFilename(const QDateTime &date);

} // namespace korvane::export_detail
