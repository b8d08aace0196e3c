#include "corvaneresources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Every picture a form or a source file names under ":/images/" must be
// compiled in and readable; a misspelt name would only show as a blank
// button at run time.
class TestInterfaceImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initCorvaneResources(); }

    void everyPictureLoads_data()
    {
        QTest::addColumn<QString>("resource");
        const QRegularExpression named(QStringLiteral("(?:url\\(|\")(:/+images/[^)\"]*)"));
        QSet<QString> seen;
        for (const char *folder : {"app", "designer", "elements", "propertybrowser"}) {
            QDirIterator it(QStringLiteral(CORVANE_SOURCE_DIR "/") + QLatin1String(folder),
                            {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                QFile source(file);
                QVERIFY(source.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(source.readAll());
                auto matches = named.globalMatch(text);
                while (matches.hasNext()) {
                    const QString resource = matches.next().captured(1);
                    if (seen.contains(resource))
                        continue;
                    seen.insert(resource);
                    const QString row = QFileInfo(file).fileName() + QLatin1String(": ") + resource;
                    QTest::newRow(qPrintable(row)) << resource;
                }
            }
        }
        QVERIFY(!seen.isEmpty());
        // Every compiled picture loads, named in a way the pattern misses or not.
        QDirIterator compiled(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
        while (compiled.hasNext()) {
            const QString resource = compiled.next();
            QTest::newRow(qPrintable(QLatin1String("compiled: ") + resource)) << resource;
        }
    }

    void everyPictureLoads()
    {
        QFETCH(QString, resource);
        const QFileInfo info(resource);
        QVERIFY2(info.exists(), qPrintable(resource));
        if (!info.isDir())
            QVERIFY2(!QImage(resource).isNull(), qPrintable(resource));
    }
};

QTEST_GUILESS_MAIN(TestInterfaceImages)
#include "tst_interfaceimages.moc"
