#ifndef CORVANE_PROPERTYBROWSER_H
#define CORVANE_PROPERTYBROWSER_H

#include "qttreepropertybrowser.h"

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class ElementCanvas;
class QtBrowserItem;
class QtProperty;
class QtVariantEditorFactory;
class QtVariantProperty;
class QtVariantPropertyManager;

// The designer's property pane. It shows the page of the widget selected on
// the canvas, built by that widget (each element's setupProperties, the
// canvas's showProperty) through the add operations below, and binds each
// shown row through its label to a Q_PROPERTY of the widget: the row shows
// the property's value, and an edit is written back with setProperty.
// A writer may re-select its widget, which rebuilds the page while the pane
// is still handling the edit; the pane then touches nothing of the old page.
class PropertyBrowser : public QtTreePropertyBrowser
{
    Q_OBJECT

public:
    // The type of picture-path rows: a path with a file dialog.
    static constexpr int pathType = 1024;

    PropertyBrowser();
    ~PropertyBrowser() override;

    // The design's canvas; kept for the designer, read by nothing here.
    void setCanvas(ElementCanvas *canvas) { m_canvas = canvas; }

    // A group row, not yet in the browser.
    QtVariantProperty *addGroupProperty(const QString &label);

    // The three add operations create a row under label showing widget's
    // Q_PROPERTY propertyName: typed after its value, of the given type (1024:
    // a picture path with a file dialog), or as a choice among enumNames.
    // Unbound rows show the value and cannot be edited. With a group the
    // row goes into it and the group is what joins the browser: only the
    // first row of a group yields the group's browser item, later ones null.
    // A name the widget does not declare adds nothing and gives null.
    QtBrowserItem *addWidgetProperty(QtProperty *group, QObject *widget,
                                     const QString &propertyName, const QString &label,
                                     bool unbound = false);
    QtBrowserItem *addTypedProperty(QtProperty *group, QObject *widget, int type,
                                    const QString &propertyName, const QString &label,
                                    bool unbound = false);
    QtBrowserItem *addEnumProperty(QtProperty *group, QObject *widget,
                                   const QString &propertyName, const QString &label,
                                   const QStringList &enumNames, bool unbound = false);

    // Folds every child row of item (a group's item); null is ignored.
    void collapseProperty(QtBrowserItem *item);

    QWidget *shownWidget() const { return m_currentWidget; }

signals:
    // An element or the canvas was changed through the pane.
    void emitPropertyChange();
    void emitSetStatusBar(const QString &text, int milliseconds);

public slots:
    // Shows widget's page; null empties the pane.
    void slotShowProperty(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void slotValueChanged(QtProperty *property, const QVariant &value);

private:
    enum class Typing { FromValue, Given, Enumeration };
    QtBrowserItem *addProperty(QtProperty *group, QObject *widget, Typing typing, int type,
                               const QString &propertyName, const QString &label,
                               const QStringList &enumNames, bool unbound);

    QtVariantPropertyManager *m_manager;
    QtVariantEditorFactory *m_factory;
    QMap<QtProperty *, QString> m_propertyToLabel;
    QMap<QString, QString> m_labelToName;
    QPointer<QWidget> m_currentWidget;
    ElementCanvas *m_canvas = nullptr;
    bool m_replacingPage = false;

    // The shown widget is moved and resized from elsewhere too (align and move
    // commands on the canvas): its geometry row follows, and an edit of one
    // field writes only that field.
    void showGeometry();
    QRect editedGeometry(const QRect &edited) const;
    QtVariantProperty *m_geometryRow = nullptr;
    QRect m_shownGeometry;
    bool m_showingGeometry = false;

};

#endif
