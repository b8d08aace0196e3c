/*
 * Tests the hook mechanism of StandardDialogs: each setter installs a function that answers in
 * place of a dialog and returns the hook it replaced, and an empty hook makes the call show the
 * real Qt dialog again. Each whenModal callback is set up before the blocking call that opens the
 * dialog, and that callback is what closes the dialog.
 */
#include "standarddialogs.h"
#include "whenmodal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Builds a file-name hook that ignores its parent, caption, folder and filter and returns path, so
// a test can tell which hook answered.
StandardDialogs::FileNameHook answering(const QString &path)
{
    return [path](QWidget *, const QString &, const QString &, const QString &) { return path; };
}

} // namespace

class tst_StandardDialogs : public QObject
{
    Q_OBJECT

private slots:
    void setterReturnsTheHookItReplaces()
    {
        // The first set returns an empty hook because no open hook was installed yet, so this slot
        // depends on running before any other slot installs one.
        QVERIFY(!StandardDialogs::setOpenFileNameHook(answering("/a")));
        const StandardDialogs::FileNameHook first = StandardDialogs::setOpenFileNameHook(answering("/b"));
        QVERIFY(first);
        // The replaced hook is handed back still callable and answers "/a", while the installed
        // one makes getOpenFileName answer "/b".
        QCOMPARE(first(nullptr, {}, {}, {}), QString("/a"));
        QCOMPARE(StandardDialogs::getOpenFileName(nullptr, {}, {}, {}), QString("/b"));
        // Each kind has its own hook: the save dialog is not the open one.
        QVERIFY(!StandardDialogs::setSaveFileNameHook({}));
        // Clearing hands back the "/b" hook, and the next clear returns empty, which leaves no
        // open hook installed for later slots.
        const StandardDialogs::FileNameHook second = StandardDialogs::setOpenFileNameHook({});
        QCOMPARE(second(nullptr, {}, {}, {}), QString("/b"));
        QVERIFY(!StandardDialogs::setOpenFileNameHook({}));
    }

    // An empty hook puts the real dialog back.
    void emptyHookRestoresTheRealDialog()
    {
        // Installing and then clearing checks that clearing works even after a hook was set; the
        // real box must then appear.
        StandardDialogs::setMessageHook([](const StandardDialogs::Message &) { return QMessageBox::Yes; });
        StandardDialogs::setMessageHook({});
        whenModal<QMessageBox>([](QMessageBox *box) {
            QCOMPARE(box->text(), QString("Replace it?"));
            QCOMPARE(box->informativeText(), QString("The old file is lost."));
            // The hook would have answered Yes, so getting No back shows that the real box ran.
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(StandardDialogs::showMessage({QMessageBox::Question, nullptr, "Title", "Replace it?",
                                               "The old file is lost.",
                                               QMessageBox::Yes | QMessageBox::No}),
                 QMessageBox::No);

        StandardDialogs::setColorHook([](const QColor &, QWidget *, const QString &) { return QColor(Qt::red); });
        StandardDialogs::setColorHook({});
        whenModal<QColorDialog>([](QColorDialog *dialog) {
            QVERIFY(dialog->testOption(QColorDialog::ShowAlphaChannel));
            dialog->reject();
        });
        // The test expects an invalid colour from a rejected dialog, which the red hook could not
        // have given.
        QVERIFY(!StandardDialogs::getColor(Qt::blue, nullptr, "Colour").isValid());

        StandardDialogs::setSaveFileNameHook(answering("/c"));
        StandardDialogs::setSaveFileNameHook({});
        whenModal<QFileDialog>([](QFileDialog *dialog) {
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            dialog->reject();
        });
        // AcceptSave tells the save dialog apart from the open one, and a rejected save dialog
        // yields an empty string.
        QCOMPARE(StandardDialogs::getSaveFileName(nullptr, "Save", QDir::tempPath(), "*.txt"), QString());
    }
};

QTEST_MAIN(tst_StandardDialogs)
#include "tst_standarddialogs.moc"
