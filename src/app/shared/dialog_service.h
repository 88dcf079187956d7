#pragma once

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvane {

// A question with its buttons; the answer is the index of the pressed button.
struct Question {
    enum class Style { Text, Outlined, Filled, Danger };
    struct Button {
        QString text;
        Style style = Style::Text;
    };
    QString title;
    QString body;
    // Small print below the body.
    QString note;
    QList<Button> buttons;
    // A question that only closes through a button (no tap outside, no Escape).
    bool modal = false;

    // Before one archived mail is deleted for good: "Cancel" (0), "Delete" (1).
    static Question deleteEmail(const QString &subject);
};

// What the date picker offers: days from `from` to `to`, `selected` shown first.
class DateChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dialog service")
    Q_PROPERTY(QDate from MEMBER from CONSTANT)
    Q_PROPERTY(QDate to MEMBER to CONSTANT)
    Q_PROPERTY(QDate selected MEMBER selected CONSTANT)
    Q_PROPERTY(QString help MEMBER help CONSTANT)

public:
    using QObject::QObject;
    QDate from;
    QDate to;
    QDate selected;
    QString help;
};

// View models ask the user through this service and await the answer; the
// window's dialog host shows the matching dialog and answers. A dismissed
// dialog answers nothing.
class DialogService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")

public:
    using QObject::QObject;
    ~DialogService() override;

    // The platform's folder picker; none when it was closed without a choice.
    // Throws when the picker cannot open.
    QCoro::Task<std::optional<QString>> pickFolder(QString title);

    // The platform's file picker: one file, or several when multiple; none
    // when closed without a choice. nameFilters as "EML files (*.eml)".
    QCoro::Task<std::optional<QStringList>> pickFiles(QString title, QStringList nameFilters, bool multiple);
    // Shows a dialog that nobody waits for; it closes itself (through its model).
    void show(const QString &kind, QObject *model) { Q_EMIT dialogRequested(0, kind, model); }
    // A day between from and to (both included), or none when cancelled.
    QCoro::Task<std::optional<QDate>> pickDate(QDate from, QDate to, QDate selected, QString help = {});
    // The index of the pressed button, or none when the dialog was dismissed.
    QCoro::Task<std::optional<int>> ask(Question question);

    // A dialog of the window's own (kind names it, model drives it); its answer, or an invalid value.
    QCoro::Task<QVariant> request(QString kind, QObject *model);

    // The introduction as a dialog over the window; nothing waits for it.
    Q_INVOKABLE void showOnboarding() { Q_EMIT dialogRequested(0, QStringLiteral("onboarding"), nullptr); }

    // Where a picker opens: the folder of the last choice while it exists,
    // else the user's Documents folder.
    Q_INVOKABLE QUrl startFolder() const;

    // For the folder picker: a folder's path as the user reads it, the
    // folder a typed path names (invalid when there is none), and a new
    // folder inside another one.
    Q_INVOKABLE QString displayPath(const QUrl &folder) const;
    Q_INVOKABLE QUrl folderAt(const QString &typedPath) const;
    // The new folder's URL, or an invalid one with the reason in error.
    Q_INVOKABLE QVariantMap createFolder(const QUrl &parent, const QString &name) const;

    // Called by the dialog host. An invalid answer means dismissed.
    Q_INVOKABLE void answer(int requestId, const QVariant &value);
    // Called by the dialog host when the dialog cannot be shown: the request
    // fails with the reason instead of waiting for ever.
    Q_INVOKABLE void fail(int requestId, const QString &reason);

    int pendingCount() const { return int(m_pending.size()); }

Q_SIGNALS:
    void folderPickRequested(int requestId, const QString &title);
    void filePickRequested(int requestId, const QString &title, const QStringList &nameFilters, bool multiple);
    // buttons: a list of {text, style} with style "text", "filled" or "danger".
    void questionRequested(int requestId, const QString &title, const QString &body, const QVariantList &buttons,
                           bool modal, const QString &note);
    void dialogRequested(int requestId, const QString &kind, QObject *model);
    // Every request, for tests and the screenshot tool.
    void requested(int requestId);

private:
    QCoro::Task<QVariant> awaitAnswer(int requestId);
    void finish(int requestId, const QVariant &value, const QString &failure);

    class Pending;
    void remember(const QString &folder) { m_lastFolder = folder; }
    QString m_lastFolder;
    int m_nextId = 1;
    QHash<int, QPointer<Pending>> m_pending;
};

} // namespace korvane
