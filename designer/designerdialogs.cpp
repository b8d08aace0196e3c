/*
 * Sends the editor's file, colour and message dialogs through replaceable hooks. Each call goes to
 * the hook installed for it when one is set, and otherwise opens the matching Qt dialog. Each
 * setter installs a new hook and hands back the one it replaced, so a caller can put the old one
 * back afterwards. Installing an empty hook brings the real dialog back.
 */
#include "designerdialogs.h"

#include <QColorDialog>
#include <QFileDialog>

namespace DesignerDialogs {

namespace {

FileNameHook openFileNameHook;
FileNameHook saveFileNameHook;
ColorHook colorHook;
MessageHook messageHook;

template <typename Hook>
Hook replace(Hook &slot, Hook hook)
{
    // The old hook is moved out before the new one is stored, so the caller gets back exactly what
    // was installed, including an empty hook.
    Hook previous = std::move(slot);
    slot = std::move(hook);
    return previous;
}

} // namespace

FileNameHook setOpenFileNameHook(FileNameHook hook)
{
    return replace(openFileNameHook, std::move(hook));
}

FileNameHook setSaveFileNameHook(FileNameHook hook)
{
    return replace(saveFileNameHook, std::move(hook));
}

ColorHook setColorHook(ColorHook hook)
{
    return replace(colorHook, std::move(hook));
}

MessageHook setMessageHook(MessageHook hook)
{
    return replace(messageHook, std::move(hook));
}

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (openFileNameHook)
        return openFileNameHook(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (saveFileNameHook)
        return saveFileNameHook(parent, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QColor getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    if (colorHook)
        return colorHook(initial, parent, title);
    // The colour chooser also offers the alpha channel.
    return QColorDialog::getColor(initial, parent, title, QColorDialog::ShowAlphaChannel);
}

QMessageBox::StandardButton showMessage(const Message &message)
{
    if (messageHook)
        return messageHook(message);
    QMessageBox box(message.icon, message.title, message.text, message.buttons, message.parent);
    // Informative text is set only when given, so an empty one adds no second text block to the
    // box.
    if (!message.informativeText.isEmpty())
        box.setInformativeText(message.informativeText);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace DesignerDialogs
