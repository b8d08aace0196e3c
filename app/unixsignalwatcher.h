#ifndef CORVANE_UNIXSIGNALWATCHER_H
#define CORVANE_UNIXSIGNALWATCHER_H

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into the Qt signal received(), delivered
// in the event loop, so that a session end or Ctrl+C shuts the program down
// like its own exit does. The handler only writes one byte to a socket pair;
// everything else happens on the GUI thread. One watcher per process.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit UnixSignalWatcher(QObject *parent = nullptr);
    ~UnixSignalWatcher() override;

    bool isWatching() const { return notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *notifier = nullptr;
};

#endif
