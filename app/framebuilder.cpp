/*
 * Builds the three kinds of frame the display takes and picks among them by time. frameAt() asks
 * phaseAt() which kind is due, then hands the bound sensors, the stored keys and resolver, or the
 * clock's time to the matching static builder. Every value field goes through encodeValue() as two
 * bytes. The clock, resolver and keys are the only state, and only frameAt() reads them, so the
 * builders can also be called directly with other inputs.
 */
#include "framebuilder.h"

#include "sensorcatalogue.h"
#include "sensorresolution.h"

#include <limits>

#include <time.h>

namespace {
constexpr char sensorValueKind = 0x00;
constexpr char fastSensorKind = 0x02;
constexpr char dateTimeKind = 0x03;
constexpr quint8 maxBacklightOffTime = 31;  // five bits beside the day of week
// Must equal the number of phase constants, 0 to 2, or phaseAt() yields a kind that frameAt()
// sends as an empty frame.
constexpr int phaseCount = 3;

void appendValue(QByteArray &frame, double value)
{
    const quint16 encoded = FrameBuilder::encodeValue(value);
    frame.append(char(encoded >> 8));
    frame.append(char(encoded & 0xFF));
}

// The local time as the C library gives it, with its offset from UTC:
// QDateTime::currentDateTime() looks at the time zone file three times, this
// once (tzset follows a zone changed meanwhile).
QDateTime localNow()
{
    ::tzset();
    timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local = {};
    if (!::localtime_r(&now.tv_sec, &local))
        return QDateTime::currentDateTime();
    // tm_year counts from 1900 and tm_mon from 0. tm_sec reaches 60 in a leap second, which QTime
    // rejects, so it is held at 59. tm_gmtoff is the offset in seconds east of UTC.
    return QDateTime(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                     QTime(local.tm_hour, local.tm_min, qMin(local.tm_sec, 59),
                           int(now.tv_nsec / 1000000)),
                     Qt::OffsetFromUTC, int(local.tm_gmtoff));
}
} // namespace

FrameBuilder::FrameBuilder()
    : clock(&localNow),
      resolver([](const QString &key) { return findSensor(key); }),
      keys(sensorItemNamesEn)
{
}

int FrameBuilder::phaseAt(qint64 elapsedMs)
{
    const qint64 made = elapsedMs / frameIntervalMs;
    // Frame n counts as made at n × 200 ms. So 199 ms gives -1 and 200 ms gives phase 0, while 650
    // ms gives made = 3 and phase (3 - 1) % 3 = 2, date and time.
    return made < 1 ? -1 : int((made - 1) % phaseCount);
}

QByteArray FrameBuilder::frameAt(qint64 elapsedMs, const QList<SensorItem> &boundSensors,
                                 quint8 backlightOffTime, quint8 brightness) const
{
    switch (phaseAt(elapsedMs)) {
    case sensorValuePhase:
        return sensorValueFrame(boundSensors);
    case fastSensorPhase:
        return fastSensorFrame(keys, resolver);
    case dateTimePhase:
        return dateTimeFrame(clock(), backlightOffTime, brightness);
    default:
        return QByteArray();
    }
}

quint16 FrameBuilder::encodeValue(double value)
{
    // Converting a double outside the int range is undefined in C++, so the
    // range is tested first; NaN fails both comparisons.
    qint32 whole = std::numeric_limits<qint32>::min();
    if (value > -2147483649.0 && value < 2147483648.0)
        whole = static_cast<qint32>(value);
    // Going through unsigned keeps the two's-complement bits: -1.5 truncates to -1 and goes out as
    // 0xFFFF, and 70000 keeps its low 16 bits, 4464.
    return static_cast<quint16>(static_cast<quint32>(whole) & 0xFFFFu);
}

QByteArray FrameBuilder::sensorValueFrame(const QList<SensorItem> &boundSensors)
{
    QByteArray frame;
    frame.append(sensorValueKind);
    frame.append(char(boundSensors.size() & 0xFF));
    // The count byte carries the whole list size, while at most 20 entries follow: 25 bound items
    // give count 25 and 20 entries.
    const int entries = qMin(boundSensors.size(), maxSensorValueEntries);
    for (int k = 0; k < entries; ++k) {
        frame.append(char(boundSensors.at(k).globalID));
        appendValue(frame, boundSensors.at(k).value);
    }
    return frame;
}

QByteArray FrameBuilder::fastSensorFrame(const QStringList &keys, const Resolver &resolve)
{
    QByteArray frame;
    frame.append(fastSensorKind);
    frame.append(char((keys.size() - 1) & 0xFF));
    // Each entry carries its position in keys, starting at 1.
    for (int i = 1; i < keys.size(); ++i) {
        const SensorItem item = resolve(keys.at(i));
        frame.append(char(i & 0xFF));
        if (item.type != 0) {
            appendValue(frame, item.value);
        } else {
            frame.append(char(0));
            frame.append(char(0));
        }
    }
    return frame;
}

QByteArray FrameBuilder::dateTimeFrame(const QDateTime &now, quint8 backlightOffTime,
                                       quint8 brightness)
{
    const QDate date = now.date();
    const QTime time = now.time();
    const quint8 backlight = qMin(backlightOffTime, maxBacklightOffTime);
    QByteArray frame;
    frame.append(dateTimeKind);
    frame.append(char(0x01));
    frame.append(char(0x15));
    // Adding 48 and keeping the low byte gives year - 2000 modulo 256: 2024 + 48 = 2072, whose low
    // byte is 24.
    frame.append(char((date.year() + 48) & 0xFF));
    frame.append(char(date.month()));
    frame.append(char(date.day()));
    frame.append(char(time.hour()));
    frame.append(char(time.minute()));
    frame.append(char(time.second()));
    // The day of week fills the low three bits (1 to 7) and the clamped backlight time the five
    // above them. Since 31 × 8 + 7 = 255, the mask drops nothing after the clamp.
    frame.append(char((date.dayOfWeek() + backlight * 8) & 0xFF));
    frame.append(char(brightness));
    return frame;
}

void FrameBuilder::refreshBoundValues(QList<SensorItem> &boundSensors,
                                      const QList<SensorItem> &readings)
{
    for (SensorItem &bound : boundSensors) {
        for (const SensorItem &reading : readings) {
            if (reading.sensorName == bound.sensorName && reading.readingName == bound.readingName
                && reading.type == bound.type) {
                bound.value = reading.value;
                break;
            }
        }
    }
}
