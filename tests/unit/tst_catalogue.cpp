/*
 * Tests the translations from two sides. The source .ts files are parsed by readCatalogue and
 * compared key by key with the English one, which serves as the reference. MessageCatalogue is
 * then asked for texts, filled-in messages and the language to start with, and the batch size
 * labels are held against the hint shown beside them. Per-language tests take their rows from
 * addLanguageRows, so a newly supported language is covered without a change here.
 */
#include "features/settings/settings_view_model.h"
#include "l10n/message_catalogue.h"

#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <set>

using namespace korvane;

namespace {

struct Entry {
    QString text;
    // Stays true unless the translation carries type="unfinished"; a finished one has no such
    // attribute.
    bool finished = true;
};

// id → translation of one of the source translation files.
std::map<QString, Entry> readCatalogue(const QString &code)
{
    // For "de" this is korvane_de.ts. Failures here use qFatal, which ends the whole run: the
    // QVERIFY macros leave with a plain return, which a function with a result cannot use.
    QFile file(QStringLiteral(KORVANE_L10N_DIR "/korvane_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(file.fileName()));
    std::map<QString, Entry> entries;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            // Kept until the translation element inside the same message arrives, as that element
            // does not carry the id itself.
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("translation")) {
            // Must be read before readElementText, which moves the reader on to the closing tag,
            // where the attributes are gone.
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // readElementText reports an error on child elements, so a message with separate
            // plural forms would end in the qFatal below. A repeated id overwrites the earlier
            // entry.
            entries[id] = {xml.readElementText(), !unfinished};
        }
    }
    // The loop also ends on malformed XML, since atEnd() is true after an error. Without this
    // check a broken file would pass as a shorter one.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    return entries;
}

// A multiset, so the number of uses counts but the order does not: "%2 of %1" matches "%1 of %2",
// while a second "%1" makes a difference.
std::multiset<QString> placeholders(const QString &text)
{
    std::multiset<QString> found;
    static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// One row per supported language.
void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const auto &code : MessageCatalogue::supportedLanguages())
        QTest::addRow("%s", qPrintable(code)) << code;
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyKeyInEveryLanguage_data()
    {
        addLanguageRows();
    }
    void everyKeyInEveryLanguage()
    {
        QFETCH(QString, code);
        const auto english = readCatalogue(QStringLiteral("en"));
        const auto language = readCatalogue(code);
        // Guards against a reference that parses but holds next to nothing, with which the loop
        // below would check hardly anything.
        QVERIFY(english.size() > 250);
        for (const auto &[key, entry] : english) {
            const auto found = language.find(key);
            QVERIFY2(found != language.end(), qPrintable(key));
            QVERIFY2(found->second.finished && !found->second.text.trimmed().isEmpty(), qPrintable(key));
            // In searchResultsCount, %2 takes the plural ending, such as "s" for "results". A
            // translation without %2 may leave it out, but one that uses it is compared in full.
            auto expected = placeholders(entry.text);
            // The plural ending fits only languages that form plurals by a suffix.
            if (key == QLatin1String("searchResultsCount") && !placeholders(found->second.text).count(QStringLiteral("%2")))
                expected.erase(QStringLiteral("%2"));
            QVERIFY2(placeholders(found->second.text) == expected, qPrintable(key));
            QCOMPARE(found->second.text.count(u'\n'), entry.text.count(u'\n'));
        }
        // The other direction: a key that English no longer has must not linger in a translation.
        for (const auto &[key, entry] : language)
            QVERIFY2(english.count(key), qPrintable(QStringLiteral("extra key ") + key));
    }

    void compiledCataloguesAreLoaded_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en title") << "en" << "appTitle" << "Korvane";
        QTest::newRow("en count") << "en" << "navigationMailbox" << "Mailbox";
        QTest::newRow("de") << "de" << "commonCancel" << "Abbrechen";
        QTest::newRow("fr") << "fr" << "navigationSettings" << "Paramètres";
        QTest::newRow("ja") << "ja" << "appTitle" << "Korvane";
    }
    void compiledCataloguesAreLoaded()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        MessageCatalogue catalogue(nullptr);
        catalogue.setLanguage(code);
        QCOMPARE(catalogue.language(), code);
        QCOMPARE(catalogue.text(key), expected);
    }

    void messagesInsertValuesUnchanged()
    {
        MessageCatalogue catalogue(nullptr);
        catalogue.setLanguage(QStringLiteral("en"));
        QCOMPARE(catalogue.message(QStringLiteral("mailboxEmailCount"), {1234}), QStringLiteral("1234 emails"));
        // The singular passes an empty ending, so %2 has to vanish without leaving a gap.
        QCOMPARE(catalogue.message(QStringLiteral("searchResultsCount"), {1, QString()}), QStringLiteral("1 result"));
        QCOMPARE(catalogue.message(QStringLiteral("searchResultsCount"), {3, QStringLiteral("s")}),
                 QStringLiteral("3 results"));
        QCOMPARE(catalogue.message(QStringLiteral("exportSuccess"), {2, QStringLiteral("/tmp/x")}),
                 QStringLiteral("2 email(s) exported to:\n/tmp/x"));
        // A value that looks like a placeholder is inserted as it is.
        QCOMPARE(catalogue.message(QStringLiteral("storageMigrationError"), {QStringLiteral("100%2 full %1")}),
                 QStringLiteral("Error copying files: 100%2 full %1"));
        // Only the first 40 characters are compared, enough to see both numbers in place and the
        // minus sign kept.
        QCOMPARE(catalogue.message(QStringLiteral("settingsDeletePermanentlyBody"), {-5, 6}).left(40),
                 QStringLiteral("-5 email(s) older than 6 years will be d"));
        catalogue.setLanguage(QStringLiteral("de"));
        // The ending comes from the caller and belongs to the language: "se" here, where English
        // takes "s".
        QCOMPARE(catalogue.message(QStringLiteral("searchResultsCount"), {3, QStringLiteral("se")}),
                 QStringLiteral("3 Ergebnisse"));
    }

    void languageChoice_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Swedish system → German") << QVariant() << QStringList{"sv-SE"} << "de";
        // The system's list is tried in order: Swedish is not supported and is passed over, French
        // is taken. When nothing fits, or the list is empty, German is the fallback.
        QTest::newRow("Swedish then French") << QVariant() << QStringList{"sv-SE", "fr-FR"} << "fr";
        QTest::newRow("setting wins") << QVariant(QStringLiteral("en")) << QStringList{"fr-FR", "de-DE"} << "en";
        QTest::newRow("region ignored") << QVariant() << QStringList{"de-AT"} << "de";
        QTest::newRow("underscore form") << QVariant() << QStringList{"pt_BR"} << "pt";
        // The first entry leads to no supported language even after script and region are dropped,
        // so the next one decides.
        QTest::newRow("script ignored") << QVariant() << QStringList{"zh-Hant-TW", "ja-JP"} << "ja";
        QTest::newRow("no system languages") << QVariant() << QStringList{} << "de";
        // An unsupported setting is treated as if none were set and the system list decides.
        // setLanguage, by contrast, throws on such a code.
        QTest::newRow("setting outside the nine") << QVariant(QStringLiteral("sv")) << QStringList{"nl-NL"} << "nl";
    }
    void languageChoice()
    {
        QFETCH(QVariant, setting);
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        // An invalid QVariant in the row stands for "no setting" and becomes nullopt, which is not
        // the same as an empty string.
        const auto chosen = MessageCatalogue::chooseLanguage(
            setting.isValid() ? std::optional<QString>(setting.toString()) : std::nullopt, system);
        QCOMPARE(chosen, expected);
    }

    void unsupportedLanguageIsRefused()
    {
        MessageCatalogue catalogue(nullptr);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, catalogue.setLanguage(QStringLiteral("sv")));
    }

    void batchSizeLabelsInEveryLanguage_data()
    {
        addLanguageRows();
    }
    void batchSizeLabelsInEveryLanguage()
    {
        QFETCH(QString, code);
        MessageCatalogue catalogue(nullptr);
        catalogue.setLanguage(code);
        QStringList labels;
        // The checks below pick labels by position, so the order of the offered sizes matters and
        // there must be at least six.
        for (int size : SettingsViewModel::offeredBatchSizes())
            labels << SettingsViewModel::batchSizeLabel(size, code);
        QCOMPARE(labels.mid(0, 3), (QStringList{"100", "200", "500"}));
        // The chip reads as the hint beside it writes the same number.
        auto spaces = [](QString text) {
            return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
        };
        const QString hint = spaces(catalogue.text(QStringLiteral("settingsConnectionHint")));
        QVERIFY2(hint.contains(spaces(labels.at(3))), qPrintable(labels.at(3) + QLatin1String(" / ") + hint));
        // The sign between the digits differs by language, so only the start and the end are
        // fixed.
        QVERIFY(labels.at(5).startsWith(QLatin1Char('5')) && labels.at(5).endsWith(QLatin1String("000")));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
