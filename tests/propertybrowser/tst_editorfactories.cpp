/*
 * Tests the property browser's editor factories with a table-driven sweep over every factory kind,
 * plus checks of features particular to single factories. factoryCases builds a FactoryCase per
 * kind through makeCase, which binds a factory class, its manager class and its editor widget
 * class into type-erased lambdas; the enum and cursor kinds then replace some of those lambdas.
 * Fixture sets up a manager, a factory serving it and one property holding first, while Served
 * does the same with concrete member types for the specific tests. The sweep checks that editors
 * follow the manager, hand edits back, are cut off when their property, manager or connection
 * goes, and are deleted with their factory.
 */
#include "signalrecorder.h"

#include "qtabstracteditorfactory.h"
#include "qtboolpropertymanager.h"
#include "qtcharedit.h"
#include "qtchareditorfactory.h"
#include "qtcheckboxfactory.h"
#include "qtbooledit.h"
#include "qtcoloreditorfactory.h"
#include "qtcoloreditwidget.h"
#include "qtcursordatabase.h"
#include "qtcursoreditorfactory.h"
#include "qtdateeditfactory.h"
#include "qtdatetimeeditfactory.h"
#include "qtdoublespinboxfactory.h"
#include "qtenumeditorfactory.h"
#include "qtfonteditorfactory.h"
#include "qtfonteditwidget.h"
#include "qtkeysequenceeditorfactory.h"
#include "qtlineeditfactory.h"
#include "qtpatheditfactory.h"
#include "qtpatheditwidget.h"
#include "qtspinboxfactory.h"
#include "qttimeeditfactory.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

using Manager = QtAbstractPropertyManager;
using Factory = QtAbstractEditorFactoryBase;

// One factory kind of the sweep: how to give a property a value, read it back,
// read what an editor shows and edit as a user would. `first` and `second` are
// two different valid values.
struct FactoryCase
{
    std::function<Manager *()> makeManager;
    // Returns a new factory already serving the given manager. The caller takes ownership.
    std::function<Factory *(Manager *)> makeServingFactory;
    std::function<void(Manager *, QtProperty *, const QVariant &)> setValue;
    std::function<QVariant(Manager *, QtProperty *)> value;
    // Reads the value the editor widget currently shows. It returns an invalid QVariant if the
    // widget is not of the kind's editor class.
    std::function<QVariant(QWidget *)> shown;
    // Changes the editor the way a user would, so the value must travel from the editor to the
    // manager.
    std::function<void(QWidget *, const QVariant &)> edit;
    QVariant first;
    QVariant second;
};

// Value is the return type of M::value with references and const stripped, so setValue converts
// the QVariant to exactly that type before storing it. For example, the spin box row stores 40
// through v.value<Value>().
template <class F, class M, class E>
FactoryCase makeCase(const QVariant &first, const QVariant &second, std::function<QVariant(E *)> shown,
                     std::function<void(E *, const QVariant &)> edit)
{
    using Value = std::decay_t<decltype(std::declval<M>().value(nullptr))>;
    FactoryCase c;
    // The manager is returned raw. Fixture takes ownership of it in a unique_ptr.
    c.makeManager = [] { return new M; };
    c.makeServingFactory = [](Manager *manager) {
        auto *factory = new F;
        factory->addPropertyManager(static_cast<M *>(manager));
        return factory;
    };
    c.setValue = [](Manager *m, QtProperty *p, const QVariant &v) {
        static_cast<M *>(m)->setValue(p, v.value<Value>());
    };
    c.value = [](Manager *m, QtProperty *p) { return QVariant::fromValue(static_cast<M *>(m)->value(p)); };
    c.shown = [shown](QWidget *w) {
        E *editor = qobject_cast<E *>(w);
        // A widget of the wrong class yields an invalid QVariant, so a QCOMPARE against a real
        // value fails.
        return editor ? shown(editor) : QVariant();
    };
    c.edit = [edit](QWidget *w, const QVariant &v) { edit(qobject_cast<E *>(w), v); };
    c.first = first;
    c.second = second;
    return c;
}

// Clears first so the typed text replaces the old text, then presses Return, which commits the
// text for editors that report on editing finished. Passing this function as a path edit requires
// QtPathEditWidget* to convert to QLineEdit*.
void typeText(QLineEdit *edit, const QVariant &v)
{
    edit->clear();
    QTest::keyClicks(edit, v.toString());
    QTest::keyClick(edit, Qt::Key_Return);
}

// install must return the hook it replaced. The widget's first QToolButton child opens the dialog,
// which the installed hook answers instead. The previous hook is put back afterwards.
template <class W, class Hook, class Answer>
void answerDialog(W *widget, Hook install, Answer answer)
{
    const auto previous = install(answer);
    widget->template findChild<QToolButton *>()->click();
    install(previous);
}

// Maps a cursor shape number to the value the cursor database assigns it, which the cursor combo
// box uses as its item index.
int cursorValue(const QVariant &shape)
{
    return QtCursorDatabase::editorInstance()->cursorToValue(QCursor(Qt::CursorShape(shape.toInt())));
}

// Builds a fresh map on every call. Callers copy the case they need.
QMap<QString, FactoryCase> factoryCases()
{
    QMap<QString, FactoryCase> cases;
    cases["spin box"] = makeCase<QtSpinBoxFactory, QtIntPropertyManager, QSpinBox>(
        40, 7, [](QSpinBox *e) { return QVariant(e->value()); },
        [](QSpinBox *e, const QVariant &v) { e->setValue(v.toInt()); });
    cases["double spin box"] = makeCase<QtDoubleSpinBoxFactory, QtDoublePropertyManager, QDoubleSpinBox>(
        1.5, 2.25, [](QDoubleSpinBox *e) { return QVariant(e->value()); },
        [](QDoubleSpinBox *e, const QVariant &v) { e->setValue(v.toDouble()); });
    cases["check box"] = makeCase<QtCheckBoxFactory, QtBoolPropertyManager, QtBoolEdit>(
        true, false, [](QtBoolEdit *e) { return QVariant(e->isChecked()); },
        [](QtBoolEdit *e, const QVariant &v) { e->setChecked(v.toBool()); });
    cases["line edit"] = makeCase<QtLineEditFactory, QtStringPropertyManager, QLineEdit>(
        "alpha", "beta", [](QLineEdit *e) { return QVariant(e->text()); }, typeText);
    cases["path"] = makeCase<QtPathEditFactory, QtPathPropertyManager, QtPathEditWidget>(
        "/tmp/a.png", "/tmp/b.png", [](QtPathEditWidget *e) { return QVariant(e->text()); }, typeText);
    cases["date"] = makeCase<QtDateEditFactory, QtDatePropertyManager, QDateEdit>(
        QDate(2020, 1, 2), QDate(2021, 3, 4), [](QDateEdit *e) { return QVariant(e->date()); },
        [](QDateEdit *e, const QVariant &v) { e->setDate(v.toDate()); });
    cases["time"] = makeCase<QtTimeEditFactory, QtTimePropertyManager, QTimeEdit>(
        QTime(10, 11), QTime(13, 14), [](QTimeEdit *e) { return QVariant(e->time()); },
        [](QTimeEdit *e, const QVariant &v) { e->setTime(v.toTime()); });
    cases["date-time"] = makeCase<QtDateTimeEditFactory, QtDateTimePropertyManager, QDateTimeEdit>(
        QDateTime(QDate(2020, 1, 2), QTime(10, 11)), QDateTime(QDate(2021, 3, 4), QTime(13, 14)),
        [](QDateTimeEdit *e) { return QVariant(e->dateTime()); },
        [](QDateTimeEdit *e, const QVariant &v) { e->setDateTime(v.toDateTime()); });
    cases["key sequence"] = makeCase<QtKeySequenceEditorFactory, QtKeySequencePropertyManager, QKeySequenceEdit>(
        QKeySequence("Ctrl+A"), QKeySequence("Ctrl+B"),
        [](QKeySequenceEdit *e) { return QVariant(e->keySequence()); },
        [](QKeySequenceEdit *e, const QVariant &v) { e->setKeySequence(v.value<QKeySequence>()); });
    // The char editor is edited with a single key press of the character's Latin-1 code.
    cases["char"] = makeCase<QtCharEditorFactory, QtCharPropertyManager, QtCharEdit>(
        QChar('a'), QChar('b'), [](QtCharEdit *e) { return QVariant(e->value()); },
        [](QtCharEdit *e, const QVariant &v) { QTest::keyClick(e, v.toChar().toLatin1()); });
    // Clicking the tool button runs the hook instead of a real dialog, and the hook returns the
    // wanted colour.
    cases["colour"] = makeCase<QtColorEditorFactory, QtColorPropertyManager, QtColorEditWidget>(
        QColor(10, 20, 30), QColor(40, 50, 60), [](QtColorEditWidget *e) { return QVariant(e->value()); },
        [](QtColorEditWidget *e, const QVariant &v) {
            answerDialog(e, &QtColorEditWidget::setColorDialogHook,
                         [v](const QColor &, QWidget *, const QString &, QColorDialog::ColorDialogOptions) {
                             return v.value<QColor>();
                         });
        });
    cases["font"] = makeCase<QtFontEditorFactory, QtFontPropertyManager, QtFontEditWidget>(
        QFont("DejaVu Sans", 12), QFont("DejaVu Sans", 14), [](QtFontEditWidget *e) { return QVariant(e->value()); },
        [](QtFontEditWidget *e, const QVariant &v) {
            // The hook sets *ok to true so the returned font counts as accepted.
            answerDialog(e, &QtFontEditWidget::setFontDialogHook,
                         [v](bool *ok, const QFont &, QWidget *, const QString &, QFontDialog::FontDialogOptions) {
                             *ok = true;
                             return v.value<QFont>();
                         });
        });

    FactoryCase enumCase = makeCase<QtEnumEditorFactory, QtEnumPropertyManager, QComboBox>(
        1, 2, [](QComboBox *e) { return QVariant(e->currentIndex()); },
        [](QComboBox *e, const QVariant &v) { e->setCurrentIndex(v.toInt()); });
    // Names must exist before the value is set, since indices 1 and 2 need at least three entries
    // (0 = Left … 2 = Right).
    enumCase.setValue = [](Manager *m, QtProperty *p, const QVariant &v) {
        auto *manager = static_cast<QtEnumPropertyManager *>(m);
        manager->setEnumNames(p, {"Left", "Center", "Right"});
        manager->setValue(p, v.toInt());
    };
    cases["enum"] = enumCase;

    // Cursors are compared by shape; the combo box lists the cursor table.
    FactoryCase cursorCase = makeCase<QtCursorEditorFactory, QtCursorPropertyManager, QComboBox>(
        int(Qt::CrossCursor), int(Qt::WaitCursor),
        [](QComboBox *e) {
            return QVariant(int(QtCursorDatabase::editorInstance()->valueToCursor(e->currentIndex()).shape()));
        },
        [](QComboBox *e, const QVariant &v) { e->setCurrentIndex(cursorValue(v)); });
    // Cursor values travel as shape ints in QVariant. They are turned into a QCursor on setting
    // and back into a shape on reading, so comparisons are between ints.
    cursorCase.setValue = [](Manager *m, QtProperty *p, const QVariant &v) {
        static_cast<QtCursorPropertyManager *>(m)->setValue(p, QCursor(Qt::CursorShape(v.toInt())));
    };
    cursorCase.value = [](Manager *m, QtProperty *p) {
        return QVariant(int(static_cast<QtCursorPropertyManager *>(m)->value(p).shape()));
    };
    cases["cursor"] = cursorCase;
    return cases;
}

// One row per kind, named by its key. QMap yields the keys in sorted order.
void addKindRows()
{
    QTest::addColumn<QString>("kind");
    const QStringList kinds = factoryCases().keys();
    for (const QString &kind : kinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

// A manager, a factory serving it, and one property holding `first`.
struct Fixture
{
    // Members are initialised in declaration order, so the factory is made after the manager it
    // serves, and the property after both.
    explicit Fixture(const FactoryCase &c)
        : manager(c.makeManager()), factory(c.makeServingFactory(manager.get())),
          property(manager->addProperty("p"))
    {
        c.setValue(manager.get(), property, c.first);
    }

    // Held in unique_ptrs so tests can destroy the factory or the manager early with reset().
    std::unique_ptr<Manager> manager;
    std::unique_ptr<Factory> factory;
    QtProperty *property;
    // Parent of every editor. Declared last, it is destroyed first, so remaining editors go before
    // the factory and manager.
    QWidget parent;
};

// A factory serving a manager that holds one property, and a parent for
// its editors.
template <class M, class F>
struct Served
{
    // Runs after member initialisation, so the property already exists when the manager is handed
    // to the factory.
    Served() { factory.addPropertyManager(&manager); }

    template <class E>
    E *editor() { return qobject_cast<E *>(factory.createEditor(property, &parent)); }

    M manager;
    F factory;
    // Initialised after manager, which is declared before it.
    QtProperty *property = manager.addProperty("p");
    QWidget parent;
};

} // namespace

// The line and path editors take the rule as a validator, given at creation
// or later; an invalid rule leaves them without one. The text stays.
template <class M, class F>
static void checkValidator()
{
    // The value "abc1" is set before the rule and does not match it, yet it stays. Typing "a1b"
    // then gives "ab" because the validator rejects "1". The broken rule "[a-" removes the
    // validator, so "1" is accepted and the text becomes "ab1". A valid rule installs a validator
    // again.
    Served<M, F> s;
    s.manager.setValue(s.property, "abc1");
    s.manager.setRegExp(s.property, QRegExp("[a-z]*"));
    auto *edit = s.template editor<QLineEdit>();
    QCOMPARE(edit->text(), QString("abc1"));
    edit->clear();
    QTest::keyClicks(edit, "a1b");
    QCOMPARE(edit->text(), QString("ab"));

    s.manager.setRegExp(s.property, QRegExp("[a-"));
    QVERIFY(!edit->validator());
    QTest::keyClicks(edit, "1");
    QCOMPARE(edit->text(), QString("ab1"));
    s.manager.setRegExp(s.property, QRegExp("[0-9]*"));
    QVERIFY(edit->validator());
}

class tst_EditorFactories : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Registers the pointer type so QSignalSpy can record signals that carry it.
    void initTestCase() { qRegisterMetaType<QtProperty *>("QtProperty*"); }

    // Every factory, one row each.
    void editorsStayInStep_data() { addKindRows(); }

    // Every editor of a property shows the value it is given by the manager or
    // by another editor, without signals of its own; a closed one drops out,
    // and the factory takes the rest with it.
    void editorsStayInStep()
    {
        QFETCH(QString, kind);
        const FactoryCase c = factoryCases().value(kind);
        Fixture f(c);
        QWidget *a = f.factory->createEditor(f.property, &f.parent);
        QVERIFY(a);
        QCOMPARE(c.shown(a), c.first);
        // A null property, or one from a manager the factory does not serve, must yield no editor.
        QVERIFY(!f.factory->createEditor(nullptr, &f.parent));
        std::unique_ptr<Manager> other(c.makeManager());
        QVERIFY(!f.factory->createEditor(other->addProperty("q"), &f.parent));

        // An editor deleted right away must drop out without disturbing the other editors.
        delete f.factory->createEditor(f.property, &f.parent);
        QWidget *b = f.factory->createEditor(f.property, &f.parent);
        SignalRecorder fromA(a);
        SignalRecorder fromB(b);
        QSignalSpy changes(f.manager.get(), &Manager::propertyChanged);
        // One change in the manager gives exactly one propertyChanged. Both editors update without
        // emitting anything themselves.
        c.setValue(f.manager.get(), f.property, c.second);
        QCOMPARE(c.shown(a), c.second);
        QCOMPARE(c.shown(b), c.second);
        QCOMPARE(fromA.count() + fromB.count(), 0);
        QCOMPARE(changes.count(), 1);

        // An edit in b must reach the manager and from there update a.
        c.edit(b, c.first);
        QCOMPARE(c.value(f.manager.get(), f.property), c.first);
        QCOMPARE(c.shown(a), c.first);

        const QPointer<QWidget> guard(a);
        // Destroying the factory deletes its editors. The setValue that follows must not touch
        // them.
        f.factory.reset();
        QVERIFY(guard.isNull());
        c.setValue(f.manager.get(), f.property, c.second);
    }

    void editorOutlivingItsPropertyIsCutOff_data() { addKindRows(); }

    // A view closes editors some time after their row went; until then a late
    // edit must not reach the deleted property or manager.
    void editorOutlivingItsPropertyIsCutOff()
    {
        QFETCH(QString, kind);
        const FactoryCase c = factoryCases().value(kind);
        Fixture f(c);
        QWidget *editor = f.factory->createEditor(f.property, &f.parent);
        // The editor now outlives its property, and the edit on the next line must be ignored.
        delete f.property;
        c.edit(editor, c.second);

        QtProperty *fresh = f.manager->addProperty("fresh");
        QWidget *other = f.factory->createEditor(fresh, &f.parent);
        // Both editors now outlive the manager, and the edits that follow must reach neither it
        // nor its properties.
        f.manager.reset();
        c.edit(other, c.first);
        c.edit(editor, c.first);

        // cut loose, they are still the factory's to delete
        const QPointer<QWidget> guards[] = {editor, other};
        f.factory.reset();
        QVERIFY(!guards[0] && !guards[1]);
    }

    void removedManagerIsNoLongerServed_data() { addKindRows(); }

    void removedManagerIsNoLongerServed()
    {
        QFETCH(QString, kind);
        const FactoryCase c = factoryCases().value(kind);
        Fixture f(c);
        QWidget *editor = f.factory->createEditor(f.property, &f.parent);
        // After breakConnection the factory makes no new editors for this manager. The existing
        // editor stops following the manager and its edits no longer reach it, but the factory
        // still deletes it.
        f.factory->breakConnection(f.manager.get());
        QVERIFY(!f.factory->createEditor(f.property, &f.parent));
        c.setValue(f.manager.get(), f.property, c.second);
        QCOMPARE(c.shown(editor), c.first);
        c.edit(editor, c.first);
        QCOMPARE(c.value(f.manager.get(), f.property), c.second);
        const QPointer<QWidget> guard(editor);
        f.factory.reset();
        QVERIFY(guard.isNull());
    }

    // What differs from factory to factory.
    void spinBoxFollowsConstraints()
    {
        // Stepping up from 40 with step 5 stores 45 in the manager.
        Served<QtIntPropertyManager, QtSpinBoxFactory> s;
        s.manager.setRange(s.property, 0, 100);
        s.manager.setSingleStep(s.property, 5);
        s.manager.setValue(s.property, 40);

        auto *spinBox = s.editor<QSpinBox>();
        spinBox->stepUp();
        QCOMPARE(s.manager.value(s.property), 45);

        SignalRecorder fromEditor(spinBox);
        // Shrinking the range to 0–30 clamps the value to 30, and the editor takes the new maximum
        // and value without emitting anything.
        s.manager.setRange(s.property, 0, 30);
        QCOMPARE(spinBox->maximum(), 30);
        QCOMPARE(spinBox->value(), 30);
        s.manager.setSingleStep(s.property, 2);
        QCOMPARE(spinBox->singleStep(), 2);
        QCOMPARE(fromEditor.count(), 0);
    }

    void typingIsReportedWhenEditingFinishes_data()
    {
        QTest::addColumn<QString>("kind");
        // Only these kinds commit typed text on Return.
        for (const char *kind : {"spin box", "line edit", "path"})
            QTest::newRow(kind) << QString(kind);
    }

    // Keystrokes alone change nothing; Return hands the typed value over once.
    void typingIsReportedWhenEditingFinishes()
    {
        QFETCH(QString, kind);
        const FactoryCase c = factoryCases().value(kind);
        Fixture f(c);
        QWidget *editor = f.factory->createEditor(f.property, &f.parent);
        // The window must be shown and exposed for focus and key events to reach the editor.
        // Ctrl+A selects the old text so that typing replaces it.
        f.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.parent));
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);

        QSignalSpy changes(f.manager.get(), &Manager::propertyChanged);
        // For the spin box this types "7", and for the line edit "beta".
        QTest::keyClicks(editor, c.second.toString());
        QCOMPARE(changes.count(), 0);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(c.value(f.manager.get(), f.property), c.second);
    }

    void doubleSpinBoxDecimals()
    {
        // The manager keeps 1.2345 at full precision. An editor created at 2 decimals shows 1.23,
        // and raising decimals back to 4 shows 1.2345 again, with no signal from the editor and
        // the stored value unchanged.
        Served<QtDoublePropertyManager, QtDoubleSpinBoxFactory> s;
        s.manager.setDecimals(s.property, 4);
        s.manager.setValue(s.property, 1.2345);

        s.manager.setDecimals(s.property, 2);
        auto *coarse = s.editor<QDoubleSpinBox>();
        QCOMPARE(coarse->decimals(), 2);
        QCOMPARE(coarse->value(), 1.23);

        SignalRecorder fromEditor(coarse);
        s.manager.setDecimals(s.property, 4);
        QCOMPARE(coarse->decimals(), 4);
        QCOMPARE(coarse->value(), 1.2345);
        QCOMPARE(fromEditor.count(), 0);
        QCOMPARE(s.manager.value(s.property), 1.2345);
    }

    void regExpGivesValidator()
    {
        checkValidator<QtStringPropertyManager, QtLineEditFactory>();
        checkValidator<QtPathPropertyManager, QtPathEditFactory>();
    }

    // The path editor's dialog offers the manager's filter, also one set later.
    void pathFilterReachesTheEditor()
    {
        Served<QtPathPropertyManager, QtPathEditFactory> s;
        s.manager.setFilter(s.property, "Pictures (*.bmp)");
        auto *edit = s.editor<QtPathEditWidget>();
        QCOMPARE(edit->filter(), QString("Pictures (*.bmp)"));
        s.manager.setFilter(s.property, "Any (*)");
        QCOMPARE(edit->filter(), QString("Any (*)"));
    }

    void dateRangeChange()
    {
        // The old date 2020-06-15 lies before the new range, so it is clamped to 2021-01-01.
        Served<QtDatePropertyManager, QtDateEditFactory> s;
        s.manager.setValue(s.property, QDate(2020, 6, 15));

        auto *edit = s.editor<QDateEdit>();
        SignalRecorder fromEditor(edit);
        s.manager.setRange(s.property, QDate(2021, 1, 1), QDate(2021, 12, 31));
        QCOMPARE(edit->minimumDate(), QDate(2021, 1, 1));
        QCOMPARE(edit->date(), QDate(2021, 1, 1));
        QCOMPARE(fromEditor.count(), 0);
    }

    void enumNamesAndIcons()
    {
        // An editor made while there are no names is empty, with index -1. The same editor must
        // pick up names and value set later.
        Served<QtEnumPropertyManager, QtEnumEditorFactory> s;

        auto *empty = s.editor<QComboBox>();
        QCOMPARE(empty->count(), 0);
        QCOMPARE(empty->currentIndex(), -1);

        s.manager.setEnumNames(s.property, {"Left", "Center", "Right"});
        s.manager.setValue(s.property, 2);
        auto *combo = s.editor<QComboBox>();
        QCOMPARE(empty->count(), 3);
        QCOMPARE(empty->currentIndex(), 2);

        QSignalSpy changes(&s.manager, &QtEnumPropertyManager::valueChanged);
        // Shrinking the list to two names emits exactly one valueChanged, and the combo box index
        // follows the manager's value.
        s.manager.setEnumNames(s.property, {"Top", "Bottom"});
        QCOMPARE(combo->itemText(1), QString("Bottom"));
        QCOMPARE(combo->currentIndex(), s.manager.value(s.property));
        QCOMPARE(changes.count(), 1);

        QPixmap red(8, 8);
        red.fill(Qt::red);
        s.manager.setEnumIcons(s.property, {{0, QIcon(red)}});
        // Icons set on the manager appear in an editor created afterwards.
        auto *withIcons = s.editor<QComboBox>();
        QVERIFY(!withIcons->itemIcon(0).isNull());
    }

    void cursorEnumPropertyLivesWithItsEditors()
    {
        // The factory keeps an internal enum manager as a child. Each served property has one
        // inner property, shared by all its editors, which lives until the last editor is deleted:
        // after two editors there is one, after deleting one there is still one, after both there
        // are none.
        Served<QtCursorPropertyManager, QtCursorEditorFactory> s;
        const auto *inner = s.factory.findChild<QtEnumPropertyManager *>();

        QWidget *a = s.editor<QWidget>();
        QWidget *b = s.editor<QWidget>();
        QCOMPARE(inner->properties().size(), 1);
        delete a;
        QCOMPARE(inner->properties().size(), 1);
        delete b;
        QVERIFY(inner->properties().isEmpty());
    }
};

// Creates the application and runs every private slot of the test class.
QTEST_MAIN(tst_EditorFactories)
#include "tst_editorfactories.moc"
