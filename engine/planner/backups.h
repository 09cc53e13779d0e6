#pragma once
// The two copies of the personal database kept in "backups": one dated copy
// per calendar day (newest 20 kept) and the latest saved state. Neither ever
// interrupts the person: failures go to the error log, and while the window
// is open both are made by BackgroundBackups, off the window's thread.
#include "engine/foundation/engine_context.h"
#include "engine/store/app_repository.h"

#include <QString>
#include <QThreadPool>

#include <atomic>

inline constexpr int DAILY_BACKUPS_KEPT = 20;

// Copies the database at most once a calendar day and prunes the oldest
// copies by the date in their names (never the one just made; each removal is
// logged).
// `in_background`: see online_backup.
void make_automatic_backup(const EngineContext& context, const AppRepository& repo, bool in_background = false);
// Refreshes "branvel_personal_ULTIM.db" through a temporary file and one rename,
// so the copy is always either the previous or the new complete file.
void make_latest_backup(const EngineContext& context, bool in_background = false);

// A copy of the whole database in "backups", named
// "branvel_personal_CANVI_DIETA_<yyyyMMdd_HHmmss>.db", made before a change of
// diet empties today's menu; never pruned. Its file name; raises on failure.
QString keep_copy_before_diet_change(const EngineContext& context);

// A consistent copy of a live SQLite database through the online backup.
// In one go it holds the database for the whole copy, so a writer busy with
// it is refused at once. `in_background` copies a few hundred pages at a time
// and lets other connections in between (a write in between restarts the
// copy, as SQLite does), waiting out a busy database for a few seconds.
void online_backup(const QString& source, const QString& destination, bool in_background = false);

// The daily and latest-state copies made one after another on a thread of
// their own, each with its own connections: a copy of a large database never
// holds up the window. Asking for the latest copy while one is still waiting
// to start asks for nothing more. Destroying it waits for what was asked.
class BackgroundBackups {
public:
    BackgroundBackups(EngineContext context, AppRepository repo);
    ~BackgroundBackups();
    BackgroundBackups(const BackgroundBackups&) = delete;
    BackgroundBackups& operator=(const BackgroundBackups&) = delete;

    void start_daily();
    void start_latest();
    // Returns once every copy asked for so far is done.
    void wait();
    // Whether no copy is under way or waiting.
    bool idle() const { return pool_.activeThreadCount() == 0; }

private:
    EngineContext context_;
    AppRepository repo_;
    std::atomic<bool> latest_waiting_{false};
    QThreadPool pool_;
};
