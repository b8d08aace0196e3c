// Reading a theme against its size, on the window's thread: the designer
// opening and saving themes of 25 to 200 static texts whose records hold as
// many children as a record may (256: a font and 246 colours beside it, each
// of which the designer weighs against the font), and the refusal of one
// text record of 20,000 colours (606 KB). Prints milliseconds and the cost
// per KB of theme: equal costs per KB mean the reading is linear in the size.

#include "designer.h"
#include "standarddialogs.h"
#include "themedocument.h"
#include "themefile.h"
#include "themefixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>

using namespace fixture;

namespace {

// A static text whose record is filled up to the bound on its children
// with colours beside its font.
QString fullRecord(int id)
{
    QString record = textXml(id, (id % 40) * 10, (id / 40) * 10, QStringLiteral("CPU"));
    const int colours = maxThemeRecordChildren - 10; // beside its own ten children
    return record.replace(QStringLiteral("<isHide>"),
                          QStringLiteral("<fontColor>ff00ff00</fontColor>").repeated(colours)
                              + QStringLiteral("<isHide>"));
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (!loadTestFont()) {
        std::fprintf(stderr, "DejaVu Sans is not installed\n");
        return 1;
    }
    // A theme that opened with a notice would wait for it to be read.
    StandardDialogs::setMessageHook([](const StandardDialogs::Message &message) {
        std::fprintf(stderr, "unexpected notice: %s\n", qPrintable(message.text));
        return QMessageBox::Ok;
    });
    QTemporaryDir dir;
    std::printf("texts  KB      open ms  save ms  (open + save) per KB\n");
    for (int texts : {25, 50, 100, 200}) {
        QStringList nodes{canvasXml(480, 320, 0, QStringLiteral("ff203040"))};
        for (int id = 0; id < texts; ++id)
            nodes << fullRecord(id);
        const QString theme = dir.filePath(QStringLiteral("theme_t%1/t%1.ui").arg(texts));
        if (!QDir().mkpath(QFileInfo(theme).path()) || !writeTheme(theme, nodes)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(theme));
            return 1;
        }
        const double kb = double(QFileInfo(theme).size()) / 1024.0;
        Designer designer;
        QElapsedTimer timer;
        timer.start();
        const bool opened = designer.slotOpenFile(theme);
        const double openMs = elapsedMs(timer);
        designer.slotNeedSave();
        timer.restart();
        const bool saved = designer.saveFile(theme, false);
        const double saveMs = elapsedMs(timer);
        if (!opened || !saved) {
            std::fprintf(stderr, "could not open and save %s\n", qPrintable(theme));
            return 1;
        }
        std::printf("%5d  %6.0f  %7.1f  %7.1f  %.3f ms\n", texts, kb, openMs, saveMs, (openMs + saveMs) / kb);
        std::fflush(stdout);
    }

    QStringList nodes{canvasXml(480, 320, 0, QStringLiteral("ff203040")),
                      QStringLiteral("<widget objectName=\"T\" type=\"2\" globalID=\"0\">")
                          + QStringLiteral("<fontColor>ff000000</fontColor>").repeated(20000)
                          + QStringLiteral("</widget>")};
    const QString wide = dir.filePath(QStringLiteral("wide.ui"));
    if (!writeTheme(wide, nodes))
        return 1;
    QDomDocument document;
    ThemeFile::ReadError error;
    QElapsedTimer timer;
    timer.start();
    const bool read = ThemeFile::read(wide, document, &error);
    std::printf("one text record of 20000 colours (%.0f KB): %s after %.1f ms\n",
                double(QFileInfo(wide).size()) / 1024.0, read ? "read" : "refused", elapsedMs(timer));
    if (!read)
        std::printf("  %s\n", qPrintable(error.message()));
    return 0;
}
