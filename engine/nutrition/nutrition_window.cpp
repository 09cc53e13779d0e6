/*
 * Nutrition control window: a period picker, a table of NutritionRow results and two text labels
 * below it. The period buttons set the date fields from the screen's date and call calculate(),
 * which validates the dates, runs calculate_nutrition and fills the table. The rows are kept in
 * rows_, so a double click or Return on a row maps back to its data and opens the reference or lab
 * dialog; accepting that dialog triggers a new calculation. resizeEvent keeps the column widths in
 * step with the window, scaled from the COLUMNS table.
 */
#include "engine/nutrition/nutrition_window.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/palette.h"
#include "engine/nutrition/nutrition_lab_dialog.h"
#include "engine/nutrition/nutrition_reference_dialog.h"
#include "engine/widgets/widgets.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Heading text, natural width in px, the smallest width a drag may leave, and cell alignment.
struct Column {
    const char* heading;
    int width;
    int min_width;
    Qt::Alignment alignment;
};

// The order must match the cells array in _fill_table. Headings are only marked for translation
// here and are translated when the header is built.
const Column COLUMNS[] = {
    {QT_TRANSLATE_NOOP("NutritionWindow", "GRUP"), 135, 115, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("NutritionWindow", "ELEMENT"), 225, 190, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("NutritionWindow", "TOTAL DEL PERÍODE"), 155, 125, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("NutritionWindow", "MITJANA / DIA"), 155, 125, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("NutritionWindow", "MENJAR / DIA"), 170, 140, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("NutritionWindow", "ESTAT"), 90, 80, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("NutritionWindow", "ANÀLISI (SANG)"), 220, 180, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("NutritionWindow", "DADES"), 75, 70, Qt::AlignHCenter},
};

struct TagColors {
    QColor background;
    QColor text;
};

// The status tags ok, warn and bad each map to their own background and text colours; any other
// tag, including an empty one, gets white with the default text colour.
TagColors tag_colors(const QString& tag)
{
    if (tag == QLatin1String("ok")) return {QColor(0xEA, 0xF7, 0xEE), QColor(0x16, 0x65, 0x34)};
    if (tag == QLatin1String("warn")) return {QColor(0xFF, 0xF7, 0xD6), QColor(0x85, 0x4D, 0x0E)};
    if (tag == QLatin1String("bad")) return {QColor(0xFD, 0xEC, 0xEC), QColor(0xB9, 0x1C, 0x1C)};
    return {QColor(Qt::white), QColor(0x33, 0x41, 0x55)};
}

}  // namespace

NutritionWindow::NutritionWindow(QWidget* parent, NutritionInputs inputs)
    : QWidget(parent, Qt::Window), inputs_(std::move(inputs))
{
    // The window deletes itself on close, so callers must not keep its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Branvel - Control nutricional"));
    resize(1540, 800);
    setMinimumSize(1180, 650);
    setObjectName(QStringLiteral("nutrition_window"));
    setStyleSheet(QStringLiteral("QWidget#nutrition_window { background: %1; }").arg(palette::bg));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);
    outer->setSpacing(8);

    auto* title_row = new QHBoxLayout();
    title_row->addWidget(make_label(this, tr("CONTROL NUTRICIONAL"), ui_font(18, true), palette::heading));
    title_row->addStretch(1);
    title_row->addWidget(
        make_label(this, tr("Doble clic a MENJAR / DIA o ANÀLISI per editar"), ui_font(8), palette::muted));
    title_row->addSpacing(10);
    auto* close_button = flat_button(this, tr("TANCAR"), nullptr);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    title_row->addWidget(close_button);
    outer->addLayout(title_row);

    auto* controls = new QFrame(this);
    controls->setObjectName(QStringLiteral("nutrition_controls"));
    controls->setStyleSheet(QStringLiteral("QFrame#nutrition_controls { background: white; border: 1px solid %1; }")
                                .arg(palette::line));
    auto* control_row = new QHBoxLayout(controls);
    control_row->setContentsMargins(10, 8, 10, 8);
    control_row->setSpacing(6);
    auto date_entry = [&](const QString& caption) {
        control_row->addWidget(make_label(controls, caption, ui_font(9, true), palette::text));
        auto* edit = new QLineEdit(controls);
        edit->setFont(ui_font(10));
        // Wide enough for 12 zeros plus 12 px, enough room for dd/mm/yyyy.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12 + 12);
        control_row->addWidget(edit);
        control_row->addSpacing(8);
        return edit;
    };
    start_edit = date_entry(tr("DES DE"));
    end_edit = date_entry(tr("FINS A"));
    const QList<QPair<QString, int>> periods = {{tr("AVUI"), 1}, {tr("7 DIES"), 7}, {tr("30 DIES"), 30}};
    for (const auto& [text, days] : periods) {
        auto* b = flat_button(controls, text, nullptr, false, true);
        // Each button captures its own day count by value: AVUI gives 1, 7 DIES 7 and 30 DIES 30.
        connect(b, &QPushButton::clicked, this, guarded([this, n = days]() { set_period_days(n); }));
        control_row->addWidget(b);
    }
    auto* all_button = flat_button(controls, tr("TOT"), nullptr, false, true);
    connect(all_button, &QPushButton::clicked, this, guarded([this]() { set_whole_period(); }));
    control_row->addWidget(all_button);
    control_row->addStretch(1);
    auto* calc_button = flat_button(controls, tr("CALCULAR"), nullptr, true);
    connect(calc_button, &QPushButton::clicked, this, guarded([this]() { calculate(); }));
    control_row->addWidget(calc_button);
    outer->addWidget(controls);

    table = new QTableWidget(0, int(std::size(COLUMNS)), this);
    QStringList headings;
    for (const Column& c : COLUMNS) headings << tr(c.heading);
    table->setHorizontalHeaderLabels(headings);
    table->setProperty("modern", true);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(25);
    table->setShowGrid(false);
    table->setFont(ui_font(8));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place; edits go through the dialogs opened from on_double_click.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setFrameShape(QFrame::NoFrame);
    table->setAccessibleName(tr("Control nutricional"));
    table->setStyleSheet(QStringLiteral(
        "QTableWidget { background: white; border: 1px solid #D9DEE7; }"
        "QHeaderView::section { font: bold 8pt \"Segoe UI\"; background: #EEF2F6; color: #253244; border: none; "
        "border-right: 1px solid #D9DEE7; padding: 5px 4px; }"));
    QHeaderView* header = table->horizontalHeader();
    header->setHighlightSections(false);
    header->setMinimumSectionSize(70);
    // Natural widths come first; _fit_columns scales them once the table is resized.
    for (int c = 0; c < int(std::size(COLUMNS)); ++c) header->resizeSection(c, COLUMNS[c].width);
    // Each column keeps its own minimum width when the person drags a border.
    connect(header, &QHeaderView::sectionResized, this, [header](int index, int, int size) {
        // Resizing back to the minimum fires this signal again, but then the size equals the
        // minimum and nothing further happens.
        if (index >= 0 && index < int(std::size(COLUMNS)) && size < COLUMNS[index].min_width)
            header->resizeSection(index, COLUMNS[index].min_width);
    });
    connect(table, &QTableWidget::cellDoubleClicked, this,
            guarded([this](int row, int column) { on_double_click(row, column); }));
    // Return on a cell does what a double click on it does, for the keyboard.
    auto* open_cell = new QShortcut(QKeySequence(Qt::Key_Return), table, nullptr, nullptr, Qt::WidgetShortcut);
    // WidgetShortcut fires only while the table has focus; with no current cell the row is -1 and
    // on_double_click does nothing.
    connect(open_cell, &QShortcut::activated, this,
            guarded([this]() { on_double_click(table->currentRow(), table->currentColumn()); }));
    outer->addWidget(table, 1);

    summary_lbl = make_label(this, QString(), ui_font(9, true), palette::text);
    outer->addWidget(summary_lbl);
    explain_lbl = make_label(this, QString(), ui_font(8), palette::muted);
    explain_lbl->setWordWrap(true);
    explain_lbl->setMaximumWidth(1480);
    outer->addWidget(explain_lbl);

    // The default period is seven days ending on the screen's date: a screen on the 10th gives the
    // 4th to the 10th.
    const QDate current = inputs_.screen ? inputs_.screen().date : QDate();
    start_edit->setText(dmy(current.addDays(-6)));
    end_edit->setText(dmy(current));
}

void NutritionWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _fit_columns();
}

void NutritionWindow::_fit_columns()
{
    int base = 0;
    for (const Column& c : COLUMNS) base += c.width;
    // The space for the columns is the table width less the vertical scroll bar (always shown),
    // both frame sides and 2 px.
    const int available = table->width() - table->verticalScrollBar()->sizeHint().width() - 2 * table->frameWidth() - 2;
    const int count = int(std::size(COLUMNS));
    // When the table is no wider than the natural total of 1225 px, the natural widths are kept.
    if (available <= base) {
        for (int c = 0; c < count; ++c) table->horizontalHeader()->resizeSection(c, COLUMNS[c].width);
        return;
    }
    int used = 0;
    for (int c = 0; c < count; ++c) {
        // Wider tables scale each column by available/base with integer division, and the last
        // column takes the remainder so the widths add up exactly. At 2450 px each width doubles:
        // the first seven columns use 2300 and DADES gets 150.
        const int width = c == count - 1 ? available - used : COLUMNS[c].width * available / base;
        table->horizontalHeader()->resizeSection(c, width);
        used += width;
    }
}

void NutritionWindow::set_period_days(int days)
{
    // Days 1 makes start equal to end; days 7 starts six days earlier.
    const QDate current = inputs_.screen().date;
    end_edit->setText(dmy(current));
    start_edit->setText(dmy(current.addDays(-(days - 1))));
    calculate();
}

void NutritionWindow::set_whole_period()
{
    const QDate current = inputs_.screen().date;
    QDate first = current;
    try {
        // The start falls back to the screen's date when nothing was saved or the first saved day
        // does not parse. A store error leaves the fields unchanged and skips the calculation.
        if (const std::optional<QString> day = inputs_.repo->first_saved_day())
            if (const std::optional<QDate> date = parse_iso(*day)) first = *date;
    } catch (const std::exception& e) {
        Messages::error(this, tr("Control nutricional"), error_text(e));
        return;
    }
    start_edit->setText(dmy(first));
    end_edit->setText(dmy(current));
    calculate();
}

bool NutritionWindow::calculate()
{
    const std::optional<QDate> start = parse_dmy(start_edit->text());
    const std::optional<QDate> end = parse_dmy(end_edit->text());
    if (!start || !end) {
        Messages::warning(this, tr("Control nutricional"), tr("Escriu les dates com dd/mm/aaaa."));
        return false;
    }
    // An equal start and end is allowed, giving a one-day period.
    if (*end < *start) {
        Messages::warning(this, tr("Control nutricional"), tr("La data final no pot ser anterior a la inicial."));
        return false;
    }
    NutritionResult result;
    try {
        // The screen's day is read fresh, as it stands now, for every calculation.
        result = calculate_nutrition(*inputs_.repo, inputs_.context->food_db, *start, *end, inputs_.screen(),
                                     inputs_.context->today());
    } catch (const std::exception& e) {
        // The table keeps the last good figures rather than a half-built set.
        Messages::error(this, tr("Control nutricional"), error_text(e));
        return false;
    }
    _fill_table(result);
    return true;
}

void NutritionWindow::_fill_table(const NutritionResult& result)
{
    // The row copy lets on_double_click and the editors index by table row, so it must always be
    // replaced together with the table contents.
    rows_ = result.rows;
    // Repaints are held off while the table is rebuilt.
    table->setUpdatesEnabled(false);
    table->clearContents();
    table->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        const NutritionRow& row = rows_[r];
        const TagColors colors = tag_colors(row.status_tag);
        const QString cells[] = {row.group,          row.label,        row.total_text, row.average_text,
                                 row.reference_text, row.status_label, row.lab_text,   row.coverage_text};
        for (int c = 0; c < int(std::size(COLUMNS)); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(COLUMNS[c].alignment | Qt::AlignVCenter);
            // Every cell of a row takes the row's status colours.
            item->setBackground(colors.background);
            item->setForeground(colors.text);
            table->setItem(r, c, item);
        }
    }
    table->setUpdatesEnabled(true);
    summary_lbl->setText(result.summary);
    explain_lbl->setText(result.explanation);
}

int NutritionWindow::on_double_click(int row, int column)
{
    // Returns 0 when nothing opened, 1 for the reference editor and 2 for the lab editor;
    // out-of-range rows and the non-editable energy rows are ignored.
    if (row < 0 || row >= rows_.size() || !rows_[row].editable) return 0;
    if (column == COL_REFERENCE) {
        edit_reference(row);
        return 1;
    }
    if (column == COL_ANALYSIS) {
        edit_lab_result(row);
        return 2;
    }
    return 0;
}

void NutritionWindow::edit_reference(int row)
{
    // The check is repeated because this can be called directly, not only from on_double_click.
    if (row < 0 || row >= rows_.size() || !rows_[row].editable) return;
    NutritionReferenceDialog dialog(this, *inputs_.repo, rows_[row], inputs_.screen().target_kcal);
    // The dialog runs modally. Only an accepted save or restore recalculates, so the table shows
    // the new reference, while cancelling leaves the table as it is.
    if (dialog.exec() == QDialog::Accepted) calculate();
}

void NutritionWindow::edit_lab_result(int row)
{
    if (row < 0 || row >= rows_.size() || !rows_[row].editable) return;
    NutritionLabDialog dialog(this, *inputs_.repo, rows_[row], inputs_.context->today());
    // As with the reference editor, only an accepted dialog triggers a new calculation.
    if (dialog.exec() == QDialog::Accepted) calculate();
}

NutritionWindow* open_nutrition_control(QWidget* parent, const NutritionInputs& inputs)
{
    // The window has a parent but still deletes itself on close.
    auto* window = new NutritionWindow(parent, inputs);
    window->show();
    // Shown and maximised first; the following calculation uses the seven-day period the
    // constructor set.
    maximize_window(window);
    window->calculate();
    return window;
}
