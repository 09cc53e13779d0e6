// What the engine's start pays for checking the personal database before its
// first write: the full integrity check (it looks inside every index as well)
// against the quick one it replaced, on saved histories of one, three and ten
// years (the argument is the number of days), and the whole store opening
// that runs it. Measured once per start, never per action.
#include "bench/support/big_fixtures.h"
#include "common/sqlite_copy.h"
#include "common/sqlite_util.h"
#include "engine/store/app_repository.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int CARTRIDGE_FOODS = 5000;

struct History {
    QTemporaryDir dir;
    QString cartridge;
    QString db;
    explicit History(int days)
    {
        cartridge = bench_fixture::build_cartridge(dir.path(), CARTRIDGE_FOODS);
        db = QDir(dir.path()).filePath(QStringLiteral("data/branvel_nerel.db"));
        bench_fixture::build_history(db, cartridge, CARTRIDGE_FOODS, QDate(2026, 3, 31), days);
    }
};

const History& history(int days)
{
    static std::map<int, std::unique_ptr<History>> made;
    auto& slot = made[days];
    if (!slot) slot = std::make_unique<History>(days);
    return *slot;
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int days : {365, 1095, 3650}) b->Arg(days);
    b->Unit(benchmark::kMillisecond);
}

void BM_integrity_check(benchmark::State& state)
{
    const History& h = history(int(state.range(0)));
    for (auto _ : state) {
        const IntegrityVerdict verdict = check_database_integrity(h.db, h.dir.path());
        if (!verdict.sound()) state.SkipWithError("damaged");
    }
    state.counters["MB"] = double(QFileInfo(h.db).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_integrity_check)->Apply(sizes)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_quick_check(benchmark::State& state)
{
    const History& h = history(int(state.range(0)));
    for (auto _ : state) {
        SQLite::Database db = sqlite_util::open(h.db, /*read_write=*/false, /*foreign_keys=*/false);
        benchmark::DoNotOptimize(db.execAndGet("PRAGMA quick_check").getString());
    }
}
BENCHMARK(BM_quick_check)->Apply(sizes)->Repetitions(3)->ReportAggregatesOnly(true);

// The store as the engine opens it at start: the check, the schema and the one-time steps.
void BM_open_store(benchmark::State& state)
{
    const History& h = history(int(state.range(0)));
    for (auto _ : state) {
        AppRepository repo(h.db, h.cartridge, QString(), QDir(h.dir.path()).filePath(QStringLiteral("backups")));
        benchmark::DoNotOptimize(repo.db_path());
    }
}
BENCHMARK(BM_open_store)->Apply(sizes)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
