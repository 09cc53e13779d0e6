/*
 * Turns food codes and gram amounts into per-portion nutrient amounts, and writes and reads those
 * amounts as flat JSON. food_snapshots() expands personal recipes into their ingredients and sends
 * non-personal codes to nutrient_snapshots(). That function runs snapshots_from() inside the
 * cartridge connection, reading per-100 g values from the alimentos table. It then applies
 * personal-food values and sums recipe parts back into their portions. snapshot_json() writes keys
 * in NUTRIENT_COLUMNS order, which both flat readers try first, and text they refuse falls back to
 * QJsonDocument.
 */
#include "engine/nutrients/nutrient_snapshot.h"

#include "common/cartridge_db.h"
#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/foundation/amount_bounds.h"
#include "engine/nutrients/nutrient_error.h"
#include "engine/cartridge/own_foods.h"
#include "engine/foundation/format.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <charconv>
#include <cstring>
#include <cmath>

namespace {

// Builds one query for a chunk of codes. Column 0 is the code as text and column n + 1 is
// NUTRIENT_COLUMNS[n], which is how snapshots_from reads each row. For code_count 3 the filter
// ends in IN (?, ?, ?).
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

// The most 100 g of food can hold of a nutrient in its unit: every gram of
// it, or its weight in milligrams or micrograms.
double max_per_100g(const QString& column)
{
    // The gram cap is multiplied by 1000 for a _mg column and by 1000000 for a _ug column; any
    // other column is taken as grams.
    if (column.endsWith(QLatin1String("_mg"))) return MAX_GRAMS_PER_100G * 1e3;
    if (column.endsWith(QLatin1String("_ug"))) return MAX_GRAMS_PER_100G * 1e6;
    return MAX_GRAMS_PER_100G;
}

// Answers one snapshot per portion, in order. A portion with a blank code, non-positive grams (NaN
// included, since !(grams > 0.0) catches it) or a code absent from the cartridge keeps an
// all-empty snapshot. Codes are trimmed, and each distinct code is asked for once, however many
// portions share it.
QList<NutrientSnapshot> snapshots_from(SQLite::Database& cartridge, const QList<SnapshotRequest>& portions)
{
    QList<NutrientSnapshot> result(portions.size());
    QStringList wanted;
    QList<QString> codes(portions.size());
    for (int i = 0; i < portions.size(); ++i) {
        const QString code = portions[i].code.trimmed();
        const double grams = portions[i].grams;
        if (code.isEmpty() || !(grams > 0.0)) continue;
        codes[i] = code;
        if (!wanted.contains(code)) wanted << code;
    }
    // Nothing to read: the column check below is skipped too, so a request with no usable portion
    // never throws.
    if (wanted.isEmpty()) return result;

    // SQLite reads a double-quoted name that is no column as a string literal,
    // so a missing nutrient column would silently give "no value" for every
    // food. Refuse such a cartridge instead.
    const QStringList present = sqlite_util::table_columns(cartridge, QStringLiteral("alimentos"));
    // The check ignores case; the first missing name is carried in the NutrientError.
    for (const QString& needed : QStringList{col::CODIGO} + NUTRIENT_COLUMNS)
        if (!present.contains(needed, Qt::CaseInsensitive))
            throw NutrientError(NutrientFailure::ColumnMissing, {needed});

    // Per-100 g amounts of the first row of each wanted code.
    QHash<QString, NutrientSnapshot> per_100g;
    // SQLite caps the number of bound values; a day never comes near it, but
    // chunks keep a huge list from failing.
    constexpr int CHUNK = 500;
    // For 1200 distinct codes this runs three queries, of 500, 500 and 200 codes.
    for (int from = 0; from < wanted.size(); from += CHUNK) {
        const QStringList chunk = wanted.mid(from, CHUNK);
        SQLite::Statement query(cartridge, sqlite_util::s(select_nutrients_sql(int(chunk.size()))));
        for (int i = 0; i < chunk.size(); ++i) query.bind(i + 1, sqlite_util::s(chunk[i]));
        while (query.executeStep()) {
            const QString code = sqlite_util::text(query.getColumn(0));
            // Only the first row of a code counts; later rows with the same code are skipped.
            if (per_100g.contains(code)) continue;
            NutrientSnapshot amounts;
            for (int n = 0; n < NUTRIENT_COLUMNS.size(); ++n) {
                // A cell that parse_food_number cannot read stays empty rather than becoming zero.
                std::optional<double> amount = parse_food_number(sqlite_util::value(query.getColumn(n + 1)));
                // An infinite, negative or impossible amount is no amount.
                if (amount && !amount_in_range(*amount, max_per_100g(NUTRIENT_COLUMNS.at(n)))) amount.reset();
                amounts[size_t(n)] = amount;
            }
            per_100g.insert(code, amounts);
        }
    }

    // Scales per-100 g values to the portion: 12 per 100 g at 150 g gives 12 × 150 / 100 = 18.
    // Nutrients without a value stay empty.
    for (int i = 0; i < portions.size(); ++i) {
        if (codes[i].isEmpty()) continue;
        const auto found = per_100g.constFind(codes[i]);
        if (found == per_100g.constEnd()) continue;
        for (size_t n = 0; n < found->size(); ++n)
            if ((*found)[n]) result[i][n] = *(*found)[n] * portions[i].grams / 100.0;
    }
    return result;
}

}  // namespace

QList<NutrientSnapshot> nutrient_snapshots(CartridgeConnection& cartridge, const QList<SnapshotRequest>& portions)
{
    // The query runs inside the connection's run(), which hands over the open database.
    return cartridge.run([&](SQLite::Database& db) { return snapshots_from(db, portions); });
}

NutrientSnapshot nutrient_snapshot(CartridgeConnection& cartridge, const QString& code, double grams)
{
    // first() is always there, since one request gives a one-element list.
    return nutrient_snapshots(cartridge, {SnapshotRequest{code, grams}}).first();
}

NutrientSnapshot nutrient_snapshot(const QString& food_db, const QString& code, double grams)
{
    // Returns before opening the file when the portion could not be read anyway, so a blank code
    // never touches the database.
    if (code.trimmed().isEmpty() || !(grams > 0.0)) return NutrientSnapshot{};
    CartridgeConnection cartridge(food_db);
    return nutrient_snapshot(cartridge, code, grams);
}

QList<NutrientSnapshot> food_snapshots(CartridgeConnection* cartridge, SQLite::Database& personal,
                                       const QList<SnapshotRequest>& portions)
{
    bool any_personal = false;
    for (const SnapshotRequest& portion : portions)
        if (is_personal_code(portion.code)) any_personal = true;
    // With no personal code, the cartridge alone answers. Without a cartridge as well, every
    // snapshot is empty.
    if (!any_personal)
        return cartridge ? nutrient_snapshots(*cartridge, portions) : QList<NutrientSnapshot>(portions.size());

    // Personal foods and recipes are read whole and keyed by code; a later entry with the same
    // code replaces an earlier one.
    QHash<QString, NutrientAmounts> own;
    for (const OwnFood& food : read_own_foods(personal)) own.insert(food.code, food.nutrients);
    QHash<QString, Recipe> recipes;
    for (const Recipe& recipe : read_recipes(personal)) recipes.insert(recipe.code, recipe);

    // Every portion as the plain foods it is made of: (portion, code, grams).
    struct Part {
        int portion;
        QString code;
        double grams;
    };
    QList<Part> parts;
    QList<bool> summed(portions.size(), false);
    for (int i = 0; i < portions.size(); ++i) {
        const QString code = portions[i].code.trimmed();
        const double grams = portions[i].grams;
        if (code.isEmpty() || !(grams > 0.0)) continue;
        // A recipe becomes its ingredients scaled to the portion: in a 200 g recipe holding 50 g
        // of an ingredient, a 100 g portion takes 50 × 100 / 200 = 25 g of it. A recipe whose
        // total is not positive adds no parts, and its portion stays empty.
        if (const auto recipe = recipes.constFind(code); recipe != recipes.cend()) {
            summed[i] = true;
            const double total = recipe->total_grams();
            if (!(total > 0.0)) continue;
            for (const RecipeIngredient& ingredient : recipe->ingredients)
                parts << Part{i, ingredient.code.trimmed(), ingredient.grams * grams / total};
        } else {
            parts << Part{i, code, grams};
        }
    }
    QList<SnapshotRequest> from_cartridge;
    // Remembers which part each cartridge request came from, so the answers, returned in request
    // order, land on the right part.
    QList<int> cartridge_part;
    for (int k = 0; k < parts.size(); ++k)
        if (!is_personal_code(parts[k].code)) {
            from_cartridge << SnapshotRequest{parts[k].code, parts[k].grams};
            cartridge_part << k;
        }
    QList<NutrientSnapshot> part_amounts(parts.size());
    // Without a cartridge, the cartridge parts keep empty amounts.
    if (cartridge && !from_cartridge.isEmpty()) {
        const QList<NutrientSnapshot> read = nutrient_snapshots(*cartridge, from_cartridge);
        for (int j = 0; j < cartridge_part.size(); ++j) part_amounts[cartridge_part[j]] = read[j];
    }
    // Own foods are per 100 g like the cartridge and are scaled the same way. A code found in
    // neither place leaves its part empty.
    for (int k = 0; k < parts.size(); ++k) {
        const auto food = own.constFind(parts[k].code);
        if (food == own.cend()) continue;
        for (size_t n = 0; n < food->size(); ++n)
            if ((*food)[n]) part_amounts[k][n] = *(*food)[n] * parts[k].grams / 100.0;
    }

    QList<NutrientSnapshot> result(portions.size());
    for (int k = 0; k < parts.size(); ++k) {
        NutrientSnapshot& into = result[parts[k].portion];
        // A plain food is a single part and takes its amounts as they are. A recipe portion sums
        // its parts per nutrient: a nutrient stays empty only if no part has it, and parts missing
        // it count as zero.
        if (!summed[parts[k].portion]) {
            into = part_amounts[k];
            continue;
        }
        for (size_t n = 0; n < into.size(); ++n)
            if (part_amounts[k][n]) into[n] = into[n].value_or(0.0) + *part_amounts[k][n];
    }
    return result;
}

QString snapshot_json(const NutrientSnapshot& snapshot)
{
    QString out;
    out.reserve(1400);
    // Writes every nutrient in NUTRIENT_COLUMNS order, with empty ones as null. That order lets
    // both flat readers below match each key on the first try.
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

namespace {

// Only the four whitespace characters JSON allows between tokens.
bool is_space(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

char16_t unit_at(QStringView text, qsizetype i) { return text[i].unicode(); }
bool same_key(QStringView key, int n) { return key == NUTRIENT_COLUMNS.at(n); }
QString key_text(QStringView key) { return key.toString(); }

// Reads the form this program writes (a flat object of plain keys mapped to
// JSON numbers or null) without building a document: a year of saved items
// is read this way in one go. Anything else, also valid JSON of another
// shape, answers "not handled" and goes to the full reader.
template <typename View>
bool parse_flat_snapshot(View text, NutrientSnapshot& snapshot)
{
    auto at = [&text](qsizetype k) { return unit_at(text, k); };
    qsizetype i = 0;
    const qsizetype size = text.size();
    int expected = 0;
    auto skip = [&] {
        while (i < size && is_space(at(i))) ++i;
    };
    skip();
    if (i >= size || at(i) != u'{') return false;
    ++i;
    skip();
    // An empty object is accepted and leaves every nutrient empty.
    if (i < size && at(i) == u'}') {
        ++i;
        skip();
        return i == size;
    }
    while (true) {
        // Keys with escapes are refused here and left to the full reader.
        if (i >= size || at(i) != u'"') return false;
        const qsizetype key_start = ++i;
        while (i < size && at(i) != u'"') {
            if (at(i) == u'\\') return false;
            ++i;
        }
        if (i >= size) return false;
        // Stored keys come in table order: try the expected one before the
        // lookup, which would need a string of its own.
        const View key = text.sliced(key_start, i - key_start);
        const int index = expected < NUTRIENT_COLUMNS.size() && same_key(key, expected)
                              ? expected
                              : nutrient_index(key_text(key));
        // An unknown key gives index -1. Its value is still parsed to keep the position in step
        // and then dropped, and the next guess starts again at the first column.
        expected = index + 1;
        ++i;
        skip();
        if (i >= size || at(i) != u':') return false;
        ++i;
        skip();
        // null clears the nutrient, so a repeated key ends with its last value.
        if (i + 4 <= size && at(i) == u'n' && at(i + 1) == u'u' && at(i + 2) == u'l' && at(i + 3) == u'l') {
            if (index >= 0) snapshot[size_t(index)].reset();
            i += 4;
        } else {
            // A JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
            char buffer[64];
            int length = 0;
            // Copies matching characters into the buffer and stops once it holds 63, so the check
            // further down can tell that the number did not fit.
            auto take = [&](auto accept) {
                int taken = 0;
                while (i < size && length < 63 && accept(at(i))) {
                    buffer[length++] = char(at(i++));
                    ++taken;
                }
                return taken;
            };
            auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
            if (i < size && at(i) == u'-') {
                buffer[length++] = '-';
                ++i;
            }
            // A leading 0 stands alone: in "01" the 1 is neither a comma nor a closing brace, so
            // the object is refused.
            if (i < size && at(i) == u'0') {
                buffer[length++] = '0';
                ++i;
            } else if (take(digit) == 0) {
                return false;
            }
            if (i < size && at(i) == u'.') {
                buffer[length++] = '.';
                ++i;
                if (take(digit) == 0) return false;
            }
            if (i < size && (at(i) == u'e' || at(i) == u'E')) {
                buffer[length++] = 'e';
                ++i;
                if (i < size && (at(i) == u'+' || at(i) == u'-')) buffer[length++] = char(at(i++));
                if (take(digit) == 0) return false;
            }
            // A number that filled the buffer may have been cut short, so it is refused rather
            // than read in part.
            if (length >= 63) return false;
            double value = 0.0;
            const auto result = std::from_chars(buffer, buffer + length, value);
            // from_chars must use every copied character. Out-of-range values such as 1e400 fail
            // here and send the text to the full reader.
            if (result.ec != std::errc() || result.ptr != buffer + length) return false;
            if (index >= 0) snapshot[size_t(index)] = value;
        }
        skip();
        if (i < size && at(i) == u',') {
            ++i;
            skip();
            continue;
        }
        if (i < size && at(i) == u'}') {
            ++i;
            skip();
            // Anything but whitespace after the closing brace makes the whole text unhandled.
            return i == size;
        }
        return false;
    }
}

// The same reader over UTF-8 bytes, written for speed: ten years of items are
// summed through it. Keys are first tried as the expected one in place, and
// numbers are converted where they lie. Accepts exactly what the reader above
// accepts.
bool parse_flat_snapshot_utf8(QByteArrayView text, NutrientSnapshot& snapshot)
{
    // The column names as UTF-8, built once on the first call, so the expected key can be compared
    // byte for byte.
    static const QList<QByteArray> keys = [] {
        QList<QByteArray> out;
        for (const QString& column : NUTRIENT_COLUMNS) out << column.toUtf8();
        return out;
    }();
    const char* p = text.data();
    const char* const end = p + text.size();
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto skip = [&] {
        while (p < end && space(*p)) ++p;
    };
    int expected = 0;
    skip();
    if (p >= end || *p != '{') return false;
    ++p;
    skip();
    if (p < end && *p == '}') {
        ++p;
        skip();
        return p == end;
    }
    while (true) {
        if (p >= end || *p != '"') return false;
        ++p;
        int index = -1;
        const QByteArray* guess = expected < keys.size() ? &keys.at(expected) : nullptr;
        // The guess needs room for the key and its closing quote, and the quote must follow
        // directly. A longer key that only starts with the guess therefore falls through to the
        // full scan.
        if (guess && end - p > guess->size() && std::memcmp(p, guess->constData(), size_t(guess->size())) == 0 &&
            p[guess->size()] == '"') {
            index = expected;
            p += guess->size();
        } else {
            const char* key_start = p;
            while (p < end && *p != '"') {
                if (*p == '\\') return false;
                ++p;
            }
            if (p >= end) return false;
            // Any other key is decoded and looked up; an unknown one gives -1 and resets the guess
            // to the first column.
            index = nutrient_index(QString::fromUtf8(key_start, p - key_start));
        }
        expected = index + 1;
        ++p;  // the closing quote
        skip();
        if (p >= end || *p != ':') return false;
        ++p;
        skip();
        // As in the reader above, null clears the nutrient.
        if (end - p >= 4 && std::memcmp(p, "null", 4) == 0) {
            if (index >= 0) snapshot[size_t(index)].reset();
            p += 4;
        } else {
            // A JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
            const char* number = p;
            if (p < end && *p == '-') ++p;
            if (p < end && *p == '0') {
                ++p;
            } else {
                const char* digits = p;
                while (p < end && digit(*p)) ++p;
                if (p == digits) return false;
            }
            if (p < end && *p == '.') {
                const char* digits = ++p;
                while (p < end && digit(*p)) ++p;
                if (p == digits) return false;
            }
            if (p < end && (*p == 'e' || *p == 'E')) {
                ++p;
                if (p < end && (*p == '+' || *p == '-')) ++p;
                const char* digits = p;
                while (p < end && digit(*p)) ++p;
                if (p == digits) return false;
            }
            // The reader above copies at most 62 characters of a number.
            if (p - number >= 63) return false;
            double value = 0.0;
            // Converts the number where it lies, from its first character to the current position,
            // without copying it.
            const auto result = std::from_chars(number, p, value);
            if (result.ec != std::errc() || result.ptr != p) return false;
            if (index >= 0) snapshot[size_t(index)] = value;
        }
        skip();
        if (p < end && *p == ',') {
            ++p;
            skip();
            continue;
        }
        if (p < end && *p == '}') {
            ++p;
            skip();
            return p == end;
        }
        return false;
    }
}

}  // namespace

std::optional<NutrientSnapshot> parse_snapshot_json(const QString& text)
{
    // Blank text is no snapshot. Otherwise the UTF-16 reader tries first, and only text it refuses
    // is converted to UTF-8 for parse_snapshot_utf8, whose flat reader runs again before the full
    // parse.
    if (text.trimmed().isEmpty()) return std::nullopt;
    NutrientSnapshot fast;
    if (parse_flat_snapshot(QStringView(text), fast)) return fast;
    return parse_snapshot_json(text.toUtf8());
}

std::optional<NutrientSnapshot> parse_snapshot_json(const QByteArray& utf8) { return parse_snapshot_utf8(utf8); }

std::optional<NutrientSnapshot> parse_snapshot_utf8(QByteArrayView utf8)
{
    if (utf8.trimmed().isEmpty()) return std::nullopt;
    NutrientSnapshot fast;
    if (parse_flat_snapshot_utf8(utf8, fast)) return fast;
    // The full reader takes any JSON object. Keys it does not know and values that are not numbers
    // are skipped, and null leaves the nutrient empty. Invalid JSON, or a top value that is not an
    // object, gives no snapshot.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(utf8.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    NutrientSnapshot snapshot;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const int n = nutrient_index(it.key());
        if (n >= 0 && it.value().isDouble()) snapshot[size_t(n)] = it.value().toDouble();
    }
    return snapshot;
}
