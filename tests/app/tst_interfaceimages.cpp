#include "corvaneresources.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Every picture a form or a source file names under ":/images/", and every
// compiled one, is there and loads: a misspelt name would only show as a
// blank button at run time.
class tst_InterfaceImages : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureLoads()
    {
        initCorvaneResources();
        QSet<QString> resources;
        const QRegularExpression named(QStringLiteral("(?:url\\(|\")(:/+images/[^)\"]*)"));
        for (const char *folder : {"app", "designer", "elements", "propertybrowser"}) {
            QDirIterator it(QStringLiteral(CORVANE_SOURCE_DIR "/") + QLatin1String(folder),
                            {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile source(it.next());
                QVERIFY(source.open(QIODevice::ReadOnly));
                auto matches = named.globalMatch(QString::fromUtf8(source.readAll()));
                while (matches.hasNext())
                    resources.insert(matches.next().captured(1));
            }
        }
        QVERIFY(!resources.isEmpty());
        QDirIterator compiled(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
        while (compiled.hasNext())
            resources.insert(compiled.next());
        for (const QString &resource : qAsConst(resources)) {
            const QFileInfo info(resource);
            QVERIFY2(info.exists() && (info.isDir() || !QImage(resource).isNull()), qPrintable(resource));
        }
    }
};

QTEST_GUILESS_MAIN(tst_InterfaceImages)
#include "tst_interfaceimages.moc"
