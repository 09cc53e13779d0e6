#pragma once
// Geometry and labels of the dashboard's weight-evolution chart, kept apart
// from the painting so that they can be checked without a display.
#include "engine/store/records.h"

#include <QList>
#include <QPointF>
#include <QString>

struct ProgressChartLayout {
    int width = 0;   // canvas width, at least 500
    int height = 0;  // canvas height, at least 250
    bool enough = false;  // false: only the "Registra almenys 2 pesos…" text
    double lo = 0.0;
    double hi = 0.0;
    QList<QPointF> points;
    QList<QPointF> trend_points;  // empty without a trend
    QString hi_text;     // "81.2 kg"
    QString lo_text;
    QString first_date;  // "05/03"
    QString last_date;
};

inline constexpr int PROGRESS_CHART_LEFT = 45;
inline constexpr int PROGRESS_CHART_BOTTOM = 28;

// `trend`, when given, holds the trend weight of each of `weights`: it is
// drawn as a second line and the scale spans it too.
ProgressChartLayout progress_chart_layout(const QList<WeightRow>& weights, int width, int height,
                                          const QList<double>& trend = {});
