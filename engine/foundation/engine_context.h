#pragma once
// The values fixed once when the engine starts: folders, the active cartridge
// and the diet it names, the window title and the clock. Built in main() from
// the program folder; tests build one on a temporary folder.
#include "engine/foundation/cartridge_config.h"
#include "engine/foundation/clock.h"

#include <QString>

#include <exception>
#include <memory>

struct EngineContext {
    QString root_dir;
    QString food_db;
    QString data_dir;
    QString app_db;
    QString legacy_app_db;
    QString export_dir;
    QString backup_dir;
    QString error_log;
    QString ready_marker;
    QString closing_marker;

    CartridgeConfig cartridge;
    QString diet_name;
    QString diet_filter;
    QString cartridge_version;
    QString app_title;

    std::shared_ptr<const Clock> clock;

    // Start-up steps up to the verdict: paths, cartridge discovery and
    // validation, and the "data", "exports" and "backups" folders (created
    // even when the cartridge is refused).
    static EngineContext create(const QString& root, std::shared_ptr<const Clock> clock = system_clock());
    // The person's database in the program folder `root`.
    static QString personal_db_path(const QString& root);

    QString identity() const { return cartridge_identity(cartridge); }
    QDate today() const { return clock->today(); }
    QDateTime now() const { return clock->now(); }

    // Appends "[YYYY-MM-DD HH:MM:SS] area: kind: message" to errors.log; any
    // failure while writing is swallowed.
    void log_error(const QString& area, const std::exception& error) const;
    void log_error(const QString& area, const QString& kind, const QString& message) const;

    bool write_ready_marker() const;
    bool write_closing_marker() const;
};

// The folder that holds the running program, absolute, links followed.
QString app_dir();

// Writes one word, without line end, replacing what the file held.
bool write_marker(const QString& path, const QString& word);

void append_error_log(const QString& path, const QDateTime& when, const QString& area, const QString& kind,
                      const QString& message);
