#ifndef CORVANE_STANDARDDIALOGS_H
#define CORVANE_STANDARDDIALOGS_H

#include <QColor>
#include <QList>
#include <QPair>
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// The standard modal dialogs of both windows and their dialogs (open, save,
// colour, message). Each call goes through a hook that runs the real dialog
// by default; tests install their own answers in its place. Installing an
// empty hook restores the dialog; each setter returns the hook it replaces.
namespace StandardDialogs {

// (parent, caption, start folder or proposed file, filter) -> chosen path,
// empty when cancelled.
using FileNameHook =
    std::function<QString(QWidget *parent, const QString &caption, const QString &dir,
                          const QString &filter)>;
// (initial, parent, title) -> chosen colour with its alpha channel, invalid
// when cancelled.
using ColorHook =
    std::function<QColor(const QColor &initial, QWidget *parent, const QString &title)>;
// One message box: its icon, parent (may be null), title, text, informative
// text (may be empty) and buttons -> the button that closed it.
struct Message
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget *parent = nullptr;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // Texts in place of the standard ones, where a button does something
    // its standard text does not say.
    QList<QPair<QMessageBox::StandardButton, QString>> buttonTexts = {};
};
using MessageHook = std::function<QMessageBox::StandardButton(const Message &message)>;

FileNameHook setOpenFileNameHook(FileNameHook hook);
FileNameHook setSaveFileNameHook(FileNameHook hook);
ColorHook setColorHook(ColorHook hook);
MessageHook setMessageHook(MessageHook hook);

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
QColor getColor(const QColor &initial, QWidget *parent, const QString &title);
QMessageBox::StandardButton showMessage(const Message &message);

} // namespace StandardDialogs

#endif
