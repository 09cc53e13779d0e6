#pragma once
// "Canviar": the ranked alternatives for one item of the day; the person picks
// one and the caller puts it in the item's place.
#include "engine/foundation/menu_item.h"
#include "engine/menu/replacement.h"

#include <QDialog>
#include <QList>

#include <optional>

class QTreeWidget;
class QLabel;

class ReplacementDialog : public QDialog {
    Q_OBJECT
public:
    ReplacementDialog(QWidget* parent, const MenuItem& current, QList<ReplacementCandidate> candidates);

    // "CANVIAR PER AQUEST": with a row selected the dialog closes accepted and
    // chosen() holds it; with none the person is told and the dialog stays.
    void apply_selected();
    const std::optional<ReplacementCandidate>& chosen() const { return chosen_; }

    QTreeWidget* list() const { return list_; }
    QLabel* count_label() const { return count_; }
    QLabel* info_label() const { return info_; }

private:
    QList<ReplacementCandidate> candidates_;
    std::optional<ReplacementCandidate> chosen_;
    QTreeWidget* list_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* count_ = nullptr;
};
