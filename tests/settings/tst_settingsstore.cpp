#include "autorun.h"
#include "filetraps.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
        qunsetenv("XDG_CONFIG_HOME");
        m_dir.reset();
    }

    // The keys other copies of the program and the user's own edits rely on.
    void storedInTheirGroups()
    {
        QVERIFY(QDir().mkdir("config.ini")); // a folder where the file should be: reported
        QVERIFY(!setConfigDisplay(2));
        QVERIFY(QDir().rmdir("config.ini"));

        const QString uiPath = QString::fromUtf8("/home/u/theme_天气/ui.xml");
        QVERIFY(setConfigLanguage(QStringLiteral("zh_CN_Traditional")));
        QVERIFY(setConfigUiPath(uiPath));
        QVERIFY(setDefaultDeviceNames("eth0", "AMD GPU 73bf", "Fake SSD", "Speakers"));
        QVERIFY(setConfigBlTurnOffTime(30));
        QVERIFY(setConfigBrightness(80));
        QVERIFY(setConfigDisplay(3));

        QSettings file("config.ini", QSettings::IniFormat);
        const QList<QPair<QString, QString>> stored{
            {"setting/language", "zh_CN_Traditional"}, {"setting/brightness", "80"}, {"targetUi/uiPath", uiPath},
            {"defaultDeviceName/networkName", "eth0"}, {"defaultDeviceName/gpuName", "AMD GPU 73bf"},
            {"defaultDeviceName/diskName", "Fake SSD"}, {"defaultDeviceName/audioName", "Speakers"},
            {"blTurnOffTime/time", "30"}, {"display/dir", "3"}};
        for (const auto &entry : stored)
            QCOMPARE(file.value(entry.first).toString(), entry.second);
    }

    void brightnessKeptInRange_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("stored");
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("lowest") << 1 << 1;
        QTest::newRow("highest") << 255 << 255;
        QTest::newRow("above a byte") << 300 << 255;
    }

    void brightnessKeptInRange()
    {
        QFETCH(int, requested);
        QFETCH(int, stored);
        QVERIFY(setConfigBrightness(requested));
        QCOMPARE(configBrightness(), stored);
        QCOMPARE(int(brightnessByte(requested)), stored);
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
            QVERIFY(writeFile(entry, found.replace("EXE", program)));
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

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"
