// Runs real messages through the body normaliser and the import's body
// decoding and lists every text part that came out changed or lost.
// Usage: korvane_body_fidelity [-q] [--dump DIR] FILE_OR_FOLDER...
// --dump writes what the import stores for every message, so that two builds
// can be compared with diff -r.
// See tests/data/body-fidelity/README.md.

#include "common/body_fidelity.h"
#include "import/eml_detail.h"
#include "import/eml_import_service.h"
#include "mail/message_body_normalizer.h"
#include "mail/mime/mime_message.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iostream>

using namespace korvane::test;
namespace nbn = korvane::message_body_normalizer;

// Options are taken out of the argument list first, so whatever is left counts as a file or
// folder. Each readable file is checked from its raw bytes, and the dump is made from those same
// bytes. A file that cannot be opened is reported on standard error and left out of the totals and
// the exit code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool quiet = args.removeAll(QStringLiteral("-q")) > 0;
    QString dump;
    if (const qsizetype at = args.indexOf(QStringLiteral("--dump")); at >= 0 && at + 1 < args.size()) {
        // The value goes first because it stands behind the option; removing the option first
        // would shift it to another index.
        dump = args.takeAt(at + 1);
        args.removeAt(at);
        QDir().mkpath(dump);
    }
    QStringList files;
    for (const QString &arg : args) {
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        } else {
            files << arg;
        }
    }
    // Directory iteration promises no order, so sorting keeps the output of two runs comparable.
    std::sort(files.begin(), files.end());
    int messages = 0, parts = 0, changedMessages = 0, changes = 0;
    for (const QString &path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::cerr << "cannot read " << qPrintable(path) << '\n';
            continue;
        }
        const QByteArray raw = f.readAll();
        const BodyFidelityReport report = checkBodyFidelity(raw);
        if (!dump.isEmpty()) {
            const auto message = korvane::mime::MimeMessage::parse(raw);
            // Stores the bodies as the import decodes them, while the VIEW sections below hold
            // each text part after the normaliser, so a difference can be traced to one of the
            // two.
            const auto [html, text] = korvane::eml_detail::decodeBodies(message, korvane::eml_detail::parseRawEml(raw));
            QByteArray shown = "IMPORT HTML:\n" + html.toUtf8() + "\nIMPORT TEXT:\n" + text.toUtf8() + '\n';
            for (const korvane::mime::MimePart &p : message.parts()) {
                // Every part's decoded bytes by their digest, so that a change
                // to decoding shows up in the comparison too.
                shown += "PART " + p.partNumber.toUtf8() + ' ' + p.mimeType.toUtf8() + ' '
                    + QByteArray::number(p.content.size()) + ' '
                    + QCryptographicHash::hash(p.content, QCryptographicHash::Sha256).toHex() + ' '
                    + QCryptographicHash::hash(p.encodedContent, QCryptographicHash::Sha256).toHex() + '\n';
                // Containers and parts that are not text have no body to show and keep just their
                // PART line.
                if (!p.isLeaf() || !p.mimeType.startsWith(QLatin1String("text/")))
                    continue;
                const QString body = korvane::mime::partText(p);
                // Only the argument that matches the part's type is filled, so the normaliser sees
                // each part alone and not as one of a pair of alternatives.
                const auto [h, t] = p.mimeType == u"text/html" ? nbn::normalizeEmailBodies(body, std::nullopt)
                                                                : nbn::normalizeEmailBodies(std::nullopt, body);
                shown += "VIEW " + p.partNumber.toUtf8() + ' ' + p.mimeType.toUtf8() + " HTML:\n" + h.toUtf8()
                    + "\nTEXT:\n" + t.toUtf8() + '\n';
            }
            QString name = path;
            // Flattens the path so that all results fit in one folder: mails/a/1.eml becomes
            // mails_a_1.eml.
            name.replace(QLatin1Char('/'), QLatin1Char('_'));
            QFile out(dump + QLatin1Char('/') + name);
            if (out.open(QIODevice::WriteOnly))
                out.write(shown);
        }
        ++messages;
        // Counted before the early exit below, so the total includes the parts of unchanged
        // messages.
        parts += report.textParts;
        if (report.changes.isEmpty())
            continue;
        ++changedMessages;
        changes += int(report.changes.size());
        std::cout << "CHANGED " << qPrintable(path) << '\n';
        // Quiet mode drops the details of each change but keeps the CHANGED lines and the summary.
        if (!quiet) {
            for (const BodyChange &c : report.changes)
                std::cout << "  " << c.describe().toStdString() << '\n';
        }
    }
    std::cout << messages << " messages, " << parts << " text parts; " << changedMessages
              << " messages changed (" << changes << " changes)\n";
    // The exit code is 1 as soon as one message changed, so a script can use the run as a check.
    return changedMessages == 0 ? 0 : 1;
}
