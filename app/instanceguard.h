#ifndef CORVANE_INSTANCEGUARD_H
#define CORVANE_INSTANCEGUARD_H

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// Keeps the program to one instance per user. probe() first tries to reach a
// running instance of this user over a named local socket; when one answers
// within 500 ms the argument is handed to it and isRunning() becomes true.
// Otherwise this instance starts listening under the name, taking over a
// stale socket left by a crashed instance, and later emits
// argumentReceived() for each start of this user that reaches it.
//
// Nothing another user made is trusted: the socket lies in a folder only
// this user may write ($XDG_RUNTIME_DIR, or a folder of this user's own in
// the temporary folder, made only when the runtime folder cannot take the
// socket), its file must be this user's, and the program at its other end
// must run as this user, both ways. A name taken by someone else is passed
// over; where every place is taken, the program runs without the guard.
class InstanceGuard : public QObject
{
    Q_OBJECT
public:
    explicit InstanceGuard(const QString &name, QObject *parent = nullptr);
    ~InstanceGuard() override;

    bool probe(const QString &argument);
    bool isRunning() const { return running; }
    bool isListening() const;

    // The folders the socket may lie in, in the order they are tried:
    // $XDG_RUNTIME_DIR, then "corvane-<user id>" in the temporary folder
    // (in /tmp when the temporary folder is none). Nothing is made here.
    static QStringList socketFolders();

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
