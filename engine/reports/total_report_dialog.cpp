#include "engine/reports/total_report_dialog.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/heap_settings.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/exports/period_export.h"
#include "engine/pdf/pdf_document.h"
#include "engine/reports/dashboard.h"
#include "engine/reports/total_report_pdf.h"
#include "engine/store/eaten_days.h"
#include "engine/widgets/widgets.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <exception>
#include <memory>

namespace {

QString report_title() { return QCoreApplication::translate("TotalReportDialog", "Informe total"); }

}  // namespace

TotalReportDialog::TotalReportDialog(QWidget* parent, const EngineContext& context, const AppRepository& repo,
                                     const QString& first, const QString& last)
    : QDialog(parent), context_(context), repo_(repo), first_(first), last_(last)
{
    setWindowTitle(tr("Branvel - Informe total"));
    setModal(true);
    setFixedSize(610, 335);
    setObjectName(QStringLiteral("total_report_dialog"));
    setStyleSheet(QStringLiteral("QDialog#total_report_dialog { background: #F5F7FA; }"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("total_report_panel"));
    panel->setStyleSheet(QStringLiteral("QFrame#total_report_panel { background: white; border: none; }"));
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(6);
    column->addWidget(make_label(panel, tr("INFORME TOTAL DEL PROGRAMA"), ui_font(15, true), palette::heading));
    auto* intro = make_label(panel,
                             tr("Pots fer l'informe entre dues dates o deixar les dates completes que ja "
                                "surten posades. Les dates completes van del primer registre fins a "
                                "avui. %1")
                                 .arg(eaten_day_rule_text()),
                             ui_font(9), palette::muted);
    intro->setWordWrap(true);
    intro->setMaximumWidth(550);
    column->addWidget(intro);
    column->addWidget(make_label(panel, tr("Registres disponibles: %1  -  %2").arg(dmy(first), dmy(last)),
                                 ui_font(9, true), palette::caption));
    column->addSpacing(6);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);
    auto entry = [&](int c, const QString& caption) {
        grid->addWidget(make_label(panel, caption, ui_font(9, true), palette::text), 0, c);
        auto* edit = new QLineEdit(panel);
        edit->setFont(ui_font(11));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 20 + 12);
        grid->addWidget(edit, 1, c);
        return edit;
    };
    from_edit = entry(0, tr("DES DE"));
    to_edit = entry(1, tr("FINS A"));
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    column->addStretch(1);

    // Return belongs to the date fields (see below), so no button may ever
    // become the dialog's default.
    auto button = [panel](const QString& text, bool accent) {
        QPushButton* b = flat_button(panel, text, nullptr, accent);
        b->setAutoDefault(false);
        return b;
    };
    auto* buttons = new QHBoxLayout();
    auto* all = button(tr("TOT EL PERÍODE"), false);
    connect(all, &QPushButton::clicked, this, guarded([this]() { whole_period(); }));
    buttons->addWidget(all);
    buttons->addStretch(1);
    auto* cancel = button(tr("CANCEL·LAR"), false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* exporter = button(tr("EXPORTAR"), false);
    exporter->setToolTip(
        tr("Desa el període a la carpeta exports com a fitxers CSV i un llibre .xlsx "
           "per a la dietista o altres programes."));
    connect(exporter, &QPushButton::clicked, this, guarded([this]() { export_period(); }));
    buttons->addWidget(exporter);
    auto* create = button(tr("CREAR PDF"), true);
    connect(create, &QPushButton::clicked, this, guarded([this]() { create_pdf(); }));
    buttons->addWidget(create);
    column->addLayout(buttons);

    // Return walks from the first date to the second, then creates; the
    // buttons are never "default", so Return means only this.
    connect(from_edit, &QLineEdit::returnPressed, this, guarded([this]() {
        to_edit->setFocus();
        to_edit->selectAll();
    }));
    connect(to_edit, &QLineEdit::returnPressed, this, guarded([this]() { create_pdf(); }));

    whole_period();
    center_window(this);
}

void TotalReportDialog::whole_period()
{
    from_edit->setText(dmy(first_));
    to_edit->setText(dmy(last_));
    from_edit->setFocus();
    from_edit->selectAll();
}

std::optional<std::pair<QString, QString>> TotalReportDialog::_typed_period()
{
    const std::optional<QDate> start = parse_dmy(from_edit->text());
    const std::optional<QDate> end = parse_dmy(to_edit->text());
    if (!start || !end) {
        Messages::warning(this, report_title(), tr("Escriu les dates com dd/mm/aaaa."));
        return std::nullopt;
    }
    if (*start > *end) {
        Messages::warning(this, report_title(), tr("La data DES DE no pot ser posterior a la data FINS A."));
        return std::nullopt;
    }
    return std::make_pair(start->toString(Qt::ISODate), end->toString(Qt::ISODate));
}

bool TotalReportDialog::export_period()
{
    const auto period = _typed_period();
    if (!period) return false;
    const QString title = tr("Exportar");
    QStringList written;
    try {
        PeriodExport data = read_period_export(repo_, period->first, period->second, iso(context_.today()));
        add_personal_foods(data, FoodRepository(context_));
        written = write_export_csv(data, context_.export_dir);
        written << write_export_xlsx(
            data, QDir(context_.export_dir).filePath(export_file_stem(data) + QStringLiteral(".xlsx")));
    } catch (const std::exception& e) {
        context_.log_error(QStringLiteral("exportar"), e);
        Messages::error(this, title, tr("No s'ha pogut exportar el període.\n\n%1").arg(error_text(e)));
        return false;
    }
    exported_paths = written;
    QStringList names;
    for (const QString& path : written) names << QStringLiteral("  • ") + QFileInfo(path).fileName();
    Messages::information(this, title,
                          tr("S'ha exportat el període a la carpeta %1:\n\n%2\n\nEls aliments són els dels dies "
                             "menjats; els dies, pesos i mesures van en fitxers a part.")
                              .arg(QDir::toNativeSeparators(context_.export_dir), names.join(QLatin1Char('\n'))));
    return true;
}

namespace {

// The report made on a thread of its own while the window's thread keeps
// drawing the progress window and answering its cancel button: ten years of
// records take seconds to lay out and draw, and pumping the window's events
// from inside the drawing froze it between steps and slowed the drawing down.
struct ReportWork {
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    std::atomic<bool> cancelled{false};
    bool empty = false;  // written by the worker, read once it has finished
    std::exception_ptr failure;
};

}  // namespace

bool TotalReportDialog::create_pdf()
{
    const auto period = _typed_period();
    if (!period) return false;
    const QString from = period->first;
    const QString to = period->second;
    const QString path = QDir(context_.export_dir).filePath(total_report_file_name(from, to));
    // Years of records take seconds: past about half a second a progress
    // window shows how far the report is and lets the person give it up.
    QProgressDialog progress(tr("S'està creant l'informe total..."), tr("Cancel·la"), 0, 1, this);
    progress.setWindowTitle(report_title());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);

    ReportWork work;
    const QString today = iso(context_.today());
    const QDateTime created = context_.now();
    std::unique_ptr<QThread> worker(QThread::create([&work, this, from, to, today, path, created] {
        // Ten years of records take the engine's memory to its highest: the
        // room freed by earlier work goes back first, and the report's own
        // after it; here, where the window's thread does not wait for it.
        release_free_heap();
        const auto release_after = qScopeGuard([] { release_free_heap(); });
        try {
            const PeriodReport report = repo_.period_report(from, to, today);
            if (report.daily.isEmpty() && report.weights.isEmpty() && report.measurements.isEmpty()) {
                work.empty = true;
                return;
            }
            create_total_report_pdf(path, report, created, [&work](int done, int total) {
                work.total.store(total);
                work.done.store(done);
                return !work.cancelled.load();
            });
        } catch (...) {
            work.failure = std::current_exception();
        }
    }));
    QEventLoop waiting;
    connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    QTimer tick;
    tick.setInterval(50);
    connect(&tick, &QTimer::timeout, &progress, [&progress, &work] {
        if (progress.wasCanceled()) work.cancelled.store(true);
        const int total = work.total.load();
        if (total <= 0) return;
        if (progress.maximum() != total + 1) progress.setMaximum(total + 1);
        progress.setValue(work.done.load() + 1);  // the records read count as the first step
    });
    worker->start();
    tick.start();
    if (!worker->isFinished()) waiting.exec();
    tick.stop();
    // The loop also ends when the program is told to quit: the report is
    // then given up, and the worker waited for, before anything goes.
    if (!worker->isFinished()) work.cancelled.store(true);
    worker->wait();
    progress.close();
    try {
        if (work.failure) std::rethrow_exception(work.failure);
    } catch (const pdf::RenderCancelled&) {
        // Given up by the person: nothing was written and the dates stay.
        return false;
    } catch (const std::exception& e) {
        context_.log_error(QStringLiteral("informe_total_pdf"), e);
        Messages::error(this, report_title(), tr("No s'ha pogut crear el PDF.\n\n%1").arg(error_text(e)));
        return false;
    }
    if (work.empty) {
        Messages::information(this, report_title(), tr("No hi ha registres guardats dins d'aquest període."));
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        Messages::error(this, report_title(), tr("El PDF no s'ha arribat a crear."));
        return false;
    }
    created_path = path;
    accept();
    // The system's viewer, which on every platform here is reached through the file's URL.
    Messages::open_file(path);
    return true;
}

void open_total_report_dialog(QWidget* parent, const EngineContext& context, const AppRepository& repo)
{
    ReportBounds bounds;
    try {
        bounds = repo.report_bounds(iso(context.today()));
    } catch (const std::exception& e) {
        Messages::error(parent, report_title(), error_text(e));
        return;
    }
    if (!bounds.first || !bounds.last) {
        Messages::information(parent, report_title(),
                              QCoreApplication::translate("TotalReportDialog",
                                                          "Encara no hi ha dades guardades per poder fer l'informe."));
        return;
    }
    TotalReportDialog dialog(parent, context, repo, *bounds.first, *bounds.last);
    dialog.exec();
}
