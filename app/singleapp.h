#ifndef CORVANE_SINGLEAPP_H
#define CORVANE_SINGLEAPP_H

#include <QApplication>
#include <QPointer>
#include <QWidget>

class InstanceGuard;

// The program's application object. Its name, "localserver", is also the name
// of the local socket through which a second start finds the first: the
// second start hands over its last command-line argument (an empty text when
// there is none) and isRunning() tells it to stop; the first brings its main
// window to the front, and a modal window open over it (the theme editor) in
// front of that.
class SingleApp : public QApplication
{
    Q_OBJECT
public:
    // Run before the application object exists: Qt reads these settings
    // while it connects to the display. The X11 plugin otherwise loads a GL
    // driver, which Corvane never draws with, unless the user chose one.
    static void prepareEnvironment();

    SingleApp(int &argc, char **argv);
    ~SingleApp() override;

    bool isRunning() const;

    // The window a later start brings to the front, with the modal windows
    // open over it.
    void setMainWindow(QWidget *window) { mainWindow = window; }

private:
    void bringWindowsToFront();

    InstanceGuard *guard;
    QPointer<QWidget> mainWindow;
};

#endif
