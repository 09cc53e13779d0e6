// AppRepository: The stored shopping list and the foods left out of it.
#include "engine/store/app_repository.h"

#include "common/cartridge_db.h"
#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_copy.h"
#include "common/sqlite_util.h"
#include "engine/store/store_rows.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/vocabulary.h"
#include "engine/cartridge/own_foods.h"
#include "engine/nutrients/nutrient_snapshot.h"
#include "engine/store/eaten_days.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <tuple>

using sqlite_util::s;
using namespace store_rows;

// --- Shopping ------------------------------------------------------------

void AppRepository::save_shopping_list(const QString& day, const QList<ShoppingEntry>& entries) const
{
    // Replacing the day's list and writing the new one share one transaction: if any insert throws
    // (bind_amount rejects a grams value that is not finite), the transaction is dropped
    // uncommitted and the day keeps its old list.
    SQLite::Database db = _connect();
    SQLite::Transaction tx(db);
    {
        // The list is replaced, not merged: every row of the day goes first, so an empty `entries`
        // leaves the day with no stored list.
        SQLite::Statement remove(db, "DELETE FROM shopping_list WHERE day = ?");
        bind_text(remove, 1, day);
        remove.exec();
    }
    // One prepared insert serves every entry; reset() after each exec readies it for the next
    // entry's bindings.
    SQLite::Statement insert(db, "INSERT INTO shopping_list (day, food_code, food_name, grams) VALUES (?, ?, ?, ?)");
    for (const ShoppingEntry& entry : entries) {
        bind_text(insert, 1, day);
        bind_text(insert, 2, entry.code);
        bind_text(insert, 3, entry.name);
        bind_amount(insert, 4, entry.grams);
        insert.exec();
        insert.reset();
    }
    // Nothing of the delete or the inserts is kept until this commit.
    tx.commit();
}

// An unknown scope gives an empty set.
QSet<QString> AppRepository::shopping_excluded_codes(const QString& scope) const
{
    QSet<QString> codes;
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT food_code FROM shopping_excluded WHERE scope_key = ?");
    bind_text(query, 1, scope);
    while (query.executeStep()) codes.insert(sqlite_util::text(query.getColumn(0)));
    return codes;
}

void AppRepository::add_shopping_excluded(const QString& scope, const QStringList& codes) const
{
    // Empty codes are dropped; when none remain, no connection is opened and nothing is written.
    QStringList clean;
    for (const QString& code : codes)
        if (!code.isEmpty()) clean << code;
    if (clean.isEmpty()) return;
    SQLite::Database db = _connect();
    SQLite::Transaction tx(db);
    // OR IGNORE lets a row that breaks a table constraint be skipped instead of ending the whole
    // batch.
    SQLite::Statement insert(db, "INSERT OR IGNORE INTO shopping_excluded (scope_key, food_code) VALUES (?, ?)");
    for (const QString& code : clean) {
        bind_text(insert, 1, scope);
        bind_text(insert, 2, code);
        insert.exec();
        insert.reset();
    }
    tx.commit();
}

void AppRepository::add_shopping_excluded(const QString& scope, const QSet<QString>& codes) const
{
    // The set's order is unspecified, which does not matter: the list overload filters and inserts
    // each code alike.
    add_shopping_excluded(scope, QStringList(codes.cbegin(), codes.cend()));
}

void AppRepository::clear_shopping_excluded(const QString& scope) const
{
    // A single statement, so no transaction is needed to clear every exclusion of the scope.
    SQLite::Database db = _connect();
    SQLite::Statement remove(db, "DELETE FROM shopping_excluded WHERE scope_key = ?");
    bind_text(remove, 1, scope);
    remove.exec();
}
