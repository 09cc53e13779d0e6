// Target, number of meals and distribution of the day shown.
#include "engine/planner/branvel_app.h"
#include "engine/planner/day_controller.h"

#include "engine/foundation/vocabulary.h"
#include "engine/planner/day_summary.h"
#include "engine/planner/distribution.h"
#include "engine/planner/meal_card.h"
#include "engine/store/setting_keys.h"
#include "engine/widgets/widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

void BranvelApp::_show_meal_count(int count)
{
    // A count with no default distribution falls back to five meals, so the combo shows only
    // counts the distributions table knows; for example, a count of 7 is shown as 5.
    if (!DEFAULT_DISTRIBUTIONS.contains(count)) count = 5;
    // The blocker silences the combo's signals while it is in scope, so showing a count is not
    // taken for a choice made by the person.
    const QSignalBlocker quiet(meal_count_var_);
    meal_count_var_->setCurrentText(QString::number(count));
}

void BranvelApp::_show_target(int target) { target_var_->set_value(target); }

void BranvelApp::_take_typed_target()
{
    // Only a typed value that differs from the day's target once it is bounded goes on to
    // on_target_changed, so typing the same target again changes nothing. The null check lets this
    // run before the field exists.
    if (target_var_ && bounded_target(target_var_->text_value()) != day_->target()) on_target_changed();
}

void BranvelApp::on_target_changed()
{
    // The text is clamped first and written back to the field so the field shows the clamped
    // number. Only then does it reach the day controller.
    const int target = bounded_target(target_var_->text_value());
    _show_target(target);
    day_ctl_->set_target(target);
}

void BranvelApp::_refresh_meal_headers()
{
    const int target = day_->target();
    const QStringList names = MEAL_NAMES.value(day_ctl_->meal_count());
    const QList<int>& shares = day_->distribution();
    // Cards and shares are walked up to the shorter of the two lists, so a card with no share
    // keeps its old header. A meal count missing from MEAL_NAMES gives an empty list, and value(i)
    // then gives an empty name.
    for (int i = 0; i < meal_cards_.size() && i < shares.size(); ++i)
        meal_cards_[i]->set_header(names.value(i), shares[i], meal_share(target, shares[i]));
    // The panel is rebuilt right after the headers, so both show the same target and shares.
    refresh_distribution_panel();
}

void BranvelApp::_target_committed()
{
    // The field also reports when the window goes away and takes the focus
    // with it. By then the close sequence has stored what it shows, and the
    // window being destroyed must not be redrawn.
    if (running_) on_target_changed();
}

void BranvelApp::on_meal_count_changed()
{
    // The combo holds numbers as text; text that is not a number converts to 0 and goes to the
    // controller as it is.
    day_ctl_->set_meal_count(meal_count_var_->currentText().toInt());
}

void BranvelApp::refresh_distribution_panel()
{
    QLayout* layout = dist_frame_->layout();
    // Every old item is taken out before new rows go in. deleteLater frees a widget only once
    // control returns to the event loop, so each widget is hidden and renamed at once and no
    // longer carries a row's name while it waits.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setObjectName(QStringLiteral("dist_removed"));
            w->deleteLater();
        }
        if (QLayout* inner = item->layout()) {
            // A nested layout is emptied too; its widgets are deleted later, and the layout itself
            // goes with delete item.
            while (QLayoutItem* sub = inner->takeAt(0)) {
                if (sub->widget()) sub->widget()->deleteLater();
                delete sub;
            }
        }
        delete item;
    }
    const int target = day_->target();
    const QStringList names = MEAL_NAMES.value(day_ctl_->meal_count());
    // Each row is its own widget holding a left label, a stretch and a right label. The total row
    // differs in object name, top margin and colours.
    auto add_row = [&](const QString& left, const QString& right, bool total) {
        auto* line = new QWidget(dist_frame_);
        line->setObjectName(total ? QStringLiteral("dist_total") : QStringLiteral("dist_row"));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(6, total ? 4 : 0, 6, 0);
        row->addWidget(make_label(line, left, ui_font(7, total), total ? QStringLiteral("#17212B") : QStringLiteral("#435267")));
        row->addStretch(1);
        row->addWidget(make_label(line, right, ui_font(7, true), total ? QStringLiteral("#17212B") : QStringLiteral("#263548")));
        layout->addWidget(line);
    };
    int sum = 0;
    const QList<int>& shares = day_->distribution();
    // Rows stop at the shorter of names and shares, and sum adds only the shares shown. The total
    // row's kcal is the target itself, not a sum of the rows; shares 25, 35 and 40 give TOTAL 100%
    // next to the whole target.
    for (int i = 0; i < names.size() && i < shares.size(); ++i) {
        sum += shares[i];
        add_row(title_case(names[i]), tr("%1%   %2 kcal").arg(shares[i]).arg(meal_share(target, shares[i])),
                false);
    }
    add_row(tr("TOTAL"), tr("%1%   %2 kcal").arg(sum).arg(target), true);
}
