/*
 * Checks how AppRepository stores and reads back its simple records: weights, body measurements,
 * lab results, nutrition targets, saved days with their meal items, shopping lists and shopping
 * exclusions. init runs before every slot and builds a new temporary directory and repository, so
 * each slot starts from an empty database file. Some results are read through the repository and
 * others straight from the file with the scalar helper, which is why the path is kept in db_.
 */
#include "engine/store/app_repository.h"

#include "store_test_util.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace store_test;

class TestStoreRecords : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString db_;
    // Declared after dir_, so when the test object is destroyed the repository goes first and the
    // temporary directory is removed after it.
    std::unique_ptr<AppRepository> repo_;

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        db_ = dir_->filePath("data/branvel_nerel.db");
        repo_ = std::make_unique<AppRepository>(db_);
    }

    void weights()
    {
        repo_->save_weight("2026-03-10", 81.0);
        // A second save for the same day replaces the first, so the newest row holds 80.4 and not
        // 81.0.
        repo_->save_weight("2026-03-10", 80.4);
        QCOMPARE(repo_->recent_weights(1).first().weight, 80.4);
        const QDate first(2026, 1, 1);
        // Adds 25 more days, 2026-01-01 to 2026-01-25, for 26 rows in all; 2026-03-10 is still the
        // newest.
        for (int i = 0; i < 25; ++i) repo_->save_weight(first.addDays(i).toString(Qt::ISODate), 90.0 - i * 0.1);
        const QList<WeightRow> rows = repo_->recent_weights(10);
        QCOMPARE(rows.size(), 10);
        // The ten newest rows come back oldest first: 2026-01-17 (first plus 16 days) through
        // 2026-01-25, then 2026-03-10.
        QCOMPARE(rows.first().day, first.addDays(16).toString(Qt::ISODate));
        QCOMPARE(rows.last().day, QStringLiteral("2026-03-10"));
        // Without a count the call returns 12 of the 26 rows.
        QCOMPARE(repo_->recent_weights().size(), 12);
    }

    void measurements_replace_the_whole_row()
    {
        QVERIFY(!repo_->load_measurements("2026-03-10").has_value());
        repo_->save_measurements("2026-03-10", 90.0, 100.0, 95.0, std::nullopt, 30.0, "matí");
        // The second save gives only the first value and no text, and the read shows the other
        // fields emptied rather than kept from the earlier save.
        repo_->save_measurements("2026-03-10", 89.5, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        const auto row = repo_->load_measurements("2026-03-10");
        QVERIFY(row.has_value());
        QCOMPARE(row->cintura, std::optional<double>(89.5));
        QVERIFY(!row->pit.has_value());
        QVERIFY(!row->brac.has_value());
        QCOMPARE(row->altres, QString());
    }

    void lab_results_latest()
    {
        repo_->add_lab_result("Ferro_mg", "2026-01-10", 1.0, "µg/dL");
        // Two results share 2026-02-10; the one added later, 1.2 with its note and unit, is the
        // one reported.
        repo_->add_lab_result("Ferro_mg", "2026-02-10", 1.1);
        repo_->add_lab_result("Ferro_mg", "2026-02-10", 1.2, "µg/dL", "segona");
        // Added last but dated earliest, so its 9.0 never becomes the latest; the date decides,
        // not the order of insertion.
        repo_->add_lab_result("Ferro_mg", "2025-12-31", 9.0);
        repo_->add_lab_result("VitD_ug", "2026-01-01", 30);
        const QMap<QString, LabResult> latest = repo_->latest_lab_results();
        QCOMPARE(latest.size(), 2);
        QCOMPARE(latest["Ferro_mg"].value, 1.2);
        QCOMPARE(latest["Ferro_mg"].note, QStringLiteral("segona"));
        QCOMPARE(latest["Ferro_mg"].unit, QStringLiteral("µg/dL"));
        QCOMPARE(latest["VitD_ug"].unit, QString());
        QCOMPARE(scalar(db_, "SELECT COUNT(*) FROM lab_results"), QVariant(5LL));  // earlier results stay
    }

    void nutrition_targets()
    {
        repo_->save_nutrition_target("Sodio_mg", std::nullopt, 2300.0, "mg");
        repo_->save_nutrition_target("Fibra_g", 30.0, std::nullopt);
        // Saving a key again overwrites its target; min stays absent because neither save gave
        // one.
        repo_->save_nutrition_target("Sodio_mg", std::nullopt, 2100.0, "mg");
        QMap<QString, NutritionTarget> targets = repo_->nutrition_targets();
        QCOMPARE(targets.size(), 2);
        QVERIFY(!targets["Sodio_mg"].min.has_value());
        QCOMPARE(targets["Sodio_mg"].max, std::optional<double>(2100.0));
        QCOMPARE(targets["Fibra_g"].unit, QString());
        repo_->delete_nutrition_target("Sodio_mg");
        QCOMPARE(repo_->nutrition_targets().keys(), QStringList{"Fibra_g"});
    }

    void nutrition_period_of_one_day()
    {
        for (const char* day : {"2026-03-09", "2026-03-10", "2026-03-11"})
            repo_->save_day(day, 1500, 3, {25, 40, 35}, QString(), 20, {{item("20101", day, 100, 52)}, {}, {}});
        // Saving 2026-03-10 again replaces its target, its pica kcal and all of its items.
        repo_->save_day("2026-03-10", 1600, 3, {25, 40, 35}, QString(), 40,
                        {{item("20101", "b", 100, 52)}, {item("20101", "c", 100, 52)}, {item("1", "a", 1, 1)}});
        const NutritionPeriodRows rows = repo_->nutrition_period_rows("2026-03-10", "2026-03-10");
        QCOMPARE(rows.days.size(), 1);
        QCOMPARE(rows.days[0].target_kcal, 1600);
        QCOMPARE(rows.days[0].pica_kcal, 40);
        QCOMPARE(rows.items.size(), 3);
        // Items come back by meal, not by name: b from the first meal, c from the second, a from
        // the third.
        QCOMPARE(rows.items[0].food_name, QStringLiteral("b"));
        QCOMPARE(rows.items[2].meal_index, 2);
        // Only the start of the stored JSON text is compared, so its key order and spacing are
        // part of what this checks.
        QVERIFY(rows.items[0].nutrition_json.startsWith("{\"Hidratos_g\": null"));
        // Both ends of the range are included, giving all three days.
        QCOMPARE(repo_->nutrition_period_rows("2026-03-09", "2026-03-11").days.size(), 3);
    }

    void shopping_list_and_exclusions()
    {
        repo_->save_shopping_list("2026-03-10", {{"101", "Poma", 300}, {"102", "Pa", 120}});
        // A new list for a day replaces the whole old one, leaving only 103.
        repo_->save_shopping_list("2026-03-10", {{"103", "Llet", 1000}});
        QCOMPARE(scalar(db_, "SELECT group_concat(food_code) FROM shopping_list WHERE day = '2026-03-10'"),
                 QVariant("103"));
        // Two entries with one code break the key: nothing of the call stays.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception,
                                 repo_->save_shopping_list("2026-03-10", {{"104", "Ou", 60}, {"104", "Ou", 60}}));
        // The removal of 103 was undone along with the failed inserts.
        QCOMPARE(scalar(db_, "SELECT group_concat(food_code) FROM shopping_list WHERE day = '2026-03-10'"),
                 QVariant("103"));

        // Blank codes are dropped and the repeated 101 is kept once.
        repo_->add_shopping_excluded("D:2026-03-10", QStringList{"101", "102", "", "101"});
        QCOMPARE(repo_->shopping_excluded_codes("D:2026-03-10"), (QSet<QString>{"101", "102"}));
        QVERIFY(repo_->shopping_excluded_codes("W:2026-03-09").isEmpty());
        repo_->add_shopping_excluded("W:2026-03-09", QSet<QString>{"101"});
        // Clearing one scope leaves the other scope's codes in place.
        repo_->clear_shopping_excluded("D:2026-03-10");
        QVERIFY(repo_->shopping_excluded_codes("D:2026-03-10").isEmpty());
        QCOMPARE(repo_->shopping_excluded_codes("W:2026-03-09"), QSet<QString>{"101"});
    }
};

// Runs the slots without a QApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_APPLESS_MAIN(TestStoreRecords)
#include "test_store_records.moc"
