#include "readpassworddialog.h"

#include "progresswords.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <vector>

namespace {

QString FromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Quoted(const QString &text)
{
    return QStringLiteral("\u201C%1\u201D").arg(text);
}

// The password's characters in a fixed-width face a little larger than the
// dialog's text, so look-alikes can be told apart.
QFont PasswordFont(const QFont &dialogFont)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (dialogFont.pointSizeF() > 0)
        font.setPointSizeF(dialogFont.pointSizeF() * 1.25);
    else
        font.setPixelSize(dialogFont.pixelSize() * 5 / 4);
    return font;
}

// Characters at fault: a background between the field's own and red, which
// leaves the palette's text readable on it in a light palette and a dark one.
QTextCharFormat FaultFormat(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor alarm(220, 0, 0);
    constexpr double share = 0.45;
    const auto mix = [&](int from, int to) { return int(from + (to - from) * share); };
    QTextCharFormat format;
    format.setBackground(QColor(mix(base.red(), alarm.red()), mix(base.green(), alarm.green()),
                                mix(base.blue(), alarm.blue())));
    format.setForeground(palette.color(QPalette::Text));
    return format;
}

// A line edit draws formats only for its input method's text; an input
// method event with no text and these formats sets them over the typed text
// (positions count from the cursor), and one without formats clears them.
// `positions` are the UTF-16 indexes of characters; a run of neighbours is
// one format, so a long paste of faults lays out as fast as one.
void SetCharacterFormats(QLineEdit *edit, const std::set<int> &positions,
                         const QTextCharFormat &format)
{
    const QString text = edit->text();
    const auto unitsAt = [&text](int i) {
        return i + 1 < text.size() && text.at(i).isHighSurrogate() ? 2 : 1;
    };
    QList<QInputMethodEvent::Attribute> attributes;
    for (auto it = positions.begin(); it != positions.end();) {
        const int start = *it;
        int end = start;
        for (; it != positions.end() && *it == end; ++it)
            end += unitsAt(end);
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                   start - edit->cursorPosition(), end - start,
                                                   format);
    }
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(edit, &event);
}

// The indexes in `text` (UTF-16) of its characters numbered `characters`
// (ascending), counting characters as the reader does (a surrogate pair is
// one). One walk along the text, however many there are: a long paste has
// a fault at every character.
std::set<int> Utf16Indexes(const QString &text, const std::vector<int> &characters)
{
    std::set<int> indexes;
    qsizetype i = 0;
    int n = 0;
    for (const int character : characters) {
        for (; i < text.size() && n < character; ++n)
            i += text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        indexes.insert(int(i));
    }
    return indexes;
}

template <class ModeReading> bool IsReadable(const ModeReading &mode)
{
    return mode.status == svmodel::rsValid || mode.status == svmodel::rsBeyondWindow;
}

template <class ModeReading> QString ModeReport(const ModeReading &mode, const QString &words)
{
    QStringList lines;
    switch (mode.status) {
    case svmodel::rsValid:
        return QStringLiteral("<b>Valid.</b> ") + words.toHtmlEscaped();
    case svmodel::rsBeyondWindow:
        lines << QStringLiteral("<b>Beyond what the window offers.</b> ") + words.toHtmlEscaped();
        break;
    case svmodel::rsInvalid:
        lines << QStringLiteral("<b>Not a password of this mode.</b>");
        break;
    case svmodel::rsUnavailable:
        return QStringLiteral("The Morrowick edition has no Vs. mode.");
    }
    for (const svmodel::Problem &problem : mode.problems)
        if (!problem.concernsEveryMode())
            lines << FromUtf8(problem.message).toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

QLabel *CreateReport(QGroupBox *group, const char *name)
{
    auto *label = new QLabel(group);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for a report of three lines, so the dialog keeps its size as the
    // reports change while the user types.
    label->setMinimumHeight(3 * label->fontMetrics().lineSpacing());
    (new QVBoxLayout(group))->addWidget(label);
    return label;
}

} // namespace

TReadPasswordDialog::TReadPasswordDialog(svmodel::Edition edition, QWidget *parent)
    : QDialog(parent)
{
    CreateControls();
    cbEdition->setCurrentIndex(cbEdition->findData(edition == svpuzzle::Morrowick
                                                       ? svpuzzle::Morrowick
                                                       : svpuzzle::Skelvane));
    connect(cbEdition, &QComboBox::currentIndexChanged, this, &TReadPasswordDialog::ReadPassword);
    connect(ePassword, &QLineEdit::textChanged, this, &TReadPasswordDialog::ReadPassword);
    // The list is rebuilt from the new text, so its item's password is put
    // in the field once the list's own signal is over.
    const auto takeCorrection = [this](QListWidgetItem *item) {
        QMetaObject::invokeMethod(
            this, [this, text = item->data(Qt::UserRole).toString()] { UseCorrection(text); },
            Qt::QueuedConnection);
    };
    connect(lbCorrections, &QListWidget::itemClicked, this, takeCorrection);
    connect(lbCorrections, &QListWidget::itemActivated, this, takeCorrection);
    connect(btnLoad, &QPushButton::clicked, this, &TReadPasswordDialog::btnLoadClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    ReadPassword();
    ePassword->setFocus();
}

TReadPasswordDialog::~TReadPasswordDialog() = default;

void TReadPasswordDialog::CreateControls()
{
    setObjectName(QStringLiteral("fmReadPassword"));
    setWindowTitle(QStringLiteral("Read Password"));

    cbEdition = new QComboBox(this);
    cbEdition->setObjectName(QStringLiteral("cbEdition"));
    for (const svmodel::Edition edition : {svpuzzle::Skelvane, svpuzzle::Morrowick})
        cbEdition->addItem(FromUtf8(std::string(svmodel::EditionNames[std::size_t(edition)])),
                           edition);

    ePassword = new QLineEdit(this);
    ePassword->setObjectName(QStringLiteral("ePassword"));
    ePassword->setFont(PasswordFont(font()));
    ePassword->setPlaceholderText(QStringLiteral("8 characters"));
    ePassword->setClearButtonEnabled(true);

    lEntry = new QLabel(this);
    lEntry->setObjectName(QStringLiteral("lEntry"));
    lEntry->setWordWrap(true);
    lEntry->setTextFormat(Qt::RichText);
    lEntry->setMinimumHeight(2 * lEntry->fontMetrics().lineSpacing());
    lEntry->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *entry = new QFormLayout;
    entry->addRow(QStringLiteral("&Edition:"), cbEdition);
    entry->addRow(QStringLiteral("&Password:"), ePassword);
    entry->addRow(QString(), lEntry);

    gbPuzzle = new QGroupBox(PuzzleModeName(), this);
    gbPuzzle->setObjectName(QStringLiteral("gbPuzzle"));
    lPuzzle = CreateReport(gbPuzzle, "lPuzzle");
    gbVs = new QGroupBox(VsModeName(), this);
    gbVs->setObjectName(QStringLiteral("gbVs"));
    lVs = CreateReport(gbVs, "lVs");
    gbStageClear = new QGroupBox(StageClearModeName(), this);
    gbStageClear->setObjectName(QStringLiteral("gbStageClear"));
    lStageClear = CreateReport(gbStageClear, "lStageClear");

    lbCorrections = new QListWidget(this);
    lbCorrections->setObjectName(QStringLiteral("lbCorrections"));
    lbCorrections->setFont(PasswordFont(font()));
    lbCorrections->setMaximumHeight(4 * lbCorrections->fontMetrics().lineSpacing()
                                    + 2 * lbCorrections->frameWidth());
    lbCorrections->installEventFilter(this);
    auto *correctionsLabel = new QLabel(QStringLiteral("&One character away:"), this);
    correctionsLabel->setBuddy(lbCorrections);

    cbLoadAs = new QComboBox(this);
    cbLoadAs->setObjectName(QStringLiteral("cbLoadAs"));
    auto *load = new QFormLayout;
    load->addRow(QStringLiteral("Load &as:"), cbLoadAs);

    auto *buttons = new QDialogButtonBox(this);
    btnLoad = buttons->addButton(QStringLiteral("&Load"), QDialogButtonBox::AcceptRole);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    btnLoad->setDefault(true);
    btnClose = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(gbPuzzle);
    layout->addWidget(gbVs);
    layout->addWidget(gbStageClear);
    layout->addWidget(correctionsLabel);
    layout->addWidget(lbCorrections);
    layout->addLayout(load);
    layout->addWidget(buttons);

    setMinimumWidth(fontMetrics().averageCharWidth() * 64);
    setTabOrder(cbEdition, ePassword);
    setTabOrder(ePassword, lbCorrections);
    setTabOrder(lbCorrections, cbLoadAs);
    setTabOrder(cbLoadAs, btnLoad);
    setTabOrder(btnLoad, btnClose);
}

svmodel::Edition TReadPasswordDialog::Edition() const
{
    return cbEdition->currentData().toInt();
}

void TReadPasswordDialog::ReadPassword()
{
    const QByteArray typed = ePassword->text().toUtf8();
    m_reading = svmodel::read(std::string_view(typed.constData(), std::size_t(typed.size())),
                              Edition());
    ShowEntry();
    lPuzzle->setText(ModeReport(m_reading.puzzle, ProgressWords(m_reading.puzzle)));
    lVs->setText(ModeReport(m_reading.vs, ProgressWords(m_reading.vs)));
    lStageClear->setText(ModeReport(m_reading.stageClear, ProgressWords(m_reading.stageClear)));
    if (!m_reading.text) {
        // Nothing typed yet: no mode has anything to say.
        for (QLabel *report : {lPuzzle, lVs, lStageClear})
            if (report != lVs || m_reading.vs.status != svmodel::rsUnavailable)
                report->clear();
    }
    ShowCorrections();
    ShowLoads();
    MarkFaults();
    // Longer reports make the dialog taller, never shorter, so it does not
    // jump back and forth while the user types.
    if (!isVisible())
        return;
    // Each report's group lays itself out on a posted request, and only then
    // tells the dialog its new height: take those requests now, then lay the
    // dialog out, so the heights below are the new ones.
    for (QWidget *group : {gbPuzzle, gbVs, gbStageClear})
        QCoreApplication::sendPostedEvents(group, QEvent::LayoutRequest);
    layout()->activate();
    if (const int needed = layout()->totalHeightForWidth(width()); needed > height())
        resize(width(), needed);
}

void TReadPasswordDialog::ShowEntry()
{
    if (!m_reading.text) {
        lEntry->setText(QStringLiteral("Type or paste the password; case, spaces and dashes "
                                       "do not matter."));
        return;
    }
    QStringList lines;
    const QString text = FromUtf8(*m_reading.text);
    if (text != ePassword->text()) {
        // A long paste is told by its start and its length, and the first
        // few characters taken for others, so that the report keeps to a
        // few lines (the marks in the field show the rest).
        constexpr qsizetype kShownCharacters = 16;
        constexpr std::size_t kToldChanges = 3;
        QString line;
        if (text.size() > kShownCharacters) {
            const qsizetype cut = text.at(kShownCharacters - 1).isHighSurrogate()
                ? kShownCharacters - 1
                : kShownCharacters;
            line = QStringLiteral("Read as <b>%1</b> (%2 characters)")
                       .arg((text.left(cut) + u'\u2026').toHtmlEscaped())
                       .arg(m_reading.sourcePositions.size());
        } else {
            line = QStringLiteral("Read as <b>%1</b>").arg(text.toHtmlEscaped());
        }
        QStringList changes;
        for (std::size_t i = 0; i < std::min(m_reading.changes.size(), kToldChanges); ++i) {
            const svmodel::Change &change = m_reading.changes[i];
            changes << QStringLiteral("%1 as %2").arg(Quoted(FromUtf8(change.from)),
                                                      Quoted(FromUtf8(change.to)))
                           .toHtmlEscaped();
        }
        if (m_reading.changes.size() > kToldChanges)
            changes << QStringLiteral("%1 more").arg(m_reading.changes.size() - kToldChanges);
        if (!changes.isEmpty())
            line += QStringLiteral(" (") + changes.join(QStringLiteral(", ")) + u')';
        lines << line + u'.';
    }
    // The same for every mode that the edition has: told once, here. The
    // marks in the field show every character at fault; the first few are
    // told in words.
    constexpr int kToldCharacters = 2;
    int characters = 0;
    for (const svmodel::Problem &problem : m_reading.problems) {
        if (problem.kind == svmodel::pkLength || problem.kind == svmodel::pkTooLong)
            lines << FromUtf8(problem.message).toHtmlEscaped();
        else if (problem.kind == svmodel::pkCharacter
                 && (characters += int(problem.positions.size())) <= kToldCharacters)
            lines << FromUtf8(problem.message).toHtmlEscaped();
    }
    if (characters > kToldCharacters)
        lines << QStringLiteral("%1 more characters are never used in %2 passwords.")
                     .arg(characters - kToldCharacters)
                     .arg(cbEdition->currentText());
    lEntry->setText(lines.join(QStringLiteral("<br>")));
}

void TReadPasswordDialog::ShowCorrections()
{
    lbCorrections->clear();
    const auto add = [this](const std::vector<svmodel::Correction> &corrections,
                            const QString &mode) {
        for (const svmodel::Correction &correction : corrections) {
            const QString text = FromUtf8(correction.text);
            auto *item = new QListWidgetItem(
                QStringLiteral("%1  %2, character %3%4")
                    .arg(text, mode)
                    .arg(correction.position + 1)
                    .arg(correction.status == svmodel::rsBeyondWindow
                             ? QStringLiteral(" (beyond the window)")
                             : QString()),
                lbCorrections);
            item->setData(Qt::UserRole, text);
        }
    };
    add(m_reading.puzzle.corrections, PuzzleModeName());
    add(m_reading.vs.corrections, VsModeName());
    add(m_reading.stageClear.corrections, StageClearModeName());
    lbCorrections->setEnabled(lbCorrections->count() > 0);
    if (lbCorrections->count() > 0)
        lbCorrections->setCurrentRow(0);
}

void TReadPasswordDialog::ShowLoads()
{
    m_loads.clear();
    cbLoadAs->clear();
    const std::string password = m_reading.text.value_or(std::string());
    const auto add = [&](const auto &mode) {
        if (mode.status != svmodel::rsValid)
            return;
        for (const auto &filling : mode.fillings) {
            m_loads.push_back({Edition(), filling, password});
            cbLoadAs->addItem(FillingName(filling));
        }
    };
    add(m_reading.puzzle);
    add(m_reading.vs);
    add(m_reading.stageClear);
    cbLoadAs->setEnabled(!m_loads.empty());
    btnLoad->setEnabled(!m_loads.empty());
}

void TReadPasswordDialog::MarkFaults()
{
    // A valid reading has no fault. Otherwise the characters themselves at
    // fault (ones the edition never uses, ones past the eighth); failing
    // those, the ones a single change could mend, or those holding a value
    // beyond the window.
    std::set<int> faults;
    if (m_reading.text && !m_reading.anyValid()) {
        const auto collect = [&faults](const auto &mode, auto &&take) {
            if (mode.status == svmodel::rsUnavailable)
                return;
            for (const svmodel::Problem &problem : mode.problems)
                if (take(problem))
                    faults.insert(problem.positions.begin(), problem.positions.end());
        };
        const auto forEachMode = [&](auto &&visit) {
            visit(m_reading.puzzle);
            visit(m_reading.vs);
            visit(m_reading.stageClear);
        };
        for (const svmodel::Problem &problem : m_reading.problems) {
            faults.insert(problem.positions.begin(), problem.positions.end());
            if (problem.kind == svmodel::pkLength)   // lists only the first few past the eighth
                for (std::size_t p = 8; p < m_reading.sourcePositions.size(); ++p)
                    faults.insert(int(p));
        }
        if (faults.empty()) {
            forEachMode([&](const auto &mode) {
                if (mode.status == svmodel::rsInvalid)
                    for (const svmodel::Correction &correction : mode.corrections)
                        faults.insert(correction.position);
            });
        }
        if (faults.empty()) {
            forEachMode([&](const auto &mode) {
                if (IsReadable(mode))
                    collect(mode, [](const svmodel::Problem &p) { return p.kind == svmodel::pkRange; });
            });
        }
    }
    // From the reader's characters to the field's (the reader's characters
    // come from ascending characters of the field).
    std::vector<int> typedCharacters;
    for (const int position : faults)
        if (position >= 0 && std::size_t(position) < m_reading.sourcePositions.size())
            typedCharacters.push_back(m_reading.sourcePositions[std::size_t(position)]);
    SetCharacterFormats(ePassword, Utf16Indexes(ePassword->text(), typedCharacters),
                        FaultFormat(ePassword->palette()));
}

void TReadPasswordDialog::UseCorrection(const QString &password)
{
    ePassword->setText(password);
    ePassword->setFocus(Qt::OtherFocusReason);
}

void TReadPasswordDialog::btnLoadClick()
{
    const int chosen = cbLoadAs->currentIndex();
    if (chosen < 0 || std::size_t(chosen) >= m_loads.size())
        return;
    m_chosen = m_loads[std::size_t(chosen)];
    accept();
}

bool TReadPasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a correction takes it; the list would pass the key on to the
    // dialog, which would press Load for the password as it stands.
    if (watched == lbCorrections && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (const QListWidgetItem *item = lbCorrections->currentItem())
                UseCorrection(item->data(Qt::UserRole).toString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TReadPasswordDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && ePassword)
        MarkFaults();
}
