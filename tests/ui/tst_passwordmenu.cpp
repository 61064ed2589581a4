// SPDX-License-Identifier: MIT
// The Password menu and copying the result: where the menu stands, its
// shortcuts beside the fields' own keys, what Copy Password puts on the
// clipboard, when it can be used, and the result panel's context menu and
// double-click. Every test drives a fresh window with real keys and clicks.

#include "tests/ui/mainwindowtest.h"

#include "controls/edit/dsEdit.h"
#include "controls/combo/dscombo.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"
#include "ui/readpassworddialog.h"
#include "engine/svpuzzle.h"
#include "engine/makepassword.h"
#include "engine/svmodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The access key a caption marks, upper-cased; none when it marks none.
QChar AccessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (caption.at(i + 1) != u'&')
                return caption.at(i + 1).toUpper();
            ++i;
        }
    }
    return {};
}

// Runs `answer` on the first popup menu that opens while `action` runs, and
// closes the popup if the answer left it open. Returns whether one opened.
bool answerPopup(const std::function<void()> &action, const std::function<void(QMenu *)> &answer)
{
    bool answered = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (popup && !answered) {
            answered = true;
            answer(popup);
            if (popup->isVisible())
                popup->close();
        }
    });
    timer.start();
    action();
    return answered;
}

// A Puzzle stage whose Skelvane password holds an ampersand, found with the
// progress model: the window has to show it once and copy it once.
svmodel::PuzzleProgress PuzzleWithAmpersand()
{
    for (int stage = 0; stage < 60; ++stage)
        for (int minutes = 0; minutes < 60; ++minutes) {
            const svmodel::PuzzleProgress progress{.stageHigh = stage / 10 + 1,
                                                   .stageLow = stage % 10 + 1,
                                                   .minutes = minutes};
            if (svpuzzle::makePassword(progress, svmodel::Edition::Skelvane).find('&') != std::string::npos)
                return progress;
        }
    qFatal("no Puzzle password with an ampersand");
}

} // namespace

class tst_passwordmenu : public MainWindowTest
{
    Q_OBJECT

private slots:
    void menuBetweenGameAndAbout();
    void shortcutsLeaveTheFieldsTheirKeys();
    void copyPutsTheShownPassword_data();
    void copyPutsTheShownPassword();
    void copyOnlyWhileAPasswordIsShown_data();
    void copyOnlyWhileAPasswordIsShown();
    void resultPanelContextMenu();
    void resultPanelDoubleClick();
    void readPasswordByShortcutAndMenu();

private:
    QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    // Makes the password of the Puzzle stage and time given, as a user types them.
    void makePuzzlePassword(const svmodel::PuzzleProgress &progress);
};

void tst_passwordmenu::makePuzzlePassword(const svmodel::PuzzleProgress &progress)
{
    runSteps({QStringLiteral("ePuzStageHi=%1").arg(progress.stageHigh),
              QStringLiteral("ePuzStageLo=%1").arg(progress.stageLow),
              QStringLiteral("ePuzHours=%1").arg(progress.hours),
              QStringLiteral("ePuzMin=%1").arg(progress.minutes),
              QStringLiteral("ePuzSec=%1").arg(progress.seconds), QStringLiteral("+btnMakePWD")});
}

void tst_passwordmenu::menuBetweenGameAndAbout()
{
    const QList<QAction *> bar = w->MainMenu1->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar.at(0), w->mGame->menuAction());
    QCOMPARE(bar.at(1), w->mPassword->menuAction());
    QCOMPARE(bar.at(2), w->mAbout);
    QCOMPARE(w->mPassword->title(), QString("&Password"));
    const QList<QAction *> items = w->mPassword->actions();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items.mid(0, 2), (QList<QAction *>{w->mCopyPassword, w->mReadPassword}));
    QVERIFY(items.at(2)->isSeparator());
    QCOMPARE(items.mid(3), (QList<QAction *>{w->mPrintGuideSheet, w->mSaveGuideSheet}));
    QCOMPARE(w->mCopyPassword->text(), QString("&Copy Password"));
    QCOMPARE(w->mReadPassword->text(), QString("&Read Password\u2026"));
    QCOMPARE(w->mCopyPassword->shortcut(), QKeySequence("Ctrl+Shift+C"));
    QCOMPARE(w->mReadPassword->shortcut(), QKeySequence("Ctrl+R"));
    for (const char *name : {"mPassword", "mCopyPassword", "mReadPassword"})
        QVERIFY2(w->findChild<QObject *>(QLatin1String(name)), name);

    // Each access key opens one thing of the menu bar, and one item of the menu.
    QSet<QChar> barKeys;
    for (QAction *item : bar)
        barKeys << AccessKey(item->text());
    QCOMPARE(barKeys, (QSet<QChar>{u'G', u'P', u'A'}));
    QCOMPARE(AccessKey(w->mCopyPassword->text()), QChar(u'C'));
    QCOMPARE(AccessKey(w->mReadPassword->text()), QChar(u'R'));

    // Alt+P opens the menu, C copies.
    makePuzzlePassword({.stageHigh = 2, .stageLow = 3});
    setClipboard(QStringLiteral("before"));
    QTest::keyClick(w.get(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(w->mPassword->isVisible());
    QTest::keyClick(w->mPassword, Qt::Key_C);
    QTRY_COMPARE(clipboardText(),
                 QString::fromStdString(svpuzzle::makePassword(
                     svmodel::PuzzleProgress{.stageHigh = 2, .stageLow = 3}, svmodel::Edition::Skelvane)));
}

void tst_passwordmenu::shortcutsLeaveTheFieldsTheirKeys()
{
    makePuzzlePassword({.stageHigh = 4, .stageLow = 5, .minutes = 12});
    const QString shown = w->pPassword->Caption();
    QVERIFY(!shown.isEmpty());

    // Ctrl+C in a field stays the field's copy of its selected text.
    typeInto(QStringLiteral("ePuzMin"), QString());
    w->ePuzMin->selectAll();
    QTest::keyClick(w->ePuzMin, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), w->ePuzMin->text());

    // Ctrl+Shift+C there copies the password; the field and the result stay
    // (the field sees no key of it).
    makePasswordClick();
    const QString shownAgain = w->pPassword->Caption();
    QCOMPARE(shownAgain, shown);
    typeInto(QStringLiteral("ePuzMin"), QString());
    const QString fieldText = w->ePuzMin->text();
    QTest::keyClick(w->ePuzMin, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboardText(), w->pPassword->VisibleText().trimmed());
    QCOMPARE(w->ePuzMin->text(), fieldText);
    QCOMPARE(w->pPassword->Caption(), shown);
    QVERIFY(w->ePuzMin->hasFocus());
}

void tst_passwordmenu::copyPutsTheShownPassword_data()
{
    QTest::addColumn<svmodel::Edition>("edition");
    QTest::addColumn<bool>("ampersand");

    QTest::newRow("Skelvane, with an ampersand") << svmodel::Edition::Skelvane << true;
    QTest::newRow("Skelvane, without one") << svmodel::Edition::Skelvane << false;
    QTest::newRow("Morrowick") << svmodel::Edition::Morrowick << false;
}

void tst_passwordmenu::copyPutsTheShownPassword()
{
    QFETCH(svmodel::Edition, edition);
    QFETCH(bool, ampersand);

    (edition == svmodel::Edition::Morrowick ? w->mGameMW : w->mGameSV)->trigger();
    const svmodel::PuzzleProgress progress =
        ampersand ? PuzzleWithAmpersand() : svmodel::PuzzleProgress{.stageHigh = 2, .stageLow = 2};
    makePuzzlePassword(progress);
    const QString password = QString::fromStdString(svpuzzle::makePassword(progress, edition));
    QCOMPARE(password.size(), 8);
    QCOMPARE(password.contains(u'&'), ampersand);

    setClipboard(QStringLiteral("before"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(QStringLiteral("before"), QClipboard::Selection);
    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Eight characters, no spaces before them, each "&" once.
    QCOMPARE(clipboardText(), password);
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), password);
}

void tst_passwordmenu::copyOnlyWhileAPasswordIsShown_data()
{
    QTest::addColumn<QStringList>("steps");   // after a Puzzle password is shown
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("shown") << QStringList{} << true << true;
    QTest::newRow("a digit typed into a field") << QStringList{"ePuzSec=7"} << false << false;
    QTest::newRow("Space on the extra set's box") << QStringList{"key:chPuzExtra"} << false
                                                  << false;
    QTest::newRow("another page") << QStringList{"page:2"} << false << false;
    QTest::newRow("another page, then Make Password") << QStringList{"page:2", "+btnMakePWD"}
                                                      << true << true;
    QTest::newRow("the edition chosen again") << QStringList{"menu:mGameSV"} << false << false;
    QTest::newRow("Vs. page with no character, answered No")
        << QStringList{"page:1", "+btnMakePWD", "nocharacter"} << false << false;
    QTest::newRow("Special stage cleared unticked by the special stage")
        << QStringList{"page:2", "eClearStageHigh=5", "+ckClearSpecialDone", "+btnMakePWD",
                       "+rbClearSpecial"}
        << false << false;
    // The password stays on the panel, but it is no longer the page's.
    QTest::newRow("a Vs. change keeps the password, not to copy")
        << QStringList{"page:1", "+btnMakePWD", "cbVsStage=3"} << true << false;
    QTest::newRow("a Vs. change, then Make Password")
        << QStringList{"page:1", "+btnMakePWD", "cbVsStage=3", "+btnMakePWD"} << true << true;
}

void tst_passwordmenu::copyOnlyWhileAPasswordIsShown()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);

    // Nothing to copy at start, nor from the context menu's entry.
    QVERIFY(!w->mCopyPassword->isEnabled());
    makePuzzlePassword({.stageHigh = 3, .stageLow = 7});
    QVERIFY(w->mCopyPassword->isEnabled());

    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("page:"))) {
            showPage(step.mid(5).toInt());
        } else if (step.startsWith(QLatin1String("menu:"))) {
            child<QAction>(step.mid(5))->trigger();
        } else if (step.startsWith(QLatin1String("key:"))) {
            auto *box = child<QWidget>(step.mid(4));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        } else if (step == QLatin1String("nocharacter")) {
            // No rule leaves the use list without a selection; only code can.
            w->cbVsUseChar->SetItemIndex(-1);
            QVERIFY(answerModal([&] { makePasswordClick(); }, [](QWidget *box) {
                answerYesNo(qobject_cast<QMessageBox *>(box), Answer::ClickNo);
            }));
        } else {
            runSteps({step});
        }
        QVERIFY(!QTest::currentTestFailed());
    }
    QCOMPARE(!w->pPassword->Caption().isEmpty(), shown);
    QCOMPARE(w->mCopyPassword->isEnabled(), enabled);

    // Copying while there is nothing to copy leaves the clipboard alone.
    setClipboard(QStringLiteral("before"));
    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboardText() == QLatin1String("before"), !enabled);
}

void tst_passwordmenu::resultPanelContextMenu()
{
    const auto openContextMenu = [this] {
        const QPoint at = w->pPassword->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->pPassword->mapToGlobal(at));
        QApplication::sendEvent(w->pPassword, &event);
    };

    // Empty result: the entry is there, and cannot be chosen.
    bool offered = false;
    QVERIFY(answerPopup(openContextMenu, [&](QMenu *menu) {
        offered = menu->actions().contains(w->mCopyPassword) && !w->mCopyPassword->isEnabled();
    }));
    QVERIFY(offered);

    // A password shown: C in the menu copies it.
    makePuzzlePassword({.stageHigh = 6, .stageLow = 10});
    const QString caption = w->pPassword->Caption();
    setClipboard(QStringLiteral("before"));
    QVERIFY(answerPopup(openContextMenu, [&](QMenu *menu) {
        QCOMPARE(menu->actions(), QList<QAction *>{w->mCopyPassword});
        QTest::keyClick(menu, Qt::Key_C);
    }));
    QTRY_COMPARE(clipboardText(), w->pPassword->VisibleText().trimmed());
    QCOMPARE(w->pPassword->Caption(), caption);
}

void tst_passwordmenu::resultPanelDoubleClick()
{
    // Nothing shown: a double-click copies nothing.
    setClipboard(QStringLiteral("before"));
    QTest::mouseDClick(w->pPassword, Qt::LeftButton);
    QCOMPARE(clipboardText(), QString("before"));

    makePuzzlePassword({.stageHigh = 1, .stageLow = 9, .seconds = 30});
    const QImage before = w->pPassword->grab().toImage();
    const QString caption = w->pPassword->Caption();

    // Another button copies nothing; the left one copies the password.
    QTest::mouseDClick(w->pPassword, Qt::RightButton);
    QCOMPARE(clipboardText(), QString("before"));
    QTest::mouseDClick(w->pPassword, Qt::LeftButton);
    QCOMPARE(clipboardText(), w->pPassword->VisibleText().trimmed());
    QCOMPARE(clipboardText().size(), 8);

    // Nothing else about the panel changes.
    QCOMPARE(w->pPassword->Caption(), caption);
    QCOMPARE(w->pPassword->grab().toImage(), before);
    QCOMPARE(w->pPassword->focusPolicy(), Qt::NoFocus);
}

void tst_passwordmenu::readPasswordByShortcutAndMenu()
{
    const auto opened = [this](const std::function<void()> &open) {
        QString title;
        const bool modal = answerModal(open, [&](QWidget *dialog) {
            if (qobject_cast<TReadPasswordDialog *>(dialog))
                title = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // The desktop gives the window its activation back; offscreen, the test does.
        QApplication::setActiveWindow(w.get());
        return modal && title == QLatin1String("Read Password") && QTest::qWaitForWindowActive(w.get());
    };
    QVERIFY(opened([this] { QTest::keyClick(w.get(), Qt::Key_R, Qt::ControlModifier); }));
    // From a field too: Ctrl+R is no key of theirs.
    typeInto(QStringLiteral("ePuzHours"), QString());
    QVERIFY(opened([this] { QTest::keyClick(w->ePuzHours, Qt::Key_R, Qt::ControlModifier); }));
    QVERIFY(opened([this] {
        QTest::keyClick(w.get(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(w->mPassword->isVisible());
        QTest::keyClick(w->mPassword, Qt::Key_R);
    }));
}

QTEST_MAIN(tst_passwordmenu)
#include "tst_passwordmenu.moc"
