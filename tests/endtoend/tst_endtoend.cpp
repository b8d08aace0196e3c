// The program as it ships, started as a process of its own beside a theme
// folder, with its sensors read from a fake /proc and /sys and the simulated
// display played by the bridge built into it (devicebridge.h).

#include "filetraps.h"
#include "themebuild.h"
#include "themefixture.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

#include <iterator>
#include <memory>
#include <unistd.h>

using namespace fixture;

namespace {
// Deadlines only: sanitizers and a busy machine slow everything down.
constexpr int deadlineMs = 30000;

// The fast sensor items 1 to 13 as the fake tree below reads (CPU at 45.5 °C,
// 3000 MHz, idle; no fan or GPU; 12000 MB of RAM used, 4000 MB free, 75 % load).
constexpr int fastSensorValues[] = {45, 3000, 0, 0, 0, 0, 0, 0, 0, 12000, 4000, 75, 0};
}

class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(loadTestFont()); }

    // The program's folder as a user has it: the program, config.dat, config.ini
    // and a theme folder; beside them the fake root the sensors read.
    void init()
    {
        folder.reset(new QTemporaryDir(QDir::currentPath() + "/run-XXXXXX"));
        QVERIFY(folder->isValid());
        lines.clear();
        kinds.clear();
        latest.clear();
        // Hard links keep the program's own folder what applicationDirPath() says.
        for (const QString &file : {QStringLiteral(PROGRAM), QStringLiteral(SENSOR_LIBRARY)}) {
            const QString target = path(file == PROGRAM ? "corvane" : "config.dat");
            QVERIFY(::link(QFile::encodeName(file), QFile::encodeName(target)) == 0 || QFile::copy(file, target));
        }

        writeFile("root/proc/stat", "cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 100 0 100 800 0 0 0 0 0 0\n");
        writeFile("root/proc/meminfo", "MemTotal: 16384000 kB\nMemFree: 1000000 kB\nMemAvailable: 4096000 kB\n");
        writeFile("root/proc/cpuinfo", "processor\t: 0\nmodel name\t: Fake CPU\n\n");
        writeFile("root/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "3000000\n");
        writeFile("root/sys/class/hwmon/hwmon0/name", "k10temp\n");
        writeFile("root/sys/class/hwmon/hwmon0/temp1_input", "45500\n");
        writeFile("root/sys/class/hwmon/hwmon0/temp1_label", "Tctl\n");

        themePath = path("theme_e2e/e2e.ui");
        QVERIFY(writePicture(path("theme_e2e/images/logo.png"), QSize(40, 30), QColor(200, 40, 40, 128)));
        QVERIFY(writeTheme(themePath, {canvasXml(320, 240, 0, "ff102030"), textXml(1, 10, 10, "RAM"),
                                       numberXml(2, 10, 50, testFamily, 12, false, 12),
                                       numberXml(3, 10, 90, testFamily, 12, false, 1),
                                       imageXml(4, 100, 100, 40, 30, "./images/logo.png"),
                                       dateTimeXml(5, 10, 200, "HH:mm:ss")}));
        writeFile("config.ini", "[targetUi]\nuiPath=" + themePath.toUtf8()
                                    + "\n[setting]\nbrightness=80\n[blTurnOffTime]\ntime=5\n");

        QVERIFY(server.listen(path("device")));
    }

    void cleanup()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        delete device;
        device = nullptr;
        server.close();
    }

    void sendsFramesDownloadsAndEndsOnSigterm()
    {
        startProgram();
        // A whole turn of the three data frames, one after the other.
        QTRY_VERIFY_WITH_TIMEOUT(kinds.contains("023"), deadlineMs);

        // The theme's numbers (globalID 2 and 3) bound to RAM load and CPU temperature.
        QCOMPARE(latest[0x00], QByteArray::fromHex("000203004b04002d") + QByteArray(56, '\0'));

        QByteArray fast = QByteArray::fromHex("0214");
        for (int index = 1; index <= int(std::size(fastSensorValues)); ++index) {
            const int value = fastSensorValues[index - 1];
            fast.append(char(index)).append(char(value >> 8)).append(char(value));
        }
        QCOMPARE(latest[0x02].left(fast.size()).toHex(' '), fast.toHex(' '));

        // RAM figures that cannot be read: no load is sent (00 00) instead
        // of the last one, until they can be read again.
        const QByteArray meminfo = readFile(path("root/proc/meminfo"));
        writeFile("root/proc/meminfo", "MemTotal: gone\n");
        QTRY_COMPARE_WITH_TIMEOUT(latest[0x00].left(8).toHex(), QByteArray("000203000004002d"), deadlineMs);
        writeFile("root/proc/meminfo", meminfo);
        QTRY_COMPARE_WITH_TIMEOUT(latest[0x00].left(8).toHex(), QByteArray("000203004b04002d"), deadlineMs);

        const QByteArray time = latest[0x03];
        QCOMPARE(time.left(3), QByteArray::fromHex("030115"));
        const QDateTime sent(QDate(2000 + quint8(time.at(3)), time.at(4), time.at(5)),
                             QTime(time.at(6), time.at(7), time.at(8)));
        QVERIFY2(qAbs(sent.secsTo(QDateTime::currentDateTime())) < 60, qPrintable(sent.toString()));
        QCOMPARE(quint8(time.at(9)), quint8(sent.date().dayOfWeek() + 5 * 8));
        QCOMPARE(quint8(time.at(10)), quint8(80));

        const int before = lines.size();
        command("press pushButton_download");
        QTRY_VERIFY_WITH_TIMEOUT(find("file ", before) >= 0, deadlineMs);
        QVERIFY(find("report 017265736574", before) >= 0); // "reset" before the transfer
        const QByteArray built = readFile(path("img.dat"));
        QCOMPARE(built, buildThemeImage(themePath, 0).bytes);
        QCOMPARE(lines.at(find("file ", before)),
                 "file img.dat " + QByteArray::number(built.size()) + ' '
                     + QCryptographicHash::hash(built, QCryptographicHash::Sha1).toHex());

        // The program takes the display back and goes on sending.
        QTRY_VERIFY_WITH_TIMEOUT(find("report 0", find("file ", before)) >= 0, deadlineMs);
        endProgram();
    }

    void reconnectsAfterUnplugMidDownload()
    {
        startProgram();
        QTRY_VERIFY_WITH_TIMEOUT(find("report 0") >= 0, deadlineMs);

        const int before = lines.size();
        command("unplug-at 3");
        command("press pushButton_download");
        QTRY_VERIFY_WITH_TIMEOUT(find("unplugged", before) >= 0, deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(find("status usb disconnect", before) >= 0, deadlineMs);
        QCOMPARE(find("file ", before), -1);

        const int plugged = lines.size();
        command("plug");
        QTRY_VERIFY_WITH_TIMEOUT(find("report 0", plugged) >= 0, deadlineMs);
        endProgram();
    }

    // Its output into a pipe whose reader has gone ("| head -c 1"), it goes on.
    void keepsRunningWhenItsOutputIsClosed()
    {
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        ::close(ends[0]);
        startProgram(ends[1]);
        ::close(ends[1]);
        QTRY_VERIFY_WITH_TIMEOUT(find("report 0") >= 0 || program.state() == QProcess::NotRunning, deadlineMs);
        endProgram();
    }

private:
    QString path(const QString &relative) const { return folder->filePath(relative); }

    void writeFile(const QString &relative, const QByteArray &content) { QVERIFY(::writeFile(path(relative), content)); }

    // errorChannel >= 0: the program's standard error, with every log line on.
    void startProgram(int errorChannel = -1)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CORVANE_SYSROOT", path("root"));
        environment.insert("CORVANE_DEVICE_SOCKET", server.fullServerName());
        // Its own single-instance socket, apart from any other Corvane.
        environment.insert("XDG_RUNTIME_DIR", folder->path());
        if (errorChannel >= 0)
            environment.insert("QT_LOGGING_RULES", "corvane.*.debug=true");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        const int ownError = errorChannel >= 0 ? ::dup(STDERR_FILENO) : -1;
        if (ownError >= 0)
            ::dup2(errorChannel, STDERR_FILENO);
        program.start(path("corvane"), QStringList());
        if (ownError >= 0 && ::dup2(ownError, STDERR_FILENO) >= 0)
            ::close(ownError);
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), deadlineMs);
        device = server.nextPendingConnection();
        connect(device, &QLocalSocket::readyRead, this, [this] {
            while (device->canReadLine()) {
                lines << device->readLine().trimmed();
                if (!lines.last().startsWith("report "))
                    continue;
                const QByteArray report = QByteArray::fromHex(lines.last().mid(7));
                kinds += char('0' + report.at(0));
                latest[report.at(0)] = report;
            }
        });
    }
    void command(const QByteArray &line) { device->write(line + '\n'); }

    // Index of the first line from `from` on that starts with prefix, or -1.
    int find(const QByteArray &prefix, int from = 0) const
    {
        for (int i = from; i < lines.size(); ++i)
            if (lines.at(i).startsWith(prefix))
                return i;
        return -1;
    }

    // SIGTERM ends the program as the tray's exit does: threads stopped, every
    // handle closed, nothing leaked, exit code 0.
    void endProgram()
    {
        program.terminate();
        QVERIFY(program.waitForFinished(deadlineMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(find("end ") >= 0, deadlineMs);
        QCOMPARE(find("fault "), -1);
        QCOMPARE(lines.at(find("end ")), QByteArray("end 0"));
    }

    std::unique_ptr<QTemporaryDir> folder;
    QString themePath;
    QLocalServer server;
    QLocalSocket *device = nullptr;
    QProcess program;
    QByteArrayList lines;
    QByteArray kinds;              // one character per report: '0', '2', '3', or '1' for a command
    QMap<char, QByteArray> latest; // the last report of each kind
};

QTEST_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
