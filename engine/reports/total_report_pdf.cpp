#include "engine/reports/total_report_pdf.h"

#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/pdf/pdf_document.h"
#include "engine/store/eaten_days.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using namespace pdf;

const QString DASH = QStringLiteral("-");
const QString NBSP = QString(QChar(0xA0));
QString planned() { return QCoreApplication::translate("TotalReport", "Dia planificat"); }

QString whole(double value) { return fmt::shown_fixed(value, 0); }

QString with_sign(double value, int decimals)
{
    return (std::signbit(value) ? QStringLiteral("-") : QStringLiteral("+")) + fmt::shown_fixed(std::fabs(value), decimals);
}

// `with_unit` holds %1 where the number goes ("%1 g").
QString grams_or_dash(std::optional<double> value, const QString& with_unit)
{
    return value ? with_unit.arg(fmt::shown_fixed(*value, 1)) : DASH;
}

QString measure(std::optional<double> value) { return value ? fmt::shown_general(*value) : DASH; }

// Text from the database, printed as written.
QString literal(const QString& text) { return text.trimmed().isEmpty() ? DASH : escape(text); }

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

        section.bold = true;
        section.size = 12.5;
        section.leading = 15;
        section.color = navy;
        section.space_before = 7;
        section.space_after = 5;
        // Headings travel with what follows them.
        section.keep_with_next = true;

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

        header = small;
        header.bold = true;
        header_centred = header;
        header_centred.alignment = Qt::AlignHCenter;

        body = plain_cell_style();
        body_centred = body;
        body_centred.size = 8.2;
        body_centred.leading = 10;
        body_centred.alignment = Qt::AlignHCenter;
    }
};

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

QList<double> widths_mm(std::initializer_list<double> values)
{
    QList<double> out;
    for (double v : values) out << mm(v);
    return out;
}

}  // namespace

QString total_report_period_text(const PeriodReport& report)
{
    if (report.start == report.end) return dmy(report.start);
    return QCoreApplication::translate("TotalReport", "%1 - %2").arg(dmy(report.start), dmy(report.end));
}

QString total_report_file_name(const QString& start, const QString& end)
{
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
    const QString G = QCoreApplication::translate("TotalReport", "%1 g");
    const QString KG = QCoreApplication::translate("TotalReport", "%1 kg");
    QList<Row> rows;
    rows << Row{Cell(QCoreApplication::translate("TotalReport", "RESUM DEL PERÍODE"), banner, 4)};
    rows << pair_row(QCoreApplication::translate("TotalReport", "Dies registrats"), QString::number(s.days),
                     QCoreApplication::translate("TotalReport", "Dies <= objectiu"),
                     QString::number(s.days_at_or_below));
    if (s.days_planned > 0)
        rows << pair_row(QCoreApplication::translate("TotalReport", "Dies planificats"),
                         QString::number(s.days_planned), QString(), QString());
    rows << pair_row(QCoreApplication::translate("TotalReport", "Mitjana kcal/dia"),
                     s.avg_kcal ? whole(*s.avg_kcal) : DASH,
                     QCoreApplication::translate("TotalReport", "Pica-pica total"),
                     QCoreApplication::translate("TotalReport", "%1 kcal").arg(s.pica_total));
    rows << pair_row(QCoreApplication::translate("TotalReport", "Proteïnes mitjanes"), grams_or_dash(s.avg_protein, G),
                     QCoreApplication::translate("TotalReport", "Hidrats mitjans"), grams_or_dash(s.avg_carbs, G));
    rows << pair_row(QCoreApplication::translate("TotalReport", "Greix mitjà"), grams_or_dash(s.avg_fat, G),
                     QCoreApplication::translate("TotalReport", "Fibra mitjana"), grams_or_dash(s.avg_fiber, G));
    rows << pair_row(QCoreApplication::translate("TotalReport", "Dies: Bé"), QString::number(s.feedback.good),
                     QCoreApplication::translate("TotalReport", "Dies: He tingut gana"),
                     QString::number(s.feedback.hungry));
    rows << pair_row(QCoreApplication::translate("TotalReport", "Dies: M'ha costat"), QString::number(s.feedback.hard),
                     QCoreApplication::translate("TotalReport", "Setmanes bones"),
                     QString::number(report.good_weeks.size()));
    if (!report.weights.isEmpty()) {
        rows << pair_row(
            QCoreApplication::translate("TotalReport", "Pes inicial període"), grams_or_dash(s.first_weight, KG),
            QCoreApplication::translate("TotalReport", "Pes final període"), grams_or_dash(s.last_weight, KG));
        rows << pair_row(
            QCoreApplication::translate("TotalReport", "Canvi de pes"),
            s.weight_change ? QCoreApplication::translate("TotalReport", "%1 kg").arg(with_sign(*s.weight_change, 1))
                            : DASH,
            QCoreApplication::translate("TotalReport", "Registres de pes"), QString::number(report.weights.size()));
    }
    TableStyle style;
    style.header_background = QColor(palette::blue_soft);
    style.header_text_color = QColor(palette::heading);
    style.repeat_header = false;
    style.grid_width = 0.45;
    style.grid_color = QColor(QStringLiteral("#C8CDD5"));
    style.pad_left = style.pad_right = 6;
    style.pad_top = style.pad_bottom = 5;
    style.table_alignment = Qt::AlignLeft;
    doc.add(table(widths_mm({43, 43, 43, 43}), rows, style));
}

// One line per reported day.
void add_daily(Document& doc, const Styles& st, const PeriodReport& report)
{
    doc.add(paragraph(QCoreApplication::translate("TotalReport", "RESUM DIARI"), st.section));
    if (!report.daily.isEmpty()) {
        QList<Row> rows;
        Row head;
        for (const char* h : {QT_TRANSLATE_NOOP("TotalReport", "Data"), QT_TRANSLATE_NOOP("TotalReport", "Menjar"),
                              QT_TRANSLATE_NOOP("TotalReport", "Pica"), QT_TRANSLATE_NOOP("TotalReport", "Total"),
                              QT_TRANSLATE_NOOP("TotalReport", "Objectiu"), QT_TRANSLATE_NOOP("TotalReport", "Dif.")})
            head << Cell(QCoreApplication::translate("TotalReport", h), st.header_centred);
        head << Cell(QCoreApplication::translate("TotalReport", "Com ha anat"), st.header);
        rows << head;
        for (const ReportDayRow& d : report.daily) {
            rows << Row{Cell(dmy(d.day), st.body_centred),
                        Cell(whole(d.food_kcal), st.body_centred),
                        Cell(QString::number(d.pica_kcal), st.body_centred),
                        Cell(whole(d.total_kcal), st.body_centred),
                        Cell(QString::number(d.target_kcal), st.body_centred),
                        Cell(with_sign(d.total_kcal - d.target_kcal, 0), st.body_centred),
                        Cell(d.kind == DayKind::planned ? escape(planned()) : literal(d.feedback), st.small)};
        }
        doc.add(table(widths_mm({24, 20, 16, 19, 22, 17, 59}), rows, grid_table(4, 4, Qt::AlignHCenter)));
    } else {
        doc.add(paragraph(
            QCoreApplication::translate("TotalReport", "No hi ha dies de menú guardats dins d'aquest període."),
            st.normal));
    }
}

void add_weights(Document& doc, const Styles& st, const PeriodReport& report)
{
    doc.add(paragraph(QCoreApplication::translate("TotalReport", "PES"), st.section));
    if (!report.weights.isEmpty()) {
        QList<Row> rows;
        rows << Row{Cell(QCoreApplication::translate("TotalReport", "Data"), st.header),
                    Cell(QCoreApplication::translate("TotalReport", "Pes"), st.header)};
        for (const WeightRow& w : report.weights)
            rows << Row{
                Cell(dmy(w.day), st.body),
                Cell(QCoreApplication::translate("TotalReport", "%1 kg").arg(fmt::shown_fixed(w.weight, 1)), st.body)};
        doc.add(table(widths_mm({50, 50}), rows, grid_table(6, 4, Qt::AlignLeft)));
    } else {
        doc.add(paragraph(
            QCoreApplication::translate("TotalReport", "No hi ha registres de pes dins d'aquest període."), st.normal));
    }
}

void add_measurements(Document& doc, const Styles& st, const PeriodReport& report)
{
    doc.add(paragraph(QCoreApplication::translate("TotalReport", "MESURES"), st.section));
    if (!report.measurements.isEmpty()) {
        QList<Row> rows;
        Row head;
        for (const char* h : {QT_TRANSLATE_NOOP("TotalReport", "Data"), QT_TRANSLATE_NOOP("TotalReport", "Cintura"),
                              QT_TRANSLATE_NOOP("TotalReport", "Maluc"), QT_TRANSLATE_NOOP("TotalReport", "Pit"),
                              QT_TRANSLATE_NOOP("TotalReport", "Cuixa"), QT_TRANSLATE_NOOP("TotalReport", "Braç"),
                              QT_TRANSLATE_NOOP("TotalReport", "Altres")})
            head << Cell(QCoreApplication::translate("TotalReport", h), st.header);
        rows << head;
        for (const MeasurementRow& m : report.measurements)
            rows << Row{Cell(dmy(m.day), st.body_centred),  Cell(measure(m.cintura), st.body_centred),
                        Cell(measure(m.maluc), st.body_centred), Cell(measure(m.pit), st.body_centred),
                        Cell(measure(m.cuixa), st.body_centred), Cell(measure(m.brac), st.body_centred),
                        Cell(literal(m.altres), st.small)};
        doc.add(table(widths_mm({25, 22, 22, 22, 22, 22, 42}), rows, grid_table(4, 4, Qt::AlignHCenter)));
    } else {
        doc.add(paragraph(QCoreApplication::translate("TotalReport", "No hi ha mesures dins d'aquest període."),
                          st.normal));
    }
}

// The twenty foods eaten most often.
void add_food_usage(Document& doc, const Styles& st, const PeriodReport& report)
{
    doc.add(paragraph(QCoreApplication::translate("TotalReport", "ALIMENTS MÉS UTILITZATS"), st.section));
    if (!report.food_usage.isEmpty()) {
        QList<Row> rows;
        rows << Row{Cell(QCoreApplication::translate("TotalReport", "Aliment"), st.header),
                    Cell(QCoreApplication::translate("TotalReport", "Grup"), st.header),
                    Cell(QCoreApplication::translate("TotalReport", "Vegades"), st.header_centred),
                    Cell(QCoreApplication::translate("TotalReport", "Grams totals"), st.header_centred)};
        ParagraphStyle centred = st.body;
        centred.alignment = Qt::AlignHCenter;
        for (int i = 0; i < report.food_usage.size() && i < 20; ++i) {
            const FoodUsageRow& f = report.food_usage[i];
            rows << Row{Cell(literal(f.food_name), st.small), Cell(literal(f.category), st.small),
                        Cell(QString::number(f.n), centred),
                        Cell(QCoreApplication::translate("TotalReport", "%1 g").arg(whole(f.grams)), centred)};
        }
        TableStyle style = grid_table(5, 4, Qt::AlignHCenter);
        doc.add(table(widths_mm({74, 52, 23, 30}), rows, style));
    } else {
        doc.add(
            paragraph(QCoreApplication::translate("TotalReport", "No hi ha aliments registrats dins d'aquest període."),
                      st.normal));
    }
}

// Every reported day's figures, words and menu.
void add_menu_details(Document& doc, const Styles& st, const PeriodReport& report)
{
    if (report.daily.isEmpty()) return;
    ParagraphStyle detail_title = st.title;
    detail_title.keep_with_next = true;
    doc.add(paragraph(QCoreApplication::translate("TotalReport", "DETALL DELS MENÚS"), detail_title));
    const QString gap = NBSP + NBSP;
    ParagraphStyle centred = st.body;
    centred.alignment = Qt::AlignHCenter;
    for (const ReportDayRow& d : report.daily) {
        doc.add(paragraph(dmy(d.day), st.day));
        //: %6 is the gap of two non-breaking spaces between the figures.
        doc.add(paragraph(QCoreApplication::translate("TotalReport",
                                                      "<b>Objectiu:</b> %1 kcal%6<b>Menjar:</b> %2 kcal%6"
                                                      "<b>Pica-pica:</b> %3 kcal%6<b>Total:</b> %4 kcal%6"
                                                      "<b>Diferència:</b> %5 kcal")
                              .arg(QString::number(d.target_kcal), whole(d.food_kcal), QString::number(d.pica_kcal),
                                   whole(d.total_kcal), with_sign(d.total_kcal - d.target_kcal, 0), gap),
                          st.day_line));
        if (d.kind == DayKind::planned)
            doc.add(paragraph(QStringLiteral("<b>") + escape(planned()) + QStringLiteral("</b>"), st.day_line));
        else
            doc.add(
                paragraph(QCoreApplication::translate("TotalReport", "<b>Com ha anat:</b> %1").arg(literal(d.feedback)),
                          st.day_line));
        if (!d.notes.trimmed().isEmpty())
            doc.add(paragraph(
                QCoreApplication::translate("TotalReport", "<b>Observacions:</b> %1").arg(escape_lines(d.notes)),
                st.day_line));

        // The day's menu is made into a table only when the pages reach
        // it: ten years of tables held at once would take more memory
        // than everything else the report needs.
        doc.add(deferred([&report, &st, &d, centred] {
            QList<Row> rows;
            rows << Row{Cell(QCoreApplication::translate("TotalReport", "Àpat"), st.header),
                        Cell(QCoreApplication::translate("TotalReport", "Aliment"), st.header),
                        Cell(QCoreApplication::translate("TotalReport", "Grams"), st.header_centred),
                        Cell(QCoreApplication::translate("TotalReport", "Kcal"), st.header_centred)};
            const QList<PeriodItemRow> items = report.items_by_day.value(d.day);
            for (const PeriodItemRow& item : items)
                rows << Row{Cell(escape(report_meal_name(d.meal_count, item.meal_index)), st.body),
                            Cell(literal(item.food_name), st.body), Cell(fmt::shown_general(item.grams), centred),
                            Cell(whole(item.kcal), centred)};
            if (items.isEmpty())
                rows << Row{Cell(QString(), st.body),
                            Cell(QCoreApplication::translate("TotalReport", "Sense aliments registrats."), st.body),
                            Cell(QString(), centred), Cell(QString(), centred)};
            return table(widths_mm({34, 100, 24, 20}), rows, grid_table(5, 3.5, Qt::AlignHCenter));
        }));
        doc.add(spacer(mm(3)));
    }
}

}  // namespace

namespace {

Document total_report_document(const Styles& st, const PeriodReport& report, const QDateTime& created,
                               const std::function<bool(int done, int total)>& progress)
{
    const QString period = total_report_period_text(report);
    const QString doc_title = QCoreApplication::translate("TotalReport", "Branvel - Informe total - %1").arg(period);

    Document doc(QMarginsF(mm(11), mm(12), mm(11), mm(14)));
    doc.set_title(doc_title);
    doc.set_author(QStringLiteral("Branvel"));

    doc.add(paragraph(QCoreApplication::translate("TotalReport", "Branvel - Informe total"), st.title));
    //: %2 is the gap of three non-breaking spaces between the two figures.
    doc.add(paragraph(QCoreApplication::translate("TotalReport", "<b>Període:</b> %1%2<b>Generat:</b> %3")
                          .arg(period, NBSP + NBSP + NBSP, created.toString(QStringLiteral("dd/MM/yyyy HH:mm"))),
                      st.normal));
    doc.add(paragraph(escape(QCoreApplication::translate("TotalReport",
                                                         "Inclou els registres guardats de menús, calories, pica-pica, "
                                                         "valoracions, pes, mesures i observacions del període "
                                                         "seleccionat. %1")
                                 .arg(eaten_day_rule_text())),
                      st.normal));
    doc.add(spacer(mm(2)));

    add_summary(doc, st, report);
    add_daily(doc, st, report);
    add_weights(doc, st, report);
    add_measurements(doc, st, report);
    add_food_usage(doc, st, report);
    add_menu_details(doc, st, report);

    doc.set_footer(title_and_page_footer(doc_title, mm(11)));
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
    write_in_parts(output_path, [&] { return total_report_document(st, report, created, progress); });
    return output_path;
}
