/*
 * Implements the variant property manager as a layer of wrapper properties over typed managers.
 * buildTable fills one TypeRow per supported property type, creates that row's typed manager as a
 * child, and connects its signals, and chosen signals of its sub-managers, to forwarders that
 * re-emit them for the matching wrapper. addProperty sets creatingProperty and pendingType, which
 * createProperty and initializeProperty read to make a QtVariantProperty, get an internal property
 * from the row's manager and wrap its int, enum, bool and double sub-properties. Reads and writes
 * go from wrapper to internal property through a global table, with incoming QVariants first
 * converted to the registered type. Removing a property undoes both bindings and deletes the
 * internal property.
 */
#include "qtvariantpropertymanager.h"

#include "qtboolpropertymanager.h"
#include "qtcharpropertymanager.h"
#include "qtcolorpropertymanager.h"
#include "qtcursorpropertymanager.h"
#include "qtdatepropertymanager.h"
#include "qtdatetimepropertymanager.h"
#include "qtdoublepropertymanager.h"
#include "qtenumpropertymanager.h"
#include "qtflagpropertymanager.h"
#include "qtfontpropertymanager.h"
#include "qtgrouppropertymanager.h"
#include "qtintpropertymanager.h"
#include "qtkeysequencepropertymanager.h"
#include "qtlocalepropertymanager.h"
#include "qtpathpropertymanager.h"
#include "qtpointfpropertymanager.h"
#include "qtpointpropertymanager.h"
#include "qtrectfpropertymanager.h"
#include "qtrectpropertymanager.h"
#include "qtsizefpropertymanager.h"
#include "qtsizepolicypropertymanager.h"
#include "qtsizepropertymanager.h"
#include "qtstringpropertymanager.h"
#include "qttimepropertymanager.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager_p.h"

#include <QHash>
#include <QMetaType>

#include <functional>
#include <type_traits>
#include <vector>

// Property types that have no value class of their own: only their
// registered ids matter.
class QtEnumPropertyType
{
};
class QtFlagPropertyType
{
};
class QtGroupPropertyType
{
};
// Holds the path type's id away from the run-time types (see reservePathTypeId).
class QtPathTypeReservation
{
};

// These declarations let qMetaTypeId give each marker an id. The ids are assigned on first use at
// run time, so they are not fixed numbers.
Q_DECLARE_METATYPE(QtEnumPropertyType)
Q_DECLARE_METATYPE(QtFlagPropertyType)
Q_DECLARE_METATYPE(QtGroupPropertyType)
Q_DECLARE_METATYPE(QtPathTypeReservation)

namespace {

// 1024, the path type, is also the first id the meta-type system hands out at
// run time, so the first type registered in the process would take it. A
// marker registered when the library loads takes 1024 (or finds it taken)
// before any type of ours is registered.
int reservePathTypeId()
{
    // The static makes the registration happen once; later calls return the stored id.
    static const int id = qMetaTypeId<QtPathTypeReservation>();
    return id;
}
// Runs reservePathTypeId when the library is loaded, before main and before any of the type ids
// below are asked for.
Q_CONSTRUCTOR_FUNCTION(reservePathTypeId)

template <class Marker>
int runTimeTypeId()
{
    // Calling the reservation first covers a call that arrives before the constructor function has
    // run, so the marker still takes the path id before this marker is registered.
    reservePathTypeId();
    return qMetaTypeId<Marker>();
}

// Every variant property of every manager to the internal property it stands
// for (null while a sub-property wrapper is not bound yet). It is destroyed at
// exit, possibly before a manager that outlives main(): nothing touches it then.
using WrapperTable = QHash<const QtProperty *, QtProperty *>;
// The table is created lazily on first use. exists() asks without creating it; isDestroyed() turns
// true once it has been torn down.
Q_GLOBAL_STATIC(WrapperTable, internalByWrapper)

QtProperty *internalOf(const QtProperty *wrapper)
{
    // Reading does not create the table just to find nothing. A wrapper that was never bound gives
    // null.
    return internalByWrapper.exists() ? internalByWrapper->value(wrapper, nullptr) : nullptr;
}

void bindInternal(const QtProperty *wrapper, QtProperty *internal)
{
    // Binding may create the table; after teardown the binding is dropped.
    if (!internalByWrapper.isDestroyed())
        internalByWrapper->insert(wrapper, internal);
}

void unbindInternal(const QtProperty *wrapper)
{
    // Like reading, removal never creates the table.
    if (internalByWrapper.exists())
        internalByWrapper->remove(wrapper);
}

// `value` as a variant of `type`; invalid when it does not convert, so that a
// text such as "abc" is refused instead of becoming 0.
QVariant convertedTo(const QVariant &value, int type)
{
    // The same type is returned unchanged, with no conversion attempted.
    if (value.userType() == type)
        return value;
    // convert works in place, so a copy is converted. For example "42" converted to Int gives 42.
    QVariant converted = value;
    return converted.convert(type) ? converted : QVariant();
}

// Each name is both the key of a row's attribute and the name sent with attributeChanged.
const QString constraintName = QStringLiteral("constraint");
const QString singleStepName = QStringLiteral("singleStep");
const QString decimalsName = QStringLiteral("decimals");
const QString enumIconsName = QStringLiteral("enumIcons");
const QString enumNamesName = QStringLiteral("enumNames");
const QString flagNamesName = QStringLiteral("flagNames");
const QString maximumName = QStringLiteral("maximum");
const QString minimumName = QStringLiteral("minimum");
const QString regExpName = QStringLiteral("regExp");
const QString filterName = QStringLiteral("filter");

using Getter = std::function<QVariant(const QtAbstractPropertyManager *, const QtProperty *)>;
using Setter = std::function<void(QtAbstractPropertyManager *, QtProperty *, const QVariant &)>;
using Connector = std::function<void(QtAbstractPropertyManager *, QtVariantPropertyManagerPrivate *)>;

// How one attribute of one property type is reached.
struct AttributeAccess
{
    // The type setAttribute converts an incoming value to, and what attributeType reports.
    int type = 0;
    Getter get;
    Setter set;
};

// The typed manager signals the variant layer passes on, one bit each.
enum Announcement : unsigned {
    Values = 1u << 0,
    Ranges = 1u << 1,
    SingleSteps = 1u << 2,
    Decimals = 1u << 3,
    RegExps = 1u << 4,
    Constraints = 1u << 5,
    EnumNames = 1u << 6,
    EnumIcons = 1u << 7,
    FlagNames = 1u << 8,
    TreeChanges = 1u << 9,
    Filters = 1u << 10,
};

// A compound manager's sub-manager and which of its signals are passed on.
struct SubManagerUse
{
    // Returns the sub-manager of the given compound manager instance.
    std::function<QtAbstractPropertyManager *(QtAbstractPropertyManager *)> get;
    unsigned announcements;
};

// One supported property type: its value type, the typed manager class that
// holds it, and how that class is read, written and listened to. A typed
// manager class serves exactly one row, and a wrapper's type is the row of its
// internal property's manager (sub-property wrappers take their type from that
// class), so the wrapper's type alone finds the accessors.
struct TypeRow
{
    // Key in m_rowByType; the type a wrapper records.
    int propertyType = 0;
    // What setValue converts to and what valueType reports.
    int valueType = 0;
    // Key in m_rowByClass, used to find the row of a sub-manager.
    const QMetaObject *managerClass = nullptr;
    std::function<QtAbstractPropertyManager *(QObject *)> create;
    // The single typed manager created for this row in buildTable; every top-level internal
    // property of this type lives in it.
    QtAbstractPropertyManager *manager = nullptr;
    Getter value;
    Setter setValue;
    QMap<QString, AttributeAccess> attributes;
    // Keyed by a single Announcement bit; each connector wires one group of signals.
    QHash<unsigned, Connector> connectors;
    QList<SubManagerUse> subManagers;

    // Attaches each connector whose bit is in which. For example, which = Values | Ranges on the
    // int row attaches the value and range signals but not singleStepChanged; ~0u attaches all of
    // them.
    void listen(QtAbstractPropertyManager *typedManager, unsigned which, QtVariantPropertyManagerPrivate *d) const
    {
        for (auto it = connectors.cbegin(); it != connectors.cend(); ++it) {
            if (which & it.key())
                it.value()(typedManager, d);
        }
    }
};

} // namespace

// The state behind a variant manager: the type table built once, and the bindings between wrappers
// and internal properties.
class QtVariantPropertyManagerPrivate
{
public:
    explicit QtVariantPropertyManagerPrivate(QtVariantPropertyManager *manager) : q_ptr(manager) {}

    // Called once from the constructor; the row lookups rely on it having run.
    void buildTable();
    template <class Builder>
    void addRow(const Builder &builder)
    {
        // Rows are only appended here, during buildTable, before any pointer into m_rows is handed
        // out, so those pointers stay valid.
        m_rows.push_back(builder.row());
    }

    const TypeRow *rowForType(int propertyType) const
    {
        // -1 marks an unknown type and gives null.
        const int index = m_rowByType.value(propertyType, -1);
        return index < 0 ? nullptr : &m_rows[size_t(index)];
    }

    // As qobject_cast would: the row of the manager's class or of the nearest
    // base class that has one.
    const TypeRow *rowForManager(const QtAbstractPropertyManager *manager) const
    {
        // Walks the meta-object chain, so a subclass of a typed manager finds its base class's
        // row. A null manager gives null.
        for (const QMetaObject *meta = manager ? manager->metaObject() : nullptr; meta; meta = meta->superClass()) {
            const int index = m_rowByClass.value(meta, -1);
            if (index >= 0)
                return &m_rows[size_t(index)];
        }
        return nullptr;
    }

    QtVariantProperty *ownProperty(const QtProperty *property) const
    {
        // A property of another manager has no entry; the default Created carries a null pointer.
        return propertyTypes.value(property).property;
    }

    // The internal property of one of this manager's properties.
    QtProperty *internalProperty(const QtProperty *property) const
    {
        // Ownership is checked first because the global table holds the wrappers of every variant
        // manager.
        return ownProperty(property) ? internalOf(property) : nullptr;
    }

    // The accessor of `attribute` for one of this manager's properties, with
    // its internal property; null when the property's type lacks it.
    const AttributeAccess *attributeAccess(const QtProperty *property, const QString &attribute,
                                           QtProperty **internal) const;

    QtVariantProperty *wrapSubProperty(QtVariantProperty *parent, QtVariantProperty *after, QtProperty *internal);
    void unwrapSubProperty(QtVariantProperty *wrapper);

    void slotPropertyInserted(QtProperty *property, QtProperty *parent, QtProperty *after);
    void slotPropertyRemoved(QtProperty *property);
    void forwardValue(QtProperty *internal, const QVariant &value);
    void forwardAttribute(QtProperty *internal, const QString &name, const QVariant &value);

    // Used to emit this manager's signals and as the context of every forwarding connection.
    QtVariantPropertyManager *const q_ptr;
    // createProperty makes nothing unless this is set, so properties come only from
    // addProperty(type, name).
    bool creatingProperty = false;
    // Tells initializeProperty not to create an internal property, because wrapSubProperty binds
    // an existing one.
    bool creatingSubProperty = false;
    // Tells uninitializeProperty not to delete the internal property, because its typed manager is
    // already deleting it.
    bool deletingSubProperty = false;
    // Type of the property being added, read by createProperty and initializeProperty; 0 outside
    // addProperty.
    int pendingType = 0;

    struct Created
    {
        QtVariantProperty *property = nullptr;
        int type = 0;
    };
    // Each wrapper of this manager to itself and its property type.
    QHash<const QtProperty *, Created> propertyTypes;
    // Internal property to its wrapper, for this manager only. Typed manager signals name the
    // internal property, and this finds the wrapper to re-emit for.
    QHash<const QtProperty *, QtVariantProperty *> wrapperByInternal;

private:
    std::vector<TypeRow> m_rows;
    QMap<int, int> m_rowByType;
    QHash<const QMetaObject *, int> m_rowByClass;
};

namespace {

// Strips const and reference so that, for example, const QString & becomes QString for value<T>()
// and the lambda parameters.
template <class A>
using Plain = std::remove_cv_t<std::remove_reference_t<A>>;

// Fills a row from the typed manager class M's member functions and signals.
template <class M>
class RowBuilder
{
public:
    RowBuilder(int propertyType, int valueType)
    {
        m_row.propertyType = propertyType;
        m_row.valueType = valueType;
        m_row.managerClass = &M::staticMetaObject;
        // Creation is deferred to buildTable so that every row can be built before any manager
        // exists.
        m_row.create = [](QObject *parent) -> QtAbstractPropertyManager * { return new M(parent); };
    }

    const TypeRow &row() const { return m_row; }

    template <class R, class A>
    RowBuilder &value(R (M::*get)(const QtProperty *) const, void (M::*set)(QtProperty *, A))
    {
        // Both accessors cast the manager to M, so they may only be called with this row's manager
        // or a subclass of it.
        m_row.value = getter(get);
        m_row.setValue = setter(set);
        // The lambda's value parameter reuses the setter's argument type, so M's valueChanged has
        // to carry that type for the connection to compile. q_ptr as context drops the connection
        // when the variant manager goes.
        m_row.connectors.insert(Values, [](QtAbstractPropertyManager *manager, QtVariantPropertyManagerPrivate *d) {
            QObject::connect(static_cast<M *>(manager), &M::valueChanged, d->q_ptr,
                             [d](QtProperty *property, const Plain<A> &value) {
                                 d->forwardValue(property, QVariant::fromValue(value));
                             });
        });
        return *this;
    }

    template <class R, class A>
    RowBuilder &attribute(const QString &name, int type, R (M::*get)(const QtProperty *) const,
                          void (M::*set)(QtProperty *, A))
    {
        // Inserted by name, so adding the same name again replaces the earlier accessors.
        m_row.attributes.insert(name, {type, getter(get), setter(set)});
        return *this;
    }

    // `signal` carries the attributes `names`, one per argument after the property.
    template <class... A>
    RowBuilder &announces(Announcement announcement, void (M::*signal)(QtProperty *, A...), const QStringList &names)
    {
        // The fold over the comma operator runs left to right, so i pairs each argument with its
        // name in order. For example rangeChanged(p, 1, 9) with {minimum, maximum} emits
        // attributeChanged for minimum with 1, then for maximum with 9.
        m_row.connectors.insert(announcement, [signal, names](QtAbstractPropertyManager *manager,
                                                              QtVariantPropertyManagerPrivate *d) {
            QObject::connect(static_cast<M *>(manager), signal, d->q_ptr,
                             [d, names](QtProperty *property, const Plain<A> &...values) {
                                 int i = 0;
                                 (d->forwardAttribute(property, names.at(i++), QVariant::fromValue(values)), ...);
                             });
        });
        return *this;
    }

    // Sub-properties it adds or removes later are wrapped or unwrapped too.
    RowBuilder &announcesTree()
    {
        m_row.connectors.insert(TreeChanges, [](QtAbstractPropertyManager *manager,
                                                QtVariantPropertyManagerPrivate *d) {
            // Sub-properties the typed manager inserts later get wrappers under the parent's
            // wrapper.
            QObject::connect(manager, &QtAbstractPropertyManager::propertyInserted, d->q_ptr,
                             [d](QtProperty *property, QtProperty *parent, QtProperty *after) {
                                 d->slotPropertyInserted(property, parent, after);
                             });
            // The parent argument is not needed: the wrapper is found from the removed property
            // alone.
            QObject::connect(manager, &QtAbstractPropertyManager::propertyRemoved, d->q_ptr,
                             [d](QtProperty *property, QtProperty *) { d->slotPropertyRemoved(property); });
        });
        return *this;
    }

    template <class S>
    RowBuilder &subManager(S *(M::*get)() const, unsigned announcements)
    {
        m_row.subManagers.append({[get](QtAbstractPropertyManager *manager) -> QtAbstractPropertyManager * {
                                      // Called on the row's own manager instance during
                                      // buildTable.
                                      return (static_cast<M *>(manager)->*get)();
                                  },
                                  announcements});
        return *this;
    }

private:
    template <class R>
    static Getter getter(R (M::*get)(const QtProperty *) const)
    {
        return [get](const QtAbstractPropertyManager *manager, const QtProperty *property) {
            // The returned value is wrapped as it comes, so the getter's return type decides the
            // variant's type.
            return QVariant::fromValue((static_cast<const M *>(manager)->*get)(property));
        };
    }

    template <class A>
    static Setter setter(void (M::*set)(QtProperty *, A))
    {
        return [set](QtAbstractPropertyManager *manager, QtProperty *property, const QVariant &value) {
            (static_cast<M *>(manager)->*set)(property, value.value<Plain<A>>());
        };
    }

    TypeRow m_row;
};

} // namespace

void QtVariantPropertyManagerPrivate::buildTable()
{
    // Shared by every rangeChanged signal, which carries the minimum first and the maximum second.
    const QStringList range{minimumName, maximumName};
    {
        using M = QtIntPropertyManager;
        // For example attributeType(Int, "minimum") is Int, and a QVariant("5") given for it is
        // converted to 5.
        addRow(RowBuilder<M>(QMetaType::Int, QMetaType::Int)
                   .value(&M::value, &M::setValue)
                   .attribute(minimumName, QMetaType::Int, &M::minimum, &M::setMinimum)
                   .attribute(maximumName, QMetaType::Int, &M::maximum, &M::setMaximum)
                   .attribute(singleStepName, QMetaType::Int, &M::singleStep, &M::setSingleStep)
                   .announces(Ranges, &M::rangeChanged, range)
                   .announces(SingleSteps, &M::singleStepChanged, {singleStepName}));
    }
    {
        using M = QtDoublePropertyManager;
        addRow(RowBuilder<M>(QMetaType::Double, QMetaType::Double)
                   .value(&M::value, &M::setValue)
                   .attribute(minimumName, QMetaType::Double, &M::minimum, &M::setMinimum)
                   .attribute(maximumName, QMetaType::Double, &M::maximum, &M::setMaximum)
                   .attribute(singleStepName, QMetaType::Double, &M::singleStep, &M::setSingleStep)
                   .attribute(decimalsName, QMetaType::Int, &M::decimals, &M::setDecimals)
                   .announces(Ranges, &M::rangeChanged, range)
                   .announces(SingleSteps, &M::singleStepChanged, {singleStepName})
                   .announces(Decimals, &M::decimalsChanged, {decimalsName}));
    }
    {
        using M = QtBoolPropertyManager;
        addRow(RowBuilder<M>(QMetaType::Bool, QMetaType::Bool).value(&M::value, &M::setValue));
    }
    {
        using M = QtStringPropertyManager;
        // The regExp attribute converts incoming values to QRegExp before they are passed to
        // setRegExp.
        addRow(RowBuilder<M>(QMetaType::QString, QMetaType::QString)
                   .value(&M::value, &M::setValue)
                   .attribute(regExpName, QMetaType::QRegExp, &M::regExp, &M::setRegExp)
                   .announces(RegExps, &M::regExpChanged, {regExpName}));
    }
    {
        using M = QtDatePropertyManager;
        addRow(RowBuilder<M>(QMetaType::QDate, QMetaType::QDate)
                   .value(&M::value, &M::setValue)
                   .attribute(minimumName, QMetaType::QDate, &M::minimum, &M::setMinimum)
                   .attribute(maximumName, QMetaType::QDate, &M::maximum, &M::setMaximum)
                   .announces(Ranges, &M::rangeChanged, range));
    }
    {
        using M = QtTimePropertyManager;
        addRow(RowBuilder<M>(QMetaType::QTime, QMetaType::QTime).value(&M::value, &M::setValue));
    }
    {
        using M = QtDateTimePropertyManager;
        addRow(RowBuilder<M>(QMetaType::QDateTime, QMetaType::QDateTime).value(&M::value, &M::setValue));
    }
    {
        using M = QtKeySequencePropertyManager;
        addRow(RowBuilder<M>(QMetaType::QKeySequence, QMetaType::QKeySequence).value(&M::value, &M::setValue));
    }
    {
        using M = QtCharPropertyManager;
        addRow(RowBuilder<M>(QMetaType::QChar, QMetaType::QChar).value(&M::value, &M::setValue));
    }
    {
        using M = QtLocalePropertyManager;
        // Only the locale's enum sub-properties forward their values; their names are not
        // forwarded.
        addRow(RowBuilder<M>(QMetaType::QLocale, QMetaType::QLocale)
                   .value(&M::value, &M::setValue)
                   .announcesTree()
                   .subManager(&M::subEnumPropertyManager, Values));
    }
    {
        using M = QtPointPropertyManager;
        addRow(RowBuilder<M>(QMetaType::QPoint, QMetaType::QPoint)
                   .value(&M::value, &M::setValue)
                   .announcesTree()
                   .subManager(&M::subIntPropertyManager, Values));
    }
    {
        using M = QtPointFPropertyManager;
        addRow(RowBuilder<M>(QMetaType::QPointF, QMetaType::QPointF)
                   .value(&M::value, &M::setValue)
                   .attribute(decimalsName, QMetaType::Int, &M::decimals, &M::setDecimals)
                   .announces(Decimals, &M::decimalsChanged, {decimalsName})
                   .announcesTree()
                   .subManager(&M::subDoublePropertyManager, Values));
    }
    {
        using M = QtSizePropertyManager;
        // Width and height have their own ranges, so the int sub-manager also forwards range
        // changes.
        addRow(RowBuilder<M>(QMetaType::QSize, QMetaType::QSize)
                   .value(&M::value, &M::setValue)
                   .attribute(minimumName, QMetaType::QSize, &M::minimum, &M::setMinimum)
                   .attribute(maximumName, QMetaType::QSize, &M::maximum, &M::setMaximum)
                   .announces(Ranges, &M::rangeChanged, range)
                   .announcesTree()
                   .subManager(&M::subIntPropertyManager, Values | Ranges));
    }
    {
        using M = QtSizeFPropertyManager;
        addRow(RowBuilder<M>(QMetaType::QSizeF, QMetaType::QSizeF)
                   .value(&M::value, &M::setValue)
                   .attribute(minimumName, QMetaType::QSizeF, &M::minimum, &M::setMinimum)
                   .attribute(maximumName, QMetaType::QSizeF, &M::maximum, &M::setMaximum)
                   .attribute(decimalsName, QMetaType::Int, &M::decimals, &M::setDecimals)
                   .announces(Ranges, &M::rangeChanged, range)
                   .announces(Decimals, &M::decimalsChanged, {decimalsName})
                   .announcesTree()
                   .subManager(&M::subDoublePropertyManager, Values | Ranges));
    }
    {
        using M = QtRectPropertyManager;
        addRow(RowBuilder<M>(QMetaType::QRect, QMetaType::QRect)
                   .value(&M::value, &M::setValue)
                   .attribute(constraintName, QMetaType::QRect, &M::constraint, &M::setConstraint)
                   .announces(Constraints, &M::constraintChanged, {constraintName})
                   .announcesTree()
                   .subManager(&M::subIntPropertyManager, Values | Ranges));
    }
    {
        using M = QtRectFPropertyManager;
        addRow(RowBuilder<M>(QMetaType::QRectF, QMetaType::QRectF)
                   .value(&M::value, &M::setValue)
                   .attribute(constraintName, QMetaType::QRectF, &M::constraint, &M::setConstraint)
                   .attribute(decimalsName, QMetaType::Int, &M::decimals, &M::setDecimals)
                   .announces(Constraints, &M::constraintChanged, {constraintName})
                   .announces(Decimals, &M::decimalsChanged, {decimalsName})
                   .announcesTree()
                   .subManager(&M::subDoublePropertyManager, Values | Ranges));
    }
    {
        using M = QtColorPropertyManager;
        addRow(RowBuilder<M>(QMetaType::QColor, QMetaType::QColor)
                   .value(&M::value, &M::setValue)
                   .announcesTree()
                   .subManager(&M::subIntPropertyManager, Values));
    }
    {
        using M = QtEnumPropertyManager;
        // The property type is the run-time enum id but the value is the int index of the chosen
        // name, so setValue converts to Int.
        addRow(RowBuilder<M>(QtVariantPropertyManager::enumTypeId(), QMetaType::Int)
                   .value(&M::value, &M::setValue)
                   .attribute(enumNamesName, QMetaType::QStringList, &M::enumNames, &M::setEnumNames)
                   .attribute(enumIconsName, QtVariantPropertyManager::iconMapTypeId(), &M::enumIcons,
                              &M::setEnumIcons)
                   .announces(EnumNames, &M::enumNamesChanged, {enumNamesName})
                   .announces(EnumIcons, &M::enumIconsChanged, {enumIconsName}));
    }
    {
        using M = QtSizePolicyPropertyManager;
        // Two sub-managers, each passing on a different set of its signals.
        addRow(RowBuilder<M>(QMetaType::QSizePolicy, QMetaType::QSizePolicy)
                   .value(&M::value, &M::setValue)
                   .announcesTree()
                   .subManager(&M::subIntPropertyManager, Values | Ranges)
                   .subManager(&M::subEnumPropertyManager, Values | EnumNames));
    }
    {
        using M = QtFontPropertyManager;
        addRow(RowBuilder<M>(QMetaType::QFont, QMetaType::QFont)
                   .value(&M::value, &M::setValue)
                   .announcesTree()
                   .subManager(&M::subIntPropertyManager, Values | Ranges)
                   .subManager(&M::subEnumPropertyManager, Values | EnumNames)
                   .subManager(&M::subBoolPropertyManager, Values));
    }
    {
        using M = QtCursorPropertyManager;
        addRow(RowBuilder<M>(QMetaType::QCursor, QMetaType::QCursor).value(&M::value, &M::setValue));
    }
    {
        using M = QtFlagPropertyManager;
        // The value is an int with one bit per flag; each flag is a bool sub-property.
        addRow(RowBuilder<M>(QtVariantPropertyManager::flagTypeId(), QMetaType::Int)
                   .value(&M::value, &M::setValue)
                   .attribute(flagNamesName, QMetaType::QStringList, &M::flagNames, &M::setFlagNames)
                   .announces(FlagNames, &M::flagNamesChanged, {flagNamesName})
                   .announcesTree()
                   .subManager(&M::subBoolPropertyManager, Values));
    }
    // No getter or setter: value() is invalid, valueType is UnknownType so setValue returns early,
    // and hasValue() is false.
    addRow(RowBuilder<QtGroupPropertyManager>(QtVariantPropertyManager::groupTypeId(), QMetaType::UnknownType));
    {
        // The value reads back as a QString; only the property's value type says "path".
        using M = QtPathPropertyManager;
        // Both ids are the path id, so setValue has to special-case it and convert to QString.
        addRow(RowBuilder<M>(qtPathTypeId, qtPathTypeId)
                   .value(&M::value, &M::setValue)
                   .attribute(regExpName, QMetaType::QRegExp, &M::regExp, &M::setRegExp)
                   .attribute(filterName, QMetaType::QString, &M::filter, &M::setFilter)
                   .announces(RegExps, &M::regExpChanged, {regExpName})
                   .announces(Filters, &M::filterChanged, {filterName}));
    }

    // Every typed manager is a child of the variant manager, which is how the editor factory's
    // child search finds them.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        TypeRow &row = m_rows[i];
        row.manager = row.create(q_ptr);
        // A duplicate id would overwrite an earlier index and leave the map smaller than the row
        // list, which the assertion below catches.
        m_rowByType.insert(row.propertyType, int(i));
        m_rowByClass.insert(row.managerClass, int(i));
    }
    Q_ASSERT_X(m_rowByType.size() == int(m_rows.size()), "QtVariantPropertyManager",
               "two property types share an id");

    // A second pass, after every row exists, so rowForManager can find the row of each
    // sub-manager's class.
    for (const TypeRow &row : m_rows) {
        // The row's own manager forwards everything its connectors cover.
        row.listen(row.manager, ~0u, this); // a row's own manager: all it announces
        for (const SubManagerUse &use : row.subManagers) {
            QtAbstractPropertyManager *sub = use.get(row.manager);
            // For example the size row's int sub-manager is matched to the int row and gets only
            // its value and range connectors, so its single-step changes are not forwarded. A
            // sub-manager whose class has no row is not listened to.
            if (const TypeRow *subRow = rowForManager(sub))
                subRow->listen(sub, use.announcements, this);
        }
    }
}

const AttributeAccess *QtVariantPropertyManagerPrivate::attributeAccess(const QtProperty *property,
                                                                        const QString &attribute,
                                                                        QtProperty **internal) const
{
    // A property of another manager has type 0, so no row is found.
    const TypeRow *row = rowForType(propertyTypes.value(property).type);
    *internal = internalProperty(property);
    if (!row || !*internal)
        return nullptr;
    const auto access = row->attributes.constFind(attribute);
    return access == row->attributes.cend() ? nullptr : &access.value();
}

QtVariantProperty *QtVariantPropertyManagerPrivate::wrapSubProperty(QtVariantProperty *parent,
                                                                    QtVariantProperty *after, QtProperty *internal)
{
    // Compound values are built from these four kinds of leaves; anything else
    // is not shown.
    QtAbstractPropertyManager *manager = internal->propertyManager();
    // UnknownType marks a leaf that none of the checks below recognise.
    int type = QMetaType::UnknownType;
    if (qobject_cast<QtIntPropertyManager *>(manager))
        type = QMetaType::Int;
    else if (qobject_cast<QtEnumPropertyManager *>(manager))
        type = QtVariantPropertyManager::enumTypeId();
    else if (qobject_cast<QtBoolPropertyManager *>(manager))
        type = QMetaType::Bool;
    else if (qobject_cast<QtDoublePropertyManager *>(manager))
        type = QMetaType::Double;
    if (type == QMetaType::UnknownType)
        return nullptr;

    // Saved and restored because wrapping can nest, and the outer value must survive.
    const bool wasCreatingSubProperty = creatingSubProperty;
    creatingSubProperty = true;
    // With creatingSubProperty set, initializeProperty leaves the new wrapper unbound; it is bound
    // below.
    QtVariantProperty *wrapper = q_ptr->addProperty(type, internal->propertyName());
    creatingSubProperty = wasCreatingSubProperty;
    // addProperty can fail, for example if the type is not supported.
    if (!wrapper)
        return nullptr;

    // The tips are copied once here; later changes to the internal property's tips do not reach
    // the wrapper.
    wrapper->setValueToolTip(internal->valueToolTip());
    wrapper->setStatusTip(internal->statusTip());
    wrapper->setWhatsThis(internal->whatsThis());
    parent->insertSubProperty(wrapper, after);
    // Both directions are recorded: this map routes the typed manager's signals, and the global
    // table routes reads and writes.
    wrapperByInternal.insert(internal, wrapper);
    bindInternal(wrapper, internal);
    return wrapper;
}

void QtVariantPropertyManagerPrivate::unwrapSubProperty(QtVariantProperty *wrapper)
{
    // Looked up before the delete, because deleting the wrapper unbinds it.
    QtProperty *internal = internalOf(wrapper);
    // The typed manager is deleting the internal property itself.
    const bool wasDeletingSubProperty = deletingSubProperty;
    deletingSubProperty = true;
    // Deleting the wrapper runs uninitializeProperty, which with deletingSubProperty set removes
    // the bindings but keeps the internal property.
    delete wrapper;
    deletingSubProperty = wasDeletingSubProperty;
    wrapperByInternal.remove(internal);
    unbindInternal(wrapper);
}

void QtVariantPropertyManagerPrivate::slotPropertyInserted(QtProperty *property, QtProperty *parent,
                                                           QtProperty *after)
{
    // A property being created wraps its sub-properties once it is complete.
    if (creatingProperty)
        return;
    // A parent with no wrapper in this manager belongs to nobody here, so the insertion is
    // ignored.
    QtVariantProperty *parentWrapper = wrapperByInternal.value(parent, nullptr);
    if (!parentWrapper)
        return;
    QtVariantProperty *afterWrapper = nullptr;
    // A null after is passed on as null.
    if (after) {
        afterWrapper = wrapperByInternal.value(after, nullptr);
        // If the sibling to insert after was never wrapped, for example a leaf of a kind
        // wrapSubProperty skips, the new property gets no wrapper.
        if (!afterWrapper)
            return;
    }
    wrapSubProperty(parentWrapper, afterWrapper, property);
}

void QtVariantPropertyManagerPrivate::slotPropertyRemoved(QtProperty *property)
{
    // Properties this manager never wrapped are ignored.
    if (QtVariantProperty *wrapper = wrapperByInternal.value(property, nullptr))
        unwrapSubProperty(wrapper);
}

void QtVariantPropertyManagerPrivate::forwardValue(QtProperty *internal, const QVariant &value)
{
    // Top-level internals are also in wrapperByInternal, so their value changes are forwarded here
    // too.
    QtVariantProperty *wrapper = wrapperByInternal.value(internal, nullptr);
    if (!wrapper)
        return;
    // valueChanged carries the new value, and propertyChanged follows it so views refresh the row.
    emit q_ptr->valueChanged(wrapper, value);
    emit q_ptr->propertyChanged(wrapper);
}

void QtVariantPropertyManagerPrivate::forwardAttribute(QtProperty *internal, const QString &name,
                                                       const QVariant &value)
{
    // Sent once per attribute, so a range change arrives as two signals.
    if (QtVariantProperty *wrapper = wrapperByInternal.value(internal, nullptr))
        emit q_ptr->attributeChanged(wrapper, name, value);
}

QtVariantPropertyManager::QtVariantPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtVariantPropertyManagerPrivate(this))
{
    // Asking for each run-time id here also registers it if that has not happened yet.
    Q_ASSERT_X(enumTypeId() != qtPathTypeId && flagTypeId() != qtPathTypeId && groupTypeId() != qtPathTypeId
                   && iconMapTypeId() != qtPathTypeId,
               "QtVariantPropertyManager", "a run-time type took the path type's id 1024");
    // Must run before any type query, because every lookup goes through the rows it builds.
    d_ptr->buildTable();
}

QtVariantPropertyManager::~QtVariantPropertyManager()
{
    // clear() runs while this object is still a QtVariantPropertyManager, so uninitializeProperty
    // dispatches here and each property's internal property is deleted.
    clear();
}

int QtVariantPropertyManager::enumTypeId()
{
    // Each run-time id goes through runTimeTypeId, so the path id is reserved before the marker is
    // registered.
    return runTimeTypeId<QtEnumPropertyType>();
}

int QtVariantPropertyManager::flagTypeId()
{
    return runTimeTypeId<QtFlagPropertyType>();
}

int QtVariantPropertyManager::groupTypeId()
{
    return runTimeTypeId<QtGroupPropertyType>();
}

int QtVariantPropertyManager::iconMapTypeId()
{
    // QtIconMap is QMap<int, QIcon>, which has its own automatic id; the name
    // is registered as another name for it.
    static const int id = [] {
        reservePathTypeId();
        return qRegisterMetaType<QtIconMap>("QtIconMap");
    }();
    return id;
}

QtVariantProperty *QtVariantPropertyManager::addProperty(int propertyType, const QString &name)
{
    // An unsupported type returns null without creating anything.
    if (!isPropertyTypeSupported(propertyType))
        return nullptr;
    Q_D(QtVariantPropertyManager);
    // Saved and restored so a nested addProperty, made when sub-properties are wrapped, leaves the
    // outer call's state intact. For example adding a QPoint property sets pendingType to QPoint,
    // a nested call sets Int, and the QPoint value is restored afterwards.
    const bool wasCreatingProperty = d->creatingProperty;
    const int outerPendingType = d->pendingType;
    d->creatingProperty = true;
    d->pendingType = propertyType;
    // createProperty and initializeProperty read the flag and type set just above.
    QtProperty *property = QtAbstractPropertyManager::addProperty(name);
    d->creatingProperty = wasCreatingProperty;
    d->pendingType = outerPendingType;
    // Null if no property was created.
    return variantProperty(property);
}

QtVariantProperty *QtVariantPropertyManager::variantProperty(const QtProperty *property) const
{
    return d_ptr->ownProperty(property);
}

int QtVariantPropertyManager::propertyType(const QtProperty *property) const
{
    // 0 for a property this manager does not hold.
    return d_ptr->propertyTypes.value(property).type;
}

int QtVariantPropertyManager::valueType(const QtProperty *property) const
{
    return valueType(propertyType(property));
}

bool QtVariantPropertyManager::isPropertyTypeSupported(int propertyType) const
{
    return d_ptr->rowForType(propertyType) != nullptr;
}

int QtVariantPropertyManager::valueType(int propertyType) const
{
    const TypeRow *row = d_ptr->rowForType(propertyType);
    // 0 is UnknownType, for an unsupported type.
    return row ? row->valueType : 0;
}

QStringList QtVariantPropertyManager::attributes(int propertyType) const
{
    const TypeRow *row = d_ptr->rowForType(propertyType);
    // QMap keys come out sorted, so the int type lists maximum, minimum and singleStep in that
    // order.
    return row ? row->attributes.keys() : QStringList();
}

int QtVariantPropertyManager::attributeType(int propertyType, const QString &attribute) const
{
    const TypeRow *row = d_ptr->rowForType(propertyType);
    // An unknown attribute gives a default AttributeAccess, whose type is 0.
    return row ? row->attributes.value(attribute).type : 0;
}

QVariant QtVariantPropertyManager::value(const QtProperty *property) const
{
    // The internal property's own manager is passed, which for a sub-property wrapper is a
    // sub-manager of the row's manager.
    QtProperty *internal = d_ptr->internalProperty(property);
    const TypeRow *row = d_ptr->rowForType(propertyType(property));
    // Group properties have no getter, so they give an invalid variant.
    if (!internal || !row || !row->value)
        return QVariant();
    return row->value(internal->propertyManager(), internal);
}

QVariant QtVariantPropertyManager::attributeValue(const QtProperty *property, const QString &attribute) const
{
    QtProperty *internal = nullptr;
    const AttributeAccess *access = d_ptr->attributeAccess(property, attribute, &internal);
    // A type without that attribute, or an unbound property, gives an invalid variant.
    return access ? access->get(internal->propertyManager(), internal) : QVariant();
}

void QtVariantPropertyManager::setValue(QtProperty *property, const QVariant &value)
{
    const int type = valueType(property);
    // This rejects invalid input and groups, whose value type is UnknownType.
    if (!value.isValid() || type == QMetaType::UnknownType)
        return;
    // Path values are held as strings, so they are converted to QString; for example an int
    // property given "42" is set to 42, and given "abc" is left unchanged.
    const QVariant converted = convertedTo(value, type == qtPathTypeId ? int(QMetaType::QString) : type);
    if (!converted.isValid())
        return;
    QtProperty *internal = d_ptr->internalProperty(property);
    const TypeRow *row = d_ptr->rowForType(propertyType(property));
    // The property must be this manager's and bound to an internal property.
    if (!internal || !row || !row->setValue)
        return;
    row->setValue(internal->propertyManager(), internal, converted);
}

void QtVariantPropertyManager::setAttribute(QtProperty *property, const QString &attribute, const QVariant &value)
{
    QtProperty *internal = nullptr;
    const AttributeAccess *access = d_ptr->attributeAccess(property, attribute, &internal);
    if (!access || !value.isValid())
        return;
    // For example a minimum of 3 given as an int to a double property becomes 3.0; a value that
    // will not convert is dropped.
    const QVariant converted = convertedTo(value, access->type);
    if (converted.isValid())
        access->set(internal->propertyManager(), internal, converted);
}

bool QtVariantPropertyManager::hasValue(const QtProperty *property) const
{
    // Only groups have no value; any other type, including 0 for a foreign property, counts as
    // having one.
    return propertyType(property) != groupTypeId();
}

QIcon QtVariantPropertyManager::valueIcon(const QtProperty *property) const
{
    // Icon and text come from the internal property, so they follow the typed manager's
    // formatting.
    const QtProperty *internal = d_ptr->internalProperty(property);
    return internal ? internal->valueIcon() : QIcon();
}

QString QtVariantPropertyManager::valueText(const QtProperty *property) const
{
    const QtProperty *internal = d_ptr->internalProperty(property);
    return internal ? internal->valueText() : QString();
}

void QtVariantPropertyManager::initializeProperty(QtProperty *property)
{
    Q_D(QtVariantPropertyManager);
    QtVariantProperty *wrapper = d->ownProperty(property);
    // pendingType is the type of the property that addProperty is adding now.
    const TypeRow *row = d->rowForType(d->pendingType);
    if (!wrapper || !row)
        return;

    // A sub-property wrapper is bound to its internal property by the wrapping.
    QtProperty *internal = nullptr;
    // Only a top-level property gets a new internal property, made in its row's typed manager.
    if (!d->creatingSubProperty) {
        internal = row->manager->addProperty();
        d->wrapperByInternal.insert(internal, wrapper);
    }
    // A sub-property wrapper is entered here with a null internal property until wrapSubProperty
    // binds it.
    bindInternal(wrapper, internal);
    if (!internal)
        return;

    QtVariantProperty *after = nullptr;
    // Children the typed manager already made are wrapped in their order. after moves on only when
    // a wrapper was made, so skipped kinds do not disturb the order.
    const QList<QtProperty *> children = internal->subProperties();
    for (QtProperty *child : children) {
        if (QtVariantProperty *made = d->wrapSubProperty(wrapper, after, child))
            after = made;
    }
}

void QtVariantPropertyManager::uninitializeProperty(QtProperty *property)
{
    Q_D(QtVariantPropertyManager);
    // Properties of other managers are left alone.
    if (!d->propertyTypes.contains(property))
        return;
    if (QtProperty *internal = internalOf(property)) {
        d->wrapperByInternal.remove(internal);
        // Its typed manager deletes its sub-properties; their wrappers go
        // through slotPropertyRemoved.
        if (!d->deletingSubProperty)
            delete internal;
    }
    unbindInternal(property);
    // Removing the entry last keeps ownProperty true for this property while its internal property
    // is being deleted.
    d->propertyTypes.remove(property);
}

QtProperty *QtVariantPropertyManager::createProperty()
{
    Q_D(QtVariantPropertyManager);
    // Outside addProperty(type, name) no property is created.
    if (!d->creatingProperty)
        return nullptr;
    auto *property = new QtVariantProperty(this);
    // The type recorded here is the one propertyType later reports, and it chooses the row for
    // every later access.
    d->propertyTypes.insert(property, {property, d->pendingType});
    return property;
}

// Exposes the binding to other code, such as the editor factory, which edits the internal property
// directly.
QtProperty *qtInternalProperty(const QtProperty *wrapper)
{
    return internalOf(wrapper);
}
