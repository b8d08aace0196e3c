// The frame protocol worker, and the steady clock and deadlines it and the
// other device workers run on (a test may speed the clock up).

#include "deadline.h"
#include "protocol.h"
#include "steadyclock.h"

#include <QtTest>

#include <cmath>

namespace {

// A worker on its own thread, as the program runs it, and the frames it
// emitted with the thread each came from.
class RunningWorker
{
    mutable QMutex lock;
    QList<QByteArray> frames;
    QList<QThread *> threads;

public:
    RunningWorker()
    {
        for (const auto signal : {&Protocol::emitSendData, &Protocol::emitSendCommand})
            QObject::connect(&worker, signal, &worker, [this](const QByteArray &frame) {
                QMutexLocker locker(&lock);
                frames << frame;
                threads << QThread::currentThread();
            }, Qt::DirectConnection);
        worker.moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, &worker, &Protocol::slotWorkLoop);
        thread.start();
    }
    ~RunningWorker() { stop(); }

    bool stop()
    {
        worker.slotForceExit();
        thread.quit(); // taken once the loop has returned to the thread
        return thread.wait(20000);
    }
    QList<QByteArray> sent() const
    {
        QMutexLocker locker(&lock);
        return frames;
    }
    QThread *threadOf(int index) const
    {
        QMutexLocker locker(&lock);
        return threads.value(index);
    }

    Protocol worker;
    QThread thread;
};

QByteArray frameA() { return QByteArray("\x00\x01\x02\x03", 4); }
QByteArray frameB() { return QByteArray("\x02\x05\x00\x09", 4); }

} // namespace

class tst_Protocol : public QObject
{
    Q_OBJECT

private slots:
    // One loop round (250 ms) takes 10 ms of real time.
    void init() { SteadyClock::setSpeed(25.0); }
    void cleanup() { SteadyClock::setSpeed(1.0); }

    // Paused at first; then the latest frame goes once, from the worker's
    // thread, and an all-zero frame never.
    void sendsOnlyTheLatestFrameOnce()
    {
        RunningWorker run;
        QVERIFY(run.worker.isPaused());
        run.worker.setData(frameA());
        SteadyClock::sleepMs(1000);
        QVERIFY(run.sent().isEmpty());
        run.worker.setData(frameB());
        run.worker.setPause(false);
        QTRY_COMPARE_WITH_TIMEOUT(run.sent().size(), 1, 20000);
        SteadyClock::sleepMs(1000); // four more rounds
        QCOMPARE(run.sent(), QList<QByteArray>{frameB()});
        QCOMPARE(run.threadOf(0), &run.thread);

        run.worker.setData(QByteArray(20, '\0'));
        SteadyClock::sleepMs(1000);
        run.worker.setData(frameA());
        QTRY_COMPARE_WITH_TIMEOUT(run.sent(), (QList<QByteArray>{frameB(), frameA()}), 20000);
    }

    void commandsLeaveAtOnceAndPause_data()
    {
        QTest::addColumn<bool>("model");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("model") << true << QByteArray("\x01\x6D\x6F\x64\x65\x6C");
        QTest::newRow("reset") << false << QByteArray("\x01\x72\x65\x73\x65\x74");
    }

    void commandsLeaveAtOnceAndPause()
    {
        QFETCH(bool, model);
        QFETCH(QByteArray, command);
        RunningWorker run;
        run.worker.setPause(false);
        if (model)
            run.worker.sendModel();
        else
            run.worker.sendReset();
        // Written on the caller's thread before the call returned.
        QCOMPARE(run.sent(), QList<QByteArray>{command});
        QCOMPARE(run.threadOf(0), QThread::currentThread());
        QVERIFY(run.worker.isPaused());

        run.worker.setData(frameA());
        SteadyClock::sleepMs(1000);
        QCOMPARE(run.sent().size(), 1);
        run.worker.setPause(false);
        QTRY_COMPARE_WITH_TIMEOUT(run.sent().size(), 2, 20000);
        QCOMPARE(run.sent().constLast(), frameA());
    }

    void forceExitEndsTheLoop()
    {
        for (const bool sending : {false, true}) {
            RunningWorker run;
            run.worker.setPause(!sending);
            run.worker.setData(frameA());
            QTRY_COMPARE_WITH_TIMEOUT(run.sent().size(), sending ? 1 : 0, 20000);
            QVERIFY(run.thread.isRunning());
            QVERIFY(run.stop());
        }
    }

    void readingsNeverGoBackAndSpeedsStayPositive()
    {
        qint64 last = SteadyClock::nowNs();
        for (double speed : {100.0, 0.5, 7.0, 1.0}) {
            SteadyClock::setSpeed(speed);
            const qint64 now = SteadyClock::nowNs();
            QVERIFY(now >= last);
            last = now;
        }
        // Speeds that are not positive are ignored.
        SteadyClock::setSpeed(0.0);
        SteadyClock::setSpeed(std::nan(""));
        QCOMPARE(SteadyClock::speed(), 1.0);
    }

    void realMsScalesAndRoundsUp_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<qint64>("clockMs");
        QTest::addColumn<int>("realMs");
        QTest::newRow("rounded up") << 4.0 << qint64(10) << 3;
        QTest::newRow("never zero for a wait") << 1000.0 << qint64(1) << 1;
        QTest::newRow("negative is no wait") << 1.0 << qint64(-5) << 0;
    }

    void realMsScalesAndRoundsUp()
    {
        QFETCH(double, speed);
        QFETCH(qint64, clockMs);
        SteadyClock::setSpeed(speed);
        QTEST(SteadyClock::realMs(clockMs), "realMs");
    }

    void deadlineStates_data()
    {
        QTest::addColumn<qint64>("startMs");
        QTest::addColumn<qint64>("advanceMs");
        QTest::addColumn<bool>("expired");
        QTest::newRow("before expiry") << qint64(3000) << qint64(1000) << false;
        QTest::newRow("at expiry") << qint64(3000) << qint64(3000) << true;
        QTest::newRow("zero expires at once") << qint64(0) << qint64(0) << true;
    }

    void deadlineStates()
    {
        QFETCH(qint64, startMs);
        QFETCH(qint64, advanceMs);
        QFETCH(bool, expired);
        SteadyClock::setSpeed(1e-6); // all but frozen: only advance() moves it
        Deadline deadline(startMs);
        SteadyClock::advance(advanceMs);
        QVERIFY(deadline.isActive());
        QCOMPARE(deadline.hasExpired(), expired);
        const qint64 left = deadline.remainingMs();
        QVERIFY(expired ? left == 0 : left > 0 && left <= startMs - advanceMs);

        // Stopped, or never started, it never expires.
        Deadline idle;
        QVERIFY(!idle.isActive());
        deadline.stop();
        SteadyClock::advance(1000);
        QVERIFY(!idle.hasExpired() && !deadline.hasExpired());
        QCOMPARE(deadline.remainingMs(), qint64(-1));
    }
};

QTEST_GUILESS_MAIN(tst_Protocol)
#include "tst_protocol.moc"
