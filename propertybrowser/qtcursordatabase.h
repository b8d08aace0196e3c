#ifndef CORVANE_QTCURSORDATABASE_H
#define CORVANE_QTCURSORDATABASE_H

#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QMap>
#include <QStringList>

// The table of cursor shapes offered for editing: each shape has a value (its
// row in the table, not its Qt shape number), a translated name and an icon.
// Filled once by the constructor; read-only afterwards.
class QtCursorDatabase
{
    Q_DECLARE_TR_FUNCTIONS(QtCursorDatabase)
public:
    QtCursorDatabase();

    // The process-wide table of the cursor manager; the cursor editor
    // factory keeps one of its own (editorInstance()).
    static QtCursorDatabase *instance();
    static QtCursorDatabase *editorInstance();

    QStringList cursorShapeNames() const;
    QMap<int, QIcon> cursorShapeIcons() const;
    QString cursorToShapeName(const QCursor &cursor) const;
    QIcon cursorToShapeIcon(const QCursor &cursor) const;
    // -1 for a shape outside the table.
    int cursorToValue(const QCursor &cursor) const;
    // The arrow for a value outside the table.
    QCursor valueToCursor(int value) const;

    // A shape already in the table is ignored.
    void appendCursor(Qt::CursorShape shape, const QString &name, const QIcon &icon);

private:
    QStringList m_cursorNames;
    QMap<int, QIcon> m_cursorIcons;
    QMap<int, Qt::CursorShape> m_valueToCursorShape;
    QMap<Qt::CursorShape, int> m_cursorShapeToValue;
};

#endif
