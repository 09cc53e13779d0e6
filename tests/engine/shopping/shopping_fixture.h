#pragma once
// A small cartridge and a personal database in a temporary folder, with the
// two gateways over them, for the shopping tests.
#include "engine/cartridge/food_repository.h"
#include "engine/store/app_repository.h"
#include "tests/support/cartridge_fixture.h"

#include <QTemporaryDir>

#include <memory>

struct ShoppingFixture {
    QTemporaryDir dir;
    QString food_db;
    QString app_db;
    std::unique_ptr<AppRepository> store;
    std::unique_ptr<FoodRepository> foods;

    ShoppingFixture()
    {
        fixture::CartridgeSpec recipe;
        recipe.foods = {
            fixture::food(QStringLiteral("101"), QStringLiteral("Manzana"), QStringLiteral("Frutas"), 52),
            fixture::food(QStringLiteral("102"), QStringLiteral("Pan"), QStringLiteral("Cereales"), 250),
            fixture::food(QStringLiteral("103"), QStringLiteral("Leche"), QStringLiteral("Lácteos"), 46),
            fixture::food(QStringLiteral("104"), QStringLiteral("Aceite"), QStringLiteral("Grasas"), 899),
        };
        food_db = fixture::build_cartridge(dir.path(), recipe);
        app_db = dir.filePath(QStringLiteral("data/branvel_nerel.db"));
        reopen();
    }

    // New gateways on the same files, as after a restart of the engine.
    void reopen()
    {
        store = std::make_unique<AppRepository>(app_db, food_db);
        foods = std::make_unique<FoodRepository>(food_db, app_db, QStringLiteral("filtro_prova"),
                                                 QStringLiteral("Dieta Prova"));
    }
};

inline MenuItem menu_item(const QString& code, const QString& name, double grams)
{
    MenuItem item;
    if (!code.isNull()) item.code = code;
    item.name = name;
    item.grams = grams;
    item.kcal = grams;
    return item;
}
