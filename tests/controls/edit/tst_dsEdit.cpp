// SPDX-License-Identifier: MIT
#include "controls/edit/dsEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Counts ValueChanged so tests can tell effective assignments from no-ops.
class CountingEdit : public TdsEdit
{
public:
    using TdsEdit::TdsEdit;
    // A running total that is not reset here. Tests copy it after Configure and compare
    // differences, because the setters in Configure may already have raised it.
    int valueChanges = 0;

protected:
    // Replaces the base class hook without calling it, so the count is the sole effect of a value
    // change reported this way.
    void ValueChanged() override { ++valueChanges; }
};

// Records the key presses a widget receives, as OnKeyDown handlers see them.
class KeyRecorder : public QObject
{
public:
    // Qt key codes in order of arrival, for instance Qt::Key_Home. The text a key would type is
    // not kept.
    QList<int> keys;

protected:
    // A Qt event filter sees the event before the watched widget does. Returning false lets the
    // event go on, so exitSendsHome can check both that Home arrived and that it moved the cursor.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The type test has to come before the cast, since a QEvent can be read as a QKeyEvent
        // only when its type says so.
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent *>(event)->key());
        return false;
    }
};

// Every OnKeyPress an edit raises, with the key it carried. (QSignalSpy
// cannot take the signal's reference parameter.)
class KeyPressLog
{
public:
    // The lambda holds this log's address and runs once for each OnKeyPress. It copies the key at
    // that moment, so a change that a later handler makes through the reference is not recorded.
    // With the edit as context object, the connection also ends when the edit is destroyed.
    explicit KeyPressLog(TdsEdit *edit)
        : m_connection(QObject::connect(edit, &TdsEdit::OnKeyPress, edit,
                                        [this](QChar &key) { keys.append(key); }))
    {
    }
    // Cuts the connection so that the edit, which outlives the log in these tests, does not append
    // to a list that is gone.
    ~KeyPressLog() { QObject::disconnect(m_connection); }
    // A copy would not be connected itself, as the lambda points at the original, yet its
    // destructor would cut the original's connection.
    KeyPressLog(const KeyPressLog &) = delete;
    KeyPressLog &operator=(const KeyPressLog &) = delete;
    // Refused keys count as well when the edit raises OnKeyPress for them with a null character.
    // The count is the number of signals, not of characters that reached the text.
    qsizetype count() const { return keys.size(); }
    void clear() { keys.clear(); }

    QList<QChar> keys;

private:
    QMetaObject::Connection m_connection;
};

// The three option sets of the main window's fields.
const TSuperOptions NumericOnlyField{soAutoAlign, soMinMaxUsed, soShowZero, soShowGray,
                                     soEnterToTab, soNumericOnly};
// Differs from NumericOnlyField by the missing soNumericOnly alone, which is enough to let a minus
// through the key filter. StageField goes one further and drops soShowZero, so a zero shows as
// empty text.
const TSuperOptions IntegerField{soAutoAlign, soMinMaxUsed, soShowZero, soShowGray, soEnterToTab};
const TSuperOptions StageField{soAutoAlign, soMinMaxUsed, soShowGray, soEnterToTab};

// Turns a calendar date into the day number the edit holds as its value. Day 0 is 30 December
// 1899, so 2 January 1900 gives 3, 1 December 2003 gives 37956, and dates before day 0 come out
// negative, as the 1850 bound in ownDateTextKeepsItsValue_data does.
long double DayOf(int year, int month, int day)
{
    return QDate(1899, 12, 30).daysTo(QDate(year, month, day));
}

// Reads the palette the widget has now, in the colour group that fits its present state. It tells
// what the widget is set to paint with, not what is on the screen; tests that need the painted
// result grab a pixel as well.
QColor Base(const QWidget *widget) { return widget->palette().color(QPalette::Base); }

} // namespace

// Makes the type usable as a column in the test tables, where addColumn and QFETCH pass values
// through QVariant. The macro has to stand outside any namespace, hence its place between the
// anonymous namespace and the test class.
Q_DECLARE_METATYPE(TSuperOptions)
Q_DECLARE_METATYPE(TFormat)

class tst_dsEdit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by name. initTestCase runs once before the first test; init and
    // cleanup run around each test and, where a test has a table, around each of its rows, so no
    // row sees the widgets of another.
    void initTestCase();
    void init();
    void cleanup();

    // Value, bounds and text
    void initialState();
    // A slot ending in _data fills the table for the slot of the same name without the ending.
    // That test is then run once for each row, and its QFETCH calls pick columns by the names
    // given here, so a column and its QFETCH have to be renamed together.
    void clamping_data();
    void clamping();
    void numberSyntaxOnCommit_data();
    void numberSyntaxOnCommit();
    void numericDisplay_data();
    void numericDisplay();
    void displayFormsReadBack_data();
    void displayFormsReadBack();
    void realWithoutDecimalsKeepsTypedFraction();
    void zeroRule_data();
    void zeroRule();
    void assigningHeldValueChangesNothing();
    void asInteger_data();
    void asInteger();
    void loading_data();
    void loading();
    void loadingKeepsStoredDateText();
    void valueBeforeBoundsIsClampedWhileLoading();
    void currencyKeepsItsAmount_data();
    void currencyKeepsItsAmount();
    void boundsChangeClampsHeldValue();
    void optionsSetterAppliesZeroRule();
    void properCase();
    void properCaseOnMaskIsStable_data();
    void properCaseOnMaskIsStable();
    void formattedTextIsNotCutToMaxLength();

    // Dates, times and masks
    void dates_data();
    void dates();
    void dateAndTimeDisplay_data();
    void dateAndTimeDisplay();
    void datesUnderDayMonthYear();
    void formatChangeShowsHeldDate();
    void ownDateTextKeepsItsValue_data();
    void ownDateTextKeepsItsValue();
    void datesInArabicScriptLocales_data();
    void datesInArabicScriptLocales();
    void masks_data();
    void masks();

    // Keyboard
    void keyFilters_data();
    void keyFilters();
    void keyPressMayReplaceKey_data();
    void keyPressMayReplaceKey();
    void controlKeysStillWork();
    void pasteIsReadOnCommit();
    void inputMethodTextIsFiltered();
    void enterMovesOnFirst();
    void enterCommitFollowsOnExit();
    void enterWithoutEnterToTab();
    void escapeGoesToTheDialog();

    // Entry and exit
    void entryOnWindowActivation();
    void entryShowsPlainFormSelected();
    void entryEmptiesZero();
    void exitCommitsBeforeOnExit();
    void exitSendsHome();
    void popupAndWindowSwitchAreNoExit();
    void menuBarTakingFocusIsNoExit();
    void readOnlyFieldIgnoresFocus();
    void onChangeFromTypingAndAssignment();

    // Colour and alignment
    void locatorColour();
    void colorAndLocColorSetters();
    void greyWhenReadOnly_data();
    void greyWhenReadOnly();
    void greyWhenDisabled();
    void disabledParentActsAtNextColourUpdate();
    void systemColoursFollowTheSurroundings();
    void alignment_data();
    void alignment();

    // Bad input
    void badTextsStayInBounds_data();
    void badTextsStayInBounds();
    void badKeysStayInBounds();

private:
    void Configure(TSuperOptions options, TFormat format, long double min = 0,
                   long double max = 0, long double value = 0);
    void Commit(const QString &text);
    void FocusEdit();
    void LeaveEdit();
    void TypeChar(QChar c);

    // Owns the whole widget tree: the pointers below belong to it through Qt's parent links and
    // must not be deleted by hand. They dangle from cleanup until the next init.
    std::unique_ptr<QWidget> m_window;
    // Stands between the window and the edit so that a test can disable it or give it another
    // palette without touching m_next, which has to stay able to take the focus.
    QWidget *m_container = nullptr;
    CountingEdit *m_edit = nullptr;
    // The place the focus goes when it leaves the edit. It follows the edit in tab order, so both
    // the Tab key and Enter with soEnterToTab lead here.
    QLineEdit *m_next = nullptr;
};

namespace {
// The handler that was in force before ours. DropPlatformNoise hands on to it whatever it does not
// drop, so warnings still reach the test log.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns on every window it shows; that says nothing
// about the control.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Matches on a piece of the message, so a warning that merely mentions this name is dropped
    // too. Messages without it pass on unchanged, with their type and context.
    if (!message.contains(QLatin1String("propagateSizeHints")))
        previousHandler(type, context, message);
}
} // namespace

// Runs ahead of the first window, so the message filter is already in place when the platform
// starts to warn.
void tst_dsEdit::initTestCase()
{
    previousHandler = qInstallMessageHandler(DropPlatformNoise);
    // The colour tests compare palette roles and grabbed pixels. Choosing one style for the run
    // keeps them from depending on how the desktop's native style paints a line edit.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

// Builds a new window for one test or row, with the edit in a container above a plain line edit
// and a button. It ends with the window active and the focus on the plain line edit, which is the
// state FocusEdit and the tests count on.
void tst_dsEdit::init()
{
    // Tests for German, Panamanian and Arabic settings replace the default locale. It is put back
    // here, before the edit is made, so that separators and currency symbols of one row do not
    // reach the next.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_container = new QWidget(m_window.get());
    auto *row = new QHBoxLayout(m_container);
    m_edit = new CountingEdit(m_container);
    row->addWidget(m_edit);
    layout->addWidget(m_container);
    m_next = new QLineEdit(m_window.get());
    layout->addWidget(m_next);
    layout->addWidget(new QPushButton(QStringLiteral("Make"), m_window.get()));
    m_window->show();
    m_window->activateWindow();
    // Focus changes reach a widget only in an active window, and activation may arrive some time
    // after the request, so init waits for it before it moves the focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The edit is the first tab stop and may have been given the focus when the window became
    // active. Moving it away makes the later FocusEdit a real entry instead of a call that changes
    // nothing.
    m_next->setFocus(Qt::OtherFocusReason);
    QVERIFY(m_next->hasFocus());
}

void tst_dsEdit::cleanup()
{
    // Must come before the window is destroyed. Lambdas connected with the test object as context
    // stay connected after the test function has returned, and the widgets may still raise signals
    // such as OnExit while they are torn down.
    m_edit->disconnect(this);   // handlers of a test capture its locals
    m_window.reset();
}

// Sets the edit up in an order that matters: options and format first, then the bounds, then the
// value, so that SetValue clamps with the final bounds. With the value first, 5 in a field for 0
// to 59 would meet bounds that are both still 0 and end as 0. Loaded comes last and commits the
// result. Digits, decimals and a custom mask keep what they had.
void tst_dsEdit::Configure(TSuperOptions options, TFormat format, long double min,
                           long double max, long double value)
{
    m_edit->SetOptions(options);
    m_edit->SetFormat(format);
    m_edit->SetMinValue(min);
    m_edit->SetMaxValue(max);
    m_edit->SetValue(value);
    m_edit->Loaded();
}

// Takes the short way from text to value: no focus and no key events, hence no key filter and no
// OnEnter or OnExit. What the test sees afterwards is the work of CommitText alone, which reads
// the text, clamps it if asked and writes the display form back.
void tst_dsEdit::Commit(const QString &text)
{
    m_edit->setText(text);
    m_edit->CommitText();
}

// Enters the field as the Tab key would. The reason given matters, because focus events with the
// popup and menu bar reasons do not count as entry. A failed QVERIFY leaves just this helper; the
// calling test is marked as failed but runs on.
void tst_dsEdit::FocusEdit()
{
    m_edit->setFocus(Qt::TabFocusReason);
    QVERIFY(m_edit->hasFocus());
}

// Moves the focus by program, so the edit receives no Tab key press. That is why exitSendsHome can
// expect Home as the single key recorded during the exit.
void tst_dsEdit::LeaveEdit()
{
    m_next->setFocus(Qt::TabFocusReason);
    QVERIFY(!m_edit->hasFocus());
}

void tst_dsEdit::TypeChar(QChar c)
{
    // The char form of keyClick handles ASCII alone, that is codes below 128. A letter such as é,
    // code 233, has no such key and is sent as an event with an unknown key whose text is the
    // character.
    if (c.unicode() < 0x80)
        QTest::keyClick(m_edit, char(c.unicode()));
    else
        QTest::sendKeyEvent(QTest::Click, m_edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// ---- Value, bounds and text -------------------------------------------------

void tst_dsEdit::initialState()
{
    const TdsEdit edit;
    // The integer form is pinned in both directions: ToInt gives 113 here and FromInt(113) gives
    // the default set back at the end. A renumbering of the options that would change the meaning
    // of stored numbers shows up in this test.
    QCOMPARE(edit.Options().ToInt(), 113);
    QCOMPARE(edit.Options(), TdsEdit::DefaultOptions);
    QCOMPARE(edit.Format(), foText);
    QCOMPARE(double(edit.Value()), 0.0);
    QCOMPARE(double(edit.MinValue()), 0.0);
    QCOMPARE(double(edit.MaxValue()), 0.0);
    QCOMPARE(edit.Decimals(), 2);
    QCOMPARE(edit.Digits(), 8);
    QCOMPARE(edit.Alignment(), taLeftJustify);
    QVERIFY(edit.CustomMask().isEmpty());
    QVERIFY(!edit.Locator());
    QCOMPARE(edit.Color(), clWindow);
    QCOMPARE(edit.LocColor(), clAqua);
    QVERIFY(!edit.Reformatting());
    QVERIFY(edit.text().isEmpty());
    QCOMPARE(TSuperOptions::FromInt(113), TdsEdit::DefaultOptions);
}

void tst_dsEdit::clamping_data()
{
    QTest::addColumn<TSuperOptions>("options");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");

    // Both sets carry soShowZero so that a result of 0 is written as "0". Without it the text
    // would be empty and the comparison with QString::number in clamping would fail for a right
    // value.
    const TSuperOptions used{soMinMaxUsed, soShowZero};
    const TSuperOptions zeroExempt{soMinMaxUsed, soMinMaxZero, soShowZero};
    QTest::newRow("above the maximum") << used << 1.0 << 6.0 << "9" << 6.0;
    QTest::newRow("within") << used << 1.0 << 6.0 << "4" << 4.0;
    // Empty text, a typed 0 and text that is no number all read as 0, which the minimum then
    // raises to 1.
    QTest::newRow("empty text") << used << 1.0 << 6.0 << "" << 1.0;
    QTest::newRow("zero") << used << 1.0 << 6.0 << "0" << 1.0;
    QTest::newRow("not a number") << used << 1.0 << 6.0 << "abc" << 1.0;
    // With soMinMaxZero the minimum binds only values above zero. Against a minimum of 5, the
    // typed 0 and -3 stay as they are, while 3 is raised to 5.
    QTest::newRow("zero exempt from the minimum") << zeroExempt << 5.0 << 10.0 << "0" << 0.0;
    QTest::newRow("negative exempt from the minimum") << zeroExempt << 5.0 << 10.0 << "-3" << -3.0;
    QTest::newRow("positive below the minimum") << zeroExempt << 5.0 << 10.0 << "3" << 5.0;
    QTest::newRow("above the maximum, zero exempt") << zeroExempt << 5.0 << 10.0 << "12" << 10.0;
    // The exemption is for the minimum only. The typed -3 lies above the maximum of -5 and is
    // brought down to -5.
    QTest::newRow("maximum still binds negatives") << zeroExempt << -10.0 << -5.0 << "-3" << -5.0;
    // The minimum is applied first and the maximum last, so the maximum wins when they are
    // crossed. With 8 and 4, the typed 1 and 6 are raised to 8 and then cut to 4, and 9 is cut to
    // 4 directly.
    QTest::newRow("crossed bounds, below both") << used << 8.0 << 4.0 << "1" << 4.0;
    QTest::newRow("crossed bounds, between") << used << 8.0 << 4.0 << "6" << 4.0;
    QTest::newRow("crossed bounds, above both") << used << 8.0 << 4.0 << "9" << 4.0;
    // Two zeros do not mean "no bounds". As soon as soMinMaxUsed is set they hold the value at 0,
    // from above and from below; leaving the option out is what turns clamping off.
    QTest::newRow("bounds left at zero") << used << 0.0 << 0.0 << "7" << 0.0;
    QTest::newRow("bounds left at zero, negative") << used << 0.0 << 0.0 << "-7" << 0.0;
    // The minimum of 0 is skipped because -7 is not positive, and the maximum of 0 does not touch
    // it either, so the value stays although both bounds are zero.
    QTest::newRow("bounds at zero, negative exempt") << zeroExempt << 0.0 << 0.0 << "-7" << -7.0;
    QTest::newRow("bounds not used") << TSuperOptions{soShowZero} << 1.0 << 6.0 << "99" << 99.0;
}

void tst_dsEdit::clamping()
{
    QFETCH(TSuperOptions, options);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, typed);
    QFETCH(double, value);

    Configure(options, foInteger, min, max);
    Commit(typed);
    QCOMPARE(double(m_edit->Value()), value);
    // The expected values are whole, and QString::number writes such a double without a fraction:
    // 6.0 gives "6", the same form foInteger shows.
    QCOMPARE(m_edit->text(), QString::number(value));
}

void tst_dsEdit::numberSyntaxOnCommit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("point with no fraction") << "5." << 5.0 << "5.00";
    QTest::newRow("fraction alone") << ".5" << 0.5 << "0.50";
    QTest::newRow("negative fraction") << "-.5" << -0.5 << "-0.50";
    // A point or a minus without digits is no number and gives 0. "1-2" and "1.2.3" fare the same:
    // the characters survive the stripping, but what is left cannot be read as one number, and no
    // leading part of it is used.
    QTest::newRow("lone point") << "." << 0.0 << "0.00";
    QTest::newRow("lone minus") << "-" << 0.0 << "0.00";
    QTest::newRow("minus inside") << "1-2" << 0.0 << "0.00";
    QTest::newRow("two points") << "1.2.3" << 0.0 << "0.00";
    QTest::newRow("letters are stripped") << "12abc" << 12.0 << "12.00";
    // Stripping comes before reading, so "1e3" turns into "13" and gives 13, not 1000. In the same
    // way "1,234.5" loses its comma and gives 1234.5.
    QTest::newRow("an exponent's letter is stripped too") << "1e3" << 13.0 << "13.00";
    QTest::newRow("thousands separators are stripped") << "1,234.5" << 1234.5 << "1234.50";
}

void tst_dsEdit::numberSyntaxOnCommit()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, text);

    // No soMinMaxUsed, so the number read is not clamped, and soShowZero makes a failed reading
    // visible as "0.00" instead of an empty field.
    Configure({soShowZero}, foReal);
    Commit(typed);
    QCOMPARE(double(m_edit->Value()), value);
    QCOMPARE(m_edit->text(), text);
}

void tst_dsEdit::numericDisplay_data()
{
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<TSuperOptions>("options");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("readBack");

    const TSuperOptions plain{};
    const TSuperOptions rounded{soRoundValue};
    QTest::newRow("real") << foReal << plain << 2 << 8 << 1234.5 << "1234.50" << 1234.5;
    // Shown and held value differ until a commit: 7.9 is held and "8" is shown. The commit then
    // reads the shown text, which makes the held value 8, as the last column says.
    QTest::newRow("integer shows the number rounded") << foInteger << plain << 2 << 8 << 7.9 << "8"
                                                      << 8.0;
    QTest::newRow("dollar") << foDollar << plain << 2 << 8 << 1234.5 << "$1,234.50" << 1234.5;
    QTest::newRow("dollar, negative") << foDollar << plain << 2 << 8 << -1234.5 << "($1,234.50)"
                                      << -1234.5;
    // The value is a fraction of one and the text is per hundred. 0.125 is shown as 12.50 with the
    // sign, and reading the text divides by 100 again; foPctNS does the same without the sign.
    QTest::newRow("percent") << foPercent << plain << 2 << 8 << 0.125 << "12.50%" << 0.125;
    QTest::newRow("percent without sign") << foPctNS << plain << 2 << 8 << 0.5 << "50.00" << 0.5;
    // With soRoundValue and no decimals, halves go away from zero on both sides: 2.5 shows as 3
    // and -2.5 as -3.
    QTest::newRow("rounded value, half up") << foReal << rounded << 0 << 8 << 2.5 << "3" << 3.0;
    QTest::newRow("rounded value, negative half") << foReal << rounded << 0 << 8 << -2.5 << "-3"
                                                  << -3.0;
    // 1e19 is larger than the greatest signed 64-bit integer, about 9.22e18. The text has to show
    // the number as it is, not the result of an integer conversion that overflowed.
    QTest::newRow("rounding out of range shows it unrounded")
        << foReal << rounded << 0 << 8 << 1e19 << "10000000000000000000" << 1e19;
    // Digits limits the significant digits before Decimals fills up the fraction. Five digits of
    // 1234.567 are 1234.6, and two decimals then make it "1234.60".
    QTest::newRow("precision") << foReal << plain << 2 << 5 << 1234.567 << "1234.60" << 1234.6;
    QTest::newRow("decimal comma") << foReal << TSuperOptions{soEuroNumbers} << 2 << 8 << 12.5
                                   << "12,50" << 12.5;
}

void tst_dsEdit::numericDisplay()
{
    QFETCH(TFormat, format);
    QFETCH(TSuperOptions, options);
    QFETCH(int, decimals);
    QFETCH(int, digits);
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(double, readBack);

    // Decimals and digits are needed here, so the properties are set one by one instead of through
    // Configure. The value comes after Loaded, so the text compared is the one SetValue itself
    // wrote.
    m_edit->SetOptions(options);
    m_edit->SetDecimals(std::int16_t(decimals));
    m_edit->SetDigits(std::int16_t(digits));
    m_edit->SetFormat(format);
    m_edit->Loaded();
    m_edit->SetValue(value);
    QCOMPARE(m_edit->text(), text);
    QCOMPARE(double(m_edit->Value()), value);   // soRoundValue rounds the text only

    // Commits the field's own display text, with nothing typed. The value becomes what was shown,
    // and the text must not change again, so a display form has to survive being read.
    m_edit->CommitText();
    // Reading and scaling the text may leave a tiny binary difference, hence the relative
    // comparison. qFuzzyCompare is of no use against 0, so a new row should not have 0 as its
    // readBack.
    QVERIFY2(qFuzzyCompare(double(m_edit->Value()), readBack),
             qPrintable(QString::number(double(m_edit->Value()))));
    QCOMPARE(m_edit->text(), text);
}

void tst_dsEdit::displayFormsReadBack_data()
{
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<TSuperOptions>("options");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    const TSuperOptions plain{};
    const TSuperOptions euro{soEuroNumbers};
    QTest::newRow("percent sign") << foPercent << plain << "12.5%" << 0.125 << "12.50%";
    QTest::newRow("percent without sign") << foPctNS << plain << "50" << 0.5 << "50.00";
    // Parentheses and a leading minus are two ways to write the same negative amount. Either one
    // is read as -1234.5 and shown with parentheses afterwards.
    QTest::newRow("currency in parentheses") << foDollar << plain << "($1,234.50)" << -1234.5
                                             << "($1,234.50)";
    QTest::newRow("plain negative amount") << foDollar << plain << "-1234.50" << -1234.5
                                           << "($1,234.50)";
    QTest::newRow("decimal comma") << foReal << euro << "12,5" << 12.5 << "12,50";
    // With soEuroNumbers a point can only group digits, so it is dropped before the comma is taken
    // as the decimal sign: "1.234,5" gives 1234.5. foReal shows no grouping, hence "1234,50"
    // without the point.
    QTest::newRow("decimal comma, points dropped") << foReal << euro << "1.234,5" << 1234.5
                                                   << "1234,50";
}

void tst_dsEdit::displayFormsReadBack()
{
    QFETCH(TFormat, format);
    QFETCH(TSuperOptions, options);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, text);

    Configure(options, format);
    Commit(typed);
    QCOMPARE(double(m_edit->Value()), value);
    QCOMPARE(m_edit->text(), text);
}

void tst_dsEdit::realWithoutDecimalsKeepsTypedFraction()
{
    // IntegerField switches the bounds on, so the maximum is raised from 0; otherwise 99.5 would
    // be clamped to 0 before the point of the test is reached.
    m_edit->SetOptions(IntegerField);
    m_edit->SetFormat(foReal);
    m_edit->SetMaxValue(99999);
    m_edit->SetDecimals(0);
    m_edit->SetDigits(5);
    m_edit->Loaded();

    // One commit leaves three different views of the number: the value keeps the typed 99.5, the
    // text has no decimals and shows 100, and AsInteger cuts to 99.
    Commit(QStringLiteral("99.5"));
    QCOMPARE(m_edit->text(), QStringLiteral("100"));
    QCOMPARE(double(m_edit->Value()), 99.5);
    QCOMPARE(m_edit->AsInteger(), 99);

    // The text is now the control's own "100" and no longer the typed one, so the second commit
    // loses the half.
    m_edit->CommitText();
    QCOMPARE(double(m_edit->Value()), 100.0);
}

void tst_dsEdit::zeroRule_data()
{
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<bool>("showZero");
    QTest::addColumn<QString>("text");

    // A hidden zero is an empty text whatever the format. A shown zero takes the full form of its
    // format, with decimals and signs, such as "$0.00".
    QTest::newRow("integer, zero hidden") << foInteger << false << "";
    QTest::newRow("integer, zero shown") << foInteger << true << "0";
    QTest::newRow("real, zero hidden") << foReal << false << "";
    QTest::newRow("real, zero shown") << foReal << true << "0.00";
    QTest::newRow("dollar, zero shown") << foDollar << true << "$0.00";
    QTest::newRow("percent, zero shown") << foPercent << true << "0.00%";
}

void tst_dsEdit::zeroRule()
{
    QFETCH(TFormat, format);
    QFETCH(bool, showZero);
    QFETCH(QString, text);

    Configure(showZero ? TSuperOptions{soShowZero} : TSuperOptions{}, format);
    QCOMPARE(m_edit->text(), text);
    // Empty text reads as 0, so the value does not change; the text must still come back in its
    // zero form.
    Commit(QString());
    QCOMPARE(double(m_edit->Value()), 0.0);
    QCOMPARE(m_edit->text(), text);
    // Going to three decimals and back leaves the settings as they were but has the text made anew
    // each way, so the zero rule must hold on that path too.
    m_edit->SetDecimals(3);
    m_edit->SetDecimals(2);
    QCOMPARE(m_edit->text(), text);
    FocusEdit();
    QCOMPARE(m_edit->text(), showZero ? m_edit->text() : QString());
}

void tst_dsEdit::assigningHeldValueChangesNothing()
{
    Configure(IntegerField, foInteger, 0, 59, 5);
    // Taken after Configure, whose own assignments may have been counted.
    const int changes = m_edit->valueChanges;
    m_edit->setText(QStringLiteral("9"));   // typed, not committed
    // The value held is still 5, as the typed 9 has not been committed. Assigning 5 is therefore
    // no change, and the control must not overwrite what the user is typing or call ValueChanged.
    m_edit->SetValue(5);
    QCOMPARE(m_edit->text(), QStringLiteral("9"));
    QCOMPARE(m_edit->valueChanges, changes);

    // 75 is clamped to 59 before it is stored. This is one change, not one for the 75 and another
    // for the 59, and this time the typed text is replaced.
    m_edit->SetValue(75);
    QCOMPARE(double(m_edit->Value()), 59.0);
    QCOMPARE(m_edit->text(), QStringLiteral("59"));
    QCOMPARE(m_edit->valueChanges, changes + 1);
}

void tst_dsEdit::asInteger_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<qint64>("asInteger");

    // AsInteger drops the fraction, unlike the integer display, which rounds: 7.9 is 7 here but
    // shows as "8" in numericDisplay.
    QTest::newRow("negative fraction cut toward zero") << -2.7L << qint64(-2);
    QTest::newRow("positive fraction cut toward zero") << 7.9L << qint64(7);
    // 1e30 lies far outside the 64-bit range. Converting such a number directly is undefined in
    // C++, so the limit on the matching side is expected instead.
    QTest::newRow("beyond 64 bits saturates") << 1e30L << std::numeric_limits<qint64>::max();
    QTest::newRow("below 64 bits saturates") << -1e30L << std::numeric_limits<qint64>::min();
    // NaN compares false with every number, so range checks alone do not catch it; it needs its
    // own answer, which is 0.
    QTest::newRow("not a number reads as 0") << std::numeric_limits<long double>::quiet_NaN()
                                             << qint64(0);
}

void tst_dsEdit::asInteger()
{
    QFETCH(long double, value);
    QFETCH(qint64, asInteger);

    // No bounds are in use, so extreme values and NaN reach AsInteger without being clamped on the
    // way.
    Configure({}, foReal);
    m_edit->SetValue(value);
    QCOMPARE(m_edit->AsInteger(), asInteger);

    m_edit->SetFormat(foInteger);
    m_edit->SetAsInteger(4);
    QCOMPARE(m_edit->text(), QStringLiteral("4"));
    QCOMPARE(double(m_edit->Value()), 4.0);
}

void tst_dsEdit::loading_data()
{
    QTest::addColumn<bool>("beginLoading");
    QTest::addColumn<TSuperOptions>("options");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("storedText");
    QTest::addColumn<double>("loadedValue");
    QTest::addColumn<QString>("loadedText");

    QTest::newRow("value within the final bounds") << false << IntegerField << 1.0 << "1" << 1.0
                                                   << "1";
    QTest::newRow("same, marked as loading") << true << IntegerField << 1.0 << "1" << 1.0 << "1";
    // The stored 3 meets bounds that are both still 0 and is held as 0. Loaded then applies the
    // minimum of 1, and the text is written from that value, so neither the 3 nor the "5" remains.
    QTest::newRow("stored text does not survive") << true << IntegerField << 3.0 << "5" << 1.0
                                                  << "1";
    // StageField hides zeros. The value is 0 for a while during loading, but the final 1 is not
    // zero and has to be visible.
    QTest::newRow("zero hidden, minimum 1") << true << StageField << 1.0 << "1" << 1.0 << "1";
}

void tst_dsEdit::loading()
{
    QFETCH(bool, beginLoading);
    QFETCH(TSuperOptions, options);
    QFETCH(double, value);
    QFETCH(QString, storedText);
    QFETCH(double, loadedValue);
    QFETCH(QString, loadedText);

    // GIVEN the properties in the order a stored form assigns them
    if (beginLoading)
        m_edit->BeginLoading();
    m_edit->SetOptions(options);
    m_edit->SetAlignment(taRightJustify);
    m_edit->SetFormat(foInteger);
    // Comes before the bounds on purpose, unlike in Configure. This way the test covers a value
    // that is clamped by the bounds of zero first and brought to the minimum later.
    m_edit->SetValue(value);
    m_edit->SetMinValue(1);
    m_edit->SetMaxValue(6);
    m_edit->SetLocator(true);
    m_edit->setMaxLength(1);
    m_edit->setText(storedText);
    // While loading, an assigned text stays exactly as stored. Without BeginLoading the setters
    // act at once, so nothing is promised about the text at this point.
    if (beginLoading)
        QCOMPARE(m_edit->text(), storedText);

    // WHEN loading ends
    m_edit->Loaded();

    // THEN the text is made from the clamped value alone
    QVERIFY(!m_edit->IsLoading());
    QCOMPARE(double(m_edit->Value()), loadedValue);
    QCOMPARE(m_edit->text(), loadedText);
    // The mask drops the vertical flags, which are part of the same value and of no interest here.
    QCOMPARE(m_edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

void tst_dsEdit::loadingKeepsStoredDateText()
{
    // No value is assigned in this test. For a date field the stored text itself is what Loaded
    // reads, giving day 37956, in contrast to the numeric field in loading, whose stored text is
    // thrown away.
    m_edit->BeginLoading();
    m_edit->SetFormat(foDate);
    m_edit->setText(QStringLiteral("12/01/03"));
    m_edit->Loaded();
    QCOMPARE(double(m_edit->Value()), double(DayOf(2003, 12, 1)));
    QCOMPARE(m_edit->displayText(), QStringLiteral("12/01/03"));
}

void tst_dsEdit::valueBeforeBoundsIsClampedWhileLoading()
{
    // GIVEN a field being loaded whose Value comes before its bounds
    m_edit->BeginLoading();
    m_edit->SetOptions(IntegerField);
    m_edit->SetFormat(foInteger);

    // WHEN the value is assigned, it is clamped by the bounds then in force
    m_edit->SetValue(3);
    QCOMPARE(double(m_edit->Value()), 0.0);

    // THEN the bounds assigned later do not act until Loaded commits
    m_edit->SetMinValue(1);
    m_edit->SetMaxValue(6);
    QCOMPARE(double(m_edit->Value()), 0.0);
    m_edit->Loaded();
    // The original 3 does not return, although it would fit between 1 and 6. What Loaded clamps is
    // the 0 left by the first assignment, and the minimum makes that 1.
    QCOMPARE(double(m_edit->Value()), 1.0);
    QCOMPARE(m_edit->text(), QStringLiteral("1"));
}

void tst_dsEdit::currencyKeepsItsAmount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<TSuperOptions>("options");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    const TSuperOptions plain{soShowZero};
    const TSuperOptions euro{soShowZero, soEuroNumbers};
    // The option swaps the two separators of this locale: the comma becomes the decimal sign and
    // the point groups digits, so 1234.5 appears as "$1.234,50". The dollar sign and the
    // parentheses stay.
    QTest::newRow("decimal comma") << "en_US" << euro << 5.0 << "$5,00";
    QTest::newRow("decimal comma, points group") << "en_US" << euro << 1234.5 << "$1.234,50";
    QTest::newRow("decimal comma, negative") << "en_US" << euro << -1234.5 << "($1.234,50)";
    // This locale already writes a decimal comma, so nothing may be swapped here; a second swap
    // would bring the point back as decimal sign.
    QTest::newRow("decimal comma where it is the locale's") << "de_DE" << euro << 1234.5
                                                            << "1.234,50 €";
    // The symbol "B/." ends in a point of its own. The reader has to remove the symbol before it
    // looks for separators, or that point would be taken for part of the number.
    QTest::newRow("dots in the symbol") << "es_PA" << plain << 1234.5 << "B/.1,234.50";
    // Here the minus stands between symbol and amount instead of parentheses around both, so the
    // sign has to be found after the symbol has been removed.
    QTest::newRow("dots in the symbol, negative") << "es_PA" << plain << -1234.5
                                                  << "B/.-1,234.50";
    QTest::newRow("dots in the symbol, decimal comma") << "es_PA" << euro << 1234.5
                                                       << "B/.1.234,50";
    QTest::newRow("dots in an Arabic symbol") << "ar_AE" << plain << 1234.5
                                              << "د.إ.‏1,234.50";
}

void tst_dsEdit::currencyKeepsItsAmount()
{
    QFETCH(QString, locale);
    QFETCH(TSuperOptions, options);
    QFETCH(double, value);
    QFETCH(QString, text);
    // Set before the format, so that symbol and separators are taken from this locale. init puts
    // the usual one back for the next row.
    QLocale::setDefault(QLocale(locale));

    // GIVEN a currency field loaded from its design
    m_edit->BeginLoading();
    m_edit->SetOptions(options);
    m_edit->SetFormat(foDollar);
    m_edit->SetValue(value);
    m_edit->Loaded();
    QCOMPARE(double(m_edit->Value()), value);
    QCOMPARE(m_edit->text(), text);

    // WHEN the user enters and leaves it, again and again, THEN the amount stays
    for (int visit = 0; visit < 3; ++visit) {
        // Each visit goes through two conversions: entry replaces the currency form by a plain
        // number and exit reads that and formats it again. Repeating it shows a small or scaled
        // misreading that a single pass might hide.
        FocusEdit();
        LeaveEdit();
        QCOMPARE(double(m_edit->Value()), value);
        QCOMPARE(m_edit->text(), text);
    }
    // Reads the currency form itself, symbol and grouping included, since there was no entry
    // before it to put the plain form in its place.
    m_edit->CommitText();
    QCOMPARE(double(m_edit->Value()), value);
}

void tst_dsEdit::boundsChangeClampsHeldValue()
{
    Configure(IntegerField, foInteger, 0, 59, 50);
    const int changes = m_edit->valueChanges;
    m_edit->SetMaxValue(10);
    QCOMPARE(double(m_edit->Value()), 10.0);
    QCOMPARE(m_edit->text(), QStringLiteral("10"));
    QCOMPARE(m_edit->valueChanges, changes + 1);
    // With 20 as minimum and 10 as maximum the value stays at 10, by the same rule as the crossed
    // rows in clamping_data.
    m_edit->SetMinValue(20);   // crossed: the maximum wins
    QCOMPARE(double(m_edit->Value()), 10.0);
    // Raising the maximum uncrosses the bounds, and now the minimum can act: the held 10 becomes
    // 20 although no value was assigned.
    m_edit->SetMaxValue(30);
    QCOMPARE(double(m_edit->Value()), 20.0);
    QCOMPARE(m_edit->text(), QStringLiteral("20"));
}

void tst_dsEdit::optionsSetterAppliesZeroRule()
{
    Configure({}, foInteger);
    QCOMPARE(m_edit->text(), QString());
    // Changing the options rewrites the text at once, with the value still 0 and no commit in
    // between.
    m_edit->SetOptions({soShowZero});
    QCOMPARE(m_edit->text(), QStringLiteral("0"));
    m_edit->SetOptions({});
    QCOMPARE(m_edit->text(), QString());
}

void tst_dsEdit::properCase()
{
    Configure({soProperCase, soAllowspaces}, foText);
    // A word begins at the start or after a space, not after an apostrophe. The letter after the
    // apostrophe is therefore lowered, and "o'NEIL" becomes "O'neil".
    Commit(QStringLiteral("jOHN o'NEIL"));
    QCOMPARE(m_edit->text(), QStringLiteral("John O'neil"));
    // Shows what stays untouched: the accented first letter is not raised, the letters after a
    // digit or a hyphen do not begin a word, and the two leading spaces are kept.
    Commit(QStringLiteral("  élan 2nd-place"));
    QCOMPARE(m_edit->text(), QStringLiteral("  élan 2nd-place"));
}

void tst_dsEdit::properCaseOnMaskIsStable_data()
{
    QTest::addColumn<QString>("customMask");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("display");

    // The "ID" belongs to the mask and must keep its capitals. Treating it as part of a typed word
    // would lower the D, and the text would no longer agree with the mask.
    QTest::newRow("literal letters, places empty") << "ID LLLL" << "" << 3 << "ID ____";
    QTest::newRow("literal letters, pasted word") << "ID LLLL" << "abc" << 3 << "ID Abc_";
    // The 4 is a fixed character of this mask, as the three zeros before it are the only places to
    // fill. It has to stay at the end and not slide into an empty place.
    QTest::newRow("digits only") << "0004" << "" << 0 << "___4";
    QTest::newRow("digits pasted") << "0004" << "12" << 0 << "12_4";
    // Empty places count as a word break: with two blanks in front of it, the pasted "a" is still
    // the first letter of a word and is raised.
    QTest::newRow("empty required place between letters") << "LLLL;1;_" << "a" << 2 << "__A_";
    // The 0 in the middle part leaves the hyphen out of text(), so positions in the text and in
    // the mask no longer match. Writing the text back must still put the letters in their places,
    // with * for the empty ones.
    QTest::newRow("literals left out of the text") << ">L<LL-LL;0;*" << "xyz" << 0 << "Xyz-**";
}

void tst_dsEdit::properCaseOnMaskIsStable()
{
    QFETCH(QString, customMask);
    QFETCH(QString, pasted);
    QFETCH(int, position);
    QFETCH(QString, display);

    m_edit->SetOptions({soProperCase, soAllowspaces});
    // The mask is given first, so that switching to foCustom finds it in place.
    m_edit->SetCustomMask(customMask);
    m_edit->SetFormat(foCustom);
    m_edit->Loaded();
    FocusEdit();
    // Follows the focus change because entry makes its own selection, which would otherwise decide
    // where the paste goes.
    m_edit->setCursorPosition(position);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        m_edit->paste();
    }

    // Committing once or many times gives the same text.
    for (int commit = 0; commit < 3; ++commit) {
        // The first pass commits through a real exit, the later ones directly on the text that the
        // pass before has left.
        if (commit == 0)
            LeaveEdit();
        else
            m_edit->CommitText();
        QCOMPARE(m_edit->displayText(), display);
    }
}

void tst_dsEdit::formattedTextIsNotCutToMaxLength()
{
    // Shorter than both texts that follow: "($1,234.50)" has 11 characters and "-1234.50" has 8. A
    // line edit cuts text that is set beyond its limit, so the control has to lift the limit for
    // its own texts, or the amount would be damaged at the next commit.
    m_edit->setMaxLength(5);
    Configure({soShowZero}, foDollar);
    m_edit->SetValue(-1234.5);
    QCOMPARE(m_edit->text(), QStringLiteral("($1,234.50)"));
    FocusEdit();
    QCOMPARE(m_edit->text(), QStringLiteral("-1234.50"));
    LeaveEdit();
    QCOMPARE(m_edit->text(), QStringLiteral("($1,234.50)"));
    QCOMPARE(double(m_edit->Value()), -1234.5);

    // The program's length comes back once the text fits it.
    m_edit->SetFormat(foInteger);
    m_edit->SetValue(12);
    QCOMPARE(m_edit->text(), QStringLiteral("12"));
    // The limit given by the program was set aside, not lost. It is in force again as soon as a
    // text of two characters is shown.
    QCOMPARE(m_edit->maxLength(), 5);
}

// ---- Dates, times and masks ---------------------------------------------------

void tst_dsEdit::dates_data()
{
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<TSuperOptions>("options");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("day");
    QTest::addColumn<QString>("display");

    const double firstOfDecember = double(DayOf(2003, 12, 1));
    const TSuperOptions plain{};
    QTest::newRow("date") << foDate << plain << "12/01/03" << firstOfDecember << "12/01/03";
    QTest::newRow("full date") << foFullDate << plain << "12/01/2003" << firstOfDecember
                               << "12/01/2003";
    // A month without a day stands for its first day, so "12/03" gives the same value as 1
    // December 2003.
    QTest::newRow("month and year") << foShortDate << plain << "12/03" << firstOfDecember
                                    << "12/03";
    QTest::newRow("month and four-digit year") << foShort4Date << plain << "12/2003"
                                               << firstOfDecember << "12/2003";
    // Month 13 and day 45 make this no date, and the value becomes 0. With zeros hidden the field
    // shows its empty mask, with soShowZero the date of day 0, 30 December 1899.
    QTest::newRow("not a date, zero hidden") << foDate << plain << "13/45/03" << 0.0 << "  /  /  ";
    QTest::newRow("not a date, zero shown") << foDate << TSuperOptions{soShowZero} << "13/45/03"
                                            << 0.0 << "12/30/99";
    // A missing year is not filled in from today or from the value held before; the text counts as
    // no date and gives 0.
    QTest::newRow("incomplete date") << foDate << plain << "12/01" << 0.0 << "  /  /  ";
}

void tst_dsEdit::dates()
{
    QFETCH(TFormat, format);
    QFETCH(TSuperOptions, options);
    QFETCH(QString, typed);
    QFETCH(double, day);
    QFETCH(QString, display);

    Configure(options, format);
    Commit(typed);
    QCOMPARE(double(m_edit->Value()), day);
    QCOMPARE(m_edit->displayText(), display);
}

void tst_dsEdit::dateAndTimeDisplay_data()
{
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("display");

    const double december = double(DayOf(2003, 12, 1));
    QTest::newRow("date") << foDate << december << "12/01/03";
    QTest::newRow("full date") << foFullDate << december << "12/01/2003";
    QTest::newRow("month and year") << foShortDate << december << "12/03";
    // The last day of the year 9999 is number 2958465, far below 1e9. The field shows an empty
    // mask, but the value is kept, as the second comparison in the test checks.
    QTest::newRow("date beyond year 9999 shows nothing") << foDate << 1e9 << "  /  /  ";
    // The part after the point is the share of a day: 0.75 is 18 hours, shown as six o'clock with
    // a single letter for the afternoon.
    QTest::newRow("afternoon, the mask keeps one letter") << foTime << 0.75 << "06:00p";
    // A day has 1440 minutes, so this is six hours and 30 minutes. The row for seconds uses the
    // 86400 seconds of a day: noon and 61 seconds is 12:01:01.
    QTest::newRow("morning") << foTime << 0.25 + 30.0 / 1440 << "06:30a";
    // A whole number has no time part, which is midnight, and the twelve-hour clock writes that as
    // 12.
    QTest::newRow("midnight on the twelve-hour clock") << foTime << december << "12:00a";
    QTest::newRow("seconds") << foMTime << 0.5 + 61.0 / 86400 << "12:01:01";
    QTest::newRow("date part ignored") << foMTime << december + 0.25 << "06:00:00";
}

void tst_dsEdit::dateAndTimeDisplay()
{
    QFETCH(TFormat, format);
    QFETCH(double, value);
    QFETCH(QString, display);

    Configure({}, format);
    m_edit->SetValue(value);
    QCOMPARE(m_edit->displayText(), display);
    QCOMPARE(double(m_edit->Value()), value);
}

void tst_dsEdit::datesUnderDayMonthYear()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Configure({}, foDate);
    m_edit->SetValue(DayOf(2003, 12, 1));
    // The month stays in front even in this locale; the locale supplies the point as separator.
    // The commit must read the text in that same order, or 1 December would come back as 12
    // January.
    QCOMPARE(m_edit->displayText(), QStringLiteral("12.01.03"));
    m_edit->CommitText();
    QCOMPARE(double(m_edit->Value()), double(DayOf(2003, 12, 1)));
}

void tst_dsEdit::formatChangeShowsHeldDate()
{
    Configure({}, foDate);
    m_edit->SetValue(DayOf(2003, 12, 15));
    // The new format writes its text from the held value. Nothing is read back from the old text,
    // whose two-digit year would have to be guessed.
    m_edit->SetFormat(foFullDate);
    QCOMPARE(double(m_edit->Value()), double(DayOf(2003, 12, 15)));
    QCOMPARE(m_edit->displayText(), QStringLiteral("12/15/2003"));
    m_edit->SetFormat(foShortDate);   // shown by its month; the day stays
    QCOMPARE(double(m_edit->Value()), double(DayOf(2003, 12, 15)));
    QCOMPARE(m_edit->displayText(), QStringLiteral("12/03"));
    // Text has no date form of its own, so the characters shown last stay in the field.
    m_edit->SetFormat(foText);
    QCOMPARE(m_edit->text(), QStringLiteral("12/03"));
}

void tst_dsEdit::ownDateTextKeepsItsValue_data()
{
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<TSuperOptions>("options");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("assigned");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("display");

    const TSuperOptions zeroShown{soShowZero};
    const TSuperOptions bounded{soMinMaxUsed};
    const double mid = double(DayOf(2003, 12, 15));
    // Day 0 lies in 1899, but "99" does not say so. Read as typed input it could land in another
    // century, which is why unchanged text must keep the value it was made from.
    QTest::newRow("day 0 in two-digit years") << foDate << zeroShown << 0.0 << 0.0 << 0.0 << 0.0
                                             << "12/30/99";
    QTest::newRow("day 0 by month") << foShortDate << zeroShown << 0.0 << 0.0 << 0.0 << 0.0
                                    << "12/99";
    QTest::newRow("day 0 by month, four-digit year") << foShort4Date << zeroShown << 0.0 << 0.0
                                                     << 0.0 << 0.0 << "12/1899";
    // The text names only the month. Reading it would move 15 December to the first of the month,
    // as the month rows in dates_data show.
    QTest::newRow("mid-month by month") << foShortDate << TSuperOptions{} << 0.0 << 0.0 << mid
                                        << mid << "12/03";
    // 1800 lies below the minimum and is clamped to 1 January 1850, which the field shows as
    // "01/01/50". The century is lost in the text and has to survive in the value.
    QTest::newRow("bound outside the two-digit years")
        << foDate << bounded << double(DayOf(1850, 1, 1)) << double(DayOf(2100, 1, 1))
        << double(DayOf(1800, 6, 1)) << double(DayOf(1850, 1, 1)) << "01/01/50";
    // An empty mask would read as 0. Since it is the control's own display of 1e9, it must not
    // replace that value.
    QTest::newRow("beyond the last day shows nothing") << foDate << TSuperOptions{} << 0.0 << 0.0
                                                       << 1e9 << 1e9 << "  /  /  ";
}

void tst_dsEdit::ownDateTextKeepsItsValue()
{
    QFETCH(TFormat, format);
    QFETCH(TSuperOptions, options);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, assigned);
    QFETCH(double, value);
    QFETCH(QString, display);

    Configure(options, format, min, max, assigned);
    QCOMPARE(double(m_edit->Value()), value);
    QCOMPARE(m_edit->displayText(), display);

    // Neither entry and exit nor Enter read the field's own text as another day.
    for (int visit = 0; visit < 2; ++visit) {
        FocusEdit();
        // None of the rows sets soEnterToTab, so Enter commits and the focus stays; LeaveEdit then
        // brings a second commit by way of the exit.
        QTest::keyClick(m_edit, Qt::Key_Return);
        QCOMPARE(double(m_edit->Value()), value);
        LeaveEdit();
        QCOMPARE(double(m_edit->Value()), value);
        QCOMPARE(m_edit->displayText(), display);
    }

    // A text the user changes is read as it stands.
    Commit(format == foShortDate || format == foShort4Date ? QStringLiteral("11/2003")
                                                          : QStringLiteral("11/02/03"));
    // The new text is a day in November 2003, which differs from each value in the table and lies
    // between the bounds of the bounded row, so keeping the old value here would mean that typed
    // text is ignored.
    QVERIFY(m_edit->Value() != value);
}

void tst_dsEdit::datesInArabicScriptLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Emirates") << "ar_AE";
    QTest::newRow("Saudi Arabia") << "ar_SA";
    QTest::newRow("Egypt") << "ar_EG";
}

void tst_dsEdit::datesInArabicScriptLocales()
{
    // Their short date is "d‏/M‏/yyyy": a right-to-left mark before
    // each "/".
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    Configure({}, foDate);
    m_edit->SetValue(DayOf(2003, 2, 1));
    QCOMPARE(m_edit->displayText(), QStringLiteral("02/01/03"));

    // Empties the field, as zeros are hidden in this setup, so the typing starts on blank places.
    m_edit->SetValue(0);
    FocusEdit();
    m_edit->setCursorPosition(0);
    // The separators are typed along with the digits. A direction mark left in the mask would take
    // up a place of its own and shift what follows, so both the text and the value are compared.
    QTest::keyClicks(m_edit, QStringLiteral("12/01/03"));
    QCOMPARE(m_edit->displayText(), QStringLiteral("12/01/03"));
    LeaveEdit();
    QCOMPARE(double(m_edit->Value()), double(DayOf(2003, 12, 1)));
}

void tst_dsEdit::masks_data()
{
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<QString>("customMask");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");

    QTest::newRow("empty phone shows spaces") << foPhone << "" << "" << "(   )   -    ";
    QTest::newRow("phone") << foPhone << "" << "5551234567" << "(555)123-4567";
    // The mask has the last word on letters: three digits arrive and the two letters leave no gap.
    // The refused ones still raise OnKeyPress, so the test expects five signals for these five
    // keys.
    QTest::newRow("phone refuses letters") << foPhone << "" << "5a5x5" << "(555)   -    ";
    QTest::newRow("social") << foSocial << "" << "123456789" << "123-45-6789";
    QTest::newRow("zip code") << foZipCode << "" << "123456789" << "12345-6789";
    QTest::newRow("phone with extension") << foPhoneExt << "" << "55512345679876"
                                          << "(555)123-4567 x9876";
    QTest::newRow("card") << foVisaMC << "" << "1234567890123456" << "1234-5678-9012-3456";
    QTest::newRow("amex") << foAmex << "" << "123456789012345" << "1234-567890-12345";
    QTest::newRow("date") << foDate << "" << "120103" << "12/01/03";
    // The time takes four digits and a letter; the colon is supplied by the mask and not typed.
    QTest::newRow("time with letter") << foTime << "" << "0630p" << "06:30p";
    QTest::newRow("time with seconds") << foMTime << "" << "063015" << "06:30:15";
    // The mask raises the letters itself, since soProperCase is not among the options here. The
    // last part of the mask names the character for empty places, which the next row makes
    // visible.
    QTest::newRow("custom, upper case") << foCustom << ">LL-00;1;_" << "ab12" << "AB-12";
    QTest::newRow("custom, blank shown") << foCustom << "00/00;1;_" << "1" << "1_/__";
}

void tst_dsEdit::masks()
{
    QFETCH(TFormat, format);
    QFETCH(QString, customMask);
    QFETCH(QString, keys);
    QFETCH(QString, display);

    m_edit->SetOptions({soAllowspaces});
    m_edit->SetCustomMask(customMask);
    m_edit->SetFormat(format);
    m_edit->Loaded();
    FocusEdit();
    // Entry may have moved the cursor, and the keys have to start at the first place of the mask.
    m_edit->setCursorPosition(0);
    KeyPressLog presses(m_edit);
    QTest::keyClicks(m_edit, keys);
    QCOMPARE(m_edit->displayText(), display);
    QCOMPARE(presses.count(), keys.size());
}

// ---- Keyboard -------------------------------------------------------------

void tst_dsEdit::keyFilters_data()
{
    // A row gives the one key pressed, the text it leaves, how often OnKeyPress is raised and the
    // character the handler gets. Where presses is 0, the last column is just a filler and is not
    // compared.
    QTest::addColumn<TSuperOptions>("options");
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QChar>("seen");

    // A default QChar is the character with code 0. The edit passes it to OnKeyPress in place of a
    // key that an option has refused.
    const QChar null;
    const QChar eAcute(0xE9);
    const TSuperOptions alpha{soAlphaOnly, soAllowspaces};
    const TSuperOptions alphaNumeric{soAlphaOnly, soNumericOnly, soAllowspaces};

    QTest::newRow("numeric only: digit") << NumericOnlyField << foInteger << QChar(u'5') << "5"
                                         << 1 << QChar(u'5');
    QTest::newRow("numeric only: comma") << NumericOnlyField << foInteger << QChar(u',') << ","
                                         << 1 << QChar(u',');
    QTest::newRow("numeric only: point") << NumericOnlyField << foInteger << QChar(u'.') << "."
                                         << 1 << QChar(u'.');
    // A key refused by an option still raises OnKeyPress, carrying null, so a handler learns of it
    // and may put in another character.
    QTest::newRow("numeric only: letter seen as null") << NumericOnlyField << foInteger
                                                       << QChar(u'a') << "" << 1 << null;
    QTest::newRow("numeric only: minus seen as null") << NumericOnlyField << foInteger
                                                      << QChar(u'-') << "" << 1 << null;
    QTest::newRow("numeric only: space seen as null") << NumericOnlyField << foInteger
                                                      << QChar(u' ') << "" << 1 << null;
    // The filter judges the character, not the number it would make: the minus is accepted
    // although the test sets a minimum of 0. The bounds act at the commit.
    QTest::newRow("numeric format: minus") << IntegerField << foInteger << QChar(u'-') << "-" << 1
                                           << QChar(u'-');
    // A key refused by the numeric format, not by an option, is dropped without a signal. The two
    // kinds of refusal differ for handlers, so the order of the checks is part of the behaviour.
    QTest::newRow("numeric format: letter raises nothing") << IntegerField << foInteger
                                                           << QChar(u'a') << "" << 0 << null;
    // Shows that order. Without soAllowspaces the space has become null before the format looks at
    // it, so a signal is raised. In the next row spaces are allowed, the format sees a real space
    // and refuses it silently.
    QTest::newRow("numeric format: space made null first") << IntegerField << foInteger
                                                           << QChar(u' ') << "" << 1 << null;
    QTest::newRow("numeric format: space refused") << TSuperOptions{soAllowspaces} << foReal
                                                   << QChar(u' ') << "" << 0 << null;
    QTest::newRow("numeric format: exponent letter") << TSuperOptions{} << foReal << QChar(u'e')
                                                     << "" << 0 << null;
    QTest::newRow("numeric format: code above 127") << TSuperOptions{} << foDollar << eAcute << ""
                                                    << 0 << null;
    QTest::newRow("alpha only: letter") << alpha << foText << QChar(u'a') << "a" << 1
                                        << QChar(u'a');
    QTest::newRow("alpha only: digit") << alpha << foText << QChar(u'5') << "" << 1 << null;
    QTest::newRow("alpha only: space") << alpha << foText << QChar(u' ') << " " << 1
                                       << QChar(u' ');
    // The option admits the minus besides letters, and the space when soAllowspaces is set. The
    // accented é is refused, so its letters are the unaccented ones.
    QTest::newRow("alpha only: minus") << alpha << foText << QChar(u'-') << "-" << 1
                                       << QChar(u'-');
    QTest::newRow("alpha only: accented letter") << alpha << foText << eAcute << "" << 1 << null;
    // The two options widen each other when both are set: digits and letters pass. Each one alone
    // would refuse what the other lets in.
    QTest::newRow("alpha and numeric: digit") << alphaNumeric << foText << QChar(u'5') << "5" << 1
                                              << QChar(u'5');
    QTest::newRow("alpha and numeric: letter") << alphaNumeric << foText << QChar(u'Z') << "Z"
                                               << 1 << QChar(u'Z');
    QTest::newRow("alpha and numeric: sign") << alphaNumeric << foText << QChar(u'#') << "" << 1
                                             << null;
    // Spaces are allowed here, but the numeric filter comes after that rule and refuses them on
    // its own account.
    QTest::newRow("numeric only refuses space") << TSuperOptions{soNumericOnly, soAllowspaces}
                                                << foText << QChar(u' ') << "" << 1 << null;
    QTest::newRow("no filter: any sign") << TdsEdit::DefaultOptions << foText << QChar(u'#') << "#"
                                         << 1 << QChar(u'#');
    QTest::newRow("no filter: accented letter") << TdsEdit::DefaultOptions << foText << eAcute
                                                << QString(eAcute) << 1 << eAcute;
    QTest::newRow("space to underscore") << TSuperOptions{soSpaceToUnderscore} << foText
                                         << QChar(u' ') << "_" << 1 << QChar(u'_');
    QTest::newRow("space dropped") << TSuperOptions{} << foText << QChar(u' ') << "" << 1 << null;
    // The space is turned into an underscore first and the letter filter sees the result. As the
    // underscore is not a letter, the handler gets null and nothing is typed.
    QTest::newRow("underscore passes no filter") << TSuperOptions{soSpaceToUnderscore, soAlphaOnly}
                                                 << foText << QChar(u' ') << "" << 1 << null;
}

void tst_dsEdit::keyFilters()
{
    QFETCH(TSuperOptions, options);
    QFETCH(TFormat, format);
    QFETCH(QChar, key);
    QFETCH(QString, typed);
    QFETCH(int, presses);
    QFETCH(QChar, seen);

    Configure(options, format, 0, 100);
    FocusEdit();
    // Some rows have a zero standing in the field after entry. It is removed so that the text
    // compared holds just the tested key, and the log starts after that.
    m_edit->clear();
    const KeyPressLog log(m_edit);
    TypeChar(key);
    QCOMPARE(m_edit->text(), typed);
    QCOMPARE(log.count(), presses);
    // An empty list has no front element, so the comparison is made only when a signal was
    // expected.
    if (presses > 0)
        QCOMPARE(log.keys.front(), seen);
}

void tst_dsEdit::keyPressMayReplaceKey_data()
{
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QChar>("replacement");
    QTest::addColumn<QString>("typed");

    QTest::newRow("replaced") << foText << QChar(u'a') << QChar(u'b') << "b";
    QTest::newRow("dropped") << foText << QChar(u'a') << QChar() << "";
    // The filters run before the handler and not again after it, so the "x" gets into an integer
    // field. The handler has the last word on what is typed in a field without a mask.
    QTest::newRow("replaced after the filters") << foInteger << QChar(u'5') << QChar(u'x') << "x";
    // The options of this test lack soAllowspaces, so the handler is given null and not a space.
    // Writing a character into it brings the refused key back to life.
    QTest::newRow("null from the filter replaced") << foText << QChar(u' ') << QChar(u'-') << "-";
}

void tst_dsEdit::keyPressMayReplaceKey()
{
    QFETCH(TFormat, format);
    QFETCH(QChar, key);
    QFETCH(QChar, replacement);
    QFETCH(QString, typed);

    Configure({soShowZero}, format, 0, 100);
    FocusEdit();
    m_edit->clear();
    // The signal passes the key by reference; what the handler leaves in it is what the edit
    // types, and null means nothing at all.
    connect(m_edit, &TdsEdit::OnKeyPress, this, [replacement](QChar &k) { k = replacement; });
    TypeChar(key);
    QCOMPARE(m_edit->text(), typed);
}

void tst_dsEdit::controlKeysStillWork()
{
    Configure(NumericOnlyField, foInteger, 0, 999);
    FocusEdit();
    m_edit->setText(QStringLiteral("123"));
    KeyPressLog log(m_edit);

    // From "123", Home and Delete leave "23", End and Backspace leave "2", and Left followed by 7
    // gives "72". The keys have to work although the field accepts only digits, comma and point.
    QTest::keyClick(m_edit, Qt::Key_Home);
    QTest::keyClick(m_edit, Qt::Key_Delete);
    QCOMPARE(m_edit->text(), QStringLiteral("23"));
    QTest::keyClick(m_edit, Qt::Key_End);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    QCOMPARE(m_edit->text(), QStringLiteral("2"));
    QTest::keyClick(m_edit, Qt::Key_Left);
    QTest::keyClick(m_edit, '7');
    QCOMPARE(m_edit->text(), QStringLiteral("72"));
    // Keys that type nothing (Home, Delete, End, arrows) raise no OnKeyPress.
    QCOMPARE(log.keys, (QList<QChar>{QChar(u'\b'), QChar(u'7')}));

    // Control with a letter arrives as the letter's place in the alphabet: 1 for A, 3 for C and 22
    // for V. These codes are shown to OnKeyPress but must pass the numeric filter, or copying and
    // pasting would stop working.
    log.clear();
    QTest::keyClick(m_edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("72"));
    // Drops the selection made by Control and A, so that the paste adds to the text instead of
    // replacing it.
    QTest::keyClick(m_edit, Qt::Key_End);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("7272"));
    QCOMPARE(log.keys, (QList<QChar>{QChar(1), QChar(3), QChar(22)}));
}

void tst_dsEdit::pasteIsReadOnCommit()
{
    Configure(NumericOnlyField, foInteger, 0, 59);
    FocusEdit();
    QApplication::clipboard()->setText(QStringLiteral("12abc"));
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("12abc"));   // pasted text passes no key filter
    // The letters are removed at this point, when the exit reads the text; 12 is left and lies
    // within the bounds.
    LeaveEdit();
    QCOMPARE(double(m_edit->Value()), 12.0);
    QCOMPARE(m_edit->text(), QStringLiteral("12"));
}

void tst_dsEdit::inputMethodTextIsFiltered()
{
    Configure(NumericOnlyField, foInteger, 0, 999);
    FocusEdit();
    m_edit->clear();
    KeyPressLog presses(m_edit);
    QInputMethodEvent event;
    // The four characters come in one event but are treated as four keys: 1 and 2 pass, the letter
    // and the minus are refused. All four raise OnKeyPress, the refused ones with null.
    event.setCommitString(QStringLiteral("1a2-"));
    QApplication::sendEvent(m_edit, &event);
    QCOMPARE(m_edit->text(), QStringLiteral("12"));
    QCOMPARE(presses.count(), 4);
}

void tst_dsEdit::enterMovesOnFirst()
{
    Configure(IntegerField, foInteger, 0, 59);
    // Both handlers write to one list, with the value they see. This proves the order of the
    // signals and that the commit came before the first of them.
    QStringList events;
    connect(m_edit, &TdsEdit::OnExit, this, [&] {
        events << QStringLiteral("exit %1").arg(double(m_edit->Value()));
    });
    connect(m_edit, &TdsEdit::OnReturn, this, [&] {
        events << QStringLiteral("return %1").arg(double(m_edit->Value()));
    });
    FocusEdit();
    // Entry has selected the shown "0", so the first digit replaces it and the field holds "75".
    QTest::keyClicks(m_edit, QStringLiteral("75"));
    KeyPressLog presses(m_edit);

    // With soEnterToTab the key first moves the focus. The exit commits and clamps 75 to 59,
    // OnExit follows and OnReturn comes last, so both handlers see 59. Enter itself raises no
    // OnKeyPress.
    QTest::keyClick(m_edit, Qt::Key_Return);

    QVERIFY(m_next->hasFocus());
    QCOMPARE(m_edit->text(), QStringLiteral("59"));
    QCOMPARE(events, (QStringList{QStringLiteral("exit 59"), QStringLiteral("return 59")}));
    QCOMPARE(presses.count(), 0);
}

void tst_dsEdit::enterCommitFollowsOnExit()
{
    Configure(IntegerField, foInteger, 0, 59);
    // An exit handler that writes the text shows that Enter's own commit
    // comes after it.
    connect(m_edit, &TdsEdit::OnExit, this, [this] { m_edit->setText(QStringLiteral("7")); });
    FocusEdit();
    QTest::keyClicks(m_edit, QStringLiteral("75"));
    // The exit turns 75 into 59, and the handler then writes "7" as uncommitted text. The value
    // can only become 7 if Enter commits once more after OnExit. The Enter key of the number pad
    // is used to show that it acts like Return.
    QTest::keyClick(m_edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(double(m_edit->Value()), 7.0);
}

void tst_dsEdit::enterWithoutEnterToTab()
{
    // A copy, because the option is to be taken out and the shared constant must stay as it is for
    // the other tests.
    TSuperOptions options = IntegerField;
    Configure(options.Exclude(soEnterToTab), foInteger, 0, 59);
    QSignalSpy returns(m_edit, &TdsEdit::OnReturn);
    QSignalSpy exits(m_edit, &TdsEdit::OnExit);
    KeyPressLog presses(m_edit);
    FocusEdit();
    m_edit->clear();
    QTest::keyClicks(m_edit, QStringLiteral("75"));
    // Forgets the two digits, so that a count of 0 below speaks of the Return key alone.
    presses.clear();

    QTest::keyClick(m_edit, Qt::Key_Return);

    // Without the option the field stays entered: the text is committed and clamped and OnReturn
    // is raised once, but there is no exit.
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->text(), QStringLiteral("59"));
    QCOMPARE(double(m_edit->Value()), 59.0);
    QCOMPARE(returns.count(), 1);
    QCOMPARE(exits.count(), 0);
    QCOMPARE(presses.count(), 0);
}

void tst_dsEdit::escapeGoesToTheDialog()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new TdsEdit(&dialog);
    layout->addWidget(edit);
    layout->addWidget(new QPushButton(QStringLiteral("Cancel"), &dialog));
    edit->Loaded();
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus(Qt::TabFocusReason);
    KeyPressLog presses(edit);
    QSignalSpy rejected(&dialog, &QDialog::rejected);

    // The edit must leave this key unhandled so that Qt passes it on to the dialog, which closes
    // as rejected. If the edit kept it, the user could not leave the dialog with Escape from
    // inside the field.
    QTest::keyClick(edit, Qt::Key_Escape);

    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(presses.count(), 0);
}

// ---- Entry and exit ---------------------------------------------------------

void tst_dsEdit::entryOnWindowActivation()
{
    // GIVEN a window whose first tab stop is the field
    QWidget window;
    // A window of its own is needed, since init has already shown the common one and moved the
    // focus to the other line edit.
    auto *edit = new TdsEdit(&window);
    edit->SetLocator(true);
    edit->SetOptions(IntegerField);
    edit->SetFormat(foInteger);
    edit->SetMaxValue(9);
    edit->Loaded();
    // Watches from before the window is shown, as the entry may come with the activation itself.
    QSignalSpy enters(edit, &TdsEdit::OnEnter);

    // WHEN the window is shown and comes to the front
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // THEN the field is entered once
    QVERIFY(edit->hasFocus());
    // The first focus counts as an entry even though it comes from the window's activation and not
    // from Tab. Coming back to a window whose field was already entered does not, as
    // popupAndWindowSwitchAreNoExit shows.
    QCOMPARE(enters.count(), 1);
    QCOMPARE(Base(edit), QColor(0, 255, 255));
    QCOMPARE(edit->selectedText(), QStringLiteral("0"));
}

void tst_dsEdit::entryShowsPlainFormSelected()
{
    Configure({soShowZero}, foDollar);
    m_edit->SetValue(-1234.5);
    QCOMPARE(m_edit->text(), QStringLiteral("($1,234.50)"));
    // Created after the value is assigned, because an assignment raises OnChange as well.
    QSignalSpy changes(m_edit, &TdsEdit::OnChange);
    QSignalSpy enters(m_edit, &TdsEdit::OnEnter);
    QSignalSpy exits(m_edit, &TdsEdit::OnExit);

    FocusEdit();
    // On entry the currency form gives way to a plain number that is easier to edit, with a minus
    // for the parentheses and no grouping. It is wholly selected, so typing replaces it.
    QCOMPARE(m_edit->text(), QStringLiteral("-1234.50"));
    QCOMPARE(m_edit->selectedText(), m_edit->text());
    QCOMPARE(enters.count(), 1);

    LeaveEdit();
    QCOMPARE(m_edit->text(), QStringLiteral("($1,234.50)"));
    QCOMPARE(exits.count(), 1);
    QCOMPARE(changes.count(), 0);   // the control's own rewrites
}

void tst_dsEdit::entryEmptiesZero()
{
    // No soShowZero, so the zero is empty text before, during and after the visit.
    Configure({}, foInteger);
    FocusEdit();
    QCOMPARE(m_edit->text(), QString());
    LeaveEdit();
    QCOMPARE(m_edit->text(), QString());
}

void tst_dsEdit::exitCommitsBeforeOnExit()
{
    Configure(IntegerField, foInteger, 0, 59);
    // Lies outside the bounds, so it cannot be mistaken for a committed value if the handler is
    // not called.
    double seen = -1;
    connect(m_edit, &TdsEdit::OnExit, this, [&] { seen = double(m_edit->Value()); });
    FocusEdit();
    QTest::keyClicks(m_edit, QStringLiteral("75"));
    // A real key press this time, so the whole way from the Tab key through the focus change to
    // the commit is covered.
    QTest::keyClick(m_edit, Qt::Key_Tab);
    QVERIFY(m_next->hasFocus());
    QCOMPARE(seen, 59.0);
    QCOMPARE(m_edit->text(), QStringLiteral("59"));
}

void tst_dsEdit::exitSendsHome()
{
    Configure({soAllowspaces}, foText);
    m_edit->setText(QStringLiteral("a long text"));
    FocusEdit();
    // Installed after the entry, so it records the exit alone. The edit gets a Home key press of
    // its own when it is left, which puts the cursor at 0 and so brings the start of a long text
    // into view.
    KeyRecorder recorder;
    m_edit->installEventFilter(&recorder);
    LeaveEdit();
    QCOMPARE(recorder.keys, QList<int>{Qt::Key_Home});
    QCOMPARE(m_edit->cursorPosition(), 0);
}

void tst_dsEdit::popupAndWindowSwitchAreNoExit()
{
    Configure(IntegerField, foInteger, 0, 59);
    FocusEdit();
    // Above the maximum and not committed. The text would turn into "59" at a commit, so a
    // remaining "75" proves that no exit has taken place.
    m_edit->setText(QStringLiteral("75"));
    QSignalSpy enters(m_edit, &TdsEdit::OnEnter);
    QSignalSpy exits(m_edit, &TdsEdit::OnExit);

    // The events are made by hand, so Qt's own focus does not move and only the edit's reaction to
    // the reason is tested.
    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(m_edit, &popupOut);
    QFocusEvent popupIn(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(m_edit, &popupIn);

    // Here the focus really goes to another window and back, with the reasons the platform gives.
    // The edit stays the focus widget of its window all the while.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_edit->hasFocus());

    QCOMPARE(enters.count(), 0);
    QCOMPARE(exits.count(), 0);
    QCOMPARE(m_edit->text(), QStringLiteral("75"));
    // An ordinary exit afterwards must still work, with one OnExit and the overdue clamping, so
    // the ignored events have not left the field in a wrong state.
    LeaveEdit();
    QCOMPARE(exits.count(), 1);
    QCOMPARE(m_edit->text(), QStringLiteral("59"));
}

void tst_dsEdit::menuBarTakingFocusIsNoExit()
{
    Configure(IntegerField, foInteger, 0, 59);
    FocusEdit();
    m_edit->setText(QStringLiteral("75"));
    QSignalSpy enters(m_edit, &TdsEdit::OnEnter);
    QSignalSpy exits(m_edit, &TdsEdit::OnExit);

    // A menu bar takes the focus for as long as its menu is in use. Committing then would change
    // the text under a user who is still editing, so this reason is treated like a popup.
    QFocusEvent menuBarOut(QEvent::FocusOut, Qt::MenuBarFocusReason);
    QApplication::sendEvent(m_edit, &menuBarOut);
    QFocusEvent menuBarIn(QEvent::FocusIn, Qt::MenuBarFocusReason);
    QApplication::sendEvent(m_edit, &menuBarIn);

    QCOMPARE(enters.count(), 0);
    QCOMPARE(exits.count(), 0);
    QCOMPARE(m_edit->text(), QStringLiteral("75"));
    LeaveEdit();
    QCOMPARE(exits.count(), 1);
}

void tst_dsEdit::readOnlyFieldIgnoresFocus()
{
    Configure({soShowZero, soShowGray}, foDollar);
    m_edit->SetValue(-1234.5);
    m_edit->setReadOnly(true);
    // Taken from the application's palette, since the widget's own has been altered by the edit to
    // show the colour under test.
    const QColor grey = QApplication::palette(m_edit).color(QPalette::Button);
    QCOMPARE(Base(m_edit), grey);
    QSignalSpy enters(m_edit, &TdsEdit::OnEnter);
    QSignalSpy exits(m_edit, &TdsEdit::OnExit);

    FocusEdit();
    // No plain form is shown, as there is nothing to edit. With neither entry nor exit, there is
    // no commit either and both signals stay silent.
    QCOMPARE(m_edit->text(), QStringLiteral("($1,234.50)"));
    QCOMPARE(Base(m_edit), grey);
    LeaveEdit();
    QCOMPARE(m_edit->text(), QStringLiteral("($1,234.50)"));
    QCOMPARE(double(m_edit->Value()), -1234.5);
    QCOMPARE(Base(m_edit), grey);
    QCOMPARE(enters.count(), 0);
    QCOMPARE(exits.count(), 0);
}

void tst_dsEdit::onChangeFromTypingAndAssignment()
{
    Configure(IntegerField, foInteger, 0, 59);
    QSignalSpy changes(m_edit, &TdsEdit::OnChange);
    m_edit->SetValue(3);
    QCOMPARE(changes.count(), 1);
    // The entry selects the text but does not count as a change.
    FocusEdit();
    QCOMPARE(changes.count(), 1);
    // The selected "3" is replaced by the key in one step, so this is one change, not a removal
    // and an insertion.
    QTest::keyClick(m_edit, '4');
    QCOMPARE(changes.count(), 2);
    QTest::keyClick(m_edit, Qt::Key_Return);   // commit of "4" rewrites nothing
    LeaveEdit();
    QCOMPARE(changes.count(), 2);
}

// ---- Colour and alignment ---------------------------------------------------

void tst_dsEdit::locatorColour()
{
    m_edit->SetLocator(true);
    Configure(TdsEdit::DefaultOptions, foText);
    // The colour the field should have outside of a visit, read from the application because the
    // edit changes its own palette.
    const QColor window = QApplication::palette(m_edit).color(QPalette::Base);
    QCOMPARE(Base(m_edit), window);
    FocusEdit();
    QCOMPARE(Base(m_edit), QColor(0, 255, 255));
    // Checks what is painted, not just the palette. The point lies near the right edge, clear of
    // the frame and of the text cursor, which stands at the left in an empty field.
    QCOMPARE(m_edit->grab().toImage().pixelColor(m_edit->width() - 6, m_edit->height() / 2),
             QColor(0, 255, 255));
    LeaveEdit();
    QCOMPARE(Base(m_edit), window);

    // Turned off again, so the entry that follows must leave the colour alone.
    m_edit->SetLocator(false);
    FocusEdit();
    QCOMPARE(Base(m_edit), window);
}

void tst_dsEdit::colorAndLocColorSetters()
{
    m_edit->SetLocator(true);
    Configure(TdsEdit::DefaultOptions, foText);
    m_edit->SetColor(clSilver);
    QCOMPARE(Base(m_edit), QColor(192, 192, 192));
    FocusEdit();
    m_edit->SetLocColor(RGBToColor(255, 0, 0));   // acts at the next colour update
    QCOMPARE(Base(m_edit), QColor(0, 255, 255));
    LeaveEdit();
    QCOMPARE(Base(m_edit), QColor(192, 192, 192));
    // The entry is a colour update, and it is here that the red set during the last visit appears.
    FocusEdit();
    QCOMPARE(Base(m_edit), QColor(255, 0, 0));
}

void tst_dsEdit::greyWhenReadOnly_data()
{
    QTest::addColumn<bool>("showGray");
    QTest::newRow("with the grey option") << true;
    QTest::newRow("without it") << false;
}

void tst_dsEdit::greyWhenReadOnly()
{
    QFETCH(bool, showGray);
    TSuperOptions options = TdsEdit::DefaultOptions;
    Configure(showGray ? options : options.Exclude(soShowGray), foText);
    const QColor window = QApplication::palette(m_edit).color(QPalette::Base);
    const QColor grey = QApplication::palette(m_edit).color(QPalette::Button);
    // The colour has to follow at once in both directions, without a focus change or a call to a
    // colour setter.
    m_edit->setReadOnly(true);
    QCOMPARE(Base(m_edit), showGray ? grey : window);
    m_edit->setReadOnly(false);
    QCOMPARE(Base(m_edit), window);
}

void tst_dsEdit::greyWhenDisabled()
{
    Configure(TdsEdit::DefaultOptions, foText);
    const QColor window = QApplication::palette(m_edit).color(QPalette::Base);
    const QColor grey = QApplication::palette(m_edit).color(QPalette::Button);
    // Disabling the edit itself reaches its colour logic directly, unlike disabling its parent,
    // which is covered in the next test.
    m_edit->setEnabled(false);
    QCOMPARE(Base(m_edit), grey);
    m_edit->setEnabled(true);
    QCOMPARE(Base(m_edit), window);
}

void tst_dsEdit::disabledParentActsAtNextColourUpdate()
{
    Configure(TdsEdit::DefaultOptions, foText);
    const QColor window = QApplication::palette(m_edit).color(QPalette::Base);
    const QColor grey = QApplication::palette(m_edit).color(QPalette::Button);
    // Looks at the middle of the empty field as painted, beside the palette value, so a difference
    // between the two would be noticed.
    const auto pixel = [this] {
        return m_edit->grab().toImage().pixelColor(m_edit->width() / 2, m_edit->height() / 2);
    };

    // Qt disables the edit along with its parent, but the grey is not applied by that alone;
    // palette and pixels stay as they were.
    m_container->setEnabled(false);
    QCOMPARE(Base(m_edit), window);
    QCOMPARE(pixel(), window);

    // Assigns the colour the field already has. It must still work out the colour anew, and now
    // the disabled state is taken into account.
    m_edit->SetColor(clWindow);
    QCOMPARE(Base(m_edit), grey);
    QCOMPARE(pixel(), grey);

    m_container->setEnabled(true);
    QCOMPARE(Base(m_edit), grey);
    // The way back is just as late: enabling the parent leaves the grey, and this call, with
    // options that are already set, brings the window colour back.
    m_edit->SetOptions(TdsEdit::DefaultOptions);
    QCOMPARE(Base(m_edit), window);
}

// A container with a palette of its own reaches the field's system colours,
// as it reaches every widget inside it; fixed colours stay as they are.
void tst_dsEdit::systemColoursFollowTheSurroundings()
{
    Configure(TdsEdit::DefaultOptions, foText);
    QPalette surroundings = m_container->palette();
    surroundings.setColor(QPalette::Base, QColor(20, 30, 40));
    surroundings.setColor(QPalette::Button, QColor(50, 60, 70));
    // The palette is handed down to the children. The edit must see its system colour change from
    // this without a call to one of its setters.
    m_container->setPalette(surroundings);
    QCOMPARE(Base(m_edit), QColor(20, 30, 40));

    // The grey for read-only comes from the Button role of the same surroundings, not from the
    // application.
    m_edit->setReadOnly(true);
    QCOMPARE(Base(m_edit), QColor(50, 60, 70));
    m_edit->setReadOnly(false);
    m_edit->SetColor(RGBToColor(1, 2, 3));
    QCOMPARE(Base(m_edit), QColor(1, 2, 3));
}

void tst_dsEdit::alignment_data()
{
    QTest::addColumn<TSuperOptions>("options");
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<int>("alignment");

    const TSuperOptions autoAlign{soAutoAlign};
    // With soAutoAlign the format decides: numbers go right, dates and fixed masks left. Plain
    // text and custom masks are left as the program set them.
    QTest::newRow("numeric, aligned right") << autoAlign << foInteger << int(Qt::AlignRight);
    QTest::newRow("date, aligned left") << autoAlign << foDate << int(Qt::AlignLeft);
    QTest::newRow("masked, aligned left") << autoAlign << foPhone << int(Qt::AlignLeft);
    QTest::newRow("text keeps its alignment") << autoAlign << foText << int(Qt::AlignHCenter);
    QTest::newRow("custom keeps its alignment") << autoAlign << foCustom << int(Qt::AlignHCenter);
    QTest::newRow("numeric without the option") << TSuperOptions{} << foInteger
                                                << int(Qt::AlignHCenter);
}

void tst_dsEdit::alignment()
{
    QFETCH(TSuperOptions, options);
    QFETCH(TFormat, format);
    QFETCH(int, alignment);

    m_edit->SetOptions(options);
    // Centred is what none of the automatic rules gives, so a centred result proves that the
    // assigned alignment was kept.
    m_edit->SetAlignment(taCenter);
    m_edit->SetCustomMask(QStringLiteral("00;1;_"));
    m_edit->SetFormat(format);
    m_edit->Loaded();
    QCOMPARE(int(m_edit->alignment() & Qt::AlignHorizontal_Mask), alignment);
}

// ---- Bad input --------------------------------------------------------------

void tst_dsEdit::badTextsStayInBounds_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("minus signs") << "--";
    QTest::newRow("parentheses") << "((((";
    QTest::newRow("exponent") << "1e5";
    QTest::newRow("wide number") << "9999999999999999999999999";
    // The number has 5000 digits and is beyond even an 80-bit long double, which ends near 1e4932.
    // Reading it must not leave an infinite value behind.
    QTest::newRow("thousands of digits") << QString(5000, u'9');
    QTest::newRow("negative thousands of digits") << u'-' + QString(5000, u'9');
    // Digits by Unicode but not ASCII. Code that tests for digits with Unicode rules and then
    // reads ASCII numbers would stumble over these two rows.
    QTest::newRow("arabic-indic digits") << QString::fromUtf16(u"\u0661\u0662\u0663");
    QTest::newRow("full-width digits") << QString::fromUtf16(u"\uFF11\uFF12");
    // Words and forms that common number readers accept as infinity, NaN or hexadecimal.
    QTest::newRow("words") << "inf nan 0x1F";
    QTest::newRow("separators") << "1,234.5.6";
    QTest::newRow("control characters") << QStringLiteral("\t\n\r\b");
    QTest::newRow("signs of every format") << "$-(5)%";
    QTest::newRow("date text") << "12/01/03";
}

void tst_dsEdit::badTextsStayInBounds()
{
    QFETCH(QString, text);

    // The formats run one after another on the same edit, so each one also starts from the state
    // the one before has left.
    for (TFormat format : {foReal, foInteger, foDollar, foPercent, foPctNS}) {
        Configure(IntegerField, format, 1, 59);
        Commit(text);
        // Written so that NaN fails as well, since both comparisons are false for it.
        QVERIFY(m_edit->Value() >= 1 && m_edit->Value() <= 59);
        // The second way to a commit: the text is put in after entry, so the plain form shown
        // there is overwritten and the exit has to deal with it.
        FocusEdit();
        m_edit->setText(text);
        LeaveEdit();
        QVERIFY(m_edit->Value() >= 1 && m_edit->Value() <= 59);
    }
    for (TFormat format : {foDate, foFullDate, foShortDate, foShort4Date, foTime, foMTime,
                           foPhone, foCustom}) {
        // These formats get no bounds. There is no range to check, so the requirement is that the
        // value stays a finite number for text of the wrong kind.
        Configure({}, format);
        Commit(text);
        QVERIFY(std::isfinite(double(m_edit->Value())));
    }
}

void tst_dsEdit::badKeysStayInBounds()
{
    // Mixes characters that the filters let through, such as digits, points and the minus, with
    // ones they refuse, such as letters, the space and é. What gets through need not form a
    // number.
    const QString keys = QStringLiteral("-9.9e99(,)$%-- 1a\u00E9.");
    // The three sets filter differently, so different remains of the same keys reach the commit.
    // The range of 1 to 59 must hold for each.
    for (const TSuperOptions &options : {NumericOnlyField, IntegerField, StageField}) {
        Configure(options, foInteger, 1, 59);
        FocusEdit();
        for (QChar c : keys)
            TypeChar(c);
        // All three sets hold soEnterToTab, so this commits and moves the focus on. The LeaveEdit
        // below then finds the focus already gone and just confirms it.
        QTest::keyClick(m_edit, Qt::Key_Return);
        QVERIFY(m_edit->Value() >= 1 && m_edit->Value() <= 59);
        LeaveEdit();
    }
}

// Supplies main with a QApplication, which widgets need, and runs the slots. The moc file has to
// be included after it because the class with Q_OBJECT is declared in a .cpp file and not in a
// header.
QTEST_MAIN(tst_dsEdit)
#include "tst_dsEdit.moc"
