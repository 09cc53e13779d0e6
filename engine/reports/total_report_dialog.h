#pragma once
// "Informe total": the two dates of the total report, then the PDF.
#include "engine/foundation/engine_context.h"
#include "engine/store/app_repository.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <utility>

class QLineEdit;

class TotalReportDialog : public QDialog {
    Q_OBJECT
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
    // "EXPORTAR": checks the dates and writes the period to `exports` as CSV
    // files and an .xlsx workbook, then says where; the dialog stays open.
    // False when something was refused or failed (a box was shown).
    bool export_period();

    QLineEdit* from_edit = nullptr;
    QLineEdit* to_edit = nullptr;
    QString created_path;        // the last PDF written
    QStringList exported_paths;  // the files of the last export

private:
    // The two dates typed, as YYYY-MM-DD; absent (a warning was shown) when
    // one is not a date or they are the wrong way round.
    std::optional<std::pair<QString, QString>> _typed_period();

    const EngineContext& context_;
    const AppRepository& repo_;
    QString first_;
    QString last_;
};

// Opens the date dialog over `parent` (modal). Without any stored record it
// only tells so.
void open_total_report_dialog(QWidget* parent, const EngineContext& context, const AppRepository& repo);
