/*
 * Turns stored weights into text and chart geometry without touching any widget. measure_text and
 * weight_history_text produce what the dialog and the quick history show. weight_chart_layout maps
 * the rows, and an optional trend series, onto canvas coordinates with a shared scale and its two
 * labels.
 */
#include "engine/reports/weight_history.h"

#include "engine/foundation/format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The sign comes from signbit, and the digits from the absolute value. For example, −1.5 gives "-"
// followed by shown_fixed(1.5, 1).
QString signed_one_decimal(double value)
{
    return (std::signbit(value) ? QStringLiteral("-") : QStringLiteral("+")) + fmt::shown_fixed(std::fabs(value), 1);
}

}  // namespace

QString measure_text(std::optional<double> value)
{
    // Zero is treated as absent, so a cleared measurement starts as an empty field.
    if (!value || *value == 0.0) return QString();
    return fmt::shown_shortest(*value);
}

QString weight_history_text(const QList<WeightRow>& rows)
{
    if (rows.isEmpty()) return QCoreApplication::translate("WeightHistory", "Encara no hi ha pesos registrats.");
    // The last row is taken as current and the first as the chart's start. With 80.0 first and
    // 78.5 last, the change line reads −1.5.
    const double current = rows.last().weight;
    const double first = rows.first().weight;
    return QCoreApplication::translate(
               "WeightHistory",
               "Pes actual:   %1 kg\nPrimer del gràfic: %2 kg\nCanvi:        %3 kg\nRegistres mostrats: %4")
        .arg(fmt::shown_fixed(current, 1), fmt::shown_fixed(first, 1), signed_one_decimal(current - first))
        .arg(rows.size());
}

WeightChartLayout weight_chart_layout(const QList<WeightRow>& rows, int width, int height, const QList<double>& trend)
{
    WeightChartLayout chart;
    chart.width = std::max(width, 220);
    chart.height = std::max(height, 90);
    // With fewer than two rows, enough stays false and no points are made. This also avoids the
    // division by n − 1 = 0 below.
    if (rows.size() < 2) return chart;
    chart.enough = true;
    double lo = rows.first().weight, hi = lo;
    for (const WeightRow& row : rows) {
        lo = std::min(lo, row.weight);
        hi = std::max(hi, row.weight);
    }
    // A trend whose length differs from the rows is ignored entirely, including for the scale.
    const bool with_trend = trend.size() == rows.size();
    if (with_trend)
        for (double value : trend) {
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    // A flat series would make hi − lo zero. Widening by 1 kg on each side keeps the division
    // valid: all weights at 70 give a 69–71 scale with every point at mid-height.
    if (lo == hi) {
        hi += 1;
        lo -= 1;
    }
    chart.lo = lo;
    chart.hi = hi;
    const int n = rows.size();
    const double margin = 18;
    for (int i = 0; i < n; ++i) {
        // For width 220, margin 18 and three rows, x is 18, 110 and 202.
        const double x = margin + (chart.width - 2 * margin) * i / (n - 1);
        // Higher weights sit higher: hi maps to y = 18 and lo maps to height − 18.
        const double y = margin + (chart.height - 2 * margin) * (hi - rows[i].weight) / (hi - lo);
        chart.points << QPointF(x, y);
        if (with_trend) chart.trend_points << QPointF(x, margin + (chart.height - 2 * margin) * (hi - trend[i]) / (hi - lo));
    }
    chart.hi_text = fmt::shown_fixed(hi, 1);
    chart.lo_text = fmt::shown_fixed(lo, 1);
    return chart;
}
