/*
 * A modal dialog that lists the given candidates in their order, showing where each comes from,
 * its grams, kcal and category. The first row is preselected. A double-click or the confirm button
 * copies the selected candidate into chosen_ and accepts. Cancel rejects and leaves chosen_
 * untouched. Rows are added in the same order as candidates_, so a row's index is the candidate's
 * index.
 */
#include "engine/menu/replacement_dialog.h"
#include "common/plural.h"

#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/widgets/widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

ReplacementDialog::ReplacementDialog(QWidget* parent, const MenuItem& current, QList<ReplacementCandidate> candidates)
    : QDialog(parent), candidates_(std::move(candidates))
{
    const QString name = current.name;
    // An empty item name shows as "aliment" in the title and as "ALIMENT" in the heading.
    setWindowTitle(tr("Canviar: %1").arg(name.isEmpty() ? tr("aliment") : name));
    resize(760, 500);
    setMinimumSize(660, 430);
    setModal(true);

    QVBoxLayout* panel = page_panel(this, 10, 14, 14);
    QWidget* host = panel->parentWidget();
    panel->addWidget(make_label(host,
                                tr("CANVIAR — %1").arg(name.isEmpty() ? tr("ALIMENT") : name),
                                ui_font(14, true), palette::heading));
    info_ = make_label(host,
                       tr("Actual: %1 g · %2 kcal. Primer tens les opcions del rebost; després les de la base general.")
                           .arg(fmt::shown_general(current.grams), fmt_kcal(current.kcal)),
                       ui_font(9), palette::muted);
    panel->addWidget(info_);

    list_ = new QTreeWidget(host);
    list_->setAccessibleName(tr("Alternatives"));
    list_->setColumnCount(5);
    list_->setHeaderLabels({tr("Alternativa"), tr("Origen"), tr("Grams"), tr("Kcal"), tr("Categoria")});
    const int widths[5] = {275, 100, 85, 75, 130};
    for (int i = 0; i < 5; ++i) list_->setColumnWidth(i, widths[i]);
    for (int i = 1; i <= 3; ++i) list_->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    use_modern_view(list_);
    // Room for about 12 rows of 25 px plus 30 px for the header, which is 330 px.
    list_->setMinimumHeight(12 * 25 + 30);
    // Rows follow candidates_ one for one, which is what lets apply_selected use the row index.
    for (const ReplacementCandidate& c : candidates_) {
        auto* item = new QTreeWidgetItem(QStringList{
            food_display_name(c.food, QString()), c.food.al_rebost ? tr("REBOST") : tr("BASE"),
            tr("%1 g").arg(fmt::shown_general(c.grams)), fmt_kcal(c.kcal), categoria_visible(c.food.categoria)});
        for (int i = 1; i <= 3; ++i) item->setTextAlignment(i, Qt::AlignCenter);
        list_->addTopLevelItem(item);
    }
    // Preselecting the first row, the best score, lets the confirm button work without a click on
    // the list.
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
    connect(list_, &QTreeWidget::itemDoubleClicked, this, guarded([this]() { apply_selected(); }));
    panel->addWidget(list_, 1);

    count_ = make_label(host,
                        tr("%1.").arg(count_text(candidates_.size(), tr("alternativa disponible"),
                                                 tr("alternatives disponibles"))),
                        ui_font(9, true), palette::caption);
    panel->addWidget(count_);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(flat_button(host, tr("CANVIAR PER AQUEST"), [this]() { apply_selected(); }, true));
    buttons->addWidget(flat_button(host, tr("CANCEL·LAR"), [this]() { reject(); }));
    panel->addLayout(buttons);
    list_->setFocus();
}

void ReplacementDialog::apply_selected()
{
    // With no candidates there is nothing to select, so the message shows and the dialog stays
    // open.
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) {
        Messages::information(this, tr("Canviar aliment"), tr("Selecciona una alternativa."));
        return;
    }
    const int row = list_->indexOfTopLevelItem(selected.first());
    // A row outside candidates_ changes nothing and leaves the dialog open.
    if (row < 0 || row >= candidates_.size()) return;
    // The choice is copied before accept() closes the dialog.
    chosen_ = candidates_.at(row);
    accept();
}
