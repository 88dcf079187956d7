/*
 * Makes up mail for the benchmarks from a vocabulary of invented words in which some are far more
 * frequent than others. The generator builds the vocabulary and the people once, then draws
 * subjects, bodies and attachment texts from them; mixedMessage wraps such a mail into a raw MIME
 * message of one of three sizes. Every draw advances the same random state, so the text depends on
 * the seed and on the order of the calls, not on the index alone.
 */
#include "synthetic_mail.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace bench {

namespace {
const char *const kSyllables[] = {"ka", "lo", "mi", "ne", "ru", "sa", "te", "vo", "bri", "cha", "dex", "fon",
                                  "gul", "han", "jin", "kor", "lum", "mar", "nix", "pol", "qua", "ros", "sil", "tor",
                                  "ul", "ven", "wim", "xa", "yel", "zor", "ben", "cal"};
}

// Words have two to four syllables, and the weight falls with the position: word 0 has 1/10 and
// word 90 has 1/100, so the first turns up ten times as often.
MailGenerator::MailGenerator(quint32 seed) : m_rng(seed)
{
    std::uniform_int_distribution<int> syllable(0, int(std::size(kSyllables)) - 1);
    std::uniform_int_distribution<int> length(2, 4);
    std::vector<double> weights;
    for (int i = 0; i < 20000; ++i) {
        QString w;
        for (int n = length(m_rng); n > 0; --n)
            w += QLatin1String(kSyllables[syllable(m_rng)]);
        m_vocabulary.push_back(w);
        weights.push_back(1.0 / (i + 10));
    }
    m_pick = std::discrete_distribution<int>(weights.begin(), weights.end());
    for (int i = 0; i < 500; ++i)
        m_people.push_back(m_vocabulary[std::size_t(i * 37 % 20000)] + QString::number(i));
}

QString MailGenerator::word()
{
    return m_vocabulary[std::size_t(m_pick(m_rng))];
}

QString MailGenerator::words(int count)
{
    QString out;
    out.reserve(count * 8);
    for (int i = 0; i < count; ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += word();
    }
    return out;
}

// The index decides the date's slot and the rare word; all else comes from the random state.
SyntheticMail MailGenerator::next(qint64 index)
{
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_int_distribution<int> person(0, int(m_people.size()) - 1);
    SyntheticMail m;
    // Cut at 60 characters, which may fall inside a word.
    m.subject = words(7).left(60);
    const QString from = m_people[std::size_t(person(m_rng))];
    m.sender = from + QStringLiteral("@example.org");
    m.senderName = from;
    QStringList to;
    for (int i = 0; i < 5; ++i)
        to << m_people[std::size_t(person(m_rng))] + QStringLiteral("@example.net");
    m.recipients = to.join(QStringLiteral(", "));

    QString text = words(420); // ~3 KB
    text += QLatin1Char(' ') + kEveryMailWord;
    if (chance(m_rng) < 0.36)
        text += QLatin1Char(' ') + kCommonWord;
    if (chance(m_rng) < 0.01)
        text += QLatin1Char(' ') + kPhrase;
    // Hits exactly one mail in 20,000, and each has a suffix of its own: index 7 gets 0, index
    // 20,007 gets 1.
    if (index % 20000 == 7)
        text += QLatin1Char(' ') + kRarePrefix + QString::number(index / 20000);
    m.bodyText = text;

    QString html = QStringLiteral("<html><body><div style=\"font-family: Arial, sans-serif; font-size: 14px\">");
    const QStringList paragraphs = text.split(QLatin1Char(' '));
    // Twelve words to a paragraph, each in its own span, so the markup outweighs the text it
    // carries.
    for (qsizetype i = 0; i < paragraphs.size(); i += 12) {
        html += QStringLiteral("<p class=\"para\" style=\"margin: 0 0 8px 0; line-height: 1.4\">");
        for (const QString &w : paragraphs.mid(i, 12))
            html += QStringLiteral("<span>") + w + QStringLiteral("</span> ");
        html += QStringLiteral("</p>\n");
    }
    html += QStringLiteral("</div></body></html>");
    m.bodyHtml = html; // ~10 KB
    // Each index owns a slot of 3,000 seconds and falls at a random point in it, so dates rise
    // strictly with the index: index 2 lands between 1262310000 and 1262312999.
    m.date = 1262304000 + index * 3000 + std::uniform_int_distribution<int>(0, 2999)(m_rng);
    return m;
}

QString MailGenerator::attachmentText(qint64 index, qint64 count)
{
    std::uniform_real_distribution<double> chance(0, 1);
    QString text = words(std::uniform_int_distribution<int>(450, 650)(m_rng));
    if (chance(m_rng) < 0.36)
        text += QLatin1Char(' ') + kCommonWord;
    if (chance(m_rng) < 0.4)
        text += QLatin1Char(' ') + kAttachmentWord;
    // Exactly one index in a set of count attachments carries the rare number: 500 for a count of
    // 1,000.
    if (index == count / 2)
        text += QLatin1Char(' ') + kRareNumber;
    return text;
}

static QByteArray base64Lines(const QByteArray &bytes)
{
    const QByteArray b64 = bytes.toBase64();
    QByteArray out;
    // Room for a line break per started line: 100 characters become lines of 76 and 24, 104 bytes
    // in all.
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

static QByteArray randomBytes(QRandomGenerator &gen, int size)
{
    QByteArray out(size, Qt::Uninitialized);
    gen.fillRange(reinterpret_cast<quint32 *>(out.data()), size / 4);
    return out;
}

// 70 % ~5 KB text + HTML, 25 % ~50 KB, 5 % ~1 MB with a PDF or an image.
QByteArray mixedMessage(MailGenerator &words, int n)
{
    QRandomGenerator gen{quint32(n)};
    const SyntheticMail mail = words.next(n);
    // Five of twenty consecutive numbers are medium and one is large; message 40 is large, 41 to
    // 45 are medium.
    const int kind = n % 20; // 0: large, 1-5: medium, rest: small
    const int textBytes = kind == 0 ? 3000 : kind <= 5 ? 15000 : 1500;
    QString text = mail.bodyText;
    // Repeats the body until it is long enough, then cuts it to the exact length.
    while (text.size() < textBytes)
        text += QLatin1Char(' ') + mail.bodyText;
    text.truncate(textBytes);
    QString html = QStringLiteral("<html><body><p>") + text.left(textBytes) + QStringLiteral("</p></body></html>");
    // Medium messages get most of their size here, from two more copies of the full HTML body.
    if (kind >= 1 && kind <= 5)
        html += mail.bodyHtml.repeated(2);

    // The text and HTML parts sit in an inner "alt" container inside "mixed", which stays open so
    // that an attachment can follow. In the HTML each equals sign becomes =3D, because
    // quoted-printable reads a bare one as an escape.
    QByteArray m = "From: \"" + mail.senderName.toUtf8() + "\" <" + mail.sender.toUtf8() + ">\r\n"
        "To: " + mail.recipients.toUtf8() + "\r\n"
        "Subject: " + mail.subject.toUtf8() + "\r\n"
        "Date: " + QDateTime::fromSecsSinceEpoch(mail.date, Qt::UTC).toString(Qt::RFC2822Date).toUtf8() + "\r\n"
        "Message-ID: <bench" + QByteArray::number(n) + "@example.org>\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/mixed; boundary=\"mixed\"\r\n\r\n"
        "--mixed\r\nContent-Type: multipart/alternative; boundary=\"alt\"\r\n\r\n"
        "--alt\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
        + text.toUtf8() + "\r\n"
        "--alt\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
        + html.toUtf8().replace("=", "=3D") + "\r\n--alt--\r\n";
    if (kind == 0) {
        // Large messages take turns: 20 carries an image, 40 a PDF. Only the type and the name
        // differ, as the content is random bytes: 700,000 to 799,999 of them, or roughly 0.96 to
        // 1.09 MB once encoded.
        const bool pdf = (n / 20) % 2 == 0;
        m += "--mixed\r\nContent-Type: " + QByteArray(pdf ? "application/pdf" : "image/jpeg") + "; name=\"file"
            + QByteArray::number(n) + (pdf ? ".pdf" : ".jpg") + "\"\r\nContent-Disposition: attachment; filename=\"file"
            + QByteArray::number(n) + (pdf ? ".pdf" : ".jpg") + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
            + base64Lines(randomBytes(gen, 700000 + int(gen.bounded(100000))));
    }
    // Closes the outer container, with or without an attachment.
    m += "--mixed--\r\n";
    return m;
}

} // namespace bench
