// The two small windows around saved days: "Com ha anat el dia?" and the history.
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
#include "engine/store/eaten_days.h"
#include "engine/widgets/widgets.h"

#include <algorithm>

#include <QCoreApplication>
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
    setWindowTitle(tr("Com ha anat el dia?"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new QFrame(this);
    paint_frame(panel, QStringLiteral("white"));
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(0);
    column->addWidget(make_label(panel, tr("COM HA ANAT AVUI?"), ui_font(14, true), palette::heading));
    column->addSpacing(4);
    auto* hint = make_label(panel,
                            tr("Només una dada ràpida. Servirà per veure quins menús et deixen bé i quins no."),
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
    // The captions are only marked here for translation; tr translates them when each button is
    // built, while the stored value stays the same whatever the language.
    const Choice choices[] = {
        // The caption is shown; the value is what the day stores.
        {QT_TR_NOOP("🟢  BÉ"), "Bé", true, false},
        {QT_TR_NOOP("🟡  HE TINGUT GANA"), "He tingut gana", false, false},
        {QT_TR_NOOP("🔴  M'HA COSTAT SEGUIR-LO"), "M'ha costat", false, true},
    };
    for (const Choice& c : choices) {
        const QString value = QString::fromUtf8(c.value);
        // The value is captured by copy for each button, so each click passes its own choice after
        // the loop has ended.
        QPushButton* button =
            flat_button(panel, tr(c.text), [this, value]() { choose(value); }, c.accent, false, c.danger);
        column->addSpacing(3);
        column->addWidget(button);
        column->addSpacing(3);
        buttons << button;
    }
    // The current rating is shown only when the day already has one.
    if (!current_feedback.isEmpty()) {
        column->addSpacing(7);
        column->addWidget(make_label(panel, tr("Valoració actual: %1").arg(current_feedback), ui_font(8),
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
    // The value is kept before accept closes the dialog, so an accepted result always carries one
    // of the three stored values.
    chosen_ = value;
    accept();
}

// --- History ----------------------------------------------------------------

QStringList history_cells(const HistoryRow& row)
{
    // A day string that does not parse as ISO is shown as it stands instead of being dropped.
    const auto day = parse_iso(row.day);
    QString notes = row.notes;
    // "\r\n" is replaced before the single characters so that a Windows line break becomes one
    // space, not two; the notes are then cut to 80 characters.
    notes.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    notes.replace(QLatin1Char('\n'), QLatin1Char(' '));
    notes.replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QString date = day ? dmy(*day) : row.day;
    return {row.kind == DayKind::planned ? QCoreApplication::translate("HistoryWindow", "%1 (planificat)").arg(date)
                                         : date,
            fmt_kcal(row.total_kcal),
            QString::number(row.target_kcal),
            QString::number(row.pica_kcal),
            row.feedback.isEmpty() ? QStringLiteral("—") : row.feedback,
            notes.left(80)};
}

HistoryWindow::HistoryWindow(QWidget* parent, const QList<HistoryRow>& rows)
    : QWidget(parent, Qt::Window), rows_(rows)
{
    // A top-level window that is deleted when closed; it works from its own copy of the rows.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Branvel - Historial de dies"));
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
    column->addWidget(make_label(panel, tr("HISTORIAL DE DIES"), ui_font(15, true), palette::heading));
    column->addSpacing(2);
    QLabel* hint = make_label(
        panel,
        tr("Doble clic en un dia per tornar-hi. INFORMES queda separat per veure el progrés. %1")
            .arg(eaten_day_rule_text()),
        ui_font(9), palette::muted);
    hint->setWordWrap(true);
    column->addWidget(hint);
    column->addSpacing(10);

    table = new QTableWidget(rows.size(), 6, panel);
    table->setAccessibleName(tr("Historial de dies"));
    use_modern_table(table);
    table->setHorizontalHeaderLabels({tr("Data"), tr("Kcal totals"), tr("Objectiu"),
                                      tr("Pica-pica"), tr("Com ha anat"),
                                      tr("Observacions")});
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
            // The first column remembers the row's index in rows_, so the right day is still found
            // after the table is re-sorted.
            if (c == 0) item->setData(LIST_ROW_ROLE, r);
            table->setItem(r, c, item);
        }
    }
    connect(table, &QTableWidget::cellDoubleClicked, this, guarded([this]() { go_to_selected(); }));
    column->addWidget(table, 1);
    column->addSpacing(10);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(flat_button(panel, tr("ANAR AL DIA"), [this]() { go_to_selected(); }, true));
    buttons->addStretch(1);
    buttons->addWidget(flat_button(panel, tr("TANCAR"), [this]() { close(); }));
    column->addLayout(buttons);
}

void HistoryWindow::go_to_selected()
{
    // Only the first selected row is used; with nothing selected neither the double-click nor the
    // button does anything.
    const QModelIndexList picked = table->selectionModel()->selectedRows();
    if (picked.isEmpty()) return;
    // The visible row is mapped back through the stored index, which is checked against rows_
    // before the day's ISO string is emitted.
    const int row = list_row(table, picked.first().row());
    if (row < 0 || row >= rows_.size()) return;
    emit day_requested(rows_[row].day);
}
