#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

class QTranslator;

namespace korvane {

class AppLocaleSetting;

// The texts of the current language, read by key. Installs the catalogue of
// the chosen language together with the toolkit's own catalogues, and chooses
// again when the language setting or the system's language list changes.
class MessageCatalogue : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Catalogue)
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    // The supported languages; the first is the fallback.
    static const QStringList &supportedLanguages();

    // The setting's language when it names one, else the first of the
    // system's preferred languages that is supported, else German.
    static QString chooseLanguage(const std::optional<QString> &setting, const QStringList &systemLanguages);

    // Inserts the values in one pass: %1 … %9 name them by position, so a
    // value that itself contains "%2" is inserted unchanged.
    static QString compose(const QString &templateText, const QStringList &values);

    // Follows the setting (and the system's languages while it holds none).
    // A null setting leaves the language to setLanguage().
    explicit MessageCatalogue(AppLocaleSetting *setting, QObject *parent = nullptr);
    ~MessageCatalogue() override;

    QString language() const { return m_language; }

    // Installs the catalogues of a supported language; other codes are refused.
    void setLanguage(const QString &code);

    // The system's preferred languages; replaceable for tests.
    void setSystemLanguagesSource(std::function<QStringList()> source);

    Q_INVOKABLE QString text(const QString &key) const;
    Q_INVOKABLE QString message(const QString &key, const QVariantList &values) const;
    // For QML bindings: composing from qsTrId(key) re-evaluates when the language changes.
    Q_INVOKABLE QString format(const QString &templateText, const QVariantList &values) const;

Q_SIGNALS:
    void languageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose();

    AppLocaleSetting *m_setting;
    std::function<QStringList()> m_systemLanguages;
    QString m_language;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace korvane
