// SPDX-License-Identifier: MIT
// The same progress gives the same password from svpass-cli as from the
// window's Make Password. The window is driven as a user drives it: tabs
// and buttons clicked, fields typed into and left, lists stepped through
// with the arrow keys, checks toggled with Space, the edition chosen from
// the Game menu.

#include "tests/cli/clirunner.h"
#include "tests/ui/mainwindowtest.h"
#include "engine/svpuzzle.h"
#include "engine/svmodel.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTabWidget>
#include <QtTest>

// Checks two routes to a password against one another. A data row states one piece of progress
// twice, as svpass-cli arguments and as the values to enter in the window. The test function
// enters the values, takes the password with makePassword() and compares it with what
// cliPassword() returns for the arguments. Both helpers return a bracketed message in place of a
// password when something goes wrong, so the failed comparison shows the cause.
class tst_cliagreement : public MainWindowTest
{
    Q_OBJECT

private slots:
    void puzzle_data();
    void puzzle();
    void vs_data();
    void vs();
    void stageClear_data();
    void stageClear();

private:
    void chooseEdition(int edition);
    void openPage(const char *page);
    // Make Password, and the password the panel shows.
    QString makePassword();
    // The password svpass-cli prints for arguments, and that reading it back
    // finds it valid in mode.
    QString cliPassword(const QStringList &arguments, const char *mode, const QString &edition);
};

void tst_cliagreement::chooseEdition(int edition)
{
    // Triggers the menu action itself; an edition other than Morrowick selects mGameSV.
    child<QAction>(QLatin1String(edition == svpuzzle::Morrowick ? "mGameMW" : "mGameSV"))->trigger();
}

void tst_cliagreement::openPage(const char *page)
{
    // The page is found by its object name, so the rows do not depend on the order of the tabs.
    // indexOf() gives -1 for a widget that is not one of the pages.
    const int index = child<QTabWidget>(QStringLiteral("PageControl1"))->indexOf(child<QWidget>(QLatin1String(page)));
    QVERIFY(index >= 0);
    MainWindowTest::openPage(index);
}

QString tst_cliagreement::makePassword()
{
    makePasswordClick();
    // The panel shows two spaces, then the password.
    const QString shown = child<QWidget>(QStringLiteral("pPassword"))->property("VisibleText").toString();
    // "  FP5D29C!" gives "FP5D29C!". Text without the two spaces is returned in brackets, which
    // cannot equal a password and so appears in the comparison's failure message.
    return shown.startsWith(QLatin1String("  ")) ? shown.mid(2) : QStringLiteral("(shown: %1)").arg(shown);
}

// Runs the program twice: first to make the password, then to read it back under the same edition.
// The edition given here is used only for the reading; for the making it has to be in arguments
// already, or be the program's default.
QString tst_cliagreement::cliPassword(const QStringList &arguments, const char *mode, const QString &edition)
{
    const CliRun run = runCli(arguments);
    // The status and the error text take the password's place, so a refused argument is seen in
    // the test's output and not just as an empty string.
    if (run.exitStatus != 0)
        return QStringLiteral("(status %1: %2)").arg(QString::number(run.exitStatus), QString::fromUtf8(run.err));
    // Drops the line end printed after the password, which the window's text does not have.
    const QString made = QString::fromUtf8(run.out).chopped(1);

    const CliRun read = runCli({"read", "--json", "--edition", edition, made});
    // Follows modes, then the mode's name, then status. Qt's JSON classes give an empty object or
    // string for a missing key or unreadable text, so a failed read ends as an empty status and is
    // reported below as not valid.
    const QJsonObject modes = QJsonDocument::fromJson(read.out).object().value(QLatin1String("modes")).toObject();
    const QString status = modes.value(QLatin1String(mode)).toObject().value(QLatin1String("status")).toString();
    if (status != QLatin1String("valid"))
        return QStringLiteral("(%1 reads %2)").arg(made, status);
    return made;
}

// The arguments and the typed values of a row must describe the same progress, since nothing else
// ties them together. "--time 1:02:03" goes with "1 2 3", and a row without --time goes with "0 0
// 0". When adding a row, change both halves.
void tst_cliagreement::puzzle_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("stageHigh");
    QTest::addColumn<QString>("stageLow");
    QTest::addColumn<QString>("time");   // hours, minutes and seconds as typed
    QTest::addColumn<bool>("extra");

    // Kept as int because the edition column is declared as int, and QTest insists that a value
    // streamed into a row has its column's type.
    const int sv = svpuzzle::Skelvane, mw = svpuzzle::Morrowick;
    QTest::newRow("1-1") << QStringList{"puzzle", "--stage", "1-1"} << sv << "1" << "1" << "0 0 0" << false;
    QTest::newRow("3-7 with a time") << QStringList{"puzzle", "--stage", "3-7", "--time", "1:02:03"} << sv << "3"
                                     << "7" << "1 2 3" << false;
    // The upper end of stage and time together: 9:59:59 is typed as 9, 59 and 59 in three separate
    // fields.
    QTest::newRow("6-10, longest time, extra")
        << QStringList{"puzzle", "--stage", "6-10", "--time", "9:59:59", "--extra"} << sv << "6" << "10"
        << "9 59 59" << true;
    QTest::newRow("2-1 morrowick") << QStringList{"puzzle", "--stage", "2-1", "--edition", "morrowick"} << mw << "2"
                                   << "1" << "0 0 0" << false;
    QTest::newRow("5-9 morrowick, extra")
        << QStringList{"puzzle", "--stage", "5-9", "--time", "0:30:15", "--extra", "--edition", "morrowick"} << mw
        << "5" << "9" << "0 30 15" << true;
}

void tst_cliagreement::puzzle()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, edition);
    QFETCH(QString, stageHigh);
    QFETCH(QString, stageLow);
    QFETCH(QString, time);
    QFETCH(bool, extra);

    chooseEdition(edition);
    openPage("tsPuzzle");
    typeAndLeave(QStringLiteral("ePuzStageHi"), stageHigh);
    typeAndLeave(QStringLiteral("ePuzStageLo"), stageLow);
    // The three parts go to hours, minutes and seconds in that order, so a row's time must hold
    // exactly two spaces.
    const QStringList parts = time.split(QLatin1Char(' '));
    typeAndLeave(QStringLiteral("ePuzHours"), parts[0]);
    typeAndLeave(QStringLiteral("ePuzMin"), parts[1]);
    typeAndLeave(QStringLiteral("ePuzSec"), parts[2]);
    // A click toggles the box, so this counts on it being unchecked beforehand; rows without extra
    // leave it alone.
    if (extra)
        clickButton(QStringLiteral("chPuzExtra"));
    const QString window = makePassword();
    QCOMPARE(cliPassword(arguments, "puzzle", edition == svpuzzle::Morrowick ? "morrowick" : "skelvane"), window);
}

// The numbers are positions in the window's lists. Difficulty runs from 0 for easy to 3 for very
// hard, and stage 0 is Tamsel and 11 Gorvath. Option 0 is used by the rows that pass no --option,
// 1 is custom, 2 all freed and 3 none freed.
void tst_cliagreement::vs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("continues");
    QTest::addColumn<bool>("bestEnding");
    QTest::addColumn<int>("option");
    QTest::addColumn<QList<int>>("freed");   // under Custom: the items to have checked
    QTest::addColumn<int>("character");      // CharacterNames index

    QTest::newRow("start-up values") << QStringList{"vs", "--stage", "Tamsel", "--difficulty", "easy"} << 0 << 0 << "0"
                                     << false << 0 << QList<int>{} << 0;
    QTest::newRow("stage sync, a freed character in use")
        << QStringList{"vs", "--stage", "Tellimor", "--difficulty", "normal", "--continues", "3", "--use", "Brannock"}
        << 1 << 9 << "3" << false << 0 << QList<int>{} << 2;
    // The names are in lower case here, so the row also checks that svpass-cli accepts them in
    // that form.
    QTest::newRow("Zintar at normal, best ending")
        << QStringList{"vs", "--stage", "zintar", "--difficulty", "normal", "--best-ending", "--use", "ombrel"} << 1
        << 10 << "0" << true << 0 << QList<int>{} << 8;
    QTest::newRow("Gorvath at very hard, all freed, Vash Tor")
        << QStringList{"vs", "--stage", "Gorvath", "--difficulty", "very-hard", "--option", "all-freed", "--use",
                       "vash tor", "--continues", "127"}
        << 3 << 11 << "127" << false << 2 << QList<int>{} << 7;
    // Fenwick and Grusk are items 2 and 5, while Dornel is character 4 and stays unchecked: the
    // use list must still offer it under Custom. The 12 continues are missing from the arguments
    // on purpose, as vs() adds them.
    QTest::newRow("custom, some freed, one not freed in use")
        << QStringList{"vs", "--stage", "Pellum", "--difficulty", "hard", "--option", "custom", "--freed",
                       "Fenwick,Grusk", "--use", "Dornel"}
        << 2 << 2 << "12" << false << 1 << QList<int>{2, 5} << 4;
    QTest::newRow("none freed") << QStringList{"vs", "--stage", "Cobrin", "--difficulty", "easy", "--option",
                                               "none-freed", "--best-ending"}
                                << 0 << 7 << "0" << true << 3 << QList<int>{} << 0;
}

void tst_cliagreement::vs()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, difficulty);
    QFETCH(int, stage);
    QFETCH(QString, continues);
    QFETCH(bool, bestEnding);
    QFETCH(int, option);
    QFETCH(QList<int>, freed);
    QFETCH(int, character);
    // Fills in --continues from the column when a row leaves it out. "0" is not added, so those
    // rows also check that the program's default agrees with a typed 0.
    if (arguments.contains(QStringLiteral("--continues")) == false && continues != QLatin1String("0"))
        arguments << QStringLiteral("--continues") << continues;

    // No edition is chosen here: VS passwords exist for Skelvane only, and the comparison below
    // reads them as such.
    openPage("tsVS");
    clickRadioItem(QStringLiteral("chVsDifficulty"), difficulty);
    selectInCombo(QStringLiteral("cbVsStage"), stage);
    typeAndLeave(QStringLiteral("eVsContinues"), continues);
    if (bestEnding)
        clickButton(QStringLiteral("chVsGoodEnding"));
    clickRadioItem(QStringLiteral("rgVsCharOptions"), option);
    // Under Custom the checks Stage Sync left stay: tick and untick to get
    // exactly the freed characters asked for.
    auto *checks = child<QListWidget>(QStringLiteral("clbVsChars"));
    if (option == svmodel::coCustom) {
        for (int i = 0; i < checks->count(); ++i) {
            // Toggles only the items whose state differs from the wanted one. With {2, 5} wanted
            // and 0 and 5 checked, item 0 is unticked, 2 is ticked and 5 is left as it is.
            if ((checks->item(i)->checkState() == Qt::Checked) != freed.contains(i))
                toggleChecked(QStringLiteral("clbVsChars"), i);
        }
    }
    // The use list holds the offered characters in CharNamesList's order.
    std::array<bool, svmodel::kFreeableCount> shownFreed{};
    // Read back from the list after the toggling, for all options, because the offered characters
    // are worked out from what the window shows and not from the row. The list may not have more
    // items than the array, kFreeableCount.
    for (int i = 0; i < checks->count(); ++i)
        shownFreed[std::size_t(i)] = checks->item(i)->checkState() == Qt::Checked;
    const std::vector<int> offered = svmodel::offeredCharacters(svmodel::CharOption(option), shownFreed);
    // The combo box wants a position, while the row holds a character number. If the offered
    // characters were 0, 2 and 4, character 4 would be at position 2.
    const auto place = std::find(offered.begin(), offered.end(), character);
    // A character that is not offered would give a position one past the last item, so the row
    // fails here instead.
    QVERIFY(place != offered.end());
    selectInCombo(QStringLiteral("cbVsUseChar"), int(place - offered.begin()));

    const QString window = makePassword();
    QCOMPARE(cliPassword(arguments, "vs", QStringLiteral("skelvane")), window);
}

// A custom stage goes with --stage; the special and final rows have an empty stage, as their radio
// button alone says which clear is meant.
void tst_cliagreement::stageClear_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QByteArray>("stageType");   // the radio button to click
    QTest::addColumn<QString>("stage");          // custom stage "h l" as typed, or empty
    QTest::addColumn<bool>("specialCleared");
    QTest::addColumn<QString>("score");

    const int sv = svpuzzle::Skelvane, mw = svpuzzle::Morrowick;
    QTest::newRow("start-up values") << QStringList{"clear", "--stage", "1-1"} << sv << QByteArray("rbClearCustom")
                                     << "1 1" << false << "0";
    QTest::newRow("3-5 with a score") << QStringList{"clear", "--stage", "3-5", "--score", "12345"} << sv
                                      << QByteArray("rbClearCustom") << "3 5" << false << "12345";
    QTest::newRow("4-2 special cleared, high score")
        << QStringList{"clear", "--stage", "4-2", "--special-cleared", "--score", "99999"} << sv
        << QByteArray("rbClearCustom") << "4 2" << true << "99999";
    // 65536 is the first score that needs more than sixteen bits; 65535, the last that fits, is in
    // a later row.
    QTest::newRow("special, skelvane") << QStringList{"clear", "--special", "--score", "65536"} << sv
                                       << QByteArray("rbClearSpecial") << "" << false << "65536";
    QTest::newRow("special, morrowick") << QStringList{"clear", "--special", "--edition", "morrowick"} << mw
                                        << QByteArray("rbClearSpecial") << "" << false << "0";
    QTest::newRow("final, skelvane, special cleared")
        << QStringList{"clear", "--final", "--special-cleared", "--score", "777"} << sv << QByteArray("rbClearFinal")
        << "" << true << "777";
    QTest::newRow("final, morrowick") << QStringList{"clear", "--final", "--edition", "morrowick"} << mw
                                      << QByteArray("rbClearFinal") << "" << false << "0";
    QTest::newRow("final, morrowick, special cleared")
        << QStringList{"clear", "--final", "--special-cleared", "--edition", "morrowick", "--score", "65535"} << mw
        << QByteArray("rbClearFinal") << "" << true << "65535";
    QTest::newRow("6-5 morrowick special cleared")
        << QStringList{"clear", "--stage", "6-5", "--special-cleared", "--edition", "morrowick"} << mw
        << QByteArray("rbClearCustom") << "6 5" << true << "0";
}

void tst_cliagreement::stageClear()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, edition);
    QFETCH(QByteArray, stageType);
    QFETCH(QString, stage);
    QFETCH(bool, specialCleared);
    QFETCH(QString, score);

    chooseEdition(edition);
    openPage("tsStageClear");
    // The custom button is not clicked, so those rows rely on it being the selected one when the
    // page opens.
    if (stageType != "rbClearCustom")
        clickButton(QString::fromLatin1(stageType));
    // Without a stage the two fields are left untouched. Splitting an empty string would give a
    // single part, and parts[1] would be out of range.
    if (!stage.isEmpty()) {
        const QStringList parts = stage.split(QLatin1Char(' '));
        typeAndLeave(QStringLiteral("eClearStageHigh"), parts[0]);
        typeAndLeave(QStringLiteral("eClearStageLow"), parts[1]);
    }
    if (specialCleared)
        clickButton(QStringLiteral("ckClearSpecialDone"));
    // Typed even when it is "0" and the arguments have no --score, which checks the program's
    // default score too.
    typeAndLeave(QStringLiteral("eClearScore"), score);
    const QString window = makePassword();
    // The command is called clear, but the JSON names the mode stage_clear.
    QCOMPARE(cliPassword(arguments, "stage_clear", edition == svpuzzle::Morrowick ? "morrowick" : "skelvane"),
             window);
}

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(tst_cliagreement)
#include "tst_cliagreement.moc"
