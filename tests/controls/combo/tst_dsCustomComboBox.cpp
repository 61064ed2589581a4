// SPDX-License-Identifier: MIT
#include "controls/combo/dsCustomComboBox.h"

#include "tests/controls/combo/comboPixels.h"
#include "tests/controls/combo/comboWindow.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

namespace {

using Window = ComboWindow<TdsCustomComboBox>;

} // namespace

// The slots drive the control with real key, mouse and focus events and read back its signals, its
// palette and grabbed pixels. Each test slot builds its own window or bare control, so state
// shared between slots is limited to the application style and default locale set in initTestCase.
// A slot named with _data fills the table whose rows the slot of the same name fetches, one run
// for each row. Signal spies are created after the set-up steps whose signals are not to be
// counted, so their place in a slot matters.
class tst_dsCustomComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Styles.
    void styleGivenAtConstructionEqualsStyleSetAfter_data();
    void styleGivenAtConstructionEqualsStyleSetAfter();

    // The main window's lists.
    void mainWindowListSelectsAndClicks();
    void programRowOperationsRaiseNoClick();
    void mouseSelectionRaisesClick();
    void selectReplacesChangeWhenConnected();
    void sortedRowsStayInOrder();
    void batchUpdateNests();

    // Keyboard.
    void enterMovesFocusBeforeOnReturn_data();
    void enterMovesFocusBeforeOnReturn();
    void enterNeverReachesTheBase();
    void enterOnControlWithoutWindow();
    void keyPressMayDropCharacter();
    void charCaseConvertsTypedLetters();

    // Colours and borders.
    void colourRule_data();
    void colourRule();
    void colourRuleWithoutParent();
    void colourSetWhileDisabledShowsOnEnable();
    void locatorFollowsEditFocus();
    void passingFocusChangesAreNoExit_data();
    void passingFocusChangesAreNoExit();
    void systemColoursFollowTheSurroundings();
    void borderRings_data();
    void borderRings();

    // Always-shown list.
    void simpleStyleShowsListBelowEdit();
};

void tst_dsCustomComboBox::initTestCase()
{
    // The border and background checks compare exact pixels, so the drawing has to come from one
    // fixed style and not from the host's native one.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// ---------------------------------------------------------------------------
// Styles

void tst_dsCustomComboBox::styleGivenAtConstructionEqualsStyleSetAfter_data()
{
    // Each row is one style. The simple style takes a shorter path in the test, as it has no list
    // that drops down.
    QTest::addColumn<TComboBoxStyle>("style");
    QTest::newRow("drop-down") << csDropDown;
    QTest::newRow("simple") << csSimple;
    QTest::newRow("drop-down list") << csDropDownList;
    QTest::newRow("owner-drawn fixed") << csOwnerDrawFixed;
    QTest::newRow("owner-drawn variable") << csOwnerDrawVariable;
}

// The constructor that takes the style skips building what the style does
// not use; what the control then is and does must not differ.
void tst_dsCustomComboBox::styleGivenAtConstructionEqualsStyleSetAfter()
{
    QFETCH(TComboBoxStyle, style);

    QWidget window;
    // Both controls are children of the window, which deletes them at the end of the slot.
    auto *given = new TdsCustomComboBox(style, &window);
    auto *set = new TdsCustomComboBox(&window);
    set->SetStyle(style);
    // Rows, selection and the Loaded call come in the same order for both controls, so a
    // difference found later can only stem from how the style was given.
    for (TdsCustomComboBox *combo : {given, set}) {
        combo->AssignItems({"Tamsel", "Orvik", "Pellum"});
        combo->SetItemIndex(0);
        combo->Loaded();
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The facts are gathered as strings, so one comparison of two lists covers them and a failure
    // names the first index that differs.
    const auto describe = [](TdsCustomComboBox *combo) {
        QStringList facts;
        facts << QString::number(combo->Style()) << QString::number(combo->isEditable())
              << QString::number(combo->lineEdit() != nullptr)
              << QString::number(combo->completer() != nullptr)
              << QString::number(combo->insertPolicy()) << QString::number(combo->sizeHint().height());
        // showPopup does not drop a list down in the simple style, so there is no open list to
        // measure there.
        if (combo->Style() != csSimple) {
            combo->showPopup();
            // The wait runs the event loop, so the list has had its chance to open before its
            // state and row height are read.
            QTest::qWait(10);
            facts << QString::number(combo->DroppedDown())
                  << QString::number(combo->view()->verticalScrollBarPolicy())
                  << QString::number(combo->view()->sizeHintForRow(0));
            combo->hidePopup();
        }
        return facts;
    };
    // Each call closes its own list before it returns, so the two popups are never open together,
    // whichever argument is evaluated first.
    QCOMPARE(describe(given), describe(set));
}

// ---------------------------------------------------------------------------
// The main window's lists

void tst_dsCustomComboBox::mainWindowListSelectsAndClicks()
{
    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(csDropDownList);
    combo->SetItemHeight(13);
    combo->SetLocator(false);
    combo->AssignItems({"Tamsel", "Orvik", "Pellum", "Drisk"});
    combo->SetItemIndex(0);
    combo->Loaded();
    QVERIFY(w.ShowFocused());

    // The index is read inside the handler, which shows that ItemIndex already has its new value
    // when OnClick is raised.
    QList<int> indexesInClick;
    connect(combo, &TdsCustomComboBox::OnClick, combo,
            [&] { indexesInClick << combo->ItemIndex(); });

    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Up);
    // From row 0 the keys lead Down to 1, Down to 2 and Up to 1, with one click for each step.
    QCOMPARE(indexesInClick, QList<int>({1, 2, 1}));

    // Qt joins letters typed within the input interval into one search text. Waiting longer than
    // that makes the D that follows start a search of its own.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClick(combo, Qt::Key_D);
    // Drisk in row 3 is the one row that begins with D.
    QCOMPARE(combo->ItemIndex(), 3);
    QCOMPARE(indexesInClick, QList<int>({1, 2, 1, 3}));

    // Base drawing, window background, and no locator colour in a list-only
    // style even with Locator on.
    QVERIFY(!qobject_cast<const QObject *>(combo->itemDelegate())->inherits("TdsComboDelegate"));
    QCOMPARE(Rgb(combo->palette().color(QPalette::Base)), Shown(clWindow, &w.window));
    combo->SetLocator(true);
    combo->repaint();
    // The control has the focus here, so the list-only style alone keeps the colour at clWindow.
    // In locatorFollowsEditFocus the same setting with an edit field gives clAqua.
    QCOMPARE(combo->ShownColor(), clWindow);
}

void tst_dsCustomComboBox::programRowOperationsRaiseNoClick()
{
    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(csDropDownList);
    QVERIFY(w.Show());
    // The spies exist before the first row is added. QComboBox selects row 0 by itself when a list
    // without an edit field gets its first row, and that change must stay silent too.
    QSignalSpy clicks(combo, &TdsCustomComboBox::OnClick);
    QSignalSpy changes(combo, &TdsCustomComboBox::OnChange);

    combo->addItem(QStringLiteral("Tobbin"));
    combo->addItem(QStringLiteral("Quellan"));
    combo->SetItemIndex(1);
    // This removes the selected row, so the selection has to change without the user's doing.
    combo->removeItem(1);
    combo->AssignItems({"a", "b", "c"});
    combo->BeginUpdate();
    combo->addItem(QStringLiteral("d"));
    // Row 3 is the one added a line above, inside the same batch, so rows added during a batch can
    // be selected before it ends.
    combo->SetItemIndex(3);
    combo->EndUpdate();
    combo->clear();
    // The list is empty by now, so the text matches no row and the index stays -1.
    combo->SetText(QStringLiteral("none"));

    QCOMPARE(clicks.count(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(combo->ItemIndex(), -1);
}

void tst_dsCustomComboBox::mouseSelectionRaisesClick()
{
    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(csDropDownList);
    combo->AssignItems({"Tamsel", "Orvik", "Pellum"});
    QVERIFY(w.Show());
    // The start value is neither a row nor the -1 of an empty selection, so a handler that never
    // ran can be told apart from one that saw no row.
    int indexInClick = -2;
    connect(combo, &TdsCustomComboBox::OnClick, combo, [&] { indexInClick = combo->ItemIndex(); });
    QSignalSpy changes(combo, &TdsCustomComboBox::OnChange);

    combo->showPopup();
    QTRY_VERIFY(combo->DroppedDown());
    QWidget *viewport = combo->view()->viewport();
    // ItemRect is used in the coordinates of the list's viewport, the widget that gets the mouse
    // events.
    const QPoint row2 = combo->ItemRect(2).center();
    QTest::mouseMove(viewport, row2);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, row2);

    // The list may close only after further events, so the check is tried again until it holds or
    // times out.
    QTRY_VERIFY(!combo->DroppedDown());
    QCOMPARE(indexInClick, 2);
    // OnChange is raised here because nothing is connected to OnSelect.
    // selectReplacesChangeWhenConnected covers the other case.
    QCOMPARE(changes.count(), 1);
}

void tst_dsCustomComboBox::selectReplacesChangeWhenConnected()
{
    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(csDropDownList);
    combo->AssignItems({"one", "two"});
    QVERIFY(w.ShowFocused());
    QStringList events;
    connect(combo, &TdsCustomComboBox::OnClick, combo, [&] { events << "click"; });
    connect(combo, &TdsCustomComboBox::OnSelect, combo, [&] { events << "select"; });
    connect(combo, &TdsCustomComboBox::OnChange, combo, [&] { events << "change"; });

    QTest::keyClick(combo, Qt::Key_Down);
    // The order counts: click comes first, then select. The connected change handler stays silent
    // because OnSelect has a receiver.
    QCOMPARE(events, QStringList({"click", "select"}));
}

void tst_dsCustomComboBox::sortedRowsStayInOrder()
{
    TdsCustomComboBox combo;
    combo.SetStyle(csDropDownList);
    combo.addItem(QStringLiteral("pear"));
    combo.addItem(QStringLiteral("Apple"));
    // Row 0 is pear at this point. Sorting moves it to row 1, and the checks on currentText show
    // that the selection follows the row and not the number.
    combo.SetItemIndex(0);
    combo.SetSorted(true);
    QCOMPARE(combo.Items(), QStringList({"Apple", "pear"}));
    QCOMPARE(combo.currentText(), QStringLiteral("pear"));

    combo.addItem(QStringLiteral("banana"));
    combo.addItems({"Cherry", "apple"});
    // Letter case does not separate the words, so banana comes before Cherry, and the Apple that
    // was there first stays ahead of the added apple. The selected pear has moved on to row 4.
    QCOMPARE(combo.Items(), QStringList({"Apple", "apple", "banana", "Cherry", "pear"}));
    QCOMPARE(combo.currentText(), QStringLiteral("pear"));
}

void tst_dsCustomComboBox::batchUpdateNests()
{
    TdsCustomComboBox combo;
    combo.BeginUpdate();
    combo.BeginUpdate();
    combo.EndUpdate();
    // Two BeginUpdate calls need two EndUpdate calls. After the first of them one level is still
    // open, so painting stays off.
    QVERIFY(!combo.updatesEnabled());
    combo.EndUpdate();
    QVERIFY(combo.updatesEnabled());
    combo.EndUpdate(); // unmatched: ignored
    QVERIFY(combo.updatesEnabled());
}

// ---------------------------------------------------------------------------
// Keyboard

void tst_dsCustomComboBox::enterMovesFocusBeforeOnReturn_data()
{
    // The style travels as an int and is cast back to TComboBoxStyle in the test.
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("enterToTab");

    QTest::newRow("list, moving on") << int(csDropDownList) << true;
    QTest::newRow("list, staying") << int(csDropDownList) << false;
    QTest::newRow("edit field, moving on") << int(csDropDown) << true;
    QTest::newRow("edit field, staying") << int(csDropDown) << false;
}

void tst_dsCustomComboBox::enterMovesFocusBeforeOnReturn()
{
    QFETCH(int, style);
    QFETCH(bool, enterToTab);

    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(TComboBoxStyle(style));
    combo->SetEnterToTab(enterToTab);
    combo->AssignItems({"one", "two"});
    QVERIFY(w.ShowFocused());

    // The focus is noted inside the handler, because a look after the key press could not tell
    // whether it moved before or after OnReturn.
    QWidget *focusInReturn = nullptr;
    int returns = 0;
    connect(combo, &TdsCustomComboBox::OnReturn, combo, [&] {
        ++returns;
        focusInReturn = QApplication::focusWidget();
    });
    // The list must end up with exactly one null character: the Enter key raises OnKeyPress once,
    // but with its character already taken out.
    QList<QChar> keysPressed;
    connect(combo, &TdsCustomComboBox::OnKeyPress, combo,
            [&](QChar &key) { keysPressed << key; });

    QTest::keyClick(combo, Qt::Key_Return);

    QCOMPARE(returns, 1);
    // The edit next to the combo box is second in the tab order, so it is where moving on by one
    // step ends.
    QWidget *expected = enterToTab ? static_cast<QWidget *>(w.next) : combo;
    QCOMPARE(focusInReturn, expected);
    // The same widget has the focus after the key press as during OnReturn, so no second move
    // follows the handler.
    QCOMPARE(QApplication::focusWidget(), expected);
    // The base's key handling sees the Enter character nulled.
    QCOMPARE(keysPressed, QList<QChar>{QChar()});
}

void tst_dsCustomComboBox::enterNeverReachesTheBase()
{
    // A dialog's default button would take an Enter that the control passed
    // on, and an edit field would add its text as a row.
    QDialog dialog;
    dialog.resize(200, 100);
    auto *combo = new TdsCustomComboBox(&dialog);
    combo->setGeometry(8, 8, 120, 21);
    // With EnterToTab off the focus stays in the combo box, so the second Enter key reaches the
    // same control as the first.
    combo->SetEnterToTab(false);
    auto *button = new QPushButton(QStringLiteral("OK"), &dialog);
    button->setGeometry(8, 50, 80, 25);
    button->setDefault(true);
    QSignalSpy pressed(button, &QPushButton::clicked);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());

    QTest::keyClicks(combo, QStringLiteral("new"));
    QTest::keyClick(combo, Qt::Key_Return);
    // Key_Enter is the key on the number pad. Both keys have to be held back.
    QTest::keyClick(combo, Qt::Key_Enter);

    QCOMPARE(pressed.count(), 0);
    QVERIFY(dialog.isVisible());
    // By default an editable QComboBox adds its text as a row on Enter. No row and an unchanged
    // text show that this did not happen.
    QCOMPARE(combo->count(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("new"));
}

void tst_dsCustomComboBox::enterOnControlWithoutWindow()
{
    // The control is its own top-level window, so there is no other control to which Enter could
    // move the focus.
    TdsCustomComboBox combo;
    combo.SetStyle(csDropDownList);
    combo.resize(100, 21);
    combo.show();
    QVERIFY(QTest::qWaitForWindowActive(&combo));
    combo.setFocus();
    QTRY_VERIFY(combo.hasFocus());
    QSignalSpy returns(&combo, &TdsCustomComboBox::OnReturn);
    QTest::keyClick(&combo, Qt::Key_Return);
    // OnReturn is still raised once, and the focus stays where it was.
    QCOMPARE(returns.count(), 1);
    QVERIFY(combo.hasFocus());
}

void tst_dsCustomComboBox::keyPressMayDropCharacter()
{
    Window w;
    TdsCustomComboBox *combo = w.combo;
    // The handler gets the character by reference. Setting it to null drops it, and setting
    // another one types that instead.
    connect(combo, &TdsCustomComboBox::OnKeyPress, combo, [](QChar &key) {
        if (key == u'x')
            key = QChar();
        else if (key == u'a')
            key = u'b';
    });
    QVERIFY(w.ShowFocused());
    // Traced by key: x is dropped, a becomes b, x is dropped, and c passes unchanged, which leaves
    // bc.
    QTest::keyClicks(combo, QStringLiteral("xaxc"));
    QCOMPARE(combo->currentText(), QStringLiteral("bc"));
}

void tst_dsCustomComboBox::charCaseConvertsTypedLetters()
{
    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetCharCase(ecUpperCase);
    QVERIFY(w.ShowFocused());
    QTest::keyClicks(combo, QStringLiteral("ab1c"));
    QCOMPARE(combo->currentText(), QStringLiteral("AB1C"));
    // Setting the case also converts the text already in the edit field, not only what is typed
    // afterwards. The digit is left alone both ways.
    combo->SetCharCase(ecLowerCase);
    QCOMPARE(combo->currentText(), QStringLiteral("ab1c"));
}

// ---------------------------------------------------------------------------
// Colours and borders

void tst_dsCustomComboBox::colourRule_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("parentEnabled");
    QTest::addColumn<bool>("showGray");
    QTest::addColumn<TColor>("shown");

    const TColor color = RGBToColor(200, 10, 10);
    // Grey needs two things: ShowGray on, and the control or its parent disabled. In the remaining
    // rows the control keeps its own colour.
    QTest::newRow("enabled") << true << true << true << color;
    QTest::newRow("disabled, grey") << false << true << true << clBtnFace;
    QTest::newRow("disabled, no grey") << false << true << false << color;
    QTest::newRow("parent disabled, grey") << true << false << true << clBtnFace;
    QTest::newRow("parent disabled, no grey") << true << false << false << color;
}

void tst_dsCustomComboBox::colourRule()
{
    QFETCH(bool, enabled);
    QFETCH(bool, parentEnabled);
    QFETCH(bool, showGray);
    QFETCH(TColor, shown);

    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(csDropDownList);
    combo->SetColor(RGBToColor(200, 10, 10));
    combo->SetShowGray(showGray);
    QVERIFY(w.Show());
    combo->setEnabled(enabled);
    // Disabling the window also disables its children in Qt, so the control may be shown grey
    // without setEnabled(false) on itself.
    w.window.setEnabled(parentEnabled);

    QCOMPARE(combo->ShownColor(), shown);
    // A widget is drawn from the palette group that matches its state, so the shown colour is
    // expected in the active and the disabled group alike.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled})
        QCOMPARE(Rgb(combo->palette().color(group, QPalette::Base)), Shown(shown, &w.window));
}

void tst_dsCustomComboBox::colourRuleWithoutParent()
{
    TdsCustomComboBox combo;
    combo.SetColor(RGBToColor(1, 2, 3));
    QCOMPARE(combo.ShownColor(), RGBToColor(1, 2, 3));
    combo.setEnabled(false);
    QCOMPARE(combo.ShownColor(), clBtnFace);
    // With no parent to take system colours from, clBtnFace is resolved against the application's
    // palette.
    QCOMPARE(combo.palette().color(QPalette::Base),
             ColorToQColor(clBtnFace, QApplication::palette(&combo)));
}

void tst_dsCustomComboBox::colourSetWhileDisabledShowsOnEnable()
{
    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(csDropDownList);
    QVERIFY(w.Show());
    combo->setEnabled(false);
    // The new colour is kept but not shown: the base stays grey until the control is enabled
    // again.
    combo->SetColor(RGBToColor(10, 200, 10));
    QCOMPARE(Rgb(combo->palette().color(QPalette::Base)), Shown(clBtnFace, &w.window));
    combo->setEnabled(true);
    QCOMPARE(combo->palette().color(QPalette::Base), QColor(10, 200, 10));
}

void tst_dsCustomComboBox::locatorFollowsEditFocus()
{
    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(csDropDown);
    combo->SetLocator(true);
    combo->Loaded();
    QVERIFY(w.Show());
    // The focus starts in the other edit, so the move into the combo box is a true entry and
    // raises the single OnEnter counted below.
    w.next->setFocus();
    QTRY_VERIFY(w.next->hasFocus());
    QSignalSpy enters(combo, &TdsCustomComboBox::OnEnter);

    combo->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(combo->ShownColor(), clAqua);
    QCOMPARE(enters.count(), 1);
    // The sample lies near the right end of the empty edit field, away from text, and shows that
    // the field itself is filled and not just the palette set.
    QTRY_COMPARE(Pixel(combo->lineEdit()->grab().toImage(), combo->lineEdit()->width() - 2, 2),
                 QColor(0, 255, 255));

    // Opening the list is no exit.
    combo->addItem(QStringLiteral("one"));
    combo->showPopup();
    QTRY_VERIFY(combo->DroppedDown());
    // The forced repaint gives a late colour change the chance to happen before the check.
    combo->repaint();
    QCOMPARE(combo->ShownColor(), clAqua);
    combo->hidePopup();

    w.next->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.next->hasFocus());
    QCOMPARE(combo->ShownColor(), clWindow);
    QCOMPARE(Rgb(combo->palette().color(QPalette::Base)), Shown(clWindow, &w.window));
}

void tst_dsCustomComboBox::passingFocusChangesAreNoExit_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    // For these three reasons the focus is expected to come back, so neither the entry nor the
    // exit signal may be raised.
    QTest::newRow("popup") << Qt::PopupFocusReason;
    QTest::newRow("menu bar") << Qt::MenuBarFocusReason;
    QTest::newRow("window switch") << Qt::ActiveWindowFocusReason;
}

// The focus taken for a moment and given back leaves the control entered, as
// it does the formatted edit.
void tst_dsCustomComboBox::passingFocusChangesAreNoExit()
{
    QFETCH(Qt::FocusReason, reason);

    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetLocator(true);
    combo->Loaded();
    QVERIFY(w.ShowFocused());
    QTRY_COMPARE(combo->ShownColor(), clAqua);
    // The spies are created after the first entry, so the OnEnter it raised is not counted.
    QSignalSpy enters(combo, &TdsCustomComboBox::OnEnter);
    QSignalSpy exits(combo, &TdsCustomComboBox::OnExit);

    // The events are sent straight to the control. The application's focus widget does not change,
    // so the reason is all that the control can go by.
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(combo, &out);
    combo->repaint();
    QCOMPARE(combo->ShownColor(), clAqua);
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(combo, &in);

    QCOMPARE(enters.count(), 0);
    QCOMPARE(exits.count(), 0);
    w.next->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.next->hasFocus());
    // A true move by Tab still gives exactly one exit, so the passing changes before it have not
    // upset the control's entered state.
    QCOMPARE(exits.count(), 1);
    QCOMPARE(combo->ShownColor(), clWindow);
}

// A window with a palette of its own reaches the control's system colours,
// as it reaches every widget inside it.
void tst_dsCustomComboBox::systemColoursFollowTheSurroundings()
{
    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(csDropDownList);
    // This is a copy of the window's palette. Only Base and Button change, the two roles that
    // clWindow and clBtnFace are checked against below.
    QPalette surroundings = w.window.palette();
    surroundings.setColor(QPalette::Base, QColor(20, 30, 40));
    surroundings.setColor(QPalette::Button, QColor(50, 60, 70));
    w.window.setPalette(surroundings);
    QVERIFY(w.Show());
    combo->repaint();
    QCOMPARE(combo->palette().color(QPalette::Base), QColor(20, 30, 40));

    combo->setEnabled(false);
    // Disabled, the control turns to clBtnFace, which must come from the window's Button colour
    // and not from the application's.
    QCOMPARE(combo->palette().color(QPalette::Base), QColor(50, 60, 70));
}

void tst_dsCustomComboBox::borderRings_data()
{
    // The column blackLine says that the outermost ring is black, and rings says that the
    // control's colour is drawn as rings around the face.
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("ctl3D");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("blackLine");
    QTest::addColumn<bool>("rings");

    //                                     style                  border          3D     enabled black  rings
    QTest::newRow("sunken border")          << int(csDropDownList)   << int(bsSingle) << true  << true  << false << false;
    QTest::newRow("flat black line")        << int(csDropDownList)   << int(bsSingle) << false << true  << true  << true;
    QTest::newRow("no border")              << int(csDropDownList)   << int(bsNone)   << true  << true  << false << true;
    QTest::newRow("no border without 3D")   << int(csDropDown)       << int(bsNone)   << false << true  << false << true;
    // The rings keep the control's own colour when it is disabled, while the face turns grey.
    QTest::newRow("no border, disabled")    << int(csDropDown)       << int(bsNone)   << true  << false << false << true;
    QTest::newRow("owner-drawn, no border") << int(csOwnerDrawFixed) << int(bsNone)   << true  << true  << false << true;
}

void tst_dsCustomComboBox::borderRings()
{
    QFETCH(int, style);
    QFETCH(int, border);
    QFETCH(bool, ctl3D);
    QFETCH(bool, enabled);
    QFETCH(bool, blackLine);
    QFETCH(bool, rings);

    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(TComboBoxStyle(style));
    const QColor ring(220, 30, 30);
    combo->SetColor(RGBToColor(220, 30, 30));
    combo->SetBorderStyle(TBorderStyle(border));
    combo->SetCtl3D(ctl3D);
    combo->AssignItems({"one"});
    combo->setEnabled(enabled);
    QVERIFY(w.Show());

    const QImage image = combo->grab().toImage();
    const QRect outer = combo->rect();
    // The inner ring lies one pixel inside the outer one: for a control of 89 by 21 it runs from
    // (1, 1) to (87, 19).
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const QColor outerColor = blackLine ? QColor(Qt::black) : ring;
    // True only if the four sides are wholly of the colour. It returns a bool instead of checking
    // by itself because the sunken border needs the opposite answer.
    const auto ringIs = [&image](const QRect &r, const QColor &c) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (Pixel(image, x, r.top()) != c || Pixel(image, x, r.bottom()) != c)
                return false;
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (Pixel(image, r.left(), y) != c || Pixel(image, r.right(), y) != c)
                return false;
        }
        return true;
    };
    // With a sunken border neither outline may be wholly in the control's colour. One differing
    // pixel is enough for that.
    if (!rings) {
        QVERIFY(!ringIs(outer, ring));
        QVERIFY(!ringIs(inner, ring));
        return;
    }
    QVERIFY(ringIs(outer, outerColor));
    QVERIFY(ringIs(inner, ring));
    if (!enabled) {
        // Inside the rings the edit field shows the grey background.
        const QRect face = FaceRect(combo);
        // The sample is taken near the right end of the face at mid-height, away from the row text
        // at the left.
        QCOMPARE(Pixel(image, face.right() - 2, face.center().y()),
                 Shown(clBtnFace, &w.window));
    }
}

// ---------------------------------------------------------------------------
// Always-shown list

void tst_dsCustomComboBox::simpleStyleShowsListBelowEdit()
{
    Window w;
    TdsCustomComboBox *combo = w.combo;
    combo->SetStyle(csSimple);
    // The height has to hold the edit field and the list below it.
    combo->setGeometry(8, 8, 120, 100);
    combo->AssignItems({"one", "two", "three"});
    // Starting without a selection makes the later click on row 1 a change.
    combo->SetItemIndex(-1);
    QVERIFY(w.Show());
    QSignalSpy clicks(combo, &TdsCustomComboBox::OnClick);

    // The view of an ordinary drop-down list sits deeper, inside the popup's container. Searching
    // direct children only finds just the list that is always shown.
    auto *list = combo->findChild<QListView *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QVERIFY(combo->isEditable());
    QVERIFY(list->geometry().top() >= combo->lineEdit()->geometry().bottom());

    combo->showPopup();
    QVERIFY(!combo->DroppedDown());

    const QRect second = list->visualRect(combo->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    // Row 1 is two. The click selects it, copies it into the edit field and raises OnClick once.
    QCOMPARE(combo->ItemIndex(), 1);
    QCOMPARE(combo->currentText(), QStringLiteral("two"));
    QCOMPARE(clicks.count(), 1);

    combo->SetStyle(csDropDownList);
    // No events run between the style change and this search, so the list must be gone from the
    // control's children at once.
    QVERIFY(!combo->findChild<QListView *>(QString(), Qt::FindDirectChildrenOnly));
}

// The macro supplies main with a QApplication. The moc file is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(tst_dsCustomComboBox)
#include "tst_dsCustomComboBox.moc"
