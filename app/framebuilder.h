#ifndef CORVANE_FRAMEBUILDER_H
#define CORVANE_FRAMEBUILDER_H

#include "sensoritem.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>

// The device's data frames, built without any window. Values travel as the
// low 16 bits, high byte first, of the reading truncated toward zero to a
// signed 32-bit integer; a reading that is not a number or lies beyond that
// range goes out as 0x8000'0000, i.e. 00 00.
class FrameBuilder
{
public:
    using Clock = std::function<QDateTime()>;
    using Resolver = std::function<SensorItem(const QString &key)>;

    // Local wall-clock time, the canonical English sensor keys and the
    // program-wide key resolution unless replaced.
    FrameBuilder();

    void setClock(Clock clock) { this->clock = std::move(clock); }
    void setResolver(Resolver resolver) { this->resolver = std::move(resolver); }
    void setKeys(const QStringList &keys) { this->keys = keys; }

    // The frames take turns as if one were made every 200 ms from the start
    // of the schedule: sensor values, fast sensors, date and time, and again
    // from the start. A frame is made only when one goes out, and it is of
    // the kind that was made last by then: 0 sensor values, 1 fast sensors,
    // 2 date and time; -1 before the first 200 ms have passed.
    static int phaseAt(qint64 elapsedMs);
    static constexpr int sensorValuePhase = 0;
    static constexpr int fastSensorPhase = 1;
    static constexpr int dateTimePhase = 2;
    // The frame of phaseAt(elapsedMs); empty before the first.
    QByteArray frameAt(qint64 elapsedMs, const QList<SensorItem> &boundSensors,
                       quint8 backlightOffTime, quint8 brightness) const;

    static quint16 encodeValue(double value);

    // 0x00, count (low 8 bits), then globalID and value of at most 20 items.
    static QByteArray sensorValueFrame(const QList<SensorItem> &boundSensors);

    // 0x02, number of keys after "none", then index and value of each key;
    // a key that resolves to nothing (type 0) sends 00 00.
    static QByteArray fastSensorFrame(const QStringList &keys, const Resolver &resolve);

    // 0x03 0x01 0x15, year - 2000, month, day, hour, minute, second, day of
    // week (1 = Monday) plus the backlight-off time in the upper five bits,
    // brightness. A backlight-off time above 31 is sent as 31.
    static QByteArray dateTimeFrame(const QDateTime &now, quint8 backlightOffTime,
                                    quint8 brightness);

    // Copies into each bound item the value of the first reading with the
    // same sensor name, reading name and type; unmatched items keep theirs.
    static void refreshBoundValues(QList<SensorItem> &boundSensors,
                                   const QList<SensorItem> &readings);

    static constexpr int maxSensorValueEntries = 20;
    static constexpr qint64 frameIntervalMs = 200;

private:
    Clock clock;
    Resolver resolver;
    QStringList keys;
};

#endif
