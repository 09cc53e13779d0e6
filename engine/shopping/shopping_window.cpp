/*
 * Shows the shopping list for a day or for a span of seven days in a three-column table, and lets
 * the person mark rows and act on the marks. The rows come from the ShoppingSource held in the
 * inputs, minus the codes taken off under the current scope key. fill() rebuilds the table and
 * runs after every change of mode, marks or stored state. Marks are kept by food code in marked_,
 * so they survive sorting and refills. Moving marked codes to the pantry goes through the food
 * repository, taking off and bringing back go through the store, and printing only emits a signal.
 */
#include "engine/shopping/shopping_window.h"
#include "common/plural.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/palette.h"
#include "engine/shopping/shopping_list.h"
#include "engine/store/app_repository.h"
#include "engine/widgets/widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// day_info_first is the text shown when the window opens, and day_info is the one set after
// switching back to day mode.
QString day_info_first()
{
    return QCoreApplication::translate("ShoppingWindow",
                                       "Dia actual: només el que necessita el menú i no tens al rebost. Marca "
                                       "productes per comprar, passar al rebost o "
                                       "treure de la llista.");
}
QString day_info()
{
    return QCoreApplication::translate(
        "ShoppingWindow",
        "Dia actual: només el que necessita el menú i no tens al rebost. Pots treure el que no vulguis comprar.");
}
// The mark column shows one of these two symbols, picked from marked_ by fill and toggle_row.
const QString CHECKED = QStringLiteral("☑");
const QString UNCHECKED = QStringLiteral("☐");

}  // namespace

// The inputs are moved in, so the window holds the source for its whole life.
ShoppingWindow::ShoppingWindow(QWidget* parent, ShoppingInputs inputs) : QWidget(parent, Qt::Window), in_(std::move(inputs))
{
    setWindowTitle(tr("Llista de la compra"));
    resize(980, 700);
    setMinimumSize(860, 600);

    QVBoxLayout* panel = page_panel(this, 10, 14, 14);
    QWidget* host = panel->parentWidget();
    panel->addWidget(make_label(host, tr("LLISTA DE LA COMPRA"), ui_font(14, true), palette::heading));
    info_ = make_label(host, day_info_first(), ui_font(9), palette::muted);
    info_->setWordWrap(true);
    panel->addWidget(info_);

    auto* top = new QHBoxLayout();
    top->addWidget(flat_button(
        host, tr("DIA"), [this]() { set_mode(Mode::Day); }, true));
    top->addWidget(flat_button(host, tr("SETMANA"), [this]() { set_mode(Mode::Week); }));
    top->addSpacing(18);
    top->addWidget(flat_button(host, tr("MARCAR TOT"), [this]() { mark_all(); }));
    top->addWidget(flat_button(host, tr("DESMARCAR TOT"), [this]() { unmark_all(); }));
    top->addStretch(1);
    top->addWidget(flat_button(
        host, tr("RECUPERAR TRETS"), [this]() { bring_back(); }, false, true));
    panel->addLayout(top);

    table_ = new QTableWidget(0, 3, host);
    table_->setAccessibleName(tr("Llista de la compra"));
    table_->setHorizontalHeaderLabels({tr("Marca"), tr("Producte"), tr("Quantitat")});
    use_modern_view(table_);
    sortable_table(table_);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView* header = table_->horizontalHeader();
    header->setMinimumSectionSize(75);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setStretchLastSection(false);
    // Column 0 stays fixed at 85 px, while column 1 is set to stretch just below, so its 560 px is
    // only a starting width.
    table_->setColumnWidth(0, 85);
    table_->setColumnWidth(1, 560);
    table_->setColumnWidth(2, 150);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    // The table is at least 12 * 25 + 30 = 330 px high.
    table_->setMinimumHeight(12 * 25 + 30);
    // Clicks arrive on the viewport and key presses on the table itself, so both get the filter,
    // and eventFilter tells them apart by `watched`.
    table_->viewport()->installEventFilter(this);
    table_->installEventFilter(this);
    panel->addWidget(table_, 1);

    auto* bottom = new QHBoxLayout();
    bottom->addWidget(flat_button(
        host, tr("PASSAR MARCATS AL REBOST"), [this]() { move_to_pantry(); }, true));
    bottom->addWidget(flat_button(
        host, tr("TREURE MARCATS DE LA LLISTA"), [this]() { take_off(); }, false, false, true));
    bottom->addWidget(flat_button(host, tr("PDF / IMPRIMIR"), [this]() { print(); }));
    bottom->addStretch(1);
    bottom->addWidget(flat_button(host, tr("TANCAR"), [this]() { close(); }));
    panel->addLayout(bottom);

    count_ = make_label(host, QString(), ui_font(9, true), palette::caption);
    panel->addWidget(count_);

    // The first fill runs only after table_ and count_ exist, because fill writes to both.
    fill();
}

QString ShoppingWindow::scope_key() const
{
    // Week mode keys by week_first directly, not by its Monday, so a span that starts on another
    // day keeps its own taken-off codes.
    return mode_ == Mode::Day ? day_scope_key(in_.day) : seven_days_scope_key(in_.week_first);
}

QList<ShoppingEntry> ShoppingWindow::_mode_rows(int& taken_off) const
{
    const QList<ShoppingEntry> entries = mode_ == Mode::Day ? in_.source->day_entries() : in_.source->week_entries();
    const QSet<QString> excluded = in_.store->shopping_excluded_codes(scope_key());
    // The count covers every code stored under the scope, including codes that are not among the
    // current entries.
    taken_off = excluded.size();
    return without_codes(entries, excluded);
}

void ShoppingWindow::_fail(const std::exception& e) { Messages::error(this, tr("Llista de la compra"), error_text(e)); }

void ShoppingWindow::fill()
{
    table_->setRowCount(0);
    try {
        // On a failure the error is shown and rows_ is emptied, so the table is left with no rows.
        rows_ = _mode_rows(taken_off_);
    } catch (const std::exception& e) {
        rows_.clear();
        _fail(e);
    }
    QSet<QString> listed;
    for (const ShoppingEntry& e : rows_) listed.insert(e.code);
    // Marks on codes no longer listed are dropped, e.g. after moving to the pantry or taking off,
    // while marks on listed codes carry over.
    marked_.intersect(listed);
    table_->setRowCount(rows_.size());
    for (int i = 0; i < rows_.size(); ++i) {
        const ShoppingEntry& e = rows_[i];
        QTableWidgetItem* mark = table_cell(marked_.contains(e.code) ? CHECKED : UNCHECKED, true);
        mark->setFont(ui_font(12));
        // Column 0 keeps the index into rows_, because sorting moves view rows away from rows_
        // order; toggle_row reads it back through list_row.
        mark->setData(LIST_ROW_ROLE, i);
        table_->setItem(i, 0, mark);
        table_->setItem(i, 1, table_cell(e.name, false));
        QTableWidgetItem* amount = table_cell(shopping_amount_text(e.grams), true);
        // The grams go in SORT_ROLE next to the shown text. As text, "1000 g" would come before
        // "250 g".
        amount->setData(SORT_ROLE, e.grams);
        table_->setItem(i, 2, amount);
    }
    sort_again(table_);
    // No row is current until the person picks one (a fresh list would
    // otherwise frame its first cell as if it had been chosen).
    table_->setCurrentItem(nullptr);
    // The count line is refreshed after every rebuild, so it always matches the rows just set.
    _update_count();
}

void ShoppingWindow::_update_count()
{
    // Only marked codes among the rows shown are counted, not marked_ as a whole.
    count_->setText(shopping_count_line(rows_.size(), _marked_shown().size(), taken_off_));
}

QSet<QString> ShoppingWindow::_marked_shown() const
{
    QSet<QString> out;
    for (const ShoppingEntry& e : rows_)
        if (marked_.contains(e.code)) out.insert(e.code);
    return out;
}

void ShoppingWindow::toggle_row(int row)
{
    // `row` is a view row, and list_row maps it to the rows_ index kept in column 0. Any result
    // outside rows_ is ignored.
    const int entry = list_row(table_, row);
    if (entry < 0 || entry >= rows_.size()) return;
    const QString code = rows_[entry].code;
    if (code.isEmpty()) return;
    if (marked_.contains(code))
        marked_.remove(code);
    else
        marked_.insert(code);
    // Only the touched cell and the count change here, without a full fill, so the current sort
    // and selection stay as they are.
    table_->item(row, 0)->setText(marked_.contains(code) ? CHECKED : UNCHECKED);
    _update_count();
}

void ShoppingWindow::mark_all()
{
    for (const ShoppingEntry& e : rows_)
        if (!e.code.isEmpty()) marked_.insert(e.code);
    // A refill redraws every mark cell; codes already marked stay marked.
    fill();
}

void ShoppingWindow::unmark_all()
{
    marked_.clear();
    fill();
}

void ShoppingWindow::set_mode(Mode mode)
{
    mode_ = mode;
    // Changing mode drops every mark before the other list is filled.
    marked_.clear();
    if (mode == Mode::Week) {
        // The week text shows week_first and the day six days after it.
        info_->setText(tr("Setmana: %1 - %2. Suma els menús guardats; pots treure el que no vulguis comprar.")
                           .arg(dmy(in_.week_first), dmy(in_.week_first.addDays(6))));
    } else {
        info_->setText(day_info());
    }
    fill();
}

void ShoppingWindow::move_to_pantry()
{
    const QString title = tr("Compra");
    if (marked_.isEmpty()) {
        Messages::information(this, title, tr("Marca primer els productes que has comprat."));
        return;
    }
    const QSet<QString> codes = _marked_shown();
    if (codes.isEmpty()) {
        Messages::information(this, title, tr("No hi ha cap producte marcat en aquesta llista."));
        return;
    }
    try {
        for (const QString& code : codes) in_.foods->set_pantry(code, true);
    } catch (const std::exception& e) {
        _fail(e);
    }
    marked_.subtract(codes);
    // The owner is told the pantry changed, and the refill then reads the entries again from the
    // source.
    emit pantry_changed();
    fill();
}

void ShoppingWindow::take_off()
{
    const QString title = tr("Treure de la llista");
    if (marked_.isEmpty()) {
        Messages::information(this, title, tr("Marca primer un o més productes que NO vulguis comprar."));
        return;
    }
    const QSet<QString> codes = _marked_shown();
    // When no marked code is among the rows there is nothing to take off, so it returns without a
    // message.
    if (codes.isEmpty()) return;
    if (!Messages::ask_yes_no(this, title,
                              tr("Vols treure %1 de la llista?\n\nNO es tocarà el menú i NO passaran al "
                                 "rebost.\nQuan tornis a obrir aquesta llista continuaran fora.")
                                  .arg(count_text(codes.size(), tr("producte"), tr("productes")))))
        return;
    try {
        // Codes are stored under the current scope key, so a code taken off the day list still
        // shows on the week list, and the other way round.
        in_.store->add_shopping_excluded(scope_key(), codes);
    } catch (const std::exception& e) {
        _fail(e);
        // On a store failure the marks are kept and the table is not refilled.
        return;
    }
    marked_.subtract(codes);
    fill();
}

void ShoppingWindow::bring_back()
{
    QSet<QString> excluded;
    try {
        // The stored set is read again here instead of using taken_off_, so the question counts
        // what is stored now.
        excluded = in_.store->shopping_excluded_codes(scope_key());
    } catch (const std::exception& e) {
        _fail(e);
        return;
    }
    if (excluded.isEmpty()) {
        Messages::information(this, tr("Recuperar"), tr("No hi ha cap producte tret manualment en aquesta llista."));
        return;
    }
    if (!Messages::ask_yes_no(this, tr("Recuperar productes"),
                              tr("Vols recuperar %1 que havies tret manualment?")
                                  .arg(count_text(excluded.size(), tr("producte"), tr("productes")))))
        return;
    try {
        // Only this scope's taken-off codes are cleared; other days and weeks keep theirs.
        in_.store->clear_shopping_excluded(scope_key());
    } catch (const std::exception& e) {
        _fail(e);
        return;
    }
    // All marks are cleared too, so the refilled list starts unmarked.
    marked_.clear();
    fill();
}

// The window does not write the PDF itself; it passes its mode and the marked codes, which the
// owner leaves out of the paper.
void ShoppingWindow::print() { emit pdf_requested(mode_, marked_); }

bool ShoppingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons and clicks below the last row return false, so the table handles them as
        // usual.
        if (mouse->button() != Qt::LeftButton) return false;
        const int row = table_->rowAt(mouse->position().toPoint().y());
        if (row < 0) return false;
        table_->selectRow(row);
        table_->setFocus();
        toggle_row(row);
        // The release is still passed on (false), so the view's own handling of it also runs.
        return false;
    }
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            toggle_row(table_->currentRow());
            // Space and Enter are consumed (true), so the table's own handling of those keys does
            // not run.
            return true;
        }
    }
    // Every other event goes to the base class filter.
    return QWidget::eventFilter(watched, event);
}
