#ifndef CORVANE_THEMEFILE_H
#define CORVANE_THEMEFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QSize>
#include <QString>
#include <QStringList>

// A theme file on disk: the enciphered theme document (root "ui", the canvas
// record "widgetParent" of type 1, then one "widget" record per element).
// Everyone who opens a theme (the designer, the preview, the build, the list
// of sensors a theme shows) reads it through read(), so a theme that cannot
// be used fails alike everywhere, with one message.
class ThemeFile
{
    Q_DECLARE_TR_FUNCTIONS(ThemeFile)

public:
    ThemeFile() = delete;

    enum class Fault {
        None,
        Missing,
        Unreadable,
        NotATheme,      // deciphers to no XML at all
        NotWellFormed,
        TooDeep,
        TooManyElements, // beyond maxThemeDocumentElements
        TooManyChildren, // an element holding more than maxThemeRecordChildren
        ExternalDefinitions, // needs a document type definition outside the file
        NoCanvas,
        CanvasTooLarge, // beyond ThemeRecord::maxCanvasSide
    };

    // Why a theme file could not be used.
    struct ReadError
    {
        Fault fault = Fault::None;
        QString fileName;
        QString reason;

        // "The theme file <name> cannot be opened: <reason>."
        QString message() const;
    };

    // Reads, deciphers and parses the theme file at path and checks its
    // canvas record. False, with document left empty and *error (when given)
    // saying why, for a file that cannot be used. *fingerprint (when given)
    // becomes that of the content read.
    static bool read(const QString &path, QDomDocument &document, ReadError *error = nullptr,
                     QByteArray *fingerprint = nullptr);

    // The same checks on a deciphered document; fileName only names it in
    // the message.
    static bool parse(const QByteArray &xml, QDomDocument &document, ReadError *error = nullptr,
                      const QString &fileName = QString());

    // Writes document enciphered to path, atomically. False, with *error
    // (when given) saying why, when it could not be written; the old file is
    // then untouched.
    static bool write(const QString &path, const QDomDocument &document, QString *error = nullptr);

    // What a theme file holds, in a few bytes, to tell whether it changed
    // since: equal fingerprints, equal content. Of the deciphered document
    // xml, or of the file at path (empty when it cannot be read).
    static QByteArray fingerprintOf(const QByteArray &xml);
    static QByteArray fingerprintOfFile(const QString &path);

    // The canvas record ("widgetParent" of type 1) of a document; null when
    // there is none.
    static QDomElement canvasRecord(const QDomDocument &document);
    // The size of the screen the canvas record stores; empty when it stores
    // none, and then no element is brought within reach on it.
    static QSize storedScreen(const QDomDocument &document);

    // What opening the document in the designer changes, leaves out or
    // finds amiss, one line each: element records of kinds this version does
    // not know; font sizes, positions, sizes and picture delays outside what
    // a record may hold or not whole numbers, with the value found and the
    // value used; colours read as another value than their plain hexadecimal
    // one (ThemeRecord::toColour); image elements, and progress bars drawn
    // from pictures, whose (background) picture found in themeFolder has
    // another size than stored, and bars whose foreground picture differs
    // from them; elements that show nothing on the screen
    // (ThemeRecord::openedGeometry) and ids that the display would take for
    // another's (equal in their low byte). Empty when the theme opens as it
    // is stored.
    static QStringList openingChanges(const QDomDocument &document, const QString &themeFolder);
    // Says that the foreground picture at path of the progress bar name, of
    // size picture, differs from its bar's size; empty when the sizes agree
    // or there is no picture.
    static QString foregroundSizeNote(const QString &name, const QString &path, QSize picture, QSize bar);
    // A line for each name that more than one element of the document
    // bears: nothing tells them apart in the pane.
    static QStringList sharedNames(const QDomDocument &document);
};

#endif
