/*
 * Generates the large fixtures the benchmarks share. build_cartridge writes a food table whose
 * names, codes and cell values all come from fixed seeds. build_history fills the personal
 * database with years of saved days drawn from such a cartridge, so it must run after
 * build_cartridge: it reads the cartridge's foods and their per-100 g snapshots before writing.
 * Both writers put every insert under one transaction and reuse prepared statements, resetting
 * them after each row. The two peak_rss_mb overloads report memory high-water marks, one from
 * getrusage for this process and one from /proc for another.
 */
#include "bench/support/big_fixtures.h"

#include "common/cartridge_db.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_repository.h"
#include "engine/nutrients/nutrient_snapshot.h"
#include "engine/store/app_repository.h"

#include <QDir>
#include <QFile>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <sys/resource.h>

#include <random>

namespace bench_fixture {

namespace {

// One entry of the food list: a Spanish word, a Catalan word, the category written to the
// cartridge, and the grupo and subgrupo labels, which are empty for foods that have none.
struct Base {
    const char* es;
    const char* ca;
    const char* category;
    const char* grupo;
    const char* subgrupo;
};

// Everyday foods with their category and generator labels; the names of a
// cartridge are these crossed with cuts, preparations and qualifiers, the way
// national food tables name their rows ("Pollo, muslo, asado, sin piel").
const Base BASES[] = {
    {"Manzana", "Poma", "Frutas", "", ""},
    {"Pera", "Pera", "Frutas", "", ""},
    {"Naranja", "Taronja", "Frutas", "", ""},
    {"Plátano", "Plàtan", "Frutas", "", ""},
    {"Melocotón", "Préssec", "Frutas", "", ""},
    {"Fresa", "Maduixa", "Frutas", "", ""},
    {"Uva", "Raïm", "Frutas", "", ""},
    {"Kiwi", "Kiwi", "Frutas", "", ""},
    {"Sandía", "Síndria", "Frutas", "", ""},
    {"Piña", "Pinya", "Frutas", "", ""},
    {"Tomate", "Tomàquet", "Verduras", "", ""},
    {"Lechuga", "Enciam", "Verduras", "", ""},
    {"Calabacín", "Carbassó", "Verduras", "", ""},
    {"Berenjena", "Albergínia", "Verduras", "", ""},
    {"Zanahoria", "Pastanaga", "Verduras", "", ""},
    {"Espinaca", "Espinac", "Verduras", "", ""},
    {"Brócoli", "Bròquil", "Verduras", "", ""},
    {"Pimiento", "Pebrot", "Verduras", "", ""},
    {"Cebolla", "Ceba", "Verduras", "", ""},
    {"Judía verde", "Mongeta tendra", "Verduras", "", ""},
    {"Pollo", "Pollastre", "Carnes", "proteina", "carne_blanca"},
    {"Pavo", "Gall dindi", "Carnes", "proteina", "carne_blanca"},
    {"Ternera", "Vedella", "Carnes", "proteina", "carne_roja"},
    {"Cerdo", "Porc", "Carnes", "proteina", "carne_roja"},
    {"Conejo", "Conill", "Carnes", "proteina", "carne_blanca"},
    {"Cordero", "Xai", "Carnes", "proteina", "carne_roja"},
    {"Merluza", "Lluç", "Pescados", "proteina", "pescado_blanco"},
    {"Salmón", "Salmó", "Pescados", "proteina", "pescado_azul"},
    {"Atún", "Tonyina", "Pescados", "proteina", "pescado_azul"},
    {"Bacalao", "Bacallà", "Pescados", "proteina", "pescado_blanco"},
    {"Sardina", "Sardina", "Pescados", "proteina", "pescado_azul"},
    {"Gamba", "Gamba", "Pescados", "proteina", "pescado_marisco"},
    {"Huevo de gallina", "Ou de gallina", "Huevos", "proteina", "huevo"},
    {"Clara de huevo", "Clara d'ou", "Huevos", "proteina", "huevo"},
    {"Lenteja", "Llentia", "Legumbres", "proteina", "legumbre"},
    {"Garbanzo", "Cigró", "Legumbres", "proteina", "legumbre"},
    {"Alubia", "Mongeta", "Legumbres", "proteina", "legumbre"},
    {"Guisante", "Pèsol", "Legumbres", "proteina", "legumbre"},
    {"Arroz", "Arròs", "Cereales", "farinaceo", "arroz"},
    {"Pasta", "Pasta", "Cereales", "farinaceo", "pasta"},
    {"Pan", "Pa", "Cereales", "cereal", "pan_habitual"},
    {"Avena", "Civada", "Cereales", "cereal", "copos"},
    {"Patata", "Patata", "Verduras", "farinaceo", "tuberculo"},
    {"Yogur", "Iogurt", "Lácteos", "", ""},
    {"Leche", "Llet", "Lácteos", "", ""},
    {"Queso", "Formatge", "Lácteos", "proteina", "lacteo"},
    {"Requesón", "Mató", "Lácteos", "proteina", "lacteo"},
    {"Aceite de oliva", "Oli d'oliva", "Grasas", "", ""},
    {"Aguacate", "Alvocat", "Grasas", "", ""},
    {"Nuez", "Nou", "Grasas", "", ""},
    {"Almendra", "Ametlla", "Grasas", "", ""},
    {"Chocolate", "Xocolata", "Dulces", "", ""},
    {"Galleta", "Galeta", "Dulces", "", ""},
    {"Mermelada", "Melmelada", "Dulces", "", ""},
    {"Infusión", "Infusió", "Bebidas", "", ""},
    {"Zumo", "Suc", "Bebidas", "", ""},
    {"Aceituna", "Oliva", "Aperitivos", "", ""},
    {"Tortilla", "Truita", "Platos preparados", "proteina", "huevo"},
    {"Sopa", "Sopa", "Platos preparados", "", ""},
    {"Mostaza", "Mostassa", "Condimentos", "", ""},
    {"Edulcorante", "Edulcorant", "Edulcorantes y productos hipocalóricos", "", ""},
};
constexpr int BASE_COUNT = int(std::size(BASES));

// Index 0 of CUTS and QUALIFIERS is empty, so a name may have no cut or qualifier, but every
// preparation is a word, so each name has one. Column 0 is Spanish and column 1 Catalan, matching
// name_of's language index.
const char* const CUTS[][2] = {
    {"", ""}, {"entero", "sencer"}, {"troceado", "a trossos"}, {"en láminas", "a làmines"},
    {"muslo", "cuixa"}, {"pechuga", "pit"}, {"filete", "filet"}, {"lomo", "llom"},
    {"integral", "integral"}, {"desnatado", "desnatat"}, {"ecológico", "ecològic"}, {"congelado", "congelat"},
};
const char* const PREPARATIONS[][2] = {
    {"crudo", "cru"}, {"cocido", "bullit"}, {"a la plancha", "a la planxa"}, {"asado", "rostit"},
    {"al vapor", "al vapor"}, {"frito", "fregit"}, {"en conserva", "en conserva"}, {"guisado", "guisat"},
    {"al horno", "al forn"}, {"salteado", "saltat"},
};
const char* const QUALIFIERS[][2] = {
    {"", ""}, {"sin sal", "sense sal"}, {"con piel", "amb pell"}, {"sin piel", "sense pell"},
    {"light", "light"}, {"casero", "casolà"}, {"industrial", "industrial"},
};
constexpr int CUT_COUNT = int(std::size(CUTS));
constexpr int PREPARATION_COUNT = int(std::size(PREPARATIONS));
// The counts are 61, 12, 10 and 7, so 51240 combinations have distinct names, and any count up to
// 7320 (61 × 12 × 10) never reaches a qualifier.
constexpr int QUALIFIER_COUNT = int(std::size(QUALIFIERS));

const char* const FREQUENCIES[] = {"HABITUAL", "1-2 VEGADES/SETMANA", "OCASIONAL", "DE MOLT TANT EN TANT",
                                   "DIARIO", "3-4 SEMANA", "DE VEZ EN CUANDO"};
const char* const MEALS[] = {"Cualquiera", "Desayuno", "Comida", "Cena", "Merienda"};
const char* const SATIETY[] = {"Alta", "Media", "Baja"};
const char* const ECONOMIC[] = {"sí", "si", "revisar", "no"};
const char* const COST[] = {"muy_bajo", "bajo", "medio", "revisar"};

// Reads the combination as a mixed-radix number: base first, then cut, preparation and qualifier.
// Combination 800 gives base 800 % 61 = 7 (Kiwi), cut 800 / 61 % 12 = 1 (entero), preparation 800
// / 732 % 10 = 1 (cocido) and qualifier 0 (empty). The result is "Kiwi, entero, cocido" in Spanish
// and "Kiwi, sencer, bullit" in Catalan.
QString name_of(int combination, int language)
{
    const int base = combination % BASE_COUNT;
    const int cut = combination / BASE_COUNT % CUT_COUNT;
    const int preparation = combination / (BASE_COUNT * CUT_COUNT) % PREPARATION_COUNT;
    const int qualifier = combination / (BASE_COUNT * CUT_COUNT * PREPARATION_COUNT) % QUALIFIER_COUNT;
    QString name = QString::fromUtf8(language == 0 ? BASES[base].es : BASES[base].ca);
    // Empty parts add no comma, so combination 0 is just "Manzana, crudo".
    for (const char* part : {CUTS[cut][language], PREPARATIONS[preparation][language], QUALIFIERS[qualifier][language]})
        if (*part) name += QStringLiteral(", ") + QString::fromUtf8(part);
    // Beyond the combinations a table repeats a name with a brand mark.
    const int round = combination / (BASE_COUNT * CUT_COUNT * PREPARATION_COUNT * QUALIFIER_COUNT);
    // round counts full passes over the 51240 combinations, so combination 51240 becomes "Manzana,
    // crudo (marca 1)".
    if (round > 0) name += QStringLiteral(" (marca %1)").arg(round);
    return name;
}

// A food's codes come from a shuffled order, so that neither the code nor the
// row order follows the alphabetical order of the names.
QList<int> shuffled(int count, unsigned seed)
{
    // order starts as 0 to count - 1, and a Mersenne Twister seeded with the argument permutes it,
    // so the same count and seed give the same order on one standard library.
    QList<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = i;
    std::mt19937 random(seed);
    std::shuffle(order.begin(), order.end(), random);
    return order;
}

}  // namespace

QString build_cartridge(const QString& dir, int count, const QString& file_name)
{
    const QString path = QDir(dir).filePath(file_name);
    // Any earlier file at the path is removed first; otherwise the CREATE TABLE below would meet
    // an existing table and throw.
    QFile::remove(path);
    SQLite::Database db = sqlite_util::open(path);
    SQLite::Transaction tx(db);
    const QStringList columns = col::all_food_columns() << QStringLiteral("filtro_bench");
    QStringList quoted;
    for (const QString& c : columns) quoted << sqlite_util::quote_identifier(c);
    db.exec(sqlite_util::s("CREATE TABLE alimentos (" + quoted.join(", ") + ")"));
    // The meta rows name filtro_bench as the diet filter column, and the final else branch fills
    // that column with "SI" for every food.
    db.exec("CREATE TABLE cartutx_meta (key TEXT PRIMARY KEY, value TEXT)");
    db.exec("INSERT INTO cartutx_meta VALUES ('diet_name', 'Dieta Bench'), ('diet_filter', 'filtro_bench'), "
            "('cartutx_version', '1.0')");
    QStringList marks(columns.size(), QStringLiteral("?"));
    SQLite::Statement insert(db, sqlite_util::s("INSERT INTO alimentos VALUES (" + marks.join(", ") + ")"));
    // Row i takes combination order[i] and code 100000 + i, so codes follow row order while names
    // are shuffled. With seeds 7 and 42 fixed, the same count yields the same file.
    const QList<int> order = shuffled(count, 7);
    std::mt19937 random(42);
    for (int i = 0; i < count; ++i) {
        const int combination = order[i];
        const Base& base = BASES[combination % BASE_COUNT];
        for (int c = 0; c < columns.size(); ++c) {
            const QString& name = columns[c];
            const int index = c + 1;
            // One draw is taken for every cell, used or not, so a cell's value depends only on its
            // row and column position, and adding a column shifts every later draw. For the
            // Catalan name, a draw with draw % 20 == 0 leaves the cell null.
            const unsigned draw = random();
            if (name == col::CODIGO)
                insert.bind(index, 100000 + i);  // stored as a number, as real cartridges do
            else if (name == col::ALIMENTO)
                insert.bind(index, sqlite_util::s(name_of(combination, 0)));
            else if (name == col::ALIMENTO_CAT)
                if (draw % 20 == 0)
                    insert.bind(index);  // the Catalan name is missing now and then
                else
                    insert.bind(index, sqlite_util::s(name_of(combination, 1)));
            else if (name == col::CATEGORIA)
                insert.bind(index, base.category);
            else if (name == col::FRECUENCIA)
                insert.bind(index, FREQUENCIES[draw % std::size(FREQUENCIES)]);
            else if (name == col::ENERGIA || col::NUTRIENTS.contains(name)) {
                // draw % 5000 / 10 spans 0 to 499.9; a draw of 123456789 leaves 1789, which gives
                // 178.9.
                double amount = double(draw % 5000) / 10.0;
                // Grams of a macronutrient in 100 g stay within what 100 g
                // can hold: the catalogue leaves a food beyond that out, and
                // the fixture is meant to hold `count` usable foods.
                if (name == col::PROTEINAS || name == col::HIDRATOS || name == col::FIBRA || name == col::GRASA)
                    amount /= 5.0;
                // A second slice of the draw picks the cell's form. Four of the 12 outcomes give
                // "Tr.", "n/d", null or a decimal-comma string such as "178,9"; the rest bind a
                // plain number. For 123456789, 123456789 / 5000 = 24691 and 24691 % 12 = 7, so
                // 178.9 is bound as a number. A whole amount prints without decimals, so "12"
                // carries no comma.
                switch (draw / 5000 % 12) {
                case 0: insert.bind(index, "Tr."); break;
                case 1: insert.bind(index, "n/d"); break;
                case 2: insert.bind(index); break;
                case 3: insert.bind(index, sqlite_util::s(QString::number(amount).replace('.', ','))); break;
                default: insert.bind(index, amount);
                }
            } else if (name == col::RACION)
                insert.bind(index, sqlite_util::s(QStringLiteral("%1 g").arg(50 + draw % 200)));
            else if (name == col::USO_COMIDA)
                insert.bind(index, MEALS[draw % std::size(MEALS)]);
            else if (name == col::SACIEDAD)
                insert.bind(index, SATIETY[draw % std::size(SATIETY)]);
            else if (name == col::APTO_AUTO)
                insert.bind(index, draw % 3 ? "SI" : "NO");
            else if (name == col::GRUPO_AUTO)
                insert.bind(index, base.grupo);
            else if (name == col::SUBGRUPO_AUTO)
                insert.bind(index, base.subgrupo);
            else if (name == col::COSTE)
                insert.bind(index, double(draw % 900) / 100.0);
            else if (name == col::PRIORIDAD)
                insert.bind(index, int(draw % 5));
            else if (name == col::USO_ECONOMICO)
                insert.bind(index, ECONOMIC[draw % std::size(ECONOMIC)]);
            else if (name == col::COSTE_AUTO)
                insert.bind(index, COST[draw % std::size(COST)]);
            else
                insert.bind(index, "SI");  // the diet filter: every food admitted
        }
        insert.exec();
        insert.reset();
    }
    // Until this commit nothing is written; if an exception is thrown earlier, SQLiteCpp's
    // Transaction rolls back and the table stays empty.
    tx.commit();
    return path;
}

void build_history(const QString& app_db, const QString& food_db, int food_count, const QDate& last, int days)
{
    // Constructed before any direct insert, so every table written below already exists.
    AppRepository schema(app_db, food_db);  // creates the schema exactly as the engine does

    // A person eats from a repertoire of a few hundred foods, spread over the
    // whole cartridge; their per-100 g snapshots are read once.
    const FoodRepository foods(food_db, app_db, QStringLiteral("filtro_bench"), QStringLiteral("BENCH"));
    const QList<FoodRow> all = foods.search({.limit = food_count});
    QList<FoodRow> repertoire;
    // Every step-th food is taken, with step = size / 600 and at least 1. A 5000-food cartridge
    // gives step 8, and 625 foods at indices 0, 8, … 4992.
    for (int i = 0; i < all.size(); i += qMax(1, int(all.size()) / 600)) repertoire << all[i];
    QList<SnapshotRequest> per_100g_requests;
    for (const FoodRow& food : repertoire) per_100g_requests << SnapshotRequest{food.code(), 100.0};
    QList<NutrientSnapshot> per_100g;
    {
        // The cartridge connection lives only in this block, so it is closed before the personal
        // database is opened for writing.
        CartridgeConnection cartridge(food_db);
        per_100g = nutrient_snapshots(cartridge, per_100g_requests);
    }

    // All days, items and extras share this one transaction, committed at the end rather than once
    // per insert.
    SQLite::Database db = sqlite_util::open(app_db);
    SQLite::Transaction tx(db);
    SQLite::Statement day_insert(db, "INSERT INTO days (day, target_kcal, meal_count, distribution, notes, pica_kcal, "
                                     "feedback) VALUES (?, 1500, 5, '20,10,35,10,25', ?, ?, ?)");
    SQLite::Statement item_insert(db, "INSERT INTO meal_items (day, meal_index, food_code, food_name, grams, kcal, "
                                      "protein, carbs, fat, fiber, category, nutrition_json) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    SQLite::Statement weight_insert(db, "INSERT INTO weights (day, weight) VALUES (?, ?)");
    SQLite::Statement measure_insert(db, "INSERT INTO measurements (day, cintura, maluc, pit, cuixa, brac, altres) "
                                         "VALUES (?, ?, 100, 98, 55, 30, 'mesura')");
    SQLite::Statement shopping_insert(db, "INSERT OR IGNORE INTO shopping_list (day, food_code, food_name, grams) "
                                          "VALUES (?, ?, ?, ?)");
    SQLite::Statement week_insert(db, "INSERT OR IGNORE INTO good_weeks (monday, note) VALUES (?, 'Bona setmana')");
    static const char* const FEEDBACK[] = {"", "Bé", "Gana", "Massa", ""};
    // The draws come in a fixed order: a food and then grams for each item, then the weight's
    // noise. Reordering them changes the whole history.
    std::mt19937 random(11);
    // The range ends on last and includes it. For days = 1, first equals last; for 3650, first is
    // 3649 days earlier.
    const QDate first = last.addDays(1 - days);
    for (int d = 0; d < days; ++d) {
        const QDate date = first.addDays(d);
        const std::string day = sqlite_util::s(date.toString(Qt::ISODate));
        day_insert.bind(1, day);
        day_insert.bind(2, sqlite_util::s(QStringLiteral("Nota <%1> & més").arg(d)));
        day_insert.bind(3, d % 3 * 40);
        day_insert.bind(4, FEEDBACK[d % std::size(FEEDBACK)]);
        day_insert.exec();
        day_insert.reset();
        for (int i = 0; i < 25; ++i) {
            const int pick = int(random() % repertoire.size());
            const FoodRow& food = repertoire[pick];
            const double grams = 20 + random() % 230;
            const MenuItem item = make_menu_item(food, grams);
            // The per-100 g values are copied, then scaled to the portion: 10 g of protein per 100
            // g becomes 15 g at 150 g. Values that are absent stay absent.
            NutrientSnapshot snapshot = per_100g[pick];
            for (std::optional<double>& amount : snapshot)
                if (amount) *amount = *amount * grams / 100.0;
            item_insert.bind(1, day);
            item_insert.bind(2, i % 5);
            item_insert.bind(3, sqlite_util::s(item.code_text()));
            item_insert.bind(4, sqlite_util::s(item.name));
            item_insert.bind(5, item.grams);
            item_insert.bind(6, item.kcal);
            item_insert.bind(7, item.protein);
            item_insert.bind(8, item.carbs);
            item_insert.bind(9, item.fat);
            item_insert.bind(10, item.fiber);
            item_insert.bind(11, sqlite_util::s(item.category));
            item_insert.bind(12, sqlite_util::s(snapshot_json(snapshot)));
            item_insert.exec();
            item_insert.reset();
            // Every even item goes on the shopping list, at most 13 a day; OR IGNORE drops any row
            // the table's constraints reject.
            if (i % 2 == 0) {
                shopping_insert.bind(1, day);
                shopping_insert.bind(2, sqlite_util::s(item.code_text()));
                shopping_insert.bind(3, sqlite_util::s(item.name));
                shopping_insert.bind(4, item.grams);
                shopping_insert.exec();
                shopping_insert.reset();
            }
        }
        // Weight is written every even day, drifting down 0.004 kg a day plus 0 to 0.9 of noise;
        // day 3640 starts from 95 - 14.56 = 80.44.
        if (d % 2 == 0) {
            weight_insert.bind(1, day);
            weight_insert.bind(2, 95.0 - d * 0.004 + double(random() % 10) / 10.0);
            weight_insert.exec();
            weight_insert.reset();
        }
        // Measurements are written every 14th day. Only the waist varies, falling 0.003 per day;
        // the other values are fixed in the statement.
        if (d % 14 == 0) {
            measure_insert.bind(1, day);
            measure_insert.bind(2, 100.0 - d * 0.003);
            measure_insert.exec();
            measure_insert.reset();
        }
        // Requires a Monday whose index is a multiple of 3. Mondays are 7 days apart, so this
        // matches every third Monday, 21 days apart.
        if (date.dayOfWeek() == 1 && d % 3 == 0) {
            week_insert.bind(1, day);
            week_insert.exec();
            week_insert.reset();
        }
    }
    SQLite::Statement pantry(db, "INSERT OR IGNORE INTO rebost (codigo) VALUES (?)");
    SQLite::Statement favourite(db, "INSERT OR IGNORE INTO food_preferences (codigo, favorit, racio_habitual_g) "
                                    "VALUES (?, ?, ?)");
    // Pantry and favourites are drawn from the whole search result, not the repertoire: every 37th
    // food goes in the pantry and every 53rd becomes a favourite entry.
    for (int i = 0; i < all.size(); ++i) {
        const std::string code = sqlite_util::s(all[i].code());
        if (i % 37 == 0) {
            pantry.bind(1, code);
            pantry.exec();
            pantry.reset();
        }
        if (i % 53 == 0) {
            favourite.bind(1, code);
            // favorit alternates with i. The habitual ration is 80 + i % 90 g, or null when i is a
            // multiple of 3: i = 0 gives 0 and null, while i = 53 gives 1 and 133 g.
            favourite.bind(2, i % 2);
            if (i % 3)
                favourite.bind(3, 80.0 + i % 90);
            else
                favourite.bind(3);
            favourite.exec();
            favourite.reset();
        }
    }
    tx.commit();
}

double peak_rss_mb()
{
    // ru_maxrss is a high-water mark over the life of the process, so the figure covers the whole
    // run so far.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double peak_rss_mb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // A status file that cannot be opened, as for a process that has exited, gives 0, and so does
    // a file with no VmHWM line.
    if (!status.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0.0;
}

}  // namespace bench_fixture
