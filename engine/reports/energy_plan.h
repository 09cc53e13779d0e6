#pragma once
// The suggested kcal target as the windows show it: the person's profile,
// settings, weights and eaten days read from the store, run through the
// energy formulas, and each figure put into plain words.
#include "engine/reports/energy_formulas.h"
#include "engine/store/app_repository.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

struct EnergyPlan {
    QDate today;
    energy::Sex sex = energy::Sex::Unknown;
    std::optional<int> age;
    std::optional<double> height_cm;
    energy::ActivityLevel activity = energy::activity_levels().first();
    std::optional<WeightRow> latest_weight;  // the last weigh-in on or before today
    QList<WeightRow> trend;                  // the trend at every weigh-in day
    std::optional<double> trend_weight;      // as of today
    // What the starting estimate lacks, in words ("el sexe", "l'alçada"...).
    QStringList missing;
    std::optional<double> basal;              // Mifflin–St Jeor
    std::optional<double> starting_estimate;  // basal × activity
    energy::LearntMaintenance learnt;
    std::optional<double> maintenance;  // the learnt one when there is one
    bool maintenance_learnt = false;
    std::optional<double> goal_weight;
    std::optional<double> weekly_rate;
    std::optional<energy::GoalPlan> goal;  // present whenever there is a maintenance

    std::optional<int> suggested_target() const
    {
        return goal ? std::optional<int>(goal->suggested) : std::nullopt;
    }
};

// The eaten days from `start` to `end` (never past `today`): the days with
// items in the meals they show or with pica-pica, each with those kcal.
QList<energy::EatenDay> eaten_days(const AppRepository& repo, const QDate& start, const QDate& end,
                                   const QDate& today);

// Everything the suggestion needs, as of `today`. Store failures reach the caller.
EnergyPlan energy_plan(const AppRepository& repo, const QDate& today);

// The trend as of each of `rows`' days (the chart's second line).
QList<double> trend_values(const QList<WeightRow>& trend, const QList<WeightRow>& rows);

// --- The figures in words -------------------------------------------------

QString trend_value_text(const EnergyPlan& plan);         // "78,4 kg" or "—"
QString trend_explanation(const EnergyPlan& plan);
QString maintenance_value_text(const EnergyPlan& plan);   // "2.220 kcal al dia" or "—"
QString maintenance_explanation(const EnergyPlan& plan);
QString suggestion_value_text(const EnergyPlan& plan);    // "1.670 kcal" or "—"
QString suggestion_explanation(const EnergyPlan& plan);

// --- The goal fields of the settings --------------------------------------

struct GoalInput {
    std::optional<double> goal_weight;
    std::optional<double> weekly_rate;
};
// The two fields as typed (a comma read as a point, empty meaning none): the
// refusal, or the values to store. The rate is refused above 1 % of
// `body_weight` a week (the latest weight; the goal weight without one).
std::variant<QString, GoalInput> check_goal_input(const QString& goal_weight, const QString& weekly_rate,
                                                   std::optional<double> body_weight);
