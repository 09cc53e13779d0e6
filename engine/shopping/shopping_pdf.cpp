/*
 * Writes the shopping list as a PDF and runs the day and week exports. Each export first gathers
 * its entries: the day export goes through sync_shopping_list, which also stores the day's list,
 * and the week export reads the seven saved days. It then drops the codes passed in and those
 * taken off under the matching scope key, and hands the rest to create_shopping_pdf inside
 * write_or_explain. Only the writing is wrapped. Errors while gathering entries pass through
 * unchanged, and any exception from writing becomes an AppError with a translated prefix before
 * its reason.
 */
#include "engine/shopping/shopping_pdf.h"

#include "common/errors.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/palette.h"
#include "engine/pdf/pdf_document.h"
#include "engine/cartridge/food_repository.h"
#include "engine/shopping/shopping_list.h"
#include "engine/store/app_repository.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Empty codes in `given` are dropped, while the taken-off codes are added as they come. unite
// changes `codes` in place and returns it, so the combined set is what gets returned.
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
        // On success the callable's result, the written path, passes straight through.
        return write();
    } catch (const std::exception& e) {
        // The message gets the translated prefix, a blank line and error_text(e), while
        // error_kind(e) carries the original failure's kind into the AppError.
        throw AppError(
            QCoreApplication::translate("ShoppingList", "No s'ha pogut crear el PDF.\n\n%1").arg(error_text(e)),
            error_kind(e));
    }
}

}  // namespace

QString shopping_pdf_file_name(const QDate& day)
{
    // The ISO date makes the name sort by day in the export folder, and exporting the same day
    // again gives the same name.
    return QStringLiteral("llista_compra_%1.pdf").arg(day.toString(Qt::ISODate));
}

QString week_shopping_pdf_file_name(const QDate& first)
{
    return QStringLiteral("llista_compra_setmana_%1.pdf").arg(first.toString(Qt::ISODate));
}

QString create_shopping_pdf(const QString& output_path, const QDate& day, const QList<ShoppingEntry>& entries,
                            const QString& title, const std::optional<QString>& period, const QString& description)
{
    using namespace pdf;
    // Without a period the day's date as given by dmy is shown; the week export passes its own
    // first-to-last range instead.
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
    // The mark and amount columns use plain_cell_style, and only the product names use the
    // 11-point `cell` style.
    const ParagraphStyle plain = plain_cell_style();

    TableStyle grid;
    grid.header_background = QColor(QStringLiteral("#F2F5F9"));
    grid.header_text_color = QColor(QStringLiteral("#17212B"));
    grid.grid_width = 0.5;
    grid.grid_color = QColor(QStringLiteral("#C8CDD5"));
    // One alignment per column: the mark and the amount are centred, and the product name keeps
    // the default alignment.
    grid.body_alignment = {Qt::AlignHCenter, Qt::Alignment(), Qt::AlignHCenter};
    grid.pad_left = grid.pad_right = grid.pad_top = grid.pad_bottom = 7;

    QList<Row> rows;
    // The first row holds the column headings, written with the bold cell style.
    rows.append({Cell(QCoreApplication::translate("ShoppingList", "Fet"), bold_cell),
                 Cell(QCoreApplication::translate("ShoppingList", "Producte"), bold_cell),
                 Cell(QCoreApplication::translate("ShoppingList", "Quantitat"), bold_cell)});
    // The cells take markup, as the <b> and <i> texts here show, so food names and amounts are
    // escaped before they go in.
    for (const ShoppingEntry& entry : entries)
        rows.append({Cell(QStringLiteral("[ ]"), plain), Cell(escape(entry.name), cell),
                     Cell(escape(shopping_amount_text(entry.grams)), plain)});
    // An empty list still prints the table: the heading plus one row whose middle cell carries the
    // italic notice.
    if (entries.isEmpty())
        rows.append(
            {Cell(QString(), plain),
             Cell(QCoreApplication::translate("ShoppingList", "<i>No falta cap producte per aquest període.</i>"),
                  cell),
             Cell(QString(), plain)});

    // The title joined with the period is used for the document's metadata title and again for its
    // footer.
    const QString doc_title = QCoreApplication::translate("ShoppingList", "%1 - %2").arg(title, period_text);
    // The margins are 15 mm on the left, 14 mm at the top, 15 mm on the right and 15 mm at the
    // bottom.
    Document doc(QMarginsF(mm(15), mm(14), mm(15), mm(15)));
    doc.set_title(doc_title);
    doc.set_author(QStringLiteral("Branvel"));
    doc.add(paragraph(escape(title), title_style));
    //: %2 is the gap of four non-breaking spaces between the two figures.
    doc.add(paragraph(QCoreApplication::translate("ShoppingList", "<b>Període:</b> %1%2<b>Productes:</b> %3")
                          .arg(escape(period_text), QString(4, QChar(0xA0)), QString::number(entries.size())),
                      info));
    doc.add(paragraph(escape(description), info));
    doc.add(spacer(mm(2)));
    // The mark, product and amount columns are 18, 117 and 42 mm wide, which adds up to 177 mm.
    doc.add(table({mm(18), mm(117), mm(42)}, rows, grid));
    doc.set_footer(title_and_page_footer(doc_title, mm(15)));
    // The path is returned unchanged for the caller to use.
    doc.write(output_path);
    return output_path;
}

QString export_shopping_list_pdf(const AppRepository& store, const FoodRepository& foods, const QString& export_dir,
                                 const QDate& day, const DayMenu& menu, const QSet<QString>& leave_out)
{
    // The taken-off codes are read under the day key, the same key the window uses in day mode.
    const QSet<QString> codes = left_out_codes(leave_out, store.shopping_excluded_codes(day_scope_key(day)));
    // sync_shopping_list stores the whole day list before the left-out codes are removed, so the
    // stored list keeps them and only the paper omits them.
    const QList<ShoppingEntry> entries = without_codes(sync_shopping_list(store, foods, day, menu), codes);
    const QString path = QDir(export_dir).filePath(shopping_pdf_file_name(day));
    return write_or_explain([&] { return create_shopping_pdf(path, day, entries); });
}

QString export_week_shopping_list_pdf(const AppRepository& store, const FoodRepository& foods,
                                      const QString& export_dir, const QDate& first, const QSet<QString>& leave_out)
{
    // The week scope is keyed by `first` itself, not by its Monday, which matches the window's
    // week scope built from its week_first.
    const QSet<QString> codes = left_out_codes(leave_out, store.shopping_excluded_codes(seven_days_scope_key(first)));
    // Nothing is stored here, unlike the day export. The entries come from the seven saved days,
    // with the pantry and recipe book read from `foods` at this moment.
    const QList<ShoppingEntry> entries =
        without_codes(seven_days_shopping_entries(store, first, current_pantry_codes(foods), foods.recipe_book()), codes);
    // The period runs from `first` to six days later; e.g. a start on Monday the 3rd ends on
    // Sunday the 9th.
    const QString period =
        QCoreApplication::translate("ShoppingList", "%1 - %2").arg(dmy(first), dmy(first.addDays(6)));
    const QString path = QDir(export_dir).filePath(week_shopping_pdf_file_name(first));
    // The Monday-to-Sunday wording is used only when `first` is a Monday (dayOfWeek 1); any other
    // start day gets the text about the seven days of the week.
    const QString description =
        first.dayOfWeek() == 1
            ? QCoreApplication::translate("ShoppingList",
                                          "Suma dels menús guardats de dilluns a diumenge, descomptant "
                                          "el que tens marcat al rebost.")
            : QCoreApplication::translate("ShoppingList",
                                          "Suma dels menús guardats dels set dies de la setmana, "
                                          "descomptant el que tens marcat al rebost.");
    return write_or_explain([&] {
        return create_shopping_pdf(
            path, first, entries, QCoreApplication::translate("ShoppingList", "Branvel - Llista de la compra setmanal"),
            period, description);
    });
}
