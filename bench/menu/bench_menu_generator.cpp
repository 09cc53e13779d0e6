// A whole automatic day on a 3000-food base: construction of the generator
// (pools, per-food values) plus `generate`, which is what the person waits
// for. The demo cartridge is measured too when the build has produced it.
#include "engine/menu/menu_generator.h"
#include "tests/engine/menu/synthetic_foods.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// A day asked of the generator: its calorie total, the number of meals and one share per meal.
struct Case {
    int kcal;
    int meals;
    QList<int> distribution;
};

// The shares add to 100 in both days: 20+10+35+10+25 for five meals, 25+40+35 for three.
const Case FIVE_MEALS{1500, 5, {20, 10, 35, 10, 25}};
const Case THREE_MEALS{2500, 3, {25, 40, 35}};

void run_day(benchmark::State& state, const QList<FoodRow>& foods, const MenuGeneratorInputs& inputs,
             const Case& day)
{
    // The seed goes up by one each round, so no two rounds draw with the same seed; the first uses
    // 1.
    std::uint64_t seed = 1;
    for (auto _ : state) {
        // The generator is built inside the loop, so each round pays for its set-up as well as for
        // generate.
        MenuGenerator generator(foods, inputs, MenuGenerator::Engine(seed++));
        GeneratedDay result = generator.generate(day.kcal, day.meals, day.distribution);
        benchmark::DoNotOptimize(result);
    }
    state.counters["foods"] = foods.size();
}

// Only the set-up, with a fixed seed, so it can be compared with a whole day's time.
void construct_only(benchmark::State& state, const QList<FoodRow>& foods, const MenuGeneratorInputs& inputs)
{
    for (auto _ : state) {
        MenuGenerator generator(foods, inputs, MenuGenerator::Engine(1));
        benchmark::DoNotOptimize(generator);
    }
}

// Three benchmarks per food set, each named with the label after a slash. The lambdas copy foods
// and inputs, which matters because demo_foods in main ends with its loop round before any
// benchmark runs.
void register_set(const std::string& label, const QList<FoodRow>& foods, const MenuGeneratorInputs& inputs)
{
    auto configure = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    configure(benchmark::RegisterBenchmark(("day_5_meals_1500/" + label).c_str(), [=](benchmark::State& s) {
        run_day(s, foods, inputs, FIVE_MEALS);
    }));
    configure(benchmark::RegisterBenchmark(("day_3_meals_2500/" + label).c_str(), [=](benchmark::State& s) {
        run_day(s, foods, inputs, THREE_MEALS);
    }));
    configure(benchmark::RegisterBenchmark(("construct/" + label).c_str(),
                                           [=](benchmark::State& s) { construct_only(s, foods, inputs); }));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    const QList<FoodRow> synthetic_foods = synthetic::foods(3000);
    register_set("synthetic_3000", synthetic_foods, synthetic::history(synthetic_foods));

    for (const QString& path : synthetic::find_cartridges(QStringLiteral(BRANVEL_CARTRIDGE_DIR))) {
        const QList<FoodRow> demo_foods = synthetic::automatic_foods(path);
        // A cartridge that yields no automatic foods adds no benchmarks.
        if (!demo_foods.isEmpty())
            register_set(QFileInfo(path).completeBaseName().toStdString(), demo_foods, synthetic::history(demo_foods));
    }

    // Every set is registered before the runner starts, so its name filter sees the names built
    // from each cartridge's file name.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
