// Theme files: what opens, what is told on opening, the cipher they are stored
// in, and the pictures they name: where stored paths lead, which make a
// sequence, which are read.

#include "filetraps.h"
#include "picturefile.h"
#include "picturesequence.h"
#include "themecipher.h"
#include "themefile.h"
#include "themepaths.h"
#include "themerecord.h"

#include <QImage>
#include <QTextCodec>
#include <QtTest>

#include <utility>

namespace {

// The background record: a widgetParent of type 1 with a 320 x 240 geometry, the canvas every test
// theme starts with. Rows below change its size by replacing the text "320" or "240", each of
// which occurs only once.
QByteArray canvas()
{
    return "<widgetParent objectName=\"background\" type=\"1\"><geometry><x>0</x><y>0</y>"
           "<width>320</width><height>240</height></geometry></widgetParent>";
}

// The globalID repeats the type, so two records of one type share an id. Name and type are spliced
// in unescaped, so callers pass plain strings. Rows below swap in other font sizes by replacing
// ">0<", which, for the names used, only the size 0 produces.
QByteArray textRecord(const QByteArray &type, const QByteArray &name, int fontSize)
{
    return "<widget objectName=\"" + name + "\" type=\"" + type + "\" globalID=\"" + type + "\"><font><fontSize>"
        + QByteArray::number(fontSize) + "</fontSize></font></widget>";
}

// A theme of one static text holding text, in its record and in its name.
QDomDocument textTheme(const QString &text)
{
    QDomDocument document;
    QDomElement ui = document.createElement("ui");
    document.appendChild(ui);
    QDomElement canvasRecord = document.createElement("widgetParent");
    canvasRecord.setAttribute("type", "1");
    ui.appendChild(canvasRecord);
    QDomElement widget = document.createElement("widget");
    // The theme is built through the DOM rather than as bytes, so characters XML cannot hold reach
    // the writer unchanged. Putting the text in an attribute as well checks attribute values the
    // same way as element text.
    widget.setAttribute("objectName", text);
    widget.setAttribute("type", "2");
    ThemeRecord::appendText(document, widget, "text", text);
    ui.appendChild(widget);
    return document;
}

} // namespace

class tst_ThemeFile : public QObject
{
    Q_OBJECT

private slots:
    void textsReopenAsSaved_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reopened");
        QTest::newRow("vertical tab") << "a\vb" << "ab";
        QTest::newRow("NUL and unit separator") << QString("a") + QChar(0) + "b" + QChar(0x1F) << "ab";
        // U+FFFE and U+FFFF are not XML characters, and both disappear.
        QTest::newRow("U+FFFE and U+FFFF") << QString("a") + QChar(0xFFFE) + QChar(0xFFFF) << "a";
        // Lone surrogates encode no character and are dropped, while the next row's pair, one
        // emoji, survives whole.
        QTest::newRow("lone surrogates") << QString("a") + QChar(0xD800) + "b" + QChar(0xDC00) << "ab";
        QTest::newRow("surrogate pair kept") << QString::fromUtf8("a😀") << QString::fromUtf8("a😀");
        // XML parsing turns a literal carriage return into a line feed and, inside attributes,
        // turns tabs and line breaks into spaces, so these can only come back if the writer stores
        // them as character references.
        QTest::newRow("tab, line feed, carriage return kept") << "a\tb\nc\rd" << "a\tb\nc\rd";
        QTest::newRow("empty") << "" << "";
        // A parser may treat text of blanks alone as ignorable space, yet it must still come back.
        QTest::newRow("one blank") << " " << " ";
        QTest::newRow("blanks and a line break") << "  \n\t " << "  \n\t ";
    }

    // What is saved always opens again, with the same text, but for the
    // characters XML cannot hold; white space alone is text like any other,
    // and saving what was opened writes the same bytes again.
    void textsReopenAsSaved()
    {
        QFETCH(QString, text);
        QFETCH(QString, reopened);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.ui");
        QVERIFY(ThemeFile::write(path, textTheme(text)));
        QDomDocument document;
        ThemeFile::ReadError error;
        QVERIFY2(ThemeFile::read(path, document, &error), qPrintable(error.message()));
        const QDomElement widget = document.documentElement().firstChildElement("widget");
        QCOMPARE(ThemeRecord::childText(widget, "text"), reopened);
        QCOMPARE(widget.attribute("objectName"), reopened);
        // The plain bytes of two saves are compared, so saving an opened theme must give the same
        // escaping, attribute order and encoding as the first save.
        QByteArray first;
        QVERIFY(readCipherFile(path, first));
        QVERIFY(ThemeFile::write(path, document));
        QByteArray second;
        QVERIFY(readCipherFile(path, second));
        QCOMPARE(second, first);
    }

    void unusableFilesFailAlike_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<bool>("enciphered");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("reason");
        using F = ThemeFile::Fault;
        // A null array writes no file at all, whereas the empty row uses a non-null empty array,
        // so an empty file is written.
        QTest::newRow("missing") << QByteArray() << true << int(F::Missing) << "it does not exist";
        QTest::newRow("not enciphered") << "<ui>" + canvas() + "</ui>" << false << int(F::NotATheme) << "no theme file";
        QTest::newRow("empty") << QByteArray("") << true << int(F::NotATheme) << "no theme file";
        QTest::newRow("not well-formed") << "<ui>" + canvas() << true << int(F::NotWellFormed) << "not well-formed";
        // The nesting limit is 64 levels, so the reader must give up on this document long before
        // its 100000th level.
        QTest::newRow("nested 100000 levels") << QByteArray("<w>").repeated(100000) + QByteArray("</w>").repeated(100000)
                                              << true << int(F::TooDeep) << "deeper than 64";
        // Each text record brings a font and a fontSize element with it, so 50000 records exceed
        // the limit many times over; the next row's 1000 records still open.
        QTest::newRow("50000 elements") << "<ui>" + canvas() + textRecord("2", "T", 12).repeated(50000) + "</ui>"
                                        << true << int(F::TooManyElements) << "more than 1000 elements";
        QTest::newRow("1000 elements") << "<ui>" + canvas() + textRecord("2", "T", 12).repeated(1000) + "</ui>"
                                       << true << int(F::None) << "";
        QTest::newRow("a record of 20000 children")
            << "<ui>" + canvas() + "<widget type=\"2\">" + QByteArray("<fontColor>ff000000</fontColor>").repeated(20000)
                   + "</widget></ui>" << true << int(F::TooManyChildren)
            << "more than 256 elements inside one \"widget\" (line 1)";
        // 256 children inside the record are still allowed, so that limit is inclusive; the 255 b
        // elements sit directly in ui, beside the records.
        QTest::newRow("256 children of a record and beside the records")
            << "<ui>" + canvas() + "<widget type=\"2\">" + QByteArray("<a/>").repeated(256) + "</widget>"
                   + QByteArray("<b/>").repeated(255) + "</ui>" << true << int(F::None) << "";
        // A document type naming a file outside is refused, even though no entity from it is used.
        QTest::newRow("external definitions")
            << "<!DOCTYPE ui SYSTEM \"theme.dtd\"><ui>" + canvas() + "</ui>" << true << int(F::ExternalDefinitions)
            << "names the document type definition theme.dtd outside the file";
        QTest::newRow("an entity from a file outside it")
            << "<!DOCTYPE ui [<!ENTITY deg SYSTEM \"deg.txt\">]><ui>" + canvas() + "</ui>" << true
            << int(F::ExternalDefinitions) << "its document type definition names files outside it";
        // &deg; is declared nowhere. Because the internal subset holds a parameter entity
        // reference, XML does not count an undeclared entity as a well-formedness error, so the
        // reader must find and report it itself.
        QTest::newRow("an entity its type definition leaves to another")
            << "<!DOCTYPE ui [<!ENTITY % e \"\"> %e;]><ui>" + canvas() + "<n>&deg;</n></ui>" << true
            << int(F::ExternalDefinitions) << "the entity &deg; (line 1) is declared outside the file";
        // An entity declared inside the file, here as a character reference, opens normally.
        QTest::newRow("an entity declared inside it")
            << "<!DOCTYPE ui [<!ENTITY deg \"&#176;\">]><ui>" + canvas() + "</ui>" << true << int(F::None) << "";
        // The bytes are UTF-16 rather than UTF-8, so the reader must take the encoding from the
        // document itself.
        QTest::newRow("UTF-16 with a byte order mark")
            << QTextCodec::codecForName("UTF-16LE")->fromUnicode(QString::fromUtf8("<ui>" + canvas() + "</ui>"))
            << true << int(F::None) << "";
        // Only a widgetParent of type 1 serves as the canvas, as in canvas(); one of type 2 leaves
        // the theme without a canvas.
        QTest::newRow("no canvas") << QByteArray("<ui><widgetParent type=\"2\"/></ui>") << true << int(F::NoCanvas)
                                   << "no background";
        // Replacing "320" makes the width 170000 against the 4096 side limit; the next row shows
        // that 4096 x 4096 itself opens, so the limit is inclusive.
        QTest::newRow("canvas 170000 wide") << "<ui>" + canvas().replace("320", "170000") + "</ui>" << true
                                            << int(F::CanvasTooLarge) << "170000 x 240 is larger than 4096 x 4096";
        QTest::newRow("canvas 4096 square") << "<ui>" + canvas().replace("320", "4096").replace("240", "4096")
                + "</ui>" << true << int(F::None) << "";
    }

    void unusableFilesFailAlike()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, enciphered);
        QFETCH(int, fault);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.ui");
        QByteArray bytes = content;
        // Ciphering twice cancels out, as the cipher tests show, so ciphering here before
        // writeCipherFile ciphers again leaves the plain XML on disk.
        if (!enciphered)
            cipherData(bytes); // written as it stands
        if (!content.isNull())
            QVERIFY(writeCipherFile(path, bytes));
        QDomDocument document;
        ThemeFile::ReadError error;
        // read returns true exactly when it reports no fault, and the fault number must match the
        // row.
        QCOMPARE(ThemeFile::read(path, document, &error), fault == int(ThemeFile::Fault::None));
        QCOMPARE(int(error.fault), fault);
        if (fault == int(ThemeFile::Fault::None))
            return;
        // A failed read leaves the document null, so no partly built tree reaches the caller.
        QVERIFY(document.isNull());
        // Every failure message starts with the same sentence naming the path, and the row's
        // reason must appear somewhere after it.
        QVERIFY2(error.message().startsWith("The theme file " + path + " cannot be opened: "), qPrintable(error.message()));
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }

    void openingChanges_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QStringList>("changes");
        // Sizes 1000 and 1 are the two ends of the range a theme holds, so neither is changed and
        // nothing is reported.
        QTest::newRow("as stored") << textRecord("2", "T", 1000) + textRecord("5", "N", 1) << QStringList();
        // Font sizes are read as numbers and brought into range. 5000 is clamped to 1000, 20.5
        // rounds up to 21, the leading 20 of "20pt" is kept, and -2, below 1, leaves the default
        // size in place.
        QTest::newRow("font sizes not whole or out of range")
            << textRecord("6", "Clock", 5000) + textRecord("2", "A", 0).replace(">0<", ">20.5<")
                   + textRecord("5", "B", 0).replace(">0<", ">20pt<") + textRecord("3", "C", -2)
            << QStringList{"The font size \"5000\" of \"Clock\" is changed to 1000 points, the largest a theme holds.",
                           "The font size \"20.5\" of \"A\" is changed to 21 points.",
                           "The font size \"20pt\" of \"B\" is changed to 20 points.",
                           "The font size \"-2\" of \"C\" is no size of 1 to 1000 points; the element keeps the "
                           "default size."};
        // -99999999999 does not fit an int and becomes 0, the width with no number becomes 1 and
        // the negative delay becomes 0. The message about lying off the screen comes first, before
        // the single changes.
        QTest::newRow("numbers out of range or no number")
            << QByteArray("<widget objectName=\"P\" type=\"4\"><geometry><x>-99999999999</x><y>7</y><width>w</width>"
                          "</geometry><imageDelay>-5</imageDelay></widget>")
            << QStringList{"\"P\" lies off the screen or has no width or height, where it cannot be selected; "
                           "it is brought onto the screen.",
                           "The x \"-99999999999\" of \"P\" is changed to 0.",
                           "The width \"w\" of \"P\" is changed to 1.",
                           "The imageDelay \"-5\" of \"P\" is changed to 0."};
        // At x -15, the 16-pixel-wide record still covers column 0, and at y 239 its top row is
        // the screen's last, so one pixel shows and nothing moves.
        QTest::newRow("one pixel on the screen stays")
            << QByteArray("<widget objectName=\"O\" type=\"4\"><geometry><x>-15</x><y>239</y><width>16</width>"
                          "<height>16</height></geometry></widget>")
            << QStringList();
        // Ending at x -30, the record lies 30 pixels left of the screen; moved to -10 with its
        // width of 20, it shows in columns 0 to 9.
        QTest::newRow("out of reach: 30 px left of the screen, no height")
            << QByteArray("<widget objectName=\"F\" type=\"2\"><geometry><x>-50</x><y>100</y><width>20</width>"
                          "<height>0</height></geometry></widget>")
            << QStringList{"\"F\" lies off the screen or has no width or height, where it cannot be selected; "
                           "it is brought onto the screen.",
                           "The x \"-50\" of \"F\" is changed to -10.",
                           "The height \"0\" of \"F\" is changed to 1."};
        // With a height of 30, y 230 covers rows 230 to 239 of the 240-high screen, the same 10
        // pixels that stay visible in the row before.
        QTest::newRow("out of reach: below the screen")
            << QByteArray("<widget objectName=\"B\" type=\"2\"><geometry><x>10</x><y>5000</y><width>20</width>"
                          "<height>30</height></geometry></widget>")
            << QStringList{"\"B\" lies off the screen or has no width or height, where it cannot be selected; "
                           "it is brought onto the screen.",
                           "The y \"5000\" of \"B\" is changed to 230."};
        // A and B, both of type 2, get the id 2 from textRecord; the first holder, A, keeps it and
        // B is moved. 258 exceeds that id by 256, which the message treats as the same id to the
        // display. The name message comes last, from sharedNames.
        QTest::newRow("ids and names held twice, ids one to the display")
            << textRecord("2", "A", 12) + textRecord("2", "B", 12) + textRecord("6", "A", 12)
                   + textRecord("5", "D", 12).replace("globalID=\"5\"", "globalID=\"258\"")
            << QStringList{"\"B\" has the id 2 of \"A\", by which the display tells elements apart; it gets a free one.",
                           "\"D\" has the id 258, which the display cannot tell from the id 2 of \"A\"; it gets a "
                           "free one.",
                           "2 elements are named \"A\"."};
        // Six hex digits gain the alpha ff and a leading # is dropped, while text that is no
        // colour becomes ff000000. The eight-digit colours 80ff0000 and ffffffff are taken as
        // written and not mentioned.
        QTest::newRow("colours written by hand")
            << QByteArray("<widget objectName=\"C\" type=\"2\"><font><fontColor>#ff0000</fontColor></font>"
                          "<backgroundColor>ffffffff</backgroundColor></widget><widget objectName=\"B\" type=\"3\" globalID=\"1\">"
                          "<style><bgColor>ff0000</bgColor><fgColor>80ff0000</fgColor><frameColor>?</frameColor>"
                          "</style></widget>")
            << QStringList{"The colour \"#ff0000\" of \"C\" is read as ffff0000.",
                           "The colour \"ff0000\" of \"B\" is read as ffff0000.",
                           "The colour \"?\" of \"B\" is read as ff000000."};
        // Kinds 9 and 1 count as unknown in a widget record, while 2, a static text, is known; one
        // sentence gives the count.
        QTest::newRow("unknown kinds")
            << textRecord("9", "A", 12) + textRecord("1", "B", 12) + textRecord("2", "C", 12)
            << QStringList{"This theme holds 2 elements that this version cannot show; saving will not keep them."};
    }

    // What opening in the designer will change, or finds amiss, is said.
    void openingChanges()
    {
        QFETCH(QByteArray, records);
        QDomDocument document;
        // parse works on plain bytes, so no file and no cipher are involved.
        QVERIFY(ThemeFile::parse("<ui>" + canvas() + records + "</ui>", document));
        // The sharedNames messages are appended after the openingChanges ones, which fixes the
        // order each row lists.
        QTEST(ThemeFile::openingChanges(document, QString()) + ThemeFile::sharedNames(document), "changes");
    }

    void rc4MatchesPublishedVectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("Key/Plaintext") << QByteArray("Key") << QByteArray("Plaintext")
                                       << QByteArray::fromHex("bbf316e8d940af0ad3");
        QTest::newRow("Secret/Attack at dawn") << QByteArray("Secret") << QByteArray("Attack at dawn")
                                               << QByteArray::fromHex("45a01f645fc35b383552544b9bf5");
    }

    void rc4MatchesPublishedVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        quint8 state[256];
        rc4Init(state, reinterpret_cast<const quint8 *>(key.constData()), quint8(key.size()));
        QByteArray buffer = plain;
        rc4Crypt(state, reinterpret_cast<quint8 *>(buffer.data()), quint32(buffer.size()));
        QCOMPARE(buffer.toHex(), cipher.toHex());
    }

    // The fixed key's keystream; ciphering twice gives the plain bytes back, and
    // a shared copy keeps its bytes.
    void fixedKeyKeystream()
    {
        const QByteArray zeros(16, '\0');
        QByteArray data = zeros;
        cipherData(data);
        QCOMPARE(data.toHex(), QByteArray("9fae0f982cde54f39be32bb70c4ac63d"));
        QByteArray copy = data;
        cipherData(copy);
        QCOMPARE(copy, zeros);
        QCOMPARE(data.toHex(), QByteArray("9fae0f982cde54f39be32bb70c4ac63d"));
    }

    void roundTripThroughFile_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QByteArray all;
        for (int i = 0; i < 1000; ++i)
            all.append(char(i * 7));
        QTest::newRow("every byte value") << all;
    }

    // Written over a longer file, which it replaces entirely.
    void roundTripThroughFile()
    {
        QFETCH(QByteArray, plain);
        QTemporaryDir dir;
        const QString path = dir.filePath("theme.ui");
        QByteArray longer(2000, 'x');
        QVERIFY(writeCipherFile(path, longer));
        QByteArray data = plain;
        QString error;
        QVERIFY(writeCipherFile(path, data, &error));
        QVERIFY(error.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), data); // the caller's array holds the ciphertext
        QByteArray read;
        QVERIFY(readCipherFile(path, read));
        QCOMPARE(read, plain);
    }

    // Failures say why and leave the caller's bytes and the disk alone.
    void failuresAreReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing-folder/theme.ui");
        QByteArray data("<ui/>");
        QString error;
        QVERIFY(!writeCipherFile(path, data, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(data, QByteArray("<ui/>"));
        QVERIFY(!QFile::exists(path));
        error.clear();
        QVERIFY(!readCipherFile(dir.filePath("absent.ui"), data, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(data, QByteArray("<ui/>"));
    }

    void pathConversions_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("absolute");
        QTest::addColumn<QString>("backToStored");
        const QString t = QStringLiteral("/home/u/theme_a/");
        // Making a path absolute keeps ".." as written; making it relative again resolves it, and
        // since c.png lies inside the theme it gets back a "./" form.
        QTest::newRow("parent step inside the theme") << t << "./images/../c.png" << t + "images/../c.png"
                                                      << "./c.png";
        // Once resolved, this path leaves the theme folder, so it is kept absolute rather than
        // stored as relative.
        QTest::newRow("parent step out of the theme") << t << "./../c.png" << t + "../c.png" << t + "../c.png";
        QTest::newRow("hidden folder") << t << "./.hidden/a.png" << t + ".hidden/a.png" << "./.hidden/a.png";
        // "..png" is a file name, not a parent step, so the path stays inside the theme.
        QTest::newRow("file named ..png") << t << "./..png" << t + "..png" << "./..png";
        // Only a leading "./" marks a stored path as relative to the theme, so this one passes
        // through unchanged in both directions.
        QTest::newRow("\".\" but not \"./\": as it stands") << t << ".hidden/a.png" << ".hidden/a.png"
                                                         << ".hidden/a.png";
        // The "./" inside the folder's own name must not be taken as the marker that gets
        // replaced.
        QTest::newRow("folder named with \"./\"") << "/home/u/My Themes v2./" << "./images/a.png"
                                                << "/home/u/My Themes v2./images/a.png" << "./images/a.png";
        // As text, theme_a is a prefix of theme_a2, but it is not its folder, so the path stays
        // absolute.
        QTest::newRow("sibling folder, no trailing slash") << "/home/u/theme_a" << "/home/u/theme_a2/b.png"
                                                           << "/home/u/theme_a2/b.png" << "/home/u/theme_a2/b.png";
        QTest::newRow("no theme open") << QString() << "/tmp/b.png" << "/tmp/b.png" << "/tmp/b.png";
    }

    void pathConversions()
    {
        QFETCH(QString, folder);
        QFETCH(QString, stored);
        QFETCH(QString, absolute);
        QCOMPARE(toAbsolutePath(stored, folder), absolute);
        QTEST(toRelativePath(absolute, folder), "backToStored");
    }

    void laterFrames_data()
    {
        QTest::addColumn<QStringList>("there");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("later");
        // Frames are counted from 0: a name is a later frame when frame 0 of the same stem exists,
        // with or without gaps, as the next two rows show.
        QTest::newRow("the next frame") << QStringList{"seq0.bmp", "seq1.bmp"} << "seq2.bmp" << true;
        QTest::newRow("a frame after a gap") << QStringList{"seq0.bmp"} << "seq5.bmp" << true;
        QTest::newRow("no frame 0") << QStringList{"seq1.bmp"} << "seq2.bmp" << false;
        // seq12 reads as stem seq with frame 12, for which no seq0 exists, or as stem seq1 with
        // frame 2, for which seq10 does; the second reading counts.
        QTest::newRow("frame 2 of seq1") << QStringList{"seq10.bmp"} << "seq12.bmp" << true;
        // 01 is no frame number because of its leading zero, and stem seq0 with frame 1 would need
        // seq00, which is absent.
        QTest::newRow("leading zero is no frame number") << QStringList{"seq0.bmp"} << "seq01.bmp" << false;
        // The frame number ends at the first dot, and everything from that dot on must match.
        QTest::newRow("rest after the first dot") << QStringList{"a0.b.png"} << "a1.b.png" << true;
        QTest::newRow("brackets are no pattern") << QStringList{"clock[1]0.png"} << "clock[1]1.png" << true;
    }

    void laterFrames()
    {
        QFETCH(QStringList, there);
        QFETCH(QString, name);
        QTemporaryDir dir;
        for (const QString &file : there)
            QVERIFY(QImage(2, 2, QImage::Format_RGB32).save(dir.filePath(file), "BMP"));
        QTEST(PictureSequence::isLaterFrameIn(dir.path(), name), "later");
    }

    void onlyUsablePicturesAreRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("sideLimit");
        QTest::addColumn<QString>("reason"); // empty: read
        QTest::newRow("missing") << "gone.png" << int(PictureFile::maxSide) << "the file does not exist";
        QTest::newRow("a folder") << "folder.png" << int(PictureFile::maxSide) << "a folder";
        QTest::newRow("a fifo") << "fifo.png" << int(PictureFile::maxSide) << "not a regular file";
        QTest::newRow("no picture") << "text.png" << int(PictureFile::maxSide) << "cannot be read as a picture";
        // The file holds only a header giving these sizes, so the size must be judged from it
        // without decoding pixels.
        QTest::newRow("16000 x 16000, judged by its header")
            << "huge.bmp" << int(PictureFile::maxSide) << "16000 x 16000 pixels, more than 4096 on a side";
        // Both sides are at the 4096 limit, and 4096 x 4096 is exactly the 16777216 pixels allowed
        // in all, so the read succeeds.
        QTest::newRow("4096 x 4096 at both limits") << "square.png" << int(PictureFile::maxSide) << "";
        QTest::newRow("4097 x 10 beyond the side limit") << "wide.png" << int(PictureFile::maxSide)
                                                         << "4097 x 10 pixels, more than 4096 on a side";
        QTest::newRow("4097 x 10 within a larger limit") << "wide.png" << 0xFFFF << "";
        // With the side limit raised to 0xFFFF, 60000 x 600 = 36000000 pixels still fails the
        // total of 16777216, which is 4096 x 4096.
        QTest::newRow("60000 x 600 beyond the pixels in all")
            << "long.bmp" << 0xFFFF << "60000 x 600 pixels, more than 16777216 pixels in all";
    }

    void onlyUsablePicturesAreRead()
    {
        QFETCH(QString, file);
        QFETCH(int, sideLimit);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QImage(4097, 10, QImage::Format_RGB32).save(dir.filePath("wide.png")));
        // A one-bit image filled with zeros keeps this 4096 x 4096 PNG small; the fill is needed
        // because a new QImage's pixels are not set.
        QImage square(4096, 4096, QImage::Format_Mono);
        square.fill(0);
        QVERIFY(square.save(dir.filePath("square.png")));
        QVERIFY(QDir(dir.path()).mkdir("folder.png"));
        // Opening a fifo for reading waits until a writer appears, so a reader that opened it
        // could wait without end.
        QVERIFY(makeFifo(dir.filePath("fifo.png")));
        for (const auto &[name, bytes] : {std::pair{"text.png", QByteArray("no picture")},
                                          std::pair{"huge.bmp", oversizedPictureHeader(16000, 16000)},
                                          std::pair{"long.bmp", oversizedPictureHeader(60000, 600)}})
            QVERIFY(writeFile(dir.filePath(name), bytes));
        const QString path = dir.filePath(file);
        Watchdog watchdog;
        QString why;
        const QImage image = PictureFile::read(path, &why, sideLimit);
        QCOMPARE(image.isNull(), !reason.isEmpty());
        QVERIFY2(why.contains(reason), qPrintable(why));
        // The size is still known when only the dimensions fail, since the header could be read;
        // fitsLimits holds only for files that are read.
        QCOMPARE(PictureFile::size(path).isValid(), reason.isEmpty() || reason.contains("pixels"));
        QCOMPARE(PictureFile::fitsLimits(path, sideLimit), reason.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ThemeFile)
#include "tst_themefile.moc"
