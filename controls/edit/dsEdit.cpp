// SPDX-License-Identifier: MIT
#include "controls/edit/dsEdit.h"

#include "controls/edit/Defproc.h"
#include "controls/dsControlRules_p.h"
#include "controls/edit/dsEditKeys_p.h"
#include "controls/edit/dsEditMask_p.h"
#include "controls/edit/dsEditNumbers_p.h"
#include "controls/edit/dsRegional_p.h"

#include <QApplication>
#include <QDate>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <cmath>
#include <limits>
#include <optional>

namespace {

bool IsNumeric(TFormat format) { return format >= foReal && format <= foPctNS; }
bool IsDate(TFormat format) { return format >= foDate && format <= foShort4Date; }
bool IsDateTime(TFormat format) { return format >= foDate && format <= foMTime; }
bool IsPercent(TFormat format) { return format == foPercent || format == foPctNS; }

// Edit masks of the formats 6 to 17.
const char16_t *TableMask(TFormat format)
{
    switch (format) {
    case foDate: return u"!99/99/99;1; ";
    case foFullDate: return u"!99/99/9999;1; ";
    case foShortDate: return u"!99/99;1; ";
    case foShort4Date: return u"!99/9999;1; ";
    case foTime: return u"!99:99l;1; ";
    case foMTime: return u"!99:99:99;1; ";
    case foPhone: return u"!\\(999\\)999\\-9999;1; ";
    case foSocial: return u"!999\\-99\\-9999;1; ";
    case foZipCode: return u"!99999\\-9999;1; ";
    case foPhoneExt: return u"!\\(999\\)999\\-9999 \\x9999;1; ";
    case foVisaMC: return u"!9999\\-9999\\-9999\\-9999;1; ";
    case foAmex: return u"!9999\\-999999\\-99999;1; ";
    default: return u"";
    }
}

// Day numbers of 1 January 1 and 31 December 9999; dates outside show no text.
constexpr long double FirstDay = -693593;
constexpr long double LastDay = 2958465;

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Value written by the pattern of a date/time format ("MM/DD/YY", "hh:mmam/pm", ...).
QString DateTimeText(TFormat format, long double value, const TRegionalSettings &regional)
{
    if (!(value >= FirstDay && value < LastDay + 1))
        return QString();
    const long double day = std::trunc(value);
    const QChar dateSep = regional.dateSeparator;
    const QChar timeSep = regional.timeSeparator;
    if (IsDate(format)) {
        const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(day));
        const QString month = TwoDigits(date.month());
        const QString year2 = TwoDigits(date.year() % 100);
        const QString year4 = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        switch (format) {
        case foDate: return month + dateSep + TwoDigits(date.day()) + dateSep + year2;
        case foFullDate: return month + dateSep + TwoDigits(date.day()) + dateSep + year4;
        case foShortDate: return month + dateSep + year2;
        default: return month + dateSep + year4;
        }
    }
    constexpr qint64 MSecsPerDay = 86400000;
    const qint64 msecs = std::llround(std::fabs(value - day) * MSecsPerDay) % MSecsPerDay;
    const int hour = int(msecs / 3600000);
    const int minute = int(msecs / 60000 % 60);
    if (format == foTime) {
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        return TwoDigits(hour12) + timeSep + TwoDigits(minute)
            + (hour < 12 ? QLatin1String("am") : QLatin1String("pm"));
    }
    return TwoDigits(hour) + timeSep + TwoDigits(minute) + timeSep
        + TwoDigits(int(msecs / 1000 % 60));
}

// The fields of a month-first date text put in the system's date order, so
// that the reading agrees with the writing whatever that order is.
QString ToSystemDateOrder(const QString &text, const TRegionalSettings &regional)
{
    if (regional.dateOrder == TDateOrder::MonthDayYear)
        return text;
    const QStringList fields = text.split(regional.dateSeparator);
    if (fields.size() != 3)
        return text;
    const QChar sep = regional.dateSeparator;
    if (regional.dateOrder == TDateOrder::DayMonthYear)
        return fields[1] + sep + fields[0] + sep + fields[2];
    return fields[2] + sep + fields[0] + sep + fields[1];
}

// `value` cut toward zero, saturated at the 64-bit limits; not-a-number
// reads as 0.
qint64 TruncatedToInteger(long double value)
{
    constexpr long double Limit = 9223372036854775808.0L;   // 2^63
    const long double whole = std::trunc(value);
    if (std::isnan(whole))
        return 0;
    if (whole >= Limit)
        return std::numeric_limits<qint64>::max();
    if (whole < -Limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(whole);
}

// Letters lower case, then upper case at the start and after each space.
QString ProperCase(QString text)
{
    bool startOfWord = true;
    for (QChar &c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
        if (startOfWord && c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
        startOfWord = c == u' ';
    }
    return text;
}

// The character a key event types, as the key filters see it; none for keys
// that type nothing (arrows, Home, Delete, function keys, Alt combinations).
// Ctrl with a letter gives its control code, as the clipboard shortcuts do.
std::optional<QChar> TypedCharacter(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(u'\r');
    case Qt::Key_Escape:
        return QChar(0x1B);
    case Qt::Key_Backspace:
        if (modifiers == Qt::NoModifier)
            return QChar(u'\b');
        return std::nullopt;
    default:
        break;
    }
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (modifiers & Qt::ControlModifier) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return QChar(char16_t(event.key() - Qt::Key_A + 1));
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F)
        return std::nullopt;
    return text.front();
}

} // namespace

TdsEdit::TdsEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_reformatting && !m_silent)
            emit OnChange();
    });
}

TdsEdit::~TdsEdit() = default;

// ---- Properties --------------------------------------------------------

void TdsEdit::SetOptions(TSuperOptions options)
{
    m_options = options;
    UpdateColor();
    ApplyFormat();
    FormatValue();
    ApplyZeroRule();
    update();
}

void TdsEdit::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    ApplyAlignment();
}

void TdsEdit::SetFormat(TFormat format)
{
    m_format = format;
    const bool zeroHidden =
        IsDateTimeFormat() || (IsNumericFormat() && !m_options.Contains(soShowZero));
    if (zeroHidden && m_value == 0)
        SetShownText(QString());
    ApplyFormat();
    // A held date or time is shown in the new format at once, so the commit
    // below reads it back instead of the old text reshaped by the new mask.
    if (IsDateTimeFormat())
        FormatDateValue();
    CommitText();
}

void TdsEdit::SetValue(long double value)
{
    if (value == m_value)
        return;
    m_value = value;
    Clamp();
    ShowValue();
    ValueChanged();
}

void TdsEdit::SetMinValue(long double value)
{
    m_minValue = value;
    ClampHeldValue();
}

void TdsEdit::SetMaxValue(long double value)
{
    m_maxValue = value;
    ClampHeldValue();
}

void TdsEdit::SetDecimals(std::int16_t decimals)
{
    m_decimals = decimals;
    FormatValue();
    ApplyZeroRule();
}

void TdsEdit::SetDigits(std::int16_t digits)
{
    m_digits = digits;
    FormatValue();
    ApplyZeroRule();
}

void TdsEdit::SetLocator(bool locator) { m_locator = locator; }

void TdsEdit::SetCustomMask(const QString &mask)
{
    m_customMask = mask;
    ApplyFormat();
}

void TdsEdit::SetColor(TColor color)
{
    m_color = color;
    UpdateColor();
}

void TdsEdit::SetLocColor(TColor color) { m_locColor = color; }

qint64 TdsEdit::AsInteger() const
{
    return TruncatedToInteger(m_value);
}

void TdsEdit::SetAsInteger(qint32 value) { SetValue(value); }

// ---- Loading -----------------------------------------------------------

void TdsEdit::BeginLoading()
{
    m_loading = true;
    m_writtenDate.reset();   // a stored text is read as it stands
}

void TdsEdit::Loaded()
{
    m_loading = false;
    UpdateColor();
    ApplyFormat();
    FormatValue();
    CommitText();
}

void TdsEdit::ValueChanged() {}

// ---- Value and text ----------------------------------------------------

bool TdsEdit::IsNumericFormat() const { return IsNumeric(m_format); }
bool TdsEdit::IsDateTimeFormat() const { return IsDateTime(m_format); }

void TdsEdit::Clamp()
{
    if (!m_options.Contains(soMinMaxUsed))
        return;
    if ((m_value > 0 || !m_options.Contains(soMinMaxZero)) && m_minValue > m_value)
        m_value = m_minValue;
    if (m_value > m_maxValue)
        m_value = m_maxValue;
}

void TdsEdit::ShowValue()
{
    if (IsNumericFormat()) {
        FormatValue();
        ApplyZeroRule();
    } else if (IsDateTimeFormat()) {
        FormatDateValue();
    }
}

// New bounds act on the held value at once (a stored form's bounds wait for
// Loaded, whose commit applies them).
void TdsEdit::ClampHeldValue()
{
    if (m_loading)
        return;
    const long double held = m_value;
    Clamp();
    if (m_value == held || (std::isnan(held) && std::isnan(m_value)))
        return;
    ShowValue();
    ValueChanged();
}

void TdsEdit::ApplyZeroRule()
{
    if (IsNumericFormat() && !m_options.Contains(soShowZero) && m_value == 0)
        SetShownText(QString());
}

// The decimal separator the numeric texts are written and read with: ","
// with soEuroNumbers, otherwise the system's.
QChar TdsEdit::DecimalMark() const
{
    if (m_options.Contains(soEuroNumbers))
        return u',';
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

void TdsEdit::FormatValue()
{
    if (!IsNumericFormat() || m_loading)
        return;
    SetShownText(NumberText(m_value));
}

QString TdsEdit::NumberText(long double value) const
{
    long double v = IsPercent(m_format) ? value * 100 : value;
    if (m_options.Contains(soRoundValue)) {
        if (const std::optional<long double> rounded = RoundToDecimals(v, m_decimals))
            v = *rounded;
    }
    switch (m_format) {
    case foInteger:
        return FormatFixed(v, m_digits, 0, DecimalMark());
    case foDollar:
        return FormatCurrency(v, m_digits, m_decimals, QLocale(), DecimalMark());
    case foPercent:
        return FormatFixed(v, m_digits, m_decimals, DecimalMark()) + QLatin1Char('%');
    default:
        return FormatFixed(v, m_digits, m_decimals, DecimalMark());
    }
}

QString TdsEdit::StrippedText(QString text) const
{
    const QChar mark = DecimalMark();
    // A symbol such as es_PA's "B/." holds marks that are no part of the
    // amount; soProperCase may have changed the case of its letters (en_SX's
    // "NAf.").
    if (const QString symbol = CurrencySymbol(QLocale()); m_format == foDollar && !symbol.isEmpty())
        text.remove(symbol, Qt::CaseInsensitive);
    text.replace(u'(', u'-');
    text.removeIf([mark](QChar c) {
        return !(c == u'-' || c == mark || (c >= u'0' && c <= u'9'));
    });
    return text;
}

long double TdsEdit::NumberOf(QString stripped) const
{
    const QChar mark = DecimalMark();
    if (mark != u'.')
        stripped.replace(mark, u'.');
    const long double v = StrToFloatSafe(stripped, 0);
    return IsPercent(m_format) ? v / 100 : v;
}

void TdsEdit::StripText()
{
    if (!IsNumericFormat())
        return;
    if (ShownText().isEmpty())
        FormatValue();
    SetShownText(StrippedText(ShownText()));
}

void TdsEdit::CommitText()
{
    if (IsNumericFormat()) {
        if (ShownText().isEmpty())
            SetShownText(QStringLiteral("0"));
        StripText();
        m_value = NumberOf(ShownText());
        Clamp();
    }
    FormatValue();
    ApplyZeroRule();
    if (IsDate(m_format))
        CommitDateText();
    if (m_options.Contains(soProperCase))
        ApplyProperCase();
}

long double TdsEdit::ShownValue() const
{
    if (!IsNumericFormat())
        return m_value;
    return NumberOf(StrippedText(NumberText(m_value)));
}

qint64 TdsEdit::ShownInteger() const
{
    return TruncatedToInteger(ShownValue());
}

void TdsEdit::CommitDateText()
{
    QString text = ShownText();
    // Day 0 shows as "12/30/99" and reads back as 1999; a month and year
    // reads back as the first of the month. The field's own text, unchanged,
    // stands for the value it was written from.
    const bool ownText = m_writtenDate && m_writtenDate->format == m_format
        && m_writtenDate->text == text;
    const long double written = ownText ? m_writtenDate->value : 0;
    // Any date but day -1 then counts as a change and is shown.
    m_value = -1;
    if (ownText) {
        SetValue(written);
        return;
    }
    const TRegionalSettings regional = RegionalSettings();
    const QChar sep = regional.dateSeparator;
    const bool monthYear = m_format == foShortDate || m_format == foShort4Date;
    if (monthYear && text.indexOf(sep) == 2) {
        const QString year = m_format == foShortDate ? text.mid(3, 2) : text.mid(3, 4);
        text = text.left(2) + sep + QLatin1String("01") + sep + year;
    }
    const double day = StrToDateSafe(ToSystemDateOrder(text, regional), 0);
    SetValue(std::trunc(day));
}

// On a masked field only the letters in the mask's places change: its
// literals stay as the mask has them, and each changed letter is written in
// its place, since writing the whole text back would move letters across
// empty places that the mask requires filled.
void TdsEdit::ApplyProperCase()
{
    if (!m_mask) {
        SetShownText(ProperCase(ShownText()));
        return;
    }
    if (echoMode() != QLineEdit::Normal)
        return;   // the places are not shown, so they cannot be told apart
    QString shown = displayText();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!m_mask->IsLiteral(i) && shown[i] == m_mask->Blank())
            shown[i] = u' ';
    }
    const QString cased = ProperCase(shown);
    const int cursor = cursorPosition();
    for (qsizetype i = 0; i < cased.size(); ++i) {
        if (cased[i] == shown[i] || m_mask->IsLiteral(i))
            continue;
        setSelection(int(i), 1);
        insert(QString(cased[i]));
    }
    setCursorPosition(cursor);
}

void TdsEdit::FormatDateValue()
{
    if (!IsDateTimeFormat() || m_loading)
        return;
    const bool zeroHidden = !m_options.Contains(soShowZero) && m_value == 0;
    SetShownText(zeroHidden ? QString() : DateTimeText(m_format, m_value, RegionalSettings()));
    m_writtenDate = TWrittenDate{m_format, ShownText(), m_value};
}

void TdsEdit::ApplyFormat()
{
    if (m_format == foText) {
        SetMask(QString());
    } else if (IsNumericFormat()) {
        SetMask(QString());
        if (m_options.Contains(soAutoAlign))
            SetAlignment(taRightJustify);
        FormatValue();
    } else if (m_format == foCustom) {
        SetMask(m_customMask);
    } else {
        SetMask(QString::fromUtf16(TableMask(m_format)));
        if (m_options.Contains(soAutoAlign))
            SetAlignment(taLeftJustify);
    }
}

// ---- Edit mask and the base edit's text ---------------------------------

void TdsEdit::SetMask(const QString &editMask)
{
    if (editMask.isEmpty()) {
        ClearMask();
        return;
    }
    const TRegionalSettings regional = RegionalSettings();
    auto mask = std::make_unique<const TdsEditMask>(editMask, regional.dateSeparator,
                                                    regional.timeSeparator);
    if (m_mask && m_mask->InputMask() == mask->InputMask()
        && m_mask->SavesLiterals() == mask->SavesLiterals())
        return;
    if (!m_mask)
        m_programMaxLength = ProgramMaxLength();
    m_mask = std::move(mask);
    setInputMask(m_mask->InputMask());
}

// Qt empties the text when its mask goes; the field keeps it, as typed.
void TdsEdit::ClearMask()
{
    if (!m_mask)
        return;
    const QString text = ShownText();
    const QString before = QLineEdit::text();
    const int maxLength = ProgramMaxLength();
    m_silent = true;
    m_mask.reset();
    setInputMask(QString());
    setMaxLength(maxLength);
    m_programMaxLength = -1;
    SetShownText(text);
    m_silent = false;
    if (QLineEdit::text() != before && !m_reformatting)
        emit OnChange();
}

QString TdsEdit::ShownText() const
{
    if (!m_mask)
        return text();
    return m_mask->TextOf(echoMode() == QLineEdit::Normal ? displayText() : text());
}

int TdsEdit::ProgramMaxLength() const
{
    if (m_programMaxLength >= 0 && (m_mask || maxLength() == m_ownMaxLength))
        return m_programMaxLength;
    return maxLength();
}

// Writes the text whole: QLineEdit would cut a formatted text longer than
// maxLength, and the cut text would then be read back as another number.
// The program's maxLength comes back once the text fits it again.
void TdsEdit::SetShownText(const QString &text)
{
    if (m_mask) {
        setText(text);
        return;
    }
    const int wanted = ProgramMaxLength();
    const int length = int(text.size());
    if (length > maxLength()) {
        m_programMaxLength = wanted;
        m_ownMaxLength = length;
        setMaxLength(length);
    }
    setText(text);
    if (m_programMaxLength >= 0 && length <= wanted) {
        m_programMaxLength = -1;
        setMaxLength(wanted);
    }
}

// ---- Colour and alignment ------------------------------------------------

bool TdsEdit::OwnEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

bool TdsEdit::ParentDisabled() const
{
    const QWidget *parent = parentWidget();
    return parent && parent->testAttribute(Qt::WA_ForceDisabled);
}

void TdsEdit::UpdateColor()
{
    const bool gray = m_options.Contains(soShowGray);
    if (hasFocus()) {
        if (isReadOnly() && gray)
            m_shownColor = clBtnFace;
        else if (m_locator)
            m_shownColor = m_locColor;
    } else if (gray && (!OwnEnabled() || ParentDisabled() || isReadOnly())) {
        m_shownColor = clBtnFace;
    } else {
        m_shownColor = m_color;
    }
    ApplyShownColor();
}

void TdsEdit::ApplyShownColor()
{
    QPalette pal = palette();
    const QColor background = ResolveColor(m_shownColor, *this);
    bool changed = SetBaseColor(pal, background);
    changed = ApplyTextColor(pal, background) || changed;
    if (!changed)
        return;
    m_applyingColor = true;
    setPalette(pal);
    m_applyingColor = false;
}

// The text keeps the colour the program gave the field, unless the shown
// background is dark and the surroundings' text colour reads better on it;
// the program's colour comes back with a light background.
bool TdsEdit::ApplyTextColor(QPalette &palette, const QColor &background)
{
    const QColor current = palette.color(QPalette::Active, QPalette::Text);
    const QColor own = m_keptTextColor.isValid() ? m_keptTextColor : current;
    const QColor wanted = TextColorOn(background, own,
                                      SurroundingPalette(*this).color(QPalette::Active,
                                                                      QPalette::Text));
    if (wanted == current)
        return false;
    m_keptTextColor = wanted == own ? QColor() : own;
    m_shownTextColor = wanted;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, wanted);
    return true;
}

void TdsEdit::ApplyAlignment()
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (m_alignment == taRightJustify)
        horizontal = Qt::AlignRight;
    else if (m_alignment == taCenter)
        horizontal = Qt::AlignHCenter;
    setAlignment(horizontal | Qt::AlignVCenter);
}

void TdsEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        // Qt also reports a parent's change here; only the field's own counts.
        if (OwnEnabled() != m_lastOwnEnabled) {
            m_lastOwnEnabled = OwnEnabled();
            UpdateColor();
        }
        break;
    case QEvent::ReadOnlyChange:
        UpdateColor();
        break;
    case QEvent::PaletteChange:
        // A theme change, or a new palette around the field: the shown system
        // colour and the text colour that reads on it are found anew. A text
        // colour the program sets replaces the one the field keeps.
        if (m_applyingColor)
            break;
        if (m_keptTextColor.isValid()
            && palette().color(QPalette::Active, QPalette::Text) != m_shownTextColor)
            m_keptTextColor = QColor();
        ApplyShownColor();
        break;
    default:
        break;
    }
}

// ---- Focus -----------------------------------------------------------------

void TdsEdit::focusInEvent(QFocusEvent *event)
{
    if (isReadOnly()) {
        // Entry into a read-only field does nothing at all; QLineEdit would
        // select the whole text when the focus comes with Tab or an access key.
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
    } else {
        QLineEdit::focusInEvent(event);
    }
    if (!IsEntry(event->reason(), m_focused))
        return;
    m_focused = true;
    if (!isReadOnly())
        EnterField();
}

void TdsEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!IsExit(event->reason(), m_focused))
        return;
    m_focused = false;
    if (!isReadOnly())
        ExitField();
}

void TdsEdit::EnterField()
{
    m_reformatting = true;
    UpdateColor();
    StripText();
    ApplyZeroRule();
    m_reformatting = false;
    repaint();
    selectAll();
    emit OnEnter();
}

void TdsEdit::ExitField()
{
    QKeyEvent homeKey(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &homeKey);
    m_reformatting = true;
    UpdateColor();
    CommitText();
    m_reformatting = false;
    home(false);   // the committed text shows from its start
    emit OnExit();
}

// ---- Keyboard --------------------------------------------------------------

void TdsEdit::keyPressEvent(QKeyEvent *event)
{
    const std::optional<QChar> typed = TypedCharacter(*event);
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (*typed == u'\r') {
        HandleEnter();
        event->accept();
        return;
    }
    if (*typed == QChar(0x1B)) {
        event->ignore();   // the window's own Escape handling (a dialog's reject) takes it
        return;
    }
    event->accept();
    if (event->text().size() > 1) {
        TypeText(PassText(event->text()));
        return;
    }
    const QChar key = PassKey(*typed);
    if (!key.isNull())
        TypeKey(event, *typed, key);
}

void TdsEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QString passed = PassText(commit);
    if (passed == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(passed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TdsEdit::HandleEnter()
{
    if (EnterMovesOn(*this, m_options.Contains(soEnterToTab)))
        focusNextChild();
    CommitText();
    emit OnReturn();
}

// The space rule, the option filter, the numeric-format filter and
// OnKeyPress, in that order; the key to type, or '\0' to drop it.
QChar TdsEdit::PassKey(QChar key)
{
    if (key == u' ' && !m_options.Contains(soAllowspaces))
        key = m_options.Contains(soSpaceToUnderscore) ? QChar(u'_') : QChar();
    const bool alpha = m_options.Contains(soAlphaOnly);
    const bool numeric = m_options.Contains(soNumericOnly);
    if (alpha || numeric) {
        const TKeyFilter filter = alpha && numeric ? TKeyFilter::AlphaNumeric
            : alpha                                ? TKeyFilter::Alpha
                                                   : TKeyFilter::Numeric;
        if (!KeyAllowed(filter, key))
            key = QChar();
    }
    if (IsNumericFormat() && !KeyAllowed(TKeyFilter::NumericFormat, key))
        return QChar();
    emit OnKeyPress(key);
    return key;
}

QString TdsEdit::PassText(const QString &text)
{
    QString passed;
    for (QChar c : text) {
        const QChar key = PassKey(c);
        if (key.unicode() >= 0x20)
            passed += key;
    }
    return passed;
}

// Types `key` into the base edit: the original event when the key came
// through unchanged (so shortcuts and Backspace act as usual), otherwise an
// event of the replacing key.
void TdsEdit::TypeKey(QKeyEvent *event, QChar typed, QChar key)
{
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (key == u'\b') {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QLineEdit::keyPressEvent(&backspace);
    } else if (key.unicode() >= 1 && key.unicode() <= 26) {
        QKeyEvent control(QEvent::KeyPress, Qt::Key_A + (key.unicode() - 1), Qt::ControlModifier);
        QLineEdit::keyPressEvent(&control);
    } else if (key.unicode() >= 0x20) {
        TypeText(QString(key));
    }
}

void TdsEdit::TypeText(const QString &text)
{
    if (text.isEmpty())
        return;
    QKeyEvent typing(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QLineEdit::keyPressEvent(&typing);
}
