/*
 * Exercises how AppRepository stores, loads and copies days, using a personal database built fresh
 * beside a minimal cartridge before every test function. init gives each test a new temporary
 * folder, cartridge and repository, so nothing carries from one test to the next. The save helper
 * fills in a 1500 kcal target and the default split for the menu's meal count, so most tests state
 * only the foods, notes and pica-pica. The store_test helpers then read raw rows and check what is
 * really stored beyond what load_day returns: kept rows, empty strings, counts and the nutrition
 * snapshot.
 */
#include "engine/store/app_repository.h"

#include "store_test_util.h"
#include "tests/support/cartridge_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace store_test;

class TestStoreDays : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString db_;
    // Path of the cartridge file returned by the fixture; repo_ is opened with it, so saved items
    // take their nutrition from that cartridge.
    QString cartridge_;
    std::unique_ptr<AppRepository> repo_;

    // The meal count comes from the menu's size, three empty meals by default. The split comes
    // from DEFAULT_SPLIT; a size missing from the map gets an empty list from value().
    void save(const QString& day, const DayMenu& menu = {{}, {}, {}}, const QString& notes = QString(), int pica = 0)
    {
        repo_->save_day(day, 1500, int(menu.size()), DEFAULT_SPLIT.value(int(menu.size())), notes, pica, menu);
    }
    // Each split adds up to 100: 25+40+35, 20+15+40+25 and 20+10+35+10+25.
    const QMap<int, QList<int>> DEFAULT_SPLIT = {{3, {25, 40, 35}}, {4, {20, 15, 40, 25}}, {5, {20, 10, 35, 10, 25}}};

private Q_SLOTS:
    // Runs before every test function. Replacing dir_ destroys the previous QTemporaryDir, which
    // removes its folder, so no test sees another test's days.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        cartridge_ = fixture::build_minimal_cartridge(dir_->path());
        db_ = dir_->filePath("data/branvel_nerel.db");
        repo_ = std::make_unique<AppRepository>(db_, cartridge_);
    }

    void save_and_load_keep_order_and_snapshot()
    {
        // Meal 2 holds a coffee built with a null code, so item() leaves its code unset. The apple
        // appears in two different meals.
        repo_->save_day("2026-03-10", 1400, 4, {20, 15, 40, 25}, "nota", 120,
                        {{item("20101", "Poma", 150, 78, "Frutas"), item("30201", "Iogurt", 125, 70)},
                         {},
                         {item(QString(), "Cafè", 100, 2), item("20101", "Poma", 100, 52)},
                         {}});
        // The distribution is stored as comma-joined text in the days row.
        QCOMPARE(scalar(db_, "SELECT distribution FROM days WHERE day = '2026-03-10'"), QVariant("20,15,40,25"));
        const auto day = repo_->load_day("2026-03-10");
        QVERIFY(day.has_value());
        QCOMPARE(day->target_kcal, 1400);
        QCOMPARE(day->meal_count, 4);
        QCOMPARE(day->distribution, (QList<int>{20, 15, 40, 25}));
        QCOMPARE(day->notes, QStringLiteral("nota"));
        QCOMPARE(day->pica_kcal, 120);
        QCOMPARE(day->items.size(), 4);
        QCOMPARE(day->items[0][0].name, QStringLiteral("Poma"));
        QCOMPARE(day->items[0][0].category, QStringLiteral("Frutas"));
        QCOMPARE(day->items[0][1].name, QStringLiteral("Iogurt"));
        QCOMPARE(day->items[2][0].name, QStringLiteral("Cafè"));
        // A null code comes back as an empty optional, not as an empty string.
        QVERIFY(!day->items[2][0].code.has_value());
        QCOMPARE(day->items[2][1].grams, 100.0);
        // 150 g of an apple at 14 g carbohydrate per 100 g.
        const QString json = scalar(db_, "SELECT nutrition_json FROM meal_items WHERE day = '2026-03-10' "
                                         "AND meal_index = 0 ORDER BY id LIMIT 1").toString();
        // The JSON is written at save time with its keys in a fixed order, Hidratos_g first. A
        // nutrient with no figure is written as null.
        QVERIFY2(json.startsWith("{\"Hidratos_g\": 21.0, \"Almidon_g\": null, "), qPrintable(json));
        // A food outside the cartridge still gets all 39 keys, without values.
        const QString coffee = scalar(db_, "SELECT nutrition_json FROM meal_items WHERE food_name = 'Cafè'").toString();
        // Exactly 39 nulls means every one of the keys is present and none has a value.
        QCOMPARE(coffee.count(": null"), 39);
    }

    // A second save of the same day replaces all of its items but keeps the feedback set between
    // the two saves.
    void save_twice_keeps_rating()
    {
        save("2026-03-10", {{item("20101", "Poma", 150, 78)}, {item("40110", "Pollastre", 120, 144)}, {}});
        repo_->set_day_feedback("2026-03-10", "Bé");
        save("2026-03-10", {{}, {}, {item("50120", "Lluç", 150, 129)}});
        const auto day = repo_->load_day("2026-03-10");
        QCOMPARE(day->feedback, QStringLiteral("Bé"));
        QVERIFY(day->items[0].isEmpty() && day->items[1].isEmpty());
        QCOMPARE(day->items[2].size(), 1);
        // COUNT(*) comes back as a 64-bit integer, hence 1LL. The two earlier items were deleted,
        // not kept beside the new one.
        QCOMPARE(scalar(db_, "SELECT COUNT(*) FROM meal_items"), QVariant(1LL));
    }

    void meal_index_above_count_is_left_out()
    {
        save("2026-03-10", {{item("20101", "Poma", 150, 78)}, {}, {}});
        // A row in meal index 4, past the day's three meals, written straight into the table.
        exec(db_, "INSERT INTO meal_items (day, meal_index, food_name, grams, kcal) "
                  "VALUES ('2026-03-10', 4, 'Sopar vell', 100, 100)");
        const auto day = repo_->load_day("2026-03-10");
        QCOMPARE(day->items.size(), 3);
        int count = 0;
        for (const Meal& meal : day->items) count += int(meal.size());
        QCOMPARE(count, 1);
        // Loading leaves the row out but never deletes it.
        QCOMPARE(scalar(db_, "SELECT COUNT(*) FROM meal_items"), QVariant(2LL));  // still stored
    }

    // A cartridge without the VitC_mg column makes both saves throw AppError. The update of an
    // existing day and the insert of a new one must both leave the stored data exactly as it was.
    void failed_save_changes_nothing()
    {
        save("2026-03-10", {{item("20101", "Poma", 150, 78)}, {}, {}}, "abans", 30);
        repo_->set_day_feedback("2026-03-10", "Bé");
        // One concatenated value of every item's name and JSON, so a single comparison covers the
        // whole table.
        const QVariant before = scalar(db_, "SELECT group_concat(food_name || nutrition_json) FROM meal_items");

        fixture::CartridgeSpec recipe;
        recipe.drop_columns = {QStringLiteral("VitC_mg")};
        recipe.foods = {fixture::food("20101", "Manzana", "Frutas", 52)};
        const QString broken = fixture::build_cartridge(dir_->path(), recipe, "CARTUTX_TRENCAT.db");
        // A second repository on the same file but with the broken cartridge; repo_ is used
        // afterwards to read what stayed.
        AppRepository repo(db_, broken);
        QVERIFY_THROWS_EXCEPTION(AppError, repo.save_day("2026-03-10", 2000, 3, {25, 40, 35}, "després", 0,
                                                         {{item("20101", "Poma", 300, 156)}, {}, {}}));
        QVERIFY_THROWS_EXCEPTION(AppError, repo.save_day("2026-03-11", 2000, 3, {25, 40, 35}, QString(), 0,
                                                         {{item("20101", "Poma", 300, 156)}, {}, {}}));
        const auto day = repo_->load_day("2026-03-10");
        QCOMPARE(day->notes, QStringLiteral("abans"));
        QCOMPARE(day->target_kcal, 1500);
        QCOMPARE(day->pica_kcal, 30);
        QCOMPARE(day->feedback, QStringLiteral("Bé"));
        QCOMPARE(scalar(db_, "SELECT group_concat(food_name || nutrition_json) FROM meal_items"), before);
        QVERIFY(!repo_->day_exists("2026-03-11"));
    }

    // Copying from a day with no row returns false and creates nothing. A plain copy brings the
    // items but clears the target's notes, pica-pica and feedback. With both flags set, the notes
    // and pica-pica come along.
    void copy_day_rules()
    {
        QVERIFY(!repo_->copy_day("2026-03-01", "2026-03-02"));
        QVERIFY(!repo_->day_exists("2026-03-02"));
        save("2026-03-01", {{item("20101", "Poma", 150, 78)}, {}, {}}, "font", 200);
        save("2026-03-02", {{}, {}, {}}, "destí", 50);
        repo_->set_day_feedback("2026-03-02", "M'ha costat");
        QVERIFY(repo_->copy_day("2026-03-01", "2026-03-02"));
        auto day = repo_->load_day("2026-03-02");
        QCOMPARE(day->notes, QString());
        QCOMPARE(day->pica_kcal, 0);
        QCOMPARE(day->feedback, QString());
        QCOMPARE(day->items[0][0].name, QStringLiteral("Poma"));
        QVERIFY(repo_->copy_day("2026-03-01", "2026-03-03", true, true));
        day = repo_->load_day("2026-03-03");
        QCOMPARE(day->notes, QStringLiteral("font"));
        QCOMPARE(day->pica_kcal, 200);
    }

    void copy_week_rules()
    {
        // Two of the source days have rows, the 2nd and the 5th. The days in between have none.
        save("2026-03-02", {{item("20101", "Poma", 150, 78)}, {}, {}}, "dilluns");  // Monday
        save("2026-03-05", {{}, {item("40110", "Pollastre", 120, 144)}, {}});      // Thursday
        save("2026-03-10", {{item("50120", "Lluç", 150, 129)}, {}, {}}, "dimarts destí", 40);
        // There is no row yet for the 12th, so this call has no effect. The feedback is set again
        // after the save.
        repo_->set_day_feedback("2026-03-12", "Bé");
        save("2026-03-12", {{item("80110", "Tomàquet", 100, 18)}, {}, {}});
        repo_->set_day_feedback("2026-03-12", "Bé");
        // The count is the number of source days that have rows. Those days land seven days later:
        // the 2nd goes to the 9th and the 5th replaces the 12th. The 10th has no source and stays
        // as it was.
        QCOMPARE(repo_->copy_week("2026-03-02", "2026-03-09"), 2);
        QCOMPARE(repo_->load_day("2026-03-09")->notes, QString());
        QCOMPARE(repo_->load_day("2026-03-09")->items[0][0].name, QStringLiteral("Poma"));
        const auto thursday = repo_->load_day("2026-03-12");
        QCOMPARE(thursday->items[1][0].name, QStringLiteral("Pollastre"));
        QCOMPARE(thursday->feedback, QString());
        const auto tuesday = repo_->load_day("2026-03-10");  // untouched
        QCOMPARE(tuesday->notes, QStringLiteral("dimarts destí"));
        QCOMPARE(tuesday->items[0][0].name, QStringLiteral("Lluç"));
        // A week start that is not an ISO date is refused with AppError.
        QVERIFY_THROWS_EXCEPTION(AppError, repo_->copy_week("02/03/2026", "2026-03-09"));
    }

    void feedback_and_first_day()
    {
        QVERIFY(!repo_->first_saved_day().has_value());
        repo_->set_day_feedback("2026-03-10", "Bé");  // no row: nothing happens
        QVERIFY(!repo_->day_exists("2026-03-10"));
        QCOMPARE(repo_->get_day_feedback("2026-03-10"), QString());
        save("2026-03-10");
        save("2026-02-01");
        QCOMPARE(repo_->first_saved_day(), std::optional<QString>("2026-02-01"));
        repo_->set_day_feedback("2026-03-10", "He tingut gana");
        QCOMPARE(repo_->get_day_feedback("2026-03-10"), QStringLiteral("He tingut gana"));
        repo_->set_day_feedback("2026-03-10", QString());
        // Clearing the feedback stores an empty string, not NULL.
        QCOMPARE(scalar(db_, "SELECT feedback FROM days WHERE day = '2026-03-10'"), QVariant(""));
    }

    // Thirty-five Mondays a week apart, then the first one marked again with a note. The count
    // stays at 35, so a repeat only updates the note.
    void good_weeks_limit()
    {
        const QDate first(2025, 1, 6);
        for (int i = 0; i < 35; ++i) repo_->mark_good_week(first.addDays(7 * i).toString(Qt::ISODate));
        repo_->mark_good_week(first.toString(Qt::ISODate), "primera");
        // Newest first: week 34 heads the list and the thirtieth entry is week 34−29 = 5.
        const QList<GoodWeek> weeks = repo_->good_weeks(30);
        QCOMPARE(weeks.size(), 30);
        QCOMPARE(weeks.first().monday, first.addDays(7 * 34).toString(Qt::ISODate));
        QCOMPARE(weeks.last().monday, first.addDays(7 * 5).toString(Qt::ISODate));
        QCOMPARE(repo_->good_weeks(100).last().note, QStringLiteral("primera"));
        QCOMPARE(scalar(db_, "SELECT COUNT(*) FROM good_weeks"), QVariant(35LL));
    }

    void pica_totals()
    {
        save("2026-03-10", {{}, {}, {}}, QString(), 150);
        // The only pica-pica is on the day left out, so the total is 0.
        QCOMPARE(repo_->pica_total_except("2026-03-10"), 0);
        save("2026-03-08", {{}, {}, {}}, QString(), 100);
        save("2026-03-09", {{}, {}, {}}, QString(), 75);
        // 100 + 75 = 175 without the 10th; asking about the 11th adds the 10th's 150, giving 325.
        QCOMPARE(repo_->pica_total_except("2026-03-10"), 175);
        QCOMPARE(repo_->pica_total_except("2026-03-11"), 325);
    }

    // Days 6 to 10 hold codes 106 to 110. A window of 3 before the 10th yields 107 to 109, so the
    // day asked about is not included. A zero or negative window gives nothing.
    void recent_codes_window()
    {
        for (int d = 6; d <= 10; ++d)
            save(QStringLiteral("2026-03-%1").arg(d, 2, 10, QLatin1Char('0')),
                 {{item(QString::number(100 + d), "Aliment", 100, 100)}, {}, {}});
        QCOMPARE(repo_->recent_food_codes("2026-03-10", 3), (QSet<QString>{"107", "108", "109"}));
        QVERIFY(repo_->recent_food_codes("2026-03-10", 0).isEmpty());
        QVERIFY(repo_->recent_food_codes("2026-03-10", -2).isEmpty());
    }

    void feedback_profile_data()
    {
        QTest::addColumn<QStringList>("ratings");  // oldest first, one per day
        QTest::addColumn<int>("hunger");
        QTest::addColumn<int>("hungry_days");
        QTest::addColumn<QString>("last");
        const QString H = QStringLiteral("He tingut gana");
        const QString G = QStringLiteral("Bé");
        // In this data the hunger level is 2 only in the row where hungry days outnumber good ones
        // (3 against 2). An equal count stays at 1.
        QTest::newRow("hungry 2, good 5") << QStringList{H, G, H, G, G, G, G} << 1 << 2 << G;
        QTest::newRow("hungry 3, good 3") << QStringList{H, G, H, G, H, G} << 1 << 3 << G;
        QTest::newRow("hungry 3, good 2") << QStringList{H, G, H, G, H} << 2 << 3 << H;
        // A blank rating sits between the two others.
        QTest::newRow("only the latest hungry") << QStringList{G, " ", H} << 1 << 1 << H;
    }
    void feedback_profile()
    {
        QFETCH(QStringList, ratings);
        QFETCH(int, hunger);
        QFETCH(int, hungry_days);
        QFETCH(QString, last);
        const QDate first(2026, 3, 1);
        for (int i = 0; i < ratings.size(); ++i) {
            const QString day = first.addDays(i).toString(Qt::ISODate);
            save(day);
            repo_->set_day_feedback(day, ratings[i]);
        }
        // The day asked about is outside its own window.
        save("2026-03-11");
        // This rating is on the day asked about, so it counts nowhere: ease_level and hard_days
        // stay 0.
        repo_->set_day_feedback("2026-03-11", "M'ha costat");
        const FeedbackProfile profile = repo_->feedback_profile("2026-03-11");
        QCOMPARE(profile.hunger_level, hunger);
        QCOMPARE(profile.hungry_days, hungry_days);
        QCOMPARE(profile.last_feedback, last);
        QCOMPARE(profile.ease_level, 0);
        QCOMPARE(profile.hard_days, 0);
    }

    void week_usage_of_a_wednesday()
    {
        // Week of Monday 9 March 2026; the 8th and the 16th are outside it.
        const QStringList days = {"2026-03-08", "2026-03-09", "2026-03-10", "2026-03-11",
                                  "2026-03-12", "2026-03-15", "2026-03-16"};
        for (const QString& day : days)
            save(day, {{item("20101", "Poma", 100, 52, "Frutas"), item("20101", "Poma", 100, 52, "Frutas")},
                       {item(QString(), "Cafè", 100, 2)},
                       {}});
        // Of the saved days, the 9th to the 15th fall in this week. Each day has two apples, and
        // the Wednesday itself is not counted. The coffee has no code and no category, so it
        // appears in neither map.
        const WeekUsage usage = repo_->week_usage("2026-03-11");
        QCOMPARE(usage.food_counts.value("20101"), 8);  // Mon, Tue, Thu, Sun × 2
        QCOMPARE(usage.food_counts.size(), 1);
        QCOMPARE(usage.category_counts.value("Frutas"), 8);
        QCOMPARE(usage.category_counts.size(), 1);
    }

    // History lists days newest first and keeps a day with no food at zero. The 9th sums 78 + 120
    // = 198 kcal of food, plus 30 pica-pica for 228. The second argument limits how many rows come
    // back.
    void history_of_an_empty_day()
    {
        save("2026-03-09", {{item("20101", "Poma", 150, 78)}, {item("40110", "Pollastre", 100, 120)}, {}},
             "amb menjar", 30);
        save("2026-03-10");
        const QList<HistoryRow> rows = repo_->days_history(QStringLiteral("2026-12-31"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].day, QStringLiteral("2026-03-10"));
        QCOMPARE(rows[0].food_kcal, 0.0);
        QCOMPARE(rows[0].total_kcal, 0.0);
        QCOMPARE(rows[1].food_kcal, 198.0);
        QCOMPARE(rows[1].total_kcal, 228.0);
        QCOMPARE(rows[1].notes, QStringLiteral("amb menjar"));
        QCOMPARE(repo_->days_history(QStringLiteral("2026-12-31"), 1).size(), 1);
    }
};

// Runs without a QApplication.
QTEST_APPLESS_MAIN(TestStoreDays)
#include "test_store_days.moc"
