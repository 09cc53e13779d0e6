// The food search as the windows use it: a fresh pair of connections on every
// call, on a cartridge of 5000 foods.
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_repository.h"
#include "tests/support/cartridge_fixture.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

struct Cartridge {
    QTemporaryDir dir;
    QString food_db;
    QString app_db;

    Cartridge()
    {
        static const QStringList syllables = {"pa", "ta", "ma", "po", "lle", "car", "ne", "ro", "sa", "ba",
                                              "que", "so", "li", "mon", "to", "ce", "bo", "lla", "pi", "ña"};
        static const QStringList categories = {"Cereales", "Frutas", "Verduras", "Carnes", "Pescados",
                                               "Lácteos", "Legumbres", "Huevos", "Grasas", "Dulces"};
        std::mt19937 random(42);
        auto word = [&]() {
            QString w;
            for (int i = 0; i < 3; ++i) w += syllables[int(random() % syllables.size())];
            return w;
        };
        fixture::CartridgeSpec recipe;
        for (int i = 0; i < 5000; ++i) {
            QVariantMap extra = {{col::ALIMENTO_CAT, word() + " " + word()},
                                 {col::PROTEINAS, double(random() % 300) / 10},
                                 {col::HIDRATOS, QString::number(random() % 800 / 10.0).replace('.', ',')},
                                 {col::GRASA, double(random() % 300) / 10},
                                 {col::FIBRA, random() % 5 ? QVariant(double(random() % 100) / 10) : QVariant("n/d")},
                                 {col::APTO_AUTO, random() % 3 ? "SI" : "NO"},
                                 {col::FRECUENCIA, "HABITUAL"}};
            for (const QString& n : col::NUTRIENTS)
                if (!extra.contains(n)) extra.insert(n, double(random() % 1000) / 10);
            recipe.foods << fixture::food(QString::number(10000 + i), word() + " " + word(),
                                        categories[int(random() % categories.size())], double(random() % 900), extra);
        }
        food_db = fixture::build_cartridge(dir.path(), recipe);
        app_db = dir.filePath("branvel_nerel.db");
        FoodRepository repo(food_db, app_db, "filtro_prova", "PROVA");
        for (int i = 0; i < 5000; i += 37) repo.set_pantry(QString::number(10000 + i), true);
        for (int i = 0; i < 5000; i += 53) repo.set_favorite(QString::number(10000 + i), true);
    }
};

Cartridge& cartridge()
{
    static Cartridge instance;
    return instance;
}

void BM_search_all_5000(benchmark::State& state)
{
    const FoodRepository repo(cartridge().food_db, cartridge().app_db, "filtro_prova", "PROVA");
    for (auto _ : state) benchmark::DoNotOptimize(repo.search(QString(), false, false, 5000));
}
BENCHMARK(BM_search_all_5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_search_keystroke_300(benchmark::State& state)
{
    const FoodRepository repo(cartridge().food_db, cartridge().app_db, "filtro_prova", "PROVA");
    for (auto _ : state) benchmark::DoNotOptimize(repo.search(QStringLiteral("pa"), false, false, 300));
}
BENCHMARK(BM_search_keystroke_300)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The fixed cost of a call: connections, attachment and statement preparation.
void BM_search_nothing_found(benchmark::State& state)
{
    const FoodRepository repo(cartridge().food_db, cartridge().app_db, "filtro_prova", "PROVA");
    for (auto _ : state) benchmark::DoNotOptimize(repo.search(QStringLiteral("zzzz"), false, false, 300));
}
BENCHMARK(BM_search_nothing_found)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
