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

    // Bytes outside the charset a part names: the import keeps the text and
    // reads it as the sender wrote it.
    void strayBytesKeepTheText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addRow("us-ascii part holding UTF-8")
            << "enmime-low-quality-incorrect-charset.eml" << QStringLiteral("∮ E⋅da = Q,  n → ∞, ∑ f(i) = ∏ g(i)");
        QTest::addRow("us-ascii part holding U+FFFD as UTF-8")
            << "mailman3-bad_email_2.eml" << QStringLiteral("This string contains non-ascii \uFFFD");
    }

    void strayBytesKeepTheText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const QByteArray raw = readAll(QDir(QStringLiteral(KORVANE_BODY_FIDELITY_DIR)).filePath(name));
        const auto [html, plain] = importedBodies(raw);
        QVERIFY2(plain.contains(text) || html.contains(text), qPrintable(plain.left(2000)));
    }
};

QTEST_GUILESS_MAIN(TestBodyFidelity)
#include "tst_body_fidelity.moc"
