/*
 * Extends QComboBox in two layers: a base control that keeps the item list and the look settings,
 * and a derived one that adds a list of codes and a combo style. Item texts and their integer tags
 * live in the rows of QComboBox itself, so they come and go together, while the codes are held
 * apart from the rows. Apart from the style, which also switches the edit field on or off, the
 * look setters only store their value. Paint, size, key and focus handling is passed on to
 * QComboBox.
 */
#include "dscombo.h"

#include "dsComboDelegate.h"

#include <QListView>
#include <QPainter>

TdsCustomComboBox::TdsCustomComboBox(QWidget *parent) : QComboBox(parent) {}
TdsCustomComboBox::~TdsCustomComboBox() = default;
void TdsCustomComboBox::SetBorderStyle(TBorderStyle style) { m_borderStyle = style; }
void TdsCustomComboBox::SetColor(TColor color) { m_color = color; }
void TdsCustomComboBox::SetShowGray(bool showGray) { m_showGray = showGray; }
void TdsCustomComboBox::SetCharCase(TEditCharCase charCase) { m_charCase = charCase; }
// Only csDropDown and csSimple let the user type. Qt creates the line edit when the box becomes
// editable and deletes it when it stops being so, so a pointer from lineEdit() must not be kept
// across a change of style.
void TdsCustomComboBox::SetStyle(TComboBoxStyle style) { m_style = style; setEditable(style == csDropDown || style == csSimple); }
void TdsCustomComboBox::SetItemHeight(int height) { m_itemHeight = height; }
void TdsCustomComboBox::SetSorted(bool sorted) { m_sorted = sorted; }
void TdsCustomComboBox::SetCtl3D(bool ctl3D) { m_ctl3D = ctl3D; }
// Builds a new list on each call, so changing the result does not change the box; an empty box
// gives an empty list. A loop should fetch it once.
QStringList TdsCustomComboBox::Items() const { QStringList items; for (int i = 0; i < count(); ++i) items << itemText(i); return items; }
// Clearing removes the tags with the rows, so tags have to be set after this call.
// AssignItems(Items()) keeps the texts but leaves every tag reading 0.
void TdsCustomComboBox::AssignItems(const QStringList &items) { clear(); addItems(items); }
// Calls nest through the counter: after two BeginUpdate calls, one EndUpdate leaves it at 1. Each
// BeginUpdate needs exactly one EndUpdate, on early returns too.
void TdsCustomComboBox::BeginUpdate() { ++m_updateCount; }
void TdsCustomComboBox::EndUpdate() { --m_updateCount; }
// An index of -1 leaves no item selected.
void TdsCustomComboBox::SetItemIndex(int index) { setCurrentIndex(index); }
// A row without a tag gives an invalid QVariant, which toInt turns into 0, so a tag of 0 cannot be
// told from no tag.
int TdsCustomComboBox::ItemTag(int index) const { return itemData(index, ItemTagRole).toInt(); }
void TdsCustomComboBox::SetItemTag(int index, int tag) { setItemData(index, tag, ItemTagRole); }
// In an editable box this replaces the edit text; otherwise it selects the item with that text,
// and changes nothing if there is none. The style should therefore be set first.
void TdsCustomComboBox::SetText(const QString &text) { setCurrentText(text); }
bool TdsCustomComboBox::DroppedDown() const { return false; }
void TdsCustomComboBox::SetDroppedDown(bool) {}
QRect TdsCustomComboBox::ItemRect(int) const { return {}; }
bool TdsCustomComboBox::Focused() const { return false; }
void TdsCustomComboBox::UpdateColor() {}
void TdsCustomComboBox::Loaded() {}
void TdsCustomComboBox::DrawItem(int, const QRect &, TOwnerDrawState) {}
void TdsCustomComboBox::showPopup() { QComboBox::showPopup(); }
QSize TdsCustomComboBox::sizeHint() const { return QComboBox::sizeHint(); }
QSize TdsCustomComboBox::minimumSizeHint() const { return QComboBox::minimumSizeHint(); }
void TdsCustomComboBox::DoEnter() {}
void TdsCustomComboBox::DoExit() {}
void TdsCustomComboBox::KeyPress(QChar &) {}
void TdsCustomComboBox::KeyUp(int &, Qt::KeyboardModifiers) {}
void TdsCustomComboBox::Click() {}
void TdsCustomComboBox::Change() {}
void TdsCustomComboBox::Select() {}
void TdsCustomComboBox::DropDown() {}
void TdsCustomComboBox::MeasureItem(int, int &) {}
void TdsCustomComboBox::initStyleOption(QStyleOptionComboBox *option) const { QComboBox::initStyleOption(option); }
bool TdsCustomComboBox::event(QEvent *event) { return QComboBox::event(event); }
void TdsCustomComboBox::paintEvent(QPaintEvent *event) { QComboBox::paintEvent(event); }
void TdsCustomComboBox::resizeEvent(QResizeEvent *event) { QComboBox::resizeEvent(event); }
void TdsCustomComboBox::changeEvent(QEvent *event) { QComboBox::changeEvent(event); }
void TdsCustomComboBox::focusInEvent(QFocusEvent *event) { QComboBox::focusInEvent(event); }
void TdsCustomComboBox::focusOutEvent(QFocusEvent *event) { QComboBox::focusOutEvent(event); }
void TdsCustomComboBox::keyPressEvent(QKeyEvent *event) { QComboBox::keyPressEvent(event); }
void TdsCustomComboBox::keyReleaseEvent(QKeyEvent *event) { QComboBox::keyReleaseEvent(event); }
bool TdsCustomComboBox::eventFilter(QObject *watched, QEvent *event) { return QComboBox::eventFilter(watched, event); }
void TdsCustomComboBox::DrawRow(QPainter &, int, const QRect &, TOwnerDrawState) {}

TdsComboBox::TdsComboBox(QWidget *parent) : TdsCustomComboBox(parent) {}
TdsComboBox::~TdsComboBox() = default;
// Only the codes are replaced; the rows of the box and their tags stay as they are.
void TdsComboBox::SetCodes(const TCodeStringList &codes) { m_codes = codes; }
void TdsComboBox::SetComboStyle(TdsComboStyle style) { m_comboStyle = style; }
QString TdsComboBox::CodeOf(const QString &) { return {}; }
QString TdsComboBox::DescriptionOf(const QString &) { return {}; }
QString TdsComboBox::ExpandWithCode(const QString &) { return {}; }
QString TdsComboBox::GetField(const QString &, int) { return {}; }
void TdsComboBox::LoadCodes() {}
void TdsComboBox::SortCodes() {}
void TdsComboBox::SelectCode(const QString &) {}
QString TdsComboBox::DescriptionForCode(const QString &) const { return {}; }
QString TdsComboBox::CheckedDescriptions() const { return {}; }
bool TdsComboBox::CanCheckMore() const { return true; }
// Passes on to the base class, so that work done there on loading also runs for this control.
void TdsComboBox::Loaded() { TdsCustomComboBox::Loaded(); }
void TdsComboBox::DrawItem(int, const QRect &, TOwnerDrawState) {}
void TdsComboBox::DrawCheckBox(const QRect &, bool) {}
void TdsComboBox::DrawCheckFrame(const QRect &, TdsCanvas &) {}
void TdsComboBox::DrawMultiText() {}
void TdsComboBox::DoExit() {}
void TdsComboBox::KeyUp(int &, Qt::KeyboardModifiers) {}
void TdsComboBox::Change() {}
void TdsComboBox::DropDown() {}
