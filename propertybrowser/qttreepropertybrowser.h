#ifndef CORVANE_QTTREEPROPERTYBROWSER_H
#define CORVANE_QTTREEPROPERTYBROWSER_H

#include "qtabstractpropertybrowser.h"

#include <QScopedPointer>

class QModelIndex;
class QTreeWidgetItem;
class QtTreePropertyBrowserPrivate;

// Shows properties as the rows of a two-column tree, "Property" and "Value";
// sub-properties are child rows. A click on a value cell, or Return, Enter or
// Space on a row, opens the editor that the factory registered for the
// property's manager in that cell.
//
// Rows of properties without a value (groups) span both columns; with
// propertiesWithoutValueMarked on they are shaded and, when the root is not
// decorated, carry an arrow in front that expands and collapses them.
class QtTreePropertyBrowser : public QtAbstractPropertyBrowser
{
    Q_OBJECT
    Q_PROPERTY(int indentation READ indentation WRITE setIndentation)
    Q_PROPERTY(bool rootIsDecorated READ rootIsDecorated WRITE setRootIsDecorated)
    Q_PROPERTY(bool alternatingRowColors READ alternatingRowColors WRITE setAlternatingRowColors)
    Q_PROPERTY(bool headerVisible READ isHeaderVisible WRITE setHeaderVisible)
    Q_PROPERTY(ResizeMode resizeMode READ resizeMode WRITE setResizeMode)
    Q_PROPERTY(int splitterPosition READ splitterPosition WRITE setSplitterPosition)
    Q_PROPERTY(bool propertiesWithoutValueMarked READ propertiesWithoutValueMarked WRITE
                   setPropertiesWithoutValueMarked)
public:
    // How the header sizes its sections; the values of QHeaderView's modes
    // of the same names.
    enum ResizeMode { Interactive, Stretch, Fixed, ResizeToContents };
    Q_ENUM(ResizeMode)

    explicit QtTreePropertyBrowser(QWidget *parent = nullptr);
    ~QtTreePropertyBrowser() override;

    int indentation() const;
    void setIndentation(int indentation);

    bool rootIsDecorated() const;
    void setRootIsDecorated(bool show);

    bool alternatingRowColors() const;
    void setAlternatingRowColors(bool enable);

    bool isHeaderVisible() const;
    void setHeaderVisible(bool visible);

    // A mode outside the enumeration is taken, and kept, as Stretch.
    ResizeMode resizeMode() const;
    void setResizeMode(ResizeMode mode);

    // The width of the "Property" column.
    int splitterPosition() const;
    void setSplitterPosition(int position);

    bool propertiesWithoutValueMarked() const;
    void setPropertiesWithoutValueMarked(bool mark);

    // An item this browser does not show is ignored.
    void setExpanded(QtBrowserItem *item, bool expanded);

    // What becomes of the open editor once it has committed.
    enum class OpenEditor { Closes, StaysOpen };
    // Ends an edit under way as leaving the cell does: the editor holding the
    // window's keyboard focus commits what was typed into it, also while the
    // window is not the active one (a program ended from outside). With
    // Closes the focus moves to the tree and the editor closes; with
    // StaysOpen an editor in the active window keeps the focus, and typing
    // goes on where it was.
    void finishEditing(OpenEditor after = OpenEditor::Closes);

Q_SIGNALS:
    void collapsed(QtBrowserItem *item);
    void expanded(QtBrowserItem *item);

protected:
    void itemInserted(QtBrowserItem *item, QtBrowserItem *afterItem) override;
    void itemRemoved(QtBrowserItem *item) override;
    void itemChanged(QtBrowserItem *item) override;

private Q_SLOTS:
    void slotCollapsed(const QModelIndex &index);
    void slotExpanded(const QModelIndex &index);
    void slotCurrentBrowserItemChanged(QtBrowserItem *item);
    void slotCurrentTreeItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

private:
    Q_DECLARE_PRIVATE(QtTreePropertyBrowser)
    Q_DISABLE_COPY(QtTreePropertyBrowser)
    QScopedPointer<QtTreePropertyBrowserPrivate> d_ptr;
};

#endif
