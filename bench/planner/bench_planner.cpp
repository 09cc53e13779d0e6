// The costs the person feels on every change, on generated cartridges of 500,
// 5000 and 50 000 foods (the benchmark's argument) with a year of history: the
// refresh of the summary and status bar with 40 items on screen, and one
// keystroke in the food dialog, the pantry window and the food database window
// (search plus filling the list).
#include "bench/support/big_fixtures.h"
#include "engine/foundation/engine_context.h"
#include "common/message_box.h"
#include "engine/planner/menu_controller.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/food_dialog.h"
#include "engine/planner/meal_card.h"
#include "engine/shopping/food_browser.h"
#include "engine/shopping/pantry_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

// An engine on a generated cartridge of the given size with a year of history.
struct SizedEngine {
    QTemporaryDir dir;
    QMainWindow* root = nullptr;
    BranvelApp* app = nullptr;

    explicit SizedEngine(int count)
    {
        bench_fixture::build_cartridge(dir.path(), count);
        const EngineContext ctx = EngineContext::create(dir.path());
        bench_fixture::build_history(ctx.app_db, ctx.food_db, count, ctx.today().addDays(-1), 365);
        root = new QMainWindow();
        app = new BranvelApp(ctx, root);
        // The diet admits only part of a generated cartridge: a small one may
        // give fewer than forty foods, which then come back more than once.
        const QList<FoodRow> foods = app->foods()->search({.limit = 40});
        if (foods.isEmpty()) throw std::runtime_error("the generated cartridge admits no food");
        DayMenu day(5);
        for (int i = 0; i < 40; ++i) day[i % 5] << make_menu_item(foods[i % foods.size()], 50 + i);
        for (int m = 0; m < 5; ++m) app->meal_cards()[m]->set_items(day[m]);
    }
};

SizedEngine& engine(int count)
{
    static std::map<int, std::unique_ptr<SizedEngine>> built;
    std::unique_ptr<SizedEngine>& slot = built[count];
    if (!slot) slot = std::make_unique<SizedEngine>(count);
    return *slot;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The summary and status bar with 40 items on screen, refreshed on every change.
void BM_update_summary(benchmark::State& state)
{
    BranvelApp* app = engine(int(state.range(0))).app;
    for (auto _ : state) app->update_summary();
}
BENCHMARK(BM_update_summary)->Apply(sizes);

// "pa" matches thousands of foods in the larger cartridges, so each window's
// own limit (300, 2000, 5000 rows) is what is filled.
const QString KEYSTROKE = QStringLiteral("pa");

void BM_food_dialog_keystroke(benchmark::State& state)
{
    BranvelApp* app = engine(int(state.range(0))).app;
    FoodDialog dialog(app->root(), app->foods(), app->context());
    {
        const QSignalBlocker quiet(dialog.search_edit);
        dialog.search_edit->setText(KEYSTROKE);
    }
    for (auto _ : state) dialog.refresh_search(true);
    state.counters["rows"] = double(dialog.rows.size());
}
BENCHMARK(BM_food_dialog_keystroke)->Apply(sizes);

void BM_pantry_keystroke(benchmark::State& state)
{
    SizedEngine& e = engine(int(state.range(0)));
    PantryWindow window(nullptr, *e.app->foods(), QStringLiteral("BENCH"));
    {
        const QSignalBlocker quiet(window.search());
        window.search()->setText(KEYSTROKE);
    }
    for (auto _ : state) window.refresh();
    state.counters["rows"] = double(window.rows().size());
}
BENCHMARK(BM_pantry_keystroke)->Apply(sizes);

void BM_browser_keystroke(benchmark::State& state)
{
    SizedEngine& e = engine(int(state.range(0)));
    FoodDatabaseWindow window(nullptr, *e.app->foods(), QStringLiteral("BENCH"));
    {
        const QSignalBlocker quiet(window.search());
        window.search()->setText(KEYSTROKE);
    }
    for (auto _ : state) window.refresh();
    state.counters["rows"] = double(window.rows().size());
}
BENCHMARK(BM_browser_keystroke)->Apply(sizes);

// Ctrl+Z after an automatic menu: the day before it back on screen (cards,
// figures) and its shopping list stored again. The redo between two undos is
// not counted.
void BM_undo_auto_menu(benchmark::State& state)
{
    SizedEngine& e = engine(int(state.range(0)));
    Messages::set_scripted(true);
    e.app->menu_controller()->generate_auto_menu({}, false);
    Messages::clear();
    QUndoStack* history = e.app->undo_stack();
    // A cartridge too small for a whole menu gives nothing to undo.
    if (history->count() == 0) {
        state.SkipWithError("no automatic menu could be built on this cartridge");
        return;
    }
    for (auto _ : state) {
        history->undo();
        state.PauseTiming();
        history->redo();
        state.ResumeTiming();
    }
    state.counters["steps"] = double(history->count());
}
BENCHMARK(BM_undo_auto_menu)->Apply(sizes);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
