#pragma once
// "Menjar / dia": the person's own daily limits for one nutrient, which the
// status then uses instead of the general reference.
#include "engine/nutrition/nutrition_period.h"
#include "engine/store/app_repository.h"

#include <QDialog>

class QLineEdit;

class NutritionReferenceDialog : public QDialog {
    Q_OBJECT
public:
    // `screen_target` is the kcal target on screen (0: none), which the
    // general reference shown as a starting point is derived from.
    NutritionReferenceDialog(QWidget* parent, const AppRepository& repo, const NutritionRow& row, int screen_target);

    // "GUARDAR": checks the limits, stores them and accepts. False (a warning
    // was shown, nothing stored) when they are refused.
    bool save();
    // "VALOR ORIGINAL": drops the person's limits and accepts.
    bool restore_original();

    QLineEdit* min_edit = nullptr;
    QLineEdit* max_edit = nullptr;
    QLineEdit* unit_edit = nullptr;

private:
    const AppRepository& repo_;
    NutritionRow row_;
};
