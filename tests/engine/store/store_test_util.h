#pragma once
// Small helpers for the personal-store tests: raw SQL on a database file and
// menu items built in one line.
#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/foundation/menu_item.h"

#include <QString>
#include <QVariantList>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace store_test {

inline void exec(const QString& db_path, const QString& sql, const QVariantList& values = {})
{
    SQLite::Database db = sqlite_util::open(db_path);
    SQLite::Statement statement(db, sqlite_util::s(sql));
    for (int i = 0; i < values.size(); ++i) sqlite_util::bind(statement, i + 1, values[i]);
    statement.exec();
}

// First column of the first row, as stored (invalid when there is no row).
inline QVariant scalar(const QString& db_path, const QString& sql, const QVariantList& values = {})
{
    SQLite::Database db = sqlite_util::open(db_path, false);
    SQLite::Statement query(db, sqlite_util::s(sql));
    for (int i = 0; i < values.size(); ++i) sqlite_util::bind(query, i + 1, values[i]);
    if (!query.executeStep()) return QVariant();
    return sqlite_util::value(query.getColumn(0));
}

inline MenuItem item(const QString& code, const QString& name, double grams, double kcal,
                     const QString& category = QString())
{
    MenuItem it;
    if (!code.isNull()) it.code = code;
    it.name = name;
    it.grams = grams;
    it.kcal = kcal;
    it.protein = grams / 10;
    it.category = category;
    return it;
}

}  // namespace store_test
