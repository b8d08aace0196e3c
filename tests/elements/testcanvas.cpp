/*
 * A parent canvas for element tests that hands out numbers per key, counts selection announcements
 * and property-page requests, and lists every object whose events it filters.
 */
#include "testcanvas.h"

#include <QEvent>

TestCanvas::TestCanvas(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("background"));
    resize(240, 240);
}

int TestCanvas::nextFreeNumber(const QString &key)
{
    // The lowest free number is reused: with [true, false, true] it returns 1; when all are taken
    // it appends one and returns the old size.
    QList<bool> &used = m_used[key];
    int number = used.indexOf(false);
    if (number < 0) {
        number = used.size();
        used.append(true);
    } else {
        used[number] = true;
    }
    return number;
}

void TestCanvas::reserveNumber(const QString &key, int number)
{
    QList<bool> &used = m_used[key];
    // Gaps below the number are padded as free, so nextFreeNumber can still hand them out.
    while (used.size() <= number)
        used.append(false);
    used[number] = true;
}

void TestCanvas::announceSelectedWidget(QWidget *widget)
{
    ++announcements;
    lastAnnounced = widget;
    emit emitSelectedWidget(widget);
}

void TestCanvas::showProperty(PropertyBrowser *browser, QWidget *self)
{
    Q_UNUSED(browser)
    Q_UNUSED(self)
    ++pageRequests;
}

QList<int> TestCanvas::usedNumbers(const QString &key) const
{
    QList<int> numbers;
    const QList<bool> used = m_used.value(key);
    for (int i = 0; i < used.size(); ++i) {
        if (used.at(i))
            numbers.append(i);
    }
    return numbers;
}

bool TestCanvas::eventFilter(QObject *watched, QEvent *event)
{
    // Each watched object is listed once, in the order its first event arrived.
    if (!filtered.contains(watched))
        filtered.append(watched);
    if (reselectOnResize && event->type() == QEvent::Resize)
        announceSelectedWidget(qobject_cast<QWidget *>(watched));
    // Returning false lets every event go on to its target.
    return false;
}
