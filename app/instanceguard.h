#ifndef CORVANE_INSTANCEGUARD_H
#define CORVANE_INSTANCEGUARD_H

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// Keeps the program to one instance per user. probe() first tries to reach a
// running instance over a named local socket; when one answers within 500 ms
// the argument is handed to it and isRunning() becomes true. Otherwise this
// instance starts listening under the name, taking over a stale socket left by
// a crashed instance, and later emits argumentReceived() for each start that
// reaches it. The socket may lie in one of several folders: each start tries
// them all, and listens in the first that takes a socket.
class InstanceGuard : public QObject
{
    Q_OBJECT
public:
    explicit InstanceGuard(const QString &name, QObject *parent = nullptr);
    ~InstanceGuard() override;

    bool probe(const QString &argument);
    bool isRunning() const { return running; }
    bool isListening() const;

    // The socket paths for a name, in the order they are tried: per user, in
    // $XDG_RUNTIME_DIR, then in the temporary folder (and /tmp) with the user
    // id in the file name, for a runtime folder that takes no socket (not
    // writable, or its path too long for one).
    static QStringList socketPaths(const QString &name);

signals:
    void argumentReceived(const QString &argument);

private slots:
    void newLocalConnection();

private:
    bool handOver(const QString &path, const QString &argument);
    bool listenAt(const QString &path);

    QString name;
    QLocalServer *server = nullptr;
    bool running = false;
};

#endif
