#ifndef CORVANE_QTLINEEDITSUPPORT_P_H
#define CORVANE_QTLINEEDITSUPPORT_P_H

#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>

// What the string and path editors do alike to their line edits.
namespace QtLineEditSupport {

// setText() would move the cursor and drop the selection even for the same text.
inline void showText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// Replaces the edit's validator by one of the rule, owned by the edit; an
// invalid rule leaves the edit without one. The text stays as it is.
inline void setRegExpValidator(QLineEdit *edit, const QRegExp &regExp)
{
    const QValidator *previous = edit->validator();
    edit->setValidator(regExp.isValid() ? new QRegExpValidator(regExp, edit) : nullptr);
    delete previous;
}

} // namespace QtLineEditSupport

#endif
