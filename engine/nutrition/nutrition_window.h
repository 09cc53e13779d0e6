#pragma once
// "Control nutricional": totals and daily averages of energy and the 39
// nutrients over any period, each against a reference, with a three-colour
// status, the share of the data really known and the latest blood test.
//
// The window is not modal: every calculation asks the main window for the day
// on screen at that moment, through `NutritionInputs::screen`, so the window
// never links the planner. The calculation itself lives in nutrition_period.h;
// the window reads the dates, shows the result and opens the editors.
#include "engine/foundation/engine_context.h"
#include "engine/nutrition/nutrition_period.h"
#include "engine/store/app_repository.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

struct NutritionInputs {
    const EngineContext* context = nullptr;
    const AppRepository* repo = nullptr;
    std::function<ScreenDay()> screen;
};

class NutritionWindow : public QWidget {
    Q_OBJECT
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
