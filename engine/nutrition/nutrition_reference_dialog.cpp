/*
 * Lets the person set their own daily minimum and maximum for one nutrient row. The constructor
 * prefills the fields from the person's stored target, or else from the general reference at the
 * screen's kcal target, and puts VALOR ORIGINAL on the left of the shared button row. save()
 * validates and stores the limits, and restore_original() deletes them. Both accept on success, so
 * the caller recalculates, and both leave the dialog open after a store error.
 */
#include "engine/nutrition/nutrition_reference_dialog.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/nutrients/nutrition_rules.h"
#include "engine/nutrition/nutrition_editor.h"
#include "engine/widgets/widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NutritionReferenceDialog::NutritionReferenceDialog(QWidget* parent, const AppRepository& repo, const NutritionRow& row,
                                                   int screen_target)
    : QDialog(parent), repo_(repo), row_(row)
{
    using namespace nutrition_ui;
    setWindowTitle(tr("Menjar / dia"));
    setModal(true);
    setFixedSize(500, 320);

    // Start from the person's limits, or from the general reference the
    // status uses today so that only the changed limit needs typing.
    std::optional<double> low, high;
    QString unit = row.unit;
    const QMap<QString, NutritionTarget> targets = repo.nutrition_targets();
    // The person's own limits come first, with their unit when one was stored; either limit may be
    // absent.
    if (targets.contains(row.ref_key)) {
        const NutritionTarget& target = targets[row.ref_key];
        low = target.min;
        high = target.max;
        if (!target.unit.isEmpty()) unit = target.unit;
    } else if (const auto reference = nutrition_reference(row.ref_key, fallback_target(screen_target))) {
        if (reference->kind != QLatin1String("max")) low = reference->low;
        if (reference->kind != QLatin1String("min")) high = reference->high;
    }

    const EditorPage page =
        editor_page(this, QStringLiteral("reference"), tr("MENJAR / DIA · %1").arg(row.label.toUpper()),
                    tr("Pots posar només MÍNIM, només MÀXIM o tots dos. Aquesta és la referència que "
                       "farà servir el semàfor."));
    // limit_text turns an absent limit into an empty field.
    min_edit = editor_entry(page, 0, tr("MÍNIM"), limit_text(low), 16);
    max_edit = editor_entry(page, 1, tr("MÀXIM"), limit_text(high), 16);
    unit_edit = editor_entry(page, 2, tr("UNITAT"), unit, 16);
    page.column->addStretch(1);

    auto* original = flat_button(page.panel, tr("VALOR ORIGINAL"), nullptr);
    connect(original, &QPushButton::clicked, this, guarded([this]() { restore_original(); }));
    // VALOR ORIGINAL is the leading button, alone on the left of the footer.
    editor_buttons(this, page, [this]() { save(); }, original);

    center_window(this);
}

bool NutritionReferenceDialog::save()
{
    const TypedLimit low = parse_limit(min_edit->text());
    const TypedLimit high = parse_limit(max_edit->text());
    // This refuses text that is not a number; the case of both limits missing is checked next.
    if (!low.ok || !high.ok) {
        Messages::warning(this, tr("Menjar / dia"), tr("El mínim i el màxim han de ser números."));
        return false;
    }
    if (!low.value && !high.value) {
        Messages::warning(this, tr("Menjar / dia"), tr("Posa com a mínim un valor: mínim o màxim."));
        return false;
    }
    // Equal limits are allowed; a minimum of 10 with a maximum of 5 is refused.
    if (low.value && high.value && *low.value > *high.value) {
        Messages::warning(this, tr("Menjar / dia"), tr("El mínim no pot ser superior al màxim."));
        return false;
    }
    const QString unit = unit_edit->text().trimmed();
    try {
        // A blank unit stores the row's own unit.
        repo_.save_nutrition_target(row_.ref_key, low.value, high.value, unit.isEmpty() ? row_.unit : unit);
    } catch (const std::exception& e) {
        Messages::error(this, tr("Menjar / dia"), error_text(e));
        return false;
    }
    accept();
    return true;
}

bool NutritionReferenceDialog::restore_original()
{
    try {
        // Once the target is deleted, the general reference applies again at the next calculation.
        repo_.delete_nutrition_target(row_.ref_key);
    } catch (const std::exception& e) {
        Messages::error(this, tr("Menjar / dia"), error_text(e));
        return false;
    }
    accept();
    return true;
}
