/*
 * Builds the row beside the target box's caption: a rich-text label whose link emits `take` with
 * the suggested kcal, and a "?" link that opens a box with the explanation. `show_plan` is the
 * only place that sets `suggested_` and `explanation_`, and every text and tooltip on the row is
 * derived from those two. The constructor calls it with no plan, so the row starts with a dash and
 * the text saying the figures could not be read. Both links reach their handlers through `guarded`
 * slots.
 */
#include "engine/reports/target_suggestion.h"

#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/widgets/widgets.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QString link(const QString& target, const QString& text)
{
    // The target goes into the href as given, while only the visible text is HTML-escaped. The
    // link is coloured with `palette::blue` and not underlined.
    return QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none;\">%3</a>")
        .arg(target, palette::blue, text.toHtmlEscaped());
}

}  // namespace

TargetSuggestion::TargetSuggestion(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("target_suggestion"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    value_label = make_label(this, QString(), ui_font(8, true), QStringLiteral("#435267"));
    value_label->setObjectName(QStringLiteral("suggested_target"));
    value_label->setTextFormat(Qt::RichText);
    value_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Any activated link in this label calls `take_suggestion`, whatever its href. That call does
    // nothing while there is no suggestion.
    connect(value_label, &QLabel::linkActivated, this, guarded([this]() { take_suggestion(); }));
    row->addWidget(value_label);
    why_label = make_label(this, link(QStringLiteral("why"), QStringLiteral("?")), ui_font(8, true), palette::blue);
    why_label->setTextFormat(Qt::RichText);
    why_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    why_label->setToolTip(tr("D'on surt l'objectiu suggerit"));
    connect(why_label, &QLabel::linkActivated, this, guarded([this]() { explain(); }));
    row->addWidget(why_label);
    // With no plan, `suggested_` is empty, so the row first reads "Suggerit: —".
    show_plan(std::nullopt);
}

void TargetSuggestion::show_plan(const std::optional<EnergyPlan>& plan)
{
    // Empty both without a plan and when the plan itself gives no suggested target.
    suggested_ = plan ? plan->suggested_target() : std::nullopt;
    if (!plan) {
        explanation_ = tr("Ara no s'han pogut llegir les dades per calcular un suggeriment.");
    } else {
        // A learnt maintenance figure takes precedence over an estimated one. With neither, the
        // plain heading is used.
        const QString maintenance = plan->maintenance_learnt ? tr("MANTENIMENT APRÈS")
                                    : plan->maintenance      ? tr("MANTENIMENT ESTIMAT")
                                                             : tr("MANTENIMENT");
        explanation_ = tr("%1: %2\n%3\n\nOBJECTIU SUGGERIT: %4\n%5")
                           .arg(maintenance, maintenance_value_text(*plan), maintenance_explanation(*plan),
                                suggestion_value_text(*plan), suggestion_explanation(*plan));
    }
    if (suggested_) {
        value_label->setText(link(QStringLiteral("take"), tr("Suggerit: %1").arg(fmt::catalan(*suggested_, 0))));
        value_label->setToolTip(tr("Clica per posar %1 kcal a la casella. Pots escriure-hi el teu propi "
                                   "número igualment.")
                                    .arg(fmt::catalan(*suggested_, 0)));
    } else {
        // Plain text with no link here, so there is nothing to click until a plan gives a
        // suggestion.
        value_label->setText(tr("Suggerit: —"));
        value_label->setToolTip(tr("Clica ? per saber què falta."));
    }
    // Hovering the "?" shows the same explanation that `explain` puts in its box.
    why_label->setToolTip(explanation_);
}

void TargetSuggestion::take_suggestion()
{
    // Emits only when there is a suggestion, so a stray click on the dash row is ignored.
    if (suggested_) emit take(*suggested_);
}

void TargetSuggestion::explain() { Messages::information(window(), tr("Objectiu suggerit"), explanation_); }
