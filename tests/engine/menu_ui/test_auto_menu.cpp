// The automatic menu as the person runs it: confirmation, preparation dialog
// (lists, keys, clicks, actions, accept and cancel), generation into the cards
// and the final report, and the error path.
#include "engine/foundation/vocabulary.h"
#include "engine/menu/auto_menu_dialog.h"
#include "engine/planner/menu_controller.h"
#include "engine/shopping/shopping_list.h"
#include "tests/support/app_fixture.h"
#include "tests/support/test_env.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

using List = AutoMenuDialog::List;

// Foods of the small cartridge, as the dialog shows them: by Catalan name.
QList<FoodRow> auto_foods(AppFixture& f)
{
    // The limit is ALL_FOODS_LIMIT, so the dialog gets every food marked for automatic menus and
    // none are cut off.
    return f.app->foods()->search({.only_auto = true, .limit = ALL_FOODS_LIMIT});
}

// Rows of the day's stored shopping list, read straight from the file.
qsizetype stored_shopping_rows(const QString& db_path, const QString& day)
{
    // Opens its own connection on the file, so the count shows what the application wrote to disk,
    // not what it holds in memory.
    SQLite::Database db(db_path.toStdString());
    SQLite::Statement q(db, "SELECT COUNT(*) FROM shopping_list WHERE day = ?");
    q.bind(1, day.toStdString());
    q.executeStep();
    // COUNT(*) always yields one row, so the step needs no check; a day with no stored list gives
    // 0.
    return q.getColumn(0).getInt();
}

// visualItemRect is in viewport coordinates, which is why callers send their mouse events to the
// tree's viewport.
QRect row_rect(QTreeWidget* tree, int row)
{
    return tree->visualItemRect(tree->topLevelItem(row));
}

}  // namespace

class TestAutoMenu : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function; clearing the recorded messages makes each test's checks on
    // shown messages count only what that test caused.
    void init()
    {
        ++modal_watch_generation();
        Messages::clear();
    }

    // With nothing on the day, auto_menu goes straight to the dialog: the dialog is seen and no
    // question is recorded, and rejecting it leaves the day empty.
    void empty_day_asks_no_confirmation()
    {
        AppFixture f;
        bool seen = false;
        on_next_modal<AutoMenuDialog>([](AutoMenuDialog* d) { d->reject(); }, &seen);
        f.app->menu_controller()->auto_menu();
        QVERIFY(seen);
        QVERIFY(shown_of(Messages::Kind::Question).isEmpty());
        QVERIFY(f.day_empty());
    }

    // Card 0 holds food, so auto_menu asks first; the queued "no" answer stops it before the
    // dialog opens and the 150 g apple stays.
    void no_to_confirmation_leaves_day_untouched()
    {
        AppFixture f;
        f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 150)});
        Messages::push_answer(false);
        bool seen = false;
        on_next_modal<AutoMenuDialog>([](AutoMenuDialog* d) { d->reject(); }, &seen);
        f.app->menu_controller()->auto_menu();
        // Lets pending events run, so a dialog opened late would still be noticed before seen is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!seen);
        const auto questions = shown_of(Messages::Kind::Question);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions[0].title, QStringLiteral("Menú automàtic"));
        QCOMPARE(questions[0].text, QStringLiteral("Ja hi ha aliments en el dia actual.\n\n"
                                                   "Vols substituir-los per un menú automàtic nou?"));
        QCOMPARE(f.card(0)->items().size(), 1);
        QCOMPARE(f.card(0)->items()[0].grams, 150.0);
    }

    // 99999 matches no food; on cancel nothing is written, so the stale code stays stored and
    // economic_mode keeps its default "0" even though the box was ticked.
    void cancel_saves_nothing_and_keeps_stale_code()
    {
        AppFixture f;
        f.repo().save_paused_food_codes(QStringList{QStringLiteral("20101"), QStringLiteral("99999")});
        on_next_modal<AutoMenuDialog>([](AutoMenuDialog* d) {
            d->economic_box()->setChecked(true);
            d->reject();
        });
        f.app->menu_controller()->auto_menu();
        QCOMPARE(f.repo().paused_food_codes(), (QSet<QString>{QStringLiteral("20101"), QStringLiteral("99999")}));
        QCOMPARE(f.repo().get_setting(QStringLiteral("economic_mode"), QStringLiteral("0")).toString(),
                 QStringLiteral("0"));
        QVERIFY(f.day_empty());
    }

    // The stale code 99999 is already gone from paused() as soon as the dialog is built; accepting
    // writes that cleaned set, stores economic_mode as "1" and reports it in choice().
    void accept_drops_stale_code_and_stores_choices()
    {
        AppFixture f;
        f.repo().save_paused_food_codes(QStringList{QStringLiteral("20101"), QStringLiteral("99999")});
        AutoMenuDialog d(f.root, f.repo(), auto_foods(f), f.repo().paused_food_codes(), false);
        QCOMPARE(d.paused(), QSet<QString>{QStringLiteral("20101")});
        d.economic_box()->setChecked(true);
        d.accept_and_generate();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.repo().paused_food_codes(), QSet<QString>{QStringLiteral("20101")});
        QCOMPARE(f.repo().get_setting(QStringLiteral("economic_mode")).toString(), QStringLiteral("1"));
        QVERIFY(d.choice().economic_mode);
    }

    // Seven automatic foods less the two paused ones leave 5 in the normal list; 77777 matches no
    // food, so the total paused count is 2, not 3.
    void lists_counters_and_search()
    {
        AppFixture f;
        AutoMenuDialog d(f.root, f.repo(), auto_foods(f),
                         {QStringLiteral("20101"), QStringLiteral("40110"), QStringLiteral("77777")}, false);
        // Seven automatic foods (the oil is not), ordered by Catalan name.
        QCOMPARE(d.codes_in(List::Normal),
                 (QStringList{QStringLiteral("30201"), QStringLiteral("60105"), QStringLiteral("50120"),
                              QStringLiteral("10305"), QStringLiteral("80110")}));
        // The paused list is in name order too, so 40110 comes before 20101.
        QCOMPARE(d.codes_in(List::Paused), (QStringList{QStringLiteral("40110"), QStringLiteral("20101")}));
        QCOMPARE(d.list(List::Normal)->topLevelItem(1)->text(0), QStringLiteral("Llenties cuites"));
        QCOMPARE(d.list(List::Normal)->topLevelItem(1)->text(1), QStringLiteral("Legumbres"));
        // The row's UserRole holds the food code with an "a_" prefix; the keyboard test below
        // compares against that form.
        QCOMPARE(d.list(List::Normal)->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("a_60105"));
        QCOMPARE(d.counter(List::Normal)->text(), QStringLiteral("5 visibles normals"));
        QCOMPARE(d.counter(List::Required)->text(), QStringLiteral("0 obligatoris per aquest menú"));
        QCOMPARE(d.counter(List::Paused)->text(), QStringLiteral("2 visibles en pausa · 2 en pausa en total"));

        // By category, name or code, all three lists at once.
        d.search()->setText(QStringLiteral("  CARNES "));
        QCOMPARE(d.codes_in(List::Normal), QStringList());
        QCOMPARE(d.codes_in(List::Paused), QStringList{QStringLiteral("40110")});
        QCOMPARE(d.counter(List::Paused)->text(), QStringLiteral("1 visibles en pausa · 2 en pausa en total"));
        // A part of a code is enough: "0305" finds 10305.
        d.search()->setText(QStringLiteral("0305"));
        QCOMPARE(d.codes_in(List::Normal), QStringList{QStringLiteral("10305")});
        // A part of a name is enough: "llu" finds only 50120.
        d.search()->setText(QStringLiteral("llu"));
        QCOMPARE(d.codes_in(List::Normal), QStringList{QStringLiteral("50120")});
        QCOMPARE(d.counter(List::Normal)->text(), QStringLiteral("1 visibles normals"));
    }

    void return_walks_on()
    {
        AppFixture f;
        AutoMenuDialog d(f.root, f.repo(), auto_foods(f), {}, false);
        d.show();
        QTreeWidget* left = d.list(List::Normal);

        // Nothing selected: told so, nothing changes.
        left->setFocus();
        // Return with no selection only shows the message; the required set stays empty.
        QTest::keyClick(left, Qt::Key_Return);
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown()[0].title, QStringLiteral("Menú automàtic"));
        QCOMPARE(Messages::shown()[0].text, QStringLiteral("Selecciona un o més aliments de PODEN SORTIR."));
        QVERIFY(d.required().isEmpty());

        // Down from the search selects the first row alone.
        d.search()->setFocus();
        // Down from the search field moves into the normal list with its first row selected alone.
        QTest::keyClick(d.search(), Qt::Key_Down);
        QCOMPARE(left->selectedItems().size(), 1);
        QCOMPARE(left->indexOfTopLevelItem(left->selectedItems()[0]), 0);

        const QStringList before = d.codes_in(List::Normal);
        QTest::keyClick(left, Qt::Key_Return);
        // Return requires the selected food, which leaves the normal list, so the former second
        // row takes index 0 and becomes the new selection.
        QCOMPARE(d.required(), QSet<QString>{before[0]});
        QCOMPARE(d.codes_in(List::Required), QStringList{before[0]});
        // The row now at position 0 is selected alone: Return again walks on.
        QCOMPARE(left->selectedItems().size(), 1);
        QCOMPARE(left->selectedItems()[0]->data(0, Qt::UserRole).toString(), QStringLiteral("a_") + before[1]);
        // Enter acts like Return.
        QTest::keyClick(left, Qt::Key_Enter);
        QCOMPARE(d.required(), (QSet<QString>{before[0], before[1]}));
        // P pauses the selected food instead of requiring it, and the selection again moves on to
        // the next remaining row.
        QTest::keyClick(left, Qt::Key_P);
        QCOMPARE(d.paused(), QSet<QString>{before[2]});
        QCOMPARE(left->selectedItems()[0]->data(0, Qt::UserRole).toString(), QStringLiteral("a_") + before[3]);

        // At the end of the list the walk stays on the last row.
        left->clearSelection();
        left->topLevelItem(left->topLevelItemCount() - 1)->setSelected(true);
        // After Space on the last row there is still exactly one row selected, and it is the last
        // one, so the walk never goes past the end.
        QTest::keyClick(left, Qt::Key_Space);
        QCOMPARE(left->selectedItems().size(), 1);
        QCOMPARE(left->indexOfTopLevelItem(left->selectedItems()[0]), left->topLevelItemCount() - 1);
    }

    void clicks_toggle_without_ctrl_and_double_click_acts()
    {
        AppFixture f;
        AutoMenuDialog d(f.root, f.repo(), auto_foods(f), {}, false);
        d.resize(1320, 720);
        d.show();
        // Waits until the dialog is on screen so the row rectangles have real geometry and the
        // clicks land on rows.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTreeWidget* left = d.list(List::Normal);
        // Plain clicks toggle rows without Ctrl: rows 0 and 2 end up selected together, and a
        // second click on row 0 deselects it, leaving row 2.
        QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, row_rect(left, 0).center());
        QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, row_rect(left, 2).center());
        QCOMPARE(left->selectedItems().size(), 2);
        QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, row_rect(left, 0).center());
        QCOMPARE(left->selectedItems().size(), 1);
        QCOMPARE(left->indexOfTopLevelItem(left->selectedItems()[0]), 2);
        // Outside any row: nothing.
        QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, QPoint(10, left->viewport()->height() - 3));
        QCOMPARE(left->selectedItems().size(), 1);

        const QString third = d.codes_in(List::Normal)[2];
        const QString fourth = d.codes_in(List::Normal)[3];
        // With row 2 selected, a double click on row 3 requires both foods.
        QTest::mouseDClick(left->viewport(), Qt::LeftButton, {}, row_rect(left, 3).center());
        // The double click requires the selected row and the one under the pointer.
        QCOMPARE(d.required(), (QSet<QString>{third, fourth}));
    }

    void actions_of_the_middle_and_right_lists_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("required");
        QTest::addColumn<QStringList>("paused");
        QTest::addColumn<QString>("message");
        // Start: 20101 required, 40110 paused and 60105 paused and required.
        QTest::newRow("back to normal") << "normal" << QStringList{} << QStringList{"40110", "60105"} << "";
        // Every food in the middle list is paused, including 60105, so the result is three paused
        // foods and none required.
        QTest::newRow("pause from required") << "pause_req" << QStringList{}
                                             << QStringList{"20101", "40110", "60105"} << "";
        // The required paused food is not in the paused list, so it stays paused.
        QTest::newRow("allow") << "allow" << QStringList{"20101", "60105"} << QStringList{"60105"} << "";
        // Requiring every paused food adds 40110 to the required set, but it stays paused as well.
        QTest::newRow("require from paused") << "require_paused" << QStringList{"20101", "40110", "60105"}
                                             << QStringList{"40110", "60105"} << "";
        QTest::newRow("clear paused") << "clear_paused" << QStringList{"20101", "60105"} << QStringList{} << "";
        QTest::newRow("clear required") << "clear_required" << QStringList{} << QStringList{"40110", "60105"} << "";
        // The three rows ending in "none" act with nothing selected: back-to-normal and allow show
        // their messages, pause-from-required shows none, and none of them changes either set.
        QTest::newRow("back to normal, none selected")
            << "normal_none" << QStringList{"20101", "60105"} << QStringList{"40110", "60105"}
            << "Selecciona un o més aliments obligatoris.";
        QTest::newRow("pause from required, none selected")
            << "pause_req_none" << QStringList{"20101", "60105"} << QStringList{"40110", "60105"} << "";
        QTest::newRow("allow, none selected") << "allow_none" << QStringList{"20101", "60105"}
                                              << QStringList{"40110", "60105"}
                                              << "Selecciona un o més aliments d'EN PAUSA.";
    }

    // Each row starts from the same state: 40110 and 60105 paused, 20101 required from the normal
    // list and 60105 required from the paused list.
    void actions_of_the_middle_and_right_lists()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, required);
        QFETCH(QStringList, paused);
        QFETCH(QString, message);
        AppFixture f;
        AutoMenuDialog d(f.root, f.repo(), auto_foods(f), {QStringLiteral("40110"), QStringLiteral("60105")}, false);
        // Require 20101 from the left list and 60105 from the paused list.
        d.search()->setText(QStringLiteral("20101"));
        d.list(List::Normal)->topLevelItem(0)->setSelected(true);
        d.require_selected();
        d.search()->setText(QStringLiteral("60105"));
        d.list(List::Paused)->topLevelItem(0)->setSelected(true);
        d.require_from_paused();
        // Clearing the search shows every row again before the lists are compared.
        d.search()->clear();
        // A paused food that is required shows in the middle list only.
        QCOMPARE(d.codes_in(List::Required), (QStringList{QStringLiteral("60105"), QStringLiteral("20101")}));
        QCOMPARE(d.codes_in(List::Paused), QStringList{QStringLiteral("40110")});
        // Drops any messages from the setup, so only what the action under test shows is checked.
        Messages::clear();

        auto select_all = [](QTreeWidget* t) {
            for (int i = 0; i < t->topLevelItemCount(); ++i) t->topLevelItem(i)->setSelected(true);
        };
        // The comma operator selects every row of the list first and then runs the action on that
        // selection.
        if (action == "normal") select_all(d.list(List::Required)), d.back_to_normal();
        if (action == "pause_req") select_all(d.list(List::Required)), d.pause_from_required();
        if (action == "allow") select_all(d.list(List::Paused)), d.allow_selected();
        if (action == "require_paused") select_all(d.list(List::Paused)), d.require_from_paused();
        if (action == "clear_paused") d.clear_paused();
        if (action == "clear_required") d.clear_required();
        if (action == "normal_none") d.back_to_normal();
        if (action == "pause_req_none") d.pause_from_required();
        if (action == "allow_none") d.allow_selected();

        // Compared as sets, so the order of codes in the data rows does not matter.
        QCOMPARE(d.required(), QSet<QString>(required.begin(), required.end()));
        QCOMPARE(d.paused(), QSet<QString>(paused.begin(), paused.end()));
        if (message.isEmpty()) {
            QVERIFY(Messages::shown().isEmpty());
        } else {
            QCOMPARE(Messages::shown().size(), 1);
            QCOMPARE(Messages::shown()[0].text, message);
        }
        if (action == "clear_paused") {
            // "NETEJAR PAUSA" with a paused food required: still in the middle list, no longer paused.
            QVERIFY(d.codes_in(List::Required).contains(QStringLiteral("60105")));
            // Clearing the pause sets the total to 0 as well, while 60105 stays required.
            QCOMPARE(d.counter(List::Paused)->text(), QStringLiteral("0 visibles en pausa · 0 en pausa en total"));
        }
    }

    // The only food is marked apto_auto NO, so auto_menu warns and never opens the dialog; the
    // warning names the diet from the application context.
    void no_automatic_foods_warns_with_diet_name()
    {
        fixture::CartridgeSpec recipe;
        recipe.diet_name = QStringLiteral("Dieta Buida");
        recipe.foods = {fixture::food(QStringLiteral("1"), QStringLiteral("Sal"), QStringLiteral("Otros"), 0,
                                    {{QStringLiteral("apto_auto"), QStringLiteral("NO")}})};
        AppFixture f(recipe);
        bool seen = false;
        on_next_modal<AutoMenuDialog>([](AutoMenuDialog* d) { d->reject(); }, &seen);
        f.app->menu_controller()->auto_menu();
        QCoreApplication::processEvents();
        QVERIFY(!seen);
        const auto warnings = shown_of(Messages::Kind::Warning);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings[0].text, QStringLiteral("No hi ha aliments ") + f.app->context().diet_name +
                                       QStringLiteral(" disponibles per al menú automàtic."));
    }

    void whole_workflow_on_the_demo_cartridge()
    {
        AppFixture f(AppFixture::Cartridge::Demo);
        // Guards the rest of the test: the demo cartridge must have started an application that is
        // running.
        QVERIFY(f.app->running());
        const QList<FoodRow> foods = auto_foods(f);
        QVERIFY(foods.size() > 100);
        // A food is required and another one paused; the paused one cannot appear.
        QString required_code, paused_code;
        // The first fruit becomes the required food and the first vegetable the paused one; the
        // else keeps one food from filling both roles.
        for (const FoodRow& food : foods) {
            if (required_code.isEmpty() && food.category().contains(QStringLiteral("Frutas")))
                required_code = food.code();
            else if (paused_code.isEmpty() && food.category().contains(QStringLiteral("Verduras")))
                paused_code = food.code();
        }
        // The paused code is stored before auto_menu, so the dialog starts with it in the paused
        // list.
        f.repo().save_paused_food_codes(QStringList{paused_code});
        // The watcher filters by the code, selects the matching row, requires it and accepts,
        // which starts generation.
        on_next_modal<AutoMenuDialog>([required_code](AutoMenuDialog* d) {
            d->search()->setText(required_code);
            for (int i = 0; i < d->list(List::Normal)->topLevelItemCount(); ++i)
                if (d->codes_in(List::Normal)[i] == required_code) d->list(List::Normal)->topLevelItem(i)->setSelected(true);
            d->require_selected();
            d->accept_and_generate();
        });
        f.app->menu_controller()->auto_menu();

        QVERIFY(!f.day_empty());
        QSet<QString> codes;
        double total = 0;
        // Gathers every code and sums kcal over all meal cards, for the checks on required and
        // paused foods and on the report's total.
        for (const MealCard* c : f.app->meal_cards())
            for (const MenuItem& item : c->items()) {
                codes.insert(item.code_text());
                total += item.kcal;
            }
        QVERIFY(codes.contains(required_code));
        QVERIFY(!codes.contains(paused_code));

        const auto infos = shown_of(Messages::Kind::Information);
        QCOMPARE(infos.size(), 1);
        QCOMPARE(infos[0].title, QStringLiteral("Menú automàtic"));
        const QStringList lines = infos[0].text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[0], QStringLiteral("Menú creat."));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QStringLiteral("Objectiu: %1 kcal").arg(f.app->day()->target()));
        QCOMPARE(lines[3], QStringLiteral("Menú generat: %1 kcal").arg(fmt_kcal(total)));
        // The expected count of missing products comes from the same shopping helper, fed with the
        // new meals and the current pantry codes.
        const QList<ShoppingEntry> entries =
            day_shopping_entries(f.app->day()->meals(), current_pantry_codes(*f.app->foods()));
        QCOMPARE(lines[5], QStringLiteral("Productes que falten del rebost: %1.").arg(entries.size()));
        QCOMPARE(lines[6], QStringLiteral("Aliments que has obligat a sortir: 1."));
        QCOMPARE(lines[7], QStringLiteral("Aliments en pausa: 1."));
        QCOMPARE(lines[8], QStringLiteral("Mode econòmic: DESACTIVAT."));
        QCOMPARE(lines[9], QStringLiteral("Adaptació: Cap adaptació especial."));
        QCOMPARE(lines[11], QStringLiteral("Repeticions: es miren els últims 3 dies."));
        QCOMPARE(lines[12], QStringLiteral("També es controla la varietat i la freqüència durant la setmana."));
        // The day's shopping list was stored with the new menu.
        QCOMPARE(stored_shopping_rows(f.dir.filePath(QStringLiteral("data/branvel_nerel.db")),
                                      f.app->current_date().toString(Qt::ISODate)),
                 entries.size());
    }

    void adaptation_line_data()
    {
        QTest::addColumn<QStringList>("feedback");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << QStringList{} << "Adaptació: Cap adaptació especial.";
        // Two days rated "He tingut gana" turn into the more-satiety adaptation.
        QTest::newRow("hungry") << QStringList{"He tingut gana", "He tingut gana"} << "Adaptació: més sacietat.";
        // Alternating both ratings over four days adds both adaptations, in that order.
        QTest::newRow("both") << QStringList{"He tingut gana", "M'ha costat", "He tingut gana", "M'ha costat"}
                              << "Adaptació: més sacietat, més prioritat a aliments habituals/favorits.";
    }

    // One empty day is saved per rating, going back from yesterday, and each day gets its rating
    // before a menu is generated straight from the controller.
    void adaptation_line()
    {
        QFETCH(QStringList, feedback);
        QFETCH(QString, line);
        AppFixture f(AppFixture::Cartridge::Demo);
        QDate day = f.app->current_date().addDays(-1);
        for (const QString& kind : feedback) {
            const QString iso = day.toString(Qt::ISODate);
            f.repo().save_day(iso, 1500, 3, {25, 40, 35}, QString(), 0, {{}, {}, {}});
            f.repo().set_day_feedback(iso, kind);
            // Moving a day back on each pass puts every rating on its own day.
            day = day.addDays(-1);
        }
        f.app->menu_controller()->generate_auto_menu({}, false);
        const auto infos = shown_of(Messages::Kind::Information);
        QCOMPARE(infos.size(), 1);
        // value(9) gives an empty string if the report is shorter, so a short report fails the
        // compare instead of going out of range.
        QCOMPARE(infos[0].text.split(QLatin1Char('\n')).value(9), line);
    }

    void generator_failure_is_logged_and_cards_stay()
    {
        // Only fruit: no breakfast can be built.
        fixture::CartridgeSpec recipe;
        // Six fruits marked for automatic menus and nothing else, so the fixture has automatic
        // foods but none that can build a breakfast.
        for (int i = 0; i < 6; ++i)
            recipe.foods << fixture::food(QString::number(100 + i), QStringLiteral("Fruta %1").arg(i),
                                        QStringLiteral("Frutas"), 50, {{QStringLiteral("apto_auto"), QStringLiteral("SI")}});
        AppFixture f(recipe);
        MenuItem kept;
        kept.name = QStringLiteral("Res");
        kept.grams = 10;
        f.card(1)->set_items({kept});
        // Card 1 holds an item, so auto_menu asks before replacing; the queued "yes" lets it reach
        // the dialog and the generator.
        Messages::push_answer(true);
        on_next_modal<AutoMenuDialog>([](AutoMenuDialog* d) { d->accept_and_generate(); });
        f.app->menu_controller()->auto_menu();
        const auto errors = shown_of(Messages::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0].title, QStringLiteral("Menú automàtic"));
        // The fixed prefix is 51 characters, so a size above 52 means at least two characters of
        // the generator's reason follow it.
        QVERIFY(errors[0].text.startsWith(QStringLiteral("No s'ha pogut fer el menú amb la base disponible.\n\n")));
        QVERIFY(errors[0].text.size() > 52);
        // A failed generation leaves every card as it was: card 0 stays empty and card 1 keeps its
        // single item.
        QVERIFY(f.card(0)->items().isEmpty());
        QCOMPARE(f.card(1)->items().size(), 1);
        QCOMPARE(f.card(1)->items()[0].name, QStringLiteral("Res"));
        // The failure is also written to the application's error log file.
        const QString log = test_env::read_text(f.app->context().error_log);
        QVERIFY2(log.contains(QStringLiteral("] menú automàtic: ")), qPrintable(log));
    }

    // With every automatic food paused, generating directly warns that nothing is left and the day
    // stays empty.
    void every_food_paused_warns()
    {
        AppFixture f;
        QStringList all;
        for (const FoodRow& food : auto_foods(f)) all << food.code();
        f.repo().save_paused_food_codes(all);
        f.app->menu_controller()->generate_auto_menu({}, false);
        const auto warnings = shown_of(Messages::Kind::Warning);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings[0].text, QStringLiteral("No queda cap aliment disponible per al menú automàtic.\n\n"
                                                  "Torna a permetre algun aliment de la llista EN PAUSA."));
        QVERIFY(f.day_empty());
    }
};

// QTEST_MAIN is used because these tests build and show dialogs and widgets.
QTEST_MAIN(TestAutoMenu)
#include "test_auto_menu.moc"
