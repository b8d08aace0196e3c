/*
 * Runs a bridge inside a test build, set up during application construction, between the simulated
 * HID device and a test listening on a local socket. Each report the program writes to the device
 * becomes a queued line to the test, and the test's lines press buttons, set an unplug point or
 * plug the device back in. Reports are sent as hex until one starts with reset. The device then
 * takes YMODEM until a new closing block, when the newly received files are reported. At exit the
 * bridge reports the device's faults and its open handles.
 */
#include "devicebridge.h"

#include "hidsimulator.h"
#include "mainwindow.h"
#include "steadyclock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QLocalSocket>
#include <QTimer>

namespace {

// The program's clock runs this much faster, so that the fixed pauses of a
// download take well under a second of the test's time.
constexpr double clockSpeed = 4.0;
// Bounds both the wait for the test's server and the final flush in the destructor.
constexpr int connectMs = 5000;

DeviceBridge *bridge = nullptr;

void stopBridge()
{
    delete bridge;
    bridge = nullptr;
}

// Before the program's own start-up, so that the display is played from the
// first report on.
void startBridge()
{
    const QString name = qEnvironmentVariable("CORVANE_DEVICE_SOCKET");
    // Without a socket name there is no bridge, and a second call keeps the existing one.
    if (name.isEmpty() || bridge)
        return;
    bridge = new DeviceBridge(name);
    // Deleting the bridge at application teardown is what sends the closing fault and end lines.
    qAddPostRoutine(stopBridge);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startBridge)

DeviceBridge::DeviceBridge(const QString &socketName) : socket(new QLocalSocket(this))
{
    SteadyClock::setSpeed(clockSpeed);
    socket->connectToServer(socketName);
    if (!socket->waitForConnected(connectMs))
        qFatal("no test listens on %s", qPrintable(socketName));
    connect(socket, &QLocalSocket::readyRead, this, &DeviceBridge::readCommands);
    // The observer runs on whichever thread wrote the report.
    HidSimulator::instance().setWriteObserver([this](const QByteArray &report) { deviceTook(report); });
}

DeviceBridge::~DeviceBridge()
{
    HidSimulator &device = HidSimulator::instance();
    // Cleared first so that no report reaches a bridge being destroyed.
    device.setWriteObserver(nullptr);
    const QStringList faults = device.errors();
    for (const QString &fault : faults)
        send("fault " + fault.toUtf8());
    send("end " + QByteArray::number(device.openHandleCount()));
    // Blocks until the closing lines leave, since the process ends soon after.
    socket->waitForBytesWritten(connectMs);
}

void DeviceBridge::readCommands()
{
    while (socket->canReadLine()) {
        const QList<QByteArray> words = socket->readLine().trimmed().split(' ');
        // Empty when a command has no argument, as with plug.
        const QByteArray argument = words.value(1);
        if (words.first() == "press") {
            auto *button = mainWindow() ? window->findChild<QAbstractButton *>(argument) : nullptr;
            if (!button)
                send("fault no button " + argument);
            else // not from within this handler: a download waits in nested event loops
                QTimer::singleShot(0, button, &QAbstractButton::click);
        } else if (words.first() == "unplug-at") {
            // A non-number gives 0, which leaves unplugging off.
            unplugAtBlock = argument.toInt();
        } else if (words.first() == "plug") {
            // A device plugged back in has forgotten every batch.
            closedBatches = 0;
            reportedFiles = 0;
            HidSimulator::instance().setPlugged(true);
        }
    }
}

void DeviceBridge::deviceTook(const QByteArray &report)
{
    HidSimulator &device = HidSimulator::instance();
    // The report's first byte is dropped; the rest is hex-encoded and matched against reset.
    const QByteArray payload = report.mid(1);
    if (!inLoader) {
        post("report " + payload.toHex());
        if (payload.startsWith(QByteArrayLiteral("\x01reset"))) {
            inLoader = true;
            device.enableYmodem(true);
        }
        return;
    }
    const QList<HidSimulator::Unit> units = device.ymodemUnits();
    // The block count is cumulative: with unplug-at 3 the unplug happens once three data blocks
    // are counted, and the reset to 0 makes it happen only once.
    if (unplugAtBlock > 0 && units.count(HidSimulator::Unit::DataBlock) >= unplugAtBlock) {
        unplugAtBlock = 0;
        inLoader = false;
        device.setPlugged(false);
        post("unplugged");
        return;
    }
    const int closed = units.count(HidSimulator::Unit::ClosingBlock);
    // The count of closing blocks only grows between plugs, so a report that adds no closing block
    // reports nothing.
    if (closed <= closedBatches)
        return;
    closedBatches = closed;
    const QList<HidSimulator::ReceivedFile> files = device.ymodemFiles();
    // Starts after the files already reported, so each file is posted once per plug.
    for (int i = reportedFiles; i < files.size(); ++i) {
        const HidSimulator::ReceivedFile &file = files.at(i);
        post("file " + file.name.toUtf8() + ' ' + QByteArray::number(file.data.size()) + ' '
             + QCryptographicHash::hash(file.data, QCryptographicHash::Sha1).toHex());
    }
    reportedFiles = files.size();
    inLoader = false;
    device.enableYmodem(false);
}

void DeviceBridge::post(const QByteArray &line)
{
    // Queued so that the socket is written only on the bridge's own thread, never on the writer's.
    QMetaObject::invokeMethod(this, [this, line] { send(line); }, Qt::QueuedConnection);
}

void DeviceBridge::send(const QByteArray &line)
{
    socket->write(line + '\n');
}

MainWindow *DeviceBridge::mainWindow()
{
    // The window is made after this bridge; its messages are followed from
    // the first command on.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        // The QPointer keeps the first MainWindow found, so the status connection is made once per
        // window.
        if (window || !(window = qobject_cast<MainWindow *>(widget)))
            continue;
        connect(window, &MainWindow::emitSetStatusBar, this,
                [this](const QString &text) { send("status " + text.toUtf8()); });
    }
    return window;
}
