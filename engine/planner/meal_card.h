#pragma once
// One meal of the day shown: coloured header with the meal's share, the table
// of its foods, its total and the edit / replace / add / remove buttons. The
// card shows its meal of the day model and redraws when the model says the
// meal changed; it never changes the day itself: the person's changes
// (adding, editing, replacing, removing, moving to another meal) come out as
// requests that whoever holds the card applies to the day.
#include "engine/foundation/menu_item.h"

#include <QFrame>

class DayModel;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

class MealCard : public QFrame {
    Q_OBJECT
public:
    // `meal_names` are the names of every meal of the day, for "Moure a…".
    MealCard(QWidget* parent, DayModel* day, int meal_index, const QStringList& meal_names, int percentage, int kcal,
             const QString& color);

    void set_header(const QString& name, int percentage, int kcal);
    void refresh();

    // The meal's items, as the day model holds them.
    const Meal& items() const;
    // Puts a whole list in the day model at once (no undo step): a day being
    // put on screen.
    void set_items(const Meal& items);

    // The row's menu: "Moure a…" with the other meals. Not shown; the
    // caller pops it up (or a test triggers its actions).
    QMenu* row_menu(int row);
    // A food of meal `from_meal` (at `from_index`) dropped on this card's
    // table at `row` (−1: below the last row).
    void drop_food(int from_meal, int from_index, int row);
    // What a drag brought onto the table at `row`: a food of some meal is
    // asked to move here (true); anything else is refused (false).
    bool drop_mime(const class QMimeData* data, int row);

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
    void add_requested(int meal_index);
    void edit_requested(int meal_index, int item_index);
    void replace_requested(int meal_index, int item_index);
    void remove_requested(int meal_index, int item_index);
    // `to_index` −1: after the meal's last item.
    void move_requested(int from_meal, int from_index, int to_meal, int to_index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _arrange_buttons(bool two_rows);
    DayModel* day_;
    QStringList meal_names_;
    QGridLayout* button_grid_ = nullptr;
    bool two_rows_ = false;
};
