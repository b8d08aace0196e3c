#include "instanceguard.h"
#include "applogging.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <unistd.h>

namespace {
constexpr int connectTimeoutMs = 500;
constexpr int writeTimeoutMs = 30000;
// How long a running instance keeps a connection that sends nothing.
constexpr int readTimeoutMs = 1000;
}

InstanceGuard::InstanceGuard(const QString &name, QObject *parent)
    : QObject(parent), name(name)
{
}

InstanceGuard::~InstanceGuard() = default;

QStringList InstanceGuard::socketPaths(const QString &name)
{
    QStringList paths;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QFileInfo(runtimeDir).isDir())
        paths << QDir(runtimeDir).filePath(name);
    const QString perUser = QStringLiteral("%1-%2").arg(name).arg(getuid());
    for (const QString &folder : {QDir::tempPath(), QStringLiteral("/tmp")}) {
        const QString path = QDir(folder).filePath(perUser);
        if (!paths.contains(path))
            paths << path;
    }
    return paths;
}

bool InstanceGuard::isListening() const
{
    return server && server->isListening();
}

bool InstanceGuard::probe(const QString &argument)
{
    running = false;
    // A running instance may have had to listen in any of the folders.
    const QStringList paths = socketPaths(name);
    for (const QString &path : paths) {
        if (handOver(path, argument)) {
            running = true;
            return true;
        }
    }

    if (!server) {
        server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server, &QLocalServer::newConnection, this, &InstanceGuard::newLocalConnection);
    }
    for (const QString &path : paths) {
        if (listenAt(path))
            return false;
        qCDebug(lcApp) << "no single-instance socket at" << path << server->errorString();
    }
    qCWarning(lcApp) << "no single-instance socket could be made; a second start will run too";
    return false;
}

bool InstanceGuard::handOver(const QString &path, const QString &argument)
{
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::ReadWrite);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    socket.write(argument.toUtf8());
    socket.flush();
    socket.waitForBytesWritten(writeTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool InstanceGuard::listenAt(const QString &path)
{
    if (server->listen(path))
        return true;
    if (server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // Nobody answered, so the name is left over from an instance that ended
    // without removing it.
    QLocalServer::removeServer(path);
    return server->listen(path);
}

void InstanceGuard::newLocalConnection()
{
    QLocalSocket *connection = server->nextPendingConnection();
    if (!connection)
        return;

    // The argument is read without blocking the event loop: it is complete
    // when the other start closes its end, or given up after a second.
    auto received = QSharedPointer<QByteArray>::create();
    QPointer<QLocalSocket> guarded(connection);
    auto finish = [this, guarded, received]() {
        if (!guarded || guarded->property("corvaneDone").toBool())
            return;
        guarded->setProperty("corvaneDone", true);
        received->append(guarded->readAll());
        emit argumentReceived(QString::fromUtf8(*received).trimmed());
        guarded->deleteLater();
    };
    connect(connection, &QLocalSocket::readyRead, this, [guarded, received]() {
        if (guarded)
            received->append(guarded->readAll());
    });
    connect(connection, &QLocalSocket::disconnected, this, finish);
    QTimer::singleShot(readTimeoutMs, connection, finish);
    if (connection->state() != QLocalSocket::ConnectedState)
        finish();
}
