/*
 * Builds the engine's shared widgets and styling helpers. Most styling goes through style sheets
 * scoped to one widget, while FitLabel and ModernNavButton paint through palettes and QPainter.
 * FitLabel chooses its font size on every paint or query by stepping down from its own font.
 * ModernNavButton stacks an IconCanvas, drawn by draw_nav_icon, above a FitLabel, and routes hover
 * and presses on both children back to itself through an event filter. Table sorting ties
 * SortableCell, catalan_compare and sorts_before to the header's sort indicator, which
 * sortable_table sets and sort_again reads.
 */
#include "engine/widgets/widgets.h"

#include "common/guarded_slot.h"
#include "common/plain_text.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCollator>
#include <QLocale>
#include <QTableWidget>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTableView>
#include <QTableWidgetItem>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Frames styled by name need a unique name; the pointer value is unique for
// as long as the frame lives.
QString unique_name(QWidget* widget)
{
    // The name is set only when empty, so a widget that already has a name keeps it and
    // paint_frame's rule targets that name instead.
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("w%1").arg(reinterpret_cast<quintptr>(widget), 0, 16));
    return widget->objectName();
}

// A fixed 34 × 34 widget that paints one navigation icon; its filled background shows the Window
// colour that the tile's hover handling puts in its palette.
class IconCanvas : public QWidget {
    Q_OBJECT
public:
    IconCanvas(QWidget* parent, QString icon, QColor color) : QWidget(parent), icon_(std::move(icon)), color_(color)
    {
        setFixedSize(34, 34);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        draw_nav_icon(painter, icon_, color_);
    }

private:
    QString icon_;
    QColor color_;
};

}  // namespace

QLabel* make_label(QWidget* parent, const QString& text, const QFont& font, const QString& fg, const QString& bg)
{
    auto* label = new QLabel(text, parent);
    make_plain(label);
    label->setFont(font);
    QString sheet = QStringLiteral("color: %1;").arg(fg);
    // An empty background writes an explicit transparent rule, so the label lets its parent's
    // colour through.
    sheet += bg.isEmpty() ? QStringLiteral(" background: transparent;") : QStringLiteral(" background: %1;").arg(bg);
    label->setStyleSheet(sheet);
    return label;
}

void paint_frame(QFrame* frame, const QString& background, const QString& border)
{
    const QString name = unique_name(frame);
    QString rule = QStringLiteral("QFrame#%1 { background: %2; ").arg(name, background);
    // With no border colour the rule writes border: none, so the frame has no border at all.
    rule += border.isEmpty() ? QStringLiteral("border: none; }") : QStringLiteral("border: 1px solid %1; }").arg(border);
    frame->setStyleSheet(rule);
}

FitLabel::FitLabel(QWidget* parent, const QString& text, const QFont& font, const QString& color, double min_points)
    : QLabel(text, parent), min_points_(min_points)
{
    make_plain(this);
    setFont(font);
    QPalette p = palette();
    // The colour goes on the palette, which paintEvent reads for its pen.
    p.setColor(QPalette::WindowText, QColor(color));
    setPalette(p);
}

// Steps down from the label's font in 0.5 pt steps and returns the first size at which every line
// fits the width and the stacked lines fit the height with 2 px slack; at min_points_ the height
// test is waived. From 8 pt with a minimum of 6.5 it tries 8, 7.5, 7 and 6.5. If none fits, it
// returns min_points_ with *fits false.
QFont FitLabel::fitted_font(bool* fits) const
{
    const QStringList lines = text().split(QLatin1Char('\n'));
    // The room is the contents rectangle less QLabel's margin() on both sides, the same width
    // paintEvent draws into.
    const int room = contentsRect().width() - 2 * margin();
    QFont f = font();
    // A font set in pixels reports a point size of -1, so 9 pt is the starting size then.
    const double full = f.pointSizeF() > 0 ? f.pointSizeF() : 9.0;
    // The 1e-9 slack keeps the step that lands on min_points_ when floating-point subtraction
    // leaves it a hair below.
    for (double points = full; points >= min_points_ - 1e-9; points -= 0.5) {
        f.setPointSizeF(points);
        const QFontMetrics fm(f);
        bool ok = fm.height() * lines.size() <= contentsRect().height() + 2 || points <= min_points_;
        for (const QString& line : lines) ok = ok && fm.horizontalAdvance(line) <= room;
        if (ok) {
            *fits = true;
            return f;
        }
    }
    f.setPointSizeF(min_points_);
    *fits = false;
    return f;
}

double FitLabel::drawn_points() const
{
    bool fits = false;
    // Both this and elided() rerun the whole search; nothing is cached, so they reflect the
    // label's present size and text.
    return fitted_font(&fits).pointSizeF();
}

bool FitLabel::elided() const
{
    bool fits = false;
    fitted_font(&fits);
    return !fits;
}

QSize FitLabel::minimumSizeHint() const
{
    // Narrow is fine: the text adapts. Height of the lines at the smallest size.
    QFont f = font();
    f.setPointSizeF(min_points_);
    const int lines = int(text().count(QLatin1Char('\n'))) + 1;
    const QMargins m = contentsMargins();
    // Only three average characters wide, so a layout may squeeze the label far below its text
    // width; fitted_font then shrinks or elides.
    return QSize(QFontMetrics(f).averageCharWidth() * 3 + m.left() + m.right(),
                 QFontMetrics(f).height() * lines + m.top() + m.bottom());
}

void FitLabel::paintEvent(QPaintEvent*)
{
    bool fits = false;
    const QFont f = fitted_font(&fits);
    const QFontMetrics fm(f);
    // Its width matches the room fitted_font measured, so a size that fitted does not overflow
    // here.
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QStringList lines = text().split(QLatin1Char('\n'));
    // Lines are elided only when even min_points_ failed; a fitting size draws them unchanged.
    if (!fits)
        for (QString& line : lines) line = fm.elidedText(line, Qt::ElideRight, area.width());
    // An empty tip clears the tooltip left by an earlier elided paint; the comparison avoids
    // reassigning an unchanged tooltip on every repaint.
    const QString tip = fits ? QString() : plain_tooltip(text());
    if (toolTip() != tip) setToolTip(tip);
    QPainter painter(this);
    painter.setFont(f);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, int(alignment()), lines.join(QLatin1Char('\n')));
}

namespace {

// Parented to the watched window, so it is deleted with it; the filter only observes and returns
// false, so the window still handles its own resize.
class SizeWatcher : public QObject {
    Q_OBJECT
public:
    SizeWatcher(QWidget* window, std::function<void(QSize)> on_resize)
        : QObject(window), on_resize_(std::move(on_resize))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) on_resize_(static_cast<QWidget*>(watched)->size());
        return false;
    }

private:
    std::function<void(QSize)> on_resize_;
};

}  // namespace

void watch_size(QWidget* window, std::function<void(QSize)> on_resize)
{
    // Called once right away so the caller lays out for the present size before any resize
    // arrives.
    on_resize(window->size());
    // Owned by the window through its parent, so the pointer is not kept.
    new SizeWatcher(window, std::move(on_resize));
}

// Only %1, the page background, comes from the palette; every other colour is fixed in the sheet.
QString engine_style_sheet()
{
    // Flat look everywhere. The headings of the two named table styles are
    // set on each table (use_modern_table, use_default_table).
    return QStringLiteral(
               "QMainWindow, QDialog { background: %1; }"
               "QTableView { background: white; border: none; font: 8pt \"Segoe UI\"; "
               "  selection-background-color: #DCEBFF; selection-color: #17212B; gridline-color: #EEF2F6; }"
               "QComboBox { padding: 4px; }"
               "QPushButton[themed=\"default\"] { font: bold 8pt \"Segoe UI\"; padding: 5px 8px; }"
               "QPushButton[themed=\"accent\"] { font: bold 8pt \"Segoe UI\"; padding: 5px 8px; color: white; "
               "  background: #235FA7; border: none; }"
               "QPushButton[themed=\"accent\"]:hover, QPushButton[themed=\"accent\"]:pressed { background: #184C8C; }")
        .arg(palette::bg);
}

// Sets the behaviour both styles share (hidden row numbers, 25 px rows, single whole-row
// selection, no editing) and a heading sheet that differs between them only in text colour, bottom
// border and padding.
static void style_table(QTableView* table, bool modern)
{
    table->setProperty("modern", modern);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(25);
    // A minimum equal to the default keeps rows from being resized below 25 px.
    table->verticalHeader()->setMinimumSectionSize(25);
    table->setShowGrid(false);
    table->setFont(ui_font(8));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFrameShape(QFrame::NoFrame);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setFont(ui_font(8, true));
    // On the heading itself: a rule of the window's sheet that picks tables by
    // a property is matched only when the heading is polished, which can come
    // before the property is set, and the toolkit's grey gradient then stays.
    table->horizontalHeader()->setStyleSheet(
        modern ? QStringLiteral("QHeaderView::section { font: bold 8pt \"Segoe UI\"; background: #EEF2F6; "
                                "color: #253244; border: none; border-right: 1px solid #D9DEE7; padding: 5px 4px; }")
               : QStringLiteral("QHeaderView::section { font: bold 8pt \"Segoe UI\"; background: #EEF2F6; "
                                "color: #20252B; border: none; border-right: 1px solid #D9DEE7; "
                                "border-bottom: 1px solid #D9DEE7; padding: 4px; }"));
}

void use_modern_table(QTableView* table) { style_table(table, true); }
void use_default_table(QTableView* table) { style_table(table, false); }

namespace {

// A table cell that sorts by its SORT_ROLE value when it has one and by its
// text in Catalan order otherwise.
class SortableCell : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    // SORT_ROLE is used only when both cells carry it; if either lacks it, both are compared by
    // their shown text.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(SORT_ROLE), theirs = other.data(SORT_ROLE);
        if (mine.isValid() && theirs.isValid()) return sorts_before(mine, theirs);
        return catalan_compare(text(), other.text()) < 0;
    }
    // Overridden so any copy made through clone() is still a SortableCell with this comparison.
    QTableWidgetItem* clone() const override { return new SortableCell(*this); }
};

}  // namespace

int catalan_compare(const QString& a, const QString& b)
{
    // Built once: making a collator loads the language's rules.
    static const QCollator collator = []() {
        QCollator c{QLocale(QLocale::Catalan, QLocale::Spain)};
        // Numeric mode orders digit runs by value, so "pas 2" sorts before "pas 10".
        c.setNumericMode(true);
        return c;
    }();
    return collator.compare(a, b);
}

bool sorts_before(const QVariant& a, const QVariant& b)
{
    // Both are compared as doubles only when neither is a QString; a text value, such as an ISO
    // date stored as text, goes through catalan_compare.
    const bool numbers = a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString;
    if (numbers) return a.toDouble() < b.toDouble();
    return catalan_compare(a.toString(), b.toString()) < 0;
}

void sortable_table(QTableWidget* table)
{
    QHeaderView* header = table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Section -1 means no column is sorted until the first click, and sort_again does nothing
    // while it stays so.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    QObject::connect(header, &QHeaderView::sectionClicked, table, [table, header](int section) {
        // The header has already turned its indicator to this section (the
        // other way round on a second click); the table follows it.
        if (header->sortIndicatorSection() != section) header->setSortIndicator(section, Qt::AscendingOrder);
        sort_again(table);
    });
}

void sort_again(QTableWidget* table)
{
    const QHeaderView* header = table->horizontalHeader();
    // Skips the unsorted state (-1) and a section past the table's present columns.
    if (header->sortIndicatorSection() < 0 || header->sortIndicatorSection() >= table->columnCount()) return;
    table->sortItems(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

int list_row(const QTableWidget* table, int row)
{
    // Lets a caller pass currentRow() directly: the -1 of an empty selection stays -1.
    if (row < 0 || row >= table->rowCount()) return -1;
    const QTableWidgetItem* first = table->item(row, 0);
    const QVariant place = first ? first->data(LIST_ROW_ROLE) : QVariant();
    // Without LIST_ROW_ROLE the on-screen row is taken as the list index.
    return place.isValid() ? place.toInt() : row;
}

QTableWidgetItem* table_cell(const QString& text, bool centred)
{
    // Each cell made here is a SortableCell, so header sorting uses the SORT_ROLE and Catalan
    // ordering.
    auto* item = new SortableCell(text);
    item->setTextAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    return item;
}

void use_modern_view(QAbstractItemView* view)
{
    view->setProperty("modern", true);
    view->setFont(ui_font(8));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setStyleSheet(QStringLiteral(
        "QAbstractItemView { background: white; border: none; outline: 0; selection-background-color: #DCEBFF; "
        "selection-color: #17212B; gridline-color: #EEF2F6; }"
        "QHeaderView::section { font: bold 8pt \"Segoe UI\"; background: #EEF2F6; color: #253244; border: none; "
        "border-right: 1px solid #D9DEE7; padding: 5px 4px; }"));
    if (auto* table = qobject_cast<QTableView*>(view)) {
        table->verticalHeader()->setVisible(false);
        table->verticalHeader()->setDefaultSectionSize(25);
        table->verticalHeader()->setMinimumSectionSize(25);
        table->setShowGrid(false);
        table->horizontalHeader()->setHighlightSections(false);
    } else if (auto* tree = qobject_cast<QTreeView*>(view)) {
        // Uniform row heights let the tree skip measuring each row; the 25 px comes from the item
        // rule below.
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        // Appended to the sheet set above, since a plain setStyleSheet would drop the view and
        // heading rules.
        tree->setStyleSheet(tree->styleSheet() + QStringLiteral("QTreeView::item { height: 25px; }"));
    }
}

QVBoxLayout* page_panel(QWidget* window, int outer, int inner_x, int inner_y)
{
    // The object names scope the two rules to the page and the panel, so neither colour spreads to
    // child widgets.
    window->setObjectName(QStringLiteral("page"));
    window->setStyleSheet(QStringLiteral("QWidget#page { background: %1; }").arg(palette::bg));
    auto* page = new QVBoxLayout(window);
    page->setContentsMargins(outer, outer, outer, outer);
    auto* panel = new QFrame(window);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setStyleSheet(QStringLiteral("QFrame#panel { background: white; border: none; }"));
    page->addWidget(panel);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(inner_x, inner_y, inner_x, inner_y);
    inner->setSpacing(6);
    return inner;
}

// Each middle point is a control point and the curve runs from midpoint to midpoint, ending at the
// last point itself. For four points p0..p3 it draws a quad via p1 to (p1 + p2) / 2, then via p2
// to p3; three points give one quad via p1 to p2.
QPainterPath smoothed_path(const QList<QPointF>& p)
{
    QPainterPath path(p.first());
    // Two points leave no middle point to act as a control, so a straight line is drawn.
    if (p.size() == 2) {
        path.lineTo(p[1]);
        return path;
    }
    for (int i = 1; i < p.size() - 1; ++i) {
        const QPointF end = (i == p.size() - 2) ? p.last() : (p[i] + p[i + 1]) / 2.0;
        path.quadTo(p[i], end);
    }
    return path;
}

QPushButton* flat_button(QWidget* parent, const QString& text, std::function<void()> command, bool accent, bool small,
                         bool danger)
{
    auto* button = new QPushButton(text, parent);
    // Plain colours by default; danger takes precedence over accent when both are set.
    QString bg = QStringLiteral("#F7F9FC"), fg = QStringLiteral("#243142"), active = QStringLiteral("#E9EEF5");
    if (danger) {
        bg = QStringLiteral("#FFF1F0");
        fg = QStringLiteral("#9F201B");
        active = QStringLiteral("#FFE2DF");
    } else if (accent) {
        bg = palette::blue;
        fg = QStringLiteral("white");
        active = QStringLiteral("#184C8C");
    }
    const int points = small ? 8 : 9;
    // A 2 px border in the button's own colour, taken from the padding so the
    // button keeps its size, turns visible with the keyboard focus: the
    // style's own dotted focus box is lost on a filled blue button.
    const int pad_x = (small ? 8 : 11) - 2;
    const int pad_y = (small ? 5 : 7) - 2;
    // The accent button gets a yellow focus border, since blue would not show on its blue fill;
    // plain and danger buttons get blue.
    const QString focus = accent && !danger ? QStringLiteral("#FBBF24") : palette::blue;
    // The border starts in the background colour, so it is invisible until :focus recolours it. A
    // normal button gets 5 px by 9 px padding plus the 2 px border, the same outer size as 7 by 11
    // without one.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 2px solid %1; "
                                         "padding: %4px %5px; font: bold %6pt \"Segoe UI\"; }"
                                         "QPushButton:hover, QPushButton:pressed { background: %3; color: %2; "
                                         "border-color: %3; }"
                                         "QPushButton:focus { border-color: %7; }")
                              .arg(bg, fg, active)
                              .arg(pad_y)
                              .arg(pad_x)
                              .arg(points)
                              .arg(focus));
    button->setFlat(true);
    // Tab reaches every button; a click leaves the focus where it was, so
    // the keys keep working on the lists.
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::PointingHandCursor);
    // Records which of the three colour sets was chosen.
    button->setProperty("variant", danger ? "danger" : accent ? "accent" : "plain");
    // The command is wrapped by guarded() before being connected; with no command the click is not
    // connected at all.
    if (command) QObject::connect(button, &QPushButton::clicked, button, guarded([command]() { command(); }));
    return button;
}

SectionBox::SectionBox(QWidget* parent, const QString& title) : QFrame(parent)
{
    paint_frame(this, QStringLiteral("white"), palette::line);
    auto* outer = new QVBoxLayout(this);
    // The 1 px margins keep the children inside the frame's 1 px border so it stays visible.
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);

    auto* head = new QFrame(this);
    head->setFixedHeight(28);
    // The head gets its own rule naming only it, with no border, so the outer frame's border is
    // not repeated around it.
    paint_frame(head, QStringLiteral("white"));
    auto* head_row = new QHBoxLayout(head);
    head_row->setContentsMargins(0, 0, 0, 0);
    head_row->setSpacing(0);
    auto* bar = new QFrame(head);
    bar->setFixedWidth(4);
    paint_frame(bar, palette::blue);
    head_row->addWidget(bar);
    title_ = make_label(head, title, ui_font(8, true), QStringLiteral("#253244"));
    title_->setContentsMargins(8, 6, 8, 6);
    // Stretch 1 gives the title all the width beyond the 4 px bar.
    head_row->addWidget(title_, 1);
    outer->addWidget(head);

    content_ = new QWidget(this);
    // Stretch 1 lets the content area take all the height below the fixed 28 px head.
    outer->addWidget(content_, 1);
}

QString SectionBox::title() const { return title_->text(); }

SectionBox* _section(QWidget* parent, const QString& title) { return new SectionBox(parent, title); }

void draw_nav_icon(QPainter& painter, const QString& icon, const QColor& ink)
{
    // Coordinates are in the 34 × 34 canvas. The helpers take corner pairs (x1, y1, x2, y2) rather
    // than a width and height, and pen() also clears the brush, so shapes stay outlined except
    // those drawn with dot(), which fills with the ink and then restores the painter.
    auto pen = [&](double width, const QColor& c) {
        QPen p(c, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        painter.setPen(p);
        painter.setBrush(Qt::NoBrush);
    };
    auto line = [&](double x1, double y1, double x2, double y2) { painter.drawLine(QPointF(x1, y1), QPointF(x2, y2)); };
    auto box = [&](double x1, double y1, double x2, double y2) { painter.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1)); };
    auto ring = [&](double x1, double y1, double x2, double y2) {
        painter.drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1));
    };
    auto dot = [&](double x1, double y1, double x2, double y2) {
        painter.save();
        painter.setBrush(ink);
        painter.drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1));
        painter.restore();
    };
    auto arc = [&](double x1, double y1, double x2, double y2, double start, double extent) {
        // QPainter takes angles in sixteenths of a degree, so an extent of 140 becomes 2240.
        painter.drawArc(QRectF(x1, y1, x2 - x1, y2 - y1), int(start * 16), int(extent * 16));
    };
    auto plus = [&](double x, double y) {
        line(x - 3, y, x + 3, y);
        line(x, y - 3, x, y + 3);
    };

    // Every icon starts from a 2 px pen; an icon that switches to a wider stroke sets 2 px back
    // before its thinner lines.
    pen(2, ink);
    if (icon == QLatin1String("home")) {
        painter.drawPolygon(QPolygonF({QPointF(5, 17), QPointF(17, 6), QPointF(29, 17)}));
        box(9, 16, 25, 29);
        box(15, 21, 19, 29);
    } else if (icon == QLatin1String("magic")) {
        pen(3, ink);
        line(8, 27, 25, 10);
        pen(2, ink);
        plus(8, 8);
        plus(25, 25);
        plus(28, 6);
    } else if (icon == QLatin1String("manual")) {
        ring(12, 12, 22, 28);
        line(12, 18, 7, 13);
        line(22, 18, 27, 13);
        line(14, 12, 14, 6);
        line(18, 12, 18, 5);
        line(22, 13, 22, 7);
    } else if (icon == QLatin1String("pantry")) {
        box(7, 12, 27, 27);
        line(7, 17, 27, 17);
        line(12, 12, 14, 7);
        line(22, 12, 20, 7);
    } else if (icon == QLatin1String("foods")) {
        for (double y : {10.0, 17.0, 24.0}) {
            dot(6, y - 1.5, 9, y + 1.5);
            line(12, y, 29, y);
        }
    } else if (icon == QLatin1String("recipe")) {
        // A pot with its lid and two handles.
        box(8, 15, 26, 28);
        line(6, 12, 28, 12);
        line(15, 12, 15, 9);
        line(19, 12, 19, 9);
        line(15, 9, 19, 9);
        line(5, 18, 8, 18);
        line(26, 18, 29, 18);
    } else if (icon == QLatin1String("history")) {
        box(7, 8, 27, 28);
        line(7, 14, 27, 14);
        line(12, 5, 12, 11);
        line(22, 5, 22, 11);
        for (double x : {12.0, 18.0, 24.0}) dot(x - 1, 19, x + 1, 21);
    } else if (icon == QLatin1String("weight")) {
        box(7, 9, 27, 28);
        arc(11, 12, 23, 24, 20, 140);
        line(17, 18, 21, 14);
    } else if (icon == QLatin1String("nutrition")) {
        box(7, 7, 27, 29);
        line(11, 13, 23, 13);
        line(11, 18, 23, 18);
        line(11, 23, 18, 23);
        ring(22, 21, 27, 26);
    } else if (icon == QLatin1String("report")) {
        pen(5, ink);
        line(7, 28, 7, 21);
        line(15, 28, 15, 14);
        line(23, 28, 23, 8);
        pen(2, ink);
        line(5, 29, 29, 29);
    } else if (icon == QLatin1String("settings")) {
        pen(3, ink);
        ring(8, 8, 26, 26);
        pen(2, ink);
        ring(14, 14, 20, 20);
        pen(3, ink);
        // Eight teeth at 45° steps, each from radius 11 to 15 around the centre (17, 17); k = 0
        // draws from (28, 17) to (32, 17).
        for (int k = 0; k < 8; ++k) {
            const double a = k * 45.0 * M_PI / 180.0;
            line(17 + 11 * std::cos(a), 17 + 11 * std::sin(a), 17 + 15 * std::cos(a), 17 + 15 * std::sin(a));
        }
    } else if (icon == QLatin1String("help")) {
        ring(6, 6, 28, 28);
        // The question mark is text centred on the whole canvas in a 16 pt bold font.
        painter.setFont(ui_font(16, true));
        painter.drawText(QRectF(0, 0, 34, 34), Qt::AlignCenter, QStringLiteral("?"));
    } else if (icon == QLatin1String("power")) {
        // The power icon uses the danger colour and ignores the ink passed in.
        const QColor danger(palette::danger);
        pen(3, danger);
        arc(7, 8, 27, 29, 40, 280);
        line(17, 4, 17, 17);
    }
}

ModernNavButton::ModernNavButton(QWidget* parent, const QString& icon, const QString& label,
                                 std::function<void()> command, bool active, const QKeySequence& shortcut)
    : QAbstractButton(parent), icon_(icon), command_(std::move(command)), active_(active)
{
    // Starts at full width; set_tile_width may narrow it later, and the height stays 88.
    setFixedSize(FULL_WIDTH, 88);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    // Tab reaches it; a click leaves the focus where it was (on a list).
    setFocusPolicy(Qt::TabFocus);
    // The label in one line is the button's name; the text is not drawn
    // (the label below draws it), and it carries no "&", so no mnemonic.
    QString name = label;
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    setAccessibleName(name);
    // With a shortcut, the tooltip and the accessible description both carry it in the platform's
    // native notation.
    if (!shortcut.isEmpty()) {
        setShortcut(shortcut);
        setToolTip(tr("%1 (%2)").arg(name, shortcut.toString(QKeySequence::NativeText)));
        setAccessibleDescription(shortcut.toString(QKeySequence::NativeText));
    }
    // Space, the shortcut and a screen reader's "press" all come as a click.
    connect(this, &QAbstractButton::clicked, this, guarded([this]() { _press(); }));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(1);
    // The icon colour is fixed at construction: blue on the active tile, dark grey-blue otherwise.
    canvas_ = new IconCanvas(this, icon, QColor(active ? palette::blue : QStringLiteral("#35465A")));
    column->addWidget(canvas_, 0, Qt::AlignHCenter);
    // On a narrow screen the tiles narrow too and a long label ("CONFIGURACIÓ")
    // is drawn a little smaller rather than cut.
    label_ = new FitLabel(this, label, ui_font(8, true), QStringLiteral("#273444"), 6.5);
    label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_->setContentsMargins(2, 0, 2, 0);
    // Filled so the label shows the hover colour that _set_hover puts in its palette.
    label_->setAutoFillBackground(true);
    column->addWidget(label_, 1);

    // Filtering both children makes hovering or pressing the icon or the label act as if on the
    // tile itself.
    canvas_->installEventFilter(this);
    label_->installEventFilter(this);
    // Sets the first colours: soft blue on the active tile, white otherwise.
    _set_hover(false);
}

QString ModernNavButton::label_text() const { return label_->text(); }

// A width of 60 becomes 72 and one of 120 becomes 92.
void ModernNavButton::set_tile_width(int width) { setFixedSize(std::clamp(width, COMPACT_WIDTH, FULL_WIDTH), 88); }

QColor ModernNavButton::current_background() const { return palette().color(QPalette::Window); }

void ModernNavButton::_set_hover(bool on)
{
    hovered_ = on;
    // An active tile keeps the soft blue even when not hovered; only its darker text tells it
    // apart from a hovered tile.
    const QColor bg((on || active_) ? palette::blue_soft : QStringLiteral("white"));
    const QColor fg(active_ ? QStringLiteral("#17324D") : QStringLiteral("#273444"));
    // The same colours go into all three palettes so the tile and both children fill as one area.
    for (QWidget* w : {static_cast<QWidget*>(this), canvas_, static_cast<QWidget*>(label_)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, bg);
        p.setColor(QPalette::WindowText, fg);
        w->setPalette(p);
    }
}

void ModernNavButton::_press()
{
    if (command_) command_();
}

bool ModernNavButton::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        _set_hover(true);
        break;
    case QEvent::Leave:
        // Moving from the canvas to the tile itself re-enters it at once.
        _set_hover(false);
        break;
    // Returning true ends a left press here, so the child never handles it, and the command runs
    // once.
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            _press();
            return true;
        }
        break;
    default:
        break;
    }
    return QAbstractButton::eventFilter(watched, event);
}

void ModernNavButton::enterEvent(QEnterEvent* event)
{
    _set_hover(true);
    QAbstractButton::enterEvent(event);
}

void ModernNavButton::leaveEvent(QEvent* event)
{
    _set_hover(false);
    QAbstractButton::leaveEvent(event);
}

void ModernNavButton::mousePressEvent(QMouseEvent* event)
{
    // At once, on the press (the button never goes down, so no click follows).
    if (event->button() == Qt::LeftButton) {
        _press();
        return;
    }
    // Other buttons go straight to QWidget, skipping QAbstractButton's press handling, so the
    // button never goes into its down state.
    QWidget::mousePressEvent(event);
}

void ModernNavButton::paintEvent(QPaintEvent*)
{
    // The background is the palette's (filled by the widget itself); the
    // focus shows as a blue frame inside the tile.
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(palette::blue), 2));
    // Inset by 1 px so the 2 px pen, centred on the rectangle's edge, stays wholly inside the
    // tile.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void ModernNavButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    // A repaint is requested so paintEvent adds the focus frame.
    update();
}

void ModernNavButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    // A repaint is requested so paintEvent removes the focus frame.
    update();
}

#include "widgets.moc"
