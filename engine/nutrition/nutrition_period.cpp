/*
 * Computes the nutrition table for a date range. calculate_nutrition collects the period's eaten
 * saved days and lets the day on screen replace its saved copy (screen_in_period). sum_period sums
 * the nutrients from each day's stored sums, or falls back to per-item snapshots from the
 * cartridge, and recorded_days gathers the days the averages divide by. RowJudge turns each total
 * into a row with its average, reference, status, lab value and coverage, and limit_text formats
 * limits for the reference editor. It reads the store and, when needed, the cartridge, and keeps
 * no state between calls.
 */
#include "engine/nutrition/nutrition_period.h"
#include "common/plural.h"

#include "common/cartridge_db.h"
#include "common/sqlite_util.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/nutrients/nutrient_snapshot.h"
#include "engine/nutrients/nutrient_sums.h"
#include "engine/nutrients/nutrient_table.h"
#include "engine/nutrients/nutrition_rules.h"
#include "engine/store/app_repository.h"
#include "engine/store/eaten_days.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// This text is appended after the eaten-day rule under the table; it describes the rules applied
// below, so it must change with them.
QString explanation()
{
    return QCoreApplication::translate(
        "NutritionPeriod",
        "La mitjana es divideix pels dies realment registrats, no pels dies buits. MENJAR / DIA és la referència de la "
        "dieta i es pot editar amb doble clic; ANÀLISI (SANG) és un registre separat del laboratori i no modifica el "
        "semàfor. Semàfor: VERD = dins la referència; GROC = a prop del límit o dades parcials; VERMELL = fora de "
        "manera "
        "clara. Quan no hi ha un límit general fiable, es mostra «—» fins que tu n'hi posis un. Quan DADES és inferior "
        "al 100%, el total pot ser parcial. El pica-pica només suma kcal si no s'han registrat els aliments. Índex "
        "glucèmic i càrrega glucèmica no se sumen.");
}

// Formats the DADES column only; the row's status is judged on the unrounded coverage.
QString coverage_text(double coverage)
{
    // 99.6 already reads as complete, though it still counts as partial data.
    if (coverage >= 99.95) return QStringLiteral("100%");
    return fmt::shown_fixed(coverage, 0) + QLatin1Char('%');
}

QString lab_text(const LabResult& result)
{
    // The value is formatted without a unit, then followed by the trimmed stored unit, if any, and
    // the analysis date; a date that does not parse as ISO appears as stored.
    QString text = format_nutrient(result.value, QString());
    const QString unit = result.unit.trimmed();
    if (!unit.isEmpty()) text += QLatin1Char(' ') + unit;
    const std::optional<QDate> date = parse_iso(result.analysis_date);
    text += QStringLiteral(" · ") + (date ? dmy(*date) : result.analysis_date);
    return text;
}

// An absent limit becomes a null QVariant, the form passed to custom_reference for "no limit".
QVariant limit_variant(std::optional<double> value) { return value ? QVariant(*value) : QVariant(); }

// Where the period meets the day on screen: that day is newer on screen than
// what was last saved of it, so its saved items give way to the live ones.
struct ScreenInPeriod {
    bool inside = false;
    bool eaten = false;  // the screen's day counts as eaten as it stands now
    QString iso;
    QList<PeriodItemRow> live;  // the screen's items, empty when outside or not eaten
};

ScreenInPeriod screen_in_period(const ScreenDay& screen, const QDate& start, const QDate& end, const QDate& today)
{
    ScreenInPeriod in;
    // An invalid screen date counts as outside, so the saved days are used unchanged.
    in.inside = screen.date.isValid() && start <= screen.date && screen.date <= end;
    // The ISO key is set even when outside, but every later comparison with it first checks
    // `inside`.
    in.iso = screen.date.toString(Qt::ISODate);
    if (!in.inside) return in;
    int items = 0;
    // day_kind decides from the item count across all meals and the live pica-pica whether the
    // screen's day is eaten by today; a day that is not eaten contributes no live items.
    for (const QList<MenuItem>& meal : screen.items) items += int(meal.size());
    in.eaten = day_kind(screen.date, today, items, screen.pica_kcal) == DayKind::eaten;
    if (!in.eaten) return in;
    for (int meal = 0; meal < screen.items.size(); ++meal) {
        for (const MenuItem& item : screen.items[meal]) {
            // Each live item becomes a period row under the screen's ISO date, with its meal's
            // position as meal_index.
            PeriodItemRow row;
            row.day = in.iso;
            row.meal_index = meal;
            row.food_code = item.code;
            row.food_name = item.name;
            row.grams = item.grams;
            row.kcal = item.kcal;
            row.protein = item.protein;
            row.carbs = item.carbs;
            row.fat = item.fat;
            row.fiber = item.fiber;
            row.category = item.category;
            in.live << row;
        }
    }
    return in;
}

// Snapshots for `rows` that have none stored (items saved by an older
// version, and the live items on screen): one batch from the cartridge.
QList<NutrientSnapshot> snapshots_of(const QList<PeriodItemRow>& rows, const QString& food_db, const QString& app_db)
{
    // There is one slot per row, in row order; rows needing a fresh snapshot are queued with their
    // index so the computed results can be written back into place.
    QList<NutrientSnapshot> snapshots(rows.size());
    QList<SnapshotRequest> fresh;
    QList<int> fresh_index;
    for (int i = 0; i < rows.size(); ++i) {
        const PeriodItemRow& row = rows[i];
        if (std::optional<NutrientSnapshot> stored = parse_snapshot_json(row.nutrition_json)) {
            snapshots[i] = *stored;
        } else {
            // A missing code becomes empty and negative grams become 0.
            fresh << SnapshotRequest{row.food_code.value_or(QString()), std::max(row.grams, 0.0)};
            fresh_index << i;
        }
    }
    bool any_fresh = false;
    // The cartridge and the personal database are opened only when a queued request has a code and
    // positive grams; otherwise queued rows keep default-constructed snapshots.
    for (const SnapshotRequest& request : fresh)
        if (!request.code.trimmed().isEmpty() && request.grams > 0.0) any_fresh = true;
    if (any_fresh) {
        // The person's foods and recipes are read from their own database.
        std::optional<CartridgeConnection> cartridge;
        // Without a cartridge file, food_snapshots gets a null cartridge and reads only the
        // personal database.
        if (QFileInfo(food_db).isFile()) cartridge.emplace(food_db);
        SQLite::Database personal = sqlite_util::open(app_db, false, false);
        const QList<NutrientSnapshot> computed =
            food_snapshots(cartridge ? &*cartridge : nullptr, personal, fresh);
        // The write-back assumes food_snapshots returns one snapshot per request, in request
        // order.
        for (int k = 0; k < fresh_index.size(); ++k) snapshots[fresh_index[k]] = computed[k];
    }
    return snapshots;
}

// The period's eaten days summed, the screen's items in place of its saved
// day. `eaten` holds the saved eaten days (YYYY-MM-DD). Saved days are added
// from the sums each keeps; a day with an item without a readable snapshot
// (saved by an older version) needs the cartridge, so the period is then read
// whole and summed item by item.
NutrientSums sum_period(const AppRepository& repo, const QString& food_db, const QString& from, const QString& to,
                        const ScreenInPeriod& screen, const QSet<QString>& eaten)
{
    NutrientSums period;
    // First pass: the stored sums of each eaten day except the screen's. The returned bool tells
    // whether every item in the range had a stored snapshot.
    const bool every_snapshot_stored =
        repo.for_each_day_nutrient_sums(from, to, [&](const QString& day, const NutrientSums& sums) {
            if (eaten.contains(day) && !(screen.inside && day == screen.iso)) period.add(sums);
        });
    // Fast path: only the screen's live items still need snapshots.
    if (every_snapshot_stored) {
        const QList<NutrientSnapshot> snapshots = snapshots_of(screen.live, food_db, repo.db_path());
        for (int i = 0; i < screen.live.size(); ++i) period.add(screen.live[i].grams, screen.live[i].kcal, snapshots[i]);
        return period;
    }
    // Slow path: every saved item of the range, filtered to eaten days other than the screen's,
    // plus the live items, summed afresh.
    NutritionPeriodRows data = repo.nutrition_period_rows(from, to);
    data.items.removeIf([&screen, &eaten](const PeriodItemRow& row) {
        return (screen.inside && row.day == screen.iso) || !eaten.contains(row.day);
    });
    data.items << screen.live;
    const QList<NutrientSnapshot> snapshots = snapshots_of(data.items, food_db, repo.db_path());
    // The reset is needed because the first pass already added day sums, which would otherwise be
    // counted twice.
    period = NutrientSums();
    for (int i = 0; i < data.items.size(); ++i) period.add(data.items[i].grams, data.items[i].kcal, snapshots[i]);
    return period;
}

// For each recorded day, the pica-pica kcal and the kcal target that feeds the average target.
struct DayState {
    int pica = 0;
    int target = 0;
};

// The days that count for the averages: the eaten days of the period, the
// day on screen as it stands now in place of its saved self.
QMap<QString, DayState> recorded_days(const QList<ReportDayRow>& saved, const ScreenDay& screen,
                                      const ScreenInPeriod& in)
{
    // The screen's target, or 1500, is used for the screen's day and for any saved day without a
    // positive target.
    const int screen_target = fallback_target(screen.target_kcal);
    QMap<QString, DayState> recorded;
    for (const ReportDayRow& day : saved)
        if (day.kind == DayKind::eaten && !(in.inside && day.day == in.iso))
            recorded.insert(day.day, {day.pica_kcal, day.target_kcal > 0 ? day.target_kcal : screen_target});
    // The screen's day is added only while it counts as eaten; if its saved copy was eaten but the
    // live day is not, the day drops out of the averages.
    if (in.inside && in.eaten) recorded.insert(in.iso, {screen.pica_kcal, screen_target});
    return recorded;
}

// What every row of the table is judged against.
struct RowJudge {
    // This must be positive before row() is called, because the average divides by it;
    // calculate_nutrition sets it only after returning early for a period with no recorded days.
    int days = 0;
    double average_target = 0.0;
    QMap<QString, NutritionTarget> targets;  // the person's own references
    QMap<QString, LabResult> labs;           // the latest blood test of each nutrient

    // The person's own target wins, with the row's unit when it has none. When there is no own
    // target, or custom_reference yields nothing, the general reference for the key at the average
    // kcal target applies. An empty key (the pica-pica row) gets no reference and no lab value.
    NutritionRow row(const QString& group, const QString& label, double total, const QString& unit, double coverage,
                     const QString& key, bool editable) const
    {
        NutritionRow row;
        row.group = group;
        row.label = label;
        row.unit = unit;
        row.ref_key = key;
        row.editable = editable;
        row.total = total;
        // For example, 14000 kcal over 7 recorded days averages 2000.
        row.average = total / days;
        row.coverage = coverage;
        row.coverage_text = coverage_text(coverage);

        std::optional<NutritionReference> reference;
        if (!key.isEmpty() && targets.contains(key)) {
            const NutritionTarget& target = targets[key];
            const QString target_unit = target.unit.isEmpty() ? unit : target.unit;
            reference = custom_reference(limit_variant(target.min), limit_variant(target.max), target_unit);
            row.custom = reference.has_value();
        }
        if (!reference && !key.isEmpty()) reference = nutrition_reference(key, average_target);

        // The status gets the unrounded coverage, not the coverage text.
        const NutritionStatus status = nutrition_status(row.average, reference, coverage);
        row.status_tag = status.tag;
        row.status_label = status.label;
        row.reference_text = reference ? reference->text : QStringLiteral("—");
        // The pencil mark flags a reference the person set.
        if (row.custom) row.reference_text += QStringLiteral("  \u270E");
        row.lab_text = (!key.isEmpty() && labs.contains(key)) ? lab_text(labs[key]) : QStringLiteral("—");
        row.total_text = format_nutrient(row.total, unit) + QLatin1Char(' ') + unit;
        row.average_text = format_nutrient(row.average, unit) + QLatin1Char(' ') + unit;
        return row;
    }
};

// The three energy rows, then one row per nutrient in the table's order.
QList<NutritionRow> nutrition_rows(const RowJudge& judge, const NutrientSums& sums, double pica_total)
{
    QList<NutritionRow> rows;
    const QString energy = QCoreApplication::translate("NutritionPeriod", "ENERGIA");
    const QString kcal = QStringLiteral("kcal");
    // The energy rows have full coverage and are not editable, so double clicks ignore them; menu
    // and total energy are judged against the energy reference, pica-pica against none.
    rows << judge.row(energy, QCoreApplication::translate("NutritionPeriod", "Energia del menú"), sums.menu_energy,
                      kcal, 100.0, ENERGY_KEY, false);
    rows << judge.row(energy, QCoreApplication::translate("NutritionPeriod", "Pica-pica registrada"), pica_total, kcal,
                      100.0, QString(), false);
    rows << judge.row(energy, QCoreApplication::translate("NutritionPeriod", "Energia total (menú + pica-pica)"),
                      sums.menu_energy + pica_total, kcal, 100.0, ENERGY_KEY, false);
    for (int n = 0; n < int(NUTRIENT_SPECS.size()); ++n) {
        const NutrientSpec& recipe = NUTRIENT_SPECS[n];
        // Coverage is the share of the period's grams with known data for this nutrient: 300 of
        // 400 g gives 75; a period with no grams gives 0.
        const double coverage = sums.total_grams > 0.0 ? 100.0 * sums.covered[n] / sums.total_grams : 0.0;
        rows << judge.row(recipe.group(), recipe.label(), sums.totals[n], recipe.unit, coverage, recipe.column, true);
    }
    return rows;
}

}  // namespace

// Zero or a negative value means no target: 0 gives 1500, 1800 stays 1800.
int fallback_target(int screen_target) { return screen_target > 0 ? screen_target : 1500; }

NutritionResult calculate_nutrition(const AppRepository& repo, const QString& food_db, const QDate& start,
                                    const QDate& end, const ScreenDay& screen, const QDate& today)
{
    NutritionResult result;
    // Both ends count: a start equal to the end gives 1, Monday to Sunday gives 7.
    result.calendar_days = int(start.daysTo(end)) + 1;
    const QString from = start.toString(Qt::ISODate);
    const QString to = end.toString(Qt::ISODate);
    const ScreenInPeriod in = screen_in_period(screen, start, end, today);
    const QList<ReportDayRow> saved_days = repo.day_totals(from, to, today.toString(Qt::ISODate));
    QSet<QString> eaten;
    // This set passes to sum_period so that only eaten days are summed.
    for (const ReportDayRow& day : saved_days)
        if (day.kind == DayKind::eaten) eaten.insert(day.day);
    const NutrientSums period = sum_period(repo, food_db, from, to, in, eaten);
    RowJudge judge;
    judge.targets = repo.nutrition_targets();
    judge.labs = repo.latest_lab_results();

    const QMap<QString, DayState> recorded = recorded_days(saved_days, screen, in);
    // With no recorded days the result has only a summary and no rows, which also keeps judge.days
    // from being zero in row().
    if (recorded.isEmpty()) {
        result.summary =
            QCoreApplication::translate("NutritionPeriod", "No hi ha cap dia registrat en aquest període.");
        return result;
    }
    double pica_total = 0.0, target_sum = 0.0;
    for (const DayState& day : recorded) {
        pica_total += day.pica;
        target_sum += day.target;
    }
    judge.days = int(recorded.size());
    // For example, targets of 2000 and 1500 over two days average 1750, the kcal figure the
    // general references are derived from.
    judge.average_target = target_sum / judge.days;
    result.recorded_days = judge.days;
    result.average_target = judge.average_target;
    result.rows = nutrition_rows(judge, period, pica_total);

    result.summary =
        QCoreApplication::translate("NutritionPeriod", "Període: %1 → %2  ·  %3  ·  %4")
            .arg(dmy(start), dmy(end),
                 count_text(result.calendar_days, QCoreApplication::translate("NutritionPeriod", "dia de calendari"),
                            QCoreApplication::translate("NutritionPeriod", "dies de calendari")),
                 count_text(judge.days, QCoreApplication::translate("NutritionPeriod", "dia amb menú/registre"),
                            QCoreApplication::translate("NutritionPeriod", "dies amb menú/registre")));
    // The shared eaten-day rule comes first, then this window's own explanation.
    result.explanation = eaten_day_rule_text() + QLatin1Char(' ') + explanation();
    return result;
}

QString limit_text(std::optional<double> value)
{
    if (!value || !std::isfinite(*value)) return QString();
    // Limits are rounded to 4 decimals with a decimal comma and then trimmed: 2.5 gives "2,5000"
    // and then "2,5", 3 gives "3", and a tiny negative that shows as "-0" becomes "0". A
    // non-finite value is empty, like an absent one.
    QString text = fmt::shown_fixed(*value, 4);
    if (text.contains(QLatin1Char(','))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char(','))) text.chop(1);
    }
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}
