#include "common/body_fidelity.h"
#include "common/test_support.h"

#include <QDir>
#include <QtTest>

using namespace korvane::test;

// Real messages from public test suites (see the README beside them) whose
// headers label their text parts correctly: the normaliser and the import
// must hand those bodies on as the MIME decoder gave them.
class TestBodyFidelity : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void labelledBodiesStay_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(KORVANE_BODY_FIDELITY_DIR));
        const QStringList files = dir.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
        QVERIFY2(!files.isEmpty(), qPrintable(dir.path()));
        for (const QString &name : files)
            QTest::addRow("%s", qPrintable(name)) << dir.filePath(name);
    }

    void labelledBodiesStay()
    {
        QFETCH(QString, path);
        const QByteArray raw = readAll(path);
        QVERIFY(!raw.isEmpty());
        const BodyFidelityReport report = checkBodyFidelity(raw);
        QVERIFY(report.textParts > 0);
        QStringList changes;
        for (const BodyChange &c : report.changes)
            changes << c.describe();
        QVERIFY2(changes.isEmpty(), qPrintable(changes.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestBodyFidelity)
#include "tst_body_fidelity.moc"
