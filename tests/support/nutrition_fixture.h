#pragma once
// The nutrition control's test ground: a two-food cartridge (an orange with
// vitamin C, rice whose vitamin C is only traces, so its grams leave vitamin
// C's data partial) and a personal database, with the day on screen set for
// TODAY. The calculation's test and the window's test share it.
#include "engine/foundation/clock.h"
#include "engine/foundation/engine_context.h"
#include "engine/foundation/menu_item.h"
#include "engine/nutrition/nutrition_period.h"
#include "engine/store/app_repository.h"
#include "tests/support/cartridge_fixture.h"

#include <QDate>
#include <QTemporaryDir>

#include <memory>

namespace nutrition_fixture {

inline const QDate TODAY(2026, 3, 10);

inline QString build_cartridge(const QString& dir)
{
    fixture::CartridgeSpec recipe;
    recipe.foods = {
        fixture::food(QStringLiteral("1"), QStringLiteral("Naranja"), QStringLiteral("Frutas"), 40,
                      {{QStringLiteral("VitC_mg"), 100}, {QStringLiteral("Sodio_mg"), 2},
                       {QStringLiteral("Ferro_mg"), 0.5}, {QStringLiteral("Hidratos_g"), 9}}),
        fixture::food(QStringLiteral("2"), QStringLiteral("Arroz"), QStringLiteral("Cereales"), 130,
                      {{QStringLiteral("VitC_mg"), QStringLiteral("Tr.")}, {QStringLiteral("Sodio_mg"), 1},
                       {QStringLiteral("Ferro_mg"), 0.2}, {QStringLiteral("Hidratos_g"), 28}}),
    };
    return fixture::build_cartridge(dir, recipe);
}

// `grams` of the orange ("1") or the rice ("2").
inline MenuItem item(const QString& code, double grams)
{
    MenuItem it;
    it.code = code;
    it.name = code == QLatin1String("1") ? QStringLiteral("Taronja") : QStringLiteral("Arròs");
    it.grams = grams;
    it.kcal = grams * (code == QLatin1String("1") ? 0.4 : 1.3);
    it.category = code == QLatin1String("1") ? QStringLiteral("Frutas") : QStringLiteral("Cereales");
    return it;
}

struct Ground {
    QTemporaryDir dir;
    EngineContext ctx;
    std::unique_ptr<AppRepository> repo;
    ScreenDay screen;

    Ground()
    {
        build_cartridge(dir.path());
        ctx = EngineContext::create(dir.path(), std::make_shared<FixedClock>(QDateTime(TODAY, QTime(10, 0))));
        repo = std::make_unique<AppRepository>(ctx.app_db, ctx.food_db);
        screen.date = TODAY;
        screen.target_kcal = 1500;
    }
    void save(const QString& day, const DayMenu& menu, int pica = 0, int target = 1500)
    {
        repo->save_day(day, target, 3, {25, 40, 35}, QString(), pica, menu);
    }
};

}  // namespace nutrition_fixture
