#include "engine/cartridge/food_repository.h"

#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/foundation/cartridge_config.h"
#include "engine/foundation/engine_context.h"
#include "engine/foundation/vocabulary.h"

#include <QFileInfo>
#include <QUrl>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

using sqlite_util::s;

namespace {

QString clean_code(const QVariant& code) { return stored_text(code).trimmed(); }

// The cartridge, read-only, with the personal database attached as `personal`.
SQLite::Database open_cartridge_with_personal(const QString& food_db, const QString& app_db)
{
    SQLite::Database db = sqlite_util::open(food_db, /*read_write=*/false, /*foreign_keys=*/false);
    // Each search scans the whole food table on a fresh connection: reading
    // the file through a memory map spares copying every page into a new cache.
    db.exec("PRAGMA mmap_size = 268435456");
    SQLite::Statement attach(db, "ATTACH DATABASE ? AS personal");
    attach.bind(1, s(app_db));
    attach.exec();
    return db;
}

// The personal database, writable, with the cartridge attached read-only as `cart`.
SQLite::Database open_personal_with_cartridge(const QString& app_db, const QString& food_db)
{
    SQLite::Database db(s(app_db), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_URI);
    db.setBusyTimeout(5000);
    db.exec("PRAGMA foreign_keys = ON");
    SQLite::Statement attach(db, "ATTACH DATABASE ? AS cart");
    const QString uri = QUrl::fromLocalFile(QFileInfo(food_db).absoluteFilePath()).toString(QUrl::FullyEncoded) +
                        QStringLiteral("?mode=ro");
    attach.bind(1, s(uri));
    attach.exec();
    return db;
}

}  // namespace

void ensure_food_mark_tables(const QString& app_db)
{
    SQLite::Database db = sqlite_util::open(app_db);
    db.exec("CREATE TABLE IF NOT EXISTS rebost (codigo TEXT PRIMARY KEY)");
    db.exec(
        "CREATE TABLE IF NOT EXISTS food_preferences ("
        " codigo TEXT PRIMARY KEY,"
        " favorit INTEGER NOT NULL DEFAULT 0,"
        " racio_habitual_g REAL)");
}

FoodRepository::FoodRepository(QString food_db, QString app_db, QString diet_filter, QString diet_name)
    : food_db_(std::move(food_db)), app_db_(std::move(app_db)), diet_filter_(std::move(diet_filter)),
      diet_name_(std::move(diet_name))
{
    if (!valid_diet_filter(diet_filter_))
        throw AppError(QStringLiteral("diet_filter del cartutx no és vàlid."), QStringLiteral("ValueError"));
    ensure_food_mark_tables(app_db_);
}

FoodRepository::FoodRepository(const EngineContext& context)
    : FoodRepository(context.food_db, context.app_db, context.diet_filter, context.diet_name)
{
}

bool FoodRepository::available() const { return QFileInfo(food_db_).isFile(); }

QList<FoodRow> FoodRepository::search(const QString& text, bool only_auto, bool only_pantry, int limit) const
{
    QList<FoodRow> rows;
    if (!available()) return rows;

    // The inner query only filters, sorts and cuts; the columns (with their
    // number conversions) are computed for the rows kept, not for every match.
    const QString a = QStringLiteral("a");
    QString inner = QStringLiteral("SELECT a.rowid AS rid FROM alimentos a WHERE %1").arg(sql_says_si(a, diet_filter_));
    if (only_auto) inner += QStringLiteral(" AND ") + sql_says_si(a, col::APTO_AUTO);
    if (only_pantry)
        inner += QStringLiteral(" AND EXISTS (SELECT 1 FROM personal.rebost r WHERE r.codigo = CAST(a.\"Código\" AS TEXT))");
    const QString needle = text.trimmed().left(SEARCH_TEXT_LIMIT).trimmed();
    if (!needle.isEmpty())
        inner += QStringLiteral(
            " AND (a.\"Alimento\" LIKE ?1 OR IFNULL(a.\"alimento_cat\", '') LIKE ?1 "
            "OR a.\"Categoria\" LIKE ?1 OR a.\"Código\" LIKE ?1)");
    inner += QStringLiteral(" ORDER BY a.\"Alimento\" COLLATE NOCASE LIMIT ?2");

    const QString sql = QStringLiteral(
                      "SELECT a.\"Código\", a.\"Categoria\", a.\"Alimento\", a.\"alimento_cat\", %1, %2, %3, %4, %5, "
                      "a.\"Racion_habitual\", a.\"Uso_comida\", a.\"Saciedad_real\", a.\"Frecuencia recomendada\", "
                      "(%6), a.\"grupo_auto\", a.\"subgrupo_auto\", a.\"Coste\", a.\"Prioridad_economica\", "
                      "a.\"Uso_automatico_economico\", a.\"coste_auto\", IFNULL(p.favorit, 0), p.racio_habitual_g, "
                      "r.codigo IS NOT NULL "
                      "FROM (%7) k JOIN alimentos a ON a.rowid = k.rid "
                      "LEFT JOIN personal.rebost r ON r.codigo = CAST(a.\"Código\" AS TEXT) "
                      "LEFT JOIN personal.food_preferences p ON p.codigo = CAST(a.\"Código\" AS TEXT) "
                      "ORDER BY a.\"Alimento\" COLLATE NOCASE")
                      .arg(sql_food_number(a, col::ENERGIA), sql_food_number(a, col::PROTEINAS),
                           sql_food_number(a, col::HIDRATOS), sql_food_number(a, col::FIBRA),
                           sql_food_number(a, col::GRASA), sql_says_si(a, col::APTO_AUTO), inner);

    SQLite::Database db = open_cartridge_with_personal(food_db_, app_db_);
    SQLite::Statement query(db, s(sql));
    if (!needle.isEmpty()) query.bind(1, s(QLatin1Char('%') + needle + QLatin1Char('%')));
    query.bind(2, limit);
    while (query.executeStep()) {
        FoodRow row;
        row.codigo = sqlite_util::value(query.getColumn(0));
        row.categoria = sqlite_util::value(query.getColumn(1));
        row.alimento = sqlite_util::value(query.getColumn(2));
        row.alimento_cat = sqlite_util::text(query.getColumn(3)).trimmed();
        if (row.alimento_cat.isEmpty()) row.alimento_cat = stored_text(row.alimento);
        row.energia_kcal = query.getColumn(4).getDouble();
        row.proteinas_g = query.getColumn(5).getDouble();
        row.hidratos_g = query.getColumn(6).getDouble();
        row.fibra_g = query.getColumn(7).getDouble();
        row.grasa_total_g = query.getColumn(8).getDouble();
        row.racion_habitual = sqlite_util::value(query.getColumn(9));
        row.uso_comida = sqlite_util::value(query.getColumn(10));
        row.saciedad_real = sqlite_util::value(query.getColumn(11));
        row.frecuencia = sqlite_util::value(query.getColumn(12));
        row.uso_automatico = query.getColumn(13).getInt();
        row.grupo_auto = sqlite_util::value(query.getColumn(14));
        row.subgrupo_auto = sqlite_util::value(query.getColumn(15));
        row.coste = sqlite_util::value(query.getColumn(16));
        row.prioridad_economica = sqlite_util::value(query.getColumn(17));
        row.uso_automatico_economico = sqlite_util::value(query.getColumn(18));
        row.coste_auto = sqlite_util::value(query.getColumn(19));
        row.favorit = query.getColumn(20).getInt();
        if (!query.getColumn(21).isNull()) row.racio_habitual_g = query.getColumn(21).getDouble();
        row.al_rebost = query.getColumn(22).getInt();
        rows.append(std::move(row));
    }
    return rows;
}

int FoodRepository::pantry_count() const
{
    if (!available()) return 0;
    SQLite::Database db = open_cartridge_with_personal(food_db_, app_db_);
    SQLite::Statement query(db, s(QStringLiteral("SELECT COUNT(*) FROM personal.rebost r WHERE EXISTS ("
                                                 "SELECT 1 FROM alimentos a WHERE CAST(a.\"Código\" AS TEXT) = "
                                                 "r.codigo AND %1)")
                                      .arg(sql_says_si(QStringLiteral("a"), diet_filter_))));
    query.executeStep();
    return query.getColumn(0).getInt();
}

void FoodRepository::set_pantry(const QVariant& code, bool present) const
{
    const QString c = clean_code(code);
    if (c.isEmpty()) return;
    if (!present) {
        SQLite::Database db = sqlite_util::open(app_db_);
        SQLite::Statement del(db, "DELETE FROM rebost WHERE codigo = ?");
        del.bind(1, s(c));
        del.exec();
        return;
    }
    SQLite::Database db = open_personal_with_cartridge(app_db_, food_db_);
    SQLite::Statement insert(db, s(QStringLiteral("INSERT OR IGNORE INTO main.rebost (codigo) "
                                                  "SELECT ?1 WHERE EXISTS (SELECT 1 FROM cart.alimentos a "
                                                  "WHERE CAST(a.\"Código\" AS TEXT) = ?1 AND %1)")
                                       .arg(sql_says_si(QStringLiteral("a"), diet_filter_))));
    insert.bind(1, s(c));
    insert.exec();
}

void FoodRepository::clear_pantry() const
{
    SQLite::Database db = sqlite_util::open(app_db_);
    db.exec("DELETE FROM rebost");
}

void FoodRepository::set_favorite(const QVariant& code, bool value) const
{
    const QString c = clean_code(code);
    SQLite::Database db = sqlite_util::open(app_db_);
    SQLite::Statement upsert(db,
                             "INSERT INTO food_preferences (codigo, favorit) VALUES (?1, ?2) "
                             "ON CONFLICT(codigo) DO UPDATE SET favorit = excluded.favorit");
    upsert.bind(1, s(c));
    upsert.bind(2, value ? 1 : 0);
    upsert.exec();
}

void FoodRepository::set_habitual_portion(const QVariant& code, const QVariant& grams) const
{
    const QString c = clean_code(code);
    std::optional<double> portion;
    if (grams.isValid() && !grams.isNull()) {
        double value = 0.0;
        if (grams.typeId() == QMetaType::QString || grams.typeId() == QMetaType::QByteArray) {
            const QString text = grams.toString().trimmed();
            bool ok = text.isEmpty();
            if (!ok) value = text.toDouble(&ok);
            if (!ok)
                throw AppError(QStringLiteral("La ració habitual ha de ser un número: ") + text,
                               QStringLiteral("ValueError"));
        } else {
            bool ok = false;
            value = grams.toDouble(&ok);
            if (!ok) throw AppError(QStringLiteral("La ració habitual ha de ser un número."), QStringLiteral("ValueError"));
        }
        if (value != 0.0) portion = value;
    }
    SQLite::Database db = sqlite_util::open(app_db_);
    SQLite::Statement upsert(db,
                             "INSERT INTO food_preferences (codigo, favorit, racio_habitual_g) VALUES (?1, 0, ?2) "
                             "ON CONFLICT(codigo) DO UPDATE SET racio_habitual_g = excluded.racio_habitual_g");
    upsert.bind(1, s(c));
    if (portion)
        upsert.bind(2, *portion);
    else
        upsert.bind(2);
    upsert.exec();
}

QStringList FoodRepository::categories() const
{
    QStringList out;
    SQLite::Database db = sqlite_util::open(food_db_, /*read_write=*/false, /*foreign_keys=*/false);
    SQLite::Statement query(
        db, s(QStringLiteral("SELECT DISTINCT a.\"Categoria\" FROM alimentos a WHERE %1 "
                             "AND TRIM(IFNULL(a.\"Categoria\", ''), ' ' || char(9, 10, 11, 12, 13)) <> '' "
                             "ORDER BY a.\"Categoria\" COLLATE NOCASE")
                  .arg(sql_says_si(QStringLiteral("a"), diet_filter_))));
    while (query.executeStep()) out << categoria_visible(sqlite_util::value(query.getColumn(0)));
    return out;
}

QString FoodRepository::normalize_frequency(const QVariant& value) { return frequency_class(value); }

void FoodRepository::insert_food(const QString&, const QString&, const QString&, const QString&, double, double,
                                 double, double, double, const QString&, bool) const
{
    throw AppError(QStringLiteral("En el cartutx ") + diet_name_ +
                   QStringLiteral(" no s'afegeixen aliments directament. Primer s'han d'incorporar/revisar a la "
                                  "base mestra i regenerar el cartutx."));
}
