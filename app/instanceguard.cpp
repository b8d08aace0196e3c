#include "instanceguard.h"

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

QString InstanceGuard::socketPath(const QString &name)
{
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QFileInfo(runtimeDir).isDir())
        return QDir(runtimeDir).filePath(name);
    return QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2").arg(name).arg(getuid()));
}

bool InstanceGuard::isListening() const
{
    return server && server->isListening();
}

bool InstanceGuard::probe(const QString &argument)
{
    running = false;
    const QString path = socketPath(name);

    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::ReadWrite);
    if (socket.waitForConnected(connectTimeoutMs)) {
        socket.write(argument.toUtf8());
        socket.flush();
        socket.waitForBytesWritten(writeTimeoutMs);
        socket.disconnectFromServer();
        running = true;
        return true;
    }

    if (!server) {
        server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server, &QLocalServer::newConnection, this, &InstanceGuard::newLocalConnection);
    }
    if (!server->listen(path) && server->serverError() == QAbstractSocket::AddressInUseError) {
        // Nobody answered, so the name is left over from an instance that
        // ended without removing it.
        QLocalServer::removeServer(path);
        server->listen(path);
    }
    return false;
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
