// SPDX-License-Identifier: MIT
// The window under a dark palette, as a platform theme sets it: every text
// of an enabled control stands out from what is drawn behind it (contrast at
// least 4.5:1), and every unticked check box and radio button stands out at
// least 3:1, measured on the window's pixels. The result panel keeps the
// colours of its design and is left out.

#include "tests/common/contrast.h"
#include "controls/edit/dsEdit.h"
#include "controls/combo/dscombo.h"
#include "tests/ui/mainwindowtest.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"
#include "ui/tmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// One text of the window: where it is drawn (in the window) and whose it is.
struct TextArea
{
    // Names the text in a failure message. focusedFieldsStandOut also compares it with the object
    // name, so edit fields and combos must get no suffix.
    QString what;
    QRect rect;
    QRect around = {};   // for an indicator, the control it stands in
};

// mapTo only shifts a point, so moving the corner and keeping the size is enough. The result is
// used as a pixel position in a grab of the window, which matches at a device pixel ratio of 1.
QRect InWindow(const QWidget *widget, const QRect &rect)
{
    return QRect(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
}

// Where each enabled, visible control of the window draws its text.
QList<TextArea> TextAreas(const TfmMain &window)
{
    QList<TextArea> areas;
    const auto add = [&](const QWidget *widget, const QRect &rect, const QString &what) {
        areas.append({widget->objectName() + what, InWindow(widget, rect)});
    };
    // The search goes down through nested widgets. Those on hidden pages are skipped as not
    // visible, and those that are windows of their own as their pixels are not in this window's
    // grab.
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget == window.pPassword
            || widget->window() != &window)
            continue;
        QStyle *style = widget->style();
        if (auto *field = qobject_cast<TdsEdit *>(widget)) {
            // Three pixels off each side keep the frame out, whose colour could otherwise be taken
            // for the text.
            add(field, field->rect().adjusted(3, 3, -3, -3), QString());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            QStyleOptionComboBox option;
            // initFrom fills in what widgets share, such as rectangle, state and palette. What
            // belongs to one kind of control, here the sub-controls, has to be set by hand before
            // the style is asked.
            option.initFrom(combo);
            option.subControls = QStyle::SC_All;
            add(combo, style->subControlRect(QStyle::CC_ComboBox, &option,
                                             QStyle::SC_ComboBoxEditField, combo),
                QString());
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A label without text would show a single colour and be reported as having no text
            // drawn.
            if (!label->text().isEmpty())
                add(label, label->rect(), QString());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The contents element leaves out the indicator, so the outline of a check box or
            // radio button cannot pass for its text.
            const QStyle::SubElement contents =
                qobject_cast<QCheckBox *>(button)      ? QStyle::SE_CheckBoxContents
                : qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
                                                       : QStyle::SE_PushButtonContents;
            // The contents rectangle a style gives may reach beyond the button, where pixels of
            // other controls would be counted.
            add(button, style->subElementRect(contents, &option, button).intersected(button->rect()),
                QString());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            // Title, alignment and the two sub-controls are set because the style works out the
            // title's place from them.
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = group->alignment();
            add(group, style->subControlRect(QStyle::CC_GroupBox, &option,
                                             QStyle::SC_GroupBoxLabel, group),
                QStringLiteral(" title"));
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            // The text starts after the check box and a small gap; with an indicator 13 pixels
            // wide, 19 pixels in.
            const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
            for (int row = 0; row < list->count(); ++row) {
                // The list may be scrolled. A row partly in view is measured on the part that
                // shows, and a row out of view gives an empty rectangle and is skipped.
                const QRect item = list->visualItemRect(list->item(row))
                                       .adjusted(indicator, 0, 0, 0)
                                       .intersected(list->viewport()->rect());
                if (!item.isEmpty())
                    add(list->viewport(), item, QStringLiteral(" row %1").arg(row));
            }
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            // A hidden tab draws nothing and would be reported for lack of text.
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (tabs->isTabVisible(tab))
                    add(tabs, tabs->tabRect(tab).adjusted(4, 3, -4, -3),
                        QStringLiteral(" tab %1").arg(tab));
        } else if (auto *menu = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *item : menu->actions())
                add(menu, menu->actionGeometry(item).adjusted(2, 2, -2, -2),
                    QLatin1Char(' ') + item->text());
        }
    }
    return areas;
}

// The background is the colour most pixels of the area have, the text the
// one that stands out most from it.
QString ContrastFault(const QImage &image, const TextArea &area)
{
    std::map<QRgb, int> counts;
    const QRect rect = area.rect.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y)];
    // Also covers an area wholly outside the image, which gives no counts at all; the search for
    // the largest count below needs at least one.
    if (counts.size() < 2)
        return area.what + QStringLiteral(": no text drawn");
    const QColor background(
        std::max_element(counts.begin(), counts.end(),
                         [](const auto &a, const auto &b) { return a.second < b.second; })
            ->first);
    // Smoothed letter edges blend text and background and so contrast less than the strokes.
    // Taking the strongest colour measures the strokes.
    QColor text = background;
    for (const auto &entry : counts)
        if (Contrast(QColor(entry.first), background) > Contrast(text, background))
            text = QColor(entry.first);
    const double contrast = Contrast(text, background);
    // An empty string means the text passes; Faults relies on that. The limit is compared
    // unrounded, so 4.499 fails although the message shows it as 4.50.
    if (contrast >= 4.5)
        return QString();
    return QStringLiteral("%1: %2 on %3, %4:1")
        .arg(area.what, text.name(), background.name(), QString::number(contrast, 'f', 2));
}

// Where each enabled, visible, unticked check box and radio button of the
// window draws its indicator: the indicator's column at the start of the
// button (or of the check list's row), the whole height.
QList<TextArea> UntickedIndicators(const TfmMain &window)
{
    QList<TextArea> areas;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != &window)
            continue;
        QStyle *style = widget->style();
        // Ticked buttons are left out, because the colour of the mark could be taken for the
        // outline. The two casts keep checkable push buttons out.
        if (auto *button = qobject_cast<QAbstractButton *>(widget);
            button && button->isCheckable() && !button->isChecked()
            && (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))) {
            // Styles may size the two kinds of indicator differently, so each is measured by its
            // own metric.
            const int side = style->pixelMetric(qobject_cast<QCheckBox *>(button)
                                                    ? QStyle::PM_IndicatorWidth
                                                    : QStyle::PM_ExclusiveIndicatorWidth);
            // A button without an object name is reported by its text. The column is counted from
            // the left edge, which suits a left-to-right layout.
            areas.append({button->objectName().isEmpty() ? button->text() : button->objectName(),
                          InWindow(button, QRect(0, 0, side + 1, button->height())),
                          InWindow(button, button->rect())});
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            const int side = style->pixelMetric(QStyle::PM_IndicatorWidth) + 3;
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->checkState() != Qt::Unchecked)
                    continue;
                // The whole row, clipped to the view, is passed on as the surroundings; the box is
                // its first few pixels.
                const QRect item = list->visualItemRect(list->item(row));
                const QRect box = QRect(item.left(), item.top(), side, item.height())
                                      .intersected(list->viewport()->rect());
                if (!box.isEmpty())
                    areas.append({QStringLiteral("%1 row %2").arg(list->objectName(), QString::number(row)),
                                  InWindow(list->viewport(), box),
                                  InWindow(list->viewport(),
                                           item.intersected(list->viewport()->rect()))});
            }
        }
    }
    return areas;
}

// The indicator's background is the colour most pixels of its control have;
// its outline the one of the indicator that stands out most from it.
double IndicatorContrast(const QImage &image, const TextArea &area, QString *found)
{
    const auto countsIn = [&image](const QRect &area) {
        std::map<QRgb, int> counts;
        const QRect rect = area.intersected(image.rect());
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++counts[image.pixel(x, y)];
        return counts;
    };
    const std::map<QRgb, int> around = countsIn(area.around);
    // Nothing of the control lies in the image. Zero is below the limit, so the caller reports it,
    // with no colours in the message since found is left unset.
    if (around.empty())
        return 0;
    // Taken from the whole control because in the narrow indicator column the box's own fill or
    // outline could be the commonest colour.
    const QColor background(
        std::max_element(around.begin(), around.end(),
                         [](const auto &a, const auto &b) { return a.second < b.second; })
            ->first);
    QColor outline = background;
    // If no pixel of the column stands out, the outline stays equal to the background and the
    // result is 1:1, which fails.
    for (const auto &entry : countsIn(area.rect))
        if (Contrast(QColor(entry.first), background) > Contrast(outline, background))
            outline = QColor(entry.first);
    *found = QStringLiteral("%1 on %2").arg(outline.name(), background.name());
    return Contrast(outline, background);
}

} // namespace

class tst_darkpalette : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextStandsOut_data();
    void everyTextStandsOut();
    void focusedFieldsStandOut();
    // Runs over the same three pages as the text test, so a new page is added in one place.
    void untickedIndicatorsStandOut_data() { everyTextStandsOut_data(); }
    void untickedIndicatorsStandOut();
    void lightPaletteKeepsTheDesignBlack();

private:
    QStringList Faults(const QList<TextArea> &areas) const;

    QPalette m_lightPalette;
};

void tst_darkpalette::initTestCase()
{
    // This slot hides the base class's one of the same name, so the base's setup runs only if
    // called here. The same goes for init and cleanup.
    MainWindowTest::initTestCase();
    // Kept before the first init replaces it; cleanup and the light palette test both put this
    // copy back.
    m_lightPalette = QApplication::palette();
}

void tst_darkpalette::init()
{
    // Set before the base's init, so that whatever it prepares starts out under the dark palette.
    QApplication::setPalette(DarkPalette());
    MainWindowTest::init();
}

void tst_darkpalette::cleanup()
{
    // The reverse of init: the base cleans up first, then the light palette returns, so no palette
    // change reaches a test's widgets while they are being dropped.
    MainWindowTest::cleanup();
    QApplication::setPalette(m_lightPalette);
}

QStringList tst_darkpalette::Faults(const QList<TextArea> &areas) const
{
    // One picture serves the whole list of areas, so the page and focus must be as wanted before
    // the call.
    const QImage image = w->grab().toImage();
    QStringList faults;
    for (const TextArea &area : areas)
        if (const QString fault = ContrastFault(image, area); !fault.isEmpty())
            faults << fault;
    return faults;
}

void tst_darkpalette::everyTextStandsOut_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Puzzle Mode") << 0;
    QTest::newRow("Vs. Mode") << 1;
    QTest::newRow("Stage Clear Mode") << 2;
}

void tst_darkpalette::everyTextStandsOut()
{
    QFETCH(int, page);
    w->PageControl1->setCurrentIndex(page);
    const QList<TextArea> areas = TextAreas(*w);
    // Too few areas would mean that the search found little to measure, and an empty list of
    // faults would then prove nothing.
    QVERIFY(areas.size() > 10);
    const QStringList faults = Faults(areas);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

void tst_darkpalette::untickedIndicatorsStandOut()
{
    QFETCH(int, page);
    w->PageControl1->setCurrentIndex(page);
    const QList<TextArea> areas = UntickedIndicators(*w);
    // With no indicator found the loop below would pass without measuring anything.
    QVERIFY(!areas.isEmpty());
    const QImage image = w->grab().toImage();
    QStringList faults;
    for (const TextArea &area : areas) {
        QString colours;
        const double contrast = IndicatorContrast(image, area, &colours);
        if (contrast < 3)
            faults << QStringLiteral("%1: %2, %3:1").arg(area.what, colours, QString::number(contrast, 'f', 2));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

// The locator's cyan is light: the focused fields show dark text on it.
void tst_darkpalette::focusedFieldsStandOut()
{
    QStringList faults;
    for (int page = 0; page < 3; ++page) {
        w->PageControl1->setCurrentIndex(page);
        for (QWidget *control : w->PageControl1->currentWidget()->findChildren<QWidget *>()) {
            auto *field = qobject_cast<TdsEdit *>(control);
            auto *combo = qobject_cast<TdsComboBox *>(control);
            if ((!field && !combo) || !control->isVisible() || !control->isEnabled())
                continue;
            control->setFocus(Qt::TabFocusReason);
            // The focused look is what is measured, so the grab has to wait until the focus has
            // arrived.
            QTRY_VERIFY(control->hasFocus());
            // Focus by Tab selects the field's text, and the selection colours would then be
            // measured instead of the text on the focused background.
            if (field)
                field->deselect();
            // The areas are worked out again for each control, but only the focused one is
            // measured. Faults takes a new picture each time, since the focus has moved.
            for (const TextArea &area : TextAreas(*w))
                if (area.what == control->objectName())
                    faults << Faults({area});
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

// The design's black stays on a light palette, focused or not.
void tst_darkpalette::lightPaletteKeepsTheDesignBlack()
{
    // The window from init was made under the dark palette. It is dropped before the palette
    // changes, and a new one is built so that its colours are worked out from the light palette
    // from the start.
    w.reset();
    QApplication::setPalette(m_lightPalette);
    w = std::make_unique<TfmMain>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    for (TdsEdit *field : w->findChildren<TdsEdit *>())
        QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
    // One field is focused to show that the change of background on focus leaves the text black.
    w->ePuzMin->setFocus(Qt::TabFocusReason);
    QCOMPARE(w->ePuzMin->palette().color(QPalette::Text), QColor(Qt::black));
}

QTEST_MAIN(tst_darkpalette)
#include "tst_darkpalette.moc"
