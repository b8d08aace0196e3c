// Theme documents read onto a canvas, offscreen: deciphering, the nesting
// guard, parsing and every element created through the registry. A theme
// that cannot be read says why; one that can saves as a document, and from
// then on, read onto a fresh canvas, saves as the same bytes again, but for
// the time a date-time element shows. (The first save may still differ: a
// theme without its background record leaves the canvas where it stood, a
// loaded one stands at (10, 10).)
//
// Input: the theme document (plain; it is enciphered here as the designer
// saves it). Odd sizes load it as the main window's preview does, even ones
// as the designer does. The theme folder holds the pictures of
// fuzzthemefolder.h.

#include "canvas.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "fuzzthemefolder.h"
#include "themecipher.h"
#include "themedocument.h"
#include "themeloader.h"
#include "themexmlwriter.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

// The document loaded onto a canvas of its own, saved as the designer saves.
QByteArray loadedAndSaved(const QDomDocument &document, bool preview)
{
    Canvas canvas(nullptr, preview);
    ThemeLoader::load(&canvas, document, preview);
    QDomDocument saved;
    QDomElement root = saved.createElement(QStringLiteral("ui"));
    saved.appendChild(root);
    canvas.saveXml(&saved, root);
    for (QObject *child : canvas.children())
        saveWidgetXml(child, saved, root);
    return writeThemeDocument(saved);
}

QByteArray reloadedAndSaved(const QByteArray &xml, bool preview)
{
    QDomDocument document;
    FUZZ_CHECK(parseThemeDocument(xml, document));
    return loadedAndSaved(document, preview);
}

// The saved document without the time each date-time element showed when
// it was saved.
QByteArray withoutShownTimes(const QByteArray &xml)
{
    QDomDocument document;
    FUZZ_CHECK(parseThemeDocument(xml, document));
    for (QDomElement widget = document.documentElement().firstChildElement(QStringLiteral("widget"));
         !widget.isNull(); widget = widget.nextSiblingElement(QStringLiteral("widget"))) {
        if (widget.attribute(QStringLiteral("type")) == QLatin1String("6")) {
            QDomElement font = widget.firstChildElement(QStringLiteral("font"));
            font.removeChild(font.firstChildElement(QStringLiteral("text")));
        }
    }
    return writeThemeDocument(document);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    // Pictures a theme names but that are missing are expected here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    new QApplication(*argc, *argv);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const FuzzThemeFolder folder;
    currentThemeFolder = folder.path() + QLatin1Char('/');
    const QString theme = folder.filePath(QStringLiteral("theme.ui"));
    QByteArray xml(reinterpret_cast<const char *>(data), int(size));
    FUZZ_CHECK(writeCipherFile(theme, xml));

    QDomDocument document;
    QString error;
    if (!ThemeLoader::read(theme, document, &error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const bool preview = size % 2;
    const QByteArray saved = reloadedAndSaved(loadedAndSaved(document, preview), preview);
    FUZZ_CHECK(withoutShownTimes(reloadedAndSaved(saved, preview)) == withoutShownTimes(saved));
    return 0;
}
