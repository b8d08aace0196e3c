#include "elidingstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

ElidingStyle::ElidingStyle(const QString &baseKey)
    : QProxyStyle(baseKey)
{
}

ElidingStyle *ElidingStyle::instance()
{
    // One for the whole program, based on the style the program runs with;
    // it outlives every window.
    static QPointer<ElidingStyle> style;
    if (!style) {
        style = new ElidingStyle(QApplication::style()->objectName());
        style->setParent(qApp);
    }
    return style;
}

void ElidingStyle::applyTo(QWidget *root, const QWidget *skip)
{
    ElidingStyle *style = instance();
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (skip && (widget == skip || skip->isAncestorOf(widget)))
            continue;
        if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget)
            && !qobject_cast<QComboBox *>(widget) && !qobject_cast<QGroupBox *>(widget))
            continue;
        widget->setStyle(style);
        widget->installEventFilter(style);
        // Keyed by the object alone: by the time it is destroyed it is no
        // longer a widget.
        connect(widget, &QObject::destroyed, style,
                [style](QObject *gone) { style->shortened.remove(gone); });
    }
}

QString ElidingStyle::shortenedText(const QWidget *widget)
{
    return instance()->shortened.value(widget);
}

void ElidingStyle::remember(const QWidget *widget, const QString &whole) const
{
    if (whole.isEmpty())
        shortened.remove(widget);
    else
        shortened.insert(widget, whole);
}

void ElidingStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                const QPalette &palette, bool enabled, const QString &text,
                                QPalette::ColorRole textRole) const
{
    QString shown = text;
    bool cut = false;
    // Wrapped and multi-line texts are laid out by their widgets; a text
    // given no room at all (a caption that a picture button's padding pushes
    // out, shown by a label beside it) is hidden on purpose.
    if (!text.isEmpty() && !rect.isEmpty() && !(flags & Qt::TextWordWrap)
        && !text.contains(QLatin1Char('\n'))) {
        // What counts is the ink: the room a line keeps beside and above its
        // glyphs may go, as the styles' own measures let it.
        const QFontMetrics metrics = painter->fontMetrics();
        if (metrics.boundingRect(text).width() > rect.width()) {
            shown = metrics.elidedText(text, Qt::ElideRight, rect.width(),
                                       flags & Qt::TextShowMnemonic);
            cut = true;
        }
        cut = cut || metrics.tightBoundingRect(text).height() > rect.height();
    }
    // Items of a view are drawn on its viewport; only the widgets this style
    // was given paint onto themselves.
    if (const auto *widget = dynamic_cast<const QWidget *>(painter->device()))
        remember(widget, cut ? text : QString());
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, shown, textRole);
}

bool ElidingStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *widget = qobject_cast<QWidget *>(watched);
        const QString whole = shortened.value(watched);
        if (widget && widget->toolTip().isEmpty() && !whole.isEmpty()) {
            // A tip shown for the widget itself would take on its style sheet
            // (white text on the tip's pale ground); the window lends it its
            // plainer look, and the tip still goes once the pointer leaves
            // the widget.
            QWidget *host = widget->window();
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), whole, host,
                               QRect(widget->mapTo(host, QPoint(0, 0)), widget->size()));
            return true;
        }
    }
    return QProxyStyle::eventFilter(watched, event);
}
