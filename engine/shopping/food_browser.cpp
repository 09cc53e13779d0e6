/*
 * A read-only browser over the cartridge's foods and the person's own foods. refresh runs a ranked
 * text search, keeps the chosen category in memory, and swaps the result into rows_.
 * FoodBrowserModel reads rows_ by reference and shows it through an index vector, so sorting by a
 * heading reorders indexes without copying rows. A selected view row maps back through list_row to
 * rows_. Own foods can be edited with NewFoodDialog or deleted through PersonalFoods, and the list
 * is rebuilt afterwards. A double-click, Enter or VEURE FITXA opens a separate card window built
 * from card_lines.
 */
#include "engine/shopping/food_browser.h"
#include "common/plural.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/shopping/new_food_dialog.h"
#include "engine/widgets/widgets.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <vector>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The category list's first entry, which keeps every category.
QString all_text() { return QCoreApplication::translate("FoodDatabaseWindow", "TOTES"); }
// The browser lists the whole cartridge, so its cap is above any cartridge's size.
constexpr int BROWSER_LIMIT = 5000;

QString yes_no(bool on)
{
    return on ? QCoreApplication::translate("FoodDatabaseWindow", "SÍ")
              : QCoreApplication::translate("FoodDatabaseWindow", "NO");
}

// Order of preference: the Catalan name, then the Spanish name, then the fallback. The list passes
// an empty fallback and the card passes "Aliment".
QString shown_name(const FoodRow& f, const QString& fallback)
{
    if (!f.alimento_cat.isEmpty()) return f.alimento_cat;
    const QString es = f.spanish_name();
    return es.isEmpty() ? fallback : es;
}

// QT_TRANSLATE_NOOP only marks these for extraction; headerData translates them with the same
// context. Their order must match the column cases in data() and the twelve widths set in the
// constructor.
const char* const HEADERS[] = {
    QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Codi"),       QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Aliment"),
    QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Categoria"),  QT_TRANSLATE_NOOP("FoodDatabaseWindow", "kcal/100 g"),
    QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Proteïna"),   QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Hidrats"),
    QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Greix"),      QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Fibra"),
    QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Freqüència"), QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Automàtic"),
    QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Rebost"),     QT_TRANSLATE_NOOP("FoodDatabaseWindow", "Favorit")};
// Twelve columns; columnCount and the sort-column bounds check both rely on this.
constexpr int HEADER_COUNT = int(std::size(HEADERS));

}  // namespace

// The browser's list over the window's rows: each cell's text is made when
// the view asks for it, so only the rows on screen are ever formatted.
class FoodBrowserModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The model keeps a reference to the window's rows_. The window owns it as parent and must
    // call begin and end around every replacement of rows_.
    FoodBrowserModel(QObject* parent, const QList<FoodRow>& rows) : QAbstractTableModel(parent), rows_(rows) {}

    // Called around every change of the window's rows; the rows keep the
    // column order the person chose.
    void begin() { beginResetModel(); }
    // order_ is rebuilt before endResetModel, so the view's first read after the reset finds an
    // order_ sized to the new rows.
    void end()
    {
        _order();
        endResetModel();
    }
    // The place in the window's rows of the row shown at `row`.
    int list_row(int row) const { return row >= 0 && row < int(order_.size()) ? order_[size_t(row)] : -1; }

    // A click on a heading: the rows in that column's order (−1: the
    // search's own order).
    void sort(int column, Qt::SortOrder order) override
    {
        // column −1 makes _order stop at the identity order, which is the search's ranking.
        emit layoutAboutToBeChanged();
        column_ = column;
        descending_ = order == Qt::DescendingOrder;
        _order();
        emit layoutChanged();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : HEADER_COUNT; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // order_ has rows_.size() entries after every end or sort, so a row below rowCount is
        // always a valid index into it.
        if (!index.isValid() || index.row() >= rows_.size()) return {};
        const int c = index.column();
        if (role == Qt::TextAlignmentRole) {
            // The name, category and frequency columns hold text and read left-aligned; the number
            // and flag columns are centred.
            const bool left = c == 1 || c == 2 || c == 8;
            return int(left ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
        }
        // Returns the raw number for columns 3–7. Every other column returns an invalid value,
        // which _order replaces with the shown text.
        if (role == SORT_ROLE) return _sort_value(rows_[order_[size_t(index.row())]], c);
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        const FoodRow& f = rows_[order_[size_t(index.row())]];
        switch (c) {
        case 0: return f.code();
        // Own foods and recipes use shown_food_name. A cartridge row with neither a Catalan nor a
        // Spanish name shows blank.
        case 1: return f.is_personal() ? shown_food_name(f) : shown_name(f, QString());
        case 2: return categoria_visible(f.categoria);
        case 3: return FoodDatabaseWindow::_fmt_num(f.energia_kcal);
        case 4: return FoodDatabaseWindow::_fmt_num(f.proteinas_g);
        case 5: return FoodDatabaseWindow::_fmt_num(f.hidratos_g);
        case 6: return FoodDatabaseWindow::_fmt_num(f.grasa_total_g);
        case 7: return FoodDatabaseWindow::_fmt_num(f.fibra_g);
        case 8: return frequencia_visible(f.frecuencia);
        // Only a stored 1 reads SÍ; any other value reads NO.
        case 9: return yes_no(f.uso_automatico == 1);
        case 10:
            // Unlike Automàtic, the pantry column shows only the yes case and leaves the cell
            // blank otherwise.
            return f.al_rebost ? QCoreApplication::translate("FoodDatabaseWindow", "SÍ") : QString();
        case 11: return f.favorit ? QStringLiteral("★") : QString();
        default: return {};
        }
    }

    // The heading is translated each time the view asks for it.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < HEADER_COUNT)
            return QCoreApplication::translate("FoodDatabaseWindow", HEADERS[section]);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Cells can be selected but not edited.
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    // Numbers sort as numbers; every other column as its shown text.
    QVariant _sort_value(const FoodRow& f, int column) const
    {
        switch (column) {
        case 3: return f.energia_kcal;
        case 4: return f.proteinas_g;
        case 5: return f.hidratos_g;
        case 6: return f.grasa_total_g;
        case 7: return f.fibra_g;
        default: return {};
        }
    }

    void _order()
    {
        // Starts from the identity order, which keeps the search's ranking when no column is
        // chosen.
        order_.resize(size_t(rows_.size()));
        std::iota(order_.begin(), order_.end(), 0);
        if (column_ < 0 || column_ >= HEADER_COUNT) return;
        // Each row's key once, rather than once per comparison.
        std::vector<QVariant> keys(order_.size());
        // Keys are indexed by position in rows_. The fallback through data() reads
        // rows_[order_[i]], which is rows_[i] only because iota has just reset order_, so this
        // loop must stay before the sort.
        for (size_t i = 0; i < order_.size(); ++i) {
            keys[i] = _sort_value(rows_[qsizetype(i)], column_);
            if (!keys[i].isValid()) keys[i] = data(createIndex(int(i), column_), Qt::DisplayRole).toString();
        }
        // stable_sort keeps the search's ranking among equal keys. Descending swaps the arguments
        // rather than reversing the result, so equal keys keep their ranking in both directions.
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            return descending_ ? sorts_before(keys[size_t(b)], keys[size_t(a)])
                               : sorts_before(keys[size_t(a)], keys[size_t(b)]);
        });
    }

    const QList<FoodRow>& rows_;
    std::vector<int> order_;
    // −1 means no heading has been chosen.
    int column_ = -1;
    bool descending_ = false;
};

FoodDatabaseWindow::FoodDatabaseWindow(QWidget* parent, const FoodRepository& foods, const QString& diet_name)
    : QWidget(parent, Qt::Window), foods_(foods), diet_name_(diet_name)
{
    setWindowTitle(tr("Aliments de la base de dades"));
    resize(1220, 720);
    setMinimumSize(940, 560);

    QVBoxLayout* panel = page_panel(this, 10, 14, 14);
    QWidget* host = panel->parentWidget();
    auto* title_row = new QHBoxLayout();
    title_row->addWidget(
        make_label(host, tr("ALIMENTS ADMESOS · %1").arg(diet_name), ui_font(15, true), palette::heading));
    title_row->addStretch(1);
    // Left empty here; refresh writes the count.
    counter_ = make_label(host, QString(), ui_font(10, true), QStringLiteral("#405166"));
    title_row->addWidget(counter_);
    panel->addLayout(title_row);
    QLabel* help = make_label(host,
                              tr("Aquesta pantalla és només per consultar. Pots buscar per nom, categoria o "
                                 "codi. No modifica la base ni el menú."),
                              ui_font(9), palette::muted);
    help->setContentsMargins(0, 4, 0, 10);
    panel->addWidget(help);

    auto* filters = new QHBoxLayout();
    filters->addWidget(make_label(host, tr("Buscar:"), ui_font(9, true), palette::caption));
    filters->addSpacing(7);
    search_ = new QLineEdit(host);
    search_->setMaxLength(SEARCH_TEXT_LIMIT);
    search_->setMinimumWidth(search_->fontMetrics().averageCharWidth() * 38);
    filters->addWidget(search_);
    filters->addSpacing(14);
    filters->addWidget(make_label(host, tr("Categoria:"), ui_font(9, true), palette::caption));
    filters->addSpacing(7);
    category_ = new QComboBox(host);
    category_->setMinimumWidth(category_->fontMetrics().averageCharWidth() * 22);
    category_->addItem(all_text());
    // When categories cannot be read, the error is shown and the list offers only TOTES.
    try {
        category_->addItems(foods_.categories());
    } catch (const std::exception& e) {
        Messages::error(this, tr("Aliments"), error_text(e));
    }
    filters->addWidget(category_);
    filters->addSpacing(14);
    filters->addWidget(flat_button(host, tr("NETEJAR FILTRES"), [this]() { clear_filters(); }));
    filters->addStretch(1);
    panel->addSpacing(8);
    panel->addLayout(filters);

    // rows_ is still empty here; the first refresh below fills it.
    model_ = new FoodBrowserModel(this, rows_);
    table_ = new QTableView(host);
    table_->setAccessibleName(tr("Aliments del cartutx"));
    table_->setModel(model_);
    use_modern_view(table_);
    // The search's own order until a heading is clicked.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->horizontalHeader()->setMinimumSectionSize(55);
    const int widths[12] = {80, 245, 115, 82, 72, 72, 68, 68, 150, 78, 68, 62};
    for (int i = 0; i < 12; ++i) table_->setColumnWidth(i, widths[i]);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Lets eventFilter catch Enter and Return on the table.
    table_->installEventFilter(this);
    connect(table_, &QTableView::doubleClicked, this, guarded([this]() { show_details(); }));
    panel->addWidget(table_, 1);

    auto* bottom = new QHBoxLayout();
    bottom->addWidget(make_label(host, tr("Doble clic o Enter per veure la fitxa completa de l'aliment."), ui_font(9),
                                 palette::muted));
    bottom->addStretch(1);
    bottom->setSpacing(6);
    bottom->addWidget(flat_button(host, tr("EDITAR PROPI"), [this]() { edit_own(); }));
    bottom->addWidget(flat_button(
        host, tr("ESBORRAR PROPI"), [this]() { delete_own(); }, false, false, true));
    bottom->addSpacing(12);
    bottom->addWidget(flat_button(host, tr("TANCAR"), [this]() { close(); }));
    bottom->addWidget(flat_button(host, tr("VEURE FITXA"), [this]() { show_details(); }));
    panel->addSpacing(10);
    panel->addLayout(bottom);

    // Every keystroke and every category change runs a new search.
    connect(search_, &QLineEdit::textChanged, this, guarded([this]() { refresh(); }));
    connect(category_, &QComboBox::currentIndexChanged, this, guarded([this]() { refresh(); }));
    refresh();
    search_->setFocus();
}

QString FoodDatabaseWindow::_fmt_num(const QVariant& value)
{
    // A missing, null, non-numeric, infinite or NaN value shows as "0". Going through toString
    // lets stored numeric text, such as "12.5", format the same as a number.
    if (!value.isValid() || value.isNull()) return QStringLiteral("0");
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) return QStringLiteral("0");
    return fmt::shown_general(number);
}

void FoodDatabaseWindow::clear_filters()
{
    // Both widgets are silenced so that clearing them runs a single refresh, the explicit one
    // below, instead of two.
    const QSignalBlocker block_search(search_);
    const QSignalBlocker block_category(category_);
    search_->clear();
    category_->setCurrentIndex(0);
    refresh();
}

void FoodDatabaseWindow::refresh()
{
    QList<FoodRow> found;
    int total = 0;
    QString failure;
    try {
        // The category is matched on its shown text, the same text the Categoria column displays,
        // against the combo's current entry.
        found = foods_.search({.text = search_->text(), .limit = BROWSER_LIMIT, .ranked = true});
        const QString chosen = category_->currentText();
        if (chosen != all_text()) {
            QList<FoodRow> kept;
            for (const FoodRow& f : found)
                if (categoria_visible(f.categoria) == chosen) kept.append(f);
            found = kept;
        }
        // The same figure as the whole list up to its 5000 rows, without building it.
        total = std::min(foods_.admitted_count() + int(foods_.personal_rows().size()), BROWSER_LIMIT);
    } catch (const std::exception& e) {
        failure = error_text(e);
    }
    // The list is replaced even after a failure, with whatever was found before the throw.
    model_->begin();
    rows_ = std::move(found);
    model_->end();
    // The error is shown only after the model reset, so it appears over the already updated list.
    if (!failure.isEmpty()) Messages::error(this, tr("Aliments"), failure);
    const int shown = rows_.size();
    const QString all = count_text(total, tr("aliment"), tr("aliments"));
    counter_->setText(shown == total ? all : tr("%1 de %2").arg(QString::number(shown), all));
}

std::optional<FoodRow> FoodDatabaseWindow::selected_row() const
{
    // Selection is single, so the first selected row is the only one. list_row maps it through the
    // current sort to rows_.
    const QModelIndexList selected = table_->selectionModel()->selectedRows();
    if (selected.isEmpty()) return std::nullopt;
    const int row = model_->list_row(selected.first().row());
    if (row < 0 || row >= rows_.size()) return std::nullopt;
    return rows_[row];
}

std::optional<FoodRow> FoodDatabaseWindow::_selected_own(const QString& title)
{
    const std::optional<FoodRow> food = selected_row();
    // Only FoodOrigin::own passes; cartridge rows and recipes get the explanation instead.
    if (!food || food->origin != FoodOrigin::own) {
        Messages::information(this, title,
                              tr("Selecciona un aliment propi (marcat «propi»). Els aliments del cartutx "
                                 "no es poden canviar, i les receptes es canvien a RECEPTES."));
        return std::nullopt;
    }
    return food;
}

bool FoodDatabaseWindow::edit_own()
{
    const std::optional<FoodRow> food = _selected_own(tr("Editar aliment propi"));
    if (!food) return false;
    std::optional<OwnFood> stored;
    try {
        // The food is read again from the personal store by code, so the dialog edits the stored
        // version rather than the listed row.
        stored = PersonalFoods(foods_.app_db()).food(food->code());
    } catch (const std::exception& e) {
        Messages::error(this, tr("Editar aliment propi"), error_text(e));
        return false;
    }
    // The food disappeared after the list was built; refresh removes it from the list without a
    // message.
    if (!stored) {
        refresh();
        return false;
    }
    NewFoodDialog dialog(this, foods_, diet_name_, stored);
    // A zero-delay timer runs once exec has started its event loop, so the dialog is maximised
    // after it is shown.
    QTimer::singleShot(0, &dialog, [&dialog]() { maximize_window(&dialog); });
    const bool saved = dialog.exec() == QDialog::Accepted;
    // The list is rebuilt whether the dialog was saved or cancelled.
    refresh();
    return saved;
}

bool FoodDatabaseWindow::delete_own()
{
    const QString title = tr("Esborrar aliment propi");
    const std::optional<FoodRow> food = _selected_own(title);
    if (!food) return false;
    if (!Messages::ask_yes_no(this, title,
                              tr("Vols esborrar «%1»?\n\nEls dies ja guardats el conserven tal com el van guardar; "
                                 "les receptes que el fan servir el mostraran com a absent.")
                                  .arg(food->alimento_cat)))
        return false;
    try {
        // A temporary PersonalFoods over the app database does the delete. The list is rebuilt
        // only when no exception was thrown.
        PersonalFoods(foods_.app_db()).delete_food(food->code());
    } catch (const std::exception& e) {
        Messages::error(this, title, error_text(e));
        return false;
    }
    refresh();
    return true;
}

QList<QPair<QString, QString>> FoodDatabaseWindow::card_lines(const FoodRow& f)
{
    // The three origins give three labels; anything that is neither own nor recipe reads Cartutx.
    const QString origin = f.origin == FoodOrigin::own      ? tr("Aliment propi (les teves dades)")
                           : f.origin == FoodOrigin::recipe ? tr("Recepta (les teves dades)")
                                                            : tr("Cartutx");
    // Each pair is a caption and its value, in the order the card shows them.
    return {
        {tr("Origen"), origin},
        {tr("Codi"), f.code()},
        {tr("Nom castellà"), f.spanish_name()},
        {tr("Nom català"), f.alimento_cat},
        {tr("Categoria"), categoria_visible(f.categoria)},
        {tr("kcal / 100 g"), _fmt_num(f.energia_kcal)},
        {tr("Proteïnes g / 100 g"), _fmt_num(f.proteinas_g)},
        {tr("Hidrats g / 100 g"), _fmt_num(f.hidratos_g)},
        {tr("Greix g / 100 g"), _fmt_num(f.grasa_total_g)},
        {tr("Fibra g / 100 g"), _fmt_num(f.fibra_g)},
        {tr("Ració de la base"), stored_text(f.racion_habitual)},
        {tr("Ració personal"), f.racio_habitual_g ? tr("%1 g").arg(_fmt_num(*f.racio_habitual_g)) : QString()},
        {tr("Ús"), us_visible(f.uso_comida)},
        {tr("Sacietat"), sacietat_visible(f.saciedad_real)},
        {tr("Freqüència"), frequencia_visible(f.frecuencia)},
        {tr("Menú automàtic"), yes_no(f.uso_automatico == 1)},
        {tr("Al rebost"), yes_no(f.al_rebost)},
        {tr("Favorit"), yes_no(f.favorit)},
    };
}

QWidget* FoodDatabaseWindow::show_details()
{
    const std::optional<FoodRow> food = selected_row();
    if (!food) {
        Messages::information(this, tr("Aliments"), tr("Selecciona un aliment."));
        return nullptr;
    }
    // The card is a separate top-level window parented to the browser and deleted when it closes.
    // Several cards can be open at once.
    auto* card = new QWidget(this, Qt::Window);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->setWindowTitle(tr("Fitxa de l'aliment"));
    card->resize(570, 560);
    card->setMinimumSize(520, 500);
    QVBoxLayout* panel = page_panel(card, 10, 18, 16);
    QWidget* host = panel->parentWidget();
    QLabel* name = make_label(host, food->is_personal() ? shown_food_name(*food) : shown_name(*food, tr("Aliment")),
                              ui_font(15, true), palette::heading);
    name->setContentsMargins(0, 0, 0, 10);
    panel->addWidget(name);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    int row = 0;
    for (const auto& [label, value] : card_lines(*food)) {
        grid->addWidget(make_label(host, label, ui_font(9, true), palette::caption), row, 0, Qt::AlignTop);
        QLabel* v = make_label(host, value, ui_font(9), palette::text);
        v->setWordWrap(true);
        v->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Wrapped at 320 px (or the column, if narrower). No alignment in the
        // grid cell: an aligned item keeps the label's own narrow size hint
        // and the row would not grow with the wrapped lines.
        v->setMaximumWidth(320);
        // Each value label is named after its caption, so it can be found by that text.
        v->setObjectName(label);
        grid->addWidget(v, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    panel->addLayout(grid);
    panel->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    // The close button captures only the card pointer, which the card's own deletion on close
    // keeps valid as long as the button exists.
    buttons->addWidget(flat_button(host, tr("TANCAR"), [card]() { card->close(); }));
    panel->addSpacing(10);
    panel->addLayout(buttons);
    center_window(card);
    card->show();
    return card;
}

bool FoodDatabaseWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Return open the card and are consumed, so the table never receives them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            show_details();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "food_browser.moc"
