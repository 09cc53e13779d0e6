/*
 * Lays out the weight chart: it scales the weigh-ins, and the trend when there is one trend value
 * per weigh-in, into a pixel area, and gives the labels for the top and bottom of the scale and
 * the first and last days. With fewer than two weights only the size is set and enough stays
 * false.
 */
#include "engine/reports/progress_chart.h"

#include "engine/foundation/format.h"
#include "engine/foundation/vocabulary.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString day_month(const QString& day)
{
    const std::optional<QDate> date = parse_iso(day);
    // A day that does not parse as an ISO date is shown as it is.
    return date ? date->toString(QStringLiteral("dd/MM")) : day;
}

}  // namespace

ProgressChartLayout progress_chart_layout(const QList<WeightRow>& weights, int width, int height,
                                          const QList<double>& trend)
{
    ProgressChartLayout chart;
    // The chart is never smaller than 500 × 250, whatever size is asked for.
    chart.width = std::max(width, 500);
    chart.height = std::max(height, 250);
    if (weights.size() < 2) return chart;
    chart.enough = true;

    double lo = weights.first().weight, hi = lo;
    for (const WeightRow& row : weights) {
        lo = std::min(lo, row.weight);
        hi = std::max(hi, row.weight);
    }
    // A trend of any other length is ignored, and only the weights are drawn.
    const bool with_trend = trend.size() == weights.size();
    if (with_trend)
        for (double value : trend) {
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    // Never less than half a kilo of air, so equal weights draw a flat line
    // in the middle instead of dividing by zero.
    const double margin = std::max(0.5, (hi - lo) * 0.15);
    // The margin is 15 % of the range on each side, but at least 0,5 kg. Example: weights from 78
    // to 80 give 0,3, raised to 0,5, so the scale runs from 77,5 to 80,5.
    lo -= margin;
    hi += margin;
    chart.lo = lo;
    chart.hi = hi;

    const int n = int(weights.size());
    const double w = chart.width, h = chart.height;
    for (int i = 0; i < n; ++i) {
        // Points are evenly spaced by index, not by date. n is at least 2 here, so n − 1 is never
        // zero.
        const double x = PROGRESS_CHART_LEFT + (w - 65) * i / (n - 1);
        // y is inverted: hi sits 12 px from the top and lo at h − 34.
        const double y = 12 + (h - 46) * (hi - weights[i].weight) / (hi - lo);
        chart.points << QPointF(x, y);
        if (with_trend) chart.trend_points << QPointF(x, 12 + (h - 46) * (hi - trend[i]) / (hi - lo));
    }
    // The labels show the padded bounds, not the extreme weights themselves.
    chart.hi_text = QCoreApplication::translate("ProgressChart", "%1 kg").arg(fmt::shown_fixed(hi, 1));
    chart.lo_text = QCoreApplication::translate("ProgressChart", "%1 kg").arg(fmt::shown_fixed(lo, 1));
    chart.first_date = day_month(weights.first().day);
    chart.last_date = day_month(weights.last().day);
    return chart;
}
