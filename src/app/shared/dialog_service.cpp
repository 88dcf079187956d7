/*
 * Lets coroutines ask the user something and wait, while the dialogs themselves are shown by
 * whoever listens to the signals. Each request takes a new id, stores a Pending under it, emits
 * its own signal and then requested(), and suspends in awaitAnswer(). The shown dialog reports
 * back through answer() or fail() with the same id; both end in finish(), which wakes the waiting
 * coroutine. The calling method then checks the raw value and turns anything unusable into an
 * empty result. The folder helpers serve a folder picker and do not take part in this exchange.
 */
#include "dialog_service.h"

#include "async/error.h"
#include "async/signal_once.h"
#include "l10n/message_catalogue.h"

#include <QJSValue>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace korvane {

// Cancel comes first and Delete second, so ask() returns 1 when the user agrees to delete. An
// empty subject is replaced by a placeholder text.
Question Question::deleteEmail(const QString &subject)
{
    Question question;
    question.title = qtTrId("emailDeleteTitle");
    question.body = MessageCatalogue::compose(qtTrId("emailDeleteBody"),
                                              {subject.isEmpty() ? qtTrId("commonNoSubject") : subject});
    question.buttons = {{qtTrId("commonCancel"), Style::Text}, {qtTrId("commonDelete"), Style::Danger}};
    return question;
}

// One open request: it carries the answer from finish() to awaitAnswer(). As a Q_OBJECT class
// defined in a source file, it needs the .moc include at the end.
class DialogService::Pending : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QVariant value;
    QString failure; // null unless the dialog could not be shown
Q_SIGNALS:
    void answered();
};

DialogService::~DialogService() = default;

QCoro::Task<QVariant> DialogService::awaitAnswer(int requestId)
{
    // The entry is looked up before the wait, because finish() takes it out of the map before it
    // signals. From then on this coroutine is responsible for deleting the object.
    QPointer<Pending> pending = m_pending.value(requestId);
    co_await signalOnce(pending.data(), &Pending::answered);
    QVariant value = pending->value;
    const QString failure = pending->failure;
    pending->deleteLater();
    if (!failure.isNull())
        throw Error(failure);
    co_return value;
}

// The reason must not be a null string: awaitAnswer() tells failure from answer by that alone, and
// would return an invalid value instead of throwing.
void DialogService::fail(int requestId, const QString &reason)
{
    finish(requestId, QVariant(), reason);
}

void DialogService::answer(int requestId, const QVariant &value)
{
    // QML hands a JavaScript array (a file dialog's choice) over as a QJSValue,
    // which reads as neither a list nor a URL until it is converted.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        finish(requestId, value.value<QJSValue>().toVariant(), QString());
        return;
    }
    finish(requestId, value, QString());
}

void DialogService::finish(int requestId, const QVariant &value, const QString &failure)
{
    // Taking the entry out makes the first answer final; a second one, or one with an unknown id,
    // finds nothing and is ignored. Value and failure are set before the signal because the waiter
    // reads them once it resumes.
    auto pending = m_pending.take(requestId);
    if (!pending)
        return;
    pending->value = value;
    pending->failure = failure;
    Q_EMIT pending->answered();
}

// The last used folder may have been deleted or unmounted since, so it is checked each time; after
// it come the documents folder and then the home folder.
QUrl DialogService::startFolder() const
{
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return QUrl::fromLocalFile(m_lastFolder);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

QString DialogService::displayPath(const QUrl &folder) const
{
    return folder.isLocalFile() ? QDir::toNativeSeparators(folder.toLocalFile()) : QString();
}

QUrl DialogService::folderAt(const QString &typedPath) const
{
    QString path = typedPath.trimmed();
    // "~/Mail" becomes the home path plus "/Mail". A form such as "~name" is not expanded and, not
    // being absolute, gives an empty URL below.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isAbsolute() || !info.isDir())
        return {};
    // The canonical path has symbolic links and ".." resolved. It would be empty for a path that
    // does not exist, which the check above rules out.
    return QUrl::fromLocalFile(info.canonicalFilePath());
}

// The result holds either "url" with the new folder or "error" with a text for the user, never
// both.
QVariantMap DialogService::createFolder(const QUrl &parent, const QString &name) const
{
    const QString trimmed = name.trimmed();
    // One new folder directly inside the shown one, never a path elsewhere.
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..")
        || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('\\')))
        return {{QStringLiteral("error"), qtTrId("folderPickerNameInvalid")}};
    const QDir dir(parent.toLocalFile());
    // The test for a local URL matters on its own: otherwise toLocalFile() is empty, and QDir
    // takes an empty path as the current directory, which exists.
    if (!parent.isLocalFile() || !dir.exists())
        return {{QStringLiteral("error"), MessageCatalogue::compose(qtTrId("folderPickerNotFound"), {displayPath(parent)})}};
    if (dir.exists(trimmed))
        return {{QStringLiteral("error"), MessageCatalogue::compose(qtTrId("folderPickerExists"), {trimmed})}};
    if (!dir.mkdir(trimmed))
        return {{QStringLiteral("error"), MessageCatalogue::compose(qtTrId("folderPickerCreateFailed"), {trimmed})}};
    return {{QStringLiteral("url"), QUrl::fromLocalFile(dir.filePath(trimmed))}};
}

QCoro::Task<std::optional<QString>> DialogService::pickFolder(QString title)
{
    const int id = m_nextId++;
    // The entry has to be in the map before awaitAnswer() looks for it. The other requests follow
    // the same order.
    m_pending.insert(id, new Pending(this));
    Q_EMIT folderPickRequested(id, title);
    Q_EMIT requested(id);
    const QVariant value = co_await awaitAnswer(id);
    // The picker answers with a file URL; a plain path is taken as it is.
    const QUrl url = value.toUrl();
    const QString path = url.isLocalFile() ? url.toLocalFile() : value.toString();
    // An invalid answer has an empty path too, so it returns nothing and leaves the remembered
    // folder unchanged.
    if (path.isEmpty())
        co_return std::nullopt;
    remember(path);
    co_return path;
}

QCoro::Task<std::optional<int>> DialogService::ask(Question question)
{
    const int id = m_nextId++;
    m_pending.insert(id, new Pending(this));
    QVariantList buttons;
    for (const auto &button : question.buttons) {
        const char *style = button.style == Question::Style::Filled     ? "filled"
                            : button.style == Question::Style::Danger   ? "danger"
                            : button.style == Question::Style::Outlined ? "outlined"
                                                                        : "text";
        buttons.append(QVariantMap{{QStringLiteral("text"), button.text}, {QStringLiteral("style"), QString::fromLatin1(style)}});
    }
    Q_EMIT questionRequested(id, question.title, question.body, buttons, question.modal, question.note);
    Q_EMIT requested(id);
    const QVariant value = co_await awaitAnswer(id);
    bool ok = false;
    const int index = value.toInt(&ok);
    // With two buttons only 0 and 1 pass. The ok flag is needed because toInt() returns 0 for a
    // value it cannot convert, which would otherwise count as the first button.
    if (!value.isValid() || !ok || index < 0 || index >= question.buttons.size())
        co_return std::nullopt;
    co_return index;
}

QCoro::Task<std::optional<QStringList>> DialogService::pickFiles(QString title, QStringList nameFilters, bool multiple)
{
    const int id = m_nextId++;
    m_pending.insert(id, new Pending(this));
    Q_EMIT filePickRequested(id, title, nameFilters, multiple);
    Q_EMIT requested(id);
    const QVariant value = co_await awaitAnswer(id);
    QStringList paths;
    // A single choice is wrapped in a list so that one loop handles both forms. An invalid value
    // becomes one entry with an empty path and is dropped there.
    const QVariantList chosen = value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList{value};
    for (const QVariant &entry : chosen) {
        const QUrl url = entry.toUrl();
        const QString path = url.isLocalFile() ? url.toLocalFile() : entry.toString();
        if (!path.isEmpty())
            paths.append(path);
    }
    if (paths.isEmpty())
        co_return std::nullopt;
    // The folder of the first file is remembered: "/a/b.pdf" gives "/a".
    remember(QFileInfo(paths.first()).path());
    co_return paths;
}

QCoro::Task<std::optional<QDate>> DialogService::pickDate(QDate from, QDate to, QDate selected, QString help)
{
    auto *choice = new DateChoice(this);
    choice->from = from;
    choice->to = to;
    // std::clamp needs from to be no later than to. With a range from 1 January to 31 March, a
    // selected 15 April opens on 31 March.
    choice->selected = std::clamp(selected, from, to);
    choice->help = help;
    const QVariant value = co_await request(QStringLiteral("date"), choice);
    choice->deleteLater();
    QDate day = value.toDate();
    if (!day.isValid() && value.canConvert<QDateTime>())
        day = value.toDateTime().date();
    // The range is checked again on the answer, since the dialog is only told the limits through
    // the model.
    if (!day.isValid() || day < from || day > to)
        co_return std::nullopt;
    co_return day;
}

// The general route for dialogs described by a model object. The answer is returned unchecked, and
// the model stays the caller's to delete, as pickDate() does after the wait.
QCoro::Task<QVariant> DialogService::request(QString kind, QObject *model)
{
    const int id = m_nextId++;
    m_pending.insert(id, new Pending(this));
    Q_EMIT dialogRequested(id, kind, model);
    Q_EMIT requested(id);
    co_return co_await awaitAnswer(id);
}

} // namespace korvane

#include "dialog_service.moc"
