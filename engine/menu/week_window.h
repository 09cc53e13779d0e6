#pragma once
// "Menú de la setmana": seven day columns and one row per meal, each cell with
// its foods (grams and kcal) and the meal's kcal, and per day the total
// against the target. A double click opens the day in the main window; the
// context menu of a meal replaces one of its foods in place.
#include "engine/menu/week_view.h"

#include <QDate>
#include <QList>
#include <QWidget>

class QLabel;
class QTableWidget;
class QTimer;

// The window shows days and asks for everything else: whoever opens it
// answers its requests (reading the week, opening a day, replacing a food,
// the week's shopping list, the PDF).
class WeekWindow : public QWidget {
    Q_OBJECT
public:
    // The seven days from `start`; nothing is shown until the first fill().
    WeekWindow(QWidget* parent, const QDate& start);

    const QDate& start() const { return start_; }
    // Asks for the days again (days_wanted) and redraws every cell.
    void fill();
    // The answer to days_wanted: the seven days as they are stored now.
    void show_days(const QList<WeekViewDay>& days);
    void open_day(int column);
    void replace_item(int column, int meal, int item);

    const QList<WeekViewDay>& days() const { return days_; }
    QTableWidget* table() const { return table_; }
    // Text of a meal cell, or of the totals row when `meal` is the last row.
    QString cell_text(int column, int row) const;
    // Row of the totals: one below the last meal.
    int totals_row() const;

signals:
    // fill() wants the days: the answer comes through show_days(); without
    // one the window keeps what it shows.
    void days_wanted(const QDate& start);
    void open_day_requested(const QDate& day);
    // Offer the ranked replacements of one food and store the choice; a
    // change is shown by calling fill() again.
    void replace_requested(const QDate& day, int meal, int item);
    void shopping_list_requested();
    void print_requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _context_menu(const QPoint& position);

    QDate start_;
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
