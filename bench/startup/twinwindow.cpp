// SPDX-License-Identifier: MIT
// The second reference for the start-up of svpass: a plain Qt twin of the
// window. The same frame, title and menu bar as the bare window, and in the
// client area every control of the window's design as the Qt widget it is
// built on, at its place, with its font, text, items and state, but none of
// the program's own code (nor its colours). What the twin costs over the
// bare window is what Qt takes to show these controls.
//   startup_twin <design file written by startup_twin_design>

#include "bench/startup/referencewindow.h"
#include "bench/startup/twindesign.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextStream>

namespace {

QWidget *Made(const TwinControl &control, QWidget *parent)
{
    const QString &kind = control.kind;
    if (kind == QLatin1String("QTabWidget"))
        return new QTabWidget(parent);
    if (kind == QLatin1String("QSpinBox"))
        return new QSpinBox(parent);
    if (kind == QLatin1String("QComboBox")) {
        auto *combo = new QComboBox(parent);
        combo->addItems(control.items);
        combo->setCurrentIndex(control.state);
        return combo;
    }
    if (kind == QLatin1String("QLineEdit"))
        return new QLineEdit(control.text, parent);
    if (kind == QLatin1String("QListWidget")) {
        auto *list = new QListWidget(parent);
        for (int i = 0; i < control.items.size(); ++i)
            (new QListWidgetItem(control.items.at(i), list))
                ->setCheckState(control.checks.value(i) ? Qt::Checked : Qt::Unchecked);
        return list;
    }
    if (kind == QLatin1String("QGroupBox"))
        return new QGroupBox(control.text, parent);
    if (kind == QLatin1String("QRadioButton") || kind == QLatin1String("QCheckBox")) {
        QAbstractButton *button = kind == QLatin1String("QRadioButton")
            ? static_cast<QAbstractButton *>(new QRadioButton(control.text, parent))
            : new QCheckBox(control.text, parent);
        button->setChecked(control.state != 0);
        return button;
    }
    if (kind == QLatin1String("QPushButton"))
        return new QPushButton(control.text, parent);
    if (kind == QLatin1String("QLabel"))
        return new QLabel(control.text, parent);
    if (kind == QLatin1String("panel")) {
        // A raised frame, as the window's panels have bevels around them.
        auto *panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        if (!control.text.isEmpty())
            new QLabel(control.text, panel);
        return panel;
    }
    return new QWidget(parent);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    QList<TwinControl> controls;
    QHash<int, QString> tabs;
    for (QTextStream in(&file); !in.atEnd();) {
        const TwinControl control = TwinControlOf(in.readLine());
        if (control.kind == QLatin1String("tab"))
            tabs.insert(control.id, control.text);
        else
            controls.append(control);
    }
    if (controls.isEmpty())
        return 1;

    QMainWindow window(nullptr, kReferenceWindowFlags);
    QHash<int, QWidget *> made;
    for (const TwinControl &control : controls) {
        QWidget *parent = control.parent < 0 ? &window : made.value(control.parent);
        auto *pages = qobject_cast<QTabWidget *>(parent);
        QWidget *widget = Made(control, pages ? nullptr : parent);
        if (control.ownFont)
            widget->setFont(control.font);
        if (pages)
            pages->addTab(widget, tabs.value(control.id));
        else if (control.parent >= 0)
            widget->setGeometry(control.geometry);
        if (control.hidden && !pages)
            widget->hide();
        made.insert(control.id, widget);
    }
    SetUpReferenceWindow(window, made.value(controls.constFirst().id));
    window.show();
    return QApplication::exec();
}
