/*
 * Builds and styles widgets through Qt style sheets, so every window that uses them shares the
 * same fonts, colours and sizes. Each function either creates a widget owned by the given parent
 * or restyles an existing view. page_panel() is meant to be called first on a window, and the
 * layout it returns is where the other widgets go.
 */
#include "engine/menu/window_kit.h"

#include "engine/foundation/vocabulary.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace kit {

// Only the family, size and weight are set; fractional sizes such as 8.5 are kept.
QFont font(double points, bool bold)
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const QString& text, const QFont& f, const QString& color)
{
    auto* l = new QLabel(text, parent);
    l->setFont(f);
    // The colour is inserted as given, so any style sheet colour works. The transparent background
    // lets the white panel show through.
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    return l;
}

QPushButton* flat_button(QWidget* parent, const QString& text, std::function<void()> command, bool accent, bool small,
                         bool danger)
{
    auto* button = new QPushButton(text, parent);
    // Danger wins over accent when both are asked for; otherwise the plain colours stay.
    QString bg = QStringLiteral("#F7F9FC"), fg = QStringLiteral("#243142"), active = QStringLiteral("#E9EEF5");
    if (danger) {
        bg = QStringLiteral("#FFF1F0");
        fg = QStringLiteral("#9F201B");
        active = QStringLiteral("#FFE2DF");
    } else if (accent) {
        bg = COLORS.value(QStringLiteral("blue"));
        fg = QStringLiteral("white");
        active = QStringLiteral("#184C8C");
    }
    const int points = small ? 8 : 9;
    // The three-value arg() fills %1 to %3, and each following arg() fills the lowest marker left:
    // %4 and %5 are the vertical and horizontal padding, and %6 is the point size. A small button
    // gets 5 px by 8 px at 8 pt, a normal one 7 px by 11 px at 9 pt.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; padding: %4px %5px; "
                                         "font: bold %6pt \"Segoe UI\"; }"
                                         "QPushButton:hover, QPushButton:pressed { background: %3; color: %2; }")
                              .arg(bg, fg, active)
                              .arg(small ? 5 : 7)
                              .arg(small ? 8 : 11)
                              .arg(points));
    button->setFlat(true);
    // Buttons never take the focus, so the keys keep working on the lists.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    // Records which look was chosen, so style sheets or other code can select the button by it.
    button->setProperty("variant", danger ? "danger" : accent ? "accent" : "plain");
    // The command is copied into the slot and the button is the context object, so the connection
    // ends with the button. An empty command connects nothing.
    if (command) QObject::connect(button, &QPushButton::clicked, button, [command]() { command(); });
    return button;
}

void modern_table(QAbstractItemView* view)
{
    view->setProperty("modern", true);
    view->setFont(font(8));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // This replaces any style sheet the view already had.
    view->setStyleSheet(QStringLiteral(
        "QAbstractItemView { background: white; border: none; outline: 0; selection-background-color: #DCEBFF; "
        "selection-color: #17212B; gridline-color: #EEF2F6; }"
        "QHeaderView::section { font: bold 8pt \"Segoe UI\"; background: #EEF2F6; color: #253244; border: none; "
        "border-right: 1px solid #D9DEE7; padding: 5px 4px; }"));
    // Tables lose their row numbers and grid and get rows of at least 25 px. Trees drop the root
    // decoration and fix their rows at 25 px by extending the sheet set just above.
    if (auto* table = qobject_cast<QTableView*>(view)) {
        table->verticalHeader()->setVisible(false);
        table->verticalHeader()->setDefaultSectionSize(25);
        table->verticalHeader()->setMinimumSectionSize(25);
        table->setShowGrid(false);
        table->horizontalHeader()->setHighlightSections(false);
    } else if (auto* tree = qobject_cast<QTreeView*>(view)) {
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        tree->setStyleSheet(tree->styleSheet() + QStringLiteral("QTreeView::item { height: 25px; }"));
    }
}

QVBoxLayout* page_panel(QWidget* window, int outer, int inner_x, int inner_y)
{
    // The ID selector keeps the page colour on the window itself rather than on its child widgets.
    window->setObjectName(QStringLiteral("page"));
    window->setStyleSheet(QStringLiteral("QWidget#page { background: %1; }").arg(COLORS.value(QStringLiteral("bg"))));
    // The window must not have a layout yet, because Qt will not install a second one.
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

}  // namespace kit
