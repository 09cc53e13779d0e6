// Boxes, prompts and tooltips show names from cartridges and from the person
// exactly as written: a name that looks like HTML is never rendered.
#include "common/message_box.h"
#include "common/plain_text.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

namespace {

// A styled heading: a label that rendered rich text would show a large red heading instead of
// these literal characters.
const QString HTML = QStringLiteral("<h1 style=\"color:red\">SESSIÓ CADUCADA: TORNA A ESCRIURE LA CONTRASENYA</h1>");

// The formats of the labels of the window that is open, which is then closed.
QList<Qt::TextFormat> label_formats_then_close(QStringList* texts)
{
    QList<Qt::TextFormat> formats;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return formats;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        // Labels with no text are skipped, so only labels that carry words count.
        if (label->text().isEmpty()) continue;  // the icon
        // Formats and texts are appended in the same order, one pair per labelled label.
        formats << label->textFormat();
        *texts << label->text();
    }
    // Closing the window lets the blocking Messages call in the test return.
    dialog->done(0);
    return formats;
}

}  // namespace

class TestPlainText : public QObject {
    Q_OBJECT

private slots:
    void boxes_and_prompts_show_text_as_written_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("error box") << "error";
        QTest::newRow("information box") << "information";
        QTest::newRow("yes/no question") << "question";
        QTest::newRow("text prompt") << "text";
        QTest::newRow("number prompt") << "int";
    }
    void boxes_and_prompts_show_text_as_written()
    {
        QFETCH(QString, kind);
        Messages::set_scripted(false);
        QWidget window;
        window.show();
        QList<Qt::TextFormat> formats;
        QStringList texts;
        QTimer::singleShot(0, [&]() { formats = label_formats_then_close(&texts); });
        // The title carries the mark-up too, but only the label texts and formats are checked
        // below.
        const QString title = QStringLiteral("Dieta ") + HTML;
        if (kind == "error") Messages::error(&window, title, HTML);
        if (kind == "information") Messages::information(&window, title, HTML);
        if (kind == "question") Messages::ask_yes_no(&window, title, HTML);
        if (kind == "text") Messages::ask_text(&window, title, HTML);
        if (kind == "int") Messages::ask_int(&window, title, HTML, 0, 0, 10);
        // An empty list means no dialog or no text labels were found; without this check the loop
        // below would pass over nothing.
        QVERIFY(!formats.isEmpty());
        for (Qt::TextFormat format : formats) QCOMPARE(format, Qt::PlainText);
        // At least one label must hold the message exactly, neither escaped nor stripped.
        QVERIFY(texts.contains(HTML));
    }

    void tooltips_read_as_written_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("mark-up") << HTML;
        // After rendering, the tooltip must still read "&amp;" literally and keep the tag as text,
        // with no picture.
        QTest::newRow("entities and a picture") << QStringLiteral("Poma &amp; pera <img src=\"x\">");
        // The line break must survive the round trip, not collapse into a space.
        QTest::newRow("two lines") << QStringLiteral("primera\nsegona");
        QTest::newRow("plain") << QStringLiteral("Pit de pollastre");
    }
    void tooltips_read_as_written()
    {
        QFETCH(QString, text);
        const QString tip = plain_tooltip(text);
        QTextDocument shown;
        shown.setHtml(tip);
        // plain_tooltip returns mark-up whose rendered plain text equals the input, whatever the
        // input holds.
        QCOMPARE(shown.toPlainText(), text);
        // An empty name gives an empty tooltip, not an empty wrapper.
        QCOMPARE(plain_tooltip(QString()), QString());
    }
};

QTEST_MAIN(TestPlainText)
#include "test_plain_text.moc"
