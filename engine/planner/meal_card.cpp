/*
 * Shows one meal of the day model as a card: a coloured header, a three-column table of foods, a
 * total strip and four action buttons. The card reads its meal from DayModel through items() and
 * redraws through refresh() whenever the model's meal_changed names this meal. Adding, editing,
 * replacing, removing and moving leave the card only as signals, for the card's holder to apply.
 * Drags between cards carry a "meal:row" payload that MealTable creates and drop_mime parses into
 * move_requested. resizeEvent puts the buttons in one row of four, or in two rows of two when the
 * card is too narrow.
 */
#include "engine/planner/meal_card.h"

#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/plain_text.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/planner/day_model.h"
#include "engine/planner/day_summary.h"
#include "engine/widgets/widgets.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QMenu>
#include <QMimeData>
#include <QHBoxLayout>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// What a dragged row carries: "meal:index" of the item in the day.
const QString MEAL_ITEM_MIME = QStringLiteral("application/x-branvel-meal-item");

// A meal's table whose rows can be dragged onto another meal's table (or to
// another place in its own). The drop only asks for the move: the day model
// changes and both cards redraw from it, so the view never removes a row itself.
class MealTable : public QTableWidget {
    Q_OBJECT
public:
    // `meal_index` tags every drag that starts here. `dropped` is called on each drop with the
    // payload and the target row, and returns whether it took the drop.
    MealTable(int rows, int columns, QWidget* parent, int meal_index,
              std::function<bool(const QMimeData*, int)> dropped)
        : QTableWidget(rows, columns, parent), meal_index_(meal_index), dropped_(std::move(dropped))
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        // Item views receive drops through their viewport, so the viewport has to accept them as
        // well as the table.
        viewport()->setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDropIndicatorShown(true);
        // Tab leaves the table for the card's buttons and the next meal; the
        // arrows move between its rows. Otherwise a meal with foods keeps the
        // keyboard inside it, cell after cell.
        setTabKeyNavigation(false);
    }

protected:
    QStringList mimeTypes() const override { return {MEAL_ITEM_MIME}; }

    // Only the first dragged item's row is encoded, next to this table's meal: row 5 of meal 2
    // gives "2:5". With no items there is nothing to drag, so no data is made.
    QMimeData* mimeData(const QList<QTableWidgetItem*>& items) const override
    {
        if (items.isEmpty()) return nullptr;
        auto* data = new QMimeData();
        data->setData(MEAL_ITEM_MIME, QStringLiteral("%1:%2").arg(meal_index_).arg(items.first()->row()).toUtf8());
        return data;
    }

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // A drag without the meal-item format is left unaccepted, so nothing from outside the
        // cards can be dropped here.
        if (event->mimeData()->hasFormat(MEAL_ITEM_MIME)) event->acceptProposedAction();
    }

    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (!event->mimeData()->hasFormat(MEAL_ITEM_MIME)) return;
        // The base handler places the drop indicator. The accept that follows keeps the drag
        // accepted over every position in the table, whether over a row or blank space.
        QTableWidget::dragMoveEvent(event);
        event->accept();
    }

    void dropEvent(QDropEvent* event) override
    {
        // Below the last row, indexAt gives row −1, which is passed on as "after the last item".
        // When the callback refuses the payload, the event stays unaccepted.
        if (!dropped_(event->mimeData(), indexAt(event->position().toPoint()).row())) return;
        // Copy, as far as the view is concerned: a move would make the source
        // table delete the row the day model has already redrawn.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

private:
    int meal_index_;
    // Returns true once a move has been requested, and only then does dropEvent accept the drop.
    std::function<bool(const QMimeData*, int)> dropped_;
};

}  // namespace

// When meal_index_ is outside meal_names, value() returns an empty name. The card reads its foods
// through `day` on every refresh, so the model has to outlive the card.
MealCard::MealCard(QWidget* parent, DayModel* day, int meal_index_, const QStringList& meal_names, int percentage,
                   int kcal, const QString& color)
    : QFrame(parent), meal_index(meal_index_), name(meal_names.value(meal_index_)), day_(day), meal_names_(meal_names)
{
    // The card frame style: white with a 1 px solid border.
    paint_frame(this, QStringLiteral("white"), palette::line);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);

    auto* head = new QFrame(this);
    head->setFixedHeight(58);
    paint_frame(head, color);
    auto* head_col = new QVBoxLayout(head);
    head_col->setContentsMargins(0, 7, 0, 4);
    head_col->setSpacing(0);
    title_lbl = make_label(head, name, ui_semibold(12), QStringLiteral("#17212B"));
    title_lbl->setAlignment(Qt::AlignHCenter);
    subtitle_lbl = make_label(head, QString(), ui_font(9), QStringLiteral("#405166"));
    subtitle_lbl->setAlignment(Qt::AlignHCenter);
    head_col->addWidget(title_lbl);
    head_col->addWidget(subtitle_lbl);
    head_col->addStretch(1);
    column->addWidget(head);

    auto* body = new QFrame(this);
    paint_frame(body, QStringLiteral("white"));
    auto* body_col = new QVBoxLayout(body);
    body_col->setContentsMargins(1, 1, 1, 0);
    body_col->setSpacing(0);

    // The table's drop callback is this card's drop_mime, so a drop is parsed and reported by the
    // card that received it.
    table = new MealTable(0, 3, body, meal_index, [this](const QMimeData* data, int row) { return drop_mime(data, row); });
    // A screen reader names the table by its meal.
    table->setAccessibleName(title_case(name));
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, guarded([this](const QPoint& at) {
        // A right-click on a row acts on that row. On blank space it falls back to the selected
        // row, and with neither, no menu appears.
        const int row = table->indexAt(at).row() >= 0 ? table->indexAt(at).row() : selected_index();
        if (row < 0) return;
        QMenu* menu = row_menu(row);
        // row_menu parents every menu it makes to the card, so deleting on close keeps menus from
        // piling up over many right-clicks.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(table->viewport()->mapToGlobal(at));
    }));
    use_modern_table(table);
    table->setHorizontalHeaderLabels({tr("Aliment"), tr("Grams"), tr("Kcal")});
    QHeaderView* heading = table->horizontalHeader();
    heading->setSectionResizeMode(0, QHeaderView::Stretch);
    heading->setSectionResizeMode(1, QHeaderView::Interactive);
    heading->setSectionResizeMode(2, QHeaderView::Interactive);
    heading->setMinimumSectionSize(44);
    heading->setDefaultAlignment(Qt::AlignCenter);
    // The numeric columns start at 54 and 50 px and can be narrowed to 44. The food column takes
    // the width that is left.
    table->setColumnWidth(1, 54);
    table->setColumnWidth(2, 50);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Eight rows where the screen has room (the table stretches with the
    // card); on a 760 px screen it gives way to two (it scrolls), so that the
    // buttons below stay whole and five cards fit across 1280 px.
    table->setMinimumHeight(25 + 2 * 25);
    // 90 px for the food name plus both numeric columns at their 44 px minimum gives 178 px.
    table->setMinimumWidth(90 + 44 + 44);
    connect(table, &QTableWidget::cellDoubleClicked, this, guarded([this]() { edit_selected(); }));
    body_col->addWidget(table, 1);

    auto* strip = new QFrame(body);
    strip->setFixedHeight(36);
    paint_frame(strip, QStringLiteral("#F8FAFC"));
    auto* strip_row = new QHBoxLayout(strip);
    strip_row->setContentsMargins(11, 8, 11, 8);
    strip_row->addWidget(make_label(strip, tr("TOTAL"), ui_font(9, true), QStringLiteral("#273444")));
    strip_row->addStretch(1);
    total_lbl = make_label(strip, tr("%1 kcal").arg(0), ui_font(10, true), palette::blue);
    strip_row->addWidget(total_lbl);
    body_col->addWidget(strip);

    auto* button_box = new QFrame(body);
    paint_frame(button_box, QStringLiteral("white"));
    button_grid_ = new QGridLayout(button_box);
    button_grid_->setContentsMargins(6, 6, 6, 6);
    button_grid_->setSpacing(2);
    // _arrange_buttons places the buttons in this order, so in two rows EDITAR and CANVIAR sit
    // above AFEGIR and TREURE.
    buttons = {flat_button(button_box, tr("EDITAR"), [this]() { edit_selected(); }, false, true),
               flat_button(button_box, tr("CANVIAR"), [this]() { replace_selected(); }, false, true),
               flat_button(button_box, tr("AFEGIR"), [this]() { add_item(); }, true, true),
               flat_button(button_box, tr("TREURE"), [this]() { delete_selected(); }, false, true, true)};
    _arrange_buttons(false);
    body_col->addWidget(button_box);
    column->addWidget(body, 1);

    set_header(name, percentage, kcal);
    // Every card hears every meal change and redraws only for its own index.
    connect(day_, &DayModel::meal_changed, this, guarded([this](int index) {
        if (index == meal_index) refresh();
    }));
    refresh();
}

const Meal& MealCard::items() const { return day_->meal(meal_index); }

QMenu* MealCard::row_menu(int row)
{
    auto* menu = new QMenu(this);
    // There is one entry for each other meal, named from meal_names_. Each entry asks to move
    // `row` to the end of that meal, at index −1. With three meals and this card at index 1, the
    // entries lead to meals 0 and 2.
    QMenu* move = menu->addMenu(tr("Moure a…"));
    for (int other = 0; other < meal_names_.size(); ++other) {
        if (other == meal_index) continue;
        move->addAction(title_case(meal_names_[other]),
                        [this, row, other]() { emit move_requested(meal_index, row, other, -1); });
    }
    return menu;
}

void MealCard::drop_food(int from_meal, int from_index, int row)
{
    // The card only reports the move. Both cards redraw when the model's meal_changed reaches
    // them.
    emit move_requested(from_meal, from_index, meal_index, row);
}

bool MealCard::drop_mime(const QMimeData* data, int row)
{
    if (!data || !data->hasFormat(MEAL_ITEM_MIME)) return false;
    // The payload "2:5" splits into "2" and "5", giving from_meal 2 and from_index 5. For a
    // missing part, value() gives an empty array, and its toInt then fails.
    const QList<QByteArray> parts = data->data(MEAL_ITEM_MIME).split(':');
    bool meal_ok = false, index_ok = false;
    const int from_meal = parts.value(0).toInt(&meal_ok);
    const int from_index = parts.value(1).toInt(&index_ok);
    // A payload with more or fewer than two parts, or with a part that is not a number, is
    // refused, so the drop stays unaccepted.
    if (parts.size() != 2 || !meal_ok || !index_ok) return false;
    drop_food(from_meal, from_index, row);
    return true;
}

void MealCard::_arrange_buttons(bool two_rows)
{
    two_rows_ = two_rows;
    // The buttons are taken out first so that each one can be placed again at its new cell.
    for (QPushButton* b : buttons) button_grid_->removeWidget(b);
    const int columns = two_rows ? 2 : 4;
    // With two columns, the button at index 3 goes to row 1, column 1. With four columns it stays
    // on row 0, column 3.
    for (int i = 0; i < buttons.size(); ++i) button_grid_->addWidget(buttons[i], i / columns, i % columns);
    // Columns beyond those in use get no stretch, so in two rows columns 2 and 3 take no width.
    for (int c = 0; c < 4; ++c) button_grid_->setColumnStretch(c, c < columns ? 1 : 0);
}

void MealCard::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // One row needs both margins, the gaps between buttons and each button's preferred width.
    // Margins of 6, three gaps of 2 and four buttons of 80 px make 338 px, so a card 330 px wide
    // switches to two rows.
    int one_row = button_grid_->contentsMargins().left() + button_grid_->contentsMargins().right() +
                  button_grid_->spacing() * int(buttons.size() - 1);
    for (QPushButton* b : buttons) one_row += b->sizeHint().width();
    const bool two_rows = width() < one_row;
    if (two_rows != two_rows_) _arrange_buttons(two_rows);
}

void MealCard::set_header(const QString& name_, int percentage, int kcal)
{
    name = name_;
    title_lbl->setText(name_);
    // A kcal of 600 and a percentage of 30 show as "600 kcal (30%)".
    subtitle_lbl->setText(tr("%1 kcal (%2%)").arg(kcal).arg(percentage));
}

void MealCard::refresh()
{
    const Meal& items_ = items();
    // The selection is read before the rows are rebuilt and is restored afterwards, as long as
    // that position still exists in the meal.
    const int selected = selected_index();
    table->setUpdatesEnabled(false);
    table->clearContents();
    // clearContents removes the old items but keeps the row count. setRowCount then matches the
    // count to the meal.
    table->setRowCount(items_.size());
    double total = 0.0;
    for (int i = 0; i < items_.size(); ++i) {
        const MenuItem& item = items_[i];
        auto* food = new QTableWidgetItem(item.name);
        // Narrow cards (five meals on a small screen) elide long names.
        food->setToolTip(plain_tooltip(item.name));
        auto* grams = new QTableWidgetItem(fmt::shown_general(item.grams));
        auto* kcal = new QTableWidgetItem(fmt_kcal(item.kcal));
        grams->setTextAlignment(Qt::AlignCenter);
        kcal->setTextAlignment(Qt::AlignCenter);
        table->setItem(i, 0, food);
        table->setItem(i, 1, grams);
        table->setItem(i, 2, kcal);
        // The kcal are summed unrounded. fmt_kcal formats only the figure that is shown.
        total += item.kcal;
    }
    if (selected >= 0 && selected < items_.size()) table->selectRow(selected);
    table->setUpdatesEnabled(true);
    total_lbl->setText(tr("%1 kcal").arg(fmt_kcal(total)));
}

int MealCard::selected_index() const
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (rows.isEmpty()) return -1;
    const int row = rows.first().row();
    // When several rows are selected, only the first counts. A selected row beyond the meal's size
    // also gives −1.
    return row < items().size() ? row : -1;
}

// The redraw follows from the model's meal_changed, not from this call.
void MealCard::set_items(const Meal& items) { day_->set_meal(meal_index, items); }

void MealCard::add_item() { emit add_requested(meal_index); }

void MealCard::edit_selected()
{
    const int index = selected_index();
    // Without a selection, edit and replace explain in a box. delete_selected does nothing.
    if (index < 0) {
        Messages::information(window(), tr("Editar"), tr("Selecciona primer un aliment."));
        return;
    }
    emit edit_requested(meal_index, index);
}

void MealCard::replace_selected()
{
    const int index = selected_index();
    if (index < 0) {
        Messages::information(window(), tr("Canviar"),
                              tr("Selecciona primer l'aliment que vols canviar."));
        return;
    }
    emit replace_requested(meal_index, index);
}

void MealCard::delete_selected()
{
    const int index = selected_index();
    if (index < 0) return;
    emit remove_requested(meal_index, index);
}

#include "meal_card.moc"
