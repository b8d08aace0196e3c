#include "qtfonteditwidget.h"

#include "qtdialoghook_p.h"
#include "qtpreviewbuttonrow_p.h"
#include "qtpropertybrowserutils.h"

#include <QToolButton>

namespace {

QFont fontFromDialog(bool *ok, const QFont &initial, QWidget *parent, const QString &title,
                     QFontDialog::FontDialogOptions options)
{
    return QFontDialog::getFont(ok, initial, parent, title, options);
}

QtDialogHook<QtFontEditWidget::FontDialogHook> &fontDialogHook()
{
    static QtDialogHook<QtFontEditWidget::FontDialogHook> hook(fontFromDialog);
    return hook;
}

// `current` with what the editor takes over from `chosen`: bold is a weight
// above 57 and becomes 75 or 50; italic is any slanted style.
QFont mergedFont(const QFont &current, const QFont &chosen)
{
    QFont merged = current;
    if (chosen.family() != current.family())
        merged.setFamily(chosen.family());
    // A font sized in pixels has no point size (-1) to take over.
    if (chosen.pointSize() > 0 && chosen.pointSize() != current.pointSize())
        merged.setPointSize(chosen.pointSize());
    if (chosen.bold() != current.bold())
        merged.setWeight(chosen.bold() ? QFont::Bold : QFont::Normal);
    if (chosen.italic() != current.italic())
        merged.setItalic(chosen.italic());
    if (chosen.underline() != current.underline())
        merged.setUnderline(chosen.underline());
    if (chosen.strikeOut() != current.strikeOut())
        merged.setStrikeOut(chosen.strikeOut());
    return merged;
}

} // namespace

QtFontEditWidget::QtFontEditWidget(QWidget *parent)
    : QWidget(parent), m_row(new QtPreviewButtonRow(this, tr("...")))
{
    connect(m_row->button(), &QToolButton::clicked, this, &QtFontEditWidget::buttonClicked);
    showValue();
}

QtFontEditWidget::~QtFontEditWidget() = default;

QFont QtFontEditWidget::value() const
{
    return m_font;
}

void QtFontEditWidget::setValue(const QFont &value)
{
    if (value == m_font)
        return;
    m_font = value;
    showValue();
}

void QtFontEditWidget::showValue()
{
    m_row->show(QtPropertyBrowserUtils::fontValuePixmap(m_font), QtPropertyBrowserUtils::fontValueText(m_font));
}

QtFontEditWidget::FontDialogHook QtFontEditWidget::setFontDialogHook(FontDialogHook hook)
{
    return fontDialogHook().install(std::move(hook));
}

// Emitted even when nothing was taken over (the fonts differed only in what
// the editor does not take): the manager sees an equal font and ignores it.
void QtFontEditWidget::buttonClicked()
{
    bool ok = false;
    const QFont chosen =
        fontDialogHook().current()(&ok, m_font, this, tr("Select Font"), QFontDialog::FontDialogOptions());
    if (!ok || chosen == m_font)
        return;
    setValue(mergedFont(m_font, chosen));
    emit valueChanged(m_font);
}

bool QtFontEditWidget::eventFilter(QObject *watched, QEvent *event)
{
    return m_row->filtersKey(watched, event) || QWidget::eventFilter(watched, event);
}
