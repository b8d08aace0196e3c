// Auto-run through an XDG autostart entry:
// $XDG_CONFIG_HOME/autostart/<program>.desktop, Exec= the quoted executable.

#include "autorun.h"
#include "wholefile.h"
#include "settingslogging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Defines the lcSensors category so that info messages and above show unless the logging rules say
// otherwise.
QString configHome()
{
    // XDG base directory rules ignore relative values.
    const QString fromEnvironment = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment))
        return fromEnvironment;
    return QDir::homePath() + QStringLiteral("/.config");
}

QString executablePath()
{
    // setEnabled writes this path and isEnabled compares against it, so both sides use the same
    // string.
    return QCoreApplication::applicationFilePath();
}

// Exec= value for one argument: quoted, with the characters that are
// special inside quotes escaped, then the string escapes of the entry
// format applied on top, and literal percent signs doubled.
QString execValue(const QString &program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Percent doubling and backslash doubling touch different characters, so their order does not
    // matter. The backslash doubling must come after the quoting loop so that each backslash that
    // loop added is escaped again at the string level: a"b becomes a\"b, then a\\"b, and the value
    // is "a\\"b" in quotes.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The program an Exec= value starts: undoes execValue, and also reads an
// unquoted first word.
QString programOfExec(const QString &value)
{
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // The first pass undoes the string escapes of the entry format. A lone backslash at the
        // very end is kept as it is, and an unknown escape keeps the character after the
        // backslash.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            if (next == QLatin1Char('s'))
                unescaped += QLatin1Char(' ');
            else if (next == QLatin1Char('n'))
                unescaped += QLatin1Char('\n');
            else if (next == QLatin1Char('t'))
                unescaped += QLatin1Char('\t');
            else if (next == QLatin1Char('r'))
                unescaped += QLatin1Char('\r');
            else
                unescaped += next;
        } else {
            unescaped += c;
        }
    }
    QString program;
    const QString text = unescaped.trimmed();
    // The second pass reads the quoted argument, so "a\"b" yields a"b.
    if (text.startsWith(QLatin1Char('"'))) {
        bool closed = false;
        for (int i = 1; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('\\') && i + 1 < text.size()) {
                program += text.at(++i);
            } else if (c == QLatin1Char('"')) {
                closed = true;
                break;
            } else {
                program += c;
            }
        }
        // An opening quote without a closing one gives an empty program.
        if (!closed)
            return QString();
    } else {
        // An unquoted value ends at its first space; a tab does not end it.
        program = text.section(QLatin1Char(' '), 0, 0);
    }
    // Percent signs are restored last, after both escape layers have been removed.
    program.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return program;
}

} // namespace

QString AutoRun::entryPath()
{
    // completeBaseName drops only the last suffix, so an executable named corvane.bin gets the
    // entry corvane.desktop.
    const QString program = QFileInfo(executablePath()).completeBaseName();
    return configHome() + QStringLiteral("/autostart/") + program + QStringLiteral(".desktop");
}

bool AutoRun::setEnabled(bool on)
{
    const QString path = entryPath();
    if (!on) {
        // Removing an entry that is not there counts as success.
        if (!QFile::exists(path))
            return true;
        if (!QFile::remove(path)) {
            qCWarning(lcSettings) << "cannot remove autostart entry" << path;
            return false;
        }
        return true;
    }

    const QString program = executablePath();
    // execValue does not escape line breaks, and one would split the Exec= line, so such a path is
    // refused.
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r'))) {
        qCWarning(lcSettings) << "executable path cannot be written into an autostart entry" << program;
        return false;
    }
    // mkpath also succeeds when the autostart folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcSettings) << "cannot create" << QFileInfo(path).absolutePath();
        return false;
    }
    const QByteArray entry = "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Corvane\n"
                             "Exec=" + execValue(program).toUtf8() + "\n"
                             "Terminal=false\n"
                             "X-GNOME-Autostart-enabled=true\n";
    QString reason;
    if (!WholeFile::write(path, entry, &reason)) {
        qCWarning(lcSettings) << "cannot write autostart entry" << path << reason;
        return false;
    }
    return true;
}

bool AutoRun::isEnabled()
{
    if (!WholeFile::isRegularFile(entryPath()))
        return false;
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    // UTF-8 matches the encoding that setEnabled writes.
    in.setCodec("UTF-8");
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Each group header switches the state, so only keys inside [Desktop Entry] are read, not
        // those of later groups.
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        // The key is trimmed, so "Exec = ..." matches, but a localized key such as Exec[xx] does
        // not; programOfExec trims the value.
        if (equals < 0 || line.left(equals).trimmed() != QLatin1String("Exec"))
            continue;
        // The first Exec line of the main group decides, and any later one is not read.
        return programOfExec(line.mid(equals + 1)) == executablePath();
    }
    // An entry with no Exec line in its main group counts as off.
    return false;
}
