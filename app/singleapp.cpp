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
    connect(guard, &InstanceGuard::argumentReceived, this,
            [this] { WindowFront::bringToFront(mainWindow); });
    const QStringList args = arguments();
    guard->probe(args.size() < 2 ? QString() : args.last());
}

SingleApp::~SingleApp() = default;

bool SingleApp::isRunning() const
{
    return guard->isRunning();
}
