// What the person feels of the backups on ten years of history: the longest
// time the window's event loop goes without turning while the daily copy and
// the latest-state copy are made. Argument 0 makes them in one go on the
// window's thread (as before); 1 through BackgroundBackups, as the engine does
// now. The figure that matters is the counter `longest_gap_ms` (target: under
// 50 ms); the time per iteration is the whole of both copies.
#include "bench/support/big_fixtures.h"
#include "engine/foundation/engine_context.h"
#include "engine/planner/backups.h"
#include "engine/store/app_repository.h"
#include "engine/store/setting_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int CARTRIDGE_FOODS = 5000;
constexpr int TEN_YEARS = 3650;

struct Engine {
    QTemporaryDir dir;
    EngineContext ctx;
    std::unique_ptr<AppRepository> repo;
    Engine()
    {
        bench_fixture::build_cartridge(dir.path(), CARTRIDGE_FOODS);
        ctx = EngineContext::create(dir.path());
        bench_fixture::build_history(ctx.app_db, ctx.food_db, CARTRIDGE_FOODS, ctx.today().addDays(-1), TEN_YEARS);
        repo = std::make_unique<AppRepository>(ctx.app_db, ctx.food_db);
    }
};

Engine& engine()
{
    static Engine made;
    return made;
}

void BM_window_during_backups(benchmark::State& state)
{
    Engine& e = engine();
    const bool in_background = state.range(0) == 1;
    double longest = 0.0;
    for (auto _ : state) {
        // A new day for the daily copy each time.
        e.repo->set_setting(setting_key::last_backup_day, QString());
        QElapsedTimer since_tick;
        double gap = 0.0;
        QTimer ticker;
        ticker.setInterval(2);
        QObject::connect(&ticker, &QTimer::timeout, [&]() {
            gap = std::max(gap, since_tick.nsecsElapsed() / 1e6);
            since_tick.restart();
        });
        ticker.start();
        since_tick.start();
        if (in_background) {
            BackgroundBackups backups(e.ctx, *e.repo);
            QEventLoop loop;
            QTimer::singleShot(0, [&]() {
                backups.start_daily();
                backups.start_latest();
            });
            // The window goes on turning until both are made.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&]() {
                if (backups.idle()) loop.quit();
            });
            poll.start(5);
            loop.exec();
        } else {
            QEventLoop loop;
            QTimer::singleShot(0, [&]() {
                make_automatic_backup(e.ctx, *e.repo);
                make_latest_backup(e.ctx);
                loop.quit();
            });
            loop.exec();
        }
        QCoreApplication::processEvents();
        gap = std::max(gap, since_tick.nsecsElapsed() / 1e6);
        longest = std::max(longest, gap);
    }
    state.counters["longest_gap_ms"] = longest;
    state.counters["database_mb"] = QFileInfo(e.ctx.app_db).size() / 1e6;
}
BENCHMARK(BM_window_during_backups)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
