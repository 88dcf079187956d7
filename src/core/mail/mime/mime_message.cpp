/*
 * Turns raw mail into a flat, numbered list of parts and decides from that list which parts are
 * bodies and which are files. parse builds the GMime message, and the first call of parts() walks
 * its tree through collect, decodes every part and caches the list in Data. partText, bodyLayout
 * and the file helpers then work on MimePart values alone. BodyLayout holds indexes, so it is
 * valid only with the very list it was computed from. Header text is decoded by GMime after
 * adjacent encoded words have been joined. The free functions that call GMime run initOnce
 * themselves, as they may be used before any message is parsed.
 */
#include "mime_message.h"

#include "async/error.h"
#include "charset_table.h"

// GLib's headers use "signals" as an identifier; the core builds with QT_NO_KEYWORDS.
#include <gmime/gmime.h>

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

namespace korvane::mime {

namespace {

void initOnce()
{
    // GMime must be initialised before its other calls; call_once makes threads arriving during
    // the first call wait until that is done.
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// Owns one reference and drops it at the end of the scope. Only objects the caller owns belong in
// it; a pointer borrowed from a message or wrapper would lose a reference it still needs.
template<typename T>
struct GObjectPtr {
    T *p = nullptr;
    explicit GObjectPtr(T *object = nullptr) : p(object) {}
    ~GObjectPtr()
    {
        if (p)
            g_object_unref(p);
    }
    // A copy would release the same reference twice.
    GObjectPtr(const GObjectPtr &) = delete;
    GObjectPtr &operator=(const GObjectPtr &) = delete;
};

QString fromUtf8(const char *text)
{
    // GMime returns null for an absent header or parameter; that becomes an empty string here, so
    // callers need no null check.
    return text ? QString::fromUtf8(text) : QString();
}

// start and end are offsets into the raw header, so the text between two words can be examined and
// copied over unchanged.
struct EncodedWord {
    qsizetype start = 0;
    qsizetype end = 0; // one past "?="
    QByteArray charset;
    QByteArray bytes; // the decoded text, still in charset
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Zero is a valid digit, so a character that is no hex digit is told apart by -1.
    return -1;
}

// Undoes the Q encoding of header words: "a_=C3=A9" gives the bytes 61 20 C3 A9. An "=" without
// two hex digits after it stays as it is, so malformed text is kept rather than dropped.
QByteArray decodeQ(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_') {
            out += ' ';
        } else if (c == '=' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// "=?charset?B?text?=" or "=?charset?Q?text?=" starting at pos.
std::optional<EncodedWord> encodedWordAt(const QByteArray &raw, qsizetype pos)
{
    if (!raw.mid(pos, 2).startsWith("=?"))
        return std::nullopt;
    const qsizetype charsetEnd = raw.indexOf('?', pos + 2);
    // The charset must not be empty and the encoding must be exactly one character between two
    // question marks. The size test comes first, as it guards the read at charsetEnd + 2.
    if (charsetEnd < 0 || charsetEnd == pos + 2 || charsetEnd + 2 >= raw.size() || raw[charsetEnd + 2] != '?')
        return std::nullopt;
    // Setting bit 0x20 lowers an ASCII letter, so "B" and "b" are accepted alike.
    const char encoding = char(raw[charsetEnd + 1] | 0x20);
    if (encoding != 'b' && encoding != 'q')
        return std::nullopt;
    // The search starts behind the question mark that opens the text. One character earlier, the
    // "?=" in "?Q?=41?=" would be taken for the end of the word.
    const qsizetype textEnd = raw.indexOf("?=", charsetEnd + 3);
    if (textEnd < 0)
        return std::nullopt;
    EncodedWord w;
    w.start = pos;
    w.end = textEnd + 2;
    // An encoded word holds no blanks; with one inside, the whole stretch counts as ordinary text.
    for (qsizetype i = pos + 2; i < w.end; ++i) {
        if (isBlank(raw[i]))
            return std::nullopt;
    }
    // RFC 2231 allows a language after the charset: "utf-8*en".
    w.charset = raw.mid(pos + 2, charsetEnd - pos - 2).toLower();
    // Without the language and in lower case, "UTF-8*en" and "utf-8" compare equal and can be
    // joined. The language is not written back into a joined word.
    w.charset.truncate(w.charset.indexOf('*') < 0 ? w.charset.size() : w.charset.indexOf('*'));
    const QByteArray text = raw.mid(charsetEnd + 3, textEnd - charsetEnd - 3);
    w.bytes = encoding == 'b' ? QByteArray::fromBase64(text) : decodeQ(text);
    return w;
}

// Mailers split text into encoded words by bytes, not by characters: a
// multi-byte character or an ISO-2022-JP escape sequence may straddle two
// words, and decoding each word on its own then loses the rest of the text.
// Each run of adjacent words in one charset becomes a single word.
QByteArray joinAdjacentWords(const QByteArray &raw, bool *joined)
{
    *joined = false;
    // First pass: find every well-formed word. After a match the search goes on behind the word,
    // after a failed one behind its "=?", so it moves forward either way.
    QList<EncodedWord> words;
    for (qsizetype i = raw.indexOf("=?"); i >= 0 && i < raw.size(); i = raw.indexOf("=?", i)) {
        if (auto w = encodedWordAt(raw, i)) {
            i = w->end;
            words.append(std::move(*w));
        } else {
            i += 2;
        }
    }
    QByteArray out;
    qsizetype copied = 0;
    // Second pass: grow each run as far as it goes. copied marks how much of raw has already been
    // written to out.
    for (qsizetype first = 0; first < words.size();) {
        qsizetype last = first;
        QByteArray bytes = words[first].bytes;
        // Only blanks may lie between two words of a run, and readers do not display those. Words
        // that touch join as well, since all_of is true for an empty gap.
        while (last + 1 < words.size() && words[last + 1].charset == words[first].charset
               && std::all_of(raw.begin() + words[last].end, raw.begin() + words[last + 1].start, isBlank)) {
            ++last;
            bytes += words[last].bytes;
        }
        if (last > first) {
            out += raw.mid(copied, words[first].start - copied);
            // The joined bytes are written as Base64 whatever the words used, so B and Q words can
            // share a run. "=?utf-8?Q?=C3?= =?utf-8?Q?=A9?=" becomes "=?utf-8?B?w6k=?=", one whole
            // character.
            out += "=?" + words[first].charset + "?B?" + bytes.toBase64() + "?=";
            copied = words[last].end;
            *joined = true;
        }
        // A word standing alone is not rewritten; it is copied later as part of the text around
        // it.
        first = last + 1;
    }
    if (!*joined)
        return raw;
    out += raw.mid(copied);
    return out;
}

// Flattens the list: the members of a group, nested groups included, take the group's place and
// its name is dropped. The address objects stay owned by the list; a null list gives an empty
// result.
QList<MailAddress> addresses(InternetAddressList *list)
{
    QList<MailAddress> out;
    if (!list)
        return out;
    const int n = internet_address_list_length(list);
    for (int i = 0; i < n; ++i) {
        InternetAddress *a = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_GROUP(a)) {
            out += addresses(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(a)));
        } else if (INTERNET_ADDRESS_IS_MAILBOX(a)) {
            out.append({fromUtf8(internet_address_get_name(a)).trimmed(),
                        fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a)))});
        }
    }
    return out;
}

QByteArray encodedContent(GMimeStream *source);

QByteArray streamBytes(GMimeStream *stream)
{
    // Works on memory streams only. The byte array belongs to the stream, which callers release
    // right afterwards, hence the copy.
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
    return QByteArray(reinterpret_cast<const char *>(bytes->data), qsizetype(bytes->len));
}

// A part's bytes as stored, straight into one buffer of their size, passed
// through step (which writes at most its input's length) on the way.
template<typename Step>
QByteArray readThrough(GMimeStream *source, Step step)
{
    // The stream belongs to the part and is read again, for instance once decoded and once as
    // stored, so it is rewound before and after reading.
    g_mime_stream_reset(source);
    QByteArray out;
    const gint64 length = g_mime_stream_length(source);
    // The length is negative when the stream cannot tell it; the buffer then simply grows.
    // Otherwise the 16 extra bytes match the resize below: for 100000 bytes, no resize goes beyond
    // 100016 and the buffer is not moved.
    out.reserve(length > 0 ? qsizetype(length) + 16 : 0);
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = g_mime_stream_read(source, chunk, sizeof chunk);
        // A read error ends the loop like the end of the stream does; what was read until then is
        // kept.
        if (n <= 0)
            break;
        const qsizetype at = out.size();
        out.resize(at + qsizetype(n) + 16); // decoders write at most their input and a few saved bytes
        out.truncate(at + qsizetype(step(chunk, size_t(n), out.data() + at)));
    }
    const qsizetype at = out.size();
    out.resize(at + 16);
    // The call with null input tells step that the data has ended, so a decoder can write out what
    // it still holds.
    out.truncate(at + qsizetype(step(nullptr, 0, out.data() + at)));
    g_mime_stream_reset(source);
    return out;
}

// Base64 and quoted-printable are decoded by readThrough, and encodings that change nothing are
// copied as stored. Uuencode, or a wrapper without a stream, goes through GMime's own writer. A
// part without content gives no bytes.
QByteArray decodedContent(GMimePart *part)
{
    GMimeDataWrapper *wrapper = g_mime_part_get_content(part);
    if (!wrapper)
        return {};
    GMimeStream *source = g_mime_data_wrapper_get_stream(wrapper);
    const GMimeContentEncoding encoding = g_mime_data_wrapper_get_encoding(wrapper);
    // The two common encodings are decoded here in one pass into one buffer;
    // GMime's filter chain costs a stream, its growing copies and a last copy.
    if (source && (encoding == GMIME_CONTENT_ENCODING_BASE64 || encoding == GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE)) {
        // The state lives across chunks, because a group of four Base64 characters or an "=C3" may
        // be cut at a chunk boundary.
        GMimeEncoding state;
        g_mime_encoding_init_decode(&state, encoding);
        return readThrough(source, [&state](const char *in, size_t n, char *out) {
            return in ? g_mime_encoding_step(&state, in, n, out) : g_mime_encoding_flush(&state, nullptr, 0, out);
        });
    }
    if (source && encoding != GMIME_CONTENT_ENCODING_UUENCODE)
        return encodedContent(source);
    GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(wrapper, stream.p);
    return streamBytes(stream.p);
}

// Runs readThrough with a step that only copies; at the end it has nothing held back, hence the 0.
QByteArray encodedContent(GMimeStream *source)
{
    return readThrough(source, [](const char *in, size_t n, char *out) {
        if (in)
            std::memcpy(out, in, n);
        return in ? n : size_t(0);
    });
}

QByteArray encodedContent(GMimePart *part)
{
    GMimeDataWrapper *wrapper = g_mime_part_get_content(part);
    GMimeStream *source = wrapper ? g_mime_data_wrapper_get_stream(wrapper) : nullptr;
    return source ? encodedContent(source) : QByteArray();
}

// What every kind of part has in its headers.
MimePart describe(GMimeObject *object, MimePart::Kind kind, const QString &number)
{
    MimePart p;
    p.kind = kind;
    p.partNumber = number;
    GMimeContentType *type = g_mime_object_get_content_type(object);
    if (type) {
        // This string is newly allocated for the caller and has to be freed here.
        char *mimeType = g_mime_content_type_get_mime_type(type);
        p.mimeType = QString::fromUtf8(mimeType).toLower();
        g_free(mimeType);
    }
    // Recorded separately because mimeType is filled in even where the mail names no type.
    p.hasContentType = g_mime_object_get_header(object, "Content-Type") != nullptr;
    // Without a header of its own the part gets the default type, whatever GMime reports for it.
    if (p.mimeType.isEmpty() || !p.hasContentType)
        p.mimeType = kind == MimePart::Kind::Message ? QStringLiteral("message/rfc822") : QStringLiteral("text/plain");
    p.charset = fromUtf8(g_mime_object_get_content_type_parameter(object, "charset"));
    p.disposition = fromUtf8(g_mime_object_get_disposition(object)).toLower();
    p.filename = fromUtf8(g_mime_object_get_content_disposition_parameter(object, "filename"));
    // Some mail names the file only in the Content-Type, so that name serves when the disposition
    // has none.
    if (p.filename.isEmpty())
        p.filename = fromUtf8(g_mime_object_get_content_type_parameter(object, "name"));
    p.contentId = fromUtf8(g_mime_object_get_content_id(object));
    // Stays unset when the header is missing. isInlineFile goes by this value, not by the parsed
    // contentId.
    if (const char *raw = g_mime_object_get_header(object, "Content-ID"))
        p.rawContentId = QString::fromUtf8(raw).trimmed();
    return p;
}

// Walks depth first and lists a container before its children. A multipart/mixed holding an
// alternative of text and HTML and then a PDF gives the numbers "", "1", "1.1", "1.2" and "2".
// bodyLayout relies on both the order and the numbers.
void collect(GMimeObject *object, const QString &number, QList<MimePart> &out)
{
    if (GMIME_IS_MULTIPART(object)) {
        out.append(describe(object, MimePart::Kind::Multipart, number));
        const int n = g_mime_multipart_get_count(GMIME_MULTIPART(object));
        for (int i = 0; i < n; ++i) {
            const QString child = number.isEmpty() ? QString::number(i + 1) : number + QLatin1Char('.') + QString::number(i + 1);
            collect(g_mime_multipart_get_part(GMIME_MULTIPART(object), i), child, out);
        }
        return;
    }
    if (GMIME_IS_MESSAGE_PART(object)) {
        MimePart p = describe(object, MimePart::Kind::Message, number);
        GMimeMessage *inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
        if (inner) {
            // The attached message is written out whole, headers included, and becomes the content
            // of this entry; fileBytes hands it out as the file.
            GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new());
            g_mime_object_write_to_stream(GMIME_OBJECT(inner), nullptr, stream.p);
            p.content = streamBytes(stream.p);
        }
        out.append(std::move(p));
        GMimeObject *body = inner ? g_mime_message_get_mime_part(inner) : nullptr;
        if (!body)
            return;
        // The attached message's own parts continue below this part's number;
        // a multipart body shares the number of the message part itself.
        if (GMIME_IS_MULTIPART(body)) {
            // For a message part "2" the children become "2.1", "2.2" and so on. The inner
            // multipart gets no entry of its own, so looking up the parent "2" finds the message
            // part.
            const int n = g_mime_multipart_get_count(GMIME_MULTIPART(body));
            for (int i = 0; i < n; ++i)
                collect(g_mime_multipart_get_part(GMIME_MULTIPART(body), i), number + QLatin1Char('.') + QString::number(i + 1), out);
        } else {
            collect(body, number + QStringLiteral(".1"), out);
        }
        return;
    }
    if (!GMIME_IS_PART(object))
        return;
    GMimePart *part = GMIME_PART(object);
    MimePart p = describe(object, MimePart::Kind::Leaf, number);
    const GMimeContentEncoding encoding = g_mime_part_get_content_encoding(part);
    // Stays empty when no encoding is given. Lower case matters, as isTransferEncoded compares the
    // exact names.
    if (encoding != GMIME_CONTENT_ENCODING_DEFAULT)
        p.transferEncoding = fromUtf8(g_mime_content_encoding_to_string(encoding)).toLower();
    p.content = decodedContent(part);
    // encodedContent holds the bytes as stored. It stays empty for Base64 and quoted-printable
    // parts that are not text, which is why fileBytes takes content for those encodings.
    switch (encoding) {
    case GMIME_CONTENT_ENCODING_BASE64:
    case GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE:
        // Text may have to stay encoded when its charset is unknown; other
        // parts are only ever wanted decoded.
        if (p.mimeType.startsWith(QLatin1String("text/")))
            p.encodedContent = encodedContent(part);
        break;
    case GMIME_CONTENT_ENCODING_DEFAULT:
    case GMIME_CONTENT_ENCODING_7BIT:
    case GMIME_CONTENT_ENCODING_8BIT:
    case GMIME_CONTENT_ENCODING_BINARY:
        // Nothing was encoded, so both fields share one buffer through Qt's implicit sharing.
        p.encodedContent = p.content;
        break;
    default:
        p.encodedContent = encodedContent(part);
    }
    out.append(std::move(p));
}

} // namespace

// Owns the reference to the GMime message. An unset parts means the tree has not been walked yet,
// unlike an empty list, which is a finished result.
struct MimeMessage::Data {
    GMimeMessage *message = nullptr;
    std::optional<QList<MimePart>> parts;
    ~Data()
    {
        if (message)
            g_object_unref(message);
    }
};

MimeMessage::MimeMessage(std::unique_ptr<Data> data) : d(std::move(data)) {}
// Defaulted here, where Data is complete: unique_ptr needs the full type to destroy it. A message
// that has been moved from has no Data and must not be queried.
MimeMessage::~MimeMessage() = default;
MimeMessage::MimeMessage(MimeMessage &&) noexcept = default;
MimeMessage &MimeMessage::operator=(MimeMessage &&) noexcept = default;

MimeMessage MimeMessage::parse(const QByteArray &raw)
{
    initOnce();
    GObjectPtr<GMimeStream> stream(
        g_mime_stream_mem_new_with_buffer(reinterpret_cast<const char *>(raw.constData()), size_t(raw.size())));
    GObjectPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.p));
    auto data = std::make_unique<Data>();
    data->message = g_mime_parser_construct_message(parser.p, nullptr);
    // From here on message is never null; the accessors rely on that and do not check.
    if (!data->message)
        data->message = g_mime_message_new(TRUE); // nothing recognisable: an empty message
    return MimeMessage(std::move(data));
}

// Returns the first header of that name, in any letter case, with its encoded words left
// undecoded. A missing header gives none, a blank one an empty string.
std::optional<QString> MimeMessage::header(const QString &name) const
{
    GMimeHeaderList *headers = g_mime_object_get_header_list(GMIME_OBJECT(d->message));
    const QByteArray key = name.toUtf8();
    const int n = g_mime_header_list_get_count(headers);
    for (int i = 0; i < n; ++i) {
        GMimeHeader *h = g_mime_header_list_get_header_at(headers, i);
        if (qstricmp(g_mime_header_get_name(h), key.constData()) != 0)
            continue;
        QString value = fromUtf8(g_mime_header_get_raw_value(h));
        // Unfolding removes only the line breaks; the blank that starts a continuation line stays
        // and separates the words: "a\r\n b" becomes "a b".
        value.replace(QStringLiteral("\r\n"), QString()).replace(QLatin1Char('\n'), QString());
        return value.trimmed();
    }
    return std::nullopt;
}

// Takes the joined words only if there was something to join; otherwise GMime's own reading of the
// subject stands.
QString MimeMessage::subject() const
{
    const char *raw = nullptr;
    GMimeHeaderList *headers = g_mime_object_get_header_list(GMIME_OBJECT(d->message));
    if (GMimeHeader *h = g_mime_header_list_get_header(headers, "Subject"))
        raw = g_mime_header_get_raw_value(h);
    if (raw) {
        bool joined = false;
        // The raw value still has its folding, so the line breaks go before the words are decoded.
        const QByteArray unfolded = QByteArray(raw).replace('\r', QByteArray()).replace('\n', QByteArray());
        const QByteArray words = joinAdjacentWords(unfolded, &joined);
        if (joined)
            return decodeHeaderWords(words).trimmed();
    }
    return subjectWordByWord();
}

QString MimeMessage::subjectWordByWord() const
{
    // GMime decodes each encoded word on its own here, so a character split between two words is
    // not put together.
    return fromUtf8(g_mime_message_get_subject(d->message));
}

std::optional<QDateTime> MimeMessage::date() const
{
    // This date stays owned by the message and is not released, unlike the one in parseDate.
    GDateTime *date = g_mime_message_get_date(d->message);
    if (!date)
        return std::nullopt;
    // Only the instant is kept; the sender's UTC offset is lost.
    return QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(date), Qt::UTC);
}

QList<MailAddress> MimeMessage::from() const
{
    // The list belongs to the message, as in to and cc, so it is not released here.
    return addresses(g_mime_message_get_from(d->message));
}

QList<MailAddress> MimeMessage::to() const
{
    return addresses(g_mime_message_get_to(d->message));
}

QList<MailAddress> MimeMessage::cc() const
{
    return addresses(g_mime_message_get_cc(d->message));
}

// Fills the cache although it is const, and without a lock, so calls on one message must not run
// at the same time. The body itself gets an empty part number.
QList<MimePart> MimeMessage::parts() const
{
    // Decoding every part is the expensive step; callers ask more than once.
    if (!d->parts) {
        QList<MimePart> out;
        if (GMimeObject *body = g_mime_message_get_mime_part(d->message))
            collect(body, QString(), out);
        d->parts = std::move(out);
    }
    return *d->parts;
}

bool isTransferEncoded(const MimePart &part)
{
    return part.transferEncoding == u"base64" || part.transferEncoding == u"quoted-printable";
}

namespace {

// An HTML part sent without a charset names it in its own <meta>, as
// browsers read it.
QString htmlMetaCharset(const QByteArray &content)
{
    // Finds both charset="x" and the older content="text/html; charset=x", inside one tag. The
    // characters and the limit of 40 are those CharsetTable accepts in a name its table does not
    // list.
    static const QRegularExpression meta(
        QStringLiteral("<meta\\b[^>]*?charset\\s*=\\s*[\"']?\\s*([a-z0-9_.:()+-]{1,40})"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps every byte to one character, so the markup can be searched before the real
    // charset is known. Only the first 4096 bytes are looked at.
    const QRegularExpressionMatch m = meta.match(QString::fromLatin1(content.left(4096)));
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

// A charset in the header wins over the one in the markup. With neither, decodeLenient reads UTF-8
// and takes stray bytes as windows-1252: a lone E9 becomes "é".
QString partText(const MimePart &part)
{
    QString charset = part.charset;
    if (charset.trimmed().isEmpty() && part.mimeType == u"text/html")
        charset = htmlMetaCharset(part.content);
    return CharsetTable::decodeLenient(part.content, charset);
}

// Picks the two bodies first, then sorts the remaining parts into further text, further HTML and
// files. All results are indexes into parts, with -1 for a body that was not found.
BodyLayout bodyLayout(const QList<MimePart> &parts)
{
    BodyLayout layout;
    QStringList attachedMessages;
    for (const MimePart &p : parts) {
        // The dot at the end keeps numbers apart: "2." is the start of "2.1" and "2.1.3", but not
        // of "20.1" or of "2" itself.
        if (p.kind == MimePart::Kind::Message && p.disposition == u"attachment" && !p.partNumber.isEmpty())
            attachedMessages << p.partNumber + QLatin1Char('.');
    }
    const auto enclosed = [&](const MimePart &p) {
        return std::any_of(attachedMessages.cbegin(), attachedMessages.cend(),
                           [&](const QString &prefix) { return p.partNumber.startsWith(prefix); });
    };
    // A file name is enough, even where the part is marked inline.
    const auto isFile = [](const MimePart &p) { return p.disposition == u"attachment" || !p.filename.isEmpty(); };
    // The number up to the last dot names the parent: "1.2.3" lies in "1.2", and "1" in the root,
    // whose number is empty. Leaves are passed over, as they cannot contain anything.
    const auto parentType = [&](const MimePart &p) {
        const qsizetype dot = p.partNumber.lastIndexOf(QLatin1Char('.'));
        const QString parent = dot < 0 ? QString() : p.partNumber.left(dot);
        for (const MimePart &candidate : parts) {
            if (candidate.partNumber == parent && !candidate.isLeaf())
                return candidate.mimeType;
        }
        return QString();
    };
    // A text file sent along (or the text of an attached message) is no body:
    // taken as one, an export and import would no longer give the same mail.
    const auto first = [&](QLatin1String type) {
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const MimePart &p = parts[i];
            if (p.isLeaf() && p.mimeType == type && !isFile(p) && !enclosed(p))
                return int(i);
        }
        return -1;
    };
    // Each type is searched on its own, so text and HTML need not come from the same multipart.
    layout.text = first(QLatin1String("text/plain"));
    layout.html = first(QLatin1String("text/html"));
    if (layout.text < 0 && layout.html < 0) {
        // A multipart mail whose only text is a named part not sent as an
        // attachment (a file pasted into it) reads that text as its body, as
        // mail programs show it. A mail that is one named part stays a file.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // An empty part number means the mail consists of this one part. Only the first match
            // is taken, so one of the two bodies stays at -1.
            const MimePart &p = parts[i];
            if (p.isLeaf() && !p.partNumber.isEmpty() && p.disposition != u"attachment" && !enclosed(p)
                && (p.mimeType == u"text/plain" || p.mimeType == u"text/html")) {
                (p.mimeType == u"text/plain" ? layout.text : layout.html) = int(i);
                break;
            }
        }
    }

    for (qsizetype i = 0; i < parts.size(); ++i) {
        const MimePart &p = parts[i];
        // A message not sent as an attachment is no file; its parts are not enclosed and can serve
        // as body or further text.
        if (p.kind == MimePart::Kind::Message) {
            if (p.disposition == u"attachment" && !p.partNumber.isEmpty())
                layout.files << int(i);
            continue;
        }
        if (!p.isLeaf() || i == layout.text || i == layout.html)
            continue;
        // The attached message already contains these bytes in its own content; only parts marked
        // as attachments are listed beside it.
        if (enclosed(p)) {
            if (p.disposition == u"attachment")
                layout.files << int(i);
            continue;
        }
        const bool text = p.mimeType == u"text/plain";
        const bool html = p.mimeType == u"text/html";
        // Further HTML counts only directly inside a multipart/mixed, where parts follow one
        // another. Elsewhere, as in a multipart/alternative, it goes into no list.
        if ((text || html) && !isFile(p)) {
            if (text)
                layout.moreText << int(i);
            else if (html && parentType(p) == u"multipart/mixed")
                layout.moreHtml << int(i);
            continue;
        }
        // Everything left is a file: named text as well as images and other types, shown inline or
        // not.
        layout.files << int(i);
    }
    return layout;
}

QString filePartNumber(const MimePart &part)
{
    // The only part of a mail has an empty number in our list, while IMAP calls it "1".
    return part.partNumber.isEmpty() ? QStringLiteral("1") : part.partNumber;
}

// Base64 and quoted-printable leaves give their decoded bytes, other leaves the stored ones, an
// attached message its full source, and a multipart nothing.
QByteArray fileBytes(const MimePart &part)
{
    if (part.isLeaf())
        return isTransferEncoded(part) ? part.content : part.encodedContent;
    return part.kind == MimePart::Kind::Message ? part.content : QByteArray();
}

// An explicit disposition decides. Without one, the part must have a Content-ID and lie directly
// in a multipart/related, where HTML refers to its images by that ID.
bool isInlineFile(const QList<MimePart> &parts, const MimePart &part)
{
    if (part.disposition == u"inline")
        return true;
    if (!part.disposition.isEmpty() || !part.rawContentId || part.rawContentId->isEmpty())
        return false;
    const qsizetype dot = part.partNumber.lastIndexOf(QLatin1Char('.'));
    const QString parent = dot < 0 ? QString() : part.partNumber.left(dot);
    // Without this test the lone part would look for its parent under the empty number, which is
    // its own.
    if (parent.isEmpty() && part.partNumber.isEmpty())
        return false; // the message itself
    return std::any_of(parts.cbegin(), parts.cend(), [&](const MimePart &p) {
        return !p.isLeaf() && p.kind == MimePart::Kind::Multipart && p.partNumber == parent
            && p.mimeType == u"multipart/related";
    });
}

bool keptAsFile(const MimePart &part)
{
    if (!part.isLeaf() && part.kind != MimePart::Kind::Message)
        return false;
    // An empty part is still kept if it has a name; empty and unnamed, it is dropped.
    return !fileBytes(part).isEmpty() || !part.filename.trimmed().isEmpty();
}

// layout must come from bodyLayout on this same list, since its indexes are used unchecked.
bool hasKeptFiles(const QList<MimePart> &parts, const BodyLayout &layout)
{
    return std::any_of(layout.files.cbegin(), layout.files.cend(), [&](int i) { return keptAsFile(parts[i]); });
}

std::optional<QByteArray> decodeTransfer(const QByteArray &bytes, const QString &encoding)
{
    initOnce();
    const QByteArray name = encoding.trimmed().toLatin1();
    const GMimeContentEncoding e = g_mime_content_encoding_from_string(name.constData());
    switch (e) {
    case GMIME_CONTENT_ENCODING_DEFAULT:
        // GMime gives the same value for an empty name and an unknown one. Empty means nothing to
        // undo, so the bytes come back; an unknown encoding gives none.
        if (!name.isEmpty())
            return std::nullopt;
        return bytes;
    case GMIME_CONTENT_ENCODING_7BIT:
    case GMIME_CONTENT_ENCODING_8BIT:
    case GMIME_CONTENT_ENCODING_BINARY:
        return bytes;
    default:
        break;
    }
    GMimeEncoding state;
    g_mime_encoding_init_decode(&state, e);
    // outlen gives an upper bound for the output; the buffer is cut to the real length afterwards.
    QByteArray out(qsizetype(g_mime_encoding_outlen(&state, size_t(bytes.size()))), Qt::Uninitialized);
    // All the input goes into the flush, which decodes it and finishes in one call, so no separate
    // step is needed.
    const size_t n = g_mime_encoding_flush(&state, bytes.constData(), size_t(bytes.size()), out.data());
    out.truncate(qsizetype(n));
    return out;
}

// Joins split words first, then lets GMime decode to UTF-8. For words that subject has already
// joined, the second pass finds nothing more to do.
QString decodeHeaderWords(const QByteArray &raw)
{
    initOnce();
    bool joined = false;
    const QByteArray words = joinAdjacentWords(raw, &joined);
    char *decoded = g_mime_utils_header_decode_text(nullptr, words.constData());
    const QString text = QString::fromUtf8(decoded);
    // The decoded string belongs to the caller; text holds its own copy by now.
    g_free(decoded);
    return text;
}

QList<MailAddress> parseAddressList(const QByteArray &raw)
{
    initOnce();
    InternetAddressList *list = internet_address_list_parse(nullptr, raw.constData());
    // Input without any address can give null, which is returned as an empty list.
    if (!list)
        return {};
    QList<MailAddress> out = addresses(list);
    // Unlike the lists of a message, this one belongs to the caller; addresses has copied
    // everything needed out of it.
    g_object_unref(list);
    return out;
}

std::optional<QDateTime> parseDate(const QByteArray &raw)
{
    initOnce();
    GDateTime *date = g_mime_utils_header_decode_date(raw.constData());
    if (!date)
        return std::nullopt;
    // The seconds are read before the date, which is ours here, is released.
    const qint64 seconds = g_date_time_to_unix(date);
    g_date_time_unref(date);
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

} // namespace korvane::mime
