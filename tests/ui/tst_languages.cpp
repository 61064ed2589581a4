// SPDX-License-Identifier: MIT
// The window, the Read Password dialog and the About box in every language
// of the catalogue: every caption whole in the room the fixed design gives
// it, nothing elided, and every text translated, unless it is a name kept
// on purpose. Under the pseudo-language every text must come out of the
// catalogue; captions that would not fit a translation 40 % longer are
// listed as warnings for translators.

#include "ui/language.h"
#include "ui/readpassworddialog.h"
#include "ui/tmain.h"
#include "ui/widgets/accesskeys.h"
#include "ui/widgets/checklistbox.h"
#include "ui/widgets/label.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/radiogroup.h"
#include "tests/ui/answermodal.h"
#include "tests/ui/mainwindowtest.h"
#include "engine/svlocale.h"
#include "engine/svmodel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include <map>
#include <span>
#include <set>

namespace {

// Gathers the texts on show in the window, the About box and the Read Password dialog into maps
// keyed by where each one stands, then compares a language's map with a baseline entry by entry.
// The window and dialog tests share the baselines that initTestCase fills; the readings test makes
// its own for each password. In the pseudo-language a text fails if englishLeft finds letters
// outside its brackets; in the others it fails if it equals the baseline and isKept does not
// excuse it. UseLanguage acts beyond one widget, so it is called before a window or dialog is
// built, and cleanup resets it.
constexpr std::string_view kPseudo = "en-XA";

// A text users see, by where it is: "Label6", "btnMakePWD", "tab 1",
// "mGame", "clbVsChars tip".
using Texts = std::map<QString, QString>;

// What a translation may leave as English, besides the game's names and
// the web address: words a language writes as English does.
const std::map<QString, std::set<QString>> kKept{
    {QStringLiteral("de"), {QStringLiteral("Mi&n."), QStringLiteral("; ")}},
    {QStringLiteral("es"), {QStringLiteral("Mi&n."), QStringLiteral("; "), QStringLiteral("Error")}},
    {QStringLiteral("fr"), {QStringLiteral("Mi&n."), QStringLiteral("Se&c."), QStringLiteral("Sco&re:"),
                            QStringLiteral("Co&ntinues:"), QStringLiteral("&Options:")}},
    {QStringLiteral("ja"), {}},
};

// A text as a screen reader has it: no access key, no closing colon.
QString spoken(QString text)
{
    // The marks go first, so that the colon test sees plain words. "Sco&re:" becomes "Score:" and
    // then "Score".
    text = StripAccessKeyMarks(text).trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    // The second trim takes off a space that stood before the colon, as French spelling has it:
    // "Score :" also ends as "Score".
    return text.trimmed();
}

// Decides whether a text equal to the English may stay so. A language without an entry in kKept,
// such as the pseudo-language, keeps only web addresses.
bool isKept(const QString &language, const QString &text)
{
    if (text.startsWith(QStringLiteral("https://")))
        return true;
    const auto found = kKept.find(language);
    if (found == kKept.end())
        return false;
    // The spoken forms are compared too, so one entry covers a caption and the accessible name
    // made from it: for "fr", "Sco&re:" also lets "Score" pass.
    for (const QString &kept : found->second)
        if (kept == text || spoken(kept) == spoken(text))
            return true;
    return false;
}

// Qt's own controls, whose texts Qt translates (but not into the pseudo-language).
bool isQtOwn(const QString &where)
{
    // Matched by the start of the key, because windowTexts adds " tip" or " name" to the object
    // name; those entries of a scroll button are left out as well.
    return where.startsWith(QStringLiteral("ScrollLeftButton")) || where.startsWith(QStringLiteral("ScrollRightButton"));
}

// The game's names, which stay as the game spells them.
const std::span<const std::string_view> kNameLists[] = {svmodel::CharacterNames, svmodel::FreeableNames,
                                                        svmodel::VsStageNames, svmodel::DifficultyNames,
                                                        svmodel::EditionNames};

// True only if the whole text is a name. A sentence that merely contains one must still be
// translated; englishLeft is what takes names out of longer texts.
bool isName(const QString &text)
{
    // Built on the first call and kept, since the tests ask once for every text in every language.
    static const std::set<QString> names = [] {
        std::set<QString> all;
        for (const std::span<const std::string_view> list : kNameLists)
            for (const std::string_view name : list)
                all.insert(QString::fromUtf8(name.data(), qsizetype(name.size())));
        // Edition names also serve as captions with an access key on their first letter, so each
        // is entered with a leading "&" too. The set drops the repeated plain form.
        for (const std::string_view name : svmodel::EditionNames) {
            all.insert(QString::fromUtf8(name.data(), qsizetype(name.size())));
            all.insert(u'&' + QString::fromUtf8(name.data(), qsizetype(name.size())));
        }
        // A lone dash has nothing to translate.
        all.insert(QStringLiteral("-"));
        return all;
    }();
    return names.count(text) > 0;
}

// What of a pseudo-translated text is still English: the letters outside
// its brackets, once names, numbers and the web address are taken out.
QString englishLeft(QString text)
{
    // Neither bracket may occur inside the match, so one pass removes only pairs that hold no
    // other pair. Nested pairs need the loop below.
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
    static const QRegularExpression address(QStringLiteral("https://\\S+"));
    // Innermost first: a template's value may be a pseudo-translated text too.
    for (qsizetype before = -1; before != text.size();) {
        // Repeats until a pass removes nothing; starting from -1 guarantees a first pass. "[Aa
        // [Bb] cc]" shrinks from 12 characters to 8 when "[Bb]" goes, then to 0, and the third
        // pass changes nothing and ends the loop.
        before = text.size();
        text.remove(bracketed);
    }
    text.remove(address);
    // Names are cut out wherever they occur in what is left, with case respected, so a name quoted
    // inside a sentence does not count as English.
    for (const std::span<const std::string_view> list : kNameLists)
        for (const std::string_view name : list)
            text.remove(QString::fromUtf8(name.data(), qsizetype(name.size())));
    // Two Latin letters in a row are needed to count as English; a single letter, such as an
    // access key, passes.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    const QRegularExpressionMatch found = letters.match(text);
    // Returns all the text left over rather than just the matched word. The callers test only
    // whether it is empty.
    return found.hasMatch() ? text : QString();
}

// Empty texts are not stored, so a map's size counts the places that show something. The tests
// compare sizes, and a text that goes missing in one language shows up there. A second text under
// the same key replaces the first.
void addText(Texts &texts, const QString &where, const QString &text)
{
    if (!text.isEmpty())
        texts[where] = text;
}

// Every caption, item, title and tip the window shows.
Texts windowTexts(TfmMain &w)
{
    // findChildren searches the whole tree and nothing here asks for visibility, so the texts of
    // pages not yet shown are gathered too.
    Texts texts;
    addText(texts, QStringLiteral("title"), w.windowTitle());
    for (const TLabel *label : w.findChildren<TLabel *>())
        addText(texts, label->objectName(), label->Caption());
    // Buttons without an object name are passed over, as they would all land under the same empty
    // key.
    for (const QAbstractButton *button : w.findChildren<QAbstractButton *>())
        if (!button->objectName().isEmpty())
            addText(texts, button->objectName(), button->text());
    for (const TRadioGroup *group : w.findChildren<TRadioGroup *>()) {
        addText(texts, group->objectName(), group->Caption());
        for (int i = 0; i < group->Items().size(); ++i)
            addText(texts, group->objectName() + QStringLiteral(" item %1").arg(i), group->Items().at(i));
    }
    // Tab captions are not child widgets, so they are read from the tab bar by index.
    const QTabBar *tabs = w.PageControl1->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        addText(texts, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
    for (QAction *action : w.findChildren<QAction *>())
        if (!action->objectName().isEmpty())
            addText(texts, action->objectName(), action->text());
    // The suffixes keep a control's tip and accessible name from overwriting its caption, which is
    // stored under the bare object name.
    for (const QWidget *control : w.findChildren<QWidget *>()) {
        addText(texts, control->objectName() + QStringLiteral(" tip"), control->toolTip());
        addText(texts, control->objectName() + QStringLiteral(" name"), control->accessibleName());
    }
    return texts;
}

// Takes only labels and buttons that would be visible if the dialog were. isVisibleTo answers this
// for a dialog that was never shown, which is how initTestCase can read one without opening it.
Texts dialogTexts(TReadPasswordDialog &dialog)
{
    Texts texts;
    addText(texts, QStringLiteral("title"), dialog.windowTitle());
    // The buddy's name is part of the key, so labels without a name of their own stay apart as
    // long as they belong to different fields.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (label->isVisibleTo(&dialog))
            addText(texts, label->objectName() + (label->buddy() ? label->buddy()->objectName() : QString())
                        + QStringLiteral(" label"),
                    label->text());
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->isVisibleTo(&dialog))
            addText(texts, button->objectName() + QStringLiteral(" button"), button->text());
    for (const QWidget *control : dialog.findChildren<QWidget *>()) {
        addText(texts, control->objectName() + QStringLiteral(" tip"), control->toolTip());
        addText(texts, control->objectName() + QStringLiteral(" name"), control->accessibleName());
    }
    for (const QLineEdit *field : dialog.findChildren<QLineEdit *>())
        addText(texts, field->objectName() + QStringLiteral(" placeholder"), field->placeholderText());
    return texts;
}

// Captions that do not fit their room: "Label6: 120 of 96 px".
QStringList unfitCaptions(TfmMain &w)
{
    QStringList unfit;
    // A caption that needs exactly its room still fits; only a larger need is reported.
    const auto tell = [&](const QWidget *control, int needed, int room) {
        if (needed > room)
            unfit << QStringLiteral("%1: %2 of %3 px").arg(control->objectName()).arg(needed).arg(room);
    };
    // The access key mark is not drawn as a character, so it is stripped before measuring.
    for (const TLabel *label : w.findChildren<TLabel *>())
        if (label->isVisibleTo(&w))
            tell(label, label->fontMetrics().horizontalAdvance(StripAccessKeyMarks(label->Caption())),
                 label->width());
    // Tool buttons are left out here; the tab bar's scroll buttons are of that kind and are looked
    // at below.
    for (const QAbstractButton *button : w.centralWidget()->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(&w) && !qobject_cast<const QToolButton *>(button))
            tell(button, button->sizeHint().width(), button->width());
    // A group box's minimum size hint takes in the width of its title, so a title too long for the
    // frame shows here.
    for (const QGroupBox *group : w.findChildren<QGroupBox *>())
        if (group->isVisibleTo(&w))
            tell(group, group->minimumSizeHint().width(), group->width());
    // The three tabs side by side, without scroll buttons.
    QTabBar *tabs = w.PageControl1->tabBar();
    for (const QToolButton *scroll : tabs->findChildren<QToolButton *>())
        if (scroll->isVisibleTo(&w))
            unfit << QStringLiteral("the tabs scroll");
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. A last tab at x 120
    // and 60 wide has right() 179, so the tabs need 180 pixels.
    tell(tabs, tabs->tabRect(tabs->count() - 1).right() + 1, w.PageControl1->width());
    // Each tab's own text is measured as well, against two pixels less than the tab's width, since
    // a tab bar may elide a caption while the row of tabs still fits.
    for (int i = 0; i < tabs->count(); ++i)
        tell(tabs, tabs->fontMetrics().horizontalAdvance(StripAccessKeyMarks(tabs->tabText(i))),
             tabs->tabRect(i).width() - 2);
    unfit << CaptionedControlsOutOfPlace(w);
    return unfit;
}

// The About box's texts, read while it is open, and whether its text and
// buttons fit.
Texts aboutTexts(TfmMain &w, QStringList &unfit)
{
    Texts texts;
    // The first function opens the box and the second reads it while it is open, so both maps are
    // complete when answerModal returns.
    answerModal([&] { w.mAbout->trigger(); },
                [&](QWidget *box) {
                    auto *message = qobject_cast<QMessageBox *>(box);
                    QVERIFY(message);
                    addText(texts, QStringLiteral("about title"), message->windowTitle());
                    // Each line has its own key. An empty line is not stored but still uses up its
                    // index, so a translation must keep the line breaks where the English has them
                    // for the keys to agree.
                    const QStringList lines = message->text().split(QStringLiteral("\r\n"));
                    for (int i = 0; i < lines.size(); ++i)
                        addText(texts, QStringLiteral("about line %1").arg(i), lines.at(i));
                    // A button narrower than its size hint cannot show its caption whole.
                    for (const QAbstractButton *button : message->buttons())
                        if (button->width() < button->sizeHint().width())
                            unfit << QStringLiteral("about button ") + button->text();
                    // Closes the box again once everything has been read.
                    message->reject();
                });
    return texts;
}

} // namespace

// Qt Test runs initTestCase first, each test once per row of its _data function, and cleanup after
// each row. A test thus finds the baselines filled and no language left over from the row before.
class tst_languages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowFitsAndIsTranslated_data();
    void windowFitsAndIsTranslated();
    void dialogIsTranslated_data();
    void dialogIsTranslated();
    void readingsAreTranslated_data();
    void readingsAreTranslated();
    void qtTextsFollow();

private:
    // Holds the window's texts together with the About box's. Tests look entries up with at(),
    // which throws for an unknown key, so they compare the sizes first.
    Texts m_englishWindow;
    Texts m_englishDialog;
};

// A failure here stops the whole run, since Qt Test runs no test function after a failed
// initTestCase. Without the baselines no comparison would mean anything.
void tst_languages::initTestCase()
{
    UseLanguage("");
    TfmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList unfit;
    m_englishWindow = windowTexts(w);
    const Texts about = aboutTexts(w, unfit);
    // The About box's keys all begin with "about ", so they cannot collide with the window's.
    m_englishWindow.insert(about.begin(), about.end());
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(u'\n')));
    QVERIFY(unfitCaptions(w).isEmpty());
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane);
    m_englishDialog = dialogTexts(dialog);
    // A floor on the number of texts: if the search for controls came back nearly empty, the
    // comparisons would pass with little to compare.
    QVERIFY(m_englishWindow.size() > 60);
}

void tst_languages::cleanup()
{
    UseLanguage("");
}

// Rows come from the catalogue itself, so a language added there is tested without a change here.
void tst_languages::windowFitsAndIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const std::string_view tag : svlocale::languages())
        QTest::newRow(std::string(tag).c_str()) << QString::fromUtf8(tag.data(), qsizetype(tag.size()));
}

void tst_languages::windowFitsAndIsTranslated()
{
    QFETCH(QString, language);
    const bool pseudo = language.toStdString() == kPseudo;
    UseLanguage(language.toStdString());
    // Makes sure the language really took effect before its texts are judged.
    QCOMPARE(QString::fromUtf8(svlocale::language().data(), qsizetype(svlocale::language().size())), language);

    TfmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList unfit;
    Texts texts = windowTexts(w);
    const Texts about = aboutTexts(w, unfit);
    texts.insert(about.begin(), about.end());
    // Must precede the lookups by key below; a text that is empty in one language only is caught
    // here.
    QCOMPARE(texts.size(), m_englishWindow.size());

    // The three pages in turn: a page's controls are polished, and fitted,
    // when it is first shown.
    for (int page = 0; page < w.PageControl1->tabBar()->count(); ++page) {
        // The events are processed before measuring, so that the newly shown page has its final
        // sizes.
        w.PageControl1->tabBar()->setCurrentIndex(page);
        QCoreApplication::processEvents();
        unfit << unfitCaptions(w);
        // For a translator's look: SVPASS_LANGUAGE_SHOTS=<folder> keeps each page's picture.
        if (const QString shots = qEnvironmentVariable("SVPASS_LANGUAGE_SHOTS"); !shots.isEmpty())
            w.grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, language).arg(page));
    }
    // Controls outside the pages are measured once for each page, so the same complaint can come
    // up several times.
    unfit.removeDuplicates();
    // Pseudo-translations are longer on purpose, so a caption that overflows only earns a warning;
    // in a real language it fails the test.
    if (pseudo) {
        for (const QString &caption : std::as_const(unfit))
            qWarning("would not fit a translation 40 %% longer: %s", qPrintable(caption));
    } else {
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(u'\n')));
    }

    QStringList untranslated;
    for (const auto &[where, text] : texts) {
        const QString english = m_englishWindow.at(where);
        // Judged by the baseline text, not the translated one: what counts is whether the original
        // was a name.
        if (isName(english) || isQtOwn(where))
            continue;
        // "Mi&n." left unchanged passes in "de" because isKept lists it, while an unchanged
        // "Sco&re:" would fail in "es", whose list lacks it.
        if (pseudo ? !englishLeft(text).isEmpty() : (text == english && !isKept(language, text)))
            untranslated << QStringLiteral("%1: %2").arg(where, text);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

void tst_languages::dialogIsTranslated_data()
{
    // The same rows, one for each language of the catalogue.
    windowFitsAndIsTranslated_data();
}

void tst_languages::dialogIsTranslated()
{
    QFETCH(QString, language);
    const bool pseudo = language.toStdString() == kPseudo;
    UseLanguage(language.toStdString());
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const Texts texts = dialogTexts(dialog);
    // The baseline dialog was never shown and this one is, yet the counts must agree, because
    // dialogTexts asks for visibility relative to the dialog.
    QCOMPARE(texts.size(), m_englishDialog.size());
    QStringList wrong;
    for (const auto &[where, text] : texts) {
        const QString english = m_englishDialog.at(where);
        if (isName(english) || isQtOwn(where))
            continue;
        if (pseudo ? !englishLeft(text).isEmpty() : (text == english && !isKept(language, text)))
            wrong << QStringLiteral("%1: %2").arg(where, text);
    }
    // Buttons whole: a translation never elides a button's caption.
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->isVisible() && button->width() < button->sizeHint().width())
            wrong << QStringLiteral("%1 is cut: %2 of %3 px")
                         .arg(button->text())
                         .arg(button->width())
                         .arg(button->sizeHint().width());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// What the dialog tells of a password, with its details shown: every
// sentence from the catalogue, none glued from English pieces.
Texts readingTexts(const QString &password, const QString &language)
{
    // Sets the language itself, before the dialog is built, so that readingsAreTranslated can call
    // this twice in a row for two languages.
    UseLanguage(language.toStdString());
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane);
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("ePassword"))->setText(password);
    // Opens the details, so that their labels count as visible and are read below.
    dialog.findChild<QToolButton *>(QStringLiteral("btnDetails"))->setChecked(true);
    QCoreApplication::processEvents();
    Texts texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (label->isVisibleTo(&dialog))
            addText(texts,
                    label->objectName() + QStringLiteral(" label ")
                        + (label->buddy() ? label->buddy()->objectName() : QString()),
                    label->text());
    for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
        addText(texts, group->objectName(), group->title());
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->isVisibleTo(&dialog))
            addText(texts, button->objectName() + QStringLiteral(" button"), button->text());
    // List and combo box entries are not child widgets and are read by index. The dialog must have
    // children with these names, as the pointers are used without a check.
    const auto *corrections = dialog.findChild<QListWidget *>(QStringLiteral("lbCorrections"));
    for (int i = 0; i < corrections->count(); ++i)
        addText(texts, QStringLiteral("correction %1").arg(i), corrections->item(i)->text());
    const auto *loadAs = dialog.findChild<QComboBox *>(QStringLiteral("cbLoadAs"));
    for (int i = 0; i < loadAs->count(); ++i)
        addText(texts, QStringLiteral("load as %1").arg(i), loadAs->itemText(i));
    addText(texts, QStringLiteral("field tip"), dialog.findChild<QLineEdit *>(QStringLiteral("ePassword"))->toolTip());
    // The baseline pass has an empty language and saves no picture. The file name carries a hash
    // of the password, whose characters, such as "?", are not allowed in file names everywhere.
    if (const QString shots = qEnvironmentVariable("SVPASS_LANGUAGE_SHOTS"); !shots.isEmpty() && !language.isEmpty())
        dialog.grab().save(QStringLiteral("%1/%2-read-%3.png").arg(shots, language, QString::number(qHash(password))));
    return texts;
}

void tst_languages::readingsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("password");
    // Nine inputs, each tried in every language. Most have eight characters; one stops after five
    // and one runs to fourteen with lower-case letters, so the dialog's answers to odd input are
    // read too.
    const QStringList passwords{QStringLiteral("FP?DTB!S"),  QStringLiteral("FP?DTB!T"), QStringLiteral("%!?0%YY7"),
                                QStringLiteral("N73J29CN"),  QStringLiteral("FP?DT"),    QStringLiteral("FP?DTB!S~xyzAB"),
                                QStringLiteral("&KG8!9BJ"), QStringLiteral("SHDJ77JR"), QStringLiteral("F3LG?F%1")};
    // The password is passed as an argument, not as part of the format, so its "%" signs are
    // harmless in the row's name.
    for (const std::string_view tag : svlocale::languages())
        for (const QString &password : passwords)
            QTest::addRow("%s %s", std::string(tag).c_str(), qPrintable(password))
                << QString::fromUtf8(tag.data(), qsizetype(tag.size())) << password;
}

void tst_languages::readingsAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, password);
    // Read afresh for each row, because what the dialog shows depends on the password.
    const Texts english = readingTexts(password, QString());
    const Texts texts = readingTexts(password, language);
    QCOMPARE(texts.size(), english.size());
    const bool pseudo = language.toStdString() == kPseudo;
    // What a sentence quotes stays as it is: the password and its readings.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-z]+;"));
    // Five or more characters in a row from this set count as a password or a piece of one.
    // Ordinary words escape through their lower-case letters.
    static const QRegularExpression passwords(QStringLiteral("[A-Z0-9&?!%]{5,}"));
    QStringList wrong;
    for (const auto &[where, text] : texts) {
        const QString englishText = english.at(where);
        // Skips a text that is nothing but a password: for "FP?DTB!S" the match covers 8 of 8
        // characters. Without a match the length is 0, which equals no stored text, since addText
        // keeps no empty ones.
        if (isName(englishText) || passwords.match(englishText).capturedLength() == englishText.size())
            continue;
        QString plain = text;
        // The typed password must go before the pattern runs. On "FP?DTB!S~xyzAB" the pattern
        // alone would take "FP?DTB!S" and leave "~xyzAB", whose letters englishLeft would report
        // as English.
        plain.remove(markup).remove(password).remove(passwords);
        // Only the pseudo-language check uses the stripped text; the others compare the sentence
        // whole.
        if (pseudo ? !englishLeft(plain).isEmpty() : (text == englishText && !isKept(language, text)))
            wrong << QStringLiteral("%1: %2").arg(where, text);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// Qt's own texts come in the same language: the buttons of a message box.
void tst_languages::qtTextsFollow()
{
    UseLanguage("de");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("x"), QStringLiteral("x"),
                    QMessageBox::Yes | QMessageBox::No);
    // An unchanged "&No" means that Qt found no German texts to load, which depends on the
    // machine, so the test is skipped instead of failing.
    if (box.button(QMessageBox::No)->text() == QStringLiteral("&No"))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    QCOMPARE(StripAccessKeyMarks(box.button(QMessageBox::No)->text()), QStringLiteral("Nein"));
    // A second language in the same process shows that Qt's texts change over and do not stay with
    // the first one loaded.
    UseLanguage("ja");
    QMessageBox japanese(QMessageBox::Warning, QStringLiteral("x"), QStringLiteral("x"),
                         QMessageBox::Yes | QMessageBox::No);
    // Tests for the word only, as Japanese captions usually carry the access key in brackets after
    // it.
    QVERIFY(japanese.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
}

// Supplies main() with an application object, which the widgets need. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_languages)
#include "tst_languages.moc"
