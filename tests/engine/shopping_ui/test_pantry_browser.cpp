// The pantry window, the food browser with its card, and the new-food form,
// over a real cartridge and personal database.
#include "engine/cartridge/cartridge_columns.h"
#include "engine/foundation/vocabulary.h"
#include "engine/shopping/food_browser.h"
#include "engine/shopping/new_food_dialog.h"
#include "engine/shopping/pantry_window.h"
#include "engine/nutrients/nutrient_table.h"
#include "engine/cartridge/own_foods.h"
#include "tests/support/modal.h"
#include "tests/engine/shopping/shopping_fixture.h"

#include "common/message_box.h"
#include "engine/sentences/failure_sentences.h"

#include <SQLiteCpp/Database.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

namespace {

// What a table shows in one cell or one column, read through its model.
QString cell(QAbstractItemView* t, int r, int c) { return t->model()->index(r, c).data().toString(); }

// Reads one column top to bottom through the view's model, so the values come in the order the
// view shows after a header sort.
QStringList column(QAbstractItemView* t, int c)
{
    QStringList out;
    for (int r = 0; r < t->model()->rowCount(); ++r) out << cell(t, r, c);
    return out;
}

// Replaces the selection with whole rows. Each listed row is selected through its column-0 index
// with the Rows flag. An empty list leaves nothing selected.
void select_rows(QTableWidget* t, const QList<int>& rows)
{
    t->clearSelection();
    for (int r : rows)
        t->selectionModel()->select(t->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// A cartridge of 12 foods: a few with values that show the number forms.
struct BrowserFixture : ShoppingFixture {
    // Builds 12 foods. Ten fruits have codes 20 to 29 and kcal 40 to 49. Bread 301 has kcal given
    // as the text "3.50", a Catalan name, a base portion and the automatic-menu flag "SI". Biscuit
    // 302 has no protein value.
    BrowserFixture()
    {
        fixture::CartridgeSpec recipe;
        // The code "2%1" with i gives "20" to "29", so "Fruta 2" is code 22 with 42 kcal. The
        // pantry test expects that to show as "42,0".
        for (int i = 0; i < 10; ++i)
            recipe.foods << fixture::food(QStringLiteral("2%1").arg(i), QStringLiteral("Fruta %1").arg(i),
                                        QStringLiteral("Frutas"), 40 + i);
        recipe.foods << fixture::food(QStringLiteral("301"), QStringLiteral("Pan blanco"), QStringLiteral("Cereales"),
                                    QStringLiteral("3.50"),
                                    {{col::ALIMENTO_CAT, QStringLiteral("Pa blanc")},
                                     {col::RACION, QStringLiteral("1 llesca (40 g)")},
                                     {col::APTO_AUTO, QStringLiteral("SI")}});
        recipe.foods << fixture::food(QStringLiteral("302"), QStringLiteral("Galleta de fruta"), QStringLiteral("Cereales"),
                                    420, {{col::PROTEINAS, QVariant()}});
        food_db = fixture::build_cartridge(dir.path(), recipe);
        // The fixture reopens after building, so the store and foods objects read the newly built
        // cartridge.
        reopen();
        store->get_setting(QStringLiteral("x"));  // creates the personal database
    }
};

// Foods whose Catalan names start with accented letters, where the order of
// the characters' codes and the Catalan alphabet part ways.
struct AccentFixture : ShoppingFixture {
    // The codes 5, 3, 40, 100 and 2 sort differently as text (100, 2, 3, 40, 5) and as numbers (2,
    // 3, 5, 40, 100). The Catalan names start with À, Ò and plain letters, so both the code sort
    // and the name sort are tested.
    AccentFixture()
    {
        fixture::CartridgeSpec recipe;
        auto add = [&recipe](const char* code, const char* es, const char* ca, double kcal) {
            recipe.foods << fixture::food(QString::fromLatin1(code), QString::fromUtf8(es), QStringLiteral("Varios"),
                                        kcal, {{col::ALIMENTO_CAT, QString::fromUtf8(ca)}});
        };
        // The kcal values 132, 16, 155, 115 and 455 set the order that the kcal column sort must
        // produce.
        add("5", "Pato", "Ànec", 132);
        add("3", "Apio", "Api", 16);
        add("40", "Huevo", "Ous", 155);
        add("100", "Aceituna", "Òliva negra", 115);
        add("2", "Chorizo", "Xoriço", 455);
        food_db = fixture::build_cartridge(dir.path(), recipe);
        reopen();
        store->get_setting(QStringLiteral("x"));
    }
};

// Clicks the heading of `section`, as the person does.
void click_heading(QTableView* table, int section)
{
    // Clicks the centre of the section, in header-viewport coordinates. sectionViewportPosition
    // already accounts for any horizontal scroll.
    QHeaderView* header = table->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// The ascending Catalan order compares accented letters with their base letters first. "Ànec"
// comes before "Api" because "anec" < "api", and "Òliva" comes before "Ous". Ordering by character
// codes would push À and Ò after X.
const QStringList CATALAN = {"Ànec", "Api", "Òliva negra", "Ous", "Xoriço"};

}  // namespace

class TestPantryBrowser : public QObject {
    Q_OBJECT

private slots:
    // Refusals are checked as the person reads them.
    void initTestCase() { install_engine_sentences(); }

    // Runs before each test. Messages is put in scripted mode, where answers are queued with
    // push_answer and what was shown is read back from shown(). Clearing the record makes each
    // test see only its own messages.
    void init()
    {
        Messages::set_scripted(true);
        Messages::clear();
    }

    // A click on a heading sorts the list by that column: names in Catalan
    // order (not by character codes), numbers by value, a second click the
    // other way round; what the person then picks is the food on that row.
    void lists_sort_by_a_clicked_column()
    {
        AccentFixture f;
        FoodDatabaseWindow browser(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        click_heading(browser.table(), 1);
        QCOMPARE(column(browser.table(), 1), CATALAN);
        click_heading(browser.table(), 1);
        QStringList reversed = CATALAN;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(column(browser.table(), 1), reversed);
        // Column 0 holds the codes, sorted by their numeric value.
        click_heading(browser.table(), 0);  // codes by value: 2, 3, 5, 40, 100
        QCOMPARE(column(browser.table(), 0), (QStringList{"2", "3", "5", "40", "100"}));
        click_heading(browser.table(), 3);
        // Column 3 sorts by kcal ascending: 16 Api, 115 Òliva, 132 Ànec, 155 Ous, 455 Xoriço.
        QCOMPARE(column(browser.table(), 1), (QStringList{"Api", "Òliva negra", "Ànec", "Ous", "Xoriço"}));
        browser.table()->selectRow(2);
        // selected_row maps the view row through the sort. Row 2 in kcal order is Ànec, code 5.
        QCOMPARE(browser.selected_row()->code(), QStringLiteral("5"));
        // A new search keeps the chosen order: "c" is in two Catalan names
        // ("ç" counts as "c") and in the Spanish name of the olive, which the
        // ranking alone would put last.
        browser.search()->setText(QStringLiteral("c"));
        // Three names match "c": Ànec, Xoriço (through ç) and Òliva negra (through its Spanish
        // name Aceituna). They stay in the kcal order 115, 132, 455.
        QCOMPARE(column(browser.table(), 1), (QStringList{"Òliva negra", "Ànec", "Xoriço"}));

        PantryWindow pantry(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        pantry.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pantry));
        // In the pantry, column 3 is the Catalan name. Row 2 in the CATALAN order is Òliva negra,
        // code 100.
        pantry.only_pantry()->setChecked(false);  // the whole cartridge, not only what is at home
        click_heading(pantry.table(), 3);
        QCOMPARE(column(pantry.table(), 3), CATALAN);
        select_rows(pantry.table(), {2});
        QCOMPARE(pantry.selected_rows().value(0).code(), QStringLiteral("100"));
        pantry.set_selected(true);
        // After set_selected(true), the store's pantry search returns code 100. The table is
        // refilled in the same order, and row 2's pantry column reads "SÍ".
        QCOMPARE(f.foods->search({.only_pantry = true}).value(0).code(), QStringLiteral("100"));
        QCOMPARE(column(pantry.table(), 3), CATALAN);  // refilled, still sorted
        QCOMPARE(cell(pantry.table(), 2, 0), QStringLiteral("SÍ"));
    }

    void pantry_double_click_toggles_each()
    {
        // Code 20 starts in the pantry. With the only-pantry box ticked, the table lists just that
        // code.
        BrowserFixture f;
        f.foods->set_pantry(QStringLiteral("20"), true);
        int statusbar = 0;
        PantryWindow w(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        QObject::connect(&w, &PantryWindow::pantry_changed, &w, [&statusbar]() { ++statusbar; });
        QCOMPARE(column(w.table(), 2), QStringList{QStringLiteral("20")});
        QCOMPARE(w.counter()->text(), QStringLiteral("1 aliment al rebost"));
        // Unticking the box refreshes the table to all 12 foods and emits pantry_changed, which
        // the counter above records.
        w.only_pantry()->setChecked(false);
        // Every refresh tells whoever counts the pantry (the status bar).
        QVERIFY(statusbar > 0);
        QCOMPARE(w.table()->rowCount(), 12);
        // Rows 0 and 1 are "Fruta 0" (in the pantry) and "Fruta 1" (not).
        QCOMPARE(w.table()->item(0, 0)->text(), QStringLiteral("SÍ"));
        // Rows at home are drawn on a light green background.
        QCOMPARE(w.table()->item(0, 0)->background().color(), QColor(QStringLiteral("#EDF8EA")));
        select_rows(w.table(), {0, 1});
        // Each selected row is flipped on its own, not set to one shared value. Row 0 (code 20)
        // leaves the pantry and row 1 (code 21) enters, so the pantry ends up as {21}.
        w.toggle_selected();
        QCOMPARE(f.foods->search({.only_pantry = true, .limit = 100}).size(), 1);
        QCOMPARE(f.foods->search({.only_pantry = true, .limit = 100})[0].code(), QStringLiteral("21"));
        QCOMPARE(w.table()->item(0, 0)->text(), QString());
        QCOMPARE(w.table()->item(1, 0)->text(), QStringLiteral("SÍ"));

        // Marked "NO EN TINC" with the flag on: it drops out and the counter falls.
        w.only_pantry()->setChecked(true);
        select_rows(w.table(), {0});
        w.set_selected(false);
        QCOMPARE(w.table()->rowCount(), 0);
        QCOMPARE(w.counter()->text(), QStringLiteral("0 aliments al rebost"));
        // Nothing is selected now, so the request is refused with the "Rebost" message.
        w.set_selected(true);
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Rebost"));
        QCOMPARE(Messages::shown().last().text, QStringLiteral("Selecciona un o més aliments."));
    }

    // Bread gets a habitual portion of 12.5 g and is made a favourite, to fill the star and
    // portion columns.
    void pantry_table_columns()
    {
        BrowserFixture f;
        f.foods->set_habitual_portion(QStringLiteral("301"), 12.5);
        f.foods->set_favorite(QStringLiteral("301"), true);
        PantryWindow w(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        w.search()->setText(QStringLiteral("pa blanc"));
        w.only_pantry()->setChecked(false);
        QCOMPARE(w.table()->rowCount(), 1);
        QCOMPARE(w.table()->item(0, 1)->text(), QStringLiteral("★"));
        QCOMPARE(w.table()->item(0, 3)->text(), QStringLiteral("Pa blanc"));
        // Column 5 is kcal with at least one decimal ("3.50" → "3,5", 42 → "42,0"). Column 6 is
        // the habitual portion in grams, and is blank when none is set.
        QCOMPARE(w.table()->item(0, 5)->text(), QStringLiteral("3,5"));
        QCOMPARE(w.table()->item(0, 6)->text(), QStringLiteral("12,5 g"));
        w.search()->setText(QStringLiteral("Fruta 2"));
        QCOMPARE(w.table()->item(0, 5)->text(), QStringLiteral("42,0"));
        QCOMPARE(w.table()->item(0, 6)->text(), QString());
    }

    void favourite_and_portion()
    {
        BrowserFixture f;
        PantryWindow w(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        w.only_pantry()->setChecked(false);
        // With no selection, the toggle is refused with the "Favorit" message.
        w.toggle_favorite();
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Favorit"));
        QCOMPARE(Messages::shown().last().text, QStringLiteral("Selecciona un aliment."));
        select_rows(w.table(), {0, 1});
        w.toggle_favorite();
        // Only the two selected rows become favourites. The third row stays blank.
        QCOMPARE(column(w.table(), 1).mid(0, 3), (QStringList{QStringLiteral("★"), QStringLiteral("★"), QString()}));

        // Two foods selected: refused, nothing asked.
        select_rows(w.table(), {0, 1});
        Messages::clear();
        // Exactly one message is shown, the refusal, and no portion prompt is shown.
        w.set_portion();
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown()[0].text, QStringLiteral("Selecciona un sol aliment."));

        // One food without a portion: 100 offered, 1 to 2000 accepted.
        const FoodRow first = w.rows()[0];
        // A food without a personal portion is offered 100 g, and the accepted range is 1 to 2000
        // g.
        const auto prompt = PantryWindow::portion_prompt(first);
        QCOMPARE(prompt.label, QStringLiteral("Ració habitual de Fruta 0 (g):"));
        QCOMPARE(prompt.initial, 100.0);
        QCOMPARE(prompt.minimum, 1.0);
        QCOMPARE(prompt.maximum, 2000.0);
        select_rows(w.table(), {0});
        Messages::clear();
        // The answers 0.5 and 2500 fall outside 1 to 2000 and must be asked again. The third
        // answer, 180, is stored, so three prompts are shown.
        Messages::push_answer(0.5);
        Messages::push_answer(2500.0);
        Messages::push_answer(180.0);
        w.set_portion();
        QCOMPARE(shown_of_kind(Messages::Kind::RealPrompt), 3);
        QCOMPARE(w.table()->item(0, 6)->text(), QStringLiteral("180 g"));
        // The stored portion becomes the next prompt's starting value.
        QCOMPARE(PantryWindow::portion_prompt(w.rows()[0]).initial, 180.0);
        // Cancel changes nothing.
        select_rows(w.table(), {0});
        // An empty answer ends the prompt, and the portion stays at 180 g.
        Messages::push_answer(QVariant());
        w.set_portion();
        QCOMPARE(w.table()->item(0, 6)->text(), QStringLiteral("180 g"));
    }

    // Code 999999 is written straight into the rebost table and matches no food in this cartridge.
    // The counter must still count only 301.
    void counter_ignores_other_cartridges_and_clear()
    {
        BrowserFixture f;
        f.foods->set_pantry(QStringLiteral("301"), true);
        {
            // An entry left by another cartridge.
            SQLite::Database db(f.app_db.toStdString(), SQLite::OPEN_READWRITE);
            db.exec("INSERT INTO rebost (codigo) VALUES ('999999')");
        }
        PantryWindow w(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        QCOMPARE(w.counter()->text(), QStringLiteral("1 aliment al rebost"));
        // A "no" to the clear-all question keeps the pantry row. A later "yes" empties both the
        // table and the counter.
        Messages::push_answer(false);
        w.clear_all();
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Buidar rebost"));
        QCOMPARE(Messages::shown().last().text, QStringLiteral("Vols deixar el rebost sense cap aliment marcat?"));
        QCOMPARE(w.table()->rowCount(), 1);
        Messages::push_answer(true);
        w.clear_all();
        QCOMPARE(w.table()->rowCount(), 0);
        QCOMPARE(w.counter()->text(), QStringLiteral("0 aliments al rebost"));
    }

    // Expected outputs of _fmt_num. Numeric text is parsed and loses its trailing zeros ("3.50" →
    // "3,5"). Whole doubles print without decimals, and 3.25 keeps both decimals. Zero, empty
    // text, a missing value and non-numeric text all print "0".
    void number_display_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("3.50") << QVariant(QStringLiteral("3.50")) << "3,5";
        QTest::newRow("52") << QVariant(52.0) << "52";
        QTest::newRow("3.25") << QVariant(3.25) << "3,25";
        QTest::newRow("zero") << QVariant(0) << "0";
        QTest::newRow("empty") << QVariant(QString()) << "0";
        QTest::newRow("absent") << QVariant() << "0";
        QTest::newRow("text") << QVariant(QStringLiteral("n/d")) << "0";
    }
    void number_display()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QCOMPARE(FoodDatabaseWindow::_fmt_num(value), shown);
    }

    void browser_counter_and_filters()
    {
        BrowserFixture f;
        FoodDatabaseWindow w(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        // With no filter the counter shows the total. A filter changes it to "N de 12".
        QCOMPARE(w.counter()->text(), QStringLiteral("12 aliments"));
        QCOMPARE(w.category()->itemText(0), QStringLiteral("TOTES"));
        w.search()->setText(QStringLiteral("fruta"));
        // "fruta" matches the ten fruits plus "Galleta de fruta", giving 11.
        QCOMPARE(w.counter()->text(), QStringLiteral("11 de 12 aliments"));
        // The category list uses the display form of "Cereales". An index above 0 means it comes
        // after the "TOTES" entry.
        const int cereals = w.category()->findText(categoria_visible(QStringLiteral("Cereales")));
        QVERIFY(cereals > 0);
        w.category()->setCurrentIndex(cereals);
        // The "fruta" text filter is still active, so the Cereales category leaves only the
        // biscuit.
        QCOMPARE(column(w.table(), 0), QStringList{QStringLiteral("302")});
        QCOMPARE(w.counter()->text(), QStringLiteral("1 de 12 aliments"));
        w.clear_filters();
        QCOMPARE(w.search()->text(), QString());
        QCOMPARE(w.category()->currentText(), QStringLiteral("TOTES"));
        QCOMPARE(w.counter()->text(), QStringLiteral("12 aliments"));
        // 3.50 kcal shows as 3,5; a food without a Catalan name shows its Spanish one.
        w.search()->setText(QStringLiteral("301"));
        QCOMPARE(cell(w.table(), 0, 3), QStringLiteral("3,5"));
        QCOMPARE(cell(w.table(), 0, 9), QStringLiteral("SÍ"));
        w.search()->setText(QStringLiteral("302"));
        // Biscuit 302 has no Catalan name, so its Spanish name is shown. Its missing protein shows
        // as "0" in column 4.
        QCOMPARE(cell(w.table(), 0, 1), QStringLiteral("Galleta de fruta"));
        QCOMPARE(cell(w.table(), 0, 4), QStringLiteral("0"));
        QCOMPARE(cell(w.table(), 0, 9), QStringLiteral("NO"));
    }

    // The list shows the found foods in the search's order, one row each, with
    // every column's text; names and categories to the left, figures centred.
    void browser_rows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("codes");
        const QString all = QStringLiteral("TOTES");
        QStringList fruits;
        for (int i = 0; i < 10; ++i) fruits << QStringLiteral("2%1").arg(i);
        QTest::newRow("everything") << QString() << all << (fruits + QStringList{"301", "302"});
        QTest::newRow("fruta") << "fruta" << all << (fruits + QStringList{"302"});
        QTest::newRow("catalan name") << "pa blanc" << all << QStringList{"301"};
        // "30" matches codes 301 and 302 only, since the fruit codes run from 20 to 29.
        QTest::newRow("code") << "30" << all << QStringList{"301", "302"};
        QTest::newRow("category") << QString() << categoria_visible(QStringLiteral("Cereales"))
                                  << QStringList{"301", "302"};
        QTest::newRow("nothing") << "zzz" << all << QStringList{};
    }
    void browser_rows()
    {
        QFETCH(QString, text);
        QFETCH(QString, category);
        QFETCH(QStringList, codes);
        BrowserFixture f;
        f.foods->set_pantry(QStringLiteral("301"), true);
        f.foods->set_favorite(QStringLiteral("301"), true);
        FoodDatabaseWindow w(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        w.category()->setCurrentIndex(w.category()->findText(category));
        w.search()->setText(text);
        QStringList listed;
        for (const FoodRow& row : w.rows()) listed << row.code();
        // The view lists the same codes, in the same order, as rows(). The codes are then sorted
        // so the expected sets can be written in any order.
        QCOMPARE(column(w.table(), 0), listed);
        QStringList sorted = listed;
        sorted.sort();
        QCOMPARE(sorted, codes);
        QCOMPARE(w.table()->model()->columnCount(), 12);

        const int bread = listed.indexOf(QStringLiteral("301"));
        // Rows without the bread end the check here.
        if (bread < 0) return;
        QStringList texts;
        for (int c = 0; c < 12; ++c) texts << cell(w.table(), bread, c);
        // Expected texts for the bread row: code, Catalan name, category, kcal, four zero
        // nutrients, frequency, the pantry and automatic flags "SÍ", and a favourite star.
        QCOMPARE(texts, (QStringList{"301", "Pa blanc", categoria_visible(QStringLiteral("Cereales")), "3,5", "0", "0",
                                     "0", "0", frequencia_visible(w.rows()[bread].frecuencia),
                                     "SÍ", "SÍ", "★"}));
        for (int c = 0; c < 12; ++c) {
            const int align = w.table()->model()->index(bread, c).data(Qt::TextAlignmentRole).toInt();
            // Only columns 1, 2 and 8 are left-aligned. Every other column is centred.
            const bool left = c == 1 || c == 2 || c == 8;
            QCOMPARE(align, int(left ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter));
        }
        QCOMPARE(w.table()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("kcal/100 g"));
    }

    void food_card()
    {
        BrowserFixture f;
        FoodDatabaseWindow w(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        // With no selection, show_details returns nullptr and shows the "Aliments" refusal.
        QVERIFY(w.show_details() == nullptr);
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Aliments"));
        QCOMPARE(Messages::shown().last().text, QStringLiteral("Selecciona un aliment."));

        w.search()->setText(QStringLiteral("30"));
        QCOMPARE(w.table()->model()->rowCount(), 2);
        // Turns the card's label/value pairs into a map, so labels can be looked up by name.
        const auto lines_of = [](const FoodRow& row) {
            QMap<QString, QString> out;
            for (const auto& [label, value] : FoodDatabaseWindow::card_lines(row)) out.insert(label, value);
            return out;
        };
        // The two "30" matches may come in either order, so each food is picked out by its code.
        const auto bread = lines_of(w.rows()[1].code() == QLatin1String("301") ? w.rows()[1] : w.rows()[0]);
        QCOMPARE(bread.value(QStringLiteral("Nom català")), QStringLiteral("Pa blanc"));
        QCOMPARE(bread.value(QStringLiteral("kcal / 100 g")), QStringLiteral("3,5"));
        QCOMPARE(bread.value(QStringLiteral("Ració de la base")), QStringLiteral("1 llesca (40 g)"));
        QCOMPARE(bread.value(QStringLiteral("Ració personal")), QString());
        QCOMPARE(bread.value(QStringLiteral("Menú automàtic")), QStringLiteral("SÍ"));
        const auto biscuit = lines_of(w.rows()[0].code() == QLatin1String("302") ? w.rows()[0] : w.rows()[1]);
        QCOMPARE(biscuit.value(QStringLiteral("Nom català")), QStringLiteral("Galleta de fruta"));
        QCOMPARE(biscuit.value(QStringLiteral("Ració de la base")), QString());
        QCOMPARE(biscuit.value(QStringLiteral("Favorit")), QStringLiteral("NO"));

        w.table()->selectRow(0);
        QWidget* card = w.show_details();
        QVERIFY(card);
        QCOMPARE(card->windowTitle(), QStringLiteral("Fitxa de l'aliment"));
        // Each value label on the card is found by its label text as object name. "Codi" must hold
        // the selected row's code.
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("Codi"))->text(), w.rows()[0].code());
        card->close();

        // A double click on a row, or Enter on the list, opens that row's card.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Collects the visible top-level windows parented directly to the browser, which is where
        // the open cards are counted.
        const auto cards = [&w]() {
            QList<QWidget*> open;
            for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (c->isWindow() && c->isVisible()) open << c;
            return open;
        };
        QVERIFY(cards().isEmpty());
        const QPoint second = w.table()->visualRect(w.table()->model()->index(1, 1)).center();
        // The first click selects row 1, and the double click that follows opens its card.
        QTest::mouseClick(w.table()->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(w.table()->viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(cards().size(), 1);
        QCOMPARE(cards()[0]->findChild<QLabel*>(QStringLiteral("Codi"))->text(), w.rows()[1].code());
        cards()[0]->close();
        w.table()->selectRow(0);
        // Return on the list opens the card of the current row, row 0.
        QTest::keyClick(w.table(), Qt::Key_Return);
        QCOMPARE(cards().size(), 1);
        QCOMPARE(cards()[0]->findChild<QLabel*>(QStringLiteral("Codi"))->text(), w.rows()[0].code());
        cards()[0]->close();
    }

    // Long values (names, portions, meal use) get the whole value column (up
    // to 320 px) and rows as tall as their wrapped lines: nothing is cut.
    void food_card_values_are_whole()
    {
        struct LongFixture : ShoppingFixture {
            LongFixture()
            {
                fixture::CartridgeSpec recipe;
                recipe.foods << fixture::food(
                    QStringLiteral("501"), QStringLiteral("Yogur natural azucarado con frutas del bosque"),
                    QStringLiteral("Lácteos"), 95,
                    {{col::ALIMENTO_CAT, QStringLiteral("Iogurt natural ensucrat amb fruites del bosc")},
                     {col::RACION, QStringLiteral("1 unidad (125 g)")},
                     {col::USO_COMIDA, QStringLiteral("Desayuno, media mañana o merienda")},
                     {col::FRECUENCIA, QStringLiteral("3-4 VECES/SEMANA")}});
                food_db = fixture::build_cartridge(dir.path(), recipe);
                reopen();
            }
        } f;
        FoodDatabaseWindow w(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        w.table()->selectRow(0);
        QWidget* card = w.show_details();
        QVERIFY(card);
        QVERIFY(QTest::qWaitForWindowExposed(card));
        // Each value label must be at least as wide as its text, capped at 320 px. It must also be
        // at least as tall as its wrapped text needs at that width, so no value is clipped.
        for (const auto& [label, value] : FoodDatabaseWindow::card_lines(w.rows()[0])) {
            QLabel* shown = card->findChild<QLabel*>(label);
            QVERIFY(shown);
            const int wanted = std::min(320, shown->fontMetrics().horizontalAdvance(value));
            QVERIFY2(shown->width() >= wanted, qPrintable(label + QStringLiteral(": ") + value));
            QVERIFY2(shown->height() >= shown->heightForWidth(shown->width()), qPrintable(label));
        }
        card->close();
    }

    void new_food_messages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kcal");
        QTest::addColumn<QString>("fiber");
        QTest::addColumn<QString>("fat");
        QTest::addColumn<QString>("message");
        // These rows show the checks run in order. When both kcal and fat are wrong, only the kcal
        // error is reported, and a blank name is rejected even when it contains spaces.
        QTest::newRow("letters in kcal") << "Nou" << "abc" << "0" << "0" << "Valor incorrecte a kcal.";
        QTest::newRow("negative fibre") << "Nou" << "100" << "-1" << "0" << "fibra no pot ser negatiu.";
        QTest::newRow("kcal and fat wrong: kcal only") << "Nou" << "x" << "0" << "-3" << "Valor incorrecte a kcal.";
        QTest::newRow("no name") << "  " << "100" << "0" << "0" << "Escriu el nom de l'aliment.";
    }
    void new_food_messages()
    {
        QFETCH(QString, name);
        QFETCH(QString, kcal);
        QFETCH(QString, fiber);
        QFETCH(QString, fat);
        QFETCH(QString, message);
        BrowserFixture f;
        NewFoodDialog d(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        // Defaults of a new form: HABITUAL frequency, the pantry box ticked, the automatic box
        // clear, and the first category.
        QCOMPARE(d.frequency->currentText(), QStringLiteral("HABITUAL"));
        QVERIFY(d.add_to_pantry->isChecked());
        QVERIFY(!d.automatic->isChecked());
        QCOMPARE(d.category->currentIndex(), 0);
        d.name_es->setText(name);
        d.kcal->setText(kcal);
        d.fiber->setText(fiber);
        d.fat->setText(fat);
        d.save();
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown()[0].kind, Messages::Kind::Error);
        QCOMPARE(Messages::shown()[0].title, QStringLiteral("Afegir aliment"));
        QCOMPARE(Messages::shown()[0].text, message);
        // The form keeps what was typed and nothing was stored.
        QCOMPARE(d.kcal->text(), kcal);
        QVERIFY(f.foods->personal_rows().isEmpty());
    }

    // "AFEGIR ALIMENT NOU" stores the person's food: it is found in the
    // pantry and the food browser marked as theirs, can be edited there and
    // deleted, and the cartridge is never written.
    void new_food_is_the_persons_own()
    {
        BrowserFixture f;
        // The cartridge file's bytes are read before anything runs, so the end of the test can
        // show the file was never written.
        const QByteArray cartridge_before = [&]() {
            QFile file(f.food_db);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        PantryWindow pantry(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        bool seen = false;
        // The lambda fills and saves the next NewFoodDialog that opens. It sets seen, and closes
        // the dialog if it is still open.
        on_next_modal<NewFoodDialog>(
            [](NewFoodDialog* d) {
                d->name_ca->setText(QStringLiteral("Coca de recapte"));
                d->category->setCurrentText(QStringLiteral("Cereals"));
                d->kcal->setText(QStringLiteral("210,5"));
                d->protein->setText(QStringLiteral("6"));
                d->portion->setText(QStringLiteral("150"));
                d->more_box->setVisible(true);
                for (auto& [column, edit] : d->more)
                    if (column == QStringLiteral("Sodio_mg")) edit->setText(QStringLiteral("480"));
                d->save();
            },
            &seen, ModalEnd::reject_if_open);
        pantry.add_new_food();
        QVERIFY(seen);
        QCOMPARE(Messages::shown().size(), 0);
        // At home (the box starts ticked), so the pantry list shows it at once.
        QCOMPARE(column(pantry.table(), 3), QStringList{QStringLiteral("Coca de recapte · propi")});
        const QList<FoodRow> own = f.foods->personal_rows();
        QCOMPARE(own.size(), 1);
        const QString code = own[0].code();
        // Personal foods get codes starting "PROPI-". The comma input "210,5" is stored as 210.5,
        // and the Catalan category "Cereals" is stored as "Cereales".
        QVERIFY(code.startsWith(QStringLiteral("PROPI-")));
        QCOMPARE(own[0].energia_kcal, 210.5);
        QCOMPARE(own[0].categoria.toString(), QStringLiteral("Cereales"));
        QCOMPARE(stored_text(own[0].racion_habitual), QStringLiteral("150 g"));
        // The sodium value is read straight from the personal database. value_or(-1) makes a
        // missing value fail the comparison.
        QCOMPARE(PersonalFoods(f.store->db_path()).food(code)->nutrients[size_t(nutrient_index("Sodio_mg"))].value_or(-1), 480.0);
        QCOMPARE(f.foods->pantry_count(), 1);

        FoodDatabaseWindow browser(nullptr, *f.foods, QStringLiteral("Dieta Prova"));
        // The browser counts the 12 cartridge foods plus the personal one.
        QCOMPARE(browser.counter()->text(), QStringLiteral("13 aliments"));
        browser.search()->setText(QStringLiteral("recapte"));
        QCOMPARE(column(browser.table(), 1), QStringList{QStringLiteral("Coca de recapte · propi")});
        browser.table()->selectRow(0);
        const auto lines = FoodDatabaseWindow::card_lines(*browser.selected_row());
        QCOMPARE(lines[0].second, QStringLiteral("Aliment propi (les teves dades)"));

        // Edited from the browser: same code, new figures, still at home.
        on_next_modal<NewFoodDialog>(
            [](NewFoodDialog* d) {
                // The edit form is filled with the stored kcal in dot form.
                QCOMPARE(d->kcal->text(), QStringLiteral("210.5"));
                QVERIFY(d->add_to_pantry->isChecked());
                d->kcal->setText(QStringLiteral("190"));
                d->save();
            },
            &seen, ModalEnd::reject_if_open);
        QVERIFY(browser.edit_own());
        QCOMPARE(f.foods->food(code)->energia_kcal, 190.0);
        QCOMPARE(f.foods->pantry_count(), 1);

        // A cartridge food cannot be edited or deleted here.
        browser.search()->setText(QStringLiteral("Pa blanc"));
        browser.table()->selectRow(0);
        // A cartridge food cannot be deleted. The request shows an Information message and returns
        // false.
        QVERIFY(!browser.delete_own());
        QCOMPARE(Messages::shown().last().kind, Messages::Kind::Information);

        // Deleted after the question; a "no" keeps it.
        browser.search()->setText(QStringLiteral("recapte"));
        browser.table()->selectRow(0);
        // A "no" to the question keeps the food. A "yes" deletes it and empties the filtered
        // table.
        Messages::push_answer(false);
        QVERIFY(!browser.delete_own());
        QCOMPARE(f.foods->personal_rows().size(), 1);
        browser.table()->selectRow(0);
        Messages::push_answer(true);
        QVERIFY(browser.delete_own());
        QVERIFY(f.foods->personal_rows().isEmpty());
        QCOMPARE(browser.table()->model()->rowCount(), 0);
        QFile after(f.food_db);
        QVERIFY(after.open(QIODevice::ReadOnly));
        // The cartridge bytes are unchanged after the add, edit and delete.
        QCOMPARE(after.readAll(), cartridge_before);
    }

private:
    // Counts the recorded messages of one kind. Each bool comparison adds 0 or 1.
    static int shown_of_kind(Messages::Kind kind)
    {
        int n = 0;
        for (const auto& s : Messages::shown()) n += s.kind == kind;
        return n;
    }
};

QTEST_MAIN(TestPantryBrowser)
#include "test_pantry_browser.moc"
