#include "designer.h"

#include "canvas.h"
#include "standarddialogs.h"
#include "designerlogging.h"
#include "elementkinds.h"
#include "elementregistry.h"
#include "elementsupport.h"
#include "grid.h"
#include "propertybrowser.h"
#include "sensorboundelement.h"
#include "settingsstore.h"
#include "themebackup.h"
#include "themebuild.h"
#include "themecipher.h"
#include "themefile.h"
#include "themeloader.h"
#include "themexmlwriter.h"
#include "unknownparts.h"
#include "widgetbase.h"
#include "wholefile.h"
#include "widgetbox.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QDrag>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int statusMessageMs = 5000;

QWidget *panelWithGrid()
{
    auto *panel = new QWidget;
    auto *layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return panel;
}

QSplitter *splitter(Qt::Orientation orientation, const QList<QWidget *> &panels,
                    const QList<int> &sizes)
{
    auto *created = new QSplitter(orientation);
    created->setHandleWidth(0);
    for (QWidget *panel : panels)
        created->addWidget(panel);
    created->setSizes(sizes);
    return created;
}

} // namespace

Designer::Designer(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Designer"));
    resize(320, 240);
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setWindowTitle(tr("Form"));
    hide();

    leftPanel = panelWithGrid();
    QWidget *rightPanel = panelWithGrid();
    QWidget *middlePanel = panelWithGrid();
    canvasPanel = new QWidget;
    propertyPanel = panelWithGrid();

    // The sizes are proportions: the widget box takes a fifth of the width,
    // the property pane three eighths of the rest.
    layout->addWidget(splitter(Qt::Horizontal, {leftPanel, rightPanel}, {10000, 40000}));
    rightPanel->layout()->addWidget(splitter(Qt::Vertical, {middlePanel}, {50000, 20000}));
    middlePanel->layout()->addWidget(
        splitter(Qt::Horizontal, {canvasPanel, propertyPanel}, {50000, 30000}));

    tabWidget = new QTabWidget;
    tabWidget->setTabPosition(QTabWidget::South);
    propertyPanel->layout()->addWidget(tabWidget);

    widgetBox = new WidgetBox;
    leftPanel->layout()->addWidget(widgetBox);
    widgetBox->show();

    QPalette white = canvasPanel->palette();
    white.setBrush(QPalette::Window, QBrush(Qt::white));
    canvasPanel->setPalette(white);
    canvasPanel->setAutoFillBackground(true);

    canvas = new Canvas(canvasPanel, false);
    canvas->move(0, 0);
    canvas->show();

    propertyBrowser = new PropertyBrowser;
    tabWidget->addTab(propertyBrowser, tr("Attribute"));
    propertyBrowser->show();
    propertyBrowser->setCanvas(canvas);

    connect(widgetBox, &QTreeWidget::itemPressed, this, &Designer::slotWidgetBoxDrag);
    connect(canvas, &Canvas::emitSelectedWidget, propertyBrowser,
            &PropertyBrowser::slotShowProperty);
    connect(propertyBrowser, &PropertyBrowser::emitPropertyChange, canvas, &Canvas::emitNeedSave);
    connect(canvas, &Canvas::emitNeedSave, this, &Designer::slotNeedSave);
    connect(canvas, &Grid::emitSetTabPage, tabWidget, &QTabWidget::setCurrentIndex);
    connect(propertyBrowser, &PropertyBrowser::emitSetStatusBar, this,
            &Designer::emitSetStatusBar);
    connect(canvas, &Canvas::emitSetStatusBar, this, &Designer::emitSetStatusBar);
    connect(propertyBrowser, &PropertyBrowser::emitPropertyChange, this, &Designer::checkShownText);

    resize(850, 600);
    // A child of the designer, so it can never fire into a designer that is gone.
    backupTimer = new QTimer(this);
    backupTimer->start(backupIntervalMs);
    connect(backupTimer, &QTimer::timeout, this, &Designer::slotBackupSave);
}

Designer::~Designer()
{
    // The canvas deletes its elements as it goes, which could still announce
    // selections and changes to a pane and a designer half torn down.
    backupTimer->stop();
    canvas->disconnect(this);
    canvas->disconnect(propertyBrowser);
    canvas->disconnect(tabWidget);
    propertyBrowser->disconnect(this);
    propertyBrowser->disconnect(canvas);
    widgetBox->disconnect(this);
}

void Designer::checkShownText()
{
    QWidget *shown = propertyBrowser->shownWidget();
    if (!shown || widgetPropertyValue(shown, QStringLiteral("widgetType")).toInt() != TextKind)
        return;
    // Said while the text is edited, not first when the theme is built.
    if (!textFitsDisplay(shown->font(), widgetPropertyValue(shown, QStringLiteral("showText")).toString()))
        emit emitSetStatusBar(tr("The text is too large for the display; the theme cannot be built with it."),
                              statusMessageMs);
}

// Typing goes on in the editor afterwards: a timed backup may come while
// the user is in the middle of a value.
void Designer::finishEdit()
{
    propertyBrowser->finishEditing(QtTreePropertyBrowser::OpenEditor::StaysOpen);
}

void Designer::slotNeedSave()
{
    if (!modified) {
        modified = true;
        emit emitShowFileName(fileName + QLatin1Char('*'));
    }
    backupPending = true;
    lossRecorded = false;
}

void Designer::markSaved()
{
    if (modified) {
        modified = false;
        emit emitShowFileName(fileName);
    }
    backupPending = false;
}

void Designer::resetModified(const QString &shownName)
{
    modified = false;
    backupPending = false;
    emit emitShowFileName(shownName);
}

void Designer::resizeCanvas(const QSize &size)
{
    if (canvas->size() == size)
        return;
    canvas->resize(size);
    canvas->notifyNeedSave();
}

QByteArray Designer::themeDocument() const
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("ui"));
    doc.appendChild(root);
    canvas->saveXml(&doc, root);
    QList<UnknownParts::WrittenRecord> records{{canvas->storedRecord, root.lastChildElement()}};
    // The canvas's children in stacking order: raising an element moves its
    // record to the end. Handles and other helpers write nothing.
    for (QObject *child : canvas->children()) {
        const QDomElement written = saveWidgetXml(child, doc, root);
        if (const auto *element = dynamic_cast<const widgetBase *>(child); element && !written.isNull())
            records.append({element->storedRecord, written});
    }
    UnknownParts::keepInDocument(doc, loadedDocument, records);
    return writeThemeDocument(doc);
}

bool Designer::saveFile(const QString &path, bool backup)
{
    finishEdit();
    if (!modified)
        return true;
    if (!QFileInfo(path).isFile()) {
        // New themes are created before they are opened; a file that has
        // gone since is not quietly made again.
        if (!backup)
            warn(tr("The theme cannot be saved."), tr("The file does not exist: %1").arg(path));
        return false;
    }
    QByteArray document = themeDocument();
    if (backup)
        return writeBackup(path, document);

    switch (askAboutChangesOnDisk(path)) {
    case Conflict::Cancel:
        return false;
    case Conflict::SaveCopy: {
        const QString copy = copyFileName(filePath);
        if (!saveAs(copy))
            return false;
        // Said where it stays until read: the editor may be closing, and no
        // list of themes shows a copy beside a theme.
        StandardDialogs::showMessage({QMessageBox::Information, this, tr("notice"),
                                      tr("This version was saved as a copy beside the theme; the editor goes on "
                                         "with it. Open opens it again."),
                                      QDir::toNativeSeparators(copy), QMessageBox::Ok});
        return true;
    }
    case Conflict::None:
    case Conflict::Overwrite:
        break;
    }
    const QByteArray fingerprint = ThemeFile::fingerprintOf(document);
    QString error;
    if (!writeCipherFile(path, document, &error)) {
        warn(tr("The theme cannot be saved."), error);
        return false;
    }
    if (path == filePath)
        fileFingerprint = fingerprint;
    backupTimer->start(backupIntervalMs);
    markSaved();
    return true;
}

bool Designer::fileChangedOnDisk() const
{
    return ThemeFile::fingerprintOfFile(filePath) != fileFingerprint;
}

Designer::Conflict Designer::askAboutChangesOnDisk(const QString &path)
{
    if (path != filePath || !fileChangedOnDisk())
        return Conflict::None;
    const QString copy = QFileInfo(copyFileName(filePath)).fileName();
    const QMessageBox::StandardButton answer = StandardDialogs::showMessage(
        {QMessageBox::Warning, this, tr("warning"),
         tr("The theme file was changed since it was opened or last saved here, by another editor or "
            "another program."),
         fileName + QLatin1Char('\n')
             + tr("Overwrite it with this version, save this version as %1 beside it, or cancel?").arg(copy),
         QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel,
         {{QMessageBox::Save, tr("Overwrite")}, {QMessageBox::SaveAll, tr("Save as %1").arg(copy)}}});
    switch (answer) {
    case QMessageBox::Save:
        return Conflict::Overwrite;
    case QMessageBox::SaveAll:
        return Conflict::SaveCopy;
    default:
        return Conflict::Cancel;
    }
}

QString Designer::copyFileName(const QString &themeFile)
{
    const QFileInfo theme(themeFile);
    const QString suffix = theme.suffix().isEmpty() ? QString() : QLatin1Char('.') + theme.suffix();
    for (int number = 2;; ++number) {
        const QString copy = theme.dir().filePath(QStringLiteral("%1-%2%3")
                                                      .arg(theme.completeBaseName())
                                                      .arg(number)
                                                      .arg(suffix));
        if (!QFileInfo::exists(copy))
            return copy;
    }
}

bool Designer::saveAs(const QString &path)
{
    finishEdit();
    QByteArray document = themeDocument();
    const QByteArray fingerprint = ThemeFile::fingerprintOf(document);
    QString error;
    if (!writeCipherFile(path, document, &error)) {
        warn(tr("The theme cannot be saved."), error.isEmpty() ? path : error);
        return false;
    }
    filePath = path;
    fileName = QFileInfo(path).fileName();
    fileFingerprint = fingerprint;
    currentThemeFolder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    backupTimer->start(backupIntervalMs);
    resetModified(fileName);
    return true;
}

bool Designer::writeBackup(const QString &path, QByteArray &document)
{
    if (!backupPending)
        return true;
    QString error;
    const QString written = ThemeBackup::writeBeside(path, document, QDateTime::currentDateTime(), &error);
    if (written.isEmpty()) {
        // Tried again at the next period; the theme itself is untouched.
        emit emitSetStatusBar(tr("The backup cannot be written: %1").arg(error), statusMessageMs);
        return false;
    }
    lastBackup = written;
    backupPending = false;
    return true;
}

bool Designer::backUpBeforeExit()
{
    finishEdit();
    // The timed backup holds these changes only while it is still there: its
    // folder may have gone with the theme's since.
    if (!modified || (!backupPending && WholeFile::isRegularFile(lastBackup)))
        return true;
    // The theme file itself need not be there any more: its folder may have
    // been renamed or removed while it was open.
    QString error;
    const QString written =
        ThemeBackup::writeAnywhere(filePath, themeDocument(), QDateTime::currentDateTime(), &error);
    if (written.isEmpty()) {
        qCWarning(lcDesigner) << "the unsaved changes of" << filePath << "cannot be backed up:" << error;
        // The program is ending: the next start says what was lost, once,
        // however many ways of ending ask for the backup. A record that
        // failed (another instance ending at the same moment held
        // config.ini) is tried again at the next ask.
        if (!lossRecorded) {
            lossRecorded = addLostThemeChanges(filePath);
            if (!lossRecorded)
                qCWarning(lcDesigner) << "the loss cannot be recorded either";
        }
        return false;
    }
    qCDebug(lcDesigner) << "unsaved changes of" << filePath << "backed up to" << written;
    lastBackup = written;
    backupPending = false;
    return true;
}

void Designer::warn(const QString &text, const QString &detail)
{
    StandardDialogs::showMessage(
        {QMessageBox::Warning, this, tr("warning"), text, detail, QMessageBox::Ok});
}

Designer::SaveAnswer Designer::askSave(OnNo onNo)
{
    finishEdit();
    if (!modified)
        return SaveAnswer::Unchanged;
    const QMessageBox::StandardButton answer = StandardDialogs::showMessage(
        {QMessageBox::NoIcon, nullptr, tr("warning"), tr("warning"),
         fileName + QLatin1Char('\n') + tr("The file has not been saved, do you want to save it?"),
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    switch (answer) {
    case QMessageBox::Yes:
        return saveFile(filePath, false) ? SaveAnswer::Saved : SaveAnswer::Failed;
    case QMessageBox::No:
        if (onNo == OnNo::DropChanges)
            resetModified(QString());
        return SaveAnswer::NotSaved;
    default:
        return SaveAnswer::Cancelled;
    }
}

void Designer::slotSaveFile()
{
    saveFile(filePath, false);
}

void Designer::slotBackupSave()
{
    saveFile(filePath, true);
}

bool Designer::slotOpenFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    // Read first: a damaged file must not replace the open theme, nor be
    // overwritten later by an empty one.
    QDomDocument document;
    QString error;
    QByteArray fingerprint;
    if (!ThemeLoader::read(path, document, &error, &fingerprint)) {
        warn(tr("The theme cannot be opened."), error);
        return false;
    }
    if (!mayProceed(askSave()))
        return false; // the open theme stays, with its changes

    filePath = path;
    fileName = QFileInfo(path).fileName();
    fileFingerprint = fingerprint;
    currentThemeFolder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    loadOntoCanvas(document);
    resetModified(fileName);
    update();
    show();
    tellOpeningChanges(document);

    const QString backup = ThemeBackup::newerThanTheme(path);
    if (!backup.isEmpty())
        offerBackup(backup);
    return true;
}

void Designer::loadOntoCanvas(const QDomDocument &document)
{
    canvas->clearWidgets();
    ThemeLoader::load(canvas, document, false);
    loadedDocument = document;
    // Nothing of the theme shown before stays in the pane.
    propertyBrowser->slotShowProperty(nullptr);
}

void Designer::tellOpeningChanges(const QDomDocument &document)
{
    const QStringList changes = ThemeFile::openingChanges(document, currentThemeFolder);
    // The canvas is not what the file holds: saving writes what it shows.
    if (!changes.isEmpty())
        slotNeedSave();
    QStringList told = changes + ThemeFile::sharedNames(document);
    // Bindings this PC cannot resolve are kept as they are: said, not changed.
    for (QObject *child : canvas->children()) {
        const auto *bound = dynamic_cast<const SensorBoundElement *>(child);
        if (bound && bound->binding().isForeign())
            told << bound->binding().foreignNotice(child->objectName());
    }
    if (told.isEmpty())
        return;
    StandardDialogs::showMessage({QMessageBox::Information, this, tr("notice"),
                                  tr("The theme was opened with these changes:"),
                                  told.join(QLatin1Char('\n')), QMessageBox::Ok});
}

void Designer::offerBackup(const QString &backup)
{
    const QMessageBox::StandardButton answer = StandardDialogs::showMessage(
        {QMessageBox::Question, this, tr("notice"), tr("A backup newer than the theme file exists."),
         backup + QLatin1Char('\n') + tr("Load it onto the canvas as unsaved changes?"),
         QMessageBox::Yes | QMessageBox::No});
    if (answer != QMessageBox::Yes)
        return;
    QDomDocument document;
    QString error;
    if (!ThemeLoader::read(backup, document, &error)) {
        warn(tr("The backup cannot be opened."), error);
        return;
    }
    // The theme's folder stays the current one, so the backup's pictures
    // ("./images/...") are the theme's own, not looked for beside the backup.
    loadOntoCanvas(document);
    slotNeedSave();
    tellOpeningChanges(document);
}

QByteArray Designer::kindDragPayload(const QString &kindName)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << kindName;
    return payload;
}

void Designer::slotWidgetBoxDrag(QTreeWidgetItem *item, int column)
{
    if (!item || item->childCount() > 0)
        return;
    const QString kindName = item->text(column);
    const QPixmap pixmap = dragPixmapForType(kindName);
    if (pixmap.isNull())
        return;
    auto *data = new QMimeData;
    data->setData(QLatin1String(Grid::elementDragMimeType), kindDragPayload(kindName));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(5, 5));
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void Designer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier) {
        saveFile(filePath, false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
