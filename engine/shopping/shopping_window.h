#pragma once
// "Llista de la compra": the day's or the week's list, with marks, moving
// bought products into the pantry, taking products off a list for good,
// bringing them back and printing.
#include "engine/store/records.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QWidget>

#include <memory>

class AppRepository;
class FoodRepository;
class QLabel;
class QPushButton;
class QTableWidget;

// Where the window's lists come from.
class ShoppingSource {
public:
    virtual ~ShoppingSource() = default;
    // The day's entries after storing them as the day's list.
    virtual QList<ShoppingEntry> day_entries() = 0;
    // The entries of the seven days from the week's first day (the day on
    // screen saved first).
    virtual QList<ShoppingEntry> week_entries() = 0;
};

struct ShoppingInputs {
    const AppRepository* store = nullptr;
    const FoodRepository* foods = nullptr;
    QDate day;
    // The first of the seven days of the week list: the Monday of `day`'s
    // week, or the first day of the week the week window shows.
    QDate week_first;
    // Owned by the window.
    std::unique_ptr<ShoppingSource> source;
};

class ShoppingWindow : public QWidget {
    Q_OBJECT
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

signals:
    // Foods went into the pantry.
    void pantry_changed();
    // Write and open the PDF of the list shown leaving out the marked codes;
    // a failure is shown over this window.
    void pdf_requested(ShoppingWindow::Mode mode, const QSet<QString>& leave_out);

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
