#include "propertybrowser.h"

#include "elementregistry.h"
#include "elementslogging.h"
#include "elementsupport.h"
#include "qtbrowseritem.h"
#include "qtpatheditwidget.h"
#include "qtvarianteditorfactory.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"

#include <QMetaProperty>
#include <QScopedValueRollback>

PropertyBrowser::PropertyBrowser()
    : QtTreePropertyBrowser(nullptr),
      m_manager(new QtVariantPropertyManager(this)),
      m_factory(new QtVariantEditorFactory(this))
{
    if (registerFactory(m_manager, m_factory))
        m_factory->addPropertyManager(m_manager);
    connect(m_manager, &QtVariantPropertyManager::valueChanged, this,
            &PropertyBrowser::slotValueChanged);
    // Picture paths are chosen from the open theme's folder.
    QtPathEditWidget::setStartDirectoryProvider([] { return currentThemeFolder; });
}

PropertyBrowser::~PropertyBrowser()
{
    disconnect(m_manager, nullptr, this, nullptr);
}

void PropertyBrowser::slotShowProperty(QWidget *widget)
{
    // A writer answering the commit below may re-select its widget: the page
    // under way is the one asked for first, and it is built once.
    if (m_replacingPage)
        return;
    const QScopedValueRollback<bool> replacing(m_replacingPage, true);
    const QPointer<QWidget> next(widget);
    // A value typed into an open editor belongs to the page it was typed on.
    finishEditing();
    m_currentWidget = next;
    // Editors closing with the old page may still report; nothing they
    // report reaches a widget.
    m_propertyToLabel.clear();
    m_manager->clear();
    if (m_currentWidget)
        showWidgetProperties(this, m_currentWidget);
}

QtVariantProperty *PropertyBrowser::addGroupProperty(const QString &label)
{
    return m_manager->addProperty(QtVariantPropertyManager::groupTypeId(), label);
}

QtBrowserItem *PropertyBrowser::addWidgetProperty(QtProperty *group, QObject *widget,
                                                  const QString &propertyName,
                                                  const QString &label, bool unbound)
{
    return addProperty(group, widget, Typing::FromValue, 0, propertyName, label, {}, unbound);
}

QtBrowserItem *PropertyBrowser::addTypedProperty(QtProperty *group, QObject *widget, int type,
                                                 const QString &propertyName,
                                                 const QString &label, bool unbound)
{
    return addProperty(group, widget, Typing::Given, type, propertyName, label, {}, unbound);
}

QtBrowserItem *PropertyBrowser::addEnumProperty(QtProperty *group, QObject *widget,
                                                const QString &propertyName,
                                                const QString &label,
                                                const QStringList &enumNames, bool unbound)
{
    return addProperty(group, widget, Typing::Enumeration,
                       QtVariantPropertyManager::enumTypeId(), propertyName, label, enumNames,
                       unbound);
}

QtBrowserItem *PropertyBrowser::addProperty(QtProperty *group, QObject *widget, Typing typing,
                                            int type, const QString &propertyName,
                                            const QString &label, const QStringList &enumNames,
                                            bool unbound)
{
    const QMetaObject *meta = widget ? widget->metaObject() : nullptr;
    const int index = meta ? meta->indexOfProperty(propertyName.toUtf8().constData()) : -1;
    if (index < 0) {
        qCDebug(lcElements) << "no property" << propertyName << "to show as" << label;
        return nullptr;
    }
    m_labelToName.insert(label, propertyName);
    const QMetaProperty metaProperty = meta->property(index);
    QVariant value = metaProperty.read(widget);
    if (metaProperty.isEnumType())
        value = value.toInt();

    if (typing == Typing::FromValue)
        type = value.userType();
    QtVariantProperty *property = m_manager->addProperty(type, label);
    if (!property)
        return nullptr;
    if (typing == Typing::Enumeration)
        property->setAttribute(QStringLiteral("enumNames"), enumNames);
    property->setValue(value);
    if (!unbound)
        m_propertyToLabel.insert(property, label);
    if (group) {
        group->addSubProperty(property);
        return QtAbstractPropertyBrowser::addProperty(group);
    }
    return QtAbstractPropertyBrowser::addProperty(property);
}

void PropertyBrowser::collapseProperty(QtBrowserItem *item)
{
    if (!item)
        return;
    const QList<QtBrowserItem *> children = item->children();
    for (QtBrowserItem *child : children)
        setExpanded(child, false);
}

void PropertyBrowser::slotValueChanged(QtProperty *property, const QVariant &value)
{
    const QString label = m_propertyToLabel.value(property);
    if (label.isEmpty() || !m_currentWidget)
        return;
    const QByteArray name = m_labelToName.value(label).toUtf8();

    // The writer may re-select the widget, which rebuilds the page before
    // setProperty returns: from here on only the copies above are used.
    m_currentWidget->setProperty(name.constData(), value);
    emit emitPropertyChange();
}
