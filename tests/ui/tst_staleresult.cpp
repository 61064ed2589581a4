// SPDX-License-Identifier: MIT
// A password left standing after a change of the page's inputs is not
// offered for copying: for each input control of each page, a change made
// through the control itself either empties the result, or leaves the
// password shown with Copy Password withdrawn and the panel saying why, or
// (a change undone at once) leaves it to copy. Inputs brought back to those
// the password was made from make it the page's again.

#include "tests/ui/mainwindowtest.h"

#include "ui/widgets/checkbox.h"
#include "controls/edit/dsEdit.h"
#include "ui/widgets/panel.h"
#include "ui/passwordload.h"
#include "engine/svpuzzle.h"
#include "engine/makepassword.h"
#include "engine/svmodel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

const QString kStaleNote = QStringLiteral("Made before the last change: press Make Password.");

// What a change leaves of the shown password.
enum class After { Stale, Emptied, Current };

struct ChangeRow
{
    const char *name;
    const char *control;   // the control the change is made through
    QStringList setup;     // before the password is made
    QStringList change;
    After after;
};

// Steps, besides runSteps's: "page:N" (its tab clicked), "delete:field" (its
// text deleted, which types nothing, then Tab), "paste:field=text" (pasted
// with Ctrl+V, then Tab), "item:group=N" (a radio item clicked),
// "toggle:list=N" (Space on a row), "space:control", "alt:X" (an access key).
// A field is emptied and left: it shows its least value again.
const ChangeRow kRows[] = {
    {"stage, first part, emptied", "ePuzStageHi", {"ePuzStageHi=3"}, {"delete:ePuzStageHi"},
     After::Stale},
    {"stage, first part, typed", "ePuzStageHi", {}, {"ePuzStageHi=3"}, After::Emptied},
    {"stage, second part, emptied", "ePuzStageLo", {"ePuzStageLo=4"}, {"delete:ePuzStageLo"},
     After::Stale},
    {"stage, second part, pasted", "ePuzStageLo", {}, {"paste:ePuzStageLo=4"}, After::Emptied},
    {"hours, emptied", "ePuzHours", {"ePuzHours=2"}, {"delete:ePuzHours"}, After::Stale},
    {"minutes, emptied", "ePuzMin", {"ePuzMin=15"}, {"delete:ePuzMin"}, After::Stale},
    {"seconds, emptied", "ePuzSec", {"ePuzSec=30"}, {"delete:ePuzSec"}, After::Stale},
    {"seconds, typed", "ePuzSec", {}, {"ePuzSec=30"}, After::Emptied},
    {"seconds at 0, emptied: the same number", "ePuzSec", {"ePuzSec=0"}, {"delete:ePuzSec"},
     After::Current},
    {"extra set, clicked", "chPuzExtra", {}, {"+chPuzExtra"}, After::Stale},
    {"extra set, access key", "chPuzExtra", {}, {"alt:E"}, After::Stale},
    {"extra set, Space", "chPuzExtra", {}, {"space:chPuzExtra"}, After::Emptied},
    {"extra set, clicked twice", "chPuzExtra", {}, {"+chPuzExtra", "+chPuzExtra"},
     After::Current},
    {"Vs. stage", "cbVsStage", {"page:1"}, {"cbVsStage=3"}, After::Stale},
    {"Vs. stage, and back", "cbVsStage", {"page:1"}, {"cbVsStage=3", "cbVsStage=0"},
     After::Current},
    {"difficulty", "chVsDifficulty", {"page:1"}, {"item:chVsDifficulty=2"}, After::Stale},
    {"continues, emptied", "eVsContinues", {"page:1", "eVsContinues=9"},
     {"delete:eVsContinues"}, After::Stale},
    {"continues, typed", "eVsContinues", {"page:1"}, {"eVsContinues=9"}, After::Emptied},
    {"freed character, Custom", "clbVsChars", {"page:1", "item:rgVsCharOptions=1"},
     {"toggle:clbVsChars=2"}, After::Stale},
    {"freed character, Stage Sync undoes it", "clbVsChars", {"page:1"}, {"toggle:clbVsChars=2"},
     After::Current},
    {"character in use", "cbVsUseChar", {"page:1", "item:rgVsCharOptions=1"}, {"cbVsUseChar=4"},
     After::Stale},
    {"character option", "rgVsCharOptions", {"page:1"}, {"item:rgVsCharOptions=2"},
     After::Stale},
    {"best ending", "chVsGoodEnding", {"page:1"}, {"+chVsGoodEnding"}, After::Stale},
    {"custom stage", "rbClearCustom", {"page:2", "+rbClearFinal"}, {"+rbClearCustom"},
     After::Stale},
    {"special stage", "rbClearSpecial", {"page:2"}, {"+rbClearSpecial"}, After::Stale},
    {"final stage", "rbClearFinal", {"page:2"}, {"+rbClearFinal"}, After::Stale},
    {"Stage Clear stage, first part, emptied", "eClearStageHigh", {"page:2", "eClearStageHigh=3"},
     {"delete:eClearStageHigh"}, After::Stale},
    {"Stage Clear stage, second part, emptied", "eClearStageLow", {"page:2", "eClearStageLow=2"},
     {"delete:eClearStageLow"}, After::Stale},
    {"Stage Clear stage, second part, typed", "eClearStageLow", {"page:2"},
     {"eClearStageLow=2"}, After::Emptied},
    {"special stage cleared", "ckClearSpecialDone", {"page:2", "eClearStageHigh=5"},
     {"+ckClearSpecialDone"}, After::Emptied},
    {"score, emptied", "eClearScore", {"page:2", "eClearScore=500"}, {"delete:eClearScore"},
     After::Stale},
    {"score, typed", "eClearScore", {"page:2"}, {"eClearScore=500"}, After::Emptied},
    {"another page", "PageControl1", {}, {"page:2"}, After::Emptied},
};

} // namespace

class tst_staleresult : public MainWindowTest
{
    Q_OBJECT

private slots:
    void changeOfEachControl_data();
    void changeOfEachControl();
    void everyInputControlIsCovered();
    void extraSetByAccessKey();
    void noWayCopiesAStalePassword();
    void readPasswordIsCurrent();
    void captionNotShownByTheWindow_data();
    void captionNotShownByTheWindow();

private:
    void step(const QString &step);
    void steps(const QStringList &list)
    {
        for (const QString &one : list) {
            step(one);
            if (QTest::currentTestFailed())
                return;
        }
    }
    bool copyOffered() const { return w->mCopyPassword->isEnabled(); }
    QString note() const { return w->pPassword->toolTip(); }
};

void tst_staleresult::step(const QString &step)
{
    const QString kind = step.section(u':', 0, 0);
    const QString rest = step.section(u':', 1);
    const QString name = rest.section(u'=', 0, 0);
    const QString value = rest.section(u'=', 1);
    if (!step.contains(u':')) {
        runSteps({step});
    } else if (kind == QLatin1String("page")) {
        showPage(rest.toInt());
    } else if (kind == QLatin1String("delete")) {
        typeInto(name, QString());
        QTest::keyClick(child<TdsEdit>(name), Qt::Key_Delete);
        QCOMPARE(child<TdsEdit>(name)->text(), QString());
        QTest::keyClick(child<TdsEdit>(name), Qt::Key_Tab);
    } else if (kind == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(value);
        typeInto(name, QString());
        QTest::keyClick(child<TdsEdit>(name), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(child<TdsEdit>(name)->text(), value);
        QTest::keyClick(child<TdsEdit>(name), Qt::Key_Tab);
    } else if (kind == QLatin1String("item")) {
        clickRadioItem(name, value.toInt());
    } else if (kind == QLatin1String("toggle")) {
        toggleChecked(name, value.toInt());
    } else if (kind == QLatin1String("space")) {
        auto *control = child<QWidget>(name);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Space);
    } else if (kind == QLatin1String("alt")) {
        QTest::keyClick(w.get(), Qt::Key(rest.at(0).unicode()), Qt::AltModifier);
        // An access key clicks its button a moment later, as a user sees it.
        const auto buttons = w->findChildren<QAbstractButton *>();
        QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(),
                                 [](const QAbstractButton *button) { return button->isDown(); }));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

void tst_staleresult::changeOfEachControl_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<After>("after");
    for (const ChangeRow &row : kRows)
        QTest::newRow(row.name) << row.setup << row.change << row.after;
}

void tst_staleresult::changeOfEachControl()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, change);
    QFETCH(After, after);

    steps(setup);
    makePasswordClick();
    const QString shown = w->pPassword->Caption();
    QVERIFY(!shown.isEmpty());
    QVERIFY(copyOffered());
    QCOMPARE(note(), QString());

    steps(change);
    QVERIFY(!QTest::currentTestFailed());
    switch (after) {
    case After::Stale:
        QCOMPARE(w->pPassword->Caption(), shown);
        QVERIFY(!copyOffered());
        QCOMPARE(note(), kStaleNote);
        QCOMPARE(w->pPassword->accessibleDescription(), kStaleNote);
        break;
    case After::Emptied:
        // Nothing shown, nothing to copy, and nothing to explain.
        QCOMPARE(w->pPassword->Caption(), QString());
        QVERIFY(!copyOffered());
        QCOMPARE(note(), QString());
        QCOMPARE(w->pPassword->accessibleDescription(), QString());
        break;
    case After::Current:
        QCOMPARE(w->pPassword->Caption(), shown);
        QVERIFY(copyOffered());
        QCOMPARE(note(), QString());
        break;
    }

    // Make Password makes the page's password, to copy again.
    makePasswordClick();
    QVERIFY(copyOffered());
    QCOMPARE(note(), QString());
    QCOMPARE(w->pPassword->accessibleDescription(), QString());
}

// The table above changes every input of every page; a control added to a
// page needs its row.
void tst_staleresult::everyInputControlIsCovered()
{
    QSet<QString> covered;
    for (const ChangeRow &row : kRows)
        covered << QLatin1String(row.control);
    QSet<QString> inputs;
    for (QWidget *page : {w->tsPuzzle, w->tsVS, w->tsStageClear}) {
        for (QWidget *control : page->findChildren<QWidget *>()) {
            const bool input = qobject_cast<TdsEdit *>(control) || qobject_cast<QComboBox *>(control)
                || qobject_cast<QListWidget *>(control) || qobject_cast<QGroupBox *>(control)
                || (qobject_cast<QAbstractButton *>(control)
                    && !qobject_cast<QGroupBox *>(control->parentWidget()));
            // The character-set selector is never shown and cannot be changed.
            if (input && control != w->sePWCharSet)
                inputs << control->objectName();
        }
    }
    QCOMPARE(inputs.size(), 20);
    inputs << QStringLiteral("PageControl1");
    QCOMPARE(inputs - covered, QSet<QString>());
}

// Puzzle 1-1: Alt+E ticks the extra set and the page's password becomes
// another one; the one shown is not to be copied.
void tst_staleresult::extraSetByAccessKey()
{
    makePasswordClick();
    QCOMPARE(w->pPassword->VisibleText(), QString("  FP5D29C!"));
    QTest::keyClick(w.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(w->chPuzExtra->isChecked());
    QCOMPARE(w->pPassword->VisibleText(), QString("  FP5D29C!"));
    QCOMPARE(svpuzzle::makePassword(w->PuzzlePageProgress(), svmodel::Edition::Skelvane),
             std::string("FP5D29J!"));
    QVERIFY(!copyOffered());
    makePasswordClick();
    QCOMPARE(w->pPassword->VisibleText(), QString("  FP5D29J!"));
    QVERIFY(copyOffered());
}

// Neither the shortcut, the menu, the panel's context menu nor a double-click
// copies a password the page no longer makes.
void tst_staleresult::noWayCopiesAStalePassword()
{
    makePasswordClick();
    QTest::mouseClick(w->chPuzExtra, Qt::LeftButton, {}, QPoint(8, w->chPuzExtra->height() / 2));
    QVERIFY(!copyOffered());
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));

    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboard->text(), QString("before"));
    QTest::mouseDClick(w->pPassword, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QString("before"));
    w->mCopyPassword->trigger();
    QCOMPARE(clipboard->text(), QString("before"));
    QVERIFY(w->mPassword->actions().contains(w->mCopyPassword));
    QCOMPARE(w->pPassword->actions(), QList<QAction *>{w->mCopyPassword});

    // The context menu offers the entry disabled.
    bool offered = true;
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            offered = menu->actions().contains(w->mCopyPassword) && w->mCopyPassword->isEnabled();
            menu->close();
        }
    });
    const QPoint at = w->pPassword->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->pPassword->mapToGlobal(at));
    QApplication::sendEvent(w->pPassword, &event);
    QVERIFY(!offered);
}

// A password loaded from the Read Password dialog is the page's as filled.
void tst_staleresult::readPasswordIsCurrent()
{
    const svmodel::VsProgress vs{.stage = 4, .difficulty = 1, .continues = 3};
    const std::string password = *svpuzzle::makePassword(vs, svmodel::Edition::Skelvane, [] { return true; });
    w->LoadPassword({.edition = svmodel::Edition::Skelvane, .filling = vs, .password = password});
    QCOMPARE(w->pPassword->VisibleText(), QStringLiteral("  ") + QString::fromStdString(password));
    QVERIFY(copyOffered());
    selectInCombo(QStringLiteral("cbVsStage"), 5);
    QVERIFY(!copyOffered());
    QCOMPARE(note(), kStaleNote);
}

// The window copies the password it showed, never a text read back from the
// panel: a caption put there by anything else (emptied, or another text)
// leaves nothing to copy, and no note about a change of the page.
void tst_staleresult::captionNotShownByTheWindow_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("emptied") << QString();
    QTest::newRow("another password") << QStringLiteral("  FP5D29J!");
}

void tst_staleresult::captionNotShownByTheWindow()
{
    QFETCH(QString, caption);
    makePasswordClick();
    QVERIFY(copyOffered());
    w->pPassword->SetCaption(caption);
    QVERIFY(!copyOffered());
    QCOMPARE(note(), QString());
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    w->mCopyPassword->trigger();
    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboard->text(), QString("before"));
    makePasswordClick();
    QVERIFY(copyOffered());
    w->mCopyPassword->trigger();
    QCOMPARE(clipboard->text(), QString("FP5D29C!"));
}

QTEST_MAIN(tst_staleresult)
#include "tst_staleresult.moc"
