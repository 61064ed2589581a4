// SPDX-License-Identifier: MIT
// The formatted edit: any format, options, bounds and mask in any locale,
// loaded as a stored form or set up by a program; then typed, pasted and
// assigned text and values, Enter and other keys, and several entries and
// exits. A field set up by a program keeps its value through Loaded (but
// for the display's rounding of a number). After the first exit the value lies within its bounds (for the
// formats that read their text back); the second entry and exit change the
// value by no more than the display's rounding and the text not at all; the
// third changes nothing.

#include "tests/fuzz/fuzzqt.h"

#include "controls/edit/dsEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr std::array<long double, 16> NotableValues{
    0, 1, -1, 0.5L, -2.5L, 59, 99999, 1e18L, -1e18L, 9.2233720368547758e18L, 1e300L, 1e-300L,
    2958465, -693593, 36524, 0.999999L};

// A value: a small integer, any double, a notable value, or a fraction.
long double PickValue(TFuzzInput &input)
{
    switch (input.Byte() % 4) {
    case 0: return std::int16_t(input.Word());
    case 1: return input.Double();
    case 2: return NotableValues[input.Byte() % NotableValues.size()];
    default: return std::int32_t(input.Dword()) / std::pow(10.0L, input.Byte() % 7);
    }
}

bool IsNumeric(TFormat format) { return format >= foReal && format <= foPctNS; }
bool IsDate(TFormat format) { return format >= foDate && format <= foShort4Date; }

struct TState
{
    long double value;
    QString text;
};

TState StateOf(const TdsEdit &edit) { return {edit.Value(), edit.displayText()}; }

QString Describe(const TdsEdit &edit)
{
    return QStringLiteral("format %1 options %2 decimals %3 digits %4 min %5 max %6 mask \"%7\" locale %8")
        .arg(QString::number(int(edit.Format())), QString::number(edit.Options().ToInt(), 16),
             QString::number(edit.Decimals()), QString::number(edit.Digits()),
             QString::number(double(edit.MinValue()), 'g', 17), QString::number(double(edit.MaxValue()), 'g', 17),
             edit.CustomMask(), QLocale().name());
}

bool WithinBounds(const TdsEdit &edit, long double v)
{
    const TSuperOptions options = edit.Options();
    if (!options.Contains(soMinMaxUsed))
        return true;
    if (!(v <= edit.MaxValue()))
        return false;
    return v >= edit.MinValue() || edit.MinValue() > edit.MaxValue()
        || (options.Contains(soMinMaxZero) && v <= 0);
}

// How far a commit of the shown number may move the value: one unit of the
// last digit shown, after the roundings to significant digits and, with
// soRoundValue, to Decimals places.
long double RoundingStep(const TdsEdit &edit, long double v)
{
    const int decimals = edit.Format() == foInteger ? 0 : std::clamp<int>(edit.Decimals(), 0, 18);
    const int digits = std::clamp<int>(edit.Digits(), 1, 18);
    const bool percent = edit.Format() == foPercent || edit.Format() == foPctNS;
    const long double shown = std::fabs(percent ? v * 100 : v);
    long double step = std::pow(10.0L, -decimals);
    // soRoundValue rounds to Decimals places first, tens and hundreds too.
    if (edit.Options().Contains(soRoundValue))
        step = std::max(step, std::pow(10.0L, -edit.Decimals()));
    if (shown > 0)
        step = std::max(step, std::pow(10.0L, std::floor(std::log10(shown)) + 1 - digits));
    step += shown * 1e-15L;
    return percent ? step / 100 : step;
}

class TEditFixture
{
public:
    TEditFixture()
    {
        auto *layout = new QVBoxLayout(&m_window);
        m_next = new QWidget(&m_window);
        m_next->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(m_next);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
    }

    QWidget &Window() { return m_window; }
    void Leave() { m_next->setFocus(Qt::TabFocusReason); }

private:
    QWidget m_window;
    QWidget *m_next = nullptr;
};

TEditFixture *Fixture = nullptr;

void SendKey(TdsEdit &edit, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&edit, &release);
}

void Act(TdsEdit &edit, TFuzzInput &input)
{
    const int action = input.Byte() % 7;
    // Keys and pastes reach the field that has the focus; Enter may have
    // moved it on.
    if (action != 4 && !edit.hasFocus())
        edit.setFocus(Qt::TabFocusReason);
    switch (action) {
    case 0: {   // typing, one key per character
        for (QChar c : PickText(input, 24))
            SendKey(edit, Qt::Key_unknown, Qt::NoModifier, QString(c));
        break;
    }
    case 1: {   // a paste, long or short
        QString text = PickText(input, 40);
        if (input.Byte() == 0xFF)
            text = text.repeated(250);
        QApplication::clipboard()->setText(text);
        edit.paste();
        break;
    }
    case 2: edit.setText(PickText(input, 40)); break;
    case 3: {
        constexpr std::array Keys{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                  Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_Escape};
        SendKey(edit, Keys[input.Byte() % Keys.size()], Qt::NoModifier);
        break;
    }
    case 4: edit.SetValue(PickValue(input)); break;
    case 5: SendKey(edit, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
    default: Fixture->Leave(); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartApplication(argc, argv);
    Fixture = new TEditFixture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TFuzzInput input(data, size);
    QLocale::setDefault(PickLocale(input));
    const auto format = TFormat(input.Byte() % 19);
    const TSuperOptions options = TSuperOptions::FromInt(input.Word());
    const auto decimals = std::int16_t(input.Range(-3, 20));
    const auto digits = std::int16_t(input.Range(-3, 20));
    const long double min = PickValue(input);
    const long double max = PickValue(input);
    const long double value = PickValue(input);
    const QString mask = PickText(input, 24);
    const bool storedForm = input.Bool();

    auto edit = std::make_unique<TdsEdit>(&Fixture->Window());
    edit->show();
    if (storedForm) {
        // The order in which a stored form assigns the properties.
        edit->BeginLoading();
        edit->SetOptions(options);
        edit->SetFormat(format);
        edit->SetValue(value);
        edit->SetMinValue(min);
        edit->SetMaxValue(max);
        edit->SetDecimals(decimals);
        edit->SetDigits(digits);
        edit->SetCustomMask(mask);
        edit->setText(PickText(input, 16));
    } else {
        edit->SetCustomMask(mask);
        edit->SetOptions(options);
        edit->SetFormat(format);
        edit->SetDecimals(decimals);
        edit->SetDigits(digits);
        edit->SetMinValue(min);
        edit->SetMaxValue(max);
        edit->SetValue(value);
    }
    const long double assigned = edit->Value();
    edit->Loaded();
    // Set up by a program, the field shows the value it was given.
    if (!storedForm && IsNumeric(format)) {
        FUZZ_CHECK(std::fabs(edit->Value() - assigned) <= RoundingStep(*edit, assigned),
                   "loading made %.17Lg of %.17Lg; %s", edit->Value(), assigned,
                   qPrintable(Describe(*edit)));
    } else if (!storedForm && IsDate(format)) {
        FUZZ_CHECK(edit->Value() == assigned, "loading made %.17Lg of %.17Lg; %s", edit->Value(),
                   assigned, qPrintable(Describe(*edit)));
    }

    edit->setFocus(Qt::TabFocusReason);
    for (int actions = input.Byte() % 8; actions > 0 && !input.AtEnd(); --actions)
        Act(*edit, input);
    edit->setFocus(Qt::TabFocusReason);
    Fixture->Leave();

    const bool readsBack = IsNumeric(format) || IsDate(format);
    const TState first = StateOf(*edit);
    FUZZ_CHECK(!readsBack || WithinBounds(*edit, first.value), "value %.17Lg out of bounds; %s",
               first.value, qPrintable(Describe(*edit)));

    edit->setFocus(Qt::TabFocusReason);
    Fixture->Leave();
    const TState second = StateOf(*edit);
    // A number shown rounded to 0 reads as 0, which the zero rule hides.
    const bool roundedToHiddenZero = IsNumeric(format) && !options.Contains(soShowZero)
        && second.value == 0 && second.text.isEmpty();
    FUZZ_CHECK(second.text == first.text || roundedToHiddenZero, "second exit changed \"%s\" to \"%s\"; %s",
               qPrintable(first.text), qPrintable(second.text), qPrintable(Describe(*edit)));
    if (IsNumeric(format)) {
        FUZZ_CHECK(std::fabs(second.value - first.value) <= RoundingStep(*edit, first.value),
                   "second exit moved %.17Lg to %.17Lg; %s", first.value, second.value,
                   qPrintable(Describe(*edit)));
    } else {
        FUZZ_CHECK(second.value == first.value, "second exit changed %.17Lg to %.17Lg; %s",
                   first.value, second.value, qPrintable(Describe(*edit)));
    }
    FUZZ_CHECK(!readsBack || WithinBounds(*edit, second.value), "value %.17Lg out of bounds; %s",
               second.value, qPrintable(Describe(*edit)));

    edit->setFocus(Qt::TabFocusReason);
    SendKey(*edit, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    Fixture->Leave();
    const TState third = StateOf(*edit);
    FUZZ_CHECK(third.value == second.value && third.text == second.text,
               "third commit changed %.17Lg \"%s\" to %.17Lg \"%s\"; %s", second.value,
               qPrintable(second.text), third.value, qPrintable(third.text),
               qPrintable(Describe(*edit)));
    return 0;
}
