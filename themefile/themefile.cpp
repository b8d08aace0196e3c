/*
 * Reads a theme file and judges whether it can be used, then lists what opening it in the designer
 * would change. read() deciphers the file, takes its fingerprint and hands the bytes to parse(),
 * which checks for markup, parses through parseThemeDocument, and then requires a canvas record
 * whose screen is no larger than ThemeRecord::maxCanvasSide. Every refusal goes through fail(),
 * which logs the reason and fills the ReadError, and the document is cleared so that a caller
 * never sees half a theme. openingChanges() leaves the document untouched: it works out, record by
 * record, the values the designer will use and reports each one that differs from what is stored.
 */
#include "themefile.h"

#include "elementkinds.h"
#include "picturefile.h"
#include "themecipher.h"
#include "themepaths.h"
#include "themedocument.h"
#include "themefilelogging.h"
#include "themerecord.h"
#include "themexmlwriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QTextCodec>

namespace {

// The MIB number of UTF-8, the codec taken when the first bytes carry no byte order mark.
constexpr int utf8Mib = 106;

// Deciphered with the wrong key, or not a theme at all, the bytes hold no
// markup: the first character past blanks and a byte order mark is no "<".
// A byte order mark may announce UTF-16, which the parser reads as well.
bool looksLikeXml(const QByteArray &xml)
{
    // Only the first 64 bytes are decoded: the test needs just the first character that is not a
    // blank. codecForUtfText picks UTF-16 or UTF-32 from a byte order mark and otherwise falls
    // back to UTF-8.
    const QString start = QTextCodec::codecForUtfText(xml.left(64), QTextCodec::codecForMib(utf8Mib))
                              ->toUnicode(xml.left(64));
    // One leading byte order mark is stepped over, in case the codec kept it in the decoded text.
    int at = start.startsWith(QChar::ByteOrderMark) ? 1 : 0;
    // Only the four XML white-space characters are skipped, so "\n  <ui>" passes while "x<ui>" or
    // a text that starts with a form feed does not.
    while (at < start.size() && (start.at(at) == QLatin1Char(' ') || start.at(at) == QLatin1Char('\t')
                                 || start.at(at) == QLatin1Char('\n') || start.at(at) == QLatin1Char('\r')))
        ++at;
    // Empty input, or input made only of blanks, holds no "<" and is refused.
    return at < start.size() && start.at(at) == QLatin1Char('<');
}

// Always returns false, so a caller can refuse with a single "return fail(...)". The reason is
// logged at debug level whether or not an error is wanted.
bool fail(ThemeFile::ReadError *error, ThemeFile::Fault fault, const QString &fileName,
          const QString &reason)
{
    qCDebug(lcThemeFile) << "theme file" << fileName << "refused:" << reason;
    if (error)
        *error = {fault, fileName, reason};
    return false;
}

// The text of the field at path below record ("style/fgImagePath").
QString fieldText(const QDomElement &record, const QString &path)
{
    // A missing step yields a null element; the steps below it and its text then stay null or
    // empty, so a missing field reads as "". When a step's tag occurs more than once, the last one
    // wins.
    QDomElement field = record;
    const QStringList steps = path.split(QLatin1Char('/'));
    for (const QString &step : steps)
        field = field.lastChildElement(step);
    return field.text();
}

// The size of the picture a record names at path; invalid when there is none
// that can be read.
QSize storedPictureSize(const QDomElement &record, const QString &path, const QString &themeFolder)
{
    // An empty stored path gives an invalid size without touching the disk. Any other path is
    // first expanded against themeFolder when it is in "./" form.
    const QString stored = fieldText(record, path);
    const QString picture = toAbsolutePath(stored, themeFolder);
    return stored.isEmpty() ? QSize() : PictureFile::sizeWithinLimits(picture);
}

// True for a progress bar drawn from its pictures.
bool drawsPictures(const QDomElement &record)
{
    // A missing or unparsable showType reads as 0, so such a bar counts as drawn without pictures.
    return ThemeRecord::toInt(record.attribute(QStringLiteral("type"))) == ProgressBarKind
        && ThemeRecord::toInt(record.lastChildElement(QStringLiteral("style"))
                                  .lastChildElement(QStringLiteral("showType")).text()) != 0;
}

} // namespace

// Nothing is said when the foreground picture is missing or unreadable (invalid size) or matches
// the bar. A 100 x 20 picture on a 120 x 20 bar gives a note.
QString ThemeFile::foregroundSizeNote(const QString &name, const QString &path, QSize picture, QSize bar)
{
    if (!picture.isValid() || picture == bar)
        return QString();
    return tr("The foreground picture %1 of \"%2\" is %3 x %4 and its bar %5 x %6: the display draws each picture "
              "at its own size.")
        .arg(path, name)
        .arg(picture.width())
        .arg(picture.height())
        .arg(bar.width())
        .arg(bar.height());
}

QString ThemeFile::ReadError::message() const
{
    // Native separators are used so that the path reads as the platform writes it.
    return tr("The theme file %1 cannot be opened: %2.").arg(QDir::toNativeSeparators(fileName), reason);
}

bool ThemeFile::read(const QString &path, QDomDocument &document, ReadError *error,
                     QByteArray *fingerprint)
{
    // The document is emptied first so that every failure leaves it empty. A path that names a
    // directory counts as missing.
    document = QDomDocument();
    if (!QFileInfo(path).isFile())
        return fail(error, Fault::Missing, path, tr("it does not exist"));
    QByteArray xml;
    QString reason;
    if (!readCipherFile(path, xml, &reason))
        return fail(error, Fault::Unreadable, path, reason);
    // The fingerprint is taken before parsing, so a file that deciphers but is then refused still
    // gets one.
    if (fingerprint)
        *fingerprint = fingerprintOf(xml);
    return parse(xml, document, error, path);
}

QStringList ThemeFile::sharedNames(const QDomDocument &document)
{
    // Only records of kinds isElementKind accepts are counted. A record without an objectName
    // counts under the empty name.
    QStringList names; // in order of first use
    QHash<QString, int> uses;
    for (QDomElement record = document.documentElement().firstChildElement(QStringLiteral("widget"));
         !record.isNull(); record = record.nextSiblingElement(QStringLiteral("widget"))) {
        const QString name = record.attribute(QStringLiteral("objectName"));
        // uses[name]++ == 0 holds only on a name's first use, which keeps names in first-use
        // order. For "a", "b", "a" the names are [a, b], and only "a", used twice, gets a line.
        if (isElementKind(ThemeRecord::toInt(record.attribute(QStringLiteral("type")))) && uses[name]++ == 0)
            names << name;
    }
    QStringList lines;
    for (const QString &name : qAsConst(names)) {
        if (uses.value(name) > 1)
            lines << tr("%1 elements are named \"%2\".").arg(uses.value(name)).arg(name);
    }
    return lines;
}

QByteArray ThemeFile::fingerprintOf(const QByteArray &xml)
{
    // SHA-256 of the deciphered bytes: 32 bytes that are equal only for byte-identical documents.
    return QCryptographicHash::hash(xml, QCryptographicHash::Sha256);
}

QByteArray ThemeFile::fingerprintOfFile(const QString &path)
{
    QByteArray xml;
    // Empty for a missing or unreadable file, which no SHA-256 result (always 32 bytes) can equal.
    if (!QFileInfo(path).isFile() || !readCipherFile(path, xml))
        return QByteArray();
    return fingerprintOf(xml);
}

bool ThemeFile::parse(const QByteArray &xml, QDomDocument &document, ReadError *error,
                      const QString &fileName)
{
    document = QDomDocument();
    // Checked before parsing, so a wrong key or a foreign file is reported as no theme rather than
    // as broken XML.
    if (!looksLikeXml(xml))
        return fail(error, Fault::NotATheme, fileName, tr("it is no theme file"));
    QString reason;
    DocumentFault fault = DocumentFault::None;
    if (!parseThemeDocument(xml, document, &reason, &fault)) {
        // DocumentFault::NotWellFormed, and None should the parser ever return it, both become
        // Fault::NotWellFormed.
        const Fault found = fault == DocumentFault::TooDeep               ? Fault::TooDeep
                            : fault == DocumentFault::TooManyElements     ? Fault::TooManyElements
                            : fault == DocumentFault::TooManyChildren     ? Fault::TooManyChildren
                            : fault == DocumentFault::ExternalDefinitions ? Fault::ExternalDefinitions
                                                                          : Fault::NotWellFormed;
        return fail(error, found, fileName, reason);
    }
    // parseThemeDocument has filled the document, so each later refusal must clear it again.
    const QDomElement canvas = canvasRecord(document);
    if (canvas.isNull()) {
        document = QDomDocument();
        return fail(error, Fault::NoCanvas, fileName, tr("it has no background element"));
    }
    // geometryOf clamps the fields to ThemeRecord::maxExtent. A canvas without geometry reads as 0
    // x 0 and passes: only an oversized screen is refused here.
    const QRect size = ThemeRecord::geometryOf(canvas.lastChildElement(QStringLiteral("geometry")));
    if (size.width() > ThemeRecord::maxCanvasSide || size.height() > ThemeRecord::maxCanvasSide) {
        document = QDomDocument();
        return fail(error, Fault::CanvasTooLarge, fileName,
                    tr("its screen of %1 x %2 is larger than %3 x %3")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(ThemeRecord::maxCanvasSide));
    }
    return true;
}

bool ThemeFile::write(const QString &path, const QDomDocument &document, QString *error)
{
    // Any failure to write is reported by writeCipherFile through error.
    QByteArray bytes = writeThemeDocument(document);
    return writeCipherFile(path, bytes, error);
}

QDomElement ThemeFile::canvasRecord(const QDomDocument &document)
{
    // Only direct children of the root named "widgetParent" are searched; the first of CanvasKind
    // is returned and any later ones are ignored.
    for (QDomElement record = document.documentElement().firstChildElement(QStringLiteral("widgetParent"));
         !record.isNull(); record = record.nextSiblingElement(QStringLiteral("widgetParent"))) {
        if (ThemeRecord::toInt(record.attribute(QStringLiteral("type"))) == CanvasKind)
            return record;
    }
    return QDomElement();
}

QSize ThemeFile::storedScreen(const QDomDocument &document)
{
    // A missing canvas or geometry reads as 0 x 0, an empty size, so no element is then brought
    // onto the screen.
    return ThemeRecord::geometryOf(canvasRecord(document).lastChildElement(QStringLiteral("geometry"))).size();
}

QStringList ThemeFile::openingChanges(const QDomDocument &document, const QString &themeFolder)
{
    // Lines are gathered in document order: the canvas first, then each widget record, then one
    // final line counting records of unknown kinds.
    QStringList changes;
    const auto nameOf = [](const QDomElement &record) { return record.attribute(QStringLiteral("objectName")); };
    // A stored number the designer takes as another value: out of range, no
    // number at all, or moved where it can be reached.
    const auto numberChange = [&](const QDomElement &record, const QDomElement &field, int opened) {
        // Nothing is said when the field is missing or when its trimmed text is a number equal to
        // the opened value. " 40 " against 40 is silent; "abc" against 1 gives a line.
        const QString stored = field.text().trimmed();
        bool isNumber = false;
        const qlonglong value = stored.toLongLong(&isNumber);
        if (field.isNull() || (isNumber && value == opened))
            return;
        changes << tr("The %1 \"%2\" of \"%3\" is changed to %4.")
                       .arg(field.tagName(), stored, nameOf(record))
                       .arg(opened);
    };
    // A delay of "3000000000" is held as 2147483647 by toUnsigned, and numberChange reports that
    // change.
    const auto delayChange = [&numberChange](const QDomElement &record) {
        const QDomElement delay = record.lastChildElement(QStringLiteral("imageDelay"));
        numberChange(record, delay, ThemeRecord::toUnsigned(delay.text()));
    };
    // A colour in a form people write by hand is read as what it means.
    const auto colourChanges = [&](const QDomElement &record) {
        // A fontColor placed directly on the record is checked only when the font carries none of
        // its own.
        const QDomElement font = record.lastChildElement(QStringLiteral("font"));
        const bool fontHasColour = !font.lastChildElement(QStringLiteral("fontColor")).isNull();
        const QList<QPair<QDomElement, const char *>> places = {
            {record, "backgroundColor"}, {fontHasColour ? QDomElement() : record, "fontColor"},
            {font, "fontColor"}, {record.lastChildElement(QStringLiteral("style")), "bgColor"},
            {record.lastChildElement(QStringLiteral("style")), "fgColor"},
            {record.lastChildElement(QStringLiteral("style")), "frameColor"}};
        for (const auto &place : places) {
            // On a missing font or style, lastChildElement of the null element is null as well, so
            // those places are skipped.
            const QDomElement field = place.first.lastChildElement(QLatin1String(place.second));
            if (!field.isNull() && ThemeRecord::isReadAsAnotherColour(field.text()))
                changes << tr("The colour \"%1\" of \"%2\" is read as %3.")
                               .arg(field.text(), nameOf(record),
                                    ThemeRecord::colourText(ThemeRecord::toColour(field.text()).rgba()));
        }
    };
    // The canvas gets only delay and colour checks. When there is no canvas, both calls work on
    // null elements and add nothing.
    const QDomElement canvas = canvasRecord(document);
    delayChange(canvas);
    colourChanges(canvas);
    const QSize screen = storedScreen(document);
    int unknown = 0;
    // Keyed by ThemeRecord::displayNumber. The first record to take a number keeps it, and every
    // later record that shares it is reported against that first one.
    QHash<int, QPair<int, QString>> ids; // display number -> id, name
    for (QDomElement record = document.documentElement().firstChildElement(QStringLiteral("widget"));
         !record.isNull(); record = record.nextSiblingElement(QStringLiteral("widget"))) {
        const int kind = ThemeRecord::toInt(record.attribute(QStringLiteral("type")));
        if (!isElementKind(kind)) {
            ++unknown;
            continue;
        }
        const int id = ThemeRecord::toInt(record.attribute(QStringLiteral("globalID")));
        const auto holder = ids.constFind(ThemeRecord::displayNumber(id));
        if (holder == ids.cend())
            ids.insert(ThemeRecord::displayNumber(id), {id, nameOf(record)});
        else if (holder->first == id)
            changes << tr("\"%1\" has the id %2 of \"%3\", by which the display tells elements apart; "
                          "it gets a free one.")
                           .arg(nameOf(record))
                           .arg(id)
                           .arg(holder->second);
        else
            changes << tr("\"%1\" has the id %2, which the display cannot tell from the id %3 of \"%4\"; "
                          "it gets a free one.")
                           .arg(nameOf(record))
                           .arg(id)
                           .arg(holder->first)
                           .arg(holder->second);
        // opened starts from the stored geometry as geometryOf clamps it, and is then adjusted in
        // the same order as the designer: picture size first, then reach on the screen.
        const QDomElement geometry = record.lastChildElement(QStringLiteral("geometry"));
        QRect opened = ThemeRecord::geometryOf(geometry);
        colourChanges(record);
        // Only records that have a geometry take their picture's size.
        if (!geometry.isNull() && (kind == ImageKind || drawsPictures(record))) {
            // The element takes the size of the picture it shows (a bar, of
            // its background picture).
            const QSize size = storedPictureSize(
                record, kind == ImageKind ? QStringLiteral("imagePath") : QStringLiteral("style/bgImagePath"),
                themeFolder);
            // The foreground picture is compared with the background picture when that can be
            // read, and otherwise with the stored size.
            if (kind != ImageKind) {
                const QString foregroundPath = QStringLiteral("style/fgImagePath");
                const QString foreground = foregroundSizeNote(
                    nameOf(record), fieldText(record, foregroundPath),
                    storedPictureSize(record, foregroundPath, themeFolder), size.isValid() ? size : opened.size());
                if (!foreground.isEmpty())
                    changes << foreground;
            }
            // An unreadable picture (invalid size) leaves the stored size in place.
            if (size.isValid() && size != opened.size()) {
                changes << tr("\"%1\" takes the size of its picture, %2 x %3.")
                               .arg(nameOf(record))
                               .arg(size.width())
                               .arg(size.height());
                opened.setSize(size);
            }
        }
        // With no stored screen nothing is moved. openedGeometry keeps a rectangle that overlaps
        // the screen and has a width and height; otherwise it uses reachableGeometry.
        if (!geometry.isNull() && !screen.isEmpty()) {
            const QRect reachable = ThemeRecord::openedGeometry(opened, screen);
            if (reachable != opened)
                changes << tr("\"%1\" lies off the screen or has no width or height, where it cannot be selected; "
                              "it is brought onto the screen.")
                               .arg(nameOf(record));
            opened = reachable;
        }
        // Each stored field is compared with the final opened value, so a single moved element can
        // give up to four lines.
        numberChange(record, geometry.lastChildElement(QStringLiteral("x")), opened.x());
        numberChange(record, geometry.lastChildElement(QStringLiteral("y")), opened.y());
        numberChange(record, geometry.lastChildElement(QStringLiteral("width")), opened.width());
        numberChange(record, geometry.lastChildElement(QStringLiteral("height")), opened.height());
        delayChange(record);
        const ThemeRecord::FontFields font =
            ThemeRecord::readFont(record.lastChildElement(QStringLiteral("font")));
        // "12.6" or "12pt" is not whole: toPointSize makes them 13 and 12. Those changes are
        // reported by the first case, while a plain "12" says nothing.
        bool isWhole = false;
        font.sizeText.trimmed().toLongLong(&isWhole);
        if (font.hasSize && ThemeRecord::isHeldFontSize(font.pointSize) && !isWhole) {
            changes << tr("The font size \"%1\" of \"%2\" is changed to %3 points.")
                           .arg(font.sizeText, nameOf(record))
                           .arg(font.pointSize);
        } else if (font.hasSize && font.pointSize > ThemeRecord::maxFontPointSize) {
            changes << tr("The font size \"%1\" of \"%2\" is changed to %3 points, the largest a theme holds.")
                           .arg(font.sizeText, nameOf(record))
                           .arg(ThemeRecord::maxFontPointSize);
        } else if (font.hasSize && !ThemeRecord::isHeldFontSize(font.pointSize)) {
            changes << tr("The font size \"%1\" of \"%2\" is no size of 1 to %3 points; the element keeps "
                          "the default size.")
                           .arg(font.sizeText, nameOf(record))
                           .arg(ThemeRecord::maxFontPointSize);
        }
    }
    // Records of unknown kinds were skipped above, so they appear here only as a count.
    if (unknown > 0) {
        changes << tr("This theme holds %1 elements that this version cannot show; saving will not keep them.")
                       .arg(unknown);
    }
    return changes;
}
