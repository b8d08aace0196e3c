/*
 * Checks the round trip of a theme's startup-picture settings through the config.ini in a given
 * folder. saveStartupPicConfig writes the StartupPic group beside any keys already there.
 * loadStartupPicConfig fills its output references, falling back to empty, zero and black. Each
 * test uses its own QTemporaryDir, which is removed when the test returns.
 */
#include "filetraps.h"
#include "themesettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_ThemeSettings : public QObject
{
    Q_OBJECT

private slots:
    // Saved beside other keys, as the device's loader reads them.
    void savedKeysRoundTrip()
    {
        QTemporaryDir dir;
        // A folder path that runs through a plain file cannot hold config.ini.
        QVERIFY(QFile(dir.filePath("plain-file")).open(QIODevice::WriteOnly));
        QVERIFY(!saveStartupPicConfig(dir.filePath("plain-file"), QString(), 0, 0, Qt::black));
        {
            // The inner scope destroys this QSettings, which writes the key to disk before the
            // save below reads the file.
            QSettings other(dir.filePath("config.ini"), QSettings::IniFormat);
            other.setValue("other/key", 7);
        }
        QVERIFY(saveStartupPicConfig(dir.path(), QStringLiteral("./images/start0.png"), 65535, 500,
                                     QColor(0x12, 0x34, 0x56)));
        QSettings settings(dir.filePath("config.ini"), QSettings::IniFormat);
        QCOMPARE(settings.value("other/key").toInt(), 7);
        settings.beginGroup(QStringLiteral("StartupPic"));
        // The colour is written as eight hex digits with alpha first, here ff for opaque.
        QCOMPARE(QStringList({settings.value("path").toString(), settings.value("totalMs").toString(),
                              settings.value("delayMs").toString(), settings.value("bgColor").toString()}),
                 QStringList({"./images/start0.png", "65535", "500", "ff123456"}));
    }

    void readBack_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("no file") << QByteArray() << QString() << 0 << 0 << QColor(Qt::black);
        // The stored alpha 80 is dropped, and the colour reads back fully opaque.
        QTest::newRow("alpha forced opaque")
            << QByteArray("[StartupPic]\npath=./a.png\ntotalMs=10\ndelayMs=20\nbgColor=80ff0000\n")
            << "./a.png" << 10 << 20 << QColor(255, 0, 0);
        // Times are held in quint16, so values beyond 65535 are capped at it rather than wrapped.
        QTest::newRow("times saturate")
            << QByteArray("[StartupPic]\ntotalMs=70000\ndelayMs=99999999999\n") << QString() << 65535
            << 65535 << QColor(Qt::black);
        // Negative or non-numeric times read as 0, and an unparsable colour reads as black.
        QTest::newRow("unreadable values")
            << QByteArray("[StartupPic]\ntotalMs=-5\ndelayMs=abc\nbgColor=xyz\n") << QString() << 0 << 0
            << QColor(Qt::black);
    }

    void readBack()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, path);
        QTemporaryDir dir;
        QVERIFY(ini.isEmpty() || writeFile(dir.filePath("config.ini"), ini));
        // The outputs start with values that differ from every expected result, so each row proves
        // that loading overwrote them.
        QString readPath = QStringLiteral("stale");
        quint16 readTotal = 1;
        quint16 readDelay = 1;
        QColor readColour = Qt::white;
        loadStartupPicConfig(dir.path(), readPath, readTotal, readDelay, readColour);
        QCOMPARE(readPath, path);
        QTEST(int(readTotal), "total");
        QTEST(int(readDelay), "delay");
        QTEST(readColour, "colour");
    }
};

QTEST_GUILESS_MAIN(tst_ThemeSettings)
#include "tst_themesettings.moc"
