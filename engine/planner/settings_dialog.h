#pragma once
// "Configuració i dades de l'usuari": the person's data and the number of
// days the automatic menu avoids repeating a food.
#include "engine/store/app_repository.h"

#include <QDate>
#include <QDialog>

#include <optional>
#include <variant>

class QComboBox;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;

struct ProfileInput {
    QString name;
    QString birth_iso;  // empty when not given
    QString sex;        // empty, "Home" or "Dona"
    std::optional<double> height_cm;
};

// Checks the four fields as typed (trimmed first); the refusal text, or the
// values to store.
std::variant<QString, ProfileInput> check_profile(const QString& name, const QString& birth, const QString& height,
                                                  const QString& sex_choice, const QDate& today);

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(QWidget* parent, const AppRepository& repo, const QDate& today);
    // Checks, stores and closes; false (a warning was shown) when refused.
    bool save();

    QLineEdit* name_edit;
    QLineEdit* birth_edit;
    QLineEdit* height_edit;
    QComboBox* sex_box;
    // The body's side of the suggested kcal target.
    QComboBox* activity_box;
    QLineEdit* goal_edit;
    QLineEdit* rate_edit;
    QSpinBox* repeat_spin;

private:
    // The panel's three parts, top to bottom.
    void _build_profile(QWidget* panel, QVBoxLayout* column, const UserProfile& profile);
    void _build_goal(QWidget* panel, QVBoxLayout* column);
    void _build_repeat(QWidget* panel, QVBoxLayout* column, int repeat);

    const AppRepository& repo_;
    QDate today_;
};
