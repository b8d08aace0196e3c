// The small widgets every window uses: the title bar that moves a frameless
// window, and the standard dialogs behind hooks the tests can answer.

#include "standarddialogs.h"
#include "whenmodal.h"
#include "widgettitlebar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// One mouse event as it would reach the bar, at a (possibly fractional)
// screen position.
struct MouseStep
{
    QEvent::Type type;
    QPointF screenPos;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
};

// Delivered synchronously, so the bar has handled the event when send returns; the widget-local
// position is fixed at (5, 5), and only the screen position varies between steps.
void send(QWidget *target, const MouseStep &step)
{
    QMouseEvent event(step.type, QPointF(5, 5), QPointF(5, 5), step.screenPos, step.button,
                      step.buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A press names its button both as the event's button and as the only one held.
MouseStep press(QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    return {QEvent::MouseButtonPress, at, button, button};
}

// A move changes no button; held lists those still down, the left one by default.
MouseStep moveTo(QPointF at, Qt::MouseButtons held = Qt::LeftButton)
{
    return {QEvent::MouseMove, at, Qt::NoButton, held};
}

// A release names the button let go and reports none still held.
MouseStep release(QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    return {QEvent::MouseButtonRelease, at, button, Qt::NoButton};
}

// Same fixed-answer hook as in the dialog tests: it returns path whatever it is asked.
StandardDialogs::FileNameHook answering(const QString &path)
{
    return [path](QWidget *, const QString &, const QString &, const QString &) { return path; };
}

} // namespace

// Registered so these lists can be data-table columns; a Report pairs an event type, stored as
// int, with the point emitted alongside it.
Q_DECLARE_METATYPE(QList<MouseStep>)
using Report = QPair<int, QPoint>;
Q_DECLARE_METATYPE(QList<Report>)

class tst_Widgets : public QObject
{
    Q_OBJECT

private slots:
    // Each row lists the events sent and the emitMouseState signals expected; the expected points
    // are offsets from the press. In the first row, the press at (-0.5, 2.5) rounds to (-1, 3) and
    // the move at (-3.4, 7.5) rounds to (-3, 8), giving an offset of (-2, 5).
    void reportsMouseSteps_data()
    {
        QTest::addColumn<QList<MouseStep>>("steps");
        QTest::addColumn<QList<Report>>("reports");
        // Types are compared as ints, matching how reportsMouseSteps converts the spy's arguments.
        const int pressType = QEvent::MouseButtonPress;
        const int moveType = QEvent::MouseMove;
        const int releaseType = QEvent::MouseButtonRelease;

        // -0.5 rounds to -1 (half away from zero); rounding half up would give 0
        // and a delta of (-3, 0) instead.
        QTest::newRow("fractions round half away from zero")
            << QList<MouseStep>{press({-0.5, 2.5}), moveTo({-3.4, 7.5})}
            << QList<Report>{{pressType, {0, 0}}, {moveType, {-2, 5}}};
        // After the release, a move that still lists the left button as held is expected to emit
        // nothing; the release itself reports a zero offset.
        QTest::newRow("move after the release")
            << QList<MouseStep>{press({0, 0}), release({0, 0}), moveTo({20, 20})}
            << QList<Report>{{pressType, {0, 0}}, {releaseType, {0, 0}}};
        // A right press is reported, but a move holding only the right button emits nothing.
        QTest::newRow("right button arms but does not drag")
            << QList<MouseStep>{press({0, 0}, Qt::RightButton), moveTo({20, 20}, Qt::RightButton)}
            << QList<Report>{{pressType, {0, 0}}};
        // A move is reported once the left button is among those held, even though the press was
        // made with the right one.
        QTest::newRow("left button joins a right press")
            << QList<MouseStep>{press({0, 0}, Qt::RightButton),
                                moveTo({20, 20}, Qt::RightButton | Qt::LeftButton)}
            << QList<Report>{{pressType, {0, 0}}, {moveType, {20, 20}}};
    }

    // Replays the row's events on a fresh bar and turns each captured signal into a (type, point)
    // pair; argument 0 is read as a QEvent::Type and argument 1 as a point.
    void reportsMouseSteps()
    {
        QFETCH(QList<MouseStep>, steps);
        widgetTitleBar bar;
        QSignalSpy spy(&bar, &widgetTitleBar::emitMouseState);
        for (const MouseStep &step : steps)
            send(&bar, step);

        QList<Report> seen;
        for (const QList<QVariant> &args : spy)
            seen.append({int(args.at(0).value<QEvent::Type>()), args.at(1).toPoint()});
        QTEST(seen, "reports");
    }

    void eventsOfChildrenAreLeftAlone()
    {
        widgetTitleBar bar;
        // Parented to bar, so it is deleted along with the bar.
        auto *button = new QPushButton(&bar);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QSignalSpy spy(&bar, &widgetTitleBar::emitMouseState);

        // Events sent straight to the child must click it once and must not make the bar emit
        // anything.
        send(button, press({3, 3}));
        send(button, release({3, 3}));

        QCOMPARE(clicked.count(), 1);
        QCOMPARE(spy.count(), 0);
    }

    // An empty hook puts the real dialog back.
    void emptyHookRestoresTheRealDialog()
    {
        // Same check as in the dialog tests: set and then clear each hook, and the real dialog
        // must then show and be closed by its whenModal callback.
        StandardDialogs::setMessageHook([](const StandardDialogs::Message &) { return QMessageBox::Yes; });
        StandardDialogs::setMessageHook({});
        whenModal<QMessageBox>([](QMessageBox *box) {
            QCOMPARE(box->text(), QString("Replace it?"));
            QCOMPARE(box->informativeText(), QString("The old file is lost."));
            // No proves the real box answered, because the cleared hook would have said Yes.
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(StandardDialogs::showMessage({QMessageBox::Question, nullptr, "Title", "Replace it?",
                                               "The old file is lost.",
                                               QMessageBox::Yes | QMessageBox::No}),
                 QMessageBox::No);

        StandardDialogs::setColorHook([](const QColor &, QWidget *, const QString &) { return QColor(Qt::red); });
        StandardDialogs::setColorHook({});
        whenModal<QColorDialog>([](QColorDialog *dialog) {
            // The real colour dialog is expected to show the alpha channel.
            QVERIFY(dialog->testOption(QColorDialog::ShowAlphaChannel));
            dialog->reject();
        });
        // The test expects a rejected colour dialog to give an invalid colour.
        QVERIFY(!StandardDialogs::getColor(Qt::blue, nullptr, "Colour").isValid());

        StandardDialogs::setSaveFileNameHook(answering("/c"));
        StandardDialogs::setSaveFileNameHook({});
        whenModal<QFileDialog>([](QFileDialog *dialog) {
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            dialog->reject();
        });
        // The save-mode dialog is rejected, so an empty name comes back.
        QCOMPARE(StandardDialogs::getSaveFileName(nullptr, "Save", QDir::tempPath(), "*.txt"), QString());
    }
};

QTEST_MAIN(tst_Widgets)
#include "tst_widgets.moc"
