// SPDX-License-Identifier: MIT
// The window program's start as a terminal user meets it: --help and
// --version answered on standard output without a display, one clear line
// and status 1 where no window can open instead of Qt's abort, and an
// argument it does not know refused as a usage error.

#include "tests/app/programprocess.h"

#include <QFileInfo>
#include <QtTest>

namespace {

// A display number no X server on this machine serves.
QString UnservedDisplay()
{
    // An X server marks display N with a socket or a lock file under /tmp. Either one rules the
    // number out: if X200 exists without its lock, 201 is tried next.
    for (int number = 200; number < 400; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    return QStringLiteral(":399");
}

QProcessEnvironment WithoutDisplay()
{
    // DesktopEnvironment has already dropped QT_QPA_PLATFORM, so a test that wants a certain
    // platform must insert it after this call.
    QProcessEnvironment environment = DesktopEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

} // namespace

class tst_startup : public QObject
{
    Q_OBJECT

private slots:
    void informationOptions_data();
    void informationOptions();
    void noDisplay_data();
    void noDisplay();
    void explicitOffscreenPlatformStarts();
    void unknownArgumentIsAUsageError_data();
    void unknownArgumentIsAUsageError();
};

void tst_startup::informationOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    // This column also selects the check: a text beginning with "svpass " must be the whole
    // output, while the usage line need only begin it.
    QTest::addColumn<QString>("startOfOutput");
    QTest::newRow("--help") << QStringList{"--help"} << "Usage: svpass [options]\n";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage: svpass [options]\n";
    QTest::newRow("--version") << QStringList{"--version"} << "svpass " SVPASS_VERSION "\n";
    // Passes only if "fusion" is taken as the value of -style and not as an argument of its own.
    QTest::newRow("--version after a Qt option")
        << QStringList{"-style", "fusion", "--version"} << "svpass " SVPASS_VERSION "\n";
}

void tst_startup::informationOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, startOfOutput);
    const ProgramResult result = RunProgram(arguments, WithoutDisplay());
    // An opened window would keep the program running until RunProgram's default limit of 30
    // seconds kills it.
    QVERIFY2(result.finished, "the program did not end: it opened a window?");
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(QString::fromUtf8(result.out).startsWith(startOfOutput), result.out.constData());
    // Standard error must stay empty, so even a warning printed beside the right answer fails the
    // row.
    QCOMPARE(result.err, QByteArray());
    if (startOfOutput.startsWith(QLatin1String("svpass ")))
        QCOMPARE(QString::fromUtf8(result.out), startOfOutput);
    else
        for (const char *option : {"-h, --help", "--version", "-platform"})
            QVERIFY2(result.out.contains(option), option);
}

void tst_startup::noDisplay_data()
{
    QTest::addColumn<QString>("display");
    // What the error line must mention: the variable's name when nothing is set, or the display
    // that was tried.
    QTest::addColumn<QString>("named");
    QTest::newRow("DISPLAY and WAYLAND_DISPLAY unset") << QString() << "DISPLAY";
    // Looked up once, so that the display set and the one expected in the message are the same,
    // ":200" for instance.
    const QString unserved = UnservedDisplay();
    QTest::newRow("no X server at DISPLAY") << unserved << unserved;
}

void tst_startup::noDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, named);
    QProcessEnvironment environment = WithoutDisplay();
    // An empty display stands for the row where DISPLAY stays unset, not set to an empty value.
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    const ProgramResult result = RunProgram({}, environment);
    QVERIFY(result.finished);
    // Tells an orderly exit from Qt's abort, which RunProgram would report as -1.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    const QString err = QString::fromLocal8Bit(result.err);
    QVERIFY2(err.startsWith(QLatin1String("svpass: ")), qPrintable(err));
    // One newline in all, together with the check that the text ends in one, means exactly one
    // complete line.
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY2(err.endsWith(QLatin1Char('\n')), qPrintable(err));
    QVERIFY2(err.contains(named), qPrintable(err));
    // Leaving out the first letter catches both "Reinstall" and "reinstall", the advice in Qt's
    // own message about a platform plugin that fails to load.
    QVERIFY2(!err.contains(QLatin1String("einstall")), qPrintable(err));
}

void tst_startup::explicitOffscreenPlatformStarts()
{
    // The tests and scripts choose a platform themselves; no display is
    // needed then, and the window runs until it is ended.
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Running into the limit is the expected outcome here, so a passing run takes the full 700 ms
    // and ends with the kill. A longer limit would only slow the test.
    const ProgramResult result = RunProgram({}, environment, 700);
    QVERIFY2(!result.finished, result.err.constData());
}

void tst_startup::unknownArgumentIsAUsageError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("option") << QStringList{"--hepl"} << "svpass: unknown option '--hepl'\n";
    // The message must name file.txt and not "fusion", which belongs to the option before it.
    QTest::newRow("argument") << QStringList{"-style", "fusion", "file.txt"}
                              << "svpass: unexpected argument 'file.txt'\n";
}

void tst_startup::unknownArgumentIsAUsageError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcessEnvironment environment = WithoutDisplay();
    // With a platform that needs no display, the missing display cannot end the program with
    // status 1 before the argument is judged.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProgramResult result = RunProgram(arguments, environment);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 2);
    // Only contained, not equal: the hint checked next shares the same stream.
    QVERIFY2(QString::fromLocal8Bit(result.err).contains(message), result.err.constData());
    QVERIFY(result.err.contains("Try 'svpass --help'"));
}

// No GUI application is needed in the test itself, since windows open only in the processes it
// starts; it can therefore run without a display.
QTEST_GUILESS_MAIN(tst_startup)
#include "tst_startup.moc"
