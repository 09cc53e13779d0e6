// Saved histories of one, three and ten years (25 items a day, with weights,
// measurements, shopping lists and ratings; the number of days is the
// benchmark's argument) against a generated 50 000-food cartridge: the
// nutrition control's "TOT" from the click to the filled table, the total
// report of everything written to a real PDF, and opening the history window
// and the progress dashboard; and the engine's peak memory doing the heaviest
// of it, measured in a process of its own.
#include "bench/support/big_fixtures.h"
#include "common/fonts.h"
#include "common/message_box.h"
#include "common/sqlite_util.h"
#include "engine/nutrition/nutrition_window.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/day_controller.h"
#include "engine/planner/settings_controller.h"
#include "engine/planner/day_workflows.h"
#include "engine/reports/dashboard.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/heap_settings.h"
#include "engine/reports/energy_plan.h"
#include "engine/reports/total_report_dialog.h"
#include "engine/reports/total_report_pdf.h"
#include "engine/shopping/food_browser.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <SQLiteCpp/Database.h>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>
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

// With BENCH_HISTORY_DIR=DIR the folder of each size is DIR/<days>, kept
// after the run and used again as it stands by the next one: profiling a
// fresh engine on ten years then needs no fixture built each time.
struct HistoryFolder {
    QTemporaryDir temporary;
    QString kept;

    explicit HistoryFolder(int days)
    {
        const QString root = qEnvironmentVariable("BENCH_HISTORY_DIR");
        if (!root.isEmpty()) {
            kept = QDir(root).filePath(QString::number(days));
            QDir().mkpath(kept);
        }
    }
    QString path() const { return kept.isEmpty() ? temporary.path() : kept; }
    QString filePath(const QString& name) const { return QDir(path()).filePath(name); }
};

struct SavedHistory {
    HistoryFolder dir;
    EngineContext ctx;
    std::unique_ptr<AppRepository> repo;
    QDate last{2026, 3, 31};
    QDate first;

    explicit SavedHistory(int days) : dir(days)
    {
        first = last.addDays(1 - days);
        const QString built_mark = dir.filePath(QStringLiteral("history_built"));
        const bool reused = QFileInfo::exists(built_mark);
        if (!reused) QFile::copy(cartridge_path(), dir.filePath(QStringLiteral("CARTUTX_BENCH.db")));
        ctx = EngineContext::create(dir.path(), std::make_shared<FixedClock>(QDateTime(last, QTime(20, 0))));
        if (!reused) {
            bench_fixture::build_history(ctx.app_db, ctx.food_db, CARTRIDGE_FOODS, last, days);
            if (!dir.kept.isEmpty()) QFile(built_mark).open(QIODevice::WriteOnly);
        }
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

DayMenu screen_menu(const AppRepository& repo, const QDate& last)
{
    // The last saved day, today, on screen with its 25 items live (it counts
    // as eaten and stands in for its saved self; a day ahead would be a
    // planned one, left out of "TOT").
    const std::optional<DayRecord> record = repo.load_day(last.toString(Qt::ISODate));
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
    const ScreenDay screen{h.last, screen_menu(*h.repo, h.last), 80, 1500};
    NutritionWindow window(nullptr, {&h.ctx, h.repo.get(), [&screen]() { return screen; }});
    const QString expected = QStringLiteral("%1 dies amb menú/registre").arg(state.range(0));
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
        const PeriodReport report = h.repo->period_report(start, end, end);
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
    for (auto _ : state) benchmark::DoNotOptimize(h.repo->period_report(start, end, end).items_by_day.size());
}
BENCHMARK(BM_period_report)->Apply(sizes)->Repetitions(3)->ReportAggregatesOnly(true);

// "Historial": the query and the window with its table filled.
void BM_history_window(benchmark::State& state)
{
    SavedHistory& h = history(int(state.range(0)));
    for (auto _ : state) {
        HistoryWindow window(nullptr, h.repo->days_history(iso(h.last), 160));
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
    const QList<WeightRow> weights = h.repo->progress_summary(iso(h.last)).weights;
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

// The suggested target as the main window reads it after every day load and
// the dashboard when it opens: the profile, every weight and its trend, and
// the last 28 days for the learnt maintenance.
void BM_energy_plan(benchmark::State& state)
{
    SavedHistory& h = history(int(state.range(0)));
    for (auto _ : state) {
        const EnergyPlan plan = energy_plan(*h.repo, h.last);
        if (!plan.trend_weight) state.SkipWithError("no weights in the history");
        benchmark::DoNotOptimize(plan.maintenance);
    }
}
BENCHMARK(BM_energy_plan)->Apply(sizes)->Repetitions(5)->ReportAggregatesOnly(true);

const char ENGINE_PEAK_ARG[] = "--engine_peak_folder=";

// The engine's own high-water mark over ten years and 50 000 foods: a process
// of its own (this program again, see engine_peak()) opens the folder the
// fixtures were written to and does the heaviest work there, so that nothing
// of the fixtures' building counts. `bench_process_MB` is this process's mark,
// fixtures included, for comparison; `start_MB`, `tot_MB`, `report_MB`, `save_MB` and
// `search_MB` are the engine's mark after each piece of its work; `tot_ms`
// and `tot_cpu_ms` the wall and CPU time of that first "TOT".
void BM_peak_memory(benchmark::State& state)
{
    SavedHistory& h = history(3650);
    QMap<QString, double> steps;  // "start_MB", "tot_MB", …, "peak_MB"
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);  // its complaints show with ours
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(ENGINE_PEAK_ARG) + h.dir.path(), h.first.toString(Qt::ISODate),
                     h.last.toString(Qt::ISODate)});
        if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the engine's run failed (its error is above)");
            break;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> pair = line.trimmed().split('=');
            if (pair.size() == 2 && (pair[0].endsWith("_MB") || pair[0].endsWith("_ms")))
                steps[QString::fromLatin1(pair[0])] = pair[1].toDouble();
        }
    }
    if (steps.value(QStringLiteral("peak_MB")) <= 0.0) state.SkipWithError("the engine reported no peak");
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) state.counters[it.key().toStdString()] = it.value();
    state.counters["bench_process_MB"] = bench_fixture::peak_rss_mb();
}
BENCHMARK(BM_peak_memory)->Iterations(1)->Unit(benchmark::kMillisecond);

const char TOTAL_REPORT_ARG[] = "--total_report_folder=";

// The total report of ten years as the person waits for it: a fresh engine
// process (this program again, see total_report_child()) started on the
// folder, then the report dialog's "CREAR PDF" over the whole record timed
// inside it, where no fixture's heap is there to be reused. Counters: `seconds` (median of the
// runs, wall), `cpu_seconds` (the figure to trust on a busy machine),
// `minor_faults` of the report's work, the engine's `peak_MB` after it, and
// `longest_gap_ms`, the longest the window's thread went without handling its
// events meanwhile (the worst of the runs).
void BM_total_report_fresh_engine(benchmark::State& state)
{
    SavedHistory& h = history(3650);
    std::vector<double> seconds, cpu_seconds;
    double faults = 0, peak = 0, gap = 0;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(TOTAL_REPORT_ARG) + h.dir.path(), h.first.toString(Qt::ISODate),
                     h.last.toString(Qt::ISODate)});
        if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the engine's run failed (its error is above)");
            break;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> pair = line.trimmed().split('=');
            if (pair.size() != 2) continue;
            if (pair[0] == "seconds") seconds.push_back(pair[1].toDouble());
            if (pair[0] == "cpu_seconds") cpu_seconds.push_back(pair[1].toDouble());
            if (pair[0] == "minor_faults") faults = pair[1].toDouble();
            if (pair[0] == "peak_MB") peak = pair[1].toDouble();
            if (pair[0] == "longest_gap_ms") gap = std::max(gap, pair[1].toDouble());
        }
    }
    if (seconds.empty() || cpu_seconds.size() != seconds.size()) return;
    std::sort(seconds.begin(), seconds.end());
    std::sort(cpu_seconds.begin(), cpu_seconds.end());
    state.counters["seconds"] = seconds[seconds.size() / 2];
    state.counters["cpu_seconds"] = cpu_seconds[cpu_seconds.size() / 2];
    state.counters["minor_faults"] = faults;
    state.counters["peak_MB"] = peak;
    state.counters["longest_gap_ms"] = gap;
}
BENCHMARK(BM_total_report_fresh_engine)->Iterations(3)->Unit(benchmark::kMillisecond);

double cpu_seconds(const struct rusage& u)
{
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The child of BM_total_report_fresh_engine: the engine started on `folder`
// as BRANVEL starts it, then the total report's dialog with the whole period
// and its "CREAR PDF" action, as the button runs it (the reading and the PDF
// off the window's thread, the progress window on it). A 10 ms timer on the
// window's thread meanwhile gives the longest time the window went without
// handling its events.
int total_report_child(const QString& folder, const QDate& first, const QDate& last)
{
    const EngineContext ctx =
        EngineContext::create(folder, std::make_shared<FixedClock>(QDateTime(last, QTime(20, 0))));
    auto* root = new QMainWindow();
    BranvelApp app(ctx, root);
    if (!app.running()) return 1;
    const QString start = first.toString(Qt::ISODate), end = last.toString(Qt::ISODate);
    const QString path = QDir(ctx.export_dir).filePath(total_report_file_name(start, end));
    QFile::remove(path);
    TotalReportDialog dialog(root, ctx, *app.repo(), start, end);
    QElapsedTimer since_tick;
    qint64 longest_gap = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest_gap = std::max(longest_gap, since_tick.restart());
    });
    struct rusage before {}, after {};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer clock;
    clock.start();
    since_tick.start();
    tick.start();
    const bool made = dialog.create_pdf();
    const double seconds = clock.nsecsElapsed() / 1e9;
    longest_gap = std::max(longest_gap, since_tick.elapsed());
    getrusage(RUSAGE_SELF, &after);
    if (!made || QFileInfo(path).size() < 1000000) return 1;
    std::printf("seconds=%.3f\ncpu_seconds=%.3f\nminor_faults=%ld\npeak_MB=%.2f\nlongest_gap_ms=%lld\n", seconds,
                cpu_seconds(after) - cpu_seconds(before), after.ru_minflt - before.ru_minflt,
                bench_fixture::peak_rss_mb(QCoreApplication::applicationPid()), static_cast<long long>(longest_gap));
    return 0;
}

// The child of BM_peak_memory: the engine started on `folder` as BRANVEL
// starts it, then the food searches of a keystroke and of everything (the
// kept catalogue of 50 000 foods stays for the rest), "TOT" over the whole
// history with a day on screen, the total report of everything through its
// dialog, "GUARDAR DIA" with the copy it starts, and the food database window
// filled, searched and painted:
// the heaviest order, every later piece on top of the catalogue. Prints its peak
// resident memory; fails when a piece of work did not give its result.
int engine_peak(const QString& folder, const QDate& first, const QDate& last)
{
    auto fail = [](const char* what) {
        std::fprintf(stderr, "%s\n", what);
        return 1;
    };
    const EngineContext ctx =
        EngineContext::create(folder, std::make_shared<FixedClock>(QDateTime(last, QTime(20, 0))));
    auto* root = new QMainWindow();
    BranvelApp app(ctx, root);
    if (!app.running()) return fail("the engine did not start");
    // The high-water mark after each piece, to tell which one sets it.
    // VmHWM, not getrusage(): the latter carries over the mark of the
    // benchmark process this one was forked from.
    auto mark = [](const char* step) {
        std::printf("%s_MB=%.2f\n", step, bench_fixture::peak_rss_mb(QCoreApplication::applicationPid()));
        std::fflush(stdout);
    };
    mark("start");
    // As many rows as the diet admits (a fraction of the cartridge's foods).
    if (app.foods()->search({.text = QStringLiteral("pa"), .limit = 300}).isEmpty() ||
        app.foods()->search({.limit = -1}).size() < 1000)
        return fail("the food searches came back short");
    mark("search");
    const int days = int(first.daysTo(last)) + 1;

    {
        const ScreenDay screen{last, screen_menu(*app.repo(), last), 80, 1500};
        NutritionWindow window(nullptr, {&ctx, app.repo(), [&screen]() { return screen; }});
        // "TOT" timed too, as it runs the first time in a fresh engine.
        struct rusage before {}, after {};
        getrusage(RUSAGE_SELF, &before);
        QElapsedTimer clock;
        clock.start();
        window.set_whole_period();
        const qint64 wall_ns = clock.nsecsElapsed();
        getrusage(RUSAGE_SELF, &after);
        if (window.table->rowCount() != 42 ||
            !window.summary_lbl->text().endsWith(QStringLiteral("%1 dies amb menú/registre").arg(days)))
            return fail("TOT did not fill the table with the whole history");
        std::printf("tot_ms=%.1f\ntot_cpu_ms=%.1f\n", double(wall_ns) / 1e6,
                    (cpu_seconds(after) - cpu_seconds(before)) * 1e3);
    }
    mark("tot");
    {
        // As its button runs it: the reading and the PDF on a thread of their own.
        const QString start = first.toString(Qt::ISODate), end = last.toString(Qt::ISODate);
        const QString path = QDir(ctx.export_dir).filePath(total_report_file_name(start, end));
        TotalReportDialog dialog(root, ctx, *app.repo(), start, end);
        if (!dialog.create_pdf() || QFileInfo(path).size() < 1000000) return fail("no total report written");
    }
    mark("report");
    {
        // "GUARDAR DIA" on the day on screen, its question about the day
        // answered by closing it, then the latest-state copy it starts.
        QTimer answer;
        answer.setInterval(50);
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        answer.start();
        if (!app.day_controller()->save_current_day(false)) return fail("GUARDAR DIA failed");
        app.settings_controller()->wait_for_backups();
    }
    mark("save");
    {
        FoodDatabaseWindow window(nullptr, *app.foods(), ctx.diet_name);
        window.resize(1280, 800);
        window.show();
        benchmark::DoNotOptimize(window.grab());
        window.search()->setText(QStringLiteral("pa"));
        window.refresh();
        benchmark::DoNotOptimize(window.grab());
        if (window.rows().isEmpty()) return fail("the food database window stayed empty");
    }
    mark("peak");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The children stand for the engine, which sets its heap first thing
    // (BENCH_DEFAULT_HEAP=1 leaves the C library's defaults, to compare).
    const bool engine_child = argc == 4 && (qstrncmp(argv[1], ENGINE_PEAK_ARG, qstrlen(ENGINE_PEAK_ARG)) == 0 ||
                                            qstrncmp(argv[1], TOTAL_REPORT_ARG, qstrlen(TOTAL_REPORT_ARG)) == 0);
    if (engine_child && qEnvironmentVariableIntValue("BENCH_DEFAULT_HEAP") != 1) configure_heap();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    register_font_substitutes();
    Messages::set_scripted(true);
    if (argc == 4 && qstrncmp(argv[1], ENGINE_PEAK_ARG, qstrlen(ENGINE_PEAK_ARG)) == 0)
        return engine_peak(QString::fromLocal8Bit(argv[1] + qstrlen(ENGINE_PEAK_ARG)),
                           QDate::fromString(QString::fromLatin1(argv[2]), Qt::ISODate),
                           QDate::fromString(QString::fromLatin1(argv[3]), Qt::ISODate));
    if (argc == 4 && qstrncmp(argv[1], TOTAL_REPORT_ARG, qstrlen(TOTAL_REPORT_ARG)) == 0)
        return total_report_child(QString::fromLocal8Bit(argv[1] + qstrlen(TOTAL_REPORT_ARG)),
                                  QDate::fromString(QString::fromLatin1(argv[2]), Qt::ISODate),
                                  QDate::fromString(QString::fromLatin1(argv[3]), Qt::ISODate));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
