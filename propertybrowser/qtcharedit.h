#ifndef CORVANE_QTCHAREDIT_H
#define CORVANE_QTCHAREDIT_H

#include <QChar>
#include <QWidget>

class QLineEdit;

// The editor of a character property. The next printable key typed becomes
// the value; the line edit's context menu offers "Clear Char". While it has
// the focus, no shortcut of the window fires.
class QtCharEdit : public QWidget
{
    Q_OBJECT
public:
    explicit QtCharEdit(QWidget *parent = nullptr);

    QChar value() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void valueChanged(const QChar &value);

public Q_SLOTS:
    // Shows the character (a null one as an empty text); emits nothing.
    void setValue(const QChar &value);

private Q_SLOTS:
    void slotClearChar();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showValue();

    QChar m_value;
    QLineEdit *m_lineEdit;
};

#endif
