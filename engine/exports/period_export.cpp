/*
 * Gathers a period of the person's record and writes it out as CSV files, one workbook or a JSON
 * summary. read_period_export fills the days, the items of eaten days, the weights, the
 * measurements and the energy figures from the store, and add_personal_foods then appends own
 * foods and recipe figures through the food repository. export_tables turns that data into one
 * ordered list of tables, which both the CSV writer and the workbook writer walk, so the two
 * formats always share sheets, columns and order. export_json builds a separate summary object
 * instead of tables. Files are written through QSaveFile or through a ".part" file renamed at the
 * end, so a failure leaves no partial file at the target path.
 */
#include "engine/exports/period_export.h"

#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/food_repository.h"
#include "engine/cartridge/own_foods.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/foundation/vocabulary.h"
#include "engine/reports/energy_plan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QVariant>

#include <xlsxwriter.h>

#include <cstdio>
#include <optional>

namespace {

// One table of an export: its name (file suffix and sheet), its header and
// its rows; a cell is text or a number (absent: an empty cell).
struct Table {
    // The name is both the CSV file suffix and, with sheet_name's changes, the sheet title; each
    // row lists its cells in header order.
    QString name;
    QStringList header;
    QList<QList<QVariant>> rows;
};

// Integer counts such as meal_count match this double overload, so they are written as numbers
// too. An absent optional becomes an invalid QVariant, which both writers leave as an empty cell.
QVariant cell_number(double value) { return QVariant(value); }
QVariant cell_number(std::optional<double> value) { return value ? QVariant(*value) : QVariant(); }

template <typename T>
QJsonValue optional_json(const std::optional<T>& value)
{
    // An absent value is written as JSON null rather than being left out, so every key is always
    // present.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString kind_text(DayKind kind)
{
    // DayKind::empty, and any value the switch does not name, fall through to "buit".
    switch (kind) {
    case DayKind::eaten: return QStringLiteral("menjat");
    case DayKind::planned: return QStringLiteral("planificat");
    case DayKind::empty: break;
    }
    return QStringLiteral("buit");
}

// The four tables every format writes, in the same order and with the same
// columns, so that a CSV file and its sheet always agree.
QList<Table> export_tables(const PeriodExport& data)
{
    // Each item's meal name needs its own day's meal count; an item whose day is not among the
    // days gets 0.
    QMap<QString, int> meal_counts;
    for (const ReportDayRow& day : data.days) meal_counts.insert(day.day, day.meal_count);

    Table items{QStringLiteral("aliments"),
                {QStringLiteral("data"), QStringLiteral("apat"), QStringLiteral("aliment"), QStringLiteral("codi"),
                 QStringLiteral("grams"), QStringLiteral("kcal"), QStringLiteral("proteines_g"),
                 QStringLiteral("hidrats_g"), QStringLiteral("greix_g"), QStringLiteral("fibra_g")},
                {}};
    for (const PeriodItemRow& item : data.items)
        items.rows << QList<QVariant>{item.day,
                                      meal_name(meal_counts.value(item.day), item.meal_index),
                                      item.food_name,
                                      item.food_code.value_or(QString()),
                                      cell_number(item.grams),
                                      cell_number(item.kcal),
                                      cell_number(item.protein),
                                      cell_number(item.carbs),
                                      cell_number(item.fat),
                                      cell_number(item.fiber)};

    Table days{QStringLiteral("dies"),
               {QStringLiteral("data"), QStringLiteral("estat"), QStringLiteral("objectiu_kcal"),
                QStringLiteral("apats"), QStringLiteral("aliments"), QStringLiteral("menjar_kcal"),
                QStringLiteral("pica_kcal"), QStringLiteral("total_kcal"), QStringLiteral("proteines_g"),
                QStringLiteral("hidrats_g"), QStringLiteral("greix_g"), QStringLiteral("fibra_g"),
                QStringLiteral("valoracio"), QStringLiteral("observacions")},
               {}};
    for (const ReportDayRow& day : data.days)
        days.rows << QList<QVariant>{day.day,
                                     kind_text(day.kind),
                                     cell_number(day.target_kcal),
                                     cell_number(day.meal_count),
                                     cell_number(day.items),
                                     cell_number(day.food_kcal),
                                     cell_number(day.pica_kcal),
                                     cell_number(day.total_kcal),
                                     cell_number(day.protein),
                                     cell_number(day.carbs),
                                     cell_number(day.fat),
                                     cell_number(day.fiber),
                                     day.feedback,
                                     day.notes};

    Table weights{QStringLiteral("pesos"), {QStringLiteral("data"), QStringLiteral("pes_kg")}, {}};
    for (const WeightRow& row : data.weights) weights.rows << QList<QVariant>{row.day, cell_number(row.weight)};

    Table measures{QStringLiteral("mesures"),
                   {QStringLiteral("data"), QStringLiteral("cintura_cm"), QStringLiteral("maluc_cm"),
                    QStringLiteral("pit_cm"), QStringLiteral("cuixa_cm"), QStringLiteral("brac_cm"),
                    QStringLiteral("altres")},
                   {}};
    for (const MeasurementRow& m : data.measurements)
        measures.rows << QList<QVariant>{m.day,          cell_number(m.cintura), cell_number(m.maluc), cell_number(m.pit),
                                         cell_number(m.cuixa), cell_number(m.brac),    m.altres};
    // The four core tables are always present, even when they have no rows. The two personal
    // tables follow only when non-empty, so an export has four to six tables.
    QList<Table> tables{items, days, weights, measures};
    if (!data.own_foods.isEmpty()) {
        Table own{QStringLiteral("aliments_propis"),
                  {QStringLiteral("codi"), QStringLiteral("aliment"), QStringLiteral("categoria"),
                   QStringLiteral("kcal_100g"), QStringLiteral("proteines_g_100g"), QStringLiteral("hidrats_g_100g"),
                   QStringLiteral("greix_g_100g"), QStringLiteral("fibra_g_100g")},
                  {}};
        for (const ExportedOwnFood& f : data.own_foods)
            own.rows << QList<QVariant>{f.code,           f.name,           f.category,    cell_number(f.kcal),
                                        cell_number(f.protein_g), cell_number(f.carbs_g), cell_number(f.fat_g), cell_number(f.fiber_g)};
        tables << own;
    }
    if (!data.recipes.isEmpty()) {
        Table recipes{QStringLiteral("receptes"),
                      {QStringLiteral("codi"), QStringLiteral("recepta"), QStringLiteral("porcions"),
                       QStringLiteral("kcal_porcio"), QStringLiteral("proteines_g_porcio"),
                       QStringLiteral("aliments_que_falten")},
                      {}};
        for (const ExportedRecipe& r : data.recipes)
            recipes.rows << QList<QVariant>{r.code,
                                            r.name,
                                            cell_number(r.portions),
                                            cell_number(r.kcal_per_portion),
                                            cell_number(r.protein_g_per_portion),
                                            cell_number(r.missing_foods)};
        tables << recipes;
    }
    return tables;
}

QString csv_cell(const QVariant& cell)
{
    // Numbers go through fmt::plain and are never quoted; text is quoted when it holds a comma, a
    // quote, CR, LF or leading or trailing blanks.
    if (!cell.isValid()) return QString();
    if (cell.typeId() == QMetaType::Double) return fmt::plain(cell.toDouble());
    QString text = cell.toString();
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')) || text != text.trimmed()) {
        // Inner quotes are doubled before wrapping, so a "b", c becomes "a ""b"", c".
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

AppError write_error(const QString& path, const QString& reason)
{
    // The path is shown with the platform's separators, and the reason follows after a blank line;
    // the error kind is "OSError".
    return AppError(QCoreApplication::translate("PeriodExport", "No s'ha pogut escriure %1.\n\n%2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QStringLiteral("OSError"));
}

void make_folder(const QString& folder)
{
    // mkpath also succeeds when the folder already exists, so only a real failure throws.
    if (!QDir().mkpath(folder))
        throw AppError(QCoreApplication::translate("PeriodExport", "No s'ha pogut crear la carpeta %1.")
                           .arg(QDir::toNativeSeparators(folder)),
                       QStringLiteral("OSError"));
}

}  // namespace

PeriodExport read_period_export(const AppRepository& repo, const QString& start, const QString& end,
                                const QString& today)
{
    // From here on the report's start and end are used, not the arguments, so the days, items and
    // file stem all share its dates.
    const PeriodReport report = repo.period_report(start, end, today);
    PeriodExport data;
    data.start = report.start;
    data.end = report.end;
    data.today = today;
    data.days = repo.day_totals(report.start, report.end, today);
    for (const ReportDayRow& day : data.days)
        if (day.kind == DayKind::eaten) data.items << report.items_by_day.value(day.day);
    data.weights = report.weights;
    data.measurements = report.measurements;
    data.eaten = summarize_eaten(data.days);
    // When today does not parse, the three energy figures stay absent and are exported as null or
    // empty.
    if (const std::optional<QDate> as_of = parse_iso(today)) {
        const EnergyPlan plan = energy_plan(repo, *as_of);
        data.trend_weight_kg = plan.trend_weight;
        data.estimated_maintenance_kcal = plan.learnt.kcal;
        data.suggested_target_kcal = plan.suggested_target();
    }
    return data;
}

void add_personal_foods(PeriodExport& data, const FoodRepository& foods)
{
    for (const FoodRow& row : foods.personal_rows()) {
        // Only own-origin rows become own foods here; recipes are read from the database below.
        if (row.origin == FoodOrigin::own) {
            data.own_foods << ExportedOwnFood{row.code(),       row.alimento_cat, stored_text(row.categoria),
                                              row.energia_kcal, row.proteinas_g,  row.hidratos_g,
                                              row.grasa_total_g, row.fibra_g};
        }
    }
    QList<Recipe> recipes;
    {
        // Read only: the export never writes the person's database.
        SQLite::Database db = sqlite_util::open(foods.app_db(), /*read_write=*/false, /*foreign_keys=*/false);
        recipes = read_recipes(db);
    }
    for (const Recipe& recipe : recipes) {
        const FoodRow row = foods.recipe_food(recipe);
        // The food rows of a recipe are per 100 g of the dish; a portion
        // weighs the dish over its portions.
        data.recipes << ExportedRecipe{recipe.code,
                                       recipe.name,
                                       recipe.portions,
                                       row.energia_kcal * row.portion_g / 100.0,
                                       row.proteinas_g * row.portion_g / 100.0,
                                       row.missing_ingredients};
    }
}

QString export_file_stem(const PeriodExport& data)
{
    // The stem uses the report's start and end, so all files of one export share one prefix.
    return QStringLiteral("branvel_%1_a_%2").arg(data.start, data.end);
}

QStringList write_export_csv(const PeriodExport& data, const QString& folder)
{
    make_folder(folder);
    QStringList paths;
    for (const Table& table : export_tables(data)) {
        const QString path = QDir(folder).filePath(export_file_stem(data) + QLatin1Char('_') + table.name +
                                                   QStringLiteral(".csv"));
        // QSaveFile writes to a temporary file and replaces the target only on commit. A throw
        // stops the loop, so tables already written stay and the later ones are never written.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) throw write_error(path, file.errorString());
        // Lines end in CRLF and the text is encoded as UTF-8 without a byte-order mark.
        QString text = table.header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        for (const QList<QVariant>& row : table.rows) {
            QStringList cells;
            for (const QVariant& cell : row) cells << csv_cell(cell);
            text += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
        file.write(text.toUtf8());
        if (!file.commit()) throw write_error(path, file.errorString());
        paths << path;
    }
    return paths;
}

QString write_export_xlsx(const PeriodExport& data, const QString& path)
{
    make_folder(QFileInfo(path).absolutePath());
    // Written beside the target and renamed over it at the end: a failure
    // never leaves half a workbook where the person looks for it.
    const QString partial = path + QStringLiteral(".part");
    // Any stale ".part" from an earlier failed run is removed first, so the new workbook starts
    // from nothing.
    QFile::remove(partial);
    // The path goes through encodeName so the C library receives it in the file system's encoding;
    // workbook_new returns null when it cannot start.
    lxw_workbook* book = workbook_new(QFile::encodeName(partial).constData());
    if (!book)
        throw write_error(path, QCoreApplication::translate("PeriodExport", "No s'ha pogut començar el llibre."));
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    // A table name becomes a sheet title, so "aliments_propis" becomes "Aliments propis".
    auto sheet_name = [](QString name) {
        name.replace(QLatin1Char('_'), QLatin1Char(' '));
        return name.left(1).toUpper() + name.mid(1);
    };
    for (const Table& table : export_tables(data)) {
        const QByteArray name = sheet_name(table.name).toUtf8();
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
        for (int c = 0; c < table.header.size(); ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c), table.header[c].toUtf8().constData(), bold);
        for (int r = 0; r < table.rows.size(); ++r) {
            const QList<QVariant>& row = table.rows[r];
            for (int c = 0; c < row.size(); ++c) {
                const QVariant& cell = row[c];
                // Invalid cells are skipped and stay blank, as in the CSV files.
                if (!cell.isValid()) continue;
                if (cell.typeId() == QMetaType::Double)
                    worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), cell.toDouble(), nullptr);
                else
                    worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), cell.toString().toUtf8().constData(),
                                           nullptr);
            }
        }
    }
    // The workbook file is written only at close; on failure the partial file is removed and the
    // library's own message becomes the reason.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) {
        QFile::remove(partial);
        throw write_error(path, QString::fromUtf8(lxw_strerror(result)));
    }
    // The target is touched only by this rename; when it fails the ".part" file is removed and the
    // target stays as it was.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        throw write_error(path,
                          QCoreApplication::translate("PeriodExport", "No s'ha pogut posar el llibre al seu lloc."));
    }
    return path;
}

QByteArray export_json(const PeriodExport& data, const QList<QPair<QString, QString>>& extra)
{
    const EatenSummary& s = data.eaten;
    // Each average goes through EatenSummary::per_day and becomes null when that gives no value.
    auto average = [&s](double sum) { return optional_json(s.per_day(sum)); };
    QJsonArray weights;
    for (const WeightRow& row : data.weights)
        weights.append(QJsonObject{{QStringLiteral("day"), row.day}, {QStringLiteral("kg"), row.weight}});

    // One line per field: what a later version adds goes here, one line each.
    QJsonObject out;
    out.insert(QStringLiteral("from"), data.start);
    out.insert(QStringLiteral("to"), data.end);
    out.insert(QStringLiteral("today"), data.today);
    out.insert(QStringLiteral("days_recorded"), s.days_recorded);
    out.insert(QStringLiteral("days_planned"), s.days_planned);
    out.insert(QStringLiteral("average_kcal"), average(s.kcal));
    out.insert(QStringLiteral("average_protein_g"), average(s.protein));
    out.insert(QStringLiteral("average_carbs_g"), average(s.carbs));
    out.insert(QStringLiteral("average_fat_g"), average(s.fat));
    out.insert(QStringLiteral("average_fiber_g"), average(s.fiber));
    out.insert(QStringLiteral("pica_kcal_total"), s.pica_total);
    // "items" is a count of item rows, not a list of them.
    out.insert(QStringLiteral("items"), int(data.items.size()));
    out.insert(QStringLiteral("weights"), weights);
    out.insert(QStringLiteral("trend_weight_kg"), optional_json(data.trend_weight_kg));
    out.insert(QStringLiteral("estimated_maintenance_kcal"), optional_json(data.estimated_maintenance_kcal));
    out.insert(QStringLiteral("suggested_target_kcal"), optional_json(data.suggested_target_kcal));
    QJsonArray recipes;
    // The recipes here carry name, portions and per-portion figures only; their code and
    // missing-food count are left out.
    for (const ExportedRecipe& r : data.recipes)
        recipes.append(QJsonObject{{QStringLiteral("name"), r.name},
                                   {QStringLiteral("portions"), r.portions},
                                   {QStringLiteral("kcal_per_portion"), r.kcal_per_portion},
                                   {QStringLiteral("protein_g_per_portion"), r.protein_g_per_portion}});
    out.insert(QStringLiteral("recipes"), recipes);
    // The extra fields go in last, so one whose key matches a field above replaces it.
    for (const auto& [key, value] : extra) out.insert(key, value);
    return QJsonDocument(out).toJson(QJsonDocument::Indented);
}
