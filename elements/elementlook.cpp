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

// A stored alignment choice: 0 the near edge, 2 the far one, anything else
// the centre.
Qt::Alignment chosen(int choice, Qt::Alignment nearEdge, Qt::Alignment centre, Qt::Alignment farEdge)
{
    return choice == 0 ? nearEdge : choice == 2 ? farEdge : centre;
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
    return (current & Qt::Alignment(0x1F0)) | chosen(hAlign, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight);
}

Qt::Alignment withVertical(Qt::Alignment current, int vAlign)
{
    return (current & Qt::Alignment(0x0F)) | chosen(vAlign, Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom);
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
