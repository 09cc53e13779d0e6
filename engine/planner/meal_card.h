#pragma once
// One meal of the day shown: coloured header with the meal's share, the table
// of its foods, its total and the edit / replace / add / remove buttons. The
// card owns the meal's items and knows nothing of the window around it: the
// person's changes come out as items_changed, and what needs a dialog or the
// cartridge (adding, editing, replacing) comes out as a request that whoever
// holds the card answers through the item API below.
#include "engine/foundation/menu_item.h"

#include <QFrame>

class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;

class MealCard : public QFrame {
    Q_OBJECT
public:
    MealCard(QWidget* parent, int meal_index, const QString& name, int percentage, int kcal, const QString& color);

    void set_header(const QString& name, int percentage, int kcal);
    void refresh();

    const Meal& items() const { return items_; }
    // The whole list at once, without items_changed: the day is being put on
    // screen (loaded, emptied, generated) and whoever does it updates the
    // figures once after the last card.
    void set_items(const Meal& items);
    // The person's edits: each redraws the table and emits items_changed.
    // Positions out of range change nothing.
    void insert_item(const MenuItem& item);
    void replace_item(int index, const MenuItem& item);
    void remove_item(int index);

    // The buttons' actions on the selected row.
    void add_item();
    void edit_selected();
    void replace_selected();
    void delete_selected();
    // Position of the selected row, or −1.
    int selected_index() const;

    int meal_index;
    QString name;

    QLabel* title_lbl;
    QLabel* subtitle_lbl;
    QTableWidget* table;
    QLabel* total_lbl;
    // The four buttons, in one row, or in two rows of two when the card is
    // too narrow for one (five meals on a small screen).
    QList<QPushButton*> buttons;
    bool buttons_in_two_rows() const { return two_rows_; }

signals:
    void items_changed(int meal_index);
    void add_requested(int meal_index);
    void edit_requested(int meal_index, int item_index);
    void replace_requested(int meal_index, int item_index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _arrange_buttons(bool two_rows);
    QGridLayout* button_grid_ = nullptr;
    bool two_rows_ = false;
    Meal items_;
};
