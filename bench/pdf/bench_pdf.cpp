// How long the person waits between "PDF / IMPRIMIR" (or "PDF DE CUINA") and
// the file being ready: a week's shopping list and a full cooking sheet.
#include "engine/reports/cooking_sheet.h"
#include "engine/shopping/shopping_pdf.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Builds state.range(0) entries (40 or 200, from the registration below), entry i having code "i"
// and amount 12.5 × i, so entry 40 gets 500. Only the PDF call inside the loop is timed.
void BM_shopping_pdf(benchmark::State& state)
{
    QTemporaryDir dir;
    QList<ShoppingEntry> entries;
    for (int i = 0; i < state.range(0); ++i)
        entries.append({QString::number(i), QStringLiteral("Producte de la setmana número %1").arg(i), 12.5 * i});
    const QString path = dir.filePath(QStringLiteral("llista.pdf"));
    // Every iteration writes the same path, so each run overwrites the last file; DoNotOptimize
    // keeps the call's result in use.
    for (auto _ : state) benchmark::DoNotOptimize(create_shopping_pdf(path, QDate(2026, 3, 10), entries));
}
BENCHMARK(BM_shopping_pdf)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_cooking_pdf(benchmark::State& state)
{
    QTemporaryDir dir;
    QList<CookingMeal> meals;
    for (int m = 0; m < 5; ++m) {
        CookingMeal meal{QStringLiteral("Àpat %1").arg(m + 1), {}};
        // Five meals of six items each: item i of meal m gets code m × 10 + i (meal 2, item 3
        // gives "23") and 10 to 60 grams.
        for (int i = 0; i < 6; ++i) {
            MenuItem item;
            item.code = QString::number(m * 10 + i);
            item.name = QStringLiteral("Aliment %1 de l'àpat").arg(i);
            item.grams = 10.0 * (i + 1);
            item.kcal = 23.4 * (i + 1);
            meal.items.append(item);
        }
        meals.append(meal);
    }
    const QString path = dir.filePath(QStringLiteral("cuina.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(create_cooking_pdf(path, QDate(2026, 3, 10), 1800, 5, meals, QStringLiteral("Dieta")));
}
BENCHMARK(BM_cooking_pdf)->Unit(benchmark::kMillisecond);

}  // namespace

// A QT_QPA_PLATFORM that is already set is kept; only an empty one becomes offscreen.
int main(int argc, char** argv)
{
    // Fonts need the GUI application object (offscreen is enough).
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
