#include "fontmaker.h"

#include <QtTest>

// Without a graphical application there is no screen to ask.
class TestFontMakerNoScreen : public QObject
{
    Q_OBJECT

private slots:
    void missingScreenGivesReferenceDpi() { QCOMPARE(FontMaker::screenLogicalDpi(), 96.0); }
};

QTEST_GUILESS_MAIN(TestFontMakerNoScreen)
#include "tst_fontmaker_noscreen.moc"
