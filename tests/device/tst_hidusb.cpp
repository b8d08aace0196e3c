/*
 * Checks HidUsb against the simulated hidapi device. A frame is cut into 64-byte chunks, each
 * written as a report led by a zero byte and padded with zeros. A failed write raises emitError,
 * and how many errors and writes follow depends on whether the link is open and whether the
 * receiver closes it. isConnected and the open-handle count are checked across repeated opens and
 * closes, and readReport only reaches the device when open. init resets the shared simulator for
 * each test, and cleanup restores the real clock speed.
 */
#include "hiddownload.h"
#include "hidusb.h"
// The device library's users pass the handle around without hidapi's header.
#ifdef HIDAPI_H__
#error "a public header of the device library includes hidapi.h"
#endif
#include "hidsimulator.h"
#include "steadyclock.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The pattern i*7+3 gives neighbouring bytes different values, so a misplaced chunk shows in the
// comparison.
QByteArray frameOf(int length)
{
    QByteArray frame(length, '\0');
    for (int i = 0; i < length; ++i)
        frame[i] = char(i * 7 + 3);
    return frame;
}

// Builds the 65-byte report: a leading zero byte, which hidapi takes as the report number, then
// the chunk padded with zeros to 64.
QByteArray report(const QByteArray &chunk)
{
    return QByteArray(1, '\0') + chunk + QByteArray(64 - chunk.size(), '\0');
}

} // namespace

class tst_HidUsb : public QObject
{
    Q_OBJECT

private slots:
    void init() { HidSimulator::instance().reset(); }
    void cleanup() { SteadyClock::setSpeed(1.0); }

    void framesAreSplitIntoReports_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("fullReports");
        QTest::addColumn<int>("lastChunk"); // bytes in the padded last report, 0 = none
        QTest::newRow("empty frame: no report") << 0 << 0 << 0;
        // An exact multiple of 64 adds no empty padding report.
        QTest::newRow("64 bytes: one full report, no padding report") << 64 << 1 << 0;
        QTest::newRow("65 bytes: two reports") << 65 << 1 << 1;
        // A 1029-byte 1K block is 16 full chunks of 64, leaving 5 bytes over.
        QTest::newRow("1K block") << 1029 << 16 << 5;
        QTest::newRow("256 full chunks") << 16384 << 256 << 0;
        // 20000 bytes are 312 full chunks (19968 bytes) plus 32; 312 does not fit in 8 bits.
        QTest::newRow("beyond an 8-bit chunk count") << 20000 << 312 << 32;
    }

    void framesAreSplitIntoReports()
    {
        QFETCH(int, length);
        QFETCH(int, fullReports);
        QFETCH(int, lastChunk);
        const QByteArray frame = frameOf(length);
        HidUsb hid;
        QVERIFY(hid.open());
        hid.slotSendData(frame);

        const QList<QByteArray> reports = HidSimulator::instance().writtenReports();
        QCOMPARE(reports.size(), fullReports + (lastChunk ? 1 : 0));
        for (int i = 0; i < fullReports; ++i)
            QCOMPARE(reports.at(i), report(frame.mid(i * 64, 64)));
        if (lastChunk)
            QCOMPARE(reports.last(), report(frame.right(lastChunk)));
        QVERIFY(HidSimulator::instance().errors().isEmpty());
    }

    void brokenLinkRaisesError_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("receiverCloses");
        QTest::addColumn<int>("errorsRaised");
        QTest::addColumn<int>("reportsWritten");
        // The failed open leaves hidapi's text at "not found"; a closed link
        // must neither raise an error nor write for every frame.
        QTest::newRow("never opened: quiet") << false << false << 0 << 0;
        // Closing the link from the error handler stops the write, so one error is raised and no
        // report is written.
        QTest::newRow("receiver closes the link") << true << true << 1 << 0;
        // With the link left open the report is still counted as written, even though one error is
        // raised.
        QTest::newRow("link left open still writes") << true << false << 1 << 1;
    }

    void brokenLinkRaisesError()
    {
        QFETCH(bool, opens);
        QFETCH(bool, receiverCloses);
        HidSimulator::instance().setOpenFails(!opens);
        HidUsb hid;
        QCOMPARE(hid.open(), opens);
        QCOMPARE(hid.isOpen(), opens);
        if (!opens)
            QCOMPARE(hid.errorString(), HidSimulator::notFoundText());
        // From here on the simulated hidapi gives "Broken pipe" as its error text.
        HidSimulator::instance().setErrorText(QStringLiteral("Broken pipe"));
        QSignalSpy errors(&hid, &HidUsb::emitError);
        if (receiverCloses)
            connect(&hid, &HidUsb::emitError, &hid, &HidUsb::close);
        hid.slotSendData(QByteArray("\x01" "reset"));
        QTEST(errors.count(), "errorsRaised");
        QTEST(HidSimulator::instance().writtenReportCount(), "reportsWritten");
    }

    // Healthy only while open and while hidapi says exactly "Success"; one
    // handle however often it is opened, none once the link is gone.
    void healthAndHandles()
    {
        {
            HidUsb hid;
            QVERIFY(!hid.isConnected());
            QVERIFY(hid.open());
            QVERIFY(hid.isConnected());
            // A second open on a link that is already open keeps the one handle, so the count
            // stays 1.
            QVERIFY(hid.open());
            QCOMPARE(HidSimulator::instance().openHandleCount(), 1);
            // "success" in lower case is not the exact "Success", so the open link now counts as
            // unhealthy.
            HidSimulator::instance().setErrorText(QStringLiteral("success"));
            QVERIFY(!hid.isConnected());
            hid.close();
            QVERIFY(hid.open());
        }
        QCOMPARE(HidSimulator::instance().openHandleCount(), 0); // the destructor closes
    }

    // A closed link does not read; an open one passes on the report as read,
    // and nothing when the read times out.
    void readPassesOnTheReportAsRead()
    {
        // Speeds the clock so the read timeout on an empty queue passes quickly.
        SteadyClock::setSpeed(1000.0);
        // The length is given explicitly so the embedded NUL and the bytes after it are kept, 13
        // in all.
        const QByteArray answer("\x01" "model" "\x00" "TC-480", 13);
        HidSimulator::instance().queueReport(answer);
        HidUsb hid;
        QSignalSpy received(&hid, &HidUsb::emitReceiveData);
        // Before open, readReport returns false without calling the device, as the read count of 0
        // shows.
        QVERIFY(!hid.readReport(HidUsb::ReadTimeoutMs));
        QCOMPARE(HidSimulator::instance().readCallCount(), 0);
        QVERIFY(hid.open());
        QVERIFY(hid.readReport(HidUsb::ReadTimeoutMs));
        // The queue is now empty, so this read times out, returns false and emits nothing.
        QVERIFY(!hid.readReport(HidUsb::ReadTimeoutMs));
        QCOMPARE(HidSimulator::instance().readCallCount(), 2);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toByteArray(), answer);
    }
};

QTEST_GUILESS_MAIN(tst_HidUsb)
#include "tst_hidusb.moc"
