// SPDX-License-Identifier: MIT
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Installs the build tree into a temporary prefix and checks what lands there: the files, the
// icons, the menu entry and the metainfo. initTestCase fills the prefix before the other tests
// read it through installed(). The PNG icons are compared with a small geometric model read from
// the SVG, not with a rendering of it. The Debian tests share one package, built on first demand
// and kept for the later caller. Tests that need an outside tool skip themselves when it is not
// found.
const QString appId = QStringLiteral("org.example.svpass");
const QString iconName = appId + QStringLiteral(".png");

struct ProcessResult
{
    bool started = false;
    // Stays -1 unless the process ran to a normal exit, so comparing with 0 also catches a program
    // that never started.
    int exitCode = -1;
    QString output;   // standard output and standard error, interleaved
};

ProcessResult runProcess(const QString &program, const QStringList &arguments,
                         int timeoutMs = 120000)
{
    QProcess process;
    // Validators may report on either channel; merging them puts the whole report into the text
    // that a failed check prints.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ProcessResult result;
    result.started = process.waitForStarted();
    // A program that cannot be started returns the defaults: no output and exit code -1.
    if (!result.started)
        return result;
    process.waitForFinished(timeoutMs);
    result.output = QString::fromLocal8Bit(process.readAll());
    // An exit code has a meaning after a normal exit alone; a crash is mapped to -1 so that it
    // cannot pass for success.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

// A file that cannot be opened reads as empty, so callers notice it through what they then fail to
// find. Paths starting with ":/" work too, as QFile opens Qt resources.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The [Desktop Entry] group as key/value pairs.
QHash<QString, QString> readDesktopEntry(const QString &path)
{
    QHash<QString, QString> keys;
    bool inEntry = false;
    const QStringList lines = QString::fromUtf8(readAll(path)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header switches reading off again, so that the Name or Exec of a
            // later action group does not replace the entry's own.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // The split is at the first equals sign: "Exec=tool --mode=x" gives the key "Exec" and the
        // value "tool --mode=x". A line starting with the sign has no key and is dropped; of
        // duplicate keys the last one wins.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

// One filled shape of the scalable icon. The icon is kept to plain rounded
// rectangles and circles so that this test can tell, pixel by pixel, what
// the PNGs must show.
struct SvgShape
{
    bool circle = false;
    // For a circle, x and y are its centre and radius its size; for a rectangle they are the top
    // left corner, and radius rounds the corners. Units are those of the viewBox.
    double x = 0, y = 0, width = 0, height = 0, radius = 0;
    std::optional<QColor> fill;   // empty for a gradient
    double opacity = 1.0;

    // Negative inside, positive outside, the distance to the outline.
    double signedDistance(QPointF p) const
    {
        if (circle)
            return std::hypot(p.x() - x, p.y() - y) - radius;
        // The absolute values fold the point into one quadrant, and qx and qy then count from the
        // centre of that quadrant's corner arc. For a 100 by 60 rectangle at 0,0 with radius 10,
        // the point 95,30 gives qx = 45 - 40 = 5 and qy = 0 - 20 = -20.
        const double halfW = width / 2, halfH = height / 2;
        const double qx = std::abs(p.x() - (x + halfW)) - (halfW - radius);
        const double qy = std::abs(p.y() - (y + halfH)) - (halfH - radius);
        // The first term measures points beyond the arc centres, the second those within both. The
        // point above gives 5 + 0 - 10 = -5, five units inside the right edge; the corner 100,0
        // gives about 14.1 - 10 = 4.1, outside because the corner is rounded.
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0))
               + std::min(std::max(qx, qy), 0.0) - radius;
    }
};

struct SvgIcon
{
    QSizeF viewBox;
    // In document order, which is painting order: a later shape covers the earlier ones.
    std::vector<SvgShape> shapes;
    QString error;
};

// Builds the shape list from the rect and circle elements, using their own attributes. Transforms,
// strokes, group attributes and other kinds of shape are not taken into account, so a design that
// used them would no longer match its model.
SvgIcon readSvgIcon(const QString &path)
{
    SvgIcon icon;
    QXmlStreamReader xml(readAll(path));
    // A missing attribute converts to 0, which suits SVG's defaults: without x or y the shape sits
    // at the origin, and a rectangle without rx has square corners.
    auto number = [&xml](const char *name) {
        return xml.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("svg")) {
            const QStringList box = xml.attributes().value(QLatin1String("viewBox"))
                                        .toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // "0 0 256 256" gives a size of 256 by 256; the origin is not kept. With other than
            // four numbers the size stays invalid, and the caller's comparison fails.
            if (box.size() == 4)
                icon.viewBox = QSizeF(box[2].toDouble(), box[3].toDouble());
            continue;
        }
        if (name != QLatin1String("rect") && name != QLatin1String("circle"))
            continue;
        SvgShape shape;
        shape.circle = name == QLatin1String("circle");
        if (shape.circle) {
            shape.x = number("cx");
            shape.y = number("cy");
            shape.radius = number("r");
        } else {
            shape.x = number("x");
            shape.y = number("y");
            shape.width = number("width");
            shape.height = number("height");
            // One radius serves both directions, so the corners have to be circular; ry is not
            // read.
            shape.radius = number("rx");
        }
        const QString fill = xml.attributes().value(QLatin1String("fill")).toString();
        // A fill given as url(...) refers to a gradient, which has no single colour to compare; it
        // is left empty.
        if (!fill.startsWith(QLatin1String("url(")))
            shape.fill = QColor(fill);
        if (xml.attributes().hasAttribute(QLatin1String("fill-opacity")))
            shape.opacity = number("fill-opacity");
        icon.shapes.push_back(shape);
    }
    // The loop ends on a parse error as well as at the end of the document, so the two are told
    // apart here. A missing file arrives as an empty document, which is an error too.
    if (xml.hasError())
        icon.error = xml.errorString();
    return icon;
}

// What the icon shows at one point, far enough from every outline.
struct Expected
{
    bool covered = false;
    std::optional<QColor> colour;   // empty where a gradient shows
};

// Walks the shapes from bottom to top and keeps the colour that shows at p. Gives nothing when p
// is closer than margin to an outline, even that of a shape hidden under another, since
// antialiasing could change the pixel there.
std::optional<Expected> expectedAt(const SvgIcon &icon, QPointF p, double margin)
{
    Expected expected;
    for (const SvgShape &shape : icon.shapes) {
        const double distance = shape.signedDistance(p);
        if (std::abs(distance) < margin)
            return std::nullopt;
        if (distance > 0)
            continue;
        expected.covered = true;
        // A gradient hides the known colour beneath it, but the point still counts as covered, so
        // its alpha can be checked.
        if (!shape.fill) {
            expected.colour.reset();
        } else if (shape.opacity >= 1.0) {
            // An opaque fill makes the colour known again, whatever lay below, a gradient
            // included.
            expected.colour = *shape.fill;
        } else if (expected.colour) {
            // Ordinary blending over the colour below: a channel of 1.0 at opacity 0.25 over 0.2
            // gives 0.25 + 0.15 = 0.4. Over a gradient this branch is not reached, and the colour
            // stays unknown.
            const QColor &below = *expected.colour;
            const double a = shape.opacity;
            expected.colour = QColor::fromRgbF(
                float(shape.fill->redF() * a + below.redF() * (1 - a)),
                float(shape.fill->greenF() * a + below.greenF() * (1 - a)),
                float(shape.fill->blueF() * a + below.blueF() * (1 - a)));
        }
    }
    return expected;
}

// The largest difference in one channel, not a sum: 10,20,30 against 12,20,25 gives 5. Alpha is
// left out; the caller compares it separately.
int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

class tst_packaging : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this slot before the others and skips them when it fails, so they can rely on a
    // filled prefix.
    void initTestCase();

    void installsFiles_data();
    void installsFiles();
    void pngIconShowsTheScalableDesign_data();
    void pngIconShowsTheScalableDesign();
    void desktopEntryStartsTheInstalledProgram();
    void desktopEntryValidates();
    void metainfoDescribesTheProgram();
    void metainfoValidates();
    void windowIconIsBuiltIntoTheProgram();
    void debianPackage();
    void debianPackagePassesLintian();

private:
    // The package `cpack -G DEB` makes of the build tree, made the first
    // time it is asked for; empty (and the test failed) when cpack failed.
    QString debianPackageFile();

    // Needs m_prefix, which initTestCase sets. The path is returned whether or not the file
    // exists.
    QString installed(const QString &relative) const { return m_prefix->filePath(relative); }

    // Owns the install tree: QTemporaryDir removes the directory when it is destroyed with the
    // test object.
    std::unique_ptr<QTemporaryDir> m_prefix;
    // Being set also records that packaging was attempted, see debianPackageFile(). It has to live
    // as long as m_deb is used, since the package lies inside it.
    std::unique_ptr<QTemporaryDir> m_packageDir;
    QString m_deb;
};

void tst_packaging::initTestCase()
{
    m_prefix = std::make_unique<QTemporaryDir>();
    QVERIFY(m_prefix->isValid());
    // cmake --install copies what is already built and does not build, so the tree has to be built
    // in this configuration beforehand. The SVPASS_ macros have to be string literals, because
    // QStringLiteral takes nothing else.
    const ProcessResult install = runProcess(
        QStringLiteral(SVPASS_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(SVPASS_BUILD_DIR),
         QStringLiteral("--config"), QStringLiteral(SVPASS_BUILD_CONFIG),
         QStringLiteral("--prefix"), m_prefix->path()});
    QVERIFY2(install.started, "cmake did not start");
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void tst_packaging::installsFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << QStringLiteral("bin/svpass");
    QTest::newRow("command-line program") << QStringLiteral("bin/svpass-cli");
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/svpass.1.gz");
    QTest::newRow("command-line manual page") << QStringLiteral("share/man/man1/svpass-cli.1.gz");
    QTest::newRow("copyright") << QStringLiteral("share/doc/svpass/copyright");
    QTest::newRow("changelog") << QStringLiteral("share/doc/svpass/changelog.Debian.gz");
    QTest::newRow("bash completion") << QStringLiteral("share/bash-completion/completions/svpass-cli");
    QTest::newRow("menu entry") << QStringLiteral("share/applications/%1.desktop").arg(appId);
    QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId);
    QTest::newRow("scalable icon")
        << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId);
    // Both %1 take the size and %2 the file name: 48 gives
    // share/icons/hicolor/48x48/apps/org.example.svpass.png. The sizes are repeated in
    // pngIconShowsTheScalableDesign_data(), so a new size belongs in both lists.
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%dpx icon", size)
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2").arg(QString::number(size), iconName);
}

void tst_packaging::installsFiles()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path + QStringLiteral(" was not installed")));
    QVERIFY(file.size() > 0);
    // Installing with the wrong rule can drop the execute permission, which the file's presence
    // alone would not show.
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(file.isExecutable());
}

void tst_packaging::pngIconShowsTheScalableDesign_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%dpx", size) << size;
}

void tst_packaging::pngIconShowsTheScalableDesign()
{
    QFETCH(int, size);
    const SvgIcon svg = readSvgIcon(
        installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId)));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    // Being square matters as well: the scale below is taken from the width and used for both
    // axes.
    QCOMPARE(svg.viewBox, QSizeF(256, 256));
    QVERIFY(!svg.shapes.empty());

    // ARGB32 holds colours not premultiplied by alpha, so pixels compare directly with the SVG's
    // fills. A missing PNG gives a null image, which the size check then rejects.
    const QImage png = QImage(installed(
        QStringLiteral("share/icons/hicolor/%1x%1/apps/%2").arg(QString::number(size), iconName)))
                           .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), QSize(size, size));

    // Sample every pixel whose square lies wholly inside or outside each
    // shape; antialiased edges are left out.
    const double scale = svg.viewBox.width() / size;
    // One pixel, in viewBox units. A pixel's corners lie about 0.71 pixels from its centre, so a
    // centre at least this far from an outline has its whole square on one side. At size 64 the
    // scale is 4: the margin is 4 and the corner distance about 2.8.
    const double margin = 1.0 * scale;
    int colourChecks = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half moves from the pixel's corner to its centre: at size 64, pixel 0 is sampled
            // at 2, not at 0.
            const QPointF centre((x + 0.5) * scale, (y + 0.5) * scale);
            const std::optional<Expected> expected = expectedAt(svg, centre, margin);
            if (!expected)
                continue;
            const QRgb pixel = png.pixel(x, y);
            const QString where = QStringLiteral("pixel %1,%2").arg(QString::number(x), QString::number(y));
            // Away from the outlines there is no antialiasing, so alpha has to be exactly opaque
            // or exactly clear.
            QVERIFY2(qAlpha(pixel) == (expected->covered ? 255 : 0), qPrintable(where));
            if (expected->colour) {
                // The small tolerance leaves room for rounding when colours are blended and stored
                // in 8 bits.
                QVERIFY2(channelDifference(pixel, expected->colour->rgb()) <= 3,
                         qPrintable(where + QStringLiteral(" shows ")
                                    + QColor(pixel).name() + QStringLiteral(" instead of ")
                                    + expected->colour->name()));
                // Counted so that a run in which no pixel had a known colour does not pass
                // unnoticed at the larger sizes.
                ++colourChecks;
            }
        }
    }
    // The smallest sizes have no whole pixel inside the panel's parts; there
    // only the outline is checked.
    if (size >= 48)
        QVERIFY(colourChecks > 0);
}

void tst_packaging::desktopEntryStartsTheInstalledProgram()
{
    // A missing file gives an empty table, and the first comparison then fails.
    const QHash<QString, QString> entry =
        readDesktopEntry(installed(QStringLiteral("share/applications/%1.desktop").arg(appId)));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));
    // The application's title reaches the menu and the task bar from here, not
    // from the window titles; the window is matched to it by its class.
    QCOMPARE(entry.value(QStringLiteral("Name")),
             QStringLiteral("Skelvane + Morrowick Password Generator"));
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QStringLiteral("svpass"));

    // The menu starts the program by name from the PATH, so it must be the
    // name installed in bin/.
    const QString exec = entry.value(QStringLiteral("Exec"));
    // Without this check an empty Exec would lead to the path of bin/ itself, and a directory
    // counts as executable.
    QVERIFY(!exec.isEmpty());
    // Arguments and field codes follow the first space: "svpass %U" is reduced to "svpass".
    const QString program = exec.section(QLatin1Char(' '), 0, 0);
    QVERIFY2(QFileInfo(installed(QStringLiteral("bin/") + program)).isExecutable(),
             qPrintable(exec));

    // Desktops look the icon up by name in the hicolor theme.
    QCOMPARE(entry.value(QStringLiteral("Icon")), appId);
    QVERIFY(QFileInfo::exists(installed(
        QStringLiteral("share/icons/hicolor/48x48/apps/") + iconName)));
}

void tst_packaging::desktopEntryValidates()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (Debian: desktop-file-utils)");
    // The validator checks the format; whether the values fit the installed files is checked in
    // desktopEntryStartsTheInstalledProgram().
    const ProcessResult result = runProcess(
        validator, {installed(QStringLiteral("share/applications/%1.desktop").arg(appId))});
    QVERIFY(result.started);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // Hints are not failures to the validator, but each is a flaw in the entry.
    QVERIFY2(result.output.trimmed().isEmpty(), qPrintable(result.output));
}

void tst_packaging::metainfoDescribesTheProgram()
{
    QXmlStreamReader xml(
        readAll(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId))));
    QString id, launchable;
    QStringList binaries, screenshots;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        // readElementText() moves on to the element's end tag, so the loop continues behind it. A
        // child element inside one of these would be a parse error, reported after the loop.
        if (name == QLatin1String("id"))
            id = xml.readElementText();
        else if (name == QLatin1String("launchable"))
            launchable = xml.readElementText();
        else if (name == QLatin1String("binary"))
            binaries << xml.readElementText();
        else if (name == QLatin1String("image"))
            screenshots << xml.readElementText();
    }
    // Comes before the comparisons, so that broken XML is reported as such and not as a missing
    // id.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, appId);
    QCOMPARE(launchable, appId + QStringLiteral(".desktop"));
    QVERIFY(QFileInfo::exists(installed(QStringLiteral("share/applications/") + launchable)));
    // The order counts: the binaries have to be listed in the metainfo in this sequence, with no
    // others.
    QCOMPARE(binaries, QStringList({QStringLiteral("svpass"), QStringLiteral("svpass-cli")}));
    for (const QString &binary : binaries)
        QVERIFY2(QFileInfo(installed(QStringLiteral("bin/") + binary)).isExecutable(), qPrintable(binary));
    // Has to precede the uses of first(), which requires a list that is not empty.
    QCOMPARE(screenshots.size(), 1);
    QVERIFY2(screenshots.first().startsWith(QLatin1String("https://svpass.example.org/")),
             qPrintable(screenshots.first()));
    QVERIFY(screenshots.first().endsWith(QLatin1String("/screenshot-puzzle.png")));
}

void tst_packaging::metainfoValidates()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli is not installed (Debian: appstream)");
    // The tree check also looks for the menu entry the metainfo names.
    const ProcessResult result = runProcess(
        validator, {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), m_prefix->path()});
    QVERIFY(result.started);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

void tst_packaging::windowIconIsBuiltIntoTheProgram()
{
    const QString resource = QStringLiteral(":/icons/svpass.png");
    QVERIFY(!QIcon(resource).isNull());

    // Images compare equal only in the same pixel format; converting both leaves the pixels
    // themselves to decide.
    const QImage builtIn = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(builtIn.size(), QSize(256, 256));
    const QImage themed = QImage(installed(QStringLiteral("share/icons/hicolor/256x256/apps/")
                                           + iconName))
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(builtIn, themed);

    // svpass_ui is a static library: the resource must reach the program too,
    // not only this test. It is stored uncompressed, so its bytes show.
    const QByteArray pngBytes = readAll(resource);
    // Every byte array contains the empty one, so without this check an unreadable resource would
    // let the search below succeed.
    QVERIFY(!pngBytes.isEmpty());
    QVERIFY2(readAll(installed(QStringLiteral("bin/svpass"))).contains(pngBytes),
             "the installed program does not carry :/icons/svpass.png");
}

QString tst_packaging::debianPackageFile()
{
    // A directory without a package means that an earlier attempt failed. The empty path is
    // returned again, rather than repeating a long build for the next test.
    if (!m_deb.isEmpty() || m_packageDir)
        return m_deb;
    // cpack builds the whole tree first, as it does for a user: a package is
    // made of a project that builds.
    m_packageDir = std::make_unique<QTemporaryDir>();
    // QVERIFY and QCOMPARE leave the enclosing function with a plain return, which a function
    // returning QString cannot have. The lambda returns void, so a failure ends it and the empty
    // m_deb is returned below.
    [&] {
        QVERIFY(m_packageDir->isValid());
        // The limit is raised from the default two minutes to eight, because packaging includes a
        // build.
        const ProcessResult cpack = runProcess(
            QStringLiteral(SVPASS_CPACK_COMMAND),
            {QStringLiteral("-G"), QStringLiteral("DEB"),
             QStringLiteral("--config"), QStringLiteral(SVPASS_BUILD_DIR "/CPackConfig.cmake"),
             QStringLiteral("-C"), QStringLiteral(SVPASS_BUILD_CONFIG),
             QStringLiteral("-B"), m_packageDir->path()},
            480000);
        QVERIFY(cpack.started);
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));

        const QStringList debs =
            QDir(m_packageDir->path()).entryList({QStringLiteral("svpass_*.deb")}, QDir::Files);
        // Exactly one match is required, so that first() neither meets an empty list nor picks
        // among several packages.
        QCOMPARE(debs.size(), 1);
        // Set last: a path that is not empty means that the checks above passed.
        m_deb = m_packageDir->filePath(debs.first());
    }();
    return m_deb;
}

void tst_packaging::debianPackage()
{
    // dpkg-deb reads the finished package; dpkg-shlibdeps is needed earlier, while cpack works out
    // the dependencies.
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    if (dpkgDeb.isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty())
        QSKIP("dpkg-deb or dpkg-shlibdeps is not installed (Debian: dpkg-dev)");

    const QString deb = debianPackageFile();
    // The attempt may have failed in another test, whose failure does not count for this one; the
    // empty path makes this test fail too.
    QVERIFY(!deb.isEmpty());

    // Asked for a single field, dpkg-deb prints the value without the field's name. On an error
    // the output is the message, which then fails the comparison and shows there.
    auto field = [&](const QString &name) {
        return runProcess(dpkgDeb, {QStringLiteral("--field"), deb, name}).output.trimmed();
    };
    QCOMPARE(field(QStringLiteral("Package")), QStringLiteral("svpass"));
    // The literals join at compile time: a version of "1.2.3" would give "1.2.3-1", the last part
    // being the Debian revision.
    QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(SVPASS_VERSION "-1"));
    QCOMPARE(field(QStringLiteral("Maintainer")),
             QStringLiteral("svpass project <maintainers@svpass.example.org>"));
    // Computed from the libraries the program links, and the fonts the
    // window is laid out for with their fall-backs.
    const QString depends = field(QStringLiteral("Depends"));
    // Searching for a part of the text allows for the version conditions, and for suffixed names
    // such as libqt6core6t64.
    for (const char *package : {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                                "fonts-liberation", "fonts-dejavu-core"})
        QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(depends));
    // Qt loads the platform plugin at run time, unseen by dpkg-shlibdeps;
    // without it the program cannot start.
    QVERIFY2(depends.contains(QLatin1String("qt6-qpa-plugins")), qPrintable(depends));
    // Qt's own texts in the user's language, and a font with Japanese characters.
    const QString recommends = field(QStringLiteral("Recommends"));
    // The fonts are one entry with an alternative; the bar and the order have to appear in the
    // field as written here.
    for (const char *package : {"qt6-translations-l10n", "fonts-noto-cjk | fonts-ipafont-gothic"})
        QVERIFY2(recommends.contains(QLatin1String(package)), qPrintable(recommends));
    // A tool for the game, not a game (those live in /usr/games).
    QCOMPARE(field(QStringLiteral("Section")), QStringLiteral("utils"));

    // The archive lists its paths from "./", and the package installs under /usr, hence the prefix
    // missing from the paths in installsFiles_data().
    const QString contents = runProcess(dpkgDeb, {QStringLiteral("--contents"), deb}).output;
    for (const QString &path :
         {QStringLiteral("./usr/bin/svpass"),
          QStringLiteral("./usr/bin/svpass-cli"),
          QStringLiteral("./usr/share/man/man1/svpass.1.gz"),
          QStringLiteral("./usr/share/man/man1/svpass-cli.1.gz"),
          QStringLiteral("./usr/share/doc/svpass/copyright"),
          QStringLiteral("./usr/share/doc/svpass/changelog.Debian.gz"),
          QStringLiteral("./usr/share/bash-completion/completions/svpass-cli"),
          QStringLiteral("./usr/share/applications/%1.desktop").arg(appId),
          QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(appId),
          QStringLiteral("./usr/share/icons/hicolor/scalable/apps/%1.svg").arg(appId),
          QStringLiteral("./usr/share/icons/hicolor/256x256/apps/") + iconName})
        QVERIFY2(contents.contains(path), qPrintable(path + QStringLiteral(" is not packaged")));
}

void tst_packaging::debianPackagePassesLintian()
{
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty())
        QSKIP("lintian is not installed (Debian: lintian)");
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty())
        QSKIP("dpkg-shlibdeps is not installed (Debian: dpkg-dev)");
    // Uses the package that debianPackage() made, or makes it here when this test runs alone.
    const QString deb = debianPackageFile();
    QVERIFY(!deb.isEmpty());
    // Errors and warnings fail the run; information and pedantic hints do
    // not, and are not asked for.
    const ProcessResult result = runProcess(
        lintian, {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                  QStringLiteral("--no-tag-display-limit"), deb});
    QVERIFY(result.started);
    QString tags;
    for (const QString &line : result.output.split(QLatin1Char('\n'))) {
        // Keeps the tags that matter, so that the failure message is not buried in other output.
        if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
            tags += line + QLatin1Char('\n');
    }
    QVERIFY2(tags.isEmpty(), qPrintable(tags));
    // Catches what the tag lines do not show, such as lintian itself failing, and then prints the
    // full output.
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

// QIcon needs a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(tst_packaging)
#include "tst_packaging.moc"
