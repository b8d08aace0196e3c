#ifndef CORVANE_QTPROPERTYBROWSERUTILS_H
#define CORVANE_QTPROPERTYBROWSERUTILS_H

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Texts and 16 by 16 previews of colours and fonts, and the default locale's
// date and time formats, shared by the managers and their editors.
class QtPropertyBrowserUtils
{
    Q_DECLARE_TR_FUNCTIONS(QtPropertyBrowserUtils)
public:
    // A translucent brush shows an opaque core inside its translucent ring.
    static QPixmap brushValuePixmap(const QBrush &brush);
    static QIcon brushValueIcon(const QBrush &brush);
    // "[red, green, blue] (alpha)"
    static QString colorValueText(const QColor &color);
    static QPixmap fontValuePixmap(const QFont &font);
    static QIcon fontValueIcon(const QFont &font);
    // "[family, point size]"
    static QString fontValueText(const QFont &font);

    static QString dateFormat();
    static QString timeFormat();
    static QString dateTimeFormat();
};

#endif
