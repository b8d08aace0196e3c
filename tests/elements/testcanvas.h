#ifndef CORVANE_TESTCANVAS_H
#define CORVANE_TESTCANVAS_H

#include "elementcanvas.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// The smallest canvas elements can stand on: named "background", numbering
// lowest-free-first per key, recording what it was asked.
class TestCanvas : public QWidget, public ElementCanvas
{
    Q_OBJECT
    Q_INTERFACES(ElementCanvas)
    Q_PROPERTY(int widgetType READ widgetType)

public:
    explicit TestCanvas(QWidget *parent = nullptr);

    int widgetType() const { return 1; }

    int nextFreeNumber(const QString &key) override;
    void reserveNumber(const QString &key, int number) override;
    void announceSelectedWidget(QWidget *widget) override;
    void showProperty(PropertyBrowser *browser, QWidget *self) override;
    void warnUser(const QString &text, const QString &detail) override { told << text + '|' + detail; }
    void showNotice(const QString &text) override { told << text; }
    void watchPicture(const QString &) override {}

    // The numbers taken under key, in ascending order.
    QList<int> usedNumbers(const QString &key) const;

    int announcements = 0;
    QPointer<QWidget> lastAnnounced;
    int pageRequests = 0;
    QStringList told; // warnings ("text|detail") and notices, in order
    QList<QObject *> filtered;   // objects whose events reached eventFilter
    bool reselectOnResize = false; // as the designer's canvas does

signals:
    void emitSelectedWidget(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMap<QString, QList<bool>> m_used;
};

#endif
