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

// A leaf part of a message, numbered as IMAP numbers body parts ("1", "2.1");
// the parts of an attached message continue below that part's number.
struct MimePart {
    QString partNumber;
    QString mimeType;         // lower case, "text/plain" when the part has none
    QString charset;          // as written, may be empty
    QString transferEncoding; // lower case, may be empty
    QString disposition;      // lower case: "attachment", "inline" or empty
    QString filename;         // decoded, may be empty
    QString contentId;        // without angle brackets, may be empty
    QByteArray content;       // transfer-decoded bytes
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
    QString subject() const; // RFC 2047 decoded
    std::optional<QDateTime> date() const;
    QList<MailAddress> from() const;
    QList<MailAddress> to() const;
    QList<MailAddress> cc() const;
    QList<MimePart> parts() const; // depth-first

private:
    struct Data;
    explicit MimeMessage(std::unique_ptr<Data> data);
    std::unique_ptr<Data> d;
};

QString decodeHeaderWords(const QByteArray &raw);
QList<MailAddress> parseAddressList(const QByteArray &raw);
std::optional<QDateTime> parseDate(const QByteArray &raw);

} // namespace korvane::mime
