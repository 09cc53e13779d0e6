// The alternatives offered by "CANVIAR": families, grams, score, the two
// passes, and the dialog that puts the chosen one in the item's place.
#include "engine/menu/replacement.h"
#include "engine/menu/replacement_dialog.h"
#include "tests/support/app_fixture.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace {

// Builds a catalogue row whose names come from the code, with protein fixed at 10 g. Pantry and
// favourite are stored as the integers 1 or 0, and the habitual portion stays empty unless one is
// given.
FoodRow food(const QString& code, const QString& category, double kcal100, std::optional<double> habitual = {},
             bool pantry = false, bool favourite = false)
{
    FoodRow f;
    f.codigo = code;
    f.alimento = QStringLiteral("Alimento ") + code;
    f.alimento_cat = QStringLiteral("Aliment ") + code;
    f.categoria = category;
    f.energia_kcal = kcal100;
    f.proteinas_g = 10;
    f.racio_habitual_g = habitual;
    f.al_rebost = pantry ? 1 : 0;
    f.favorit = favourite ? 1 : 0;
    return f;
}

// The item being replaced is always 100 g, so its kcal argument is exactly the energy the
// alternatives aim at.
MenuItem current(const QString& code, const QString& category, double kcal)
{
    MenuItem item;
    item.code = code;
    item.name = QStringLiteral("Actual");
    item.category = category;
    item.kcal = kcal;
    item.grams = 100;
    return item;
}

// With the defaults, the day holds no other foods and the recent set is empty, so only the item's
// own code is excluded and no recency term applies.
ReplacementTarget target_of(const MenuItem& item, const DayMenu& day = {}, const QSet<QString>& recent = {})
{
    return replacement_target(item, day, recent);
}

}  // namespace

class TestReplacement : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function; it bumps the generation counter that
    // on_next_modal watchers share.
    void init() { ++modal_watch_generation(); }

    void families_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("family");
        QTest::newRow("fruit") << "Frutas" << "FRUITA";
        // Nuts map to FRUITA rather than to another family, so the fruit rule must be tried before
        // the others.
        QTest::newRow("nuts are fruit first") << "Frutos secos" << "FRUITA";
        QTest::newRow("vegetables") << "Verduras" << "VERDURA";
        QTest::newRow("greens") << "Hortalizas" << "VERDURA";
        QTest::newRow("dairy accent") << "Lácteos" << "LACTI";
        // The category is matched both with and without the accent.
        QTest::newRow("dairy plain") << "Lacteos" << "LACTI";
        QTest::newRow("cereal") << "Cereales" << "CEREAL";
        QTest::newRow("meat") << "Carnes" << "PROTEINA";
        QTest::newRow("fish") << "Pescados" << "PROTEINA";
        QTest::newRow("eggs") << "Huevos" << "PROTEINA";
        QTest::newRow("pulses") << "Legumbres" << "PROTEINA";
        QTest::newRow("oil") << "Aceites" << "GREIX";
        QTest::newRow("fat") << "Grasas" << "GREIX";
        QTest::newRow("drinks") << "Bebidas" << "BEGUDA";
        // An unknown category becomes its own family: the surrounding spaces are trimmed and the
        // text is upper-cased.
        QTest::newRow("other") << "  Salsas " << "SALSAS";
    }
    void families()
    {
        QFETCH(QString, category);
        QFETCH(QString, family);
        QCOMPARE(::family(category), family);
    }

    void grams_rounding_data()
    {
        QTest::addColumn<double>("grams");
        QTest::addColumn<int>("expected");
        // Grams round to a multiple of 5, with ties going to the even multiple. 12.5 g is 2.5
        // fives, which rounds to 2 and gives 10 g; 17.5 g is 3.5 fives, which rounds to 4 and
        // gives 20 g. The result is then held between 5 and 600.
        QTest::newRow("12.5 down to even") << 12.5 << 10;
        QTest::newRow("17.5 up to even") << 17.5 << 20;
        QTest::newRow("2 up to 5") << 2.0 << 5;
        QTest::newRow("900 down to 600") << 900.0 << 600;
        QTest::newRow("52 to 50") << 52.0 << 50;
        QTest::newRow("598 to 600") << 598.0 << 600;
    }
    void grams_rounding()
    {
        QFETCH(double, grams);
        QFETCH(int, expected);
        QCOMPARE(replacement_grams(grams), expected);
    }

    void portion_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("kcal100");
        QTest::addColumn<double>("habitual");  // 0: none
        QTest::addColumn<int>("grams");
        // The portion is the target divided by the kcal per 100 g, times 100, then rounded: 150 /
        // 300 × 100 gives 50 g.
        QTest::newRow("150 kcal vs 300/100 g") << 150.0 << 300.0 << 0.0 << 50;
        // The energy-matched portion here is 200 g. A habitual portion of 180 g is close enough
        // and is taken instead, but 120 g is not.
        QTest::newRow("habitual 180 g used") << 200.0 << 100.0 << 180.0 << 180;
        QTest::newRow("habitual 120 g not used") << 200.0 << 100.0 << 120.0 << 200;
        // An item with 0 kcal gives no energy to match, so the portion falls back to the habitual
        // grams, or to 100 g when there are none.
        QTest::newRow("0 kcal item: 100 g") << 0.0 << 250.0 << 0.0 << 100;
        QTest::newRow("0 kcal item: habitual") << 0.0 << 250.0 << 35.0 << 35;
        // 500 / 20 × 100 gives 2500 g, which the 600 g cap cuts down.
        QTest::newRow("very small food capped") << 500.0 << 20.0 << 0.0 << 600;
    }
    void portion()
    {
        QFETCH(double, target);
        QFETCH(double, kcal100);
        QFETCH(double, habitual);
        QFETCH(int, grams);
        const auto c = build_candidate(food(QStringLiteral("2"), QStringLiteral("Frutas"), kcal100,
                                            habitual > 0 ? std::optional<double>(habitual) : std::nullopt),
                                       target_of(current(QStringLiteral("1"), QStringLiteral("Frutas"), target)));
        QVERIFY(c.has_value());
        QCOMPARE(c->grams, grams);
        // The candidate's kcal comes from the rounded grams, not from the target.
        QCOMPARE(c->kcal, kcal100 * grams / 100.0);
    }

    void score_terms_data()
    {
        QTest::addColumn<bool>("pantry");
        QTest::addColumn<bool>("favourite");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("recent");
        QTest::addColumn<double>("score");
        // 100 kcal target, food of 300 kcal/100 g → 35 g = 105 kcal: 5 off.
        QTest::newRow("same category") << false << false << "Carnes" << false << 5.0 - 60;
        // Lower scores rank higher. A shared category takes 60 off; a shared family alone takes
        // off only 30.
        QTest::newRow("same family") << false << false << "Pescados" << false << 5.0 - 30;
        QTest::newRow("other family") << false << false << "Frutas" << false << 5.0;
        // The terms add up: pantry takes 1000 off, favourite takes 100 off, and a code in the
        // recent set adds 150, as the "all" row sums.
        QTest::newRow("pantry") << true << false << "Frutas" << false << 5.0 - 1000;
        QTest::newRow("favourite") << false << true << "Frutas" << false << 5.0 - 100;
        QTest::newRow("recent") << false << false << "Frutas" << true << 5.0 + 150;
        QTest::newRow("all") << true << true << "Carnes" << true << 5.0 - 1000 - 100 - 60 + 150;
    }
    void score_terms()
    {
        QFETCH(bool, pantry);
        QFETCH(bool, favourite);
        QFETCH(QString, category);
        QFETCH(bool, recent);
        QFETCH(double, score);
        const auto c = build_candidate(
            food(QStringLiteral("2"), category, 300, {}, pantry, favourite),
            target_of(current(QStringLiteral("1"), QStringLiteral("Carnes"), 100), {},
                      recent ? QSet<QString>{QStringLiteral("2")} : QSet<QString>{}));
        QVERIFY(c.has_value());
        // 100 / 300 × 100 gives 33.3 g, which rounds to 35 g for every row.
        QCOMPARE(c->grams, 35);
        QCOMPARE(c->score, score);
    }

    void foods_of_the_day_never_offered()
    {
        const MenuItem item = current(QStringLiteral("1"), QStringLiteral("Frutas"), 100);
        MenuItem other = current(QStringLiteral("3"), QStringLiteral("Frutas"), 50);
        // The day has two meals, and the second one holds food 3.
        const DayMenu day = {{item}, {other}};
        // Foods 1 and 3 are already in the day. The uncoded row and food 5, at 0 kcal per 100 g,
        // are also dropped, so food 4 is left alone.
        const QList<FoodRow> foods = {food(QStringLiteral("1"), QStringLiteral("Frutas"), 50),
                                      food(QStringLiteral("3"), QStringLiteral("Frutas"), 50),
                                      food(QStringLiteral("4"), QStringLiteral("Frutas"), 50),
                                      food(QString(), QStringLiteral("Frutas"), 50),
                                      food(QStringLiteral("5"), QStringLiteral("Frutas"), 0)};
        const auto list = replacement_candidates(foods, target_of(item, day));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].food.code(), QStringLiteral("4"));
    }

    void second_pass_fills_up_to_twelve()
    {
        QList<FoodRow> foods;
        // Each fruit at 50 kcal per 100 g needs 200 g to give 100 kcal: 0 kcal off, minus 60 for
        // the shared category.
        for (int i = 0; i < 3; ++i) foods << food(QStringLiteral("f%1").arg(i), QStringLiteral("Frutas"), 50);
        // The codes are zero-padded, so the search order and the code order agree.
        for (int i = 0; i < 20; ++i) foods << food(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')),
                                                   QStringLiteral("Cereales"), 100);
        const auto list = replacement_candidates(foods, target_of(current(QStringLiteral("x"), QStringLiteral("Frutas"), 100)));
        QCOMPARE(list.size(), 12);
        int others = 0;
        for (const auto& c : list) {
            if (c.family == QStringLiteral("CEREAL")) {
                ++others;
                // Cereals reach the list only through the second pass. replacement_candidates adds
                // 500 to each of them, which build_candidate alone does not add (compare the
                // "other family" score row).
                QCOMPARE(c.score, 500.0);  // 100 g = 100 kcal, no bonus
            } else {
                QCOMPARE(c.score, -60.0);
            }
        }
        // The 3 fruits from the first pass plus 9 cereals from the second make 12; the other 11
        // cereals are dropped.
        QCOMPARE(others, 9);
        // Equal scores keep the search order.
        QCOMPARE(list[3].food.code(), QStringLiteral("c00"));
        QCOMPARE(list[11].food.code(), QStringLiteral("c08"));
    }

    void pantry_food_of_another_family_comes_first()
    {
        const QList<FoodRow> foods = {food(QStringLiteral("same"), QStringLiteral("Frutas"), 100),
                                      food(QStringLiteral("home"), QStringLiteral("Cereales"), 100, {}, true)};
        const auto list = replacement_candidates(foods, target_of(current(QStringLiteral("x"), QStringLiteral("Frutas"), 100)));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].food.code(), QStringLiteral("home"));
        // The pantry bonus of minus 1000 outweighs the plus 500 for another family. The result,
        // minus 500, sorts ahead of the fruit's minus 60, so ranking by score crosses both passes.
        QCOMPARE(list[0].score, -1000.0 + 500.0);
    }

    void at_most_thirty_kept()
    {
        QList<FoodRow> foods;
        // There are 40 foods of one family, at 50 to 89 kcal per 100 g; only 30 are kept.
        for (int i = 0; i < 40; ++i) foods << food(QString::number(100 + i), QStringLiteral("Frutas"), 50 + i);
        QCOMPARE(replacement_candidates(foods, target_of(current(QStringLiteral("x"), QStringLiteral("Frutas"), 100))).size(),
                 30);
    }

    void dialog_replaces_item_in_place()
    {
        AppFixture f;
        // The chicken goes first in meal 1, so replacing index 0 must leave the tomato at index 1.
        f.card(1)->set_items({f.item(QStringLiteral("Pechuga"), 125), f.item(QStringLiteral("Tomate"), 200)});
        f.card(1)->refresh();
        bool seen = false;
        QString first_code;
        // The lambda runs once the next ReplacementDialog opens as a modal, and it sets seen.
        // Applying the selection returns control to replace_food.
        on_next_modal<ReplacementDialog>(
            [&first_code](ReplacementDialog* d) {
                QCOMPARE(d->windowTitle(), QStringLiteral("Canviar: Pit de pollastre"));
                QCOMPARE(d->info_label()->text(),
                         QStringLiteral("Actual: 125 g · 150 kcal. Primer tens les opcions del rebost; després les "
                                        "de la base general."));
                QCOMPARE(d->count_label()->text(),
                         QStringLiteral("%1 alternatives disponibles.").arg(d->list()->topLevelItemCount()));
                // The first row is selected: Merluza (same family, 175 g = 150.5 kcal).
                QTreeWidgetItem* first = d->list()->currentItem();
                QCOMPARE(first->text(0), QStringLiteral("Lluç"));
                QCOMPARE(first->text(1), QStringLiteral("BASE"));
                QCOMPARE(first->text(2), QStringLiteral("175 g"));
                QCOMPARE(first->text(3), QStringLiteral("150"));
                first_code = QStringLiteral("50120");
                d->apply_selected();
            },
            &seen);
        // The arguments are the meal index and then the item index. The dialog runs inside this
        // call, so the card is already updated when it returns.
        f.app->menu_controller()->replace_food(1, 0);
        QVERIFY(seen);
        QCOMPARE(f.card(1)->items().size(), 2);
        QCOMPARE(f.card(1)->items()[0].code_text(), first_code);
        QCOMPARE(f.card(1)->items()[0].grams, 175.0);
        // The chosen food's values per 100 g are scaled by 175 / 100.
        QCOMPARE(f.card(1)->items()[0].kcal, 86 * 1.75);
        QCOMPARE(f.card(1)->items()[0].protein, 17.8 * 1.75);
        QCOMPARE(f.card(1)->items()[0].category, QStringLiteral("Pescados"));
        // The second item keeps its place and code, so the replacement overwrote index 0 rather
        // than appending a new item.
        QCOMPARE(f.card(1)->items()[1].code_text(), QStringLiteral("80110"));
    }

    void dialog_without_selection_stays_open()
    {
        // The dialog is built directly, with no parent and a single candidate, so no application
        // is needed.
        ReplacementDialog d(nullptr, current(QStringLiteral("1"), QStringLiteral("Frutas"), 100),
                            {ReplacementCandidate{food(QStringLiteral("2"), QStringLiteral("Frutas"), 50), 200, 100,
                                                  QStringLiteral("FRUITA"), 0}});
        // In scripted mode, messages are recorded in shown() instead of blocking on a modal box.
        Messages::set_scripted(true);
        Messages::clear();
        // Clearing the selection leaves apply_selected with no row, which forces the warning path.
        d.list()->clearSelection();
        d.apply_selected();
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown()[0].title, QStringLiteral("Canviar aliment"));
        QCOMPARE(Messages::shown()[0].text, QStringLiteral("Selecciona una alternativa."));
        QVERIFY(!d.chosen().has_value());
        // The result stays 0 and nothing is chosen, so the dialog was not accepted.
        QCOMPARE(d.result(), 0);
    }

    void no_alternative_is_reported()
    {
        fixture::CartridgeSpec recipe;
        // The only food in the catalogue is the one on the card. It is excluded as a food of the
        // day, which leaves no candidate.
        recipe.foods = {fixture::food(QStringLiteral("1"), QStringLiteral("Pan"), QStringLiteral("Cereales"), 250)};
        AppFixture f(recipe);
        f.card(0)->set_items({f.item(QStringLiteral("Pan"), 50)});
        f.app->menu_controller()->replace_food(0, 0);
        // An item index past the end of the meal shows no message, so the count stays at one.
        f.app->menu_controller()->replace_food(0, 5);  // outside the meal: nothing
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown()[0].title, QStringLiteral("Canviar aliment"));
        QCOMPARE(Messages::shown()[0].text, QStringLiteral("No he trobat cap alternativa disponible."));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestReplacement)
#include "test_replacement.moc"
