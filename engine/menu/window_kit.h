#pragma once
// The look shared by the menu and shopping windows: flat buttons, the modern
// table style, coloured labels and the white page panel. The main window's
// own factories live with the planner, which these windows must not link, so
// the same look is rebuilt here from the same colours and sizes.
#include <QFont>
#include <QString>

#include <functional>

class QAbstractItemView;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kit {

// "Segoe UI" at a point size (the substitutes registered at start stand in).
QFont font(double points, bool bold = false);

QLabel* label(QWidget* parent, const QString& text, const QFont& font, const QString& color);

QPushButton* flat_button(QWidget* parent, const QString& text, std::function<void()> command, bool accent = false,
                         bool small = false, bool danger = false);

// White background, 25 px rows, Segoe UI 8, blue selection, grey headings.
void modern_table(QAbstractItemView* view);

// Gives `window` the page colour and a white panel `outer` px from its edges
// with `inner_x` × `inner_y` px of inner margin; returns the panel's layout.
QVBoxLayout* page_panel(QWidget* window, int outer, int inner_x, int inner_y);

}  // namespace kit
