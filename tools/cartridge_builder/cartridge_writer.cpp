/*
 * Turns a parsed CSV table of foods into a cartridge SQLite database. write_cartridge checks the
 * diet settings and the output name, maps each engine column to its CSV index, and then validates
 * and converts every row in memory before touching the disk. The rows are written in one
 * transaction to a .part file beside the output. That file is checked with read_cartridge_config
 * and only then renamed over the output path. The helpers in the anonymous namespace turn each
 * cell into a number, a missing marker or a SI/NO verdict, and raise errors tagged CartridgeError
 * that name the CSV line and column.
 */
#include "tools/cartridge_builder/cartridge_writer.h"

#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/own_foods.h"
#include "engine/foundation/cartridge_config.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace {

// Every build error is thrown from here as an AppError tagged CartridgeError, which stops the
// build.
[[noreturn]] void fail(const QString& message) { throw AppError(message, QStringLiteral("CartridgeError")); }

// Prefixes the message with the CSV line and column, for example línia 12, columna "Sodio_mg".
[[noreturn]] void fail_at(const CsvRow& row, const QString& column, const QString& what)
{
    fail(QStringLiteral("línia %1, columna \"%2\": %3").arg(row.line).arg(column, what));
}

// Energy and the nutrient columns are numeric: they become REAL columns and go through
// numeric_cell, while all other columns are text.
bool is_numeric_column(const QString& column) { return column == col::ENERGIA || col::NUTRIENTS.contains(column); }

// A plain decimal number as the data files write them (12, 0.5, 100.00).
// Commas, units and exponents are refused so that a typo cannot slip in.
std::optional<double> parse_number(const QString& text)
{
    // 12 and 0.5 match. 1,5, 1e3, .5 and 12. do not. A leading minus still matches here, so
    // numeric_cell can give its own message for negative values.
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    return text.toDouble();
}

// Markers the source may use instead of a figure: all mean "no value".
bool is_missing_marker(const QString& text)
{
    // The comparison ignores case, so N/D and TR also count as missing.
    const QString t = text.toLower();
    return t.isEmpty() || t == QStringLiteral("n/d") || t == QStringLiteral("tr.") || t == QStringLiteral("tr");
}

// Energy may never be missing. Other missing cells keep their marker text, and an empty cell
// becomes MISSING_VALUE_MARKER, so a REAL column can hold text there. Present values must be plain
// non-negative numbers.
QVariant numeric_cell(const CsvRow& row, const QString& column, const QString& text)
{
    if (is_missing_marker(text)) {
        if (column == col::ENERGIA) fail_at(row, column, QStringLiteral("falta l'energia de l'aliment"));
        return text.isEmpty() ? MISSING_VALUE_MARKER : text;
    }
    const std::optional<double> value = parse_number(text);
    if (!value)
        fail_at(row, column,
                QStringLiteral("\"%1\" no és un nombre (escriu-lo amb punt decimal, o deixa la cel·la buida si no hi ha "
                               "dada)")
                    .arg(text));
    if (*value < 0) fail_at(row, column, QStringLiteral("\"%1\" no pot ser negatiu").arg(text));
    return *value;
}

// Ignores case and surrounding spaces, so si and No are accepted. Anything else, an empty cell
// included, stops the build.
bool admitted_value(const CsvRow& row, const QString& column, const QString& text)
{
    const QString t = text.trimmed().toUpper();
    if (t == QStringLiteral("SI")) return true;
    if (t == QStringLiteral("NO")) return false;
    fail_at(row, column, QStringLiteral("s'esperava SI o NO i hi ha \"%1\"").arg(text));
}

// The code column is the primary key, so SQLite would also reject a duplicate code, although the
// row loop refuses one first.
QString column_type(const QString& column)
{
    if (column == col::CODIGO) return QStringLiteral("TEXT PRIMARY KEY");
    return is_numeric_column(column) ? QStringLiteral("REAL") : QStringLiteral("TEXT");
}

}  // namespace

// Returns how many foods were written and how many the diet admits.
BuildSummary write_cartridge(const CsvTable& table, const DietSpec& diet, const QString& out_path)
{
    const QString diet_name = diet.diet_name.trimmed();
    if (diet_name.isEmpty()) fail(QStringLiteral("cal un nom de dieta (--diet-name) que no sigui buit"));
    if (!valid_diet_filter(diet.diet_filter))
        fail(QStringLiteral("el filtre \"%1\" no és vàlid: ha de ser \"filtro_\" seguit de lletres ASCII, xifres o "
                            "guions baixos")
                 .arg(diet.diet_filter));
    // The CARTUTX_ prefix is checked on the file name alone, and the .db ending on the whole path.
    if (!QFileInfo(out_path).fileName().startsWith(QStringLiteral("CARTUTX_")) || !out_path.endsWith(QStringLiteral(".db")))
        fail(QStringLiteral("el fitxer de sortida ha de dir-se CARTUTX_<nom>.db: %1").arg(out_path));

    // Every column the engine selects must come from the CSV.
    const QStringList columns = col::all_food_columns();
    QHash<QString, int> source;
    for (const QString& c : columns) {
        const int index = table.column(c);
        if (index < 0) fail(QStringLiteral("al CSV li falta la columna \"%1\"").arg(c));
        source.insert(c, index);
    }
    const int provenance = table.column(PROVENANCE_COLUMN);
    // When no admit column is given, the SI/NO verdict is read from the column named by the diet
    // filter itself.
    const QString admit_column = diet.admit_column.isEmpty() ? diet.diet_filter : diet.admit_column;
    const int admit_index = table.column(admit_column);
    if (admit_index < 0)
        fail(QStringLiteral("al CSV li falta la columna \"%1\", que diu quins aliments admet la dieta").arg(admit_column));
    // This index is only used when the diet sets a sodium maximum.
    const int sodium_index = source.value(QStringLiteral("Sodio_mg"));

    // Check every row before touching the disk.
    QList<QVariantList> values;
    QHash<QString, int> code_lines;
    BuildSummary summary;
    for (const CsvRow& row : table.rows) {
        // Codes are trimmed before the empty, prefix and duplicate checks, so " 1001" and "1001"
        // are the same code.
        const QString code = row.fields[source[col::CODIGO]].trimmed();
        if (code.isEmpty()) fail_at(row, col::CODIGO, QStringLiteral("l'aliment no té codi"));
        // These prefixes name the person's own foods and recipes in the engine.
        if (is_personal_code(code))
            fail_at(row, col::CODIGO,
                    QStringLiteral("el codi %1 comença com els dels aliments propis (%2) o de les receptes (%3)")
                        .arg(code, OWN_FOOD_PREFIX, RECIPE_PREFIX));
        // code_lines keeps the line of the first row with each code, so the error can name both
        // lines.
        if (code_lines.contains(code))
            fail_at(row, col::CODIGO,
                    QStringLiteral("el codi %1 ja és el de l'aliment de la línia %2").arg(code).arg(code_lines[code]));
        code_lines.insert(code, row.line);
        if (row.fields[source[col::ALIMENTO]].trimmed().isEmpty())
            fail_at(row, col::ALIMENTO, QStringLiteral("l'aliment no té nom"));

        QVariantList out;
        for (const QString& c : columns) {
            const QString text = row.fields[source[c]].trimmed();
            // Values are stored in the order of columns, which is the order the INSERT binds them
            // later.
            out << (c == col::CODIGO ? QVariant(code) : is_numeric_column(c) ? numeric_cell(row, c, text) : QVariant(text));
        }
        // The provenance column is optional. When present, it is appended after the engine
        // columns, matching out_columns.
        if (provenance >= 0) out << row.fields[provenance].trimmed();

        bool admitted = admitted_value(row, admit_column, row.fields[admit_index]);
        // A sodium limit can only turn SI into NO. With a limit of 400, a food at 450 mg, or one
        // whose sodium cell is missing or not a plain number, is written as NO.
        if (admitted && diet.max_sodium_mg) {
            const std::optional<double> sodium = parse_number(row.fields[sodium_index].trimmed());
            admitted = sodium && *sodium <= *diet.max_sodium_mg;
        }
        // The verdict is stored as the same SI or NO text the CSV uses.
        out << QString(admitted ? QStringLiteral("SI") : QStringLiteral("NO"));
        values << out;
        ++summary.foods;
        if (admitted) ++summary.admitted;
    }
    // A table with headers but no rows passes every column check, so an empty table is only caught
    // after the loop.
    if (summary.foods == 0) fail(QStringLiteral("el CSV no té cap aliment"));

    QStringList out_columns = columns;
    if (provenance >= 0) out_columns << PROVENANCE_COLUMN;
    // The verdict column is always named after the diet filter, whatever column it was read from.
    out_columns << diet.diet_filter;

    // Building in a separate .part file leaves an existing cartridge untouched until the new one
    // has passed every check. Any .part file left from an earlier run is removed first.
    const QString partial = out_path + QStringLiteral(".part");
    QFile::remove(partial);
    try {
        // Foreign keys are off, and every write shares one transaction. Nothing lands in the file
        // unless tx.commit() runs, and an exception rolls the transaction back when tx is
        // destroyed.
        SQLite::Database db = sqlite_util::open(partial, /*read_write=*/true, /*foreign_keys=*/false);
        SQLite::Transaction tx(db);
        db.exec("CREATE TABLE cartutx_meta (key TEXT PRIMARY KEY, value TEXT)");
        SQLite::Statement meta(db, "INSERT INTO cartutx_meta (key, value) VALUES (?, ?)");
        // The statement is reset after each key-value pair so it can be reused for the next one.
        auto put = [&](const char* key, const QString& value) {
            meta.bind(1, key);
            meta.bind(2, value.toStdString());
            meta.exec();
            meta.reset();
        };
        put("diet_name", diet_name);
        put("diet_filter", diet.diet_filter);
        // cartutx_version is only stored when the spec gives a non-blank version.
        if (!diet.version.trimmed().isEmpty()) put("cartutx_version", diet.version.trimmed());

        QStringList definitions, quoted, marks;
        for (const QString& c : out_columns) {
            // Every column name goes through quote_identifier before it is put into the SQL text.
            quoted << sqlite_util::quote_identifier(c);
            definitions << quoted.last() + QLatin1Char(' ') + column_type(c);
            marks << QStringLiteral("?");
        }
        db.exec(sqlite_util::s(QStringLiteral("CREATE TABLE alimentos (%1)").arg(definitions.join(QStringLiteral(", ")))));
        SQLite::Statement insert(db, sqlite_util::s(QStringLiteral("INSERT INTO alimentos (%1) VALUES (%2)")
                                                        .arg(quoted.join(QStringLiteral(", ")),
                                                             marks.join(QStringLiteral(", ")))));
        for (const QVariantList& row : values) {
            // SQLite placeholders are numbered from 1, hence i + 1.
            for (int i = 0; i < row.size(); ++i) sqlite_util::bind(insert, i + 1, row[i]);
            insert.exec();
            insert.reset();
        }
        tx.commit();
    } catch (const SQLite::Exception& e) {
        QFile::remove(partial);
        fail(QStringLiteral("no s'ha pogut escriure %1: %2").arg(partial, QString::fromUtf8(e.what())));
    }

    // Checked the way both programs will check it before they read a food: a
    // file they would refuse (a name too long, too many foods) is never written.
    if (const CartridgeConfig check = read_cartridge_config(partial); !check.ok) {
        QFile::remove(partial);
        fail(check.error());
    }

    // The old output is removed first because QFile::rename does not overwrite an existing file.
    if (QFile::exists(out_path) && !QFile::remove(out_path)) {
        QFile::remove(partial);
        fail(QStringLiteral("no es pot substituir %1").arg(out_path));
    }
    if (!QFile::rename(partial, out_path)) {
        QFile::remove(partial);
        fail(QStringLiteral("no es pot crear %1").arg(out_path));
    }
    return summary;
}
