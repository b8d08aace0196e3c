// The windows as users see them: on a screen smaller than their pictures, in
// every interface language, at larger font settings and from the keyboard.

#include "connectdialog.h"
#include "desktoprun.h"
#include "dialogabout.h"
#include "elidingstyle.h"
#include "hidsimulator.h"
#include "ide.h"
#include "mainwindow.h"
#include "scalepicturedialog.h"
#include "scripteddialogs.h"
#include "settingsstore.h"
#include "startupimagedialog.h"
#include "themefixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

const char *const windowNames[] = {"main window", "theme editor", "settings", "about",
                                  "startup picture", "picture scaling"};

std::unique_ptr<QWidget> openWindow(const QString &name)
{
    if (name == "main window")
        return std::make_unique<MainWindow>();
    if (name == "theme editor")
        return std::make_unique<Ide>();
    if (name == "settings")
        return std::make_unique<ConnectDialog>();
    if (name == "about")
        return std::make_unique<DialogAbout>();
    if (name == "startup picture")
        return std::make_unique<StartupImageDialog>();
    auto scaling = std::make_unique<ScalePictureDialog>();
    scaling->setPicture(QString(), 240, 240);
    return scaling;
}

// Colours apart by more than a faint line is: summed over the channels.
int stronglyChanged(const QImage &before, const QImage &after)
{
    int count = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QColor a = before.pixelColor(x, y), b = after.pixelColor(x, y);
            count += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 150;
        }
    return count;
}

} // namespace

class tst_Windows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The forms' font family stands for the machine's sans serif: DejaVu.
        QVERIFY(fixture::loadTestFont());
        QFont::insertSubstitution("Microsoft YaHei UI", fixture::testFamily);
    }

    // A box that a test does not answer itself is answered here (cancelled)
    // and fails the test, which would otherwise wait on it until its time
    // limit.
    void init()
    {
        unasked = std::make_unique<ScriptedDialogs>();
        QVERIFY(QDir::setCurrent(workDir.path()));
        HidSimulator::instance().reset();
        HidSimulator::instance().setOpenFails(true);
        // The editor shows its design area only with a theme open.
        const QString theme = fixture::writeThemeFolder(workDir.path(), "demo", {fixture::textXml(0, 10, 10, "A")});
        QVERIFY(!theme.isEmpty() && setConfigUiPath(theme));
    }

    void cleanup() { failOnUnanswered(unasked); }

    // The offscreen screen (800 x 600) is smaller than both windows' pictures.
    void windowsFitTheScreen()
    {
        auto main = openWindow("main window");
        auto editor = openWindow("theme editor");
        for (QWidget *window : {main.get(), editor.get()}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
            QSizeGrip *grip = window->findChild<QSizeGrip *>();
            QVERIFY(grip && grip->isVisible() && window->maximumSize() != window->minimumSize());
        }
        // A download's result or error comes into view.
        auto *message = main->findChild<QLabel *>("label_msg");
        static_cast<MainWindow *>(main.get())->slotSetStatusBar("usb disconnect", 0);
        QTRY_COMPARE(message->visibleRegion().boundingRect(), message->rect());
        // The editor's pane keeps its tabs within the window's height.
        QTabBar *tabs = editor->findChild<QTabWidget *>()->tabBar();
        QScrollArea *area = editor->findChild<QScrollArea *>();
        QVERIFY(tabs->isVisible());
        QVERIFY(tabs->mapTo(area->widget(), QPoint(0, tabs->height())).y() <= area->viewport()->height());
    }

    void textsReadInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("dpi");
        for (const char *language : {"English", "zh_CN", "zh_CN_Traditional", "Korean", "Japanese"})
            QTest::newRow(language) << language << 96;
        for (const char *language : {"English", "Korean", "Japanese"})
            QTest::addRow("%s at 144 dpi", language) << language << 144;
    }

    // Nothing is cut at 96 dpi; larger fonts shorten only the picture
    // buttons, whose pictures fix their size, and those offer the whole text.
    void textsReadInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, dpi);
        if (dpi != 96 && !desktoprun::inChild()) {
            QByteArray output;
            QVERIFY2(desktoprun::passesOn({QStringLiteral("QT_FONT_DPI=%1").arg(dpi)}, QString(), &output),
                     output.constData());
            return;
        }
        QTranslator translator;
        if (language != "English") {
            QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/" + language + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        for (const QString name : windowNames) {
            auto window = openWindow(name);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->grab();
            if (auto *area = window->findChild<QScrollArea *>())
                area->widget()->grab(); // the parts scrolled out of view as well
            const QList<QWidget *> widgets = window->findChildren<QWidget *>();
            for (QWidget *widget : widgets) {
                const QString whole = ElidingStyle::shortenedText(widget);
                if (whole.isEmpty())
                    continue;
                const bool pictureButton = qobject_cast<QPushButton *>(widget)
                    && widget->styleSheet().contains("background-image");
                QVERIFY2(dpi > 96 && pictureButton, qPrintable(name + ": " + whole));
                QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
                QApplication::sendEvent(widget, &tip);
                QCOMPARE(QToolTip::text(), whole);
                QToolTip::hideText();
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }

    void focusIsSeenOnEveryControl_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : windowNames)
            QTest::newRow(name) << QString(name);
    }

    // Tab goes round the window's controls; each shows a clear ring where it
    // had none, or a faint line, before.
    void focusIsSeenOnEveryControl()
    {
        QFETCH(QString, name);
        auto window = openWindow(name);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // No window opens with the keys on a control that a stray Space
        // would close it with.
        QVERIFY(!QApplication::focusWidget()->objectName().contains("exit"));
        QSet<QWidget *> seen;
        for (QWidget *control = QApplication::focusWidget(); control && !seen.contains(control);
             control = QApplication::focusWidget()) {
            seen.insert(control);
            const QRect around = QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size())
                                     .adjusted(-3, -3, 3, 3) & window->rect();
            const QImage focused = window->grab(around).toImage();
            control->clearFocus();
            const QImage plain = window->grab(around).toImage();
            QVERIFY2(stronglyChanged(plain, focused) >= 3 * (around.width() + around.height()),
                     qPrintable(control->objectName()));
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Tab);
        }
        QVERIFY(seen.size() > 1);
    }

private:
    QTemporaryDir workDir;
    std::unique_ptr<ScriptedDialogs> unasked;
};

QTEST_MAIN(tst_Windows)
#include "tst_windows.moc"
