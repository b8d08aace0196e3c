#include "designer.h"
#include "elementfixture.h"
#include "sensorcatalogue.h"
#include "themebuild.h"
#include "themefixture.h"
#include "themexmlwriter.h"

#include <QtTest>

using namespace elementfixture;

class tst_ThemeRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // A theme holding a picture canvas and a stored record of every kind opens
    // in the designer and saves back byte for byte; the image built from the
    // saved file is the one built from the original.
    void openThenSaveKeepsBytesAndImage()
    {
        QVERIFY(useFixedLook());
        allSensorItems = fixedReadings();
        QTemporaryDir dir;
        const QString folder = dir.path() + "/theme_all/";
        QVERIFY(fixture::writePicture(folder + "images/bg.jpg", QSize(320, 240), Qt::darkBlue));
        QVERIFY(fixture::writePicture(folder + "images/logo.png", QSize(64, 32), Qt::red));
        QVERIFY(fixture::writePicture(folder + "images/bar.png", QSize(240, 12), Qt::green));
        QDomDocument document;
        QDomElement ui = document.createElement("ui");
        document.appendChild(ui);
        QList<QByteArray> records{
            "<widgetParent objectName=\"background\" type=\"1\">" RECORD_GEOMETRY("10", "10", "320", "240")
            "<backgroundType>1</backgroundType><backgroundColor>ff102030</backgroundColor><backgroundImagePath>"
            "./images/bg.jpg</backgroundImagePath><imageDelay>40</imageDelay></widgetParent>"};
        const auto stored = storedRecords();
        for (const auto &record : stored)
            records << record.second;
        for (const QByteArray &record : qAsConst(records))
            ui.appendChild(document.importNode(parseRecord(record), true));
        const QByteArray original = writeThemeDocument(document);
        const QString theme = folder + "all.ui";
        QByteArray enciphered = original; // enciphered in place
        QVERIFY(writeCipherFile(theme, enciphered));
        const ThemeImage before = buildThemeImage(theme, 1);
        QVERIFY2(before.error.isEmpty(), qPrintable(before.error));

        Designer designer;
        QVERIFY(designer.slotOpenFile(theme));
        designer.slotNeedSave(); // an unchanged theme is not written again
        QVERIFY(designer.saveFile(theme, false));

        QCOMPARE(linesOf(fixture::readTheme(theme)), linesOf(original));
        const ThemeImage after = buildThemeImage(theme, 1);
        QVERIFY(after.bytes == before.bytes);
        allSensorItems.clear();
    }
};

QTEST_MAIN(tst_ThemeRoundTrip)
#include "tst_themeroundtrip.moc"
