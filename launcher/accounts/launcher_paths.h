#pragma once
// The launcher's fixed folders, all beside its executable. Built once in
// main() from the program folder and handed to every part; tests build one on
// a temporary folder.
#include <QDir>
#include <QString>

struct LauncherPaths {
    QString root;

    QString cartutxos_dir() const { return QDir(root).filePath(QStringLiteral("CARTUTXOS")); }
    QString motor_dir() const { return QDir(root).filePath(QStringLiteral("MOTOR")); }
    QString users_dir() const { return QDir(root).filePath(QStringLiteral("USUARIS")); }
    QString portades_dir() const { return QDir(root).filePath(QStringLiteral("PORTADES")); }

    QString users_db() const { return QDir(users_dir()).filePath(QStringLiteral("usuaris.db")); }
    QString session_marker() const { return QDir(users_dir()).filePath(QStringLiteral(".sessio_activa.json")); }
    QString session_marker_tmp() const { return QDir(users_dir()).filePath(QStringLiteral(".sessio_activa.tmp")); }
    QString migration_dir() const { return QDir(users_dir()).filePath(QStringLiteral("_MIGRACIO")); }
    QString archive_dir() const { return QDir(users_dir()).filePath(QStringLiteral("_BAIXES")); }
    // What MOTOR held when it could not be taken back into anybody's folder.
    QString set_aside_dir() const { return QDir(users_dir()).filePath(QStringLiteral("_APARTATS")); }

    // The engine's side of the folder protocol.
    QString motor_file(const QString& relative) const { return QDir(motor_dir()).filePath(relative); }
    QString motor_db() const { return motor_file(QStringLiteral("data/branvel_nerel.db")); }
    QString motor_legacy_db() const { return motor_file(QStringLiteral("data/branvel_personal.db")); }
    QString motor_ready_marker() const { return motor_file(QStringLiteral(".motor_preparat.flag")); }
    QString motor_closing_marker() const { return motor_file(QStringLiteral(".sortint_branvel.flag")); }
};
