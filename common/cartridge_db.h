#pragma once
// The one way either program opens a cartridge. Cartridges come from elsewhere
// (downloaded, passed on by a dietitian), so each connection treats the file as
// hostile: read-only, SQLite's defensive mode, no functions trusted from the
// schema, no memory map, cell sizes checked, a cap on the size of any one value
// and a time budget after which the running query is stopped. A query stopped
// that way, or a value over the cap, becomes an AppError with a Catalan text,
// and the stop is written to the program's log.
#include "common/errors.h"

#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <chrono>
#include <functional>
#include <memory>

// No text or value of a real cartridge comes near this many bytes; SQLite
// refuses to read or build anything longer on a cartridge connection.
constexpr int CARTRIDGE_MAX_VALUE_BYTES = 100000;
// What one piece of work on a cartridge may take before it is stopped. Reading
// every food of the largest cartridge accepted takes a fraction of it.
constexpr std::chrono::milliseconds CARTRIDGE_QUERY_BUDGET{15000};

// Where a stopped query is logged: the engine's errors.log, the launcher's own
// log. Installed once by each program's main(); without it nothing is logged.
using CartridgeLog = std::function<void(const QString& kind, const QString& message)>;
void set_cartridge_log(CartridgeLog log);
// Writes one line through the installed log: what was left out of a
// cartridge and why.
void log_cartridge_problem(const QString& kind, const QString& message);

class CartridgeConnection {
public:
    // Raises AppError when the file cannot be opened.
    explicit CartridgeConnection(const QString& path,
                                 std::chrono::milliseconds budget = CARTRIDGE_QUERY_BUDGET);
    ~CartridgeConnection();
    CartridgeConnection(const CartridgeConnection&) = delete;
    CartridgeConnection& operator=(const CartridgeConnection&) = delete;

    // Runs `work` on the connection with a fresh time budget. Statements must
    // live inside `work`. A stop by the budget or the size cap comes out as
    // AppError; every other error passes unchanged.
    template <typename Work>
    decltype(auto) run(Work&& work)
    {
        _arm();
        try {
            return work(*db_);
        } catch (const SQLite::Exception& e) {
            _rethrow(e);
        }
    }

    SQLite::Database& database() { return *db_; }
    const QString& path() const { return path_; }

private:
    struct Budget;
    void _arm();
    [[noreturn]] void _rethrow(const SQLite::Exception& e) const;

    QString path_;
    std::unique_ptr<Budget> budget_;
    std::unique_ptr<SQLite::Database> db_;
};

// The Catalan text of a cartridge query stopped by the time budget.
QString cartridge_timeout_message(std::chrono::milliseconds budget);
// The Catalan text of a cartridge value over CARTRIDGE_MAX_VALUE_BYTES.
QString cartridge_too_big_message();
