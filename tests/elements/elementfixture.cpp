#include "elementfixture.h"

#include "elementregistry.h"
#include "propertybrowser.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"
#include "themexmlwriter.h"

#include <QApplication>
#include <QDomDocument>
#include <QFontDatabase>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace elementfixture {

namespace {
bool isGroup(QtProperty *property)
{
    return static_cast<QtVariantProperty *>(property)->propertyType()
        == QtVariantPropertyManager::groupTypeId();
}
} // namespace

bool useFixedLook()
{
    const bool loaded = QFontDatabase::addApplicationFont(
                            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
        >= 0;
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QPalette palette(QColor(0x20, 0x30, 0x40), QColor(240, 240, 240));
    palette.setColor(QPalette::WindowText, QColor(0x20, 0x30, 0x40));
    QApplication::setPalette(palette);
    return loaded;
}

QDateTime fixedMoment()
{
    return QDateTime(QDate(2026, 2, 3), QTime(9, 5, 7));
}

bool writePicture(const QString &path, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture.save(path);
}

SensorItem reading(const QString &sensor, const QString &name, int type, double value,
                   const QString &unit)
{
    SensorItem item;
    item.sensorName = sensor;
    item.readingName = name;
    item.type = type;
    item.value = value;
    item.unit = unit;
    return item;
}

QList<SensorItem> fixedReadings()
{
    QList<SensorItem> readings = {
        reading("CPU", "Total CPU Usage", 7, 42.7, "%"),
        reading("CPU", "Core Clock", 6, 3600.0, "MHz"),
        reading("CPU", "Package", 1, 63.9, "C"),
        reading("System", "Physical Memory Used", 8, 2048.0, "MB"),
        reading("System", "Physical Memory Used", 8, 5000.0, "MB"),
        reading("Odd", "Mystery", 42, 1.0, "?"),
        reading("GPU", "Load", 7, 30.0, "%"),
        reading("GPU", "Load", 7, 70.0, "%"),
        reading("Big", "Huge", 8, 1e12, ""),
        reading("Big", "Negative", 8, -1e12, ""),
        reading("Big", "Undefined", 8, std::nan(""), ""),
    };
    readings[0].classCode = 11; // what the "cpu usage" key looks for
    return readings;
}

QByteArray recordOf(QWidget *element)
{
    QDomDocument doc;
    QDomElement copy = doc.createElement(QStringLiteral("copyUi"));
    saveWidgetXml(element, doc, copy);
    return writeThemeElement(copy.firstChildElement());
}

QStringList linesOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'));
}

QDomElement parseRecord(const QByteArray &record)
{
    QDomDocument doc;
    doc.setContent(record);
    return doc.documentElement();
}

QString fieldOf(const QByteArray &record, const QString &path)
{
    QDomElement element = parseRecord(record);
    const QStringList steps = path.split(QLatin1Char('/'));
    for (const QString &step : steps)
        element = element.firstChildElement(step);
    return element.isNull() ? QStringLiteral("<missing>") : element.text();
}

QString pageOf(const PropertyBrowser &browser)
{
    QStringList rows;
    const QList<QtProperty *> properties = browser.properties();
    for (QtProperty *property : properties) {
        QStringList inner;
        const QList<QtProperty *> subs = property->subProperties();
        for (QtProperty *sub : subs)
            inner << sub->propertyName();
        rows << (isGroup(property) ? property->propertyName() + '[' + inner.join(',') + ']'
                                   : property->propertyName());
    }
    return rows.join(' ');
}

QtVariantProperty *rowOf(const PropertyBrowser &browser, const QString &label)
{
    const QString group = label.section(QLatin1Char('/'), 0, -2);
    const QString name = label.section(QLatin1Char('/'), -1);
    const QList<QtProperty *> properties = browser.properties();
    for (QtProperty *property : properties) {
        if (group.isEmpty() && property->propertyName() == name)
            return static_cast<QtVariantProperty *>(property);
        if (!isGroup(property) || (!group.isEmpty() && property->propertyName() != group))
            continue;
        const QList<QtProperty *> subs = property->subProperties();
        for (QtProperty *sub : subs) {
            if (sub->propertyName() == name)
                return static_cast<QtVariantProperty *>(sub);
        }
    }
    return nullptr;
}

} // namespace elementfixture
