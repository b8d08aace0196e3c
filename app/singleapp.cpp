#include "singleapp.h"

#include "instanceguard.h"
#include "windowfront.h"

#include <QStringList>

void SingleApp::prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

SingleApp::SingleApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("localserver"));
    guard = new InstanceGuard(applicationName(), this);
    // The argument itself asks for nothing; the user started the program
    // again because the window is out of sight.
    connect(guard, &InstanceGuard::argumentReceived, this, &SingleApp::bringWindowsToFront);
    const QStringList args = arguments();
    guard->probe(args.size() < 2 ? QString() : args.last());
}

SingleApp::~SingleApp() = default;

void SingleApp::bringWindowsToFront()
{
    WindowFront::bringToFront(mainWindow);
    // A modal window (the theme editor, a question) takes every click the
    // main window would get: it goes above it, the one on top of the modal
    // stack last, so that it ends up in front with the focus.
    QWidget *topModal = activeModalWidget();
    const QWidgetList windows = topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != topModal && window->isVisible() && window->isModal())
            WindowFront::bringToFront(window);
    }
    if (topModal)
        WindowFront::bringToFront(topModal);
}

bool SingleApp::isRunning() const
{
    return guard->isRunning();
}
