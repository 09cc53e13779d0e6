/*
 * Turns food codes and portion grams into per-portion nutrient amounts from the cartridge's
 * alimentos table, and writes and reads the JSON text a snapshot is stored as.
 * nutrient_snapshots() does the work with one batched query per chunk of codes, and the
 * single-portion forms wrap it. snapshot_json() and parse_snapshot_json() both use the
 * NUTRIENT_COLUMNS names, so a key written by one is found again by the other through
 * nutrient_index().
 */
#include "engine/nutrition/nutrient_snapshot.h"

#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/foundation/format.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cmath>

namespace {

// Column 0 is the code as text and columns 1 to 39 are the nutrients in table order, which the
// reading loop relies on; there is one placeholder per code.
QString select_nutrients_sql(int code_count)
{
    QStringList columns;
    columns << QStringLiteral("CAST(%1 AS TEXT)").arg(sqlite_util::quote_identifier(col::CODIGO));
    for (const QString& column : NUTRIENT_COLUMNS) columns << sqlite_util::quote_identifier(column);
    QStringList marks(code_count, QStringLiteral("?"));
    // Codes are always compared as text: a cartridge may store them as numbers.
    return QStringLiteral("SELECT %1 FROM alimentos WHERE CAST(%2 AS TEXT) IN (%3)")
        .arg(columns.join(QStringLiteral(", ")), sqlite_util::quote_identifier(col::CODIGO),
             marks.join(QStringLiteral(", ")));
}

}  // namespace

QList<NutrientSnapshot> nutrient_snapshots(SQLite::Database& cartridge, const QList<SnapshotRequest>& portions)
{
    // Every entry starts all-absent, which is what a skipped or unknown portion keeps.
    QList<NutrientSnapshot> result(portions.size());
    QStringList wanted;
    QList<QString> codes(portions.size());
    for (int i = 0; i < portions.size(); ++i) {
        const QString code = portions[i].code.trimmed();
        const double grams = portions[i].grams;
        // !(grams > 0.0) also turns away NaN grams. Codes are trimmed and deduplicated so each
        // food is fetched once however many portions use it; an empty entry in codes marks a
        // skipped portion.
        if (code.isEmpty() || !(grams > 0.0)) continue;
        codes[i] = code;
        if (!wanted.contains(code)) wanted << code;
    }
    if (wanted.isEmpty()) return result;

    // SQLite reads a double-quoted name that is no column as a string literal,
    // so a missing nutrient column would silently give "no value" for every
    // food. Refuse such a cartridge instead.
    const QStringList present = sqlite_util::table_columns(cartridge, QStringLiteral("alimentos"));
    // The code column is checked along with the 39 nutrients, case-insensitively as SQLite treats
    // column names.
    for (const QString& needed : QStringList{col::CODIGO} + NUTRIENT_COLUMNS)
        if (!present.contains(needed, Qt::CaseInsensitive))
            throw AppError(QStringLiteral("El cartutx no té la columna «%1» a la taula d'aliments.").arg(needed));

    // Per-100 g amounts of the first row of each wanted code.
    QHash<QString, NutrientSnapshot> per_100g;
    // SQLite caps the number of bound values; a day never comes near it, but
    // chunks keep a huge list from failing.
    constexpr int CHUNK = 500;
    // Example: 1,200 distinct codes run as three queries, of 500, 500 and 200.
    for (int from = 0; from < wanted.size(); from += CHUNK) {
        const QStringList chunk = wanted.mid(from, CHUNK);
        SQLite::Statement query(cartridge, sqlite_util::s(select_nutrients_sql(int(chunk.size()))));
        for (int i = 0; i < chunk.size(); ++i) query.bind(i + 1, sqlite_util::s(chunk[i]));
        while (query.executeStep()) {
            const QString code = sqlite_util::text(query.getColumn(0));
            // A code found on several rows keeps the first row the query returns.
            if (per_100g.contains(code)) continue;
            NutrientSnapshot amounts;
            for (int n = 0; n < NUTRIENT_COLUMNS.size(); ++n)
                amounts[size_t(n)] = parse_food_number(sqlite_util::value(query.getColumn(n + 1)));
            per_100g.insert(code, amounts);
        }
    }

    for (int i = 0; i < portions.size(); ++i) {
        if (codes[i].isEmpty()) continue;
        const auto found = per_100g.constFind(codes[i]);
        if (found == per_100g.constEnd()) continue;
        for (size_t n = 0; n < found->size(); ++n)
            if ((*found)[n]) result[i][n] = *(*found)[n] * portions[i].grams / 100.0;
    }
    return result;
}

NutrientSnapshot nutrient_snapshot(SQLite::Database& cartridge, const QString& code, double grams)
{
    return nutrient_snapshots(cartridge, {SnapshotRequest{code, grams}}).first();
}

NutrientSnapshot nutrient_snapshot(const QString& food_db, const QString& code, double grams)
{
    // Checked before opening, so an empty request never touches the file; the connection closes
    // when it leaves scope.
    if (code.trimmed().isEmpty() || !(grams > 0.0)) return NutrientSnapshot{};
    SQLite::Database cartridge = sqlite_util::open(food_db, false, false);
    return nutrient_snapshot(cartridge, code, grams);
}

QString snapshot_json(const NutrientSnapshot& snapshot)
{
    QString out;
    // Only a capacity hint for 39 keys and numbers; the text may grow past it.
    out.reserve(1400);
    out += QLatin1Char('{');
    for (int n = 0; n < NUTRIENT_COLUMNS.size(); ++n) {
        if (n > 0) out += QLatin1String(", ");
        out += QLatin1Char('"') + NUTRIENT_COLUMNS.at(n) + QLatin1String("\": ");
        const auto& amount = snapshot[size_t(n)];
        // JSON has no infinities; an amount that overflowed is no amount.
        if (amount && std::isfinite(*amount))
            out += fmt::shortest(*amount);
        else
            out += QLatin1String("null");
    }
    out += QLatin1Char('}');
    return out;
}

std::optional<NutrientSnapshot> parse_snapshot_json(const QString& text)
{
    // Blank text is absent rather than a parse error.
    if (text.trimmed().isEmpty()) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    NutrientSnapshot snapshot;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const int n = nutrient_index(it.key());
        // Qt keeps every JSON number as a double, so integers such as 21 pass isDouble; strings,
        // booleans and null leave the slot absent.
        if (n >= 0 && it.value().isDouble()) snapshot[size_t(n)] = it.value().toDouble();
    }
    return snapshot;
}
