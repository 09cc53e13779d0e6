#pragma once
// The checks a cartridge passes before either program reads a food from it.
// The launcher runs them before it lists or activates a cartridge and the
// engine when it starts, so a file one program accepts the other accepts too.
// Each check raises CartridgeCheckError: what is wrong, by kind, with the
// values its sentence names (common/common_sentences.h says it).
#include "common/error_kinds.h"

#include <QMap>
#include <QString>

#include <SQLiteCpp/Database.h>

enum class CartridgeCheckFailure {
    TableIsView,        // the table
    TableIsVirtual,     // the table
    HiddenColumn,       // the table, the column
    HasTriggers,        // the table, one trigger
    MetaTextTooLong,    // the key, its length, the most allowed
    ColumnMissing,      // the column, quoted
    ColumnsMissing,     // the columns, quoted, one value each
    WithoutRowid,
    TooManyFoods,       // the foods, the most allowed
    FoodTextTooLong,    // the column, the food's code, the most allowed
    // A read on a cartridge connection (common/cartridge_db.h):
    ReadTooSlow,        // the time budget in seconds, as the person reads it
    ValueTooBig,        // the most bytes allowed
};

using CartridgeCheckError = KindError<CartridgeCheckFailure>;

// No real diet has more foods than this; a bigger file is refused before its
// foods are read (a million rows would take more than a gigabyte of memory).
constexpr qint64 MAX_CARTRIDGE_FOODS = 200000;
// Longest text, in characters, of one value of the food table (names,
// categories, labels) and of the diet's name and version.
constexpr int MAX_FOOD_TEXT_LENGTH = 200;
constexpr int MAX_DIET_NAME_LENGTH = 80;
constexpr int MAX_DIET_FILTER_LENGTH = 64;
constexpr int MAX_CARTRIDGE_VERSION_LENGTH = 40;

// `cartutx_meta` and `alimentos` must be plain tables (when present: whether
// they are is each program's own first check): not views, not virtual tables,
// without generated or hidden columns and without triggers. Done before
// either is read, so that no view or generated column ever runs.
void check_cartridge_tables(SQLite::Database& db);

// Every (key, value) of `cartutx_meta` as text; a key that comes twice keeps
// its later value.
QMap<QString, QString> read_cartridge_meta(SQLite::Database& db);

// The diet's name, filter and version are not longer than their bounds.
void check_meta_texts(const QString& diet_name, const QString& diet_filter, const QString& version);

// The food table has every column any part of the engine reads and the diet
// filter column, at most MAX_CARTRIDGE_FOODS rows, and no text longer than
// MAX_FOOD_TEXT_LENGTH. Returns the number of foods.
qint64 check_food_table(SQLite::Database& db, const QString& diet_filter);

// Column names as SQLite compares them: only ASCII letters fold.
bool same_column_name(const QString& a, const QString& b);
