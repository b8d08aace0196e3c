/*
 * Checks that the theme XML writer gives byte for byte what QDomDocument::save gives with a
 * four-space indent and UTF-8, and differs only in writing widget attributes in a fixed order.
 * qdomBytes is the reference serialization, and it is compared only where QDom's own attribute
 * order cannot show. A lone element can also be written at a chosen indent depth.
 */
#include "themexmlwriter.h"

#include <QTextStream>
#include <QtTest>

namespace {

QByteArray qdomBytes(const QDomDocument &doc)
{
    QByteArray bytes;
    // The text stream writes UTF-8 into the byte array, and the encoding named in the declaration
    // is taken from that stream.
    QTextStream stream(&bytes);
    stream.setCodec("UTF-8");
    doc.save(stream, 4, QDomNode::EncodingFromTextStream);
    // QTextStream buffers, so without the flush the returned bytes could be cut short.
    stream.flush();
    return bytes;
}

} // namespace

class TestThemeXmlWriter : public QObject
{
    Q_OBJECT

private slots:
    // Documents with at most one attribute per element, where QDom's hash order
    // cannot show: the writer's layout and escapes must be QDom's.
    void sameLayoutAsQDom_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("empty root") << QByteArray("<ui/>");
        QTest::newRow("nested text") << QByteArray(
            "<ui><widgetParent type=\"1\"><geometry><x>10</x><y/></geometry>"
            "<imagePath></imagePath></widgetParent></ui>");
        // This row covers the cases the writer must escape as QDom does: <, >, &, "]]>" and the
        // carriage return. Quotes, tabs and newlines in text stay as they are.
        QTest::newRow("escapes in text") << QByteArray(
            "<ui><text>a&lt;b&gt;c&amp;d\"e'f]]&gt;g&#xd;h\tline\nnext</text></ui>");
        // Inside an attribute, the quote, newline, tab and carriage return are escaped, while ">"
        // is kept as is.
        QTest::newRow("escapes in attribute") << QByteArray(
            "<ui><w objectName=\"a&quot;b&lt;c>&amp;d&#xa;e&#x9;f&#xd;]]>\"/></ui>");
        QTest::newRow("mixed content") << QByteArray("<ui><m>t<c/>u</m><n><c/>v</n></ui>");
        QTest::newRow("non-latin") << QByteArray("<ui><t>温度 ℃ 😀</t></ui>");
    }

    void sameLayoutAsQDom()
    {
        QFETCH(QByteArray, xml);
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        QCOMPARE(writeThemeDocument(doc), qdomBytes(doc));
    }

    void recordAttributesInFixedOrder()
    {
        QDomDocument doc;
        QDomElement root = doc.createElement("ui");
        doc.appendChild(root);
        QDomElement widget = doc.createElement("widget");
        widget.setAttribute("zeta", "z");
        widget.setAttribute("sameTypeID", "3");
        widget.setAttribute("alpha", "a");
        widget.setAttribute("type", "2");
        widget.setAttribute("globalID", "7");
        widget.setAttribute("parentName", "background");
        widget.setAttribute("objectName", "StaticText 3");
        root.appendChild(widget);
        // The known attributes come first (objectName, parentName, type, globalID, sameTypeID);
        // here alpha and zeta follow them, whatever order they were set in.
        QCOMPARE(writeThemeDocument(doc),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui>\n"
                            "    <widget objectName=\"StaticText 3\" parentName=\"background\" "
                            "type=\"2\" globalID=\"7\" sameTypeID=\"3\" alpha=\"a\" zeta=\"z\"/>\n"
                            "</ui>\n"));
    }

    void loneElementIndentedByDepth()
    {
        QDomDocument doc;
        QDomElement copy = doc.createElement("copyUi");
        QDomElement widget = doc.createElement("widget");
        widget.appendChild(doc.createTextNode("x"));
        copy.appendChild(widget);
        QCOMPARE(writeThemeElement(copy), QByteArray("<copyUi>\n    <widget>x</widget>\n</copyUi>\n"));
        // The second argument is the depth: each level adds four spaces before every line. A null
        // element writes nothing.
        QCOMPARE(writeThemeElement(copy, 1),
                 QByteArray("    <copyUi>\n        <widget>x</widget>\n    </copyUi>\n"));
        QVERIFY(writeThemeElement(QDomElement()).isEmpty());
    }
};

QTEST_MAIN(TestThemeXmlWriter)
#include "tst_themexmlwriter.moc"
