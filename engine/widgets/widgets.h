#pragma once
// The small widget factories every window of the engine builds from: the flat
// button, the drawn navigation tile, the titled section box, and the fonts and
// label helpers that keep the look in one place.
//
// This file is its own library (engine_widgets) below every window library:
// the menu, shopping, nutrition and report windows use it as the main window
// does, so it depends on the foundation and Qt Widgets only, never on the
// planner that sits above them.
#include "common/fonts.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPushButton>
#include <QString>

#include <functional>

class QAbstractItemView;
class QLabel;
class QVBoxLayout;
class QWidget;

// A label with its own text colour and, when given, background; the font is
// the one passed (style sheets would otherwise override setFont).
QLabel* make_label(QWidget* parent, const QString& text, const QFont& font, const QString& color,
                   const QString& background = QString());

// A one-line (or few-line) label that never cuts its text in the middle of a
// word: when its space is narrower than the text, it draws the text smaller,
// down to `min_points`, and below that elides each line with "…" and shows
// the whole text as a tooltip. Its font stays the requested one, so it keeps
// its full size wherever the window is wide enough.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    FitLabel(QWidget* parent, const QString& text, const QFont& font, const QString& color, double min_points);
    // The point size the text is drawn at in the label's present width.
    double drawn_points() const;
    // True when even the smallest size did not fit and the text is elided.
    bool elided() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fitted_font(bool* fits) const;
    double min_points_;
};

// Calls `on_resize` with the window's size now and after each of its resizes
// (the watcher lives as long as the window).
void watch_size(QWidget* window, std::function<void(QSize)> on_resize);

// Paints a frame's background (and an optional 1 px border) through a style
// sheet that names only that frame, so its children keep their own look.
void paint_frame(QFrame* frame, const QString& background, const QString& border = QString());

// The application-wide named styles: flat theme, tables, headings, buttons.
QString engine_style_sheet();
// Marks a table with the modern style (white, row height 25, Segoe UI 8, blue
// selection, grey headings); otherwise it gets the default table style.
void use_modern_table(class QTableView* table);
void use_default_table(class QTableView* table);
// The same modern look for a table or tree of a window that carries its own
// style sheet rather than the main window's: white, 25 px rows, Segoe UI 8,
// blue selection, grey headings.
void use_modern_view(QAbstractItemView* view);
// A read-only table text, centred or left-aligned and vertically centred.
// It sorts as sortable_table() sorts (see below).
class QTableWidgetItem* table_cell(const QString& text, bool centred);

// Sorting a list by a clicked column: texts in Catalan alphabetical order
// (accents with their letter, numbers inside a text by their value), and a
// cell that carries a SORT_ROLE value (a number, or an ISO date as text) by
// that value instead of its shown text.
constexpr int SORT_ROLE = Qt::UserRole + 40;
// Where the window keeps, on a row's first cell, the row's place in its own
// list: sorting moves the rows on screen, never in the window's list.
constexpr int LIST_ROW_ROLE = Qt::UserRole + 41;
int catalan_compare(const QString& a, const QString& b);
// Compares two cells' sort values: numbers as numbers, anything else as text
// in Catalan order.
bool sorts_before(const QVariant& a, const QVariant& b);
// A click on a column's heading sorts the table by it (again: the other way
// round). The table keeps the order chosen across refills: a window that
// refills it calls sort_again() after the last setItem().
void sortable_table(class QTableWidget* table);
void sort_again(class QTableWidget* table);
// The place in the window's list of the row shown at `row` (LIST_ROW_ROLE of
// its first cell; the row itself when the cell carries none); −1 for none.
int list_row(const class QTableWidget* table, int row);

// Gives `window` the page colour and a white panel `outer` px from its edges
// with `inner_x` × `inner_y` px of inner margin; returns the panel's layout.
QVBoxLayout* page_panel(QWidget* window, int outer, int inner_x, int inner_y);

// The smoothed line a chart draws through its points: a quadratic spline
// through the midpoints that touches the first and the last point. Needs at
// least two points.
QPainterPath smoothed_path(const QList<QPointF>& points);

QPushButton* flat_button(QWidget* parent, const QString& text, std::function<void()> command, bool accent = false,
                         bool small = false, bool danger = false);

// A titled white box: a 28 px head strip (4 px blue bar and the title) and a
// content area below it that the caller fills through content().
class SectionBox : public QFrame {
    Q_OBJECT
public:
    SectionBox(QWidget* parent, const QString& title);
    QWidget* content() const { return content_; }
    QString title() const;

private:
    QWidget* content_;
    QLabel* title_;
};

SectionBox* _section(QWidget* parent, const QString& title);

// Draws one of the twelve navigation icons on a 34 × 34 canvas; any other
// name draws nothing.
void draw_nav_icon(class QPainter& painter, const QString& icon, const QColor& color);

// A 92 × 88 tile of the header's navigation strip (76 px wide in the compact
// header of a small screen). Hovering any part of it lights the whole tile;
// pressing runs the command at once. It is a button to the keyboard and to a
// screen reader: it takes the focus with Tab, Space runs it, `shortcut` runs
// it from anywhere in the window, and it is named by its label.
class ModernNavButton : public QAbstractButton {
    Q_OBJECT
public:
    ModernNavButton(QWidget* parent, const QString& icon, const QString& label, std::function<void()> command,
                    bool active = false, const QKeySequence& shortcut = {});

    const QString& icon() const { return icon_; }
    QString label_text() const;
    bool active() const { return active_; }
    bool hovered() const { return hovered_; }
    // The background the tile shows now.
    QColor current_background() const;
    QWidget* canvas() const { return canvas_; }
    QLabel* label() const { return label_; }
    static constexpr int COMPACT_WIDTH = 72;
    static constexpr int FULL_WIDTH = 92;
    // Between COMPACT_WIDTH and FULL_WIDTH: the strip shares the room it has.
    void set_tile_width(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void _set_hover(bool on);
    void _press();

    QString icon_;
    std::function<void()> command_;
    bool active_;
    bool hovered_ = false;
    QWidget* canvas_;
    QLabel* label_;
};
