#pragma once
// The cartridges in ROOT/CARTUTXOS and the one active copy in MOTOR.
#include "launcher/accounts/launcher_paths.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Cartutx {
    QString path;
    QString diet_name;
    QString diet_filter;
    QString version;
    qint64 foods = 0;

    QString visible_name() const { return diet_name; }
};

// Raises AppError with a short Catalan reason (or SQLite's own message).
Cartutx read_cartutx(const QString& path);

struct CartutxScan {
    QList<Cartutx> good;
    QStringList errors;  // "<file name>: <reason>"
};
CartutxScan scan_cartutxos(const LauncherPaths& paths);

void clean_active_cartutxos(const LauncherPaths& paths);
// Validated and hash-verified before the old active cartridge is removed.
QString activate_cartutx(const LauncherPaths& paths, const QString& chosen);
