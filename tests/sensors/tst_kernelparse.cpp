// The parsers of /proc and /sys texts, each row a text and what comes of it.

#include "library/cpusource.h"
#include "library/kerneltext.h"
#include "library/librarylog.h"
#include "library/memorysource.h"
#include "library/networksource.h"

#include <QtTest>

namespace {

// Writes a double with up to ten significant digits, so "1000.500" prints as 1000.5 and whole
// values print with no decimal point, which keeps the expected strings short.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// What a parser makes of text, written out.
QString parsed(const QString &parser, const QByteArray &text)
{
    // Every parser reads a std::string_view over the raw bytes; the view owns nothing, so text
    // must outlive each parse in this function.
    const std::string_view view(text.constData(), std::size_t(text.size()));
    QStringList out;
    if (parser == "stat") {
        std::vector<CpuSource::StatLine> lines;
        CpuSource::parseStat(view, &lines);
        for (const auto &line : lines) {
            QStringList counters;
            for (const quint64 counter : line.counters)
                counters << QString::number(counter);
            // A negative cpu marks the aggregate "cpu" line and prints as "all"; all stored
            // counters print, so rows can check how many are kept: "1 … 10" keeps eight, and "cpu7
            // 2 0 0 2" comes back padded with four zeros.
            out << (line.cpu < 0 ? QStringLiteral("all") : QString::number(line.cpu)) + ':' + counters.join(',');
        }
    } else if (parser == "cpuinfo") {
        std::vector<CpuSource::CoreClock> clocks;
        CpuSource::parseCpuinfoClocks(view, &clocks);
        // Each clock prints as processor:MHz, for example "0:1000.5".
        for (const auto &clock : clocks)
            out << QStringLiteral("%1:%2").arg(clock.cpu).arg(number(clock.megahertz));
    } else if (parser == "model") {
        out << QString::fromStdString(CpuSource::parseModelName(view));
    } else if (parser == "meminfo") {
        MemorySource::Figures figures;
        // When the parser accepts the text, used, available and load are joined by slashes; when
        // it refuses, the figures are not read and the result is "refused".
        out << (MemorySource::parseMeminfo(view, &figures)
                    ? number(figures.usedMiB) + "/" + number(figures.availableMiB) + "/"
                        + number(figures.loadPercent)
                    : QStringLiteral("refused"));
    } else if (parser == "netdev") {
        std::vector<NetworkSource::Counters> interfaces;
        NetworkSource::parseNetDev(view, &interfaces);
        // An interface whose counters were not sound prints its name followed by "!" instead of
        // its received and sent bytes.
        for (const auto &i : interfaces)
            out << QString::fromUtf8(i.name.data(), int(i.name.size()))
                    + (i.sound ? QStringLiteral(":%1/%2").arg(i.received).arg(i.sent) : QStringLiteral("!"));
    } else if (parser == "rules") {
        // A null QByteArray stands for having no rules at all and goes in as a null pointer, which
        // is not the same as an empty text.
        out << (LibraryLog::debugEnabled(text.isNull() ? nullptr : text.constData()) ? "debug" : "quiet");
    } else if (parser == "hexid") {
        unsigned id = 0;
        // 0xffff is the largest id accepted here, which is why "0x10000" is refused.
        out << (KernelText::toHexId(view, 0xffff, &id) ? QString::number(id) : QStringLiteral("refused"));
    }
    // The results for one text are joined by single spaces; a parser that yields nothing gives the
    // empty string, which several rows expect.
    return out.join(' ');
}

} // namespace

class tst_KernelParse : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        // Each row holds a parser name, the raw text, and the written-out result that parsed()
        // must produce.
        QTest::addColumn<QString>("parser");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");

        // A valid four-counter line placed after rejected lines, so each of those rows proves that
        // parsing went on past them.
        const QByteArray cpu0 = "cpu0 1 2 3 4\n";
        QTest::newRow("stat: all, then each cpu; guest columns left out")
            << "stat" << QByteArray("cpu  1 2 3 4 5 6 7 8 9 10\ncpu0 1 1 1 1 0 0 0 0 0 0\ncpu7 2 0 0 2\nintr 1 2\n")
            << "all:1,2,3,4,5,6,7,8 0:1,1,1,1,0,0,0,0 7:2,0,0,2,0,0,0,0";
        const QString cpu0Counters = "0:1,2,3,4,0,0,0,0";
        // The "intr" line ends the parse, so the cpu1 line after it is never seen.
        QTest::newRow("stat: stops at the first other line") << "stat" << cpu0 + "intr 5\ncpu1 1 2 3 4\n" << cpu0Counters;
        QTest::newRow("stat: cpu4294967295") << "stat" << "cpu4294967295 1 2 3 4\n" + cpu0 << cpu0Counters;
        // A cpu number past 65535 drops its line, while 65535 itself is kept.
        QTest::newRow("stat: cpu65536") << "stat" << QByteArray("cpu65536 1 2 3 4\ncpu65535 1 2 3 4\n") << "65535:1,2,3,4,0,0,0,0";
        QTest::newRow("stat: 50 digits") << "stat" << "cpu" + QByteArray(50, '9') + " 1 2 3 4\n" + cpu0 << cpu0Counters;
        QTest::newRow("stat: no number after cpu") << "stat" << "cpu-1 1 2 3 4\ncpufreq 1 2 3 4\n" + cpu0 << cpu0Counters;
        // Fewer than four counters, a count past 2^64 - 1, or a hex count each reject the line,
        // leaving nothing.
        QTest::newRow("stat: too few counts") << "stat" << QByteArray("cpu0 1 2 3\n") << "";
        QTest::newRow("stat: count past 64 bits") << "stat" << QByteArray("cpu0 1 2 3 18446744073709551616\n") << "";
        QTest::newRow("stat: hex count") << "stat" << QByteArray("cpu0 0x10 2 3 4\n") << "";

        QTest::newRow("cpuinfo: clocks per processor")
            << "cpuinfo" << QByteArray("processor\t: 0\ncpu MHz\t\t: 1000.500\n\nprocessor\t: 3\ncpu MHz\t\t: 2000\n")
            << "0:1000.5 3:2000";
        // A processor number out of range drops the clock that follows it, and a clock with no
        // processor before it is dropped too.
        QTest::newRow("cpuinfo: processor out of range")
            << "cpuinfo" << QByteArray("processor : 4294967295\ncpu MHz : 1000\n") << "";
        QTest::newRow("cpuinfo: clock before any processor") << "cpuinfo" << QByteArray("cpu MHz : 1000\n") << "";
        // Only plain decimals count as clocks: nan, exponents, hex floats, inf, a second point and
        // a 40-digit number are all refused.
        QTest::newRow("cpuinfo: clocks that are no decimals")
            << "cpuinfo"
            << QByteArray("processor : 0\ncpu MHz : nan\nprocessor : 1\ncpu MHz : 1e3\nprocessor : 2\ncpu MHz : 0x1p3\n"
                          "processor : 3\ncpu MHz : inf\nprocessor : 4\ncpu MHz : 1.2.3\nprocessor : 5\ncpu MHz : ")
                   + QByteArray(40, '1') + "\n"
            << "";
        QTest::newRow("model: x86") << "model" << QByteArray("processor\t: 0\nmodel name\t: Fake CPU 3000\n") << "Fake CPU 3000";
        // With no "model name" line, the ARM "Hardware" line names the board.
        QTest::newRow("model: ARM board over core") << "model" << QByteArray("Processor\t: ARMv7\nHardware\t: BCM2835\n") << "BCM2835";
        QTest::newRow("model: none") << "model" << QByteArray("processor\t: 0\nmodel name\t:\n") << "";

        // 16384000 kB total minus 4096000 kB available is 12288000 kB, so 12000 MiB are used, 4000
        // MiB are available and the load is 75 %.
        QTest::newRow("meminfo: available")
            << "meminfo" << QByteArray("MemTotal: 16384000 kB\nMemFree: 1000000 kB\nMemAvailable: 4096000 kB\n")
            << "12000/4000/75";
        // Without MemAvailable, free + buffers + cached = 512000 kB = 500 MiB are available out of
        // 1000 MiB, so 500 MiB are used and the load is 50 %.
        QTest::newRow("meminfo: before MemAvailable existed")
            << "meminfo" << QByteArray("MemTotal: 1024000 kB\nMemFree: 100000 kB\nBuffers: 100000 kB\nCached: 312000 kB\n")
            << "500/500/50";
        // Available is held to the total: the total is 1 MiB, so 0 MiB used, 1 MiB available and 0
        // % load.
        QTest::newRow("meminfo: available above total")
            << "meminfo" << QByteArray("MemTotal: 1024 kB\nMemAvailable: 4096 kB\n") << "0/1/0";
        QTest::newRow("meminfo: no total") << "meminfo" << QByteArray("MemFree: 5 kB\n") << "refused";
        QTest::newRow("meminfo: total out of range")
            << "meminfo" << QByteArray("MemTotal: 99999999999999999999999 kB\n") << "refused";

        const QByteArray header = "Inter-|   Receive                                                |  Transmit\n"
                                  " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets\n";
        QTest::newRow("netdev: received and sent bytes")
            << "netdev" << header + "  eth0: 100 1 0 0 0 0 0 0 200 2 0 0 0 0 0 0\n    lo: 5 1 0 0 0 0 0 0 5 1 0 0 0 0 0 0\n"
            << "eth0:100/200 lo:5/5";
        // "1e5" is not a count and wlan0 has too few columns, yet both interfaces are still
        // listed, each marked unsound.
        QTest::newRow("netdev: counts that are no counts")
            << "netdev" << QByteArray("eth0: 1e5 1 0 0 0 0 0 0 2 0 0 0 0 0 0 0\nwlan0: 1 2 3\n") << "eth0! wlan0!";

        QTest::newRow("rules: none") << "rules" << QByteArray() << "quiet";
        QTest::newRow("rules: all of corvane") << "rules" << QByteArray("corvane.*.debug=true") << "debug";
        // The later rule for corvane.sensors overrides the earlier wildcard.
        QTest::newRow("rules: the last one wins")
            << "rules" << QByteArray("*.debug=true\ncorvane.sensors=false") << "quiet";
        QTest::newRow("rules: another level or category")
            << "rules" << QByteArray("corvane.sensors.info=true;corvane.app.debug=true;qt.*=true") << "quiet";
        // Blanks around the rule, its value and the separator are ignored.
        QTest::newRow("rules: blanks around") << "rules" << QByteArray(" corvane.sensors.debug = true ;") << "debug";
        // 0x10de is 4318; digits without "0x" are read as hex as well, so 73bf gives 29631.
        QTest::newRow("hexid: PCI id") << "hexid" << QByteArray("0x10de\n") << "4318";
        QTest::newRow("hexid: bare digits") << "hexid" << QByteArray("73bf") << "29631";
        QTest::newRow("hexid: too large") << "hexid" << QByteArray("0x10000") << "refused";
        QTest::newRow("hexid: no digits") << "hexid" << QByteArray("0x\n") << "refused";
    }

    void parse()
    {
        QFETCH(QString, parser);
        QFETCH(QByteArray, text);
        // QTEST compares the written-out result with the row's "expected" column.
        QTEST(parsed(parser, text), "expected");
    }
};

// No application object is created: the parsers need only text.
QTEST_APPLESS_MAIN(tst_KernelParse)
#include "tst_kernelparse.moc"
