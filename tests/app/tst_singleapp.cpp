#include "instanceguard.h"
#include "singleapp.h"

#include <QDialog>
#include <QtTest>

#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// This process is the first start: its application object is the program's.
// Further guards in it stand for later starts.
class tst_SingleApp : public QObject
{
    Q_OBJECT

public:
    explicit tst_SingleApp(SingleApp *app) : app(app) {}

private slots:
    // A later start of this user finds the first wherever it could listen;
    // another user's listener never gets the argument nor keeps it from listening.
    void secondStartHandsOverItsArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("runtimeDir"); // "": the run's own; "none": unset
        QTest::addColumn<QString>("trap");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("last argument") << "/home/u/theme_a/a.ui" << "" << "" << true;
        QTest::newRow("socket file left by a crashed start") << "x" << "" << "stale" << true;
        QTest::newRow("runtime folder that takes no socket") << "y" << "/proc" << "" << true;
        QTest::newRow("runtime folder too deep for a socket") << "z" << QString(120, 'd') << "" << true;
        QTest::newRow("another user's at the old name") << "a" << "none" << "old name" << true;
        QTest::newRow("another user's folder at this user's name") << "b" << "none" << "their folder" << false;
        QTest::newRow("another user's folder, runtime folder usable") << "c" << "" << "their folder" << true;
        QTest::newRow("another user's listener in this user's folder") << "d" << "none" << "moved in" << true;
        QTest::newRow("runtime folder only for the second start") << "e" << "none" << "runtime later" << true;
    }

    void secondStartHandsOverItsArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, runtimeDir);
        QFETCH(QString, trap);
        QFETCH(bool, guarded);
        const QByteArray ownRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray ownTemp = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", ownRuntimeDir);
            qputenv("TMPDIR", ownTemp);
        });
        const QString folder = runtimeDir.startsWith('/') ? runtimeDir : ownRuntimeDir + '/' + runtimeDir;
        QVERIFY(runtimeDir == "none" || QDir().mkpath(folder));
        qputenv("XDG_RUNTIME_DIR", runtimeDir == "none" ? QByteArray() : QFile::encodeName(folder));
        // As /tmp is, where it is: everyone's, sticky, reachable by all.
        QTemporaryDir shared(QStringLiteral("/tmp/tst_singleapp-shared-XXXXXX"));
        QVERIFY(shared.isValid() && ::chmod(QFile::encodeName(shared.path()), 01777) == 0);
        qputenv("TMPDIR", QFile::encodeName(shared.path()));
        const bool byNobody = !trap.isEmpty() && trap != "stale" && trap != "runtime later";
        if (trap == "stale")
            QVERIFY(QFile(InstanceGuard::socketFolders().constFirst() + "/guardtest").open(QIODevice::WriteOnly));
        else if (byNobody && ::geteuid() != 0)
            QSKIP("another user's program needs root to start");
        const QString own = shared.filePath(QString("corvane-%1").arg(::getuid()));
        const QString theirPath = trap == "their folder" ? own + "/guardtest"
            : shared.filePath(trap == "old name" ? QString("localserver-%1").arg(::getuid()) : "theirs");
        const pid_t theirs = !byNobody ? 0 : listenAsNobody(theirPath, trap == "their folder" ? own : "");
        const auto stop = qScopeGuard([theirs] {
            if (theirs > 0 && ::kill(theirs, SIGKILL) == 0)
                ::waitpid(theirs, nullptr, 0);
        });
        QVERIFY(theirs >= 0);
        if (trap == "moved in") // this user's file now; the program at its end is not this user's
            QVERIFY(QDir().mkdir(own) && QFile::rename(theirPath, own + "/guardtest")
                    && ::lchown(QFile::encodeName(own + "/guardtest"), ::geteuid(), ::getegid()) == 0);

        InstanceGuard first("guardtest");
        QVERIFY(!first.probe("ignored"));
        QCOMPARE(first.isListening(), guarded);
        QCOMPARE(QFileInfo::exists(ownRuntimeDir + "/guardtest"), guarded && runtimeDir.isEmpty());
        QSignalSpy received(&first, &InstanceGuard::argumentReceived);
        if (trap == "runtime later")
            qputenv("XDG_RUNTIME_DIR", ownRuntimeDir);
        InstanceGuard second("guardtest");
        QCOMPARE(second.probe(argument), guarded);
        QCOMPARE(received.wait(2000), guarded);
        QCOMPARE(received.value(0).value(0).toString(), guarded ? argument : QString());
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
    // Another user (nobody) listening at path in a process of its own, in
    // folder when one is given, made by them. Its process id, or -1.
    static pid_t listenAsNobody(const QString &path, const QString &folder)
    {
        const QByteArray socketPath = QFile::encodeName(path);
        const QByteArray folderPath = QFile::encodeName(folder);
        int ready[2];
        if (::pipe(ready) != 0)
            return -1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            // System calls only: the child of a process with threads.
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::setgid(65534) == 0 && ::setuid(65534) == 0
                && (folder.isEmpty() || (::mkdir(folderPath, 0777) == 0 && ::chmod(folderPath, 0777) == 0))
                && ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                && ::chmod(socketPath, 0777) == 0 && ::listen(listener, 8) == 0 && ::write(ready[1], "r", 1) == 1)
                ::pause(); // connections wait in its backlog, taking what they are sent
            ::_exit(1);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool up = pid > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (!up && pid > 0)
            ::waitpid(pid, nullptr, 0); // it gave up and ended
        return up ? pid : -1;
    }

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
