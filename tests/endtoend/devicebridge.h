#ifndef CORVANE_DEVICEBRIDGE_H
#define CORVANE_DEVICEBRIDGE_H

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <atomic>

class MainWindow;
class QLocalSocket;

// The test's hand inside a test build of the program: it plays the display on
// the simulated HID device and talks to the test, one line per message, over
// the local socket CORVANE_DEVICE_SOCKET names (unset: a silent display).
// To the test: "report <hex>" (each report taken), "file <name> <size> <sha1>"
// (each file the loader received), "unplugged", "status <text>", and at the end
// "fault <text>" (each fault the device saw) and "end <handles still open>".
// From the test: "press <button>" (a main window button), "unplug-at <n>"
// (once the loader took n data blocks), "plug".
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
