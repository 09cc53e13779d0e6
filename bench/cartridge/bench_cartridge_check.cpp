// The checks a cartridge passes before either program reads a food from it,
// on generated cartridges of 5000, 50 000 and 200 000 foods (the last is the
// largest accepted): the engine's start-up check, the launcher's (which adds
// the integrity check), and the first read of every food through the guarded
// connection.
#include "bench/support/big_fixtures.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/cartridge_config.h"
#include "launcher/handover/cartutx_catalogue.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct Cartridge {
    QTemporaryDir dir;
    QString food_db;
    explicit Cartridge(int count) { food_db = bench_fixture::build_cartridge(dir.path(), count); }
};

const QString& food_db(int count)
{
    static std::map<int, std::unique_ptr<Cartridge>> built;
    std::unique_ptr<Cartridge>& slot = built[count];
    if (!slot) slot = std::make_unique<Cartridge>(count);
    return slot->food_db;
}

void BM_engine_check(benchmark::State& state)
{
    const QString& path = food_db(int(state.range(0)));
    for (auto _ : state) {
        const CartridgeConfig config = read_cartridge_config(path);
        if (!config.ok) state.SkipWithError(config.error().toStdString().c_str());
    }
}
BENCHMARK(BM_engine_check)->Arg(5000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_launcher_check(benchmark::State& state)
{
    const QString& path = food_db(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(read_cartutx(path).foods);
}
BENCHMARK(BM_launcher_check)->Arg(5000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_first_read_of_every_food(benchmark::State& state)
{
    const QString& path = food_db(int(state.range(0)));
    QTemporaryDir personal;
    for (auto _ : state) {
        // A new repository reads the whole catalogue on its first search.
        const FoodRepository repo(path, personal.filePath(QStringLiteral("p.db")), QStringLiteral("filtro_bench"),
                                  QStringLiteral("BENCH"));
        benchmark::DoNotOptimize(repo.search({.limit = 1}).size());
    }
}
BENCHMARK(BM_first_read_of_every_food)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
