// What the automatic menu and "CANVIAR" read before they draw or rank, on
// generated cartridges of 500, 5000 and 50 000 foods: the automatic pool (every
// automatic food less the paused ones, sampled to ALL_FOODS_LIMIT on a big
// cartridge) and the ranked alternatives over every admitted food. One
// repository for the run, as the engine keeps one.
#include "bench/support/big_fixtures.h"
#include "engine/cartridge/food_repository.h"
#include "engine/menu/auto_menu_input.h"
#include "engine/menu/replacement.h"
#include "engine/store/app_repository.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<AppRepository> store;
    std::unique_ptr<FoodRepository> foods;

    explicit Setup(int count)
    {
        const QString food_db = bench_fixture::build_cartridge(dir.path(), count);
        const QString app_db = dir.filePath(QStringLiteral("branvel_nerel.db"));
        store = std::make_unique<AppRepository>(app_db, food_db);
        foods = std::make_unique<FoodRepository>(food_db, app_db, QStringLiteral("filtro_bench"),
                                                 QStringLiteral("BENCH"));
        foods->search({.limit = 1});  // the catalogue, read once as the engine reads it
    }
};

Setup& setup(int count)
{
    static std::map<int, std::unique_ptr<Setup>> built;
    std::unique_ptr<Setup>& slot = built[count];
    if (!slot) slot = std::make_unique<Setup>(count);
    return *slot;
}

void BM_auto_menu_pool(benchmark::State& state)
{
    Setup& s = setup(int(state.range(0)));
    qsizetype kept = 0;
    for (auto _ : state) kept = auto_menu_foods(*s.store, *s.foods, {}).kept.size();
    state.counters["kept"] = double(kept);
}

void BM_replacement_candidates(benchmark::State& state)
{
    Setup& s = setup(int(state.range(0)));
    const QList<FoodRow> some = s.foods->search({.only_auto = true, .limit = 1});
    const MenuItem current = make_menu_item(some.first(), 120);
    const DayMenu day{{current}};
    qsizetype count = 0;
    for (auto _ : state) {
        const QList<FoodRow> rows = s.foods->search({.limit = -1});
        count = replacement_candidates(rows, replacement_target(current, day, {})).size();
    }
    state.counters["candidates"] = double(count);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(BM_auto_menu_pool)->Apply(sizes);
BENCHMARK(BM_replacement_candidates)->Apply(sizes);
BENCHMARK_MAIN();
