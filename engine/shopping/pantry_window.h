#pragma once
// "Rebost / Despensa": what is at home, favourites and personal usual portions.
// Every change is written at once; there is nothing to save.
#include "engine/cartridge/food_row.h"

#include <QList>
#include <QWidget>

class FoodRepository;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class PantryWindow : public QWidget {
    Q_OBJECT
public:
    PantryWindow(QWidget* parent, const FoodRepository& foods, QString diet_name);

    void refresh();
    QList<FoodRow> selected_rows() const;
    void set_selected(bool present);
    void toggle_selected();
    void toggle_favorite();
    void set_portion();
    // What the usual-portion prompt asks for a food.
    struct PortionPrompt {
        QString label;
        double initial;
        double minimum;
        double maximum;
    };
    static PortionPrompt portion_prompt(const FoodRow& food);
    void clear_all();
    void close_window();
    void add_new_food();

    const QList<FoodRow>& rows() const { return rows_; }
    QTableWidget* table() const { return table_; }
    QLabel* counter() const { return counter_; }
    QLineEdit* search() const { return search_; }
    QCheckBox* only_pantry() const { return only_pantry_; }

signals:
    // The pantry was read afresh after a change or a new search (the status
    // bar counts it). Also sent while the constructor fills the window, before
    // anyone can listen: whoever opens the window reads the count then.
    void pantry_changed();

private:
    void _fail(const std::exception& e);

    const FoodRepository& foods_;
    QString diet_name_;
    QList<FoodRow> rows_;
    QTableWidget* table_ = nullptr;
    QLabel* counter_ = nullptr;
    QLineEdit* search_ = nullptr;
    QCheckBox* only_pantry_ = nullptr;
};
