/*
 * Builds the modal form that adds one of the person's own foods or edits one that exists, and
 * writes it to the personal database. The constructor fills every field from `existing_` when it
 * is set, or from defaults otherwise; the four main figures sit in the grid, while the other
 * nutrients go into a hidden scroll area built by `_more_nutrients`. On save, `food_from_form`
 * reads each field through `_num` or `_optional_num`, which throw on bad text, and the food is
 * stored through `PersonalFoods`. The pantry mark is then applied to the returned code. Any
 * exception keeps the dialog open and shows an error box.
 */
#include "engine/shopping/new_food_dialog.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/nutrients/nutrient_table.h"
#include "engine/widgets/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The five figures the form always asks for; the others are optional.
const QStringList MAIN_COLUMNS = {col::PROTEINAS, col::HIDRATOS, col::FIBRA, col::GRASA};

// An absent amount becomes empty text, not "0", so a nutrient with no figure shows as a blank
// field.
QString amount_text(const std::optional<double>& amount) { return amount ? fmt::shown_general(*amount) : QString(); }

}  // namespace

NewFoodDialog::NewFoodDialog(QWidget* parent, const FoodRepository& foods, QString diet_name,
                             std::optional<OwnFood> existing)
    : QDialog(parent), foods_(foods), diet_name_(std::move(diet_name)), existing_(std::move(existing))
{
    setWindowTitle(existing_ ? tr("Editar aliment propi") : tr("Afegir aliment nou"));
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
    grid->addWidget(make_label(host, existing_ ? tr("EDITAR ALIMENT PROPI") : tr("AFEGIR ALIMENT PROPI"),
                               ui_font(14, true), palette::heading),
                    row++, 0, 1, 2);
    QLabel* note = make_label(host,
                              tr("Les dades nutricionals són per 100 g de porció comestible. L'aliment es guarda a "
                                 "les teves dades (no al cartutx %1) i surt a les cerques marcat com a «propi».")
                                  .arg(diet_name_),
                              ui_font(9), palette::muted);
    note->setWordWrap(true);
    note->setContentsMargins(0, 0, 0, 8);
    grid->addWidget(note, row++, 0, 1, 2);

    // `row` is the next free grid row, and each call advances it, so the rows appear in the order
    // the calls are made.
    auto add_row = [&](const QString& text, QWidget* field) {
        grid->addWidget(make_label(host, text, ui_font(9, true), palette::caption), row, 0);
        grid->addWidget(field, row++, 1);
    };
    // With `blank_first` false, a new food starts on the first category. An edited food starts on
    // its stored category, which is added to the list if the cartridge no longer has it.
    category = category_combo(host, foods_, existing_ ? existing_->category : QString(), false);
    add_row(tr("Categoria"), category);
    // A new food has no code until `save_food` returns one, so the label holds a note instead.
    code = make_label(host, existing_ ? existing_->code : tr("es dona en guardar"), ui_font(9), palette::muted);
    add_row(tr("Codi"), code);
    auto field = [&](const QString& initial) { return new QLineEdit(initial, host); };
    // For a new food the four main fields start at "0". For an edited food an absent amount shows
    // empty, and `_num` reads that back as 0.
    const auto amount = [this](const QString& column, const QString& fallback) { return _amount(column, fallback); };
    name_ca = field(existing_ ? existing_->name_ca : QString());
    add_row(tr("Nom català"), name_ca);
    name_es = field(existing_ ? existing_->name_es : QString());
    add_row(tr("Nom castellà"), name_es);
    kcal = field(existing_ ? fmt::general(existing_->kcal) : QString());
    add_row(tr("kcal / 100 g"), kcal);
    protein = field(amount(col::PROTEINAS, QStringLiteral("0")));
    add_row(tr("Proteïnes g / 100 g"), protein);
    carbs = field(amount(col::HIDRATOS, QStringLiteral("0")));
    add_row(tr("Hidrats g / 100 g"), carbs);
    fiber = field(amount(col::FIBRA, QStringLiteral("0")));
    add_row(tr("Fibra g / 100 g"), fiber);
    fat = field(amount(col::GRASA, QStringLiteral("0")));
    add_row(tr("Greix g / 100 g"), fat);
    portion = field(existing_ && existing_->portion_g ? fmt::general(*existing_->portion_g) : QString());
    portion->setPlaceholderText(tr("opcional"));
    add_row(tr("Ració habitual (g)"), portion);
    frequency = new QComboBox(host);
    frequency->addItems({FREQ_HABITUAL, FREQ_WEEKLY, FREQ_OCCASIONAL});
    // `findText` gives -1 when the stored frequency is none of the three offered; `max` turns that
    // into 0, so the first entry is chosen.
    frequency->setCurrentIndex(existing_ ? std::max(0, frequency->findText(existing_->frequency)) : 0);
    add_row(tr("Freqüència"), frequency);
    panel->addLayout(grid);

    // `more_box` is set before the toggle button exists; its lambda reads `more_box` at click
    // time, not when it is built.
    more_box = _more_nutrients(host);
    panel->addWidget(
        flat_button(host, tr("MÉS NUTRIENTS (OPCIONAL)"), [this]() { more_box->setVisible(!more_box->isVisible()); }));
    panel->addWidget(more_box, 1);

    add_to_pantry = new QCheckBox(tr("Ara mateix el tinc a casa: afegir-lo també al rebost"), host);
    add_to_pantry->setChecked(_starts_at_home());
    panel->addWidget(add_to_pantry);
    automatic = new QCheckBox(tr("El menú automàtic el pot fer servir (com un aliment de la seva categoria)"), host);
    // Only an existing food whose flag is set starts ticked; a new food always starts unticked.
    automatic->setChecked(existing_ && existing_->automatic);
    panel->addWidget(automatic);
    panel->addStretch(1);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(4);
    buttons->addStretch(1);
    buttons->addWidget(flat_button(host, tr("CANCEL·LAR"), [this]() { reject(); }));
    buttons->addWidget(flat_button(
        host, tr("GUARDAR ALIMENT"), [this]() { save(); }, true));
    panel->addLayout(buttons);
}

QString NewFoodDialog::_amount(const QString& column, const QString& fallback) const
{
    if (!existing_) return fallback;
    // `nutrient_index` maps the column name to its slot in the food's nutrient array.
    return amount_text(existing_->nutrients[size_t(nutrient_index(column))]);
}

QWidget* NewFoodDialog::_more_nutrients(QWidget* host)
{
    // The other nutrients, optional: an empty field means "no figure", as a
    // blank does in the cartridge, so it does not count as zero.
    auto* box = new QScrollArea(host);
    auto* inner = new QWidget();
    auto* grid = new QGridLayout(inner);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    int cell = 0;
    for (const NutrientSpec& nutrient : NUTRIENT_SPECS) {
        // The four main columns already have fields in the grid, so each nutrient gets exactly one
        // field.
        if (MAIN_COLUMNS.contains(nutrient.column)) continue;
        auto* edit = new QLineEdit(_amount(nutrient.column, QString()), inner);
        edit->setPlaceholderText(tr("sense dada"));
        grid->addWidget(make_label(inner, tr("%1 (%2 / 100 g)").arg(nutrient.label(), nutrient.unit), ui_font(8, true),
                                   palette::caption),
                        cell / 2, (cell % 2) * 2);
        grid->addWidget(edit, cell / 2, (cell % 2) * 2 + 1);
        // Each field is kept with its column, so `food_from_form` writes it back to the right
        // slot.
        more << std::make_pair(nutrient.column, edit);
        ++cell;
    }
    box->setWidget(inner);
    box->setWidgetResizable(true);
    box->setVisible(false);
    return box;
}

bool NewFoodDialog::_starts_at_home() const
{
    if (!existing_) return true;
    try {
        // The text search can return other foods whose text contains the code, so only an exact
        // code match counts as being at home.
        for (const FoodRow& row : foods_.search({.text = existing_->code, .only_pantry = true, .limit = -1}))
            if (row.code() == existing_->code) return true;
    } catch (const std::exception&) {
        // Without a readable pantry the box starts off; saving sets it as ticked.
    }
    return false;
}

QComboBox* category_combo(QWidget* parent, const FoodRepository& foods, const QString& stored, bool blank_first)
{
    auto* combo = new QComboBox(parent);
    if (blank_first) combo->addItem(QString());
    try {
        combo->addItems(foods.categories());
    } catch (const std::exception&) {
        // An unreadable cartridge leaves the list short; the food can still be saved.
    }
    // The stored category is the internal one, so it is turned into its visible name before it is
    // looked up or added.
    if (!stored.isEmpty()) {
        const QString shown = categoria_visible(stored);
        if (combo->findText(shown) < 0) combo->addItem(shown);
        combo->setCurrentText(shown);
    } else if (combo->count() > 0) {
        // With `blank_first` true, index 0 is the empty entry.
        combo->setCurrentIndex(0);
    }
    return combo;
}

double NewFoodDialog::_num(const QString& text, const QString& field)
{
    return _optional_num(text, field).value_or(0.0);
}

std::optional<double> NewFoodDialog::_optional_num(const QString& text, const QString& field)
{
    const fmt::TypedNumber typed = fmt::parse_typed(text);
    // Empty text is not an error: `parse_typed` gives ok with no value, which returns nullopt here
    // and becomes 0 in `_num`. Zero is accepted, and only a negative value is refused.
    if (!typed.ok) throw AppError(tr("Valor incorrecte a %1.").arg(field));
    if (!typed.value) return std::nullopt;
    const double value = *typed.value;
    if (value < 0) throw AppError(tr("%1 no pot ser negatiu.").arg(field));
    return value;
}

OwnFood NewFoodDialog::food_from_form() const
{
    // Starting from the existing food keeps its code and any field the form does not show.
    OwnFood food = existing_.value_or(OwnFood{});
    food.kcal = _num(kcal->text(), tr("kcal"));
    const std::pair<QString, QLineEdit*> main[] = {
        {col::PROTEINAS, protein}, {col::HIDRATOS, carbs}, {col::FIBRA, fiber}, {col::GRASA, fat}};
    const QString names[] = {tr("proteïnes"), tr("hidrats"), tr("fibra"), tr("greix")};
    for (int i = 0; i < 4; ++i)
        food.nutrients[size_t(nutrient_index(main[i].first))] = _num(main[i].second->text(), names[i]);
    // Unlike the main four, an empty optional field stores "no figure" rather than 0.
    for (const auto& [column, edit] : more)
        food.nutrients[size_t(nutrient_index(column))] =
            _optional_num(edit->text(), NUTRIENT_SPECS[nutrient_index(column)].label().toLower());
    const std::optional<double> grams = _optional_num(portion->text(), tr("ració"));
    // A portion of 0, or an empty field, both leave the food with no habitual portion.
    food.portion_g = grams && *grams > 0 ? grams : std::nullopt;
    food.name_ca = name_ca->text().simplified();
    food.name_es = name_es->text().simplified();
    // A food typed with only a Spanish name gets it as its Catalan name too; if both are empty,
    // both stay empty.
    if (food.name_ca.isEmpty()) food.name_ca = food.name_es;
    // `categoria_interna` turns the visible name back into the stored form that `category_combo`
    // received.
    food.category = categoria_interna(category->currentText());
    food.frequency = frequency->currentText();
    food.automatic = automatic->isChecked();
    return food;
}

void NewFoodDialog::save()
{
    try {
        const OwnFood food = food_from_form();
        // `saved_code_` is set before the pantry step. If `set_pantry` throws, the food is already
        // saved, but the dialog stays open with the error.
        saved_code_ = PersonalFoods(foods_.app_db()).save_food(food);
        // Ticked marks the food at home. Unticked clears the mark only for an existing food; a new
        // food that is left unticked is not touched.
        if (add_to_pantry->isChecked())
            foods_.set_pantry(saved_code_, true);
        else if (existing_)
            foods_.set_pantry(saved_code_, false);
        accept();
    } catch (const std::exception& e) {
        Messages::error(this, tr("Afegir aliment"), error_text(e));
    }
}
