/*
 * Checks how AppRepository opens its file: creating the full schema, adding missing columns to
 * older tables, one-off cleanups, merging a legacy personal file and an older combined food file,
 * reacting to a change of cartridge identity, and refusing a damaged file. The constructor takes
 * the database path and, optionally, a cartridge or old food file and a legacy file. Each one-off
 * step records a setting such as combined_v13_migrated or legacy_personal_migrated, and a later
 * open skips it; a merge that fails sets no flag, so the next open tries again. Old layouts are
 * written with raw SQL through exec before the repository is built.
 */
#include "engine/store/app_repository.h"

#include "store_test_util.h"
#include "tests/support/cartridge_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace store_test;

class TestStoreSchema : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString db_;
    // Path of the legacy file; it exists only in slots that write it.
    QString legacy_;

    QString path(const QString& name) const { return dir_->filePath(name); }

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        db_ = path(QStringLiteral("data/branvel_nerel.db"));
        legacy_ = path(QStringLiteral("data/branvel_personal.db"));
    }

    void new_empty_database()
    {
        const QString cartridge = fixture::build_minimal_cartridge(dir_->path());
        // The legacy file does not exist here, so only the cartridge is merged.
        AppRepository repo(db_, cartridge, legacy_);
        QVERIFY(QFile::exists(db_));
        const QStringList tables = {"settings", "user_profile", "days", "meal_items", "weights", "measurements",
                                    "good_weeks", "shopping_list", "shopping_excluded", "rebost",
                                    "food_preferences", "paused_foods", "nutrition_targets", "lab_results"};
        SQLite::Database db = sqlite_util::open(db_, false);
        for (const QString& table : tables) QVERIFY2(sqlite_util::table_exists(db, table), qPrintable(table));
        // The scalar helper binds the index name to the placeholder.
        for (const char* index : {"idx_shopping_excluded_scope", "idx_lab_results_key_date"})
            QCOMPARE(scalar(db_, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?", {index}),
                     QVariant(1LL));
        QCOMPARE(scalar(db_, "SELECT name FROM user_profile WHERE id = 1").toString(), QStringLiteral("Nerel"));
        // Both one-off flags are set on a fresh file, so neither step runs on a later open.
        QCOMPARE(repo.get_setting("combined_v13_migrated").toString(), QStringLiteral("1"));
        QCOMPARE(repo.get_setting("legacy_system_pause_breads_removed_v1").toString(), QStringLiteral("1"));
        // With no legacy file the flag stays unset.
        QVERIFY(!repo.get_setting("legacy_personal_migrated").isValid());  // no legacy file
        // A missing setting returns the given default.
        QCOMPARE(repo.get_setting("target_kcal", "1500").toString(), QStringLiteral("1500"));
    }

    void old_database_without_feedback()
    {
        QDir().mkpath(path("data"));
        exec(db_, "CREATE TABLE days (day TEXT PRIMARY KEY, target_kcal INTEGER NOT NULL, meal_count INTEGER "
                  "NOT NULL, distribution TEXT NOT NULL, notes TEXT DEFAULT '', pica_kcal INTEGER DEFAULT 0)");
        exec(db_, "CREATE TABLE meal_items (id INTEGER PRIMARY KEY AUTOINCREMENT, day TEXT NOT NULL REFERENCES "
                  "days(day) ON DELETE CASCADE, meal_index INTEGER NOT NULL, food_code TEXT, food_name TEXT NOT "
                  "NULL, grams REAL NOT NULL, kcal REAL NOT NULL, protein REAL DEFAULT 0, carbs REAL DEFAULT 0, "
                  "fat REAL DEFAULT 0, fiber REAL DEFAULT 0, category TEXT DEFAULT '')");
        exec(db_, "INSERT INTO days VALUES ('2025-01-02', 1600, 3, '25,40,35', 'vell', 0)");
        // Opening adds what the old tables lack: feedback reads back empty and meal_items gains
        // nutrition_json.
        AppRepository repo(db_);
        const auto day = repo.load_day("2025-01-02");
        QVERIFY(day.has_value());
        QCOMPARE(day->feedback, QString());
        QCOMPARE(day->notes, QStringLiteral("vell"));
        QCOMPARE(scalar(db_, "SELECT COUNT(*) FROM pragma_table_info('meal_items') WHERE name = 'nutrition_json'"),
                 QVariant(1LL));
    }

    void legacy_pause_cleanup_data()
    {
        QTest::addColumn<QStringList>("paused");
        QTest::addColumn<QStringList>("left");
        const QStringList six = LEGACY_SYSTEM_PAUSE_CODES;
        QTest::newRow("all six and another") << (six + QStringList{"20001"}) << QStringList{"20001"};
        // Only when all six codes are paused are they removed; with five of them present nothing
        // changes.
        QTest::newRow("five of six stay") << six.mid(1) << six.mid(1);
    }
    void legacy_pause_cleanup()
    {
        QFETCH(QStringList, paused);
        QFETCH(QStringList, left);
        QDir().mkpath(path("data"));
        exec(db_, "CREATE TABLE paused_foods (codigo TEXT PRIMARY KEY)");
        for (const QString& code : paused) exec(db_, "INSERT INTO paused_foods VALUES (?)", {code});
        AppRepository repo(db_);
        QCOMPARE(repo.paused_food_codes(), QSet<QString>(left.cbegin(), left.cend()));
        // Once done it never runs again, even if the person pauses all six.
        repo.save_paused_food_codes(LEGACY_SYSTEM_PAUSE_CODES);
        AppRepository again(db_);
        // The reopen keeps all six, so the cleanup did not run again.
        QCOMPARE(again.paused_food_codes().size(), 6);
    }

    void cartridge_identity()
    {
        AppRepository repo(db_);
        const QString today = QStringLiteral("2026-03-10");
        repo.save_day(today, 1700, 3, {25, 40, 35}, "notes d'avui", 50,
                      {{item("20101", "Poma", 150, 78)}, {}, {}});
        repo.save_day("2026-03-09", 1500, 3, {25, 40, 35}, QString(), 0, {{item("20101", "Poma", 100, 52)}, {}, {}});
        repo.save_shopping_list(today, {{"20101", "Poma", 150}});
        repo.save_shopping_list("2026-03-09", {{"20101", "Poma", 100}});

        // An identity of only spaces returns false and records nothing.
        QVERIFY(!repo.prepare_for_cartridge("  ", today));  // blank identity changes nothing
        QVERIFY(!repo.get_setting("last_active_cartridge").isValid());
        // The first identity is stored and reported as no change, so today's items stay.
        QVERIFY(!repo.prepare_for_cartridge("Dieta A|1.0", today));  // first start is never a change
        QCOMPARE(repo.get_setting("last_active_cartridge").toString(), QStringLiteral("Dieta A|1.0"));
        // Surrounding spaces are trimmed before comparing, so this matches the stored identity.
        QVERIFY(!repo.prepare_for_cartridge(" Dieta A|1.0 ", today));
        QCOMPARE(repo.load_day(today)->items[0].size(), 1);

        // A different identity returns true and clears today's items and shopping list only.
        QVERIFY(repo.prepare_for_cartridge("Dieta B|2.0", today));
        const auto day = repo.load_day(today);
        QVERIFY(day->items[0].isEmpty());
        // Notes and target survive; only food-dependent data for today is removed.
        QCOMPARE(day->notes, QStringLiteral("notes d'avui"));
        QCOMPARE(day->target_kcal, 1700);
        QCOMPARE(scalar(db_, "SELECT COUNT(*) FROM shopping_list WHERE day = ?", {today}), QVariant(0LL));
        QCOMPARE(repo.load_day("2026-03-09")->items[0].size(), 1);
        QCOMPARE(scalar(db_, "SELECT COUNT(*) FROM shopping_list WHERE day = '2026-03-09'"), QVariant(1LL));
        QCOMPARE(repo.get_setting("last_active_cartridge").toString(), QStringLiteral("Dieta B|2.0"));
    }

    void legacy_merge_with_day_present()
    {
        {
            AppRepository here(db_);
            here.save_day("2025-05-01", 1500, 3, {25, 40, 35}, "aquí", 0,
                          {{item("20101", "Poma", 150, 78)}, {}, {}});
            here.set_setting("avoid_repeat_days", 5);
        }
        // The legacy file: an older layout (no feedback column) with the same
        // day, one item already here (within 0.001 g), one new, and a new day.
        exec(legacy_, "CREATE TABLE days (day TEXT PRIMARY KEY, target_kcal INTEGER, meal_count INTEGER, "
                      "distribution TEXT, notes TEXT, pica_kcal INTEGER)");
        exec(legacy_, "CREATE TABLE meal_items (id INTEGER PRIMARY KEY, day TEXT, meal_index INTEGER, food_code "
                      "TEXT, food_name TEXT, grams REAL, kcal REAL, protein REAL, carbs REAL, fat REAL, fiber REAL, "
                      "category TEXT)");
        exec(legacy_, "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT)");
        exec(legacy_, "CREATE TABLE weights (day TEXT PRIMARY KEY, weight REAL)");
        exec(legacy_, "INSERT INTO days VALUES ('2025-05-01', 1200, 4, '20,15,40,25', 'allà', 10), "
                      "('2025-04-30', 1400, 3, '25,40,35', '', 0)");
        exec(legacy_, "INSERT INTO meal_items (day, meal_index, food_code, food_name, grams, kcal, protein, carbs, "
                      "fat, fiber, category) VALUES ('2025-05-01', 0, '20101', 'Poma', 150.0004, 78, 0, 0, 0, 0, ''), "
                      "('2025-05-01', 0, NULL, 'Cafè', 100, 2, 0, 0, 0, 0, ''), "
                      "('2025-04-30', 1, '40110', 'Pollastre', 120, 144, 0, 0, 0, 0, 'Carnes'), "
                      "('2024-01-01', 0, '1', 'Orfe', 1, 1, 0, 0, 0, 0, '')");
        exec(legacy_, "INSERT INTO settings VALUES ('avoid_repeat_days', '9'), ('economic_mode', '1')");
        exec(legacy_, "INSERT INTO weights VALUES ('2025-04-30', 81.5)");

        AppRepository repo(db_, QString(), legacy_);
        const auto day = repo.load_day("2025-05-01");
        // On a day both files hold, the present day's row wins over the legacy row.
        QCOMPARE(day->notes, QStringLiteral("aquí"));  // the day here wins
        QCOMPARE(day->target_kcal, 1500);
        // Poma at 150.0004 g matches the existing 150 g item and is skipped; only the coffee is
        // copied.
        QCOMPARE(day->items[0].size(), 2);  // only the coffee was added
        QCOMPARE(day->items[0][1].name, QStringLiteral("Cafè"));
        // The legacy NULL code stays absent rather than becoming an empty string.
        QVERIFY(!day->items[0][1].code.has_value());
        QCOMPARE(repo.load_day("2025-04-30")->items[1][0].name, QStringLiteral("Pollastre"));
        // Items copied from a file without nutrition_json get an empty string.
        QCOMPARE(scalar(db_, "SELECT nutrition_json FROM meal_items WHERE food_name = 'Pollastre'"), QVariant(""));
        // An item whose day has no row in the legacy days table is not copied.
        QVERIFY(!repo.day_exists("2024-01-01"));
        QCOMPARE(repo.get_setting("avoid_repeat_days").toString(), QStringLiteral("5"));  // present keys win
        // Keys missing here are copied from the legacy settings.
        QCOMPARE(repo.get_setting("economic_mode").toString(), QStringLiteral("1"));
        QCOMPARE(repo.recent_weights(5).size(), 1);
        QCOMPARE(repo.get_setting("legacy_personal_migrated").toString(), QStringLiteral("1"));

        // Once merged, never again: removing a merged row does not bring it back.
        exec(db_, "DELETE FROM weights");
        AppRepository again(db_, QString(), legacy_);
        // The flag stops a second merge, so the deleted weight stays gone.
        QCOMPARE(again.recent_weights(5).size(), 0);
    }

    void failed_merge_leaves_nothing_and_is_retried()
    {
        // meal_items lacks `category`: the merge fails half-way and must roll
        // back the days it had already copied.
        QDir().mkpath(path("data"));
        exec(legacy_, "CREATE TABLE days (day TEXT PRIMARY KEY, target_kcal INTEGER, meal_count INTEGER, "
                      "distribution TEXT, notes TEXT, pica_kcal INTEGER)");
        exec(legacy_, "CREATE TABLE meal_items (id INTEGER PRIMARY KEY, day TEXT, meal_index INTEGER, food_code "
                      "TEXT, food_name TEXT, grams REAL, kcal REAL, protein REAL, carbs REAL, fat REAL, fiber REAL)");
        exec(legacy_, "INSERT INTO days VALUES ('2025-04-30', 1400, 3, '25,40,35', '', 0)");
        {
            // The failure does not escape the constructor: the repository opens normally.
            AppRepository repo(db_, QString(), legacy_);
            // The day copied before the failure was rolled back.
            QVERIFY(!repo.day_exists("2025-04-30"));
            // No flag after a failure, so the merge runs again next time.
            QVERIFY(!repo.get_setting("legacy_personal_migrated").isValid());
        }
        exec(legacy_, "ALTER TABLE meal_items ADD COLUMN category TEXT");
        // With the column added, the retried merge copies the day and sets the flag.
        AppRepository repo(db_, QString(), legacy_);
        QVERIFY(repo.day_exists("2025-04-30"));
        QCOMPARE(repo.get_setting("legacy_personal_migrated").toString(), QStringLiteral("1"));
    }

    void merge_of_old_combined_file_with_preferences()
    {
        // An old food database that also held the person's marks.
        const QString old = path("CARTUTX_VELL.db");
        exec(old, "CREATE TABLE alimentos (codigo TEXT, favorit INTEGER, racio_habitual_g REAL)");
        exec(old, "INSERT INTO alimentos VALUES ('101', 1, NULL), ('102', 0, 80), ('103', 0, NULL), "
                  "(NULL, 1, 50), ('104', NULL, 30)");
        exec(old, "CREATE TABLE rebost (codigo TEXT PRIMARY KEY)");
        exec(old, "INSERT INTO rebost VALUES ('101')");
        QDir().mkpath(path("data"));
        exec(db_, "CREATE TABLE food_preferences (codigo TEXT PRIMARY KEY, favorit INTEGER NOT NULL DEFAULT 0, "
                  "racio_habitual_g REAL)");
        exec(db_, "INSERT INTO food_preferences VALUES ('102', 1, NULL), ('104', 0, 45)");

        AppRepository repo(db_, old, legacy_);
        // 101 is added; 103 has no favourite flag and no portion and is skipped, as is the row
        // without a code, so the count goes from 2 to 3.
        QCOMPARE(scalar(db_, "SELECT COUNT(*) FROM food_preferences"), QVariant(3LL));
        QCOMPARE(scalar(db_, "SELECT favorit FROM food_preferences WHERE codigo = '101'"), QVariant(1LL));
        // Larger flag kept, missing portion filled, existing portion kept.
        QCOMPARE(scalar(db_, "SELECT favorit FROM food_preferences WHERE codigo = '102'"), QVariant(1LL));
        QCOMPARE(scalar(db_, "SELECT racio_habitual_g FROM food_preferences WHERE codigo = '102'"), QVariant(80.0));
        // 104 keeps its 45 g and its 0 flag; a NULL flag from the old file does not count as
        // larger.
        QCOMPARE(scalar(db_, "SELECT racio_habitual_g FROM food_preferences WHERE codigo = '104'"), QVariant(45.0));
        // The pantry row is copied as well.
        QCOMPARE(scalar(db_, "SELECT COUNT(*) FROM rebost"), QVariant(1LL));
        QCOMPARE(repo.get_setting("combined_v13_migrated").toString(), QStringLiteral("1"));
    }

    void same_file_is_never_merged()
    {
        AppRepository first(db_);
        // Passing the database itself as both sources merges nothing and sets neither flag.
        AppRepository repo(db_, db_, db_);
        QVERIFY(!repo.get_setting("combined_v13_migrated").isValid());
        QVERIFY(!repo.get_setting("legacy_personal_migrated").isValid());
    }

    void damaged_database_is_left_alone()
    {
        QDir().mkpath(path("data"));
        const QByteArray garbage = QByteArray("Això no és una base de dades. ").repeated(200);
        {
            QFile file(db_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        bool failed = false;
        try {
            // The constructor throws on a file that is not SQLite.
            AppRepository repo(db_);
        } catch (const std::exception& e) {
            failed = true;
            QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("not a database")));
        }
        QVERIFY(failed);
        QFile file(db_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are unchanged: the damaged file is not rebuilt or overwritten.
        QCOMPARE(file.readAll(), garbage);
    }

    void user_profile()
    {
        AppRepository repo(db_);
        // Text fields are trimmed; a name of only spaces is saved as Usuari.
        repo.save_user_profile("   ", " 1980-02-03 ", " Dona ", 165.5);
        UserProfile profile = repo.get_user_profile();
        QCOMPARE(profile.name, QStringLiteral("Usuari"));
        QCOMPARE(profile.birth_date, QStringLiteral("1980-02-03"));
        QCOMPARE(profile.sex, QStringLiteral("Dona"));
        QCOMPARE(profile.height_cm, std::optional<double>(165.5));
        // A save with only a name clears the height, since the other arguments take their
        // defaults.
        repo.save_user_profile(" Anna ");
        profile = repo.get_user_profile();
        QCOMPARE(profile.name, QStringLiteral("Anna"));
        QVERIFY(!profile.height_cm.has_value());
        exec(db_, "UPDATE user_profile SET name = '', birth_date = NULL, sex = NULL");
        profile = repo.get_user_profile();
        // A name emptied in the table itself reads back as the default name the schema test also
        // checks, not as Usuari.
        QCOMPARE(profile.name, QStringLiteral("Nerel"));
        QCOMPARE(profile.birth_date, QString());
    }

    void paused_codes()
    {
        AppRepository repo(db_);
        // Codes are trimmed, blanks dropped and repeats merged.
        repo.save_paused_food_codes(QStringList{"102", " 102 ", "  ", "101"});
        QCOMPARE(repo.paused_food_codes(), (QSet<QString>{"101", "102"}));
        // Each save replaces the whole set, so 101 is gone.
        repo.save_paused_food_codes(QStringList{"102", "102", ""});
        QCOMPARE(repo.paused_food_codes(), QSet<QString>{"102"});
    }
};

QTEST_APPLESS_MAIN(TestStoreSchema)
#include "test_store_schema.moc"
