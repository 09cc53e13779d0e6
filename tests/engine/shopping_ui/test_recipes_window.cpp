// "Receptes": the list, the form with its live figures per portion, copy,
// delete and import, over a real cartridge and personal database.
#include "common/message_box.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/own_foods.h"
#include "engine/shopping/recipes_window.h"
#include "tests/engine/shopping/shopping_fixture.h"
#include "tests/support/modal.h"
#include "engine/sentences/failure_sentences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Collects the text of column c for every row, top to bottom; a row whose cell has no item yields
// an empty string, so list positions still match row indexes.
QStringList column(const QTableWidget* t, int c)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r) out << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return out;
}

// Picks the first food the add row finds for `text` and adds it with `grams`.
bool add(RecipeDialog& d, const QString& text, const QString& grams)
{
    d.food_search->setText(text);
    d.grams->setText(grams);
    // Returns add_ingredient's own verdict, which is false when the amount is refused, as the
    // negative grams case below shows.
    return d.add_ingredient();
}

}  // namespace

class TestRecipesWindow : public QObject {
    Q_OBJECT

private slots:
    // Refusals are checked as the person reads them.
    void initTestCase() { install_engine_sentences(); }

    // Runs before every test: messages are scripted, so answers come from push_answer, and earlier
    // messages are cleared, so last() always belongs to the running test.
    void init()
    {
        Messages::set_scripted(true);
        Messages::clear();
        ++modal_watch_generation();
    }

    void form_shows_the_figures_of_one_portion_live()
    {
        ShoppingFixture f;
        RecipeDialog d(nullptr, *f.foods);
        // Before any ingredient is added, the figures label shows a hint instead of numbers.
        QCOMPARE(d.figures->text(), QStringLiteral("Afegeix aliments per veure les xifres per ració."));
        // The surrounding spaces are typed on purpose; the saved name checked below has them
        // trimmed.
        d.name->setText(QStringLiteral("  Pa amb oli  "));
        QVERIFY(add(d, QStringLiteral("Pan"), QStringLiteral("100")));     // 250 kcal / 100 g
        QVERIFY(add(d, QStringLiteral("Aceite"), QStringLiteral("10")));   // 899 kcal / 100 g
        QCOMPARE(column(d.ingredients_table, 0), (QStringList{"Pan", "Aceite"}));
        // 100 g of bread give 250 kcal and 10 g of oil give 89.9 kcal, so one portion of 110 g has
        // 339.9 kcal, shown rounded as 340.
        QVERIFY2(d.figures->text().startsWith(QStringLiteral("Per ració (110 g): 340 kcal")), qPrintable(d.figures->text()));
        d.portions->setText(QStringLiteral("2"));
        // Two portions halve both figures: 110 / 2 = 55 g and 339.9 / 2 = 169.95 kcal, rounded to
        // 170.
        QVERIFY(d.figures->text().startsWith(QStringLiteral("Per ració (55 g): 170 kcal")));
        d.portions->setText(QStringLiteral("0"));
        // Zero portions replace the figures with a request for a positive count, so nothing is
        // divided by zero.
        QCOMPARE(d.figures->text(), QStringLiteral("Escriu un nombre de racions més gran que 0."));
        // Back to two portions, so the next figures are again per half of the recipe.
        d.portions->setText(QStringLiteral("2"));
        // Grams changed in the table count at once; a wrong amount is put back.
        d.ingredients_table->item(1, 1)->setText(QStringLiteral("20"));
        // With 20 g of oil the total is 250 + 179.8 = 429.8 kcal in 120 g, so each of two portions
        // has 60 g and 214.9 kcal, shown as 215; QTRY polls because the update may come after the
        // edit returns.
        QTRY_VERIFY(d.figures->text().startsWith(QStringLiteral("Per ració (60 g): 215 kcal")));
        d.ingredients_table->item(1, 1)->setText(QStringLiteral("molt"));
        // Text that is not a number is undone back to the last valid amount, 20.
        QTRY_COMPARE(d.ingredients_table->item(1, 1)->text(), QStringLiteral("20"));
        // Wrong grams in the add row are refused.
        QVERIFY(!add(d, QStringLiteral("Leche"), QStringLiteral("-5")));
        // The refused add is reported as the last scripted message.
        QCOMPARE(Messages::shown().last().text, QStringLiteral("Escriu una quantitat de grams vàlida."));

        d.notes->setPlainText(QStringLiteral("Pa torrat."));
        // save writes to the personal database and saved_code names the new recipe there; reading
        // it through a fresh PersonalFoods checks what was stored, not what the form holds.
        QVERIFY(d.save());
        const Recipe saved = *PersonalFoods(f.app_db).recipe(d.saved_code());
        QCOMPARE(saved.name, QStringLiteral("Pa amb oli"));
        QCOMPARE(saved.portions, 2.0);
        QCOMPARE(saved.notes, QStringLiteral("Pa torrat."));
        QCOMPARE(saved.ingredients.size(), 2);
        // The grams edited in the table, not the 10 typed in the add row, are what was stored.
        QCOMPARE(saved.ingredients[1].grams, 20.0);
    }

    // The add row finds foods as the food dialog does: on the Catalan name
    // shown, best match first, and in Catalan order before anything is typed
    // (the cartridge's order is by the hidden Spanish name).
    void the_add_row_ranks_on_the_shown_name()
    {
        // The temporary folder holds both the built cartridge and the personal database, and both
        // are removed with it when the test ends.
        QTemporaryDir dir;
        fixture::CartridgeSpec cartridge;
        // Each food gets its Spanish name as the main name and the Catalan one under alimento_cat,
        // all in the same group with the same value of 100.
        const auto food = [](const char* code, const char* es, const char* ca) {
            return fixture::food(QString::fromUtf8(code), QString::fromUtf8(es), QStringLiteral("Lácteos"), 100,
                                 {{QStringLiteral("alimento_cat"), QString::fromUtf8(ca)}});
        };
        cartridge.foods = {food("201", "Arroz con leche", "Arròs amb llet"), food("202", "Leche entera", "Llet sencera"),
                           food("203", "Lentejas", "Llenties")};
        const QString food_db = fixture::build_cartridge(dir.path(), cartridge);
        const QString app_db = dir.filePath(QStringLiteral("data/branvel_nerel.db"));
        // The store is built only to create the personal database file that the food repository
        // opens next.
        const AppRepository store(app_db, food_db);  // makes the personal database
        const FoodRepository foods(food_db, app_db, QStringLiteral("filtro_prova"), QStringLiteral("Dieta Prova"));
        RecipeDialog d(nullptr, foods);
        // With an empty search all three foods appear sorted by Catalan name; sorting by Spanish
        // name would put Llet sencera (Leche) before Llenties (Lentejas).
        QCOMPARE(column(d.found_table, 0), (QStringList{"Arròs amb llet", "Llenties", "Llet sencera"}));
        d.food_search->setText(QStringLiteral("llet"));
        // "llet" matches two Catalan names; the one that starts with it ranks above the one that
        // contains it later, and Llenties drops out.
        QCOMPARE(column(d.found_table, 0), (QStringList{"Llet sencera", "Arròs amb llet"}));
    }

    void refusals_keep_the_form()
    {
        ShoppingFixture f;
        RecipeDialog d(nullptr, *f.foods);
        d.name->setText(QStringLiteral("Res"));
        // A recipe that has a name but no ingredients is refused before anything is written.
        QVERIFY(!d.save());
        QCOMPARE(Messages::shown().last().kind, Messages::Kind::Error);
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Receptes"));
        QCOMPARE(Messages::shown().last().text, QStringLiteral("La recepta no té cap aliment."));
        QVERIFY(PersonalFoods(f.app_db).recipes().isEmpty());
        // The refusal leaves the typed name in the form, so it can be corrected.
        QCOMPARE(d.name->text(), QStringLiteral("Res"));
    }

    void list_copy_delete_and_a_missing_food()
    {
        ShoppingFixture f;
        // Both recipes are written straight into the personal database without the form, and the
        // window reads them when it is built.
        Recipe kept;
        kept.name = QStringLiteral("Llet amb poma");
        kept.portions = 2;
        // Codes 103 and 101 are foods of the fixture's cartridge; the form shows the cartridge
        // name instead of the stored one, as the dialog check below expects.
        kept.ingredients = {{QStringLiteral("103"), QStringLiteral("Llet"), 400},
                            {QStringLiteral("101"), QStringLiteral("Poma"), 200}};
        Recipe other;
        other.name = QStringLiteral("Amanida de l'altra dieta");
        // Code 9999 is not in the cartridge, which makes this the recipe with a missing food; it
        // keeps the default portions, listed as 1.
        other.ingredients = {{QStringLiteral("101"), QStringLiteral("Poma"), 100},
                             {QStringLiteral("9999"), QStringLiteral("Alvocat"), 80}};
        PersonalFoods(f.app_db).save_recipe(kept);
        PersonalFoods(f.app_db).save_recipe(other);
        RecipesWindow w(nullptr, *f.foods);
        QCOMPARE(w.counter()->text(), QStringLiteral("2 receptes"));
        // Rows are ordered by name, so the recipe saved second comes first.
        QCOMPARE(column(w.table(), 0), (QStringList{"Amanida de l'altra dieta", "Llet amb poma"}));
        QCOMPARE(column(w.table(), 1), (QStringList{"1", "2"}));
        // Per portion: (400 × 46 + 200 × 52) / 100 / 2 = 144 kcal in 300 g.
        QCOMPARE(w.table()->item(1, 3)->text(), QStringLiteral("144"));
        // Column 5 carries the warning for a recipe with foods absent from the cartridge and stays
        // empty otherwise.
        QCOMPARE(w.table()->item(0, 5)->text(), QStringLiteral("falta 1 aliment al cartutx"));
        QCOMPARE(w.table()->item(1, 5)->text(), QString());

        // The form names the missing food instead of dropping it.
        w.table()->selectRow(0);
        // seen is passed to on_next_modal and checked after the call, proving the dialog really
        // opened; reject_if_open closes it if it is still up.
        bool seen = false;
        on_next_modal<RecipeDialog>(
            [](RecipeDialog* d) {
                // A known code shows the cartridge's name, Manzana rather than the stored Poma,
                // while the missing food keeps its stored name with a note and a question mark for
                // its kcal.
                QCOMPARE(column(d->ingredients_table, 0),
                         (QStringList{"Manzana", "Alvocat — no és al cartutx actual"}));
                QCOMPARE(d->ingredients_table->item(1, 2)->text(), QStringLiteral("?"));
                QVERIFY(d->figures->text().contains(QStringLiteral("Atenció: falta 1 aliment al cartutx")));
            },
            &seen, ModalEnd::reject_if_open);
        // The dialog was rejected, so edit_selected reports that nothing was saved.
        QVERIFY(!w.edit_selected());
        QVERIFY(seen);

        // Row 0 is still selected, so the copy is of the recipe with the missing food; with its
        // suffix it sorts between the two originals.
        QVERIFY(w.copy_selected());
        QCOMPARE(column(w.table(), 0),
                 (QStringList{"Amanida de l'altra dieta", "Amanida de l'altra dieta (còpia)", "Llet amb poma"}));
        // Row 1 is now the copy; the scripted yes answers the delete confirmation.
        w.table()->selectRow(1);
        Messages::push_answer(true);
        QVERIFY(w.delete_selected());
        // Only the copy is gone, so the count is back to two.
        QCOMPARE(w.counter()->text(), QStringLiteral("2 receptes"));
        w.table()->clearSelection();
        // With nothing selected, delete does nothing and asks for a selection.
        QVERIFY(!w.delete_selected());
        QCOMPARE(Messages::shown().last().text, QStringLiteral("Selecciona primer una recepta."));
    }

    void import_from_the_window()
    {
        ShoppingFixture f;
        RecipesWindow w(nullptr, *f.foods);
        // Each line is name;portions;code;grams, and the two lines sharing a name and portion
        // count become one recipe with two ingredients.
        const QString good = f.dir.filePath(QStringLiteral("bones.csv"));
        QFile g(good);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("Postres;2;101;300\nPostres;2;103;200\n");
        g.close();
        QVERIFY(w.import_file(good));
        QCOMPARE(Messages::shown().last().text, QStringLiteral("1 recepta nova."));
        QCOMPARE(column(w.table(), 0), QStringList{"Postres"});
        QCOMPARE(w.counter()->text(), QStringLiteral("1 recepta"));
        // Importing the same file again adds nothing and reports the recipe as already present,
        // yet still returns true.
        QVERIFY(w.import_file(good));
        QCOMPARE(Messages::shown().last().text,
                 QStringLiteral("0 receptes noves, 1 que ja hi era (no s'ha tornat a afegir)."));

        const QString bad = f.dir.filePath(QStringLiteral("dolentes.csv"));
        QFile b(bad);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("Sopa;2;101;100\nSopa;2;102;zero\n");
        b.close();
        QVERIFY(!w.import_file(bad));
        QCOMPARE(Messages::shown().last().kind, Messages::Kind::Error);
        QCOMPARE(Messages::shown().last().text,
                 QStringLiteral("No s'ha importat res.\n\nLínia 2: els grams «zero» no són un nombre més gran que 0"));
        // The table still holds only the recipe imported earlier.
        QCOMPARE(column(w.table(), 0), QStringList{"Postres"});
    }
};

QTEST_MAIN(TestRecipesWindow)
#include "test_recipes_window.moc"
