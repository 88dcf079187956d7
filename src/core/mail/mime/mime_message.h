#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace korvane::mime {

struct MailAddress {
    QString name;    // decoded display name, may be empty
    QString address; // addr-spec

    bool operator==(const MailAddress &) const = default;
};

// One part of a message, numbered as IMAP numbers body parts ("1", "2.1");
// the parts of an attached message continue below that part's number, and
// the message itself has the empty number.
struct MimePart {
    enum class Kind { Leaf, Multipart, Message };
    Kind kind = Kind::Leaf;
    QString partNumber;
    QString mimeType;         // lower case, "text/plain" when the part has none
    bool hasContentType = false;
    QString charset;          // as written, may be empty
    QString transferEncoding; // lower case, may be empty
    QString disposition;      // lower case: "attachment", "inline" or empty
    QString filename;         // decoded, may be empty
    QString contentId;        // without angle brackets, may be empty
    std::optional<QString> rawContentId; // the Content-ID field as written
    // Leaf: the transfer-decoded bytes. Message: the attached message as text.
    QByteArray content;
    // Leaf: the body as written, before transfer decoding; left empty for
    // Base64 and quoted-printable parts other than text.
    QByteArray encodedContent;

    bool isLeaf() const { return kind == Kind::Leaf; }
};

// A parsed message (GMime underneath). Parsing never throws on odd input:
// GMime recovers what it can.
class MimeMessage {
public:
    static MimeMessage parse(const QByteArray &raw);
    ~MimeMessage();
    MimeMessage(MimeMessage &&) noexcept;
    MimeMessage &operator=(MimeMessage &&) noexcept;

    // The first header of that name (any letter case), unfolded and trimmed; none when absent.
    std::optional<QString> header(const QString &name) const;
    // RFC 2047 decoded; adjacent encoded words of one charset decoded as one
    // text, so a character split between two words is kept.
    QString subject() const;
    // Decoded word by word as GMime does: what the numbers of imported files
    // were built from, which must not change.
    QString subjectWordByWord() const;
    std::optional<QDateTime> date() const;
    QList<MailAddress> from() const;
    QList<MailAddress> to() const;
    QList<MailAddress> cc() const;
    // Every part depth-first, containers before their contents; a message
    // without any part structure yields one leaf with the empty number.
    // Decoded once and kept: one thread at a time per message.
    QList<MimePart> parts() const;

private:
    struct Data;
    explicit MimeMessage(std::unique_ptr<Data> data);
    std::unique_ptr<Data> d;
};

// How the parts of a message are kept (indexes into the parts): the body
// text and HTML, the further parts added to them, and the parts stored as
// files. Body text is the first text/plain part that is no file, body HTML
// likewise; further unnamed plain-text
// parts (inline patches, list footers, the text of a returned message) are
// added to the text, further unnamed HTML parts of a multipart/mixed to the
// HTML. Every other leaf with a file name or of another type is a file, as
// is an attached message (whose own parts live in that file, except those
// marked as attachments themselves).
struct BodyLayout {
    int text = -1;
    int html = -1;
    QList<int> moreText;
    QList<int> moreHtml;
    QList<int> files;
};
BodyLayout bodyLayout(const QList<MimePart> &parts);

// The number a stored file takes: a message made of one part is part 1.
QString filePartNumber(const MimePart &part);
// The bytes a file part is stored with: decoded, or as sent when its
// transfer encoding is none that changes bytes.
QByteArray fileBytes(const MimePart &part);
// Whether a part of BodyLayout::files is kept as a file: it has bytes, or a
// name (a file sent empty is still a file the mail names).
bool keptAsFile(const MimePart &part);
// Whether any file of the layout is kept: what the paper clip shows.
bool hasKeptFiles(const QList<MimePart> &parts, const BodyLayout &layout);
// Whether a file part is shown within the mail: disposition inline, or none
// given for a part with a Content-ID inside multipart/related (the images an
// HTML body refers to).
bool isInlineFile(const QList<MimePart> &parts, const MimePart &part);

// Base64 or quoted-printable.
bool isTransferEncoded(const MimePart &part);
// A text part's body decoded by its transfer encoding and leniently by its
// charset (CharsetTable::decodeLenient): a stray byte never costs the text.
QString partText(const MimePart &part);

// Undoes a Content-Transfer-Encoding (base64, quoted-printable, uuencode; the
// identity encodings return the bytes); none for an encoding GMime does not know.
std::optional<QByteArray> decodeTransfer(const QByteArray &bytes, const QString &encoding);

// RFC 2047 words decoded; adjacent words of one charset as one text.
QString decodeHeaderWords(const QByteArray &raw);
QList<MailAddress> parseAddressList(const QByteArray &raw);
std::optional<QDateTime> parseDate(const QByteArray &raw);

} // namespace korvane::mime
