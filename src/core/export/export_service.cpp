#include "export_service.h"
#include "export_detail.h"

#include "async/error.h"
#include "database/app_database.h"
#include "mail/mime/mime_message.h"
#include "platform/logging.h"
#include "storage/attachment_storage.h"
#include "storage/file_names.h"

#include <QCoroFuture>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QtConcurrent>

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

namespace korvane {

namespace {

constexpr char kBoundary[] = "----=_KorvaneExport_Boundary";
// Neither boundary starts with the other, so the nested parts cannot be misread.
constexpr char kMixedBoundary[] = "----=_KorvaneExport_Mixed";
constexpr const char *kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr const char *kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A page holds about this much body text (UTF-16) so that big mails make
// short pages; the next page is read while one is written, so two are in memory.
constexpr qsizetype kPageBytes = 8 * 1024 * 1024;
constexpr int kFirstPage = 20;
constexpr int kMaxPage = 200;

// A header line may hold 998 bytes; this leaves room for the name and a fold.
constexpr qsizetype kMaxRawRun = 900;
// RFC 2047 allows 75 characters per word; "=?utf-8?Q?" and "?=" take 12.
constexpr qsizetype kEncodedTextLength = 63;
constexpr qsizetype kFoldAt = 78;
// A long file name is split into RFC 2231 pieces of at most this many
// characters, so each piece's line stays within 78.
constexpr qsizetype kFilenamePiece = 54;

// Attachment bytes are encoded a slice of whole base64 lines at a time, and
// what is built is written out once it passes kSpillBytes, so a mail never
// needs more memory than its biggest attachment and a little more.
constexpr qsizetype kSliceBytes = 57 * 8192;
constexpr qsizetype kSpillBytes = 1024 * 1024;

bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7F;
}

// What a Q-encoded word may hold raw even in a display name, so one form serves every header.
bool isQSafe(uchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '!' || c == '*'
        || c == '+' || c == '-' || c == '/';
}

// Encoded words separated by spaces, where a header may be folded. Each word
// holds whole characters, as readers such as Python's decode every word on
// its own. Q, not B: GMime joins adjacent B words before decoding and loses
// the text after a word that ends in "=" padding.
QString encodedWords(const QString &text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    QList<QByteArray> words;
    QByteArray word;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        QByteArray piece;
        for (const char byte : QStringView(text).mid(i, n).toUtf8()) {
            const auto c = uchar(byte);
            if (c == ' ') {
                piece += '_';
            } else if (isQSafe(c)) {
                piece += byte;
            } else {
                piece += '=';
                piece += kHex[c >> 4];
                piece += kHex[c & 15];
            }
        }
        if (!word.isEmpty() && word.size() + piece.size() > kEncodedTextLength) {
            words << word;
            word.clear();
        }
        word += piece;
        i += n;
    }
    words << word;
    QString out;
    for (const QByteArray &w : words) {
        if (!out.isEmpty())
            out += u' ';
        out += QStringLiteral("=?utf-8?Q?") + QString::fromLatin1(w) + QStringLiteral("?=");
    }
    return out;
}

qsizetype longestRun(const QString &text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (QChar c : text) {
        run = c == u' ' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// Text that a reader would not get back as it is when written raw: anything
// beyond printable ASCII, what looks like an encoded word, spaces that a
// reader trims, and a run too long to fit a line.
bool needsEncoding(const QString &text)
{
    if (text.isEmpty())
        return false;
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 128 || isControl(c.unicode()); })
        || text.contains(QLatin1String("=?")) || text.startsWith(u' ') || text.endsWith(u' ')
        || longestRun(text) > kMaxRawRun;
}

// An address header holds no line breaks, even encoded: Python's email
// package, for one, refuses an address whose decoded name has one.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

// RFC 5322 atext: what a display name may hold without quotes, besides spaces.
bool isAtext(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || QStringView(u"!#$%&'*+-/=?^_`{|}~").contains(QChar(c));
}

QString encodeDisplayName(const QString &name)
{
    if (needsEncoding(name))
        return encodedWords(name);
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return isAtext(c.unicode()) || c == u' '; }))
        return name;
    QString quoted = QStringLiteral("\"");
    for (QChar c : name) {
        if (c == u'\\' || c == u'"')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

// Splits at commas outside double quotes and angle brackets.
QStringList splitAddressList(const QString &text)
{
    QStringList pieces;
    bool quoted = false;
    int angle = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == u'\\') {
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u'<') {
            ++angle;
        } else if (!quoted && c == u'>' && angle > 0) {
            --angle;
        } else if (!quoted && angle == 0 && c == u',') {
            pieces << text.mid(start, i - start);
            start = i + 1;
        }
    }
    pieces << text.mid(start);
    return pieces;
}

bool isPlainAddress(const QString &address)
{
    return !address.isEmpty() && std::none_of(address.begin(), address.end(), [](QChar c) {
        return c.isSpace() || isControl(c.unicode()) || QStringView(u"<>\",;:()[]\\").contains(c);
    });
}

// A bare address whose local part holds spaces ("Undisclosed Recipients@host",
// as some list servers write it): one address, not a name and an address.
bool isSpacedAddress(const QString &piece)
{
    const qsizetype at = piece.indexOf(u'@');
    return at > 0 && piece.indexOf(u'@', at + 1) < 0 && isPlainAddress(piece.mid(at))
        && std::none_of(piece.begin(), piece.begin() + at, [](QChar c) {
               return isControl(c.unicode()) || QStringView(u"<>\",;:()[]\\").contains(c);
           });
}

struct Mailbox {
    QString name;
    QString address;
};

// [optional "]name[optional "] <address>, or a bare address.
std::optional<Mailbox> parseMailbox(const QString &piece)
{
    if (isPlainAddress(piece))
        return Mailbox{{}, piece};
    if (!piece.endsWith(u'>'))
        return std::nullopt;
    const qsizetype open = piece.lastIndexOf(u'<');
    if (open < 0)
        return std::nullopt;
    const QString address = piece.mid(open + 1, piece.size() - open - 2);
    if (!isPlainAddress(address))
        return std::nullopt;
    QString name = piece.left(open).trimmed();
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) {
        QString inner;
        for (qsizetype i = 1; i < name.size() - 1; ++i) {
            if (name[i] == u'\\' && i + 1 < name.size() - 1)
                ++i;
            inner += name[i];
        }
        name = inner;
    } else if (name.contains(u'"') || name.contains(u'<') || name.contains(u'>')) {
        return std::nullopt;
    }
    return Mailbox{name, address};
}

QDateTime validOrEpoch(const QDateTime &date)
{
    return date.isValid() ? date : QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// A fold goes before the last space of a run, so no line holds only white
// space, and never after a backslash, which would quote the line break.
bool isFoldPoint(const QByteArray &value, qsizetype i)
{
    return value[i] == ' ' && i + 1 < value.size() && value[i + 1] != ' ' && value[i - 1] != '\\';
}

// value holds no line breaks; it is folded at spaces to keep lines within 78
// bytes where the spaces allow.
void appendHeader(QByteArray &out, const char *name, const QString &value)
{
    const QByteArray v = value.toUtf8();
    out += name;
    out += ": ";
    qsizetype column = qsizetype(std::strlen(name)) + 2;
    for (qsizetype at = 0; at < v.size();) {
        qsizetype end = at + 1;
        while (end < v.size() && !isFoldPoint(v, end))
            ++end;
        if (at > 0 && column + (end - at) > kFoldAt) {
            out += '\n';
            column = 0;
        }
        out.append(v.constData() + at, end - at);
        column += end - at;
        at = end;
    }
    out += '\n';
}

// Base64 in lines of 76 (57 input bytes each), no line break after the last
// line; written straight into out, as the bodies are most of every file.
void appendBase64(QByteArray &out, QByteArrayView bytes)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const qsizetype size = bytes.size();
    if (size == 0)
        return;
    const qsizetype chars = (size + 2) / 3 * 4;
    const qsizetype at = out.size();
    out.resize(at + chars + (chars - 1) / 76);
    char *o = out.data() + at;
    const auto *in = reinterpret_cast<const uchar *>(bytes.data());
    const auto quad = [&o](uint v) {
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
        o += 4;
    };
    qsizetype i = 0;
    while (size - i >= 57) {
        for (const qsizetype end = i + 57; i < end; i += 3)
            quad(uint(in[i]) << 16 | uint(in[i + 1]) << 8 | in[i + 2]);
        if (i < size)
            *o++ = '\n';
    }
    for (; size - i >= 3; i += 3)
        quad(uint(in[i]) << 16 | uint(in[i + 1]) << 8 | in[i + 2]);
    if (size - i == 2) {
        quad(uint(in[i]) << 16 | uint(in[i + 1]) << 8);
        o[-1] = '=';
    } else if (size - i == 1) {
        quad(uint(in[i]) << 16);
        o[-2] = o[-1] = '=';
    }
}

void appendPart(QByteArray &out, const char *contentType, const QString &text)
{
    out += "Content-Type: ";
    out += contentType;
    out += "; charset=\"utf-8\"\nContent-Transfer-Encoding: base64\n\n";
    appendBase64(out, text.toUtf8());
    out += "\n\n";
}

// The separator line must stay one line of ASCII (Python's mailbox reads it
// as such) with the address as its first field.
QByteArray envelopeSender(const QString &sender)
{
    if (sender.isEmpty())
        return QByteArrayLiteral("unknown@unknown");
    QByteArray out;
    for (const char32_t c : QStringView(sender).toUcs4())
        out += c > 0x20 && c < 0x7F ? char(c) : '_';
    return out;
}

QString fileStem(const Email &email)
{
    return export_detail::formatDateForFilename(email.date) + u'_' + export_detail::sanitizeFilename(email.subject);
}

QString joinPath(const QString &folder, const QString &name)
{
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// Pool-thread helpers report failures as text; QtConcurrent would wrap exceptions.
QString makeFolder(const QString &dir)
{
    if (dir.isEmpty())
        return {};
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(dir.toStdU16String()), ec);
    if (ec)
        return QStringLiteral("Cannot create the folder %1: %2")
            .arg(QDir::toNativeSeparators(dir), QString::fromLocal8Bit(ec.message()));
    return {};
}

// A short write carries no reason; writing the rest again reports it.
bool writeAll(QFile &file, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

struct FileWritten {
    QString error;
    // Opening depends on the name, which another e-mail does not share; a
    // failed write after it (a full disk) would fail for the next one too.
    bool openFailed = false;
};

qsizetype expectedSize(const Email &email)
{
    // UTF-8 of mostly ASCII text, as base64 in lines of 76 + LF.
    return 2048 + (email.bodyText.size() + email.bodyHtml.size()) * 4 / 3 * 77 / 76;
}

void appendHeaders(QByteArray &out, const Email &email)
{
    appendHeader(out, "From", export_detail::encodeMailbox(email.senderName, email.sender));
    appendHeader(out, "To", export_detail::encodeAddressList(email.recipients));
    if (!email.cc.isEmpty())
        appendHeader(out, "Cc", export_detail::encodeAddressList(email.cc));
    appendHeader(out, "Subject", export_detail::encodeHeader(email.subject));
    appendHeader(out, "Date", export_detail::formatRfc2822Date(email.date));
    if (email.messageId && !email.messageId->isEmpty())
        appendHeader(out, "Message-ID", export_detail::encodeMessageId(*email.messageId));
    out += "MIME-Version: 1.0\n";
}

void appendBody(QByteArray &out, const Email &email)
{
    if (!email.bodyHtml.isEmpty() && !email.bodyText.isEmpty()) {
        out += "Content-Type: multipart/alternative; boundary=\"";
        out += kBoundary;
        out += "\"\n\n--";
        out += kBoundary;
        out += '\n';
        appendPart(out, "text/plain", email.bodyText);
        out += "--";
        out += kBoundary;
        out += '\n';
        appendPart(out, "text/html", email.bodyHtml);
        out += "--";
        out += kBoundary;
        out += "--\n\n";
    } else if (!email.bodyHtml.isEmpty()) {
        appendPart(out, "text/html", email.bodyHtml);
    } else {
        appendPart(out, "text/plain", email.bodyText);
    }
}

// RFC 2231 attribute-char: what an extended parameter value holds unescaped.
bool isAttributeChar(uchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || (c != 0 && std::strchr("!#$&+-.^_`|~", c) != nullptr);
}

// A name every reader takes as it stands between quotes: no escapes, which
// some readers do not undo, and nothing they would decode as RFC 2047.
bool isPlainFilename(const QString &name)
{
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'"' && c != u'\\'; })
        && !name.contains(QLatin1String("=?"));
}

// The parameters of an attachment's Content-Disposition, each to be written
// whole on one line.
QStringList dispositionParameters(const QString &filename, bool isInline = false)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    QStringList parameters{isInline ? QStringLiteral("inline") : QStringLiteral("attachment")};
    if (filename.isEmpty())
        return parameters;
    const bool plain = isPlainFilename(filename);
    // Whole characters, so that no piece ends inside one.
    QStringList characters;
    for (qsizetype i = 0; i < filename.size();) {
        const qsizetype n =
            filename[i].isHighSurrogate() && i + 1 < filename.size() && filename[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = QStringView(filename).mid(i, n);
        if (plain) {
            characters << character.toString();
        } else {
            QString escaped;
            for (const char byte : character.toUtf8()) {
                const auto c = uchar(byte);
                if (isAttributeChar(c)) {
                    escaped += QChar(c);
                } else {
                    escaped += u'%';
                    escaped += QChar(kHex[c >> 4]);
                    escaped += QChar(kHex[c & 15]);
                }
            }
            characters << escaped;
        }
        i += n;
    }
    const QString whole = characters.join(QString());
    if (whole.size() <= kMaxRawRun) {
        parameters << (plain ? QStringLiteral("filename=\"") + whole + u'"' : QStringLiteral("filename*=utf-8''") + whole);
        return parameters;
    }
    QStringList pieces{QString()};
    for (const QString &c : characters) {
        if (!pieces.constLast().isEmpty() && pieces.constLast().size() + c.size() > kFilenamePiece)
            pieces << QString();
        pieces.last() += c;
    }
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString name = QStringLiteral("filename*") + QString::number(i);
        if (plain)
            parameters << name + QStringLiteral("=\"") + pieces[i] + u'"';
        else
            parameters << name + (i == 0 ? QStringLiteral("*=utf-8''") : QStringLiteral("*=")) + pieces[i];
    }
    return parameters;
}

void appendDisposition(QByteArray &out, const QString &filename, bool isInline)
{
    const QStringList parameters = dispositionParameters(filename, isInline);
    QByteArray line = "Content-Disposition: " + parameters.constFirst().toLatin1();
    for (qsizetype i = 1; i < parameters.size(); ++i) {
        const QByteArray parameter = parameters[i].toLatin1();
        if (line.size() + 2 + parameter.size() > kFoldAt) {
            out += line + ";\n";
            line = ' ' + parameter;
        } else {
            line += "; " + parameter;
        }
    }
    out += line + '\n';
}

// RFC 2045 token.
bool isToken(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() > 0x20 && c.unicode() < 0x7F && !QStringView(u"()<>@,;:\\\"/[]?=").contains(c);
    });
}

QByteArray mediaType(const QString &stored)
{
    const qsizetype slash = stored.indexOf(u'/');
    if (slash < 0 || !isToken(QStringView(stored).left(slash)) || !isToken(QStringView(stored).mid(slash + 1)))
        return QByteArrayLiteral("application/octet-stream");
    return stored.toLatin1();
}

// A mail's bytes: kept in buffer, or, with a file, written out in slices as
// they are made.
struct MailOutput {
    QByteArray buffer;
    QFile *file = nullptr;
    bool failed = false;
    bool mbox = false; // lines that read as a separator are quoted

    void spill(bool all = false)
    {
        if (!file || failed || (!all && buffer.size() < kSpillBytes))
            return;
        failed = !writeAll(*file, buffer);
        buffer.resize(0);
    }
};

QString printable(QString text)
{
    for (QChar &c : text) {
        if (isControl(c.unicode()))
            c = u'?';
    }
    return text;
}

// The next attachment of the list whose file can be read, from position
// next on; those that cannot be read are left out with a warning.
QByteArray digest(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<QByteArray> nextAttachmentFile(const Email &email, const QList<Attachment> &attachments, qsizetype &next,
                                             const QSet<QByteArray> &inside = {})
{
    while (next < attachments.size()) {
        const Attachment &a = attachments[next++];
        QFile file(a.filePath);
        QString reason;
        if (a.filePath.isEmpty()) {
            reason = QStringLiteral("no file recorded");
        } else if (!file.open(QIODevice::ReadOnly)) {
            reason = file.errorString();
        } else {
            QByteArray bytes = file.readAll();
            if (file.error() == QFileDevice::NoError) {
                if (!inside.isEmpty() && inside.contains(digest(bytes)))
                    continue;
                return bytes;
            }
            reason = file.errorString();
        }
        qCWarning(lcExport).noquote() << QStringLiteral("Left out attachment %1 of e-mail %2: %3")
                                             .arg(printable(QDir::toNativeSeparators(a.filePath)))
                                             .arg(email.id)
                                             .arg(printable(reason));
    }
    return std::nullopt;
}

// The identity encoding that describes the bytes: 7bit, 8bit, or binary for
// NUL, a bare CR or a line longer than 998 octets.
const char *identityEncoding(QByteArrayView bytes)
{
    bool eightBit = false;
    qsizetype line = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            line = 0;
            continue;
        }
        if (c == 0 || (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) || ++line > 998)
            return "binary";
        eightBit |= c >= 0x80;
    }
    return eightBit ? "8bit" : "7bit";
}

// A message attached to a mail is written as it is (RFC 2045 forbids Base64
// for message/*: readers then see an empty message). Base64 is left only for
// one that holds this mail's own boundary line.
bool writtenAsIs(const Attachment &a, QByteArrayView bytes)
{
    return mediaType(a.mimeType).toLower().startsWith("message/") && !bytes.contains(QByteArrayView(kMixedBoundary));
}

// The files that the mail's attached messages, written as they are, hold
// themselves: archiving kept them as files of their own too, but a reader
// (and an import) finds them inside those messages, so they are not written
// a second time beside them.
QSet<QByteArray> filesInsideAttachedMessages(const QList<Attachment> &attachments)
{
    QSet<QByteArray> inside;
    for (const Attachment &a : attachments) {
        if (!mediaType(a.mimeType).toLower().startsWith("message/"))
            continue;
        QFile file(a.filePath);
        if (a.filePath.isEmpty() || !file.open(QIODevice::ReadOnly))
            continue; // left out with a warning when written
        const QByteArray bytes = file.readAll();
        if (!writtenAsIs(a, bytes))
            continue;
        for (const mime::MimePart &p : mime::MimeMessage::parse(bytes).parts()) {
            if (!p.partNumber.isEmpty() && p.disposition == u"attachment"
                && (p.isLeaf() || p.kind == mime::MimePart::Kind::Message))
                inside.insert(digest(mime::fileBytes(p)));
        }
    }
    return inside;
}

// Lines end as the rest of the file's do (LF), unless the bytes are binary.
void appendAsIs(MailOutput &o, QByteArrayView bytes, bool binary)
{
    qsizetype pos = 0;
    while (pos < bytes.size() && !o.failed) {
        qsizetype end = bytes.indexOf('\n', pos);
        end = end < 0 ? bytes.size() : end + 1;
        QByteArrayView line = bytes.sliced(pos, end - pos);
        if (o.mbox && line.startsWith("From "))
            o.buffer += '>';
        if (!binary && line.endsWith("\r\n")) {
            o.buffer += line.chopped(2);
            o.buffer += '\n';
        } else {
            o.buffer += line;
        }
        pos = end;
        o.spill();
    }
    o.buffer += '\n';
}

void appendAttachmentPart(MailOutput &o, const Attachment &a, const QByteArray &bytes)
{
    QByteArray &out = o.buffer;
    out += "--";
    out += kMixedBoundary;
    out += "\nContent-Type: ";
    out += mediaType(a.mimeType);
    out += '\n';
    appendDisposition(out, a.filename, a.isInline);
    if (a.contentId && !a.contentId->isEmpty())
        appendHeader(out, "Content-ID", export_detail::encodeMessageId(*a.contentId));
    if (writtenAsIs(a, bytes)) {
        const char *encoding = identityEncoding(bytes);
        out += "Content-Transfer-Encoding: ";
        out += encoding;
        out += "\n\n";
        appendAsIs(o, bytes, qstrcmp(encoding, "binary") == 0);
        return;
    }
    out += "Content-Transfer-Encoding: base64\n\n";
    for (qsizetype at = 0; at < bytes.size() && !o.failed; at += kSliceBytes) {
        if (at > 0)
            out += '\n';
        appendBase64(out, QByteArrayView(bytes.constData() + at, std::min(kSliceBytes, bytes.size() - at)));
        o.spill();
    }
    out += "\n\n";
}

// Without a readable attachment file the mail is written as before; with
// one, as multipart/mixed with the body as the first part. The files are
// read one after the other while writing.
void appendMail(MailOutput &o, const Email &email, const QList<Attachment> &attachments)
{
    QByteArray &out = o.buffer;
    appendHeaders(out, email);
    qsizetype next = 0;
    const QSet<QByteArray> inside = filesInsideAttachedMessages(attachments);
    std::optional<QByteArray> file = nextAttachmentFile(email, attachments, next, inside);
    if (!file) {
        appendBody(out, email);
        return;
    }
    out += "Content-Type: multipart/mixed; boundary=\"";
    out += kMixedBoundary;
    out += "\"\n\n--";
    out += kMixedBoundary;
    out += '\n';
    appendBody(out, email);
    while (file && !o.failed) {
        appendAttachmentPart(o, attachments[next - 1], *file);
        file.reset();
        file = nextAttachmentFile(email, attachments, next, inside);
    }
    out += "--";
    out += kMixedBoundary;
    out += "--\n\n";
}

void appendMboxSeparator(QByteArray &out, const Email &email)
{
    out += "From ";
    out += envelopeSender(email.sender);
    out += ' ';
    out += export_detail::formatAsctimeDate(email.date).toLatin1();
    out += '\n';
}

// Header values hold no line break; the bodies, the files and the boundary
// lines are base64 or start with "--". Only an attached message, written as it
// is, can hold a line that starts with "From ": it is quoted (mboxo).
void appendMboxEntry(MailOutput &o, const Email &email, const QList<Attachment> &attachments)
{
    o.mbox = true;
    appendMboxSeparator(o.buffer, email);
    appendMail(o, email, attachments);
    o.buffer += '\n';
}

// A truncated file would look like a whole message, so a failed one is removed.
FileWritten writeMailFile(const QString &path, const Email &email, const QList<Attachment> &attachments)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return {cannotWrite(path, file.errorString()), true};
    MailOutput o{{}, &file};
    o.buffer.reserve(expectedSize(email));
    appendMail(o, email, attachments);
    o.spill(true);
    if (o.failed) {
        const QString reason = file.errorString();
        file.close();
        file.remove();
        return {cannotWrite(path, reason)};
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.remove();
        return {cannotWrite(path, reason)};
    }
    return {};
}

// One page of a folder with the attachment rows of its e-mails.
struct Page {
    QList<Email> emails;
    QHash<qint64, QList<Attachment>> attachments;
};

QCoro::Task<QHash<qint64, QList<Attachment>>> attachmentsOf(std::shared_ptr<AppDatabase> database,
                                                            const QList<Email> &emails)
{
    QList<qint64> ids;
    ids.reserve(emails.size());
    for (const Email &email : emails)
        ids << email.id;
    QHash<qint64, QList<Attachment>> byEmail;
    for (Attachment &a : co_await database->getAttachmentsForEmails(std::move(ids)))
        byEmail[a.emailId].append(std::move(a));
    co_return byEmail;
}

QCoro::Task<Page> readPage(std::shared_ptr<AppDatabase> database, qint64 folderId,
                           std::pair<QDateTime, qint64> after, int limit)
{
    Page page;
    page.emails = co_await database->getEmailsInFolderPage(folderId, after, limit);
    if (!page.emails.isEmpty())
        page.attachments = co_await attachmentsOf(database, page.emails);
    co_return page;
}

struct PageWritten {
    int written = 0;
    int skipped = 0;
    QString error;
};

// Receives the pages of a folder one after the other, each on a pool thread.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual PageWritten write(const Page &page) = 0;
    // Flushes and closes; returns an error text or nothing.
    virtual QString finish() { return {}; }
};

class EmlSink : public PageSink {
public:
    explicit EmlSink(QString dir) : m_dir(std::move(dir)) {}

    PageWritten write(const Page &page) override
    {
        PageWritten result;
        if (!m_folderReady) {
            result.error = makeFolder(m_dir);
            if (!result.error.isEmpty())
                return result;
            m_folderReady = true;
        }
        for (const Email &email : page.emails) {
            const QString path = joinPath(m_dir, freeName(fileStem(email)));
            const FileWritten file = writeMailFile(path, email, page.attachments.value(email.id));
            if (file.error.isEmpty()) {
                ++result.written;
                ++m_written;
                continue;
            }
            if (!file.openFailed) {
                result.error = file.error;
                return result;
            }
            qCWarning(lcExport).noquote() << QStringLiteral("Skipped e-mail %1: %2").arg(email.id).arg(file.error);
            ++result.skipped;
            if (m_firstSkip.isEmpty())
                m_firstSkip = file.error;
        }
        return result;
    }

    // A folder where no file could be made at all is no export.
    QString finish() override { return m_written == 0 ? m_firstSkip : QString(); }

private:
    // Names written by this run are never reused, so every e-mail gets a file
    // of its own; a file left by an earlier export is replaced. Compared
    // without case, as the file system may do.
    QString freeName(const QString &stem)
    {
        const QString file = stem + QStringLiteral(".eml");
        QString name = portableFileName(file);
        for (int n = 2; m_used.contains(name.toCaseFolded()); ++n)
            name = portableFileName(file, QStringLiteral(" (%1)").arg(n));
        m_used.insert(name.toCaseFolded());
        return name;
    }

    QString m_dir;
    bool m_folderReady = false;
    QSet<QString> m_used;
    int m_written = 0;
    QString m_firstSkip;
};

class MboxSink : public PageSink {
public:
    MboxSink(QString dir, QString path) : m_dir(std::move(dir)), m_file(std::move(path)) {}

    PageWritten write(const Page &page) override
    {
        PageWritten result;
        if (!m_file.isOpen()) {
            result.error = makeFolder(m_dir);
            if (!result.error.isEmpty())
                return result;
            if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
                result.error = cannotWrite(m_file.fileName(), m_file.errorString());
                return result;
            }
        }
        for (const Email &email : page.emails) {
            m_out.buffer.resize(0);
            appendMboxEntry(m_out, email, page.attachments.value(email.id));
            m_out.spill(true);
            if (m_out.failed) {
                result.error = cannotWrite(m_file.fileName(), m_file.errorString());
                return result;
            }
            ++result.written;
        }
        return result;
    }

    QString finish() override
    {
        if (!m_file.isOpen())
            return {};
        m_file.flush();
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            return cannotWrite(m_file.fileName(), m_file.errorString());
        return {};
    }

private:
    QString m_dir;
    QFile m_file;
    // Reused from mail to mail.
    MailOutput m_out{{}, &m_file};
};

int nextPageSize(const QList<Email> &page)
{
    qsizetype biggest = 1;
    for (const Email &email : page)
        biggest = std::max(biggest, (email.bodyText.size() + email.bodyHtml.size()) * qsizetype(sizeof(QChar)));
    return int(std::clamp<qsizetype>(kPageBytes / biggest, 1, kMaxPage));
}

struct PagesWritten {
    int written = 0;
    int skipped = 0;
};

// Writes the folder page by page, reading the next page while one is written.
// The sink is finished also on failure.
QCoro::Task<PagesWritten> writePages(std::shared_ptr<AppDatabase> database, qint64 folderId, QList<Email> first,
                                     int total, std::shared_ptr<PageSink> sink,
                                     std::function<void(int, int)> onProgress)
{
    PagesWritten result;
    int done = 0;
    std::exception_ptr failure;
    try {
        Page page;
        page.attachments = co_await attachmentsOf(database, first);
        page.emails = std::move(first);
        while (!page.emails.isEmpty()) {
            const std::pair<QDateTime, qint64> last{page.emails.constLast().date, page.emails.constLast().id};
            auto next = readPage(database, folderId, last, nextPageSize(page.emails));
            auto writing = QtConcurrent::run([sink, page = std::move(page)] { return sink->write(page); });
            const PageWritten written = co_await writing;
            result.written += written.written;
            result.skipped += written.skipped;
            for (int i = 0; i < written.written + written.skipped; ++i) {
                ++done;
                // The folder may gain e-mails while it is exported.
                total = std::max(total, done);
                if (onProgress)
                    onProgress(done, total);
            }
            if (!written.error.isEmpty())
                throw Error(written.error);
            page = co_await next;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    auto finishing = QtConcurrent::run([sink] { return sink->finish(); });
    const QString finishError = co_await finishing;
    if (failure)
        std::rethrow_exception(failure);
    if (!finishError.isEmpty())
        throw Error(finishError);
    co_return result;
}

struct Written {
    QString path;
    QString error;
};

} // namespace

ExportService::ExportService(std::shared_ptr<AppDatabase> database) : m_database(std::move(database)) {}

QCoro::Task<ExportResult> ExportService::exportFolder(qint64 folderId, QString folderName, ExportFormat format,
                                                      std::function<void(int, int)> onProgress, QString destination)
{
    // The caller may drop the service while the export runs.
    const auto database = m_database;
    QList<Email> first = co_await database->getEmailsInFolderPage(folderId, std::nullopt, kFirstPage);
    if (first.isEmpty())
        co_return ExportResult{destination, 0};
    const QHash<qint64, qint64> counts = co_await database->getEmailCountsPerFolder(first.constFirst().accountId);
    const int total = int(counts.value(folderId));
    if (format == ExportFormat::eml)
        co_return co_await exportAsEml(database, folderId, std::move(first), total, std::move(folderName),
                                        std::move(onProgress), std::move(destination));
    co_return co_await exportAsMbox(database, folderId, std::move(first), total, std::move(folderName),
                                     std::move(onProgress), std::move(destination));
}

QCoro::Task<ExportResult> ExportService::exportAsEml(std::shared_ptr<AppDatabase> database, qint64 folderId,
                                                      QList<Email> first, int total, QString folderName,
                                                      std::function<void(int, int)> onProgress, QString destination)
{
    QString subfolder = export_detail::sanitizeFilename(folderName);
    // "." or ".." would put the files beside or above the destination; the
    // trailing dots of any other name would go.
    if (!subfolder.isEmpty() && std::all_of(subfolder.begin(), subfolder.end(), [](QChar c) { return c == u'.'; }))
        subfolder.fill(u'_');
    subfolder = portableFileName(subfolder);
    const QString path = joinPath(destination, subfolder);
    const PagesWritten written =
        co_await writePages(database, folderId, std::move(first), total, std::make_shared<EmlSink>(path), std::move(onProgress));
    co_return ExportResult{path, written.written, written.skipped};
}

QCoro::Task<ExportResult> ExportService::exportAsMbox(std::shared_ptr<AppDatabase> database, qint64 folderId,
                                                       QList<Email> first, int total, QString folderName,
                                                       std::function<void(int, int)> onProgress, QString destination)
{
    const QString name = portableFileName(export_detail::sanitizeFilename(folderName) + QStringLiteral(".mbox"));
    const QString path = joinPath(destination, name);
    const PagesWritten written = co_await writePages(database, folderId, std::move(first), total,
                                                     std::make_shared<MboxSink>(destination, path),
                                                     std::move(onProgress));
    co_return ExportResult{path, written.written};
}

QCoro::Task<ExportResult> ExportService::exportSingleEmail(Email email, QString destination)
{
    const auto database = m_database;
    QList<Attachment> attachments = co_await database->getAttachmentsForEmail(email.id);
    auto writing = QtConcurrent::run([email = std::move(email), attachments = std::move(attachments), destination] {
        Written w;
        w.error = makeFolder(destination);
        if (!w.error.isEmpty())
            return w;
        w.path = joinPath(destination, portableFileName(fileStem(email) + QStringLiteral(".eml")));
        w.error = writeMailFile(w.path, email, attachments).error;
        return w;
    });
    const Written written = co_await writing;
    if (!written.error.isEmpty())
        throw Error(written.error);
    co_return ExportResult{written.path, 1};
}

QByteArray ExportService::emlBytes(const Email &email, const QList<Attachment> &attachments)
{
    MailOutput o;
    o.buffer.reserve(expectedSize(email));
    appendMail(o, email, attachments);
    return o.buffer;
}

QString export_detail::buildEmlContent(const Email &email)
{
    return QString::fromUtf8(ExportService::emlBytes(email));
}

QByteArray ExportService::mboxEntryBytes(const Email &email, const QList<Attachment> &attachments)
{
    MailOutput o;
    o.buffer.reserve(expectedSize(email) + 128);
    appendMboxEntry(o, email, attachments);
    return o.buffer;
}

QString export_detail::buildMboxEntry(const Email &email)
{
    return QString::fromUtf8(ExportService::mboxEntryBytes(email));
}

QString export_detail::encodeHeader(const QString &text)
{
    return needsEncoding(text) ? encodedWords(text) : text;
}

QString export_detail::encodeMailbox(const QString &name, const QString &address)
{
    const QString shownName = oneLine(name).trimmed();
    // No address holds a control character, and an encoded word is no
    // address: what is stored is kept as text.
    if (std::any_of(address.begin(), address.end(), [](QChar c) { return isControl(c.unicode()); }))
        return encodedWords(shownName.isEmpty() ? oneLine(address)
                                                : shownName + QStringLiteral(" <") + oneLine(address) + u'>');
    if (shownName.isEmpty()) {
        // Bare only where a reader takes it back as the same address.
        const bool plain = address.count(u'@') <= 1
            && std::none_of(address.begin(), address.end(), [](QChar c) {
                   return c.isSpace() || QStringView(u"\\\"(),:;<>[]").contains(c);
               });
        return plain ? address : u'<' + address + u'>';
    }
    return encodeDisplayName(shownName) + QStringLiteral(" <") + address + u'>';
}

QString export_detail::encodeMessageId(const QString &messageId)
{
    // Readers take an identifier as it stands and decode no encoded words in
    // it, so ASCII ones, also with a space or a comment, are written as they
    // are (folded at their spaces when long); only other text is encoded.
    const bool ascii = std::all_of(messageId.begin(), messageId.end(),
                                   [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    return ascii && longestRun(messageId) <= kMaxRawRun ? messageId : encodedWords(messageId);
}

QString export_detail::attachmentDisposition(const QString &filename)
{
    return dispositionParameters(filename).join(QStringLiteral("; "));
}

QString export_detail::encodeAddressList(const QString &text)
{
    QStringList out;
    for (const QString &raw : splitAddressList(text)) {
        const QString piece = raw.trimmed();
        if (piece.isEmpty())
            continue;
        if (const auto mailbox = parseMailbox(piece))
            out << export_detail::encodeMailbox(mailbox->name, mailbox->address);
        else if (isSpacedAddress(piece))
            out << export_detail::encodeMailbox({}, piece);
        else
            out << export_detail::encodeHeader(oneLine(piece));
    }
    return out.join(QStringLiteral(", "));
}

QString export_detail::base64Encode(const QString &text)
{
    QByteArray out;
    appendBase64(out, text.toUtf8());
    return QString::fromLatin1(out);
}

QString export_detail::formatRfc2822Date(const QDateTime &date)
{
    const QDateTime utc = validOrEpoch(date).toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    return QStringLiteral("%1, %2 %3 %4 %5:%6:%7 +0000")
        .arg(QLatin1String(kWeekdays[d.dayOfWeek() - 1]), twoDigits(d.day()), QLatin1String(kMonths[d.month() - 1]),
             QString::number(d.year()), twoDigits(t.hour()), twoDigits(t.minute()), twoDigits(t.second()));
}

QString export_detail::formatAsctimeDate(const QDateTime &date)
{
    const QDateTime utc = validOrEpoch(date).toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    return QStringLiteral("%1 %2 %3 %4:%5:%6 %7")
        .arg(QLatin1String(kWeekdays[d.dayOfWeek() - 1]), QLatin1String(kMonths[d.month() - 1]),
             QString::number(d.day()).rightJustified(2, u' '), twoDigits(t.hour()), twoDigits(t.minute()),
             twoDigits(t.second()), QString::number(d.year()));
}

QString export_detail::sanitizeFilename(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("untitled");
    QString out = AttachmentStorageService::sanitizeFilename(name).left(80);
    // Only ASCII name characters and the kept white space remain; of those,
    // QChar::isSpace() leaves out just U+FEFF.
    const auto isWhite = [](QChar c) { return c.isSpace() || c.unicode() == 0xFEFF; };
    qsizetype begin = 0, end = out.size();
    while (begin < end && isWhite(out[begin]))
        ++begin;
    while (end > begin && isWhite(out[end - 1]))
        --end;
    return out.mid(begin, end - begin);
}

QString export_detail::formatDateForFilename(const QDateTime &date)
{
    const QDateTime local = validOrEpoch(date).toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return QString::number(d.year()) + twoDigits(d.month()) + twoDigits(d.day()) + u'_' + twoDigits(t.hour())
        + twoDigits(t.minute());
}

} // namespace korvane
