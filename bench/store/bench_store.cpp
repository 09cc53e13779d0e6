// Saving a full day against a cartridge of realistic size, and reading a
// year of saved days back with every nutrient summed from the snapshots.
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/nutrients/nutrient_snapshot.h"
#include "engine/store/app_repository.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A cartridge with `count` foods, codes 10000.., every nutrient filled (one
// in seven as traces so the parser's marker path is exercised too).
QString build_cartridge(const QString& dir, int count)
{
    // The file name is fixed, so each caller's own temporary folder gives it its own cartridge.
    const QString path = QDir(dir).filePath(QStringLiteral("CARTUTX_BENCH.db"));
    SQLite::Database db = sqlite_util::open(path);
    SQLite::Transaction tx(db);
    // Besides every column the engine knows, the table gets a filtro_bench column, filled with "x"
    // like every other column that is neither the code nor a nutrient.
    const QStringList columns = col::all_food_columns() << QStringLiteral("filtro_bench");
    QStringList quoted;
    for (const QString& c : columns) quoted << sqlite_util::quote_identifier(c);
    db.exec(sqlite_util::s("CREATE TABLE alimentos (" + quoted.join(", ") + ")"));
    // There is one "?" per column, so column c binds at position c + 1.
    QStringList marks(columns.size(), QStringLiteral("?"));
    SQLite::Statement insert(db, sqlite_util::s("INSERT INTO alimentos VALUES (" + marks.join(", ") + ")"));
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < columns.size(); ++c) {
            const QString& name = columns[c];
            // Codes are text from 10000 up, the range day_menu draws from. A nutrient is "Tr."
            // when i + c is a multiple of seven, and otherwise ((i * 31 + c * 17) % 500) / 10; for
            // row 2, column 3, 113 gives 11.3.
            if (name == col::CODIGO)
                insert.bind(c + 1, sqlite_util::s(QString::number(10000 + i)));
            else if (col::NUTRIENTS.contains(name))
                if ((i + c) % 7 == 0)
                    insert.bind(c + 1, "Tr.");
                else
                    insert.bind(c + 1, double((i * 31 + c * 17) % 500) / 10.0);
            else
                insert.bind(c + 1, sqlite_util::s(QStringLiteral("x")));
        }
        insert.exec();
        insert.reset();
    }
    // All rows go in under one transaction, committed once here.
    tx.commit();
    return path;
}

// Calories and protein follow the weight, so 60 g gives 72 kcal and 6 g of protein.
MenuItem portion(int code, double grams)
{
    MenuItem item;
    item.code = QString::number(code);
    item.name = QStringLiteral("Aliment %1").arg(code);
    item.grams = grams;
    item.kcal = grams * 1.2;
    item.protein = grams * 0.1;
    item.category = QStringLiteral("Frutas");
    return item;
}

// Items are dealt round-robin across meals, weighing 50 + i grams, with code 10000 + (seed * 97 +
// i * 123) % 5000. For seed 1, item 2 gets code 10343, 52 g, in meal 2.
DayMenu day_menu(int meals, int items, int seed)
{
    DayMenu menu(meals);
    for (int i = 0; i < items; ++i) menu[i % meals] << portion(10000 + (seed * 97 + i * 123) % 5000, 50 + i);
    return menu;
}

void BM_save_day_40_items(benchmark::State& state)
{
    // Setup stays outside the timed loop, and each iteration saves the same date with the same
    // 40-item menu.
    QTemporaryDir dir;
    const QString cartridge = build_cartridge(dir.path(), 5000);
    AppRepository repo(dir.filePath(QStringLiteral("data/branvel_nerel.db")), cartridge);
    const DayMenu menu = day_menu(5, 40, 1);
    for (auto _ : state)
        repo.save_day(QStringLiteral("2026-03-10"), 1500, 5, {20, 10, 35, 10, 25}, QString(), 0, menu);
}
BENCHMARK(BM_save_day_40_items)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A year of saved days, 25 items each, built once for both year benchmarks.
struct SavedYear {
    // Declared before repo, so repo is destroyed first while the folder holding its files still
    // exists.
    QTemporaryDir dir;
    std::unique_ptr<AppRepository> repo;
    QString start;
    QString end;

    SavedYear()
    {
        const QString cartridge = build_cartridge(dir.path(), 5000);
        repo = std::make_unique<AppRepository>(dir.filePath(QStringLiteral("data/branvel_nerel.db")), cartridge);
        const QDate first(2025, 1, 1);
        // The day index seeds each menu, so days differ; end is first + 364, the 365th day.
        for (int d = 0; d < 365; ++d)
            repo->save_day(first.addDays(d).toString(Qt::ISODate), 1500, 5, {20, 10, 35, 10, 25}, QString(), 0,
                           day_menu(5, 25, d));
        start = first.toString(Qt::ISODate);
        end = first.addDays(364).toString(Qt::ISODate);
    }
};

SavedYear& saved_year()
{
    // Built on first use and shared by both year benchmarks, before either timed loop starts.
    static SavedYear year;
    return year;
}

// The read alone, to tell the query from the summing in the figures.
void BM_year_rows_only(benchmark::State& state)
{
    SavedYear& year = saved_year();
    for (auto _ : state) {
        const NutritionPeriodRows rows = year.repo->nutrition_period_rows(year.start, year.end);
        benchmark::DoNotOptimize(rows.items.size());
    }
}
BENCHMARK(BM_year_rows_only)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_year_of_nutrients(benchmark::State& state)
{
    SavedYear& year = saved_year();
    AppRepository& repo = *year.repo;
    const QString& start = year.start;
    const QString& end = year.end;
    for (auto _ : state) {
        const NutritionPeriodRows rows = repo.nutrition_period_rows(start, end);
        // covered sums the grams of the items whose snapshot has that nutrient.
        std::array<double, 39> totals{};
        std::array<double, 39> covered{};
        for (const PeriodItemRow& row : rows.items) {
            const std::optional<NutrientSnapshot> snap = parse_snapshot_json(row.nutrition_json);
            if (!snap) continue;
            for (size_t n = 0; n < totals.size(); ++n)
                if ((*snap)[n]) {
                    totals[n] += *(*snap)[n];
                    covered[n] += row.grams;
                }
        }
        benchmark::DoNotOptimize(totals);
        benchmark::DoNotOptimize(covered);
        // 365 days of 25 items make 9125 rows; any other count fails the run.
        if (rows.items.size() != 365 * 25) state.SkipWithError("wrong number of items");
    }
}
BENCHMARK(BM_year_of_nutrients)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
