#include "engine/planner/day_workflows.h"
#include "common/plural.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/planner/branvel_app.h"
#include "engine/store/eaten_days.h"
#include "engine/widgets/widgets.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

// --- Feedback ---------------------------------------------------------------

FeedbackDialog::FeedbackDialog(QWidget* parent, const QString& current_feedback) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Com ha anat el dia?"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new QFrame(this);
    paint_frame(panel, QStringLiteral("white"));
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(0);
    column->addWidget(make_label(panel, QStringLiteral("COM HA ANAT AVUI?"), ui_font(14, true), palette::heading));
    column->addSpacing(4);
    auto* hint = make_label(panel,
                            QStringLiteral("Només una dada ràpida. Servirà per veure quins menús et deixen bé i quins no."),
                            ui_font(9), palette::muted);
    hint->setWordWrap(true);
    hint->setMaximumWidth(410);
    column->addWidget(hint);
    column->addSpacing(14);
    struct Choice {
        const char* text;
        const char* value;
        bool accent;
        bool danger;
    };
    const Choice choices[] = {
        {"🟢  BÉ", "Bé", true, false},
        {"🟡  HE TINGUT GANA", "He tingut gana", false, false},
        {"🔴  M'HA COSTAT SEGUIR-LO", "M'ha costat", false, true},
    };
    for (const Choice& c : choices) {
        const QString value = QString::fromUtf8(c.value);
        QPushButton* button =
            flat_button(panel, QString::fromUtf8(c.text), [this, value]() { choose(value); }, c.accent, false, c.danger);
        column->addSpacing(3);
        column->addWidget(button);
        column->addSpacing(3);
        buttons << button;
    }
    if (!current_feedback.isEmpty()) {
        column->addSpacing(7);
        column->addWidget(make_label(panel, QStringLiteral("Valoració actual: ") + current_feedback, ui_font(8),
                                     palette::muted));
    }
    column->addStretch(1);
    // 470 × 245, taller when the lines need it (the "Valoració actual" line,
    // larger fonts): a fixed 245 cut the hint and the buttons' accents.
    outer->activate();
    setFixedSize(470, std::max({245, outer->totalHeightForWidth(470), outer->totalSizeHint().height()}));
    center_window(this);
}

void FeedbackDialog::choose(const QString& value)
{
    chosen_ = value;
    accept();
}

// --- History ----------------------------------------------------------------

QStringList history_cells(const HistoryRow& row)
{
    const auto day = parse_iso(row.day);
    QString notes = row.notes;
    notes.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    notes.replace(QLatin1Char('\n'), QLatin1Char(' '));
    notes.replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QString date = day ? dmy(*day) : row.day;
    return {row.kind == DayKind::planned ? date + QStringLiteral(" (planificat)") : date,
            fmt_kcal(row.total_kcal),
            QString::number(row.target_kcal),
            QString::number(row.pica_kcal),
            row.feedback.isEmpty() ? QStringLiteral("—") : row.feedback,
            notes.left(80)};
}

HistoryWindow::HistoryWindow(QWidget* parent, const QList<HistoryRow>& rows)
    : QWidget(parent, Qt::Window), rows_(rows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Branvel - Historial de dies"));
    resize(920, 650);
    setMinimumSize(780, 520);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new QFrame(this);
    paint_frame(panel, QStringLiteral("white"));
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(0);
    column->addWidget(make_label(panel, QStringLiteral("HISTORIAL DE DIES"), ui_font(15, true), palette::heading));
    column->addSpacing(2);
    QLabel* hint = make_label(
        panel,
        QStringLiteral("Doble clic en un dia per tornar-hi. INFORMES queda separat per veure el progrés. ") +
            eaten_day_rule_text(),
        ui_font(9), palette::muted);
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addSpacing(10);

    table = new QTableWidget(rows.size(), 6, panel);
    table->setAccessibleName(QStringLiteral("Historial de dies"));
    use_modern_table(table);
    table->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Kcal totals"), QStringLiteral("Objectiu"),
                                      QStringLiteral("Pica-pica"), QStringLiteral("Com ha anat"),
                                      QStringLiteral("Observacions")});
    const int widths[] = {105, 95, 85, 85, 150, 300};
    for (int c = 0; c < 6; ++c) table->setColumnWidth(c, widths[c]);
    table->horizontalHeader()->setStretchLastSection(true);
    sortable_table(table);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = history_cells(rows[r]);
        // What the figures sort by: the day, and the numbers themselves.
        const QVariant keys[] = {rows[r].day, rows[r].total_kcal, rows[r].target_kcal, rows[r].pica_kcal, {}, {}};
        for (int c = 0; c < 6; ++c) {
            QTableWidgetItem* item = table_cell(cells[c], c < 4);
            if (keys[c].isValid()) item->setData(SORT_ROLE, keys[c]);
            if (c == 0) item->setData(LIST_ROW_ROLE, r);
            table->setItem(r, c, item);
        }
    }
    connect(table, &QTableWidget::cellDoubleClicked, this, guarded([this]() { go_to_selected(); }));
    column->addWidget(table, 1);
    column->addSpacing(10);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(flat_button(panel, QStringLiteral("ANAR AL DIA"), [this]() { go_to_selected(); }, true));
    buttons->addStretch(1);
    buttons->addWidget(flat_button(panel, QStringLiteral("TANCAR"), [this]() { close(); }));
    column->addLayout(buttons);
}

void HistoryWindow::go_to_selected()
{
    const QModelIndexList picked = table->selectionModel()->selectedRows();
    if (picked.isEmpty()) return;
    const int row = list_row(table, picked.first().row());
    if (row < 0 || row >= rows_.size()) return;
    emit day_requested(rows_[row].day);
}

// --- The operations of the main window ----------------------------------------

void BranvelApp::ask_day_feedback()
{
    QString current;
    try {
        current = repo_->get_day_feedback(iso(day_->date()));
    } catch (const std::exception& e) {
        current.clear();
        _log_once(QStringLiteral("valoració del dia"), e);
    }
    FeedbackDialog dialog(root_, current);
    dialog.exec();
    if (!dialog.chosen()) return;
    try {
        repo_->set_day_feedback(iso(day_->date()), *dialog.chosen());
        day_->set_rating(*dialog.chosen());
    } catch (const std::exception& e) {
        Messages::error(root_, QStringLiteral("Com ha anat el dia?"),
                        QStringLiteral("No s'ha pogut guardar la valoració del dia.\n\n") + error_text(e));
    }
}

QDate BranvelApp::monday_of(const QDate& date) { return date.addDays(-(date.dayOfWeek() - 1)); }

void BranvelApp::copy_day_dialog()
{
    const QString title = QStringLiteral("Copiar dia");
    const auto answer =
        Messages::ask_text(root_, title, QStringLiteral("Data d'origen (dd/mm/aaaa):"), dmy(day_->date().addDays(-1)));
    if (!answer || answer->trimmed().isEmpty()) return;
    const auto source = parse_dmy(*answer);
    if (!source) {
        Messages::warning(root_, QStringLiteral("Data"), QStringLiteral("Escriu la data com dd/mm/aaaa."));
        return;
    }
    if (*source == day_->date()) {
        Messages::warning(root_, title,
                          QStringLiteral("El dia d'origen és el mateix que tens a pantalla. Tria un altre dia."));
        return;
    }
    try {
        if (!repo_->day_exists(iso(*source))) {
            Messages::warning(root_, title, QStringLiteral("No hi ha cap dia guardat en aquesta data."));
            return;
        }
        if (repo_->day_exists(iso(day_->date())) &&
            !Messages::ask_yes_no(root_, title,
                                  QStringLiteral("El dia de destí ja té un menú guardat.\n\nVols substituir-lo?")))
            return;
        repo_->copy_day(iso(*source), iso(day_->date()), false, false);
    } catch (const std::exception& e) {
        Messages::error(root_, title, QStringLiteral("No s'ha pogut copiar el dia.\n\n") + error_text(e));
        return;
    }
    load_current_day();
    Messages::information(root_, title,
                          QStringLiteral("Dia copiat.\n\nS'han copiat aliments, grams i àpats. No s'ha copiat el "
                                         "pica-pica ni les observacions."));
}

void BranvelApp::copy_week_dialog()
{
    const QString title = QStringLiteral("Copiar setmana");
    QDate proposed = monday_of(day_->date()).addDays(-7);
    try {
        const QList<GoodWeek> good = repo_->good_weeks(20);
        if (!good.isEmpty())
            if (const auto monday = parse_iso(good.first().monday)) proposed = *monday;
    } catch (const std::exception& e) {
        // Without the good weeks the previous week is proposed.
        _log_once(QStringLiteral("copiar setmana"), e);
    }
    auto ask_monday = [&](const QString& label, const QDate& initial) -> std::optional<QDate> {
        const auto answer = Messages::ask_text(root_, title, label, dmy(initial));
        if (!answer || answer->trimmed().isEmpty()) return std::nullopt;
        const auto date = parse_dmy(*answer);
        if (!date) {
            Messages::warning(root_, title, QStringLiteral("Escriu la data com dd/mm/aaaa."));
            return std::nullopt;
        }
        return monday_of(*date);
    };
    const auto source = ask_monday(QStringLiteral("Dilluns de la setmana d'origen (dd/mm/aaaa):"), proposed);
    if (!source) return;
    const auto target = ask_monday(QStringLiteral("Dilluns de la setmana de destí (dd/mm/aaaa):"), monday_of(day_->date()));
    if (!target) return;
    if (*source == *target) {
        // Copying a week onto itself would keep its menus and lose its notes,
        // pica-pica and ratings.
        Messages::warning(root_, title,
                          QStringLiteral("La setmana d'origen i la de destí són la mateixa. Tria una altra setmana."));
        return;
    }
    int copied = 0;
    try {
        int stored = 0;
        for (int i = 0; i < 7; ++i) stored += repo_->day_exists(iso(target->addDays(i))) ? 1 : 0;
        if (stored > 0 &&
            !Messages::ask_yes_no(root_, title,
                                  QStringLiteral("Hi ha ") +
                                      count_text(stored, QStringLiteral("dia ja guardat"),
                                                 QStringLiteral("dies ja guardats")) +
                                      QStringLiteral(" a la setmana de destí.\n\nVols substituir els dies que "
                                                     "coincideixin?")))
            return;
        copied = repo_->copy_week(iso(*source), iso(*target));
    } catch (const std::exception& e) {
        Messages::error(root_, title, QStringLiteral("No s'ha pogut copiar la setmana.\n\n") + error_text(e));
        return;
    }
    if (copied == 0) {
        Messages::warning(root_, title, QStringLiteral("No hi ha cap menú guardat a la setmana d'origen."));
        return;
    }
    load_current_day();
    Messages::information(
        root_, title,
        QStringLiteral("Setmana copiada: ") + count_text(copied, QStringLiteral("dia"), QStringLiteral("dies")) +
            QStringLiteral(".\n\nNo s'han copiat pesos, mesures, pica-pica ni observacions."));
}

void BranvelApp::mark_current_week_good()
{
    const QString title = QStringLiteral("Setmana bona");
    const QDate monday = monday_of(day_->date());
    const auto note = Messages::ask_text(root_, title, QStringLiteral("Nota opcional per recordar aquesta setmana:"),
                                         QStringLiteral("Setmana que ha anat bé"));
    if (!note) return;
    try {
        repo_->mark_good_week(iso(monday), *note);
    } catch (const std::exception& e) {
        Messages::error(root_, title, QStringLiteral("No s'ha pogut guardar la setmana.\n\n") + error_text(e));
        return;
    }
    Messages::information(root_, title, QStringLiteral("Guardada la setmana del ") + dmy(monday) + QStringLiteral("."));
}

bool BranvelApp::go_to_day(const QDate& day)
{
    if (!save_current_day(true)) return false;
    const QDate previous = day_->date();
    day_->set_date(day);
    if (!load_current_day()) {
        day_->set_date(previous);
        update_date_label();
        return false;
    }
    return true;
}

void BranvelApp::history()
{
    QList<HistoryRow> rows;
    try {
        rows = repo_->days_history(iso(ctx_.today()), 160);
    } catch (const std::exception& e) {
        Messages::error(root_, QStringLiteral("Historial"),
                        QStringLiteral("No s'ha pogut llegir l'historial.\n\n") + error_text(e));
        return;
    }
    auto* window = new HistoryWindow(root_, rows);
    connect(window, &HistoryWindow::day_requested, this, guarded([this, window](const QString& day) {
        const auto date = parse_iso(day);
        if (date && go_to_day(*date)) window->close();
    }));
    window->show();
    maximize_window(window);
}
