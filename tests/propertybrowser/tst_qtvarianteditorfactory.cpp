/*
 * Checks that the variant editor factory gives each property type and sub-property the right
 * editor widget, and that editing such a widget reaches the variant manager and its valueChanged
 * signal. Further slots check that spin boxes show values outside 0..99 and that adding the
 * manager twice serves it once. They also check that removing the manager stops editor creation,
 * and that a tree browser, manager and factory can be torn down in several orders while editors
 * are open. editCases holds one EditCase per kind, shared by the data-driven test and the serving
 * test, and fillPage builds the page of mixed kinds used in teardown.
 */
#include "signalrecorder.h"

#include "qtbooledit.h"
#include "qtcursordatabase.h"
#include "qttreepropertybrowser.h"
#include "qtvarianteditorfactory.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <functional>

namespace {

// Type ids of the manager's enum and flag properties, read during static initialization.
const int enumType = QtVariantPropertyManager::enumTypeId();
const int flagType = QtVariantPropertyManager::flagTypeId();

// The property of `type` (or its sub-property number `sub`) gets an editor of
// `editorClass` (none: no editor). `edit`, where given, changes the editor as
// a user would and returns the value the edited property must then hold.
struct EditCase
{
    int type;
    int sub;
    QByteArray editorClass;
    std::function<QVariant(QWidget *)> edit;
};

// Calls the editor's setter with `value`.
template <class E, class A, class V>
std::function<QVariant(QWidget *)> set(void (E::*setter)(A), const V &value)
{
    // The value is captured by copy; the returned QVariant is what the property must hold after
    // the setter runs.
    return [setter, value](QWidget *editor) {
        (qobject_cast<E *>(editor)->*setter)(value);
        return QVariant::fromValue(value);
    };
}

std::function<QVariant(QWidget *)> type(const QString &text)
{
    // Types the text into the editor and presses Return; the property must then hold exactly that
    // text.
    return [text](QWidget *editor) {
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        return QVariant(text);
    };
}

// Picks the last entry; the value is its index.
QVariant pickLast(QWidget *editor)
{
    auto *box = qobject_cast<QComboBox *>(editor);
    // Treats the editor as a combo box; count - 1 is the index of its last entry.
    box->setCurrentIndex(box->count() - 1);
    return box->count() - 1;
}

const QMap<QString, EditCase> &editCases()
{
    // Built once on the first call; because QMap keeps its keys sorted, editorPerType's rows come
    // in alphabetical order.
    static const QMap<QString, EditCase> cases = [] {
        QMap<QString, EditCase> c;
        c["int"] = {QVariant::Int, -1, "QSpinBox", set(&QSpinBox::setValue, 7)};
        c["bool"] = {QVariant::Bool, -1, "QtBoolEdit", set(&QtBoolEdit::setChecked, true)};
        c["string"] = {QVariant::String, -1, "QLineEdit", type("abc")};
        c["enum"] = {enumType, -1, "QComboBox", pickLast};
        // Cursors compare by shape.
        c["cursor"] = {QVariant::Cursor, -1, "QComboBox", [](QWidget *editor) {
                           // Maps the chosen index to a cursor through the editor's cursor
                           // database and yields that cursor's shape as an int, matching what
                           // comparable() produces.
                           const int last = pickLast(editor).toInt();
                           return QVariant(int(QtCursorDatabase::editorInstance()->valueToCursor(last).shape()));
                       }};
        // Its dialog is the colour factory's own concern.
        c["colour"] = {QVariant::Color, -1, "QtColorEditWidget", nullptr};
        c["path"] = {1024, -1, "QtPathEditWidget", type("/tmp/b.png")};
        // Sub-property 0 of a rect gets a spin box, sub-property 0 of a font a combo box, and
        // sub-property 1 of a flag property a bool edit.
        c["rect x"] = {QVariant::Rect, 0, "QSpinBox", set(&QSpinBox::setValue, 7)};
        c["font family"] = {QVariant::Font, 0, "QComboBox", pickLast};
        c["flag bit"] = {flagType, 1, "QtBoolEdit", set(&QtBoolEdit::setChecked, true)};
        // A group and a whole rect get no editor of their own.
        c["no editor: group"] = {QtVariantPropertyManager::groupTypeId(), -1, QByteArray(), nullptr};
        c["no editor: rect"] = {QVariant::Rect, -1, QByteArray(), nullptr};
        return c;
    }();
    return cases;
}

QVariant comparable(const QVariant &value)
{
    // Turns a cursor into its shape as an int, so two cursors of the same shape compare equal;
    // other values pass through unchanged.
    return value.userType() == QMetaType::QCursor ? QVariant(int(value.value<QCursor>().shape())) : value;
}

// A property of every editable kind and of the compound kinds with editable
// sub-properties, in one group.
QtVariantProperty *fillPage(QtVariantPropertyManager *manager)
{
    QtVariantProperty *group = manager->addProperty(QtVariantPropertyManager::groupTypeId(), "page");
    for (const int type : {int(QVariant::Int), int(QVariant::Rect), int(QVariant::Font), enumType, 1024,
                           int(QVariant::Color), int(QVariant::Bool), int(QVariant::String), flagType}) {
        // Each property is named by its type number and gets both attribute lists whatever its
        // type.
        QtVariantProperty *property = manager->addProperty(type, QString::number(type));
        property->setAttribute("enumNames", QStringList{"a", "b"});
        property->setAttribute("flagNames", QStringList{"a", "b"});
        group->addSubProperty(property);
    }
    return group;
}

} // namespace

class tst_QtVariantEditorFactory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Adds a font file from a fixed system path to the application's font database before any
        // slot runs.
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    }

    void editorPerType_data()
    {
        QTest::addColumn<QString>("kind");
        const QStringList kinds = editCases().keys();
        // Adds one row for each EditCase key.
        for (const QString &kind : kinds)
            QTest::newRow(qPrintable(kind)) << kind;
    }

    void editorPerType()
    {
        QFETCH(QString, kind);
        const EditCase &c = *editCases().find(kind);
        QtVariantPropertyManager manager;
        QtVariantEditorFactory factory;
        factory.addPropertyManager(&manager);
        QtVariantProperty *property = manager.addProperty(c.type, "p");
        property->setAttribute("enumNames", QStringList{"a", "b", "c"});
        property->setAttribute("flagNames", QStringList{"a", "b", "c"});
        // A non-negative sub selects from the property's sub-properties; a null result fails the
        // QVERIFY below.
        QtVariantProperty *edited = c.sub < 0 ? property : manager.variantProperty(property->subProperties().value(c.sub));
        QVERIFY(edited);

        QWidget parent;
        QWidget *editor = factory.createEditor(edited, &parent);
        if (c.editorClass.isEmpty()) {
            QVERIFY(!editor);
            return;
        }
        QVERIFY(editor);
        // The class name must match exactly, so a subclass of the expected editor fails.
        QCOMPARE(QByteArray(editor->metaObject()->className()), c.editorClass);
        if (!c.edit)
            return;

        // Recording starts just before the edit, so only the edit's emissions are scanned.
        SignalRecorder recorder(&manager);
        const QVariant expected = comparable(c.edit(editor));
        QCOMPARE(comparable(edited->value()), expected);
        bool announced = false;
        // The last valueChanged for the edited property decides: it must carry the expected value
        // after the same cursor-to-shape conversion.
        for (int i = 0; i < recorder.count(); ++i) {
            if (recorder.emissions().at(i).name == "valueChanged" && recorder.pointerAt(i, 0) == edited)
                announced = comparable(recorder.argumentAt(i, 1).value<QVariant>()) == expected;
        }
        QVERIFY(announced);
    }

    void spinBoxShowsValuesBeyondItsOwnRange_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("shown");
        // sub selects the rect's sub-property, 0 for X and 2 for Width; -1 edits the property
        // itself.
        QTest::newRow("int 200") << QVariant(200) << -1 << 200;
        QTest::newRow("negative int") << QVariant(-7) << -1 << -7;
        QTest::newRow("width 200") << QVariant(QRect(0, 0, 200, 10)) << 2 << 200;
        QTest::newRow("negative x") << QVariant(QRect(-5, 0, 10, 10)) << 0 << -5;
    }

    // A spin box starts out limited to 0..99; the manager's range replaces that.
    void spinBoxShowsValuesBeyondItsOwnRange()
    {
        QFETCH(QVariant, value);
        QFETCH(int, sub);
        QtVariantPropertyManager manager;
        QtVariantEditorFactory factory;
        factory.addPropertyManager(&manager);
        QtVariantProperty *property = manager.addProperty(value.userType(), "p");
        property->setValue(value);
        QtProperty *edited = sub < 0 ? property : property->subProperties().value(sub);
        QWidget parent;
        auto *spinBox = qobject_cast<QSpinBox *>(factory.createEditor(edited, &parent));
        QVERIFY(spinBox);
        // QTEST compares the spin box's value with the row's shown column.
        QTEST(spinBox->value(), "shown");
    }

    // The factory serves the variant manager once, through its typed factories;
    // removed, it serves nothing and makes no editor.
    void servingFollowsTheVariantManager()
    {
        QtVariantPropertyManager manager;
        QtVariantEditorFactory factory;
        factory.addPropertyManager(&manager);
        // Adding the same manager twice must leave a single entry.
        factory.addPropertyManager(&manager);
        QCOMPARE(factory.propertyManagers().size(), 1);
        QList<QtVariantProperty *> editable;
        // Only top-level kinds that get an editor are added; sub-property cases and no-editor
        // cases are skipped.
        for (auto it = editCases().cbegin(); it != editCases().cend(); ++it) {
            if (it->sub < 0 && !it->editorClass.isEmpty())
                editable << manager.addProperty(it->type);
        }

        factory.removePropertyManager(&manager);
        QVERIFY(factory.propertyManagers().isEmpty());
        QWidget parent;
        for (QtVariantProperty *property : qAsConst(editable))
            QVERIFY2(!factory.createEditor(property, &parent), qPrintable(QString::number(property->propertyType())));
    }

    void buildUseDestroyWithOpenEditors_data()
    {
        QTest::addColumn<int>("doomedFirst");
        // With -1 the manager and factory are children of the browser, so deleting it deletes all
        // three; 0, 1 and 2 pick whether the browser, factory or manager goes first, and the other
        // two follow in browser, factory, manager order.
        QTest::newRow("browser owning manager and factory") << -1;
        QTest::newRow("browser first") << 0;
        QTest::newRow("factory first") << 1;
        QTest::newRow("manager first") << 2;
    }

    // The designer's property pane: a tree browser, a variant manager and a
    // variant factory, torn down in each order while editors are open.
    void buildUseDestroyWithOpenEditors()
    {
        QFETCH(int, doomedFirst);
        // Each of the five rounds builds, edits and tears down a new browser, manager and factory.
        for (int round = 0; round < 5; ++round) {
            auto *browser = new QtTreePropertyBrowser;
            QObject *owner = doomedFirst < 0 ? browser : nullptr;
            auto *manager = new QtVariantPropertyManager(owner);
            auto *factory = new QtVariantEditorFactory(owner);
            QVERIFY(browser->registerFactory(manager, factory));
            factory->addPropertyManager(manager);
            browser->addProperty(fillPage(manager));
            browser->show();

            auto *view = browser->findChild<QTreeWidget *>();
            int opened = 0;
            // Moving to a row closes the editor of the one before; the last stays open.
            for (QTreeWidgetItemIterator it(view); *it; ++it) {
                // Each row's value cell is made current and put into editing; spin boxes get round
                // + 1, so every round enters a different value.
                view->setCurrentItem(*it, 1);
                view->editItem(*it, 1);
                if (auto *spinBox = qobject_cast<QSpinBox *>(view->itemWidget(*it, 1)))
                    spinBox->setValue(round + 1);
                // Counts the rows that showed an editor right after editItem, and more than ten
                // are required.
                opened += view->itemWidget(*it, 1) ? 1 : 0;
            }
            QVERIFY(opened > 10);

            // Deletes the three objects one by one in the chosen order; with doomedFirst -1 only
            // the browser is deleted, and its children go with it.
            QList<QObject *> order{browser, factory, manager};
            if (doomedFirst > 0)
                order.move(doomedFirst, 0);
            if (doomedFirst < 0)
                order = {browser};
            for (QObject *doomed : qAsConst(order))
                delete doomed;
        }
    }
};

QTEST_MAIN(tst_QtVariantEditorFactory)
#include "tst_qtvarianteditorfactory.moc"
