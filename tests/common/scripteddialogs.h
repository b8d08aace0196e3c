#ifndef CORVANE_SCRIPTEDDIALOGS_H
#define CORVANE_SCRIPTEDDIALOGS_H

#include "standarddialogs.h"
#include "whenmodal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

// Answers the windows' standard dialogs from a script for as long as it
// lives, and records what they were asked; then the answers given before it
// hold again. An empty script gives the cancelled answer (empty path,
// invalid colour, the "No" or "Ok" button).
class ScriptedDialogs
{
public:
    ScriptedDialogs()
        : previousOpen(StandardDialogs::setOpenFileNameHook(
              [this](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
                  fileCalls << QStringList{caption, dir, filter};
                  return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
              }))
        , previousSave(StandardDialogs::setSaveFileNameHook(
              [this](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
                  fileCalls << QStringList{caption, dir, filter};
                  return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
              }))
        , previousColor(StandardDialogs::setColorHook([this](const QColor &, QWidget *, const QString &) {
              return colorAnswers.isEmpty() ? QColor() : colorAnswers.takeFirst();
          }))
        , previousMessage(StandardDialogs::setMessageHook([this](const StandardDialogs::Message &message) {
              messages << message;
              if (!buttonAnswers.isEmpty())
                  return buttonAnswers.takeFirst();
              return message.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
          }))
    {
    }
    ~ScriptedDialogs()
    {
        StandardDialogs::setOpenFileNameHook(previousOpen);
        StandardDialogs::setSaveFileNameHook(previousSave);
        StandardDialogs::setColorHook(previousColor);
        StandardDialogs::setMessageHook(previousMessage);
    }
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    QStringList fileAnswers;
    QList<QColor> colorAnswers;
    QList<QMessageBox::StandardButton> buttonAnswers;

    QList<QStringList> fileCalls; // caption, folder, filter
    QList<StandardDialogs::Message> messages;

private:
    // The hooks in place before this one.
    const StandardDialogs::FileNameHook previousOpen;
    const StandardDialogs::FileNameHook previousSave;
    const StandardDialogs::ColorHook previousColor;
    const StandardDialogs::MessageHook previousMessage;
};

// Run in cleanup() where init() put a ScriptedDialogs in unasked: each
// message box no test answered itself was answered (cancelled) there, and
// fails the test, which would otherwise have waited on it until its time
// limit.
inline void failOnUnanswered(std::unique_ptr<ScriptedDialogs> &unasked)
{
    const std::unique_ptr<ScriptedDialogs> asked = std::move(unasked);
    for (const StandardDialogs::Message &message : qAsConst(asked->messages))
        QFAIL(qPrintable("unanswered: " + message.text + ' ' + message.informativeText));
}

// The child of parent with that object name.
template <typename T = QAbstractButton>
T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

inline void click(QWidget &parent, const char *name)
{
    QTest::mouseClick(child(parent, name), Qt::LeftButton);
}

#endif
