// The main window's look: named styles, the header with its fourteen tiles and
// the brand, the sidebar, the day header, the meal area, the summary and
// bottom rows and the status bar.
#include "engine/planner/branvel_app.h"

#include "common/guarded_slot.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/planner/day_summary.h"
#include "engine/planner/body_controller.h"
#include "engine/planner/day_controller.h"
#include "engine/planner/distribution.h"
#include "engine/planner/menu_controller.h"
#include "engine/planner/settings_controller.h"
#include "engine/planner/shopping_controller.h"
#include "engine/planner/meal_card.h"
#include "engine/reports/target_suggestion.h"
#include "engine/reports/weight_chart.h"
#include "engine/widgets/bounded_text_edit.h"
#include "engine/widgets/widgets.h"
#include "common/message_box.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

// `name`, when given, is the frame's object name (tests find it by it); the
// frame's style rule uses whatever name it has.
QFrame* box(QWidget* parent, const QString& background, int width = -1, const QString& name = QString())
{
    // Makes a white-or-coloured frame with the palette::line border through paint_frame. Any width
    // of zero or less, such as the default -1, leaves the width to the layout. Only a width above
    // zero fixes it.
    auto* frame = new QFrame(parent);
    if (!name.isEmpty()) frame->setObjectName(name);
    paint_frame(frame, background, palette::line);
    if (width > 0) frame->setFixedWidth(width);
    return frame;
}

// Gives the section's content widget a column with no spacing. The margins are the caller's own.
// Callers add any gaps with addSpacing, so each section controls its own rhythm.
QVBoxLayout* section_layout(SectionBox* section, int left, int top, int right, int bottom)
{
    auto* layout = new QVBoxLayout(section->content());
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    return layout;
}

// One of the day's figure boxes beside the date: a framed column of fixed
// width (narrower on small screens) headed by a centred bold title; the
// caller adds the figures below it.
struct DayTile {
    // Width of the tile on a window 1500 px wide or more; below that, compact_width applies. The
    // switch happens in the resize watcher at the end of _build_day_tiles.
    QFrame* frame;
    QVBoxLayout* column;
    int width;
    int compact_width;

    // Returns the label it was given, so a caller can add it and keep it as a member in one
    // statement, as complete_lbl_ and live_kcal_lbl_ do.
    QLabel* add_centred(QLabel* label) const
    {
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
        return label;
    }
};

// The frame starts at its full width. The compact width is only stored here, for the resize
// watcher to apply later.
DayTile day_tile(QWidget* parent, const QString& background, int width, int compact_width, const QMargins& margins,
                 int spacing, const QString& title, const QString& title_color)
{
    // column is null at first. The layout needs the frame as its parent, so it is made on the next
    // line once the frame exists.
    DayTile tile{box(parent, background, width), nullptr, width, compact_width};
    tile.column = new QVBoxLayout(tile.frame);
    tile.column->setContentsMargins(margins);
    tile.column->setSpacing(spacing);
    // The title is the first widget in the column, so every figure the caller adds with
    // add_centred lands below it.
    tile.add_centred(make_label(tile.frame, title, ui_font(8, true), title_color));
    return tile;
}

}  // namespace

// Picks the point size of the diet name under the brand by its length in QString units. Up to 18
// gives 15, 19 to 26 gives 13, and 27 or more gives 11. For example, a 22-character name gets 13.
// An empty name gets 15.
int brand_diet_font_size(const QString& diet_name)
{
    const int length = diet_name.size();
    if (length <= 18) return 15;
    if (length <= 26) return 13;
    return 11;
}

// Sets the application style, then the window's font, palette and style sheet. All of them are set
// on root_, so every child widget built afterwards inherits them.
void BranvelApp::_styles()
{
    // The flat Fusion theme where it exists; otherwise the default stays.
    if (QStyle* flat = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(flat);
    // A 9 pt ui_font is the base size. Widgets that call setFont with their own size override it.
    QFont base = ui_font(9);
    root_->setFont(base);
    QPalette palette = root_->palette();
    palette.setColor(QPalette::Window, QColor(palette::bg));
    palette.setColor(QPalette::WindowText, QColor(palette::text));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(QStringLiteral("#DCEBFF")));
    palette.setColor(QPalette::HighlightedText, QColor(QStringLiteral("#17212B")));
    root_->setPalette(palette);
    // The style sheet is applied after the palette. Rules it sets for a widget win over the
    // palette colours for that widget.
    root_->setStyleSheet(engine_style_sheet());
}

void BranvelApp::_build_ui()
{
    // Builds the whole window top-down: header, then a body row of sidebar and main column, then
    // the status bar. The order of calls matters, because each _build_ step sets the member that
    // the next line adds to a layout.
    auto* central = new QWidget(root_);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    root_->setCentralWidget(central);

    // _build_header sets header_, which the next line adds.
    _build_header(central);
    column->addWidget(header_);

    auto* body = new QWidget(central);
    auto* body_row = new QHBoxLayout(body);
    body_row->setContentsMargins(8, 7, 8, 7);
    body_row->setSpacing(6);
    // The body gets stretch 1, so it takes all spare height. The header stays at its fixed 116 px
    // and the status bar at one line.
    column->addWidget(body, 1);

    _build_sidebar(body);
    body_row->addWidget(sidebar_);
    // main_ must have its column layout before the _build_ calls below, because each of them
    // appends to main_->layout().
    main_ = new QWidget(body);
    auto* main_col = new QVBoxLayout(main_);
    main_col->setContentsMargins(0, 0, 0, 0);
    main_col->setSpacing(7);
    body_row->addWidget(main_, 1);

    // These four append rows to main_ in this order, top to bottom. Only the meal area stretches.
    // The day header (72 px), summary (104 px) and bottom (158 px) rows have fixed heights.
    _build_day_header();
    _build_meal_area();
    _build_summary_area();
    _build_bottom_area();
    // status_ is created with root_ as its parent. Adding it to the column on the next line
    // reparents it under the central widget.
    _build_statusbar();
    column->addWidget(status_);
}

void BranvelApp::_build_header(QWidget* parent)
{
    // The object name "header" is what tests look for. The frame's height is fixed at 116 px
    // whatever the window size.
    auto* frame = box(parent, QStringLiteral("white"), -1, QStringLiteral("header"));
    frame->setFixedHeight(116);
    header_ = frame;
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 6, 14, 6);
    row->setSpacing(0);

    auto* strip = new QWidget(frame);
    auto* tiles = new QHBoxLayout(strip);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(1);
    // label holds the untranslated text marked with QT_TR_NOOP, so tr() can translate it when the
    // button is made. The lambdas read the controller members only when a tile fires.
    struct Tile {
        const char* icon;
        const char* label;
        std::function<void()> operation;
        QKeySequence shortcut;
    };
    // Each tile has a key of its own: Alt and a letter of its name, and the
    // keys every program gives to help and to quitting.
    const Tile table[] = {
        {"home", QT_TR_NOOP("INICI"), [this]() { go_home(); }, QKeySequence(Qt::ALT | Qt::Key_I)},
        {"magic", QT_TR_NOOP("MENÚ\nAUTOMÀTIC"), [this]() { menu_ctl_->auto_menu(); }, QKeySequence(Qt::ALT | Qt::Key_A)},
        {"manual", QT_TR_NOOP("MENÚ\nMANUAL"), [this]() { settings_ctl_->manual_menu(); }, QKeySequence(Qt::ALT | Qt::Key_M)},
        {"pantry", QT_TR_NOOP("DESPENSA"), [this]() { shopping_ctl_->pantry(); }, QKeySequence(Qt::ALT | Qt::Key_D)},
        {"foods", QT_TR_NOOP("ALIMENTS"), [this]() { shopping_ctl_->open_food_database(); }, QKeySequence(Qt::ALT | Qt::Key_L)},
        {"recipe", QT_TR_NOOP("RECEPTES"), [this]() { shopping_ctl_->open_recipes(); }, QKeySequence(Qt::ALT | Qt::Key_E)},
        {"pantry", QT_TR_NOOP("LLISTA\nCOMPRA"), [this]() { shopping_ctl_->open_shopping_list(); }, QKeySequence(Qt::ALT | Qt::Key_C)},
        {"history", QT_TR_NOOP("HISTORIAL"), [this]() { day_ctl_->history(); }, QKeySequence(Qt::ALT | Qt::Key_H)},
        {"weight", QT_TR_NOOP("PES I\nMESURES"), [this]() { body_ctl_->record_weight_and_measurements(); }, QKeySequence(Qt::ALT | Qt::Key_P)},
        {"nutrition", QT_TR_NOOP("CONTROL\nNUTRICIONAL"), [this]() { body_ctl_->open_nutrition_control(); }, QKeySequence(Qt::ALT | Qt::Key_N)},
        {"report", QT_TR_NOOP("INFORMES"), [this]() { body_ctl_->open_report(); }, QKeySequence(Qt::ALT | Qt::Key_R)},
        {"settings", QT_TR_NOOP("CONFIGURACIÓ"), [this]() { settings_ctl_->open_settings(); }, QKeySequence(Qt::ALT | Qt::Key_G)},
        {"help", QT_TR_NOOP("AJUDA"), [this]() { settings_ctl_->help(); }, QKeySequence(Qt::Key_F1)},
        {"power", QT_TR_NOOP("SORTIR"), [this]() { close_app(); }, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    // first is true only for the first tile's ModernNavButton and false for all the others.
    bool first = true;
    // The list is copied into the resize watcher below, so the lambda keeps the buttons after this
    // method returns.
    QList<ModernNavButton*> buttons;
    for (const Tile& tile : table) {
        // The icon name stays untranslated Latin-1. Only the label goes through tr(), with the
        // context of this class.
        buttons << new ModernNavButton(strip, QString::fromLatin1(tile.icon), tr(tile.label),
                                       tile.operation, first, tile.shortcut);
        tiles->addWidget(buttons.last());
        first = false;
    }
    // Fourteen full tiles and the brand need about 1575 px; on a narrower
    // screen (the window's minimum is 1280) the tiles share what is left
    // after the brand, down to their compact width, instead of overlapping
    // one another: on a 1366 px laptop that keeps "CONFIGURACIÓ" whole.
    watch_size(root_, [buttons](QSize size) {
        // This is the room the brand, margins and gaps take beside fourteen full tiles. The result
        // is the width left for the tiles, divided evenly. On a 1366 px window each tile gets (14
        // × FULL_WIDTH − 209) / 14, which is FULL_WIDTH − 15 after integer division. At 1575 px
        // each tile gets exactly FULL_WIDTH.
        constexpr int BESIDE_THE_TILES = 1575 - 14 * ModernNavButton::FULL_WIDTH;
        const int width = (size.width() - BESIDE_THE_TILES) / int(buttons.size());
        for (ModernNavButton* tile : buttons) tile->set_tile_width(width);
    });
    // The strip is centred vertically in the 116 px header. The stretch that follows pushes the
    // brand to the right edge, with 8 px kept between them.
    row->addWidget(strip, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addSpacing(8);

    auto* brand = new QWidget(frame);
    // The brand column is fixed at 225 px. The diet label inside is fixed at 220, so wrapping
    // happens inside the brand and never widens the header.
    brand->setFixedWidth(225);
    auto* brand_col = new QVBoxLayout(brand);
    // 22 px above the text column, less the strip's own 6 px.
    brand_col->setContentsMargins(0, 22 - 6, 0, 0);
    brand_col->setSpacing(0);
    QFont georgia(QStringLiteral("Georgia"));
    georgia.setPointSize(22);
    georgia.setBold(true);
    // The brand title is set in Georgia, 22 pt bold, and aligned right to line up with the diet
    // name and tagline below.
    auto* title = make_label(brand, QStringLiteral("BRANVEL"), georgia, palette::heading);
    title->setAlignment(Qt::AlignRight);
    brand_col->addWidget(title);
    brand_col->addSpacing(2);
    // The label is kept as a member so it can be changed later. Its size comes from
    // brand_diet_font_size, and word wrap lets a long name take a second line within the 220 px.
    brand_diet_lbl_ = make_label(brand, ctx_.diet_name, ui_font(brand_diet_font_size(ctx_.diet_name), true),
                                palette::heading);
    brand_diet_lbl_->setAlignment(Qt::AlignRight);
    brand_diet_lbl_->setWordWrap(true);
    brand_diet_lbl_->setFixedWidth(220);
    brand_col->addWidget(brand_diet_lbl_, 0, Qt::AlignRight);
    auto* tagline = make_label(brand, tr("Programa compacte"), ui_font(9), QStringLiteral("#64748B"));
    tagline->setAlignment(Qt::AlignRight);
    brand_col->addWidget(tagline);
    // The stretch keeps the three brand lines together at the top of the column, whatever height
    // is left over.
    brand_col->addStretch(1);
    row->addWidget(brand);
}

void BranvelApp::_build_sidebar(QWidget* body)
{
    // The sidebar is fixed at 232 px wide. Its sections stack with 8 px between them.
    auto* frame = box(body, QStringLiteral("#F8FAFC"), 232, QStringLiteral("sidebar"));
    sidebar_ = frame;
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(0);
    column->addWidget(_build_user_section(frame));
    column->addSpacing(8);
    column->addWidget(_build_target_section(frame));
    column->addSpacing(8);
    column->addWidget(_build_meals_section(frame));
    column->addSpacing(8);
    // Only the notes section stretches. Any extra sidebar height goes to the notes text, while the
    // user, target and meals sections keep their natural heights.
    column->addWidget(_build_notes_section(frame), 1);
}

// The active user and the way to their data.
SectionBox* BranvelApp::_build_user_section(QWidget* sidebar)
{
    SectionBox* user = _section(sidebar, tr("USUARI ACTIU"));
    auto* user_col = section_layout(user, 0, 3, 0, 8);
    // A name that is empty or only whitespace shows as the translated "Usuari". Any other name is
    // shown as stored, untrimmed.
    const QString name = user_profile_.name.trimmed().isEmpty() ? tr("Usuari") : user_profile_.name;
    user_name_label_ = make_label(user, name, ui_font(11, true), QStringLiteral("#17212B"));
    user_name_label_->setContentsMargins(13, 0, 12, 0);
    // A long name is cut at the sidebar's edge instead of widening it.
    user_name_label_->setMinimumWidth(1);
    // With an Ignored horizontal policy, the label's text width never raises the sidebar's size
    // hint.
    user_name_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    user_col->addWidget(user_name_label_);
    // The diet label uses the same Ignored policy as the name. A long diet name is cut at the edge
    // rather than widening the fixed sidebar.
    auto* diet = make_label(user, tr("Dieta activa: %1").arg(ctx_.diet_name), ui_font(8), palette::muted);
    diet->setContentsMargins(13, 0, 12, 4);
    diet->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    user_col->addWidget(diet);
    auto* edit_row = new QHBoxLayout();
    edit_row->setContentsMargins(12, 0, 12, 0);
    // This opens the same settings dialog as the CONFIGURACIÓ header tile.
    edit_row->addWidget(flat_button(user, tr("EDITAR DADES USUARI"), [this]() { settings_ctl_->open_settings(); }, false, true));
    user_col->addLayout(edit_row);
    return user;
}

// The daily target and its suggestion.
SectionBox* BranvelApp::_build_target_section(QWidget* sidebar)
{
    SectionBox* target = _section(sidebar, tr("OBJECTIU DIARI"));
    auto* target_col = section_layout(target, 12, 4, 12, 7);
    // The caption's line also carries the suggestion from the body and the
    // record: one click on it puts it in the box.
    auto* caption_row = new QHBoxLayout();
    caption_row->addWidget(make_label(target, tr("Kcal totals"), ui_font(8), QStringLiteral("#435267")));
    caption_row->addStretch(1);
    // When the suggestion emits take with a kcal value, the box is updated through _show_target
    // first. on_target_changed runs after that.
    target_suggestion_ = new TargetSuggestion(target);
    connect(target_suggestion_, &TargetSuggestion::take, this, guarded([this](int kcal) {
        _show_target(kcal);
        on_target_changed();
    }));
    caption_row->addWidget(target_suggestion_);
    target_col->addLayout(caption_row);
    target_col->addSpacing(4);
    target_var_ = new TargetSpinBox(target);
    target_var_->setAccessibleName(tr("Objectiu diari, kcal totals"));
    target_var_->setFont(ui_semibold(21));
    // Colours through the palette, so that the theme still draws the arrows.
    QPalette spin = target_var_->palette();
    spin.setColor(QPalette::Text, QColor(palette::blue));
    spin.setColor(QPalette::Base, QColor(QStringLiteral("#F8FAFC")));
    spin.setColor(QPalette::Button, QColor(QStringLiteral("#EEF2F6")));
    target_var_->setPalette(spin);
    target_var_->setFrame(true);
    // It starts at 1500, the same figure the KCAL AVUI tile shows in its initial texts "0 / 1500"
    // and "FALTEN 1500 kcal".
    target_var_->set_value(1500);
    // Only a committed value reaches _target_committed, through the guarded wrapper.
    connect(target_var_, &TargetSpinBox::committed, this, guarded(this, &BranvelApp::_target_committed));
    target_col->addWidget(target_var_);
    target_col->addSpacing(4);
    target_col->addWidget(
        make_label(target, tr("Editable · recalcul automàtic"), ui_font(7), palette::muted));
    return target;
}

// The meals per day and their shares.
SectionBox* BranvelApp::_build_meals_section(QWidget* sidebar)
{
    SectionBox* meals = _section(sidebar, tr("ÀPATS AL DIA"));
    auto* meals_col = section_layout(meals, 12, 4, 12, 8);
    meal_count_var_ = new QComboBox(meals);
    meal_count_var_->setAccessibleName(tr("Àpats al dia"));
    // On Linux a combo box is read by its value; the description says what it is.
    meal_count_var_->setAccessibleDescription(tr("Àpats al dia"));
    // Only 3, 4 or 5 meals can be chosen. setCurrentText("5") selects the matching item, so five
    // meals are selected at start.
    meal_count_var_->addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    meal_count_var_->setFont(ui_font(9));
    meal_count_var_->setCurrentText(QStringLiteral("5"));
    meals_col->addWidget(meal_count_var_);
    meals_col->addSpacing(6);
    meals_col->addWidget(
        flat_button(meals, tr("DISTRIBUCIÓ AUTOMÀTICA"), [this]() { day_ctl_->auto_distribution(); }, false, true));
    meals_col->addSpacing(6);
    // The distribution panel is only a framed empty column here, with 1 px between its rows.
    // refresh_distribution_panel is called at the end of rebuild_meal_cards.
    dist_frame_ = new QFrame(meals);
    dist_frame_->setObjectName(QStringLiteral("distribution_panel"));
    paint_frame(dist_frame_, QStringLiteral("white"));
    auto* dist_col = new QVBoxLayout(dist_frame_);
    dist_col->setContentsMargins(0, 0, 0, 0);
    dist_col->setSpacing(1);
    meals_col->addWidget(dist_frame_);
    meals_col->addSpacing(3);
    meals_col->addWidget(
        flat_button(meals, tr("EDITAR DISTRIBUCIÓ"), [this]() { day_ctl_->edit_distribution(); }, false, true));
    return meals;
}

// The notes of the day.
SectionBox* BranvelApp::_build_notes_section(QWidget* sidebar)
{
    SectionBox* notes = _section(sidebar, tr("OBSERVACIONS DEL DIA"));
    auto* notes_col = section_layout(notes, 8, 8, 8, 8);
    // NOTES_MAX_CHARS is the text limit. When text is refused, the warning below shows the
    // max_chars value carried by the refused signal.
    notes_text_ = new BoundedTextEdit(NOTES_MAX_CHARS, notes);
    connect(notes_text_, &BoundedTextEdit::refused, this, guarded([this](int max_chars) {
        Messages::warning(root_, tr("Observacions"),
                          tr("Les observacions del dia poden tenir com a màxim %1 caràcters.\n\n"
                                         "El text que volies afegir no hi cap i no s'hi ha posat.")
                              .arg(max_chars));
    }));
    notes_text_->setAccessibleName(tr("Observacions del dia"));
    // Tab leaves the notes for the next field instead of typing a tab.
    notes_text_->setTabChangesFocus(true);
    notes_text_->setFont(ui_font(9));
    // Its own undo would fight the day's: Ctrl+Z in the notes undoes the
    // day's last step, typing included.
    notes_text_->setUndoRedoEnabled(false);
    // The window's own eventFilter receives the notes' events before the editor does.
    notes_text_->installEventFilter(this);
    // Wrapping falls back to any character, so a very long word breaks inside the box instead of
    // needing a horizontal scroll.
    notes_text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    notes_text_->setFrameShape(QFrame::NoFrame);
    notes_text_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: #FBFCFE; color: #263548; border: none; padding: 7px 8px; }"));
    // Six lines and more where the screen has room (the box stretches); two at
    // least, so that on a 760 px screen the sections above keep their height.
    notes_text_->setMinimumHeight(notes_text_->fontMetrics().lineSpacing() * 2 + 16);
    notes_col->addWidget(notes_text_);
    return notes;
}

void BranvelApp::_build_day_header()
{
    // The row is fixed at 72 px. The date box gets stretch 1, so it takes whatever width the five
    // day tiles leave.
    auto* row_widget = new QWidget(main_);
    row_widget->setFixedHeight(72);
    auto* row = new QHBoxLayout(row_widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    row->addWidget(_build_date_box(row_widget), 1);
    // The tiles are added to the row after the date box, so they sit to its right in the order
    // they are created.
    _build_day_tiles(row_widget, row);
    // This works because _build_ui made main_'s layout before calling this method.
    main_->layout()->addWidget(row_widget);
}

QFrame* BranvelApp::_build_date_box(QWidget* parent)
{
    QFrame* date_box = box(parent, QStringLiteral("white"));
    auto* date_row = new QHBoxLayout(date_box);
    date_row->setContentsMargins(6, 11, 6, 11);
    date_row->setSpacing(3);
    // change_day(-1) steps back one day and change_day(1) forward one. Both arrows are the same
    // size, set below.
    QPushButton* previous_day = flat_button(date_box, QStringLiteral("◀"), [this]() { day_ctl_->change_day(-1); }, false, true);
    // Read by name, not as the arrow's symbol.
    previous_day->setAccessibleName(tr("Dia anterior"));
    previous_day->setToolTip(tr("Dia anterior (Alt+Esquerra)"));
    // The Alt+Left key is set on the button itself, which is what the tooltip names.
    previous_day->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    previous_day->setObjectName(QStringLiteral("previous_day"));
    // Drawn smaller rather than cut when the row leaves it little room.
    date_lbl_ = new FitLabel(date_box, QString(), ui_semibold(11), QStringLiteral("#17212B"), 8);
    date_lbl_->setObjectName(QStringLiteral("date"));
    date_lbl_->setAlignment(Qt::AlignCenter);
    date_row->addWidget(date_lbl_, 1);
    QPushButton* next_day = flat_button(date_box, QStringLiteral("▶"), [this]() { day_ctl_->change_day(1); }, false, true);
    next_day->setAccessibleName(tr("Dia següent"));
    next_day->setToolTip(tr("Dia següent (Alt+Dreta)"));
    next_day->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    next_day->setObjectName(QStringLiteral("next_day"));
    // undo and redo come back as a pair, so each can sit under the day arrow on its side.
    const auto [undo, redo] = _build_undo_buttons(date_box);
    // Each under the day's arrow of its side (back: the day before, undo;
    // forward: the day after, redo), so the date keeps the row's width.
    auto arrows = [](QPushButton* day, QPushButton* change) {
        auto* column = new QVBoxLayout();
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        for (QPushButton* button : {day, change}) {
            button->setFixedSize(30, 23);
            column->addWidget(button);
        }
        return column;
    };
    // Inserting at index 0 puts the back column before the date label. The forward column goes
    // after it, giving arrow, date, arrow.
    date_row->insertLayout(0, arrows(previous_day, undo));
    date_row->addLayout(arrows(next_day, redo));
    return date_box;
}

std::pair<QPushButton*, QPushButton*> BranvelApp::_build_undo_buttons(QWidget* parent)
{
    // Undo and redo of the changes to the day on screen, with their keys
    // (Ctrl+Z, Ctrl+Shift+Z) anywhere in the window.
    // Drawn as arrows, so that the date keeps its room on a small screen;
    // a screen reader reads them by name.
    QPushButton* undo = flat_button(parent, QStringLiteral("↶"), [this]() { undo_stack()->undo(); }, false, true);
    QPushButton* redo = flat_button(parent, QStringLiteral("↷"), [this]() { undo_stack()->redo(); }, false, true);
    undo->setAccessibleName(tr("Desfer"));
    redo->setAccessibleName(tr("Refer"));
    undo->setObjectName(QStringLiteral("undo"));
    redo->setObjectName(QStringLiteral("redo"));
    undo->setToolTip(tr("Desfer (Ctrl+Z)"));
    redo->setToolTip(tr("Refer (Ctrl+Maj+Z)"));
    // Both buttons start disabled. From then on they follow the stack's canUndoChanged and
    // canRedoChanged signals.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo_stack(), &QUndoStack::canUndoChanged, undo, &QWidget::setEnabled);
    connect(undo_stack(), &QUndoStack::canRedoChanged, redo, &QWidget::setEnabled);
    // The tooltip names the next step to undo, or falls back to the plain text when the stack
    // gives empty text. The button is the context object, so the connection ends with it.
    connect(undo_stack(), &QUndoStack::undoTextChanged, undo, [undo](const QString& text) {
        undo->setToolTip(text.isEmpty() ? tr("Desfer (Ctrl+Z)")
                                        : tr("Desfer: %1 (Ctrl+Z)").arg(text));
    });
    connect(undo_stack(), &QUndoStack::redoTextChanged, redo, [redo](const QString& text) {
        redo->setToolTip(text.isEmpty() ? tr("Refer (Ctrl+Maj+Z)")
                                        : tr("Refer: %1 (Ctrl+Maj+Z)").arg(text));
    });
    // The actions are added to root_, so their keys fire anywhere in the window and not only when
    // a button has focus.
    QAction* undo_key = undo_stack()->createUndoAction(root_, tr("Desfer"));
    undo_key->setShortcut(QKeySequence::Undo);
    QAction* redo_key = undo_stack()->createRedoAction(root_, tr("Refer"));
    // Ctrl+Shift+Z is always bound. QKeySequence::Redo adds whatever key the platform uses for
    // redo.
    redo_key->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});
    root_->addAction(undo_key);
    root_->addAction(redo_key);
    return {undo, redo};
}

// Full widths add up to 885 px and compact ones to 705 px. A window narrower than 1500 px gives
// the date box 180 px more.
void BranvelApp::_build_day_tiles(QWidget* row_widget, QHBoxLayout* row)
{
    // Below about 1500 px the five fixed boxes would leave the date a sliver:
    // each takes its narrower width, which still holds its texts.
    QList<DayTile> tiles;
    // The lambda captures by reference, so every tile is appended to the same list the resize
    // watcher copies at the end.
    auto add_tile = [&](const QString& background, int width, int compact_width, QMargins margins, int spacing,
                        const QString& title, const QString& title_color) -> DayTile {
        // A DayTile holds only pointers and ints. The copy returned and the copy in the list refer
        // to the same frame and column.
        tiles << day_tile(row_widget, background, width, compact_width, margins, spacing, title, title_color);
        row->addWidget(tiles.last().frame);
        return tiles.last();
    };

    // Each tile's arguments are background, full width, compact width, margins, spacing, title and
    // title colour.
    const DayTile complete = add_tile(palette::green_soft, 125, 100, QMargins(4, 7, 4, 2), 0,
                                      tr("DIA COMPLET"), QStringLiteral("#28452B"));
    complete_lbl_ =
        complete.add_centred(make_label(complete.frame, QStringLiteral("○"), ui_font(19, true), palette::green));
    complete_lbl_->setObjectName(QStringLiteral("complete"));
    complete.column->addStretch(1);

    const DayTile live = add_tile(palette::blue_soft, 185, 150, QMargins(4, 5, 4, 1), 0, tr("KCAL AVUI"),
                                  QStringLiteral("#244A79"));
    // These are the first texts of the live figures. They match the target box's initial 1500.
    live_kcal_lbl_ =
        live.add_centred(make_label(live.frame, QStringLiteral("0 / 1500"), ui_semibold(16), palette::blue));
    live_kcal_lbl_->setObjectName(QStringLiteral("live_kcal"));
    live_balance_lbl_ = live.add_centred(make_label(live.frame, tr("FALTEN %1 kcal").arg(QStringLiteral("1500")),
                                                    ui_font(8, true), QStringLiteral("#435267")));

    const DayTile pica = add_tile(QStringLiteral("white"), 185, 150, QMargins(4, 6, 4, 4), 4,
                                  tr("PICA-PICA AVUI"), QStringLiteral("#253244"));
    auto* pica_line = new QHBoxLayout();
    pica_line->addStretch(1);
    // The initial text is "0 kcal" from the translated format.
    pica_today_lbl_ = make_label(pica.frame, tr("%1 kcal").arg(0), ui_font(8), palette::caption);
    pica_today_lbl_->setObjectName(QStringLiteral("pica_today"));
    pica_line->addWidget(pica_today_lbl_);
    pica_line->addSpacing(7);
    // The button is kept as a member because _place_cards_in_tab_order uses it as the point after
    // which the meal cards join the Tab chain.
    pica_button_ = flat_button(pica.frame, tr("REGISTRAR"), [this]() { day_ctl_->register_pica(); }, false, true);
    pica_line->addWidget(pica_button_);
    pica_line->addStretch(1);
    pica.column->addLayout(pica_line);
    pica.column->addStretch(1);

    const DayTile total = add_tile(QStringLiteral("#FFF8F0"), 210, 165, QMargins(4, 5, 4, 2), 0,
                                   tr("PICA-PICA TOTAL"), QStringLiteral("#3F342A"));
    total.add_centred(
        make_label(total.frame, tr("Des de l'inici del registre"), ui_font(7), QStringLiteral("#6B5A4B")));
    pica_total_lbl_ = total.add_centred(
        make_label(total.frame, QStringLiteral("000000 kcal"), ui_font(10, true), QStringLiteral("#352A22")));
    pica_total_lbl_->setObjectName(QStringLiteral("pica_total"));
    total.column->addStretch(1);

    const DayTile water = add_tile(palette::yellow_soft, 180, 140, QMargins(4, 10, 4, 2), 1,
                                   tr("Recorda beure aigua"), QStringLiteral("#4D4325"));
    water.add_centred(
        make_label(water.frame, tr("1,5 - 2 litres al dia"), ui_font(8), QStringLiteral("#5E5433")));
    water.column->addStretch(1);

    // The comparison is strict: at exactly 1500 px every tile keeps its full width, and at 1499 px
    // all five switch to compact.
    watch_size(root_, [tiles](QSize size) {
        const bool compact = size.width() < 1500;
        for (const DayTile& tile : tiles) tile.frame->setFixedWidth(compact ? tile.compact_width : tile.width);
    });
}

void BranvelApp::_build_meal_area()
{
    // The grid is empty here. rebuild_meal_cards fills row 0 with one card per meal.
    meals_outer_ = new QWidget(main_);
    meals_grid_ = new QGridLayout(meals_outer_);
    meals_grid_->setContentsMargins(0, 0, 0, 0);
    meals_grid_->setHorizontalSpacing(4);
    // The cast holds because main_'s layout is the QVBoxLayout made in _build_ui. Stretch 1 lets
    // the meals take the column's spare height.
    static_cast<QVBoxLayout*>(main_->layout())->addWidget(meals_outer_, 1);
}

void BranvelApp::_build_summary_area()
{
    // The summary row is fixed at 104 px and holds three equal sections.
    auto* row_widget = new QWidget(main_);
    row_widget->setFixedHeight(104);
    auto* row = new QHBoxLayout(row_widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The two arrays run in parallel and must both have three entries, as the loop's bound
    // assumes. Each section's label is written through a pointer to its member.
    QLabel** targets[] = {&summary_lbl_, &macro_lbl_, &groups_lbl_};
    const char* titles[] = {QT_TR_NOOP("RESUM DEL DIA"), QT_TR_NOOP("MACRONUTRIENTS (aprox.)"),
                            QT_TR_NOOP("GRUPS D'ALIMENTS — AVUI")};
    for (int i = 0; i < 3; ++i) {
        // The titles were marked with QT_TR_NOOP. They are translated here, in this class's
        // context.
        SectionBox* section = _section(row_widget, tr(titles[i]));
        auto* col = section_layout(section, 13, 2, 4, 6);
        *targets[i] = make_label(section, QString(), ui_font(8), QStringLiteral("#2F3E51"));
        (*targets[i])->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The label gets stretch 1 and top-left alignment, so its text starts at the section's
        // corner however tall the section is.
        col->addWidget(*targets[i], 1);
        row->addWidget(section, 1);
    }
    main_->layout()->addWidget(row_widget);
}

void BranvelApp::_build_bottom_area()
{
    auto* row_widget = new QWidget(main_);
    // The bottom row is fixed at 158 px. Its four sections share the width equally.
    row_widget->setFixedHeight(158);
    auto* row = new QHBoxLayout(row_widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    SectionBox* pantry_box = _section(row_widget, tr("RECORDATORI DESPENSA"));
    auto* pantry_col = section_layout(pantry_box, 13, 3, 4, 6);
    pantry_summary_lbl_ = make_label(pantry_box, QString(), ui_font(8), palette::muted);
    pantry_summary_lbl_->setObjectName(QStringLiteral("pantry_summary"));
    pantry_summary_lbl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Word wrap lets a long pantry reminder go onto more lines within its quarter of the row.
    pantry_summary_lbl_->setWordWrap(true);
    pantry_col->addWidget(pantry_summary_lbl_, 1);
    row->addWidget(pantry_box, 1);

    SectionBox* actions = _section(row_widget, tr("ACCIÓ RÀPIDA"));
    // The actions grid goes straight onto the section's content widget rather than through
    // section_layout, because it needs a grid and not a column.
    auto* grid = new QGridLayout(actions->content());
    grid->setContentsMargins(10, 1, 10, 7);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(4);
    // The two columns stretch equally, so the paired buttons have the same width.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(flat_button(actions, tr("NOU DIA"), [this]() { day_ctl_->new_day(); }, false, true), 0, 0);
    grid->addWidget(flat_button(actions, tr("COPIAR DIA"), [this]() { day_ctl_->copy_day_dialog(); }, false, true), 0, 1);
    grid->addWidget(flat_button(actions, tr("COPIAR SETMANA"), [this]() { day_ctl_->copy_week_dialog(); }, false, true),
                    1, 0);
    grid->addWidget(
        flat_button(actions, tr("SETMANA BONA"), [this]() { day_ctl_->mark_current_week_good(); }, false, true), 1, 1);
    grid->addWidget(
        flat_button(actions, tr("NETEJAR MENÚ"), [this]() { day_ctl_->clear_current_menu(); }, false, true, true), 2, 0);
    grid->addWidget(
        flat_button(actions, tr("PDF DE CUINA"), [this]() { body_ctl_->export_cooking_sheet(); }, false, true), 2, 1);
    // GUARDAR DIA spans both columns of row 3, under the three rows of paired buttons.
    grid->addWidget(flat_button(actions, tr("GUARDAR DIA"), [this]() { day_ctl_->save_current_day(false); }, true, true),
                    3, 0, 1, 2);
    row->addWidget(actions, 1);

    SectionBox* quick = _section(row_widget, tr("HISTÒRIC RÀPID"));
    auto* quick_col = section_layout(quick, 13, 3, 4, 6);
    history_lbl_ = make_label(quick, QString(), ui_font(8), QStringLiteral("#2F3E51"));
    history_lbl_->setObjectName(QStringLiteral("weight_history"));
    history_lbl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    quick_col->addWidget(history_lbl_, 1);
    row->addWidget(quick, 1);

    SectionBox* chart = _section(row_widget, tr("GRÀFIC PES"));
    auto* chart_col = section_layout(chart, 8, 0, 8, 6);
    chart_canvas_ = new WeightChart(chart);
    chart_canvas_->setObjectName(QStringLiteral("weight_chart"));
    chart_canvas_->setAccessibleName(tr("Gràfic del pes"));
    // The chart's minimum is 82 px tall. The stretch gives it the rest of its section.
    chart_canvas_->setMinimumHeight(82);
    chart_col->addWidget(chart_canvas_, 1);
    row->addWidget(chart, 1);

    main_->layout()->addWidget(row_widget);
}

void BranvelApp::_build_statusbar()
{
    // The status bar has a white background and 7 pt grey text.
    status_ = make_label(root_, QString(), ui_font(7), QStringLiteral("#475569"), QStringLiteral("white"));
    status_->setObjectName(QStringLiteral("status"));
    status_->setContentsMargins(10, 4, 10, 4);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With an Ignored horizontal policy, a long status text never widens the window. The Fixed
    // vertical policy keeps it at one line's height.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // update_statusbar is called here, after status_ exists.
    update_statusbar();
}

void BranvelApp::rebuild_meal_cards(const std::optional<DayMenu>& keep)
{
    // Old cards are taken out of the grid and hidden at once. deleteLater defers their deletion to
    // the event loop, so a rebuild started from a card's own handler does not free that card while
    // it is still running.
    for (MealCard* card : std::as_const(meal_cards_)) {
        meals_grid_->removeWidget(card);
        card->hide();
        card->deleteLater();
    }
    meal_cards_.clear();

    const int count = day_ctl_->meal_count();
    // A count with no entry in MEAL_NAMES yields an empty list, since value() returns a
    // default-constructed one.
    const QStringList names = MEAL_NAMES.value(count);
    const int target = day_->target();
    // The day's own distribution is used only if it has one share per meal. Otherwise the default
    // for the count applies. For example, a day with five shares rebuilt for three meals gets
    // DEFAULT_DISTRIBUTIONS.value(3).
    const QList<int> shares = day_->distribution().size() == count ? day_->distribution()
                                                                   : DEFAULT_DISTRIBUTIONS.value(count);
    // The grid keeps every column it has ever had. Resetting all stretches to 0 means going from 5
    // to 3 meals leaves columns 3 and 4 taking no width. The loop below stretches only the columns
    // in use.
    for (int column = 0; column < meals_grid_->columnCount(); ++column) meals_grid_->setColumnStretch(column, 0);

    for (int i = 0; i < count; ++i) {
        auto* card = new MealCard(meals_outer_, day_, i, names, shares[i], meal_share(target, shares[i]),
                                  MEAL_COLORS.value(i));
        // The controller is the context of each connection, so the connection ends if the
        // controller is destroyed.
        DayController* day = day_ctl_.get();
        connect(card, &MealCard::add_requested, day, guarded(day, &DayController::add_food));
        connect(card, &MealCard::edit_requested, day, guarded(day, &DayController::edit_food));
        connect(card, &MealCard::replace_requested, menu_ctl_.get(),
                guarded(menu_ctl_.get(), &MenuController::replace_food));
        connect(card, &MealCard::remove_requested, day, guarded(day, &DayController::remove_food));
        connect(card, &MealCard::move_requested, day, guarded(day, &DayController::move_food));
        // All cards sit in row 0, one column per meal, each column stretching equally.
        meals_grid_->addWidget(card, 0, i);
        meals_grid_->setColumnStretch(i, 1);
        meal_cards_.append(card);
    }
    // Kept items fill only the first min(count, keep->size()) cards. Moving from five meals to
    // three keeps the items of the first three and drops the rest.
    if (keep) {
        for (int i = 0; i < count && i < keep->size(); ++i) meal_cards_[i]->set_items(keep->at(i));
    }
    // The Tab order is set before the distribution panel refreshes, and only once the whole set of
    // new cards exists.
    _place_cards_in_tab_order();
    refresh_distribution_panel();
}

// Cards made anew land at the end of the window's Tab chain, after the quick
// actions; a person going through the day by keyboard meets them right after
// the day's header, meal by meal, and the rest of the window follows.
void BranvelApp::_place_cards_in_tab_order()
{
    // Without the pica button there is nothing to anchor the chain to, so the order is left as it
    // is.
    if (!pica_button_) return;
    QWidget* previous = pica_button_;
    for (MealCard* card : std::as_const(meal_cards_)) {
        // Each card's controls are chained after the previous control. Those that take no Tab
        // focus are skipped. So are those with a focus proxy, which hands focus to its proxy, and
        // separate windows.
        for (QWidget* control : card->findChildren<QWidget*>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() || control->isWindow()) continue;
            QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }
}
