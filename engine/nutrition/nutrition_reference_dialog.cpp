#include "engine/nutrition/nutrition_reference_dialog.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/nutrition/nutrition_rules.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString TITLE = QStringLiteral("Menjar / dia");
}

NutritionReferenceDialog::NutritionReferenceDialog(QWidget* parent, const AppRepository& repo, const NutritionRow& row,
                                                   int screen_target)
    : QDialog(parent), repo_(repo), row_(row)
{
    using namespace nutrition_ui;
    setWindowTitle(TITLE);
    setModal(true);
    setFixedSize(500, 320);
    setObjectName(QStringLiteral("reference_dialog"));
    setStyleSheet(QStringLiteral("QDialog#reference_dialog { background: #F5F7FA; }"));

    // Start from the person's limits, or from the general reference the
    // status uses today so that only the changed limit needs typing.
    std::optional<double> low, high;
    QString unit = row.unit;
    const QMap<QString, NutritionTarget> targets = repo.nutrition_targets();
    if (targets.contains(row.ref_key)) {
        const NutritionTarget& target = targets[row.ref_key];
        low = target.min;
        high = target.max;
        if (!target.unit.isEmpty()) unit = target.unit;
    } else if (const auto reference = nutrition_reference(row.ref_key, fallback_target(screen_target))) {
        if (reference->kind != QLatin1String("max")) low = reference->low;
        if (reference->kind != QLatin1String("min")) high = reference->high;
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("reference_panel"));
    panel->setStyleSheet(QStringLiteral("QFrame#reference_panel { background: white; border: none; }"));
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 16, 18, 16);
    column->addWidget(label(panel, QStringLiteral("MENJAR / DIA · ") + row.label.toUpper(), text_font(13, true),
                            QStringLiteral("#173B73")));
    auto* hint = label(panel,
                       QStringLiteral("Pots posar només MÍNIM, només MÀXIM o tots dos. Aquesta és la referència que "
                                      "farà servir el semàfor."),
                       text_font(9), QStringLiteral("#6B7280"));
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addSpacing(6);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    auto entry = [&](int r, const QString& caption, const QString& text) {
        grid->addWidget(label(panel, caption, text_font(9, true), QStringLiteral("#20252B")), r, 0);
        auto* edit = new QLineEdit(text, panel);
        edit->setFont(text_font(10));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16 + 12);
        grid->addWidget(edit, r, 1, Qt::AlignLeft);
        return edit;
    };
    min_edit = entry(0, QStringLiteral("MÍNIM"), limit_text(low));
    max_edit = entry(1, QStringLiteral("MÀXIM"), limit_text(high));
    unit_edit = entry(2, QStringLiteral("UNITAT"), unit);
    column->addLayout(grid);
    column->addStretch(1);

    auto* buttons = new QHBoxLayout();
    auto* original = button(panel, QStringLiteral("VALOR ORIGINAL"));
    connect(original, &QPushButton::clicked, this, [this]() { restore_original(); });
    buttons->addWidget(original);
    buttons->addStretch(1);
    auto* cancel = button(panel, QStringLiteral("CANCEL·LAR"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* save_button = button(panel, QStringLiteral("GUARDAR"), true);
    connect(save_button, &QPushButton::clicked, this, [this]() { save(); });
    buttons->addWidget(save_button);
    column->addLayout(buttons);

    center_window(this);
}

bool NutritionReferenceDialog::save()
{
    const TypedLimit low = parse_limit(min_edit->text());
    const TypedLimit high = parse_limit(max_edit->text());
    if (!low.ok || !high.ok) {
        Messages::warning(this, TITLE, QStringLiteral("El mínim i el màxim han de ser números."));
        return false;
    }
    if (!low.value && !high.value) {
        Messages::warning(this, TITLE, QStringLiteral("Posa com a mínim un valor: mínim o màxim."));
        return false;
    }
    if (low.value && high.value && *low.value > *high.value) {
        Messages::warning(this, TITLE, QStringLiteral("El mínim no pot ser superior al màxim."));
        return false;
    }
    const QString unit = unit_edit->text().trimmed();
    try {
        repo_.save_nutrition_target(row_.ref_key, low.value, high.value, unit.isEmpty() ? row_.unit : unit);
    } catch (const std::exception& e) {
        Messages::error(this, TITLE, error_text(e));
        return false;
    }
    accept();
    return true;
}

bool NutritionReferenceDialog::restore_original()
{
    try {
        repo_.delete_nutrition_target(row_.ref_key);
    } catch (const std::exception& e) {
        Messages::error(this, TITLE, error_text(e));
        return false;
    }
    accept();
    return true;
}
