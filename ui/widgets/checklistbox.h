// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>
#include <QStringList>

// A list whose items each carry a check box. The click event is raised when
// the user clicks an item or moves the selection with the keyboard; the
// click-check event when the user toggles an item's check (mouse on the box,
// or Space). Setting a check in code raises neither. Every row is
// ItemHeight high, its check box drawn to fit the row.
class TCheckListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)

public:
    explicit TCheckListBox(QWidget *parent = nullptr);

    QStringList Items() const;
    // New items start unchecked.
    void SetItems(const QStringList &items);

    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

signals:
    void OnClick();
    void OnClickCheck();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ItemChanged(QListWidgetItem *item);

    QList<bool> m_checks;   // the checks as last reported, to tell check changes apart
    int m_itemHeight = 16;
    bool m_settingCheck = false;
};
