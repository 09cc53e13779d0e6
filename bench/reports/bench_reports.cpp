// A year of saved days (365 days × 25 items) against a cartridge of realistic
// size: the nutrition control's "TOT" from the click to the filled table, and
// the total report of that year written to a real PDF.
#include "common/fonts.h"
#include "common/message_box.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/nutrition/nutrition_window.h"
#include "engine/reports/total_report_pdf.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <benchmark/benchmark.h>

namespace {

// `count` foods, codes 10000.., every nutrient filled, one in seven as traces.
void build_cartridge(const QString& path, int count)
{
    SQLite::Database db = sqlite_util::open(path);
    SQLite::Transaction tx(db);
    const QStringList columns = col::all_food_columns() << QStringLiteral("filtro_bench");
    QStringList quoted;
    for (const QString& c : columns) quoted << sqlite_util::quote_identifier(c);
    db.exec(sqlite_util::s("CREATE TABLE alimentos (" + quoted.join(", ") + ")"));
    db.exec("CREATE TABLE cartutx_meta (key TEXT PRIMARY KEY, value TEXT)");
    db.exec("INSERT INTO cartutx_meta VALUES ('diet_name', 'Dieta Bench'), ('diet_filter', 'filtro_bench'), "
            "('cartutx_version', '1.0')");
    QStringList marks(columns.size(), QStringLiteral("?"));
    SQLite::Statement insert(db, sqlite_util::s("INSERT INTO alimentos VALUES (" + marks.join(", ") + ")"));
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < columns.size(); ++c) {
            const QString& name = columns[c];
            if (name == col::CODIGO)
                insert.bind(c + 1, sqlite_util::s(QString::number(10000 + i)));
            else if (col::NUTRIENTS.contains(name) || name == col::ENERGIA)
                if ((i + c) % 7 == 0)
                    insert.bind(c + 1, "Tr.");
                else
                    insert.bind(c + 1, double((i * 31 + c * 17) % 500) / 10.0);
            else if (name == QLatin1String("filtro_bench"))
                insert.bind(c + 1, "SI");
            else
                insert.bind(c + 1, sqlite_util::s(QStringLiteral("x")));
        }
        insert.exec();
        insert.reset();
    }
    tx.commit();
}

DayMenu day_menu(int seed)
{
    DayMenu menu(5);
    for (int i = 0; i < 25; ++i) {
        MenuItem item;
        const int code = 10000 + (seed * 97 + i * 123) % 3000;
        item.code = QString::number(code);
        item.name = QStringLiteral("Aliment %1").arg(code);
        item.grams = 50 + i;
        item.kcal = item.grams * 1.2;
        item.protein = item.grams * 0.1;
        item.category = QStringLiteral("Frutas");
        menu[i % 5] << item;
    }
    return menu;
}

struct SavedYear {
    QTemporaryDir dir;
    EngineContext ctx;
    std::unique_ptr<AppRepository> repo;
    QDate first{2025, 1, 1};
    QDate last = first.addDays(364);

    SavedYear()
    {
        build_cartridge(dir.filePath(QStringLiteral("CARTUTX_BENCH.db")), 3000);
        ctx = EngineContext::create(dir.path(), std::make_shared<FixedClock>(QDateTime(last, QTime(20, 0))));
        repo = std::make_unique<AppRepository>(ctx.app_db, ctx.food_db);
        for (int d = 0; d < 365; ++d) {
            const QString day = first.addDays(d).toString(Qt::ISODate);
            repo->save_day(day, 1500, 5, {20, 10, 35, 10, 25}, QStringLiteral("Nota <%1> & més").arg(d), d % 3 * 40,
                           day_menu(d));
            if (d % 4 == 0) repo->set_day_feedback(day, QStringLiteral("Bé"));
            if (d % 7 == 0) repo->save_weight(day, 90.0 - d * 0.02);
            if (d % 30 == 0) repo->save_measurements(day, 95 - d * 0.01, 100, 98, 55, 30, QStringLiteral("mesura"));
        }
    }
};

SavedYear& saved_year()
{
    static SavedYear year;
    return year;
}

// "TOT" with the last day on screen (its 25 items live, so they take fresh
// snapshots from the cartridge), from the click to the filled table.
void BM_nutrition_tot_year(benchmark::State& state)
{
    SavedYear& year = saved_year();
    ScreenDay screen{year.last, day_menu(999), 80, 1500};
    NutritionWindow window(nullptr, {&year.ctx, year.repo.get(), [&screen]() { return screen; }});
    for (auto _ : state) {
        window.set_whole_period();
        if (window.table->rowCount() != 42 || !window.summary_lbl->text().endsWith(QStringLiteral("365 dies amb menú/registre")))
            state.SkipWithError("the table was not filled with the year");
    }
}
BENCHMARK(BM_nutrition_tot_year)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The same year saved by an older version, without snapshots: every item
// is read from the cartridge during the calculation.
void BM_nutrition_tot_year_without_snapshots(benchmark::State& state)
{
    SavedYear& year = saved_year();
    QTemporaryDir copy;
    const QString db = copy.filePath(QStringLiteral("old.db"));
    QFile::copy(year.ctx.app_db, db);
    {
        SQLite::Database raw = sqlite_util::open(db);
        raw.exec("UPDATE meal_items SET nutrition_json = ''");
    }
    AppRepository old(db, year.ctx.food_db);
    const ScreenDay screen{year.last.addDays(1), {}, 0, 1500};
    for (auto _ : state) {
        const NutritionResult r = calculate_nutrition(old, year.ctx.food_db, year.first, year.last, screen);
        if (r.recorded_days != 365) state.SkipWithError("wrong number of days");
        benchmark::DoNotOptimize(r.rows.size());
    }
}
BENCHMARK(BM_nutrition_tot_year_without_snapshots)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The total report of the year: the period query and the PDF written.
void BM_total_report_year(benchmark::State& state)
{
    SavedYear& year = saved_year();
    const QString start = year.first.toString(Qt::ISODate), end = year.last.toString(Qt::ISODate);
    const QString path = QDir(year.ctx.export_dir).filePath(total_report_file_name(start, end));
    for (auto _ : state) {
        const PeriodReport report = year.repo->period_report(start, end);
        create_total_report_pdf(path, report, year.ctx.now());
    }
    if (!QFileInfo(path).isFile()) state.SkipWithError("no PDF written");
}
BENCHMARK(BM_total_report_year)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    register_font_substitutes();
    Messages::set_scripted(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
