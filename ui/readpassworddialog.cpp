// SPDX-License-Identifier: MIT
#include "ui/readpassworddialog.h"

#include "ui/modelnames.h"
#include "ui/readmarks.h"
#include "engine/svdiffer.h"
#include "engine/svwords.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

QString Escaped(std::string_view text)
{
    return FromUtf8(text).toHtmlEscaped();
}

std::vector<std::string> Utf8List(const QStringList &texts)
{
    std::vector<std::string> list;
    list.reserve(std::size_t(texts.size()));
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}


QString ModeName(svreader::ReadMode mode)
{
    return FromUtf8(svwords::modeName(mode));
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

// The UTF-16 units of the character at index i of text: two for a
// surrogate pair, one otherwise (a lone surrogate is a character of its own,
// as the reader reads it).
qsizetype UnitsAt(QStringView text, qsizetype i)
{
    return i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

// The characters of text, counted as the reader counts them.
long CharacterCount(QStringView text)
{
    long count = 0;
    for (qsizetype i = 0; i < text.size(); i += UnitsAt(text, i))
        ++count;
    return count;
}

// The Paste of a line edit's own context menu: named "edit-paste" by newer
// Qt, known by its text before.
QAction *PasteAction(const QMenu *menu)
{
    // Qt's own text, in Qt's translation: kept out of this program's catalogue.
    static constexpr char qtPaste[] = "&Paste";
    const QString text = QLineEdit::tr(qtPaste);
    for (QAction *action : menu->actions())
        if (action->objectName() == QLatin1String("edit-paste") || action->text().section(u'\t', 0, 0) == text)
            return action;
    return nullptr;
}

// The field holds any text the reader reads whole (kLongestInput bytes are
// at most as many UTF-16 units) and one unit more, so that a text cut to it
// is still too long. A longer paste is cut there, where a character ends,
// and the characters cut off are counted: the reading tells the length of
// what was pasted, as the command line tells a long line's, and the field
// stays quick to type in (tens of megabytes in a line edit are not).
constexpr qsizetype kFieldRoom = qsizetype(svreader::kLongestInput) + 1;

// The marks of the field's characters: for each UTF-16 index of a marked
// character, whether it is foreign, past the eighth, or both.
enum MarkKinds { mkForeign = 1, mkTooMany = 2 };
using FieldMarks = std::map<int, int>;

// A line edit draws formats only for its input method's text; an input
// method event with no text and these formats sets them over the typed text
// (positions count from the cursor), and one without formats clears them.
// Neighbours marked alike are one run. A paste of thousands of characters,
// foreign and not in turn, would make thousands of runs, which a line edit
// lays out slowly: more than a field shows either side of the cursor, the
// characters past the eighth are marked as too many alone, in one run with
// what lies between them.
constexpr int kMarkedAroundCursor = 256;   // UTF-16 units

void SetCharacterFormats(QLineEdit *edit, const FieldMarks &marks, const QPalette &palette)
{
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    struct Run { int start; int end; int kinds; };
    QList<Run> runs;
    bool lastFar = false;
    for (auto [index, kinds] : marks) {
        const bool far = (kinds & mkTooMany)
            && (index <= cursor - kMarkedAroundCursor || index >= cursor + kMarkedAroundCursor);
        if (far)
            kinds = mkTooMany;
        if (!runs.isEmpty() && runs.last().kinds == kinds
            && (runs.last().end == index || (far && lastFar)))
            runs.last().end = index + int(UnitsAt(text, index));
        else
            runs.append({index, index + int(UnitsAt(text, index)), kinds});
        lastFar = far;
    }
    const QTextCharFormat foreign = ReadMarkFormat(ReadMark::ForeignCharacter, palette);
    const QTextCharFormat tooMany = ReadMarkFormat(ReadMark::CharacterTooMany, palette);
    // A character both foreign and past the eighth shows the foreign
    // character's colour, and both lines.
    QTextCharFormat both = tooMany;
    both.merge(foreign);
    QList<QInputMethodEvent::Attribute> attributes;
    for (const Run &run : runs) {
        const QTextCharFormat &format = run.kinds == mkForeign ? foreign
            : run.kinds == mkTooMany                           ? tooMany
                                                               : both;
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                   run.start - cursor, run.end - run.start, format);
    }
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(edit, &event);
}

// A sample of a mark for the legend beside the field: the character as the
// field shows it, in the mark's colours (rich text has no wavy line; the
// colour and the words name the kind).
QString MarkSample(const QString &character, ReadMark mark, const QPalette &palette)
{
    const QTextCharFormat format = ReadMarkFormat(mark, palette);
    QString style = QStringLiteral("background-color:") + format.background().color().name()
        + QStringLiteral("; color:") + format.foreground().color().name() + u';';
    if (format.fontStrikeOut())
        style += QStringLiteral(" text-decoration:line-through;");
    else if (format.underlineStyle() != QTextCharFormat::NoUnderline)
        style += QStringLiteral(" text-decoration:underline;");
    return QStringLiteral("<span style=\"") + style + QStringLiteral("\">&nbsp;")
        + character.toHtmlEscaped() + QStringLiteral("&nbsp;</span>");
}

constexpr int kChangedRole = Qt::UserRole + 1;

// A correction's row: its password with the character it changes marked,
// then the mode and the character's number, in the list's fixed-width face.
class CorrectionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget *view = item.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

        const bool selected = item.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (item.state & QStyle::State_Active)                              ? QPalette::Active
                                                                                : QPalette::Inactive;
        QPalette palette = item.palette;
        palette.setCurrentColorGroup(group);
        const QColor ink = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        QRect rect = item.rect.adjusted(margin, 0, -margin, 0);

        const int changed = index.data(kChangedRole).toInt();
        const qsizetype length = UnitsAt(text, changed);
        const QTextCharFormat mark = ReadMarkFormat(ReadMark::ChangedCharacter, palette);
        QFont markFont = item.font;
        markFont.setWeight(QFont::Weight(mark.fontWeight()));
        markFont.setUnderline(mark.fontUnderline());

        painter->save();
        painter->setClipRect(rect);
        const auto draw = [&](const QString &piece, const QFont &font, const QColor *background) {
            const QFontMetrics metrics(font);
            const QRect cell(rect.left(), rect.top(), metrics.horizontalAdvance(piece), rect.height());
            if (background)
                painter->fillRect(cell, *background);
            painter->setFont(font);
            painter->setPen(ink);
            painter->drawText(cell, int(Qt::AlignLeft | Qt::AlignVCenter), piece);
            rect.setLeft(cell.right() + 1);
        };
        const QColor markBackground = mark.background().color();
        draw(text.left(changed), item.font, nullptr);
        draw(text.mid(changed, length), markFont, selected ? nullptr : &markBackground);
        draw(text.mid(changed + length), item.font, nullptr);
        painter->restore();
    }
};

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
            i += UnitsAt(text, i);
        indexes.insert(int(i));
    }
    return indexes;
}

// The character numbered `character` of `text`, counting as the reader does;
// empty past the end.
QString CharacterAt(const QString &text, int character)
{
    const int i = *Utf16Indexes(text, {character}).begin();
    return text.mid(i, UnitsAt(text, i));
}

template <class ModeReading>
QString ModeReport(const ModeReading &mode, svmodel::Edition edition)
{
    const QString status = QStringLiteral("<b>") + Escaped(svwords::statusSentence(mode.status, edition))
        + QStringLiteral("</b>");
    if (mode.status == svreader::rsUnavailable)
        return Escaped(svwords::statusSentence(mode.status, edition));
    QStringList lines{status};
    if (mode.status != svreader::rsInvalid)
        lines.first() += u' ' + Escaped(svwords::progressWords(mode));
    if (mode.status == svreader::rsValid)
        return lines.first();
    for (const svreader::Problem &problem : mode.problems)
        lines << Escaped(svwords::problemSentence(problem));
    return lines.join(QStringLiteral("<br>"));
}

QLabel *CreateLabel(QWidget *parent, const char *name, Qt::TextFormat format)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(format);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *CreateModeReport(QGroupBox *group, const char *name)
{
    QLabel *label = CreateLabel(group, name, Qt::RichText);
    (new QVBoxLayout(group))->addWidget(label);
    return label;
}

// The quiet line's ink: the text's colour most of the way, the rest the
// window's, so that it reads as secondary and still reads easily.
QColor QuietColour(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    const auto mix = [](int ink, int paper) { return (ink * 3 + paper) / 4; };
    return QColor(mix(text.red(), window.red()), mix(text.green(), window.green()),
                  mix(text.blue(), window.blue()));
}

// `sentence` with the readings' passwords in it kept whole on a line: a
// line may break after a "?" or a "!" otherwise.
QString Unbroken(QString sentence, const svreader::Reading &reading)
{
    const auto keep = [&sentence](const std::optional<std::string> &text) {
        if (!text || text->empty())
            return;
        const QString password = FromUtf8(*text);
        QString joined;
        for (qsizetype i = 0; i < password.size(); ++i) {
            if (i > 0 && !password.at(i).isLowSurrogate())
                joined += u'\u2060';   // word joiner
            joined += password.at(i);
        }
        sentence.replace(password, joined);
    };
    keep(reading.text);
    for (const svreader::Reading &other : reading.otherReadings)
        keep(other.text);
    return sentence;
}

// The part of the screen a window of `widget`'s may take, its frame left
// out (the frame is not known before the window is shown).
QSize RoomOnScreen(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize available = screen->availableGeometry().size();
    return available - QSize(available.width() / 20, available.height() / 10);
}

} // namespace

TReadPasswordDialog::TReadPasswordDialog(svmodel::Edition edition, QWidget *parent)
    : QDialog(parent)
{
    CreateControls();
    cbEdition->setCurrentIndex(cbEdition->findData(svmodel::editionNumber(edition)));
    connect(cbEdition, &QComboBox::currentIndexChanged, this, &TReadPasswordDialog::ReadPassword);
    connect(ePassword, &QLineEdit::textChanged, this, &TReadPasswordDialog::ReadPassword);
    // A long text's marks tell their kinds near the cursor only (see
    // SetCharacterFormats): they follow it.
    // (A new text moves the cursor too: its marks come with its reading.)
    connect(ePassword, &QLineEdit::cursorPositionChanged, this, [this](int, int cursor) {
        if (std::abs(cursor - m_marksAround) > kMarkedAroundCursor / 4 && ePassword->text() == m_read)
            MarkFaults();
    });
    // The list is rebuilt from the new text, so its item's password is put
    // in the field once the list's own signal is over.
    const auto takeCorrection = [this](QListWidgetItem *item) {
        QMetaObject::invokeMethod(
            this, [this, text = item->data(Qt::UserRole).toString()] { UseCorrection(text); },
            Qt::QueuedConnection);
    };
    connect(lbCorrections, &QListWidget::itemClicked, this, takeCorrection);
    connect(lbCorrections, &QListWidget::itemActivated, this, takeCorrection);
    connect(btnOtherEdition, &QPushButton::clicked, this, &TReadPasswordDialog::btnOtherEditionClick);
    connect(btnDetails, &QToolButton::toggled, this, &TReadPasswordDialog::btnDetailsToggled);
    connect(btnLoad, &QPushButton::clicked, this, &TReadPasswordDialog::btnLoadClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    TintOtherModes();
    // Its size is set once, within the screen: wide enough for the longest
    // correction's row, tall enough for the list of corrections and a few
    // lines of report more than an empty one needs. The report scrolls
    // inside it, and takes the list's room while there is no list, rather
    // than the dialog growing or shrinking as the user types.
    wCorrections->setVisible(true);
    svreader::Reading sample;
    sample.text = "MMMMMMMM";
    const int row = lbCorrections->fontMetrics().horizontalAdvance(QString::fromStdString(
        svwords::correctionHoldsRow({"MMMMMMMM", 7, svreader::rsBeyondWindow}, svreader::ReadMode::StageClear, sample)));
    const int rowRoom = row + 2 * lbCorrections->frameWidth()
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const QSize wanted(std::max(sizeHint().width(), rowRoom),
                       sizeHint().height() + 7 * fontMetrics().lineSpacing());
    resize(wanted.expandedTo(minimumSizeHint()).boundedTo(RoomOnScreen(this)));
    ReadPassword();
    ePassword->setFocus();
}

TReadPasswordDialog::~TReadPasswordDialog() = default;

void TReadPasswordDialog::CreateControls()
{
    setObjectName(QStringLiteral("fmReadPassword"));
    setWindowTitle(tr("Read Password"));
    setSizeGripEnabled(true);

    cbEdition = new QComboBox(this);
    cbEdition->setObjectName(QStringLiteral("cbEdition"));
    for (const svmodel::Edition edition : svmodel::Editions)
        cbEdition->addItem(FromUtf8(svmodel::editionName(edition)), svmodel::editionNumber(edition));

    ePassword = new QLineEdit(this);
    ePassword->setObjectName(QStringLiteral("ePassword"));
    ePassword->setFont(PasswordFont(font()));
    ePassword->setPlaceholderText(tr("8 characters"));
    ePassword->setClearButtonEnabled(true);
    ePassword->installEventFilter(this);   // a paste too long for it
    // The clear button is the line edit's own tool button, nameless.
    for (QToolButton *clear : ePassword->findChildren<QToolButton *>()) {
        clear->setAccessibleName(tr("Clear the password"));
        clear->setToolTip(tr("Clear the password"));
    }

    auto *entry = new QFormLayout;
    entry->addRow(tr("&Edition:"), cbEdition);
    entry->addRow(tr("&Password:"), ePassword);

    saReport = new QScrollArea(this);
    saReport->setObjectName(QStringLiteral("saReport"));
    saReport->setFrameShape(QFrame::NoFrame);
    saReport->setWidgetResizable(true);
    saReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    saReport->setWidget(CreateReport());
    saReport->widget()->setAutoFillBackground(false);
    saReport->viewport()->setAutoFillBackground(false);

    wCorrections = new QWidget(this);
    wCorrections->setObjectName(QStringLiteral("wCorrections"));
    lbCorrections = new QListWidget(wCorrections);
    lbCorrections->setObjectName(QStringLiteral("lbCorrections"));
    lbCorrections->setAccessibleName(tr("Passwords one character away"));
    lbCorrections->setFont(PasswordFont(font()));
    lbCorrections->setItemDelegate(new CorrectionDelegate(lbCorrections));
    lbCorrections->setMaximumHeight(4 * lbCorrections->fontMetrics().lineSpacing()
                                    + 2 * lbCorrections->frameWidth());
    lbCorrections->installEventFilter(this);
    auto *correctionsLabel = new QLabel(tr("&One character away:"), wCorrections);
    correctionsLabel->setBuddy(lbCorrections);
    auto *corrections = new QVBoxLayout(wCorrections);
    corrections->setContentsMargins(0, 0, 0, 0);
    corrections->addWidget(correctionsLabel);
    corrections->addWidget(lbCorrections);

    cbLoadAs = new QComboBox(this);
    cbLoadAs->setObjectName(QStringLiteral("cbLoadAs"));
    // A choice names its reading too when there are several; the combo box
    // fits the dialog rather than the longest name.
    cbLoadAs->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbLoadAs->setMinimumContentsLength(24);
    auto *load = new QFormLayout;
    load->addRow(tr("Load &as:"), cbLoadAs);

    auto *buttons = new QDialogButtonBox(this);
    btnLoad = buttons->addButton(tr("&Load"), QDialogButtonBox::AcceptRole);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    btnLoad->setDefault(true);
    btnClose = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(saReport, 1);
    layout->addWidget(wCorrections);
    layout->addLayout(load);
    layout->addWidget(buttons);

    setMinimumWidth(std::min(fontMetrics().averageCharWidth() * 64, RoomOnScreen(this).width()));
    // From the field to what acts on it: the other edition, the
    // corrections; then the details, and what loads.
    setTabOrder(cbEdition, ePassword);
    setTabOrder(ePassword, btnOtherEdition);
    setTabOrder(btnOtherEdition, lbCorrections);
    setTabOrder(lbCorrections, btnDetails);
    setTabOrder(btnDetails, cbLoadAs);
    setTabOrder(cbLoadAs, btnLoad);
    setTabOrder(btnLoad, btnClose);
}

QWidget *TReadPasswordDialog::CreateReport()
{
    auto *report = new QWidget;
    report->setObjectName(QStringLiteral("wReport"));

    // The answer, in the dialog's text a little larger and bold.
    lLead = CreateLabel(report, "lLead", Qt::PlainText);
    QFont leadFont = lLead->font();
    leadFont.setBold(true);
    lLead->setFont(leadFont);
    lLead->setTextInteractionFlags(Qt::TextSelectableByMouse);

    btnOtherEdition = new QPushButton(report);
    btnOtherEdition->setObjectName(QStringLiteral("btnOtherEdition"));
    btnOtherEdition->setAutoDefault(false);
    btnOtherEdition->hide();
    auto *otherEdition = new QHBoxLayout;
    otherEdition->addWidget(btnOtherEdition);
    otherEdition->addStretch(1);

    lReadings = CreateLabel(report, "lReadings", Qt::RichText);
    lReadings->hide();
    lFound = CreateLabel(report, "lFound", Qt::RichText);
    lFound->hide();
    lEntry = CreateLabel(report, "lEntry", Qt::RichText);
    lMarks = CreateLabel(report, "lMarks", Qt::RichText);
    lMarks->hide();
    lOtherModes = CreateLabel(report, "lOtherModes", Qt::PlainText);

    btnDetails = new QToolButton(report);
    btnDetails->setObjectName(QStringLiteral("btnDetails"));
    btnDetails->setText(tr("&Details"));
    btnDetails->setAccessibleName(tr("Details of each mode"));
    btnDetails->setToolTip(tr("The checks and the other details of each mode"));
    btnDetails->setCheckable(true);
    btnDetails->setAutoRaise(true);
    btnDetails->setArrowType(Qt::RightArrow);
    btnDetails->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnDetails->setFocusPolicy(Qt::StrongFocus);

    wDetails = new QWidget(report);
    wDetails->setObjectName(QStringLiteral("wDetails"));
    gbPuzzle = new QGroupBox(ModeName(svreader::ReadMode::Puzzle), wDetails);
    gbPuzzle->setObjectName(QStringLiteral("gbPuzzle"));
    lPuzzle = CreateModeReport(gbPuzzle, "lPuzzle");
    gbVs = new QGroupBox(ModeName(svreader::ReadMode::Vs), wDetails);
    gbVs->setObjectName(QStringLiteral("gbVs"));
    lVs = CreateModeReport(gbVs, "lVs");
    gbStageClear = new QGroupBox(ModeName(svreader::ReadMode::StageClear), wDetails);
    gbStageClear->setObjectName(QStringLiteral("gbStageClear"));
    lStageClear = CreateModeReport(gbStageClear, "lStageClear");
    auto *details = new QVBoxLayout(wDetails);
    details->setContentsMargins(0, 0, 0, 0);
    details->addWidget(gbPuzzle);
    details->addWidget(gbVs);
    details->addWidget(gbStageClear);
    wDetails->hide();

    auto *layout = new QVBoxLayout(report);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lLead);
    layout->addLayout(otherEdition);
    layout->addWidget(lReadings);
    layout->addWidget(lFound);
    layout->addWidget(lEntry);
    layout->addWidget(lMarks);
    layout->addWidget(lOtherModes);
    layout->addWidget(btnDetails, 0, Qt::AlignLeft);
    layout->addWidget(wDetails);
    layout->addStretch(1);
    return report;
}

svmodel::Edition TReadPasswordDialog::Edition() const
{
    // The list holds the editions alone, one of them always selected.
    return svmodel::editionOf(cbEdition->currentData().toInt()).value();
}

void TReadPasswordDialog::ReadPassword()
{
    m_read = ePassword->text();
    const QByteArray typed = m_read.toUtf8();
    const std::string_view text(typed.constData(), std::size_t(typed.size()));
    m_reading = svreader::read(text, Edition(), {.charactersDropped = CharactersCutOff()});
    m_found = svreader::findPasswords(text, m_reading);
    ShowReport();
    ShowCorrections();
    ShowLoads();
}

void TReadPasswordDialog::ShowReport()
{
    ShowLead();
    ShowReadings();
    ShowFound();
    ShowEntry();
    const svmodel::Edition edition = Edition();
    // Beside the other edition's password, the headings say whose modes
    // the details tell.
    gbPuzzle->setTitle(FromUtf8(svwords::modeHeading(svreader::ReadMode::Puzzle, m_reading)));
    gbVs->setTitle(FromUtf8(svwords::modeHeading(svreader::ReadMode::Vs, m_reading)));
    gbStageClear->setTitle(FromUtf8(svwords::modeHeading(svreader::ReadMode::StageClear, m_reading)));
    lPuzzle->setText(ModeReport(m_reading.puzzle, edition));
    lVs->setText(ModeReport(m_reading.vs, edition));
    lStageClear->setText(ModeReport(m_reading.stageClear, edition));
    if (!m_reading.text) {
        // Nothing typed yet: no mode has anything to say.
        for (QLabel *report : {lPuzzle, lVs, lStageClear})
            if (report != lVs || m_reading.vs.status != svreader::rsUnavailable)
                report->clear();
    }
    MarkFaults();
    LayOutReport();
}

void TReadPasswordDialog::ShowLead()
{
    // An empty field has no answer yet; the note under it says what to do.
    const bool typed = !ePassword->text().isEmpty();
    const QString lead = typed ? FromUtf8(svwords::leadSentence(m_reading)) : QString();
    lLead->setText(Unbroken(lead, m_reading));
    lLead->setAccessibleName(lead);
    lLead->setVisible(typed);
    lOtherModes->setText(FromUtf8(svwords::otherModesLine(m_reading)));
    lOtherModes->setVisible(!lOtherModes->text().isEmpty());
    if (const std::optional<svreader::OtherEdition> &other = m_reading.otherEdition) {
        btnOtherEdition->setText(tr("Read as &%1").arg(FromUtf8(svmodel::editionName(other->edition))));
        btnOtherEdition->show();
    } else {
        btnOtherEdition->hide();
    }
    btnDetails->setVisible(m_reading.text.has_value());
    wDetails->setVisible(btnDetails->isVisible() && btnDetails->isChecked());
}

void TReadPasswordDialog::ShowReadings()
{
    if (m_reading.otherReadings.empty()) {
        lReadings->clear();
        lReadings->hide();
        return;
    }
    // Each reading by its text, the characters it reads otherwise
    // underlined, what sets it apart and what it is, the one the lead names
    // first.
    QStringList lines{Escaped(svwords::ambiguitySentence(m_reading))};
    const std::vector<int> differing = svreader::differences(m_reading).positions;
    for (std::size_t which = 0; which <= m_reading.otherReadings.size(); ++which) {
        const svwords::ReadAsWords words = svwords::readingLine(m_reading, which);
        const QString text = FromUtf8(words.text);
        const std::set<int> marked = Utf16Indexes(text, differing);
        QString shown;
        for (qsizetype i = 0; i < text.size(); i += UnitsAt(text, i)) {
            const QString character = text.mid(i, UnitsAt(text, i)).toHtmlEscaped();
            shown += marked.count(int(i)) ? QStringLiteral("<u>") + character + QStringLiteral("</u>") : character;
        }
        lines << QStringLiteral("\u2022 ") + Escaped(words.before) + QStringLiteral("<b>") + shown
                + QStringLiteral("</b>") + Escaped(words.after);
    }
    lReadings->setText(lines.join(QStringLiteral("<br>")));
    lReadings->show();
}

void TReadPasswordDialog::ShowFound()
{
    // Each password found in what was pasted, kept whole on its line, with
    // what it is; Load as offers its fillings.
    QStringList lines;
    for (const svreader::Found &found : m_found) {
        const auto unbroken = [&found](const std::string &sentence) {
            return Unbroken(FromUtf8(sentence), found.reading).toHtmlEscaped();
        };
        lines << QStringLiteral("<b>") + unbroken(svwords::foundSentence(found)) + QStringLiteral("</b> ")
                + unbroken(svwords::leadSentence(found.reading));
    }
    lFound->setText(lines.join(QStringLiteral("<br>")));
    lFound->setVisible(!lines.isEmpty());
}

void TReadPasswordDialog::LayOutReport()
{
    if (!isVisible())
        return;
    // Each report's group lays itself out on a posted request, and only then
    // tells the report its new height, which tells the scroll area: take
    // those requests now, inner first, so that the report is shown whole at
    // the keystroke that changed it.
    for (QWidget *group : std::initializer_list<QWidget *>{gbPuzzle, gbVs, gbStageClear, wDetails})
        QCoreApplication::sendPostedEvents(group, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(saReport->widget(), QEvent::LayoutRequest);
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(saReport, &request);
}

void TReadPasswordDialog::ShowEntry()
{
    if (!m_reading.text && ePassword->text().isEmpty()) {
        lEntry->setText(FromUtf8(svwords::entryHint()));
        return;
    }
    QStringList lines;
    if (m_reading.text && FromUtf8(*m_reading.text) != ePassword->text()) {
        // A long paste is told by its start and its length, and the first
        // few characters taken for others, so that the report keeps to a
        // few lines (the marks in the field show the rest).
        constexpr std::size_t kShownCharacters = 16;
        constexpr std::size_t kToldChanges = 3;
        const svwords::ReadAsWords words = svwords::readAsWords(m_reading, kShownCharacters, kToldChanges);
        lines << Escaped(words.before) + QStringLiteral("<b>") + Escaped(words.text) + QStringLiteral("</b>")
                + Escaped(words.after);
    }
    // The same for every mode that the edition has: told once, here. The
    // marks in the field show every character at fault; the first few are
    // told in words. (The lead tells when there is no text at all.)
    constexpr int kToldCharacters = 2;
    int characters = 0;
    for (const svreader::Problem &problem : m_reading.problems) {
        if ((problem.kind == svreader::pkLength && m_reading.text) || problem.kind == svreader::pkTooLong)
            lines << Escaped(svwords::problemSentence(problem));
        else if (problem.kind == svreader::pkCharacter
                 && (characters += int(problem.positions.size())) <= kToldCharacters)
            lines << Escaped(svwords::problemSentence(problem));
    }
    if (characters > kToldCharacters)
        lines << Escaped(svwords::moreForeignSentence(characters - kToldCharacters, Edition()));
    lEntry->setText(lines.join(QStringLiteral("<br>")));
    lEntry->setVisible(!lines.isEmpty());
}

void TReadPasswordDialog::ShowCorrections()
{
    lbCorrections->clear();
    // The corrections of every reading, each password once.
    QSet<QString> listed;
    const auto add = [&](const svreader::Reading &reading, const std::vector<svreader::Correction> &corrections,
                         svreader::ReadMode mode) {
        for (const svreader::Correction &correction : corrections) {
            const QString text = FromUtf8(correction.text);
            if (listed.contains(text))
                continue;
            listed.insert(text);
            auto *item = new QListWidgetItem(FromUtf8(svwords::correctionHoldsRow(correction, mode, reading)),
                                             lbCorrections);
            item->setData(Qt::UserRole, text);
            item->setData(kChangedRole, *Utf16Indexes(text, {correction.position}).begin());
            item->setToolTip(FromUtf8(svwords::correctionTip(correction, reading)));
        }
    };
    const auto addReading = [&](const svreader::Reading &reading) {
        add(reading, reading.puzzle.corrections, svreader::ReadMode::Puzzle);
        add(reading, reading.vs.corrections, svreader::ReadMode::Vs);
        add(reading, reading.stageClear.corrections, svreader::ReadMode::StageClear);
    };
    addReading(m_reading);
    for (const svreader::Reading &other : m_reading.otherReadings)
        addReading(other);
    lbCorrections->setEnabled(lbCorrections->count() > 0);
    wCorrections->setVisible(lbCorrections->count() > 0);
}

void TReadPasswordDialog::ShowLoads()
{
    m_loads.clear();
    cbLoadAs->clear();
    // With more than one reading, each choice names the reading it loads
    // and what it holds that the others do not; a password found in a text
    // is named by its text.
    const auto addReadings = [&](const svreader::Reading &top, bool found) {
        const bool named = found || !top.otherReadings.empty();
        const std::vector<const svreader::Reading *> readings = svreader::readingsOf(top);
        for (std::size_t which = 0; which < readings.size(); ++which) {
            const svreader::Reading &reading = *readings[which];
            const std::string password = reading.text.value_or(std::string());
            const auto add = [&](const auto &mode, svreader::ReadMode readMode) {
                if (mode.status != svreader::rsValid)
                    return;
                for (const auto &filling : mode.fillings) {
                    m_loads.push_back({Edition(), filling, password});
                    const std::string name = svwords::fillingName(filling);
                    cbLoadAs->addItem(FromUtf8(named ? svwords::readingLoadName(top, which, readMode, name) : name));
                }
            };
            add(reading.puzzle, svreader::ReadMode::Puzzle);
            add(reading.vs, svreader::ReadMode::Vs);
            add(reading.stageClear, svreader::ReadMode::StageClear);
        }
    };
    addReadings(m_reading, false);
    for (const svreader::Found &found : m_found)
        addReadings(found.reading, true);
    cbLoadAs->setEnabled(!m_loads.empty());
    btnLoad->setEnabled(!m_loads.empty());
}

void TReadPasswordDialog::MarkFaults()
{
    std::set<int> foreign;
    std::set<int> tooMany;
    for (const svreader::Problem &problem : m_reading.problems) {
        if (problem.kind == svreader::pkCharacter)
            foreign.insert(problem.positions.begin(), problem.positions.end());
    }
    // The length problem names only the first few past the eighth; the field
    // marks every one.
    for (std::size_t p = svreader::kPasswordLength; p < m_reading.sourcePositions.size(); ++p)
        tooMany.insert(int(p));
    // From the reader's characters to the field's (the reader's characters
    // come from ascending characters of the field).
    const auto inField = [this](const std::set<int> &positions) {
        std::vector<int> typedCharacters;
        for (const int position : positions)
            if (position >= 0 && std::size_t(position) < m_reading.sourcePositions.size())
                typedCharacters.push_back(m_reading.sourcePositions[std::size_t(position)]);
        return Utf16Indexes(ePassword->text(), typedCharacters);
    };
    const QPalette &palette = ePassword->palette();
    FieldMarks marks;
    for (const int index : inField(foreign))
        marks[index] |= mkForeign;
    for (const int index : inField(tooMany))
        marks[index] |= mkTooMany;
    SetCharacterFormats(ePassword, marks, palette);
    m_marksAround = ePassword->cursorPosition();

    // The legend and the field's tip name the marks the field shows, the
    // legend with a sample of each: the first character it marks.
    const QString text = FromUtf8(m_reading.text.value_or(std::string()));
    QStringList legend;
    QStringList told;
    const auto tell = [&](const std::set<int> &positions, ReadMark mark, const QString &meaning) {
        if (positions.empty())
            return;
        legend << MarkSample(CharacterAt(text, *positions.begin()), mark, palette) + u' '
                + meaning.toHtmlEscaped();
        told << FromUtf8(svwords::markWords(ReadMarkLook(mark).toStdString(), meaning.toStdString()));
    };
    tell(foreign, ReadMark::ForeignCharacter, FromUtf8(svwords::foreignMarkWords(Edition())));
    tell(tooMany, ReadMark::CharacterTooMany, FromUtf8(svwords::tooManyMarkWords()));
    lMarks->setText(FromUtf8(svwords::marksLegend(Utf8List(legend))));
    lMarks->setVisible(!legend.isEmpty());
    ePassword->setToolTip(told.isEmpty() ? QString() : FromUtf8(svwords::marksTip(Utf8List(told))));
}

void TReadPasswordDialog::UseCorrection(const QString &password)
{
    // As an edit of the field, so that Ctrl+Z brings back what was typed.
    ePassword->selectAll();
    ePassword->insert(password);
    ePassword->setFocus(Qt::OtherFocusReason);
}

void TReadPasswordDialog::btnOtherEditionClick()
{
    if (!m_reading.otherEdition)
        return;
    // The button goes with the reading it belongs to: the focus stays in
    // the field.
    ePassword->setFocus(Qt::OtherFocusReason);
    cbEdition->setCurrentIndex(cbEdition->findData(svmodel::editionNumber(m_reading.otherEdition->edition)));
}

void TReadPasswordDialog::btnDetailsToggled(bool shown)
{
    btnDetails->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    wDetails->setVisible(shown);
    LayOutReport();
    // The report stays where it is, the answer in view: the details follow
    // the button, and the report scrolls to them if the user wants.
}

void TReadPasswordDialog::TintOtherModes()
{
    QPalette palette = lOtherModes->palette();
    palette.setColor(QPalette::WindowText, QuietColour(this->palette()));
    lOtherModes->setPalette(palette);
}

void TReadPasswordDialog::btnLoadClick()
{
    const int chosen = cbLoadAs->currentIndex();
    if (chosen < 0 || std::size_t(chosen) >= m_loads.size())
        return;
    m_chosen = m_loads[std::size_t(chosen)];
    accept();
}

long TReadPasswordDialog::CharactersCutOff() const
{
    // An edit of the cut text makes a text of the user's own, read as it is.
    return ePassword->text() == m_cutText ? m_cutOff : 0;
}

bool TReadPasswordDialog::InsertCut(const QString &text)
{
    const QString before = ePassword->text();
    const qsizetype start = ePassword->hasSelectedText() ? ePassword->selectionStart()
                                                         : ePassword->cursorPosition();
    const qsizetype replaced = ePassword->hasSelectedText() ? ePassword->selectionLength() : 0;
    qsizetype room = std::max<qsizetype>(kFieldRoom - (before.size() - replaced), 0);
    if (ePassword->isReadOnly() || text.size() <= room)
        return false;
    if (room > 0 && UnitsAt(text, room - 1) == 2)
        --room;   // not inside a surrogate pair
    // Known before the field changes, which reads it again.
    const long cutBefore = CharactersCutOff();
    m_cutText = before;
    m_cutText.replace(start, replaced, text.left(room));
    m_cutOff = cutBefore + CharacterCount(QStringView(text).mid(room));
    if (m_cutText == before)
        ReadPassword();   // nothing fitted: the field does not change
    else
        ePassword->insert(text.left(room));
    return true;
}

bool TReadPasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Every way a long text comes into the field at once goes through
    // InsertCut: the paste keys, the context menu's Paste, a middle click
    // (the selection) and a drop.
    if (watched == ePassword) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
                return InsertCut(clipboard->text());
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
                // At the cursor the press put, over no selection.
                ePassword->deselect();
                return InsertCut(clipboard->text(QClipboard::Selection));
            }
            break;
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (drop->mimeData()->hasText() && drop->source() != ePassword) {
                ePassword->setCursorPosition(ePassword->cursorPositionAt(drop->position().toPoint()));
                if (InsertCut(drop->mimeData()->text())) {
                    drop->acceptProposedAction();
                    return true;
                }
            }
            break;
        }
        case QEvent::ContextMenu: {
            QMenu *menu = ePassword->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            if (QAction *paste = PasteAction(menu)) {
                paste->disconnect(ePassword);
                connect(paste, &QAction::triggered, ePassword, [this] {
                    if (!InsertCut(QGuiApplication::clipboard()->text()))
                        ePassword->paste();
                });
            }
            menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        default:
            break;
        }
    }

    // The list shows a row as chosen only while it has the focus: coming to
    // it by keyboard chooses the first row (or the one chosen before), and
    // leaving it shows none, so no row looks current where focus is not.
    if (watched == lbCorrections && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason
        && lbCorrections->count() > 0) {
        lbCorrections->setCurrentRow(std::max(lbCorrections->currentRow(), 0));
    }
    if (watched == lbCorrections && event->type() == QEvent::FocusOut)
        lbCorrections->clearSelection();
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
    // The marks and their samples are tints of the palette.
    if (event->type() == QEvent::PaletteChange && ePassword) {
        TintOtherModes();
        MarkFaults();
    }
}
