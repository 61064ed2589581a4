// SPDX-License-Identifier: MIT
// Writes a picture of each page of the window, with a password made, and
// pictures of the Read Password dialog reading back a valid password, a
// mistyped one, an ambiguous one and one of the other edition, at scale 1
// and (run again by itself, as a scale is the whole program's) at scale 2,
// to the folder given (default: the current one). Used for the pictures in
// docs/. The first page of the Vs. page's guide sheet, saved as PDF as the
// window saves it, is drawn by poppler's pdftoppm where it is installed.
//   svpass_screenshots [folder]

#include "controls/edit/dsEdit.h"
#include "controls/combo/dscombo.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/panel.h"
#include "ui/guidesheetprint.h"
#include "ui/passwordclipboard.h"
#include "ui/widgets/radiobutton.h"
#include "ui/readpassworddialog.h"
#include "engine/svguide.h"
#include "engine/svpuzzle.h"
#include "ui/tmain.h"

#include <QApplication>
#include <QDir>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QProcess>
#include <QScreen>
#include <QTemporaryFile>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

constexpr const char *kScaleTwo = "--dialog-at-scale-2";

// The Read Password dialog reading each kind of password: typed as a user
// would, in the edition given, with the details shown where asked.
bool ReadDialogShots(QWidget *window, const QDir &folder, const QString &suffix, const QString &mistyped)
{
    const struct { const char *file; svmodel::Edition edition; QString typed; bool details; } shots[] = {
        {"screenshot-read-valid", svmodel::Edition::Skelvane, QStringLiteral("F3LG?F%1"), false},
        {"screenshot-read-invalid", svmodel::Edition::Skelvane, mistyped, true},
        {"screenshot-read-ambiguous", svmodel::Edition::Skelvane, QStringLiteral("%!?0%YY7"), false},
        {"screenshot-read-other-edition", svmodel::Edition::Skelvane, QStringLiteral("ad4j-tbis"), false},
        {"screenshot-read-found", svmodel::Edition::Skelvane, QStringLiteral("FP?DTB!S is my password for 3-7"), false},
    };
    for (const auto &shot : shots) {
        TReadPasswordDialog reader(shot.edition, window);
        reader.show();
        if (!QTest::qWaitForWindowExposed(&reader))
            return false;
        QTest::keyClicks(reader.ePassword, shot.typed);
        if (shot.details)
            QTest::mouseClick(reader.btnDetails, Qt::LeftButton);
        reader.ePassword->setFocus();
        QTest::qWait(50);
        if (!reader.grab().save(folder.filePath(QLatin1String(shot.file) + suffix + QStringLiteral(".png"))))
            return false;
    }
    return true;
}

// The guide sheet of the page shown, on A4, its first page as a picture.
bool GuideSheetShot(const TfmMain &window, const QDir &folder)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return true;
    QTemporaryFile pdf;
    if (!pdf.open())
        return false;
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(GuideSheetMargins(), QPageLayout::Millimeter);
        if (!PrintGuideSheet(svguide::guideSheet(window.GuideSheetRequest()), writer))
            return false;
    }
    pdf.close();
    return QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                        QStringLiteral("-singlefile"), pdf.fileName(),
                                        folder.filePath(QStringLiteral("guide-sheet-vs"))})
        == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool scaleTwo = argc > 2 && qstrcmp(argv[2], kScaleTwo) == 0;
    if (scaleTwo)
        qputenv("QT_SCALE_FACTOR", "2");
    svpuzzle::BuildCharTables();
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    TfmMain window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;

    // Each page with a few values of its own, entered as a user would.
    const struct { QWidget *page; const char *file; std::function<void()> enter; } shots[] = {
        {window.tsPuzzle, "screenshot-puzzle.png", [&] {
             window.ePuzStageHi->setFocus(Qt::TabFocusReason);
             QTest::keyClicks(window.ePuzStageHi, QStringLiteral("3"));
             QTest::keyClick(window.ePuzStageHi, Qt::Key_Tab);
             QTest::keyClicks(window.ePuzStageLo, QStringLiteral("7"));
         }},
        {window.tsVS, "screenshot-vs.png", [&] {
             window.cbVsStage->setFocus(Qt::TabFocusReason);
             for (int i = 0; i < 4; ++i)
                 QTest::keyClick(window.cbVsStage, Qt::Key_Down);
         }},
        {window.tsStageClear, "screenshot-stageclear.png", [&] {
             QTest::mouseClick(window.rbClearFinal, Qt::LeftButton, {}, QPoint(8, 8));
         }},
    };
    QString puzzlePassword;
    for (const auto &shot : shots) {
        window.PageControl1->setCurrentWidget(shot.page);
        shot.enter();
        QTest::mouseClick(window.btnMakePWD, Qt::LeftButton);
        QTest::qWait(50);
        // The run at scale 2 is for the dialog: the pages stay at scale 1.
        if (!scaleTwo && !window.grab().save(folder.filePath(QLatin1String(shot.file))))
            return 1;
        if (shot.page == window.tsPuzzle)
            puzzlePassword = ShownPassword(window.pPassword->Caption());
    }

    if (!scaleTwo) {
        window.PageControl1->setCurrentWidget(window.tsVS);
        if (!GuideSheetShot(window, folder))
            return 1;
    }

    // The Puzzle password as a player might write it down: in lower case, in
    // two groups, with one character misread.
    QString written = puzzlePassword.toLower();
    written[5] = written.at(5) == u'k' ? u'x' : u'k';
    written.insert(4, u'-');
    if (!ReadDialogShots(&window, folder, scaleTwo ? QStringLiteral("@2x") : QString(), written))
        return 1;
    svpuzzle::ReleaseCharTables();
    if (scaleTwo)
        return 0;
    // The dialog at scale 2, from a run of its own. Off screen, on a screen
    // of twice the pixels of this one, so that it has the same room.
    QProcess scaled;
    QTemporaryFile screens;
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && screens.open()) {
        const QSize size = QGuiApplication::primaryScreen()->geometry().size() * 2;
        screens.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                     "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1.0}]}")
                          .arg(QString::number(size.width()), QString::number(size.height()))
                          .toUtf8());
        screens.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + screens.fileName());
        scaled.setProcessEnvironment(environment);
    }
    scaled.setProcessChannelMode(QProcess::ForwardedChannels);
    scaled.start(QCoreApplication::applicationFilePath(), {folder.absolutePath(), QLatin1String(kScaleTwo)});
    return scaled.waitForFinished(60000) && scaled.exitCode() == 0 ? 0 : 1;
}
