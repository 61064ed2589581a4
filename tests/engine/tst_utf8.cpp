// SPDX-License-Identifier: MIT
// The UTF-8 codec of the reader and the command line against Qt's own
// decoding, which the window uses: every table row must read as Qt reads it,
// U+FFFD for U+FFFD.

#include "engine/utf8.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Decodes the same byte strings with the svtext functions and with Qt, and compares the results
// code point by code point or as re-encoded bytes. One table, filled by agreesWithQt_data, feeds
// six of the tests; finishedLength has a table of its own, and the encoder is run over the whole
// range of scalar values. A leading byte-order mark divides the functions: decodeUtf8 drops it,
// while nextCharacter, validUtf8 and printableText keep it, so the expected value is built to
// suit. Views borrow the QByteArray's storage, which must outlive them.
std::string_view viewOf(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// Qt's decoding keeping a byte-order mark at the start, as an echo of the
// bytes keeps it.
QString withInitialMark(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end come out as U+FFFD at once; a stateful decoder
    // would hold its bytes back for a next call. ConvertInitialBom turns a leading mark into
    // U+FEFF instead of dropping it.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

// Gives the text the type QString::toUcs4 returns, so that QCOMPARE can take both sides.
QList<uint> toList(const std::u32string &text)
{
    QList<uint> list;
    for (const char32_t c : text)
        list.append(uint(c));
    return list;
}

} // namespace

class tst_utf8 : public QObject {
    Q_OBJECT

private slots:
    void agreesWithQt_data();
    void agreesWithQt();
    // Qt Test finds a test's table by the slot's name plus _data, so each test that shares the
    // rows needs a forwarding slot like this one.
    void agreesWithQtDecoder_data() { agreesWithQt_data(); }
    void agreesWithQtDecoder();
    void printableReplacesControls_data() { agreesWithQt_data(); }
    void printableReplacesControls();
    void stepsOneCharacterAtATime_data() { agreesWithQt_data(); }
    void stepsOneCharacterAtATime();
    void countsAsItSteps_data() { agreesWithQt_data(); }
    void countsAsItSteps();
    void cutAtAFinishedLengthReadsTheSame_data() { agreesWithQt_data(); }
    void cutAtAFinishedLengthReadsTheSame();
    void finishedLength_data();
    void finishedLength();
    void encodesEveryScalarValue();
};

// Each byte that belongs to no valid sequence reads as one U+FFFD of its own, so the second column
// is the number of such bytes: the cut sequence E2 82 counts 2, not 1.
void tst_utf8::agreesWithQt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("replacements");   // how many U+FFFD both read

    const auto row = [](const char *name, const QByteArray &bytes, int replacements) {
        QTest::newRow(name) << bytes << replacements;
    };
    row("empty", QByteArray(), 0);
    row("ascii", "FP5D29C!", 0);
    row("two, three and four bytes", "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 0);
    row("highest scalar value", "\xF4\x8F\xBF\xBF", 0);
    row("below the surrogates", "\xED\x9F\xBF", 0);
    row("above the surrogates", "\xEE\x80\x80", 0);
    // The length is given because a conversion from a plain C string would stop at the NUL.
    row("nul inside", QByteArray("A\0B", 3), 0);
    row("control characters", "\x1B[2J\x7F\xC2\x85", 0);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit, A,
    // B and C would become part of \xBF.
    row("byte-order mark first", "\xEF\xBB\xBF" "ABC", 0);
    row("byte-order mark inside", "A\xEF\xBB\xBF" "B", 0);
    row("two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF", 0);
    row("right-to-left override", "A\xE2\x80\xAE" "BC", 0);
    row("every direction control", "\xD8\x9C\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC"
                                   "\xE2\x80\xAD\xE2\x80\xAE\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", 0);
    row("direction control first, after a mark", "\xEF\xBB\xBF\xE2\x81\xA7" "A", 0);
    // The code points just outside the ranges of direction controls, such as U+200D before U+200E
    // and U+206A after U+2069. They must come through printableText unchanged, which shows up a
    // range one too wide.
    row("beside the direction controls", "\xD8\x9B\xE2\x80\x8D\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA", 0);

    row("overlong two-byte slash", "\xC0\xAF", 2);
    row("overlong two-byte C1", "\xC1\x81", 2);
    row("overlong three-byte", "\xE0\x80\xAF", 3);
    // E0 9F BF would be U+07FF, the last value that fits in two bytes; the four-byte edge below
    // would likewise be U+FFFF, the last that fits in three.
    row("overlong three-byte edge", "\xE0\x9F\xBF", 3);
    row("overlong four-byte", "\xF0\x80\x80\xAF", 4);
    row("overlong four-byte edge", "\xF0\x8F\xBF\xBF", 4);
    row("overlong nul", "\xC0\x80", 2);

    row("high surrogate", "\xED\xA0\x80", 3);
    row("low surrogate", "\xED\xBF\xBF", 3);
    // D83D and DE00, the UTF-16 halves of U+1F600, each encoded alone. They must not be joined
    // into one character.
    row("surrogate pair as two", "\xED\xA0\xBD\xED\xB8\x80", 6);

    // Would be 0x110000, one past the highest scalar value, although F4 itself is a valid lead.
    row("past U+10FFFF", "\xF4\x90\x80\x80", 4);
    row("lead F5", "\xF5\x80\x80\x80", 4);
    row("lead F7", "\xF7\xBF\xBF\xBF", 4);
    row("five-byte form", "\xF8\x88\x80\x80\x80", 5);
    row("six-byte form", "\xFC\x84\x80\x80\x80\x80", 6);
    row("FE", "\xFE", 1);
    row("FF", "\xFF", 1);

    row("lone continuation", "\x80", 1);
    row("two continuations", "\x80\xBF", 2);
    row("continuation between letters", "A\x9F" "B", 1);

    row("two-byte cut at the end", "AB\xC3", 1);
    row("three-byte cut at the end", "\xE2\x82", 2);
    row("four-byte cut at the end", "\xF0\x9F\x98", 3);
    row("three-byte cut by a letter", "\xE2\x82X", 2);
    row("four-byte cut by a letter", "\xF0\x9F\x98X", 3);
    row("lead followed by a lead", "\xC3\xC3\xA9", 1);
    row("surrogate cut by a letter", "\xED\xA0X", 2);
    row("past U+10FFFF cut by a letter", "\xF4\x90X", 2);
    row("bad then good", "\xFF\xC3\xA9\x80Z", 2);
}

void tst_utf8::agreesWithQt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, replacements);

    const QString qt = QString::fromUtf8(bytes);
    const std::u32string ours = svtext::decodeUtf8(viewOf(bytes));
    QCOMPARE(toList(ours), qt.toUcs4());
    // No row holds an encoded U+FFFD, so every one counted here stands for a bad byte.
    QCOMPARE(int(std::count(ours.begin(), ours.end(), svtext::kReplacementCharacter)), replacements);
    QCOMPARE(QByteArray::fromStdString(svtext::validUtf8(viewOf(bytes))), withInitialMark(bytes).toUtf8());
}

void tst_utf8::agreesWithQtDecoder()
{
    QFETCH(QByteArray, bytes);

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString qt = decoder(bytes);
    // Checked in one direction only: an error the decoder reports must be visible in its text.
    QVERIFY(!decoder.hasError() || qt.contains(QChar::ReplacementCharacter));
    QCOMPARE(toList(svtext::decodeUtf8(viewOf(bytes))), qt.toUcs4());
}

void tst_utf8::printableReplacesControls()
{
    QFETCH(QByteArray, bytes);

    // Unicode's Bidi_Control characters, which Qt has no test for.
    const QString directionControls = QStringLiteral(
        "\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069");
    QString expected = withInitialMark(bytes);
    // Works on UTF-16 units, which is enough because every character replaced is a single unit;
    // surrogate halves have a category of their own and stay. In the control characters row ESC,
    // DEL and U+0085 become U+FFFD and "[2J" stays.
    std::replace_if(expected.begin(), expected.end(),
                    [&](QChar c) { return c.category() == QChar::Other_Control || directionControls.contains(c); },
                    QChar(QChar::ReplacementCharacter));
    // As bytes: decoding the result again would drop a byte-order mark it
    // starts with.
    QCOMPARE(QByteArray::fromStdString(svtext::printableText(viewOf(bytes))), expected.toUtf8());
}

// The reader steps character by character and keeps a leading byte-order
// mark (it drops it later as a space, but counts it as typed).
void tst_utf8::stepsOneCharacterAtATime()
{
    QFETCH(QByteArray, bytes);

    const std::string_view view = viewOf(bytes);
    std::u32string stepped;
    for (std::size_t i = 0; i < view.size();) {
        const std::size_t before = i;
        stepped += svtext::nextCharacter(view, i);
        // Every call must move forward, even on a bad byte, and never past the end. A failed
        // QVERIFY leaves the test, so a call that stands still can't loop forever.
        QVERIFY(i > before && i <= view.size());
    }
    const bool mark = view.starts_with("\xEF\xBB\xBF");
    // Drops one character, not the mark's three bytes. With two marks at the start only the first
    // goes, as in decodeUtf8.
    QCOMPARE(mark ? stepped.substr(1) : stepped, svtext::decodeUtf8(view));
}

namespace {

// The same walk without its checks; it ends only because nextCharacter advances on each call.
std::u32string stepped(std::string_view bytes)
{
    std::u32string out;
    for (std::size_t i = 0; i < bytes.size();)
        out += svtext::nextCharacter(bytes, i);
    return out;
}

} // namespace

void tst_utf8::countsAsItSteps()
{
    QFETCH(QByteArray, bytes);
    // A leading mark counts as a character: the mark followed by "ABC" gives 4.
    QCOMPARE(svtext::characterCount(viewOf(bytes)), long(stepped(viewOf(bytes)).size()));
}

// Whatever the bytes and wherever a reader stops taking them, the part
// finishedLength keeps and the rest read as the whole does, and at most an
// unfinished sequence's bytes are held back.
void tst_utf8::cutAtAFinishedLengthReadsTheSame()
{
    QFETCH(QByteArray, bytes);
    const std::string_view whole = viewOf(bytes);
    for (std::size_t taken = 0; taken <= whole.size(); ++taken) {
        const std::size_t kept = svtext::finishedLength(whole.substr(0, taken));
        // The longest sequence has four bytes, so an unfinished one has at most three.
        QVERIFY(kept <= taken && taken - kept <= 3);
        // After "A", C3 A9 and E2 82, five bytes are taken but three kept, so E2 starts the rest
        // and meets its last byte AC there. Keeping all five would split the character into three
        // U+FFFD.
        QCOMPARE(stepped(whole.substr(0, kept)) + stepped(whole.substr(kept)), stepped(whole));
    }
}

// Only a sequence that further bytes could complete is held back. FF and a lone 80 are wrong
// whatever follows, so they count as finished.
void tst_utf8::finishedLength_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("finished");
    QTest::newRow("ascii") << QByteArray("AB") << 2;
    QTest::newRow("a whole four-byte character") << QByteArray("A\xF0\x9F\x98\x80") << 5;
    QTest::newRow("two-byte cut after its lead") << QByteArray("AB\xC3") << 2;
    QTest::newRow("three-byte cut after two") << QByteArray("\xE2\x82") << 0;
    QTest::newRow("four-byte cut after three") << QByteArray("A\xF0\x9F\x98") << 1;
    QTest::newRow("a byte no sequence begins with") << QByteArray("A\xFF") << 2;
    QTest::newRow("a continuation alone") << QByteArray("A\x80") << 2;
}

void tst_utf8::finishedLength()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, finished);
    QCOMPARE(svtext::finishedLength(viewOf(bytes)), std::size_t(finished));
}

void tst_utf8::encodesEveryScalarValue()
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are not scalar values, and the decoder refuses their encoded form.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string encoded = svtext::utf8(c);
        std::size_t i = 0;
        // Comparing the position too catches an encoding with bytes left over after the character.
        if (svtext::nextCharacter(encoded, i) != c || i != encoded.size()) {
            QFAIL(qPrintable(QStringLiteral("U+%1 does not read back").arg(uint(c), 4, 16, QLatin1Char('0'))));
        }
        // Reading back can't show an encoder and a decoder that are wrong in the same way, so a
        // sample, one value in 0x1000 and the last, is also held against Qt's bytes.
        if (c % 0x1000 == 0 || c == 0x10FFFF) {
            const QString qt = QString::fromUcs4(&c, 1);
            QCOMPARE(QByteArray::fromStdString(encoded), qt.toUtf8());
        }
    }
}

QTEST_APPLESS_MAIN(tst_utf8)
#include "tst_utf8.moc"
