// SPDX-License-Identifier: MIT
#pragma once

#include "controls/combo/dsCanvas.h"
#include "controls/dsColors.h"

#include <QComboBox>
#include <QFlags>
#include <QPointer>
#include <QStringList>

class QAbstractItemDelegate;
class QAbstractItemView;
class QCollator;
class QListView;

// How the base shows its rows: csDropDown (edit field and drop-down list),
// csSimple (edit field and a list that is always shown), csDropDownList
// (drop-down list only), csOwnerDrawFixed and csOwnerDrawVariable (drop-down
// list only, rows drawn by DrawItem with a fixed or a measured height).
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

enum TBorderStyle { bsNone, bsSingle };

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// Row states passed to DrawItem. Of these the pack's drawing reads only
// odSelected.
enum TOwnerDrawStateFlag {
    odSelected = 0x01,      // the row is the selected one (highlight colours)
    odFocused = 0x02,       // the control has the keyboard focus
    odDisabled = 0x04,      // the control is disabled
    odComboBoxEdit = 0x08,  // the face of the closed control, not a row of the list
};
using TOwnerDrawState = QFlags<TOwnerDrawStateFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TOwnerDrawState)

// The pack's combo box: the shared colour rule (Color, a grey background while
// disabled, LocColor while focused), a flat or sunken border, and Enter moving
// on to the next control. It also carries the parts of the base that Qt's
// combo box has in another form: the five Styles, ItemIndex, a per-row integer
// tag, owner-drawn rows and face through DrawItem, and click, change, select
// and drop-down notifications raised only by the user's actions.
class TdsCustomComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool Locator READ Locator WRITE SetLocator)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TColor LocColor READ LocColor WRITE SetLocColor)
    Q_PROPERTY(bool ShowGray READ ShowGray WRITE SetShowGray)
    Q_PROPERTY(bool EnterToTab READ EnterToTab WRITE SetEnterToTab)
    Q_PROPERTY(TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
    Q_PROPERTY(QStringList Items READ Items WRITE AssignItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool DroppedDown READ DroppedDown WRITE SetDroppedDown)

public:
    // The data role of the per-row tag (an int, 0 when never set).
    static constexpr int ItemTagRole = Qt::UserRole + 1;

    explicit TdsCustomComboBox(QWidget *parent = nullptr);
    // Starts in `style`, as if SetStyle(style) followed construction, without
    // first building the edit field that the default csDropDown has.
    explicit TdsCustomComboBox(TComboBoxStyle style, QWidget *parent = nullptr);
    ~TdsCustomComboBox() override;

    // Setting another border repaints; setting the same one does nothing.
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    // Read by the colour rule from its next run on.
    bool Locator() const { return m_locator; }
    void SetLocator(bool locator) { m_locator = locator; }
    // The configured normal background; setting it applies the colour rule.
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TColor LocColor() const { return m_locColor; }
    void SetLocColor(TColor color) { m_locColor = color; }
    // Grey background while disabled; setting it applies the colour rule.
    bool ShowGray() const { return m_showGray; }
    void SetShowGray(bool showGray);
    bool EnterToTab() const { return m_enterToTab; }
    void SetEnterToTab(bool enterToTab) { m_enterToTab = enterToTab; }
    // Letter case of what is typed into the edit field; setting it also
    // converts the text already there.
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase charCase);

    // The list-only styles are not editable; csSimple shows its list below the
    // edit field at all times. Setting a style keeps the rows and ItemIndex.
    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle style);
    // Row height of the owner-drawn styles (the starting height of a measured
    // row in csOwnerDrawVariable); the other styles keep the base's rows.
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);
    // Rows kept in the order of the user's locale, letter case ignored, also
    // as they are added.
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);
    // Without the 3D look a single border is a flat black line.
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool ctl3D);

    // The rows' texts; assigning replaces the rows by a copy, with tags 0.
    QStringList Items() const;
    void AssignItems(const QStringList &items);
    // A batch update of the rows: no repaint until the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    // The selected row, -1 for none. Setting it raises no notification.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    // The integer each row carries beside its text.
    int ItemTag(int index) const;
    void SetItemTag(int index, int tag);
    // The edit field's text, or the selected row's text in a list-only style.
    // Setting it in a list-only style selects the row with that text, if any.
    QString Text() const { return currentText(); }
    void SetText(const QString &text);
    // Whether the drop-down list is open.
    bool DroppedDown() const;
    void SetDroppedDown(bool droppedDown);
    // Where row `index` lies in the open list, in the list's coordinates;
    // empty while the list is closed.
    QRect ItemRect(int index) const;

    // Whether the keyboard focus is in the edit field (or the always-shown
    // list of csSimple). The list-only styles have neither, so this is false
    // for them whatever has the focus.
    bool Focused() const;

    // Sets the background from focus, Locator, the enabled state and ShowGray.
    void UpdateColor();
    // The background UpdateColor last chose.
    TColor ShownColor() const { return m_shownColor; }

    // Called once by a window built in code after it has set the properties.
    virtual void Loaded();

    // The owner-draw call, for row `index` of the open list or, with the
    // odComboBoxEdit state, for the face while a row is selected. Canvas() is
    // prepared beforehand: the control's font, and the displayed background as
    // the brush, or the highlight colours for a selected row. This one raises
    // OnDrawItem if a receiver is connected, else fills the rectangle and writes
    // the row's text 2 pixels in from its left edge.
    virtual void DrawItem(int index, const QRect &rect, TOwnerDrawState state);
    // The surface of the drawing in progress; null outside drawing.
    TdsCanvas *Canvas() const { return m_canvas; }

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void OnReturn();
    void OnCodeChange();
    // After the user selects a row with the mouse or the keyboard; never when
    // the program sets ItemIndex or changes the rows.
    void OnClick();
    // After a user selection (unless OnSelect has a receiver) and after an
    // edit in the edit field.
    void OnChange();
    // After OnClick, instead of OnChange, when a receiver is connected.
    void OnSelect();
    // When the list is about to open.
    void OnDropDown();
    void OnEnter();
    void OnExit();
    // A typed character; a receiver may replace it, '\0' drops it.
    void OnKeyPress(QChar &key);
    // A key released, as a Qt key code; a receiver may replace it.
    void OnKeyUp(int &key, Qt::KeyboardModifiers shift);
    // Replaces the plain row drawing of DrawItem when connected.
    void OnDrawItem(TdsCanvas *canvas, int index, const QRect &rect, TOwnerDrawState state);
    // Lets a receiver set the height of a row in csOwnerDrawVariable.
    void OnMeasureItem(int index, int &height);

protected:
    // Focus entered or left, not counting the focus taken for a moment by the
    // list, a context menu or the menu bar, nor the window losing activation.
    virtual void DoEnter();
    virtual void DoExit();
    // A typed character, Enter as '\r'; '\0' keeps it from the base.
    virtual void KeyPress(QChar &key);
    virtual void KeyUp(int &key, Qt::KeyboardModifiers shift);
    virtual void Click();
    virtual void Change();
    virtual void Select();
    virtual void DropDown();
    virtual void MeasureItem(int index, int &height);
    // Adds rows at the end in the order given, also while Sorted: rows that
    // must stay in step with a list of their own.
    void AddItemsInOrder(const QStringList &items);
    // A colour of the pack resolved against the surrounding palette, not the
    // control's own (whose Base role the colour rule overwrites).
    QColor Resolve(TColor color) const;
    // Rows and code entries are ordered alike: by the user's locale, letter
    // case ignored.
    static QCollator SortCollator();

    void initStyleOption(QStyleOptionComboBox *option) const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool IsOwnerDrawn() const;
    QAbstractItemDelegate *OwnerDrawDelegate();
    // Makes the drop-down list if the base has not yet, and watches it.
    void PrepareList();
    void UserSelected(int index);
    void SetUpEditField();
    // Puts the edit field's text in CharCase.
    void ConvertEditText();
    // KeyPress, then CharCase in an edit field; the key to type, or '\0' to
    // drop it.
    QChar PassKey(QChar typed);
    // Hands the key to the base: the original event when the key came through
    // unchanged, otherwise an event of the replacing key.
    void TypeKey(QKeyEvent *event, QChar typed, QChar key);
    void SetUpSimpleList();
    int SimpleEditHeight() const;
    void PaintFace();
    void PaintBorder();
    void ApplyBackground(TColor color);
    void SortRowsFrom(int first, int last);
    void SortAllRows();
    // Draws a row or the face through DrawItem on a prepared canvas.
    void DrawRow(QPainter &painter, int index, const QRect &rect, TOwnerDrawState state);
    // The height of an owner-drawn row: ItemHeight, or as MeasureItem sets
    // it in csOwnerDrawVariable.
    int RowHeight(int index);

    TBorderStyle m_borderStyle = bsSingle;
    bool m_locator = false;
    TColor m_color = clWindow;
    TColor m_locColor = clAqua;
    bool m_showGray = true;
    bool m_enterToTab = true;
    TEditCharCase m_charCase = ecNormal;
    TComboBoxStyle m_style = csDropDown;
    int m_itemHeight = 16;
    bool m_sorted = false;
    bool m_ctl3D = true;

    TColor m_shownColor = clWindow;
    int m_updateCount = 0;
    bool m_sorting = false;
    bool m_focused = false;              // between a real entry and a real exit
    TdsCanvas *m_canvas = nullptr;
    QAbstractItemDelegate *m_delegate = nullptr;   // rows of the owner-drawn styles, made on first use
    QPointer<QAbstractItemDelegate> m_baseDelegate;
    QPointer<QAbstractItemView> m_filteredList;   // the list whose key releases are watched
    bool m_listScrollBarPending = false;           // made list-only; see the constructor
    QListView *m_simpleList = nullptr;   // csSimple only
};

