// The program's config.ini, a theme's config.ini with its startup picture,
// and the autostart entry.

#include "autorun.h"
#include "filetraps.h"
#include "settingsfile.h"
#include "settingsstore.h"
#include "themesettings.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class tst_SettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir::setCurrent(m_dir->path()));
        qputenv("XDG_CONFIG_HOME", m_dir->filePath("xdg").toLocal8Bit());
    }

    void cleanup()
    {
        qputenv("XDG_CONFIG_HOME", m_configHome);
        m_dir.reset();
    }

    // The keys other copies of the program and the user's own edits rely on.
    void storedInTheirGroups()
    {
        const QString uiPath = QString::fromUtf8("/home/u/theme_天气/ui.xml");
        QVERIFY(setConfigLanguage(QStringLiteral("zh_CN_Traditional")));
        QVERIFY(setConfigUiPath(uiPath));
        QVERIFY(setDefaultDeviceNames("eth0", "AMD GPU 73bf", "Fake SSD", "Speakers"));
        QVERIFY(setConfigBlTurnOffTime(30));
        QVERIFY(setConfigBrightness(0)); // the device takes 1 to 255
        QVERIFY(setConfigDisplay(3));

        QSettings file("config.ini", QSettings::IniFormat);
        const QList<QPair<QString, QString>> stored{
            {"setting/language", "zh_CN_Traditional"}, {"setting/brightness", "1"}, {"targetUi/uiPath", uiPath},
            {"defaultDeviceName/networkName", "eth0"}, {"defaultDeviceName/gpuName", "AMD GPU 73bf"},
            {"defaultDeviceName/diskName", "Fake SSD"}, {"defaultDeviceName/audioName", "Speakers"},
            {"blTurnOffTime/time", "30"}, {"display/dir", "3"}};
        for (const auto &entry : stored)
            QCOMPARE(file.value(entry.first).toString(), entry.second);
    }

    void handEditedFile()
    {
        QVERIFY(setConfigBrightness(10)); // what is read next comes from the file, not from this
        // "[port/backup]" sorts between "[port]" and the port's name.
        QVERIFY(writeFile("config.ini", "[connectType]\nisUart=true\n\n[port]\nname=/dev/ttyUSB0\n[port/backup]\n"
                                        "name=ttyS0\n[display]\ndir=sideways\n[setting]\nbrightness=\n"));
        QCOMPARE(configIsUart(), true);
        QCOMPARE(configPortName(), QStringLiteral("/dev/ttyUSB0"));
        // Text where a number belongs reads as 0.
        QCOMPARE(configDisplay(), 0);
        QCOMPARE(configBrightness(), 0);
    }

    // A replacement of the same size that carries the old file's times (a
    // copy restored with them, or one written within the same clock tick) is
    // read, not taken for the file read before.
    void replacedFileReadAgain()
    {
        QVERIFY(writeFile("config.ini", "[port]\nname=ttyS0\n"));
        QCOMPARE(configPortName(), QStringLiteral("ttyS0"));
        struct stat before {};
        QVERIFY(::stat("config.ini", &before) == 0);
        QVERIFY(replaceFile("config.ini", "[port]\nname=ttyS1\n"));
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, "config.ini", times, 0) == 0);
        QCOMPARE(configPortName(), QStringLiteral("ttyS1"));
    }

    void autoRun_data()
    {
        QTest::addColumn<QByteArray>("found"); // the entry already on disk; EXE: this executable
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no entry") << QByteArray() << false;
        QTest::newRow("another copy's entry is off")
            << QByteArray("[Desktop Entry]\nType=Application\nExec=\"/opt/old/corvane\"\n") << false;
        QTest::newRow("written by hand, unquoted, after another group")
            << QByteArray("[Other Group]\nExec=/elsewhere\n[Desktop Entry]\nExec=EXE --minimized\n") << true;
    }

    void autoRun()
    {
        QFETCH(QByteArray, found);
        const QByteArray program = QCoreApplication::applicationFilePath().toUtf8();
        const QString entry = m_dir->filePath("xdg/autostart/")
            + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".desktop";
        QCOMPARE(AutoRun::entryPath(), entry);
        if (found.isEmpty()) {
            // Off without an entry changes nothing.
            QVERIFY(AutoRun::setEnabled(false));
            QVERIFY(!QDir(m_dir->filePath("xdg")).exists());
        } else {
            // Bare, a path with a blank (the build in "my corvane's") would be two words.
            QVERIFY(writeFile(entry, found.replace("EXE", program.contains(' ') ? '"' + program + '"' : program)));
        }
        QTEST(AutoRun::isEnabled(), "enabled");

        QVERIFY(AutoRun::setEnabled(true));
        QVERIFY(AutoRun::isEnabled());
        const QByteArray written = readFile(entry);
        QVERIFY(written.startsWith("[Desktop Entry]\n"));
        QVERIFY(written.contains("\nType=Application\n"));
        QVERIFY(written.contains("\nExec=\"" + program + "\"\n"));
        QVERIFY(AutoRun::setEnabled(false));
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!AutoRun::isEnabled());
    }

    // Saved beside other keys, as the device's loader reads them.
    void savedKeysRoundTrip()
    {
        // A folder path that runs through a plain file cannot hold config.ini.
        QVERIFY(QFile(m_dir->filePath("plain-file")).open(QIODevice::WriteOnly));
        QVERIFY(!saveStartupPicConfig(m_dir->filePath("plain-file"), QString(), 0, 0, Qt::black));
        QVERIFY(writeFile(m_dir->filePath("config.ini"), "[other]\nkey=7\n"));
        QVERIFY(saveStartupPicConfig(m_dir->path(), QStringLiteral("./images/start0.png"), 65535, 500,
                                     QColor(0x12, 0x34, 0x56)));
        QSettings settings(m_dir->filePath("config.ini"), QSettings::IniFormat);
        QCOMPARE(settings.value("other/key").toInt(), 7);
        settings.beginGroup(QStringLiteral("StartupPic"));
        QCOMPARE(QStringList({settings.value("path").toString(), settings.value("totalMs").toString(),
                              settings.value("delayMs").toString(), settings.value("bgColor").toString()}),
                 QStringList({"./images/start0.png", "65535", "500", "ff123456"}));
    }

    // Two writers of one config.ini (two programs sharing it, one through a
    // link in another folder) each set their own keys at the same time: a
    // write waits a moment at most for the other's, and every write that is
    // saved keeps what the other saved.
    void twoWritersKeepEachOthersKeys()
    {
        QVERIFY(writeFile("config.ini", "") && QDir().mkdir("elsewhere")
                && QFile::link(m_dir->filePath("config.ini"), "elsewhere/config.ini"));
        const auto writeKeys = [](const QString &file, const QString &group, int *saved) {
            for (int key = 0; key < 30; ++key)
                *saved += SettingsFile(file).write(group, {{QString("k%1").arg(key), key}});
        };
        int saved[2] = {0, 0};
        std::unique_ptr<QThread> other(
            QThread::create(writeKeys, QStringLiteral("elsewhere/config.ini"), QStringLiteral("w1"), &saved[1]));
        other->start();
        writeKeys("config.ini", "w0", &saved[0]);
        QVERIFY(other->wait(120000));
        QVERIFY(saved[0] + saved[1] > 0);
        QCOMPARE(SettingsFile("config.ini").group("w0").size(), saved[0]);
        QCOMPARE(SettingsFile("config.ini").group("w1").size(), saved[1]);
    }

    // A lock another program holds makes a write fail at once, saying so; a
    // lock whose writer died blocks no one, whoever's it was; the draft goes
    // beside the file, whatever the temporary folder, and nothing is left,
    // not even what a killed write of this user left.
    void writeWhateverTheLock_data()
    {
        QTest::addColumn<QString>("lock"); // "held", or the mode of root's lock left for nobody's write
        QTest::addColumn<bool>("saved");
        QTest::newRow("held by another program") << "held" << false;
        QTest::newRow("another user's, readable to all") << "0644" << true;
        QTest::newRow("another user's, readable by no one else") << "0600" << true;
        QTest::newRow("none, temporary folder unusable") << "" << true;
    }

    void writeWhateverTheLock()
    {
        QFETCH(QString, lock);
        QFETCH(bool, saved);
        QVERIFY(setConfigBrightness(10) && QFile::remove("config.ini.lock"));
        const bool byAnotherUser = lock.startsWith('0');
        if (byAnotherUser && ::geteuid() != 0)
            QSKIP("another user's write needs root to start");
        const QString stale = ".config.ini.draft-k1lled"; // left by a write that was killed
        QVERIFY(QDir().mkpath(stale + "/sub") && writeFile(stale + "/draft.ini", "[setting]\n"));
        int holder = -1;
        if (lock == "held")
            QVERIFY((holder = ::open("config.ini.lock", O_RDWR | O_CREAT, 0644)) >= 0 && ::flock(holder, LOCK_EX) == 0);
        else if (byAnotherUser) // left by a writer that died
            QVERIFY(writeFile("config.ini.lock", "") && ::chmod("config.ini.lock", mode_t(lock.toUInt(nullptr, 8))) == 0);
        const QByteArray temp = qgetenv("TMPDIR");
        if (lock.isEmpty())
            qputenv("TMPDIR", "/proc"); // a folder that takes no file, whoever asks
        QString reason;
        const bool written = byAnotherUser ? savedByNobody() : setConfigBrightness(20, &reason);
        qputenv("TMPDIR", temp);
        ::close(holder);
        QCOMPARE(written, saved);
        QCOMPARE(configBrightness(), saved ? 20 : 10);
        QCOMPARE(reason, saved ? QString() : QString("Another program is saving it at this moment"));
        // A lock file anyone can lock stays as it is, under the writers that share it.
        QCOMPARE(QFileInfo("config.ini.lock").ownerId() == 0, lock != "0600");
        // The next write of the same user removes it; nobody else's does.
        const QStringList left = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, (lock.isEmpty() ? QStringList() : QStringList({stale})) + QStringList({"config.ini", "config.ini.lock"}));
    }

    void readBack_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("no file") << QByteArray() << QString() << 0 << 0 << QColor(Qt::black);
        QTest::newRow("alpha forced opaque")
            << QByteArray("[StartupPic]\npath=./a.png\ntotalMs=10\ndelayMs=20\nbgColor=80ff0000\n")
            << "./a.png" << 10 << 20 << QColor(255, 0, 0);
        QTest::newRow("times saturate")
            << QByteArray("[StartupPic]\ntotalMs=70000\ndelayMs=99999999999\n") << QString() << 65535
            << 65535 << QColor(Qt::black);
        QTest::newRow("unreadable values")
            << QByteArray("[StartupPic]\ntotalMs=-5\ndelayMs=abc\nbgColor=xyz\n") << QString() << 0 << 0
            << QColor(Qt::black);
    }

    void readBack()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, path);
        QVERIFY(ini.isEmpty() || writeFile(m_dir->filePath("config.ini"), ini));
        QString readPath = QStringLiteral("stale");
        quint16 readTotal = 1;
        quint16 readDelay = 1;
        QColor readColour = Qt::white;
        loadStartupPicConfig(m_dir->path(), readPath, readTotal, readDelay, readColour);
        QCOMPARE(readPath, path);
        QTEST(int(readTotal), "total");
        QTEST(int(readDelay), "delay");
        QTEST(readColour, "colour");
    }

private:
    // Whether setConfigBrightness(20) saved, run by another user (nobody) in a
    // process of its own, with this folder and config.ini open to all.
    bool savedByNobody()
    {
        constexpr uid_t nobody = 65534;
        if (::chmod(QFile::encodeName(m_dir->path()), 0777) != 0 || ::chmod("config.ini", 0666) != 0)
            return false;
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(::setgid(nobody) == 0 && ::setuid(nobody) == 0 && setConfigBrightness(20) ? 0 : 1);
        int status = 0;
        return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    const QByteArray m_configHome = qgetenv("XDG_CONFIG_HOME"); // the build's, never the user's
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"
