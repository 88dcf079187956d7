/*
 * Translates mailbox names between the bytes of the IMAP wire and QString in single passes without
 * shared state, where a malformed stretch is copied through unchanged.
 */
#include "modified_utf7.h"

namespace korvane::imap {

QString decodeModifiedUtf7(const QByteArray &encoded)
{
    QString out;
    qsizetype i = 0;
    while (i < encoded.size()) {
        const char c = encoded[i];
        if (c != '&') {
            out.append(QLatin1Char(c));
            ++i;
            continue;
        }
        const qsizetype end = encoded.indexOf('-', i + 1);
        if (end < 0) {
            out.append(QString::fromLatin1(encoded.mid(i)));
            break;
        }
        if (end == i + 1) {
            out.append(QLatin1Char('&'));
            i = end + 1;
            continue;
        }
        // Only the Base64 text between the marks is taken: for "&AOk-" it is "AOk", which decodes
        // to the bytes 00 E9 and so to U+00E9.
        QByteArray base64 = encoded.mid(i + 1, end - i - 1);
        base64.replace(',', '/');
        const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
        // Each UTF-16 unit needs two bytes, so an odd count is treated like bad Base64 and the run
        // is kept with its marks.
        if (!decoded || decoded.decoded.size() % 2 != 0) {
            out.append(QString::fromLatin1(encoded.mid(i, end - i + 1)));
        } else {
            const QByteArray &bytes = decoded.decoded;
            for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
                out.append(QChar(char16_t((uchar(bytes[k]) << 8) | uchar(bytes[k + 1]))));
        }
        i = end + 1;
    }
    return out;
}

QByteArray encodeModifiedUtf7(const QString &name)
{
    QByteArray out;
    QByteArray pending; // UTF-16BE bytes of the current non-ASCII run
    // Must run before an ASCII character is written and once after the loop, or the encoded run
    // would land in the wrong place or be lost.
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        QByteArray b64 = pending.toBase64(QByteArray::OmitTrailingEquals);
        b64.replace('/', ',');
        out += '&' + b64 + '-';
        pending.clear();
    };
    for (QChar ch : name) {
        const char16_t u = ch.unicode();
        if (u >= 0x20 && u <= 0x7e) {
            flush();
            out += u == '&' ? QByteArray("&-") : QByteArray(1, char(u));
        } else {
            pending.append(char(u >> 8));
            pending.append(char(u & 0xff));
        }
    }
    flush();
    return out;
}

} // namespace korvane::imap
