// SPDX-License-Identifier: MIT
#include "controls/combo/dsCustomComboBox.h"

#include "controls/dsControlRules_p.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMetaMethod>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

bool IsEditableStyle(TComboBoxStyle style)
{
    return style == csDropDown || style == csSimple;
}

// The character a key event types, as KeyPress sees it: Enter as '\r', else
// the event's text when it is one character (control characters included);
// none for keys that type nothing or more than one character.
std::optional<QChar> TypedCharacter(const QKeyEvent &event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return QChar(u'\r');
    const QString text = event.text();
    if (text.size() != 1)
        return std::nullopt;
    return text.front();
}

// The text in the letter case that `charCase` asks for.
QString InCharCase(const QString &text, TEditCharCase charCase)
{
    switch (charCase) {
    case ecUpperCase: return text.toUpper();
    case ecLowerCase: return text.toLower();
    case ecNormal: break;
    }
    return text;
}

// A typed letter in that case; any other character, and a letter whose other
// case is more than one character ("ß"), stays as typed.
QChar InCharCase(QChar key, TEditCharCase charCase)
{
    if (!key.isLetter())
        return key;
    const QString cased = InCharCase(QString(key), charCase);
    return cased.size() == 1 ? cased.front() : key;
}

// Draws the rows of an owner-drawn combo box through its DrawItem and sizes
// them by its ItemHeight (or MeasureItem in csOwnerDrawVariable). The combo
// box hands it both calls, so the delegate reaches nothing private.
class TdsComboDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    using DrawRowCall = std::function<void(QPainter &, int, const QRect &, TOwnerDrawState)>;
    using RowHeightCall = std::function<int(int)>;

    TdsComboDelegate(TdsCustomComboBox *combo, DrawRowCall drawRow, RowHeightCall rowHeight)
        : QAbstractItemDelegate(combo)
        , m_combo(combo)
        , m_drawRow(std::move(drawRow))
        , m_rowHeight(std::move(rowHeight))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        TOwnerDrawState state;
        if (option.state & QStyle::State_Selected)
            state |= odSelected;
        if (m_combo->hasFocus())
            state |= odFocused;
        if (!m_combo->isEnabled())
            state |= odDisabled;
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        m_drawRow(*painter, index.row(), option.rect, state);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(option.rect.width(), m_rowHeight(index.row()));
    }

private:
    TdsCustomComboBox *m_combo;
    DrawRowCall m_drawRow;
    RowHeightCall m_rowHeight;
};

} // namespace

TdsCustomComboBox::TdsCustomComboBox(QWidget *parent)
    : TdsCustomComboBox(csDropDown, parent)
{
}

TdsCustomComboBox::TdsCustomComboBox(TComboBoxStyle style, QWidget *parent)
    : QComboBox(parent)
{
    // The base builds its drop-down list, with its default delegate, on the
    // first use of view(). An edit field needs it at once; a list-only
    // control not before its list opens (PrepareList) or its rows are drawn
    // by the owner-draw delegate.
    const bool editable = IsEditableStyle(style);
    if (editable) {
        setEditable(true);
        SetUpEditField();
        m_baseDelegate = itemDelegate();
    } else {
        // What the control would be after starting editable and then taking
        // this style: no insertion of typed text, the list's scroll bar as
        // needed, and the size of its hint until it is placed.
        m_style = style;
        setInsertPolicy(QComboBox::NoInsert);
        m_listScrollBarPending = true;
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        if (IsOwnerDrawn()) {
            m_baseDelegate = itemDelegate();
            setItemDelegate(OwnerDrawDelegate());
        }
    }

    connect(this, &QComboBox::activated, this, &TdsCustomComboBox::UserSelected);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (!parent.isValid())
                    SortRowsFrom(first, last);
            });

    // csSimple adds the always-shown list to the edit field.
    if (editable)
        SetStyle(style);
}

TdsCustomComboBox::~TdsCustomComboBox()
{
    if (m_filteredList)
        m_filteredList->removeEventFilter(this);
    disconnect(model(), nullptr, this, nullptr);
}

void TdsCustomComboBox::SetBorderStyle(TBorderStyle style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    update();
}

void TdsCustomComboBox::SetColor(TColor color)
{
    m_color = color;
    UpdateColor();
}

void TdsCustomComboBox::SetShowGray(bool showGray)
{
    m_showGray = showGray;
    UpdateColor();
}

void TdsCustomComboBox::SetCharCase(TEditCharCase charCase)
{
    m_charCase = charCase;
    ConvertEditText();
}

void TdsCustomComboBox::SetStyle(TComboBoxStyle style)
{
    if (style == m_style)
        return;
    m_style = style;

    // The base swaps its default delegate when the edit field comes or goes,
    // so it must hold that delegate while it does.
    if (m_baseDelegate && itemDelegate() != m_baseDelegate)
        setItemDelegate(m_baseDelegate);
    const bool editable = IsEditableStyle(style);
    if (editable != isEditable()) {
        setEditable(editable);
        if (editable)
            SetUpEditField();
    }
    m_baseDelegate = itemDelegate();
    if (IsOwnerDrawn())
        setItemDelegate(OwnerDrawDelegate());

    SetUpSimpleList();
    updateGeometry();
    update();
}

void TdsCustomComboBox::SetItemHeight(int height)
{
    if (height <= 0 || height == m_itemHeight)
        return;
    m_itemHeight = height;
    if (IsOwnerDrawn())
        view()->doItemsLayout();
}

void TdsCustomComboBox::SetSorted(bool sorted)
{
    if (sorted == m_sorted)
        return;
    m_sorted = sorted;
    if (sorted)
        SortAllRows();
}

void TdsCustomComboBox::SetCtl3D(bool ctl3D)
{
    if (ctl3D == m_ctl3D)
        return;
    m_ctl3D = ctl3D;
    update();
}

QStringList TdsCustomComboBox::Items() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TdsCustomComboBox::AssignItems(const QStringList &items)
{
    BeginUpdate();
    clear();
    addItems(items);
    EndUpdate();
}

void TdsCustomComboBox::BeginUpdate()
{
    if (m_updateCount++ == 0)
        setUpdatesEnabled(false);
}

void TdsCustomComboBox::EndUpdate()
{
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0) {
        setUpdatesEnabled(true);
        update();
    }
}

void TdsCustomComboBox::SetItemIndex(int index)
{
    setCurrentIndex(index);
}

int TdsCustomComboBox::ItemTag(int index) const
{
    return itemData(index, ItemTagRole).toInt();
}

void TdsCustomComboBox::SetItemTag(int index, int tag)
{
    setItemData(index, tag, ItemTagRole);
}

void TdsCustomComboBox::SetText(const QString &text)
{
    setCurrentText(text);
}

bool TdsCustomComboBox::DroppedDown() const
{
    // A list opens only through showPopup, which prepares it first.
    return m_filteredList && view()->isVisible();
}

void TdsCustomComboBox::SetDroppedDown(bool droppedDown)
{
    if (droppedDown == DroppedDown())
        return;
    if (droppedDown)
        showPopup();
    else
        hidePopup();
}

QRect TdsCustomComboBox::ItemRect(int index) const
{
    if (!DroppedDown() || index < 0 || index >= count())
        return {};
    return view()->visualRect(model()->index(index, modelColumn(), rootModelIndex()));
}

bool TdsCustomComboBox::Focused() const
{
    // The base reports focus only for an edit field (and the list of
    // csSimple, which never takes the focus from it here).
    return isEditable() && m_focused;
}

void TdsCustomComboBox::UpdateColor()
{
    if (Focused()) {
        if (m_locator)
            ApplyBackground(m_locColor);
        return;
    }
    // isEnabled() is false as well when the parent (or any ancestor) is
    // disabled.
    if (isEnabled())
        ApplyBackground(m_color);
    else
        ApplyBackground(m_showGray ? clBtnFace : m_color);
}

void TdsCustomComboBox::Loaded()
{
    UpdateColor();
}

void TdsCustomComboBox::DrawItem(int index, const QRect &rect, TOwnerDrawState state)
{
    if (!m_canvas)
        return;
    static const QMetaMethod drawItemSignal =
        QMetaMethod::fromSignal(&TdsCustomComboBox::OnDrawItem);
    if (isSignalConnected(drawItemSignal)) {
        emit OnDrawItem(m_canvas, index, rect, state);
        return;
    }
    m_canvas->FillRect(rect);
    if (index >= 0 && index < count())
        m_canvas->TextOut(rect.x() + 2, rect.y(), itemText(index));
}

void TdsCustomComboBox::showPopup()
{
    // The list of csSimple is always shown; there is nothing to drop down.
    if (m_style == csSimple)
        return;
    PrepareList();
    DropDown();
    QComboBox::showPopup();
}

QSize TdsCustomComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    if (m_style == csSimple)
        size.rheight() += 4 * std::max(fontMetrics().height(), m_itemHeight) + 4;
    return size;
}

QSize TdsCustomComboBox::minimumSizeHint() const
{
    QSize size = QComboBox::minimumSizeHint();
    if (m_style == csSimple)
        size.rheight() += std::max(fontMetrics().height(), m_itemHeight) + 4;
    return size;
}

void TdsCustomComboBox::DoEnter()
{
    emit OnEnter();
    // The paint that follows applies the colour rule.
    update();
}

void TdsCustomComboBox::DoExit()
{
    emit OnExit();
    UpdateColor();
}

void TdsCustomComboBox::KeyPress(QChar &key)
{
    if (key == u'\r') {
        if (EnterMovesOn(*this, m_enterToTab))
            focusNextChild();
        key = QChar();
        emit OnReturn();
    }
    emit OnKeyPress(key);
}

void TdsCustomComboBox::KeyUp(int &key, Qt::KeyboardModifiers shift)
{
    emit OnKeyUp(key, shift);
}

void TdsCustomComboBox::Click()
{
    emit OnClick();
}

void TdsCustomComboBox::Change()
{
    emit OnChange();
}

void TdsCustomComboBox::Select()
{
    emit OnSelect();
}

void TdsCustomComboBox::DropDown()
{
    emit OnDropDown();
}

void TdsCustomComboBox::MeasureItem(int index, int &height)
{
    emit OnMeasureItem(index, height);
}

QCollator TdsCustomComboBox::SortCollator()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

QColor TdsCustomComboBox::Resolve(TColor color) const
{
    return ResolveColor(color, *this);
}

void TdsCustomComboBox::initStyleOption(QStyleOptionComboBox *option) const
{
    QComboBox::initStyleOption(option);
    if (m_style == csSimple) {
        // The frame and edit field take the top; the list lies below them.
        option->rect.setHeight(std::min(option->rect.height(), SimpleEditHeight()));
        option->subControls &= ~QStyle::SC_ComboBoxArrow;
    }
}

bool TdsCustomComboBox::event(QEvent *event)
{
    // Enter belongs to the control: no shortcut of the window may take it.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QComboBox::event(event);
}

void TdsCustomComboBox::paintEvent(QPaintEvent *event)
{
    if (IsOwnerDrawn())
        PaintFace();
    else
        QComboBox::paintEvent(event);
    UpdateColor();
    PaintBorder();
}

void TdsCustomComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    if (m_simpleList) {
        const int top = std::min(SimpleEditHeight(), height());
        m_simpleList->setGeometry(0, top, width(), height() - top);
    }
}

void TdsCustomComboBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        UpdateColor();
}

void TdsCustomComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    if (!IsEntry(event->reason(), m_focused))
        return;
    m_focused = true;
    DoEnter();
}

void TdsCustomComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (!IsExit(event->reason(), m_focused))
        return;
    // Only the combo box has a list of its own in a window of its own: the
    // focus moving into it stays within the control.
    if (m_filteredList) {
        const QWidget *list = view()->window();
        if (const QWidget *focus = QApplication::focusWidget(); focus && list != window()
            && (focus == list || list->isAncestorOf(focus)))
            return;
    }
    m_focused = false;
    DoExit();
}

void TdsCustomComboBox::keyPressEvent(QKeyEvent *event)
{
    const std::optional<QChar> typed = TypedCharacter(*event);
    if (!typed) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const QChar key = PassKey(*typed);
    if (key.isNull()) {
        event->accept();
        return;
    }
    TypeKey(event, *typed, key);
}

QChar TdsCustomComboBox::PassKey(QChar typed)
{
    QChar key = typed;
    KeyPress(key);
    if (!key.isNull() && isEditable())
        key = InCharCase(key, m_charCase);
    return key;
}

void TdsCustomComboBox::TypeKey(QKeyEvent *event, QChar typed, QChar key)
{
    if (!isEditable() && event->key() == Qt::Key_Space && key == typed) {
        // The base would open the list on Space; here it is a character like
        // any other, which looks for a row that starts with it.
        QKeyEvent character(QEvent::KeyPress, Qt::Key_unknown, event->modifiers(), QString(key));
        QComboBox::keyPressEvent(&character);
        event->setAccepted(character.isAccepted());
        return;
    }
    if (key == typed) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const int keyCode = key.unicode() < 0x80 && key.isLetterOrNumber()
        ? int(key.toUpper().unicode())
        : int(Qt::Key_unknown);
    QKeyEvent replaced(QEvent::KeyPress, keyCode, event->modifiers(), QString(key),
                       event->isAutoRepeat());
    QComboBox::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TdsCustomComboBox::keyReleaseEvent(QKeyEvent *event)
{
    // Held keys repeat their presses only; one release ends them.
    if (!event->isAutoRepeat()) {
        int key = event->key();
        KeyUp(key, event->modifiers());
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QComboBox::keyReleaseEvent(event);
}

bool TdsCustomComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // While the list is open it has the keyboard; its key releases are the
    // control's own, as they would be with a list that is part of the control.
    if (watched == m_filteredList && event->type() == QEvent::KeyRelease) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (!keyEvent->isAutoRepeat()) {
            int key = keyEvent->key();
            KeyUp(key, keyEvent->modifiers());
        }
    }
    return QComboBox::eventFilter(watched, event);
}

bool TdsCustomComboBox::IsOwnerDrawn() const
{
    return m_style == csOwnerDrawFixed || m_style == csOwnerDrawVariable;
}

void TdsCustomComboBox::PrepareList()
{
    QAbstractItemView *list = view();
    if (list == m_filteredList)
        return;
    // While the list is open it has the keyboard; eventFilter hands its key
    // releases to the control.
    list->installEventFilter(this);
    m_filteredList = list;
    if (std::exchange(m_listScrollBarPending, false))
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QAbstractItemDelegate *TdsCustomComboBox::OwnerDrawDelegate()
{
    // Made the first time an owner-drawn style is chosen; most controls
    // never need it.
    if (!m_delegate) {
        m_delegate = new TdsComboDelegate(
            this,
            [this](QPainter &painter, int index, const QRect &rect, TOwnerDrawState state) {
                DrawRow(painter, index, rect, state);
            },
            [this](int index) { return RowHeight(index); });
    }
    return m_delegate;
}

void TdsCustomComboBox::UserSelected(int index)
{
    Q_UNUSED(index);
    Click();
    static const QMetaMethod selectSignal = QMetaMethod::fromSignal(&TdsCustomComboBox::OnSelect);
    if (isSignalConnected(selectSignal))
        Select();
    else
        Change();
}

void TdsCustomComboBox::SetUpEditField()
{
    QLineEdit *edit = lineEdit();
    // Typed text is a code or a description to look up, never a new row, and
    // it is not completed from the rows.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // The base hands the new field a copy of the control's palette; an empty
    // one lets it follow the colour rule's palette instead.
    edit->setPalette(QPalette());
    connect(edit, &QLineEdit::textEdited, this, [this] { Change(); });
    ConvertEditText();
}

void TdsCustomComboBox::ConvertEditText()
{
    // Rewriting the text would also move the cursor and clear the undo steps,
    // so a field in ecNormal is left alone.
    QLineEdit *edit = lineEdit();
    if (edit && m_charCase != ecNormal)
        edit->setText(InCharCase(edit->text(), m_charCase));
}

void TdsCustomComboBox::SetUpSimpleList()
{
    if (m_style != csSimple) {
        delete std::exchange(m_simpleList, nullptr);
        return;
    }
    if (m_simpleList)
        return;
    m_simpleList = new QListView(this);
    m_simpleList->setModel(model());
    m_simpleList->setModelColumn(modelColumn());
    m_simpleList->setFocusPolicy(Qt::NoFocus);
    m_simpleList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_simpleList->setSelectionMode(QAbstractItemView::SingleSelection);
    if (currentIndex() >= 0)
        m_simpleList->setCurrentIndex(model()->index(currentIndex(), modelColumn()));
    connect(this, &QComboBox::currentIndexChanged, m_simpleList, [this](int index) {
        m_simpleList->setCurrentIndex(model()->index(index, modelColumn()));
    });
    connect(m_simpleList, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        setCurrentIndex(index.row());
        UserSelected(index.row());
    });
    const int top = std::min(SimpleEditHeight(), height());
    m_simpleList->setGeometry(0, top, width(), height() - top);
    m_simpleList->show();
}

int TdsCustomComboBox::SimpleEditHeight() const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QSize text(width(), std::max(fontMetrics().height(), 14) + 2);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).height();
}

void TdsCustomComboBox::PaintFace()
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QRect face =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    TOwnerDrawState state = odComboBoxEdit;
    if (hasFocus() && !DroppedDown())
        state |= odSelected | odFocused;
    if (!isEnabled())
        state |= odDisabled;

    painter.setClipRect(face);
    if (currentIndex() >= 0) {
        DrawRow(painter, currentIndex(), face, state);
    } else {
        painter.fillRect(face, palette().color(QPalette::Active, QPalette::Base));
    }
}

void TdsCustomComboBox::PaintBorder()
{
    if (m_borderStyle == bsSingle && m_ctl3D)
        return;
    // Two rings in the configured colour cover the sunken border, also while
    // the background shows grey.
    QPainter painter(this);
    TdsCanvas canvas(painter);
    canvas.SetBrushColor(Resolve(m_color));
    canvas.FrameRect(rect());
    canvas.FrameRect(rect().adjusted(1, 1, -1, -1));
    if (!m_ctl3D && m_borderStyle == bsSingle) {
        canvas.SetBrushColor(ColorToQColor(clBlack));
        canvas.FrameRect(rect());
    }
}

void TdsCustomComboBox::ApplyBackground(TColor color)
{
    m_shownColor = color;
    const QColor shown = Resolve(color);
    QPalette colours = palette();
    if (SetBaseColor(colours, shown))
        setPalette(colours);
}

void TdsCustomComboBox::SortRowsFrom(int first, int last)
{
    auto *rows = qobject_cast<QStandardItemModel *>(model());
    if (!m_sorted || m_sorting || !rows)
        return;
    m_sorting = true;
    QStandardItem *current =
        currentIndex() >= 0 ? rows->item(currentIndex(), modelColumn()) : nullptr;

    QList<QList<QStandardItem *>> added;
    for (int row = last; row >= first; --row)
        added.prepend(rows->takeRow(row));

    const QCollator collator = SortCollator();
    for (const QList<QStandardItem *> &row : added) {
        const QStandardItem *item = row.value(modelColumn());
        const QString text = item ? item->text() : QString();
        // After the rows that compare equal, so that equal rows keep the order
        // in which they were added.
        int low = 0;
        int high = rows->rowCount();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (collator.compare(text, rows->item(middle, modelColumn())->text()) < 0)
                high = middle;
            else
                low = middle + 1;
        }
        rows->insertRow(low, row);
    }
    if (current)
        setCurrentIndex(current->row());
    m_sorting = false;
}

void TdsCustomComboBox::AddItemsInOrder(const QStringList &items)
{
    const bool sorting = std::exchange(m_sorting, true);
    addItems(items);
    m_sorting = sorting;
}

void TdsCustomComboBox::SortAllRows()
{
    if (count() > 0)
        SortRowsFrom(0, count() - 1);
}

void TdsCustomComboBox::DrawRow(QPainter &painter, int index, const QRect &rect,
                                TOwnerDrawState state)
{
    const QPalette &colours = palette();
    TdsCanvas canvas(painter);
    canvas.SetFont(font());
    if (state & odSelected) {
        canvas.SetBrushColor(ColorToQColor(clHighlight, colours));
        canvas.SetFontColor(ColorToQColor(clHighlightText, colours));
    } else {
        canvas.SetBrushColor(colours.color(QPalette::Active, QPalette::Base));
        canvas.SetFontColor(ColorToQColor(clWindowText, colours));
    }
    TdsCanvas *outer = std::exchange(m_canvas, &canvas);
    DrawItem(index, rect, state);
    m_canvas = outer;
}

int TdsCustomComboBox::RowHeight(int index)
{
    int height = m_itemHeight;
    if (m_style == csOwnerDrawVariable)
        MeasureItem(index, height);
    return height;
}

#include "dsCustomComboBox.moc"
