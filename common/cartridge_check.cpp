#include "common/cartridge_check.h"

#include "common/cartridge_columns.h"
#include "common/errors.h"
#include "common/sqlite_util.h"

#include <QStringList>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>

namespace {

const QString META = QStringLiteral("cartutx_meta");
const QString FOODS = QStringLiteral("alimentos");

QByteArray ascii_folded(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    for (char& c : bytes)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return bytes;
}

[[noreturn]] void refuse(CartridgeCheckFailure failure, const QStringList& values = {})
{
    throw CartridgeCheckError(failure, values, QStringLiteral("ValueError"));
}

// One of the two tables, as sqlite_master describes it; the names compare the
// way SQLite compares them.
void check_table(SQLite::Database& db, const QString& table)
{
    SQLite::Statement entry(db, "SELECT type, IFNULL(sql, '') FROM sqlite_master "
                                "WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE");
    entry.bind(1, sqlite_util::s(table));
    if (!entry.executeStep()) return;  // missing: each program says so in its own words
    const QString type = sqlite_util::text(entry.getColumn(0));
    const QString sql = sqlite_util::text(entry.getColumn(1)).simplified();
    if (type == QLatin1String("view"))
        refuse(CartridgeCheckFailure::TableIsView, {table});
    if (sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
        refuse(CartridgeCheckFailure::TableIsVirtual, {table});

    // table_xinfo marks each column: 0 a plain one, 1 hidden, 2 and 3 generated.
    SQLite::Statement columns(db, sqlite_util::s(QStringLiteral("PRAGMA table_xinfo(%1)")
                                                     .arg(sqlite_util::quote_identifier(table))));
    while (columns.executeStep())
        if (columns.getColumn(6).getInt() != 0)
            refuse(CartridgeCheckFailure::HiddenColumn, {table, sqlite_util::text(columns.getColumn(1))});

    SQLite::Statement triggers(db, "SELECT name FROM sqlite_master WHERE type = 'trigger' "
                                   "AND tbl_name = ? COLLATE NOCASE LIMIT 1");
    triggers.bind(1, sqlite_util::s(table));
    if (triggers.executeStep())
        refuse(CartridgeCheckFailure::HasTriggers, {table, sqlite_util::text(triggers.getColumn(0))});
}

}  // namespace

bool same_column_name(const QString& a, const QString& b) { return ascii_folded(a) == ascii_folded(b); }

void check_cartridge_tables(SQLite::Database& db)
{
    check_table(db, META);
    check_table(db, FOODS);
}

QMap<QString, QString> read_cartridge_meta(SQLite::Database& db)
{
    QMap<QString, QString> meta;
    SQLite::Statement rows(db, "SELECT CAST(key AS TEXT), CAST(value AS TEXT) FROM cartutx_meta ORDER BY rowid");
    while (rows.executeStep()) meta.insert(sqlite_util::text(rows.getColumn(0)), sqlite_util::text(rows.getColumn(1)));
    return meta;
}

void check_meta_texts(const QString& diet_name, const QString& diet_filter, const QString& version)
{
    const struct {
        const char* key;
        const QString& value;
        int limit;
    } texts[] = {{"diet_name", diet_name, MAX_DIET_NAME_LENGTH},
                 {"diet_filter", diet_filter, MAX_DIET_FILTER_LENGTH},
                 {"cartutx_version", version, MAX_CARTRIDGE_VERSION_LENGTH}};
    for (const auto& text : texts)
        if (text.value.size() > text.limit)
            refuse(CartridgeCheckFailure::MetaTextTooLong,
                   {QLatin1String(text.key), QString::number(text.value.size()), QString::number(text.limit)});
}

qint64 check_food_table(SQLite::Database& db, const QString& diet_filter)
{
    const QStringList present = sqlite_util::table_columns(db, FOODS);
    QStringList required = col::all_food_columns();
    required << diet_filter;
    QStringList missing;
    for (const QString& column : required) {
        const bool found = std::any_of(present.cbegin(), present.cend(),
                                       [&](const QString& name) { return same_column_name(name, column); });
        if (!found) missing << QStringLiteral("«%1»").arg(column);
    }
    if (missing.size() == 1) refuse(CartridgeCheckFailure::ColumnMissing, missing);
    if (!missing.isEmpty()) refuse(CartridgeCheckFailure::ColumnsMissing, missing);

    // The food search keeps equal names in the table's own order, by rowid.
    try {
        SQLite::Statement rowid(db, "SELECT rowid FROM alimentos LIMIT 0");
    } catch (const SQLite::Exception&) {
        refuse(CartridgeCheckFailure::WithoutRowid);
    }

    // Counted before anything is read row by row: a huge table is refused
    // without reading its foods.
    qint64 foods = 0;
    {
        SQLite::Statement count(db, "SELECT COUNT(*) FROM alimentos");
        if (count.executeStep()) foods = count.getColumn(0).getInt64();
    }
    if (foods > MAX_CARTRIDGE_FOODS)
        refuse(CartridgeCheckFailure::TooManyFoods, {QString::number(foods), QString::number(MAX_CARTRIDGE_FOODS)});

    // Every value of the food table is short; the first one that is not is named.
    // Only texts and blobs are measured: a number's written form is far
    // shorter than the bound, and writing out every number of a large
    // cartridge to measure it took most of the engine's start.
    static_assert(MAX_FOOD_TEXT_LENGTH >= 40, "a number written out must stay within the bound");
    QStringList too_long;
    QStringList which;
    for (const QString& column : required) {
        const QString quoted = sqlite_util::quote_identifier(column);
        // One pass of arg(): a column name holding "%2" stays as it is.
        const QString test = QStringLiteral("(typeof(%1) IN ('text', 'blob') AND length(%1) > %2)")
                                 .arg(quoted, QString::number(MAX_FOOD_TEXT_LENGTH));
        too_long << test;
        which << QStringLiteral("WHEN %1 THEN %2")
                     .arg(test, QStringLiteral("'") + QString(column).replace(QLatin1Char('\''), QLatin1String("''")) +
                                    QStringLiteral("'"));
    }
    SQLite::Statement longest(
        db, sqlite_util::s(QStringLiteral("SELECT CASE %1 END, substr(CAST(%2 AS TEXT), 1, 40) FROM alimentos "
                                          "WHERE %3 LIMIT 1")
                               .arg(which.join(QLatin1Char(' ')), sqlite_util::quote_identifier(col::CODIGO),
                                    too_long.join(QStringLiteral(" OR ")))));
    if (longest.executeStep())
        refuse(CartridgeCheckFailure::FoodTextTooLong, {sqlite_util::text(longest.getColumn(0)),
                                                        sqlite_util::text(longest.getColumn(1)),
                                                        QString::number(MAX_FOOD_TEXT_LENGTH)});
    return foods;
}
