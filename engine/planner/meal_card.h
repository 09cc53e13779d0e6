#pragma once
// One meal of the day shown: coloured header with the meal's share, the table
// of its foods, its total and the edit / replace / add / remove buttons. The
// card owns the meal's items; whoever changes them calls refresh().
#include "engine/foundation/menu_item.h"

#include <QFrame>

class BranvelApp;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;

class MealCard : public QFrame {
public:
    MealCard(QWidget* parent, BranvelApp* app, int meal_index, const QString& name, int percentage, int kcal,
             const QString& color);

    void set_header(const QString& name, int percentage, int kcal);
    void refresh();
    void add_item();
    void edit_selected();
    void replace_selected();
    void delete_selected();
    // Position of the selected row, or −1.
    int selected_index() const;

    BranvelApp* app;
    int meal_index;
    QString name;
    Meal items;

    QLabel* title_lbl;
    QLabel* subtitle_lbl;
    QTableWidget* table;
    QLabel* total_lbl;
    // The four buttons, in one row, or in two rows of two when the card is
    // too narrow for one (five meals on a small screen).
    QList<QPushButton*> buttons;
    bool buttons_in_two_rows() const { return two_rows_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _arrange_buttons(bool two_rows);
    QGridLayout* button_grid_ = nullptr;
    bool two_rows_ = false;
};
