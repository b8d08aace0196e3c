#ifndef CORVANE_DESIGNER_H
#define CORVANE_DESIGNER_H

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QWidget>

class Canvas;
class PropertyBrowser;
class QTabWidget;
class QTimer;
class QTreeWidgetItem;
class WidgetBox;

// The theme-editing widget of the theme editor: the widget box, the canvas
// and the property pane side by side, wired together. It opens a theme file
// onto the canvas, tracks unsaved changes (the shown file name carries one
// "*" while there are any), saves the theme on Ctrl+S or when asked, writes
// a timed backup copy while changes stay unsaved, and starts the drag of a
// new element out of the widget box.
//
// A save that fails keeps the theme marked modified and says so; a theme
// file that cannot be read is not opened and the open theme stays.
class Designer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int backupIntervalMs = 300000;

    explicit Designer(QWidget *parent = nullptr);
    ~Designer() override;

    // The open theme file (its full path) and its name as shown.
    QString currentFilePath() const { return filePath; }
    void setCurrentFilePath(const QString &path) { filePath = path; }
    QString currentFileName() const { return fileName; }
    bool isModified() const { return modified; }
    // True when the open theme's file no longer holds what this editor last
    // read from it or wrote to it: another editor or program saved it since.
    bool fileChangedOnDisk() const;
    bool isBackupPending() const { return backupPending; }

    Canvas *designCanvas() const { return canvas; }
    PropertyBrowser *propertyPane() const { return propertyBrowser; }
    WidgetBox *widgetPalette() const { return widgetBox; }
    QTimer *backupClock() const { return backupTimer; }

    // Every operation below that saves, backs up or asks about the changes
    // first finishes the edit under way in the property pane: a value still
    // being typed there counts as a change.

    // Writes the theme to the existing file at path when it has unsaved
    // changes, then clears the mark and restarts the backup period. With
    // backup set it writes a copy under the file's "backup/" folder instead,
    // once per pending change, and the theme stays modified. False when the
    // file was not written (the theme stays modified and a message says
    // why, or the user cancelled); true when it was, or when there was
    // nothing to write.
    //
    // When the open theme's file changed on disk since it was opened or
    // last saved here (another editor saved it), a save first asks whether
    // to overwrite it, save this version as a copy beside it (which the
    // editor then goes on with, and a message names; copyFileName gives its
    // name) or cancel. A backup never asks.
    bool saveFile(const QString &path, bool backup);
    // The first free name beside themeFile for a copy: "<base>-2.ui", ...
    static QString copyFileName(const QString &themeFile);
    // As the program ends: the unsaved changes go into a backup beside the
    // theme, or where that fails into the program's own backup folder, which
    // the next start names. False when no backup could be written anywhere;
    // the next start then says, once, that the theme's changes were lost.
    bool backUpBeforeExit();
    enum class SaveAnswer {
        Unchanged, // nothing to save, nothing asked
        Saved,     // Yes, and the theme was written
        NotSaved,  // No
        Cancelled, // Cancel (or the question closed): nothing changes
        Failed     // Yes, but the save failed; the theme stays modified
    };
    // What No does with the unsaved changes.
    enum class OnNo {
        DropChanges, // the editor moves on: the mark and the shown name go
        KeepChanges  // the editor stays on the theme, still modified
    };
    // Writes the theme as it stands into the new file at path (created or
    // replaced) and goes on with that file: it becomes the open theme, its
    // folder the current theme folder, and its name is shown unmarked. False,
    // with a message, when it cannot be written; the open theme then stays.
    bool saveAs(const QString &path);
    // When the theme has unsaved changes, asks whether to save them, with
    // Yes, No and Cancel.
    SaveAnswer askSave(OnNo onNo = OnNo::DropChanges);
    // Whether the work that asked may go on after answer.
    static bool mayProceed(SaveAnswer answer)
    {
        return answer != SaveAnswer::Cancelled && answer != SaveAnswer::Failed;
    }
    // The chosen display size; a different size marks the theme modified.
    void resizeCanvas(const QSize &size);

    // The widget-box drag payload of a kind: a QDataStream holding its name.
    static QByteArray kindDragPayload(const QString &kindName);

signals:
    void emitSetStatusBar(const QString &text, int ms);
    // The name to show for the open theme: the file name, with "*" while
    // changes are unsaved.
    void emitShowFileName(const QString &name);

public slots:
    // Opens the theme file at path onto the canvas, after offering to save
    // the open theme's changes, and shows the designer. The open theme's
    // folder becomes the current theme folder. False when path is no
    // readable theme file, or the save question was cancelled or its save
    // failed; the open theme then stays. When a backup newer than the file
    // exists (changes left unsaved by a program ended from outside), the
    // newest is offered for loading onto the canvas as unsaved changes.
    bool slotOpenFile(const QString &path);
    void slotSaveFile();
    void slotWidgetBoxDrag(QTreeWidgetItem *item, int column);
    void slotNeedSave();
    void slotBackupSave();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Warns when the static text shown in the pane is too large to build.
    void checkShownText();
    void finishEdit();
    void offerBackup(const QString &backup);
    // Puts document onto the canvas in place of the theme there; what it
    // holds beyond what the canvas shows is kept for the next save.
    void loadOntoCanvas(const QDomDocument &document);
    void tellOpeningChanges(const QDomDocument &document);
    // None when the file at path is as this editor last read or wrote it;
    // otherwise what the user chose to do about the other version there.
    enum class Conflict { None, Overwrite, SaveCopy, Cancel };
    Conflict askAboutChangesOnDisk(const QString &path);
    void markSaved();
    void resetModified(const QString &shownName);
    QByteArray themeDocument() const;
    bool writeBackup(const QString &path, QByteArray &document);
    void warn(const QString &text, const QString &detail);

    QString filePath;
    QString fileName;
    Canvas *canvas;
    QTabWidget *tabWidget;
    QWidget *leftPanel;
    QWidget *canvasPanel;
    QWidget *propertyPanel;
    WidgetBox *widgetBox;
    PropertyBrowser *propertyBrowser;
    bool modified = false;
    QTimer *backupTimer;
    bool backupPending = false;
    QString lastBackup; // the newest backup of the changes, written by this editor
    bool lossRecorded = false; // the present changes are recorded as lost for the next start
    // The file's content as last read or written here; another editor's
    // save changes it on disk.
    QByteArray fileFingerprint;
    // The document the canvas was loaded from: its parts the designer does
    // not know are written back with the theme.
    QDomDocument loadedDocument;
};

#endif
