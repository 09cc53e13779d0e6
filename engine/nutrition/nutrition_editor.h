#pragma once
// The page both editors of the nutrition control are built on.
#include <QString>

#include <functional>

class QDialog;
class QFrame;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The page both editors of the window are built on (the reference and the
// blood-test dialogs): the page colour, a white panel 10 px in, the heading in
// blue, the hint under it and the grid of captioned entries. `name` names the
// dialog "<name>_dialog" and its panel "<name>_panel".
namespace nutrition_ui {
struct EditorPage {
    QFrame* panel;
    QVBoxLayout* column;
    QGridLayout* grid;
};
EditorPage editor_page(QDialog* dialog, const QString& name, const QString& heading, const QString& hint);
// A bold caption and a line edit `chars` zeros wide on `row` of the grid.
QLineEdit* editor_entry(const EditorPage& page, int row, const QString& caption, const QString& text, int chars);
// The row at the foot of an editor: CANCEL·LAR and GUARDAR on the right,
// `leading` (when given) alone on the left.
void editor_buttons(QDialog* dialog, const EditorPage& page, std::function<void()> save,
                    QPushButton* leading = nullptr);
}  // namespace nutrition_ui
