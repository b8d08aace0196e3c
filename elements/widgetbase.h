#ifndef CORVANE_WIDGETBASE_H
#define CORVANE_WIDGETBASE_H

#include <QDomElement>
#include <QString>
#include <QStringList>

// The identity every display element and the canvas carry beside their Qt
// widget base. A plain class: element classes expose these fields as their
// six common Q_PROPERTYs through the read accessors below, so that callers
// holding only a QObject* read them by name.
class widgetBase
{
public:
    widgetBase();

    int globalID = 0;          // number in the canvas-wide list "GLOBAL_ID"
    int widgetType = 0;        // kind number (elementkinds.h)
    int sameTypeID = 0;        // number in the list of its kind
    QStringList signalList;    // events the element offers
    bool isEnable = false;
    QString widgetTypeName;    // class name as the meta-object reports it
    // The record's isHide: the display does not show the element (the build
    // leaves it out); the designer shows it marked, the preview not at all.
    bool isHide = false;
    // The record it was read from (opened or pasted); null for one made
    // here. What this version does not know of it is written back with the
    // element's own record.
    QDomElement storedRecord;

    QString readWidgetTypeName() const { return widgetTypeName; }
    int readGlobalID() const { return globalID; }
    int readWidgetType() const { return widgetType; }
    int readSameTypeID() const { return sameTypeID; }
    QStringList readSignalList() const { return signalList; }
    bool readIsEnable() const { return isEnable; }
    void setIsEnable(bool enable) { isEnable = enable; }
    bool readIsHide() const { return isHide; }
};

// The six common Q_PROPERTYs, declared first by every element class
// (inside its class body, after Q_OBJECT).
#define CORVANE_WIDGETBASE_PROPERTIES                                   \
    Q_PROPERTY(QString widgetTypeName READ readWidgetTypeName)          \
    Q_PROPERTY(int globalID READ readGlobalID)                          \
    Q_PROPERTY(int widgetType READ readWidgetType)                      \
    Q_PROPERTY(int sameTypeID READ readSameTypeID)                      \
    Q_PROPERTY(QStringList signalList READ readSignalList)              \
    Q_PROPERTY(bool isEnable READ readIsEnable WRITE setIsEnable)

// isHide, declared by every element class after its own properties; the
// class's setIsHide(bool) calls ElementRecord::markHidden.
#define CORVANE_HIDE_PROPERTY                                           \
    Q_PROPERTY(bool isHide READ readIsHide WRITE setIsHide)

#endif
