#ifndef CORVANE_SENSORHUB_H
#define CORVANE_SENSORHUB_H

// The sensor subsystem's working core, free of any window: binds the seven
// library entry points, enumerates every reading once into allSensorItems,
// adds the built-in system entries (disks, volume, GPU memory, averaged core
// clock) and refreshes values on each poll. The main window owns one and
// forwards to it.

#include "gpuinfo.h"
#include "sensoritem.h"
#include "sensoritemindex.h"
#include "sensorlibraryapi.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <functional>

class SystemVolume;

// Where the built-in entries get their values; replaced in tests.
struct SystemSensorSources
{
    std::function<QList<quint64>()> diskInfo;   // total, used, free GiB, load %
    std::function<int()> volume;                // 0 to 100
    std::function<QList<GpuInfo>()> gpuList;

    // The real disks and GPUs, and the given volume control (may be null:
    // the volume then reads 0).
    static SystemSensorSources forThisMachine(SystemVolume *volume);
};

class SensorHub
{
public:
    explicit SensorHub(SystemSensorSources sources);

    // Built-in entries first, then every reading the library offers that
    // passes the filter, then the averaged "Core Clock" entry. A reading
    // offered without a value yet is listed as unavailable until a poll
    // brings one. False when
    // the table is incomplete or initialisation failed; the built-in
    // entries are listed either way.
    bool loadSensorLibrary(const SensorLibraryApi &api);

    // One poll: count, update, read where the listed readings were offered,
    // merge the values.
    // A listed reading that brings no value for a few polls in a row (its
    // device gone, its file unreadable) becomes unavailable, until its next
    // value. Does nothing while the library is not bound.
    void poll();
    // The same for the readings of these items only (equal sensor name,
    // reading name and type): the library then reads only their sources.
    // The others keep their values and their count of polls without one.
    void poll(const QList<SensorItem> &only);
    // A poll of every listed reading, far from any other (nothing polled for
    // a while, or nothing polls again soon): a reading read without a value
    // is unavailable at once, since no poll after it would say so in time.
    void pollWithoutGrace();

    // Polls that read a reading without a value after which it is
    // unavailable: one failed read of a moment does not blank a number on
    // the display.
    static constexpr int missedPollsBeforeUnavailable = 3;

    // libShutdown once, when bound.
    void shutdown();

    bool isBound() const { return m_bound; }

    // Lists the record; one without a valid value as unavailable.
    void appendSensorRecord(const SensorReading &record);
    static bool acceptSensorRecord(const SensorReading &record);
    // Value and unit into the first item with the record's sensor name,
    // reading name and type, which is then available; a record no item
    // has is dropped.
    void mergeSensorRecord(const SensorReading &record);

    void collectBuiltinSensors();
    void refreshSlowSensors();
    // The mean of the per-core clocks that have a value; unavailable while
    // none has.
    void refreshCpuClockSensors();
    void refreshVolumeSensor();

    // Items of the given type whose reading name holds part1 and part2 and
    // not excluded, ignoring case; nothing when excluded is null. The
    // averaged "Core Clock" entry is never part of the result.
    static QList<SensorItem> filterSensorItems(int type, const QString &part1,
                                               const QString &part2, const QString &excluded);

    // Reads the chosen device names from the settings, replaces those that
    // name no present device (a GPU by the first with a value) and writes
    // them back when one changed. False when that write failed, with the
    // reason in *reason.
    bool initSystemInfoSensors(QString *reason = nullptr);

    // A built-in record (valid 1, codes 0) with the given texts and value.
    static SensorReading builtinRecord(const QString &sensorName, const QString &readingName,
                                       const QString &unit, int type, double value);

private:
    // Where a listed reading was offered, the item listed for it, and the
    // texts it came with last.
    struct Position
    {
        int hardware;
        int index;
        int type;
        int item;
        QByteArray sensorBytes, readingBytes, unitBytes;
        QString sensorName, readingName, unit;
    };

    // Every type and index of every hardware unit, listing what is offered.
    void enumerate();
    // Where the listed readings (all, or those of only) were offered,
    // merging their values.
    void readListed(const QList<SensorItem> *only);
    void pollListed(const QList<SensorItem> *only, int missesBeforeUnavailable);
    static bool isAmong(const Position &position, const QList<SensorItem> &items);
    // The position of the item the record went to; -1 when none.
    int merge(const SensorReading &record);
    int mergeAt(Position &position, const SensorReading &record);
    // The record's value, under the texts taken from it.
    int mergeNamed(const SensorReading &record, const QString &sensorName,
                   const QString &readingName, const QString &unit);
    void markStaleReadings(int missesBeforeUnavailable);
    static void markUnavailable(SensorItem &item);

    SystemSensorSources m_sources;
    SensorLibraryApi m_api;
    SensorItemIndex m_index;
    bool m_bound = false;
    bool m_shutDown = false;
    int m_polls = 0;
    int m_libraryFirst = 0;           // the library's items start here
    // Per item: the last poll that read it, the last that brought it a
    // value, and the polls in a row that read it without one.
    QVector<int> m_readIn;
    QVector<int> m_valuedIn;
    QVector<int> m_misses;
    QVector<Position> m_positions;    // where each listed reading was offered
};

#endif
