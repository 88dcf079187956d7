// Imports real messages into a fresh archive, exports them as .eml files and
// as one mbox file, imports both exports into archives of their own and lists
// every mail that did not come back the same (subject, sender, recipients,
// date, bodies, attachment names and contents).
// Usage: korvane_corpus_roundtrip WORK_DIR FILE_OR_FOLDER...
// Leaves WORK_DIR/eml/<folder>/ and WORK_DIR/mbox/<folder>.mbox for other
// programs to read (tests/tools/check-corpus-roundtrip). Exits 1 on a difference.

#include "async/await_task.h"
#include "common/test_support.h"
#include "database/app_database.h"
#include "export/export_service.h"
#include "import/eml_import_service.h"
#include "storage/attachment_storage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <iostream>
#include <map>

using namespace korvane;

namespace {

struct Archive {
    QString dir;
    std::shared_ptr<AppDatabase> db;
    std::shared_ptr<EmlImportService> importer;
    Account account;

    explicit Archive(const QString &path) : dir(path)
    {
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        db = std::make_shared<AppDatabase>(path + QStringLiteral("/korvane.sqlite"));
        importer = std::make_shared<EmlImportService>(db, std::make_shared<AttachmentStorageService>(path));
        account = awaitTask(db->getAccount(test::addAccount(*db, QStringLiteral("local@import"))));
    }

    EmlImportResult import(const QStringList &paths)
    {
        const EmlImportResult r = awaitTask(importer->importFiles(account, nullptr, paths, {}), 3600 * 1000);
        std::cout << qPrintable(QDir(dir).dirName()) << ": imported " << r.imported << ", skipped " << r.skipped
                  << ", failed " << r.failed << '\n';
        return r;
    }

    Folder folder()
    {
        for (const Folder &f : awaitTask(db->getFoldersForAccount(account.id)))
            if (f.path == QLatin1String(EmlImportService::kImportFolderPath))
                return f;
        return {};
    }

    // What must survive a round trip, one text per mail, keyed so that the
    // three archives can be matched whatever order they stored the mails in.
    std::multimap<QString, QString> fingerprints()
    {
        std::multimap<QString, QString> out;
        for (const Email &e : awaitTask(db->getAllEmailsInFolder(folder().id))) {
            QString text = QStringLiteral("subject: %1\nsender: %2 <%3>\nto: %4\ncc: %5\ndate: %6\n")
                               .arg(e.subject, e.senderName, e.sender, e.recipients, e.cc,
                                    e.date.toUTC().toString(Qt::ISODate));
            text += QStringLiteral("text: %1\nhtml: %2\n")
                        .arg(QString(e.bodyText).replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed(),
                             QString(e.bodyHtml).replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed());
            QStringList files;
            for (const Attachment &a : awaitTask(db->getAttachmentsForEmail(e.id))) {
                QFile f(a.filePath);
                const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
                files << QStringLiteral("%1 %2").arg(
                    a.filename, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
            }
            files.sort();
            text += QStringLiteral("attachments: %1\n").arg(files.join(QLatin1String(", ")));
            out.emplace(e.messageId.value_or(QString()) + u'|' + e.subject, text);
        }
        return out;
    }
};

// Mails of `original` that `other` lacks or holds differently, printed as both
// texts. Mails that the archive holds alike (they differed only in what it does
// not keep) are exported alike and so imported once: counted apart.
int compare(const char *what, const std::multimap<QString, QString> &original,
            const std::multimap<QString, QString> &other)
{
    int differences = 0;
    int merged = 0;
    for (auto it = original.begin(); it != original.end(); it = original.upper_bound(it->first)) {
        QStringList mine, theirs;
        for (auto [a, b] = original.equal_range(it->first); a != b; ++a)
            mine << a->second;
        for (auto [a, b] = other.equal_range(it->first); a != b; ++a)
            theirs << a->second;
        const qsizetype all = mine.size();
        mine.sort();
        mine.removeDuplicates();
        theirs.sort();
        if (mine == theirs) {
            merged += int(all - mine.size());
            continue;
        }
        ++differences;
        std::cout << "--- " << what << ": " << qPrintable(it->first) << "\n< " << qPrintable(mine.join(u'\n'))
                  << "\n> " << qPrintable(theirs.join(u'\n')) << '\n';
    }
    std::cout << what << ": " << differences << " of " << original.size() << " mails differ, " << merged
              << " held alike by another came back as one\n";
    return differences;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::cerr << "usage: korvane_corpus_roundtrip WORK_DIR FILE_OR_FOLDER...\n";
        return 2;
    }
    const QString work = QDir(args[0]).absolutePath();
    try {
        Archive original(work + QStringLiteral("/original"));
        original.import(args.mid(1));
        const Folder folder = original.folder();
        ExportService exporter(original.db);
        const QString emlDir = work + QStringLiteral("/eml");
        const QString mboxDir = work + QStringLiteral("/mbox");
        QDir(emlDir).removeRecursively();
        QDir(mboxDir).removeRecursively();
        QDir().mkpath(emlDir);
        QDir().mkpath(mboxDir);
        const ExportResult eml =
            awaitTask(exporter.exportFolder(folder.id, folder.displayName, ExportFormat::eml, {}, emlDir), 3600 * 1000);
        const ExportResult mbox =
            awaitTask(exporter.exportFolder(folder.id, folder.displayName, ExportFormat::mbox, {}, mboxDir), 3600 * 1000);
        std::cout << "exported " << eml.count << " .eml files (" << eml.failed << " failed), " << mbox.count
                  << " mbox messages\n";

        Archive fromEml(work + QStringLiteral("/from-eml"));
        fromEml.import({eml.path});
        Archive fromMbox(work + QStringLiteral("/from-mbox"));
        fromMbox.import({mbox.path});

        const auto before = original.fingerprints();
        const int differences =
            compare("eml round trip", before, fromEml.fingerprints()) + compare("mbox round trip", before, fromMbox.fingerprints());
        for (Archive *a : {&original, &fromEml, &fromMbox})
            awaitTask(a->db->close());
        return differences == 0 && eml.failed == 0 ? 0 : 1;
    } catch (const std::exception &e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
