#pragma once
// The gateway to the person's own database: days and their items, weights,
// pantry, preferences, pauses, targets, blood tests and the engine's settings.
// Every call opens its own connection (foreign keys on), commits at once if it
// wrote, and closes it. Dates are text YYYY-MM-DD.
#include "engine/store/records.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class CartridgeConnection;
struct NutrientSums;
namespace SQLite {
class Database;
}

// One stored item row as the usage history sees it: the day, the food code
// (absent for a food typed by hand) and the category.
struct UsageRow {
    QString day;
    std::optional<QString> code;
    QString category;
};

// One day to store whole, as save_day takes it.
struct DaySave {
    QString day;
    int target = 0;
    int meal_count = 0;
    QList<int> distribution;
    QString notes;
    int pica_kcal = 0;
    DayMenu items;
};

struct UserProfile {
    QString name = QStringLiteral("Nerel");
    QString birth_date;
    QString sex;
    std::optional<double> height_cm;
};

// The six bread codes an earlier version paused on its own, not the person.
extern const QStringList LEGACY_SYSTEM_PAUSE_CODES;

class AppRepository {
public:
    // Creates the parent folders, creates or upgrades the schema, merges older
    // data once and cleans up the legacy pause once. `food_db` is the active
    // cartridge (read for snapshots; an old combined file is merged once) and
    // `legacy_app_db` the older personal file merged once when present.
    // A file that is not a usable SQLite database throws the database error
    // and is left untouched.
    //
    // Before its first write the file gets the full integrity check. A file
    // left with a hot journal by a writer that stopped mid-transaction is
    // judged as it reads once rolled back, then rolled back for real. When
    // the check finds damage in indexes only and `damaged_copy_dir` is given,
    // a byte-identical copy of the file is kept there and the indexes are
    // rebuilt (repair() says so); any other damage, or a check that cannot
    // run, throws and leaves the file as it was.
    explicit AppRepository(QString db_path, QString food_db = QString(), QString legacy_app_db = QString(),
                           QString damaged_copy_dir = QString());

    // What the start had to mend: the copy kept of the damaged file and what
    // the check had found; empty when nothing was mended.
    struct Repair {
        QString damaged_copy;
        QStringList problems;
    };
    const Repair& repair() const { return repair_; }

    // The store of an existing file, only to read it: no folder, schema or
    // merge is written and every connection opens the file read-only, so any
    // write fails instead of changing it. A missing file, or one that is not
    // a personal database, throws AppError.
    static AppRepository open_read_only(const QString& db_path);

    const QString& db_path() const { return db_path_; }
    const QString& food_db() const { return food_db_; }

    // Older data the constructor could not merge: it stays in its file and
    // the merge runs again at the next start. The store has no error log, so
    // the caller writes these to its own.
    struct MergeFailure {
        QString source;  // the file that was to be merged
        QString kind;
        QString text;
    };
    const QList<MergeFailure>& merge_failures() const { return merge_failures_; }

    // --- Settings, profile, pauses ---------------------------------------

    // The stored text, or `fallback` unchanged when the key is missing.
    QVariant get_setting(const QString& key, const QVariant& fallback = QVariant()) const;
    void set_setting(const QString& key, const QVariant& value) const;

    // Whether the cartridge changed since the last start; on a change today's
    // items and today's shopping list are emptied.
    bool prepare_for_cartridge(const QString& identity, const QString& day) const;
    // Whether prepare_for_cartridge would empty something of `day` now (a
    // different cartridge than the last one, and items or a shopping list that day).
    bool cartridge_change_empties(const QString& identity, const QString& day) const;

    UserProfile get_user_profile() const;
    // Trims; a blank name is stored as "Usuari". Validation is the caller's.
    void save_user_profile(const QString& name, const QString& birth_date = QString(), const QString& sex = QString(),
                           std::optional<double> height_cm = std::nullopt) const;

    QSet<QString> paused_food_codes() const;
    // Replaces the whole list with the trimmed, non-empty, distinct codes.
    void save_paused_food_codes(const QStringList& codes) const;
    void save_paused_food_codes(const QSet<QString>& codes) const;

    // --- Days ------------------------------------------------------------

    // Stores one day whole in one transaction, each item with its nutrient
    // snapshot from the cartridge; the stored rating stays. On any failure
    // nothing is committed and the error reaches the caller.
    // `settings` (key → value) are written in the same transaction, so the
    // day and the settings it implies are stored together or not at all.
    void save_day(const QString& day, int target, int meal_count, const QList<int>& distribution,
                  const QString& notes, int pica_kcal, const DayMenu& items_by_meal,
                  const QMap<QString, QString>& settings = {}) const;
    // Several days stored as save_day stores each one, in one transaction:
    // either all of them are written or none is.
    void save_days(const QList<DaySave>& days) const;
    std::optional<DayRecord> load_day(const QString& day) const;
    bool day_exists(const QString& day) const;
    // False when the source day is not saved. Otherwise the target becomes a
    // copy (notes and pica-pica only when asked) with an empty rating. A day
    // copied onto itself throws AppError and changes nothing.
    bool copy_day(const QString& source, const QString& target, bool copy_notes = false,
                  bool copy_pica = false) const;
    // Copies each saved day of the source week onto the same weekday of the
    // target week, all or nothing; returns how many days were copied. The same
    // week as source and target throws AppError and changes nothing.
    int copy_week(const QString& source_monday, const QString& target_monday) const;
    std::optional<QString> first_saved_day() const;
    void set_day_feedback(const QString& day, const QString& feedback) const;
    QString get_day_feedback(const QString& day) const;
    void mark_good_week(const QString& monday, const QString& note = QString()) const;
    QList<GoodWeek> good_weeks(int limit = 30) const;
    int pica_total_except(const QString& day) const;

    // --- Usage history ---------------------------------------------------

    // Codes of the items saved from `before` − `days_back` days up to the day
    // before `before`.
    QSet<QString> recent_food_codes(const QString& before, int days_back) const;
    FeedbackProfile feedback_profile(const QString& before, int days_back = 10) const;
    // Item rows of the day's Monday-to-Sunday week, the day itself left out.
    WeekUsage week_usage(const QString& day) const;
    // The newest `limit` saved days, newest first, each with its kind as of
    // `today` (YYYY-MM-DD); food kcal counts the items in the day's meals.
    QList<HistoryRow> days_history(const QString& today, int limit = 120) const;
    // Every saved day from `start` to `end` (both included; all days without
    // them), in date order, with the sums of the items in its meals and its
    // kind as of `today`: eaten, empty or planned (eaten_days.h has the rule).
    QList<ReportDayRow> day_totals(const QString& start, const QString& end, const QString& today) const;
    QList<ReportDayRow> day_totals(const QString& today) const;
    // Every stored item row from `start` to `end` (both included), including
    // rows of meals beyond a day's count, which the usage queries also read.
    QList<UsageRow> usage_rows(const QString& start, const QString& end) const;

    // --- Body records ----------------------------------------------------

    void save_weight(const QString& day, double weight) const;
    // The day's own weight, absent when none was recorded that day.
    std::optional<double> load_weight(const QString& day) const;
    void delete_weight(const QString& day) const;
    // The `limit` most recent weights, oldest first.
    QList<WeightRow> recent_weights(int limit = 12) const;
    // Replaces the day's whole row: an absent measurement clears an earlier one.
    // With every measurement absent and no note the day keeps no row at all.
    void save_measurements(const QString& day, std::optional<double> cintura, std::optional<double> maluc,
                           std::optional<double> pit, std::optional<double> cuixa, std::optional<double> brac,
                           const QString& altres = QString()) const;
    std::optional<MeasurementRow> load_measurements(const QString& day) const;

    // --- Nutrition -------------------------------------------------------

    // Items are those of the days' meals (below each day's meal count).
    NutritionPeriodRows nutrition_period_rows(const QString& start, const QString& end) const;
    // The nutrient sums of each saved day from `start` to `end` (the items of
    // its meals), handed to `visit` with the day (YYYY-MM-DD). A day keeps its
    // sums when it is saved; a day saved before sums were kept is summed here
    // from its items, and its sums kept unless the store is read-only. False
    // (some days perhaps visited already) when an item of a day has no
    // readable snapshot, saved by an old version: the caller must then read
    // the items and take their snapshots from the cartridge.
    bool for_each_day_nutrient_sums(const QString& start, const QString& end,
                                    const std::function<void(const QString&, const NutrientSums&)>& visit) const;
    QMap<QString, NutritionTarget> nutrition_targets() const;
    void save_nutrition_target(const QString& nutrient_key, std::optional<double> min_value,
                               std::optional<double> max_value, const QString& unit = QString()) const;
    void delete_nutrition_target(const QString& nutrient_key) const;
    // Per key, the result with the latest analysis date; among equal dates the
    // one stored last.
    QMap<QString, LabResult> latest_lab_results() const;
    void add_lab_result(const QString& nutrient_key, const QString& analysis_date, double value,
                        const QString& unit = QString(), const QString& note = QString()) const;

    // --- Shopping --------------------------------------------------------

    // Replaces the day's stored list in one transaction; codes must be distinct.
    void save_shopping_list(const QString& day, const QList<ShoppingEntry>& entries) const;
    QSet<QString> shopping_excluded_codes(const QString& scope) const;
    void add_shopping_excluded(const QString& scope, const QStringList& codes) const;
    void add_shopping_excluded(const QString& scope, const QSet<QString>& codes) const;
    void clear_shopping_excluded(const QString& scope) const;

    // --- Reports ---------------------------------------------------------

    // First and last date up to `today` with a day, weight or measurement row.
    ReportBounds report_bounds(const QString& today) const;
    // Everything stored from `start` to `end` (both included; swapped when
    // given the wrong way round), its figures over the days eaten by `today`.
    // Dates that are not YYYY-MM-DD throw AppError.
    PeriodReport period_report(const QString& start, const QString& end, const QString& today) const;
    // The dashboard's figures over the days eaten by `today`.
    ProgressSummary progress_summary(const QString& today) const;

private:
    struct ReadOnly {};
    AppRepository(ReadOnly, QString db_path);
    // A connection to the personal file: read-write, or read-only for a store
    // opened with open_read_only.
    SQLite::Database _connect() const;
    void _check_before_writing(const QString& damaged_copy_dir);
    void _create_schema() const;
    void _migrate_existing_data();
    bool _merge_from(const QString& source, const QString& marker, bool with_preferences);
    // Whether an old combined cartridge file carries personal tables or marks.
    static bool _cartridge_has_personal_data(const QString& path);
    void _cleanup_legacy_system_pause() const;

    // The body of save_day on an open transaction; `cartridge` may be null
    // (no cartridge file: snapshots without values).
    static void _write_day(SQLite::Database& db, CartridgeConnection* cartridge, const QString& day, int target,
                           int meal_count, const QString& distribution, const QString& notes, int pica_kcal,
                           const DayMenu& items_by_meal);
    static std::optional<DayRecord> _read_day(SQLite::Database& db, const QString& day);
    static bool _copy_day(SQLite::Database& db, CartridgeConnection* cartridge, const QString& source,
                          const QString& target, bool copy_notes, bool copy_pica);
    std::unique_ptr<CartridgeConnection> _open_cartridge() const;

    QString db_path_;
    QString food_db_;
    QString legacy_app_db_;
    QList<MergeFailure> merge_failures_;
    bool read_only_ = false;
    Repair repair_;
};
