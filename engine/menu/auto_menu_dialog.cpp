/*
 * A modal dialog in which the person sorts the automatic-menu foods into three lists: those that
 * may appear, those required in this menu and those paused. The choice lives in two code sets,
 * required_ and paused_. Every button, key or double-click edits them, and refresh_lists then
 * rebuilds all three trees from the ranked foods matching the search, so the trees are only a view
 * of the sets. Accepting stores the paused set and the economic flag, after which choice() hands
 * back the required codes, that flag and whether a week was asked for; choose_auto_paused_foods
 * runs the dialog and returns that choice.
 */
#include "engine/menu/auto_menu_dialog.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/palette.h"
#include "engine/menu/replacement.h"
#include "engine/store/app_repository.h"
#include "engine/store/setting_keys.h"
#include "engine/widgets/widgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QCoreApplication>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString title() { return QCoreApplication::translate("AutoMenuDialog", "Menú automàtic"); }
// Each row's data is one of these prefixes, naming its list, followed by the food code. codes_in
// and _selected_codes strip it with mid(2), so every prefix must stay two characters long.
const QString PREFIXES[3] = {QStringLiteral("a_"), QStringLiteral("r_"), QStringLiteral("p_")};
constexpr int CODE_ROLE = Qt::UserRole;

// The enum's value indexes lists_ and counters_, which _build_columns fills in column order: may
// appear, required, paused.
int index_of(AutoMenuDialog::List which) { return int(which); }

}  // namespace

AutoMenuDialog::AutoMenuDialog(QWidget* parent, const AppRepository& store, const QList<FoodRow>& foods,
                               const QSet<QString>& stored_paused, bool economic_mode)
    : QDialog(parent), store_(store)
{
    // Must come first: refresh_lists at the end of the constructor reads entries_ and ranking_.
    _take_foods(foods, stored_paused);

    setWindowTitle(tr("Preparar menú automàtic"));
    resize(1320, 720);
    setMinimumSize(1080, 600);
    setModal(true);

    QVBoxLayout* panel = page_panel(this, 10, 16, 16);
    _build_top(panel, economic_mode);
    _build_columns(panel);
    _build_bottom(panel);

    // First fill, with an empty search; from here on each edit of the search refills the lists.
    refresh_lists();
    search_->setFocus();
}

void AutoMenuDialog::_take_foods(const QList<FoodRow>& foods, const QSet<QString>& stored_paused)
{
    // The foods are prepared for the search once: the lists are refilled on
    // every keystroke, with up to 3000 foods, best answers first.
    entries_.reserve(foods.size());
    QSet<QString> codes;
    for (const FoodRow& food : foods) {
        Entry e;
        e.code = food.code();
        // A food without a code cannot be required or paused. It is skipped before ranking_.add,
        // so the positions that rank returns stay equal to indexes into entries_.
        if (e.code.isEmpty()) continue;
        e.name = food_display_name(food);
        e.category = food.category();
        ranking_.add(e.name, {food.spanish_name(), e.category, e.code});
        codes.insert(e.code);
        entries_.append(std::move(e));
    }
    // Called once, after the last add and before refresh_lists first ranks.
    ranking_.finish();
    // Stored paused codes of foods not offered now are dropped, so the set saved on accept holds
    // only codes from this list.
    for (const QString& code : stored_paused)
        if (codes.contains(code)) paused_.insert(code);
}

void AutoMenuDialog::_build_top(QVBoxLayout* panel, bool economic_mode)
{
    QWidget* host = panel->parentWidget();
    panel->addWidget(make_label(host, tr("PREPARAR MENÚ AUTOMÀTIC"), ui_font(15, true),
                                palette::heading));
    QLabel* help = make_label(
        host,
        tr("Pots obligar aliments que VOLS que surtin en aquest menú i, al mateix temps, deixar en pausa els "
                       "que ara NO vols. El programa completarà tota la resta automàticament. Clic: pots marcar o "
                       "desmarcar tants aliments com vulguis sense CTRL. Teclat: ↓ des del buscador, ↑/↓ per moure't, "
                       "ENTER per obligar i P per posar en pausa."),
        ui_font(9), palette::muted);
    help->setWordWrap(true);
    help->setMaximumWidth(1220);
    panel->addWidget(help);

    auto* band = new QFrame(host);
    band->setObjectName(QStringLiteral("economic_band"));
    band->setStyleSheet(QStringLiteral("QFrame#economic_band { background: #FFF8E8; }"));
    auto* band_row = new QHBoxLayout(band);
    band_row->setContentsMargins(10, 6, 10, 6);
    economic_ = new QCheckBox(
        tr("MODE ECONÒMIC — prioritzar els aliments més econòmics dins d'aquest cartutx"), band);
    economic_->setFont(ui_font(9, true));
    // The band's colour would swallow the default indicator: it gets its own box.
    economic_->setStyleSheet(QStringLiteral(
        "QCheckBox { color: #7A4D00; background: transparent; }"
        "QCheckBox::indicator { width: 13px; height: 13px; border: 1px solid #7A4D00; background: white; }"
        "QCheckBox::indicator:checked { background: #7A4D00; }"));
    economic_->setChecked(economic_mode);
    band_row->addWidget(economic_);
    band_row->addStretch(1);
    panel->addWidget(band);

    auto* search_row = new QHBoxLayout();
    search_row->addWidget(make_label(host, tr("Buscar:"), ui_font(9, true), palette::caption));
    search_ = new QLineEdit(host);
    search_->setFont(ui_font(9));
    search_row->addWidget(search_, 1);
    panel->addLayout(search_row);
    // Every keystroke refills all three lists; the event filter lets ↓ move from the search into
    // the first list.
    connect(search_, &QLineEdit::textChanged, this, guarded([this]() { refresh_lists(); }));
    search_->installEventFilter(this);
}

void AutoMenuDialog::_build_columns(QVBoxLayout* panel)
{
    QWidget* host = panel->parentWidget();
    struct ColumnSpec {
        QString heading;
        QString color;
        QString first;
        bool first_accent;
        std::function<void()> first_action;
        QString second;
        bool second_accent;
        std::function<void()> second_action;
    };
    // The order here fixes the lists_ indexes. The first column's buttons move rows without
    // walking on, unlike its Enter and P keys.
    const ColumnSpec specs[3] = {
        {tr("PODEN SORTIR"), QStringLiteral("#28452B"), tr("VULL QUE SURTI  ▶"), true,
         [this]() { require_selected(false); }, tr("PAUSAR"), false, [this]() { pause_selected(true); }},
        {tr("VULL QUE SURTIN EN AQUEST MENÚ"), palette::heading,
         tr("◀  TORNAR A NORMAL"), false, [this]() { back_to_normal(); }, tr("PASSAR A PAUSA"),
         false, [this]() { pause_from_required(); }},
        {tr("NO VULL QUE SURTIN ARA"), palette::danger, tr("◀  PERMETRE"), false,
         [this]() { allow_selected(); }, tr("VULL AQUEST MENÚ"), true,
         [this]() { require_from_paused(); }},
    };
    auto* columns = new QHBoxLayout();
    columns->setSpacing(12);
    for (int i = 0; i < 3; ++i) {
        auto* column = new QVBoxLayout();
        column->addWidget(make_label(host, specs[i].heading, ui_font(10, true), specs[i].color));
        auto* tree = new QTreeWidget(host);
        tree->setAccessibleName(specs[i].heading);
        tree->setColumnCount(2);
        tree->setHeaderLabels({tr("Aliment"), tr("Grup")});
        tree->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        tree->header()->setStretchLastSection(true);
        tree->setColumnWidth(0, 250);
        tree->setColumnWidth(1, 100);
        // Extended selection serves the keyboard; left clicks on the viewport are turned into
        // toggles by eventFilter.
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        use_modern_view(tree);
        // The viewport receives mouse events and the tree itself key events, so both are filtered.
        tree->viewport()->installEventFilter(this);
        tree->installEventFilter(this);
        lists_[i] = tree;
        column->addWidget(tree, 1);
        auto* buttons = new QHBoxLayout();
        buttons->addWidget(flat_button(host, specs[i].first, specs[i].first_action, specs[i].first_accent));
        buttons->addWidget(flat_button(host, specs[i].second, specs[i].second_action, specs[i].second_accent));
        buttons->addStretch(1);
        column->addLayout(buttons);
        counters_[i] = make_label(host, QString(), ui_font(8), palette::muted);
        column->addWidget(counters_[i]);
        columns->addLayout(column, 1);
    }
    panel->addLayout(columns, 1);
}

void AutoMenuDialog::_build_bottom(QVBoxLayout* panel)
{
    QWidget* host = panel->parentWidget();
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(flat_button(host, tr("NETEJAR PAUSA"), [this]() { clear_paused(); }));
    bottom->addWidget(
        flat_button(host, tr("NETEJAR VULL QUE SURTIN"), [this]() { clear_required(); }));
    bottom->addStretch(1);
    bottom->addWidget(flat_button(host, tr("GENERAR MENÚ"), [this]() { accept_and_generate(); }, true));
    bottom->addWidget(
        flat_button(host, tr("GENERAR SETMANA"), [this]() { accept_and_generate_week(); }, true));
    bottom->addWidget(flat_button(host, tr("CANCEL·LAR"), [this]() { reject(); }));
    panel->addLayout(bottom);
}

QTreeWidget* AutoMenuDialog::list(List which) const { return lists_[index_of(which)]; }
QLabel* AutoMenuDialog::counter(List which) const { return counters_[index_of(which)]; }
bool AutoMenuDialog::economic_mode() const { return economic_->isChecked(); }
AutoMenuChoice AutoMenuDialog::choice() const { return {required_, economic_mode(), week_}; }

void AutoMenuDialog::refresh_lists()
{
    QList<QTreeWidgetItem*> rows[3];
    for (const qsizetype position : ranking_.rank(search_->text(), -1)) {
        const Entry& e = entries_[position];
        // Required wins over paused: a code in both sets, as require_from_paused leaves it, shows
        // as required, and taking it out of required_ sends it back to the pause list.
        const int target = required_.contains(e.code) ? 1 : paused_.contains(e.code) ? 2 : 0;
        auto* item = new QTreeWidgetItem(QStringList{e.name, e.category});
        item->setData(0, CODE_ROLE, PREFIXES[target] + e.code);
        rows[target].append(item);
    }
    for (int i = 0; i < 3; ++i) {
        QTreeWidget* tree = lists_[i];
        // The old items are deleted by clear and the new ones added with updates off, so the tree
        // repaints once. Rebuilding drops every selection.
        tree->setUpdatesEnabled(false);
        tree->clear();
        tree->addTopLevelItems(rows[i]);
        tree->setUpdatesEnabled(true);
    }
    counters_[0]->setText(tr("%1 visibles normals").arg(rows[0].size()));
    counters_[1]->setText(tr("%1 obligatoris per aquest menú").arg(rows[1].size()));
    // The pause counter gives the paused rows matching the search and the whole paused_ set, for
    // example 3 visible of 12 paused.
    counters_[2]->setText(tr("%1 visibles en pausa · %2 en pausa en total").arg(rows[2].size()).arg(paused_.size()));
}

QStringList AutoMenuDialog::codes_in(List which) const
{
    QStringList out;
    QTreeWidget* tree = list(which);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->data(0, CODE_ROLE).toString().mid(2);
    return out;
}

QStringList AutoMenuDialog::_selected_codes(List which) const
{
    QStringList out;
    QTreeWidget* tree = list(which);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->isSelected()) out << item->data(0, CODE_ROLE).toString().mid(2);
    }
    return out;
}

// Callers read this before refresh_lists rebuilds the rows and loses the selection.
int AutoMenuDialog::_first_selected_position(List which) const
{
    QTreeWidget* tree = list(which);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->isSelected()) return i;
    return -1;
}

// After the moved rows have left the list, the row now at the old position is the one that
// followed them. Example: rows 3 and 4 of 10 are required, and walking to 3 selects what was row
// 5. A position past the end selects the new last row.
void AutoMenuDialog::_walk_to(int position)
{
    QTreeWidget* tree = list(List::Normal);
    tree->setFocus();
    const int count = tree->topLevelItemCount();
    if (count == 0 || position < 0) return;
    QTreeWidgetItem* item = tree->topLevelItem(std::min(position, count - 1));
    tree->clearSelection();
    tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tree->scrollToItem(item);
}

void AutoMenuDialog::_no_selection(const QString& text) { Messages::information(this, title(), text); }

// walk_on is true from the keyboard so Enter can be pressed row after row; the button and
// double-click pass false.
void AutoMenuDialog::require_selected(bool walk_on)
{
    const QStringList codes = _selected_codes(List::Normal);
    if (codes.isEmpty()) return _no_selection(tr("Selecciona un o més aliments de PODEN SORTIR."));
    const int position = _first_selected_position(List::Normal);
    for (const QString& code : codes) required_.insert(code);
    refresh_lists();
    if (walk_on) _walk_to(position);
}

void AutoMenuDialog::pause_selected(bool walk_on)
{
    const QStringList codes = _selected_codes(List::Normal);
    if (codes.isEmpty()) return _no_selection(tr("Selecciona un o més aliments de PODEN SORTIR."));
    const int position = _first_selected_position(List::Normal);
    for (const QString& code : codes) {
        paused_.insert(code);
        required_.remove(code);
    }
    refresh_lists();
    if (walk_on) _walk_to(position);
}

void AutoMenuDialog::back_to_normal()
{
    const QStringList codes = _selected_codes(List::Required);
    if (codes.isEmpty()) return _no_selection(tr("Selecciona un o més aliments obligatoris."));
    for (const QString& code : codes) required_.remove(code);
    refresh_lists();
}

void AutoMenuDialog::pause_from_required()
{
    const QStringList codes = _selected_codes(List::Required);
    if (codes.isEmpty()) return;
    for (const QString& code : codes) {
        paused_.insert(code);
        required_.remove(code);
    }
    refresh_lists();
}

void AutoMenuDialog::allow_selected()
{
    const QStringList codes = _selected_codes(List::Paused);
    if (codes.isEmpty()) return _no_selection(tr("Selecciona un o més aliments d'EN PAUSA."));
    for (const QString& code : codes) paused_.remove(code);
    refresh_lists();
}

void AutoMenuDialog::require_from_paused()
{
    const QStringList codes = _selected_codes(List::Paused);
    if (codes.isEmpty()) return _no_selection(tr("Selecciona un o més aliments d'EN PAUSA."));
    // Only required_ gains the code; paused_ keeps it, so back_to_normal returns it to the pause
    // list.
    for (const QString& code : codes) required_.insert(code);
    refresh_lists();
}

void AutoMenuDialog::clear_paused()
{
    paused_.clear();
    refresh_lists();
}

void AutoMenuDialog::clear_required()
{
    // Each code falls back to the pause list if paused_ holds it, else to the normal list.
    required_.clear();
    refresh_lists();
}

void AutoMenuDialog::accept_and_generate_week()
{
    // Set before accepting because choice() is read after exec returns; reset when storing failed
    // and the dialog stayed open, so a later GENERAR MENÚ does not ask for a week.
    week_ = true;
    accept_and_generate();
    if (result() != QDialog::Accepted) week_ = false;
}

void AutoMenuDialog::accept_and_generate()
{
    try {
        // The paused set is stored first; if that throws, the flag is not written either. "1" or
        // "0" is the form choose_auto_paused_foods reads back.
        store_.save_paused_food_codes(paused_);
        store_.set_setting(setting_key::economic_mode, economic_mode() ? QStringLiteral("1") : QStringLiteral("0"));
    } catch (const std::exception& e) {
        // Nothing is generated from choices that could not be stored; the
        // dialog stays open with them.
        Messages::error(this, title(), error_text(e));
        return;
    }
    accept();
}

bool AutoMenuDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        // Selects the first normal row and moves focus there; the key is consumed even when the
        // list is empty, and other keys reach the search box.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
            QTreeWidget* tree = list(List::Normal);
            if (tree->topLevelItemCount() > 0) {
                QTreeWidgetItem* first = tree->topLevelItem(0);
                tree->clearSelection();
                tree->setCurrentItem(first, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                tree->scrollToItem(first);
            }
            tree->setFocus();
            return true;
        }
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        QTreeWidget* tree = lists_[i];
        // Only the first list takes keys. Enter, Return or Space require the selection and P
        // pauses it, each walking on; other keys reach the tree's own handling.
        if (watched == tree && i == 0 && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                require_selected(true);
                return true;
            }
            if (key == Qt::Key_P) {
                pause_selected(true);
                return true;
            }
            return false;
        }
        // Key events of the other two trees and events of other objects go on to QDialog's filter.
        if (watched != tree->viewport()) continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            // One click adds or removes a row without Ctrl: the view's own
            // handling would replace the selection, so it never sees the click.
            const QModelIndex index = tree->indexAt(mouse->position().toPoint());
            // A click below the rows is swallowed as well and leaves the selection as it was.
            if (!index.isValid()) return true;
            tree->selectionModel()->select(index, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
            tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            tree->setFocus();
            tree->scrollTo(index);
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // A release, and any move with a button held, are swallowed so the view cannot
            // drag-select or undo the toggle; a move with no button held passes through.
            return static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton ||
                   event->type() == QEvent::MouseButtonRelease;
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = tree->indexAt(mouse->position().toPoint());
            if (!index.isValid()) return true;
            // Select rather than Toggle: the double-click's first press already toggled the row,
            // and this makes sure it ends selected. The action then takes every selected row of
            // that list, not only the clicked one.
            tree->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            tree->setFocus();
            if (i == 0)
                require_selected(false);
            else if (i == 1)
                back_to_normal();
            else
                require_from_paused();
            return true;
        }
        default:
            return false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<AutoMenuChoice> choose_auto_paused_foods(QWidget* parent, const FoodRepository& foods,
                                                       const AppRepository& store, const QString& diet_name)
{
    // Only foods marked for the automatic menu; an empty result warns with diet_name and opens no
    // dialog.
    const QList<FoodRow> rows = foods.search({.only_auto = true, .limit = ALL_FOODS_LIMIT});
    if (rows.isEmpty()) {
        Messages::warning(parent, title(),
                          QCoreApplication::translate("AutoMenuDialog", "No hi ha aliments %1 disponibles per al menú automàtic.").arg(diet_name));
        return std::nullopt;
    }
    // Anything but "1" after trimming, a missing setting included, leaves economic mode off.
    const bool economic =
        store.get_setting(setting_key::economic_mode, QStringLiteral("0")).toString().trimmed() ==
        QLatin1String("1");
    AutoMenuDialog dialog(parent, store, rows, store.paused_food_codes(), economic);
    // Maximised from inside its own event loop, so that nothing else runs
    // between showing the dialog and waiting for it.
    QTimer::singleShot(0, &dialog, [&dialog]() { maximize_window(&dialog); });
    // CANCEL·LAR or closing the window gives no choice; choice() is read only after an accept.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}
