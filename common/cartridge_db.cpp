#include "common/cartridge_db.h"

#include "common/cartridge_check.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <mutex>

namespace {

// SQLite calls the budget check every this many virtual-machine steps: often
// enough to stop within a millisecond, rarely enough to cost nothing.
constexpr int STEPS_PER_CHECK = 1000;

std::mutex log_mutex;
CartridgeLog& installed_log()
{
    static CartridgeLog log;
    return log;
}

}  // namespace

void log_cartridge_problem(const QString& kind, const QString& message)
{
    CartridgeLog log;
    {
        const std::lock_guard<std::mutex> lock(log_mutex);
        log = installed_log();
    }
    if (!log) return;
    try {
        log(kind, message);
    } catch (...) {
        // The log is the last resort: a failure to write it has nowhere to go.
    }
}

void set_cartridge_log(CartridgeLog log)
{
    const std::lock_guard<std::mutex> lock(log_mutex);
    installed_log() = std::move(log);
}

struct CartridgeConnection::Budget {
    std::chrono::milliseconds length;
    std::chrono::steady_clock::time_point deadline;
    bool stopped = false;

    static int check(void* self)
    {
        auto* budget = static_cast<Budget*>(self);
        if (std::chrono::steady_clock::now() < budget->deadline) return 0;
        budget->stopped = true;
        return 1;  // SQLite ends the statement with SQLITE_INTERRUPT
    }
};

namespace {

// A budget in seconds as the person reads it: "15", "0,05".
QString budget_seconds(std::chrono::milliseconds budget)
{
    return budget.count() >= 1000 ? QString::number(budget.count() / 1000)
                                  : QString::number(double(budget.count()) / 1000.0, 'g', 3)
                                        .replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

QString cartridge_timeout_message(std::chrono::milliseconds budget)
{
    return CartridgeCheckError::told(CartridgeCheckFailure::ReadTooSlow, {budget_seconds(budget)});
}

QString cartridge_too_big_message()
{
    return CartridgeCheckError::told(CartridgeCheckFailure::ValueTooBig, {QString::number(CARTRIDGE_MAX_VALUE_BYTES)});
}

CartridgeConnection::CartridgeConnection(const QString& path, std::chrono::milliseconds budget)
    : path_(path), budget_(std::make_unique<Budget>())
{
    budget_->length = budget;
    try {
        // Each connection lives on one thread only, so SQLite's own locking is not needed.
        db_ = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
        sqlite3* handle = db_->getHandle();
        // No schema trick can make a read change or corrupt the file, and
        // functions named in the schema (views, generated columns, indexes)
        // only run if SQLite knows them to be harmless.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, CARTRIDGE_MAX_VALUE_BYTES);
        sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
        sqlite3_progress_handler(handle, STEPS_PER_CHECK, &Budget::check, budget_.get());
        _arm();
        db_->exec("PRAGMA trusted_schema = OFF");
        db_->exec("PRAGMA cell_size_check = ON");
        // A mapped file is read without SQLite's own checks on each page.
        db_->exec("PRAGMA mmap_size = 0");
    } catch (const SQLite::Exception& e) {
        _rethrow(e);
    }
}

CartridgeConnection::~CartridgeConnection() = default;

void CartridgeConnection::_arm()
{
    budget_->stopped = false;
    budget_->deadline = std::chrono::steady_clock::now() + budget_->length;
}

void CartridgeConnection::_rethrow(const SQLite::Exception& e) const
{
    const int code = e.getErrorCode();
    const auto logged = [this](const CartridgeCheckError& error) {
        log_cartridge_problem(error.kind(), QFileInfo(path_).fileName() + QStringLiteral(": ") + error.message());
        return error;
    };
    if (code == SQLITE_INTERRUPT && budget_->stopped)
        throw logged(CartridgeCheckError(CartridgeCheckFailure::ReadTooSlow, {budget_seconds(budget_->length)},
                                         QStringLiteral("TimeoutError")));
    if (code == SQLITE_TOOBIG)
        throw logged(CartridgeCheckError(CartridgeCheckFailure::ValueTooBig, {QString::number(CARTRIDGE_MAX_VALUE_BYTES)},
                                         QStringLiteral("ValueError")));
    throw e;
}
