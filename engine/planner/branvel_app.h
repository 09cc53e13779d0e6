#pragma once
// The engine's one main window: it runs the start sequence, owns the two
// gateways to data and one controller per workflow (the day, the menu and the
// week, shopping, body and reports, settings and backups), builds the window
// and shows what the controllers and the day on screen say changed, and runs
// the close sequence. The workflows live in their controllers; the buttons
// call them, and nothing below takes the whole window.
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/engine_context.h"
#include "engine/foundation/menu_item.h"
#include "engine/planner/day_model.h"
#include "engine/planner/once_log.h"
#include "engine/store/app_repository.h"
#include "engine/widgets/bounded_text_edit.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QMainWindow>

class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QUndoStack;
class QWidget;
class MealCard;
class SectionBox;
class TargetSpinBox;
class TargetSuggestion;
class WeightChart;
class DayController;
class MenuController;
class ShoppingController;
class BodyController;
class SettingsController;

// The notes of a day: far more than a day's notes ever need, and small enough
// that the box, the recovery copy and the save stay instant.
inline constexpr int NOTES_MAX_CHARS = 20000;

class BranvelApp : public QObject {
    Q_OBJECT
public:
    // Runs the start sequence on `root`, which the app takes over: a refused
    // start shows its error box and destroys the window 50 ms later.
    BranvelApp(EngineContext context, QMainWindow* root);
    ~BranvelApp() override;

    const EngineContext& context() const { return ctx_; }
    QMainWindow* root() const { return root_; }
    bool running() const { return running_; }

    AppRepository* repo() const { return repo_.get(); }
    FoodRepository* foods() const { return foods_.get(); }

    // Closing marker, silent save of the day, latest-state backup, then the
    // window is destroyed and the event loop ends. The window's parts reach
    // the app only through connections: whoever destroys both without this
    // sequence destroys the app first, and its connections go with it.
    void close_app();

    // --- The workflows, one controller each ----------------------------
    DayController* day_controller() const { return day_ctl_.get(); }
    MenuController* menu_controller() const { return menu_ctl_.get(); }
    ShoppingController* shopping_controller() const { return shopping_ctl_.get(); }
    BodyController* body_controller() const { return body_ctl_.get(); }
    SettingsController* settings_controller() const { return settings_ctl_.get(); }

    // --- Window -------------------------------------------------------
    // Destroys and recreates the meal cards; card i takes keep[i] when given.
    void rebuild_meal_cards(const std::optional<DayMenu>& keep = std::nullopt);
    // The target box and the meal count box: what they hold becomes the day's.
    void on_target_changed();
    void on_meal_count_changed();
    void refresh_distribution_panel();
    void update_date_label();
    void update_summary();
    void update_statusbar();
    // The weights, their chart and the suggested target, read afresh.
    void update_weight_history();
    // `trend`: the trend weight of each row, or empty for none.
    void draw_weight_chart(const QList<WeightRow>& rows, const QList<double>& trend = {});
    // Reads the energy figures as of today and shows the suggested target
    // under the target box.
    void refresh_target_suggestion();
    // Today on screen, and the window brought forward.
    void go_home();

    // --- What the rest of the engine and the tests read -----------------
    // The day on screen, and the person's changes to it that can be undone
    // (they go back as far as the day was last put on screen).
    DayModel* day() const;
    QUndoStack* undo_stack() const;
    const QDate& current_date() const;
    // The cards of the day on screen, in meal order. They are rebuilt when
    // the number of meals changes: hold none across such a change.
    const QList<MealCard*>& meal_cards() const { return meal_cards_; }
    // The three fields the person types in.
    TargetSpinBox* target_box() const { return target_var_; }
    TargetSuggestion* target_suggestion() const { return target_suggestion_; }
    QComboBox* meal_count_box() const { return meal_count_var_; }
    QPlainTextEdit* notes_text() const { return notes_text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // --- Recovery copy of the unsaved day ------------------------------
    // The file in the personal data folder.
    QString recovery_path() const;
    // Writes the recovery copy now when the screen differs from what was last
    // loaded or saved, or removes it when it does not.
    void write_recovery_copy();
    // At start: offers to bring back a recovery copy that differs from the
    // stored day; a yes shows it and saves it, a no removes it. A copy taken
    // from an older state of the day than the one stored now is never offered
    // (it is kept in backups). When the store cannot be read, the copy moves
    // to backups and is offered again a little later (and at the next start),
    // while this session's own copy goes on being written. False only when a
    // close request cut the question short: the copy then stays as it was.
    bool offer_recovery();

private:
    // --- Window (styles, builders) -------------------------------------
    void _styles();
    void _build_ui();
    void _build_header(QWidget* parent);
    void _build_sidebar(QWidget* body);
    // The sidebar's four sections, top to bottom.
    SectionBox* _build_user_section(QWidget* sidebar);
    SectionBox* _build_target_section(QWidget* sidebar);
    SectionBox* _build_meals_section(QWidget* sidebar);
    SectionBox* _build_notes_section(QWidget* sidebar);
    void _build_day_header();
    // The date between its arrows, and under them undo and redo.
    QFrame* _build_date_box(QWidget* parent);
    std::pair<QPushButton*, QPushButton*> _build_undo_buttons(QWidget* parent);
    // The five tiles right of the date: complete, kcal, pica-pica, its total, water.
    void _build_day_tiles(QWidget* row_widget, QHBoxLayout* row);
    void _place_cards_in_tab_order();
    void _build_meal_area();
    void _build_summary_area();
    void _build_bottom_area();
    void _build_statusbar();
    void _prepare_for_cartridge();
    enum class Offer { done, waiting, cut_short };
    QStringList _recovery_copies() const;
    Offer _offer_copy(const QString& path);
    QString _set_copy_aside(const QString& path, const QString& why);

    void _refuse(const QString& title, const QString& message);
    // Makes the controllers and listens to them.
    void _make_controllers();
    // Opens the person's database and the cartridge; the day to start from,
    // or nothing when the start was refused (an error box is on its way).
    std::optional<DayState> _open_store();
    // What the meal count box and the notes send, and the recovery timer.
    void _connect_fields();
    // The launcher's request to bring this window forward.
    void _watch_front_requests();
    // Once the event loop runs: the window's final size, the ready marker,
    // the cartridge read ahead, the daily backup and the recovery offer.
    void _after_first_show();
    // The target box's commit: a new target, unless the window is closing.
    void _target_committed();
    // Writes the ready marker.
    void _signal_motor_ready();
    // Schedules the recovery copy shortly after a change of the day on screen.
    void _note_change();
    // The screen now matches the store: the recovery copy is not needed.
    void _mark_stored(bool remove_copy);
    // What the model's signals change on screen.
    void _connect_day();
    void _refresh_meal_headers();
    // A target typed but not yet confirmed (the window closing with the
    // caret in the box) becomes the day's before it is stored.
    void _take_typed_target();
    // The boxes show a target and a number of meals.
    void _show_target(int target);
    void _show_meal_count(int count);

    UserProfile user_profile_;
    QList<MealCard*> meal_cards_;

    // The window's parts that change after it is built.
    QWidget* header_ = nullptr;
    QWidget* sidebar_ = nullptr;
    QWidget* main_ = nullptr;
    QLabel* user_name_label_ = nullptr;
    TargetSpinBox* target_var_ = nullptr;
    TargetSuggestion* target_suggestion_ = nullptr;
    QComboBox* meal_count_var_ = nullptr;
    QFrame* dist_frame_ = nullptr;
    BoundedTextEdit* notes_text_ = nullptr;
    QLabel* date_lbl_ = nullptr;
    QLabel* complete_lbl_ = nullptr;
    QLabel* live_kcal_lbl_ = nullptr;
    QLabel* live_balance_lbl_ = nullptr;
    QLabel* pica_today_lbl_ = nullptr;
    QPushButton* pica_button_ = nullptr;  // the last control of the day header
    QLabel* pica_total_lbl_ = nullptr;
    QWidget* meals_outer_ = nullptr;
    QLabel* summary_lbl_ = nullptr;
    QLabel* macro_lbl_ = nullptr;
    QLabel* groups_lbl_ = nullptr;
    QLabel* pantry_summary_lbl_ = nullptr;
    QLabel* history_lbl_ = nullptr;
    WeightChart* chart_canvas_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* brand_diet_lbl_ = nullptr;

    EngineContext ctx_;
    QPointer<QMainWindow> root_;
    std::unique_ptr<AppRepository> repo_;
    std::unique_ptr<FoodRepository> foods_;
    // After the gateways, so that they go first.
    std::unique_ptr<SettingsController> settings_ctl_;
    std::unique_ptr<DayController> day_ctl_;
    std::unique_ptr<ShoppingController> shopping_ctl_;
    std::unique_ptr<MenuController> menu_ctl_;
    std::unique_ptr<BodyController> body_ctl_;
    // The model the window's parts listen to (the day controller's).
    DayModel* day_ = nullptr;
    QGridLayout* meals_grid_ = nullptr;
    bool running_ = false;
    bool closing_ = false;
    QTimer* recovery_timer_ = nullptr;
    QTimer* front_request_timer_ = nullptr;
    bool recovery_ready_ = false;
    // What the start had to do to the person's data (a change of diet, a
    // mended file), shown in the status bar for the whole session.
    QString start_notice_;
    QByteArray recovery_baseline_;
    int recovery_retries_ = 0;
    OnceLog log_;
};

// The brand line's font size for a diet name: 15 up to 18 characters, 13 up
// to 26, 11 beyond.
int brand_diet_font_size(const QString& diet_name);
