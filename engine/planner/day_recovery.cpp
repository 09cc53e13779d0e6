/*
 * Turns the day on screen into a compact JSON recovery copy and back, and compares copies with
 * what the store holds. draft_to_json writes every day field plus an optional based_on
 * fingerprint. write_draft saves that through QSaveFile. read_draft caps the bytes it reads and
 * hands them to draft_from_json, which checks each field's presence, type and range and returns a
 * reason when it refuses. record_fingerprint hashes a normalised form of a stored day, and
 * draft_differs and draft_is_older_than weigh a draft against that form.
 */
#include "engine/planner/day_recovery.h"

#include "common/cartridge_check.h"
#include "engine/foundation/amount_bounds.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <tuple>

const char* const DAY_RECOVERY_FILE = "branvel_dia_pendent.json";

namespace {

// An absent code is written as JSON null. Satiety is not among the fields written, so an item read
// back through item_from keeps MenuItem's default for it.
QJsonObject item_json(const MenuItem& item)
{
    QJsonObject o;
    o.insert(QStringLiteral("code"), item.code ? QJsonValue(*item.code) : QJsonValue());
    o.insert(QStringLiteral("name"), item.name);
    o.insert(QStringLiteral("grams"), item.grams);
    o.insert(QStringLiteral("kcal"), item.kcal);
    o.insert(QStringLiteral("protein"), item.protein);
    o.insert(QStringLiteral("carbs"), item.carbs);
    o.insert(QStringLiteral("fat"), item.fat);
    o.insert(QStringLiteral("fiber"), item.fiber);
    o.insert(QStringLiteral("category"), item.category);
    return o;
}

// Why a whole number of the copy cannot be used, or empty.
QString whole_number_problem(const QJsonValue& value, const char* key, int min, int max)
{
    // The NaN fallback makes any non-number fail the finiteness test. The truncation test lets
    // 1500.0 through and stops 1500.5, since JSON has no separate integer type.
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || !std::isfinite(number) || number != std::trunc(number) || number < min || number > max)
        return QStringLiteral("%1 ha de ser un nombre enter entre %2 i %3").arg(QLatin1String(key)).arg(min).arg(max);
    return {};
}

QString text_problem(const QJsonValue& value, const char* key)
{
    // Missing and null are accepted and read as empty text; any other non-string, such as a
    // number, is refused.
    if (!value.isUndefined() && !value.isNull() && !value.isString())
        return QStringLiteral("%1 d'un aliment no és un text").arg(QLatin1String(key));
    // Length is counted in UTF-16 code units, as QString::size counts it.
    if (value.toString().size() > MAX_FOOD_TEXT_LENGTH)
        return QStringLiteral("%1 d'un aliment passa de %2 caràcters").arg(QLatin1String(key)).arg(MAX_FOOD_TEXT_LENGTH);
    return {};
}

// An item of the copy, or the reason it cannot be one: every amount a finite
// number in its range, every text short.
std::optional<MenuItem> item_from(const QJsonValue& value, QString& problem)
{
    if (!value.isObject()) {
        problem = QStringLiteral("un aliment no és un objecte");
        return std::nullopt;
    }
    const QJsonObject o = value.toObject();
    // Only name, grams and kcal must be present. The nutrients may be left out, and then read back
    // as 0.
    for (const char* key : {"name", "grams", "kcal"})
        if (!o.contains(QLatin1String(key))) {
            problem = QStringLiteral("a un aliment li falta %1").arg(QLatin1String(key));
            return std::nullopt;
        }
    // code and category may also be missing. Only a string code is kept further down; null or
    // missing leaves the item without a code.
    for (const char* key : {"code", "name", "category"}) {
        problem = text_problem(o.value(QLatin1String(key)), key);
        if (!problem.isEmpty()) return std::nullopt;
    }
    // Protein, carbs, fat and fiber share the grams limit and are checked only when present. A
    // present value of the wrong type still fails.
    const struct {
        const char* key;
        double max;
        bool required;
    } amounts[] = {{"grams", MAX_PORTION_GRAMS, true},   {"kcal", MAX_PORTION_KCAL, true},
                   {"protein", MAX_PORTION_GRAMS, false}, {"carbs", MAX_PORTION_GRAMS, false},
                   {"fat", MAX_PORTION_GRAMS, false},     {"fiber", MAX_PORTION_GRAMS, false}};
    for (const auto& amount : amounts) {
        const QJsonValue v = o.value(QLatin1String(amount.key));
        if (!amount.required && v.isUndefined()) continue;
        // Only JSON numbers pass, so a quoted amount such as "120" is refused, not converted.
        if (!v.isDouble() || !amount_in_range(v.toDouble(), amount.max)) {
            problem = QStringLiteral("%1 d'un aliment ha de ser un número entre 0 i %2")
                          .arg(QLatin1String(amount.key))
                          .arg(amount.max);
            return std::nullopt;
        }
    }
    MenuItem item;
    if (o.value(QStringLiteral("code")).isString()) item.code = o.value(QStringLiteral("code")).toString();
    item.name = o.value(QStringLiteral("name")).toString();
    item.grams = o.value(QStringLiteral("grams")).toDouble();
    item.kcal = o.value(QStringLiteral("kcal")).toDouble();
    item.protein = o.value(QStringLiteral("protein")).toDouble();
    item.carbs = o.value(QStringLiteral("carbs")).toDouble();
    item.fat = o.value(QStringLiteral("fat")).toDouble();
    item.fiber = o.value(QStringLiteral("fiber")).toDouble();
    item.category = o.value(QStringLiteral("category")).toString();
    return item;
}

// The fields a save writes, in one comparable form.
QJsonObject comparable(const DayRecord& r)
{
    // Unlike draft_to_json, this leaves out the date and based_on, trims the notes and drops
    // trailing empty meals. So notes "lunch " with meals [[a],[],[]] compare equal to notes
    // "lunch" with [[a]].
    QJsonArray meals;
    for (const Meal& meal : r.items) {
        QJsonArray items;
        for (const MenuItem& item : meal) items.append(item_json(item));
        meals.append(items);
    }
    // Meals past the last one holding foods are only empty places.
    while (!meals.isEmpty() && meals.last().toArray().isEmpty()) meals.removeLast();
    QJsonArray distribution;
    for (int pct : r.distribution) distribution.append(pct);
    QJsonObject o;
    o.insert(QStringLiteral("target_kcal"), r.target_kcal);
    o.insert(QStringLiteral("meal_count"), r.meal_count);
    o.insert(QStringLiteral("distribution"), distribution);
    o.insert(QStringLiteral("notes"), r.notes.trimmed());
    o.insert(QStringLiteral("pica_kcal"), r.pica_kcal);
    o.insert(QStringLiteral("items"), meals);
    return o;
}

}  // namespace

QString record_fingerprint(const std::optional<DayRecord>& stored)
{
    // A day absent from the store gets the fixed mark "-", which no hex hash can equal, so a draft
    // taken over an unsaved day still records what it started from.
    if (!stored) return QStringLiteral("-");
    // QJsonObject keeps its keys sorted, so equal records serialise to equal bytes and give the
    // same 64-character SHA-256 hex string.
    const QByteArray bytes = QJsonDocument(comparable(*stored)).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool draft_is_older_than(const DayDraft& draft, const std::optional<DayRecord>& stored)
{
    // A draft without based_on is never older. Otherwise it is older whenever the stored day's
    // fingerprint has moved on since, including the day being written for the first time after the
    // copy was taken.
    return !draft.based_on.isEmpty() && draft.based_on != record_fingerprint(stored);
}

QByteArray draft_to_json(const DayDraft& draft)
{
    const DayRecord& r = draft.record;
    QJsonArray meals;
    for (const Meal& meal : r.items) {
        QJsonArray items;
        for (const MenuItem& item : meal) items.append(item_json(item));
        meals.append(items);
    }
    QJsonArray distribution;
    for (int pct : r.distribution) distribution.append(pct);
    QJsonObject o;
    o.insert(QStringLiteral("day"), draft.day.toString(Qt::ISODate));
    o.insert(QStringLiteral("target_kcal"), r.target_kcal);
    o.insert(QStringLiteral("meal_count"), r.meal_count);
    o.insert(QStringLiteral("distribution"), distribution);
    o.insert(QStringLiteral("notes"), r.notes);
    o.insert(QStringLiteral("pica_kcal"), r.pica_kcal);
    o.insert(QStringLiteral("items"), meals);
    // A draft_from_json call reads a missing based_on back as empty, so the fingerprint survives a
    // round trip either way.
    if (!draft.based_on.isEmpty()) o.insert(QStringLiteral("based_on"), draft.based_on);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<DayDraft> draft_from_json(const QByteArray& bytes, QString* reason)
{
    auto refuse = [reason](const QString& why) -> std::optional<DayDraft> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    // The size is checked before parsing, so an oversized buffer is never parsed.
    if (bytes.size() > MAX_DRAFT_BYTES)
        return refuse(QStringLiteral("la còpia fa %1 bytes i el màxim és %2").arg(bytes.size()).arg(MAX_DRAFT_BYTES));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return refuse(QStringLiteral("la còpia no és un objecte JSON complet"));
    const QJsonObject o = doc.object();
    DayDraft draft;
    draft.day = QDate::fromString(o.value(QStringLiteral("day")).toString(), Qt::ISODate);
    if (!draft.day.isValid()) return refuse(QStringLiteral("la data del dia no és vàlida"));
    // Every key must be present before any value is checked, and the reason names the first
    // missing one in this order.
    for (const char* key : {"target_kcal", "meal_count", "distribution", "notes", "pica_kcal", "items"})
        if (!o.contains(QLatin1String(key))) return refuse(QStringLiteral("hi falta %1").arg(QLatin1String(key)));
    for (const auto& [key, min, max] : {std::tuple{"target_kcal", MIN_TARGET_KCAL, MAX_TARGET_KCAL},
                                        std::tuple{"meal_count", MIN_MEAL_COUNT, MAX_MEAL_COUNT},
                                        std::tuple{"pica_kcal", 0, MAX_PICA_KCAL}})
        if (const QString problem = whole_number_problem(o.value(QLatin1String(key)), key, min, max); !problem.isEmpty())
            return refuse(problem);
    if (!o.value(QStringLiteral("notes")).isString()) return refuse(QStringLiteral("notes no és un text"));
    if (!o.value(QStringLiteral("distribution")).isArray() || !o.value(QStringLiteral("items")).isArray())
        return refuse(QStringLiteral("distribution i items han de ser llistes"));
    const QJsonArray distribution = o.value(QStringLiteral("distribution")).toArray();
    const QJsonArray meals = o.value(QStringLiteral("items")).toArray();
    // Both list lengths are capped before any element is read. Neither length is checked against
    // meal_count here.
    if (distribution.size() > MAX_MEAL_COUNT || meals.size() > MAX_MEAL_COUNT)
        return refuse(QStringLiteral("la còpia té més de %1 àpats").arg(MAX_MEAL_COUNT));

    DayRecord& r = draft.record;
    // toInt is reached only after the whole-number range check has passed, so no fraction is cut
    // off.
    r.target_kcal = o.value(QStringLiteral("target_kcal")).toInt();
    r.meal_count = o.value(QStringLiteral("meal_count")).toInt();
    for (const QJsonValue& pct : distribution) {
        if (const QString problem = whole_number_problem(pct, "distribution", 0, 100); !problem.isEmpty())
            return refuse(problem);
        r.distribution.append(pct.toInt());
    }
    r.notes = o.value(QStringLiteral("notes")).toString();
    r.pica_kcal = o.value(QStringLiteral("pica_kcal")).toInt();
    // A based_on that is not a string reads as empty, which draft_is_older_than treats as no
    // fingerprint.
    draft.based_on = o.value(QStringLiteral("based_on")).toString();
    // The counter runs across all meals, so the item limit applies to the whole copy, not to each
    // meal.
    int count = 0;
    for (const QJsonValue& meal : meals) {
        if (!meal.isArray()) return refuse(QStringLiteral("un àpat no és una llista"));
        Meal items;
        for (const QJsonValue& value : meal.toArray()) {
            // The count is checked before the item is parsed, so the copy is refused at item
            // MAX_DRAFT_ITEMS + 1 without reading that item.
            if (++count > MAX_DRAFT_ITEMS)
                return refuse(QStringLiteral("la còpia té més de %1 aliments").arg(MAX_DRAFT_ITEMS));
            QString problem;
            const auto item = item_from(value, problem);
            if (!item) return refuse(problem);
            items.append(*item);
        }
        r.items.append(items);
    }
    return draft;
}

bool draft_differs(const DayDraft& draft, const std::optional<DayRecord>& stored)
{
    // With nothing stored, only food, non-blank notes or pica make a draft differ. A draft that
    // changes just the target, the meal count or the shares equals no stored day.
    if (!stored) {
        bool any_food = false;
        for (const Meal& meal : draft.record.items) any_food = any_food || !meal.isEmpty();
        return any_food || !draft.record.notes.trimmed().isEmpty() || draft.record.pica_kcal != 0;
    }
    // Both sides go through the same normalisation, so trailing empty meals and spaces around the
    // notes never count as a difference.
    return comparable(draft.record) != comparable(*stored);
}

bool write_draft(const QString& path, const DayDraft& draft)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a crash
    // mid-write leaves the previous copy whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = draft_to_json(draft);
    // After a short write, cancelWriting discards the temporary file and the old copy stays in
    // place.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<DayDraft> read_draft(const QString& path, QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason) *reason = file.errorString();
        return std::nullopt;
    }
    // Never read more than a copy can hold: a huge file is refused unread.
    const QByteArray bytes = file.read(MAX_DRAFT_BYTES + 1);
    // Reading one byte past the limit lets a file of exactly the limit pass and reveals anything
    // larger without reading the rest. The reason reports the file's full size.
    if (bytes.size() > MAX_DRAFT_BYTES) {
        if (reason)
            *reason = QStringLiteral("la còpia fa %1 bytes i el màxim és %2").arg(file.size()).arg(MAX_DRAFT_BYTES);
        return std::nullopt;
    }
    return draft_from_json(bytes, reason);
}
