#ifndef CORVANE_QTVARIANTPROPERTYMANAGER_P_H
#define CORVANE_QTVARIANTPROPERTYMANAGER_P_H

class QtProperty;

// The fixed type id of a file path property.
constexpr int qtPathTypeId = 1024;

// The typed manager's property that a variant property stands for, so that
// an editor can work on it directly; null for a property that wraps nothing.
QtProperty *qtInternalProperty(const QtProperty *wrapper);

#endif
