#pragma once
// The two copies of the personal database kept in "backups": one dated copy
// per calendar day (newest 20 kept) and the latest saved state. Neither ever
// interrupts the person: failures go to the error log.
#include <QString>

struct EngineContext;
class AppRepository;

inline constexpr int DAILY_BACKUPS_KEPT = 20;

// Copies the database at most once a calendar day and prunes the oldest
// copies by the date in their names (never the one just made; each removal is
// logged).
void make_automatic_backup(const EngineContext& context, const AppRepository& repo);
// Refreshes "branvel_personal_ULTIM.db" through a temporary file and one rename,
// so the copy is always either the previous or the new complete file.
void make_latest_backup(const EngineContext& context);

// A copy of the whole database in "backups", named
// "branvel_personal_CANVI_DIETA_<yyyyMMdd_HHmmss>.db", made before a change of
// diet empties today's menu; never pruned. Its file name; raises on failure.
QString keep_copy_before_diet_change(const EngineContext& context);

// A consistent copy of a live SQLite database through the online backup.
void online_backup(const QString& source, const QString& destination);
