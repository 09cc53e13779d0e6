#include "engine/planner/day_recovery.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

const char* const DAY_RECOVERY_FILE = "branvel_dia_pendent.json";

namespace {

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

std::optional<MenuItem> item_from(const QJsonValue& value)
{
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    for (const char* key : {"name", "grams", "kcal"})
        if (!o.contains(QLatin1String(key))) return std::nullopt;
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
    if (!stored) return QStringLiteral("-");
    const QByteArray bytes = QJsonDocument(comparable(*stored)).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool draft_is_older_than(const DayDraft& draft, const std::optional<DayRecord>& stored)
{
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
    if (!draft.based_on.isEmpty()) o.insert(QStringLiteral("based_on"), draft.based_on);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<DayDraft> draft_from_json(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    DayDraft draft;
    draft.day = QDate::fromString(o.value(QStringLiteral("day")).toString(), Qt::ISODate);
    if (!draft.day.isValid()) return std::nullopt;
    for (const char* key : {"target_kcal", "meal_count", "distribution", "notes", "pica_kcal", "items"})
        if (!o.contains(QLatin1String(key))) return std::nullopt;
    DayRecord& r = draft.record;
    r.target_kcal = o.value(QStringLiteral("target_kcal")).toInt();
    r.meal_count = o.value(QStringLiteral("meal_count")).toInt();
    for (const QJsonValue& pct : o.value(QStringLiteral("distribution")).toArray()) r.distribution.append(pct.toInt());
    r.notes = o.value(QStringLiteral("notes")).toString();
    r.pica_kcal = o.value(QStringLiteral("pica_kcal")).toInt();
    draft.based_on = o.value(QStringLiteral("based_on")).toString();
    for (const QJsonValue& meal : o.value(QStringLiteral("items")).toArray()) {
        if (!meal.isArray()) return std::nullopt;
        Meal items;
        for (const QJsonValue& value : meal.toArray()) {
            const auto item = item_from(value);
            if (!item) return std::nullopt;
            items.append(*item);
        }
        r.items.append(items);
    }
    return draft;
}

bool draft_differs(const DayDraft& draft, const std::optional<DayRecord>& stored)
{
    if (!stored) {
        bool any_food = false;
        for (const Meal& meal : draft.record.items) any_food = any_food || !meal.isEmpty();
        return any_food || !draft.record.notes.trimmed().isEmpty() || draft.record.pica_kcal != 0;
    }
    return comparable(draft.record) != comparable(*stored);
}

bool write_draft(const QString& path, const DayDraft& draft)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = draft_to_json(draft);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<DayDraft> read_draft(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return draft_from_json(file.readAll());
}
