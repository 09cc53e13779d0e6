/*
 * Builds the one-day cooking sheet as a PDF. cooking_meal pairs each menu item with the ingredient
 * shares of its recipe. create_cooking_pdf turns a list of such meals into a title, a line of day
 * facts, one heading-plus-table block per meal, and a closing total set against the target. All
 * styles are built fresh on each call. The kcal total is summed from the unrounded item values
 * while the rows are built, so the closing line can only be made after the meal loop.
 * cooking_pdf_file_name gives the matching file name for a day.
 */
#include "engine/reports/cooking_sheet.h"

#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/pdf/pdf_document.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Four non-breaking spaces separate the figures on the info and total lines, so a figure and its
// label never wrap apart.
const QString NBSP4 = QString(4, QChar(0xA0));

// A non-finite value (NaN or infinity) counts as zero. It then neither prints as odd text nor
// spoils the running kcal total.
double amount(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

QString cooking_pdf_file_name(const QDate& day)
{
    // The day is formatted with a fixed pattern, not the locale, so the name does not depend on
    // the language and the names sort by day.
    return QStringLiteral("full_cuina_%1.pdf").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

CookingMeal cooking_meal(const QString& name, const QList<MenuItem>& items, const QHash<QString, Recipe>& recipes)
{
    // parts starts empty and gets exactly one entry per item, so when the meal is built here
    // parts[i] always lines up with items[i].
    CookingMeal meal{name, items, {}};
    for (const MenuItem& item : items) {
        const auto recipe = recipes.constFind(item.code_text());
        // An item whose code is not a known recipe still gets an entry, an empty list, which keeps
        // the positions aligned. A found recipe gives its share for the item's grams.
        meal.parts << (recipe == recipes.cend() ? QList<RecipeIngredient>() : recipe->share(item.grams));
    }
    return meal;
}

QString create_cooking_pdf(const QString& output_path, const QDate& day, int target_kcal, int meal_count,
                           const QList<CookingMeal>& meals, const QString& diet_name)
{
    using namespace pdf;
    const QString shown_day = dmy(day);

    ParagraphStyle title;
    title.bold = true;
    title.size = 20;
    title.leading = 23;
    title.color = QColor(palette::heading);
    title.space_after = 8;

    ParagraphStyle info;
    info.size = 10;
    info.leading = 13;
    info.color = QColor(QStringLiteral("#222222"));
    info.space_after = 8;

    ParagraphStyle heading;
    heading.bold = true;
    heading.size = 13;
    heading.leading = 15;
    heading.color = QColor(QStringLiteral("#111111"));
    heading.space_before = 5;
    heading.space_after = 5;

    ParagraphStyle cell;
    cell.size = 9.5;
    cell.leading = 11;

    ParagraphStyle plain = plain_cell_style();
    plain.size = 9.5;
    plain.leading = 11;
    ParagraphStyle bold_cell = cell;
    bold_cell.bold = true;

    TableStyle grid;
    grid.header_background = QColor(QStringLiteral("#F2F5F9"));
    grid.header_text_color = QColor(QStringLiteral("#17212B"));
    grid.grid_width = 0.45;
    grid.grid_color = QColor(QStringLiteral("#C8CDD5"));
    // One alignment per column: the item name keeps the default alignment, while grams and kcal
    // are centred.
    grid.body_alignment = {Qt::Alignment(), Qt::AlignHCenter, Qt::AlignHCenter};
    grid.pad_left = grid.pad_right = 6;
    grid.pad_top = grid.pad_bottom = 5;
    // Column widths in the same order as the header cells and body alignments; together they take
    // 172 mm.
    const QList<double> widths = {mm(118), mm(30), mm(24)};

    Document doc(QMarginsF(mm(13), mm(12), mm(13), mm(14)));
    const QString doc_title =
        QCoreApplication::translate("CookingSheet", "Branvel - Full de cuina - %1").arg(shown_day);
    doc.set_title(doc_title);
    doc.set_author(QStringLiteral("Branvel"));

    // diet_name is escaped because it goes into paragraph markup. The date and numbers on the next
    // line are produced by the code, so they are inserted as they are.
    doc.add(paragraph(escape(QCoreApplication::translate("CookingSheet", "Branvel %1 - Full de cuina").arg(diet_name)),
                      title));
    //: %2 is the gap of four non-breaking spaces between the figures.
    doc.add(paragraph(
        QCoreApplication::translate("CookingSheet", "<b>Data:</b> %1%2<b>Objectiu:</b> %3 kcal%2<b>Àpats:</b> %4")
            .arg(shown_day, NBSP4, QString::number(target_kcal), QString::number(meal_count)),
        info));
    doc.add(spacer(mm(2)));

    // Running total over every item of every meal. Ingredient sub-rows never add to it, since
    // their kcal cells are blank.
    double total = 0.0;
    QList<Story> blocks;
    for (const CookingMeal& meal : meals) {
        QList<Row> rows;
        rows.append({Cell(QCoreApplication::translate("CookingSheet", "Aliment"), bold_cell),
                     Cell(QCoreApplication::translate("CookingSheet", "Grams"), bold_cell),
                     Cell(QCoreApplication::translate("CookingSheet", "Kcal"), bold_cell)});
        // An index loop, because the same index picks the item's ingredient list out of parts.
        for (qsizetype i = 0; i < meal.items.size(); ++i) {
            const MenuItem& item = meal.items[i];
            // The row shows kcal rounded to no decimals, but the total adds the unrounded value.
            // For example, two items of 100.4 show 100 each but total 200.8, which prints as 201.
            const double kcal = amount(item.kcal);
            total += kcal;
            rows.append(
                {Cell(escape(item.name), cell),
                 Cell(QCoreApplication::translate("CookingSheet", "%1 g").arg(fmt::shown_general(amount(item.grams))),
                      plain),
                 Cell(fmt::shown_fixed(kcal, 0), plain)});
            // parts.value(i) gives an empty list when parts is shorter than items. A missing entry
            // therefore prints no sub-rows instead of reading out of range.
            for (const RecipeIngredient& part : meal.parts.value(i))
                rows.append({Cell(QStringLiteral("<i>") + QString(2, QChar(0xA0)) + QStringLiteral("· ") +
                                      escape(part.name) + QStringLiteral("</i>"),
                                  cell),
                             Cell(QCoreApplication::translate("CookingSheet", "%1 g")
                                      .arg(fmt::shown_general(amount(part.grams))),
                                  plain),
                             Cell(QString(), plain)});
        }
        // A meal with no items still gets one body row, so its table is never just a header.
        if (meal.items.isEmpty())
            rows.append({Cell(QCoreApplication::translate("CookingSheet", "<i>Sense aliments</i>"), cell),
                         Cell(QString(), plain), Cell(QString(), plain)});

        // An empty meal name falls back to the translated "ÀPAT" heading.
        const QString name = meal.name.isEmpty() ? QCoreApplication::translate("CookingSheet", "ÀPAT") : meal.name;
        // A meal is read at the stove as one piece: keep it on one page.
        blocks.append({paragraph(escape(name), heading), table(widths, rows, grid), spacer(mm(3))});
    }

    // The total is rounded once from the unrounded kcal, so it may differ a
    // little from the sum of the rounded rows. It closes the last meal's block
    // so that it never sits alone at the top of a page.
    Story closing = {spacer(mm(2)),
                     //: %2 is the gap of four non-breaking spaces between the figures.
                     paragraph(QCoreApplication::translate("CookingSheet",
                                                           "<b>Total del menú:</b> %1 kcal%2<b>Objectiu:</b> %3 kcal")
                                   .arg(fmt::shown_fixed(total, 0), NBSP4, QString::number(target_kcal)),
                               info)};
    // With no meals there is no block to attach the total to, so it is added on its own.
    if (blocks.isEmpty())
        doc.add(closing);
    else
        blocks.last().append(closing);
    // Each block, including the last one carrying the total, is kept on a single page.
    for (const Story& block : blocks) doc.add(keep_together(block));

    doc.set_footer(title_and_page_footer(doc_title, mm(13)));
    doc.write(output_path);
    // Returns the path it was given, unchanged.
    return output_path;
}
