// The demo cartridges that the build writes: the engine accepts them, the
// automatic menu finds a food for every slot of its meal patterns, the food
// search finds foods by either name, and every figure reads back as the CSV
// source states it (a missing figure stays missing, never 0).
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/cartridge_config.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/menu_generator.h"
#include "engine/nutrients/nutrient_snapshot.h"
#include "tools/cartridge_builder/csv_reader.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>

namespace {

const QString BALANCED = QStringLiteral("CARTUTX_EQUILIBRADA.db");
const QString LOW_SALT = QStringLiteral("CARTUTX_BAIXA_SAL.db");
// The low-salt filter is recomputed from the source with this sodium ceiling, in milligrams.
constexpr double LOW_SALT_MAX_SODIUM_MG = 300.0;

// DEMO_CARTRIDGE_DIR is a compile-time macro that points at the folder where the build writes the
// cartridges.
QString cartridge_path(const QString& file) { return QDir(QStringLiteral(DEMO_CARTRIDGE_DIR)).filePath(file); }

// A null value maps to an empty string, so lower_trim of a missing label gives "" and never
// "null".
QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
QString lower_trim(const QVariant& v) { return text(v).trimmed().toLower(); }

// The generator's candidate pools and protein families, written from its
// name and label rules so that the data can be checked on its own.
struct Pools {
    // Keyed by pool name; each list keeps the sorted preference order that build_pools produces.
    QMap<QString, QList<FoodRow>> pools;
    // Keyed by family name, such as "pescado"; one food can sit in a family and in a pool at once.
    QMap<QString, QList<FoodRow>> families;
};

// The automatic group and subgroup decide first, and category is only a fallback; for example,
// group "proteina" with subgroup "pescado_azul" gives "pescado".
QString protein_family(const FoodRow& food)
{
    const QString group = lower_trim(food.grupo_auto);
    const QString sub = lower_trim(food.subgrupo_auto);
    if (group == QStringLiteral("proteina") && !sub.isEmpty()) {
        if (sub.startsWith(QStringLiteral("pesc"))) return QStringLiteral("pescado");
        if (sub.startsWith(QStringLiteral("carn"))) return QStringLiteral("carne");
        if (sub.startsWith(QStringLiteral("huev"))) return QStringLiteral("huevo");
        if (sub.startsWith(QStringLiteral("legumbr"))) return QStringLiteral("legumbre");
        // An unmatched subgroup becomes a family of its own under its own label, which is how a
        // family like "marisco" can appear.
        return sub;
    }
    static const QMap<QString, QString> by_category = {{QStringLiteral("Pescados"), QStringLiteral("pescado")},
                                                       {QStringLiteral("Carnes"), QStringLiteral("carne")},
                                                       {QStringLiteral("Huevos"), QStringLiteral("huevo")},
                                                       {QStringLiteral("Legumbres"), QStringLiteral("legumbre")}};
    // An unknown category yields an empty string, meaning the food belongs to no family.
    return by_category.value(food.category().trimmed());
}

// Foods are taken by value so the sort below works on a copy.
Pools build_pools(QList<FoodRow> foods)
{
    // Preference order with no pantry and no favourites: the Spanish name in
    // lower case, compared by code point.
    std::stable_sort(foods.begin(), foods.end(), [](const FoodRow& a, const FoodRow& b) {
        // The sort is stable, so foods with equal names keep the order the repository returned;
        // accented letters such as "ñ" sort after all of a to z because comparison is by code
        // point.
        return a.spanish_name().toLower() < b.spanish_name().toLower();
    });
    Pools p;
    auto add = [&](const QString& pool, const FoodRow& f) { p.pools[pool] << f; };
    // operator[] inserts an empty list for each name, so every pool exists in the map even when no
    // food reaches it.
    for (const QString& name :
         {QStringLiteral("fruits"), QStringLiteral("nuts"), QStringLiteral("dairy"), QStringLiteral("yogurts"),
          QStringLiteral("cheeses"), QStringLiteral("bread"), QStringLiteral("breakfast_cereals"),
          QStringLiteral("main_grains"), QStringLiteral("potatoes"), QStringLiteral("vegetables"),
          QStringLiteral("main_carbs"), QStringLiteral("oils"), QStringLiteral("ham"), QStringLiteral("eggs")})
        p.pools[name];
    QList<FoodRow> cereals;
    for (const FoodRow& f : foods) {
        const QString cat = f.category();
        const QString name = f.spanish_name();
        if (cat == QStringLiteral("Frutas")) {
            // Lemon, lime and anything named with "Nuez" are kept out of the fruit pool.
            if (!name.contains(QStringLiteral("Nuez")) && name != QStringLiteral("Limón") && name != QStringLiteral("Lima"))
                add(QStringLiteral("fruits"), f);
            // "Nuez sin cascara" is filed under Frutas but serves only as a nut.
            if (name.contains(QStringLiteral("Nuez sin cascara"))) add(QStringLiteral("nuts"), f);
        } else if (cat == QStringLiteral("Lácteos")) {
            add(QStringLiteral("dairy"), f);
            if (name.contains(QStringLiteral("Yogur"))) add(QStringLiteral("yogurts"), f);
            if (name.contains(QStringLiteral("Burgos")) || name.contains(QStringLiteral("Requesón")))
                add(QStringLiteral("cheeses"), f);
        } else if (cat == QStringLiteral("Cereales")) {
            const QString group = lower_trim(f.grupo_auto);
            const QString sub = lower_trim(f.subgrupo_auto);
            // A food counts as bread by its subgroup or by "Pan" in its name, so a bread with a
            // blank subgroup still lands here.
            const bool bread = sub == QStringLiteral("pan_habitual") || name.contains(QStringLiteral("Pan"));
            if (bread) add(QStringLiteral("bread"), f);
            else cereals << f;
            // A food named with "Pan" but not in subgroup pan_habitual can be both bread and a
            // breakfast cereal.
            if (group == QStringLiteral("cereal") && sub != QStringLiteral("pan_habitual"))
                add(QStringLiteral("breakfast_cereals"), f);
            if (group == QStringLiteral("farinaceo")) add(QStringLiteral("main_grains"), f);
        } else if (cat == QStringLiteral("Verduras")) {
            // Potatoes form their own pool; garlic is in neither potatoes nor vegetables.
            if (name.contains(QStringLiteral("Patata"))) add(QStringLiteral("potatoes"), f);
            else if (name != QStringLiteral("Ajo")) add(QStringLiteral("vegetables"), f);
        } else if (cat == QStringLiteral("Grasas")) {
            add(QStringLiteral("oils"), f);
        } else if (cat == QStringLiteral("Carnes")) {
            if (name.contains(QStringLiteral("Jamón cocido"))) add(QStringLiteral("ham"), f);
        } else if (cat == QStringLiteral("Huevos")) {
            add(QStringLiteral("eggs"), f);
        }
        // The family is worked out for every food, whatever its category.
        const QString family = protein_family(f);
        if (!family.isEmpty()) p.families[family] << f;
    }
    // This replaces the empty placeholder: grains come first, then potatoes, each in sorted order.
    p.pools[QStringLiteral("main_carbs")] = p.pools[QStringLiteral("main_grains")] + p.pools[QStringLiteral("potatoes")];
    // If there are neither grains nor potatoes, the non-bread cereals take their place.
    if (p.pools[QStringLiteral("main_carbs")].isEmpty()) p.pools[QStringLiteral("main_carbs")] = cereals;
    return p;
}

// Must list the same names as the placeholder loop in build_pools, or rows would test pools that
// build_pools never touches.
QStringList pool_names()
{
    return {QStringLiteral("fruits"), QStringLiteral("nuts"), QStringLiteral("dairy"), QStringLiteral("yogurts"),
            QStringLiteral("cheeses"), QStringLiteral("bread"), QStringLiteral("breakfast_cereals"),
            QStringLiteral("main_grains"), QStringLiteral("potatoes"), QStringLiteral("vegetables"),
            QStringLiteral("main_carbs"), QStringLiteral("oils"), QStringLiteral("ham"), QStringLiteral("eggs")};
}

}  // namespace

class TestDemoCartridges : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    // The source CSV, read once in initTestCase and shared by every slot that compares against it.
    CsvTable csv_;

    FoodRepository repository(const QString& file) const
    {
        const CartridgeConfig config = read_cartridge_config(cartridge_path(file));
        // Each call opens a fresh repository whose personal database sits in the temporary folder,
        // named after the cartridge file.
        return FoodRepository(cartridge_path(file), QDir(tmp_.path()).filePath(file + QStringLiteral(".personal.db")),
                              config.diet_filter, config.diet_name);
    }

    QList<FoodRow> automatic_foods(const QString& file) const
    {
        // Only foods flagged for automatic menus, with no practical limit, as the generator
        // receives them.
        return repository(file).search({.only_auto = true, .limit = ALL_FOODS_LIMIT});
    }

    QString csv_field(const CsvRow& row, const QString& column) const
    {
        // Looks up the column's index by name, then trims the field so padding in the CSV does not
        // affect comparisons.
        return row.fields[csv_.column(column)].trimmed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp_.isValid());
        // Every slot that reads csv_ depends on this load.
        csv_ = read_csv(QStringLiteral(DEMO_FOODS_CSV));
        QVERIFY(QFileInfo::exists(cartridge_path(BALANCED)));
        QVERIFY(QFileInfo::exists(cartridge_path(LOW_SALT)));
    }

    void engine_accepts_cartridge_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("diet_name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("title");
        QTest::newRow("balanced") << BALANCED << "DIETA EQUILIBRADA" << "filtro_equilibrada" << "1.0"
                                  << "BRANVEL - DIETA EQUILIBRADA - Cartutx 1.0";
        // An empty version makes the title end at "Cartutx" with no number.
        QTest::newRow("low salt, no version") << LOW_SALT << "DIETA BAIXA EN SAL" << "filtro_baja_sal" << ""
                                              << "BRANVEL - DIETA BAIXA EN SAL - Cartutx";
    }

    void engine_accepts_cartridge()
    {
        QFETCH(QString, file);
        QFETCH(QString, diet_name);
        QFETCH(QString, filter);
        QFETCH(QString, version);
        QFETCH(QString, title);

        // Alone in a program folder, as the portable tree or the launcher leaves it.
        QTemporaryDir root;
        // The cartridge is copied alone into an empty root, so find_active_cartridge must find it
        // without any other file present.
        QVERIFY(QFile::copy(cartridge_path(file), QDir(root.path()).filePath(file)));
        const CartridgeLocation location = find_active_cartridge(root.path());
        QCOMPARE(QFileInfo(location.path).fileName(), file);

        const CartridgeConfig config = read_cartridge_config(location);
        // On failure, the reader's own error text is shown.
        QVERIFY2(config.ok, qPrintable(config.error()));
        QCOMPARE(config.diet_name, diet_name);
        QCOMPARE(config.diet_filter, filter);
        QCOMPARE(config.version, version);
        QCOMPARE(app_title(config), title);

        SQLite::Database db = sqlite_util::open(cartridge_path(file), false, false);
        const QStringList columns = sqlite_util::table_columns(db, QStringLiteral("alimentos"));
        // Every column the engine knows about must be present in the alimentos table, and each
        // missing one is named.
        for (const QString& column : col::all_food_columns()) QVERIFY2(columns.contains(column), qPrintable(column));
    }

    void generator_pool_not_empty_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pool");
        // Row names read like "balanced fruits".
        for (const QString& pool : pool_names()) QTest::newRow(qPrintable(QStringLiteral("balanced ") + pool)) << BALANCED << pool;
        // Cooked ham is too salty for the low-salt diet; every other pool must
        // still serve its meals.
        for (const QString& pool : pool_names())
            if (pool != QStringLiteral("ham"))
                QTest::newRow(qPrintable(QStringLiteral("low salt ") + pool)) << LOW_SALT << pool;
    }

    void generator_pool_not_empty()
    {
        QFETCH(QString, file);
        QFETCH(QString, pool);
        // Pools are rebuilt from the same automatic foods the generator gets.
        const Pools pools = build_pools(automatic_foods(file));
        QVERIFY2(!pools.pools.value(pool).isEmpty(), qPrintable(pool));
    }

    void only_first_oil_and_ham_are_used_so_they_must_be_the_right_ones_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("first");
        // The expected first entry follows from the lowercase name sort in build_pools.
        QTest::newRow("balanced oil") << BALANCED << "oils" << "Aceite de oliva virgen extra";
        QTest::newRow("low salt oil") << LOW_SALT << "oils" << "Aceite de oliva virgen extra";
        QTest::newRow("balanced ham") << BALANCED << "ham" << "Jamón cocido extra";
    }

    void only_first_oil_and_ham_are_used_so_they_must_be_the_right_ones()
    {
        QFETCH(QString, file);
        QFETCH(QString, pool);
        QFETCH(QString, first);
        const Pools pools = build_pools(automatic_foods(file));
        QVERIFY(!pools.pools.value(pool).isEmpty());
        QCOMPARE(pools.pools.value(pool).first().spanish_name(), first);
    }

    void protein_families_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        const QStringList common = {QStringLiteral("pescado"), QStringLiteral("carne"), QStringLiteral("huevo"),
                                    QStringLiteral("legumbre"), QStringLiteral("marisco")};
        // "marisco" can only come from the subgroup fallback in protein_family, so it checks that
        // path as well.
        QTest::newRow("balanced") << BALANCED << common;
        QTest::newRow("low salt") << LOW_SALT << common;
    }

    void protein_families()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        const Pools pools = build_pools(automatic_foods(file));
        for (const QString& family : expected)
            QVERIFY2(!pools.families.value(family).isEmpty(), qPrintable(family));
        // A main meal's vegetables are the vegetables without a family; none
        // of ours has one, so both pools stay apart.
        for (const FoodRow& f : pools.pools.value(QStringLiteral("vegetables")))
            QVERIFY2(protein_family(f).isEmpty(), qPrintable(f.spanish_name()));
    }

    void real_generator_builds_days_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kcal");
        QTest::addColumn<int>("meals");
        // Two cartridges times three meal counts times two targets gives 12 rows.
        for (const QString& file : {BALANCED, LOW_SALT})
            for (int meals : {3, 4, 5})
                for (int kcal : {1200, 1800})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 meals %3 kcal").arg(file).arg(meals).arg(kcal)))
                        << file << kcal << meals;
    }

    // The generator itself on the demo data: it must build every day shape
    // without running out of foods, and near the target.
    void real_generator_builds_days()
    {
        QFETCH(QString, file);
        QFETCH(int, kcal);
        QFETCH(int, meals);
        const QList<FoodRow> foods = automatic_foods(file);
        QHash<QString, FoodRow> by_code;
        for (const FoodRow& f : foods) by_code.insert(f.code(), f);
        // Three seeds vary the random choices so that a single lucky draw cannot pass.
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            MenuGenerator generator(foods, {}, MenuGenerator::Engine(seed));
            const GeneratedDay day = generator.generate(kcal, meals, DEFAULT_DISTRIBUTIONS.value(meals));
            QCOMPARE(day.menu.size(), meals);
            double total = 0.0;
            for (const Meal& meal : day.menu) {
                QVERIFY(!meal.isEmpty());
                for (const MenuItem& item : meal) total += item.kcal;
            }
            // The day's total must be within 5 percent of the target: for 1800 kcal, anywhere from
            // 1710 to 1890.
            QVERIFY2(std::abs(total - kcal) <= kcal * 0.05, qPrintable(QString::number(total)));
            // Lunch and dinner open with a protein food of the cartridge.
            const QStringList names = MEAL_NAMES.value(meals);
            for (const QString& main : {QStringLiteral("DINAR"), QStringLiteral("SOPAR")}) {
                const MenuItem& first = day.menu[names.indexOf(main)].first();
                // The item's code is looked up in the same foods; an unknown code gives a default
                // row with no family, so that also fails.
                QVERIFY2(!protein_family(by_code.value(first.code_text())).isEmpty(), qPrintable(first.name));
            }
        }
    }

    void search_finds_by_either_name_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("shown");
        QTest::newRow("catalan") << "pit de pollastre" << "Pechuga de pollo" << "Pit de pollastre";
        QTest::newRow("catalan, letter outside ASCII") << "Lluç" << "Merluza" << "Lluç";
        QTest::newRow("catalan only") << "Mató" << "Requesón" << "Mató";
        QTest::newRow("spanish") << "requesón" << "Requesón" << "Mató";
        QTest::newRow("spanish, any ASCII case") << "MERLUZA" << "Merluza" << "Lluç";
        QTest::newRow("burgos cheese") << "burgos" << "Queso fresco de Burgos" << "Formatge fresc de Burgos";
        QTest::newRow("blank catalan name shows the spanish one") << "kiwi" << "Kiwi" << "Kiwi";
    }

    void search_finds_by_either_name()
    {
        QFETCH(QString, typed);
        QFETCH(QString, spanish);
        QFETCH(QString, shown);
        // Searches the balanced cartridge by typed text; 300 rows leave room for the wanted food
        // among partial matches.
        const QList<FoodRow> rows = repository(BALANCED).search({.text = typed, .limit = 300});
        const auto it = std::find_if(rows.cbegin(), rows.cend(), [&](const FoodRow& r) { return r.spanish_name() == spanish; });
        QVERIFY2(it != rows.cend(), qPrintable(typed));
        // alimento_cat is the name shown to the person: Catalan, or Spanish when the Catalan field
        // is blank.
        QCOMPARE(it->alimento_cat, shown);
    }

    void figures_read_back_as_the_csv_states_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("balanced") << BALANCED;
        QTest::newRow("low salt") << LOW_SALT;
    }

    void figures_read_back_as_the_csv_states()
    {
        QFETCH(QString, file);
        // The filter column's name comes from the cartridge's own configuration.
        const QString filter = read_cartridge_config(cartridge_path(file)).diet_filter;
        QStringList columns = col::all_food_columns();
        // The filter is appended last, so each index into columns matches the same position in the
        // SELECT.
        columns << filter;
        QStringList quoted;
        // Every column name is quoted for SQL.
        for (const QString& c : columns) quoted << sqlite_util::quote_identifier(c);

        SQLite::Database db = sqlite_util::open(cartridge_path(file), false, false);
        SQLite::Statement query(db, sqlite_util::s(QStringLiteral("SELECT %1 FROM alimentos WHERE \"Código\" = ?")
                                                       .arg(quoted.join(QStringLiteral(", ")))));
        // Only nutrients and energy count as figures; every other column is compared as text.
        QSet<QString> numeric(col::NUTRIENTS.cbegin(), col::NUTRIENTS.cend());
        numeric << col::ENERGIA;
        int missing = 0;
        for (const CsvRow& row : csv_.rows) {
            const QString code = csv_field(row, col::CODIGO);
            // The statement is reset before each new code is bound.
            query.reset();
            query.bind(1, sqlite_util::s(code));
            QVERIFY2(query.executeStep(), qPrintable(code));
            for (int i = 0; i < columns.size(); ++i) {
                const QString where = code + QLatin1Char(' ') + columns[i];
                const QVariant stored = sqlite_util::value(query.getColumn(i));
                if (columns[i] == filter) {
                    // Recomputes admission from the source: balanced needs "SI" in
                    // filtro_equilibrada, and low salt also needs a sodium figure of at most 300,
                    // so "450" or a blank gives "NO".
                    bool admitted = csv_field(row, QStringLiteral("filtro_equilibrada")) == QStringLiteral("SI");
                    if (file == LOW_SALT) {
                        const QString sodium = csv_field(row, QStringLiteral("Sodio_mg"));
                        admitted = admitted && !sodium.isEmpty() && sodium.toDouble() <= LOW_SALT_MAX_SODIUM_MG;
                    }
                    QCOMPARE(stored.toString(), admitted ? QStringLiteral("SI") : QStringLiteral("NO"));
                    continue;
                }
                const QString expected = csv_field(row, columns[i]);
                if (!numeric.contains(columns[i])) {
                    // Text columns must match the CSV exactly, with a stored null reading as an
                    // empty string.
                    QVERIFY2(text(stored) == expected, qPrintable(where));
                } else if (expected.isEmpty()) {
                    // No figure in the source: the marker, never a zero.
                    QVERIFY2(stored.typeId() == QMetaType::QString && stored.toString() == QStringLiteral("n/d"),
                             qPrintable(where));
                    ++missing;
                } else {
                    // Given figures must be stored as real numbers equal to the CSV text parsed,
                    // for example "13.81" as 13.81.
                    QVERIFY2(stored.typeId() == QMetaType::Double && stored.toDouble() == expected.toDouble(),
                             qPrintable(where));
                }
            }
            QVERIFY(!query.executeStep());  // one row per code
        }
        // Confirms the source really has blanks, so the "n/d" branch was exercised.
        QVERIFY(missing > 0);  // the data really has gaps, so the branch above ran
    }

    void missing_figure_is_absent_in_the_nutrient_snapshot()
    {
        // Shrimps: USDA gives no fibre figure; biotin is never reported.
        const QString code = [&] {
            for (const CsvRow& row : csv_.rows)
                if (csv_field(row, col::ALIMENTO) == QStringLiteral("Gambas")) return csv_field(row, col::CODIGO);
            return QString();
        }();
        QVERIFY(!code.isEmpty());
        // The snapshot is taken for a 200 g portion, so figures per 100 g are doubled.
        const NutrientSnapshot snapshot = nutrient_snapshot(cartridge_path(BALANCED), code, 200.0);
        QVERIFY(!snapshot[col::NUTRIENTS.indexOf(QStringLiteral("Fibra_g"))].has_value());
        QVERIFY(!snapshot[col::NUTRIENTS.indexOf(QStringLiteral("Biotina_ug"))].has_value());
        const auto protein = snapshot[col::NUTRIENTS.indexOf(QStringLiteral("Proteinas_g"))];
        QVERIFY(protein.has_value());
        // A value above 30 shows the per-100 g protein figure was scaled to the 200 g portion.
        QVERIFY(*protein > 30.0);  // about 20 g per 100 g, times two
    }

    void carbohydrate_is_available_carbohydrate_data()
    {
        QTest::addColumn<QString>("food");
        QTest::addColumn<double>("carbs");
        // USDA by difference minus fibre: 13.81 - 2.4, and 46.72 from 49.42 - 2.7.
        QTest::newRow("apple") << "Manzana" << 11.41;
        QTest::newRow("white bread") << "Pan blanco" << 46.72;
    }

    void carbohydrate_is_available_carbohydrate()
    {
        QFETCH(QString, food);
        QFETCH(double, carbs);
        const QList<FoodRow> rows = repository(BALANCED).search({.text = food, .limit = 50});
        const auto it = std::find_if(rows.cbegin(), rows.cend(), [&](const FoodRow& r) { return r.spanish_name() == food; });
        QVERIFY(it != rows.cend());
        // QCOMPARE on doubles compares fuzzily, so small rounding in storage does not fail.
        QCOMPARE(it->hidratos_g, carbs);
        // No food in the source may have a negative carbohydrate figure.
        for (const CsvRow& row : csv_.rows) QVERIFY(csv_field(row, QStringLiteral("Hidratos_g")).toDouble() >= 0.0);
    }

    void source_table_shape()
    {
        QVERIFY(csv_.rows.size() >= 350);
        QMap<QString, int> per_category;
        QMap<QString, QString> prefix_of_category;
        QSet<QString> codes;
        int blank_catalan = 0;
        QSet<QString> names;
        for (const CsvRow& row : csv_.rows) {
            const QString code = csv_field(row, col::CODIGO);
            const QString category = csv_field(row, col::CATEGORIA);
            // Codes are five characters long and read as a number of at least 10000.
            QVERIFY2(code.size() == 5 && code.toInt() >= 10000, qPrintable(code));
            QVERIFY2(!codes.contains(code), qPrintable(code));
            codes.insert(code);
            // Codes are grouped by category: one two-digit prefix per category.
            const QString prefix = code.left(2);
            // value() returns the current prefix for an unseen category, so the first row of a
            // category always passes and later rows must agree; "12345" has prefix "12".
            QCOMPARE(prefix_of_category.value(category, prefix), prefix);
            prefix_of_category.insert(category, prefix);
            ++per_category[category];
            if (csv_field(row, col::ALIMENTO_CAT).isEmpty()) ++blank_catalan;
            names.insert(csv_field(row, col::ALIMENTO));
            QVERIFY2(!csv_field(row, QStringLiteral("ndb_usda")).isEmpty(), qPrintable(code));
        }
        // The set of prefixes must be as large as the map, so no two categories share a prefix.
        QCOMPARE(QSet<QString>(prefix_of_category.cbegin(), prefix_of_category.cend()).size(), prefix_of_category.size());
        // Exactly 15 categories, each with at least 8 foods.
        QCOMPARE(per_category.size(), 15);
        for (auto it = per_category.cbegin(); it != per_category.cend(); ++it)
            QVERIFY2(it.value() >= 8, qPrintable(it.key()));
        // Some, but fewer than 20, foods lack a Catalan name, enough to exercise the fallback to
        // the Spanish name.
        QVERIFY(blank_catalan > 0 && blank_catalan < 20);
        // These are the names that the pool rules in build_pools test for, so they must exist in
        // the source.
        for (const char* name : {"Yogur natural desnatado", "Queso fresco de Burgos", "Requesón", "Pan integral",
                                 "Aceite de oliva virgen extra", "Limón", "Nuez sin cascara", "Jamón cocido extra",
                                 "Leche desnatada en polvo", "Patata hervida"})
            QVERIFY2(names.contains(QString::fromUtf8(name)), name);
    }
};

QTEST_GUILESS_MAIN(TestDemoCartridges)
#include "test_demo_cartridges.moc"
