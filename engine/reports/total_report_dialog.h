#pragma once
// "Informe total": the two dates of the total report, then the PDF.
#include "engine/foundation/engine_context.h"
#include "engine/store/app_repository.h"

#include <QDialog>

class QLineEdit;

class TotalReportDialog : public QDialog {
public:
    // `first` and `last` are the dates of the first and last record (ISO).
    TotalReportDialog(QWidget* parent, const EngineContext& context, const AppRepository& repo, const QString& first,
                      const QString& last);

    // "TOT EL PERÍODE": both bounds back, the first entry focused and selected.
    void whole_period();
    // "CREAR PDF": checks the dates, writes the PDF, closes and opens it.
    // False when something was refused or failed (a box was shown and the
    // dialog stays open).
    bool create_pdf();

    QLineEdit* from_edit = nullptr;
    QLineEdit* to_edit = nullptr;
    QString created_path;  // the last PDF written

private:
    const EngineContext& context_;
    const AppRepository& repo_;
    QString first_;
    QString last_;
};

// Opens the date dialog over `parent` (modal). Without any stored record it
// only tells so.
void open_total_report_dialog(QWidget* parent, const EngineContext& context, const AppRepository& repo);
