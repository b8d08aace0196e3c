#include "elementsupport.h"
#include "testcanvas.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestElementSupport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pathConversions_data();
    void pathConversions();
    void copyImageFromElsewhere_data();
    void copyImageFromElsewhere();
    void copyImageAlreadyInTheme();
    void copyNeverReplacesExistingImage();
    void propertyByName();
    void canvasOfNestedWidget();
    void selectWidgetAnnouncesIt();
    void textElementConvention();

private:
    QScopedPointer<QTemporaryDir> m_temp;
    QString m_theme;
};

void TestElementSupport::init()
{
    m_temp.reset(new QTemporaryDir);
    m_theme = m_temp->filePath(QStringLiteral("theme_a")) + QLatin1Char('/');
    QDir().mkpath(m_theme);
    currentThemeFolder = m_theme;
}

void TestElementSupport::cleanup()
{
    currentThemeFolder.clear();
}

void TestElementSupport::pathConversions_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("absolute");
    QTest::addColumn<QString>("backToStored");
    const QString t = QStringLiteral("/home/u/theme_a/");
    QTest::newRow("stored picture") << t << "./images/a.png" << t + "images/a.png" << "./images/a.png";
    QTest::newRow("outside the theme") << t << "/tmp/b.png" << "/tmp/b.png" << "/tmp/b.png";
    QTest::newRow("parent step inside the theme") << t << "./images/../c.png" << t + "images/../c.png"
                                                  << "./c.png";
    QTest::newRow("parent step out of the theme") << t << "./../c.png" << t + "../c.png" << t + "../c.png";
    QTest::newRow("folder named with \"./\"") << "/home/u/My Themes v2./" << "./images/a.png"
                                            << "/home/u/My Themes v2./images/a.png" << "./images/a.png";
    QTest::newRow("sibling folder, no trailing slash") << "/home/u/theme_a" << "/home/u/theme_a2/b.png"
                                                       << "/home/u/theme_a2/b.png" << "/home/u/theme_a2/b.png";
    QTest::newRow("no theme open") << QString() << "/tmp/b.png" << "/tmp/b.png" << "/tmp/b.png";
}

void TestElementSupport::pathConversions()
{
    QFETCH(QString, folder);
    QFETCH(QString, stored);
    QFETCH(QString, absolute);
    QFETCH(QString, backToStored);
    currentThemeFolder = folder;
    QCOMPARE(toAbsolutePath(stored), absolute);
    QCOMPARE(toRelativePath(absolute), backToStored);
    QCOMPARE(toAbsolutePath(stored, folder), absolute);
}

void TestElementSupport::copyImageFromElsewhere_data()
{
    QTest::addColumn<QString>("folder"); // below the temporary folder; THEME: the theme's path
    QTest::newRow("another folder") << QString();
    QTest::newRow("a copy of the theme elsewhere") << QStringLiteral("backup/THEMEimages");
}

void TestElementSupport::copyImageFromElsewhere()
{
    QFETCH(QString, folder);
    folder.replace(QStringLiteral("THEME"), m_theme);
    const QString source = QDir::cleanPath(m_temp->filePath(folder) + QStringLiteral("/logo.png"));
    QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
    QVERIFY(writeFile(source, "picture"));
    QString absolutePath;
    QString relativePath;
    copyImageToProject(source, absolutePath, relativePath);
    QCOMPARE(absolutePath, m_theme + "images/logo.png");
    QCOMPARE(relativePath, QStringLiteral("./images/logo.png"));
    QCOMPARE(readFile(absolutePath), QByteArray("picture"));
}

void TestElementSupport::copyImageAlreadyInTheme()
{
    QDir().mkpath(m_theme + "images");
    const QString inside = m_theme + "images/logo.png";
    QVERIFY(writeFile(inside, "inside"));
    QString absolutePath;
    QString relativePath;
    copyImageToProject(inside, absolutePath, relativePath);
    QCOMPARE(absolutePath, inside);
    QCOMPARE(relativePath, QStringLiteral("./images/logo.png"));
    QCOMPARE(readFile(inside), QByteArray("inside"));
}

void TestElementSupport::copyNeverReplacesExistingImage()
{
    QDir().mkpath(m_temp->filePath("one"));
    QDir().mkpath(m_temp->filePath("two"));
    QVERIFY(writeFile(m_temp->filePath("one/logo.png"), "first"));
    QVERIFY(writeFile(m_temp->filePath("two/logo.png"), "second"));
    QString absolutePath;
    QString relativePath;
    copyImageToProject(m_temp->filePath("one/logo.png"), absolutePath, relativePath);
    copyImageToProject(m_temp->filePath("two/logo.png"), absolutePath, relativePath);
    QCOMPARE(readFile(absolutePath), QByteArray("first"));
}

void TestElementSupport::propertyByName()
{
    TestCanvas canvas;
    QCOMPARE(widgetPropertyValue(&canvas, QStringLiteral("widgetType")).toInt(), 1);
    QVERIFY(!widgetPropertyValue(&canvas, QStringLiteral("noSuchProperty")).isValid());
    QVERIFY(!widgetPropertyValue(nullptr, QStringLiteral("widgetType")).isValid());
}

void TestElementSupport::canvasOfNestedWidget()
{
    TestCanvas canvas;
    QWidget *group = new QWidget(&canvas);
    QLabel *label = new QLabel(group);
    QCOMPARE(findCanvasOf(label), static_cast<QWidget *>(&canvas));
    QCOMPARE(findCanvasOf(&canvas), static_cast<QWidget *>(&canvas));
    QLabel loose;
    QCOMPARE(findCanvasOf(&loose), static_cast<QWidget *>(nullptr));
}

void TestElementSupport::selectWidgetAnnouncesIt()
{
    TestCanvas canvas;
    QLabel *label = new QLabel(&canvas);
    QSignalSpy spy(&canvas, &TestCanvas::emitSelectedWidget);
    selectWidgetOnCanvas(label);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QWidget *>(), static_cast<QWidget *>(label));
    QLabel loose;
    selectWidgetOnCanvas(&loose); // off a canvas: nothing to announce, no crash
    QWidget impostor;             // named like a canvas, but none
    impostor.setObjectName(QStringLiteral("background"));
    selectWidgetOnCanvas(new QLabel(&impostor));
    QCOMPARE(spy.count(), 1);
}

void TestElementSupport::textElementConvention()
{
    QDomDocument doc;
    const QDomElement withText = createTextElement(doc, QStringLiteral("x"), QStringLiteral("12"));
    QCOMPARE(withText.tagName(), QStringLiteral("x"));
    QCOMPARE(withText.text(), QStringLiteral("12"));
    QVERIFY(withText.parentNode().isNull());
    const QDomElement empty = createTextElement(doc, QStringLiteral("e"), QLatin1String(""));
    QCOMPARE(empty.childNodes().count(), 1);
    QVERIFY(empty.firstChild().isText());
    const QDomElement null = createTextElement(doc, QStringLiteral("n"), QString());
    QCOMPARE(null.childNodes().count(), 0);
}

QTEST_MAIN(TestElementSupport)
#include "tst_elementsupport.moc"
