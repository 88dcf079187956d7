/*
 * Checks how detectImapPreset turns an address into server settings, one table row at a time. Each
 * row of detects_data names an address with the label and host it must give, and detects runs once
 * per row. An empty label marks an address for which no preset may be found.
 */
#include "mail/oauth_service.h"

#include <QtTest>

using namespace korvane;

class TestProviderPresets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void detects_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("host");
        QTest::addRow("capitals and trailing space") << "Jane.Doe@GMAIL.com " << "Gmail" << "imap.gmail.com";
        QTest::addRow("second Gmail domain") << "x@googlemail.com" << "Gmail" << "imap.gmail.com";
        QTest::addRow("bare domain") << "hotmail.de" << "Microsoft" << "outlook.office365.com";
        QTest::addRow("older Apple domain") << "a@mac.com" << "iCloud" << "imap.mail.me.com";
        QTest::addRow("Yahoo country domain") << "a@yahoo.co.uk" << "Yahoo" << "imap.mail.yahoo.com";
        QTest::addRow("last @ counts") << "odd\"@\"name@outlook.com" << "Microsoft" << "outlook.office365.com";
        QTest::addRow("sub-domain") << "a@mail.gmail.com" << "" << "";
        QTest::addRow("other country domain") << "a@gmail.de" << "" << "";
        QTest::addRow("look-alike") << "a@gmail.com.evil.example" << "" << "";
        QTest::addRow("empty") << "" << "" << "";
        QTest::addRow("unknown provider") << "a@example.org" << "" << "";
    }

    void detects()
    {
        QFETCH(QString, address);
        QFETCH(QString, label);
        QFETCH(QString, host);
        const auto preset = detectImapPreset(address);
        // Fails both when a provider is missed and when one is found for a row that expects none.
        QCOMPARE(preset.has_value(), !label.isEmpty());
        if (preset) {
            QCOMPARE(preset->label, label);
            QCOMPARE(preset->host, host);
            // Port and encryption are the same for every preset in the table, so they need no
            // columns.
            QCOMPARE(preset->port, 993);
            QVERIFY(preset->useSsl);
        }
    }
};

QTEST_GUILESS_MAIN(TestProviderPresets)
#include "tst_provider_presets.moc"
