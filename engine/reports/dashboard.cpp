/*
 * Shows the progress window and formats a ProgressSummary into its texts. dashboard_cards,
 * ratings_text and recent_day_rows build strings only, with no widgets. The ProgressDashboard
 * constructor lays out, top to bottom: title row, cards, rule text, chart and ratings, then recent
 * days beside the energy section. It stores the labels, table and chart it creates in public
 * fields. The ProgressChart canvas stays plain white until set_weights stores its data; the
 * constructor schedules that call 120 ms later. Each paint rebuilds the chart layout from the
 * canvas's current size. open_report reads the summary and energy plan before building anything;
 * if reading throws, it shows an error box and no window.
 */
#include "engine/reports/dashboard.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/reports/total_report_dialog.h"
#include "engine/store/eaten_days.h"
#include "engine/reports/weight_chart.h"
#include "engine/widgets/widgets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The placeholder shown wherever a figure is missing.
QString dash() { return QStringLiteral("—"); }

}  // namespace

QString signed_kg(double value)
{
    // The sign comes from signbit and the digits from the absolute value. The sign is thus placed
    // the same way whatever shown_fixed does with negatives. For example, -0.3 gives "-" plus
    // shown_fixed(0.3, 1), and 0.0 gives a "+".
    return (std::signbit(value) ? QStringLiteral("-") : QStringLiteral("+")) + fmt::shown_fixed(std::fabs(value), 1);
}

QList<DashboardCard> dashboard_cards(const ProgressSummary& s)
{
    // Wraps an already formatted number in the translated "%1 kg" pattern.
    auto kg = [](const QString& amount) {
        return QCoreApplication::translate("ProgressDashboard", "%1 kg").arg(amount);
    };
    QList<DashboardCard> cards;
    // With no current weight, the first card shows the dash and a note instead. With a weight but
    // no weight_change, the change reads as zero, with a "+".
    if (s.current_weight)
        cards << DashboardCard{QCoreApplication::translate("ProgressDashboard", "PES ACTUAL"),
                               kg(fmt::shown_fixed(*s.current_weight, 1)),
                               QCoreApplication::translate("ProgressDashboard", "Canvi total: %1 kg")
                                   .arg(signed_kg(s.weight_change.value_or(0.0)))};
    else
        cards << DashboardCard{QCoreApplication::translate("ProgressDashboard", "PES ACTUAL"), dash(),
                               QCoreApplication::translate("ProgressDashboard", "Sense pesos registrats")};
    // The 7-day card keeps the same detail text whether or not a 7-day change exists; only the
    // value switches to the dash.
    cards << DashboardCard{QCoreApplication::translate("ProgressDashboard", "ÚLTIMS 7 DIES"),
                           s.change_7 ? kg(signed_kg(*s.change_7)) : dash(),
                           QCoreApplication::translate("ProgressDashboard", "Calen registres separats almenys 7 dies")};
    // The planned-days count is shown only when it is positive. Otherwise the detail gives just
    // the at-or-below count.
    cards << DashboardCard{
        QCoreApplication::translate("ProgressDashboard", "DIES REGISTRATS"), QString::number(s.days),
        s.days_planned > 0
            ? QCoreApplication::translate("ProgressDashboard", "≤ objectiu: %1  ·  planificats: %2")
                  .arg(QString::number(s.days_at_or_below), QString::number(s.days_planned))
            : QCoreApplication::translate("ProgressDashboard", "≤ objectiu: %1").arg(s.days_at_or_below)};
    // A missing average kcal shows the dash. The accumulated pica-pica total is always printed.
    cards << DashboardCard{
        QCoreApplication::translate("ProgressDashboard", "MITJANA KCAL"),
        s.avg_kcal ? fmt::shown_fixed(*s.avg_kcal, 0) : dash(),
        QCoreApplication::translate("ProgressDashboard", "Pica-pica acumulat: %1 kcal").arg(s.pica_total)};
    return cards;
}

QString ratings_text(const ProgressSummary& s)
{
    const QStringList lines = {
        QCoreApplication::translate("ProgressDashboard", "🟢 Bé: %1").arg(s.feedback.good),
        QCoreApplication::translate("ProgressDashboard", "🟡 He tingut gana: %1").arg(s.feedback.hungry),
        QCoreApplication::translate("ProgressDashboard", "🔴 M'ha costat: %1").arg(s.feedback.hard),
        QCoreApplication::translate("ProgressDashboard", "Canvi 30 dies: %1")
            .arg(s.change_30 ? QCoreApplication::translate("ProgressDashboard", "%1 kg").arg(signed_kg(*s.change_30))
                             : dash()),
    };
    // A blank line between entries spaces them out in the ratings box.
    return lines.join(QStringLiteral("\n\n"));
}

QList<QStringList> recent_day_rows(const ProgressSummary& s)
{
    QList<QStringList> rows;
    // Walks recent_days from the last entry backwards and stops once 15 rows are made. For
    // example, 20 stored days give rows for entries 19 down to 5.
    for (int i = int(s.recent_days.size()) - 1; i >= 0 && rows.size() < 15; --i) {
        const HistoryRow& day = s.recent_days[i];
        // A day text that does not parse as an ISO date is shown raw rather than dropped.
        const std::optional<QDate> date = parse_iso(day.day);
        rows << QStringList{date ? dmy(*date) : day.day,
                            fmt::shown_fixed(day.total_kcal, 0), QString::number(day.target_kcal),
                            day.feedback.isEmpty() ? dash() : day.feedback};
    }
    return rows;
}

// ---- chart ------------------------------------------------------------------

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent)
{
    // Opaque painting is declared because paintEvent fills the whole rect itself, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
}

ProgressChartLayout ProgressChart::layout_now() const
{
    return progress_chart_layout(weights_, width(), height(), trend_);
}

void ProgressChart::set_weights(const QList<WeightRow>& weights, const QList<double>& trend)
{
    weights_ = weights;
    trend_ = trend;
    // drawn_ is set even for an empty weight list. After the first call the canvas therefore shows
    // the "not enough" message rather than staying blank.
    drawn_ = true;
    update();
}

void ProgressChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Before the first set_weights, only the white fill is painted.
    if (!drawn_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const ProgressChartLayout chart = layout_now();
    const QColor muted(palette::muted);
    // When the layout reports too few points, a centred hint replaces the whole chart.
    if (!chart.enough) {
        painter.setPen(muted);
        painter.setFont(ui_font(10));
        painter.drawText(QRectF(0, 0, chart.width, chart.height), Qt::AlignCenter,
                         tr("Registra almenys 2 pesos per veure l'evolució"));
        return;
    }
    const double w = chart.width, h = chart.height;
    // The y of the horizontal axis, PROGRESS_CHART_BOTTOM above the canvas's lower edge.
    const double base = h - PROGRESS_CHART_BOTTOM;
    painter.setPen(QPen(QColor(QStringLiteral("#CBD5E1")), 1));
    // Two axes. The horizontal one runs from the left margin to 15 px short of the right edge at
    // the baseline. The vertical one runs from y = 12 down to the baseline.
    painter.drawLine(QPointF(PROGRESS_CHART_LEFT, base), QPointF(w - 15, base));
    painter.drawLine(QPointF(PROGRESS_CHART_LEFT, 12), QPointF(PROGRESS_CHART_LEFT, base));

    // The trend goes under the scale weights, which stay the chart's subject.
    const QColor trend_color(TREND_COLOR);
    // A path needs at least two points. The trend is painted before the weights so the weight line
    // lands on top of it.
    if (chart.trend_points.size() >= 2) {
        painter.setPen(QPen(trend_color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(smoothed_path(chart.trend_points));
    }
    const QColor blue(palette::blue);
    painter.setPen(QPen(blue, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smoothed_path(chart.points));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    // A filled dot of radius 3 marks each weighed day on the line.
    for (const QPointF& point : chart.points) painter.drawEllipse(point, 3, 3);

    // Each label is anchored at the middle of its left (or right) side.
    painter.setPen(muted);
    painter.setFont(ui_font(8));
    // Half a line height. text_at centres each label vertically on its y.
    const double half = painter.fontMetrics().height() / 2.0;
    auto text_at = [&](double x, double y, const QString& text, Qt::Alignment side) {
        // The box is w wide and lies left of x for right-aligned text, right of x otherwise. For
        // example, right-aligned at x = w - 18, the box spans from -18 to w - 18.
        const QRectF box = side == Qt::AlignRight ? QRectF(x - w, y - half, w, 2 * half)
                                                  : QRectF(x, y - half, w, 2 * half);
        painter.drawText(box, side | Qt::AlignVCenter, text);
    };
    // The high label sits near the top of the vertical axis (y = 15 against its top at 12), the
    // low label on the baseline.
    text_at(8, 15, chart.hi_text, Qt::AlignLeft);
    text_at(8, base, chart.lo_text, Qt::AlignLeft);
    // Both dates sit in the bottom margin, 8 px above the lower edge: the first at the left axis,
    // the last right-aligned near the right edge.
    text_at(PROGRESS_CHART_LEFT, h - 8, chart.first_date, Qt::AlignLeft);
    text_at(w - 18, h - 8, chart.last_date, Qt::AlignRight);
    // The legend is drawn only when a trend is drawn too.
    if (!chart.trend_points.isEmpty()) {
        // The legend, top right: what each of the two lines is.
        const QString scale = tr("● Pes de la bàscula");
        const QString trend = tr("— Pes tendència");
        const double gap = 14;
        const double trend_w = painter.fontMetrics().horizontalAdvance(trend);
        painter.setPen(trend_color);
        text_at(w - 18, 15, trend, Qt::AlignRight);
        painter.setPen(blue);
        // The scale label ends where the trend label starts, less a 14 px gap, so the two sit side
        // by side at the top right.
        text_at(w - 18 - trend_w - gap, 15, scale, Qt::AlignRight);
    }
}

void draw_progress_chart(ProgressChart* canvas, const QList<WeightRow>& weights, const QList<double>& trend)
{
    // A null canvas is ignored and nothing is drawn.
    if (canvas) canvas->set_weights(weights, trend);
}

// ---- window -------------------------------------------------------------------

ProgressDashboard::ProgressDashboard(QWidget* parent, const EngineContext& context, const AppRepository& repo,
                                     const ProgressSummary& summary, std::optional<EnergyPlan> plan)
    : QWidget(parent, Qt::Window), context_(context), repo_(repo)
{
    // When the caller passed no plan, it is read here as of the context's today.
    if (!plan) plan = energy_plan(repo, context.today());
    // The window frees itself when closed, so a pointer to it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Branvel - Progrés"));
    resize(1040, 720);
    setMinimumSize(900, 620);
    setObjectName(QStringLiteral("progress_dashboard"));
    setStyleSheet(QStringLiteral("QWidget#progress_dashboard { background: #F5F7FA; }"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(10);
    outer->addLayout(_title_row());
    outer->addLayout(_cards_row(summary));
    // The eaten-day rule text wraps to the window width.
    QLabel* rule = make_label(this, eaten_day_rule_text(), ui_font(8), palette::muted);
    rule->setWordWrap(true);
    outer->addWidget(rule);
    // Stretch 1 gives the chart row all spare height when the window grows.
    outer->addLayout(_chart_and_ratings(summary), 1);
    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(8);
    SectionBox* days_box = _section(this, tr("ÚLTIMS DIES GUARDATS"));
    // The days box takes the spare width; the energy section beside it has a fixed width.
    bottom->addWidget(days_box, 1);
    bottom->addWidget(_energy_section(*plan));
    outer->addLayout(bottom);
    // Filled after the energy section is made, which keeps the table last in
    // the keyboard's order.
    _fill_recent_days(days_box->content(), summary);

    // The chart waits until the window has its final size.
    const QList<WeightRow> weights = summary.weights;
    // Copies are captured by value, so the delayed call does not depend on summary or plan
    // outliving the constructor.
    const QList<double> trend = trend_values(plan->trend, weights);
    // chart is the timer's context object. If the chart is destroyed before the 120 ms pass, Qt
    // drops the call.
    QTimer::singleShot(120, chart, [canvas = chart, weights, trend]() { draw_progress_chart(canvas, weights, trend); });
}

QLayout* ProgressDashboard::_title_row()
{
    auto* title_row = new QHBoxLayout();
    title_row->addWidget(make_label(this, tr("QUADRE DE PROGRÉS"), ui_font(18, true), palette::heading));
    title_row->addStretch(1);
    // Kept in a public field so the button can be reached from outside the window.
    report_button = flat_button(this, tr("INFORME TOTAL PDF"), nullptr, true);
    connect(report_button, &QPushButton::clicked, this, guarded([this]() { open_total_report(); }));
    title_row->addWidget(report_button);
    auto* close_button = flat_button(this, tr("TANCAR"), nullptr);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    title_row->addWidget(close_button);
    return title_row;
}

QLayout* ProgressDashboard::_cards_row(const ProgressSummary& summary)
{
    auto* cards_row = new QHBoxLayout();
    cards_row->setSpacing(8);
    // serial gives each frame a unique object name. The style sheet then applies to that frame
    // only. A plain QFrame selector would also reach the labels inside, since QLabel derives from
    // QFrame.
    int serial = 0;
    for (const DashboardCard& card : dashboard_cards(summary)) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("card_%1").arg(serial++));
        frame->setStyleSheet(
            QStringLiteral("QFrame#%1 { background: white; border: 1px solid #D9DEE7; }").arg(frame->objectName()));
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(14, 10, 14, 10);
        column->setSpacing(4);
        column->addWidget(make_label(frame, card.title, ui_font(8, true), palette::muted));
        auto* value = make_label(frame, card.value, ui_font(18, true), palette::heading);
        column->addWidget(value);
        auto* detail = make_label(frame, card.detail, ui_font(8), QStringLiteral("#475569"));
        column->addWidget(detail);
        // card_values and card_details follow the left-to-right order of dashboard_cards, one
        // label of each per card.
        card_values << value;
        card_details << detail;
        cards_row->addWidget(frame, 1);
    }
    return cards_row;
}

QLayout* ProgressDashboard::_chart_and_ratings(const ProgressSummary& summary)
{
    auto* middle = new QHBoxLayout();
    middle->setSpacing(8);
    SectionBox* chart_box = _section(this, tr("EVOLUCIÓ DEL PES"));
    QWidget* chart_area = chart_box->content();
    middle->addWidget(chart_box, 1);
    auto* chart_column = new QVBoxLayout(chart_area);
    chart_column->setContentsMargins(8, 4, 8, 8);
    chart = new ProgressChart(chart_area);
    chart_column->addWidget(chart);
    SectionBox* ratings_box = _section(this, tr("COM HAN ANAT ELS DIES"));
    QWidget* ratings_area = ratings_box->content();
    // Fixed width, so the chart box beside it takes all the spare width.
    ratings_box->setFixedWidth(320);
    middle->addWidget(ratings_box);
    auto* ratings_column = new QVBoxLayout(ratings_area);
    ratings_column->setContentsMargins(14, 10, 14, 10);
    // The coloured dots need a colour emoji font; without naming one, the
    // fallback may pick a monochrome symbol font that draws them grey.
    QFont ratings_font = ui_font(10);
    // The text font's own substitutes come first, or the emoji font would also
    // draw the digits and blanks it happens to hold.
    ratings_font.setFamilies(QStringList{QStringLiteral("Segoe UI")} + QFont::substitutes(QStringLiteral("Segoe UI")) +
                             QStringList{QStringLiteral("Segoe UI Emoji"), QStringLiteral("Noto Color Emoji")});
    // The font's family list makes Qt try the text font first, then its substitutes, then the
    // colour emoji families.
    ratings_lbl = make_label(ratings_area, ratings_text(summary), ratings_font, palette::caption);
    ratings_lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ratings_column->addWidget(ratings_lbl, 1);
    return middle;
}

void ProgressDashboard::_fill_recent_days(QWidget* days_area, const ProgressSummary& summary)
{
    auto* days_column = new QVBoxLayout(days_area);
    days_column->setContentsMargins(8, 4, 8, 8);
    // Created with no rows and four columns; the row count is set once the rows are formatted.
    days_table = new QTableWidget(0, 4, days_area);
    days_table->setHorizontalHeaderLabels({tr("Data"), tr("Kcal totals"), tr("Objectiu"), tr("Com ha anat")});
    days_table->setProperty("modern", true);
    days_table->verticalHeader()->setVisible(false);
    // Rows are 25 px high; the fixed table height below relies on this number.
    days_table->verticalHeader()->setDefaultSectionSize(25);
    days_table->setShowGrid(false);
    days_table->setFont(ui_font(8));
    days_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    days_table->setSelectionMode(QAbstractItemView::SingleSelection);
    days_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    days_table->setFrameShape(QFrame::NoFrame);
    days_table->setAccessibleName(tr("Últims dies guardats"));
    days_table->setStyleSheet(QStringLiteral(
        "QTableWidget { background: white; border: none; selection-background-color: #DCEBFF; "
        "selection-color: #17212B; }"
        "QHeaderView::section { font: bold 8pt \"Segoe UI\"; background: #EEF2F6; color: #253244; border: none; "
        "border-right: 1px solid #D9DEE7; padding: 5px 4px; }"));
    const int widths[] = {120, 120, 120, 240};
    // Resizes the four columns in header order; the feedback column is twice as wide as the
    // others.
    for (int c = 0; c < 4; ++c) days_table->horizontalHeader()->resizeSection(c, widths[c]);
    const QList<QStringList> rows = recent_day_rows(summary);
    days_table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            // Date, kcal and target are centred; the feedback text is left-aligned.
            item->setTextAlignment((c < 3 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            days_table->setItem(r, c, item);
        }
    // Seven rows high under the heading; more rows scroll.
    days_table->setFixedHeight(7 * 25 + days_table->horizontalHeader()->sizeHint().height() + 2);
    days_column->addWidget(days_table);
}

SectionBox* ProgressDashboard::_energy_section(const EnergyPlan& plan)
{
    SectionBox* box = _section(this, tr("MANTENIMENT I OBJECTIU"));
    // Fixed width, so the days box beside it takes the spare width.
    box->setFixedWidth(460);
    auto* column = new QVBoxLayout(box->content());
    column->setContentsMargins(14, 6, 14, 8);
    column->setSpacing(2);
    // Adds one figure: title and value on one line, the wrapped note below, then 6 px of space.
    // Both labels are handed back through the out-pointers so the matching fields get set.
    auto figure = [&](const QString& title, const QString& value, const QString& note, QLabel** value_out,
                      QLabel** note_out) {
        auto* line = new QHBoxLayout();
        line->addWidget(make_label(box, title, ui_font(9, true), palette::caption));
        line->addStretch(1);
        *value_out = make_label(box, value, ui_font(11, true), palette::heading);
        line->addWidget(*value_out);
        column->addLayout(line);
        *note_out = make_label(box, note, ui_font(8), palette::muted);
        (*note_out)->setWordWrap(true);
        column->addWidget(*note_out);
        column->addSpacing(6);
    };
    figure(tr("Pes tendència"), trend_value_text(plan), trend_explanation(plan), &trend_value, &trend_note);
    // The title picks "après" when maintenance was learnt, "estimat" when only an estimate exists,
    // and the bare word otherwise.
    const QString maintenance_title = plan.maintenance_learnt ? tr("Manteniment après")
                                      : plan.maintenance      ? tr("Manteniment estimat")
                                                              : tr("Manteniment");
    figure(maintenance_title, maintenance_value_text(plan), maintenance_explanation(plan), &maintenance_value,
           &maintenance_note);
    figure(tr("Objectiu suggerit"), suggestion_value_text(plan), suggestion_explanation(plan), &suggestion_value,
           &suggestion_note);
    column->addStretch(1);
    return box;
}

// Opens the total report dialog with the same context and repository as this window.
void ProgressDashboard::open_total_report() { open_total_report_dialog(this, context_, repo_); }

ProgressDashboard* open_report(QWidget* parent, const EngineContext& context, const AppRepository& repo)
{
    ProgressSummary summary;
    EnergyPlan plan;
    // Both reads sit in the try block. Any std::exception shows its text in an error box, and no
    // window is created.
    try {
        summary = repo.progress_summary(iso(context.today()));
        plan = energy_plan(repo, context.today());
    } catch (const std::exception& e) {
        Messages::error(parent, QCoreApplication::translate("ProgressDashboard", "Progrés"), error_text(e));
        return nullptr;
    }
    // The plan read above is passed in, so the constructor does not read it a second time.
    auto* window = new ProgressDashboard(parent, context, repo, summary, plan);
    window->show();
    // Maximised after show, once the window exists on screen.
    maximize_window(window);
    return window;
}
