#pragma once
// "Dada d'analítica": one blood-test result for a nutrient. It is kept apart
// from what was eaten and never changes the status.
#include "engine/nutrition/nutrition_period.h"
#include "engine/store/app_repository.h"

#include <QDialog>

class QLabel;
class QLineEdit;

class NutritionLabDialog : public QDialog {
    Q_OBJECT
public:
    NutritionLabDialog(QWidget* parent, const AppRepository& repo, const NutritionRow& row, const QDate& today);

    // "GUARDAR": checks the date and the value, stores the result and
    // accepts. False (a warning was shown, nothing stored) when refused.
    bool save();

    QLineEdit* date_edit = nullptr;
    QLineEdit* value_edit = nullptr;
    QLineEdit* unit_edit = nullptr;
    QLineEdit* note_edit = nullptr;
    QLabel* last_lbl = nullptr;  // null without a stored result

private:
    const AppRepository& repo_;
    NutritionRow row_;
};
