#include "designer.h"
#include "elementfixture.h"
#include "sensorcatalogue.h"
#include "themebuild.h"
#include "themefixture.h"

#include <QtTest>

// A theme with every element kind, written here from the file format alone,
// opens in the designer and saves back byte for byte; the image built from
// the saved file is the one built from the original.
static const char themeXml[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui>
    <widgetParent objectName="background" type="1">
        <geometry>
            <x>10</x>
            <y>10</y>
            <width>320</width>
            <height>240</height>
        </geometry>
        <backgroundType>1</backgroundType>
        <backgroundColor>ff102030</backgroundColor>
        <backgroundImagePath>./images/bg.jpg</backgroundImagePath>
        <imageDelay>40</imageDelay>
    </widgetParent>
    <widget objectName="title" parentName="background" type="2" globalID="4" sameTypeID="3">
        <geometry>
            <x>12</x>
            <y>8</y>
            <width>150</width>
            <height>44</height>
        </geometry>
        <isHide>0</isHide>
        <font>
            <text>CPU\n温度 &lt;&amp;></text>
            <fontName>DejaVu Sans</fontName>
            <fontColor>80ff0000</fontColor>
            <fontSize>14</fontSize>
            <bold>1</bold>
            <italic>1</italic>
        </font>
        <characterSet>0</characterSet>
        <isTransparent>0</isTransparent>
        <isAutoLineBreak>1</isAutoLineBreak>
        <backgroundColor>ff00ff00</backgroundColor>
        <hAlign>2</hAlign>
        <vAlign>1</vAlign>
        <isEnable>1</isEnable>
    </widget>
    <widget objectName="load" parentName="background" type="5" globalID="0" sameTypeID="7">
        <geometry>
            <x>30</x>
            <y>60</y>
            <width>80</width>
            <height>30</height>
        </geometry>
        <isHide>0</isHide>
        <font>
            <text>42</text>
            <fontName>DejaVu Sans</fontName>
            <fontColor>ffffffff</fontColor>
            <fontSize>20</fontSize>
            <bold>0</bold>
            <italic>0</italic>
        </font>
        <characterSet>0</characterSet>
        <isTransparent>1</isTransparent>
        <isAutoLineBreak>0</isAutoLineBreak>
        <backgroundColor>ff000000</backgroundColor>
        <hAlign>1</hAlign>
        <vAlign>2</vAlign>
        <isEnable>1</isEnable>
        <sensor>
            <fastSensor>0</fastSensor>
            <sensorTypeName>Usage</sensorTypeName>
            <sensorName>CPU</sensorName>
            <readingName>Total CPU Usage</readingName>
            <isDiv1204>0</isDiv1204>
        </sensor>
    </widget>
    <widget objectName="clock" parentName="background" type="6" globalID="2" sameTypeID="1">
        <geometry>
            <x>20</x>
            <y>100</y>
            <width>120</width>
            <height>50</height>
        </geometry>
        <isEnable>1</isEnable>
        <isHide>0</isHide>
        <font>
            <text>Up
time</text>
            <fontName>DejaVu Sans</fontName>
            <fontColor>ff00ff00</fontColor>
            <fontSize>11</fontSize>
            <bold>0</bold>
            <italic>1</italic>
        </font>
        <fontColor>ff00ff00</fontColor>
        <backgroundColor>ff102030</backgroundColor>
        <isTransparent>0</isTransparent>
        <dateTimeFormat>Up\ntime</dateTimeFormat>
        <hAlign>0</hAlign>
        <vAlign>2</vAlign>
    </widget>
    <widget objectName="logo" parentName="background" type="4" globalID="1" sameTypeID="2">
        <geometry>
            <x>200</x>
            <y>110</y>
            <width>64</width>
            <height>32</height>
        </geometry>
        <isHide>0</isHide>
        <imagePath>./images/logo.png</imagePath>
        <isEnable>1</isEnable>
        <imageDelay>250</imageDelay>
    </widget>
    <widget objectName="clockbar" parentName="background" type="3" globalID="3" sameTypeID="5">
        <geometry>
            <x>0</x>
            <y>200</y>
            <width>240</width>
            <height>12</height>
        </geometry>
        <isHide>0</isHide>
        <style>
            <showType>1</showType>
            <bgColor>80112233</bgColor>
            <fgColor>ff06b025</fgColor>
            <frameColor>ffabcdef</frameColor>
            <bgImagePath>./images/logo.png</bgImagePath>
            <fgImagePath>./images/bar.png</fgImagePath>
        </style>
        <sensor>
            <fastSensor>0</fastSensor>
            <sensorTypeName>Frequency</sensorTypeName>
            <sensorName>CPU</sensorName>
            <readingName>Core Clock</readingName>
        </sensor>
    </widget>
</ui>
)";

class tst_ThemeRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void openThenSaveKeepsBytesAndImage()
    {
        QVERIFY(elementfixture::useFixedLook());
        allSensorItems = elementfixture::fixedReadings();
        QTemporaryDir dir;
        const QString folder = dir.path() + "/theme_all/";
        QVERIFY(fixture::writePicture(folder + "images/bg.jpg", QSize(320, 240), Qt::darkBlue));
        QVERIFY(fixture::writePicture(folder + "images/logo.png", QSize(64, 32), Qt::red));
        QVERIFY(fixture::writePicture(folder + "images/bar.png", QSize(240, 12), Qt::green));
        const QString theme = folder + "all.ui";
        const QByteArray original(themeXml);
        QByteArray enciphered = original; // enciphered in place
        QVERIFY(writeCipherFile(theme, enciphered));
        const ThemeImage before = buildThemeImage(theme, 1);
        QVERIFY2(before.error.isEmpty(), qPrintable(before.error));

        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        designer.slotNeedSave(); // an unchanged theme is not written again
        QVERIFY(designer.saveFile(theme, false));

        QCOMPARE(elementfixture::linesOf(fixture::readTheme(theme)), elementfixture::linesOf(original));
        const ThemeImage after = buildThemeImage(theme, 1);
        QVERIFY(after.bytes == before.bytes);
        allSensorItems.clear();
    }
};

QTEST_MAIN(tst_ThemeRoundTrip)
#include "tst_themeroundtrip.moc"
