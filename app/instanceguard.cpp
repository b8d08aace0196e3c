#include "instanceguard.h"
#include "applogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int connectTimeoutMs = 500;
constexpr int writeTimeoutMs = 30000;
// How long a running instance keeps a connection that sends nothing.
constexpr int readTimeoutMs = 1000;

bool ownedByThisUser(const struct stat &info)
{
    return info.st_uid == ::geteuid();
}

// Whether the program at the other end of a connected local socket runs as
// this user: the kernel says so, whoever made the socket file.
bool peerIsThisUser(qintptr descriptor)
{
    struct ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == ::geteuid();
}

// Whether path is something this user made (a socket, or whatever a crash
// left there): only that may be connected to or taken over.
bool isThisUsersFile(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && ownedByThisUser(info);
}

// Whether folder may hold the socket: a folder of this user that no one else
// may write. The runtime folder is the session's own; a fallback folder is
// made here (only when it is needed) and must be a folder, not a link, that
// no other user made first.
bool isPrivateFolder(const QString &folder, bool fallback)
{
    const QByteArray path = QFile::encodeName(folder);
    if (fallback && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        qCDebug(lcApp) << "no folder for the single-instance socket at" << folder;
        return false;
    }
    struct stat info = {};
    const int found = fallback ? ::lstat(path.constData(), &info) : ::stat(path.constData(), &info);
    if (found != 0 || !S_ISDIR(info.st_mode) || !ownedByThisUser(info)) {
        qCWarning(lcApp) << folder << "is not a folder of this user's: no single-instance socket there";
        return false;
    }
    if ((info.st_mode & 022) == 0)
        return true;
    // This user's own fallback folder, opened up by hand: closed again.
    if (fallback && ::chmod(path.constData(), 0700) == 0)
        return true;
    qCWarning(lcApp) << "others may write" << folder << "- no single-instance socket there";
    return false;
}
}

InstanceGuard::InstanceGuard(const QString &name, QObject *parent)
    : QObject(parent), name(name)
{
}

InstanceGuard::~InstanceGuard() = default;

QStringList InstanceGuard::socketFolders()
{
    QStringList folders;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty())
        folders << QDir::cleanPath(runtimeDir);
    const QString temp = QFileInfo(QDir::tempPath()).isDir() ? QDir::tempPath() : QStringLiteral("/tmp");
    folders << QDir(temp).filePath(QStringLiteral("corvane-%1").arg(::getuid()));
    return folders;
}

bool InstanceGuard::isListening() const
{
    return server && server->isListening();
}

bool InstanceGuard::probe(const QString &argument)
{
    running = false;
    if (!server) {
        server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server, &QLocalServer::newConnection, this, &InstanceGuard::newLocalConnection);
    }
    // A running instance of this user listens in the first folder that took
    // the socket when it started, which need not be this start's first: it
    // may have had no runtime folder. Each folder is asked before this start
    // listens anywhere; handOver() trusts only this user's socket and program.
    const QStringList folders = socketFolders();
    for (const QString &folder : folders) {
        if (handOver(QDir(folder).filePath(name), argument)) {
            running = true;
            return true;
        }
    }
    // A later folder is used only when the one before cannot take the socket.
    for (int index = 0; index < folders.size(); ++index) {
        const bool fallback = index == folders.size() - 1;
        if (!isPrivateFolder(folders.at(index), fallback))
            continue;
        const QString path = QDir(folders.at(index)).filePath(name);
        if (listenAt(path))
            return false;
        qCDebug(lcApp) << "no single-instance socket at" << path << server->errorString();
    }
    qCWarning(lcApp) << "no single-instance socket could be made; a second start will run too";
    return false;
}

bool InstanceGuard::handOver(const QString &path, const QString &argument)
{
    if (!isThisUsersFile(path))
        return false;
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::ReadWrite);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        qCWarning(lcApp) << "another user's program answers at" << path << "- nothing handed over";
        socket.abort();
        return false;
    }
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
    if (server->serverError() != QAbstractSocket::AddressInUseError || !isThisUsersFile(path))
        return false;
    // Nobody of this user answered, so the name is left over from an
    // instance that ended without removing it.
    QLocalServer::removeServer(path);
    return server->listen(path);
}

void InstanceGuard::newLocalConnection()
{
    QLocalSocket *connection = server->nextPendingConnection();
    if (!connection)
        return;
    // Only a start of this user's may bring the window up.
    if (!peerIsThisUser(connection->socketDescriptor())) {
        qCWarning(lcApp) << "another user's program reached the single-instance socket; ignored";
        connection->abort();
        connection->deleteLater();
        return;
    }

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
