#include "themebackup.h"

#include "designerlogging.h"
#include "settingsfile.h"
#include "themecipher.h"
#include "wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The part of a backup's name after the theme's file name; only digits vary.
// A backup taken in the same second as another of its theme takes the next
// free number after the time ("_2026.01.02_10.00.00-2.ui").
const char timeFormat[] = "_yyyy.MM.dd_hh.mm.ss";
const char timePattern[] = "_\\d{4}\\.\\d\\d\\.\\d\\d_\\d\\d\\.\\d\\d\\.\\d\\d(-\\d+)?\\.ui";
constexpr int timeAndSuffixBytes = sizeof("_0000.00.00_00.00.00.ui") - 1;
constexpr int maxCopiesInOneSecond = 999;
constexpr int copyNumberBytes = sizeof("-999") - 1;
// A file name too long to keep whole is cut and told apart from the others
// cut alike by this many hexadecimal digits of its hash, after a "~".
constexpr int hashDigits = 8;

// Each own folder's record: group "backups" maps a backup's file name to
// its theme file, group "announced" holds the names already told.
const char recordName[] = "backups.ini";
const char backupsGroup[] = "backups";
const char announcedGroup[] = "announced";

// The longest start of text that takes at most bytes of UTF-8 and ends on
// the boundary of a character as the reader sees it (so neither inside a
// UTF-8 sequence nor between a letter and its accent).
QString fitToBytes(const QString &text, int bytes)
{
    if (text.toUtf8().size() <= bytes)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int end = 0;
    for (int next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
        if (text.leftRef(next).toUtf8().size() > bytes)
            break;
        end = next;
    }
    return text.left(end);
}

// The theme's whole file name: backups belong to the one file they were
// taken from, whatever other themes beside it are called ("clock.v2.ui" and
// "clock.v2-2.ui" share no backup).
QString backupBaseName(const QString &themeFile)
{
    const QString name = QFileInfo(themeFile).fileName();
    const int room = ThemeBackup::maxFileNameBytes - timeAndSuffixBytes - copyNumberBytes;
    if (name.toUtf8().size() <= room)
        return name;
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    return fitToBytes(name, room - hashDigits - 1) + QLatin1Char('~') + QString::fromLatin1(hash.left(hashDigits));
}

QString backupName(const QString &themeFile, const QDateTime &when, int copy)
{
    const QString number = copy > 1 ? QStringLiteral("-%1").arg(copy) : QString();
    return backupBaseName(themeFile) + when.toString(QLatin1String(timeFormat)) + number + QStringLiteral(".ui");
}

QString themeKey(const QString &themeFile)
{
    return QDir::cleanPath(QFileInfo(themeFile).absoluteFilePath());
}

// Writes the backup under the first of its names that no file holds yet: no
// backup replaces another, not even one that another instance of the
// program writes in the same second.
QString writeInto(const QString &folder, const QString &themeFile, const QDateTime &when,
                  const QByteArray &document, QString *error)
{
    QByteArray bytes = document;
    cipherData(bytes);
    for (int copy = 1; copy <= maxCopiesInOneSecond; ++copy) {
        const QString path = QDir(folder).filePath(backupName(themeFile, when, copy));
        QString reason;
        switch (WholeFile::create(path, bytes, &reason)) {
        case WholeFile::Creation::Written:
            return path;
        case WholeFile::Creation::Taken:
            continue;
        case WholeFile::Creation::Failed:
            if (error)
                *error = ThemeBackup::tr("Cannot write %1: %2").arg(path, reason);
            return QString();
        }
    }
    if (error)
        *error = ThemeBackup::tr("More than %1 backups of the theme were taken in one second.")
                     .arg(maxCopiesInOneSecond);
    return QString();
}

} // namespace

QString ThemeBackup::fileName(const QString &themeFile, const QDateTime &when)
{
    return backupName(themeFile, when, 1);
}

QString ThemeBackup::folderBeside(const QString &themeFile)
{
    return QFileInfo(themeFile).absolutePath() + QStringLiteral("/backup");
}

QStringList ThemeBackup::ownFolders()
{
    QStringList folders;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty())
        folders << data + QStringLiteral("/corvane/backup");
    folders << QCoreApplication::applicationDirPath() + QStringLiteral("/backup");
    return folders;
}

QString ThemeBackup::writeBeside(const QString &themeFile, const QByteArray &document,
                                 const QDateTime &when, QString *error)
{
    // A folder renamed or removed while its theme was open is not made
    // again for the backup alone.
    const QDir themeFolder = QFileInfo(themeFile).absoluteDir();
    if (!themeFolder.exists()) {
        if (error)
            *error = tr("The theme's folder %1 no longer exists.").arg(themeFolder.path());
        return QString();
    }
    const QString folder = folderBeside(themeFile);
    if (!QFileInfo(folder).isDir() && !themeFolder.mkdir(QStringLiteral("backup"))) {
        if (error)
            *error = tr("The folder %1 cannot be made.").arg(folder);
        return QString();
    }
    return writeInto(folder, themeFile, when, document, error);
}

QString ThemeBackup::writeAnywhere(const QString &themeFile, const QByteArray &document,
                                   const QDateTime &when, QString *error)
{
    QString reason;
    const QString beside = writeBeside(themeFile, document, when, &reason);
    if (!beside.isEmpty())
        return beside;
    QString unrecorded;
    const QStringList folders = ownFolders();
    for (const QString &folder : folders) {
        QString failure = tr("The folder %1 cannot be made.").arg(folder);
        const QString written =
            QDir().mkpath(folder) ? writeInto(folder, themeFile, when, document, &failure) : QString();
        if (written.isEmpty()) {
            qCWarning(lcDesigner) << "backup not written to" << folder << failure;
            continue;
        }
        if (SettingsFile(QDir(folder).filePath(QLatin1String(recordName)))
                .write(QLatin1String(backupsGroup), {{QFileInfo(written).fileName(), themeKey(themeFile)}}))
            return written;
        // Kept, though no start will name it: the record is what tells.
        qCWarning(lcDesigner) << "backup" << written << "cannot be recorded";
        unrecorded = written;
    }
    if (unrecorded.isEmpty() && error)
        *error = reason;
    return unrecorded;
}

QString ThemeBackup::newerThanTheme(const QString &themeFile)
{
    const QFileInfo theme(themeFile);
    if (!theme.isFile())
        return QString();
    QFileInfoList candidates;
    // Only names of fileName's form: "clock.ui_*.ui" would also take in the
    // backups of a theme "clock.ui_big" beside it, and "[" or "*" in a name
    // would be read as a pattern.
    const QRegularExpression ownName(QLatin1Char('^') + QRegularExpression::escape(backupBaseName(themeFile))
                                     + QLatin1String(timePattern) + QLatin1Char('$'));
    const QFileInfoList beside = QDir(folderBeside(themeFile)).entryInfoList(QDir::Files);
    for (const QFileInfo &file : beside) {
        // An empty one was made by a program that ended (or a machine that
        // stopped) before the backup was written into it.
        if (ownName.match(file.fileName()).hasMatch() && file.size() > 0)
            candidates << file;
    }
    const QString key = themeKey(themeFile);
    const QStringList folders = ownFolders();
    for (const QString &folder : folders) {
        const QVariantMap recorded =
            SettingsFile(QDir(folder).filePath(QLatin1String(recordName))).group(QLatin1String(backupsGroup));
        for (auto it = recorded.cbegin(); it != recorded.cend(); ++it) {
            const QFileInfo file(QDir(folder).filePath(it.key()));
            if (it.value().toString() == key && file.isFile())
                candidates << file;
        }
    }
    const auto newest = std::max_element(candidates.cbegin(), candidates.cend(),
                                         [](const QFileInfo &a, const QFileInfo &b) {
                                             return a.lastModified() < b.lastModified();
                                         });
    if (newest == candidates.cend() || newest->lastModified() <= theme.lastModified())
        return QString();
    return newest->absoluteFilePath();
}

QList<ThemeBackup::Moved> ThemeBackup::takeUnannounced()
{
    QList<QPair<QDateTime, Moved>> found;
    const QStringList folders = ownFolders();
    for (const QString &folder : folders) {
        const SettingsFile record(QDir(folder).filePath(QLatin1String(recordName)));
        const QVariantMap backups = record.group(QLatin1String(backupsGroup));
        const QVariantMap announced = record.group(QLatin1String(announcedGroup));
        for (auto it = backups.cbegin(); it != backups.cend(); ++it) {
            const QFileInfo file(QDir(folder).filePath(it.key()));
            if (announced.value(it.key()).toBool() || !file.isFile())
                continue;
            if (!record.write(QLatin1String(announcedGroup), {{it.key(), true}}))
                qCWarning(lcDesigner) << "backup" << file.filePath() << "may be announced again";
            found.append({file.lastModified(), {it.value().toString(), file.absoluteFilePath()}});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Moved> moved;
    for (const auto &entry : qAsConst(found))
        moved << entry.second;
    return moved;
}
