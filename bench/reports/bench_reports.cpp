// Saved histories of one, three and ten years (25 items a day, with weights,
// measurements, shopping lists and ratings; the number of days is the
// benchmark's argument) against a generated 50 000-food cartridge: the
// nutrition control's "TOT" from the click to the filled table, the total
// report of everything written to a real PDF, and opening the history window
// and the progress dashboard.
#include "bench/support/big_fixtures.h"
#include "common/fonts.h"
#include "common/message_box.h"
#include "common/sqlite_util.h"
#include "engine/nutrition/nutrition_window.h"
#include "engine/planner/day_workflows.h"
#include "engine/reports/dashboard.h"
#include "engine/reports/total_report_pdf.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int CARTRIDGE_FOODS = 50000;

// The cartridge is shared by every history size; it takes the longest to build.
struct SharedCartridge {
    QTemporaryDir dir;
    QString path = bench_fixture::build_cartridge(dir.path(), CARTRIDGE_FOODS);
};

const QString& cartridge_path()
{
    static SharedCartridge cartridge;
    return cartridge.path;
}

struct SavedHistory {
    QTemporaryDir dir;
    EngineContext ctx;
    std::unique_ptr<AppRepository> repo;
    QDate last{2026, 3, 31};
    QDate first;

    explicit SavedHistory(int days)
    {
        first = last.addDays(1 - days);
        QFile::copy(cartridge_path(), dir.filePath(QStringLiteral("CARTUTX_BENCH.db")));
        ctx = EngineContext::create(dir.path(), std::make_shared<FixedClock>(QDateTime(last, QTime(20, 0))));
        bench_fixture::build_history(ctx.app_db, ctx.food_db, CARTRIDGE_FOODS, last, days);
        repo = std::make_unique<AppRepository>(ctx.app_db, ctx.food_db);
    }
};

SavedHistory& history(int days)
{
    static std::map<int, std::unique_ptr<SavedHistory>> built;
    std::unique_ptr<SavedHistory>& slot = built[days];
    if (!slot) slot = std::make_unique<SavedHistory>(days);
    return *slot;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(365)->Arg(1095)->Arg(3650)->Unit(benchmark::kMillisecond);
}

DayMenu screen_menu(const SavedHistory& h)
{
    // The day after the last saved one, on screen with 25 live items.
    const std::optional<DayRecord> record = h.repo->load_day(h.last.toString(Qt::ISODate));
    DayMenu menu(5);
    if (record)
        for (int m = 0; m < record->items.size(); ++m) menu[m % 5] += record->items[m];
    return menu;
}

// "TOT" with a day on screen (its 25 items live, so they take fresh snapshots
// from the cartridge), from the click to the filled table.
void BM_nutrition_tot(benchmark::State& state)
{
    SavedHistory& h = history(int(state.range(0)));
    const ScreenDay screen{h.last.addDays(1), screen_menu(h), 80, 1500};
    NutritionWindow window(nullptr, {&h.ctx, h.repo.get(), [&screen]() { return screen; }});
    const QString expected = QStringLiteral("%1 dies amb menú/registre").arg(state.range(0) + 1);
    for (auto _ : state) {
        window.set_whole_period();
        if (window.table->rowCount() != 42 || !window.summary_lbl->text().endsWith(expected))
            state.SkipWithError("the table was not filled with the whole history");
    }
}
BENCHMARK(BM_nutrition_tot)->Apply(sizes)->Repetitions(5)->ReportAggregatesOnly(true);

// The total report of everything: the period query and the PDF written.
void BM_total_report(benchmark::State& state)
{
    SavedHistory& h = history(int(state.range(0)));
    const QString start = h.first.toString(Qt::ISODate), end = h.last.toString(Qt::ISODate);
    const QString path = QDir(h.ctx.export_dir).filePath(total_report_file_name(start, end));
    for (auto _ : state) {
        const PeriodReport report = h.repo->period_report(start, end);
        create_total_report_pdf(path, report, h.ctx.now());
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    if (!QFileInfo(path).isFile()) state.SkipWithError("no PDF written");
    // A copy of the last document, to compare two builds page by page
    // (pdftoppm, pdftotext): the history and the clock are fixed, so the
    // same code writes the same pages.
    const QString keep = qEnvironmentVariable("BENCH_KEEP_PDF_DIR");
    if (!keep.isEmpty()) {
        const QString copy = QDir(keep).filePath(QStringLiteral("total_report_%1.pdf").arg(state.range(0)));
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
}
BENCHMARK(BM_total_report)->Apply(sizes)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

// The total report's reading alone, to tell the query from the PDF.
void BM_period_report(benchmark::State& state)
{
    SavedHistory& h = history(int(state.range(0)));
    const QString start = h.first.toString(Qt::ISODate), end = h.last.toString(Qt::ISODate);
    for (auto _ : state) benchmark::DoNotOptimize(h.repo->period_report(start, end).items_by_day.size());
}
BENCHMARK(BM_period_report)->Apply(sizes)->Repetitions(3)->ReportAggregatesOnly(true);

// "Historial": the query and the window with its table filled.
void BM_history_window(benchmark::State& state)
{
    SavedHistory& h = history(int(state.range(0)));
    for (auto _ : state) {
        HistoryWindow window(nullptr, h.repo->days_history(160), [](const QString&) { return true; });
        if (window.table->rowCount() != 160) state.SkipWithError("the history was not filled");
    }
}
BENCHMARK(BM_history_window)->Apply(sizes)->Repetitions(5)->ReportAggregatesOnly(true);

// "QUADRE DE PROGRÉS": the summary read, the window built, its chart drawn
// (the chart's own 120 ms wait for the final window size is left out) and the
// whole window painted once.
void BM_dashboard(benchmark::State& state)
{
    SavedHistory& h = history(int(state.range(0)));
    const QList<WeightRow> weights = h.repo->progress_summary().weights;
    for (auto _ : state) {
        std::unique_ptr<ProgressDashboard> window(open_report(nullptr, h.ctx, *h.repo));
        if (!window) {
            state.SkipWithError("the dashboard did not open");
            break;
        }
        draw_progress_chart(window->chart, weights);
        benchmark::DoNotOptimize(window->grab());
    }
}
BENCHMARK(BM_dashboard)->Apply(sizes)->Repetitions(5)->ReportAggregatesOnly(true);

// The memory this process holds at its peak after every benchmark above ran on
// ten years: the fixtures' building is included, so it is an upper bound.
void BM_peak_memory(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(history(3650).repo.get());
    state.counters["peak_MB"] = bench_fixture::peak_rss_mb();
}
BENCHMARK(BM_peak_memory)->Iterations(1);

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
