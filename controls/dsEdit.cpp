/*
 * Holds an edit field's format settings and its number beside the text that QLineEdit manages. The
 * property setters only record what they are given, so different properties may be set in any
 * order and none of them touches the text. Key, input method, focus and change events go straight
 * to QLineEdit.
 */
#include "dsEdit.h"

#include <QKeyEvent>

class TdsEditMask
{
};

TdsEdit::TdsEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

TdsEdit::~TdsEdit() = default;

void TdsEdit::SetOptions(TSuperOptions options) { m_options = options; }
void TdsEdit::SetAlignment(TAlignment alignment) { m_alignment = alignment; }
void TdsEdit::SetFormat(TFormat format) { m_format = format; }
void TdsEdit::SetValue(long double value) { m_value = value; }
void TdsEdit::SetMinValue(long double value) { m_minValue = value; }
void TdsEdit::SetMaxValue(long double value) { m_maxValue = value; }
void TdsEdit::SetDecimals(std::int16_t decimals) { m_decimals = decimals; }
void TdsEdit::SetDigits(std::int16_t digits) { m_digits = digits; }
void TdsEdit::SetLocator(bool locator) { m_locator = locator; }
void TdsEdit::SetCustomMask(const QString &mask) { m_customMask = mask; }
void TdsEdit::SetColor(TColor color) { m_color = color; }
void TdsEdit::SetLocColor(TColor color) { m_locColor = color; }
// The cast cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. The cut value must fit qint64 for
// the result to be defined.
qint64 TdsEdit::AsInteger() const { return static_cast<qint64>(m_value); }
void TdsEdit::SetAsInteger(qint32 value) { SetValue(value); }
// A plain flag and not a counter: one Loaded ends the loading however many times BeginLoading was
// called.
void TdsEdit::BeginLoading() { m_loading = true; }
void TdsEdit::Loaded() { m_loading = false; }
void TdsEdit::CommitText() {}
void TdsEdit::StripText() {}
void TdsEdit::FormatValue() {}
void TdsEdit::ApplyFormat() {}
void TdsEdit::UpdateColor() {}
void TdsEdit::ValueChanged() {}
void TdsEdit::keyPressEvent(QKeyEvent *event) { QLineEdit::keyPressEvent(event); }
void TdsEdit::inputMethodEvent(QInputMethodEvent *event) { QLineEdit::inputMethodEvent(event); }
void TdsEdit::focusInEvent(QFocusEvent *event) { QLineEdit::focusInEvent(event); }
void TdsEdit::focusOutEvent(QFocusEvent *event) { QLineEdit::focusOutEvent(event); }
void TdsEdit::changeEvent(QEvent *event) { QLineEdit::changeEvent(event); }
