#include "dsCustomComboBox.h"

#include "dsComboDelegate.h"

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
#include <utility>

namespace {

const QChar Tab(u'\t');

// Rows and code entries are ordered alike: by the user's locale, letter case
// ignored.
QCollator SortCollator()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Lower case for A to Z only; every other character stays as it is, so that
// codes compare the same way in every locale.
QString FoldAsciiCase(QString text)
{
    for (QChar &ch : text) {
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() + (u'a' - u'A'));
    }
    return text;
}

bool IsEditableStyle(TComboBoxStyle style)
{
    return style == csDropDown || style == csSimple;
}

} // namespace

// ---------------------------------------------------------------------------
// TdsCustomComboBox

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
    if (QLineEdit *edit = lineEdit()) {
        if (charCase == ecUpperCase)
            edit->setText(edit->text().toUpper());
        else if (charCase == ecLowerCase)
            edit->setText(edit->text().toLower());
    }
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
        // Move on first, so that OnReturn finds the focus already moved.
        // A control that is a window of its own has no form to move within.
        if (m_enterToTab && !isWindow())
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

QColor TdsCustomComboBox::Resolve(TColor color) const
{
    const QWidget *parent = parentWidget();
    return ColorToQColor(color, parent ? parent->palette() : QApplication::palette(this));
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
    // Coming back from the open list, or the window being reactivated, is no
    // new entry.
    if (m_focused)
        return;
    m_focused = true;
    DoEnter();
}

void TdsCustomComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // The list opening takes the focus into the list, which is part of the
    // control; the window losing activation leaves the focus where it is.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || !m_focused)
        return;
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
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    if (!enter && text.size() != 1) {
        QComboBox::keyPressEvent(event);
        return;
    }

    const QChar typed = enter ? QChar(u'\r') : text.at(0);
    QChar key = typed;
    KeyPress(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (isEditable() && key.isLetter()) {
        if (m_charCase == ecUpperCase)
            key = key.toUpper();
        else if (m_charCase == ecLowerCase)
            key = key.toLower();
    }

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

TdsComboDelegate *TdsCustomComboBox::OwnerDrawDelegate()
{
    // Made the first time an owner-drawn style is chosen; most controls
    // never need it.
    if (!m_delegate)
        m_delegate = new TdsComboDelegate(this);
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
    if (m_charCase == ecUpperCase)
        edit->setText(edit->text().toUpper());
    else if (m_charCase == ecLowerCase)
        edit->setText(edit->text().toLower());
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

// ---------------------------------------------------------------------------
// TdsComboBox

TdsComboBox::TdsComboBox(QWidget *parent)
    : TdsCustomComboBox(parent)
{
}

TdsComboBox::TdsComboBox(TComboBoxStyle style, QWidget *parent)
    : TdsCustomComboBox(style, parent)
{
}

TdsComboBox::~TdsComboBox() = default;

void TdsComboBox::SetCodes(const TCodeStringList &codes)
{
    m_codes = codes;
}

void TdsComboBox::SetComboStyle(TdsComboStyle style)
{
    m_comboStyle = style;
    if (style == rcsMultiCode)
        SetStyle(csOwnerDrawFixed);
}

QString TdsComboBox::CodeOf(const QString &entry)
{
    const qsizetype tab = entry.indexOf(Tab);
    return tab < 0 ? QString() : entry.left(tab);
}

QString TdsComboBox::DescriptionOf(const QString &entry)
{
    const qsizetype tab = entry.indexOf(Tab);
    return tab < 0 ? QString() : entry.mid(tab + 1);
}

QString TdsComboBox::ExpandWithCode(const QString &entry)
{
    const QString code = CodeOf(entry);
    return code + Tab + code + QStringLiteral(": ") + DescriptionOf(entry);
}

QString TdsComboBox::GetField(const QString &entry, int n)
{
    if (entry.isEmpty() || n < 0)
        return {};
    qsizetype start = 0;
    for (int tabs = 0; tabs < n; ++tabs) {
        const qsizetype tab = entry.indexOf(Tab, start);
        if (tab < 0)
            return {};
        start = tab + 1;
    }
    if (start >= entry.size())
        return {};
    qsizetype end = entry.indexOf(Tab, start);
    if (end < 0)
        end = entry.size();
    return entry.mid(start, end - start);
}

void TdsComboBox::LoadCodes()
{
    if (m_comboStyle == rcsCodeList || m_comboStyle == rcsMultiCode) {
        // An expanded entry holds ": ", so a second load expands nothing.
        if (m_showCodes && !m_codes.IsEmpty() && !m_codes.Strings(0).contains(u':')) {
            m_codes.BeginUpdate();
            for (int i = 0; i < m_codes.Count(); ++i)
                m_codes.SetStrings(i, ExpandWithCode(m_codes.Strings(i)));
            m_codes.EndUpdate();
        }
        if (Sorted())
            SortCodes();

        BeginUpdate();
        clear();
        for (int i = 0; i < m_codes.Count(); ++i) {
            QString description = DescriptionOf(m_codes.Strings(i));
            // What an entry without code and description expands to.
            if (description == u": ")
                description.clear();
            addItem(description);
        }
        for (int row = 0; row < count(); ++row)
            SetItemTag(row, 0);
        EndUpdate();
    }

    if ((m_comboStyle == rcsItemList || m_comboStyle == rcsMultiCode) && count() > 0)
        SetItemIndex(0);
    if (m_comboStyle == rcsCodeList)
        SelectCode(QString());
}

void TdsComboBox::SortCodes()
{
    if (m_codes.IsEmpty())
        return;
    QuickSortCodes(0, m_codes.Count() - 1, SortCollator());
}

void TdsComboBox::QuickSortCodes(int left, int right, const QCollator &collator)
{
    m_codes.BeginUpdate();
    int i = 0;
    do {
        i = left;
        int j = right;
        const QString pivot = GetField(m_codes.Strings((left + right) / 2), 1);
        do {
            while (collator.compare(GetField(m_codes.Strings(i), 1), pivot) < 0)
                ++i;
            while (collator.compare(GetField(m_codes.Strings(j), 1), pivot) > 0)
                --j;
            if (i <= j) {
                m_codes.Exchange(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j)
            QuickSortCodes(left, j, collator);
        left = i;
    } while (i < right);
    m_codes.EndUpdate();
}

void TdsComboBox::SelectCode(const QString &code)
{
    SetItemIndex(-1);
    if (count() == 0 || m_codes.IsEmpty())
        return;
    SetItemIndex(0);
    // Rows without an entry (added by the program) have no code to match.
    const int rows = std::min(count(), m_codes.Count());
    for (int i = 0; i < rows; ++i) {
        if (CodeOf(m_codes.Strings(i)) == code) {
            SetItemIndex(i);
            return;
        }
    }
}

int TdsComboBox::FindCodeFolded(const QString &code) const
{
    if (code.isEmpty())
        return -1;
    const QString folded = FoldAsciiCase(code);
    for (int i = 0; i < m_codes.Count(); ++i) {
        if (FoldAsciiCase(CodeOf(m_codes.Strings(i))) == folded)
            return i;
    }
    return -1;
}

QString TdsComboBox::DescriptionForCode(const QString &code) const
{
    const int entry = FindCodeFolded(code);
    return entry < 0 ? QString() : DescriptionOf(m_codes.Strings(entry));
}

QString TdsComboBox::CheckedDescriptions() const
{
    QString result;
    const int rows = std::min(count(), m_codes.Count());
    for (int i = 0; i < rows; ++i) {
        if (ItemTag(i) == 0)
            continue;
        if (!result.isEmpty())
            result += u',';
        result += DescriptionOf(m_codes.Strings(i));
    }
    return result;
}

bool TdsComboBox::CanCheckMore() const
{
    if (m_maxMulti == 0)
        return true;
    int checked = 0;
    for (int i = 0; i < count(); ++i) {
        if (ItemTag(i) == 1)
            ++checked;
    }
    return checked < m_maxMulti;
}

void TdsComboBox::Loaded()
{
    TdsCustomComboBox::Loaded();
    LoadCodes();
}

void TdsComboBox::DrawItem(int index, const QRect &rect, TOwnerDrawState state)
{
    if (!Canvas())
        return;
    m_preparedBrush = Canvas()->BrushColor();
    m_preparedFontColor = Canvas()->FontColor();

    bool drawn = false;
    if (Style() == csOwnerDrawFixed) {
        DrawGrayLayer(index, rect, state);
        drawn = true;
    }
    if (m_comboStyle == rcsMultiCode) {
        RestorePreparedCanvas();
        DrawMultiCodeLayer(index, rect, state);
        drawn = true;
    }
    if (m_glyphs && m_images) {
        RestorePreparedCanvas();
        DrawGlyphLayer(index, rect, state);
        drawn = true;
    }
    // A measured row with no layer of its own is drawn as a plain row rather
    // than left blank.
    if (!drawn)
        TdsCustomComboBox::DrawItem(index, rect, state);
}

void TdsComboBox::DrawCheckBox(const QRect &rect, bool checked)
{
    TdsCanvas *canvas = Canvas();
    if (!canvas)
        return;
    const int left = rect.x();
    const int bottom = rect.y() + rect.height();
    const QRect box(left, bottom - 15, 15, 15);
    canvas->SetBrushColor(Resolve(clWindow));
    canvas->FillRect(box);
    DrawCheckFrame(box.adjusted(1, 1, -1, -1), *canvas);

    if (checked) {
        const int l = left + 4;
        const int t = bottom - 11;
        const int r = left + 11;
        const int b = bottom - 4;
        canvas->SetPenColor(ColorToQColor(clBlack));
        canvas->SetPenWidth(1);
        canvas->Line({l, t}, {r, b});
        canvas->Line({l, b - 1}, {r, t - 1});
        canvas->Line({l + 1, t}, {r, b - 1});
        canvas->Line({l, t + 1}, {r - 1, b});
        canvas->Line({l, b - 2}, {r - 1, t - 1});
        canvas->Line({l + 1, b - 1}, {r, t});
    }
    canvas->SetPenWidth(1);
}

void TdsComboBox::DrawCheckFrame(const QRect &rect, TdsCanvas &canvas)
{
    const auto ring = [&canvas](const QRect &area, const QColor &dark, const QColor &light) {
        const int l = area.x();
        const int t = area.y();
        const int r = area.x() + area.width();
        const int b = area.y() + area.height();
        canvas.SetPenColor(dark);
        canvas.Line({l, b - 1}, {l, t});
        canvas.Line({l, t}, {r - 1, t});
        canvas.SetPenColor(light);
        canvas.Line({r - 1, t}, {r - 1, b - 1});
        canvas.Line({r - 1, b - 1}, {l, b - 1});
    };
    canvas.SetPenWidth(1);
    ring(rect, Resolve(clBtnShadow), Resolve(clBtnHighlight));
    ring(rect.adjusted(1, 1, -1, -1), ColorToQColor(clBlack), Resolve(clBtnFace));
}

void TdsComboBox::DrawMultiText()
{
    TdsCanvas *canvas = Canvas();
    if (m_comboStyle != rcsMultiCode || !canvas)
        return;
    canvas->TextOut(4, (height() - canvas->TextHeight(QStringLiteral("X"))) / 2, MultiText());
}

QString TdsComboBox::MultiText() const
{
    const QString checked = CheckedDescriptions();
    if (!checked.isEmpty())
        return checked;
    if (m_maxMulti == 0)
        return QStringLiteral("(select)");
    const int limit = count() < m_maxMulti ? count() : m_maxMulti;
    return QStringLiteral("(select up to ") + QString::number(limit) + u')';
}

void TdsComboBox::DoExit()
{
    TdsCustomComboBox::DoExit();
    if (Style() != csDropDown || m_comboStyle != rcsCodeList)
        return;
    // The typed code is looked up with A to Z folded; the row selected is the
    // one of the entry found, so "ab" selects the row of the code "AB".
    const int entry = FindCodeFolded(currentText());
    if (entry >= 0 && !DescriptionOf(m_codes.Strings(entry)).isEmpty())
        SelectCode(CodeOf(m_codes.Strings(entry)));
}

void TdsComboBox::KeyUp(int &key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Space) {
        if (m_comboStyle == rcsMultiCode && DroppedDown())
            ToggleCheck();
        else if ((m_comboStyle == rcsItemList || m_comboStyle == rcsCodeList) && !DroppedDown()
                 && count() > 0)
            StepRow();
    }
    TdsCustomComboBox::KeyUp(key, shift);
}

void TdsComboBox::Change()
{
    TdsCustomComboBox::Change();
    // The face is drawn only while a row is selected, and it shows the
    // summary whichever row that is.
    if (m_comboStyle == rcsMultiCode && !DroppedDown() && count() > 0)
        SetItemIndex(0);
}

void TdsComboBox::DropDown()
{
    TdsCustomComboBox::DropDown();
    if (m_comboStyle == rcsMultiCode && count() > 0)
        SetItemIndex(0);
}

bool TdsComboBox::IsGrayEntry(int index) const
{
    if (index < 0 || index >= m_codes.Count())
        return false;
    const QString &entry = m_codes.Strings(index);
    return std::any_of(m_grayCodes.cbegin(), m_grayCodes.cend(), [&entry](const QString &prefix) {
        return !prefix.isEmpty() && entry.startsWith(prefix);
    });
}

void TdsComboBox::DrawGrayLayer(int index, const QRect &rect, TOwnerDrawState state)
{
    if (!IsGrayEntry(index)) {
        TdsCustomComboBox::DrawItem(index, rect, state);
        return;
    }
    TdsCanvas &canvas = *Canvas();
    canvas.SetBrushColor(Resolve(Color()));
    canvas.FillRect(rect);
    canvas.SetFont(font());
    canvas.SetFontColor(ColorToQColor(clSilver));
    canvas.TextRect(rect, rect.x(), rect.y(), itemText(index));
}

void TdsComboBox::DrawMultiCodeLayer(int index, const QRect &rect, TOwnerDrawState state)
{
    Q_UNUSED(state);
    TdsCanvas &canvas = *Canvas();
    canvas.FillRect(rect);
    if (DroppedDown() && rect.x() == 0) {
        canvas.TextOut(rect.x() + 20, rect.y() + 1, itemText(index));
        DrawCheckBox(rect, ItemTag(index) == 1);
    } else {
        DrawMultiText();
    }
}

void TdsComboBox::DrawGlyphLayer(int index, const QRect &rect, TOwnerDrawState state)
{
    Q_UNUSED(state);
    TdsCanvas &canvas = *Canvas();
    canvas.FillRect(rect);
    const int image = ItemTag(index);
    if (image >= 1 && image <= m_images->Count()) {
        int top = rect.y();
        if (m_images->Height() < rect.height())
            top += (rect.height() - m_images->Height()) / 2;
        // From the left edge of the surface, not of the row: the face's
        // rectangle starts further right than the list's rows.
        m_images->Draw(canvas.Painter(), 4, top, image - 1, true);
    }
    canvas.TextOut(rect.x() + 24, rect.y() + 1, itemText(index));
}

void TdsComboBox::RestorePreparedCanvas()
{
    TdsCanvas &canvas = *Canvas();
    canvas.SetBrushColor(m_preparedBrush);
    canvas.SetFont(font());
    canvas.SetFontColor(m_preparedFontColor);
}

void TdsComboBox::ToggleCheck()
{
    // While the list is open the selected row is the one it highlights.
    const int row = view()->currentIndex().row();
    if (row < 0 || row >= count())
        return;
    if (ItemTag(row) == 1)
        SetItemTag(row, 0);
    else if (CanCheckMore())
        SetItemTag(row, 1);
    if (DroppedDown()) {
        view()->viewport()->update(ItemRect(row));
        repaint();
    }
}

void TdsComboBox::StepRow()
{
    const int index = ItemIndex();
    SetItemIndex(index >= count() - 1 ? 0 : index + 1);
    emit OnCodeChange();
}
