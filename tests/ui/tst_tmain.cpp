// SPDX-License-Identifier: MIT
// The main window as a user meets it: its state right after start-up, its
// look, the focus order and access keys, and the Make Password command on
// every page. Every test drives a fresh window with real mouse and key
// events. The expected passwords were worked out by hand from the engine's
// tables (row-0 characters, row masks) for the inputs each row types.

#include "tests/ui/mainwindowtest.h"

#include "ui/widgets/checkbox.h"
#include "ui/widgets/checklistbox.h"
#include "ui/widgets/classcomps.h"
#include "controls/edit/dsEdit.h"
#include "controls/combo/dscombo.h"
#include "ui/widgets/label.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radiobutton.h"
#include "ui/widgets/radiogroup.h"
#include "engine/svpuzzle.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What a page shows in the menu's edition switch.
enum Edition { Skelvane = svpuzzle::Skelvane, Morrowick = svpuzzle::Morrowick };

// vsWarningBox compares the box text with this string as a whole, so the line break, the two
// spaces after the first sentence and the quotation marks all count. A reworded message has to be
// changed here too.
const QString kNoCharacterShown = QStringLiteral(
    "You must select a character first!  Choose \"Yes\" to use Tobbin.\n"
    "If you want to have a different character selected, then choose \"No\".");

} // namespace

// Lets Edition be a column of a data table: addColumn, the << operators of the rows and QFETCH
// carry values through QVariant, which needs the type declared. The macro specialises a Qt
// template, so it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Edition)

class tst_tmain : public MainWindowTest
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot whose name ends in
    // _data is not a test of its own: it fills the table for the slot of the same name, which then
    // runs once per row.
    void startUpState();
    void windowFrame();
    void fontsAndResultPanelLook();
    void hiddenCharacterSetSelector();
    void focusOrder_data();
    void focusOrder();
    void accessKeys_data();
    void accessKeys();
    void accessKeyMarksAreNotShown_data();
    void accessKeyMarksAreNotShown();
    void gameMenuByKeyboard();
    void everyControlHasItsName_data();
    void everyControlHasItsName();
    void editionItemCheckedInCodeRunsNoHandler();

    void makePassword_data();
    void makePassword();
    void engineInputs_data();
    void engineInputs();
    void vsWarningBox_data();
    void vsWarningBox();
    void stagedResultClearing_data();
    void stagedResultClearing();

private:
    // Triggers the menu item as a user's choice would, so that its handler runs. Ticking the item
    // with setChecked is not enough; editionItemCheckedInCodeRunsNoHandler shows the difference.
    void chooseEdition(Edition edition);
    // The password as it reads on screen. The caption doubles an ampersand so that it is not taken
    // as an access key mark: a password ending in C& has a caption ending in C&&, but this still
    // gives C&.
    QString visiblePassword() const { return w->pPassword->VisibleText(); }
};

// A failing QCOMPARE returns from this helper only, not from the test that called it. makePassword
// notices such a failure through its currentTestFailed check.
void tst_tmain::chooseEdition(Edition edition)
{
    (edition == Morrowick ? w->mGameMW : w->mGameSV)->trigger();
    QCOMPARE(svpuzzle::GameEdition, int(edition));
}

void tst_tmain::startUpState()
{
    // Puzzle page first, Skelvane, nothing shown.
    QCOMPARE(w->PageControl1->currentWidget(), w->tsPuzzle);
    QCOMPARE(w->PageControl1->count(), 3);
    QCOMPARE(w->PageControl1->tabText(0), QString("Puzzle Mode"));
    QCOMPARE(w->PageControl1->tabText(1), QString("Vs. Mode"));
    QCOMPARE(w->PageControl1->tabText(2), QString("Stage Clear Mode"));
    QVERIFY(w->mGameSV->isChecked());
    QVERIFY(!w->mGameMW->isChecked());
    QCOMPARE(svpuzzle::GameEdition, svpuzzle::Skelvane);
    QCOMPARE(w->pPassword->Caption(), QString());

    // Puzzle: 1-1, 0:00:00, no extra set.
    const struct { TdsEdit *field; const char *text; qint64 value; } fields[] = {
        {w->ePuzStageHi, "1", 1}, {w->ePuzStageLo, "1", 1}, {w->ePuzHours, "0", 0},
        {w->ePuzMin, "0", 0}, {w->ePuzSec, "0", 0}, {w->eVsContinues, "0", 0},
        {w->eClearStageHigh, "1", 1}, {w->eClearStageLow, "1", 1}, {w->eClearScore, "0", 0},
    };
    // Checks both the number a field yields and the text it displays. Spaces around the text are
    // tolerated, any other padding is not.
    for (const auto &field : fields) {
        QCOMPARE(field.field->AsInteger(), field.value);
        QCOMPARE(field.field->text().trimmed(), QString(field.text));
        QCOMPARE(field.field->Alignment(), taRightJustify);
        QVERIFY(field.field->Locator());
    }
    QVERIFY(!w->chPuzExtra->isChecked());

    // Vs.: Tamsel, Easy, Stage Sync, nobody freed, Tobbin in use.
    QCOMPARE(w->cbVsStage->count(), 10);
    QCOMPARE(w->cbVsStage->ItemIndex(), 0);
    QCOMPARE(w->cbVsStage->itemText(0), QString("Tamsel"));
    QCOMPARE(w->cbVsStage->itemText(9), QString("Tellimor"));
    QCOMPARE(w->cbVsStage->Style(), csDropDownList);
    QVERIFY(!w->cbVsStage->Locator());
    QCOMPARE(w->chVsDifficulty->ItemIndex(), 0);
    QCOMPARE(w->chVsDifficulty->Items(), QStringList({"Easy", "Normal", "Hard", "Very Hard"}));
    QCOMPARE(w->rgVsCharOptions->ItemIndex(), 0);
    QCOMPARE(w->rgVsCharOptions->Items(),
             QStringList({"Stage Sync", "Custom", "All Freed", "None Freed"}));
    // The eight names that can be freed, without Tobbin. CharNamesList below has Tobbin in front,
    // so a name at index i here is at i + 1 there. The seventh name is one word here and two words
    // there, and each list is held to its own spelling.
    QCOMPARE(w->clbVsChars->Items(), QStringList({"Quellan", "Brannock", "Fenwick", "Dornel",
                                                  "Pibbet", "Grusk", "Vashtor", "Ombrel"}));
    for (int i = 0; i < w->clbVsChars->count(); ++i)
        QVERIFY(!w->clbVsChars->Checked(i));
    // With nobody freed, the use list offers Tobbin alone. Tests that pick another entry must
    // first choose a stage that frees someone.
    QCOMPARE(w->cbVsUseChar->count(), 1);
    QCOMPARE(w->cbVsUseChar->itemText(0), QString("Tobbin"));
    QCOMPARE(w->cbVsUseChar->ItemIndex(), 0);
    QVERIFY(!w->chVsGoodEnding->isChecked());
    QCOMPARE(w->CharNamesList->Strings(),
             QStringList({"Tobbin", "Quellan", "Brannock", "Fenwick", "Dornel", "Pibbet", "Grusk",
                          "Vash Tor", "Ombrel"}));

    // Stage Clear: Custom 1-1, the special-stage box off and unchecked.
    QVERIFY(w->rbClearCustom->isChecked());
    QVERIFY(!w->rbClearSpecial->isChecked() && !w->rbClearFinal->isChecked());
    QVERIFY(w->panClearCustom->isEnabled());
    QVERIFY(!w->ckClearSpecialDone->isChecked());
    QVERIFY(!w->ckClearSpecialDone->isEnabled());

    // Only three controls have tooltips.
    QStringList withTooltip;
    // The search takes in nested children at any depth, so a tooltip given to any widget of the
    // window makes the comparison fail.
    for (QWidget *control : w->findChildren<QWidget *>())
        if (!control->toolTip().isEmpty())
            withTooltip << control->objectName();
    // findChildren returns the widgets in tree order. Sorting makes the result independent of how
    // the window is built up.
    withTooltip.sort();
    QCOMPARE(withTooltip, QStringList({"cbVsUseChar", "clbVsChars", "rgVsCharOptions"}));

    // Right after start-up the command makes the password of 1-1 at 0:00:00.
    makePasswordClick();
    QCOMPARE(visiblePassword(), QString("  FP5D29C!"));
}

void tst_tmain::windowFrame()
{
    QCOMPARE(w->objectName(), QString("fmMain"));
    QCOMPARE(w->windowTitle(), QString("Skelvane/Morrowick Passwords"));
    QCOMPARE(w->centralWidget()->size(), QSize(266, 354));
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below the
    // menu bar: the client area follows it without a gap.
    QCOMPARE(w->centralWidget()->geometry().top(), w->menuBar()->geometry().bottom() + 1);
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);

    // Halving odd widths and heights rounds, so the two centres may differ by a pixel in each
    // direction.
    const QPoint screenCentre = w->screen()->availableGeometry().center();
    const QPoint windowCentre = w->frameGeometry().center();
    QVERIFY2((screenCentre - windowCentre).manhattanLength() <= 2,
             qPrintable(QString("window centre %1,%2").arg(QString::number(windowCentre.x()), QString::number(windowCentre.y()))));

    // The client area is the button face.
    const QImage client = w->centralWidget()->grab().toImage();
    // The point lies in the margin, as the page control starts only at 16,16. The pixel therefore
    // shows the window's own background.
    QCOMPARE(client.pixel(2, 2), w->palette().color(QPalette::Button).rgb());

    // The design's places.
    QCOMPARE(w->PageControl1->geometry(), QRect(16, 16, 231, 273));
    QCOMPARE(w->btnMakePWD->geometry(), QRect(17, 312, 105, 25));
    QCOMPARE(w->pPassword->geometry(), QRect(152, 312, 97, 25));
    QCOMPARE(w->Panel6->geometry(), QRect(8, 107, 205, 130));
    QCOMPARE(w->clbVsChars->geometry(), QRect(8, 22, 89, 57));
    QCOMPARE(w->eClearScore->geometry(), QRect(16, 30, 49, 21));
}

void tst_tmain::fontsAndResultPanelLook()
{
    // QFontInfo describes the font really in use, while QFont::families() gives the names asked
    // for. The name is checked on the request and the size and pitch on the result, so a machine
    // that substitutes another font can still pass.
    const QFontInfo windowFont(w->font());
    QCOMPARE(windowFont.pixelSize(), 11);
    QVERIFY(!windowFont.fixedPitch());
    QCOMPARE(w->font().families().value(0), QString("MS Sans Serif"));
    QCOMPARE(QFontInfo(w->ePuzSec->font()).pixelSize(), 11);

    // Label2 is set in a fixed-pitch font of its own, with the same pixel size as the rest of the
    // window.
    const QFontInfo dash(w->Label2->font());
    QCOMPARE(w->Label2->font().families().value(0), QString("Fixedsys"));
    QCOMPARE(dash.pixelSize(), 11);
    QVERIFY(dash.fixedPitch());

    // The menu bar shows the desktop's font as it is: nothing of the
    // window's font is mixed into it.
    QCOMPARE(w->MainMenu1->font(), QApplication::font(w->MainMenu1));

    const QFontInfo result(w->pPassword->font());
    QCOMPARE(w->pPassword->font().families().value(0), QString("Courier New"));
    QCOMPARE(result.pixelSize(), 13);
    QVERIFY(result.fixedPitch());
    QVERIFY(result.bold());

    // The panel is empty at start-up. It needs a password before its text colour and position can
    // be measured.
    makePasswordClick();
    const QImage panel = w->pPassword->grab().toImage();
    QCOMPARE(panel.size(), QSize(97, 25));
    // Raised outer bevel, lowered inner bevel, aqua inside.
    const QColor light = w->palette().color(QPalette::Light);
    const QColor dark = w->palette().color(QPalette::Dark);
    // The panel is 97 by 25, so its corner pixels are 0,0 and 96,24, and the inner bevel's corners
    // lie one pixel further in, at 1,1 and 95,23. A raised edge is light at the top left and dark
    // at the bottom right; a lowered one is the other way round. The aqua sample at 3,12 lies
    // inside both bevels and within the two leading spaces, where no glyph can cover it.
    QCOMPARE(panel.pixel(0, 0), light.rgb());
    QCOMPARE(panel.pixel(96, 24), dark.rgb());
    QCOMPARE(panel.pixel(1, 1), dark.rgb());
    QCOMPARE(panel.pixel(95, 23), light.rgb());
    QCOMPARE(panel.pixel(3, 12), qRgb(0, 255, 255));
    // The text is red-violet, left-justified after two spaces, centred
    // vertically.
    const QRgb ink = qRgb(207, 127, 255);
    // Finds the box around the text. The start values lie outside the image, so the first ink
    // pixel replaces them, and a bottom still at -1 means that none was found. Only pixels of the
    // exact ink colour count; softened glyph edges are passed over.
    int left = panel.width(), top = panel.height(), bottom = -1;
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            if (panel.pixel(x, y) == ink) {
                left = qMin(left, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    QVERIFY2(bottom >= 0, "no text in the result colour");
    const int twoSpaces = QFontMetrics(w->pPassword->font()).horizontalAdvance("  ");
    // The 2 is the width of the two bevels, one pixel each. The first letter may start up to three
    // pixels after the spaces, since a glyph need not touch the left edge of its cell.
    QVERIFY(left >= 2 + twoSpaces && left <= 2 + twoSpaces + 3);
    // The sum of top and bottom is twice the middle of the text, which avoids halves. For 25 rows
    // the ideal sum is 24, as with ink from row 7 to row 17, and a difference of 4 means the
    // middle is two pixels off.
    QVERIFY(qAbs((top + bottom) - (panel.height() - 1)) <= 4);
}

void tst_tmain::hiddenCharacterSetSelector()
{
    // The selector exists and keeps its range although it is never shown. Its value stays 0 here,
    // and engineInputs expects a character set index of 0 from the engine after the command.
    QSpinBox *selector = w->sePWCharSet;
    QCOMPARE(selector->parentWidget(), w->Panel1);
    QVERIFY(!selector->isVisible());
    QCOMPARE(selector->focusPolicy(), Qt::NoFocus);
    QCOMPARE(selector->value(), 0);
    QCOMPARE(selector->minimum(), 0);
    QCOMPARE(selector->maximum(), 7);
    // A click where it stands reaches the panel, not the selector.
    QCOMPARE(w->Panel1->childAt(120, 40), nullptr);
}

void tst_tmain::focusOrder_data()
{
    QTest::addColumn<int>("page");
    // An entry such as "chVsDifficulty:0" names a radio group and the index of the button in it
    // that should get the focus.
    QTest::addColumn<QStringList>("order");   // from the page's tab; "tabs" is the tab bar

    // Each order ends at the tab bar where it began. A control that took the focus without being
    // listed would shift the sequence and fail the row.
    QTest::newRow("Puzzle: the hidden selector is skipped")
        << 0 << QStringList{"ePuzStageHi", "ePuzStageLo", "ePuzHours", "ePuzMin", "ePuzSec",
                            "chPuzExtra", "btnMakePWD", "tabs"};
    // A radio group is a single stop for Tab, which lands on the checked button. Both groups start
    // with item 0 selected, hence the :0.
    QTest::newRow("Vs.: the groups are entered at their selected item")
        << 1 << QStringList{"cbVsStage", "chVsDifficulty:0", "eVsContinues", "clbVsChars",
                            "cbVsUseChar", "rgVsCharOptions:0", "chVsGoodEnding", "btnMakePWD",
                            "tabs"};
    // Of the three radio buttons only the checked rbClearCustom is a stop, and ckClearSpecialDone
    // is disabled at stage 1-1.
    QTest::newRow("Stage Clear: the disabled box is skipped")
        << 2 << QStringList{"rbClearCustom", "eClearStageHigh", "eClearStageLow", "eClearScore",
                            "btnMakePWD", "tabs"};
}

void tst_tmain::focusOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);

    openPage(page);
    QTabBar *tabs = w->PageControl1->tabBar();
    tabs->setFocus(Qt::TabFocusReason);
    // Focus depends on the window being active, which may take some turns of the event loop, so
    // the test waits instead of checking once.
    QTRY_VERIFY(tabs->hasFocus());

    for (const QString &expected : order) {
        // The key goes to whichever widget has the focus now, so each Tab continues from where the
        // last one landed. The check below ends the test at the first mismatch, before another Tab
        // is sent from a wrong place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QWidget *want = tabs;
        // For "rgVsCharOptions:0", the part before the colon finds the group and the part after it
        // gives Button(0). A name without a colon is looked up as a widget directly.
        if (expected.contains(u':')) {
            auto *group = child<TRadioGroup>(expected.section(u':', 0, 0));
            want = group->Button(expected.section(u':', 1).toInt());
        } else if (expected != QLatin1String("tabs")) {
            want = child<QWidget>(expected);
        }
        QVERIFY2(focused == want, qPrintable(QString("expected %1, focus on %2")
                                                 .arg(expected, focused ? focused->objectName()
                                                                        : QString("nothing"))));
    }
}

void tst_tmain::accessKeys_data()
{
    // The row names quote the label with its access key mark. A letter may serve several pages: N
    // leads to ePuzMin on page 0 and to eVsContinues on page 1.
    QTest::addColumn<int>("page");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("target");   // empty: the focus stays where it was

    QTest::newRow("Puzzle &Stage:") << 0 << 'S' << "ePuzStageHi";
    QTest::newRow("&Hours") << 0 << 'H' << "ePuzHours";
    QTest::newRow("Mi&n.") << 0 << 'N' << "ePuzMin";
    QTest::newRow("Se&c.") << 0 << 'C' << "ePuzSec";
    QTest::newRow("Co&ntinues:") << 1 << 'N' << "eVsContinues";
    QTest::newRow("Sco&re:") << 2 << 'R' << "eClearScore";
    // S also belongs to the stage label of the Puzzle page, which is hidden here. The key must
    // neither move the focus into that page nor switch to it.
    QTest::newRow("Vs. &Stage: goes nowhere") << 1 << 'S' << "";
    QTest::newRow("Freed &Characters: goes nowhere") << 1 << 'C' << "";
    QTest::newRow("&Use: goes nowhere") << 1 << 'U' << "";
}

void tst_tmain::accessKeys()
{
    QFETCH(int, page);
    QFETCH(char, key);
    QFETCH(QString, target);

    openPage(page);
    // The button lies outside the pages and is not the target of any row, so it is a neutral
    // starting point: focus still on it means that the key moved nothing.
    w->btnMakePWD->setFocus();
    QTRY_VERIFY(w->btnMakePWD->hasFocus());

    QTest::keyClick(w.get(), key, Qt::AltModifier);

    QWidget *want = target.isEmpty() ? w->btnMakePWD : child<QWidget>(target);
    QTRY_COMPARE(QApplication::focusWidget(), want);
    QCOMPARE(w->PageControl1->currentIndex(), page);
}

void tst_tmain::accessKeyMarksAreNotShown_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");

    QTest::newRow("with a focus target") << "Label3" << "Hours";
    QTest::newRow("without a focus target") << "Label8" << "Stage:";
    QTest::newRow("mark inside the word") << "Label11" << "Freed Characters:";
    QTest::newRow("last page") << "Label14" << "Score:";
}

void tst_tmain::accessKeyMarksAreNotShown()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);

    // The marked label and a plain one showing the same letters are alike
    // above the baseline: only the underline differs, below it.
    auto *marked = child<TLabel>(label);
    // The plain label has the same parent and geometry, so it takes on the same font and
    // background and its picture has the same size. It is destroyed at the end of the test, before
    // its parent, and so removes itself from it.
    TLabel plain(marked->parentWidget());
    plain.setGeometry(marked->geometry());
    plain.SetCaption(shown);
    const QImage a = marked->grab().toImage();
    const QImage b = plain.grab().toImage();
    QCOMPARE(a.size(), b.size());
    // The ascent is the number of rows above the baseline. Rows from the ascent down are left out,
    // because the underline may be drawn there.
    const int ascent = marked->fontMetrics().ascent();
    for (int y = 0; y < ascent; ++y)
        for (int x = 0; x < a.width(); ++x)
            QVERIFY2(a.pixel(x, y) == b.pixel(x, y), qPrintable(QString("at %1,%2").arg(QString::number(x), QString::number(y))));
    // Without this check a label that had lost its access key altogether would pass, as it would
    // equal the plain one everywhere.
    QVERIFY(a != b);   // the access key is underlined
}

// The first key goes to the window, whose menu bar answers Alt+G. The second goes to the open
// menu, which handles its own letters, so the test waits until the menu is visible. Going there
// and back also shows that the Vs. tab is only hidden and can return.
void tst_tmain::gameMenuByKeyboard()
{
    // Alt+G opens the Game menu, M chooses Morrowick: the Vs. tab goes.
    QTest::keyClick(w.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(w->mGame->isVisible());
    QTest::keyClick(w->mGame, Qt::Key_M);
    QTRY_COMPARE(svpuzzle::GameEdition, svpuzzle::Morrowick);
    QVERIFY(w->mGameMW->isChecked() && !w->mGameSV->isChecked());
    QVERIFY(!w->PageControl1->TabVisible(w->tsVS));

    QTest::keyClick(w.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(w->mGame->isVisible());
    QTest::keyClick(w->mGame, Qt::Key_S);
    QTRY_COMPARE(svpuzzle::GameEdition, svpuzzle::Skelvane);
    QVERIFY(w->PageControl1->TabVisible(w->tsVS));
}

void tst_tmain::everyControlHasItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");

    // Pairs of object name and class name, the latter spelled as inherits() knows it. The name
    // serves as the row name too, so a failure tells which control is concerned.
    const char *const controls[][2] = {
        {"PageControl1", "TPageControl"}, {"tsPuzzle", "QWidget"}, {"tsVS", "QWidget"},
        {"tsStageClear", "QWidget"}, {"Panel1", "TPanel"}, {"Panel2", "TPanel"},
        {"Panel3", "TPanel"}, {"Panel4", "TPanel"}, {"Panel5", "TPanel"}, {"Panel6", "TPanel"},
        {"Panel7", "TPanel"}, {"panClearCustom", "TPanel"}, {"pPassword", "TPanel"},
        {"Label1", "TLabel"}, {"Label2", "TLabel"}, {"Label3", "TLabel"}, {"Label4", "TLabel"},
        {"Label5", "TLabel"}, {"Label6", "TLabel"}, {"Label7", "TLabel"}, {"Label8", "TLabel"},
        {"Label9", "TLabel"}, {"Label10", "TLabel"}, {"Label11", "TLabel"},
        {"Label13", "TLabel"}, {"Label14", "TLabel"}, {"Label16", "TLabel"},
        {"ePuzStageHi", "TdsEdit"}, {"ePuzStageLo", "TdsEdit"}, {"sePWCharSet", "QSpinBox"},
        {"ePuzHours", "TdsEdit"}, {"ePuzMin", "TdsEdit"}, {"ePuzSec", "TdsEdit"},
        {"chPuzExtra", "TCheckBox"}, {"cbVsStage", "TdsComboBox"},
        {"chVsDifficulty", "TRadioGroup"}, {"eVsContinues", "TdsEdit"},
        {"clbVsChars", "TCheckListBox"}, {"cbVsUseChar", "TdsComboBox"},
        {"rgVsCharOptions", "TRadioGroup"}, {"chVsGoodEnding", "TCheckBox"},
        {"rbClearCustom", "TRadioButton"}, {"rbClearSpecial", "TRadioButton"},
        {"rbClearFinal", "TRadioButton"}, {"eClearStageHigh", "TdsEdit"},
        {"eClearStageLow", "TdsEdit"}, {"ckClearSpecialDone", "TCheckBox"},
        {"eClearScore", "TdsEdit"}, {"btnMakePWD", "QPushButton"}, {"MainMenu1", "QMenuBar"},
        {"mGame", "QMenu"}, {"mGameSV", "QAction"}, {"mGameMW", "QAction"},
        {"mAbout", "QAction"}, {"CharNamesList", "TStringsComp"},
    };
    for (const auto &control : controls)
        QTest::newRow(control[0]) << control[0] << control[1];
}

void tst_tmain::everyControlHasItsName()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);

    // More than one object may bear the same name, so all of them are fetched and one of the right
    // kind is enough.
    const QList<QObject *> found = w->findChildren<QObject *>(name);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    bool ofKind = false;
    for (QObject *object : found)
        ofKind = ofKind || object->inherits(kind.toLatin1().constData());
    QVERIFY2(ofKind, qPrintable(name + " is no " + kind));
}

// QAction::setChecked emits toggled but not triggered. The tick moves to Morrowick, yet the Vs.
// tab stays, which it would not do after a choice from the menu.
void tst_tmain::editionItemCheckedInCodeRunsNoHandler()
{
    TPageControl *pages = w->PageControl1;
    QSignalSpy triggered(w->mGameMW, &QAction::triggered);
    w->mGameMW->setChecked(true);
    QVERIFY(!w->mGameSV->isChecked());
    QCOMPARE(triggered.count(), 0);
    QVERIFY(pages->TabVisible(w->tsVS));
}

void tst_tmain::makePassword_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("page");
    // A step "name=value" sets a field to a number or a list to a zero-based index, and "+name"
    // ticks a box or a radio button. The steps run in the order given.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("password");

    QTest::newRow("Puzzle 1-1 at 0:00:00, Skelvane") << Skelvane << 0 << QStringList{}
                                                     << "FP5D29C!";
    QTest::newRow("Puzzle 1-1 at 0:00:00, Morrowick") << Morrowick << 0 << QStringList{}
                                                      << "N7DJ29CI";
    // The highest value of each field, together with the extra set.
    const QStringList longest{"ePuzStageHi=6", "ePuzStageLo=10", "ePuzHours=9", "ePuzMin=59",
                              "ePuzSec=59", "+chPuzExtra"};
    QTest::newRow("Puzzle 6-10, extra set, 9:59:59, Skelvane") << Skelvane << 0 << longest
                                                               << "F3?6GZX5";
    QTest::newRow("Puzzle 6-10, extra set, 9:59:59, Morrowick") << Morrowick << 0 << longest
                                                                << "F1EXGZX5";
    // The ampersand makes this row test the doubling in the caption as well as the encoding.
    QTest::newRow("Puzzle 2-6, Skelvane: ends in an ampersand")
        << Skelvane << 0 << QStringList{"ePuzStageHi=2", "ePuzStageLo=6"} << "FP7J29C&";

    QTest::newRow("Vs. as started: Tobbin") << Skelvane << 1 << QStringList{} << "SPDJN9C!";
    // The stage has to come first. The use list holds only Tobbin at start, and stage index 4
    // frees four characters, after which index 3 is Fenwick: Tobbin, Quellan, Brannock, Fenwick.
    QTest::newRow("Vs. Nolvay, four freed, Fenwick, 5 continues, best ending")
        << Skelvane << 1
        << QStringList{"cbVsStage=4", "cbVsUseChar=3", "eVsContinues=5", "+chVsGoodEnding"}
        << "S8DFSC!R";

    QTest::newRow("Stage Clear custom 1-1, Skelvane") << Skelvane << 2 << QStringList{}
                                                      << "N6DGN9C!";
    QTest::newRow("Stage Clear custom 1-1, Morrowick") << Morrowick << 2 << QStringList{}
                                                       << "N6DGN9CI";
    // ckClearSpecialDone is disabled at 1-1, so the stage is set before the box is ticked.
    const QStringList custom{"eClearStageHigh=5", "eClearStageLow=3", "+ckClearSpecialDone",
                             "eClearScore=300"};
    // In the Stage Clear pairs the two editions differ only in single characters: where Skelvane
    // has !, %, & or R, Morrowick has I, E, A or 6. Here N!YMD9%N becomes NIYMD9EN.
    QTest::newRow("Stage Clear custom 5-3, special cleared, 300, Skelvane")
        << Skelvane << 2 << custom << "N!YMD9%N";
    QTest::newRow("Stage Clear custom 5-3, special cleared, 300, Morrowick")
        << Morrowick << 2 << custom << "NIYMD9EN";
    QTest::newRow("Stage Clear special stage, Skelvane") << Skelvane << 2
                                                         << QStringList{"+rbClearSpecial"}
                                                         << "N9R!N9C!";
    QTest::newRow("Stage Clear special stage, Morrowick") << Morrowick << 2
                                                          << QStringList{"+rbClearSpecial"}
                                                          << "N96IN9CI";
    QTest::newRow("Stage Clear final stage, Skelvane: an ampersand inside")
        << Skelvane << 2 << QStringList{"+rbClearFinal"} << "N5&1N9C!";
    QTest::newRow("Stage Clear final stage, Morrowick") << Morrowick << 2
                                                        << QStringList{"+rbClearFinal"}
                                                        << "N5A1N9CI";
}

void tst_tmain::makePassword()
{
    QFETCH(Edition, edition);
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(QString, password);

    // A fresh window starts in Skelvane, so only the other edition has to be chosen.
    if (edition == Morrowick)
        chooseEdition(Morrowick);
    openPage(page);
    runSteps(steps);
    // A check that fails inside a helper ends only the helper. Without this test the command would
    // run on half-set inputs and report a misleading second failure.
    if (QTest::currentTestFailed())
        return;

    makePasswordClick();

    // The text on screen has single ampersands and the caption has doubled ones. For FP7J29C& the
    // caption is two spaces and FP7J29C&&.
    QCOMPARE(visiblePassword(), "  " + password);
    QString caption = "  " + password;
    caption.replace("&", "&&");
    QCOMPARE(w->pPassword->Caption(), caption);
}

void tst_tmain::engineInputs_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("inputs");   // the page's engine inputs, in the order below

    // Puzzle: PuzStage, PuzExtra, PuzHours, PuzMinutes, PuzSeconds
    QTest::newRow("1-1") << 0 << QStringList{} << QList<int>{0, 0, 0, 0, 0};
    // PuzStage counts all stages from zero, ten to a round: (high - 1) * 10 + (low - 1). Stage 2-1
    // gives 10, and 6-10 in the next row gives 50 + 9 = 59.
    QTest::newRow("2-1") << 0 << QStringList{"ePuzStageHi=2"} << QList<int>{10, 0, 0, 0, 0};
    QTest::newRow("6-10 at 3:04:05")
        << 0 << QStringList{"ePuzStageHi=6", "ePuzStageLo=10", "ePuzHours=3", "ePuzMin=4",
                            "ePuzSec=5", "+chPuzExtra"}
        << QList<int>{59, 1, 3, 4, 5};
    // A low stage of 12 is taken as 10, which gives index 9, and 77 minutes are taken as 59.
    QTest::newRow("beyond the range is clamped")
        << 0 << QStringList{"ePuzStageLo=12", "ePuzMin=77"} << QList<int>{9, 0, 0, 59, 0};

    // Stage Clear: ClearScoreLow, ClearScoreHigh, ClearStageHigh, ClearStageLow,
    // ClearRound, ClearFinalState
    QTest::newRow("score 65535") << 2 << QStringList{"eClearScore=65535"}
                                 << QList<int>{65535, 0, 1, 1, 0, 0};
    // The score is split into a low part of 16 bits and a high part. 65535 is the last value that
    // fits the low part; 65536 gives 0 and 1, and 99999 gives 34463 and 1.
    QTest::newRow("score 65536") << 2 << QStringList{"eClearScore=65536"}
                                 << QList<int>{0, 1, 1, 1, 0, 0};
    QTest::newRow("score 99999") << 2 << QStringList{"eClearScore=99999"}
                                 << QList<int>{99999 - 65536, 1, 1, 1, 0, 0};
    // The stage numbers keep counting from one, while the round counts from zero: high stage 3 is
    // round 2.
    QTest::newRow("custom 3-4") << 2 << QStringList{"eClearStageHigh=3", "eClearStageLow=4"}
                                << QList<int>{0, 0, 3, 4, 2, 0};
    // The round is still one less than the high stage, 3 for 4. In the final row below it is 6,
    // where that rule would give 5. ClearFinalState stays 0 in both.
    QTest::newRow("special keeps the round of the field")
        << 2 << QStringList{"+rbClearSpecial"} << QList<int>{0, 0, 4, 1, 3, 0};
    QTest::newRow("final replaces the round by 6")
        << 2 << QStringList{"+rbClearFinal"} << QList<int>{0, 0, 6, 1, 6, 0};
}

void tst_tmain::engineInputs()
{
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, inputs);

    openPage(page);
    runSteps(steps);
    if (QTest::currentTestFailed())
        return;
    makePasswordClick();

    using namespace svpuzzle;
    // The engine's inputs are plain variables that the command fills in, so they are read after
    // the click. The table uses pages 0 and 2 only, and any page other than 0 is read as Stage
    // Clear here.
    const QList<int> written = page == 0
        ? QList<int>{PuzStage, PuzExtra, PuzHours, PuzMinutes, PuzSeconds}
        : QList<int>{ClearScoreLow, ClearScoreHigh, ClearStageHigh, ClearStageLow, ClearRound,
                     ClearFinalState};
    QCOMPARE(written, inputs);
    QCOMPARE(int(CharSetIndex), 0);
}

void tst_tmain::vsWarningBox_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("shown");

    // Stage Drisk under Stage Sync frees three; without a character in use
    // the password is made for Tobbin unless the answer is No.
    QTest::newRow("Enter answers Yes") << Answer::EnterForYes << "  SXD8797!";
    QTest::newRow("Yes clicked") << Answer::ClickYes << "  SXD8797!";
    QTest::newRow("Escape answers No") << Answer::EscapeForNo << "";
    QTest::newRow("No clicked") << Answer::ClickNo << "";
    // Closing the box without an answer counts as Yes: the password is the same as in the Yes
    // rows.
    QTest::newRow("closed without an answer") << Answer::CloseBox << "  SXD8797!";
}

void tst_tmain::vsWarningBox()
{
    QFETCH(Answer, answer);
    QFETCH(QString, shown);

    showPage(1);
    runSteps({"cbVsStage=3"});
    // Fills the panel first. If it were empty already, finding it empty while the box is open
    // would prove nothing.
    makePasswordClick();
    const QString before = w->pPassword->Caption();
    QVERIFY(!before.isEmpty());

    // No rule ever leaves the use list without a selection; only code can.
    w->cbVsUseChar->SetItemIndex(-1);
    // Marker values that show what the next run writes. VsStage is reset to 0, so finding 3
    // afterwards means that this run wrote it, and unchanged words mean that no password was
    // encoded.
    svpuzzle::PwWords = {0x1111, 0x2222, 0x33};
    svpuzzle::VsStage = 0;

    // The box exists only while the question is open, so its properties are copied out by the
    // callback and checked after the command has returned.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString captionWhileAsked;
    // The first callback gives the command, which does not return until the box is closed. The
    // second meets the open box, reads it and then answers it, so the reading has to come before
    // answerYesNo. A failed check inside it leaves only the callback.
    const bool asked = answerModal([&] { makePasswordClick(); }, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        captionWhileAsked = w->pPassword->Caption();
        answerYesNo(box, answer);
    });

    // Checked first, because without a box the copied values below would still be the defaults
    // they were given.
    QVERIFY(asked);
    QCOMPARE(title, QString("Warning"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(defaultButton, QMessageBox::Yes);
    QCOMPARE(text, kNoCharacterShown);
    QCOMPARE(captionWhileAsked, QString());   // emptied before the question
    QCOMPARE(w->pPassword->Caption(), shown);
    QCOMPARE(int(svpuzzle::VsStage), 3);            // written before the question either way
    QCOMPARE(w->cbVsUseChar->ItemIndex(), -1); // the answer changes no control
    if (shown.isEmpty()) {
        const std::array<std::uint16_t, 3> untouched{0x1111, 0x2222, 0x33};
        QCOMPARE(svpuzzle::PwWords, untouched);   // no encoder ran
    } else {
        // Tobbin as the engine sees him: character 4 in bank 0. These are the inputs used when the
        // question is not answered with No.
        QCOMPARE(int(svpuzzle::VsCharacter), 4);
        QCOMPARE(int(svpuzzle::VsCharBank), 0);
    }
}

void tst_tmain::stagedResultClearing_data()
{
    QTest::addColumn<int>("page");

    QTest::newRow("Vs. empties the panel before it encodes") << 1;
    QTest::newRow("Stage Clear empties the panel before it encodes") << 2;
}

// The command's own emptying is seen from the error box of the text step,
// which opens while the command runs.
void tst_tmain::stagedResultClearing()
{
    QFETCH(int, page);

    // The first click leaves a password in the panel, so that an empty caption seen later can only
    // come from the second run.
    showPage(page);
    makePasswordClick();
    QVERIFY(!w->pPassword->Caption().isEmpty());

    // A start value that the panel cannot show tells a reporter that was never called from one
    // that found an empty caption.
    QString captionWhileReporting = QStringLiteral("not reported");
    svpuzzle::SetErrorReporter(
        [&](const std::string &) { captionWhileReporting = w->pPassword->Caption(); });
    // Without its tables the text step fails and reports it.
    svpuzzle::ReleaseCharTables();
    makePasswordClick();
    // The reporter refers to local variables of this test, so it is removed before they go. It and
    // the tables belong to the engine, not to the window, and are restored before the checks,
    // because a failed check or a skip returns at once and would leave later tests without them.
    svpuzzle::SetErrorReporter({});
    svpuzzle::BuildCharTables();

    if (captionWhileReporting == QLatin1String("not reported"))
        QSKIP("the text step does not fail without its tables");
    QCOMPARE(captionWhileReporting, QString());
    // The characters made before the failure (none) follow the two spaces.
    QCOMPARE(w->pPassword->Caption(), QString("  "));
}

QTEST_MAIN(tst_tmain)
#include "tst_tmain.moc"
