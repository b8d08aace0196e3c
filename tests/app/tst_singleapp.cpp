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
            QVERIFY(QFile(InstanceGuard::socketFolders().constFirst() + "/guardtest").open(QIODevice::WriteOnly));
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

    // Another user's listener is never handed the argument nor keeps this
    // start from listening: at the name once used in the shared temporary
    // folder, in a folder of theirs where this user's own would go, or put
    // into this user's folder under this user's name.
    void anotherUsersSocket_data()
    {
        QTest::addColumn<bool>("runtimeDir");
        QTest::addColumn<QString>("squat");
        QTest::addColumn<QString>("listening"); // in: "runtime", "fallback", "" (nowhere)
        QTest::newRow("the old name in the shared folder") << false << "old name" << "fallback";
        QTest::newRow("their folder at this user's name") << false << "their folder" << "";
        QTest::newRow("their folder, runtime folder usable") << true << "their folder" << "runtime";
        QTest::newRow("their listener in this user's folder") << false << "moved in" << "fallback";
    }

    void anotherUsersSocket()
    {
        QFETCH(bool, runtimeDir);
        QFETCH(QString, squat);
        QFETCH(QString, listening);
        if (::geteuid() != 0)
            QSKIP("another user's program needs root to start");
        const QByteArray ownRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray ownTemp = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", ownRuntimeDir);
            qputenv("TMPDIR", ownTemp);
        });
        // As /tmp is, where it is: everyone's, sticky, reachable by all.
        QTemporaryDir shared(QStringLiteral("/tmp/tst_singleapp-shared-XXXXXX"));
        QVERIFY(shared.isValid() && ::chmod(QFile::encodeName(shared.path()), 01777) == 0);
        qputenv("TMPDIR", QFile::encodeName(shared.path()));
        if (!runtimeDir)
            qunsetenv("XDG_RUNTIME_DIR");
        const QString own = shared.filePath(QString("corvane-%1").arg(::getuid()));
        QString socket = shared.filePath(QString("localserver-%1").arg(::getuid()));
        if (squat == "their folder")
            socket = own + "/guardtest";
        else if (squat == "moved in")
            socket = shared.filePath("theirs");
        Listener theirs(socket, squat == "their folder" ? own : QString());
        QVERIFY(theirs.ready());
        if (squat == "moved in") {
            // Renamed by this user, the file is theirs no more; the program
            // at its other end still is.
            const QByteArray moved = QFile::encodeName(own + "/guardtest");
            QVERIFY(QDir().mkdir(own) && ::rename(QFile::encodeName(socket), moved) == 0
                    && ::lchown(moved, ::geteuid(), ::getegid()) == 0);
        }

        InstanceGuard guard("guardtest");
        QVERIFY(!guard.probe("secret"));
        QVERIFY(!guard.isRunning());
        QCOMPARE(guard.isListening(), !listening.isEmpty());
        QCOMPARE(QFileInfo::exists(ownRuntimeDir + "/guardtest"), listening == "runtime");
        InstanceGuard later("guardtest"); // finds this start, where it listens
        QCOMPARE(later.probe("later"), !listening.isEmpty());
        QCOMPARE(theirs.received(), QByteArray());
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
    // A listener run by another user (nobody) in a process of its own: it
    // makes folder first when one is given, and keeps what it is sent.
    class Listener
    {
    public:
        Listener(const QString &path, const QString &folder)
        {
            int ready[2];
            if (::pipe(ready) != 0 || ::pipe(said) != 0)
                return;
            const QByteArray socketPath = QFile::encodeName(path);
            const QByteArray folderPath = QFile::encodeName(folder);
            pid = ::fork();
            if (pid == 0) {
                // Only system calls from here: the child of a threaded process.
                sockaddr_un address = {};
                address.sun_family = AF_UNIX;
                std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
                const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
                if (::setgid(nobody) != 0 || ::setuid(nobody) != 0
                    || (!folderPath.isEmpty() && (::mkdir(folderPath.constData(), 0777) != 0
                                                  || ::chmod(folderPath.constData(), 0777) != 0))
                    || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
                    || ::chmod(socketPath.constData(), 0777) != 0 || ::listen(listener, 4) != 0)
                    ::_exit(1);
                ::write(ready[1], "r", 1);
                for (;;) {
                    const int connection = ::accept(listener, nullptr, nullptr);
                    char bytes[256];
                    ssize_t got;
                    while (connection >= 0 && (got = ::read(connection, bytes, sizeof bytes)) > 0)
                        ::write(said[1], bytes, size_t(got));
                    ::close(connection);
                }
            }
            ::close(ready[1]);
            ::close(said[1]);
            char byte = 0;
            isReady = pid > 0 && ::read(ready[0], &byte, 1) == 1;
            ::close(ready[0]);
        }
        ~Listener()
        {
            stop();
            ::close(said[0]);
        }
        bool ready() const { return isReady; }
        // Everything it was sent, once it is stopped.
        QByteArray received()
        {
            stop();
            QByteArray all;
            char bytes[256];
            ssize_t got;
            while ((got = ::read(said[0], bytes, sizeof bytes)) > 0)
                all.append(bytes, int(got));
            return all;
        }

    private:
        void stop()
        {
            if (pid <= 0)
                return;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }

        static constexpr uid_t nobody = 65534;
        pid_t pid = -1;
        int said[2] = {-1, -1};
        bool isReady = false;
    };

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
