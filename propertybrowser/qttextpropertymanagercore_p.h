#ifndef CORVANE_QTTEXTPROPERTYMANAGERCORE_P_H
#define CORVANE_QTTEXTPROPERTYMANAGERCORE_P_H

// The body shared by the string and path managers: a text per property,
// guarded by a regular expression. The two managers stay separate classes so
// that later layers can tell a path from a plain text by its manager.

#include "qtpropertymanagerhelpers_p.h"

#include <QRegExp>
#include <QString>

namespace QtPropertyManagerHelpers {

struct TextRecord
{
    QString value;
    // Wildcard "*" takes every text, the empty one included.
    QRegExp regExp{QStringLiteral("*"), Qt::CaseSensitive, QRegExp::Wildcard};
};

template <class Manager>
class TextPropertyManagerCore
{
public:
    explicit TextPropertyManagerCore(Manager *manager) : q_ptr(manager) {}

    QString value(const QtProperty *property) const
    {
        return fieldOr(records, property, &TextRecord::value, QString());
    }

    QRegExp regExp(const QtProperty *property) const
    {
        return fieldOr(records, property, &TextRecord::regExp, QRegExp());
    }

    // A valid rule the whole text does not match refuses it; an invalid
    // rule takes every text.
    void setValue(QtProperty *property, const QString &text)
    {
        TextRecord *record = findRecord(records, property);
        if (!record || record->value == text)
            return;
        if (record->regExp.isValid() && !record->regExp.exactMatch(text))
            return;
        record->value = text;
        announceValue(q_ptr, property, text, &Manager::valueChanged);
    }

    // The stored text is not tested against the new rule.
    void setRegExp(QtProperty *property, const QRegExp &regExp)
    {
        TextRecord *record = findRecord(records, property);
        if (!record || record->regExp == regExp)
            return;
        record->regExp = regExp;
        SignalAccess::emitSignal(q_ptr, &Manager::regExpChanged, property, regExp);
    }

    Manager *q_ptr;
    RecordMap<TextRecord> records;
};

} // namespace QtPropertyManagerHelpers

#endif
