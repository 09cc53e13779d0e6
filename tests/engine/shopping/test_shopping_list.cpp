// Shopping entries over a real cartridge and personal database.
#include "engine/cartridge/own_foods.h"
#include "engine/shopping/shopping_list.h"
#include "tests/engine/shopping/shopping_fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QTest>

namespace {

// Keeps entry names in order, so the tests can compare ordering.
QStringList names(const QList<ShoppingEntry>& entries)
{
    QStringList out;
    for (const ShoppingEntry& e : entries) out << e.name;
    return out;
}

const QDate TUESDAY(2026, 3, 10);  // week of Monday 9 March 2026

}  // namespace

class TestShoppingList : public QObject {
    Q_OBJECT

private slots:
    void same_food_in_two_meals_is_summed();
    void pantry_and_codeless_items_never_listed();
    void order_is_by_code_point_data();
    void order_is_by_code_point();
    void sync_stores_the_day_list();
    void week_sums_the_saved_days_of_its_week();
    void exclusions_belong_to_their_scope();
    void scope_keys_data();
    void scope_keys();
    void count_line_data();
    void count_line();
    void amount_text_data();
    void amount_text();
    void recipes_and_own_foods_are_shopped_as_their_foods();
};

void TestShoppingList::same_food_in_two_meals_is_summed()
{
    // Code 101 appears in two meals and becomes one entry of 150 + 120.5 = 270.5 g. Sorting by
    // name puts "Llet", "Pa", then "Poma vermella" ("a" before "o"), so it sits at index 2.
    const DayMenu menu = {{menu_item("101", "Poma vermella", 150), menu_item("102", "Pa", 40)},
                          {menu_item("103", "Llet", 200)},
                          {menu_item("101", "Poma", 120.5)}};
    const QList<ShoppingEntry> entries = day_shopping_entries(menu, {});
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[2].code, QStringLiteral("101"));
    QCOMPARE(entries[2].name, QStringLiteral("Poma vermella"));  // named after its first occurrence
    QCOMPARE(entries[2].grams, 270.5);
}

void TestShoppingList::pantry_and_codeless_items_never_listed()
{
    ShoppingFixture f;
    // Marks 102 as at home, and the next line checks that current_pantry_codes reads it back.
    f.foods->set_pantry(QStringLiteral("102"), true);
    const QSet<QString> pantry = current_pantry_codes(*f.foods);
    QCOMPARE(pantry, QSet<QString>{QStringLiteral("102")});

    const DayMenu menu = {{menu_item(QString(), "Sense codi", 100), menu_item("", "Codi buit", 50),
                           menu_item("102", "Pa", 5000)},
                          {menu_item("104", QString(), 10)}};
    // The null code and the empty code are both dropped, and 102 is dropped even at 5000 g because
    // it is in the pantry. Only 104 remains, and with no name it is called "Aliment".
    const QList<ShoppingEntry> entries = day_shopping_entries(menu, pantry);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].code, QStringLiteral("104"));
    QCOMPARE(entries[0].name, QStringLiteral("Aliment"));  // an item without a name
}

void TestShoppingList::order_is_by_code_point_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("expected");
    // Case is ignored, so "arròs" < "Enciam" < "poma". Accented capitals compare by code point,
    // after every ASCII letter, so "Ànec" comes before "Ñoquis". Names equal apart from case keep
    // the order they were met.
    QTest::newRow("case ignored") << QStringList{"poma", "Enciam", "arròs"} << QStringList{"arròs", "Enciam", "poma"};
    QTest::newRow("accented first letter after z")
        << QStringList{"Ànec", "zeta", "Ous", "Ñoquis"} << QStringList{"Ous", "zeta", "Ànec", "Ñoquis"};
    QTest::newRow("equal names keep first met") << QStringList{"Pa", "llet", "PA", "pa"}
                                                << QStringList{"llet", "Pa", "PA", "pa"};
}

void TestShoppingList::order_is_by_code_point()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, expected);
    Meal meal;
    // Each name gets its own code, 1 to n, so none are merged as the same food.
    for (int i = 0; i < given.size(); ++i) meal.append(menu_item(QString::number(i + 1), given[i], 10));
    QCOMPARE(names(day_shopping_entries({meal}, {})), expected);
}

void TestShoppingList::sync_stores_the_day_list()
{
    ShoppingFixture f;
    f.foods->set_pantry(QStringLiteral("103"), true);
    const DayMenu first = {{menu_item("101", "Poma", 150), menu_item("103", "Llet", 200)}, {menu_item("102", "Pa", 40)}};
    sync_shopping_list(*f.store, *f.foods, TUESDAY, first);
    const DayMenu second = {{menu_item("104", "Oli", 10), menu_item("101", "Poma", 100)}};
    // The second sync lists only the second menu; 103 would be left out anyway as a pantry food.
    const QList<ShoppingEntry> returned = sync_shopping_list(*f.store, *f.foods, TUESDAY, second);
    QCOMPARE(names(returned), (QStringList{"Oli", "Poma"}));

    // The stored rows are replaced, never added to.
    SQLite::Database db(f.app_db.toStdString());
    // '2026-03-10' is TUESDAY, the day both syncs used.
    SQLite::Statement rows(db, "SELECT food_code, grams FROM shopping_list WHERE day = '2026-03-10' ORDER BY food_code");
    QStringList stored;
    while (rows.executeStep())
        stored << QStringLiteral("%1=%2").arg(QString::fromStdString(rows.getColumn(0).getString()))
                      .arg(rows.getColumn(1).getDouble());
    // 102 from the first sync is gone, and 101 holds 100 from the second menu rather than 150 +
    // 100.
    QCOMPARE(stored, (QStringList{"101=100", "104=10"}));
}

void TestShoppingList::week_sums_the_saved_days_of_its_week()
{
    ShoppingFixture f;
    f.foods->set_pantry(QStringLiteral("104"), true);
    auto save = [&](const QString& day, const DayMenu& menu) {
        // The meal count is the menu size, and each share is 100 / size, so three meals get 33
        // each.
        f.store->save_day(day, 1800, int(menu.size()), QList<int>(menu.size(), 100 / int(menu.size())), QString(), 0,
                          menu);
    };
    save("2026-03-09", {{menu_item("101", "Poma", 150)}, {menu_item("104", "Oli", 10)}, {}});  // Monday
    save("2026-03-15", {{menu_item("101", "Poma", 100), menu_item("102", "Pa", 40)}, {}, {}});  // Sunday
    save("2026-03-08", {{menu_item("103", "Llet", 200)}, {}, {}});  // Sunday of the week before
    save("2026-03-16", {{menu_item("103", "Llet", 200)}, {}, {}});  // Monday of the week after

    // The week runs Monday 9 to Sunday 15 March; the 8th and 16th fall outside it. Any day of the
    // week gives the same list: Oli drops out as a pantry food, and Poma totals 150 + 100 = 250 g.
    for (const QDate& any_day : {QDate(2026, 3, 9), TUESDAY, QDate(2026, 3, 15)}) {
        const QList<ShoppingEntry> week = week_shopping_entries(*f.store, any_day, current_pantry_codes(*f.foods));
        QCOMPARE(names(week), (QStringList{"Pa", "Poma"}));
        QCOMPARE(week[1].grams, 250.0);
    }
    // The week of 25 March has no saved day, so its list is empty.
    QVERIFY(week_shopping_entries(*f.store, QDate(2026, 3, 25), {}).isEmpty());  // no saved day
}

void TestShoppingList::exclusions_belong_to_their_scope()
{
    ShoppingFixture f;
    const QString day = day_scope_key(TUESDAY);
    const QString week = week_scope_key(TUESDAY);
    f.store->add_shopping_excluded(day, QSet<QString>{QStringLiteral("101")});
    f.store->add_shopping_excluded(week, QSet<QString>{QStringLiteral("102")});
    // The exclusions are read back after reopen, so they are stored in the personal database.
    f.reopen();  // they survive a restart

    const QList<ShoppingEntry> entries = day_shopping_entries(
        {{menu_item("101", "Poma", 150), menu_item("102", "Pa", 40), menu_item("103", "Llet", 200)}}, {});
    // The day's scope hides 101 and the week's hides 102. The next day has its own key and nothing
    // excluded.
    QCOMPARE(names(without_codes(entries, f.store->shopping_excluded_codes(day))), (QStringList{"Llet", "Pa"}));
    QCOMPARE(names(without_codes(entries, f.store->shopping_excluded_codes(week))), (QStringList{"Llet", "Poma"}));
    QVERIFY(f.store->shopping_excluded_codes(day_scope_key(TUESDAY.addDays(1))).isEmpty());

    f.store->clear_shopping_excluded(day);
    // Clearing the day's scope leaves the week's exclusion in place.
    QCOMPARE(without_codes(entries, f.store->shopping_excluded_codes(day)).size(), 3);
    QCOMPARE(f.store->shopping_excluded_codes(week), QSet<QString>{QStringLiteral("102")});
}

void TestShoppingList::scope_keys_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("day_key");
    QTest::addColumn<QString>("week_key");
    // A day key is "D:" plus its ISO date, and a week key is "W:" plus the ISO date of that week's
    // Monday. Thursday 1 January 2026 belongs to the week of Monday 29 December 2025.
    QTest::newRow("monday") << QDate(2026, 3, 9) << "D:2026-03-09" << "W:2026-03-09";
    QTest::newRow("sunday") << QDate(2026, 3, 15) << "D:2026-03-15" << "W:2026-03-09";
    QTest::newRow("across a year") << QDate(2026, 1, 1) << "D:2026-01-01" << "W:2025-12-29";
}

void TestShoppingList::scope_keys()
{
    QFETCH(QDate, day);
    QFETCH(QString, day_key);
    QFETCH(QString, week_key);
    QCOMPARE(day_scope_key(day), day_key);
    QCOMPARE(week_scope_key(day), week_key);
}

void TestShoppingList::count_line_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("marked");
    QTest::addColumn<int>("taken_off");
    QTest::addColumn<QString>("expected");
    // With no rows only the "nothing missing" sentence shows. Marked rows add " · M marcats"
    // before the full stop, and rows taken off add " · K trets manualment." after it.
    QTest::newRow("empty") << 0 << 0 << 0 << "No falta res a la llista.";
    QTest::newRow("empty, some taken off") << 0 << 0 << 2 << "No falta res a la llista. · 2 trets manualment.";
    QTest::newRow("rows") << 5 << 0 << 0 << "5 productes a la llista.";
    QTest::newRow("marked") << 5 << 2 << 0 << "5 productes a la llista · 2 marcats.";
    QTest::newRow("marked and taken off") << 5 << 2 << 3 << "5 productes a la llista · 2 marcats. · 3 trets manualment.";
}

void TestShoppingList::count_line()
{
    QFETCH(int, rows);
    QFETCH(int, marked);
    QFETCH(int, taken_off);
    QFETCH(QString, expected);
    QCOMPARE(shopping_count_line(rows, marked, taken_off), expected);
}

void TestShoppingList::amount_text_data()
{
    QTest::addColumn<double>("grams");
    QTest::addColumn<QString>("expected");
    // The rows match a general format with six significant digits: trailing zeros are dropped,
    // 123.4567 becomes 123.457, and a million or more turns exponential.
    QTest::newRow("one and a half") << 1.5 << "1.5 g";
    QTest::newRow("two hundred and fifty") << 250.0 << "250 g";
    QTest::newRow("above a million") << 1234567.0 << "1.23457e+06 g";
    QTest::newRow("six digits") << 123.4567 << "123.457 g";
}

void TestShoppingList::amount_text()
{
    QFETCH(double, grams);
    QFETCH(QString, expected);
    QCOMPARE(shopping_amount_text(grams), expected);
}

void TestShoppingList::recipes_and_own_foods_are_shopped_as_their_foods()
{
    ShoppingFixture f;
    OwnFood jam;
    jam.name_ca = QStringLiteral("Melmelada casolana");
    jam.kcal = 200;
    // save_food returns the code given to the new own food, and the recipe then uses that code.
    const QString own = PersonalFoods(f.app_db).save_food(jam);
    Recipe toast;
    toast.name = QStringLiteral("Torrades");
    toast.portions = 2;
    // The ingredients weigh 80 + 30 + 10 = 120 g in all.
    toast.ingredients = {{QStringLiteral("102"), QStringLiteral("Pa"), 80},
                         {own, QStringLiteral("Melmelada"), 30},
                         {QStringLiteral("104"), QStringLiteral("Oli"), 10}};
    const QString dish = PersonalFoods(f.app_db).save_recipe(toast);
    f.foods->set_pantry(QStringLiteral("104"), true);

    // One portion of the dish (60 g of its 120 g) and 20 g more of the jam.
    const DayMenu menu = {{menu_item(dish, "Torrades", 60)}, {menu_item(own, "Melmelada casolana", 20)}};
    // With recipe_book, 60 g of the 120 g dish is half of it: Pa 40 g, jam 15 g and oil 5 g, and
    // the oil drops out as pantry. The jam is also eaten alone, so it totals 15 + 20 g.
    const QList<ShoppingEntry> entries = day_shopping_entries(menu, current_pantry_codes(*f.foods),
                                                              f.foods->recipe_book());
    // 102 appears as the cartridge's "Pan", not the ingredient's "Pa", and the jam under its own
    // food name.
    QCOMPARE(names(entries), (QStringList{"Melmelada casolana", "Pan"}));  // the foods named as they are now
    QCOMPARE(entries[0].code, own);
    QCOMPARE(entries[0].grams, 15.0 + 20.0);
    QCOMPARE(entries[1].grams, 40.0);

    // The own food at home drops out like any pantry food; the week sums the saved days.
    f.foods->set_pantry(own, true);
    f.store->save_day(QStringLiteral("2026-03-10"), 1800, 2, {50, 50}, QString(), 0, menu);
    f.store->save_day(QStringLiteral("2026-03-11"), 1800, 2, {50, 50}, QString(), 0, {{menu_item(dish, "Torrades", 120)}, {}});
    const QList<ShoppingEntry> week =
        week_shopping_entries(*f.store, TUESDAY, current_pantry_codes(*f.foods), f.foods->recipe_book());
    QCOMPARE(names(week), (QStringList{"Pan"}));
    // The 10th has half the dish (40 g of bread) and the 11th the whole 120 g (80 g), with the jam
    // now in the pantry.
    QCOMPARE(week[0].grams, 40.0 + 80.0);

    // A deleted recipe is still bought as itself: nothing of the day is lost.
    PersonalFoods(f.app_db).delete_recipe(dish);
    // The deleted recipe no longer expands, so it is listed under its own code and name; the jam
    // stays because no pantry is passed.
    const QList<ShoppingEntry> gone = day_shopping_entries(menu, {}, f.foods->recipe_book());
    QCOMPARE(names(gone), (QStringList{"Melmelada casolana", "Torrades"}));
}

QTEST_APPLESS_MAIN(TestShoppingList)
#include "test_shopping_list.moc"
