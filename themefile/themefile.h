#ifndef CORVANE_THEMEFILE_H
#define CORVANE_THEMEFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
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
    // saying why, for a file that cannot be used.
    static bool read(const QString &path, QDomDocument &document, ReadError *error = nullptr);

    // The same checks on a deciphered document; fileName only names it in
    // the message.
    static bool parse(const QByteArray &xml, QDomDocument &document, ReadError *error = nullptr,
                      const QString &fileName = QString());

    // Writes document enciphered to path, atomically. False, with *error
    // (when given) saying why, when it could not be written; the old file is
    // then untouched.
    static bool write(const QString &path, const QDomDocument &document, QString *error = nullptr);

    // The canvas record ("widgetParent" of type 1) of a document; null when
    // there is none.
    static QDomElement canvasRecord(const QDomDocument &document);

    // What opening the document in the designer changes or leaves out,
    // one line each: element records of kinds this version does not know,
    // font sizes, positions, sizes and picture delays outside what a record
    // may hold or not numbers at all. Empty when the theme opens as it is
    // stored.
    static QStringList openingChanges(const QDomDocument &document);
};

#endif
