#ifndef CORVANE_DESKTOPRUN_H
#define CORVANE_DESKTOPRUN_H

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

// What a process takes from its desktop once, at its start (the font dpi, the
// scale factor), is tested by running the current test row again in a child
// of this test program with the desktop's variable set. The child knows
// itself by the marker variable, which carries what the parent hands it.
namespace desktoprun {

inline const char *const marker = "CORVANE_TEST_DESKTOP";

// True in the child; *shared (when given) is what the parent handed over.
// From then on the child's fonts take the desktop's font dpi, as the
// program's do: the test main pins them at 96 dpi.
inline bool inChild(QString *shared = nullptr)
{
    if (shared)
        *shared = qEnvironmentVariable(marker);
    const bool child = qEnvironmentVariableIsSet(marker);
    if (child)
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    return child;
}

// Runs the current test function's current row in a child with the
// "NAME=value" settings of desktop; true when it passed. What it printed
// goes to *output.
inline bool passesOn(const QStringList &desktop, const QString &shared, QByteArray *output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &setting : desktop)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    environment.insert(QString::fromLatin1(marker), shared);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                             QLatin1String(QTest::currentDataTag()))});
    const bool ended = child.waitForFinished(240000);
    *output = child.readAll();
    return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

} // namespace desktoprun

#endif
