#pragma once
// "Llista de la compra": the day's or the week's list, with marks, moving
// bought products into the pantry, taking products off a list for good,
// bringing them back and printing.
#include "engine/store/records.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>

class AppRepository;
class FoodRepository;
class QLabel;
class QPushButton;
class QTableWidget;

struct ShoppingInputs {
    const AppRepository* store = nullptr;
    const FoodRepository* foods = nullptr;
    QDate day;
    // The first of the seven days of the week list: the Monday of `day`'s
    // week, or the first day of the week the week window shows.
    QDate week_first;
    // The day's entries after storing them as the day's list.
    std::function<QList<ShoppingEntry>()> day_entries;
    // The entries of the seven days from `week_first` (the day on screen saved first).
    std::function<QList<ShoppingEntry>()> week_entries;
    std::function<void()> update_statusbar;
    // Write and open the PDF leaving out the marked codes; a failure is shown
    // on the window given, so that its box comes up over the list.
    std::function<void(QWidget*, const QSet<QString>&)> export_day;
    std::function<void(QWidget*, const QSet<QString>&)> export_week;
};

class ShoppingWindow : public QWidget {
public:
    enum class Mode { Day, Week };

    ShoppingWindow(QWidget* parent, ShoppingInputs inputs);

    void fill();
    void set_mode(Mode mode);
    Mode mode() const { return mode_; }
    // Flips the mark of the row at `row` (rows without a code are ignored).
    void toggle_row(int row);
    void mark_all();
    void unmark_all();
    void move_to_pantry();
    void take_off();
    void bring_back();
    void print();

    const QList<ShoppingEntry>& rows() const { return rows_; }
    const QSet<QString>& marked() const { return marked_; }
    QTableWidget* table() const { return table_; }
    QLabel* info_label() const { return info_; }
    QLabel* count_label() const { return count_; }
    QString scope_key() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<ShoppingEntry> _mode_rows(int& taken_off) const;
    QSet<QString> _marked_shown() const;
    void _update_count();
    void _fail(const std::exception& e);

    ShoppingInputs in_;
    Mode mode_ = Mode::Day;
    QSet<QString> marked_;
    QList<ShoppingEntry> rows_;
    int taken_off_ = 0;
    QTableWidget* table_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* count_ = nullptr;
};
