/*
 * Builds the table of cursor shapes offered for editing, where each shape gets a dense value equal
 * to its row, plus a translated name and an icon from the library's resources. Two separate global
 * tables exist: one for the cursor manager and one for the cursor editor factory. Both are created
 * lazily by Q_GLOBAL_STATIC, and each is filled in its constructor. Lookups map a QCursor to its
 * row through its shape, and a row back to a QCursor. A shape outside the table gives -1 on the
 * way in, and a value outside the table gives the default cursor on the way out. The names list
 * and icons map are returned whole for combo boxes.
 */
#include "qtcursordatabase.h"

// The icons live in this static library's resources, which the linker does
// not register on its own.
static void initCursorResources()
{
    // The lambda runs once per process, so the resources are registered only once, however many
    // tables are built.
    static const bool registered = [] {
        Q_INIT_RESOURCE(qtpropertybrowser);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {
QIcon cursorIcon(const char *file)
{
    // Example: "cursor-arrow.png" becomes ":/qtpropertybrowser/images/cursor-arrow.png".
    return QIcon(QStringLiteral(":/qtpropertybrowser/images/") + QLatin1String(file));
}
} // namespace

// Two independent instances, so the manager and the editor factory each read a table of their own.
Q_GLOBAL_STATIC(QtCursorDatabase, managerCursorDatabase)
Q_GLOBAL_STATIC(QtCursorDatabase, editorCursorDatabase)

QtCursorDatabase::QtCursorDatabase()
{
    initCursorResources();

    // The order of the calls fixes the values: Arrow is 0, Up Arrow is 1, and so on to Busy at 18.
    appendCursor(Qt::ArrowCursor, tr("Arrow"), cursorIcon("cursor-arrow.png"));
    appendCursor(Qt::UpArrowCursor, tr("Up Arrow"), cursorIcon("cursor-uparrow.png"));
    appendCursor(Qt::CrossCursor, tr("Cross"), cursorIcon("cursor-cross.png"));
    appendCursor(Qt::WaitCursor, tr("Wait"), cursorIcon("cursor-wait.png"));
    appendCursor(Qt::IBeamCursor, tr("IBeam"), cursorIcon("cursor-ibeam.png"));
    appendCursor(Qt::SizeVerCursor, tr("Size Vertical"), cursorIcon("cursor-sizev.png"));
    appendCursor(Qt::SizeHorCursor, tr("Size Horizontal"), cursorIcon("cursor-sizeh.png"));
    appendCursor(Qt::SizeFDiagCursor, tr("Size Backslash"), cursorIcon("cursor-sizef.png"));
    appendCursor(Qt::SizeBDiagCursor, tr("Size Slash"), cursorIcon("cursor-sizeb.png"));
    appendCursor(Qt::SizeAllCursor, tr("Size All"), cursorIcon("cursor-sizeall.png"));
    // Blank gets an empty icon.
    appendCursor(Qt::BlankCursor, tr("Blank"), QIcon());
    appendCursor(Qt::SplitVCursor, tr("Split Vertical"), cursorIcon("cursor-vsplit.png"));
    appendCursor(Qt::SplitHCursor, tr("Split Horizontal"), cursorIcon("cursor-hsplit.png"));
    appendCursor(Qt::PointingHandCursor, tr("Pointing Hand"), cursorIcon("cursor-hand.png"));
    appendCursor(Qt::ForbiddenCursor, tr("Forbidden"), cursorIcon("cursor-forbidden.png"));
    appendCursor(Qt::OpenHandCursor, tr("Open Hand"), cursorIcon("cursor-openhand.png"));
    appendCursor(Qt::ClosedHandCursor, tr("Closed Hand"), cursorIcon("cursor-closedhand.png"));
    appendCursor(Qt::WhatsThisCursor, tr("What's This"), cursorIcon("cursor-whatsthis.png"));
    appendCursor(Qt::BusyCursor, tr("Busy"), cursorIcon("cursor-busy.png"));
}

QtCursorDatabase *QtCursorDatabase::instance()
{
    return managerCursorDatabase();
}

QtCursorDatabase *QtCursorDatabase::editorInstance()
{
    return editorCursorDatabase();
}

void QtCursorDatabase::appendCursor(Qt::CursorShape shape, const QString &name, const QIcon &icon)
{
    // Ignoring a repeated shape keeps the values dense, so every value is a valid index into
    // m_cursorNames.
    if (m_cursorShapeToValue.contains(shape))
        return;
    // The next row number, taken before the append.
    const int value = m_cursorNames.size();
    m_cursorNames.append(name);
    m_cursorIcons.insert(value, icon);
    m_valueToCursorShape.insert(value, shape);
    // Both directions are filled together so cursorToValue and valueToCursor stay inverse to each
    // other.
    m_cursorShapeToValue.insert(shape, value);
}

QStringList QtCursorDatabase::cursorShapeNames() const { return m_cursorNames; }
QMap<int, QIcon> QtCursorDatabase::cursorShapeIcons() const { return m_cursorIcons; }

QString QtCursorDatabase::cursorToShapeName(const QCursor &cursor) const
{
    const int value = cursorToValue(cursor);
    // Checking for -1 keeps at() away from an out-of-range index.
    return value >= 0 ? m_cursorNames.at(value) : QString();
}

QIcon QtCursorDatabase::cursorToShapeIcon(const QCursor &cursor) const
{
    const int value = cursorToValue(cursor);
    return value >= 0 ? m_cursorIcons.value(value) : QIcon();
}

int QtCursorDatabase::cursorToValue(const QCursor &cursor) const
{
#ifndef QT_NO_CURSOR
    return m_cursorShapeToValue.value(cursor.shape(), -1);
#else
    Q_UNUSED(cursor);
    // Without cursor support no shape can be read, so every cursor is outside the table.
    return -1;
#endif
}

QCursor QtCursorDatabase::valueToCursor(int value) const
{
#ifndef QT_NO_CURSOR
    const auto found = m_valueToCursorShape.constFind(value);
    if (found != m_valueToCursorShape.cend())
        return QCursor(found.value());
#else
    Q_UNUSED(value);
#endif
    // Any value outside the table falls through to the default-constructed cursor.
    return QCursor();
}
