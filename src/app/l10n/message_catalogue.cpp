/*
 * Picks one supported language, installs its translators on the application and fills numbered
 * placeholders in translated texts. When there is a setting, its changes, system locale changes
 * and a new language source lead to choose(), which hands the result of chooseLanguage() to
 * setLanguage(). message() and format() turn their values into strings with toTexts() and leave
 * the insertion to compose(). The translators are owned here while the application holds plain
 * pointers to them, so they are removed there before they are destroyed.
 */
#include "message_catalogue.h"

#include "platform/logging.h"
#include "settings/setting_holders.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace korvane {

const QStringList &MessageCatalogue::supportedLanguages()
{
    static const QStringList languages = {
        QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it"),
        QStringLiteral("ja"), QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("pt"),
    };
    return languages;
}

namespace {
// "de-AT", "de_CH", "zh-Hant-TW" → "de", "de", "zh": only the language counts.
QString languageCode(const QString &tag)
{
    const auto end = tag.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    return (end < 0 ? tag : tag.left(end)).toLower();
}
} // namespace

// Region and script are ignored on both sides. Without a setting, system languages "sv-SE",
// "fr-CA" give "fr", as "sv" is not in the list. A setting that names an unsupported language is
// passed over in the same way.
QString MessageCatalogue::chooseLanguage(const std::optional<QString> &setting, const QStringList &systemLanguages)
{
    if (setting && supportedLanguages().contains(languageCode(*setting)))
        return languageCode(*setting);
    for (const auto &tag : systemLanguages) {
        const auto code = languageCode(tag);
        if (supportedLanguages().contains(code))
            return code;
    }
    return supportedLanguages().constFirst();
}

QString MessageCatalogue::compose(const QString &templateText, const QStringList &values)
{
    QString out;
    out.reserve(templateText.size() + 16 * values.size());
    for (qsizetype i = 0; i < templateText.size(); ++i) {
        const QChar c = templateText.at(i);
        if (c == u'%' && i + 1 < templateText.size()) {
            const int n = templateText.at(i + 1).digitValue();
            // Only one digit is read, so "%10" gives the first value followed by "0". digitValue()
            // is -1 for a character that is no digit; that case, "%0" and a number beyond the
            // values leave the percent sign in the text as it stands. With the values "%2" and
            // "5", "%1 of %2" becomes "%2 of 5".
            if (n >= 1 && n <= values.size()) {
                out += values.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

MessageCatalogue::MessageCatalogue(AppLocaleSetting *setting, QObject *parent)
    : QObject(parent), m_setting(setting), m_systemLanguages([] { return QLocale::system().uiLanguages(); })
{
    // choose() reads the setting without a null check, so each caller makes sure there is one.
    // Without it nothing is followed and m_language stays empty until setLanguage() is called.
    if (m_setting) {
        connect(m_setting, &AppLocaleSetting::changed, this, &MessageCatalogue::choose);
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
        choose();
    }
}

MessageCatalogue::~MessageCatalogue()
{
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

void MessageCatalogue::setSystemLanguagesSource(std::function<QStringList()> source)
{
    m_systemLanguages = std::move(source);
    if (m_setting)
        choose();
}

bool MessageCatalogue::eventFilter(QObject *watched, QEvent *event)
{
    // The system's language list changed while the application runs.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange && m_setting
        && !m_setting->locale())
        choose();
    return QObject::eventFilter(watched, event);
}

void MessageCatalogue::choose()
{
    setLanguage(chooseLanguage(m_setting->locale(), m_systemLanguages()));
}

void MessageCatalogue::setLanguage(const QString &code)
{
    if (!supportedLanguages().contains(code))
        throw std::invalid_argument("unsupported language");
    // Choosing the current language again stops here, so translators are not reloaded and
    // languageChanged() is not emitted.
    if (code == m_language)
        return;
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();

    auto own = std::make_unique<QTranslator>();
    // A missing catalogue does not stop the switch: the language still changes, and qtTrId()
    // returns the key itself for texts it cannot find.
    if (own->load(QStringLiteral(":/i18n/korvane_%1.qm").arg(code)))
        m_translators.push_back(std::move(own));
    else
        qCWarning(lcApp) << "No catalogue for language" << code;
    // The toolkit's texts for its own controls and dialogs; missing ones fall back to English.
    const QString toolkitDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const auto *name : {"qtbase", "qtdeclarative"}) {
        auto translator = std::make_unique<QTranslator>();
        // By locale, so "pt" finds the toolkit's "pt_BR" catalogue.
        if (translator->load(QLocale(code), QLatin1String(name), QStringLiteral("_"), toolkitDir))
            m_translators.push_back(std::move(translator));
    }
    // Qt searches the translator installed last first, so the toolkit's catalogues are asked
    // before the application's own.
    for (const auto &translator : m_translators)
        QCoreApplication::installTranslator(translator.get());
    m_language = code;
    // The default locale is set before the signal, so listeners that format dates or numbers
    // already get the new language's conventions.
    QLocale::setDefault(QLocale(code));
    Q_EMIT languageChanged();
}

QString MessageCatalogue::text(const QString &key) const
{
    return qtTrId(key.toUtf8().constData());
}

namespace {
QStringList toTexts(const QVariantList &values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (const auto &value : values) {
        // Integers in plain digits, never grouped.
        if (value.typeId() == QMetaType::Double && value.toDouble() == qRound64(value.toDouble()))
            texts.append(QString::number(qRound64(value.toDouble())));
        else
            texts.append(value.toString());
    }
    return texts;
}
} // namespace

QString MessageCatalogue::message(const QString &key, const QVariantList &values) const
{
    return compose(text(key), toTexts(values));
}

QString MessageCatalogue::format(const QString &templateText, const QVariantList &values) const
{
    return compose(templateText, toTexts(values));
}

} // namespace korvane
