// SPDX-License-Identifier: MIT
#include "controls/combo/dscombo.h"

#include <QAbstractItemView>
#include <QCollator>

#include <algorithm>

namespace {

// Turns entries of the form code, tab, description into combo box rows, and draws those rows in
// layers. LoadCodes makes row i show entry i, and code selection, the checked summary and the grey
// look all rely on that shared index. The row tag has two readings: 1 is a checked row in
// rcsMultiCode, while the glyph layer takes it as an image number counted from 1. DrawItem saves
// the prepared brush and font colour first, because each layer may change them for the next.
const QChar Tab(u'\t');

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

} // namespace

TdsComboBox::TdsComboBox(QWidget *parent)
    : TdsCustomComboBox(parent)
{
}

TdsComboBox::TdsComboBox(TComboBoxStyle style, QWidget *parent)
    : TdsCustomComboBox(style, parent)
{
}

TdsComboBox::~TdsComboBox() = default;

// The rows stay as they are until LoadCodes runs, so until then row i need not match entry i.
void TdsComboBox::SetCodes(const TCodeStringList &codes)
{
    m_codes = codes;
}

// The check boxes and the summary are painted through DrawItem, so rcsMultiCode needs an
// owner-drawn style. Going to another combo style later leaves csOwnerDrawFixed in place.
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

// Takes everything after the first tab, further tabs included, whereas GetField(entry, 1) stops at
// the second tab.
QString TdsComboBox::DescriptionOf(const QString &entry)
{
    const qsizetype tab = entry.indexOf(Tab);
    return tab < 0 ? QString() : entry.mid(tab + 1);
}

// "AB", tab, "Alpha" becomes "AB", tab, "AB: Alpha". The code field stays unchanged, so lookups by
// code still work.
QString TdsComboBox::ExpandWithCode(const QString &entry)
{
    const QString code = CodeOf(entry);
    return code + Tab + code + QStringLiteral(": ") + DescriptionOf(entry);
}

// Fields count from 0, and a missing field reads the same as an empty one. For "AB", tab, "Alpha"
// and n = 1, start moves to 3, no further tab is found, so end becomes 8 and the result is
// "Alpha".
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
        // Sorting comes after the expansion: with codes shown, field 1 begins with the code, so
        // the entries are ordered by code rather than by description.
        if (Sorted())
            SortCodes();

        QStringList rows;
        rows.reserve(m_codes.Count());
        for (int i = 0; i < m_codes.Count(); ++i) {
            QString description = DescriptionOf(m_codes.Strings(i));
            // What an entry without code and description expands to.
            if (description == u": ")
                description.clear();
            rows.append(description);
        }
        BeginUpdate();
        clear();
        // Row i is entry i: the entries are sorted already, by field 1, and
        // sorting the rows by their whole text could order them otherwise.
        AddItemsInOrder(rows);
        // A reload drops all check marks and image numbers.
        for (int row = 0; row < count(); ++row)
            SetItemTag(row, 0);
        EndUpdate();
    }

    if ((m_comboStyle == rcsItemList || m_comboStyle == rcsMultiCode) && count() > 0)
        SetItemIndex(0);
    // The empty code selects the first entry that has no code, or row 0 if there is none.
    if (m_comboStyle == rcsCodeList)
        SelectCode(QString());
}

void TdsComboBox::SortCodes()
{
    // The sort reads a pivot before it compares its bounds, so it must not be started on an empty
    // list.
    if (m_codes.IsEmpty())
        return;
    QuickSortCodes(0, m_codes.Count() - 1, SortCollator());
}

// Sorts entries left to right, both inclusive, by field 1. It recurses into the left part and
// loops on the right one. For the keys C, A, B the pivot A gives A, C, B in the first pass; the
// loop then sorts the last two into B, C. Equal keys may change places.
void TdsComboBox::QuickSortCodes(int left, int right, const QCollator &collator)
{
    m_codes.BeginUpdate();
    int i = 0;
    do {
        i = left;
        int j = right;
        const QString pivot = GetField(m_codes.Strings((left + right) / 2), 1);
        do {
            // Both scans stop at a key equal to the pivot, so they need no bounds check of their
            // own.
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

// Compares codes exactly, letter case included, and takes the first match. Without a match row 0
// stays selected; without rows or entries nothing is selected.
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

// Returns the first matching entry, or -1. An empty code is turned away first, as it would
// otherwise match entries that have no code.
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

// With the descriptions Red, Blue, Green and the tags 1, 0, 1 the result is "Red,Green".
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

// A maximum of 0 means no limit. With a maximum of 2 and two rows checked, 2 < 2 fails and no
// further row can be checked.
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

// LoadCodes reads the combo style, Sorted and the code display as they stand, so it has to follow
// the setting of the properties.
void TdsComboBox::Loaded()
{
    TdsCustomComboBox::Loaded();
    LoadCodes();
}

// The multi-code and glyph layers each begin by filling the rectangle, so the last one that
// applies covers what was drawn there before.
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

// The box is 15 by 15 pixels in the row's bottom left corner: a row at y 32 with height 16 has its
// box at y 33 to 47.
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
        // Each diagonal of the cross is drawn as three lines one pixel apart, to make it thicker.
        canvas->Line({l, t}, {r, b});
        canvas->Line({l, b - 1}, {r, t - 1});
        canvas->Line({l + 1, t}, {r, b - 1});
        canvas->Line({l, t + 1}, {r - 1, b});
        canvas->Line({l, b - 2}, {r - 1, t - 1});
        canvas->Line({l + 1, b - 1}, {r, t});
    }
    canvas->SetPenWidth(1);
}

// Two nested rings, dark at the top and left and light at the bottom and right, make the box look
// sunken. Here r and b lie one past the edge, hence the r - 1 and b - 1.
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

// Centred on the height of the whole control, not of a row. Measuring "X" keeps the position
// independent of the text: height 24 and text height 14 give y 5.
void TdsComboBox::DrawMultiText()
{
    TdsCanvas *canvas = Canvas();
    if (m_comboStyle != rcsMultiCode || !canvas)
        return;
    canvas->TextOut(4, (height() - canvas->TextHeight(QStringLiteral("X"))) / 2, MultiText());
}

// The prompt never offers more than there are rows: with 3 rows and a maximum of 5 it reads
// "(select up to 3)".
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
    // SelectCode compares exactly, so it gets the entry's own spelling. If the code is unknown or
    // has no description, the typed text and the selection stay.
    if (entry >= 0 && !DescriptionOf(m_codes.Strings(entry)).isEmpty())
        SelectCode(CodeOf(m_codes.Strings(entry)));
}

// Space is handled before the base call, so a key replaced there has no effect on the check or the
// step.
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

// SetItemIndex raises no notification, so going back to row 0 does not lead back here.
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

// The prefix is compared with the whole entry: "A" greys the codes "A" and "AB", while "A"
// followed by a tab greys only "A". An empty prefix is skipped because it would match every entry.
bool TdsComboBox::IsGrayEntry(int index) const
{
    if (index < 0 || index >= m_codes.Count())
        return false;
    const QString &entry = m_codes.Strings(index);
    return std::any_of(m_grayCodes.cbegin(), m_grayCodes.cend(), [&entry](const QString &prefix) {
        return !prefix.isEmpty() && entry.startsWith(prefix);
    });
}

// Grey rows fill with Color() instead of the prepared brush, so they show no highlight when
// selected, and they bypass the base's drawing.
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
    // The face can be repainted while the list is open, so DroppedDown() alone does not identify a
    // list row; a left edge of 0 does, as the face's rectangle starts further right.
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
    // Tag 0, the default, means no image; tag 1 draws image 0.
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

// Needs the colours DrawItem saved for this same call and a canvas that is not null.
void TdsComboBox::RestorePreparedCanvas()
{
    TdsCanvas &canvas = *Canvas();
    canvas.SetBrushColor(m_preparedBrush);
    canvas.SetFont(font());
    canvas.SetFontColor(m_preparedFontColor);
}

// Unchecking is always possible; the maximum only holds back new checks.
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
    // The list and the face are separate widgets: the first call refreshes the row's check box,
    // the second the summary.
    if (DroppedDown()) {
        view()->viewport()->update(ItemRect(row));
        repaint();
    }
}

// Wraps around: with 3 rows, -1 goes to 0, 0 to 1 and 2 to 0. OnCodeChange is emitted here because
// setting ItemIndex is silent.
void TdsComboBox::StepRow()
{
    const int index = ItemIndex();
    SetItemIndex(index >= count() - 1 ? 0 : index + 1);
    emit OnCodeChange();
}
