#include "qtpatheditwidget.h"

#include "qtdialoghook_p.h"

#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <QWidgetAction>

namespace {

constexpr int buttonWidth = 30;

QString openFileWithDialog(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QtDialogHook<QtPathEditWidget::OpenFileNameHook> &openFileNameHook()
{
    static QtDialogHook<QtPathEditWidget::OpenFileNameHook> hook(openFileWithDialog);
    return hook;
}

QtPathEditWidget::StartDirectoryProvider &startDirectoryProvider()
{
    static QtPathEditWidget::StartDirectoryProvider provider;
    return provider;
}

} // namespace

QtPathEditWidget::QtPathEditWidget(QWidget *parent)
    : QLineEdit(parent), m_button(new QPushButton(this)), m_action(new QWidgetAction(this))
{
    m_button->setText(QStringLiteral("..."));
    m_button->setCursor(Qt::ArrowCursor);
    m_action->setDefaultWidget(m_button);
    addAction(m_action, QLineEdit::TrailingPosition);
    connect(m_button, &QPushButton::clicked, this, &QtPathEditWidget::slotButtonClicked);
}

// The line edit keeps the button as the action's widget: the action gives it
// back before either goes, so neither is left pointing at a deleted widget.
QtPathEditWidget::~QtPathEditWidget()
{
    removeAction(m_action);
    delete m_action;
}

QtPathEditWidget::OpenFileNameHook QtPathEditWidget::setOpenFileNameHook(OpenFileNameHook hook)
{
    return openFileNameHook().install(std::move(hook));
}

QtPathEditWidget::StartDirectoryProvider QtPathEditWidget::setStartDirectoryProvider(StartDirectoryProvider provider)
{
    StartDirectoryProvider previous = startDirectoryProvider();
    startDirectoryProvider() = std::move(provider);
    return previous;
}

QString QtPathEditWidget::startDirectory()
{
    return startDirectoryProvider() ? startDirectoryProvider()() : QString();
}

void QtPathEditWidget::slotButtonClicked()
{
    const QString filter = m_filter.isEmpty() ? tr("All (*.*)") : m_filter;
    const QString fileName = openFileNameHook().current()(this, tr("Open File"), startDirectory(), filter);
    if (fileName.isEmpty() || !QFile::exists(fileName))
        return;
    setText(fileName);
    emit textEdited(fileName);
    // A chosen file is a finished edit, as Return after typing it would be.
    emit editingFinished();
}

// The line edit places its side widgets itself; the button is then set to its
// own place and size.
void QtPathEditWidget::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    m_button->setGeometry(width() - buttonWidth, 0, buttonWidth, height());
}
