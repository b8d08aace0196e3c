#ifndef CORVANE_QTMETAENUMWRAPPER_H
#define CORVANE_QTMETAENUMWRAPPER_H

#include <QObject>
#include <QSizePolicy>

// Carries QSizePolicy::Policy as a property so that its names and values can
// be read from the meta-object. Never instantiated.
class QtMetaEnumWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSizePolicy::Policy policy READ policy)
public:
    QSizePolicy::Policy policy() const { return QSizePolicy::Ignored; }

private:
    QtMetaEnumWrapper() = delete;
};

#endif
