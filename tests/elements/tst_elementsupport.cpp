/*
 * Tests the element path helpers, the image copy into the theme and the canvas look-ups, each data
 * row against a fresh temporary theme folder. init makes a new temporary folder for every row and
 * points the global currentThemeFolder at its theme_a/ subfolder, and cleanup clears it again.
 * pathConversions round-trips stored and absolute paths, copyImage checks where a picture lands
 * and what the theme's logo.png holds afterwards, and canvasLookups checks property reads, canvas
 * look-up and the selection signal.
 */
#include "elementfixture.h"
#include "elementsupport.h"
#include "testcanvas.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using elementfixture::readFile;
using elementfixture::writeFile;

class TestElementSupport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Resetting deletes the previous row's folder before the new one is made.
        m_temp.reset(new QTemporaryDir);
        m_theme = m_temp->filePath(QStringLiteral("theme_a")) + QLatin1Char('/');
        QDir().mkpath(m_theme);
        // The global is joined by plain concatenation, so the trailing '/' added above is needed.
        currentThemeFolder = m_theme;
    }

    void cleanup() { currentThemeFolder.clear(); }

    void pathConversions_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("absolute");
        QTest::addColumn<QString>("backToStored");
        // These folders need not exist, because the conversions are only checked on the path
        // strings.
        const QString t = QStringLiteral("/home/u/theme_a/");
        QTest::newRow("stored picture") << t << "./images/a.png" << t + "images/a.png" << "./images/a.png";
        QTest::newRow("outside the theme") << t << "/tmp/b.png" << "/tmp/b.png" << "/tmp/b.png";
        // The absolute form keeps "..", but converting back cleans it to "./c.png" because the
        // path still lies inside the theme.
        QTest::newRow("parent step inside the theme") << t << "./images/../c.png" << t + "images/../c.png"
                                                      << "./c.png";
        // A path that climbs out of the theme cannot be stored relative, so it stays absolute.
        QTest::newRow("parent step out of the theme") << t << "./../c.png" << t + "../c.png" << t + "../c.png";
        // Only the leading "./" of a stored path is replaced, so a "./" inside the folder name
        // survives.
        QTest::newRow("folder named with \"./\"") << "/home/u/My Themes v2./" << "./images/a.png"
                                                << "/home/u/My Themes v2./images/a.png" << "./images/a.png";
        // theme_a2 starts with "theme_a" but is a sibling folder, so it is not treated as inside
        // the theme.
        QTest::newRow("sibling folder, no trailing slash") << "/home/u/theme_a" << "/home/u/theme_a2/b.png"
                                                           << "/home/u/theme_a2/b.png" << "/home/u/theme_a2/b.png";
        // With no theme open, both conversions leave the path unchanged.
        QTest::newRow("no theme open") << QString() << "/tmp/b.png" << "/tmp/b.png" << "/tmp/b.png";
    }

    void pathConversions()
    {
        QFETCH(QString, folder);
        QFETCH(QString, stored);
        QFETCH(QString, absolute);
        QFETCH(QString, backToStored);
        currentThemeFolder = folder;
        QCOMPARE(toAbsolutePath(stored), absolute);
        QCOMPARE(toRelativePath(absolute), backToStored);
        // Passing the folder explicitly must give the same result as using the global.
        QCOMPARE(toAbsolutePath(stored, folder), absolute);
    }

    void copyImage_data()
    {
        QTest::addColumn<QString>("source"); // TEMP: the temporary folder, THEME: the theme's
        QTest::addColumn<QByteArray>("kept"); // what the theme's images/logo.png holds afterwards
        QTest::newRow("another folder") << "TEMP/elsewhere/logo.png" << QByteArray("picture");
        QTest::newRow("a copy of the theme elsewhere") << "TEMP/backup/THEMEimages/logo.png" << QByteArray("picture");
        QTest::newRow("already in the theme") << "THEMEimages/logo.png" << QByteArray("picture");
        // An existing logo.png holding "first" must be kept, and the copy still reports that
        // file's path.
        QTest::newRow("never replaces a picture there") << "TEMP/replacing/logo.png" << QByteArray("first");
    }

    void copyImage()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, kept);
        if (kept == "first") // a picture of that name is there already
            QVERIFY(writeFile(m_theme + "images/logo.png", kept));
        source = QDir::cleanPath(source.replace("TEMP", m_temp->path()).replace("THEME", m_theme));
        // The source holds "picture", so the kept bytes show whether the copy was written.
        QVERIFY(writeFile(source, "picture"));
        QString absolutePath;
        QString relativePath;
        // The three-argument form has no error output.
        copyImageToProject(source, absolutePath, relativePath);
        QCOMPARE(absolutePath, m_theme + "images/logo.png");
        QCOMPARE(relativePath, QStringLiteral("./images/logo.png"));
        QCOMPARE(readFile(absolutePath), kept);
    }

    // Look-ups on the canvas; off a canvas (or on a widget merely named like
    // one) there is nothing to find or announce.
    void canvasLookups()
    {
        TestCanvas canvas;
        // The canvas reports widgetType 1.
        QCOMPARE(widgetPropertyValue(&canvas, QStringLiteral("widgetType")).toInt(), 1);
        QVERIFY(!widgetPropertyValue(&canvas, QStringLiteral("noSuchProperty")).isValid());
        QVERIFY(!widgetPropertyValue(nullptr, QStringLiteral("widgetType")).isValid());

        QLabel *label = new QLabel(new QWidget(&canvas));
        QLabel loose;
        QCOMPARE(findCanvasOf(label), static_cast<QWidget *>(&canvas));
        QCOMPARE(findCanvasOf(&canvas), static_cast<QWidget *>(&canvas));
        QCOMPARE(findCanvasOf(&loose), static_cast<QWidget *>(nullptr));

        QSignalSpy spy(&canvas, &TestCanvas::emitSelectedWidget);
        selectWidgetOnCanvas(label);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QWidget *>(), static_cast<QWidget *>(label));
        selectWidgetOnCanvas(&loose);
        QWidget impostor;
        impostor.setObjectName(QStringLiteral("background"));
        selectWidgetOnCanvas(new QLabel(&impostor));
        QCOMPARE(spy.count(), 1);
    }

private:
    // Held through a pointer so that init can replace the folder for each row.
    QScopedPointer<QTemporaryDir> m_temp;
    QString m_theme;
};

QTEST_MAIN(TestElementSupport)
#include "tst_elementsupport.moc"
