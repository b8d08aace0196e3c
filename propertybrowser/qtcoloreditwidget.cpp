/*
 * Implements the colour editor widget as a preview row plus a button that asks a swappable dialog
 * hook for a new colour. The widget's own colour is kept in m_color; showValue repaints the row
 * from it. setValue only refreshes the display, while buttonClicked is the single path that emits
 * valueChanged. The hook is a function-local static shared by every instance, so installing a
 * replacement affects all editors.
 */
#include "qtcoloreditwidget.h"

#include "qtdialoghook_p.h"
#include "qtpreviewbuttonrow_p.h"
#include "qtpropertybrowserutils.h"

#include <QToolButton>

namespace {

QColor colorFromDialog(const QColor &initial, QWidget *parent, const QString &title,
                       QColorDialog::ColorDialogOptions options)
{
    return QColorDialog::getColor(initial, parent, title, options);
}

QtDialogHook<QtColorEditWidget::ColorDialogHook> &colorDialogHook()
{
    // Built on first use with the real dialog; install() swaps in other hooks later.
    static QtDialogHook<QtColorEditWidget::ColorDialogHook> hook(colorFromDialog);
    return hook;
}

} // namespace

QtColorEditWidget::QtColorEditWidget(QWidget *parent)
    : QWidget(parent), m_row(new QtPreviewButtonRow(this, tr("...")))
{
    connect(m_row->button(), &QToolButton::clicked, this, &QtColorEditWidget::buttonClicked);
    showValue();
}

QtColorEditWidget::~QtColorEditWidget() = default;

QColor QtColorEditWidget::value() const
{
    return m_color;
}

void QtColorEditWidget::setValue(const QColor &value)
{
    // Skipping an unchanged colour avoids repainting the preview for nothing.
    if (value == m_color)
        return;
    m_color = value;
    showValue();
}

void QtColorEditWidget::showValue()
{
    m_row->show(QtPropertyBrowserUtils::brushValuePixmap(QBrush(m_color)),
                QtPropertyBrowserUtils::colorValueText(m_color));
}

QtColorEditWidget::ColorDialogHook QtColorEditWidget::setColorDialogHook(ColorDialogHook hook)
{
    return colorDialogHook().install(std::move(hook));
}

void QtColorEditWidget::buttonClicked()
{
    // The hook gets the current colour as its starting value and this widget as the dialog's
    // parent.
    const QColor chosen = colorDialogHook().current()(m_color, this, QString(), QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour, and picking the same colour again is not
    // treated as an edit.
    if (!chosen.isValid() || chosen == m_color)
        return;
    setValue(chosen);
    // Emits m_color after setValue, so listeners see the colour the widget now shows.
    emit valueChanged(m_color);
}

bool QtColorEditWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Key events the row handles are consumed; everything else goes to the base filter.
    return m_row->filtersKey(watched, event) || QWidget::eventFilter(watched, event);
}
