#ifndef CORVANE_WHENMODAL_H
#define CORVANE_WHENMODAL_H

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs act on the modal dialog of type T once its exec() runs. Another
// modal dialog found in its place, or a check that fails in act, closes the
// dialog open, so that the test ends at once instead of waiting on it until
// its time limit.
template <typename T>
void whenModal(std::function<void(T *)> act)
{
    QTimer::singleShot(0, [act] {
        const QPointer<QDialog> open(qobject_cast<QDialog *>(QApplication::activeModalWidget()));
        const auto closeOnFailure = qScopeGuard([&open] {
            if (QTest::currentTestFailed() && open && open->isVisible())
                open->reject();
        });
        auto *dialog = qobject_cast<T *>(open.data());
        QVERIFY2(dialog, open ? open->metaObject()->className() : "no modal dialog");
        act(dialog);
    });
}

#endif
