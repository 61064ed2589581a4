// SPDX-License-Identifier: MIT
// What a formatted field shows: the number it shows is the number read as
// shown, entering a read-only field shows nothing new, and its text stands
// out from the background shown in a light and in a dark palette.

#include "tests/common/contrast.h"
#include "controls/edit/dsEdit.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Puts a TdsEdit in a real, active window and compares its text, values, pixels and palette with
// what each case expects. Every test row gets a fresh window holding the edit, a second line edit
// and a button, with focus on the second line edit, so entering the edit is a separate step. Text
// contrast is measured on a grabbed image of the field, while the colour it uses is read from its
// palette. The options here are the ones Configure applies; the read-only test sets its own.
const TSuperOptions IntegerField{soAutoAlign, soMinMaxUsed, soShowZero, soShowGray, soEnterToTab};

// The pixels of the field's text area: the background is the colour most of
// them have, the text the one that stands out most from it.
struct TextPixels
{
    QColor background;
    QColor text;
    double contrast = 1;
};

// An area of one single colour returns that colour as both text and background with contrast 1, so
// a field that draws no text fails the caller's 4.5 limit instead of passing unseen.
TextPixels Measure(QWidget *field)
{
    const QImage image = field->grab().toImage();
    // Four pixels off each side keep the frame out of the count. For the 80 by 21 field this
    // leaves columns 4 to 75 and rows 4 to 16; right() and bottom() are inclusive, hence the <= in
    // the loops.
    const QRect inside = field->rect().adjusted(4, 4, -4, -4);
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    TextPixels found;
    // On a tie max_element takes the first entry, which in this map is the lowest QRgb value, so
    // the result is the same on each run.
    found.background = QColor(std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) {
                                  return a.second < b.second;
                              })->first);
    found.text = found.background;
    for (const auto &[rgb, count] : counts) {
        const double contrast = Contrast(QColor(rgb), found.background);
        if (contrast > found.contrast) {
            found.contrast = contrast;
            found.text = QColor(rgb);
        }
    }
    return found;
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each data row. A slot ending in
// _data fills the table for the slot of the same name.
class tst_dsEditShown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shownValueIsTheNumberShown_data();
    void shownValueIsTheNumberShown();
    void readOnlyEntryDoesNothing_data();
    void readOnlyEntryDoesNothing();
    void textStandsOutInAnyPalette_data();
    void textStandsOutInAnyPalette();
    void programTextColourComesBackOnLightBackground();

private:
    void Configure(TFormat format, std::int16_t decimals, long double max);

    QPalette m_lightPalette;   // the style's own
    // Owns every widget below. m_edit and m_next are plain pointers to its children and dangle
    // from cleanup until the next init.
    std::unique_ptr<QWidget> m_window;
    TdsEdit *m_edit = nullptr;
    QLineEdit *m_next = nullptr;
};

void tst_dsEditShown::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Taken before any test runs, so a test that darkens its window can go back to the style's own
    // colours.
    m_lightPalette = QApplication::palette();
}

void tst_dsEditShown::init()
{
    // The expected texts, such as "($1,234.50)", use US separators and must not depend on the
    // machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_edit = new TdsEdit(m_window.get());
    m_edit->setObjectName(QStringLiteral("edit"));
    m_edit->setFixedSize(80, 21);
    layout->addWidget(m_edit);
    m_next = new QLineEdit(m_window.get());
    layout->addWidget(m_next);
    layout->addWidget(new QPushButton(QStringLiteral("Make"), m_window.get()));
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_next->setFocus(Qt::OtherFocusReason);
    QVERIFY(m_next->hasFocus());
}

void tst_dsEditShown::cleanup()
{
    m_window.reset();
}

void tst_dsEditShown::Configure(TFormat format, std::int16_t decimals, long double max)
{
    m_edit->SetOptions(IntegerField);
    m_edit->SetFormat(format);
    m_edit->SetMaxValue(max);
    m_edit->SetDecimals(decimals);
    // Called last, once all the properties are in place.
    m_edit->Loaded();
}

void tst_dsEditShown::shownValueIsTheNumberShown_data()
{
    QTest::addColumn<TFormat>("format");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("shownValue");
    QTest::addColumn<qint64>("shownInteger");

    QTest::newRow("real without decimals, rounded up") << foReal << 0 << "123.7" << "124" << 124.0
                                                       << qint64(124);
    QTest::newRow("real without decimals, half away") << foReal << 0 << "99.5" << "100" << 100.0
                                                      << qint64(100);
    QTest::newRow("real without decimals, rounded down") << foReal << 0 << "7.4" << "7" << 7.0
                                                         << qint64(7);
    // The two decimals given here do not show: an integer field still turns 41.8 into 42.
    QTest::newRow("integer, rounded up") << foInteger << 2 << "41.8" << "42" << 42.0 << qint64(42);
    QTest::newRow("real with decimals") << foReal << 2 << "2.345" << "2.35" << 2.35 << qint64(2);
    // Typed 12.34 is kept as 0.1234 and shown as 12.3%, so the shown value is 0.123 and the shown
    // integer 0.
    QTest::newRow("percent as a fraction") << foPercent << 1 << "12.34" << "12.3%" << 0.123
                                           << qint64(0);
}

void tst_dsEditShown::shownValueIsTheNumberShown()
{
    QFETCH(TFormat, format);
    QFETCH(int, decimals);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(double, shownValue);
    QFETCH(qint64, shownInteger);

    Configure(format, std::int16_t(decimals), 99999);
    m_edit->setText(typed);
    m_edit->CommitText();
    QCOMPARE(m_edit->text(), text);
    // qFuzzyCompare is relative and does not work against zero, so a row expecting 0 would need
    // another comparison.
    QVERIFY2(qFuzzyCompare(double(m_edit->ShownValue()), shownValue),
             qPrintable(QString::number(double(m_edit->ShownValue()))));
    QCOMPARE(m_edit->ShownInteger(), shownInteger);
    // Value keeps what was typed; only the reading follows the text.
    QCOMPARE(double(m_edit->Value()), typed.toDouble() / (format == foPercent ? 100 : 1));
}

void tst_dsEditShown::readOnlyEntryDoesNothing_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::newRow("Tab") << Qt::TabFocusReason;
    QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason;
    QTest::newRow("access key") << Qt::ShortcutFocusReason;
    QTest::newRow("mouse") << Qt::MouseFocusReason;
}

void tst_dsEditShown::readOnlyEntryDoesNothing()
{
    QFETCH(Qt::FocusReason, reason);
    m_edit->SetLocator(true);
    m_edit->SetOptions({soAutoAlign, soShowZero, soEnterToTab});   // no grey: a locator could show
    m_edit->SetFormat(foDollar);
    m_edit->Loaded();
    m_edit->SetValue(-1234.5);
    m_edit->setReadOnly(true);
    // Picture and colour must be taken before focus moves, as they are the reference for the
    // checks after entry.
    const QImage before = m_edit->grab().toImage();
    const TColor colour = m_edit->ShownColor();
    QSignalSpy enters(m_edit, &TdsEdit::OnEnter);
    QSignalSpy exits(m_edit, &TdsEdit::OnExit);

    // The Tab row sends a real key press from the widget before the edit in the focus chain; the
    // other rows hand the reason straight to setFocus.
    if (reason == Qt::TabFocusReason) {
        m_next->setFocus(Qt::OtherFocusReason);
        QWidget *previous = m_edit->previousInFocusChain();
        previous->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(previous, Qt::Key_Tab);
    } else {
        m_edit->setFocus(reason);
    }
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->text(), QStringLiteral("($1,234.50)"));
    // A plain QLineEdit selects all its text when entered by Tab, Shift+Tab or an access key.
    QVERIFY(!m_edit->hasSelectedText());
    QCOMPARE(m_edit->ShownColor(), colour);
    // Leaves out the border, where a style may mark focus.
    const QRect inside = m_edit->rect().adjusted(3, 3, -3, -3);
    QCOMPARE(m_edit->grab().toImage().copy(inside), before.copy(inside));
    QCOMPARE(enters.count(), 0);

    m_next->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_edit->text(), QStringLiteral("($1,234.50)"));
    QCOMPARE(double(m_edit->Value()), -1234.5);
    QCOMPARE(exits.count(), 0);
}

void tst_dsEditShown::textStandsOutInAnyPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("programBlack");

    // Two palettes, two text settings and three states make twelve rows; focused and read-only are
    // not combined.
    for (bool dark : {false, true}) {
        const char *palette = dark ? "dark palette" : "light palette";
        for (bool black : {false, true}) {
            const char *text = black ? ", black text set" : "";
            QTest::addRow("%s%s", palette, text) << dark << false << false << black;
            QTest::addRow("%s%s, focused (locator)", palette, text) << dark << true << false << black;
            QTest::addRow("%s%s, read-only", palette, text) << dark << false << true << black;
        }
    }
}

// The field keeps the text colour a program gives it (the design's black) on
// a light background; on a dark one the palette's text colour shows.
void tst_dsEditShown::textStandsOutInAnyPalette()
{
    QFETCH(bool, dark);
    QFETCH(bool, focused);
    QFETCH(bool, readOnly);
    QFETCH(bool, programBlack);

    if (dark)   // given to the window, which hands it on as a theme's palette would
        m_window->setPalette(DarkPalette());
    if (programBlack) {
        // Copied after the window's palette was set, so only the text colour differs from what the
        // edit inherited. The disabled group keeps its own colour.
        QPalette palette = m_edit->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::Text, Qt::black);
        m_edit->setPalette(palette);
    }
    m_edit->SetLocator(true);
    Configure(foInteger, 0, 99999);
    m_edit->SetValue(8888);
    m_edit->setReadOnly(readOnly);
    if (focused) {
        m_edit->setFocus(Qt::TabFocusReason);
        // Entering by Tab can select the text, and the highlight would then be counted as the
        // background.
        m_edit->deselect();
    }

    const TextPixels pixels = Measure(m_edit);
    QVERIFY2(pixels.contrast >= 4.5,
             qPrintable(QStringLiteral("%1 on %2: %3:1")
                            .arg(pixels.text.name(), pixels.background.name(),
                                 QString::number(pixels.contrast, 'f', 2))));
    // Judged by the measured background, not by the dark flag, since a focused locator can be
    // light in a dark palette.
    if (programBlack && Luminance(pixels.background) > 0.5)
        QCOMPARE(m_edit->palette().color(QPalette::Text), QColor(Qt::black));
    if (dark && !focused)
        QCOMPARE(m_edit->palette().color(QPalette::Text), DarkPalette().color(QPalette::Text));
}

// A dark background lends the field the palette's text colour for as long as
// it shows: the locator's light colour brings the program's black back, and
// so does a light palette.
void tst_dsEditShown::programTextColourComesBackOnLightBackground()
{
    m_window->setPalette(DarkPalette());
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Text, Qt::black);
    m_edit->setPalette(palette);
    m_edit->SetLocator(true);
    Configure(foInteger, 0, 99999);
    const QColor light = DarkPalette().color(QPalette::Text);
    // Black was just set, yet the palette reports the dark theme's text colour while the
    // background is dark.
    QCOMPARE(m_edit->palette().color(QPalette::Text), light);

    m_edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_edit->palette().color(QPalette::Text), QColor(Qt::black));
    m_next->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_edit->palette().color(QPalette::Text), light);

    m_window->setPalette(m_lightPalette);
    QCOMPARE(m_edit->palette().color(QPalette::Text), QColor(Qt::black));

    // A colour the program sets later is the one kept.
    m_window->setPalette(DarkPalette());
    palette = m_edit->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    m_edit->setPalette(palette);
    // The new dark blue is held back just as black was, and appears once the light palette
    // returns.
    QCOMPARE(m_edit->palette().color(QPalette::Text), light);
    m_window->setPalette(m_lightPalette);
    QCOMPARE(m_edit->palette().color(QPalette::Text), QColor(0, 0, 128));
}

QTEST_MAIN(tst_dsEditShown)
#include "tst_dsEditShown.moc"
