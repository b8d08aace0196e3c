#ifndef CORVANE_THEMEBACKUP_H
#define CORVANE_THEMEBACKUP_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Backup copies of a theme's unsaved changes: the theme document as it stood,
// enciphered like the theme, named after the theme's file name and the time
// it was taken, in "backup/" beside the theme. A backup belongs to the one
// file it was taken from, and none replaces another.
//
// A backup taken as the program ends must not be lost because it cannot go
// there (the theme's folder renamed or removed while the theme was open, not
// writable, the disk full): it then goes to a backup folder of the program's
// own, where a record names its theme. The next start says where it went,
// and opening the theme offers it like any newer backup.
//
// Theme and folder names are taken literally, whatever characters they hold.
class ThemeBackup
{
    Q_DECLARE_TR_FUNCTIONS(ThemeBackup)

public:
    // The longest file name, in bytes of UTF-8, that file systems take.
    static constexpr int maxFileNameBytes = 255;

    // The theme's file name (all of it), then the time as
    // "_yyyy.MM.dd_hh.mm.ss" and ".ui". A file name too long to keep the
    // whole within maxFileNameBytes is cut, never inside a character, and
    // ends in "~" and 8 hexadecimal digits of its hash. A second backup in
    // the same second puts "-2" (and so on) after the time.
    static QString fileName(const QString &themeFile, const QDateTime &when);
    // The "backup" folder beside the theme file.
    static QString folderBeside(const QString &themeFile);
    // The program's own backup folders, in the order they are tried:
    // "corvane/backup" in the user's data folder ($XDG_DATA_HOME, by default
    // ~/.local/share), then "backup" beside the program.
    static QStringList ownFolders();

    // Writes document, the plain theme XML, as a backup beside the theme. The
    // backup folder is made only inside a theme folder that still exists. No
    // file there is replaced. The path written, or empty with *error saying
    // why.
    static QString writeBeside(const QString &themeFile, const QByteArray &document,
                               const QDateTime &when, QString *error = nullptr);
    // As writeBeside, and where that fails in the first of ownFolders() that
    // takes it, recorded there with its theme for takeUnannounced() and
    // newerThanTheme(). The path written, or empty with *error.
    static QString writeAnywhere(const QString &themeFile, const QByteArray &document,
                                 const QDateTime &when, QString *error = nullptr);

    // The newest backup of themeFile, beside it or recorded for it in one of
    // ownFolders(), when it is newer than the theme file; empty otherwise.
    static QString newerThanTheme(const QString &themeFile);

    struct Moved
    {
        QString themeFile;
        QString backupFile;
    };
    // The backups written to an own folder and not announced yet, oldest
    // first. Each is returned by one call only.
    static QList<Moved> takeUnannounced();
};

#endif
