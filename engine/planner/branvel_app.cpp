#include "engine/planner/branvel_app.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/motor_lock.h"
#include "common/window_placement.h"
#include "engine/foundation/palette.h"
#include "engine/foundation/vocabulary.h"
#include "engine/planner/backups.h"
#include "engine/planner/body_controller.h"
#include "engine/planner/day_controller.h"
#include "engine/planner/menu_controller.h"
#include "engine/planner/settings_controller.h"
#include "engine/planner/shopping_controller.h"
#include "engine/planner/distribution.h"
#include "engine/planner/meal_card.h"
#include "engine/sentences/failure_sentences.h"
#include "engine/store/setting_keys.h"
#include "engine/widgets/bounded_text_edit.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

namespace {

// Long enough to gather a burst of typing into one write, short enough that a
// crash right after a change loses nothing.
constexpr int RECOVERY_DELAY_MS = 300;

// Consecutive keystrokes in the notes are one undo step.
constexpr int NOTES_MERGE_KEY = 1;

// The window's minimum: 1280 × 760, but never taller than the screen's room
// below its title bar on a screen of 700 px or more, so that on a 1366 × 768
// laptop the status bar stays on screen (the meal tables give way and
// scroll). A smaller screen keeps 760: the window cannot be used there
// anyway. The title bar's height is known only once the window is shown;
// before that a common one is assumed.
void fit_minimum_to_screen(QWidget* window)
{
    constexpr int WIDTH = 1280, HEIGHT = 760, SMALLEST_SCREEN = 700, ASSUMED_TITLE_BAR = 32;
    int height = HEIGHT;
    if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const int available = screen->availableGeometry().height();
        const int frame = window->isVisible() ? window->frameGeometry().height() - window->geometry().height()
                                              : ASSUMED_TITLE_BAR;
        if (available >= SMALLEST_SCREEN) height = std::clamp(available - std::max(0, frame), SMALLEST_SCREEN - ASSUMED_TITLE_BAR, HEIGHT);
    }
    window->setMinimumSize(WIDTH, height);
}

}  // namespace

BranvelApp::BranvelApp(EngineContext context, QMainWindow* root) : QObject(root), ctx_(std::move(context)), root_(root)
{
    install_engine_sentences();
    if (!ctx_.cartridge.ok) {
        const QString text = ctx_.cartridge.error().isEmpty() ? tr("No es pot llegir el cartutx.")
                                                            : ctx_.cartridge.error();
        _refuse(tr("Branvel - Cartutx"), text);
        return;
    }

    root_->setWindowTitle(ctx_.app_title);
    root_->resize(1600, 900);
    fit_minimum_to_screen(root_);
    QPalette palette = root_->palette();
    palette.setColor(QPalette::Window, QColor(palette::bg));
    root_->setPalette(palette);
    root_->setAutoFillBackground(true);

    const std::optional<DayState> start = _open_store();
    if (!start) return;
    _make_controllers();

    _styles();
    _build_ui();
    _connect_day();
    day_ctl_->show_state(*start);
    _show_target(start->target);
    _show_meal_count(start->meal_count);
    rebuild_meal_cards();
    _connect_fields();
    day_ctl_->load_current_day();

    root_->installEventFilter(this);
    running_ = true;
    root_->show();
    _watch_front_requests();
    QTimer::singleShot(0, this, [this]() { _after_first_show(); });
}

std::optional<DayState> BranvelApp::_open_store()
{
    QString stored_target, stored_count;
    try {
        repo_ = std::make_unique<AppRepository>(ctx_.app_db, ctx_.food_db, ctx_.legacy_app_db, ctx_.backup_dir);
        for (const AppRepository::MergeFailure& failure : repo_->merge_failures())
            ctx_.log_error(QStringLiteral("fusió de dades antigues"), failure.kind,
                           failure.source + QStringLiteral(": ") + failure.text);
        if (const AppRepository::Repair& repair = repo_->repair(); !repair.damaged_copy.isEmpty()) {
            ctx_.log_error(QStringLiteral("comprovació de la base"), QStringLiteral("IndexosRefets"),
                           repair.problems.join(QStringLiteral("; ")) + QStringLiteral(" → còpia ") + repair.damaged_copy);
            start_notice_ = tr("Els índexs de la base de dades estaven malmesos i s'han refet; la base tal "
                               "com era és a backups/%1")
                                .arg(QFileInfo(repair.damaged_copy).fileName());
        }
        _prepare_for_cartridge();
        foods_ = std::make_unique<FoodRepository>(ctx_);
        settings_ctl_ = std::make_unique<SettingsController>(*repo_, ctx_, root_);
        user_profile_ = repo_->get_user_profile();
        stored_target = repo_->get_setting(setting_key::target_kcal, QStringLiteral("1500")).toString();
        stored_count = repo_->get_setting(setting_key::meal_count, QStringLiteral("5")).toString();
    } catch (const std::exception& e) {
        settings_ctl_.reset();
        repo_.reset();
        foods_.reset();
        _refuse(tr("Branvel - Dades personals"),
                tr("No s'ha pogut obrir la base de dades personal:\n%1\n\n%2\n\n"
                   "El programa es tancarà sense modificar-la.")
                    .arg(ctx_.app_db, error_text(e)));
        return std::nullopt;
    }
    // The day starts with the target and the meals last stored.
    DayState start;
    start.target = bounded_target(stored_target);
    start.meal_count = stored_count.trimmed().toInt();
    if (!DEFAULT_DISTRIBUTIONS.contains(start.meal_count)) start.meal_count = 5;
    start.distribution = DEFAULT_DISTRIBUTIONS.value(start.meal_count);
    return start;
}

void BranvelApp::_connect_fields()
{
    connect(meal_count_var_, &QComboBox::currentIndexChanged, this, guarded([this]() { on_meal_count_changed(); }));
    recovery_timer_ = new QTimer(this);
    recovery_timer_->setSingleShot(true);
    recovery_timer_->setInterval(RECOVERY_DELAY_MS);
    connect(recovery_timer_, &QTimer::timeout, this, guarded([this]() { write_recovery_copy(); }));
    connect(notes_text_, &QPlainTextEdit::textChanged, this, guarded([this]() {
        // The whole text: a stored text too long to edit is shown cut short.
        const QString text = notes_text_->full_text();
        day_ctl_->edit_day(tr("Observacions"), [&text](DayState& day) { day.notes = text; },
                           NOTES_MERGE_KEY);
    }));
}

void BranvelApp::_watch_front_requests()
{
    // A launcher that refused someone else's session asks for this window to
    // come forward, so nobody types into a diary they take for their own.
    front_request_timer_ = new QTimer(this);
    front_request_timer_->setInterval(MOTOR_FRONT_REQUEST_POLL_MS);
    connect(front_request_timer_, &QTimer::timeout, this, guarded([this]() {
        const QString request = QDir(ctx_.root_dir).filePath(MOTOR_FRONT_REQUEST_FILE);
        if (!running_ || closing_ || !QFileInfo::exists(request)) return;
        QFile::remove(request);
        if (root_->isMinimized()) root_->showMaximized();
        root_->raise();
        root_->activateWindow();
    }));
    front_request_timer_->start();
}

void BranvelApp::_after_first_show()
{
    maximize_window(root_);
    fit_minimum_to_screen(root_);
    _signal_motor_ready();
    // The first food search (a keystroke in the food dialog, the pantry,
    // the food list) would otherwise read the whole cartridge; it is read
    // now, away from the window, while the person looks at the day.
    if (foods_) foods_->prepare_in_background();
    QTimer::singleShot(700, this, [this]() {
        if (running_) settings_ctl_->make_automatic_backup();
    });
    if (!running_) return;
    // Until the copy left by an earlier run has been answered for, it is
    // neither rewritten nor removed.
    recovery_ready_ = offer_recovery();
}

BranvelApp::~BranvelApp() = default;

DayModel* BranvelApp::day() const { return day_; }

QUndoStack* BranvelApp::undo_stack() const { return day_ctl_ ? day_ctl_->undo_stack() : nullptr; }

const QDate& BranvelApp::current_date() const { return day_->date(); }

void BranvelApp::_make_controllers()
{
    day_ctl_ = std::make_unique<DayController>(*repo_, *foods_, ctx_, root_);
    day_ = day_ctl_->model();
    shopping_ctl_ = std::make_unique<ShoppingController>(*repo_, *foods_, ctx_, *day_ctl_, root_);
    menu_ctl_ = std::make_unique<MenuController>(*repo_, *foods_, ctx_, *day_ctl_, root_);
    body_ctl_ = std::make_unique<BodyController>(*repo_, *foods_, ctx_, *day_ctl_, root_);

    connect(day_ctl_.get(), &DayController::storing, this, guarded([this]() { _take_typed_target(); }));
    connect(day_ctl_.get(), &DayController::stored, this, guarded([this]() {
        _mark_stored(true);
        update_summary();
    }));
    connect(day_ctl_.get(), &DayController::saved_by_person, this, guarded([this]() {
        settings_ctl_->make_latest_backup();
        refresh_target_suggestion();  // a newly eaten day can move the learnt maintenance
    }));
    connect(day_ctl_.get(), &DayController::loaded, this, guarded([this]() {
        update_date_label();
        update_summary();
        update_weight_history();
        update_statusbar();
        // What is on screen now is what the store holds; the recovery copy (if
        // one is left from an earlier run) stays until it has been offered.
        _mark_stored(false);
    }));
    connect(menu_ctl_.get(), &MenuController::days_stored, this, guarded([this](const QDate& first, int count) {
        const qint64 at = first.daysTo(day_->date());
        if (at < 0 || at >= count) return;
        day_ctl_->load_current_day();
        shopping_ctl_->sync_shopping_list();
    }));
    connect(menu_ctl_.get(), &MenuController::week_shopping_list_requested, this,
            guarded([this](const QDate& first) { shopping_ctl_->open_week_shopping_list(first); }));
    connect(shopping_ctl_.get(), &ShoppingController::pantry_changed, this, guarded([this]() { update_statusbar(); }));
    connect(body_ctl_.get(), &BodyController::weights_changed, this, guarded([this]() { update_weight_history(); }));
    connect(settings_ctl_.get(), &SettingsController::settings_stored, this,
            guarded([this](const std::optional<UserProfile>& profile) {
                if (profile) user_profile_ = *profile;
                user_name_label_->setText(user_profile_.name.trimmed().isEmpty() ? tr("Usuari")
                                                                                 : user_profile_.name);
                refresh_target_suggestion();  // the body and the goal may have changed
            }));
}

void BranvelApp::_connect_day()
{
    connect(day_, &DayModel::meal_count_changed, this, guarded([this]() {
        _show_meal_count(day_->meal_count());
        rebuild_meal_cards();
    }));
    connect(day_, &DayModel::target_changed, this, guarded([this]() {
        _show_target(day_->target());
        _refresh_meal_headers();
    }));
    connect(day_, &DayModel::distribution_changed, this, guarded([this]() { _refresh_meal_headers(); }));
    connect(day_, &DayModel::notes_changed, this, guarded([this]() {
        if (notes_text_->full_text() == day_->notes()) return;
        const QSignalBlocker quiet(notes_text_);
        notes_text_->set_full_text(day_->notes());
    }));
    connect(day_, &DayModel::changed, this, guarded([this]() {
        if (!day_ctl_->loading()) update_summary();
        _note_change();
    }));
}

void BranvelApp::_refuse(const QString& title, const QString& message)
{
    root_->hide();
    // The box is shown once the event loop runs, so that the loop is there to
    // see the window go away afterwards.
    QTimer::singleShot(0, this, [this, title, message]() {
        Messages::error(nullptr, title, message);
        QTimer::singleShot(50, root_, [root = root_]() {
            if (root) root->deleteLater();
        });
    });
}

void BranvelApp::_prepare_for_cartridge()
{
    const QString today = ctx_.today().toString(Qt::ISODate);
    // A change of diet empties today's menu; what it empties is kept first,
    // in a copy of the whole database, and the person is told where.
    if (repo_->cartridge_change_empties(ctx_.identity(), today)) {
        QString copy;
        try {
            copy = keep_copy_before_diet_change(ctx_);
        } catch (const std::exception& e) {
            // Without the copy nothing is emptied; the next start tries again.
            ctx_.log_error(QStringLiteral("canvi de dieta"), e);
            start_notice_ = tr("El menú d'avui és d'una altra dieta: no s'ha pogut guardar una còpia i "
                               "s'ha deixat com estava.");
            return;
        }
        repo_->prepare_for_cartridge(ctx_.identity(), today);
        start_notice_ = tr("Canvi de dieta: el menú d'avui s'ha buidat; el que hi havia és a backups/%1")
                            .arg(copy);
        return;
    }
    repo_->prepare_for_cartridge(ctx_.identity(), today);
}

void BranvelApp::_signal_motor_ready() { ctx_.write_ready_marker(); }

void BranvelApp::close_app()
{
    if (closing_ || !running_) return;
    closing_ = true;
    ctx_.write_closing_marker();
    // The copy first: should the save below fail, what is on screen is still
    // offered at the next start.
    if (recovery_ready_) write_recovery_copy();
    try {
        // Silent: nobody is there to answer a box any more, so a failure goes
        // to the log and the close goes on.
        day_ctl_->store_day(true);
        _mark_stored(true);
    } catch (const std::exception& e) {
        ctx_.log_error(QStringLiteral("tancament"), e);
    }
    // The last copy is made here and now, after any still under way: the
    // launcher carries it home as soon as the engine has ended.
    if (settings_ctl_) settings_ctl_->wait_for_backups();
    try {
        ::make_latest_backup(ctx_);
    } catch (const std::exception& e) {
        ctx_.log_error(QStringLiteral("tancament"), e);
    }
    running_ = false;
    root_->removeEventFilter(this);
    root_->deleteLater();
}

bool BranvelApp::eventFilter(QObject* watched, QEvent* event)
{
    // The notes would take Ctrl+Z and Ctrl+Shift+Z for their own (disabled)
    // undo; left unclaimed, the keys reach the window's undo of the day.
    if (watched == notes_text_ && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z))
            return true;
    }
    if (watched == root_ && event->type() == QEvent::Close) {
        event->ignore();
        close_app();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void BranvelApp::go_home()
{
    if (day_->date() != ctx_.today()) day_ctl_->go_to_day(ctx_.today());
    if (root_->isMinimized()) root_->showNormal();
    root_->raise();
    root_->activateWindow();
}
