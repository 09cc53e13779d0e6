#pragma once
// The cartridge's column names and the SQL that reads its yes/no and number columns.
#include "common/cartridge_columns.h"

#include <QString>

// SQL that tells whether a column of `alimentos` (aliased `table`) says "SI":
// absent counts as "NO"; blanks around it are ignored; only ASCII letters fold.
inline QString sql_says_si(const QString& table, const QString& column)
{
    // The exact forms "SI" and "NO" are settled without building new strings,
    // which keeps a scan of the whole food table cheap.
    return QStringLiteral("(%1.\"%2\" = 'SI' OR (%1.\"%2\" IS NOT NULL AND %1.\"%2\" <> 'NO' AND "
                          "UPPER(TRIM(%1.\"%2\", ' ' || char(9, 10, 11, 12, 13))) = 'SI'))")
        .arg(table, column);
}

// SQL that reads a column as a number the way the food search does: stored
// numbers pass through; text is trimmed, a blank becomes 0, commas become
// points, and the longest leading decimal number gives the value (else 0).
inline QString sql_food_number(const QString& table, const QString& column)
{
    return QStringLiteral("(CASE WHEN typeof(%1.\"%2\") IN ('integer', 'real') THEN %1.\"%2\" "
                          "ELSE CAST(REPLACE(TRIM(IFNULL(%1.\"%2\", ''), ' ' || char(9, 10, 11, 12, 13)), ',', '.') "
                          "AS REAL) END)")
        .arg(table, column);
}
