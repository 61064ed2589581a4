// SPDX-License-Identifier: MIT
// Writes the program's window as plain Qt widgets see it, for startup_twin:
// every control under the client area with the Qt class it is built on, its
// place, whether it is hidden, its own font, and its text, items and state.
//   startup_twin_design <file>

#include "bench/startup/twindesign.h"

#include "ui/widgets/panel.h"
#include "ui/tmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextStream>

namespace {

// Walks the widget tree from the client area down and writes a line for each control it reaches,
// the parent's before those of its children. Write() numbers the control and takes its place and
// font, Describe() adds the kind and contents and decides whether the children are visited. main()
// creates the window without showing it and starts the walk with parent -1, which gives the client
// area id 0.
class TDesignWriter
{
public:
    explicit TDesignWriter(QTextStream &out)
        : m_out(out)
    {
    }

    void Write(QWidget *widget, int parent)
    {
        TwinControl control;
        control.id = m_next++;
        control.parent = parent;
        control.geometry = widget->geometry();
        // isVisible() would be false for every control of a window that is not shown; isHidden()
        // tells the control's own state.
        control.hidden = widget->isHidden();
        // Set when the widget was given a font itself. An inherited font is written as "-".
        control.ownFont = widget->testAttribute(Qt::WA_SetFont);
        control.font = widget->font();
        const bool container = Describe(widget, control);
        m_out << TwinLine(control) << '\n';

        // Pages are reached through the tab widget's own list, which passes over the tab bar and
        // the stack it keeps inside.
        if (auto *pages = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < pages->count(); ++i) {
                // The id the page is about to get, kept because Write() moves m_next past the
                // whole page. If the page gets 6 and holds three controls, 7 to 9, m_next is 10
                // afterwards, yet the caption's line must say 6.
                const int page = m_next;
                Write(pages->widget(i), control.id);
                TwinControl tab;
                tab.id = page;
                tab.kind = QStringLiteral("tab");
                tab.text = pages->tabText(i);
                m_out << TwinLine(tab) << '\n';
            }
        } else if (container) {
            // Children that are no widgets, such as layouts, are skipped, and so are windows of
            // their own. For other kinds nothing below is written: the parts inside a combo box,
            // say, come with the Qt class itself.
            for (QObject *child : widget->children())
                if (auto *inner = qobject_cast<QWidget *>(child); inner && !inner->isWindow())
                    Write(inner, control.id);
        }
    }

private:
    // Fills in the kind and what it shows; true for a plain container.
    static bool Describe(QWidget *widget, TwinControl &control)
    {
        // The casts also accept derived classes, so a control of the program's own is written as
        // the Qt class beneath it.
        if (qobject_cast<QTabWidget *>(widget)) {
            control.kind = QStringLiteral("QTabWidget");
        } else if (qobject_cast<QSpinBox *>(widget)) {
            control.kind = QStringLiteral("QSpinBox");
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            control.kind = QStringLiteral("QComboBox");
            for (int i = 0; i < combo->count(); ++i)
                control.items.append(combo->itemText(i));
            // -1 when no item is chosen.
            control.state = combo->currentIndex();
        } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            control.kind = QStringLiteral("QLineEdit");
            control.text = field->text();
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            control.kind = QStringLiteral("QListWidget");
            for (int i = 0; i < list->count(); ++i) {
                control.items.append(list->item(i)->text());
                // One entry per item, so that checks and items share their indexes. A partly
                // checked item counts as not checked.
                control.checks.append(list->item(i)->checkState() == Qt::Checked);
            }
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            control.kind = QStringLiteral("QGroupBox");
            control.text = group->title();
            return true;
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // Radio buttons and check boxes are told apart here; any other button counts as a push
            // button.
            control.kind = qobject_cast<QRadioButton *>(widget) ? QStringLiteral("QRadioButton")
                : qobject_cast<QCheckBox *>(widget)              ? QStringLiteral("QCheckBox")
                                                                  : QStringLiteral("QPushButton");
            control.text = button->text();
            control.state = button->isChecked();
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            control.kind = QStringLiteral("QLabel");
            control.text = label->text();
        } else if (auto *panel = qobject_cast<TPanel *>(widget)) {
            control.kind = QStringLiteral("panel");
            control.text = panel->VisibleText();
            return true;
        } else {
            // Unknown widgets count as containers, so the controls inside them are still found.
            control.kind = QStringLiteral("QWidget");
            return true;
        }
        return false;
    }

    QTextStream &m_out;
    int m_next = 0;
};

} // namespace

// Exits with 2 when no file is named and with 1 when it can't be opened or the stream reports an
// error; bench_startup goes on only after a 0.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream out(&file);
    TfmMain window;
    // The twin gives the window's font to its client area, so that its menu
    // bar keeps the desktop's font as the window's does.
    window.centralWidget()->setFont(window.font());
    TDesignWriter(out).Write(window.centralWidget(), -1);
    return out.status() == QTextStream::Ok ? 0 : 1;
}
