#ifndef CORVANE_QTCOLOREDITWIDGET_H
#define CORVANE_QTCOLOREDITWIDGET_H

#include <QColor>
#include <QColorDialog>
#include <QScopedPointer>
#include <QWidget>

#include <functional>

class QtPreviewButtonRow;

// The editor of a colour property: a preview, the colour's text and a "..."
// button that opens the colour dialog (alpha channel shown). Only a dialog
// answer with another colour is an edit.
class QtColorEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QtColorEditWidget(QWidget *parent = nullptr);
    ~QtColorEditWidget() override;

    QColor value() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Stands in for QColorDialog::getColor(initial, parent, title, options);
    // an invalid colour means cancelled. Tests put their own in its place.
    using ColorDialogHook = std::function<QColor(const QColor &initial, QWidget *parent, const QString &title,
                                                 QColorDialog::ColorDialogOptions options)>;
    // Installs a hook (an empty one restores the dialog) and returns the one
    // it replaces.
    static ColorDialogHook setColorDialogHook(ColorDialogHook hook);

Q_SIGNALS:
    void valueChanged(const QColor &value);

public Q_SLOTS:
    // Emits nothing.
    void setValue(const QColor &value);

private Q_SLOTS:
    void buttonClicked();

private:
    void showValue();

    QColor m_color;
    QScopedPointer<QtPreviewButtonRow> m_row;
};

#endif
