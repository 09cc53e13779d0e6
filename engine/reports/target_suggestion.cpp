#include "engine/reports/target_suggestion.h"

#include "common/message_box.h"
#include "engine/foundation/palette.h"
#include "engine/widgets/widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TargetSuggestion::TargetSuggestion(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("target_suggestion"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    value_label = make_label(this, QString(), ui_font(8), QStringLiteral("#435267"));
    value_label->setObjectName(QStringLiteral("suggested_target"));
    row->addWidget(value_label, 1);
    take_button = flat_button(this, QStringLiteral("APLICAR"), [this]() {
        if (suggested_) emit take(*suggested_);
    }, false, true);
    take_button->setToolTip(QStringLiteral("Posa l'objectiu suggerit a la casella de kcal."));
    row->addWidget(take_button);
    why_button = flat_button(this, QStringLiteral("?"), [this]() { explain(); }, false, true);
    why_button->setToolTip(QStringLiteral("D'on surt l'objectiu suggerit"));
    row->addWidget(why_button);
    show_plan(std::nullopt);
}

void TargetSuggestion::show_plan(const std::optional<EnergyPlan>& plan)
{
    suggested_ = plan ? plan->suggested_target() : std::nullopt;
    if (!plan) {
        value_label->setText(QStringLiteral("Suggerit: —"));
        explanation_ = QStringLiteral("Ara no s'han pogut llegir les dades per calcular un suggeriment.");
    } else {
        value_label->setText(QStringLiteral("Suggerit: ") + suggestion_value_text(*plan));
        const QString maintenance = plan->maintenance_learnt ? QStringLiteral("MANTENIMENT APRÈS")
                                    : plan->maintenance      ? QStringLiteral("MANTENIMENT ESTIMAT")
                                                             : QStringLiteral("MANTENIMENT");
        explanation_ = maintenance + QStringLiteral(": ") + maintenance_value_text(*plan) + QStringLiteral("\n") +
                       maintenance_explanation(*plan) + QStringLiteral("\n\nOBJECTIU SUGGERIT: ") +
                       suggestion_value_text(*plan) + QStringLiteral("\n") + suggestion_explanation(*plan);
    }
    take_button->setEnabled(suggested_.has_value());
    value_label->setToolTip(explanation_);
}

void TargetSuggestion::explain()
{
    Messages::information(window(), QStringLiteral("Objectiu suggerit"), explanation_);
}
