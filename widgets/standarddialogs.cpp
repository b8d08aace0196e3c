/*
 * Each public call looks up its slot in one shared Hooks table. If the slot holds a function, the
 * call uses it; otherwise it opens the Qt dialog. Each setter swaps its slot and hands back the
 * previous function, possibly empty, so a test can restore the earlier state.
 */
#include "standarddialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>

namespace StandardDialogs {

namespace {

struct Hooks
{
    FileNameHook openFileName;
    FileNameHook saveFileName;
    ColorHook color;
    MessageHook message;
};

// Made on first use, so no dialog call depends on the order in which
// static objects are constructed.
Hooks &hooks()
{
    static Hooks installed;
    return installed;
}

template <typename Hook>
Hook replace(Hook &slot, Hook hook)
{
    // The old hook is moved out before the new one is assigned, so the caller receives it intact.
    Hook previous = std::move(slot);
    slot = std::move(hook);
    return previous;
}

} // namespace

FileNameHook setOpenFileNameHook(FileNameHook hook)
{
    return replace(hooks().openFileName, std::move(hook));
}

FileNameHook setSaveFileNameHook(FileNameHook hook)
{
    return replace(hooks().saveFileName, std::move(hook));
}

ColorHook setColorHook(ColorHook hook)
{
    return replace(hooks().color, std::move(hook));
}

MessageHook setMessageHook(MessageHook hook)
{
    return replace(hooks().message, std::move(hook));
}

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    // An empty std::function tests false, which falls through to the real dialog.
    if (const FileNameHook &hook = hooks().openFileName)
        return hook(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (const FileNameHook &hook = hooks().saveFileName)
        return hook(parent, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QColor getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    if (const ColorHook &hook = hooks().color)
        return hook(initial, parent, title);
    // ShowAlphaChannel lets the user pick transparency, so the returned colour carries alpha.
    return QColorDialog::getColor(initial, parent, title, QColorDialog::ShowAlphaChannel);
}

QMessageBox::StandardButton showMessage(const Message &message)
{
    if (const MessageHook &hook = hooks().message)
        return hook(message);
    QMessageBox box(message.icon, message.title, message.text, message.buttons, message.parent);
    if (!message.informativeText.isEmpty())
        box.setInformativeText(message.informativeText);
    // Entries for buttons not among message.buttons are skipped, since button() then returns null.
    for (const auto &text : message.buttonTexts) {
        if (QAbstractButton *button = box.button(text.first))
            button->setText(text.second);
    }
    // For standard buttons, exec returns the clicked button's StandardButton value.
    return QMessageBox::StandardButton(box.exec());
}

} // namespace StandardDialogs
