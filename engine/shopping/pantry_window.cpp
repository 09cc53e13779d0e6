/*
 * Lists the foods with their pantry and favourite marks in a window, and lets the person change
 * those marks, the habitual portion, or add an own food. `refresh` is the single path that reloads
 * `rows_` from the repository, rebuilds the table, updates the counter and emits `pantry_changed`.
 * Every action that writes calls it afterwards, even when the write failed, so the table shows
 * what was stored. Table rows point back into `rows_` through `LIST_ROW_ROLE`, so `selected_rows`
 * stays right after the person sorts. Repository errors are shown in a "Rebost" box by `_fail`
 * instead of being passed on.
 */
#include "engine/shopping/pantry_window.h"
#include "common/plural.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/shopping/new_food_dialog.h"
#include "engine/widgets/widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include <QTimer>

namespace {

// Rows the pantry window lists at most for one search.
constexpr int PANTRY_LIMIT = 2000;

// kcal as the search gives them, with at least one decimal; 0 for none.
QString kcal_text(double kcal) { return kcal == 0.0 ? QStringLiteral("0") : fmt::shown_shortest(kcal); }

}  // namespace

PantryWindow::PantryWindow(QWidget* parent, const FoodRepository& foods, QString diet_name)
    : QWidget(parent, Qt::Window), foods_(foods), diet_name_(std::move(diet_name))
{
    setWindowTitle(tr("Rebost / Despensa"));
    resize(1050, 700);
    setMinimumSize(850, 580);

    QVBoxLayout* panel = page_panel(this, 10, 14, 14);
    QWidget* host = panel->parentWidget();
    auto* title_row = new QHBoxLayout();
    title_row->addWidget(make_label(host, tr("REBOST — QUÈ TINC A CASA"), ui_font(14, true), palette::heading));
    title_row->addStretch(1);
    counter_ = make_label(host, QString(), ui_font(10, true), QStringLiteral("#405166"));
    title_row->addWidget(counter_);
    panel->addLayout(title_row);

    QLabel* help = make_label(
        host,
        tr("En obrir aquesta pantalla només es mostren els aliments que tens marcats al REBOST. Per afegir-ne "
           "de nous, desmarca «Veure només el que tinc» i selecciona'ls de la base."),
        ui_font(9), palette::muted);
    help->setWordWrap(true);
    help->setMaximumWidth(950);
    help->setContentsMargins(0, 5, 0, 10);
    panel->addWidget(help);

    auto* search_row = new QHBoxLayout();
    search_row->addWidget(make_label(host, tr("Buscar:"), ui_font(9, true), palette::caption));
    search_ = new QLineEdit(host);
    search_->setMaxLength(SEARCH_TEXT_LIMIT);
    search_row->addSpacing(8);
    search_row->addWidget(search_, 1);
    search_row->addSpacing(8);
    only_pantry_ = new QCheckBox(tr("Veure només el que tinc"), host);
    // The box is ticked before its signal is connected, so building the window triggers no
    // refresh; the constructor's last line does the first one.
    only_pantry_->setChecked(true);
    search_row->addWidget(only_pantry_);
    search_row->addSpacing(8);
    panel->addLayout(search_row);
    // Every keystroke and each toggle reloads the list from the repository.
    connect(search_, &QLineEdit::textChanged, this, guarded([this]() { refresh(); }));
    connect(only_pantry_, &QCheckBox::toggled, this, guarded([this]() { refresh(); }));

    table_ = new QTableWidget(0, 8, host);
    table_->setAccessibleName(tr("Aliments i rebost"));
    table_->setHorizontalHeaderLabels({tr("A CASA"), tr("★"), tr("Codi"), tr("Aliment"), tr("Categoria"),
                                       tr("kcal/100 g"), tr("Ració"), tr("Freqüència")});
    use_modern_view(table_);
    sortable_table(table_);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int widths[8] = {68, 42, 85, 260, 115, 82, 74, 150};
    for (int i = 0; i < 8; ++i) table_->setColumnWidth(i, widths[i]);
    table_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    // The minimum fits about 20 rows of 25 px plus 30 px for the header, which is 530 px.
    table_->setMinimumHeight(20 * 25 + 30);
    // A double click flips the whole selection, not only the clicked row.
    connect(table_, &QTableWidget::cellDoubleClicked, this, guarded([this]() { toggle_selected(); }));
    panel->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(5);
    buttons->addWidget(flat_button(
        host, tr("TINC A CASA"), [this]() { set_selected(true); }, true));
    buttons->addWidget(flat_button(
        host, tr("NO EN TINC"), [this]() { set_selected(false); }, false, false, true));
    buttons->addWidget(flat_button(host, tr("★ FAVORIT"), [this]() { toggle_favorite(); }));
    buttons->addWidget(flat_button(host, tr("RACIÓ HABITUAL"), [this]() { set_portion(); }));
    buttons->addWidget(flat_button(host, tr("AFEGIR ALIMENT NOU"), [this]() { add_new_food(); }));
    buttons->addWidget(flat_button(host, tr("BUIDAR REBOST"), [this]() { clear_all(); }));
    buttons->addStretch(1);
    buttons->addWidget(flat_button(host, tr("TANCAR"), [this]() { close_window(); }));
    panel->addSpacing(10);
    panel->addLayout(buttons);

    refresh();
}

void PantryWindow::_fail(const std::exception& e) { Messages::error(this, tr("Rebost"), error_text(e)); }

void PantryWindow::refresh()
{
    // The table is emptied before `rows_` is replaced, so no item is left holding an index into
    // the old list.
    table_->setRowCount(0);
    int count = 0;
    try {
        rows_ = foods_.search(
            {.text = search_->text(), .only_pantry = only_pantry_->isChecked(), .limit = PANTRY_LIMIT, .ranked = true});
        // A recipe is cooked from what is at home, never kept there itself.
        rows_.removeIf([](const FoodRow& row) { return row.origin == FoodOrigin::recipe; });
        // The counter shows every food in the pantry, whatever the search text, the box or the row
        // limit.
        count = foods_.pantry_count();
    } catch (const std::exception& e) {
        // On failure the table is left empty and the counter shows 0.
        rows_.clear();
        _fail(e);
    }
    table_->setRowCount(rows_.size());
    const QBrush home(QColor(palette::green_soft));
    const QBrush plain(Qt::white);
    for (int i = 0; i < rows_.size(); ++i) {
        const FoodRow& f = rows_[i];
        // Own foods use their shown name. Cartridge foods use the Catalan name, or the Spanish one
        // when the Catalan name is empty.
        const QString name = f.is_personal()           ? shown_food_name(f)
                             : f.alimento_cat.isEmpty() ? f.spanish_name()
                                                        : f.alimento_cat;
        const QStringList texts = {
            f.al_rebost ? tr("SÍ") : QString(),
            f.favorit ? QStringLiteral("★") : QString(),
            f.code(),
            name,
            categoria_visible(f.categoria),
            kcal_text(f.energia_kcal),
            f.racio_habitual_g ? tr("%1 g").arg(fmt::shown_general(*f.racio_habitual_g)) : QString(),
            frequencia_visible(f.frecuencia),
        };
        for (int c = 0; c < texts.size(); ++c) {
            QTableWidgetItem* item = table_cell(texts[c], c != 3 && c != 4);
            item->setBackground(f.al_rebost ? home : plain);
            // Only the first column carries the index into `rows_`, and `list_row` reads it back
            // after sorting.
            if (c == 0) item->setData(LIST_ROW_ROLE, i);
            // Numeric sort values make kcal and portion order by amount rather than by text; a
            // food with no portion sorts as 0.
            if (c == 5) item->setData(SORT_ROLE, f.energia_kcal);
            if (c == 6) item->setData(SORT_ROLE, f.racio_habitual_g.value_or(0.0));
            table_->setItem(i, c, item);
        }
    }
    // Rows are inserted in search order, so the table's current sort is applied again.
    sort_again(table_);
    counter_->setText(tr("%1 al rebost").arg(count_text(count, tr("aliment"), tr("aliments"))));
    // This is emitted on every refresh, including one that failed.
    emit pantry_changed();
}

QList<FoodRow> PantryWindow::selected_rows() const
{
    QList<FoodRow> out;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        const int row = list_row(table_, index.row());
        // An index outside `rows_` is skipped, so a stale selection yields fewer rows, never a
        // wrong one.
        if (row >= 0 && row < rows_.size()) out.append(rows_[row]);
    }
    return out;
}

void PantryWindow::set_selected(bool present)
{
    const QList<FoodRow> rows = selected_rows();
    if (rows.isEmpty()) {
        Messages::information(this, tr("Rebost"), tr("Selecciona un o més aliments."));
        return;
    }
    try {
        // This stops at the first food that fails; the earlier ones are already written, and
        // `refresh` shows the result.
        for (const FoodRow& f : rows) foods_.set_pantry(f.codigo, present);
    } catch (const std::exception& e) {
        _fail(e);
    }
    refresh();
}

void PantryWindow::toggle_selected()
{
    const QList<FoodRow> rows = selected_rows();
    if (rows.isEmpty()) return;
    try {
        // Each food flips its own state, so a selection that mixes foods at home and foods not at
        // home swaps both groups.
        for (const FoodRow& f : rows) foods_.set_pantry(f.codigo, !f.al_rebost);
    } catch (const std::exception& e) {
        _fail(e);
    }
    refresh();
}

void PantryWindow::toggle_favorite()
{
    const QList<FoodRow> rows = selected_rows();
    if (rows.isEmpty()) {
        Messages::information(this, tr("Favorit"), tr("Selecciona un aliment."));
        return;
    }
    try {
        // As with the pantry, each selected food flips its own favourite mark.
        for (const FoodRow& f : rows) foods_.set_favorite(f.codigo, !f.favorit);
    } catch (const std::exception& e) {
        _fail(e);
    }
    refresh();
}

void PantryWindow::set_portion()
{
    const QString title = tr("Ració habitual");
    const QList<FoodRow> rows = selected_rows();
    // Zero or several selected foods are both refused, because one portion applies to one food.
    if (rows.size() != 1) {
        Messages::information(this, title, tr("Selecciona un sol aliment."));
        return;
    }
    const FoodRow& f = rows.first();
    const PortionPrompt prompt = portion_prompt(f);
    std::optional<double> grams;
    // The prompt itself keeps to its range; a value outside it is asked again.
    do {
        grams = Messages::ask_real(this, title, prompt.label, prompt.initial, prompt.minimum, prompt.maximum);
        // Cancelling leaves without writing; any other answer outside 1–2000 g asks again.
        if (!grams) return;
    } while (*grams < prompt.minimum || *grams > prompt.maximum);
    try {
        foods_.set_habitual_portion(f.codigo, *grams);
    } catch (const std::exception& e) {
        _fail(e);
    }
    refresh();
}

PantryWindow::PortionPrompt PantryWindow::portion_prompt(const FoodRow& f)
{
    const QString name = f.alimento_cat.isEmpty() ? f.spanish_name() : f.alimento_cat;
    // A food with no portion is offered 100 g as the starting value.
    return {tr("Ració habitual de %1 (g):").arg(name), f.racio_habitual_g.value_or(100.0), 1.0, 2000.0};
}

void PantryWindow::clear_all()
{
    // Answering no leaves the pantry untouched and skips the refresh.
    if (!Messages::ask_yes_no(this, tr("Buidar rebost"), tr("Vols deixar el rebost sense cap aliment marcat?"))) return;
    try {
        foods_.clear_pantry();
    } catch (const std::exception& e) {
        _fail(e);
    }
    refresh();
}

void PantryWindow::close_window()
{
    // Listeners are told once more as the window closes, even if nothing changed since the last
    // refresh.
    emit pantry_changed();
    close();
}

void PantryWindow::add_new_food()
{
    NewFoodDialog dialog(this, foods_, diet_name_);
    // A zero delay runs once `exec` has started its event loop, so the dialog is maximized after
    // it is shown.
    QTimer::singleShot(0, &dialog, [&dialog]() { maximize_window(&dialog); });
    // A saved food is one of the list now (and may be at home already).
    if (dialog.exec() == QDialog::Accepted) refresh();
}
