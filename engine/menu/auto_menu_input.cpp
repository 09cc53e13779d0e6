#include "engine/menu/auto_menu_input.h"

#include "engine/cartridge/food_repository.h"
#include "engine/store/app_repository.h"
#include "engine/store/setting_keys.h"

int avoid_repeat_days(const AppRepository& store)
{
    bool ok = false;
    const int days = store.get_setting(setting_key::avoid_repeat_days, 3).toString().trimmed().toInt(&ok);
    return ok ? days : 3;
}

AutoMenuFoods auto_menu_foods(const AppRepository& store, const FoodRepository& foods, const QSet<QString>& required)
{
    const QSet<QString> paused = store.paused_food_codes();
    AutoMenuFoods out;
    out.paused_count = paused.size();
    for (const FoodRow& food : foods.search({.only_auto = true, .limit = ALL_FOODS_LIMIT})) {
        const QString code = food.code();
        if (paused.contains(code) && !required.contains(code)) continue;
        out.kept.append(food);
        if (required.contains(code)) out.required.append(food);
    }
    out.avoid_repeat_days = avoid_repeat_days(store);
    return out;
}
