/*
 * Builds the modal settings dialog from the stored profile and settings, and on GUARDAR checks the
 * typed fields and writes them back. The constructor reads the profile and the repeat-days
 * setting. It then stacks three sections on a white panel: profile with activity level, weight
 * goal, and automatic-menu repeat days. The section builders keep their input widgets as public
 * members. save() runs check_profile and then check_goal_input, stores nothing unless both pass,
 * then writes the profile and four settings and accepts. check_profile is a free function that
 * needs no widgets.
 */
#include "engine/planner/settings_dialog.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/planner/day_workflows.h"
#include "engine/reports/energy_plan.h"
#include "engine/store/setting_keys.h"
#include "engine/widgets/widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Checks the fields in order (name, birth date, height) and returns the first refusal as
// translated text. If every field passes, it returns the values ready to store.
std::variant<QString, ProfileInput> check_profile(const QString& name_in, const QString& birth_in,
                                                  const QString& height_in, const QString& sex_choice,
                                                  const QDate& today)
{
    // Optional fields left blank keep their defaults: an empty birth date and no height.
    ProfileInput out;
    out.name = name_in.trimmed();
    // A name made only of spaces trims to empty and is refused.
    if (out.name.isEmpty()) return QCoreApplication::translate("SettingsDialog", "Escriu un nom.");
    const QString birth = birth_in.trimmed();
    if (!birth.isEmpty()) {
        const auto date = parse_dmy(birth);
        // A date that parses but lies after `today` gets the same format message as unreadable
        // text. A birth date of today itself passes.
        if (!date || *date > today)
            return QCoreApplication::translate("SettingsDialog", "La data de naixement ha de ser dd/mm/aaaa.");
        // Stored as ISO yyyy-MM-dd. The dialog turns it back into dd/mm/aaaa when it shows the
        // field.
        out.birth_iso = date->toString(Qt::ISODate);
    }
    QString height = height_in.trimmed();
    if (!height.isEmpty()) {
        const fmt::TypedNumber typed = fmt::parse_typed(height);
        // Passes only when parse_typed reports ok and also yields a value.
        if (!typed.ok || !typed.value)
            return QCoreApplication::translate("SettingsDialog", "L'alçada ha de ser un número.");
        const double value = *typed.value;
        // Both bounds are inclusive: 80 and 250 pass, while 79.5 and 250.5 are refused.
        if (value < 80 || value > 250)
            return QCoreApplication::translate("SettingsDialog", "Revisa l'alçada: ha d'estar entre 80 i 250 cm.");
        out.height_cm = value;
    }
    // Only the exact text "No indicat" becomes empty; any other choice is kept as given. save()
    // passes the combo's item data, which is already empty for that item.
    out.sex = sex_choice == QLatin1String("No indicat") ? QString() : sex_choice;
    return out;
}

namespace {

// A thin line across the panel and the heading of the section under it.
void add_section(QWidget* panel, QVBoxLayout* column, const QString& title)
{
    // Spacing runs 16 px, a 1 px rule, 16 px, the heading, then 10 px. Each section after the
    // first opens with this same gap.
    column->addSpacing(16);
    auto* rule = new QFrame(panel);
    rule->setFixedHeight(1);
    paint_frame(rule, palette::line);
    column->addWidget(rule);
    column->addSpacing(16);
    column->addWidget(make_label(panel, title, ui_font(11, true), palette::heading));
    column->addSpacing(10);
}

// A hint under a section, in the panel's muted small type.
QLabel* add_hint(QWidget* panel, QVBoxLayout* column, const QString& text, int point_size)
{
    auto* hint = make_label(panel, text, ui_font(point_size), palette::muted);
    // Wraps at 540 px so a long hint stays inside the 620 px fixed dialog.
    hint->setWordWrap(true);
    hint->setMaximumWidth(540);
    column->addWidget(hint);
    return hint;
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent, const AppRepository& repo, const QDate& today)
    : QDialog(parent), repo_(repo), today_(today)
{
    // Not wrapped in a try: a store failure while reading the profile leaves the constructor, and
    // no dialog is shown.
    const UserProfile profile = repo.get_user_profile();
    bool ok = false;
    // A missing setting reads as "3". Text that does not parse as a whole number after trimming
    // also falls back to 3: " 5 " gives 5, "abc" gives 3.
    int repeat = repo.get_setting(setting_key::avoid_repeat_days, QStringLiteral("3")).toString().trimmed().toInt(&ok);
    if (!ok) repeat = 3;

    setWindowTitle(tr("Configuració i dades de l'usuari"));
    setModal(true);
    // Taller than the four fields alone need: the activity level and the goal
    // weight live here too.
    setFixedSize(620, 660);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    auto* panel = new QFrame(this);
    paint_frame(panel, QStringLiteral("white"));
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(0);
    // The call order sets the top-to-bottom order of the sections. These calls also create every
    // widget save() reads, so they must all run before the buttons can call it.
    _build_profile(panel, column, profile);
    _build_goal(panel, column);
    _build_repeat(panel, column, repeat);
    // The stretch takes the free height of the fixed-size panel, pinning the buttons to its bottom
    // edge.
    column->addStretch(1);
    column->addSpacing(18);
    auto* buttons = new QHBoxLayout();
    // save() accepts only on success, so a refusal leaves the dialog open with the typed values
    // intact.
    buttons->addWidget(flat_button(panel, tr("GUARDAR"), [this]() { save(); }, true));
    buttons->addStretch(1);
    buttons->addWidget(flat_button(panel, tr("CANCEL·LAR"), [this]() { reject(); }));
    column->addLayout(buttons);
    center_window(this);
}

void SettingsDialog::_build_profile(QWidget* panel, QVBoxLayout* column, const UserProfile& profile)
{
    column->addWidget(make_label(panel, tr("DADES DE L'USUARI"), ui_font(15, true), palette::heading));
    column->addSpacing(3);
    add_hint(panel, column,
             tr("Aquestes dades són personals i queden a la base de dades de l'usuari. "
                "Canviar de cartutx no les modifica."),
             9);
    column->addSpacing(16);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    // Widths are counted in widths of the digit '0', so they follow the font. The three line edits
    // are 28 such widths plus 12 px.
    const int char_width = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    auto field = [&](int row, const QString& label, QWidget* widget) {
        grid->addWidget(make_label(panel, label, ui_font(9, true), palette::caption), row, 0);
        grid->addWidget(widget, row, 1, Qt::AlignLeft);
    };
    name_edit = new QLineEdit(profile.name, panel);
    QString birth = profile.birth_date;
    // A stored date in ISO form is shown as dd/mm/aaaa. A stored value that does not parse as ISO
    // is shown as it stands.
    if (const auto date = parse_iso(birth)) birth = dmy(*date);
    birth_edit = new QLineEdit(birth, panel);
    height_edit = new QLineEdit(profile.height_cm ? fmt::shown_general(*profile.height_cm) : QString(), panel);
    for (QLineEdit* edit : {name_edit, birth_edit, height_edit}) edit->setFixedWidth(char_width * 28 + 12);
    sex_box = new QComboBox(panel);
    // The stored value ("Home", "Dona", empty when not given) rides as the
    // item's data, so that the words shown may be translated.
    sex_box->addItem(tr("No indicat"), QString());
    sex_box->addItem(tr("Home"), QStringLiteral("Home"));
    sex_box->addItem(tr("Dona"), QStringLiteral("Dona"));
    // findData returns -1 when the stored value matches no item's data. Clamping to 0 then selects
    // "No indicat".
    sex_box->setCurrentIndex(std::max(0, sex_box->findData(profile.sex)));
    sex_box->setFixedWidth(char_width * 25 + 30);
    field(0, tr("Nom"), name_edit);
    field(1, tr("Data de naixement"), birth_edit);
    field(2, tr("Alçada (cm)"), height_edit);
    field(3, tr("Sexe"), sex_box);
    activity_box = new QComboBox(panel);
    for (const energy::ActivityLevel& level : energy::activity_levels())
        activity_box->addItem(level.name, level.factor);
    const fmt::TypedNumber factor =
        fmt::parse_typed(repo_.get_setting(setting_key::activity_level, QString()).toString());
    // A missing or unreadable stored factor is passed as 0.0. The level is then chosen by its
    // shown name; if no item carries that name, the first item stays selected.
    activity_box->setCurrentText(energy::activity_level(factor.value.value_or(0.0)).name);
    activity_box->setFixedWidth(char_width * 40 + 30);
    field(4, tr("Activitat física"), activity_box);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
}

void SettingsDialog::_build_goal(QWidget* panel, QVBoxLayout* column)
{
    add_section(panel, column, tr("OBJECTIU DE PES"));
    const int char_width = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    auto* goal_row = new QHBoxLayout();
    const QString stored_goal = repo_.get_setting(setting_key::goal_weight_kg, QString()).toString();
    const QString stored_rate = repo_.get_setting(setting_key::weekly_rate_kg, QString()).toString();
    // Stored text goes through parse_typed and back out through shown_general, so a blank or
    // unreadable stored value shows as an empty field.
    auto shown = [](const QString& stored) {
        const fmt::TypedNumber value = fmt::parse_typed(stored);
        return value.value ? fmt::shown_general(*value.value) : QString();
    };
    goal_edit = new QLineEdit(shown(stored_goal), panel);
    rate_edit = new QLineEdit(shown(stored_rate), panel);
    goal_edit->setFixedWidth(char_width * 8 + 12);
    rate_edit->setFixedWidth(char_width * 6 + 12);
    goal_row->addWidget(make_label(panel, tr("Pes objectiu (kg)"), ui_font(9, true), palette::caption));
    goal_row->addSpacing(10);
    goal_row->addWidget(goal_edit);
    goal_row->addSpacing(24);
    goal_row->addWidget(make_label(panel, tr("Ritme (kg per setmana)"), ui_font(9, true), palette::caption));
    goal_row->addSpacing(10);
    goal_row->addWidget(rate_edit);
    goal_row->addStretch(1);
    column->addLayout(goal_row);
    column->addSpacing(6);
    add_hint(panel, column,
             tr("Amb el sexe, l'edat, l'alçada, el pes i l'activitat es calcula l'objectiu de kcal suggerit "
                "(OBJECTIU DIARI i INFORMES). Buit = mantenir el pes. El ritme no pot passar de l'1 % del "
                "pes per setmana."),
             8);
}

void SettingsDialog::_build_repeat(QWidget* panel, QVBoxLayout* column, int repeat)
{
    add_section(panel, column, tr("MENÚ AUTOMÀTIC"));
    const int char_width = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    auto* repeat_row = new QHBoxLayout();
    repeat_row->addWidget(make_label(panel, tr("Dies per evitar repetir un aliment:"), ui_font(9),
                                     palette::caption));
    repeat_row->addSpacing(10);
    repeat_spin = new QSpinBox(panel);
    repeat_spin->setRange(0, 14);
    // A stored value outside 0 to 14 is clamped before it is shown, so 20 shows as 14. Saving then
    // writes the clamped value.
    repeat_spin->setValue(std::clamp(repeat, 0, 14));
    repeat_spin->setAlignment(Qt::AlignCenter);
    repeat_spin->setFixedWidth(char_width * 5 + 30);
    repeat_row->addWidget(repeat_spin);
    repeat_row->addStretch(1);
    column->addLayout(repeat_row);
    column->addSpacing(6);
    column->addWidget(make_label(
        panel,
        tr("0 = no controlar repeticions. El programa també controla varietat setmanal i grups proteics."),
        ui_font(8), palette::muted));
}

bool SettingsDialog::save()
{
    // The combo's item data is passed, not its translated text, so check_profile sees "Home",
    // "Dona" or empty.
    const auto checked = check_profile(name_edit->text(), birth_edit->text(), height_edit->text(),
                                       sex_box->currentData().toString(), today_);
    // The first refusal is shown and nothing is stored; the goal fields are not checked until the
    // profile passes.
    if (const QString* refusal = std::get_if<QString>(&checked)) {
        Messages::warning(this, tr("Dades de l'usuari"), *refusal);
        return false;
    }
    const ProfileInput& p = std::get<ProfileInput>(checked);
    std::optional<double> body_weight;
    try {
        // Asks for one row, so last() is the most recent weight. If no weight has been recorded,
        // the value stays empty.
        const QList<WeightRow> latest = repo_.recent_weights(1);
        if (!latest.isEmpty()) body_weight = latest.last().weight;
    } catch (const std::exception&) {
        // Without the weight the rate is checked against the goal weight; the
        // suggestion itself never goes past 1 % of the weight in any case.
    }
    // The body weight, possibly absent, bounds the weekly rate that check_goal_input accepts.
    const auto goal_checked = check_goal_input(goal_edit->text(), rate_edit->text(), body_weight);
    if (const QString* refusal = std::get_if<QString>(&goal_checked)) {
        Messages::warning(this, tr("Dades de l'usuari"), *refusal);
        return false;
    }
    const GoalInput& goal = std::get<GoalInput>(goal_checked);
    // An absent value is stored as an empty string, and a present one in fmt::shortest form.
    auto stored = [](std::optional<double> value) { return value ? fmt::shortest(*value) : QString(); };
    try {
        // These writes run one after another. An exception partway through leaves the earlier
        // writes in the store and skips the later ones.
        repo_.save_user_profile(p.name, p.birth_iso, p.sex, p.height_cm);
        // The activity factor is written with QString::number's default formatting, and the
        // constructor reads it back through parse_typed.
        repo_.set_setting(setting_key::activity_level, QString::number(activity_box->currentData().toDouble()));
        repo_.set_setting(setting_key::goal_weight_kg, stored(goal.goal_weight));
        repo_.set_setting(setting_key::weekly_rate_kg, stored(goal.weekly_rate));
        repo_.set_setting(setting_key::avoid_repeat_days, QString::number(repeat_spin->value()));
    } catch (const std::exception& e) {
        Messages::error(this, tr("Dades de l'usuari"),
                        tr("No s'han pogut guardar les dades.\n\n%1").arg(error_text(e)));
        return false;
    }
    // Accepted only after every write has succeeded. The caller reads the profile back only when
    // the dialog returns Accepted.
    accept();
    return true;
}
