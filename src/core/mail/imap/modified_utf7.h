#pragma once

#include <QByteArray>
#include <QString>

namespace korvane::imap {

// IMAP mailbox names travel in modified UTF-7 (RFC 3501, 5.1.3): printable
// ASCII as is, "&" as "&-", everything else as "&" + modified Base64 of
// UTF-16 + "-". A malformed name is decoded as far as possible and the rest
// kept as it is, so a folder is never lost for its name.
QString decodeModifiedUtf7(const QByteArray &encoded);
QByteArray encodeModifiedUtf7(const QString &name);

} // namespace korvane::imap
