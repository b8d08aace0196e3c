// Build time of a full 480x320 theme: a background picture, ten static texts,
// five numbers, three date-times, two images and two progress bars.
// Prints milliseconds per build, in memory and written to disk, and the
// build to disk as a ratio to its floor: what any build has to do, decoding
// the theme's pictures and writing an image of the same size to disk.

#include "themebuild.h"
#include "themefixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace fixture;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fixed font DPI keeps the texts' pixel sizes independent of the host's screen setting; a
    // value already set in the environment is kept, as with the platform above.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QGuiApplication app(argc, argv);
    // Debug messages are filtered out so that logging does not run inside the timed loops.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // Every text, number and date-time below uses testFamily, so without this font the build would
    // not measure the intended layout.
    if (!loadTestFont()) {
        std::fprintf(stderr, "DejaVu Sans is not installed\n");
        return 1;
    }

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("theme_bench")) + QLatin1Char('/');
    const QString themeFile = folder + QStringLiteral("theme_bench.ui");
    // The && chain stops at the first picture that fails to write; the background matches the
    // 480x320 canvas.
    bool ok = writePicture(folder + "images/bg.png", QSize(480, 320), QColor(20, 40, 80))
        && writePicture(folder + "images/logo.png", QSize(64, 64), QColor(255, 128, 0, 200))
        && writePicture(folder + "images/icon.bmp", QSize(32, 32), Qt::cyan)
        && writePicture(folder + "images/bar_bg.png", QSize(200, 12), Qt::darkGray)
        && writePicture(folder + "images/bar_fg.png", QSize(200, 12), Qt::green);

    // Canvas plus 10 + 5 + 3 + 2 + 2 widgets gives 23 records, the count printed at the end; ids
    // run from 0 to 21.
    QStringList nodes{canvasXml(480, 320, 1, "ff000000", "./images/bg.png")};
    int id = 0;
    // Rows 30 px apart from y = 10 put the last text at y = 280, with font sizes 10 to 19.
    for (int i = 0; i < 10; ++i)
        nodes << textXml(id++, 10, 10 + 30 * i, QStringLiteral("Label %1 temperature").arg(i), testFamily, 10 + i);
    for (int i = 0; i < 5; ++i)
        nodes << numberXml(id++, 250, 10 + 40 * i, testFamily, 16 + 4 * i, false, i + 1);
    for (int i = 0; i < 3; ++i)
        nodes << dateTimeXml(id++, 250, 220 + 30 * i, QStringLiteral("yyyy-mm-dd hh:nn:ss"), testFamily, 12 + 2 * i);
    nodes << imageXml(id++, 400, 10, 64, 64, "./images/logo.png");
    nodes << imageXml(id++, 400, 90, 32, 32, "./images/icon.bmp");
    for (int i = 0; i < 2; ++i)
        nodes << progressBarXml(id++, 10, 290 + 14 * i, 200, 12, 1, "./images/bar_bg.png", "./images/bar_fg.png");
    ok = ok && writeTheme(themeFile, nodes);
    if (!ok) {
        std::fprintf(stderr, "could not write the benchmark theme\n");
        return 1;
    }

    const int runs = 20;
    // The untimed first build loads fonts and caches, and its bytes are reused as the image
    // written in the floor loop.
    const ThemeImage warmUp = buildThemeImage(themeFile, 0);
    if (!warmUp.isValid()) {
        std::fprintf(stderr, "build failed: %s\n", qPrintable(warmUp.error));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        buildThemeImage(themeFile, 0);
    // Total nanoseconds over 20 builds, converted to milliseconds per build.
    const double inMemory = double(timer.nsecsElapsed()) / 1e6 / runs;

    const QString imageFile = dir.filePath(QStringLiteral("img.dat"));
    timer.restart();
    for (int i = 0; i < runs; ++i)
        writeThemeImage(themeFile, imageFile, 0);
    const double toDisk = double(timer.nsecsElapsed()) / 1e6 / runs;

    const QStringList pictures{"images/bg.png", "images/logo.png", "images/icon.bmp",
                               "images/bar_bg.png", "images/bar_fg.png"};
    timer.restart();
    // The decode is written before "&& ok" so that every picture is still decoded after a failure,
    // keeping each run's work equal.
    for (int i = 0; i < runs; ++i) {
        for (const QString &picture : pictures)
            ok = !QImage(folder + picture).isNull() && ok;
        QSaveFile floorImage(dir.filePath(QStringLiteral("floor.dat")));
        ok = floorImage.open(QIODevice::WriteOnly) && floorImage.write(warmUp.bytes) == warmUp.bytes.size()
            && floorImage.commit() && ok;
    }
    const double floor = double(timer.nsecsElapsed()) / 1e6 / runs;
    if (!ok) {
        std::fprintf(stderr, "the floor could not be measured\n");
        return 1;
    }

    std::printf("theme build, 480x320, %d records, image %d bytes\n", int(nodes.size()),
                int(warmUp.bytes.size()));
    std::printf("  in memory: %.2f ms per build\n", inMemory);
    std::printf("  to img.dat: %.2f ms per build (goal < 100 ms)\n", toDisk);
    // A build to disk of 30 ms against a 10 ms floor prints 3.00 times the floor.
    std::printf("  floor (pictures decoded, image written): %.2f ms; to img.dat %.2f times the floor\n",
                floor, toDisk / floor);
    return 0;
}
