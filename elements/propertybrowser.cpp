#include "propertybrowser.h"

#include "elementlook.h"
#include "elementregistry.h"
#include "elementslogging.h"
#include "elementsupport.h"
#include "qtbrowseritem.h"
#include "qtpatheditwidget.h"
#include "qtvarianteditorfactory.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"
#include "themerecord.h"

#include <QEvent>
#include <QMetaProperty>
#include <QScopedValueRollback>

namespace {
constexpr int noticeMs = 5000;
} // namespace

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
    if (m_currentWidget)
        m_currentWidget->removeEventFilter(this);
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
    if (m_currentWidget)
        m_currentWidget->removeEventFilter(this);
    m_currentWidget = next;
    m_geometryRow = nullptr;
    // Editors closing with the old page may still report; nothing they
    // report reaches a widget.
    m_propertyToLabel.clear();
    m_manager->clear();
    if (m_currentWidget) {
        m_currentWidget->installEventFilter(this);
        showWidgetProperties(this, m_currentWidget);
    }
}

bool PropertyBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_currentWidget && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        showGeometry();
    return QtTreePropertyBrowser::eventFilter(watched, event);
}

void PropertyBrowser::showGeometry()
{
    if (!m_geometryRow || !m_currentWidget)
        return;
    m_shownGeometry = m_currentWidget->geometry();
    const QScopedValueRollback<bool> showing(m_showingGeometry, true);
    m_geometryRow->setValue(m_shownGeometry);
}

// The fields the user did not touch are the widget's own, even if it moved
// without the row hearing of it (a hidden widget has no move events).
QRect PropertyBrowser::editedGeometry(const QRect &edited) const
{
    QRect rect = m_currentWidget->geometry();
    if (edited.x() != m_shownGeometry.x())
        rect.moveLeft(edited.x());
    if (edited.y() != m_shownGeometry.y())
        rect.moveTop(edited.y());
    if (edited.width() != m_shownGeometry.width())
        rect.setWidth(edited.width());
    if (edited.height() != m_shownGeometry.height())
        rect.setHeight(edited.height());
    return rect;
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
    if (value.userType() == QMetaType::QFont) {
        // Only the font sizes a theme may hold: the build takes no more.
        const QList<QtProperty *> parts = property->subProperties();
        if (parts.size() > 1) { // family, then point size
            m_manager->setAttribute(parts.at(1), QStringLiteral("minimum"), 1);
            m_manager->setAttribute(parts.at(1), QStringLiteral("maximum"), ThemeRecord::maxFontPointSize);
        }
    }
    if (unbound)
        property->setEnabled(false);
    else
        m_propertyToLabel.insert(property, label);
    if (widget == m_currentWidget && propertyName == QLatin1String("geometry")) {
        m_geometryRow = property;
        m_shownGeometry = value.toRect();
    }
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
    if (m_showingGeometry || label.isEmpty() || !m_currentWidget)
        return;
    const QByteArray name = m_labelToName.value(label).toUtf8();
    QVariant written = value;
    bool geometryChanged = false;
    const bool geometryRow = property == m_geometryRow;
    if (geometryRow) {
        // Typed values obey the rule of moves by mouse and keys: an element
        // typed off the canvas or to no size could never be selected again.
        const QRect edited = editedGeometry(value.toRect());
        const QWidget *canvas = m_currentWidget->parentWidget();
        const QRect reachable = canvas ? ThemeRecord::reachableGeometry(edited, canvas->size()) : edited;
        geometryChanged = reachable != edited;
        written = reachable;
    }
    // The writer may re-select the widget, which rebuilds the page before
    // setProperty returns: from here on only the copies above are used.
    m_currentWidget->setProperty(name.constData(), written);
    // Without a rebuild the row shows where the widget really went.
    showGeometry();
    emit emitPropertyChange();
    if (geometryChanged) {
        const QRect placed = written.toRect();
        emit emitSetStatusBar(tr("Part of an element stays on the screen, and it is at least 1 px wide and high: "
                                 "it was placed at %1, %2, %3 x %4.")
                                  .arg(placed.x())
                                  .arg(placed.y())
                                  .arg(placed.width())
                                  .arg(placed.height()),
                              noticeMs);
    }
    const QString kept = geometryRow && m_currentWidget
                             ? ElementLook::keptSizeNotice(m_currentWidget, written.toRect().size())
                             : QString();
    if (!kept.isEmpty())
        emit emitSetStatusBar(kept, noticeMs);
    // The element's setters leave these characters out; say so where the
    // text was typed.
    if (value.userType() == QMetaType::QString && ThemeRecord::holdsForbiddenCharacters(value.toString()))
        emit emitSetStatusBar(tr("Characters that a theme cannot hold were left out."), noticeMs);
}
