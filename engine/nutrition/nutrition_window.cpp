#include "engine/nutrition/nutrition_window.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "common/sqlite_util.h"
#include "common/window_placement.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/nutrition/nutrient_snapshot.h"
#include "engine/nutrition/nutrient_table.h"
#include "engine/nutrition/nutrition_lab_dialog.h"
#include "engine/nutrition/nutrition_reference_dialog.h"
#include "engine/nutrition/nutrition_rules.h"
#include "engine/widgets/widgets.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <SQLiteCpp/Database.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

const QString TITLE = QStringLiteral("Control nutricional");

const QString EXPLANATION = QStringLiteral(
    "La mitjana es divideix pels dies realment registrats, no pels dies buits. MENJAR / DIA és la referència de la "
    "dieta i es pot editar amb doble clic; ANÀLISI (SANG) és un registre separat del laboratori i no modifica el "
    "semàfor. Semàfor: VERD = dins la referència; GROC = a prop del límit o dades parcials; VERMELL = fora de manera "
    "clara. Quan no hi ha un límit general fiable, es mostra «—» fins que tu n'hi posis un. Quan DADES és inferior "
    "al 100%, el total pot ser parcial. El pica-pica només suma kcal si no s'han registrat els aliments. Índex "
    "glucèmic i càrrega glucèmica no se sumen.");

struct Column {
    const char* heading;
    int width;
    int min_width;
    Qt::Alignment alignment;
};

const Column COLUMNS[] = {
    {"GRUP", 135, 115, Qt::AlignLeft},
    {"ELEMENT", 225, 190, Qt::AlignLeft},
    {"TOTAL DEL PERÍODE", 155, 125, Qt::AlignRight},
    {"MITJANA / DIA", 155, 125, Qt::AlignRight},
    {"MENJAR / DIA", 170, 140, Qt::AlignHCenter},
    {"ESTAT", 90, 80, Qt::AlignHCenter},
    {"ANÀLISI (SANG)", 220, 180, Qt::AlignHCenter},
    {"DADES", 75, 70, Qt::AlignHCenter},
};

struct TagColors {
    QColor background;
    QColor text;
};

TagColors tag_colors(const QString& tag)
{
    if (tag == QLatin1String("ok")) return {QColor(0xEA, 0xF7, 0xEE), QColor(0x16, 0x65, 0x34)};
    if (tag == QLatin1String("warn")) return {QColor(0xFF, 0xF7, 0xD6), QColor(0x85, 0x4D, 0x0E)};
    if (tag == QLatin1String("bad")) return {QColor(0xFD, 0xEC, 0xEC), QColor(0xB9, 0x1C, 0x1C)};
    return {QColor(Qt::white), QColor(0x33, 0x41, 0x55)};
}

QString coverage_text(double coverage)
{
    // 99.6 already reads as complete, though it still counts as partial data.
    if (coverage >= 99.95) return QStringLiteral("100%");
    return fmt::fixed(coverage, 0) + QLatin1Char('%');
}

QString lab_text(const LabResult& result)
{
    QString text = format_nutrient(result.value, QString());
    const QString unit = result.unit.trimmed();
    if (!unit.isEmpty()) text += QLatin1Char(' ') + unit;
    const std::optional<QDate> date = parse_iso(result.analysis_date);
    text += QStringLiteral(" · ") + (date ? dmy(*date) : result.analysis_date);
    return text;
}

QVariant limit_variant(std::optional<double> value) { return value ? QVariant(*value) : QVariant(); }

struct DayState {
    int pica = 0;
    int target = 0;
};

}  // namespace

int fallback_target(int screen_target) { return screen_target > 0 ? screen_target : 1500; }

namespace {

// Nutrient totals of a run of items, added in the items' order.
struct PeriodSums {
    explicit PeriodSums(int n_nutrients) : totals(n_nutrients, 0.0), covered(n_nutrients, 0.0) {}

    void add(double item_grams, double kcal, const NutrientSnapshot& snapshot)
    {
        const double grams = std::max(item_grams, 0.0);
        total_grams += grams;
        menu_energy += kcal;
        for (size_t n = 0; n < totals.size(); ++n) {
            if (!snapshot[n]) continue;
            totals[n] += *snapshot[n];
            covered[n] += grams;
        }
    }

    std::vector<double> totals, covered;
    double total_grams = 0.0;
    double menu_energy = 0.0;
};

// Snapshots for `rows` that have none stored (items saved by an older
// version, and the live items on screen): one batch from the cartridge.
QList<NutrientSnapshot> snapshots_of(const QList<PeriodItemRow>& rows, const QString& food_db)
{
    QList<NutrientSnapshot> snapshots(rows.size());
    QList<SnapshotRequest> fresh;
    QList<int> fresh_index;
    for (int i = 0; i < rows.size(); ++i) {
        const PeriodItemRow& row = rows[i];
        if (std::optional<NutrientSnapshot> stored = parse_snapshot_json(row.nutrition_json)) {
            snapshots[i] = *stored;
        } else {
            fresh << SnapshotRequest{row.food_code.value_or(QString()), std::max(row.grams, 0.0)};
            fresh_index << i;
        }
    }
    bool any_fresh = false;
    for (const SnapshotRequest& request : fresh)
        if (!request.code.trimmed().isEmpty() && request.grams > 0.0) any_fresh = true;
    if (any_fresh) {
        SQLite::Database cartridge = sqlite_util::open(food_db, false, false);
        const QList<NutrientSnapshot> computed = nutrient_snapshots(cartridge, fresh);
        for (int k = 0; k < fresh_index.size(); ++k) snapshots[fresh_index[k]] = computed[k];
    }
    return snapshots;
}

}  // namespace

NutritionResult calculate_nutrition(const AppRepository& repo, const QString& food_db, const QDate& start,
                                    const QDate& end, const ScreenDay& screen)
{
    NutritionResult result;
    result.calendar_days = int(start.daysTo(end)) + 1;
    const QString from = start.toString(Qt::ISODate), to = end.toString(Qt::ISODate);
    const int n_nutrients = int(NUTRIENT_SPECS.size());
    const bool screen_in_period = screen.date.isValid() && start <= screen.date && screen.date <= end;
    const QString screen_iso = screen.date.toString(Qt::ISODate);

    // The day on screen is newer than what was last saved of it.
    QList<PeriodItemRow> live;
    if (screen_in_period) {
        for (int meal = 0; meal < screen.items.size(); ++meal) {
            for (const MenuItem& item : screen.items[meal]) {
                PeriodItemRow row;
                row.day = screen_iso;
                row.meal_index = meal;
                row.food_code = item.code;
                row.food_name = item.name;
                row.grams = item.grams;
                row.kcal = item.kcal;
                row.protein = item.protein;
                row.carbs = item.carbs;
                row.fat = item.fat;
                row.fiber = item.fiber;
                row.category = item.category;
                live << row;
            }
        }
    }

    // Saved items are summed straight from the database's own text of their
    // snapshots, in order: years of items are never copied out. An item
    // without a readable snapshot (saved by an older version) needs the
    // cartridge, so the period is then read whole and summed in the same order.
    PeriodSums sums(n_nutrients);
    QList<PeriodDayRow> period_days;
    bool every_snapshot_stored = true;
    {
        const QByteArray skipped_day = screen_in_period ? screen_iso.toUtf8() : QByteArray();
        period_days = repo.for_each_period_item(from, to, [&](const PeriodItemSnapshot& item) {
            if (screen_in_period && item.day == skipped_day) return true;
            const std::optional<NutrientSnapshot> snapshot = parse_snapshot_utf8(item.nutrition_json);
            if (!snapshot) {
                every_snapshot_stored = false;
                return false;
            }
            sums.add(item.grams, item.kcal, *snapshot);
            return true;
        });
    }
    if (every_snapshot_stored) {
        const QList<NutrientSnapshot> snapshots = snapshots_of(live, food_db);
        for (int i = 0; i < live.size(); ++i) sums.add(live[i].grams, live[i].kcal, snapshots[i]);
    } else {
        NutritionPeriodRows data = repo.nutrition_period_rows(from, to);
        period_days = data.days;
        if (screen_in_period)
            data.items.removeIf([&screen_iso](const PeriodItemRow& row) { return row.day == screen_iso; });
        data.items << live;
        const QList<NutrientSnapshot> snapshots = snapshots_of(data.items, food_db);
        sums = PeriodSums(n_nutrients);
        for (int i = 0; i < data.items.size(); ++i) sums.add(data.items[i].grams, data.items[i].kcal, snapshots[i]);
    }
    const QMap<QString, NutritionTarget> targets = repo.nutrition_targets();
    const QMap<QString, LabResult> labs = repo.latest_lab_results();

    const int screen_target = fallback_target(screen.target_kcal);
    QMap<QString, DayState> recorded;
    for (const PeriodDayRow& day : period_days)
        recorded.insert(day.day, {day.pica_kcal, day.target_kcal > 0 ? day.target_kcal : screen_target});
    if (screen_in_period && (!live.isEmpty() || screen.pica_kcal > 0))
        recorded.insert(screen_iso, {screen.pica_kcal, screen_target});

    if (recorded.isEmpty()) {
        result.summary = QStringLiteral("No hi ha cap dia registrat en aquest període.");
        return result;
    }

    const std::vector<double>& totals = sums.totals;
    const std::vector<double>& covered = sums.covered;
    const double total_grams = sums.total_grams;
    const double menu_energy = sums.menu_energy;

    double pica_total = 0.0, target_sum = 0.0;
    for (const DayState& day : recorded) {
        pica_total += day.pica;
        target_sum += day.target;
    }
    const int days = int(recorded.size());
    result.recorded_days = days;
    result.average_target = target_sum / days;

    auto add_row = [&](const QString& group, const QString& label, double total, const QString& unit,
                       double coverage, const QString& key, bool editable) {
        NutritionRow row;
        row.group = group;
        row.label = label;
        row.unit = unit;
        row.ref_key = key;
        row.editable = editable;
        row.total = total;
        row.average = total / days;
        row.coverage = coverage;
        row.coverage_text = coverage_text(coverage);

        std::optional<NutritionReference> reference;
        if (!key.isEmpty() && targets.contains(key)) {
            const NutritionTarget& target = targets[key];
            const QString target_unit = target.unit.isEmpty() ? unit : target.unit;
            reference = custom_reference(limit_variant(target.min), limit_variant(target.max), target_unit);
            row.custom = reference.has_value();
        }
        if (!reference && !key.isEmpty()) reference = nutrition_reference(key, result.average_target);

        const NutritionStatus status = nutrition_status(row.average, reference, coverage);
        row.status_tag = status.tag;
        row.status_label = status.label;
        row.reference_text = reference ? reference->text : QStringLiteral("—");
        if (row.custom) row.reference_text += QStringLiteral("  \u270E");
        row.lab_text = (!key.isEmpty() && labs.contains(key)) ? lab_text(labs[key]) : QStringLiteral("—");
        row.total_text = format_nutrient(row.total, unit) + QLatin1Char(' ') + unit;
        row.average_text = format_nutrient(row.average, unit) + QLatin1Char(' ') + unit;
        result.rows << row;
    };

    const QString energy = QStringLiteral("ENERGIA");
    const QString kcal = QStringLiteral("kcal");
    add_row(energy, QStringLiteral("Energia del menú"), menu_energy, kcal, 100.0, ENERGY_KEY, false);
    add_row(energy, QStringLiteral("Pica-pica registrada"), pica_total, kcal, 100.0, QString(), false);
    add_row(energy, QStringLiteral("Energia total (menú + pica-pica)"), menu_energy + pica_total, kcal, 100.0,
            ENERGY_KEY, false);
    for (int n = 0; n < n_nutrients; ++n) {
        const NutrientSpec& recipe = NUTRIENT_SPECS[n];
        const double coverage = total_grams > 0.0 ? 100.0 * covered[n] / total_grams : 0.0;
        add_row(recipe.group, recipe.label, totals[n], recipe.unit, coverage, recipe.column, true);
    }

    result.summary = QStringLiteral("Període: ") + dmy(start) + QStringLiteral(" → ") + dmy(end) +
                     QStringLiteral("  ·  ") + QString::number(result.calendar_days) +
                     QStringLiteral(" dies de calendari  ·  ") + QString::number(days) +
                     QStringLiteral(" dies amb menú/registre");
    result.explanation = EXPLANATION;
    return result;
}

QString limit_text(std::optional<double> value)
{
    if (!value || !std::isfinite(*value)) return QString();
    QString text = fmt::fixed(*value, 4);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

TypedLimit parse_limit(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return {};
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return {false, std::nullopt};
    return {true, value};
}

// ---- widgets --------------------------------------------------------------

namespace nutrition_ui {

EditorPage editor_page(QDialog* dialog, const QString& name, const QString& heading, const QString& hint)
{
    dialog->setObjectName(name + QStringLiteral("_dialog"));
    dialog->setStyleSheet(QStringLiteral("QDialog#%1 { background: #F5F7FA; }").arg(dialog->objectName()));
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new QFrame(dialog);
    panel->setObjectName(name + QStringLiteral("_panel"));
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: none; }").arg(panel->objectName()));
    outer->addWidget(panel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 16, 18, 16);
    column->addWidget(make_label(panel, heading, ui_font(13, true), palette::heading));
    auto* hint_lbl = make_label(panel, hint, ui_font(9), palette::muted);
    hint_lbl->setWordWrap(true);
    column->addWidget(hint_lbl);
    column->addSpacing(6);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    column->addLayout(grid);
    return {panel, column, grid};
}

QLineEdit* editor_entry(const EditorPage& page, int row, const QString& caption, const QString& text, int chars)
{
    page.grid->addWidget(make_label(page.panel, caption, ui_font(9, true), palette::text), row, 0);
    auto* edit = new QLineEdit(text, page.panel);
    edit->setFont(ui_font(10));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
    page.grid->addWidget(edit, row, 1, Qt::AlignLeft);
    return edit;
}

void editor_buttons(QDialog* dialog, const EditorPage& page, std::function<void()> save, QPushButton* leading)
{
    auto* buttons = new QHBoxLayout();
    if (leading) buttons->addWidget(leading);
    buttons->addStretch(1);
    auto* cancel = flat_button(page.panel, QStringLiteral("CANCEL·LAR"), nullptr);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* save_button = flat_button(page.panel, QStringLiteral("GUARDAR"), nullptr, true);
    QObject::connect(save_button, &QPushButton::clicked, dialog, [save = std::move(save)]() { save(); });
    buttons->addWidget(save_button);
    page.column->addLayout(buttons);
}

}  // namespace nutrition_ui

NutritionWindow::NutritionWindow(QWidget* parent, NutritionInputs inputs)
    : QWidget(parent, Qt::Window), inputs_(std::move(inputs))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Branvel - Control nutricional"));
    resize(1540, 800);
    setMinimumSize(1180, 650);
    setObjectName(QStringLiteral("nutrition_window"));
    setStyleSheet(QStringLiteral("QWidget#nutrition_window { background: %1; }").arg(palette::bg));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);
    outer->setSpacing(8);

    auto* title_row = new QHBoxLayout();
    title_row->addWidget(
        make_label(this, QStringLiteral("CONTROL NUTRICIONAL"), ui_font(18, true), palette::heading));
    title_row->addStretch(1);
    title_row->addWidget(make_label(this, QStringLiteral("Doble clic a MENJAR / DIA o ANÀLISI per editar"), ui_font(8),
                                    palette::muted));
    title_row->addSpacing(10);
    auto* close_button = flat_button(this, QStringLiteral("TANCAR"), nullptr);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    title_row->addWidget(close_button);
    outer->addLayout(title_row);

    auto* controls = new QFrame(this);
    controls->setObjectName(QStringLiteral("nutrition_controls"));
    controls->setStyleSheet(QStringLiteral("QFrame#nutrition_controls { background: white; border: 1px solid %1; }")
                                .arg(palette::line));
    auto* control_row = new QHBoxLayout(controls);
    control_row->setContentsMargins(10, 8, 10, 8);
    control_row->setSpacing(6);
    auto date_entry = [&](const QString& caption) {
        control_row->addWidget(make_label(controls, caption, ui_font(9, true), palette::text));
        auto* edit = new QLineEdit(controls);
        edit->setFont(ui_font(10));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12 + 12);
        control_row->addWidget(edit);
        control_row->addSpacing(8);
        return edit;
    };
    start_edit = date_entry(QStringLiteral("DES DE"));
    end_edit = date_entry(QStringLiteral("FINS A"));
    const QList<QPair<QString, int>> periods = {
        {QStringLiteral("AVUI"), 1}, {QStringLiteral("7 DIES"), 7}, {QStringLiteral("30 DIES"), 30}};
    for (const auto& [text, days] : periods) {
        auto* b = flat_button(controls, text, nullptr, false, true);
        connect(b, &QPushButton::clicked, this, [this, n = days]() { set_period_days(n); });
        control_row->addWidget(b);
    }
    auto* all_button = flat_button(controls, QStringLiteral("TOT"), nullptr, false, true);
    connect(all_button, &QPushButton::clicked, this, [this]() { set_whole_period(); });
    control_row->addWidget(all_button);
    control_row->addStretch(1);
    auto* calc_button = flat_button(controls, QStringLiteral("CALCULAR"), nullptr, true);
    connect(calc_button, &QPushButton::clicked, this, [this]() { calculate(); });
    control_row->addWidget(calc_button);
    outer->addWidget(controls);

    table = new QTableWidget(0, int(std::size(COLUMNS)), this);
    QStringList headings;
    for (const Column& c : COLUMNS) headings << QString::fromUtf8(c.heading);
    table->setHorizontalHeaderLabels(headings);
    table->setProperty("modern", true);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(25);
    table->setShowGrid(false);
    table->setFont(ui_font(8));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setFrameShape(QFrame::NoFrame);
    table->setFocusPolicy(Qt::NoFocus);
    table->setStyleSheet(QStringLiteral(
        "QTableWidget { background: white; border: 1px solid #D9DEE7; }"
        "QHeaderView::section { font: bold 8pt \"Segoe UI\"; background: #EEF2F6; color: #253244; border: none; "
        "border-right: 1px solid #D9DEE7; padding: 5px 4px; }"));
    QHeaderView* header = table->horizontalHeader();
    header->setHighlightSections(false);
    header->setMinimumSectionSize(70);
    for (int c = 0; c < int(std::size(COLUMNS)); ++c) header->resizeSection(c, COLUMNS[c].width);
    // Each column keeps its own minimum width when the person drags a border.
    connect(header, &QHeaderView::sectionResized, this, [header](int index, int, int size) {
        if (index >= 0 && index < int(std::size(COLUMNS)) && size < COLUMNS[index].min_width)
            header->resizeSection(index, COLUMNS[index].min_width);
    });
    connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) { on_double_click(row, column); });
    outer->addWidget(table, 1);

    summary_lbl = make_label(this, QString(), ui_font(9, true), palette::text);
    outer->addWidget(summary_lbl);
    explain_lbl = make_label(this, QString(), ui_font(8), palette::muted);
    explain_lbl->setWordWrap(true);
    explain_lbl->setMaximumWidth(1480);
    outer->addWidget(explain_lbl);

    const QDate current = inputs_.screen ? inputs_.screen().date : QDate();
    start_edit->setText(dmy(current.addDays(-6)));
    end_edit->setText(dmy(current));
}

void NutritionWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _fit_columns();
}

void NutritionWindow::_fit_columns()
{
    int base = 0;
    for (const Column& c : COLUMNS) base += c.width;
    const int available = table->width() - table->verticalScrollBar()->sizeHint().width() - 2 * table->frameWidth() - 2;
    const int count = int(std::size(COLUMNS));
    if (available <= base) {
        for (int c = 0; c < count; ++c) table->horizontalHeader()->resizeSection(c, COLUMNS[c].width);
        return;
    }
    int used = 0;
    for (int c = 0; c < count; ++c) {
        const int width = c == count - 1 ? available - used : COLUMNS[c].width * available / base;
        table->horizontalHeader()->resizeSection(c, width);
        used += width;
    }
}

void NutritionWindow::set_period_days(int days)
{
    const QDate current = inputs_.screen().date;
    end_edit->setText(dmy(current));
    start_edit->setText(dmy(current.addDays(-(days - 1))));
    calculate();
}

void NutritionWindow::set_whole_period()
{
    const QDate current = inputs_.screen().date;
    QDate first = current;
    try {
        if (const std::optional<QString> day = inputs_.repo->first_saved_day())
            if (const std::optional<QDate> date = parse_iso(*day)) first = *date;
    } catch (const std::exception& e) {
        Messages::error(this, TITLE, error_text(e));
        return;
    }
    start_edit->setText(dmy(first));
    end_edit->setText(dmy(current));
    calculate();
}

bool NutritionWindow::calculate()
{
    const std::optional<QDate> start = parse_dmy(start_edit->text());
    const std::optional<QDate> end = parse_dmy(end_edit->text());
    if (!start || !end) {
        Messages::warning(this, TITLE, QStringLiteral("Escriu les dates com dd/mm/aaaa."));
        return false;
    }
    if (*end < *start) {
        Messages::warning(this, TITLE, QStringLiteral("La data final no pot ser anterior a la inicial."));
        return false;
    }
    NutritionResult result;
    try {
        result = calculate_nutrition(*inputs_.repo, inputs_.context->food_db, *start, *end, inputs_.screen());
    } catch (const std::exception& e) {
        // The table keeps the last good figures rather than a half-built set.
        Messages::error(this, TITLE, error_text(e));
        return false;
    }
    _fill_table(result);
    return true;
}

void NutritionWindow::_fill_table(const NutritionResult& result)
{
    rows_ = result.rows;
    table->setUpdatesEnabled(false);
    table->clearContents();
    table->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        const NutritionRow& row = rows_[r];
        const TagColors colors = tag_colors(row.status_tag);
        const QString cells[] = {row.group,          row.label,        row.total_text, row.average_text,
                                 row.reference_text, row.status_label, row.lab_text,   row.coverage_text};
        for (int c = 0; c < int(std::size(COLUMNS)); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(COLUMNS[c].alignment | Qt::AlignVCenter);
            item->setBackground(colors.background);
            item->setForeground(colors.text);
            table->setItem(r, c, item);
        }
    }
    table->setUpdatesEnabled(true);
    summary_lbl->setText(result.summary);
    explain_lbl->setText(result.explanation);
}

int NutritionWindow::on_double_click(int row, int column)
{
    if (row < 0 || row >= rows_.size() || !rows_[row].editable) return 0;
    if (column == COL_REFERENCE) {
        edit_reference(row);
        return 1;
    }
    if (column == COL_ANALYSIS) {
        edit_lab_result(row);
        return 2;
    }
    return 0;
}

void NutritionWindow::edit_reference(int row)
{
    if (row < 0 || row >= rows_.size() || !rows_[row].editable) return;
    NutritionReferenceDialog dialog(this, *inputs_.repo, rows_[row], inputs_.screen().target_kcal);
    if (dialog.exec() == QDialog::Accepted) calculate();
}

void NutritionWindow::edit_lab_result(int row)
{
    if (row < 0 || row >= rows_.size() || !rows_[row].editable) return;
    NutritionLabDialog dialog(this, *inputs_.repo, rows_[row], inputs_.context->today());
    if (dialog.exec() == QDialog::Accepted) calculate();
}

NutritionWindow* open_nutrition_control(QWidget* parent, const NutritionInputs& inputs)
{
    auto* window = new NutritionWindow(parent, inputs);
    window->show();
    maximize_window(window);
    window->calculate();
    return window;
}
