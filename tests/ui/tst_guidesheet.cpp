// SPDX-License-Identifier: MIT
// The Password menu's guide sheet: the PDF the window saves and the printout
// through the print dialog hold every row of svpass-cli guide for the same
// page, each row whole on one line of one page, with their fonts embedded.

#include "tests/cli/capturedrun.h"
#include "tests/ui/mainwindowtest.h"
#include "ui/guidesheetprint.h"
#include "ui/widgets/pagecontrol.h"
#include "engine/svguide.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A line with its runs of spaces made one.
QString normalised(const QString &line)
{
    return line.simplified();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF, as poppler's pdftotext lays it out.
QStringList pdfPages(const QString &path)
{
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The rows of svpass-cli guide's text for the same sheet: every line under
// a table's column headings.
QStringList cliRows(const QStringList &arguments)
{
    const svcli::CapturedRun cli = svcli::runCaptured(QStringList{QStringLiteral("svpass-cli"),
                                                                  QStringLiteral("guide")}
                                                      + arguments);
    if (cli.exitStatus != 0)
        qFatal("svpass-cli guide failed: %s", cli.err.c_str());
    QStringList rows;
    bool inTable = false;
    for (const QString &line : QString::fromStdString(cli.out).split(QLatin1Char('\n'))) {
        if (line.isEmpty()) {
            inTable = false;
            continue;
        }
        if (inTable)
            rows << normalised(line);
        else if (line.endsWith(QLatin1String("Password")))
            inTable = true;
    }
    return rows;
}

} // namespace

class tst_guidesheet : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowTest::initTestCase(); }
    void init() { MainWindowTest::init(); }
    void cleanup()
    {
        MainWindowTest::cleanup();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void menuOffersTheSheet();
    void savedPdfHoldsEveryRow_data();
    void savedPdfHoldsEveryRow();
    void printDialogPrintsTheSheet();
    void rowsStayWholeOnEitherPaper_data();
    void rowsStayWholeOnEitherPaper();

private:
    // Sets the page up as the row's steps say, then saves the sheet through
    // the menu and the file dialog; the PDF's path.
    QString saveThroughMenu(const QString &fileName);
    QTemporaryDir m_dir;
};

void tst_guidesheet::menuOffersTheSheet()
{
    QCOMPARE(w->mPrintGuideSheet->text(), QString("&Print Guide Sheet\u2026"));
    QCOMPARE(w->mPrintGuideSheet->shortcut(), QKeySequence("Ctrl+P"));
    QCOMPARE(w->mSaveGuideSheet->text(), QString("Save Guide Sheet as P&DF\u2026"));
    QVERIFY(w->mPassword->actions().contains(w->mPrintGuideSheet));
    QVERIFY(w->mPassword->actions().contains(w->mSaveGuideSheet));
}

QString tst_guidesheet::saveThroughMenu(const QString &fileName)
{
    const QString path = m_dir.filePath(fileName);
    const bool opened = answerModal([this] { w->mSaveGuideSheet->trigger(); }, [&](QWidget *box) {
        auto *dialog = qobject_cast<QFileDialog *>(box);
        QVERIFY(dialog);
        // Typed over the name the dialog suggests, then Enter.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    return opened ? path : QString();
}

void tst_guidesheet::savedPdfHoldsEveryRow_data()
{
    QTest::addColumn<bool>("morrowick");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("cliArguments");

    const QStringList puzzle{"ePuzHours=0", "ePuzMin=12", "ePuzSec=30", "+chPuzExtra"};
    const QStringList puzzleCli{"--mode", "puzzle", "--time", "0:12:30", "--extra"};
    const QStringList clear{"eClearScore=1200", "eClearStageHigh=4", "+ckClearSpecialDone"};
    const QStringList clearCli{"--mode", "clear", "--score", "1200", "--special-cleared"};
    QTest::newRow("Skelvane, Puzzle") << false << 0 << puzzle << puzzleCli;
    QTest::newRow("Skelvane, Vs., Stage Sync, 3 continues, best ending")
        << false << 1 << QStringList{"eVsContinues=3", "+chVsGoodEnding"}
        << QStringList{"--mode", "vs", "--continues", "3", "--best-ending"};
    QTest::newRow("Skelvane, Stage Clear") << false << 2 << clear << clearCli;
    QTest::newRow("Morrowick, Puzzle") << true << 0 << puzzle << (puzzleCli + QStringList{"--edition", "morrowick"});
    QTest::newRow("Morrowick, Stage Clear") << true << 2 << clear << (clearCli + QStringList{"--edition", "morrowick"});
}

void tst_guidesheet::savedPdfHoldsEveryRow()
{
    QFETCH(bool, morrowick);
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, cliArguments);

    // GIVEN the page shown with its fields filled in
    if (morrowick)
        w->mGameMW->trigger();
    openPage(page);
    runSteps(steps);

    // WHEN the sheet is saved through the menu
    // (a file of its own: the dialog would ask before replacing one)
    const QString path = saveThroughMenu(QStringLiteral("sheet-%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(!path.isEmpty());

    // THEN each row of svpass-cli's sheet is one line of one page
    const QStringList pages = pdfPages(path);
    QVERIFY(!pages.isEmpty());
    QStringList lines;
    for (const QString &text : pages)
        for (const QString &line : text.split(QLatin1Char('\n')))
            lines << normalised(line);
    const QStringList rows = cliRows(cliArguments);
    QVERIFY(rows.size() >= 32);
    for (const QString &row : rows)
        QVERIFY2(lines.count(row) == 1, qPrintable(QStringLiteral("row \"%1\" not once in the PDF").arg(row)));
    const QString edition = morrowick ? QStringLiteral("Morrowick") : QStringLiteral("Skelvane");
    QVERIFY(pages.first().contains(edition + QStringLiteral(" edition")));

    // AND every font the PDF uses is embedded, the passwords' monospaced one
    // among them
    const QStringList fonts = run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    QVERIFY(fonts.join(QLatin1Char('\n')).contains(QLatin1String("DejaVuSansMono")));
    for (const QString &font : fonts) {
        // name, type, encoding, then emb, sub, uni, object, ID
        const QStringList columns = font.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 7 && columns.at(columns.size() - 5) == QLatin1String("yes"), qPrintable(font));
    }
}

void tst_guidesheet::printDialogPrintsTheSheet()
{
    // GIVEN the Vs. page, the largest sheet
    openPage(1);
    const QString path = m_dir.filePath(QStringLiteral("printed.pdf"));

    // WHEN Ctrl+P opens the print dialog and the user prints to a file
    bool sawDialog = false;
    const bool opened = answerModal([this] { QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier); },
                                    [&](QWidget *box) {
                                        auto *dialog = qobject_cast<QPrintDialog *>(box);
                                        QVERIFY(dialog);
                                        sawDialog = true;
                                        // The dialog's own choice of printing to a PDF file.
                                        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
                                        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
                                        QVERIFY(printers && file);
                                        const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
                                        QVERIFY(toFile >= 0);
                                        printers->setCurrentIndex(toFile);
                                        file->setText(path);
                                        dialog->accept();
                                    });
    QVERIFY(opened);
    QVERIFY(sawDialog);

    // THEN the printout holds the whole sheet
    QStringList lines;
    for (const QString &text : pdfPages(path))
        for (const QString &line : text.split(QLatin1Char('\n')))
            lines << normalised(line);
    const QStringList rows = cliRows({QStringLiteral("--mode"), QStringLiteral("vs")});
    QCOMPARE(rows.size(), 45);
    for (const QString &row : rows)
        QVERIFY2(lines.contains(row), qPrintable(row));
}

void tst_guidesheet::rowsStayWholeOnEitherPaper_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("A4 (United Kingdom)") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QPageSize::A4;
    QTest::newRow("Letter (United States)") << QLocale(QLocale::English, QLocale::UnitedStates) << QPageSize::Letter;
}

void tst_guidesheet::rowsStayWholeOnEitherPaper()
{
    QFETCH(QLocale, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QLocale::setDefault(locale);
    QCOMPARE(GuideSheetPageSize().id(), paper);

    // Every mode at once: the sheet runs over several pages.
    const svguide::GuideSheet sheet = svguide::guideSheet(svguide::GuideRequest{});
    const QString path = m_dir.filePath(QStringLiteral("all.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageSize(GuideSheetPageSize());
        QVERIFY(PrintGuideSheet(sheet, writer));
    }
    const QStringList pages = pdfPages(path);
    QVERIFY(pages.size() >= 3);
    QStringList lines;
    for (const QString &text : pages)
        for (const QString &line : text.split(QLatin1Char('\n')))
            lines << normalised(line);
    const QStringList rows = cliRows({});
    QCOMPARE(rows.size(), 60 + 45 + 32);
    for (const QString &row : rows)
        QVERIFY2(lines.count(row) == 1, qPrintable(row));
    // The heading row repeats at the top of each page a table goes on.
    QVERIFY(lines.count(QStringLiteral("Stage Password")) >= 2);

    // A device that cannot be painted on is told, not passed over.
    QPdfWriter nowhere(m_dir.filePath(QStringLiteral("no/such/folder.pdf")));
    QVERIFY(!PrintGuideSheet(sheet, nowhere));
}

QTEST_MAIN(tst_guidesheet)
#include "tst_guidesheet.moc"
