/*
 * Records one blood-test result for the nutrient of a table row. The constructor reads the latest
 * stored results to prefill the unit and show the last saved value, and builds the page through
 * the shared editor helpers with GUARDAR wired to save(). save() validates the date and the value,
 * adds the result to the repository and accepts, which is the caller's cue to recalculate.
 */
#include "engine/nutrition/nutrition_lab_dialog.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/nutrients/nutrition_rules.h"
#include "engine/nutrition/nutrition_editor.h"
#include "engine/widgets/widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NutritionLabDialog::NutritionLabDialog(QWidget* parent, const AppRepository& repo, const NutritionRow& row,
                                       const QDate& today)
    : QDialog(parent), repo_(repo), row_(row)
{
    using namespace nutrition_ui;
    setWindowTitle(tr("Dada d'analítica"));
    setModal(true);
    setFixedSize(520, 380);

    // Only the latest result per nutrient is fetched; a row without one leaves `last` empty and
    // gets no last-value line.
    const QMap<QString, LabResult> latest = repo.latest_lab_results();
    const std::optional<LabResult> last =
        latest.contains(row.ref_key) ? std::optional<LabResult>(latest[row.ref_key]) : std::nullopt;
    // The unit follows the last stored result; without one it falls back to the default-units
    // table for the key.
    const QString unit = last ? last->unit : LAB_DEFAULT_UNITS.value(row.ref_key);

    const EditorPage page =
        editor_page(this, QStringLiteral("lab"), tr("ANÀLISI (SANG) · %1").arg(row.label.toUpper()),
                    tr("Copia el valor i la unitat tal com surten a l'analítica. Aquesta dada es guarda "
                       "separada del que menges i NO modifica el semàfor dels aliments."));
    // The date starts as today in dd/mm/yyyy, the form save() parses.
    date_edit = editor_entry(page, 0, tr("DATA"), dmy(today), 18);
    value_edit = editor_entry(page, 1, tr("VALOR"), QString(), 18);
    unit_edit = editor_entry(page, 2, tr("UNITAT"), unit, 18);
    note_edit = editor_entry(page, 3, tr("NOTA"), QString(), 30);
    if (last) {
        // Stored dates are ISO; one that does not parse is shown exactly as stored.
        const std::optional<QDate> date = parse_iso(last->analysis_date);
        last_lbl = make_label(
            page.panel,
            tr("Última guardada: %1 %2 · %3")
                .arg(format_nutrient(last->value, QString()), last->unit, date ? dmy(*date) : last->analysis_date),
            ui_font(9), palette::caption);
        page.column->addWidget(last_lbl);
    }
    page.column->addStretch(1);

    editor_buttons(this, page, [this]() { save(); });

    center_window(this);
}

bool NutritionLabDialog::save()
{
    const QString title = tr("Analítica");
    const std::optional<QDate> date = parse_dmy(date_edit->text());
    if (!date) {
        Messages::warning(this, title, tr("La data ha de ser dd/mm/aaaa."));
        return false;
    }
    const TypedLimit value = parse_limit(value_edit->text());
    // A blank value is refused as well, not only text that is not a number.
    if (!value.ok || !value.value) {
        Messages::warning(this, title, tr("Escriu un valor numèric."));
        return false;
    }
    try {
        // The date is stored in ISO form, with unit and note trimmed; a store error is shown and
        // leaves the dialog open.
        repo_.add_lab_result(row_.ref_key, date->toString(Qt::ISODate), *value.value, unit_edit->text().trimmed(),
                             note_edit->text().trimmed());
    } catch (const std::exception& e) {
        Messages::error(this, title, error_text(e));
        return false;
    }
    accept();
    return true;
}
