// The real engine program, from its start to the ready marker, in a program
// folder holding a generated 50 000-food cartridge and a personal database of
// one, three or ten years (the number of days is the benchmark's argument).
// After the ready marker and the daily backup, the engine's peak resident
// memory is read from the system; then it is closed with SIGTERM, its own
// close sequence.
#include "bench/support/big_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <csignal>
#include <map>
#include <memory>

namespace {

constexpr int CARTRIDGE_FOODS = 50000;

struct ProgramFolder {
    QTemporaryDir dir;
    QString engine;

    explicit ProgramFolder(int days)
    {
        engine = dir.filePath(QStringLiteral("BRANVEL"));
        // Another build of the engine can be measured on the same fixtures.
        QFile::copy(qEnvironmentVariable("BRANVEL_BINARY", QStringLiteral(BRANVEL_BINARY)), engine);
        const QString food_db = bench_fixture::build_cartridge(dir.path(), CARTRIDGE_FOODS);
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        // Days up to yesterday: the engine opens on a new day, as it does every morning.
        bench_fixture::build_history(dir.filePath(QStringLiteral("data/branvel_nerel.db")), food_db, CARTRIDGE_FOODS,
                                     QDate::currentDate().addDays(-1), days);
    }
};

ProgramFolder& folder(int days)
{
    static std::map<int, std::unique_ptr<ProgramFolder>> built;
    std::unique_ptr<ProgramFolder>& slot = built[days];
    if (!slot) slot = std::make_unique<ProgramFolder>(days);
    return *slot;
}

bool wait_for(const std::function<bool()>& condition, int timeout_ms, int step_ms = 1)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeout_ms) return false;
        QThread::msleep(step_ms);
    }
    return true;
}

void BM_start_to_ready(benchmark::State& state)
{
    ProgramFolder& f = folder(int(state.range(0)));
    const QString marker = QDir(f.dir.path()).filePath(QStringLiteral(".motor_preparat.flag"));
    const QString backups = QDir(f.dir.path()).filePath(QStringLiteral("backups"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    double peak_mb = 0;
    for (auto _ : state) {
        QFile::remove(marker);
        QDir(backups).removeRecursively();
        QProcess process;
        process.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        process.start(f.engine, {});
        if (!process.waitForStarted() || !wait_for([&]() { return QFile::exists(marker); }, 20000)) {
            state.SkipWithError("the engine did not get ready");
            process.kill();
            process.waitForFinished();
            break;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // The daily backup, once the window has been left alone a moment, is
        // part of every start.
        wait_for([&]() { return !QDir(backups).entryList(QDir::Files).isEmpty(); }, 20000, 20);
        QThread::msleep(300);
        peak_mb = std::max(peak_mb, bench_fixture::peak_rss_mb(process.processId()));
        ::kill(pid_t(process.processId()), SIGTERM);
        process.waitForFinished(30000);
    }
    state.counters["peak_MB"] = peak_mb;
}
BENCHMARK(BM_start_to_ready)
    ->Arg(365)
    ->Arg(1095)
    ->Arg(3650)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
