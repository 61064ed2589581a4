// SPDX-License-Identifier: MIT
// The guide sheet's rows: every stage of each mode once, in the game's
// order, each the password of its page's value under the page's rules, with
// the cells and keys the layouts show; and the layouts holding each
// password as it is entered.

#include "engine/svguide.h"
#include "engine/svguidelayout.h"
#include "engine/svwords.h"
#include "engine/utf8.h"

#include <QtTest>

#include <set>

// Checks the stage guide that guideSheet() builds from a GuideRequest: which tables an edition
// gets, how many rows they hold, and whether a row's password equals passwordOf() of the filling
// stored with it. The request becomes a sheet of tables, and the sheet goes on to the HTML, SVG
// and plain-text layouts, which are searched for the passwords. Requests are built inside the test
// functions, so the tests share no state. Edition is declared as a meta-type because it is a test
// data column.
Q_DECLARE_METATYPE(svmodel::Edition)

using namespace svguide;
using namespace svmodel;
using namespace svreader;
using svwords::modeName;

class tst_svguide : public QObject
{
    Q_OBJECT

private slots:
    void tablesOfTheModesAsked_data();
    void tablesOfTheModesAsked();
    void everyRowIsItsFillingsPassword();
    void vsCharactersFollowEachStage_data();
    void vsCharactersFollowEachStage();
    void specialClearedWhereItMayStand();
    void layoutsHoldEveryPasswordAsEntered();
    void textColumnsCountCharacters();
};

void tst_svguide::tablesOfTheModesAsked_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<std::vector<ReadMode>>("modes");
    QTest::addColumn<std::optional<int>>("difficulty");
    QTest::addColumn<std::vector<std::size_t>>("rows");
    const std::vector<ReadMode> all{ReadMode::Puzzle, ReadMode::Vs, ReadMode::StageClear};
    // Puzzle holds 6 x 10 = 60 stages. Vs. adds up the stages offered per difficulty, 10 + 11 + 12
    // + 12 = 45, and Stage Clear has 6 x 5 = 30 numbered stages plus the special and the final
    // one, 32. An empty difficulty means all four.
    QTest::newRow("Skelvane, every mode") << Edition::Skelvane << all << std::optional<int>() << std::vector<std::size_t>{60, 45, 32};
    QTest::newRow("Morrowick leaves Vs. out") << Edition::Morrowick << all << std::optional<int>() << std::vector<std::size_t>{60, 32};
    QTest::newRow("Vs. at Normal only") << Edition::Skelvane << std::vector<ReadMode>{ReadMode::Vs}
                                       << std::optional<int>(dfNormal) << std::vector<std::size_t>{11};
    QTest::newRow("Stage Clear alone") << Edition::Skelvane << std::vector<ReadMode>{ReadMode::StageClear}
                                      << std::optional<int>() << std::vector<std::size_t>{32};
}

void tst_svguide::tablesOfTheModesAsked()
{
    QFETCH(Edition, edition);
    QFETCH(std::vector<ReadMode>, modes);
    QFETCH(std::optional<int>, difficulty);
    QFETCH(std::vector<std::size_t>, rows);
    GuideRequest request;
    request.edition = edition;
    request.modes = modes;
    request.vsDifficulty = difficulty;
    const GuideSheet sheet = guideSheet(request);
    QCOMPARE(sheet.title, std::string(EditionNames[std::size_t(edition)]) + " edition: the password of every stage");
    QCOMPARE(sheet.tables.size(), rows.size());
    for (std::size_t t = 0; t < rows.size(); ++t) {
        const GuideTable &table = sheet.tables[t];
        QCOMPARE(table.rows.size(), rows[t]);
        QCOMPARE(table.heading, std::string(modeName(table.mode)));
        QCOMPARE(table.columns.back(), std::string("Password"));
        // Each stage once; each row's cells as many as the columns, its password last.
        std::set<std::pair<std::string, std::string>> keys;
        for (const GuideRow &row : table.rows) {
            QCOMPARE(row.cells.size(), table.columns.size());
            QCOMPARE(row.cells.back(), row.password);
            QCOMPARE(row.password.size(), std::size_t(8));
            // insert() reports false in second for a pair already there, which is how a duplicate
            // fails. The difficulty is part of the key because a Vs. stage recurs under several
            // difficulties.
            QVERIFY(keys.insert({row.difficultyKey, row.stageKey}).second);
            QCOMPARE(row.difficultyKey.empty(), table.mode != ReadMode::Vs);
        }
    }
    // The first row has to be the first stage of modes.front(): a stage name for Vs., 1-1 for
    // Puzzle and Stage Clear alike.
    QCOMPARE(sheet.tables.front().rows.front().stageKey, std::string(modes.front() == ReadMode::Vs ? "Tamsel" : "1-1"));
}

void tst_svguide::everyRowIsItsFillingsPassword()
{
    GuideRequest request;
    request.puzzle = {.hours = 3, .minutes = 4, .seconds = 5, .extra = true};
    request.vs.continues = 17;
    request.vs.bestEnding = true;
    request.stageClear.score = 4321;
    for (const Edition edition : Editions) {
        request.edition = edition;
        // std::visit picks the passwordOf() that fits the row's filling type. QCOMPARE returns
        // from the lambda alone, so a mismatch is recorded and the loops go on to the next row.
        for (const GuideTable &table : guideSheet(request).tables)
            for (const GuideRow &row : table.rows)
                std::visit([&](const auto &filling) { QCOMPARE(row.password, passwordOf(filling, edition)); },
                           row.filling);
    }
    // The loop leaves the request at the last of Editions. Skelvane is the edition with the Vs.
    // table between the other two, which the indices below count on.
    request.edition = Edition::Skelvane;
    const GuideSheet sheet = guideSheet(request);
    QCOMPARE(sheet.tables.size(), std::size_t(3));
    // With ten stages to a high number, row 22 is 22 / 10 + 1 = 3 and 22 % 10 + 1 = 3, so stage
    // 3-3.
    const auto &third = std::get<PuzzleProgress>(sheet.tables[0].rows[22].filling);
    QCOMPARE(third, (PuzzleProgress{3, 3, 3, 4, 5, true}));
    QCOMPARE(sheet.tables[0].rows[22].stageKey, std::string("3-3"));
    QCOMPARE(sheet.tables[0].fixedFields, std::vector<std::string>{"Clear time 3:04:05, with the extra puzzle set."});
    const GuideTable &clear = sheet.tables[2];
    // Rows 0 to 29 are the numbered stages, so the special stage comes at 30 and the final one at
    // 31.
    QCOMPARE(clear.rows[30].stageKey, std::string("special"));
    QCOMPARE(clear.rows[30].cells.front(), std::string("Special stage"));
    QCOMPARE(clear.rows[31].stageKey, std::string("final"));
    QCOMPARE(std::get<StageClearProgress>(clear.rows[31].filling).stageType, ctFinal);
    // An unticked special stage is the same for the whole table and is told once here. With the
    // tick asked for it becomes a column, as specialClearedWhereItMayStand() expects.
    QCOMPARE(clear.fixedFields, (std::vector<std::string>{"Score 4321.", "Special stage not cleared."}));
}

void tst_svguide::vsCharactersFollowEachStage_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("freedCount");
    QTest::newRow("Stage Sync, Tobbin at Tamsel") << int(coStageSync) << 0 << 0 << 0 << 0;
    QTest::newRow("Stage Sync, Tobbin at Gorvath") << int(coStageSync) << 0 << 11 << 0 << 8;
    // Dornel is character 4, but at stage 2 Stage Sync frees just 1 and 2. The list is then 0, 1,
    // 2 and the choice falls to its last entry, 2. At stage 7 the list reaches 7 and Dornel stays.
    QTest::newRow("Stage Sync, Dornel before he is freed") << int(coStageSync) << 4 << 2 << 2 << 2;
    QTest::newRow("Stage Sync, Dornel once freed") << int(coStageSync) << 4 << 7 << 4 << 7;
    QTest::newRow("All Freed, Ombrel at Tamsel") << int(coAllFreed) << 8 << 0 << 8 << 8;
    QTest::newRow("None Freed at Tellimor") << int(coNoneFreed) << 0 << 9 << 0 << 0;
}

void tst_svguide::vsCharactersFollowEachStage()
{
    QFETCH(int, option);
    QFETCH(int, character);
    QFETCH(int, stage);
    QFETCH(int, used);
    QFETCH(int, freedCount);
    GuideRequest request;
    request.modes = {ReadMode::Vs};
    request.vs.option = CharOption(option);
    request.vs.character = character;
    // Very Hard offers all 12 stages, so the stage number is also the row index. At Easy there
    // would be no row 11 and at() would throw.
    request.vsDifficulty = dfVeryHard;
    const GuideSheet sheet = guideSheet(request);
    const GuideRow &row = sheet.tables.front().rows.at(std::size_t(stage));
    const auto &vs = std::get<VsProgress>(row.filling);
    QCOMPARE(vs.character, std::optional<int>(used));
    QCOMPARE(int(std::count(vs.freed.begin(), vs.freed.end(), true)), freedCount);
    QCOMPARE(row.cells[2], std::string(CharacterNames[std::size_t(used)]));
    QCOMPARE(row.difficultyKey, std::string("very-hard"));
    // What the page leaves on choosing that stage.
    QCOMPARE(vs.freed, vsCharacters(CharOption(option), stage, {}, character).freed);
}

void tst_svguide::specialClearedWhereItMayStand()
{
    GuideRequest request;
    request.modes = {ReadMode::StageClear};
    request.stageClear.specialCleared = true;
    const GuideTable table = guideSheet(request).tables.front();
    QCOMPARE(table.columns, (std::vector<std::string>{"Stage", "Special stage cleared", "Password"}));
    for (const GuideRow &row : table.rows) {
        const auto &clear = std::get<StageClearProgress>(row.filling);
        QCOMPARE(clear.specialCleared, specialClearedAvailable(clear.stageType, clear.stageHigh));
        QCOMPARE(row.cells[1], std::string(clear.specialCleared ? "Cleared" : "Not cleared"));
    }
    // Five stages to a high number: row 14 is (3 - 1) * 5 + (5 - 1), the last stage before the
    // tick becomes possible, and row 15 is the first with it.
    QCOMPARE(table.rows[14].cells[1], std::string("Not cleared"));   // 3-5
    QCOMPARE(table.rows[15].cells[1], std::string("Cleared"));       // 4-1
    QCOMPARE(table.rows[30].cells[1], std::string("Not cleared"));   // the special stage itself
    QCOMPARE(table.rows[31].cells[1], std::string("Cleared"));       // the final stage
}

void tst_svguide::layoutsHoldEveryPasswordAsEntered()
{
    const GuideSheet sheet = guideSheet(GuideRequest{});
    const std::string html = guideHtmlElement(sheet), svg = guideSvg(sheet), text = guideText(sheet);
    const std::string document = guideHtmlDocument(sheet);
    QVERIFY(document.find(html) != std::string::npos);
    QVERIFY(document.find(guideStyle()) != std::string::npos);
    std::size_t ampersands = 0;
    for (const GuideTable &table : sheet.tables) {
        for (const GuideRow &row : table.rows) {
            std::string markup;
            for (const char c : row.password)
                markup += c == '&' ? std::string("&amp;") : std::string(1, c);
            ampersands += row.password.find('&') != std::string::npos;
            QVERIFY2(html.find("data-password=\"" + markup + "\" data-stage=\"" + row.stageKey + '"') != std::string::npos,
                     row.password.c_str());
            QVERIFY(html.find("<td class=\"password\">" + markup + "</td>") != std::string::npos);
            QVERIFY(svg.find('>' + markup + "</text>") != std::string::npos);
            // Two spaces before and the line end after tie the match to a whole password in the
            // last column.
            QVERIFY(text.find("  " + row.password + '\n') != std::string::npos);
        }
    }
    QVERIFY(ampersands > 0);   // the escaping was put to the test
    // The passwords' face, size and no breaking inside them.
    const std::string style = guideStyle();
    QVERIFY(style.find("td.password { font-family: \"DejaVu Sans Mono\", monospace; font-size: 13pt;")
            != std::string::npos);
    QVERIFY(style.find("white-space: pre") != std::string::npos);
    QVERIFY(style.find("tr { break-inside: avoid;") != std::string::npos);
}

// Words of another language may take more bytes than characters: the text's
// columns still line up, counted in characters.
void tst_svguide::textColumnsCountCharacters()
{
    GuideRequest request;
    request.modes = {ReadMode::Puzzle};
    GuideSheet sheet = guideSheet(request);
    GuideTable &table = sheet.tables.front();
    table.columns.front() = "\u00C9tape";
    // Both replacements start with a letter of two bytes in UTF-8. This cell has 3 characters in 4
    // bytes, so padding by bytes would shift its row's password by one column.
    table.rows.front().cells.front() = "\u00DC-1";
    const std::string text = guideText(sheet);
    std::set<long> passwordColumns;
    std::size_t start = 0;
    for (const GuideRow &row : table.rows) {
        const std::size_t end = text.find(row.password + '\n', start);
        QVERIFY(end != std::string::npos);
        // Searching back from the password finds the line break before it. On the first line
        // rfind() gives npos, and npos + 1 wraps to 0, the start of the text.
        const std::size_t lineStart = text.rfind('\n', end) + 1;
        passwordColumns.insert(svtext::characterCount(std::string_view(text).substr(lineStart, end - lineStart)));
        start = end + 1;
    }
    QCOMPARE(passwordColumns.size(), std::size_t(1));
}

// Runs with a QCoreApplication and no GUI. The moc output is included afterwards because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_svguide)
#include "tst_svguide.moc"
