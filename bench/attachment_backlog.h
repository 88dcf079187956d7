/*
 * Prepares and measures the attachment backlog that the indexing benchmark works against. One
 * function fills a fresh archive with mails and attachment rows through plain SQL, and the other
 * counts, over a reader connection of its own, how many of those rows have a finished state. The
 * two are tied together by attachment ids: the count takes ids 1 to `backlog` as the backlog, so
 * these rows must be the first ones inserted into the archive.
 */
#pragma once

#include "bench_support.h"

#include "database/schema.h"
#include "database/sqlite_connection.h"

#include <QFileInfo>

#include <SQLiteCpp/SQLiteCpp.h>

#include <unistd.h>

namespace bench {

// A fresh archive holding `backlog` waiting attachments of mails of an
// account of their own, hard links to one copy of the PDF (the indexer reads
// each as a file of its own).
inline QString archiveWithBacklog(const QString &dir, const QString &pdf, int backlog)
{
    const QString path = dir + QStringLiteral("/korvane.sqlite");
    auto [account, folder] = prepareArchive(path);
    const QString files = dir + QStringLiteral("/backlog");
    QDir().mkpath(files);
    const QString original = files + QStringLiteral("/original.pdf");
    // Hard links cannot cross file systems, so the PDF is first copied into the directory the
    // links will be made in.
    QFile::copy(pdf, original);
    auto c = korvane::openArchiveConnection(path);
    SQLite::Statement mail(c->database(), "INSERT INTO emails (account_id, folder_id, uid, message_id, subject, sender, "
                                          "date, has_attachments) VALUES (?, ?, ?, ?, 'report', 'a@example.org', ?, 1)");
    SQLite::Statement attachment(c->database(), "INSERT INTO attachments (email_id, filename, mime_type, size, "
                                                "file_path) VALUES (?, ?, 'application/pdf', ?, ?)");
    // One transaction around all the inserts; otherwise every row would be a commit of its own.
    c->exec("BEGIN");
    for (int i = 1; i <= backlog; ++i) {
        const QString file = files + QStringLiteral("/%1.pdf").arg(i);
        ::link(original.toLocal8Bit().constData(), file.toLocal8Bit().constData());
        // A statement that has been stepped must be reset before SQLite accepts new bindings.
        mail.reset();
        mail.bind(1, static_cast<int64_t>(account));
        mail.bind(2, static_cast<int64_t>(folder));
        mail.bind(3, i);
        mail.bind(4, QStringLiteral("<backlog%1@example.org>").arg(i).toStdString());
        mail.bind(5, static_cast<int64_t>(1600000000 + i));
        mail.exec();
        attachment.reset();
        // This is the rowid of the mail just inserted, so it has to be read before the attachment
        // insert replaces it.
        attachment.bind(1, static_cast<int64_t>(c->database().getLastInsertRowid()));
        attachment.bind(2, QStringLiteral("report-%1.pdf").arg(i).toStdString());
        attachment.bind(3, static_cast<int64_t>(QFileInfo(original).size()));
        attachment.bind(4, file.toStdString());
        attachment.exec();
    }
    c->exec("COMMIT");
    return path;
}

// How many of the backlog's attachments the indexer has looked at.
inline qint64 backlogRead(const QString &path, int backlog)
{
    auto c = korvane::openReaderConnection(path);
    SQLite::Statement s(c->database(), "SELECT COUNT(*) FROM attachment_texts WHERE state <> 0 AND attachment_id <= ?");
    // Attachments archived during the run get higher ids and stay out of the count.
    s.bind(1, backlog);
    s.executeStep();
    return s.getColumn(0).getInt64();
}

} // namespace bench
