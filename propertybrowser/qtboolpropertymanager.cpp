/*
 * Stores one bool per property in a record map that initializeProperty() fills and
 * uninitializeProperty() empties, and turns it into text and a check-box icon. Both icons are
 * painted once, when the private data is built, with the application style of that moment. The
 * texts are translated on first use and shared by every bool manager. Setting a value goes through
 * the shared setPlainValue() helper, with valueChanged as the signal.
 */
#include "qtboolpropertymanager.h"

#include "qtpropertymanagerhelpers_p.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

using namespace QtPropertyManagerHelpers;

namespace {

// Translated once, on first need, and shared by every bool manager for the
// rest of the run.
struct BoolTexts
{
    QString trueText;
    QString falseText;
    bool translated = false;
};
Q_GLOBAL_STATIC(BoolTexts, boolTexts)

QIcon drawCheckBoxIcon(bool checked)
{
    QStyleOptionButton option;
    option.state |= QStyle::State_Enabled;
    option.state |= checked ? QStyle::State_On : QStyle::State_Off;
    const QStyle *style = QApplication::style();
    // The pixmap is width wide and side high. For a 15 by 13 indicator, side is 15, and the box is
    // drawn one pixel down. For a 13 by 15 indicator, the pixmap is 13 by 15 and is not shifted.
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, &option);
    const int height = style->pixelMetric(QStyle::PM_IndicatorHeight, &option);
    const int side = qMax(width, height);
    option.rect = QRect(0, 0, width, height);

    QPixmap pixmap(width, side);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        // A pixmap higher than the indicator centres it vertically.
        painter.translate(0, side > height ? (side - height) / 2 : 0);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    }
    return QIcon(pixmap);
}

} // namespace

class QtBoolPropertyManagerPrivate
{
public:
    explicit QtBoolPropertyManagerPrivate(QtBoolPropertyManager *manager)
        : q_ptr(manager), checkedIcon(drawCheckBoxIcon(true)), uncheckedIcon(drawCheckBoxIcon(false))
    {
    }

    QtBoolPropertyManager *q_ptr;
    RecordMap<bool> values;
    // The icons are fixed at construction, so a later style change does not repaint them.
    const QIcon checkedIcon;
    const QIcon uncheckedIcon;
};

QtBoolPropertyManager::QtBoolPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent), d_ptr(new QtBoolPropertyManagerPrivate(this))
{
}

QtBoolPropertyManager::~QtBoolPropertyManager()
{
    clear();
}

bool QtBoolPropertyManager::value(const QtProperty *property) const
{
    return d_ptr->values.value(property, false);
}

void QtBoolPropertyManager::setValue(QtProperty *property, bool value)
{
    setPlainValue(this, d_ptr->values, property, value, &QtBoolPropertyManager::valueChanged);
}

QString QtBoolPropertyManager::valueText(const QtProperty *property) const
{
    // A property this manager does not hold gives an empty text rather than False.
    const bool *value = findRecord(d_ptr->values, property);
    if (!value)
        return QString();
    BoolTexts *texts = boolTexts();
    // Translation happens at the first valueText() call of any bool manager, so a translator
    // installed after that call is not reflected.
    if (!texts->translated) {
        texts->trueText = tr("True");
        texts->falseText = tr("False");
        texts->translated = true;
    }
    return *value ? texts->trueText : texts->falseText;
}

QIcon QtBoolPropertyManager::valueIcon(const QtProperty *property) const
{
    const bool *value = findRecord(d_ptr->values, property);
    if (!value)
        return QIcon();
    return *value ? d_ptr->checkedIcon : d_ptr->uncheckedIcon;
}

void QtBoolPropertyManager::initializeProperty(QtProperty *property)
{
    d_ptr->values.insert(property, false);
}

void QtBoolPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_ptr->values.remove(property);
}
