/*
 * Implements the design canvas. Each background setter stores its field and then calls
 * applyBackground, which rebuilds the window palette and the decoded pixmap that paintEvent draws
 * under the dot grid. Picture files reach the file-system watcher through watchPicture. A change
 * reported by the watcher comes back through slotWatchedPathChanged into showPictureAgain, which
 * refreshes the background and asks each DisplayElement child to reload. Element numbers live in
 * m_numbering, one NumberingList per key, searched newest first and created on first use.
 * clearWidgets resets the selection, watches, elements, stored record and numbering together
 * before another theme is loaded.
 */
#include "canvas.h"

#include "designerlogging.h"
#include "displayelement.h"
#include "elementkinds.h"
#include "elementlook.h"
#include "elementpicture.h"
#include "elementrecord.h"
#include "elementsupport.h"
#include "picturefile.h"
#include "propertybrowser.h"
#include "qtvariantproperty.h"
#include "selection.h"
#include "standarddialogs.h"
#include "unknownparts.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QImage>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QVector>

#include <algorithm>

using namespace ElementRecord;
using namespace ThemeRecord;

namespace {

// The size the canvas has until a loaded record gives it another.
const QSize initialSize(300, 300);
const QColor initialColour(240, 240, 240);
const QColor dotColour(160, 160, 160);
constexpr int noticeMs = 5000;
// Where a loaded canvas sits within its parent when its record names x and y.
constexpr int loadedOffset = 10;

// Lower-case suffixes only; callers lower the file's suffix before comparing.
const QStringList &backgroundSuffixes()
{
    static const QStringList suffixes = {QStringLiteral("bmp"), QStringLiteral("jpg"),
                                         QStringLiteral("jpeg")};
    return suffixes;
}

bool isBackgroundPicture(const QString &path)
{
    // "photo.JPEG" matches "jpeg", while "photo.png" or a file with no suffix is refused.
    return backgroundSuffixes().contains(QFileInfo(path).suffix().toLower());
}

// "*.bmp *.jpg *.jpeg": the background's pictures in a file-dialog filter.
QString backgroundPicturePatterns()
{
    QStringList patterns;
    for (const QString &suffix : backgroundSuffixes())
        patterns << QStringLiteral("*.") + suffix;
    return patterns.join(QLatin1Char(' '));
}

} // namespace

Canvas::Canvas(QWidget *parent, bool previewMode)
    : Grid(parent),
      m_backgroundColor(initialColour),
      m_selection(new Selection(this)),
      m_previewMode(previewMode)
{
    widgetType = CanvasKind;
    m_selection->clear();
    setCanvas(this);
    setObjectName(QStringLiteral("background"));
    setFocusPolicy(Qt::StrongFocus);
    // Keeps the current position and sets only the starting size.
    setGeometry(QRect(pos(), initialSize));
    // Grid's raise and lower requests act on m_currentWidget through slotRaise and slotLower.
    connect(this, &Grid::emitRaise, this, &Canvas::slotRaise);
    connect(this, &Grid::emitLower, this, &Canvas::slotLower);
    // A handle drag that an element's kept size refused is said at its end.
    connect(m_selection.data(), &Selection::sizeChanged, this,
            [this](QWidget *widget, const QRect &, const QRect &requested) {
                // A null widget gives an empty text, and only a non-empty text from ElementLook
                // becomes a notice.
                const QString kept = widget ? ElementLook::keptSizeNotice(widget, requested.size()) : QString();
                if (!kept.isEmpty())
                    showNotice(kept);
            });
    // A preview canvas gets no watcher, so watchPicture returns at once and the watcher slot is
    // never connected.
    if (!m_previewMode) {
        m_pictureWatch = new QFileSystemWatcher(this);
        connect(m_pictureWatch, &QFileSystemWatcher::fileChanged, this, &Canvas::slotWatchedPathChanged);
        connect(m_pictureWatch, &QFileSystemWatcher::directoryChanged, this, &Canvas::slotWatchedPathChanged);
    }
    // Sets the starting colour palette; in preview mode applyBackground returns without touching
    // it.
    applyBackground();
}

// The selection goes first, while the elements it watches still stand.
Canvas::~Canvas() = default;

void Canvas::setBackgroundType(int type)
{
    m_backgroundType = type;
    emit emitSelectedWidget(this);
    applyBackground();
}

void Canvas::setBackgroundColor(const QColor &colour)
{
    m_backgroundColor = colour;
    applyBackground();
}

void Canvas::setBackgroundImagePath(const QString &path)
{
    // An empty path clears the stored picture without the suffix check or any dialog.
    if (path.isEmpty()) {
        m_backgroundImagePath.clear();
        applyBackground();
        return;
    }
    const QString absolute = toAbsolutePath(path);
    // The suffix is checked before any copy, so a refused file leaves m_backgroundImagePath as it
    // was; the re-emit makes the page show that kept path again.
    if (!isBackgroundPicture(absolute)) {
        StandardDialogs::showMessage({QMessageBox::Warning, this, tr("warning"),
                                      tr("Only bmp, jpg and jpeg file can be used for background."),
                                      QString(), QMessageBox::Ok});
        emit emitSelectedWidget(this);
        return;
    }
    const ElementPicture picture = ElementPicture::adopt(absolute);
    picture.report(this);
    // report runs whatever the outcome; any outcome other than Adopted keeps the old path.
    if (picture.outcome != ElementPicture::Outcome::Adopted) {
        emit emitSelectedWidget(this); // the page shows the path kept
        return;
    }
    // The stored path, not the chosen one, is kept, so saveXml writes the adopted location.
    m_backgroundImagePath = picture.storedPath;
    applyBackground();
    const QSize size = picture.image.size();
    // Either side being smaller is enough: a 200 x 400 picture on a 300 x 300 canvas is narrower,
    // so the notice comes even though it is taller.
    if (size.width() < width() || size.height() < height())
        showNotice(tr("The picture %1 is %2 x %3, smaller than the %4 x %5 screen: the display shows it once, "
                      "at the top left, and nothing around it.")
                       .arg(m_backgroundImagePath)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(width())
                       .arg(height()));
}

void Canvas::setImageDelay(int delay)
{
    // Clamps at zero: -5 becomes 0 and 250 stays 250.
    m_imageDelay = qMax(0, delay);
}

void Canvas::saveXml(QDomDocument *doc, QDomElement parent)
{
    // A null document writes nothing and leaves parent untouched.
    if (!doc)
        return;
    QDomElement record = doc->createElement(QStringLiteral("widgetParent"));
    record.setAttribute(QStringLiteral("objectName"), objectName());
    record.setAttribute(QStringLiteral("type"), QString::number(CanvasKind));

    QDomElement geometry = doc->createElement(QStringLiteral("geometry"));
    appendNumber(*doc, geometry, QStringLiteral("x"), x());
    appendNumber(*doc, geometry, QStringLiteral("y"), y());
    appendNumber(*doc, geometry, QStringLiteral("width"), width());
    appendNumber(*doc, geometry, QStringLiteral("height"), height());
    record.appendChild(geometry);

    appendNumber(*doc, record, QStringLiteral("backgroundType"), m_backgroundType);
    appendText(*doc, record, QStringLiteral("backgroundColor"), colourText(m_backgroundColor.rgb()));
    appendText(*doc, record, QStringLiteral("backgroundImagePath"), m_backgroundImagePath);
    appendNumber(*doc, record, QStringLiteral("imageDelay"), m_imageDelay);
    // storedRecord is the element loadXml kept; before any load, or after clearWidgets, it is a
    // null element.
    UnknownParts::keepInRecord(record, storedRecord);
    parent.appendChild(record);
}

void Canvas::loadXml(const QDomNode &node)
{
    const QDomElement record = node.toElement();
    // Kept whole so that saveXml can carry over what the record held.
    storedRecord = record;
    // The canvas keeps its own name whatever the record calls it: elements
    // find their canvas, and reserve their numbers on it, by that name.
    for (QDomElement child = record.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("backgroundColor")) {
            m_backgroundColor = toColour(child.text());
        } else if (tag == QLatin1String("backgroundType")) {
            m_backgroundType = toUnsigned(child.text());
        } else if (tag == QLatin1String("backgroundImagePath")) {
            m_backgroundImagePath = child.text();
        } else if (tag == QLatin1String("imageDelay")) {
            m_imageDelay = toUnsigned(child.text());
        } else if (tag == QLatin1String("geometry")) {
            // Only the size is taken: the canvas stands where the designer puts it.
            const QRect stored = geometryOf(child);
            // The stored x and y are ignored. A record with x 120, y 40 and size 480 x 320 gives
            // (10, 10, 480, 320), and one without an x element gives a left edge of 0.
            QRect rect(0, 0, stored.width(), stored.height());
            if (!child.lastChildElement(QStringLiteral("x")).isNull())
                rect.moveLeft(loadedOffset);
            if (!child.lastChildElement(QStringLiteral("y")).isNull())
                rect.moveTop(loadedOffset);
            setGeometry(rect);
        }
    }
    // The fields above are plain assignments; the palette and picture follow them only from here.
    applyBackground();
    update();
}

NumberingList &Canvas::numberingFor(const QString &key)
{
    // Searched newest first. The reference returned is valid only until the next unseen key is
    // added, because emplace_back may move every list in the vector.
    const auto found = std::find_if(m_numbering.rbegin(), m_numbering.rend(),
                                    [&](const NumberingList &list) { return list.key() == key; });
    if (found != m_numbering.rend())
        return *found;
    m_numbering.emplace_back(key);
    return m_numbering.back();
}

int Canvas::nextFreeNumber(const QString &key)
{
    NumberingList &list = numberingFor(key);
    // globalIDs come from lowestFreeOnDisplay and every other key from lowestFree. The number is
    // marked used here, before it is handed to the new element.
    const int number = key == globalIdKey ? list.lowestFreeOnDisplay() : list.lowestFree();
    list.markUsed(number);
    return number;
}

void Canvas::reserveNumber(const QString &key, int number)
{
    // Checked before numberingFor, so a bad number such as -1 or maxNumber + 1 creates no list for
    // the key and is only logged.
    if (number < 0 || number > maxNumber) {
        qCDebug(lcDesigner) << "number" << number << "of" << key << "is no index; not reserved";
        return;
    }
    numberingFor(key).markUsed(number);
}

void Canvas::slotAutoNumberDel(const QString &key, int number)
{
    // Only the newest list with the key is touched; an unknown key frees nothing and adds no list.
    for (auto it = m_numbering.rbegin(); it != m_numbering.rend(); ++it) {
        if (it->key() == key) {
            it->free(number);
            return;
        }
    }
}

QList<bool> Canvas::usedNumbers(const QString &key) const
{
    for (auto it = m_numbering.rbegin(); it != m_numbering.rend(); ++it) {
        if (it->key() == key)
            return it->used();
    }
    // An unknown key gives an empty list instead of creating one, which keeps this method const.
    return {};
}

void Canvas::announceSelectedWidget(QWidget *widget)
{
    emit emitSelectedWidget(widget);
}

void Canvas::showProperty(PropertyBrowser *browser, QWidget *self)
{
    if (!browser || !self)
        return;
    // The canvas is sized by the display choice, never from its page.
    browser->addWidgetProperty(nullptr, self, QStringLiteral("geometry"), tr("Geometry"), true);
    browser->addEnumProperty(nullptr, self, QStringLiteral("backgroundType"),
                             tr("Background Type"), {tr("Color"), tr("Image")});
    // Only the branch for the current type adds rows, so a type other than the two enum values
    // shows just the geometry and the type.
    if (m_backgroundType == ColorBackground) {
        QtVariantProperty *group = browser->addGroupProperty(tr("Background Color"));
        browser->collapseProperty(browser->addWidgetProperty(
            group, self, QStringLiteral("backgroundColor"), tr("Background Color")));
    } else if (m_backgroundType == ImageBackground) {
        QtVariantProperty *group = browser->addGroupProperty(tr("Background Image"));
        QtBrowserItem *item = browser->addTypedProperty(group, self, PropertyBrowser::pathType,
                                                        QStringLiteral("backgroundImagePath"),
                                                        tr("Path"));
        // Its file dialog offers only the pictures a background takes.
        const QList<QtProperty *> rows = group->subProperties();
        // The row is found by the same translated "Path" text it was created with, among the
        // group's sub-properties.
        for (QtProperty *row : rows) {
            if (row->propertyName() == tr("Path"))
                static_cast<QtVariantProperty *>(row)->setAttribute(
                    QStringLiteral("filter"), tr("Pictures (%1)").arg(backgroundPicturePatterns()));
        }
        browser->addWidgetProperty(group, self, QStringLiteral("imageDelay"),
                                   tr("Image Delay(ms)"));
        browser->collapseProperty(item);
    }
}

void Canvas::warnUser(const QString &text, const QString &detail)
{
    StandardDialogs::showMessage(
        {QMessageBox::Warning, this, tr("warning"), text, detail, QMessageBox::Ok});
}

void Canvas::showNotice(const QString &text)
{
    emit emitSetStatusBar(text, noticeMs);
}

void Canvas::watchPicture(const QString &file)
{
    if (!m_pictureWatch || file.isEmpty())
        return;
    // Remembered even when the file does not exist yet, so that a later folder change can bring it
    // back under watch.
    m_watchedPictures.insert(file);
    // The folder too: a file written anew under its name (or removed and
    // put back) is a new file, no longer watched under that name. While the
    // folder is not there (a theme copied without its pictures), the nearest
    // one above it that is.
    QString folder = QFileInfo(file).absolutePath();
    // Walks upward until a folder exists, or until the root, whose absolutePath is itself. For
    // /t/images/a.bmp with no images folder, /t is watched.
    while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    for (const QString &path : {file, folder}) {
        // Each path is added only if it exists and is not watched already as a file or a folder,
        // so repeated calls add nothing twice.
        if (QFileInfo::exists(path) && !m_pictureWatch->files().contains(path)
            && !m_pictureWatch->directories().contains(path))
            m_pictureWatch->addPath(path);
    }
}

void Canvas::slotWatchedPathChanged(const QString &path)
{
    // A watched picture changed: watchPicture re-adds it first, because a file replaced under the
    // same name drops out of the watcher.
    if (m_watchedPictures.contains(path)) {
        watchPicture(path);
        showPictureAgain(path);
        return;
    }
    // A folder changed: a picture inside it that came back (or whose folder
    // did) is watched and shown again. A copy: showing a picture again may
    // watch more.
    const QStringList watched = m_pictureWatch->files();
    // The trailing slash stops /t/img from matching a picture under /t/images.
    const QString inside = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    const QSet<QString> pictures = m_watchedPictures;
    for (const QString &file : pictures) {
        // Pictures still watched are skipped, because they report their own changes through the
        // branch above.
        if (!file.startsWith(inside) || watched.contains(file))
            continue;
        watchPicture(file);
        if (QFileInfo::exists(file))
            showPictureAgain(file);
    }
}

void Canvas::showPictureAgain(const QString &file)
{
    // The background is reloaded only under an image type, and only when its stored path resolves
    // to this same file.
    if (m_backgroundType != ColorBackground && ElementPicture::fileOf(m_backgroundImagePath) == file)
        applyBackground();
    // pictureFileChanged is called before the size test, so every element reloads even after one
    // has already resized.
    bool resized = false;
    const QObjectList elements = children();
    for (QObject *child : elements) {
        auto *element = qobject_cast<DisplayElement *>(child);
        auto *widget = qobject_cast<QWidget *>(child);
        // Only children that are both DisplayElements and widgets are asked; selection handles and
        // other helpers are skipped.
        if (!element || !widget)
            continue;
        const QSize before = widget->size();
        element->pictureFileChanged(file);
        resized = resized || widget->size() != before;
    }
    // A picture change that keeps every size neither shows a notice nor marks the theme changed.
    if (!resized)
        return;
    showNotice(tr("The picture %1 changed on disk: the elements showing it take its new size.")
                   .arg(QDir::toNativeSeparators(file)));
    emit emitNeedSave();
}

void Canvas::deleteCurrentWidget()
{
    QWidget *current = m_currentWidget;
    // Nothing happens for no selection, the canvas itself, an unnamed widget, or a widget not
    // inside the canvas.
    if (!current || current == this || current->objectName().isEmpty() || !isAncestorOf(current))
        return;
    // Both numbers are read while the widget still exists: the global one is freed under
    // globalIdKey and the per-kind one under the kind's name.
    const int type = widgetPropertyValue(current, QStringLiteral("widgetType")).toInt();
    const int globalId = widgetPropertyValue(current, QStringLiteral("globalID")).toInt();
    const int sameTypeId = widgetPropertyValue(current, QStringLiteral("sameTypeID")).toInt();
    slotAutoNumberDel(globalIdKey, globalId);
    slotAutoNumberDel(kindNameOf(type), sameTypeId);
    // Listeners get the name while the widget still exists; deleteLater keeps it alive until
    // control returns to the event loop.
    emit emitDeleteWidget(current->objectName());

    // The handles are released before the widget is scheduled for deletion.
    m_selection->clear();
    forgetRecordsOf(current);
    current->deleteLater();
    m_currentWidget = nullptr;
    emit emitSelectedWidget(nullptr);
    emit emitNeedSave();
}

int Canvas::elementCount() const
{
    int count = 0;
    for (QObject *child : children()) {
        if (qobject_cast<DisplayElement *>(child))
            ++count;
    }
    return count;
}

void Canvas::clearWidgets()
{
    m_selection->clear();
    clearSelectionRecords();
    m_currentWidget = nullptr;
    storedRecord = QDomElement();
    if (m_pictureWatch) {
        m_watchedPictures.clear();
        // Files and folders are removed together; the empty case is skipped because Qt warns on an
        // empty list.
        const QStringList watched = m_pictureWatch->files() + m_pictureWatch->directories();
        if (!watched.isEmpty())
            m_pictureWatch->removePaths(watched);
    }
    // Every element goes, whatever its name (a name edited away included);
    // the selection handles stay.
    QList<QPointer<QObject>> elements;
    for (QObject *child : children()) {
        if (qobject_cast<DisplayElement *>(child))
            elements.append(child);
    }
    for (const QPointer<QObject> &child : qAsConst(elements))
        delete child.data();
    m_numbering.clear();
}

void Canvas::notifyNeedSave()
{
    emit emitNeedSave();
}

void Canvas::reloadBackground()
{
    // A colour background only repaints. An image background goes through showPictureAgain, so
    // elements showing the same file reload as well.
    if (m_backgroundType == ColorBackground)
        applyBackground();
    else
        showPictureAgain(ElementPicture::fileOf(m_backgroundImagePath));
}

void Canvas::slotRaise()
{
    // Without a current widget nothing moves and the theme is not marked changed.
    if (!m_currentWidget)
        return;
    m_currentWidget->raise();
    emit emitNeedSave();
}

void Canvas::slotLower()
{
    if (!m_currentWidget)
        return;
    m_currentWidget->lower();
    emit emitNeedSave();
}

void Canvas::applyBackground()
{
    // Preview mode leaves the palette and m_backgroundPicture alone, so m_backgroundPicture stays
    // null and no picture is drawn.
    if (m_previewMode)
        return;
    // The palette is set when the background changes, not from each paint:
    // a picture brush made afresh never equals the last one, so setting it
    // while painting would paint again without end.
    QBrush brush(m_backgroundColor);
    // Cleared first: an unreadable picture or a switch to colour leaves a null pixmap, from which
    // paintEvent draws nothing.
    m_backgroundPicture = QPixmap();
    if (m_backgroundType != ColorBackground) {
        // The display draws nothing where its picture does not reach.
        brush = QBrush(Qt::black);
        // Read afresh: QPixmap's file cache could hand back the picture as
        // it was before the file was rewritten.
        const QImage picture = PictureFile::read(toAbsolutePath(m_backgroundImagePath));
        if (!picture.isNull())
            m_backgroundPicture = QPixmap::fromImage(picture);
        // Watched from here too, so a picture named in a loaded record is watched as soon as it is
        // applied.
        watchPicture(ElementPicture::fileOf(m_backgroundImagePath));
    }
    QPalette changed = palette();
    changed.setBrush(QPalette::Window, brush);
    setPalette(changed);
    update();
}

void Canvas::paintEvent(QPaintEvent *event)
{
    if (m_previewMode)
        return;
    // Only the dots inside the area to paint: a paint of a small area costs
    // the same on the largest canvas. Widget coordinates stay below
    // QWIDGETSIZE_MAX, far from overflowing when a pitch is added.
    const QRect area = event->rect() & rect();
    if (area.isEmpty())
        return;
    // Rounds up to the next multiple of gridPitch: with a pitch of 10, 23 gives 30 and 30 stays
    // 30.
    const auto firstOnGrid = [](int from) { return (from + gridPitch - 1) / gridPitch * gridPitch; };
    QVector<QPoint> row;
    QPainter painter(this);
    // Only the part of the exposed area that the pixmap covers is copied; a null pixmap has an
    // empty rect, so no picture is drawn.
    const QRect picture = area & m_backgroundPicture.rect();
    if (!picture.isEmpty())
        painter.drawPixmap(picture.topLeft(), m_backgroundPicture, picture);
    painter.setPen(dotColour);
    // Each row's dots go out in one drawPoints call, and row's storage is reused across rows.
    for (int y = firstOnGrid(area.top()); y <= area.bottom(); y += gridPitch) {
        row.clear();
        for (int x = firstOnGrid(area.left()); x <= area.right(); x += gridPitch)
            row.append(QPoint(x, y));
        painter.drawPoints(row.constData(), row.size());
    }
}
