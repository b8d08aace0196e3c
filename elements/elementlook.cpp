#include "elementlook.h"

#include <QCoreApplication>
#include <QPalette>
#include <QWidget>

namespace ElementLook {

namespace {

const QString typedBreak = QStringLiteral("\\n");

void setRoleBrush(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setBrush(role, QBrush(colour));
    widget->setPalette(palette);
}

} // namespace

QColor translucentBox()
{
    return QColor(85, 170, 255, 76);
}

void setBackgroundBrush(QWidget *widget, const QColor &colour)
{
    setRoleBrush(widget, widget->backgroundRole(), colour);
}

void setTextBrush(QWidget *widget, const QColor &colour)
{
    setRoleBrush(widget, QPalette::WindowText, colour);
}

void setOnlyBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette;
    palette.setBrush(widget->backgroundRole(), QBrush(colour));
    widget->setPalette(palette);
}

Qt::Alignment withHorizontal(Qt::Alignment current, int hAlign)
{
    const Qt::Alignment kept = current & Qt::Alignment(0x1F0);
    if (hAlign == 0)
        return kept | Qt::AlignLeft;
    if (hAlign == 2)
        return kept | Qt::AlignRight;
    return kept | Qt::AlignHCenter;
}

Qt::Alignment withVertical(Qt::Alignment current, int vAlign)
{
    const Qt::Alignment kept = current & Qt::Alignment(0x0F);
    if (vAlign == 0)
        return kept | Qt::AlignTop;
    if (vAlign == 2)
        return kept | Qt::AlignBottom;
    return kept | Qt::AlignVCenter;
}

QStringList horizontalAlignmentNames()
{
    return {QCoreApplication::translate("ElementLook", "Left"),
            QCoreApplication::translate("ElementLook", "Center"),
            QCoreApplication::translate("ElementLook", "Right")};
}

QString fromTypedLineBreaks(QString text)
{
    return text.replace(typedBreak, QStringLiteral("\n"));
}

QString toTypedLineBreaks(QString text)
{
    return text.replace(QLatin1Char('\n'), typedBreak);
}

} // namespace ElementLook
