/*
 * Checks the scaled steady clock and the deadlines timed by it: readings stay monotonic across
 * speed changes, speeds that are not positive are refused, clock milliseconds turn into real
 * milliseconds by dividing by the speed and rounding up, and a deadline expires once the clock has
 * advanced by its length. The speed is process-wide state, so each test may change it and relies
 * on cleanup to restore it.
 */
#include "deadline.h"
#include "steadyclock.h"

#include <QtTest>

#include <cmath>

class tst_SteadyClock : public QObject
{
    Q_OBJECT

private slots:
    // Without this reset a fast or near-frozen clock set by one test would carry into the next.
    void cleanup() { SteadyClock::setSpeed(1.0); }

    void readingsNeverGoBackAndSpeedsStayPositive()
    {
        qint64 last = SteadyClock::nowNs();
        // Reading right after each change catches a jump back when the scale drops, such as from
        // 100 to 0.5.
        for (double speed : {100.0, 0.5, 7.0, 1.0}) {
            SteadyClock::setSpeed(speed);
            const qint64 now = SteadyClock::nowNs();
            QVERIFY(now >= last);
            last = now;
        }
        // Speeds that are not positive are ignored.
        SteadyClock::setSpeed(0.0);
        SteadyClock::setSpeed(std::nan(""));
        // Both calls are refused, so the 1.0 set by the loop's last pass still stands.
        QCOMPARE(SteadyClock::speed(), 1.0);
    }

    void realMsScalesAndRoundsUp_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<qint64>("clockMs");
        QTest::addColumn<int>("realMs");
        // 10 clock ms at speed 4 is 2.5 real ms, rounded up to 3.
        QTest::newRow("rounded up") << 4.0 << qint64(10) << 3;
        // 1 clock ms at speed 1000 is 0.001 real ms, which still becomes 1, so a positive wait
        // never turns into no wait.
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
        // Remaining time is bounded by the unspent part: started at 3000 and advanced 1000, it
        // lies in (0, 2000].
        QVERIFY(expired ? left == 0 : left > 0 && left <= startMs - advanceMs);

        // Stopped, or never started, it never expires.
        Deadline idle;
        QVERIFY(!idle.isActive());
        deadline.stop();
        SteadyClock::advance(1000);
        QVERIFY(!idle.hasExpired() && !deadline.hasExpired());
        // -1 marks a stopped deadline, apart from the 0 of an expired one.
        QCOMPARE(deadline.remainingMs(), qint64(-1));
    }
};

QTEST_GUILESS_MAIN(tst_SteadyClock)
#include "tst_steadyclock.moc"
