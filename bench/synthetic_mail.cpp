#include "synthetic_mail.h"

namespace bench {

namespace {
const char *const kSyllables[] = {"ka", "lo", "mi", "ne", "ru", "sa", "te", "vo", "bri", "cha", "dex", "fon",
                                  "gul", "han", "jin", "kor", "lum", "mar", "nix", "pol", "qua", "ros", "sil", "tor",
                                  "ul", "ven", "wim", "xa", "yel", "zor", "ben", "cal"};
}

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

SyntheticMail MailGenerator::next(qint64 index)
{
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_int_distribution<int> person(0, int(m_people.size()) - 1);
    SyntheticMail m;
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
    if (index % 20000 == 7)
        text += QLatin1Char(' ') + kRarePrefix + QString::number(index / 20000);
    m.bodyText = text;

    QString html = QStringLiteral("<html><body><div style=\"font-family: Arial, sans-serif; font-size: 14px\">");
    const QStringList paragraphs = text.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < paragraphs.size(); i += 12) {
        html += QStringLiteral("<p class=\"para\" style=\"margin: 0 0 8px 0; line-height: 1.4\">");
        for (const QString &w : paragraphs.mid(i, 12))
            html += QStringLiteral("<span>") + w + QStringLiteral("</span> ");
        html += QStringLiteral("</p>\n");
    }
    html += QStringLiteral("</div></body></html>");
    m.bodyHtml = html; // ~10 KB
    m.date = 1262304000 + index * 3000 + std::uniform_int_distribution<int>(0, 2999)(m_rng);
    return m;
}

} // namespace bench
