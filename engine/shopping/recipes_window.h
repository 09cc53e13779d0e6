#pragma once
// "Receptes": the person's recipes, listed with their figures per portion,
// created, edited, copied, deleted and imported from a file. A recipe is a
// food of the person's: it is added to a meal from the food dialog like any
// food, by portions or grams of the whole dish.
#include "engine/cartridge/food_row.h"
#include "engine/cartridge/own_foods.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>

class FoodRepository;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

// The line of figures for one portion ("Per ració (250 g): 412 kcal · …").
QString portion_figures_text(const FoodRow& recipe);

// The form of one recipe: name, portions, foods with grams, notes, and the
// figures of one portion, redrawn at every change.
class RecipeDialog : public QDialog {
    Q_OBJECT
public:
    // `existing` set: edits that recipe; otherwise a new one.
    RecipeDialog(QWidget* parent, const FoodRepository& foods, std::optional<Recipe> existing = std::nullopt);

    // The recipe the form describes (not checked).
    Recipe recipe_from_form() const;
    // Runs the food search of the add row.
    void search_foods();
    // Adds the food chosen in the search with the grams of the add row;
    // false (after a warning) when no food is chosen or the grams are wrong.
    bool add_ingredient();
    void remove_selected();
    // Redraws the foods table (missing foods marked) and the figures.
    void refresh();
    // Saves; refusals are shown in the "Receptes" box and the form stays.
    bool save();
    const QString& saved_code() const { return saved_code_; }

    QLineEdit* name = nullptr;
    QLineEdit* portions = nullptr;
    QComboBox* category = nullptr;
    QCheckBox* automatic = nullptr;
    QPlainTextEdit* notes = nullptr;
    QTableWidget* ingredients_table = nullptr;
    QLineEdit* food_search = nullptr;
    QTableWidget* found_table = nullptr;
    QLineEdit* grams = nullptr;
    QLabel* figures = nullptr;

private:
    const FoodRepository& foods_;
    std::optional<Recipe> existing_;
    QList<RecipeIngredient> ingredients_;
    QList<FoodRow> found_;
    QString saved_code_;
    bool filling_ = false;
};

class RecipesWindow : public QWidget {
    Q_OBJECT
public:
    RecipesWindow(QWidget* parent, const FoodRepository& foods);

    void refresh();
    // The recipe of the selected row, or empty (after telling the person).
    QString selected_code(const QString& title);
    bool create_recipe();
    bool edit_selected();
    bool copy_selected();
    bool delete_selected();
    // Imports a recipe file; the summary or the refusal is shown in a box.
    bool import_file(const QString& path);

    // The recipes listed, in table order, and each as a food (its figures).
    const QList<Recipe>& recipes() const { return recipes_; }
    const QList<FoodRow>& rows() const { return rows_; }
    QTableWidget* table() const { return table_; }
    QLabel* counter() const { return counter_; }

private:
    bool _open_editor(std::optional<Recipe> existing);
    const FoodRepository& foods_;
    QList<Recipe> recipes_;
    QList<FoodRow> rows_;
    QTableWidget* table_ = nullptr;
    QLabel* counter_ = nullptr;
};
