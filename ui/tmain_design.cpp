// SPDX-License-Identifier: MIT
// The window's design: its controls with their places and settings, the
// menu, the focus order and which handler each event runs. What the handlers
// do is in tmain.cpp.

#include "ui/tmain.h"

#include "ui/widgets/accesskeys.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/checklistbox.h"
#include "ui/widgets/classcomps.h"
#include "ui/doubleclickaction.h"
#include "controls/dsColors.h"
#include "controls/edit/dsEdit.h"
#include "controls/combo/dscombo.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/label.h"
#include "ui/modelnames.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radiobutton.h"
#include "ui/widgets/radiogroup.h"
#include "engine/svmodel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>

#include <cstdint>

namespace {

// Builds the window from small factory functions that make, name and place one kind of control,
// and from TfmMain methods that combine them into pages, a menu, a focus chain and event
// connections. Bounds and list entries come from svmodel tables, so fields, lists and the score
// hint follow the model. The methods depend on each other's results: CreateWindowControls makes
// the client area, PageControl1 and pPassword, which the pages and the menu use, and SetFocusOrder
// needs every page's controls. BindEvents belongs last, because the starting values set before it
// then reach no handler bound there.
constexpr QSize kClientSize(266, 354);

// Design values of one formatted field, in the order a stored form assigns
// them. Written with designated initializers, a field's design reads as its
// entry in the design table and is complete when the field is made.
struct EditDesign
{
    // Members that a field's initializer leaves out keep the defaults below. The foInteger fields
    // rely on this for decimals and digits; only eClearScore sets those two itself.
    TSuperOptions options;
    TFormat format = foInteger;
    long double value = 0;
    long double minValue = 0;
    long double maxValue = 0;
    int maxLength = 0;
    std::int16_t decimals = 2;
    std::int16_t digits = 8;
};

// A field's bounds are the range the model gives the page's field.
using enum svmodel::PageField;

// The enumerator's value is the index into the table, so PageFieldRanges must list its ranges in
// the order of PageField. A range moved in only one of the two would give a field another field's
// bounds.
constexpr long double Low(svmodel::PageField field)
{
    return svmodel::PageFieldRanges[std::size_t(field)].low;
}

constexpr long double High(svmodel::PageField field)
{
    return svmodel::PageFieldRanges[std::size_t(field)].high;
}

// The three sets differ in two options only: soNumericOnly is in the puzzle set alone, and
// soShowZero is missing from the stage set alone.
constexpr TSuperOptions kPuzzleOptions{soAutoAlign, soMinMaxUsed, soShowZero, soShowGray,
                                       soEnterToTab, soNumericOnly};
constexpr TSuperOptions kCountOptions{soAutoAlign, soMinMaxUsed, soShowZero, soShowGray,
                                      soEnterToTab};
constexpr TSuperOptions kStageOptions{soAutoAlign, soMinMaxUsed, soShowGray, soEnterToTab};

// The name a screen reader gives a control labelled `caption`: the caption
// as it reads, without its closing colon (and the space French sets before it).
QString AccessibleName(const QString &caption)
{
    // The order of the steps matters. The colon goes first, because the pattern for an appended
    // key matches only at the very end: "ステージ(&S):" becomes "ステージ(&S)" and then "ステージ". An inline
    // key such as "&Stage:" passes the pattern untouched and loses its mark in the last line,
    // giving "Stage". Trimming comes last and drops the space left where a colon stood apart.
    QString name = caption;
    if (name.endsWith(u':'))
        name.chop(1);
    // Japanese sets the access key apart after the caption: "ステージ(&S)".
    static const QRegularExpression appendedKey(QStringLiteral("\\(&[^&]\\)$"));
    // The pattern wants exactly one character after the mark, and not another "&", so an escaped
    // ampersand in brackets, "(&&)", is kept as text.
    name.remove(appendedKey);
    return StripAccessKeyMarks(name).trimmed();
}

// The two fields of a stage number share one label.
void NameStageParts(QWidget *high, QWidget *low, const TLabel *label)
{
    // Reads the caption from the finished label, so the label must exist before this runs. With
    // "&Stage:" the two fields become "Stage, first part" and "Stage, second part", replacing a
    // name that either of them already had.
    const QString stage = AccessibleName(label->Caption());
    high->setAccessibleName(TfmMain::tr("%1, first part").arg(stage));
    low->setAccessibleName(TfmMain::tr("%1, second part").arg(stage));
}

// Names and places a control made for `parent`.
template <typename T> T *Place(T *control, const char *name, int left, int top, int width, int height)
{
    // Left and top count from the parent's corner, not the window's. The pointer comes back with
    // its own type, so a call can wrap the new expression and still be assigned to a typed member.
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// Fits types whose constructor takes just the parent, which then owns the control and deletes it.
// A control that needs another constructor argument goes through Place directly, as the drop-down
// lists do.
template <typename T>
T *Create(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    return Place(new T(parent), name, left, top, width, height);
}

QWidget *CreatePage(TPageControl *pages, const char *name, const QString &caption)
{
    // Made without a parent, so the page joins the window only through addTab below. Tabs appear
    // in the order of these calls, which makes the order of the Create…Page methods the order of
    // the tabs.
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    pages->addTab(page, caption);
    return page;
}

// A framed group without caption: raised outer and lowered inner bevel.
TPanel *CreateFramedPanel(QWidget *parent, const char *name, int left, int top, int width,
                          int height)
{
    // The framed panels on a page overlap by two pixels, so neighbouring bevels meet without a
    // gap. Panel1, for example, starts at 16 and is 73 high, ending at 89, while Panel2 starts at
    // 87. Moving or resizing one means adjusting the next.
    auto *panel = Create<TPanel>(parent, name, left, top, width, height);
    panel->SetBevelOuter(bvRaised);
    panel->SetBevelInner(bvLowered);
    return panel;
}

// A control passed as focusControl has to exist already, which is why the callers make the field
// first and its label afterwards. Without one the label is plain text.
TLabel *CreateLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height, QWidget *focusControl = nullptr)
{
    auto *label = Create<TLabel>(parent, name, left, top, width, height);
    label->SetCaption(caption);
    label->SetFocusControl(focusControl);
    // Only an empty name is filled in, so a name set on the control beforehand survives.
    // NameStageParts runs after the label and overwrites what was set here.
    if (focusControl && focusControl->accessibleName().isEmpty())
        focusControl->setAccessibleName(AccessibleName(caption));
    return label;
}

// The dash between the two parts of a stage number.
TLabel *CreateDash(QWidget *parent, const char *name, int left, int top)
{
    // Both callers leave 3 pixels before the dash and 4 after it. On the puzzle page the first
    // field ends at 24 + 25 = 49, the dash spans 52 to 60 and the second field starts at 64.
    auto *label = Create<TLabel>(parent, name, left, top, 8, 15);
    label->setFont(FixedSystemFont(11));
    label->SetCaption(QStringLiteral("-"));
    return label;
}

TdsEdit *CreateEdit(QWidget *parent, const char *name, int left, int top, int width,
                    const EditDesign &design)
{
    auto *edit = Create<TdsEdit>(parent, name, left, top, width, 21);
    // Keep the property setters between this call and Loaded. Values are assigned one at a time
    // and the value comes before its bounds, so midway a stage field already holds 1 while its
    // minimum and maximum are not yet set.
    edit->BeginLoading();
    edit->setMaxLength(design.maxLength);
    // The field shows the window's font, which it inherits.
    QPalette palette = edit->palette();
    // The Disabled group is left out on purpose of contrast: a disabled field keeps the palette's
    // own dimmed text, while an enabled one is black in the active and the inactive window alike.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, Qt::black);
    edit->setPalette(palette);
    edit->SetOptions(design.options);
    edit->SetAlignment(taRightJustify);
    edit->SetFormat(design.format);
    edit->SetValue(design.value);
    edit->SetMinValue(design.minValue);
    edit->SetMaxValue(design.maxValue);
    edit->SetDecimals(design.decimals);
    edit->SetDigits(design.digits);
    edit->SetLocator(true);
    edit->Loaded();
    return edit;
}

// A drop-down list without an edit field and without the locator colour.
TdsComboBox *CreateList(QWidget *parent, const char *name, int left, int top,
                        const QStringList &items, int itemIndex)
{
    // Made list-only from the start, so no edit field is built and dropped.
    auto *combo = Place(new TdsComboBox(csDropDownList, parent), name, left, top, 89, 21);
    combo->SetLocator(false);
    combo->SetItemHeight(13);
    combo->AssignItems(items);
    // The index refers to the items, so they must be assigned first. Passing 0 starts on the first
    // entry, and -1 starts with none selected.
    combo->SetItemIndex(itemIndex);
    combo->Loaded();
    return combo;
}

TRadioGroup *CreateRadioGroup(QWidget *parent, const char *name, const QString &caption,
                              const QStringList &items, int left, int top, int width, int height)
{
    auto *group = Create<TRadioGroup>(parent, name, left, top, width, height);
    group->SetCaption(caption);
    group->setAccessibleName(AccessibleName(caption));
    group->SetColumns(1);
    group->SetItems(items);
    // Needs the items set above. Every group starts on its first entry, so the order of the names
    // passed in decides the default.
    group->SetItemIndex(0);
    return group;
}

// Serves push buttons, check boxes and radio buttons alike, since all it needs is a parent
// constructor and setText. The text keeps its "&" for the access key, while the accessible name
// drops it: "&Custom:" is read as "Custom".
template <typename Button>
Button *CreateButton(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width, int height)
{
    auto *button = Create<Button>(parent, name, left, top, width, height);
    button->setText(caption);
    button->setAccessibleName(AccessibleName(caption));
    return button;
}

} // namespace

void TfmMain::CreateWindowControls()
{
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(tr("Skelvane/Morrowick Passwords"));
    // Controls that set no font of their own inherit this one. The dashes, the result panel and
    // the menu bar set theirs.
    setFont(SansSerifFont(11));

    // The client area below the menu bar has the design's size, and the
    // window follows it; the user cannot resize it.
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("fmMainClient"));
    client->setFixedSize(kClientSize);
    QPalette palette = client->palette();
    // The button-face colour is resolved against the client's palette. A plain child widget does
    // not paint its Window colour by itself, so the colour shows only together with
    // setAutoFillBackground below.
    palette.setColor(QPalette::Window, ColorToQColor(clBtnFace, palette));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    // The menu bar is made later, in CreateMenu, and the window still adapts, because this
    // constraint ties it to its layout's size hint. A menu bar 22 pixels high inside the window
    // would make it 266 by 376.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    CharNamesList = new TStringsComp(this);
    CharNamesList->setObjectName(QStringLiteral("CharNamesList"));
    CharNamesList->SetStrings(NameList(svmodel::CharacterNames));

    PageControl1 = Create<TPageControl>(client, "PageControl1", 16, 16, 231, 273);
    Label6 = CreateLabel(client, "Label6", tr("Resulting Password:"), 152, 298, 96, 13);
    btnMakePWD = CreateButton<QPushButton>(client, "btnMakePWD", tr("Make Password"),
                                           17, 312, 105, 25);
    // The button takes the focus when clicked, so the field being edited
    // commits its text before the command reads it; Enter presses it.
    btnMakePWD->setFocusPolicy(Qt::StrongFocus);
    // Outside a dialog a push button does not start as auto-default, and then Enter would not
    // press it while it has the focus.
    btnMakePWD->setAutoDefault(true);

    pPassword = CreateFramedPanel(client, "pPassword", 152, 312, 97, 25);
    // The caption is read from Label6, so that label has to be made before the panel.
    pPassword->setAccessibleName(AccessibleName(Label6->Caption()));
    pPassword->SetAlignment(Qt::AlignLeft);
    pPassword->SetColor(clAqua);
    pPassword->setFont(CourierFont(13, true));
    // The palette is read after the panel's colour is set, and only the text colour is replaced,
    // so what the earlier calls put into it is carried over.
    QPalette resultPalette = pPassword->palette();
    resultPalette.setColor(QPalette::WindowText, ColorToQColor(RGBToColor(207, 127, 255)));
    pPassword->setPalette(resultPalette);
}

void TfmMain::CreatePuzzlePage()
{
    tsPuzzle = CreatePage(PageControl1, "tsPuzzle", tr("Puzzle Mode"));

    Panel1 = CreateFramedPanel(tsPuzzle, "Panel1", 12, 16, 161, 73);
    ePuzStageHi = CreateEdit(Panel1, "ePuzStageHi", 24, 30, 25,
                             {.options = kPuzzleOptions, .format = foInteger, .value = 1,
                              .minValue = Low(pfPuzStageHigh), .maxValue = High(pfPuzStageHigh),
                              .maxLength = 1});
    // Made after its field so that it can be linked to it. The link also names the field "Stage"
    // for the moment, until NameStageParts tells the two parts apart.
    Label1 = CreateLabel(Panel1, "Label1", tr("&Stage:"), 24, 13, 31, 13, ePuzStageHi);
    Label2 = CreateDash(Panel1, "Label2", 52, 34);
    ePuzStageLo = CreateEdit(Panel1, "ePuzStageLo", 64, 30, 33,
                             {.options = kPuzzleOptions, .format = foInteger, .value = 1,
                              .minValue = Low(pfPuzStageLow), .maxValue = High(pfPuzStageLow),
                              .maxLength = 2});
    NameStageParts(ePuzStageHi, ePuzStageLo, Label1);
    // The character-set selector is kept at 0: it is never shown and can be
    // reached neither by mouse nor by keyboard.
    sePWCharSet = Create<QSpinBox>(Panel1, "sePWCharSet", 112, 30, 33, 22);
    // The range is wider than the value in use. All its values are single digits, which the text
    // length of 1 below matches.
    sePWCharSet->setRange(0, 7);
    sePWCharSet->setValue(0);
    // QSpinBox gives outside code no access to its line edit, so it is looked up among the
    // children, and the length limit is skipped if none is found.
    if (auto *text = sePWCharSet->findChild<QLineEdit *>())
        text->setMaxLength(1);
    sePWCharSet->setFocusPolicy(Qt::NoFocus);
    sePWCharSet->hide();

    Panel2 = CreateFramedPanel(tsPuzzle, "Panel2", 12, 87, 161, 73);
    ePuzHours = CreateEdit(Panel2, "ePuzHours", 24, 29, 25,
                           {.options = kPuzzleOptions, .format = foInteger, .value = 0,
                            .minValue = Low(pfPuzHours), .maxValue = High(pfPuzHours), .maxLength = 1});
    ePuzMin = CreateEdit(Panel2, "ePuzMin", 64, 29, 33,
                         {.options = kPuzzleOptions, .format = foInteger, .value = 0,
                          .minValue = Low(pfPuzMinutes), .maxValue = High(pfPuzMinutes), .maxLength = 2});
    ePuzSec = CreateEdit(Panel2, "ePuzSec", 112, 29, 33,
                         {.options = kPuzzleOptions, .format = foInteger, .value = 0,
                          .minValue = Low(pfPuzSeconds), .maxValue = High(pfPuzSeconds), .maxLength = 2});
    // Each of these labels also names its field: the marks go and the full stop stays, so "Mi&n."
    // is read as "Min.".
    Label3 = CreateLabel(Panel2, "Label3", tr("&Hours"), 24, 14, 28, 13, ePuzHours);
    Label4 = CreateLabel(Panel2, "Label4", tr("Mi&n."), 64, 14, 20, 13, ePuzMin);
    Label5 = CreateLabel(Panel2, "Label5", tr("Se&c."), 112, 14, 22, 13, ePuzSec);

    Panel3 = CreateFramedPanel(tsPuzzle, "Panel3", 12, 158, 161, 73);
    chPuzExtra = CreateButton<TCheckBox>(Panel3, "chPuzExtra", tr("&Extra Puzzle Set"),
                                         24, 28, 105, 17);
}

void TfmMain::CreateVsPage()
{
    tsVS = CreatePage(PageControl1, "tsVS", tr("Vs. Mode"));

    Panel4 = CreateFramedPanel(tsVS, "Panel4", 8, 10, 205, 99);
    // Made before its list, so no control can be passed here. The link and the accessible name
    // that CreateLabel would otherwise set are added by hand once the list exists. Label11 and
    // Label10 below follow the same pattern.
    Label8 = CreateLabel(Panel4, "Label8", tr("&Stage:"), 9, 7, 31, 13);
    // The stages of the easiest difficulty; harder ones add more.
    cbVsStage = CreateList(Panel4, "cbVsStage", 8, 21,
                           NameList(std::span(svmodel::VsStageNames)
                                        .first(std::size_t(svmodel::vsStagesOffered(svmodel::dfEasy)))),
                           0);
    Label8->SetNamedControl(cbVsStage);
    cbVsStage->setAccessibleName(AccessibleName(Label8->Caption()));
    // The group starts on its first difficulty, while the stage list above was filled for dfEasy.
    // These two starting states must agree, since the handler that follows the difficulty is not
    // connected yet.
    chVsDifficulty = CreateRadioGroup(Panel4, "chVsDifficulty", tr("&Difficulty:"),
                                      NameList(svmodel::DifficultyNames),
                                      104, 7, 93, 82);
    eVsContinues = CreateEdit(Panel4, "eVsContinues", 8, 64, 41,
                              {.options = kCountOptions, .format = foInteger, .value = 0,
                               .minValue = Low(pfVsContinues), .maxValue = High(pfVsContinues),
                               .maxLength = 3});
    Label9 = CreateLabel(Panel4, "Label9", tr("Co&ntinues:"), 8, 49, 50, 13,
                         eVsContinues);

    Panel6 = CreateFramedPanel(tsVS, "Panel6", 8, 107, 205, 130);
    Label11 = CreateLabel(Panel6, "Label11", tr("Freed &Characters:"), 8, 8, 84, 13);
    // At 13 pixels an item, the height of 57 has room for four whole rows, which take 52.
    clbVsChars = Create<TCheckListBox>(Panel6, "clbVsChars", 8, 22, 89, 57);
    clbVsChars->SetItemHeight(13);
    clbVsChars->SetItems(NameList(svmodel::FreeableNames));
    Label11->SetNamedControl(clbVsChars);
    clbVsChars->setAccessibleName(AccessibleName(Label11->Caption()));
    clbVsChars->setToolTip(tr(
        "Select which characters have been freed.  With Stage Sync, it can only be characters "
        "from levels before the selected stage."));
    Label10 = CreateLabel(Panel6, "Label10", tr("&Use:"), 8, 81, 22, 13);
    // The default character alone, until a rule fills the list.
    cbVsUseChar = CreateList(Panel6, "cbVsUseChar", 8, 96, NameList(std::span(svmodel::CharacterNames).first(1)),
                             -1);
    Label10->SetNamedControl(cbVsUseChar);
    cbVsUseChar->setAccessibleName(AccessibleName(Label10->Caption()));
    cbVsUseChar->setToolTip(tr(
        "Select which character to use.  With Stage Sync, it can only be a freed character."));
    // Both right-hand groups on this page sit at 104 and are 93 wide, ending at 197, which leaves
    // 8 pixels to the panel's edge, the same margin as on the left. The item texts here are
    // translated under the context "character option".
    rgVsCharOptions = CreateRadioGroup(Panel6, "rgVsCharOptions", tr("&Options:"),
                                       TranslatedNameList(svmodel::CharOptionNames, "character option"),
                                       104, 8, 93, 81);
    rgVsCharOptions->setToolTip(
        tr("Options/Shortcuts for selection of freed/usable characters."));
    chVsGoodEnding = CreateButton<TCheckBox>(Panel6, "chVsGoodEnding", tr("&Best Ending"),
                                             104, 98, 89, 17);
}

void TfmMain::CreateStageClearPage()
{
    tsStageClear = CreatePage(PageControl1, "tsStageClear", tr("Stage Clear Mode"));

    Panel5 = CreateFramedPanel(tsStageClear, "Panel5", 12, 16, 197, 138);
    // Heads the three radio buttons, so it has no access key and no linked control. The stage
    // fields get their names from NameStageParts instead.
    Label7 = CreateLabel(Panel5, "Label7", tr("Stage:"), 8, 8, 31, 13);
    rbClearCustom = CreateButton<TRadioButton>(Panel5, "rbClearCustom", tr("&Custom:"),
                                               16, 22, 113, 17);
    // The starting state is written out here because ClearStageTypeClick is not connected yet:
    // Custom is chosen, and ckClearSpecialDone is disabled further down. Changing the default
    // choice means revisiting both.
    rbClearCustom->setChecked(true);
    rbClearSpecial = CreateButton<TRadioButton>(Panel5, "rbClearSpecial",
                                                tr("&Special stage"), 16, 62, 113, 17);
    rbClearFinal = CreateButton<TRadioButton>(Panel5, "rbClearFinal", tr("&Final stage"),
                                              16, 78, 113, 17);
    // A borderless panel that holds both stage fields and their dash as one unit. It spans 36 to
    // 61, just above the next radio button at 62, and its children's positions count from its own
    // corner.
    panClearCustom = Create<TPanel>(Panel5, "panClearCustom", 26, 36, 129, 25);
    panClearCustom->SetBevelOuter(bvNone);
    panClearCustom->SetBevelInner(bvNone);
    eClearStageHigh = CreateEdit(panClearCustom, "eClearStageHigh", 8, 2, 25,
                                 {.options = kStageOptions, .format = foInteger, .value = 1,
                                  .minValue = Low(pfClearStageHigh), .maxValue = High(pfClearStageHigh),
                                  .maxLength = 1});
    Label13 = CreateDash(panClearCustom, "Label13", 36, 6);
    eClearStageLow = CreateEdit(panClearCustom, "eClearStageLow", 48, 2, 25,
                                {.options = kStageOptions, .format = foInteger, .value = 1,
                                 .minValue = Low(pfClearStageLow), .maxValue = High(pfClearStageLow),
                                 .maxLength = 1});
    NameStageParts(eClearStageHigh, eClearStageLow, Label7);
    ckClearSpecialDone = CreateButton<TCheckBox>(Panel5, "ckClearSpecialDone",
                                                 tr("Special stage cleared"), 16, 104,
                                                 137, 17);
    ckClearSpecialDone->setEnabled(false);

    Panel7 = CreateFramedPanel(tsStageClear, "Panel7", 12, 152, 197, 73);
    // The one foReal field of the window. With no decimals it still shows whole numbers, and
    // digits and maxLength are both 5, so the two limits should be changed together.
    eClearScore = CreateEdit(Panel7, "eClearScore", 16, 30, 49,
                             {.options = kCountOptions, .format = foReal, .value = 0,
                              .minValue = Low(pfClearScore), .maxValue = High(pfClearScore),
                              .maxLength = 5, .decimals = 0,
                              .digits = 5});
    Label14 = CreateLabel(Panel7, "Label14", tr("Sco&re:"), 16, 16, 31, 13, eClearScore);
    // The hint is built from the same table entry as the field's bounds, so a changed range in the
    // model updates both. Bounds of 0 and 500 would read "(Range is 0 - 500)".
    const svmodel::FieldRange score = svmodel::PageFieldRanges[pfClearScore];
    const QString scoreRange = tr("(Range is %1 - %2)")
                                   .arg(QString::number(score.low), QString::number(score.high));
    Label16 = CreateLabel(Panel7, "Label16", scoreRange, 80, 33, 96, 13);
}

void TfmMain::CreateMenu()
{
    // The window creates its menu bar on the first call to menuBar() and owns it.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The menu keeps the desktop's menu font, as menus do everywhere else:
    // all of it, so that nothing of the window's own font is mixed in.
    QFont menuFont = QApplication::font(MainMenu1);
    // Qt fills in the properties a font does not mark as set from the parent's font. Marking all
    // of them stops that, even for those the application font left open.
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    MainMenu1->setFont(menuFont);

    mGame = MainMenu1->addMenu(tr("&Game"));
    mGame->setObjectName(QStringLiteral("mGame"));
    // The menu and the action that opens it are separate objects. Both carry the name, so a lookup
    // finds either one by its type.
    mGame->menuAction()->setObjectName(QStringLiteral("mGame"));

    mGameGroup = new QActionGroup(this);
    mGameGroup->setObjectName(QStringLiteral("mGameGroup"));
    mGameGroup->setExclusive(true);
    mGameSV = mGame->addAction(QStringLiteral("&Skelvane"));
    mGameSV->setObjectName(QStringLiteral("mGameSV"));
    mGameMW = mGame->addAction(QStringLiteral("&Morrowick"));
    mGameMW->setObjectName(QStringLiteral("mGameMW"));
    for (QAction *item : {mGameSV, mGameMW}) {
        item->setCheckable(true);
        mGameGroup->addAction(item);
    }
    // Checking an item from code does not emit triggered, so even with the connections in place
    // this line would not run GameClick.
    mGameSV->setChecked(true);

    // Window-wide shortcuts that no field uses: Ctrl+C stays the fields' copy.
    mPassword = MainMenu1->addMenu(tr("&Password"));
    mPassword->setObjectName(QStringLiteral("mPassword"));
    mPassword->menuAction()->setObjectName(QStringLiteral("mPassword"));
    mCopyPassword = mPassword->addAction(tr("&Copy Password"));
    mCopyPassword->setObjectName(QStringLiteral("mCopyPassword"));
    mCopyPassword->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    mCopyPassword->setEnabled(false);   // the result is empty at start
    mReadPassword = mPassword->addAction(tr("&Read Password…"));
    mReadPassword->setObjectName(QStringLiteral("mReadPassword"));
    mReadPassword->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    mPassword->addSeparator();
    mPrintGuideSheet = mPassword->addAction(tr("&Print Guide Sheet…"));
    mPrintGuideSheet->setObjectName(QStringLiteral("mPrintGuideSheet"));
    mPrintGuideSheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // D is the access key because C, R and P already belong to the other items of this menu. This
    // command has no shortcut.
    mSaveGuideSheet = mPassword->addAction(tr("Save Guide Sheet as P&DF…"));
    mSaveGuideSheet->setObjectName(QStringLiteral("mSaveGuideSheet"));
    // The result panel offers the copy in its context menu too.
    pPassword->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The panel shares the menu's action instead of having a copy, so enabling or disabling it
    // once takes effect in both places.
    pPassword->addAction(mCopyPassword);

    // An action placed directly on the bar, so it runs at once without opening a menu. The bar
    // uses the access keys G, P and A, which no untranslated caption on the pages takes; a new
    // caption there should avoid them.
    mAbout = MainMenu1->addAction(tr("&About"));
    mAbout->setObjectName(QStringLiteral("mAbout"));
}

void TfmMain::SetFocusOrder()
{
    // Depth first, each parent's controls in their design order. Hidden
    // pages drop out of the chain by themselves.
    QList<QWidget *> order{PageControl1->tabBar(), ePuzStageHi, ePuzStageLo, ePuzHours, ePuzMin,
                           ePuzSec, chPuzExtra, cbVsStage};
    // Each radio button is its own stop in the chain, so a difficulty added to the model is
    // included without a change here. The buttons are looked up by item, so the groups must have
    // their items by now.
    for (int i = 0; i < chVsDifficulty->Items().size(); ++i)
        order << chVsDifficulty->Button(i);
    order << eVsContinues << clbVsChars << cbVsUseChar;
    for (int i = 0; i < rgVsCharOptions->Items().size(); ++i)
        order << rgVsCharOptions->Button(i);
    order << chVsGoodEnding << rbClearCustom << rbClearSpecial << rbClearFinal << eClearStageHigh
          << eClearStageLow << ckClearSpecialDone << eClearScore << btnMakePWD;
    // setTabOrder places the second widget right after the first, so the pairs have to be linked
    // from front to back: A, B, C takes the calls (A, B) and then (B, C). A new control that takes
    // the focus must be added to the list, or its position is left to chance.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    // The window is not shown yet; the tab bar is remembered as the focus widget and gets the
    // focus once the window becomes active.
    PageControl1->tabBar()->setFocus();
}

void TfmMain::BindEvents()
{
    connect(btnMakePWD, &QPushButton::clicked, this, &TfmMain::btnMakePWDClick);
    connect(PageControl1, &TPageControl::OnChange, this, &TfmMain::PageControl1Change);
    // All nine edit fields share one handler. It takes the key by reference, so a change it makes
    // goes back to the field; this relies on a direct call, which the default connection gives
    // within one thread.
    for (TdsEdit *field : {ePuzHours, ePuzMin, ePuzSec, ePuzStageHi, ePuzStageLo, eVsContinues,
                           eClearStageHigh, eClearStageLow, eClearScore})
        connect(field, &TdsEdit::OnKeyPress, this, &TfmMain::eKeyPress);
    connect(chPuzExtra, &TCheckBox::OnKeyPress, this, &TfmMain::eKeyPress);
    connect(chVsDifficulty, &TRadioGroup::OnClick, this, &TfmMain::chVsDifficultyClick);
    connect(cbVsStage, &TdsComboBox::OnClick, this, &TfmMain::cbVsStageClick);
    connect(clbVsChars, &TCheckListBox::OnClick, this, &TfmMain::clbVsCharsClick);
    connect(clbVsChars, &TCheckListBox::OnClickCheck, this, &TfmMain::clbVsCharsClickCheck);
    connect(rgVsCharOptions, &TRadioGroup::OnClick, this, &TfmMain::rgVsCharOptionsClick);
    connect(cbVsUseChar, &TdsComboBox::OnClick, this, &TfmMain::cbVsUseCharClick);
    for (TRadioButton *type : {rbClearCustom, rbClearSpecial, rbClearFinal})
        connect(type, &TRadioButton::OnClick, this, &TfmMain::ClearStageTypeClick);
    // Bound to leaving the field and not to typing, so the handler sees a finished entry. Only the
    // first part of the stage has such a handler.
    connect(eClearStageHigh, &TdsEdit::OnExit, this, &TfmMain::eClearStageHighExit);
    connect(ckClearSpecialDone, &TCheckBox::OnClick, this, &TfmMain::ckClearSpecialDoneClick);
    // The signal does not say which item sent it, so each lambda captures its own item by value
    // and passes it on. A capture by reference would refer to a loop variable that no longer
    // exists.
    for (QAction *item : {mGameSV, mGameMW})
        connect(item, &QAction::triggered, this, [this, item] { GameClick(item); });
    connect(mAbout, &QAction::triggered, this, &TfmMain::mAboutClick);
    connect(mCopyPassword, &QAction::triggered, this, &TfmMain::mCopyPasswordClick);
    connect(mReadPassword, &QAction::triggered, this, &TfmMain::mReadPasswordClick);
    connect(mPrintGuideSheet, &QAction::triggered, this, &TfmMain::mPrintGuideSheetClick);
    connect(mSaveGuideSheet, &QAction::triggered, this, &TfmMain::mSaveGuideSheetClick);
    connect(pPassword, &TPanel::CaptionChanged, this, &TfmMain::pPasswordChange);
    // Comes after all controls have been created, since the inputs to be watched belong to the
    // pages.
    WatchPageInputs();
    new TDoubleClickAction(pPassword, mCopyPassword);
}
