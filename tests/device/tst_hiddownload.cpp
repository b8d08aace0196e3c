// The YMODEM-1K blocks byte for byte, and the HID download that sends them to
// the simulated display's loader on a worker thread.

#include "filetraps.h"
#include "hiddownload.h"
#include "hidsimulator.h"
#include "steadyclock.h"
#include "ymodemblocks.h"

#include <QtTest>

#include <future>
#include <thread>

using Unit = HidSimulator::Unit;
using Failure = HidSimulator::Failure;
// These are the ways the simulated device misbehaves in troubledDeviceEnds: it stops answering
// from a unit on, it holds back an answer, or it makes HID reads or writes fail.
enum Trouble { Silent, Held, ReadsFail, WritesFail };
// In the two Asked cases the simulator's own YMODEM answers are off, and the test queues the
// device's request itself.
enum Request { Sent, AskedWhenGone, AskedUnqueued }; // Asked: the device asks unprompted
// QTest data columns can only hold types that are registered as metatypes.
Q_DECLARE_METATYPE(HidSimulator::Unit)
Q_DECLARE_METATYPE(Trouble)
Q_DECLARE_METATYPE(Request)

namespace {

// Gives pseudo-random bytes that are fixed by the seed, so the same length and seed always rebuild
// the same content for comparison.
QByteArray bytesOf(int length, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(length, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Puts the high byte first, as in a block's trailer; for example 0x31C3 becomes 0x31 then 0xC3.
QByteArray crcBytes(const QByteArray &data)
{
    const quint16 crc = HidSimulator::crc16(data);
    return QByteArray() + char(crc >> 8) + char(crc & 0xFF);
}

// The seed follows the size, so files of different sizes differ while the same size reproduces its
// content.
QByteArray contentOf(int size) { return bytesOf(size, quint32(size) + 11); }

// One download worker on its own thread, set up the way the main window does;
// its reports arrive queued on the test thread, just as they reach the window.
class Transfer
{
public:
    // The worker has no parent so it can be moved. The lambdas use receiver, which lives on the
    // test thread, as their context, so they run queued there whenever the test spins its event
    // loop.
    Transfer()
        : worker(new HidDownload)
    {
        // This must happen before the thread starts, so that slotWorkLoop runs on the worker
        // thread.
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, worker, &HidDownload::slotWorkLoop);
        // A direct connection calls quit at the moment of the emit, on the worker thread, without
        // waiting for the test thread's event loop.
        QObject::connect(worker, &HidDownload::emitExit, &thread, &QThread::quit, Qt::DirectConnection);
        QObject::connect(worker, &HidDownload::emitSetStatusBar, &receiver,
                         [this](const QString &text, int ms) { status << qMakePair(text, ms); });
        QObject::connect(worker, &HidDownload::emitAddConsoleOutput, &receiver,
                         [this](const QString &text, const QColor &color) { console << qMakePair(text, color); });
        // This counts on the test thread; ended() waits for it.
        QObject::connect(worker, &HidDownload::emitExit, &receiver, [this] { ++exits; });
        thread.start();
    }

    // The order matters. Forcing the exit and waiting make the work loop return before the worker
    // is deleted from this thread.
    ~Transfer()
    {
        worker->slotForceExit();
        thread.quit();
        thread.wait();
        delete worker;
    }

    // When open fails, nothing is started and false is returned. The worker thread still has to
    // end on its own, as workerWithoutHandleEndsByItsDeadline checks.
    bool run(const QString &first, const QString &second = QString())
    {
        if (!worker->open())
            return false;
        worker->startDownload(first, second);
        return true;
    }

    // True once the worker said it ended and its thread is done.
    bool ended(int timeoutMs = 20000)
    {
        // qWait keeps delivering the queued reports while polling every 5 ms. Requiring exactly
        // one exit also catches a doubled emitExit, and the thread wait shows the loop really
        // returned.
        QElapsedTimer waited;
        waited.start();
        while (exits == 0 && waited.elapsed() < timeoutMs)
            QTest::qWait(5);
        return exits == 1 && thread.wait(5000);
    }

    QStringList statusTexts() const
    {
        QStringList texts;
        for (const auto &entry : status)
            texts << entry.first;
        return texts;
    }

    HidDownload *worker;
    QThread thread;
    // Each entry is the status text and the milliseconds passed with it.
    QList<QPair<QString, int>> status;
    QList<QPair<QString, QColor>> console;
    // The number of emitExit signals delivered to the test thread.
    int exits = 0;
    QObject receiver; // first to go, with the reports still queued to it
};

} // namespace

class tst_HidDownload : public QObject
{
    Q_OBJECT

private slots:
    // The simulator is a singleton, so each test and row starts from reset state with YMODEM
    // answers on.
    void init()
    {
        HidSimulator::instance().reset();
        HidSimulator::instance().enableYmodem(true);
        QVERIFY(dir.isValid());
    }

    // The clock returns to real speed, and zero open handles shows that every Transfer closed its
    // link.
    void cleanup()
    {
        SteadyClock::setSpeed(1.0);
        QCOMPARE(HidSimulator::instance().openHandleCount(), 0);
    }

    void filesArriveIdentical_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("secondSize"); // 0: a batch of one
        QTest::addColumn<bool>("combined");
        // 300 KiB plus 77 bytes needs 301 data blocks, so the 8-bit block number passes 255 and
        // wraps.
        QTest::newRow("block number wraps past 255") << 300 * 1024 + 77 << 0 << false;
        // Here the simulated loader sends its ACK and its next C in a single report.
        QTest::newRow("ACK and C in one report") << 5000 << 0 << true;
        QTest::newRow("a batch of two files") << 3000 << 77 << false;
    }

    void filesArriveIdentical()
    {
        QFETCH(int, size);
        QFETCH(int, secondSize);
        QFETCH(bool, combined);
        HidSimulator &device = HidSimulator::instance();
        device.setYmodemAnswersCombined(combined);
        // Single-file rows also build contentOf(0), which stays empty and unused.
        const QList<QByteArray> contents{contentOf(size), contentOf(secondSize)};
        const QString first = write(QStringLiteral("img.dat"), contents.first());
        {
            Transfer transfer;
            QVERIFY(transfer.run(first, secondSize ? write(QStringLiteral("b.bin"), contents.last()) : QString()));
            QVERIFY(transfer.ended());
            QVERIFY(!transfer.statusTexts().contains(QStringLiteral("download timeout")));
        }

        QCOMPARE(device.errors(), QStringList());
        const QList<HidSimulator::ReceivedFile> files = device.ymodemFiles();
        const int count = secondSize ? 2 : 1;
        QCOMPARE(files.size(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(files.at(i).name, i ? QStringLiteral("b.bin") : QStringLiteral("img.dat"));
            QCOMPARE(files.at(i).declaredSize, qint64(contents.at(i).size()));
            QVERIFY(files.at(i).complete);
            QVERIFY(files.at(i).data == contents.at(i));
        }
        QVERIFY(device.ymodemBatchClosed());
        const QList<Unit> units = device.ymodemUnits();
        // A start command and block zero open the stream; an EOT and the closing block end it.
        QCOMPARE(units.mid(0, 2), (QList<Unit>{Unit::StartCommand, Unit::BlockZero}));
        QCOMPARE(units.mid(units.size() - 2), (QList<Unit>{Unit::Eot, Unit::ClosingBlock}));
        // Each file costs one block zero and one EOT, plus a single start command for the batch: 3
        // units for one file and 5 for two.
        QCOMPARE(units.count(Unit::StartCommand) + units.count(Unit::BlockZero) + units.count(Unit::Eot), 1 + 2 * count);
    }

    void reportsProgress()
    {
        // 4096 bytes are four 1K blocks, so progress moves in 25% steps. The console shows the
        // name lowercased.
        const QString path = write(QStringLiteral("IMG.DAT"), contentOf(4096));
        Transfer transfer;
        QVERIFY(transfer.run(path));
        QVERIFY(transfer.ended());

        // One 0% entry with 0 ms comes before any data, then 3000 ms entries from 0.0% to 75.0%,
        // and a final 100.0% held for 5000 ms.
        const QList<QPair<QString, int>> expected {
            {"download 0%", 0},         {"download 0.0%", 3000},  {"download 25.0%", 3000},
            {"download 50.0%", 3000},   {"download 75.0%", 3000}, {"download 100.0%", 5000},
        };
        QCOMPARE(transfer.status, expected);
        const auto &console = transfer.console;
        QCOMPARE(console.size(), 3);
        QCOMPARE(console.at(0), qMakePair(QStringLiteral("programing : img.dat"), QColor(Qt::black)));
        QCOMPARE(console.at(1), qMakePair(QStringLiteral("size : 4.0KB"), QColor(Qt::black)));
        // The elapsed time varies, so only its form is checked: digits, one decimal and an s.
        QVERIFY(QRegularExpression(QStringLiteral("^time : \\d+\\.\\ds$")).match(console.at(2).first).hasMatch());
    }

    void troubledDeviceEnds_data()
    {
        QTest::addColumn<Trouble>("trouble");
        QTest::addColumn<Unit>("unit");      // the unit the trouble starts with
        QTest::addColumn<QString>("ending"); // the last status
        QTest::addColumn<Unit>("lastUnit");  // nothing more is sent after it
        const QString timeout = QStringLiteral("download timeout");
        const QString unplugged = QStringLiteral("usb disconnect");
        // In every row the last unit the device saw is the one where the trouble began, so the
        // worker sends nothing after it.
        QTest::newRow("never asks for block 0") << Silent << Unit::StartCommand << timeout << Unit::StartCommand;
        QTest::newRow("data block unconfirmed") << Silent << Unit::DataBlock << timeout << Unit::DataBlock;
        QTest::newRow("silent after the closing block") << Silent << Unit::ClosingBlock << timeout << Unit::ClosingBlock;
        // A loader still writing flash answers late; 4 s must not abort a good transfer.
        QTest::newRow("closing block confirmed after 4 s") << Held << Unit::ClosingBlock << "download 100.0%"
                                                           << Unit::ClosingBlock;
        // 3100 bytes need four data blocks (three of 1K and a 128-byte one), so the failure after
        // the third block strikes mid-transfer.
        QTest::newRow("reads fail after three blocks") << ReadsFail << Unit::DataBlock << unplugged << Unit::DataBlock;
        QTest::newRow("writes fail after three blocks") << WritesFail << Unit::DataBlock << unplugged << Unit::DataBlock;
    }

    void troubledDeviceEnds()
    {
        QFETCH(Trouble, trouble);
        QFETCH(Unit, unit);
        QFETCH(QString, ending);
        // 30 s of silence take 0.3 s; the others keep a data block's 3 s above 0.1 s.
        SteadyClock::setSpeed(trouble == Silent ? 100.0 : 20.0);
        HidSimulator &device = HidSimulator::instance();
        if (trouble == Silent)
            device.setYmodemSilentFrom(unit);
        else if (trouble == Held)
            device.setYmodemAnswerHeldMs(unit, 4000);
        else
            device.setYmodemFailureAfter(unit, 3, trouble == ReadsFail ? Failure::Reads : Failure::Writes);
        // Silent rows need only one data block, since 200 bytes fit a single 1K block.
        const QString path = write(QStringLiteral("img.dat"), contentOf(trouble == Silent ? 200 : 3100));

        Transfer transfer;
        QVERIFY(transfer.run(path));
        QVERIFY(transfer.ended());
        QCOMPARE(transfer.statusTexts().constLast(), ending);
        // The timeout status appears exactly once in the timeout rows and never in the others.
        QCOMPARE(transfer.statusTexts().count(QStringLiteral("download timeout")), ending.contains("timeout") ? 1 : 0);
        if (trouble == Silent)
            QCOMPARE(transfer.console.last(),
                     qMakePair(QStringLiteral("timeout, download stop."), QColor(Qt::red)));
        QTEST(device.ymodemUnits().constLast(), "lastUnit");
        // The simulator recorded no protocol errors, even though the transfer failed.
        QCOMPARE(device.errors(), QStringList());
    }

    // Each refusal ends the transfer with its reason, in the status bar and in red.
    void refusesWhatItCannotSend_data()
    {
        QTest::addColumn<QString>("fileName"); // empty: none written
        QTest::addColumn<int>("size");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unitsSent");
        QTest::newRow("missing file") << QString() << 0 << Sent << "file does not exist." << 0;
        QTest::newRow("empty file") << "empty.dat" << 0 << Sent << "file is empty, download stop." << 1;
        // 124 bytes of name, a NUL and three digits fill block 0 exactly
        QTest::newRow("name and size overflow block 0")
            << QString(125, QLatin1Char('n')) << 100 << Sent << "file name too long, download stop." << 1;
        // The device asks for a file the worker cannot give.
        QTest::newRow("file gone before it is asked for")
            << "img.dat" << 500 << AskedWhenGone << "file cannot be read, download stop." << 0;
        // The link is opened but no download is started, so the device's request finds no file
        // queued.
        QTest::newRow("nothing queued") << "img.dat" << 500 << AskedUnqueued << "no file to send, download stop." << 0;
    }

    void refusesWhatItCannotSend()
    {
        QFETCH(QString, fileName);
        QFETCH(int, size);
        QFETCH(Request, request);
        QFETCH(QString, text);
        HidSimulator &device = HidSimulator::instance();
        device.enableYmodem(request == Sent);
        const QString path = fileName.isEmpty() ? dir.filePath(QStringLiteral("absent.dat"))
                                                : write(fileName, contentOf(size));
        Transfer transfer;
        // In the AskedUnqueued row the link is only opened, so no file is queued.
        QVERIFY(request == AskedUnqueued ? transfer.worker->open() : transfer.run(path));
        if (request != Sent) {
            // The path was already handed to the worker, so when the request arrives it finds the
            // file gone.
            QVERIFY(QFile::remove(path));
            // A four-byte report beginning with 'C', the YMODEM receiver's request to start in CRC
            // mode.
            device.queueReport(QByteArray("C\0\0\0", 4));
        }
        QVERIFY(transfer.ended());
        // Exactly one status entry is made: the refusal text, shown for 3000 ms.
        QCOMPARE(transfer.status, (QList<QPair<QString, int>>{{text, 3000}}));
        QCOMPARE(transfer.console.last(), qMakePair(text, QColor(Qt::red)));
        QTEST(device.ymodemUnits().size(), "unitsSent");
    }

    void forceExitEndsATransfer()
    {
        HidSimulator::instance().enableYmodem(false); // the device never answers
        Transfer transfer;
        QVERIFY(transfer.run(write(QStringLiteral("img.dat"), contentOf(500))));
        // Waits until at least one report has been written, so the forced exit lands in the middle
        // of a transfer.
        QVERIFY(HidSimulator::instance().waitForReports(1, 5000));
        transfer.worker->slotForceExit();
        QVERIFY(transfer.ended());
        // A forced exit reports nothing, neither a timeout nor progress.
        QVERIFY(transfer.status.isEmpty());
    }

    void workerWithoutHandleEndsByItsDeadline()
    {
        // Speeds the clock so the handle-less worker's deadline passes quickly.
        SteadyClock::setSpeed(100.0);
        HidSimulator::instance().setOpenFails(true);
        Transfer transfer;
        QVERIFY(!transfer.run(write(QStringLiteral("img.dat"), contentOf(10))));
        QVERIFY(transfer.ended());
        // The only status is the disconnect, and no report was ever written.
        QCOMPARE(transfer.statusTexts(), QStringList{QStringLiteral("usb disconnect")});
        QCOMPARE(HidSimulator::instance().writtenReportCount(), 0);
    }

    void receiverMayCallBack()
    {
        // A receiver on a direct connection calls into the worker from another
        // thread (a held lock shows as a wait, not a hang); block 0 stays
        // unanswered, so only that call ends the transfer.
        HidSimulator::instance().setYmodemSilentFrom(Unit::BlockZero);
        Transfer transfer;
        // The first status signal sets this, so later signals return at once and only one probe
        // thread is started.
        std::atomic<bool> probed{false};
        std::thread probe;
        bool answered = false;
        QObject::connect(transfer.worker, &HidDownload::emitSetStatusBar, transfer.worker, [&] {
            if (probed.exchange(true))
                return;
            std::promise<void> done;
            std::future<void> returned = done.get_future();
            // The probe calls slotTimeOut from a third thread while this slot blocks the worker
            // thread. If the worker held a lock across the emit, the probe would wait on it, and
            // the 20 s wait below would run out, leaving answered false.
            probe = std::thread([&transfer, done = std::move(done)]() mutable {
                transfer.worker->slotTimeOut();
                done.set_value();
            });
            answered = returned.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        }, Qt::DirectConnection);
        QVERIFY(transfer.run(write(QStringLiteral("img.dat"), contentOf(500))));
        QVERIFY(transfer.ended());
        // The join must come before probe is destroyed, since destroying a joinable std::thread
        // calls std::terminate.
        probe.join();
        QVERIFY(answered);
        QCOMPARE(transfer.statusTexts().constLast(), QStringLiteral("download timeout"));
    }

    // The published check value of CRC-16/XMODEM, and agreement with a
    // table-driven one.
    void crc()
    {
        QCOMPARE(YmodemBlocks::crc16("123456789", 9), quint16(0x31C3));
        // An empty input gives the start value, 0.
        QCOMPARE(YmodemBlocks::crc16("", 0), quint16(0));
        // The lengths are a single byte, a short block and a 1K block, each checked against the
        // simulator's own CRC.
        for (int length : {1, 128, 1024}) {
            for (quint32 seed = 1; seed <= 20; ++seed) {
                const QByteArray data = bytesOf(length, seed);
                QCOMPARE(YmodemBlocks::crc16(data.constData(), data.size()), HidSimulator::crc16(data));
            }
        }
    }

    void headerBlockLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("nameBytes"); // empty: refused, no block
        const QString full(124, QLatin1Char('n'));
        // The name is sent as UTF-8, three bytes per character, not as Latin-1.
        QTest::newRow("UTF-8 name") << QString::fromUtf8("主题.dat") << qint64(5)
                                    << QByteArray("\xE4\xB8\xBB\xE9\xA2\x98.dat");
        // name + NUL + size digits must fit 128 bytes
        QTest::newRow("exactly full") << full << qint64(100) << full.toLatin1();
        // 100 name bytes, a NUL and 13 digits make 114 bytes, which fit.
        QTest::newRow("long size") << full.left(100) << qint64(1234567890123) << full.left(100).toLatin1();
        // 125 name bytes, a NUL and "100" make 129 bytes, one more than the block holds, so the
        // header is refused.
        QTest::newRow("one byte over") << full + "n" << qint64(100) << QByteArray();
        // An empty name is refused and gives no block.
        QTest::newRow("empty name") << QString() << qint64(10) << QByteArray();
    }

    void headerBlockLayout()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QByteArray, nameBytes);
        const QByteArray block = YmodemBlocks::headerBlock(name, size);
        QCOMPARE(block.isEmpty(), nameBytes.isEmpty());
        if (block.isEmpty())
            return;
        // 3 header bytes, 128 data bytes and 2 CRC bytes make 133.
        QCOMPARE(block.size(), 133);
        // SOH, block number 0 and its complement 0xFF.
        QCOMPARE(block.left(3), QByteArray("\x01\x00\xFF", 3));
        QByteArray data = nameBytes + '\0' + QByteArray::number(size);
        // The name and size are padded with zeros to the full 128 bytes.
        data.append(QByteArray(128 - data.size(), '\0'));
        QCOMPARE(block.mid(3, 128), data);
        QCOMPARE(block.right(2), crcBytes(data));
    }

    void dataBlockLayout_data()
    {
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("taken");
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("dataSize");
        // A 1K STX block is chosen whenever more than 128 bytes remain; 128 or fewer give a
        // 128-byte SOH block, and any shortfall is filled with 0x1A.
        QTest::newRow("1024 bytes: one 1K block, no filler") << 1024 << 1024 << char(0x02) << 1024;
        QTest::newRow("1025 bytes: 1K block first") << 1025 << 1024 << char(0x02) << 1024;
        QTest::newRow("129 bytes: still a 1K block") << 129 << 129 << char(0x02) << 1024;
        QTest::newRow("128 bytes: short block") << 128 << 128 << char(0x01) << 128;
        QTest::newRow("1 byte and 127 fillers") << 1 << 1 << char(0x01) << 128;
        // With nothing left the block is empty, so dataSize -5 makes the expected size 0.
        QTest::newRow("nothing left: no block") << 0 << 0 << char(0) << -5;
    }

    void dataBlockLayout()
    {
        QFETCH(int, remaining);
        QFETCH(int, taken);
        QFETCH(int, dataSize);
        const QByteArray source = bytesOf(remaining, quint32(remaining));
        // Starting at -1 shows that dataBlock sets the count even when it takes nothing.
        int count = -1;
        const QByteArray block = YmodemBlocks::dataBlock(7, source, &count);
        QCOMPARE(count, taken);
        QCOMPARE(block.size(), dataSize + 5);
        if (block.isEmpty())
            return;
        QTEST(block.at(0), "kind");
        QCOMPARE(quint8(block.at(1)), quint8(7));
        // 0xF8 is 255 - 7, the complement of block number 7.
        QCOMPARE(quint8(block.at(2)), quint8(0xF8));
        const QByteArray data = source.left(taken) + QByteArray(dataSize - taken, char(0x1A));
        QCOMPARE(block.mid(3, dataSize), data);
        QCOMPARE(block.right(2), crcBytes(data));
    }

    void closingBlockIsEmptyBlockZero()
    {
        // SOH, 0 and 0xFF are followed by 128 zero data bytes and a zero CRC, because the CRC of
        // all-zero data starting from 0 is 0.
        const QByteArray expected = QByteArray("\x01\x00\xFF", 3) + QByteArray(130, '\0');
        QCOMPARE(YmodemBlocks::closingBlock(), expected);
    }

private:
    QString write(const QString &name, const QByteArray &content)
    {
        // Returns an empty path when writing fails, so the test fails further on rather than here.
        return writeFile(dir.filePath(name), content) ? dir.filePath(name) : QString();
    }

    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(tst_HidDownload)
#include "tst_hiddownload.moc"
