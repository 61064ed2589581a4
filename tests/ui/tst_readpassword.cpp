// Reading a password back through the window: the Read Password dialog as
// a user meets it (the edition it starts with, the reports that follow each
// keystroke, the characters marked, the corrections, Escape), and Load for
// every mode of both editions, after which Make Password makes the very
// password that was read. The passwords come from the progress model.

#include "mainwindowtest.h"

#include "checkbox.h"
#include "dsEdit.h"
#include "dscombo.h"
#include "pagecontrol.h"
#include "panel.h"
#include "passwordload.h"
#include "progresswords.h"
#include "radiobutton.h"
#include "radiogroup.h"
#include "readpassworddialog.h"
#include "svmodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(TPasswordLoad::Filling)

namespace {

using svmodel::PuzzleProgress;
using svmodel::StageClearProgress;
using svmodel::VsProgress;

// The password of a filling, made by the model; the window's edition, which
// the engine mirrors, is left as it was.
QString PasswordOf(const TPasswordLoad::Filling &filling, svmodel::Edition edition)
{
    const QScopedValueRollback windowsEdition(svpuzzle::GameEdition);
    return std::visit(
        [edition](const auto &progress) {
            if constexpr (std::is_same_v<std::decay_t<decltype(progress)>, VsProgress>)
                return QString::fromStdString(*svmodel::makePassword(progress, edition));
            else
                return QString::fromStdString(svmodel::makePassword(progress, edition));
        },
        filling);
}

std::array<bool, 8> Freed(const char *checks)   // "10100001": item 0 first
{
    std::array<bool, 8> freed{};
    for (std::size_t i = 0; i < freed.size(); ++i)
        freed[i] = checks[i] == '1';
    return freed;
}

// Pixels of the field in the colour the faulty characters are marked with:
// redder than anything the style paints there.
int MarkedPixels(QLineEdit *field)
{
    const QImage image = field->grab().toImage();
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            marked += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
        }
    return marked;
}

QStringList Entries(const QComboBox *combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

} // namespace

class tst_readpassword : public MainWindowTest
{
    Q_OBJECT

private slots:
    void loadEveryMode_data();
    void loadEveryMode();
    void leastSettingByHandComesFirst_data();
    void leastSettingByHandComesFirst();
    void startsWithTheWindowsEdition();
    void reportsFollowEachKeystroke();
    void forgivingEntryIsShown();
    void faultsMarkedInLightAndDarkPalettes();
    void longPasteKeepsToTheScreen_data();
    void longPasteKeepsToTheScreen();
    void correctionClickedAndLoaded();
    void keyboardOnly();
    void escapeClosesAndNothingIsKept();

private:
    // Opens Read Password with Ctrl+R, runs `steps` on the dialog, and gives
    // the window its activation back. True when the dialog opened and the
    // steps closed it.
    bool withReadDialog(const std::function<void(TReadPasswordDialog *)> &steps);
    // Types into the dialog's password field, replacing what it holds.
    static void typePassword(TReadPasswordDialog *dialog, const QString &text);
    // Picks an entry of a closed combo box with the arrow keys.
    static void chooseByKeys(QComboBox *combo, const QString &entry);
    // Every page holding values other than their start-up ones, and the
    // edition other than `edition`.
    void fillPagesOtherwise(svmodel::Edition edition);
};

bool tst_readpassword::withReadDialog(const std::function<void(TReadPasswordDialog *)> &steps)
{
    bool closed = false;
    const bool opened = answerModal(
        [this] { QTest::keyClick(w.get(), Qt::Key_R, Qt::ControlModifier); },
        [&](QWidget *modal) {
            auto *dialog = qobject_cast<TReadPasswordDialog *>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            QApplication::setActiveWindow(dialog);
            if (QTest::qWaitForWindowActive(dialog))
                steps(dialog);
            closed = !dialog->isVisible();
            if (!closed)
                dialog->reject();
        });
    QApplication::setActiveWindow(w.get());
    return opened && closed && QTest::qWaitForWindowActive(w.get());
}

void tst_readpassword::typePassword(TReadPasswordDialog *dialog, const QString &text)
{
    QLineEdit *field = dialog->ePassword;
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void tst_readpassword::chooseByKeys(QComboBox *combo, const QString &entry)
{
    const int index = combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry + " is not offered: " + Entries(combo).join(" | ")));
    combo->setFocus(Qt::TabFocusReason);
    while (combo->currentIndex() != index)
        QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

void tst_readpassword::fillPagesOtherwise(svmodel::Edition edition)
{
    runSteps({"ePuzStageHi=6", "ePuzStageLo=10", "ePuzHours=9", "ePuzMin=59", "ePuzSec=59",
              "+chPuzExtra"});
    showPage(1);
    clickRadioItem("chVsDifficulty", 3);
    clickRadioItem("rgVsCharOptions", 2);
    runSteps({"cbVsStage=11", "eVsContinues=99", "+chVsGoodEnding", "cbVsUseChar=6"});
    showPage(2);
    runSteps({"+rbClearFinal", "+ckClearSpecialDone", "eClearScore=777"});
    (edition == svpuzzle::Morrowick ? w->mGameSV : w->mGameMW)->trigger();
}

void tst_readpassword::loadEveryMode_data()
{
    QTest::addColumn<svmodel::Edition>("edition");
    QTest::addColumn<TPasswordLoad::Filling>("filling");   // chosen by its name

    const auto sv = svpuzzle::Skelvane;
    const auto mw = svpuzzle::Morrowick;
    QTest::newRow("Puzzle, Skelvane")
        << sv << TPasswordLoad::Filling(PuzzleProgress{3, 7, 1, 2, 3, true});
    QTest::newRow("Puzzle, Morrowick")
        << mw << TPasswordLoad::Filling(PuzzleProgress{6, 10, 9, 59, 59, false});
    QTest::newRow("Vs., Stage Sync")
        << sv << TPasswordLoad::Filling(VsProgress{4, svmodel::dfNormal, 12, true,
                                                   svmodel::coStageSync, Freed("11110000"), 3});
    QTest::newRow("Vs., the same password under Custom")
        << sv << TPasswordLoad::Filling(VsProgress{4, svmodel::dfNormal, 12, true,
                                                   svmodel::coCustom, Freed("11110000"), 3});
    QTest::newRow("Vs., Custom checks")
        << sv << TPasswordLoad::Filling(VsProgress{2, svmodel::dfHard, 127, false,
                                                   svmodel::coCustom, Freed("10100001"), 8});
    QTest::newRow("Vs., Gorvath at Very Hard, all freed")
        << sv << TPasswordLoad::Filling(VsProgress{11, svmodel::dfVeryHard, 0, false,
                                                   svmodel::coStageSync, Freed("11111111"), 7});
    QTest::newRow("Vs., None Freed")
        << sv << TPasswordLoad::Filling(VsProgress{5, svmodel::dfEasy, 1, false,
                                                   svmodel::coNoneFreed, Freed("00000000"), 0});
    QTest::newRow("Stage Clear, custom stage cleared, Skelvane")
        << sv << TPasswordLoad::Filling(StageClearProgress{svmodel::ctCustom, 5, 3, true, 99999});
    QTest::newRow("Stage Clear, special stage, Skelvane")
        << sv << TPasswordLoad::Filling(StageClearProgress{svmodel::ctSpecial, 4, 1, false, 12345});
    QTest::newRow("Stage Clear, final stage, Skelvane")
        << sv << TPasswordLoad::Filling(StageClearProgress{svmodel::ctFinal, 6, 1, false, 0});
    QTest::newRow("Stage Clear, custom stage, Morrowick")
        << mw << TPasswordLoad::Filling(StageClearProgress{svmodel::ctCustom, 2, 4, false, 65536});
    QTest::newRow("Stage Clear, special stage, Morrowick")
        << mw << TPasswordLoad::Filling(StageClearProgress{svmodel::ctSpecial, 4, 1, false, 4242});
    QTest::newRow("Stage Clear, final stage cleared, Morrowick")
        << mw << TPasswordLoad::Filling(StageClearProgress{svmodel::ctFinal, 6, 1, true, 31});
}

void tst_readpassword::loadEveryMode()
{
    QFETCH(svmodel::Edition, edition);
    QFETCH(TPasswordLoad::Filling, filling);
    const QString password = PasswordOf(filling, edition);

    // GIVEN every page holding other values, in the other edition, on a
    // page of its own
    fillPagesOtherwise(edition);
    showPage(std::holds_alternative<PuzzleProgress>(filling)
                 ? w->PageControl1->indexOf(w->tsStageClear)
                 : 0);

    // WHEN the password is read in its edition and loaded as the filling
    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        chooseByKeys(dialog->cbEdition,
                     QString::fromUtf8(svmodel::EditionNames[std::size_t(edition)].data()));
        typePassword(dialog, password);
        chooseByKeys(dialog->cbLoadAs, FillingName(filling));
        QVERIFY(dialog->btnLoad->isEnabled());
        QTest::keyClick(dialog->cbLoadAs, Qt::Key_Return);
    }));
    QVERIFY(!QTest::currentTestFailed());

    // THEN the window shows the edition, the page and the password
    QCOMPARE(svpuzzle::GameEdition, edition);
    QCOMPARE(w->mGameMW->isChecked(), edition == svpuzzle::Morrowick);
    QCOMPARE(w->PageControl1->TabVisible(w->tsVS), edition == svpuzzle::Skelvane);
    QCOMPARE(w->pPassword->VisibleText(), "  " + password);
    QVERIFY(w->mCopyPassword->isEnabled());
    // and the page holds the filling, as its controls read
    if (const auto *puzzle = std::get_if<PuzzleProgress>(&filling)) {
        QCOMPARE(w->PageControl1->ActivePage(), w->tsPuzzle);
        QVERIFY(w->PuzzlePageProgress() == *puzzle);
    } else if (const auto *vs = std::get_if<VsProgress>(&filling)) {
        QCOMPARE(w->PageControl1->ActivePage(), w->tsVS);
        QVERIFY(w->VsPageProgress() == *vs);
        // The option's rules hold: the use list offers what the option offers.
        QCOMPARE(std::size_t(w->cbVsUseChar->count()),
                 svmodel::offeredCharacters(vs->option, vs->freed).size());
        QCOMPARE(w->cbVsStage->count(), svmodel::vsStagesOffered(vs->difficulty));
    } else {
        QCOMPARE(w->PageControl1->ActivePage(), w->tsStageClear);
        QVERIFY(w->StageClearPageProgress() == std::get<StageClearProgress>(filling));
        const auto &clear = std::get<StageClearProgress>(filling);
        QCOMPARE(w->panClearCustom->isEnabled(), clear.stageType == svmodel::ctCustom);
        QCOMPARE(w->ckClearSpecialDone->isEnabled(),
                 svmodel::specialClearedAvailable(clear.stageType, clear.stageHigh));
    }

    // and Make Password makes exactly the password read.
    w->pPassword->SetCaption(QString());
    makePasswordClick();
    QCOMPARE(w->pPassword->VisibleText(), "  " + password);
}

void tst_readpassword::leastSettingByHandComesFirst_data()
{
    QTest::addColumn<svmodel::Edition>("edition");
    QTest::addColumn<TPasswordLoad::Filling>("filling");
    QTest::addColumn<QStringList>("offered");   // the first is chosen unless the user picks another

    const auto sv = svpuzzle::Skelvane;
    QTest::newRow("Vs.: Stage Sync frees exactly these")
        << sv
        << TPasswordLoad::Filling(VsProgress{3, svmodel::dfEasy, 0, false, svmodel::coCustom,
                                             Freed("11100000"), 2})
        << QStringList{"Vs. Mode, Stage Sync", "Vs. Mode, Custom"};
    QTest::newRow("Vs.: other checks, Custom")
        << sv
        << TPasswordLoad::Filling(VsProgress{3, svmodel::dfEasy, 0, false, svmodel::coCustom,
                                             Freed("01100000"), 2})
        << QStringList{"Vs. Mode, Custom"};
    QTest::newRow("Stage Clear, Skelvane: stage 4-1 or the special stage")
        << sv << TPasswordLoad::Filling(StageClearProgress{svmodel::ctSpecial, 4, 1, false, 5})
        << QStringList{"Stage Clear Mode, stage 4-1", "Stage Clear Mode, the special stage"};
    QTest::newRow("Stage Clear, Skelvane: the final stage either way")
        << sv << TPasswordLoad::Filling(StageClearProgress{svmodel::ctFinal, 6, 1, true, 5})
        << QStringList{"Stage Clear Mode, the final stage",
                       "Stage Clear Mode, the final stage, special stage cleared"};
    QTest::newRow("Stage Clear, Morrowick: stage 4-1 cleared or the special stage")
        << svpuzzle::Morrowick
        << TPasswordLoad::Filling(StageClearProgress{svmodel::ctSpecial, 4, 1, false, 5})
        << QStringList{"Stage Clear Mode, stage 4-1, special stage cleared",
                       "Stage Clear Mode, the special stage"};
}

void tst_readpassword::leastSettingByHandComesFirst()
{
    QFETCH(svmodel::Edition, edition);
    QFETCH(TPasswordLoad::Filling, filling);
    QFETCH(QStringList, offered);

    TReadPasswordDialog dialog(edition, w.get());
    dialog.show();
    typePassword(&dialog, PasswordOf(filling, edition));
    // Other modes may read the password too; this mode's fillings are in order.
    const QStringList entries = Entries(dialog.cbLoadAs);
    const QString mode = offered.first().section(u',', 0, 0);
    QStringList ofMode;
    for (const QString &entry : entries)
        if (entry.startsWith(mode))
            ofMode << entry;
    QCOMPARE(ofMode.join(" | "), offered.join(" | "));
    if (entries.first().startsWith(mode))
        QCOMPARE(dialog.cbLoadAs->currentText(), offered.first());
}

void tst_readpassword::startsWithTheWindowsEdition()
{
    for (const svmodel::Edition edition : {svpuzzle::Morrowick, svpuzzle::Skelvane}) {
        (edition == svpuzzle::Morrowick ? w->mGameMW : w->mGameSV)->trigger();
        QString shown, vs;
        QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
            shown = dialog->cbEdition->currentText();
            vs = dialog->lVs->text();
            QCOMPARE(dialog->focusWidget(), dialog->ePassword);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }));
        QCOMPARE(shown, QString::fromUtf8(svmodel::EditionNames[std::size_t(edition)].data()));
        QCOMPARE(vs.contains("no Vs. mode"), edition == svpuzzle::Morrowick);
    }
}

void tst_readpassword::reportsFollowEachKeystroke()
{
    const PuzzleProgress progress{2, 5, 0, 41, 7, false};
    const QString password = PasswordOf(progress, svpuzzle::Skelvane);
    TReadPasswordDialog dialog(svpuzzle::Skelvane, w.get());
    dialog.show();
    dialog.ePassword->setFocus();

    for (qsizetype typed = 1; typed <= password.size(); ++typed) {
        QTest::keyClick(dialog.ePassword, password.at(typed - 1).toLatin1());
        QCOMPARE(QString::fromStdString(dialog.Reading().text.value()), password.left(typed));
        const bool complete = typed == password.size();
        QCOMPARE(dialog.lPuzzle->text().contains("Valid."), complete);
        QCOMPARE(dialog.btnLoad->isEnabled(), complete);
        QCOMPARE(dialog.lEntry->text().contains("it needs 8"), !complete);
    }
    QCOMPARE(dialog.lPuzzle->text(), "<b>Valid.</b> Stage 2-5, clear time 0:41:07, without the "
                                     "extra puzzle set.");
    QCOMPARE(dialog.cbLoadAs->currentText(), QString("Puzzle Mode"));

    // A ninth character: too long, nothing to load.
    QTest::keyClick(dialog.ePassword, Qt::Key_N);
    QVERIFY(!dialog.btnLoad->isEnabled());
    QVERIFY(dialog.lEntry->text().contains("The password has 9 characters; it needs 8."));
    // Back to eight, and the edition changed: read again in Morrowick.
    QTest::keyClick(dialog.ePassword, Qt::Key_Backspace);
    QVERIFY(dialog.btnLoad->isEnabled());
    dialog.cbEdition->setCurrentIndex(dialog.cbEdition->findText("Morrowick"));
    QCOMPARE(dialog.Reading().edition, svpuzzle::Morrowick);
    QVERIFY(dialog.lVs->text().contains("no Vs. mode"));

    // Long reports are shown whole: the dialog grows to fit them at the
    // keystroke that makes them longer, before any layout request is served.
    dialog.cbEdition->setCurrentIndex(dialog.cbEdition->findText("Skelvane"));
    for (const QString &text : {QStringLiteral("fpqd-2kcs"), QStringLiteral("W1x2-ABWVEqq")}) {
        dialog.ePassword->setFocus();
        dialog.ePassword->selectAll();
        QTest::keyClick(dialog.ePassword, Qt::Key_Delete);
        for (const QChar typed : text) {
            QTest::keyClick(dialog.ePassword, typed.toLatin1());
            for (QLabel *report : {dialog.lEntry, dialog.lPuzzle, dialog.lVs, dialog.lStageClear})
                QVERIFY2(report->height() >= report->heightForWidth(report->width()),
                         qPrintable(dialog.ePassword->text() + ": " + report->objectName()));
        }
    }
    QVERIFY(dialog.lEntry->text().count("<br>") >= 3);
}

void tst_readpassword::forgivingEntryIsShown()
{
    // Pasted as written down: lower case, a typographic dash between two
    // groups, a full-width letter, and "I" for "1" in Skelvane.
    QString password;
    for (int stage = 0; stage < 60 && !password.contains(u'1'); ++stage)
        password = PasswordOf(PuzzleProgress{stage / 10 + 1, stage % 10 + 1, 0, 0, 0, false},
                              svpuzzle::Skelvane);
    QVERIFY(password.contains(u'1'));
    const qsizetype letter = std::find_if(password.begin(), password.end(),
                                          [](QChar c) { return c.isLetter(); })
        - password.begin();
    QVERIFY(letter < password.size());
    QString written = password.toLower().replace(u'1', u'i');
    written[letter] = QChar(password.at(letter).unicode() - u'A' + 0xFF21);   // full-width
    written.insert(4, QStringLiteral(" \u2013 "));

    TReadPasswordDialog dialog(svpuzzle::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QGuiApplication::clipboard()->setText(written);
    dialog.ePassword->setFocus();
    QTest::keyClick(dialog.ePassword, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialog.ePassword->text(), written);

    QCOMPARE(QString::fromStdString(*dialog.Reading().text), password);
    QVERIFY(dialog.lPuzzle->text().startsWith("<b>Valid.</b>"));
    const QString entry = dialog.lEntry->text();
    QVERIFY2(entry.contains("Read as <b>" + password.toHtmlEscaped() + "</b>"), qPrintable(entry));
    QVERIFY2(entry.contains("\u201CI\u201D as \u201C1\u201D"), qPrintable(entry));
    QCOMPARE(MarkedPixels(dialog.ePassword), 0);
}

void tst_readpassword::faultsMarkedInLightAndDarkPalettes()
{
    const QString password = PasswordOf(PuzzleProgress{5, 5, 5, 5, 5, true}, svpuzzle::Skelvane);
    for (const bool dark : {false, true}) {
        TReadPasswordDialog dialog(svpuzzle::Skelvane, w.get());
        if (dark) {
            QPalette palette = dialog.palette();
            palette.setColor(QPalette::Base, QColor(30, 30, 34));
            palette.setColor(QPalette::Text, QColor(230, 230, 230));
            palette.setColor(QPalette::Window, QColor(45, 45, 48));
            palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
            dialog.setPalette(palette);
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // "W" is never used: marked as soon as it is typed.
        typePassword(&dialog, password.left(3) + u'W');
        const int oneMarked = MarkedPixels(dialog.ePassword);
        QVERIFY(oneMarked > 0);
        QVERIFY(dialog.lEntry->text().contains("Character 4, &quot;W&quot;, is never used"));

        // The mark follows the character as the text around it changes.
        QTest::keyClick(dialog.ePassword, Qt::Key_Home);
        QTest::keyClick(dialog.ePassword, Qt::Key_Delete);
        QCOMPARE(dialog.ePassword->text(), password.mid(1, 2) + u'W');
        QVERIFY(MarkedPixels(dialog.ePassword) > 0);

        // The password as it should be: nothing marked.
        typePassword(&dialog, password);
        QCOMPARE(MarkedPixels(dialog.ePassword), 0);

        // The text stays readable on the mark in either palette: the mark's
        // colour is far from the text's in lightness.
        typePassword(&dialog, QStringLiteral("WWWWWWWW"));
        const QImage field = dialog.ePassword->grab().toImage();
        QHash<QRgb, int> reds;
        for (int y = 0; y < field.height(); ++y)
            for (int x = 0; x < field.width(); ++x)
                if (const QColor c = field.pixelColor(x, y);
                    c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                    ++reds[c.rgb()];
        QVERIFY(!reds.isEmpty());
        const QRgb mark = std::max_element(reds.keyValueBegin(), reds.keyValueEnd(),
                                           [](auto a, auto b) { return a.second < b.second; })
                              ->first;
        const int text = dialog.palette().color(QPalette::Text).lightness();
        QVERIFY2(qAbs(QColor(mark).lightness() - text) > 60, dark ? "dark" : "light");
    }
}

void tst_readpassword::longPasteKeepsToTheScreen_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("told");
    // As long as the reader reads: a longer paste is told as too long.
    QTest::newRow("characters never used") << QString(4000, u'W') << "3999 more characters";
    QTest::newRow("look-alikes") << QString(4000, u'I') << "(4001 characters)";
    QString mixed;
    const QString pieces = QStringLiteral("fp5o-29c! \u2013\uFF21\u00E9\u0661\u5E74\U0001F600");
    for (int i = 0; mixed.size() < 1600; ++i)
        mixed += pieces.at(i * 7 % pieces.size());
    QTest::newRow("any text") << mixed << "characters are never used";
}

// Thousands of characters pasted: the reports tell the start of what was
// read and how much there is, and the dialog stays within the screen, with
// every report shown whole and the faults marked.
void tst_readpassword::longPasteKeepsToTheScreen()
{
    QFETCH(QString, pasted);
    QFETCH(QString, told);
    TReadPasswordDialog dialog(svpuzzle::Skelvane, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const int shortHeight = dialog.height();
    QGuiApplication::clipboard()->setText(pasted);
    dialog.ePassword->setFocus();
    QTest::keyClick(dialog.ePassword, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialog.ePassword->text(), pasted);
    QTest::keyClick(dialog.ePassword, Qt::Key_W);   // and typed on

    const QString entry = dialog.lEntry->text();
    QVERIFY2(entry.contains(told) && entry.size() < 400 && entry.count("<br>") <= 4,
             qPrintable(entry.left(400)));
    QVERIFY2(dialog.height() < 2 * shortHeight, qPrintable(QString::number(dialog.height())));
    QVERIFY(dialog.frameGeometry().height() <= dialog.screen()->availableGeometry().height());
    for (QLabel *report : {dialog.lEntry, dialog.lPuzzle, dialog.lVs, dialog.lStageClear})
        QVERIFY2(report->height() >= report->heightForWidth(report->width()),
                 qPrintable(report->objectName()));
    QVERIFY(MarkedPixels(dialog.ePassword) > 0);
}

void tst_readpassword::correctionClickedAndLoaded()
{
    const TPasswordLoad::Filling filling =
        VsProgress{6, svmodel::dfHard, 3, false, svmodel::coStageSync, Freed("11111100"), 5};
    const QString password = PasswordOf(filling, svpuzzle::Skelvane);
    // One character misread as another of the edition's.
    QString mistyped = password;
    mistyped[2] = password.at(2) == u'N' ? u'X' : u'N';

    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        typePassword(dialog, mistyped);
        QVERIFY(!dialog->btnLoad->isEnabled());
        QListWidgetItem *right = nullptr;
        for (int i = 0; i < dialog->lbCorrections->count(); ++i)
            if (dialog->lbCorrections->item(i)->data(Qt::UserRole).toString() == password)
                right = dialog->lbCorrections->item(i);
        QVERIFY2(right, "the password as it was made is among the corrections");
        QVERIFY(right->text().contains("Vs. Mode, character 3"));

        QListWidget *list = dialog->lbCorrections;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(right).center());
        QTRY_COMPARE(dialog->ePassword->text(), password);
        QVERIFY(dialog->btnLoad->isEnabled());
        QCOMPARE(dialog->cbLoadAs->currentText(), QString("Vs. Mode, Stage Sync"));
        QTest::mouseClick(dialog->btnLoad, Qt::LeftButton);
    }));
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(w->VsPageProgress() == std::get<VsProgress>(filling));
    makePasswordClick();
    QCOMPARE(w->pPassword->VisibleText(), "  " + password);
}

void tst_readpassword::keyboardOnly()
{
    const TPasswordLoad::Filling filling = StageClearProgress{svmodel::ctCustom, 4, 2, true, 812};
    const QString password = PasswordOf(filling, svpuzzle::Morrowick);
    QString mistyped = password;
    mistyped[6] = password.at(6) == u'T' ? u'H' : u'T';

    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        // Alt+E, the edition; Down, Morrowick; Alt+P, back to the password.
        QTest::keyClick(dialog, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(dialog->focusWidget(), dialog->cbEdition);
        QTest::keyClick(dialog->cbEdition, Qt::Key_Down);
        QCOMPARE(dialog->cbEdition->currentText(), QString("Morrowick"));
        QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(dialog->focusWidget(), dialog->ePassword);
        QTest::keyClicks(dialog->ePassword, mistyped);

        // Enter on a password without a valid reading loads nothing.
        QTest::keyClick(dialog->ePassword, Qt::Key_Return);
        QVERIFY(dialog->isVisible());

        // Tab to the corrections, arrows to the right one, Enter takes it.
        QTest::keyClick(dialog->ePassword, Qt::Key_Tab);
        QListWidget *list = dialog->lbCorrections;
        QCOMPARE(dialog->focusWidget(), list);
        while (list->currentItem()->data(Qt::UserRole).toString() != password
               && list->currentRow() + 1 < list->count())
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem()->data(Qt::UserRole).toString(), password);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(dialog->isVisible());   // the correction is taken, nothing loaded yet
        QTRY_COMPARE(dialog->ePassword->text(), password);
        QCOMPARE(dialog->focusWidget(), dialog->ePassword);

        // Alt+A to the choice of filling, Enter loads it.
        QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(dialog->focusWidget(), dialog->cbLoadAs);
        QCOMPARE(dialog->cbLoadAs->currentText(), QString("Stage Clear Mode, stage 4-2, special "
                                                          "stage cleared"));
        QTest::keyClick(dialog->cbLoadAs, Qt::Key_Return);
    }));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(svpuzzle::GameEdition, svpuzzle::Morrowick);
    QVERIFY(w->StageClearPageProgress() == std::get<StageClearProgress>(filling));

    // Back in the window, Make Password by keyboard: the same password.
    w->btnMakePWD->setFocus();
    QTest::keyClick(w->btnMakePWD, Qt::Key_Space);
    QCOMPARE(w->pPassword->VisibleText(), "  " + password);
}

void tst_readpassword::escapeClosesAndNothingIsKept()
{
    runSteps({"ePuzStageHi=2", "+btnMakePWD"});
    const QString shown = w->pPassword->Caption();
    const PuzzleProgress before = w->PuzzlePageProgress();

    const QString valid = PasswordOf(PuzzleProgress{4, 4, 4, 4, 4, false}, svpuzzle::Morrowick);
    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        chooseByKeys(dialog->cbEdition, "Morrowick");
        typePassword(dialog, valid);
        QVERIFY(dialog->btnLoad->isEnabled());
        QTest::keyClick(dialog->ePassword, Qt::Key_Escape);
    }));
    // Nothing loaded.
    QCOMPARE(w->pPassword->Caption(), shown);
    QCOMPARE(svpuzzle::GameEdition, svpuzzle::Skelvane);
    QCOMPARE(w->PageControl1->ActivePage(), w->tsPuzzle);
    QVERIFY(w->PuzzlePageProgress() == before);

    // Opened again: empty, in the window's edition.
    QVERIFY(withReadDialog([&](TReadPasswordDialog *dialog) {
        QCOMPARE(dialog->ePassword->text(), QString());
        QCOMPARE(dialog->cbEdition->currentText(), QString("Skelvane"));
        QCOMPARE(dialog->lbCorrections->count(), 0);
        QVERIFY(!dialog->btnLoad->isEnabled());
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
}

QTEST_MAIN(tst_readpassword)
#include "tst_readpassword.moc"
