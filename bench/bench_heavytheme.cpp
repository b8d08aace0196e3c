// Themes at the limits of what a theme may hold, against the window's thread:
// - the main window's preview of 999 static texts of 4096 x 4096 in DejaVu
//   Sans at 1000 points, each 2000 characters long, on a 4096 x 4096 canvas,
//   against the preview of a theme of one short text;
// - the build of 60 texts "CPU temp" at 1000 points on 480 x 320, which
//   cannot fit the display's image area: the time until it is refused and
//   the memory it takes.
// Prints milliseconds and the resident peak (VmHWM, reset before the build).

#include "processstatus.h"
#include "themebuild.h"
#include "themefixture.h"
#include "themepreview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>

using namespace fixture;

namespace {

// The preview label of the main window.
const QSize previewSize(480, 480);

QString heavyText()
{
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QChar(u'a' + (i * 7) % 26);
    return text;
}

bool writeTextTheme(const QString &path, int canvasSide, int count, const QString &text,
                    int pointSize, int side)
{
    QStringList nodes{canvasXml(canvasSide, canvasSide, 0, QStringLiteral("ff203040"))};
    for (int i = 0; i < count; ++i)
        nodes << textXml(i, 0, 0, text, testFamily, pointSize)
                     .replace(geometryXml(0, 0, 80, 30), geometryXml(0, 0, side, side));
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeTheme(path, nodes);
}

double previewMs(const QString &theme)
{
    QElapsedTimer timer;
    timer.start();
    const QPixmap picture = ThemePreview::render(theme, previewSize);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (picture.isNull())
        std::fprintf(stderr, "no preview of %s\n", qPrintable(theme));
    return ms;
}

// Forgets the resident peak so far (Linux 4.0 and later).
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    if (!loadTestFont()) {
        std::fprintf(stderr, "DejaVu Sans is not installed\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString light = dir.filePath(QStringLiteral("theme_light/theme_light.ui"));
    const QString heavy = dir.filePath(QStringLiteral("theme_heavy/theme_heavy.ui"));
    const QString oversize = dir.filePath(QStringLiteral("theme_oversize/theme_oversize.ui"));
    if (!writeTextTheme(light, 480, 1, QStringLiteral("CPU"), 12, 80)
        || !writeTextTheme(heavy, 4096, 999, heavyText(), 1000, 4096)
        || !writeTextTheme(oversize, 480, 60, QStringLiteral("CPU temp"), 1000, 480)) {
        std::fprintf(stderr, "could not write the benchmark themes\n");
        return 1;
    }

    const long restKiB = statusKiB("VmRSS");
    resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    const ThemeImage refused = buildThemeImage(oversize, 0);
    const double buildMs = double(timer.nsecsElapsed()) / 1e6;
    const long peakKiB = statusKiB("VmHWM");
    std::printf("build of 60 texts \"CPU temp\" at 1000 points on 480x320: %.1f ms, %s\n", buildMs,
                refused.isValid() ? "built" : qPrintable(QStringLiteral("refused: ") + refused.error));
    std::printf("  resident %.1f MiB before, peak %.1f MiB during the build\n", restKiB / 1024.0,
                peakKiB / 1024.0);

    const double lightMs = previewMs(light);
    const double heavyMs = previewMs(heavy);
    std::printf("preview of one short text: %.1f ms\n", lightMs);
    std::printf("preview of 999 texts of 2000 characters at 1000 points on 4096x4096: %.1f ms\n",
                heavyMs);
    std::printf("  (goal: a few seconds at most)\n");
    return 0;
}
