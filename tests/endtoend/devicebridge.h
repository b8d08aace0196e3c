#ifndef CORVANE_TESTS_DEVICEBRIDGE_H
#define CORVANE_TESTS_DEVICEBRIDGE_H

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <atomic>

class MainWindow;
class QLocalSocket;

// The test's hand inside a test build of the program: it plays the display
// on the simulated HID device and talks to the test over the local socket
// that CORVANE_DEVICE_SOCKET names, one line per message. Without that
// variable the program runs with a silent simulated display.
//
// To the test: "report <hex>" for each report the display's firmware took,
// "file <name> <size> <sha1>" for each file its loader received,
// "unplugged", "status <text>" for each status message of the main window,
// and at the program's end "fault <text>" for each framing or protocol fault
// the device saw, then "end <handles still open>".
// From the test: "press <button>" clicks a button of the main window,
// "unplug-at <n>" unplugs the display once its loader has taken n data
// blocks, "plug" plugs it back in.
//
// The display enters its loader on the "reset" command and leaves it when
// the batch is closed or when it is unplugged.
class DeviceBridge : public QObject
{
    Q_OBJECT
public:
    explicit DeviceBridge(const QString &socketName);
    ~DeviceBridge() override;

private:
    void readCommands();
    // On the thread that wrote the report.
    void deviceTook(const QByteArray &report);
    void post(const QByteArray &line);
    void send(const QByteArray &line);
    MainWindow *mainWindow();

    QLocalSocket *socket;
    QPointer<MainWindow> window;
    std::atomic<bool> inLoader{false};
    std::atomic<int> unplugAtBlock{0};
    std::atomic<int> closedBatches{0};
    std::atomic<int> reportedFiles{0};
};

#endif
