#pragma once
// "Afegir aliment nou": a form for a new food of the base. The engine never
// writes the cartridge, so after the numbers are checked the answer is always
// the cartridge's refusal; the form keeps what was typed.
#include <QDialog>
#include <QString>

class FoodRepository;
class QCheckBox;
class QComboBox;
class QLineEdit;

class NewFoodDialog : public QDialog {
public:
    NewFoodDialog(QWidget* parent, const FoodRepository& foods, QString diet_name);

    // A number field: decimal comma accepted, empty is 0; throws AppError
    // "Valor incorrecte a <field>." or "<field> no pot ser negatiu.".
    static double _num(const QString& text, const QString& field);
    // Checks the numbers and hands the food to the base; every refusal is
    // shown in the "Afegir aliment" box and the dialog stays open.
    void save();

    QComboBox* category = nullptr;
    QLineEdit* code = nullptr;
    QLineEdit* name_es = nullptr;
    QLineEdit* name_ca = nullptr;
    QLineEdit* kcal = nullptr;
    QLineEdit* protein = nullptr;
    QLineEdit* carbs = nullptr;
    QLineEdit* fiber = nullptr;
    QLineEdit* fat = nullptr;
    QComboBox* frequency = nullptr;
    QCheckBox* add_to_pantry = nullptr;

private:
    const FoodRepository& foods_;
    QString diet_name_;
};
