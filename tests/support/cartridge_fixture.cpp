/*
 * Writes throwaway SQLite cartridges from a CartridgeSpec. build_cartridge makes an optional
 * key/value meta table and an alimentos table whose columns are the real cartridge columns, minus
 * the dropped ones, plus the filter column and any key a row sets, then fills it row by row in one
 * transaction. food() assembles a single row map, and build_minimal_cartridge runs eight fixed
 * foods through build_cartridge with the default spec.
 */
#include "tests/support/cartridge_fixture.h"

#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"

#include <QDir>
#include <QFile>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace fixture {

QString build_cartridge(const QString& dir, const CartridgeSpec& recipe, const QString& file_name)
{
    const QString path = QDir(dir).filePath(file_name);
    // Removing the old file first lets a rebuild in the same folder start from an empty database,
    // where the CREATE TABLE statements below would otherwise meet tables that already exist.
    QFile::remove(path);
    SQLite::Database db = sqlite_util::open(path);
    // Nothing is committed until the end, so a failure partway leaves no half-built tables
    // committed.
    SQLite::Transaction tx(db);

    if (recipe.with_meta) {
        db.exec("CREATE TABLE cartutx_meta (key TEXT, value TEXT)");
        SQLite::Statement insert(db, "INSERT INTO cartutx_meta (key, value) VALUES (?, ?)");
        auto put = [&](const char* key, const QString& value) {
            insert.bind(1, key);
            insert.bind(2, value.toStdString());
            insert.exec();
            // Resetting lets the same prepared statement be bound again for the next key.
            insert.reset();
        };
        put("diet_name", recipe.diet_name);
        put("diet_filter", recipe.diet_filter);
        if (!recipe.version.isNull()) put("cartutx_version", recipe.version);
    }

    QStringList columns = col::all_food_columns();
    // Dropping happens before row keys are merged, so a dropped column comes back if some food row
    // sets it.
    for (const QString& drop : recipe.drop_columns) columns.removeAll(drop);
    if (recipe.with_filter_column && !columns.contains(recipe.diet_filter)) columns << recipe.diet_filter;
    // Extra keys are appended in map key order (sorted), after the real columns, each only once
    // however many rows use it.
    for (const QVariantMap& row : recipe.foods)
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            if (!columns.contains(it.key())) columns << it.key();

    QStringList quoted;
    // Column names come from callers and may be arbitrary, so each is quoted before going into the
    // SQL text.
    for (const QString& c : columns) quoted << sqlite_util::quote_identifier(c);
    db.exec(("CREATE TABLE alimentos (" + quoted.join(QStringLiteral(", ")) + ")").toStdString());

    // One placeholder per column, so three columns give "?, ?, ?", matching the bind positions i +
    // 1 below.
    QStringList marks(columns.size(), QStringLiteral("?"));
    SQLite::Statement insert(db, ("INSERT INTO alimentos (" + quoted.join(QStringLiteral(", ")) + ") VALUES (" +
                                  marks.join(QStringLiteral(", ")) + ")")
                                     .toStdString());
    for (const QVariantMap& row : recipe.foods) {
        for (int i = 0; i < columns.size(); ++i) {
            // A column the row does not set yields an invalid QVariant, which the spec treats as
            // NULL.
            QVariant value = row.value(columns[i]);
            // Only an absent filter key defaults to "SI"; a row that sets the filter, even to an
            // invalid value, keeps what it set.
            if (columns[i] == recipe.diet_filter && !row.contains(columns[i])) value = QStringLiteral("SI");
            sqlite_util::bind(insert, i + 1, value);
        }
        insert.exec();
        insert.reset();
    }
    tx.commit();
    return path;
}

QVariantMap food(const QString& code, const QString& name, const QString& category, const QVariant& kcal,
                 const QVariantMap& extra)
{
    // The extras are copied first, so the four fixed columns override any same-named key in extra.
    QVariantMap row = extra;
    row.insert(col::CODIGO, code);
    row.insert(col::ALIMENTO, name);
    row.insert(col::CATEGORIA, category);
    row.insert(col::ENERGIA, kcal);
    return row;
}

QString build_minimal_cartridge(const QString& dir, const QString& file_name)
{
    CartridgeSpec recipe;
    // Frequency, satiety and meal use are the same for every food; the last argument is the
    // automatic-use flag, which only the olive oil sets to "NO".
    auto f = [](const QString& code, const QString& es, const QString& ca, const QString& cat, double kcal,
                double prot, double carbs, double fat, double fiber, const QString& auto_ok) {
        return food(code, es, cat, kcal,
                    {{col::ALIMENTO_CAT, ca},
                     {col::PROTEINAS, prot},
                     {col::HIDRATOS, carbs},
                     {col::GRASA, fat},
                     {col::FIBRA, fiber},
                     {col::FRECUENCIA, QStringLiteral("HABITUAL")},
                     {col::SACIEDAD, QStringLiteral("Media")},
                     {col::USO_COMIDA, QStringLiteral("Cualquiera")},
                     {col::APTO_AUTO, auto_ok}});
    };
    recipe.foods = {
        f("10305", "Pan integral", "Pa integral", "Cereales", 247, 13, 41, 3.4, 7, "SI"),
        f("20101", "Manzana", "Poma", "Frutas", 52, 0.3, 14, 0.2, 2.4, "SI"),
        f("30201", "Yogur natural desnatado", "Iogurt natural desnatat", "Lácteos", 56, 5.7, 7.7, 0.2, 0, "SI"),
        f("40110", "Pechuga de pollo", "Pit de pollastre", "Carnes", 120, 22.5, 0, 2.6, 0, "SI"),
        f("50120", "Merluza", "Lluç", "Pescados", 86, 17.8, 0, 1.3, 0, "SI"),
        f("60105", "Lentejas cocidas", "Llenties cuites", "Legumbres", 116, 9, 16.3, 0.4, 7.9, "SI"),
        f("70101", "Aceite de oliva virgen extra", "Oli d'oliva verge extra", "Grasas", 884, 0, 0, 100, 0, "NO"),
        f("80110", "Tomate", "Tomàquet", "Verduras", 18, 0.9, 2.6, 0.2, 1.2, "SI"),
    };
    // The default spec also writes the meta table with version 1.0 and the filter column, set to
    // "SI" for each food.
    return build_cartridge(dir, recipe, file_name);
}

}  // namespace fixture
