#ifndef CORVANE_ELEMENTFIXTURE_H
#define CORVANE_ELEMENTFIXTURE_H

// What the element tests share: a fixed look (DejaVu Sans 9 pt, a fixed
// palette), a fixed list of sensor readings, and records as bytes.

#include "sensoritem.h"

#include <QByteArray>
#include <QDateTime>
#include <QDomElement>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

class PropertyBrowser;
class QtVariantProperty;
class QWidget;

namespace elementfixture {

// Loads DejaVu Sans and makes it and a fixed palette the application's.
bool useFixedLook();

// 2026-02-03 09:05:07, the clock of date-time elements under test.
QDateTime fixedMoment();
// A picture of one colour, its folder made first.
bool writePicture(const QString &path, QSize size);

SensorItem reading(const QString &sensor, const QString &name, int type, double value,
                   const QString &unit);
// CPU usage (found by the "cpu usage" key), clock and temperature; memory
// and GPU load readings whose names come twice; a reading of an unknown type
// code; readings far outside an int and one that is no number.
QList<SensorItem> fixedReadings();

// The element's record, written as the designer writes a copied selection.
QByteArray recordOf(QWidget *element);
// Records are written in the tests on few lines; canonical() gives the bytes
// the writer makes of them (its layout is pinned against QDom's by its own test).
#define RECORD_LOOK(text, colour, size, bold, italic) \
    "<font><text>" text "</text><fontName>DejaVu Sans</fontName><fontColor>" colour \
    "</fontColor><fontSize>" size "</fontSize><bold>" bold "</bold><italic>" italic \
    "</italic></font>"
#define RECORD_GEOMETRY(x, y, w, h) \
    "<geometry><x>" x "</x><y>" y "</y><width>" w "</width><height>" h "</height></geometry>"
QByteArray canonical(const char *record);

// Canonical stored records of each kind (StaticText, Number, Image,
// ProgressBar, DateTime), every field away from its default, showing
// ./images/logo.png (64 x 32, also the bar's background) and ./images/bar.png. The number is bound to the
// memory reading that appears twice: the last (5000) shows divided by 1024.
QList<QPair<QString, QByteArray>> storedRecords();

// Bytes as lines, so that a comparison names the first line that differs.
QStringList linesOf(const QByteArray &bytes);

// The first "widget" element of record bytes.
QDomElement parseRecord(const QByteArray &record);
// The text of the record's child at path ("font/fontColor").
QString fieldOf(const QByteArray &record, const QString &path);

// A property page as text: top-level rows, a group's rows in brackets.
QString pageOf(const PropertyBrowser &browser);
// The row of that label, at the top or in a group; "Group/Row" names a
// group's row where the group has the row's label too.
QtVariantProperty *rowOf(const PropertyBrowser &browser, const QString &label);
// Opens the editor of the row with that label, gives it the focus, selects
// all it shows and types text, committing nothing; null when the row has no
// editor.
QWidget *typeInto(PropertyBrowser &browser, const QString &label, const QString &text);

} // namespace elementfixture

#endif
