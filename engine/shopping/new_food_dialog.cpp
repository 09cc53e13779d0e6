#include "engine/shopping/new_food_dialog.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/widgets/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

NewFoodDialog::NewFoodDialog(QWidget* parent, const FoodRepository& foods, QString diet_name)
    : QDialog(parent), foods_(foods), diet_name_(std::move(diet_name))
{
    setWindowTitle(QStringLiteral("Afegir aliment nou"));
    resize(620, 610);
    setMinimumSize(580, 560);
    setModal(true);

    QVBoxLayout* panel = page_panel(this, 12, 22, 18);
    QWidget* host = panel->parentWidget();
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(1, 1);
    int row = 0;
    grid->addWidget(make_label(host, QStringLiteral("AFEGIR ALIMENT A LA BASE"), ui_font(14, true),
                               palette::heading),
                    row++, 0, 1, 2);
    QLabel* note = make_label(host, QStringLiteral("Les dades nutricionals són per 100 g de porció comestible."),
                              ui_font(9), palette::muted);
    note->setContentsMargins(0, 0, 0, 8);
    grid->addWidget(note, row++, 0, 1, 2);

    auto add_row = [&](const QString& text, QWidget* field) {
        grid->addWidget(make_label(host, text, ui_font(9, true), palette::caption), row, 0);
        grid->addWidget(field, row++, 1);
    };
    category = new QComboBox(host);
    try {
        category->addItems(foods_.categories());
    } catch (const std::exception&) {
        // An unreadable cartridge leaves the list empty; saving is refused anyway.
    }
    if (category->count() > 0) category->setCurrentIndex(0);
    add_row(QStringLiteral("Categoria"), category);
    auto field = [&](const QString& initial) {
        auto* edit = new QLineEdit(initial, host);
        return edit;
    };
    code = field(QString());
    add_row(QStringLiteral("Codi UCM"), code);
    name_es = field(QString());
    add_row(QStringLiteral("Nom castellà"), name_es);
    name_ca = field(QString());
    add_row(QStringLiteral("Nom català"), name_ca);
    kcal = field(QString());
    add_row(QStringLiteral("kcal / 100 g"), kcal);
    protein = field(QStringLiteral("0"));
    add_row(QStringLiteral("Proteïnes g / 100 g"), protein);
    carbs = field(QStringLiteral("0"));
    add_row(QStringLiteral("Hidrats g / 100 g"), carbs);
    fiber = field(QStringLiteral("0"));
    add_row(QStringLiteral("Fibra g / 100 g"), fiber);
    fat = field(QStringLiteral("0"));
    add_row(QStringLiteral("Greix g / 100 g"), fat);
    frequency = new QComboBox(host);
    frequency->addItems({FREQ_HABITUAL, FREQ_WEEKLY, FREQ_OCCASIONAL});
    frequency->setCurrentIndex(0);
    add_row(QStringLiteral("Freqüència"), frequency);
    add_to_pantry = new QCheckBox(QStringLiteral("Ara mateix el tinc a casa: afegir-lo també al rebost"), host);
    add_to_pantry->setChecked(true);
    grid->addWidget(add_to_pantry, row++, 0, 1, 2);
    panel->addLayout(grid);
    panel->addStretch(1);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(4);
    buttons->addStretch(1);
    buttons->addWidget(flat_button(host, QStringLiteral("CANCEL·LAR"), [this]() { reject(); }));
    buttons->addWidget(flat_button(host, QStringLiteral("GUARDAR ALIMENT"), [this]() { save(); }, true));
    panel->addLayout(buttons);
}

double NewFoodDialog::_num(const QString& text, const QString& field)
{
    const fmt::TypedNumber typed = fmt::parse_typed(text);
    if (!typed.ok) throw AppError(QStringLiteral("Valor incorrecte a ") + field + QStringLiteral("."));
    if (!typed.value) return 0.0;
    const double value = *typed.value;
    if (value < 0) throw AppError(field + QStringLiteral(" no pot ser negatiu."));
    return value;
}

void NewFoodDialog::save()
{
    try {
        const double k = _num(kcal->text(), QStringLiteral("kcal"));
        const double p = _num(protein->text(), QStringLiteral("proteïnes"));
        const double c = _num(carbs->text(), QStringLiteral("hidrats"));
        const double fi = _num(fiber->text(), QStringLiteral("fibra"));
        const double fa = _num(fat->text(), QStringLiteral("greix"));
        foods_.insert_food(code->text().trimmed(), categoria_interna(category->currentText()), name_es->text().trimmed(),
                           name_ca->text().trimmed(), k, p, c, fi, fa, frequency->currentText(),
                           add_to_pantry->isChecked());
    } catch (const std::exception& e) {
        Messages::error(this, QStringLiteral("Afegir aliment"), error_text(e));
    }
}
