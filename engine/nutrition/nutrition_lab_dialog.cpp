#include "engine/nutrition/nutrition_lab_dialog.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/foundation/vocabulary.h"
#include "engine/nutrition/nutrition_rules.h"

#include <QFrame>
#include <QGridLayout>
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
    setWindowTitle(QStringLiteral("Dada d'analítica"));
    setModal(true);
    setFixedSize(520, 380);
    setObjectName(QStringLiteral("lab_dialog"));
    setStyleSheet(QStringLiteral("QDialog#lab_dialog { background: #F5F7FA; }"));

    const QMap<QString, LabResult> latest = repo.latest_lab_results();
    const std::optional<LabResult> last =
        latest.contains(row.ref_key) ? std::optional<LabResult>(latest[row.ref_key]) : std::nullopt;
    const QString unit = last ? last->unit : LAB_DEFAULT_UNITS.value(row.ref_key);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("lab_panel"));
    panel->setStyleSheet(QStringLiteral("QFrame#lab_panel { background: white; border: none; }"));
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 16, 18, 16);
    column->addWidget(label(panel, QStringLiteral("ANÀLISI (SANG) · ") + row.label.toUpper(), text_font(13, true),
                            QStringLiteral("#173B73")));
    auto* hint = label(panel,
                       QStringLiteral("Copia el valor i la unitat tal com surten a l'analítica. Aquesta dada es guarda "
                                      "separada del que menges i NO modifica el semàfor dels aliments."),
                       text_font(9), QStringLiteral("#6B7280"));
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addSpacing(6);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    auto entry = [&](int r, const QString& caption, const QString& text, int chars) {
        grid->addWidget(label(panel, caption, text_font(9, true), QStringLiteral("#20252B")), r, 0);
        auto* edit = new QLineEdit(text, panel);
        edit->setFont(text_font(10));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
        grid->addWidget(edit, r, 1, Qt::AlignLeft);
        return edit;
    };
    date_edit = entry(0, QStringLiteral("DATA"), dmy(today), 18);
    value_edit = entry(1, QStringLiteral("VALOR"), QString(), 18);
    unit_edit = entry(2, QStringLiteral("UNITAT"), unit, 18);
    note_edit = entry(3, QStringLiteral("NOTA"), QString(), 30);
    column->addLayout(grid);
    if (last) {
        const std::optional<QDate> date = parse_iso(last->analysis_date);
        last_lbl = label(panel,
                         QStringLiteral("Última guardada: ") + format_nutrient(last->value, QString()) +
                             QLatin1Char(' ') + last->unit + QStringLiteral(" · ") +
                             (date ? dmy(*date) : last->analysis_date),
                         text_font(9), QStringLiteral("#334155"));
        column->addWidget(last_lbl);
    }
    column->addStretch(1);

    auto* buttons = new QHBoxLayout();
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

bool NutritionLabDialog::save()
{
    const QString title = QStringLiteral("Analítica");
    const std::optional<QDate> date = parse_dmy(date_edit->text());
    if (!date) {
        Messages::warning(this, title, QStringLiteral("La data ha de ser dd/mm/aaaa."));
        return false;
    }
    const TypedLimit value = parse_limit(value_edit->text());
    if (!value.ok || !value.value) {
        Messages::warning(this, title, QStringLiteral("Escriu un valor numèric."));
        return false;
    }
    try {
        repo_.add_lab_result(row_.ref_key, date->toString(Qt::ISODate), *value.value, unit_edit->text().trimmed(),
                             note_edit->text().trimmed());
    } catch (const std::exception& e) {
        Messages::error(this, title, error_text(e));
        return false;
    }
    accept();
    return true;
}
