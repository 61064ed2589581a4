// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

// A captioned group holding one radio button per item, as its children in
// item order, spread evenly over the group's height in Columns columns. Each
// item's indicator fits its row, drawn smaller than the style's where the
// rows are tighter than the style's buttons. Captions wider than the group
// (a wider substitute font) widen it into the free room to its right.
// Exactly one item is selected once ItemIndex is set. The click event is
// raised when the user selects another item (mouse, arrow keys or access
// key), never when ItemIndex is set in code.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QString Caption() const { return title(); }
    void SetCaption(const QString &caption);

    // Replacing the items makes new buttons and leaves no item selected.
    QStringList Items() const { return m_items; }
    void SetItems(const QStringList &items);

    // -1 while no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

    int Columns() const { return m_columns; }
    void SetColumns(int columns);

    // The button of item `index`.
    QRadioButton *Button(int index) const { return m_buttons.value(index); }

signals:
    void OnClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRect ItemsArea() const;   // inside the frame, below the caption
    void ArrangeButtons();
    void FitCaptions();
    void ButtonToggled(bool checked);

    static constexpr int kIndent = 4;   // between the frame and the buttons

    QStringList m_items;
    QList<QRadioButton *> m_buttons;
    int m_columns = 1;
    int m_designWidth = -1;   // until the first fit
    bool m_settingIndex = false;
};
