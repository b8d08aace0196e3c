#include "interfacelanguage.h"
#include "mainwindow.h"
#include "settingsstore.h"
#include "singleapp.h"
#include "unixsignalwatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include <hidapi.h>

#include <csignal>

int main(int argc, char *argv[])
{
    // Started with its output into a pipe that is closed later (a terminal
    // gone, "| head"), the program would be killed by SIGPIPE at its next log
    // line; a write into a closed pipe merely fails instead.
    std::signal(SIGPIPE, SIG_IGN);

    // Before any thread exists: hidapi's own start-up is not thread-safe.
    hid_init();

    SingleApp::prepareEnvironment();
    SingleApp app(argc, argv);
    // Every relative path of the program ("./config.ini", "img.dat", the
    // theme folders) lies beside the executable.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    // The window is hidden or minimised, never closed, while the program
    // runs; it ends through the tray's exit, a signal or the session, so a
    // dialog closed while the window is hidden must not end it.
    app.setQuitOnLastWindowClosed(false);

    if (app.isRunning()) {
        InterfaceLanguage language;
        language.select(configLanguage());
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("main", "Warning"),
                        QCoreApplication::translate("main", "Program already running."),
                        QMessageBox::Close);
        box.exec();
        hid_exit();
        return 0;
    }

    // A session end, SIGTERM or Ctrl+C ends the program like the tray's
    // exit: the theme editor's unsaved work is backed up, the threads stop.
    UnixSignalWatcher signalWatcher;

    int code = 0;
    {
        MainWindow window;
        QObject::connect(&signalWatcher, &UnixSignalWatcher::received, &window,
                         &MainWindow::slotExit);
        app.setMainWindow(&window);
        window.show();
        code = app.exec();
    }
    hid_exit();
    return code;
}
