#pragma once
// "Aliments de la base de dades": every food the diet admits, with its values
// per 100 g, filtered by text and category, and a card with all of one food's
// data. It only reads.
#include "engine/cartridge/food_row.h"

#include <QList>
#include <QVariant>
#include <QWidget>

#include <optional>

class FoodRepository;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class FoodBrowserModel;

class FoodDatabaseWindow : public QWidget {
    Q_OBJECT
public:
    FoodDatabaseWindow(QWidget* parent, const FoodRepository& foods, const QString& diet_name);

    // Shortest general form of a number (52, 3.25, 3.5); "0" for empty or not a number.
    static QString _fmt_num(const QVariant& value);
    void clear_filters();
    void refresh();
    std::optional<FoodRow> selected_row() const;
    // Opens the food card of the selected food; null (after telling the person) with none.
    QWidget* show_details();
    // The selected own food: the new-food form to change it, or, after a
    // question, deleted. Cartridge foods and recipes are refused with a word
    // on where they are changed. True when something changed.
    bool edit_own();
    bool delete_own();

    // The label / value pairs of a food's card, in order.
    static QList<QPair<QString, QString>> card_lines(const FoodRow& food);

    const QList<FoodRow>& rows() const { return rows_; }
    QTableView* table() const { return table_; }
    QLabel* counter() const { return counter_; }
    QLineEdit* search() const { return search_; }
    QComboBox* category() const { return category_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<FoodRow> _selected_own(const QString& title);
    const FoodRepository& foods_;
    QString diet_name_;
    QList<FoodRow> rows_;
    // The rows are read from rows_ as the view paints them: a keystroke costs
    // the search and one reset, however long the list.
    FoodBrowserModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* counter_ = nullptr;
    QLineEdit* search_ = nullptr;
    QComboBox* category_ = nullptr;
};
