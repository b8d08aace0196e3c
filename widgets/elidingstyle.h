#ifndef CORVANE_ELIDINGSTYLE_H
#define CORVANE_ELIDINGSTYLE_H

#include <QHash>
#include <QProxyStyle>

// The look of the labels, buttons, check boxes, combo boxes and group boxes
// that the forms place at fixed sizes. A one-line text that does not fit its
// place (a longer translation, a larger font setting) is drawn shortened with
// "…" instead of being cut off, and the widget's tool tip then offers the
// whole text, unless the widget has a tool tip of its own. Everything else is
// drawn by the application's style.
class ElidingStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Gives the look to every such widget under root, except those inside
    // skip (content drawn as it is, such as a design canvas).
    static void applyTo(QWidget *root, const QWidget *skip = nullptr);

    // The whole text that widget showed shortened or cut off when it was last
    // drawn; empty when all it drew fitted.
    static QString shortenedText(const QWidget *widget);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ElidingStyle(const QString &baseKey);
    static ElidingStyle *instance();
    void remember(const QWidget *widget, const QString &whole) const;

    // Per widget, the whole text of what it last drew shortened.
    mutable QHash<const QObject *, QString> shortened;
};

#endif
