#pragma once
// Weight and body measurements: reading what the person typed, the quick
// history text and the geometry of the small weight chart.
#include "engine/foundation/format.h"
#include "engine/store/records.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// One field as typed: trimmed, a comma read as a point; empty means no value.
using FieldValue = fmt::TypedNumber;
inline FieldValue parse_measure(const QString& text) { return fmt::parse_typed(text); }

// A stored measurement as the dialog starts it: empty for absent or zero,
// otherwise its shortest form with at least one decimal (80.5, 92.0).
QString measure_text(std::optional<double> value);

// "Encara no hi ha pesos registrats." or the four lines of the quick history.
QString weight_history_text(const QList<WeightRow>& rows);

struct WeightChartLayout {
    int width = 0;
    int height = 0;
    bool enough = false;  // false: only the "Registra almenys 2 pesos" text
    double lo = 0.0;
    double hi = 0.0;
    QList<QPointF> points;
    QList<QPointF> trend_points;  // empty without a trend
    QString hi_text;
    QString lo_text;
};
// `width` and `height` are the canvas size; the chart uses at least 220 × 90.
// `trend`, when given, holds the trend weight of each row: it is drawn as a
// second line and the scale spans it too.
WeightChartLayout weight_chart_layout(const QList<WeightRow>& rows, int width, int height,
                                      const QList<double>& trend = {});
