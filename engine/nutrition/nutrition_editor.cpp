/*
 * Builds the shared layout of the two nutrition editor dialogs. editor_page must come first: it
 * styles the dialog, adds the panel with its heading and hint, and returns the panel, its column
 * and an empty grid. editor_entry then fills grid rows, callers may add more widgets to the
 * column, and editor_buttons goes last so the button row sits at the foot. Every widget and layout
 * is parented to the dialog or the panel, so Qt owns the returned pointers, not the caller.
 */
#include "engine/nutrition/nutrition_editor.h"

#include "common/fonts.h"
#include "common/guarded_slot.h"
#include "engine/foundation/palette.h"
#include "engine/widgets/widgets.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nutrition_ui {

EditorPage editor_page(QDialog* dialog, const QString& name, const QString& heading, const QString& hint)
{
    dialog->setObjectName(name + QStringLiteral("_dialog"));
    // The #objectName selector keeps the page colour on this dialog alone.
    dialog->setStyleSheet(QStringLiteral("QDialog#%1 { background: #F5F7FA; }").arg(dialog->objectName()));
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new QFrame(dialog);
    panel->setObjectName(name + QStringLiteral("_panel"));
    // The ID selector matters here: QLabel is a QFrame, so a plain QFrame rule would also give
    // every label a white background and no border.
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
    // The grid sits under the hint, so anything a caller adds to the column later appears below
    // the entries.
    column->addLayout(grid);
    return {panel, column, grid};
}

QLineEdit* editor_entry(const EditorPage& page, int row, const QString& caption, const QString& text, int chars)
{
    page.grid->addWidget(make_label(page.panel, caption, ui_font(9, true), palette::text), row, 0);
    auto* edit = new QLineEdit(text, page.panel);
    edit->setFont(ui_font(10));
    // The width fits `chars` zeros plus 12 px of padding; with a 7 px zero and chars 18 that is
    // 138 px.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
    // Left alignment keeps the edit at its fixed width instead of stretching it across the column.
    page.grid->addWidget(edit, row, 1, Qt::AlignLeft);
    return edit;
}

void editor_buttons(QDialog* dialog, const EditorPage& page, std::function<void()> save, QPushButton* leading)
{
    auto* buttons = new QHBoxLayout();
    if (leading) buttons->addWidget(leading);
    buttons->addStretch(1);
    auto* cancel = flat_button(page.panel, QCoreApplication::translate("NutritionEditor", "CANCEL·LAR"), nullptr);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* save_button =
        flat_button(page.panel, QCoreApplication::translate("NutritionEditor", "GUARDAR"), nullptr, true);
    // Saving does not close the dialog by itself: the callback accepts only when its checks pass,
    // so a refused save leaves the dialog open with the typed values.
    QObject::connect(save_button, &QPushButton::clicked, dialog, guarded([save = std::move(save)]() { save(); }));
    buttons->addWidget(save_button);
    page.column->addLayout(buttons);
}

}  // namespace nutrition_ui
