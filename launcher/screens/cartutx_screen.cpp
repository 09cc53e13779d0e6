/*
 * Builds the cartridge screen's widgets and keeps its own copy of the cartridge list. A row's
 * position in that copy is stored on the row, so a selection maps back to a Cartutx. The screen
 * only emits requests; whoever connects to the signals acts on them.
 */
#include "launcher/screens/cartutx_screen.h"

#include "common/guarded_slot.h"
#include "launcher/screens/screen_kit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using screen_kit::button;
using screen_kit::label;

CartutxScreen::CartutxScreen(const QString& user_name, QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(40, 36, 40, 36);
    outer->addWidget(label(QStringLiteral("BRANVEL"), 25, true, QStringLiteral("#111827"), this));
    outer->addWidget(label(tr("Usuari: %1").arg(user_name), 15, true, QStringLiteral("#1f4f7a"), this));
    outer->addWidget(label(tr("Tria la dieta / cartutx"), 14, false, QStringLiteral("#374151"), this));

    list_ = new QTreeWidget(this);
    list_->setColumnCount(3);
    list_->setHeaderLabels({tr("DIETA / CARTUTX"), tr("ALIMENTS"), tr("VERSIÓ")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setColumnWidth(0, 620);
    list_->setColumnWidth(1, 120);
    list_->setColumnWidth(2, 100);
    list_->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    list_->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    // A double-click anywhere in the list means the same as the "OBRIR BRANVEL" button, which
    // emits the same signal.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, guarded([this] { emit open_requested(); }));
    outer->addWidget(list_, 1);

    status_line_ = label(QString(), 12, false, QStringLiteral("#374151"), this);
    status_line_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    outer->addWidget(status_line_);

    auto* row = new QHBoxLayout();
    row->addWidget(button(tr("OBRIR BRANVEL"), this, [this] { emit open_requested(); }));
    row->addWidget(button(tr("CANVIAR CONTRASENYA"), this, [this] { emit change_password_requested(); }));
    row->addStretch();
    row->addWidget(button(tr("SORTIR"), this, [this] { emit exit_requested(); }));
    row->addWidget(button(tr("TANCAR SESSIÓ"), this, [this] { emit logout_requested(); }));
    outer->addLayout(row);
}

void CartutxScreen::fill(const QList<Cartutx>& cartutxos, int preselected)
{
    // Set even for an empty list, so never_filled() turns false after the first call whatever was
    // found.
    filled_ = true;
    cartutxos_ = cartutxos;
    list_->clear();
    for (int i = 0; i < cartutxos_.size(); ++i) {
        const Cartutx& c = cartutxos_[i];
        // The version is a stored value; a dash where the cartridge has none.
        auto* item = new QTreeWidgetItem(list_, {c.visible_name(), QString::number(c.foods),
                                                 c.version.isEmpty() ? QStringLiteral("-") : c.version});
        // The row's index into cartutxos_, read back by selected(); it stays valid only because
        // the list is cleared and rebuilt together with the copy.
        item->setData(0, Qt::UserRole, i);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
    }
    // With no rows there is nothing to select, and the clamp below would give an invalid range.
    if (cartutxos_.isEmpty()) return;
    // An out-of-range preselection is pulled to the nearest row: with 3 cartridges, 7 selects row
    // 2 and -1 selects row 0.
    QTreeWidgetItem* first = list_->topLevelItem(std::clamp(preselected, 0, int(cartutxos_.size()) - 1));
    list_->setCurrentItem(first);
    first->setSelected(true);
    list_->scrollToItem(first);
}

std::optional<Cartutx> CartutxScreen::selected() const
{
    // The QPointer is null once the tree widget has been destroyed.
    if (!list_) return std::nullopt;
    const QList<QTreeWidgetItem*> items = list_->selectedItems();
    if (items.isEmpty()) return std::nullopt;
    const int index = items.first()->data(0, Qt::UserRole).toInt();
    // Refuses an index that does not match the current copy, such as one from a row without stored
    // data, where toInt() gives 0 only if the list is non-empty.
    if (index < 0 || index >= cartutxos_.size()) return std::nullopt;
    return cartutxos_[index];
}

void CartutxScreen::set_status(const QString& text)
{
    // Does nothing if the label has already been destroyed.
    if (status_line_) status_line_->setText(text);
}
