#pragma once
// The controller of the engine's one main window: it runs the start sequence,
// owns the two gateways to data and the state of the day shown, and runs the
// close sequence. The workflows themselves live in their own files; the
// methods here are the names the rest of the engine calls.
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/engine_context.h"
#include "engine/foundation/menu_item.h"
#include "engine/planner/day_model.h"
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

#include <QMainWindow>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QUndoStack;
class QWidget;
class MealCard;
class ShoppingWindow;
struct DayDraft;
class TargetSpinBox;
class TargetSuggestion;
class BackgroundBackups;
class WeightChart;
struct EnergyPlan;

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

    // --- Window -------------------------------------------------------
    // Destroys and recreates the meal cards; card i takes keep[i] when given.
    void rebuild_meal_cards(const std::optional<DayMenu>& keep = std::nullopt);

    // --- Target and distribution ---------------------------------------
    int safe_target() const;
    void on_target_changed();
    void on_meal_count_changed();
    void auto_distribution();
    void edit_distribution();
    void refresh_distribution_panel();
    int meal_count() const;
    void set_meal_count(int count);
    void set_target(int target);

    // --- Day lifecycle --------------------------------------------------
    void change_day(int delta);
    void update_date_label();
    void clear_current_menu();
    void new_day();
    // False when the store failed; the screen is then left as it was.
    bool load_current_day();
    // False when the store failed (an error box was shown).
    bool save_current_day(bool silent = false);
    void register_pica();
    void update_summary();
    void update_statusbar();
    // A copy of every card's items, in meal order.
    DayMenu current_items() const;
    QString notes() const;

    // --- Copy, history, feedback ----------------------------------------
    void ask_day_feedback();
    void copy_day_dialog();
    void copy_week_dialog();
    void mark_current_week_good();
    static QDate monday_of(const QDate& date);
    void history();
    // Saves the day on screen silently and shows `day`; false when either failed.
    bool go_to_day(const QDate& day);

    // --- Settings, backups, help, home ----------------------------------
    void open_settings();
    // Both copies are made off the window's thread (see backups.h).
    void make_automatic_backup();
    void make_latest_backup();
    // Returns once the copies asked for so far are made.
    void wait_for_backups();
    void help();
    void go_home();
    void manual_menu();
    void pantry();
    void open_food_database();
    void open_recipes();

    // --- Weight ---------------------------------------------------------
    void record_weight_and_measurements();
    void update_weight_history();
    // `trend`: the trend weight of each row, or empty for none.
    void draw_weight_chart(const QList<WeightRow>& rows, const QList<double>& trend = {});
    // Reads the energy figures as of today and shows the suggested target
    // under the target box.
    void refresh_target_suggestion();

    // --- Filled in by the windows that come later -----------------------
    void auto_menu();
    void open_shopping_list();
    // The shopping window showing the week list of the seven days from `first`.
    ShoppingWindow* open_week_shopping_list(const QDate& first);
    void open_nutrition_control();
    void open_report();
    void export_cooking_sheet();
    void replace_food(int meal_index, int item_index);
    // The food dialog for a new item of a meal, or for the item at `item_index`.
    void add_food(int meal_index);
    void edit_food(int meal_index, int item_index);
    void sync_shopping_list();

    // --- What the rest of the engine and the tests read -----------------
    const QDate& current_date() const { return day_->date(); }
    // The pica-pica kcal of the day on screen.
    int pica() const { return day_->pica(); }
    // Each meal's share of the target, in meal order.
    const QList<int>& distribution() const { return day_->distribution(); }
    // The day on screen, and the person's changes to it that can be undone
    // (they go back as far as the day was last put on screen).
    DayModel* day() const { return day_; }
    QUndoStack* undo_stack() const { return undo_; }
    // Applies `change` to a copy of the day on screen and, when it changed
    // something, makes it one step of the undo history named `text`.
    // `merge_key` joins consecutive steps of one kind (typing a note).
    void edit_day(const QString& text, const std::function<void(DayState&)>& change, int merge_key = -1);
    // Moves an item to another meal (or another place in its own); a
    // negative `to_index` puts it last.
    void move_food(int from_meal, int from_index, int to_meal, int to_index = -1);
    // Puts `menu` on screen as one step (the automatic menu).
    void set_menu(const DayMenu& menu, const QString& text);
    // The cards of the day on screen, in meal order. They are rebuilt when
    // the number of meals changes: hold none across such a change.
    const QList<MealCard*>& meal_cards() const { return meal_cards_; }
    // The three fields the person types in.
    TargetSpinBox* target_box() const { return target_var_; }
    TargetSuggestion* target_suggestion() const { return target_suggestion_; }
    QComboBox* meal_count_box() const { return meal_count_var_; }
    QPlainTextEdit* notes_text() const { return notes_text_; }
    // The pica-pica of the day on screen; the figures follow.
    void set_pica(int kcal);
    // New shares of the meals (one per meal, summing 100); the cards' headers
    // and the figures follow.
    void set_distribution(const QList<int>& percentages);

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
    void _build_day_header();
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
    // Puts a stored or recovered day on screen (target, meals, notes, pica-pica).
    void _show_record(const DayRecord& day);
    // The target box's commit: a new target, unless the window is closing.
    void _target_committed();
    // Writes the ready marker.
    void _signal_motor_ready();
    // The energy figures as of today; absent (and logged) when the store failed.
    std::optional<EnergyPlan> _read_energy_plan();
    // Logs a failure of a read the screen can do without (a figure, a label):
    // the window goes on with a default, and the log gets one line per
    // distinct failure rather than one per redraw.
    void _log_once(const QString& area, const std::exception& e);
    // Schedules the recovery copy shortly after a change of the day on screen.
    void _note_change();
    // The screen now matches the store: the recovery copy is not needed.
    void _mark_stored(bool remove_copy);
    DayDraft _screen_draft() const;
    // Writes the day on screen to the store and the two settings; throws on
    // failure. A silent store of a blank day that has no row writes only the
    // settings.
    void _store_day(bool silent);
    ShoppingWindow* _open_shopping_window(const QDate& week_first);
    // No food, pica-pica or notes on screen.
    bool _screen_is_blank() const;
    // Puts a day on screen as it is stored: no undo step, the history cleared.
    void _show_state(const DayState& state);
    // What the model's signals change on screen.
    void _connect_day();
    void _refresh_meal_headers();
    // A target typed but not yet confirmed (the window closing with the
    // caret in the box) becomes the day's before it is stored.
    void _take_typed_target();

    // Day state.
    DayModel* day_ = nullptr;
    QUndoStack* undo_ = nullptr;
    // A day coming from the store (or the recovery copy) is being put on
    // screen: it is what is stored already, so the shopping list is not rewritten.
    bool loading_ = false;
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
    std::unique_ptr<BackgroundBackups> backups_;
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
    // record_fingerprint() of the stored day on screen, as loaded or last saved.
    QString stored_fingerprint_;
    int recovery_retries_ = 0;
    QHash<QString, QString> last_logged_;
};

// The brand line's font size for a diet name: 15 up to 18 characters, 13 up
// to 26, 11 beyond.
int brand_diet_font_size(const QString& diet_name);
