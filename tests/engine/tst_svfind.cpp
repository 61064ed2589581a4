// SPDX-License-Identifier: MIT
// What stands beside a reading: the passwords found in a longer text, how
// the readings of a look-alike differ, what a password one character away
// holds, and the words each is told in.

#include "engine/svdiffer.h"
#include "engine/svfind.h"
#include "engine/svwords.h"

#include <QtTest>

using namespace svmodel;
using namespace svreader;
using namespace svwords;
using svmodel::Edition::Morrowick;
using svmodel::Edition::Skelvane;

namespace {

// Feeds short texts to the reader and compares the results, put into strings, with the exact
// wording expected. Most tests call read for one edition and pass the Reading on to the functions
// that search, compare or describe it. Where no password is given literally, passwordOf builds one
// from a progress value, which read then takes apart again. Because whole sentences and rows are
// compared, a change of wording or order in the engine shows up here.
QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

// Each password found, as "typed@start=text".
QStringList foundIn(const QByteArray &text, svmodel::Edition edition)
{
    // Only a view: it points into the bytes of text, which must outlive its use.
    const std::string_view typed(text.constData(), std::size_t(text.size()));
    QStringList found;
    for (const Found &one : findPasswords(typed, read(typed, edition)))
        found << q(one.typed) + u'@' + QString::number(one.start) + u'=' + q(one.reading.text.value_or(""));
    return found;
}

} // namespace

// The slots are defined inside the class, and each _data slot supplies the rows for the test named
// after it.
class tst_svfind : public QObject
{
    Q_OBJECT

private slots:
    void found_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("in a sentence") << Skelvane << QByteArray("FP?DTB!S is my password for 3-7")
                                       << QStringList{"FP?DTB!S@0=FP?DTB!S"};
        // The start counts from 0: the quote is character 4 and the password begins at 5. What was
        // typed keeps its case and dash, while the reading is in plain form. The same password
        // comes again after "or", but is listed once.
        QTest::newRow("split by a space, and in quotes with a comma")
            << Skelvane << QByteArray("Try \"fp?d-tb!s,\" or FP?D TB!S.") << QStringList{"fp?d-tb!s@5=FP?DTB!S"};
        QTest::newRow("two words, across a dash alone")
            << Skelvane << QByteArray("it was FP?D - TB!S then") << QStringList{"FP?D - TB!S@7=FP?DTB!S"};
        QTest::newRow("brackets and a colon") << Skelvane << QByteArray("(code:FP?DTB!S)")
                                              << QStringList{"FP?DTB!S@6=FP?DTB!S"};
        // The opening mark is two bytes but one character, so the start is 1 and not 2. The
        // literals are split because a hex escape takes in every hex digit that follows, and the F
        // of the password would become part of it.
        QTest::newRow("after a character of two bytes")
            << Skelvane << QByteArray("\xC2\xAB" "FP?DTB!S" "\xC2\xBB" " ok") << QStringList{"FP?DTB!S@1=FP?DTB!S"};
        QTest::newRow("Morrowick") << Morrowick << QByteArray("my code: AD4JTBIS.")
                                   << QStringList{"AD4JTBIS@9=AD4JTBIS"};
        // The typed O is read as D here, though the differences test shows that Q is a valid
        // reading of it too.
        QTest::newRow("Morrowick, a look-alike across words")
            << Morrowick << QByteArray("2EA1 NO87, right?") << QStringList{"2EA1 NO87@0=2EA1ND87"};
        // Each text is searched for one edition only, so the Morrowick password beside it is not
        // listed.
        QTest::newRow("two passwords") << Skelvane << QByteArray("FP?DTB!S; AD4JTBIS") << QStringList{"FP?DTB!S@0=FP?DTB!S"};
        QTest::newRow("the other edition's is not found")
            << Skelvane << QByteArray("it is AD4JTBIS.") << QStringList{};
        // One changed character would make this valid, as the corrections test shows, but a near
        // miss is not reported as found.
        QTest::newRow("no valid password") << Skelvane << QByteArray("FP?DTB!X is my password") << QStringList{};
        QTest::newRow("a bare password") << Skelvane << QByteArray("FP?DTB!S") << QStringList{};
        // Split by a space, the text is still nothing but one password, so like the bare one above
        // it yields no find.
        QTest::newRow("eight characters in words, one password")
            << Skelvane << QByteArray("FP?D TB!S") << QStringList{};
        QTest::newRow("nothing") << Skelvane << QByteArray(" , . ") << QStringList{};
    }

    void found()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, found);
        QCOMPARE(foundIn(text, edition), found);
    }

    // However many words a text has, at most kFoundMost are offered, and a
    // text of the longest length is read.
    void bounded()
    {
        QByteArray many;
        // Builds ten different passwords, for puzzle stages 1-1 to 1-10 at time 0:00:00, so the
        // limit is what ends the list.
        for (int stage = 1; stage <= 10; ++stage)
            many += QByteArray::fromStdString(passwordOf(PuzzleProgress{1, stage, 0, 0, 0, false}, Skelvane)) + ", ";
        QCOMPARE(foundIn(many, Skelvane).size(), qsizetype(kFoundMost));
        QByteArray longest;
        // Stops when three more characters would pass the limit, so the text ends at most two
        // short of it. The five characters added in the last check therefore always go over.
        while (longest.size() + 3 <= qsizetype(kLongestInput))
            longest += "0O ";
        QCOMPARE(foundIn(longest, Skelvane).size() <= qsizetype(kFoundMost), true);
        QCOMPARE(foundIn(longest + "0O 0O", Skelvane), QStringList{});   // too long: not read
    }

    void foundWords()
    {
        const std::string text = "FP?DTB!S is my password";
        const std::vector<Found> found = findPasswords(text, read(text, Skelvane));
        // Must come before front(): a failed QCOMPARE leaves the test, and front() on an empty
        // vector is undefined.
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(q(foundSentence(found.front())), QStringLiteral("Found FP?DTB!S in what you pasted."));
    }

    void differences_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QStringList>("told");   // each reading's difference, then its load names
        // Positions in the words count from 1: the 0 in "%!?0%YY7" is character 4 and can be D or
        // Q. Each reading gives its difference and then one load name, as only the custom filling
        // is listed.
        QTest::newRow("two Vs. readings")
            << Skelvane << QByteArray("%!?0%YY7")
            << QStringList{"character 4 as \"D\"; Vs. Mode: Grusk freed, not Fenwick",
                           "%!?D%YY7: Vs. Mode, Custom, Grusk freed, not Fenwick",
                           "character 4 as \"Q\"; Vs. Mode: Fenwick freed, not Grusk",
                           "%!?Q%YY7: Vs. Mode, Custom, Fenwick freed, not Grusk"};
        // Here each reading gives three strings, its difference and two load names, because one
        // password fits the final stage with the special stage cleared or not.
        QTest::newRow("two Stage Clear readings")
            << Morrowick << QByteArray("2EA1NO87")
            << QStringList{"character 6 as \"D\"; Stage Clear Mode: score 28924",
                           "2EA1ND87: Stage Clear Mode, the final stage, score 28924",
                           "2EA1ND87: Stage Clear Mode, the final stage, special stage cleared, score 28924",
                           "character 6 as \"Q\"; Stage Clear Mode: score 14588",
                           "2EA1NQ87: Stage Clear Mode, the final stage, score 14588",
                           "2EA1NQ87: Stage Clear Mode, the final stage, special stage cleared, score 14588"};
    }

    void differences()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QStringList, told);
        const Reading r = read(typed.toStdString(), edition);
        QStringList actual;
        const std::vector<const Reading *> readings = readingsOf(r);
        // The index has to match the order of readingsOf, since the word functions take the whole
        // Reading and a position in it.
        for (std::size_t i = 0; i < readings.size(); ++i) {
            actual << q(readingDifferenceWords(r, i));
            for (const auto &f : readings[i]->vs.fillings)
                if (f.option == coCustom)
                    actual << q(readingLoadName(r, i, ReadMode::Vs, fillingName(f)));
            for (const auto &f : readings[i]->stageClear.fillings)
                actual << q(readingLoadName(r, i, ReadMode::StageClear, fillingName(f)));
        }
        QCOMPARE(actual, told);
        // A password with a single reading has nothing to differ from, so both the differences and
        // their words are empty.
        QCOMPARE(svreader::differences(read("FP?DTB!S", Skelvane)), ReadingDifferences{});
        QCOMPARE(q(readingDifferenceWords(read("FP?DTB!S", Skelvane), 0)), QString());
    }

    void corrections_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QStringList>("rows");
        // Replacing B at position 6 or X at position 8 each gives a valid password. The lists are
        // compared in order, so the change at 6 must come first.
        QTest::newRow("Puzzle") << Skelvane << QByteArray("FP?DTB!X")
                                << QStringList{"FP?DT3!X  Puzzle 2-4, 0:13:42; \"B\" to \"3\" (character 6)",
                                               "FP?DTB!S  Puzzle 3-7, 0:12:30; \"X\" to \"S\" (character 8)"};
        QTest::newRow("Morrowick") << Morrowick << QByteArray("AD4JTBIX")
                                   << QStringList{"AD4JTBIS  Puzzle 3-7, 0:12:30; \"X\" to \"S\" (character 8)"};
    }

    void corrections()
    {
        QFETCH(svmodel::Edition, edition);
        QFETCH(QByteArray, typed);
        QFETCH(QStringList, rows);
        const Reading r = read(typed.toStdString(), edition);
        QStringList actual;
        for (const Correction &c : r.puzzle.corrections)
            actual << q(correctionHoldsRow(c, ReadMode::Puzzle, r));
        QCOMPARE(actual, rows);
    }

    void summaries()
    {
        VsProgress vs;
        // The same index picks the expected name from VsStageNames below, so renaming a stage does
        // not break the test.
        vs.stage = 3;
        vs.difficulty = 2;
        vs.continues = 1;
        const Reading v = read(passwordOf(vs, Skelvane), Skelvane);
        QCOMPARE(q(correctionSummary(ReadMode::Vs, v)), QStringLiteral("Vs. %1, Hard, 1 continue").arg(q(std::string(VsStageNames[3]))));
        const Reading custom = read(passwordOf(StageClearProgress{ctCustom, 3, 5, false, 1200}, Skelvane), Skelvane);
        QCOMPARE(q(correctionSummary(ReadMode::StageClear, custom)), QStringLiteral("Stage Clear 3-5, score 1200"));
        // The final stage is told by name; the 6 and 1 given here do not appear in the summary.
        const Reading final = read(passwordOf(StageClearProgress{ctFinal, 6, 1, false, 50}, Skelvane), Skelvane);
        QCOMPARE(q(correctionSummary(ReadMode::StageClear, final)), QStringLiteral("Stage Clear, the final stage, score 50"));
        // The highest time in these tests, 9:59:59, with a two-digit stage, checks that no part is
        // cut off or carried over.
        const Reading puzzle = read(passwordOf(PuzzleProgress{6, 10, 9, 59, 59, true}, Morrowick), Morrowick);
        QCOMPARE(q(correctionSummary(ReadMode::Puzzle, puzzle)), QStringLiteral("Puzzle 6-10, 9:59:59, extra puzzle set"));
    }

    // The other edition's password: the headings say whose modes they tell.
    void headings()
    {
        const Reading other = read("2EA1NO87", Skelvane);
        QCOMPARE(q(modeHeading(ReadMode::StageClear, other)), QStringLiteral("Stage Clear Mode in Skelvane"));
        QCOMPARE(q(otherModesLine(other)), QStringLiteral("In Skelvane, not valid in Puzzle Mode, Vs. Mode or Stage Clear Mode."));
        QCOMPARE(q(modeHeading(ReadMode::StageClear, read("FP?DTB!S", Skelvane))), QStringLiteral("Stage Clear Mode"));
        // Vs. Mode is missing from this line, unlike the Skelvane one above, which names all three
        // modes.
        QCOMPARE(q(otherModesLine(read("FP?DTB!S", Morrowick))),
                 QStringLiteral("In Morrowick, not valid in Puzzle Mode or Stage Clear Mode."));
    }
};

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_svfind)
#include "tst_svfind.moc"
