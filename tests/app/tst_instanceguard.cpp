/*
 * Runs two InstanceGuard objects under one name. The first finds no one and listens. The second
 * finds the first and hands over its argument, which the first emits as argumentReceived. Socket
 * paths lie under XDG_RUNTIME_DIR, or in the temporary folder with the user id when that is empty.
 */
#include "instanceguard.h"

#include <QtTest>
#include <QLocalServer>

#include <unistd.h>

// Two guards in one process stand for two starts of the program.
class tst_InstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondStartHandsOverItsArgument_data();
    void secondStartHandsOverItsArgument();
    void staleSocketIsTakenOver();
    void socketIsPerUser();

private:
    QTemporaryDir runtimeDir;
};

// Set before each test because socketIsPerUser empties it; the sockets then lie in this test's own
// folder.
void tst_InstanceGuard::init()
{
    QVERIFY(runtimeDir.isValid());
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
}

void tst_InstanceGuard::secondStartHandsOverItsArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("last argument") << "/home/u/theme_a/a.ui";
    QTest::newRow("no argument") << "";
}

void tst_InstanceGuard::secondStartHandsOverItsArgument()
{
    QFETCH(QString, argument);

    InstanceGuard first("guardtest");
    // false means no other guard answered, so this one listens.
    QVERIFY(!first.probe("ignored"));
    QVERIFY(!first.isRunning());
    QVERIFY(first.isListening());
    QSignalSpy received(&first, &InstanceGuard::argumentReceived);

    InstanceGuard second("guardtest");
    QVERIFY(second.probe(argument));
    QVERIFY(second.isRunning());
    QVERIFY(!second.isListening());

    // The argument arrives through the event loop, which wait runs for up to 2 s.
    QVERIFY(received.wait(2000));
    QCOMPARE(received.first().first().toString(), argument);
}

void tst_InstanceGuard::staleSocketIsTakenOver()
{
    const QString path = InstanceGuard::socketPath("guardstale");
    {
        // A plain file at the socket path, with no one listening, must not keep the guard from
        // listening.
        QFile leftover(path);
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::exists(path));

    InstanceGuard guard("guardstale");
    QVERIFY(!guard.probe(QString()));
    QVERIFY(guard.isListening());

    InstanceGuard later("guardstale");
    QVERIFY(later.probe("x"));
}

void tst_InstanceGuard::socketIsPerUser()
{
    QCOMPARE(InstanceGuard::socketPath("localserver"), runtimeDir.path() + "/localserver");
    qputenv("XDG_RUNTIME_DIR", "");
    const QString fallback = InstanceGuard::socketPath("localserver");
    QVERIFY(fallback.startsWith(QDir::tempPath() + "/localserver-"));
    QVERIFY(fallback.endsWith(QString::number(getuid())));
}

QTEST_GUILESS_MAIN(tst_InstanceGuard)
#include "tst_instanceguard.moc"
