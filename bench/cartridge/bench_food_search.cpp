// The food search as the windows use it, on generated cartridges of 500, 5000
// and 50 000 foods (the size is the benchmark's argument): one keystroke of the
// food dialog, the food database window's whole list, and a text that matches
// nothing, which has to look at every food.
#include "bench/support/big_fixtures.h"
#include "engine/cartridge/food_repository.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Cartridge {
    QTemporaryDir dir;
    QString food_db;
    QString app_db;

    explicit Cartridge(int count)
    {
        food_db = bench_fixture::build_cartridge(dir.path(), count);
        app_db = dir.filePath(QStringLiteral("branvel_nerel.db"));
        const FoodRepository repo(food_db, app_db, QStringLiteral("filtro_bench"), QStringLiteral("BENCH"));
        const QList<FoodRow> all = repo.search({.limit = count});
        for (int i = 0; i < all.size(); i += 37) repo.set_pantry(all[i].codigo, true);
        for (int i = 0; i < all.size(); i += 53) repo.set_favorite(all[i].codigo, true);
    }
};

Cartridge& cartridge(int count)
{
    static std::map<int, std::unique_ptr<Cartridge>> built;
    std::unique_ptr<Cartridge>& slot = built[count];
    if (!slot) slot = std::make_unique<Cartridge>(count);
    return *slot;
}

// One repository for the whole run, as the engine keeps one for its life; its
// first search, which reads the cartridge, is measured apart (BM_search_first).
void run_search(benchmark::State& state, const QString& text, int limit, bool ranked = false)
{
    Cartridge& c = cartridge(int(state.range(0)));
    const FoodRepository repo(c.food_db, c.app_db, QStringLiteral("filtro_bench"), QStringLiteral("BENCH"));
    repo.search({.limit = 1, .ranked = ranked});
    qsizetype rows = 0;
    for (auto _ : state) rows = repo.search({.text = text, .limit = limit, .ranked = ranked}).size();
    state.counters["rows"] = double(rows);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// A two-letter text in the food dialog: many matches, cut at 300.
void BM_search_keystroke(benchmark::State& state) { run_search(state, QStringLiteral("pa"), 300); }
BENCHMARK(BM_search_keystroke)->Apply(sizes);

// The same keystroke as the windows search: every food ranked by how well it
// answers, the best 300 kept.
void BM_search_ranked_keystroke(benchmark::State& state) { run_search(state, QStringLiteral("pa"), 300, true); }
BENCHMARK(BM_search_ranked_keystroke)->Apply(sizes);

// A text no food holds, ranked: every food's texts are still looked at.
void BM_search_ranked_nothing_found(benchmark::State& state)
{
    run_search(state, QStringLiteral("zzzz"), 300, true);
}
BENCHMARK(BM_search_ranked_nothing_found)->Apply(sizes);

// The food database window's list: no text, up to 5000 rows.
void BM_search_all(benchmark::State& state) { run_search(state, QString(), 5000); }
BENCHMARK(BM_search_all)->Apply(sizes);

// A text no food holds: every food is looked at and nothing returned.
void BM_search_nothing_found(benchmark::State& state) { run_search(state, QStringLiteral("zzzz"), 300); }
BENCHMARK(BM_search_nothing_found)->Apply(sizes);

// The first search of a repository, which reads the cartridge.
void BM_search_first(benchmark::State& state)
{
    Cartridge& c = cartridge(int(state.range(0)));
    for (auto _ : state) {
        const FoodRepository repo(c.food_db, c.app_db, QStringLiteral("filtro_bench"), QStringLiteral("BENCH"));
        benchmark::DoNotOptimize(repo.search({.text = QStringLiteral("p"), .limit = 300}));
    }
}
BENCHMARK(BM_search_first)->Apply(sizes);

// A repository made anew on the cartridge, as a session's window makes it.
std::unique_ptr<FoodRepository> fresh_repository(const Cartridge& c)
{
    return std::make_unique<FoodRepository>(c.food_db, c.app_db, QStringLiteral("filtro_bench"), QStringLiteral("BENCH"));
}

// What the engine does in the background once its window is ready: read the
// cartridge and prepare it for ranked searches (on a thread of its own).
void BM_prepare_catalogue(benchmark::State& state)
{
    Cartridge& c = cartridge(int(state.range(0)));
    for (auto _ : state) {
        const FoodRepository repo(c.food_db, c.app_db, QStringLiteral("filtro_bench"), QStringLiteral("BENCH"));
        repo.prepare_in_background();
        repo.wait_until_prepared();
    }
}
BENCHMARK(BM_prepare_catalogue)->Apply(sizes);

// The first keystroke of a session once the preparation has ended: a ranked
// search like any other.
void BM_search_first_after_ready(benchmark::State& state)
{
    Cartridge& c = cartridge(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto repo = fresh_repository(c);
        repo->prepare_in_background();
        repo->wait_until_prepared();
        state.ResumeTiming();
        benchmark::DoNotOptimize(repo->search({.text = QStringLiteral("p"), .limit = 300, .ranked = true}));
        state.PauseTiming();
        repo.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_search_first_after_ready)->Apply(sizes);

// The first keystroke typed the moment the window is ready, the preparation
// just started: the search waits for what is left of it. The worst the first
// search can be; it is never more than reading the cartridge on the spot.
void BM_search_at_ready(benchmark::State& state)
{
    Cartridge& c = cartridge(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto repo = fresh_repository(c);
        state.ResumeTiming();
        repo->prepare_in_background();
        benchmark::DoNotOptimize(repo->search({.text = QStringLiteral("p"), .limit = 300, .ranked = true}));
        state.PauseTiming();
        repo.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_search_at_ready)->Apply(sizes);

// What the window's own work pays while a preparation runs on its thread: a
// ranked keystroke on a repository already prepared, timed right after
// another repository has started preparing the same cartridge (compare
// BM_search_ranked_keystroke). The preparation holds no lock the window
// waits for; what is left is the share of the processor. The preparation is
// ended out of the timing, so few iterations are run.
void BM_keystroke_during_preparation(benchmark::State& state)
{
    Cartridge& c = cartridge(int(state.range(0)));
    const FoodRepository window(c.food_db, c.app_db, QStringLiteral("filtro_bench"), QStringLiteral("BENCH"));
    window.search({.limit = 1, .ranked = true});
    for (auto _ : state) {
        state.PauseTiming();
        auto background = fresh_repository(c);
        background->prepare_in_background();
        state.ResumeTiming();
        benchmark::DoNotOptimize(window.search({.text = QStringLiteral("pa"), .limit = 300, .ranked = true}));
        state.PauseTiming();
        background->wait_until_prepared();
        background.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_keystroke_during_preparation)->Apply(sizes)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
