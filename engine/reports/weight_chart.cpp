/*
 * Paints the small weight chart. set_rows stores the rows and the optional trend and asks for a
 * repaint. paintEvent passes them, with the widget's current size, to weight_chart_layout, which
 * returns the points and scale labels already placed. Only that layout result is drawn; rows_ is
 * never read directly here.
 */
#include "engine/reports/weight_chart.h"

#include "engine/foundation/palette.h"
#include "engine/reports/weight_history.h"
#include "engine/widgets/widgets.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont chart_font(int points)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(points);
    return font;
}

}  // namespace

WeightChart::WeightChart(QWidget* parent) : QWidget(parent)
{
    // Every paint fills the whole rect with white before drawing, so Qt does not need to clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(82);
}

void WeightChart::set_rows(const QList<WeightRow>& rows, const QList<double>& trend)
{
    rows_ = rows;
    trend_ = trend;
    update();
}

void WeightChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // The layout is at least 220 × 90, so a smaller widget clips the chart's right or lower part.
    const WeightChartLayout chart = weight_chart_layout(rows_, width(), height(), trend_);
    const QColor muted(palette::muted);
    if (!chart.enough) {
        painter.setPen(muted);
        painter.setFont(chart_font(8));
        painter.drawText(QRectF(0, 0, chart.width, chart.height), Qt::AlignCenter, tr("Registra almenys 2 pesos"));
        return;
    }
    // The trend goes under the scale weights, which stay the chart's subject.
    if (chart.trend_points.size() >= 2) {
        painter.setPen(QPen(QColor(TREND_COLOR), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(smoothed_path(chart.trend_points));
    }
    const QColor blue(palette::blue);
    painter.setPen(QPen(blue, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smoothed_path(chart.points));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    for (const QPointF& point : chart.points) painter.drawEllipse(point, 3, 3);

    painter.setPen(muted);
    painter.setFont(chart_font(7));
    // Each label is centred in a rect 2 × half tall. The top labels sit around y = 8 and the
    // bottom label around height − 7, inside the layout's 18 px margin.
    const int half = painter.fontMetrics().height() / 2;
    if (!chart.trend_points.isEmpty()) {
        painter.setPen(QColor(TREND_COLOR));
        painter.drawText(QRectF(0, 8 - half, chart.width - 6, 2 * half), Qt::AlignRight | Qt::AlignVCenter,
                         tr("— tendència"));
        painter.setPen(muted);
    }
    // x = 18 matches the layout's margin, so the scale text starts where the line does.
    painter.drawText(QRectF(18, 8 - half, chart.width, 2 * half), Qt::AlignLeft | Qt::AlignVCenter, chart.hi_text);
    painter.drawText(QRectF(18, chart.height - 7 - half, chart.width, 2 * half), Qt::AlignLeft | Qt::AlignVCenter,
                     chart.lo_text);
}
