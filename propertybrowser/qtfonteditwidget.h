#ifndef CORVANE_QTFONTEDITWIDGET_H
#define CORVANE_QTFONTEDITWIDGET_H

#include <QFont>
#include <QFontDialog>
#include <QScopedPointer>
#include <QWidget>

#include <functional>

class QtPreviewButtonRow;

// The editor of a font property: a preview, the font's text and a "..."
// button that opens the font dialog. Of the chosen font only the family,
// point size, bold, italic, underline and strike-out are taken over.
class QtFontEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QtFontEditWidget(QWidget *parent = nullptr);
    ~QtFontEditWidget() override;

    QFont value() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Stands in for QFontDialog::getFont(ok, initial, parent, title, options).
    // Tests put their own in its place.
    using FontDialogHook = std::function<QFont(bool *ok, const QFont &initial, QWidget *parent,
                                               const QString &title, QFontDialog::FontDialogOptions options)>;
    // Installs a hook (an empty one restores the dialog) and returns the one
    // it replaces.
    static FontDialogHook setFontDialogHook(FontDialogHook hook);

Q_SIGNALS:
    void valueChanged(const QFont &value);

public Q_SLOTS:
    // Emits nothing.
    void setValue(const QFont &value);

private Q_SLOTS:
    void buttonClicked();

private:
    void showValue();

    QFont m_font;
    QScopedPointer<QtPreviewButtonRow> m_row;
};

#endif
