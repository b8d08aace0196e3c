#ifndef CORVANE_SENSORBINDING_H
#define CORVANE_SENSORBINDING_H

#include "themerecord.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <optional>

// The sensor reading a number or progress-bar element is bound to. In memory
// it is a set of indexes: fastSensor into the canonical sensor keys (0 =
// none), the other three into choice lists rebuilt from the readings of this
// PC. In the record it is the chosen names plus the key index, so that a
// theme made on another PC resolves against this one's readings.
//
// A binding read from a record is written back as it was stored until a
// choice on the page replaces it. One that names a reading this PC does not
// have (a theme made elsewhere) is foreign: its lists then hold the stored
// names where the indexes point, so that the page shows what the element is
// bound to, marked as missing here, rather than one of this PC's readings.
class PropertyBrowser;
class QtProperty;

class SensorBinding
{
    Q_DECLARE_TR_FUNCTIONS(SensorBinding)

public:
    int fastSensor = 0;     // iFastSensor
    int sensorIndex = 0;    // iSensorName, into sensorNames ("Hardware")
    int typeIndex = 0;      // iSensorTypeName, into typeNames ("Data Type")
    int readingIndex = 0;   // iReadingName, into readingNames ("Data Name")
    QString readingUnits;
    QStringList sensorNames;
    QStringList typeNames;
    QStringList readingNames;
    QStringList readingUnitList;  // parallel to readingNames

    // The page's choices. A data type drops the quick sensor and resets
    // hardware and data name; a hardware resets the data name; a data name
    // drops the quick sensor; a quick sensor resolves to its reading.
    void chooseFastSensor(int key);
    void chooseType(int index);
    void chooseSensor(int index);
    void chooseReading(int index);

    // Rebuilds the choice lists from the readings for the current indexes
    // (negative ones reset); readingUnits follows the chosen reading where it
    // lies within the list. An index outside its list matches no reading.
    void refreshLists();

    // The chosen names as saved: empty where the index lies outside its list.
    QString typeName() const;
    QString sensorName() const;
    QString readingName() const;

    // Appends fastSensor, sensorTypeName, sensorName and readingName.
    void appendTo(QDomDocument &doc, QDomElement &sensor) const;
    // Turns a stored binding back into indexes and lists: through the quick
    // sensor when one is stored and found here, else through the names.
    void restore(const ThemeRecord::SensorFields &stored);
    // True for a restored binding whose reading this PC does not have.
    bool isForeign() const { return m_foreign; }
    // What opening tells of a foreign binding of the element named
    // elementName.
    QString foreignNotice(const QString &elementName) const;

    // The rows of a page's "Data" group for element (whose Q_PROPERTYs
    // iFastSensor, iSensorTypeName, iSensorName, iReadingName and
    // readingUnits stand for this binding), in the interface language. The
    // choice lists are rebuilt first.
    void addPageRows(PropertyBrowser *browser, QtProperty *group, QObject *element);

    // The quick-sensor labels of an interface language, by its name in the
    // settings (configLanguageOf: an unknown name is English, as the
    // interface is).
    static QStringList quickSensorNames(const QString &language);
    // The data type names of typeNames in an interface language, found by
    // type code (English name -> code -> that language's name).
    static QStringList typeNamesIn(const QString &language, const QStringList &typeNames);

    // The current value of the reading with these names (the type is not
    // compared): the first or the last match; none when this PC lacks it.
    enum class Match { First, Last };
    static std::optional<double> currentValue(const QString &sensorName,
                                              const QString &readingName, Match match);

private:
    // Leaves the stored binding for a choice made on the page.
    void replaceStored();
    // The lists of this PC's readings, with the stored names where this PC
    // lacks them (appended, the indexes pointing at them).
    void showStored();

    std::optional<ThemeRecord::SensorFields> m_stored; // until a choice replaces it
    bool m_foreign = false;
    struct Appended
    {
        bool type = false;
        bool sensor = false;
        bool reading = false;
    } m_appended; // which chosen names showStored() added to the lists
};

#endif
