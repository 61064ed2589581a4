// SPDX-License-Identifier: MIT
#include "controls/combo/dscombo.h"

#include "tests/controls/combo/comboPixels.h"
#include "tests/controls/combo/comboWindow.h"

#include <QAbstractItemView>
#include <QImage>
#include <QtTest>

#include <memory>

namespace {

// Separates the fields of an entry: the code, then the description.
const QChar Tab(u'\t');

// Builds an entry as the control stores it: AB and Apple give AB, a TAB and Apple.
QString entry(const QString &code, const QString &description)
{
    return code + Tab + description;
}

struct Window : ComboWindow<TdsComboBox>
{
    // Gives the combo box a combo style and code entries, and loads it.
    void Load(TdsComboStyle comboStyle, const TCodeStringList &codes)
    {
        combo->SetComboStyle(comboStyle);
        combo->SetCodes(codes);
        // Loaded comes last because it builds the rows from the entries and the combo style set
        // before it.
        combo->Loaded();
    }
};

// The open list of the combo box as drawn, with the rectangles of its rows.
struct OpenList
{
    QImage image;
    // The rectangles are in the same coordinates as the image, so a row's position can be used to
    // read pixels directly.
    QList<QRect> rows;
};

// Opens the list, grabs and measures it while it is open, and closes it again. If the list does
// not open, the result has no rows, so the callers' check on the number of rows fails before a
// pixel is read.
OpenList GrabOpenList(TdsComboBox *combo)
{
    OpenList list;
    combo->showPopup();
    if (!QTest::qWaitFor([combo] { return combo->DroppedDown(); }))
        return list;
    list.image = combo->view()->viewport()->grab().toImage();
    for (int i = 0; i < combo->count(); ++i)
        list.rows << combo->ItemRect(i);
    combo->hidePopup();
    return list;
}

// A picture of one colour, so that its edges can be found by comparing single pixels.
QImage Solid(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Hands its drawing a row rectangle that starts 10 pixels in, as a face
// rectangle does, to tell the canvas's left edge from the rectangle's.
class ShiftedRowCombo : public TdsComboBox
{
public:
    using TdsComboBox::TdsComboBox;
    // Only the left edge moves. The right edge stays, so the row gets 10 pixels narrower and the
    // rest of the drawing is the base's.
    void DrawItem(int index, const QRect &rect, TOwnerDrawState state) override
    {
        TdsComboBox::DrawItem(index, rect.adjusted(10, 0, 0, 0), state);
    }
};

} // namespace

// Tests of the code entries, the Space key and the owner-drawn rows. Tests of entries and lists
// work on a bare control that is never shown, and call LoadCodes or Loaded themselves. Keyboard
// tests use Window, whose combo box must have the focus before keys are sent. Most drawing tests
// open the list once through GrabOpenList and then compare pixels against row rectangles, with
// colours taken from the control's palette. An item tag stands for a check mark in the multi-code
// style and for the image number when Glyphs is on.
class tst_dscombo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Entries and code lists.
    void getField_data();
    void getField();
    void codeAndDescription_data();
    void codeAndDescription();
    void codeListKeepsObjectsWithEntries();
    void loadCodesWithShowCodes_data();
    void loadCodesWithShowCodes();
    void loadCodesExpandsOnlyOnce();
    void loadCodesStartingSelection_data();
    void loadCodesStartingSelection();
    void sortCodes_data();
    void sortCodes();
    void sortedLoadKeepsRowsAndEntriesAligned_data();
    void sortedLoadKeepsRowsAndEntriesAligned();
    void selectCode_data();
    void selectCode();
    void descriptionForCode_data();
    void descriptionForCode();
    void checkedDescriptions_data();
    void checkedDescriptions();
    void multiText_data();
    void multiText();
    void assigningListsCopies();
    void comboStyleSwitchesToOwnerDraw();

    // Keyboard.
    void spaceStepsRows_data();
    void spaceStepsRows();
    void spaceInMainWindowListChangesNothing();
    void spaceChecksRowsUpToMaxMulti();
    void spaceWithListClosedChecksNothing();
    void multiCodeKeepsFirstRowSelected();
    void leavingCodeListSelectsTypedCode_data();
    void leavingCodeListSelectsTypedCode();

    // Drawing.
    void grayRows_data();
    void grayRows();
    void checkBoxPixels();
    void checkBoxInShortRow();
    void glyphPosition_data();
    void glyphPosition();
    void glyphOnFace();
    void glyphFromCanvasEdgeTextFromRowEdge();
    void multiCodeFaceText();
    void imagesForgottenWhenDestroyed();
    void variableRowsWithoutLayerAreDrawn();
};

void tst_dscombo::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    // sortCodes changes this default for its own rows and sets it back to the same value at its
    // end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// ---------------------------------------------------------------------------
// Entries and code lists

void tst_dscombo::getField_data()
{
    // Fields are counted from 0 and end at the next TAB. A field that is not there gives an empty
    // string, the same as one that is there but empty.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");

    QTest::newRow("code of AB x") << "AB\tx" << 0 << "AB";
    QTest::newRow("description of AB x") << "AB\tx" << 1 << "x";
    QTest::newRow("no field 2 in AB x") << "AB\tx" << 2 << "";
    QTest::newRow("no TAB: no field 1") << "ABx" << 1 << "";
    QTest::newRow("no TAB: field 0 is all") << "ABx" << 0 << "ABx";
    QTest::newRow("code only: empty field 1") << "AB\t" << 1 << "";
    QTest::newRow("empty entry") << "" << 0 << "";
    QTest::newRow("third field") << "a\tb\tc" << 2 << "c";
    QTest::newRow("field 1 stops at the next TAB") << "a\tb\tc" << 1 << "b";
    QTest::newRow("empty middle field") << "a\t\tc" << 1 << "";
    QTest::newRow("after an empty middle field") << "a\t\tc" << 2 << "c";
    QTest::newRow("empty code") << "\tx" << 0 << "";
    QTest::newRow("negative field") << "a\tb" << -1 << "";
}

void tst_dscombo::getField()
{
    QFETCH(QString, entry);
    QFETCH(int, n);
    QFETCH(QString, field);
    // GetField is called without an object, so the result depends on the two arguments alone.
    QCOMPARE(TdsComboBox::GetField(entry, n), field);
}

void tst_dscombo::codeAndDescription_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    // The expanded entry is the code, a TAB, the code again, a colon with a space, and the
    // description.
    QTest::addColumn<QString>("expanded");

    QTest::newRow("code and description") << "AB\tApple" << "AB" << "Apple" << "AB\tAB: Apple";
    QTest::newRow("code only") << "AB\t" << "AB" << "" << "AB\tAB: ";
    // Without a TAB both code and description are empty, whereas GetField returns the whole text
    // as field 0.
    QTest::newRow("no TAB") << "Apple" << "" << "" << "\t: ";
    // The description is what follows the first TAB, later TABs included. GetField with 1 would
    // stop at b.
    QTest::newRow("description keeps later TABs") << "A\tb\tc" << "A" << "b\tc" << "A\tA: b\tc";
    QTest::newRow("empty code") << "\tApple" << "" << "Apple" << "\t: Apple";
}

void tst_dscombo::codeAndDescription()
{
    QFETCH(QString, entry);
    QFETCH(QString, code);
    QFETCH(QString, description);
    QFETCH(QString, expanded);
    QCOMPARE(TdsComboBox::CodeOf(entry), code);
    QCOMPARE(TdsComboBox::DescriptionOf(entry), description);
    QCOMPARE(TdsComboBox::ExpandWithCode(entry), expanded);
}

void tst_dscombo::codeListKeepsObjectsWithEntries()
{
    TCodeStringList list;
    // Each entry gets its own number as object, so a wrong pairing after the exchange shows.
    list.AddObject(QStringLiteral("a"), 1);
    list.AddObject(QStringLiteral("b"), 2);
    list.AddObject(QStringLiteral("c"), 3);
    int changes = 0;
    list.SetOnChange([&changes] { ++changes; });

    list.BeginUpdate();
    // The exchange gives c, b, a with objects 3, 2, 1. Deleting row 1 then leaves c, a with 3, 1.
    list.Exchange(0, 2);
    list.BeginUpdate();
    list.Delete(1);
    list.EndUpdate();
    // The inner EndUpdate stays silent. Only the outermost one reports, once for both changes.
    QCOMPARE(changes, 0);
    list.EndUpdate();
    QCOMPARE(changes, 1);

    QCOMPARE(list.ToStringList(), QStringList({"c", "a"}));
    QCOMPARE(list.Objects(0).toInt(), 3);
    QCOMPARE(list.Objects(1).toInt(), 1);

    // A copy has the entries, not the notification.
    TCodeStringList copy = list;
    copy.Add(QStringLiteral("d"));
    // The change to the copy neither raises the first list's notification nor adds to its entries.
    QCOMPARE(changes, 1);
    QCOMPARE(list.Count(), 2);
}

void tst_dscombo::loadCodesWithShowCodes_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("showCodes");
    QTest::addColumn<QStringList>("expectedEntries");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("expanded")
        << QStringList{entry("AB", "Apple"), entry("CD", "Cherry")} << true
        << QStringList{"AB\tAB: Apple", "CD\tCD: Cherry"} << QStringList{"AB: Apple", "CD: Cherry"};
    // The first entry decides for the whole list: a colon in its description means that no entry
    // is expanded, even though Cherry has none.
    QTest::newRow("first description with a colon: none expanded")
        << QStringList{entry("AB", "Time: 5"), entry("CD", "Cherry")} << true
        << QStringList{entry("AB", "Time: 5"), entry("CD", "Cherry")}
        << QStringList{"Time: 5", "Cherry"};
    // Loose has no code and no description, so its entry turns into a TAB, a colon and a space,
    // while its row stays empty.
    QTest::newRow("entry without TAB gives an empty row")
        << QStringList{entry("AB", "Apple"), "Loose"} << true
        << QStringList{"AB\tAB: Apple", "\t: "} << QStringList{"AB: Apple", ""};
    QTest::newRow("without ShowCodes")
        << QStringList{entry("AB", "Apple"), "Loose"} << false
        << QStringList{entry("AB", "Apple"), "Loose"} << QStringList{"Apple", ""};
}

void tst_dscombo::loadCodesWithShowCodes()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, showCodes);
    QFETCH(QStringList, expectedEntries);
    QFETCH(QStringList, rows);

    TdsComboBox combo;
    combo.SetComboStyle(rcsCodeList);
    combo.SetShowCodes(showCodes);
    combo.SetCodes(TCodeStringList(entries));
    combo.LoadCodes();

    // ShowCodes rewrites the control's own entries and not just the rows shown, so both are
    // compared.
    QCOMPARE(combo.Codes().ToStringList(), expectedEntries);
    QCOMPARE(combo.Items(), rows);
}

void tst_dscombo::loadCodesExpandsOnlyOnce()
{
    TdsComboBox combo;
    combo.SetComboStyle(rcsMultiCode);
    combo.SetShowCodes(true);
    combo.SetCodes(TCodeStringList{entry("AB", "Apple")});
    combo.LoadCodes();
    // After the first load the description reads AB: Apple. Its colon keeps the second load from
    // making AB: AB: Apple of it.
    combo.LoadCodes();
    QCOMPARE(combo.Codes().ToStringList(), QStringList{"AB\tAB: Apple"});
    QCOMPARE(combo.Items(), QStringList{"AB: Apple"});
    // Nothing has been checked, so loading alone must not produce a text of checked rows.
    QCOMPARE(combo.CheckedDescriptions(), QString());
}

void tst_dscombo::loadCodesStartingSelection_data()
{
    QTest::addColumn<int>("comboStyle");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("itemIndex");

    // These are the rows that the test assigns before loading, with row 1 selected.
    const QStringList items{"kept one", "kept two"};
    // Only this style keeps both the rows and the selection on row 1. The item list keeps the rows
    // but goes back to row 0.
    QTest::newRow("standard keeps the program's rows") << int(rcsStandard) << items << 1;
    QTest::newRow("item list selects the first row") << int(rcsItemList) << items << 0;
    // The entry None has an empty code and stands in row 1, so the code list starts there. The
    // multi-code list starts on row 0 whatever the codes are.
    QTest::newRow("code list selects the empty code")
        << int(rcsCodeList) << QStringList{"Apple", "None", "Cherry"} << 1;
    QTest::newRow("multi-code selects the first row")
        << int(rcsMultiCode) << QStringList{"Apple", "None", "Cherry"} << 0;
}

void tst_dscombo::loadCodesStartingSelection()
{
    QFETCH(int, comboStyle);
    QFETCH(QStringList, rows);
    QFETCH(int, itemIndex);

    TdsComboBox combo;
    combo.SetStyle(csDropDownList);
    combo.AssignItems({"kept one", "kept two"});
    combo.SetItemIndex(1);
    // The entries are given in each run. The standard and item list styles must leave them out of
    // the rows.
    combo.SetCodes(TCodeStringList{entry("A", "Apple"), entry("", "None"), entry("C", "Cherry")});
    combo.SetComboStyle(TdsComboStyle(comboStyle));
    QSignalSpy clicks(&combo, &TdsCustomComboBox::OnClick);

    combo.Loaded();

    QCOMPARE(combo.Items(), rows);
    QCOMPARE(combo.ItemIndex(), itemIndex);
    // The selection made while loading is the program's and not the user's, so it raises no click.
    QCOMPARE(clicks.count(), 0);
}

void tst_dscombo::sortCodes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("sortedKeys");

    QTest::newRow("letter case ignored")
        << "en_US"
        << QStringList{entry("1", "cherry"), entry("2", "Banana"), entry("3", "apple"),
                       entry("4", "Date")}
        << QStringList{"apple", "Banana", "cherry", "Date"};
    // The keys are b and a. What follows the second TAB takes no part in the order.
    QTest::newRow("key is field 1 only")
        << "en_US" << QStringList{"1\tb\ta", "2\ta\tz"} << QStringList{"a", "b"};
    QTest::newRow("user's locale")
        << "de_DE"
        << QStringList{entry("1", "Zebra"), entry("2", "\u00C4pfel"), entry("3", "Birne")}
        << QStringList{"\u00C4pfel", "Birne", "Zebra"};
    QTest::newRow("single entry") << "en_US" << QStringList{entry("1", "x")} << QStringList{"x"};
}

void tst_dscombo::sortCodes()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, sortedKeys);
    // The locale is set before the control is made and sorted, so the sort can pick it up whenever
    // it reads the default.
    QLocale::setDefault(QLocale(locale));

    TdsComboBox combo;
    TCodeStringList codes;
    // Each entry carries its own code as object, which lets the loop below check that text and
    // object moved together.
    for (const QString &text : entries)
        codes.AddObject(text, TdsComboBox::CodeOf(text));
    combo.SetCodes(codes);
    int changes = 0;
    // The handler is set on the list inside the control, after the entries are in, so only the
    // sort can be counted.
    combo.Codes().SetOnChange([&changes] { ++changes; });

    combo.SortCodes();

    QStringList keys;
    for (int i = 0; i < combo.Codes().Count(); ++i) {
        const QString &text = combo.Codes().Strings(i);
        keys << TdsComboBox::GetField(text, 1);
        // Each entry keeps its own object through the exchanges.
        QCOMPARE(combo.Codes().Objects(i).toString(), TdsComboBox::CodeOf(text));
    }
    QCOMPARE(keys, sortedKeys);
    // However many exchanges the sort makes, they may report once at most. A sort that changes
    // nothing may also report nothing.
    QVERIFY(changes <= 1);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_dscombo::sortedLoadKeepsRowsAndEntriesAligned_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("keys");   // field 1 of the rows' entries, lower case

    // Equal keys in different case, and equal keys outright: whichever order
    // the sort leaves them in, row i shows entry i.
    QTest::newRow("equal keys")
        << QStringList{entry("1", "pear"), entry("2", "Apple"), entry("3", "apple"),
                       entry("4", "Pear"), entry("5", "fig"), entry("6", "apple")}
        << QStringList{"apple", "apple", "apple", "fig", "pear", "pear"};
    // The rows' whole texts order otherwise than the entries' keys.
    QTest::newRow("descriptions holding TABs") << QStringList{"10\tRed", "20\tRed\tdark"}
                                               << QStringList{"red", "red"};
    // The keys are b, b and a, so entry 3 must come first. The order of entries 1 and 2 is left
    // open.
    QTest::newRow("key before a TAB sorts apart from the whole text")
        << QStringList{"1\tb\ta", "2\tb", "3\ta\tz"} << QStringList{"a", "b", "b"};
}

void tst_dscombo::sortedLoadKeepsRowsAndEntriesAligned()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, keys);

    for (const TdsComboStyle style : {rcsCodeList, rcsMultiCode}) {
        TdsComboBox combo(csDropDownList);
        combo.SetComboStyle(style);
        // Sorting is switched on before the entries are loaded, so the control has to order rows
        // and entries together while loading.
        combo.SetSorted(true);
        combo.SetCodes(TCodeStringList(entries));
        combo.LoadCodes();

        QCOMPARE(combo.count(), entries.size());
        QStringList rowKeys;
        for (int i = 0; i < combo.count(); ++i) {
            const QString &code = combo.Codes().Strings(i);
            // This is the rule under test: row i shows the description of entry i. If the rows
            // were sorted apart from the entries, a code would select the wrong row.
            QCOMPARE(combo.itemText(i), TdsComboBox::DescriptionOf(code));
            // The keys are compared in lower case, because entries that differ only in case may
            // stand in either order.
            rowKeys << TdsComboBox::GetField(code, 1).toLower();
        }
        QCOMPARE(rowKeys, keys);
        // Selecting by code selects the row that shows that code's entry.
        for (const QString &text : entries) {
            // The codes are distinct, so each one leads to a single entry even where the keys are
            // equal.
            combo.SelectCode(TdsComboBox::CodeOf(text));
            QCOMPARE(combo.itemText(combo.ItemIndex()), TdsComboBox::DescriptionOf(text));
        }
    }
}

void tst_dscombo::selectCode_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("itemIndex");

    const QStringList entries{entry("A", "Apple"), entry("", "None"), entry("B", "Banana"),
                              entry("B", "Second B")};
    const QStringList rows{"Apple", "None", "Banana", "Second B"};
    QTest::newRow("empty code finds the entry without code") << entries << rows << "" << 1;
    // Banana in row 2 and Second B in row 3 share the code B. The lower row wins.
    QTest::newRow("first of two equal codes") << entries << rows << "B" << 2;
    // The codes are compared exactly here, unlike in DescriptionForCode, so b matches nothing and
    // row 0 is selected.
    QTest::newRow("case counts") << entries << rows << "b" << 0;
    QTest::newRow("unknown code leaves row 0") << entries << rows << "Z" << 0;
    QTest::newRow("empty code without such an entry")
        << QStringList{entry("A", "Apple"), entry("B", "Banana")} << QStringList{"Apple", "Banana"}
        << "" << 0;
    // Without rows, or without entries, nothing can be selected and the index is -1 instead of the
    // usual row 0.
    QTest::newRow("no rows") << entries << QStringList{} << "A" << -1;
    QTest::newRow("no entries") << QStringList{} << rows << "A" << -1;
    // Row 1 has no entry. It must not be taken for one with an empty code, so the search fails and
    // gives row 0.
    QTest::newRow("rows beyond the entries have no code")
        << QStringList{entry("A", "Apple")} << QStringList{"Apple", "Extra"} << "" << 0;
}

void tst_dscombo::selectCode()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, rows);
    QFETCH(QString, code);
    QFETCH(int, itemIndex);

    TdsComboBox combo;
    combo.SetStyle(csDropDownList);
    combo.SetComboStyle(rcsCodeList);
    combo.SetCodes(TCodeStringList(entries));
    // The rows are assigned by hand and not by LoadCodes, so that their number can differ from
    // that of the entries.
    combo.AssignItems(rows);
    QSignalSpy clicks(&combo, &TdsCustomComboBox::OnClick);

    combo.SelectCode(code);

    QCOMPARE(combo.ItemIndex(), itemIndex);
    QCOMPARE(clicks.count(), 0);
}

void tst_dscombo::descriptionForCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");

    QTest::newRow("exact") << "AB" << "Apple";
    // Only the letters A to Z are folded: ab finds AB.
    QTest::newRow("A to Z folded") << "ab" << "Apple";
    QTest::newRow("mixed case") << "aB" << "Apple";
    QTest::newRow("other letters must match exactly") << "\u00E4b" << "";
    QTest::newRow("other letters matching") << "\u00C4b" << "Umlaut";
    // The list does hold an entry with an empty code, yet the result is empty. SelectCode, in
    // contrast, does find such an entry.
    QTest::newRow("empty code is not looked up") << "" << "";
    QTest::newRow("unknown") << "ZZ" << "";
}

void tst_dscombo::descriptionForCode()
{
    QFETCH(QString, code);
    QFETCH(QString, description);

    TdsComboBox combo;
    combo.SetCodes(TCodeStringList{entry("", "No code"), entry("AB", "Apple"),
                                   entry("\u00C4B", "Umlaut")});
    QCOMPARE(combo.DescriptionForCode(code), description);
}

void tst_dscombo::checkedDescriptions_data()
{
    QTest::addColumn<bool>("showCodes");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("text");

    // Descriptions are joined in row order by a comma without a space.
    QTest::newRow("rows 1 and 3") << false << QList<int>{1, 3} << "Pear,Plum";
    // With ShowCodes the descriptions were expanded on loading, so the codes are part of the
    // joined text.
    QTest::newRow("with codes") << true << QList<int>{1, 3} << "B: Pear,D: Plum";
    QTest::newRow("nothing checked") << false << QList<int>{} << "";
    QTest::newRow("one row") << false << QList<int>{0} << "Apple";
}

void tst_dscombo::checkedDescriptions()
{
    QFETCH(bool, showCodes);
    QFETCH(QList<int>, checked);
    QFETCH(QString, text);

    TdsComboBox combo;
    combo.SetComboStyle(rcsMultiCode);
    combo.SetShowCodes(showCodes);
    combo.SetCodes(TCodeStringList{entry("A", "Apple"), entry("B", "Pear"), entry("C", "Fig"),
                                   entry("D", "Plum")});
    combo.LoadCodes();
    // A tag of 1 marks the row as checked. Setting it here stands in for the Space key in the open
    // list.
    for (int row : checked)
        combo.SetItemTag(row, 1);

    QCOMPARE(combo.CheckedDescriptions(), text);
}

void tst_dscombo::multiText_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("maxMulti");
    QTest::addColumn<QString>("text");

    // A limit of 0 means no limit. Otherwise the text names the smaller of limit and row count: 3
    // for 3 rows and a limit of 5, 5 for 10 rows.
    QTest::newRow("no limit") << 3 << 0 << "(select)";
    QTest::newRow("fewer rows than the limit") << 3 << 5 << "(select up to 3)";
    QTest::newRow("more rows than the limit") << 10 << 5 << "(select up to 5)";
    QTest::newRow("as many rows as the limit") << 5 << 5 << "(select up to 5)";
}

void tst_dscombo::multiText()
{
    QFETCH(int, rows);
    QFETCH(int, maxMulti);
    QFETCH(QString, text);

    TdsComboBox combo;
    combo.SetComboStyle(rcsMultiCode);
    combo.SetMaxMulti(maxMulti);
    TCodeStringList codes;
    for (int i = 0; i < rows; ++i)
        codes.Add(entry(QString::number(i), QStringLiteral("Row %1").arg(i)));
    combo.SetCodes(codes);
    combo.LoadCodes();

    // This prompt appears only while nothing is checked. After the tag is set, the descriptions of
    // the checked rows take its place.
    QCOMPARE(combo.MultiText(), text);
    combo.SetItemTag(1, 1);
    QCOMPARE(combo.MultiText(), QStringLiteral("Row 1"));
}

void tst_dscombo::assigningListsCopies()
{
    TdsComboBox combo;
    combo.SetComboStyle(rcsCodeList);
    TCodeStringList codes{entry("A", "Apple")};
    QStringList gray{"A"};
    combo.SetCodes(codes);
    combo.SetGrayCodes(gray);
    // Both lists are changed after they were handed over. The control must go on with what it got
    // at the time of the call.
    codes.Add(entry("B", "Banana"));
    gray << "B";

    QCOMPARE(combo.Codes().Count(), 1);
    QCOMPARE(combo.GrayCodes(), QStringList{"A"});
    // The rows are built only by LoadCodes.
    QCOMPARE(combo.count(), 0);
    combo.LoadCodes();
    QCOMPARE(combo.Items(), QStringList{"Apple"});
}

void tst_dscombo::comboStyleSwitchesToOwnerDraw()
{
    TdsComboBox combo;
    QCOMPARE(combo.Style(), csDropDown);
    // The control starts with an edit field. The multi-code style has its rows drawn by the
    // control and has no edit field, so the style changes with it.
    combo.SetComboStyle(rcsMultiCode);
    QCOMPARE(combo.Style(), csOwnerDrawFixed);
    QVERIFY(!combo.isEditable());
    // Going back to the standard style does not bring back the former csDropDown.
    combo.SetComboStyle(rcsStandard);
    QCOMPARE(combo.Style(), csOwnerDrawFixed);
}

// ---------------------------------------------------------------------------
// Keyboard

void tst_dscombo::spaceStepsRows_data()
{
    QTest::addColumn<int>("comboStyle");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("after");

    QTest::newRow("item list, middle row") << int(rcsItemList) << 3 << 1 << 2;
    // From the last row, 2 of 0 to 2, Space goes round to row 0.
    QTest::newRow("item list, last row wraps") << int(rcsItemList) << 3 << 2 << 0;
    // The selection cannot move with a single row, yet OnCodeChange is still raised once, as the
    // test expects in each case.
    QTest::newRow("item list, single row stays") << int(rcsItemList) << 1 << 0 << 0;
    // With no selection the step goes from -1 to row 0.
    QTest::newRow("item list, no selection") << int(rcsItemList) << 3 << -1 << 0;
    QTest::newRow("code list, last row wraps") << int(rcsCodeList) << 3 << 2 << 0;
}

void tst_dscombo::spaceStepsRows()
{
    QFETCH(int, comboStyle);
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(int, after);

    Window w;
    TdsComboBox *combo = w.combo;
    combo->SetStyle(csDropDownList);
    combo->SetComboStyle(TdsComboStyle(comboStyle));
    TCodeStringList codes;
    QStringList items;
    for (int i = 0; i < rows; ++i) {
        codes.Add(entry(QString::number(i), QStringLiteral("Row %1").arg(i)));
        items << QStringLiteral("Row %1").arg(i);
    }
    // The item list shows the assigned rows and the code list builds its rows from the entries.
    // Both are given the same descriptions, so one table serves both styles.
    combo->SetCodes(codes);
    combo->AssignItems(items);
    combo->Loaded();
    // This must follow Loaded, which sets a starting selection of its own.
    combo->SetItemIndex(start);
    QVERIFY(w.ShowFocused());
    QSignalSpy codeChanges(combo, &TdsCustomComboBox::OnCodeChange);
    QSignalSpy clicks(combo, &TdsCustomComboBox::OnClick);
    QSignalSpy changes(combo, &TdsCustomComboBox::OnChange);

    QTest::keyClick(combo, Qt::Key_Space);

    QCOMPARE(combo->ItemIndex(), after);
    // A step by Space is reported through OnCodeChange alone. Click and change stay silent.
    QCOMPARE(codeChanges.count(), 1);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(changes.count(), 0);
    // QComboBox itself opens the list on Space when there is no edit field, so the key must not
    // get through to it.
    QVERIFY(!combo->DroppedDown());
}

void tst_dscombo::spaceInMainWindowListChangesNothing()
{
    Window w;
    TdsComboBox *combo = w.combo;
    combo->SetStyle(csDropDownList);
    combo->AssignItems({"Tamsel", "Orvik"});
    QVERIFY(w.ShowFocused());
    QSignalSpy codeChanges(combo, &TdsCustomComboBox::OnCodeChange);
    QSignalSpy clicks(combo, &TdsCustomComboBox::OnClick);

    // In the standard style Space neither steps nor opens the list, and it reports nothing.
    QTest::keyClick(combo, Qt::Key_Space);

    // Row 0 is selected from assigning the rows. The key leaves it so.
    QCOMPARE(combo->ItemIndex(), 0);
    QVERIFY(!combo->DroppedDown());
    QCOMPARE(codeChanges.count(), 0);
    QCOMPARE(clicks.count(), 0);
}

void tst_dscombo::spaceChecksRowsUpToMaxMulti()
{
    Window w;
    TdsComboBox *combo = w.combo;
    combo->SetMaxMulti(2);
    w.Load(rcsMultiCode,
           TCodeStringList{entry("A", "Apple"), entry("B", "Pear"), entry("C", "Fig")});
    QVERIFY(w.ShowFocused());

    // Alt with the Down key opens the list and does not move the selection, so the current row
    // below is still 0.
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(combo->DroppedDown());
    // While the list is open, the keys go to its view and not to the combo box.
    QWidget *list = combo->view();
    QCOMPARE(combo->view()->currentIndex().row(), 0);

    QTest::keyClick(list, Qt::Key_Space);            // Apple checked
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);            // Pear checked
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);            // Fig: the limit is reached
    QCOMPARE(combo->ItemTag(0), 1);
    QCOMPARE(combo->ItemTag(1), 1);
    // Two rows carry a tag of 1, which is the limit, so the third Space is turned down and the tag
    // stays 0.
    QCOMPARE(combo->ItemTag(2), 0);
    QVERIFY(!combo->CanCheckMore());
    QCOMPARE(combo->MultiText(), QStringLiteral("Apple,Pear"));

    // The current row was 2, so Up leads to Pear in row 1, where Space takes the check mark away
    // and frees one place.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Space);            // Pear unchecked
    QCOMPARE(combo->ItemTag(1), 0);
    QVERIFY(combo->CanCheckMore());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);            // now Fig may be checked
    QCOMPARE(combo->ItemTag(2), 1);
    // Checking a row does not close the list, so several rows can be checked in one go.
    QVERIFY(combo->DroppedDown());
}

void tst_dscombo::spaceWithListClosedChecksNothing()
{
    Window w;
    TdsComboBox *combo = w.combo;
    w.Load(rcsMultiCode, TCodeStringList{entry("A", "Apple"), entry("B", "Pear")});
    QVERIFY(w.ShowFocused());
    QSignalSpy codeChanges(combo, &TdsCustomComboBox::OnCodeChange);

    // The key goes to the closed control itself. Row 0 is selected, yet it is not checked, and the
    // list does not open either.
    QTest::keyClick(combo, Qt::Key_Space);

    QCOMPARE(combo->ItemTag(0), 0);
    QCOMPARE(combo->ItemTag(1), 0);
    QCOMPARE(codeChanges.count(), 0);
    QVERIFY(!combo->DroppedDown());
}

void tst_dscombo::multiCodeKeepsFirstRowSelected()
{
    Window w;
    TdsComboBox *combo = w.combo;
    w.Load(rcsMultiCode,
           TCodeStringList{entry("A", "Apple"), entry("B", "Pear"), entry("C", "Fig")});
    QVERIFY(w.ShowFocused());
    QSignalSpy clicks(combo, &TdsCustomComboBox::OnClick);

    // A selection by the user on the closed list goes back to the first row.
    QTest::keyClick(combo, Qt::Key_Down);
    // The user's step is reported once. The return to row 0 that follows adds no click of its own.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(combo->ItemIndex(), 0);

    // Opening the list starts on the first row.
    combo->SetItemIndex(2);
    combo->showPopup();
    QTRY_VERIFY(combo->DroppedDown());
    // The program had selected row 2. Opening the list moves both the selection and the list's
    // current row back to the first.
    QCOMPARE(combo->ItemIndex(), 0);
    QCOMPARE(combo->view()->currentIndex().row(), 0);
    combo->hidePopup();
}

void tst_dscombo::leavingCodeListSelectsTypedCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<QString>("text");

    QTest::newRow("known code") << "PR" << 1 << "Pear";
    // Leaving the control accepts the typed code in either case, which SelectCode by itself does
    // not.
    QTest::newRow("code in other case") << "pr" << 1 << "Pear";
    // No code matches, so the selection is row 0 while the edit field keeps ZZ: text and selected
    // row may differ after leaving.
    QTest::newRow("unknown code stays typed") << "ZZ" << 0 << "ZZ";
}

void tst_dscombo::leavingCodeListSelectsTypedCode()
{
    QFETCH(QString, typed);
    QFETCH(int, itemIndex);
    QFETCH(QString, text);

    Window w;
    TdsComboBox *combo = w.combo;
    // The test needs an edit field to type in, and the code list style leaves this one in place.
    combo->SetStyle(csDropDown);
    w.Load(rcsCodeList,
           TCodeStringList{entry("AP", "Apple"), entry("PR", "Pear"), entry("FG", "Fig")});
    QVERIFY(w.ShowFocused());
    // Loading has already put a row's text in the edit field. Selecting it makes the typed code
    // replace it instead of adding to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, typed);
    QSignalSpy exits(combo, &TdsCustomComboBox::OnExit);

    // The typed code is looked up when the focus leaves, so the index and text are read only after
    // the move is complete.
    w.next->setFocus();
    QTRY_VERIFY(w.next->hasFocus());

    QCOMPARE(exits.count(), 1);
    QCOMPARE(combo->ItemIndex(), itemIndex);
    QCOMPARE(combo->currentText(), text);
}

// ---------------------------------------------------------------------------
// Drawing

void tst_dscombo::grayRows_data()
{
    QTest::addColumn<QStringList>("grayCodes");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("gray");

    // The row under test has the code AX, which begins with A.
    QTest::newRow("grey code prefix") << QStringList{"A"} << false << true;
    QTest::newRow("grey even when selected") << QStringList{"A"} << true << true;
    // An empty string is a prefix of any text. It has to be skipped, or the whole list would turn
    // grey.
    QTest::newRow("empty string greys nothing") << QStringList{""} << false << false;
    QTest::newRow("other prefix") << QStringList{"B"} << true << false;
}

void tst_dscombo::grayRows()
{
    QFETCH(QStringList, grayCodes);
    QFETCH(bool, selected);
    QFETCH(bool, gray);

    Window w;
    TdsComboBox *combo = w.combo;
    // Without smoothing, a text pixel has exactly the text's colour, which the searches for a
    // column rely on.
    combo->setFont(SharpFont());
    combo->SetComboStyle(rcsCodeList);
    combo->SetStyle(csOwnerDrawFixed);
    combo->SetItemHeight(15);
    combo->SetGrayCodes(grayCodes);
    combo->SetCodes(TCodeStringList{entry("AX", "Apple"), entry("BX", "Banana")});
    combo->Loaded();
    QVERIFY(w.Show());

    // Row 0 is the one examined. Selecting row 1 instead leaves it without the highlight.
    combo->SetItemIndex(selected ? 0 : 1);
    const OpenList list = GrabOpenList(combo);
    QCOMPARE(list.rows.size(), 2);
    const QImage &image = list.image;
    const QRect row = list.rows.at(0);
    // The row starts at column 0, so a column found in the image is also the distance from the
    // row's left edge.
    QCOMPARE(row.left(), 0);
    QCOMPARE(row.height(), 15);

    // A grey row keeps the window colour even when selected. Only an ordinary row takes the
    // highlight.
    const QColor background = gray ? Shown(clWindow, combo)
                               : selected ? Shown(clHighlight, combo) : Shown(clWindow, combo);
    const QColor silver(192, 192, 192);
    // The sample lies near the row's right end, beyond the short text.
    QCOMPARE(Pixel(image, row.right() - 1, row.center().y()), background);
    QCOMPARE(AnyPixel(image, row, silver), gray);
    if (gray) {
        // The grey text starts at the row's left edge, without a margin.
        const int column = FirstColumnWith(image, silver, 0, row.top(), row.bottom() + 1);
        // One column of play is left for the space that a letter may have on its own left side.
        QVERIFY2(column >= 0 && column <= 1, qPrintable(QString::number(column)));
        // Two colours in the whole row also rule out a highlight or a focus frame drawn around it.
        QVERIFY(OnlyColours(image, row, {background, silver}));
    } else {
        // The base's plain row: text 2 pixels in.
        const QColor text = selected ? Shown(clHighlightText, combo) : Shown(clWindowText, combo);
        const int column = FirstColumnWith(image, text, 0, row.top(), row.bottom() + 1);
        QVERIFY2(column >= 2 && column <= 3, qPrintable(QString::number(column)));
        QVERIFY(OnlyColours(image, row, {background, text}));
    }
}

void tst_dscombo::checkBoxPixels()
{
    Window w;
    TdsComboBox *combo = w.combo;
    combo->setFont(SharpFont());
    // A row of 17 pixels has room for the whole box of 15.
    combo->SetItemHeight(17);
    w.Load(rcsMultiCode, TCodeStringList{entry("A", "Apple"), entry("B", "Pear")});
    combo->SetItemTag(0, 1);
    QVERIFY(w.Show());
    // Row 0 is selected (highlighted), row 1 is not; the box looks the same.
    const OpenList list = GrabOpenList(combo);
    QCOMPARE(list.rows.size(), 2);
    const QImage &image = list.image;
    const QRect checkedRow = list.rows.at(0);
    const QRect uncheckedRow = list.rows.at(1);

    const QColor window = Shown(clWindow, combo);
    const QColor shadow = Shown(clBtnShadow, combo);
    const QColor light = Shown(clBtnHighlight, combo);
    const QColor face = Shown(clBtnFace, combo);
    const QColor black(Qt::black);

    for (const QRect &row : {checkedRow, uncheckedRow}) {
        const int L = row.x();
        // B is one past the row's last line, so y counts upwards from the bottom: -1 is the last
        // line and -15 the top line of the box.
        const int B = row.y() + row.height();
        const auto at = [&](int x, int y) { return Rgb(Pixel(image, L + x, B + y)); };
        // The 15 x 15 box lies on the row's bottom: its outer column and row
        // are the window colour.
        QCOMPARE(at(0, -15), window);
        QCOMPARE(at(14, -1), window);
        QCOMPARE(at(0, -1), window);
        // Outer ring: shadow left and top, light right and bottom.
        QCOMPARE(at(1, -2), shadow);     // bottom-left corner, first line
        QCOMPARE(at(1, -8), shadow);
        QCOMPARE(at(1, -14), shadow);    // top-left corner
        QCOMPARE(at(12, -14), shadow);
        QCOMPARE(at(13, -14), light);    // top-right corner
        QCOMPARE(at(13, -8), light);
        QCOMPARE(at(13, -2), light);
        // The corner at the bottom left belongs to the shadow, so the light line starts one pixel
        // further right.
        QCOMPARE(at(2, -2), light);
        // Inner ring: black left and top, button face right and bottom.
        QCOMPARE(at(2, -3), black);
        QCOMPARE(at(2, -13), black);
        QCOMPARE(at(11, -13), black);
        QCOMPARE(at(12, -13), face);
        QCOMPARE(at(12, -3), face);
        // The same holds for the inner ring: black keeps the bottom left corner at x = 2, and the
        // button face starts at x = 3.
        QCOMPARE(at(3, -3), face);
        // Inside: window colour at the corners the cross leaves free.
        QCOMPARE(at(3, -12), window);
        QCOMPARE(at(11, -4), window);
        QCOMPARE(at(11, -12), window);
    }

    // The cross: three-pixel diagonals from (L + 4, B - 11), ending short of
    // (L + 11, B - 4).
    const int L = checkedRow.x();
    const int B = checkedRow.y() + checkedRow.height();
    const auto at = [&](int x, int y) { return Rgb(Pixel(image, L + x, B + y)); };
    // The middle line of each diagonal has seven pixels: one runs from (4, -11) to (10, -5), the
    // other from (4, -5) to (10, -11).
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(at(4 + i, -11 + i), black);   // (l, t) to (r, b)
        QCOMPARE(at(4 + i, -5 - i), black);    // (l, b - 1) to (r, t - 1)
    }
    // The lines on either side have six pixels. The one to the right of the falling diagonal, for
    // example, runs from (5, -11) to (10, -6).
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(at(5 + i, -11 + i), black);   // (l + 1, t) to (r, b - 1)
        QCOMPARE(at(4 + i, -10 + i), black);   // (l, t + 1) to (r - 1, b)
        QCOMPARE(at(4 + i, -6 - i), black);    // (l, b - 2) to (r - 1, t - 1)
        QCOMPARE(at(5 + i, -5 - i), black);    // (l + 1, b - 1) to (r, t)
    }
    QCOMPARE(at(11, -4), window);              // end points are left out
    // On line -11 the cross covers columns 4 and 5 and columns 9 and 10, so column 6 must still be
    // free.
    QCOMPARE(at(6, -11), window);              // off the diagonals
    QCOMPARE(at(4, -8), window);

    // Unchecked: no cross.
    const int uL = uncheckedRow.x();
    const int uB = uncheckedRow.y() + uncheckedRow.height();
    // This is the centre of the box, where both diagonals meet when the row is checked: 4 + 3 = 7
    // and -11 + 3 = -8.
    QCOMPARE(Pixel(image, uL + 7, uB - 8), window);

    // The row text starts 20 pixels in.
    const QColor text = Shown(clWindowText, combo);
    // The search starts right of the box, which fills columns 0 to 14, because its black lines may
    // have the same colour as the text.
    const int textColumn =
        FirstColumnWith(image, text, 15, uncheckedRow.top(), uncheckedRow.bottom() + 1);
    QVERIFY2(textColumn >= 20 && textColumn <= 22, qPrintable(QString::number(textColumn)));
}

void tst_dscombo::checkBoxInShortRow()
{
    // A row 13 pixels high cuts off the top of the box: the box still sits on
    // the row's bottom, and the row above is untouched.
    Window w;
    TdsComboBox *combo = w.combo;
    combo->SetItemHeight(13);
    w.Load(rcsMultiCode, TCodeStringList{entry("A", "Apple"), entry("B", "Pear")});
    // Only the lower row is checked, so that its box is the one that could reach into the row
    // above.
    combo->SetItemTag(1, 1);
    QVERIFY(w.Show());
    const OpenList list = GrabOpenList(combo);
    QCOMPARE(list.rows.size(), 2);
    const QImage &image = list.image;
    const QRect row = list.rows.at(1);
    const QRect above = list.rows.at(0);

    const int B = row.y() + row.height();
    QCOMPARE(row.height(), 13);
    QCOMPARE(Pixel(image, row.x() + 1, B - 2), Shown(clBtnShadow, combo));
    QCOMPARE(Pixel(image, row.x() + 2, B - 3), QColor(Qt::black));
    // The first pixel of the cross is 11 lines above the bottom and so still inside the 13 lines
    // of the row.
    QCOMPARE(Pixel(image, row.x() + 4, B - 11), QColor(Qt::black));
    // Row 1's box stops at its own top: the bottom line of row 0 keeps the
    // outer edge of row 0's box, where row 1's top shadow line would fall.
    QCOMPARE(above.bottom() + 1, row.top());
    // The top shadow line would be 14 lines above row 1's bottom, which is one line above a row of
    // 13, the last line of row 0. The line above that still shows the light edge of row 0's own
    // box.
    QCOMPARE(Pixel(image, above.x() + 2, above.bottom()), Shown(clWindow, combo));
    QCOMPARE(Pixel(image, above.x() + 2, above.bottom() - 1), Shown(clBtnHighlight, combo));
}

void tst_dscombo::glyphPosition_data()
{
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("imageTop");   // from the row's top; -1 for no image

    // The image is 16 high and is set down by half the space left, rounded down: 21 - 16 = 5 gives
    // 2, and 20 - 16 = 4 gives 2. With 13 lines the space is negative and the image starts at the
    // row's top.
    QTest::newRow("image higher than the row: no centring") << 13 << 1 << 0;
    QTest::newRow("shorter image centred") << 21 << 1 << 2;
    QTest::newRow("odd space rounds down") << 20 << 2 << 2;
    // Tags count the images from 1, so 0 means none, 2 is the second image, and 3 goes beyond the
    // two in the list.
    QTest::newRow("tag 0 draws no image") << 20 << 0 << -1;
    QTest::newRow("tag beyond the images draws none") << 20 << 3 << -1;
}

void tst_dscombo::glyphPosition()
{
    QFETCH(int, rowHeight);
    QFETCH(int, tag);
    QFETCH(int, imageTop);

    Window w;
    TdsComboBox *combo = w.combo;
    combo->setFont(SharpFont());
    combo->SetStyle(csOwnerDrawVariable);
    combo->SetItemHeight(rowHeight);
    // Declared after the window, the image list is destroyed before it, so the control must cope
    // with outliving its images.
    TdsImageList images(16, 16);
    images.Add(Solid(16, 16, QColor(255, 0, 0)));
    images.Add(Solid(16, 16, QColor(0, 0, 255)));
    combo->SetImages(&images);
    combo->SetGlyphs(true);
    combo->AssignItems({"first", "second"});
    combo->SetItemTag(1, tag);
    QVERIFY(w.Show());
    // Selecting row 0 leaves row 1, the one examined, without the highlight.
    combo->SetItemIndex(0);
    const OpenList list = GrabOpenList(combo);
    QCOMPARE(list.rows.size(), 2);
    const QImage &image = list.image;
    const QRect row = list.rows.at(1);

    const QColor colour = tag == 2 ? QColor(0, 0, 255) : QColor(255, 0, 0);
    const QColor text = Shown(clWindowText, combo);
    const int textColumn = FirstColumnWith(image, text, 0, row.top(), row.bottom() + 1);
    // The text starts at 24 whether or not an image is drawn, so the rows of a list line up.
    QVERIFY2(textColumn >= 24 && textColumn <= 26, qPrintable(QString::number(textColumn)));
    if (imageTop < 0) {
        QVERIFY(!AnyPixel(image, row, QColor(255, 0, 0)));
        QVERIFY(!AnyPixel(image, row, QColor(0, 0, 255)));
        return;
    }
    const int top = row.top() + imageTop;
    // The image covers columns 4 to 19, which is 16 pixels. The columns next to it must not have
    // its colour.
    QCOMPARE(Pixel(image, 4, top), colour);
    QCOMPARE(Pixel(image, 19, top), colour);
    QVERIFY(Pixel(image, 3, top) != colour);
    QVERIFY(Pixel(image, 20, top) != colour);
    // When the image starts at the row's top, the pixel above belongs to another row and says
    // nothing about centring.
    if (top > row.top())
        QVERIFY(Pixel(image, 4, top - 1) != colour);
}

void tst_dscombo::glyphOnFace()
{
    Window w;
    TdsComboBox *combo = w.combo;
    combo->SetStyle(csOwnerDrawFixed);
    combo->setGeometry(8, 21, 120, 24);
    TdsImageList images(8, 8);
    images.Add(Solid(8, 8, QColor(0, 160, 0)));
    combo->SetImages(&images);
    combo->SetGlyphs(true);
    combo->AssignItems({"first"});
    combo->SetItemTag(0, 1);
    QVERIFY(w.Show());
    combo->SetItemIndex(0);
    // This grabs the closed control itself, so the row is the one drawn on its face.
    const QImage image = combo->grab().toImage();

    // x = 4 from the control's left, not from the face's.
    const QRect face = FaceRect(combo);
    // The height is centred in the face, though the column is measured from the control's edge.
    const int top = face.top() + (face.height() - 8) / 2;
    QCOMPARE(Pixel(image, 4, top), QColor(0, 160, 0));
    QCOMPARE(Pixel(image, 11, top + 7), QColor(0, 160, 0));
    QVERIFY(Pixel(image, 12, top) != QColor(0, 160, 0));
    QVERIFY(Pixel(image, 4, top - 1) != QColor(0, 160, 0));
}

void tst_dscombo::glyphFromCanvasEdgeTextFromRowEdge()
{
    Window w;
    // The window's own combo box is left unused. This one is a child of the window and is deleted
    // with it.
    auto *combo = new ShiftedRowCombo(&w.window);
    combo->setGeometry(8, 60, 120, 21);
    combo->setFont(SharpFont());
    combo->SetStyle(csOwnerDrawFixed);
    combo->SetItemHeight(16);
    TdsImageList images(8, 8);
    images.Add(Solid(8, 8, QColor(0, 160, 0)));
    combo->SetImages(&images);
    combo->SetGlyphs(true);
    combo->AssignItems({"first", "second"});
    combo->SetItemTag(1, 1);
    QVERIFY(w.Show());
    combo->SetItemIndex(0);
    const OpenList list = GrabOpenList(combo);
    QCOMPARE(list.rows.size(), 2);
    const QImage &image = list.image;
    const QRect row = list.rows.at(1);

    // Half of the 8 lines left over puts the image 4 below the row's top.
    const int top = row.top() + (16 - 8) / 2;
    // The row handed to the drawing starts at 10, yet the image is still at column 4.
    QCOMPARE(Pixel(image, 4, top), QColor(0, 160, 0));
    QVERIFY(Pixel(image, 3, top) != QColor(0, 160, 0));
    // The search starts at 12, just past the image's last column, 11.
    const int column =
        FirstColumnWith(image, Shown(clWindowText, combo), 12, row.top(), row.bottom() + 1);
    // The text does follow the shifted row: 10 + 24 = 34. The 24 is the same for these images of 8
    // pixels as for those of 16 in glyphPosition.
    QVERIFY2(column >= 34 && column <= 36, qPrintable(QString::number(column)));
}

void tst_dscombo::multiCodeFaceText()
{
    Window w;
    TdsComboBox *combo = w.combo;
    combo->setFont(SharpFont());
    w.Load(rcsMultiCode, TCodeStringList{entry("A", "Apple"), entry("B", "Pear")});
    QVERIFY(w.Show());
    const QImage image = combo->grab().toImage();

    // Unfocused: the window background and the control's text colour.
    const QColor text = Shown(clWindowText, combo);
    // The height of the font gives the band in which centred text must lie.
    const int height = QFontMetrics(SharpFont()).height();
    const int top = (combo->height() - height) / 2;
    const int column = FirstColumnWith(image, text, 0, top, top + height);
    QVERIFY2(column >= 4 && column <= 6, qPrintable(QString::number(column)));
    // The 20 pixels at the right are left out, because the arrow there may have the colour of the
    // text.
    const int faceWidth = combo->width() - 20;
    // No text colour above or below the band shows that the text is one line, centred in the
    // control's height.
    QVERIFY(!AnyPixel(image, QRect(0, 0, faceWidth, top), text));
    QVERIFY(!AnyPixel(image, QRect(0, top + height, faceWidth, combo->height() - top - height), text));
}

void tst_dscombo::imagesForgottenWhenDestroyed()
{
    Window w;
    TdsComboBox *combo = w.combo;
    combo->SetStyle(csOwnerDrawFixed);
    // Held by a pointer so that the image list can be destroyed while the control lives on.
    auto images = std::make_unique<TdsImageList>(16, 16);
    images->Add(Solid(16, 16, Qt::red));
    combo->SetImages(images.get());
    combo->SetGlyphs(true);
    combo->AssignItems({"first"});
    combo->SetItemTag(0, 1);
    QVERIFY(w.Show());
    QCOMPARE(combo->Images(), images.get());

    images.reset();
    // The control does not own the list. It has to notice the destruction and give up its pointer.
    QCOMPARE(combo->Images(), nullptr);
    // Glyphs is still on and the row still has a tag, so this draws the case in which an image is
    // asked for and no list is there.
    combo->repaint();
}

void tst_dscombo::variableRowsWithoutLayerAreDrawn()
{
    Window w;
    TdsComboBox *combo = w.combo;
    combo->setFont(SharpFont());
    // The combo style stays standard and Glyphs stays off, so neither check boxes nor images take
    // part in drawing these rows.
    combo->SetStyle(csOwnerDrawVariable);
    combo->SetItemHeight(14);
    combo->AssignItems({"first", "second"});
    // The handler gets the height by reference, preset by the control. It changes row 1 only and
    // is connected before the list first opens.
    connect(combo, &TdsCustomComboBox::OnMeasureItem, combo, [](int index, int &height) {
        if (index == 1)
            height = 24;
    });
    QVERIFY(w.Show());
    combo->SetItemIndex(0);
    const OpenList list = GrabOpenList(combo);
    QCOMPARE(list.rows.size(), 2);
    const QImage &image = list.image;
    const QRect row = list.rows.at(1);

    QCOMPARE(row.height(), 24);
    // The row must be drawn as well as measured: its text has to appear within the 24 lines.
    QVERIFY(AnyPixel(image, row, Shown(clWindowText, combo)));
}

// As the test class is declared in this source file, its moc output is included right after main
// is supplied.
QTEST_MAIN(tst_dscombo)
#include "tst_dscombo.moc"
