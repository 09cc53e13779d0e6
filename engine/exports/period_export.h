#pragma once
// A period of the person's record taken out for a dietitian or a script: the
// items of the eaten days, every saved day with its kind, the weights and the
// measurements, as CSV files, an .xlsx workbook or one JSON object. Logic
// only (Qt Core and libxlsxwriter): the total report window and the
// command-line tool `branvel_export` both write through these functions, so
// both count exactly what the dashboard and the reports count.
#include "engine/store/app_repository.h"
#include "engine/store/eaten_days.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class FoodRepository;

// One of the person's own foods, its figures per 100 g.
struct ExportedOwnFood {
    QString code;
    QString name;
    QString category;
    double kcal = 0.0;
    double protein_g = 0.0;
    double carbs_g = 0.0;
    double fat_g = 0.0;
    double fiber_g = 0.0;
};

// One of the person's recipes, its figures per portion worked out from its
// foods (the cartridge's and the person's own) as a meal counts them.
struct ExportedRecipe {
    QString code;
    QString name;
    double portions = 1.0;
    double kcal_per_portion = 0.0;
    double protein_g_per_portion = 0.0;
    int missing_foods = 0;  // foods of the recipe the cartridge in use lacks
};

struct PeriodExport {
    QString start;  // YYYY-MM-DD, both included
    QString end;
    QString today;                    // what is eaten and what is planned
    QList<ReportDayRow> days;         // every saved day of the period, each with its kind
    QList<PeriodItemRow> items;       // items of the eaten days, in meals below each day's count
    QList<WeightRow> weights;         // date order
    QList<MeasurementRow> measurements;
    EatenSummary eaten;               // over the eaten days
    // The energy figures of the suggested target as of `today`, as the main
    // window shows them; each absent when the record cannot give it.
    std::optional<double> trend_weight_kg;
    std::optional<double> estimated_maintenance_kcal;  // learnt from the record only
    std::optional<int> suggested_target_kcal;
    // The person's own foods and recipes (add_personal_foods).
    QList<ExportedOwnFood> own_foods;
    QList<ExportedRecipe> recipes;
};

// Reads the period from the store. Dates are YYYY-MM-DD (swapped when given
// the wrong way round); a date that is not one throws AppError.
PeriodExport read_period_export(const AppRepository& repo, const QString& start, const QString& end,
                                const QString& today);

// Adds the person's own foods and recipes, the recipes' figures computed
// through `foods` as the food search gives them.
void add_personal_foods(PeriodExport& data, const FoodRepository& foods);

// "branvel_<start>_a_<end>": the stem of every file of one export.
QString export_file_stem(const PeriodExport& data);

// Writes <stem>_aliments.csv, <stem>_dies.csv, <stem>_pesos.csv and
// <stem>_mesures.csv in `folder` (created when missing), and
// <stem>_aliments_propis.csv and <stem>_receptes.csv when the person has any: UTF-8, comma
// separated, a header row, decimals with a point so that other programs read
// them. Returns the paths. Throws AppError when a file cannot be written;
// no file is ever left half-written.
QStringList write_export_csv(const PeriodExport& data, const QString& folder);

// Writes the same tables as the sheets "Aliments", "Dies", "Pesos" and
// "Mesures" (and "Aliments propis", "Receptes") of one workbook at `path`,
// numbers as numbers. Throws AppError.
QString write_export_xlsx(const PeriodExport& data, const QString& path);

// One JSON object: the period, days_recorded, days_planned, average_kcal and
// average_protein_g (per recorded day; null without one), the other averages,
// the weights as {"day", "kg"} in date order, and trend_weight_kg,
// estimated_maintenance_kcal and suggested_target_kcal (null when absent), and
// `recipes` as {"name", "portions", "kcal_per_portion", "protein_g_per_portion"}. `extra` fields (the
// cartridge's diet, for instance) are added as given.
QByteArray export_json(const PeriodExport& data, const QList<QPair<QString, QString>>& extra = {});
