/*
 * Builds a modal dialog for one day. On construction it reads that day's weight, its measurements
 * and the latest weight ever recorded, and fills editable fields with them. On GUARDAR, save
 * checks all six number fields before it writes anything. It then stores or deletes the weight,
 * and stores the measurements with the note, through the repository reference. That reference must
 * outlive the dialog. A repository failure keeps the dialog open with everything that was typed.
 */
#include "engine/reports/weight_dialog.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/palette.h"
#include "engine/reports/weight_history.h"
#include "engine/widgets/widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

WeightDialog::WeightDialog(QWidget* parent, const AppRepository& repo, const QString& day)
    : QDialog(parent), repo_(repo), day_(day)
{
    setWindowTitle(tr("Pes i mesures"));
    setModal(true);
    resize(520, 500);
    setObjectName(QStringLiteral("weight_dialog"));
    setStyleSheet(QStringLiteral("QDialog#weight_dialog { background: #F5F7FA; }"));

    // Only the single most recent weight, used nowhere but in the placeholder hint.
    const QList<WeightRow> latest = repo.recent_weights(1);
    const std::optional<double> own_weight = repo.load_weight(day);
    const std::optional<MeasurementRow> measures = repo.load_measurements(day);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("weight_panel"));
    panel->setStyleSheet(QStringLiteral("QFrame#weight_panel { background: white; border: none; }"));
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 18, 18, 18);
    column->addWidget(make_label(panel, tr("PES I MESURES"), ui_font(14, true), palette::heading));
    column->addSpacing(8);

    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(12);
    // Each call puts a caption in column 0 and an edit in column 1 of the given row. It returns
    // the edit so the public pointers can be read later by save.
    auto field = [&](int row, const QString& text, const QString& initial) {
        grid->addWidget(make_label(panel, text, ui_font(9, true), palette::caption), row, 0);
        auto* edit = new QLineEdit(initial, panel);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    // Only the day's own weight fills the field: the last weight ever
    // recorded is a hint, or saving a waist alone would store a weigh-in
    // that never happened.
    weight_edit = field(0, tr("Pes (kg)"), measure_text(own_weight));
    if (!own_weight && !latest.isEmpty())
        weight_edit->setPlaceholderText(
            tr("Últim: %1 kg (%2)").arg(measure_text(latest.last().weight), dmy(latest.last().day)));
    // When the day has no measurements, every field gets nullopt, which measure_text shows as
    // empty. A stored zero is shown empty too.
    cintura_edit = field(1, tr("Cintura (cm)"), measure_text(measures ? measures->cintura : std::nullopt));
    maluc_edit = field(2, tr("Maluc (cm)"), measure_text(measures ? measures->maluc : std::nullopt));
    pit_edit = field(3, tr("Pit (cm)"), measure_text(measures ? measures->pit : std::nullopt));
    cuixa_edit = field(4, tr("Cuixa (cm)"), measure_text(measures ? measures->cuixa : std::nullopt));
    brac_edit = field(5, tr("Braç (cm)"), measure_text(measures ? measures->brac : std::nullopt));
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addSpacing(8);
    column->addWidget(make_label(panel, tr("Altres / nota"), ui_font(9, true), palette::caption));
    // The note starts with the stored text, or empty when the day has no measurements row.
    altres_text = new QPlainTextEdit(measures ? measures->altres : QString(), panel);
    altres_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Room for four text lines plus 14 px for the frame and document margins.
    altres_text->setFixedHeight(altres_text->fontMetrics().lineSpacing() * 4 + 14);
    column->addWidget(altres_text);
    column->addStretch(1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    QPushButton* cancel = flat_button(panel, tr("CANCEL·LAR"), nullptr);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* save_button = flat_button(panel, tr("GUARDAR"), nullptr, true);
    // The bool that save returns is not used by the button. Only the dialog's accept or its
    // staying open matters here.
    connect(save_button, &QPushButton::clicked, this, guarded([this]() { save(); }));
    buttons->addWidget(cancel);
    buttons->addSpacing(6);
    buttons->addWidget(save_button);
    column->addLayout(buttons);
    center_window(this);
}

bool WeightDialog::save()
{
    QList<FieldValue> values;
    // The order of this list fixes the indexes used below: 0 is the weight, 1 cintura, 2 maluc, 3
    // pit, 4 cuixa, 5 brac. Reordering it would store values in the wrong places.
    for (QLineEdit* edit : {weight_edit, cintura_edit, maluc_edit, pit_edit, cuixa_edit, brac_edit}) {
        values << parse_measure(edit->text());
        // The first field that is not a number stops the save before any repository call, so a
        // refused form leaves the stored data as it was.
        if (!values.last().ok) {
            Messages::warning(this, tr("Pes i mesures"), tr("Hi ha algun valor que no és un número correcte."));
            return false;
        }
    }
    try {
        // An empty field parses as ok with no value, which takes the delete branch.
        if (values[0].value)
            repo_.save_weight(day_, *values[0].value);
        else
            repo_.delete_weight(day_);  // an emptied field takes the day's weight away
        // Measurements are written even when all five are empty. The note is stored trimmed.
        repo_.save_measurements(day_, values[1].value, values[2].value, values[3].value, values[4].value,
                                values[5].value, altres_text->toPlainText().trimmed());
    } catch (const std::exception& e) {
        // What was typed stays in the dialog so that it can be saved again.
        Messages::error(this, tr("Pes i mesures"),
                        tr("No s'han pogut guardar el pes i les mesures.\n\n%1").arg(error_text(e)));
        return false;
    }
    // The dialog closes as accepted only after both writes have returned without throwing.
    accept();
    return true;
}
