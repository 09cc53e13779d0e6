#pragma once
// The keys of the settings table (AppRepository::get_setting/set_setting).
// They are stored in every user's database, so each is spelled here once and
// never changed.
#include <QString>

namespace setting_key {

inline const QString target_kcal = QStringLiteral("target_kcal");              // the day's bounded kcal target
inline const QString meal_count = QStringLiteral("meal_count");                // 3, 4 or 5 meals
inline const QString avoid_repeat_days = QStringLiteral("avoid_repeat_days");  // automatic menu
inline const QString economic_mode = QStringLiteral("economic_mode");          // "1" or "0"
inline const QString last_backup_day = QStringLiteral("last_backup_day");      // ISO day of the daily copy
inline const QString activity_level = QStringLiteral("activity_level");        // 1.2, 1.375, 1.55, 1.725 or 1.9
inline const QString goal_weight_kg = QStringLiteral("goal_weight_kg");        // kg; empty: no goal weight
inline const QString weekly_rate_kg = QStringLiteral("weekly_rate_kg");        // kg a week towards the goal

}  // namespace setting_key
