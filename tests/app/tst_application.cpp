// SPDX-License-Identifier: MIT
// The application object's window icon: the program's built-in image, read
// only when its pixels are first wanted, and then drawn as an icon made
// from that image is at every size and in every mode.

#include "app/application.h"
#include "app/deferredicon_p.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Holds the icon that DeferredIcon makes against a plain QIcon of the same image, in the sizes it
// reports and in its pixels. One test looks at the icon the running application has, one goes
// through a table of sizes and modes, and one makes an icon for a path where no file exists yet.
// main creates the TApplication before the tests run, as pixmaps and the window icon need a live
// application object.
const QString kBuiltInIcon = QStringLiteral(":/icons/svpass.png");

QImage Pixels(const QPixmap &pixmap)
{
    // QImage's comparison takes the format into account, so both sides are brought to one format
    // first.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class tst_application : public QObject
{
    Q_OBJECT

private slots:
    void windowIconIsTheBuiltInImage();
    void drawsAsTheIconOfItsFile_data();
    void drawsAsTheIconOfItsFile();
    void fileIsReadWhenFirstDrawn();
};

void tst_application::windowIconIsTheBuiltInImage()
{
    const QImage builtIn(kBuiltInIcon);
    QVERIFY(!builtIn.isNull());
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{builtIn.size()});
    QCOMPARE(Pixels(icon.pixmap(builtIn.size())),
             builtIn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void tst_application::drawsAsTheIconOfItsFile_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QIcon::Mode>("mode");

    // Six sizes by three modes give 18 rows; the last is named "64x32, mode 3" and is the one
    // shape that is not square.
    for (const QSize size : {QSize(16, 16), QSize(48, 48), QSize(255, 255), QSize(256, 256),
                             QSize(300, 300), QSize(64, 32)})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
            QTest::addRow("%dx%d, mode %d", size.width(), size.height(), int(mode))
                << size << mode;
}

void tst_application::drawsAsTheIconOfItsFile()
{
    QFETCH(QSize, size);
    QFETCH(QIcon::Mode, mode);

    const QIcon made(kBuiltInIcon);
    // The size is handed over with the path, so that the icon can report it without opening the
    // file.
    const QIcon deferred = DeferredIcon(kBuiltInIcon, QImage(kBuiltInIcon).size());
    QCOMPARE(deferred.actualSize(size, mode), made.actualSize(size, mode));
    QCOMPARE(deferred.availableSizes(mode), made.availableSizes(mode));
    QCOMPARE(Pixels(deferred.pixmap(size, mode)), Pixels(made.pixmap(size, mode)));

    // Painted into a rectangle, as a button or a list draws an icon.
    QImage paintedDeferred(QSize(320, 320), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels: unfilled, the area outside the icon could differ between
    // the two images by chance.
    paintedDeferred.fill(Qt::transparent);
    QImage paintedMade = paintedDeferred;
    // The largest size, 300x300 at offset 4, reaches 304 and still fits in the 320 pixel image.
    const QRect rect(QPoint(4, 4), size);
    {
        // The inner scope ends the painter before its image is compared.
        QPainter painter(&paintedDeferred);
        deferred.paint(&painter, rect, Qt::AlignCenter, mode);
    }
    {
        QPainter painter(&paintedMade);
        made.paint(&painter, rect, Qt::AlignCenter, mode);
    }
    QCOMPARE(paintedDeferred, paintedMade);
}

void tst_application::fileIsReadWhenFirstDrawn()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    const QImage image(kBuiltInIcon);

    // Made before its file exists: only the pixels need the file.
    const QIcon icon = DeferredIcon(path, image.size());
    QVERIFY(icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{image.size()});
    QVERIFY(QFile::copy(kBuiltInIcon, path));
    // The same icon object was null a moment ago: the earlier answer must not be remembered once
    // the file is there.
    QVERIFY(!icon.isNull());
    QCOMPARE(Pixels(icon.pixmap(image.size())),
             image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    tst_application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
