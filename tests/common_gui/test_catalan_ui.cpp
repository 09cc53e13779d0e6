// The toolkit's own texts in Catalan: the prompts that go through the message
// seam show their buttons in Catalan once the catalogue is installed.
#include "common/message_box.h"
#include "common/translator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {

// Reads the buttons of the prompt that is open, then cancels it.
QStringList buttons_of_open_prompt_then_cancel()
{
    QStringList texts;
    // The zero-delay timer in the test fires only once the blocking ask call has started its own
    // event loop, so the prompt is the active modal widget by then.
    QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Returns a one-entry marker list, so the comparison of button texts shows plainly that no
    // prompt was open.
    if (!dialog) return {QStringLiteral("<cap finestra modal>")};
    if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
        // Mnemonic ampersands are stripped, so a button shown as "&D'acord" compares equal to
        // "D'acord".
        for (QAbstractButton* button : box->buttons()) texts << button->text().remove(QLatin1Char('&'));
    }
    // Rejecting closes the prompt and makes the blocking ask call return, which the test expects
    // to report no value.
    dialog->reject();
    return texts;
}

}  // namespace

class TestCatalanUi : public QObject {
    Q_OBJECT

private slots:
    // Every later row checks translated texts, so the catalogue must be installed once before any
    // of them run.
    void initTestCase() { QVERIFY(install_catalan_translator(*qApp)); }

    void prompt_buttons_are_catalan_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("nombre enter") << "int";
        QTest::newRow("nombre real") << "real";
        QTest::newRow("text") << "text";
    }

    void prompt_buttons_are_catalan()
    {
        QFETCH(QString, kind);
        // Scripted mode is off so that a real modal prompt opens, one the timer can find and read.
        Messages::set_scripted(false);
        QWidget window;
        window.show();
        QStringList texts;
        // The lambda holds texts by reference; this holds up because the ask call below blocks
        // until the lambda has closed the prompt, while texts is still alive.
        QTimer::singleShot(0, [&texts]() { texts = buttons_of_open_prompt_then_cancel(); });
        if (kind == QLatin1String("int"))
            QVERIFY(!Messages::ask_int(&window, QStringLiteral("Pica-pica"), QStringLiteral("Kcal:"), 0, 0, 2000));
        else if (kind == QLatin1String("real"))
            QVERIFY(!Messages::ask_real(&window, QStringLiteral("Pes"), QStringLiteral("Kg:"), 70, 20, 300));
        else
            QVERIFY(!Messages::ask_text(&window, QStringLiteral("Nom"), QStringLiteral("Nom:")));
        // Sorting removes the platform's button order from the check; "Cancel·la" sorts before
        // "D'acord" because 'C' comes before 'D'.
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("Cancel·la"), QStringLiteral("D'acord")}));
    }

    // A box with a short text is still wide enough for its whole title.
    void short_box_keeps_its_title_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("avís") << false;
        QTest::newRow("pregunta") << true;
    }

    void short_box_keeps_its_title()
    {
        QFETCH(bool, question);
        Messages::set_scripted(false);
        QWidget window;
        window.show();
        // A long title with a short message makes the box width depend on the title alone.
        const QString title = QStringLiteral("Dades de l'usuari i de la dieta activa");
        int width = 0;
        QTimer::singleShot(0, [&width]() {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            width = box->width();
            // done(0) closes both the warning and the yes/no question, and the test ignores the
            // result.
            static_cast<QDialog*>(box)->done(0);
        });
        if (question)
            Messages::ask_yes_no(&window, title, QStringLiteral("Segur?"));
        else
            Messages::warning(&window, title, QStringLiteral("Cal un nom."));
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The box must be at least the title's width in the bold application font plus 100 pixels;
        // if no box was found, width stays 0 and the failure message prints that 0.
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 100, qPrintable(QString::number(width)));
    }
};

QTEST_MAIN(TestCatalanUi)
#include "test_catalan_ui.moc"
