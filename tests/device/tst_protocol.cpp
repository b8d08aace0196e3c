// The frame protocol worker, and the steady clock and deadlines it and the
// other device workers run on (a test may speed the clock up).

#include "deadline.h"
#include "protocol.h"
#include "steadyclock.h"

#include <QtTest>

#include <cmath>

namespace {

// The worker with what it emitted: frames and commands, and requests ('?').
struct Watched
{
    Protocol worker;
    QList<QByteArray> sent;

    Watched()
    {
        for (const auto signal : {&Protocol::emitSendData, &Protocol::emitSendCommand})
            QObject::connect(&worker, signal, &worker, [this](const QByteArray &frame) { sent << frame; });
        QObject::connect(&worker, &Protocol::emitFrameWanted, &worker, [this] { sent << "?"; });
    }
    int asked() const { return int(sent.count("?")); }
};

QByteArray frameA() { return QByteArray("\x00\x01\x02\x03", 4); }
QByteArray frameB() { return QByteArray("\x02\x05\x00\x09", 4); }

} // namespace

class tst_Protocol : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SteadyClock::setSpeed(1.0); }

    // Paused at first, asking for nothing; resumed, it asks at once, then
    // every 250 ms on a timer that keeps its time. A frame handed back goes
    // at once; an all-zero or empty one never.
    void asksForAFrameEvery250ms()
    {
        Watched run;
        QVERIFY(run.worker.isPaused());
        const QTimer *pacer = run.worker.findChild<QTimer *>();
        QVERIFY(pacer && !pacer->isActive());
        QCOMPARE(pacer->timerType(), Qt::PreciseTimer);

        run.worker.setPause(false);
        QCOMPARE(run.asked(), 0); // the caller finishes first
        QTRY_COMPARE(run.asked(), 1);
        QCOMPARE(pacer->interval(), 250);
        run.worker.sendFrame(frameA());
        run.worker.sendFrame(QByteArray(20, '\0'));
        run.worker.sendFrame(QByteArray());
        QCOMPARE(run.sent, (QList<QByteArray>{"?", frameA()}));

        // A faster clock makes the 250 ms pass sooner.
        SteadyClock::setSpeed(25.0);
        run.worker.setPause(true);
        run.worker.setPause(false);
        QTRY_VERIFY(run.asked() >= 4);
        QCOMPARE(pacer->interval(), 10);
        run.worker.sendFrame(frameB());
        QCOMPARE(run.sent.constLast(), frameB());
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
        SteadyClock::setSpeed(25.0);
        Watched run;
        run.worker.setPause(false);
        QTRY_COMPARE(run.asked(), 1);
        if (model)
            run.worker.sendModel();
        else
            run.worker.sendReset();
        // Written before the call returned.
        QCOMPARE(run.sent.constLast(), command);
        QVERIFY(run.worker.isPaused());

        // The frame asked for before the command is not sent, nor asked for again.
        run.worker.sendFrame(frameA());
        QTest::qWait(100);
        QCOMPARE(run.sent, (QList<QByteArray>{"?", command}));
        run.worker.setPause(false);
        QTRY_COMPARE(run.asked(), 2);
        run.worker.sendFrame(frameA());
        QCOMPARE(run.sent.constLast(), frameA());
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
