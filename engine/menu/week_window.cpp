/*
 * Shows one week as a table with a column per day, a row per meal and a last row of day totals,
 * and turns the user's clicks into signals for whoever owns the window. Data comes in only through
 * show_days(), which answers the days_wanted signal that fill() sends. show_days() keeps the days
 * in days_ and the meal row count in meal_rows_, and open_day(), replace_item() and the context
 * menu check every index against these. eventFilter() catches double clicks and right clicks on
 * the table's viewport, and the bottom buttons reach the same methods through the current cell.
 */
#include "engine/menu/week_window.h"

#include "common/message_box.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/widgets/widgets.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used both as the window title and as the title of its message boxes.
QString title() { return QCoreApplication::translate("WeekWindow", "Menú de la setmana"); }

QString short_date(const QDate& date) { return date.toString(QStringLiteral("dd/MM")); }

}  // namespace

// The total is summed from the unrounded kcal and formatted once, so it can differ from adding up
// the rounded line values. An empty meal shows a dash rather than a zero total.
QString week_meal_text(const Meal& meal)
{
    if (meal.isEmpty()) return QStringLiteral("—");
    QStringList lines;
    double total = 0.0;
    for (const MenuItem& item : meal) {
        lines << QCoreApplication::translate("WeekWindow", "%1 · %2 g · %3 kcal")
                     .arg(item.name, fmt::shown_general(item.grams), fmt_kcal(item.kcal));
        total += item.kcal;
    }
    lines << QCoreApplication::translate("WeekWindow", "= %1 kcal").arg(fmt_kcal(total));
    return lines.join(QLatin1Char('\n'));
}

WeekWindow::WeekWindow(QWidget* parent, const QDate& start) : QWidget(parent, Qt::Window), start_(start)
{
    setWindowTitle(title());
    resize(1280, 760);
    setMinimumSize(960, 600);

    QVBoxLayout* panel = page_panel(this, 10, 14, 14);
    QWidget* host = panel->parentWidget();
    panel->addWidget(make_label(host, tr("MENÚ DE LA SETMANA"), ui_font(14, true),
                                palette::heading));
    range_ = make_label(host, QString(), ui_font(9), QStringLiteral("#6B7280"));
    range_->setWordWrap(true);
    panel->addWidget(range_);

    // Seven columns until the first show_days(), which sets one column for each day it receives.
    table_ = new QTableWidget(0, 7, host);
    table_->setAccessibleName(tr("Menú de la setmana"));
    use_modern_view(table_);
    table_->setWordWrap(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setVisible(true);
    // Mouse events land on the viewport, not on the table itself, so the filter goes there to see
    // double clicks and context menu requests.
    table_->viewport()->installEventFilter(this);
    table_->setContextMenuPolicy(Qt::DefaultContextMenu);
    panel->addWidget(table_, 1);
    // The rows are as tall as their wrapped text at the columns' width. The
    // columns stretch with the window, so the width is known only once it is
    // shown (and changes when it is resized): fitted then, once per burst.
    fit_rows_ = new QTimer(this);
    fit_rows_->setSingleShot(true);
    fit_rows_->setInterval(0);
    connect(fit_rows_, &QTimer::timeout, table_, &QTableWidget::resizeRowsToContents);
    // Every resize of any column restarts the zero-interval timer. A window resize that moves all
    // the columns therefore refits the rows once, after the event loop is free again.
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, fit_rows_, qOverload<>(&QTimer::start));

    auto* bottom = new QHBoxLayout();
    // currentColumn() is -1 when there is no current cell, and open_day() then asks the user to
    // choose a day.
    bottom->addWidget(flat_button(host, tr("OBRIR DIA"), [this]() { open_day(table_->currentColumn()); }));
    bottom->addWidget(flat_button(host, tr("CANVIAR ALIMENT"), [this]() {
        const QTableWidgetItem* current = table_->currentItem();
        // The current cell's centre is in viewport coordinates, as _context_menu expects. With no
        // current cell, (-1, -1) hits no index and the user is told to pick a meal.
        _context_menu(current ? table_->visualItemRect(current).center() : QPoint(-1, -1));
    }));
    bottom->addWidget(
        flat_button(host, tr("LLISTA DE LA COMPRA"), [this]() { emit shopping_list_requested(); }));
    bottom->addWidget(flat_button(host, tr("PDF / IMPRIMIR"), [this]() { emit print_requested(); }));
    bottom->addStretch(1);
    bottom->addWidget(flat_button(host, tr("TANCAR"), [this]() { close(); }));
    panel->addLayout(bottom);
}

// Meal rows run from 0 to meal_rows_ - 1, so the totals sit at meal_rows_: a week with 4 meals has
// its totals in row 4.
int WeekWindow::totals_row() const { return meal_rows_; }

// Nothing is redrawn here. The table changes only when show_days() receives an answer.
void WeekWindow::fill() { emit days_wanted(start_); }

void WeekWindow::show_days(const QList<WeekViewDay>& days)
{
    days_ = days;
    meal_rows_ = 0;
    QStringList row_names;
    // The row headers come from the day with the most meals. With a tie the first such day wins,
    // since only a strictly larger count replaces it.
    for (const WeekViewDay& day : std::as_const(days_)) {
        if (day.meal_names.size() > meal_rows_) {
            meal_rows_ = day.meal_names.size();
            row_names = day.meal_names;
        }
    }
    // Drawing is held off while all cells are replaced, so the table is not repainted cell by
    // cell.
    table_->setUpdatesEnabled(false);
    table_->clearContents();
    table_->setColumnCount(days_.size());
    table_->setRowCount(meal_rows_ + 1);
    QStringList headers;
    for (const WeekViewDay& day : std::as_const(days_))
        headers << cat_weekday(day.date) + QStringLiteral("\n") + short_date(day.date) +
                       (day.planned ? QStringLiteral("\n") + tr("PLANIFICAT") : QString());
    table_->setHorizontalHeaderLabels(headers);
    // TOTAL is appended to row_names itself. Indexes below meal_rows_ still name the meals in the
    // loop below.
    table_->setVerticalHeaderLabels(row_names << tr("TOTAL"));

    for (int c = 0; c < days_.size(); ++c) {
        const WeekViewDay& day = days_[c];
        for (int r = 0; r < meal_rows_; ++r) {
            QString text;
            // A day with fewer meals than rows gets empty items in the rows it lacks, so every
            // cell has an item and cell_text() finds one.
            if (r < day.items.size()) {
                // A kept day may have fewer meals, named otherwise: its cells say whose they are.
                const QString name = day.meal_names.value(r);
                // A cell whose meal name differs from its row header starts with its own name on a
                // line; a matching name is not repeated.
                text = (name != row_names.value(r) ? name + QStringLiteral("\n") : QString()) +
                       week_meal_text(day.items[r]);
            }
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            table_->setItem(r, c, item);
        }
        // Days with nothing saved show "Sense menú" in place of a total and balance.
        const QString total = day.stored ? tr("%1 kcal\n%2").arg(day.total_text, day.balance_text)
                                         : tr("Sense menú");
        auto* item = new QTableWidgetItem(total);
        item->setTextAlignment(Qt::AlignCenter);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        // An empty colour keeps the table's default text colour.
        if (!day.color.isEmpty()) item->setForeground(QColor(day.color));
        table_->setItem(meal_rows_, c, item);
    }
    // Fitted now for the current widths; fit_rows_ fits them again once the columns settle.
    table_->resizeRowsToContents();
    table_->setUpdatesEnabled(true);

    // With an empty list, the previous range text stays.
    if (!days_.isEmpty())
        range_->setText(tr("Del %1 al %2. Doble clic en un dia per obrir-lo; clic dret en un àpat per canviar-ne "
                           "un aliment. Els dies posteriors a avui són planificats: no compten com a "
                           "menjats als informes fins que arribin.")
                            .arg(cat_date(days_.first().date), cat_date(days_.last().date)));
}

// Takes the column before the row, the reverse of QTableWidget::item(). A missing cell gives an
// empty string.
QString WeekWindow::cell_text(int column, int row) const
{
    const QTableWidgetItem* item = table_->item(row, column);
    return item ? item->text() : QString();
}

void WeekWindow::open_day(int column)
{
    // Checked against days_, not against the table, so only a column holding a received day opens.
    if (column < 0 || column >= days_.size()) {
        Messages::information(this, title(), tr("Tria primer un dia de la setmana."));
        return;
    }
    emit open_day_requested(days_[column].date);
}

void WeekWindow::replace_item(int column, int meal, int item)
{
    // Out-of-range indexes are ignored silently. The context menu only offers indexes it has just
    // checked.
    if (column < 0 || column >= days_.size()) return;
    const WeekViewDay& day = days_[column];
    if (meal < 0 || meal >= day.items.size() || item < 0 || item >= day.items[meal].size()) return;
    emit replace_requested(day.date, meal, item);
    // The replacement's dialog belongs to the main window, which the window
    // manager brings up when it closes: the week goes back in front.
    raise();
    activateWindow();
}

void WeekWindow::_context_menu(const QPoint& position)
{
    // position is in viewport coordinates; indexAt gives an invalid index for a point outside
    // every cell.
    const QModelIndex index = table_->indexAt(position);
    const int column = index.column();
    const int meal = index.row();
    // Refused: a point outside the cells, the totals row, a row beyond this day's meals, or a meal
    // without foods.
    if (!index.isValid() || column >= days_.size() || meal >= meal_rows_ || meal >= days_[column].items.size() ||
        days_[column].items[meal].isEmpty()) {
        Messages::information(this, title(), tr("Tria primer un àpat amb aliments."));
        return;
    }
    QMenu menu(this);
    const Meal& items = days_[column].items[meal];
    for (int i = 0; i < items.size(); ++i) {
        QAction* action = menu.addAction(tr("Canviar %1").arg(items[i].name));
        // Each action carries its food's index, which is read back once the menu closes.
        action->setData(i);
    }
    // exec() blocks until the user chooses or dismisses the menu; nullptr means it closed without
    // a choice.
    const QAction* chosen = menu.exec(table_->viewport()->mapToGlobal(position));
    if (chosen) replace_item(column, meal, chosen->data().toInt());
}

bool WeekWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_->viewport()) {
        // The double click is consumed even outside the cells, so the table's own handling never
        // runs.
        if (event->type() == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = table_->indexAt(mouse->position().toPoint());
            if (index.isValid()) open_day(index.column());
            return true;
        }
        // Consumed too, so the table does not also handle the request its own way.
        if (event->type() == QEvent::ContextMenu) {
            _context_menu(static_cast<QContextMenuEvent*>(event)->pos());
            return true;
        }
    }
    // Everything else, and every event of other objects, goes the usual way.
    return QWidget::eventFilter(watched, event);
}
