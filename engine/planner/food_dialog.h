#pragma once
// Picks a food of the active cartridge by a live search and the grams of the
// portion, for a new item of a meal or in place of `existing`. The dialog only
// answers: after exec() the caller takes chosen() and puts it in the meal.
// Built for the keyboard: type, Enter, grams, Enter.
#include "engine/cartridge/food_row.h"
#include "engine/foundation/menu_item.h"

#include <QDialog>

#include <exception>
#include <optional>

struct EngineContext;
class FoodRepository;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;

class FoodDialog : public QDialog {
    Q_OBJECT
public:
    // Adding when `existing` is absent. `foods` may be null (no cartridge);
    // `context` is where a failed search is logged.
    FoodDialog(QWidget* parent, FoodRepository* foods, const EngineContext& context,
               std::optional<MenuItem> existing = std::nullopt);

    void refresh_search(bool select_first);
    void on_select();
    void update_calc();
    // Moves keyboard focus to the grams with the whole text selected.
    void focus_grams();
    // Builds the item and closes accepted; false when refused (a warning box
    // was shown and the dialog stays open).
    bool save();
    // The item built by the last accepted save().
    const std::optional<MenuItem>& chosen() const { return chosen_; }

    std::optional<MenuItem> existing;
    QList<FoodRow> rows;
    std::optional<FoodRow> selected_food;

    QLineEdit* search_edit;
    QCheckBox* only_auto_check;
    QCheckBox* only_pantry_check;
    QTableWidget* table;
    QLabel* result_lbl;
    QLineEdit* grams_edit;
    // Portions of a recipe: typing them sets the grams (portions × the
    // grams of one portion); disabled for any other food.
    QLineEdit* portions_edit;
    QLabel* calc_lbl;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The dialog's rows top to bottom, then what each field sets off.
    void _build_search_row(QVBoxLayout* column);
    void _build_table(QVBoxLayout* column);
    void _build_bottom_row(QVBoxLayout* column);
    void _connect_fields();
    void _select_row(int row);
    // Empties the results, says why on the result line and, once per distinct
    // failure, in an error box.
    void _search_failed(const std::exception& e);
    FoodRepository* foods_;
    const EngineContext& context_;
    std::optional<MenuItem> chosen_;
    bool filling_ = false;
    bool syncing_portions_ = false;
    void _show_portions();
    QString search_error_;
};

// The grams as typed: a decimal point only, finite; absent otherwise.
std::optional<double> parse_grams(const QString& text);
