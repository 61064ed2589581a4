// SPDX-License-Identifier: MIT
// The Password menu's guide sheet: every stage of the shown page's mode, at
// the page's other fields as they stand, on paper or in a PDF file.

#include "ui/tmain.h"

#include "ui/guidesheetprint.h"
#include "ui/modelnames.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/pagecontrol.h"
#include "engine/svguide.h"
#include "engine/svpuzzle.h"
#include "engine/svreader.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

// Turns the active page into a request for the guide engine and sends the finished sheet to a
// printer or a PDF file. Both menu handlers start from GuideSheetRequest, which reads the controls
// at the moment of the call, and both end in PrintGuideSheet with the same page size and margins.
// A cancelled dialog ends a handler silently; a failure ends in an error box.
svguide::GuideRequest TfmMain::GuideSheetRequest() const
{
    svguide::GuideRequest request;
    request.edition = svpuzzle::ChosenEdition();
    const QWidget *page = PageControl1->ActivePage();
    // Any page other than Vs. and Stage Clear counts as the puzzle page, as in ActivePageInputs.
    // Every branch sets exactly one mode, which the save handler relies on when it takes
    // modes.front().
    if (page == tsVS) {
        request.modes = {svreader::ReadMode::Vs};
        request.vs = VsPageProgress();
    } else if (page == tsStageClear) {
        request.modes = {svreader::ReadMode::StageClear};
        request.stageClear = StageClearPageProgress();
    } else {
        request.modes = {svreader::ReadMode::Puzzle};
        request.puzzle = PuzzlePageProgress();
    }
    return request;
}

void TfmMain::mPrintGuideSheetClick()
{
    const svguide::GuideSheet sheet = svguide::guideSheet(GuideSheetRequest());
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is made, so that the dialog starts from the sheet's own layout.
    printer.setPageSize(GuideSheetPageSize());
    printer.setPageMargins(GuideSheetMargins(), QPageLayout::Millimeter);
    printer.setDocName(FromUtf8(sheet.title));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Guide Sheet"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintGuideSheet(sheet, printer))
        ShowErrorBox(tr("The guide sheet could not be printed."));
}

void TfmMain::mSaveGuideSheetClick()
{
    const svguide::GuideRequest request = GuideSheetRequest();
    const svguide::GuideSheet sheet = svguide::guideSheet(request);
    // The two-argument arg() fills both places in one pass, so a percent sign inside a key would
    // not be taken for a place marker.
    const QString suggested = QStringLiteral("svpass-%1-%2.pdf")
                                  .arg(FromUtf8(svmodel::editionKey(request.edition)),
                                       FromUtf8(svreader::modeKey(request.modes.front())));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Guide Sheet as PDF"),
                                                      QDir(folder).filePath(suggested),
                                                      tr("PDF files (*.pdf)"));
    // An empty path means the dialog was cancelled; no file has been touched yet.
    if (path.isEmpty())
        return;
    QFile file(path);
    // Captures by reference, so the error text is the file's at the time of the call, not at this
    // point.
    const auto saveFailed = [&] {
        ShowErrorBox(tr("The guide sheet could not be saved as %1: %2.")
                         .arg(QDir::toNativeSeparators(path), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        saveFailed();
        return;
    }
    bool written = false;
    {
        // The inner block ends the writer's life before the file is flushed and checked, so
        // nothing it still holds can reach the file after the check.
        QPdfWriter writer(&file);
        writer.setPageSize(GuideSheetPageSize());
        writer.setPageMargins(GuideSheetMargins(), QPageLayout::Millimeter);
        writer.setTitle(FromUtf8(sheet.title));
        writer.setCreator(QStringLiteral("svpass"));
        written = PrintGuideSheet(sheet, writer);
    }
    // Flushing pushes out buffered bytes, so a full disk shows up here; error() also catches a
    // write that failed earlier.
    if (!written || !file.flush() || file.error() != QFileDevice::NoError)
        saveFailed();
}
