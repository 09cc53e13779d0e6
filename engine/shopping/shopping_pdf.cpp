#include "engine/shopping/shopping_pdf.h"

#include "common/errors.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/palette.h"
#include "engine/pdf/pdf_document.h"
#include "engine/cartridge/food_repository.h"
#include "engine/shopping/shopping_list.h"
#include "engine/store/app_repository.h"

#include <QDir>

namespace {

QSet<QString> left_out_codes(const QSet<QString>& given, const QSet<QString>& taken_off)
{
    QSet<QString> codes;
    for (const QString& code : given)
        if (!code.isEmpty()) codes.insert(code);
    return codes.unite(taken_off);
}

// Any failure while writing reaches the person as the export's own message.
template <typename Write>
QString write_or_explain(Write&& write)
{
    try {
        return write();
    } catch (const std::exception& e) {
        throw AppError(QStringLiteral("No s'ha pogut crear el PDF.\n\n") + error_text(e), error_kind(e));
    }
}

}  // namespace

QString shopping_pdf_file_name(const QDate& day)
{
    return QStringLiteral("llista_compra_%1.pdf").arg(day.toString(Qt::ISODate));
}

QString week_shopping_pdf_file_name(const QDate& day)
{
    return QStringLiteral("llista_compra_setmana_%1.pdf").arg(monday_of_week(day).toString(Qt::ISODate));
}

QString create_shopping_pdf(const QString& output_path, const QDate& day, const QList<ShoppingEntry>& entries,
                            const QString& title, const std::optional<QString>& period, const QString& description)
{
    using namespace pdf;
    const QString period_text = period.value_or(dmy(day));

    ParagraphStyle title_style;
    title_style.bold = true;
    title_style.size = 20;
    title_style.leading = 23;
    title_style.color = QColor(palette::heading);
    title_style.space_after = 7;
    title_style.alignment = Qt::AlignHCenter;

    ParagraphStyle info;
    info.size = 10;
    info.leading = 13;
    info.color = QColor(QStringLiteral("#333333"));
    info.space_after = 8;

    ParagraphStyle cell;
    cell.size = 11;
    cell.leading = 13;
    ParagraphStyle bold_cell = cell;
    bold_cell.bold = true;
    const ParagraphStyle plain = plain_cell_style();

    TableStyle grid;
    grid.header_background = QColor(QStringLiteral("#F2F5F9"));
    grid.header_text_color = QColor(QStringLiteral("#17212B"));
    grid.grid_width = 0.5;
    grid.grid_color = QColor(QStringLiteral("#C8CDD5"));
    grid.body_alignment = {Qt::AlignHCenter, Qt::Alignment(), Qt::AlignHCenter};
    grid.pad_left = grid.pad_right = grid.pad_top = grid.pad_bottom = 7;

    QList<Row> rows;
    rows.append({Cell(QStringLiteral("Fet"), bold_cell), Cell(QStringLiteral("Producte"), bold_cell),
                 Cell(QStringLiteral("Quantitat"), bold_cell)});
    for (const ShoppingEntry& entry : entries)
        rows.append({Cell(QStringLiteral("[ ]"), plain), Cell(escape(entry.name), cell),
                     Cell(escape(shopping_amount_text(entry.grams)), plain)});
    if (entries.isEmpty())
        rows.append({Cell(QString(), plain), Cell(QStringLiteral("<i>No falta cap producte per aquest període.</i>"), cell),
                     Cell(QString(), plain)});

    const QString doc_title = title + QStringLiteral(" - ") + period_text;
    Document doc(QMarginsF(mm(15), mm(14), mm(15), mm(15)));
    doc.set_title(doc_title);
    doc.set_author(QStringLiteral("Branvel"));
    doc.add(paragraph(escape(title), title_style));
    doc.add(paragraph(QStringLiteral("<b>Període:</b> ") + escape(period_text) + QString(4, QChar(0xA0)) +
                          QStringLiteral("<b>Productes:</b> ") + QString::number(entries.size()),
                      info));
    doc.add(paragraph(escape(description), info));
    doc.add(spacer(mm(2)));
    doc.add(table({mm(18), mm(117), mm(42)}, rows, grid));
    doc.set_footer(title_and_page_footer(doc_title, mm(15)));
    doc.write(output_path);
    return output_path;
}

QString export_shopping_list_pdf(const AppRepository& store, const FoodRepository& foods, const QString& export_dir,
                                 const QDate& day, const DayMenu& menu, const QSet<QString>& leave_out)
{
    const QSet<QString> codes = left_out_codes(leave_out, store.shopping_excluded_codes(day_scope_key(day)));
    const QList<ShoppingEntry> entries = without_codes(sync_shopping_list(store, foods, day, menu), codes);
    const QString path = QDir(export_dir).filePath(shopping_pdf_file_name(day));
    return write_or_explain([&] { return create_shopping_pdf(path, day, entries); });
}

QString export_week_shopping_list_pdf(const AppRepository& store, const FoodRepository& foods,
                                      const QString& export_dir, const QDate& day, const QSet<QString>& leave_out)
{
    const QDate monday = monday_of_week(day);
    const QSet<QString> codes = left_out_codes(leave_out, store.shopping_excluded_codes(week_scope_key(day)));
    const QList<ShoppingEntry> entries =
        without_codes(week_shopping_entries(store, day, current_pantry_codes(foods), foods.recipe_book()), codes);
    const QString period = dmy(monday) + QStringLiteral(" - ") + dmy(monday.addDays(6));
    const QString path = QDir(export_dir).filePath(week_shopping_pdf_file_name(day));
    return write_or_explain([&] {
        return create_shopping_pdf(path, monday, entries, QStringLiteral("Branvel - Llista de la compra setmanal"),
                                   period,
                                   QStringLiteral("Suma dels menús guardats de dilluns a diumenge, descomptant el que "
                                                  "tens marcat al rebost."));
    });
}
