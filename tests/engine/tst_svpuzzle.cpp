// SPDX-License-Identifier: MIT
#include "tests/engine/allocationcounter.h"
#include "engine/svpuzzle.h"
#include "tests/support/svpuzzlespace.h"
#include "engine/svpuzzletables.h"

#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace svpuzzle;
using svtest::ForEachWindowPuzzleInput;
using svtest::kWindowPuzzleInputs;

namespace {

// The characters each edition's passwords are made of.
const QByteArray SvCharacters = "123456789BCDFGHJKLMNPQRSTXYZ&?!%";
const QByteArray MwCharacters = "123456789ABCDEFGHIJKLMNPQRSTUXYZ";

// The quotation mark opened at the end of this text is closed at the start of ErrorSuffix; the
// cause of the error stands between the two.
const std::string ErrorPrefix = "The following error occurred while generating the password: \"";
const std::string ErrorSuffix =
    "\"\r\rLooks like there's a bug or two somewhere or an invalid input value slipped through.";

// The descriptor calls, by their POSIX names or Windows' own.
#ifdef _WIN32
int Dup(int fd) { return _dup(fd); }
// As with POSIX dup2, `to` is closed first if it is open and then refers to the same file as
// `from`.
int Dup2(int from, int to) { return _dup2(from, to); }
int Close(int fd) { return _close(fd); }
int DescriptorOf(std::FILE *file) { return _fileno(file); }
#else
int Dup(int fd) { return dup(fd); }
int Dup2(int from, int to) { return dup2(from, to); }
int Close(int fd) { return close(fd); }
int DescriptorOf(std::FILE *file) { return fileno(file); }
#endif

// What the program writes to its standard error (descriptor 2, whichever
// stream writes it) while `write` runs.
template <typename Write> std::string StandardErrorOf(Write write)
{
    // tmpfile() opens a file that is deleted when it is closed, so nothing is left on disk after
    // the fclose() below.
    std::FILE *const file = std::tmpfile();
    // The placeholder text matches no expected message, so a test that compares the result fails
    // with a readable reason.
    if (!file)
        return "<no temporary file>";
    // Text buffered before this point belongs to the real standard error. Without the flush it
    // would be written after the switch and land in the file.
    std::fflush(stderr);
    // The copy keeps the real standard error open while descriptor 2 points to the file; it is the
    // only way back to it.
    const int saved = Dup(2);
    Dup2(DescriptorOf(file), 2);
    write();
    // Flushes what `write` left in the stream's buffer while descriptor 2 still points to the
    // file. After the restore it would go to the real standard error and be missing from the
    // result.
    std::fflush(stderr);
    Dup2(saved, 2);
    Close(saved);

    std::fseek(file, 0, SEEK_END);
    // ftell() returns -1 on failure. Raising that to 0 gives an empty string instead of a huge
    // size after the cast to size_t.
    std::string written(std::size_t(std::max(std::ftell(file), 0L)), '\0');
    std::rewind(file);
    // fread() may deliver fewer bytes than the measured size, so the string is cut to what was
    // really read.
    written.resize(std::fread(written.data(), 1, written.size(), file));
    std::fclose(file);
    return written;
}

// Swaps columns 11 and 12 and leaves other values alone. It is its own inverse:
// Exchanged(Exchanged(11)) is 11. The expected Skelvane values are built with it, the Morrowick
// ones without it.
int Exchanged(int column)
{
    return column == 11 ? 12 : column == 12 ? 11 : column;
}

// The engine takes its inputs from globals and leaves its results in globals, so values from one
// test would reach the next. init() calls this before each test. Skelvane is therefore the edition
// of a test that sets none, and a new input global has to be cleared here too.
void ClearInputs()
{
    PuzStage = PuzExtra = PuzHours = PuzMinutes = PuzSeconds = 0;
    VsStage = VsContinues = VsDifficulty = VsGoodEnding = VsCharacter = VsCharBank = 0;
    VsFreed.fill(0);
    ClearScoreLow = ClearScoreHigh = ClearStageHigh = ClearStageLow = 0;
    ClearSpecial = ClearRound = ClearFinalState = 0;
    PwWords.fill(0);
    PwSymbols.fill(0);
    CharSetIndex = 0;
    GameEdition = Skelvane;
}

// Widens the symbols to int, so that they compare directly with the QList<int> literals in the
// data rows.
QList<int> Symbols()
{
    return QList<int>(PwSymbols.begin(), PwSymbols.end());
}

// std::transform does not check the size of PwSymbols, so the list must not hold more than eight
// symbols. A shorter list leaves the remaining symbols as they were.
void SetSymbols(const QList<int> &symbols)
{
    std::transform(symbols.begin(), symbols.end(), PwSymbols.begin(),
                   [](int s) { return static_cast<std::uint16_t>(s); });
}

// Runs the text step on the current PwSymbols, GameEdition and CharSetIndex. The result is empty
// when the step reports an error. The call can also change CharSetIndex: under Morrowick it is set
// to 0.
QByteArray Password()
{
    std::string text;
    SymbolsToPassword(text);
    return QByteArray::fromStdString(text);
}

// Turns a table row of bytes into ints, which compare and print as numbers and not as characters.
template <std::size_t Places>
QList<int> Row(const std::array<std::uint8_t, Places> &row)
{
    return QList<int>(row.begin(), row.end());
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. init() and cleanup() surround every one of those runs. The tests share the
// engine's globals and m_reports, so they rely on that pair to start from zeroed inputs and no
// reports.
class tst_svpuzzle : public QObject
{
    Q_OBJECT

private:
    // Collects the messages the engine reports during one test. cleanup() demands that it is
    // empty, so an unexpected report fails a test even if that test never looks here.
    std::vector<std::string> m_reports;

    // Tests that provoke an error take the reports they expect out of m_reports.
    void TakeReport(const std::string &what)
    {
        // The count comes first because front() on an empty vector is undefined. If either
        // comparison fails, the function returns before clear(), and any report left over then
        // fails cleanup() as well.
        QCOMPARE(m_reports.size(), std::size_t{1});
        QCOMPARE(m_reports.front(), ErrorPrefix + what + ErrorSuffix);
        m_reports.clear();
    }

private slots:
    // Runs once before the other tests. The tables must be empty until BuildCharTables() is
    // called, and the two checks can only be made before that first call.
    void initTestCase()
    {
        QVERIFY(SvCharTable.empty());
        QVERIFY(MwCharTable.empty());
        BuildCharTables();
    }

    void init()
    {
        ClearInputs();
        m_reports.clear();
        // The reporter captures `this`, so it must not outlive the test object; cleanup() takes it
        // out again after every run.
        SetErrorReporter([this](const std::string &message) { m_reports.push_back(message); });
    }

    void cleanup()
    {
        // Removes the reporter set by init() or by the test itself. reporterCanBeReplaced()
        // installs one that refers to a local variable, which no longer exists by now.
        SetErrorReporter({});
        // A test may end with the tables released, on purpose or because a check failed half-way.
        // Later tests read SvCharTable and MwCharTable, so they are rebuilt here, before the check
        // below can leave the function.
        if (SvCharTable.empty() || MwCharTable.empty())
            BuildCharTables();
        // The message argument may be evaluated even when the check holds, so front() is called
        // only when there is a report.
        QVERIFY2(m_reports.empty(), m_reports.empty() ? "" : m_reports.front().c_str());
    }

    // ---- Constant tables ----

    void symbolMapRowZero()
    {
        // In row 0 the byte for symbol n is 0xC0 + n. Skelvane differs in two places: symbol 11
        // gives 0xCC and symbol 12 gives 0xCB.
        QList<int> mw;
        for (int column = 0; column < 32; ++column)
            mw << 0xC0 + column;
        QList<int> sv = mw;
        sv[11] = 0xCC;
        sv[12] = 0xCB;
        QCOMPARE(Row(MwSymbolMap[0]), mw);
        QCOMPARE(Row(SvSymbolMap[0]), sv);
    }

    void symbolMapRows_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("mask");
        // One XOR mask per password position. They are all different, so the same symbol falls on
        // a different column at each of the eight positions.
        const int masks[] = {0, 16, 8, 24, 4, 20, 28, 12};
        for (int p = 0; p < 8; ++p)
            QTest::addRow("position %d", p) << p << masks[p];
    }

    void symbolMapRows()
    {
        QFETCH(int, position);
        QFETCH(int, mask);
        QCOMPARE(int(RowMask[std::size_t(position)]), mask);

        const auto &mw = MwSymbolMap[std::size_t(position)];
        const auto &sv = SvSymbolMap[std::size_t(position)];
        std::set<int> mwColumns, svColumns;
        for (int s = 0; s < 32; ++s) {
            // Example for position 1, mask 16: symbol 27 gives 27 ^ 16 = 11, so Morrowick holds
            // 0xCB. Skelvane exchanges 11 for 12 after the XOR and holds 0xCC.
            QCOMPARE(int(mw[std::size_t(s)]), 0xC0 + (s ^ mask));
            QCOMPARE(int(sv[std::size_t(s)]), 0xC0 + Exchanged(s ^ mask));
            // The low five bits of 0xC0 are zero, so the mask 0x1F leaves the bare column from 0
            // to 31. A set drops duplicates, so a size of 32 proves that no two symbols share a
            // column.
            mwColumns.insert(mw[std::size_t(s)] & 0x1F);
            svColumns.insert(sv[std::size_t(s)] & 0x1F);
        }
        // Every position can show 32 different characters.
        QCOMPARE(mwColumns.size(), std::size_t{32});
        QCOMPARE(svColumns.size(), std::size_t{32});
        // The symbols that the XOR alone would put at columns 11 and 12 trade places.
        QCOMPARE(int(sv[std::size_t(11 ^ mask)]), 0xCC);
        QCOMPARE(int(sv[std::size_t(12 ^ mask)]), 0xCB);
    }

    void alphabets()
    {
        // One zero byte, nine digits, 26 letters and the five signs & ? ! % * make 41. Morrowick
        // has no signs, which leaves 36.
        QCOMPARE(SvAlphabet.size(), std::size_t{41});
        QCOMPARE(MwAlphabet.size(), std::size_t{36});
        QCOMPARE(SvAlphabet.front(), '\0');
        QCOMPARE(MwAlphabet.front(), '\0');
        // substr(1) steps over the zero byte at place 0, which a plain string literal could not
        // hold as its first character and still compare in full.
        QCOMPARE(SvAlphabet.substr(1), std::string_view("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ&?!%*"));
        QCOMPARE(MwAlphabet.substr(1), std::string_view("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    }

    void columnTableRowZero()
    {
        // One byte per alphabet place: the zero byte, 1-9, A-Z, then & ? ! % *.
        const QList<int> sv{255,
                            30, 4, 14, 5, 23, 17, 16, 27, 20,
                            255, 19, 28, 8, 255, 31, 25, 6, 255, 24, 13, 7, 29,
                            0, 255, 15, 26, 9, 22, 2, 255, 255, 255, 1, 18, 10,
                            3, 11, 12, 21, 255};
        const QList<int> mw{255,
                            30, 4, 14, 5, 23, 17, 16, 27, 20,
                            3, 19, 28, 8, 21, 31, 25, 6, 12, 24, 13, 7, 29,
                            0, 255, 15, 26, 9, 22, 2, 11, 255, 255, 1, 18, 10};
        // Read the lists as alphabet place to column, with 255 for a character the edition does
        // not use. The character 1 is at column 30, where charTableSetZero() finds it too. For
        // Skelvane, ? is at 11 and ! at 12, the other way round from the built table, because
        // building it exchanges these two columns.
        QCOMPARE(Row(SvColumnTable[0]), sv);
        QCOMPARE(Row(MwColumnTable[0]), mw);
    }

    void columnTableRows_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("row");
        for (int k = 0; k < 8; ++k) {
            QTest::addRow("Skelvane row %d", k) << Skelvane << k;
            QTest::addRow("Morrowick row %d", k) << Morrowick << k;
        }
    }

    void columnTableRows()
    {
        QFETCH(int, edition);
        QFETCH(int, row);
        const QList<int> bytes = edition == Skelvane ? Row(SvColumnTable[std::size_t(row)])
                                                     : Row(MwColumnTable[std::size_t(row)]);
        const QList<int> rowZero = edition == Skelvane ? Row(SvColumnTable[0]) : Row(MwColumnTable[0]);
        const std::string_view alphabet = edition == Skelvane ? SvAlphabet : MwAlphabet;
        // The explicit lengths 9 and 4 keep the leading zero byte. Without them the string would
        // end at that byte and be empty, and no character would count as unused.
        const std::string unused = edition == Skelvane ? std::string("\0AEIOUVW*", 9)
                                                       : std::string("\0OVW", 4);

        std::vector<int> columns;
        for (qsizetype place = 0; place < bytes.size(); ++place) {
            const char character = alphabet[std::size_t(place)];
            const bool isUnused = unused.find(character) != std::string::npos;
            if (isUnused) {
                QCOMPARE(bytes[place], 255);
            } else {
                // Each row is row 0 XORed with the row's mask: the character 1 moves from column
                // 30 to 30 ^ 16 = 14 in row 1. Unused places are checked separately because their
                // 255 stays 255 in every row and is not XORed.
                QCOMPARE(bytes[place], rowZero[place] ^ RowMask[std::size_t(row)]);
                columns.push_back(bytes[place]);
            }
        }
        // Once sorted, the used columns must be exactly 0 to 31. Skelvane keeps 41 - 9 = 32 places
        // and Morrowick 36 - 4 = 32, so a duplicate column would also mean a missing one.
        std::sort(columns.begin(), columns.end());
        std::vector<int> everyColumn(32);
        std::iota(everyColumn.begin(), everyColumn.end(), 0);
        QCOMPARE(columns, everyColumn);
    }

    void charTableSets_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("set");
        for (int k = 0; k < 8; ++k) {
            QTest::addRow("Skelvane set %d", k) << Skelvane << k;
            QTest::addRow("Morrowick set %d", k) << Morrowick << k;
        }
    }

    void charTableSets()
    {
        QFETCH(int, edition);
        QFETCH(int, set);
        // The builder must replace what the string held; appending to it would give the wrong
        // size.
        std::string table = "previous content";
        if (edition == Skelvane)
            BuildSvCharTable(table);
        else
            BuildMwCharTable(table);
        QCOMPARE(table.size(), std::size_t{256});
        // The global tables were filled by BuildCharTables() in initTestCase() or cleanup(), so
        // this ties the separate builders to the combined one.
        QCOMPARE(table, edition == Skelvane ? SvCharTable : MwCharTable);

        const std::string_view setZero = edition == Skelvane ? SvSetZeroColumns : MwSetZeroColumns;
        const int mask = RowMask[std::size_t(set)];
        for (int column = 0; column < 32; ++column) {
            // A table is eight sets of 32 columns in a row. Skelvane exchanges columns 11 and 12
            // after the XOR. In set 1, mask 16, column 0 takes set-zero column 16, while column 27
            // gives 27 ^ 16 = 11 and takes column 12.
            const int source = edition == Skelvane ? Exchanged(column ^ mask) : column ^ mask;
            QCOMPARE(table[std::size_t(set * 32 + column)], setZero[std::size_t(source)]);
        }
    }

    void charTableSetZero()
    {
        // The two strings differ only at columns 3, 11, 12 and 21, where Skelvane has & ! ? % and
        // Morrowick has A U I E.
        QCOMPARE(SvCharTable.substr(0, 32), std::string("NXT&24HLDRZ!?K3P76YB9%S5JGQ8CM1F"));
        QCOMPARE(MwCharTable.substr(0, 32), std::string("NXTA24HLDRZUIK3P76YB9ES5JGQ8CM1F"));
    }

    void releaseCharTables()
    {
        // Building has to work again after a release, since cleanup() depends on it to restore the
        // tables.
        ReleaseCharTables();
        QVERIFY(SvCharTable.empty());
        QVERIFY(MwCharTable.empty());
        BuildCharTables();
        QCOMPARE(SvCharTable.size(), std::size_t{256});
        QCOMPARE(MwCharTable.size(), std::size_t{256});
    }

    void swapBytes_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<uint>("swapped");
        QTest::newRow("zero") << 0u << 0u;
        QTest::newRow("low byte moves up") << 0x00FFu << 0xFF00u;
        QTest::newRow("high byte moves down") << 0x0600u << 0x0006u;
        QTest::newRow("both bytes") << 0x1234u << 0x3412u;
        QTest::newRow("all ones") << 0xFFFFu << 0xFFFFu;
    }

    void swapBytes()
    {
        QFETCH(uint, value);
        QFETCH(uint, swapped);
        // The casts to uint let QCOMPARE see the same type on both sides; the argument is narrowed
        // to 16 bits first.
        QCOMPARE(uint(SwapBytes(std::uint16_t(value))), swapped);
    }

    // ---- Split into symbols ----

    void splitBitLayout_data()
    {
        QTest::addColumn<uint>("w0");
        QTest::addColumn<uint>("w1");
        QTest::addColumn<uint>("w2");
        QTest::addColumn<QList<int>>("symbols");
        // The 16 bits of W0, the 16 of W1 and the low 8 of W2 make 40 bits, which is eight symbols
        // of five bits. Symbol 7 holds the lowest bits and symbol 0 the highest. Symbols 4 and 1
        // each straddle two words, so each of them has two rows, one for each part.
        QTest::newRow("all zero") << 0u << 0u << 0u << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("all ones") << 0xFFFFu << 0xFFFFu << 0xFFu << QList<int>{31, 31, 31, 31, 31, 31, 31, 31};
        QTest::newRow("W0 bits 4-0 make symbol 7") << 0x001Fu << 0u << 0u << QList<int>{0, 0, 0, 0, 0, 0, 0, 31};
        QTest::newRow("W0 bits 9-5 make symbol 6") << 0x03E0u << 0u << 0u << QList<int>{0, 0, 0, 0, 0, 0, 31, 0};
        QTest::newRow("W0 bits 14-10 make symbol 5") << 0x7C00u << 0u << 0u << QList<int>{0, 0, 0, 0, 0, 31, 0, 0};
        QTest::newRow("W0 bit 15 is symbol 4 bit 0") << 0x8000u << 0u << 0u << QList<int>{0, 0, 0, 0, 1, 0, 0, 0};
        // Four bits set here sit above bit 0 of symbol 4, which comes from W0: 15 shifted left by
        // one is 30.
        QTest::newRow("W1 bits 3-0 are symbol 4 bits 4-1") << 0u << 0x000Fu << 0u << QList<int>{0, 0, 0, 0, 30, 0, 0, 0};
        QTest::newRow("W1 bits 8-4 make symbol 3") << 0u << 0x01F0u << 0u << QList<int>{0, 0, 0, 31, 0, 0, 0, 0};
        QTest::newRow("W1 bits 13-9 make symbol 2") << 0u << 0x3E00u << 0u << QList<int>{0, 0, 31, 0, 0, 0, 0, 0};
        QTest::newRow("W1 bits 15-14 are symbol 1 bits 1-0") << 0u << 0xC000u << 0u << QList<int>{0, 3, 0, 0, 0, 0, 0, 0};
        // Three bits set here sit above the two that W1 supplies: 7 shifted left by two is 28.
        QTest::newRow("W2 bits 2-0 are symbol 1 bits 4-2") << 0u << 0u << 0x0007u << QList<int>{0, 28, 0, 0, 0, 0, 0, 0};
        QTest::newRow("W2 bits 7-3 make symbol 0") << 0u << 0u << 0x00F8u << QList<int>{31, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("W2 bits 15-8 are ignored") << 0u << 0u << 0xFF00u << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("lowest bit of each symbol")
            << 0x8421u << 0x4210u << 0x0008u << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
    }

    void splitBitLayout()
    {
        QFETCH(uint, w0);
        QFETCH(uint, w1);
        QFETCH(uint, w2);
        QFETCH(QList<int>, symbols);
        // Starting from 0xFFFF exposes a symbol that the split fails to write or only ORs into.
        PwSymbols.fill(0xFFFF);
        PwWords = {std::uint16_t(w0), std::uint16_t(w1), std::uint16_t(w2)};
        SplitIntoSymbols();
        QCOMPARE(Symbols(), symbols);
    }

    void highByteOfW2HasNoEffect_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("Skelvane") << Skelvane;
        QTest::newRow("Morrowick") << Morrowick;
    }

    void highByteOfW2HasNoEffect()
    {
        QFETCH(int, edition);
        GameEdition = edition;
        // These are the W0 and W1 of stage 6-10 with extra set and 9:59:59 under Skelvane, so most
        // symbols are not zero. The test then tries all 255 non-zero high bytes of W2 for three
        // low bytes; neither the symbols nor the text may change.
        const std::uint16_t w0 = 0xFBBB, w1 = 0x869E;
        for (unsigned low : {0x00u, 0x5Au, 0xFFu}) {
            PwWords = {w0, w1, std::uint16_t(low)};
            SplitIntoSymbols();
            const QList<int> symbols = Symbols();
            const QByteArray text = Password();
            for (unsigned high = 1; high <= 0xFF; ++high) {
                PwWords = {w0, w1, std::uint16_t(high << 8 | low)};
                SplitIntoSymbols();
                QCOMPARE(Symbols(), symbols);
                QCOMPARE(Password(), text);
            }
        }
    }

    // ---- Puzzle mode ----

    void puzzleWords_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<uint>("w0");
        QTest::addColumn<uint>("w1");
        QTest::addColumn<uint>("w2");

        // W0 holds the stage in bits 0-6, extra in bit 7, seconds in bits 8-13 and the two low
        // bits of the minutes in bits 14-15. W1 holds the other four minute bits in bits 0-3 and
        // the hours in bits 4-7. Skelvane puts a check byte above them and 0xFF in W2, while
        // Morrowick repeats the low byte of W0 there and its high byte in W2.
        QTest::newRow("Skelvane 1-1 0:00:00: check byte 255")
            << Skelvane << 0 << 0 << 0 << 0 << 0 << 0u << 0xFF00u << 0x00FFu;
        QTest::newRow("Morrowick 1-1 0:00:00: all zero")
            << Morrowick << 0 << 0 << 0 << 0 << 0 << 0u << 0u << 0u;
        // Worked through: 59 + 128 is 0xBB, seconds 59 add 0x3B00 and the low minute bits 3 add
        // 0xC000, giving 0xFBBB. The rest of the minutes, 59 >> 2 = 14, and hours 9 give 0x9E. The
        // check byte is 255 - (59 + 3 + 59) = 134 = 0x86.
        QTest::newRow("Skelvane 6-10 extra 9:59:59: check byte 134")
            << Skelvane << 59 << 1 << 9 << 59 << 59 << 0xFBBBu << 0x869Eu << 0x00FFu;
        QTest::newRow("Morrowick 6-10 extra 9:59:59: W0 repeated")
            << Morrowick << 59 << 1 << 9 << 59 << 59 << 0xFBBBu << 0xBB9Eu << 0x00FBu;
        QTest::newRow("Skelvane stage bits 0-6")
            << Skelvane << 0x55 << 0 << 0 << 0 << 0 << 0x0055u << 0xAA00u << 0x00FFu;
        QTest::newRow("Skelvane extra flag is bit 7, outside the check")
            << Skelvane << 0 << 1 << 0 << 0 << 0 << 0x0080u << 0xFF00u << 0x00FFu;
        QTest::newRow("Skelvane seconds at bits 8-13")
            << Skelvane << 0 << 0 << 0 << 0 << 0x2A << 0x2A00u << 0xD500u << 0x00FFu;
        // 0x27 is 100111 in binary. Its low bits 11 go to the top of W0 and 1001 = 9 to the bottom
        // of W1. Only the low part counts in the check: 255 - 3 = 0xFC.
        QTest::newRow("Skelvane minutes split over W0 and W1")
            << Skelvane << 0 << 0 << 0 << 0x27 << 0 << 0xC000u << 0xFC09u << 0x00FFu;
        QTest::newRow("Skelvane hours at W1 bits 4-7, outside the check")
            << Skelvane << 0 << 0 << 0xF << 0 << 0 << 0u << 0xFFF0u << 0x00FFu;
        QTest::newRow("Skelvane inputs beyond their width lose the high bits")
            << Skelvane << 128 << 2 << 16 << 64 << 64 << 0u << 0xFF00u << 0x00FFu;
        // After the cut the inputs are stage 5, extra 0, 3 hours, 1 minute and 2 seconds. No bit
        // that is cut off may spill into the neighbouring field.
        QTest::newRow("Morrowick inputs beyond their width lose the high bits")
            << Morrowick << 128 + 5 << 2 << 16 + 3 << 64 + 1 << 64 + 2 << 0x4205u << 0x0530u << 0x0042u;
    }

    void puzzleWords()
    {
        QFETCH(int, edition);
        QFETCH(int, stage);
        QFETCH(int, extra);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(uint, w0);
        QFETCH(uint, w1);
        QFETCH(uint, w2);
        GameEdition = edition;
        PuzStage = std::uint16_t(stage);
        PuzExtra = std::uint16_t(extra);
        PuzHours = std::uint16_t(hours);
        PuzMinutes = std::uint16_t(minutes);
        PuzSeconds = std::uint16_t(seconds);
        // The encoder has to overwrite all three words. Bits it merely ORed into the old content
        // would stay set here.
        PwWords = {0xFFFF, 0xFFFF, 0xFFFF};
        EncodePuzzleMode();
        QCOMPARE(uint(PwWords[0]), w0);
        QCOMPARE(uint(PwWords[1]), w1);
        QCOMPARE(uint(PwWords[2]), w2);
    }

    void puzzleCheckByte_data()
    {
        QTest::addColumn<int>("field");   // 0 stage, 1 extra, 2 hours, 3 minutes, 4 seconds
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("changesCheck");
        QTest::newRow("extra set") << 1 << 1 << false;
        QTest::newRow("hours") << 2 << 7 << false;
        // 10 and 14 both end in the bits 10, so the part of the minutes that enters the check
        // remains 2.
        QTest::newRow("minutes bits 2-5 only") << 3 << 10 + 4 << false;
        QTest::newRow("stage") << 0 << 31 << true;
        QTest::newRow("seconds") << 4 << 45 << true;
        QTest::newRow("minutes bits 0-1") << 3 << 11 << true;
    }

    void puzzleCheckByte()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(bool, changesCheck);
        // The order must match the field numbers in puzzleCheckByte_data().
        std::uint16_t *const fields[] = {&PuzStage, &PuzExtra, &PuzHours, &PuzMinutes, &PuzSeconds};
        PuzStage = 12;
        PuzHours = 2;
        PuzMinutes = 10;
        PuzSeconds = 30;
        EncodePuzzleMode();
        const int before = PwWords[1] >> 8;
        // The minutes, 10, add only their two low bits, 10 & 3 = 2, so the byte is 255 - 44 = 211.
        QCOMPARE(before, 255 - (12 + 2 + 30));

        *fields[field] = std::uint16_t(value);
        EncodePuzzleMode();
        const int after = PwWords[1] >> 8;
        QCOMPARE(after != before, changesCheck);
        QCOMPARE(int(PwWords[2]), 0xFF);
    }

    void puzzleEditionTailsOverWindowRange_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("Skelvane") << Skelvane;
        QTest::newRow("Morrowick") << Morrowick;
    }

    // Every input the window can give: stages 1-1 to 6-10, extra set, 0:00:00 to 9:59:59.
    void puzzleEditionTailsOverWindowRange()
    {
        QFETCH(int, edition);
        GameEdition = edition;
        // Failures are counted and compared once after the loop, because a QCOMPARE inside the
        // lambda would only leave that one call and the loop would go on.
        int failures = 0;
        ForEachWindowPuzzleInput([&](unsigned stage, unsigned extra, unsigned hours, unsigned minutes,
                                     unsigned seconds) {
            PuzStage = std::uint16_t(stage);
            PuzExtra = std::uint16_t(extra);
            PuzHours = std::uint16_t(hours);
            PuzMinutes = std::uint16_t(minutes);
            PuzSeconds = std::uint16_t(seconds);
            EncodePuzzleMode();
            SplitIntoSymbols();
            const unsigned w0 = PwWords[0], w1 = PwWords[1], w2 = PwWords[2];
            // Stage, low minute bits and seconds sum to at most 59 + 3 + 59 = 121, so the Skelvane
            // check byte stays at 134 or more and never wraps. With W2 at 0xFF, symbol 0 is 31 and
            // the three high bits of symbol 1 are set, worth 28; the top two bits of W1 supply the
            // rest. Morrowick repeats W0 across the byte boundary of W1 and W2.
            const bool good = edition == Skelvane
                ? w2 == 0xFF && (w1 >> 8) == 255u - (stage + (minutes & 3u) + seconds)
                    && PwSymbols[0] == 31 && PwSymbols[1] == 28 + (w1 >> 14)
                : (w1 >> 8) == (w0 & 0xFF) && w2 == w0 >> 8;
            failures += good ? 0 : 1;
        });
        QCOMPARE(failures, 0);
    }

    // ---- Vs. mode ----

    void vsWords_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("continues");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("goodEnding");
        QTest::addColumn<int>("character");
        QTest::addColumn<int>("bank");
        QTest::addColumn<QByteArray>("freed");
        QTest::addColumn<uint>("w0");
        QTest::addColumn<uint>("w1");
        QTest::addColumn<uint>("w2");
        const QByteArray none(8, '\0');

        // The check value is the sum of the fields XORed with 0x2DB, ten bits wide. Its two low
        // bits are in W1 bits 14-15 and the other eight in W2. For sum 0 it is 0x2DB itself: the
        // low bits 11 give 0xC000, and 0x2DB >> 2 is 0xB6.
        QTest::newRow("all zero: the check value 0x2DB alone")
            << 0 << 0 << 0 << 0 << 0 << 0 << none << 0u << 0xC000u << 0x00B6u;
        QTest::newRow("default character: W1 bits 0-2 hold 2, sum 4")
            << 0 << 0 << 0 << 0 << 4 << 0 << none << 0u << 0xC002u << 0x00B7u;
        // The sum is 11 + 127 + 3 + 1 + 3 + 1, plus 8 for the freed characters, each counted as
        // one although its byte is 2. 154 ^ 0x2DB is 0x241, which splits into 0x4000 in W1 and
        // 0x90 in W2.
        QTest::newRow("every field full: Gorvath, place 3 of bank 1, sum 154")
            << 11 << 127 << 3 << 1 << 3 << 1 << QByteArray(8, '\2') << 0xFDFFu << 0x47F9u << 0x0090u;
        // Stage 10 sits at W0 bits 7-10, above the seven bits of the continues: 10 << 7 = 0x0500.
        QTest::newRow("extra stage Zintar fits the stage field")
            << 10 << 0 << 0 << 0 << 0 << 0 << none << 0x0500u << 0x4000u << 0x00B4u;
        QTest::newRow("difficulty and ending at bits 11-13")
            << 0 << 0 << 2 << 1 << 0 << 0 << none << 0x3000u << 0x0000u << 0x00B6u;
        // The length 8 is needed because the bytes include zeros; without it the QByteArray would
        // end at the first one. The first and last flags make 0x81, and 0x81 << 3 is 0x0408.
        QTest::newRow("freed flags at W1 bits 3-10, counted in the check")
            << 0 << 0 << 0 << 0 << 0 << 0 << QByteArray("\2\0\0\0\0\0\0\2", 8) << 0u << 0x4408u << 0x00B6u;
        QTest::newRow("inputs beyond their width lose the high bits")
            << 16 << 128 << 4 << 2 << 16 << 2 << none << 0u << 0xC000u << 0x00B6u;
    }

    void vsWords()
    {
        QFETCH(int, stage);
        QFETCH(int, continues);
        QFETCH(int, difficulty);
        QFETCH(int, goodEnding);
        QFETCH(int, character);
        QFETCH(int, bank);
        QFETCH(QByteArray, freed);
        QFETCH(uint, w0);
        QFETCH(uint, w1);
        QFETCH(uint, w2);
        VsStage = std::uint16_t(stage);
        VsContinues = std::uint16_t(continues);
        VsDifficulty = std::uint16_t(difficulty);
        VsGoodEnding = std::uint16_t(goodEnding);
        VsCharacter = std::uint16_t(character);
        VsCharBank = std::uint16_t(bank);
        // std::copy writes as many bytes as `freed` holds, so each row must supply no more than
        // VsFreed has room for.
        std::copy(freed.begin(), freed.end(), VsFreed.begin());
        PwWords = {0xFFFF, 0xFFFF, 0xFFFF};
        EncodeVsMode();
        QCOMPARE(uint(PwWords[0]), w0);
        QCOMPARE(uint(PwWords[1]), w1);
        QCOMPARE(uint(PwWords[2]), w2);
    }

    void vsCheckCountsFreedCharacters_data()
    {
        QTest::addColumn<QByteArray>("freed");
        QTest::addColumn<uint>("flags");
        QTest::newRow("first freed") << QByteArray("\2\0\0\0\0\0\0\0", 8) << 0x01u;
        QTest::newRow("last freed") << QByteArray("\0\0\0\0\0\0\0\2", 8) << 0x80u;
        QTest::newRow("a byte of 1") << QByteArray("\0\0\0\1\0\0\0\0", 8) << 0x08u;
        // Any non-zero byte counts as one freed character. Adding the byte values themselves would
        // make this row's sum 255 too large for the comparison below.
        QTest::newRow("a byte of 255") << QByteArray("\0\0\0\0\xFF\0\0\0", 8) << 0x10u;
    }

    // Only how many characters are freed reaches the check value, not which.
    void vsCheckCountsFreedCharacters()
    {
        QFETCH(QByteArray, freed);
        QFETCH(uint, flags);
        VsCharacter = 4;
        VsContinues = 9;
        std::copy(freed.begin(), freed.end(), VsFreed.begin());
        EncodeVsMode();
        // Puts the ten-bit check value back together from the top two bits of W1 and the low byte
        // of W2. Each row frees one character, so the sum is 1 + 9 + 4 = 14, and 14 ^ 0x2DB =
        // 0x2D5.
        const unsigned check = (PwWords[1] >> 14 | unsigned(PwWords[2]) << 2) & 0x3FF;
        QCOMPARE(check, (1u + 9 + 4) ^ 0x2DBu);
        QCOMPARE((PwWords[1] >> 3) & 0xFFu, flags);
    }

    // ---- Stage Clear mode ----

    void stageClearWords_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("stageHigh");
        QTest::addColumn<int>("stageLow");
        QTest::addColumn<int>("round");
        QTest::addColumn<int>("special");
        QTest::addColumn<uint>("w0");
        QTest::addColumn<uint>("w1");
        QTest::addColumn<uint>("w2");

        QTest::newRow("all zero") << 0 << 0 << 0 << 0 << 0 << 0u << 0u << 0u;
        // W1 holds score bit 16 in bit 0, the low stage number in bits 1-3, the high one in bits
        // 4-7, the round in bits 8-11 and the special flag in bit 12. The sum starts at bit 13 and
        // continues in W2. Stage 1-1 gives 0x02 + 0x10, and the sum 2 << 13 adds 0x4000.
        QTest::newRow("score 0 at 1-1: sum 2") << 0 << 1 << 1 << 0 << 0 << 0u << 0x4012u << 0u;
        // 99999 is 0x1869F, and only its low byte, 159, enters the sum: 159 + 6 + 1 + 6 + 1 = 173.
        // The low three bits of 173 are 5, which gives 0xA000 in W1, and 173 >> 3 = 21 = 0x15 goes
        // to W2.
        QTest::newRow("99999 at the final stage: sum 173")
            << 99999 << 6 << 1 << 6 << 1 << 0x869Fu << 0xB663u << 0x0015u;
        QTest::newRow("65536 sets W1 bit 0 only") << 65536 << 0 << 0 << 0 << 0 << 0u << 0x0001u << 0u;
        // 131072 is bit 17 of the score. Only bit 16 of the high part has a place in W1, so
        // nothing of this value remains.
        QTest::newRow("131072 encodes like 0") << 131072 << 0 << 0 << 0 << 0 << 0u << 0u << 0u;
        // 300 and 556 both have the low byte 44, so they share W1 and W2 and differ in W0 alone.
        QTest::newRow("300 and 556 share the sum (300)") << 300 << 0 << 0 << 0 << 0 << 300u << 0x8000u << 0x0005u;
        QTest::newRow("300 and 556 share the sum (556)") << 556 << 0 << 0 << 0 << 0 << 556u << 0x8000u << 0x0005u;
        // The sum is 255 + 15 + 7 + 15 + 1 = 293, nine bits long. Its low three bits, 5, go to W1,
        // and 293 >> 3 = 36 = 0x24 to W2.
        QTest::newRow("largest sum 293 reaches W2 bit 5")
            << 255 << 15 << 7 << 15 << 1 << 0x00FFu << 0xBFFEu << 0x0024u;
        QTest::newRow("inputs beyond their width lose the high bits")
            << 0 << 16 << 8 << 16 << 2 << 0u << 0u << 0u;
    }

    void stageClearWords()
    {
        QFETCH(int, score);
        QFETCH(int, stageHigh);
        QFETCH(int, stageLow);
        QFETCH(int, round);
        QFETCH(int, special);
        QFETCH(uint, w0);
        QFETCH(uint, w1);
        QFETCH(uint, w2);
        ClearScoreLow = std::uint16_t(score & 0xFFFF);
        ClearScoreHigh = std::uint16_t(score >> 16);
        ClearStageHigh = std::uint16_t(stageHigh);
        ClearStageLow = std::uint16_t(stageLow);
        ClearRound = std::uint16_t(round);
        ClearSpecial = std::uint16_t(special);
        PwWords = {0xFFFF, 0xFFFF, 0xFFFF};
        EncodeStageClearMode();
        QCOMPARE(uint(PwWords[0]), w0);
        QCOMPARE(uint(PwWords[1]), w1);
        QCOMPARE(uint(PwWords[2]), w2);
        // ClearFinalState is 0 here, so the encoder must leave the input as it was. Even the 2 of
        // the last row stays 2, though only its low bit would reach W1.
        QCOMPARE(int(ClearSpecial), special);
    }

    void stageClearFinalState_data()
    {
        QTest::addColumn<int>("special");
        QTest::addColumn<int>("finalState");
        QTest::addColumn<int>("specialAfter");
        QTest::newRow("final state 1 sets the flag") << 0 << 1 << 1;
        QTest::newRow("final state 0 leaves it clear") << 0 << 0 << 0;
        QTest::newRow("final state 2 leaves it clear") << 0 << 2 << 0;
        QTest::newRow("final state 0 leaves it set") << 1 << 0 << 1;
        QTest::newRow("final state 1 with the flag set") << 1 << 1 << 1;
        // Final state 1 changes the flag only when it is 0. A 2 is not turned into 1, so its low
        // bit, which is what gets encoded, remains 0.
        QTest::newRow("final state 1 leaves a non-zero flag as it is") << 2 << 1 << 2;
    }

    void stageClearFinalState()
    {
        QFETCH(int, special);
        QFETCH(int, finalState);
        QFETCH(int, specialAfter);
        // Sets each input again on every call, because the encoder can write to ClearSpecial. The
        // words are returned by value, so a second call does not alter the first result.
        auto encode = [](int specialValue, int finalValue) {
            ClearScoreLow = 4321;
            ClearStageHigh = 6;
            ClearStageLow = 1;
            ClearRound = 6;
            ClearSpecial = std::uint16_t(specialValue);
            ClearFinalState = std::uint16_t(finalValue);
            EncodeStageClearMode();
            return PwWords;
        };
        const auto words = encode(special, finalState);
        // This has to come before the next comparison, whose call to encode() assigns ClearSpecial
        // anew. That second call shows that final state 1 has no effect on the words beyond the
        // flag it sets.
        QCOMPARE(int(ClearSpecial), specialAfter);
        QCOMPARE(words, encode(specialAfter, 0));
    }

    // ---- Text step ----

    void wholePasswords_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("set");
        QTest::addColumn<QList<int>>("symbols");
        QTest::addColumn<QByteArray>("password");
        const QList<int> zero{0, 0, 0, 0, 0, 0, 0, 0};

        // Symbol 0 everywhere shows the set-0 columns 0, 16, 8, 24, 4, 20, 28, 12.
        QTest::newRow("Skelvane, all zero") << Skelvane << 0 << zero << QByteArray("N7DJ29C!");
        QTest::newRow("Morrowick, all zero") << Morrowick << 0 << zero << QByteArray("N7DJ29CI");
        // Set 1 XORs the columns with 16, so neighbouring positions trade characters: N7 becomes
        // 7N and DJ becomes JD. The last two do not simply trade, because they cross the exchanged
        // columns 11 and 12.
        QTest::newRow("Skelvane set 1, all zero") << Skelvane << 1 << zero << QByteArray("7NJD92?8");
        // A symbol equal to its position's mask lands on column 0, which is N. Position 0 has mask
        // 0, so symbol 3 there shows column 3, the & sign.
        QTest::newRow("the & sign is a plain character")
            << Skelvane << 0 << QList<int>{3, 16, 8, 24, 4, 20, 28, 12} << QByteArray("&NNNNNNN");
        // The XOR takes the first three symbols to columns 11, 11 and 12. The backslash in the
        // expected text keeps the compiler from reading two question marks and an exclamation mark
        // as a trigraph.
        QTest::newRow("Skelvane, symbols 11 and 12 at position 0")
            << Skelvane << 0 << QList<int>{11, 11 ^ 16, 12 ^ 8, 0, 0, 0, 0, 0} << QByteArray("?\?!J29C!");
        QTest::newRow("Morrowick, symbols 11 and 12 at position 0")
            << Morrowick << 0 << QList<int>{11, 11 ^ 16, 12 ^ 8, 0, 0, 0, 0, 0} << QByteArray("UUIJ29CI");
    }

    void wholePasswords()
    {
        QFETCH(int, edition);
        QFETCH(int, set);
        QFETCH(QList<int>, symbols);
        QFETCH(QByteArray, password);
        GameEdition = edition;
        CharSetIndex = std::uint8_t(set);
        SetSymbols(symbols);
        QCOMPARE(Password(), password);
    }

    void wholePasswordsFromEncoders_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("mode");   // 0 Puzzle, 1 Vs., 2 Stage Clear
        QTest::addColumn<QByteArray>("password");
        // The words 0, 0xFF00 and 0xFF split into the symbols 31, 31, 31, 16, 0, 0, 0, 0. After
        // the position masks the first four are columns 31, 15, 23 and 8, which show F, P, 5 and
        // D. The zeros end in the same 29C! as in wholePasswords_data().
        QTest::newRow("Skelvane Puzzle 1-1 0:00:00") << Skelvane << 0 << QByteArray("FP5D29C!");
        QTest::newRow("Morrowick Puzzle 1-1 0:00:00") << Morrowick << 0 << QByteArray("N7DJ29CI");
        QTest::newRow("Skelvane Puzzle 6-10 extra 9:59:59") << Skelvane << 1 << QByteArray("F3?6GZX5");
        QTest::newRow("Morrowick Puzzle 6-10 extra 9:59:59") << Morrowick << 1 << QByteArray("F1EXGZX5");
        QTest::newRow("Skelvane Vs. all zero") << Skelvane << 2 << QByteArray("S?DJ29C!");
        QTest::newRow("Skelvane Vs. every field full") << Skelvane << 3 << QByteArray("Y6?L5?BB");
        QTest::newRow("Skelvane Stage Clear score 0 at 1-1") << Skelvane << 4 << QByteArray("N6DGN9C!");
        QTest::newRow("Skelvane Stage Clear 99999 final") << Skelvane << 5 << QByteArray("THB1&%DB");
        QTest::newRow("Morrowick Stage Clear 99999 final") << Morrowick << 5 << QByteArray("THB1AEDB");
    }

    void wholePasswordsFromEncoders()
    {
        QFETCH(int, edition);
        QFETCH(int, mode);
        QFETCH(QByteArray, password);
        GameEdition = edition;
        // Modes 0 and 1 run the Puzzle encoder, 2 and 3 the Vs. encoder, 4 and 5 the Stage Clear
        // encoder. Inputs a case does not set are the zeros left by init().
        switch (mode) {
        case 0:
            EncodePuzzleMode();
            break;
        case 1:
            PuzStage = 59;
            PuzExtra = 1;
            PuzHours = 9;
            PuzMinutes = 59;
            PuzSeconds = 59;
            EncodePuzzleMode();
            break;
        case 2:
            EncodeVsMode();
            break;
        case 3:
            VsStage = 11;
            VsContinues = 127;
            VsDifficulty = 3;
            VsGoodEnding = 1;
            VsCharacter = 3;
            VsCharBank = 1;
            VsFreed.fill(2);
            EncodeVsMode();
            break;
        case 4:
            ClearStageHigh = 1;
            ClearStageLow = 1;
            EncodeStageClearMode();
            break;
        case 5:
            // The score is passed in two 16-bit halves: 99999 is 0x869F in the low one and 1 in
            // the high one.
            ClearScoreLow = 99999 & 0xFFFF;
            ClearScoreHigh = 99999 >> 16;
            ClearStageHigh = 6;
            ClearStageLow = 1;
            ClearRound = 6;
            ClearSpecial = 1;
            EncodeStageClearMode();
            break;
        }
        CharSetIndex = 0;
        // The encoder fills PwWords, this call derives PwSymbols from them, and Password() reads
        // only the symbols. Without it the text would show the zeros from init().
        SplitIntoSymbols();
        QCOMPARE(Password(), password);
    }

    void characterSets_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("set");
        for (int k = 0; k < 8; ++k)
            QTest::addRow("Skelvane set %d", k) << Skelvane << k;
        // One row is enough, since Morrowick does not use the character set index;
        // morrowickIgnoresCharSetIndex() covers that.
        QTest::newRow("Morrowick") << Morrowick << 0;
    }

    // Each position shows every character of the edition once over the 32 symbols.
    void characterSets()
    {
        QFETCH(int, edition);
        QFETCH(int, set);
        GameEdition = edition;
        const QByteArray &allowed = edition == Skelvane ? SvCharacters : MwCharacters;
        const std::string_view setZero = edition == Skelvane ? SvSetZeroColumns : MwSetZeroColumns;
        const int setMask = RowMask[std::size_t(set)];
        std::array<QByteArray, 8> shown;
        for (int s = 0; s < 32; ++s) {
            PwSymbols.fill(std::uint16_t(s));
            // Set again before each password, because the text step may write to CharSetIndex.
            CharSetIndex = std::uint8_t(set);
            const QByteArray text = Password();
            QCOMPARE(text.size(), 8);
            for (int p = 0; p < 8; ++p) {
                const int plain = s ^ RowMask[std::size_t(p)];
                // Skelvane exchanges columns 11 and 12 twice: in the symbol map, and again in the
                // character table after the set's XOR. In set 0 the two cancel out. In set 1,
                // symbol 0 at position 7 gives 12, exchanged to 11, then 11 ^ 16 = 27, which shows
                // 8.
                const int column = edition == Skelvane ? Exchanged(Exchanged(plain) ^ setMask) : plain;
                QCOMPARE(text[p], setZero[std::size_t(column)]);
                shown[std::size_t(p)] += text[p];
            }
        }
        // Each string holds 32 characters from one position. Equality with the sorted edition
        // characters means none is repeated, missing or foreign.
        for (QByteArray &characters : shown) {
            std::sort(characters.begin(), characters.end());
            QByteArray expected = allowed;
            std::sort(expected.begin(), expected.end());
            QCOMPARE(characters, expected);
        }
    }

    void morrowickIgnoresCharSetIndex_data()
    {
        QTest::addColumn<int>("set");
        QTest::newRow("set 1") << 1;
        QTest::newRow("set 7") << 7;
        QTest::newRow("set 8, beyond the sets") << 8;
        QTest::newRow("set 255") << 255;
    }

    void morrowickIgnoresCharSetIndex()
    {
        QFETCH(int, set);
        GameEdition = Morrowick;
        const QList<int> symbols{1, 5, 9, 13, 17, 21, 25, 29};
        SetSymbols(symbols);
        // Taken while CharSetIndex is still the 0 from init(), so it is the reference for the
        // other index values.
        const QByteArray plain = Password();
        CharSetIndex = std::uint8_t(set);
        QCOMPARE(Password(), plain);
        // The text step sets the index back to 0 under Morrowick. An index of 8 or 255 causes no
        // report there either, or cleanup() would fail.
        QCOMPARE(int(CharSetIndex), 0);
    }

    void previousTextNeverSurvives()
    {
        SetSymbols({4, 8, 15, 16, 23, 31, 0, 2});
        // The first call meets text longer than a password, the second one a string that already
        // holds eight characters. Both must replace it, not append to it or overwrite only a part.
        std::string text(100, 'x');
        SymbolsToPassword(text);
        const std::string first = text;
        QCOMPARE(first.size(), std::size_t{8});
        SymbolsToPassword(text);
        QCOMPARE(text, first);
    }

    void symbolWiderThanFiveBitsUsesItsLowBits()
    {
        const QList<int> symbols{31, 1, 2, 3, 4, 5, 6, 7};
        SetSymbols(symbols);
        const QByteArray plain = Password();
        // Each amount added is a multiple of 32, so the low five bits survive, even in the last
        // symbol, where the sum wraps at 16 bits. For the first one, 31 + 32 + 0xFF00 is 0xFF3F,
        // whose low five bits are still 31.
        for (std::size_t p = 0; p < PwSymbols.size(); ++p)
            PwSymbols[p] = std::uint16_t(PwSymbols[p] + 32 * (p + 1) + 0xFF00);
        QCOMPARE(Password(), plain);
    }

    void textStepMakesNoHeapAllocation()
    {
        std::string reused(64, 'x');   // capacity beyond the small-string buffer
        // Correct passwords are only counted inside the loop. A test macro there might allocate
        // memory itself and spoil the measurement.
        std::size_t madeOfEight = 0;
        const std::size_t before = allocationcounter::Count();
        for (int edition : {Skelvane, Morrowick}) {
            GameEdition = edition;
            for (int set = 0; set < 8; ++set) {
                for (int s = 0; s < 32; ++s) {
                    PwSymbols.fill(std::uint16_t(s));
                    CharSetIndex = std::uint8_t(set);
                    SymbolsToPassword(reused);
                    // Starts without reserved capacity, so the eight characters must fit the
                    // string's built-in buffer. `reused` covers the other case, a string that
                    // already owns heap memory.
                    std::string fresh;
                    SymbolsToPassword(fresh);
                    madeOfEight += reused.size() == 8 && fresh == reused ? 1 : 0;
                }
            }
        }
        // Read before the comparisons below, so that whatever they allocate is not counted.
        const std::size_t allocations = allocationcounter::Count() - before;
        QCOMPARE(madeOfEight, std::size_t{2 * 8 * 32});
        QCOMPARE(allocations, std::size_t{0});

        // The counter does see an allocation when there is one.
        const std::size_t probe = allocationcounter::Count();
        // 100 characters exceed the small-string buffer and force an allocation. Without this
        // check, a counter that never moved would let the test pass.
        std::string large(100, 'y');
        QVERIFY(allocationcounter::Count() > probe);
    }

    // ---- Error report of the text step ----

    void errorReportForSetBeyondTable_data()
    {
        QTest::addColumn<int>("set");
        QTest::newRow("set 8") << 8;
        QTest::newRow("set 9") << 9;
        QTest::newRow("set 255") << 255;
    }

    void errorReportForSetBeyondTable()
    {
        QFETCH(int, set);
        GameEdition = Skelvane;
        CharSetIndex = std::uint8_t(set);
        std::string text = "previous password";
        SymbolsToPassword(text);
        QVERIFY(text.empty());
        // On an error under Skelvane the index keeps its value, unlike under Morrowick, where it
        // becomes 0.
        QCOMPARE(int(CharSetIndex), set);
        TakeReport("character set " + std::to_string(set) + " does not exist (the sets are 0 to 7)");
    }

    void errorMessageText()
    {
        CharSetIndex = 8;
        Password();
        QCOMPARE(m_reports.size(), std::size_t{1});
        const std::string &message = m_reports.front();
        QCOMPARE(std::count(message.begin(), message.end(), '\r'), std::ptrdiff_t{2});
        // The message itself has no line feed; the one seen in
        // errorGoesToStandardErrorWithoutReporter() is added when it is written to standard error.
        QCOMPARE(message.find('\n'), std::string::npos);
        // The wording is spelled out here and not taken from ErrorPrefix and ErrorSuffix, so a
        // change to those constants alone cannot hide a changed message.
        QVERIFY(message.starts_with("The following error occurred while generating the password: \""));
        QVERIFY(message.ends_with("\"\r\rLooks like there's a bug or two somewhere or an "
                                  "invalid input value slipped through."));
        // The report was expected. Left in place, it would make cleanup() fail.
        m_reports.clear();
    }

    void errorReportWithoutTables_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("Skelvane") << Skelvane;
        QTest::newRow("Morrowick") << Morrowick;
    }

    void errorReportWithoutTables()
    {
        QFETCH(int, edition);
        GameEdition = edition;
        // The test ends with the tables released, and cleanup() builds them again for the tests
        // that follow.
        ReleaseCharTables();
        std::string text = "previous password";
        SymbolsToPassword(text);
        QVERIFY(text.empty());
        TakeReport("the character tables have not been built");
    }

    // GameEdition holds 0 or 1; any other value makes no password of either
    // edition (nor of neither): the encoder that reads it throws, leaving the
    // words as they were, and the text step reports it.
    void noEditionMakesNoPassword_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("2") << 2;
        QTest::newRow("-1") << -1;
        // The low byte of 256 is 0, so this row would be taken for Skelvane if the value were
        // narrowed to a byte before the check.
        QTest::newRow("256") << 256;
    }

    void noEditionMakesNoPassword()
    {
        QFETCH(int, edition);
        PuzStage = 12;
        // Encodes with Skelvane, as set by init(), so that the words are 12, 0xF300 and 0xFF.
        // Words that were all zero could not show whether the failed call had cleared them.
        EncodePuzzleMode();
        const std::array<std::uint16_t, 3> words = PwWords;
        GameEdition = edition;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, EncodePuzzleMode());
        QCOMPARE(PwWords, words);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ChosenEdition());
        // The split does not depend on the edition, so it works on the kept words without
        // throwing; the text step is what reports the bad edition.
        SplitIntoSymbols();
        std::string text = "previous";
        SymbolsToPassword(text);
        QVERIFY(text.empty());
        TakeReport("edition " + std::to_string(edition) + " does not exist (the editions are 0 and 1)");
    }

    void errorGoesToStandardErrorWithoutReporter()
    {
        // Takes out the reporter from init(). An empty one sends messages to standard error, so
        // m_reports stays empty and cleanup() passes.
        SetErrorReporter({});
        CharSetIndex = 200;
        // Starts with text in it, so the isEmpty() check also proves that the lambda ran and
        // assigned the failed result.
        QByteArray text = "previous password";
        const std::string written = StandardErrorOf([&text] { text = Password(); });
        QVERIFY(text.isEmpty());
        QCOMPARE(written, ErrorPrefix + "character set 200 does not exist (the sets are 0 to 7)"
                                     + ErrorSuffix + "\n");
    }

    void reporterCanBeReplaced()
    {
        int calls = 0;
        // The lambda refers to a local variable, which is valid only until this test returns;
        // cleanup() removes the reporter right after that.
        SetErrorReporter([&calls](const std::string &) { ++calls; });
        CharSetIndex = 8;
        Password();
        QCOMPARE(calls, 1);
        // The new reporter takes the place of the one from init() and does not run beside it.
        QVERIFY(m_reports.empty());
    }
};

QTEST_GUILESS_MAIN(tst_svpuzzle)
#include "tst_svpuzzle.moc"
