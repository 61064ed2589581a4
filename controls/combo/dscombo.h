// SPDX-License-Identifier: MIT
#pragma once

#include "controls/combo/dsCodeStringList.h"
#include "controls/combo/dsCustomComboBox.h"
#include "controls/combo/dsImageList.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>

class QCollator;

// What TdsComboBox does with its rows on top of the base combo box.
enum TdsComboStyle { rcsStandard, rcsItemList, rcsCodeList, rcsMultiCode };

// TdsCustomComboBox with code lists: rows built from code entries (a code,
// a TAB and a description), stepped with Space, selected by code, or checked
// with Space in a multi-code list whose face shows what is checked; grey rows,
// check boxes and images drawn in front of the rows.
class TdsComboBox : public TdsCustomComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool Incremental READ Incremental WRITE SetIncremental)
    Q_PROPERTY(TdsImageList *Images READ Images WRITE SetImages)
    Q_PROPERTY(bool Glyphs READ Glyphs WRITE SetGlyphs)
    Q_PROPERTY(bool ShowCodes READ ShowCodes WRITE SetShowCodes)
    Q_PROPERTY(TCodeStringList Codes READ Codes WRITE SetCodes)
    Q_PROPERTY(TdsComboStyle ComboStyle READ ComboStyle WRITE SetComboStyle)
    Q_PROPERTY(std::uint8_t CodeLength READ CodeLength WRITE SetCodeLength)
    Q_PROPERTY(int MaxMulti READ MaxMulti WRITE SetMaxMulti)
    Q_PROPERTY(QStringList GrayCodes READ GrayCodes WRITE SetGrayCodes)

public:
    explicit TdsComboBox(QWidget *parent = nullptr);
    // Starts in `style`; see TdsCustomComboBox.
    explicit TdsComboBox(TComboBoxStyle style, QWidget *parent = nullptr);
    ~TdsComboBox() override;

    // Stored only; nothing reads it.
    bool Incremental() const { return m_incremental; }
    void SetIncremental(bool incremental) { m_incremental = incremental; }
    // Images of glyph rows, not owned: forgotten when the list is destroyed.
    TdsImageList *Images() const { return m_images; }
    void SetImages(TdsImageList *images) { m_images = images; }
    // Draw image (row tag - 1) in front of each row.
    bool Glyphs() const { return m_glyphs; }
    void SetGlyphs(bool glyphs) { m_glyphs = glyphs; }
    // In the code styles, rows show "code: description" (from the next
    // LoadCodes on).
    bool ShowCodes() const { return m_showCodes; }
    void SetShowCodes(bool showCodes) { m_showCodes = showCodes; }
    // The owned code entries. Assigning copies the list and leaves the rows
    // as they are until LoadCodes.
    const TCodeStringList &Codes() const { return m_codes; }
    TCodeStringList &Codes() { return m_codes; }
    void SetCodes(const TCodeStringList &codes);
    // Setting rcsMultiCode also sets Style to csOwnerDrawFixed; no value sets
    // it back, and the rows are not rebuilt.
    TdsComboStyle ComboStyle() const { return m_comboStyle; }
    void SetComboStyle(TdsComboStyle style);
    // Stored only; nothing reads it.
    std::uint8_t CodeLength() const { return m_codeLength; }
    void SetCodeLength(std::uint8_t length) { m_codeLength = length; }
    // Most rows checked at once in rcsMultiCode; 0 for no limit.
    int MaxMulti() const { return m_maxMulti; }
    void SetMaxMulti(int maxMulti) { m_maxMulti = maxMulti; }
    // Prefixes of the entries drawn grey in csOwnerDrawFixed. Assigning copies.
    const QStringList &GrayCodes() const { return m_grayCodes; }
    QStringList &GrayCodes() { return m_grayCodes; }
    void SetGrayCodes(const QStringList &grayCodes) { m_grayCodes = grayCodes; }

    // Taking an entry apart. The code is the text before the first TAB and the
    // description all of the text after it; an entry without a TAB has neither.
    static QString CodeOf(const QString &entry);
    static QString DescriptionOf(const QString &entry);
    // "code TAB code: description".
    static QString ExpandWithCode(const QString &entry);
    // Field n (0-based) of the entry split at every TAB; empty if missing.
    static QString GetField(const QString &entry, int n);

    // In rcsCodeList and rcsMultiCode builds the rows from Codes (expanding
    // them once with ShowCodes, sorting them first when Sorted); then selects
    // the first row (rcsItemList, rcsMultiCode) or the row of the empty code
    // (rcsCodeList). Loaded() runs it.
    void LoadCodes();
    // Sorts Codes by field 1, in the user's locale, letter case ignored. Not
    // stable; entries move with their objects.
    void SortCodes();
    // Selects the first row whose entry's code equals `code` exactly, else
    // row 0; no row without rows or entries.
    void SelectCode(const QString &code);
    // The description of the first entry whose code equals `code` with the
    // letters A to Z folded; empty for an empty code or none found.
    QString DescriptionForCode(const QString &code) const;
    // The descriptions of the checked rows, joined with ",".
    QString CheckedDescriptions() const;
    // Whether one more row may be checked under MaxMulti.
    bool CanCheckMore() const;

    void Loaded() override;

    // Grey rows (csOwnerDrawFixed), check boxes (rcsMultiCode) and images
    // (Glyphs with Images), in this order; each repaints the whole row.
    void DrawItem(int index, const QRect &rect, TOwnerDrawState state) override;
    // The 15 x 15 check box at the rectangle's left edge, on its bottom.
    void DrawCheckBox(const QRect &rect, bool checked);
    // A sunken two-ring frame just inside the rectangle.
    void DrawCheckFrame(const QRect &rect, TdsCanvas &canvas);
    // Writes MultiText() on the face.
    void DrawMultiText();
    // What the multi-code face shows: the checked descriptions, or a prompt
    // while nothing is checked.
    QString MultiText() const;

protected:
    void DoExit() override;
    void KeyUp(int &key, Qt::KeyboardModifiers shift) override;
    void Change() override;
    void DropDown() override;

private:
    bool IsGrayEntry(int index) const;
    // The first entry whose code equals `code` with A to Z folded; -1 for
    // none or an empty code.
    int FindCodeFolded(const QString &code) const;
    void DrawGrayLayer(int index, const QRect &rect, TOwnerDrawState state);
    void DrawMultiCodeLayer(int index, const QRect &rect, TOwnerDrawState state);
    void DrawGlyphLayer(int index, const QRect &rect, TOwnerDrawState state);
    void RestorePreparedCanvas();
    void QuickSortCodes(int left, int right, const QCollator &collator);
    void ToggleCheck();
    void StepRow();

    // The canvas as the base prepared it for the row being drawn; each layer
    // starts from it.
    QColor m_preparedBrush;
    QColor m_preparedFontColor;

    TCodeStringList m_codes;
    QStringList m_grayCodes;
    std::uint8_t m_codeLength = 3;
    TdsComboStyle m_comboStyle = rcsStandard;
    int m_maxMulti = 0;
    QPointer<TdsImageList> m_images;
    bool m_glyphs = false;
    bool m_incremental = false;
    bool m_showCodes = false;
};
