#ifndef CORVANE_QTBOOLEDIT_H
#define CORVANE_QTBOOLEDIT_H

#include <QWidget>

class QCheckBox;

// The check-box editor of a bool property. A left click anywhere on the
// widget toggles the box; the text names the state after each setChecked().
class QtBoolEdit : public QWidget
{
    Q_OBJECT
public:
    explicit QtBoolEdit(QWidget *parent = nullptr);

    bool isChecked() const;
    void setChecked(bool checked);
    // Returns the previous blocking state.
    bool blockCheckBoxSignals(bool block);

Q_SIGNALS:
    void toggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QCheckBox *m_checkBox;
};

#endif
