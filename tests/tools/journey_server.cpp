// The mail server of the user journeys: the private Dovecot with a user
// whose login differs from the address, holding real third-party messages
// in INBOX and in a folder under a parent that cannot be opened, a user
// with enough messages for several batches, and one with big messages.
// Prints the ports as JSON on one line, then serves until its standard input
// closes.
#include "common/dovecot_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <iostream>

using namespace korvane::test;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TEST-DATA-DIR\n", argv[0]);
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    DovecotServer server;
    server.addUser(QStringLiteral("anna"), QStringLiteral("journey-pw"));
    // Old enough for any archive date the journeys choose.
    qint64 date = 1483228800; // 2017-01-01
    const auto seed = [&](const QString &subdir, const QString &folder) {
        const QDir dir(data.filePath(subdir));
        for (const QString &name : dir.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                server.addMessage(QStringLiteral("anna"), folder, file.readAll(), date += 86400);
        }
    };
    seed(QStringLiteral("body-fidelity"), QStringLiteral("INBOX"));
    seed(QStringLiteral("mail-view"), QStringLiteral("Geschäftlich.Kunden"));
    // An attached program, which the message view opens only after asking.
    server.addMessage(QStringLiteral("anna"), QStringLiteral("Geschäftlich.Kunden"),
                      "From: Werkzeugbau <werkzeug@example.net>\r\nTo: anna@example.org\r\n"
                      "Subject: Neues Werkzeug\r\nDate: Tue, 4 Jul 2017 10:00:00 +0000\r\n"
                      "Message-ID: <werkzeug-1@example.net>\r\nMIME-Version: 1.0\r\n"
                      "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
                      "--b\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nDas neue Werkzeug liegt bei.\r\n"
                      "--b\r\nContent-Type: application/octet-stream; name=\"Werkzeug.exe\"\r\n"
                      "Content-Disposition: attachment; filename=\"Werkzeug.exe\"\r\n"
                      "Content-Transfer-Encoding: base64\r\n\r\n"
                      + QByteArray("MZ not a real program").toBase64() + "\r\n--b--\r\n",
                      date += 86400);
    // An invoice whose tax number is only in its PDF (made by ReportLab, tests/data/attachment-text).
    {
        QFile pdf(data.filePath(QStringLiteral("attachment-text/invoice.pdf")));
        pdf.open(QIODevice::ReadOnly);
        QByteArray encoded;
        const QByteArray base64 = pdf.readAll().toBase64();
        for (qsizetype at = 0; at < base64.size(); at += 76)
            encoded += base64.mid(at, 76) + "\r\n";
        server.addMessage(QStringLiteral("anna"), QStringLiteral("INBOX"),
                          "From: Buchhaltung Mueller <buchhaltung@mueller-bau.example>\r\nTo: anna@example.org\r\n"
                          "Subject: Ihre Rechnung Juni\r\nDate: Wed, 5 Jul 2017 10:00:00 +0000\r\n"
                          "Message-ID: <rechnung-juni@mueller-bau.example>\r\nMIME-Version: 1.0\r\n"
                          "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
                          "--b\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nAnbei die Rechnung.\r\n"
                          "--b\r\nContent-Type: application/pdf; name=\"Rechnung-2024-117.pdf\"\r\n"
                          "Content-Disposition: attachment; filename=\"Rechnung-2024-117.pdf\"\r\n"
                          "Content-Transfer-Encoding: base64\r\n\r\n"
                          + encoded + "--b--\r\n",
                          date += 86400);
    }
    // Enough for three batches of the smallest size.
    server.addUser(QStringLiteral("bert@example.org"), QStringLiteral("journey-pw"));
    for (int i = 1; i <= 230; ++i) {
        const QByteArray mail = QStringLiteral("From: Buchhaltung <buchhaltung@example.net>\r\nTo: bert@example.org\r\n"
                                               "Subject: Rechnung %1\r\nDate: Mon, 3 Jul 2017 10:00:00 +0000\r\n"
                                               "Message-ID: <rechnung-%1@example.net>\r\n\r\nRechnung Nummer %1.\r\n")
                                    .arg(i)
                                    .toUtf8();
        server.addMessage(QStringLiteral("bert@example.org"), QStringLiteral("INBOX"), mail, 1499000000 + i);
    }
    // Big messages for a run slow enough to be cancelled half way through a
    // throttled connection: each carries a scan of about 200 KB.
    server.addUser(QStringLiteral("carl@example.org"), QStringLiteral("journey-pw"));
    quint32 noise = 2463534242u;
    for (int i = 1; i <= 40; ++i) {
        QByteArray scan(150 * 1024, Qt::Uninitialized);
        for (char &byte : scan) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            byte = char(noise);
        }
        QByteArray encoded;
        const QByteArray base64 = scan.toBase64();
        for (qsizetype at = 0; at < base64.size(); at += 76)
            encoded += base64.mid(at, 76) + "\r\n";
        const QByteArray mail = QStringLiteral("From: Scanner <scanner@example.net>\r\nTo: carl@example.org\r\n"
                                               "Subject: Scan %1\r\nDate: 4 Jul 2017 10:%2:00 +0000\r\n"
                                               "Message-ID: <scan-%1@example.net>\r\nMIME-Version: 1.0\r\n"
                                               "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
                                               "--b\r\nContent-Type: text/plain\r\n\r\nScan number %1.\r\n"
                                               "--b\r\nContent-Type: application/octet-stream\r\n"
                                               "Content-Disposition: attachment; filename=\"scan-%1.bin\"\r\n"
                                               "Content-Transfer-Encoding: base64\r\n\r\n")
                                    .arg(i)
                                    .arg(i, 2, 10, QLatin1Char('0'))
                                    .toUtf8()
                                + encoded + "--b--\r\n";
        server.addMessage(QStringLiteral("carl@example.org"), QStringLiteral("INBOX"), mail, 1499100000 + i);
    }
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "Dovecot did not start: %s\n", qPrintable(error));
        return 1;
    }
    const auto ports = server.ports();
    const QJsonObject out{{QStringLiteral("imap"), ports.imap},
                          {QStringLiteral("imaps"), ports.imaps},
                          {QStringLiteral("pop3"), ports.pop3},
                          {QStringLiteral("pop3s"), ports.pop3s},
                          {QStringLiteral("root"), server.root()}};
    std::cout << QJsonDocument(out).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    while (std::cin.get() != EOF) {
    }
    server.stop();
    return 0;
}
