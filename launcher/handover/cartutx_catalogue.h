#pragma once
// The cartridges in ROOT/CARTUTXOS and the one active copy in MOTOR.
#include "common/cartridge_db.h"
#include "launcher/accounts/launcher_paths.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>

struct Cartutx {
    QString path;
    QString diet_name;
    QString diet_filter;
    QString version;
    qint64 foods = 0;

    QString visible_name() const { return diet_name; }
};

// Raises AppError with a short Catalan reason (or SQLite's own message). The
// checks both programs share (common/cartridge_check.h) come after the
// launcher's own; `budget` bounds the time the whole check may take.
Cartutx read_cartutx(const QString& path, std::chrono::milliseconds budget = CARTRIDGE_QUERY_BUDGET);

struct CartutxScan {
    QList<Cartutx> good;
    QStringList errors;  // "<file name>: <reason>"
};
CartutxScan scan_cartutxos(const LauncherPaths& paths);

void clean_active_cartutxos(const LauncherPaths& paths);
// Validated and hash-verified before the old active cartridge is removed.
QString activate_cartutx(const LauncherPaths& paths, const QString& chosen);
