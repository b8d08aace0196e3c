#ifndef CORVANE_QTPATHEDITWIDGET_H
#define CORVANE_QTPATHEDITWIDGET_H

#include <QLineEdit>

#include <functional>

class QPushButton;
class QWidgetAction;

// The editor of a path property: a line edit with a "..." button at its right
// edge that opens a file dialog. A chosen file that exists replaces the text
// and is reported through textEdited(), as typing is, and as a finished
// edit through editingFinished().
class QtPathEditWidget : public QLineEdit
{
    Q_OBJECT
public:
    explicit QtPathEditWidget(QWidget *parent = nullptr);
    ~QtPathEditWidget() override;

    // Asks for a file to open: (parent, caption, start folder, filter) ->
    // path, empty when cancelled. The default runs
    // QFileDialog::getOpenFileName; tests put their own in its place.
    using OpenFileNameHook =
        std::function<QString(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)>;
    // Installs a hook (an empty one restores the dialog) and returns the one
    // it replaces.
    static OpenFileNameHook setOpenFileNameHook(OpenFileNameHook hook);

    // The folder the dialog starts in, asked at each click. This library lies
    // below the theme model that knows the open theme's folder, so that layer
    // installs the provider (one that answers currentThemeFolder). Without a
    // provider the dialog starts in the working folder. Returns the provider
    // it replaces.
    using StartDirectoryProvider = std::function<QString()>;
    static StartDirectoryProvider setStartDirectoryProvider(StartDirectoryProvider provider);
    static QString startDirectory();

    // The file types the dialog offers; empty offers every file.
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter) { m_filter = filter; }

public Q_SLOTS:
    void slotButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_button;
    QWidgetAction *m_action;
    QString m_filter;
};

#endif
