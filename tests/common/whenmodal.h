#ifndef CORVANE_WHENMODAL_H
#define CORVANE_WHENMODAL_H

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs act on the modal dialog of type T once its exec() runs.
template <typename T>
void whenModal(std::function<void(T *)> act)
{
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
    });
}

#endif
