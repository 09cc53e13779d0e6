#pragma once
// "Menú de la setmana": seven day columns and one row per meal, each cell with
// its foods (grams and kcal) and the meal's kcal, and per day the total
// against the target. A double click opens the day in the main window; the
// context menu of a meal replaces one of its foods in place.
#include "engine/menu/week_view.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QTableWidget;
class QTimer;

struct WeekWindowInputs {
    QDate start;
    // The seven days from `start` as they are stored now.
    std::function<QList<WeekViewDay>()> load;
    std::function<void(const QDate&)> open_day;
    // Offers the ranked replacements of one food and stores the choice; true
    // when the day changed.
    std::function<bool(const QDate&, int meal, int item)> replace;
    std::function<void()> shopping_list;
    std::function<void()> print;
};

class WeekWindow : public QWidget {
public:
    WeekWindow(QWidget* parent, WeekWindowInputs inputs);

    // Reads the days again and redraws every cell.
    void fill();
    void open_day(int column);
    void replace_item(int column, int meal, int item);

    const QList<WeekViewDay>& days() const { return days_; }
    QTableWidget* table() const { return table_; }
    // Text of a meal cell, or of the totals row when `meal` is the last row.
    QString cell_text(int column, int row) const;
    // Row of the totals: one below the last meal.
    int totals_row() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _context_menu(const QPoint& position);

    WeekWindowInputs in_;
    QList<WeekViewDay> days_;
    int meal_rows_ = 0;
    QTableWidget* table_ = nullptr;
    QLabel* range_ = nullptr;
    // Fits the rows to their text once the columns have their final widths.
    QTimer* fit_rows_ = nullptr;
};

// The text of one meal cell: a line per food ("Nom · 60 g · 150 kcal") and
// the meal's kcal.
QString week_meal_text(const Meal& meal);
