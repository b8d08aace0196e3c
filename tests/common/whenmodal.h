#ifndef CORVANE_WHENMODAL_H
#define CORVANE_WHENMODAL_H

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs act on the modal dialog of type T once its exec() runs. A check that
// fails in act closes the dialog, so that the test ends at once instead of
// waiting on it until its time limit.
template <typename T>
void whenModal(std::function<void(T *)> act)
{
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const QPointer<QDialog> open(dialog);
        act(dialog);
        if (QTest::currentTestFailed() && open && open->isVisible())
            open->reject();
    });
}

#endif
