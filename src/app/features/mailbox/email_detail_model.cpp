#include "email_detail_model.h"

#include "app_environment.h"
#include "database/app_database.h"
#include "l10n/message_catalogue.h"
#include "mail/message_body_normalizer.h"
#include "platform/file_origin.h"
#include "platform/logging.h"
#include "settings/service_registry.h"
#include "shared/dialog_service.h"
#include "shared/notice_center.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent>

#include <QCoroFuture>

namespace korvane {

namespace {
// Put before the message's own markup. The policy lets the document load
// nothing but its own inline styles, its own images (cid:) and data: images:
// no script, no frame, no remote image, style sheet or font — opening a
// message tells no one. The rules scale wide images and tables to the width.
const QString kDocumentHead = QStringLiteral(
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src cid: data:; "
    "style-src 'unsafe-inline'; font-src data:; form-action 'none'; base-uri 'none'\">"
    "<meta name=\"referrer\" content=\"no-referrer\">"
    "<style>body{font-family:sans-serif;font-size:14px;line-height:1.4;margin:0;overflow-wrap:break-word}"
    "img{max-width:100%!important;height:auto!important}"
    "table{max-width:100%!important;width:100%!important}"
    "td,th{word-break:break-word}</style>");

bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

// Hints like these make the engine look up a host or open a connection
// without a request: neither the page's policy nor the view's refusal of
// requests sees them.
bool namesConnectionHint(const QString &rel)
{
    // The parser would decode a character reference; no real mail writes one here.
    if (rel.contains(u'&'))
        return true;
    static const QStringList hints{QStringLiteral("preconnect"), QStringLiteral("dns-prefetch"),
                                   QStringLiteral("prefetch"), QStringLiteral("prerender"),
                                   QStringLiteral("modulepreload")};
    qsizetype i = 0;
    while (i < rel.size()) {
        while (i < rel.size() && isHtmlSpace(rel[i]))
            ++i;
        const qsizetype start = i;
        while (i < rel.size() && !isHtmlSpace(rel[i]))
            ++i;
        if (i > start) {
            const QString token = rel.mid(start, i - start);
            for (const QString &hint : hints) {
                if (token.compare(hint, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

// The end of the tag that begins with "<link" at from (just past its last
// character), and whether any of its rel attributes names a hint. Attributes
// are read as the HTML tokenizer reads them: quoted either way or unquoted.
std::pair<qsizetype, bool> readLinkTag(const QString &html, qsizetype from)
{
    qsizetype i = from + 5;
    bool hint = false;
    const qsizetype n = html.size();
    while (i < n) {
        while (i < n && (isHtmlSpace(html[i]) || html[i] == u'/'))
            ++i;
        if (i >= n)
            break;
        if (html[i] == u'>')
            return {i + 1, hint};
        const qsizetype nameStart = i++;
        while (i < n && !isHtmlSpace(html[i]) && html[i] != u'/' && html[i] != u'>' && html[i] != u'=')
            ++i;
        const QStringView name = QStringView(html).mid(nameStart, i - nameStart);
        while (i < n && isHtmlSpace(html[i]))
            ++i;
        if (i >= n || html[i] != u'=')
            continue;
        ++i;
        while (i < n && isHtmlSpace(html[i]))
            ++i;
        qsizetype valueStart = i;
        qsizetype valueEnd = i;
        if (i < n && (html[i] == u'"' || html[i] == u'\'')) {
            const QChar quote = html[i];
            valueStart = ++i;
            while (i < n && html[i] != quote)
                ++i;
            valueEnd = i;
            if (i < n)
                ++i;
        } else {
            while (i < n && !isHtmlSpace(html[i]) && html[i] != u'>')
                ++i;
            valueEnd = i;
        }
        if (name.compare(u"rel", Qt::CaseInsensitive) == 0
            && namesConnectionHint(html.mid(valueStart, valueEnd - valueStart)))
            hint = true;
    }
    // A tag the input ends in is dropped by the parser as well.
    return {n, hint};
}

// The markup without <link> elements that ask for a connection or a lookup;
// everything else stays as written. Kept text is compacted in place: written
// up to w, read from r.
QString withoutConnectionHints(const QString &html)
{
    static const QString tagName = QStringLiteral("<link");
    if (!html.contains(tagName, Qt::CaseInsensitive))
        return html;
    QString s = html;
    QChar *d = s.data();
    qsizetype w = 0;
    qsizetype r = 0;
    bool removed = false;
    const auto keep = [&](qsizetype to) {
        if (w != r)
            std::copy(d + r, d + to, d + w);
        w += to - r;
        r = to;
    };
    qsizetype at = 0;
    while ((at = s.indexOf(tagName, r, Qt::CaseInsensitive)) >= 0) {
        const qsizetype after = at + tagName.size();
        if (after < s.size() && !isHtmlSpace(s[after]) && s[after] != u'/' && s[after] != u'>') {
            keep(at + 1);
            continue;
        }
        const auto [end, hint] = readLinkTag(s, at);
        if (!hint) {
            keep(end);
            continue;
        }
        keep(at);
        r = end;
        removed = true;
        // The text before a removed tag and the text after it may spell a
        // new tag: the last few kept characters are read again with what
        // follows. The removed tag left room for them.
        const qsizetype back = std::min<qsizetype>(tagName.size() - 1, w);
        std::copy(d + w - back, d + w, d + r - back);
        w -= back;
        r -= back;
    }
    if (!removed)
        return html;
    keep(s.size());
    s.truncate(w);
    return s;
}
} // namespace

EmailDetailModel::EmailDetailModel(QObject *parent) : EmailDetailModel(AppEnvironment::current(), parent) {}

EmailDetailModel::EmailDetailModel(AppEnvironment *environment, QObject *parent) : ViewModel(environment, parent) {}

EmailDetailModel::~EmailDetailModel() = default;

void EmailDetailModel::setSearchMatch(const QString &match)
{
    if (match == m_searchMatch)
        return;
    m_searchMatch = match;
    m_matchedAttachments.clear();
    Q_EMIT attachmentsChanged();
    if (m_id > 0 && !match.isEmpty())
        run(findMatchedAttachments(), [](const Error &) {});
}

QCoro::Task<void> EmailDetailModel::findMatchedAttachments()
{
    QPointer<EmailDetailModel> self(this);
    const qint64 id = m_id;
    const QString match = m_searchMatch;
    const auto database = environment()->registry()->appDatabase();
    const QList<qint64> matched = co_await database->getMatchingAttachments(id, match);
    if (!self || id != m_id || match != m_searchMatch)
        co_return;
    m_matchedAttachments = QSet<qint64>(matched.cbegin(), matched.cend());
    Q_EMIT attachmentsChanged();
}

void EmailDetailModel::setEmailId(qint64 id)
{
    if (id == m_id)
        return;
    m_id = id;
    m_matchedAttachments.clear();
    if (!m_searchMatch.isEmpty())
        run(findMatchedAttachments(), [](const Error &) {});
    m_state = State::Loading;
    m_bodyReady = false;
    Q_EMIT changed();
    run(load(id), [this](const Error &e) {
        m_state = State::Failed;
        m_errorText = MessageCatalogue::compose(qtTrId("commonErrorWithDetails"), {e.message()});
        Q_EMIT changed();
    });
}

QCoro::Task<void> EmailDetailModel::load(qint64 id)
{
    QPointer<EmailDetailModel> self(this);
    const std::shared_ptr<AppDatabase> database = environment()->registry()->appDatabase();
    m_attachmentsWatch = database->watchAttachmentsForEmail(
        id,
        [this](const QList<Attachment> &attachments) {
            m_attachments = attachments;
            Q_EMIT attachmentsChanged();
        },
        [this](const Error &e) {
            qCWarning(lcApp).noquote() << "Reading the attachments failed:" << e.message();
            m_attachments.clear();
            Q_EMIT attachmentsChanged();
        });
    const Email email = co_await database->getEmail(id);
    if (!self || id != m_id)
        co_return;
    m_email = email;
    m_state = State::Ready;
    Q_EMIT changed();
    // Repairing a big body takes a while; the window goes on meanwhile.
    const Body body = co_await QtConcurrent::run(
        [html = email.bodyHtml, text = email.bodyText] { return prepareBody(html, text); });
    if (!self || id != m_id)
        co_return;
    m_showHtml = body.html;
    m_htmlDocument = body.document;
    m_plainText = body.text;
    m_plainChunks = body.chunks;
    m_bodyReady = true;
    Q_EMIT changed();
}

EmailDetailModel::Body EmailDetailModel::prepareBody(const QString &bodyHtml, const QString &bodyText)
{
    using namespace message_body_normalizer;
    const auto [html, text] = normalizeEmailBodies(bodyHtml, bodyText);
    Body body;
    body.html = shouldRenderBodyAsHtml(html);
    if (body.html)
        body.document = kDocumentHead + withoutConnectionHints(html);
    body.text = text.isEmpty() ? extractReadableTextFromHtml(html) : text;
    if (body.html)
        return body;
    // Laying out megabytes of text at once would stop the window for seconds.
    constexpr qsizetype kWhole = 64 * 1024, kPiece = 16 * 1024;
    if (body.text.size() <= kWhole) {
        body.chunks = {body.text};
        return body;
    }
    for (qsizetype from = 0; from < body.text.size();) {
        qsizetype to = std::min(body.text.size(), from + kPiece);
        if (to < body.text.size()) {
            const qsizetype line = body.text.lastIndexOf(u'\n', to);
            if (line > from)
                to = line + 1;
        }
        QString piece = body.text.mid(from, to - from);
        if (piece.endsWith(u'\n'))
            piece.chop(1);
        body.chunks.append(piece);
        from = to;
    }
    return body;
}

QString EmailDetailModel::subject() const
{
    return m_email.subject.isEmpty() ? qtTrId("commonNoSubject") : m_email.subject;
}

QString EmailDetailModel::from() const
{
    if (m_email.senderName.isEmpty())
        return m_email.sender;
    return QStringLiteral("%1 <%2>").arg(m_email.senderName, m_email.sender);
}

QString EmailDetailModel::dateText() const
{
    return m_email.date.isValid() ? m_email.date.toLocalTime().toString(QStringLiteral("d.M.yyyy H:mm")) : QString();
}

QString EmailDetailModel::formatSize(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes > 1048575)
        return QStringLiteral("%1 MB").arg(double(bytes) / 1048576.0, 0, 'f', 1);
    return QStringLiteral("%1 KB").arg(double(bytes) / 1024.0, 0, 'f', 1);
}

QString EmailDetailModel::iconForMime(const QString &mimeType)
{
    const auto has = [&](const char *part) { return mimeType.contains(QLatin1String(part)); };
    if (mimeType.startsWith(u"image/"))
        return QStringLiteral("image");
    if (mimeType.startsWith(u"video/"))
        return QStringLiteral("videocam");
    if (mimeType.startsWith(u"audio/"))
        return QStringLiteral("audiotrack");
    if (has("pdf"))
        return QStringLiteral("picture_as_pdf");
    if (has("zip") || has("compressed"))
        return QStringLiteral("folder_zip");
    if (has("spreadsheet") || has("excel"))
        return QStringLiteral("table_chart");
    if (has("document") || has("word"))
        return QStringLiteral("description");
    return QStringLiteral("attach_file");
}

QVariantList EmailDetailModel::attachments() const
{
    QVariantList out;
    for (const Attachment &a : m_attachments) {
        out.append(QVariantMap{
            {QStringLiteral("label"), QStringLiteral("%1 (%2)").arg(a.filename, formatSize(a.size))},
            {QStringLiteral("icon"), iconForMime(a.mimeType)},
            {QStringLiteral("matched"), m_matchedAttachments.contains(a.id)},
        });
    }
    return out;
}

QVariantMap EmailDetailModel::inlineFiles() const
{
    QVariantMap out;
    for (const Attachment &a : m_attachments) {
        if (!a.contentId || a.contentId->isEmpty())
            continue;
        QString id = a.contentId->trimmed();
        if (id.startsWith(u'<') && id.endsWith(u'>'))
            id = id.mid(1, id.size() - 2);
        out.insert(id, a.filePath);
    }
    return out;
}

void EmailDetailModel::openAttachment(int index)
{
    if (index < 0 || index >= m_attachments.size())
        return;
    const Attachment &attachment = m_attachments[index];
    const QString path = attachment.filePath;
    if (!QFileInfo(path).isFile()) {
        environment()->notices()->show(qtTrId("emailFileNotFound"));
        return;
    }
    // The system would run it, not show it: one click must not be enough.
    // Either name may be the one the system goes by (the stored one is sanitised).
    const QString programName = opensAsProgram(path) ? path : opensAsProgram(attachment.filename) ? attachment.filename : QString();
    if (!programName.isEmpty()) {
        run(openProgramAfterAsking(path, attachment.filename, QFileInfo(programName).suffix().toUpper()));
        return;
    }
    openStored(path);
}

void EmailDetailModel::openStored(const QString &path)
{
    // Files stored before attachments were marked get the mark now.
    markAsFromInternet(path);
    // No program for the type: the user is told, and can keep the file with "Save as…".
    if (!environment()->openUrl(QUrl::fromLocalFile(path).toString()))
        environment()->notices()->show(qtTrId("emailNoProgramForAttachment"), NoticeCenter::Kind::Error);
}

QCoro::Task<void> EmailDetailModel::openProgramAfterAsking(QString path, QString filename, QString type)
{
    QPointer<EmailDetailModel> self(this);
    Question question;
    question.title = qtTrId("emailOpenProgramTitle");
    question.body = MessageCatalogue::compose(qtTrId("emailOpenProgramBody"), {filename, type, from()});
    question.buttons = {{qtTrId("commonCancel"), Question::Style::Text},
                        {qtTrId("emailOpenProgramAnyway"), Question::Style::Danger}};
    const std::optional<int> answer = co_await environment()->dialogs()->ask(question);
    if (!self || answer != 1)
        co_return;
    qCInfo(lcApp).noquote() << "Opening an attachment of a type that runs as a program, after asking:" << type;
    openStored(path);
}

void EmailDetailModel::saveAttachmentAs(int index)
{
    if (index < 0 || index >= m_attachments.size())
        return;
    run(saveCopy(m_attachments[index].filePath));
}

QCoro::Task<void> EmailDetailModel::saveCopy(QString source)
{
    QPointer<EmailDetailModel> self(this);
    AppEnvironment *env = environment();
    if (!QFileInfo(source).isFile()) {
        env->notices()->show(qtTrId("emailFileNotFound"));
        co_return;
    }
    const std::optional<QString> folder = co_await env->dialogs()->pickFolder(qtTrId("emailSaveAttachmentTitle"));
    if (!self || !folder)
        co_return;
    // The name as stored (already safe for the file system); never over another file.
    const QString stored = QFileInfo(source).fileName();
    auto copied = QtConcurrent::run([source, folder = *folder, stored]() -> QString {
        const QFileInfo name(stored);
        QString target = QDir(folder).filePath(stored);
        for (int n = 2; QFileInfo::exists(target); ++n) {
            const QString suffix = name.completeSuffix();
            target = QDir(folder).filePath(QStringLiteral("%1 (%2)%3").arg(name.baseName()).arg(n)
                                               .arg(suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix));
        }
        return QFile::copy(source, target) ? target : QString();
    });
    const QString target = co_await copied;
    if (target.isEmpty())
        throw Error(QStringLiteral("Could not write to %1").arg(QDir::toNativeSeparators(*folder)));
    env->notices()->show(MessageCatalogue::compose(qtTrId("emailAttachmentSaved"), {QDir::toNativeSeparators(target)}));
}

void EmailDetailModel::openLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
        environment()->openUrl(url.toString(QUrl::FullyEncoded));
    else
        qCInfo(lcApp).noquote() << "A link with the scheme" << scheme << "was not opened";
}

} // namespace korvane
