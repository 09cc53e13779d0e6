#pragma once
// "Control nutricional": totals and daily averages of energy and the 39
// nutrients over any period, each against a reference, with a three-colour
// status, the share of the data really known and the latest blood test.
//
// The window is not modal: every calculation asks the main window for the day
// on screen at that moment, through `NutritionInputs::screen`, so the window
// never links the planner.
#include "engine/foundation/engine_context.h"
#include "engine/foundation/menu_item.h"
#include "engine/store/app_repository.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QDialog;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

// The day the main window shows, as it stands now.
struct ScreenDay {
    QDate date;
    DayMenu items;     // the meal cards' items, in meal order
    int pica_kcal = 0;  // the live pica-pica
    int target_kcal = 0;  // the kcal target on screen (0: none)
};

struct NutritionInputs {
    const EngineContext* context = nullptr;
    const AppRepository* repo = nullptr;
    std::function<ScreenDay()> screen;
};

// One row of the table, with what the editors need to know about it.
struct NutritionRow {
    QString group;
    QString label;
    QString unit;
    QString ref_key;  // a nutrient column, ENERGY_KEY, or empty (pica-pica)
    bool editable = false;
    double total = 0.0;
    double average = 0.0;
    double coverage = 0.0;
    bool custom = false;  // the reference is the person's own
    QString total_text;
    QString average_text;
    QString reference_text;
    QString status_tag;
    QString status_label;
    QString lab_text;
    QString coverage_text;
};

struct NutritionResult {
    int calendar_days = 0;
    int recorded_days = 0;
    double average_target = 0.0;
    QString summary;
    QString explanation;
    QList<NutritionRow> rows;  // empty when no day was recorded
};

// The target that stands for a day without one: the screen's, else 1500.
int fallback_target(int screen_target);

// The calculation of one period, screen state included. Throws what the
// store or the cartridge throws.
NutritionResult calculate_nutrition(const AppRepository& repo, const QString& food_db, const QDate& start,
                                    const QDate& end, const ScreenDay& screen);

// A limit as the reference editor shows it: rounded to 4 decimals, decimal
// point, no trailing zeros or point; empty when absent.
QString limit_text(std::optional<double> value);

// A typed limit: trimmed, comma read as a point; `ok` false when not a number.
struct TypedLimit {
    bool ok = true;
    std::optional<double> value;
};
TypedLimit parse_limit(const QString& text);

class NutritionWindow : public QWidget {
public:
    NutritionWindow(QWidget* parent, NutritionInputs inputs);

    // "AVUI", "7 DIES", "30 DIES": the last `days` days up to the current date.
    void set_period_days(int days);
    // "TOT": from the first saved day to the current date.
    void set_whole_period();
    // "CALCULAR". False when the dates were refused or the data could not be read.
    bool calculate();
    // Double click on a cell: the reference editor under "MENJAR / DIA", the
    // blood-test editor under "ANÀLISI (SANG)", nothing elsewhere or on rows
    // that cannot be edited. Returns which editor opened (0 none, 1, 2).
    int on_double_click(int row, int column);
    void edit_reference(int row);
    void edit_lab_result(int row);

    const QList<NutritionRow>& rows() const { return rows_; }

    QLineEdit* start_edit = nullptr;
    QLineEdit* end_edit = nullptr;
    QTableWidget* table = nullptr;
    QLabel* summary_lbl = nullptr;
    QLabel* explain_lbl = nullptr;

    static constexpr int COL_REFERENCE = 4;
    static constexpr int COL_ANALYSIS = 6;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _fill_table(const NutritionResult& result);
    // Spreads the table's spare width over the columns in proportion to their widths.
    void _fit_columns();

    NutritionInputs inputs_;
    QList<NutritionRow> rows_;
};

// Opens the window and runs a first calculation.
NutritionWindow* open_nutrition_control(QWidget* parent, const NutritionInputs& inputs);

// The page both editors of the window are built on (the reference and the
// blood-test dialogs): the page colour, a white panel 10 px in, the heading in
// blue, the hint under it and the grid of captioned entries. `name` names the
// dialog "<name>_dialog" and its panel "<name>_panel".
namespace nutrition_ui {
struct EditorPage {
    QFrame* panel;
    QVBoxLayout* column;
    QGridLayout* grid;
};
EditorPage editor_page(QDialog* dialog, const QString& name, const QString& heading, const QString& hint);
// A bold caption and a line edit `chars` zeros wide on `row` of the grid.
QLineEdit* editor_entry(const EditorPage& page, int row, const QString& caption, const QString& text, int chars);
// The row at the foot of an editor: CANCEL·LAR and GUARDAR on the right,
// `leading` (when given) alone on the left.
void editor_buttons(QDialog* dialog, const EditorPage& page, std::function<void()> save,
                    QPushButton* leading = nullptr);
}  // namespace nutrition_ui
