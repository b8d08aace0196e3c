#ifndef CORVANE_INSTANCEGUARD_H
#define CORVANE_INSTANCEGUARD_H

#include <QObject>
#include <QString>

class QLocalServer;

// Keeps the program to one instance per user. probe() first tries to reach a
// running instance over a named local socket; when one answers within 500 ms
// the argument is handed to it and isRunning() becomes true. Otherwise this
// instance starts listening under the name, taking over a stale socket left by
// a crashed instance, and later emits argumentReceived() for each start that
// reaches it.
class InstanceGuard : public QObject
{
    Q_OBJECT
public:
    explicit InstanceGuard(const QString &name, QObject *parent = nullptr);
    ~InstanceGuard() override;

    bool probe(const QString &argument);
    bool isRunning() const { return running; }
    bool isListening() const;

    // The socket path for a name: per user, in $XDG_RUNTIME_DIR, or in the
    // temporary folder with the user id in the file name.
    static QString socketPath(const QString &name);

signals:
    void argumentReceived(const QString &argument);

private slots:
    void newLocalConnection();

private:
    QString name;
    QLocalServer *server = nullptr;
    bool running = false;
};

#endif
