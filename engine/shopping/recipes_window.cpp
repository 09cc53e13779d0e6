/*
 * Implements the recipe list window and the form for one recipe. RecipesWindow pairs each stored
 * Recipe with the food row that carries its figures, matched by code. It draws both into a table,
 * and every action (new, edit, copy, delete, import) writes through PersonalFoods or the importer
 * and then rereads everything with refresh. RecipeDialog edits a working list of ingredients. Its
 * refresh redraws that list and asks the repository for the figures of one portion of the recipe
 * the form describes. save hands the form to PersonalFoods and closes the dialog only when the
 * write succeeds.
 */
#include "engine/shopping/recipes_window.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/plural.h"
#include "common/window_placement.h"
#include "engine/cartridge/food_repository.h"
#include "engine/cartridge/recipe_import.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/shopping/new_food_dialog.h"
#include "engine/widgets/widgets.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString window_title() { return QCoreApplication::translate("RecipesWindow", "Receptes"); }
// Cap passed to the repository search; recipe rows are dropped afterwards, so the list of foods
// found can hold fewer than this many.
constexpr int FOOD_SEARCH_LIMIT = 300;

// A number typed by the person: decimal comma or point; absent when not a number.
std::optional<double> typed_number(const QString& text)
{
    // A text that does not parse gives nullopt; callers reject nullopt and values not above zero,
    // while recipe_from_form turns nullopt into 0.
    const fmt::TypedNumber typed = fmt::parse_typed(text);
    return typed.ok ? typed.value : std::nullopt;
}

// Empty for zero, so complete recipes leave the warnings column and the figures note blank; 1 gets
// the singular wording, anything else the plural with the count.
QString missing_text(int missing)
{
    if (missing == 0) return QString();
    return missing == 1 ? QCoreApplication::translate("Recipes", "falta 1 aliment al cartutx")
                        : QCoreApplication::translate("Recipes", "falten %1 aliments al cartutx").arg(missing);
}

// Shared table setup: one whole row selectable at a time, no in-place editing, column 0
// stretching; callers set the other column widths and may turn editing back on.
QTableWidget* make_table(QWidget* parent, const QStringList& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    use_modern_view(table);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return table;
}

// -1 when no row is selected; callers also compare the result with the size of their own list
// before indexing it.
int selected_index(const QTableWidget* table)
{
    const QModelIndexList picked = table->selectionModel()->selectedRows();
    return picked.isEmpty() ? -1 : picked.first().row();
}

}  // namespace

// Food rows hold values per 100 g, so each one is scaled by portion_g / 100: with a 250 g portion
// and 160 kcal per 100 g, f is 2.5 and the line shows 400 kcal.
QString portion_figures_text(const FoodRow& recipe)
{
    const double g = recipe.portion_g;
    const double f = g / 100.0;
    QString text = QCoreApplication::translate(
                       "Recipes", "Per ració (%1 g): %2 kcal · proteïnes %3 g · hidrats %4 g · greix %5 g · fibra %6 g")
                       .arg(fmt::shown_general(g), fmt_kcal(recipe.energia_kcal * f),
                            fmt::shown_fixed(recipe.proteinas_g * f, 1), fmt::shown_fixed(recipe.hidratos_g * f, 1),
                            fmt::shown_fixed(recipe.grasa_total_g * f, 1), fmt::shown_fixed(recipe.fibra_g * f, 1));
    // Missing foods add a second line, because the figures above were computed without them.
    if (recipe.missing_ingredients > 0)
        text = QCoreApplication::translate("Recipes", "%1\nAtenció: %2 (no compta a les xifres).")
                   .arg(text, missing_text(recipe.missing_ingredients));
    return text;
}

// --- The form of one recipe ------------------------------------------------

RecipeDialog::RecipeDialog(QWidget* parent, const FoodRepository& foods, std::optional<Recipe> existing)
    : QDialog(parent), foods_(foods), existing_(std::move(existing))
{
    setWindowTitle(existing_ ? tr("Editar recepta") : tr("Recepta nova"));
    setModal(true);
    resize(980, 680);
    setMinimumSize(860, 600);
    // The working list starts from the stored ingredients; the rest of existing_ is the base that
    // recipe_from_form overwrites field by field.
    if (existing_) ingredients_ = existing_->ingredients;

    QVBoxLayout* panel = page_panel(this, 12, 18, 14);
    QWidget* host = panel->parentWidget();
    panel->addWidget(
        make_label(host, existing_ ? tr("EDITAR RECEPTA") : tr("RECEPTA NOVA"), ui_font(14, true), palette::heading));

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    auto caption = [&](const QString& text) { return make_label(host, text, ui_font(9, true), palette::caption); };
    name = new QLineEdit(existing_ ? existing_->name : QString(), host);
    portions = new QLineEdit(existing_ ? fmt::shown_general(existing_->portions) : QStringLiteral("1"), host);
    portions->setMaximumWidth(80);
    category = category_combo(host, foods_, existing_ ? existing_->category : QString(), true);
    automatic = new QCheckBox(tr("El menú automàtic la pot fer servir (com un aliment de la categoria)"), host);
    automatic->setChecked(existing_ && existing_->automatic);
    grid->addWidget(caption(tr("Nom")), 0, 0);
    grid->addWidget(name, 0, 1);
    grid->addWidget(caption(tr("Racions")), 0, 2);
    grid->addWidget(portions, 0, 3);
    grid->addWidget(caption(tr("Categoria")), 1, 0);
    grid->addWidget(category, 1, 1);
    grid->addWidget(automatic, 1, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    panel->addLayout(grid);
    panel->addSpacing(8);

    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    left->addWidget(caption(tr("Aliments de la recepta (grams per a totes les racions)")));
    ingredients_table = make_table(host, {tr("Aliment"), tr("Grams"), tr("Kcal")});
    ingredients_table->setColumnWidth(1, 80);
    ingredients_table->setColumnWidth(2, 70);
    // Editing is turned back on here because make_table switched it off; refresh marks only the
    // grams cells as editable.
    ingredients_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    left->addWidget(ingredients_table, 1);
    left->addWidget(flat_button(
        host, tr("TREURE ALIMENT"), [this]() { remove_selected(); }, false, false, true));
    columns->addLayout(left, 3);

    auto* right = new QVBoxLayout();
    right->addWidget(caption(tr("Afegir un aliment del cartutx o propi")));
    food_search = new QLineEdit(host);
    food_search->setMaxLength(SEARCH_TEXT_LIMIT);
    food_search->setPlaceholderText(tr("Buscar aliment…"));
    right->addWidget(food_search);
    found_table = make_table(host, {tr("Aliment"), tr("kcal/100 g")});
    found_table->setColumnWidth(1, 80);
    right->addWidget(found_table, 1);
    auto* add_row = new QHBoxLayout();
    add_row->addWidget(caption(tr("Grams:")));
    grams = new QLineEdit(QStringLiteral("100"), host);
    grams->setMaximumWidth(90);
    add_row->addWidget(grams);
    add_row->addWidget(flat_button(
        host, tr("AFEGIR ALIMENT"), [this]() { add_ingredient(); }, true));
    add_row->addStretch(1);
    right->addLayout(add_row);
    columns->addLayout(right, 2);
    panel->addLayout(columns, 1);

    panel->addSpacing(6);
    figures = make_label(host, QString(), ui_font(10, true), palette::blue);
    figures->setWordWrap(true);
    panel->addWidget(figures);
    panel->addSpacing(6);
    panel->addWidget(caption(tr("Notes (opcional)")));
    notes = new QPlainTextEdit(existing_ ? existing_->notes : QString(), host);
    notes->setMaximumHeight(70);
    panel->addWidget(notes);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(flat_button(host, tr("CANCEL·LAR"), [this]() { reject(); }));
    buttons->addWidget(flat_button(
        host, tr("GUARDAR RECEPTA"), [this]() { save(); }, true));
    panel->addSpacing(8);
    panel->addLayout(buttons);

    // Typing in the portions box redraws the figures at once, and a double click in the results
    // adds that food like the add button.
    connect(food_search, &QLineEdit::textChanged, this, guarded([this]() { search_foods(); }));
    connect(portions, &QLineEdit::textChanged, this, guarded([this]() { refresh(); }));
    connect(found_table, &QTableWidget::cellDoubleClicked, this, guarded([this]() { add_ingredient(); }));
    connect(ingredients_table, &QTableWidget::itemChanged, this, guarded([this](QTableWidgetItem* item) {
        // filling_ skips the itemChanged signals that refresh itself causes while it rebuilds the
        // cells; only the grams column of an existing ingredient is handled.
        if (filling_ || item->column() != 1 || item->row() >= ingredients_.size()) return;
        const std::optional<double> value = typed_number(item->text());
        // Only a positive number is stored. The redraw is queued with a zero-delay timer rather
        // than run here, because refresh replaces every item of the table, including the one whose
        // signal is still being handled.
        if (value && *value > 0) ingredients_[item->row()].grams = *value;
        // A wrong amount goes back to the one it had.
        QTimer::singleShot(0, this, [this]() { refresh(); });
    }));
    // The first search runs with an empty text so the results list is filled before the person
    // types anything.
    search_foods();
    refresh();
}

// Starting from existing_ keeps the fields the form does not show, such as the code of an edited
// recipe; a new recipe starts from a default Recipe. Portions that are not a number become 0, and
// an empty category stays empty instead of being converted.
Recipe RecipeDialog::recipe_from_form() const
{
    Recipe recipe = existing_.value_or(Recipe{});
    recipe.name = name->text().simplified();
    recipe.portions = typed_number(portions->text()).value_or(0.0);
    recipe.category = category->currentText().isEmpty() ? QString() : categoria_interna(category->currentText());
    recipe.automatic = automatic->isChecked();
    recipe.notes = notes->toPlainText().trimmed();
    recipe.ingredients = ingredients_;
    return recipe;
}

// Rows of origin recipe are left out so that a recipe cannot be added as an ingredient of another.
// If the search throws, the list stays empty and the table is cleared after the error box.
void RecipeDialog::search_foods()
{
    found_.clear();
    try {
        for (const FoodRow& row : foods_.search({.text = food_search->text(), .limit = FOOD_SEARCH_LIMIT, .ranked = true}))
            if (row.origin != FoodOrigin::recipe) found_ << row;
    } catch (const std::exception& e) {
        Messages::error(this, window_title(), error_text(e));
    }
    found_table->setRowCount(int(found_.size()));
    for (int i = 0; i < found_.size(); ++i) {
        found_table->setItem(i, 0, table_cell(shown_food_name(found_[i]), false));
        found_table->setItem(i, 1, table_cell(fmt::shown_general(found_[i].energia_kcal), true));
    }
    // Selecting the first result lets AFEGIR ALIMENT work right after typing, without clicking a
    // row.
    if (!found_.isEmpty()) found_table->selectRow(0);
}

// The same food may be added more than once; each addition becomes its own row. The name is stored
// with the code so the row can still be labelled if the food later disappears.
bool RecipeDialog::add_ingredient()
{
    const int at = selected_index(found_table);
    if (at < 0 || at >= found_.size()) {
        Messages::warning(this, window_title(), tr("Selecciona un aliment de la llista."));
        return false;
    }
    const std::optional<double> amount = typed_number(grams->text());
    if (!amount || *amount <= 0) {
        Messages::warning(this, window_title(), tr("Escriu una quantitat de grams vàlida."));
        return false;
    }
    const FoodRow& food = found_[at];
    ingredients_ << RecipeIngredient{food.code(), food.alimento_cat, *amount};
    refresh();
    return true;
}

// Does nothing, without a message, when no row is selected.
void RecipeDialog::remove_selected()
{
    const int at = selected_index(ingredients_table);
    if (at < 0 || at >= ingredients_.size()) return;
    ingredients_.removeAt(at);
    refresh();
}

// filling_ stays true for the whole rebuild so the itemChanged handler ignores it.
void RecipeDialog::refresh()
{
    filling_ = true;
    ingredients_table->setRowCount(int(ingredients_.size()));
    for (int i = 0; i < ingredients_.size(); ++i) {
        const RecipeIngredient& ingredient = ingredients_[i];
        std::optional<FoodRow> food;
        try {
            // Each ingredient is looked up again by its code, so a food removed or changed since
            // the recipe was written shows up here.
            food = foods_.food(ingredient.code);
        } catch (const std::exception&) {
            // Shown as missing: the figures below leave it out too.
        }
        // An ingredient that fails to load, is absent or is itself a recipe counts as missing: it
        // is drawn in the danger colour with a "?" in place of its kcal.
        const bool missing = !food || food->origin == FoodOrigin::recipe;
        const QString shown =
            missing ? tr("%1 — no és al cartutx actual").arg(ingredient.name) : shown_food_name(*food);
        QTableWidgetItem* food_cell = table_cell(shown, false);
        if (missing) food_cell->setForeground(QColor(palette::danger));
        QTableWidgetItem* grams_cell = table_cell(fmt::shown_general(ingredient.grams), true);
        grams_cell->setFlags(grams_cell->flags() | Qt::ItemIsEditable);
        ingredients_table->setItem(i, 0, food_cell);
        ingredients_table->setItem(i, 1, grams_cell);
        // Kcal of the row are the per-100 g value times grams over 100: 150 g of a food with 200
        // kcal per 100 g shows 300.
        ingredients_table->setItem(
            i, 2, table_cell(missing ? QStringLiteral("?") : fmt_kcal(food->energia_kcal * ingredient.grams / 100.0), true));
    }
    filling_ = false;

    Recipe recipe = recipe_from_form();
    // The figures need portions above 0 and at least one ingredient; written as !(x > 0), the test
    // also rejects NaN. An empty list gets its own hint, which wins over bad portions.
    if (!(recipe.portions > 0) || ingredients_.isEmpty()) {
        figures->setText(ingredients_.isEmpty() ? tr("Afegeix aliments per veure les xifres per ració.")
                                                : tr("Escriu un nombre de racions més gran que 0."));
        return;
    }
    try {
        // The repository turns the unsaved form into a food row; if it throws, the error text
        // stands where the figures would be.
        figures->setText(portion_figures_text(foods_.recipe_food(recipe)));
    } catch (const std::exception& e) {
        figures->setText(error_text(e));
    }
}

// Any refusal from save_recipe arrives as an exception: the box is shown and the dialog stays open
// with the form untouched. On success the returned code is kept for saved_code before the dialog
// is accepted.
bool RecipeDialog::save()
{
    try {
        saved_code_ = PersonalFoods(foods_.app_db()).save_recipe(recipe_from_form());
    } catch (const std::exception& e) {
        Messages::error(this, window_title(), error_text(e));
        return false;
    }
    accept();
    return true;
}

// --- The list ---------------------------------------------------------------

RecipesWindow::RecipesWindow(QWidget* parent, const FoodRepository& foods) : QWidget(parent, Qt::Window), foods_(foods)
{
    setWindowTitle(window_title());
    resize(1050, 680);
    setMinimumSize(860, 560);

    QVBoxLayout* panel = page_panel(this, 10, 14, 14);
    QWidget* host = panel->parentWidget();
    auto* title_row = new QHBoxLayout();
    title_row->addWidget(make_label(host, tr("RECEPTES"), ui_font(15, true), palette::heading));
    title_row->addStretch(1);
    counter_ = make_label(host, QString(), ui_font(10, true), QStringLiteral("#405166"));
    title_row->addWidget(counter_);
    panel->addLayout(title_row);
    QLabel* help = make_label(host,
                              tr("Les teves receptes: racions i aliments (del cartutx o propis) amb grams. "
                                 "Per posar-ne una en un àpat, fes AFEGIR a l'àpat i busca-la: surt "
                                 "marcada com a «recepta» i s'hi posa per racions o per grams del plat."),
                              ui_font(9), palette::muted);
    help->setWordWrap(true);
    help->setContentsMargins(0, 4, 0, 10);
    panel->addWidget(help);

    table_ = make_table(
        host, {tr("Recepta"), tr("Racions"), tr("Ració (g)"), tr("kcal/ració"), tr("Proteïnes/ració"), tr("Avisos")});
    // widths[0] is never used because column 0 stretches; the loop starts at 1.
    const int widths[] = {300, 70, 80, 90, 110, 200};
    for (int i = 1; i < 6; ++i) table_->setColumnWidth(i, widths[i]);
    connect(table_, &QTableWidget::cellDoubleClicked, this, guarded([this]() { edit_selected(); }));
    panel->addWidget(table_, 1);

    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(6);
    bottom->addWidget(flat_button(
        host, tr("NOVA RECEPTA"), [this]() { create_recipe(); }, true));
    bottom->addWidget(flat_button(host, tr("EDITAR"), [this]() { edit_selected(); }));
    bottom->addWidget(flat_button(host, tr("COPIAR"), [this]() { copy_selected(); }));
    bottom->addWidget(flat_button(
        host, tr("ESBORRAR"), [this]() { delete_selected(); }, false, false, true));
    bottom->addSpacing(12);
    // An empty path means the file dialog was cancelled, so nothing is imported.
    bottom->addWidget(flat_button(host, tr("IMPORTAR CSV"), [this]() {
        const QString path =
            QFileDialog::getOpenFileName(this, tr("Importar receptes"), QString(), tr("Receptes (*.csv *.txt)"));
        if (!path.isEmpty()) import_file(path);
    }));
    bottom->addStretch(1);
    bottom->addWidget(flat_button(host, tr("TANCAR"), [this]() { close(); }));
    panel->addSpacing(10);
    panel->addLayout(bottom);
    refresh();
}

// Both lists are cleared first so a failed read cannot leave stale rows; on failure they hold
// whatever was gathered before the error.
void RecipesWindow::refresh()
{
    rows_.clear();
    recipes_.clear();
    try {
        const QList<FoodRow> personal = foods_.personal_rows();
        QHash<QString, FoodRow> by_code;
        // Only food rows of origin recipe are indexed by code, for the join below.
        for (const FoodRow& row : personal)
            if (row.origin == FoodOrigin::recipe) by_code.insert(row.code(), row);
        for (const Recipe& recipe : PersonalFoods(foods_.app_db()).recipes()) {
            // A recipe without a matching food row is skipped, which keeps recipes_ and rows_
            // aligned index by index, in the order that recipes() returns.
            if (!by_code.contains(recipe.code)) continue;
            recipes_ << recipe;
            rows_ << by_code.value(recipe.code);
        }
    } catch (const std::exception& e) {
        Messages::error(this, window_title(), error_text(e));
    }
    table_->setRowCount(int(rows_.size()));
    for (int i = 0; i < rows_.size(); ++i) {
        const FoodRow& r = rows_[i];
        // Same per-portion scale as portion_figures_text: the row's per-100 g values times
        // portion_g / 100.
        const double f = r.portion_g / 100.0;
        QTableWidgetItem* warn = table_cell(missing_text(r.missing_ingredients), false);
        warn->setForeground(QColor(palette::danger));
        table_->setItem(i, 0, table_cell(r.alimento_cat, false));
        table_->setItem(i, 1, table_cell(fmt::shown_general(recipes_[i].portions), true));
        table_->setItem(i, 2, table_cell(fmt::shown_general(r.portion_g), true));
        table_->setItem(i, 3, table_cell(fmt_kcal(r.energia_kcal * f), true));
        table_->setItem(i, 4, table_cell(tr("%1 g").arg(fmt::shown_fixed(r.proteinas_g * f, 1)), true));
        table_->setItem(i, 5, warn);
    }
    counter_->setText(count_text(rows_.size(), tr("recepta"), tr("receptes")));
}

// Checks the index against rows_ as well as the selection, and tells the person when nothing
// usable is selected.
QString RecipesWindow::selected_code(const QString& title)
{
    const int at = selected_index(table_);
    if (at < 0 || at >= rows_.size()) {
        Messages::information(this, title, tr("Selecciona primer una recepta."));
        return QString();
    }
    return rows_[at].code();
}

// The dialog lives on this stack frame and exec blocks until it closes. The zero-delay timer is
// queued before exec, so it runs once the dialog's own event loop has started, and it is tied to
// the dialog as its context object.
bool RecipesWindow::_open_editor(std::optional<Recipe> existing)
{
    RecipeDialog dialog(this, foods_, std::move(existing));
    QTimer::singleShot(0, &dialog, [&dialog]() { maximize_window(&dialog); });
    const bool saved = dialog.exec() == QDialog::Accepted;
    // The list is reread whether the form was saved or cancelled.
    refresh();
    return saved;
}

bool RecipesWindow::create_recipe() { return _open_editor(std::nullopt); }

bool RecipesWindow::edit_selected()
{
    if (selected_code(tr("Editar recepta")).isEmpty()) return false;
    // selected_code has just confirmed the index is within rows_, and recipes_ is aligned with
    // rows_, so the same index picks the matching Recipe.
    return _open_editor(recipes_[selected_index(table_)]);
}

bool RecipesWindow::copy_selected()
{
    const QString code = selected_code(tr("Copiar recepta"));
    if (code.isEmpty()) return false;
    try {
        PersonalFoods(foods_.app_db()).copy_recipe(code);
    } catch (const std::exception& e) {
        Messages::error(this, window_title(), error_text(e));
        return false;
    }
    refresh();
    return true;
}

bool RecipesWindow::delete_selected()
{
    const QString title = tr("Esborrar recepta");
    const QString code = selected_code(title);
    if (code.isEmpty()) return false;
    // The index is read again only to name the recipe in the question; selected_code already
    // checked it.
    const int at = selected_index(table_);
    if (!Messages::ask_yes_no(this, title,
                              tr("Vols esborrar la recepta «%1»?\n\nEls dies ja guardats la conserven tal com la "
                                 "van guardar.")
                                  .arg(rows_[at].alimento_cat)))
        return false;
    try {
        PersonalFoods(foods_.app_db()).delete_recipe(code);
    } catch (const std::exception& e) {
        Messages::error(this, title, error_text(e));
        return false;
    }
    refresh();
    return true;
}

bool RecipesWindow::import_file(const QString& path)
{
    const QString title = tr("Importar receptes");
    try {
        // The list is refreshed before the summary box opens, so the window behind it already
        // shows the imported recipes; any exception is reported as nothing imported.
        const RecipeImportResult result = import_recipes_file(foods_, path);
        refresh();
        Messages::information(this, title, import_summary(result));
        return true;
    } catch (const std::exception& e) {
        Messages::error(this, title, tr("No s'ha importat res.\n\n%1").arg(error_text(e)));
        return false;
    }
}
