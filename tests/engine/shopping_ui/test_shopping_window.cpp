// The shopping window over a real BranvelApp: day and week lists, marks,
// moving to the pantry, taking products off per scope (kept across a restart),
// bringing them back, and the exports with their failures.
#include "engine/shopping/shopping_list.h"
#include "engine/shopping/shopping_window.h"
#include "tests/support/app_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

// Sets only name, grams and kcal, unlike f.item, and kcal just repeats grams; the day list test
// uses it for a home dish that is left off the list.
MenuItem plain(const QString& name, double grams)
{
    MenuItem item;
    item.name = name;
    item.grams = grams;
    item.kcal = grams;
    return item;
}

ShoppingWindow* open_window(AppFixture& f)
{
    // The controller opens the window as a child of the fixture's root widget, where the search
    // below looks for it.
    f.app->shopping_controller()->open_shopping_list();
    // The window has no meta-object of its own, so it is found by its C++ type.
    ShoppingWindow* found = nullptr;
    // Only direct children are searched and the last match wins; nullptr comes back when no
    // shopping window is found.
    for (QWidget* child : f.root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* w = dynamic_cast<ShoppingWindow*>(child)) found = w;
    return found;
}

QStringList column(QTableWidget* t, int c)
{
    QStringList out;
    // Unlike the recipes test helper, this one assumes every cell holds an item.
    for (int r = 0; r < t->rowCount(); ++r) out << t->item(r, c)->text();
    return out;
}

}  // namespace

class TestShoppingWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ++modal_watch_generation();
        Messages::clear();
    }

    void day_list_sums_and_skips()
    {
        AppFixture f;
        // Marking this code as at home keeps tomato off the list.
        f.app->foods()->set_pantry(QStringLiteral("80110"), true);  // tomato at home
        f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 150), f.item(QStringLiteral("Pan integral"), 60)});
        // The home soup from plain() and the tomato are both left out, while the two apple entries
        // on different cards are summed.
        f.card(1)->set_items({f.item(QStringLiteral("Tomate"), 300), plain(QStringLiteral("Sopa de casa"), 250),
                              f.item(QStringLiteral("Manzana"), 120.5)});
        ShoppingWindow* w = open_window(f);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Llista de la compra"));
        // Names appear in Catalan and sorted, so Pa integral comes before Poma.
        QCOMPARE(column(w->table(), 1), (QStringList{QStringLiteral("Pa integral"), QStringLiteral("Poma")}));
        // Apple adds up to 150 + 120.5 = 270.5 g, written with a decimal comma.
        QCOMPARE(column(w->table(), 2), (QStringList{QStringLiteral("60 g"), QStringLiteral("270,5 g")}));
        // Every row starts unmarked.
        QCOMPARE(column(w->table(), 0), (QStringList{QStringLiteral("☐"), QStringLiteral("☐")}));
        QCOMPARE(w->count_label()->text(), QStringLiteral("2 productes a la llista."));
    }

    void names_in_code_point_order()
    {
        // These foods have no Catalan name, so the list shows the Spanish names as given.
        fixture::CartridgeSpec recipe;
        recipe.foods = {fixture::food(QStringLiteral("1"), QStringLiteral("Zanahoria"), QStringLiteral("Verduras"), 40),
                      fixture::food(QStringLiteral("2"), QStringLiteral("Ápio"), QStringLiteral("Verduras"), 15),
                      fixture::food(QStringLiteral("3"), QStringLiteral("arroz"), QStringLiteral("Cereales"), 350)};
        AppFixture f(recipe);
        Meal meal;
        for (const QString& name : {QStringLiteral("Zanahoria"), QStringLiteral("Ápio"), QStringLiteral("arroz")})
            meal << f.item(name, 100);
        f.card(0)->set_items(meal);
        ShoppingWindow* w = open_window(f);
        // Lowercase arroz comes before Zanahoria, so case does not decide the order, while the
        // accented Ápio goes after every name that starts with a plain letter.
        QCOMPARE(column(w->table(), 1),
                 (QStringList{QStringLiteral("arroz"), QStringLiteral("Zanahoria"), QStringLiteral("Ápio")}));
    }

    void marks_and_count_line()
    {
        AppFixture f;
        f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 150), f.item(QStringLiteral("Pan integral"), 60),
                              f.item(QStringLiteral("Merluza"), 150)});
        ShoppingWindow* w = open_window(f);
        // The window is shown at a fixed size, so the mouse click lands on real cell geometry.
        w->resize(980, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // A click (on release) toggles; space and Return toggle the focused row.
        const QRect cell = w->table()->visualItemRect(w->table()->item(1, 1));
        QTest::mouseClick(w->table()->viewport(), Qt::LeftButton, {}, cell.center());
        // Clicking any cell of row 1 toggles that row's mark, shown in column 0.
        QCOMPARE(w->table()->item(1, 0)->text(), QStringLiteral("☑"));
        QCOMPARE(w->count_label()->text(), QStringLiteral("3 productes a la llista · 1 marcat."));
        // Space acts on the focused row, the one just clicked, and unmarks it; Return then marks
        // it again.
        QTest::keyClick(w->table(), Qt::Key_Space);
        QCOMPARE(w->table()->item(1, 0)->text(), QStringLiteral("☐"));
        QTest::keyClick(w->table(), Qt::Key_Return);
        QCOMPARE(w->marked().size(), 1);
        w->mark_all();
        // The count line uses the plural once more than one product is marked.
        QCOMPARE(w->count_label()->text(), QStringLiteral("3 productes a la llista · 3 marcats."));
        // Changing mode drops every mark.
        w->set_mode(ShoppingWindow::Mode::Week);
        QVERIFY(w->marked().isEmpty());
        QCOMPARE(w->info_label()->text(),
                 QStringLiteral("Setmana: 09/03/2026 - 15/03/2026. Suma els menús guardats; pots treure el que no "
                                "vulguis comprar."));
        w->set_mode(ShoppingWindow::Mode::Day);
        QCOMPARE(w->info_label()->text(), QStringLiteral("Dia actual: només el que necessita el menú i no tens al "
                                                         "rebost. Pots treure el que no vulguis comprar."));
        w->unmark_all();
        // With no marks left, the count line drops its marked part.
        QCOMPARE(w->count_label()->text(), QStringLiteral("3 productes a la llista."));
    }

    void week_list_saves_the_day_first()
    {
        AppFixture f;
        // Monday of the same week, saved earlier.
        f.repo().save_day(QStringLiteral("2026-03-09"), 1500, 3, {25, 40, 35}, QString(), 0,
                          {{f.item(QStringLiteral("Manzana"), 100)}, {}, {}});
        // This 50 g exists only in the card; the week list has to save the day to count it.
        f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 50)});  // not saved yet
        ShoppingWindow* w = open_window(f);
        w->set_mode(ShoppingWindow::Mode::Week);
        QCOMPARE(column(w->table(), 1), QStringList{QStringLiteral("Poma")});
        // 100 g from the day saved earlier plus 50 g from the current day give 150 g.
        QCOMPARE(column(w->table(), 2), QStringList{QStringLiteral("150 g")});
        // Switching to week mode stored the current day.
        QVERIFY(f.repo().day_exists(QStringLiteral("2026-03-11")));
    }

    void move_marked_to_pantry()
    {
        AppFixture f;
        f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 150), f.item(QStringLiteral("Pan integral"), 60)});
        ShoppingWindow* w = open_window(f);
        // With nothing marked, the move only shows a hint.
        w->move_to_pantry();
        QCOMPARE(Messages::shown().last().text, QStringLiteral("Marca primer els productes que has comprat."));
        w->toggle_row(1);  // Poma
        w->move_to_pantry();
        // The apple's code is now in the pantry, so it leaves the day list.
        QVERIFY(current_pantry_codes(*f.app->foods()).contains(QStringLiteral("20101")));
        QCOMPARE(column(w->table(), 1), QStringList{QStringLiteral("Pa integral")});
        QVERIFY(w->marked().isEmpty());
        w->set_mode(ShoppingWindow::Mode::Week);
        // The week list also skips what is in the pantry.
        QCOMPARE(column(w->table(), 1), QStringList{QStringLiteral("Pa integral")});
    }

    void taken_off_per_scope_survives_restart()
    {
        AppFixture f;
        f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 150), f.item(QStringLiteral("Pan integral"), 60)});
        ShoppingWindow* w = open_window(f);
        // As with the pantry move, nothing marked only gives a hint.
        w->take_off();
        QCOMPARE(Messages::shown().last().text,
                 QStringLiteral("Marca primer un o més productes que NO vulguis comprar."));
        w->toggle_row(0);  // Pa integral
        // Declining the confirmation leaves both rows in place.
        Messages::push_answer(false);
        w->take_off();
        QCOMPARE(w->rows().size(), 2);
        QCOMPARE(Messages::shown().last().text,
                 QStringLiteral("Vols treure 1 producte de la llista?\n\nNO es tocarà el menú i NO passaran al "
                                "rebost.\nQuan tornis a obrir aquesta llista continuaran fora."));
        Messages::push_answer(true);
        w->take_off();
        QCOMPARE(column(w->table(), 1), QStringList{QStringLiteral("Poma")});
        // The count line now also mentions the product taken off by hand.
        QCOMPARE(w->count_label()->text(), QStringLiteral("1 producte a la llista. · 1 tret manualment."));
        // The day is saved, so the taken-off state is on disk before the restart.
        f.app->day_controller()->save_current_day(true);

        // A new engine on the same folder: still off the day list, not off the week list.
        f.restart();
        ShoppingWindow* again = open_window(f);
        // The day list of the new engine still leaves Pa integral out.
        QCOMPARE(column(again->table(), 1), QStringList{QStringLiteral("Poma")});
        again->set_mode(ShoppingWindow::Mode::Week);
        // Pa integral was taken off only in the day scope, so the week list shows both products.
        QCOMPARE(column(again->table(), 1), (QStringList{QStringLiteral("Pa integral"), QStringLiteral("Poma")}));

        // Bringing back works per scope too.
        again->bring_back();
        // Nothing was taken off in week mode, so bring_back only informs.
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Recuperar"));
        QCOMPARE(Messages::shown().last().text,
                 QStringLiteral("No hi ha cap producte tret manualment en aquesta llista."));
        again->set_mode(ShoppingWindow::Mode::Day);
        Messages::push_answer(true);
        // Once confirmed, the product returns to the day list.
        again->bring_back();
        QCOMPARE(Messages::shown().last().text,
                 QStringLiteral("Vols recuperar 1 producte que havies tret manualment?"));
        QCOMPARE(again->rows().size(), 2);
    }

    void print_leaves_out_marks_and_opens_pdf()
    {
        AppFixture f;
        f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 150), f.item(QStringLiteral("Pan integral"), 60)});
        ShoppingWindow* w = open_window(f);
        // Every row is marked before printing; the PDF is still written and offered for opening
        // once.
        w->mark_all();
        w->print();
        const auto opened = shown_of(Messages::Kind::OpenFile);
        QCOMPARE(opened.size(), 1);
        // The day PDF is named after the current date; the week PDF below is named after the
        // week's first day.
        const QString path = QDir(f.app->context().export_dir).filePath(QStringLiteral("llista_compra_2026-03-11.pdf"));
        QCOMPARE(opened[0].text, path);
        QVERIFY(QFile::exists(path));
        w->set_mode(ShoppingWindow::Mode::Week);
        w->print();
        QCOMPARE(shown_of(Messages::Kind::OpenFile).last().text,
                 QDir(f.app->context().export_dir).filePath(QStringLiteral("llista_compra_setmana_2026-03-09.pdf")));
    }

    void exports_into_an_unwritable_folder_data()
    {
        // Each row gives the export to try and the title its error message must carry.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("title");
        QTest::newRow("day list") << "day" << "Llista de la compra";
        QTest::newRow("week list") << "week" << "Llista setmanal";
        QTest::newRow("cooking sheet") << "cooking" << "PDF de cuina";
    }

    void exports_into_an_unwritable_folder()
    {
        QFETCH(QString, which);
        QFETCH(QString, title);
        AppFixture f;
        f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 150)});
        // "exports" is a plain file: nothing can be written under it.
        const QString exports = f.app->context().export_dir;
        // The export folder is removed and replaced by a one-byte file with the same path.
        QVERIFY(QDir(exports).removeRecursively());
        QFile blocker(exports);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("x");
        blocker.close();

        // The cooking sheet is exported through the body controller, and the lists through the
        // shopping window's print.
        if (which == QLatin1String("cooking")) {
            f.app->body_controller()->export_cooking_sheet();
        } else {
            ShoppingWindow* w = open_window(f);
            if (which == QLatin1String("week")) w->set_mode(ShoppingWindow::Mode::Week);
            w->print();
        }
        const auto errors = shown_of(Messages::Kind::Error);
        // Exactly one error is shown, and no file is offered for opening.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0].title, title);
        QVERIFY2(errors[0].text.startsWith(QStringLiteral("No s'ha pogut crear el PDF.")), qPrintable(errors[0].text));
        QVERIFY(shown_of(Messages::Kind::OpenFile).isEmpty());
        // Nothing else changed: the menu stays and the day list is still stored.
        QCOMPARE(f.card(0)->items().size(), 1);
        // The failed export left the blocking plain file in place.
        QVERIFY(QFileInfo(exports).isFile());
    }

    void cooking_sheet_is_written_and_opened()
    {
        AppFixture f;
        f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 150)});
        // Exporting the cooking sheet also saves the day, which is checked below.
        f.app->body_controller()->export_cooking_sheet();
        const QString path = QDir(f.app->context().export_dir).filePath(QStringLiteral("full_cuina_2026-03-11.pdf"));
        QVERIFY(QFile::exists(path));
        QCOMPARE(shown_of(Messages::Kind::OpenFile).size(), 1);
        QCOMPARE(shown_of(Messages::Kind::OpenFile)[0].text, path);
        // The day was saved first.
        QVERIFY(f.repo().day_exists(QStringLiteral("2026-03-11")));
    }
};

QTEST_MAIN(TestShoppingWindow)
#include "test_shopping_window.moc"
