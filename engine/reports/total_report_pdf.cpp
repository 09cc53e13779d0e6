/*
 * Lays out the total report PDF from a `PeriodReport`. `total_report_document` builds a
 * `pdf::Document` whose sections come in a fixed order: an introduction, a summary table, a daily
 * table, weights, measurements, the most used foods, and then a detail of every day's menu. It
 * finishes by setting the footer and the progress callback. One `Styles` value is made per report
 * and shared by reference with every section builder. `create_total_report_pdf` hands
 * `write_in_parts` a function that makes the document, not a finished document. Each day's menu
 * table is a deferred item that reads `report` and the styles only when it is drawn.
 */
#include "engine/reports/total_report_pdf.h"

#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/pdf/pdf_document.h"
#include "engine/store/eaten_days.h"

#include <cmath>

namespace {

using namespace pdf;

// Marks a missing value in every table of the report.
const QString DASH = QStringLiteral("-");
// The gaps between items on one line are made of these characters rather than ordinary spaces.
const QString NBSP = QString(QChar(0xA0));
// Printed for planned days in place of the feedback, both in the daily table and in the day
// detail.
const QString PLANNED = QStringLiteral("Dia planificat");

// Used for kcal and gram totals, with no decimals.
QString whole(double value) { return fmt::shown_fixed(value, 0); }

QString with_sign(double value, int decimals)
{
    // The sign comes from `signbit` and the digits from the absolute value. A total 150 kcal over
    // target gets a leading "+", an exact 0 also gets "+", and a negative zero gets "-".
    return (std::signbit(value) ? QStringLiteral("-") : QStringLiteral("+")) + fmt::shown_fixed(std::fabs(value), decimals);
}

QString grams_or_dash(std::optional<double> value, const QString& unit)
{
    // An absent value prints as a bare dash, without the unit. A present value gets one decimal
    // and the unit appended.
    return value ? fmt::shown_fixed(*value, 1) + unit : DASH;
}

// Measurements use general formatting and carry no unit.
QString measure(std::optional<double> value) { return value ? fmt::shown_general(*value) : DASH; }

// Text from the database, printed as written.
QString literal(const QString& text) { return text.trimmed().isEmpty() ? DASH : escape(text); }

// Paragraph styles for every kind of text in the report.
struct Styles {
    ParagraphStyle title, section, day, day_line, normal, small, small_centred, header, header_centred, body,
        body_centred;

    Styles()
    {
        const QColor navy(palette::heading);
        title.bold = true;
        title.size = 19;
        title.leading = 22;
        title.color = navy;
        title.space_after = 5;

        // Bold navy headings with space above and below.
        section.bold = true;
        section.size = 12.5;
        section.leading = 15;
        section.color = navy;
        section.space_before = 7;
        section.space_after = 5;
        // Headings travel with what follows them.
        section.keep_with_next = true;

        // Starts as a copy of `section`, so day headings keep its bold, navy colour, space before
        // and `keep_with_next`. Only the size, leading and space after change.
        day = section;
        day.size = 11.5;
        day.leading = 14;
        day.space_after = 4;

        normal.size = 9.5;
        normal.leading = 12;
        normal.color = QColor(QStringLiteral("#2D3748"));
        normal.space_after = 4;
        // A day's lines above its table stay with the table.
        day_line = normal;
        day_line.keep_with_next = true;

        small.size = 8.3;
        small.leading = 10.2;
        small.color = QColor(palette::caption);
        small_centred = small;
        small_centred.alignment = Qt::AlignHCenter;

        // Builds on `small`, so table headers share its size and caption colour and only add bold.
        header = small;
        header.bold = true;
        header_centred = header;
        header_centred.alignment = Qt::AlignHCenter;

        // `body` comes from the pdf library's plain cell style. `body_centred` is slightly smaller
        // and centred, for numeric columns.
        body = plain_cell_style();
        body_centred = body;
        body_centred.size = 8.2;
        body_centred.leading = 10;
        body_centred.alignment = Qt::AlignHCenter;
    }
};

// The look shared by the grid tables. The header row repeats on every page and cells are centred
// vertically. Only the padding and the table's placement differ from table to table.
TableStyle grid_table(double pad_x, double pad_y, Qt::Alignment placement)
{
    TableStyle style;
    style.header_background = QColor(QStringLiteral("#F2F5F9"));
    style.grid_width = 0.4;
    style.grid_color = QColor(QStringLiteral("#D3D7DE"));
    style.repeat_header = true;
    style.valign_middle = true;
    style.pad_left = style.pad_right = pad_x;
    style.pad_top = style.pad_bottom = pad_y;
    style.table_alignment = placement;
    return style;
}

// Converts millimetre widths with `mm`, one per column, in the order given.
QList<double> widths_mm(std::initializer_list<double> values)
{
    QList<double> out;
    for (double v : values) out << mm(v);
    return out;
}

}  // namespace

QString total_report_period_text(const PeriodReport& report)
{
    // A one-day period shows a single date. Otherwise both dates are joined by " - ".
    if (report.start == report.end) return dmy(report.start);
    return dmy(report.start) + QStringLiteral(" - ") + dmy(report.end);
}

QString total_report_file_name(const QString& start, const QString& end)
{
    // The dates are inserted as passed. With the ISO dates the dialog passes, names sort by their
    // start date.
    return QStringLiteral("informe_total_%1_a_%2.pdf").arg(start, end);
}


namespace {

// The period's figures: label/value pairs, two per row.
void add_summary(Document& doc, const Styles& st, const PeriodReport& report)
{
    const ReportSummary& s = report.summary;
    auto pair_row = [&](const QString& l1, const QString& v1, const QString& l2, const QString& v2) {
        return Row{Cell(escape(l1), st.small), Cell(v1, st.body), Cell(escape(l2), st.small), Cell(v2, st.body)};
    };
    ParagraphStyle banner = st.header;
    banner.color = QColor(palette::heading);
    QList<Row> rows;
    // The banner is the table's first row, so it gets the header background set below.
    rows << Row{Cell(QStringLiteral("RESUM DEL PERÍODE"), banner, 4)};
    rows << pair_row(QStringLiteral("Dies registrats"), QString::number(s.days), QStringLiteral("Dies <= objectiu"),
                     QString::number(s.days_at_or_below));
    // The planned days row appears only when there are some, and its right-hand pair is left
    // blank.
    if (s.days_planned > 0)
        rows << pair_row(QStringLiteral("Dies planificats"), QString::number(s.days_planned), QString(), QString());
    rows << pair_row(QStringLiteral("Mitjana kcal/dia"), s.avg_kcal ? whole(*s.avg_kcal) : DASH,
                     QStringLiteral("Pica-pica total"), QString::number(s.pica_total) + QStringLiteral(" kcal"));
    rows << pair_row(QStringLiteral("Proteïnes mitjanes"), grams_or_dash(s.avg_protein, QStringLiteral(" g")),
                     QStringLiteral("Hidrats mitjans"), grams_or_dash(s.avg_carbs, QStringLiteral(" g")));
    rows << pair_row(QStringLiteral("Greix mitjà"), grams_or_dash(s.avg_fat, QStringLiteral(" g")),
                     QStringLiteral("Fibra mitjana"), grams_or_dash(s.avg_fiber, QStringLiteral(" g")));
    rows << pair_row(QStringLiteral("Dies: Bé"), QString::number(s.feedback.good),
                     QStringLiteral("Dies: He tingut gana"), QString::number(s.feedback.hungry));
    rows << pair_row(QStringLiteral("Dies: M'ha costat"), QString::number(s.feedback.hard),
                     QStringLiteral("Setmanes bones"), QString::number(report.good_weeks.size()));
    // Weight rows appear only when the period has weights. Each value still falls back to a dash
    // if its summary figure is absent.
    if (!report.weights.isEmpty()) {
        rows << pair_row(QStringLiteral("Pes inicial període"), grams_or_dash(s.first_weight, QStringLiteral(" kg")),
                         QStringLiteral("Pes final període"), grams_or_dash(s.last_weight, QStringLiteral(" kg")));
        rows << pair_row(QStringLiteral("Canvi de pes"),
                         s.weight_change ? with_sign(*s.weight_change, 1) + QStringLiteral(" kg") : DASH,
                         QStringLiteral("Registres de pes"), QString::number(report.weights.size()));
    }
    TableStyle style;
    style.header_background = QColor(palette::blue_soft);
    style.header_text_color = QColor(palette::heading);
    // The table is not repeated as a header row, so the banner appears only once.
    style.repeat_header = false;
    style.grid_width = 0.45;
    style.grid_color = QColor(QStringLiteral("#C8CDD5"));
    style.pad_left = style.pad_right = 6;
    style.pad_top = style.pad_bottom = 5;
    style.table_alignment = Qt::AlignLeft;
    // Four equal 43 mm columns, 172 mm in all: label, value, label, value.
    doc.add(table(widths_mm({43, 43, 43, 43}), rows, style));
}

// One line per reported day.
void add_daily(Document& doc, const Styles& st, const PeriodReport& report)
{
    doc.add(paragraph(QStringLiteral("RESUM DIARI"), st.section));
    if (!report.daily.isEmpty()) {
        QList<Row> rows;
        Row head;
        // The six numeric headers are centred. The feedback header that follows stays
        // left-aligned.
        for (const char* h : {"Data", "Menjar", "Pica", "Total", "Objectiu", "Dif."})
            head << Cell(QString::fromUtf8(h), st.header_centred);
        head << Cell(QStringLiteral("Com ha anat"), st.header);
        rows << head;
        for (const ReportDayRow& d : report.daily) {
            // "Dif." is total minus target, always signed. For example, total 2150 and target 2000
            // give "+150", and total 1900 gives "-100".
            rows << Row{Cell(dmy(d.day), st.body_centred),
                        Cell(whole(d.food_kcal), st.body_centred),
                        Cell(QString::number(d.pica_kcal), st.body_centred),
                        Cell(whole(d.total_kcal), st.body_centred),
                        Cell(QString::number(d.target_kcal), st.body_centred),
                        Cell(with_sign(d.total_kcal - d.target_kcal, 0), st.body_centred),
                        Cell(d.kind == DayKind::planned ? escape(PLANNED) : literal(d.feedback), st.small)};
        }
        // Seven columns totalling 177 mm, centred on the page.
        doc.add(table(widths_mm({24, 20, 16, 19, 22, 17, 59}), rows, grid_table(4, 4, Qt::AlignHCenter)));
    } else {
        // With no days, the heading still appears, followed by this sentence instead of a table.
        // The other sections do the same.
        doc.add(paragraph(QStringLiteral("No hi ha dies de menú guardats dins d'aquest període."), st.normal));
    }
}

void add_weights(Document& doc, const Styles& st, const PeriodReport& report)
{
    doc.add(paragraph(QStringLiteral("PES"), st.section));
    if (!report.weights.isEmpty()) {
        QList<Row> rows;
        rows << Row{Cell(QStringLiteral("Data"), st.header), Cell(QStringLiteral("Pes"), st.header)};
        for (const WeightRow& w : report.weights)
            rows << Row{Cell(dmy(w.day), st.body), Cell(fmt::shown_fixed(w.weight, 1) + QStringLiteral(" kg"), st.body)};
        // Two 50 mm columns kept at the left.
        doc.add(table(widths_mm({50, 50}), rows, grid_table(6, 4, Qt::AlignLeft)));
    } else {
        doc.add(paragraph(QStringLiteral("No hi ha registres de pes dins d'aquest període."), st.normal));
    }
}

void add_measurements(Document& doc, const Styles& st, const PeriodReport& report)
{
    doc.add(paragraph(QStringLiteral("MESURES"), st.section));
    if (!report.measurements.isEmpty()) {
        QList<Row> rows;
        Row head;
        // "Altres" is free text, so its cells use `literal` and the small style.
        for (const char* h : {"Data", "Cintura", "Maluc", "Pit", "Cuixa", "Braç", "Altres"})
            head << Cell(QString::fromUtf8(h), st.header);
        rows << head;
        for (const MeasurementRow& m : report.measurements)
            rows << Row{Cell(dmy(m.day), st.body_centred),  Cell(measure(m.cintura), st.body_centred),
                        Cell(measure(m.maluc), st.body_centred), Cell(measure(m.pit), st.body_centred),
                        Cell(measure(m.cuixa), st.body_centred), Cell(measure(m.brac), st.body_centred),
                        Cell(literal(m.altres), st.small)};
        // A 25 mm date column, five 22 mm measure columns and a 42 mm text column: 177 mm.
        doc.add(table(widths_mm({25, 22, 22, 22, 22, 22, 42}), rows, grid_table(4, 4, Qt::AlignHCenter)));
    } else {
        doc.add(paragraph(QStringLiteral("No hi ha mesures dins d'aquest període."), st.normal));
    }
}

// The twenty foods eaten most often.
void add_food_usage(Document& doc, const Styles& st, const PeriodReport& report)
{
    doc.add(paragraph(QStringLiteral("ALIMENTS MÉS UTILITZATS"), st.section));
    if (!report.food_usage.isEmpty()) {
        QList<Row> rows;
        rows << Row{Cell(QStringLiteral("Aliment"), st.header), Cell(QStringLiteral("Grup"), st.header),
                    Cell(QStringLiteral("Vegades"), st.header_centred),
                    Cell(QStringLiteral("Grams totals"), st.header_centred)};
        ParagraphStyle centred = st.body;
        centred.alignment = Qt::AlignHCenter;
        // Takes at most the first twenty rows, in the order the report holds them.
        for (int i = 0; i < report.food_usage.size() && i < 20; ++i) {
            const FoodUsageRow& f = report.food_usage[i];
            rows << Row{Cell(literal(f.food_name), st.small), Cell(literal(f.category), st.small),
                        Cell(QString::number(f.n), centred), Cell(whole(f.grams) + QStringLiteral(" g"), centred)};
        }
        TableStyle style = grid_table(5, 4, Qt::AlignHCenter);
        // Four columns totalling 179 mm.
        doc.add(table(widths_mm({74, 52, 23, 30}), rows, style));
    } else {
        doc.add(paragraph(QStringLiteral("No hi ha aliments registrats dins d'aquest període."), st.normal));
    }
}

// Every reported day's figures, words and menu.
void add_menu_details(Document& doc, const Styles& st, const PeriodReport& report)
{
    // Without days, the whole detail section is left out, including its title.
    if (report.daily.isEmpty()) return;
    ParagraphStyle detail_title = st.title;
    // The title is kept with the first day that follows it.
    detail_title.keep_with_next = true;
    doc.add(paragraph(QStringLiteral("DETALL DELS MENÚS"), detail_title));
    const QString gap = NBSP + NBSP;
    ParagraphStyle centred = st.body;
    centred.alignment = Qt::AlignHCenter;
    for (const ReportDayRow& d : report.daily) {
        doc.add(paragraph(dmy(d.day), st.day));
        // A single line of five figures, each followed by "kcal". "Diferència" uses the same
        // signed total minus target as the daily table.
        doc.add(paragraph(QStringLiteral("<b>Objectiu:</b> ") + QString::number(d.target_kcal) + QStringLiteral(" kcal") +
                              gap + QStringLiteral("<b>Menjar:</b> ") + whole(d.food_kcal) + QStringLiteral(" kcal") +
                              gap + QStringLiteral("<b>Pica-pica:</b> ") + QString::number(d.pica_kcal) +
                              QStringLiteral(" kcal") + gap + QStringLiteral("<b>Total:</b> ") + whole(d.total_kcal) +
                              QStringLiteral(" kcal") + gap + QStringLiteral("<b>Diferència:</b> ") +
                              with_sign(d.total_kcal - d.target_kcal, 0) + QStringLiteral(" kcal"),
                          st.day_line));
        // Planned days show the planned label in bold in place of the "Com ha anat" line.
        if (d.kind == DayKind::planned)
            doc.add(paragraph(QStringLiteral("<b>") + escape(PLANNED) + QStringLiteral("</b>"), st.day_line));
        else
            doc.add(paragraph(QStringLiteral("<b>Com ha anat:</b> ") + literal(d.feedback), st.day_line));
        // Notes are printed only when they are not blank.
        if (!d.notes.trimmed().isEmpty())
            doc.add(paragraph(QStringLiteral("<b>Observacions:</b> ") + escape_lines(d.notes), st.day_line));

        // The day's menu is made into a table only when the pages reach
        // it: ten years of tables held at once would take more memory
        // than everything else the report needs.
        doc.add(deferred([&report, &st, &d, centred] {
            QList<Row> rows;
            rows << Row{Cell(QStringLiteral("Àpat"), st.header), Cell(QStringLiteral("Aliment"), st.header),
                        Cell(QStringLiteral("Grams"), st.header_centred),
                        Cell(QStringLiteral("Kcal"), st.header_centred)};
            // Looks up the day's items by its date. `value` yields an empty list for a day with no
            // entry, which leads to the placeholder row below.
            const QList<PeriodItemRow> items = report.items_by_day.value(d.day);
            for (const PeriodItemRow& item : items)
                rows << Row{Cell(escape(report_meal_name(d.meal_count, item.meal_index)), st.body),
                            Cell(literal(item.food_name), st.body), Cell(fmt::shown_general(item.grams), centred),
                            Cell(whole(item.kcal), centred)};
            // Keeps an empty day's table from having only its header.
            if (items.isEmpty())
                rows << Row{Cell(QString(), st.body), Cell(QStringLiteral("Sense aliments registrats."), st.body),
                            Cell(QString(), centred), Cell(QString(), centred)};
            // Four columns totalling 178 mm, with slightly tighter rows than the other grids.
            return table(widths_mm({34, 100, 24, 20}), rows, grid_table(5, 3.5, Qt::AlignHCenter));
        }));
        // A 3 mm gap separates one day from the next.
        doc.add(spacer(mm(3)));
    }
}

}  // namespace

namespace {

Document total_report_document(const Styles& st, const PeriodReport& report, const QDateTime& created,
                               const std::function<bool(int done, int total)>& progress)
{
    const QString period = total_report_period_text(report);
    const QString doc_title = QStringLiteral("Branvel - Informe total - ") + period;

    // `QMarginsF` takes left, top, right, bottom: 11 mm at the sides, 12 mm at the top and 14 mm
    // at the bottom.
    Document doc(QMarginsF(mm(11), mm(12), mm(11), mm(14)));
    doc.set_title(doc_title);
    doc.set_author(QStringLiteral("Branvel"));

    doc.add(paragraph(QStringLiteral("Branvel - Informe total"), st.title));
    // The period and the creation time share one line, separated by three non-breaking spaces.
    doc.add(paragraph(QStringLiteral("<b>Període:</b> ") + period + NBSP + NBSP + NBSP + QStringLiteral("<b>Generat:</b> ") +
                          created.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                      st.normal));
    doc.add(paragraph(escape(QStringLiteral("Inclou els registres guardats de menús, calories, pica-pica, "
                                            "valoracions, pes, mesures i observacions del període seleccionat. ") +
                             eaten_day_rule_text()),
                      st.normal));
    doc.add(spacer(mm(2)));

    add_summary(doc, st, report);
    add_daily(doc, st, report);
    add_weights(doc, st, report);
    add_measurements(doc, st, report);
    add_food_usage(doc, st, report);
    add_menu_details(doc, st, report);

    // Every page's footer carries the same title as the document metadata, next to the page
    // number.
    doc.set_footer(title_and_page_footer(doc_title, mm(11)));
    // The dialog's callback stores `done` and `total` for its progress window and returns false
    // once cancel is pressed. The dialog then treats `pdf::RenderCancelled` as the person giving
    // up.
    doc.set_progress(progress);
    return doc;
}

}  // namespace

QString create_total_report_pdf(const QString& output_path, const PeriodReport& report, const QDateTime& created,
                                const std::function<bool(int done, int total)>& progress)
{
    // Years of records make thousands of pages: they are drawn in two parts
    // at once where the machine has the cores for it.
    const Styles st;
    // Each call of the lambda builds a new `Document` from the same `st`, `report`, `created` and
    // `progress`.
    write_in_parts(output_path, [&] { return total_report_document(st, report, created, progress); });
    // Returns the path it was given.
    return output_path;
}
