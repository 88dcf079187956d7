// QML Text and Label guess the format of their text and render anything that
// looks like markup as rich text, loading <img> addresses. Every one of ours
// states its format, so text from mail, servers and file names stays text.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Comments and string literals blanked out with spaces, so braces and names
// inside them count for nothing and offsets stay the same.
QString codeOnly(const QString &qml)
{
    // Works on a copy of equal length and keeps line breaks outside and inside comments and
    // strings, so lineOf on the result gives the line in the original file.
    QString out = qml;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == u'/' && i + 1 < out.size() && out[i + 1] == u'/') {
            // Stops on the line break without blanking it; the outer loop then steps over it.
            for (; i < out.size() && out[i] != u'\n'; ++i)
                out[i] = u' ';
        } else if (out[i] == u'/' && i + 1 < out.size() && out[i + 1] == u'*') {
            const qsizetype end = out.indexOf(QLatin1String("*/"), i + 2);
            // A comment that is never closed blanks everything up to the end of the text.
            const qsizetype stop = end < 0 ? out.size() : end + 2;
            for (; i < stop; ++i) {
                if (out[i] != u'\n')
                    out[i] = u' ';
            }
            --i;
        } else if (out[i] == u'"' || out[i] == u'\'' || out[i] == u'`') {
            // The quotes themselves stay in the output; only what lies between them is blanked.
            const QChar quote = out[i];
            for (++i; i < out.size() && out[i] != quote; ++i) {
                // Blanks the backslash and moves on to the escaped character, which is blanked
                // below. An escaped quote therefore does not end the string.
                if (out[i] == u'\\' && i + 1 < out.size())
                    out[i++] = u' ';
                if (out[i] != u'\n')
                    out[i] = u' ';
            }
        }
    }
    return out;
}

// The text between the brace at open and its partner, with nested blocks left out.
QString ownLevel(const QString &code, qsizetype open)
{
    // The offset must point at an opening brace, which raises the depth to 1. For "{ a { b } c }"
    // the result is " a  c ": b is read at depth 2 and dropped. Without a closing partner the text
    // runs to the end.
    QString own;
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        if (code[i] == u'{') {
            ++depth;
        } else if (code[i] == u'}') {
            if (--depth == 0)
                break;
        } else if (depth == 1) {
            own += code[i];
        }
    }
    return own;
}

// Lines count from 1: offset 0 has no line break before it and gives 1.
int lineOf(const QString &text, qsizetype offset)
{
    return int(QStringView(text).left(offset).count(u'\n')) + 1;
}

// "line: problem" for every text element without a safe textFormat, and every
// ComboBox left with its default delegate, which shows its entries the same way.
QStringList problems(const QString &qml)
{
    // The look-behind keeps Label from matching inside MyLabel, while the optional prefix lets
    // Controls.Label through. TextField fails because only white space may stand between the name
    // and the brace. Each match ends on the opening brace.
    static const QRegularExpression element(
        QStringLiteral("(?<![\\w.])(?:[A-Z]\\w*\\.)?(Text|Label|TextEdit|ComboBox)\\s*\\{"));
    // The name must follow white space, a semicolon or the start of the block, so a longer name
    // ending in textFormat does not count.
    static const QRegularExpression format(QStringLiteral("(?:^|[\\s;])textFormat\\s*:\\s*([\\w.]+)"));
    static const QRegularExpression delegate(QStringLiteral("(?:^|[\\s;])delegate\\s*:"));
    // StyledText still loads <img> addresses: no text element may use it.
    static const QStringList safe{QStringLiteral("Text.PlainText"),
                                  QStringLiteral("TextEdit.PlainText")};
    const QString code = codeOnly(qml);
    QStringList found;
    // A match consumes no more than the opening brace, so elements nested in a block are found
    // later as matches of their own.
    for (auto it = element.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // capturedEnd is one past the brace, so one less is the brace that ownLevel needs.
        const QString own = ownLevel(code, m.capturedEnd() - 1);
        const QString where = QString::number(lineOf(code, m.capturedStart())) + QStringLiteral(": ");
        if (m.captured(1) == u"ComboBox") {
            // Only the property name is wanted here. Labels inside the delegate's block are
            // missing from own, but the loop checks them separately.
            if (!own.contains(delegate))
                found << where + QStringLiteral("ComboBox without its own delegate");
            continue;
        }
        const QRegularExpressionMatch f = format.match(own);
        if (!f.hasMatch())
            found << where + m.captured(1) + QStringLiteral(" without textFormat");
        else if (!safe.contains(f.captured(1)))
            found << where + m.captured(1) + QStringLiteral(" with textFormat ") + f.captured(1);
    }
    return found;
}

} // namespace

class TestQmlPlainText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checker_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("plain label") << "Label { textFormat: Text.PlainText; text: x }" << QStringList{};
        QTest::addRow("styled text") << "Text {\n    textFormat: Text.StyledText\n}"
                                     << QStringList{"1: Text with textFormat Text.StyledText"};
        QTest::addRow("no format") << "Item {\n    Label { text: mail.subject }\n}"
                                   << QStringList{"2: Label without textFormat"};
        QTest::addRow("rich text") << "Text { textFormat: Text.RichText }"
                                   << QStringList{"1: Text with textFormat Text.RichText"};
        QTest::addRow("auto text") << "Label { textFormat: Text.AutoText }"
                                   << QStringList{"1: Label with textFormat Text.AutoText"};
        // The inner Text passes with its own format; ownLevel drops its block, so the outer Label
        // is still reported.
        QTest::addRow("a child's format is not the parent's")
            << "Label {\n    text: a\n    Text { textFormat: Text.PlainText }\n}"
            << QStringList{"1: Label without textFormat"};
        QTest::addRow("nested one without")
            << "Text {\n    textFormat: Text.PlainText\n    Rectangle { Label { text: b } }\n}"
            << QStringList{"3: Label without textFormat"};
        QTest::addRow("component and property values")
            << "component Heading: Label {\n}\ncontentItem: Text { text: c }"
            << QStringList{"1: Label without textFormat", "3: Text without textFormat"};
        QTest::addRow("text edit") << "TextEdit { textFormat: TextEdit.PlainText }" << QStringList{};
        QTest::addRow("qualified") << "Controls.Label { }" << QStringList{"1: Label without textFormat"};
        // None of the three is a checked element: one has a longer name, one a prefix without a
        // dot, and the enum value has no brace.
        QTest::addRow("other types and enums") << "TextField { }\nMyLabel { }\nx: Text.ElideRight" << QStringList{};
        QTest::addRow("comments and strings") << "// Label { }\n/* Text {\n} */\ntext: \"Label { }\"" << QStringList{};
        QTest::addRow("format named in a comment only")
            << "Label { // textFormat: Text.PlainText\n}" << QStringList{"1: Label without textFormat"};
        QTest::addRow("combo box with the default delegate") << "ComboBox { model: folders }"
                                                             << QStringList{"1: ComboBox without its own delegate"};
        QTest::addRow("combo box with a delegate")
            << "ComboBox {\n    delegate: ItemDelegate { contentItem: Label { textFormat: Text.PlainText } }\n}"
            << QStringList{};
    }

    void checker()
    {
        QFETCH(QString, qml);
        QFETCH(QStringList, expected);
        QCOMPARE(problems(qml), expected);
    }

    void everyTextStatesItsFormat_data()
    {
        QTest::addColumn<QString>("path");
        const QDir root(QStringLiteral(KORVANE_QML_DIR));
        QDirIterator it(root.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        // Directory order depends on the file system; sorting keeps the row order stable.
        files.sort();
        // A wrong folder would yield few or no files and leave nothing to check, so a minimum
        // count is required first.
        QVERIFY2(files.size() >= 10, qPrintable(root.path()));
        for (const QString &file : files) {
            // The one label that takes markup, built in C++ from escaped mail text.
            if (root.relativeFilePath(file) == u"components/MarkedLabel.qml")
                continue;
            QTest::addRow("%s", qPrintable(root.relativeFilePath(file))) << file;
        }
    }

    void everyTextStatesItsFormat()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList found = problems(QString::fromUtf8(file.readAll()));
        // Joins all problems of one file, so a single failure lists every line to change.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TestQmlPlainText)
#include "tst_qml_plain_text.moc"
