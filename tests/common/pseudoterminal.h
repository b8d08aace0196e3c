#ifndef CORVANE_PSEUDOTERMINAL_H
#define CORVANE_PSEUDOTERMINAL_H

// A pseudo-terminal pair that stands for a serial display: the program opens
// the terminal end by path(), the test plays the display on the master end.

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        // The terminal end held here keeps the pair alive between the
        // program's close and reopen, and shows the settings it applied.
        char name[256] = {};
        if (openpty(&master, &keeper, name, nullptr, nullptr) != 0)
            return;
        terminalPath = QString::fromLocal8Bit(name);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal() { hangUp(); }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isValid() const { return master >= 0 && keeper >= 0; }
    QString path() const { return terminalPath; }

    termios settings() const
    {
        termios mode {};
        tcgetattr(keeper, &mode);
        return mode;
    }

    // Reads what the program wrote, waiting up to timeoutMs for each piece.
    QByteArray readFromLink(int wanted, int timeoutMs)
    {
        QByteArray bytes;
        while (bytes.size() < wanted) {
            pollfd ready {master, POLLIN, 0};
            if (poll(&ready, 1, timeoutMs) <= 0)
                break;
            char buffer[4096];
            const ssize_t count = ::read(master, buffer, sizeof buffer);
            if (count <= 0)
                break;
            bytes.append(buffer, int(count));
        }
        return bytes;
    }

    // As much of bytes as the terminal takes at once (it holds some tens of
    // KiB that the program has not read).
    qint64 writeSome(const QByteArray &bytes)
    {
        const ssize_t count = ::write(master, bytes.constData(), size_t(bytes.size()));
        return count < 0 ? 0 : count;
    }

    bool writeToLink(const QByteArray &bytes) { return writeSome(bytes) == bytes.size(); }

    // The display goes away, as when it is unplugged: the terminal end is
    // hung up for whoever holds it open, and its node is removed.
    void hangUp()
    {
        if (keeper >= 0)
            ::close(keeper);
        if (master >= 0)
            ::close(master);
        keeper = master = -1;
    }

private:
    int master = -1;
    int keeper = -1;
    QString terminalPath;
};

#endif
