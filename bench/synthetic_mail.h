#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <random>
#include <string>
#include <vector>

// Deterministic synthetic mail for benchmarks: words from a ~20,000-word
// vocabulary with a Zipf-like spread, a subject of ~60 characters, a text body
// of ~3 KB, an HTML body of ~10 KB and 5 recipients. Marker words give the
// search benchmark known hit rates.
namespace bench {

inline const QString kEveryMailWord = QStringLiteral("korvanebench");   // in every mail
inline const QString kCommonWord = QStringLiteral("quarterly");        // in ~36% of mails
inline const QString kPhrase = QStringLiteral("invoice reminder");     // in ~1% of mails
inline const QString kRarePrefix = QStringLiteral("zqrare");           // zqrare<n>: in ~1 of 20,000 mails each
inline const QString kAttachmentWord = QStringLiteral("appendix");     // in ~40% of attachment texts, in no mail
inline const QString kRareNumber = QStringLiteral("4711930582");       // in one attachment text

struct SyntheticMail {
    QString subject;
    QString sender;
    QString senderName;
    QString recipients;
    QString bodyText;
    QString bodyHtml;
    qint64 date = 0;
};

class MailGenerator {
public:
    explicit MailGenerator(quint32 seed = 42);
    SyntheticMail next(qint64 index);
    // The text of the index-th of count attachments, ~4 KB: the mails' words,
    // kCommonWord as often as in mails, kAttachmentWord, and kRareNumber in the
    // middle one only.
    QString attachmentText(qint64 index, qint64 count);

private:
    QString word();
    QString words(int count);

    std::mt19937 m_rng;
    std::vector<QString> m_vocabulary;
    std::discrete_distribution<int> m_pick;
    std::vector<QString> m_people;
};

// A whole message as a mail program would send it, of a mixed size: 70 % ~5 KB
// text + HTML, 25 % ~50 KB, 5 % ~1 MB with a PDF or JPEG attachment.
QByteArray mixedMessage(MailGenerator &words, int n);

} // namespace bench
