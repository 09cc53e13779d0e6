#pragma once
// "Pes i mesures": the weight and five body measurements of the day shown,
// with a free note.
#include "engine/store/app_repository.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

class WeightDialog : public QDialog {
    Q_OBJECT
public:
    WeightDialog(QWidget* parent, const AppRepository& repo, const QString& day);
    // Checks and stores; false (a warning was shown) when a field is not a number.
    bool save();

    QLineEdit* weight_edit;
    QLineEdit* cintura_edit;
    QLineEdit* maluc_edit;
    QLineEdit* pit_edit;
    QLineEdit* cuixa_edit;
    QLineEdit* brac_edit;
    QPlainTextEdit* altres_text;

private:
    const AppRepository& repo_;
    QString day_;
};
