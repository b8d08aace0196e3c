/*
 * Keeps one QCursor per property in a map that gains an entry when a property is initialized and
 * loses it when the property is uninitialized, and answers every read, write, text and icon
 * request from that map. setValue writes only for a held property, skips an unchanged shape unless
 * the new cursor is a bitmap cursor, and announces each write through valueChanged. Text and icon
 * come from the shared cursor table, fetched again on each call.
 */
#include "qtcursorpropertymanager.h"

#include "qtcursordatabase.h"
#include "qtpropertymanagerhelpers_p.h"

using namespace QtPropertyManagerHelpers;

class QtCursorPropertyManagerPrivate
{
public:
    explicit QtCursorPropertyManagerPrivate(QtCursorPropertyManager *manager) : q_ptr(manager) {}

    QtCursorPropertyManager *q_ptr;
    RecordMap<QCursor> values;
};

QtCursorPropertyManager::QtCursorPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtCursorPropertyManagerPrivate(this))
{
}

QtCursorPropertyManager::~QtCursorPropertyManager()
{
    // Runs in this class's destructor, while d_ptr still exists and virtual calls still reach this
    // class's overrides.
    clear();
}

QCursor QtCursorPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->values.value(property, QCursor());
}

void QtCursorPropertyManager::setValue(QtProperty *property, const QCursor &value)
{
    QCursor *stored = findRecord(d_ptr->values, property);
    if (!stored)
        return;
    // Equal shapes end the call, e.g. a stored ArrowCursor against a new ArrowCursor; a new
    // BitmapCursor always falls through, even over a stored bitmap.
    if (stored->shape() == value.shape() && value.shape() != Qt::BitmapCursor)
        return;
    *stored = value;
    announceValue(this, property, value, &QtCursorPropertyManager::valueChanged);
}

QIcon QtCursorPropertyManager::valueIcon(const QtProperty *property) const
{
    const QCursor *stored = findRecord(d_ptr->values, property);
    // The table is gone once the program is being torn down.
    const QtCursorDatabase *database = QtCursorDatabase::instance();
    return stored && database ? database->cursorToShapeIcon(*stored) : QIcon();
}

QString QtCursorPropertyManager::valueText(const QtProperty *property) const
{
    const QCursor *stored = findRecord(d_ptr->values, property);
    const QtCursorDatabase *database = QtCursorDatabase::instance();
    // With no held cursor or no table, the text is empty, just as valueIcon gives an empty icon.
    return stored && database ? database->cursorToShapeName(*stored) : QString();
}

void QtCursorPropertyManager::initializeProperty(QtProperty *property)
{
    // A new property starts with a default QCursor, the arrow shape.
    d_ptr->values.insert(property, QCursor());
}

void QtCursorPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->values.remove(property);
}
