#include "instanceguard.h"
#include "singleapp.h"

#include <QDialog>
#include <QtTest>

// This process is the first start: its application object is the program's.
// Further guards in it stand for later starts.
class tst_SingleApp : public QObject
{
    Q_OBJECT

public:
    explicit tst_SingleApp(SingleApp *app) : app(app) {}

private slots:
    void secondStartHandsOverItsArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("runtimeDir"); // "": the run's own
        QTest::addColumn<bool>("staleSocket");
        QTest::newRow("last argument") << "/home/u/theme_a/a.ui" << "" << false;
        QTest::newRow("socket file left by a crashed start") << "x" << "" << true;
        QTest::newRow("runtime folder that takes no socket") << "y" << "/proc" << false;
        QTest::newRow("runtime folder too deep for a socket") << "z" << QString(120, 'd') << false;
    }

    void secondStartHandsOverItsArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, runtimeDir);
        QFETCH(bool, staleSocket);
        const QByteArray ownRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", ownRuntimeDir); });
        const QString folder = runtimeDir.startsWith('/') ? runtimeDir : ownRuntimeDir + '/' + runtimeDir;
        QVERIFY(QDir().mkpath(folder));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        if (staleSocket)
            QVERIFY(QFile(InstanceGuard::socketPaths("guardtest").constFirst()).open(QIODevice::WriteOnly));
        InstanceGuard first("guardtest");
        QVERIFY(!first.probe("ignored"));
        QVERIFY(first.isListening());
        QSignalSpy received(&first, &InstanceGuard::argumentReceived);

        InstanceGuard second("guardtest");
        QVERIFY(second.probe(argument));
        QVERIFY(second.isRunning());

        QVERIFY(received.wait(2000));
        QCOMPARE(received.first().first().toString(), argument);
    }

    void secondStartBringsWindowToFront_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<bool>("editorOpen"); // a modal window over the main one
        QTest::newRow("hidden to the tray") << false << false;
        QTest::newRow("minimised, no tray") << true << false;
        QTest::newRow("theme editor open: the editor in front") << false << true;
    }

    void secondStartBringsWindowToFront()
    {
        QFETCH(bool, minimised);
        QFETCH(bool, editorOpen);
        QVERIFY(!app->isRunning());
        QWidget window;
        app->setMainWindow(&window);
        if (minimised)
            window.showMinimized();
        QDialog editor;
        if (editorOpen) {
            window.show();
            editor.setModal(true);
            editor.show();
            window.activateWindow(); // the window manager put the main window on top
            QTRY_COMPARE(QApplication::activeWindow(), &window);
        }

        InstanceGuard second(app->applicationName());
        QVERIFY(second.probe(QString()));
        QTRY_VERIFY(window.isVisible() && !window.isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), editorOpen ? static_cast<QWidget *>(&editor) : &window);
        app->setMainWindow(nullptr);
    }

private:
    SingleApp *app;
};

int main(int argc, char *argv[])
{
    // The sockets of this run, fallbacks included, live in a folder of its own.
    QTemporaryDir runtimeDir;
    if (!runtimeDir.isValid() || !QDir(runtimeDir.path()).mkdir("tmp"))
        return 1;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    qputenv("TMPDIR", QFile::encodeName(runtimeDir.filePath("tmp")));
    SingleApp app(argc, argv);
    tst_SingleApp test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapp.moc"
