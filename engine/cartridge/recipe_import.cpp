/*
 * Turns a semicolon-separated recipe text into stored recipes in two passes. First, every line is
 * split, checked and its food resolved to a code against the repository's non-recipe foods, with
 * lines grouped into recipes by name. Only when the whole text has passed does it open the
 * personal database and write the new recipes inside one transaction. A refusal at any point
 * throws before the commit, so the uncommitted transaction is rolled back when it goes out of
 * scope and nothing is kept. import_recipes_file only reads the bytes and hands them on;
 * import_summary turns the result into one Catalan sentence.
 */
#include "engine/cartridge/recipe_import.h"

#include "common/errors.h"
#include "common/plural.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/food_error.h"
#include "engine/cartridge/food_repository.h"
#include "engine/cartridge/own_foods.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <cmath>
#include <optional>

namespace {

// A line refused: its number first, then what its sentence names.
[[noreturn]] void refuse(FoodFailure failure, int line, QStringList values = {})
{
    // The line number always becomes the first placeholder of the sentence, ahead of whatever else
    // the failure names.
    values.prepend(QString::number(line));
    throw FoodError(failure, values, QStringLiteral("ImportError"));
}

// One line split at ";" outside double quotes; a quote inside a quoted field
// is written twice. Fields come back trimmed.
QStringList split_line(const QString& text, int line)
{
    QStringList fields;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, so the field "say ""hi""" reads as say
            // "hi".
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                current += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == u'"' && current.trimmed().isEmpty()) {
            current.clear();
            quoted = true;
        } else if (c == u';') {
            fields << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // Fields cannot span lines, because the caller splits at newlines first; a quote still open at
    // the end refuses the line.
    if (quoted) refuse(FoodFailure::ImportOpenQuote, line);
    // The last field is always appended, so n semicolons give n+1 fields.
    fields << current.trimmed();
    return fields;
}

std::optional<double> positive_number(const QString& text)
{
    bool ok = false;
    // A decimal comma is accepted, so "1,5" reads as 1.5. Zero, negative, NaN and infinite values
    // all come back empty.
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

bool is_header(const QStringList& fields)
{
    // The fields are already trimmed and compared in lower case, so " Recipe ;
    // PORTIONS;food;grams" still counts as the header.
    if (fields.size() != 4) return false;
    const QString joined = fields.join(QLatin1Char(';')).toLower();
    return joined == QStringLiteral("recipe;portions;food;grams") ||
           joined == QStringLiteral("recepta;racions;aliment;grams");
}

}  // namespace

RecipeImportResult import_recipes(const FoodRepository& foods, const QByteArray& utf8)
{
    QByteArray bytes = utf8;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    // Lines are split at LF only; the CR of a CRLF file is chopped per line below.
    const QStringList lines = text.split(QLatin1Char('\n'));

    // Every food the file may name: by code, and by Catalan name (a name two
    // foods share names neither).
    QHash<QString, FoodRow> by_code;
    QHash<QString, QList<QString>> by_name;
    // Recipe rows are left out, so an imported recipe cannot use another recipe as a food.
    for (const FoodRow& row : foods.search({.limit = -1})) {
        if (row.origin == FoodOrigin::recipe) continue;
        const QString code = row.code();
        // Rows with no code are skipped, and a code seen twice keeps its first row.
        if (code.isEmpty() || by_code.contains(code)) continue;
        by_code.insert(code, row);
        QList<QString>& named = by_name[row.alimento_cat];
        if (!named.contains(code)) named << code;
    }

    // recipe_at gives each recipe name's index in recipes; first_line keeps the line where that
    // name first appeared, for messages.
    QList<Recipe> recipes;  // in the order of their first line
    QHash<QString, qsizetype> recipe_at;
    QHash<QString, int> first_line;
    RecipeImportResult result;
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        QString raw = lines[i];
        if (raw.endsWith(QLatin1Char('\r'))) raw.chop(1);
        if (raw.trimmed().isEmpty()) continue;
        const QStringList fields = split_line(raw, line);
        // A header is skipped only before the first food line has been read; later on it is an
        // ordinary line and fails the number checks.
        if (result.lines == 0 && recipes.isEmpty() && is_header(fields)) continue;
        if (fields.size() != 4)
            refuse(FoodFailure::ImportFieldCount, line, {QString::number(fields.size())});
        // simplified() collapses inner blanks, so "Sopa  de peix" and "Sopa de peix" are one
        // recipe. The food field is only trimmed, so a food name must match exactly.
        const QString name = fields[0].simplified();
        if (name.isEmpty()) refuse(FoodFailure::ImportNameMissing, line);
        const std::optional<double> portions = positive_number(fields[1]);
        if (!portions) refuse(FoodFailure::ImportServingsInvalid, line, {fields[1]});
        const QString food = fields[2];
        if (food.isEmpty()) refuse(FoodFailure::ImportFoodMissing, line);
        const std::optional<double> grams = positive_number(fields[3]);
        if (!grams) refuse(FoodFailure::ImportGramsInvalid, line, {fields[3]});

        QString code;
        // A code is tried before a name, so text that is both is taken as a code.
        if (by_code.contains(food)) {
            code = food;
        } else if (const auto named = by_name.constFind(food); named != by_name.cend()) {
            if (named->size() > 1)
                refuse(FoodFailure::ImportFoodAmbiguous, line, {QString::number(named->size()), food});
            code = named->first();
        } else {
            refuse(FoodFailure::ImportFoodUnknown, line, {food});
        }

        auto at = recipe_at.constFind(name);
        if (at == recipe_at.cend()) {
            Recipe recipe;
            recipe.name = name;
            recipe.portions = *portions;
            recipe.notes = QCoreApplication::translate("RecipeImport", "Importada");
            // The index is the size before the append on the next line, so it points at the recipe
            // about to be added.
            at = recipe_at.insert(name, recipes.size());
            first_line.insert(name, line);
            recipes << recipe;
        } else if (recipes[*at].portions != *portions) {
            refuse(FoodFailure::ImportServingsDiffer, line,
                   {name, QString::number(recipes[*at].portions), QString::number(first_line.value(name)),
                    QString::number(*portions)});
        }
        // The food's Catalan name is stored with the ingredient as it stands at import time.
        recipes[*at].ingredients << RecipeIngredient{code, by_code.value(code).alimento_cat, *grams};
        ++result.lines;
    }
    // A text with only blank lines or a header has no recipe and is refused.
    if (recipes.isEmpty()) throw FoodError(FoodFailure::ImportNoRecipe, {}, QStringLiteral("ImportError"));

    SQLite::Database db = sqlite_util::open(foods.app_db());
    // The tables are ensured before the transaction starts, and the stored names are read inside
    // it, so the duplicate check sees the same state the writes go into.
    ensure_own_food_tables(db);
    SQLite::Transaction tx(db);
    QSet<QString> stored;
    for (const Recipe& recipe : read_recipes(db)) stored.insert(recipe.name);
    for (const Recipe& recipe : recipes) {
        // Only names already in the database are skipped; names within the file are already unique
        // through recipe_at.
        if (stored.contains(recipe.name)) {
            result.skipped << recipe.name;
            continue;
        }
        try {
            write_recipe(db, recipe);
        } catch (const AppError& e) {
            // The refusal is pinned to the recipe's first line. Throwing here leaves the
            // transaction uncommitted, so recipes written earlier in this loop are undone too.
            refuse(FoodFailure::ImportRecipeRefused, first_line.value(recipe.name), {e.message()});
        }
        result.added << recipe.name;
    }
    // The commit runs only after every recipe has been written or skipped.
    tx.commit();
    return result;
}

RecipeImportResult import_recipes_file(const FoodRepository& foods, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FoodError(FoodFailure::ImportUnreadable, {path, file.errorString()}, QStringLiteral("IOError"));
    return import_recipes(foods, file.readAll());
}

QString import_summary(const RecipeImportResult& result)
{
    const QString added = count_text(result.added.size(), QCoreApplication::translate("RecipeImport", "recepta nova"),
                                     QCoreApplication::translate("RecipeImport", "receptes noves"));
    // Without skips the summary is just the count, for instance "3 receptes noves." The second and
    // third forms add one or several skipped recipes.
    if (result.skipped.isEmpty()) return QCoreApplication::translate("RecipeImport", "%1.").arg(added);
    if (result.skipped.size() == 1)
        return QCoreApplication::translate("RecipeImport", "%1, 1 que ja hi era (no s'ha tornat a afegir).").arg(added);
    return QCoreApplication::translate("RecipeImport", "%1, %2 que ja hi eren (no s'han tornat a afegir).")
        .arg(added, QString::number(result.skipped.size()));
}
