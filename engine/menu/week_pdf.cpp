#include "engine/menu/week_pdf.h"

#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/pdf/pdf_document.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A4 landscape in points, to the hundredth: the sheet's geometry has always
// used the exact size rather than the whole points the document's frame uses.
constexpr double PAGE_W = 841.89;
constexpr double PAGE_H = 595.28;
constexpr double MARGIN = 28.0;
constexpr double HEAD_H = 44.0;     // title and dates
constexpr double DAY_HEAD_H = 30.0;  // weekday and date of each column
constexpr double LABEL_W = 62.0;     // meal names
constexpr double PAD = 4.0;

QString food_line(const MenuItem& item)
{
    // The amount never breaks away from its food's last word nor from its unit.
    return QCoreApplication::translate("WeekPdf", "%1\u00A0—\u00A0%2\u00A0g").arg(item.name, fmt::shown_general(item.grams));
}

QString meal_kcal(const Meal& meal)
{
    double total = 0.0;
    for (const MenuItem& item : meal) total += item.kcal;
    return QCoreApplication::translate("WeekPdf", "%1 kcal").arg(fmt_kcal(total));
}

// Everything the page draws, with body text of `size` points; says whether
// it all went on the page. Run on a measuring canvas to find the size, then
// on the page's.
bool lay_out(const pdf::Canvas& l, double size, const QList<WeekViewDay>& days, const QString& diet_name)
{
    const int columns = std::max<qsizetype>(1, days.size());
    const double column_w = (PAGE_W - 2 * MARGIN - LABEL_W) / columns;
    int rows = 0;
    QStringList row_names;
    for (const WeekViewDay& day : days)
        if (day.meal_names.size() > rows) {
            rows = day.meal_names.size();
            row_names = day.meal_names;
        }

    const QFont body = l.font(size);
    const QFont bold = l.font(size, true);
    const QFont small = l.font(size * 0.85);

    // Title.
    l.text(QRectF(MARGIN, MARGIN, PAGE_W - 2 * MARGIN, 22),
           QCoreApplication::translate("WeekPdf", "Branvel %1 - Menú de la setmana").arg(diet_name), l.font(16, true),
           QColor(palette::heading));
    if (!days.isEmpty())
        l.text(QRectF(MARGIN, MARGIN + 22, PAGE_W - 2 * MARGIN, 16),
               QCoreApplication::translate("WeekPdf", "Del %1 al %2").arg(cat_date(days.first().date), cat_date(days.last().date)),
               l.font(10), QColor(QStringLiteral("#435267")));

    double y = MARGIN + HEAD_H;
    const double x0 = MARGIN + LABEL_W;
    l.fill(QRectF(MARGIN, y, PAGE_W - 2 * MARGIN, DAY_HEAD_H), QColor(QStringLiteral("#EAF2FF")));
    for (int c = 0; c < days.size(); ++c)
        l.text(QRectF(x0 + c * column_w + PAD, y + 3, column_w - 2 * PAD, DAY_HEAD_H - 3),
               cat_weekday(days[c].date) + QStringLiteral("\n") + dmy(days[c].date),
               l.font(10, true), QColor(QStringLiteral("#17212B")), Qt::AlignHCenter | Qt::AlignTop);
    y += DAY_HEAD_H;

    const double inner = column_w - 2 * PAD;
    const double gap = size * 0.25;
    for (int r = 0; r < rows; ++r) {
        // The row is as tall as its busiest day.
        double row_h = l.text_height(row_names.value(r), LABEL_W - 2 * PAD, bold);
        for (const WeekViewDay& day : days) {
            if (r >= day.items.size()) continue;
            double h = 0.0;
            if (day.meal_names.value(r) != row_names.value(r)) h += l.text_height(day.meal_names.value(r), inner, bold);
            for (const MenuItem& item : day.items[r]) h += l.text_height(food_line(item), inner, body) + gap;
            h += l.text_height(meal_kcal(day.items[r]), inner, small);
            row_h = std::max(row_h, h);
        }
        row_h += 2 * PAD;
        if (r % 2 == 1) l.fill(QRectF(MARGIN, y, PAGE_W - 2 * MARGIN, row_h), QColor(QStringLiteral("#F7F9FC")));
        l.text(QRectF(MARGIN + PAD, y + PAD, LABEL_W - 2 * PAD, row_h), row_names.value(r), bold,
               QColor(palette::heading));
        for (int c = 0; c < days.size(); ++c) {
            const WeekViewDay& day = days[c];
            if (r >= day.items.size()) continue;
            double ty = y + PAD;
            const double tx = x0 + c * column_w + PAD;
            if (day.meal_names.value(r) != row_names.value(r)) {
                const QString name = day.meal_names.value(r);
                l.text(QRectF(tx, ty, inner, 200), name, bold, QColor(palette::heading));
                ty += l.text_height(name, inner, bold);
            }
            for (const MenuItem& item : day.items[r]) {
                const QString line = food_line(item);
                l.text(QRectF(tx, ty, inner, 200), line, body, QColor(QStringLiteral("#17212B")));
                ty += l.text_height(line, inner, body) + gap;
            }
            if (!day.items[r].isEmpty())
                l.text(QRectF(tx, ty, inner, 50), meal_kcal(day.items[r]), small, QColor(QStringLiteral("#6B7280")));
        }
        y += row_h;
        l.line(MARGIN, y, PAGE_W - MARGIN, y);
    }

    // Day totals against the target, coloured as the main window colours the difference.
    const double totals_h = l.text_height(QStringLiteral("0\n0"), inner, bold) + 2 * PAD;
    l.fill(QRectF(MARGIN, y, PAGE_W - 2 * MARGIN, totals_h), QColor(QStringLiteral("#F2F5F9")));
    l.text(QRectF(MARGIN + PAD, y + PAD, LABEL_W - 2 * PAD, totals_h), QCoreApplication::translate("WeekPdf", "TOTAL"), bold,
           QColor(palette::heading));
    for (int c = 0; c < days.size(); ++c) {
        const WeekViewDay& day = days[c];
        const QString text = day.stored ? QCoreApplication::translate("WeekPdf", "%1 kcal\n%2").arg(day.total_text, day.balance_text)
                                        : QCoreApplication::translate("WeekPdf", "Sense menú");
        l.text(QRectF(x0 + c * column_w + PAD, y + PAD, inner, totals_h), text, bold,
               QColor(day.color.isEmpty() ? QStringLiteral("#435267") : day.color), Qt::AlignHCenter | Qt::AlignTop);
    }
    y += totals_h;
    for (int c = 0; c <= days.size(); ++c) l.line(x0 + c * column_w, MARGIN + HEAD_H, x0 + c * column_w, y);
    return y <= PAGE_H - MARGIN;
}

}  // namespace

QString week_menu_pdf_file_name(const QDate& start)
{
    return QStringLiteral("menu_setmana_%1.pdf").arg(start.toString(Qt::ISODate));
}

QByteArray render_week_menu_pdf(const QList<WeekViewDay>& days, const QString& diet_name)
{
    // The grid starts at the sheet's corner: the margins are its own.
    pdf::Document document(QMarginsF(0, 0, 0, 0), pdf::Orientation::Landscape);
    QString title = QCoreApplication::translate("WeekPdf", "Branvel - Menú de la setmana");
    if (!days.isEmpty()) title = QCoreApplication::translate("WeekPdf", "Branvel - Menú de la setmana - %1").arg(dmy(days.first().date));
    document.set_title(title);
    document.set_author(QStringLiteral("Branvel"));
    document.add(pdf::drawing([&days, &diet_name](pdf::Canvas& canvas) {
        // The largest text that keeps the whole week on the page; a busy
        // week of five meals still stays above 5 points.
        double size = 10.0;
        for (double candidate = 10.0; candidate > 4.0; candidate -= 0.5) {
            size = candidate;
            if (lay_out(canvas.measuring(), size, days, diet_name)) break;
        }
        canvas.set_pen(QColor(QStringLiteral("#C8CDD5")), 0.5);
        lay_out(canvas, size, days, diet_name);
    }));
    return document.render();
}

void write_week_menu_pdf(const QString& path, const QList<WeekViewDay>& days, const QString& diet_name)
{
    pdf::write_file(path, render_week_menu_pdf(days, diet_name));
}
