// SPDX-License-Identifier: MIT
// A monkey test of the main window: the window as the program builds it, fed
// a seeded random stream of user events (keys, pastes, clicks, page switches,
// the menus' items, boxes answered from a timer, and inside the Read
// Password dialog typing, pastes, clicks, corrections, Load and Escape).
// After every event it checks what must always hold: the event was handled
// in under a second, no error box appeared, the result panel is empty or
// shows two spaces and eight characters of the edition's alphabet, Copy
// Password is offered only while it shows the password the page makes as it
// stands (and always right after Make Password), the Vs. tab shows for
// Skelvane only, the engine's edition is the menu's, and a page switch or an
// edition choice leaves the panel empty. Copy puts the shown password on the
// clipboard while it is offered, and leaves the clipboard alone otherwise.
// While the dialog is open the window stays as it was, and the dialog shows
// the reading of its field as it stands (with what a long paste had cut
// off it), offers Load exactly when some mode
// is valid, for every reading of a look-alike, leads with the sentence
// that tells the reading, and lists every reading's corrections (shown
// exactly while there are some); a password loaded (the text of one of
// the readings) is shown on its page, whose Make Password makes it again,
// and a dialog closed without Load leaves the window as it was.
//
// Environment:
//   SVPASS_MONKEY_EVENTS  events to run (20000 unless set)
//   SVPASS_MONKEY_SEED    seed of the stream (a fixed one unless set)
//   SVPASS_MONKEY_REPLAY  a file of events to run instead of a random stream
//   SVPASS_MONKEY_LOG     where a failing run writes its events, one a line
//                         (monkey-events.txt in the working folder unless set)
// A failing run's file replays the run: SVPASS_MONKEY_REPLAY=<file>. A run
// longer than QtTest's five minutes a test function needs
// QTEST_FUNCTION_TIMEOUT (milliseconds) raised, and the program run
// directly rather than through ctest (200,000 events take about seven).

#include "app/application.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"
#include "ui/readpassworddialog.h"
#include "engine/makepassword.h"
#include "engine/svfind.h"
#include "engine/svmodel.h"
#include "engine/svpuzzle.h"
#include "engine/svreader.h"
#include "engine/svwords.h"
#include "engine/utf8.h"
#include "ui/tmain.h"
#include "tests/engine/windowvalue.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <variant>

namespace {

constexpr int DefaultEvents = 20000;
constexpr quint64 DefaultSeed = 20030315;
// An event is handled in under a second. Built with the sanitizers, or
// without optimisation, the program's own code runs many times slower (a
// paste of ten thousand characters into the reader's field takes most of a
// second there), so such a build allows three.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr qint64 SlowBuildFactor = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr qint64 SlowBuildFactor = 3;
#else
constexpr qint64 SlowBuildFactor = 1;
#endif
#else
constexpr qint64 SlowBuildFactor = 1;
#endif
constexpr qint64 MaxEventNanoseconds = 1'000'000'000 * SlowBuildFactor;

const QString SkelvaneAlphabet = QStringLiteral("123456789BCDFGHJKLMNPQRSTXYZ&?!%");
const QString MorrowickAlphabet = QStringLiteral("123456789ABCDEFGHIJKLMNPQRSTUXYZ");

const QString &Alphabet(svmodel::Edition edition)
{
    return edition == svmodel::Edition::Morrowick ? MorrowickAlphabet : SkelvaneAlphabet;
}

// One event: its kind and the arguments that make it happen again the same.
struct TEvent
{
    QString kind;
    QStringList args;

    QString Line() const { return (QStringList{kind} + args).join(u'\t'); }
};

class TMonkey;

// Where an event kind happens: on the window, in the Read Password dialog
// while it is open, or wherever the keyboard and mouse are.
enum TScope { scWindow, scDialog, scAnywhere };

// A kind of user event: how to draw its arguments, how to run it, and how
// often it comes. A new kind is one more line in EventKinds below.
struct TEventKind
{
    const char *name;
    TScope scope;
    int weight;
    QStringList (TMonkey::*draw)();
    void (TMonkey::*run)(const QStringList &args);
};

// The window as an event found it, for the checks of what it changed.
struct TBefore
{
    QWidget *page = nullptr;
    QString panel;
    bool copyable = false;   // Copy Password offered
    bool morrowick = false;
    QString clipboard;
};

// The events to run: a seeded random stream, or the lines of a file.
class TEventSource
{
public:
    TEventSource(quint64 seed, int count) : m_count(count), random(seed) {}
    explicit TEventSource(QList<TEvent> replay) : m_replay(std::move(replay)), m_count(-1) {}

    bool Replaying() const { return m_count < 0; }
    // The next event of the file, if any is left.
    const TEvent *PeekReplayed() const { return m_next < m_replay.size() ? &m_replay[m_next] : nullptr; }
    TEvent TakeReplayed() { return m_replay[m_next++]; }
    // Whether another random event may be drawn; counts it.
    bool TakeDraw() { return m_next < m_count && (++m_next, true); }

private:
    QList<TEvent> m_replay;
    qsizetype m_next = 0;
    int m_count;

public:
    std::mt19937_64 random;
};

class TMonkey
{
public:
    explicit TMonkey(TEventSource source);

    void Start();
    void Stop();

    // Runs the events to their end or to the first that fails; false with
    // Failure() set then.
    bool RunAll();
    QString Failure() const { return m_failure; }
    const QList<TEvent> &Done() const { return m_done; }

    // Argument makers and runners of the event kinds.
    QStringList DrawKey();
    void PressKey(const QStringList &args);
    QStringList DrawPaste();
    void Paste(const QStringList &args);
    QStringList DrawClick();
    void Click(const QStringList &args);
    QStringList DrawPage();
    void SwitchPage(const QStringList &args);
    QStringList DrawGameItem();
    void ChooseGameItem(const QStringList &args);
    QStringList DrawNothing() { return {}; }
    void ChooseAbout(const QStringList &args);
    void ClickMakePassword(const QStringList &args);
    QStringList DrawCopy();
    void CopyPassword(const QStringList &args);
    QStringList DrawRead();
    void OpenReadPassword(const QStringList &args);
    // In the Read Password dialog.
    QStringList DrawTyping();
    void TypePassword(const QStringList &args);
    QStringList DrawCorrection();
    void TakeCorrection(const QStringList &args);
    QStringList DrawLoad();
    void PressLoad(const QStringList &args);
    void PressEscape(const QStringList &args);
    QStringList DrawEdition();
    void ChooseEdition(const QStringList &args);

private:
    int Below(int n) { return int(m_source.random() % quint64(n)); }
    std::optional<TEvent> Next(bool inDialog);
    TEvent Draw(bool inDialog);
    // Runs one event and checks what it left; false when something does not
    // hold (Failure() says what) or when no event is left.
    bool Step(bool inDialog);
    QWidget *KeyTarget() const;
    void Key(int key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {});
    void ClickAt(QWidget *top, QPoint point);
    void Reactivate();
    void FinishAnimatedClicks();
    void ClosePopup();
    void OpenMenuItem(QMenu *menu, QAction *item);
    void AnswerModal();
    void DriveDialog(TReadPasswordDialog *dialog);
    QString Check(const TEvent &event, const TBefore &before, bool inDialog);
    QString CheckDialog();
    // The password the active page makes as it stands, by the progress model.
    QString PagePassword() const;
    QString CheckSession(const TBefore &before);

    TEventSource m_source;
    std::array<QStringList, 2> m_passwords;   // some of each edition, for typing
    std::unique_ptr<TfmMain> m_window;
    QTimer m_answerer;
    int m_eventNumber = 0;
    QList<TEvent> m_done;
    QString m_failure;
    QString m_unexpectedBox;   // what an error or unknown box said
    qint64 m_steppedNanoseconds = 0;   // the events' own times so far

    // The Read Password dialog while it is open, and the window as it was
    // when the dialog opened.
    QPointer<TReadPasswordDialog> m_dialog;
    QString m_dialogPanel;
    QWidget *m_dialogPage = nullptr;
    // What a dialog opened during the current window event loaded.
    struct TSession
    {
        std::optional<TPasswordLoad> load;
    };
    std::optional<TSession> m_session;
    // What the current dialog event must leave: the field holding a
    // correction taken; the dialog closed, with a load or without.
    std::optional<QString> m_expectedField;
    std::optional<bool> m_expectedClose;   // true: with Load

public:
    // What the run did, so that a run that does nothing shows.
    int passwordsShown = 0;
    int boxesAnswered = 0;
    int pageChanges = 0;
    int dialogsOpened = 0;
    int dialogEvents = 0;
    int passwordsLoaded = 0;
    int passwordsCopied = 0;
    qint64 slowestNanoseconds = 0;
    QString slowestEvent;
};

const TEventKind EventKinds[] = {
    {"key", scAnywhere, 60, &TMonkey::DrawKey, &TMonkey::PressKey},
    {"paste", scAnywhere, 3, &TMonkey::DrawPaste, &TMonkey::Paste},
    {"click", scAnywhere, 25, &TMonkey::DrawClick, &TMonkey::Click},
    {"page", scWindow, 5, &TMonkey::DrawPage, &TMonkey::SwitchPage},
    {"game", scWindow, 3, &TMonkey::DrawGameItem, &TMonkey::ChooseGameItem},
    {"about", scWindow, 1, &TMonkey::DrawNothing, &TMonkey::ChooseAbout},
    {"make", scWindow, 6, &TMonkey::DrawNothing, &TMonkey::ClickMakePassword},
    {"copy", scWindow, 3, &TMonkey::DrawCopy, &TMonkey::CopyPassword},
    {"read", scWindow, 2, &TMonkey::DrawRead, &TMonkey::OpenReadPassword},
    {"type", scDialog, 15, &TMonkey::DrawTyping, &TMonkey::TypePassword},
    {"correction", scDialog, 6, &TMonkey::DrawCorrection, &TMonkey::TakeCorrection},
    {"load", scDialog, 5, &TMonkey::DrawLoad, &TMonkey::PressLoad},
    {"escape", scDialog, 5, &TMonkey::DrawNothing, &TMonkey::PressEscape},
    {"edition", scDialog, 3, &TMonkey::DrawEdition, &TMonkey::ChooseEdition},
};

const TEventKind *FindKind(const QString &name)
{
    for (const TEventKind &kind : EventKinds) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

bool Fits(const TEventKind &kind, bool inDialog)
{
    return kind.scope == scAnywhere || (kind.scope == scDialog) == inDialog;
}

// Texts for pastes, made again from their seed on a replay.
QString PasteText(const QString &kind, quint32 seed)
{
    std::mt19937 random(seed);
    static const QString any = QStringLiteral(
        "0123456789abcXYZ -.,;:/()%$&?!'\"+*_\t\n\u00E9\u00DF\u20AC\u0661\u0662\u066B\u200F"
        "\uFF11\u5E74\u0434\U0001F600\U0001E951");
    static const QString foreign = QStringLiteral(
        "\u00E9\u00DF\u20AC\u0661\u0662\u066B\u200F\u200E\uFF11\uFF0E\u5E74\u0434\u05D0\u0301"
        "\U0001F600\U0001E951\uFFFD");
    const QString &alphabet = kind == u"foreign" ? foreign : any;
    const int length = kind == u"long" ? 10000 : int(random() % 41);
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += alphabet[int(random() % quint32(alphabet.size()))];
    return text;
}

// Passwords of every mode of each edition, from values the window can
// show. Made before the window exists, since making them runs the engine.
std::array<QStringList, 2> SomePasswords()
{
    using namespace svmodel;
    std::mt19937 random(1999);
    const auto below = [&random](int n) { return int(random() % unsigned(n)); };
    std::array<QStringList, 2> passwords;
    for (const Edition edition : {svmodel::Edition::Skelvane, svmodel::Edition::Morrowick}) {
        QStringList &list = passwords[std::size_t(edition)];
        for (int i = 0; i < 24; ++i) {
            const PuzzleProgress puzzle{below(6) + 1, below(10) + 1, below(10), below(60),
                                        below(60), below(2) == 0};
            list << QString::fromStdString(svpuzzle::makePassword(puzzle, edition));

            StageClearProgress clear;
            clear.stageType = ClearStageType(below(3));
            clear.stageHigh = clear.stageType == ctCustom ? below(6) + 1
                : clear.stageType == ctSpecial            ? 4
                                                          : 6;
            clear.stageLow = clear.stageType == ctCustom ? below(5) + 1 : 1;
            clear.specialCleared = specialClearedAvailable(clear.stageType, clear.stageHigh)
                && below(2) == 0;
            clear.score = below(100000);
            if (isWindowValue(clear))
                list << QString::fromStdString(svpuzzle::makePassword(clear, edition));

            if (edition != svmodel::Edition::Skelvane)
                continue;
            VsProgress vs;
            vs.difficulty = below(4);
            vs.stage = below(vsStagesOffered(vs.difficulty));
            vs.continues = below(128);
            vs.bestEnding = below(2) == 0;
            vs.option = coCustom;
            for (bool &freed : vs.freed)
                freed = below(2) == 0;
            vs.character = below(int(kCharacterCount));
            if (isWindowValue(vs))
                list << QString::fromStdString(svpuzzle::makePassword(vs, edition).value_or(std::string()));
        }
    }
    svpuzzle::GameEdition = svpuzzle::Skelvane;
    return passwords;
}

template <class Mode> bool SameMode(const Mode &a, const Mode &b)
{
    return a.status == b.status && a.fillings == b.fillings && a.fields == b.fields
        && a.problems == b.problems && a.corrections == b.corrections;
}

bool SameReading(const svreader::Reading &a, const svreader::Reading &b)
{
    return a.edition == b.edition && a.text == b.text && a.sourcePositions == b.sourcePositions
        && a.changes == b.changes && SameMode(a.puzzle, b.puzzle) && SameMode(a.vs, b.vs)
        && SameMode(a.stageClear, b.stageClear) && a.otherEdition == b.otherEdition
        && std::equal(a.otherReadings.begin(), a.otherReadings.end(), b.otherReadings.begin(),
                      b.otherReadings.end(), SameReading);
}

TMonkey::TMonkey(TEventSource source) : m_source(std::move(source)), m_passwords(SomePasswords()) {}

void TMonkey::Start()
{
    m_window = std::make_unique<TfmMain>();
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_answerer.setInterval(5);
    QObject::connect(&m_answerer, &QTimer::timeout, [this] { AnswerModal(); });
    m_answerer.start();
}

void TMonkey::Stop()
{
    m_answerer.stop();
    QApplication::clipboard()->clear();
    m_window.reset();
    svpuzzle::GameEdition = svpuzzle::Skelvane;
}

bool TMonkey::RunAll()
{
    while (Step(false)) {
    }
    return m_failure.isEmpty();
}

std::optional<TEvent> TMonkey::Next(bool inDialog)
{
    if (m_source.Replaying()) {
        const TEvent *next = m_source.PeekReplayed();
        if (!next)
            return std::nullopt;
        // A window event ends the dialog's events; a dialog event with no
        // dialog open does nothing.
        const TEventKind *kind = FindKind(next->kind);
        if (inDialog && kind && !Fits(*kind, inDialog))
            return std::nullopt;
        return m_source.TakeReplayed();
    }
    if (!m_source.TakeDraw())
        return std::nullopt;
    return Draw(inDialog);
}

TEvent TMonkey::Draw(bool inDialog)
{
    int total = 0;
    for (const TEventKind &kind : EventKinds)
        total += Fits(kind, inDialog) ? kind.weight : 0;
    int pick = Below(total);
    for (const TEventKind &kind : EventKinds) {
        if (!Fits(kind, inDialog))
            continue;
        if (pick < kind.weight)
            return {QLatin1String(kind.name), (this->*kind.draw)()};
        pick -= kind.weight;
    }
    Q_UNREACHABLE();
}

bool TMonkey::Step(bool inDialog)
{
    if (!m_failure.isEmpty())
        return false;
    const std::optional<TEvent> event = Next(inDialog);
    if (!event)
        return false;
    m_done.append(*event);
    const TEventKind *kind = FindKind(event->kind);
    if (!kind) {
        m_failure = QStringLiteral("event %1 (%2): unknown event kind").arg(QString::number(m_done.size()), event->Line());
        return false;
    }
    const qsizetype number = m_done.size();
    ++m_eventNumber;
    dialogEvents += inDialog ? 1 : 0;
    TBefore before{m_window->PageControl1->ActivePage(), m_window->pPassword->VisibleText(),
                   m_window->mCopyPassword->isEnabled(), m_window->mGameMW->isChecked(),
                   event->kind == u"copy" ? QApplication::clipboard()->text() : QString()};
    if (!inDialog)
        m_session.reset();
    m_expectedField.reset();
    m_expectedClose.reset();
    Reactivate();

    // A dialog opened by this event runs its own events meanwhile; their
    // time is theirs.
    const qint64 steppedBefore = m_steppedNanoseconds;
    QElapsedTimer clock;
    clock.start();
    (this->*kind->run)(event->args);
    QCoreApplication::processEvents();
    FinishAnimatedClicks();
    const qint64 own = clock.nsecsElapsed() - (m_steppedNanoseconds - steppedBefore);
    m_steppedNanoseconds += own;
    if (own > slowestNanoseconds) {
        slowestNanoseconds = own;
        slowestEvent = QStringLiteral("event %1: %2").arg(QString::number(number), event->Line().left(40));
    }
    if (!m_failure.isEmpty())
        return false;   // an event of the dialog it opened failed
    QString failure = own >= MaxEventNanoseconds
        ? QStringLiteral("the event took %1 ms").arg(own / 1'000'000)
        : Check(*event, before, inDialog);
    if (failure.isEmpty())
        return true;
    m_failure = QStringLiteral("event %1 (%2): %3").arg(QString::number(number), event->Line(), failure);
    return false;
}

QString TMonkey::Check(const TEvent &event, const TBefore &before, bool inDialog)
{
    if (!m_unexpectedBox.isEmpty())
        return QStringLiteral("a box appeared: ") + m_unexpectedBox;

    const TfmMain &w = *m_window;
    const bool skelvane = w.mGameSV->isChecked();
    if (skelvane == w.mGameMW->isChecked())
        return QStringLiteral("the Game menu has %1 edition checked").arg(skelvane ? "each" : "no");
    const auto edition = skelvane ? svpuzzle::Skelvane : svpuzzle::Morrowick;
    if (svpuzzle::GameEdition != edition)
        return QStringLiteral("the engine's edition is %1").arg(svpuzzle::GameEdition);
    if (w.PageControl1->TabVisible(w.tsVS) != skelvane)
        return QStringLiteral("the Vs. tab is %1").arg(skelvane ? "hidden" : "shown");

    const QString shown = w.pPassword->VisibleText();
    pageChanges += w.PageControl1->ActivePage() != before.page ? 1 : 0;
    passwordsShown += shown.isEmpty() ? 0 : 1;
    if (!shown.isEmpty()) {
        const QString &alphabet = Alphabet(*svmodel::editionOf(edition));
        const bool password = shown.size() == 10 && shown.startsWith(QLatin1String("  "))
            && std::all_of(shown.begin() + 2, shown.end(),
                           [&alphabet](QChar c) { return alphabet.contains(c); });
        if (!password)
            return QStringLiteral("the result panel shows \"%1\"").arg(shown);
    }
    // Copy Password is offered only for a password the page makes as it
    // stands, and always for one just made.
    if (w.mCopyPassword->isEnabled() && (shown.isEmpty() || PagePassword() != shown.mid(2)))
        return QStringLiteral("Copy Password is offered while the panel shows \"%1\" and the page "
                              "makes \"%2\"")
            .arg(shown, PagePassword());
    if (!w.mCopyPassword->isEnabled() && !shown.isEmpty() && event.kind == u"make")
        return QStringLiteral("Copy Password is not offered for \"%1\" just made").arg(shown);

    if (inDialog) {
        if (shown != m_dialogPanel || w.PageControl1->ActivePage() != m_dialogPage)
            return QStringLiteral("the window changed behind the dialog: it shows \"%1\"").arg(shown);
        return CheckDialog();
    }
    if (m_session)
        return CheckSession(before);

    if (!shown.isEmpty()) {
        if (w.PageControl1->ActivePage() != before.page)
            return QStringLiteral("the page changed and the panel kept \"%1\"").arg(shown);
        if (event.kind == u"game")
            return QStringLiteral("an edition was chosen and the panel kept \"%1\"").arg(shown);
    }
    if (event.kind == u"copy") {
        QClipboard *clipboard = QApplication::clipboard();
        const QString expected = before.copyable ? before.panel.mid(2) : before.clipboard;
        passwordsCopied += before.copyable ? 1 : 0;
        if (clipboard->text() != expected)
            return QStringLiteral("the clipboard holds \"%1\" after copying \"%2\"")
                .arg(clipboard->text(), before.panel);
        if (before.copyable && clipboard->supportsSelection()
            && clipboard->text(QClipboard::Selection) != expected)
            return QStringLiteral("the selection holds \"%1\" after copying \"%2\"")
                .arg(clipboard->text(QClipboard::Selection), before.panel);
    }
    return {};
}

QString TMonkey::PagePassword() const
{
    const TfmMain &w = *m_window;
    const svmodel::Edition edition = svpuzzle::ChosenEdition();
    std::optional<std::string> password;
    if (w.PageControl1->ActivePage() == w.tsVS)
        password = svpuzzle::makePassword(w.VsPageProgress(), edition, [] { return true; });
    else if (w.PageControl1->ActivePage() == w.tsStageClear)
        password = svpuzzle::makePassword(w.StageClearPageProgress(), edition);
    else
        password = svpuzzle::makePassword(w.PuzzlePageProgress(), edition);
    return QString::fromStdString(password.value_or(std::string()));
}

QString TMonkey::CheckDialog()
{
    const TReadPasswordDialog &d = *m_dialog;
    if (m_expectedField && d.ePassword->text() != *m_expectedField)
        return QStringLiteral("the correction \"%1\" was taken and the field holds \"%2\"")
            .arg(*m_expectedField, d.ePassword->text());
    if (m_expectedClose && d.isVisible())
        return QStringLiteral("the dialog stayed open");
    if (m_expectedClose && (d.result() == QDialog::Accepted) != *m_expectedClose)
        return QStringLiteral("the dialog was %1").arg(*m_expectedClose ? "not accepted" : "accepted");
    if (!d.isVisible()) {
        if (d.result() != QDialog::Accepted)
            return d.ChosenLoad() ? QStringLiteral("a dialog closed without Load chose a load") : QString();
        const std::optional<TPasswordLoad> load = d.ChosenLoad();
        const svreader::Reading &read = d.Reading();
        const auto ofReading = [&load](const svreader::Reading &reading) {
            return reading.text && load->password == *reading.text;
        };
        const auto ofFound = [&ofReading](const svreader::Reading &reading) {
            return ofReading(reading)
                || std::any_of(reading.otherReadings.begin(), reading.otherReadings.end(), ofReading);
        };
        const QByteArray field = d.ePassword->text().toUtf8();
        const std::vector<svreader::Found> found =
            svreader::findPasswords(std::string_view(field.constData(), std::size_t(field.size())), read);
        if (!load || !(ofFound(read) || std::any_of(found.begin(), found.end(), [&ofFound](const svreader::Found &f) {
                           return ofFound(f.reading);
                       })))
            return QStringLiteral("Load chose %1 for the field's \"%2\"")
                .arg(load ? QString::fromStdString(load->password) : QStringLiteral("nothing"),
                     d.ePassword->text());
        return {};
    }

    const QByteArray typed = d.ePassword->text().toUtf8();
    const std::string_view typedView(typed.constData(), std::size_t(typed.size()));
    const auto edition = svmodel::Edition(d.cbEdition->currentData().toInt());
    // A paste too long for the field leaves its start there and the rest
    // counted: only a field filled to the reader's bound has characters cut off.
    const long cut = d.Reading().tooLong ? d.Reading().tooLong->characters - svtext::characterCount(typedView) : 0;
    if (cut < 0 || (cut > 0 && d.ePassword->text().size() < qsizetype(svreader::kLongestInput)))
        return QStringLiteral("the dialog tells %1 characters for the field's %2")
            .arg(QString::number(d.Reading().tooLong->characters), QString::number(d.ePassword->text().size()));
    const svreader::Reading reading = svreader::read(typedView, edition, {.charactersDropped = cut});
    if (!SameReading(reading, d.Reading()))
        return QStringLiteral("the dialog shows the reading of another text than \"%1\"")
            .arg(d.ePassword->text());

    // Every reading of a look-alike is loadable, and its corrections listed;
    // so is every password found in a text that is not one.
    std::vector<const svreader::Reading *> readings{&reading};
    for (const svreader::Reading &other : reading.otherReadings)
        readings.push_back(&other);
    const auto fillings = [](const auto &mode) {
        return mode.status == svreader::rsValid ? int(mode.fillings.size()) : 0;
    };
    int loads = 0;
    for (const svreader::Reading *one : readings)
        loads += fillings(one->puzzle) + fillings(one->vs) + fillings(one->stageClear);
    for (const svreader::Found &found : svreader::findPasswords(std::string_view(typed.constData(), std::size_t(typed.size())), reading)) {
        loads += fillings(found.reading.puzzle) + fillings(found.reading.vs) + fillings(found.reading.stageClear);
        for (const svreader::Reading &other : found.reading.otherReadings)
            loads += fillings(other.puzzle) + fillings(other.vs) + fillings(other.stageClear);
    }
    const bool valid = loads > 0;
    if (d.btnLoad->isEnabled() != valid || d.cbLoadAs->isEnabled() != valid || d.cbLoadAs->count() != loads)
        return QStringLiteral("Load is %1 with %2 fillings for \"%3\"")
            .arg(QLatin1String(d.btnLoad->isEnabled() ? "offered" : "not offered"),
                 QString::number(d.cbLoadAs->count()), d.ePassword->text());

    QStringList corrections;
    for (const svreader::Reading *one : readings)
        for (const auto *mode : {&one->puzzle.corrections, &one->vs.corrections, &one->stageClear.corrections})
            for (const svreader::Correction &correction : *mode)
                if (!corrections.contains(QString::fromStdString(correction.text)))
                    corrections << QString::fromStdString(correction.text);
    QStringList listed;
    for (int row = 0; row < d.lbCorrections->count(); ++row)
        listed << d.lbCorrections->item(row)->data(Qt::UserRole).toString();
    if (listed != corrections)
        return QStringLiteral("the corrections listed are %1 for \"%2\"")
            .arg(listed.join(u' '), d.ePassword->text());
    if (d.wCorrections->isHidden() != listed.isEmpty())
        return QStringLiteral("the corrections are %1 with %2 rows for \"%3\"")
            .arg(QLatin1String(d.wCorrections->isHidden() ? "hidden" : "shown"), QString::number(listed.size()),
                 d.ePassword->text());
    // The answer leads: what the reading is, in one sentence.
    const QString lead = d.ePassword->text().isEmpty() ? QString()
                                                       : QString::fromStdString(svwords::leadSentence(reading));
    if (d.lLead->accessibleName() != lead || d.lLead->isHidden() != lead.isEmpty())
        return QStringLiteral("the dialog leads with \"%1\" for \"%2\"").arg(d.lLead->accessibleName(), d.ePassword->text());
    return {};
}

// After a window event that opened the dialog.
QString TMonkey::CheckSession(const TBefore &before)
{
    TfmMain &w = *m_window;
    const QString shown = w.pPassword->VisibleText();
    if (!m_session->load) {
        if (shown != before.panel || w.PageControl1->ActivePage() != before.page
            || w.mGameMW->isChecked() != before.morrowick)
            return QStringLiteral("the dialog closed without Load and the window changed: it shows \"%1\"")
                .arg(shown);
        return {};
    }
    ++passwordsLoaded;
    const TPasswordLoad &load = *m_session->load;
    const QString password = QStringLiteral("  ") + QString::fromStdString(load.password);
    QWidget *const pages[] = {w.tsPuzzle, w.tsVS, w.tsStageClear};
    if (w.mGameMW->isChecked() != (load.edition == svmodel::Edition::Morrowick)
        || w.PageControl1->ActivePage() != pages[load.filling.index()] || shown != password)
        return QStringLiteral("\"%1\" was loaded and the window shows \"%2\" on page %3")
            .arg(password, shown, w.PageControl1->ActivePage()->objectName());
    // The page as loaded holds what makes the password.
    ClickMakePassword({});
    QCoreApplication::processEvents();
    if (w.pPassword->VisibleText() != password)
        return QStringLiteral("\"%1\" was loaded and Make Password made \"%2\"")
            .arg(password, w.pPassword->VisibleText());
    return {};
}

// Boxes are answered as a user would: the About box with OK, the warning
// with Yes, No or its close button, in turn, the guide sheet's file and
// print dialogs with Cancel (nothing is saved or printed). The Read
// Password dialog runs the stream's next events. Any other box is a failure.
void TMonkey::AnswerModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == m_dialog)
        return;
    if (auto *dialog = qobject_cast<TReadPasswordDialog *>(modal)) {
        // Its events run from the dialog's own event loop, not from this
        // timer, so that the timer still answers boxes meanwhile.
        m_dialog = dialog;
        QMetaObject::invokeMethod(
            &m_answerer, [this, dialog = QPointer(dialog)] { if (dialog) DriveDialog(dialog); },
            Qt::QueuedConnection);
        return;
    }
    if (qobject_cast<QFileDialog *>(modal) || qobject_cast<QPrintDialog *>(modal)) {
        ++boxesAnswered;
        static_cast<QDialog *>(modal)->reject();
        return;
    }
    auto *box = qobject_cast<QMessageBox *>(modal);
    ++boxesAnswered;
    if (box && box->icon() == QMessageBox::Information) {
        box->button(QMessageBox::Ok)->click();
        return;
    }
    if (box && box->icon() == QMessageBox::Warning && box->button(QMessageBox::Yes)) {
        switch (m_eventNumber % 3) {
        case 0: box->button(QMessageBox::Yes)->click(); break;
        case 1: box->button(QMessageBox::No)->click(); break;
        default: box->close(); break;
        }
        return;
    }
    m_unexpectedBox = box ? box->text() : modal->metaObject()->className();
    modal->close();
}

void TMonkey::DriveDialog(TReadPasswordDialog *dialog)
{
    ++dialogsOpened;
    m_session.emplace();
    m_dialogPanel = m_window->pPassword->VisibleText();
    m_dialogPage = m_window->PageControl1->ActivePage();
    while (dialog->isVisible() && Step(true)) {
    }
    if (dialog->isVisible()) {
        // The run is over, or failed: the dialog goes as Escape would.
        ClosePopup();
        dialog->reject();
    }
    if (dialog->result() == QDialog::Accepted)
        m_session->load = dialog->ChosenLoad();
    m_dialog = nullptr;
}

QWidget *TMonkey::KeyTarget() const
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    if (m_dialog)
        return m_dialog;
    return m_window.get();
}

void TMonkey::Key(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QTest::sendKeyEvent(QTest::Press, KeyTarget(), Qt::Key(key), text, modifiers);
    // The press may have moved the focus or opened a popup; the release goes
    // where the keyboard is now.
    QTest::sendKeyEvent(QTest::Release, KeyTarget(), Qt::Key(key), text, modifiers);
}

// The offscreen platform leaves no window active once a box or the dialog
// has closed, where a desktop gives the activation back to the window
// below; without it keys would reach no control.
void TMonkey::Reactivate()
{
    QWidget *top = m_dialog ? static_cast<QWidget *>(m_dialog) : m_window.get();
    if (!top->isActiveWindow() && !QApplication::activePopupWidget()
        && QApplication::activeModalWidget() == (m_dialog ? top : nullptr))
        QApplication::setActiveWindow(top);
}

// An access key clicks its button from a timer 100 ms later. A user's next
// key comes after that; waiting for it keeps a run the same on a replay,
// however fast the machine.
void TMonkey::FinishAnimatedClicks()
{
    const auto anyDown = [] {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [](QWidget *widget) {
            const auto *button = qobject_cast<QAbstractButton *>(widget);
            return button && button->isDown();
        });
    };
    QElapsedTimer clock;
    clock.start();
    while (anyDown() && clock.elapsed() < 1000)
        QTest::qWait(5);
}

void TMonkey::ClosePopup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

QStringList TMonkey::DrawKey()
{
    static const QString punctuation = QStringLiteral("-.,;:/()%$&?!'\"+*=_<>[]@#");
    static const int specials[] = {
        Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
        Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
        Qt::Key_End, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_PageUp, Qt::Key_PageDown};
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    switch (Below(6)) {
    case 0: {
        const int digit = Below(10);
        key = Qt::Key_0 + digit;
        text = QString(QChar(u'0' + digit));
        break;
    }
    case 1: {
        const int letter = Below(26);
        key = Qt::Key_A + letter;
        const bool upper = Below(4) == 0;
        modifiers = upper ? Qt::ShiftModifier : Qt::NoModifier;
        text = QString(QChar((upper ? u'A' : u'a') + letter));
        break;
    }
    case 2: {
        const QChar c = punctuation[Below(int(punctuation.size()))];
        key = c.unicode();
        text = QString(c);
        break;
    }
    case 3:
    case 4:
        key = specials[Below(int(std::size(specials)))];
        if (key == Qt::Key_Backtab)
            modifiers = Qt::ShiftModifier;
        else if (key == Qt::Key_Space)
            text = QStringLiteral(" ");
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            text = QStringLiteral("\r");
        break;
    default:
        // Access keys, and the clipboard and undo shortcuts.
        key = Qt::Key_A + Below(26);
        modifiers = Below(2) == 0 ? Qt::AltModifier : Qt::ControlModifier;
        break;
    }
    return {QString::number(key), QString::number(modifiers.toInt()),
            QString::fromLatin1(text.toUtf8().toHex())};
}

void TMonkey::PressKey(const QStringList &args)
{
    Key(args.value(0).toInt(), Qt::KeyboardModifiers(args.value(1).toInt()),
        QString::fromUtf8(QByteArray::fromHex(args.value(2).toLatin1())));
}

QStringList TMonkey::DrawPaste()
{
    static const char *const kinds[] = {"random", "long", "foreign"};
    return {QLatin1String(kinds[Below(3)]), QString::number(quint32(m_source.random()))};
}

void TMonkey::Paste(const QStringList &args)
{
    QApplication::clipboard()->setText(PasteText(args.value(0), args.value(1).toUInt()));
    QTest::keyClick(KeyTarget(), Qt::Key_V, Qt::ControlModifier);
}

QStringList TMonkey::DrawClick()
{
    // Into an open popup mostly; else anywhere on the dialog or the window.
    if (QWidget *popup = QApplication::activePopupWidget(); popup && Below(4) != 0) {
        return {QStringLiteral("popup"), QString::number(Below(popup->width())),
                QString::number(Below(popup->height()))};
    }
    QWidget *top = m_dialog ? static_cast<QWidget *>(m_dialog) : m_window.get();
    return {m_dialog ? QStringLiteral("dialog") : QStringLiteral("window"),
            QString::number(Below(top->width())), QString::number(Below(top->height()))};
}

void TMonkey::Click(const QStringList &args)
{
    const QPoint point(args.value(1).toInt(), args.value(2).toInt());
    QWidget *top = m_dialog && args.value(0) == u"dialog" ? static_cast<QWidget *>(m_dialog)
                                                          : m_window.get();
    QWidget *popup = QApplication::activePopupWidget();
    if (args.value(0) == u"popup" && popup) {
        ClickAt(popup, point);
    } else if (popup) {
        // A press outside the popup closes it, as it would on the screen.
        ClickAt(popup, popup->mapFromGlobal(top->mapToGlobal(point)));
    } else {
        ClickAt(top, point);
    }
}

void TMonkey::ClickAt(QWidget *top, QPoint point)
{
    QWidget *target = top->childAt(point);
    if (!target)
        target = top;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(top, point));
}

QStringList TMonkey::DrawPage() { return {QString::number(Below(3))}; }

void TMonkey::SwitchPage(const QStringList &args)
{
    QTabBar *bar = m_window->PageControl1->tabBar();
    for (int step = 0; step < bar->count(); ++step) {
        const int tab = (args.value(0).toInt() + step) % bar->count();
        if (bar->isTabVisible(tab)) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
            return;
        }
    }
}

// Through the menu bar, as a user opens the menu and picks the item.
void TMonkey::OpenMenuItem(QMenu *menu, QAction *item)
{
    ClosePopup();
    QMenuBar *bar = m_window->MainMenu1;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (menu->isVisible())
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    else
        item->trigger();
}

QStringList TMonkey::DrawGameItem() { return {Below(2) == 0 ? QStringLiteral("mGameSV") : QStringLiteral("mGameMW")}; }

void TMonkey::ChooseGameItem(const QStringList &args)
{
    OpenMenuItem(m_window->mGame, args.value(0) == u"mGameMW" ? m_window->mGameMW : m_window->mGameSV);
}

void TMonkey::ChooseAbout(const QStringList &)
{
    QMenuBar *bar = m_window->MainMenu1;
    ClosePopup();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m_window->mAbout).center());
}

void TMonkey::ClickMakePassword(const QStringList &)
{
    ClosePopup();
    QPushButton *button = m_window->btnMakePWD;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The three ways to copy: the menu, its shortcut, a double click on the panel.
QStringList TMonkey::DrawCopy()
{
    static const char *const ways[] = {"menu", "shortcut", "double-click"};
    return {QLatin1String(ways[Below(3)])};
}

void TMonkey::CopyPassword(const QStringList &args)
{
    ClosePopup();
    if (args.value(0) == u"menu") {
        OpenMenuItem(m_window->mPassword, m_window->mCopyPassword);
    } else if (args.value(0) == u"shortcut") {
        Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        TPanel *panel = m_window->pPassword;
        QTest::mouseDClick(panel, Qt::LeftButton, {}, panel->rect().center());
    }
}

QStringList TMonkey::DrawRead() { return {Below(2) == 0 ? QStringLiteral("menu") : QStringLiteral("shortcut")}; }

void TMonkey::OpenReadPassword(const QStringList &args)
{
    if (args.value(0) == u"menu") {
        OpenMenuItem(m_window->mPassword, m_window->mReadPassword);
    } else {
        ClosePopup();
        Key(Qt::Key_R, Qt::ControlModifier);
    }
}

// A password as typed from a note: mostly of the dialog's edition, some
// exact, some with a character wrong, in lower case with spaces and dashes,
// with a look-alike or a full-width form, or any eight characters.
QStringList TMonkey::DrawTyping()
{
    const int shown = m_dialog ? m_dialog->cbEdition->currentData().toInt() : svpuzzle::Skelvane;
    const int edition = Below(5) == 0 ? 1 - shown : shown;
    const QStringList &passwords = m_passwords[std::size_t(edition)];
    const QString &alphabet = Alphabet(*svmodel::editionOf(edition));
    QString text = passwords[Below(int(passwords.size()))];
    switch (Below(6)) {
    case 0:
    case 1:
        break;
    case 2:
        text[Below(8)] = alphabet[Below(int(alphabet.size()))];
        break;
    case 3:
        text = text.toLower();
        text.insert(4, Below(2) == 0 ? u'-' : u'\u2013');
        text.insert(Below(int(text.size()) + 1), u' ');
        break;
    case 4: {
        static const QString from = QStringLiteral("1DQUBS5");
        static const QString to = QStringLiteral("I0OV852");
        const int at = Below(8);
        if (const qsizetype alike = from.indexOf(text[at]); alike >= 0)
            text[at] = to[alike];
        else
            text[at] = QChar(text[at].unicode() - 0x20 + 0xFF00);   // full width
        break;
    }
    default:
        text.clear();
        for (int i = 0; i < 8; ++i)
            text += alphabet[Below(int(alphabet.size()))];
        break;
    }
    return {QString::fromLatin1(text.toUtf8().toHex())};
}

void TMonkey::TypePassword(const QStringList &args)
{
    if (!m_dialog)
        return;
    ClosePopup();
    // The field's access key, then all of it selected, then the characters.
    Key(Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(m_dialog->ePassword, Qt::Key_A, Qt::ControlModifier);
    const QString text = QString::fromUtf8(QByteArray::fromHex(args.value(0).toLatin1()));
    // One key a character (QTest::keyClicks knows ASCII only); a character
    // beyond the keyboard's keys comes as its text alone.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QChar c = text.at(i);
        const int key = c.unicode() < 0x80 ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Press, m_dialog->ePassword, Qt::Key(key), text.mid(i, length), {});
        QTest::sendKeyEvent(QTest::Release, m_dialog->ePassword, Qt::Key(key), text.mid(i, length), {});
        i += length - 1;
    }
}

QStringList TMonkey::DrawCorrection()
{
    return {QString::number(Below(1000)), Below(2) == 0 ? QStringLiteral("click") : QStringLiteral("keys")};
}

void TMonkey::TakeCorrection(const QStringList &args)
{
    if (!m_dialog)
        return;
    ClosePopup();
    QListWidget *list = m_dialog->lbCorrections;
    if (list->count() == 0)
        return;
    const int row = args.value(0).toInt() % list->count();
    QListWidgetItem *item = list->item(row);
    const QString password = item->data(Qt::UserRole).toString();
    if (args.value(1) == u"click") {
        list->scrollToItem(item);
        const QPoint point = list->visualItemRect(item).center();
        if (list->itemAt(point) == item)
            m_expectedField = password;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    } else {
        // The list's access key, then arrows down to the row, then Enter.
        Key(Qt::Key_O, Qt::AltModifier);
        Key(Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            Key(Qt::Key_Down);
        if (QApplication::focusWidget() == list && list->currentItem() == item)
            m_expectedField = password;
        Key(Qt::Key_Return, {}, QStringLiteral("\r"));
    }
}

QStringList TMonkey::DrawLoad() { return {Below(2) == 0 ? QStringLiteral("click") : QStringLiteral("enter")}; }

void TMonkey::PressLoad(const QStringList &args)
{
    if (!m_dialog)
        return;
    ClosePopup();
    const bool offered = m_dialog->btnLoad->isEnabled();
    if (args.value(0) == u"click") {
        QTest::mouseClick(m_dialog->btnLoad, Qt::LeftButton, {}, m_dialog->btnLoad->rect().center());
    } else {
        // Enter in the field presses Load, the default button.
        Key(Qt::Key_P, Qt::AltModifier);
        Key(Qt::Key_Return, {}, QStringLiteral("\r"));
    }
    if (offered)
        m_expectedClose = true;
}

void TMonkey::PressEscape(const QStringList &)
{
    if (!m_dialog)
        return;
    // An open list takes Escape itself and closes.
    if (!QApplication::activePopupWidget())
        m_expectedClose = false;
    Key(Qt::Key_Escape);
}

QStringList TMonkey::DrawEdition() { return {Below(2) == 0 ? QStringLiteral("up") : QStringLiteral("down")}; }

void TMonkey::ChooseEdition(const QStringList &args)
{
    if (!m_dialog)
        return;
    ClosePopup();
    Key(Qt::Key_E, Qt::AltModifier);
    Key(args.value(0) == u"up" ? Qt::Key_Up : Qt::Key_Down);
}

QList<TEvent> ReadEvents(const QString &path)
{
    QList<TEvent> events;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u'\t');
        if (!fields.value(0).isEmpty())
            events.append({fields.front(), fields.mid(1)});
    }
    return events;
}

QString WriteEvents(const QList<TEvent> &events)
{
    const QString path = qEnvironmentVariableIsSet("SVPASS_MONKEY_LOG")
        ? qEnvironmentVariable("SVPASS_MONKEY_LOG")
        : QDir::current().absoluteFilePath(QStringLiteral("monkey-events.txt"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream out(&file);
        for (const TEvent &event : events)
            out << event.Line() << '\n';
    }
    return path;
}

QtMessageHandler PreviousHandler = nullptr;

// The offscreen platform warns whenever a popup or a box asks for what it
// cannot do (raise a window, grab the keyboard); that says nothing about the
// window, and thousands of such lines would hide the run's summary.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        PreviousHandler(type, context, message);
}

} // namespace

class tst_monkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PreviousHandler = qInstallMessageHandler(DropPlatformNoise); }
    void randomUserEvents();
};

void tst_monkey::randomUserEvents()
{
    const QString replay = qEnvironmentVariable("SVPASS_MONKEY_REPLAY");
    bool numberGiven = false;
    const int count = qEnvironmentVariableIntValue("SVPASS_MONKEY_EVENTS", &numberGiven);
    const quint64 seed = qEnvironmentVariableIsSet("SVPASS_MONKEY_SEED")
        ? qEnvironmentVariable("SVPASS_MONKEY_SEED").toULongLong()
        : DefaultSeed;

    TMonkey monkey(replay.isEmpty() ? TEventSource(seed, numberGiven ? count : DefaultEvents)
                                    : TEventSource(ReadEvents(replay)));
    monkey.Start();
    QElapsedTimer clock;
    clock.start();
    if (!monkey.RunAll()) {
        const QString path = WriteEvents(monkey.Done());
        monkey.Stop();
        QFAIL(qPrintable(QStringLiteral("%1; the events are in %2").arg(monkey.Failure(), path)));
    }
    const qint64 elapsed = std::max<qint64>(clock.elapsed(), 1);
    const auto events = monkey.Done().size();
    qInfo("%lld events in %.1f s, %.0f events per second (seed %llu); a password shown after %d, "
          "%d page changes, %d boxes answered; %d dialogs opened, %d events in them, "
          "%d passwords loaded, %d copied; the slowest event took %.0f ms (%s)",
          static_cast<long long>(events), elapsed / 1000.0, events * 1000.0 / elapsed,
          static_cast<unsigned long long>(seed), monkey.passwordsShown, monkey.pageChanges,
          monkey.boxesAnswered, monkey.dialogsOpened, monkey.dialogEvents, monkey.passwordsLoaded,
          monkey.passwordsCopied, monkey.slowestNanoseconds / 1e6,
          qPrintable(QString(monkey.slowestEvent).replace(u'\t', u' ')));
    monkey.Stop();
}

// Started as the program starts its window.
int main(int argc, char *argv[])
{
    return RunAsProgram(argc, argv, [&] {
        tst_monkey test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "tst_monkey.moc"
