#pragma once
// "Afegir aliment nou": a food of the person's own, saved in the personal
// database (the cartridge is shared and replaced by new versions, so it is
// never written). The same form edits an own food that already exists.
#include "engine/cartridge/own_foods.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class FoodRepository;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// A read-only list of the diet's categories (visible names) with the stored
// Spanish category `stored` chosen; one the cartridge no longer has is added,
// so that editing never loses it. `blank_first`: an empty first entry, for
// "no category".
QComboBox* category_combo(QWidget* parent, const FoodRepository& foods, const QString& stored, bool blank_first);

class NewFoodDialog : public QDialog {
    Q_OBJECT
public:
    // `existing` set: the form edits that food; otherwise it adds a new one.
    NewFoodDialog(QWidget* parent, const FoodRepository& foods, QString diet_name,
                  std::optional<OwnFood> existing = std::nullopt);

    // A number field: decimal comma accepted, empty is 0; throws AppError
    // "Valor incorrecte a <field>." or "<field> no pot ser negatiu.".
    static double _num(const QString& text, const QString& field);
    // The same for a field that may stay empty (absent then).
    static std::optional<double> _optional_num(const QString& text, const QString& field);
    // The food the form describes; throws the first refusal.
    OwnFood food_from_form() const;
    // Checks the form and saves the food; every refusal is shown in the
    // "Afegir aliment" box and the dialog stays open with what was typed.
    // On success the dialog is accepted and saved_code() names the food.
    void save();
    const QString& saved_code() const { return saved_code_; }

    QComboBox* category = nullptr;
    QLabel* code = nullptr;
    QLineEdit* name_es = nullptr;
    QLineEdit* name_ca = nullptr;
    QLineEdit* kcal = nullptr;
    QLineEdit* protein = nullptr;
    QLineEdit* carbs = nullptr;
    QLineEdit* fiber = nullptr;
    QLineEdit* fat = nullptr;
    QLineEdit* portion = nullptr;
    QComboBox* frequency = nullptr;
    QCheckBox* add_to_pantry = nullptr;
    QCheckBox* automatic = nullptr;
    // The other nutrients per 100 g, in the nutrient table's order, each
    // with its column; hidden until "MÉS NUTRIENTS" is pressed.
    QList<std::pair<QString, QLineEdit*>> more;
    QWidget* more_box = nullptr;

private:
    // The stored amount of `column` as typed text, or `fallback` for a new food.
    QString _amount(const QString& column, const QString& fallback) const;
    // The optional nutrients, one field each, in a scroll area shown on demand.
    QWidget* _more_nutrients(QWidget* host);
    // Whether the food is in the pantry: a new one is, by default.
    bool _starts_at_home() const;

    const FoodRepository& foods_;
    QString diet_name_;
    std::optional<OwnFood> existing_;
    QString saved_code_;
};
