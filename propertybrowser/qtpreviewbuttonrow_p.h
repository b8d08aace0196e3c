#ifndef CORVANE_QTPREVIEWBUTTONROW_P_H
#define CORVANE_QTPREVIEWBUTTONROW_P_H

class QEvent;
class QLabel;
class QObject;
class QPixmap;
class QString;
class QToolButton;
class QWidget;

// The row that the colour and the font editors share: a preview picture, the
// value's text and a narrow "..." button that opens a dialog. The owner
// widget receives the button's focus and filters its keys.
class QtPreviewButtonRow
{
public:
    // Lays the row out on `owner`, which becomes the button's event filter.
    QtPreviewButtonRow(QWidget *owner, const QString &buttonText);

    QToolButton *button() const { return m_button; }
    void show(const QPixmap &preview, const QString &text);

    // For the owner's eventFilter(): true when the event is a key that the
    // button must leave to the view (Escape, Return, Enter), which then closes
    // or commits the editor; the event is marked not accepted.
    bool filtersKey(QObject *watched, QEvent *event) const;

private:
    QLabel *m_pixmapLabel;
    QLabel *m_textLabel;
    QToolButton *m_button;
};

#endif
