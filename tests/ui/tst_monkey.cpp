// A monkey test of the main window: the window as the program builds it, fed
// a seeded random stream of user events (keys, pastes, clicks, page switches,
// the menu's items, boxes answered from a timer). After every event it checks
// what must always hold: the event was handled in under a second, no error
// box appeared, the result panel is empty or shows two spaces and eight
// characters of the edition's alphabet, the Vs. tab shows for Skelvane only,
// the engine's edition is the menu's, and a page switch or an edition choice
// leaves the panel empty.
//
// Environment:
//   SVPASS_MONKEY_EVENTS  events to run (20000 unless set)
//   SVPASS_MONKEY_SEED    seed of the stream (a fixed one unless set)
//   SVPASS_MONKEY_REPLAY  a file of events to run instead of a random stream
//   SVPASS_MONKEY_LOG     where a failing run writes its events, one a line
//                         (monkey-events.txt in the working folder unless set)
// A failing run's file replays the run: SVPASS_MONKEY_REPLAY=<file>.

#include "application.h"
#include "checkbox.h"
#include "messagebox.h"
#include "pagecontrol.h"
#include "panel.h"
#include "svpuzzle.h"
#include "tmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <random>

namespace {

constexpr int DefaultEvents = 20000;
constexpr quint64 DefaultSeed = 20030315;
constexpr qint64 MaxEventMilliseconds = 1000;

const QString SkelvaneAlphabet = QStringLiteral("123456789BCDFGHJKLMNPQRSTXYZ&?!%");
const QString MorrowickAlphabet = QStringLiteral("123456789ABCDEFGHIJKLMNPQRSTUXYZ");

// One event: its kind and the arguments that make it happen again the same.
struct TEvent
{
    QString kind;
    QStringList args;

    QString Line() const { return (QStringList{kind} + args).join(u'\t'); }
};

class TMonkey;

// A kind of user event: how to draw its arguments, how to run it, and how
// often it comes. A new kind is one more line in EventKinds below.
struct TEventKind
{
    const char *name;
    int weight;
    QStringList (TMonkey::*draw)();
    void (TMonkey::*run)(const QStringList &args);
};

class TMonkey
{
public:
    explicit TMonkey(quint64 seed) : m_random(seed) {}

    TfmMain *Window() const { return m_window.get(); }
    void Start();
    void Stop();

    TEvent Draw();
    // Runs one event and checks the window after it; false with `failure`
    // set when something does not hold.
    bool Run(const TEvent &event, QString &failure);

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

private:
    int Below(int n) { return int(m_random() % quint64(n)); }
    QWidget *KeyTarget() const;
    void ClickAt(QWidget *top, QPoint point);
    void AnswerModal();
    QString Check(const TEvent &event, QWidget *pageBefore);

    std::mt19937_64 m_random;
    std::unique_ptr<TfmMain> m_window;
    QTimer m_answerer;
    int m_eventNumber = 0;
    QString m_unexpectedBox;   // what an error or unknown box said

public:
    // What the run did, so that a run that does nothing shows.
    int passwordsShown = 0;
    int boxesAnswered = 0;
    int pageChanges = 0;
};

const TEventKind EventKinds[] = {
    {"key", 60, &TMonkey::DrawKey, &TMonkey::PressKey},
    {"paste", 3, &TMonkey::DrawPaste, &TMonkey::Paste},
    {"click", 25, &TMonkey::DrawClick, &TMonkey::Click},
    {"page", 5, &TMonkey::DrawPage, &TMonkey::SwitchPage},
    {"game", 3, &TMonkey::DrawGameItem, &TMonkey::ChooseGameItem},
    {"about", 1, &TMonkey::DrawNothing, &TMonkey::ChooseAbout},
    {"make", 6, &TMonkey::DrawNothing, &TMonkey::ClickMakePassword},
};

const TEventKind *FindKind(const QString &name)
{
    for (const TEventKind &kind : EventKinds) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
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

TEvent TMonkey::Draw()
{
    int total = 0;
    for (const TEventKind &kind : EventKinds)
        total += kind.weight;
    int pick = Below(total);
    for (const TEventKind &kind : EventKinds) {
        if (pick < kind.weight)
            return {QLatin1String(kind.name), (this->*kind.draw)()};
        pick -= kind.weight;
    }
    Q_UNREACHABLE();
}

bool TMonkey::Run(const TEvent &event, QString &failure)
{
    const TEventKind *kind = FindKind(event.kind);
    if (!kind) {
        failure = QStringLiteral("unknown event kind ") + event.kind;
        return false;
    }
    ++m_eventNumber;
    QWidget *pageBefore = m_window->PageControl1->ActivePage();
    QElapsedTimer clock;
    clock.start();
    (this->*kind->run)(event.args);
    QCoreApplication::processEvents();
    const qint64 elapsed = clock.elapsed();
    if (elapsed >= MaxEventMilliseconds) {
        failure = QStringLiteral("the event took %1 ms").arg(elapsed);
        return false;
    }
    failure = Check(event, pageBefore);
    return failure.isEmpty();
}

QString TMonkey::Check(const TEvent &event, QWidget *pageBefore)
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
    pageChanges += w.PageControl1->ActivePage() != pageBefore ? 1 : 0;
    passwordsShown += shown.isEmpty() ? 0 : 1;
    if (!shown.isEmpty()) {
        const QString &alphabet = skelvane ? SkelvaneAlphabet : MorrowickAlphabet;
        const bool password = shown.size() == 10 && shown.startsWith(QLatin1String("  "))
            && std::all_of(shown.begin() + 2, shown.end(),
                           [&alphabet](QChar c) { return alphabet.contains(c); });
        if (!password)
            return QStringLiteral("the result panel shows \"%1\"").arg(shown);
        if (w.PageControl1->ActivePage() != pageBefore)
            return QStringLiteral("the page changed and the panel kept \"%1\"").arg(shown);
        if (event.kind == u"game")
            return QStringLiteral("an edition was chosen and the panel kept \"%1\"").arg(shown);
    }
    return {};
}

// Boxes are answered as a user would: the About box with OK, the warning
// with Yes, No or its close button, in turn. Any other box is a failure.
void TMonkey::AnswerModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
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

QWidget *TMonkey::KeyTarget() const
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return m_window.get();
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
    const auto key = Qt::Key(args.value(0).toInt());
    const auto modifiers = Qt::KeyboardModifiers(args.value(1).toInt());
    const QString text = QString::fromUtf8(QByteArray::fromHex(args.value(2).toLatin1()));
    QTest::sendKeyEvent(QTest::Press, KeyTarget(), key, text, modifiers);
    // The press may have moved the focus or opened a popup; the release goes
    // where the keyboard is now.
    QTest::sendKeyEvent(QTest::Release, KeyTarget(), key, text, modifiers);
}

QStringList TMonkey::DrawPaste()
{
    static const char *const kinds[] = {"random", "long", "foreign"};
    return {QLatin1String(kinds[Below(3)]), QString::number(quint32(m_random()))};
}

void TMonkey::Paste(const QStringList &args)
{
    QApplication::clipboard()->setText(PasteText(args.value(0), args.value(1).toUInt()));
    QTest::keyClick(KeyTarget(), Qt::Key_V, Qt::ControlModifier);
}

QStringList TMonkey::DrawClick()
{
    // Into an open popup mostly; else anywhere on the window.
    if (QWidget *popup = QApplication::activePopupWidget(); popup && Below(4) != 0) {
        return {QStringLiteral("popup"), QString::number(Below(popup->width())),
                QString::number(Below(popup->height()))};
    }
    return {QStringLiteral("window"), QString::number(Below(m_window->width())),
            QString::number(Below(m_window->height()))};
}

void TMonkey::Click(const QStringList &args)
{
    const QPoint point(args.value(1).toInt(), args.value(2).toInt());
    QWidget *popup = QApplication::activePopupWidget();
    if (args.value(0) == u"popup" && popup) {
        ClickAt(popup, point);
    } else if (popup) {
        // A press outside the popup closes it, as it would on the screen.
        ClickAt(popup, popup->mapFromGlobal(m_window->mapToGlobal(point)));
    } else {
        ClickAt(m_window.get(), point);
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

QStringList TMonkey::DrawGameItem() { return {Below(2) == 0 ? QStringLiteral("mGameSV") : QStringLiteral("mGameMW")}; }

void TMonkey::ChooseGameItem(const QStringList &args)
{
    // Through the menu bar, as a user opens the menu and picks the item.
    QAction *item = args.value(0) == u"mGameMW" ? m_window->mGameMW : m_window->mGameSV;
    QMenuBar *bar = m_window->MainMenu1;
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m_window->mGame->menuAction()).center());
    QMenu *menu = m_window->mGame;
    if (menu->isVisible())
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    else
        item->trigger();
}

void TMonkey::ChooseAbout(const QStringList &)
{
    QMenuBar *bar = m_window->MainMenu1;
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m_window->mAbout).center());
}

void TMonkey::ClickMakePassword(const QStringList &)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QPushButton *button = m_window->btnMakePWD;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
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

    TMonkey monkey(seed);
    monkey.Start();
    const QList<TEvent> replayed = replay.isEmpty() ? QList<TEvent>() : ReadEvents(replay);
    const int events = replay.isEmpty() ? (numberGiven ? count : DefaultEvents) : int(replayed.size());
    QList<TEvent> done;
    done.reserve(events);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < events; ++i) {
        const TEvent event = replay.isEmpty() ? monkey.Draw() : replayed.at(i);
        done.append(event);
        QString failure;
        if (!monkey.Run(event, failure)) {
            const QString path = WriteEvents(done);
            monkey.Stop();
            QFAIL(qPrintable(QStringLiteral("event %1 (%2): %3; the events are in %4")
                                 .arg(i + 1)
                                 .arg(event.Line(), failure, path)));
        }
    }
    const qint64 elapsed = std::max<qint64>(clock.elapsed(), 1);
    qInfo("%d events in %.1f s, %.0f events per second (seed %llu); a password shown after %d, "
          "%d page changes, %d boxes answered",
          events, elapsed / 1000.0, events * 1000.0 / elapsed, static_cast<unsigned long long>(seed),
          monkey.passwordsShown, monkey.pageChanges, monkey.boxesAnswered);
    monkey.Stop();
}

// The program's own start-up: the engine's tables first, then its
// application object (which reports a failing handler in an error box), its
// name and the engine's error box.
int main(int argc, char *argv[])
{
    svpuzzle::BuildCharTables();
    int result = 0;
    {
        TApplication application(argc, argv);
        QApplication::setApplicationDisplayName(
            QStringLiteral("Skelvane + Morrowick Password Generator"));
        svpuzzle::SetErrorReporter(
            [](const std::string &message) { ShowErrorBox(QString::fromStdString(message)); });
        tst_monkey test;
        result = QTest::qExec(&test, argc, argv);
        svpuzzle::SetErrorReporter({});
    }
    svpuzzle::ReleaseCharTables();
    return result;
}

#include "tst_monkey.moc"
