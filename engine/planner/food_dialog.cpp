/*
 * Runs a ranked search of the food repository on every change of the search text or the two filter
 * boxes, fills the table from the results, and stores each row's position in rows on its first
 * cell. Selecting a row copies that FoodRow into selected_food. The grams field, and for recipes
 * the portions field, then drive the kcal line through update_calc and _show_portions. save()
 * checks the selection and the grams and stores the built MenuItem. filling_ mutes the selection
 * handler while the table is refilled, and eventFilter moves Return, Down and Escape between the
 * search, the table and the grams.
 */
#include "engine/planner/food_dialog.h"
#include "common/plural.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/foundation/amount_bounds.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/engine_context.h"
#include "engine/widgets/widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The most rows one search asks for; the result line counts only the rows actually returned.
constexpr int SEARCH_LIMIT = 300;

QString shown_name(const FoodRow& food)
{
    // Catalan name, else the Spanish one.
    if (!food.alimento_cat.trimmed().isEmpty()) return food.alimento_cat;
    return food.spanish_name();
}

// The shortest form with at least one decimal (52 → "52.0").
QString per100_text(double value)
{
    return fmt::shown_shortest(value);
}

}  // namespace

std::optional<double> parse_grams(const QString& text)
{
    // Read as every number field reads: "12,5" and "12.5" alike.
    return fmt::parse_typed(text).value;
}

FoodDialog::FoodDialog(QWidget* parent, FoodRepository* foods, const EngineContext& context,
                       std::optional<MenuItem> existing_)
    : QDialog(parent), existing(std::move(existing_)), foods_(foods), context_(context)
{
    setWindowTitle(existing ? tr("Editar aliment") : tr("Afegir aliment"));
    setModal(true);
    resize(780, 560);
    setMinimumSize(700, 500);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(0);
    _build_search_row(column);
    _build_table(column);
    _build_bottom_row(column);
    _connect_fields();

    if (existing) {
        grams_edit->setText(fmt::shown_general(existing->grams));
        search_edit->setText(existing->name);  // searches with the first-row rule
        // Setting the text above has already searched once through textChanged. This second pass
        // matches existing by its Catalan or Spanish name; failing that, it keeps the row the
        // first pass chose, found again by its code.
        refresh_search(false);
    } else {
        refresh_search(true);
    }
    // Focused with the text selected, so typing at once replaces the name of the edited item.
    search_edit->setFocus();
    search_edit->selectAll();
    // Placed once it is showing: maximising shows the window, and a window
    // already shown would no longer open as modal.
    QTimer::singleShot(0, this, [this]() { maximize_window(this); });
}

void FoodDialog::_build_search_row(QVBoxLayout* column)
{
    auto* search_row = new QHBoxLayout();
    search_row->setSpacing(0);
    search_row->addWidget(make_label(this, tr("Buscar aliment:"), ui_font(10, true),
                                     palette::text));
    search_row->addSpacing(8);
    search_edit = new QLineEdit(this);
    search_edit->setFont(ui_font(9));
    search_edit->setMaxLength(SEARCH_TEXT_LIMIT);
    search_row->addWidget(search_edit, 1);
    search_row->addSpacing(8);
    only_pantry_check = new QCheckBox(tr("Només rebost"), this);
    only_auto_check = new QCheckBox(tr("Només habituals"), this);
    search_row->addWidget(only_pantry_check);
    search_row->addSpacing(8);
    search_row->addWidget(only_auto_check);
    column->addLayout(search_row);
    column->addSpacing(8);
}

void FoodDialog::_build_table(QVBoxLayout* column)
{
    table = new QTableWidget(0, 4, this);
    table->setAccessibleName(tr("Aliments trobats"));
    use_default_table(table);
    table->setHorizontalHeaderLabels({tr("Aliment"), tr("Categoria"),
                                      tr("kcal/100 g"), tr("Freqüència")});
    table->setColumnWidth(0, 330);
    table->setColumnWidth(1, 120);
    table->setColumnWidth(2, 90);
    table->setColumnWidth(3, 150);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setMinimumHeight(25 + 14 * 25);
    column->addWidget(table, 1);

    column->addSpacing(4);
    result_lbl = make_label(this, QString(), ui_font(8), palette::text);
    column->addWidget(result_lbl);
    column->addSpacing(12);
}

void FoodDialog::_build_bottom_row(QVBoxLayout* column)
{
    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(0);
    bottom->addWidget(make_label(this, tr("Grams:"), ui_font(10, true), palette::text));
    bottom->addSpacing(6);
    grams_edit = new QLineEdit(QStringLiteral("100"), this);
    grams_edit->setFont(ui_font(9));
    // Wide enough for ten zero digits plus 12 pixels, measured from the font so the width scales
    // with it.
    grams_edit->setFixedWidth(grams_edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10 + 12);
    bottom->addWidget(grams_edit);
    bottom->addSpacing(12);
    bottom->addWidget(make_label(this, tr("Racions:"), ui_font(10, true), palette::text));
    bottom->addSpacing(6);
    portions_edit = new QLineEdit(this);
    portions_edit->setFont(ui_font(9));
    // Measured with the grams field's metrics, which come from the same ui_font(9).
    portions_edit->setFixedWidth(grams_edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6 + 12);
    portions_edit->setToolTip(tr("Només per a receptes: les racions posen els grams."));
    // Enabled only while a recipe with a positive portion weight is selected; see _show_portions.
    portions_edit->setEnabled(false);
    bottom->addWidget(portions_edit);
    bottom->addSpacing(18);
    calc_lbl = make_label(this, tr("%1 kcal").arg(0), ui_font(9, true), palette::blue);
    bottom->addWidget(calc_lbl);
    bottom->addStretch(1);
    auto* cancel = new QPushButton(tr("CANCEL·LAR"), this);
    cancel->setProperty("themed", "default");
    // Neither button is auto-default, so Return does not fall to a button; eventFilter decides
    // what Return does in each field.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(cancel);
    bottom->addSpacing(6);
    auto* save_button = new QPushButton(tr("GUARDAR"), this);
    save_button->setProperty("themed", "accent");
    save_button->setAutoDefault(false);
    connect(save_button, &QPushButton::clicked, this, guarded([this]() { save(); }));
    bottom->addWidget(save_button);
    column->addLayout(bottom);
}

void FoodDialog::_connect_fields()
{
    connect(search_edit, &QLineEdit::textChanged, this, guarded([this]() { refresh_search(true); }));
    connect(only_auto_check, &QCheckBox::toggled, this, guarded([this]() { refresh_search(true); }));
    connect(only_pantry_check, &QCheckBox::toggled, this, guarded([this]() { refresh_search(true); }));
    // Clearing and refilling the table fires selection changes. filling_ ignores them, and
    // refresh_search selects the row itself.
    connect(table, &QTableWidget::itemSelectionChanged, this, guarded([this]() {
        if (!filling_) on_select();
    }));
    connect(table, &QTableWidget::cellDoubleClicked, this, guarded([this]() { focus_grams(); }));
    connect(grams_edit, &QLineEdit::textChanged, this, guarded([this]() {
        update_calc();
        _show_portions();
    }));
    // textEdited fires only for the person's typing, not for the setText in _show_portions, so the
    // two fields do not feed each other. Example: with portion_g 250, typing 1,5 reads as 1.5 and
    // sets the grams to 375. syncing_portions_ stops that grams change from rewriting the portions
    // text while it is being typed.
    connect(portions_edit, &QLineEdit::textEdited, this, guarded([this](const QString& text) {
        if (!selected_food || selected_food->origin != FoodOrigin::recipe) return;
        const std::optional<double> portions = parse_grams(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
        if (!portions) return;
        syncing_portions_ = true;
        grams_edit->setText(fmt::general(*portions * selected_food->portion_g));
        syncing_portions_ = false;
    }));
    // Each of these widgets routes its keys through eventFilter.
    portions_edit->installEventFilter(this);
    search_edit->installEventFilter(this);
    table->installEventFilter(this);
    grams_edit->installEventFilter(this);
}

void FoodDialog::_select_row(int row)
{
    table->selectRow(row);
    // The current cell moves too, so arrow keys in the table continue from this row.
    table->setCurrentCell(row, 0);
    table->scrollToItem(table->item(row, 0));
}

void FoodDialog::refresh_search(bool select_first)
{
    // The selection's code is taken before selected_food is reset below, so the same food can be
    // found again in the new results.
    const std::optional<QString> remembered =
        selected_food ? std::optional<QString>(selected_food->code()) : std::nullopt;

    filling_ = true;
    // Updates stay off while the rows are rebuilt; each return path turns them back on and clears
    // filling_.
    table->setUpdatesEnabled(false);
    table->clearSelection();
    table->setRowCount(0);
    rows.clear();
    selected_food.reset();
    FoodRepository* foods = foods_;
    if (foods) {
        try {
            rows = foods->search({.text = search_edit->text(),
                                  .only_auto = only_auto_check->isChecked(),
                                  .only_pantry = only_pantry_check->isChecked(),
                                  .limit = SEARCH_LIMIT,
                                  .ranked = true});
        } catch (const std::exception& e) {
            // A cartridge the search cannot read (a missing column, a damaged
            // page): the dialog stays open to cancel, and the meal is untouched.
            _search_failed(e);
            return;
        }
    }
    // A successful search forgets the remembered failure, so the same failure later shows its box
    // again.
    search_error_.clear();

    if (rows.isEmpty()) {
        // When there is no usable repository, the table itself says so. When a working repository
        // finds nothing, only the result line says so, with a hint if the pantry filter may be
        // hiding foods.
        if (!foods || !foods->available()) {
            table->setRowCount(1);
            table->setItem(0, 0, new QTableWidgetItem(tr("Base d'aliments no trobada")));
            result_lbl->setText(tr("Base d'aliments no trobada."));
            table->setUpdatesEnabled(true);
            filling_ = false;
            return;
        }
        result_lbl->setText(only_pantry_check->isChecked()
                                ? tr("0 resultats · El filtre «Només rebost» està actiu. Desmarca'l per "
                                     "veure tot el cartutx.")
                                : tr("0 resultats"));
        table->setUpdatesEnabled(true);
        filling_ = false;
        update_calc();
        return;
    }

    table->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const FoodRow& food = rows[i];
        // Personal foods are named by shown_food_name; every other food uses its Catalan name,
        // else its Spanish one.
        auto* name = new QTableWidgetItem(food.is_personal() ? shown_food_name(food) : shown_name(food));
        // The row's index in rows is stored on the name cell, and on_select reads it back, so that
        // cell decides which food is chosen.
        name->setData(Qt::UserRole, QString::number(i));
        auto* kcal = new QTableWidgetItem(per100_text(food.energia_kcal));
        auto* freq = new QTableWidgetItem(frequencia_visible(food.frecuencia));
        kcal->setTextAlignment(Qt::AlignCenter);
        freq->setTextAlignment(Qt::AlignCenter);
        table->setItem(i, 0, name);
        table->setItem(i, 1, new QTableWidgetItem(categoria_visible(food.categoria)));
        table->setItem(i, 2, kcal);
        table->setItem(i, 3, freq);
    }
    QStringList filters;
    if (only_pantry_check->isChecked()) filters << tr("rebost");
    if (only_auto_check->isChecked()) filters << tr("habituals");
    QString line = count_text(rows.size(), tr("aliment visible"), tr("aliments visibles"));
    // With both filters on, the counted text is followed by " · rebost + habituals".
    if (!filters.isEmpty()) line = tr("%1 · %2").arg(line, filters.join(QStringLiteral(" + ")));
    result_lbl->setText(line);
    table->setUpdatesEnabled(true);

    // Choice order: first a row named like existing, then row 0 when select_first is set, then the
    // row whose code matches the previous selection. When editing, if typing leaves the item's
    // food out of the results, row 0 is still selected, since select_first is tried before the
    // remembered code.
    int chosen = -1;
    if (existing) {
        for (int i = 0; i < rows.size() && chosen < 0; ++i)
            if (shown_name(rows[i]) == existing->name || rows[i].spanish_name() == existing->name) chosen = i;
    }
    if (chosen < 0 && select_first) chosen = 0;
    if (chosen < 0 && remembered) {
        for (int i = 0; i < rows.size() && chosen < 0; ++i)
            if (rows[i].code() == *remembered) chosen = i;
    }
    filling_ = false;
    // filling_ is cleared first so the selection signal is not muted, and on_select also runs
    // directly so selected_food is set even without a signal. With nothing chosen, the kcal line
    // asks for a food.
    if (chosen >= 0) {
        _select_row(chosen);
        on_select();
    } else {
        update_calc();
    }
}

void FoodDialog::_search_failed(const std::exception& e)
{
    const QString text = error_text(e);
    // selected_food was already reset in refresh_search, so update_calc shows the prompt to select
    // a food.
    rows.clear();
    table->setUpdatesEnabled(true);
    filling_ = false;
    result_lbl->setText(tr("No s'ha pogut buscar al cartutx: %1").arg(text));
    update_calc();
    // Every keystroke searches again: the box is shown once per failure, not
    // once per letter.
    if (text == search_error_) return;
    search_error_ = text;
    // Logging is limited to distinct failures in the same way as the box.
    context_.log_error(QStringLiteral("cerca d'aliments"), e);
    Messages::error(this, windowTitle(), tr("No s'ha pogut buscar al cartutx.\n\n%1").arg(text));
}

void FoodDialog::on_select()
{
    const QModelIndexList picked = table->selectionModel()->selectedRows();
    if (picked.isEmpty()) return;
    // Only the first selected row counts. Its position comes from the name cell; a missing cell or
    // a number outside rows clears the selection instead of indexing past the list.
    const int row = picked.first().row();
    const QTableWidgetItem* cell = table->item(row, 0);
    bool ok = false;
    const int position = cell ? cell->data(Qt::UserRole).toString().toInt(&ok) : -1;
    if (ok && position >= 0 && position < rows.size())
        selected_food = rows[position];
    else
        selected_food.reset();
    update_calc();
}

void FoodDialog::update_calc()
{
    if (!selected_food) {
        calc_lbl->setText(tr("Selecciona un aliment"));
        return;
    }
    // Unreadable grams count as 0, so the line shows 0 kcal rather than an error. For example, 250
    // kcal per 100 g at 80 g gives 200.
    const double grams = parse_grams(grams_edit->text()).value_or(0.0);
    calc_lbl->setText(tr("%1 kcal").arg(fmt_kcal(selected_food->energia_kcal * grams / 100.0)));
    _show_portions();
}

void FoodDialog::_show_portions()
{
    // Requiring a positive portion weight also keeps the division below away from zero.
    const bool recipe = selected_food && selected_food->origin == FoodOrigin::recipe && selected_food->portion_g > 0;
    portions_edit->setEnabled(recipe);
    // While the portions field is driving the grams, its text is left as typed; only its enabled
    // state is refreshed.
    if (syncing_portions_) return;
    if (!recipe) {
        portions_edit->clear();
        return;
    }
    const double grams = parse_grams(grams_edit->text()).value_or(0.0);
    // Example: 375 g of a recipe with a 250 g portion shows 1.5 portions.
    portions_edit->setText(fmt::general(grams / selected_food->portion_g));
}

void FoodDialog::focus_grams()
{
    grams_edit->setFocus();
    grams_edit->selectAll();
}

bool FoodDialog::save()
{
    // With nothing selected yet, the table's current selection is read once more before refusing.
    if (!selected_food) on_select();
    if (!selected_food) {
        Messages::warning(this, tr("Aliment"), tr("Selecciona un aliment de la llista."));
        return false;
    }
    const std::optional<double> grams = parse_grams(grams_edit->text());
    // Above one portion's bound the day could not come back from its
    // recovery copy, which refuses such amounts.
    if (!grams || *grams <= 0 || *grams > MAX_PORTION_GRAMS) {
        Messages::warning(this, tr("Grams"), tr("Escriu una quantitat de grams vàlida."));
        return false;
    }
    chosen_ = make_menu_item(*selected_food, *grams);
    accept();
    return true;
}

bool FoodDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are filtered; every other event, and every key not handled below, goes on
    // to QDialog.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;

    if (watched == search_edit) {
        if (key == Qt::Key_Down) {
            // Down with an empty table is consumed, so focus stays in the search.
            if (table->rowCount() == 0) return true;
            int row = table->currentRow();
            const QModelIndexList picked = table->selectionModel()->selectedRows();
            // Down enters the table at the selected row, or at row 0 when none is selected, and
            // gives the table focus.
            row = picked.isEmpty() ? 0 : picked.first().row();
            _select_row(row);
            on_select();
            table->setFocus();
            return true;
        }
        if (enter) {
            // Return in the search picks row 0 if nothing is selected, and moves on to the grams
            // only when a food ends up selected.
            if (table->selectionModel()->selectedRows().isEmpty() && table->rowCount() > 0) {
                _select_row(0);
                on_select();
            }
            if (selected_food) focus_grams();
            return true;
        }
    } else if (watched == table) {
        if (enter) {
            on_select();
            if (selected_food) focus_grams();
            return true;
        }
        // Escape in the table, as in the amount fields below, goes back to the search instead of
        // closing the dialog, because the key is consumed here.
        if (key == Qt::Key_Escape) {
            search_edit->setFocus();
            return true;
        }
    } else if (watched == grams_edit || watched == portions_edit) {
        if (enter) {
            // Return in the grams or portions field saves; a refusal leaves focus where it was.
            save();
            return true;
        }
        if (key == Qt::Key_Escape) {
            search_edit->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
