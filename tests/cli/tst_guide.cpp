// SPDX-License-Identifier: MIT
// svpass-cli guide: each line of --json is what the mode's own command
// writes with --json for that stage, --csv gives each mode its header, and
// --html and --svg are files of their own that hold every password as it is
// entered.

#include "tests/cli/clirunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Runs the guide command in its output formats and holds the result against the program's other
// commands. commandFor() turns a JSON line back into the arguments of the puzzle, vs or clear
// command, which must then write the same bytes. jsonLines() parses such output, one object a line
// with empty lines skipped, and also supplies the passwords that the HTML and SVG must contain.
// The row counts 60 for Puzzle, 45 for Vs. and 32 for Stage Clear recur in several tests and have
// to change together.
QList<QJsonObject> jsonLines(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n'))
        if (!line.isEmpty())
            objects << QJsonDocument::fromJson(line).object();
    return objects;
}

// The arguments of the mode's own command that make a stage's line.
QStringList commandFor(const QJsonObject &made)
{
    // The fields are read from the first filling alone. One that is absent turns into an empty
    // string, 0 or false, so the command built from it would differ and the comparison show it.
    const QJsonObject f = made.value(QStringLiteral("fillings")).toArray().first().toObject();
    const QString mode = made.value(QStringLiteral("mode")).toString();
    QStringList arguments;
    if (mode == QLatin1String("puzzle")) {
        // Hours are written as they are, minutes and seconds padded to two digits: 1, 2 and 3
        // become "1:02:03".
        arguments << QStringLiteral("puzzle") << QStringLiteral("--stage") << f.value(QStringLiteral("stage")).toString()
                  << QStringLiteral("--time")
                  << QStringLiteral("%1:%2:%3")
                         .arg(f.value(QStringLiteral("hours")).toInt())
                         .arg(f.value(QStringLiteral("minutes")).toInt(), 2, 10, QLatin1Char('0'))
                         .arg(f.value(QStringLiteral("seconds")).toInt(), 2, 10, QLatin1Char('0'));
        // Switches take no value, so a false field is expressed by leaving the switch out.
        if (f.value(QStringLiteral("extra")).toBool())
            arguments << QStringLiteral("--extra");
    } else if (mode == QLatin1String("vs")) {
        arguments << QStringLiteral("vs") << QStringLiteral("--stage") << f.value(QStringLiteral("stage")).toString()
                  << QStringLiteral("--difficulty") << f.value(QStringLiteral("difficulty")).toString()
                  << QStringLiteral("--continues") << QString::number(f.value(QStringLiteral("continues")).toInt())
                  << QStringLiteral("--option") << f.value(QStringLiteral("option")).toString()
                  << QStringLiteral("--use") << f.value(QStringLiteral("use")).toString();
        if (f.value(QStringLiteral("best_ending")).toBool())
            arguments << QStringLiteral("--best-ending");
        // The freed names are passed on only with the custom option; the other options go without
        // a list.
        if (f.value(QStringLiteral("option")).toString() == QLatin1String("custom")) {
            QStringList freed;
            for (const QJsonValue &name : f.value(QStringLiteral("freed")).toArray())
                freed << name.toString();
            // An empty list leaves --freed out altogether rather than giving it an empty value.
            if (!freed.isEmpty())
                arguments << QStringLiteral("--freed") << freed.join(QLatin1Char(','));
        }
    } else {
        const QString stage = f.value(QStringLiteral("stage")).toString();
        arguments << QStringLiteral("clear");
        // These two stages are chosen by switches of their own, so "special" becomes --special,
        // while "6-5" becomes --stage 6-5.
        if (stage == QLatin1String("special") || stage == QLatin1String("final"))
            arguments << QStringLiteral("--") + stage;
        else
            arguments << QStringLiteral("--stage") << stage;
        if (f.value(QStringLiteral("special_cleared")).toBool())
            arguments << QStringLiteral("--special-cleared");
        arguments << QStringLiteral("--score") << QString::number(f.value(QStringLiteral("score")).toInt());
    }
    // The edition is passed in every mode, since the line may come from a guide made for either
    // one.
    return arguments << QStringLiteral("--edition") << made.value(QStringLiteral("edition")).toString()
                     << QStringLiteral("--json");
}

} // namespace

// Two of the four tests are run row by row from their _data functions, the other two once.
class tst_guide : public QObject
{
    Q_OBJECT

private slots:
    void jsonIsEachModeCommandsLine_data();
    void jsonIsEachModeCommandsLine();
    void csvHasAHeaderEachMode();
    void htmlAndSvgStandAlone_data();
    void htmlAndSvgStandAlone();
    void textListsEveryStage();
};

void tst_guide::jsonIsEachModeCommandsLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("rows");
    QTest::newRow("Skelvane, every mode at the start values") << QStringList{} << 60 + 45 + 32;
    // This edition yields no Vs. rows: 60 + 32 = 92 lines instead of 137.
    QTest::newRow("Morrowick, every mode") << QStringList{"--edition", "morrowick"} << 60 + 32;
    // Fields of different modes are given together; each narrows nothing, so the count stays at
    // 137.
    QTest::newRow("fields of each mode given")
        << QStringList{"--time", "1:02:03", "--extra", "--continues", "7", "--best-ending", "--use", "ombrel",
                       "--special-cleared", "--score", "31337"}
        << 60 + 45 + 32;
    // One difficulty keeps 12 of the 45 Vs. rows. The names are typed in lower case on purpose.
    QTest::newRow("Vs., custom, one difficulty")
        << QStringList{"--mode", "vs", "--difficulty", "very-hard", "--option", "custom", "--freed", "grusk,pibbet",
                       "--use", "quellan"}
        << 12;
    // The character's name is given in lower case and with a space in it, which the guide has to
    // accept.
    QTest::newRow("Vs., all freed") << QStringList{"--mode", "vs", "--option", "all-freed", "--use", "vash tor"} << 45;
    QTest::newRow("Vs., none freed") << QStringList{"--mode", "vs", "--option", "none-freed"} << 45;
    QTest::newRow("Morrowick Stage Clear, special stage cleared")
        << QStringList{"--edition", "morrowick", "--mode", "clear", "--special-cleared"} << 32;
}

void tst_guide::jsonIsEachModeCommandsLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, rows);
    const CliRun guide = runCli(QStringList{QStringLiteral("guide"), QStringLiteral("--json")} + arguments);
    QCOMPARE(guide.exitStatus, 0);
    // Trimming removes the last newline, which would otherwise add an empty line to the count.
    const QList<QByteArray> lines = guide.out.trimmed().split('\n');
    QCOMPARE(lines.size(), rows);
    // The empty lines are skipped here, so objects and lines share their indexes once the count
    // above holds.
    const QList<QJsonObject> objects = jsonLines(guide.out);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const CliRun own = runCli(commandFor(objects.at(i)));
        QVERIFY2(own.exitStatus == 0, own.err.constData());
        // Raw bytes are compared, not parsed objects, so the order of fields and the spacing must
        // agree too. The newline lost in the split is put back.
        QCOMPARE(own.out, lines.at(i) + '\n');
    }
}

void tst_guide::csvHasAHeaderEachMode()
{
    const CliRun run = runCli({QStringLiteral("guide"), QStringLiteral("--csv")});
    QCOMPARE(run.exitStatus, 0);
    // Without the final newline, the empty lines left are those between the tables.
    const QList<QByteArray> tables = run.out.chopped(1).split('\n');
    QStringList headers;
    qsizetype rows = 0;
    bool atStart = true;
    for (const QByteArray &line : tables) {
        if (line.isEmpty()) {
            atStart = true;
            continue;
        }
        // The first line of the output and the first after an empty one are headers; the rest
        // count as rows, 137 in all under three headers.
        if (atStart)
            headers << QString::fromUtf8(line);
        else
            ++rows;
        atStart = false;
    }
    QCOMPARE(headers, (QStringList{"password,edition,stage,hours,minutes,seconds,extra",
                                   "password,edition,stage,difficulty,continues,best_ending,option,freed,use",
                                   "password,edition,stage,special_cleared,score"}));
    QCOMPARE(rows, 60 + 45 + 32);
}

void tst_guide::htmlAndSvgStandAlone_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("html") << QStringLiteral("--html");
    QTest::newRow("svg") << QStringLiteral("--svg");
}

void tst_guide::htmlAndSvgStandAlone()
{
    QFETCH(QString, format);
    const CliRun run = runCli({QStringLiteral("guide"), format});
    QCOMPARE(run.exitStatus, 0);
    const QString out = QString::fromUtf8(run.out);
    // Nothing fetched from anywhere (the SVG namespace is a name, not a fetch).
    QString outsideOnly = out;
    outsideOnly.remove(QStringLiteral("xmlns=\"http://www.w3.org/2000/svg\""));
    // A plain search of the whole output: any of these strings fails the test, even in visible
    // text.
    for (const char *outside : {"http:", "https:", "src=", "<link", "@import", "url(", "href"})
        QVERIFY2(!outsideOnly.contains(QLatin1String(outside)), outside);
    // Every password as entered, escaped only as the markup needs.
    const CliRun json = runCli({QStringLiteral("guide"), QStringLiteral("--json")});
    const QList<QJsonObject> made = jsonLines(json.out);
    // The count is checked first, so that a failed or empty JSON run cannot let the loop below
    // pass without looking at anything.
    QCOMPARE(made.size(), 60 + 45 + 32);
    for (const QJsonObject &one : made) {
        QString password = one.value(QStringLiteral("password")).toString();
        password.replace(QLatin1Char('&'), QLatin1String("&amp;"));
        // The brackets on both sides require the password to be the whole text of an element, so a
        // longer text that merely contains it does not count.
        QVERIFY2(out.contains(QLatin1Char('>') + password + QLatin1Char('<')), qPrintable(password));
    }
    if (format == QLatin1String("--svg")) {
        // atEnd() is also true after an error, so the loop ends on malformed XML and hasError()
        // then tells the two cases apart.
        QXmlStreamReader xml(out);
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        return;
    }
    // Each row carries its password and stage, the Vs. rows their difficulty.
    static const QRegularExpression rowPattern(
        QStringLiteral("<tr data-password=\"([^\"]*)\" data-stage=\"([^\"]*)\"( data-difficulty=\"([^\"]*)\")?>"));
    QStringList stages, difficulties;
    for (auto match = rowPattern.globalMatch(out); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        stages << m.captured(2);
        // Group 4 lies within the optional group 3 and is captured only in rows that have a
        // difficulty, which keeps the others out of the count.
        if (m.hasCaptured(4))
            difficulties << m.captured(4);
    }
    QCOMPARE(stages.size(), 60 + 45 + 32);
    QVERIFY(stages.contains(QLatin1String("3-7")));
    QVERIFY(stages.contains(QLatin1String("Zintar")));
    // The list is searched for equal entries, not for parts of them; each of these two stages must
    // have exactly one row.
    QCOMPARE(stages.count(QLatin1String("special")), 1);
    QCOMPARE(stages.count(QLatin1String("final")), 1);
    QCOMPARE(difficulties.size(), 45);
    // The same 12 as in the JSON row for this difficulty. With the 10 easy ones, 23 of the 45 are
    // left for the other difficulties.
    QCOMPARE(difficulties.count(QLatin1String("very-hard")), 12);
    QCOMPARE(difficulties.count(QLatin1String("easy")), 10);
}

void tst_guide::textListsEveryStage()
{
    const CliRun run = runCli({QStringLiteral("guide"), QStringLiteral("--mode"), QStringLiteral("puzzle"),
                               QStringLiteral("--time"), QStringLiteral("0:12:30")});
    QCOMPARE(run.exitStatus, 0);
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("Skelvane edition: the password of every stage"));
    QVERIFY(lines.contains(QStringLiteral("Clear time 0:12:30, without the extra puzzle set.")));
    // The same password as the puzzle command's for stage 3-7.
    const CliRun one = runCli({QStringLiteral("puzzle"), QStringLiteral("--stage"), QStringLiteral("3-7"),
                               QStringLiteral("--time"), QStringLiteral("0:12:30")});
    // The whole line must match, including the four spaces that follow "3-7". Trimming takes the
    // newline off the puzzle command's output, which leaves the bare password.
    QVERIFY(lines.contains(QStringLiteral("3-7    ") + QString::fromUtf8(one.out.trimmed())));
}

QTEST_GUILESS_MAIN(tst_guide)
#include "tst_guide.moc"
